#pragma once
// Readers of the layered rule texts the adaptation walk goes through: the
// RulesParsing text of a Table, Phrase Builder or Suppletive Forms rule (its
// layers each followed by "~!!~") and the Clitic text of a clitic table. They
// parse afresh on every call and keep nothing; a missing separator or a
// position outside the rule gives an empty text, never an error.
#include "platform/afx.h"

struct AdaptationCursor;
class CTargetLexicon;

// Layer n (from 0) without its "~!!~"; empty when the text has no layer n.
CString GetRuleLayer(const CString& ruleText, int n);
// The pieces between "~!!~" (a last piece without "~!!~" included).
int CountRuleLayers(const CString& ruleText);
// The "~!!~" of the text: the layer count of a stored text.
int CountSuppletiveForms(const CString& ruleText);
// The row count R and the column count C after the layer's first ">|<".
int GetLayerRowCount(const CString& layer);
int GetLayerColumnCount(const CString& layer);
// The cells of a Phrase Builder layer, row by row, after its labels.
CString GetPhraseBuilderCells(const CString& layer);
// The content of a Phrase Builder cell; column 0 of a row is not an item.
CString GetPhraseBuilderCell(const CString& ruleText, int layer, int row, int column);
// The content of the table cell at the cursor's table position.
CString GetCurrentTableCell(const CString& ruleText, const AdaptationCursor& cursor);
// The last cell of the suppletive layer cursor.tableLayer; cursor.tableRow
// becomes the index of the layer's trigger word among the entries of
// cursor.category, -1 when it is not there.
CString GetSuppletiveFormText(const CString& ruleText, AdaptationCursor& cursor, const CTargetLexicon& lexicon);
// Index of the entry of a category 1-8 with that EntryID; -1 when none.
int FindTargetEntryById(const CTargetLexicon& lexicon, int category, const CString& entryId);

// A cell's content: its text before " (" when that stands after the first
// character (the rest is an annotation).
CString CellContent(const CString& cell);
