/*
 * Shows and edits notes in a rich edit control, one per verse in modes 1 and 2 and one per topic
 * in modes 3 and 4; modes 2 and 4 work on the target side. ShowNote fills the editor, and
 * StoreShownNote reads it back and saves it before a verse step, a topic switch, an export or OK
 * goes on. The text carries a two-character prefix that is repaired after edits, and stretches in
 * the reference font travel beside it as runs. Renaming or deleting a topic changes its columns
 * and the lists that name it in one database step, after which the dialog refills its own list.
 */
#include "views/AnalysisDialogs/AnalysisNotesDlg.h"

#include <algorithm>

#include "docshared/NewWordGlossDlg.h"
#include "docshared/SelectRuleToEditDlg.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "openers/WindowOpeners.h"
#include "resources/ResourceIds.h"
#include "shared/FontRuns.h"

namespace {

// These blanks fill editor positions 0 and 1, which is why the caret and the font runs start at
// position 2.
const char16_t* const NotesPrefix = u"  ";

CString EditorText(CRichEdit3Ctrl& editor)
{
    CString text;
    editor.GetText(text, 1200);
    return text;
}

// GTL_DEFAULT counts a paragraph break as one character, as SetSel does, so the result can serve
// as an editor position.
long EditorLength(CRichEdit3Ctrl& editor) { return editor.CRichEditCtrl::GetTextLengthEx(GTL_DEFAULT, 1200); }

// The "name|" entries of a list, in order.
std::vector<CString> BarredNames(const CString& list)
{
    // Empty entries are skipped and a last name without a bar still counts: "A||B" gives A and B.
    // An empty list gives no names.
    std::vector<CString> names;
    for (int start = 0; start < list.GetLength();) {
        const int bar = list.Find(u'|', start);
        const int end = bar < 0 ? list.GetLength() : bar;
        if (end > start)
            names.push_back(list.Mid(start, end - start));
        start = end + 1;
    }
    return names;
}

CString Decimal(int n)
{
    CString text;
    text.Format(u"%d", n);
    return text;
}

// The rule tables walked for a topic's rules, in the order they are listed.
struct TopicRuleWalk {
    // When writesCategory is FALSE the category is still used for the lookup, but its field in the
    // picker's line stays empty.
    int ruleType;
    std::vector<int> categories;
    BOOL writesCategory;
};

// Both ends are included: Range(101, 104) gives four categories. A first above last gives none.
std::vector<int> Range(int first, int last)
{
    std::vector<int> v;
    for (int c = first; c <= last; ++c)
        v.push_back(c);
    return v;
}

// The order of the entries is the order in which OnRulesForThisTopic lists the rules. The features
// list ends at 105 and the spellout list at 106, so the two can't share one vector.
std::vector<TopicRuleWalk> TopicRuleWalks()
{
    std::vector<int> features = Range(1, 8), spellout = Range(1, 8);
    for (int c : Range(101, 105))
        features.push_back(c);
    for (int c : Range(101, 106))
        spellout.push_back(c);
    return {
        {12, {1}, FALSE}, {10, {1}, FALSE}, {1, features, TRUE}, {4, spellout, TRUE}, {6, Range(101, 104), TRUE},
        {7, {1}, FALSE}, {8, Range(101, 105), TRUE}, {13, {1}, FALSE}, {14, Range(1, 2), TRUE},
        {5, {1, 106}, FALSE}, {9, {1}, FALSE},
    };
}

}  // namespace

BEGIN_MESSAGE_MAP(CAnalysisNotesDlg, CDialog)
    ON_WM_CLOSE()
    ON_WM_PAINT()
    ON_BN_CLICKED(IDC_PREVIOUS, &CAnalysisNotesDlg::OnPrevious)
    ON_BN_CLICKED(IDC_NEXT, &CAnalysisNotesDlg::OnNext)
    ON_BN_CLICKED(IDC_SAVE, &CAnalysisNotesDlg::OnSaveNotes)
    ON_BN_CLICKED(IDC_CUT, &CAnalysisNotesDlg::OnCut)
    ON_BN_CLICKED(IDC_COPY, &CAnalysisNotesDlg::OnCopy)
    ON_BN_CLICKED(IDC_PASTE, &CAnalysisNotesDlg::OnPaste)
    ON_BN_CLICKED(IDC_SELECT_ALL, &CAnalysisNotesDlg::OnSelectAll)
    ON_BN_CLICKED(IDC_AUTO_DISPLAY, &CAnalysisNotesDlg::OnAutoDisplayAnalysisNotes)
    ON_BN_CLICKED(IDC_TEXT_PREPROCESSORS, &CAnalysisNotesDlg::OnTextPreprocessors)
    ON_BN_CLICKED(IDC_NEW_TOPIC, &CAnalysisNotesDlg::OnNewTopic)
    ON_CBN_SELCHANGE(IDC_TOPIC, &CAnalysisNotesDlg::OnSelchangeTopic)
    ON_BN_CLICKED(IDC_RENAME_TOPIC, &CAnalysisNotesDlg::OnRenameTopic)
    ON_BN_CLICKED(IDC_DELETE_TOPIC, &CAnalysisNotesDlg::OnDeleteTopic)
    ON_BN_CLICKED(IDC_RULES_FOR_TOPIC, &CAnalysisNotesDlg::OnRulesForThisTopic)
    ON_BN_CLICKED(IDC_EXPORT_NOTES, &CAnalysisNotesDlg::OnExportNotes)
    ON_EN_CHANGE(IDC_NOTES, &CAnalysisNotesDlg::OnChangeNotes)
    ON_EN_KILLFOCUS(IDC_NOTES, &CAnalysisNotesDlg::OnKillfocusNotes)
    ON_NOTIFY(EN_MSGFILTER, IDC_NOTES, &CAnalysisNotesDlg::OnMsgfilterNotes)
