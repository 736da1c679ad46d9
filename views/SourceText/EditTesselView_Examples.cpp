// Exhaustive Lists and Clear Exhaustive Lists: one line per occurrence of a
// concept in the analysed verses, kept in its "Exhaustive Examples" column;
// and the merge of one verse's lines into one concept's list for the Word
// List's Update Occurrences.
#include "views/SourceText/EditTesselView.h"

#include <algorithm>
#include <new>
#include <set>

#include "docshared/TesselUtils.h"
#include "docshared/VerseBrackets.h"
#include "document/QM1Doc.h"
#include "views/SourceText/VerseLabels.h"

using namespace SourceTextLabels;

namespace {

// Index of the column that both list commands and the single-concept merge read or write. All of
// them must use this constant, because stored lines are only replaced or matched in the column
// they were written to.
constexpr int ExhaustiveExamplesField = 12;
// Two characters long. ListLines steps over it with + 2 and other code tests it with Right(2), so
// another line end would need those numbers changed too.
const CString LineEnd = u"\r\n";

// The verse key a line of a list begins with ("4|8|1|3|"); empty for a line
// without one.
CString LineKey(const CString& line)
{
    // Steps past four bars and keeps the fourth. For "4|8|1|3|go|X" the position moves 2, 4, 6, 8,
    // and Left(8) gives "4|8|1|3|", the same form CurrentVerseKey builds, so the two compare
    // directly.
    int at = 0;
    for (int field = 0; field < 4; ++field) {
        const int bar = line.Find(u'|', at);
        if (bar < 0)
            return CString();
        at = bar + 1;
    }
    return line.Left(at);
}

// Splits a list into its lines, each with its CR LF (the last one may have
// none).
std::vector<CString> ListLines(const CString& list)
{
    std::vector<CString> lines;
    for (int at = 0; at < list.GetLength();) {
        const int end = list.Find(LineEnd, at);
        // A last line without CR LF runs to the end of the text. Because next is always past at,
        // the loop ends, and joining the pieces gives back the list unchanged.
        const int next = end < 0 ? list.GetLength() : end + 2;
        lines.push_back(list.Mid(at, next - at));
        at = next;
    }
    return lines;
}

}  // namespace

// Maps categories 1 to 8 to the member arrays. A number outside that range is clamped, not
// rejected: 0 would give the noun list and 9 the particle list, so callers check the category
// first.
CStringArray& CEditTesselView::ExampleList(int category)
{
    CStringArray* lists[] = {&NounExamples, &VerbExamples, &AdjectiveExamples, &AdverbExamples, &AdpositionExamples,
        &ConjunctionExamples, &PronounExamples, &ParticleExamples};
    return *lists[std::clamp(category, 1, 8) - 1];
}

BOOL CEditTesselView::SizeEmptyList(CStringArray& list, int size, const CString& failure)
{
    try {
        // Emptying before sizing makes every slot an empty string; SetSize alone would keep the
        // text of an earlier run in the slots that remain.
        list.RemoveAll();
        list.SetSize(std::max(0, size));
        return TRUE;
    } catch (const std::bad_alloc&) {
        AfxMessageBox(failure);
        return FALSE;
    }
}

BOOL CEditTesselView::SizeExampleLists()
{
    static const char16_t* const names[] = {u"noun", u"verb", u"adjective", u"adverb", u"adposition",
        u"conjunction", u"pronoun", u"particle"};
    // Slot i of a category's list belongs to concept i of that category, hence one slot per source
    // concept. The first failure ends the sizing, and callers then give up before any verse is
    // read.
    for (int category = 1; category <= 8; ++category) {
        // Each run starts from empty lists: what it collects is only what
        // the verses it walks hold.
        if (!SizeEmptyList(ExampleList(category), Doc->GetSourceConceptCount(category),
                CString(u"Memory exception for ") + names[category - 1] + u" examples array."))
            return FALSE;
    }
    return TRUE;
}

void CEditTesselView::AppendExample(int category, int index, const CString& line)
{
    // An index outside the list is ignored, so the lists must be sized before anything is
    // collected; otherwise the lines are silently dropped.
    CStringArray& list = ExampleList(category);
    if (index >= 0 && index < list.GetSize())
        list.SetAt(index, list.GetAt(index) + line);
}

