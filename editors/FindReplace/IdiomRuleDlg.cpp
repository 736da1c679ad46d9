/*
 * Edits one find/replace rule. OnInitDialog has LoadRule fill the members, the boxes and the grid
 * show them, and OnOK reads the boxes back, checks the strings and stores the rule through the
 * document. RuleStore decides the rule type, the fonts, the references and whether the type list
 * and the table appear at all. Punctuation rows live in Table, and the grid is only a view of it
 * that the edit events bring up to date. OK and Cancel both leave through Close.
 */
#include "editors/FindReplace/IdiomRuleDlg.h"

#include "document/QM1Doc.h"
#include "docshared/NewWordDlg.h"
#include "shared/DatatblFont.h"

namespace {

constexpr int FindReplaceHelpTopic = 230;

RuleEditorFrame::Kind KindOf(int ruleStore)
{
    // Type 9 goes with store 1 and 17 with every other value, in step with the constructor, which
    // keeps 2 for anything but 1.
    return {.templateId = IDD_IDIOM_RULE, .ruleType = ruleStore == 1 ? 9 : 17, .helpTopic = FindReplaceHelpTopic,
        .clitic = true};  // Status shown, and tracked once clicked
}

// Counts separators, not strings: "a|b|c" gives 2, and an empty text and a single string both give
// 0.
int CountOf(const CString& text, char16_t ch)
{
    int n = 0;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] == ch)
            ++n;
    return n;
}

}  // namespace

BEGIN_MESSAGE_MAP(CIdiomRuleDlg, RuleEditorFrame)
    ON_CBN_SELCHANGE(IDC_FR_RULE_TYPE, &CIdiomRuleDlg::OnSelchangeRuleType)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CIdiomRuleDlg, RuleEditorFrame)
    ON_EVENT(CIdiomRuleDlg, IDC_FR_TABLE, 50, OnGridCellEdit, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CIdiomRuleDlg, IDC_FR_TABLE, -602, OnGridKeyDown, VTS_PI2 VTS_I2)
END_EVENTSINK_MAP()

CIdiomRuleDlg::CIdiomRuleDlg(CWnd* pParent, int ruleStore)
    : RuleEditorFrame(KindOf(ruleStore), pParent), RuleStore(ruleStore == 1 ? 1 : 2)
{
    SyntacticCategory = 1;
    Status = 0;
}

// The owner is kept in the Owner member and not passed as the parent. A non-null Owner is also
// what makes Close post a message instead of ending a modal loop.
std::unique_ptr<CIdiomRuleDlg> CIdiomRuleDlg::ForOwner(CWnd* owner, int ruleStore)
{
    auto dialog = std::make_unique<CIdiomRuleDlg>(nullptr, ruleStore);
    dialog->Owner = owner;
    return dialog;
}

BOOL CIdiomRuleDlg::Create() { return CDialog::Create(IDD, nullptr); }

void CIdiomRuleDlg::DoDataExchange(CDataExchange* pDX)
{
    RuleEditorFrame::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FR_INPUT, InputBox);
    DDX_Control(pDX, IDC_FR_OUTPUT, OutputBox);
    DDX_Control(pDX, IDC_FR_TABLE, TableGrid);
    DDX_CBIndex(pDX, IDC_FR_RULE_TYPE, RuleTypeIndex);
}

