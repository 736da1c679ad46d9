#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/testing.h"
#include "platform/ui/CollectedMessages.h"
#include "tests/document/SpanningKill.h"
#include "tests/support/KilledChild.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ProjectRows.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

const char* const ConceptTables[] = {"Nouns", "Verbs", "Adjectives", "Adverbs", "Adpositions", "Conjunctions",
                                     "Pronouns", "Particles"};

// The gloss and comment dialog and its gloss and comment fields, whose texts
// begin with two blanks (typing over them brings them back).
constexpr UINT GlossDialog = 156;
constexpr int GlossBox = 1558;
constexpr int CommentBox = 1557;

const char* const ConceptColumns =
    "  ID Counter\n  Roots Text(255)\n  \"LN Gloss\" Text(255)\n  \"LN Definition\" Memo\n"
    "  \"LN Note\" Memo\n  \"LN Tag\" Text(255)\n  Occurrences Memo\n  \"LN Sense\" Integer\n"
    "  \"LN Base\" Text(255)\n  Comments Memo\n  Glosses Memo\n  Categories Text(255)\n  Examples Memo\n"
    "  \"Exhaustive Examples\" Memo\n  Level Integer\n  \"Expansion Rule\" Memo\n"
    "  \"Expansion Rule Status\" Integer\n  ParentID Text(255)\n  \"Brief Gloss\" Text(255)\n  Kavel YesNo\n";

// An ontology with an English alphabet, four nouns (two senses of "land")
// and three relations, one of them an affix.
std::string Ontology()
{
    std::string s = "database \"Ontology.mdb\"\n";
    s += "table Sorting_Sequence\n  ID Counter\n  Sequence Memo\n  IgnoredCharacters Memo\n"
         "  SentenceFinalCharacters Memo\n  UnicodeFontType Integer\n"
         "  row Sequence=\"a/A|b/B|c/C|d/D|e/E|f/F|g/G|h/H|i/I|j/J|k/K|l/L|m/M|n/N|o/O|p/P|q/Q|r/R|s/S|t/T|u/U|"
         "v/V|w/W|x/X|y/Y|z/Z|\"\n";
    for (const char* table : ConceptTables) {
        s += std::string("table ") + table + "\n" + ConceptColumns;
        if (std::string(table) == "Nouns")
            s += "  rows Roots, \"LN Gloss\", Occurrences, Level, ParentID, \"Brief Gloss\", Kavel\n"
                 "    \"day\", \"daylight\", \"Ruth 1:1\", 1, \"8\", \"day\", true\n"
                 "    \"land\", \"country\", \"Ruth 1:1\", 2, \"5\", \"country\", false\n"
                 "    \"land\", \"ground\", \"\", 1, \"5\", \"ground\", true\n"
                 "    \"man\", \"adult male\", \"Ruth 1:1\", 3, \"2\", \"man\", true\n";
        if (std::string(table) == "Adpositions")
            s += "  rows Roots, \"LN Gloss\"\n    \"-ward\", \"toward\"\n    \"at\", \"place\"\n"
                 "    \"with\", \"together\"\n";
    }
    return s;
}

// A project whose mappings follow the ontology's rows; its own nouns are
// given as Source_UsersNouns rows.
std::string Project(const std::string& file, const std::string& userNouns)
{
    std::string s = "database \"" + file + "\"\n";
    s += "table Properties\n  ID Counter\n  SourceText Text(50)\n  row SourceText=\"EnglishGrammar\"\n";
    for (const char* table : ConceptTables) {
        s += std::string("table Source_Users") + table + "\n";
        s += "  ID Counter\n  Roots Text(255)\n  \"LN Gloss\" Text(255)\n  Level Integer\n  Mappings Memo\n"
             "  ParentID Text(255)\n";
        if (std::string(table) == "Nouns")
            s += userNouns;
    }
    s += "table Noun_Mappings_English\n  ID Counter\n  Mappings Memo\n  Comment Memo\n"
         "  rows Mappings, Comment\n    \"m-day\", \"c-day\"\n    \"m-land1\", \"\"\n    \"m-land2\", \"\"\n"
         "    \"m-man\", \"c-man\"\n";
    s += "table Adposition_Mappings_English\n  ID Counter\n  Mappings Memo\n"
         "  rows Mappings\n    \"m-ward\"\n    \"m-at\"\n    \"m-with\"\n";
    return s;
}

