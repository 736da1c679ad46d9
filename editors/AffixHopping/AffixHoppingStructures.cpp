#include "editors/AffixHopping/AffixHoppingStructures.h"

#include "editors/Frame/PositionCommands.h"

namespace {

const char16_t* const SlotEnd = u"-*-";

bool IsOpening(const CString& word) { return word == u"(" || word == u"["; }
bool IsClosing(const CString& word) { return word == u")" || word == u"]"; }

// The Not Present and Optional marks in front of a source word.
CString LeadingMarks(const CString& word)
{
    int n = 0;
    while (n < word.GetLength() && (word[n] == u'*' || word[n] == u'&'))
        ++n;
    return word.Left(n);
}

CString Bare(const CString& word) { return word.Mid(LeadingMarks(word).GetLength()); }

CString Partner(const CString& bracket)
{
    if (bracket == u"(")
        return u")";
    if (bracket == u"[")
        return u"]";
    if (bracket == u")")
        return u"(";
    return u"[";
}

}  // namespace

CString AffixHoppingPhraseLabel(int category)
{
    switch (category) {
    case 1: case 5: case 7: return u"n-";
    case 2: return u"v-";
    case 3: return u"j-";
    case 4: return u"d-";
    default: return CString();
    }
}

CString AffixHoppingWordLabel(int category)
{
    static const char16_t* const labels[] = {u"N-", u"V-", u"A-", u"a-", u"P-", u"C-", u"p-", u"r-"};
    return category >= 1 && category <= 8 ? CString(labels[category - 1]) : CString();
}

void SetUpBlankAffixHoppingStructure(StructurePositions& positions, int category)
{
    positions.Clear();
    positions.Insert(0, {u"{", u"c-", CString()});
    positions.Insert(1, {u"(", AffixHoppingPhraseLabel(category), CString()});
    positions.Insert(2, {CString(), AffixHoppingWordLabel(category), CString()});
    positions.Insert(3, {u")", CString(), CString()});
    positions.Insert(4, {u"}", CString(), CString()});
}

BOOL AffixHoppingStructureList::Parse(const CString& stored)
{
    Slots.assign(AffixHoppingStructureSlots, CString());
    Overflow.Empty();
    CString rest = stored;
    for (CString& slot : Slots) {
        if (rest.IsEmpty())
            break;
        const int end = rest.Find(SlotEnd);
        slot = end < 0 ? rest : rest.Left(end);
        rest = end < 0 ? CString() : rest.Mid(end + 3);
    }
    if (rest.IsEmpty())
        return TRUE;
    Overflow = rest.Right(3) == SlotEnd ? rest : rest + SlotEnd;
    return FALSE;
}

CString AffixHoppingStructureList::Build(const CString& blank) const
{
    CString list;
    for (const CString& slot : Slots)
        if (!slot.IsEmpty() && slot != blank)
            list += slot + SlotEnd;
    return list + Overflow;
}

int AffixHoppingStructureList::Count(const CString& blank) const
{
    int n = 0;
    for (const CString& slot : Slots)
        if (!slot.IsEmpty() && slot != blank)
            ++n;
    return n == 0 ? 1 : n;
}

CString PlaceBracket(StructurePositions& positions, int s, int& mode, int& openedAt)
{
    if (mode < ModeSubordinateClause || mode > 10 || s < 0 || s > positions.Count())
        return CString();
    if (positions.IsFull())
        return FullStructureMessage(positions);
    const bool opening = mode % 2 == 1;
    // A closing bracket at or before its own opening one would leave a
    // structure whose brackets no phrase can match; the person is told
    // rather than the structure stored that way.
    if (!opening && openedAt >= 0 && s <= openedAt)
        return u"The closing bracket must come after its opening bracket.  Please click on a place to the right "
               u"of it.";
    static const char16_t* const phraseLabels[] = {u"n-,,", u"v-", u"j-,", u"d-"};
    ConstituentPosition bracket;
    bracket.TargetWords = u"-1";
    if (mode <= 2)
        bracket.SourceWord = opening ? u"[" : u"]";
    else
        bracket.SourceWord = opening ? u"(" : u")";
    if (opening)
        bracket.Features = mode == 1 ? CString(u"c-,,,") : CString(phraseLabels[(mode - 3) / 2]);
    positions.Insert(s, bracket);
    if (opening) {
        openedAt = s;
        ++mode;
    } else {
        openedAt = -1;
        --mode;
    }
    return CString();
}

