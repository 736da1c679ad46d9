// Generate and Clear Theta Grids: how the concepts of one word category are
// used in the analysed verses (a verb's theta grid, the distribution of an
// adjective, adverb, adposition or conjunction), kept in each concept's
// "Categories" column and its features entry.
#include "views/SourceText/EditTesselView.h"

#include "docshared/SelectSyntacticCategoryDlg.h"
#include "docshared/TesselUtils.h"
#include "docshared/ThetaGridCode.h"
#include "docshared/VerseBrackets.h"
#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"
#include "views/SourceText/VerseLabels.h"

using namespace SourceTextLabels;

namespace {

constexpr int CategoriesField = 10;
constexpr int ExamplesField = 11;

// The usage letters of a category 2-6; empty for any other.
CString UsageLetters(int category)
{
    // The position of a letter is the position of its flag in the vector a scan returns, and the
    // string's length sets how long a readable code is: 9, 6, 3, 3 and 4 letters for categories 2
    // to 6. Adding a letter here means adding a flag in that category's scan.
    static const char16_t* const letters[] = {u"ABCDEFGHI", u"ABCDEF", u"ABC", u"ABC", u"ABCD"};
    return category >= 2 && category <= 6 ? CString(letters[category - 2]) : CString();
}

// Indexed by category - 2, so a caller must already hold a category from 2 to 6, as
// PickThetaGridCategory ensures.
const char16_t* const CategoryPlurals[] = {u"Verbs", u"Adjectives", u"Adverbs", u"Adpositions", u"Conjunctions"};

// The semantic-category letter an adjective's code begins with.
CString AdjectiveLetter(const CString& categories) { return categories.IsEmpty() ? CString(u"G") : categories.Left(1); }

}  // namespace

int CEditTesselView::PickCategory(int mode, BOOL fixedNames)
{
    CSelectSyntacticCategoryDlg picker(this);
    picker.Mode = mode;
    picker.Document = Doc;
    picker.UseFixedCategoryNames = fixedNames;
    return picker.DoModal() == IDOK ? picker.Result : 0;
}

// Cancelling the picker ends quietly, while a category outside 2-6 shows the refusal. Both give 0,
// so callers need a single test before using category - 2 as an index.
int CEditTesselView::PickThetaGridCategory(const CString& refusal)
{
    const int category = PickCategory(CSelectSyntacticCategoryDlg::WordCategoryMode, FALSE);
    if (category == 0)
        return 0;
    if (category < 2 || category > 6) {
        AfxMessageBox(refusal);
        return 0;
    }
    return category;
}