void Answer(CTestScript& script, const char16_t* gloss, const char16_t* comment)
{
    script.OnDialogOnce(GlossDialog, [gloss, comment](CDialog& dlg) {
        CTestScript::SetText(dlg, GlossBox, gloss);
        CTestScript::SetText(dlg, CommentBox, comment);
        CTestScript::Click(dlg, IDOK);
    });
}

class ConceptInsertion : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The project's own "grain" stands between "day" and "land" in the
        // noun lists, with no row of the concept table.
        folder.Write(Ontology() +
                     Project("English.mdb", "  rows Roots, \"LN Gloss\", Level\n    \"grain\", \"seed\", 1\n") +
                     Project("Aari.mdb", ""));
        doc.CurrentSourceTextType = 4;
        for (int category = 1; category <= CQM1Doc::SourceCategoryCount; ++category)
            doc.SetSourceConceptCount(category, doc.LoadSourceLexicon(category, TRUE));
    }
    std::vector<CString> Nouns() const
    {
        return FileRows(folder, u"Ontology.mdb", u"Nouns",
                    {u"Roots", u"LN Gloss", u"LN Definition", u"LN Tag", u"Occurrences", u"Level", u"ParentID",
                     u"Brief Gloss", u"Kavel"});
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(ConceptInsertion, TheConceptTakesItsTableRowAndEveryLaterRowMovesWhole)
{
    ASSERT_EQ(doc.SourceConceptNames[1][1], CString(u"grain"));
    // "hill" sorts after the project's "grain", which has no row: its row is
    // the one after "day". The gloss box's two leading blanks go.
    Answer(script, u"  raised ground", u"a small mountain");
    doc.InsertSourceConcept(1, u"hill");
    EXPECT_TRUE(script.Messages().empty());
    EXPECT_EQ(Nouns(), (std::vector<CString>{
                           u"day/daylight/~/~/Ruth 1:1/1/8/day/1",
                           u"hill/raised ground/  a small mountain/Added by Zarn/~/~/~/~/0",
                           u"land/country/~/~/Ruth 1:1/2/5/country/0",
                           u"land/ground/~/~//1/5/ground/1",
                           u"man/adult male/~/~/Ruth 1:1/3/2/man/1",
                       }));
    // Every project opened an empty mapping at that row, later rows whole.
    for (const char16_t* project : {u"English.mdb", u"Aari.mdb"})
        EXPECT_EQ(FileRows(folder, project, u"Noun_Mappings_English", {u"Mappings", u"Comment"}),
                  (std::vector<CString>{u"m-day/c-day", u"/~", u"m-land1/", u"m-land2/", u"m-man/c-man"}));
    // The lists and the project's mappings were loaded again.
    EXPECT_EQ(doc.GetSourceConceptCount(1), 6);
    EXPECT_EQ(doc.SourceConceptNames[1][1], CString(u"grain"));
    EXPECT_EQ(doc.SourceConceptNames[1][2], CString(u"hill"));
    EXPECT_EQ(doc.SourceConceptMappings[1][2], CString());
    EXPECT_EQ(doc.SourceConceptMappings[1][3], CString(u"m-land1"));
    EXPECT_EQ(doc.SourceConceptMappings[1][5], CString(u"m-man"));
}

TEST_F(ConceptInsertion, PlacesByTheAlphabetAndGlossesKeepAllButTwoLeadingBlanks)
{
    struct Case {
        const char16_t* name;
        const char16_t* gloss;
        std::size_t row;
        const char16_t* stored;
    } cases[] = {
        {u"zebra", u"   striped horse", 4, u" striped horse"},  // after every noun; one blank stays
        {u"Land", u"   region", 3, u" region"},               // behind both senses: capitals sort alike
        {u"aardvark", u"anteater", 0, u"anteater"},           // before every noun
    };
    std::size_t added = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.name).ToUtf8());
        Answer(script, c.gloss, u"");
        doc.InsertSourceConcept(1, c.name);
        ++added;
        const std::vector<CString> rows = FileRows(folder, u"Ontology.mdb", u"Nouns", {u"Roots", u"LN Gloss"});
        ASSERT_EQ(rows.size(), 4u + added);
        EXPECT_EQ(rows[c.row], CString(c.name) + u"/" + c.stored);
        const std::vector<CString> mappings = FileRows(folder, u"Aari.mdb", u"Noun_Mappings_English", {u"Mappings"});
        ASSERT_EQ(mappings.size(), 4u + added);
        EXPECT_EQ(mappings[c.row], CString());
    }
    EXPECT_TRUE(script.Messages().empty());
    EXPECT_EQ(FileRows(folder, u"Aari.mdb", u"Noun_Mappings_English", {u"Mappings"}),
              (std::vector<CString>{u"", u"m-day", u"m-land1", u"m-land2", u"", u"m-man", u""}));
}