BOOL CIdiomRuleDlg::OnInitDialog()
{
    CenterWindow();
    // Every opening starts from what the opener set: nothing of the last
    // rule, and no table row that belonged to it.
    CurrentTableRow = -1;
    Saved = FALSE;
    Table.Clear();
    InputText.Empty();
    OutputText.Empty();
    LoadRule();
    RuleEditorFrame::OnInitDialog();
    if (RuleStore != 1 && Document && WizardRuleText.IsEmpty()) {
        // The frame named the project's group and listed its references:
        // the source side's group is another, and so are its references.
        GroupName = Document->GetRuleGroupName(17, 1, GroupNumber, FALSE, CString());
        UpdateData(FALSE);
        RefillReferences();
    }

    // Fonts by side: the project's target font, or Arial on the source side.
    int size = 10, height = 24;
    TargetFontName = u"Arial";
    if (RuleStore == 1 && Document) {
        TargetFontName = Document->GetTargetFontName(FALSE, DatabaseName);
        size = Document->GetTargetFontSize(FALSE, DatabaseName);
        height = Document->GetTargetEditControlHeight(DatabaseName);
    }
    for (CRichEdit3Ctrl* box : {&InputBox, &OutputBox}) {
        CHARFORMAT2 format;
        // Rich edit formats measure character height in twips, 20 to a point, so the default size
        // 10 is passed as 200.
        FontRuns::FaceFormat(format, TargetFontName, size * 20);
        box->SetDefaultCharFormat(format);
    }
    // Each box is centred on a fixed height, 175 for the input and 220 for the output. With height
    // 24 the input box starts at 163, and a taller target font makes the box grow equally up and
    // down.
    InputBox.MoveWindow(130, 175 - height / 2, 425, height);
    OutputBox.MoveWindow(130, 220 - height / 2, 425, height);

    CComboBox* types = static_cast<CComboBox*>(GetDlgItem(IDC_FR_RULE_TYPE));
    types->ResetContent();
    if (RuleStore == 1) {
        types->AddString(u"Standard");
        types->AddString(u"Punctuation");
    } else {
        types->ShowWindow(SW_HIDE);
        GetDlgItem(IDC_FR_RULE_TYPE_LABEL)->ShowWindow(SW_HIDE);
        TableGrid.ShowWindow(SW_HIDE);
    }
    InputBox.SetTextEx(InputText, 1200, ST_DEFAULT);
    OutputBox.SetTextEx(OutputText, 1200, ST_DEFAULT);
    // The source side has no Punctuation rules: its rules are Standard.
    if (RuleStore != 1 || RuleTypeIndex < 0 || RuleTypeIndex > 1)
        RuleTypeIndex = 0;
    // On the project side the type list was emptied above, which also drops its selection. This
    // exchange selects RuleTypeIndex again now that the strings are in the list.
    UpdateData(FALSE);
    LayOutRuleType();
    ShowTable();
    return TRUE;
}

