// The Generate Text view: the passage loop. Generate prepares a run and hands
// the view to the application's idle loop as its pending job; each idle call
// then generates one verse (GeneratePassage), shows it, and saves or compares
// it by the output mode, until the range (or the queue of passages) is done
// or Cancel is pressed.
#include <initializer_list>
#include <tuple>

#include "document/QM1Doc.h"
#include "generator/ExecuteRules.h"
#include "shared/RadioOptionsDlg.h"
#include "document/ReferenceUtils.h"
#include "document/VerseBooks.h"
#include "docshared/TesselUtils.h"
#include "views/GenerateText/GenerateTextIds.h"
#include "views/GenerateText/TranslationView.h"
#include "views/GenerateText/TranslationView_Common.h"

namespace {

using TranslationViewCommon::LineEnd;
using TranslationViewCommon::SourceLanguageGroup;
// Ends each saved text and residue mark of a chapter read ahead.
const CString ChapterSeparator = u">!<";
// Starts the structure that follows a sentence in a verse text.
const CString StructureMark = u"~!~";

// A reference as one comparable value, to tell which of two comes first.
using VerseOrder = std::tuple<int, int, int>;

// Takes the text before the first `separator` off the front of `list`; the
// whole list when it has none.
CString TakeFront(CString& list, const CString& separator)
{
    const int at = list.Find(separator);
    CString front;
    if (at < 0) {
        front = list;
        list.Empty();
    } else {
        front = list.Left(at);
        list = list.Mid(at + separator.GetLength());
    }
    return front;
}

// Empties every entry of the passage arrays given.
void EmptyEntries(std::initializer_list<CStringArray*> arrays)
{
    for (CStringArray* array : arrays)
        for (INT_PTR i = 0; i < array->GetSize(); ++i)
            array->ElementAt(i).Empty();
}

}  // namespace

void CTranslationView::ShowRow(void (CTranslationView::*measure)(), CDatatbl CTranslationView::*grid,
    BOOL currentRowDone)
{
    (this->*measure)();
    if (GridCount == 2)
        AlignGrids(currentRowDone);
    else
        RedrawCurrentRows(this->*grid);
}

void CTranslationView::SetPassageEntry(CStringArray& array, int row, const CString& text)
{
    if (row >= 0 && row < array.GetSize())
        array.SetAt(row, text);
}

namespace {

// Why a passage none of whose books the program folder holds has nothing to
// generate, with what to choose instead; empty when it holds one of them
// (the run passes over the others) or one would not open (the engine says
// why).
CString UnheldPassageMessage(CQM1Doc& doc, int type, int startBook, int endBook)
{
    if (type == GrammarIntroduction && endBook >= MyExamplesBook)
        return CString();
    for (int book = startBook; book <= endBook; ++book)
        if (doc.SourceBookHeld(book, type) != 0)
            return CString();
    return doc.UnheldSourceMessage(type, startBook, endBook, u"generate", u"Text");
}

}  // namespace

void CTranslationView::OnGenerate()
{
    if (!Document || PassageRunning)
        return;
    CQM1Doc& doc = *Document;
    VerseListLoaded = FALSE;
    ResidueListLoaded = FALSE;
    RunFoundDifference = FALSE;
    const int kind = MultipleTexts ? 1 : 2;
    // Nothing is asked about a passage that has nothing to generate.
    if (!MultipleTexts && !ProblemTexts) {
        if (const CString unheld = UnheldPassageMessage(doc, SourceTextType, StartBook, EndBook); !unheld.IsEmpty()) {
            AfxMessageBox(unheld);
            return;
        }
    }
    BOOL append = FALSE;
    if (OutputMode == 1) {
        CRadioOptionsDlg ask;
        ask.m_nMode = 3;
        if (ask.DoModal() != IDOK)
            return;
        append = ask.m_nResult == 1;
    }
    if (!MultipleTexts && !ProblemTexts) {
        // A range that ends before it starts would run through the whole text.
        if (VerseOrder(EndBook, EndChapter, EndVerse) < VerseOrder(StartBook, StartChapter, StartVerse)) {
            AfxMessageBox(u"The end of the passage comes before its start.  Please choose the passage again with "
                          u"the Text button.");
            return;
        }
        PassageQueue.Empty();
        ChapterSavedTexts.Empty();
        ChapterResidueMarks.Empty();
        if (OutputMode == 1 && !append)
            doc.ClearDifferences(0, SourceTextType);
        EntryAudience = doc.CurrentAudience;
        StartPassage();
        return;
    }
    PassageQueue = doc.GetPassageList(kind);
    if (OutputMode == 1 && !append)
        doc.ClearDifferences(kind, -1);
    if (TakeNextPassage())
        StartPassage();
}

