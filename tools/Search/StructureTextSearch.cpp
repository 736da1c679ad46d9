#include "tools/Search/StructureTextSearch.h"

#include <algorithm>
#include <vector>

#include "docshared/TesselUtils.h"
#include "document/KeptVerseArrays.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "generator/ExecuteRules.h"
#include "generator/GeneratorCallbacks.h"
#include "openers/SearchHitOwner.h"
#include "platform/ui.h"
#include "tools/Search/SearchPassages.h"
#include "tools/Search/StructurePattern.h"

using search_passages::VerseKey;

namespace {

// Whether the structure text names a phrase: a "(" token, present or not.
bool NamesPhrases(const CString& structureText)
{
    int from = 0;
    while (from < structureText.GetLength()) {
        int end = structureText.Find(u"\r\n", from);
        if (end < 0)
            end = structureText.GetLength();
        CString word = structureText.Mid(from, end - from);
        if (const int field = word.Find(u"~|"); field >= 0)
            word = word.Left(field);
        while (!word.IsEmpty() && (word[0] == u'*' || word[0] == u'&'))
            word = word.Mid(1);
        if (word == u"(")
            return true;
        from = end + 2;
    }
    return false;
}

// Takes the phrase brackets out of the loaded verse, as far as the finder
// reads it; gives for each token left its position in the verse as loaded.
std::vector<int> DropPhraseBrackets(CQM1Doc& doc, int tokens)
{
    CStringArray* const lists[] = {&doc.TranslationSourceWords, &doc.TranslationFeatures,
        &doc.TranslationTargetWords, &doc.TranslationTargetGlosses, &doc.TranslationAnalysis,
        &doc.TranslationSurfaceForms, &doc.TranslationHistory, &doc.TranslationBriefGlosses};
    std::vector<int> positions;
    tokens = std::min<int>(tokens, static_cast<int>(doc.TranslationSourceWords.GetSize()));
    for (int i = 0; i < tokens; ++i) {
        const CString& word = doc.TranslationSourceWords.GetAt(i);
        if (word == u"(" || word == u")")
            continue;
        const int to = static_cast<int>(positions.size());
        if (to != i) {
            for (CStringArray* list : lists)
                if (i < list->GetSize())
                    list->SetAt(to, list->GetAt(i));
            doc.TranslationEntryIndexes[to] = doc.TranslationEntryIndexes[i];
        }
        positions.push_back(i);
    }
    return positions;
}

}  // namespace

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
    // A structure that names no phrase names its words by their clause: the
    // analysis puts nearly every word inside a phrase, and "{ son }" asks
    // for a clause that holds the word, wherever its phrase puts it.
    const bool wordsByClause = !NamesPhrases(StructureText);
    for (;;) {
        if (ShowReference)
            ShowReference(
                CReferenceUtils::FormatReference(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, &m_doc));
        auto load = [&] {
            int count = verses.LoadVerse(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, &m_doc,
                                         OpenMode == 2, FALSE, FALSE);
            if (Preprocess && count > 0)
                count = engine.PreprocessVerse(SourceTextType, CurrentBook, CurrentChapter, CurrentVerse, count,
                                               FALSE, FALSE, FALSE);
            return count;
        };
        int tokens = load();
        int found = -1;
        // The tokens of the verse as loaded at the finder's positions.
        std::vector<int> positions;
        if (tokens > 0 && wordsByClause) {
            // The finder sees the verse without its phrases; the position
            // found is the one in the verse as loaded, which is loaded again
            // for whatever shows it.
            positions = DropPhraseBrackets(m_doc, tokens);
            int start = 0;
            while (start < static_cast<int>(positions.size()) && positions[start] < ResumePosition)
                ++start;
            const int at = engine.FindStructureInVerse(static_cast<int>(positions.size()), start, SearchCategory,
                                                       TriggerWord, StructureText, NominalIndexText,
                                                       OpenMode == 3 ? 0 : OpenMode);
            if (at >= 0 && at < static_cast<int>(positions.size())) {
                found = positions[at];
                tokens = load();
            }
        } else if (tokens > 0) {
            found = engine.FindStructureInVerse(tokens, ResumePosition, SearchCategory, TriggerWord, StructureText,
                                                NominalIndexText, OpenMode == 3 ? 0 : OpenMode);
        }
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
            // The owner view that shows the verse shows the words found marked.
            auto* marks = dynamic_cast<GeneratorCallbacks*>(Owner);
            if (marks && ((OpenMode == 1 && DisplayChoice == 1) || OpenMode == 2)) {
                marks->ClearWordHighlights();
                const int elements = std::min(engine.InputElementCount,
                    static_cast<int>(engine.FoundInputConstituents.GetSize()));
                for (int e = 0; e < elements; ++e)
                    for (const int at : engine.FoundTokenIndexes(engine.FoundInputConstituents[e]))
                        if (positions.empty() || (at >= 0 && at < static_cast<int>(positions.size())))
                            marks->HighlightWord(positions.empty() ? at : positions[at], TraceRed, FALSE);
            }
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
            VerseShownSinceStart = TRUE;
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
    if (!SearchUnderWay)
        VerseShownSinceStart = FALSE;
    auto summary = [this] {
        CString message;
        message.Format(u"The specified structure was found in %i verses, so %i references were added to the "
                       u"Problem Texts.",
            HitCount, HitCount);
        AfxMessageBox(message);
    };
    // A walk to the end that shows no verse would otherwise end in silence.
    auto notFound = [this] {
        AfxMessageBox(VerseShownSinceStart
                          ? u"The specified structure was not found again before the end of the texts searched."
                          : u"The specified structure was not found in the texts searched.");
    };
    if (SearchUnderWay) {
        if (RunSearch() != Outcome::Finished)
            return;
        if (!MultipleTexts) {
            if (!AddToProblemTexts)
                notFound();
            return;
        }
    } else if (!MultipleTexts) {
        ResumePosition = 0;
        if (RunSearch() == Outcome::Finished)
            AddToProblemTexts ? summary() : notFound();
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
    AddToProblemTexts ? summary() : notFound();
}
