// A target word renamed from the development view while the program may be
// killed at any moment: afterwards the project's database holds the old
// entry or the renamed one, whole, and every concept of every mapping table
// still points at the word it pointed at. The edit runs in a child process
// (this test executable run again) that kills itself at a chosen change of a
// row or commit of the project's database; the points are drawn with a
// fixed seed, so that every run tries the same ones.
#include "tests/support/KilledChild.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/SelectTargetLanguage.h"
#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "shared/TextParts.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/RefusedWrites.h"

extern char** environ;

namespace {
namespace ZARN_UNITY_ID {

namespace {

constexpr int kNoun = 1;
constexpr int kFamine = 4;  // "famine", EntryID 5, in the demo lexicon
constexpr const char* KillAtVariable = "ZARN_TEST_KILL_AT";
constexpr const char* CountFileVariable = "ZARN_TEST_KILL_COUNT_FILE";
const char* const TestName = "TargetStemKill.TheOldWordOrTheNewSurvivesAKillAndEveryConceptKeepsItsWord";

long Events = 0;
long KillAt = 0;

void CountEvent()
{
    if (++Events == KillAt)
        ::raise(SIGKILL);
}
void OnRowChange(void*, int, const char*, const char*, sqlite3_int64) { CountEvent(); }
int OnCommit(void*)
{
    CountEvent();
    return 0;
}

// The child's part: loads the demo project as the program does, then
// renames "famine" to "starvation", counting (and at KillAt dying at) the
// changes of the project's database.
void RunEdit()
{
    KillAt = std::atol(std::getenv(KillAtVariable));
    CTestScript script;
    CQM1Doc doc;
    doc.WriteCurrentLanguage(u"English");
    CSelectTargetLanguage loader;
    loader.Document = &doc;
    loader.ActivateProject();
    ASSERT_EQ(CTargetLexicon::StemOf(doc.TargetLexicon.Get(kNoun)->Roots.GetAt(kFamine)), u"famine");
    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    sqlite3* handle = doc.CurrentDatabase->Connection().Handle();
    sqlite3_update_hook(handle, &OnRowChange, nullptr);
    sqlite3_commit_hook(handle, &OnCommit, nullptr);
    const int result = doc.ReplaceTargetEntryStem(kNoun, kFamine, u"starvation", FALSE);
    ASSERT_GE(result, 0);
    EXPECT_TRUE(script.MessageTexts().empty());
    std::ofstream(std::getenv(CountFileVariable)) << Events << "\n";
}

// What the database holds, by EntryID: the entries of the nouns and, for
// every row of every table that maps concepts to nouns, the EntryIDs its
// list points at ("*" and positions past the last entry kept as such).
struct Lexicon {
    std::vector<std::u16string> ids;
    std::map<std::u16string, std::u16string> stemOf, glossOf, featuresOf;
    std::map<std::string, std::vector<std::u16string>> mapped;  // table -> one text per row
};

std::u16string Text(CDaoRecordset& rs, LPCTSTR field)
{
    const COleVariant v = rs.GetFieldValue(field);
    return v.IsText() ? CString(v.bstrVal).str() : std::u16string();
}

Lexicon Read(const CString& path)
{
    Lexicon lexicon;
    CDaoDatabase db;
    db.Open(path, FALSE, TRUE, u"");
    {
        CDaoRecordset rs(&db);
        rs.Open(dbOpenTable, u"Nouns");
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const std::u16string id = Text(rs, u"EntryID");
            lexicon.ids.push_back(id);
            lexicon.stemOf[id] = Text(rs, u"Roots");
            lexicon.glossOf[id] = Text(rs, u"Glosses");
            lexicon.featuresOf[id] = Text(rs, u"Features");
        }
    }
    for (const char* table : {"Noun_Mappings_English", "Noun_Mappings_Hebrew", "Noun_Mappings_Greek"}) {
        CDaoRecordset rs(&db);
        rs.Open(dbOpenTable, CString::FromUtf8(table));
        for (; !rs.IsEOF(); rs.MoveNext()) {
            std::u16string ids;
            for (const CString& item : SplitAt(CString(Text(rs, u"Mappings")), u",")) {
                const int position = _wtoi(item);
                ids += position >= 1 && position <= static_cast<int>(lexicon.ids.size())
                           ? lexicon.ids[static_cast<std::size_t>(position - 1)]
                           : u"<" + item.str() + u">";
                ids += u",";
            }
            lexicon.mapped[table].push_back(ids);
        }
    }
    db.Close();
    return lexicon;
}

std::string IntegrityCheck(const std::string& path)
{
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return result;
}

// Runs the edit in a child, its output kept in `log`; its wait status.
int RunChild(long killAt, const std::string& countFile, const std::string& log)
{
    return killed_child::Run(TestName, KillAtVariable, killAt, CountFileVariable, countFile, log);
}

}  // namespace

TEST(TargetStemKill, TheOldWordOrTheNewSurvivesAKillAndEveryConceptKeepsItsWord)
{
    if (std::getenv(KillAtVariable)) {
        RunEdit();
        return;
    }
    CTestProgramFolder folder;
    const CString oldFolder = AfxGetCurrentDirectory();
    SetCurrentDirectory(folder.Path());
    const std::string dir = folder.Path().ToUtf8();
    const std::string project = dir + "/English.mdb";
    const std::string countFile = dir + "/events";
    const std::string log = dir + "/child.log";
    for (const char* name : {"Bible.mdb", "GreekLexicon.mdb", "HebrewLexicon.mdb", "Ontology.mdb", "Sample.mdb"})
        folder.CopyBuilt(name);
    auto freshProject = [&] {
        CDaoDatabase::ReleaseAllConnections();
        for (const char* side : {"-wal", "-shm"})
            ::unlink((project + side).c_str());
        folder.CopyBuilt("English.mdb");
    };
    freshProject();
    const Lexicon before = Read(CString::FromUtf8(project));
    ASSERT_EQ(before.stemOf.at(u"5"), u"famine");
    CDaoDatabase::ReleaseAllConnections();

    auto bytes = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    std::map<std::string, std::string> others;
    for (const char* name : {"Bible.mdb", "GreekLexicon.mdb", "HebrewLexicon.mdb", "Ontology.mdb", "Sample.mdb"})
        others[name] = bytes(dir + "/" + name);

    // The whole edit, to learn how many changes it makes.
    const int status = RunChild(0, countFile, log);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the edit itself failed:\n" << bytes(log);
    long events = 0;
    std::ifstream(countFile) >> events;
    ASSERT_GT(events, 0);
    {
        const Lexicon after = Read(CString::FromUtf8(project));
        EXPECT_EQ(after.stemOf.at(u"5"), u"starvation");
        EXPECT_EQ(after.mapped, before.mapped);
    }
    // The project's database is the only one written.
    for (const auto& [name, content] : others) {
        EXPECT_EQ(bytes(dir + "/" + name), content) << name;
        EXPECT_EQ(bytes(dir + "/" + name + "-wal"), "") << name;
    }

    // Kills at points drawn with a fixed seed, the first and the last change among them.
    std::mt19937 random(39);
    std::vector<long> points{1, events};
    std::uniform_int_distribution<long> any(1, events);
    for (int k = 0; k < 10; ++k)
        points.push_back(any(random));
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    for (const long at : points) {
        SCOPED_TRACE("killed at change " + std::to_string(at) + " of " + std::to_string(events));
        freshProject();
        const int killed = RunChild(at, countFile, log);
        ASSERT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGKILL) << "not killed:\n" << bytes(log);
        EXPECT_EQ(IntegrityCheck(project), "ok");
        const Lexicon after = Read(CString::FromUtf8(project));
        ASSERT_EQ(after.ids.size(), before.ids.size());
        // The entry is there once, old or renamed, with what it held.
        ASSERT_EQ(std::count(after.ids.begin(), after.ids.end(), u"5"), 1);
        const std::u16string stem = after.stemOf.at(u"5");
        EXPECT_TRUE(stem == u"famine" || stem == u"starvation") << CString(stem).ToUtf8();
        EXPECT_EQ(after.glossOf.at(u"5"), before.glossOf.at(u"5"));
        EXPECT_EQ(after.featuresOf.at(u"5"), before.featuresOf.at(u"5"));
        std::vector<std::u16string> ids = after.ids, oldIds = before.ids;
        std::sort(ids.begin(), ids.end());
        std::sort(oldIds.begin(), oldIds.end());
        EXPECT_EQ(ids, oldIds);
        // Every concept points at the words it pointed at.
        EXPECT_EQ(after.mapped, before.mapped);
    }
    CDaoDatabase::ReleaseAllConnections();
    SetCurrentDirectory(oldFolder);
}