END_MESSAGE_MAP()

CAnalysisNotesDlg::CAnalysisNotesDlg(CWnd* parent) : CDialog(IDD, parent) {}

CAnalysisNotesDlg::~CAnalysisNotesDlg() = default;

// Setting Owner makes CloseWith report by message instead of ending a modal loop. The caller owns
// the returned object and must keep it alive as long as its window exists.
std::unique_ptr<CAnalysisNotesDlg> CAnalysisNotesDlg::ForOwner(CWnd* owner)
{
    auto dialog = std::make_unique<CAnalysisNotesDlg>();
    dialog->Owner = owner;
    return dialog;
}

// The window gets no parent, so Owner is the dialog's only link back to whoever opened it.
BOOL CAnalysisNotesDlg::Create() { return CDialog::Create(IDD, nullptr); }

void CAnalysisNotesDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NOTES, NotesEdit);
    DDX_Control(pDX, IDC_TOPIC, TopicList);
    DDX_Control(pDX, IDC_CUT, CutButton);
    DDX_Control(pDX, IDC_COPY, CopyButton);
    DDX_Control(pDX, IDC_PASTE, PasteButton);
    DDX_Control(pDX, IDC_SAVE, SaveButton);
    DDX_Text(pDX, IDC_REFERENCE, ReferenceText);
    DDV_MaxChars(pDX, ReferenceText, 50);
    DDX_CBIndex(pDX, IDC_TOPIC, SelectedTopic);
    DDX_Check(pDX, IDC_AUTO_DISPLAY, AutoDisplay);
}

void CAnalysisNotesDlg::Show(int id, BOOL shown)
{
    if (CWnd* control = GetDlgItem(id))
        control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

BOOL CAnalysisNotesDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches the control members; the button and editor
    // calls below need them attached.
    CDialog::OnInitDialog();
    // Document has to be set before the window is created, because without it none of the setup
    // below takes place.
    if (!Document)
        return TRUE;
    CQM1Doc& doc = *Document;
    SourceTextType = doc.CurrentSourceTextType;
    CutButton.LoadBitmaps(IDB_CUT);
    CopyButton.LoadBitmaps(IDB_COPY);
    PasteButton.LoadBitmaps(IDB_PASTE);
    SaveButton.LoadBitmaps(IDB_SAVE);
    // The sizes hold if GetMonitorSize leaves them alone. At 1024 by 768 the dialog sits at (100,
    // 328), 824 wide and 400 high, and the editor in it is 789 wide.
    int width = 1024, height = 768;
    doc.GetMonitorSize(width, height);
    MoveWindow(100, height - 440, width - 200, 400);
    NotesEdit.MoveWindow(8, 35, width - 235, 285);
    if (!CReferenceUtils::HasBibleDatabase(&doc)) {
        GetDlgItem(IDC_NEXT)->SetWindowText(u"Next Text");
        GetDlgItem(IDC_PREVIOUS)->SetWindowText(u"Previous Text");
    }
    if (Mode == 1 && SourceTextType == 6 && !Editable) {
        Show(IDC_AUTO_DISPLAY, TRUE);
        AutoDisplay = doc.GetDisplayHelpNotesInGrammarIntroduction() ? 1 : 0;
    }
    // Set before the font name, the topic list and the notes are fetched, since each of those
    // depends on the side.
    TargetSide = Mode == 2 || Mode == 4;
    if (Mode == 1 || Mode == 2) {
        for (int id : {IDC_NEW_TOPIC, IDC_RENAME_TOPIC, IDC_DELETE_TOPIC, IDC_TOPIC})
            Show(id, FALSE);
        ReferenceText = CReferenceUtils::FormatReference(Book, Chapter, Verse, SourceTextType, &doc);
    } else {
        // A topic has no verse, so the reference is merely given a valid value and its controls
        // are hidden. FillTopicList also sets TopicCount, which decides further down whether a
        // topic can be loaded.
        Book = Chapter = Verse = 1;
        for (int id : {IDC_REFERENCE, IDC_NEXT, IDC_PREVIOUS})
            Show(id, FALSE);
        ReferenceText.Empty();
        FillTopicList();
    }
    Show(IDC_RULES_FOR_TOPIC, Mode == 4);
    if (TargetSide)
        TargetFontName = doc.GetTargetFontName(FALSE, CString());
    UpdateData(FALSE);

    // Without ENM_CHANGE the prefix would never be repaired, and without ENM_KEYEVENTS the Alt key
    // would not reach OnMsgfilterNotes. The existing mask is kept by the OR.
    NotesEdit.SetEventMask(NotesEdit.GetEventMask() | ENM_CHANGE | ENM_KEYEVENTS);
    CHARFORMAT2 arial;
    FontRuns::FaceFormat(arial, u"Arial", 230);
    NotesEdit.SetDefaultCharFormat(arial);
    ReferenceFontOn = FALSE;

    if (Mode == 3 || Mode == 4) {
        SelectedTopic = 0;
        TopicList.SetCurSel(0);
        // With no topic there is nothing to store a note under, so editing is off until OnNewTopic
        // adds the first one.
        if (TopicCount == 0) {
            Editable = FALSE;
            CurrentTopic.Empty();
            Show(IDC_RENAME_TOPIC, FALSE);
            Show(IDC_DELETE_TOPIC, FALSE);
            ShowNote(CString(), CString());
        } else {
            // The remembered topic may have been renamed or deleted since, so it is looked up in
            // the list and the first topic stands in when it isn't found.
            CString topic = doc.GetNotesLastTopic(TargetSide);
            if (topic.IsEmpty() || TopicList.FindStringExact(-1, topic) < 0) {
                TopicList.GetLBText(0, topic);
                TopicList.SetCurSel(0);
            } else {
                TopicList.SetCurSel(TopicList.FindStringExact(-1, topic));
            }
            SelectedTopic = TopicList.GetCurSel();
            LoadTopic(topic);
            Show(IDC_RENAME_TOPIC, TRUE);
            Show(IDC_DELETE_TOPIC, TRUE);
            Show(IDC_EXPORT_NOTES, Mode == 4);
        }
    } else {
        doc.GetVerseNotes(Book, Chapter, Verse, TargetSide, NotesText, NoteFonts);
        int kind = 0;
        ShowNote(StripIntroductionMarker(NotesText, kind), NoteFonts);
    }
    // A read-only note leaves nothing to confirm, so OK goes along with the editing buttons and
    // Cancel takes the caption "Close".
    if ((Mode == 1 || Mode == 3) && !Editable) {
        for (int id : {IDC_NEW_TOPIC, IDC_RENAME_TOPIC, IDC_DELETE_TOPIC, IDC_SELECT_ALL, IDC_CUT, IDC_COPY,
                 IDC_PASTE, IDC_SAVE, IDC_UNUSED_BITMAP, IDOK})
            Show(id, FALSE);
        GetDlgItem(IDCANCEL)->SetWindowText(u"Close");
    }
    SetEditorWritable(Editable);
    // FALSE tells the dialog manager that the focus has already been set.
    if (Editable) {
        NotesEdit.SetFocus();
        return FALSE;
    }
    return TRUE;
}

