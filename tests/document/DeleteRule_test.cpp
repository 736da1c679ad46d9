// Deleting a rule by its address: which rows a code selects, where its table
// lives, and the rules that depend on a feature copying rule.
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// A rule table with the fields every lookup needs, and its rows.
std::string RuleTable(const std::string& table, const std::string& rows)
{
    return "table " + table +
        "\n  ID Counter\n  SyntacticCategory Integer\n  GroupName Text(255)\n  RulesName Text(255)\n"
        "  rows SyntacticCategory, GroupName, RulesName\n" + rows;
}

class DeleteRule : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    // Writes the databases afresh, every rule in place again.
    void Reset()
    {
        doc.CloseDatabase();
        CDaoDatabase::ReleaseAllConnections();
        // Three rules of group "G" in category 1, one in category 2, one of
        // another group: in every table a code can name.
        const std::string rows = "    1, \"G\", \"a\"\n    2, \"G\", \"b\"\n    1, \"H\", \"c\"\n"
                                 "    1, \"G\", \"d\"\n    1, \"G\", \"e\"\n";
        std::string schema = "database \"Test.mdb\"\n";
        for (const char* table : {"Rules_Clitic", "Rules_TextPreprocessing", "Rules_RelativizationRestructuring",
                                  "Rules_NounNounRelationshipRestructuring", "Rules_FindReplace",
                                  "Rules_TenseAspectMood", "Rules_Transfer"})
            schema += RuleTable(table, rows);
        schema += "database \"Ontology.mdb\"\n" + RuleTable("Rules_FeatureSetting", rows) +
            "database \"HebrewLexicon.mdb\"\n" + RuleTable("Rules_FeatureSetting", rows);
        folder.Write(schema);
        doc.CurrentLanguage = u"Test";
    }
    // The names of a table's rules in ID order.
    CString Names(const CString& database, const CString& table)
    {
        CString names;
        if (!doc.OpenDatabase(database) || !doc.OpenTableRecordset(table))
            return u"(missing)";
        for (CDaoRecordset& rs = *doc.CurrentRecordset; !rs.IsEOF(); rs.MoveNext())
            names += rs.GetFieldValue(u"RulesName").bstrVal;
        return names;
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(DeleteRule, EachCodeDeletesRuleNOfItsOwnSelection)
{
    const struct {
        int code;
        int category;
        const char16_t* group;
        int n;
        const char16_t* table;
        const char16_t* left;
    } cases[] = {
        {6, 1, u"G", 2, u"Rules_Clitic", u"abce"},                         // by category and group
        {6, 1, u"g", 1, u"Rules_Clitic", u"bcde"},                         // the engine ignores case
        {6, 1, u"G", 0, u"Rules_Clitic", u"abcde"},                        // no rule 0
        {6, 1, u"G", 4, u"Rules_Clitic", u"abcde"},                        // nor past the last
        {9, 1, u"G", 2, u"Rules_FindReplace", u"abce"},                    // by category and group
        {10, 1, u"G", 2, u"Rules_Transfer", u"acde"},                      // by group alone
        {3, 7, u"G", 2, u"Rules_TextPreprocessing", u"acde"},              // by group alone
        {22, 7, u"G", 4, u"Rules_RelativizationRestructuring", u"abcd"},
        {23, 7, u"G", 1, u"Rules_NounNounRelationshipRestructuring", u"bcde"},
        {21, 7, u"", 3, u"Rules_TenseAspectMood", u"abde"},                // the whole table
    };
    for (const auto& c : cases) {
        Reset();
        doc.LoadedRuleType = c.code;
        doc.DeleteRule(c.code, c.category, c.group, c.n, TRUE);
        EXPECT_EQ(Names(u"Test", c.table), CString(c.left)) << c.code << " rule " << c.n;
        const bool deleted = CString(c.left).GetLength() == 4;
        EXPECT_EQ(doc.LoadedRuleType, deleted ? 0 : c.code) << c.code << " rule " << c.n;
    }
    doc.RestructuringRulesChanged = FALSE;
    doc.DeleteRule(10, 1, u"G", 1, TRUE);
    EXPECT_TRUE(doc.RestructuringRulesChanged);
    doc.DeleteRule(24, 1, u"G", 1, TRUE);
    doc.DeleteRule(-1, 1, u"G", 1, TRUE);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(DeleteRule, FeatureSettingRulesAreDeletedFromTheOntology)
{
    doc.CurrentSourceTextType = 0;
    doc.DeleteRule(18, 1, u"G", 1, FALSE);
    EXPECT_EQ(Names(u"Ontology", u"Rules_FeatureSetting"), CString(u"bcde"));
    EXPECT_EQ(Names(u"HebrewLexicon", u"Rules_FeatureSetting"), CString(u"abcde"));
    EXPECT_TRUE(script.Messages().empty());
}

// A project built from the reference database, with a clitic rule of the
// noun phrase whose Features hold one field per feature position.
class DeleteFeatureCopyingRule : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.CopyBuilt("Sample.mdb", "Test.mdb");
        folder.CopyBuilt("Sample.mdb", "HebrewLexicon.mdb");
        doc.CurrentLanguage = u"Test";
        sourceFeatures = doc.GetFeatureCount(101, FALSE, u"");
        for (int i = 0; i < sourceFeatures + 4; ++i)
            original += (i ? u"," : u"") + CString(TCHAR(u'a' + i % 26));
        doc.WriteCliticRule(-1, 101, u"C", u"clitic", 0, u"ka", u"", original, u"", u"", u"", TRUE, FALSE, u"", u"",
                            TRUE);
        // The rewrite visits the rules of the groups it knows.
        ASSERT_TRUE(doc.OpenDatabase(u"Test") && doc.OpenTableRecordset(u"Rules_Groups"));
        CDaoRecordset& rs = *doc.CurrentRecordset;
        rs.AddNew();
        rs.SetFieldValue(u"RuleType", COleVariant(short(6)));
        rs.SetFieldValue(u"SyntacticCategory", COleVariant(short(101)));
        rs.SetFieldValue(u"GroupName", COleVariant(u"C"));
        rs.Update();
    }
    void AddFeatureCopyingRule(const CString& database, const CString& name, const CString& items, BOOL status)
    {
        ASSERT_TRUE(doc.OpenDatabase(database) && doc.OpenTableRecordset(u"Rules_FeatureCopying"));
        CDaoRecordset& rs = *doc.CurrentRecordset;
        rs.AddNew();
        rs.SetFieldValue(u"SyntacticCategory", COleVariant(short(101)));
        rs.SetFieldValue(u"GroupName", COleVariant(u"Agree"));
        rs.SetFieldValue(u"RulesName", COleVariant(name));
        rs.SetFieldValue(u"SourceFeature", COleVariant(items));
        rs.SetFieldValue(u"Status", COleVariant(short(status ? -1 : 0), VT_BOOL));
        rs.Update();
    }
    CString CliticFeatures()
    {
        EXPECT_TRUE(doc.OpenDatabase(u"Test") && doc.OpenRuleRowAt(u"Rules_Clitic", 0));
        return doc.CurrentRecordset->GetFieldValue(u"Features").bstrVal;
    }
    int Rules(const CString& database)
    {
        return doc.CountRulesInGroup(1, 101, u"Agree", TRUE, database);
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    int sourceFeatures = 0;
    CString original;
};

TEST_F(DeleteFeatureCopyingRule, AProjectRuleThatIsOnTakesItsPositionsWithIt)
{
    AddFeatureCopyingRule(u"Test", u"off", u"X^Y^", FALSE);
    AddFeatureCopyingRule(u"Test", u"on", u"A^B^", TRUE);
    // The features of the rule that is on occupy two positions after the
    // category's source features.
    CString before, after = original;
    for (int i = 0; i < sourceFeatures; ++i) {
        const int comma = after.Find(u',');
        before += after.Left(comma + 1);
        after = after.Mid(comma + 1);
    }
    const CString withCopied = before + u"p,q," + after;
    doc.WriteCliticRule(0, 101, u"C", u"clitic", 0, u"ka", u"", withCopied, u"", u"", u"", TRUE, FALSE, u"", u"",
                        TRUE);

    doc.DeleteRule(1, 101, u"Agree", 1, TRUE);  // off: nothing to take out
    EXPECT_EQ(CliticFeatures(), withCopied);
    EXPECT_EQ(Rules(u"Test"), 1);
    doc.DeleteRule(1, 101, u"Agree", 1, TRUE);
    EXPECT_EQ(CliticFeatures(), original);
    EXPECT_EQ(Rules(u"Test"), 0);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(DeleteFeatureCopyingRule, ASourceSideRuleLeavesTheProjectAlone)
{
    doc.CurrentSourceTextType = 0;
    AddFeatureCopyingRule(u"HebrewLexicon", u"on", u"A^B^", TRUE);
    doc.DeleteRule(1, 101, u"Agree", 1, FALSE);
    EXPECT_EQ(Rules(u"HebrewLexicon"), 0);
    EXPECT_EQ(CliticFeatures(), original);
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
