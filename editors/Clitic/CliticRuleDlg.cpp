// The clitic rule editor's opening, Clitic Type, the panels, saving and
// closing.
#include "editors/Clitic/CliticRuleDlg.h"
#include "editors/Frame/ShowStructureFaces.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "editors/Frame/StructurePositions.h"
#include "shared/CategoryNames.h"
#include "shared/TextParts.h"

namespace {

const RuleEditorFrame::Kind CliticEditorKind{.templateId = IDD_CLITIC_RULE,
    .ruleType = 6, .helpTopic = 170, .clitic = true, .closedMessage = WM_CLITIC_RULE_CLOSED, .startsOff = true};

const int OptionalStructureControls[] = {IDC_CL_FEATURES, IDC_CL_NP, IDC_CL_VP, IDC_CL_ADJP, IDC_CL_ADVP,
    IDC_CL_SUBORDINATE_CLAUSE, IDC_CL_DELETE, IDC_CL_INSERT_WORD, IDC_CL_ADD_WORD, IDC_CL_NOT_PRESENT,
    IDC_CL_OPTIONAL_GROUP, IDC_CL_LOWER_GRID};

// A stored or handed-over Clitic Type: 0 and 1 as they are, any other value
// places the clitic as a Post-clitic.
int KnownCliticType(int type) { return type == 0 || type == 1 ? type : 2; }

}  // namespace

