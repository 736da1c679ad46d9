/*
 * Carries out the editing commands on a rule's structure and checks whether an input structure
 * allows an output. Commands that can be refused return the message to show, or an empty string on
 * success. Insertions go through the local Insert, which, like DeletePosition, also adjusts the
 * caller's source and destination positions so that they follow the shift. Either of those
 * pointers may be null.
 */
#include "editors/Frame/PositionCommands.h"

#include "editors/Frame/StructureGrid.h"

namespace {

void KeepOnInsert(int at, int* source, int* destination)
{
    for (int* p : {source, destination})
        if (p)
            KeepPositionOnInsert(at, *p);
}

CString Insert(StructurePositions& positions, int at, const ConstituentPosition& position, int* source,
    int* destination)
{
    // A full structure is tested first to get its own message, because any failure of
    // positions.Insert is reported as a missing selection. The kept positions are adjusted only
    // after the insertion has succeeded.
    if (positions.IsFull())
        return FullStructureMessage(positions);
    if (!positions.Insert(at, position))
        return u"You must select a word by clicking on it before you can insert a word there.";
    KeepOnInsert(at, source, destination);
    return CString();
}

}  // namespace

CString FullStructureMessage(const StructurePositions& positions)
{
    CString text;
    text.Format(u"This structure already holds %d constituents, as many as it can.  Please delete one before you "
                u"insert another.",
        positions.Capacity());
    return text;
}

CString InsertWordConstituent(StructurePositions& positions, int at, int category, const CString& entryId,
    int* sourcePosition, int* destinationPosition)
{
    return Insert(positions, at, {u"0----", WordTagPrefix(category), entryId}, sourcePosition, destinationPosition);
}

CString InsertNewWordConstituent(StructurePositions& positions, int at, const CString& tag, const CString& word,
    int* sourcePosition, int* destinationPosition)
{
    // The typed word is stored in one text with its tag, joined by "~!~", so a word that holds a
    // separator is refused before anything is inserted. A line break is named in words, as it
    // would not show between quotes.
    const CString separator = FindStructureSeparator(word);
    if (!separator.IsEmpty()) {
        const CString shown = separator == u"\r" || separator == u"\n" ? CString(u"a line break") : u"\"" + separator + u"\"";
        return u"A word in a rule's structure can't hold " + shown + u".  Please type the word without it.";
    }
    return Insert(positions, at, {u"0----", tag + u"~!~" + word, u"-4"}, sourcePosition, destinationPosition);
}

void ToggleWordEntry(ConstituentPosition& position, const CString& entryId)
{
    // SourceWord changes only when the list of entries starts or ends: the first entry sets
    // "0----" and removing the last one empties it. A second entry leaves it alone, so a "*" from
    // ToggleNotPresent stays.
    const bool hadEntries = !position.TargetWords.IsEmpty();
    position.TargetWords = ToggleTargetEntry(position.TargetWords, entryId);
    if (position.TargetWords.IsEmpty())
        position.SourceWord.Empty();
    else if (!hadEntries)
        position.SourceWord = u"0----";
}

CString DeletePosition(StructurePositions& positions, int selected, bool cliticEditor, int* sourcePosition,
    int* destinationPosition)
{
    if (selected < 0 || selected >= positions.Count())
        return u"You must select a word by clicking on it before you can delete it.";
    if (selected == 0 || selected == positions.Count() - 1)
        return cliticEditor ? u"You can't delete the opening or closing clause boundaries."
                            : u"You can't delete the opening and closing clause boundaries.";
    positions.Remove(selected);
    for (int* p : {sourcePosition, destinationPosition})
        if (p)
            KeepPositionOnRemove(selected, *p);
    return CString();
}

CString ApplyBracketCommand(StructurePositions& positions, int& command, int at, int* sourcePosition,
    int* destinationPosition)
{
    if (command < FirstBracketCommand || command > LastBracketCommand)
        return CString();
    ConstituentPosition p;
    p.TargetWords = u"-1";
    // Odd commands open a bracket and even ones close it; 1 and 2 use square brackets, the others
    // round ones. Command 5 gives "(" with tag (5 - 1) / 2 = 2, which is "v-". Closing brackets
    // get no tag.
    const bool opening = command % 2 == 1;
    if (command <= 2)
        p.SourceWord = opening ? u"[" : u"]";
    else
        p.SourceWord = opening ? u"(" : u")";
    if (opening) {
        static const char16_t* const tags[] = {u"c-,,,", u"n-,,", u"v-", u"j-,", u"d-"};
        p.Features = tags[(command - 1) / 2];
    }
    const CString refusal = Insert(positions, at, p, sourcePosition, destinationPosition);
    if (!refusal.IsEmpty())
        return refusal;
    // Success turns the command into its partner: after opening with 3 the next is the closing 4,
    // and after 4 it is 3 again. A refusal leaves the command as it was.
    command += opening ? 1 : -1;
    return CString();
}

void ToggleNotPresent(StructurePositions& positions, int at)
{
    if (at < 0 || at >= positions.Count())
        return;
    CString& word = positions.At(at).SourceWord;
    const bool makePresent = word.Left(1) == u"*";
    word = makePresent ? word.Mid(1) : u"*" + word;
    const CString bare = makePresent ? word : word.Mid(1);
    if (bare != u"[" && bare != u"(")
        return;
    const CString open = bare, close = bare == u"[" ? u"]" : u")";
    // For a bracket the change runs on to its partner, which is included. In "[ a [ b ] c ]",
    // toggling the first bracket gives depths 0, 1, 1, 0, 0 and -1, and -1 marks the match. Only
    // brackets of the same kind count.
    int depth = 0;
    for (int k = at + 1; k < positions.Count(); ++k) {
        CString& w = positions.At(k).SourceWord;
        // An existing mark comes off before the comparison and, when marking, goes back on once,
        // so a position already marked does not get a second "*". When the bracket is made present
        // again, marks set separately inside it go too.
        if (w.Left(1) == u"*")
            w = w.Mid(1);
        if (w == open)
            ++depth;
        else if (w == close)
            --depth;
        if (!makePresent)
            w = u"*" + w;
        if (depth == -1)
            break;
    }
}

CString RefuseOutputStructure(const StructurePositions& input, int category)
{
    const CString name = CategoryDisplayName(category, true);
    // The first position of the rule's category decides alone: if present it allows the output, if
    // marked "*" it refuses it, and later ones are not looked at. Reaching the end of the loop
    // means that there is none.
    for (int k = 0; k < input.Count(); ++k) {
        if (CategoryFromLabel(input.At(k).Features) != category)
            continue;
        if (input.At(k).SourceWord.Left(1) != u"*")
            return CString();
        CString text;
        text.Format(u"Because this rule is a %s rule, the first %s in the input structure cannot be tagged as 'Not "
                    u"Present'.  Please reconfigure the input structure so that the first %s is always present.",
            name, name, name);
        return text;
    }
    CString text;
    text.Format(u"Before you can enter the output structure, you must enter at least one %s into the input structure.",
        name);
    return text;
}
