// Generate and Clear Occurrences: how often each concept occurs in the
// analysed verses of the selected text, stored in its "Occurrences" column.
#include "views/SourceText/EditTesselView.h"

#include <algorithm>
#include <limits>

#include "docshared/TesselUtils.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "platform/ui/CollectedMessages.h"

namespace {

constexpr int OccurrencesField = 5;

// A stored count: a decimal number, or 0 for an empty or other text.
int StoredCount(const CString& text)
{
    const std::u16string& digits = text.str();
    if (digits.empty()
        || !std::all_of(digits.begin(), digits.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; }))
        return 0;
    // Past the counter's range a count stays at its largest value.
    long long value = 0;
    for (char16_t c : digits)
        value = std::min<long long>(value * 10 + (c - u'0'), std::numeric_limits<int>::max());
    return static_cast<int>(value);
}

}  // namespace

int CEditTesselView::OccurrenceBase(int category)
{
    static const int bases[] = {0, 0, 5000, 9000, 10200, 11100, 11400, 11550, 11600, 11700};
    return category >= 1 && category <= 9 ? bases[category] : -1;
}

void CEditTesselView::WalkRange(const std::function<void()>& perVerse, BOOL showPristine)
{
    int stopBook = EndBook, stopChapter = EndChapter, stopVerse = EndVerse;
    CReferenceUtils::NextVerse(stopBook, stopChapter, stopVerse, TextType, Doc);
    CurrentBook = StartBook;
    CurrentChapter = StartChapter;
    CurrentVerse = StartVerse;
    // Bounded by more verses than any text has, should stepping never meet
    // the verse after the end.
    for (int visited = 0; visited < 100000; ++visited) {
        VerseText.Empty();
        Doc->GetSourceVerse(VerseText, CurrentBook, CurrentChapter, CurrentVerse, TextType, showPristine);
        ShowVerseText();
        ShowCurrentReference();
        perVerse();
        CReferenceUtils::NextVerse(CurrentBook, CurrentChapter, CurrentVerse, TextType, Doc);
        if (CurrentBook == stopBook && CurrentChapter == stopChapter && CurrentVerse == stopVerse)
            break;
    }
    CurrentBook = EndBook;
    CurrentChapter = EndChapter;
    CurrentVerse = EndVerse;
}

void CEditTesselView::CountOccurrencesInRange()
{
    WalkRange([this] { CountVerseOccurrences(); });
}

void CEditTesselView::CountVerseOccurrences()
{
    ScannedVerseKeys.insert(CurrentVerseKey());
    CTesselUtils utils;
    const int count = utils.LoadVerse(CurrentBook, CurrentChapter, CurrentVerse, TextType, Doc, TRUE, FALSE, FALSE);
    const int tokens = std::min<int>(count, std::min(Doc->TranslationSourceWords.GetSize(),
                                                Doc->TranslationFeatures.GetSize()));
    const auto countConcept = [this](int category, const CString& stem, const CString& sense) {
        const int index = FindConceptIndex(category, stem, sense);
        const int slot = OccurrenceBase(category) + index;
        // Only a concept inside its category's block is counted.
        if (index >= 0 && slot < OccurrenceBase(category + 1) && slot < static_cast<int>(OccurrenceCounts.size())
            && OccurrenceCounts[static_cast<std::size_t>(slot)] < std::numeric_limits<int>::max())
            ++OccurrenceCounts[static_cast<std::size_t>(slot)];
    };
    for (int k = 0; k < tokens; ++k) {
        CString word = Doc->TranslationSourceWords.GetAt(k);
        const CString label = Doc->TranslationFeatures.GetAt(k);
        CString secondStem, secondSense;
        const int slash = word.Find(u'/');
        if (slash > 0) {
            secondSense = word.Mid(slash + 1, 1);
            secondStem = word.Mid(slash + 2);
            word = word.Left(slash);
        }
        // The sense letter follows the category prefix and the explicit flag.
        int prefixLength = 0;
        const int category = Doc->GetLabelCategory(label, &prefixLength);
        if (category < 1 || category > 8)
            continue;
        countConcept(category, word, label.Mid(prefixLength + 1, 1));
        if (category <= 4 && !secondSense.IsEmpty())
            countConcept(category, secondStem, secondSense);
    }
}

