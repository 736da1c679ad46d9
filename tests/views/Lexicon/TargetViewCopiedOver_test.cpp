// A backup copied over the open project while the lexicon view shows it (a
// file copy in place, as cp or a file manager makes it), then a new stem
// through New: the stem joins the backup's rows, nothing of the contents
// replaced comes back, and the view shows the project as it now stands.
#include "tests/views/Lexicon/TargetViewFixture.h"

#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "docshared/NewRootFeaturesDlg.h"
#include "lexicon/LexiconWindows.h"
#include "tests/support/FileCommands.h"
#include "tests/support/HeldByAnotherProgram.h"
#include "tests/support/KilledChild.h"

extern char** environ;

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The nouns of a project file in row order, and the nouns each concept's
// mapping names, read from the file alone.
struct NounsAndConcepts {
    std::vector<std::string> nouns;
    std::string concepts;
};

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

NounsAndConcepts ReadNouns(const std::string& file)
{
    NounsAndConcepts read;
    read.nouns = Lines(killed_child::Query(file, "SELECT ifnull(Roots, '') FROM Nouns ORDER BY ID"));
    for (const std::string& mapping :
        Lines(killed_child::Query(file, "SELECT ifnull(Mappings, '') FROM Noun_Mappings_English ORDER BY ID"))) {
        std::istringstream rows(mapping);
        for (std::string row; std::getline(rows, row, '|');) {
            const std::size_t n = row.empty() ? 0 : std::stoul(row);
            read.concepts += n >= 1 && n <= read.nouns.size() ? read.nouns[n - 1] : "<row " + row + " missing>";
            read.concepts += ",";
        }
        read.concepts += "\n";
    }
    return read;
}

// A file's times move with the system's coarse clock (a few milliseconds):
// a copy of the same size made within one tick of the program's last write
// leaves the file's stamp as that write left it, which no person's copy can
// do, so each copy over the project waits for the clock to move on.
void AfterTheClockTicks() { ::usleep(20000); }

enum class Copy { InPlace, Cp, CpKeepingTimes };

// The feature dialog of the new stem, confirmed as shown.
void ConfirmFeatures(CTestScript& script)
{
    script.OnDialog<CNewRootFeaturesDlg>([](CNewRootFeaturesDlg& d) { CTestScript::Click(d, IDOK); });
}

}  // namespace

class TargetViewCopiedOverTest : public TargetViewTest {
protected:
    std::string File(const char* name) const { return m_folder.Path().ToUtf8() + "/" + name; }

    // The view shows the nouns of the project file, which are the backup's
    // with "barley" once among them, and every concept names the nouns it
    // named in the backup.
    // The stems the view's grid shows, row by row.
    std::vector<std::string> ShownNouns(CTargetView& view)
    {
        std::vector<std::string> shown;
        CDataGrid& grid = GridOf(view);
        for (long row = 0; row < grid.GetRowCount(); ++row)
            shown.push_back(grid.GetCellValue(row, 0).ToUtf8());
        return shown;
    }

    // With an alphabet "barley" stands first, without one last.
    void ExpectTheBackupWithBarley(CTargetView& view, const NounsAndConcepts& backup, bool last = false)
    {
        const std::vector<std::string> shown = ShownNouns(view);
        CDaoDatabase::ReleaseAllConnections();
        const NounsAndConcepts now = ReadNouns(File("English.mdb"));
        EXPECT_EQ(shown, now.nouns);
        std::vector<std::string> withoutBarley = now.nouns;
        const auto barley = std::find(withoutBarley.begin(), withoutBarley.end(), "barley");
        ASSERT_NE(barley, withoutBarley.end());
        EXPECT_EQ(barley - withoutBarley.begin(), last ? static_cast<long>(backup.nouns.size()) : 0L);
        withoutBarley.erase(barley);
        EXPECT_EQ(withoutBarley, backup.nouns);
        EXPECT_EQ(now.concepts, backup.concepts);
        EXPECT_EQ(killed_child::Query(File("English.mdb"), "SELECT Glosses FROM Nouns WHERE Roots = 'barley'"),
            "  a grain\n");
    }

