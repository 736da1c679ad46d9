// The Grammar Issues dialog: opening, the structure counter and spins, the
// loading and storing of the structure shown, the name and comment fields
// with their hidden lead and target-font runs, and Close.
#include "grammar/GrammarIssues/GrammarBuilderVPGenerationDlg.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "grammar/GrammarIssues/StructureLoading.h"
#include "shared/FontRuns.h"
#include "shared/TextParts.h"

namespace {

// The two characters that stand before the text of a name or comment. HideLeadCharacter shrinks
// the first one and puts the caret behind both.
const CString kLead = u"  ";
const COLORREF kTargetTyping = RGB(243, 156, 243);
const COLORREF kPlain = RGB(255, 255, 255);

// The length in characters of the UTF-16 text (code page 1200), used as the selection position of
// the end of the field.
long FieldLength(CRichEdit3Ctrl& field) { return field.GetTextLengthEx(GTL_DEFAULT, 1200); }

}  // namespace

BEGIN_MESSAGE_MAP(CGrammarBuilderVPGenerationDlg, CDialog)
    ON_BN_CLICKED(IDC_GI_GENERATE, &CGrammarBuilderVPGenerationDlg::OnGenerate)
    ON_BN_CLICKED(IDC_GI_GENERATE_STRUCTURES, &CGrammarBuilderVPGenerationDlg::OnGenerateStructures)
    ON_BN_CLICKED(IDC_GI_INITIALIZE, &CGrammarBuilderVPGenerationDlg::OnInitialize)
    ON_BN_CLICKED(IDC_GI_SAVE, &CGrammarBuilderVPGenerationDlg::OnSave)
    ON_CBN_SELCHANGE(IDC_GI_DIFFERENCES, &CGrammarBuilderVPGenerationDlg::OnSelchangeStructuresWithDifferences)
    ON_BN_CLICKED(IDC_GI_VERB_FORMS, &CGrammarBuilderVPGenerationDlg::OnVerbForms)
    ON_BN_CLICKED(IDC_GI_GRAMMAR, &CGrammarBuilderVPGenerationDlg::OnGrammar)
    ON_BN_CLICKED(IDC_GI_ADD_STRUCTURE, &CGrammarBuilderVPGenerationDlg::OnAddStructure)
    ON_BN_CLICKED(IDC_GI_DELETE_STRUCTURES, &CGrammarBuilderVPGenerationDlg::OnDeleteStructures)
    ON_BN_CLICKED(IDC_GI_COPY_STRUCTURE, &CGrammarBuilderVPGenerationDlg::OnCopyStructure)
    ON_BN_CLICKED(IDC_GI_MOVE_STRUCTURE, &CGrammarBuilderVPGenerationDlg::OnMoveStructure)
    ON_BN_CLICKED(IDC_GI_DELETE_STRUCTURE, &CGrammarBuilderVPGenerationDlg::OnDeleteStructure)
    ON_BN_CLICKED(IDC_GI_ADD_ISSUE, &CGrammarBuilderVPGenerationDlg::OnAddGrammarIssue)
    ON_BN_CLICKED(IDC_GI_RENAME_ISSUE, &CGrammarBuilderVPGenerationDlg::OnEditGrammarIssueName)
    ON_CBN_SELCHANGE(IDC_GI_ISSUE, &CGrammarBuilderVPGenerationDlg::OnSelchangeGrammarIssue)
    ON_BN_CLICKED(IDC_GI_COPY_AND_BUILD, &CGrammarBuilderVPGenerationDlg::OnCopyAndBuildStructures)
    ON_BN_CLICKED(IDC_GI_HIDE_FEATURES, &CGrammarBuilderVPGenerationDlg::OnHideFeatures)
    ON_BN_CLICKED(IDC_GI_SUBORDINATE_CLAUSE, &CGrammarBuilderVPGenerationDlg::OnSubordinateClause)
    ON_BN_CLICKED(IDC_GI_NP, &CGrammarBuilderVPGenerationDlg::OnNounPhrase)
    ON_BN_CLICKED(IDC_GI_VP, &CGrammarBuilderVPGenerationDlg::OnVerbPhrase)
    ON_BN_CLICKED(IDC_GI_ADJP, &CGrammarBuilderVPGenerationDlg::OnAdjectivePhrase)
    ON_BN_CLICKED(IDC_GI_ADVP, &CGrammarBuilderVPGenerationDlg::OnAdverbPhrase)
    ON_BN_CLICKED(IDC_GI_FEATURES, &CGrammarBuilderVPGenerationDlg::OnFeatures)
    ON_BN_CLICKED(IDC_GI_INSERT_WORD, &CGrammarBuilderVPGenerationDlg::OnInsertWord)
    ON_BN_CLICKED(IDC_GI_NOMINAL_INDICES, &CGrammarBuilderVPGenerationDlg::OnNominalIndices)
    ON_BN_CLICKED(IDC_GI_DELETE_WORD, &CGrammarBuilderVPGenerationDlg::OnDeleteWord)
    ON_BN_CLICKED(IDC_GI_MAIN_CLAUSE, &CGrammarBuilderVPGenerationDlg::OnMainClause)
    ON_BN_CLICKED(IDC_GI_INPUT_EDITOR, &CGrammarBuilderVPGenerationDlg::OnInputEditor)
    ON_EN_CHANGE(IDC_GI_NAME, &CGrammarBuilderVPGenerationDlg::OnChangeName)
    ON_EN_CHANGE(IDC_GI_COMMENT, &CGrammarBuilderVPGenerationDlg::OnChangeComment)
    ON_NOTIFY(EN_MSGFILTER, IDC_GI_NAME, &CGrammarBuilderVPGenerationDlg::OnMsgfilterName)
    ON_NOTIFY(EN_MSGFILTER, IDC_GI_COMMENT, &CGrammarBuilderVPGenerationDlg::OnMsgfilterComment)
    ON_WM_VSCROLL()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CGrammarBuilderVPGenerationDlg, CDialog)
    ON_EVENT(CGrammarBuilderVPGenerationDlg, IDC_GI_GRID, 54, OnDrawCellGrid1325, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CGrammarBuilderVPGenerationDlg, IDC_GI_GRID, -606, OnMouseMoveGrid1325, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CGrammarBuilderVPGenerationDlg, IDC_GI_GRID, 50, OnCellClickGrid1325,
             VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
END_EVENTSINK_MAP()

CGrammarBuilderVPGenerationDlg::CGrammarBuilderVPGenerationDlg(CWnd* parent) : CDialog(IDD, parent) {}

CGrammarBuilderVPGenerationDlg::~CGrammarBuilderVPGenerationDlg() = default;

void CGrammarBuilderVPGenerationDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GI_NAME, m_nameEdit);
    DDX_Control(pDX, IDC_GI_COMMENT, m_commentEdit);
    DDX_Control(pDX, IDC_GI_GENERATED, m_generatedEdit);
    DDX_Control(pDX, IDC_GI_SAVED, m_savedTextEdit);
    DDX_Control(pDX, IDC_GI_GRID, m_grid);
    DDX_Control(pDX, IDC_GI_DIFFERENCES, m_differencesCombo);
    DDX_Control(pDX, IDC_GI_ISSUE, m_issueCombo);
    DDX_CBIndex(pDX, IDC_GI_DIFFERENCES, m_differencesIndex);
    DDX_CBIndex(pDX, IDC_GI_ISSUE, m_issueIndex);
    DDX_Check(pDX, IDC_GI_HIDE_FEATURES, m_hideFeatures);
    DDX_Text(pDX, IDC_GI_IDENTICAL, m_identical);
    // The name and comment have no DDX_Text line, so they must be fetched by ReadFields before the
    // length checks can see the current texts.
    if (pDX->m_bSaveAndValidate) {
        ReadFields();
        // A name or comment past its limit (one stored before) is refused,
        // never cut.
        pDX->PrepareEditCtrl(IDC_GI_NAME);
        // PrepareEditCtrl names the field that gets the focus when the check fails. A failed check
        // throws out of the exchange, so UpdateData returns FALSE and StoreCurrentStructure stores
        // nothing.
        DDV_MaxChars(pDX, m_name, kNameLimit);
        pDX->PrepareEditCtrl(IDC_GI_COMMENT);
        DDV_MaxChars(pDX, m_comment, kCommentLimit);
    } else {
        ShowFields();
    }
}

