// A concept inserted or the concepts sorted with the demo project open, while
// a write fails and the program goes on (the disk full), at each write and
// commit of the change in turn, and at each write of its files: every database, read afresh, holds its old
// rows or the new ones; the failure is said; the open project shows what its
// file and the ontology's hold, each concept beside its own mapping; and the
// next start lines every project up.
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <vector>

#include "platform/testing.h"
#include "platform/ui/CollectedMessages.h"
#include "resources/ResourceIds.h"
#include "tests/document/SpanningKill.h"
#include "platform/dao/DaoConnection.h"
#include "tests/support/FailedWrites.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

constexpr UINT GlossDialog = 156;
constexpr int GlossBox = 1558;

const char16_t* const SourceAlphabet =
    u" /|a/A|b/B|c/C|d/D|e/E|f/F|g/G|h/H|i/I|j/J|k/K|l/L|m/M|n/N|o/O|p/P|q/Q|r/R|s/S|t/T|u/U|v/V|w/W|x/X|y/Y|z/Z|";

std::string SourceSequence(const std::string& folder)
{
    return killed_child::Query(folder + "/Ontology.mdb",
                               "SELECT coalesce(Sequence, '') || '#' || coalesce(IgnoredCharacters, '') || '#' || "
                               "coalesce(UnicodeFontType, '') FROM Sorting_Sequence ORDER BY ID");
}

// The nouns and the source alphabet of the ontology, each project's noun
// mappings.
spanning_kill::Contents Contents(const std::string& folder)
{
    spanning_kill::Contents contents = spanning_kill::NounContents(folder);
    contents["Ontology.mdb"] += "sequence " + SourceSequence(folder);
    return contents;
}

// Where the open document's noun lists and the files disagree ("" when
// they do not): memory's concepts against the ontology's rows, its mappings
// against the project's, both read afresh.
std::string MemoryAgainstFiles(CQM1Doc& doc, const std::string& folder)
{
    const std::vector<std::string> nouns = spanning_kill::Lines(spanning_kill::Nouns(folder));
    const std::vector<std::string> mappings =
        spanning_kill::Lines(spanning_kill::NounMappings(folder, doc.CurrentLanguage.ToUtf8() + ".mdb"));
    std::string wrong;
    std::size_t row = 0;
    for (int i = 0; i < doc.GetSourceConceptCount(1); ++i) {
        if (doc.GetUserConceptMark(1, i))
            continue;
        const std::string shown =
            doc.SourceConceptNames[1][i].ToUtf8() + "|" + doc.SourceConceptGlosses[1][i].ToUtf8();
        const std::string mapping = doc.SourceConceptMappings[1][i].ToUtf8();
        const std::string stored = row < nouns.size() ? nouns[row] : "<no row>";
        const std::string storedMapping = row < mappings.size() ? mappings[row] : "<no row>";
        if (shown != stored || mapping != storedMapping)
            wrong += "row " + std::to_string(row) + ": shows " + shown + " / " + mapping + ", the files hold " +
                     stored + " / " + storedMapping + "\n";
        ++row;
    }
    if (row != nouns.size())
        wrong += "shows " + std::to_string(row) + " concepts of " + std::to_string(nouns.size()) + "\n";
    return wrong;
}

struct Change {
    // Readies the folder (the databases copied, the mappings labelled).
    std::function<void(const std::string& folder)> prepare;
    // Readies the document with English open, before the writes are watched.
    std::function<void(CQM1Doc& doc, CTestScript& script)> ready;
    std::function<void(CQM1Doc& doc, CTestScript& script)> make;
    std::string added;  // the concept the change adds ("" none)
};

// What one run of the change left, with the failAt-th write or commit
// refused (0: none).
struct Run {
    bool failed = false;
    // Only the fold of a committed log into its file failed: every change
    // stands, and the fold is made at the next commit.
    bool foldOnly = false;
    spanning_kill::Contents contents;
};

// How a write fails: the engine refuses a row change or a commit, or the
// disk fills at a write of a file (each connection keeping few pages in
// memory, so that the engine writes while the change runs, and ends the
// change itself).
enum class Failure { WriteOrCommit, DiskFull };

