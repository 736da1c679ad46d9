// The "Specify a Structure" dialog: the list of structures, paging, the
// list operations, the SHOULD choice, the comment, OK and Cancel; and its
// structure grid with five strings per constituent (the inputs and, kept
// parallel, the output target words and features).
#include "editors/AffixHopping/SpelloutRuleStructureDlg.h"

#include "document/QM1Doc.h"
#include "docshared/SelectConceptsDlg.h"
#include "docshared/TesselUtils.h"
#include "docshared/Utilities.h"
#include "docx/lookup/DocxVerseLookup.h"
#include "resources/ResourceIds.h"
#include "editors/AffixHopping/StructureGridPickers.h"
#include "editors/AffixHopping/StructureGridDrawing.h"
#include "editors/Frame/PositionCommands.h"
#include "editors/Frame/RuleEditorFrame.h"
#include "editors/Frame/TargetWords.h"
#include "openers/WindowOpeners.h"
#include "shared/FontRuns.h"

namespace {

// The buttons that behave as one group: ResetOperationMode releases each of them before
// OnStructureButton presses one. A mode button missing from this list would go on looking pressed
// after another mode is chosen.
const int SpecifyStructureButtons[] = {IDC_AH_SUBORDINATE_CLAUSE, IDC_AH_NOUN_PHRASE, IDC_AH_VERB_PHRASE,
    IDC_AH_ADJECTIVE_PHRASE, IDC_AH_ADVERB_PHRASE, IDC_AH_FEATURES, IDC_AH_INSERT_WORD, IDC_AH_ADD_WORD,
    IDC_AH_NOT_PRESENT, IDC_AH_DELETE, IDC_AH_OPTIONAL, IDC_SS_ADD_WORDS, IDC_SS_TAG_DELETED,
    IDC_SS_OUTPUT_FEATURES};

// These three lie above 10 on purpose of the range tests: the grid click and ApplyOperation take
// modes 1 to 10 as bracket placing, so a new mode numbered in that range would insert brackets.
constexpr int ModeTagDeleted = 17;
constexpr int ModeAddWords = 18;
constexpr int ModeOutputFeatures = 19;

// Gives the mode that a pressed button stands for. Each ID in SpecifyStructureButtons needs a case
// here, because an ID without one gives ModeNone.
int SpecifyStructureModeOfButton(UINT id)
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
    case IDC_AH_FEATURES: return ModeFeatures;
    case IDC_AH_INSERT_WORD: return ModeInsertWord;
    case IDC_AH_ADD_WORD: return ModeAddWord;
    case IDC_SS_OUTPUT_FEATURES: return ModeOutputFeatures;
    case IDC_SS_ADD_WORDS: return ModeAddWords;
    default: return ModeNone;
    }
}

// Empty text gives no items, not one empty item. Empty items inside the text are kept: "12,,7"
// split at "," gives "12", "" and "7", and a separator at the end adds a last empty item. The
// separator must not be empty, or the search position would not advance.
std::vector<CString> SplitList(const CString& text, const CString& separator)
{
    std::vector<CString> items;
    if (text.IsEmpty())
        return items;
    int from = 0;
    while (true) {
        const int at = text.Find(separator, from);
        items.push_back(at < 0 ? text.Mid(from) : text.Mid(from, at - from));
        if (at < 0)
            return items;
        from = at + separator.GetLength();
    }
}

}  // namespace

BEGIN_MESSAGE_MAP(CSpelloutRuleStructureDlg, CDialog)
    ON_WM_VSCROLL()
    ON_WM_MOUSEMOVE()
    ON_EN_CHANGE(IDC_RULE_COMMENT, &CSpelloutRuleStructureDlg::OnChangeComment)
    ON_EN_KILLFOCUS(IDC_RULE_COMMENT, &CSpelloutRuleStructureDlg::OnKillFocusComment)
    ON_NOTIFY(EN_MSGFILTER, IDC_RULE_COMMENT, &CSpelloutRuleStructureDlg::OnCommentMsgFilter)
    ON_WM_CONTEXTMENU()
    ON_COMMAND(ID_INSERT_WORD_DOCUMENT_COMMENT, &CSpelloutRuleStructureDlg::OnInsertWordComment)
    ON_COMMAND(ID_INSERT_CURRENT_REFERENCE, &CSpelloutRuleStructureDlg::OnInsertCurrentReference)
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
    ON_BN_CLICKED(IDC_AH_DELETE, &CSpelloutRuleStructureDlg::OnDeleteMode)
    ON_BN_CLICKED(IDC_SS_TAG_DELETED, &CSpelloutRuleStructureDlg::OnTagConstituentToBeDeleted)
    ON_BN_CLICKED(IDC_AH_FEATURES, &CSpelloutRuleStructureDlg::OnFeatures)
    ON_BN_CLICKED(IDC_AH_INSERT_WORD, &CSpelloutRuleStructureDlg::OnInsertWord)
    ON_BN_CLICKED(IDC_AH_ADD_WORD, &CSpelloutRuleStructureDlg::OnAddWord)
    ON_BN_CLICKED(IDC_SS_OUTPUT_FEATURES, &CSpelloutRuleStructureDlg::OnSetOutputFeatures)
    ON_BN_CLICKED(IDC_SS_TRIGGER_WORD, &CSpelloutRuleStructureDlg::OnSpecifyTriggerWord)
    ON_BN_CLICKED(IDC_SS_ADD_WORDS, &CSpelloutRuleStructureDlg::OnAddWords)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CSpelloutRuleStructureDlg, CDialog)
    ON_EVENT(CSpelloutRuleStructureDlg, IDC_AH_STRUCTURE_GRID, 54, OnStructureGridDrawCell,
        VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSpelloutRuleStructureDlg, IDC_AH_STRUCTURE_GRID, -606, OnStructureGridMouseMove,
        VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CSpelloutRuleStructureDlg, IDC_AH_STRUCTURE_GRID, 50, OnStructureGridClick,
        VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSpelloutRuleStructureDlg, IDC_AH_STRUCTURE_GRID, -602, OnStructureGridKeyDown, VTS_PI2 VTS_I2)
    ON_EVENT(CSpelloutRuleStructureDlg, IDC_AH_STRUCTURE_GRID, 53, OnStructureGridCellMouseDown,
        VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
END_EVENTSINK_MAP()

CSpelloutRuleStructureDlg::CSpelloutRuleStructureDlg(CWnd* owner, bool modal)
    : CDialog(IDD_SPELLOUT_RULE_STRUCTURE, modal ? owner : nullptr), Owner(modal ? nullptr : owner), m_modal(modal)
{
}

CSpelloutRuleStructureDlg::~CSpelloutRuleStructureDlg() = default;

// The modeless window is given no parent here. Its opener is kept in Owner, and ReportClosed later
// posts the answer there.
BOOL CSpelloutRuleStructureDlg::Create() { return CDialog::Create(IDD_SPELLOUT_RULE_STRUCTURE, nullptr); }

void CSpelloutRuleStructureDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_AH_STRUCTURE_GRID, StructureGrid);
    DDX_Control(pDX, IDC_AH_STRUCTURE_SPIN, StructureSpin);
    DDX_Control(pDX, IDC_RULE_COMMENT, CommentBox);
    // ShouldValue is the index of the pressed radio button, 0 being IDC_SS_SHOULD.
    // BuildInputStructure writes the member and not the button, so UpdateData(TRUE) has to run
    // before a structure is built after a change.
    DDX_Radio(pDX, IDC_SS_SHOULD, ShouldValue);
}

BOOL CSpelloutRuleStructureDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    SelectedConstituent = HoveredConstituent = -1;
    OperationMode = ModeNone;
    OpenedBracketAt = -1;
    // Set before anything is shown, because the grid fonts and the comment's target-font runs both
    // use this name. Without a document the dialog falls back to Arial.
    m_targetFontName = Document ? Document->GetTargetFontName(FALSE, CString()) : CString(u"Arial");

    StructureGrid.GetCurrentCell().SetColor(RGB(255, 255, 255));
    if (CDataGrid* grid = StructureGrid.GetGrid()) {
        // The whole structure stands in row 0, one column per constituent. The heading row and
        // column are shrunk to nothing, so grid rows and columns match the constituent indexes
        // directly.
        grid->SetRowCount(1);
        grid->SetRowHeight(0, 76.0f);
        grid->SetRowHeight(CDataGrid::HeadingRow, 0.0f);
        grid->SetColumnWidth(CDataGrid::HeadingColumn, 0.0f);
    }
    StructureSpin.SetRange(1, SpelloutStructureLimit);
    StructureSpin.SetPos(1);

    Tip.Create(this);
    CHARFORMAT2 arial;
    FontRuns::FaceFormat(arial, u"Arial", 200);
    CommentBox.SetDefaultCharFormat(arial);
    // A rich edit box reports nothing it is not asked for. ENM_CHANGE brings OnChangeComment, and
    // the key and mouse events bring OnCommentMsgFilter, without which neither the Alt font switch
    // nor the comment's context menu would work.
    CommentBox.SetEventMask(CommentBox.GetEventMask() | ENM_CHANGE | ENM_KEYEVENTS | ENM_MOUSEEVENTS);

    // The two buttons are hidden, not destroyed, so ResetOperationMode can still reach them with
    // GetDlgItem.
    if (!ShowOutputButtons) {
        GetDlgItem(IDC_SS_TAG_DELETED)->ShowWindow(SW_HIDE);
        GetDlgItem(IDC_SS_OUTPUT_FEATURES)->ShowWindow(SW_HIDE);
    }
    GetDlgItem(IDC_SS_TRIGGER_WORD)->ShowWindow(SW_HIDE);
    // The word pickers only where the program has them.
    const BOOL pickers = CWindowOpeners::IsRegistered(OpenerWindow::SelectTargetWord);
    GetDlgItem(IDC_AH_INSERT_WORD)->EnableWindow(pickers);
    GetDlgItem(IDC_AH_ADD_WORD)->EnableWindow(pickers);

    SetUpDefaultStructure();
    // The text of an untouched structure, with ShouldValue at 0. Counting, building the lists and
    // the "didn't change anything" notices all compare with it, so it must be taken right after
    // the defaults are set and before a stored structure replaces them.
    BlankStructure = BuildInputStructure();
    List = SpelloutStructureList();
    CurrentStructure = 0;
    CommentText = RuleEditorFrame::LeadingBlanks;
    // With no structures handed in, the default constituents set above stay on display and the
    // list starts out fresh.
    if (!InputStructures.IsEmpty()) {
        ParseStructureLists();
        LoadCurrentStructure();
        LoadCurrentComment();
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
    ToolTip = std::make_unique<CToolTipCtrl>();
    if (ToolTip->Create(this)) {
        ToolTip->AddTool(GetDlgItem(IDC_SS_ADD_WORDS),
            u"Select multiple source concepts, and the first target word mapped to each of those concepts will be "
            u"added to the specified constituent.");
        ToolTip->Activate(TRUE);
    }
    if (Document)
        Document->CurrentHelpTopic = 147;
    return TRUE;
}

// ---- One structure ------------------------------------------------------------------

void CSpelloutRuleStructureDlg::SetUpDefaultStructure()
{
    SetUpBlankSpelloutStructure(Constituents, SyntacticCategory);
    // Output i belongs to constituent i. The outputs are therefore emptied and brought to the same
    // count whenever the constituents are set anew, and each later insertion or deletion must be
    // made in both.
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
    // An empty slot is one that nothing has been stored in yet, and it shows the default
    // structure. The comment is not touched here; LoadCurrentComment and ShowComment do that, and
    // OnInitializeStructure relies on the separation.
    const SpelloutStructureSlot& slot = List.Slots[static_cast<std::size_t>(CurrentStructure)];
    if (slot.Input.IsEmpty()) {
        SetUpDefaultStructure();
    } else {
        int should = 0;
        // FALSE means that the stored text held too many constituents. What was read is still
        // shown, so this is a notice and not a failure.
        if (!ReadSpelloutStructure(slot.Input, slot.Output, Constituents, Outputs, should))
            AfxMessageBox(u"This structure holds more than 100 constituents.  The first 100 are shown.");
        ShouldValue = should;
        UpdateData(FALSE);
    }
    Redisplay();
}

