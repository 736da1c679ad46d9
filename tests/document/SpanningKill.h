#pragma once
// Kill tests of changes that span databases (the ontology or a lexicon and
// every project): the change runs in a child that dies before one of its row
// changes or commits in any database; each database must then hold its old
// rows or its new ones, and after the next start (another child) every
// reference must point where it pointed. The demo folder labels every noun
// mapping row with its concept, so that a mapping beside another concept
// shows at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "app/SelectTargetLanguage.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "document/KeptConcepts.h"
#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "platform/ui/CollectedMessages.h"
#include "resources/ResourceIds.h"
#include "tests/support/KilledChild.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/Shards.h"

namespace spanning_kill {

// What each database a change touches holds, by file name.
using Contents = std::map<std::string, std::string>;

inline std::string Joined(const Contents& contents)
{
    std::string text;
    for (const auto& [file, rows] : contents)
        text += "==== " + file + "\n" + rows;
    return text;
}

inline Contents Split(const std::string& joined)
{
    Contents contents;
    std::string* current = nullptr;
    std::size_t start = 0;
    while (start < joined.size()) {
        std::size_t end = joined.find('\n', start);
        if (end == std::string::npos)
            end = joined.size();
        const std::string line = joined.substr(start, end - start);
        if (line.rfind("==== ", 0) == 0)
            current = &contents[line.substr(5)];
        else if (current)
            *current += line + "\n";
        start = end + 1;
    }
    return contents;
}

// The projects of the demo folder: the demo project and a copy of the
// reference database.
inline const std::vector<std::string>& Projects()
{
    static const std::vector<std::string> projects{"English.mdb", "Aari.mdb"};
    return projects;
}

// Each noun concept of the ontology as "root|gloss", one a line.
inline std::string Nouns(const std::string& folder)
{
    return killed_child::Query(folder + "/Ontology.mdb",
                               "SELECT Roots || '|' || coalesce(\"LN Gloss\", '') FROM Nouns ORDER BY ID");
}

inline std::string NounMappings(const std::string& folder, const std::string& project)
{
    return killed_child::Query(folder + "/" + project,
                               "SELECT coalesce(Mappings, '') FROM Noun_Mappings_English ORDER BY ID");
}

// The ontology's nouns and both projects' noun mappings.
inline Contents NounContents(const std::string& folder)
{
    Contents contents{{"Ontology.mdb", Nouns(folder)}};
    for (const std::string& project : Projects())
        contents[project] = NounMappings(folder, project);
    return contents;
}

// The mapping that labels a concept ("root|gloss").
inline std::string Label(const std::string& conceptText) { return "m-" + conceptText; }

inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; start = end + 1, end = text.find('\n', start))
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// Every noun mapping row of the given projects (named from the folder)
// labelled with its concept.
inline void LabelNounMappingsOf(const std::string& dir, const std::vector<std::string>& projects)
{
    const std::vector<std::string> nouns = Lines(Nouns(dir));
    for (const std::string& project : projects) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir + "/" + project).c_str(), &db), SQLITE_OK);
        sqlite3_stmt* ids = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT ID FROM Noun_Mappings_English ORDER BY ID", -1, &ids, nullptr),
                  SQLITE_OK);
        std::vector<sqlite3_int64> rows;
        while (sqlite3_step(ids) == SQLITE_ROW)
            rows.push_back(sqlite3_column_int64(ids, 0));
        sqlite3_finalize(ids);
        ASSERT_GE(rows.size(), nouns.size());
        for (std::size_t k = 0; k < nouns.size(); ++k) {
            sqlite3_stmt* set = nullptr;
            sqlite3_prepare_v2(db, "UPDATE Noun_Mappings_English SET Mappings=? WHERE ID=?", -1, &set, nullptr);
            const std::string label = Label(nouns[k]);
            sqlite3_bind_text(set, 1, label.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(set, 2, rows[k]);
            EXPECT_EQ(sqlite3_step(set), SQLITE_DONE);
            sqlite3_finalize(set);
        }
        sqlite3_close(db);
    }
}

// The same for both projects.
inline void LabelNounMappings(const std::string& dir) { LabelNounMappingsOf(dir, Projects()); }

