// Rule parses kept across verses: found by the rule's place, taken only for
// the text they were made from.
#include "generator/KeptRuleParses.h"

#include <gtest/gtest.h>

#include <functional>

#include "generator/ExecuteRules.h"
#include "tests/generator/CategoryNamesFixture.h"
#include "tests/generator/RecordingCallbacks.h"
#include "tests/generator/VerseFixture.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Kind = CKeptRuleParses::Kind;

int Held(const std::shared_ptr<const void>& parse) { return parse ? *static_cast<const int*>(parse.get()) : 0; }

TEST(KeptRuleParses, APlaceGivesItsParseOnlyForTheTextItWasMadeFrom)
{
    CKeptRuleParses kept;
    const CKeptRuleParses::Place here{4, 1, 3, u"Nouns"};
    const CString first = u"1\r\nold text";
    const CString second = u"1\r\nnew text";
    EXPECT_EQ(kept.Find(Kind::Spellout, here, first), nullptr);
    kept.Keep(Kind::Spellout, here, first, std::make_shared<const int>(1));
    EXPECT_EQ(Held(kept.Find(Kind::Spellout, here, first)), 1);
    // The rule was rewritten at its place.
    EXPECT_EQ(kept.Find(Kind::Spellout, here, second), nullptr);
    kept.Keep(Kind::Spellout, here, second, std::make_shared<const int>(2));
    EXPECT_EQ(Held(kept.Find(Kind::Spellout, here, second)), 2);
    EXPECT_EQ(kept.Find(Kind::Spellout, here, first), nullptr);
}

TEST(KeptRuleParses, ATextKnownByItsAddressIsComparedInAnyOtherFamily)
{
    // Within the family a text was found in, its address stands for it; the
    // same address under another family (a reload of changed rules) or
    // without one is compared whole.
    CKeptRuleParses kept;
    const CKeptRuleParses::Place here{4, 1, 3, u"Nouns"};
    const std::shared_ptr<const void> loaded = std::make_shared<const int>(0);
    const std::shared_ptr<const void> reloaded = std::make_shared<const int>(0);
    CString text = u"1\r\nold text";
    kept.Keep(Kind::Spellout, here, text, std::make_shared<const int>(1), &loaded);
    EXPECT_EQ(Held(kept.Find(Kind::Spellout, here, text, &loaded)), 1);
    text = u"1\r\nnew text";
    EXPECT_EQ(kept.Find(Kind::Spellout, here, text, &reloaded), nullptr);
    EXPECT_EQ(kept.Find(Kind::Spellout, here, text), nullptr);
    kept.Keep(Kind::Spellout, here, text, std::make_shared<const int>(2), &reloaded);
    EXPECT_EQ(Held(kept.Find(Kind::Spellout, here, text, &reloaded)), 2);
    const CString copy = text;
    EXPECT_EQ(Held(kept.Find(Kind::Spellout, here, copy, &reloaded)), 2);
}

TEST(KeptRuleParses, AFindRememberedByItsTextsAddressYieldsToWhatThePlaceHoldsNow)
{
    // A text of a family found once is found again by its address: only at
    // its own place and kind, and only while the place holds its parse.
    CKeptRuleParses kept;
    const std::shared_ptr<const void> family = std::make_shared<const int>(0);
    const CKeptRuleParses::Place here{4, 1, 3, u"Nouns"};
    const CKeptRuleParses::Place there{4, 1, 3, u"Verbs"};
    const CString text = u"1\r\nold text";
    const CString rewritten = u"1\r\nnew text";
    kept.Keep(Kind::Spellout, here, text, std::make_shared<const int>(1), &family);
    EXPECT_EQ(Held(kept.Find(Kind::Spellout, here, text, &family)), 1);
    EXPECT_EQ(Held(kept.Find(Kind::Spellout, here, text, &family)), 1);
    EXPECT_EQ(kept.Find(Kind::Spellout, there, text, &family), nullptr);
    EXPECT_EQ(kept.Find(Kind::Clitic, here, text, &family), nullptr);
    EXPECT_EQ(kept.Find(Kind::Spellout, {4, 2, 3, u"Nouns"}, text, &family), nullptr);
    // Places kept meanwhile leave it found.
    for (int rule = 10; rule < 60; ++rule)
        kept.Keep(Kind::Spellout, {4, 1, rule, u"Nouns"}, text, std::make_shared<const int>(rule), &family);
    EXPECT_EQ(Held(kept.Find(Kind::Spellout, here, text, &family)), 1);
    // The place now holds another text's parse.
    kept.Keep(Kind::Spellout, here, rewritten, std::make_shared<const int>(2), &family);
    EXPECT_EQ(kept.Find(Kind::Spellout, here, text, &family), nullptr);
    EXPECT_EQ(Held(kept.Find(Kind::Spellout, here, rewritten, &family)), 2);
    // Found without the family, the place no longer knows the address.
    const CString copy = rewritten;
    EXPECT_EQ(Held(kept.Find(Kind::Spellout, here, copy)), 2);
    EXPECT_EQ(Held(kept.Find(Kind::Spellout, here, rewritten, &family)), 2);
}

