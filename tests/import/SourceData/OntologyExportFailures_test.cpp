// Export Ontology and Export KV Ontology pressed as a person presses them,
// while a write fails and the program goes on (the engine refusing, the disk
// full) at each write and commit in turn, and while the program is killed at
// each: an export that is not made says so and leaves no file of its own, an
// earlier export stays as it was, and the next start asks nothing of a file
// that was not made.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/QM1.h"
#include "docshared/NewWordDlg.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "document/QM1Doc.h"
#include "tests/import/SourceData/SourceDataViewFixture.h"
#include "tests/support/FailedWrites.h"
#include "tests/support/KilledChild.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using V = CTesselFilesToMDB;
namespace fs = std::filesystem;

constexpr const char* KillAt = "ZARN_TEST_ONTOLOGY_EXPORT_KILL_AT";
constexpr const char* Report = "ZARN_TEST_ONTOLOGY_EXPORT_REPORT";

const CString Exported = u"The ontology was successfully exported.  The new file is called 'Ontology.new'.";

// The person of a run, who cannot know whether it fails: the version asked
// for is `version`, any box is answered OK and noted.
class ExportingPerson : public CTestScript {
public:
    explicit ExportingPerson(const CString& version)
    {
        OnDialogOnce<CNewWordDlg>([version](CNewWordDlg& dlg) {
            dlg.Text = version;
            dlg.EndDialog(IDOK);
        });
    }
    std::vector<CString> shown;
    int MessageBox(const CString& text, const CString&, UINT) override
    {
        shown.push_back(text);
        return IDOK;
    }
};

// What the folder holds of exports: Ontology.new's nouns and version (or
// that there is none), and every file whose name begins with ".".
std::string Exports(const std::string& folder)
{
    const std::string file = folder + "/Ontology.new";
    std::string state = fs::exists(file) ? killed_child::Query(file, "SELECT Roots FROM Nouns ORDER BY ID") +
                                               killed_child::Query(file, "SELECT Version FROM OntologyVersion")
                                         : std::string("no Ontology.new\n");
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().front() == '.')
            state += "left: " + entry.path().filename().string() + "\n";
    return state;
}

class OntologyExportFailure : public SourceDataViewFixture {
protected:
    void SetUp() override
    {
        SourceDataViewFixture::SetUp();
        RegisterSourceDataWindows();
    }
};

}  // namespace

// A run of each export from its button with an earlier export in the
// folder, and one with the failAt-th write or commit refused, or the disk
// full at the failAt-th write of a file: Ontology.new is the earlier one
// (and the person told why, with the engine's reason) or the whole new one
// (and told it was exported), and nothing else of the export is left.
TEST_F(OntologyExportFailure, AFailedWriteLeavesTheEarlierExportAndSaysWhy)
{
    V* view = OpenView();
    ASSERT_NE(view, nullptr);
    const std::string folder = m_folder.Path().ToUtf8();
    // One concept flagged, so that the KV export has something to write.
    {
        CDaoDatabase db;
        db.Open(m_folder.Path() + u"/Ontology.mdb");
        db.Connection().Execute(u"UPDATE Nouns SET Kavel = 1 WHERE ID = (SELECT min(ID) FROM Nouns)");
        db.Close();
    }
    m_doc->CloseDatabase();
    CDaoDatabase::ReleaseAllConnections();
    m_doc->LoadSourceLexicons();
    enum class Failure { None, WriteOrCommit, DiskFull };
    // One export from its button; whether the failure was met.
    const auto run = [&](bool kv, const CString& version, Failure failure, long failAt,
                         std::vector<CString>& shown) {
        ExportingPerson person(version);
        std::optional<failed_write::EveryConnection> failing;
        std::optional<failed_write::DiskFull> disk;
        if (failure == Failure::WriteOrCommit) {
            failing.emplace(failAt);
        } else if (failure == Failure::DiskFull) {
            m_doc->CloseDatabase();
            CDaoDatabase::ReleaseAllConnections();
            disk.emplace(failAt, false, 2);
        }
        Click(*view, kv ? V::IDC_EXPORT_KV_ONTOLOGY : V::IDC_EXPORT_ONTOLOGY);
        shown = person.shown;
        m_doc->CloseDatabase();
        return (failing && failing->Failed()) || (disk && disk->Failed());
    };
    std::vector<CString> shown;
    ASSERT_FALSE(run(false, u"1.5", Failure::None, 0, shown));
    ASSERT_EQ(shown, std::vector<CString>{Exported});
    CDaoDatabase::ReleaseAllConnections();
    const fs::path earlier = fs::path(folder) / "Ontology.new";
    const fs::path kept = fs::path(folder) / "earlier.keep";
    fs::copy_file(earlier, kept);
    const std::string before = Exports(folder);
    for (const bool kv : {false, true}) {
        ASSERT_FALSE(run(kv, u"2.0", Failure::None, 0, shown));
        CDaoDatabase::ReleaseAllConnections();
        const std::string whole = Exports(folder);
        ASSERT_NE(whole, before);
        for (const Failure failure : {Failure::WriteOrCommit, Failure::DiskFull}) {
            long failAt = 1;
            for (;; ++failAt) {
                SCOPED_TRACE(std::string(kv ? "Export KV Ontology, " : "Export Ontology, ") +
                             (failure == Failure::DiskFull ? "the file's write " : "the write or commit ") +
                             std::to_string(failAt) + " fails");
                CDaoDatabase::ReleaseAllConnections();
                fs::copy_file(kept, earlier, fs::copy_options::overwrite_existing);
                const bool failed = run(kv, u"2.0", failure, failAt, shown);
                CDaoDatabase::ReleaseAllConnections();
                const std::string now = Exports(folder);
                if (!failed) {
                    EXPECT_EQ(now, whole);
                    break;
                }
                ASSERT_EQ(shown.size(), 1u) << ::testing::PrintToString(shown);
                if (now == whole) {
                    EXPECT_EQ(shown[0], Exported);
                    continue;
                }
                EXPECT_EQ(now, before);
                EXPECT_NE(shown[0], Exported);
                EXPECT_NE(shown[0].Find(u"so the ontology was not exported"), -1) << shown[0].ToUtf8();
                // The engine's reason, without the name of a file the
                // person never sees.
                EXPECT_NE(shown[0].Find(u" ("), -1) << shown[0].ToUtf8();
                EXPECT_EQ(shown[0].Find(u".Ontology"), -1) << shown[0].ToUtf8();
                if (::testing::Test::HasFatalFailure())
                    return;
            }
            EXPECT_GT(failAt, 10);
        }
    }
}

