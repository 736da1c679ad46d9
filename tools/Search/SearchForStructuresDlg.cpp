/*
 * Runs the dialog in which the user builds a structure pattern, chooses the texts to search and
 * sees the results. Pattern holds the tokens; RedisplayStructure gives each one a grid column, and
 * the grid's paint event draws it from the same data. The line heights measured in OnInitDialog
 * drive layout, painting and the mouse zones, so the fonts must exist first. When the choice of
 * texts changes, ShowSearchTexts reloads the range and ResetSearchStart drops a search under way.
 * With OwnerView set, closing the dialog is left to that owner.
 */
#include "tools/Search/SearchForStructuresDlg.h"

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "shared/TaggedTipText.h"
#include "tools/Search/SearchPassages.h"

using D = CSearchForStructuresDlg;

namespace {

// Face and size (twips) with bold off as the default format of a panel.
void SetFaceAndSize(CRichEditCtrl& edit, const CString& face, int twips)
{
    CHARFORMAT2 format = TaggedTipText::SizedFormat(face, twips);
    edit.SetDefaultCharFormat(format);
}

}  // namespace

// Prepares the dialog for modeless use. The caller owns the object and still has to call Create on
// it. ownerView is not the window's parent but the receiver of the WM_STRUCTURE_SEARCH_CLOSED
// message that OnCancel posts, so it has to stay valid while the dialog is open.
std::unique_ptr<CSearchForStructuresDlg> CSearchForStructuresDlg::ForOwner(CWnd* ownerView)
{
    auto dialog = std::make_unique<CSearchForStructuresDlg>();
    dialog->m_pParentWnd = nullptr;
    dialog->OwnerView = ownerView;
    return dialog;
}

CSearchForStructuresDlg::CSearchForStructuresDlg(CWnd* pParent) : CDialog(IDD_SEARCH_FOR_STRUCTURES, pParent) {}

BOOL CSearchForStructuresDlg::Create() { return CDialog::Create(IDD, nullptr); }

// WM_DRAWITEM is needed because the trigger combo is owner-drawn. WM_MOUSEMOVE reaches the dialog
// for its own surface, while moves over the grid come in as a grid event; that difference is how
// leaving the grid is noticed.
BEGIN_MESSAGE_MAP(CSearchForStructuresDlg, CDialog)
    ON_BN_CLICKED(IDC_TEXT, &D::OnText)
    ON_BN_CLICKED(IDC_MULTIPLE_TEXTS, &D::OnMultipleTexts)
    ON_BN_CLICKED(IDC_ADD_TO_PROBLEM_TEXTS, &D::OnAddReferencesToProblemTexts)
    ON_BN_CLICKED(IDC_WORD_DOCS, &D::OnWordDocs)
    ON_BN_CLICKED(IDC_ANALYSIS_SCREEN, &D::OnAnalysisScreen)
    ON_BN_CLICKED(IDC_MAIN_PROPOSITION, &D::OnMainProposition)
    ON_BN_CLICKED(IDC_SUBORDINATE_PROPOSITION, &D::OnSubordinateProposition)
    ON_BN_CLICKED(IDC_OBJECT_PHRASE, &D::OnObjectPhrase)
    ON_BN_CLICKED(IDC_EVENT_PHRASE, &D::OnEventPhrase)
    ON_BN_CLICKED(IDC_OBJECT_ATTRIBUTE_PHRASE, &D::OnObjectAttributePhrase)
    ON_BN_CLICKED(IDC_EVENT_ATTRIBUTE_PHRASE, &D::OnEventAttributePhrase)
    ON_BN_CLICKED(IDC_FEATURES, &D::OnFeatures)
    ON_BN_CLICKED(IDC_ADD_WORD, &D::OnAddWord)
    ON_BN_CLICKED(IDC_INSERT_WORD, &D::OnInsertWord)
    ON_BN_CLICKED(IDC_NOT_PRESENT, &D::OnNotPresent)
    ON_BN_CLICKED(IDC_MOVE, &D::OnMove)
    ON_BN_CLICKED(IDC_DELETE, &D::OnDelete)
    ON_BN_CLICKED(IDC_NOMINAL_INDICES, &D::OnSetNominalIndices)
    ON_BN_CLICKED(IDC_IMPORT_VERSE, &D::OnImportVerse)
    ON_BN_CLICKED(IDC_INPUT_EDITOR, &D::OnInputEditor)
    ON_BN_CLICKED(IDC_TRIGGER_CONCEPT, &D::OnTriggerConcept)
    ON_CBN_CLOSEUP(IDC_TRIGGER_COMBO, &D::OnCloseupTriggerConcept)
    ON_BN_CLICKED(IDC_START_SEARCH, &D::OnStartSearch)
    ON_BN_CLICKED(IDC_CANCEL_SEARCH, &D::OnCancelSearch)
    ON_WM_DRAWITEM()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CSearchForStructuresDlg, CDialog)
    ON_EVENT(CSearchForStructuresDlg, IDC_STRUCTURE_GRID, 54, OnDrawCellGrid1325, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSearchForStructuresDlg, IDC_STRUCTURE_GRID, -606, OnMouseMoveGrid1325, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CSearchForStructuresDlg, IDC_STRUCTURE_GRID, 50, OnCellEditedGrid1325,
        VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSearchForStructuresDlg, IDC_STRUCTURE_GRID, -602, OnKeyDownGrid1325, VTS_PI2 VTS_I2)
END_EVENTSINK_MAP()

void CSearchForStructuresDlg::DoDataExchange(CDataExchange* pDX)
{
    // The first pass attaches the control members to their windows, so StructureGrid, TriggerCombo
    // and the panels cannot be used before CDialog::OnInitDialog has run.
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TRIGGER_COMBO, TriggerCombo);
    DDX_Control(pDX, IDC_STRUCTURE_GRID, StructureGrid);
    DDX_Control(pDX, IDC_WORD_DOC_ENGLISH, WordDocEnglishEdit);
    DDX_Control(pDX, IDC_WORD_DOC_TARGET, WordDocTargetEdit);
    DDX_Control(pDX, IDC_WORD_DOC_REFERENCE, WordDocReferenceEdit);
    DDX_Control(pDX, IDC_SAVED_ENGLISH, SavedEnglishEdit);
    DDX_Control(pDX, IDC_SAVED_TARGET, SavedTargetEdit);
    DDX_CBIndex(pDX, IDC_TRIGGER_COMBO, TriggerIndex);
    // DDX_Radio takes the first button of the group and counts from there: 0 is Word Docs, 1 is
    // Analysis Screen. The order of the two buttons in the template and the group flag on the
    // first one must therefore stay as they are.
    DDX_Radio(pDX, IDC_WORD_DOCS, DisplayChoice);
    DDX_Check(pDX, IDC_MULTIPLE_TEXTS, MultipleTexts);
    DDX_Check(pDX, IDC_ADD_TO_PROBLEM_TEXTS, AddToProblemTexts);
    DDX_Text(pDX, IDC_TEXTS, TextsText);
    // A DDV call has to follow directly on the DDX call of the same control, because MFC reports a
    // failed check against the control exchanged last.
    DDV_MaxChars(pDX, TextsText, 200);
    DDX_Text(pDX, IDC_CURRENT_REFERENCE, CurrentReferenceText);
    DDV_MaxChars(pDX, CurrentReferenceText, 100);
}