TEST_F(ConceptInsertion, AnAffixRelationTakesNoPartInThePlace)
{
    // Compared like a word "-ward" would sort after "-by" and take the first
    // row; passed over, "-by" goes before "at".
    Answer(script, u"near", u"");
    doc.InsertSourceConcept(5, u"-by");
    EXPECT_EQ(FileRows(folder, u"Ontology.mdb", u"Adpositions", {u"Roots"}),
              (std::vector<CString>{u"-ward", u"-by", u"at", u"with"}));
    EXPECT_EQ(FileRows(folder, u"English.mdb", u"Adposition_Mappings_English", {u"Mappings"}),
              (std::vector<CString>{u"m-ward", u"", u"m-at", u"m-with"}));
}

TEST_F(ConceptInsertion, CancelAddsNothingAndTheProjectsAlphabetComesBack)
{
    const int units = doc.SortingUnitCount;
    script.OnDialog(GlossDialog, [](CDialog& dlg) { CTestScript::Click(dlg, IDCANCEL); });
    const std::vector<CString> before = Nouns();
    doc.InsertSourceConcept(1, u"hill");
    EXPECT_TRUE(script.Messages().empty());
    EXPECT_EQ(script.DialogsShown(), std::vector<UINT>{GlossDialog});
    EXPECT_EQ(Nouns(), before);
    EXPECT_EQ(FileRows(folder, u"Aari.mdb", u"Noun_Mappings_English", {u"Mappings"}).size(), 4u);
    EXPECT_EQ(doc.GetSourceConceptCount(1), 5);
    EXPECT_EQ(doc.SortingUnitCount, units);
}

TEST_F(ConceptInsertion, AConceptTableThatCannotBeReachedAsksNothingAndTouchesNoProject)
{
    const int units = doc.SortingUnitCount;
    folder.Write("database \"Bare.mdb\"\ntable Sorting_Sequence\n  ID Counter\n  Sequence Memo\n"
                 "  IgnoredCharacters Memo\n  UnicodeFontType Integer\n  row Sequence=\"a/A|b/B|\"\n");
    doc.OntologyDatabaseName = u"Bare.mdb";
    script.AnswerMessageBox(IDOK);
    doc.InsertSourceConcept(1, u"hill");
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"Failed to open table 'Nouns'."});
    EXPECT_TRUE(script.DialogsShown().empty());
    EXPECT_EQ(FileRows(folder, u"Aari.mdb", u"Noun_Mappings_English", {u"Mappings"}).size(), 4u);
    EXPECT_EQ(doc.SortingUnitCount, units);
    // A code that names no category does nothing at all.
    doc.InsertSourceConcept(9, u"hill");
    EXPECT_EQ(script.MessageTexts().size(), 1u);
}

