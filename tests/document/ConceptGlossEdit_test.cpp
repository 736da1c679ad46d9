// A concept's gloss edited in the program, through the concept texts dialog
// the Mappings window opens, is a change like an insertion: the open project,
// one in the folder and one away keep their mappings beside the edited
// concept, nothing is set aside or said removed; a kill or a failed write at
// any of its events leaves every database old or new, and every project
// beside its concepts after the next start.
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "docshared/NewWordGlossDlg.h"
#include "openers/WindowOpeners.h"
#include "platform/grid/DataGridImpl.h"
#include "platform/grid/DataGridQt.h"
#include "platform/testing.h"
#include "platform/ui/CollectedMessages.h"
#include "resources/ResourceIds.h"
#include "tests/document/SpanningKill.h"
#include "tests/support/FailedWrites.h"
#include "tests/support/KilledChild.h"
#include "tests/support/ProgramFolder.h"
#include "views/SourceAndTarget/MappingsDlg.h"
#include "views/SourceAndTarget/SourceAndTargetWindows.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

namespace fs = std::filesystem;

// The projects: English open, Kala in the folder, Aari in the folder or away.
const std::vector<std::string>& GlossProjects()
{
    static const std::vector<std::string> projects{"English.mdb", "Kala.mdb", "Aari.mdb"};
    return projects;
}

// The demo folder with a third project, a copy of Aari; every noun mapping
// labelled with its concept as it stands before any edit.
void MakeGlossFolder(const CTestProgramFolder& folder)
{
    spanning_kill::MakeDemoFolder(folder);
    const std::string dir = folder.Path().ToUtf8();
    fs::copy_file(dir + "/Aari.mdb", dir + "/Kala.mdb", fs::copy_options::overwrite_existing);
}