void CEditTesselView::CollectExamplesInRange()
{
    WalkRange([this] {
        // The key is noted even if the verse yields no line. That is how a verse whose words have
        // since changed loses its old lines in OnExhaustiveLists.
        ScannedVerseKeys.insert(CurrentVerseKey());
        CollectVerseExamples();
    });
}

// Text type, book, chapter and verse, each closed by a bar. Stored lines begin with this text, so
// a changed format would no longer match them and a new run would add lines beside the old ones.
CString CEditTesselView::CurrentVerseKey() const
{
    CString key;
    key.Format(u"%i|%i|%i|%i|", static_cast<int>(TextType), CurrentBook, CurrentChapter, CurrentVerse);
    return key;
}

// Loads the current verse into the document's translation arrays, then gives each word of
// categories 1 to 8 that is a known concept a line in that concept's list. The fields after the
// key differ by category, and empty ones keep their bars so that positions stay fixed.
void CEditTesselView::CollectVerseExamples()
{
    const CString key = CurrentVerseKey();
    CTesselUtils utils;
    const int count = utils.LoadVerse(CurrentBook, CurrentChapter, CurrentVerse, TextType, Doc, TRUE, FALSE, FALSE);
    const CVerseBrackets verse(*Doc, Doc->TranslationSourceWords, Doc->TranslationFeatures, count);
    // The word with its second concept ("stem/Bother") split off.
    struct Concept {
        CString stem, secondStem, secondSense;
    };
    // For "stem/Bother" the slash is at 4: the stem is "stem", the one character after the slash
    // is the second sense "B", and the rest, "other", is the second stem. Without a slash both
    // second parts stay empty.
    const auto split = [](const CString& word) {
        Concept c{word, CString(), CString()};
        const int slash = word.Find(u'/');
        if (slash >= 0) {
            c.stem = word.Left(slash);
            c.secondSense = word.Mid(slash + 1, 1);
            c.secondStem = word.Mid(slash + 2);
        }
        return c;
    };
    // One occurrence of a paired word is an example of both concepts, so the same line goes into
    // both lists. The first sense comes from the label, the second from the word itself.
    const auto appendBoth = [&](int category, const Concept& c, int index, const CString& line) {
        AppendExample(category, index, line);
        if (!c.secondSense.IsEmpty()) {
            const int second = FindConceptIndex(category, c.secondStem, c.secondSense);
            if (second >= 0)
                AppendExample(category, second, line);
        }
    };
    for (int k = 0; k < verse.Count(); ++k) {
        const CString& word = verse.Word(k);
        const CString& label = verse.Label(k);
        const int category = verse.Category(k);
        if (category < 1 || category > 8)
            continue;
        // Only categories 1 to 4 can hold a pair; in the others a slash stays part of the word
        // looked up.
        const Concept parts = category <= 4 ? split(word) : Concept{word, CString(), CString()};
        const int index = FindConceptIndex(category, parts.stem, verse.Letter(k, 1));
        // A word whose first concept isn't found is left out entirely, its second concept
        // included.
        if (index < 0)
            continue;
        const int start = FindClauseStart(k);
        const int end = FindClauseEnd(k, count);
        switch (category) {
        case 1: {
            const int p = FindPhraseStart(k);
            // These defaults stand for a noun whose phrase lies inside another phrase: it gets no
            // verb and the role X, as in "4|8|1|3||X".
            CString verb, role = u"X";
            // A noun standing in no phrase has no role to give.
            if (FindPhraseStart(p - 1) < 0) {
                verb = GetClauseVerb(start, end);
                role = AfterDash(verse.Label(p), 2);
            }
            appendBoth(1, parts, index, key + verb + u"|" + role + LineEnd);
            break;
        }
        case 2: {
            CString line = key + AfterDash(verse.Label(start), 3) + u"|" + AfterDash(label, 7);
            // All nine roles are written, found or not, so role n always stands in the same field.
            // The search starts after the clause's first token, whose label has already given the
            // first field.
            for (int role = 1; role <= 9; ++role)
                line += u"|" + GetRoleFiller(role, start + 1, end);
            appendBoth(2, parts, index, line + LineEnd);
            break;
        }
        case 3: {
            const int p = FindPhraseStart(k);
            const int q = FindPhraseEnd(k, count);
            CString agent, verb, modifiedNoun, nominal, clausal;
            // A longer phrase is tested first, whether or not it is embedded: with p at 10, q at
            // 14 comes here and q at 13 does not. Role 0 is sought only when role 10 finds
            // nothing, so at most one of nominal and clausal is filled.
            if (p >= 0 && q - p > 3) {
                clausal = GetRoleFiller(10, p, q);
                if (clausal.IsEmpty())
                    nominal = GetRoleFiller(0, p + 1, q);
                agent = GetRoleFiller(1, start + 1, end);
                verb = GetClauseVerb(start, end);
            } else if (FindPhraseStart(p - 1) < 0) {
                agent = GetRoleFiller(1, start + 1, end);
                if (agent.IsEmpty())
                    agent = GetRoleFiller(9, start + 1, end);
                verb = GetClauseVerb(start, end);
            } else {
                // The phrase is embedded, so the adjective is listed with the head noun of the
                // enclosing phrase, and agent and verb stay empty.
                const int outer = FindPhraseStart(p - 1);
                modifiedNoun = GetPhraseHead(1, outer, FindPhraseEnd(outer, count));
            }
            appendBoth(3, parts, index,
                key + verse.Letter(k, 2) + u"|" + agent + u"|" + verb + u"|" + modifiedNoun + u"|" + nominal + u"|"
                    + clausal + LineEnd);
            break;
        }
        case 4: {
            // Looks for a phrase around the adverb's own one. Without it the adverb goes with the
            // clause's verb; inside a noun or adjective phrase it goes with that phrase's head.
            // Any other kind is reported, and the line is still added with those fields empty.
            const int outer = FindPhraseStart(FindPhraseStart(k) - 1);
            CString verb, modifiedNoun, modifiedAdjective;
            if (outer < 0) {
                verb = GetClauseVerb(start, end);
            } else {
                const int outerEnd = FindPhraseEnd(outer, count);
                const int kind = verse.Category(outer);
                if (kind == 101)
                    modifiedNoun = GetPhraseHead(1, outer, outerEnd);
                else if (kind == 103)
                    modifiedAdjective = GetPhraseHead(2, outer, outerEnd);
                else
                    AfxMessageBox(u"Found an embedded Adverb Phrase, but it isn't in a NP or AdjP.  Please correct "
                                  u"this situation in "
                        + key);
            }
            appendBoth(4, parts, index,
                key + verse.Letter(k, 2) + u"|" + verb + u"|" + modifiedNoun + u"|" + modifiedAdjective + LineEnd);
            break;
        }
        case 5: {
            const int p = FindPhraseStart(k);
            CString verb, modifiedNoun, objectNoun, mark;
            if (p < 0) {
                // Marks an adposition that stands in no phrase; the other fields are empty, giving
                // "4|8|1|3||||[]".
                mark = u"[]";
            } else {
                objectNoun = GetPhraseHead(1, p, FindPhraseEnd(k, count));
                const int outer = FindPhraseStart(p - 1);
                if (outer >= 0) {
                    const CString& outerLabel = verse.Label(outer);
                    if (verse.Category(outer) == 101)
                        modifiedNoun = GetPhraseHead(1, outer, FindPhraseEnd(outer, count));
                    else
                        AfxMessageBox(u"The wrong type of phrase was found: " + outerLabel + u".");
                } else {
                    verb = GetClauseVerb(start, end);
                }
            }
            AppendExample(5, index, key + verb + u"|" + modifiedNoun + u"|" + objectNoun + u"|" + mark + LineEnd);
            break;
        }
        default: {
            // One line a verse for conjunctions, phrasals and particles.
            CStringArray& list = ExampleList(category);
            // The line ends on both sides make this a whole-line test: a list holding "14|8|1|3|"
            // does not hide the key "4|8|1|3|".
            if (index < list.GetSize() && (LineEnd + list.GetAt(index)).Find(LineEnd + key + LineEnd) < 0)
                AppendExample(category, index, key + LineEnd);
            break;
        }
        }
    }
}

