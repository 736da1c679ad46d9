#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/RefusedWrites.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Nouns with 5 source and 3 target features, verbs with 2 and 1; the rule
// tables with just the fields the rewrites touch and the fields that must
// survive them.
const std::string Project = R"(database "English.mdb"
table Features_Source
  ID                Counter
  SyntacticCategory Integer
  FeatureName       Text(255)
  rows SyntacticCategory, FeatureName
    1, "S1"
    1, "S2"
    1, "S3"
    1, "S4"
    1, "S5"
    2, "V1"
    2, "V2"
    101, "P1"
table Features_Target
  ID                Counter
  SyntacticCategory Integer
  FeatureName       Text(255)
  FeatureValues     Memo
  rows SyntacticCategory, FeatureName
    1, "Number"
    1, "Gender"
    1, "Case"
    2, "Tense"
table Column_Widths
  ID                Counter
  SyntacticCategory Integer
  View              Integer
  ColumnName        Text(255)
  ColumnWidth       Long
table Nouns
  ID                Counter
  Features          Memo
table Rules_Groups
  ID                Counter
  RuleType          Integer
  SyntacticCategory Integer
  GroupName         Text(255)
  rows RuleType, SyntacticCategory, GroupName
    1, 1, "First"
    1, 1, "Second"
    4, 1, "Noun Spellout"
    4, 2, "Verb Spellout"
    4, 101, "NP Spellout"
    5, 3, "Sounds"
    6, 101, "NP Clitics"
    7, 101, "Moves"
    8, 101, "NP"
    13, 2, "Pronouns"
table Rules_FeatureCopying
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  RulesName         Memo
  DefaultCharacters Memo
  SourceFeature     Memo
  Status            YesNo default true
  rows SyntacticCategory, GroupName, RulesName, DefaultCharacters, SourceFeature, Status
    1, "First", "Off", "zz", "z1^z2^", false
    1, "First", "A", "ab", "f1^f2^", true
    1, "second", "B", "xy", "g1^g2^", true
table Rules_Spellout
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  References        Memo
  RuleType          Integer
  RulesParsing      Memo
  rows SyntacticCategory, GroupName, References, RuleType, RulesParsing
    1, "Noun Spellout", "0,1,1,1^", 0, "1,2,3,4,5,6,7,8,9,10,^p1,p2,^"
    1, "noun spellout", "", 3, "1,2,3,4,5,6,7,8,9,10,>|<a@1,2,3,4,5,6,7,8,9,10,|b>|<c"
    1, "Noun Spellout", "", 1, "1,2,3,4,5,6,7,8,9,10,"
    1, "Orphans", "", 0, "1,2,3,4,5,6,7,8,9,10,"
    2, "Verb Spellout", "", 0, "1,2,3,4,5,6,7,8,9,10,"
    101, "NP Spellout", "", 2, "h1,h2,^1,2,3,^"
table Rules_WordMorphophonemic
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  Features          Memo
  rows SyntacticCategory, GroupName, Features
    1, "Sounds", "1,2,3,4,5,6,7,8,9,10,"
    2, "Sounds", "1,2,3,4,5,6,7,8,9,10,"
table Rules_Clitic
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  Features          Memo
  rows SyntacticCategory, GroupName, Features
    101, "NP Clitics", "w,^1,2,3,^"
table Rules_Movement
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  References        Memo
  InputStructures   Memo
  OutputStructures  Memo
  rows SyntacticCategory, GroupName, References, InputStructures, OutputStructures
    1, "Moves", "0,1,2,3^", "~|N-1,2,3,4,5,6,7,8,9,10,~|V-1,2,3,4,5,6,7,8,9,10,~|-*-", "~|n-1,2,3,~|N-1,2,3,4,5,6,7,8,9,10,"
table Rules_PronounIdentification
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  InputStructures   Memo
  OutputStructures  Memo
  rows SyntacticCategory, GroupName, InputStructures, OutputStructures
    2, "Pronouns", "~|N-1,2,3,4,5,6,7,8,9,10,~|", ""
table Rules_PhraseStructure
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  References        Memo
  Cooccurrences     Memo
  Rule              Memo
  InputStructure    Memo
  rows SyntacticCategory, GroupName, References, Cooccurrences, Rule, InputStructure
    101, "NP", "0,1,1,2^", "6|x^", "1|1,2,3,4,5,6,7,8,9,10,|r^6|1,2,3,4,5,6,7,8,9,10,|r^101|1,2,3,4,5,6,7,8,9,10,*z^", "0----~|N-1,2,3,4,5,6,7,8,9,10,~|"
)";