// Called before the control members are attached, so the controls are reached by id through
// GetDlgItem. The template creates the panels and their titles hidden; here they get their pixel
// places and are shown. An id added to the table must exist in the template, since the result of
// GetDlgItem is used without a test.
void CSearchForStructuresDlg::PlaceResultPanels()
{
    MoveWindow(1, 1, 800, 650);
    const struct {
        int id, x, y, cx, cy;
    } places[] = {
        {IDC_WORD_DOC_REFERENCE, 290, 270, 200, 23},
        {IDC_WORD_DOC_ENGLISH, 10, 300, 378, 100},
        {IDC_WORD_DOC_TARGET, 398, 300, 378, 100},
        {IDC_SAVED_ENGLISH, 10, 425, 378, 180},
        {IDC_SAVED_TARGET, 398, 425, 378, 180},
        {IDC_WORD_DOC_ENGLISH_TITLE, 120, 280, 130, 18},
        {IDC_WORD_DOC_TARGET_TITLE, 520, 280, 130, 18},
        {IDC_SAVED_ENGLISH_TITLE, 10, 405, 360, 18},
        {IDC_SAVED_TARGET_TITLE, 410, 405, 360, 18},
    };
    for (const auto& p : places) {
        CWnd* control = GetDlgItem(p.id);
        control->MoveWindow(p.x, p.y, p.cx, p.cy);
        control->ShowWindow(SW_SHOW);
    }
    // Without a document both names are empty and the titles end in "()".
    const CString english = Doc ? Doc->GetAudienceName(1, u"English") : CString();
    const CString target = Doc ? Doc->GetAudienceName(1, CString()) : CString();
    SetDlgItemText(IDC_SAVED_ENGLISH_TITLE, u"Saved English Verse (" + english + u")");
    SetDlgItemText(IDC_SAVED_TARGET_TITLE, u"Saved Target Verse (" + target + u")");
}

// Makes the fonts for the grid and the trigger list once per dialog object. The controls must
// already be attached, for their device contexts are used, and SourceTextType must be set, for it
// decides the source face and size.
void CSearchForStructuresDlg::CreateFonts()
{
    if (ArialFont.GetSafeHandle())
        return;  // made by the first window of this object
    CDC* gridDc = StructureGrid.GetDC();
    const int targetSize = Doc ? Doc->GetTargetFontSize(FALSE, CString()) : 10;
    const CString targetFace = Doc ? Doc->GetTargetFontName(FALSE, CString()) : CString(u"Arial");
    // CreatePointFont counts in tenths of a point, so a size of 10 is passed as 100. The grid's
    // context is given so that the height suits the device the text is drawn on. A failure is
    // reported, and the work goes on.
    if (!TargetFont.CreatePointFont(targetSize * 10, targetFace, gridDc))
        AfxMessageBox(u"Unable to create target font.");
    if (!ArialFont.CreatePointFont(100, u"Arial", gridDc))
        AfxMessageBox(u"Unable to create Arial font.");
    const CString sourceFace = Doc ? Doc->GetSourceFontName(SourceTextType) : CString(u"Arial");
    const int sourceSize = Doc ? Doc->GetSourceFontSize(SourceTextType) : 10;
    if (!SourceFont.CreatePointFont(sourceSize * 10, sourceFace, gridDc))
        AfxMessageBox(u"Unable to create source font.");
    StructureGrid.ReleaseDC(gridDc);
    CDC* comboDc = TriggerCombo.GetDC();
    // The list has its own source font: 13 points for source text type 0 and 11 points for the
    // others. The item heights of 23 and 20 set in OnInitDialog go with these sizes, so change
    // them together.
    if (!ComboSourceFont.CreatePointFont(SourceTextType == 0 ? 130 : 110, sourceFace, comboDc))
        AfxMessageBox(u"Unable to create source font.");
    if (!ComboArialFont.CreatePointFont(100, u"Arial", comboDc))
        AfxMessageBox(u"Unable to create Arial font.");
    TriggerCombo.ReleaseDC(comboDc);
}

