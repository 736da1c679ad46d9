#pragma once
// The input structures of an affix-hopping rule: ten slots, each the text of
// one structure (a line per constituent: source word "~|" features "~|"
// target words, CR LF; Not Present written "^" except on an inserted
// bracket), stored as the slots that differ from the category's blank
// structure, each followed by "-*-". And the structure grid's editing
// operations on one structure's constituents.
#include "editors/Frame/StructurePositions.h"
#include "platform/afx.h"

#include <vector>

inline constexpr int AffixHoppingStructureSlots = 10;
inline constexpr int AffixHoppingConstituents = 100;

// The blank structure of a category: "{" "c-", "(" the phrase label, the
// word label, ")", "}".
void SetUpBlankAffixHoppingStructure(StructurePositions& positions, int category);
CString AffixHoppingPhraseLabel(int category);
CString AffixHoppingWordLabel(int category);

class AffixHoppingStructureList {
public:
    AffixHoppingStructureList() : Slots(AffixHoppingStructureSlots) {}
    std::vector<CString> Slots;
    // Entries of a stored list beyond the ten slots, "-*-" ended: kept so
    // that a save writes them back rather than dropping them.
    CString Overflow;

    // Fills the slots from slot 0 in the order of the stored field (the
    // last entry may lack its "-*-"). FALSE when it held more than ten.
    BOOL Parse(const CString& stored);
    // The slots that are neither empty nor the blank structure, in order,
    // each followed by "-*-", then any overflow.
    CString Build(const CString& blank) const;
    // The slots in use (neither empty nor blank); 0 counts as 1.
    int Count(const CString& blank) const;
};

// The operation modes of the structure buttons.
enum AffixHoppingMode {
    ModeNone = 0,
    ModeSubordinateClause = 1,  // 2: its closing bracket
    ModeNounPhrase = 3,         // 4
    ModeVerbPhrase = 5,         // 6
    ModeAdjectivePhrase = 7,    // 8
    ModeAdverbPhrase = 9,       // 10
    ModeFeatures = 11,
    ModeInsertWord = 12,
    ModeAddWord = 13,
    ModeNotPresent = 14,
    ModeDelete = 15,
    ModeOptional = 16,
};

// A bracket mode's click at `s`: modes 1, 3, 5, 7, 9 put the opening
// bracket there (and remember where in `openedAt`) and move to the closing
// mode; the closing modes put the closing bracket and move back. A closing
// bracket is refused at or before its opening bracket, and any insertion
// into a full structure. The refusal to show, or empty.
CString PlaceBracket(StructurePositions& positions, int s, int& mode, int& openedAt);

// The partner of the bracket at `s` ("(" with its ")", "]" with its "[",
// nesting counted); -1 when `s` is no bracket or it has none.
int MatchingBracket(const StructurePositions& positions, int s);

// Not Present ("*") or Optional ("&"): toggles the mark on `s` and, on an
// opening bracket, on every constituent up to its closing bracket. An
// opening bracket without a partner marks itself alone: walking on to the
// end would mark the clause boundary "}" too.
void ToggleConstituentMark(StructurePositions& positions, int s, char16_t mark);

// Deletes the constituent `s` alone (a bracket's partner stays). The
// refusal to show, or empty.
CString DeleteConstituent(StructurePositions& positions, int s);

// Tag Constituent to be Deleted at `s`: the output's target words become
// "Delete" (and its output features go), or, when it was tagged, empty. On
// an opening bracket the same goes for every constituent up to and
// including its closing bracket (to the end when it has none).
void ToggleDeletionTag(const StructurePositions& constituents, StructurePositions& outputs, int s);
