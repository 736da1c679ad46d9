// The list picker's life: construction, set-up by mode, ticking, the wheel,
// OK and Cancel. The lists are filled in SemanticDomainNamesDlg_Fill.cpp,
// edited in _Editing.cpp; mode 10 lives in _Activation.cpp.
#include "docshared/SemanticDomainNamesDlg.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "docshared/NewWordGlossDlg.h"
#include "shared/CaptionWidth.h"

namespace {

// A complex concept's comment goes into a stored list whose separators it may
// not hold: the dialog comes back, with what was typed, until it has none.
BOOL EditComplexConceptComment(CWnd* parent, CQM1Doc* document, CString& comment, CString& commentFonts)
{
    // The loop works on copies. The caller's strings are written after an OK with acceptable text,
    // so a cancel in a later round leaves them as they were on entry.
    CString text = comment, fonts = commentFonts;
    for (;;) {
        // A new dialog object is built per round and seeded from the last round's text and fonts,
        // which is how refused text comes back on screen.
        CNewWordGlossDlg dlg(parent);
        dlg.Mode = 6;
        dlg.Document = document;
        dlg.Comment = text;
        dlg.CommentFonts = fonts;
        if (dlg.DoModal() != IDOK)
            return FALSE;
        text = dlg.Comment;
        fonts = dlg.CommentFonts;
        if (!CSemanticDomainNamesDlg::CommentHasSeparator(text))
            break;
        AfxMessageBox(u"A comment may not contain a vertical bar ('|') or a caret ('^').  Please remove them.");
    }
    comment = text;
    commentFonts = fonts;
    return TRUE;
}

}  // namespace

// This default is installed during static initialisation. C++ doesn't fix that order between
// source files, so a replacement hook belongs in code that runs after start-up, or it may be
// overwritten here.
std::function<BOOL(CWnd*, CQM1Doc*, CString&, CString&)> CSemanticDomainNamesDlg::EditConceptComment =
    EditComplexConceptComment;

