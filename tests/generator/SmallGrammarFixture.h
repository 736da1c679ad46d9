#pragma once
// A copy of the demo project whose grammar is emptied, so that a test writes
// the few groups and rules it needs through the document's rule stores.
#include <gtest/gtest.h>

#include "document/QM1Doc.h"
#include "generator/ExecuteRules.h"
#include "platform/testing.h"
#include "tests/generator/CategoryNamesFixture.h"
#include "tests/generator/RecordingCallbacks.h"
#include "tests/support/ProgramFolder.h"

class SmallGrammar : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"English.mdb", "Ontology.mdb", "GreekLexicon.mdb", "HebrewLexicon.mdb"})
            folder.CopyBuilt(name);
        ASSERT_TRUE(doc.OpenDatabase(u"English"));
        for (const char16_t* table :
             {u"Rules_Groups", u"Rules_Spellout", u"Rules_FeatureCopying", u"Rules_PhraseStructure", u"Rules_Clitic",
              u"Rules_WordMorphophonemic", u"Rules_FindReplace", u"Rules_Transfer", u"Rules_Movement",
              u"Rules_ThetaGridAdjustments", u"Rules_PronounIdentification", u"Rules_PronounSpellout"}) {
            try {
                doc.CurrentDatabase->Connection().Execute(u"DELETE FROM " + std::u16string(table));
            } catch (const CDaoException&) {
                // a table the demo project does not have holds no rules
            }
        }
        doc.MarkRulesStale(10);
        doc.MarkRulesStale(12);
        SetCategoryNames(doc);
        engine.Document = &doc;
        engine.Window = &window;
    }

    // A group of a rule type; the category-free families keep theirs under 1.
    void Group(int ruleType, int category, const char16_t* name)
    {
        ASSERT_TRUE(doc.AddRuleGroup(ruleType, category, name, TRUE));
    }
    // A structural rule: kind 0 transfer, 9 movement, 6 theta grid, 7
    // pronoun identification. Its one structure names a concept no test
    // verse holds: the rule is tried at every position and never applies.
    void StructureRule(int kind, const char16_t* group, int category, const char16_t* name, BOOL on,
                       const char16_t* triggerWord = u"", int includePreviousVerse = 0)
    {
        doc.SaveStructureRule(-1, group, category, name, triggerWord, u"Aunmatched~|N--*-", u"Aunmatched~|N-~|~|-*-", 2, u"", u"", u"",
                              on ? -1 : 0, u"", u"", u"", u"", includePreviousVerse, u"", u"", u"", kind, FALSE);
    }
    void SpelloutRule(int category, const char16_t* group, const char16_t* name)
    {
        doc.SaveSpelloutRule(-1, category, group, 0, name, 1, u",,,", u"Current entry", u"s", u"", u"", TRUE, u"", u"", u"", u"",
                             u"", u"", u"", u"", 1, FALSE);
    }

    void PhraseStructureRule(int category, const char16_t* group, const char16_t* name)
    {
        doc.WritePhraseStructureRule(-1, category, group, name, u"", u"1|^", u"", u"", u"", -1, u"", u"", 1);
    }
    void FindReplaceRule(const char16_t* group, const char16_t* name)
    {
        doc.AddFindReplaceRule(-1, group, name, u"0", u" ,", u",", u"", u"", -1, u"", u"", u"", 1);
    }

    // The rules GetNextRule hands out until the run ends, as
    // "type category group rule".
    std::vector<std::string> HandedOut()
    {
        std::vector<std::string> rules;
        engine.CurrentRuleType = engine.CurrentCategory = engine.CurrentGroup = engine.CurrentRule = -1;
        engine.BuildVerseWordList();
        while (engine.GetNextRule() && rules.size() < 100)
            rules.push_back(std::to_string(engine.CurrentRuleType) + " " + std::to_string(engine.CurrentCategory) +
                            " " + engine.CurrentGroupName.ToUtf8() + " " + std::to_string(engine.CurrentRule));
        return rules;
    }

    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    CRecordingCallbacks window;
    CExecuteRules engine;
};