void CEditTesselView::OnExhaustiveLists()
{
    if (!Doc
        || AfxMessageBox(u"Are you sure you want to scan through the specified text and generate exhaustive lists "
                         u"for all of the concepts?",
               MB_YESNO)
            != IDYES)
        return;
    if (!SizeExampleLists())
        return;
    Doc->ShowWaitCursor();
    // The occurrence count fills the same set. Keys left from an earlier run would drop the stored
    // lines of verses this run never visits.
    ScannedVerseKeys.clear();
    const std::vector<CString> shown = WalkCollectingMessages([this] { CollectExamplesInRange(); });
    // The lines of the verses walked replace what those verses gave before;
    // the lines of other verses stay. A second run over the same text
    // therefore gives the same lists, and all of them are stored, or none.
    std::vector<std::tuple<int, int, CString>> lists;
    for (int category = 1; category <= 8; ++category) {
        const CStringArray& collected = ExampleList(category);
        for (int i = 0; i < collected.GetSize(); ++i) {
            const CString stored = Doc->GetSourceConceptField(category, i, ExhaustiveExamplesField);
            CString list;
            for (const CString& line : ListLines(stored))
                if (ScannedVerseKeys.count(LineKey(line)) == 0)
                    list += line;
            // A kept last line without CR LF would otherwise run together with the first new one.
            // New lines go to the end, so a list follows the order of the runs, not of the verses.
            if (!list.IsEmpty() && list.Right(2) != LineEnd && !collected.GetAt(i).IsEmpty())
                list += LineEnd;
            list += collected.GetAt(i);
            // Only concepts whose list changed are written.
            if (list != stored)
                lists.emplace_back(category, i, list);
        }
    }
    Doc->SetSourceConceptFields(ExhaustiveExamplesField, lists);
    LoadCurrentVerse();
    ShowCurrentReference();
    Doc->ShowArrowCursor();
    ShowCollectedMessages(shown);
}

