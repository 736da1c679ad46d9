// The structure search dialog's search: Start Search / Continue Search and
// Cancel Search over the texts shown, the complex-concept question, and the
// result panels of a verse found.
#include <algorithm>

#include "docx/lookup/DocxVerseLookup.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "generator/ExecuteRules.h"
#include "openers/SearchHitOwner.h"
#include "tools/Search/SearchForStructuresDlg.h"
#include "tools/Search/SearchPassages.h"

namespace {

const char16_t* const kNoSavedText = u"(no saved text for this verse)";
const char16_t* const kNoWordDocText = u"(There isn't any text for this sentence in the Word doc.)";

// Returns the text unchanged when the mark doesn't occur in it, so a verse without the mark isn't
// lost.
CString BeforeFirst(const CString& text, const char16_t* what)
{
    const int at = text.Find(what);
    return at < 0 ? text : text.Left(at);
}

}  // namespace

BOOL CSearchForStructuresDlg::ValidateSearchStructure()
{
    return Pattern.ValidateSearchStructure(SearchCategory);
}

// Cancel Search is enabled exactly when the other two are not. The dialog's own Cancel has to be
// off during a search, since the search still runs on the dialog's data and calls back into it.
void CSearchForStructuresDlg::EnableSearchButtons(BOOL idle)
{
    GetDlgItem(IDC_START_SEARCH)->EnableWindow(idle);
    GetDlgItem(IDCANCEL)->EnableWindow(idle);
    GetDlgItem(IDC_CANCEL_SEARCH)->EnableWindow(!idle);
}

// Looks for the first semantically complex concept in the structure and asks about that one alone.
// Returns 0 when there is none, 1 to go on with the complex-concept rules, and -1 when the user
// declines.
int CSearchForStructuresDlg::CheckComplexConcepts()
{
    if (!Doc)
        return 0;
    CExecuteRules engine;
    engine.Document = Doc;
    for (int t = 0; t < Pattern.TokenCount; ++t) {
        const int category = CStructurePattern::CategoryFromTag(Pattern.PatternLabels.GetAt(t));
        if (category < 1 || category > 8)
            continue;
        CString rest = Pattern.PatternWords.GetAt(t);
        // A leading "*" or "&" is a mark on the whole token, not part of the first alternative.
        // Left in place, it would be taken for the sense letter.
        if (!rest.IsEmpty() && (rest[0] == u'*' || rest[0] == u'&'))
            rest = rest.Mid(1);
        while (!rest.IsEmpty()) {
            const int comma = rest.Find(u',');
            const CString alternative = comma < 0 ? rest : rest.Left(comma);
            rest = comma < 0 ? CString() : rest.Mid(comma + 1);
            const CString sense = alternative.Left(1), name = alternative.Mid(1);
            if (name.IsEmpty())
                continue;  // the any-word token
            // Concepts that aren't found are passed over like simple ones. A value of 2 in field
            // 13 is what makes a concept complex here.
            const int row = engine.FindConceptCode(name, sense, category);
            if (row < 0 || _wtoi(Doc->GetSourceConceptField(category, row, 13)) != 2)
                continue;
            // A paused range goes on without the question; each new range asks.
            if (Search ? Search->SearchUnderWay : SearchUnderWay)
                return 1;
            CString question;
            question.Format(u"Attention: The concept '%s-%s' is semantically complex, so the Complex Concept "
                            u"Insertion rules will need to be executed for each verse.  This means that this search "
                            u"will be much slower than searches that don't include semantically complex concepts. "
                            u"Do you want to continue?",
                name, sense);
            return AfxMessageBox(question, MB_YESNO) == IDYES ? 1 : -1;
        }
    }
    return 0;
}

// Runs while OnStartSearch is still inside Press, through the messages BetweenVerses lets in. The
// search is told to stop and the texts still waiting are dropped.
void CSearchForStructuresDlg::OnCancelSearch()
{
    CancelRequested = TRUE;
    PendingSearchTexts.Empty();
    if (Search)
        Search->Cancel();
}

