#pragma once
// The texts that the grammar and lexicon table importers write, built from
// the cells of a Word table without a window or a database: the choice of a
// table from the names the person ticked, the items put into phrase
// structure rules, the edits of the structure texts of copied library rules
// and theta-grid rules, and the value letters of imported features.
#include <functional>

#include "docx/reader/DocxTable.h"
#include "platform/afx.h"

// ---- Tables and the names ticked ----

// The text of a cell; empty when the table lacks the row or the row the cell.
CString TableCell(const ZarnFileProcessing::DocxTable& table, int row, int cell);
// The name of a table: the text of its first cell.
CString TableName(const ZarnFileProcessing::DocxTable& table);
// The names ticked are "|A|B|". When "|" + name + "|" occurs, "|" + name is
// struck from its first occurrence (the bar after it stays) and TRUE comes
// back.
BOOL TakeTickedName(CString& selection, const CString& name);
// The text before its first ellipsis character, without blanks at either end.
CString CutAtEllipsis(const CString& text);
// The concept written as root "-" sense letter, split at its last "-";
// FALSE when it has no "-" or no letter after it.
BOOL SplitConcept(const CString& conceptName, CString& root, TCHAR& sense);

// ---- Phrase structure rules ----

// Inserts an item right in front of a label's "*" or right behind its "^".
// A label counts only at a position greater than 0 unless `atStart` allows
// the very start; FALSE when it is not found.
BOOL InsertBeforeLabel(CString& rule, const CString& label, const CString& item, BOOL atStart = FALSE);
BOOL InsertAfterLabel(CString& rule, const CString& label, const CString& item, BOOL atStart = FALSE);

// ---- Structure texts (lines ended by CR LF) ----

// Inserts a line right behind the first CR LF at or after a position; FALSE
// when no line end follows.
BOOL InsertLineAfter(CString& structures, int position, const CString& line);
// Replaces what follows a marker on its line (up to the CR LF) by `text`;
// FALSE when the line has no end.
BOOL ReplaceLineFeatures(CString& structures, int markerAt, int markerLength, const CString& text);

enum class StructureMark { Marked, NoConceptLine, Unchanged };
// The clause that a conjunction introduces gets the position letter at a
// feature position (from 1), and with a noun mark the noun that ends it gets
// "p" at its seventh position.
StructureMark MarkClauseOfConjunction(CString& structures, const CString& conceptName, const CString& letter,
                                      const CString& nounMark, int featurePosition);
// The embedded noun phrase of a relationship concept (written "A-" + cell)
// gets the location letter at a feature position (from 1).
StructureMark MarkEmbeddedNounPhrase(CString& structures, const CString& conceptName, const CString& letter,
                                     int featurePosition);

// ---- Clause and modifier items ----

// Strategies of a relative clause row: the strategy from the first marked
// of cells 3-6 ("1" when none is), then "1" with a relativizer, else "0".
CString RelativeClauseStrategies(const CString& cell3, const CString& cell4, const CString& cell5,
                                 const CString& cell6, const CString& relativizer);
// The feature condition of data row r (from 1) of a relative-clause table.
CString RelativeClauseFeatures(int row);
CString ComparativeStandardMarkerItem(const CString& marker);
CString ComparativeStandardMarkerStructure(BOOL adverbial);
CString GenitiveItem(int featurePosition, BOOL preHead);

// ---- Theta-grid rules ----

// An adposition form from the words on one side of a placeholder: "-" on
// the side where it is attached, then trimmed. Blanks alone give an empty
// form, which the markings pass over rather than offer an empty adposition.
CString AdpositionFormBefore(const CString& text);
CString AdpositionFormAfter(const CString& text);
CString AdpositionLine(const CString& entryId);
// The role code of the argument that the annotated sentence writes with the
// placeholder after a blank; empty when there is none.
CString ArgumentRoleCode(const CString& placeholder, const CString& sentence);
// The first rule of a " group - n|" listing; an empty group when none.
void FirstListedRule(const CString& listing, CString& groupName, int& ruleNumber);
// Gives the EntryID of the adposition of a form, empty when there is none.
using AdpositionLookup = std::function<CString(const CString& form)>;
// The adpositions of an adjective's marking "[before X after]" after the
// first noun phrase line; FALSE (nothing to save) without both brackets.
BOOL MarkAdjectiveArgument(CString& structures, const CString& marking, const AdpositionLookup& adposition);
// The relation codes and adpositions of a verb's groups "[c before X after]".
// A group without a placeholder adds nothing.
void MarkVerbArguments(CString& structures, const CString& marking, const CString& sentence,
                       const AdpositionLookup& adposition);
// What an object-complement row puts into the output structure of its rule.
struct ComplementMarking {
    BOOL Adjective = FALSE;    // the clause opens with "[~|c-p," (else "[~|c-P,")
    BOOL SameSubject = FALSE;  // an adjective's complement with a PRO subject
    CString Complementizer;    // as the line shows it
    CString VerbFormCode;
    int FormFeatureIndex = -1;  // 0-based position of the verb's form feature, -1 none
    CString Relation, MarkingBefore, MarkingAfter;
    int RaisedAgent = 0;
    int Pro = 0;
    CString ProCode;
};
void MarkObjectComplement(CString& structures, const ComplementMarking& marking, const AdpositionLookup& adposition);
// The comment's font runs: cell 2 in the target font.
CString ThetaGridCommentFonts(const CString& first, const CString& second);

// ---- Lexicon tables ----

// "Name/L|" per value name of a ","-separated list, each letter unique; a
// name whose letter cannot be had is left out (the list says none then).
CString AssignValueLetters(const CString& names, CStringArray* leftOut = nullptr);
// The adposition entries of the noun phrase rule.
CString AdpositionPhraseEntry(int featuresBefore, BOOL initial);
// Skips n "|"-ended fields and gives the next one; empty when no "|" ends it.
CString BarField(int n, const CString& text);