// Rows that an earlier version kept in "PendingMappingRows" (a project file
// and the row count its table had before) are still finished: a project
// whose table has grown since has its row, the other gets it; the table goes.
// Each then stands beside the concepts, one row a concept.
TEST_F(ConceptInsertion, RowsLeftPendingByAnEarlierVersionAreFinished)
{
    const std::string ontology = folder.Path().ToUtf8() + "/Ontology.mdb";
    // The concept that version inserted, the second noun.
    spanning_kill::Execute(ontology, "UPDATE Nouns SET ID = ID + 10 WHERE ID >= 2;"
                                     "INSERT INTO Nouns (ID, Roots, [LN Gloss]) VALUES (2, 'hill', 'raised ground')");
    spanning_kill::Execute(ontology, "CREATE TABLE PendingMappingRows (ID INTEGER PRIMARY KEY AUTOINCREMENT, "
                                     "Category SMALLINT, Position INTEGER, Projects LONGTEXT);"
                                     "INSERT INTO PendingMappingRows (Category, Position, Projects) "
                                     "VALUES (1, 1, 'English.mdb\t3\nAari.mdb\t4\n')");
    EXPECT_TRUE(doc.CompletePendingChanges());
    EXPECT_TRUE(script.Messages().empty());
    EXPECT_EQ(FileRows(folder, u"English.mdb", u"Noun_Mappings_English", {u"Mappings"}),
              (std::vector<CString>{u"m-day", u"m-land1", u"m-land2", u"m-man", u""}));
    EXPECT_EQ(FileRows(folder, u"Aari.mdb", u"Noun_Mappings_English", {u"Mappings"}),
              (std::vector<CString>{u"m-day", u"", u"m-land1", u"m-land2", u"m-man"}));
    EXPECT_EQ(killed_child::Query(ontology, "SELECT count(*) FROM PendingMappingRows"), "<cannot read>");
    EXPECT_EQ(killed_child::Query(ontology, "SELECT Kind || ':' || Databases FROM ChangeLog"),
              "InsertRow:English.mdb\t3\nAari.mdb\t4\n\n");
    EXPECT_FALSE(doc.CompletePendingChanges());
}

// The Hebrew lexicon of the program folder: its own alphabet places the
// lemma, and the project's Hebrew mappings open their row.
TEST(ConceptInsertionHebrew, TheLemmaGoesToItsPlaceByTheLexiconsAlphabet)
{
    CTestProgramFolder folder;
    folder.CopyBuilt("HebrewLexicon.mdb");
    folder.CopyBuilt("English.mdb");
    CTestScript script;
    CQM1Doc doc;
    doc.CurrentSourceTextType = 0;
    doc.SetSourceConceptCount(1, doc.LoadSourceLexicon(1, TRUE));
    doc.LoadTargetMappings(1);
    const int count = doc.GetSourceConceptCount(1);
    ASSERT_GT(count, 9);
    // After the lemmas of bet, before the first of yod (the points are not
    // compared).
    ASSERT_EQ(doc.SourceConceptNames[1][7], CString(u"בֵּן"));
    ASSERT_EQ(doc.SourceConceptNames[1][8], CString(u"יוֹם"));
    const CString dayMapping = doc.SourceConceptMappings[1][8];
    ASSERT_FALSE(dayMapping.IsEmpty());

    Answer(script, u"word, matter", u"");
    doc.InsertSourceConcept(1, u"דָּבָר");
    EXPECT_TRUE(script.Messages().empty());
    EXPECT_EQ(doc.GetSourceConceptCount(1), count + 1);
    EXPECT_EQ(doc.SourceConceptNames[1][8], CString(u"דָּבָר"));
    EXPECT_EQ(doc.SourceConceptGlosses[1][8], CString(u"word, matter"));
    EXPECT_EQ(doc.SourceConceptMappings[1][8], CString());
    EXPECT_EQ(doc.SourceConceptMappings[1][9], dayMapping);
    const std::vector<CString> mappings = FileRows(folder, u"English.mdb", u"Noun_Mappings_Hebrew", {u"Mappings"});
    ASSERT_EQ(mappings.size(), static_cast<std::size_t>(count + 1));
    EXPECT_EQ(mappings[8], CString());
    EXPECT_EQ(mappings[9], dayMapping);
    // The English mappings follow the ontology and were left alone.
    EXPECT_EQ(FileRows(folder, u"English.mdb", u"Noun_Mappings_English", {u"Mappings"}).size(), 22u);
}