// The order matters here: window placing first, then the base class, which attaches the controls,
// then the state, the fonts, the measured heights, and at last the pattern and the texts that are
// shown with them.
BOOL CSearchForStructuresDlg::OnInitDialog()
{
    if (OpenMode == 1 || OpenMode == 3) {
        // The result panels below the structure.
        PlaceResultPanels();
        CenterWindow();
        // Modes 1 and 3 both open with the result panels, but mode 1 alone lets the user switch
        // between Word Docs and Analysis Screen; in mode 3 those buttons stay hidden.
        if (OpenMode == 1) {
            for (const int id : {IDC_DISPLAY_GROUP, IDC_WORD_DOCS, IDC_ANALYSIS_SCREEN})
                GetDlgItem(id)->ShowWindow(SW_SHOW);
        }
        // Set ahead of CDialog::OnInitDialog, whose UpdateData(FALSE) copies it to the radio
        // buttons. Zero means that the panels are showing, which matches the window just enlarged.
        DisplayChoice = 0;
    } else {
        CenterWindow();
    }
    CWaitCursor wait;
    CDialog::OnInitDialog();

    Pattern.ClearTokenMarks();
    TriggerListFiltered = FALSE;
    Pattern.PatternFieldSeparator = u"~|";
    HoveredToken = -1;
    Pattern.SelectedToken = -1;
    ResumePosition = 0;
    // Both start equal. SourceTextType may change with the texts chosen, while
    // OpeningSourceTextType keeps the first value so that OnCancel can select it in the document
    // again.
    SourceTextType = OpeningSourceTextType = Doc ? Doc->CurrentSourceTextType : 0;
    ActiveEntryShown = MultipleTexts = SearchUnderWay = FALSE;
    PendingSearchTexts.Empty();

    CreateFonts();
    // The heights of the word line (source font) and the label line (Arial) are kept as members.
    // LayoutStructureGrid, OnDrawCellGrid1325 and the zone test of OnMouseMoveGrid1325 have to
    // agree on them, or the mouse would find the label where the word is drawn.
    CDC* gridDc = StructureGrid.GetDC();
    CFont* previous = gridDc->SelectObject(&SourceFont);
    WordLineHeight = gridDc->GetTextExtent(u"Xg").cy;
    gridDc->SelectObject(&ArialFont);
    LabelLineHeight = gridDc->GetTextExtent(u"Ag").cy;
    gridDc->SelectObject(previous);
    StructureGrid.ReleaseDC(gridDc);

    const int itemHeight = SourceTextType == 0 ? 23 : 20;
    // Index -1 sets the height of the closed selection field, 0 that of the list entries. In a
    // fixed-height owner-drawn combo one value holds for the whole list.
    TriggerCombo.SetItemHeight(-1, itemHeight);
    TriggerCombo.SetItemHeight(0, itemHeight);
    // Phrases and clauses have no trigger concept.
    TriggerCombo.EnableWindow(SearchCategory < 9);
    if (SearchCategory < 9)
        FillTriggerConceptList();

    if (Doc) {
        const CString clause = Doc->GetCategoryLabel(105);
        SetDlgItemText(IDC_MAIN_PROPOSITION, u"Main " + clause);
        SetDlgItemText(IDC_SUBORDINATE_PROPOSITION, u"Subordinate " + clause);
        SetDlgItemText(IDC_OBJECT_PHRASE, Doc->GetCategoryLabel(101));
        SetDlgItemText(IDC_EVENT_PHRASE, Doc->GetCategoryLabel(102));
        SetDlgItemText(IDC_OBJECT_ATTRIBUTE_PHRASE, Doc->GetCategoryLabel(103));
        SetDlgItemText(IDC_EVENT_ATTRIBUTE_PHRASE, Doc->GetCategoryLabel(104));
    }

    // Created without WS_VISIBLE and with a token size; it stays hidden until a hover over the
    // grid gives it text, place and size. The 200 twips of the next call are 10 points, the size
    // of ArialFont, with which WrapPopupText measures the lines.
    PopupEdit.Create(WS_CHILD | WS_BORDER | ES_MULTILINE, CRect(1, 1, 2, 2), this, 1);
    SetFaceAndSize(PopupEdit, u"Arial", 200);
    PopupEdit.SetBackgroundColor(FALSE, RGB(0xFE, 0xFE, 0xE0));

    CDatatblCurrentCell entry = StructureGrid.GetCurrentCell();
    entry.SetProp2(0);
    entry.SetColor(0xFFFFFF);
    entry.SetProp3(5);

    // The pattern has to be reset before the redisplay, because the layout takes its column count
    // and words from it.
    Pattern.ResetStructure();
    RedisplayStructure();
    ReleaseEditButtons();
    UpdateData(FALSE);

    // Multiple Texts starts checked exactly when the list has a selected entry.
    MultipleTexts = TRUE;
    // The first call is a trial with Multiple Texts on. If the list has no selected entry,
    // ActiveEntryShown comes back FALSE, the option is turned off, and a second call shows the
    // document's own range instead.
    ShowSearchTexts();
    MultipleTexts = ActiveEntryShown;
    if (!ActiveEntryShown)
        ShowSearchTexts();

    CurrentReferenceText.Empty();
    AddToProblemTexts = FALSE;
    SetResultFonts();
    // Needed once more because the calls of ShowSearchTexts wrote the trial value of MultipleTexts
    // to the check box.
    UpdateData(FALSE);
    if (Doc)
        Doc->CurrentHelpTopic = 271;
    return TRUE;
}

// Fills the range members and the text shown for them, either from the first selected entry of
// passage list 3 or from the document's current range. It calls UpdateData(FALSE), which
// overwrites the controls with the members, so a caller reacting to a click must fetch the
// controls first.
void CSearchForStructuresDlg::ShowSearchTexts()
{
    ActiveEntryShown = FALSE;
    TextsText.Empty();
    UpdateData(FALSE);
    CString list = Doc ? Doc->GetPassageList(3) : CString();
    if (MultipleTexts) {
        while (!list.IsEmpty()) {
            const CString entry = search_passages::TakeFirst(list);
            // An entry whose last character is "1" is a selected one; empty and unselected entries
            // are passed over. The loop ends at the first match, so later selected entries are not
            // shown here.
            if (entry.IsEmpty() || entry[entry.GetLength() - 1] != u'1')
                continue;
            ActiveEntryShown = TRUE;
            const int type = search_passages::Field(entry, 0);
            search_passages::ReadRange(entry, StartBook, StartChapter, StartVerse, EndBook, EndChapter, EndVerse);
            TextsText = search_passages::RangeText(
                type, StartBook, StartChapter, StartVerse, EndBook, EndChapter, EndVerse, Doc);
            UpdateData(FALSE);
            break;
        }
    }
    // Applies to the single-text choice. With Multiple Texts on and no selected entry, neither
    // branch runs: the text stays empty and the range members keep their earlier values.
    if (!ActiveEntryShown && !MultipleTexts && Doc) {
        SourceTextType = Doc->CurrentSourceTextType;
        Doc->GetRangeReferences(&StartBook, &StartChapter, &StartVerse, &EndBook, &EndChapter, &EndVerse,
            SourceTextType);
        TextsText = CReferenceUtils::FormatReference(StartBook, StartChapter, StartVerse, SourceTextType, Doc) +
                    u" - " + CReferenceUtils::FormatReference(EndBook, EndChapter, EndVerse, SourceTextType, Doc);
        UpdateData(FALSE);
    }
    // The search position goes back to the first verse of the range, whichever way the range was
    // found.
    CurrentBook = StartBook;
    CurrentChapter = StartChapter;
    CurrentVerse = StartVerse;
}

// Puts the dialog back to the state before a search: the button reads "Start Search" and the texts
// still waiting are dropped, so that the next start does not go on with texts chosen earlier.
void CSearchForStructuresDlg::ResetSearchStart()
{
    UpdateData(FALSE);
    SetDlgItemText(IDC_START_SEARCH, u"Start Search");
    PendingSearchTexts.Empty();
    SearchUnderWay = FALSE;
}

