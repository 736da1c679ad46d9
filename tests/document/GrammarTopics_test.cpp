// Grammar topics: the "name/key|" list of a project, the rules filed under a
// topic's key, taking a topic out of the rules, and renaming residue topics.
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Position matters: list t passed to Project fills the table at position t here. The ninth list
// therefore belongs to Rules_Transfer and the tenth to Rules_PronounIdentification, which is why
// the tests pad with {} to reach them.
const char* const RuleTables[] = {
    "Rules_Lexical", "Rules_FeatureCopying", "Rules_Spellout",        "Rules_WordMorphophonemic",
    "Rules_Clitic",  "Rules_Movement",       "Rules_PhraseStructure", "Rules_FindReplace",
    "Rules_Transfer", "Rules_PronounIdentification",
};

// A project with a topic list (or no row) and rule tables whose rows carry
// the given GrammarTopics values, each table its own list.
std::string Project(const std::string& topicsRow, const std::vector<std::vector<std::string>>& topicsPerTable)
{
    // topicsRow is pasted straight after the column declarations. An empty string leaves
    // Rules_Topics without a row, while "  row\n" gives it a row with no Topics value.
    std::string text = "database \"English.mdb\"\ntable Rules_Topics\n  ID Counter\n  Topics Memo\n" + topicsRow;
    // "Kinship" is stored twice so that a rename of the first match can be told from a rename of
    // both.
    text += "table Residue_Topic_Names\n  ID Counter\n  ResidueTopicNames Text(255)\n"
            "  rows ResidueTopicNames\n    \"Word order\"\n    \"Kinship\"\n    \"Kinship\"\n";
    for (std::size_t t = 0; t < std::size(RuleTables); ++t) {
        text += std::string("table ") + RuleTables[t] +
                "\n  ID Counter\n  SyntacticCategory Integer\n  GroupName Text(255)\n  RulesName Memo\n"
                "  GrammarTopics Memo\n";
        // A missing or empty list still creates the table, just without rows, so a query over the
        // rule tables finds it.
        if (t < topicsPerTable.size() && !topicsPerTable[t].empty()) {
            text += "  rows RulesName, GrammarTopics\n";
            // The value goes in as raw script text, so callers bring their own quotes: "\"1\"" is
            // the text 1, "\"\"" is empty text and "null" is a null.
            for (const std::string& topics : topicsPerTable[t])
                text += "    \"r\", " + topics + "\n";
        }
    }
    return text;
}