// Runs SQL on a database of a folder (a test's set-up).
inline void Execute(const std::string& database, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(database.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// "wife" spelt "wyfe" in the ontology, which Sort All Words then moves after
// "woman", and in what every project under the folder keeps (".mdb", or
// ".away" for one moved away),
// as if each had stood beside "wyfe" all along: a root respelled outside the
// program is another concept, whose rows an opening keeps aside.
inline void SpellWifeAs(const std::string& dir, const char* from = "wife", const char* to = "wyfe")
{
    namespace fs = std::filesystem;
    Execute(dir + "/Ontology.mdb",
            ("UPDATE Nouns SET Roots='" + std::string(to) + "' WHERE Roots='" + std::string(from) + "'").c_str());
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir)) {
        // Projects where they lie or away, not the copies a test keeps.
        const std::string file = entry.path().string();
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".mdb" && extension != ".away") ||
            file.find("Ontology.") != std::string::npos ||
            killed_child::Query(file, "SELECT count(*) FROM MappedConcepts") == "<cannot read>")
            continue;
        {
            CDaoDatabase db;
            db.Open(CString::FromUtf8(file));
            std::vector<CString> tables;
            {
                CDaoRecordset rs(&db);
                rs.Open(dbOpenSnapshot, u"SELECT MappingTable FROM MappedConcepts");
                for (; !rs.IsEOF(); rs.MoveNext())
                    tables.push_back(rs.GetFieldValue(u"MappingTable").ToString());
            }
            for (const CString& table : tables) {
                std::vector<kept_concepts::ConceptIdentity> kept = kept_concepts::KeptFor(db, table);
                for (kept_concepts::ConceptIdentity& c : kept)
                    if (c.root == CString::FromUtf8(from))
                        c.root = CString::FromUtf8(to);
                kept_concepts::KeepFor(db, table, kept);
            }
        }
        CDaoDatabase::ReleaseAllConnections();
    }
}

// The demo project and a second one as a person has them once this version
// has opened them: each keeps the concepts its mapping rows stand beside.
// Made once a process, in a program folder of its own.
inline const std::string& KeptDemoProjects()
{
    namespace fs = std::filesystem;
    static const struct KeptFolder {
        fs::path dir = fs::temp_directory_path() / ("zarn-kept-demo-" + std::to_string(::getpid()));
        ~KeptFolder()
        {
            std::error_code ec;
            fs::remove_all(dir, ec);
        }
    } kept;
    static const std::string dir = [] {
        // A child killed on purpose never runs the destructor above: its
        // folder goes here, once its process is gone, or the kill sweeps
        // would fill the disk with them.
        std::error_code ec;
        const std::string prefix = "zarn-kept-demo-";
        for (const fs::directory_entry& entry : fs::directory_iterator(fs::temp_directory_path(), ec)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) != 0)
                continue;
            const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
            if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
                fs::remove_all(entry.path(), ec);
        }
        fs::remove_all(kept.dir);
        fs::create_directories(kept.dir);
        for (const char* name : {"Bible.mdb", "English.mdb", "GreekLexicon.mdb", "HebrewLexicon.mdb", "Ontology.mdb",
                                 "Sample.mdb"})
            fs::copy_file(fs::path(ZARN_PROGRAM_DIR) / name, kept.dir / name);
        fs::copy_file(fs::path(ZARN_PROGRAM_DIR) / "Sample.mdb", kept.dir / "Aari.mdb");
        const std::string path = kept.dir.string();
        const char* home = std::getenv("ZARN_HOME");
        const std::string oldHome = home ? home : "";
        const CString oldFolder = AfxGetCurrentDirectory();
        ::setenv("ZARN_HOME", path.c_str(), 1);
        SetCurrentDirectory(CString::FromUtf8(path));
        {
            CTestScript script;
            CQM1Doc doc;
            EXPECT_TRUE(doc.AlignMappingTables(u"English"));
            EXPECT_TRUE(doc.AlignMappingTables(u"Aari"));
        }
        CDaoDatabase::ReleaseAllConnections();
        if (home)
            ::setenv("ZARN_HOME", oldHome.c_str(), 1);
        else
            ::unsetenv("ZARN_HOME");
        SetCurrentDirectory(oldFolder);
        return path;
    }();
    return dir;
}

// The demo databases the program starts on and a second project, their
// noun mappings labelled; the projects keep their concepts.
inline void MakeDemoFolder(const CTestProgramFolder& folder)
{
    for (const char* name : {"Bible.mdb", "GreekLexicon.mdb", "HebrewLexicon.mdb", "Ontology.mdb", "Sample.mdb"})
        folder.CopyBuilt(name);
    for (const char* project : {"English.mdb", "Aari.mdb"})
        std::filesystem::copy_file(KeptDemoProjects() + "/" + project, folder.Path().ToUtf8() + "/" + project,
                                   std::filesystem::copy_options::overwrite_existing);
    LabelNounMappings(folder.Path().ToUtf8());
}