// The generated and saved texts are shown as they are; the name and comment
// are read from their fields only (their formats carry the font runs).
void CGrammarBuilderVPGenerationDlg::ReadFields()
{
    if (m_nameEdit.GetSafeHwnd())
        m_nameEdit.GetText(m_name, 1200);
    if (m_commentEdit.GetSafeHwnd())
        m_commentEdit.GetText(m_comment, 1200);
}

void CGrammarBuilderVPGenerationDlg::ShowFields()
{
    // UpdateData(FALSE) runs for many small changes, so a field is rewritten only when its text
    // differs. The name and comment are absent here: LoadCurrentStructure sets them itself,
    // because setting the plain text would lose their font runs.
    for (auto [field, text] : {std::pair{&m_generatedEdit, &m_generatedText}, std::pair{&m_savedTextEdit, &m_savedText}}) {
        if (!field->GetSafeHwnd())
            continue;
        CString shown;
        field->GetText(shown, 1200);
        if (shown != *text)
            field->SetTextEx(*text, 1200, ST_DEFAULT);
    }
}

// The order of the steps matters. The issue list sets m_issueName, which the structure count and
// the loading need; the font type and target font name must be known before LoadCurrentStructure
// applies the font runs; and the spins are set up before an incoming structure extends them.
BOOL CGrammarBuilderVPGenerationDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_keyNotified = m_typingTargetFont = m_showingGenerated = m_movePending = FALSE;
    // Everything below uses the document, so without one the dialog ends before it is set up.
    if (!m_pDoc) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    LayoutControls();
    GetDlgItem(IDC_GI_INITIALIZE)->EnableWindow(FALSE);
    GetDlgItem(IDC_GI_SAVE)->EnableWindow(FALSE);
    m_unicodeFontType = m_pDoc->SortingUnicodeFontType;
    m_grammarOpened = FALSE;
    FillGrammarIssueList();

    m_targetFontName = m_pDoc->GetTargetFontName(FALSE, CString());
    const int targetSize = m_pDoc->GetTargetFontSize(FALSE, CString());
    for (CRichEdit3Ctrl* field : {&m_generatedEdit, &m_savedTextEdit}) {
        CHARFORMAT2 format;
        // Character formats take their height in twips, twenty to a point, so the size is
        // multiplied by 20 here and the 200 below means 10 points.
        FontRuns::FaceFormat(format, m_targetFontName, targetSize * 20);
        field->SetDefaultCharFormat(format);
    }
    for (CRichEdit3Ctrl* field : {&m_nameEdit, &m_commentEdit}) {
        CHARFORMAT2 format;
        FontRuns::FaceFormat(format, u"Arial", 200);
        field->SetDefaultCharFormat(format);
        // A rich edit control sends neither notification unless its event mask asks for it.
        // ENM_CHANGE brings the EN_CHANGE that KeepLead answers, ENM_KEYEVENTS the EN_MSGFILTER
        // that FilterKey answers.
        field->SetEventMask(field->GetEventMask() | ENM_CHANGE | ENM_KEYEVENTS);
    }
    m_nameEdit.LimitText(kNameLimit);
    m_commentEdit.LimitText(kCommentLimit);
    m_hoverToken = m_selectedToken = -1;

    // CreatePointFont counts in tenths of a point, hence the factor 10 here against 20 for the
    // rich edit formats. A font that cannot be made is reported and the dialog opens all the same.
    CDC* dc = m_grid.GetDC();
    if (!m_targetFont.CreatePointFont(targetSize * 10, m_targetFontName, dc))
        AfxMessageBox(u"Unable to create target font.");
    if (!m_arialFont.CreatePointFont(100, u"Arial", dc))
        AfxMessageBox(u"Unable to create Arial font.");
    if (!m_sourceFont.CreatePointFont(m_pDoc->GetSourceFontSize(4) * 10, m_pDoc->GetSourceFontName(4), dc))
        AfxMessageBox(u"Unable to create source font.");
    if (dc)
        m_grid.ReleaseDC(dc);
    if (CDataGrid* grid = m_grid.GetGrid()) {
        // The grid shows a single row: the heading row and the heading column are shrunk to
        // nothing.
        grid->SetRowCount(1);
        grid->SetRowHeight(0, 62.0f);
        grid->SetRowHeight(CDataGrid::HeadingRow, 0.0f);
        grid->SetColumnWidth(CDataGrid::HeadingColumn, 0.0f);
    }
    CDatatblCurrentCell current = m_grid.GetCurrentCell();
    current.SetProp2(0);
    current.SetColor(RGB(255, 255, 255));
    current.SetProp3(5);

    InitStructureSpins();
    // m_currentStructure counts from 0, while the spins and the counter count from 1.
    m_currentStructure = 0;
    LoadCurrentStructure();
    const long end = FieldLength(m_nameEdit);
    m_nameEdit.SetSel(end, end);
    // A structure handed to the dialog is added after the first one has been loaded, and then
    // becomes the one shown.
    if (!m_incomingStructure.IsEmpty())
        AddIncomingStructure();
    EnableCommandsForState();
    return FALSE;
}