void RightClick(CDatatbl& table, long row, long column)
{
    CDataGrid& grid = *table.GetGrid();
    float l = 0, t = 0, r = 0, b = 0;
    ASSERT_TRUE(grid.GetCellRect(row, column, 0, &l, &t, &r, &b)) << row << "," << column;
    const QPointF at((l + r) / 2, (t + b) / 2);
    QWidget* client = DataGridClient(grid);
    QMouseEvent press(QEvent::MouseButtonPress, at, client->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(client, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, client->mapToGlobal(at), Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(client, &release);
    QApplication::processEvents();
}

// The Mappings window on a noun (its sense letter and name, "Bland" the
// second land), the gloss cell of its concept clicked with the right button
// and the concept texts dialog given `gloss`, OK.
void EditGlossInMappingsWindow(CQM1Doc& doc, CTestScript& script, const CString& key, const CString& gloss)
{
    RegisterSourceAndTargetWindows();
    script.OnDialogOnce<CNewWordGlossDlg>([gloss](CNewWordGlossDlg& d) {
        CTestScript::SetText(d, IDC_GLOSS_TEXT, gloss);
        CTestScript::Click(d, IDOK);
    });
    script.OnDialogOnce<CMappingsDlg>([](CMappingsDlg& d) {
        RightClick(d.ConceptGrid(), 0, 3);
        CTestScript::Click(d, IDCANCEL);
    });
    OpenerInputs in;
    in.doc = &doc;
    in.category = 1;
    in.text = key;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::Mappings, in, out, nullptr);
    CWindowOpeners::Unregister(OpenerWindow::Mappings);
}

// The edits of a case, in order: a noun key and its new gloss; "+wheat"
// inserts wheat instead.
using Edits = std::vector<std::pair<CString, CString>>;

// The labels each noun row must hold after the edits: the label it had
// before (an edited concept keeps its own), the inserted noun none.
std::vector<std::string> ExpectedLabels(const std::string& dir, const std::vector<std::string>& before)
{
    const std::vector<std::string> nouns = spanning_kill::Lines(spanning_kill::Nouns(dir));
    std::vector<std::string> labels;
    std::size_t old = 0;
    for (const std::string& noun : nouns) {
        if (noun.rfind("wheat|", 0) == 0) {
            labels.emplace_back();
            continue;
        }
        labels.push_back(old < before.size() ? spanning_kill::Label(before[old]) : "<none>");
        ++old;
    }
    return labels;
}

// Where a project's stored rows are not as expected, or it keeps a row
// aside ("" when all is well).
std::string WrongRows(const std::string& dir, const std::vector<std::string>& expected)
{
    std::string wrong;
    for (const std::string& project : GlossProjects()) {
        const std::vector<std::string> rows = spanning_kill::Lines(spanning_kill::NounMappings(dir, project));
        if (rows != expected)
            for (std::size_t k = 0; k < expected.size(); ++k)
                if (k >= rows.size() || rows[k] != expected[k])
                    wrong += project + " row " + std::to_string(k) + ": " +
                             (k < rows.size() ? rows[k] : "<no row>") + ", not " + expected[k] + "\n";
        const std::string aside = killed_child::Query(dir + "/" + project, "SELECT Roots FROM SetAsideMappings");
        if (aside != "<cannot read>" && !aside.empty())
            wrong += project + " keeps aside " + aside;
    }
    return wrong;
}

// Each project opened afresh through the door a person uses: what is said,
// and where a concept it shows is not beside its expected mapping.
std::string WrongWhenOpened(const std::string& dir, const std::vector<std::string>& expected)
{
    ::setenv("ZARN_HOME", dir.c_str(), 1);
    SetCurrentDirectory(CString::FromUtf8(dir));
    std::string wrong;
    for (const std::string& project : GlossProjects()) {
        const CString name = CString::FromUtf8(project.substr(0, project.size() - 4));
        {
            CTestScript script;
            CCollectedMessages said;
            CQM1Doc doc;
            if (!spanning_kill::OpenProject(doc, name))
                wrong += project + " was not opened\n";
            std::size_t row = 0;
            for (int i = 0; i < doc.GetSourceConceptCount(1); ++i) {
                if (doc.GetUserConceptMark(1, i))
                    continue;
                const std::string shown = doc.SourceConceptMappings[1][i].ToUtf8();
                if (row >= expected.size() || shown != expected[row])
                    wrong += project + " shows " + doc.SourceConceptNames[1][i].ToUtf8() + " - " +
                             doc.SourceConceptGlosses[1][i].ToUtf8() + " with " + shown + "\n";
                ++row;
            }
            for (const CString& text : said.Texts())
                wrong += project + " said: " + text.ToUtf8() + "\n";
        }
        CDaoDatabase::ReleaseAllConnections();
    }
    return wrong;
}

class ConceptGlossEdit : public spanning_kill::DemoFolderTest {
protected:
    void SetUp() override
    {
        spanning_kill::DemoFolderTest::SetUp();
        fs::copy_file(dir + "/Aari.mdb", dir + "/Kala.mdb", fs::copy_options::overwrite_existing);
    }
    // The edits made with English open (Aari away when told), in the
    // Mappings window, each with a document of its own; what they said.
    std::vector<CString> Make(const Edits& edits, bool aariAway)
    {
        if (aariAway)
            fs::rename(dir + "/Aari.mdb", dir + "/Aari.away");
        std::vector<CString> said;
        for (const auto& [key, gloss] : edits) {
            {
                CTestScript script;
                CCollectedMessages batch;
                CQM1Doc doc;
                spanning_kill::OpenProject(doc);
                if (key == u"+wheat") {
                    script.OnDialogOnce(IDD_NEW_WORD_GLOSS, [](CDialog& dlg) {
                        CTestScript::SetText(dlg, IDC_GLOSS_TEXT, u"cereal grain");
                        CTestScript::Click(dlg, IDOK);
                    });
                    doc.InsertSourceConcept(1, u"wheat");
                } else {
                    EditGlossInMappingsWindow(doc, script, key, gloss);
                }
                for (const CString& text : batch.Texts())
                    said.push_back(text);
            }
            CDaoDatabase::ReleaseAllConnections();
        }
        if (aariAway)
            fs::rename(dir + "/Aari.away", dir + "/Aari.mdb");
        return said;
    }
};

}  // namespace