// The same with the projects as an earlier version left them: they keep no
// concepts, and are brought forward by the log and their marks when this
// version first opens them.
inline void MakeEarlierDemoFolder(const CTestProgramFolder& folder)
{
    for (const char* name : {"Bible.mdb", "English.mdb", "GreekLexicon.mdb", "HebrewLexicon.mdb", "Ontology.mdb",
                             "Sample.mdb"})
        folder.CopyBuilt(name);
    folder.CopyBuilt("Sample.mdb", "Aari.mdb");
    LabelNounMappings(folder.Path().ToUtf8());
}

// Where the noun mappings of the given projects (named from the folder) do
// not stand beside their concepts ("" when every one does): each row holds
// its concept's label, a concept named in `added` an empty mapping.
inline std::string MisplacedMappingsOf(const std::string& folder, const std::vector<std::string>& added,
                                       const std::vector<std::string>& projects)
{
    const std::vector<std::string> nouns = Lines(Nouns(folder));
    std::string wrong;
    for (const std::string& project : projects) {
        const std::vector<std::string> mappings = Lines(NounMappings(folder, project));
        for (std::size_t k = 0; k < nouns.size(); ++k) {
            bool isAdded = false;
            for (const std::string& name : added)
                isAdded = isAdded || nouns[k].rfind(name + "|", 0) == 0;
            const std::string expected = isAdded ? "" : Label(nouns[k]);
            const std::string found = k < mappings.size() ? mappings[k] : "<no row>";
            if (found != expected)
                wrong += project + " row " + std::to_string(k) + " (" + nouns[k] + "): " + found + "\n";
        }
    }
    return wrong;
}

// The same for both projects and one concept added.
inline std::string MisplacedMappings(const std::string& folder, const std::string& added)
{
    return MisplacedMappingsOf(folder, {added}, Projects());
}

// The same in the document's lists, as the project shows them.
inline void ExpectOwnMappings(CQM1Doc& doc, const std::string& added)
{
    const int count = doc.GetSourceConceptCount(1);
    ASSERT_GT(count, 0);
    for (int i = 0; i < count; ++i) {
        if (doc.GetUserConceptMark(1, i))
            continue;
        const std::string conceptText =
            doc.SourceConceptNames[1][i].ToUtf8() + "|" + doc.SourceConceptGlosses[1][i].ToUtf8();
        const std::string expected = conceptText.rfind(added + "|", 0) == 0 ? "" : Label(conceptText);
        EXPECT_EQ(doc.SourceConceptMappings[1][i].ToUtf8(), expected) << conceptText;
    }
}

// A project (the demo project unless named, by its name or its path) opened
// through the door a person uses to switch projects: "Select a Language",
// the project chosen from its list and OK, or one elsewhere through Browse.
// The door first takes what the project lacks, and a project it refuses
// (said) is not opened: the person cancels. Whether it was opened.
inline BOOL OpenProject(CQM1Doc& doc, const CString& language = CString(u"English"))
{
    // The test's own person when there is one, so that what the door says
    // is heard where the test listens.
    std::optional<CTestScript> own;
    auto* script = dynamic_cast<CTestScript*>(AfxGetScriptedPerson());
    if (!script)
        script = &own.emplace();
    // The program's activation of the chosen project, as its start installs it.
    auto activate = CSelectSyntacticCategoryDlg::ActivateProject;
    CSelectSyntacticCategoryDlg::ActivateProject = [](CQM1Doc& d) {
        CSelectTargetLanguage loader;
        loader.Document = &d;
        loader.ActivateProject();
    };
    // A document that has loaded nothing yet stands on no project.
    doc.CurrentLanguage.Empty();
    const BOOL byPath = language.Find(u'/') >= 0;
    if (byPath)
        script->AnswerFileDialog(language);
    script->OnDialogOnce(IDD_SELECT_SYNTACTIC_CATEGORY, [&](CDialog& dlg) {
        if (byPath) {
            CTestScript::Click(dlg, IDC_BROWSE_DATABASE);
        } else {
            auto* list = static_cast<CComboBox*>(dlg.GetDlgItem(IDC_CATEGORY_LIST));
            for (int i = 0; i < list->GetCount(); ++i) {
                CString entry;
                list->GetLBText(i, entry);
                if (entry == language)
                    CTestScript::Select(dlg, IDC_CATEGORY_LIST, i);
            }
            CTestScript::Click(dlg, IDOK);
        }
        if (doc.CurrentLanguage.IsEmpty())
            CTestScript::Click(dlg, IDCANCEL);
    });
    CSelectSyntacticCategoryDlg dialog;
    dialog.Mode = CSelectSyntacticCategoryDlg::LanguageMode;
    dialog.Document = &doc;
    dialog.ActivateChosenProject = TRUE;
    const BOOL opened = dialog.DoModal() == IDOK && !doc.CurrentLanguage.IsEmpty();
    CSelectSyntacticCategoryDlg::ActivateProject = activate;
    return opened;
}