void CGrammarBuilderVPGenerationDlg::LayoutControls()
{
    int W = 1024, H = 768;
    m_pDoc->GetMonitorSize(W, H);
    // The width follows the monitor up to 1200: a 1024 wide screen gives 944 and a name field of
    // 739, a 1920 wide one gives 1200 and 995.
    const int w = std::min(W - 80, 1200);
    MoveWindow(40, H - 400, w, 480);
    CenterWindow();
    m_nameEdit.MoveWindow(177, 45, w - 205, 25);
    m_grid.MoveWindow(177, 75, w - 205, 85);
    m_commentEdit.MoveWindow(10, 312, w - 40, 85);
    const int h = m_pDoc->GetTargetEditControlHeight(CString());
    m_generatedEdit.MoveWindow(75, 225 - h / 2, w - 105, h);
    m_savedTextEdit.MoveWindow(75, 225 - h / 2 + 50, w - 105, h);
}

void CGrammarBuilderVPGenerationDlg::FillGrammarIssueList()
{
    m_issueCombo.ResetContent();
    const CString list = m_pDoc->GetStringProperty(24);
    m_issueName = m_pDoc->GetStringProperty(25);
    int position = 0, current = -1;
    for (const CString& name : SplitAt(list, u"|")) {
        // Empty pieces between the bars are skipped without advancing position, so that it stays
        // equal to the index in the combo box. This relies on the combo box keeping the order in
        // which names are added.
        if (name.IsEmpty())
            continue;
        m_issueCombo.AddString(name);
        if (name == m_issueName)
            current = position;
        ++position;
    }
    // A current issue that the list lacks: the first listed one is shown
    // and worked on, so that the window never stores into an unlisted issue.
    if (current < 0 && position > 0) {
        current = 0;
        m_issueCombo.GetLBText(0, m_issueName);
    }
    // With an empty list the index stays -1, which leaves the combo box without a selection.
    m_issueIndex = current;
    UpdateData(FALSE);
}

