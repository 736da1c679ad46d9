#include "editors/Frame/PositionCommands.h"

namespace {

void KeepOnInsert(int at, int* source, int* destination)
{
    for (int* p : {source, destination})
        if (p)
            KeepPositionOnInsert(at, *p);
}

}  // namespace

BOOL InsertWordPosition(StructurePositions& positions, int at, int category, const CString& entryId,
    int* sourcePosition, int* destinationPosition)
{
    if (!positions.Insert(at, {u"0----", WordTagPrefix(category), entryId}))
        return FALSE;
    KeepOnInsert(at, sourcePosition, destinationPosition);
    return TRUE;
}

BOOL InsertNewWordPosition(StructurePositions& positions, int at, const CString& tag, const CString& word,
    int* sourcePosition, int* destinationPosition)
{
    if (!positions.Insert(at, {u"0----", tag + u"~!~" + word, u"-4"}))
        return FALSE;
    KeepOnInsert(at, sourcePosition, destinationPosition);
    return TRUE;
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