void CAnalysisNotesDlg::SetEditorWritable(BOOL writable)
{
    NotesEdit.SetReadOnly(!writable);
    NotesEdit.SetBackgroundColor(FALSE, writable ? PlainColour : ReadOnlyColour);
}

// A star right after the two-character prefix marks the note, and a digit from 1 to 4 behind it
// gives the kind: "  *2Text" yields kind 2 and "  Text". Text without the star comes back
// unchanged with kind 0.
CString CAnalysisNotesDlg::StripIntroductionMarker(const CString& text, int& kind)
{
    kind = 0;
    if (text.GetLength() < 3 || text[2] != u'*')
        return text;
    if (text.GetLength() > 3 && text[3] >= u'1' && text[3] <= u'4')
        kind = text[3] - u'0';
    return NotesPrefix + text.Mid(4);
}

// Callers may pass NoteFonts itself as runs, so the member must not be cleared before runs has
// been copied into it.
void CAnalysisNotesDlg::ShowNote(const CString& text, const CString& runs)
{
    NotesText = CNewWordGlossDlg::WithPrefix(text);
    NoteFonts = runs;
    // SetTextEx can raise EN_CHANGE; the flag keeps OnChangeNotes from treating this load as an
    // edit by the user.
    m_repairing = TRUE;
    NotesEdit.SetTextEx(NotesText, 1200, ST_DEFAULT);
    m_repairing = FALSE;
    // The runs are applied after the text is in place because their positions refer to it. The
    // caret is set last, since ApplyFontRuns leaves it at the end of the text.
    FormatNotePrefix();
    ApplyFontRuns();
    NotesEdit.SetSel(2, 2);
}

// ---- Font runs --------------------------------------------------------------

CString CAnalysisNotesDlg::GetNoteFontRuns()
{
    // Besides returning the runs, this refreshes NotesText from the editor, and StoreShownNote
    // relies on that.
    NotesText = EditorText(NotesEdit);
    return FontRuns::Read(NotesEdit, 0).Text();
}

// Both values are editor positions, start counted from 0 and end lying just past the last
// character.
void CAnalysisNotesDlg::ApplyReferenceFontRun(long start, long end)
{
    const CString face = ReferenceFaceName();
    NotesEdit.SetSel(start, end);
    CHARFORMAT2 format;
    FontRuns::FaceFormat(format, face, TargetSide ? 230 : 210);
    format.dwMask |= CFM_CHARSET;
    format.bCharSet = DEFAULT_CHARSET;
    format.bPitchAndFamily = VARIABLE_PITCH;
    NotesEdit.SetSelectionCharFormat(format);
    NotesEdit.SetSel(end, end);
}

// Source text type 0 is Hebrew and types 1 and 2 are Greek, matching the label test in
// OnRulesForThisTopic. Other source types have no special face and give an empty name.
CString CAnalysisNotesDlg::ReferenceFaceName() const
{
    if (TargetSide)
        return TargetFontName;
    if (SourceTextType == 0)
        return u"Hebpar";
    if (SourceTextType == 1 || SourceTextType == 2)
        return u"SIL Ulysses";
    return CString();
}