void CSpelloutRuleStructureDlg::ParseStructureLists()
{
    if (!List.Parse(InputStructures, OutputStructures))
        AfxMessageBox(u"These structures are more than the dialog can hold.  The first 100 are shown.");
    // From here on List is the working copy. The two strings are filled again by
    // BuildStructureLists, which runs on OK and not on Cancel.
    InputStructures.Empty();
    OutputStructures.Empty();
}

void CSpelloutRuleStructureDlg::BuildStructureLists() { List.Build(BlankStructure, InputStructures, OutputStructures); }

// The count is taken from the stored slots, so a change made in the grid affects it only after
// StoreCurrentStructure has run.
CString CSpelloutRuleStructureDlg::CountStructures() const
{
    CString count;
    count.Format(u"%d", List.Count(BlankStructure));
    return count;
}

void CSpelloutRuleStructureDlg::ShowStructureNumber()
{
    CString text;
    // Slots count from 0, while the label and the spin count from 1: slot 0 is shown as "1/"
    // followed by the count.
    text.Format(u"%d/", CurrentStructure + 1);
    SetDlgItemText(IDC_AH_STRUCTURE_NUMBER, text + CountStructures());
}

CString CSpelloutRuleStructureDlg::TakeComment()
{
    CString text;
    CommentBox.GetText(text, 1200);
    // The leading blanks are put back whatever the box holds, so a comment with nothing typed in
    // it compares equal to LeadingBlanks, which is how OnOK recognises one.
    return RuleEditorFrame::WithLeadingBlanks(text);
}

void CSpelloutRuleStructureDlg::LoadCurrentComment()
{
    CommentText = RuleEditorFrame::WithLeadingBlanks(List.Slots[static_cast<std::size_t>(CurrentStructure)].Comment);
}

// Encodes the target-font stretches of the comment as pairs of positions joined by commas:
// "5,9,20,24" names two runs, 5 to 9 and 20 to 24. The pairs fit only the text they were read
// from, so text and runs must be stored and restored together.
CString CSpelloutRuleStructureDlg::EncodeCommentFonts()
{
    return FontRuns::Read(CommentBox, Document ? Document->SortingUnicodeFontType : 0).Text();
}

void CSpelloutRuleStructureDlg::ShowComment()
{
    // Filling the box raises change notices. The flag makes OnChangeComment ignore them, since it
    // would otherwise try to repair text that is still being set up.
    m_repairing = true;
    CommentBox.SetTextEx(CommentText, 1200, ST_DEFAULT);
    // The text comes from CommentText but the fonts come from the slot, so LoadCurrentComment must
    // have run for this slot first. The runs are applied after the text because they are positions
    // in it.
    const SpelloutStructureSlot& slot = List.Slots[static_cast<std::size_t>(CurrentStructure)];
    FontRuns(slot.CommentFonts).ApplyTo(CommentBox, m_targetFontName);
    FormatCommentLead();
    TypeAtEndIn(false);
    m_repairing = false;
}

void CSpelloutRuleStructureDlg::FormatCommentLead() { FontRuns::HideLeadingBlank(CommentBox); }

void CSpelloutRuleStructureDlg::TypeAtEndIn(bool targetFont)
{
    TypingTargetFont = targetFont ? TRUE : FALSE;
    // The caret goes to the end as an empty selection, so the format set next applies to what is
    // typed from there and leaves the existing text alone. The pink background shows that the
    // target font is on.
    const long end = CommentBox.GetTextLengthEx(GTL_DEFAULT, 1200);
    CommentBox.SetSel(end, end);
    CHARFORMAT2 format;
    FontRuns::FaceFormat(format, targetFont ? m_targetFontName : CString(u"Arial"));
    CommentBox.SetSelectionCharFormat(format);
    CommentBox.SetBackgroundColor(FALSE, targetFont ? RGB(0xF3, 0x9C, 0xF3) : RGB(255, 255, 255));
}

// Restores the leading blanks when an edit has damaged them. An empty answer from
// RepairedLeadingBlanks ends the handler, so ordinary typing leaves the box as it is and the text
// is not set again at each key.
void CSpelloutRuleStructureDlg::OnChangeComment()
{
    if (m_repairing)
        return;
    CString text;
    CommentBox.GetText(text, 1200);
    long start = 0, caret = 0;
    CommentBox.GetSel(start, caret);
    const CString repaired = FontRuns::RepairedLeadingBlanks(text, &caret);
    if (repaired.IsEmpty() || text == RuleEditorFrame::LeadingBlanks)
        return;
    // A blank taken away comes back; what was typed stays, and so do its
    // target-font runs, which move with the blanks put in front.
    const int shift = repaired.GetLength() - text.GetLength();
    CString shifted;
    // The runs are read before SetTextEx replaces the text, since the new text does not carry the
    // old formats. With one blank restored the shift is 1, and a run 10 to 14 becomes 11 to 15. A
    // run start that would fall below 3 is raised to 3, which keeps the target font off the
    // leading blanks.
    for (const auto& [first, last] : FontRuns::Read(CommentBox, Document ? Document->SortingUnicodeFontType : 0).Runs()) {
        CString pair;
        pair.Format(u"%d,%d", std::max(first + shift, 3), last + shift);
        shifted += (shifted.IsEmpty() ? CString() : CString(u",")) + pair;
    }
    m_repairing = true;
    CommentBox.SetTextEx(repaired, 1200, ST_DEFAULT);
    FontRuns(shifted).ApplyTo(CommentBox, m_targetFontName);
    FormatCommentLead();
    // Typing goes on behind what was typed.
    CommentBox.SetSel(caret, caret);
    m_repairing = false;
}

