// The "Specify a Structure" dialog: the list of structures, paging, the
// list operations, the SHOULD choice, the comment, OK and Cancel; and its
// structure grid with five strings per constituent (the inputs and, kept
// parallel, the output target words and features).
#include "editors/AffixHopping/SpelloutRuleStructureDlg.h"

#include "document/QM1Doc.h"
#include "docshared/WordFeaturesDlg.h"
#include "editors/AffixHopping/StructureGridDrawing.h"
#include "editors/Frame/PositionCommands.h"
#include "editors/Frame/TargetWords.h"
#include "openers/WindowOpeners.h"
#include "shared/FontRuns.h"

namespace {

const char16_t* const TwoBlanks = u"  ";

const int StructureButtons[] = {IDC_AH_SUBORDINATE_CLAUSE, IDC_AH_NOUN_PHRASE, IDC_AH_VERB_PHRASE,
    IDC_AH_ADJECTIVE_PHRASE, IDC_AH_ADVERB_PHRASE, IDC_AH_FEATURES, IDC_AH_INSERT_WORD, IDC_AH_ADD_WORD,
    IDC_AH_NOT_PRESENT, IDC_AH_DELETE, IDC_AH_OPTIONAL, IDC_SS_ADD_WORDS, IDC_SS_TAG_DELETED,
    IDC_SS_OUTPUT_FEATURES};

constexpr int ModeTagDeleted = 17;

int ModeOfButton(UINT id)
{
    switch (id) {
    case IDC_AH_SUBORDINATE_CLAUSE: return ModeSubordinateClause;
    case IDC_AH_NOUN_PHRASE: return ModeNounPhrase;
    case IDC_AH_VERB_PHRASE: return ModeVerbPhrase;
    case IDC_AH_ADJECTIVE_PHRASE: return ModeAdjectivePhrase;
    case IDC_AH_ADVERB_PHRASE: return ModeAdverbPhrase;
    case IDC_AH_NOT_PRESENT: return ModeNotPresent;
    case IDC_AH_DELETE: return ModeDelete;
    case IDC_AH_OPTIONAL: return ModeOptional;
    case IDC_SS_TAG_DELETED: return ModeTagDeleted;
    default: return ModeNone;
    }
}

CString WithTwoBlanks(const CString& text)
{
    if (text.IsEmpty())
        return TwoBlanks;
    return text.Left(2) == TwoBlanks ? text : TwoBlanks + text;
}

}  // namespace

BEGIN_MESSAGE_MAP(CSpelloutRuleStructureDlg, CDialog)
    ON_WM_VSCROLL()
    ON_BN_CLICKED(IDC_SS_INITIALIZE, &CSpelloutRuleStructureDlg::OnInitializeStructure)
    ON_BN_CLICKED(IDC_SS_DELETE_STRUCTURE, &CSpelloutRuleStructureDlg::OnDeleteStructure)
    ON_BN_CLICKED(IDC_SS_COPY, &CSpelloutRuleStructureDlg::OnCopyStructure)
    ON_BN_CLICKED(IDC_SS_MOVE, &CSpelloutRuleStructureDlg::OnMoveStructure)
    ON_BN_CLICKED(IDC_SS_SHOULD, &CSpelloutRuleStructureDlg::OnShould)
    ON_BN_CLICKED(IDC_SS_SHOULD_NOT, &CSpelloutRuleStructureDlg::OnShouldNot)
    ON_BN_CLICKED(IDC_AH_SUBORDINATE_CLAUSE, &CSpelloutRuleStructureDlg::OnSubordinateClause)
    ON_BN_CLICKED(IDC_AH_NOUN_PHRASE, &CSpelloutRuleStructureDlg::OnNounPhrase)
    ON_BN_CLICKED(IDC_AH_VERB_PHRASE, &CSpelloutRuleStructureDlg::OnVerbPhrase)
    ON_BN_CLICKED(IDC_AH_ADJECTIVE_PHRASE, &CSpelloutRuleStructureDlg::OnAdjectivePhrase)
    ON_BN_CLICKED(IDC_AH_ADVERB_PHRASE, &CSpelloutRuleStructureDlg::OnAdverbPhrase)
    ON_BN_CLICKED(IDC_AH_NOT_PRESENT, &CSpelloutRuleStructureDlg::OnNotPresent)
    ON_BN_CLICKED(IDC_AH_OPTIONAL, &CSpelloutRuleStructureDlg::OnOptional)
    ON_BN_CLICKED(IDC_AH_DELETE, &CSpelloutRuleStructureDlg::OnDelete)
    ON_BN_CLICKED(IDC_SS_TAG_DELETED, &CSpelloutRuleStructureDlg::OnTagDeleted)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CSpelloutRuleStructureDlg, CDialog)
    ON_EVENT(CSpelloutRuleStructureDlg, IDC_AH_STRUCTURE_GRID, 54, OnStructureGridDrawCell,
        VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSpelloutRuleStructureDlg, IDC_AH_STRUCTURE_GRID, -606, OnStructureGridMouseMove,
        VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CSpelloutRuleStructureDlg, IDC_AH_STRUCTURE_GRID, 50, OnStructureGridClick,
        VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSpelloutRuleStructureDlg, IDC_AH_STRUCTURE_GRID, -602, OnStructureGridKeyDown, VTS_PI2 VTS_I2)