// Works on copies: CaseFrames and CaseFrameExamples take one entry per concept, the walk over the
// verses changes those entries, and only then are the differing ones written back. Until
// StoreThetaGridCodes runs, neither the concept table nor the features have changed.
void CEditTesselView::OnGenerateThetaGrids()
{
    if (!Doc)
        return;
    const int category = PickThetaGridCategory(u"This routine gathers distributional information only for verbs, "
                                               u"adjectives, adverbs, adpositions and conjunctions.");
    if (category == 0)
        return;
    static const char16_t* const questions[] = {
        u"Do you want to generate case frames for all of the verbs in the specified text?",
        u"Do you want to generate distributional information for all the adjectives in the specified text?",
        u"Do you want to generate distributional information for all the adverbs in the specified text?",
        u"Do you want to generate distributional information for all the adpositions in the specified text?",
        u"Do you want to generate distributional information for all the conjunctions in the specified text?"};
    if (AfxMessageBox(questions[category - 2], MB_YESNO) != IDYES)
        return;
    // Examples are confirmed in the Argument Structure dialog: without it
    // there is nothing to ask.
    const BOOL updateExamples = category <= 3 && CWindowOpeners::IsRegistered(OpenerWindow::ArgumentStructure)
        && AfxMessageBox(u"Do you also want to update the examples?", MB_YESNO) == IDYES;
    // A negative count becomes 0, so the lists are merely empty. Entry i of both lists belongs to
    // concept i, which lets the scan use the result of FindConceptIndex directly.
    const int n = std::max(0, Doc->GetSourceConceptCount(category));
    if (!SizeEmptyList(CaseFrames, n, u"Memory exception for case frame array.")
        || !SizeEmptyList(CaseFrameExamples, n, u"Memory exception for examples array."))
        return;
    Doc->ShowWaitCursor();
    const CStringArray& features = Doc->SourceConceptFeatures[category];
    for (int i = 0; i < n; ++i) {
        const CString feature = i < features.GetSize() ? features.GetAt(i) : CString();
        // The run starts from the codes already held, not from blanks. Verbs and adjectives take
        // theirs from the features, the rest from the Categories column. An adjective's semantic
        // letter is cut off first, so "GA_____" enters the scan as "A_____", because the usage
        // letters have no place for it.
        CaseFrames.SetAt(i, category == 2 ? feature
                : category == 3           ? feature.Mid(1)
                                          : Doc->GetSourceConceptField(category, i, CategoriesField));
        CaseFrameExamples.SetAt(i, Doc->GetSourceConceptField(category, i, ExamplesField));
    }
    // These sets are members and would otherwise carry over from an earlier run. They decide
    // whether anything counts as scanned and supply the numbers in the closing message.
    ScannedVerseKeys.clear();
    ThetaGridConceptsMet.clear();
    ThetaGridCodesKept.clear();
    const std::vector<CString> shown = WalkCollectingMessages([&] { GenerateThetaGridsForRange(category, updateExamples); });
    // No verse was read: the stored codes stay as they are.
    if (SayNothingScanned())
        return;
    const CString letters = UsageLetters(category);
    std::vector<std::tuple<int, int, int, CString>> cells;
    std::vector<std::pair<int, CString>> codes;
    for (int i = 0; i < n; ++i) {
        // An adjective gets back the semantic letter that was cut off before the walk. It is read
        // from the Categories column, with "G" standing in when that column is empty.
        CString code = CThetaGridCode::StoredForm(CaseFrames.GetAt(i), letters.GetLength());
        if (category == 3)
            code = AdjectiveLetter(Doc->GetSourceConceptField(3, i, CategoriesField)) + code;
        // Only a changed code becomes a cell to write, but every code goes into the second list,
        // so the features are brought into line with the column even for concepts whose cell stays
        // the same.
        if (code != Doc->GetSourceConceptField(category, i, CategoriesField))
            cells.emplace_back(category, i, CategoriesField, code);
        codes.emplace_back(i, code);
        if (updateExamples && CaseFrameExamples.GetAt(i) != Doc->GetSourceConceptField(category, i, ExamplesField))
            cells.emplace_back(category, i, ExamplesField, CaseFrameExamples.GetAt(i));
    }
    const BOOL stored = StoreThetaGridCodes(category, cells, codes);
    // The scans loaded other verses into the document's word lists, so the current verse is loaded
    // and shown again whether or not the storing succeeded.
    LoadCurrentVerse();
    ShowCurrentReference();
    Doc->ShowArrowCursor();
    ShowCollectedMessages(shown);
    // The summary speaks of codes as made or unchanged, so it is left out when they could not be
    // stored.
    if (stored)
        SayWhyNoThetaGridsMade(category, codes);
}