// Leaving the box ends target-font typing, so coming back starts in Arial with the caret at the
// end.
void CSpelloutRuleStructureDlg::OnKillFocusComment() { TypeAtEndIn(false); }

void CSpelloutRuleStructureDlg::OnCommentMsgFilter(NMHDR* pNMHDR, LRESULT* pResult)
{
    const MSGFILTER* filter = reinterpret_cast<const MSGFILTER*>(pNMHDR);
    // Only Alt's own key press switches the typing font; every other
    // message goes on to the box untouched.
    if (filter->msg == WM_SYSKEYDOWN && filter->wParam == VK_MENU)
        TypeAtEndIn(!TypingTargetFont);
    // The right click is noted here because the context menu message reaches the dialog for clicks
    // elsewhere too. OnContextMenu shows its menu only with this flag set, and clears it
    // afterwards so that the next click must earn it again.
    if (filter->msg == WM_RBUTTONDOWN)
        CommentRightClicked = TRUE;
    *pResult = 0;
}

void CSpelloutRuleStructureDlg::CurrentReference(int& sourceTextType, int& book, int& chapter, int& verse,
    int& part) const
{
    // All five results are zeroed first, so callers have defined values even without a document.
    // The source text type is then read before the reference, which is looked up for that type.
    sourceTextType = book = chapter = verse = part = 0;
    if (!Document)
        return;
    sourceTextType = Document->CurrentSourceTextType;
    Document->GetDevelopmentReference(&book, &chapter, &verse, sourceTextType);
    part = Document->CurrentVersePart;
}

void CSpelloutRuleStructureDlg::OnContextMenu(CWnd*, CPoint point)
{
    int t, b, c, v, part;
    CurrentReference(t, b, c, v, part);
    if (!CommentRightClicked)
        return;  // a right click elsewhere in the dialog shows no menu
    CMenu menu;
    if (menu.LoadMenu(IDR_GLOSS_CONTEXT_MENU)) {
        CMenu* popup = menu.GetSubMenu(0);
        CUtilities utilities;
        utilities.m_pDoc = Document;
        // The verse lookup reads the Word documents of some text types only;
        // for the others the entry could never find a verse.
        if (!Document || !CDocxVerseLookup::ServesSourceTextType(t) || utilities.GetTextTypeSetting(b, t).IsEmpty())
            popup->EnableMenuItem(0, MF_BYPOSITION | MF_DISABLED | MF_GRAYED);
        // The point is in screen coordinates in both the message and this call, so it passes
        // through unchanged. With the dialog as the menu's window, the chosen entry comes back as
        // a command to the dialog's message map.
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
    }
    CommentRightClicked = FALSE;
}

void CSpelloutRuleStructureDlg::OnInsertWordComment()
{
    int t, b, c, v, part;
    CurrentReference(t, b, c, v, part);
    CDocxVerseLookup lookup;
    lookup.m_pDoc = Document;
    CString english, target;
    // The verse text is looked up for these source text types only. For the others, or when the
    // lookup yields no English text, the formatted reference is inserted in its place, together
    // with any target text that was found.
    if ((t == 4 || t == 6 || t == 7) && Document)
        lookup.FindVerse(t, b, c, v, part, english, target);
    if (english.IsEmpty())
        english = lookup.FormatReference(t, b, c, v, part);
    InsertIntoComment(english, target);
}

void CSpelloutRuleStructureDlg::OnInsertCurrentReference()
{
    int t, b, c, v, part;
    CurrentReference(t, b, c, v, part);
    CDocxVerseLookup lookup;
    lookup.m_pDoc = Document;
    InsertIntoComment(lookup.FormatReference(t, b, c, v, part), CString());
}

// Adds text in the ordinary font and, behind it, targetText in the target font to the end of the
// comment. The comment is rebuilt as one string, so the existing runs are read first and applied
// again together with the new one.
void CSpelloutRuleStructureDlg::InsertIntoComment(const CString& text, const CString& targetText)
{
    UpdateData(TRUE);
    CString comment;
    CommentBox.GetText(comment, 1200);
    CString runs = EncodeCommentFonts();
    if (text.IsEmpty() && targetText.IsEmpty())
        return;
    // Run positions count a line break as one character, as the box does.
    auto boxLength = [](const CString& t) {
        // For "a", a line break and "b" the string is 4 characters long with one CR LF pair, so
        // the result is 3.
        int breaks = 0;
        for (int i = 0; i + 1 < t.GetLength(); ++i)
            if (t[i] == u'\r' && t[i + 1] == u'\n')
                ++breaks;
        CString n;
        n.Format(u"%d", t.GetLength() - breaks);
        return n;
    };
    if (comment == RuleEditorFrame::LeadingBlanks || comment.IsEmpty()) {
        comment = RuleEditorFrame::LeadingBlanks + text + RuleEditorFrame::LeadingBlanks;
        runs = boxLength(comment);
    } else {
        // The new run begins where the comment ends now and ends where it ends once targetText is
        // added. With 20 characters before and 8 of target text, runs "5,9" become "5,9,20,28".
        // Without target text both ends are equal, which makes an empty run.
        comment += RuleEditorFrame::LeadingBlanks + text + RuleEditorFrame::LeadingBlanks;
        runs += (runs.IsEmpty() ? CString() : CString(u",")) + boxLength(comment);
    }
    comment += targetText;
    runs += u"," + boxLength(comment);
    m_repairing = true;
    CommentBox.SetTextEx(comment, 1200, ST_DEFAULT);
    FontRuns(runs).ApplyTo(CommentBox, m_targetFontName);
    FormatCommentLead();
    TypeAtEndIn(false);
    m_repairing = false;
}