END_EVENTSINK_MAP()

CSpelloutRuleStructureDlg::CSpelloutRuleStructureDlg(CWnd* owner, bool modal)
    : CDialog(IDD_SPELLOUT_RULE_STRUCTURE, modal ? owner : nullptr), Owner(modal ? nullptr : owner), m_modal(modal)
{
}

CSpelloutRuleStructureDlg::~CSpelloutRuleStructureDlg() = default;

BOOL CSpelloutRuleStructureDlg::Create() { return CDialog::Create(IDD_SPELLOUT_RULE_STRUCTURE, nullptr); }

void CSpelloutRuleStructureDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_AH_STRUCTURE_GRID, StructureGrid);
    DDX_Control(pDX, IDC_AH_STRUCTURE_SPIN, StructureSpin);
    DDX_Control(pDX, IDC_RULE_COMMENT, CommentBox);
    DDX_Radio(pDX, IDC_SS_SHOULD, ShouldValue);
}

BOOL CSpelloutRuleStructureDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    SelectedConstituent = HoveredConstituent = -1;
    OperationMode = ModeNone;
    OpenedBracketAt = -1;
    m_targetFontName = Document ? Document->GetTargetFontName(FALSE, CString()) : CString(u"Arial");

    StructureGrid.GetCurrentCell().SetColor(RGB(255, 255, 255));
    if (CDataGrid* grid = StructureGrid.GetGrid()) {
        grid->SetRowCount(1);
        grid->SetRowHeight(0, 76.0f);
        grid->SetRowHeight(CDataGrid::HeadingRow, 0.0f);
        grid->SetColumnWidth(CDataGrid::HeadingColumn, 0.0f);
    }
    StructureSpin.SetRange(1, SpelloutStructureLimit);
    StructureSpin.SetPos(1);

    CHARFORMAT2 arial;
    FontRuns::FaceFormat(arial, u"Arial", 200);
    CommentBox.SetDefaultCharFormat(arial);
    CommentBox.SetEventMask(CommentBox.GetEventMask() | ENM_CHANGE | ENM_KEYEVENTS | ENM_MOUSEEVENTS);

    if (!ShowOutputButtons) {
        GetDlgItem(IDC_SS_TAG_DELETED)->ShowWindow(SW_HIDE);
        GetDlgItem(IDC_SS_OUTPUT_FEATURES)->ShowWindow(SW_HIDE);
    }
    GetDlgItem(IDC_SS_TRIGGER_WORD)->ShowWindow(SW_HIDE);
    // Not offered yet: the output features picker, several concepts' words,
    // and the word pickers where the program has none.
    GetDlgItem(IDC_SS_OUTPUT_FEATURES)->EnableWindow(FALSE);
    GetDlgItem(IDC_SS_ADD_WORDS)->EnableWindow(FALSE);
    GetDlgItem(IDC_AH_FEATURES)->EnableWindow(FALSE);
    GetDlgItem(IDC_AH_INSERT_WORD)->EnableWindow(FALSE);
    GetDlgItem(IDC_AH_ADD_WORD)->EnableWindow(FALSE);

    SetUpDefaultStructure();
    BlankStructure = BuildInputStructure();
    List = SpelloutStructureList();
    CurrentStructure = 0;
    CommentText = TwoBlanks;
    if (!InputStructures.IsEmpty()) {
        if (!List.Parse(InputStructures, OutputStructures))
            AfxMessageBox(u"These structures are more than the dialog can hold.  The first 100 are shown.");
        InputStructures.Empty();
        OutputStructures.Empty();
        LoadCurrentStructure();
        CommentText = WithTwoBlanks(List.Slots[0].Comment);
    }
    ShowComment();
    Redisplay();
    ShowStructureNumber();
    if (DialogMode == 2) {
        SetWindowText(u"Specify the structure that you want to be used in all the rows that are built.");
        for (int id : {IDC_SS_STRUCTURE_LABEL, IDC_AH_STRUCTURE_SPIN, IDC_AH_STRUCTURE_NUMBER, IDC_SS_SENTENCE_START,
                 IDC_SS_SENTENCE_END, IDC_SS_SHOULD, IDC_SS_SHOULD_NOT, IDC_SS_MOVE})
            GetDlgItem(id)->ShowWindow(SW_HIDE);
    }
    if (Document)
        Document->CurrentHelpTopic = 147;
    return TRUE;
}

