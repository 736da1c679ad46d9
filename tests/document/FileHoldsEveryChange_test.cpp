// Every committed change is in the database file itself while the program
// still runs: a copy of the file taken then (as a person copies a project to
// a colleague or to a backup), opened afresh, holds it; and a project moved
// to another folder while the program runs holds every change at its new
// place.
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sqlite3.h>
#include <sys/stat.h>
#include <string>
#include <vector>

#include "app/SelectTargetLanguage.h"
#include "docshared/SemanticDomainNamesDlg.h"
#include "platform/testing.h"
#include "platform/ui/CollectedMessages.h"
#include "resources/ResourceIds.h"
#include "tests/document/SpanningKill.h"
#include "tests/shared/GridDriver.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

namespace fs = std::filesystem;

const char16_t* const Alphabet =
    u" /|a/A|b/B|c/C|d/D|e/E|f/F|g/G|h/H|i/I|j/J|k/K|l/L|m/M|n/N|o/O|p/P|q/Q|r/R|s/S|t/T|u/U|v/V|w/W|x/X|y/Y|z/Z|";

// Every row of every table of a database file, read from the file alone (as
// the program started on a copy of it reads it), through a connection of its
// own that is closed again and leaves nothing beside the file.
std::string Contents(const std::string& file)
{
    std::string uri = "file:";
    for (char c : file)
        uri += c == '%' ? std::string("%25") : c == '?' ? std::string("%3f") : c == '#' ? std::string("%23")
                                                                                         : std::string(1, c);
    uri += "?immutable=1";
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return "<cannot open>";
    }
    std::vector<std::string> tables;
    sqlite3_stmt* names = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name", -1, &names, nullptr);
    while (sqlite3_step(names) == SQLITE_ROW)
        tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(names, 0)));
    sqlite3_finalize(names);
    std::string text;
    for (const std::string& table : tables) {
        std::string quoted = "\"";
        for (char c : table)
            quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        text += "== " + table + "\n";
        sqlite3_stmt* rows = nullptr;
        if (sqlite3_prepare_v2(db, ("SELECT * FROM " + quoted + "\" ORDER BY _rowid_").c_str(), -1, &rows,
                               nullptr) != SQLITE_OK) {
            text += "<cannot read>\n";
            continue;
        }
        while (sqlite3_step(rows) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(rows); ++c) {
                const unsigned char* value = sqlite3_column_text(rows, c);
                text += value ? std::string(reinterpret_cast<const char*>(value),
                                            static_cast<std::size_t>(sqlite3_column_bytes(rows, c)))
                              : std::string("<null>");
                text += "|";
            }
            text += "\n";
        }
        sqlite3_finalize(rows);
    }
    sqlite3_close(db);
    return text;
}

class FileHoldsEveryChange : public ::testing::Test {
protected:
    void SetUp() override
    {
        spanning_kill::MakeDemoFolder(folder);
        dir = folder.Path().ToUtf8();
        // A noun out of order, for Sort All Words to move.
        spanning_kill::SpellWifeAs(dir);
        spanning_kill::LabelNounMappings(dir);
        oldFolder = AfxGetCurrentDirectory();
        SetCurrentDirectory(folder.Path());
        fs::create_directories(dir + "/copies");
        spanning_kill::OpenProject(doc);
    }
    void TearDown() override { SetCurrentDirectory(oldFolder); }

    // Each database of the program folder as a fresh reading finds it.
    std::map<std::string, std::string> Databases() const
    {
        std::map<std::string, std::string> contents;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().extension() == ".mdb")
                contents[entry.path().filename().string()] = Contents(entry.path().string());
        return contents;
    }

    // The SFM import of the Select a Target Language view with a file of
    // two nouns, its tag "n" ticked for Nouns.
    void ImportTwoNouns()
    {
        const std::string path = dir + "/words.db";
        std::ofstream(path, std::ios::binary) << "\\lx kamu\r\n\\ps n\r\n\\gl a gloss\r\n\\dt 01/Jan/2020\r\n\r\n"
                                                 "\\lx bota\r\n\\ps n\r\n\\gl a gloss\r\n\\dt 01/Jan/2020\r\n\r\n";
        script.OnDialog<CSemanticDomainNamesDlg>([](CSemanticDomainNamesDlg& picker) {
            for (long row = 0; picker.Category == 1 && row < picker.m_grid.GetRows().GetCount(); ++row)
                if (picker.m_grid.GetGrid()->GetCellValue(row, 1) == u"n")
                    CGridDriver(picker.m_grid).Click(row, 0);
            CTestScript::Click(picker, IDOK);
        });
        script.AnswerFileDialog(CString::FromUtf8(path));
        CSelectTargetLanguage view;
        view.Document = &doc;
        view.OnImportSfmLexicon();
    }

    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    std::string dir;
    CString oldFolder;
};