std::vector<CString> Column(CQM1Doc& doc, LPCTSTR table, LPCTSTR field)
{
    std::vector<CString> values;
    EXPECT_TRUE(doc.OpenDatabase(u"English"));
    EXPECT_TRUE(doc.OpenTableRecordset(table));
    for (; !doc.CurrentRecordset->IsEOF(); doc.CurrentRecordset->MoveNext()) {
        const COleVariant v = doc.CurrentRecordset->GetFieldValue(field);
        values.push_back(v.IsText() ? CString(v.bstrVal) : CString(u"<null>"));
    }
    return values;
}

// Every field the rewrites may touch, and the ones they must leave alone.
struct Snapshot {
    std::vector<CString> spellout, morphophonemic, clitic, movementIn, movementOut, pronouns, psRule, psInput,
        references, cooccurrences;
};

Snapshot Take(CQM1Doc& doc)
{
    Snapshot s;
    s.spellout = Column(doc, u"Rules_Spellout", u"RulesParsing");
    s.morphophonemic = Column(doc, u"Rules_WordMorphophonemic", u"Features");
    s.clitic = Column(doc, u"Rules_Clitic", u"Features");
    s.movementIn = Column(doc, u"Rules_Movement", u"InputStructures");
    s.movementOut = Column(doc, u"Rules_Movement", u"OutputStructures");
    s.pronouns = Column(doc, u"Rules_PronounIdentification", u"InputStructures");
    s.psRule = Column(doc, u"Rules_PhraseStructure", u"Rule");
    s.psInput = Column(doc, u"Rules_PhraseStructure", u"InputStructure");
    for (LPCTSTR table : {u"Rules_Spellout", u"Rules_Movement", u"Rules_PhraseStructure"})
        for (const CString& r : Column(doc, table, u"References"))
            s.references.push_back(r);
    s.cooccurrences = Column(doc, u"Rules_PhraseStructure", u"Cooccurrences");
    return s;
}

class RuleRewrite : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Write(Project);
        before = Take(doc);
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    Snapshot before;
};

const CString Ten = u"1,2,3,4,5,6,7,8,9,10,";

// A target feature appended to the nouns (5 source, now 3 target features):
// an empty field after field 7 of every noun constraint, wherever it stands.
TEST_F(RuleRewrite, AnAppendedNounFeatureGetsAnEmptyFieldInEveryNounConstraint)
{
    doc.LoadedRuleType = 4;
    doc.RestructuringRulesChanged = FALSE;
    doc.UpdateRulesForFeatureListChange(1, TRUE, 0);
    const CString grown = u"1,2,3,4,5,6,7,,8,9,10,";
    const Snapshot after = Take(doc);

    EXPECT_EQ(after.spellout, (std::vector<CString>{
        // A Simple rule: only the word part of the grouped text.
        grown + u"^p1,p2,^",
        // A Table rule: before the first cell and after "@" in the cells.
        grown + u">|<a@" + grown + u"|b>|<c",
        // A Morphophonemic rule holds no feature constraint; a rule outside
        // any group of the nouns is not visited; verbs are not the nouns.
        Ten, Ten, Ten,
        before.spellout[5]}));
    EXPECT_EQ(after.morphophonemic, (std::vector<CString>{grown, Ten}));
    EXPECT_EQ(after.movementIn, std::vector<CString>{u"~|N-" + grown + u"~|V-" + Ten + u"~|-*-"});
    EXPECT_EQ(after.movementOut, std::vector<CString>{u"~|n-1,2,3,~|N-" + grown});
    EXPECT_EQ(after.pronouns, std::vector<CString>{u"~|N-" + grown + u"~|"});
    EXPECT_EQ(after.psRule, std::vector<CString>{u"1|" + grown + u"|r^6|" + Ten + u"|r^101|" + Ten + u"*z^"});
    EXPECT_EQ(after.psInput, std::vector<CString>{u"0----~|N-" + grown + u"~|"});
    EXPECT_EQ(after.clitic, before.clitic);
    EXPECT_EQ(after.references, before.references);
    EXPECT_EQ(after.cooccurrences, before.cooccurrences);
    // The loader must read the rewritten rules again.
    EXPECT_EQ(doc.LoadedRuleType, 0);
    EXPECT_TRUE(script.MessageTexts().empty());
}