BOOL CTranslationView::TakeNextPassage()
{
    if (!Document)
        return FALSE;
    CQM1Doc& doc = *Document;
    CString entry;
    CStringArray fields;
    for (;;) {
        if (PassageQueue.IsEmpty())
            return FALSE;
        ChapterSavedTexts.Empty();
        ChapterResidueMarks.Empty();
        entry = TakeFront(PassageQueue, u"|");
        const int length = entry.GetLength();
        if (length < 3 || entry[length - 3] != u'1')
            continue;
        fields.RemoveAll();
        CString rest = entry;
        while (!rest.IsEmpty())
            fields.Add(TakeFront(rest, u"^"));
        if (fields.GetSize() < 7)
            continue;
        const VerseOrder start(_wtoi(fields[1]), _wtoi(fields[2]), _wtoi(fields[3]));
        const VerseOrder end(_wtoi(fields[4]), _wtoi(fields[5]), _wtoi(fields[6]));
        if (end >= start)
            break;
        // One passage written backwards is left out; the others still run.
        CString message;
        message.Format(u"The passage %s:%s:%s - %s:%s:%s ends before it starts, so it was left out.", fields[1],
            fields[2], fields[3], fields[4], fields[5], fields[6]);
        AfxMessageBox(message);
    }

    const int type = _wtoi(fields[0]);
    if (type != SourceTextType) {
        const int oldGroup = SourceLanguageGroup(SourceTextType);
        doc.SelectSourceText(type);
        SourceTextType = doc.CurrentSourceTextType;
        if (SourceLanguageGroup(SourceTextType) != oldGroup) {
            doc.LoadSourceLexicons();
            for (int category = 1; category <= 8; ++category)
                doc.LoadTargetMappings(category);
            doc.LoadAlphabet(TRUE);
            SourceFont.DeleteObject();
            if (!SourceFont.CreatePointFont(
                    doc.GetSourceFontSize(SourceTextType) * 10, doc.GetSourceFontName(SourceTextType)))
                AfxMessageBox(u"Unable to create source font.");
        }
        if (CWnd* main = AfxGetMainWnd())
            main->GetWindowText(MainTitle);
    }

    StartBook = _wtoi(fields[1]);
    StartChapter = _wtoi(fields[2]);
    StartVerse = _wtoi(fields[3]);
    EndBook = _wtoi(fields[4]);
    EndChapter = _wtoi(fields[5]);
    EndVerse = _wtoi(fields[6]);
    PassageText.Format(u"%s %d:%d - %s %d:%d", CReferenceUtils::GetBookName(StartBook, SourceTextType, &doc),
        StartChapter, StartVerse, CReferenceUtils::GetBookName(EndBook, SourceTextType, &doc), EndChapter,
        EndVerse);

    // The last field names an audience, 1 to 5. Any other character (a damaged
    // or hand-edited list) keeps the current audience, so that no number
    // without an audience is stored as the project's or given the saved lines.
    const TCHAR audience = entry[entry.GetLength() - 1];
    EntryAudience = audience >= u'1' && audience <= u'5' ? audience - u'0' : doc.CurrentAudience;
    const CString audienceName = doc.GetAudienceName(EntryAudience, CString());
    if (!audienceName.IsEmpty())
        PassageText += u" (" + audienceName + u")";

    UpdateData(FALSE);
    if (CWnd* passage = GetDlgItem(IDC_TV_PASSAGE_TEXT))
        passage->UpdateWindow();
    if (EntryAudience != doc.CurrentAudience)
        SwitchAudience(EntryAudience);
    return TRUE;
}