// The document's answer for the current issue is used as its number of structures. The spins and
// the counter raise it to at least 1.
int CGrammarBuilderVPGenerationDlg::StructureCount() { return m_pDoc->FindGrammarIssue(m_issueName); }

CSpinButtonCtrl* CGrammarBuilderVPGenerationDlg::Spin(int id)
{
    return static_cast<CSpinButtonCtrl*>(GetDlgItem(id));
}

void CGrammarBuilderVPGenerationDlg::SetSpin(int id, int lower, int upper, int position)
{
    if (CSpinButtonCtrl* spin = Spin(id)) {
        spin->SetRange32(lower, upper);
        spin->SetPos(position);
    }
}

void CGrammarBuilderVPGenerationDlg::InitStructureSpins()
{
    // An issue without structures still shows "1/1", as the spins need a range that is not empty.
    const int n = std::max(1, StructureCount());
    SetSpin(IDC_GI_STRUCTURE_SPIN, 1, n, 1);
    CString counter;
    counter.Format(u"1/%d", n);
    SetDlgItemText(IDC_GI_COUNTER, counter);
    SetSpin(IDC_GI_RANGE_START_SPIN, 1, n, 1);
    // The first range starts out covering all structures, the range for deletion just the first
    // one.
    SetSpin(IDC_GI_RANGE_END_SPIN, 1, n, n);
    SetSpin(IDC_GI_DELETE_START_SPIN, 1, n, 1);
    SetSpin(IDC_GI_DELETE_END_SPIN, 1, n, 1);
}

