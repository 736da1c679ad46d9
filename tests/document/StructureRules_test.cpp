/*
 * Checks how the document object reads, writes, flags and searches grammar rules that are stored
 * as rows of database tables. The fixture writes a set of small databases, and each test then
 * loads or saves a Row through the document and compares the returned position, the stored fields
 * or the change flags with what those rows hold. Two ways of counting meet here: a rule's number
 * counts from 1 within its group, while a position counts from 0 over the whole table. The helpers
 * that count rows or read a single field use the document's own current recordset, so calling them
 * replaces whatever the document had open.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The fields of a structure table, as the program's databases have them.
std::string StructureTable(const std::string& name, const std::string& rows = std::string())
{
    // The rows text follows the last column directly and names its own columns. A column it leaves
    // out takes the table's default or stays null, so Status is true unless a row says otherwise.
    // Without rows the table exists but is empty, which is what the tests that append a first rule
    // need.
    return "table " + name + R"(
  ID                     Counter
  SyntacticCategory      Integer
  GroupName              Text(255)
  RulesName              Memo
  NameFonts              Memo
  Status                 YesNo default true
  Comment                Memo
  CommentFonts           Memo
  GrammarTopics          Memo
  References             Memo
  TriggerWord            Memo
  InputStructures        Memo
  OutputStructures       Memo
  SourceLanguage         Integer
  SSDS                   Memo
  UserDefinedInsertions  Memo
  IgnorePhrasalEmbedding Memo
  IgnoreClausalEmbedding Memo
  IncludePreviousVerse   YesNo default false
  ContinueExecution      Memo
  ExecutePSRs            Memo
  Unnecessary            YesNo default false
)" + rows;
}

// What a flag field reads as when its row holds null, and what executePSRs reads as for every kind
// tested other than 5, whatever was stored.
const char16_t* const NoFlags = u"0000000000000000000000000";

// Every output of the reader, filled with marks a read must replace.
struct Row {
    // No row in the fixture stores 99 or "?", so finding one of them after a load shows that the
    // output was not written.
    int category = 99, sourceLanguage = 99, status = 99, includePreviousVerse = 99;
    CString rulesName = u"?", triggerWord = u"?", inputStructures = u"?", outputStructures = u"?", ssds = u"?",
            comment = u"?", commentFonts = u"?", nameFonts = u"?", userDefinedInsertions = u"?",
            ignorePhrasalEmbedding = u"?", ignoreClausalEmbedding = u"?", continueExecution = u"?",
            executePSRs = u"?", grammarTopics = u"?";

    // Returns the position of the rule in its whole table, or -1 when there is none. In English,
    // rule 2 of group "A" gives 3, because the rows at 1 and 2 belong to "B" and "a". An empty
    // database name leaves the choice to the kind and to the document's current language or source
    // text type.
    int Load(CQM1Doc& doc, const CString& group, int n, int kind, const CString& database = CString())
    {
        return doc.LoadStructureRule(group, n, &category, &rulesName, &triggerWord, &inputStructures,
                                     &outputStructures, &sourceLanguage, &ssds, &comment, &commentFonts, &status,
                                     &nameFonts, &userDefinedInsertions, &ignorePhrasalEmbedding,
                                     &ignoreClausalEmbedding, &includePreviousVerse, &continueExecution,
                                     &executePSRs, &grammarTopics, kind, database);
    }
    // A row of -1 appends a rule, and a position from 0 rewrites the row there. References are no
    // member of Row, so their fate hangs on the kind, the group and clearReferences alone.
    void Save(CQM1Doc& doc, int row, const CString& group, int kind, BOOL clearReferences = TRUE) const
    {
        doc.SaveStructureRule(row, group, category, rulesName, triggerWord, inputStructures, outputStructures,
                              sourceLanguage, ssds, comment, commentFonts, status, nameFonts, userDefinedInsertions,
                              ignorePhrasalEmbedding, ignoreClausalEmbedding, includePreviousVerse,
                              continueExecution, executePSRs, grammarTopics, kind, clearReferences);
    }
};

// A rule with a distinct value in every field.
Row FullRule(const CString& name)
{
    Row r;
    r.category = 101;
    r.rulesName = name;
    r.triggerWord = u"so";
    r.inputStructures = u"101|,A,,,,-*-";
    r.outputStructures = u"Copy 101|,A,,,,-*-";
    r.sourceLanguage = 2;
    r.ssds = u"1-*-";
    r.comment = u"a comment-*-";
    r.commentFonts = u"f-*-";
    // A YesNo field that is set reads back as -1, not 1, so this value can be compared directly
    // with a loaded one.
    r.status = -1;
    r.nameFonts = u"nf";
    r.userDefinedInsertions = u"&Label~!~1~!~word";
    // The four flag texts each set a different place, so two of them exchanged on the way in or
    // out would no longer compare equal.
    r.ignorePhrasalEmbedding = u"1000000000000000000000000";
    r.ignoreClausalEmbedding = u"0100000000000000000000000";
    r.includePreviousVerse = -1;
    r.continueExecution = u"0010000000000000000000000";
    r.executePSRs = u"0001000000000000000000000";
    r.grammarTopics = u"Topic";
    return r;
}

// The databases cover the ways in which a rule's home is chosen: English is the project,
// GreekLexicon serves the kinds that follow the source text type, Other is reached only by name,
// Sample must stay unwritten, and Concepts becomes the project for the concept search.
class StructureRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order of these rows is part of the tests, since positions are written out as
        // numbers. Rules_Transfer in English holds "A", "B", "a", "A" and "Complex Things" at 0 to
        // 4; a row added in between shifts the expected positions, and one added at the end still
        // changes the expected count of 5.
        folder.Write(R"(database "English.mdb"
)" + StructureTable("Rules_Transfer", R"(
  rows SyntacticCategory, GroupName, RulesName, References, SourceLanguage, Status, IncludePreviousVerse
    1, "A", "first of A", "1,1,1,1^", 0, true, false
    1, "B", "first of B", "1,2,2,2^", 1, true, false
    1, "a", "first of a", "", 1, true, false
    2, "A", "second of A", "", 1, true, false
    1, "Complex Things", "complex", "1,3,3,3^", 1, true, false
)") + StructureTable("Rules_TextPreprocessing") + StructureTable("Rules_ThetaGridAdjustments", R"(
  rows GroupName, RulesName
    "T", "one"
    "T", "two"
)") + StructureTable("Rules_ComplexConcepts", R"(
  rows GroupName, RulesName, References
    "Complex Object Insertion Rules", "cc", "1,4,4,4^|5,1,1,1^"
)") + StructureTable("Rules_Movement") + StructureTable("Rules_PronounIdentification") +
                     StructureTable("Rules_RelativizationRestructuring") +
                     StructureTable("Rules_NounNounRelationshipRestructuring") + R"(
database "Sample.mdb"
)" + StructureTable("Rules_TextPreprocessing") + R"(
database "GreekLexicon.mdb"
)" + StructureTable("Rules_SourceAnalyzing", R"(
  rows GroupName, RulesName, ExecutePSRs, IgnorePhrasalEmbedding, SourceLanguage
    "S", "analysis", "1111100000000000000000000", null, null
)") + StructureTable("Rules_Transfer", R"(
  rows GroupName, RulesName, ExecutePSRs, References
    "S", "library", "1111100000000000000000000", "1,5,5,5^"
    "Complex Events", "expansion", "", "1,6,6,6^"
)") + StructureTable("Rules_ComplexConcepts") + R"(
database "Other.mdb"
)" + StructureTable("Rules_Transfer", R"(
  rows GroupName, RulesName
    "A", "other project"
)") + R"(
database "Concepts.mdb"
table Rules_Groups
  ID                Counter
  RuleType          Integer
  SyntacticCategory Integer
  GroupName         Text(255)
  rows RuleType, SyntacticCategory, GroupName
    10, 1, "G1"
    10, 101, "G2"
    12, 1, "T"
)" + StructureTable("Rules_Transfer", R"(
  rows GroupName, RulesName, InputStructures
    "G1", "first", "1|x^Bapple~|N-,,-*-"
    "G1", "second", "1|x^Aapple~|N-,,-*-"
    "G2", "other group", "Bapple,N-"
    "G1", "third", "101|Cman,Bapple,N-x-*-"
    "G1", "fourth", "101|Cman,Bapple,Xpear-N-*-"
)") + StructureTable("Rules_ThetaGridAdjustments", R"(
  rows GroupName, RulesName, InputStructures
    "T", "grid", "2|Bapple~|N-"
)"));
        // These two settings pick the databases: the language names the project file, and source
        // text type 1 leads to GreekLexicon. Tests that need another database change them on their
        // own document.
        doc.CurrentLanguage = u"English";
        doc.CurrentSourceTextType = 1;
    }

    // The value of a field of the row at a position of a table.
    COleVariant Field(const CString& database, const CString& table, int position, LPCTSTR field)
    {
        // A database or row that cannot be opened gives a null value, so a comparison with a real
        // value fails instead of reading a record left over from an earlier call.
        if (!doc.OpenDatabase(database) || !doc.OpenRuleRowAt(table, position))
            return COleVariant::Null();
        return doc.CurrentRecordset->GetFieldValue(field);
    }
    long Rows(const CString& database, const CString& table)
    {
        // Minus one keeps a table that could not be opened apart from an empty one, which gives 0.
        if (!doc.OpenDatabase(database) || !doc.OpenTableRecordset(table))
            return -1;
        return doc.CurrentRecordset->GetRecordCount();
    }

    // Members are destroyed in reverse order, so the document goes first and the folder that holds
    // its databases goes last.
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

// The group must match in case as well, so "a" and "A" are separate groups. The category plays no
// part: the two rules of "A" have categories 1 and 2 and are still numbers 1 and 2 of one group.
// Number 0, a number past the last rule and an unknown group all give -1.
TEST_F(StructureRules, ARuleIsTheNthRowOfItsGroupNamedExactlyWhateverItsCategory)
{
    struct Case {
        const char16_t* group;
        int n;
        int position;
        const char16_t* name;
    } cases[] = {
        {u"A", 1, 0, u"first of A"},  {u"A", 2, 3, u"second of A"}, {u"a", 1, 2, u"first of a"},
        {u"B", 1, 1, u"first of B"},  {u"A", 3, -1, nullptr},       {u"A", 0, -1, nullptr},
        {u"C", 1, -1, nullptr},
    };
    for (const Case& c : cases) {
        Row r;
        EXPECT_EQ(r.Load(doc, c.group, c.n, 0), c.position) << CString(c.group).ToUtf8() << " " << c.n;
        EXPECT_EQ(r.rulesName, c.name ? CString(c.name) : CString(u"?")) << CString(c.group).ToUtf8() << " " << c.n;
        if (!c.name) {
            EXPECT_EQ(r.category, 99) << "a missing rule leaves every output as it was";
        }
    }
    // The named database of a project kind is read instead of the project.
    Row other;
    // Rule 1 of group "A" is at position 0 in both English and Other, so the position cannot tell
    // which database was read; only the name can.
    EXPECT_EQ(other.Load(doc, u"A", 1, 0, u"Other"), 0);
    EXPECT_EQ(other.rulesName, CString(u"other project"));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(StructureRules, FieldsThatHoldNothingReadAsTheirDefaults)
{
    // Source analysis rules live in the source rule database of the
    // current source text and alone keep their phrase structure flags.
    Row analysis;
    // The row behind this load stores null in two fields and leaves most others out, so nearly
    // every output below comes from a default of the reader or of the table.
    ASSERT_EQ(analysis.Load(doc, u"S", 1, 5), 0);
    EXPECT_EQ(analysis.rulesName, CString(u"analysis"));
    EXPECT_EQ(analysis.executePSRs, CString(u"1111100000000000000000000"));
    EXPECT_EQ(analysis.ignorePhrasalEmbedding, CString(NoFlags));
    EXPECT_EQ(analysis.ignoreClausalEmbedding, CString(NoFlags));
    EXPECT_EQ(analysis.continueExecution, CString(NoFlags));
    // A missing source language becomes -1 because 0 is a value that rules do store, as "first of
    // A" does. A missing category becomes 0 instead.
    EXPECT_EQ(analysis.sourceLanguage, -1);
    EXPECT_EQ(analysis.category, 0);
    EXPECT_EQ(analysis.status, -1);
    EXPECT_EQ(analysis.includePreviousVerse, 0);
    EXPECT_EQ(analysis.triggerWord, CString());
    EXPECT_EQ(analysis.grammarTopics, CString());

    Row library;
    ASSERT_EQ(library.Load(doc, u"S", 1, 3), 0);
    EXPECT_EQ(library.rulesName, CString(u"library"));
    EXPECT_EQ(library.executePSRs, CString(NoFlags)) << "only source analysis rules read their stored flags";

    // Hebrew texts read the Hebrew database, which has no such rule here.
    doc.CurrentSourceTextType = 0;
    // The reply is queued before the load, so that a message box raised while reading has an
    // answer waiting.
    script.AnswerMessageBox(IDOK);
    Row none;
    EXPECT_EQ(none.Load(doc, u"S", 1, 5), -1);
    EXPECT_EQ(none.rulesName, CString(u"?"));
}

TEST_F(StructureRules, EveryKindSavesIntoItsTableAndReadsBackWhatWasSaved)
{
    struct Case {
        int kind;
        const char16_t* database;
        const char16_t* table;
    } cases[] = {
        {0, u"English", u"Rules_Transfer"},
        {1, u"English", u"Rules_TextPreprocessing"},
        {2, u"GreekLexicon", u"Rules_Transfer"},
        {3, u"GreekLexicon", u"Rules_Transfer"},
        {4, u"GreekLexicon", u"Rules_Transfer"},
        {5, u"GreekLexicon", u"Rules_SourceAnalyzing"},
        {6, u"English", u"Rules_ThetaGridAdjustments"},
        {7, u"English", u"Rules_PronounIdentification"},
        {8, u"English", u"Rules_ComplexConcepts"},
        {9, u"English", u"Rules_Movement"},
        {10, u"English", u"Rules_NounNounRelationshipRestructuring"},
        {11, u"English", u"Rules_RelativizationRestructuring"},
        {14, u"GreekLexicon", u"Rules_ComplexConcepts"},
        {12, u"GreekLexicon", u"Rules_Transfer"},
    };
    // Kinds share tables, so the rounds build on each other: kinds 2, 3, 4 and 12 all append to
    // Rules_Transfer of GreekLexicon, which starts with two rows, and land at 2, 3, 4 and 5. That
    // is why the count is taken anew in each round.
    for (const Case& c : cases) {
        CString group;
        // A group name of its own for each kind makes the new rule number 1 of its group, even in
        // a table that other kinds have added to.
        group.Format(u"New %d", c.kind);
        const long before = Rows(c.database, c.table);
        const Row saved = FullRule(group);
        saved.Save(doc, -1, group, c.kind);
        ASSERT_EQ(Rows(c.database, c.table), before + 1) << c.kind;

        Row read;
        // Positions start at 0, so the count before the save is also the position of the appended
        // row.
        ASSERT_EQ(read.Load(doc, group, 1, c.kind), before) << "a new rule is the last row, kind " << c.kind;
        EXPECT_EQ(read.category, 101);
        EXPECT_EQ(read.rulesName, group);
        EXPECT_EQ(read.triggerWord, saved.triggerWord);
        EXPECT_EQ(read.inputStructures, saved.inputStructures);
        EXPECT_EQ(read.outputStructures, saved.outputStructures);
        EXPECT_EQ(read.sourceLanguage, 2);
        EXPECT_EQ(read.ssds, saved.ssds);
        EXPECT_EQ(read.comment, saved.comment);
        EXPECT_EQ(read.commentFonts, saved.commentFonts);
        EXPECT_EQ(read.status, -1) << "the status given is kept, new text preprocessors too; kind " << c.kind;
        EXPECT_EQ(read.nameFonts, saved.nameFonts);
        EXPECT_EQ(read.userDefinedInsertions, saved.userDefinedInsertions);
        EXPECT_EQ(read.ignorePhrasalEmbedding, saved.ignorePhrasalEmbedding);
        EXPECT_EQ(read.ignoreClausalEmbedding, saved.ignoreClausalEmbedding);
        EXPECT_EQ(read.includePreviousVerse, -1);
        EXPECT_EQ(read.continueExecution, saved.continueExecution);
        EXPECT_EQ(read.executePSRs, c.kind == 5 ? saved.executePSRs : CString(NoFlags)) << c.kind;
        EXPECT_EQ(read.grammarTopics, saved.grammarTopics);
    }
    // The reference database is never written.
    EXPECT_EQ(Rows(u"Sample", u"Rules_TextPreprocessing"), 0);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(StructureRules, RewritingARowByItsPosition)
{
    Row rule = FullRule(u"rewritten");
    rule.status = 0;
    rule.includePreviousVerse = 0;
    // Position 3 is the second rule of "A". It keeps its group and place, so it is still found as
    // number 2, although its category changes from 2 to 101.
    rule.Save(doc, 3, u"A", 0);
    Row read;
    ASSERT_EQ(read.Load(doc, u"A", 2, 0), 3);
    EXPECT_EQ(read.rulesName, CString(u"rewritten"));
    EXPECT_EQ(read.status, 0);
    EXPECT_EQ(read.includePreviousVerse, 0);
    EXPECT_EQ(Rows(u"English", u"Rules_Transfer"), 5);

    // A position at or beyond the end, or below -1, writes nothing and says nothing.
    for (int row : {5, 6, -2})
        FullRule(u"never").Save(doc, row, u"A", 0);
    // Five rows occupy positions 0 to 4, so 5 is the first one past the end. Of the negative
    // numbers tried in these tests only -1 has a meaning, which is to append.
    EXPECT_EQ(Rows(u"English", u"Rules_Transfer"), 5);
    // The last row keeps its name, which shows that a position past the end is not pulled back to
    // the last row.
    EXPECT_EQ(Field(u"English", u"Rules_Transfer", 4, u"RulesName"), COleVariant(u"complex"));
    EXPECT_TRUE(script.Messages().empty());
}

// With clearing asked for, references survive for kind 8 and for the "Complex Events" group of
// kind 3, while group "S" in the same table loses them. With clearing turned off, an ordinary rule
// keeps them too.
TEST_F(StructureRules, ReferencesAreClearedUnlessTheRuleIsAComplexConceptRule)
{
    struct Case {
        int row;
        const char16_t* group;
        int kind;
        BOOL clear;
        const char16_t* database;
        const char16_t* table;
        const char16_t* references;
    } cases[] = {
        {0, u"A", 0, TRUE, u"English", u"Rules_Transfer", u""},
        {1, u"B", 0, FALSE, u"English", u"Rules_Transfer", u"1,2,2,2^"},
        {0, u"Complex Object Insertion Rules", 8, TRUE, u"English", u"Rules_ComplexConcepts", u"1,4,4,4^|5,1,1,1^"},
        {1, u"Complex Events", 3, TRUE, u"GreekLexicon", u"Rules_Transfer", u"1,6,6,6^"},
        {0, u"S", 3, TRUE, u"GreekLexicon", u"Rules_Transfer", u""},
        // a complex group of a project's structural adjustments is no exception
        {4, u"Complex Things", 0, TRUE, u"English", u"Rules_Transfer", u""},
    };
    // Each case rewrites a different row, so no case sees the references another one has cleared,
    // and their order does not matter.
    for (const Case& c : cases) {
        FullRule(u"x").Save(doc, c.row, c.group, c.kind, c.clear);
        EXPECT_EQ(Field(c.database, c.table, c.row, u"References").ToString(), CString(c.references))
            << c.kind << " " << CString(c.group).ToUtf8();
    }
}

TEST_F(StructureRules, SavingTellsTheRuleLoaderWhatChanged)
{
    struct Case {
        int kind;
        int row;
        BOOL restructuring, thetaGrid;
        int loadedRuleType;
    } cases[] = {
        {0, 0, TRUE, FALSE, 7}, {5, 0, TRUE, FALSE, 7}, {6, 0, FALSE, TRUE, 7},
        {9, -1, FALSE, FALSE, 0}, {8, 0, FALSE, FALSE, 0}, {3, 0, FALSE, FALSE, 0},
    };
    // The three marks are set again in each round because the document is shared, and a flag
    // raised by one kind would otherwise still be up for the next. LoadedRuleType starts at 7 so
    // that a reset to 0 can be seen; it is compared only for the cases that list 0.
    for (const Case& c : cases) {
        doc.LoadedRuleType = 7;
        doc.RestructuringRulesChanged = FALSE;
        doc.ThetaGridRulesChanged = FALSE;
        FullRule(u"x").Save(doc, c.row, u"G", c.kind);
        EXPECT_EQ(doc.RestructuringRulesChanged, c.restructuring) << c.kind;
        EXPECT_EQ(doc.ThetaGridRulesChanged, c.thetaGrid) << c.kind;
        if (c.loadedRuleType == 0) {
            EXPECT_EQ(doc.LoadedRuleType, 0) << c.kind;
        }
    }
}

TEST_F(StructureRules, PreviousVerseTransferRulesAreThoseOfTheProjectThatAreOn)
{
    // Every transfer rule the fixture writes for English leaves the previous verse out, so the
    // first answer is no. The later steps never call this check themselves: saving a rule must
    // bring the flag up to date.
    doc.CheckPreviousVerseTransferRules();
    EXPECT_FALSE(doc.PreviousVerseTransferRulesExist);

    // A rule that includes the previous verse but is off does not count.
    Row off = FullRule(u"off");
    off.status = 0;
    off.Save(doc, 0, u"A", 0);
    EXPECT_FALSE(doc.PreviousVerseTransferRulesExist);

    FullRule(u"on").Save(doc, 1, u"B", 0);
    EXPECT_TRUE(doc.PreviousVerseTransferRulesExist);

    // Saving a source analysis rule leaves the source database current; the
    // flag still speaks of the project's transfer rules.
    Row analysis = FullRule(u"analysis");
    analysis.includePreviousVerse = 0;
    // The rule at position 1 of the project still includes the previous verse and is on. Were the
    // flag worked out from the source database that this save has just used, it would drop to
    // false here.
    analysis.Save(doc, 0, u"S", 5);
    EXPECT_TRUE(doc.PreviousVerseTransferRulesExist);
    Row plain = FullRule(u"plain");
    plain.includePreviousVerse = 0;
    // This rewrites the one rule that counted. The rule at position 0 still includes the previous
    // verse but is off, so the flag falls.
    plain.Save(doc, 1, u"B", 0);
    EXPECT_FALSE(doc.PreviousVerseTransferRulesExist);
}

TEST_F(StructureRules, AFailedSaveSaysSoAndWritesNothing)
{
    // The engine refuses a group name longer than its field.
    script.AnswerMessageBox(IDOK);
    // GroupName holds 255 characters, so 300 make the engine reject the record itself, after the
    // document has begun to add it.
    CString longName(u'x', 300);
    FullRule(u"too long").Save(doc, -1, longName, 0);
    ASSERT_EQ(script.MessageTexts().size(), 1u);
    // The fixed opening is exactly 38 characters long; the rest of the message is left open.
    EXPECT_EQ(script.MessageTexts()[0].Left(38), CString(u"Couldn't add a new record--Exception: "));
    // This has to come before the row count, because Rows opens a recordset of its own on the
    // document.
    EXPECT_FALSE(doc.CurrentRecordset) << "the recordset is closed after a refused record";
    EXPECT_EQ(Rows(u"English", u"Rules_Transfer"), 5);

    // A text the store cannot hold is refused before anything is written.
    script.ClearMessages();
    script.AnswerMessageBox(IDOK);
    Row huge = FullRule(u"huge");
    // One character more than the longest text allowed.
    huge.inputStructures = CString(u'x', 500000);
    huge.Save(doc, 0, u"A", 0);
    ASSERT_EQ(script.MessageTexts().size(), 1u);
    EXPECT_EQ(script.MessageTexts()[0],
              CString(u"The text is too long to be saved: a text can hold at most 499,999 characters."));
    // The name is looked at, not the long field: had the other fields been written before the long
    // text was refused, it would now be "huge".
    EXPECT_EQ(Field(u"English", u"Rules_Transfer", 0, u"RulesName"), COleVariant(u"first of A"));
}

TEST_F(StructureRules, ThetaGridRulesAreMarkedUnnecessaryByPosition)
{
    doc.ThetaGridRulesChanged = FALSE;
    // Here -1 means the last row, not a new one as it does when saving. The table has two rows, so
    // the mark lands on position 1 and position 0 stays clear.
    doc.SetThetaGridRuleUnnecessary(-1, TRUE);
    EXPECT_EQ(Field(u"English", u"Rules_ThetaGridAdjustments", 1, u"Unnecessary"), COleVariant(short(-1), VT_BOOL));
    EXPECT_EQ(Field(u"English", u"Rules_ThetaGridAdjustments", 0, u"Unnecessary"), COleVariant(short(0), VT_BOOL));
    EXPECT_TRUE(doc.ThetaGridRulesChanged);

    doc.SetThetaGridRuleUnnecessary(0, TRUE);
    doc.SetThetaGridRuleUnnecessary(1, FALSE);
    // Position 2 is past the end and is passed over without a message.
    doc.SetThetaGridRuleUnnecessary(2, FALSE);
    EXPECT_EQ(Field(u"English", u"Rules_ThetaGridAdjustments", 0, u"Unnecessary"), COleVariant(short(-1), VT_BOOL));
    EXPECT_EQ(Field(u"English", u"Rules_ThetaGridAdjustments", 1, u"Unnecessary"), COleVariant(short(0), VT_BOOL));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(StructureRules, RulesWhoseInputStructuresNameAConcept)
{
    // The search reads the rules of the current project, so the language is switched to the
    // database that holds the concept rules and their groups.
    doc.CurrentLanguage = u"Concepts";
    CStringArray& nouns = doc.SourceConceptNames[1];
    // A concept is given by its index in this list, and its sense letter comes from how many equal
    // names stand before it: index 0 is "Aapple", index 1 is "Bapple" and index 2 is "Aman".
    nouns.SetSize(3);
    nouns.SetAt(0, u"apple");
    nouns.SetAt(1, u"apple");
    nouns.SetAt(2, u"man");
    // The second "apple" is sense B: named with its category's prefix, or
    // as an item of a list followed by that prefix; never at the very start.
    EXPECT_EQ(doc.ListRulesUsingConcept(10, 1, 1, 1), CString(u" G1 - first| G1 - third|"));
    // The last argument chooses between rule names (1) and rule numbers (2). The numbers count
    // within the group: "third" is at position 3 of the table, after a row of "G2", and is still
    // number 3 of "G1". The fourth rule is left out because another concept, not the prefix "N-",
    // follows "Bapple".
    EXPECT_EQ(doc.ListRulesUsingConcept(10, 1, 1, 2), CString(u" G1 - 1| G1 - 3|"));
    EXPECT_EQ(doc.ListRulesUsingConcept(12, 1, 1, 2), CString(u" T - 1|"));
    EXPECT_EQ(doc.ListRulesUsingConcept(10, 1, 0, 2), CString(u" G1 - 2|"));
    // The list has a single "man", which is sense A, while the rules name only "Cman", so nothing
    // matches.
    EXPECT_EQ(doc.ListRulesUsingConcept(10, 1, 2, 2), CString());
    EXPECT_EQ(doc.ListRulesUsingConcept(10, 1, 3, 2), CString()) << "no such concept";
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