void CTranslationView::StartPassage()
{
    if (!Document)
        return;
    CQM1Doc& doc = *Document;
    DifferencesCombo.ResetContent();
    CurrentRow = 0;
    DifferentVerseCount = 0;
    TopRow = 0;
    SingleRowRedraw = TRUE;
    DifferenceEntries.Empty();

    CurrentBook = StartBook;
    CurrentChapter = StartChapter;
    CurrentVerse = StartVerse;
    // The English project may have changed since the last run.
    EnglishChapterTexts.clear();
    EmptyEntries({&doc.TranslationVerses, &doc.TranslationSourceVerses, &doc.TranslationOldTargetVerses,
        &doc.TranslationKJVVerses, &doc.TranslationEnglishVerses, &doc.TranslationDifferentTargetVerses,
        &doc.TranslationResidueVerses});

    for (CDatatbl* grid : {&EnglishGrid, &SourceGrid, &KjvGrid, &TargetGrid, &SavedTargetGrid})
        grid->SetAutoRedraw(TRUE);
    ShowGridsOncePerInterval(TRUE);
    ResetGrids(0);
    EnableControls(FALSE);
    StopRequested = FALSE;
    if (CWnd* cancel = GetDlgItem(IDC_TV_CANCEL))
        cancel->SetFocus();

    ProgressText = CReferenceUtils::FormatReference(StartBook, StartChapter, StartVerse, SourceTextType, &doc);
    doc.GenerateTextReference = {StartBook, StartChapter, StartVerse};

    CQM1PendingJob::SetPendingJob(this);
    doc.LoadFeatureCache(CString());
    PassageRunning = TRUE;
    // The run's first ask for a stop looks at the input queue.
    LastStopPoll = {};
    StopAsksBeforeClock = 0;
}