// Names with several senses and a name alone, edited once, twice, back,
// and around a concept put in; with Aari in the folder and away: every
// project ends with each row beside its own concept, nothing kept aside and
// nothing said, the ontology holding the glosses given.
TEST_F(ConceptGlossEdit, EveryProjectKeepsItsMappingBesideTheEditedConceptInTheFolderOrAway)
{
    const struct {
        const char* name;
        Edits edits;
        const char* landGround;  // the second land's gloss afterwards
    } cases[] = {
        {"a sense of land", {{u"Bland", u"earth, dirt"}}, "earth, dirt"},
        {"a sense of Ruth and a name alone", {{u"BRuth", u"the book named Ruth"}, {u"Afamine", u"hunger"}},
         "ground, soil"},
        {"land twice, then the first land", {{u"Bland", u"earth"}, {u"Bland", u"dirt"}, {u"Aland", u"nation"}},
         "dirt"},
        {"land edited and back", {{u"Bland", u"earth"}, {u"Bland", u"ground, soil"}}, "ground, soil"},
        {"the senses of land swapped", {{u"Aland", u"x"}, {u"Bland", u"country, territory"}, {u"Aland", u"ground, soil"}},
         "country, territory"},
        {"land edited, then wheat put in", {{u"Bland", u"earth"}, {u"+wheat", u""}}, "earth"},
        {"wheat put in, then land edited", {{u"+wheat", u""}, {u"Bland", u"earth"}}, "earth"},
    };
    const std::string start = dir + "/start";
    fs::create_directories(start);
    for (const fs::directory_entry& file : fs::directory_iterator(dir))
        if (file.is_regular_file())
            fs::copy_file(file.path(), start + "/" + file.path().filename().string());
    const std::vector<std::string> before = spanning_kill::Lines(spanning_kill::Nouns(dir));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool away : {false, true}) {
            SCOPED_TRACE(away ? "Aari away" : "Aari in the folder");
            for (const fs::directory_entry& file : fs::directory_iterator(start))
                fs::copy_file(file.path(), dir + "/" + file.path().filename().string(),
                              fs::copy_options::overwrite_existing);
            const std::vector<CString> said = Make(c.edits, away);
            EXPECT_TRUE(said.empty()) << said[0].ToUtf8();
            EXPECT_NE(spanning_kill::Nouns(dir).find(std::string("land|") + c.landGround + "\n"), std::string::npos);
            const std::vector<std::string> expected = ExpectedLabels(dir, before);
            EXPECT_EQ(WrongWhenOpened(dir, expected), "");
            EXPECT_EQ(WrongRows(dir, expected), "");
        }
    }
}

// A project away at the edit, its mappings imported here before it was
// opened again: each comes beside its own concept, the edited one too,
// nothing kept aside.
TEST_F(ConceptGlossEdit, MappingsImportedFromAProjectAwayAtTheEditComeBesideTheEditedConcept)
{
    const std::vector<std::string> before = spanning_kill::Lines(spanning_kill::Nouns(dir));
    // English's own rows emptied, so that what it shows afterwards is Aari's.
    spanning_kill::Execute(dir + "/English.mdb", "UPDATE Noun_Mappings_English SET Mappings = ''");
    ASSERT_TRUE(Make({{u"Bland", u"earth, dirt"}, {u"BRuth", u"the book named Ruth"}}, true).empty());
    const std::string aariKept =
        killed_child::Query(dir + "/Aari.mdb", "SELECT Concepts FROM MappedConcepts ORDER BY ID");
    {
        CTestScript script;
        CQM1Doc doc;
        spanning_kill::OpenProject(doc);
        CString report;
        EXPECT_TRUE(doc.ImportLexiconFromDatabase(u"Aari", TRUE, TRUE, TRUE, &report));
        EXPECT_EQ(report, u"");
        EXPECT_TRUE(script.Messages().empty());
    }
    CDaoDatabase::ReleaseAllConnections();
    // Aari is only read.
    EXPECT_EQ(killed_child::Query(dir + "/Aari.mdb", "SELECT Concepts FROM MappedConcepts ORDER BY ID"), aariKept);
    EXPECT_EQ(WrongRows(dir, ExpectedLabels(dir, before)), "");
}

