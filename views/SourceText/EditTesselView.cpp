/*
 * Lets a person step through the verses of a source text, edit and store one at a time, and search
 * or replace over a range. Loading and storing work on the verse that the current book, chapter
 * and verse name, in the form that TextType and Pristine select, so these must be set before a
 * load. OnInitialUpdate supplies the document, the first range and the rich edit that the rest
 * relies on. Find and Replace All share one path: OnFind checks the input, then runs SearchRange
 * once, or once for each selected passage through WalkSelectedTexts, which rewrites the range
 * members before each run.
 */
#include "views/SourceText/EditTesselView.h"

#include <algorithm>
#include <vector>

#include "docshared/MultipleTextsDlg.h"
#include "docshared/ReferenceDlg.h"
#include "docshared/StartEndBookDlg.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "shared/TaggedTipText.h"
#include "openers/WindowOpeners.h"
#include "views/SourceText/SourceTextSearch.h"

// The framework creates the view from its runtime class, which needs the constructor without
// arguments.
IMPLEMENT_DYNCREATE(CEditTesselView, CFormView)

BEGIN_MESSAGE_MAP(CEditTesselView, CFormView)
    ON_BN_CLICKED(IDC_TEXT_TO_EDIT, &CEditTesselView::OnSelectTextToEdit)
    ON_BN_CLICKED(IDC_CURRENT_VERSE, &CEditTesselView::OnCurrentVerse)
    ON_BN_CLICKED(IDC_NEXT_VERSE, &CEditTesselView::OnNextVerse)
    ON_BN_CLICKED(IDC_PREVIOUS_VERSE, &CEditTesselView::OnPreviousVerse)
    ON_BN_CLICKED(IDC_SAVE_VERSE, &CEditTesselView::OnSaveVerse)
    ON_BN_CLICKED(IDC_PRISTINE, &CEditTesselView::OnPristine)
    ON_BN_CLICKED(IDC_MULTIPLE_TEXTS, &CEditTesselView::OnMultipleTexts)
    ON_BN_CLICKED(IDC_COPY, &CEditTesselView::OnCopy)
    ON_BN_CLICKED(IDC_PASTE, &CEditTesselView::OnPaste)
    ON_BN_CLICKED(IDC_FIND, &CEditTesselView::OnFind)
    ON_BN_CLICKED(IDC_REPLACE_ALL, &CEditTesselView::OnReplaceAll)
    ON_BN_CLICKED(IDC_GENERATE_OCCURRENCES, &CEditTesselView::OnGenerateOccurrences)
    ON_BN_CLICKED(IDC_CLEAR_OCCURRENCES, &CEditTesselView::OnClearOccurrences)
    ON_BN_CLICKED(IDC_EXHAUSTIVE_LISTS, &CEditTesselView::OnExhaustiveLists)
    ON_BN_CLICKED(IDC_GENERATE_THETA_GRIDS, &CEditTesselView::OnGenerateThetaGrids)
    ON_BN_CLICKED(IDC_CLEAR_THETA_GRIDS, &CEditTesselView::OnClearThetaGrids)
    ON_BN_CLICKED(IDC_THING_THING_LISTS, &CEditTesselView::OnBuildThingThingRelationshipLists)
    ON_BN_CLICKED(IDC_ANALYZE_VERSES, &CEditTesselView::OnAnalyzeVerses)
    ON_BN_CLICKED(IDC_SEARCH_CONSTITUENTS, &CEditTesselView::OnSearchForConstituents)
    ON_BN_CLICKED(IDC_CLEAR_EXHAUSTIVE_LISTS, &CEditTesselView::OnClearExhaustiveLists)
    ON_BN_CLICKED(IDC_EXPORT_ONTOLOGY, &CEditTesselView::OnExportOntologyToTextFile)
    ON_BN_CLICKED(IDC_IMPORT_ANALYZER, &CEditTesselView::OnImportFromQuorlsAnalyzer)
    ON_MESSAGE(WM_HELPHITTEST, &CEditTesselView::OnHelpHitTest)
END_MESSAGE_MAP()

CEditTesselView::CEditTesselView() : CFormView(IDD) {}

CEditTesselView::~CEditTesselView() = default;