// Verbs have no target feature at position 2, but a change of a category
// without a letter (7) or of a phrase leaves every structure text alone
// while its spellout rules still follow.
TEST_F(RuleRewrite, CategoriesWithoutALetterLeaveStructureTextsAlone)
{
    doc.UpdateRulesForFeatureListChange(101, TRUE, 0);
    const Snapshot after = Take(doc);
    // 101: 1 source and no target feature, so nothing is kept in front; the
    // phrase part of the Form Selection rule gets its new first field.
    EXPECT_EQ(after.spellout[5], CString(u"h1,h2,^,1,2,3,^"));
    EXPECT_EQ(after.movementIn, before.movementIn);
    EXPECT_EQ(after.movementOut, before.movementOut);
    EXPECT_EQ(after.psInput, before.psInput);
    EXPECT_EQ(after.psRule, before.psRule);
    EXPECT_EQ(after.spellout[0], before.spellout[0]);
}

// Deleting the second of three noun target features drops field 7 (5 + 2).
TEST_F(RuleRewrite, ADeletedTargetFeatureLosesItsFieldAndItsRow)
{
    doc.DeleteTargetFeature(1, u"Gender");
    const CString shrunk = u"1,2,3,4,5,6,8,9,10,";
    const Snapshot after = Take(doc);
    EXPECT_EQ(Column(doc, u"Features_Target", u"FeatureName"),
        (std::vector<CString>{u"Number", u"Case", u"Tense"}));
    EXPECT_EQ(after.spellout[0], shrunk + u"^p1,p2,^");
    EXPECT_EQ(after.movementIn, std::vector<CString>{u"~|N-" + shrunk + u"~|V-" + Ten + u"~|-*-"});
    EXPECT_EQ(after.psRule[0], u"1|" + shrunk + u"|r^6|" + Ten + u"|r^101|" + Ten + u"*z^");
    EXPECT_EQ(after.references, before.references);

    // A name no feature of the category carries, or carries in another
    // letter case, changes nothing.
    doc.DeleteTargetFeature(1, u"case");
    doc.DeleteTargetFeature(2, u"Number");
    EXPECT_EQ(Take(doc).spellout, after.spellout);
    EXPECT_EQ(Column(doc, u"Features_Target", u"FeatureName"),
        (std::vector<CString>{u"Number", u"Case", u"Tense"}));
}

TEST_F(RuleRewrite, AddingATargetFeatureChecksItsNameFirst)
{
    struct Case {
        const char16_t* name;
        int result;
        const char16_t* message;
    };
    const Case cases[] = {
        {u"Tom's", 0, u"The character ' is not allowed in feature names.  Please enter another name that does not "
                      u"use this character."},
        {u"A^B", 0, u"The character ^ is not allowed in feature names.  Please enter another name that does not use "
                    u"this character."},
        {u"Number", 0, u"This syntactic category already has a feature named Number."},
        {u"", 0, u"A feature name may not be empty or blank.  Please specify a name."},
        {u" \t ", 0, u"A feature name may not be empty or blank.  Please specify a name."},
        {u"Case\xD800", 0, u"A feature name may not contain a character that is not valid Unicode.  Please specify a "
                           u"different name."},
        // Names are exact: another letter case is another feature.
        {u"number", 1, nullptr},
    };
    for (const Case& c : cases) {
        script.ClearMessages();
        if (c.message)
            script.AnswerMessageBox(IDOK);
        EXPECT_EQ(doc.AddTargetFeature(1, c.name), c.result) << CString(c.name).ToUtf8();
        EXPECT_EQ(script.MessageTexts(), c.message ? std::vector<CString>{c.message} : std::vector<CString>{});
    }
    EXPECT_EQ(Column(doc, u"Features_Target", u"FeatureName"),
        (std::vector<CString>{u"Number", u"Gender", u"Case", u"Tense", u"number"}));
    // The appended feature is the fourth noun target feature: field 9 is new.
    EXPECT_EQ(Take(doc).spellout[0], CString(u"1,2,3,4,5,6,7,8,,9,10,^p1,p2,^"));
    // A verb may have a feature of the same name.
    EXPECT_EQ(doc.AddTargetFeature(2, u"Number"), 1);
    // A name longer than the field is refused, not cut.
    script.ClearMessages();
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(doc.AddTargetFeature(2, CString(u'x', 256)), 0);
    EXPECT_EQ(script.MessageTexts(),
        std::vector<CString>{u"A feature name may hold at most 255 characters.  Please specify a shorter name."});
}