// Writes the shown structure and its comment to the current slot. Both checks come before the
// first assignment, so a refusal leaves the slot as it was. Callers must stop on FALSE, because
// moving to another slot would then lose what is on the screen.
BOOL CSpelloutRuleStructureDlg::StoreCurrentStructure()
{
    const CString comment = TakeComment();
    const CString separator = FindStructureListSeparator(comment);
    if (!separator.IsEmpty()) {
        AfxMessageBox(u"Please do not use \"" + separator + u"\" in a comment: it separates the structures as they "
                      u"are stored.");
        return FALSE;
    }
    // A bracket deleted alone leaves its partner: only a paired structure is kept.
    if (const CString unpaired = UnpairedBracketRefusal(PositionMarkers(Constituents)); !unpaired.IsEmpty()) {
        AfxMessageBox(unpaired);
        return FALSE;
    }
    SpelloutStructureSlot& slot = List.Slots[static_cast<std::size_t>(CurrentStructure)];
    slot.Input = BuildInputStructure();
    slot.Output = BuildOutputStructure();
    slot.Comment = comment;
    slot.CommentFonts = EncodeCommentFonts();
    return TRUE;
}

// Shows the current slot afresh without storing what was on the screen, so a caller that wants to
// keep edits has to store them first. The mode is reset last, because the selection and the opened
// bracket are indexes into the structure that has just been replaced.
void CSpelloutRuleStructureDlg::ShowCurrentSlot()
{
    LoadCurrentStructure();
    LoadCurrentComment();
    ShowComment();
    ResetOperationMode();
}

// ---- Paging and the list operations ---------------------------------------------------