// A step that the engine refuses half way (here every write of the current
// source's mapping table) undoes the whole edit: the old entry stays where
// it was, in memory and in the database, with its concepts.
TEST(TargetStemEdit, AStepTheEngineRefusesUndoesTheWholeEdit)
{
    CTestProgramFolder folder;
    for (const char* name : {"Bible.mdb", "English.mdb", "GreekLexicon.mdb", "HebrewLexicon.mdb", "Ontology.mdb",
                             "Sample.mdb"})
        folder.CopyBuilt(name);
    const CString oldFolder = AfxGetCurrentDirectory();
    SetCurrentDirectory(folder.Path());
    const CString project = folder.Path() + u"/English.mdb";
    const Lexicon before = Read(project);
    {
        CTestScript script;
        CQM1Doc doc;
        doc.WriteCurrentLanguage(u"English");
        CSelectTargetLanguage loader;
        loader.Document = &doc;
        loader.ActivateProject();
        const CTargetLexicon::Category& nouns = *doc.TargetLexicon.Get(kNoun);
        const CTargetLexicon::Category kept = nouns;
        const CStringArray mappings = doc.SourceConceptMappings[kNoun];
        ASSERT_TRUE(doc.OpenDatabase(u"English"));
        RefuseChanges(*doc.CurrentDatabase, doc.GetMappingTableName(kNoun));
        // The engine's refusal is shown once: the edit stops at the first
        // step that writes the table.
        script.AnswerMessageBox(IDOK);

        EXPECT_EQ(doc.ReplaceTargetEntryStem(kNoun, kFamine, u"starvation", FALSE), CQM1Doc::TargetEntryFailed);
        ASSERT_EQ(script.MessageTexts().size(), 1u);
        for (const CString& text : script.MessageTexts())
            EXPECT_EQ(text.Find(u"Couldn't"), 0) << text.ToUtf8();
        EXPECT_EQ(nouns.Count, kept.Count);
        for (int k = 0; k < kept.Count; ++k) {
            EXPECT_EQ(nouns.Roots.GetAt(k), kept.Roots.GetAt(k)) << k;
            EXPECT_EQ(nouns.EntryID.GetAt(k), kept.EntryID.GetAt(k)) << k;
            EXPECT_EQ(nouns.Glosses.GetAt(k), kept.Glosses.GetAt(k)) << k;
        }
        for (int c = 0; c < mappings.GetSize(); ++c)
            EXPECT_EQ(doc.SourceConceptMappings[kNoun].GetAt(c), mappings.GetAt(c)) << c;
        CDaoDatabase::ReleaseAllConnections();
    }
    const Lexicon after = Read(project);
    EXPECT_EQ(after.ids, before.ids);
    EXPECT_EQ(after.stemOf, before.stemOf);
    EXPECT_EQ(after.mapped, before.mapped);
    CDaoDatabase::ReleaseAllConnections();
    SetCurrentDirectory(oldFolder);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