void CAnalysisNotesDlg::ApplyFontRuns()
{
    FontsPending = FALSE;
    // Each run moves the selection, so drawing is held back until all of them are done to avoid
    // flicker.
    NotesEdit.SetRedraw(FALSE);
    const long length = EditorLength(NotesEdit);
    // Runs that reach past the text (damaged, or another text's) colour only
    // what is there; the prefix is never part of one.
    for (const auto& [first, last] : FontRuns(NoteFonts).Runs()) {
        // Runs count from 1 and include their last character, while the editor counts from 0 and
        // excludes the end. Run 3 to 7 becomes positions 2 to 7, five characters; run 5 to 20 in a
        // text of 12 characters becomes 4 to 12.
        const long start = std::max(first - 1, 2);
        const long end = std::min<long>(last, length);
        if (end > start)
            ApplyReferenceFontRun(start, end);
    }
    // From here on the editor's own formatting holds the fonts, and GetNoteFontRuns reads them
    // from there when the note is stored.
    NoteFonts.Empty();
    UseDefaultFont();
    NotesEdit.SetRedraw(TRUE);
    NotesEdit.Invalidate();
}

void CAnalysisNotesDlg::FormatNotePrefix() { FontRuns::HideLeadingBlank(NotesEdit); }

// The format is set on an empty selection at the end of the text, so it governs what is typed next
// and leaves existing characters alone. The caret therefore moves to the end.
void CAnalysisNotesDlg::UseDefaultFont()
{
    ReferenceFontOn = FALSE;
    const long end = EditorLength(NotesEdit);
    NotesEdit.SetSel(end, end);
    CHARFORMAT2 arial;
    FontRuns::FaceFormat(arial, u"Arial", 230);
    NotesEdit.SetSelectionCharFormat(arial);
}

// Works like UseDefaultFont, caret move included, but for the face of the reference language.
void CAnalysisNotesDlg::UseReferenceFont()
{
    ReferenceFontOn = TRUE;
    const long end = EditorLength(NotesEdit);
    NotesEdit.SetSel(end, end);
    CHARFORMAT2 format;
    FontRuns::FaceFormat(format, ReferenceFaceName(), TargetSide ? 230 : 210);
    NotesEdit.SetSelectionCharFormat(format);
}

void CAnalysisNotesDlg::OnChangeNotes()
{
    // SetTextEx below can raise this notification again; without the flag the repair would call
    // itself.
    if (m_repairing)
        return;
    // An empty answer means that the prefix is intact, which is the usual case on a keystroke.
    const CString repaired = CNewWordGlossDlg::RepairedPrefix(EditorText(NotesEdit));
    if (repaired.IsEmpty())
        return;
    m_repairing = TRUE;
    NotesText = repaired;
    NotesEdit.SetTextEx(NotesText, 1200, ST_DEFAULT);
    FormatNotePrefix();
    // Typing continues in the default font after a repair, so the background and ReferenceFontOn
    // are reset together.
    NotesEdit.SetBackgroundColor(FALSE, PlainColour);
    ReferenceFontOn = FALSE;
    m_repairing = FALSE;
}

void CAnalysisNotesDlg::OnKillfocusNotes()
{
    // The window check covers a notification that comes while the control isn't attached. A
    // read-only editor keeps its own background colour.
    if (!NotesEdit.GetSafeHwnd() || NotesEdit.GetStyle() & ES_READONLY)
        return;
    NotesEdit.SetBackgroundColor(FALSE, PlainColour);
    // Leaving the editor ends typing in the reference font, so the next visit starts with the
    // default font and the plain background.
    UseDefaultFont();
}

// Every press of Alt in the editor arrives here once, as its key event: it
// switches the typing font and the background together. A second switch on
// the same press, through the dialog's notification entry and message
// pre-translation, would switch the font straight back.
void CAnalysisNotesDlg::OnMsgfilterNotes(NMHDR* pNMHDR, LRESULT* pResult)
{
    const MSGFILTER* filter = reinterpret_cast<const MSGFILTER*>(pNMHDR);
    if (filter->msg == WM_SYSKEYDOWN && filter->wParam == VK_MENU && Editable) {
        if (ReferenceFontOn) {
            UseDefaultFont();
            NotesEdit.SetBackgroundColor(FALSE, PlainColour);
        } else {
            UseReferenceFont();
            NotesEdit.SetBackgroundColor(FALSE, ReferenceTypingColour);
        }
    }
    *pResult = 0;
}

void CAnalysisNotesDlg::OnPaint()
{
    {
        // The inner scope ends the paint cycle and validates the window before ApplyFontRuns
        // invalidates the editor.
        CPaintDC dc(this);
    }
    if (FontsPending)
        ApplyFontRuns();
}

// ---- Verses -----------------------------------------------------------------

BOOL CAnalysisNotesDlg::StoreShownNote()
{
    // TRUE means that nothing stands in the way of going on, so a read-only note counts as
    // success. In the topic modes the answer is TRUE in every case; only a verse note can report a
    // failed save.
    if (!Document || !Editable)
        return TRUE;
    // This call must come before the saves, as it also brings NotesText up to date with the
    // editor.
    const CString runs = GetNoteFontRuns();
    if (Mode == 3 || Mode == 4) {
        if (!CurrentTopic.IsEmpty())
            Document->SaveNotesTopic(CurrentTopic, TargetSide, NotesText, runs);
        return TRUE;
    }
    return Document->SaveVerseNote(Book, Chapter, Verse, TargetSide, NotesText, runs);
}