// Adapts the spins after the number of structures has changed, keeping the chosen positions where
// they still fit: with 5 structures left, a position of 8 becomes 5 and a position of 3 stays. The
// structure spin gets a new range only; its position is left to the caller.
void CGrammarBuilderVPGenerationDlg::UpdateStructureSpinRanges()
{
    const int n = std::max(1, StructureCount());
    if (CSpinButtonCtrl* spin = Spin(IDC_GI_STRUCTURE_SPIN))
        spin->SetRange32(1, n);
    for (int id : {IDC_GI_RANGE_START_SPIN, IDC_GI_RANGE_END_SPIN, IDC_GI_DELETE_START_SPIN, IDC_GI_DELETE_END_SPIN}) {
        CSpinButtonCtrl* spin = Spin(id);
        if (!spin)
            continue;
        const int position = spin->GetPos();
        spin->SetRange32(1, n);
        spin->SetPos(position > n ? n : position);
    }
}

void CGrammarBuilderVPGenerationDlg::ShowStructureCounter()
{
    CString counter;
    counter.Format(u"%d/%d", m_currentStructure + 1, std::max(1, StructureCount()));
    SetDlgItemText(IDC_GI_COUNTER, counter);
}

void CGrammarBuilderVPGenerationDlg::EnableCommandsForState()
{
    // The dialog is in one of two states. While the input structure is shown it can be edited and
    // generated from; while a generated one is shown, only Initialize and Save are open among
    // these commands, so the rows cannot be edited then.
    const BOOL input = !m_showingGenerated;
    GetDlgItem(IDC_GI_GENERATE)->EnableWindow(input);
    GetDlgItem(IDC_GI_INITIALIZE)->EnableWindow(!input);
    GetDlgItem(IDC_GI_SAVE)->EnableWindow(!input);
    for (int id : {IDC_GI_NP, IDC_GI_VP, IDC_GI_ADJP, IDC_GI_ADVP, IDC_GI_INSERT_WORD, IDC_GI_FEATURES,
                   IDC_GI_MAIN_CLAUSE, IDC_GI_SUBORDINATE_CLAUSE, IDC_GI_DELETE_WORD, IDC_GI_NOMINAL_INDICES,
                   IDC_GI_ADD_STRUCTURE, IDC_GI_DELETE_STRUCTURE, IDC_GI_COPY_STRUCTURE, IDC_GI_MOVE_STRUCTURE})
        GetDlgItem(id)->EnableWindow(input);
}

void CGrammarBuilderVPGenerationDlg::ResetToDefaultStructure()
{
    m_rows.ResetToDefaultStructure();
    UpdateData(FALSE);
}

void CGrammarBuilderVPGenerationDlg::LoadStructure(const CString& stored)
{
    // The rows parse the stored text themselves and call back for what only the document can tell,
    // the label and target of a word.
    m_rows.ReadStoredStructure(stored, [this](int category, const CString& word, CString& label, CString& target) {
        CStructureLoading::ResolveWord(*m_pDoc, category, word, label, target);
    });
    RefreshStructure();
}

// Reads the structure at m_currentStructure into the members and then into the controls. The texts
// go in first and the formats last, since SetTextEx with ST_DEFAULT replaces the text together
// with its formatting.
void CGrammarBuilderVPGenerationDlg::LoadCurrentStructure()
{
    CString structure;
    m_pDoc->GetGrammarIssue(m_issueName, m_currentStructure, m_name, m_nameFonts, m_comment, m_commentFonts,
                            m_savedText, structure);
    // An empty name or comment gets the lead, so that HideLeadCharacter has a character to shrink
    // and the caret a place behind it.
    if (m_name.IsEmpty())
        m_name = kLead;
    if (m_comment.IsEmpty())
        m_comment = kLead;
    // Setting the texts raises EN_CHANGE. The flag keeps KeepLead from taking that for typing and
    // rewriting the field.
    m_repairingLead = TRUE;
    m_nameEdit.SetTextEx(m_name, 1200, ST_DEFAULT);
    m_commentEdit.SetTextEx(m_comment, 1200, ST_DEFAULT);
    m_repairingLead = FALSE;
    LoadStructure(structure);
    m_identical.Empty();
    UpdateData(FALSE);
    HideLeadCharacter(m_nameEdit);
    HideLeadCharacter(m_commentEdit);
    ApplyFontRuns();
}

