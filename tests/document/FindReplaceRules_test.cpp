/*
 * Exercises reading and saving of find-and-replace rules and of word morphophonemic rules through
 * CQM1Doc, against small databases made afresh for each test. A rule is asked for by group and
 * number within the group, and the answer is the position of its row in the whole table, counted
 * from 0. The save methods take that same position to rewrite a row, or -1 to append one, so a
 * test can load, save and load again to see where a row ended up. A load that finds nothing gives
 * -1. Most tests end by checking that no message box was shown.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The one definition is pasted under all three databases, so a difference between them can come
// only from their rows.
const std::string FindReplaceTable = R"(
table Rules_FindReplace
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  RulesName         Text(255)
  NameFonts         Memo
  Status            YesNo default true
  Comment           Memo
  CommentFonts      Memo
  GrammarTopics     Memo
  References        Memo
  RuleType          Text(50)
  Input             Memo
  Output            Memo
  PunctuationTable  Memo
)";

// Project rows: the two "Verbs" rules are rows 1 and 3; "verbs" is another
// group; row 2 has neither a group nor a status nor a kind.
const std::string Databases = "database \"English.mdb\"\n" + FindReplaceTable + R"(
  rows SyntacticCategory, GroupName, RulesName, Status, RuleType, Input, Output, References
    1, "verbs", "lower case", true, "0", "a", "b", "x"
    2, "Verbs", "first", false, "1", "in1", "out1", "1,1,1,1^"
    5, null, "no group", null, null, null, null, null
    3, "Verbs", "second", true, "", "in2", "out2", ""
database "Ontology.mdb"
)" + FindReplaceTable + R"(
  row GroupName="Verbs", RulesName="source analysis", RuleType="0"
database "Other.mdb"
)" + FindReplaceTable + R"(
  row GroupName="Verbs", RulesName="other project"
)";

// The starting values are markers that no row holds: a name still "untouched" or a status still 99
// after a load shows that the load wrote nothing there.
struct FindReplaceRule {
    CString name = u"untouched", ruleType, input, output, comment, commentFonts, nameFonts, topics, table;
    int status = 99;
};

// Side 1 reads the project, or the database named in db; side 2 reads the ontology. The result is
// the row position, not n.
int Load(CQM1Doc& doc, const CString& group, int n, FindReplaceRule& r, int side = 1, const CString& db = CString())
{
    return doc.LoadFindReplaceRule(group, n, &r.name, &r.ruleType, &r.input, &r.output, &r.comment,
                                   &r.commentFonts, &r.status, &r.nameFonts, &r.topics, &r.table, side, db);
}

class FindReplaceRules : public ::testing::Test {
protected:
    void SetUp() override { folder.Write(Databases); }
    // Members are destroyed in reverse order, so doc goes first, while the folder and the script
    // it works with still exist.
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(FindReplaceRules, ReadsRuleNOfAGroupByItsExactNameAndGivesItsRowPosition)
{
    struct Case {
        const char16_t* group;
        int n;
        int position;
        const char16_t* name;
    };
    // n counts from 1 within the group, while the position counts each row of the table from 0:
    // the second "Verbs" rule is the fourth row, so 3. Letter case counts, so "verbs" finds row 0
    // and "VERBS" nothing. An empty group name finds the row whose group is null. Both 0 and a
    // number past the group's last rule give -1.
    for (const Case& c : {Case{u"Verbs", 1, 1, u"first"}, Case{u"Verbs", 2, 3, u"second"},
                          Case{u"verbs", 1, 0, u"lower case"}, Case{u"", 1, 2, u"no group"},
                          Case{u"Verbs", 3, -1, u"untouched"}, Case{u"Verbs", 0, -1, u"untouched"},
                          Case{u"VERBS", 1, -1, u"untouched"}}) {
        FindReplaceRule r;
        EXPECT_EQ(Load(doc, c.group, c.n, r), c.position) << CString(c.group).ToUtf8() << " " << c.n;
        EXPECT_EQ(r.name, CString(c.name));
        if (c.position < 0) {
            EXPECT_EQ(r.status, 99);
        }
    }
    FindReplaceRule r;
    ASSERT_EQ(Load(doc, u"Verbs", 1, r), 1);
    EXPECT_EQ(r.ruleType, CString(u"1"));
    EXPECT_EQ(r.input, CString(u"in1"));
    EXPECT_EQ(r.output, CString(u"out1"));
    EXPECT_EQ(r.status, 0);
    // An unset kind reads as a standard rule.
    ASSERT_EQ(Load(doc, u"", 1, r), 2);
    EXPECT_EQ(r.ruleType, CString(u"0"));
    // A null memo reads as an empty text.
    EXPECT_EQ(r.input, CString());
    ASSERT_EQ(Load(doc, u"Verbs", 2, r), 3);
    // This row stores an empty kind, which reads as "0" just as a null one does.
    EXPECT_EQ(r.ruleType, CString(u"0"));
    // A status that is on reads as -1, not 1; off reads as 0.
    EXPECT_EQ(r.status, -1);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(FindReplaceRules, EachSideReadsItsOwnDatabase)
{
    FindReplaceRule r;
    // Source analysis is the ontology's, whatever database is named or open.
    ASSERT_TRUE(doc.OpenDatabase(u"Other"));
    // Both the name "English" and the open "Other" lose to side 2, so row 0 of the ontology
    // answers.
    EXPECT_EQ(Load(doc, u"Verbs", 1, r, 2, u"English"), 0);
    EXPECT_EQ(r.name, CString(u"source analysis"));
    EXPECT_EQ(Load(doc, u"Verbs", 1, r, 1, u"Other"), 0);
    EXPECT_EQ(r.name, CString(u"other project"));
    ASSERT_TRUE(doc.OpenDatabase(u"Ontology"));
    // With no database named, side 1 goes back to the project although the ontology is the open
    // one.
    EXPECT_EQ(Load(doc, u"Verbs", 1, r, 1), 1);
    EXPECT_EQ(r.name, CString(u"first"));

    doc.AddFindReplaceRule(-1, u"Verbs", u"new source rule", u"0", u"x", u"y", u"", u"", 1, u"", u"", u"", 2);
    // The ontology had one row, so the appended one is at position 1.
    EXPECT_EQ(Load(doc, u"Verbs", 2, r, 2), 1);
    EXPECT_EQ(r.name, CString(u"new source rule"));
    // The project still has two "Verbs" rules, so the append did not land there as well.
    EXPECT_EQ(Load(doc, u"Verbs", 3, r, 1), -1);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(FindReplaceRules, SavingWritesEveryFieldEmptiesReferencesAndMarksTheLoadedRulesStale)
{
    // Set by hand to something other than 0, so that the reset made by a save can be seen.
    doc.LoadedRuleType = 9;
    // The first argument is a row position: row 1, "first" of "Verbs", is rewritten and changes
    // its group to "Nouns" on the way.
    doc.AddFindReplaceRule(1, u"Nouns", u"renamed", u"1", u"before", u"after", u"a comment", u"cf", 0, u"nf",
                           u"topic|", u"a~!~b~!~c\r\n", 1);
    EXPECT_EQ(doc.LoadedRuleType, 0);
    FindReplaceRule r;
    ASSERT_EQ(Load(doc, u"Nouns", 1, r), 1);
    EXPECT_EQ(r.name, CString(u"renamed"));
    EXPECT_EQ(r.ruleType, CString(u"1"));
    EXPECT_EQ(r.input, CString(u"before"));
    EXPECT_EQ(r.output, CString(u"after"));
    EXPECT_EQ(r.comment, CString(u"a comment"));
    EXPECT_EQ(r.commentFonts, CString(u"cf"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.nameFonts, CString(u"nf"));
    EXPECT_EQ(r.topics, CString(u"topic|"));
    EXPECT_EQ(r.table, CString(u"a~!~b~!~c\r\n"));
    // Load has no output for these two fields. They are read from the row the load has just found,
    // so the load must come first. The row held 2 and "1,1,1,1^" before the save.
    EXPECT_EQ(doc.RuleInt(u"SyntacticCategory"), 1);
    EXPECT_EQ(doc.RuleText(u"References"), CString());

    // A new rule is the last of its group.
    doc.AddFindReplaceRule(-1, u"Verbs", u"third", u"0", u"", u"", u"", u"", 1, u"", u"", u"", 1);
    // Row 1 now belongs to "Nouns", so "Verbs" consists of row 3 and the new row 4.
    EXPECT_EQ(Load(doc, u"Verbs", 2, r), 4);
    EXPECT_EQ(r.name, CString(u"third"));
    EXPECT_EQ(r.status, -1);

    // A position past the end writes nothing and leaves the cache as it is.
    doc.LoadedRuleType = 9;
    // The table has five rows, 0 to 4, so 5 is the first position past the end. Of the negative
    // values used here, -1 appends but -2 does not.
    doc.AddFindReplaceRule(5, u"Verbs", u"nowhere", u"0", u"", u"", u"", u"", 1, u"", u"", u"", 1);
    doc.AddFindReplaceRule(-2, u"Verbs", u"nowhere", u"0", u"", u"", u"", u"", 1, u"", u"", u"", 1);
    EXPECT_EQ(doc.LoadedRuleType, 9);
    // Unlike loading, counting ignores letter case: "verbs" in row 0 is counted along with
    // "second" and "third".
    EXPECT_EQ(doc.CountRulesInGroup(9, 1, u"Verbs", TRUE, u""), 3);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(FindReplaceRules, TooLongATextIsRefusedAndNothingIsWritten)
{
    // One character over the limit of 499,999.
    const CString huge(u'x', 500000);
    // One answer for each of the two refused saves, the first a rewrite with a long input and the
    // second an append with a long table.
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    doc.AddFindReplaceRule(1, u"Verbs", u"first", u"0", huge, u"", u"", u"", 1, u"", u"", u"", 1);
    doc.AddFindReplaceRule(-1, u"Verbs", u"first", u"0", u"", u"", u"", u"", 1, u"", u"", huge, 1);
    EXPECT_EQ(script.MessageTexts(),
              (std::vector<CString>{u"The text is too long to be saved: a text can hold at most 499,999 characters.",
                                    u"The text is too long to be saved: a text can hold at most 499,999 characters."}));
    FindReplaceRule r;
    ASSERT_EQ(Load(doc, u"Verbs", 1, r), 1);
    EXPECT_EQ(r.input, CString(u"in1"));
    // A third rule here would mean that the refused append had left a row behind.
    EXPECT_EQ(Load(doc, u"Verbs", 3, r), -1);

    // The longest text that fits is stored whole.
    script.ClearMessages();
    doc.AddFindReplaceRule(1, u"Verbs", u"first", u"0", huge.Left(499999), u"", u"", u"", 1, u"", u"", u"", 1);
    ASSERT_EQ(Load(doc, u"Verbs", 1, r), 1);
    EXPECT_EQ(r.input.GetLength(), 499999);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(FindReplaceRules, ARowTheEngineRefusesIsReportedAndNotAdded)
{
    // A rule name longer than its field.
    script.AnswerMessageBox(IDOK);
    // 300 characters pass the limit for long texts but not the 255 of the RulesName field, so the
    // refusal comes from the engine when the row is added.
    doc.AddFindReplaceRule(-1, u"Verbs", CString(u'n', 300), u"0", u"", u"", u"", u"", 1, u"", u"", u"", 1);
    ASSERT_EQ(script.Messages().size(), 1u);
    // Only the start is compared, since the rest is the engine's own wording.
    EXPECT_EQ(script.Messages()[0].text.Find(u"Couldn't add a new record--Exception: "), 0);
    // The same three as before the call: "lower case", "first" and "second", counted without
    // regard to letter case.
    EXPECT_EQ(doc.CountRulesInGroup(9, 1, u"Verbs", TRUE, u""), 3);
}

// The word morphophonemic fields make a full round trip through the
// project tables as the program folder has them.
class WordMorphophonemicRules : public ::testing::Test {
protected:
    void SetUp() override { folder.CopyBuilt("Sample.mdb", "English.mdb"); }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

// The markers 99 and "untouched" serve as in FindReplaceRule.
struct MorphophonemicRule {
    int category = 99, location = 99, status = 99;
    CString name = u"untouched", trigger, features, phonetic, input, output, comment, commentFonts, nameFonts,
            excludedWords, excludedMorphemes, userCategory, topics, environment;
};

int Load(CQM1Doc& doc, const CString& group, int n, MorphophonemicRule& r, const CString& db = CString())
{
    return doc.LoadWordMorphophonemicRule(group, n, &r.category, &r.name, &r.trigger, &r.features, &r.location,
                                          &r.phonetic, &r.input, &r.output, &r.comment, &r.commentFonts,
                                          &r.status, &r.nameFonts, &r.excludedWords, &r.excludedMorphemes,
                                          &r.userCategory, &r.topics, &r.environment, db);
}

// Each text argument has a value of its own, so two fields swapped on the way to the table or back
// would show. A row of -1 appends.
void Save(CQM1Doc& doc, int row, const CString& group, int category, const CString& name, int status)
{
    doc.SaveWordMorphophonemicRule(row, group, category, name, u"trigger", u"features", 1, u"phonetic", u"in|put",
                                   u"out|put", u"comment", u"comment fonts", status, u"name fonts", u"excluded",
                                   u"morphemes", u"user category", u"topics", u"environment");
}

TEST_F(WordMorphophonemicRules, SavedRulesReadBackWithEveryField)
{
    doc.LoadedRuleType = 5;
    Save(doc, -1, u"Vowels", 2, u"first", 1);
    EXPECT_EQ(doc.LoadedRuleType, 0);
    Save(doc, -1, u"Other", 3, u"other", 0);
    Save(doc, -1, u"Vowels", 4, u"second", 0);

    MorphophonemicRule r;
    // The "Other" rule lies between the two "Vowels" rules, so the second of the group is at
    // position 2, not 1.
    EXPECT_EQ(Load(doc, u"Vowels", 2, r), 2);
    EXPECT_EQ(r.category, 4);
    EXPECT_EQ(r.name, CString(u"second"));
    EXPECT_EQ(r.trigger, CString(u"trigger"));
    EXPECT_EQ(r.features, CString(u"features"));
    EXPECT_EQ(r.location, 1);
    EXPECT_EQ(r.phonetic, CString(u"phonetic"));
    EXPECT_EQ(r.input, CString(u"in|put"));
    EXPECT_EQ(r.output, CString(u"out|put"));
    EXPECT_EQ(r.comment, CString(u"comment"));
    EXPECT_EQ(r.commentFonts, CString(u"comment fonts"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.nameFonts, CString(u"name fonts"));
    EXPECT_EQ(r.excludedWords, CString(u"excluded"));
    EXPECT_EQ(r.excludedMorphemes, CString(u"morphemes"));
    EXPECT_EQ(r.userCategory, CString(u"user category"));
    EXPECT_EQ(r.topics, CString(u"topics"));
    EXPECT_EQ(r.environment, CString(u"environment"));

    // Rewriting by position keeps the row in its place and empties References.
    ASSERT_TRUE(doc.OpenDatabase(u"English") && doc.OpenRuleRowAt(u"Rules_WordMorphophonemic", 0));
    // The references are filled in directly, because Save has no argument for them and emptying
    // them can be seen only if there was something to empty. DAO needs Edit before a field is set,
    // and Update to store the row.
    doc.CurrentRecordset->Edit();
    doc.CurrentRecordset->SetFieldValue(u"References", u"1,8,1,1^");
    doc.CurrentRecordset->Update();
    Save(doc, 0, u"Vowels", 7, u"rewritten", 1);
    // The database may also be named with its extension.
    EXPECT_EQ(Load(doc, u"Vowels", 1, r, u"English.mdb"), 0);
    EXPECT_EQ(r.name, CString(u"rewritten"));
    EXPECT_EQ(r.category, 7);
    EXPECT_EQ(r.status, -1);
    EXPECT_EQ(doc.RuleText(u"References"), CString());

    // Fresh markers are needed, since r still holds the rule loaded before.
    r = MorphophonemicRule();
    EXPECT_EQ(Load(doc, u"Vowels", 3, r), -1);
    EXPECT_EQ(r.name, CString(u"untouched"));
    EXPECT_EQ(r.category, 99);
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