// A root copied into another category (the Lexical Lists' double-click)
// takes its alphabetical place there; a name with a quote is stored as it
// stands; a row out of range or Cancel adds nothing.
TEST_F(ConceptInsertion, ARootIsCopiedIntoAnotherCategoryAtItsPlace)
{
    Answer(script, u"  by the day", u"");
    EXPECT_TRUE(doc.ImportSourceLexiconGlosses(1, 0, 5));
    EXPECT_EQ(FileRows(folder, u"Ontology.mdb", u"Adpositions", {u"Roots", u"LN Gloss"}),
              (std::vector<CString>{u"-ward/toward", u"at/place", u"day/by the day", u"with/together"}));
    EXPECT_EQ(doc.SourceConceptNames[5][2], CString(u"day"));

    // A name with a quote reaches the table as it stands.
    doc.SourceConceptNames[1][4] = u"man's";
    Answer(script, u"of a man", u"");
    EXPECT_TRUE(doc.ImportSourceLexiconGlosses(1, 4, 5));
    EXPECT_EQ(FileRows(folder, u"Ontology.mdb", u"Adpositions", {u"Roots"}),
              (std::vector<CString>{u"-ward", u"at", u"day", u"man's", u"with"}));

    script.OnDialogOnce(GlossDialog, [](CDialog& dlg) { CTestScript::Click(dlg, IDCANCEL); });
    EXPECT_FALSE(doc.ImportSourceLexiconGlosses(1, 0, 5));
    EXPECT_FALSE(doc.ImportSourceLexiconGlosses(1, 99, 5));
    EXPECT_FALSE(doc.ImportSourceLexiconGlosses(1, 0, 9));
    EXPECT_EQ(FileRows(folder, u"Ontology.mdb", u"Adpositions", {u"Roots"}).size(), 5u);
    EXPECT_TRUE(script.Messages().empty());
}

constexpr const char* ConceptKillAt = "ZARN_TEST_CONCEPT_KILL_AT";
constexpr const char* ConceptReport = "ZARN_TEST_CONCEPT_REPORT";
constexpr const char* ConceptLaterFolder = "ZARN_TEST_CONCEPT_LATER_FOLDER";

// The child's half (the parent's below): "hill" inserted into the nouns,
// counting (and at the chosen one dying at) the changes of the ontology and
// of both projects.
TEST_F(ConceptInsertion, KilledChild)
{
    if (!std::getenv(ConceptKillAt))
        GTEST_SKIP() << "run by the test below";
    const std::string report = std::getenv(ConceptReport);
    std::ofstream(report) << folder.Path().ToUtf8() << "\n";
    Answer(script, u"raised ground", u"");
    killed_child::ChangeCounter counter;
    const long at = std::atol(std::getenv(ConceptKillAt));
    std::vector<std::shared_ptr<CDaoConnection>> watched;
    for (const char16_t* file : {u"Ontology.mdb", u"English.mdb", u"Aari.mdb"}) {
        ASSERT_TRUE(doc.OpenDatabase(file));
        watched.push_back(doc.CurrentDatabase->SharedConnection());
        counter.Watch(watched.back()->Handle(), at);
    }
    doc.InsertSourceConcept(1, u"hill");
    for (const auto& connection : watched)
        killed_child::ChangeCounter::Unwatch(connection->Handle());
    std::ofstream(report, std::ios::app) << counter.changes << "\n";
}

// The later run, in the folder a killed child left: another concept added.
TEST(ConceptInsertionKill, LaterRunChild)
{
    const char* left = std::getenv(ConceptLaterFolder);
    if (!left)
        GTEST_SKIP() << "run by the test below";
    ::setenv("ZARN_HOME", left, 1);
    {
        CTestScript script;
        CQM1Doc doc;
        doc.CurrentSourceTextType = 4;
        for (int category = 1; category <= CQM1Doc::SourceCategoryCount; ++category)
            doc.SetSourceConceptCount(category, doc.LoadSourceLexicon(category, TRUE));
        Answer(script, u"striped horse", u"");
        doc.InsertSourceConcept(1, u"zebra");
        EXPECT_TRUE(script.Messages().empty()) << script.Messages()[0].text.ToUtf8();
    }
    CDaoDatabase::ReleaseAllConnections();
}

// The mappings a project's noun table should hold for the ontology's nouns:
// the old ones beside their concepts, an empty one beside each new concept.
std::string MappingsFor(const std::string& roots)
{
    std::deque<std::pair<std::string, std::string>> old = {
        {"day", "m-day"}, {"land", "m-land1"}, {"land", "m-land2"}, {"man", "m-man"}};
    std::string mappings;
    std::size_t start = 0;
    for (std::size_t end = roots.find('\n'); end != std::string::npos; start = end + 1, end = roots.find('\n', start)) {
        if (!old.empty() && roots.substr(start, end - start) == old.front().first) {
            mappings += old.front().second;
            old.pop_front();
        }
        mappings += "\n";
    }
    return mappings;
}

