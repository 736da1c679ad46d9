#pragma once
// One rule of an exported family, read through the document's loader of its
// rule type (0 lexical, 1 feature copying, 4 spellout, 5 word
// morphophonemic, 6 clitic, 8 phrase structure) into the fields the grammar
// export writes. Shared by the export and the topic test that decides which
// topics it lists.
#include "platform/afx.h"

class CQM1Doc;

struct GrammarExportRule {
    CString name;           // RulesName
    CString comment;
    BOOL on = FALSE;        // Status
    CString topics;         // GrammarTopics
    int kind = 0;           // spellout kind (RuleType of a spellout or lexical rule)
    int modification = 0;
    CString rulesParsing, baseForm, morpheme;
    CString extra;          // ExtraMorpheme of a lexical rule, Parsing of a spellout rule (X)
    CString words;          // TriggerWords of a lexical rule, TargetWord of a spellout rule (W)
    int sourceCategory = 0; // feature copying
    CString sourceFeature, structure;
    int cliticType = 0;     // clitic
    CString clitic, tag, features;
    CString rule;           // phrase structure
    int category = 0;       // word morphophonemic: the rule's own category
    int environmentLocation = 0;
    CString phoneticFeatures, input, output;
};

// FALSE when the store has no such rule (or the type is not exported).
BOOL LoadGrammarExportRule(CQM1Doc& doc, int ruleType, int category, const CString& group, int n,
                           GrammarExportRule& rule);