void CTranslationView::GeneratePassage()
{
    if (!PassageRunning || !Document)
        return;
    CQM1Doc& doc = *Document;
    const BOOL saveMode = OutputMode == 0;
    const BOOL compareMode = OutputMode == 1;

    CExecuteRules engine;
    engine.Document = &doc;
    engine.Window = &StopSource;
    CTesselUtils utils;

    const int book = doc.GenerateTextReference.Book;
    const int chapter = doc.GenerateTextReference.Chapter;
    const int verse = doc.GenerateTextReference.Verse;
    CurrentBook = book;
    CurrentChapter = chapter;
    CurrentVerse = verse;
    const CString reference = CReferenceUtils::FormatReference(book, chapter, verse, SourceTextType, &doc, TRUE) + u"~";

    if (ShowEnglishAudience) {
        CString english = ReadEnglishVerseText(book, chapter, verse);
        const int tilde = english.Find(u'~');
        const CString head = english.Left(tilde + 1);
        english = english.Mid(tilde + 1);
        if (english.Find(LineEnd) < 0)
            english += LineEnd;
        CString line;
        for (int n = 0; n < SetupAudience; ++n) {
            line.Empty();
            if (english.Find(LineEnd) >= 0)
                line = TakeFront(english, LineEnd);
            else
                english.Empty();
        }
        const int mark = line.Find(StructureMark);
        if (mark > 0)
            line = line.Left(mark);
        EnglishVerseText = head + line;
        SetPassageEntry(doc.TranslationEnglishVerses, CurrentRow, EnglishVerseText);
        ShowRow(&CTranslationView::MeasureEnglishRow, &CTranslationView::EnglishGrid, FALSE);
    }

    if (compareMode) {
        SavedTargetText = reference + ReadSavedTargetText();
        SetPassageEntry(doc.TranslationOldTargetVerses, CurrentRow, SavedTargetText);
        SetPassageEntry(doc.TranslationResidueVerses, CurrentRow, ResidueVerseText);
        ShowRow(&CTranslationView::MeasureSavedTargetRow, &CTranslationView::SavedTargetGrid, FALSE);
    }

    InGenerationStep = TRUE;
    int count = utils.LoadVerse(book, chapter, verse, SourceTextType, &doc, FALSE, FALSE, FALSE);
    // A verse too long to load whole has said so; its beginning is no
    // translation of it.
    const BOOL cutShort = utils.VerseCutShort();
    if (doc.PreviousVerseTransferRulesExist && !cutShort)
        utils.LoadPreviousSentence(book, chapter, verse, 0, SourceTextType, &doc);
    if (!cutShort)
        count = engine.PreprocessVerse(SourceTextType, book, chapter, verse, count, RecordComplexConceptReferences,
            RecordReferencesInRules, PrepareAdaptation);
    // A verse that outgrew its arrays in the preprocessing has said so; its
    // rules are not run on what is left of it.
    const int result = cutShort ? 0
        : engine.VerseOverflow  ? count
                                            : engine.ExecuteRulesOnVerse(-1, -1, -1, -1, -1, count, SourceTextType,
                                                  book, chapter, verse, RecordReferencesInRules,
                                                  RecordCooccurringConstituents, RecordReferencesInVerbForms,
                                                  PrepareAdaptation, CExecuteRules::GenerateTextViewMode);
    InGenerationStep = FALSE;
    // The generator's calls must not move the verse in hand.
    CurrentBook = book;
    CurrentChapter = chapter;
    CurrentVerse = verse;
    // -1: Cancel stopped the verse half way. A verse stopped by a capacity
    // is no more finished than that.
    const BOOL stopped = result == -1 || engine.VerseOverflow || cutShort;

    if (result <= 0 || stopped)
        doc.GeneratedText.Empty();
    const CString generated = doc.GeneratedText + StructureMark + FormatGeneratedStructure(stopped ? 0 : result);
    // A verse cut short has no text of its own: the saved line stays as it
    // was.
    if (saveMode && !stopped)
        doc.SaveTargetVerse(SourceTextType, book, chapter, verse, EntryAudience, generated, FALSE);

    NewTargetText = reference + generated;
    SetPassageEntry(doc.TranslationVerses, CurrentRow, NewTargetText);
    ShowRow(&CTranslationView::MeasureTargetRow, &CTranslationView::TargetGrid, TRUE);

    if (compareMode) {
        // The saved row's colours follow the new text just shown.
        RedrawCurrentRows(SavedTargetGrid);
        // A stopped verse shows an empty text, which is no real difference.
        if (!stopped && ComparedText(SavedTargetText) != ComparedText(NewTargetText)) {
            RunFoundDifference = TRUE;
            if (ListDifferingVerse()) {
                AppendDifferenceEntry();
                SetPassageEntry(doc.TranslationDifferentTargetVerses, DifferentVerseCount, NewTargetText);
                ++DifferentVerseCount;
            }
        }
        if (DifferentVerseCount > 998) {
            AfxMessageBox(u"The number of verses with a new translation that differs from the old translation has "
                          u"exceeded 1,000.  Therefore the translation process will be terminated.");
            SaveDifferences();
            ResetAfterPassage();
            FinishPassage();
            return;
        }
    }

    // A click on Cancel gets through between verses. A look at the input
    // queue costs more than a short verse, and nobody tells a few
    // milliseconds apart: at most one look per interval.
    if (std::chrono::steady_clock::now() - LastStopPoll >= std::chrono::milliseconds(BetweenVersesPollInterval)) {
        AfxPumpMouseMessagesFor(GetDlgItem(IDC_TV_CANCEL), [this] { return StopRequested != FALSE; });
        LastStopPoll = std::chrono::steady_clock::now();
    }
    if (StopRequested || !PassageRunning) {
        // Cancel pressed while the verse was generated left the saving to
        // this step, now that the verse is on its own row.
        if (StopRequested && PassageRunning && compareMode)
            SaveDifferences();
        ResetAfterPassage();
        FinishPassage();
        return;
    }

    int nextBook = book, nextChapter = chapter, nextVerse = verse;
    CReferenceUtils::NextVerse(nextBook, nextChapter, nextVerse, SourceTextType, &doc);
    const VerseOrder current(book, chapter, verse), next(nextBook, nextChapter, nextVerse),
        end(EndBook, EndChapter, EndVerse);
    const CString chapterText = reference.Left(reference.Find(u':'));
    // The run ends at the end of the range, and also where the range's end
    // is never met: past it, or at the end of the text (the next verse would
    // wrap to its start).
    if (current >= end || next > end || next <= current) {
        if (CountRulesPerChapter)
            doc.CountNewRulesPerChapter(chapterText);
        if (compareMode)
            SaveDifferences();
        if (!PassageQueue.IsEmpty() && TakeNextPassage()) {
            StartPassage();
            return;
        }
        ResetAfterPassage();
        FinishPassage();
        // Only the verses that differ are listed: a run with none would end
        // on empty grids without a word. Verses kept from an earlier run
        // (the append choice) are listed, and need no word.
        if (compareMode && !RunFoundDifference && DifferenceEntries.IsEmpty())
            AfxMessageBox(u"None of the verses generated differs from its saved text, so no verse is listed.");
        return;
    }

    if (nextVerse == 1) {
        if (CountRulesPerChapter)
            doc.CountNewRulesPerChapter(chapterText);
        CurrentRow = -1;
        TopRow = 0;
        // The English and differing verses stay: they belong to the run.
        EmptyEntries({&doc.TranslationVerses, &doc.TranslationSourceVerses, &doc.TranslationOldTargetVerses,
            &doc.TranslationKJVVerses, &doc.TranslationResidueVerses});
        ResetGrids(0);
    }
    ++CurrentRow;
    ProgressText = CReferenceUtils::FormatReference(nextBook, nextChapter, nextVerse, SourceTextType, &doc);
    doc.GenerateTextReference = {nextBook, nextChapter, nextVerse};
}

