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
CString InsertWordConstituent(StructurePositions& positions, int at, int category, const CString& entryId,
    int* sourcePosition, int* destinationPosition);
// A word typed in the word picker that is not in the lexicon (feature
// copying): its tag, "~!~" and the word, with the target words "-4". A word
// holding a separator of the stored structure text is refused, naming it.
CString InsertNewWordConstituent(StructurePositions& positions, int at, const CString& tag, const CString& word,
    int* sourcePosition, int* destinationPosition);
// Add Word: the entry toggled in the position's target words; the word
// marker comes with the first entry and goes with the last.
void ToggleWordEntry(ConstituentPosition& position, const CString& entryId);
// Delete: the selected position taken out. The refusal to show, or empty
// when it was deleted: nothing selected, or a clause boundary (the texts
// of each editor).
CString DeletePosition(StructurePositions& positions, int selected, bool cliticEditor, int* sourcePosition,
    int* destinationPosition);

// The structure commands' codes (PendingCommand): the bracket pairs (1/2
// clause, 3/4 NP, 5/6 VP, 7/8 AdjP, 9/10 AdvP), 11 Features, 12 Insert Word,
// 13 Add Word, 14 Not Present; the feature copying editor's 15/16 Specify
// Source and Destination and 17 Delete; the clitic editor's 15 Delete.
inline constexpr int FirstBracketCommand = 1;
inline constexpr int LastBracketCommand = 10;
inline constexpr int FeaturesCommand = 11;
inline constexpr int InsertWordCommand = 12;
inline constexpr int AddWordCommand = 13;
inline constexpr int NotPresentCommand = 14;

// Whether a click in the right half of a cell inserts after it.
inline bool InsertsAfterOnRightHalf(int command)
{
    return (command >= FirstBracketCommand && command <= LastBracketCommand) || command == InsertWordCommand;
}

// A bracket command at `at`: the opening bracket of its pair arms the
// closing one and the closing one the opening one again. The refusal to
// show, or empty when it was inserted.
CString ApplyBracketCommand(StructurePositions& positions, int& command, int at, int* sourcePosition,
    int* destinationPosition);
// Not Present toggled on the position; on a clause's "[" or a phrase's "("
// the positions up to its own closing bracket follow it.
void ToggleNotPresent(StructurePositions& positions, int at);
// Whether the output structure of a Feature Setting rule of the category
// may be entered: the refusal to show, or empty.
CString RefuseOutputStructure(const StructurePositions& input, int category);
