// Noun-noun relationships: concept codes, the relationship letters set from
// generic genitives and specific adpositions, and the "Generic" restructuring
// rule, over rows written into a copied demo project.
#include "generator/ExecuteRules.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/testing.h"
#include "tests/generator/CategoryNamesFixture.h"
#include "tests/generator/VerseFixture.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// A code is the row of the concept's first entry plus the sense counted from "A": "house" first
// stands at 40, so its sense "B" is 41. A concept that is not found gives -1.
TEST(NounNounConceptCode, ThePositionOfTheConceptPlusItsSense)
{
    CTestScript script;
    CQM1Doc doc;
    CExecuteRules engine;
    engine.Document = &doc;
    // Forty different names fill rows 0 to 39. The second letter keeps them apart past 26: row 0
    // is "nounaa" and row 26 "nounab".
    for (int i = 0; i < 40; ++i)
        doc.SourceConceptNames[1][i] = CString(u"noun") + CString(static_cast<char16_t>(u'a' + i % 26)) +
                                       CString(static_cast<char16_t>(u'a' + i / 26));
    doc.SourceConceptNames[1][40] = u"house";
    doc.SourceConceptNames[1][41] = u"house";
    doc.SetSourceConceptCount(1, 42);
    doc.SourceConceptNames[5][0] = u"in";
    doc.SetSourceConceptCount(5, 1);
    struct Case {
        const char16_t* Concept;
        const char16_t* Sense;
        int Category;
        int Code;
    } cases[] = {
        {u"house", u"A", 1, 40},
        {u"house", u"B", 1, 41},
        {u"house", u"Bx", 1, 41},
        {u"House", u"A", 1, -1},
        {u"barn", u"A", 1, -1},
        {u"in", u"A", 5, 0},
        {u"in", u"A", 1, -1},
        {u"house", u"A", 9, -1},
        {u"house", u"A", 0, -1},
        // Only a capital letter names a sense.
        {u"house", u"", 1, -1},
        {u"house", u"b", 1, -1},
    };
    // Only the first character of the sense counts, so "Bx" is still 41. The name must match in
    // case, and the categories 0 and 9 give -1 rather than a row.
    for (const Case& c : cases)
        EXPECT_EQ(engine.FindConceptCode(c.Concept, c.Sense, c.Category), c.Code)
            << CString(c.Concept).ToUtf8() << " " << CString(c.Sense).ToUtf8() << " " << c.Category;
    // Entries past the count are not looked at.
    doc.SetSourceConceptCount(1, 40);
    // The name is still in row 40, but with a count of 40 the last row looked at is 39.
    EXPECT_EQ(engine.FindConceptCode(u"house", u"A", 1), -1);
}

// The first %s is the phrase's label before the change and the second the label after it. The two
// texts name different groups, which lets a test tell a change by a generic genitive from one by a
// specific adposition.
#define NN_GENERIC u"features changed from@%s to %s by @3@1@Noun-Noun Relationships, Generic Genitival Noun-Noun Relationships@-11\r\n"
#define NN_SPECIFIC u"features changed from@%s to %s by @3@1@Noun-Noun Relationships, Specific Noun-Noun Relationships@-11\r\n"