namespace {

// One row of set-up data per mode, applied by SetUpMode. The null pointers and the -1 are
// instructions to that method, so a new mode needs a deliberate value in each field.
struct PickerModeSetup {
    int mode;
    const char16_t* caption;      // nullptr: built from the category
    const char16_t* heading;      // column 1
    const char16_t* addCaption;   // nullptr: button 1726 hidden
    bool showCancel;
    bool showOk;
    int blankLine;                // -1 left alone, 0 hidden and cleared, 1 shown and ticked
};

// Mode 10 has no row because OnInitDialog sends it to SetUpActivationMode. Mode 17 carries -1 in
// the last field so that the caller's BlankLineBetweenEntries survives; SetUpMode then reuses that
// check box for another question.
const PickerModeSetup PickerModes[] = {
    {1, u"Edit Domain Names", u"Domain Names", u"Add a Domain", false, true, -1},
    {2, u"Select one or more Domain Names", u"Domain Names", u"Add a Domain", false, true, -1},
    {3, u"Select a Domain Name", u"Domain Names", u"Add a Domain", false, true, -1},
    {4, u"Select one or more Grammar Topics", u"Grammar Topics", u"Add Grammar Topic", true, true, -1},
    {6, u"Select the items you want exported", u"Lexical Items", nullptr, true, true, 1},
    {8, u"Tense, Aspect, Mood Features", u"Included Features", nullptr, true, true, -1},
    {11, u"Speech Styles Features", u"Included Features", nullptr, true, true, -1},
    {12, u"Select Values to remove from the Collapsing Rule", u"Feature Values", nullptr, true, true, -1},
    {13, u"Select the Categories to Display", u"General Categories", nullptr, true, true, -1},
    {14, u"Select a Grammatical Relation", u"Grammatical Relations", nullptr, true, true, -1},
    {15, u"Select a Surface Realization value", u"Surface Realization", nullptr, true, true, -1},
    {16, u"Select a Target Tense & Form value", u"Target Tense & Form", nullptr, true, true, -1},
    {17, u"Select the tables you want to import into this rule", u"Table Name", u"Select All Tables", true, true, -1},
    {18, u"Select the feature you want to add this value to", u"Features", u"Add Feature", true, true, -1},
    {19, u"Select all the Grammar Options that apply to your language", u"Grammar Options", u"Select All Options",
        true, true, -1},
    {20, u"Select the Form you want to copy this rule to", u"Lexical Forms", nullptr, true, true, -1},
    {21, u"Select the forms you want exported", u"Verb Forms", nullptr, true, true, 1},
    {22, u"Select the Residue Topics", u"Residue Topics", u"Add a Topic", true, true, 0},
    {23, nullptr, u"Group Names", u"Add a Group Name", true, false, 0},
    {24, nullptr, u"Group Names", nullptr, true, true, 0},
    {25, nullptr, u"Lexicon's Syntactic Categories", nullptr, true, true, 0},
};

// The result points into the constant table, so it stays valid for the whole run. A mode with no
// row gives nullptr, which SetUpMode handles with a fallback caption and untouched buttons.
const PickerModeSetup* FindPickerMode(int mode)
{
    for (const PickerModeSetup& setup : PickerModes)
        if (setup.mode == mode)
            return &setup;
    return nullptr;
}

CString PickerGroupCaption(int category)
{
    // Category 4 and whatever else is not 1, 2 or 3 end up as "Adverb".
    const char16_t* word = category == 1 ? u"Noun" : category == 2 ? u"Verb" : category == 3 ? u"Adjective" : u"Adverb";
    return CString(u"Group Names for ") + word + u" Lexical Forms";
}

CString PickerPartsOfSpeechCaption(int category)
{
    static const char16_t* const plurals[] = {
        u"Nouns", u"Verbs", u"Adjectives", u"Adverbs", u"Adpositions", u"Conjunctions", u"Phrasals"};
    // Categories 1 to 7 index the array from 0, so 5 gives plurals[4], "Adpositions". Other
    // values, 8 among them, read "Particles"; SetUpMode deals with category 0 before calling this.
    const char16_t* plural = category >= 1 && category <= 7 ? plurals[category - 1] : u"Particles";
    return CString(u"Select the Parts of Speech that are ") + plural;
}

// The single-choice modes: a click leaves only the clicked row ticked.
bool IsPickerSingleChoiceMode(int mode)
{
    // Modes 15 and 16 are not in this list, so several of their rows can stay ticked; OnOK then
    // takes the lowest ticked one.
    return mode == 3 || mode == 14 || mode == 18 || mode == 20 || mode == 24;
}

}  // namespace

CSemanticDomainNamesDlg::CSemanticDomainNamesDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

// The second parameter exists to select this overload. A non-null Owner is what makes
// FinishPicking post a message instead of calling EndDialog.
CSemanticDomainNamesDlg::CSemanticDomainNamesDlg(CWnd* owner, BOOL /*modeless*/) : CDialog(), Owner(owner) {}

CSemanticDomainNamesDlg::~CSemanticDomainNamesDlg() = default;

BOOL CSemanticDomainNamesDlg::Create() { return CDialog::Create(IDD, nullptr); }