// ---- One structure ------------------------------------------------------------------

void CSpelloutRuleStructureDlg::SetUpDefaultStructure()
{
    SetUpBlankSpelloutStructure(Constituents, SyntacticCategory);
    Outputs.Clear();
    Outputs.SetCount(Constituents.Count());
    ShouldValue = 0;
    UpdateData(FALSE);
}

CString CSpelloutRuleStructureDlg::BuildInputStructure() const
{
    return SpelloutInputText(Constituents, ShouldValue);
}

CString CSpelloutRuleStructureDlg::BuildOutputStructure() const { return SpelloutOutputText(Constituents, Outputs); }

void CSpelloutRuleStructureDlg::LoadCurrentStructure()
{
    const SpelloutStructureSlot& slot = List.Slots[static_cast<std::size_t>(CurrentStructure)];
    if (slot.Input.IsEmpty()) {
        SetUpDefaultStructure();
    } else {
        int should = 0;
        if (!ReadSpelloutStructure(slot.Input, slot.Output, Constituents, Outputs, should))
            AfxMessageBox(u"This structure holds more than 100 constituents.  The first 100 are shown.");
        ShouldValue = should;
        UpdateData(FALSE);
    }
    Redisplay();
}

CString CSpelloutRuleStructureDlg::CountStructures() const
{
    CString count;
    count.Format(u"%d", List.Count(BlankStructure));
    return count;
}

void CSpelloutRuleStructureDlg::ShowStructureNumber()
{
    CString text;
    text.Format(u"%d/", CurrentStructure + 1);
    SetDlgItemText(IDC_AH_STRUCTURE_NUMBER, text + CountStructures());
}

CString CSpelloutRuleStructureDlg::TakeComment()
{
    CString text;
    CommentBox.GetText(text, 1200);
    return WithTwoBlanks(text);
}

void CSpelloutRuleStructureDlg::ShowComment()
{
    CommentBox.SetTextEx(CommentText, 1200, ST_DEFAULT);
    const SpelloutStructureSlot& slot = List.Slots[static_cast<std::size_t>(CurrentStructure)];
    FontRuns(slot.CommentFonts).ApplyTo(CommentBox, m_targetFontName);
}

BOOL CSpelloutRuleStructureDlg::StoreCurrentStructure()
{
    const CString comment = TakeComment();
    const CString separator = FindStructureListSeparator(comment);
    if (!separator.IsEmpty()) {
        AfxMessageBox(u"Please do not use \"" + separator + u"\" in a comment: it separates the structures as they "
                      u"are stored.");
        return FALSE;
    }
    SpelloutStructureSlot& slot = List.Slots[static_cast<std::size_t>(CurrentStructure)];
    slot.Input = BuildInputStructure();
    slot.Output = BuildOutputStructure();
    slot.Comment = comment;
    slot.CommentFonts = FontRuns::Read(CommentBox, Document ? Document->SortingUnicodeFontType : 0).Text();
    return TRUE;
}

bool CSpelloutRuleStructureDlg::CurrentStructureChanged()
{
    const SpelloutStructureSlot& slot = List.Slots[static_cast<std::size_t>(CurrentStructure)];
    const CString input = BuildInputStructure();
    const bool structureChanged = slot.Input.IsEmpty() ? input != BlankStructure : input != slot.Input;
    return structureChanged || TakeComment() != WithTwoBlanks(slot.Comment);
}