// A kill anywhere in an insertion leaves each database as it was or with the
// whole change, and the next insertion brings every project level with the
// concepts: each project's mapping table holds a row for every concept.
TEST(ConceptInsertionKill, AKillLeavesEachDatabaseWholeAndTheNextRunCompletesIt)
{
    if (std::getenv(ConceptKillAt) || std::getenv(ConceptLaterFolder))
        return;
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("zarn-kill-concept-" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch);
    const std::string report = (scratch / "report").string();
    const std::string log = (scratch / "child.log").string();
    const auto roots = [](const std::string& left) {
        return killed_child::Query(left + "/Ontology.mdb", "SELECT Roots FROM Nouns ORDER BY ID");
    };
    const auto mappings = [](const std::string& left, const char* project) {
        return killed_child::Query(
            left + "/" + project, "SELECT coalesce(Mappings, '') FROM Noun_Mappings_English ORDER BY ID");
    };
    const std::string oldRoots = "day\nland\nland\nman\n", newRoots = "day\nhill\nland\nland\nman\n";

    const int whole = killed_child::Run("ConceptInsertion.KilledChild", ConceptKillAt, 0, ConceptReport, report, log);
    ASSERT_TRUE(WIFEXITED(whole) && WEXITSTATUS(whole) == 0) << killed_child::Bytes(log);
    const long changes = killed_child::ReadReport(report).changes;
    ASSERT_GT(changes, 2) << killed_child::Bytes(log);
    for (const long at : killed_child::KillPoints(changes, 12)) {
        SCOPED_TRACE("killed at change " + std::to_string(at) + " of " + std::to_string(changes));
        const int killed = killed_child::Run("ConceptInsertion.KilledChild", ConceptKillAt, at, ConceptReport, report, log);
        ASSERT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGKILL) << killed_child::Bytes(log);
        const std::string left = killed_child::ReadReport(report).folder;
        const std::string nouns = roots(left);
        EXPECT_TRUE(nouns == oldRoots || nouns == newRoots) << nouns;
        for (const char* project : {"English.mdb", "Aari.mdb"}) {
            const std::string rows = mappings(left, project);
            EXPECT_TRUE(rows == MappingsFor(oldRoots) || rows == MappingsFor(newRoots)) << project << ":\n" << rows;
        }
        const int later =
            killed_child::Run("ConceptInsertionKill.LaterRunChild", "ZARN_TEST_CONCEPT_UNUSED", 0, ConceptLaterFolder, left, log);
        EXPECT_TRUE(WIFEXITED(later) && WEXITSTATUS(later) == 0) << killed_child::Bytes(log);
        const std::string after = roots(left);
        EXPECT_EQ(after, nouns + "zebra\n");
        for (const char* project : {"English.mdb", "Aari.mdb"})
            EXPECT_EQ(mappings(left, project), MappingsFor(after)) << project;
        std::filesystem::remove_all(left);
    }
    std::filesystem::remove_all(scratch);
}


constexpr const char* InsertionKillAt = "ZARN_TEST_INSERTION_KILL_AT";
constexpr const char* InsertionReport = "ZARN_TEST_INSERTION_REPORT";
constexpr const char* InsertionStartFolder = "ZARN_TEST_INSERTION_START_FOLDER";
constexpr const char* InsertionOpenFolder = "ZARN_TEST_INSERTION_OPEN_FOLDER";

// The child's half (the parent's below): "wheat" inserted among the demo
// nouns, before "wife", "woman" and "year", with two projects to follow it.
TEST(ConceptInsertionAcrossProjects, KilledChild)
{
    if (!std::getenv(InsertionKillAt))
        GTEST_SKIP() << "run by the test below";
    CTestProgramFolder folder;
    spanning_kill::MakeDemoFolder(folder);
    SetCurrentDirectory(folder.Path());
    CTestScript script;
    CQM1Doc doc;
    spanning_kill::OpenProject(doc);
    Answer(script, u"cereal grain", u"");
    killed_child::RunWatchedEverywhere(
        InsertionKillAt, InsertionReport, folder.Path().ToUtf8(),
        [](const std::string& f) { return spanning_kill::Joined(spanning_kill::NounContents(f)); },
        [&] { doc.InsertSourceConcept(1, u"wheat"); });
    EXPECT_TRUE(script.Messages().empty());
}

