#pragma once
// The moves of the four rule steps of the adaptation walk: rule by rule
// through the groups (or lexical forms) of each category, and piece by piece
// through table, phrase-builder and suppletive-forms rules. 1 when the
// cursor stands on an item of the step, 0 when the step has none further
// that way. Every count and rule is read afresh from the project.
#include "platform/afx.h"

struct AdaptationCursor;
class CQM1Doc;

int NextLexicalRuleItem(CQM1Doc& doc, AdaptationCursor& cursor);
int PreviousLexicalRuleItem(CQM1Doc& doc, AdaptationCursor& cursor);
int NextSpelloutRuleItem(CQM1Doc& doc, AdaptationCursor& cursor);
int PreviousSpelloutRuleItem(CQM1Doc& doc, AdaptationCursor& cursor);
int NextCliticRuleItem(CQM1Doc& doc, AdaptationCursor& cursor);
int PreviousCliticRuleItem(CQM1Doc& doc, AdaptationCursor& cursor);
int NextPronounSpelloutRuleItem(CQM1Doc& doc, AdaptationCursor& cursor);
int PreviousPronounSpelloutRuleItem(CQM1Doc& doc, AdaptationCursor& cursor);

// The number of target-lexicon entries of a category 1-8; 0 for any other.
int GetCategoryEntryCount(const CQM1Doc& doc, int category);