// The child's half (the parent's below): Export Ontology from its button,
// counting (and at the chosen one dying at) the changes of every database.
TEST_F(OntologyExportFailure, KilledChild)
{
    if (!std::getenv(KillAt))
        GTEST_SKIP() << "run by the test below";
    V* view = OpenView();
    ASSERT_NE(view, nullptr);
    ExportingPerson person(u"2.0");
    killed_child::RunWatchedEverywhere(KillAt, Report, m_folder.Path().ToUtf8(), &Exports,
                                       [&] { Click(*view, V::IDC_EXPORT_ONTOLOGY); });
    EXPECT_EQ(person.shown, std::vector<CString>{Exported});
}

}  // namespace ZARN_UNITY_ID
}  // namespace

namespace {
namespace ZARN_UNITY_ID {

// An export killed at any change leaves no Ontology.new, and the next start
// takes what it left for nothing: it asks no question of a new ontology,
// and the file the export was being made under is gone.
TEST(OntologyExportKills, AKilledExportLeavesNoFileAndTheNextStartAsksNothing)
{
    if (std::getenv(KillAt))
        return;
    const killed_child::WholeChange whole = killed_child::KillAtEachPoint(
        "OntologyExportFailure.KilledChild", KillAt, Report, 8,
        [](const killed_child::WholeChange& change, const std::string& folder) {
            EXPECT_EQ(Exports(folder).rfind("no Ontology.new\n", 0), 0u) << Exports(folder);
            // The next start in that folder, as a person starts the program.
            const char* home = std::getenv("ZARN_HOME");
            const std::string oldHome = home ? home : "";
            const CString working = AfxGetCurrentDirectory();
            ::setenv("ZARN_HOME", folder.c_str(), 1);
            SetCurrentDirectory(CString::FromUtf8(folder));
            {
                CQM1App::SetStartUpHooks();
                CTestScript script;
                script.OnDialogOnce<CSelectSyntacticCategoryDlg>(
                    [](CSelectSyntacticCategoryDlg& dlg) { CTestScript::Click(dlg, IDOK); });
                std::unique_ptr<CQM1Doc> started(CQM1Doc::CreateDocument());
                EXPECT_EQ(started->CurrentLanguage, CString(u"English"));
                EXPECT_EQ(script.MessageTexts(), std::vector<CString>{});
                started.reset();
                CDaoDatabase::ReleaseAllConnections();
            }
            SetCurrentDirectory(working);
            if (home)
                ::setenv("ZARN_HOME", oldHome.c_str(), 1);
            else
                ::unsetenv("ZARN_HOME");
            EXPECT_EQ(Exports(folder), change.before);
        });
    EXPECT_EQ(whole.before, "no Ontology.new\n");
    EXPECT_NE(whole.after.find("2.0\n"), std::string::npos) << whole.after;
}

}  // namespace ZARN_UNITY_ID
}  // namespace
