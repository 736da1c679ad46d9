// A backup copied over the open project while the lexicon view shows it (a
// file copy in place, as cp or a file manager makes it), then a new stem
// through New: the stem joins the backup's rows, nothing of the contents
// replaced comes back, and the view shows the project as it now stands.
#include "tests/views/Lexicon/TargetViewFixture.h"

#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "docshared/NewRootFeaturesDlg.h"
#include "platform/ui/CollectedMessages.h"
#include "lexicon/LexiconWindows.h"
#include "tests/support/FailedWrites.h"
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

enum class Copy { InPlace, Cp, CpKeepingTimes, Mv, CpRemovingDestination, RenamedFromATemporaryName };

// The backup put over the project's file the way given; TRUE when done.
bool PutBack(Copy copy, const std::string& backup, const std::string& project)
{
    switch (copy) {
    case Copy::InPlace:
        return std::filesystem::copy_file(backup, project, std::filesystem::copy_options::overwrite_existing);
    case Copy::Cp: return file_commands::Run({"cp", backup, project}) == 0;
    case Copy::CpKeepingTimes: return file_commands::Run({"cp", "-p", backup, project}) == 0;
    case Copy::Mv: return file_commands::Run({"mv", backup, project}) == 0;
    case Copy::CpRemovingDestination:
        return file_commands::Run({"cp", "--remove-destination", backup, project}) == 0;
    case Copy::RenamedFromATemporaryName:
        // As a file manager saves or a sync tool puts a file back.
        return file_commands::Run({"cp", backup, project + ".part"}) == 0 &&
               file_commands::Run({"mv", project + ".part", project}) == 0;
    }
    return false;
}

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
        std::filesystem::copy_file(File("English.mdb"), File("Backup.mdb"), std::filesystem::copy_options::overwrite_existing);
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
        ASSERT_TRUE(PutBack(copy, File("Backup.mdb"), File("English.mdb")));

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

// A backup put back by a rename (the path then names another file) is read
// afresh as a copy in place is.
TEST_F(TargetViewCopiedOverTest, ANewStemJoinsABackupRenamedIntoThePlaceOfTheOpenProject)
{
    for (const auto& [way, what] : {std::pair{Copy::Mv, "mv"}, {Copy::CpRemovingDestination, "cp --remove-destination"},
             {Copy::RenamedFromATemporaryName, "renamed from a temporary name"}}) {
        SCOPED_TRACE(what);
        TearDown();
        SetUp();
        NewStemAfterABackupIsCopiedOver(way, way == Copy::Mv);
    }
}

// A change that finds the copy as it begins (the first thing read or
// written after it) was made ready on the contents replaced: it is refused
// and said, the project read afresh, and the view shows the backup's rows.
TEST_F(TargetViewCopiedOverTest, AChangeThatFindsTheCopyAsItBeginsIsRefusedAndTheProjectReadAfresh)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    std::filesystem::copy_file(File("English.mdb"), File("Backup.mdb"), std::filesystem::copy_options::overwrite_existing);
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
  for (const Copy copy : {Copy::Cp, Copy::Mv}) {
    SCOPED_TRACE(copy == Copy::Mv ? "put back by mv" : "copied over by cp");
    TearDown();
    SetUp();
    RegisterLexiconWindows();
    UseYearFirstAlphabet();
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    std::filesystem::copy_file(File("English.mdb"), File("Backup.mdb"), std::filesystem::copy_options::overwrite_existing);
    const NounsAndConcepts backup = ReadNouns(File("Backup.mdb"));
    for (const char16_t* added : {u"apple", u"camel"})
        ASSERT_GE(m_doc->AddTargetEntry(1, added, FALSE), 0);
    AfterTheClockTicks();
    ASSERT_TRUE(PutBack(copy, File("Backup.mdb"), File("English.mdb")));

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
}