void CEditTesselView::OnClearExhaustiveLists()
{
    if (!Doc || AfxMessageBox(u"Are you sure that you want to clear all the exhaustive examples?", MB_YESNO) != IDYES)
        return;
    // Clears the column for every concept of categories 1 to 8, whatever range of text is
    // selected.
    ClearConceptColumn(ExhaustiveExamplesField);
}

// Adds the lines one verse gives for one concept and returns 1 if new ones were stored, otherwise
// 0. The view's current verse and text type are moved to the given ones and not put back.
int CEditTesselView::CollectConceptOccurrences(
    int book, int chapter, int verse, int sourceTextType, int category, int conceptIndex)
{
    if (!Doc || category < 1 || category > 8 || conceptIndex < 0
        || conceptIndex >= Doc->GetSourceConceptCount(category) || !SizeExampleLists())
        return 0;
    CurrentBook = book;
    CurrentChapter = chapter;
    CurrentVerse = verse;
    TextType = static_cast<SourceTextType>(sourceTextType);
    // Collects for all concepts of the verse, though only the list of conceptIndex is used below.
    CollectVerseExamples();
    CString stored = Doc->GetSourceConceptField(category, conceptIndex, ExhaustiveExamplesField);
    if (stored.Right(2) != LineEnd)
        stored += LineEnd;
    BOOL changed = FALSE;
    // Unlike a full run this only adds: stored lines of the verse stay. As stored grows with each
    // new line, two equal lines from the same verse are added once.
    for (const CString& line : ListLines(ExampleList(category).GetAt(conceptIndex))) {
        // A whole-line comparison: a line that only ends like a stored one
        // is new.
        if ((LineEnd + stored).Find(LineEnd + line) >= 0)
            continue;
        stored += line;
        changed = TRUE;
    }
    if (!changed)
        return 0;
    return Doc->SetSourceConceptFields(ExhaustiveExamplesField, {{category, conceptIndex, stored}}) ? 1 : 0;
}