// The next start on the folder a killed child left.
TEST(ConceptInsertionAcrossProjects, NextStartChild)
{
    const char* left = std::getenv(InsertionStartFolder);
    if (!left)
        GTEST_SKIP() << "run by the test below";
    {
        CTestScript script;
        const std::unique_ptr<CQM1Doc> doc = spanning_kill::StartProgram(script, left);
        EXPECT_EQ(doc->CurrentLanguage, u"English");
        spanning_kill::ExpectOwnMappings(*doc, "wheat");
        EXPECT_TRUE(script.Messages().empty()) << script.Messages()[0].text.ToUtf8();
    }
    CDaoDatabase::ReleaseAllConnections();
}

// The project opened (switched to) on a folder a kill left half done.
TEST(ConceptInsertionAcrossProjects, OpenedProjectChild)
{
    const char* left = std::getenv(InsertionOpenFolder);
    if (!left)
        GTEST_SKIP() << "run by the test below";
    ::setenv("ZARN_HOME", left, 1);
    SetCurrentDirectory(CString::FromUtf8(left));
    {
        CTestScript script;
        CQM1Doc doc;
        spanning_kill::OpenProject(doc);
        spanning_kill::ExpectOwnMappings(doc, "wheat");
        EXPECT_TRUE(script.Messages().empty()) << script.Messages()[0].text.ToUtf8();
    }
    CDaoDatabase::ReleaseAllConnections();
}

// A kill before any row change or commit of the ontology or either project
// leaves each database as it was or with the whole change. A project opened
// while only some databases have it shows every concept with its own
// mapping, and the next start leaves every project's mappings beside their
// concepts (the new one with an empty mapping).
TEST(ConceptInsertionAcrossProjects, AKillAnywhereIsFinishedWhenAProjectIsOpenedOrTheProgramStarts)
{
    if (std::getenv(InsertionKillAt) || std::getenv(InsertionStartFolder) || std::getenv(InsertionOpenFolder))
        return;
    spanning_kill::Test test;
    test.childName = "ConceptInsertionAcrossProjects.KilledChild";
    test.killVariable = InsertionKillAt;
    test.reportVariable = InsertionReport;
    test.laterName = "ConceptInsertionAcrossProjects.NextStartChild";
    test.laterVariable = InsertionStartFolder;
    test.read = spanning_kill::NounContents;
    test.wrongAfterStart = [](const std::string& folder) { return spanning_kill::MisplacedMappings(folder, "wheat"); };
    test.halfDone = [](const std::string& copy) {
        // A blank row added since at the end of a project's table (as a sort
        // or an ontology update adds them) does not count as the new row.
        const std::string padded = copy + "-padded";
        std::filesystem::copy(copy, padded);
        for (const std::string& project : spanning_kill::Projects())
            spanning_kill::Execute(padded + "/" + project, "INSERT INTO Noun_Mappings_English (Mappings) VALUES ('')");
        const std::string log = copy + ".log";
        const int opened = killed_child::Run("ConceptInsertionAcrossProjects.OpenedProjectChild",
                                             "ZARN_TEST_SPANNING_UNUSED", 0, InsertionOpenFolder, copy, log);
        EXPECT_TRUE(WIFEXITED(opened) && WEXITSTATUS(opened) == 0) << "the opened project:\n" << killed_child::Bytes(log);
        EXPECT_EQ(spanning_kill::MisplacedMappings(copy, "wheat"), "");
        const int started = killed_child::Run("ConceptInsertionAcrossProjects.NextStartChild",
                                              "ZARN_TEST_SPANNING_UNUSED", 0, InsertionStartFolder, padded, log);
        EXPECT_TRUE(WIFEXITED(started) && WEXITSTATUS(started) == 0) << "the padded start:\n" << killed_child::Bytes(log);
        EXPECT_EQ(spanning_kill::MisplacedMappings(padded, "wheat"), "");
        std::filesystem::remove_all(padded);
    };
    spanning_kill::ExpectWholeAfterEveryKill(test);
}