BEGIN_MESSAGE_MAP(CSemanticDomainNamesDlg, CDialog)
    ON_BN_CLICKED(IDC_PICKER_ADD, &CSemanticDomainNamesDlg::OnAddButton)
    ON_BN_CLICKED(IDC_PICKER_BLANK_LINE, &CSemanticDomainNamesDlg::OnBlankLineCheck)
    ON_BN_CLICKED(IDC_PICKER_UPDATE_RULES, &CSemanticDomainNamesDlg::OnUpdateComplexConceptRules)
    ON_CBN_SELCHANGE(IDC_PICKER_CATEGORY, &CSemanticDomainNamesDlg::OnSelChangeCategory)
    ON_EN_CHANGE(IDC_PICKER_COMMENT, &CSemanticDomainNamesDlg::OnChangeComment)
    ON_NOTIFY(EN_MSGFILTER, IDC_PICKER_COMMENT, &CSemanticDomainNamesDlg::OnMsgFilterComment)
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CSemanticDomainNamesDlg, CDialog)
    ON_EVENT(CSemanticDomainNamesDlg, IDC_DATATBL_1661, 50, OnCellEditedGrid1661,
        VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSemanticDomainNamesDlg, IDC_DATATBL_1661, 6, OnCellChangedGrid1661, VTS_I4 VTS_I4)
    ON_EVENT(CSemanticDomainNamesDlg, IDC_DATATBL_1661, 18, OnRowDeletedGrid1661, VTS_I4)
    ON_EVENT(CSemanticDomainNamesDlg, IDC_DATATBL_1661, 19, OnRowInsertedGrid1661, VTS_I4)
    ON_EVENT(CSemanticDomainNamesDlg, IDC_DATATBL_1661, 20, OnBeforeRowDeleteGrid1661, VTS_I4 VTS_PI4)
    ON_EVENT(CSemanticDomainNamesDlg, IDC_DATATBL_1661, 38, OnBeforeCellEditGrid1661, VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSemanticDomainNamesDlg, IDC_DATATBL_1661, 53, OnCellMouseDownGrid1661,
        VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSemanticDomainNamesDlg, IDC_DATATBL_1661, -606, OnMouseMoveGrid1661, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
END_EVENTSINK_MAP()

void CSemanticDomainNamesDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_ok);
    DDX_Control(pDX, IDC_PICKER_ADD, m_add);
    DDX_Control(pDX, IDCANCEL, m_cancel);
    DDX_Control(pDX, IDC_DATATBL_1661, m_grid);
    DDX_Check(pDX, IDC_PICKER_BLANK_LINE, BlankLineBetweenEntries);
    DDX_Control(pDX, IDC_PICKER_CATEGORY, m_category);
    // The combo index counts from 0 while Category counts from 1, hence the plus and minus one
    // wherever the two meet.
    DDX_CBIndex(pDX, IDC_PICKER_CATEGORY, CategoryIndex);
    DDX_Control(pDX, IDC_PICKER_COMMENT, m_comment);
}

BOOL CSemanticDomainNamesDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which binds m_grid, m_ok and the other controls to their
    // windows. Anything that touches a control has to come after it.
    CDialog::OnInitDialog();
    CenterWindow();
    FontType = Document ? Document->SortingUnicodeFontType : 0;
    TargetFontTyping = FALSE;
    FontRunsPending = TRUE;
    // OnCancel hands this copy back, so it is taken before any set-up or OK code can alter
    // Selection.
    InitialSelection = Selection;
    Changed = FALSE;
    RowInserted = FALSE;

    if (Mode == 10)
        SetUpActivationMode();
    else
        SetUpMode();

    // The hover box of mode 10, made here so that it always exists.
    HoverBox.Create(ES_MULTILINE, CRect(1, 1, 2, 2), this, 1);
    HoverBox.ModifyStyle(0, WS_BORDER);
    // Sizes are in twips, 20 to a point, so 200 is 10 points.
    CHARFORMAT2 cf = FaceFormat(u"Arial", 200);
    HoverBox.SetDefaultCharFormat(cf);
    HoverBox.ShowWindow(SW_HIDE);
    HoverShown = FALSE;
    // Cleared a second time so that nothing the set-up and filling did to these two flags passes
    // for an edit by the user.
    Changed = FALSE;
    RowInserted = FALSE;
    return TRUE;
}

void CSemanticDomainNamesDlg::WidenToCaption(const CString& caption)
{
    ::WidenToCaption(*this, caption);
}