// The verse text is not exchanged here: the rich edit is filled by ShowVerseText and read by
// StoreVerse, so UpdateData in either direction leaves it alone.
void CEditTesselView::DoDataExchange(CDataExchange* pDX)
{
    CFormView::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_REFERENCE, CurrentReferenceText);
    // A DDV call checks the field of the DDX call just before it, so each pair has to stay
    // together.
    DDV_MaxChars(pDX, CurrentReferenceText, 50);
    DDX_Text(pDX, IDC_RANGE, RangeText);
    DDV_MaxChars(pDX, RangeText, 100);
    DDX_Text(pDX, IDC_SEARCH_TEXT, SearchText);
    DDV_MaxChars(pDX, SearchText, 100);
    DDX_Text(pDX, IDC_REPLACE_TEXT, ReplaceText);
    DDV_MaxChars(pDX, ReplaceText, 100);
    DDX_Check(pDX, IDC_PRISTINE, Pristine);
    DDX_Check(pDX, IDC_MULTIPLE_TEXTS, MultipleTexts);
}

// Help identifiers of forms and dialogs are the resource number plus 0x20000: form 154 (0x9A)
// answers 0x2009A.
LRESULT CEditTesselView::OnHelpHitTest(WPARAM, LPARAM) { return 0x20000 + IDD; }

int CEditTesselView::FindWithWildcards(const CString& text, const CString& pattern, int start)
{
    return CSourceTextSearch::FindWithWildcards(text, pattern, start);
}

CString CEditTesselView::MergeWildcardReplacement(const CString& replacement, const CString& matchedText)
{
    return CSourceTextSearch::MergeWildcardReplacement(replacement, matchedText);
}

// Finds the first entry equal to the stem and steps from there by the sense letter. With a stem at
// 5, 6 and 7, sense "C" gives offset 2 and index 7; "D" gives 8, where another stem stands, so the
// answer is -1 after a message.
int CEditTesselView::FindConceptIndex(int category, const CString& stem, const CString& sense)
{
    static const char16_t* const names[] = {u"noun", u"verb", u"adjective", u"adverb", u"adposition",
        u"conjunction", u"pronoun", u"particle"};
    if (!Doc || category < 1 || category > 8)
        return -1;
    const CStringArray& concepts = Doc->SourceConceptNames[category];
    // The smaller of the reported count and the array's real size keeps each GetAt below within
    // the array.
    const int count = std::min(Doc->GetSourceConceptCount(category), static_cast<int>(concepts.GetSize()));
    // An empty sense means the first one. Only the first letter counts, and a character below "A"
    // gives a negative offset, which is refused further down.
    const int offset = sense.IsEmpty() ? 0 : sense[0] - u'A';
    for (int k = 0; k < count; ++k) {
        if (concepts.GetAt(k) != stem)
            continue;
        // The senses of a stem stand together: a letter past its last sense
        // names no concept of it, and never another concept's counter.
        const int index = k + offset;
        if (offset >= 0 && index < count && concepts.GetAt(index) == stem)
            return index;
        // The first entry of the stem settles the search: when the sense does not fit, the loop
        // ends here instead of trying the stem's later entries.
        CString message;
        message.Format(u"Couldn't find %s in the %s array.", static_cast<LPCTSTR>(stem + u"-" + sense.Left(1)),
            names[category - 1]);
        AfxMessageBox(message);
        return -1;
    }
    CString message;
    message.Format(u"Couldn't find %s in the %s array.", static_cast<LPCTSTR>(stem), names[category - 1]);
    AfxMessageBox(message);
    return -1;
}

// The order matters: the reference and range come first because LoadCurrentVerse reads them, and
// the rich edit must exist before that load, since ShowVerseText does nothing without a window.
void CEditTesselView::OnInitialUpdate()
{
    CFormView::OnInitialUpdate();
    // Gives null for a document of another class; the handlers that use the document test Doc for
    // this reason.
    Doc = dynamic_cast<CQM1Doc*>(GetDocument());
    if (!Doc)
        return;
    TextType = static_cast<SourceTextType>(Doc->CurrentSourceTextType);
    Doc->GetRangeReferences(&StartBook, &StartChapter, &StartVerse, &EndBook, &EndChapter, &EndVerse, TextType);
    CurrentBook = StartBook;
    CurrentChapter = StartChapter;
    CurrentVerse = StartVerse;
    CurrentReferenceText = CReferenceUtils::FormatReference(CurrentBook, CurrentChapter, CurrentVerse, TextType, Doc);
    RangeText = CurrentReferenceText + u" - "
        + CReferenceUtils::FormatReference(EndBook, EndChapter, EndVerse, TextType, Doc);
    UpdateData(FALSE);
    int width = 1024, height = 768;
    Doc->GetMonitorSize(width, height);
    // The edit is made in code and not by the form's template, so that its right edge can follow
    // the monitor: a width of 1024 puts it at 1009.
    TextCtrl.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL,
        CRect(10, 85, width - 15, 570), this, IDC_TEXT);
    CHARFORMAT2 format = TaggedTipText::FaceFormat(u"Arial", FALSE);
    TextCtrl.SetDefaultCharFormat(format);
    LoadCurrentVerse();
    // Paste stays disabled until OnCopy has run once in this view.
    if (CWnd* paste = GetDlgItem(IDC_PASTE))
        paste->EnableWindow(FALSE);
    // Analyze Verses needs the transfer rule editor, which is part of the
    // program only where its module is registered.
    if (CWnd* analyze = GetDlgItem(IDC_ANALYZE_VERSES))
        analyze->EnableWindow(CWindowOpeners::IsRegistered(OpenerWindow::RestructuringRule));
    // The box starts checked when a passage list is already stored; the second UpdateData is
    // needed to show it, as the first ran before this value was known.
    MultipleTexts = Doc->GetPassageList(3).IsEmpty() ? FALSE : TRUE;
    UpdateData(FALSE);
}

