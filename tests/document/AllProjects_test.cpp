/*
 * Lets CQM1Doc walk a folder of databases and checks which files it takes for projects and what it
 * writes into them. A test writes the databases from a schema text, calls the document, then reads
 * the files back over a DAO connection of its own, so the result doesn't rest on what the document
 * holds in memory. CTestScript supplies the answers to message boxes and records their texts, and
 * its answers have to be queued before the call that asks.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/testing.h"
#include "tests/document/SpanningKill.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// A project with three noun mapping rows, each with a comment of its own.
std::string Project(const std::string& file)
{
    // Both tables matter: a file with the noun table but no Properties is not found as a project,
    // as Notes.mdb shows further down. The three rows differ in each column, so a row that moved
    // without its comment or breakpoint would be noticed.
    return "database \"" + file + "\"\n"
           "table Properties\n  ID Counter\n  SourceText Text(50)\n  row SourceText=\"EnglishBible\"\n"
           "table Noun_Mappings_English\n  ID Counter\n  Mappings Memo\n  Comment Memo\n"
           "  \"Expansion Rule BreakPoint\" Integer\n"
           "  rows Mappings, Comment, \"Expansion Rule BreakPoint\"\n"
           "    \"a\", \"ca\", 1\n    \"b\", \"cb\", 2\n    \"c\", \"cc\", 3\n";
}

// Every row of every table, as text: what a database holds.
std::string Dump(const CString& path)
{
    std::string out;
    CDaoDatabase db;
    db.Open(path, FALSE, TRUE, u"");
    // A field ends in "|", a row in ";" and a table in a line break, so the first noun row gives
    // its ID and then "a|ca|1|;". Rows are taken in the order read, which makes a mere reordering
    // count as a change too.
    for (short t = 0; t < db.GetTableDefCount(); ++t) {
        CDaoTableDefInfo info;
        db.GetTableDefInfo(t, info);
        out += info.m_strName.ToUtf8() + ":";
        CDaoRecordset rs(&db);
        rs.Open(dbOpenTable, info.m_strName);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            for (short f = 0; f < rs.GetFieldCount(); ++f)
                out += rs.GetFieldValue(f).ToString().ToUtf8() + "|";
            out += ";";
        }
        out += "\n";
    }
    return out;
}

// Mappings, Comment and breakpoint of each noun mapping row of a project
// ("~" for Null).
std::vector<std::string> NounRows(const CTestProgramFolder& folder, const char* file)
{
    std::vector<std::string> rows;
    CDaoDatabase db;
    db.Open(folder.Path() + u"/" + CString::FromUtf8(file), FALSE, TRUE, u"");
    CDaoRecordset rs(&db);
    rs.Open(dbOpenTable, u"Noun_Mappings_English");
    // Null and empty text must stay apart here: "/~/~" is a row whose Mappings is an empty text
    // while its comment and breakpoint are Null.
    auto text = [&rs](LPCTSTR field) {
        const COleVariant value = rs.GetFieldValue(field);
        return value.IsNull() ? std::string("~") : value.ToString().ToUtf8();
    };
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.push_back(text(u"Mappings") + "/" + text(u"Comment") + "/" + text(u"Expansion Rule BreakPoint"));
    return rows;
}

// With position 2, rows 0 and 1 stay, the new row becomes row 2 and "c/cc/3" moves on to row 3.
// With position 5 and three rows, rows 3 and 4 are filled in as "~/~/~", Null throughout, and the
// new row with its empty Mappings text lands at 5, which makes six rows.
TEST(UpdateAllTargetDatabases, EveryProjectGetsAnEmptyRowAtThePositionAndLaterRowsMoveWhole)
{
    struct Case {
        int position;
        std::vector<std::string> rows;
    } cases[] = {
        {0, {"/~/~", "a/ca/1", "b/cb/2", "c/cc/3"}},
        {2, {"a/ca/1", "b/cb/2", "/~/~", "c/cc/3"}},
        {3, {"a/ca/1", "b/cb/2", "c/cc/3", "/~/~"}},
        // A table shorter than its concepts is filled up to the position.
        {5, {"a/ca/1", "b/cb/2", "c/cc/3", "~/~/~", "~/~/~", "/~/~"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        CTestProgramFolder folder;
        // The second name has a space and an upper-case ending, and the walk has to take it as
        // well.
        folder.Write(Project("English.mdb") + Project("TOK PISIN.MDB"));
        CTestScript script;
        CQM1Doc doc;
        doc.UpdateAllTargetDatabases(1, c.position);
        EXPECT_TRUE(script.Messages().empty());
        EXPECT_EQ(NounRows(folder, "English.mdb"), c.rows);
        EXPECT_EQ(NounRows(folder, "TOK PISIN.MDB"), c.rows);
    }
}

TEST(UpdateAllTargetDatabases, SourceReferenceBackupAndForeignFilesAreNeverChanged)
{
    CTestProgramFolder folder;
    // Databases that hold no project, whatever their names, a backup copy of
    // a project, and a file that is no database at all.
    const char* const others[] = {"Bible.mdb", "GrammarIntroduction.mdb", "Bible - DuvuZuzodiv.mdb", "Notes.mdb"};
    // These four hold both tables, so by content each would pass for a project. It is the name
    // that keeps the backup, Sample.mdb and OntologyProject.mdb out of the walk.
    std::string schema = Project("English.mdb") + Project("English Backup on 8-5-2024.mdb") + Project("Sample.mdb") +
                         Project("OntologyProject.mdb");
    for (const char* other : others)
        schema += std::string("database \"") + other +
                  "\"\ntable Noun_Mappings_English\n  ID Counter\n  Mappings Memo\n  row Mappings=\"keep\"\n";
    folder.Write(schema);
    {
        std::ofstream junk(std::filesystem::path(folder.Path().ToUtf8()) / "Junk.mdb");
        junk << "not a database";
    }
    std::map<std::string, std::string> before;
    // English.mdb is left out because it is meant to change, and Junk.mdb because Dump couldn't
    // open it as a database; its text is compared at the end instead.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path().ToUtf8()))
        if (entry.path().filename() != "English.mdb" && entry.path().filename() != "Junk.mdb")
            before[entry.path().filename().string()] = Dump(CString::FromUtf8(entry.path().string()));

    CTestScript script;
    CQM1Doc doc;
    doc.UpdateAllTargetDatabases(1, 0);
    EXPECT_TRUE(script.Messages().empty());
    // Three rows and the new one. Without this check a walk that did nothing at all would pass the
    // comparisons below.
    EXPECT_EQ(NounRows(folder, "English.mdb").size(), 4u);
    CDaoDatabase::ReleaseAllConnections();
    for (const auto& [name, dump] : before) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Dump(folder.Path() + u"/" + CString::FromUtf8(name)), dump);
    }
    std::ifstream junk(std::filesystem::path(folder.Path().ToUtf8()) / "Junk.mdb");
    std::string text;
    std::getline(junk, text);
    EXPECT_EQ(text, "not a database");
}

// One answer is queued and one text expected for two files, so the message belongs to the whole
// walk and not to each file passed over.
TEST(UpdateAllTargetDatabases, AFolderWithoutProjectsSaysSoOnce)
{
    CTestProgramFolder folder;
    folder.CopyBuilt("Sample.mdb");
    folder.CopyBuilt("Bible.mdb");
    CTestScript script;
    script.AnswerMessageBox(IDOK);
    CQM1Doc doc;
    doc.UpdateAllTargetDatabases(2, 0);
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"No target mdb files found to update."});
}

// Aari.mdb counts as a project through its Properties table but has no noun table to change. Both
// messages come from that one file, the first from opening the table and the second from giving up
// the update; Tok Pisin.mdb still gets its row at position 1.
TEST(UpdateAllTargetDatabases, AProjectWithoutTheTableIsReportedAndTheOthersAreStillUpdated)
{
    CTestProgramFolder folder;
    folder.Write("database \"Aari.mdb\"\ntable Properties\n  ID Counter\n" + Project("Tok Pisin.mdb"));
    CTestScript script;
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    CQM1Doc doc;
    doc.UpdateAllTargetDatabases(1, 1);
    EXPECT_EQ(script.MessageTexts(), (std::vector<CString>{u"Failed to open table 'Noun_Mappings_English'.",
                                                           u"Couldn't update this table: Noun_Mappings_English."}));
    EXPECT_EQ(NounRows(folder, "Tok Pisin.mdb"), (std::vector<std::string>{"a/ca/1", "/~/~", "b/cb/2", "c/cc/3"}));
}

// Judges names alone, so no folder is set up. The second argument picks the walk: FALSE for the
// mapping walk and TRUE for the ontology walk, which also refuses Bible.mdb and
// GrammarIntroduction.mdb.
TEST(UpdateAllTargetDatabases, TheWalkedNamesFollowTheSourceTextsLists)
{
    struct Case {
        const char16_t* name;
        BOOL mappingWalk;
        BOOL ontologyWalk;
    } cases[] = {
        {u"English.mdb", TRUE, TRUE},
        {u"Bible.mdb", TRUE, FALSE},  // no project by what it holds, see above
        {u"EnglishBible.mdb", FALSE, FALSE},
        {u"GrammarIntroduction.mdb", TRUE, FALSE},
        {u"Ontology.mdb", FALSE, FALSE},
        {u"Sample.mdb", FALSE, FALSE},
        {u"sample.mdb", TRUE, TRUE},  // names are matched with their letter case
        {u"English Backup on 8-5-2024.mdb", FALSE, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.name).ToUtf8());
        EXPECT_EQ(CQM1Doc::IsTargetProjectFileName(c.name, FALSE), c.mappingWalk);
        EXPECT_EQ(CQM1Doc::IsTargetProjectFileName(c.name, TRUE), c.ontologyWalk);
    }
}

// What a file was found to be is remembered only while the file stays as it
// was: a database that gains a project's table, a project with another
// database copied over it in place and a file that becomes a project are
// each found as they are now.
TEST(FindProjectFiles, AFileIsLookedAtAgainOnceItChanges)
{
    CTestProgramFolder folder;
    folder.Write(Project("Aari.mdb") +
                 "database \"Notes.mdb\"\ntable Noun_Mappings_English\n  ID Counter\n  Mappings Memo\n");
    const std::filesystem::path dir(folder.Path().ToUtf8());
    {
        std::ofstream junk(dir / "Junk.mdb");
        junk << "not a database";
    }
    // Copies of both files as they are now, for use after the originals have changed. The expected
    // lists name Aari.mdb once, so the walk must not go down into this folder.
    std::filesystem::create_directory(dir / "spare");
    std::filesystem::copy_file(dir / "Aari.mdb", dir / "spare" / "Aari.mdb");
    std::filesystem::copy_file(dir / "Notes.mdb", dir / "spare" / "Notes.mdb");
    CTestScript script;
    CQM1Doc doc;
    auto found = [&] {
        // Sorted so that the comparisons don't depend on the order in which the folder lists its
        // files.
        std::vector<CString> names = doc.FindProjectFiles(FALSE);
        std::sort(names.begin(), names.end());
        return names;
    };
    EXPECT_EQ(found(), std::vector<CString>{u"Aari.mdb"});
    // Nothing has changed since the first call, so an answer taken from memory has to be the same.
    EXPECT_EQ(found(), std::vector<CString>{u"Aari.mdb"});

    // The table is added without the document's help, so the document has to notice the change by
    // itself. Notes.mdb now has both tables and counts as a project.
    spanning_kill::Execute((dir / "Notes.mdb").string(), "CREATE TABLE Properties (ID INTEGER PRIMARY KEY)");
    EXPECT_EQ(found(), (std::vector<CString>{u"Aari.mdb", u"Notes.mdb"}));
    // Copied over while no database of the folder is open, as after a walk.
    CDaoDatabase::ReleaseUnusedConnections();
    // The spare copy of Notes.mdb dates from before its Properties table was added, so Aari.mdb
    // stops being a project while Notes.mdb itself stays one.
    std::filesystem::copy_file(dir / "spare" / "Notes.mdb", dir / "Aari.mdb",
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(found(), std::vector<CString>{u"Notes.mdb"});
    CDaoDatabase::ReleaseUnusedConnections();
    std::filesystem::copy_file(dir / "spare" / "Aari.mdb", dir / "Junk.mdb",
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(found(), (std::vector<CString>{u"Junk.mdb", u"Notes.mdb"}));
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
