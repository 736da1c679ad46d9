#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sstream>
#include <vector>

#include "platform/testing.h"
#include "tests/support/KilledChild.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

class NotesTopics : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.CopyBuilt("Sample.mdb", "English.mdb");
        folder.Write(R"(database "Ontology.mdb"
table General_Notes
  ID Counter
  LastTopic Text(255)
  Grammar Memo
  GrammarFonts Memo
  row LastTopic="Grammar", Grammar="ontology text", GrammarFonts="1,4"
database "Bare.mdb"
table General_Notes
  ID Counter
  LastTopic Text(255)
)");
    }
    // The columns of General_Notes, and the first row's values of them.
    std::vector<CString> Columns(const CString& database)
    {
        std::vector<CString> names;
        if (!doc.OpenDatabase(database) || !doc.TableExists(u"General_Notes"))
            return names;
        for (int i = 0; i < doc.CurrentTableDef->GetFieldCount(); ++i) {
            CDaoFieldInfo info;
            doc.CurrentTableDef->GetFieldInfo(i, info);
            names.push_back(info.m_strName);
        }
        return names;
    }
    std::vector<CString> Values(const CString& database)
    {
        std::vector<CString> values;
        if (!doc.OpenDatabase(database) || !doc.OpenTableRecordset(u"General_Notes") || doc.CurrentRecordset->IsEOF())
            return values;
        for (int i = 1; i < doc.CurrentRecordset->GetFieldCount(); ++i)
            values.push_back(doc.CurrentRecordset->GetFieldValue(i).ToString());
        return values;
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

using Texts = std::vector<CString>;

TEST_F(NotesTopics, ATopicGetsItsColumnsOnceAndItsTextIsWritten)
{
    doc.SaveNotesTopic(u"Verbs", TRUE, u"Verbs take tense.", u"1,5");
    EXPECT_FALSE(doc.CurrentDatabase) << "a successful write closes the database";
    doc.SaveNotesTopic(u"Nouns", TRUE, u"", u"");
    doc.SaveNotesTopic(u"Verbs", TRUE, u"Verbs take aspect.", u"");
    doc.SaveNotesTopic(u"Paul's \"view\"", TRUE, u"quoted", u"1,2");
    EXPECT_EQ(Columns(u"English"), (Texts{u"ID", u"LastTopic", u"Verbs", u"VerbsFonts", u"Nouns", u"NounsFonts",
                                       u"Paul's \"view\"", u"Paul's \"view\"Fonts"}));
    EXPECT_EQ(Values(u"English"), (Texts{u"", u"Verbs take aspect.", u"  ", u"  ", u"  ", u"quoted", u"1,2"}));
    // the ontology's notes are untouched
    EXPECT_EQ(Values(u"Ontology"), (Texts{u"Grammar", u"ontology text", u"1,4"}));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(NotesTopics, TheOntologySideWritesTheOntologyDatabase)
{
    doc.SaveNotesTopic(u"Grammar", FALSE, u"new text", u"2,3");
    doc.SaveNotesTopic(u"Nouns", FALSE, u"nouns", u"");
    EXPECT_EQ(Values(u"Ontology"), (Texts{u"Grammar", u"new text", u"2,3", u"nouns", u"  "}));
    EXPECT_EQ(Columns(u"English"), (Texts{u"ID", u"LastTopic"}));
}

TEST_F(NotesTopics, NothingHappensWithoutATopicOrATable)
{
    doc.SaveNotesTopic(u"", TRUE, u"text", u"");
    EXPECT_FALSE(doc.CurrentDatabase) << "an empty topic opens nothing";
    // a table without its row gets the row rather than losing the text
    doc.CurrentLanguage = u"Bare";
    doc.SaveNotesTopic(u"Topic", TRUE, u"kept", u"");
    EXPECT_EQ(Values(u"Bare"), (Texts{u"", u"kept", u"  "}));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(NotesTopics, NamesThatWouldBreakThePairsAreRefused)
{
    // "AFonts" is the fonts column of "A"; "verbs" is "Verbs" to the engine;
    // a name that leaves no room for "Fonts" would leave its text column alone.
    doc.SaveNotesTopic(u"A", TRUE, u"a", u"");
    doc.SaveNotesTopic(u"Verbs", TRUE, u"v", u"");
    const Texts before{u"ID", u"LastTopic", u"A", u"AFonts", u"Verbs", u"VerbsFonts"};
    for (const CString& topic : {CString(u"AFonts"), CString(u"verbs"), CString(u"LastTopic"), CString(u"VERBSFONTS")}) {
        script.AnswerMessageBox(IDOK);
        doc.SaveNotesTopic(topic, TRUE, u"lost?", u"");
        EXPECT_EQ(Columns(u"English"), before) << topic.ToUtf8();
    }
    EXPECT_EQ(script.MessageTexts().size(), 4u);
    EXPECT_EQ(script.MessageTexts()[0],
        CString(u"The notes topic \"AFonts\" cannot be stored, because its name is too much like the name of another "
                u"topic or of its fonts.  Please choose another name."));
    script.ClearMessages();

    const CString longTopic(std::u16string(62, u't'));
    script.AnswerMessageBox(IDOK);
    doc.SaveNotesTopic(longTopic, TRUE, u"text", u"");
    ASSERT_EQ(script.MessageTexts().size(), 1u);
    EXPECT_EQ(script.MessageTexts()[0].Left(34), CString(u"Couldn't create field--Exception: "));
    EXPECT_EQ(Columns(u"English"), before) << "the text column went again with its fonts column";

    // later topics still take their pair of columns
    doc.SaveNotesTopic(u"Nouns", TRUE, u"n", u"1,2");
    EXPECT_EQ(Values(u"English"), (Texts{u"", u"a", u"  ", u"v", u"  ", u"n", u"1,2"}));
}

constexpr const char* NewTopicKillAt = "ZARN_TEST_NEW_NOTES_TOPIC_KILL_AT";
constexpr const char* NewTopicReport = "ZARN_TEST_NEW_NOTES_TOPIC_REPORT";

// The project's notes: each column with its value.
std::string StoredNotes(const std::string& folder)
{
    const std::string project = folder + "/English.mdb";
    std::istringstream columns(
        killed_child::Query(project, "SELECT name FROM pragma_table_info('General_Notes') ORDER BY cid"));
    std::string all;
    for (std::string column; std::getline(columns, column);)
        all += column + "=" + killed_child::Query(project, ("SELECT quote(\"" + column + "\") FROM General_Notes").c_str());
    return all;
}

// The child's half (the parent's below): a new topic's text stored, watched
// at every change.
TEST_F(NotesTopics, NewTopicKilledChild)
{
    if (!std::getenv(NewTopicKillAt))
        GTEST_SKIP() << "run by the test below";
    killed_child::RunWatchedEverywhere(NewTopicKillAt, NewTopicReport, folder.Path().ToUtf8(), &StoredNotes,
        [&] { doc.SaveNotesTopic(u"Verbs", TRUE, u"Verbs take tense.", u"1,5"); });
}

// A new topic killed at any change is there with both its columns and its
// text, or not at all: never a text column without its fonts beside it.
TEST(NewNotesTopicKill, AKillLeavesNoTopicOrTheTopicWithItsText)
{
    if (std::getenv(NewTopicKillAt))
        return;
    const killed_child::WholeChange whole = killed_child::ExpectOldOrNew(
        "NotesTopics.NewTopicKilledChild", NewTopicKillAt, NewTopicReport, 4, &StoredNotes);
    EXPECT_NE(whole.after.find("Verbs='Verbs take tense.'\nVerbsFonts='1,5'"), std::string::npos) << whole.after;
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