int MatchingBracket(const StructurePositions& positions, int s)
{
    if (s < 0 || s >= positions.Count())
        return -1;
    const CString word = Bare(positions.At(s).SourceWord);
    if (!IsOpening(word) && !IsClosing(word))
        return -1;
    const CString partner = Partner(word);
    // Brackets are compared without their marks: a nested bracket marked
    // optional ("&[") still counts, or its closing bracket would end the
    // walk early and leave the rest of the span unmarked.
    const int step = IsOpening(word) ? 1 : -1;
    int depth = 0;
    for (int k = s + step; k >= 0 && k < positions.Count(); k += step) {
        const CString other = Bare(positions.At(k).SourceWord);
        if (other == word)
            ++depth;
        else if (other == partner && depth-- == 0)
            return k;
    }
    return -1;
}

void ToggleConstituentMark(StructurePositions& positions, int s, char16_t mark)
{
    if (s < 0 || s >= positions.Count())
        return;
    // The mark is looked for among all the leading marks, not only the
    // first: "&*(" unmarked as Not Present must not become "*&*(".
    const bool remove = LeadingMarks(positions.At(s).SourceWord).Find(mark) >= 0;
    int last = s;
    if (IsOpening(Bare(positions.At(s).SourceWord))) {
        const int partner = MatchingBracket(positions, s);
        if (partner > s)
            last = partner;
    }
    for (int k = s; k <= last; ++k) {
        CString& word = positions.At(k).SourceWord;
        const int at = LeadingMarks(word).Find(mark);
        if (remove && at >= 0)
            word = word.Left(at) + word.Mid(at + 1);
        else if (!remove && at < 0)
            word = CString(mark) + word;
    }
}

void ToggleDeletionTag(const StructurePositions& constituents, StructurePositions& outputs, int s)
{
    if (s < 0 || s >= constituents.Count() || s >= outputs.Capacity())
        return;
    const bool untag = outputs.At(s).SourceWord == u"Delete";
    const auto toggle = [&](int k) {
        ConstituentPosition& output = outputs.At(k);
        if (untag) {
            output.SourceWord.Empty();
        } else {
            output.SourceWord = u"Delete";
            output.Features.Empty();
        }
    };
    toggle(s);
    const CString word = Bare(constituents.At(s).SourceWord);
    if (!IsOpening(word))
        return;
    // Each kind of bracket counts its own depth; the walk ends past the
    // closing bracket that takes the depth of the opening one's kind below 0.
    int squares = 0, rounds = 0;
    for (int k = s + 1; k < constituents.Count() && k < outputs.Capacity(); ++k) {
        const CString other = Bare(constituents.At(k).SourceWord);
        squares += other == u"[" ? 1 : other == u"]" ? -1 : 0;
        rounds += other == u"(" ? 1 : other == u")" ? -1 : 0;
        toggle(k);
        if ((word == u"[" ? squares : rounds) < 0)
            break;
    }
}

CString DeleteConstituent(StructurePositions& positions, int s)
{
    if (s < 0 || s >= positions.Count())
        return u"You must select a word by clicking on it before you can delete it.";
    if (s == 0 || s == positions.Count() - 1)
        return u"You can't delete the opening or closing clause boundaries.";
    // Only the one constituent goes: a bracket's partner stays, for the
    // person to delete too or to pair again (OK refuses unpaired brackets).
    positions.Remove(s);
    return CString();
}