void CEditTesselView::ShowVerseText()
{
    if (!TextCtrl.GetSafeHwnd())
        return;
    // ST_SELECTION replaces just the selection, so the old text is selected and cleared first.
    // 1200 is the code page number for UTF-16, the form the string is in.
    TextCtrl.SetSel(0, -1);
    TextCtrl.Clear();
    TextCtrl.SetTextEx(VerseText, 1200, ST_SELECTION);
    TextCtrl.UpdateWindow();
}

// Replaces what is in the control, so typed text that was not stored before a move or reload is
// gone.
void CEditTesselView::LoadCurrentVerse()
{
    VerseText.Empty();
    Doc->GetSourceVerse(VerseText, CurrentBook, CurrentChapter, CurrentVerse, TextType, Pristine);
    ShowVerseText();
}

// Writes the one edit directly instead of calling UpdateData, and paints it at once, because a
// walk does not return to the message loop between verses.
void CEditTesselView::ShowCurrentReference()
{
    CurrentReferenceText = CReferenceUtils::FormatReference(CurrentBook, CurrentChapter, CurrentVerse, TextType, Doc);
    if (CWnd* edit = GetDlgItem(IDC_REFERENCE)) {
        edit->SetWindowText(CurrentReferenceText);
        edit->UpdateWindow();
    }
}

BOOL CEditTesselView::StoreVerse()
{
    // What is stored is the control's text, not the earlier VerseText. Code that changes VerseText
    // must therefore call ShowVerseText before this, or the old text is stored again.
    TextCtrl.GetText(VerseText, 1200);
    if (!Doc->SaveAnalyzedVerse(CurrentBook, CurrentChapter, CurrentVerse, TextType, VerseText, Pristine))
        return FALSE;
    return TRUE;
}

// The verse at the current reference loaded, and its reference shown.
void CEditTesselView::ShowCurrentVerse()
{
    LoadCurrentVerse();
    CurrentReferenceText = CReferenceUtils::FormatReference(CurrentBook, CurrentChapter, CurrentVerse, TextType, Doc);
    UpdateData(FALSE);
}

// Moves on from the current verse without looking at the start or end of the range, so the view
// can leave the range this way.
void CEditTesselView::OnNextVerse()
{
    if (!Doc)
        return;
    CReferenceUtils::NextVerse(CurrentBook, CurrentChapter, CurrentVerse, TextType, Doc);
    ShowCurrentVerse();
}

void CEditTesselView::OnPreviousVerse()
{
    if (!Doc)
        return;
    CReferenceUtils::PreviousVerse(CurrentBook, CurrentChapter, CurrentVerse, TextType, Doc);
    ShowCurrentVerse();
}

void CEditTesselView::OnCurrentVerse()
{
    if (!Doc)
        return;
    CReferenceDlg dialog(this);
    // The dialog opens at the document's development reference, not at the verse now shown.
    Doc->GetDevelopmentReference(&dialog.Book, &dialog.Chapter, &dialog.Verse, TextType);
    dialog.SourceTextType = TextType;
    dialog.Document = Doc;
    if (dialog.DoModal() != IDOK)
        return;
    CurrentBook = dialog.Book;
    CurrentChapter = dialog.Chapter;
    CurrentVerse = dialog.Verse;
    ShowCurrentVerse();
}