// Writes what the dialog shows back to the structure at m_currentStructure. FALSE means that
// nothing was stored and the user has been told why; OnCancel then stays open and OnVScroll stays
// on the structure.
BOOL CGrammarBuilderVPGenerationDlg::StoreCurrentStructure()
{
    if (!UpdateData(TRUE))
        return FALSE;
    // The trimming is done on a copy: a name of nothing but the lead counts as missing, while a
    // real name keeps its lead when stored.
    CString blank = m_name;
    blank.Trim();
    if (blank.IsEmpty()) {
        AfxMessageBox(u"Please enter a name for this structure.");
        return FALSE;
    }
    // The font runs exist only as formats in the two fields until they are read here, so this must
    // come before another structure is loaded into them.
    m_nameFonts = GetFontRuns(m_nameEdit);
    m_commentFonts = GetFontRuns(m_commentEdit);
    // In the generated state OnInitialize runs first, before the rows are looked at or written out
    // as text.
    if (m_showingGenerated)
        OnInitialize();
    if (m_rows.m_truncated) {
        // The rows show only the start of a longer stored structure: the
        // structure stays as stored, the texts around it are kept, all of
        // them in one change.
        m_pDoc->ChangeRulesAtOnce([&] {
            // The field numbers are 1 for the saved text, 2 and 3 for the name and its fonts, and
            // 4 and 5 for the comment and its fonts. The structure text itself is deliberately not
            // among them.
            m_pDoc->SetGrammarIssueField(m_issueName, m_currentStructure, 2, m_name);
            m_pDoc->SetGrammarIssueField(m_issueName, m_currentStructure, 3, m_nameFonts);
            m_pDoc->SetGrammarIssueField(m_issueName, m_currentStructure, 4, m_comment);
            m_pDoc->SetGrammarIssueField(m_issueName, m_currentStructure, 5, m_commentFonts);
            m_pDoc->SetGrammarIssueField(m_issueName, m_currentStructure, 1, m_savedText);
        });
        return TRUE;
    }
    // Only rows that hold the whole structure reach this point, because the text built from them
    // replaces the stored one.
    m_pDoc->SaveGrammarIssue(m_issueName, m_currentStructure, m_name, m_nameFonts, m_comment, m_commentFonts,
                             m_savedText, BuildStructureText());
    return TRUE;
}

void CGrammarBuilderVPGenerationDlg::AddIncomingStructure()
{
    // With 4 structures stored, n is 5: the spin and the counter show 5/5 and the new index is 4.
    // The spin's upper limit has to be raised first, or it could not take that position.
    const int n = StructureCount() + 1;
    SetSpin(IDC_GI_STRUCTURE_SPIN, 1, n, n);
    m_currentStructure = n - 1;
    CString counter;
    counter.Format(u"%d/%d", n, n);
    SetDlgItemText(IDC_GI_COUNTER, counter);
    CString text;
    // Each line that is not empty gets an empty target part: a line "X" is stored as "X~|" and a
    // line end.
    for (const CString& piece : SplitAt(m_incomingStructure, kLineEnd))
        if (!piece.IsEmpty())
            text += piece + u"~|\r\n";
    // The index -1 asks for a new structure instead of replacing one. It has to end up last, as
    // LoadCurrentStructure reads index n - 1 next.
    m_pDoc->SaveGrammarIssue(m_issueName, -1, kLead, CString(), kLead, CString(), CString(), text);
    LoadCurrentStructure();
    // Comes after the save, so that the count already includes the new structure.
    UpdateStructureSpinRanges();
}

void CGrammarBuilderVPGenerationDlg::OnCancel()
{
    // Closing stores the structure shown. If that is refused, for a missing name or a text that is
    // too long, the dialog stays open and nothing typed is lost.
    if (StoreCurrentStructure())
        EndDialog(IDCANCEL);
}

// ---- Spins ----------------------------------------------------------------------------