BEGIN_MESSAGE_MAP(CCliticRuleDlg, RuleEditorFrame)
    ON_WM_MOUSEMOVE()
    ON_BN_CLICKED(IDC_CL_PRE_CLITIC, &CCliticRuleDlg::OnPreClitic)
    ON_BN_CLICKED(IDC_CL_SECOND_POSITION, &CCliticRuleDlg::OnSecondPositionClitic)
    ON_BN_CLICKED(IDC_CL_POST_CLITIC, &CCliticRuleDlg::OnPostClitic)
    ON_BN_CLICKED(IDC_CL_ATTACHES, &CCliticRuleDlg::OnCliticAttaches)
    ON_BN_CLICKED(IDC_CL_FEATURES, &CCliticRuleDlg::OnFeatures)
    ON_BN_CLICKED(IDC_CL_SUBORDINATE_CLAUSE, &CCliticRuleDlg::OnSubordinateClause)
    ON_BN_CLICKED(IDC_CL_NP, &CCliticRuleDlg::OnNP)
    ON_BN_CLICKED(IDC_CL_VP, &CCliticRuleDlg::OnVP)
    ON_BN_CLICKED(IDC_CL_ADJP, &CCliticRuleDlg::OnAdjP)
    ON_BN_CLICKED(IDC_CL_ADVP, &CCliticRuleDlg::OnAdvP)
    ON_BN_CLICKED(IDC_CL_INSERT_WORD, &CCliticRuleDlg::OnInsertWord)
    ON_BN_CLICKED(IDC_CL_ADD_WORD, &CCliticRuleDlg::OnAddWord)
    ON_BN_CLICKED(IDC_CL_NOT_PRESENT, &CCliticRuleDlg::OnNotPresent)
    ON_BN_CLICKED(IDC_CL_DELETE, &CCliticRuleDlg::OnDelete)
    ON_BN_CLICKED(IDC_CL_SHOW_STRUCTURE, &CCliticRuleDlg::OnShowStructure)
    ON_EN_CHANGE(IDC_CL_CLITIC, &CCliticRuleDlg::OnChangeCliticOrTag)
    ON_EN_CHANGE(IDC_CL_TAG, &CCliticRuleDlg::OnChangeCliticOrTag)
    ON_BN_CLICKED(IDC_CL_SIMPLE, &CCliticRuleDlg::OnSimpleRule)
    ON_BN_CLICKED(IDC_CL_TABLE, &CCliticRuleDlg::OnTableRule)
    ON_BN_CLICKED(IDC_CL_ADD_COLUMN, &CCliticRuleDlg::OnAddColumn)
    ON_BN_CLICKED(IDC_CL_ADD_ROW, &CCliticRuleDlg::OnAddRow)
    ON_BN_CLICKED(IDC_CL_MOVE_COLUMN, &CCliticRuleDlg::OnMoveColumn)
    ON_BN_CLICKED(IDC_CL_MOVE_ROW, &CCliticRuleDlg::OnMoveRow)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CCliticRuleDlg, RuleEditorFrame)
    ON_EVENT(CCliticRuleDlg, IDC_CL_UPPER_GRID, 54, OnDrawCellGrid1326, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CCliticRuleDlg, IDC_CL_UPPER_GRID, -606, OnMouseMoveGrid1326, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CCliticRuleDlg, IDC_CL_UPPER_GRID, 50, OnClickGrid1326, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CCliticRuleDlg, IDC_CL_LOWER_GRID, 54, OnDrawCellGrid1325, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CCliticRuleDlg, IDC_CL_LOWER_GRID, -606, OnMouseMoveGrid1325, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CCliticRuleDlg, IDC_CL_LOWER_GRID, 50, OnClickGrid1325, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CCliticRuleDlg, IDC_CL_LOWER_GRID, -602, OnKeyDownInputGrid, VTS_PI2 VTS_I2)
    ON_EVENT(CCliticRuleDlg, IDC_CL_TABLE_GRID, 51, OnTableGridDblClick, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CCliticRuleDlg, IDC_CL_TABLE_GRID, 50, OnTableGridCellEdit, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CCliticRuleDlg, IDC_CL_TABLE_GRID, 54, OnTableGridDrawCell, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CCliticRuleDlg, IDC_CL_TABLE_GRID, 53, OnTableGridMouseDown, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CCliticRuleDlg, IDC_CL_TABLE_GRID, -606, OnTableGridMouseMove, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
END_EVENTSINK_MAP()

CCliticRuleDlg::CCliticRuleDlg(CWnd* pParent) : RuleEditorFrame(CliticEditorKind, pParent) {}

CCliticRuleDlg::CCliticRuleDlg(ModelessOwner owner) : RuleEditorFrame(CliticEditorKind, owner) {}

CCliticRuleDlg::~CCliticRuleDlg() = default;

void CCliticRuleDlg::DoDataExchange(CDataExchange* pDX)
{
    RuleEditorFrame::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CL_SHOW_STRUCTURE, ShowStructureButton);
    DDX_Control(pDX, IDC_CL_TAG, TagBox);
    DDX_Control(pDX, IDC_CL_CLITIC, CliticBox);
    DDX_Control(pDX, IDC_CL_GLOSS, GlossBox);
    DDX_Control(pDX, IDC_CL_UPPER_GRID, UpperGrid);
    DDX_Control(pDX, IDC_CL_LOWER_GRID, LowerGrid);
    DDX_Control(pDX, IDC_CL_TABLE_GRID, TableGrid);
    DDX_Check(pDX, IDC_CL_ATTACHES, CliticAttaches);
    DDX_Radio(pDX, IDC_CL_SIMPLE, CliticRuleKind);
    DDX_Radio(pDX, IDC_CL_PRE_CLITIC, CliticType);
}

int CCliticRuleDlg::CliticColumn() const
{
    const int column = CliticType == 0 ? 2 : CliticType == 1 ? 3 : 5;
    return SyntacticCategory >= 105 ? column - 1 : column;
}

