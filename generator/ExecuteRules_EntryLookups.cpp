// Target entry lookups: resolving target codes and conditional choices, and
// reading the fields of a target lexicon entry.
#include "generator/ExecuteRules.h"

#include "shared/TextParts.h"

namespace {

// The lexicon lists of a category 1-8 when the entry index lies among its
// entries; nullptr otherwise.
const CTargetLexicon::Category* EntryLists(const CQM1Doc* doc, int category, int index)
{
    // Negative codes such as -1 or -3 from FindTargetEntryByID arrive here as indexes and give
    // nullptr, so callers need no test of their own for them.
    if (!doc || index < 0)
        return nullptr;
    const CTargetLexicon::Category* lists = doc->TargetLexicon.Get(category);
    // Callers index the parallel lists directly after this, so both the category's Count and
    // HasSlot must accept the index first.
    if (!lists || index >= lists->Count || !lists->HasSlot(index))
        return nullptr;
    return lists;
}

}  // namespace

// Returns the entry's index, or a negative code: -2, -3 and -10 for the three reserved texts, -1
// for an empty or unknown text. The reserved texts are tested before the lexicon, so they resolve
// without a document and win over an entry with the same ID.
int CExecuteRules::FindTargetEntryByID(int category, CString text)
{
    if (text.IsEmpty())
        return -1;
    if (text == u"Delete Target Word")
        return -2;
    if (text == u"Insert")
        return -3;
    if (text == u"Delete")
        return -10;
    const CTargetLexicon::Category* lists = Document ? Document->TargetLexicon.Get(category) : nullptr;
    if (!lists)
        return -1;
    // The smaller of the two sizes keeps the loop inside EntryID. Where an ID occurs twice, the
    // lower index wins.
    const int count = std::min(lists->Count, static_cast<int>(lists->EntryID.GetSize()));
    for (int i = 0; i < count; ++i)
        if (lists->EntryID[i] == text)
            return i;
    return -1;
}

// A condition "letter concept,element" holds when the first word the element
// found has that concept as its source token and that sense letter.
static BOOL ConditionalChoiceHolds(CExecuteRules& engine, const CString& conditions, BOOL shift, int shiftPosition)
{
    // Every condition must hold. A piece without a comma is skipped, so an empty condition text
    // holds at once and can serve as the default alternative.
    for (const CString& condition : SplitAt(conditions, u";")) {
        const int comma = condition.Find(u',');
        if (comma < 0)
            continue;
        const int element = _ttoi(condition.Mid(comma + 1));
        // An element that is out of range or found nothing is tested at the current position
        // instead.
        int position = engine.CurrentPosition;
        if (element >= 0 && element < engine.FoundInputConstituents.GetSize()) {
            const CString& found = engine.FoundInputConstituents[element];
            if (!found.IsEmpty()) {
                position = _ttoi(found);
                // With shift, a word has already gone in at shiftPosition, so found positions from
                // there on stand one further: with shiftPosition 4, a found 4 is read as 5 while 3
                // stays 3.
                if (shift && position >= shiftPosition)
                    ++position;
            }
        }
        if (position < 0 || position >= engine.WordCount)
            return FALSE;
        // In "Ahouse,2" the comma is at 6, so the concept is the five characters "house" and the
        // sense letter is "A".
        const CString conceptText = condition.Mid(1, comma - 1);
        if (engine.VerseWords()[position] != conceptText ||
            engine.GetWordFeatureLetter(position) != condition.Left(1))
            return FALSE;
    }
    return TRUE;
}

// Returns the result of the first "$" alternative whose conditions hold, so order sets precedence
// and a default belongs last. Empty when none holds.
CString CExecuteRules::ChooseConditionalFeatures(CString text)
{
    if (text.IsEmpty())
        return CString();
    for (const CString& alternative : SplitAt(text, u"$")) {
        // The last "#" parts conditions from result. Without one, hash is -1: the conditions are
        // empty and Mid(0) returns the whole alternative.
        const int hash = alternative.ReverseFind(u'#');
        if (ConditionalChoiceHolds(*this, alternative.Left(std::max(hash, 0)), FALSE, 0))
            return alternative.Mid(hash + 1);
    }
    return CString();
}

// Here ";" both joins conditions and sets off the result, so the last one is the divider:
// "Ahouse,2;Bdog,3;T5^T1" gives "T5" when both conditions hold and "T1" otherwise. If no
// alternative holds, the empty result becomes -1 in FindTargetEntryByID.
CString CExecuteRules::ChooseConditionalTarget(CString text, BOOL shift, int shiftPosition)
{
    if (text.IsEmpty())
        return u"-1";
    for (const CString& alternative : SplitAt(text, u"^")) {
        const int semicolon = alternative.ReverseFind(u';');
        if (ConditionalChoiceHolds(*this, alternative.Left(std::max(semicolon, 0)), shift, shiftPosition))
            return alternative.Mid(semicolon + 1);
    }
    return CString();
}

CString CExecuteRules::GetWordTargetPart(int category, int index)
{
    const CTargetLexicon::Category* lists = EntryLists(Document, category, index);
    if (!lists)
        return CString();
    CString part = CTargetLexicon::StemOf(lists->Roots[index]);
    if (!lists->Constituents[index].IsEmpty())
        part += u" " + lists->Constituents[index];
    return part;
}

CString CExecuteRules::GetWordTargetPartByLabel(CString label, int index)
{
    if (!EntryLists(Document, CategoryFromFeaturePrefix(label), index))
        return u"???";
    return GetWordTargetPart(CategoryFromFeaturePrefix(label), index);
}

CString CExecuteRules::GetWordGlossPart(int category, int index)
{
    const CTargetLexicon::Category* lists = EntryLists(Document, category, index);
    if (!lists)
        return u"???";
    CString gloss = lists->Glosses[index];
    const int bar = gloss.Find(u'|');
    // Only the text before the first "|" is kept, and two leading blanks are dropped after that.
    if (bar >= 0)
        gloss = gloss.Left(bar);
    if (gloss.Left(2) == u"  ")
        gloss = gloss.Mid(2);
    return gloss;
}

CString CExecuteRules::GetWordGlossPartByLabel(CString label, int index)
{
    return GetWordGlossPart(CategoryFromFeaturePrefix(label), index);
}

CString CExecuteRules::GetWordFeaturePart(int category, int index)
{
    const CTargetLexicon::Category* lists = EntryLists(Document, category, index);
    return lists ? lists->Features[index] : CString();
}

CString CExecuteRules::GetFeatureValueByCategory2(CString label, int index)
{
    return GetWordFeaturePart(CategoryFromFeaturePrefix(label), index);
}

CString CExecuteRules::GetTargetEntryIDByLabel(CString label, int index)
{
    // The category comes from GetLabelCategory here, not from CategoryFromFeaturePrefix as in the
    // other lookups by label.
    const CTargetLexicon::Category* lists = EntryLists(Document, GetLabelCategory(label), index);
    return lists ? lists->EntryID[index] : CString();
}
