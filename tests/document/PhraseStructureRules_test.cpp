// Phrase structure rule rows in the project and in the ontology, their
// cooccurrences, and the relative-clause strategy rows.
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Each test works on fresh copies of a built project and of the ontology, so rows written on one
// side can be checked for absence on the other. A database choice of 1 means the project; 2, and
// also 0, reach the ontology.
class PhraseStructureRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.CopyBuilt("Sample.mdb", "Test.mdb");
        folder.CopyBuilt("Ontology.mdb");
        doc.CurrentLanguage = u"Test";
    }
    // Position -1 appends a row; 0 or more rewrites the row at that position in the table. The
    // other fields are fixed texts, so a test can recognise them later.
    void Write(int position, int category, const CString& group, const CString& name, int databaseChoice)
    {
        doc.WritePhraseStructureRule(position, category, group, name, u"feat", u"1|^2|^", u"~|n-x", u"comment",
                                     u"cf", TRUE, u"nf", u"topics", databaseChoice);
    }
    // Returns -1 when the database or table does not open, so a failure cannot pass for an empty
    // table.
    int Count(const CString& database)
    {
        return doc.OpenDatabase(database) && doc.OpenTableRecordset(u"Rules_PhraseStructure")
            ? static_cast<int>(doc.CurrentRecordset->GetRecordCount())
            : -1;
    }
    // The position counts rows of the whole table from 0. Rule numbers passed to the document
    // count from 1 within one category and group, so the two differ as soon as other rules lie
    // between.
    COleVariant Field(const CString& database, const CString& table, int position, LPCTSTR field)
    {
        EXPECT_TRUE(doc.OpenDatabase(database) && doc.OpenRuleRowAt(table, position));
        return doc.CurrentRecordset->GetFieldValue(field);
    }
    // Writes a single field directly, to plant data that Write would empty.
    void SetField(const CString& database, const CString& table, int position, LPCTSTR field,
                  const COleVariant& value)
    {
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(doc.OpenDatabase(database) && doc.OpenRuleRowAt(table, position));
        // DAO takes field changes only between Edit and Update, and Update is what stores them.
        doc.CurrentRecordset->Edit();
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

TEST_F(PhraseStructureRules, RulesAreReadBackFromTheSideTheyWereWrittenTo)
{
    // The project rows become first (0), verb phrase (1) and second (2). The second rule of 101
    // "NP" therefore lies at row 2, and that row position is what the load returns.
    Write(-1, 101, u"NP", u"first", 1);
    Write(-1, 102, u"NP", u"verb phrase", 1);
    doc.WritePhraseStructureRule(-1, 101, u"NP", u"second", u"f2", u"r2", u"i2", u"c2", u"cf2", FALSE, u"nf2",
                                 u"t2", 1);
    Write(-1, 101, u"NP", u"source side", 2);
    Write(-1, 101, u"NP", u"source side too", 0);
    EXPECT_EQ(Count(u"Test"), 3);
    EXPECT_EQ(Count(u"Ontology"), 2);

    CString name, features, rule, input, comment, commentFonts, nameFonts, topics;
    // Neither load below yields 9, so the checks prove that the status is written: 0 for FALSE and
    // -1 for TRUE.
    int status = 9;
    EXPECT_EQ(doc.LoadPhraseStructureRule(101, u"NP", 2, name, features, rule, input, comment, commentFonts, status,
                                          nameFonts, topics, 1, u""),
              2);
    EXPECT_EQ(name, CString(u"second"));
    EXPECT_EQ(features, CString(u"f2"));
    EXPECT_EQ(rule, CString(u"r2"));
    EXPECT_EQ(input, CString(u"i2"));
    EXPECT_EQ(comment, CString(u"c2"));
    EXPECT_EQ(commentFonts, CString(u"cf2"));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(nameFonts, CString(u"nf2"));
    EXPECT_EQ(topics, CString(u"t2"));
    // Side 2 reads the ontology even when a project is named.
    EXPECT_EQ(doc.LoadPhraseStructureRule(101, u"NP", 2, name, features, rule, input, comment, commentFonts, status,
                                          nameFonts, topics, 2, u"Test"),
              1);
    EXPECT_EQ(name, CString(u"source side too"));
    EXPECT_EQ(status, -1);
    // A rule that is not found returns -1 and leaves the output strings as they were. The number 3
    // is past the last rule, and "np" differs from the group in case.
    name = u"kept";
    EXPECT_EQ(doc.LoadPhraseStructureRule(101, u"NP", 3, name, features, rule, input, comment, commentFonts, status,
                                          nameFonts, topics, 1, u""),
              -1);
    EXPECT_EQ(doc.LoadPhraseStructureRule(101, u"np", 1, name, features, rule, input, comment, commentFonts, status,
                                          nameFonts, topics, 1, u""),
              -1);
    EXPECT_EQ(name, CString(u"kept"));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(PhraseStructureRules, RewritingARowEmptiesWhatTheOldRuleCollected)
{
    Write(-1, 101, u"NP", u"one", 1);
    // These fields describe the old rule text, so they must not survive when the row is rewritten.
    // LoadedRuleType is set for the same reason: it has to drop to 0.
    SetField(u"Test", u"Rules_PhraseStructure", 0, u"References", COleVariant(u"4,8,1,1^"));
    SetField(u"Test", u"Rules_PhraseStructure", 0, u"Cooccurrences", COleVariant(u"a^"));
    doc.LoadedRuleType = 8;
    Write(0, 101, u"NP", u"one again", 1);
    EXPECT_EQ(doc.LoadedRuleType, 0);
    EXPECT_EQ(Field(u"Test", u"Rules_PhraseStructure", 0, u"RulesName"), COleVariant(u"one again"));
    EXPECT_EQ(Field(u"Test", u"Rules_PhraseStructure", 0, u"References"), COleVariant(u""));
    EXPECT_EQ(Field(u"Test", u"Rules_PhraseStructure", 0, u"Cooccurrences"), COleVariant(u""));

    // Positions that name no row write nothing.
    for (int position : {1, 5, -2}) {
        // The project has one row, so 1 and 5 lie past its end, and -2 is not taken as the -1 that
        // appends.
        Write(position, 101, u"NP", u"nowhere", 1);
        Write(position, 101, u"NP", u"nowhere", 2);
    }
    EXPECT_EQ(Count(u"Test"), 1);
    EXPECT_EQ(Count(u"Ontology"), 0);
    Write(0, 101, u"NP", u"nowhere", 2);
    EXPECT_EQ(Count(u"Ontology"), 0) << "an empty table has no row 0";
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(PhraseStructureRules, ChangingARulesTextKeepsEverythingElseOfTheRow)
{
    Write(-1, 101, u"NP", u"one", 1);
    Write(-1, 101, u"NP", u"two", 1);
    // Row 1 is rule number 2, the one changed below. Filling these fields shows that changing only
    // the text keeps them, where a full rewrite empties them.
    SetField(u"Test", u"Rules_PhraseStructure", 1, u"References", COleVariant(u"4,8,1,1^"));
    SetField(u"Test", u"Rules_PhraseStructure", 1, u"Cooccurrences", COleVariant(u"a^"));
    doc.LoadedRuleType = 8;
    // A quote in the text is stored as typed, not read as SQL.
    const CString text = u"1|&Head's|^2|^";
    EXPECT_TRUE(doc.SetPhraseStructureRuleText(101, u"NP", 2, text));
    EXPECT_EQ(doc.LoadedRuleType, 0) << "the generator reads the rules again";
    EXPECT_EQ(Field(u"Test", u"Rules_PhraseStructure", 1, u"Rule"), COleVariant(text));
    EXPECT_EQ(Field(u"Test", u"Rules_PhraseStructure", 1, u"References"), COleVariant(u"4,8,1,1^"));
    EXPECT_EQ(Field(u"Test", u"Rules_PhraseStructure", 1, u"Cooccurrences"), COleVariant(u"a^"));
    EXPECT_EQ(Field(u"Test", u"Rules_PhraseStructure", 1, u"RulesName"), COleVariant(u"two"));
    EXPECT_EQ(Field(u"Test", u"Rules_PhraseStructure", 1, u"InputStructure"), COleVariant(u"~|n-x"));
    EXPECT_EQ(Field(u"Test", u"Rules_PhraseStructure", 0, u"Rule"), COleVariant(u"1|^2|^"));

    // A rule that is not there changes nothing; neither does the ontology.
    Write(-1, 101, u"NP", u"source", 2);
    // Each call gets one part of the key wrong: the number, the case of the group, then the
    // category.
    EXPECT_FALSE(doc.SetPhraseStructureRuleText(101, u"NP", 3, u"x"));
    EXPECT_FALSE(doc.SetPhraseStructureRuleText(101, u"np", 1, u"x"));
    EXPECT_FALSE(doc.SetPhraseStructureRuleText(102, u"NP", 1, u"x"));
    EXPECT_EQ(Field(u"Test", u"Rules_PhraseStructure", 0, u"Rule"), COleVariant(u"1|^2|^"));
    EXPECT_EQ(Field(u"Ontology", u"Rules_PhraseStructure", 0, u"Rule"), COleVariant(u"1|^2|^"));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(PhraseStructureRules, CooccurrencesAreKeptPerRuleAndCutToWholeEntries)
{
    Write(-1, 101, u"NP", u"one", 1);
    Write(-1, 102, u"VP", u"two", 1);
    Write(-1, 101, u"NP", u"three", 1);
    // The rule of 102 "VP" lies between the two of 101 "NP", so number 2 is row 2.
    doc.SetPhraseStructureCooccurrences(101, u"NP", 2, u"x^y^");
    EXPECT_EQ(doc.GetPhraseStructureCooccurrences(101, u"NP", 2), CString(u"x^y^"));
    EXPECT_EQ(Field(u"Test", u"Rules_PhraseStructure", 2, u"Cooccurrences"), COleVariant(u"x^y^"));
    // The group has two rules: 0 is below the first number and 3 is above the last.
    for (int n : {0, 3}) {
        doc.SetPhraseStructureCooccurrences(101, u"NP", n, u"no^");
        EXPECT_EQ(doc.GetPhraseStructureCooccurrences(101, u"NP", n), CString());
    }
    EXPECT_EQ(doc.GetPhraseStructureCooccurrences(101, u"NP", 1), CString());

    const struct {
        CString text;
        int stored;
    } cases[] = {
        {CString(u'a', 499989) + u"^", 499990},                 // exactly the limit: whole
        {CString(u'a', 499980) + u"^" + CString(u'b', 10), 499981},  // one over: back to the last entry
        {CString(u'a', 499995), 499990},                       // no entry end: the limit
    };
    // The three texts are 499990, 499991 and 499995 characters long against a limit of 499990. In
    // the second, the last "^" is character 499981, so the ten letters after it are dropped.
    for (const auto& c : cases) {
        doc.SetPhraseStructureCooccurrences(101, u"NP", 1, c.text);
        EXPECT_EQ(doc.GetPhraseStructureCooccurrences(101, u"NP", 1), c.text.Left(c.stored));
    }

    Write(-1, 101, u"NP", u"source", 2);
    SetField(u"Ontology", u"Rules_PhraseStructure", 0, u"Cooccurrences", COleVariant(u"s^"));
    doc.SetPhraseStructureCooccurrences(102, u"VP", 1, u"v^");
    doc.ClearPhraseStructureCooccurrences();
    // The loop includes the rule of 102 "VP", since clearing is not limited to one category or
    // group.
    for (int position = 0; position < 3; ++position)
        EXPECT_EQ(Field(u"Test", u"Rules_PhraseStructure", position, u"Cooccurrences"), COleVariant(u""));
    EXPECT_EQ(Field(u"Ontology", u"Rules_PhraseStructure", 0, u"Cooccurrences"), COleVariant(u"s^"))
        << "only the project's rules";
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(PhraseStructureRules, RelativeClauseRolesReadAndWriteTheirRows)
{
    // These are the defaults read from a row nobody has filled: strategies "00", then an empty
    // relativizer and empty features.
    EXPECT_EQ(doc.LoadRelativeClauseRules(1, u""), CString(u"00^^"));
    EXPECT_EQ(doc.GetRelativeClauseStructure(u""), CString(u"000"));
    EXPECT_EQ(doc.GetRelativeClauseComment(u""), CString(u"-*-"));

    doc.SetRelativeClauseStrategies(8, u"12^who^x^y");
    EXPECT_EQ(doc.LoadRelativeClauseRules(8, u""), CString(u"12^who^x^y"));
    // Role 8 is row 7. Only the first two "^" separate fields, so the features keep their own "^"
    // as "x^y".
    EXPECT_EQ(Field(u"Test", u"Rules_RelativeClauses", 7, u"Features"), COleVariant(u"x^y"));
    // The whole text lands in the features, and the empty strategies read back as "00".
    doc.SetRelativeClauseStrategies(2, u"who");  // no "^": strategies and relativizer empty
    EXPECT_EQ(doc.LoadRelativeClauseRules(2, u""), CString(u"00^^who"));
    // Roles count from 1, and neither 13 nor 0 has a row, so nothing is stored and reading gives
    // empty text without the default "00^^".
    doc.SetRelativeClauseStrategies(13, u"1^a^b");
    doc.SetRelativeClauseStrategies(0, u"1^a^b");
    EXPECT_EQ(doc.LoadRelativeClauseRules(13, u""), CString());
    EXPECT_EQ(doc.LoadRelativeClauseRules(0, u""), CString());

    doc.SetRelativeClauseComment(u"Relatives", u"fonts");
    EXPECT_EQ(doc.GetRelativeClauseComment(u"Test"), CString(u"Relatives-*-fonts"));
    doc.SetRelativeClauseStructure(u"");
    EXPECT_EQ(doc.GetRelativeClauseStructure(u""), CString()) << "an empty structure is not the default";
    doc.SetRelativeClauseStructure(u"102");
    EXPECT_EQ(doc.GetRelativeClauseStructure(u""), CString(u"102"));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(PhraseStructureRules, AnEmptyRelativeClauseTableReadsEmptyAndTakesNothing)
{
    ASSERT_TRUE(doc.OpenDatabase(u"Test") && doc.OpenTableRecordset(u"Rules_RelativeClauses"));
    // After Delete the recordset still stands on the deleted row, so MoveNext is needed before the
    // next one.
    for (CDaoRecordset& rs = *doc.CurrentRecordset; !rs.IsEOF(); rs.MoveNext())
        rs.Delete();
    doc.SetRelativeClauseStrategies(1, u"1^a^b");
    doc.SetRelativeClauseComment(u"c", u"f");
    doc.SetRelativeClauseStructure(u"1");
    // The defaults belong to an existing row with nothing in it; with no row at all the result is
    // empty.
    EXPECT_EQ(doc.LoadRelativeClauseRules(1, u""), CString());
    EXPECT_EQ(doc.GetRelativeClauseComment(u""), CString());
    EXPECT_EQ(doc.GetRelativeClauseStructure(u""), CString());
    // The calls above may have moved the document to another recordset, so the table is opened
    // again. Being at the end right after opening means that none of the setters added a row.
    ASSERT_TRUE(doc.OpenDatabase(u"Test") && doc.OpenTableRecordset(u"Rules_RelativeClauses"));
    EXPECT_TRUE(doc.CurrentRecordset->IsEOF());
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
