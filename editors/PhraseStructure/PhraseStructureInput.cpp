/*
 * Holds the input structure of a rule as a flat list of elements whose nesting is given only by
 * their brackets. Reset builds the default brackets for the phrase type; Load then fills them from
 * the rule's features or replaces them with a stored structure, and Text and RulesFeatures write
 * the two forms back. FromStructure becomes TRUE once a structure was loaded or an edit made.
 * Moving an element takes two steps: Take removes and holds it, then Put or PutBackHeld returns it
 * to the list.
 */
#include "editors/PhraseStructure/PhraseStructureInput.h"

#include "editors/Frame/StructurePositions.h"

#include <algorithm>

namespace {

CString PhraseTag(int phraseType)
{
    switch (phraseType) {
    case 101: return u"n-";
    case 102: return u"v-";
    case 103: return u"j-";
    case 104: return u"d-";
    default: return CString();
    }
}

}  // namespace

// For types 101 to 104 the clause bracket is element 0 and the phrase bracket element 1. Load and
// RulesFeatures address them by these positions, so the order matters. Anything held is discarded.
void PhraseStructureInput::Reset(int phraseType)
{
    Elements.clear();
    m_held.reset();
    m_heldFrom = -1;
    FromStructure = FALSE;
    if (phraseType == 107) {
        Elements.push_back({u"|", CString(), CString()});
        return;
    }
    Elements.push_back({u"{", u"c-", CString()});
    if (phraseType >= 101 && phraseType <= 104) {
        Elements.push_back({u"(", PhraseTag(phraseType), CString()});
        Elements.push_back({u")", CString(), CString()});
    }
    Elements.push_back({u"}", CString(), CString()});
}

BOOL PhraseStructureInput::Load(int phraseType, const CString& text, const CString& rulesFeatures)
{
    Reset(phraseType);
    if (text.IsEmpty()) {
        if (phraseType == 107)
            return TRUE;
        // What precedes the first "^" is ignored. For type 101, "^ab^cd" gives the phrase "n-ab"
        // and the clause "c-cd"; for type 105 all that follows the first "^" belongs to the
        // clause.
        CString rest = rulesFeatures;
        const int first = rest.Find(u'^');
        rest = first < 0 ? CString() : rest.Mid(first + 1);
        CString phrase, clause = rest;
        if (phraseType < 105) {
            const int second = rest.Find(u'^');
            phrase = second < 0 ? rest : rest.Left(second);
            clause = second < 0 ? CString() : rest.Mid(second + 1);
            Elements[1].Features = PhraseTag(phraseType) + phrase;
        }
        Elements[0].Features = u"c-" + clause;
        return TRUE;
    }
    Elements.clear();
    FromStructure = TRUE;
    CString rest = text;
    while (!rest.IsEmpty()) {
        const int end = rest.Find(u"\r\n");
        CString line = end < 0 ? rest : rest.Left(end);
        rest = end < 0 ? CString() : rest.Mid(end + 2);
        // On overflow the elements read so far stay in the list.
        if (static_cast<int>(Elements.size()) >= Capacity)
            return FALSE;
        PhraseStructureInputElement e;
        const int a = line.Find(u"~|");
        e.Source = a < 0 ? line : line.Left(a);
        // The stored "^" is the not-present mark of an element with a target. In memory the mark
        // is always "*", so the editing methods test for one character only.
        if (e.Source.Left(1) == u"^")
            e.Source = u"*" + e.Source.Mid(1);
        if (a >= 0) {
            const CString after = line.Mid(a + 2);
            const int b = after.Find(u"~|");
            e.Features = b < 0 ? after : after.Left(b);
            e.Target = b < 0 ? CString() : after.Mid(b + 2);
        }
        Elements.push_back(e);
    }
    return TRUE;
}

CString PhraseStructureInput::Text() const
{
    CString text;
    for (const PhraseStructureInputElement& e : Elements) {
        CString source = e.Source;
        // The reverse of the change in Load: "*0----" with target "12" is written as "^0----",
        // while without a target the "*" stays.
        if (!e.Target.IsEmpty() && source.Left(1) == u"*")
            source = u"^" + source.Mid(1);
        text += source + u"~|" + e.Features + u"~|" + e.Target + u"\r\n";
    }
    return text;
}