// Takes the first case that fits: wizard text, a rule number below 1 for a new rule, a stored rule
// that could not be read, or a stored rule. RuleRow is negative after the first three, and OnOK
// hands it to the document when saving. Without a document the members stay as they are.
void CIdiomRuleDlg::LoadRule()
{
    if (!Document)
        return;
    RuleRow = -1;
    if (WizardRuleText.IsEmpty())
        GroupName = RuleStore == 1 ? Document->GetRuleGroupName(9, 1, GroupNumber, TRUE, DatabaseName)
                                   : Document->GetRuleGroupName(17, 1, GroupNumber, FALSE, CString());
    if (!WizardRuleText.IsEmpty()) {
        // The grammar wizard's rule: name#nameFonts#input#output.
        CString rest = WizardRuleText;
        // Cuts the part before the next "#" off rest. From "N#F#a#b" the three calls give "N", "F"
        // and "a", and what remains, "b", becomes the output, together with any further "#". When
        // no "#" is left the whole rest is taken, and the parts after it come out empty.
        auto take = [&rest]() {
            const int hash = rest.Find(u'#');
            const CString part = hash < 0 ? rest : rest.Left(hash);
            rest = hash < 0 ? CString() : rest.Mid(hash + 1);
            return part;
        };
        RulesName = take();
        NameFonts = FontRuns(take());
        InputText = take();
        OutputText = rest;
        RuleNumber = -1;
        Status = 1;
        CurrentComment = u"  ";
        if (Document->CurrentSourceTextType == 6 && Document->CurrentProjectName() != u"English") {
            int book = 0, chapter = 0, verse = 0;
            Document->GetDevelopmentReference(&book, &chapter, &verse, 6);
            CString text;
            CurrentComment += Document->GetVerseText(text, book, chapter, verse, 6, u"English", FALSE, FALSE);
        }
        CurrentComment += u"   ";
        CommentFonts = FontRuns();
        GrammarTopics.Empty();
        RuleTypeIndex = 0;
        return;
    }
    if (RuleNumber < 1) {
        RulesName = u"  ";
        CurrentComment = u"  ";
        NameFonts = FontRuns();
        CommentFonts = FontRuns();
        GrammarTopics.Empty();
        Status = 1;
        RuleTypeIndex = 0;
        return;
    }
    CString name, type, input, output, comment, commentFonts, nameFonts, topics, table;
    int status = 0;
    RuleRow = Document->LoadFindReplaceRule(GroupName, RuleNumber, &name, &type, &input, &output, &comment,
        &commentFonts, &status, &nameFonts, &topics, &table, RuleStore, DatabaseName);
    // A rule that could not be read shows empty, never the rule shown before.
    if (RuleRow < 0) {
        RulesName = u"  ";
        CurrentComment = u"  ";
        NameFonts = FontRuns();
        CommentFonts = FontRuns();
        GrammarTopics.Empty();
        Status = 1;
        RuleTypeIndex = 0;
        return;
    }
    RulesName = name;
    NameFonts = FontRuns(nameFonts);
    CurrentComment = comment;
    CommentFonts = FontRuns(commentFonts);
    GrammarTopics = topics;
    // The document reports a rule that is on as -1, while the check box works with 1. Any other
    // value becomes 0.
    Status = status == -1 ? 1 : 0;
    InputText = input;
    OutputText = output;
    // A text of more than 9 characters is not converted, so the number fits an int, and the rule
    // counts as Standard. OnInitDialog later turns an index other than 0 or 1 into 0 as well.
    RuleTypeIndex = type.GetLength() > 9 ? 0 : _ttoi(type);
    if (RuleTypeIndex == 1)
        LoadPunctuationTable(table);
}

void CIdiomRuleDlg::LoadPunctuationTable(const CString& text)
{
    Table.Load(text);
    ShowTable();
}

// Prepares the grid's columns and rows, then arranges the window by RuleTypeIndex, at opening and
// again after each change of type. Both types use the same two string boxes, so only their labels
// change. The comment box takes the table's room for a Standard rule and shrinks to a strip below
// the table for a Punctuation rule.
void CIdiomRuleDlg::LayOutRuleType()
{
    if (RuleStore == 1 && TableGrid.GetSafeHwnd()) {
        TableGrid.GetColumns().SetCount(3);
        TableGrid.GetRows().SetCount(PunctuationTable::Rows);
        const int rowHeight = Document ? Document->GetTargetTableRowHeight(CString()) : 20;
        TableGrid.GetRows().SetHeight(static_cast<float>(rowHeight));
        const CString headings[] = {u"Input String", u"Output String", u"Comment"};
        const float widths[] = {100.0f, 100.0f, 286.0f};
        for (int c = 0; c < 3; ++c) {
            CDatatblColumn column = TableGrid.GetColumns().GetItem(c);
            column.SetWidth(widths[c]);
            column.SetHeading(headings[c]);
            if (c < 2) {
                column.SetProp21(0);
                if (Document)
                    column.SetFont(Document->CreateTargetOleFont().get());
            } else {
                column.SetProp20(1);
                column.SetProp6(135);
                column.SetProp7(250);
                if (Document)
                    column.SetFont(Document->CreateSourceOleFont(-1).get());
            }
        }
    }
    CWnd* commentLabel = GetDlgItem(IDC_RULE_COMMENT_LABEL);
    if (RuleTypeIndex == 0) {
        SetDlgItemText(IDC_FR_INPUT_LABEL, u"Input String:");
        SetDlgItemText(IDC_FR_OUTPUT_LABEL, u"Output String:");
        TableGrid.ShowWindow(SW_HIDE);
        CommentBox.MoveWindow(130, 245, 423, 250);
        commentLabel->MoveWindow(45, 245, 80, 15);
    } else if (RuleTypeIndex == 1) {
        SetDlgItemText(IDC_FR_INPUT_LABEL, u"Delete Spaces Before:");
        SetDlgItemText(IDC_FR_OUTPUT_LABEL, u"Delete Spaces After:");
        TableGrid.ShowWindow(SW_SHOW);
        CommentBox.MoveWindow(10, 460, 547, 35);
        commentLabel->MoveWindow(10, 445, 50, 15);
    }
}