// Every project of the demo folder opened once through the door, so that
// each keeps the concepts as they now stand; what they say is a test's
// set-up, not heard.
inline void OpenEveryProject()
{
    {
        CTestScript script;
        CCollectedMessages said;
        CQM1Doc doc;
        OpenProject(doc);
        OpenProject(doc, u"Aari");
    }
    CDaoDatabase::ReleaseAllConnections();
}

// Sort All Words with English open; the messages it collects.
inline std::vector<CString> SortAllWords()
{
    std::vector<CString> said;
    {
        CTestScript script;
        CQM1Doc doc;
        OpenProject(doc);
        doc.LoadAlphabet(FALSE);
        CCollectedMessages batch;
        doc.SortSourceLexicon();
        said = batch.Texts();
    }
    CDaoDatabase::ReleaseAllConnections();
    return said;
}

// A noun inserted with `language` open, through its gloss dialog, in the
// folder named by ZARN_HOME; the messages it collects.
inline std::vector<CString> InsertNoun(const char16_t* noun, const CString& language = CString(u"English"))
{
    std::vector<CString> said;
    {
        CTestScript script;
        CQM1Doc doc;
        OpenProject(doc, language);
        script.OnDialogOnce(IDD_NEW_WORD_GLOSS, [](CDialog& dlg) {
            CTestScript::SetText(dlg, IDC_GLOSS_TEXT, u"cereal grain");
            CTestScript::Click(dlg, IDOK);
        });
        CCollectedMessages batch;
        doc.InsertSourceConcept(1, noun);
        said = batch.Texts();
    }
    CDaoDatabase::ReleaseAllConnections();
    return said;
}

// A test on the demo folder as the program folder (ZARN_HOME and the
// working folder), both put back afterwards.
class DemoFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* home = std::getenv("ZARN_HOME");
        oldHome = home ? home : "";
        oldFolder = AfxGetCurrentDirectory();
        if (earlierProjects)
            MakeEarlierDemoFolder(folder);
        else
            MakeDemoFolder(folder);
        dir = folder.Path().ToUtf8();
        ::setenv("ZARN_HOME", dir.c_str(), 1);
        SetCurrentDirectory(folder.Path());
    }
    void TearDown() override
    {
        CDaoDatabase::ReleaseAllConnections();
        ::setenv("ZARN_HOME", oldHome.c_str(), 1);
        SetCurrentDirectory(oldFolder);
    }
    CTestProgramFolder folder;
    std::string dir, oldHome;
    CString oldFolder;
    // The projects as an earlier version left them, to be brought forward
    // by their history at their first opening.
    bool earlierProjects = false;
};

// The next start of the program on a folder, as a person starts it: the
// launch dialog's OK loads the project last worked in.
inline std::unique_ptr<CQM1Doc> StartProgram(CTestScript& script, const std::string& folder)
{
    ::setenv("ZARN_HOME", folder.c_str(), 1);
    SetCurrentDirectory(CString::FromUtf8(folder));
    script.OnDialogOnce(IDD_SELECT_SYNTACTIC_CATEGORY, [](CDialog& dlg) { CTestScript::Click(dlg, IDOK); });
    return std::unique_ptr<CQM1Doc>(CQM1Doc::CreateDocument());
}

