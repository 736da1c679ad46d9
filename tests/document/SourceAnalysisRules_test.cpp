/*
 * Checks how CQM1Doc loads, saves and counts two kinds of analysis rules: disambiguation rules,
 * found in the ontology by group and number, and speech style rules, found by table row. The
 * fixture writes small databases from one text into a program folder, and the calls on the doc
 * then work on those files. Saving tests read the same row back through the loader, two of them
 * starting from prebuilt databases copied into the folder. Each test ends by requiring that no
 * message was shown, so a database error surfaces even where the values happen to match.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The "Split" rules are rows 0, 3 and 5 of the ontology's table; the project
// has a table of the same name that must never be read.
const std::string Databases = R"(
database "Ontology.mdb"
table Rules_DeleteAmbiguousPOSTags
  ID                  Counter
  SyntacticCategory   Integer
  GroupName           Text(255)
  RulesName           Text(255)
  Status              YesNo default true
  Comment             Memo
  References          Memo
  FirstWordPOS        Integer
  SecondWordPOS       Integer
  DeleteAmbiguousWord Integer
  Environment         Memo
  Concepts            Memo
  rows SyntacticCategory, GroupName, RulesName, Status, FirstWordPOS, SecondWordPOS, DeleteAmbiguousWord, Environment, Concepts, References
    1, "Split", "one", true, 1, 2, 0, "env", "c1", "1,1,1,1^"
    1, "Other", "x", true, 1, 2, 0, "", "", ""
    1, "split", "lower case", true, 1, 2, 0, "", "", ""
    7, "Split", "two", null, 3, 4, 1, null, null, null
    1, "Other", "y", false, 1, 2, 0, "", "", ""
    1, "Split", "three", false, 2, 5, 1, "", "", ""
database "HebrewLexicon.mdb"
table Rules_DeleteAmbiguousPOSTags
  ID                  Counter
  GroupName           Text(255)
  RulesName           Text(255)
  row GroupName="Split", RulesName="hebrew"
database "English.mdb"
table Rules_SpeechStyles
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  Status            YesNo default true
  Comment           Memo
  CommentFonts      Memo
  References        Memo
  InputFeatures     Memo
  OutputFeatures    Memo
  rows InputFeatures, OutputFeatures, Comment, CommentFonts, Status
    "in0", "out0", "c0", "f0", false
    "in1", "out1", "", "", null
    "in2", "", "", "", true
    "in3", "", "", "", true
    "in4", "", "", "", true
database "Formal.mdb"
table Rules_SpeechStyles
  ID                Counter
  Status            YesNo default true
  Comment           Memo
  CommentFonts      Memo
  InputFeatures     Memo
  OutputFeatures    Memo
  row InputFeatures="formal"
)";

// The start values are markers that no row in these tests holds. A loader that finds nothing must
// leave them alone, so "untouched" and 99 tell "not written" apart from "written as empty or 0".
struct PosRule {
    CString name = u"untouched", environment, concepts, comment;
    int first = 99, second = 99, deleted = 99, status = 99;
};

// Wraps the long call so that a test names only the group and the rule number. n counts from 1
// within the group, while the result is the rule's row in the whole table counted from 0, or -1
// when the group has no such rule.
int Load(CQM1Doc& doc, const CString& group, int n, PosRule& r)
{
    return doc.LoadDeleteAmbiguousPOSTagsRule(group, n, &r.name, &r.first, &r.second, &r.deleted, &r.environment,
                                              &r.concepts, &r.comment, &r.status);
}

// GoogleTest builds a new fixture for each test, so rules saved by one test are not seen by the
// next. The doc already exists when SetUp writes the databases, so they have to be opened by later
// calls, not by its constructor.
class SourceAnalysisRules : public ::testing::Test {
protected:
    void SetUp() override { folder.Write(Databases); }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(SourceAnalysisRules, DisambiguationRulesAreReadFromTheOntologyByExactGroup)
{
    // The Hebrew source side is current, and so is the Hebrew database.
    doc.CurrentSourceTextType = 0;
    // The Hebrew database holds one "Split" rule of its own. If the loader read the current
    // database, asking for rule 2 would find nothing instead of row 3.
    ASSERT_TRUE(doc.OpenDatabase(u"HebrewLexicon"));
    PosRule r;
    // "Split" stands in rows 0, 3 and 5, so its second rule is row 3. That row has category 7
    // where the others have 1, which shows that the category does not take part in the search.
    EXPECT_EQ(Load(doc, u"Split", 2, r), 3);
    EXPECT_EQ(r.name, CString(u"two"));
    EXPECT_EQ(r.first, 3);
    EXPECT_EQ(r.second, 4);
    EXPECT_EQ(r.deleted, 1);
    // The row stores null for these texts, and null must come back as an empty string.
    EXPECT_EQ(r.environment, CString());
    EXPECT_EQ(r.concepts, CString());
    EXPECT_EQ(Load(doc, u"Split", 3, r), 5);
    EXPECT_EQ(r.status, 0);
    // The group is compared with its case: "split" finds row 2 alone, and "SPLIT" below finds
    // nothing.
    EXPECT_EQ(Load(doc, u"split", 1, r), 2);
    EXPECT_EQ(r.name, CString(u"lower case"));

    PosRule untouched;
    EXPECT_EQ(Load(doc, u"Split", 4, untouched), -1);
    EXPECT_EQ(Load(doc, u"SPLIT", 1, untouched), -1);
    // A failed load writes no output, so callers can tell the result only from the -1.
    EXPECT_EQ(untouched.name, CString(u"untouched"));
    EXPECT_EQ(untouched.status, 99);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(SourceAnalysisRules, SavingADisambiguationRuleStoresCategoryOneAndNoReferences)
{
    // A source type other than the ontology's is set on purpose: the save must reach the
    // ontology's table regardless of it.
    doc.CurrentSourceTextType = 1;
    doc.LoadedRuleType = 19;
    doc.SaveDeleteAmbiguousPOSTagsRule(0, u"Split", u"renamed", 2, 1, 1, u"after a verb", u"bank", u"why", 0);
    // These rules are not loaded by the generator: its cache is left alone.
    EXPECT_EQ(doc.LoadedRuleType, 19);
    PosRule r;
    ASSERT_EQ(Load(doc, u"Split", 1, r), 0);
    EXPECT_EQ(r.name, CString(u"renamed"));
    EXPECT_EQ(r.first, 2);
    EXPECT_EQ(r.second, 1);
    EXPECT_EQ(r.deleted, 1);
    EXPECT_EQ(r.environment, CString(u"after a verb"));
    EXPECT_EQ(r.concepts, CString(u"bank"));
    EXPECT_EQ(r.comment, CString(u"why"));
    EXPECT_EQ(r.status, 0);
    // RuleText takes no row, so it relies on the Load above having left row 0 current. That row
    // began with "1,1,1,1^" as its references, and the save has emptied them.
    EXPECT_EQ(doc.RuleText(u"References"), CString());

    // Row 3 had category 7 and a null status. Saving turns the category into 1 and stores status 1
    // as a true YesNo, which reads back as -1.
    doc.SaveDeleteAmbiguousPOSTagsRule(3, u"Split", u"", 1, 2, 0, u"", u"", u"", 1);
    ASSERT_EQ(Load(doc, u"Split", 2, r), 3);
    EXPECT_EQ(doc.RuleInt(u"SyntacticCategory"), 1);
    EXPECT_EQ(r.status, -1);

    // Position -1 appends. Six rows existed, so the new rule is row 6 and the fourth of its group.
    doc.SaveDeleteAmbiguousPOSTagsRule(-1, u"Split", u"four", 1, 2, 0, u"", u"", u"", 1);
    EXPECT_EQ(Load(doc, u"Split", 4, r), 6);
    // A position past the end writes nothing.
    doc.SaveDeleteAmbiguousPOSTagsRule(7, u"Split", u"five", 1, 2, 0, u"", u"", u"", 1);
    EXPECT_EQ(Load(doc, u"Split", 5, r), -1);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(SourceAnalysisRules, SpeechStylesAreRowsReadByPosition)
{
    CString in, out, comment, fonts;
    int status = 5;
    // The last argument picks the database: an empty name reads the rows of English.mdb here, and
    // "Formal" further down reads Formal.mdb.
    doc.GetSpeechStyleRule(0, &in, &out, &comment, &fonts, &status, u"");
    EXPECT_EQ(in + out + comment + fonts, CString(u"in0out0c0f0"));
    EXPECT_EQ(status, 0);
    doc.GetSpeechStyleRule(1, &in, &out, &comment, &fonts, &status, u"");
    EXPECT_EQ(in, CString(u"in1"));
    // Past the end every output is empty.
    for (int row : {5, 7, -1}) {
        // Status is reset on each pass so that a 0 must have been written by this call and is not
        // left over from the one before.
        status = 5;
        doc.GetSpeechStyleRule(row, &in, &out, &comment, &fonts, &status, u"");
        EXPECT_EQ(in + out + comment + fonts, CString()) << row;
        EXPECT_EQ(status, 0) << row;
    }
    doc.GetSpeechStyleRule(0, &in, &out, &comment, &fonts, &status, u"Formal");
    EXPECT_EQ(in, CString(u"formal"));
    // The Formal row names no status, so it takes the column default of true, read as -1.
    EXPECT_EQ(status, -1);
    EXPECT_TRUE(script.Messages().empty());
}

TEST(SpeechStyleRules, SavingPastTheEndGrowsTheTableWithRulesThatAreOff)
{
    CTestProgramFolder folder;
    folder.CopyBuilt("Sample.mdb", "English.mdb");
    CTestScript script;
    CQM1Doc doc;
    // Row 4 is the fifth row, so the count must become 5, with rows 0 to 3 blank and off and only
    // the last one carrying the saved values.
    doc.SaveSpeechStyleRule(4, u"in", u"out", u"comment", u"fonts", 1);
    EXPECT_EQ(doc.CountRulesInGroup(16, 0, u"", TRUE, u""), 5);
    CString in, out, comment, fonts;
    int status = 5;
    for (int row = 0; row < 4; ++row) {
        doc.GetSpeechStyleRule(row, &in, &out, &comment, &fonts, &status, u"");
        EXPECT_EQ(in + out + comment + fonts, CString()) << row;
        EXPECT_EQ(status, 0) << row;
    }
    doc.GetSpeechStyleRule(4, &in, &out, &comment, &fonts, &status, u"");
    EXPECT_EQ(in + u"/" + out + u"/" + comment + u"/" + fonts, CString(u"in/out/comment/fonts"));
    EXPECT_EQ(status, -1);

    // A rewrite of an existing rule empties its references.
    ASSERT_TRUE(doc.OpenRuleRowAt(u"Rules_SpeechStyles", 2));
    // SaveSpeechStyleRule has no parameter for references, so the test plants some directly in row
    // 2. Edit has to come before the field is set, and Update is what stores it.
    doc.CurrentRecordset->Edit();
    doc.CurrentRecordset->SetFieldValue(u"References", u"4,8,1,1^");
    doc.CurrentRecordset->Update();
    doc.SaveSpeechStyleRule(2, u"a", u"b", u"", u"", 0);
    ASSERT_TRUE(doc.OpenRuleRowAt(u"Rules_SpeechStyles", 2));
    EXPECT_EQ(doc.RuleText(u"References"), CString());
    EXPECT_EQ(doc.RuleText(u"InputFeatures"), CString(u"a"));
    EXPECT_EQ(doc.CountRulesInGroup(16, 0, u"", TRUE, u""), 5);
    EXPECT_TRUE(script.Messages().empty());
}

TEST(DisambiguationRules, SavedRulesReadBackFromTheOntologyOfTheProgramFolder)
{
    CTestProgramFolder folder;
    folder.CopyBuilt("Ontology.mdb");
    CTestScript script;
    CQM1Doc doc;
    doc.SaveDeleteAmbiguousPOSTagsRule(-1, u"Zz test group", u"name", 1, 2, 1, u"env", u"concepts", u"comment", 1);
    PosRule r;
    // The prebuilt ontology may hold other rules, so only a found row is required, not a fixed
    // position.
    ASSERT_GE(Load(doc, u"Zz test group", 1, r), 0);
    EXPECT_EQ(r.name + r.environment + r.concepts + r.comment, CString(u"nameenvconceptscomment"));
    // Packs three one-digit values into one check: 1 * 100 + 2 * 10 + 1 = 121.
    EXPECT_EQ(r.first * 100 + r.second * 10 + r.deleted, 121);
    EXPECT_EQ(r.status, -1);
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
