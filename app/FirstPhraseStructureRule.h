#pragma once
// The first rule of a phrase or clause category's first phrase structure
// group in the project, read whole so that it can be written back with only
// its text changed. Initialize Common Features and the Word table importers
// put their slots into it.
#include "document/QM1Doc.h"
#include "platform/afx.h"

struct FirstPhraseStructureRule {
    static constexpr int PhraseStructureRules = 8;  // the rule family as the document numbers it

    int category = 0;
    int position = -1;
    CString group, rulesName, rulesFeatures, rule, inputStructure, comment, commentFonts, nameFonts, grammarTopics;
    int status = 1;
    CString loadedRule;

    // FALSE when the project has no such rule.
    BOOL Load(CQM1Doc& doc, int phraseCategory)
    {
        category = phraseCategory;
        group = doc.GetRuleGroupName(PhraseStructureRules, category, 1, TRUE);
        position = doc.LoadPhraseStructureRule(category, group, 1, rulesName, rulesFeatures, rule, inputStructure,
                                               comment, commentFonts, status, nameFonts, grammarTopics, 1,
                                               CString());
        loadedRule = rule;
        return position >= 0;
    }
    // Writes the rule back when its text changed: an unchanged rule keeps
    // its references. FALSE (the document has said why) when the write
    // failed.
    BOOL Write(CQM1Doc& doc)
    {
        if (position < 0 || rule == loadedRule)
            return TRUE;
        if (!doc.WritePhraseStructureRule(position, category, group, rulesName, rulesFeatures, rule, inputStructure,
                                          comment, commentFonts, status, nameFonts, grammarTopics, 1))
            return FALSE;
        loadedRule = rule;
        return TRUE;
    }
};
