#pragma once
// The walk of the grammar search over the rule tables of the project (or,
// for the source-side search, of the source side): the rule types in their
// fixed order, each with its categories and groups, a rule at a time, with
// the source-language filter of the structure rules; the rules that pass a
// search type's test become the hit lines the rule picker opens.
#include <functional>
#include <vector>

#include "platform/afx.h"
#include "tools/Search/GrammarSearchMatcher.h"

class CQM1Doc;

// The fields of a rule record that the searches read, as each rule type's
// reader delivers them (the rest stay empty).
struct GrammarSearchRuleFields {
    CString Name, Comment, GrammarTopics;
    CString TriggerWord, InputStructures, OutputStructures, Ssds;  // structure and spellout rules
    CString Structure;                                              // feature copying rules
    CString InputStructure, Rule, Tag, Clitic;                      // clitic and phrase structure rules
    CString TargetWord, Parsing, RulesParsing, Morpheme, BaseForm;  // spellout rules
    int Kind = 0, Modification = 0, Status = 0, Category = 0;
    CString ExcludedWords, UserDefinedCategory, Input;              // word morphophonemic rules
    CString Output, PhoneticFeatures, Features;                     // (Features: clitic rules too)
    int SourceCategory = 0;                                         // feature copying rules
    CString SourceFeature;
    CString RulesFeatures;                                          // phrase structure rules
};

struct GrammarSearchRule {
    int RuleType = 0;
    int Category = 1;       // the category passed to the rule store
    BOOL CategoryFree = FALSE;
    CString Group;
    int Number = 0;         // from 1 within the group
};

class CGrammarSearchScan {
public:
    explicit CGrammarSearchScan(CQM1Doc& doc);

    // The steps of the standard walk, from 1: theta grid adjustment,
    // transfer, feature copying, spellout, clitic, movement, phrase
    // structure, pronoun identification, pronoun spellout, word
    // morphophonemic and find/replace rules.
    static int StepRuleType(int step);
    static std::vector<int> StepCategories(int step);
    static BOOL IsStructureStep(int step);
    // "@@T@C@G@n" (C empty for the rule types without categories).
    static CString HitLine(const GrammarSearchRule& rule);

    BOOL TargetSide = TRUE;
    int SourceTextType = 4;

    // Walks the steps in the order given and gives the hit lines, each ended
    // by CR LF; step 10 named twice walks the word morphophonemic rules again.
    // `filter` applies the source-language filter on the structure-rule steps.
    CString Walk(const std::vector<int>& steps, BOOL filter,
        const std::function<BOOL(const GrammarSearchRule&)>& test);
    // The same, with each rule read by its type's reader first (a rule that
    // cannot be read is no hit).
    CString WalkReading(const std::vector<int>& steps, BOOL filter,
        const std::function<BOOL(const GrammarSearchRule&, const GrammarSearchRuleFields&)>& test);
    BOOL SourceLanguageAllows(const GrammarSearchRule& rule);
    // One rule type over the given categories, for the searches with walks
    // of their own.
    CString WalkType(int ruleType, const std::vector<int>& categories, BOOL categoryFree, BOOL filter,
        const std::function<BOOL(const GrammarSearchRule&)>& test);

    // The searches by rule properties and by source concept; each gives its
    // hit list (empty when nothing was found).
    CString SearchGrammarTopics(const CString& topicName);
    CString SearchRulesWithoutGrammarTopics();
    CString SearchRulesWithoutReferences();
    CString SearchSameOrDifferentNominal();
    // `conceptKey` is the concept's sense letter and name ("Aland").
    CString SearchSourceConcept(int category, const CString& conceptKey);
    // Rules whose name or comment holds the text, without regard to case
    // (two leading blanks of the text dropped).
    CString SearchRuleNamesAndComments(CString text);
    // Rules that name a target word (its EntryID) of a category.
    CString SearchTargetWord(int category, const CString& entryId);
    // Rules that insert or read a user-defined word label (an entry
    // "prefix - label" is searched for its label).
    CString SearchWordLabel(CString label);
    // Rules that use a typed morpheme.
    CString SearchMorpheme(const CString& morpheme);
    // Spellout rules that produce a user-defined morpheme label.
    CString SearchMorphemeLabel(const CString& label);
    // Spellout rules of a category whose base form is the lexical form
    // ("Stem" or the name of one of the category's forms).
    CString SearchLexicalForm(int category, const CString& formName);

    // Rules that mention the wanted feature values (a word^phrase^clause
    // triple) of a category (1-8, 101-105).
    CString SearchSemanticFeatures(int category, const CString& wanted);
    // Morphophonemic spellout rules and word morphophonemic rules that
    // mention the wanted phonetic feature values (of one word).
    CString SearchPhoneticFeatures(const CString& wanted);
    // The source side's analysing rules that mention the wanted values.
    CString SearchSourceSemanticFeatures(int category, const CString& wanted);
    // Whether a spellout rule's parsing begins with the category's plural
    // name ("Nouns...").
    static BOOL ParsingNamesCategory(const CString& parsing, int category);

    // Rule n of the group with the reader of its rule type; FALSE when it
    // cannot be read.
    BOOL ReadRule(const GrammarSearchRule& rule, GrammarSearchRuleFields& fields);

private:
    CQM1Doc& m_doc;
};
