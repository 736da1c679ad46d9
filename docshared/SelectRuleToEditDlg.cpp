/*
 * Lists rules in a dialog at the bottom of the screen and opens a rule's editor on a double-click.
 * With Mode 1 the rows come from RulesText, parsed into Rows; otherwise they come from the
 * document's store of recently edited rules, and RecentIndex ties each row to its place there. A
 * click leaves its row in ClickedRow, and the double-click turns that row into the four numbers of
 * SelectedRule: type, category, group and rule. RunEditor and RecordChange both read SelectedRule,
 * so it has to be filled before either runs. After a row's text changes, FitColumns shares out the
 * column widths again, starting from the widths first laid.
 */
#include "docshared/SelectRuleToEditDlg.h"

#include <algorithm>

#include "document/DevelopmentSettings.h"
#include "document/QM1Doc.h"
#include "shared/CategoryNames.h"
#include "shared/TextParts.h"

namespace {

const CString RuleNotEditableHere =
    u"This type of rule cannot be edited here.  If you want to edit this rule, select it in the grammar tree.";
// Between a comment and its font runs in the comment dialog's text.
const CString RuleCommentFontsMark = u"~!~";

// History phrases followed at once by the rule reference, without a detail.
bool HistoryPhraseHasNoDetail(const CString& phrase)
{
    // A phrase missing from this list is taken to carry a detail. "moved by@8@1@Group@3" would
    // then lose its "8" as the detail, leave three fields and be dropped by ParseRulesText.
    return phrase == u"inserted by" || phrase == u"moved by" || phrase == u"positioned by" ||
           phrase == u"inserted at end by";
}

// A whole decimal number, a minus sign allowed.
bool ReadRuleReferenceNumber(const CString& text, int& value)
{
    // Digits start after the sign, so "-12" is checked from its second character.
    const int start = text.GetLength() > 0 && text[0] == u'-' ? 1 : 0;
    // Empty text and a lone "-" are refused. At most nine digits pass, which keeps the value
    // within an int; value is left untouched on refusal.
    if (text.GetLength() == start || text.GetLength() > start + 9)
        return false;
    for (int i = start; i < text.GetLength(); ++i)
        if (text[i] < u'0' || text[i] > u'9')
            return false;
    value = LeadingNumber(text);
    return true;
}

// Takes off one pair of leading blanks at most: "  Plural" gives "Plural", while three blanks
// leave one.
CString DropRuleTextBlankPair(const CString& text) { return text.Left(2) == u"  " ? text.Mid(2) : text; }

// A rule name as the store gives it ("name^fonts"): the name alone.
CString ListedRuleName(const CString& stored)
{
    // "  Plural^fonts" gives "Plural". Text without a caret comes back as it is, leading blanks
    // included.
    const int caret = stored.Find(u'^');
    if (caret < 0)
        return stored;
    return DropRuleTextBlankPair(stored.Left(caret));
}

// A comment dialog's text: the comment before the first "~!~", the fonts after.
void SplitRuleComment(const CString& text, CString& comment, CString& fonts)
{
    // The first mark decides: "note~!~f" gives "note" and "f". Without a mark the whole text is
    // the comment and the fonts are empty.
    const int mark = text.Find(RuleCommentFontsMark);
    comment = mark < 0 ? text : text.Left(mark);
    fonts = mark < 0 ? CString() : text.Mid(mark + RuleCommentFontsMark.GetLength());
}

// The label carries its own two blanks, so a rule name can follow it directly. Any other kind,
// such as the -1 that RunEditor sets beforehand, gives no label.
CString EditedSpelloutKindLabel(int kind)
{
    switch (kind) {
    case 0: return u"Simple:  ";
    case 1: return u"Morphophonemic:  ";
    case 2: return u"Form Selection:  ";
    case 3: return u"Table:  ";
    default: return CString();
    }
}

// The values are list column indexes, so their order must match the order in which the columns are
// inserted. Mode 1 lays the first four; the name column has the same index in both lists, which
// lets the double-click update it without asking the mode.
enum RuleListColumn { RuleTypeColumn, RuleCategoryColumn, RuleGroupColumn, RuleNameColumn, RuleCommentColumn, RuleTimeColumn };

}  // namespace