// The old note is stored while Book, Chapter and Verse still name its verse; only then do they
// move on.
void CAnalysisNotesDlg::StepVerse(BOOL forward)
{
    if (!Document || (Mode != 1 && Mode != 2))
        return;
    // A note that could not be stored stays with its verse, for the person
    // to keep elsewhere.
    if (!StoreShownNote())
        return;
    NotesEdit.SetTextEx(CString(), 1200, ST_DEFAULT);
    if (forward)
        CReferenceUtils::NextVerse(Book, Chapter, Verse, SourceTextType, Document);
    else
        CReferenceUtils::PreviousVerse(Book, Chapter, Verse, SourceTextType, Document);
    ReferenceChanged = TRUE;
    ReferenceText = CReferenceUtils::FormatReference(Book, Chapter, Verse, SourceTextType, Document);
    UpdateData(FALSE);
    Document->GetVerseNotes(Book, Chapter, Verse, TargetSide, NotesText, NoteFonts);
    CString text = NotesText;
    // A marker is taken off here for display only, in a note that can't be edited and so isn't
    // written back.
    if (Mode == 1 && SourceTextType == 6 && !Editable) {
        text = StripIntroductionMarker(NotesText, PreprocessorKind);
        // Indexed by PreprocessorKind, which StripIntroductionMarker keeps between 0 and 4. A new
        // kind needs both an entry here and a wider digit range there.
        static const char16_t* const kinds[] = {u"", u"Feature Collapsing", u"Text Preprocessors",
            u"Direct Speech Styles", u"Relative Clause Strategies"};
        Show(IDC_TEXT_PREPROCESSORS, PreprocessorKind > 0);
        if (PreprocessorKind > 0)
            GetDlgItem(IDC_TEXT_PREPROCESSORS)->SetWindowText(kinds[PreprocessorKind]);
    }
    ShowNote(text, NoteFonts);
}

void CAnalysisNotesDlg::OnNext() { StepVerse(TRUE); }

void CAnalysisNotesDlg::OnPrevious() { StepVerse(FALSE); }

// ---- Storing and closing ----------------------------------------------------

void CAnalysisNotesDlg::OnSaveNotes() { StoreShownNote(); }

// With an owner the dialog is modeless and EndDialog would not fit. The message is posted, not
// sent, so the owner handles it after this call has returned and can then destroy the dialog; it
// carries 1 for OK and 2 for any other answer.
void CAnalysisNotesDlg::CloseWith(int answer)
{
    if (Owner)
        Owner->PostMessage(ClosedMessage, answer == IDOK ? 1 : 2, 0);
    else
        EndDialog(answer);
}

void CAnalysisNotesDlg::OnOK()
{
    if (!StoreShownNote())
        return;
    // OnInitDialog opens this topic the next time. Cancel doesn't record it.
    if (Document && Editable && (Mode == 3 || Mode == 4) && !CurrentTopic.IsEmpty())
        Document->SetLastNotesTopic(TargetSide, CurrentTopic);
    CloseWith(IDOK);
}

// Only typing since the last store is dropped; notes saved on the way by a verse step or topic
// switch stay saved.
void CAnalysisNotesDlg::OnCancel() { CloseWith(IDCANCEL); }

void CAnalysisNotesDlg::OnClose() { OnCancel(); }

void CAnalysisNotesDlg::OnCut() { NotesEdit.Cut(); }

void CAnalysisNotesDlg::OnCopy() { NotesEdit.Copy(); }

void CAnalysisNotesDlg::OnPaste() { NotesEdit.Paste(); }

void CAnalysisNotesDlg::OnSelectAll() { NotesEdit.SetSel(0, -1); }

void CAnalysisNotesDlg::OnAutoDisplayAnalysisNotes()
{
    // The setting is written at the click, so closing with Cancel doesn't undo it.
    UpdateData(TRUE);
    if (Document)
        Document->SetDisplayHelpNotesInGrammarIntroduction(AutoDisplay ? 1 : 0);
}

void CAnalysisNotesDlg::OnTextPreprocessors() { AfxMessageBox(u"This needs to be updated."); }

// ---- Topics -----------------------------------------------------------------

void CAnalysisNotesDlg::FillTopicList()
{
    // Resetting the list also loses its selection, so each caller selects a topic afterwards.
    TopicList.ResetContent();
    TopicCount = 0;
    if (!Document)
        return;
    const CString names = Mode == 4 ? Document->GetRuleTopicNames() : Document->GetNotesTopics(TargetSide);
    for (const CString& name : BarredNames(names)) {
        TopicList.AddString(name);
        ++TopicCount;
    }
}

void CAnalysisNotesDlg::LoadTopic(const CString& topic)
{
    // StoreShownNote saves the editor's text under CurrentTopic. The old note must be stored
    // before this assignment, or it would land under the new topic.
    CurrentTopic = topic;
    CString text, runs;
    if (!topic.IsEmpty() && Document)
        Document->GetGeneralNote(topic, TargetSide, text, runs);
    // Runs made up of blanks alone count as no runs. An empty topic skips the lookup and leaves
    // the editor with just its prefix.
    if (runs.Trim().IsEmpty())
        runs.Empty();
    ShowNote(text, runs);
    NotesEdit.SetFocus();
}