BOOL CSpelloutRuleStructureDlg::KeepOrDropChanges()
{
    UpdateData(TRUE);
    if (!CurrentStructureChanged())
        return TRUE;
    const int answer = AfxMessageBox(u"You have changed this structure or its comment.  Do you want to keep your "
                                     u"changes?",
        MB_YESNOCANCEL);
    if (answer == IDCANCEL)
        return FALSE;
    return answer == IDYES ? StoreCurrentStructure() : TRUE;
}

void CSpelloutRuleStructureDlg::ShowCurrentSlot()
{
    LoadCurrentStructure();
    CommentText = WithTwoBlanks(List.Slots[static_cast<std::size_t>(CurrentStructure)].Comment);
    ShowComment();
    ResetOperationMode();
}

// ---- Paging and the list operations ---------------------------------------------------

void CSpelloutRuleStructureDlg::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (nSBCode == SB_ENDSCROLL)
        return;
    UpdateData(TRUE);
    if (!pScrollBar || pScrollBar->GetSafeHwnd() != StructureSpin.GetSafeHwnd())
        return;
    const int position = nSBCode == SB_THUMBPOSITION ? static_cast<int>(nPos) : StructureSpin.GetPos();
    if (position < 1 || position > SpelloutStructureLimit)
        return;
    if (BuildInputStructure() == BlankStructure)
        AfxMessageBox(u"Attention: You didn't change anything in this structure.  This structure will not be saved "
                      u"unless you specify a change in the environment.  You may specify a change by setting a "
                      u"feature or inserting a word, phrase or clause.");
    if (!StoreCurrentStructure()) {
        StructureSpin.SetPos(CurrentStructure + 1);
        ShowStructureNumber();
        return;
    }
    CurrentStructure = position - 1;
    ShowCurrentSlot();
    HoveredConstituent = -1;
    ShowStructureNumber();
    StructureSpin.SetFocus();
}

void CSpelloutRuleStructureDlg::OnInitializeStructure()
{
    if (AfxMessageBox(u"Attention: If you initialize this structure, all of the changes that you've made to it will "
                      u"be lost. Are you sure that you want to initialize this structure?",
            MB_YESNO) != IDYES)
        return;
    for (int i = 0; i < Outputs.Count(); ++i)
        Outputs.At(i) = ConstituentPosition();
    SpelloutStructureSlot& slot = List.Slots[static_cast<std::size_t>(CurrentStructure)];
    slot.Input = BlankStructure;
    slot.Output = BuildOutputStructure();
    LoadCurrentStructure();
}

void CSpelloutRuleStructureDlg::OnDeleteStructure()
{
    if (List.Count(BlankStructure) < 2) {
        AfxMessageBox(u"There is only one structure defined, so you cannot delete it.");
        return;
    }
    if (AfxMessageBox(u"Are you sure that you want to delete this structure?", MB_YESNO) != IDYES)
        return;
    List.RemoveSlot(CurrentStructure);
    if (CurrentStructure > 0)
        --CurrentStructure;
    StructureSpin.SetPos(CurrentStructure + 1);
    ShowCurrentSlot();
    ShowStructureNumber();
}

void CSpelloutRuleStructureDlg::OnCopyStructure()
{
    if (List.Count(BlankStructure) >= SpelloutStructureLimit) {
        AfxMessageBox(u"There are already 99 structures, so you cannot copy this structure.");
        return;
    }
    if (CurrentStructure >= SpelloutStructureLimit - 1) {
        // The copy would stand past the last structure the spin reaches.
        AfxMessageBox(u"This is the last structure, so there is no place after it for a copy.");
        return;
    }
    if (AfxMessageBox(u"Are you sure that you want to copy this structure?", MB_YESNO) != IDYES)
        return;
    if (!KeepOrDropChanges())
        return;
    if (!List.OpenSlot(CurrentStructure)) {
        AfxMessageBox(u"The last structure place is in use, so there is no room for a copy.  Please delete a "
                      u"structure first.");
        return;
    }
    ++CurrentStructure;
    StructureSpin.SetPos(CurrentStructure + 1);
    ShowCurrentSlot();
    ShowStructureNumber();
}

void CSpelloutRuleStructureDlg::OnMoveStructure()
{
    if (!List.HasCut()) {
        if (!KeepOrDropChanges())
            return;
        List.CutSlot(CurrentStructure);
        SetDlgItemText(IDC_SS_MOVE, u"Insert this Structure");
    } else {
        if (!KeepOrDropChanges())
            return;
        if (!List.InsertCut(CurrentStructure)) {
            AfxMessageBox(u"The last structure place is in use, so there is no room to insert the structure.  "
                          u"Please delete a structure first.");
            return;
        }
        SetDlgItemText(IDC_SS_MOVE, u"Move this Structure");
    }
    ShowCurrentSlot();
    ShowStructureNumber();
}