// Serves both a new search and the continuation of a paused one. The dialog's fields are copied
// into the search object, Press does the work and reports through the callbacks, and the changed
// fields are copied back. A field that Press can change needs both copies, or its change is lost
// at the next press.
void CSearchForStructuresDlg::OnStartSearch()
{
    if (!Doc)
        return;
    UpdateData(TRUE);
    if (!ValidateSearchStructure())
        return;
    CurrentReferenceText.Empty();
    HitCount = 0;
    // Just a new search clears the panels and starts at position 0. A paused one keeps its resume
    // position, so the same verse can be searched further.
    if (!SearchUnderWay) {
        for (CRichEdit3Ctrl* panel :
            {&WordDocReferenceEdit, &WordDocEnglishEdit, &WordDocTargetEdit, &SavedEnglishEdit, &SavedTargetEdit}) {
            panel->SetWindowText(CString());
            panel->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        }
        ResumePosition = 0;
    }
    UpdateData(FALSE);

    // The search object is created at the first press and kept for later ones. Its inputs and
    // callbacks are therefore set anew each time.
    if (!Search)
        Search = std::make_unique<CStructureTextSearch>(*Doc);
    CStructureTextSearch& s = *Search;
    // What is searched for: the structure and trigger as they stand now, also
    // when a paused search goes on.
    int n = TriggerIndex - 1;
    // In a filtered list the position must be turned into a concept index first. Without a trigger
    // n stays -1, the name comes back empty and so does the trigger word.
    if (TriggerListFiltered && n >= 0)
        n = GetMarkedConceptIndex(SearchCategory, n);
    const CString name = GetConceptName(SearchCategory, n);
    s.TriggerWord = name.IsEmpty() ? CString() : Pattern.TriggerWord(GetSenseLetter(SearchCategory, n) + name);
    s.StructureText = Pattern.BuildSearchStructureText();
    s.NominalIndexText = Pattern.BuildNominalIndexText();
    s.SearchCategory = SearchCategory;
    s.OpenMode = OpenMode;
    // The result is null when the owner view doesn't take search hits.
    s.Owner = dynamic_cast<CSearchHitOwner*>(OwnerView);
    s.DisplayChoice = DisplayChoice;
    s.MultipleTexts = MultipleTexts;
    s.AddToProblemTexts = AddToProblemTexts;
    s.SourceTextType = SourceTextType;
    s.StartBook = StartBook, s.StartChapter = StartChapter, s.StartVerse = StartVerse;
    s.EndBook = EndBook, s.EndChapter = EndChapter, s.EndVerse = EndVerse;
    s.CurrentBook = CurrentBook, s.CurrentChapter = CurrentChapter, s.CurrentVerse = CurrentVerse;
    s.ResumePosition = ResumePosition;
    s.ProblemTextsList = ProblemTextsList;
    s.PendingSearchTexts = PendingSearchTexts;
    s.SearchUnderWay = SearchUnderWay;
    // The callbacks hold the dialog's pointer and stay in the search object after the press, so
    // they must not be called once the dialog is gone. This one repaints at once, because the
    // search keeps the message loop from doing it.
    s.ShowReference = [this](const CString& reference) {
        CurrentReferenceText = reference;
        SetDlgItemText(IDC_CURRENT_REFERENCE, reference);
        GetDlgItem(IDC_CURRENT_REFERENCE)->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    };
    // Handles the mouse messages for the Cancel Search button between verses; otherwise a click on
    // it would wait until the search ended.
    s.BetweenVerses = [this] {
        AfxPumpMouseMessagesFor(GetDlgItem(IDC_CANCEL_SEARCH), [this] { return Search->CancelRequested != 0; });
    };
    // The position of the hit is copied before the call, because ShowFoundVerse reads the dialog's
    // fields and not those of the search object.
    s.ShowHit = [this] {
        ResumePosition = Search->ResumePosition;
        CurrentBook = Search->CurrentBook, CurrentChapter = Search->CurrentChapter, CurrentVerse = Search->CurrentVerse;
        ShowFoundVerse();
    };
    s.ShowRange = [this] {
        SourceTextType = Search->SourceTextType;
        TextsText = search_passages::RangeText(Search->SourceTextType, Search->StartBook, Search->StartChapter,
            Search->StartVerse, Search->EndBook, Search->EndChapter, Search->EndVerse, Doc);
        SetDlgItemText(IDC_TEXTS, TextsText);
        GetDlgItem(IDC_TEXTS)->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    };
    // The buttons switch over once the question is settled. After a "no" they stay as they were,
    // as no verse is searched.
    s.CheckComplexConcepts = [this] {
        const int answer = CheckComplexConcepts();
        if (answer >= 0)
            EnableSearchButtons(FALSE);
        return answer;
    };

    CancelRequested = FALSE;
    s.Press();

    // Taken back so that the next press goes on from where this one stopped. SearchUnderWay also
    // decides the button's caption below.
    SourceTextType = s.SourceTextType;
    StartBook = s.StartBook, StartChapter = s.StartChapter, StartVerse = s.StartVerse;
    EndBook = s.EndBook, EndChapter = s.EndChapter, EndVerse = s.EndVerse;
    CurrentBook = s.CurrentBook, CurrentChapter = s.CurrentChapter, CurrentVerse = s.CurrentVerse;
    ResumePosition = s.ResumePosition;
    ProblemTextsList = s.ProblemTextsList;
    PendingSearchTexts = s.PendingSearchTexts;
    SearchUnderWay = s.SearchUnderWay;
    HitCount = s.HitCount;
    EnableSearchButtons(TRUE);
    SetDlgItemText(IDC_START_SEARCH, SearchUnderWay ? u"Continue Search" : u"Start Search");
}