// Document, Mode and RulesText are read while the dialog starts up, so they must be set before it
// is run. Without a Document the list still gets its columns, but double-click and right-click do
// nothing with a row.
CSelectRuleToEditDlg::CSelectRuleToEditDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

BEGIN_MESSAGE_MAP(CSelectRuleToEditDlg, CDialog)
    ON_NOTIFY(NM_CLICK, IDC_RULE_LIST, &CSelectRuleToEditDlg::OnClickRuleList)
    ON_NOTIFY(NM_DBLCLK, IDC_RULE_LIST, &CSelectRuleToEditDlg::OnDblclkRuleList)
    ON_NOTIFY(NM_RCLICK, IDC_RULE_LIST, &CSelectRuleToEditDlg::OnRclickRuleList)
END_MESSAGE_MAP()

CString CSelectRuleToEditDlg::RuleTypeLabel(int type, BOOL recentList)
{
    // The position in this array is the rule type's number, 0 to 14, so a label put in between
    // would rename every type after it.
    static const LPCTSTR labels[] = {u"Text Preprocessor", u"Feature Copying", u"Collocation Correction",
        u"Transfer", u"Spellout", u"Word Morphophonemic", u"Clitic", u"Movement", u"Phrase Structure",
        u"Find/Replace", u"Structural Adjustment", u"Affix Hopping", u"Theta Grid Adjustment",
        u"Pronoun and Switch Reference Identification", u"Pronoun and Switch Reference Spellout"};
    if (type >= 0 && type < static_cast<int>(std::size(labels)))
        return labels[type];
    // This comes before the switch, so types 21 to 23 get their own labels in the Mode 1 list and
    // the unknown label in the recent one.
    if (recentList)
        return u"Unknown Rule Type";
    switch (type) {
    case 21: return u"Relative Clause Strategies";
    case 22: return u"Relative Clause Restructuring";
    case 23: return u"Noun-Noun Relationship Restructuring";
    default: return CString();
    }
}

CString CSelectRuleToEditDlg::CategoryLabel(int category, BOOL recentList)
{
    // Answered here before the shared category names are asked.
    if (category == 106)
        return u"User Defined";
    const CString name = CategoryPluralName(category);
    return name.IsEmpty() && recentList ? CString(u"Unknown Syntactic Category") : name;
}

// Reads one rule reference per line, "phrase@type@category@group@rule", with a detail and another
// "@" after the phrase for most phrases. Lines that do not fit are passed over without a message.
// For example "inserted by@8@1@Group@3" gives type 8, category 1, group "Group" and rule 3.
std::vector<CSelectRuleToEditDlg::RuleReference> CSelectRuleToEditDlg::ParseRulesText(const CString& text)
{
    std::vector<RuleReference> named;
    for (CString line : SplitAt(text, u"\n")) {
        // Splitting at the line feed leaves the carriage return of a CR LF pair, which would make
        // the rule number at the end unreadable.
        line.TrimRight(u'\r');
        const int phraseEnd = line.Find(u'@');
        if (phraseEnd < 0)
            continue;
        CString reference = line.Mid(phraseEnd + 1);
        if (!HistoryPhraseHasNoDetail(line.Left(phraseEnd))) {
            const int detailEnd = reference.Find(u'@');
            if (detailEnd < 0)
                continue;
            reference = reference.Mid(detailEnd + 1);
        }
        // These two marks stand in place of a reference, so the line names no rule.
        if (reference == u"-" || reference == u"*")
            continue;
        const std::vector<CString> fields = SplitAt(reference, u"@");
        RuleReference rule;
        // The rule types without categories leave the category empty (the
        // grammar search's hits); the rule store is given category 1 for them.
        rule.CategoryFree = fields.size() >= 4 && fields[1].IsEmpty();
        // "9@@Group@2" has an empty second field and becomes type 9, category 1, with CategoryFree
        // set so that the list can leave its category cell blank.
        if (rule.CategoryFree)
            rule.Category = 1;
        // The field count is tested first, as the tests after it index up to the fourth field.
        if (fields.size() < 4 || !ReadRuleReferenceNumber(fields[0], rule.Type) ||
            (!rule.CategoryFree && !ReadRuleReferenceNumber(fields[1], rule.Category)) ||
            !ReadRuleReferenceNumber(fields[3], rule.RuleNumber))
            continue;
        rule.GroupName = fields[2];
        rule.Text = reference;
        named.push_back(rule);
    }
    // Each rule once, where it was named last.
    std::vector<RuleReference> rules;
    // Looks ahead for the same type, category, group and number, so rules named in the order A, B,
    // A come out as B, A. The reference text is not compared.
    for (std::size_t i = 0; i < named.size(); ++i) {
        const RuleReference& r = named[i];
        const bool namedLater = std::any_of(named.begin() + static_cast<std::ptrdiff_t>(i) + 1, named.end(),
            [&r](const RuleReference& later) {
                return later.Type == r.Type && later.Category == r.Category && later.GroupName == r.GroupName &&
                       later.RuleNumber == r.RuleNumber;
            });
        if (!namedLater)
            rules.push_back(r);
    }
    return rules;
}

void CSelectRuleToEditDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RULE_LIST, RuleList);
}

BOOL CSelectRuleToEditDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    int width = 0;
    // The window and list take their size first, because the columns are laid out from the width
    // this returns.
    LayOut(width);
    RuleList.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    if (Document)
        Document->ShowWaitCursor();
    if (Mode == 1)
        FillRulesText(width);
    else
        FillRecentlyEdited(width);
    // The widths must be noted before the first FitColumns, which changes the columns but starts
    // each time from these. Repeated fitting therefore does not drift.
    LaidWidths.clear();
    for (int c = 0; c < RuleList.GetColumnCount(); ++c)
        LaidWidths.push_back(RuleList.GetColumnWidth(c));
    FitColumns();
    if (Document)
        Document->ShowArrowCursor();
    return TRUE;
}

void CSelectRuleToEditDlg::LayOut(int& width)
{
    int screenWidth = 1024, screenHeight = 768;
    if (Document)
        Document->GetMonitorSize(screenWidth, screenHeight);
    else
        AfxGetMonitorSize(screenWidth, screenHeight);
    // The list with comment and time columns may be wider. In Mode 1 a screen of 1920 gives 1200
    // and one of 1024 gives 924.
    const int widest = Mode == 1 ? 1200 : 1600;
    width = screenWidth <= widest ? screenWidth - 100 : widest;
    // The window is centred and ends 70 pixels above the screen's bottom: at a height of 768 it
    // runs from 483 to 698.
    MoveWindow((screenWidth - width) / 2, screenHeight - 285, width, 215);
    RuleList.MoveWindow(20, 10, width - 40, 135);
    // Below the list: the hint on the left, Close in the middle.
    CRect client;
    GetClientRect(&client);
    // The list ends at 145, so a row at 150 or lower cannot overlap it, however short the client
    // area is.
    const int rowTop = std::max(150, client.bottom - 32);
    if (CWnd* close = GetDlgItem(IDOK))
        close->MoveWindow((client.Width() - 80) / 2, rowTop, 80, 24);
    // The hint's width makes it end ten pixels before the button; a narrow window gives zero
    // rather than a negative width.
    if (CWnd* hint = GetDlgItem(IDC_RULE_COMMENT_HINT))
        hint->MoveWindow(20, rowTop + 4, std::max(0, (client.Width() - 80) / 2 - 30), 16);
}