void CSemanticDomainNamesDlg::SetUpMode()
{
    // Null here means an unlisted mode: the heading, buttons and check box then stay as the dialog
    // template has them.
    const PickerModeSetup* setup = FindPickerMode(Mode);
    CString caption;
    if (!setup)
        caption = u"Semantic Domain Names";
    else if (setup->caption)
        caption = setup->caption;
    else if (Mode == 25 && Category == 7 && Document)  // by the project's own label
        caption = u"Select the Parts of Speech that are " + Document->GetCategoryLabel(7) + u"s";
    else if (Mode == 25 && Category == 0)  // a LinguaLinks file's entry types
        caption = u"Select the Entry Types you want to import";
    else if (Mode == 25)
        caption = PickerPartsOfSpeechCaption(Category);
    else
        caption = PickerGroupCaption(Category);
    SetWindowText(caption);
    WidenToCaption(caption);
    if (setup) {
        m_grid.GetColumns().GetItem(1).SetHeading(setup->heading);
        if (setup->addCaption) {
            m_add.SetWindowText(setup->addCaption);
            m_add.ShowWindow(SW_SHOW);
        } else {
            m_add.ShowWindow(SW_HIDE);
        }
        m_cancel.ShowWindow(setup->showCancel ? SW_SHOW : SW_HIDE);
        m_ok.ShowWindow(setup->showOk ? SW_SHOW : SW_HIDE);
        if (setup->blankLine == 0) {
            // The member is changed first and UpdateData(FALSE) then copies it to the check box.
            // The other way round, the next UpdateData(TRUE) would read the old tick back into the
            // member.
            BlankLineBetweenEntries = FALSE;
            GetDlgItem(IDC_PICKER_BLANK_LINE)->ShowWindow(SW_HIDE);
            UpdateData(FALSE);
        } else if (setup->blankLine == 1) {
            BlankLineBetweenEntries = TRUE;
            GetDlgItem(IDC_PICKER_BLANK_LINE)->ShowWindow(SW_SHOW);
            UpdateData(FALSE);
            m_ok.MoveWindow(180, 479, 80, 23);
        }
    }
    // Close still carries the Cancel ID, so it runs OnCancel and Selection returns to its initial
    // value. What was edited in the list is reported through Changed. The tick column is squeezed
    // to a width of 1 since nothing is picked here.
    if (Mode == 23) {
        m_cancel.SetWindowText(u"Close");
        m_grid.GetColumns().GetItem(0).SetWidth(1);
    }
    // A TRUE passed in by the caller asks for this extra question. The box starts ticked, because
    // UpdateData(FALSE) shows that same TRUE, and the grid is resized to end above it.
    if (Mode == 17 && BlankLineBetweenEntries) {
        CWnd* check = GetDlgItem(IDC_PICKER_BLANK_LINE);
        check->SetWindowText(u"Prompt for each word's features and forms");
        check->MoveWindow(15, 460, 330, 14);
        check->ShowWindow(SW_SHOW);
        m_grid.MoveWindow(10, 10, 340, 440);
        UpdateData(FALSE);
    }
    // Column 0 holds the ticks.
    m_grid.GetColumns().GetItem(0).SetProp20(1);
    // The stored lists are edited in the grid too: a row inserted becomes a
    // new entry once named, a row deleted deletes its entry.
    if (CDataGrid* grid = m_grid.GetGrid()) {
        // Mode 23 gets the second of the two permissions without the first; modes 1 to 4 get both,
        // and the remaining modes neither.
        const bool editable = Mode >= 1 && Mode <= 4;
        grid->SetUserRowChanges(editable, editable || Mode == 23);
    }
    FillList();

    // The width depends on the number of rows, so this has to follow FillList. With 10 rows in
    // mode 1 the column becomes 283 + 30 = 313; with 22 rows or more it stays at 283.
    const long n = RowCount();
    float w = 248;
    if (Mode == 1) {
        m_grid.GetColumns().GetItem(0).SetWidth(1);
        w = 283;
    }
    if (n < 22)
        w += 30;
    m_grid.GetColumns().GetItem(1).SetWidth(w);
}

