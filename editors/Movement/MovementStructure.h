#pragma once
// The constituent movement rule's two structures and what the editor does
// to them, apart from the window: the structure texts the editor keeps, the
// constituents that may move, the input tools, picking up the constituent
// on the output side and dropping it after a bracket, and the rule as the
// movement rule table stores it for the generator (one structure pair, the
// moved element marked "Move<n>!" with the index of the bracket it goes to).
#include <vector>

#include "platform/afx.h"

// One item of a structure: a bracket, a ","-list of target EntryIDs or
// empty (a leading "*" marks it not present), its FeatureLabel and its mark
// (input: 0 plain, 1 red, 2 selected; output: 1 part of the moved block).
struct MovementItem {
    CString Text;
    CString Label;
    int Mark = 0;
    bool operator==(const MovementItem&) const = default;
};
using MovementItems = std::vector<MovementItem>;

// The arrays of a structure hold this many items.
inline constexpr int MovementCapacity = 50;
inline const char16_t* const MovementFieldSeparator = u"~|";

// "text~|label~|mark" CR LF lines; a last line without CR LF counts. Lines
// past the capacity are dropped and `tooLong` set.
MovementItems ReadMovementStructure(const CString& text, bool withMarks, bool* tooLong = nullptr);
// Input lines always carry the mark "0".
CString WriteMovementStructure(const MovementItems& items, bool withMarks);

// An item's text without its Not Present "*".
CString WithoutNotPresentMark(const CString& text);

// The category of a FeatureLabel by its tag ("N-" 1 ... "r-" 8, "n-" 101 ...
// "c-" 105), 106 for "&" + a name, 0 for anything else.
int CategoryOfFeatureLabel(const CString& label);
// The tag of a category ("N-" ... "c-"), empty for others.
CString MovementTagOfCategory(int category);
// The label as the grids show it: the category's short name and the first
// letter of each feature; "&" + a name gives the name, a label whose
// first letter names no category stays as it is.
CString AbbreviateFeatureLabel(const CString& label);
// The key of an item's label: the letters in the three-slot form of its
// category; `code` gets the category in decimal, or the label itself for
// "&" + a name (whose key is empty).
CString MovementKeyOfLabel(const CString& label, CString& code);
// An entry of the moved-constituent list as a code: "Nouns" "1" ...
// "Particles" "8", an inserted word's "Noun - label" (from a category code)
// "&" + the label, "label - word" "&" + the label, any other text "&" + the
// text.
CString CodeOfCategoryName(const CString& entryText);
// "AdjP-ab" gives "j-a,b,"; an unknown abbreviation or none gives "".
CString ExpandFeatureLabel(const CString& shortLabel);

// The fixed entries of the moved-constituent list of a phrase type (entry 0,
// the blank, not included) and the code each stands for.
struct MovedConstituentEntry {
    const char16_t* Text;
    const char16_t* Code;
};
std::vector<MovedConstituentEntry> FixedMovedConstituents(int phraseType);
// The inserted-word categories whose labels follow the fixed entries (0:
// the user-defined insertions).
std::vector<int> InsertedWordCategories(int phraseType);
// One label list item ("code^label") as a list entry ("Noun - label").
CString InsertedWordEntryText(const CString& item);

// The element(s) choosing a constituent inserts into the input: the label
// and, for a phrase or clause, the opening bracket.
void MovedConstituentElement(const CString& movedCode, CString& label, CString& text);

// The preset a wizard hands over: nine "#"-separated fields, the last one
// the rest of the text.
struct MovementPreset {
    CString RuleName, MovedCode, MovedContext, DestinationKey, MovedKey, InputStructure, OutputStructure;
    int DestinationIndex = 0, DestinationCategory = 0;
};
MovementPreset ReadMovementPreset(const CString& text);
// The same nine fields written back (a rule handed to or back from the
// editor travels in this form, its name aside).
CString WriteMovementPreset(const MovementPreset& preset);

// ---- Input tools -----------------------------------------------------------

// The tool codes (PendingOperation).
inline constexpr int MovementSubordinateClause = 1;
inline constexpr int MovementNounPhrase = 3;
inline constexpr int MovementVerbPhrase = 5;
inline constexpr int MovementAdjectivePhrase = 7;
inline constexpr int MovementAdverbPhrase = 9;
inline constexpr int MovementFeatures = 11;
inline constexpr int MovementNotPresent = 12;
inline constexpr int MovementInsertWord = 13;
inline constexpr int MovementAddWord = 14;
// The output side: a constituent picked up and waiting for its place.
inline constexpr int MovementHolding = 1;

// The refusal of an insertion into a full structure.
CString MovementFullMessage();
// Inserts an item at `at` (0..count); FALSE when the structure is full.
BOOL InsertMovementItem(MovementItems& items, int at, const MovementItem& item);
// A bracket tool at `at`: the opening bracket arms the closing one and the
// closing one the opening one again. FALSE when the structure is full.
BOOL ApplyMovementBracket(MovementItems& items, int& code, int at);
// Not Present toggled on an inner item; a "[" or "(" takes the items up to
// its own closing bracket with it.
void ToggleMovementNotPresent(MovementItems& items, int at);
// Add Word: the entry added to the item's ","-list, or taken out of it.
void ToggleMovementWordEntry(CString& entries, const CString& entryId);
// Delete: the refusal to show, or empty when the item went.
CString DeleteMovementItem(MovementItems& items, int at);

// ---- The move on the output side --------------------------------------------

// What the pick-up and drop leave in the editor's members.
struct MovementMove {
    CString MovedCode, MovedKey, MovedContext, DestinationKey;
    CString MovedBlock;  // the picked-up items, "text~|label" CR LF each
    int DestinationIndex = -1;
    int DestinationCategory = -1;
};
// A click on output item `at` with nothing held: the refusal (not present),
// or empty; `picked` says whether something was taken.
CString PickUpMovementConstituent(MovementItems& output, int at, int phraseType, MovementMove& move, bool& picked);
// A click with the constituent held: the refusal (not a phrase or clause
// opening), or empty when it was put right after the bracket.
CString DropMovementConstituent(MovementItems& output, int at, MovementMove& move);
// The input item of the moved constituent (found by its key and code, the
// closing brackets skipped) once the output holds it marked; -1 none.
int MovedInputItem(const MovementItems& input, const MovementItems& output, const CString& movedKey,
    const CString& movedCode);
// The output item that stands for input item `at` (Features on the input
// side while the output is edited); -1 none.
int OutputItemOfInput(const MovementItems& input, const MovementItems& output, const CString& movedKey,
    const CString& movedCode, int at);

// The structures and the move in the preset's fields (the name left
// empty), and the move those fields give back.
MovementPreset MovementFields(const MovementItems& input, const MovementItems& output, const MovementMove& move);
MovementMove MoveOfFields(const MovementPreset& fields);

// ---- The stored rule ---------------------------------------------------------

// The input and output structures as the movement rule table keeps them
// (one pair, each ended by "-*-"). Empty texts and a refusal when the
// structures do not make one move the generator can apply.
struct StoredMovement {
    CString InputStructures, OutputStructures;
    CString Refusal;
};
StoredMovement WriteStoredMovement(const MovementItems& input, const MovementItems& output);
// The editor's structures from a stored pair; FALSE (nothing set) when the
// row holds what this editor cannot show (several pairs, words added or
// taken out by the output).
BOOL ReadStoredMovement(const CString& inputStructures, const CString& outputStructures, int phraseType,
    MovementItems& input, MovementItems& output, MovementMove& move);
