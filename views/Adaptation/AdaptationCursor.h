#pragma once
// AdaptationCursor: where the Related Language Adaptation walk stands, and
// its saved text form, the Properties setting LanguageAdaptationStatus:
// "step|category|groupNumber|ruleNumber|spare|position|".
#include "platform/afx.h"

// The eight steps of the walk; the names are those of the step navigator.
enum AdaptationStep {
    AdaptationStemsStep = 0,
    AdaptationLexicalRulesStep = 1,
    AdaptationLexicalFormsStep = 2,
    AdaptationInsertedWordsStep = 3,
    AdaptationSpelloutRulesStep = 4,
    AdaptationCliticRulesStep = 5,
    AdaptationPronounSpelloutRulesStep = 6,
    AdaptationDoneStep = 7,
};

struct AdaptationCursor {
    int step = 0;
    int category = 0;
    int groupNumber = 0;
    int ruleNumber = 0;
    int itemIndex = 0;
    int tableLayer = 0, tableRow = 0, tableColumn = 0;
    int builderLayer = 0, builderRow = 0, builderColumn = 0;
    BOOL inTable = FALSE, inPhraseBuilder = FALSE, inSuppletiveForms = FALSE;
    BOOL twoPartPending = FALSE;
    int spare = 0;

    // The steps that walk rules, where the position field carries a table,
    // phrase-builder or suppletive position.
    static bool IsRuleStep(int step);

    // Reads a saved text; missing fields read as 0. In the stem, form and
    // inserted-word steps the position is the item index itself, so that a
    // category of thousands of entries resumes on its entry.
    static AdaptationCursor FromStatusText(const CString& text);

    // The six-field text. A table or phrase-builder position that the
    // encoding cannot hold (a row or column from 100 on, a layer from 9 on,
    // or the places before the first cell) is written as the start of the
    // rule, so that the walk resumes there rather than in a wrong cell.
    CString StatusText() const;

    // The walk has never started: the first-run prompt is due.
    bool NeverStarted() const { return step == 0 && category == 0 && groupNumber == 0 && itemIndex == 0; }
};
