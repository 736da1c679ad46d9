#pragma once
// The normalisation of a cell's text, with its underlined stretches kept in
// step.
#include "docx/reader/DocxTable.h"

namespace ZarnFileProcessing {

using Underlines = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Blank, tab, carriage return and line feed; a no-break space is not white space.
inline bool IsCellWhitespace(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

void DeleteCellCharacter(std::u16string& text, std::size_t index, Underlines& underlines);
void NormalizeCellText(std::u16string& text, const CharacterMap& characterMap, Underlines& underlines);

}  // namespace ZarnFileProcessing
