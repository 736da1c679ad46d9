#pragma once
// The questions the grammar search asks of every rule that need more than a
// substring test: whether a constituent of a rule's structures, of a phrase
// structure rule's constituent list or of a feature condition carries one of
// the wanted feature values, whether a rule belongs to a grammar topic, and
// which concepts or target words a structure names. No window and no
// database: the dialog hands in the rule texts and its choices.
#include <vector>

#include "platform/afx.h"

class CGrammarSearchMatcher {
public:
    // The category searched for (1-8 words, 101-104 phrases, 105 clauses).
    int Category = 0;
    // Field 1 and field 2 of the lines of the structure under test, by line
    // number from 0; overwritten by each structure.
    std::vector<CString> StructureWords;
    std::vector<CString> StructureLabels;

    // Candidate and wanted are "word^phrase^clause" feature triples. TRUE when
    // at one level and one feature position a value of the candidate is one
    // the wanted triple names, compared character by character ("!"
    // included, not read as an exclusion).
    static BOOL MatchFeatureList(const CString& candidate, const CString& wanted);
    // Any line of any of the "-*-"-joined structures whose category is
    // Category, with its word, phrase and clause labels, against `wanted`.
    BOOL MatchStructureConstituents(const CString& structures, const CString& wanted);
    // The line of the "[" that opens the clause around line i (0 when none).
    int FindEnclosingClause(int line) const;
    // The line of the "(" that opens the phrase around line i within its own
    // clause (-1 when none).
    int FindEnclosingPhrase(int line) const;
    // The items of a phrase structure rule's constituent list ("category|features|..^").
    BOOL MatchConstituentList(const CString& list, const CString& wanted) const;
    // Whether a rule's "|"-joined topic codes hold `topicCode`; an empty list
    // never matches.
    static BOOL MatchGrammarTopic(const CString& topics, const CString& topicCode);
    // The concepts (or, on the target side, the target items) of every line
    // of `category`, each followed by "|".
    static CString FindConceptInStructure(const CString& structures, int category, BOOL targetSide);

    // The category of a structure label by its two-character prefix; 0 for
    // any other label.
    static int CategoryOfLabel(const CString& label);

private:
    void LoadStructure(const CString& structure);
    // A level part of a triple and the candidate triple of line i.
    CString LinePattern(int line) const;
};
