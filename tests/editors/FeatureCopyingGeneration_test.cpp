// What the feature copying editor stores is what the generator applies: the
// rule built from the editor's positions and copied features, saved through
// the document, read back by the rule loader and applied to a verse.
#include "document/QM1Doc.h"
#include "editors/FeatureCopying/FeatureCopyingRule.h"
#include "editors/Frame/StructurePositions.h"
#include "generator/ExecuteRules.h"
#include "platform/testing.h"
#include "tests/generator/CategoryNamesFixture.h"
#include "tests/generator/RecordingCallbacks.h"
#include "tests/generator/VerseFixture.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/TreeAndRows.h"

#include <gtest/gtest.h>

namespace {
namespace ZARN_UNITY_ID {

namespace {

TEST(FeatureCopyingGeneration, ARuleBuiltAsTheEditorStoresItCopiesItsFeaturesOntoTheVerb)
{
    CTestProgramFolder folder;
    folder.CopyBuilt("English.mdb");
    const CString database = folder.Path() + u"/English.mdb";
    // The demo's rules go before the document opens the database, so the rule saved below can be
    // read back as number 1 of its group.
    TreeAndRows::Execute(database, u"DELETE FROM Rules_FeatureCopying");
    TreeAndRows::Execute(database, u"DELETE FROM Rules_FeatureCollapsing");
    // The rule names its own source feature; the demo's are not wanted here.
    TreeAndRows::Execute(database, u"DELETE FROM Features_Source");
    // Each value is stored as name/character and closed by "|", so a "D" in the noun's label
    // stands for Dual.
    TreeAndRows::Execute(database, u"INSERT INTO Features_Source (SyntacticCategory, FeatureName, FeatureValues) "
                                   u"VALUES (1, 'Number', 'Singular/S|Dual/D|Trial/T|Plural/P|')");
    CQM1Doc doc;
    doc.CurrentLanguage = u"English";
    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    SetCategoryNames(doc);
    CTestScript script;

    // { . N- ; run V- }: the noun is the source, the verb the destination.
    StructurePositions positions(FeatureCopyingPositionCapacity);
    // Inserting at Count() appends, so the positions keep this order: the noun gets index 1 and
    // the verb index 2.
    for (const ConstituentPosition& p : {ConstituentPosition{u"{", u"c-", u""}, ConstituentPosition{u".", u"N-", u""},
             ConstituentPosition{u"Arun", u"V-", u""}, ConstituentPosition{u"}", u"", u""}})
        ASSERT_TRUE(positions.Insert(positions.Count(), p));
    FeatureCopyingRuleLists lists;
    // The 1 and 2 are the zero-based source and destination positions; they head the stored text
    // as "1**2**".
    lists.InputStructureTexts[0] = WriteFeatureCopyingStructureText(positions, 1, 2, true);
    lists.StructureComments[0] = u"  Subject agreement";
    lists.CopiedFeatureList[0] = FeatureCopyingRuleLists::CopiedFeatureEntry(u"Number", u"Subject Number", SourceUnavailable);
    lists.CopiedFeatureList[1] = FeatureCopyingRuleLists::CopiedFeatureEntry(u"Gender", u"Subject Gender", u"Feminine");
    FeatureCopyingRuleFields rule;
    rule.RulesName = u"  Agreement";
    // The same category as the Number row inserted into Features_Source above.
    rule.SourceSyntacticCategory = 1;
    lists.JoinCopyingStructures(rule);
    // The two functions supply what the lists do not hold: a column width, and the character for a
    // feature's value.
    lists.JoinCopiedFeatures(rule, [](const CString&) { return 60; },
        [](const CString& feature, const CString& value) {
            return feature == u"Gender" && value == u"Feminine" ? CString(u"F") : CString(u"-");
        });
    // Each position is stored as word and category, each closed by "~|", on a line of its own, and
    // ">|<" ends the structure.
    EXPECT_EQ(rule.Structure, u"1**2**{~|c-~|\r\n.~|N-~|\r\nArun~|V-~|\r\n}~|~|\r\n>|<");
    // One character per copied feature, in list order: "-" for Number, "F" for Gender with its
    // Feminine default.
    EXPECT_EQ(rule.DefaultCharacters, u"-F");
    doc.SaveFeatureCopyingRule(-1, 2, u"Agreement", rule.RulesName, rule.SourceSyntacticCategory, rule.SourceFeature,
        rule.Structure, rule.NewName, rule.Comment, rule.CommentFonts, rule.Status, rule.NameFonts, rule.ColumnWidth,
        rule.DefaultValue, rule.DefaultCharacters, rule.GrammarTopics, rule.TypeOfRule, rule.OutputStructures);
    EXPECT_TRUE(script.MessageTexts().empty());

    BOOL found = FALSE;
    const CString text = doc.FormatLoadedRule(1, 2, u"Agreement", 1, found);
    // The text is applied below, so the test cannot go on without it.
    ASSERT_TRUE(found);
    CExecuteRules engine;
    CRecordingCallbacks window;
    engine.Document = &doc;
    engine.Window = &window;
    // Four words for the rule's four positions. The noun's label ends in "DM" and the verb's in
    // "Px", so a copied feature cannot be mistaken for one the verb already had.
    LoadVerse(doc, engine, {{u"{", u"C-D"}, {u"dog", u"N-1AbDM"}, {u"run", u"V-1APx"}, {u"}"}});
    AimAtRule(engine, 1, 2, u"Agreement", 1, 2);
    engine.ApplyRuleAtPosition(text);
    ASSERT_TRUE(engine.RuleApplied);
    // Index 2 is "run": "V-1APx" keeps "V-1A", "P" gives way to the noun's "D" and "x" to its "M".
    // The default "F" is not used, since the noun has a Gender of its own.
    EXPECT_EQ(doc.TranslationFeatures[2], CString(u"V-1ADM")) << "the noun's Number and Gender end the verb's label";

    // Reopened, the rule shows what was built.
    FeatureCopyingRuleFields reopened;
    // Loads into fresh fields under the same group number and name as the save, so what follows
    // comes from the database and not from the rule still in memory. A result of 0 means it
    // loaded.
    ASSERT_EQ(reopened.Load(doc, 2, u"Agreement", 1, CString()), 0);
    FeatureCopyingRuleLists shown;
    // Split undoes the two joins above, so its lists can be compared with the ones the rule was
    // built from.
    ASSERT_TRUE(shown.Split(reopened));
    EXPECT_EQ(shown.InputStructureTexts[0], lists.InputStructureTexts[0]);
    EXPECT_EQ(shown.CopiedFeatureList[1], lists.CopiedFeatureList[1]);
    // The two leading blanks are part of the stored comment and must survive the round trip.
    EXPECT_EQ(shown.StructureComments[0], u"  Subject agreement");
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