// After each kind of change, with the program still running, a copy of each
// database file alone holds what the program committed, and the files the
// change reaches hold it.
TEST_F(FileHoldsEveryChange, ACopyTakenWhileTheProgramRunsHoldsEachKindOfChange)
{
    const std::set<std::string> project{"English.mdb"};
    const std::set<std::string> everyProject{"Ontology.mdb", "English.mdb", "Aari.mdb"};
    struct Change {
        const char* what;
        std::set<std::string> reaches;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"a new word", project, [&] { EXPECT_GE(doc.AddTargetEntry(1, u"aaa", TRUE), 0); }},
        {"a mapping", project, [&] { EXPECT_TRUE(doc.SetConceptMappings(1, 0, u"1")); }},
        {"a rule", project,
         [&] {
             EXPECT_TRUE(doc.AddRuleGroup(9, 1, u"Copies", TRUE));
             EXPECT_TRUE(doc.AddFindReplaceRule(-1, u"Copies", u"  Colour", u"0", u"color", u"colour", u"  ",
                                                CString(), 1, CString(), CString(), CString(), 1));
         }},
        {"the alphabet", project, [&] { EXPECT_TRUE(doc.WriteSortingSequence(Alphabet, u"", 0, TRUE)); }},
        {"a concept inserted in every project", everyProject,
         [&] {
             script.OnDialogOnce(IDD_NEW_WORD_GLOSS, [](CDialog& dlg) {
                 CTestScript::SetText(dlg, IDC_GLOSS_TEXT, u"cereal grain");
                 CTestScript::Click(dlg, IDOK);
             });
             doc.InsertSourceConcept(1, u"wheat");
         }},
        {"Sort All Words", everyProject,
         [&] {
             doc.WriteSortingSequence(Alphabet, u"", 0, FALSE);
             doc.LoadAlphabet(FALSE);
             doc.SortSourceLexicon();
         }},
        {"an imported lexicon", project, [&] { ImportTwoNouns(); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        const std::map<std::string, std::string> before = Databases();
        {
            CCollectedMessages batch;
            change.make();
        }
        // The walk across the projects leaves none open but the one worked in.
        if (change.reaches.count("Aari.mdb")) {
            EXPECT_FALSE(fs::exists(dir + "/Aari.mdb-wal"));
        }
        const std::map<std::string, std::string> after = Databases();
        for (const auto& [file, contents] : after) {
            SCOPED_TRACE(file);
            EXPECT_EQ(contents != before.at(file), change.reaches.count(file) == 1);
            const fs::path copy = fs::path(dir) / "copies" / file;
            fs::copy_file(fs::path(dir) / file, copy, fs::copy_options::overwrite_existing);
            EXPECT_TRUE(Contents(copy.string()) == contents);
        }
    }

    // A project the walks reached, moved to another folder as a file manager
    // moves it (the program is not told): at its new place it holds every
    // change, and the program opens it there.
    const std::string aari = Contents(dir + "/Aari.mdb");
    fs::create_directories(dir + "/elsewhere");
    fs::rename(dir + "/Aari.mdb", dir + "/elsewhere/Aari.mdb");
    EXPECT_TRUE(Contents(dir + "/elsewhere/Aari.mdb") == aari);
    {
        CCollectedMessages batch;
        spanning_kill::OpenProject(doc, CString::FromUtf8(dir + "/elsewhere/Aari.mdb"));
        EXPECT_TRUE(batch.Texts().empty()) << batch.Texts()[0].ToUtf8();
    }
    EXPECT_EQ(doc.CurrentLanguage, CString::FromUtf8(dir + "/elsewhere/Aari.mdb"));
    spanning_kill::ExpectOwnMappings(doc, "wheat");
    for (const char* side : {"-wal", "-shm"})
        EXPECT_FALSE(fs::exists(dir + "/Aari.mdb" + side)) << side;
}

// Whether the engine finds a database file alone whole.
std::string IntegrityOf(const std::string& file)
{
    sqlite3* db = nullptr;
    std::string result = "<cannot open>";
    sqlite3_stmt* check = nullptr;
    if (sqlite3_open_v2(("file:" + file + "?immutable=1").c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                        nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW)
        result = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    sqlite3_finalize(check);
    sqlite3_close(db);
    return result;
}

// A backup put over the open project's file while the program runs, by a
// plain file copy that writes into the same file (the file's modification
// time moved, or set back to what it was, so that only its change time
// tells): the program reads the backup's rows from then on, and what it
// writes then is in the file, on the backup's rows alone.
TEST_F(FileHoldsEveryChange, ABackupCopiedOverTheOpenProjectIsReadAndWrittenAsItStands)
{
    const std::string project = dir + "/English.mdb";
    const std::string backup = dir + "/copies/English.mdb";
    struct Way {
        const char* what;
        bool timeSetBack;
        const char16_t* lost;     // written after the backup was taken
        const char16_t* written;  // written onto the backup put back
    };
    for (const Way way : {Way{"a plain copy", false, u"afterbackup", u"ontobackup"},
                          Way{"a copy with the file's time set back", true, u"afterbackupkept", u"ontobackupkept"}}) {
        SCOPED_TRACE(way.what);
        ASSERT_TRUE(doc.SetStringProperty(21, u"10100000"));
        fs::copy_file(project, backup, fs::copy_options::overwrite_existing);
        ASSERT_TRUE(doc.SetStringProperty(21, u"01011000"));
        ASSERT_GE(doc.AddTargetEntry(1, way.lost, TRUE), 0);

        struct stat before {};
        ASSERT_EQ(::stat(project.c_str(), &before), 0);
        const auto lastWritten = fs::last_write_time(project);
        fs::copy_file(backup, project, fs::copy_options::overwrite_existing);
        if (way.timeSetBack)
            fs::last_write_time(project, lastWritten);
        struct stat after {};
        ASSERT_EQ(::stat(project.c_str(), &after), 0);
        ASSERT_EQ(after.st_ino, before.st_ino);

        // The program at rest before the next thing a person does.
        CQM1Doc::ReadProjectsWrittenAnew();
        EXPECT_EQ(doc.GetStringProperty(21), u"10100000");
        EXPECT_GE(doc.AddTargetEntry(1, way.written, TRUE), 0);
        const std::string file = Contents(project);
        EXPECT_EQ(IntegrityOf(project), "ok");
        EXPECT_NE(file.find(CString(way.written).ToUtf8() + "|"), std::string::npos);
        EXPECT_EQ(file.find(CString(way.lost).ToUtf8() + "|"), std::string::npos);
        EXPECT_NE(file.find("10100000"), std::string::npos);
        EXPECT_EQ(file.find("01011000"), std::string::npos);
    }
}

// The start's walk through every project, taking what each lacks of the
// log, leaves none open but the one the program opens.
TEST_F(FileHoldsEveryChange, AStartLeavesOpenOnlyTheProjectItOpens)
{
    {
        CCollectedMessages batch;
        script.OnDialogOnce(IDD_NEW_WORD_GLOSS, [](CDialog& dlg) {
            CTestScript::SetText(dlg, IDC_GLOSS_TEXT, u"cereal grain");
            CTestScript::Click(dlg, IDOK);
        });
        doc.InsertSourceConcept(1, u"wheat");
    }
    CDaoDatabase::ReleaseUnusedConnections();
    ASSERT_FALSE(fs::exists(dir + "/Aari.mdb-wal"));
    CCollectedMessages batch;
    const std::unique_ptr<CQM1Doc> started = spanning_kill::StartProgram(script, dir);
    EXPECT_EQ(started->CurrentLanguage, CString(u"English"));
    EXPECT_FALSE(fs::exists(dir + "/Aari.mdb-wal"));
    spanning_kill::ExpectOwnMappings(*started, "wheat");
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
