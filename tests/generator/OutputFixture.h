/*
 * Prepares the state on which output entries are tested: a document with its category table, an
 * engine tied to it, and a recording window for the engine's steps. A test calls Verse first, then
 * Entries and, for whole structures, Found; after that it runs an engine method and reads the
 * results from the document's arrays. The helpers write straight into these arrays and set the
 * counts, so a second call replaces the first one's set-up within the same test.
 */
#pragma once
// Shared set-up of the output-structure tests: the category abbreviations
// ("N-", "V-", "Adj-", ... "NP-", "C-"), a verse, and output entries written
// straight into the engine's arrays.
#include <gtest/gtest.h>

#include <string>

#include "generator/ExecuteRules.h"
#include "platform/testing.h"
#include "tests/generator/RecordingCallbacks.h"
#include "tests/generator/VerseFixture.h"

// The slot is not the category number: 101 sits in slot 8 and 105 in slot 12.
inline void LoadCategoryAbbreviations(CQM1Doc& doc)
{
    const char16_t* entries[] = {
        u"1;Object;O;Noun;N;",        u"2;Event;E;Verb;V;",           u"3;Attribute;A;Adjective;Adj;",
        u"4;Relation;R;Adverb;Adv;",  u"5;Adposition;P;Adposition;Adp;", u"6;Conjunction;C;Conjunction;Con;",
        u"7;Pronoun;Pr;Pronoun;Phr;", u"8;Particle;Pa;Particle;Par;",  u"101;Object Phrase;OP;Noun Phrase;NP;",
        u"102;Event Phrase;EP;Verb Phrase;VP;", u"103;Attribute Phrase;AP;Adjective Phrase;AdjP;",
        u"104;Relation Phrase;RP;Adverb Phrase;AdvP;", u"105;Clause;Cl;Clause;C;",
        u"110;Period;Pe;Period;Pd;",  u"120;Story;St;Story;St;"};
    // SetAt needs the slots to exist. A table that is already longer keeps its size.
    if (doc.SyntacticNameTable.GetSize() < 15)
        doc.SyntacticNameTable.SetSize(15);
    for (int i = 0; i < 15; ++i)
        doc.SyntacticNameTable.SetAt(i, entries[i]);
}

struct OutputEntry {
    const char16_t* Word;
    const char16_t* Features = u"";
    // "-1" leaves the target word as it is, so a test names a code only where the word should
    // change.
    const char16_t* Target = u"-1";
    int Flag = 0;
    int Move = -1;
    const char16_t* Copied = u"";
};

// A project with a few features, for the tests that build or copy labels.
// Verbs: Tense, Aspect (source), Form (target); adjectives: Degree, Aspect;
// nouns: Number (source), Gender (target); noun phrases: Sequence.
inline const char* OutputFeaturesProject()
{
    return R"(database "English.mdb"
table Features_Source
  ID                Counter
  SyntacticCategory Integer
  FeatureName       Text(255)
  FeatureValues     Memo
  rows SyntacticCategory, FeatureName, FeatureValues
    1, "Number", "Singular/S|Plural/P|"
    2, "Tense", "Past/P|Present/R|"
    2, "Aspect", "Simple/S|Done/D|"
    3, "Degree", "Plain/X|More/M|"
    3, "Aspect", "Simple/S|Done/D|"
    101, "Sequence", "First/F|Last/L|"
table Features_Target
  ID                Counter
  SyntacticCategory Integer
  FeatureName       Text(255)
  FeatureValues     Memo
  rows SyntacticCategory, FeatureName, FeatureValues
    1, "Gender", "Masculine/M|Feminine/F|"
    2, "Form", "Regular/R|Irregular/I|"
)";
}

class OutputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadCategoryAbbreviations(doc);
        engine.Document = &doc;
        engine.Window = &window;
        // Type, category, group name and rule number repeat the parts of label: 10, 105, Order and
        // 2. Change them together.
        engine.CurrentRuleType = 10;
        engine.CurrentCategory = 105;
        engine.CurrentGroup = 1;
        engine.CurrentGroupName = u"Order";
        engine.CurrentRule = 2;
    }
    void Verse(std::initializer_list<VerseToken> tokens)
    {
        LoadVerse(doc, engine, tokens);
        // The reset covers the whole arrays and not just the new verse, so a -99 mark from an
        // earlier case can't reach the next one.
        for (int i = 0; i < CQM1Doc::MaxVerseTokens; ++i) {
            doc.TranslationAnalysis[i].Empty();
            doc.TranslationEntryIndexes[i] = -1;
        }
        for (int i = 0; i < engine.WordCount; ++i) {
            CString mark;
            mark.Format(u"a%i", i);
            doc.TranslationAnalysis[i] = mark;
        }
    }
    void Entries(std::initializer_list<OutputEntry> entries)
    {
        int i = 0;
        for (const OutputEntry& e : entries) {
            engine.OutputSourceWords[i] = e.Word;
            engine.OutputFeatures[i] = e.Features;
            engine.OutputTargetWords[i] = e.Target;
            // Flags start at 1000 and moves at 1500 in one array, so the flag of entry 500 would
            // overwrite the move of entry 0.
            engine.WorkInts[1000 + i] = e.Flag;
            engine.WorkInts[1500 + i] = e.Move;
            engine.CopiedFeatures[i] = e.Copied;
            engine.OutputInsertedLocations[i].Empty();
            ++i;
        }
        engine.OutputEntryCount = i;
    }
    // A list belongs to the input element of the same index and holds token indexes: "2,3," stands
    // for tokens 2 and 3, and an empty list for an element that was not found.
    void Found(std::initializer_list<const char16_t*> lists)
    {
        int i = 0;
        for (const char16_t* l : lists)
            engine.FoundInputConstituents[i++] = l;
        engine.InputElementCount = i;
    }
    CString History(int i) const { return doc.TranslationHistory[i]; }

    CTestScript script;
    CQM1Doc doc;
    CExecuteRules engine;
    CRecordingCallbacks window;
    const CString label = u"@10@105@Order@2\r\n";
};