// A feature and the rules that address features by position change together:
// when a rule table refuses its rewrite after the spellout rules were
// rewritten, every rule, the feature list and the rule cache stay as they were.
TEST_F(RuleRewrite, ARewriteThatFailsHalfWayLeavesTheFeaturesAndEveryRule)
{
    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    RefuseChanges(*doc.CurrentDatabase, u"Rules_PhraseStructure");
    const std::vector<CString> features = Column(doc, u"Features_Target", u"FeatureName");
    const std::vector<CString> copying = Column(doc, u"Rules_FeatureCopying", u"RulesName");
    auto expectUnchanged = [&](const char* step) {
        const Snapshot after = Take(doc);
        EXPECT_EQ(after.spellout, before.spellout) << step;
        EXPECT_EQ(after.morphophonemic, before.morphophonemic) << step;
        EXPECT_EQ(after.movementIn, before.movementIn) << step;
        EXPECT_EQ(after.movementOut, before.movementOut) << step;
        EXPECT_EQ(after.pronouns, before.pronouns) << step;
        EXPECT_EQ(after.psRule, before.psRule) << step;
        EXPECT_EQ(after.psInput, before.psInput) << step;
        EXPECT_EQ(Column(doc, u"Features_Target", u"FeatureName"), features) << step;
        EXPECT_EQ(Column(doc, u"Rules_FeatureCopying", u"RulesName"), copying) << step;
        EXPECT_EQ(doc.LoadedRuleType, 4) << step;
        ASSERT_EQ(script.MessageTexts().size(), 1u) << step;
        EXPECT_EQ(script.MessageTexts()[0].Find(u"Couldn't update the record--Exception: "), 0) << step;
        script.ClearMessages();
    };
    doc.LoadedRuleType = 4;
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(doc.AddTargetFeature(1, u"Mood"), 0);
    expectUnchanged("add");
    script.AnswerMessageBox(IDOK);
    doc.DeleteTargetFeature(1, u"Gender");
    expectUnchanged("delete");
    // Deleting feature-copying rule A (on, copying two features) moves the
    // fields behind its features: the rule stays with them.
    script.AnswerMessageBox(IDOK);
    doc.DeleteRule(1, 1, u"First", 2, TRUE);
    expectUnchanged("delete copying rule");
}

// The features a feature-copying rule copies sit after the source and target
// features, in the order of the groups and their rules.
TEST_F(RuleRewrite, CopiedFeaturesMoveTheConstraintsBehindTheirRule)
{
    // Rule A of the first group now copies two features more: p = 0 + 0 +
    // 5 + 3 = 8 (the rule before it is off and copies nothing), and the
    // second group's copied positions 9-10 become 11-12.
    doc.UpdateDependentRules(1, u"First", u"A", u"", u"f1^f2");
    const CString grown = u"1,2,3,4,5,6,7,8,,,9,10,";
    Snapshot after = Take(doc);
    EXPECT_EQ(after.spellout[0], grown + u"^p1,p2,^");
    EXPECT_EQ(after.spellout[1], grown + u">|<a@" + grown + u"|b>|<c");
    EXPECT_EQ(after.morphophonemic, (std::vector<CString>{grown, Ten}));
    EXPECT_EQ(after.movementIn, std::vector<CString>{u"~|N-" + grown + u"~|V-" + Ten + u"~|-*-"});
    // Word constituents of the phrase order: "1|" and the part of "101|"
    // before its "*".
    EXPECT_EQ(after.psRule, std::vector<CString>{u"1|" + grown + u"|r^6|" + Ten + u"|r^101|" + grown + u"*z^"});
    EXPECT_EQ(after.psInput, std::vector<CString>{u"0----~|N-" + grown + u"~|"});
    EXPECT_EQ(after.clitic, before.clitic);
    EXPECT_EQ(after.references, before.references);
    EXPECT_EQ(after.cooccurrences, before.cooccurrences);

    // Rule B is the last rule of the last group (its row names the group
    // "second", the same group to the engine): new features after it move
    // nothing, nor does a list of the same length.
    doc.UpdateDependentRules(1, u"Second", u"B", u"g1^g2^", u"g1^g2^g3^");
    doc.UpdateDependentRules(1, u"First", u"A", u"f1^f2^", u"f3^f4");
    EXPECT_EQ(Take(doc).spellout, after.spellout);

    // B stops copying both: after A's two copied features (p = 2 + 0 + 8)
    // fields 11 and 12 go.
    doc.UpdateDependentRules(1, u"Second", u"B", u"g1^g2^", u"");
    EXPECT_EQ(Take(doc).spellout[0], CString(u"1,2,3,4,5,6,7,8,,,^p1,p2,^"));
    EXPECT_TRUE(script.MessageTexts().empty());
}