Run RunFailing(const Change& change, Failure failure, long failAt, const spanning_kill::Contents* before,
               const spanning_kill::Contents* after)
{
    Run run;
    CTestProgramFolder folder;
    spanning_kill::MakeDemoFolder(folder);
    const std::string dir = folder.Path().ToUtf8();
    change.prepare(dir);
    SetCurrentDirectory(folder.Path());
    std::vector<CString> said;
    {
        CTestScript script;
        CQM1Doc doc;
        spanning_kill::OpenProject(doc);
        change.ready(doc, script);
        {
            CCollectedMessages batch;
            std::unique_ptr<failed_write::EveryConnection> writes;
            std::unique_ptr<failed_write::DiskFull> disk;
            if (failure == Failure::WriteOrCommit) {
                writes = std::make_unique<failed_write::EveryConnection>(failAt);
            } else {
                doc.CloseDatabase();
                CDaoDatabase::ReleaseAllConnections();
                disk = std::make_unique<failed_write::DiskFull>(failAt, false, 2);
            }
            try {
                change.make(doc, script);
            } catch (const CDaoException& e) {
                ADD_FAILURE() << "the engine's error left the change: " << e.m_pErrorInfo->m_strDescription.ToUtf8();
            }
            doc.CloseDatabase();
            run.failed = writes ? writes->Failed() : disk->Failed();
            run.foldOnly = disk && disk->FailedOnlyFolding();
            said = batch.Texts();
        }
        run.contents = Contents(dir);
        if (before && after) {
            // The project left open shows what is stored, each concept with
            // its own mapping.
            EXPECT_EQ(doc.CurrentLanguage, u"English");
            EXPECT_EQ(MemoryAgainstFiles(doc, dir), "");
            spanning_kill::ExpectOwnMappings(doc, change.added);
        }
    }
    CDaoDatabase::ReleaseAllConnections();
    if (!before || !after)
        return run;
    if (run.foldOnly) {
        // Nothing of the change is lost, so nothing needs a word.
    } else if (run.failed) {
        EXPECT_FALSE(said.empty()) << "a write failed without a word";
    } else {
        EXPECT_TRUE(said.empty()) << said[0].ToUtf8();
    }
    const bool ontologyNew = run.contents.at("Ontology.mdb") == after->at("Ontology.mdb");
    for (const auto& [file, rows] : run.contents) {
        const bool old = rows == before->at(file), made = rows == after->at(file);
        EXPECT_TRUE(old || made) << file << " holds a mix:\n" << rows;
        // No project takes a change its ontology does not hold.
        if (!ontologyNew && file != "Ontology.mdb") {
            EXPECT_TRUE(old) << file << " took a change the ontology lacks";
        }
    }
    // The next start gives each project what it lacks.
    CString opened;
    spanning_kill::StartOn(dir, u"English", &opened);
    EXPECT_EQ(opened, u"English");
    EXPECT_EQ(spanning_kill::MisplacedMappings(dir, change.added), "");
    return run;
}

void ExpectWholeAfterEveryFailure(const Change& change)
{
    const Run whole = RunFailing(change, Failure::WriteOrCommit, 0, nullptr, nullptr);
    ASSERT_FALSE(whole.failed);
    const Run untouched = [&] {
        Change nothing = change;
        nothing.make = [](CQM1Doc&, CTestScript&) {};
        return RunFailing(nothing, Failure::WriteOrCommit, 0, nullptr, nullptr);
    }();
    ASSERT_NE(whole.contents, untouched.contents);
    for (const Failure failure : {Failure::WriteOrCommit, Failure::DiskFull}) {
        long at = 1;
        for (; at < 1000; ++at) {
            SCOPED_TRACE(std::string(failure == Failure::DiskFull ? "the file's write " : "the write or commit ") +
                         std::to_string(at) + " fails");
            if (!RunFailing(change, failure, at, &untouched.contents, &whole.contents).failed)
                break;
            if (::testing::Test::HasFatalFailure())
                return;
        }
        EXPECT_GT(at, 10) << "the change made too few writes to be judged";
    }
}

void PrepareDemo(const std::string& folder) { spanning_kill::LabelNounMappings(folder); }

}  // namespace

TEST(SpanningChangeFailedWrite, AConceptInsertedLeavesEveryDatabaseWholeAndTheOpenProjectAsStored)
{
    Change insertion;
    insertion.prepare = PrepareDemo;
    insertion.ready = [](CQM1Doc&, CTestScript&) {};
    insertion.make = [](CQM1Doc& doc, CTestScript& script) {
        script.OnDialogOnce(GlossDialog, [](CDialog& dlg) {
            CTestScript::SetText(dlg, GlossBox, u"cereal grain");
            CTestScript::Click(dlg, IDOK);
        });
        doc.InsertSourceConcept(1, u"wheat");
    };
    insertion.added = "wheat";
    ExpectWholeAfterEveryFailure(insertion);
}