void CSpelloutRuleStructureDlg::OnShould() { UpdateData(TRUE); }
void CSpelloutRuleStructureDlg::OnShouldNot() { UpdateData(TRUE); }

// ---- OK and Cancel ----------------------------------------------------------------------

void CSpelloutRuleStructureDlg::ReportClosed(WPARAM result)
{
    if (Owner) {
        Owner->PostMessage(WM_SPELLOUT_STRUCTURES_CLOSED, result, 0);
        return;
    }
    EndDialog(result == 1 ? IDOK : IDCANCEL);
}

void CSpelloutRuleStructureDlg::OnOK()
{
    UpdateData(TRUE);
    if (BuildInputStructure() == BlankStructure && TakeComment() == TwoBlanks &&
        AfxMessageBox(u"Attention: You didn't change anything in this structure.  This structure and its comment "
                      u"will not be saved unless you specify a change in the structure.  You may specify a change "
                      u"by setting a feature or inserting a word, phrase or clause.  Do you want to specify a change "
                      u"in this structure now?",
            MB_YESNO) == IDYES)
        return;
    if (!StoreCurrentStructure())
        return;
    // A structure cut with Move and not inserted goes back where it was.
    List.RestoreCut();
    List.Build(BlankStructure, InputStructures, OutputStructures);
    ReportClosed(1);
}

void CSpelloutRuleStructureDlg::OnCancel() { ReportClosed(2); }

// ---- The grid ----------------------------------------------------------------------------

CString CSpelloutRuleStructureDlg::WordText(const ConstituentPosition& position) const
{
    const int category = CategoryFromLabel(position.Features);
    if (category >= 1 && category <= 8) {
        if (!Document || position.TargetWords.IsEmpty())
            return CString();
        const int comma = position.TargetWords.Find(u',');
        CString text = Document->GetTargetStemByID(
            category, comma < 0 ? position.TargetWords : position.TargetWords.Left(comma));
        const int bracket = text.Find(u'[');
        if (bracket >= 0)
            text = text.Left(bracket);
        return comma < 0 || text.IsEmpty() ? text : text + u" ...";
    }
    const int tagged = position.Features.Find(u"~!~");
    return tagged >= 0 ? position.Features.Mid(tagged + 3) : CString();
}

void CSpelloutRuleStructureDlg::MakeGridFonts(CDC* dc, CFont& arial, CFont& target) const
{
    arial.CreatePointFont(100, u"Arial", dc);
    target.CreatePointFont(Document ? Document->GetTargetFontSize(FALSE, CString()) * 10 : 100,
        m_targetFontName.IsEmpty() ? CString(u"Arial") : m_targetFontName, dc);
}

static CString OutputLine(const ConstituentPosition& output)
{
    return output.SourceWord == u"Delete" ? CString(u"Delete") : FormatStructureLabel(output.Features);
}

void CSpelloutRuleStructureDlg::Redisplay()
{
    CDataGrid* grid = StructureGrid.GetGrid();
    if (!grid)
        return;
    StructureGrid.SetAutoRedraw(FALSE);
    grid->SetColumnCount(Constituents.Count());
    CDC* dc = StructureGrid.GetDC();
    CFont arial, target;
    MakeGridFonts(dc, arial, target);
    for (int i = 0; i < Constituents.Count(); ++i)
        grid->SetColumnWidth(i, static_cast<float>(StructureColumnWidth(dc, arial, target, Constituents.At(i),
                                    WordText(Constituents.At(i)), OutputLine(Outputs.At(i)))));
    if (dc)
        StructureGrid.ReleaseDC(dc);
    StructureGrid.SetAutoRedraw(TRUE);
    StructureGrid.Invalidate();
    StructureGrid.UpdateWindow();
}

void CSpelloutRuleStructureDlg::OnStructureGridDrawCell(short part, long row, long column, long* handled)
{
    if (handled)
        *handled = 1;
    if (row != 0 || column < 0 || column >= Constituents.Count())
        return;
    float l = 0, t = 0, r = 0, b = 0;
    StructureGrid.GetCells().GetItem(row, column).GetRect(part, &l, &t, &r, &b);
    CDC* dc = StructureGrid.GetDC();
    if (!dc)
        return;
    CFont arial, target;
    MakeGridFonts(dc, arial, target);
    const int i = static_cast<int>(column);
    DrawStructureCell(*dc, CRect(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b)),
        arial, target, Constituents.At(i), WordText(Constituents.At(i)), Constituents.Mark(i) == 1,
        OutputLine(Outputs.At(i)), {.wordLine = 36, .hatchTop = 35, .hatchBottom = 15, .outputLine = true});
    StructureGrid.ReleaseDC(dc);
}