void CEditTesselView::OnGenerateOccurrences()
{
    if (!Doc
        || AfxMessageBox(u"Are you sure you want to add occurrence counters for the specified text?", MB_YESNO)
            != IDYES)
        return;
    Doc->ShowWaitCursor();
    // A run adds what it counts to the counts stored before it.
    OccurrenceCounts.assign(OccurrenceCountSize, 0);
    const auto entriesOf = [this](int category) {
        return std::min(Doc->GetSourceConceptCount(category), OccurrenceBase(category + 1) - OccurrenceBase(category));
    };
    for (int category = 1; category <= 8; ++category)
        for (int i = 0; i < entriesOf(category); ++i)
            OccurrenceCounts[static_cast<std::size_t>(OccurrenceBase(category) + i)] =
                StoredCount(Doc->GetSourceConceptField(category, i, OccurrencesField));
    ScannedVerseKeys.clear();
    const std::vector<CString> shown = WalkCollectingMessages([this] { CountOccurrencesInRange(); });
    // Even a walk over no verse writes every count back, an empty one as
    // "0". All the counts are stored, or none.
    std::vector<std::tuple<int, int, CString>> counts;
    for (int category = 1; category <= 8; ++category) {
        for (int i = 0; i < entriesOf(category); ++i) {
            CString value;
            value.Format(u"%i", OccurrenceCounts[static_cast<std::size_t>(OccurrenceBase(category) + i)]);
            counts.emplace_back(category, i, value);
        }
    }
    Doc->SetSourceConceptFields(OccurrencesField, counts);
    if (ScannedVerseKeys.empty()) {
        SayNothingScanned(u"No verse was scanned, so nothing was counted.  Please select at least one text.");
        return;
    }
    LoadCurrentVerse();
    ShowCurrentReference();
    Doc->ShowArrowCursor();
    ShowCollectedMessages(shown);
}

void CEditTesselView::OnClearOccurrences()
{
    if (!Doc || AfxMessageBox(u"Are you sure you want to clear all occurrence counters?", MB_YESNO) != IDYES)
        return;
    ClearConceptColumn(OccurrencesField);
}

void CEditTesselView::ClearConceptColumn(int field)
{
    Doc->ShowWaitCursor();
    std::vector<std::tuple<int, int, CString>> empty;
    for (int category = 1; category <= 8; ++category)
        for (int i = 0; i < Doc->GetSourceConceptCount(category); ++i)
            empty.emplace_back(category, i, CString());
    Doc->SetSourceConceptFields(field, empty);
    Doc->ShowArrowCursor();
}

std::vector<CString> CEditTesselView::CollectMessages(const std::function<void()>& work)
{
    std::vector<CString> shown;
    CCollectedMessages batch;
    work();
    for (const CString& text : batch.Texts())
        if (std::find(shown.begin(), shown.end(), text) == shown.end())
            shown.push_back(text);
    return shown;
}

std::vector<CString> CEditTesselView::WalkCollectingMessages(const std::function<void()>& rangeWalker,
                                                             BOOL showRanges)
{
    // What the walk finds wrong in the verses (a word missing from the
    // ontology, a phrase out of place) is said once, after it.
    return CollectMessages([&] {
        WalkSelectedTexts(
            [&rangeWalker] {
                rangeWalker();
                return 1;
            },
            showRanges);
    });
}

BOOL CEditTesselView::SayNothingScanned(const CString& message)
{
    if (!ScannedVerseKeys.empty())
        return FALSE;
    LoadCurrentVerse();
    Doc->ShowArrowCursor();
    AfxMessageBox(message);
    return TRUE;
}

void CEditTesselView::ShowCollectedMessages(const std::vector<CString>& texts)
{
    if (texts.empty())
        return;
    CString message;
    for (const CString& text : texts)
        message += (message.IsEmpty() ? u"" : u"\r\n") + text;
    AfxMessageBox(message);
}