CString CTranslationView::ReadSavedTargetText()
{
    if (!Document)
        return CString();
    CQM1Doc& doc = *Document;
    if (CurrentVerse == 1) {
        ChapterSavedTexts.Empty();
        ChapterResidueMarks.Empty();
        const int verses = CReferenceUtils::GetVerseCount(CurrentBook, CurrentChapter, SourceTextType, &doc);
        CString text;
        for (int v = 1; v <= verses; ++v) {
            doc.GetSavedTargetVerse(text, CurrentBook, CurrentChapter, v, SourceTextType, FALSE, FALSE);
            ChapterSavedTexts += text + ChapterSeparator;
            doc.GetSavedTargetVerse(text, CurrentBook, CurrentChapter, v, SourceTextType, TRUE, FALSE);
            ChapterResidueMarks += text + ChapterSeparator;
        }
    }
    CString saved;
    if (!ChapterSavedTexts.IsEmpty()) {
        saved = TakeFront(ChapterSavedTexts, ChapterSeparator);
        ResidueVerseText = TakeFront(ChapterResidueMarks, ChapterSeparator);
    } else {
        doc.GetSavedTargetVerse(saved, CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, FALSE, FALSE);
        doc.GetSavedTargetVerse(
            ResidueVerseText, CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, TRUE, FALSE);
    }
    return saved;
}

CString CTranslationView::ReadEnglishVerseText(int book, int chapter, int verse)
{
    if (!Document)
        return CString();
    const bool inHand = book == EnglishChapterBook && chapter == EnglishChapterChapter &&
        SourceTextType == EnglishChapterType && verse >= EnglishChapterVerse &&
        verse - EnglishChapterVerse < static_cast<int>(EnglishChapterTexts.size());
    if (!inHand) {
        // Read a verse at a time, the English project's database would be
        // opened anew for every verse: the verse's source and its saving open
        // others in between.
        EnglishChapterTexts =
            Document->GetChapterVerseTexts(book, chapter, verse, SourceTextType, u"English", TRUE, TRUE);
        EnglishChapterBook = book;
        EnglishChapterChapter = chapter;
        EnglishChapterVerse = verse;
        EnglishChapterType = SourceTextType;
        if (EnglishChapterTexts.empty()) {
            CString text;
            return Document->GetVerseText(text, book, chapter, verse, SourceTextType, u"English", TRUE, TRUE);
        }
    }
    return EnglishChapterTexts[static_cast<std::size_t>(verse - EnglishChapterVerse)];
}

BOOL CTranslationView::CheckStopRequest()
{
    // Looking at the input queue before every rule would cost more than the
    // rules; a click on Cancel still gets through within a few hundredths of
    // a second. Even the clock is read only at every few asks: a rule
    // takes microseconds, and a large grammar asks hundreds of times a verse.
    if (StopAsksBeforeClock > 0) {
        --StopAsksBeforeClock;
        return StopRequested;
    }
    StopAsksBeforeClock = StopAsksPerClockRead - 1;
    const auto now = std::chrono::steady_clock::now();
    if (now - LastStopPoll < std::chrono::milliseconds(25))
        return StopRequested;
    LastStopPoll = now;
    AfxPumpMouseMessagesFor(GetDlgItem(IDC_TV_CANCEL), [this] { return StopRequested != FALSE; });
    return StopRequested;
}