void CSelectRuleToEditDlg::FillRulesText(int width)
{
    RuleList.InsertColumn(RuleTypeColumn, u"Type of Rule", LVCFMT_LEFT, 220);
    RuleList.InsertColumn(RuleCategoryColumn, u"Syntactic Category", LVCFMT_LEFT, 120);
    RuleList.InsertColumn(RuleGroupColumn, u"Group Name", LVCFMT_LEFT, 226);
    // The first three columns take 566, so all four come to width - 74. The list is width - 40
    // wide, which leaves 34 pixels for its edges and a scroll bar.
    RuleList.InsertColumn(RuleNameColumn, u"Rule's Name", LVCFMT_LEFT, width - 640);
    Rows = ParseRulesText(RulesText);
    CString rowLines;
    for (const RuleReference& rule : Rows) {
        rowLines += rule.Text + kLineEnd;
        CString name;
        if (Document) {
            // Collocation corrections are rules of the source side.
            const BOOL targetSide = rule.Type != 2;
            name = ListedRuleName(
                Document->GetRuleName(rule.Type, rule.Category, rule.GroupName, rule.RuleNumber, targetSide, CString()));
            if (rule.Type == 4)
                name = Document->GetSpelloutRuleKindLabel(4, rule.Category, rule.GroupName, rule.RuleNumber) + name;
            // A negative rule number gets no language label, no status and, below, no number in
            // front.
            if (rule.RuleNumber >= 0) {
                if (rule.Type == 3 || rule.Type == 7 || rule.Type == 10 || rule.Type == 13)
                    name = Document->GetRuleSourceLanguageLabel(rule.Type, rule.GroupName, rule.RuleNumber, TRUE) +
                           name;
                // Type 21 counts as on without its status being asked.
                const BOOL on = rule.Type == 21 ||
                    Document->GetRuleStatus(rule.Type, rule.Category, rule.GroupName, rule.RuleNumber, targetSide) != 0;
                if (!on)
                    name += u"  OFF";
            }
        }
        // The number goes on last, so it stands before the labels already added: rule 3, switched
        // off, may read "3. Simple:  Plural  OFF". RunEditor builds its text in the same order.
        if (rule.RuleNumber >= 0)
            name = Decimal(rule.RuleNumber) + u". " + name;
        const int row = RuleList.InsertItem(RuleList.GetItemCount(), RuleTypeLabel(rule.Type, FALSE));
        RuleList.SetItemText(row, RuleCategoryColumn, rule.CategoryFree ? CString() : CategoryLabel(rule.Category, FALSE));
        RuleList.SetItemText(row, RuleGroupColumn, rule.GroupName);
        RuleList.SetItemText(row, RuleNameColumn, name);
    }
    // RulesText now holds the bare references of the listed rules, one to a line. They lack the
    // phrase ParseRulesText strips, so the parsing has to come before this.
    RulesText = rowLines;
}

void CSelectRuleToEditDlg::FillRecentlyEdited(int width)
{
    if (CWnd* hint = GetDlgItem(IDC_RULE_COMMENT_HINT))
        hint->ShowWindow(SW_SHOW);
    RuleList.InsertColumn(RuleTypeColumn, u"Type of Rule", LVCFMT_LEFT, 220);
    RuleList.InsertColumn(RuleCategoryColumn, u"Syntactic Category", LVCFMT_LEFT, 110);
    RuleList.InsertColumn(RuleGroupColumn, u"Group Name", LVCFMT_LEFT, 200);
    RuleList.InsertColumn(RuleNameColumn, u"Rule's Name", LVCFMT_LEFT, 300);
    // Below 1140 pixels the room left would be none: the comment keeps a
    // readable column and the list scrolls.
    RuleList.InsertColumn(RuleCommentColumn, u"Comment", LVCFMT_LEFT, std::max(width - 1040, 100));
    RuleList.InsertColumn(RuleTimeColumn, u"Time Stamp", LVCFMT_LEFT, 140);
    // The columns are laid before this return, so FitColumns has widths to work with even when the
    // list stays empty.
    if (!Document)
        return;
    for (int n = 0; n < CQM1Doc::RecentlyEditedRulesKept; ++n) {
        int type, category, groupNumber, ruleNumber;
        CString comment, commentFonts, timeStamp;
        Document->GetRecentlyEditedRule(n, type, category, groupNumber, ruleNumber, comment, commentFonts, timeStamp);
        // A negative type marks a place in the store without a usable rule.
        if (type < 0)
            continue;
        const CString group = Document->GetRuleGroupName(type, category, groupNumber, TRUE);
        const CString name =
            ListedRuleName(Document->GetRuleName(type, category, group, ruleNumber, TRUE, CString()));
        const int row = RuleList.InsertItem(RuleList.GetItemCount(), RuleTypeLabel(type, TRUE));
        RuleList.SetItemText(row, RuleCategoryColumn, type == 9 ? CString() : CategoryLabel(category, TRUE));
        RuleList.SetItemText(row, RuleGroupColumn, group);
        RuleList.SetItemText(row, RuleNameColumn, name);
        RuleList.SetItemText(row, RuleCommentColumn, DropRuleTextBlankPair(comment));
        RuleList.SetItemText(row, RuleTimeColumn, timeStamp);
        // A row the store could not read is left out, so a list row keeps
        // the index of its own rule.
        RecentIndex.push_back(n);
    }
}