// Compares three counts: concepts met in the verses, those among them whose stored code could not
// be read, and those that now have a recorded usage. The codes must be in their stored form, with
// the adjective's semantic letter in front.
void CEditTesselView::SayWhyNoThetaGridsMade(int category, const std::vector<std::pair<int, CString>>& codes)
{
    static const char16_t* const singulars[] = {u"verb", u"adjective", u"adverb", u"adposition", u"conjunction"};
    // Gives "1 verse" but "0 verses" and "2 verses": only exactly one takes the singular.
    const auto counted = [](std::size_t n, const CString& one, const CString& many) {
        CString text;
        text.Format(u"%i ", static_cast<int>(n));
        return text + (n == 1 ? one : many);
    };
    CString plural = CategoryPlurals[category - 2];
    plural.MakeLower();
    const std::size_t met = ThetaGridConceptsMet.size();
    const std::size_t kept = ThetaGridCodesKept.size();
    const CString found = counted(met, singulars[category - 2], plural) + (met == 1 ? u" was" : u" were")
        + u" found in the " + counted(ScannedVerseKeys.size(), u"verse", u"verses") + u" scanned";
    // A code of the length the run reads: an adjective's begins with its
    // semantic letter.
    CString length;
    // For verbs this reads "9 letters", for adjectives "7 letters": six usages and the semantic
    // letter.
    length.Format(u"%i letters", UsageLetters(category).GetLength() + (category == 3 ? 1 : 0));
    // A concept met whose code holds a letter: a usage of it is recorded.
    std::size_t recorded = 0;
    // Without this skip an adjective's semantic letter would itself pass for a recorded usage.
    // "G______" leaves "______", all underscores, and is not counted; "G__C___" leaves "__C___",
    // whose leading underscores are only "__", so it is.
    const int skip = category == 3 ? 1 : 0;
    for (const auto& [i, code] : codes)
        if (ThetaGridConceptsMet.count(i) && !ThetaGridCodesKept.count(i)
            && code.Mid(skip).SpanIncluding(u"_") != code.Mid(skip))
            ++recorded;
    // Only a run that made nothing says why; a run that made codes says nothing.
    const BOOL verbs = category == 2;
    CString message;
    // This test has to come first: with no concept met, kept is 0 as well, and the next branch
    // would report unreadable codes for words that never occurred.
    if (met == 0) {
        message = u"No " + plural + u" were found in the " + counted(ScannedVerseKeys.size(), u"verse", u"verses")
            + u" scanned" + (verbs ? u", so no case frames were made." : u", so no distributional information was gathered.");
    } else if (kept == met) {
        message = found + u", but "
            + (met == 1 ? u"its Categories column holds no code" : u"none of their Categories columns holds a code")
            + u" of " + length + u", so "
            + (verbs ? u"no case frame was changed." : u"no distributional information was changed.");
    } else if (recorded == 0) {
        message = found
            + (verbs ? u", but none of their clauses has an argument marked with a semantic role, so their case "
                       u"frames are empty."
                     : u", but none of them stands where a usage is recorded, so their distributional information "
                       u"is empty.");
    } else {
        return;
    }
    AfxMessageBox(message);
}

// Needs no walk: it covers every concept of the category, whatever verses are selected.
void CEditTesselView::OnClearThetaGrids()
{
    if (!Doc)
        return;
    const int category = PickThetaGridCategory(u"This routine clears case frame information only for verbs, "
                                               u"adjectives, adverbs, adpositions, and conjunctions.");
    if (category == 0)
        return;
    if (AfxMessageBox(CString(u"Are you sure you want to clear all the distributional information for the ")
                + CategoryPlurals[category - 2] + u"?",
            MB_YESNO)
        != IDYES)
        return;
    // The question is put only for verbs and adjectives, the categories whose examples the
    // generating run can update. For categories 4 to 6 the left side is already true, so their
    // examples are cleared without asking.
    const BOOL clearExamples =
        category >= 4 || AfxMessageBox(u"Do you also want to clear the examples?", MB_YESNO) == IDYES;
    Doc->ShowWaitCursor();
    std::vector<std::tuple<int, int, int, CString>> cells;
    std::vector<std::pair<int, CString>> codes;
    for (int i = 0; i < Doc->GetSourceConceptCount(category); ++i) {
        // The semantic letter is not distributional information and survives the clearing:
        // "GA_____" becomes "G", and an empty column becomes "G" too. Codes of the other
        // categories become empty.
        const CString code =
            category == 3 ? AdjectiveLetter(Doc->GetSourceConceptField(3, i, CategoriesField)) : CString();
        cells.emplace_back(category, i, CategoriesField, code);
        codes.emplace_back(i, code);
        if (clearExamples)
            cells.emplace_back(category, i, ExamplesField, CString());
    }
    StoreThetaGridCodes(category, cells, codes);
    Doc->ShowArrowCursor();
}

// Each cell names category, concept index, field and new text, and may hold an example as well as
// a code. The codes come separately because the features need one per concept, while the cells may
// list only the changes.
BOOL CEditTesselView::StoreThetaGridCodes(int category, const std::vector<std::tuple<int, int, int, CString>>& cells,
    const std::vector<std::pair<int, CString>>& codes)
{
    // The concept table first, in one change; the features in memory only
    // once it holds the new codes.
    if (!Doc->SetSourceConceptFields(cells))
        return FALSE;
    CStringArray& target = Doc->SourceConceptFeatures[category];
    // A concept beyond the end of the features array is passed over; the array is not made longer
    // here.
    for (const auto& [i, code] : codes)
        if (i < target.GetSize())
            target.SetAt(i, code);
    return TRUE;
}