// Another program (a database browser left open) holds a read of the
// project, so the two nouns added after the backup stay in the engine's log;
// the backup is copied over the file: while that program has it open, New
// is refused; whoever closes last, the backup takes nothing of that log, and
// once the other program lets go New adds to the backup's rows. Renamed into
// its place, the backup takes nothing of that log either, and New adds to its
// rows at once.
TEST_F(TargetViewCopiedOverTest, ABackupCopiedOverWhileAnotherProgramReadsTakesNothingOfTheReplacedLog)
{
    if (CHeldByAnotherProgram::IsTheOtherProgram("ZARN_TEST_HELD_PROJECT", "Nouns"))
        return;
    for (const auto& [copy, otherClosesLast] : {std::pair{Copy::Cp, false}, {Copy::Cp, true}, {Copy::Mv, false},
             {Copy::Mv, true}}) {
        SCOPED_TRACE(copy == Copy::Mv ? "put back by mv" : "copied over by cp");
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
        ASSERT_TRUE(PutBack(copy, File("Backup.mdb"), file));

        if (copy == Copy::Mv) {
            // The log beside the path is the replaced file's, which that
            // program reads on: New adds to the backup's rows at once.
            m_script.ClearMessages();
            ConfirmFeatures(m_script);
            AnswerPrompt(u"barley");
            AnswerGloss(u"a grain");
            view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_NEW, BN_CLICKED), 0);
            EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{});
            if (otherClosesLast)
                CDaoDatabase::ReleaseAllConnections();
            letGo();
            ExpectTheBackupWithBarley(*view, backup);
            continue;
        }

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
        const std::vector<CString> saidAtNew = m_script.MessageTexts();
        ASSERT_FALSE(saidAtNew.empty());
        EXPECT_EQ(saidAtNew.front(), refused);
        // Said once for the click, however many reads meet it.
        EXPECT_EQ(std::count(saidAtNew.begin(), saidAtNew.end(), refused), 1);
        for (const CString& said : saidAtNew)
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

// A stem added through the lexicon view's New.
void NewStem(CTestScript& script, CTargetView& view)
{
    script.OnDialog<CNewRootFeaturesDlg>([](CNewRootFeaturesDlg& d) { CTestScript::Click(d, IDOK); });
    view.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_NEW, BN_CLICKED), 0);
}

// The status alone of the project's file changed as a file manager, a sync
// tool or a backup program changes it, writing nothing: its permissions set
// to the mode they have, its owner to whoever owns it, its access time.
std::vector<std::pair<const char*, std::vector<std::string>>> StatusChanges(const std::string& file)
{
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0)
        return {};
    char mode[16];
    std::snprintf(mode, sizeof mode, "%o", static_cast<unsigned>(st.st_mode & 07777));
    const std::string owner = std::to_string(st.st_uid) + ":" + std::to_string(st.st_gid);
    return {{"chmod to the mode it has", {"chmod", mode, file}},
        {"chown to its owner", {"chown", owner, file}},
        {"its access time set", {"touch", "-a", file}}};
}

class TargetViewStatusChangedTest : public TargetViewCopiedOverTest {
protected:
    // The program at rest (its idle update of the tool bars), as it is
    // between what a person does.
    void AtRest() { m_frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0); }
    std::uint64_t TimesReadAfresh() const
    {
        return CDaoDatabase::TimesFileWrittenAnew(m_folder.Path() + u"/English.mdb");
    }
    // The view shows the file's nouns, and they hold every stem given.
    void ExpectStored(CTargetView& view, const std::vector<std::string>& stems)
    {
        const std::vector<std::string> shown = ShownNouns(view);
        CDaoDatabase::ReleaseAllConnections();
        const std::vector<std::string> stored = ReadNouns(File("English.mdb")).nouns;
        EXPECT_EQ(shown, stored);
        for (const std::string& stem : stems)
            EXPECT_NE(std::find(stored.begin(), stored.end(), stem), stored.end()) << stem;
    }
};

// Nothing is refused, said or read afresh: a stem found as its change
// begins is stored, and so is one through New.
TEST_F(TargetViewStatusChangedTest, AChangeOfTheProjectFilesStatusAloneIsNothing)
{
    for (const auto& [what, command] : StatusChanges(File("English.mdb"))) {
        SCOPED_TRACE(what);
        TearDown();
        SetUp();
        CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
        ASSERT_NE(view, nullptr);
        ASSERT_GE(m_doc->AddTargetEntry(1, u"apple", FALSE), 0);
        AtRest();
        const std::uint64_t readAfresh = TimesReadAfresh();
        AfterTheClockTicks();
        ASSERT_EQ(file_commands::Run(command), 0);

        m_script.ClearMessages();
        EXPECT_GE(m_doc->AddTargetEntry(1, u"camel", FALSE), 0);
        AnswerPrompt(u"barley");
        AnswerGloss(u"a grain");
        NewStem(m_script, *view);
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{});
        EXPECT_EQ(TimesReadAfresh(), readAfresh);
        ExpectStored(*view, {"apple", "camel", "barley"});
    }
}