// A change of the noun phrase reaches the phrase part of the words that
// stand in it, its clitics and its "n" structures.
TEST_F(RuleRewrite, ACopiedPhraseFeatureReachesItsWordsAndClitics)
{
    // No feature-copying group for 101: p = 0 + 0 + 1 source feature.
    doc.UpdateDependentRules(101, u"NP", u"R", u"", u"x^");
    const Snapshot after = Take(doc);
    EXPECT_EQ(after.spellout[0], Ten + u"^p1,,p2,^");
    EXPECT_EQ(after.spellout[5], CString(u"h1,h2,^1,,2,3,^"));
    EXPECT_EQ(after.spellout[4], Ten);  // verbs are not in a noun phrase
    EXPECT_EQ(after.clitic, std::vector<CString>{u"w,^1,,2,3,^"});
    EXPECT_EQ(after.movementOut, std::vector<CString>{u"~|n-1,,2,3,~|N-" + Ten});
    EXPECT_EQ(after.movementIn, before.movementIn);
    // The noun's rule is visited, the verb's is not.
    EXPECT_EQ(after.morphophonemic, (std::vector<CString>{u"1,,2,3,4,5,6,7,8,9,10,", Ten}));
    // The phrase's own constituent: its features after the head word's "*".
    EXPECT_EQ(after.psRule, std::vector<CString>{u"1|" + Ten + u"|r^6|" + Ten + u"|r^101|" + Ten + u"*,z^"});
    EXPECT_EQ(after.psInput, before.psInput);
}

TEST(RuleSurface, CliticLabelsAndTextPreprocessingFields)
{
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    folder.Write(R"(database "English.mdb"
table Rules_Clitic
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  RulesName         Text(255)
  rows SyntacticCategory, GroupName, RulesName
    102, "VP", "ne"
    101, "NP", "the"
    101, "NP", "a"
table Rules_TextPreprocessing
  ID                  Counter
  SyntacticCategory   Integer
  GroupName           Text(255)
  Concepts            Memo
  ExtraInfo           Memo
  "BreakPoint Status" YesNo default false
  rows GroupName
    "First"
    "Second"
)");
    // Noun phrase clitics first, then the verb phrase's.
    EXPECT_EQ(doc.GetCliticRuleLabel(1), CString(u"Noun Phrase Clitic - the"));
    EXPECT_EQ(doc.GetCliticRuleLabel(2), CString(u"Noun Phrase Clitic - a"));
    EXPECT_EQ(doc.GetCliticRuleLabel(3), CString(u"Verb Phrase Clitic - ne"));
    EXPECT_EQ(doc.GetCliticRuleLabel(4), CString());
    EXPECT_EQ(doc.GetCliticRuleLabel(0), CString());

    CString longText;
    for (int i = 0; i < 1000; ++i)
        longText += u"0123456789";
    doc.SetTextPreprocessingRuleConcepts(1, longText);
    doc.SetTextPreprocessingRuleExtraInfo(0, u"info");
    doc.SetTextPreprocessingRuleBreakPoint(2, TRUE);
    // No such row: nothing is written.
    doc.SetTextPreprocessingRuleConcepts(2, u"x");
    doc.SetTextPreprocessingRuleBreakPoint(0, TRUE);
    EXPECT_EQ(Column(doc, u"Rules_TextPreprocessing", u"Concepts"),
        (std::vector<CString>{u"<null>", longText.Left(9999)}));
    EXPECT_EQ(Column(doc, u"Rules_TextPreprocessing", u"ExtraInfo"), (std::vector<CString>{u"info", u"<null>"}));
    ASSERT_TRUE(doc.OpenRuleRowAt(u"Rules_TextPreprocessing", 1));
    EXPECT_EQ(doc.RuleInt(u"BreakPoint Status"), -1);
    ASSERT_TRUE(doc.OpenRuleRowAt(u"Rules_TextPreprocessing", 0));
    EXPECT_EQ(doc.RuleInt(u"BreakPoint Status"), 0);
    EXPECT_TRUE(script.MessageTexts().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