// Each test gets its own copy of the project with both rule tables emptied, and writes what it
// needs. Relationships listed by a possessor go through the document, those of adpositions into
// the table.
class NounNoun : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"English.mdb", "Ontology.mdb", "Sample.mdb"})
            folder.CopyBuilt(name);
        SetCategoryNames(doc);
        doc.CurrentLanguage = u"English";
        doc.CurrentSourceTextType = 5;
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without an
        // open database.
        ASSERT_TRUE(doc.OpenDatabase(u"English"));
        Execute(u"DELETE FROM Rules_NounNounRelationships");
        Execute(u"DELETE FROM Rules_NounNounRelationshipRestructuring");
        const char16_t* nouns[] = {u"king", u"queen", u"son", u"house", u"land"};
        // The index becomes the concept code: "king" is 0 and "son" is 2. A noun outside this
        // list, such as "duke", has the code -1.
        for (int i = 0; i < 5; ++i)
            doc.SourceConceptNames[1][i] = nouns[i];
        doc.SetSourceConceptCount(1, 5);
        // Relationships asks the engine for a concept code before a verse is loaded, so the engine
        // needs its document by now.
        engine.Document = &doc;
    }
    void Execute(const std::u16string& sql) { doc.CurrentDatabase->Connection().Execute(sql); }
    void Relationships(const char16_t* noun, const CString& text)
    {
        doc.SetThingThingRelationships(engine.FindConceptCode(noun, u"A", 1), text);
    }
    // Rows of Rules_NounNounRelationships in order: concept and letter.
    void Rows(std::initializer_list<std::pair<const char16_t*, const char16_t*>> rows)
    {
        for (const auto& row : rows)
            Execute(u"INSERT INTO Rules_NounNounRelationships (\"Relationship Concept\", \"Noun-Noun Relationship\") "
                    u"VALUES ('" + std::u16string(row.first) + u"', '" + row.second + u"')");
    }
    // { (NP son (NP -Generic Genitive king [second])) }
    void GenitiveVerse(const char16_t* second = nullptr)
    {
        // Both forms open the genitive phrase at 3, inside the phrase of "son" that opens at 1,
        // with the possessor at 5. A second noun goes behind it at 6.
        if (second)
            LoadVerse(doc, engine,
                      {{u"{", u"C-"}, {u"(", u"NP-....."}, {u"son", u"N-1B"}, {u"(", u"NP-....."},
                       {u"-Generic Genitive", u"Adp-1A"}, {u"king", u"N-1A"}, {second, u"N-1A"}, {u")"}, {u")"},
                       {u"}"}});
        else
            LoadVerse(doc, engine,
                      {{u"{", u"C-"}, {u"(", u"NP-....."}, {u"son", u"N-1B"}, {u"(", u"NP-....."},
                       {u"-Generic Genitive", u"Adp-1A"}, {u"king", u"N-1A"}, {u")"}, {u")"}, {u"}"}});
    }
    static CString History(const char16_t* format, const char16_t* old, const char16_t* changed)
    {
        CString s;
        s.Format(format, old, changed);
        return s;
    }
    // Declared before the document and so destroyed after it, which keeps the folder in place for
    // as long as the document exists.
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    CExecuteRules engine;
};