// The program started on a folder with `language` as the project last
// worked in; a launch that refuses it offers the launch dialog again, where
// the person leaves. The messages of the start, collected; the project
// opened, "" when none.
inline std::vector<CString> StartOn(const std::string& folder, const CString& language, CString* opened = nullptr)
{
    ::setenv("ZARN_HOME", folder.c_str(), 1);
    SetCurrentDirectory(CString::FromUtf8(folder));
    CTestScript script;
    {
        CQM1Doc writer;
        writer.WriteCurrentLanguage(language);
    }
    script.OnDialogOnce(IDD_SELECT_SYNTACTIC_CATEGORY, [](CDialog& dlg) { CTestScript::Click(dlg, IDOK); });
    script.OnDialog(IDD_SELECT_SYNTACTIC_CATEGORY, [](CDialog& dlg) { CTestScript::Click(dlg, IDC_EXIT_PROGRAM); });
    std::vector<CString> said;
    {
        CCollectedMessages batch;
        const std::unique_ptr<CQM1Doc> doc(CQM1Doc::CreateDocument());
        if (opened)
            *opened = doc->QuitRequested ? CString() : doc->CurrentLanguage;
        said = batch.Texts();
    }
    CDaoDatabase::ReleaseAllConnections();
    return said;
}

struct Test {
    // The child that makes the change in a demo folder of its own, through
    // killed_child::RunWatchedEverywhere with these variables and Joined(read).
    const char* childName;
    const char* killVariable;
    const char* reportVariable;
    // The child that starts the program on the folder named by laterVariable.
    const char* laterName;
    const char* laterVariable;
    std::function<Contents(const std::string& folder)> read;
    // What is wrong in the folder after the next start ("" when nothing).
    std::function<std::string(const std::string& folder)> wrongAfterStart;
    // Run on a copy of each folder a kill left with some databases changed
    // and some not, before any start.
    std::function<void(const std::string& copy)> halfDone;
};

// The change whole, then killed at every one of its changes (those of this
// shard, when its suite is sharded), each followed by the next start.
inline void ExpectWholeAfterEveryKill(const Test& t)
{
    namespace fs = std::filesystem;
    const fs::path scratch =
        fs::temp_directory_path() / ("zarn-spanning-" + std::string(t.killVariable) + "-" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    const std::string report = (scratch / "report").string();
    const std::string log = (scratch / "child.log").string();
    const int whole = killed_child::Run(t.childName, t.killVariable, 0, t.reportVariable, report, log);
    ASSERT_TRUE(WIFEXITED(whole) && WEXITSTATUS(whole) == 0) << "the whole change failed:\n" << killed_child::Bytes(log);
    const long changes = killed_child::ReadReport(report).changes;
    const Contents before = Split(killed_child::Bytes(report + ".before"));
    const Contents after = Split(killed_child::Bytes(report + ".after"));
    ASSERT_GT(changes, 0);
    int changed = 0;
    for (const auto& [file, rows] : before)
        changed += after.count(file) && after.at(file) != rows;
    ASSERT_GT(changed, 1) << "the change reached one database only";
    int halfDone = 0;
    const test_shards::Shard shard = test_shards::ThisShard();
    for (long at = 1; at <= changes; ++at) {
        if (!shard.Has(at))
            continue;
        SCOPED_TRACE("killed at change " + std::to_string(at) + " of " + std::to_string(changes));
        const int killed = killed_child::Run(t.childName, t.killVariable, at, t.reportVariable, report, log);
        ASSERT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGKILL) << "not killed:\n" << killed_child::Bytes(log);
        const std::string left = killed_child::ReadReport(report).folder;
        const Contents now = t.read(left);
        bool someOld = false, someNew = false;
        for (const auto& [file, rows] : now) {
            const bool old = rows == before.at(file), made = rows == after.at(file);
            EXPECT_TRUE(old || made) << file << " holds a mix:\n" << rows;
            someOld = someOld || (old && !made);
            someNew = someNew || (made && !old);
        }
        if (someOld && someNew && t.halfDone) {
            ++halfDone;
            const fs::path copy = scratch / "copy";
            fs::remove_all(copy);
            fs::copy(left, copy);
            t.halfDone(copy.string());
            fs::remove_all(copy);
        }
        const int later = killed_child::Run(t.laterName, "ZARN_TEST_SPANNING_UNUSED", 0, t.laterVariable, left, log);
        EXPECT_TRUE(WIFEXITED(later) && WEXITSTATUS(later) == 0) << "the next start:\n" << killed_child::Bytes(log);
        EXPECT_EQ(t.wrongAfterStart(left), "");
        fs::remove_all(left);
    }
    if (t.halfDone) {
        EXPECT_GT(halfDone, 0) << "no kill fell between the databases' commits";
    }
    fs::remove_all(scratch);
}

}  // namespace spanning_kill