// Widens each column to fit its texts and heading, then narrows those with room to spare so that
// the list does not outgrow its client area because of it. A column never goes below the width its
// own contents need.
void CSelectRuleToEditDlg::FitColumns()
{
    const int count = static_cast<int>(LaidWidths.size());
    std::vector<int> needed(static_cast<std::size_t>(count)), widths = LaidWidths;
    int widened = 0;
    for (int c = 0; c < count; ++c) {
        const auto k = static_cast<std::size_t>(c);
        RuleList.SetColumnWidth(c, LVSCW_AUTOSIZE_USEHEADER);
        // The list itself measures the contents; the width it chose is read back, and the final
        // one is set at the end.
        needed[k] = RuleList.GetColumnWidth(c);
        widened += std::max(0, needed[k] - widths[k]);
        widths[k] = std::max(widths[k], needed[k]);
    }
    CRect client;
    RuleList.GetClientRect(&client);
    // Inside the list's sunken edge, two pixels each side, and its scroll
    // bar where the rows need one.
    int room = client.Width() - 4;
    if (RuleList.GetItemCount() > RuleList.GetCountPerPage())
        room -= GetSystemMetrics(SM_CXVSCROLL);
    int total = 0, spare = 0;
    for (int c = 0; c < count; ++c) {
        total += widths[static_cast<std::size_t>(c)];
        spare += widths[static_cast<std::size_t>(c)] - needed[static_cast<std::size_t>(c)];
    }
    // What the widened columns took is given back by the others, each its
    // share as far as its own texts allow, while the list is short of room.
    const int given = std::clamp(std::min(total - room, widened), 0, spare);
    // Shares are rounded up so that they reach the whole amount, and left stops them from passing
    // it. To give back 74 from spares of 120 and 360, the first column gives 19 and the second,
    // whose share would be 56, gives the remaining 55. When given is above zero, spare is too, so
    // the division holds.
    int left = given;
    for (int c = 0; c < count && given > 0; ++c) {
        int& width = widths[static_cast<std::size_t>(c)];
        const int its = width - needed[static_cast<std::size_t>(c)];
        const int share = std::min({left, its, (its * given + spare - 1) / spare});
        width -= share;
        left -= share;
    }
    for (int c = 0; c < count; ++c)
        RuleList.SetColumnWidth(c, widths[static_cast<std::size_t>(c)]);
}

void CSelectRuleToEditDlg::OnClickRuleList(NMHDR* pNMHDR, LRESULT* pResult)
{
    // The first click of a double-click arrives here, so the row is known when OnDblclkRuleList
    // reads it. A click outside the rows stores -1.
    ClickedRow = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR)->iItem;
    *pResult = 0;
}