TEST_F(NounNoun, AGenericGenitiveTakesTheLetterThePossessorListsForThePossessedNoun)
{
    // An entry is a sense letter, a noun, "^" and the relationship letter, with "|" between
    // entries. "son" is labelled "N-1B", so only "Bson" fits, and its "K" goes to the fourth place
    // of the genitive phrase's label. In "Bson^|Ahouse^X" the "|" must not be taken for the
    // letter.
    struct Case {
        const char16_t* Relationships;
        const char16_t* Label;  // of the genitive phrase afterwards
    } cases[] = {
        {u"Ahouse^X|Bson^K|Aland^Y", u"NP-...K."},
        {u"Bson^K", u"NP-...K."},
        // Without a letter, at the end or before the next entry.
        {u"Ahouse^X|Bson^", u"NP-....."},
        {u"Bson^|Ahouse^X", u"NP-....."},
        // Another sense of the possessed noun.
        {u"Ason^K", u"NP-....."},
        {u"", u"NP-....."},
    };
    for (const Case& c : cases) {
        Relationships(u"king", c.Relationships);
        GenitiveVerse();
        engine.ApplyNounNounRelationships(engine.WordCount);
        EXPECT_EQ(doc.TranslationFeatures[3], CString(c.Label)) << CString(c.Relationships).ToUtf8();
        const CString expected =
            CString(c.Label) == u"NP-....." ? CString() : History(NN_GENERIC, u"NP-.....", c.Label);
        EXPECT_EQ(doc.TranslationHistory[3], expected) << CString(c.Relationships).ToUtf8();
        EXPECT_EQ(doc.TranslationFeatures[1], CString(u"NP-....."));
    }

    // Of two nouns in the genitive phrase the first is the possessor.
    Relationships(u"king", u"Bson^K");
    // Only "queen" lists "Q", so a wrong choice of possessor would show in the label.
    Relationships(u"queen", u"Bson^Q");
    GenitiveVerse(u"queen");
    engine.ApplyNounNounRelationships(engine.WordCount);
    EXPECT_EQ(doc.TranslationFeatures[3], CString(u"NP-...K."));
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(NounNoun, AGenitiveWithoutBothNounsOrAPhraseChangesNothing)
{
    // "king" has a fitting letter for "son", so it is the shape of the verse that must prevent a
    // change, not a lack of data.
    Relationships(u"king", u"Bson^K");
    // No possessed noun: the genitive phrase stands alone in the clause.
    LoadVerse(doc, engine,
              {{u"{", u"C-"}, {u"(", u"NP-....."}, {u"-Generic Genitive", u"Adp-1A"}, {u"king", u"N-1A"}, {u")"},
               {u"}"}});
    engine.ApplyNounNounRelationships(engine.WordCount);
    EXPECT_EQ(doc.TranslationFeatures[1], CString(u"NP-....."));
    // No phrase at all, and a possessor that is not a known concept.
    LoadVerse(doc, engine,
              {{u"{", u"C-"}, {u"-Generic Genitive", u"Adp-1A"}, {u"king", u"N-1A"}, {u"}"},
               {u"(", u"NP-....."}, {u"son", u"N-1B"}, {u"(", u"NP-....."}, {u"-Generic Genitive", u"Adp-1A"},
               {u"duke", u"N-1A"}, {u")"}, {u")"}});
    // Here "son" and "king" are both present, but "king" stands in no phrase, and "duke", which
    // does, has no concept code.
    engine.ApplyNounNounRelationships(engine.WordCount);
    for (int i = 0; i < engine.WordCount; ++i)
        EXPECT_TRUE(doc.TranslationHistory[i].IsEmpty()) << i;
}

TEST_F(NounNoun, SpecificAdpositionsTakeEveryMatchingRowOfTheFirstTwelve)
{
    // Rows 0 and 3 name "of"; row 5 names "at" without a letter; row 12 is
    // the thirteenth and is never read.
    Rows({{u"of", u"P"}, {u"from", u"S"}, {u"to", u"D"}, {u"of", u"Q"}, {u"by", u"B"}, {u"at", u""},
          {u"r6", u"a"}, {u"r7", u"b"}, {u"r8", u"c"}, {u"r9", u"d"}, {u"r10", u"e"}, {u"r11", u"f"},
          {u"in", u"L"}});
    LoadVerse(doc, engine,
              {{u"{", u"C-"},
               {u"(", u"NP-....."}, {u"son", u"N-1B"}, {u"(", u"NP-....."}, {u"of", u"Adp-1A"}, {u"king", u"N-1A"},
               {u")"}, {u")"},
               {u"(", u"NP-....."}, {u"at", u"Adp-1A"}, {u"house", u"N-1A"}, {u")"},
               {u"(", u"NP-....."}, {u"in", u"Adp-1A"}, {u"land", u"N-1A"}, {u")"},
               {u"}"}});
    // A wrong count is planted to show that the argument 17, the verse's real length, replaces it.
    engine.WordCount = 99;
    engine.ApplyNounNounRelationships(17);
    EXPECT_EQ(engine.WordCount, 17);
    EXPECT_EQ(doc.TranslationFeatures[3], CString(u"NP-...Q."));
    // Row 0 writes "P" and row 3 then puts "Q" over it: matching rows are applied in order, each
    // with its own history line, and the last one stays.
    EXPECT_EQ(doc.TranslationHistory[3],
              History(NN_SPECIFIC, u"NP-.....", u"NP-...P.") + History(NN_SPECIFIC, u"NP-...P.", u"NP-...Q."));
    EXPECT_EQ(doc.TranslationFeatures[1], CString(u"NP-....."));
    EXPECT_EQ(doc.TranslationFeatures[8], CString(u"NP-....."));
    EXPECT_EQ(doc.TranslationFeatures[12], CString(u"NP-....."));
    EXPECT_TRUE(doc.TranslationHistory[8].IsEmpty());
    EXPECT_TRUE(doc.TranslationHistory[12].IsEmpty());
}

// Every verse asks for the first rows; what it sees is the table as it stands.
TEST_F(NounNoun, EachVerseSeesTheRelationshipRowsAsLastWritten)
{
    Rows({{u"of", u"P"}});
    auto verse = [&] {
        LoadVerse(doc, engine,
                  {{u"{", u"C-"}, {u"(", u"NP-....."}, {u"son", u"N-1B"}, {u"(", u"NP-....."}, {u"of", u"Adp-1A"},
                   {u"king", u"N-1A"}, {u")"}, {u")"}, {u"}"}});
        // A new engine for each verse means that rows read by an earlier engine cannot be what
        // this one uses.
        CExecuteRules fresh;
        fresh.Document = &doc;
        fresh.ApplyNounNounRelationships(9);
        return doc.TranslationFeatures[3];
    };
    EXPECT_EQ(verse(), CString(u"NP-...P."));
    EXPECT_EQ(verse(), CString(u"NP-...P."));
    // This change goes through the document and the next one straight to the table by SQL; the
    // following verse must see either.
    doc.WriteNounNounRelationshipRule(0, u"Q", u"", u"");
    EXPECT_EQ(verse(), CString(u"NP-...Q."));
    Execute(u"UPDATE Rules_NounNounRelationships SET \"Relationship Concept\"='from'");
    EXPECT_EQ(verse(), CString(u"NP-....."));
    EXPECT_TRUE(script.MessageTexts().empty());

    // A read that fails is reported at every verse (once per row), not once.
    Execute(u"DROP TABLE Rules_NounNounRelationships");
    for (int v = 1; v <= 2; ++v) {
        // Twelve rows are asked for and each failing read opens a message box, so a verse needs
        // twelve answers, and the total runs to 12 and then 24.
        for (int r = 0; r < 12; ++r)
            script.AnswerMessageBox(IDOK);
        verse();
        EXPECT_EQ(script.MessageTexts().size(), static_cast<size_t>(12 * v));
    }
}

TEST_F(NounNoun, TheGenericRestructuringRuleRunsOverTheVerseWhenItExists)
{
    GenitiveVerse();
    // Without a rule in the group nothing else runs.
    engine.CurrentRuleType = 3;
    // The 3 set before this call is a marker: it would become 16 if the restructuring group were
    // run.
    engine.ApplyNounNounRelationships(engine.WordCount);
    EXPECT_EQ(engine.CurrentRuleType, 3);

    // The passes differ only in whether the rule is on. Both go through the verse and leave the
    // same engine state, but only the rule that is on writes history.
    for (BOOL on : {FALSE, TRUE}) {
        Execute(u"DELETE FROM Rules_NounNounRelationshipRestructuring");
        doc.SaveStructureRule(-1, u"Generic", 1, u"Kings", u"", u"Aking~|N-", u"Aking~|N-Q,~|~|", 2, u"", u"", u"",
                              on ? -1 : 0, u"", u"", u"", u"", 0, u"", u"", u"", 10, FALSE);
        // A noun straight in its clause, as the rule's structure gives it.
        LoadVerse(doc, engine, {{u"{", u"C-"}, {u"king", u"N-1AbS"}, {u"}"}});
        // Set beforehand so that the FALSE expected below has to come from the call.
        engine.ReferencesRecorded = TRUE;
        engine.ApplyNounNounRelationships(engine.WordCount);
        EXPECT_EQ(engine.CurrentRuleType, 16);
        EXPECT_EQ(engine.CurrentCategory, 1);
        EXPECT_EQ(engine.CurrentGroupName, CString(u"Generic"));
        EXPECT_EQ(engine.CurrentRule, 1);
        EXPECT_FALSE(engine.ReferencesRecorded);
        EXPECT_EQ(engine.CurrentPosition, engine.WordCount);
        // The signature in the history carries the same rule type, category, group and rule number
        // that were checked on the engine above.
        EXPECT_EQ(doc.TranslationHistory[1].Find(u"@16@1@Generic@1") >= 0, on != FALSE) << on;
    }
    EXPECT_TRUE(script.MessageTexts().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