void CSearchForStructuresDlg::OnText()
{
    // The range dialog here also offers the choice of source text.
    const INT_PTR answer = search_passages::ChooseSearchTexts(this, Doc, MultipleTexts, 3, TRUE);
    // After any other answer the range shown stays as it was, but the search under way is reset
    // all the same.
    if (answer == IDOK)
        ShowSearchTexts();
    ResetSearchStart();
}

void CSearchForStructuresDlg::OnMultipleTexts()
{
    // The click has to be fetched first; ShowSearchTexts reads MultipleTexts and writes it back to
    // the box, which would otherwise undo the click.
    UpdateData(TRUE);
    ShowSearchTexts();
    ResetSearchStart();
}

// Decides what the references found next are added to. The question comes up when the box is
// ticked and passage list 2 already holds something; unticking the box or an empty stored list
// changes nothing.
void CSearchForStructuresDlg::OnAddReferencesToProblemTexts()
{
    UpdateData(TRUE);
    if (!AddToProblemTexts || !Doc)
        return;
    const CString stored = Doc->GetPassageList(2);
    if (stored.IsEmpty())
        return;
    if (AfxMessageBox(u"Do you want to erase all the refences that are currently in the Problem Texts?",
            MB_YESNO) == IDYES) {
        // The stored list and the working copy are emptied together, so that the old references do
        // not come back with the next ones found.
        Doc->SetPassageList(CString(), 2);
        ProblemTextsList.Empty();
    } else {
        ProblemTextsList = stored;  // the references found next are appended
    }
}

void CSearchForStructuresDlg::ChangeDisplayChoice()
{
    // A click on the button that is already chosen leaves the value as it was. Without this test,
    // a second click on Analysis Screen would take ResultPanelsHeight off the window again.
    const int before = DisplayChoice;
    UpdateData(TRUE);
    if (before == DisplayChoice)
        return;
    // The size MoveWindow takes is the client's; the place is the frame's.
    CRect place, size;
    GetWindowRect(&place);
    GetClientRect(&size);
    // Choice 1 makes the window shorter by the height of the panels, choice 0 gives the same
    // height back, so switching to and fro has to start from the matching state.
    const int change = DisplayChoice == 1 ? -ResultPanelsHeight : ResultPanelsHeight;
    MoveWindow(place.left, place.top, size.Width(), size.Height() + change);
    // What stays of the panels' edges above the new bottom goes with them.
    for (const int id : {IDC_WORD_DOC_REFERENCE, IDC_WORD_DOC_ENGLISH, IDC_WORD_DOC_TARGET, IDC_SAVED_ENGLISH,
             IDC_SAVED_TARGET, IDC_WORD_DOC_ENGLISH_TITLE, IDC_WORD_DOC_TARGET_TITLE, IDC_SAVED_ENGLISH_TITLE,
             IDC_SAVED_TARGET_TITLE})
        GetDlgItem(id)->ShowWindow(DisplayChoice == 1 ? SW_HIDE : SW_SHOW);
}

void CSearchForStructuresDlg::OnWordDocs() { ChangeDisplayChoice(); }

void CSearchForStructuresDlg::OnAnalysisScreen() { ChangeDisplayChoice(); }

// Maps a panel number to its control: 1 and 2 are the Word document panels, 3 and 4 the saved
// verses, with the target before the English. Any other number gives a null pointer, which
// SetPlaceholderFont tests for.
CRichEdit3Ctrl* CSearchForStructuresDlg::Panel(int panel)
{
    switch (panel) {
    case 1: return &WordDocEnglishEdit;
    case 2: return &WordDocTargetEdit;
    case 3: return &SavedTargetEdit;
    case 4: return &SavedEnglishEdit;
    default: return nullptr;
    }
}

// Gives the panels their default formats. Rich edit sizes are in twips, 20 to the point, so a size
// of 12 becomes 240. The English panels take their size from source text type 4 but keep Arial as
// their face.
void CSearchForStructuresDlg::SetResultFonts()
{
    const CString targetFace = Doc ? Doc->GetTargetFontName(FALSE, CString()) : CString(u"Arial");
    const int targetTwips = (Doc ? Doc->GetTargetFontSize(FALSE, CString()) : 10) * 20;
    const int englishTwips = (Doc ? Doc->GetSourceFontSize(4) : 10) * 20;
    SetFaceAndSize(WordDocTargetEdit, targetFace, targetTwips);
    SetFaceAndSize(SavedTargetEdit, targetFace, targetTwips);
    SetFaceAndSize(WordDocEnglishEdit, u"Arial", englishTwips);
    SetFaceAndSize(SavedEnglishEdit, u"Arial", englishTwips);
    SetFaceAndSize(WordDocReferenceEdit, u"Arial", 200);
}

// Sets one panel to 10-point Arial in place of its result font; SetResultFonts has to run again
// before text in the target face is shown there. An unknown panel number is ignored.
void CSearchForStructuresDlg::SetPlaceholderFont(int panel)
{
    if (CRichEdit3Ctrl* edit = Panel(panel))
        SetFaceAndSize(*edit, u"Arial", 200);
}

// Turns a stored label into the short text drawn under a word. A label without a category tag is
// cut at "~!~", or returned whole if it has no such mark. Otherwise the two-character tag is
// replaced by the document's category label, with a full stop for categories 1 to 8, and the
// feature letters follow.
CString CSearchForStructuresDlg::FormatStructureLabel(const CString& label) const
{
    const int category = CStructurePattern::CategoryFromTag(label);
    if (category == 0) {
        const int cut = label.Find(u"~!~");
        return cut < 0 ? label : label.Left(cut);
    }
    CString text = Doc ? Doc->FormatCategoryLabel(category) : CString();
    if (category >= 1 && category <= 8)
        text += u".";
    // The letters after the tag form positions ended by commas, and the first letter of each
    // filled position is kept. "Ab,,c," gives "Ac": "A" is taken and "b" skipped, the lone comma
    // is an open position, then "c" is taken. The inner loop stops before the comma, and the extra
    // step passes it, so that it is not read as another open position.
    const CString letters = label.Mid(2);
    for (int i = 0; i < letters.GetLength(); ++i) {
        if (letters[i] == u'!')
            continue;
        if (letters[i] == u',')
            continue;  // an open position
        text += letters[i];
        while (i + 1 < letters.GetLength() && letters[i + 1] != u',')
            ++i;
        ++i;  // past the position's ","
    }
    // Trailing underscores are removed; those between other letters stay and keep their place.
    text.TrimRight(u'_');
    return text;
}