BOOL CCliticRuleDlg::OnInitDialog()
{
    SelectedPosition = HoverPosition = -1;
    PendingCommand = 0;
    HasOptionalStructure = 0;
    static const std::pair<int, const char16_t*> letters[] = {{101, u"n"}, {102, u"v"}, {103, u"j"}, {104, u"d"},
        {105, u"c"}};
    PhraseLetter.Empty();
    for (const auto& [code, letter] : letters)
        if (code == SyntacticCategory)
            PhraseLetter = letter;
    BOOL loaded = TRUE;
    CString gloss, tag;
    // A rule handed over by the grammar wizard is loaded from its text and
    // added as a new row.
    const bool shown = RuleNumber > 0;
    if (shown) {
        LoadRule();
        loaded = RuleRowPosition >= 0 || !WizardRuleText.IsEmpty();
    }
    if (!shown || !loaded) {
        StartNewRuleTexts();
    }
    RuleEditorFrame::OnInitDialog();
    // The clitic is typed in the target font of the rule's own project.
    if (Document)
        TargetFontName = Document->GetTargetFontName(FALSE, DatabaseName);
    CenterWindow();
    // Clitic rules belong to phrases and clauses.
    ShowCategoryAndOwner(SyntacticCategory > 100 ? CategoryPluralName(SyntacticCategory) : CString(), u"Clitic Rule");

    if (!m_fontsMade) {
        CClientDC dc(&UpperGrid);
        const CString face = Document ? Document->GetTargetFontName(FALSE, DatabaseName) : CString(u"Arial");
        const int size = Document ? Document->GetTargetFontSize(FALSE, DatabaseName) : 10;
        if (!TargetFont.CreatePointFont((size > 0 ? size : 10) * 10, face, &dc))
            AfxMessageBox(u"Unable to create target font.");
        if (!ArialFont.CreatePointFont(100, u"Arial", &dc))
            AfxMessageBox(u"Unable to create Arial font.");
        m_fontsMade = TRUE;
    }
    for (auto [display, grid, positions] : {std::tuple{&LowerDisplay, &LowerGrid, &InputPositions},
             std::tuple{&UpperDisplay, &UpperGrid, &OutputPositions}}) {
        display->Grid = grid;
        display->Positions = positions;
        display->Document = Document;
        display->ArialFont = &ArialFont;
        display->TargetFont = &TargetFont;
        display->RuleCategory = SyntacticCategory;
        grid->GetCurrentCell().SetProp2(0);
        grid->GetCurrentCell().SetColor(0xFFFFFF);
        grid->GetCurrentCell().SetProp3(5);
        grid->GetRows().SetCount(1);
        grid->GetRows().GetItem(-4).SetHeight(0.0f);
        grid->GetColumns().GetItem(-5).SetWidth(0.0f);
    }
    // The word line sits 40 pixels below a cell's top, the grid as tall as
    // the target font needs.
    int textHeight = 16;
    if (CDC* dc = UpperGrid.GetDC()) {
        if (TargetFont.GetSafeHandle())
            dc->SelectObject(&TargetFont);
        textHeight = static_cast<int>(dc->GetTextExtent(u"AgXy").cy);
        UpperGrid.ReleaseDC(dc);
    }
    UpperGrid.MoveWindow(212, 152, 343, textHeight + 65);
    UpperGrid.GetRows().SetHeight(static_cast<float>(textHeight + 45));
    LowerGrid.MoveWindow(212, 282, 343, textHeight + 65);
    LowerGrid.GetRows().SetHeight(static_cast<float>(textHeight + 45));
    StructureTipWindow.Create(this);
    StructureTipWindow.AfterHide = [this] {
        if (UpperGrid.GetSafeHwnd()) {
            UpperGrid.Invalidate(TRUE);
            UpperGrid.UpdateWindow();
        }
    };
    CHARFORMAT2 cliticFormat;
    FontRuns::FaceFormat(cliticFormat, TargetFontName,
        (Document ? std::max(1, Document->GetTargetFontSize(FALSE, DatabaseName)) : 10) * 20);
    CliticBox.SetDefaultCharFormat(cliticFormat);
    GlossBox.SetDefaultCharFormat(cliticFormat);
    // The clitic box is as tall as the project's target edit boxes, its
    // label centred on it and the gloss below it.
    const int e = Document ? Document->GetTargetEditControlHeight(DatabaseName) : 0;
    if (e > 0) {
        CliticBox.MoveWindow(71, 180, 131, e);
        GetDlgItem(IDC_CL_CLITIC_LABEL)->MoveWindow(10, 172 + e / 2, 57, 18);
        GetDlgItem(IDC_CL_GLOSS_LABEL)->MoveWindow(10, 185 + e, 57, 18);
        GlossBox.MoveWindow(71, 183 + e, 131, 22);
    }
    CHARFORMAT2 arial;
    FontRuns::FaceFormat(arial, u"Arial", 200);
    TagBox.SetDefaultCharFormat(arial);
    CliticBox.SetEventMask(CliticBox.GetEventMask() | ENM_CHANGE | ENM_KEYEVENTS);
    TagBox.SetEventMask(TagBox.GetEventMask() | ENM_CHANGE | ENM_KEYEVENTS);
    if (Document && !Document->ShowTargetGlosses) {
        GetDlgItem(IDC_CL_GLOSS_LABEL)->ShowWindow(SW_HIDE);
        GlossBox.ShowWindow(SW_HIDE);
    }
    PlaceOptionalStructure();
    m_tableFont = Document ? Document->CreateTargetOleFont() : nullptr;
    SelectedRow = SelectedColumn = 0;
    MoveRowPending = MoveColumnPending = 0;
    CellCommentMode = 0;
    GetDlgItem(IDC_CL_MOVE_COLUMN)->EnableWindow(FALSE);
    GetDlgItem(IDC_CL_MOVE_ROW)->EnableWindow(FALSE);

    // The editor object outlives its window: the table of the rule shown
    // before must not come back when Table is chosen for this one.
    Table = CliticTable{};
    InitInputStructure();
    const CString defaultStructure = BuildInputStructureText();
    ShowStructureControls(FALSE);
    if (!shown || !loaded) {
        ResetForNewRule();
    } else {
        if (CliticTable::IsTable(Clitic)) {
            CliticRuleKind = 1;
            ReadCliticTable(Clitic);
            for (int id : {IDC_CL_CLITIC_LABEL, IDC_CL_CLITIC, IDC_CL_GLOSS_LABEL, IDC_CL_GLOSS})
                GetDlgItem(id)->ShowWindow(SW_HIDE);
            ShowTableControls(TRUE);
            ShowTable();
            // The first cell's references (the frame filled the whole list
            // before the kind was known).
            FillTableCellReferences();
        } else {
            CliticRuleKind = 0;
            ShowTableControls(FALSE);
            CString form = Clitic;
            const int paren = form.Find(u" (");
            if (paren > 0) {
                gloss = form.Mid(paren + 2);
                gloss = gloss.Left(std::max(0, gloss.GetLength() - 1));
                form = form.Left(paren);
            }
            CliticBox.SetTextEx(form, 1200, ST_DEFAULT);
            // The gloss is kept in its box even while glosses are not shown,
            // so that saving keeps it.
            GlossBox.SetTextEx(gloss, 1200, ST_DEFAULT);
        }
        // A rule stored without an optional structure keeps the default
        // one: an empty structure would leave nothing to click on.
        HasOptionalStructure = InputStructure != defaultStructure && !InputStructure.IsEmpty() ? 1 : 0;
        UpdateShowStructureBitmap();
        LoadInputStructure(InputStructure);
        TagBox.SetWindowText(m_loadedTag);
        InitOutputStructure();
        PlaceClitic();
    }
    UpdateData(FALSE);
    RefreshInputGrid();
    RefreshOutputGrid();
    if (Document)
        Document->CurrentHelpTopic = 170;
    Refused = !loaded;
    if (!loaded) {
        AfxMessageBox(u"This rule could not be read from the project, so it cannot be edited.");
        Close(2);
        return FALSE;
    }
    return TRUE;
}