void CSpelloutRuleStructureDlg::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // The end of a scroll carries no new position, and handling it would store and reload the
    // structure a second time.
    if (nSBCode == SB_ENDSCROLL)
        return;
    UpdateData(TRUE);
    if (!pScrollBar || pScrollBar->GetSafeHwnd() != StructureSpin.GetSafeHwnd())
        return;
    const int position = nSBCode == SB_THUMBPOSITION ? static_cast<int>(nPos) : StructureSpin.GetPos();
    if (position < 1 || position > SpelloutStructureLimit)
        return;
    // Only a notice: paging goes on and the slot is still written. The text is compared before
    // storing, while the constituents on the screen are still those of the structure being left.
    if (BuildInputStructure() == BlankStructure)
        AfxMessageBox(u"Attention: You didn't change anything in this structure.  This structure will not be saved "
                      u"unless you specify a change in the environment.  You may specify a change by setting a "
                      u"feature or inserting a word, phrase or clause.");
    // The spin has already moved by the time this runs. On a refusal it is set back to the
    // structure that is still shown, so that number and grid agree.
    if (!StoreCurrentStructure()) {
        StructureSpin.SetPos(CurrentStructure + 1);
        ShowStructureNumber();
        return;
    }
    // Spin position 3 is slot 2. The index may change only after the old slot has been stored,
    // since StoreCurrentStructure writes to whatever slot it names.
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
    // The structure is read back from the slot, which updates constituents, outputs and the SHOULD
    // choice together. The comment is not reloaded, so it survives the initialization.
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
    // Deleting structure 3 shows structure 2, while deleting the first stays at place 1. The
    // removed slot is not stored beforehand, so unsaved edits to it go with it.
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
    // The index and the spin move on only once a place has been opened, so a refusal leaves the
    // shown structure and its number as they were.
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
    // One button does both halves of a move, and HasCut tells which half is due. The first click
    // takes the structure out and renames the button; the person then pages to the new place and
    // clicks again to insert it.
    if (!List.HasCut()) {
        List.CutSlot(CurrentStructure);
        SetDlgItemText(IDC_SS_MOVE, u"Insert this Structure");
    } else {
        // When there is no room the handler returns before the button is renamed, so it still
        // offers to insert and can be used again after a structure is deleted.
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

// The choice is read into ShouldValue at once because Redisplay calls UpdateData(FALSE), which
// would otherwise put the old choice back on the buttons at the next grid click.
void CSpelloutRuleStructureDlg::OnShould() { UpdateData(TRUE); }
void CSpelloutRuleStructureDlg::OnShouldNot() { UpdateData(TRUE); }

// ---- OK and Cancel ----------------------------------------------------------------------

void CSpelloutRuleStructureDlg::ReportClosed(WPARAM result)
{
    // A modeless dialog posts its answer, 1 for OK and 2 for Cancel, so the handler that closes it
    // has returned before the owner acts on the message. The window is not destroyed here.
    // EndDialog suits the modal form only, which has no Owner.
    if (Owner) {
        Owner->PostMessage(WM_SPELLOUT_STRUCTURES_CLOSED, result, 0);
        return;
    }
    EndDialog(result == 1 ? IDOK : IDCANCEL);
}

void CSpelloutRuleStructureDlg::OnOK()
{
    UpdateData(TRUE);
    // The question appears only when both the structure and the comment are untouched. Yes keeps
    // the dialog open for a change; No goes on and closes it.
    if (BuildInputStructure() == BlankStructure && TakeComment() == RuleEditorFrame::LeadingBlanks &&
        AfxMessageBox(u"Attention: You didn't change anything in this structure.  This structure and its comment "
                      u"will not be saved unless you specify a change in the structure.  You may specify a change "
                      u"by setting a feature or inserting a word, phrase or clause.  Do you want to specify a change "
                      u"in this structure now?",
            MB_YESNO) == IDYES)
        return;
    // Storing comes before RestoreCut because CurrentStructure names a place in the list as it
    // stands without the cut structure. The strings are built last so that the restored structure
    // is in them.
    if (!StoreCurrentStructure())
        return;
    // A structure cut with Move and not inserted goes back where it was:
    // OK must not lose a structure the person only meant to move.
    List.RestoreCut();
    BuildStructureLists();
    ReportClosed(1);
}

void CSpelloutRuleStructureDlg::OnCancel() { ReportClosed(2); }

BOOL CSpelloutRuleStructureDlg::PreTranslateMessage(MSG* pMsg)
{
    // The Add Words tip follows the mouse.
    if (ToolTip)
        ToolTip->RelayEvent(pMsg);
    return CDialog::PreTranslateMessage(pMsg);
}

// ---- The grid ----------------------------------------------------------------------------

CString CSpelloutRuleStructureDlg::WordText(const ConstituentPosition& position) const
{
    // Categories 1 to 8 show the stem of the first target word, looked up by its ID. Other labels
    // show whatever text follows "~!~" in their features, or nothing when that marker is absent.
    const int category = CategoryFromLabel(position.Features);
    if (category >= 1 && category <= 8) {
        if (!Document || position.TargetWords.IsEmpty())
            return CString();
        const int comma = position.TargetWords.Find(u',');
        CString text = Document->GetTargetStemByID(
            category, comma < 0 ? position.TargetWords : position.TargetWords.Left(comma));
        // A stem "run[2]" is shown as "run", and as "run ..." when the constituent lists several
        // word IDs.
        const int bracket = text.Find(u'[');
        if (bracket >= 0)
            text = text.Left(bracket);
        // Several words show " ..." even when the first is gone from the lexicon.
        return comma < 0 ? text : text + u" ...";
    }
    const int tagged = position.Features.Find(u"~!~");
    return tagged >= 0 ? position.Features.Mid(tagged + 3) : CString();
}

void CSpelloutRuleStructureDlg::MakeGridFonts(CDC* dc, CFont& arial, CFont& target) const
{
    // CreatePointFont takes tenths of a point, so 100 is 10 points and a target size of 12 becomes
    // 120. Measuring in SetColumnWidths and drawing in OnStructureGridDrawCell both take their
    // fonts from here, which keeps the widths true to the drawn text.
    arial.CreatePointFont(100, u"Arial", dc);
    target.CreatePointFont(Document ? Document->GetTargetFontSize(FALSE, CString()) * 10 : 100,
        m_targetFontName.IsEmpty() ? CString(u"Arial") : m_targetFontName, dc);
}

// The word "Delete" in an output's SourceWord marks a constituent to be deleted and takes the
// place of its output label.
static CString OutputLine(const ConstituentPosition& output)
{
    return output.SourceWord == u"Delete" ? CString(u"Delete") : FormatLabel(output.Features);
}

void CSpelloutRuleStructureDlg::Redisplay()
{
    // Widths come first, since a changed constituent can need a wider column and this also brings
    // the column count into line. The last step shows ShouldValue on the radio buttons.
    SetColumnWidths();
    StructureGrid.Invalidate();
    StructureGrid.UpdateWindow();
    UpdateData(FALSE);
}

void CSpelloutRuleStructureDlg::ClearSelectionFlags() { Constituents.ClearMarks(); }

void CSpelloutRuleStructureDlg::HideTip()
{
    // Returning early matters because mouse moves call this constantly: without it the grid would
    // be repainted at each one. When a tip was up, the grid is redrawn at once to restore what it
    // covered.
    if (!Tip.Shown())
        return;
    Tip.Hide();
    StructureGrid.Invalidate();
    StructureGrid.UpdateWindow();
}

void CSpelloutRuleStructureDlg::SetColumnWidths()
{
    CDataGrid* grid = StructureGrid.GetGrid();
    if (!grid)
        return;
    // Redrawing is off while the columns change, so the grid is not painted with widths that do
    // not fit yet. It must be switched on again on every path from here, which is why the
    // missing-grid case returns earlier.
    StructureGrid.SetAutoRedraw(FALSE);
    grid->SetColumnCount(Constituents.Count());
    CDC* dc = StructureGrid.GetDC();
    CFont arial, target;
    MakeGridFonts(dc, arial, target);
    // A column is as wide as its output target words and its output
    // features' label, each of which it may show.
    for (int i = 0; i < Constituents.Count(); ++i) {
        const ConstituentPosition& output = Outputs.At(i);
        grid->SetColumnWidth(i, static_cast<float>(StructureColumnWidth(dc, arial, target, Constituents.At(i),
                                    WordText(Constituents.At(i)), output.SourceWord,
                                    output.Features.IsEmpty() ? CString() : FormatLabel(output.Features))));
    }
    if (dc)
        StructureGrid.ReleaseDC(dc);
    StructureGrid.SetAutoRedraw(TRUE);
}

void CSpelloutRuleStructureDlg::OnStructureGridDrawCell(short part, long row, long column, long* handled)
{
    if (handled)
        *handled = 1;
    // The column count and the constituents can differ for a moment during a change, so a cell
    // without a constituent is left undrawn instead of being read past the end.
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
        OutputLine(Outputs.At(i)),
        {.wordLine = 36, .hatchTop = 35, .hatchBottom = 15, .outputLine = true, .splitAtParen = true,
            .inner = i < Constituents.Count() ? StructureBracketNesting(Constituents)[static_cast<size_t>(i)] : 0});
    StructureGrid.ReleaseDC(dc);
}