// Sizes the grid to the pattern, one column for each token. Words are taken apart and measured
// here as OnDrawCellGrid1325 takes them apart and draws them, so a change to one method needs the
// same change in the other, or text will be cut off.
void CSearchForStructuresDlg::LayoutStructureGrid()
{
    // Painting is held back while the columns change and is turned on again in the reverse order
    // at the end.
    StructureGrid.SetRedraw(FALSE);
    StructureGrid.SetAutoRedraw(FALSE);
    CDatatblColumns columns = StructureGrid.GetColumns();
    columns.SetCount(Pattern.TokenCount);
    // Room for the word line, the label line and a nominal index below them.
    StructureGrid.GetRows().SetHeight(static_cast<float>(WordLineHeight + LabelLineHeight + 12));
    CDC* dc = StructureGrid.GetDC();
    auto width = [&](const CString& text, CFont& font) {
        dc->SelectObject(&font);
        return dc->GetTextExtent(text).cx;
    };
    // The width helper leaves its font selected in the context, so the font found at the start is
    // kept here and put back before the context is released.
    CFont* previous = dc->SelectObject(&ArialFont);
    for (int t = 0; t < Pattern.TokenCount; ++t) {
        // A word is stored as an optional "*", a sense letter, the name and, after a comma,
        // further data. "*Aland,x" becomes "Aland", then the sense "A" and the name "land". The
        // star must go first, since the sense is read from the first character.
        CString word = Pattern.PatternWords.GetAt(t);
        if (word.Left(1) == u"*")
            word = word.Mid(1);
        if (const int comma = word.Find(u','); comma >= 0)
            word = word.Left(comma);
        CString label = FormatStructureLabel(Pattern.PatternLabels.GetAt(t));
        // The default width of 18 is what the closing brackets get, as they carry no label.
        int w = 18;
        if (word == u"{" || word == u"[") {
            w = width(label, ArialFont) + 20;
        } else if (word == u"(") {
            w = width(label, ArialFont) + 18;
        } else if (word != u"}" && word != u"]" && word != u")") {
            const CString sense = word.Left(1);
            CString name = word.Mid(1);
            const bool affix = name.Left(1) == u"-";
            if (affix)
                name = name.Mid(1);
            // The character after the first dash of the label is replaced by the word's sense:
            // with sense B, "N-1x" becomes "N-Bx". A label without a dash, or with nothing after
            // it, is left alone.
            if (const int dash = label.Find(u'-'); dash >= 0 && dash + 1 < label.GetLength())
                label = label.Left(dash + 1) + sense + label.Mid(dash + 2);
            name += u"   ";
            label += u"   ";
            // The column is as wide as the wider of the two lines. Each has three blanks added as
            // a gap to the next token, and affixes are measured in Arial because they are drawn in
            // it.
            w = std::max(width(name, affix ? ArialFont : SourceFont), width(label, ArialFont));
        }
        columns.GetItem(t).SetWidth(static_cast<float>(w));
    }
    dc->SelectObject(previous);
    StructureGrid.ReleaseDC(dc);
    StructureGrid.SetAutoRedraw(TRUE);
    StructureGrid.SetRedraw(TRUE);
}

// To be called after a change to the tokens: the columns are fitted first, then the grid is
// repainted at once instead of at the next paint message.
void CSearchForStructuresDlg::RedisplayStructure()
{
    LayoutStructureGrid();
    StructureGrid.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// Paints one token in place of the grid. Columns outside the pattern return before the handled
// flag is set and so stay with the grid; for the others the flag tells it that the cell is done.
void CSearchForStructuresDlg::OnDrawCellGrid1325(short part, long row, long column, long* handled)
{
    if (!handled || column < 0 || column >= Pattern.TokenCount)
        return;
    *handled = 1;
    float l = 0, t = 0, r = 0, b = 0;
    StructureGrid.GetCells().GetItem(row, column).GetRect(part, &l, &t, &r, &b);
    const CRect cell(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b));
    CDC* dc = StructureGrid.GetDC();
    if (!dc)
        return;
    // The whole state of the context is saved, because fonts, pen, colours and clipping all change
    // below. RestoreDC also takes the local pen out of the context before it is destroyed.
    const int saved = dc->SaveDC();
    const CRect area(cell.left - 4, cell.top, cell.right + 4, cell.bottom + 3);
    dc->FillSolidRect(&area, RGB(255, 255, 255));
    const int L = cell.left + 4, T = cell.top, B = cell.bottom;

    // Mark 2 draws the token in blue, text and brackets alike; any other mark gives black.
    const COLORREF colour = Pattern.TokenMarks[column] == 2 ? RGB(0, 0, 255) : RGB(0, 0, 0);
    dc->SetTextColor(colour);
    dc->SetBkMode(TRANSPARENT);
    CPen pen(PS_SOLID, 2, colour);
    dc->SelectObject(&pen);
    CString word = Pattern.PatternWords.GetAt(column);
    const CString rawLabel = Pattern.PatternLabels.GetAt(column);
    CBrush hatch(HS_DIAGCROSS, RGB(143, 143, 143));
    if (word.Left(1) == u"*") {
        word = word.Mid(1);  // not present
        dc->FillRect(&area, &hatch);
    }
    if (const int comma = word.Find(u','); comma >= 0)
        word = word.Left(comma);
    // Clipping starts after the background has been filled. The fill and the hatching may reach
    // past the cell to cover its margins, while text and strokes must not run into the
    // neighbouring tokens.
    dc->IntersectClipRect(&cell);
    CString label = FormatStructureLabel(rawLabel);
    // Three strokes: across, down, back.
    auto figure = [&](int x1, int x2, int top, int bottom) {
        // The horizontal order of x1 and x2 decides which way the bracket faces: with x2 to the
        // left of x1 it opens, as for "{", and with x2 to the right it closes. Braces and square
        // brackets are drawn as two such figures, one inside the other, parentheses as one.
        dc->MoveTo(x1, top);
        dc->LineTo(x2, top);
        dc->LineTo(x2, bottom);
        dc->LineTo(x1, bottom);
    };
    auto labelAt = [&](int x) {
        dc->SelectObject(&ArialFont);
        dc->TextOut(x, T + WordLineHeight, label);
    };
    if (word == u"{") {
        figure(L + 12, L + 4, T + 3, B - 3);
        figure(L + 12, L + 8, T + 6, B - 6);
        labelAt(L + 10);
    } else if (word == u"}") {
        figure(L, L + 8, T + 3, B - 3);
        figure(L, L + 4, T + 6, B - 6);
    } else if (word == u"[") {
        figure(L + 8, L, T + 8, B - 11);
        figure(L + 8, L + 4, T + 12, B - 15);
        labelAt(L + 8);
    } else if (word == u"]") {
        figure(L, L + 8, T + 8, B - 11);
        figure(L, L + 4, T + 12, B - 15);
    } else if (word == u"(") {
        figure(L + 6, L, T + 12, B - 15);
        labelAt(L + 6);
    } else if (word == u")") {
        figure(L, L + 6, T + 12, B - 15);
    } else {
        const CString sense = word.Left(1);
        CString name = word.Mid(1);
        // A dash after the sense letter marks an affix, which is drawn in Arial without the dash
        // and four pixels lower. Other names use the source font, and for source text type 0 the
        // text is reversed before it is drawn.
        if (name.Left(1) == u"-") {
            dc->SelectObject(&ArialFont);
            dc->TextOut(L, T + 4, name.Mid(1));
        } else {
            dc->SelectObject(&SourceFont);
            dc->TextOut(L, T, SourceTextType == 0 ? CQM1Doc::ReverseTextKeepingMarks(name) : name);
        }
        if (const int dash = label.Find(u'-'); dash >= 0 && dash + 1 < label.GetLength())
            label = label.Left(dash + 1) + sense + label.Mid(dash + 2);
        labelAt(L);
        // A nominal index is shown as a letter counted on from "h": 1 gives "i", 2 gives "j" and 9
        // gives "q". Tokens of other categories and indices outside 1 to 9 show none. The 12
        // pixels added to the row height leave room for it.
        const int index = Pattern.NominalIndices[column];
        if (CStructurePattern::CategoryFromTag(rawLabel) == 1 && index >= 1 && index <= 9)
            dc->TextOut(L + 10, T + WordLineHeight + LabelLineHeight - 7, CString(static_cast<TCHAR>(u'h' + index)));
    }
    dc->RestoreDC(saved);
    StructureGrid.ReleaseDC(dc);
}