void CEditTesselView::OnSelectTextToEdit()
{
    if (!Doc)
        return;
    // With Multiple Texts the button edits the passage list that WalkSelectedTexts reads later;
    // the range and the verse on view stay as they are.
    if (MultipleTexts) {
        CMultipleTextsDlg dialog(this);
        dialog.Mode = 3;
        dialog.Document = Doc;
        dialog.DoModal();
        return;
    }
    CStartEndBookDlg dialog(this);
    dialog.Document = Doc;
    dialog.SaveRange = TRUE;
    dialog.ChooseSourceText = TRUE;
    dialog.Ontology = FALSE;
    if (dialog.DoModal() != IDOK)
        return;
    // The text type has to be taken over first: formatting the references and loading the verse
    // below both use it.
    TextType = dialog.SourceText;
    StartBook = dialog.StartBook;
    StartChapter = dialog.StartChapter;
    StartVerse = dialog.StartVerse;
    EndBook = dialog.EndBook;
    EndChapter = dialog.EndChapter;
    EndVerse = dialog.EndVerse;
    CurrentBook = StartBook;
    CurrentChapter = StartChapter;
    CurrentVerse = StartVerse;
    CurrentReferenceText = CReferenceUtils::FormatReference(CurrentBook, CurrentChapter, CurrentVerse, TextType, Doc);
    RangeText = CurrentReferenceText + u" - "
        + CReferenceUtils::FormatReference(EndBook, EndChapter, EndVerse, TextType, Doc);
    LoadCurrentVerse();
    UpdateData(FALSE);
}

void CEditTesselView::OnSaveVerse()
{
    if (Doc)
        StoreVerse();
}

void CEditTesselView::OnPristine()
{
    // UpdateData overwrites Pristine, so the old value is kept to reload only on a real change; a
    // reload would discard unsaved typing.
    const BOOL before = Pristine;
    UpdateData(TRUE);
    if (Doc && Pristine != before)
        LoadCurrentVerse();
}

// OnSelectTextToEdit reads MultipleTexts without fetching the controls itself, so the click must
// bring the box's state into the member.
void CEditTesselView::OnMultipleTexts() { UpdateData(TRUE); }

void CEditTesselView::OnCopy()
{
    TextCtrl.Copy();
    if (CWnd* paste = GetDlgItem(IDC_PASTE))
        paste->EnableWindow(TRUE);
}

void CEditTesselView::OnPaste() { TextCtrl.Paste(); }

// The flag reaches the search through SearchRange. It is cleared afterwards so that the next plain
// Find does not replace.
void CEditTesselView::OnReplaceAll()
{
    ReplaceAllMode = TRUE;
    OnFind();
    ReplaceAllMode = FALSE;
}

void CEditTesselView::OnFind()
{
    if (!Doc)
        return;
    // Fetches the search and replacement text as typed; the checks and the walk below read the
    // members.
    UpdateData(TRUE);
    if (SearchText.IsEmpty()) {
        AfxMessageBox(u"You must first enter the word or characters that you want to search for.");
        return;
    }
    // Only a leading "?" is refused: "h?t" is accepted, "?at" is not.
    if (SearchText[0] == u'?') {
        AfxMessageBox(u"The first character in your search string cannot be the wild card character (?).  Please "
                      u"specify a new string to search for.");
        return;
    }
    if (!MultipleTexts) {
        SearchRange();
        return;
    }
    WalkSelectedTexts([this] { return SearchRange(); });
}