// A project that cannot take a change (here its noun mappings refuse every
// write) lacks it, with every later change behind it, and no later change
// names it; once it can, the next start gives it the insertion and then the
// sort, in that order, so that it ends as the project that took both at once.
TEST(ConceptInsertionAcrossProjects, AProjectThatCannotTakeAChangeTakesItAndTheLaterOnesInOrder)
{
    if (std::getenv(InsertionKillAt) || std::getenv(InsertionStartFolder) || std::getenv(InsertionOpenFolder))
        return;
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("zarn-insertion-order-" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch);
    const std::string report = (scratch / "report").string(), log = (scratch / "child.log").string();
    // The insertion killed once the ontology has the concept and Aari not.
    std::string left;
    for (long at = 1; at < 100 && left.empty(); ++at) {
        const int killed = killed_child::Run("ConceptInsertionAcrossProjects.KilledChild", InsertionKillAt, at,
                                             InsertionReport, report, log);
        ASSERT_TRUE(WIFSIGNALED(killed)) << killed_child::Bytes(log);
        const std::string folder = killed_child::ReadReport(report).folder;
        const spanning_kill::Contents now = spanning_kill::NounContents(folder);
        if (now.at("Ontology.mdb").find("wheat|") != std::string::npos &&
            spanning_kill::Lines(now.at("Aari.mdb")).size() == 22)
            left = folder;
        else
            std::filesystem::remove_all(folder);
    }
    ASSERT_FALSE(left.empty());
    // "wife" becomes "wyfe", which the sort puts after "woman"; its label
    // goes with it.
    spanning_kill::SpellWifeAs(left);
    for (const std::string& project : spanning_kill::Projects())
        spanning_kill::Execute(left + "/" + project, "UPDATE "
                               "Noun_Mappings_English SET Mappings='m-wyfe|married woman' WHERE Mappings='m-wife|married woman'");
    const std::string aari = left + "/Aari.mdb";
    const char* const triggers[] = {"INSERT", "UPDATE", "DELETE"};
    for (const char* change : triggers)
        spanning_kill::Execute(aari, ("CREATE TRIGGER refuse_" + std::string(change) + " BEFORE " + change +
                                      " ON Noun_Mappings_English BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                         .c_str());
    const char* home = std::getenv("ZARN_HOME");
    const std::string oldHome = home ? home : "";
    const CString oldFolder = AfxGetCurrentDirectory();
    std::vector<CString> said;
    {
        ::setenv("ZARN_HOME", left.c_str(), 1);
        SetCurrentDirectory(CString::FromUtf8(left));
        CTestScript script;
        CQM1Doc doc;
        {
            CCollectedMessages batch;
            spanning_kill::OpenProject(doc);
            doc.LoadAlphabet(FALSE);
            doc.SortSourceLexicon();
            said = batch.Texts();
        }
        EXPECT_TRUE(script.Messages().empty());
    }
    CDaoDatabase::ReleaseAllConnections();
    // Aari lacks the insertion: the sort leaves it for its opening without a
    // word (it says so when it is opened, not at every change of the others).
    EXPECT_TRUE(said.empty()) << said[0].ToUtf8();
    // English took both; Aari neither, for now.
    EXPECT_EQ(spanning_kill::Lines(spanning_kill::NounMappings(left, "Aari.mdb")).size(), 22u);
    for (const char* change : triggers)
        spanning_kill::Execute(aari, ("DROP TRIGGER refuse_" + std::string(change)).c_str());

    const int started = killed_child::Run("ConceptInsertionAcrossProjects.NextStartChild", "ZARN_TEST_SPANNING_UNUSED",
                                          0, InsertionStartFolder, left, log);
    EXPECT_TRUE(WIFEXITED(started) && WEXITSTATUS(started) == 0) << killed_child::Bytes(log);
    EXPECT_EQ(spanning_kill::MisplacedMappings(left, "wheat"), "");
    if (home)
        ::setenv("ZARN_HOME", oldHome.c_str(), 1);
    else
        ::unsetenv("ZARN_HOME");
    SetCurrentDirectory(oldFolder);
    std::filesystem::remove_all(left);
    std::filesystem::remove_all(scratch);
}
}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