void CEditTesselView::GenerateThetaGridsForRange(int category, BOOL updateExamples)
{
    WalkRange([&] {
        // Noted before the scan, so a verse without a single word of the category still counts as
        // scanned. As a set, it counts a verse once even if it is visited again.
        ScannedVerseKeys.insert(CurrentVerseKey());
        switch (category) {
        case 2:
            ScanVerbCaseFrames(updateExamples);
            break;
        case 3:
            ScanAdjectiveDistribution(updateExamples);
            break;
        case 4:
            ScanAdverbDistribution();
            break;
        case 5:
            ScanAdpositionDistribution();
            break;
        case 6:
            ScanConjunctionDistribution();
            break;
        default:
            break;
        }
    });
}

// The scan shared by all five categories. The callback judges one occurrence and returns a flag
// for each usage letter, in letter order. It also sets first and end, the stretch of the verse
// given to the example dialog, which matter only when examples are updated.
void CEditTesselView::ScanDistribution(int category, BOOL updateExamples,
    const std::function<std::vector<bool>(const CVerseBrackets& verse, int token, int& first, int& end)>& usagesAt)
{
    const CString letters = UsageLetters(category);
    CTesselUtils utils;
    // Must come before anything else here: it fills the word and feature lists that the brackets
    // object reads, and the callbacks' own searches through FindClauseStart and its like read the
    // same lists.
    const int count = utils.LoadVerse(CurrentBook, CurrentChapter, CurrentVerse, TextType, Doc, FALSE, FALSE, FALSE);
    const CVerseBrackets verse(*Doc, Doc->TranslationSourceWords, Doc->TranslationFeatures, count);
    for (int i = 0; i < verse.Count(); ++i) {
        if (verse.Category(i) != category)
            continue;
        const CString stem = verse.Word(i);
        const CString sense = verse.Letter(i, 1);
        const int index = FindConceptIndex(category, stem, sense);
        if (index < 0 || index >= CaseFrames.GetSize())
            continue;
        // Entered before the usages are judged, so a word that shows none of them is still known
        // to have been found. The closing message relies on this to tell "not found" from "found
        // but empty".
        ThetaGridConceptsMet.insert(index);
        int first = -1, end = -1;
        const std::vector<bool> usages = usagesAt(verse, i, first, end);
        // A readable working form has two characters for each usage letter: 18 for a verb, 12 for
        // an adjective, 6 for an adverb.
        const CString before = CThetaGridCode::WorkingForm(CaseFrames.GetAt(index), letters);
        // A stored code of another length is no code this run can read: it
        // is left as it stands.
        if (before.GetLength() != 2 * letters.GetLength())
            ThetaGridCodesKept.insert(index);
        const CString after = CThetaGridCode::AddOccurrence(before, usages);
        // An occurrence that adds nothing to the code goes no further, so the dialog opens only
        // for occurrences that changed it.
        if (after == before)
            continue;
        CaseFrames.SetAt(index, after);
        if (!updateExamples)
            continue;
        OpenerInputs in;
        in.doc = Doc;
        // Only verbs and adjectives get this far, since the other scans pass FALSE for
        // updateExamples.
        in.mode = category == 2 ? 2 : 3;
        in.token = first;
        in.endToken = end;
        in.text = stem + u"-" + sense;
        OpenerResults out;
        INT_PTR answer = IDCANCEL;
        {
            // The person works in the dialog: what it refuses is said at
            // once, not kept for the end of the walk.
            const CCollectedMessagesPaused shownNow;
            answer = CWindowOpeners::RunModal(OpenerWindow::ArgumentStructure, in, out, this);
        }
        // Cancelling leaves out the example only; the changed code set above stays.
        if (answer != IDOK)
            continue;
        CString line;
        // With text type 1, book 8, chapter 2 and verse 4 the entry begins "1,8,2,4|". The
        // dialog's text, "~", the gloss and a line end follow, and the entry is added after the
        // examples already there.
        line.Format(u"%i,%i,%i,%i|", static_cast<int>(TextType), CurrentBook, CurrentChapter, CurrentVerse);
        CaseFrameExamples.SetAt(index, CaseFrameExamples.GetAt(index) + line + out.resultText + u"~"
                + out.glossTexts.gloss + u"\r\n");
    }
}

