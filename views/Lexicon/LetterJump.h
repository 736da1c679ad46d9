#pragma once
// The letter combo of a lexicon grid: the first row whose stem begins with
// the letter chosen (or one of its companions in the sorting sequence,
// "b/B|"), a letter no stem begins with giving way to the next letter that
// one does. The lexicon view and the Mappings dialog both jump by it.
#include <functional>

#include "platform/afx.h"

class CQM1Doc;
class CComboBox;
class CFont;
struct DRAWITEMSTRUCT;

// The letters of the target alphabet's sorting sequence ("lower/upper|"
// units): the first member of each that is more than a blank, each with its
// place in the list as its item data.
void FillLetterList(CQM1Doc& doc, CComboBox& letters);

// The row, or -1 when no stem from the letter on begins with one.
int FirstRowOfLetter(CQM1Doc& doc, CComboBox& letters, int letterIndex, int rowCount,
    const std::function<CString(int row)>& stemOfRow);

// Draws one item of an owner-drawn letter combo in `font`: the whole item
// (nothing for an item whose data is negative), or only the inversion of a
// selection change or the focus rectangle of a focus change.
void DrawLetterComboItem(CComboBox& letters, CFont& font, DRAWITEMSTRUCT* item);