    // The backup made now; two nouns added after it; the backup then copied
    // over the open project (grown by a table first for `otherSize`); then
    // "barley" added through New.
    void NewStemAfterABackupIsCopiedOver(Copy copy, bool otherSize, bool last = false)
    {
        CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
        ASSERT_NE(view, nullptr);
        std::filesystem::copy_file(File("English.mdb"), File("Backup.mdb"));
        if (otherSize) {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(File("Backup.mdb").c_str(), &db), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE Kept(x); INSERT INTO Kept VALUES (zeroblob(20000));", nullptr,
                          nullptr, nullptr),
                SQLITE_OK);
            sqlite3_close(db);
        }
        const NounsAndConcepts backup = ReadNouns(File("Backup.mdb"));
        for (const char16_t* added : {u"apple", u"camel"})
            ASSERT_GE(m_doc->AddTargetEntry(1, added, FALSE), 0);
        ASSERT_EQ(m_doc->TargetLexicon.Get(1)->Count, static_cast<int>(backup.nouns.size()) + 2);

        AfterTheClockTicks();
        switch (copy) {
        case Copy::InPlace:
            std::filesystem::copy_file(File("Backup.mdb"), File("English.mdb"),
                std::filesystem::copy_options::overwrite_existing);
            break;
        case Copy::Cp: ASSERT_EQ(file_commands::Run({"cp", File("Backup.mdb"), File("English.mdb")}), 0); break;
        case Copy::CpKeepingTimes:
            ASSERT_EQ(file_commands::Run({"cp", "-p", File("Backup.mdb"), File("English.mdb")}), 0);
            break;
        }

        ConfirmFeatures(m_script);
        AnswerPrompt(u"barley");
        AnswerGloss(u"a grain");
        m_script.ClearMessages();
        view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_NEW, BN_CLICKED), 0);
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{});

        // The view shows the backup's nouns and the new one.
        const int count = m_doc->TargetLexicon.Get(1)->Count;
        EXPECT_EQ(count, static_cast<int>(backup.nouns.size()) + 1);
        ExpectTheBackupWithBarley(*view, backup, last);
        EXPECT_EQ(otherSize ? "0\n" : "", otherSize ? killed_child::Query(File("English.mdb"),
                                                          "SELECT count(*) - 1 FROM Kept")
                                                    : std::string());

        // The next opening finds nothing to say about the nouns.
        m_script.ClearMessages();
        auto again = Reloaded();
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{});
        EXPECT_EQ(again->TargetLexicon.Get(1)->Count, count);
    }
};

TEST_F(TargetViewCopiedOverTest, ANewStemJoinsABackupCopiedOverTheOpenProjectInPlace)
{
    NewStemAfterABackupIsCopiedOver(Copy::InPlace, false);
}

TEST_F(TargetViewCopiedOverTest, ANewStemJoinsABackupOfAnotherSizeCopiedOverByCp)
{
    NewStemAfterABackupIsCopiedOver(Copy::Cp, true);
}

// Without an alphabet a new stem goes last, where the replaced contents had
// more rows than the backup.
TEST_F(TargetViewCopiedOverTest, ANewStemGoesLastInABackupCopiedOverByCpKeepingItsTimes)
{
    ASSERT_TRUE(CQM1Doc().WriteFirstRowField(u"English", u"Properties", u"HasAlphabet", COleVariant(0L, VT_BOOL)));
    NewStemAfterABackupIsCopiedOver(Copy::CpKeepingTimes, false, true);
}

// A change that finds the copy as it begins (the first thing read or
// written after it) was made ready on the contents replaced: it is refused
// and said, the project read afresh, and the view shows the backup's rows.
TEST_F(TargetViewCopiedOverTest, AChangeThatFindsTheCopyAsItBeginsIsRefusedAndTheProjectReadAfresh)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    std::filesystem::copy_file(File("English.mdb"), File("Backup.mdb"));
    const NounsAndConcepts backup = ReadNouns(File("Backup.mdb"));
    for (const char16_t* added : {u"apple", u"camel"})
        ASSERT_GE(m_doc->AddTargetEntry(1, added, FALSE), 0);
    AfterTheClockTicks();
    ASSERT_EQ(file_commands::Run({"cp", "-p", File("Backup.mdb"), File("English.mdb")}), 0);

    const CString said(u"English.mdb was written anew while ZARN had it open (a copy was put over it), so what you "
                       u"were doing has not been stored.  The project is read again as it now stands.");
    m_script.ClearMessages();
    m_script.AnswerMessageBox(said, IDOK);
    EXPECT_EQ(m_doc->AddTargetEntry(1, u"barley", FALSE), CQM1Doc::TargetEntryFailed);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{said});
    // The program at rest again (its idle update of the tool bars).
    m_frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    EXPECT_EQ(m_doc->TargetLexicon.Get(1)->Count, static_cast<int>(backup.nouns.size()));
    const std::vector<std::string> shown = ShownNouns(*view);
    EXPECT_EQ(shown, backup.nouns);
    CDaoDatabase::ReleaseAllConnections();
    EXPECT_EQ(ReadNouns(File("English.mdb")).nouns, backup.nouns);
    EXPECT_EQ(ReadNouns(File("English.mdb")).concepts, backup.concepts);
}

