#pragma once
// The structure commands as they change a structure's positions, shared by
// the feature copying and clitic editors (the editors show the refusals,
// draw the grids and keep the pending command). Where the editor keeps a
// source and a destination position (feature copying), they are passed and
// stay on their constituents; the clitic editor passes nullptr.
#include "editors/Frame/StructurePositions.h"

// The refusal of an insertion into a full structure.
CString FullStructureMessage(const StructurePositions& positions);

// Insert Word: a word position at `at` with the word marker "0----", the
// category's tag and the entry. The refusal to show, or empty when it was
// inserted (a full structure takes nothing).
CString InsertWordPosition(StructurePositions& positions, int at, int category, const CString& entryId,
    int* sourcePosition, int* destinationPosition);
// A word typed in the word picker that is not in the lexicon (feature
// copying): its tag, "~!~" and the word, with the target words "-4". A word
// holding a separator of the stored structure text is refused, naming it.
CString InsertNewWordPosition(StructurePositions& positions, int at, const CString& tag, const CString& word,
    int* sourcePosition, int* destinationPosition);
// Add Word: the entry toggled in the position's target words; the word
// marker comes with the first entry and goes with the last.
void ToggleWordEntry(ConstituentPosition& position, const CString& entryId);
// Delete: the selected position taken out. The refusal to show, or empty
// when it was deleted: nothing selected, or a clause boundary (the texts
// of each editor).
CString DeletePosition(StructurePositions& positions, int selected, bool cliticEditor, int* sourcePosition,
    int* destinationPosition);
