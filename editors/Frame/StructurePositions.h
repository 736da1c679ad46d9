#pragma once
// The constituent positions of one structure of a rule editor (a feature
// copying rule's input or output structure, a clitic rule's optional or
// clitic structure): per position its source word (a boundary sign, the
// word marker "0----" or empty; a leading "*" marks it Not Present), its
// features (a two-character tag prefix and the position's conditions) and
// its target words (EntryIDs joined by ",", "-1" on an inserted boundary,
// "-4" on a new word). Each structure has a fixed capacity; an insertion
// into a full structure is refused, never written past the end.
//
// The stored text of a structure has one line per position: source word,
// "~|", features, "~|", target words, CR LF. A feature copying structure
// begins with its source and destination positions, each followed by "**"
// (-1 when not set); a clitic structure writes a Not Present word's "*" as
// "^" (an inserted boundary, "-1", keeps its "*").
#include "platform/afx.h"

#include <vector>

struct ConstituentPosition {
    CString SourceWord;
    CString Features;
    CString TargetWords;
    bool operator==(const ConstituentPosition& other) const = default;
};

class StructurePositions {
public:
    explicit StructurePositions(int capacity);

    int Capacity() const { return static_cast<int>(m_positions.size()); }
    int Count() const { return m_count; }
    bool IsFull() const { return m_count >= Capacity(); }
    // Positions 0 to Capacity()-1; those at Count() and after are empty.
    ConstituentPosition& At(int i) { return m_positions.at(static_cast<std::size_t>(i)); }
    const ConstituentPosition& At(int i) const { return m_positions.at(static_cast<std::size_t>(i)); }
    // One mark per position (the grid's highlight of Parts that draw it).
    int& Mark(int i) { return m_marks.at(static_cast<std::size_t>(i)); }
    int Mark(int i) const { return m_marks.at(static_cast<std::size_t>(i)); }

    // Empties every position's texts and marks; no positions in use.
    void Clear();
    void ClearMarks();
    // Sets the number of positions in use (the texts stay).
    void SetCount(int count);
    // Moves the positions from `at` on one place to the right and puts the
    // new one at `at` (at most Count()); FALSE and no change when full or
    // out of range.
    BOOL Insert(int at, const ConstituentPosition& position);
    // Takes the position out; the ones after it move left.
    BOOL Remove(int at);

    // The lines of a structure text (no prefix) into the positions. FALSE
    // when the text holds more lines than the capacity: then only the
    // first Capacity() lines are taken.
    BOOL ReadLines(const CString& text);
    // The lines of the positions in use, each ended by CR LF.
    CString WriteLines() const;

private:
    std::vector<ConstituentPosition> m_positions;
    std::vector<int> m_marks;
    int m_count = 0;
};

// The category a features text's tag prefix names (exact, case-sensitive):
// "N-" 1 ... "r-" 8, "n-" 101 ... "c-" 105; 0 for anything else.
int CategoryFromLabel(const CString& features);
// The word tag prefix of a category 1-8 ("N-" ... "r-"); empty otherwise.
CString WordTagPrefix(int category);

// The initial structures. A feature copying input structure: "{" with
// "c-", then "}". A clitic rule's optional structure by its category
// (101-104: "{" "c-", "(" with the phrase tag, the head word's tag, ")",
// "}"; 105 and above: "{" "c-", "}"). A clitic structure (8 positions):
// the clause, the phrase for 101-104, the clitic's place (marked 1), three
// placeholders "---", and the closing brackets.
void InitFeatureCopyingInput(StructurePositions& positions);
void InitCliticOptionalStructure(StructurePositions& positions, int category);
void InitCliticStructure(StructurePositions& positions, int category);

// A position that names a constituent (a feature copying rule's source or
// destination; -1 for none) stays on that constituent when a position is
// inserted at `at`, and when the position at `at` is removed (it becomes -1
// when its own constituent is the one removed).
void KeepPositionOnInsert(int at, int& position);
void KeepPositionOnRemove(int at, int& position);

// Add Word's toggle of one EntryID in a position's target words (EntryIDs
// joined by ","): added at the end when absent, taken out when present (an
// ID is never confused with one it is a prefix of).
CString ToggleTargetEntry(const CString& targetWords, const CString& entryId);

// Feature copying structure text: the "S**D**" prefix (a text without it
// gives -1 for both) and the lines.
BOOL ReadFeatureCopyingStructureText(const CString& text, StructurePositions& positions, int& sourcePosition,
    int& destinationPosition);
CString WriteFeatureCopyingStructureText(const StructurePositions& positions, int sourcePosition,
    int destinationPosition, bool withPrefix);

// Clitic structure text: "*" written as "^" except on an inserted boundary.
BOOL ReadCliticStructureText(const CString& text, StructurePositions& positions);
CString WriteCliticStructureText(const StructurePositions& positions);

// A stored list whose items are each followed by the separator (">|<" for
// structures, "-*-" for their comments, "^" for copied features), split
// into `entries` items: a last piece without the separator is taken whole,
// the entries after the last item are empty. Items past `entries` are
// dropped; `overflow` (when given) says whether any was.
std::vector<CString> SplitStoredList(const CString& text, const CString& separator, int entries,
    bool* overflow = nullptr);
// The items that are not empty, each followed by the separator.
CString JoinStoredList(const std::vector<CString>& items, const CString& separator);

// The brackets of a structure as drawn and as stored: each position's
// marker ("{", "[", "(" open, "}", "]", ")" close; a leading "*" for Not
// Present does not count). `Inner` gives per position how many phrase or
// clause brackets ("(" or "[") enclose it, an opening and its closing
// bracket counting alike, so that a drawing can show the nesting as it is.
// `Unpaired` is the first bracket that has no partner of its own kind (one
// never closed, one that closes nothing or another kind), or -1.
struct BracketNesting {
    std::vector<int> Inner;
    int Unpaired = -1;
};
BracketNesting NestBrackets(const std::vector<CString>& markers);
std::vector<CString> PositionMarkers(const StructurePositions& positions);
// OK's refusal of a structure whose brackets do not pair up, naming the
// bracket and its place; empty when they all pair up.
CString UnpairedBracketRefusal(const std::vector<CString>& markers);

// The first of the stored separators of structure texts and their lists
// that a typed text holds ("~|", ">|<", "-*-", "**", "~!~", a line break),
// or empty when it holds none.
CString FindStructureSeparator(const CString& text);
