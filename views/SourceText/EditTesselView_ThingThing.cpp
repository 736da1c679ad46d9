// Build Thing-Thing Relationship Lists: for each noun, the nouns it stands
// with as the head of a generic genitive ("the house of the king" gives king
// the reference Ahouse), kept in the project's English noun mappings.
#include "views/SourceText/EditTesselView.h"

#include "docshared/TesselUtils.h"
#include "docshared/VerseBrackets.h"
#include "document/QM1Doc.h"
#include "shared/ProgressDlg.h"
#include "views/SourceText/VerseLabels.h"

using namespace SourceTextLabels;

namespace {

// The first noun at the own level of the phrase from phraseStart to
// phraseEnd, written as its sense letter and word ("Aking"); empty when none.
CString PhraseNounReference(const CVerseBrackets& verse, int phraseStart, int phraseEnd)
{
    const int noun = verse.WalkLevels(phraseStart + 1, phraseEnd, [&](int k, int phraseDepth, int clauseDepth) {
        return phraseDepth == 0 && clauseDepth == 0 && verse.Category(k) == 1;
    });
    return noun < 0 ? CString() : verse.Letter(noun, 1) + verse.Word(noun);
}

}  // namespace

void CEditTesselView::CollectGenitivesInRange()
{
    WalkRange([this] {
        ScannedVerseKeys.insert(CurrentVerseKey());
        CollectVerseGenitives();
    });
}

void CEditTesselView::CollectVerseGenitives()
{
    CTesselUtils utils;
    const int count = utils.LoadVerse(CurrentBook, CurrentChapter, CurrentVerse, TextType, Doc, FALSE, FALSE, FALSE);
    const CVerseBrackets verse(*Doc, Doc->TranslationSourceWords, Doc->TranslationFeatures, count);
    for (int k = 0; k < verse.Count(); ++k) {
        if (verse.Category(k) != 5 || verse.Word(k) != u"-Generic Genitive")
            continue;
        const int p = FindPhraseStart(k);
        const CString head = p < 0 ? CString() : PhraseNounReference(verse, p, FindPhraseEnd(k, count));
        if (head.IsEmpty()) {
            AfxMessageBox(u"Something went wrong.  Couldn't find the head noun.");
            continue;
        }
        const int outer = FindPhraseStart(p - 1);
        const CString modified = outer < 0 ? CString() : PhraseNounReference(verse, outer, FindPhraseEnd(outer, count));
        if (modified.IsEmpty()) {
            AfxMessageBox(u"Something went wrong.  Couldn't find the modified noun.");
            continue;
        }
        const int index = FindConceptIndex(1, head.Mid(1), head.Left(1));
        if (index < 0 || index >= NounExamples.GetSize())
            continue;
        const CString list = NounExamples.GetAt(index);
        if ((u"|" + list).Find(u"|" + modified + u"|") < 0)
            NounExamples.SetAt(index, list + modified + u"|");
    }
}

CString CEditTesselView::FormatThingThingList(const CString& list)
{
    if (list.IsEmpty())
        return CString();
    std::vector<CString> items;
    for (int at = 0; at < list.GetLength();) {
        int bar = list.Find(u'|', at);
        if (bar < 0)
            bar = list.GetLength();
        if (bar > at || bar < list.GetLength())
            items.push_back(list.Mid(at, bar - at));
        at = bar + 1;
    }
    const int n = static_cast<int>(items.size());
    CStringArray& glosses = Doc->ExpressionGlosses;
    CStringArray& texts = Doc->ExpressionTexts;
    if (n > glosses.GetSize() || n > texts.GetSize())
        return list;  // more than the sort can hold: the order met
    // The sort works on the document's vocabulary expression lists: their
    // entries are put back afterwards, so the vocabulary keeps its order.
    std::vector<CString> keptGlosses, keptTexts;
    for (int i = 0; i < n; ++i) {
        keptGlosses.push_back(glosses.GetAt(i));
        keptTexts.push_back(texts.GetAt(i));
        const CString& item = items[static_cast<std::size_t>(i)];
        glosses.SetAt(i, item.Mid(1) + item.Left(1));
    }
    CString result;
    if (Doc->SortExpressions(FALSE, n)) {
        for (int i = 0; i < n; ++i) {
            const CString entry = glosses.GetAt(i);
            result += entry.Right(1) + entry.Left(entry.GetLength() - 1) + u"^|";
        }
    } else {
        result = list;
    }
    for (int i = 0; i < n; ++i) {
        glosses.SetAt(i, keptGlosses[static_cast<std::size_t>(i)]);
        texts.SetAt(i, keptTexts[static_cast<std::size_t>(i)]);
    }
    return result;
}

void CEditTesselView::OnBuildThingThingRelationshipLists()
{
    if (!Doc)
        return;
    // The lists are the project's own: its table is named where it is
    // written, and a project without one says so before anything runs.
    const CString where = u"the Noun_Mappings_English table of the project " + Doc->CurrentLanguage;
    if (!Doc->HasThingThingRelationshipsTable()) {
        AfxMessageBox(u"The project " + Doc->CurrentLanguage +
                      u" has no Noun_Mappings_English table, so no Thing-Thing Relationship lists can be saved "
                      u"in it.  Nothing was changed.");
        return;
    }
    if (AfxMessageBox(u"Are you sure that you want to build new Generic Genitive Thing-Thing Relationship lists "
                      u"and save them in " + where + u"?",
            MB_YESNO) != IDYES)
        return;
    const int count = std::max(0, Doc->GetSourceConceptCount(1));
    if (!SizeEmptyList(NounExamples, count, u"Memory exception for noun Thing-Thing Relationships array."))
        return;
    Doc->ShowWaitCursor();
    ScannedVerseKeys.clear();
    std::vector<CString> shown = WalkCollectingMessages([this] { CollectGenitivesInRange(); });
    // Without a verse walked the stored lists stay.
    if (SayNothingScanned())
        return;
    // The new lists are made whole before the old ones are replaced, all in
    // one change; a text whose lists cannot be sorted says so once.
    std::vector<CString> lists(static_cast<std::size_t>(count));
    {
        CProgressDlg progress;
        progress.Create();
        progress.SetTitle(u"Saving the new Thing-Thing Relationship lists in " + where + u" ...");
        const std::vector<CString> refusals = CollectMessages([&] {
            for (int i = 0; i < count; ++i) {
                progress.SetPos(i * 100 / std::max(1, count));
                lists[static_cast<std::size_t>(i)] = FormatThingThingList(NounExamples.GetAt(i));
            }
        });
        shown.insert(shown.end(), refusals.begin(), refusals.end());
        Doc->ReplaceThingThingRelationships(lists);
        progress.DestroyWindow();
    }
    NounExamples.RemoveAll();
    LoadCurrentVerse();
    ShowCurrentReference();
    Doc->ShowArrowCursor();
    ShowCollectedMessages(shown);
}