// Another program (a database browser left open) holds a read, so the
// stems added stay in the engine's log; the file's status changes: nothing
// of the log is cleared, New stores on, and once the other program lets go
// the file holds every stem.
TEST_F(TargetViewStatusChangedTest, AStatusChangeWhileAnotherProgramReadsKeepsEveryStemStored)
{
    if (CHeldByAnotherProgram::IsTheOtherProgram("ZARN_TEST_HELD_STATUS", "Nouns"))
        return;
    const std::string file = File("English.mdb");
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    CHeldByAnotherProgram other;
    ASSERT_TRUE(other.Start("ZARN_TEST_HELD_STATUS", file));
    m_script.ClearMessages();
    AnswerPrompt(u"apple");
    AnswerGloss(u"a fruit");
    NewStem(m_script, *view);
    ASSERT_GT(std::filesystem::file_size(file + "-wal"), 0u);
    AtRest();
    AfterTheClockTicks();
    ASSERT_EQ(file_commands::Run(StatusChanges(file).front().second), 0);

    AnswerPrompt(u"barley");
    AnswerGloss(u"a grain");
    NewStem(m_script, *view);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{});
    EXPECT_TRUE(other.LetGo());
    AtRest();
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{});
    ExpectStored(*view, {"apple", "barley"});
}

// A write failing at each write and commit in turn of what follows a backup
// renamed into the project's place, the project read afresh and a stem added
// through New: the file is the backup, whole, with the stem or without it,
// and the view shows what it holds.
TEST_F(TargetViewCopiedOverTest, ARenamedBackupReadAfreshAndAStemAddedAreWholeOrNotMadeWhenAWriteFails)
{
    ConfirmFeatures(m_script);
    m_script.OnDialog<CNewWordDlg>([](CNewWordDlg& d) {
        if (auto* entry = static_cast<CRichEdit3Ctrl*>(d.GetDlgItem(IDC_NEW_WORD_ENTRY)))
            entry->SetTextEx(u"barley", 1200, ST_DEFAULT);
        CTestScript::Click(d, IDOK);
    });
    m_script.OnDialog<CNewWordGlossDlg>([](CNewWordGlossDlg& d) {
        CTestScript::SetText(d, d.Mode != 2 ? IDC_GLOSS_TEXT : IDC_COMMENT_TEXT, u"  a grain");
        CTestScript::Click(d, IDOK);
    });
    int failures = 0;
    for (long failAt = 1;; ++failAt) {
        SCOPED_TRACE("failing at change " + std::to_string(failAt));
        TearDown();
        SetUp();
        CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(file_commands::Run({"cp", File("English.mdb"), File("Backup.mdb")}), 0);
        const NounsAndConcepts backup = ReadNouns(File("Backup.mdb"));
        for (const char16_t* added : {u"apple", u"camel"})
            ASSERT_GE(m_doc->AddTargetEntry(1, added, FALSE), 0);
        AfterTheClockTicks();
        ASSERT_TRUE(PutBack(Copy::Mv, File("Backup.mdb"), File("English.mdb")));

        bool failed = false;
        std::vector<CString> said;
        {
            CCollectedMessages boxes;
            failed_write::EveryConnection failing(failAt);
            view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_NEW, BN_CLICKED), 0);
            failed = failing.Failed();
            said = boxes.Texts();
        }
        const std::vector<std::string> shown = ShownNouns(*view);
        CDaoDatabase::ReleaseAllConnections();
        const NounsAndConcepts now = ReadNouns(File("English.mdb"));
        EXPECT_EQ(shown, now.nouns);
        std::vector<std::string> withoutBarley = now.nouns;
        withoutBarley.erase(std::remove(withoutBarley.begin(), withoutBarley.end(), "barley"), withoutBarley.end());
        EXPECT_EQ(withoutBarley, backup.nouns);
        EXPECT_EQ(now.concepts, backup.concepts);
        EXPECT_EQ(killed_child::Query(File("English.mdb"), "PRAGMA integrity_check"), "ok\n");
        if (!failed) {
            EXPECT_EQ(now.nouns.size(), backup.nouns.size() + 1);
            EXPECT_EQ(said, std::vector<CString>{});
            break;
        }
        ++failures;
        EXPECT_FALSE(said.empty());
    }
    EXPECT_GT(failures, 0);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