// Returns at once when no popup is showing, so that the many mouse moves do not each repaint the
// grid. After hiding one, the grid is redrawn to restore what the popup may have covered.
void CSearchForStructuresDlg::HideInfoPopup()
{
    if (!PopupShown)
        return;
    PopupEdit.ShowWindow(SW_HIDE);
    PopupShown = FALSE;
    StructureGrid.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// Breaks the text into lines for the popup and reports the size it needs. Existing line ends are
// kept, and a line of 750 pixels or more is split at its blanks. Empty text gives an empty result
// with width and height 0, which the caller takes as nothing to show.
CString CSearchForStructuresDlg::WrapPopupText(const CString& text, int& width, int& height)
{
    constexpr int limit = 750;
    CDC* dc = PopupEdit.GetDC();
    CFont* previous = dc->SelectObject(&ArialFont);
    CString wrapped;
    int lines = 0, lineHeight = 0;
    width = 0;
    auto addLine = [&](const CString& line) {
        const CSize size = dc->GetTextExtent(line);
        width = std::max(width, static_cast<int>(size.cx));
        lineHeight = size.cy;
        wrapped += line + u"\r\n";
        ++lines;
    };
    CString rest = text;
    while (!rest.IsEmpty()) {
        const int end = rest.Find(u"\r\n");
        const CString line = end < 0 ? rest : rest.Left(end);
        rest = end < 0 ? CString() : rest.Mid(end + 2);
        if (dc->GetTextExtent(line).cx < limit) {
            addLine(line);
            continue;
        }
        CString built;
        // A long line is expected to begin with a blank: its first character is dropped here, and
        // every word gets a blank in front again as it is added.
        CString words = line.Mid(1);
        while (!words.IsEmpty()) {
            const int blank = words.Find(u' ');
            const CString next = u" " + (blank < 0 ? words : words.Left(blank));
            words = blank < 0 ? CString() : words.Mid(blank + 1);
            // With 700 pixels built and a next word of 80, the sum of 780 passes the limit, so the
            // built line is closed and the word starts a new one. A single word wider than the
            // limit is not split, so the width returned can exceed 750.
            if (!built.IsEmpty() && dc->GetTextExtent(built + next).cx > limit) {
                addLine(built);
                built.Empty();
            }
            built += next;
        }
        if (!built.IsEmpty())
            addLine(built);
    }
    dc->SelectObject(previous);
    PopupEdit.ReleaseDC(dc);
    // One pixel is added to each line: three lines of 16 pixels give a height of 51.
    height = lines * (lineHeight + 1);
    return wrapped;
}

// Finds the token under the mouse and shows information on the line pointed at: zone 1 is the
// word, 2 the label, 3 the space below. LastCell holds the left, top, right and bottom of the cell
// last hit, so that small moves need no search through the cells.
void CSearchForStructuresDlg::OnMouseMoveGrid1325(short, short, long x, long y)
{
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    auto zoneIn = [&](float top) {
        const float dy = fy - top;
        return dy < WordLineHeight ? 1 : dy < WordLineHeight + LabelLineHeight ? 2 : 3;
    };
    const int zone = zoneIn(LastCell[1]);
    auto leftHalf = [&](const float* cell) {
        // Half the width is cut to a whole number: in a cell from 100 to 151 the half is 25, and x
        // up to 125 counts as left.
        return fx <= cell[0] + static_cast<int>((cell[2] - cell[0]) / 2);
    };
    // The side is updated before the early return below, because it can change while the popup
    // stays the same.
    if (fx >= LastCell[0] && fx <= LastCell[2] && fy >= LastCell[1] && fy <= LastCell[3])
        ClickInLeftHalf = leftHalf(LastCell);
    // Within the same line of the same cell the popup stays.
    if (PopupShown && fx > LastCell[0] && fx < LastCell[2] && fy > LastCell[1] && fy < LastCell[3] &&
        zone == LastZone)
        return;
    HideInfoPopup();
    HoveredToken = -1;
    float cell[4] = {};
    int token = 0;
    for (; token < Pattern.TokenCount; ++token) {
        // The column positions are asked for on each search, as they move with the layout. The
        // comparison is strict, so a mouse exactly on a border hits no token and HoveredToken
        // stays -1.
        StructureGrid.GetCells().GetItem(0, token).GetRect(0, &cell[0], &cell[1], &cell[2], &cell[3]);
        if (fx > cell[0] && fx < cell[2] && fy > cell[1] && fy < cell[3])
            break;
    }
    if (token >= Pattern.TokenCount)
        return;
    HoveredToken = token;
    std::copy(cell, cell + 4, LastCell);
    LastZone = zoneIn(cell[1]);
    ClickInLeftHalf = leftHalf(cell);
    const CString label = Pattern.PatternLabels.GetAt(token);
    const int category = CStructurePattern::CategoryFromTag(label);
    if (category == 0 || !Doc)
        return;
    if (LastZone == 1) {
        // Word information exists for categories 1 to 8; phrases and clauses show a popup for
        // their label line alone.
        if (category <= 8)
            ShowWordInfoPopup(GetWordInfoText(Pattern.PatternWords.GetAt(token), category), cell[0]);
        return;
    }
    if (LastZone != 2)
        return;
    int width = 0, height = 0;
    const CString text = WrapPopupText(Doc->DescribeFeatureCodes(category, label.Mid(2), CString()), width, height);
    if (text.IsEmpty())
        return;
    int left = static_cast<int>(cell[0]) + 10;
    // The right edge is held at 760 and the left edge at no less than 10. A cell at 500 with a
    // popup 400 wide starts at 510, would end at 910, and is moved to 360.
    if (left + width > 760)
        left = std::max(10, 760 - width);
    // The popup grows upward from y = 170: a height of 51 puts the top at 119. One taller than 170
    // starts at 10 and reaches further down.
    const int top = 170 - height < 0 ? 10 : 170 - height;
    PopupEdit.MoveWindow(left, top, width, height);
    // 1200 is the code page number of UTF-16, the form in which the text is held.
    PopupEdit.SetTextEx(text, 1200, ST_DEFAULT);
    PopupEdit.ShowWindow(SW_SHOW);
    PopupShown = TRUE;
}

void CSearchForStructuresDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    // Off the grid: no token is under the mouse and no popup stays.
    HideInfoPopup();
    HoveredToken = -1;
    CDialog::OnMouseMove(nFlags, point);
}