void CSelectRuleToEditDlg::OnDblclkRuleList(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    SelectedRow = ClickedRow;
    if (SelectedRow < 0 || !Document)
        return;
    CString prefix, groupName;
    if (Mode == 1) {
        if (SelectedRow >= static_cast<int>(Rows.size()))
            return;
        const RuleReference& rule = Rows[static_cast<std::size_t>(SelectedRow)];
        SelectedRule[0] = rule.Type;
        SelectedRule[1] = rule.Category;
        // The reference has the group's name but no number; -1 stands until the search below finds
        // it.
        SelectedRule[2] = -1;
        SelectedRule[3] = rule.RuleNumber;
        const int type = rule.Type;
        if (type == 0 || type == 2 || type == 3 || type == 18 || type == 21) {
            AfxMessageBox(RuleNotEditableHere, MB_OK);
            return;
        }
        prefix = Decimal(rule.RuleNumber) + u". ";
        groupName = rule.GroupName;
        // The editor and the recent store take a group number, so the name is looked up among the
        // groups, counted from 1. The first group with that name wins.
        const int groups = Document->GetRuleGroupCount(type, rule.Category, TRUE);
        for (int n = 1; n <= groups; ++n)
            if (Document->GetRuleGroupName(type, rule.Category, n, TRUE) == groupName) {
                SelectedRule[2] = n;
                break;
            }
    } else {
        if (SelectedRow >= static_cast<int>(RecentIndex.size()))
            return;
        CString comment, commentFonts, timeStamp;
        // The rule's numbers are read afresh from the store straight into SelectedRule; the three
        // texts are not used here.
        Document->GetRecentlyEditedRule(RecentIndex[static_cast<std::size_t>(SelectedRow)], SelectedRule[0],
            SelectedRule[1], SelectedRule[2], SelectedRule[3], comment, commentFonts, timeStamp);
        const int type = SelectedRule[0];
        if (type < 0 || type == 0 || type == 2 || type == 3 || type == 18) {
            AfxMessageBox(RuleNotEditableHere, MB_OK);
            return;
        }
    }
    CString ruleText;
    // When the editor is cancelled or there is none, the row stays as it was and nothing is
    // recorded.
    if (!RunEditor(prefix, groupName, ruleText))
        return;
    RuleList.SetItemText(SelectedRow, RuleNameColumn, ruleText);
    FitColumns();
    RecordChange();
}

// Opens the editor for SelectedRule and builds the row's new text from what it returns. ruleText
// is set only when the editor ends with OK.
BOOL CSelectRuleToEditDlg::RunEditor(const CString& prefix, const CString& groupName, CString& ruleText)
{
    const OpenerWindow editor = EditorOfListedType(SelectedRule[0]);
    // A listed rule that has no editor here (complex concept, relative
    // clause strategy and the other families the grammar tree edits) says
    // so rather than letting the double-click do nothing at all, which would
    // leave the person wondering whether it was missed.
    if (editor == OpenerWindow::Count) {
        AfxMessageBox(RuleNotEditableHere, MB_OK);
        return FALSE;
    }
    OpenerInputs in;
    in.doc = Document;
    in.ruleType = SelectedRule[0];
    in.category = SelectedRule[1];
    in.group = SelectedRule[2];
    in.rule = SelectedRule[3];
    // Types 4 and 14 open in a mode of their own, and a mode other than 0 also puts the kind label
    // into the row's text below.
    in.mode = SelectedRule[0] == 4 ? 1 : SelectedRule[0] == 14 ? 2 : 0;
    in.projectSide = SelectedRule[0] == 8 || SelectedRule[0] == 9 ? 1 : 0;
    const bool restructuring = editor == OpenerWindow::RestructuringRule;
    if (restructuring) {
        // Pairs of rule type and the kind the restructuring editor is opened with. A type not
        // listed leaves in.kind as it was.
        static const std::pair<int, int> kinds[] = {{7, 9}, {10, 0}, {12, 6}, {13, 7}, {22, 11}, {23, 10}};
        for (const auto& [type, kind] : kinds)
            if (type == SelectedRule[0])
                in.kind = kind;
    }
    OpenerResults out;
    // Stays -1 if the editor reports no kind, and the label is then empty.
    out.kind = -1;
    if (CWindowOpeners::RunModal(editor, in, out, this) != IDOK)
        return FALSE;
    // Rule 3 of type 4, with kind 1 and the name "  Plural", switched off, gives "3.
    // Morphophonemic:  Plural  OFF". From the recent list the prefix is empty.
    ruleText = prefix;
    if (in.mode != 0)
        ruleText += EditedSpelloutKindLabel(out.kind);
    // The recently edited list has no group name to find the label by.
    if (restructuring && Mode == 1)
        ruleText += Document->GetRuleSourceLanguageLabel(SelectedRule[0], groupName, SelectedRule[3], TRUE);
    ruleText += DropRuleTextBlankPair(out.ruleName);
    if (!out.ruleOn)
        ruleText += u"  OFF";
    return TRUE;
}

