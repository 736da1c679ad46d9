// Clitic and affix-hopping rule rows: reading back what was written, the
// clitic tag lists, and the row positions readers and writers share.
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Each test gets its own copy of the sample database, and its rows start at position 0 because the
// rule tables the tests write to are empty at first. Members are destroyed in reverse order, so
// the document goes before the script and the folder; keep it declared last.
class CliticRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The copy's name has to match the language name set next and the name the helpers below
        // pass to OpenDatabase.
        folder.CopyBuilt("Sample.mdb", "Test.mdb");
        doc.CurrentLanguage = u"Test";
    }
    // A simple clitic rule with only what the lookups need.
    void Add(int category, const CString& group, const CString& name, int cliticType, const CString& clitic,
             const CString& tag)
    {
        // Position -1 appends a row. After four empty texts, TRUE and FALSE are the status and the
        // attaches flag, and the final TRUE empties References.
        doc.WriteCliticRule(-1, category, group, name, cliticType, clitic, tag, u"", u"", u"", u"", TRUE, FALSE,
                            u"", u"", TRUE);
    }
    // Positions here count from 0 over the whole table, while the rule numbers given to
    // GetCliticRule count from 1 within one category and group.
    COleVariant Field(const CString& table, int position, LPCTSTR field)
    {
        EXPECT_TRUE(doc.OpenDatabase(u"Test") && doc.OpenRuleRowAt(table, position));
        return doc.CurrentRecordset->GetFieldValue(field);
    }
    void SetField(const CString& table, int position, LPCTSTR field, const COleVariant& value)
    {
        // A failed ASSERT leaves only this helper, not the test that called it. It also needs a
        // function returning void, which is why Field uses EXPECT instead.
        ASSERT_TRUE(doc.OpenDatabase(u"Test") && doc.OpenRuleRowAt(table, position));
        doc.CurrentRecordset->Edit();
        // A null variant stores a database Null, which is different from the empty text that an
        // ordinary write leaves.
        if (value.IsNull())
            doc.CurrentRecordset->SetFieldValueNull(field);
        else
            doc.CurrentRecordset->SetFieldValue(field, value);
        doc.CurrentRecordset->Update();
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(CliticRules, RuleNOfAGroupIsReadBackWithItsPositionInTheWholeTable)
{
    Add(101, u"Case", u"first", 0, u"ka", u"Acc");
    Add(102, u"Case", u"other category", 0, u"x", u"");
    Add(101, u"case", u"other spelling", 0, u"y", u"");
    // The four rows land at positions 0 to 3. Category 101 with group "Case" owns only positions 0
    // and 3, so its rule 2 must come back as position 3.
    doc.WriteCliticRule(-1, 101, u"Case", u"second", 2, u"ni (gloss)", u"Dat", u"feat", u"comment", u"cfonts",
                        u"nfonts", FALSE, TRUE, u"101|,A", u"topic", TRUE);
    CString name, clitic, tag, features, comment, commentFonts, nameFonts, input, topics;
    // No expected result is 9, so an output the call fails to fill shows up in the checks below.
    int type = 9, status = 9, attaches = 9;
    EXPECT_EQ(doc.GetCliticRule(101, u"Case", 2, name, type, clitic, tag, features, comment, commentFonts, nameFonts,
                                status, attaches, input, topics, u""),
              3);
    EXPECT_EQ(name, CString(u"second"));
    EXPECT_EQ(type, 2);
    EXPECT_EQ(clitic, CString(u"ni (gloss)"));
    EXPECT_EQ(tag, CString(u"Dat"));
    EXPECT_EQ(features, CString(u"feat"));
    EXPECT_EQ(comment, CString(u"comment"));
    EXPECT_EQ(commentFonts, CString(u"cfonts"));
    EXPECT_EQ(nameFonts, CString(u"nfonts"));
    EXPECT_EQ(status, 0);
    // The flags come back as stored: TRUE reads as -1 and FALSE as 0, so compare with zero rather
    // than with TRUE.
    EXPECT_EQ(attaches, -1);
    EXPECT_EQ(input, CString(u"101|,A"));
    EXPECT_EQ(topics, CString(u"topic"));

    // No rule 0, none past the group's last, none in a group spelt otherwise:
    // the outputs stay as they were.
    for (int n : {0, 3}) {
        name = u"kept";
        EXPECT_EQ(doc.GetCliticRule(101, u"Case", n, name, type, clitic, tag, features, comment, commentFonts,
                                    nameFonts, status, attaches, input, topics, u""),
                  -1);
        EXPECT_EQ(name, CString(u"kept"));
    }
    // Group names match by exact case: "case" is a group of its own, whose rule 1 sits at position
    // 2.
    EXPECT_EQ(doc.GetCliticRule(101, u"case", 1, name, type, clitic, tag, features, comment, commentFonts,
                                nameFonts, status, attaches, input, topics, u""),
              2);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(CliticRules, EmptyFieldsReadAsTheirDefaults)
{
    Add(101, u"G", u"r", 0, u"ka", u"");
    SetField(u"Rules_Clitic", 0, u"CliticAttaches", COleVariant::Null());
    SetField(u"Rules_Clitic", 0, u"CliticType", COleVariant::Null());
    SetField(u"Rules_Clitic", 0, u"Features", COleVariant::Null());
    // Features starts as "x" to prove that a Null field overwrites the output with an empty text
    // instead of leaving it alone.
    CString name, clitic, tag, features = u"x", comment, commentFonts, nameFonts, input, topics;
    int type = 9, status = 9, attaches = 9;
    ASSERT_EQ(doc.GetCliticRule(101, u"G", 1, name, type, clitic, tag, features, comment, commentFonts, nameFonts,
                                status, attaches, input, topics, u""),
              0);
    // Status was not set to Null; -1 is the TRUE that Add wrote.
    EXPECT_EQ(status, -1);
    EXPECT_EQ(attaches, 0);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(features, CString());
}

TEST_F(CliticRules, WritingRewritesTheRowAtAPositionOrNothingAndMarksTheLoader)
{
    Add(101, u"G", u"one", 0, u"ka", u"");
    Add(101, u"G", u"two", 0, u"ki", u"");
    // References is filled directly in the table, since a write through Add would leave it empty
    // and the two rewrites below could not be told apart.
    SetField(u"Rules_Clitic", 1, u"References", COleVariant(u"4,8,1,1^"));
    doc.LoadedRuleType = 6;
    doc.WriteCliticRule(1, 101, u"G", u"two again", 0, u"ko", u"", u"", u"", u"", u"", TRUE, FALSE, u"", u"", FALSE);
    // A successful write resets the loaded rule type to 0, so 6 cannot survive it.
    EXPECT_EQ(doc.LoadedRuleType, 0);
    EXPECT_EQ(Field(u"Rules_Clitic", 1, u"RulesName"), COleVariant(u"two again"));
    EXPECT_EQ(Field(u"Rules_Clitic", 1, u"References"), COleVariant(u"4,8,1,1^")) << "kept unless asked";
    doc.WriteCliticRule(1, 101, u"G", u"two", 0, u"ko", u"", u"", u"", u"", u"", TRUE, FALSE, u"", u"", TRUE);
    EXPECT_EQ(Field(u"Rules_Clitic", 1, u"References"), COleVariant(u""));

    // The position just past the last row writes nothing, silently.
    doc.LoadedRuleType = 6;
    doc.WriteCliticRule(2, 101, u"G", u"three", 0, u"ku", u"", u"", u"", u"", u"", TRUE, FALSE, u"", u"", TRUE);
    EXPECT_EQ(doc.CountRulesInGroup(6, 101, u"G", TRUE, u""), 2);
    // The type stays 6 because no row changed, which separates this case from a real write.
    EXPECT_EQ(doc.LoadedRuleType, 6);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(CliticRules, TagsAndTheFormsThatCarryThem)
{
    // Type 0 puts the hyphen after the form and type 2 before it, and a gloss in parentheses is
    // dropped. So "ka (acc)" gives "ka-", "ko" gives "-ko", and the repeated "ka" adds nothing:
    // "ka-|-ko|".
    Add(101, u"G", u"a", 0, u"ka (acc)", u"Acc");
    Add(101, u"G", u"b", 2, u"ko", u"Acc");
    Add(101, u"G", u"c", 0, u"ka", u"Acc");       // the same shape again
    Add(101, u"G", u"d", 1, u"wa", u"Top");       // second position: like a post-clitic
    Add(101, u"G", u"e", 0, u"zi", u"");          // no tag
    Add(102, u"G", u"f", 0, u"ve", u"Tense");
    // After the counts 2|2 come 2 + 1 + 4 = 7 entries that are not forms, then 2 x 2 = 4 cells.
    // Each cell becomes a form of its own with the rule's hyphen, and the text outside the table
    // markers is ignored.
    Add(101, u"G", u"g", 2, u"Head>|<2|2|r1|r2|x|c1|c2|c3|c4|mi|mo (pl)|mu|me|<|>tail", u"Table");
    Add(101, u"G", u"h", 0, u"o'", u"Rel'");

    // Tags are listed once each in row order; the empty tag and category 102's "Tense" are left
    // out.
    EXPECT_EQ(doc.GetCliticTags(101, u""), CString(u"Acc|Top|Table|Rel'|"));
    EXPECT_EQ(doc.CountCliticTags(101, u""), 4);
    // This count spans categories: the four tags above plus "Tense".
    EXPECT_EQ(doc.CountPhraseCliticTags(u""), 5);
    EXPECT_EQ(doc.FindCliticRuleByTag(101, u"Acc"), CString(u"ka-|-ko|"));
    EXPECT_EQ(doc.FindCliticRuleByTag(101, u"Top"), CString(u"-wa|"));
    EXPECT_EQ(doc.FindCliticRuleByTag(101, u"Table"), CString(u"-mi|-mo|-mu|-me|"));
    EXPECT_EQ(doc.FindCliticRuleByTag(101, u"Rel'"), CString(u"o'-|"));
    // The whole tag must match, so "Rel" does not find "Rel'".
    EXPECT_EQ(doc.FindCliticRuleByTag(101, u"Rel"), CString());
    EXPECT_EQ(doc.FindCliticRuleByTag(102, u"Acc"), CString());
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(CliticRules, ADamagedTableCliticGivesTheCellsItHas)
{
    // Counts that promise more cells than the table holds, and a negative one.
    Add(101, u"G", u"a", 0, u">|<3|3|r|r|r|x|c|c|c|c|c|c|p|q|", u"T");
    // The counts 3|3 skip 3 + 1 + 6 = 10 entries and promise nine cells, but only p and q follow,
    // so the reading stops there. The row with -1 adds nothing to the list.
    Add(101, u"G", u"b", 0, u">|<-1|2|p|", u"T");
    EXPECT_EQ(doc.FindCliticRuleByTag(101, u"T"), CString(u"p-|q-|"));
}

TEST_F(CliticRules, AffixHoppingRulesAreReadBackAsWritten)
{
    doc.AddAffixHoppingRule(-1, 2, u"Forms", u"other", 1, u"", u"", TRUE, u"", u"", u"", u"", u"", u"");
    doc.AddAffixHoppingRule(-1, 2, u"Forms", u"past", 3, u"comment", u"cf", FALSE, u"nf", u"2|,P", u"Past", u"t",
                            u"table", u"tc");
    // A non-empty value makes the emptying visible. Unlike the clitic writer, this one is given no
    // flag for it: the rewrite below clears References by itself.
    SetField(u"Rules_AffixHopping", 1, u"References", COleVariant(u"4,8,1,1^"));
    doc.LoadedRuleType = 11;
    doc.AddAffixHoppingRule(1, 2, u"Forms", u"past", 3, u"comment", u"cf", FALSE, u"nf", u"2|,P", u"Past", u"t",
                            u"table", u"tc");
    EXPECT_EQ(doc.LoadedRuleType, 0);
    EXPECT_EQ(Field(u"Rules_AffixHopping", 1, u"References"), COleVariant(u""));

    CString name, comment, commentFonts, nameFonts, structures, formName, topics, table, tableComments;
    int ruleType = 9, status = 9;
    EXPECT_EQ(doc.GetAffixHoppingRule(2, u"Forms", 2, name, ruleType, comment, commentFonts, status, nameFonts,
                                      structures, formName, topics, table, tableComments, u""),
              1);
    EXPECT_EQ(name, CString(u"past"));
    EXPECT_EQ(ruleType, 3);
    EXPECT_EQ(comment, CString(u"comment"));
    EXPECT_EQ(commentFonts, CString(u"cf"));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(nameFonts, CString(u"nf"));
    EXPECT_EQ(structures, CString(u"2|,P"));
    EXPECT_EQ(formName, CString(u"Past"));
    EXPECT_EQ(topics, CString(u"t"));
    EXPECT_EQ(table, CString(u"table"));
    EXPECT_EQ(tableComments, CString(u"tc"));
    name = u"kept";
    // Rule 3 does not exist because the rewrite at position 1 replaced a row and did not append
    // one.
    EXPECT_EQ(doc.GetAffixHoppingRule(2, u"Forms", 3, name, ruleType, comment, commentFonts, status, nameFonts,
                                      structures, formName, topics, table, tableComments, u""),
              -1);
    EXPECT_EQ(name, CString(u"kept"));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(CliticRules, ARefusedRowIsReportedAndNothingIsWritten)
{
    // A name longer than its field is refused by the engine.
    script.AnswerMessageBox(IDOK);
    Add(101, u"G", CString(u'n', 300), 0, u"ka", u"");
    ASSERT_EQ(script.MessageTexts().size(), 1u);
    // Only the fixed opening of 38 characters is compared; the rest is the exception's own text.
    EXPECT_EQ(script.MessageTexts()[0].Left(38), CString(u"Couldn't add a new record--Exception: "));
    EXPECT_FALSE(doc.CurrentRecordset) << "the recordset is closed after a refused add";
    // A text the field buffer cannot hold is refused before anything is opened.
    script.AnswerMessageBox(IDOK);
    // 500,000 characters is one more than the limit named in the message.
    Add(101, u"G", u"n", 0, CString(u'k', 500000), u"");
    ASSERT_EQ(script.MessageTexts().size(), 2u);
    EXPECT_EQ(script.MessageTexts()[1],
              CString(u"The text is too long to be saved: a text can hold at most 499,999 characters."));
    // Neither refusal left a row behind, not even a partly filled one.
    EXPECT_EQ(doc.CountRulesInGroup(6, 101, u"G", TRUE, u""), 0);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