void CSemanticDomainNamesDlg::FillList()
{
    // Only the modes whose list comes with the caller need no document.
    if (!Document && Mode != 17 && Mode != 19 && Mode != 21 && Mode != 25)
        return;
    switch (Mode) {
    case 1:
    case 2:
    case 3:
    case 4: FillDomainOrTopicList(); break;
    case 6: FillExportFieldList(); break;
    case 8:
    case 11: FillVerbFeatureList(); break;
    case 12: FillCollapsingValueList(); break;
    case 13: FillSourceFeatureValueList(); break;
    case 14: FillNamedFeatureValueList(101, u"Grammatical Relation"); break;
    case 15: FillNamedFeatureValueList(1, u"Surface Realization"); break;
    case 16: FillNamedFeatureValueList(2, u"Target Tense & Form"); break;
    // For mode 17 Selection is input at this point: it holds the table names to list. OnOK later
    // replaces it with the names that were ticked.
    case 17: FillTableList(Selection); break;
    case 18: FillTargetFeatureList(); break;
    case 19: FillGrammarOptionList(); break;
    case 20: FillLexicalFormList(); break;
    case 21: FillVerbFormList(); break;
    case 22: FillResidueTopicList(); break;
    case 23:
    case 24: FillFormGroupList(); break;
    case 25: FillImportCategoryList(); break;
    default: break;
    }
}

CHARFORMAT2 CSemanticDomainNamesDlg::FaceFormat(const CString& face, LONG twips)
{
    CHARFORMAT2 cf{};
    cf.cbSize = sizeof(cf);
    // The mask says which members count. CFM_BOLD with dwEffects at 0 switches bold off, and
    // leaving CFM_SIZE out when twips is 0 keeps the text's present size, which the target-font
    // code relies on.
    cf.dwMask = CFM_FACE | CFM_BOLD | (twips > 0 ? CFM_SIZE : 0);
    cf.yHeight = twips;
    cf.dwEffects = 0;
    // szFaceName has room for LF_FACESIZE characters including the terminator, so a longer name is
    // cut to leave space for the closing zero.
    const int n = std::min(face.GetLength(), int(LF_FACESIZE) - 1);
    for (int i = 0; i < n; ++i)
        cf.szFaceName[i] = face[i];
    cf.szFaceName[n] = 0;
    return cf;
}

CString CSemanticDomainNamesDlg::CellText(long row, long column)
{
    CString text;
    // Cell values are variants. Converting them to text lets the rest of the class compare ticks
    // with "1" whatever type the cell holds.
    CDatatblValue(m_grid.GetCells().GetItem(row, column).GetValue()).ToString(text);
    return text;
}

void CSemanticDomainNamesDlg::SetCellText(long row, long column, const CString& text)
{
    m_grid.GetCells().GetItem(row, column).SetValue(CDatatblValue(text));
}

long CSemanticDomainNamesDlg::RowCount() { return m_grid.GetRows().GetCount(); }

void CSemanticDomainNamesDlg::FillRows(const std::vector<std::pair<CString, CString>>& rows)
{
    m_grid.SetAutoRedraw(FALSE);
    // The rows must exist before GetItem can address them, so the count is set ahead of the loop.
    m_grid.GetRows().SetCount(static_cast<long>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        CDatatblValue values;
        values.CreateArray(2);
        values.SetElement(rows[i].first, 0);
        values.SetElement(rows[i].second, 1);
        m_grid.GetRows().GetItem(static_cast<long>(i)).SetValue(values);
    }
    m_grid.GetRows().SetCount(static_cast<long>(rows.size()));
    m_grid.SetAutoRedraw(TRUE);
}

