#include "editors/Frame/PositionCommands.h"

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

CString InsertWordPosition(StructurePositions& positions, int at, int category, const CString& entryId,
    int* sourcePosition, int* destinationPosition)
{
    return Insert(positions, at, {u"0----", WordTagPrefix(category), entryId}, sourcePosition, destinationPosition);
}

CString InsertNewWordPosition(StructurePositions& positions, int at, const CString& tag, const CString& word,
    int* sourcePosition, int* destinationPosition)
{
    const CString separator = FindStructureSeparator(word);
    if (!separator.IsEmpty()) {
        const CString shown = separator == u"\r" || separator == u"\n" ? CString(u"a line break") : u"\"" + separator + u"\"";
        return u"A word in a rule's structure can't hold " + shown + u".  Please type the word without it.";
    }
    return Insert(positions, at, {u"0----", tag + u"~!~" + word, u"-4"}, sourcePosition, destinationPosition);
}

void ToggleWordEntry(ConstituentPosition& position, const CString& entryId)
{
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