// Reverses the feature reading in Load, with the two-character tags cut off: "n-ab" and "c-cd"
// give "^ab^cd", and type 105 gives "^cd".
CString PhraseStructureInput::RulesFeatures(int phraseType) const
{
    if (phraseType >= 106 || Elements.empty())
        return u"^";
    const CString clause = Elements[0].Features.Mid(2);
    if (phraseType == 105 || Elements.size() < 2)
        return u"^" + clause;
    return u"^" + Elements[1].Features.Mid(2) + u"^" + clause;
}

namespace {

const char16_t* const FullStructure = u"The input structure cannot hold any more elements.  It holds at most 100.";

CString Closing(const CString& opening) { return opening == u"[" ? u"]" : opening == u"(" ? u")" : u"}"; }

}  // namespace

CString PhraseStructureInput::InsertBrackets(
    int at, const CString& opening, const CString& features, const CString& closing)
{
    // Both brackets must fit, so a pair is never half inserted.
    if (static_cast<int>(Elements.size()) + 2 > Capacity)
        return FullStructure;
    at = std::clamp(at, 0, static_cast<int>(Elements.size()));
    Elements.insert(Elements.begin() + at, {{opening, features, CString()}, {closing, CString(), CString()}});
    FromStructure = TRUE;
    return CString();
}

void PhraseStructureInput::ToggleNotPresent(int at)
{
    if (at < 0 || at >= static_cast<int>(Elements.size()))
        return;
    CString& source = Elements[static_cast<std::size_t>(at)].Source;
    // The clicked element alone decides the direction. The items inside are set to the same state,
    // not flipped one by one, so a mixed phrase becomes uniform.
    const bool mark = source.Left(1) != u"*";
    const CString bracket = mark ? source : source.Mid(1);
    source = mark ? u"*" + source : source.Mid(1);
    FromStructure = TRUE;
    // Other elements, the clause's "{" included, change alone.
    if (bracket != u"[" && bracket != u"(")
        return;
    const CString closing = Closing(bracket);
    int depth = 0;
    for (std::size_t k = static_cast<std::size_t>(at) + 1; k < Elements.size(); ++k) {
        CString& s = Elements[k].Source;
        // Brackets are compared without their mark, since inner ones may carry it already.
        const CString bare = s.Left(1) == u"*" ? s.Mid(1) : s;
        if (mark && s.Left(1) != u"*")
            s = u"*" + s;
        else if (!mark && s.Left(1) == u"*")
            s = s.Mid(1);
        // Nested brackets of the same kind are counted. In "( ( ) )" the inner pair takes the
        // depth to 1 and back to 0, and the outer ")" then ends the loop, having been changed
        // itself just before.
        if (bare == bracket)
            ++depth;
        else if (bare == closing && depth-- == 0)
            break;
    }
}

CString PhraseStructureInput::Delete(int at, int phraseType)
{
    if (at < 0 || at >= static_cast<int>(Elements.size()))
        return u"You must select a word before you can delete it.";
    const bool edge = at == 0 || at == static_cast<int>(Elements.size()) - 1;
    // The first and last elements are the clause's own brackets here. They stay, and the empty
    // answer means no message is shown.
    if (edge && phraseType >= 101 && phraseType <= 105)
        return CString();
    if (Elements.size() <= 1)
        return CString();  // a paragraph keeps its one element
    Elements.erase(Elements.begin() + at);
    FromStructure = TRUE;
    return CString();
}

CString PhraseStructureInput::Take(int at)
{
    // A second pick-up is ignored while one element is held, as it would overwrite the held one
    // and lose it.
    if (m_held || at < 0 || at >= static_cast<int>(Elements.size()))
        return CString();
    m_held = Elements[static_cast<std::size_t>(at)];
    // Remembered so that PutBackHeld can undo the pick-up.
    m_heldFrom = at;
    Elements.erase(Elements.begin() + at);
    FromStructure = TRUE;
    return CString();
}

// The position counts in the list without the held element, which goes in front of the element now
// there. After a refusal it is still held, so another place can be tried.
CString PhraseStructureInput::Put(int at)
{
    if (!m_held)
        return CString();
    if (at < 1)
        return u"Please select the location inside this clause where you want to reinsert this constituent.";
    at = std::min(at, static_cast<int>(Elements.size()));
    Elements.insert(Elements.begin() + at, *m_held);
    m_held.reset();
    m_heldFrom = -1;
    return CString();
}

void PhraseStructureInput::PutBackHeld()
{
    if (!m_held)
        return;
    // Taking element 3 of a list and inserting at 3 restores the order. The clamp covers a list
    // that has become shorter in the meantime.
    const int at = std::clamp(m_heldFrom, 0, static_cast<int>(Elements.size()));
    Elements.insert(Elements.begin() + at, *m_held);
    m_held.reset();
    m_heldFrom = -1;
}

