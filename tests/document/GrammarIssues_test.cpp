// Grammar issues: the list of issue names in the settings and the structure
// rows of each issue, read, written, renamed, deleted and moved by position.
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// An issue lives in two places that do not depend on each other: its name in the list, and its
// structures as rows that repeat the name. Add makes rows without a list entry, and
// AddGrammarIssue makes a list entry without rows, so a test that needs both has to call both.
class GrammarIssues : public ::testing::Test {
protected:
    // Also called directly by the test of moves, which needs an empty database for each of its
    // cases, so it must be able to run more than once.
    void SetUp() override
    {
        doc.CurrentLanguage = u"English";
        // The single row of Properties is the place where the list of names is stored;
        // Grammar_Issues starts without rows.
        folder.Write(R"(database "English.mdb"
table Properties
  ID Counter
  GrammarIssues Memo default ""
  row
table Grammar_Issues
  ID Counter
  GrammarIssueName Text(255)
  Structure Memo
  SavedText Memo
  Name Memo
  NameFonts Memo
  Comment Memo
  CommentFonts Memo
)");
    }
    // Appends a structure whose every text is named after it.
    void Add(const CString& issue, const CString& name)
    {
        // Position -1 appends. The six texts differ by their endings, so two fields swapped in
        // saving or reading would show.
        doc.SaveGrammarIssue(issue, -1, name, name + u" nf", name + u" c", name + u" cf", name + u" saved",
                             name + u" structure");
    }
    // The names of the issue's structures, in order.
    std::vector<CString> Names(const CString& issue)
    {
        // FindGrammarIssue gives the number of the issue's rows, and so the positions to read run
        // from 0 to one less than that.
        std::vector<CString> names;
        const int count = doc.FindGrammarIssue(issue);
        for (int i = 0; i < count; ++i) {
            CString name, nameFonts, comment, commentFonts, saved, structure;
            doc.GetGrammarIssue(issue, i, name, nameFonts, comment, commentFonts, saved, structure);
            names.push_back(name);
        }
        return names;
    }
    // Each name is followed by "|", the last one too, as in "Verbs|Verb|".
    CString List() { return doc.GetStringProperty(24); }

    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(GrammarIssues, StructuresAreSavedAndReadByPositionWithinTheirIssue)
{
    Add(u"Verbs", u"A");
    // The apostrophe in the name must not upset the search for its rows.
    Add(u"Peter's issue", u"X");  // rows of issues interleave
    Add(u"Verbs", u"B");
    doc.SaveGrammarIssue(u"Nouns", 5, u"N", u"", u"", u"", u"", u"");  // an issue without rows appends whatever n
    EXPECT_EQ(doc.FindGrammarIssue(u"Verbs"), 2);
    EXPECT_EQ(doc.FindGrammarIssue(u"Peter's issue"), 1);
    EXPECT_EQ(doc.FindGrammarIssue(u"Nouns"), 1);
    EXPECT_EQ(doc.FindGrammarIssue(u"Adjectives"), 0);

    CString name, nameFonts, comment, commentFonts, saved, structure;
    // Position 1 is "B", although the row of the other issue lies between "A" and "B" in the
    // table.
    doc.GetGrammarIssue(u"Verbs", 1, name, nameFonts, comment, commentFonts, saved, structure);
    EXPECT_EQ(std::vector<CString>({name, nameFonts, comment, commentFonts, saved, structure}),
              std::vector<CString>({u"B", u"B nf", u"B c", u"B cf", u"B saved", u"B structure"}));

    // Rewriting a position changes that row only; a position past the end writes nothing.
    doc.SaveGrammarIssue(u"Verbs", 0, u"", u"", u"", u"", u"new", u"1|,,");
    // Position 2 equals the number of rows. For an issue that has rows this does not append,
    // unlike the call for "Nouns" above.
    doc.SaveGrammarIssue(u"Verbs", 2, u"C", u"", u"", u"", u"", u"");
    EXPECT_EQ(doc.FindGrammarIssue(u"Verbs"), 2);
    doc.GetGrammarIssue(u"Verbs", 0, name, nameFonts, comment, commentFonts, saved, structure);
    // Empty names and comments come back as two blanks.
    EXPECT_EQ(std::vector<CString>({name, nameFonts, comment, commentFonts, saved, structure}),
              std::vector<CString>({u"  ", u"", u"  ", u"", u"new", u"1|,,"}));

    // A position outside the issue still sets every output, to the values of an empty structure.
    // The variables therefore never go on showing the structure read before.
    for (int position : {-1, 2}) {
        doc.GetGrammarIssue(u"Verbs", position, name, nameFonts, comment, commentFonts, saved, structure);
        EXPECT_EQ(std::vector<CString>({name, nameFonts, comment, commentFonts, saved, structure}),
                  std::vector<CString>({u"  ", u"", u"  ", u"", u"", u""}))
            << position;
    }
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(GrammarIssues, ATextTooLongToStoreIsRefusedAndNothingIsWritten)
{
    script.AnswerMessageBox(IDOK);
    // The saved text is one character over the limit. The other fields would fit, but no row is
    // made for them either.
    doc.SaveGrammarIssue(u"Verbs", -1, u"A", u"", u"", u"", CString(u'x', 500000), u"");
    EXPECT_EQ(doc.FindGrammarIssue(u"Verbs"), 0);
    EXPECT_EQ(script.MessageTexts(),
              std::vector<CString>{u"The text is too long to be saved: a text can hold at most 499,999 characters."});
}

TEST_F(GrammarIssues, NamesAreAddedOnceWhateverTheirLetterCase)
{
    EXPECT_TRUE(doc.AddGrammarIssue(u"Verbs"));
    // "Verb" is the beginning of a name already listed, yet it counts as new, because whole names
    // are compared.
    EXPECT_TRUE(doc.AddGrammarIssue(u"Verb"));
    EXPECT_EQ(List(), CString(u"Verbs|Verb|"));

    // One answer for each of the two refusals that follow.
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    EXPECT_FALSE(doc.AddGrammarIssue(u"Verbs"));
    // The database would give "VERBS" the rows of "Verbs": the same issue.
    EXPECT_FALSE(doc.AddGrammarIssue(u"VERBS"));
    // The message repeats the name as it was typed, not as it is listed.
    EXPECT_EQ(script.MessageTexts(),
              std::vector<CString>({u"There's already a Grammar Issue named 'Verbs'.  Please enter a different name "
                                    u"for this new Grammar Issue.",
                                    u"There's already a Grammar Issue named 'VERBS'.  Please enter a different name "
                                    u"for this new Grammar Issue."}));

    // "|" separates the names in the list.
    script.ClearMessages();
    script.AnswerMessageBox(IDOK);
    EXPECT_FALSE(doc.AddGrammarIssue(u"a|b"));
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"You can't use the character '|' in a grammar issue's name."});
    EXPECT_EQ(List(), CString(u"Verbs|Verb|"));
}