// Entries are separated by "|" and hold seven fields, each closed by "^", with the selection flag
// as last character. "4^1^2^3^1^2^9^1" walks book 1, 2:3 to 2:9, in text type 4; the same entry
// ending in "0" is skipped. When no entry qualifies, the walker never runs and the answer is 1.
int CEditTesselView::WalkSelectedTexts(const std::function<int()>& rangeWalker, BOOL showRanges)
{
    if (!MultipleTexts)
        return rangeWalker();
    const CString list = Doc->GetPassageList(3);
    int start = 0;
    while (start < list.GetLength()) {
        int end = list.Find(u'|', start);
        // The last entry counts even without a closing "|".
        if (end < 0)
            end = list.GetLength();
        const CString entry = list.Mid(start, end - start);
        start = end + 1;
        if (entry.IsEmpty() || entry[entry.GetLength() - 1] != u'1')
            continue;
        std::vector<CString> fields;
        for (int at = 0; fields.size() < 7;) {
            const int mark = entry.Find(u'^', at);
            if (mark < 0)
                break;
            fields.push_back(entry.Mid(at, mark - at));
            at = mark + 1;
        }
        // An entry with fewer than seven closed fields is passed over without a message.
        if (fields.size() < 7)
            continue;
        // A passage of another text the document can show (3-7) makes that
        // text the document's; a Hebrew or Greek one (0-2) cannot be made
        // the document's, and its range is walked in the document's text.
        const int type = _wtoi(fields[0]);
        if (type != TextType) {
            // The type is read back from the document because the document may not have taken the
            // one asked for.
            Doc->SelectSourceText(type);
            TextType = static_cast<SourceTextType>(Doc->CurrentSourceTextType);
        }
        // These members are the walker's input and are not restored, so after the walk the range
        // is that of the last passage walked.
        StartBook = _wtoi(fields[1]);
        StartChapter = _wtoi(fields[2]);
        StartVerse = _wtoi(fields[3]);
        EndBook = _wtoi(fields[4]);
        EndChapter = _wtoi(fields[5]);
        EndVerse = _wtoi(fields[6]);
        if (showRanges) {
            // Book names use the passage's own type, not TextType, so the range reads correctly
            // even when the document kept another text.
            RangeText = CReferenceUtils::GetBookName(StartBook, type, Doc) + u" " + fields[2] + u":" + fields[3]
                + u" - " + CReferenceUtils::GetBookName(EndBook, type, Doc) + u" " + fields[5] + u":" + fields[6];
            UpdateData(FALSE);
            if (CWnd* range = GetDlgItem(IDC_RANGE))
                range->UpdateWindow();
        }
        // A 0 from the walker, such as a search the person stopped, also ends the passages still
        // to come.
        if (rangeWalker() == 0)
            return 0;
    }
    return 1;
}

int CEditTesselView::SearchRange()
{
    int stopBook = EndBook, stopChapter = EndChapter, stopVerse = EndVerse;
    // The stop mark is the verse after the end. For 1:1 to 1:3 it is 1:4: three verses are
    // searched, and the step to 1:4 ends the walk. The test comes after the step, so a range of
    // one verse is still searched once.
    CReferenceUtils::NextVerse(stopBook, stopChapter, stopVerse, TextType, Doc);
    CurrentBook = StartBook;
    CurrentChapter = StartChapter;
    CurrentVerse = StartVerse;
    CSourceTextSearch::Hooks hooks;
    hooks.showMatch = [this](const CString& text, int first, int count) {
        // The text the match was found in is shown first, because the character positions count
        // within it.
        VerseText = text;
        ShowVerseText();
        if (!TextCtrl.GetSafeHwnd())
            return;
        TextCtrl.SetSel(first, first + count);
        CHARFORMAT2 format{};
        format.cbSize = sizeof(format);
        // The mask limits the change to colour and underline, leaving the font alone. The
        // automatic colour effect is not set, as it would override the red.
        format.dwMask = CFM_COLOR | CFM_UNDERLINE;
        format.dwEffects = CFE_UNDERLINE;
        format.crTextColor = RGB(255, 0, 0);
        TextCtrl.SetSelectionCharFormat(format);
        TextCtrl.UpdateWindow();
    };
    hooks.showText = [this](const CString& text) {
        VerseText = text;
        ShowVerseText();
    };
    hooks.ask = [](const CString& question, UINT type) { return AfxMessageBox(question, type); };
    // The walk ends at the verse after the end, or, should the stepping never
    // reach it, after one pass over every verse of the text.
    for (int visited = 0; visited < 100000; ++visited) {
        // Each verse is loaded in the form Pristine selects, so that form is the one searched and,
        // after a replacement, stored.
        LoadCurrentVerse();
        ShowCurrentReference();
        BOOL changed = FALSE;
        // On 0 the walk returns at once and the current reference stays on the verse where the
        // person stopped.
        if (CSourceTextSearch::SearchVerse(VerseText, SearchText, ReplaceText, ReplaceAllMode, hooks, changed) == 0)
            return 0;
        if (changed) {
            // Must come before StoreVerse, which reads the text back from the control.
            ShowVerseText();
            StoreVerse();
        }
        CReferenceUtils::NextVerse(CurrentBook, CurrentChapter, CurrentVerse, TextType, Doc);
        if (CurrentBook == stopBook && CurrentChapter == stopChapter && CurrentVerse == stopVerse)
            break;
    }
    // The last step went past the range, so a finished walk returns to its end verse and shows
    // that.
    CurrentBook = EndBook;
    CurrentChapter = EndChapter;
    CurrentVerse = EndVerse;
    LoadCurrentVerse();
    ShowCurrentReference();
    return 1;
}
