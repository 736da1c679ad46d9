#pragma once
// The input structures of a spellout rule as the "Specify a Structure"
// dialog keeps them: 100 slots (the spin reaches 1-99, slot 99 is a spare),
// each an input structure text (a leading "!" for SHOULD NOT), its output
// structure text and its comment with the comment's font runs. Stored as two
// lists whose entries each end with "-*-": the input entry is the structure,
// "@!@" comment "@!@" runs when the comment is kept, or only "@!@" comment
// "@!@" runs for a comment without a structure; the output list holds one
// output text per input entry. The generator reads the input list.
#include "editors/Frame/StructurePositions.h"
#include "platform/afx.h"

#include <vector>

inline constexpr int SpelloutStructureSlots = 100;
inline constexpr int SpelloutStructureLimit = 99;

struct SpelloutStructureSlot {
    CString Input, Output;
    CString Comment = u"  ";
    CString CommentFonts;
    bool operator==(const SpelloutStructureSlot&) const = default;
    // A comment other than the two leading blanks.
    bool KeepsComment() const { return !Comment.IsEmpty() && Comment != u"  "; }
};

class SpelloutStructureList {
public:
    SpelloutStructureList() : Slots(SpelloutStructureSlots) {}
    std::vector<SpelloutStructureSlot> Slots;
    // A structure cut by "Move this Structure": its slot, and where it was.
    SpelloutStructureSlot Cut;
    int CutFrom = -1;
    bool HasCut() const { return CutFrom >= 0; }

    // FALSE when the lists held more entries than there are slots (the
    // first hundred are read).
    BOOL Parse(const CString& inputs, const CString& outputs);
    void Build(const CString& blank, CString& inputs, CString& outputs) const;
    // The slots holding a structure (neither empty nor blank), at least 1.
    int Count(const CString& blank) const;
    bool Holds(int slot, const CString& blank) const;

    // Every slot after `j` moves down one place; the last becomes empty.
    void RemoveSlot(int j);
    // Slots from `j` on move up one place, `j` and `j + 1` then holding the
    // same. FALSE, and nothing moved, when the last slot holds anything
    // (it would be pushed out and lost).
    BOOL OpenSlot(int j);
    // Cuts slot `j` into the move buffer; Insert puts it in at `j`.
    void CutSlot(int j);
    BOOL InsertCut(int j);
    // A structure still in the move buffer goes back where it was cut, so
    // that closing the dialog never loses it.
    BOOL RestoreCut();
};

// The blank structure of a spellout rule's category: "{" "c-", "(" the
// phrase label, a word with the word label, ")", "}" (no phrase for 6, 8
// and 105; nothing but the clause for 105 and unknown categories).
void SetUpBlankSpelloutStructure(StructurePositions& inputs, int category);
// The input structure text of that blank structure (SHOULD).
CString BlankSpelloutStructureText(int category);

// One structure's two texts. The outputs are kept as positions whose
// SourceWord is the output target words ("Delete" or empty) and whose
// Features are the output features.
CString SpelloutInputText(const StructurePositions& inputs, int shouldNot);
CString SpelloutOutputText(const StructurePositions& inputs, const StructurePositions& outputs);
// Reads one structure; `shouldNot` from a leading "!". FALSE when it held
// more constituents than the grid takes (the first ones are read).
BOOL ReadSpelloutStructure(const CString& input, const CString& output, StructurePositions& inputs,
    StructurePositions& outputs, int& shouldNot);

// The separator of the stored lists that a comment holds ("-*-", "@!@",
// "^~^"), or empty when it holds none.
CString FindStructureListSeparator(const CString& comment);