std::vector<CString> CSemanticDomainNamesDlg::TickedTexts()
{
    // Texts come out in grid order from the top, with duplicates kept. Only a cell reading exactly
    // "1" counts as ticked.
    std::vector<CString> texts;
    for (long row = 0; row < RowCount(); ++row)
        if (CellText(row, 0) == u"1")
            texts.push_back(CellText(row, 1));
    return texts;
}

int CSemanticDomainNamesDlg::CountCarets(const CString& text)
{
    int count = 0;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] == u'^')
            ++count;
    return count;
}

void CSemanticDomainNamesDlg::OnCellEditedGrid1661(short /*button*/, long row, long column, long /*shift*/,
                                                   long* /*cancel*/)
{
    if (Mode == 10) {
        // Row -4 stands for the whole column. The new value is the opposite of row 0's, so 0,1,1
        // turns into all ones and 1,0,0 into all zeros. RowCount must be above 0 because row 0 is
        // read.
        if (row == -4 && Category >= 1 && Category <= 4 && column >= 0 && column <= 4 && RowCount() > 0) {
            const CString value = CellText(0, column) == u"0" ? u"1" : u"0";
            for (long r = 0; r < RowCount(); ++r)
                SetCellText(r, column, value);
            ActivationEdited = TRUE;
            Changed = TRUE;
        } else if (row >= 0 && column == 0) {
            Changed = TRUE;
        }
        return;
    }
    // An edit in the name column is passed on and ends here, so it cannot reach the tick handling
    // below.
    if (column == 1 && row >= 0 && (Mode == 1 || Mode == 23)) {
        RenameListEntry(row);
        return;
    }
    // This loop clears ticks and sets none: the clicked row's own tick is not written here.
    if (column == 0 && row >= 0 && IsPickerSingleChoiceMode(Mode))
        for (long r = 0; r < RowCount(); ++r)
            if (CellText(r, 0) == u"1")
                SetCellText(r, 0, u"0");
}

// Keeps BlankLineBetweenEntries in step with the check box from the moment it is clicked.
void CSemanticDomainNamesDlg::OnBlankLineCheck() { UpdateData(TRUE); }

BOOL CSemanticDomainNamesDlg::OnMouseWheel(UINT /*nFlags*/, short zDelta, CPoint /*pt*/)
{
    const long n = RowCount();
    CDatatblRows rows = m_grid.GetRows();
    long first = rows.GetProp19(2);
    const int d = zDelta;
    // Picks the new top row for a downward jump without passing the last row. With 100 rows, a
    // jump of 40 from row 70 fails at 110 and settles for 90; from row 95 both 135 and 115 are too
    // far, so it lands on 99.
    auto downBy = [&](long big) {
        if (big == 10)
            return first + 10 < n ? first + 10 : n - 1;
        if (first + 40 < n)
            return first + 40;
        if (first + 20 < n)
            return first + 20;
        return n - 1;
    };
    // The size of the wheel movement selects the step: up to 120 moves one row, up to 240 ten, and
    // more than that forty. Negative values go down the list. A zero falls through all branches
    // and leaves the position alone.
    if (d >= -120 && d <= -1)
        first = first + 1 < n ? first + 1 : downBy(10);
    else if (d >= -240 && d <= -121)
        first = downBy(10);
    else if (d < -240)
        first = downBy(40);
    else if (d >= 1 && d <= 120)
        first = first > 0 ? first - 1 : (first <= 10 ? 0 : first - 10);
    else if (d >= 121 && d <= 240)
        first = first <= 10 ? 0 : first - 10;
    else if (d > 240)
        first = first > 40 ? first - 40 : (first <= 20 ? 0 : first - 20);
    // An empty grid makes n - 1 equal to -1, which is brought back to 0 here.
    if (first < 0)
        first = 0;
    rows.SetProp19(2, first);
    return TRUE;
}