constexpr const char* GlossKillAt = "ZARN_TEST_GLOSS_EDIT_KILL_AT";
constexpr const char* GlossReport = "ZARN_TEST_GLOSS_EDIT_REPORT";
constexpr const char* GlossStartFolder = "ZARN_TEST_GLOSS_EDIT_START_FOLDER";

// What the edit may change: the ontology's nouns, and of each project its
// noun mappings and the concepts it keeps beside them.
spanning_kill::Contents GlossContents(const std::string& folder)
{
    spanning_kill::Contents contents{{"Ontology.mdb", spanning_kill::Nouns(folder)}};
    for (const std::string& project : GlossProjects())
        contents[project] = spanning_kill::NounMappings(folder, project) +
                            killed_child::Query(folder + "/" + project,
                                                "SELECT MappingTable || ':' || Digest FROM MappedConcepts ORDER BY ID");
    return contents;
}

// The nouns as the demo folder holds them before the edit.
std::vector<std::string> DemoNouns()
{
    static const std::vector<std::string> nouns = [] {
        CTestProgramFolder folder;
        folder.CopyBuilt("Ontology.mdb");
        return spanning_kill::Lines(spanning_kill::Nouns(folder.Path().ToUtf8()));
    }();
    return nouns;
}

// The child's half (the parent's below): the second land's gloss edited in
// the Mappings window with English open and Kala and Aari in the folder.
TEST(ConceptGlossEditKill, KilledChild)
{
    if (!std::getenv(GlossKillAt))
        GTEST_SKIP() << "run by the test below";
    CTestProgramFolder folder;
    MakeGlossFolder(folder);
    ::setenv("ZARN_HOME", folder.Path().ToUtf8().c_str(), 1);
    SetCurrentDirectory(folder.Path());
    CTestScript script;
    CQM1Doc doc;
    spanning_kill::OpenProject(doc);
    killed_child::RunWatchedEverywhere(
        GlossKillAt, GlossReport, folder.Path().ToUtf8(),
        [](const std::string& f) { return spanning_kill::Joined(GlossContents(f)); },
        [&] { EditGlossInMappingsWindow(doc, script, u"Bland", u"earth, dirt"); });
    EXPECT_TRUE(script.Messages().empty());
}

// The next start on the folder a killed child left, then every project
// opened: each beside its concepts, nothing said.
TEST(ConceptGlossEditKill, NextStartChild)
{
    const char* left = std::getenv(GlossStartFolder);
    if (!left)
        GTEST_SKIP() << "run by the test below";
    CString opened;
    const std::vector<CString> said = spanning_kill::StartOn(left, u"English", &opened);
    EXPECT_EQ(opened, u"English");
    EXPECT_TRUE(said.empty()) << said[0].ToUtf8();
    EXPECT_EQ(WrongWhenOpened(left, ExpectedLabels(left, DemoNouns())), "");
}

TEST(ConceptGlossEditKill, AKillAtAnyEventLeavesOldOrNewAndTheNextStartBesideItsConcepts)
{
    if (std::getenv(GlossKillAt) || std::getenv(GlossStartFolder))
        return;
    spanning_kill::Test test;
    test.childName = "ConceptGlossEditKill.KilledChild";
    test.killVariable = GlossKillAt;
    test.reportVariable = GlossReport;
    test.laterName = "ConceptGlossEditKill.NextStartChild";
    test.laterVariable = GlossStartFolder;
    test.read = GlossContents;
    test.wrongAfterStart = [](const std::string& folder) {
        return WrongRows(folder, ExpectedLabels(folder, DemoNouns()));
    };
    spanning_kill::ExpectWholeAfterEveryKill(test);
}