// Sort All Words from the view's Setup after the copy sorts the backup's
// nouns, and brings none of the replaced contents back.
TEST_F(TargetViewCopiedOverTest, SortAllWordsAfterABackupIsCopiedOverSortsTheBackupsWords)
{
    RegisterLexiconWindows();
    UseYearFirstAlphabet();
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    std::filesystem::copy_file(File("English.mdb"), File("Backup.mdb"));
    const NounsAndConcepts backup = ReadNouns(File("Backup.mdb"));
    for (const char16_t* added : {u"apple", u"camel"})
        ASSERT_GE(m_doc->AddTargetEntry(1, added, FALSE), 0);
    AfterTheClockTicks();
    ASSERT_EQ(file_commands::Run({"cp", File("Backup.mdb"), File("English.mdb")}), 0);

    m_script.ClearMessages();
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_SETUP, BN_CLICKED), 0);
    CLexiconSetupDlg& setup = TargetViewTestAccess::Setup(*view);
    SortAllWordsFromSetup(setup);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{});
    CTestScript::Click(setup, IDCANCEL);

    const std::vector<std::string> shown = ShownNouns(*view);
    CDaoDatabase::ReleaseAllConnections();
    const NounsAndConcepts now = ReadNouns(File("English.mdb"));
    EXPECT_EQ(shown, now.nouns);
    ASSERT_FALSE(now.nouns.empty());
    EXPECT_EQ(now.nouns.front(), "year");
    std::vector<std::string> sortedNow = now.nouns, sortedBackup = backup.nouns;
    std::sort(sortedNow.begin(), sortedNow.end());
    std::sort(sortedBackup.begin(), sortedBackup.end());
    EXPECT_EQ(sortedNow, sortedBackup);
    EXPECT_EQ(now.concepts, backup.concepts);
    CWindowOpeners::Unregister(OpenerWindow::Sorting);
    CWindowOpeners::Unregister(OpenerWindow::TargetAlphabet);
}

// Another program (a database browser left open) holds a read of the
// project, so the two nouns added after the backup stay in the engine's log;
// the backup is copied over the file. While that program has it open, New
// is refused; whoever closes last, the backup takes nothing of that log, and
// once the other program lets go New adds to the backup's rows.
TEST_F(TargetViewCopiedOverTest, ABackupCopiedOverWhileAnotherProgramReadsTakesNothingOfTheReplacedLog)
{
    if (CHeldByAnotherProgram::IsTheOtherProgram("ZARN_TEST_HELD_PROJECT", "Nouns"))
        return;
    for (const bool otherClosesLast : {false, true}) {
        SCOPED_TRACE(otherClosesLast ? "the other program closes last" : "this program closes last");
        TearDown();
        SetUp();
        CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
        ASSERT_NE(view, nullptr);
        // Taken by cp, as a person takes it: a file this process opened and
        // closed would let go of the engine's own locks on the project.
        ASSERT_EQ(file_commands::Run({"cp", File("English.mdb"), File("Backup.mdb")}), 0);
        const NounsAndConcepts backup = ReadNouns(File("Backup.mdb"));

        const std::string file = File("English.mdb");
        CHeldByAnotherProgram other;
        ASSERT_TRUE(other.Start("ZARN_TEST_HELD_PROJECT", file));
        auto letGo = [&] { EXPECT_TRUE(other.LetGo()); };

        for (const char16_t* added : {u"apple", u"camel"})
            ASSERT_GE(m_doc->AddTargetEntry(1, added, FALSE), 0);
        ASSERT_GT(std::filesystem::file_size(file + "-wal"), 0u);
        AfterTheClockTicks();
        ASSERT_EQ(file_commands::Run({"cp", File("Backup.mdb"), file}), 0);

        // Refused while the other program has the file open.
        const CString refused(u"Couldn't open database--Exception: the file was written anew while another program "
                              u"has it open, and changes made to the file it replaced are still in its log; close the "
                              u"other program and try again (English.mdb)");
        const CString notStored(u"English.mdb was written anew while ZARN had it open (a copy was put over it), so "
                                u"what you were doing has not been stored.  The project is read again as it now "
                                u"stands.");
        m_script.ClearMessages();
        m_script.AnswerMessageBox(refused, IDOK);
        m_script.AnswerMessageBox(notStored, IDOK);
        AnswerPrompt(u"barley");
        view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_NEW, BN_CLICKED), 0);
        ASSERT_FALSE(m_script.MessageTexts().empty());
        EXPECT_EQ(m_script.MessageTexts().front(), refused);
        for (const CString& said : m_script.MessageTexts())
            EXPECT_TRUE(said == refused || said == notStored) << said.ToUtf8();
        m_script.ClearMessages();

        if (otherClosesLast) {
            CDaoDatabase::ReleaseAllConnections();
            letGo();
            EXPECT_EQ(ReadNouns(file).nouns, backup.nouns);
        } else {
            letGo();
        }

        // Once it has let go, New adds to the backup's rows.
        ConfirmFeatures(m_script);
        AnswerPrompt(u"barley");
        AnswerGloss(u"a grain");
        view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_NEW, BN_CLICKED), 0);
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{});
        ExpectTheBackupWithBarley(*view, backup);
    }
}

}  // namespace ZARN_UNITY_ID
}  // namespace
