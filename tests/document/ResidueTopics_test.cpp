/*
 * Checks how the document reads residue topics and general notes, two kinds of text stored in
 * quite different shapes. A residue topic is a row, reached by position, ID or name; a general
 * note is a pair of columns in a single row, the text and its fonts. Each fixture writes its
 * databases into a program folder before the document opens them. Most look-ups that find nothing
 * must answer with empty text and show no message, which the recorded messages confirm.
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

class ResidueTopics : public ::testing::Test {
protected:
    void SetUp() override { doc.CurrentLanguage = u"English"; }
    void WriteTopics(const std::string& rows)
    {
        folder.Write("database \"English.mdb\"\ntable Residue_Topic_Names\n  ID Counter\n"
                     "  ResidueTopicNames Text(255)\n" + rows);
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(ResidueTopics, TopicsAreReadByPositionIdAndName)
{
    WriteTopics("  rows ResidueTopicNames\n    \"Word order\"\n    \"Kinship terms\"\n    \"Peter's speech\"\n");
    EXPECT_EQ(doc.CountResidueTopics(), 3);
    // Positions count from 1 in row order, so 0, -1 and 4 all lie outside the three rows.
    const struct {
        int position;
        const char16_t* name;
    } positions[] = {{0, u""}, {1, u"Word order"}, {2, u"Kinship terms"}, {3, u"Peter's speech"}, {4, u""},
                     {-1, u""}};
    for (const auto& p : positions)
        EXPECT_EQ(doc.GetResidueTopicAt(p.position), CString(p.name)) << p.position;
    EXPECT_EQ(doc.GetResidueTopicName(2), CString(u"Kinship terms"));
    EXPECT_EQ(doc.GetResidueTopicName(9), CString());
    // A name is a value of the query, apostrophe and all.
    EXPECT_EQ(doc.FindResidueTopic(u"Peter's speech"), CString(u"3"));
    // Were the name pasted into the SQL text, this one would make the condition true for each row
    // and return an ID.
    EXPECT_EQ(doc.FindResidueTopic(u"x' OR '1'='1"), CString());
    EXPECT_EQ(doc.FindResidueTopic(u"Unknown"), CString());
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(ResidueTopics, AnIdBeyondSixteenBitsIsGivenWhole)
{
    // Cut to 16 bits, 70000 would become 4464. The ID is returned as text but passed back as a
    // number, so both directions are checked.
    WriteTopics("  rows ID, ResidueTopicNames\n    70000, \"Late topic\"\n");
    EXPECT_EQ(doc.FindResidueTopic(u"Late topic"), CString(u"70000"));
    EXPECT_EQ(doc.GetResidueTopicName(70000), CString(u"Late topic"));
}

TEST_F(ResidueTopics, AnEmptyOrMissingTableHasNoTopics)
{
    WriteTopics("");
    EXPECT_EQ(doc.CountResidueTopics(), 0);
    EXPECT_EQ(doc.GetResidueTopicAt(1), CString());
    EXPECT_TRUE(script.Messages().empty());

    // The open database is let go before its file is replaced by one without the topics table. An
    // empty table counts 0 in silence; a table that is not there also counts 0 but is reported.
    doc.CloseDatabase();
    CDaoDatabase::ReleaseAllConnections();
    folder.Write("database \"English.mdb\"\ntable Other\n  ID Counter\n");
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(doc.CountResidueTopics(), 0);
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"Failed to open table 'Residue_Topic_Names'."});
}

class GeneralNotes : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.CurrentLanguage = u"English";
        folder.Write(R"(database "English.mdb"
table General_Notes
  ID Counter
  LastTopic Text(255)
  Verbs Memo
  VerbsFonts Memo
  Grammar Memo
  GrammarFonts Memo
  row LastTopic="Grammar", Verbs="verb note", VerbsFonts="v", Grammar="grammar note", GrammarFonts="1,4"
database "Ontology.mdb"
table General_Notes
  ID Counter
  LastTopic Text(255)
  Grammar Memo
  GrammarFonts Memo
  row LastTopic="Ontology topic", Grammar="ontology note", GrammarFonts="2"
database "Bare.mdb"
table General_Notes
  ID Counter
  LastTopic Text(255)
  row LastTopic="none"
)");
    }
    struct Note {
        CString text, fonts;
        bool operator==(const Note&) const = default;
    };
    Note Get(const CString& topic, BOOL fromProject)
    {
        // The outputs start with text, so a look-up that finds nothing must clear them rather than
        // leave them alone.
        Note note{u"stale", u"stale"};
        doc.GetGeneralNote(topic, fromProject, note.text, note.fonts);
        return note;
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(GeneralNotes, ANoteIsFoundByItsExactTopicName)
{
    EXPECT_EQ(Get(u"Grammar", TRUE), (Note{u"grammar note", u"1,4"})) << "the last pair of columns";
    EXPECT_EQ(Get(u"Verbs", TRUE), (Note{u"verb note", u"v"}));
    EXPECT_EQ(Get(u"Grammar", FALSE), (Note{u"ontology note", u"2"}));
    // LastTopic, VerbsFonts and ID are columns but no topics, "grammar" differs in case, and
    // "Nouns" has no column. A look-up that took any column name would return their contents as a
    // note.
    for (const CString& topic : {CString(u"LastTopic"), CString(u"grammar"), CString(u"VerbsFonts"), CString(u"ID"),
                                 CString(u"Nouns"), CString()})
        EXPECT_EQ(Get(topic, TRUE), (Note{})) << topic.ToUtf8();
    EXPECT_EQ(doc.GetNotesLastTopic(TRUE), CString(u"Grammar"));
    EXPECT_EQ(doc.GetNotesLastTopic(FALSE), CString(u"Ontology topic"));

    // A table with no topics at all.
    doc.OntologyDatabaseName = u"Bare.mdb";
    EXPECT_EQ(Get(u"LastTopic", FALSE), (Note{}));
    EXPECT_EQ(doc.GetNotesLastTopic(FALSE), CString(u"none"));
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