void CSemanticDomainNamesDlg::OnOK()
{
    if (Mode == 10) {
        // A refused comment keeps the dialog open, so that nothing typed is lost.
        if (!SaveCategoryComment())
            return;
        SaveActivationStatus();
        Selection.Empty();
        FinishPicking(IDOK);
        return;
    }
    // The digit modes append to Selection, and modes 14, 15, 16 and 18 assign it only if something
    // is ticked, so leftovers from the input would otherwise end up in the result.
    Selection.Empty();
    // Separators go between items and not after the last one: "a" and "b" give "a|b", a single
    // item gives "a", and no items give an empty string.
    auto join = [](const std::vector<CString>& items, const char16_t* separator) {
        CString text;
        for (size_t i = 0; i < items.size(); ++i) {
            if (i > 0)
                text += separator;
            text += items[i];
        }
        return text;
    };
    switch (Mode) {
    case 2:
    case 3:
    case 12:
    case 13:
    case 17:
    case 20:
    case 24:
    case 25: Selection = join(TickedTexts(), u"|"); break;
    case 4: {
        std::vector<CString> numbers;
        // The grid shows topic names, but the caller gets what GetRuleTopicEntry returns for them.
        for (const CString& name : TickedTexts())
            numbers.push_back(Document ? Document->GetRuleTopicEntry(name) : CString());
        Selection = join(numbers, u"|");
        break;
    }
    case 6:
    case 19:
    case 21:
    case 23:
        // One digit per row in grid order: ticked, unticked, ticked gives "101". The position is
        // the sole link to the item, so whoever reads the result must count the rows in the same
        // order as the fill did.
        for (long row = 0; row < RowCount(); ++row)
            Selection += CellText(row, 0) == u"1" ? u"1" : u"0";
        break;
    case 8:
    case 11:
        for (long row = 0; row < RowCount(); ++row) {
            const CString label = CellText(row, 1);
            // The label's beginning decides the group, and carets are added until the string has
            // reached it. Two plain rows (ticked, unticked), a ticked "Verb Phrase" row and a
            // ticked "Clause" row give "10^1^1"; without the "Verb Phrase" row it is "10^^1". Rows
            // must be sorted by group, since a plain row after a "Clause" row would land in the
            // third group.
            const int group = label.Left(6) == u"Clause" ? 3 : label.Left(11) == u"Verb Phrase" ? 2 : 1;
            while (CountCarets(Selection) < group - 1)
                Selection += u"^";
            Selection += CellText(row, 0) == u"1" ? u"1" : u"0";
        }
        break;
    case 14:
    case 15:
    case 16:
    case 18: {
        const std::vector<CString> ticked = TickedTexts();
        if (!ticked.empty())
            Selection = ticked.back();
        break;
    }
    case 22: {
        std::vector<CString> ids;
        for (const CString& name : TickedTexts())
            if (Document) {
                // A name for which no ID is found is left out, so the result can hold fewer IDs
                // than there were ticks.
                const CString id = Document->FindResidueTopic(name);
                if (!id.IsEmpty())
                    ids.push_back(id);
            }
        Selection = join(ids, u",");
        break;
    }
    default: break;
    }
    // Fetches the check box while the window still exists; the caller reads
    // BlankLineBetweenEntries afterwards.
    UpdateData(TRUE);
    FinishPicking(IDOK);
}

void CSemanticDomainNamesDlg::OnCancel()
{
    // Only Selection is put back. Changes already stored from the dialog stay, and Changed keeps
    // saying so.
    Selection = InitialSelection;
    FinishPicking(IDCANCEL);
}

void CSemanticDomainNamesDlg::FinishPicking(int result)
{
    if (Owner) {
        // The message is posted, not sent, so this handler has returned before the owner acts on
        // it and may destroy the dialog. EndDialog is for the modal case and is skipped.
        Owner->PostMessage(WM_LIST_PICKER_CLOSED, result == IDOK ? 1 : 2, 0);
        return;
    }
    EndDialog(result);
}