// Indices outside the pattern's arrays are ignored, so a caller may pass -1 for no token. The mark
// shows after the next repaint, which this method does not start.
void CSearchForStructuresDlg::SetTokenMark(int index, int mark)
{
    if (index >= 0 && index < CStructurePattern::Capacity)
        Pattern.TokenMarks[index] = mark;
}

void CSearchForStructuresDlg::OnCancel()
{
    // With an owner the base class is not called, since ending a modeless dialog that way would
    // hide the window without destroying it. The message is posted, not sent, so this handler has
    // returned before the owner destroys the window.
    if (OwnerView) {
        if (Doc && SourceTextType != OpeningSourceTextType)
            Doc->SelectSourceText(OpeningSourceTextType);
        // The owner destroys the window and shows its own verse again.
        OwnerView->PostMessage(WM_STRUCTURE_SEARCH_CLOSED, 2, 0);
        return;
    }
    CDialog::OnCancel();
}

// Splits a list entry into number, concept and gloss. OnDrawItem and FitTriggerListWidth both use
// the result, so the width measured is that of the text drawn. Item data above 0 is the entry
// number; 0 leaves the number piece empty.
std::vector<CSearchForStructuresDlg::TriggerPiece> CSearchForStructuresDlg::TriggerEntryPieces(int item)
{
    // The entry number and the gloss in Arial, the concept in the source face.
    const int data = static_cast<int>(TriggerCombo.GetItemData(item));
    std::vector<TriggerPiece> pieces;
    CString number;
    if (data > 0)
        number.Format(u"%d. ", data);
    CString text;
    TriggerCombo.GetLBText(item, text);
    const int dash = text.Find(u" - ");
    // The cut falls between the blank and the dash: "land - ground" gives "land " and "- ground",
    // so the pieces join up again without a gap. An entry without " - " is all head.
    const CString head = dash < 0 ? text : text.Left(dash + 1);
    const CString tail = dash < 0 ? CString() : text.Mid(dash + 1);
    pieces.push_back({number, false});
    // An entry that starts with " -" is an affix: " -ed" loses its dash and is drawn in Arial, as
    // affixes are in the grid.
    if (head.Left(2) == u" -")
        pieces.push_back({u" " + head.Mid(2), false});
    else
        pieces.push_back({head, true});
    pieces.push_back({tail, false});
    return pieces;
}

void CSearchForStructuresDlg::FitTriggerListWidth()
{
    // The dropped list is as wide as its longest entry, so that no gloss is
    // cut at the right; never wider than the screen.
    CClientDC dc(&TriggerCombo);
    CFont* previous = dc.SelectObject(&ComboArialFont);
    int widest = 0;
    for (int item = 0; item < TriggerCombo.GetCount(); ++item) {
        // The 2 matches the left margin at which OnDrawItem starts. The combo fonts must have been
        // made before this measuring.
        int width = 2;
        for (const TriggerPiece& piece : TriggerEntryPieces(item)) {
            dc.SelectObject(piece.source ? &ComboSourceFont : &ComboArialFont);
            width += dc.GetTextExtent(piece.text).cx;
        }
        widest = std::max(widest, width);
    }
    dc.SelectObject(previous);
    const int margin = 8 + GetSystemMetrics(SM_CXVSCROLL);
    TriggerCombo.SetDroppedWidth(static_cast<UINT>(std::min(widest + margin, GetSystemMetrics(SM_CXSCREEN))));
}

void CSearchForStructuresDlg::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (nIDCtl != IDC_TRIGGER_COMBO) {
        CDialog::OnDrawItem(nIDCtl, lpDrawItemStruct);
        return;
    }
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    CRect rect(lpDrawItemStruct->rcItem);
    CFont* previous = dc->SelectObject(&ComboArialFont);
    if (lpDrawItemStruct->itemAction & ODA_DRAWENTIRE) {
        const int item = static_cast<int>(lpDrawItemStruct->itemID);
        // An empty combo sends item -1, which is given data -1 here and so is not painted. Entries
        // with negative item data are skipped in the same way.
        const int data = item >= 0 ? static_cast<int>(TriggerCombo.GetItemData(item)) : -1;
        if (data >= 0) {
            dc->FillSolidRect(&rect, dc->GetBkColor());
            int x = rect.left + 2;
            for (const TriggerPiece& piece : TriggerEntryPieces(item)) {
                CFont& font = piece.source ? ComboSourceFont : ComboArialFont;
                // Each piece is drawn and measured with its own font selected, and its width moves
                // the start of the next piece.
                dc->SelectObject(&font);
                CRect at(x, rect.top, rect.right, rect.bottom);
                dc->DrawText(piece.text, &at, DT_LEFT | DT_VCENTER);
                x += dc->GetTextExtent(piece.text).cx;
            }
            if (lpDrawItemStruct->itemState & ODS_SELECTED)
                dc->InvertRect(&rect);
            if (lpDrawItemStruct->itemState & ODS_FOCUS)
                dc->DrawFocusRect(&rect);
        }
    } else if (lpDrawItemStruct->itemAction & ODA_SELECT) {
        // Inverting twice restores the first state, so the same call serves for selecting and
        // deselecting. The focus rectangle below works alike: drawing it again removes it. Both
        // rely on the entry having been painted in full before.
        dc->InvertRect(&rect);
    } else if (lpDrawItemStruct->itemAction & ODA_FOCUS) {
        dc->DrawFocusRect(&rect);
    }
    dc->SelectObject(previous);
}