TEST_F(GrammarIssues, RenamingChangesTheRowsAndOnlyTheExactEntryOfTheList)
{
    // "Verb" stands next to "Verbs" so that a plain text replacement would be caught: it would
    // turn "Verbs" into "Clausess".
    for (const char16_t* issue : {u"Nouns", u"Verb", u"Verbs"})
        ASSERT_TRUE(doc.AddGrammarIssue(issue));
    Add(u"Verb", u"A");
    Add(u"Verbs", u"B");
    Add(u"Verb", u"C");

    EXPECT_TRUE(doc.RenameGrammarIssue(u"Verb", u"Clauses"));
    EXPECT_EQ(List(), CString(u"Nouns|Clauses|Verbs|"));
    // The row of "Verbs" between these two keeps its own issue, and the order of the renamed rows
    // stays.
    EXPECT_EQ(Names(u"Clauses"), std::vector<CString>({u"A", u"C"}));
    EXPECT_EQ(Names(u"Verbs"), std::vector<CString>({u"B"}));
    EXPECT_EQ(doc.FindGrammarIssue(u"Verb"), 0);

    // An issue without structures is renamed in the list all the same.
    EXPECT_TRUE(doc.RenameGrammarIssue(u"Nouns", u"Noun phrases"));
    EXPECT_EQ(List(), CString(u"Noun phrases|Clauses|Verbs|"));
    // A change of letter case alone is allowed.
    EXPECT_TRUE(doc.RenameGrammarIssue(u"Verbs", u"VERBS"));
    EXPECT_EQ(List(), CString(u"Noun phrases|Clauses|VERBS|"));
    // The row follows the new spelling, and the issue is not taken for a clash with itself.
    EXPECT_EQ(Names(u"VERBS"), std::vector<CString>({u"B"}));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(GrammarIssues, RenamingToATakenNameIsRefusedSoIssuesNeverMerge)
{
    ASSERT_TRUE(doc.AddGrammarIssue(u"Verbs"));
    ASSERT_TRUE(doc.AddGrammarIssue(u"Nouns"));
    Add(u"Verbs", u"A");
    Add(u"Nouns", u"B");
    Add(u"Unlisted", u"C");  // rows without a list entry hold the name too

    // Three separate grounds for refusal: a listed name in other letter case, a name found only in
    // rows, and the separator of the list.
    const struct {
        const char16_t* newName;
        const char16_t* message;
    } refused[] = {
        {u"nouns", u"There's already a Grammar Issue named 'nouns'.  Please enter a different name for this Grammar "
                   u"Issue."},
        {u"Unlisted", u"There's already a Grammar Issue named 'Unlisted'.  Please enter a different name for this "
                      u"Grammar Issue."},
        {u"x|y", u"You can't use the character '|' in a grammar issue's name."},
    };
    for (const auto& r : refused) {
        // Emptied in each round, so that the comparison below sees the message of this name alone.
        script.ClearMessages();
        script.AnswerMessageBox(IDOK);
        EXPECT_FALSE(doc.RenameGrammarIssue(u"Verbs", r.newName)) << CString(r.newName).ToUtf8();
        EXPECT_EQ(script.MessageTexts(), std::vector<CString>{r.message});
    }
    // A refusal must come before either place is changed, so the list and the rows are both
    // checked.
    EXPECT_EQ(List(), CString(u"Verbs|Nouns|"));
    EXPECT_EQ(Names(u"Verbs"), std::vector<CString>({u"A"}));
    EXPECT_EQ(Names(u"Nouns"), std::vector<CString>({u"B"}));
}

TEST_F(GrammarIssues, DeletingAndWritingOneFieldAddressStructuresByPosition)
{
    for (const char16_t* name : {u"A", u"B", u"C"})
        Add(u"Verbs", name);
    Add(u"Nouns", u"N");
    // Taking out "B" moves "C" from position 2 to 1, which is why the next call with 2 finds
    // nothing.
    doc.DeleteGrammarIssueStructure(u"Verbs", 1);
    doc.DeleteGrammarIssueStructure(u"Verbs", 2);  // the count now: nothing
    doc.DeleteGrammarIssueStructure(u"Verbs", -1);
    EXPECT_EQ(Names(u"Verbs"), std::vector<CString>({u"A", u"C"}));
    EXPECT_EQ(Names(u"Nouns"), std::vector<CString>({u"N"}));

    const struct {
        int kind;
        int position;
        // The writes add up, so each line also expects what the lines above it wrote, and their
        // order matters. The kinds are 1 for the saved text, 2 for the name, 3 for its fonts, 4
        // for the comment and 5 for its fonts.
        std::vector<CString> expected;  // name, nameFonts, comment, commentFonts, saved of structure 1
    } writes[] = {
        {1, 1, {u"C", u"C nf", u"C c", u"C cf", u"v"}},
        {2, 1, {u"v", u"C nf", u"C c", u"C cf", u"v"}},
        {3, 1, {u"v", u"v", u"C c", u"C cf", u"v"}},
        {4, 1, {u"v", u"v", u"v", u"C cf", u"v"}},
        {5, 1, {u"v", u"v", u"v", u"v", u"v"}},
    };
    for (const auto& w : writes) {
        doc.SetGrammarIssueField(u"Verbs", w.position, w.kind, u"v");
        CString name, nameFonts, comment, commentFonts, saved, structure;
        doc.GetGrammarIssue(u"Verbs", 1, name, nameFonts, comment, commentFonts, saved, structure);
        EXPECT_EQ(std::vector<CString>({name, nameFonts, comment, commentFonts, saved}), w.expected) << w.kind;
    }
    // Unknown kinds and positions outside the issue write nothing.
    for (const auto& [kind, position] : std::vector<std::pair<int, int>>{{0, 0}, {6, 0}, {2, 2}, {2, -1}})
        doc.SetGrammarIssueField(u"Verbs", position, kind, u"w");
    // A "w" in either name would mean that one of the refused writes had got through.
    EXPECT_EQ(Names(u"Verbs"), std::vector<CString>({u"A", u"v"}));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(GrammarIssues, MovingRotatesTheStructuresBetweenTheTwoPositions)
{
    // The structure is taken out and put in at the target, and those between shift by one place.
    // From 3 to 1, "D" leaves A B C D and lands before "B", giving A D B C. Equal positions, or
    // one outside 0 to 3, change nothing.
    const struct {
        int from, to;
        std::vector<CString> expected;
    } moves[] = {
        {0, 2, {u"B", u"C", u"A", u"D"}},
        {2, 0, {u"C", u"A", u"B", u"D"}},
        {3, 1, {u"A", u"D", u"B", u"C"}},
        {1, 1, {u"A", u"B", u"C", u"D"}},
        {0, 4, {u"A", u"B", u"C", u"D"}},
        {-1, 0, {u"A", u"B", u"C", u"D"}},
    };
    for (const auto& m : moves) {
        // Connections are let go before SetUp writes English.mdb again, so that the document opens
        // the new file and not the one of the case before.
        CDaoDatabase::ReleaseAllConnections();
        doc.CloseDatabase();
        SetUp();
        for (const char16_t* name : {u"A", u"B", u"C", u"D"}) {
            Add(u"Verbs", name);
            // The rows of the two issues alternate, so neighbouring "Verbs" positions are two rows
            // apart in the table and a move has to pass over the "Nouns" rows.
            Add(u"Nouns", CString(name) + u"n");
        }
        doc.MoveGrammarIssueStructure(u"Verbs", m.from, m.to);
        EXPECT_EQ(Names(u"Verbs"), m.expected) << m.from << "->" << m.to;
        EXPECT_EQ(Names(u"Nouns"), std::vector<CString>({u"An", u"Bn", u"Cn", u"Dn"}));
    }
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(GrammarIssues, AMovedStructureKeepsEveryFieldWhole)
{
    // Values that hold "~!@", which a packed row text could not carry.
    doc.SaveGrammarIssue(u"Verbs", -1, u"a~!@b", u"nf~!@", u"~!@c", u"cf", u"saved~!@text", u"1|,A~!@,");
    doc.SaveGrammarIssue(u"Verbs", -1, u"B", u"", u"", u"", u"", u"");
    // Kind 4 gives "B" a comment, by which its row can be recognised after it has moved to
    // position 0.
    doc.SetGrammarIssueField(u"Verbs", 1, 4, u"second");
    doc.MoveGrammarIssueStructure(u"Verbs", 0, 1);

    CString name, nameFonts, comment, commentFonts, saved, structure;
    doc.GetGrammarIssue(u"Verbs", 1, name, nameFonts, comment, commentFonts, saved, structure);
    EXPECT_EQ(std::vector<CString>({name, nameFonts, comment, commentFonts, saved, structure}),
              std::vector<CString>({u"a~!@b", u"nf~!@", u"~!@c", u"cf", u"saved~!@text", u"1|,A~!@,"}));
    doc.GetGrammarIssue(u"Verbs", 0, name, nameFonts, comment, commentFonts, saved, structure);
    EXPECT_EQ(std::vector<CString>({name, comment}), std::vector<CString>({u"B", u"second"}));
    // The move neither lost a row nor left a second copy of one.
    EXPECT_EQ(doc.FindGrammarIssue(u"Verbs"), 2);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