void CSpelloutRuleStructureDlg::OnStructureGridMouseMove(short, short, long x, long y)
{
    // Tells which part of a cell the pointer is in by its distance from the top: 39 is band 1, 40
    // to 59 is band 2 and 60 onward is band 3. HoveredCell is captured by reference, so the same
    // lambda serves the new cell once the loop below has found it.
    auto bandOf = [&](long atY) {
        const long below = atY - HoveredCell.top;
        return below < 40 ? 1 : below < 60 ? 2 : 3;
    };
    // The top 8 pixels never match the kept band, so the tip is found anew there.
    const int provisional = y - HoveredCell.top < 8 ? 4 : bandOf(y);
    const bool inside = x >= HoveredCell.left && x <= HoveredCell.right && y >= HoveredCell.top &&
        y <= HoveredCell.bottom;
    // Kept up to date even when the tip stays as it is, because the next click uses it to choose
    // the side of the constituent. In a cell from 100 to 200 an x of 150 is still the left half
    // and 151 is the right.
    if (inside)
        PointerInLeftHalf = x > HoveredCell.left + (HoveredCell.right - HoveredCell.left) / 2 ? 0 : 1;
    if (Tip.Shown() && inside && provisional == HoveredBand)
        return;
    HideTip();
    HoveredConstituent = -1;
    for (int i = 0; i < Constituents.Count(); ++i) {
        float l = 0, t = 0, r = 0, b = 0;
        if (!StructureGrid.GetCells().GetItem(0, i).GetRect(2, &l, &t, &r, &b))
            continue;
        if (x >= l && x <= r && y >= t && y <= b) {
            HoveredConstituent = i;
            HoveredCell = CRect(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b));
            break;
        }
    }
    // The hovered index is set even without a document, since clicks use it too; only the tips
    // need the document.
    if (HoveredConstituent < 0 || !Document)
        return;
    HoveredBand = bandOf(y);
    PointerInLeftHalf = x > HoveredCell.left + (HoveredCell.right - HoveredCell.left) / 2 ? 0 : 1;
    const ConstituentPosition& p = Constituents.At(HoveredConstituent);
    const int category = CategoryFromLabel(p.Features);
    if (p.Features.IsEmpty() || category == 0)
        return;
    const CString& output = Outputs.At(HoveredConstituent).Features;
    // Band 1 describes the input features, band 2 lists the target words and band 3 describes the
    // output features. The label's first two characters are left out of the codes, as the category
    // is passed separately.
    if (HoveredBand == 1)
        Tip.ShowTip(Document->DescribeFeatureCodes(category, p.Features.Mid(2), CString()), HoveredCell.left, 70,
            580);
    else if (HoveredBand == 3 && !output.IsEmpty())
        Tip.ShowTip(Document->DescribeFeatureCodes(category, output.Mid(2), CString()), HoveredCell.left, 70,
            580);
    else if (HoveredBand == 2 && category <= 8 && !p.TargetWords.IsEmpty()) {
        CString words = DescribeTargetWords(*Document, category, p.TargetWords, 10);
        // The whole list is a right click away where the program has it.
        int lines = 0;
        // The seven characters are a blank, three dots, a blank and the line break, which end a
        // list that was cut short. The hint is added only then, and only where the list window is
        // registered.
        if (words.Right(7) == u" ... \r\n" && CWindowOpeners::IsRegistered(OpenerWindow::WordList)) {
            words += u" Right click to see entire list.";
            lines = 13;
        }
        Tip.ShowTargetWordsTip(words, m_targetFontName, HoveredCell.left, 130, lines);
    }
}

void CSpelloutRuleStructureDlg::OnStructureGridCellMouseDown(short, long, long column, long, long*)
{
    if (column < 0 || column >= Constituents.Count() || !Document)
        return;
    const ConstituentPosition& p = Constituents.At(static_cast<int>(column));
    const int category = CategoryFromLabel(p.Features);
    // Only a word constituent that has target words can show a list. What the list window returns
    // in out is not read, so opening it cannot change the structure.
    if (category < 1 || category > 8 || p.TargetWords.IsEmpty())
        return;
    HideTip();
    OpenerInputs in;
    in.doc = Document;
    in.category = category;
    in.mode = 3;
    in.text = p.TargetWords;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::WordList, in, out, this);
}

void CSpelloutRuleStructureDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    // The dialog gets this message once the pointer is off the grid, so a tip does not linger
    // after the pointer has left its cell.
    HideTip();
    CDialog::OnMouseMove(nFlags, point);
}

void CSpelloutRuleStructureDlg::ResetOperationMode()
{
    for (int id : SpecifyStructureButtons)
        static_cast<CButton*>(GetDlgItem(id))->SetState(FALSE);
    OperationMode = ModeNone;
    // The remembered bracket and the selection are positions in the constituents. They are dropped
    // with the mode so that a later operation does not start from a stale place.
    OpenedBracketAt = -1;
    SelectedConstituent = -1;
    ClearSelectionFlags();
    Redisplay();
}

void CSpelloutRuleStructureDlg::OnStructureButton(UINT id)
{
    // The reset has to come first, since it releases every button in the group and clears the
    // mode. The mode then stays on after an operation, so one button press serves several clicks
    // in the grid.
    ResetOperationMode();
    static_cast<CButton*>(GetDlgItem(static_cast<int>(id)))->SetState(TRUE);
    OperationMode = SpecifyStructureModeOfButton(id);
}

void CSpelloutRuleStructureDlg::OnStructureGridClick(short, long row, long column, long, long*)
{
    HideTip();
    // The constituent found by the mouse move is preferred, and the column the grid reports is
    // used when there is none.
    int at = HoveredConstituent;
    if (at < 0 && row >= 0 && column >= 0 && column < Constituents.Count())
        at = static_cast<int>(column);
    ClearSelectionFlags();
    if (at < 0) {
        SelectedConstituent = -1;
        Redisplay();
        return;
    }
    // Brackets and inserted words go between constituents, so the clicked half decides the side. A
    // click in the right half of constituent 3 gives place 4, and in the right half of the last
    // one it gives the count itself, one past the end.
    if (((OperationMode >= 1 && OperationMode <= 10) || OperationMode == ModeInsertWord) && !PointerInLeftHalf) {
        at = std::min(at + 1, Constituents.Count());
        HoveredConstituent = at;
    }
    SelectedConstituent = at;
    // The place may equal the count, which names no constituent but still has a mark while it is
    // below the capacity.
    if (at < Constituents.Capacity())
        Constituents.Mark(at) = 1;
    // The place shows selected before a picker opens over it.
    Redisplay();
    if (OperationMode > 0) {
        ApplyOperation();
        Redisplay();
    }
}

void CSpelloutRuleStructureDlg::OnStructureGridKeyDown(short* keyCode, short)
{
    // The Delete key deletes while no button is down or while Delete is.
    if (!keyCode || *keyCode != 46 || (OperationMode != ModeNone && OperationMode != ModeDelete))
        return;
    if (SelectedConstituent < 0) {
        AfxMessageBox(u"You must select a word by clicking on it before you can delete it.");
        return;
    }
    // The Delete key borrows ModeDelete for one call and then gives the old mode back, so it works
    // with no button down and leaves none switched on.
    const int mode = OperationMode;
    OperationMode = ModeDelete;
    ApplyOperation();
    OperationMode = mode;
    Redisplay();
}