// A write or commit refused at each event of the edit in turn, and the disk
// filling at each write of a file (each connection keeping few pages in
// memory, so that the engine writes while the edit runs), the program going
// on: every database old or new, the failure said, no project taking an
// edit the ontology lacks, memory as stored; and every project beside its
// concepts when next opened.
TEST_F(ConceptGlossEdit, AFailedWriteAtAnyEventLeavesOldOrNewAndEveryProjectBesideItsConcepts)
{
    const std::string start = dir + "/start";
    fs::create_directories(start);
    for (const fs::directory_entry& file : fs::directory_iterator(dir))
        if (file.is_regular_file())
            fs::copy_file(file.path(), start + "/" + file.path().filename().string());
    const spanning_kill::Contents before = GlossContents(dir);
    const std::vector<std::string> nouns = spanning_kill::Lines(spanning_kill::Nouns(dir));
    enum class Failure { WriteOrCommit, DiskFull };
    auto run = [&](Failure failure, long failAt, bool& failed) {
        for (const fs::directory_entry& file : fs::directory_iterator(start))
            fs::copy_file(file.path(), dir + "/" + file.path().filename().string(),
                          fs::copy_options::overwrite_existing);
        std::vector<CString> said;
        {
            CTestScript script;
            CQM1Doc doc;
            spanning_kill::OpenProject(doc);
            {
                CCollectedMessages batch;
                std::optional<failed_write::EveryConnection> writes;
                std::optional<failed_write::DiskFull> disk;
                if (failure == Failure::WriteOrCommit) {
                    writes.emplace(failAt);
                } else {
                    doc.CloseDatabase();
                    CDaoDatabase::ReleaseAllConnections();
                    disk.emplace(failAt, false, 2);
                }
                EditGlossInMappingsWindow(doc, script, u"Bland", u"earth, dirt");
                doc.CloseDatabase();
                failed = writes ? writes->Failed() : disk->Failed();
                said = batch.Texts();
            }
            // Memory holds what the ontology holds.
            const int land = 9;
            EXPECT_EQ(doc.SourceConceptNames[1][land] + u"|" + doc.SourceConceptGlosses[1][land],
                      CString::FromUtf8(spanning_kill::Lines(spanning_kill::Nouns(dir))[land]));
        }
        CDaoDatabase::ReleaseAllConnections();
        // An edit the ontology did not take says why; a project that did
        // not take it takes it at its opening, its rows where they stand.
        if (failAt > 0 && failed && said.empty() &&
            spanning_kill::Nouns(dir).find("land|earth, dirt\n") == std::string::npos)
            ADD_FAILURE() << "a write failed without a word";
        return GlossContents(dir);
    };
    bool failed = false;
    const spanning_kill::Contents after = run(Failure::WriteOrCommit, 0, failed);
    ASSERT_NE(after.at("Ontology.mdb"), before.at("Ontology.mdb"));
    for (const Failure failure : {Failure::WriteOrCommit, Failure::DiskFull}) {
        long at = 1;
        for (; at < 1000; ++at) {
            SCOPED_TRACE(std::string(failure == Failure::DiskFull ? "the file's write " : "the write or commit ") +
                         std::to_string(at) + " fails");
            const spanning_kill::Contents now = run(failure, at, failed);
            if (!failed)
                break;
            const bool ontologyNew = now.at("Ontology.mdb") == after.at("Ontology.mdb");
            for (const auto& [file, rows] : now) {
                const bool old = rows == before.at(file), made = rows == after.at(file);
                EXPECT_TRUE(old || made) << file << " holds a mix:\n" << rows;
                if (!ontologyNew && file != "Ontology.mdb") {
                    EXPECT_TRUE(old) << file << " took an edit the ontology lacks";
                }
            }
            EXPECT_EQ(WrongWhenOpened(dir, ExpectedLabels(dir, nouns)), "");
            EXPECT_EQ(WrongRows(dir, ExpectedLabels(dir, nouns)), "");
        }
        EXPECT_GT(at, 5) << "the edit made too few writes to be judged";
    }
}

}  // namespace ZARN_UNITY_ID
}  // namespace