void CCliticRuleDlg::LoadRule()
{
    CString tag;
    if (!WizardRuleText.IsEmpty()) {
        RuleNumber = -1;
        RuleRowPosition = -1;
        Status = 1;
        CliticAttaches = 1;
        CString rest = WizardRuleText;
        RulesName = WithLeadingBlanks(TakePart(rest, u"#"));
        NameFonts = TakePart(rest, u"#");
        CliticType = KnownCliticType(_wtoi(TakePart(rest, u"#").GetString()));
        Clitic = TakePart(rest, u"#");
        tag = TakePart(rest, u"#");
        Features = TakePart(rest, u"#");
        // A rule made from a sentence of the grammar introduction keeps that
        // sentence, as the English project has it, in its comment.
        CString comment = LeadingBlanks;
        if (Document && Document->CurrentSourceTextType == 6 && Document->CurrentProjectName() != u"English") {
            int book = 0, chapter = 0, verse = 0;
            Document->GetDevelopmentReference(&book, &chapter, &verse, 6);
            CString text;
            comment += Document->GetVerseText(text, book, chapter, verse, 6, u"English", FALSE, FALSE);
        }
        CurrentComment = comment + u"   ";
    } else {
        const CString group =
            Document ? Document->GetRuleGroupName(6, SyntacticCategory, GroupNumber, TRUE, DatabaseName) : CString();
        CString name, clitic, features, comment, commentFonts, nameFonts, input, topics;
        int type = 0, status = 0, attaches = 0;
        RuleRowPosition = Document ? Document->GetCliticRule(SyntacticCategory, group, RuleNumber, name, type, clitic,
                                         tag, features, comment, commentFonts, nameFonts, status, attaches, input,
                                         topics, DatabaseName)
                                   : -1;
        // A rule that cannot be read leaves nothing of another rule behind.
        if (RuleRowPosition < 0) {
            Clitic.Empty();
            InputStructure.Empty();
            Features = u"^^";
            return;
        }
        RulesName = WithLeadingBlanks(name);
        CliticType = KnownCliticType(type);
        Clitic = clitic;
        Features = features;
        CurrentComment = WithLeadingBlanks(comment);
        CommentFonts = commentFonts;
        NameFonts = nameFonts;
        // The store gives 1 for a Status that is not a yes/no value, and the
        // generator runs such a rule: it is shown on, as it works.
        Status = status != 0 ? 1 : 0;
        CliticAttaches = attaches != 0 ? 1 : 0;
        InputStructure = input;
        GrammarTopics = topics;
    }
    m_loadedTag = tag;
}