void CAnalysisNotesDlg::SelectTopic(const CString& topic)
{
    SelectedTopic = TopicList.FindStringExact(-1, topic);
    TopicList.SetCurSel(SelectedTopic);
    LoadTopic(topic);
}

void CAnalysisNotesDlg::OnSelchangeTopic()
{
    // The list already shows the new choice, but the save goes by CurrentTopic, so the text still
    // reaches the topic it was typed for.
    StoreShownNote();
    const int index = TopicList.GetCurSel();
    CString topic;
    if (index >= 0)
        TopicList.GetLBText(index, topic);
    SelectedTopic = index;
    LoadTopic(topic);
}

// Takes the highest number in use plus one and leaves gaps unfilled: "Verbs/3|Nouns/7|" gives 8,
// an empty list gives 1.
CString CAnalysisNotesDlg::NextTopicNumber(const CString& topics)
{
    int next = 1;
    for (const CString& entry : BarredNames(topics)) {
        const int slash = entry.Find(u'/');
        const CString number = slash < 0 ? CString() : entry.Mid(slash + 1);
        // An entry without a plain number counts as 0. At most eight digits are accepted, so
        // neither the conversion nor the added one can overflow an int.
        const int value =
            !number.IsEmpty() && number.SpanIncluding(u"0123456789") == number && number.GetLength() < 9
            ? _wtoi(number)
            : 0;
        next = std::max(next, value + 1);
    }
    return Decimal(next);
}

// An empty answer means that the name can be used; otherwise the answer is the message to show.
// The bar and slash are refused because the stored list uses them to separate entries and numbers.
CString CAnalysisNotesDlg::TopicNameProblem(const CString& name, const CString& topicNames)
{
    if (name.Find(u'|') >= 0)
        return u"A vertical bar ('|') is not allowed in Grammar Topic names.  Please enter another name.";
    if (name.Find(u'/') >= 0)
        return u"A forward slash ('/') is not allowed in Grammar Topic names.  Please enter another name.";
    // The topic's notes get columns of its name when they are first stored:
    // a name no column can take is refused now, not then.
    const CString problem = CQM1Doc::TypedTextProblem(name, u"topic name", CQM1Doc::NotesTopicForbidden, 0, TRUE);
    if (!problem.IsEmpty())
        return problem;
    // Each topic owns a column of its name and one with "Fonts" after it,
    // beside the table's own ID and LastTopic; the engine's names ignore case.
    std::vector<CString> taken{u"ID", u"LastTopic"};
    for (const CString& topic : BarredNames(topicNames)) {
        if (topic.CompareNoCase(name) == 0)
            return u"This topic is already in the list.";
        taken.push_back(topic);
        taken.push_back(topic + u"Fonts");
    }
    // Both columns the new topic would own are compared. If "Verb" exists, "verbfonts" is refused
    // because that column is taken; if "VerbFonts" exists, "Verb" is refused because its own fonts
    // column would clash.
    for (const CString& column : taken)
        if (column.CompareNoCase(name) == 0 || column.CompareNoCase(name + u"Fonts") == 0)
            return u"The name \"" + name + u"\" is too much like the name of another topic or of its fonts.  "
                                           u"Please enter another name.";
    return CString();
}

BOOL CAnalysisNotesDlg::AskTopicName(int mode, const CString& start, CString& name)
{
    OpenerInputs in;
    in.doc = Document;
    in.mode = mode;
    in.text = start;
    in.fontName = u"Arial";
    OpenerResults out;
    // On FALSE the caller's name is left unchanged. An accepted but empty name still returns TRUE,
    // so callers have to deal with it.
    if (CWindowOpeners::RunModal(OpenerWindow::NewWord, in, out, this) != IDOK)
        return FALSE;
    name = out.resultText;
    return TRUE;
}

void CAnalysisNotesDlg::OnNewTopic()
{
    if (Mode != 4 || !Document)
        return;
    CString name;
    if (!AskTopicName(29, CString(), name))
        return;
    // Stored even if the name is refused below; SelectTopic would otherwise replace the text that
    // is still in the editor.
    StoreShownNote();
    if (name.IsEmpty())
        return;
    const CString topics = Document->GetRuleTopics();
    // The notes topics are checked too, since they already own columns that the new topic's
    // columns could clash with.
    const CString problem = TopicNameProblem(name, Document->GetRuleTopicNames() + Document->GetNotesTopics(TRUE));
    if (!problem.IsEmpty()) {
        AfxMessageBox(problem);
        return;
    }
    // Each entry is the name, a slash, the number and a closing bar, so a new one can be appended
    // directly: "Adverbs/8|".
    Document->SetRuleTopics(topics + name + u"/" + NextTopicNumber(topics) + u"|");
    TopicsChanged = TRUE;
    FillTopicList();
    // The first topic undoes the locked state that an empty list leaves behind.
    if (TopicCount == 1) {
        Editable = TRUE;
        SetEditorWritable(TRUE);
        Show(IDC_RENAME_TOPIC, TRUE);
        Show(IDC_DELETE_TOPIC, TRUE);
        Show(IDC_EXPORT_NOTES, TRUE);
    }
    SelectTopic(name);
}