// Settles four types itself and leaves the rest to the shared window openers. Count serves as "no
// editor", which RunEditor turns into a message.
OpenerWindow CSelectRuleToEditDlg::EditorOfListedType(int type)
{
    switch (type) {
    case 22: case 23: return OpenerWindow::RestructuringRule;
    case 3: case 15: return OpenerWindow::Count;
    default: return CWindowOpeners::RuleEditorWindow(type);
    }
}

// Adds the edited rule to the recent store, asking for a comment first if the settings want one
// and a comment dialog is set. Cancelling that dialog leaves the comment empty but still records
// the rule. Document must not be null here; the double-click has checked it.
void CSelectRuleToEditDlg::RecordChange()
{
    const DevelopmentSettings::ViewDigits digits =
        DevelopmentSettings::ReadViewDigits(DevelopmentSettings::ViewPart(Document->GetDevelopmentSetup()));
    CString comment, commentFonts;
    if (digits.promptForComments && RuleCommentDialog) {
        CString text;
        if (RuleCommentDialog(this, *Document, text))
            SplitRuleComment(text, comment, commentFonts);
    }
    Document->AddRecentlyEditedRule(SelectedRule[0], SelectedRule[1], SelectedRule[2], SelectedRule[3], comment,
        commentFonts);
}

void CSelectRuleToEditDlg::OnRclickRuleList(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if (Mode == 1 || !Document)
        return;
    // The row under the pointer, which the list has just selected: the
    // comment edited is the one the person sees chosen.
    ClickedRow = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR)->iItem;
    SelectedRow = ClickedRow;
    // RecentIndex is as long as the list has rows, so this also guards the lookup below.
    if (SelectedRow < 0 || SelectedRow >= static_cast<int>(RecentIndex.size()) || !RuleCommentDialog)
        return;
    const int index = RecentIndex[static_cast<std::size_t>(SelectedRow)];
    int type, category, groupNumber, ruleNumber;
    CString comment, commentFonts, timeStamp;
    Document->GetRecentlyEditedRule(index, type, category, groupNumber, ruleNumber, comment, commentFonts, timeStamp);
    // The dialog takes and returns one string, so the comment and its fonts are joined with the
    // mark and split again after OK.
    CString text = comment + RuleCommentFontsMark + commentFonts;
    if (!RuleCommentDialog(this, *Document, text))
        return;
    SplitRuleComment(text, comment, commentFonts);
    Document->SetRecentlyEditedComment(index, comment, commentFonts);
    // What the store now holds: a refused comment leaves the old one showing.
    Document->GetRecentlyEditedRule(index, type, category, groupNumber, ruleNumber, comment, commentFonts, timeStamp);
    RuleList.SetItemText(SelectedRow, RuleCommentColumn, DropRuleTextBlankPair(comment));
    FitColumns();
}

// Ends the dialog directly, without the base class's exchange of control data; edits were already
// stored as they were made.
void CSelectRuleToEditDlg::OnOK() { EndDialog(IDOK); }
