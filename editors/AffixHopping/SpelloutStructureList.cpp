/*
 * Splits two stored strings into a fixed row of slots, lets slots be removed, opened, cut and put
 * back, and joins them into strings again. Parse pairs the lists by position, and Build keeps that
 * pairing by writing one output entry for each input entry. Moving a structure is CutSlot followed
 * by InsertCut or RestoreCut, with Cut and CutFrom as the state between them. The free functions
 * below work one level down, turning a single slot's texts into grid positions and back.
 */
#include "editors/AffixHopping/SpelloutStructureList.h"

#include "editors/AffixHopping/AffixHoppingStructures.h"

namespace {

const char16_t* const EntryEnd = u"-*-";
const char16_t* const CommentMark = u"@!@";

// The piece before the separator; the text keeps what follows it. Without
// the separator the whole text is the piece.
CString TakeUpTo(CString& text, const CString& separator)
{
    const int at = text.Find(separator);
    if (at < 0) {
        CString piece = text;
        text.Empty();
        return piece;
    }
    CString piece = text.Left(at);
    text = text.Mid(at + separator.GetLength());
    return piece;
}

}  // namespace

bool SpelloutStructureList::Holds(int slot, const CString& blank) const
{
    // The slot index is not checked here. A blank structure marked with "!" differs from the blank
    // text and so counts as held.
    const CString& input = Slots[static_cast<std::size_t>(slot)].Input;
    return !input.IsEmpty() && input != blank;
}

BOOL SpelloutStructureList::Parse(const CString& inputs, const CString& outputs)
{
    // Fresh slots start with the two-blank comment, which an entry without a comment mark then
    // keeps.
    Slots.assign(SpelloutStructureSlots, SpelloutStructureSlot());
    CutFrom = -1;
    CString rest = inputs;
    int k = 0;
    for (; k < SpelloutStructureSlots && !rest.IsEmpty(); ++k) {
        CString piece = TakeUpTo(rest, EntryEnd);
        SpelloutStructureSlot& slot = Slots[static_cast<std::size_t>(k)];
        if (piece.Find(CommentMark) >= 0) {
            // "X@!@  note@!@1,4" gives Input "X", Comment "  note" and CommentFonts "1,4". An
            // entry that starts with the mark leaves Input empty.
            slot.Input = TakeUpTo(piece, CommentMark);
            slot.Comment = TakeUpTo(piece, CommentMark);
            slot.CommentFonts = piece;
        } else {
            slot.Input = piece;
        }
    }
    // Taken before rest is reused for the outputs, so only surplus input entries make the result
    // FALSE.
    const bool more = !rest.IsEmpty();
    rest = outputs;
    for (int j = 0; j < SpelloutStructureSlots && !rest.IsEmpty(); ++j)
        Slots[static_cast<std::size_t>(j)].Output = TakeUpTo(rest, EntryEnd);
    return more ? FALSE : TRUE;
}

void SpelloutStructureList::Build(const CString& blank, CString& inputs, CString& outputs) const
{
    inputs.Empty();
    outputs.Empty();
    for (int i = 0; i < SpelloutStructureSlots; ++i) {
        const SpelloutStructureSlot& slot = Slots[static_cast<std::size_t>(i)];
        const CString comment =
            slot.KeepsComment() ? CommentMark + slot.Comment + CommentMark + slot.CommentFonts : CString();
        // A blank structure with a comment is written as the comment alone, so it reads back with
        // an empty Input. Slots with neither are skipped, which closes gaps: slots 0 and 2 come
        // back as 0 and 1.
        if (Holds(i, blank))
            inputs += slot.Input + comment + EntryEnd;
        else if (slot.KeepsComment())
            inputs += comment + EntryEnd;
        else
            continue;
        outputs += slot.Output + EntryEnd;
    }
}

int SpelloutStructureList::Count(const CString& blank) const
{
    int n = 0;
    for (int i = 0; i < SpelloutStructureSlots; ++i)
        if (Holds(i, blank))
            ++n;
    return n == 0 ? 1 : n;
}

void SpelloutStructureList::RemoveSlot(int j)
{
    if (j < 0 || j >= SpelloutStructureSlots)
        return;
    Slots.erase(Slots.begin() + j);
    // Keeps the vector at its full hundred slots, which the unchecked indexing elsewhere relies
    // on.
    Slots.emplace_back();
}