BOOL CAnalysisNotesDlg::HasTopicColumns(const CString& topic)
{
    // Bars on both sides force a match on the whole name, so "Verb" isn't found in "Verbs|Nouns|".
    return (u"|" + Document->GetNotesTopics(TargetSide)).Find(u"|" + topic + u"|") >= 0;
}

BOOL CAnalysisNotesDlg::ChangeTopicsAtOnce(const std::function<BOOL()>& change)
{
    // The document calls made inside a change hand back no result here, so the failure counter is
    // compared instead. The step counts as done only if change returns TRUE and the counter hasn't
    // moved.
    const int failures = CQM1Doc::EngineFailuresShown;
    return Document->ChangeDatabaseAtOnce(TargetSide ? Document->CurrentLanguage : Document->OntologyDatabaseName,
        [&]() -> BOOL { return change() && CQM1Doc::EngineFailuresShown == failures; });
}

void CAnalysisNotesDlg::OnRenameTopic()
{
    if (!Document || CurrentTopic.IsEmpty())
        return;
    CString name;
    if (!AskTopicName(11, CurrentTopic, name) || name == CurrentTopic)
        return;
    // Saved under the old name while the columns still carry it.
    StoreShownNote();
    // Checked against both lists before anything changes, so a refused name
    // leaves the list and the columns as they were.
    CString others;
    const CString names = (Mode == 4 ? Document->GetRuleTopicNames() : CString()) + Document->GetNotesTopics(TargetSide);
    // The topic itself is left out of the comparison, so a change of case alone, such as "verbs"
    // to "Verbs", is accepted.
    for (const CString& topic : BarredNames(names))
        if (topic != CurrentTopic)
            others += topic + u"|";
    const CString problem = TopicNameProblem(name, others);
    if (!problem.IsEmpty()) {
        // The message is recognised by its full wording, so this string must stay identical to the
        // one in TopicNameProblem.
        AfxMessageBox(problem == u"This topic is already in the list." ? CString(u"There is already a topic with this new name.")
                                                                        : problem);
        return;
    }
    // The columns and the list of grammar topics change together: a kill or
    // a refusal between them would leave the list naming a topic that has
    // no columns.
    const BOOL renamed = ChangeTopicsAtOnce([&]() -> BOOL {
        Document->RenameNotesTopic(CurrentTopic, name, TargetSide);
        if (!HasTopicColumns(name))
            return FALSE;
        if (Mode == 4) {
            // The added bar lets the first entry match like the others, and Mid(1) takes it off
            // again. Renaming Nouns to Names turns "Verbs/3|Nouns/7|" into "Verbs/3|Names/7|"; the
            // number stays, so rules that refer to it keep their topic.
            const CString list = u"|" + Document->GetRuleTopics();
            const CString entry = u"|" + CurrentTopic + u"/";
            const int at = list.Find(entry);
            if (at >= 0)
                Document->SetRuleTopics((list.Left(at) + u"|" + name + u"/" + list.Mid(at + entry.GetLength())).Mid(1));
        }
        return TRUE;
    });
    if (!renamed)
        return;
    TopicsChanged = TRUE;
    FillTopicList();
    SelectTopic(name);
}

void CAnalysisNotesDlg::OnDeleteTopic()
{
    if (!Document || CurrentTopic.IsEmpty())
        return;
    CString answer;
    // The dialog serves as a confirmation here: the returned text isn't used.
    if (!AskTopicName(10, CurrentTopic, answer))
        return;
    // Read before the entry is removed, because both the rules and the list entry are found by it.
    const CString number = Mode == 4 ? Document->GetRuleTopicEntry(CurrentTopic) : CString();
    if (Mode == 4) {
        const int rules = Document->CountRulesWithTopic(number);
        CString question;
        if (rules == 1)
            question = u"Warning: There is 1 rule that has been assigned to this topic.  Do you still want to delete "
                       u"this topic?";
        else if (rules > 1)
            question.Format(u"Warning: There are %i rules that have been assigned to this topic.  Do you still want "
                            u"to delete this topic?",
                rules);
        if (!question.IsEmpty() && AfxMessageBox(question, MB_YESNO) == IDNO)
            return;
    }
    // The columns, the rules' keys and the list of grammar topics go
    // together, so that no rule or list entry names a topic that is gone.
    const BOOL deleted = ChangeTopicsAtOnce([&]() -> BOOL {
        Document->DeleteNotesTopicField(CurrentTopic, TargetSide);
        // If the columns are still there the deletion failed, and the rules and the topic list are
        // left alone.
        if (HasTopicColumns(CurrentTopic))
            return FALSE;
        if (Mode == 4) {
            Document->RemoveGrammarTopicFromRules(CurrentTopic + u"/" + number);
            const CString list = u"|" + Document->GetRuleTopics();
            const CString entry = u"|" + CurrentTopic + u"/" + number + u"|";
            // Left(at + 1) keeps the bar before the entry while the entry's closing bar goes, so
            // the neighbours stay separated: removing Nouns from "Verbs/3|Nouns/7|" leaves
            // "Verbs/3|".
            const int at = list.Find(entry);
            if (at >= 0)
                Document->SetRuleTopics((list.Left(at + 1) + list.Mid(at + entry.GetLength())).Mid(1));
        }
        return TRUE;
    });
    if (!deleted)
        return;
    TopicsChanged = TRUE;
    FillTopicList();
    SelectedTopic = 0;
    TopicList.SetCurSel(0);
    // The deleted topic's text is still in the editor. Loading another topic, or none, replaces
    // both it and CurrentTopic, so a later store can't write it under the old name.
    if (TopicCount > 0) {
        CString first;
        TopicList.GetLBText(0, first);
        LoadTopic(first);
    } else {
        Editable = FALSE;
        SetEditorWritable(FALSE);
        LoadTopic(CString());
        Show(IDC_RENAME_TOPIC, FALSE);
        Show(IDC_DELETE_TOPIC, FALSE);
    }
}