void CCliticRuleDlg::ResetForNewRule()
{
    CliticRuleKind = 0;
    CliticType = 0;
    RuleRowPosition = -1;
    Status = 1;
    CliticAttaches = 0;
    Features = u"^^";
    Clitic.Empty();
    InputStructure.Empty();
    Table = CliticTable{};
    m_loadedTag.Empty();
    CliticBox.SetWindowText(u"");
    GlossBox.SetWindowText(u"");
    TagBox.SetWindowText(u"");
    InitInputStructure();
    InitOutputStructure();
    ShowTableControls(FALSE);
    UpdateShowStructureBitmap();
    PlaceClitic();
}

void CCliticRuleDlg::InitInputStructure() { InitCliticOptionalStructure(InputPositions, SyntacticCategory); }

void CCliticRuleDlg::LoadInputStructure(const CString& text)
{
    if (text.IsEmpty())
        InitInputStructure();
    else if (!ReadCliticStructureText(text, InputPositions))
        AfxMessageBox(u"This rule's optional structure holds more constituents than the editor can show (100).  "
                      u"Only the first 100 are shown.");
    RefreshInputGrid();
}

void CCliticRuleDlg::InitOutputStructure()
{
    InitCliticStructure(OutputPositions, SyntacticCategory);
    // The host clause's and phrase's conditions from the rule's Features.
    const CString rest = Features.Mid(1);
    const int caret = rest.Find(u'^');
    const CString phrase = caret < 0 ? CString() : rest.Left(caret);
    const CString clause = caret < 0 ? rest : rest.Mid(caret + 1);
    OutputPositions.At(0).Features = u"c-" + clause;
    // A clause has no phrase bracket: its position 1 is a word place, which
    // may hold the clitic's tag.
    if (SyntacticCategory < 105)
        OutputPositions.At(1).Features = PhraseLetter + u"-" + phrase;
}

void CCliticRuleDlg::PlaceClitic()
{
    CString tag, clitic;
    TagBox.GetWindowText(tag);
    if (CliticRuleKind == 1) {
        clitic = Table.Cell(0, 0);
    } else
        CliticBox.GetText(clitic, 1200);
    const int first = SyntacticCategory >= 105 ? 1 : 2;
    for (int k = first; k < first + 4; ++k) {
        OutputPositions.At(k).Features = u"---";
        OutputPositions.At(k).TargetWords = u"---";
        OutputPositions.Mark(k) = 0;
    }
    const int at = CliticColumn();
    OutputPositions.At(at).Features = tag;
    OutputPositions.At(at).TargetWords = clitic;
    OutputPositions.Mark(at) = 1;
    UpperDisplay.CliticHyphen = CliticAttaches ? (CliticType == 0 ? 1 : 2) : 0;
    RefreshOutputGrid();
}

