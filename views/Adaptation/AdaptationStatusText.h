#pragma once
// The status line of the adaptation walk: the sentence beside "Status: "
// naming the current item, and the step's name in the step navigator.
#include "platform/afx.h"

#include "views/Adaptation/AdaptationCursor.h"

class CQM1Doc;

// "1. Editing Lexical Stems" ... "8. Done"; "Unknown Step" outside 0-7.
CString AdaptationStepName(int step);
// "Noun" ... "Particle", "Noun Phrase" ... "Clause Phrase"; else "Unknown".
CString AdaptationCategoryWord(int category);

// What the sentence needs besides the cursor, read from the project by
// ReadAdaptationStatusFacts (only what the cursor's step names).
struct AdaptationStatusFacts {
    int itemCount = 0;          // entries of the category, words of the label
    BOOL citationForm = FALSE;  // the category shows citation forms
    CString label;              // the selected entry of the category list
    CString formName;           // lexical form groupNumber ("Stems" for 0)
    CString groupName;          // rule group groupNumber of the step's type
    CString ruleName;           // the rule's name, up to its first "^"
    BOOL ruleOff = FALSE;       // the rule's Status is 0
    int suppletiveLayers = 0;   // layers of a suppletive lexical rule
};

// The rule type of a rule step (0, 4, 6, 14); -1 for the other steps.
int AdaptationStepRuleType(int step);

AdaptationStatusFacts ReadAdaptationStatusFacts(CQM1Doc& doc, const AdaptationCursor& cursor, int itemCount,
                                                const CString& categoryListText);

CString BuildAdaptationStatusSentence(const AdaptationCursor& cursor, const AdaptationStatusFacts& facts);