void CGrammarBuilderVPGenerationDlg::OnVScroll(UINT nSBCode, UINT, CScrollBar* pScrollBar)
{
    // A click on a spin ends with SB_ENDSCROLL, which would otherwise store and load a second
    // time. A null pointer means a scroll bar of the window itself, which has no id to look up.
    if (nSBCode == SB_ENDSCROLL || !pScrollBar)
        return;
    const int id = pScrollBar->GetDlgCtrlID();
    // Keeps start <= end by dragging the other spin along. With start at 5 and end at 3, the end
    // becomes 5 if the start was moved, and the start becomes 3 if the end was moved.
    auto keepOrder = [this](int startId, int endId, bool startMoved) {
        CSpinButtonCtrl* start = Spin(startId);
        CSpinButtonCtrl* end = Spin(endId);
        if (!start || !end)
            return;
        if (end->GetPos() < start->GetPos()) {
            if (startMoved)
                end->SetPos(start->GetPos());
            else
                start->SetPos(end->GetPos());
        }
    };
    switch (id) {
    case IDC_GI_RANGE_START_SPIN: keepOrder(IDC_GI_RANGE_START_SPIN, IDC_GI_RANGE_END_SPIN, true); return;
    case IDC_GI_RANGE_END_SPIN: keepOrder(IDC_GI_RANGE_START_SPIN, IDC_GI_RANGE_END_SPIN, false); return;
    case IDC_GI_DELETE_START_SPIN: keepOrder(IDC_GI_DELETE_START_SPIN, IDC_GI_DELETE_END_SPIN, true); return;
    case IDC_GI_DELETE_END_SPIN: keepOrder(IDC_GI_DELETE_START_SPIN, IDC_GI_DELETE_END_SPIN, false); return;
    case IDC_GI_STRUCTURE_SPIN: break;
    default: return;
    }
    CSpinButtonCtrl* spin = Spin(IDC_GI_STRUCTURE_SPIN);
    // The spin has already moved when the message arrives, so it holds the structure to go to,
    // while m_currentStructure still names the one to be stored.
    const int wanted = spin->GetPos() - 1;
    if (!StoreCurrentStructure()) {
        // The store was refused: the spin and the counter go back to the structure that is still
        // shown.
        spin->SetPos(m_currentStructure + 1);
        ShowStructureCounter();
        UpdateData(FALSE);
        return;
    }
    // The index may change only after the store, which writes to the structure it names.
    m_currentStructure = wanted;
    m_selectedToken = -1;
    ShowStructureCounter();
    // The new structure opens in the input state. The generated text is emptied before loading,
    // because the UpdateData(FALSE) in LoadCurrentStructure is what clears its field.
    m_showingGenerated = FALSE;
    EnableCommandsForState();
    m_generatedText.Empty();
    LoadCurrentStructure();
    m_grid.GetColumns().SetProp20(2, 0);
    spin->SetFocus();
}

// ---- Name and comment -----------------------------------------------------------------

void CGrammarBuilderVPGenerationDlg::KeepLead(CRichEdit3Ctrl& field, CString& member)
{
    // The SetTextEx below raises EN_CHANGE again; without the flag this method would call itself
    // through it.
    if (m_repairingLead || !field.GetSafeHwnd())
        return;
    CString typed;
    field.GetText(typed, 1200);
    CString led;
    // LeadText reports whether the text needed repair and gives the repaired one. In the usual
    // case the lead is intact and the field, with its caret and formats, is left alone.
    if (!CGrammarIssueStructure::LeadText(typed, led))
        return;
    m_repairingLead = TRUE;
    member = led;
    field.SetTextEx(member, 1200, ST_DEFAULT);
    HideLeadCharacter(field);
    const long end = FieldLength(field);
    field.SetSel(end, end);
    // The rewritten text has lost the typing format, so the background and the flag return to the
    // Arial state together.
    field.SetBackgroundColor(FALSE, kPlain);
    m_typingTargetFont = FALSE;
    m_repairingLead = FALSE;
}

void CGrammarBuilderVPGenerationDlg::OnChangeName() { KeepLead(m_nameEdit, m_name); }
void CGrammarBuilderVPGenerationDlg::OnChangeComment() { KeepLead(m_commentEdit, m_comment); }