void CIdiomRuleDlg::ShowTable()
{
    // LoadRule gets here before the data exchange has attached the grid, when there is no window
    // to fill. The rows are in Table by then, and OnInitDialog calls this again at its end to show
    // them.
    if (RuleStore != 1 || !TableGrid.GetSafeHwnd())
        return;
    CDataGrid* grid = TableGrid.GetGrid();
    if (!grid)
        return;
    for (int r = 0; r < PunctuationTable::Rows; ++r) {
        const auto k = static_cast<std::size_t>(r);
        grid->SetRowValues(r, {Table.Inputs[k], Table.Outputs[k], Table.Comments[k]});
    }
}

void CIdiomRuleDlg::OnSelchangeRuleType()
{
    // The new choice must reach RuleTypeIndex first, since LayOutRuleType reads the member and not
    // the list. Table keeps its rows through the change, so they are there again on switching
    // back.
    UpdateData(TRUE);
    LayOutRuleType();
}

void CIdiomRuleDlg::OnGridCellEdit(short, long row, long column, long, long*)
{
    if (row < 0 || row >= PunctuationTable::Rows || column < 0 || column > 2)
        return;
    // The key event brings no row with it, so Insert and Delete act on the row remembered here. It
    // is remembered even if the prompt is then cancelled.
    CurrentTableRow = static_cast<int>(row);
    const auto r = static_cast<std::size_t>(row);
    std::vector<CString>* cells[] = {&Table.Inputs, &Table.Outputs, &Table.Comments};
    CNewWordDlg prompt(this);
    // The prompt's mode follows the column: 63 for the input, 64 for the output, 65 for the
    // comment.
    prompt.Mode = 63 + static_cast<int>(column);
    prompt.FontName = column == 2 ? CString(u"Arial") : Document ? Document->GetTargetFontName(FALSE, CString())
                                                                 : CString(u"Arial");
    prompt.Document = Document;
    prompt.Text = (*cells[column])[r];
    // The same prompt comes back until its text is accepted or the person cancels. Table changes
    // only after that, so a cancelled edit leaves the cell as it was, and no cell takes a text
    // that would upset the splitting of the stored lines.
    for (;;) {
        if (prompt.DoModal() != IDOK)
            return;
        const CString refused = PunctuationTable::RefusedCellText(prompt.Text);
        if (refused.IsEmpty())
            break;
        AfxMessageBox(refused);
    }
    UpdateData(TRUE);
    (*cells[column])[r] = prompt.Text;
    TableGrid.GetCells().GetItem(row, column).SetValue(prompt.Text);
}

void CIdiomRuleDlg::OnGridKeyDown(short* keyCode, short)
{
    // CurrentTableRow is -1 until a cell has been opened for editing, and until then keys pass
    // through to the grid untouched.
    if (!keyCode || CurrentTableRow < 0)
        return;
    // 0x2D and 0x2E are the virtual key codes of Insert and Delete. After either one the code is
    // set to 0, which tells an ActiveX control that the key has been dealt with. This happens even
    // when the insertion was refused.
    if (*keyCode == 0x2D) {
        if (!Table.InsertRow(CurrentTableRow)) {
            AfxMessageBox(u"The last row of the table is in use, so no row can be inserted.  Please delete a row "
                          u"first.");
        }
    } else if (*keyCode == 0x2E) {
        Table.DeleteRow(CurrentTableRow);
    } else {
        return;
    }
    // The arrays hold the table; the grid shows them afresh.
    *keyCode = 0;
    ShowTable();
}