void CEditTesselView::ScanVerbCaseFrames(BOOL updateExamples)
{
    // The arguments are looked for between the clause's brackets, so from is one past its start.
    // The dialog gets the whole clause: first is the opening position and end is one past the
    // closing one.
    ScanDistribution(2, updateExamples, [this](const CVerseBrackets& verse, int i, int& first, int& end) {
        const int count = verse.Count();
        const int from = FindClauseStart(i) + 1;
        const int to = FindClauseEnd(i, count);
        first = from - 1;
        end = to + 1;
        std::vector<bool> usages;
        // Roles 1 to 9 fill flags 0 to 8, the letters A to I. Only an answer of exactly 1 counts
        // as present.
        for (int k = 1; k <= 9; ++k)
            usages.push_back(ClauseHasArgument(k, from, to) == 1);
        return usages;
    });
}

void CEditTesselView::ScanAdjectiveDistribution(BOOL updateExamples)
{
    ScanDistribution(3, updateExamples, [this](const CVerseBrackets& verse, int i, int& first, int& end) {
        const int count = verse.Count();
        std::vector<bool> usages(6, false);
        const int phrase = FindPhraseStart(i);
        first = FindClauseStart(i);
        end = FindClauseEnd(i, count) + 1;
        const int next = GetLabelCategory(verse.Label(i + 1));
        // Tested first, so an attributive adjective gets letter A alone, even if its own label
        // marks it as comparative.
        if (AfterDash(verse.Label(phrase), 2) == u"A") {
            usages[0] = true;  // attributive
        } else if (AfterDash(verse.Label(i), 3) == u"C") {
            // A comparative can take two letters: F for itself, and B or C for what follows.
            // Followed by category 101 it gives C and F.
            usages[5] = true;  // comparative
            usages[1] = next == 0;
            usages[2] = next == 101;
        } else if (next == 0 || next == 101) {
            usages[next == 0 ? 1 : 2] = true;
        } else if (next == 105) {
            // Two clauses without an agent ("0" both) count as the same
            // participant.
            const CString own = GetClauseAgentLabel(i, count);
            // The clause opens at i + 1, so i + 2 is the first position inside it and the search
            // finds that clause's agent, not the adjective's own. Equal labels give D, different
            // ones E.
            const CString other = GetClauseAgentLabel(i + 2, count);
            usages[own == other ? 3 : 4] = true;
        }
        return usages;
    });
}

void CEditTesselView::ScanAdverbDistribution()
{
    ScanDistribution(4, FALSE, [this](const CVerseBrackets& verse, int i, int&, int&) {
        std::vector<bool> usages(3, false);
        const int phrase = FindPhraseStart(i);
        // Starting one before the adverb's own phrase finds the phrase around it. If there is none
        // the letter is A; around it, category 101 gives B, 103 gives C, and any other kind
        // records nothing.
        const int outer = phrase < 0 ? -1 : FindPhraseStart(phrase - 1);
        const int kind = outer < 0 ? 0 : GetLabelCategory(verse.Label(outer));
        usages[0] = outer < 0;
        usages[1] = kind == 101;
        usages[2] = kind == 103;
        return usages;
    });
}

void CEditTesselView::ScanAdpositionDistribution()
{
    ScanDistribution(5, FALSE, [this](const CVerseBrackets&, int i, int&, int&) {
        std::vector<bool> usages(3, false);
        const int phrase = FindPhraseStart(i);
        // Exactly one letter applies: C outside any phrase, A in a phrase with no other around it,
        // B in a nested phrase.
        if (phrase < 0)
            usages[2] = true;
        else
            usages[FindPhraseStart(phrase - 1) < 0 ? 0 : 1] = true;
        return usages;
    });
}

void CEditTesselView::ScanConjunctionDistribution()
{
    ScanDistribution(6, FALSE, [this](const CVerseBrackets& verse, int i, int&, int&) {
        std::vector<bool> usages(4, false);
        const int phrase = FindPhraseStart(i);
        // Unlike the adverb scan, this judges the phrase the conjunction stands in directly, not
        // the one around it. A phrase of a kind other than 101, 103 or 104 sets no flag.
        const int kind = phrase < 0 ? 0 : GetLabelCategory(verse.Label(phrase));
        usages[0] = phrase < 0;
        usages[1] = kind == 101;
        usages[2] = kind == 103;
        usages[3] = kind == 104;
        return usages;
    });
}
