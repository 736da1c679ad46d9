#pragma once
// The stored rule text with one piece replaced: a cell of a table rule (or of
// a clitic table), an entry of a phrase-builder rule, the form of one layer of
// a suppletive-forms rule. Pure text operations on the cursor's position;
// every other layer, row, cell, annotation and comment comes back character
// for character. A position the text does not hold gives the text unchanged.
#include "platform/afx.h"

struct AdaptationCursor;

// The cell at (tableLayer, tableRow, tableColumn). The cell is found by its
// position after the row and column labels, so an "@" typed into a cell does
// not move the edit. In the lexical, spellout and pronoun spellout steps
// every layer comes back followed by "~!!~"; in the clitic step the text is
// the single table layer and comes back alone.
CString ReplaceTableCell(const CString& newText, const CString& ruleText, const AdaptationCursor& cursor);
// The entry at (builderLayer, builderRow, builderColumn); column 0 of a row
// is not an entry and is never replaced.
CString ReplacePhraseBuilderCell(const CString& newText, const CString& ruleText, const AdaptationCursor& cursor);
// The last field of layer tableLayer.
CString ReplaceSuppletiveForm(const CString& newText, const CString& ruleText, const AdaptationCursor& cursor);
