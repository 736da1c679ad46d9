#pragma once
// "Copy and Build Structures" after the values are picked: one new
// structure per combination, each the base structure as stored with new
// verb, verb-phrase and clause labels, put right after the base structure in
// combination order and named after it and the values that vary.
#include "platform/afx.h"

class CQM1Doc;
class CGrammarIssueStructure;

class CStructureParadigm {
public:
    static constexpr int MaxStructures = 1000;

    // Whether the working structure has a verb, a verb phrase and a clause
    // (says which is missing); their positions when it has.
    static BOOL FindParadigmTokens(const CGrammarIssueStructure& rows, int& verb, int& phrase, int& clause);

    // Checks the count against the issue's limit and asks; then writes the
    // structures. The number written (0 when refused or declined).
    static int Build(CQM1Doc& doc, const CString& issue, int base, const CGrammarIssueStructure& working,
                     const CString& chosen);
};
