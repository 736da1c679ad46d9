#include "tools/Search/StructureTextSearch.h"

#include "docshared/TesselUtils.h"
#include "document/KeptVerseArrays.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "generator/ExecuteRules.h"
#include "openers/SearchHitOwner.h"
#include "platform/ui.h"
#include "tools/Search/SearchPassages.h"
#include "tools/Search/StructurePattern.h"

using search_passages::VerseKey;

CStructureTextSearch::CStructureTextSearch(CQM1Doc& doc) : m_doc(doc) {}

void CStructureTextSearch::ResetToStart()
{
    CurrentBook = StartBook;
    CurrentChapter = StartChapter;
    CurrentVerse = StartVerse;
    SearchUnderWay = FALSE;
}

void CStructureTextSearch::Cancel()
{
    CancelRequested = TRUE;
    PendingSearchTexts.Empty();
}

void CStructureTextSearch::AddProblemTextReference(int book, int chapter, int verse, int sourceTextType)
{
    ProblemTextsList +=
        CStructurePattern::ProblemTextsEntry(sourceTextType, book, chapter, verse, m_doc.CurrentAudience);
}

CStructureTextSearch::Outcome CStructureTextSearch::RunSearch()
{
    // Stepping from the start must meet the end, or the walk would circle
    // the text for ever.
    const auto end = VerseKey(EndBook, EndChapter, EndVerse);
    if (end < VerseKey(StartBook, StartChapter, StartVerse)) {
        AfxMessageBox(u"The search range ends before it starts.  Please choose a range whose end comes after its "
                      u"start.");
        ResetToStart();
        return Outcome::Refused;
    }
    if (CheckComplexConcepts) {
        const int complex = CheckComplexConcepts();
        if (complex < 0)
            return Outcome::Declined;
        Preprocess = complex == 1;
    }
    CKeptVerseArrays kept(m_doc);
    CExecuteRules engine;
    engine.Document = &m_doc;
    CancelRequested = FALSE;
    SearchUnderWay = TRUE;
    CTesselUtils verses;
    for (;;) {
        if (ShowReference)
            ShowReference(
                CReferenceUtils::FormatReference(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, &m_doc));
        int tokens = verses.LoadVerse(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, &m_doc,
                                      OpenMode == 2, FALSE, FALSE);
        if (Preprocess && tokens > 0)
            tokens = engine.PreprocessVerse(SourceTextType, CurrentBook, CurrentChapter, CurrentVerse, tokens, FALSE,
                                            FALSE, FALSE);
        const int found = tokens > 0 ? engine.FindStructureInVerse(tokens, ResumePosition, SearchCategory,
                                                                   TriggerWord, StructureText, NominalIndexText,
                                                                   OpenMode == 3 ? 0 : OpenMode)
                                     : -1;
        // A find before the resume position would be found again and again.
        ResumePosition = found >= ResumePosition ? found : -1;
        if (ResumePosition >= 0 && AddToProblemTexts) {
            AddProblemTextReference(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType);
            ++HitCount;
        } else if (ResumePosition >= 0) {
            FoundTokenCount = tokens;
            // An owner view shows the verse from the arrays; the dialog's own
            // panels read the texts, so the arrays go back.
            if (OpenMode != 3)
                kept.Release();
            if (OpenMode == 1 && DisplayChoice == 1 && Owner) {
                Owner->LoadSearchHit(tokens, ResumePosition, CurrentBook, CurrentChapter, CurrentVerse,
                                     SourceTextType);
                Owner->ShowSearchHitVerse(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType);
            } else if (OpenMode == 2 && Owner) {
                Owner->ShowVerse(tokens, ResumePosition, CurrentBook, CurrentChapter, CurrentVerse, SourceTextType);
            } else if (ShowHit) {
                ShowHit();
            }
            ++ResumePosition;
            return Outcome::Paused;
        }
        const auto current = VerseKey(CurrentBook, CurrentChapter, CurrentVerse);
        bool finished = current == end;
        if (!finished) {
            if (BetweenVerses)
                BetweenVerses();
            if (CancelRequested) {
                ResetToStart();
                return Outcome::Cancelled;
            }
            CReferenceUtils::NextVerse(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, &m_doc);
            ResumePosition = 0;
            // An end verse the text does not have is passed (or wrapped
            // round) without being met: the range is done.
            const auto next = VerseKey(CurrentBook, CurrentChapter, CurrentVerse);
            finished = next <= current || next > end;
        }
        if (finished) {
            ResetToStart();
            ResumePosition = 0;
            if (AddToProblemTexts)
                m_doc.SetPassageList(ProblemTextsList, 2);
            return Outcome::Finished;
        }
    }
}

void CStructureTextSearch::Press()
{
    HitCount = 0;
    auto summary = [this] {
        CString message;
        message.Format(u"The specified structure was found in %i verses, so %i references were added to the "
                       u"Problem Texts.",
            HitCount, HitCount);
        AfxMessageBox(message);
    };
    if (SearchUnderWay) {
        if (RunSearch() != Outcome::Finished || !MultipleTexts)
            return;
    } else if (!MultipleTexts) {
        ResumePosition = 0;
        if (RunSearch() == Outcome::Finished && AddToProblemTexts)
            summary();
        return;
    }
    if (PendingSearchTexts.IsEmpty())
        PendingSearchTexts = m_doc.GetPassageList(3);
    BOOL skipped = FALSE;
    while (!PendingSearchTexts.IsEmpty()) {
        const CString entry = search_passages::TakeFirst(PendingSearchTexts);
        if (entry.IsEmpty() || entry[entry.GetLength() - 1] != u'1')
            continue;
        const int type = search_passages::Field(entry, 0);
        if (type != SourceTextType) {
            m_doc.SelectSourceText(type);
            // A text the project cannot open is not searched in another one
            // under the entry's book numbers.
            if (m_doc.CurrentSourceTextType != type) {
                if (!skipped)
                    AfxMessageBox(u"Some passages of the Search Texts list are in a source text that this project "
                                  u"cannot open, so they are not searched.");
                skipped = TRUE;
                continue;
            }
            SourceTextType = type;
        }
        search_passages::ReadRange(entry, StartBook, StartChapter, StartVerse, EndBook, EndChapter, EndVerse);
        if (ShowRange)
            ShowRange();
        CurrentBook = StartBook;
        CurrentChapter = StartChapter;
        CurrentVerse = StartVerse;
        ResumePosition = 0;
        const Outcome outcome = RunSearch();
        if (outcome == Outcome::Paused || outcome == Outcome::Cancelled || outcome == Outcome::Declined)
            return;
    }
    if (AddToProblemTexts)
        summary();
}