// ---- Panels --------------------------------------------------------------------

void CCliticRuleDlg::ShowStructureControls(BOOL show)
{
    for (int id : OptionalStructureControls)
        GetDlgItem(id)->ShowWindow(show ? SW_SHOW : SW_HIDE);
    OptionalStructureShown = show ? 1 : 0;
    UpdateShowStructureBitmap();
}

void CCliticRuleDlg::PlaceOptionalStructure()
{
    const auto placed = [this](int id) {
        CRect r;
        GetDlgItem(id)->GetWindowRect(&r);
        ScreenToClient(&r);
        return r;
    };
    // The group's caption starts below the upper grid and the gloss (shown
    // or not: glosses can be switched on while the editor is open); its
    // buttons keep their places in it, and the lower grid stays below them.
    const int top = std::max<int>(placed(IDC_CL_UPPER_GRID).bottom, placed(IDC_CL_GLOSS).bottom) + 3;
    const int down = top - placed(IDC_CL_OPTIONAL_GROUP).top;
    for (int id : OptionalStructureControls) {
        if (id == IDC_CL_LOWER_GRID)
            continue;
        CRect r = placed(id);
        r.OffsetRect(0, down);
        GetDlgItem(id)->MoveWindow(&r);
    }
    CRect lower = placed(IDC_CL_LOWER_GRID);
    const int below = placed(IDC_CL_NP).bottom + 4;
    if (lower.top < below)
        lower.OffsetRect(0, below - lower.top);
    LowerGrid.MoveWindow(&lower);
}