CString PhraseStructureInput::InsertWordElement(int at, int category, const CString& entryId)
{
    if (static_cast<int>(Elements.size()) >= Capacity)
        return FullStructure;
    at = std::clamp(at, 0, static_cast<int>(Elements.size()));
    // "0----" fills the source of an element that has target words but no concept; ToggleConcept
    // reads it as an empty list.
    Elements.insert(Elements.begin() + at, {u"0----", WordTagPrefix(category), entryId});
    FromStructure = TRUE;
    return CString();
}

CString PhraseStructureInput::InsertConcept(int at, int category, const CString& conceptText)
{
    if (static_cast<int>(Elements.size()) >= Capacity)
        return FullStructure;
    at = std::clamp(at, 0, static_cast<int>(Elements.size()));
    // The counterpart of a target word: the concept goes into the source and the target stays
    // empty.
    Elements.insert(Elements.begin() + at, {conceptText, WordTagPrefix(category), CString()});
    FromStructure = TRUE;
    return CString();
}

CString PhraseStructureInput::InsertTargetWordsElement(int at, const CString& label, const CString& description)
{
    if (static_cast<int>(Elements.size()) >= Capacity)
        return FullStructure;
    // The element is one line of "source~|label~!~words~|target".
    for (const CString& text : {label, description})
        for (const char16_t* separator : {u"~|", u"~!~", u"\r", u"\n"})
            if (text.Find(separator) >= 0)
                return u"A word inserted here may not contain \"~|\", \"~!~\" or a line break, which separate the "
                       u"parts of the input structure.";
    at = std::clamp(at, 0, static_cast<int>(Elements.size()));
    // The label and the words share the features field. Load cuts only at "~|", so the "~!~"
    // between them survives saving and reading.
    Elements.insert(Elements.begin() + at, {u"0----", label + u"~!~" + description, u"-4"});
    FromStructure = TRUE;
    return CString();
}

void PhraseStructureInput::ToggleWord(int at, const CString& entryId)
{
    if (at < 0 || at >= static_cast<int>(Elements.size()) || entryId.IsEmpty())
        return;
    PhraseStructureInputElement& e = Elements[static_cast<std::size_t>(at)];
    // Commas at both ends make whole ids match, so "1" is not found in "12".
    const CString list = u"," + e.Target + u",";
    const int found = list.Find(u"," + entryId + u",");
    if (found < 0) {
        // The first target word displaces the concepts in the source; later ones only extend the
        // list.
        if (e.Target.IsEmpty())
            e.Source = u"0----";
        e.Target = e.Target.IsEmpty() ? entryId : e.Target + u"," + entryId;
    } else {
        // Removing "7" from "12,7" searches ",12,7,", leaves ",12," and trims it to "12". Removing
        // the only id leaves a single ",", for which the length would be -1 without the max.
        CString rest = list.Left(found) + list.Mid(found + entryId.GetLength() + 1);
        // the "," left at either end goes
        e.Target = rest.Mid(1, std::max(0, rest.GetLength() - 2));
    }
    FromStructure = TRUE;
}

void PhraseStructureInput::ToggleConcept(int at, const CString& conceptText)
{
    if (at < 0 || at >= static_cast<int>(Elements.size()) || conceptText.IsEmpty())
        return;
    PhraseStructureInputElement& e = Elements[static_cast<std::size_t>(at)];
    // A word marked not present keeps its mark in front of the list.
    const CString mark = e.Source.Left(1) == u"*" ? CString(u"*") : CString();
    CString concepts = e.Source.Mid(mark.GetLength());
    // The placeholder stands for no concept and must not become part of the list.
    if (concepts == u"0----")
        concepts.Empty();
    const CString list = u"," + concepts + u",";
    const int found = list.Find(u"," + conceptText + u",");
    if (found < 0) {
        concepts = concepts.IsEmpty() ? conceptText : concepts + u"," + conceptText;
    } else {
        const CString rest = list.Left(found) + list.Mid(found + conceptText.GetLength() + 1);
        concepts = rest.Mid(1, std::max(0, rest.GetLength() - 2));
    }
    // "*A,B" with B toggled becomes "*A". Once the last concept goes, only the mark or an empty
    // source remains; the placeholder does not come back.
    e.Source = mark + concepts;
    // The ontology's words name concepts, never target entries.
    e.Target.Empty();
    FromStructure = TRUE;
}