void CGrammarBuilderVPGenerationDlg::HideLeadCharacter(CRichEdit3Ctrl& field)
{
    if (!field.GetSafeHwnd())
        return;
    // Formats just the first character, at 2 twips or a tenth of a point, which makes it too small
    // to see. The caret then goes to position 2, behind both lead characters.
    field.SetSel(0, 1);
    CHARFORMAT2 tiny;
    FontRuns::FaceFormat(tiny, u"Arial", 2);
    field.SetSelectionCharFormat(tiny);
    field.SetSel(2, 2);
}

// Gives the runs as text in the form that ApplyFontRuns reads back, so that the document can store
// them beside the plain text.
CString CGrammarBuilderVPGenerationDlg::GetFontRuns(CRichEdit3Ctrl& field)
{
    return FontRuns::Read(field, m_unicodeFontType).Text();
}

void CGrammarBuilderVPGenerationDlg::ApplyFontRuns()
{
    for (auto [field, runs] : {std::pair{&m_commentEdit, &m_commentFonts}, std::pair{&m_nameEdit, &m_nameFonts}}) {
        if (!field->GetSafeHwnd())
            continue;
        // Applying the runs moves the selection about, so drawing is off until the field is
        // finished. Turning it on again does not repaint by itself, hence the Invalidate.
        field->SetRedraw(FALSE);
        if (m_unicodeFontType != 2)
            FontRuns(*runs).ApplyTo(*field, m_targetFontName);
        // What is typed next is Arial again.
        const long end = FieldLength(*field);
        // With an empty selection at the end, the format applies to what is typed there and leaves
        // the existing text as it is.
        field->SetSel(end, end);
        CHARFORMAT2 arial;
        FontRuns::FaceFormat(arial, u"Arial");
        field->SetSelectionCharFormat(arial);
        field->SetRedraw(TRUE);
        field->Invalidate();
    }
    m_typingTargetFont = FALSE;
}

void CGrammarBuilderVPGenerationDlg::SetTypingFontTarget(CRichEdit3Ctrl& field) { SetTypingFace(field, TRUE); }

void CGrammarBuilderVPGenerationDlg::SetTypingFontArial(CRichEdit3Ctrl& field) { SetTypingFace(field, FALSE); }

// Switches the face for the text typed next. The caret jumps to the end of the field, where an
// empty selection takes the format without changing existing text. The coloured background shows
// the user that the target font is on.
void CGrammarBuilderVPGenerationDlg::SetTypingFace(CRichEdit3Ctrl& field, BOOL target)
{
    m_typingTargetFont = target;
    const long end = FieldLength(field);
    field.SetSel(end, end);
    CHARFORMAT2 format;
    FontRuns::FaceFormat(format, target ? m_targetFontName : CString(u"Arial"));
    field.SetSelectionCharFormat(format);
    field.SetBackgroundColor(FALSE, target ? kTargetTyping : kPlain);
}

// Alt in the name or comment switches the typing font between Arial and
// the target font.
void CGrammarBuilderVPGenerationDlg::FilterKey(CRichEdit3Ctrl& field, NMHDR* pNMHDR, LRESULT* pResult)
{
    m_keyNotified = TRUE;
    const MSGFILTER* filter = reinterpret_cast<const MSGFILTER*>(pNMHDR);
    // The Alt key arrives as WM_SYSKEYDOWN with VK_MENU. The notification is answered with 0 for
    // this key as for the others, so the control still processes it.
    if (filter->msg == WM_SYSKEYDOWN && filter->wParam == VK_MENU) {
        // Other filtered messages leave the flag set; Alt clears it again.
        m_keyNotified = FALSE;
        if (m_typingTargetFont)
            SetTypingFontArial(field);
        else
            SetTypingFontTarget(field);
    }
    *pResult = 0;
}

void CGrammarBuilderVPGenerationDlg::OnMsgfilterName(NMHDR* pNMHDR, LRESULT* pResult)
{
    FilterKey(m_nameEdit, pNMHDR, pResult);
}

void CGrammarBuilderVPGenerationDlg::OnMsgfilterComment(NMHDR* pNMHDR, LRESULT* pResult)
{
    FilterKey(m_commentEdit, pNMHDR, pResult);
}