void CSpelloutRuleStructureDlg::OnStructureGridMouseMove(short, short, long x, long y)
{
    HoveredConstituent = -1;
    for (int i = 0; i < Constituents.Count(); ++i) {
        float l = 0, t = 0, r = 0, b = 0;
        StructureGrid.GetCells().GetItem(0, i).GetRect(2, &l, &t, &r, &b);
        if (x >= l && x <= r && y >= t && y <= b) {
            HoveredConstituent = i;
            PointerInLeftHalf = x > static_cast<long>(l) + static_cast<long>(r - l) / 2 ? 0 : 1;
            return;
        }
    }
}

void CSpelloutRuleStructureDlg::ResetOperationMode()
{
    for (int id : StructureButtons)
        static_cast<CButton*>(GetDlgItem(id))->SetState(FALSE);
    OperationMode = ModeNone;
    OpenedBracketAt = -1;
    SelectedConstituent = -1;
    Constituents.ClearMarks();
    Redisplay();
}

void CSpelloutRuleStructureDlg::OnStructureButton(UINT id)
{
    ResetOperationMode();
    static_cast<CButton*>(GetDlgItem(static_cast<int>(id)))->SetState(TRUE);
    OperationMode = ModeOfButton(id);
}

void CSpelloutRuleStructureDlg::OnStructureGridClick(short, long row, long column, long, long*)
{
    int at = HoveredConstituent;
    if (at < 0 && row >= 0 && column >= 0 && column < Constituents.Count())
        at = static_cast<int>(column);
    Constituents.ClearMarks();
    if (at < 0) {
        SelectedConstituent = -1;
        Redisplay();
        return;
    }
    if (OperationMode >= 1 && OperationMode <= 10 && !PointerInLeftHalf) {
        at = std::min(at + 1, Constituents.Count());
        HoveredConstituent = at;
    }
    SelectedConstituent = at;
    if (at < Constituents.Capacity())
        Constituents.Mark(at) = 1;
    if (OperationMode > 0)
        ApplyOperation();
    Redisplay();
}

void CSpelloutRuleStructureDlg::OnStructureGridKeyDown(short* keyCode, short)
{
    if (!keyCode || *keyCode != 46 || OperationMode != ModeNone)
        return;
    const int mode = OperationMode;
    OperationMode = ModeDelete;
    ApplyOperation();
    OperationMode = mode;
    Redisplay();
}

void CSpelloutRuleStructureDlg::ApplyOperation()
{
    const int s = SelectedConstituent;
    if (s < 0)
        return;
    if (OperationMode >= 1 && OperationMode <= 10) {
        const CString refusal = PlaceBracket(Constituents, s, OperationMode, OpenedBracketAt);
        if (!refusal.IsEmpty()) {
            AfxMessageBox(refusal);
            return;
        }
        // The output strings move with the constituents.
        Outputs.Insert(s, ConstituentPosition());
    } else if (OperationMode == ModeNotPresent || OperationMode == ModeOptional) {
        ToggleConstituentMark(Constituents, s, OperationMode == ModeNotPresent ? u'*' : u'&');
    } else if (OperationMode == ModeDelete) {
        const int partner = MatchingBracket(Constituents, s);
        const CString refusal = DeleteConstituent(Constituents, s);
        if (!refusal.IsEmpty()) {
            AfxMessageBox(refusal);
            return;
        }
        if (Outputs.Count() > Constituents.Count() + 1 && partner >= 0) {
            Outputs.Remove(std::max(s, partner));
            Outputs.Remove(std::min(s, partner));
        } else {
            Outputs.Remove(s);
        }
    } else if (OperationMode == ModeTagDeleted) {
        if (s >= Constituents.Count())
            return;
        CString& words = Outputs.At(s).SourceWord;
        words = words == u"Delete" ? CString() : CString(u"Delete");
    } else {
        return;
    }
    Constituents.ClearMarks();
    if (s < Constituents.Capacity())
        Constituents.Mark(s) = 1;
}