// Lets the person choose source concepts and fills the constituent's target words from them.
// Document must not be null, which ApplyOperation checks first. FALSE means that nothing was
// changed.
BOOL CSpelloutRuleStructureDlg::AddConceptsWords(ConstituentPosition& position)
{
    if (position.Features.IsEmpty())
        return FALSE;
    const int category = CategoryFromLabel(position.Features);
    if (category < 1 || category > 8) {
        AfxMessageBox(u"You can only add words to other words.  Please click on a word in the input structure.");
        return FALSE;
    }
    // The concepts whose main target word is one of the word's words come
    // chosen already.
    CString preselected;
    const int concepts = Document->GetSourceConceptCount(category);
    for (const CString& id : SplitList(position.TargetWords, u",")) {
        const int entry = FindEntryByEntryID(*Document, category, id);
        if (entry < 0)
            continue;
        CString number;
        // Mappings count entries from 1, while the found entry counts from 0. Entry 4 therefore
        // matches a concept mapped to "5,12", whose first number is its main word, but not one
        // mapped to "12,5".
        number.Format(u"%d", entry + 1);
        for (int k = 0; k < concepts && k < Document->SourceConceptMappings[category].GetSize(); ++k) {
            const CString& mappings = Document->SourceConceptMappings[category][k];
            const int comma = mappings.Find(u',');
            if ((comma < 0 ? mappings : mappings.Left(comma)) == number)
                preselected += u"," + Document->GetConceptSenseLetter(category, k) +
                               Document->SourceConceptNames[category][k];
        }
    }
    CSelectConceptsDlg picker(this);
    picker.Category = category;
    picker.Document = Document;
    // Each preselected item was added with a comma in front, and Mid(1) drops the first one. On an
    // empty string it simply gives an empty string.
    picker.SelectedConcepts = preselected.Mid(1);
    if (picker.DoModal() != IDOK)
        return FALSE;
    CString chosen = picker.SelectedConcepts;
    if (chosen.Right(1) == u",")
        chosen = chosen.Left(chosen.GetLength() - 1);
    CString words;
    CTesselUtils utils;
    for (const CString& item : SplitList(chosen, u",")) {
        if (item.IsEmpty())
            continue;
        const CString letter = item.Left(1), root = item.Mid(1);
        // An item is a sense letter followed by the concept's name: "Bgo" is the concept "go" with
        // sense 2, counting A as 1. Empty items were skipped above, so there is a letter to read.
        const int sense = letter[0] - u'A' + 1;
        const CString id = GetTargetEntryID(*Document, category, utils.GetLexiconEntryNumber(root, category, sense,
            Document));
        if (id.IsEmpty())
            AfxMessageBox(u"The concept " + root + u"-" + letter + u" does not have any target words mapped to it.  "
                          u"Therefore no target words will be added to the list for this constituent.");
        else
            words += u"," + id;
    }
    // The list is replaced, not extended, which is why the concepts of the present words are
    // offered as already chosen. Choosing none leaves the constituent without target words.
    position.TargetWords = words.Mid(1);
    return TRUE;
}

void CSpelloutRuleStructureDlg::ApplyOperation()
{
    // The place may equal the count after a click in the right half of the last constituent.
    // Bracket and word insertion can use that place, while the modes that change an existing
    // constituent check against the count first.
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
        const CString refusal = DeleteConstituent(Constituents, s);
        if (!refusal.IsEmpty()) {
            AfxMessageBox(refusal);
            return;
        }
        // Removed only after DeleteConstituent has accepted, so a refusal leaves both lists
        // untouched and still parallel.
        Outputs.Remove(s);
    } else if (OperationMode == ModeFeatures) {
        if (s >= Constituents.Count() || !PickLabelFeatures(this, Document, Constituents.At(s).Features))
            return;
    } else if (OperationMode == ModeOutputFeatures) {
        if (s >= Constituents.Count())
            return;
        // The output features are chosen afresh from the input label's.
        CString label = Constituents.At(s).Features;
        if (!PickLabelFeatures(this, Document, label))
            return;
        Outputs.At(s).Features = label;
        // A constituent given output features is no longer deleted.
        Outputs.At(s).SourceWord.Empty();
    } else if (OperationMode == ModeAddWord) {
        if (s >= Constituents.Count() || !Document || !AddPickedWord(this, *Document, Constituents.At(s)))
            return;
    } else if (OperationMode == ModeAddWords) {
        if (s >= Constituents.Count() || !Document || !AddConceptsWords(Constituents.At(s)))
            return;
    } else if (OperationMode == ModeInsertWord) {
        if (!Document)
            return;
        int inserted = 0;
        const CString refusal = InsertPickedWord(this, *Document, Constituents, s, inserted);
        if (!refusal.IsEmpty())
            AfxMessageBox(refusal);
        // One blank output goes in for each constituent that was inserted. With 2 inserted at
        // place 3, the output that stood at 3 moves to 5 along with its constituent. This runs
        // after a refusal message too, so the count alone decides.
        for (int k = 0; k < inserted; ++k)
            Outputs.Insert(s, ConstituentPosition());
        if (inserted == 0)
            return;
    } else if (OperationMode == ModeTagDeleted) {
        if (s >= Constituents.Count())
            return;
        // Both lists are passed because the deletion mark is kept with the output, while the
        // constituent stays in the input structure.
        ToggleDeletionTag(Constituents, Outputs, s);
    } else {
        return;
    }
    // Only the place worked on stays marked. After a deletion that place holds whatever moved up
    // into it, if anything did.
    ClearSelectionFlags();
    if (s < Constituents.Capacity())
        Constituents.Mark(s) = 1;
}