TEST(SpanningChangeFailedWrite, TheConceptsSortedLeaveEveryDatabaseWholeAndTheOpenProjectAsStored)
{
    Change sort;
    // "wife" becomes "wyfe", which the sort puts after "woman".
    sort.prepare = [](const std::string& folder) {
        spanning_kill::SpellWifeAs(folder);
        spanning_kill::LabelNounMappings(folder);
    };
    // The stored alphabet differs from the one in memory, which the sort
    // goes by and stores.
    sort.ready = [](CQM1Doc& doc, CTestScript&) {
        doc.WriteSortingSequence(SourceAlphabet, u"", 0, FALSE);
        doc.LoadAlphabet(FALSE);
        spanning_kill::Execute(AfxGetCurrentDirectory().ToUtf8() + "/Ontology.mdb",
                               "UPDATE Sorting_Sequence SET IgnoredCharacters='*'");
    };
    sort.make = [](CQM1Doc& doc, CTestScript&) { doc.SortSourceLexicon(); };
    ExpectWholeAfterEveryFailure(sort);
}

// Every commit of the project's file fails (its disk full), on every
// connection to it.
class ProjectCommitsFail {
public:
    explicit ProjectCommitsFail(std::string file) : m_file(std::move(file))
    {
        CDaoConnection::ForEachOpenHandle([this](sqlite3* handle) { Hook(handle); });
        CDaoConnection::SetOpenObserver([this](sqlite3* handle) { Hook(handle); });
    }
    ~ProjectCommitsFail()
    {
        CDaoConnection::SetOpenObserver(nullptr);
        CDaoConnection::ForEachOpenHandle([](sqlite3* handle) { sqlite3_commit_hook(handle, nullptr, nullptr); });
    }
    ProjectCommitsFail(const ProjectCommitsFail&) = delete;
    ProjectCommitsFail& operator=(const ProjectCommitsFail&) = delete;

private:
    std::string m_file;
    void Hook(sqlite3* handle)
    {
        const char* path = sqlite3_db_filename(handle, "main");
        const std::string name = path ? path : "";
        if (name.size() >= m_file.size() && name.compare(name.size() - m_file.size(), m_file.size(), m_file) == 0)
            sqlite3_commit_hook(handle, [](void*) { return 1; }, nullptr);
    }
};

TEST(SpanningChangeFailedWrite, AnOpenProjectThatCannotTakeTheChangeIsClosedAndTakesItWhenItCan)
{
    CTestProgramFolder folder;
    spanning_kill::MakeDemoFolder(folder);
    const std::string dir = folder.Path().ToUtf8();
    SetCurrentDirectory(folder.Path());
    std::vector<CString> said;
    {
        CTestScript script;
        CQM1Doc doc;
        spanning_kill::OpenProject(doc);
        script.OnDialogOnce(GlossDialog, [](CDialog& dlg) {
            CTestScript::SetText(dlg, GlossBox, u"cereal grain");
            CTestScript::Click(dlg, IDOK);
        });
        // Closed, the project is offered again with the others; the person
        // leaves.
        bool offered = false;
        script.OnDialogOnce(IDD_SELECT_SYNTACTIC_CATEGORY, [&](CDialog& dlg) {
            offered = true;
            CTestScript::Click(dlg, IDC_EXIT_PROGRAM);
        });
        {
            CCollectedMessages batch;
            ProjectCommitsFail full("/English.mdb");
            doc.InsertSourceConcept(1, u"wheat");
            said = batch.Texts();
        }
        EXPECT_TRUE(offered);
        EXPECT_TRUE(doc.QuitRequested);
        // Nothing of the project is left to show beside the new concepts.
        EXPECT_TRUE(doc.CurrentLanguage.IsEmpty());
        for (int i = 0; i < doc.SourceConceptMappings[1].GetSize(); ++i)
            EXPECT_TRUE(doc.SourceConceptMappings[1][i].IsEmpty()) << i;
    }
    CDaoDatabase::ReleaseAllConnections();
    bool named = false;
    for (const CString& text : said)
        named = named || text.Find(u"The change has been made, but not yet in English.mdb") == 0;
    EXPECT_TRUE(named);
    // The other project and the ontology have it; the project takes it at
    // the next start.
    EXPECT_EQ(spanning_kill::MisplacedMappingsOf(dir, {"wheat"}, {"Aari.mdb"}), "");
    EXPECT_EQ(spanning_kill::Lines(spanning_kill::NounMappings(dir, "English.mdb")).size(), 22u);
    CString opened;
    spanning_kill::StartOn(dir, u"English", &opened);
    EXPECT_EQ(opened, u"English");
    EXPECT_EQ(spanning_kill::MisplacedMappings(dir, "wheat"), "");
}

}  // namespace ZARN_UNITY_ID
}  // namespace