// Fills the result panels for the current verse: first the saved English and target texts, then,
// for some text types, the passage from the Word document. The saved texts remain visible if that
// last part fails.
void CSearchForStructuresDlg::ShowFoundVerse()
{
    // The normal fonts come back first, as an earlier hit may have left a panel in its placeholder
    // font.
    SetResultFonts();
    for (CRichEdit3Ctrl* panel :
        {&WordDocReferenceEdit, &WordDocEnglishEdit, &WordDocTargetEdit, &SavedEnglishEdit, &SavedTargetEdit}) {
        panel->SetWindowText(CString());
        panel->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    const int book = CurrentBook, chapter = CurrentChapter, verse = CurrentVerse;

    CString english;
    Doc->GetVerseText(english, book, chapter, verse, SourceTextType, u"English", TRUE, TRUE);
    // Takes the first line, cuts it at "~!~" and splits the rest at the first "~": "Ruth 1:1~In
    // the days~!~x" gives the reference "Ruth 1:1" and the verse "In the days". The cut has to
    // come before the split, since "~!~" contains a tilde itself.
    const int lineEnd = english.Find(u"\r\n");
    CString line = BeforeFirst(lineEnd < 0 ? english : english.Left(lineEnd), u"~!~");
    const int tilde = line.Find(u'~');
    const CString reference = tilde < 0 ? CString() : line.Left(tilde);
    const CString englishVerse = tilde < 0 ? line : line.Mid(tilde + 1);
    // Code page 1200 is UTF-16, the form the string is already in. This reference is replaced
    // below if the Word document supplies its own.
    WordDocReferenceEdit.SetTextEx(reference, 1200, ST_DEFAULT);
    if (englishVerse.IsEmpty()) {
        SetPlaceholderFont(4);
        SavedEnglishEdit.SetTextEx(kNoSavedText, 1200, ST_DEFAULT);
    } else {
        SavedEnglishEdit.SetTextEx(englishVerse, 1200, ST_DEFAULT);
    }

    CString target;
    Doc->GetSavedTargetVerse(target, book, chapter, verse, SourceTextType, FALSE, FALSE);
    target = BeforeFirst(target, u"~!~");
    if (target.IsEmpty()) {
        SetPlaceholderFont(3);
        target = kNoSavedText;
    }
    SavedTargetEdit.SetTextEx(target, 1200, ST_DEFAULT);

    // Just these three text types are looked up in a Word document. For the others the two Word
    // text panels stay empty.
    if (SourceTextType != 4 && SourceTextType != 6 && SourceTextType != 7)
        return;
    CExecuteRules engine;
    engine.Document = Doc;
    // The lookup first asks for the clause that holds the found word, so that a verse split into
    // parts shows the right one.
    int part = engine.FindClauseOfWord(ResumePosition);
    CDocxVerseLookup lookup;
    lookup.m_pDoc = Doc;
    // Runs at most twice: once for the clause and, if that isn't found, once for part 0. Every
    // other outcome returns.
    for (;;) {
        CString wordEnglish, wordTarget;
        const int result = lookup.FindVerse(SourceTextType, book, chapter, verse, part, wordEnglish, wordTarget);
        if (result == 0) {
            // The blank is looked for after the colon because book names can contain blanks. In "1
            // Samuel 3:4 The boy" the colon is at 10 and the blank at 12, which gives "1 Samuel
            // 3:4" and "The boy". If either is missing, the reference is empty and the whole text
            // is shown.
            const int colon = wordEnglish.Find(u':');
            const int blank = colon < 0 ? -1 : wordEnglish.Find(u' ', colon);
            WordDocReferenceEdit.SetTextEx(blank < 0 ? CString() : wordEnglish.Left(blank), 1200, ST_DEFAULT);
            WordDocReferenceEdit.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            CString rest = blank < 0 ? wordEnglish : wordEnglish.Mid(blank + 1);
            if (rest.IsEmpty()) {
                SetPlaceholderFont(1);
                rest = kNoWordDocText;
            }
            WordDocEnglishEdit.SetTextEx(rest, 1200, ST_DEFAULT);
            if (wordTarget.IsEmpty()) {
                SetPlaceholderFont(2);
                wordTarget = kNoWordDocText;
            }
            WordDocTargetEdit.SetTextEx(wordTarget, 1200, ST_DEFAULT);
            return;
        }
        if (result == 1) {
            AfxMessageBox(u"There isn't a document for the current book.");
            return;
        }
        if (result == 2) {
            AfxMessageBox(u"No document has been selected for this book.");
            return;
        }
        if (result != 4)
            return;  // the missing file has been named
        // Result 4 means that the passage wasn't found. The message below is therefore reached
        // just when part 0 has failed too.
        if (part > 0) {
            part = 0;
            continue;
        }
        CString message;
        message.Format(u"This construction was found in %s, but that verse wasn't found in the specified Word doc.",
            CReferenceUtils::FormatReferenceWithPart(book, chapter, verse, 0, SourceTextType, FALSE, Doc));
        AfxMessageBox(message);
        return;
    }
}