TEST(KeptRuleParses, KindsGroupsCategoriesAndRulesKeepTheirOwn)
{
    CKeptRuleParses kept;
    const CString text = u"1\r\nsame text";
    const CKeptRuleParses::Place here{6, 101, 2, u"Clitics"};
    kept.Keep(Kind::Clitic, here, text, std::make_shared<const int>(1));
    kept.Keep(Kind::PhraseStructure, here, text, std::make_shared<const int>(2));
    kept.Keep(Kind::Clitic, {6, 101, 2, u"Other"}, text, std::make_shared<const int>(3));
    kept.Keep(Kind::Clitic, {6, 102, 2, u"Clitics"}, text, std::make_shared<const int>(4));
    EXPECT_EQ(Held(kept.Find(Kind::Clitic, here, text)), 1);
    EXPECT_EQ(Held(kept.Find(Kind::PhraseStructure, here, text)), 2);
    EXPECT_EQ(Held(kept.Find(Kind::Clitic, {6, 101, 2, u"Other"}, text)), 3);
    EXPECT_EQ(Held(kept.Find(Kind::Clitic, {6, 102, 2, u"Clitics"}, text)), 4);
    EXPECT_EQ(kept.Find(Kind::Clitic, {6, 101, 3, u"Clitics"}, text), nullptr);
    EXPECT_EQ(kept.Find(Kind::WordMorphophonemic, here, text), nullptr);
}

// One generator per verse over one document, as a passage run makes them:
// each branch must take a rule rewritten at its place apart afresh in the
// next verse (here its status line turns it off, and on again).
TEST(KeptRuleParses, TheNextVerseReadsTheRuleTheDocumentRewroteAtItsPlace)
{
    CQM1Doc doc;
    doc.AllocateTargetLexicon();
    SetCategoryNames(doc);
    struct Branch {
        const char* name;
        int type, category, position;
        const char16_t* rest;  // the rule text after its status line
        std::function<BOOL(CExecuteRules&, const CString&)> apply;
    };
    const Branch branches[] = {
        {"spellout", 4, 1, 2, u"0\r\n1\r\n,,,\r\nCurrent entry\r\ns\r\n\r\n\r\n\r\n~~~~~~",
         [](CExecuteRules& e, const CString& t) { return e.ApplySpelloutRule(t); }},
        {"clitic", 6, 101, 1, u"ta\r\nTag\r\n,,,\r\n01",
         [](CExecuteRules& e, const CString& t) { return e.ApplyCliticRuleAtPosition(t); }},
        {"word morphophonemic", 5, 1, 2, u"\r\n\r\n0\r\n\r\n1\r\nke\r\nki\r\n\r\n\r\n",
         [](CExecuteRules& e, const CString& t) { return e.ApplyWordMorphophonemicRule(t); }},
        {"phrase structure", 8, 101, 1, u"\r\n~~~1|^",
         [](CExecuteRules& e, const CString& t) { return e.ApplyPhraseStructureRuleAtPosition(t); }},
        {"find/replace", 9, 1, 0, u"0\r\nkitabu\r\nvitabu\r\n",
         [](CExecuteRules& e, const CString& t) { return e.ApplyFindReplaceRule(t); }},
    };
    const CString turnedOff = u"This rule is turned off so it won't be executed.";
    for (const Branch& b : branches) {
        SCOPED_TRACE(b.name);
        auto verse = [&](const char16_t* status) {
            CExecuteRules engine;
            CRecordingCallbacks window;
            window.AlwaysStep = true;
            LoadVerse(doc, engine, {{u"{"}, {u"("}, {u"book", u"N-A...", u"kitabu"}, {u")"}, {u"}"}});
            engine.Window = &window;
            engine.StepMode = TRUE;
            AimAtRule(engine, b.type, b.category, u"Group", 1, b.position);
            engine.HistorySignature = u"@1@1@Group@1\r\n";
            b.apply(engine, CString(status) + u"\r\n" + b.rest);
            for (const CString& m : window.Messages())
                if (m == turnedOff)
                    return true;
            return false;
        };
        EXPECT_FALSE(verse(u"1"));
        EXPECT_TRUE(verse(u"0"));
        EXPECT_FALSE(verse(u"1"));
    }
}

}  // namespace

namespace {

// Order lists name their entries by the project's features: kept from one
// generator to the next while no database changed, named afresh after, both
// by the list and with the parse of the rule that holds it.
TEST(KeptRuleParses, OrderListsAreKeptUntilADatabaseChanges)
{
    CTestProgramFolder folder;
    folder.Write(R"(
database "English.mdb"
table Features_Source
  ID                Counter
  SyntacticCategory Integer
  FeatureName       Text(255)
  FeatureValues     Memo
  rows SyntacticCategory, FeatureName, FeatureValues
    1, "Number", "Singular/S|Plural/P|"
)");
    CQM1Doc doc;
    SetCategoryNames(doc);
    CExecuteRules::PhraseStructureRuleParse rule;
    rule.Order = u"1|S,|^1|P,|";
    auto names = [&](const CExecuteRules::PhraseStructureRuleParse* parsed) {
        CExecuteRules engine;
        engine.Document = &doc;
        engine.LoadPhraseStructureOrder(rule.Order, parsed);
        return engine.PhraseStructureConstituentNames[0] + u" / " + engine.PhraseStructureConstituentNames[1];
    };
    const CString first = names(nullptr);
    EXPECT_GE(first.Find(u"Singular"), 0) << first.ToUtf8();
    EXPECT_GE(first.Find(u"Plural"), 0) << first.ToUtf8();
    EXPECT_EQ(names(nullptr), first);
    EXPECT_EQ(names(&rule), first);
    EXPECT_EQ(names(&rule), first);
    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    doc.CurrentDatabase->Connection().Execute(u"UPDATE Features_Source SET FeatureValues = 'One/S|Many/P|'");
    for (const CExecuteRules::PhraseStructureRuleParse* parsed : {&rule, static_cast<decltype(&rule)>(nullptr)}) {
        const CString renamed = names(parsed);
        EXPECT_GE(renamed.Find(u"One"), 0) << renamed.ToUtf8();
        EXPECT_LT(renamed.Find(u"Singular"), 0) << renamed.ToUtf8();
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