// Compares the number of the topic selected in the list with the rule's barred list. The
// surrounding bars keep number 2 from matching inside "3|12".
BOOL CAnalysisNotesDlg::RuleHasSelectedTopic(const CString& grammarTopics)
{
    if (grammarTopics.IsEmpty() || !Document)
        return FALSE;
    const int index = TopicList.GetCurSel();
    if (index < 0)
        return FALSE;
    CString name;
    TopicList.GetLBText(index, name);
    const CString number = Document->GetRuleTopicEntry(name);
    return !number.IsEmpty() && (u"|" + grammarTopics + u"|").Find(u"|" + number + u"|") >= 0;
}

void CAnalysisNotesDlg::OnRulesForThisTopic()
{
    if (!Document)
        return;
    CQM1Doc& doc = *Document;
    doc.ShowWaitCursor();
    CString list;
    for (const TopicRuleWalk& walk : TopicRuleWalks()) {
        // These rule types can carry a source language label. A rule labelled for Hebrew or Greek
        // is left out when the current source text is another type; the labels must match with
        // both trailing blanks.
        const BOOL labelled = walk.ruleType == 12 || walk.ruleType == 10 || walk.ruleType == 7 || walk.ruleType == 13;
        for (int category : walk.categories) {
            const int groups = doc.GetRuleGroupCount(walk.ruleType, category, TRUE);
            // Groups and rules are numbered from 1, so both loops include their upper bound.
            for (int g = 1; g <= groups; ++g) {
                const CString group = doc.GetRuleGroupName(walk.ruleType, category, g, TRUE);
                const int rules = doc.CountRulesInGroup(walk.ruleType, category, group, TRUE, CString());
                for (int n = 1; n <= rules; ++n) {
                    if (labelled) {
                        const CString label = doc.GetRuleSourceLanguageLabel(walk.ruleType, group, n, TRUE);
                        if (label == u"Hebrew:  " && SourceTextType != 0)
                            continue;
                        if (label == u"Greek:  " && SourceTextType != 1 && SourceTextType != 2)
                            continue;
                    }
                    if (!RuleHasSelectedTopic(doc.GetRuleGrammarTopics(walk.ruleType, category, group, n, TRUE)))
                        continue;
                    // One line for each rule holds type, category, group and number: type 4 in
                    // category 102 gives "@@4@102@", then the group and "@3". A type that doesn't
                    // write its category keeps the empty field, as in "@@12@@", so the later
                    // fields keep their places.
                    list += u"@@" + Decimal(walk.ruleType) + u"@" + (walk.writesCategory ? Decimal(category) : CString())
                        + u"@" + group + u"@" + Decimal(n) + u"\r\n";
                }
            }
        }
    }
    // The arrow comes back before either the message box or the picker waits for the user.
    doc.ShowArrowCursor();
    if (list.IsEmpty()) {
        AfxMessageBox(u"None of the rules contain the selected grammar topic.");
        return;
    }
    CSelectRuleToEditDlg picker(this);
    picker.Mode = 1;
    picker.RulesText = list;
    picker.Document = &doc;
    picker.DoModal();
}

// Topics come out in the order of the rule topic list, each as its name, its note and a blank
// line. The font runs are fetched with the note but left out, since the result is plain text.
CString CAnalysisNotesDlg::NotesExportText(CQM1Doc& doc)
{
    CString text;
    for (const CString& name : BarredNames(doc.GetRuleTopicNames())) {
        CString note, runs;
        doc.GetGeneralNote(name, TRUE, note, runs);
        text += name + u"\r\n" + note + u"\r\n\r\n";
    }
    return text;
}

void CAnalysisNotesDlg::OnExportNotes()
{
    if (!Document)
        return;
    // The export reads the notes from the document, so text still being edited has to be stored
    // first to be included.
    StoreShownNote();
    // The file dialog can change the process's current directory, so it is put back whether or not
    // a file was chosen.
    const CString folder = AfxGetCurrentDirectory();
    CFileDialog dialog(FALSE, u"txt", u"", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
        u"Text Files (*.txt)|*.txt|All Files (*.*)|*.*||", this);
    const INT_PTR answer = dialog.DoModal();
    SetCurrentDirectory(folder);
    if (answer != IDOK)
        return;
    Document->ShowWaitCursor();
    // Whole texts, however long; the old file stays when writing fails.
    if (!AfxWriteTextFile(dialog.GetPathName(), NotesExportText(*Document), CTextFile::encodingUtf16))
        AfxMessageBox(u"The notes could not be written to " + dialog.GetPathName() + u".");
    Document->ShowArrowCursor();
}
