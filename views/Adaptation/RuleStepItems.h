#pragma once
// The items of the four rule steps of the adaptation walk: the text shown for
// the rule at the cursor, the part of it the linguist edits, and the commits
// that write an edited item back into its rule.
#include "platform/afx.h"

struct AdaptationCursor;
class CQM1Doc;

// The shown text of an affix: "+" marks where the stem attaches, the gloss
// stands in brackets. A circumfix (modification 5) shows one half a call and
// turns twoPartPending over. FALSE for a modification without such a text.
BOOL AffixItemText(int modification, const CString& morpheme, const CString& gloss, BOOL& twoPartPending,
                   CString& text);

// The displays of the rule steps (1, 4, 5, 6): set itemText for the rule at
// the cursor. 1 when itemText holds the item or the rule's kind has none; 0
// when its modification has none in the step (the walk passes the rule).
int ShowLexicalRule(CQM1Doc& doc, AdaptationCursor& cursor, CString& itemText);
int ShowSpelloutRule(CQM1Doc& doc, AdaptationCursor& cursor, CString& itemText);
int ShowPronounSpelloutRule(CQM1Doc& doc, AdaptationCursor& cursor, CString& itemText);
int ShowCliticRule(CQM1Doc& doc, AdaptationCursor& cursor, CString& itemText);

// The text loaded into the edit box for a rule step's item text.
CString RuleStepEditText(int step, const CString& itemText);

// The commits of an edited rule item. The marks the box showed around an
// affix ("-" in the lexical-rules step, "+" in the others) are not stored; an
// edited circumfix half replaces its own half only. Nothing is written when
// the rule cannot be read; FALSE when nothing could be stored, so that the
// walk stays on the item.
// `stored`: the typed text as it went into the rule, the marks taken off.
BOOL CommitLexicalRuleEdit(CQM1Doc& doc, const AdaptationCursor& cursor, const CString& newText,
                           CString* stored = nullptr);
BOOL CommitSpelloutRuleEdit(CQM1Doc& doc, const AdaptationCursor& cursor, const CString& newText);
BOOL CommitPronounSpelloutRuleEdit(CQM1Doc& doc, const AdaptationCursor& cursor, const CString& newText);
BOOL CommitCliticRuleEdit(CQM1Doc& doc, const AdaptationCursor& cursor, const CString& newText);

// The entry's form groupNumber becomes "&" and the new text (a hand-entered
// form), for the entry tableRow of a suppletive layer.
void SetSuppletiveStemForm(CQM1Doc& doc, const AdaptationCursor& cursor, const CString& newText);