// Registers the dialog's layout under its id, which has to happen before a dialog is created from
// it. Positions here are in dialog units, unlike the pixels of PlaceResultPanels, and the result
// controls begin hidden at provisional places.
void RegisterSearchForStructuresTemplate()
{
    // Static, because the template is given the address of this design and not a copy. The two
    // columns are a start value; the layout sets the count to that of the tokens.
    static const DatatblDesign grid{.rows = 1, .cols = 2};
    constexpr DWORD panel = ES_MULTILINE | ES_READONLY | WS_BORDER | WS_VSCROLL;
    AfxRegisterTemplate({.id = IDD_SEARCH_FOR_STRUCTURES,
        .caption = u"Search Text for Structures and Concepts",
        .cx = 520,
        .cy = 175,
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME | DS_SETFONT,
        .controls = {
            rc::PushButton(u"Trigger Concept", D::IDC_TRIGGER_CONCEPT, 7, 7, 60, 14),
            rc::ComboBox(D::IDC_TRIGGER_COMBO, 70, 7, 200, 160,
                CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP),
            rc::PushButton(u"Import Verse", D::IDC_IMPORT_VERSE, 280, 7, 55, 14),
            rc::PushButton(u"Input Editor", D::IDC_INPUT_EDITOR, 340, 7, 55, 14),
            rc::PushButton(u"Main Proposition", D::IDC_MAIN_PROPOSITION, 7, 26, 70, 14),
            rc::PushButton(u"Subordinate Proposition", D::IDC_SUBORDINATE_PROPOSITION, 80, 26, 90, 14),
            rc::PushButton(u"Object Phrase", D::IDC_OBJECT_PHRASE, 173, 26, 60, 14),
            rc::PushButton(u"Event Phrase", D::IDC_EVENT_PHRASE, 236, 26, 60, 14),
            rc::PushButton(u"Object Attribute Phrase", D::IDC_OBJECT_ATTRIBUTE_PHRASE, 299, 26, 85, 14),
            rc::PushButton(u"Event Attribute Phrase", D::IDC_EVENT_ATTRIBUTE_PHRASE, 387, 26, 85, 14),
            rc::PushButton(u"Insert Word", D::IDC_INSERT_WORD, 7, 44, 50, 14),
            rc::PushButton(u"Add Word", D::IDC_ADD_WORD, 60, 44, 50, 14),
            rc::PushButton(u"Not Present", D::IDC_NOT_PRESENT, 113, 44, 50, 14),
            rc::PushButton(u"Features", D::IDC_FEATURES, 166, 44, 50, 14),
            rc::PushButton(u"Move", D::IDC_MOVE, 219, 44, 40, 14),
            rc::PushButton(u"Delete", D::IDC_DELETE, 262, 44, 40, 14),
            rc::PushButton(u"Set Nominal Indices", D::IDC_NOMINAL_INDICES, 305, 44, 75, 14),
            rc::Grid(D::IDC_STRUCTURE_GRID, &grid, 7, 62, 506, 60),
            rc::PushButton(u"Text", D::IDC_TEXT, 7, 128, 40, 14),
            rc::EditText(D::IDC_TEXTS, 50, 128, 160, 14, ES_CENTER | ES_READONLY),
            rc::CheckBox(u"Multiple Texts", D::IDC_MULTIPLE_TEXTS, 215, 130, 65, 10),
            rc::CheckBox(u"Add References to Problem Texts", D::IDC_ADD_TO_PROBLEM_TEXTS, 283, 130, 125, 10),
            rc::EditText(D::IDC_CURRENT_REFERENCE, 50, 146, 140, 14, ES_CENTER | ES_READONLY),
            rc::DefPushButton(u"Start Search", D::IDC_START_SEARCH, 195, 146, 60, 14),
            rc::PushButton(u"Cancel Search", D::IDC_CANCEL_SEARCH, 259, 146, 60, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 463, 146, 50, 14),
            rc::GroupBox(u"Display Results of Search", D::IDC_DISPLAY_GROUP, 326, 142, 130, 24).Hidden(),
            rc::RadioButton(u"Word Docs", D::IDC_WORD_DOCS, 331, 152, 52, 10).Group().Hidden(),
            rc::RadioButton(u"Analysis Screen", D::IDC_ANALYSIS_SCREEN, 385, 152, 68, 10).Hidden(),
            rc::Control(u"", D::IDC_WORD_DOC_ENGLISH, CtlClass::RichEdit, panel, 7, 180, 10, 10).Hidden(),
            rc::Control(u"", D::IDC_WORD_DOC_TARGET, CtlClass::RichEdit, panel, 20, 180, 10, 10).Hidden(),
            rc::Control(u"", D::IDC_WORD_DOC_REFERENCE, CtlClass::RichEdit, panel | ES_CENTER, 33, 180, 10, 10)
                .Hidden(),
            rc::Control(u"", D::IDC_SAVED_ENGLISH, CtlClass::RichEdit, panel, 46, 180, 10, 10).Hidden(),
            rc::Control(u"", D::IDC_SAVED_TARGET, CtlClass::RichEdit, panel, 59, 180, 10, 10).Hidden(),
            rc::LText(u"Word Document - English", D::IDC_WORD_DOC_ENGLISH_TITLE, 7, 195, 80, 8).Hidden(),
            rc::LText(u"Word Document -Target", D::IDC_WORD_DOC_TARGET_TITLE, 90, 195, 80, 8).Hidden(),
            rc::LText(u"Saved English Verse", D::IDC_SAVED_ENGLISH_TITLE, 173, 195, 80, 8).Hidden(),
            rc::LText(u"Saved Target Verse", D::IDC_SAVED_TARGET_TITLE, 256, 195, 80, 8).Hidden(),
        }});
}