// Returns TRUE when the rule may be stored, and otherwise has told the person what is in the way.
// A Punctuation rule skips the tests for empty strings, but the bars must match for both types:
// "a|b" with "x|" passes with one bar each, while "a|b" with "x" is refused.
BOOL CIdiomRuleDlg::CheckStrings()
{
    if (RuleTypeIndex == 0) {
        if (InputText.IsEmpty()) {
            AfxMessageBox(u"You must enter an Input string for this rule.");
            return FALSE;
        }
        if (OutputText.IsEmpty() &&
            AfxMessageBox(u"You haven't entered an Output string.  Do you want this rule to delete the input string "
                          u"whenever it is found?",
                MB_YESNO) == IDNO)
            return FALSE;
    }
    if (CountOf(InputText, u'|') != CountOf(OutputText, u'|')) {
        AfxMessageBox(u"The number of input strings separated by vertical bars ('|') does not match the number of "
                      u"output strings separated by vertical bars.  Please correct this situation.");
        return FALSE;
    }
    if (RuleTypeIndex == 1) {
        const int row = Table.FirstRowWithoutInput();
        if (row >= 0) {
            // Table counts rows from 0 and the message from 1, so index 4 is reported as row 5.
            CString message;
            message.Format(u"Row %d of the table has no Input String, so it would not be saved.  Please enter its "
                           u"Input String or empty the row.",
                row + 1);
            AfxMessageBox(message);
            return FALSE;
        }
    }
    return TRUE;
}

// Each refusal returns before Close is reached, so the editor stays open with what was typed.
// Saved becomes TRUE only once the document has accepted the rule.
void CIdiomRuleDlg::OnOK()
{
    if (!DatabaseName.IsEmpty()) {
        // Another project's rule is only shown.
        Close(1);
        return;
    }
    UpdateData(TRUE);
    if (GroupName.IsEmpty()) {
        AfxMessageBox(u"Please specify the group into which you want this rule inserted by using the dropdown at the "
                      u"top.");
        return;
    }
    // The data exchange attaches these two boxes as controls but does not copy their text. It has
    // to be fetched here, before CheckStrings looks at the members.
    InputBox.GetText(InputText, 1200);
    OutputBox.GetText(OutputText, 1200);
    if (!TakeNameAndComment())
        return;
    if (RuleStore != 1)
        RuleTypeIndex = 0;
    if (!CheckStrings())
        return;
    // Comes after the checks, so that a refused rule raises no further question, and before the
    // save, which hands over Status.
    OfferToTurnOn();
    // Rows are written for a Punctuation rule alone. If the type was switched to Standard, rows
    // still held in Table are left out.
    const CString table = RuleTypeIndex == 1 ? Table.Text() : CString();
    CString type;
    type.Format(u"%d", RuleTypeIndex);
    // Having no document counts as a failed save: the message appears and the window stays open.
    if (!Document || !Document->AddFindReplaceRule(RuleRow, GroupName, RulesName, type, InputText, OutputText,
                         CurrentComment, CommentFonts.Text(), Status, NameFonts.Text(), GrammarTopics, table,
                         RuleStore)) {
        // The rule stays here to be saved again.
        AfxMessageBox(u"This rule could not be saved.");
        return;
    }
    Saved = TRUE;
    Close(1);
}

void CIdiomRuleDlg::OnCancel() { Close(2); }

CString CIdiomRuleDlg::ShownReferences()
{
    if (RuleStore == 1 || !Document)
        return RuleEditorFrame::ShownReferences();
    return Document->GetRuleReferences(17, 1, GroupName, RuleNumber, FALSE);
}

// With an Owner the window is neither hidden nor destroyed here. The owner can still read the
// members when the posted message arrives, and it decides when the window goes. Without an Owner
// the dialog is modal, and the CDialog handlers end it with IDOK or IDCANCEL.
void CIdiomRuleDlg::Close(WPARAM how)
{
    if (Owner) {
        Owner->PostMessage(WM_FIND_REPLACE_RULE_CLOSED, how, 0);
        return;
    }
    if (how == 1)
        CDialog::OnOK();
    else
        CDialog::OnCancel();
}