class GrammarTopics : public ::testing::Test {
protected:
    // Only the language is set here; each test writes its own English.mdb before its first call on
    // doc.
    void SetUp() override { doc.CurrentLanguage = u"English"; }
    // GrammarTopics of the rows of a table, in ID order.
    std::vector<CString> TopicsOf(const char* table)
    {
        // Reading goes through doc itself and replaces its current database and recordset, so call
        // this after the operation under test.
        std::vector<CString> topics;
        EXPECT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(CString::FromUtf8(table)));
        for (CDaoRecordset& rs = *doc.CurrentRecordset; !rs.IsEOF(); rs.MoveNext())
            topics.push_back(rs.GetFieldValue(u"GrammarTopics").ToString());
        return topics;
    }
    // Members are destroyed in reverse order, so doc goes first and the folder that holds its
    // files goes last. Keep this order.
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(GrammarTopics, TheListIsReadByNameAndByKey)
{
    folder.Write(Project("  row Topics=\"Word order/1|Agreement/2|\"\n", {}));
    EXPECT_EQ(doc.GetRuleTopics(), CString(u"Word order/1|Agreement/2|"));
    EXPECT_EQ(doc.GetRuleTopicNames(), CString(u"Word order|Agreement|"));
    // A name must match a whole item name: "order" is merely the end of "Word order", and
    // "Agreement/2" drags the key along, so both give an empty key.
    const struct {
        const char16_t* name;
        const char16_t* key;
    } entries[] = {{u"Agreement", u"2"}, {u"Word order", u"1"}, {u"order", u""}, {u"Agreement/2", u""}, {u"", u""}};
    for (const auto& e : entries)
        EXPECT_EQ(doc.GetRuleTopicEntry(e.name), CString(e.key)) << CString(e.name).ToUtf8();
    EXPECT_EQ(doc.FindRuleTopicByKey(u"1", u""), CString(u"Word order"));
    EXPECT_EQ(doc.FindRuleTopicByKey(u"2", u""), CString(u"Agreement"));
    EXPECT_EQ(doc.FindRuleTopicByKey(u"3", u""), CString());

    // A list whose last item lacks its "|": its name is still found, its key not.
    doc.SetRuleTopics(u"Word order/1|Agreement/12");
    // The lookup by name takes what follows "/" up to the end of the text, giving 12. The lookup
    // by key needs the closing "|", and the name list keeps "/12" for the same reason.
    EXPECT_EQ(doc.GetRuleTopicEntry(u"Agreement"), CString(u"12"));
    EXPECT_EQ(doc.FindRuleTopicByKey(u"12", u""), CString());
    EXPECT_EQ(doc.GetRuleTopicNames(), CString(u"Word order|Agreement/12"));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(GrammarTopics, AnotherDatabaseCanBeAskedForAKey)
{
    // Key 4 exists in both projects under different names, so the name that comes back tells which
    // database was read.
    folder.Write("database \"Other.mdb\"\ntable Rules_Topics\n  ID Counter\n  Topics Memo\n"
                 "  row Topics=\"Clitics/4|\"\n");
    folder.Write(Project("  row Topics=\"Word order/4|\"\n", {}));
    EXPECT_EQ(doc.FindRuleTopicByKey(u"4", u"Other"), CString(u"Clitics"));
    // An empty database name means the current project, even right after a call that read Other.
    EXPECT_EQ(doc.FindRuleTopicByKey(u"4", u""), CString(u"Word order"));
}

TEST_F(GrammarTopics, WithoutItsRowTheListIsEmptyAndCannotBeWritten)
{
    folder.Write(Project("", {}));
    // With no row to hold the list, the write is dropped without a message, and no row is added
    // for it.
    doc.SetRuleTopics(u"Word order/1|");
    EXPECT_EQ(doc.GetRuleTopics(), CString());
    EXPECT_EQ(doc.GetRuleTopicEntry(u"Word order"), CString());
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(GrammarTopics, RulesAreCountedByWholeKeysInTheTablesThatCarryTopics)
{
    // Key 1 is counted in "1" and "3|1" of the first table, in "2|1|4" of the fourth and in "1|2"
    // of the ninth, which makes 4. "11", "12|13" and the tenth table add nothing.
    folder.Write(Project("  row\n", {{"\"1\"", "\"11\"", "\"3|1\""},
                                     {"\"12|13\"", "null", "\"\""},
                                     {},
                                     {"\"2|1|4\""},
                                     {}, {}, {}, {},
                                     {"\"1|2\""},
                                     {"\"1\""}}));  // pronoun identification is not among them
    EXPECT_EQ(doc.CountRulesWithTopic(u"1"), 4);
    EXPECT_EQ(doc.CountRulesWithTopic(u"2"), 2);
    EXPECT_EQ(doc.CountRulesWithTopic(u"13"), 1);
    EXPECT_EQ(doc.CountRulesWithTopic(u"5"), 0);
    // An empty key matches no rule, although one row holds empty text and another a null.
    EXPECT_EQ(doc.CountRulesWithTopic(u""), 0);
    // A key is a value of the query, never part of it.
    EXPECT_EQ(doc.CountRulesWithTopic(u"1' OR '1'='1"), 0);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(GrammarTopics, RemovingATopicTakesOnlyThatKeyOutOfTheRules)
{
    folder.Write(Project("  row\n", {{"\"4|7|9\"", "\"7\"", "\"77\"", "\"7|7\""},
                                     {}, {}, {}, {}, {}, {}, {},
                                     {"\"7|2\"", "\"2|7\""},
                                     {"\"7\""}}));
    // The argument is a whole list item, "name/key"; the part after the slash is what gets
    // removed.
    doc.RemoveGrammarTopicFromRules(u"Agreement/7");
    // One occurrence goes per row: "4|7|9" becomes "4|9" with a single bar left, "7" becomes
    // empty, and "7|7" keeps one 7. "77" is a different key and stays.
    EXPECT_EQ(TopicsOf("Rules_Lexical"), std::vector<CString>({u"4|9", u"", u"77", u"7"}));
    EXPECT_EQ(TopicsOf("Rules_Transfer"), std::vector<CString>({u"2", u"2"}));
    EXPECT_EQ(TopicsOf("Rules_PronounIdentification"), std::vector<CString>({u"7"}));
    // The one rule still counted is the former "7|7"; the pronoun identification row also holds 7
    // but is not part of the count.
    EXPECT_EQ(doc.CountRulesWithTopic(u"7"), 1);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(GrammarTopics, AResidueTopicIsRenamedAtItsFirstExactMatch)
{
    folder.Write(Project("  row\n", {}));
    doc.RenameResidueTopic(u"Word Order", u"word order");  // case differs: nothing
    // The new name comes first and the old name second.
    doc.RenameResidueTopic(u"Kin terms", u"Kinship");
    // Positions count from 1. Row 2 takes the new name and its duplicate in row 3 keeps the old
    // one.
    EXPECT_EQ(doc.GetResidueTopicAt(1), CString(u"Word order"));
    EXPECT_EQ(doc.GetResidueTopicAt(2), CString(u"Kin terms"));
    EXPECT_EQ(doc.GetResidueTopicAt(3), CString(u"Kinship"));
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