void CTranslationView::OnCancelGeneration()
{
    StopRequested = TRUE;
    CQM1PendingJob::SetPendingJob(nullptr);
    // While a verse is generated the step stops it and then saves the
    // differences: saving reloads the list into the rows, and the verse's
    // text would land on a row of the list.
    if (!PassageRunning || InGenerationStep)
        return;
    // Between verses no step is left to see the request: end the run here.
    if (OutputMode == 1)
        SaveDifferences();
    ResetAfterPassage();
    FinishPassage();
}

void CTranslationView::SaveDifferences()
{
    if (!Document)
        return;
    CQM1Doc& doc = *Document;
    CWaitCursor wait;
    const int kind = MultipleTexts ? 1 : ProblemTexts ? 2 : 0;
    const CString fresh = DifferenceEntries;
    const CString saved = doc.GetDifferenceReferences(kind, SourceTextType);
    DifferenceEntries = saved;
    const int savedCount = CountDifferenceEntries();
    DifferenceEntries = saved + fresh;

    CString rest = DifferenceEntries;
    for (int i = 0; !rest.IsEmpty(); ++i) {
        const CString entry = TakeFront(rest, u",");
        if (i < savedCount)
            continue;
        if (i >= CQM1Doc::DifferenceRows) {
            AfxMessageBox(u"The number of verses with a new translation that differs from the old translation has "
                          u"exceeded 1000.  Therefore the translation process will be terminated.");
            ResetAfterPassage();
            FinishPassage();
            PassageQueue.Empty();
            break;
        }
        const int row = i - savedCount;
        CString text =
            row < doc.TranslationDifferentTargetVerses.GetSize() ? doc.TranslationDifferentTargetVerses[row] : CString();
        const int tilde = text.Find(u'~');
        text = text.Mid(tilde + 1);
        doc.SaveDifference2(i, entry, text, SourceTextType, kind);
    }

    DifferencesCombo.ResetContent();
    OnLoadVersesWithDifferences();
    VerseListLoaded = FALSE;
}

void CTranslationView::FinishPassage()
{
    PassageRunning = FALSE;
    CQM1PendingJob::SetPendingJob(nullptr);
    CWnd* main = AfxGetMainWnd();
    if (main && main->IsIconic())
        main->SetWindowText(u"ZARN - Finished");
}

CString CTranslationView::GetSavedTitle() { return MainTitle; }

CString CTranslationView::GetProgressText() { return ProgressText; }

CString CTranslationView::FormatGeneratedStructure(int wordCount)
{
    if (!Document)
        return CString();
    const CQM1Doc& doc = *Document;
    const int count = std::min<int>(wordCount, static_cast<int>(doc.TranslationTargetWords.GetSize()));
    CString structure;
    for (int t = 0; t < count; ++t) {
        const CString& word = doc.TranslationTargetWords[t];
        const CString& label = doc.TranslationFeatures[t];
        if (!word.IsEmpty()) {
            CString shown = word;
            shown.Replace(u" ", u"_");
            structure += shown;
            if (CategoryFromLabel(label) == 0 && word != u"." && word != u"," && word != u"?")
                structure += u"[" + label + u"]";
            structure += u" ";
            continue;
        }
        const CString& token = doc.TranslationSourceWords[t];
        if (token == u"(") {
            static const char16_t* const phrases[] = {u"NP", u"VP", u"AdjP", u"AdvP"};
            const int category = CategoryFromLabel(label);
            if (category >= 101 && category <= 104)
                structure += u"(" + CString(phrases[category - 101]) + u" ";
        } else if (token == u"[" || token == u"]" || token == u")") {
            structure += token + u" ";
        }
    }
    return structure;
}

int CTranslationView::CategoryFromLabel(CString label)
{
    // Verses are loaded with the project's abbreviations, while a word an
    // Add Word rule inserts carries a long prefix ("Adj-10"): the document
    // reads both.
    return Document ? Document->GetLabelCategory(label) : 0;
}