void CCliticRuleDlg::ShowTableControls(BOOL show)
{
    for (int id : {IDC_CL_ADD_COLUMN, IDC_CL_ADD_ROW, IDC_CL_MOVE_COLUMN, IDC_CL_MOVE_ROW, IDC_CL_TABLE_GRID})
        GetDlgItem(id)->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CCliticRuleDlg::UpdateShowStructureBitmap()
{
    const UINT bitmap = ShowStructureBitmap(OptionalStructureShown != 0, HasOptionalStructure != 0);
    ShowStructureButton.LoadBitmaps(bitmap);
    ShowStructureButton.Invalidate();
}

void CCliticRuleDlg::OnShowStructure()
{
    ShowStructureControls(OptionalStructureShown ? FALSE : TRUE);
    if (CliticRuleKind == 1) {
        ShowTableControls(OptionalStructureShown ? FALSE : TRUE);
        if (!OptionalStructureShown) {
            GetDlgItem(IDC_CL_MOVE_COLUMN)->EnableWindow(FALSE);
            GetDlgItem(IDC_CL_MOVE_ROW)->EnableWindow(FALSE);
        }
    }
}

// ---- Clitic Type ----------------------------------------------------------------

void CCliticRuleDlg::OnPreClitic()
{
    UpdateData(TRUE);
    PlaceClitic();
}

void CCliticRuleDlg::OnSecondPositionClitic()
{
    UpdateData(TRUE);
    PlaceClitic();
}

void CCliticRuleDlg::OnPostClitic()
{
    UpdateData(TRUE);
    PlaceClitic();
}

void CCliticRuleDlg::OnCliticAttaches()
{
    UpdateData(TRUE);
    PlaceClitic();
}

void CCliticRuleDlg::OnChangeCliticOrTag()
{
    if (OutputPositions.Count() == 0)
        return;
    CString tag, clitic;
    TagBox.GetWindowText(tag);
    CliticBox.GetText(clitic, 1200);
    const int at = CliticColumn();
    OutputPositions.At(at).Features = tag;
    // A Table rule shows its first cell there; its clitic box is hidden
    // and empty.
    if (CliticRuleKind != 1)
        OutputPositions.At(at).TargetWords = clitic;
    RefreshOutputGrid();
}

// ---- Saving ---------------------------------------------------------------------

void CCliticRuleDlg::ReadCliticTable(const CString& stored)
{
    if (!Table.Read(stored))
        AfxMessageBox(u"This rule's table holds more rows or columns than the editor can show (20 rows and "
                      u"50 columns).  Only the first ones are shown, and saving keeps only those.");
}

CString CCliticRuleDlg::WriteCliticTable()
{
    return Table.Write([this](const CString& m) { return !Document || Document->CheckWordCharacters(m) != 0; });
}

void CCliticRuleDlg::OnOK()
{
    if (CellCommentMode) {
        // The first OK ends the editing of a cell's comment, keeping it.
        StoreCellComment();
        EndCellComment();
        return;
    }
    if (!ReadyToSave())
        return;
    CString clitic, tag, gloss;
    if (CliticRuleKind == 1) {
        clitic = WriteCliticTable();
    } else {
        CliticBox.GetText(clitic, 1200);
        if (!clitic.IsEmpty() && Document && Document->CheckWordCharacters(clitic) == 0)
            return;
        // The clitic is stored with its gloss after " (".
        if (clitic.Find(u" (") > 0 || clitic.Find(u">|<") >= 0) {
            AfxMessageBox(u"A clitic can't hold \" (\" or \">|<\", which the rule uses to keep its parts apart.  "
                          u"Please type it without them.");
            return;
        }
    }
    TagBox.GetWindowText(tag);
    if (!TakeNameAndComment())
        return;
    if (clitic.IsEmpty()) {
        AfxMessageBox(u"You must enter a clitic for this rule.");
        return;
    }
    if (tag.IsEmpty()) {
        AfxMessageBox(u"You must enter a tag for this rule.");
        return;
    }
    if (TopicsWanted())
        return;
    if (CliticRuleKind == 0) {
        // The gloss box keeps a loaded gloss while it is hidden, so a save
        // with glosses off keeps the gloss.
        GlossBox.GetText(gloss, 1200);
        // Only a gloss the person sees is checked: a hidden one goes back as
        // it was loaded, and a refusal could not be put right.
        const bool glossShown = !Document || Document->ShowTargetGlosses;
        if (glossShown && gloss.Find(u'|') >= 0) {
            AfxMessageBox(u"You may not enter a '|' in the clitic's gloss.  Please correct this situation.");
            return;
        }
        if (!gloss.IsEmpty())
            clitic += u" (" + gloss + u")";
    }
    if (const CString unpaired = UnpairedBracketRefusal(PositionMarkers(InputPositions)); !unpaired.IsEmpty()) {
        AfxMessageBox(unpaired);
        return;
    }
    InputStructure = BuildInputStructureText();
    OfferToTurnOn();
    if (!Document)
        return;
    const int before = Document->CountRulesInGroup(6, SyntacticCategory, GroupName, TRUE, CString());
    Document->WriteCliticRule(RuleRowPosition, SyntacticCategory, GroupName, RulesName, CliticType, clitic, tag,
        Features, CurrentComment, CommentFonts, NameFonts, Status ? TRUE : FALSE, CliticAttaches ? TRUE : FALSE,
        InputStructure, GrammarTopics, TRUE);
    // The store says nothing back: the row is read again, and a save that
    // left no such row keeps the editor open with the edits.
    const int n = RuleRowPosition < 0 ? before + 1 : RuleNumber;
    CString name, storedClitic, storedTag, features, comment, commentFonts, nameFonts, input, topics;
    int type = 0, status = 0, attaches = 0;
    const int position = Document->GetCliticRule(SyntacticCategory, GroupName, n, name, type, storedClitic, storedTag,
        features, comment, commentFonts, nameFonts, status, attaches, input, topics, CString());
    if (position < 0 || name != RulesName || storedClitic != clitic || storedTag != tag || input != InputStructure) {
        AfxMessageBox(u"This rule has not been saved.  The editor stays open with your changes.");
        return;
    }
    RuleRowPosition = position;
    if (RuleNumber <= 0)
        RuleNumber = n;
    Close(1);
}

void CCliticRuleDlg::OnCancel()
{
    // Esc while a cell's comment is in the box drops what was typed there
    // (the Cancel button took the focus first, which kept it) and brings
    // back the rule's comment; the editor stays open.
    if (CellCommentMode) {
        EndCellComment();
        return;
    }
    Close(2);
}

void CCliticRuleDlg::BeforeClose() { StructureTipWindow.HideTip(); }
