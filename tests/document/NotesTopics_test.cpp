/*
 * Checks how CQM1Doc lists, remembers, deletes and renames the topics of General_Notes, where a
 * topic X is a text column X beside a column XFonts. Each test starts from freshly written
 * databases, acts through the document and reads the result back through it. The flag passed along
 * picks the side: TRUE the project's database, FALSE the ontology's. A refusal shows a message
 * box, so its answer is queued before the call and its text compared afterwards.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Texts = std::vector<CString>;

// The project's notes hold the topics A and B; the ontology's one topic;
// "Bare" has the table without any topic or row.
class NotesTopicList : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Write(R"(database "English.mdb"
table General_Notes
  ID        Counter
  LastTopic Text(255)
  A         Memo
  AFonts    Memo
  B         Memo
  BFonts    Memo
  row LastTopic="A", A="text of A", AFonts="1,4", B="text of B", BFonts=""
database "Ontology.mdb"
table General_Notes
  ID        Counter
  LastTopic Text(255)
  Grammar   Memo
  GrammarFonts Memo
  row LastTopic="Grammar", Grammar="ontology text", GrammarFonts="1,4"
database "Bare.mdb"
table General_Notes
  ID        Counter
  LastTopic Text(255)
)");
    }
    // Lists the columns in stored order, ID and LastTopic included. The loop relies on
    // CurrentTableDef standing on General_Notes once TableExists has said yes; a missing database
    // or table gives an empty list.
    Texts Columns(const CString& database)
    {
        Texts names;
        if (!doc.OpenDatabase(database) || !doc.TableExists(u"General_Notes"))
            return names;
        for (int i = 0; i < doc.CurrentTableDef->GetFieldCount(); ++i) {
            CDaoFieldInfo info;
            doc.CurrentTableDef->GetFieldInfo(i, info);
            names.push_back(info.m_strName);
        }
        return names;
    }
    // Joins text and fonts of a project topic with a slash, so that empty fonts still show: B
    // gives "text of B/".
    CString Note(const CString& topic)
    {
        CString text, fonts;
        doc.GetGeneralNote(topic, TRUE, text, fonts);
        return text + u"/" + fonts;
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(NotesTopicList, TopicsAreListedInColumnOrderOnEitherSide)
{
    // Each topic is closed by a bar, the last one too, and the fonts columns are not listed.
    EXPECT_EQ(doc.GetNotesTopics(TRUE), u"A|B|");
    EXPECT_EQ(doc.GetNotesTopics(FALSE), u"Grammar|");
    doc.CurrentLanguage = u"Bare";
    EXPECT_EQ(doc.GetNotesTopics(TRUE), u"");
    // a table without topics ignores deletions and renamings
    doc.DeleteNotesTopicField(u"A", TRUE);
    // No column C appears here, whereas a table that has topics gets a new one when a missing
    // topic is renamed.
    doc.RenameNotesTopic(u"A", u"C", TRUE);
    EXPECT_EQ(Columns(u"Bare"), (Texts{u"ID", u"LastTopic"}));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(NotesTopicList, TheLastTopicIsRemembered)
{
    doc.SetLastNotesTopic(TRUE, u"B");
    EXPECT_EQ(doc.GetNotesLastTopic(TRUE), u"B");
    EXPECT_EQ(doc.GetNotesLastTopic(FALSE), u"Grammar");
    doc.CurrentLanguage = u"Bare";
    doc.SetLastNotesTopic(TRUE, u"B");  // no row: nothing written, nothing added
    ASSERT_TRUE(doc.OpenDatabase(u"Bare") && doc.OpenTableRecordset(u"General_Notes"));
    EXPECT_TRUE(doc.CurrentRecordset->IsEOF());
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(NotesTopicList, ADeletionTakesBothColumnsOfTheExactName)
{
    doc.DeleteNotesTopicField(u"a", TRUE);  // names compare with their case
    EXPECT_EQ(doc.GetNotesTopics(TRUE), u"A|B|");
    doc.DeleteNotesTopicField(u"A", TRUE);
    EXPECT_EQ(Columns(u"English"), (Texts{u"ID", u"LastTopic", u"B", u"BFonts"}));
    // B's fonts are still empty: a deletion does not turn them into the two blanks that a rename
    // stores.
    EXPECT_EQ(Note(u"B"), u"text of B/");
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(NotesTopicList, ARenamedTopicKeepsItsTextAndMovesToTheEnd)
{
    doc.RenameNotesTopic(u"A", u"C", TRUE);
    EXPECT_EQ(Columns(u"English"), (Texts{u"ID", u"LastTopic", u"B", u"BFonts", u"C", u"CFonts"}));
    EXPECT_EQ(Note(u"C"), u"text of A/1,4");
    EXPECT_EQ(Note(u"B"), u"text of B/");
    // only the letter case changes: the topic is still renamed
    doc.RenameNotesTopic(u"C", u"c", TRUE);
    EXPECT_EQ(doc.GetNotesTopics(TRUE), u"B|c|");
    EXPECT_EQ(Note(u"c"), u"text of A/1,4");
    // an empty text is stored as two blanks; a topic that does not exist
    // comes as a new one
    doc.RenameNotesTopic(u"B", u"Paul's \"notes\"", TRUE);
    doc.RenameNotesTopic(u"missing", u"New", TRUE);
    // Each rename adds its pair at the end, so "B|c|" becomes "c|Paul's "notes"|" and New follows.
    // B's empty fonts turn into two blanks on the way, and New has two blanks for both halves.
    EXPECT_EQ(doc.GetNotesTopics(TRUE), u"c|Paul's \"notes\"|New|");
    EXPECT_EQ(Note(u"Paul's \"notes\""), u"text of B/  ");
    EXPECT_EQ(Note(u"New"), u"  /  ");
    // the ontology's topics stay as they were
    EXPECT_EQ(doc.GetNotesTopics(FALSE), u"Grammar|");
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(NotesTopicList, ARefusedNewNameLeavesTheOldTopicWithItsText)
{
    const Texts before{u"ID", u"LastTopic", u"A", u"AFonts", u"B", u"BFonts"};
    script.AnswerMessageBox(IDOK);
    doc.RenameNotesTopic(u"A", u"B", TRUE);
    // The exact name of another topic has its own message; "b" below, differing from B by case
    // alone, gets the one about names too much alike.
    EXPECT_EQ(script.MessageTexts(), Texts{u"There is already a topic with this new name."});
    script.ClearMessages();
    // A bar would split "a|b" into two topics in the list GetNotesTopics returns. 60 letters is
    // the first length refused, since 59 and the five of "Fonts" make 64, the longest field name
    // Access takes. "b" and "lasttopic" clash with B and LastTopic once case is ignored.
    const struct {
        CString name;
        LPCTSTR message;
    } refused[] = {
        {u"", u"A topic name may not be empty or blank.  Please specify a name."},
        {u"   ", u"A topic name may not be empty or blank.  Please specify a name."},
        {u"v1.2", u"A topic name may not contain \".\".  Please specify a different name."},
        {u"x]", u"A topic name may not contain \"]\".  Please specify a different name."},
        {u"a|b", u"A topic name may not contain \"|\".  Please specify a different name."},
        {u"a\r\nb", u"A topic name may not contain a line break.  Please specify a different name."},
        {CString(std::u16string(60, u't')), u"A topic name may hold at most 59 characters and may not begin with a "
                                             u"blank.  Please specify a different name."},
        {u" lead", u"A topic name may hold at most 59 characters and may not begin with a blank.  Please specify a "
                   u"different name."},
        {u"b", u"The notes topic \"b\" cannot be stored, because its name is too much like the name of another "
               u"topic or of its fonts.  Please choose another name."},
        {u"lasttopic", u"The notes topic \"lasttopic\" cannot be stored, because its name is too much like the name "
                       u"of another topic or of its fonts.  Please choose another name."},
    };
    for (const auto& r : refused) {
        script.ClearMessages();
        script.AnswerMessageBox(IDOK);
        doc.RenameNotesTopic(u"A", r.name, TRUE);
        EXPECT_EQ(script.MessageTexts(), Texts{r.message}) << r.name.ToUtf8();
        EXPECT_EQ(Columns(u"English"), before) << r.name.ToUtf8();
    }
    // Equal columns would not show a text lost on the way, so A's note is read after all the
    // refusals.
    EXPECT_EQ(Note(u"A"), u"text of A/1,4");
}

TEST_F(NotesTopicList, ARenameTheEngineRefusesHalfWayLosesNothing)
{
    // A tab passes the checks, but no column may be named with it: the old
    // columns are gone by then and come back with their text.
    script.AnswerMessageBox(IDOK);
    doc.RenameNotesTopic(u"A", u"tab\there", TRUE);
    ASSERT_EQ(script.MessageTexts().size(), 1u);
    EXPECT_EQ(script.MessageTexts()[0].Left(34), CString(u"Couldn't create field--Exception: "));
    // The old pair stands before B again, where a pair added anew would come after it, as C did in
    // the rename above.
    EXPECT_EQ(Columns(u"English"), (Texts{u"ID", u"LastTopic", u"A", u"AFonts", u"B", u"BFonts"}));
    EXPECT_EQ(Note(u"A"), u"text of A/1,4");
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