BOOL SpelloutStructureList::OpenSlot(int j)
{
    // The last slot cannot be opened, because nothing could move up from it.
    if (j < 0 || j >= SpelloutStructureSlots - 1)
        return FALSE;
    const SpelloutStructureSlot& last = Slots.back();
    if (!last.Input.IsEmpty() || last.KeepsComment())
        return FALSE;
    // Dropping the empty last slot first keeps the size constant. Since j is at most 98, slot j
    // still exists to be duplicated.
    Slots.pop_back();
    Slots.insert(Slots.begin() + j, Slots[static_cast<std::size_t>(j)]);
    return TRUE;
}

void SpelloutStructureList::CutSlot(int j)
{
    if (j < 0 || j >= SpelloutStructureSlots)
        return;
    // The copy has to come before RemoveSlot, which moves the next structure into j. The buffer
    // holds a single slot, so a new cut replaces its contents.
    Cut = Slots[static_cast<std::size_t>(j)];
    CutFrom = j;
    RemoveSlot(j);
}

BOOL SpelloutStructureList::InsertCut(int j)
{
    // When OpenSlot refuses, the buffer keeps the structure and the insertion can be tried again.
    if (!HasCut() || !OpenSlot(j))
        return FALSE;
    Slots[static_cast<std::size_t>(j)] = Cut;
    Cut = SpelloutStructureSlot();
    CutFrom = -1;
    return TRUE;
}

BOOL SpelloutStructureList::RestoreCut()
{
    return HasCut() ? InsertCut(CutFrom) : TRUE;
}

void SetUpBlankSpelloutStructure(StructurePositions& inputs, int category)
{
    CString phrase, word;
    switch (category) {
    case 1: case 101: phrase = u"n-"; word = u"N-"; break;
    case 2: case 102: phrase = u"v-"; word = u"V-"; break;
    case 3: case 103: phrase = u"j-"; word = u"A-"; break;
    case 4: case 104: phrase = u"d-"; word = u"a-"; break;
    case 5: phrase = u"n-"; word = u"P-"; break;
    case 6: word = u"C-"; break;
    case 7: phrase = u"n-"; word = u"p-"; break;
    case 8: word = u"r-"; break;
    default: break;
    }
    inputs.Clear();
    // Category 1 gives five positions: "{" with "c-", "(" with "n-", an empty word with "N-", ")"
    // and "}". Category 6 has no phrase and gives three.
    inputs.Insert(inputs.Count(), {u"{", u"c-", CString()});
    if (!phrase.IsEmpty())
        inputs.Insert(inputs.Count(), {u"(", phrase, CString()});
    if (!word.IsEmpty())
        inputs.Insert(inputs.Count(), {CString(), word, CString()});
    if (!phrase.IsEmpty())
        inputs.Insert(inputs.Count(), {u")", CString(), CString()});
    inputs.Insert(inputs.Count(), {u"}", CString(), CString()});
}

CString BlankSpelloutStructureText(int category)
{
    StructurePositions blank(AffixHoppingConstituents);
    SetUpBlankSpelloutStructure(blank, category);
    return SpelloutInputText(blank, 0);
}

CString SpelloutInputText(const StructurePositions& inputs, int shouldNot)
{
    return (shouldNot == 1 ? CString(u"!") : CString()) + WriteCliticStructureText(inputs);
}

CString SpelloutOutputText(const StructurePositions& inputs, const StructurePositions& outputs)
{
    CString text;
    for (int i = 0; i < inputs.Count(); ++i) {
        const bool has = i < outputs.Count();
        // One line for each input position, "|" alone where there is no output, so that line
        // numbers match positions on reading. "Delete" without features is written as "Delete|".
        text += (has ? outputs.At(i).SourceWord : CString()) + u"|" + (has ? outputs.At(i).Features : CString()) +
            u"\r\n";
    }
    return text;
}

BOOL ReadSpelloutStructure(const CString& input, const CString& output, StructurePositions& inputs,
    StructurePositions& outputs, int& shouldNot)
{
    shouldNot = input.Left(1) == u"!" ? 1 : 0;
    const BOOL fits = ReadCliticStructureText(shouldNot ? input.Mid(1) : input, inputs);
    outputs.Clear();
    // Gives every input position an output, even when the output text has fewer lines.
    outputs.SetCount(inputs.Count());
    CString rest = output;
    for (int j = 0; j < inputs.Count() && !rest.IsEmpty(); ++j) {
        CString line = TakeUpTo(rest, u"\r\n");
        ConstituentPosition& out = outputs.At(j);
        out.SourceWord = TakeUpTo(line, u"|");
        out.Features = line;
    }
    return fits;
}

CString FindStructureListSeparator(const CString& comment)
{
    // Tried in this order, so with several present the result is the first in this list, not the
    // first in the comment.
    for (const char16_t* separator : {u"-*-", u"@!@", u"^~^"})
        if (comment.Find(separator) >= 0)
            return separator;
    return CString();
}
