#pragma once
// The rules the two feature editors share for a feature's list of values:
// each value is a name and a one-character code (its "Character"), stored
// as "name/c|" per value, with the source side's examples as "example|" per
// value. Reading, writing, the Character check, the free characters and the
// character suggested for a new name.
#include <vector>

#include "platform/afx.h"

struct FeatureValueRow {
    CString Name, Character, Example;
};

namespace FeatureValueRows {

// The characters a value may have: letter pairs and digits, and on the
// source side also "." (the "Unspecified" value's).
inline constexpr const char16_t* SourceAlphabet =
    u"aAbBcCdDeEfFgGhHiIjJkKlLmMnNoOpPqQrRsStTuUvVwWxXyYzZ1234567890.";
inline constexpr const char16_t* Alphabet = u"aAbBcCdDeEfFgGhHiIjJkKlLmMnNoOpPqQrRsStTuUvVwWxXyYzZ1234567890";

// The rows of a value text and its examples (empty examples past the last).
std::vector<FeatureValueRow> Read(const CString& values, const CString& examples);

// The check of the Character column over every row (empty ones passed
// over): each message in row order, and the characters of `alphabet` still
// free, in alphabet order.
struct CharacterCheck {
    std::vector<CString> Messages;
    CString Free;
};
CharacterCheck CheckCharacters(const std::vector<FeatureValueRow>& rows, const CString& alphabet);

// The refusal of a Character typed into row `row` (from 0) that is no one
// character of `alphabet` ("FX", "-"); empty when it is one (a repeat is
// only warned of, as codes may be swapped row by row) or the cell is empty.
CString ForeignCharacterMessage(const CString& character, int row, const CString& alphabet);

// The value and examples texts of the rows down to the first row with
// neither name nor character. FALSE with the first problem in `message`
// (nothing written) when a row lacks its name or its character, an entry
// holds a separator ("/" or "|"), or (target side) a character is "-" or
// "!", or a character is repeated or not in the side's alphabet.
BOOL Write(const std::vector<FeatureValueRow>& rows, BOOL targetSide, CString& values, CString& examples,
    CString& message);

// The character for a new value `name`: the first of its characters (as it
// is, lower-, then upper-case) still free; else the first free character;
// else empty.
CString SuggestCharacter(const CString& name, const std::vector<FeatureValueRow>& rows);

} // namespace FeatureValueRows
