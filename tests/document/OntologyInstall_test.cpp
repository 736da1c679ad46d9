#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/testing.h"
#include "platform/ui/CollectedMessages.h"
#include "tests/document/SpanningKill.h"
#include "tests/document/OntologyQuestions.h"
#include "tests/support/KilledChild.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ProjectRows.h"
#include "tests/support/RefusedWrites.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

const char* const ConceptTables[] = {"Nouns", "Verbs", "Adjectives", "Adverbs", "Adpositions", "Conjunctions",
                                     "Pronouns", "Particles"};
const char* const SingularNames[] = {"Noun", "Verb", "Adjective", "Adverb", "Adposition", "Conjunction", "Pronoun",
                                     "Particle"};


// An ontology database whose nouns are the given rows (fields as a schema
// "rows" line gives them); the other categories are empty.
std::string Ontology(const std::string& file, const std::string& version, const std::string& nounRows)
{
    std::string s = "database \"" + file + "\"\ntable OntologyVersion\n  ID Counter\n  Version Text(50)\n";
    s += "  row Version=\"" + version + "\"\n";
    for (const char* table : ConceptTables) {
        s += std::string("table ") + table + "\n";
        s += "  ID Counter\n  Roots Text(255)\n  \"LN Gloss\" Text(255)\n  \"LN Definition\" Memo\n"
             "  \"LN Note\" Memo\n  \"LN Tag\" Text(255)\n  Occurrences Memo\n  \"LN Sense\" Integer\n"
             "  \"LN Base\" Text(255)\n  Comments Memo\n  Glosses Memo\n  Categories Text(255)\n  Examples Memo\n"
             "  \"Exhaustive Examples\" Memo\n  Level Integer\n  \"Expansion Rule\" Memo\n"
             "  \"Expansion Rule Status\" Integer\n  ParentID Text(255)\n  \"Brief Gloss\" Text(255)\n  Kavel YesNo\n";
        if (std::string(table) == "Nouns" && !nounRows.empty())
            s += nounRows;
    }
    return s;
}

const std::string InstalledNouns =
    "  rows Roots, \"LN Gloss\", Comments, Level, \"Expansion Rule Status\", ParentID, Kavel\n"
    "    \"day\", \"daylight\", \"c-day\", 3, 1, \"8\", true\n"
    "    \"land\", \"country\", \"c-land1\", 1, 0, \"5\", false\n"
    "    \"land\", \"ground\", \"c-land2\", 1, 0, \"5\", false\n"
    "    \"man\", \"adult male\", \"c-man\", 2, 0, \"2\", true\n"
    "    \"seed\", \"grain\", \"c-seed\", 1, 0, \"7\", false\n";

// The new ontology: a concept before all the others, a unique name whose
// gloss changed, a sense whose gloss changed, a second sense of a name that
// had one, and "seed" gone. Its rows carry data that the update must replace.
const std::string NewNouns =
    "  rows Roots, \"LN Gloss\", Comments, Level, Kavel\n"
    "    \"bread\", \"food\", \"stale\", 4, true\n"
    "    \"day\", \"period of light\", \"\", 0, false\n"
    "    \"land\", \"country\", \"\", 0, false\n"
    "    \"land\", \"soil\", \"stale\", 2, true\n"
    "    \"man\", \"adult male\", \"\", 0, false\n"
    "    \"man\", \"mankind\", \"stale\", 2, true\n";

// A project whose noun mapping rows follow the installed ontology's nouns.
std::string Project(const std::string& file, const std::string& ontologyVersion, bool archived,
                    const std::string& nounMappingRows)
{
    std::string s = "database \"" + file + "\"\n";
    s += "table Properties\n  ID Counter\n  SourceText Text(50)\n  ArchivedSourceDBs YesNo\n";
    s += std::string("  row SourceText=\"EnglishGrammar\", ArchivedSourceDBs=") + (archived ? "true" : "false") + "\n";
    s += "table OntologyVersion\n  ID Counter\n  Version Text(50)\n  row Version=\"" + ontologyVersion + "\"\n";
    for (const char* name : SingularNames) {
        s += std::string("table ") + name + "_Mappings_English\n";
        s += "  ID Counter\n  Mappings Memo\n  \"Expansion Rule\" Memo\n  \"Expansion Rule Status\" Text(10)\n"
             "  \"Expansion Rule BreakPoint\" Integer\n  \"Collocation Correction Rule\" Memo\n  Comment Memo\n"
             "  \"Comment Fonts\" Memo\n";
        if (std::string(name) == "Noun")
            s += "  \"Thing-Thing Relationships\" Memo\n" + nounMappingRows;
    }
    return s;
}

const std::string NounMappings =
    "  rows Mappings, \"Expansion Rule\", \"Expansion Rule Status\", \"Expansion Rule BreakPoint\", "
    "\"Collocation Correction Rule\", Comment, \"Comment Fonts\", \"Thing-Thing Relationships\"\n"
    "    \"m-day\", \"\", \"\", 0, \"\", \"\", \"\", \"\"\n"
    "    \"m-land1\", \"\", \"\", 0, \"\", \"\", \"\", \"\"\n"
    "    \"m-land2\", \"\", \"\", 0, \"\", \"\", \"\", \"\"\n"
    "    \"m-man\", \"rule~~~x\", \"10100\", 7, \"ccr\", \"a comment\", \"1,3\", \"k^v|\"\n"
    "    \"m-seed\", \"\", \"\", 0, \"\", \"\", \"\", \"\"\n";

CString FirstVersion(const CTestProgramFolder& folder, const char16_t* file)
{
    const std::vector<CString> rows = FileRows(folder, file, u"OntologyVersion", {u"Version"});
    return rows.empty() ? CString() : rows[0];
}

bool Exists(const CTestProgramFolder& folder, const char* file)
{
    return std::filesystem::exists(std::filesystem::path(folder.Path().ToUtf8()) / file);
}

const CString RemovedLand =
    u"The following word has been removed from the Nouns in the new ontology: land - ground.  If this word appears "
    u"in any of your Theta Grid Adjustment rules or Structural Adjustment rules, you should remove it.";
const CString RemovedSeed =
    u"The following word has been removed from the Nouns in the new ontology: seed - grain.  If this word appears "
    u"in any of your Theta Grid Adjustment rules or Structural Adjustment rules, you should remove it.";

class NewOntology : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Write(Ontology("Ontology.mdb", "1", InstalledNouns) + Ontology("Ontology.new", "2", NewNouns) +
                     Project("English.mdb", "1", false, NounMappings) +
                     Project("Tok Pisin.mdb", "1", true, NounMappings));
        folder.CopyBuilt("Bible.mdb");
    }
    // The update as start-up runs it (nothing asked), the backup warning
    // answered; the messages it showed.
    static std::vector<CString> UpdateAtStartUp()
    {
        CTestScript script;
        script.AnswerMessageBox(BackupWarning, IDOK);
        CQM1Doc doc;
        doc.CheckForNewOntology(FALSE);
        return script.MessageTexts();
    }
    CTestProgramFolder folder;
};

TEST_F(NewOntology, TheInstalledOntologysDataIsCarriedToTheMatchingNewConcepts)
{
    CTestScript script;
    CQM1Doc doc;
    doc.CurrentSourceTextType = 4;
    doc.ReloadSourceLexicons();
    EXPECT_TRUE(script.Messages().empty());
    EXPECT_EQ(FileRows(folder, u"Ontology.new", u"Nouns",
                   {u"Roots", u"Comments", u"Level", u"Expansion Rule Status", u"ParentID", u"Kavel"}),
              (std::vector<CString>{
                  u"bread/stale/4/~/~/1",         // nothing matched: as delivered
                  u"day/c-day/3/1/8/1",           // unique name, new gloss
                  u"land/c-land1/1/0/5/0",        // sense matched by gloss
                  u"land/stale/2/~/~/1",          // sense whose gloss changed
                  u"man/c-man/2/0/2/1",           // one old sense against two new
                  u"man/stale/2/~/~/1",
              }));
    // The records of the last category read: the particles are empty.
    EXPECT_EQ(doc.LoadEnglishLexicon(1), 5);
    EXPECT_EQ(doc.EnglishLexiconRecords[0], CString(u">|<c-day>|<>|<>|<>|<3>|<>|<1>|<8>|<>|<1>|<"));
}

TEST_F(NewOntology, InstallingRemapsEveryProjectAndReplacesTheOntology)
{
    CTestScript script;
    script.AnswerMessageBox(AskToUpdate, IDYES);
    script.AnswerMessageBox(BackupWarning, IDOK);
    script.AnswerMessageBox(IDOK);  // what English.mdb lost
    CQM1Doc doc;
    doc.CurrentLanguage = u"Tok Pisin";
    doc.CurrentSourceTextType = 6;
    doc.CheckForNewOntology(TRUE);
    // No project is worked in: none the installation moved is left open.
    EXPECT_FALSE(Exists(folder, "English.mdb-wal"));

    EXPECT_EQ(script.MessageTexts(),
              (std::vector<CString>{AskToUpdate, BackupWarning,
                                    u"English.mdb:\n\n" + RemovedLand + u"\n\n" + RemovedSeed}));
    // Every mapping row went with its concept, all its columns with it; new
    // concepts got empty rows, one of them appended.
    EXPECT_EQ(FileRows(folder, u"English.mdb", u"Noun_Mappings_English",
                   {u"Mappings", u"Expansion Rule", u"Expansion Rule Status", u"Expansion Rule BreakPoint",
                    u"Collocation Correction Rule", u"Comment", u"Comment Fonts", u"Thing-Thing Relationships"}),
              (std::vector<CString>{
                  u"///0////",
                  u"m-day///0////",
                  u"m-land1///0////",
                  u"///0////",
                  u"m-man/rule~~~x/10100/7/ccr/a comment/1,3/k^v|",
                  u"///0////",
              }));
    EXPECT_EQ(FirstVersion(folder, u"English.mdb"), CString(u"2"));
    // The archived project keeps its mappings and its version.
    EXPECT_EQ(FileRows(folder, u"Tok Pisin.mdb", u"Noun_Mappings_English", {u"Mappings"}),
              (std::vector<CString>{u"m-day", u"m-land1", u"m-land2", u"m-man", u"m-seed"}));
    EXPECT_EQ(FirstVersion(folder, u"Tok Pisin.mdb"), CString(u"1"));
    // No project's stored source text changed, and the document is as it was.
    EXPECT_EQ(FileRows(folder, u"English.mdb", u"Properties", {u"SourceText"}), std::vector<CString>{u"EnglishGrammar"});
    EXPECT_EQ(doc.CurrentLanguage, CString(u"Tok Pisin"));
    EXPECT_EQ(doc.CurrentSourceTextType, 6);
    EXPECT_EQ(doc.OntologyDatabaseName, CString(u"Ontology.mdb"));
    // The new ontology, with the carried data, is now the installed one.
    EXPECT_FALSE(Exists(folder, "Ontology.new"));
    EXPECT_EQ(FirstVersion(folder, u"Ontology.mdb"), CString(u"2"));
    EXPECT_EQ(FileRows(folder, u"Ontology.mdb", u"Nouns", {u"Roots", u"Comments"})[1], CString(u"day/c-day"));
}

TEST_F(NewOntology, MappingTablesWithFewerColumnsCarryWhatTheyHave)
{
    // Only the mappings and the thing-thing relationships, as in the project
    // template; no archived project this time.
    std::string project = "database \"Tok Pisin.mdb\"\ntable Properties\n  ID Counter\n"
                          "table OntologyVersion\n  ID Counter\n  Version Text(50)\n  row Version=\"1\"\n";
    for (const char* name : SingularNames)
        project += std::string("table ") + name + "_Mappings_English\n  ID Counter\n  Mappings Memo\n" +
                   (std::string(name) == "Noun" ? "  \"Thing-Thing Relationships\" Memo\n"
                                                  "  rows Mappings, \"Thing-Thing Relationships\"\n"
                                                  "    \"m-day\", \"t-day\"\n    \"m-land1\", \"\"\n"
                                                  "    \"\", \"\"\n    \"m-man\", \"t-man\"\n    \"\", \"\"\n"
                                                : "");
    folder.Write(project);
    std::filesystem::remove(std::filesystem::path(folder.Path().ToUtf8()) / "English.mdb");
    // Neither "seed" nor "land - ground" had anything to lose here.
    EXPECT_EQ(UpdateAtStartUp(), std::vector<CString>{BackupWarning});
    EXPECT_EQ(FileRows(folder, u"Tok Pisin.mdb", u"Noun_Mappings_English", {u"Mappings", u"Thing-Thing Relationships"}),
              (std::vector<CString>{u"/", u"m-day/t-day", u"m-land1/", u"/", u"m-man/t-man", u"/"}));
    EXPECT_EQ(FirstVersion(folder, u"Tok Pisin.mdb"), CString(u"2"));
}

TEST_F(NewOntology, ABlankMappingIsNothingToLose)
{
    // Removing an entry's last mapping leaves one blank in the row.
    const std::string blanks =
        "  rows Mappings, Comment\n"
        "    \"m-day\", \"\"\n    \"m-land1\", \"\"\n    \" \", \" \"\n    \"m-man\", \"\"\n    \" \", \"\"\n";
    folder.Write(Project("English.mdb", "1", false, blanks));
    EXPECT_EQ(UpdateAtStartUp(), std::vector<CString>{BackupWarning});
    EXPECT_EQ(FileRows(folder, u"English.mdb", u"Noun_Mappings_English", {u"Mappings"}),
              (std::vector<CString>{u"", u"m-day", u"m-land1", u"", u"m-man", u""}));
}

TEST(NewOntologyMatching, TwoConceptsOnOneNewConceptAreReported)
{
    // The installed ontology holds one sense twice; both rows had mappings,
    // and only one row can follow them.
    CTestProgramFolder folder;
    const std::string twice = "  rows Roots, \"LN Gloss\"\n    \"cat\", \"pet\"\n    \"cat\", \"pet\"\n";
    const std::string once = "  rows Roots, \"LN Gloss\"\n    \"cat\", \"pet\"\n    \"cat\", \"lion\"\n";
    const std::string mappings = "  rows Mappings\n    \"m-1\"\n    \"m-2\"\n";
    folder.Write(Ontology("Ontology.mdb", "1", twice) + Ontology("Ontology.new", "2", once) +
                 Project("English.mdb", "1", false, mappings));
    CTestScript script;
    script.AnswerMessageBox(BackupWarning, IDOK);
    script.AnswerMessageBox(IDOK);
    CQM1Doc doc;
    doc.CheckForNewOntology(FALSE);
    // The first keeps its concept; the second, gone, is kept aside and named.
    EXPECT_EQ(script.MessageTexts(),
              (std::vector<CString>{BackupWarning, u"English.mdb:\n\nThe following word has been removed from the "
                                                   u"Nouns in the new ontology: cat - pet.  If this word appears in "
                                                   u"any of your Theta Grid Adjustment rules or Structural Adjustment "
                                                   u"rules, you should remove it."}));
    EXPECT_EQ(FileRows(folder, u"English.mdb", u"Noun_Mappings_English", {u"Mappings"}),
              (std::vector<CString>{u"m-1", u""}));
    EXPECT_EQ(killed_child::Query(folder.Path().ToUtf8() + "/English.mdb",
                                  "SELECT Roots || '|' || Gloss || '|' || Record FROM SetAsideMappings"),
              "cat|pet|m-2~!~~!~~!~0~!~~!~~!~~!~\n");
}

TEST_F(NewOntology, NoFileNoOrCancelLeaveEverythingAsItWas)
{
    struct Case {
        BOOL ask;
        std::vector<int> answers;
        std::vector<CString> shown;
    } cases[] = {
        {TRUE, {IDNO}, {AskToUpdate}},
        {TRUE, {IDYES, IDCANCEL}, {AskToUpdate, BackupWarning}},
        {FALSE, {IDCANCEL}, {BackupWarning}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.size());
        CTestScript script;
        for (int answer : c.answers)
            script.AnswerMessageBox(answer);
        CQM1Doc doc;
        doc.CheckForNewOntology(c.ask);
        EXPECT_EQ(script.MessageTexts(), c.shown);
        EXPECT_TRUE(Exists(folder, "Ontology.new"));
        EXPECT_EQ(FirstVersion(folder, u"Ontology.mdb"), CString(u"1"));
        EXPECT_EQ(FirstVersion(folder, u"English.mdb"), CString(u"1"));
        EXPECT_EQ(FileRows(folder, u"English.mdb", u"Noun_Mappings_English", {u"Mappings"}).size(), 5u);
    }
    std::filesystem::remove(std::filesystem::path(folder.Path().ToUtf8()) / "Ontology.new");
    CTestScript script;
    CQM1Doc doc;
    doc.CheckForNewOntology(TRUE);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(NewOntology, AProjectThatAlreadyFollowsTheNewOntologyIsNotMovedAgain)
{
    // As an earlier version left an installation whose rename failed: the
    // project was remapped (a row for each new concept) and stamped, the
    // installed ontology is still the old one. Its version says it took the
    // new ontology's move: it stands beside the new concepts as it is.
    const std::string newRow = "    \"\", \"\", \"\", 0, \"\", \"\", \"\", \"\"\n";
    folder.Write(Project("English.mdb", "2", false, NounMappings + newRow));
    std::filesystem::remove(std::filesystem::path(folder.Path().ToUtf8()) / "Tok Pisin.mdb");
    EXPECT_EQ(UpdateAtStartUp(), std::vector<CString>{BackupWarning});
    EXPECT_EQ(FileRows(folder, u"English.mdb", u"Noun_Mappings_English", {u"Mappings"}),
              (std::vector<CString>{u"m-day", u"m-land1", u"m-land2", u"m-man", u"m-seed", u""}));
    EXPECT_EQ(FirstVersion(folder, u"Ontology.mdb"), CString(u"2"));
}

const CString NotInstalledYet =
    u"The new ontology has not been installed yet, because the concepts it replaces could not be kept in its change "
    u"log for the target language databases not updated now.  Your Ontology.mdb has not been changed; the update "
    u"will be completed at the next start.";

// Every message of a step, answered as their first button answers them.
std::vector<CString> Said(const std::function<void()>& step)
{
    CCollectedMessages batch;
    step();
    return batch.Texts();
}

bool Holds(const std::vector<CString>& texts, const CString& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// A project that refuses the new ontology does not hold it back: the
// ontology is installed with the projects that took it, and the refusing
// one keeps its old rows and version (beside nothing: it is not opened)
// until it can take it, then takes the same rows as the others. No start
// asks or says again that the ontology is not installed.
TEST_F(NewOntology, AProjectThatRefusesTheNewOntologyTakesItLaterAndIsNotOpenedBefore)
{
    folder.Write(Project("Aari.mdb", "1", false, NounMappings));
    std::filesystem::remove(std::filesystem::path(folder.Path().ToUtf8()) / "Tok Pisin.mdb");
    const std::vector<CString> before = FileRows(folder, u"English.mdb", u"Noun_Mappings_English", {u"Mappings"});
    RefuseChangesOf(folder.Path() + u"/English.mdb", u"Noun_Mappings_English");
    const CString refusedMessage =
        u"The new ontology has been installed, but not yet in English.mdb, whose mappings stay as they were.  It is "
        u"kept for English.mdb and made when the project can take it; until then the project cannot be opened.";
    const CString notOpened =
        u"English cannot be opened yet: it has not taken the new ontology (version 2), which the other projects "
        u"have, and without it its mappings would stand beside other concepts.  The change is made as soon as its "
        u"database can take it; please choose another project for now.";
    {
        CTestScript script;
        CQM1Doc doc;
        const std::vector<CString> said = Said([&] { doc.CheckForNewOntology(FALSE); });
        EXPECT_TRUE(Holds(said, refusedMessage));
        EXPECT_FALSE(Holds(said, NotInstalledYet));
        CDaoDatabase::ReleaseAllConnections();
    }
    const std::vector<CString> moved = FileRows(folder, u"Aari.mdb", u"Noun_Mappings_English", {u"Mappings"});
    EXPECT_EQ(moved, (std::vector<CString>{u"", u"m-day", u"m-land1", u"", u"m-man", u""}));
    EXPECT_EQ(FirstVersion(folder, u"Aari.mdb"), CString(u"2"));
    EXPECT_EQ(FileRows(folder, u"English.mdb", u"Noun_Mappings_English", {u"Mappings"}), before);
    EXPECT_EQ(FirstVersion(folder, u"English.mdb"), CString(u"1"));
    EXPECT_FALSE(Exists(folder, "Ontology.new"));
    EXPECT_EQ(FirstVersion(folder, u"Ontology.mdb"), CString(u"2"));

    // The next start while it still refuses: nothing is asked or installed
    // again, and the project is not opened.
    {
        CTestScript script;
        CQM1Doc doc;
        doc.CheckForNewOntology(TRUE);
        EXPECT_TRUE(script.Messages().empty());
        BOOL opened = TRUE;
        const std::vector<CString> said = Said([&] { opened = doc.TakePendingChangesBeforeOpening(u"English"); });
        EXPECT_FALSE(opened);
        ASSERT_FALSE(said.empty());
        EXPECT_EQ(said.back(), notOpened);
        // The other project opens (the refusing one is tried again first).
        Said([&] { opened = doc.TakePendingChangesBeforeOpening(u"Aari"); });
        EXPECT_TRUE(opened);
        CDaoDatabase::ReleaseAllConnections();
    }
    EXPECT_EQ(FileRows(folder, u"English.mdb", u"Noun_Mappings_English", {u"Mappings"}), before);

    // Once it takes changes again, opening it gives it the new ontology first:
    // its rows as the other project's, with what it lost said.
    AllowChangesOf(folder.Path() + u"/English.mdb", u"Noun_Mappings_English");
    {
        CTestScript script;
        script.AnswerMessageBox(u"English.mdb:\n\n" + RemovedLand + u"\n\n" + RemovedSeed, IDOK);
        CQM1Doc doc;
        EXPECT_TRUE(doc.TakePendingChangesBeforeOpening(u"English"));
        EXPECT_EQ(script.MessageTexts().size(), 1u);
        CDaoDatabase::ReleaseAllConnections();
    }
    EXPECT_EQ(FileRows(folder, u"English.mdb", u"Noun_Mappings_English",
                   {u"Mappings", u"Expansion Rule", u"Expansion Rule Status", u"Expansion Rule BreakPoint",
                    u"Collocation Correction Rule", u"Comment", u"Comment Fonts", u"Thing-Thing Relationships"}),
              FileRows(folder, u"Aari.mdb", u"Noun_Mappings_English",
                   {u"Mappings", u"Expansion Rule", u"Expansion Rule Status", u"Expansion Rule BreakPoint",
                    u"Collocation Correction Rule", u"Comment", u"Comment Fonts", u"Thing-Thing Relationships"}));
    EXPECT_EQ(FirstVersion(folder, u"English.mdb"), CString(u"2"));
    EXPECT_EQ(killed_child::Query(folder.Path().ToUtf8() + "/Ontology.mdb", "SELECT count(*) FROM PendingChanges"),
              "0\n");
}

TEST_F(NewOntology, AMasterCopyReplacesTheNewOntologyOnlyWhenItsConceptsStandInTheSameOrder)
{
    for (bool sameOrder : {true, false}) {
        SCOPED_TRACE(sameOrder);
        CTestProgramFolder local;
        local.Write(Ontology("Ontology.mdb", "1", InstalledNouns) + Ontology("Ontology.new", "2", NewNouns) +
                    Project("English.mdb", "1", false, NounMappings) +
                    Ontology("Ontology.mstr", "2 master", sameOrder ? NewNouns : InstalledNouns));
        CTestScript script;
        script.AnswerMessageBox(AskToUpdate, IDYES);
        script.AnswerMessageBox(BackupWarning, IDOK);
        script.AnswerMessageBox(IDOK);  // what English.mdb lost
        if (!sameOrder)
            script.AnswerMessageBox(IDOK);
        CQM1Doc doc;
        doc.CheckForNewOntology(TRUE);
        CDaoDatabase::ReleaseAllConnections();
        EXPECT_FALSE(Exists(local, "Ontology.new"));
        EXPECT_EQ(Exists(local, "Ontology.mstr"), !sameOrder);
        EXPECT_EQ(FirstVersion(local, u"Ontology.mdb"), CString(sameOrder ? u"2 master" : u"2"));
        if (!sameOrder) {
            EXPECT_EQ(script.MessageTexts().at(2),
                      CString(u"Ontology.mstr has not been installed, because its concepts are not those of the new "
                              u"ontology that your target language databases now follow.  Ontology.mdb is the new "
                              u"ontology."));
        }
    }
}

constexpr const char* InstallKillAt = "ZARN_TEST_INSTALL_KILL_AT";
constexpr const char* InstallReport = "ZARN_TEST_INSTALL_REPORT";
constexpr const char* InstallStartFolder = "ZARN_TEST_INSTALL_START_FOLDER";

// The version and noun mappings of each project the installation changes,
// and the version of the installed ontology.
spanning_kill::Contents InstallContents(const std::string& folder)
{
    spanning_kill::Contents contents;
    for (const char* project : {"English.mdb", "Aari.mdb"})
        contents[project] =
            killed_child::Query(folder + "/" + project, "SELECT Version FROM OntologyVersion") +
            killed_child::Query(folder + "/" + project,
                                "SELECT coalesce(Mappings, '') FROM Noun_Mappings_English ORDER BY ID");
    contents["Ontology.mdb"] = killed_child::Query(folder + "/Ontology.mdb", "SELECT Version FROM OntologyVersion");
    return contents;
}

// What each project lost, as the installation reports it.
void AnswerLossReports(CTestScript& script)
{
    for (const char* project : {"English.mdb", "Aari.mdb"})
        script.AnswerMessageBox(CString::FromUtf8(project) + u":\n\n" + RemovedLand + u"\n\n" + RemovedSeed, IDOK);
}

// The child's half (the parent's below): the new ontology installed over
// two projects (and an archived one, which keeps its mappings).
TEST_F(NewOntology, KilledInstallChild)
{
    if (!std::getenv(InstallKillAt))
        GTEST_SKIP() << "run by the test below";
    folder.Write(Project("Aari.mdb", "1", false, NounMappings));
    CTestScript script;
    script.AnswerMessageBox(BackupWarning, IDOK);
    AnswerLossReports(script);
    CQM1Doc doc;
    killed_child::RunWatchedEverywhere(InstallKillAt, InstallReport, folder.Path().ToUtf8(),
        [](const std::string& f) { return spanning_kill::Joined(InstallContents(f)); },
        [&] { doc.CheckForNewOntology(FALSE); });
}

// The next start, where the person would decline the new ontology.
TEST(NewOntologyInstallKill, NextStartChild)
{
    const char* left = std::getenv(InstallStartFolder);
    if (!left)
        GTEST_SKIP() << "run by the test below";
    ::setenv("ZARN_HOME", left, 1);
    {
        CTestScript script;
        script.AnswerMessageBox(AskToUpdate, IDNO);
        AnswerLossReports(script);
        CQM1Doc doc;
        doc.CheckForNewOntology(TRUE);
    }
    CDaoDatabase::ReleaseAllConnections();
}

// Once the person agreed, a kill anywhere is finished by the next start
// without asking again: every project then follows the installed ontology.
// No project moves before the new ontology is in place, so no kill leaves a
// project beside the new concepts while the old ontology is installed.
TEST(NewOntologyInstallKill, AnInstallationBegunIsFinishedByTheNextStartWithoutAskingAgain)
{
    if (std::getenv(InstallKillAt) || std::getenv(InstallStartFolder))
        return;
    namespace fs = std::filesystem;
    const fs::path scratch = fs::temp_directory_path() / ("zarn-install-kill-" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    const std::string report = (scratch / "report").string(), log = (scratch / "child.log").string();
    const int whole = killed_child::Run("NewOntology.KilledInstallChild", InstallKillAt, 0, InstallReport, report, log);
    ASSERT_TRUE(WIFEXITED(whole) && WEXITSTATUS(whole) == 0) << killed_child::Bytes(log);
    const long changes = killed_child::ReadReport(report).changes;
    const spanning_kill::Contents before = spanning_kill::Split(killed_child::Bytes(report + ".before"));
    const spanning_kill::Contents after = spanning_kill::Split(killed_child::Bytes(report + ".after"));
    ASSERT_NE(before.at("English.mdb"), after.at("English.mdb"));
    int betweenProjects = 0;
    for (long at = 1; at <= changes; ++at) {
        SCOPED_TRACE("killed at change " + std::to_string(at) + " of " + std::to_string(changes));
        const int killed = killed_child::Run("NewOntology.KilledInstallChild", InstallKillAt, at, InstallReport, report, log);
        ASSERT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGKILL) << killed_child::Bytes(log);
        const std::string left = killed_child::ReadReport(report).folder;
        const spanning_kill::Contents now = InstallContents(left);
        bool whole = true, someNew = false;
        for (const char* project : {"English.mdb", "Aari.mdb"}) {
            whole = whole && (now.at(project) == before.at(project) || now.at(project) == after.at(project));
            someNew = someNew || now.at(project) == after.at(project);
        }
        if (whole) {
            betweenProjects += someNew && now.at("Ontology.mdb") == before.at("Ontology.mdb");
            const int later = killed_child::Run("NewOntologyInstallKill.NextStartChild", "ZARN_TEST_SPANNING_UNUSED",
                                                0, InstallStartFolder, left, log);
            EXPECT_TRUE(WIFEXITED(later) && WEXITSTATUS(later) == 0) << killed_child::Bytes(log);
            const spanning_kill::Contents started = InstallContents(left);
            const spanning_kill::Contents& expected =
                started.at("Ontology.mdb") == after.at("Ontology.mdb") ? after : before;
            EXPECT_EQ(started, expected);
        }
        fs::remove_all(left);
    }
    EXPECT_EQ(betweenProjects, 0);
    fs::remove_all(scratch);
}

TEST(OntologyVersions, AreComparedAsWholeNumbersWithoutTheirDots)
{
    struct Case {
        const char* project;
        const char* ontology;
        int result;
    } cases[] = {
        {"3.0", "3.0", 0}, {"2.9", "2.10", 1}, {"2.10", "2.9", -1}, {"1.2.3", "1.23", -1}, {"1.23", "1.2.3", -1},
        {"", "1.0", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.project) + " " + c.ontology);
        CTestProgramFolder folder;
        folder.Write(Ontology("Ontology.mdb", c.ontology, "") + Project("English.mdb", c.project, false, ""));
        CTestScript script;
        CQM1Doc doc;
        EXPECT_EQ(doc.CompareOntologyVersions(), c.result);
        EXPECT_EQ(doc.GetProjectOntologyVersion(), CString::FromUtf8(c.project));
    }
}

TEST(OntologyExport, OnlyFlaggedConceptsWithTheirLevelsAreExported)
{
    CTestProgramFolder folder;
    folder.Write(Ontology("Ontology.mdb", "1", InstalledNouns) + Ontology("Ontology.new", "1", InstalledNouns) +
                 Project("English.mdb", "1", false, ""));
    CTestScript script;
    CQM1Doc doc;
    doc.CurrentSourceTextType = 4;
    for (int category = 1; category <= CQM1Doc::SourceCategoryCount; ++category)
        doc.SetSourceConceptCount(category, doc.LoadSourceLexicon(category, FALSE));
    doc.ExportFlaggedConcepts(u"9");
    EXPECT_TRUE(script.Messages().empty());
    EXPECT_EQ(FileRows(folder, u"Ontology.new", u"Nouns", {u"Roots", u"LN Gloss", u"Level", u"Comments"}),
              (std::vector<CString>{u"day/daylight/3/~", u"man/adult male/2/~"}));
}


constexpr const char* RemapKillAt = "ZARN_TEST_ONTOLOGY_KILL_AT";
constexpr const char* RemapReport = "ZARN_TEST_ONTOLOGY_REPORT";
constexpr const char* InstallLaterFolder = "ZARN_TEST_ONTOLOGY_LATER_FOLDER";
const char* const InstallProjects[] = {"English.mdb", "Aari.mdb"};

// A project's ontology version and every column of its noun mapping rows.
std::string ProjectState(const std::string& folder, const char* project)
{
    const std::string file = folder + "/" + project;
    return killed_child::Query(file, "SELECT Version FROM OntologyVersion ORDER BY ID") +
        killed_child::Query(file,
            "SELECT coalesce(Mappings, '') || '/' || coalesce([Expansion Rule], '') || '/' || "
            "coalesce([Expansion Rule Status], '') || '/' || coalesce([Expansion Rule BreakPoint], '') || '/' || "
            "coalesce([Collocation Correction Rule], '') || '/' || coalesce(Comment, '') || '/' || "
            "coalesce([Comment Fonts], '') || '/' || coalesce([Thing-Thing Relationships], '') "
            "FROM Noun_Mappings_English ORDER BY ID");
}

std::string InstallState(const std::string& folder)
{
    std::string state;
    for (const char* project : InstallProjects)
        state += ProjectState(folder, project) + "=====\n";
    return state;
}

// Each project's part of an InstallState.
std::vector<std::string> SplitInstallState(const std::string& state)
{
    std::vector<std::string> projects;
    for (std::size_t start = 0, end; (end = state.find("=====\n", start)) != std::string::npos; start = end + 6)
        projects.push_back(state.substr(start, end - start));
    return projects;
}

// The start-up installation, its questions answered: the backup warning and
// what each project loses.
void InstallAtStartUp()
{
    CTestScript script;
    script.AnswerMessageBox(BackupWarning, IDOK);
    for (const char* project : InstallProjects)
        script.AnswerMessageBox(CString::FromUtf8(project) + u":\n\n" + RemovedLand + u"\n\n" + RemovedSeed, IDOK);
    CQM1Doc doc;
    doc.CheckForNewOntology(FALSE);
}

// The installed and the new ontology, and two projects following the first.
void WriteInstallFolder(const CTestProgramFolder& folder)
{
    folder.Write(Ontology("Ontology.mdb", "1", InstalledNouns) + Ontology("Ontology.new", "2", NewNouns) +
                 Project("English.mdb", "1", false, NounMappings) + Project("Aari.mdb", "1", false, NounMappings));
    folder.CopyBuilt("Bible.mdb");
}

class NewOntologyKill : public ::testing::Test {
protected:
    void SetUp() override { WriteInstallFolder(folder); }
    CTestProgramFolder folder;
};

// The child's half (the parent's below): the installation, counting (and at
// the chosen one dying at) the changes of every database.
TEST_F(NewOntologyKill, KilledChild)
{
    if (!std::getenv(RemapKillAt))
        GTEST_SKIP() << "run by the test below";
    killed_child::RunWatchedEverywhere(RemapKillAt, RemapReport, folder.Path().ToUtf8(), &InstallState,
                                       [] { InstallAtStartUp(); });
}

// The next start, in the folder a killed child left.
TEST(NewOntologyKillLater, LaterRunChild)
{
    const char* left = std::getenv(InstallLaterFolder);
    if (!left)
        GTEST_SKIP() << "run by the test below";
    ::setenv("ZARN_HOME", left, 1);
    InstallAtStartUp();
    CDaoDatabase::ReleaseAllConnections();
}

// A kill anywhere in the installation leaves each project with its old rows
// and version or with the new ones, and the next start then gives every
// project the rows of one whole installation, never moved twice.
TEST(NewOntologyKillLater, AKillLeavesEachProjectWholeAndTheNextStartInstallsItOnce)
{
    if (std::getenv(RemapKillAt) || std::getenv(InstallLaterFolder))
        return;
    const killed_child::WholeChange whole = killed_child::ExpectCompletedLater("NewOntologyKill.KilledChild",
        RemapKillAt, RemapReport, "NewOntologyKillLater.LaterRunChild", InstallLaterFolder, 16, &InstallState,
        [&](const killed_child::WholeChange& whole, const std::string& folder, const std::string& left) {
            const std::vector<std::string> before = SplitInstallState(whole.before),
                                           after = SplitInstallState(whole.after), now = SplitInstallState(left);
            ASSERT_EQ(now.size(), 2u);
            for (std::size_t p = 0; p < 2; ++p)
                EXPECT_TRUE(now[p] == before[p] || now[p] == after[p]) << InstallProjects[p] << ":\n" << now[p];
            EXPECT_EQ(InstallState(folder), whole.after);
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder) / "Ontology.new"));
            EXPECT_EQ(killed_child::Query(folder + "/Ontology.mdb", "SELECT Version FROM OntologyVersion"), "2\n");
        });
    const std::vector<std::string> after = SplitInstallState(whole.after);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].substr(0, 2), "2\n");
    EXPECT_EQ(after[1], after[0]);
}

constexpr const char* RefusedInstallKillAt = "ZARN_TEST_REFUSED_ONTOLOGY_KILL_AT";
constexpr const char* RefusedInstallReport = "ZARN_TEST_REFUSED_ONTOLOGY_REPORT";

// The installation at start-up with every box answered by its first button.
void InstallQuietly()
{
    CCollectedMessages batch;
    CQM1Doc doc;
    doc.CheckForNewOntology(FALSE);
}

// The child's half (the parent's below): the installation while Aari
// refuses every write of its noun mappings.
TEST_F(NewOntologyKill, RefusedChild)
{
    if (!std::getenv(RefusedInstallKillAt))
        GTEST_SKIP() << "run by the test below";
    RefuseChangesOf(folder.Path() + u"/Aari.mdb", u"Noun_Mappings_English");
    CDaoDatabase::ReleaseAllConnections();
    killed_child::RunWatchedEverywhere(RefusedInstallKillAt, RefusedInstallReport, folder.Path().ToUtf8(),
                                       &InstallState, [] { InstallQuietly(); });
}

// A kill anywhere in an installation that one project refuses, then the
// next start: the new ontology is installed with the project that took it,
// the refusing one keeps its old rows and version; once it takes changes
// again, opening it gives it the rows the other project has.
TEST(NewOntologyKillLater, AKillWithARefusingProjectInstallsTheOntologyAndTheProjectTakesItWhenOpened)
{
    if (std::getenv(RefusedInstallKillAt) || std::getenv(InstallLaterFolder) || std::getenv(RemapKillAt))
        return;
    const char* home = std::getenv("ZARN_HOME");
    const std::string oldHome = home ? home : "";
    const killed_child::WholeChange whole = killed_child::KillAtEachPoint("NewOntologyKill.RefusedChild",
        RefusedInstallKillAt, RefusedInstallReport, 24,
        [&](const killed_child::WholeChange& change, const std::string& folder) {
            const std::vector<std::string> before = SplitInstallState(change.before),
                                           after = SplitInstallState(change.after);
            ASSERT_EQ(before.size(), 2u);
            ::setenv("ZARN_HOME", folder.c_str(), 1);
            InstallQuietly();
            CDaoDatabase::ReleaseAllConnections();
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder) / "Ontology.new"));
            EXPECT_EQ(killed_child::Query(folder + "/Ontology.mdb", "SELECT Version FROM OntologyVersion"), "2\n");
            EXPECT_EQ(ProjectState(folder, "English.mdb"), after[0]);
            EXPECT_EQ(ProjectState(folder, "Aari.mdb"), before[1]);
            AllowChangesOf(CString::FromUtf8(folder) + u"/Aari.mdb", u"Noun_Mappings_English");
            CDaoDatabase::ReleaseAllConnections();
            {
                CCollectedMessages batch;
                CQM1Doc doc;
                EXPECT_TRUE(doc.TakePendingChangesBeforeOpening(u"Aari"));
            }
            CDaoDatabase::ReleaseAllConnections();
            EXPECT_EQ(ProjectState(folder, "Aari.mdb"), ProjectState(folder, "English.mdb"));
        });
    const std::vector<std::string> before = SplitInstallState(whole.before), after = SplitInstallState(whole.after);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].substr(0, 2), "2\n");
    EXPECT_EQ(after[1], before[1]);
    ::setenv("ZARN_HOME", oldHome.c_str(), 1);
}

constexpr const char* OutsideInstallKillAt = "ZARN_TEST_OUTSIDE_ONTOLOGY_KILL_AT";
constexpr const char* OutsideInstallReport = "ZARN_TEST_OUTSIDE_ONTOLOGY_REPORT";
// A project outside the program folder (in a folder below it, which no walk
// of the folder visits), named from the program folder.
const char* const OutsideInstallProject = "elsewhere/Outside.mdb";

std::string OutsideInstallState(const std::string& folder)
{
    return InstallState(folder) + ProjectState(folder, OutsideInstallProject) + "=====\n";
}

// The installation as a start makes it with the outside project, opened by
// its path, as the project last worked in; every box answered by its first
// button.
void InstallWithOutsideProjectOpen(const std::string& folder)
{
    CCollectedMessages batch;
    CQM1Doc doc;
    doc.CurrentLanguage = CString::FromUtf8(folder + "/" + OutsideInstallProject);
    doc.CheckForNewOntology(FALSE);
}

// The child's half (the parent's below): the installation with the outside
// project open.
TEST_F(NewOntologyKill, OutsideChild)
{
    if (!std::getenv(OutsideInstallKillAt))
        GTEST_SKIP() << "run by the test below";
    folder.Write(Project("Outside.mdb", "1", false, NounMappings));
    const std::filesystem::path dir(folder.Path().ToUtf8());
    std::filesystem::create_directories(dir / "elsewhere");
    std::filesystem::rename(dir / "Outside.mdb", dir / OutsideInstallProject);
    killed_child::RunWatchedEverywhere(OutsideInstallKillAt, OutsideInstallReport, dir.string(),
                                       &OutsideInstallState, [&] { InstallWithOutsideProjectOpen(dir.string()); });
}

// A kill anywhere in an installation made with a project outside the program
// folder open leaves each project with its old rows and version or the new
// ones; the next start, with that project opened by its path, gives every
// project, the outside one too, the rows of one whole installation.
TEST(NewOntologyKillLater, AKillWithTheOutsideProjectOpenIsCompletedWhenItIsOpenedByItsPath)
{
    if (std::getenv(OutsideInstallKillAt) || std::getenv(RefusedInstallKillAt) || std::getenv(InstallLaterFolder) ||
        std::getenv(RemapKillAt))
        return;
    const char* home = std::getenv("ZARN_HOME");
    const std::string oldHome = home ? home : "";
    const killed_child::WholeChange whole = killed_child::KillAtEachPoint("NewOntologyKill.OutsideChild",
        OutsideInstallKillAt, OutsideInstallReport, 16,
        [&](const killed_child::WholeChange& change, const std::string& folder) {
            const std::vector<std::string> before = SplitInstallState(change.before),
                                           after = SplitInstallState(change.after),
                                           now = SplitInstallState(OutsideInstallState(folder));
            ASSERT_EQ(now.size(), 3u);
            for (std::size_t p = 0; p < 3; ++p)
                EXPECT_TRUE(now[p] == before[p] || now[p] == after[p]) << p << ":\n" << now[p];
            ::setenv("ZARN_HOME", folder.c_str(), 1);
            InstallWithOutsideProjectOpen(folder);
            {
                CCollectedMessages batch;
                CQM1Doc doc;
                EXPECT_TRUE(doc.TakePendingChangesBeforeOpening(CString::FromUtf8(folder + "/" +
                                                                                   OutsideInstallProject)));
            }
            CDaoDatabase::ReleaseAllConnections();
            EXPECT_EQ(OutsideInstallState(folder), change.after);
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder) / "Ontology.new"));
            EXPECT_EQ(killed_child::Query(folder + "/Ontology.mdb", "SELECT Version FROM OntologyVersion"), "2\n");
        });
    const std::vector<std::string> after = SplitInstallState(whole.after);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0].substr(0, 2), "2\n");
    EXPECT_EQ(after[2], after[0]);
    ::setenv("ZARN_HOME", oldHome.c_str(), 1);
}

// The change history of another installation in an ontology file: a new
// ontology and an insertion logged there, a row still pending there and a
// mark; every token begins with "delivered".
void GiveDeliveredHistory(const std::string& database)
{
    spanning_kill::Execute(database,
        "CREATE TABLE ChangeLog (ID INTEGER PRIMARY KEY AUTOINCREMENT, Token VARCHAR(64), Kind VARCHAR(50), "
        "TableName VARCHAR(255), Position INTEGER, Category INTEGER, RowOrder LONGTEXT, OldName VARCHAR(255), "
        "NewName VARCHAR(255), FromVersion VARCHAR(50), Databases LONGTEXT); "
        "INSERT INTO ChangeLog (Token, Kind, TableName, Position, Category, NewName, FromVersion) VALUES "
        "('delivered-1', 'NewOntology', 'OntologyVersion', -1, -1, '1.5', '1'), "
        "('delivered-2', 'InsertRow', 'Noun_Mappings_English', 0, 1, '', ''); "
        "CREATE TABLE PendingChanges (ID INTEGER PRIMARY KEY AUTOINCREMENT, Token VARCHAR(64), Kind VARCHAR(50), "
        "TableName VARCHAR(255), Position INTEGER, Category INTEGER, RowOrder LONGTEXT, OldName VARCHAR(255), "
        "NewName VARCHAR(255), Databases LONGTEXT); "
        "INSERT INTO PendingChanges (Token, Kind, TableName, Position, Category, Databases) VALUES "
        "('delivered-3', 'InsertRow', 'Noun_Mappings_English', 0, 1, 'English.mdb'); "
        "CREATE TABLE AppliedChanges (ID INTEGER PRIMARY KEY AUTOINCREMENT, Source VARCHAR(255), Token VARCHAR(64)); "
        "INSERT INTO AppliedChanges (Source, Token) VALUES ('Ontology.mdb', 'delivered-4')");
}

// The new ontology with a history of its own, and a master copy of it (the
// same concepts and version, a history of its own too), while Aari is away.
void DeliverWithHistoryAndMaster(const std::string& folder)
{
    GiveDeliveredHistory(folder + "/Ontology.new");
    std::filesystem::copy_file(folder + "/Ontology.new", folder + "/Ontology.mstr");
    std::filesystem::rename(folder + "/Aari.mdb", folder + "/Aari.away");
}

// What of another installation's history a database holds ("" for none).
std::string DeliveredRowsOf(const std::string& database)
{
    std::string found;
    for (const char* table : {"ChangeLog", "PendingChanges", "AppliedChanges"}) {
        const std::string rows = killed_child::Query(
            database, (std::string("SELECT Token FROM ") + table + " WHERE Token LIKE 'delivered%'").c_str());
        if (rows != "<cannot read>")
            found += rows;
    }
    return found;
}

// English's state, and the installed ontology's version and log (without
// its tokens, which are new in every run).
spanning_kill::Contents DeliveredInstallState(const std::string& folder)
{
    // Line by line, as the state is told between the runs.
    const std::string log = killed_child::Query(folder + "/Ontology.mdb",
        "SELECT Kind || '/' || coalesce(FromVersion, '') || '/' || coalesce(NewName, '') FROM ChangeLog ORDER BY ID");
    return {{"English.mdb", ProjectState(folder, "English.mdb")},
            {"Ontology.mdb", killed_child::Query(folder + "/Ontology.mdb", "SELECT Version FROM OntologyVersion") +
                                 (log == "<cannot read>" ? "no log\n" : log)}};
}

// What is wrong once the installation is done and Aari is back and opened
// ("" when nothing): the installed ontology holds its move and nothing of
// the other installation, and Aari takes the move as English took it.
std::string WrongAfterDeliveredInstall(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::string wrong;
    if (fs::exists(folder + "/Ontology.new") || fs::exists(folder + "/Ontology.mstr"))
        wrong += "the new ontology or its master copy is still there\n";
    if (killed_child::Query(folder + "/Ontology.mdb", "SELECT Kind FROM ChangeLog") != "NewOntology\n")
        wrong += "the installed log is not the move alone\n";
    wrong += DeliveredRowsOf(folder + "/Ontology.mdb");
    fs::rename(folder + "/Aari.away", folder + "/Aari.mdb");
    const char* home = std::getenv("ZARN_HOME");
    const std::string oldHome = home ? home : "";
    ::setenv("ZARN_HOME", folder.c_str(), 1);
    {
        CCollectedMessages batch;
        CQM1Doc doc;
        if (!doc.TakePendingChangesBeforeOpening(u"Aari"))
            wrong += "Aari does not open\n";
    }
    CDaoDatabase::ReleaseAllConnections();
    ::setenv("ZARN_HOME", oldHome.c_str(), 1);
    if (ProjectState(folder, "Aari.mdb") != ProjectState(folder, "English.mdb"))
        wrong += "Aari:\n" + ProjectState(folder, "Aari.mdb") + "English:\n" + ProjectState(folder, "English.mdb");
    if (ProjectState(folder, "English.mdb").substr(0, 2) != "2\n")
        wrong += "English does not follow the new ontology\n";
    return wrong;
}

constexpr const char* DeliveredKillAt = "ZARN_TEST_DELIVERED_ONTOLOGY_KILL_AT";
constexpr const char* DeliveredReport = "ZARN_TEST_DELIVERED_ONTOLOGY_REPORT";

// The child's half (the parent's below): the installation of a new ontology
// that keeps another installation's history, with a master copy beside it
// and Aari away.
TEST_F(NewOntologyKill, DeliveredHistoryChild)
{
    if (!std::getenv(DeliveredKillAt))
        GTEST_SKIP() << "run by the test below";
    DeliverWithHistoryAndMaster(folder.Path().ToUtf8());
    killed_child::RunWatchedEverywhere(DeliveredKillAt, DeliveredReport, folder.Path().ToUtf8(),
        [](const std::string& f) { return spanning_kill::Joined(DeliveredInstallState(f)); },
        [] { InstallAtStartUp(); });
}

// A kill before any write or commit of that installation (the history set
// aside, the master copy given the log) leaves each database old or new;
// the next start finishes it, and Aari, back, takes the move.
TEST(NewOntologyKillLater, AKillInstallingAnOntologyWithAnotherInstallationsHistoryIsFinishedWithoutIt)
{
    if (std::getenv(DeliveredKillAt) || std::getenv(InstallLaterFolder))
        return;
    spanning_kill::ExpectWholeAfterEveryKill({"NewOntologyKill.DeliveredHistoryChild", DeliveredKillAt,
                                              DeliveredReport, "NewOntologyKillLater.LaterRunChild",
                                              InstallLaterFolder, &DeliveredInstallState,
                                              &WrongAfterDeliveredInstall, nullptr});
}

// Makes the engine refuse every write, or every commit, of the database
// files whose names end so, while it lives.
class RefusedWritesOf {
public:
    enum Kind { Writes, Commits };
    RefusedWritesOf(std::string ending, Kind kind) : m_ending(std::move(ending)), m_kind(kind)
    {
        CDaoConnection::ForEachOpenHandle([this](sqlite3* handle) { Hook(handle); });
        CDaoConnection::SetOpenObserver([this](sqlite3* handle) { Hook(handle); });
    }
    ~RefusedWritesOf()
    {
        CDaoConnection::SetOpenObserver(nullptr);
        CDaoConnection::ForEachOpenHandle([](sqlite3* handle) {
            sqlite3_set_authorizer(handle, nullptr, nullptr);
            sqlite3_commit_hook(handle, nullptr, nullptr);
        });
    }
    RefusedWritesOf(const RefusedWritesOf&) = delete;
    RefusedWritesOf& operator=(const RefusedWritesOf&) = delete;

private:
    void Hook(sqlite3* handle)
    {
        const char* name = sqlite3_db_filename(handle, "main");
        const std::string file = name ? name : "";
        if (file.size() < m_ending.size() || file.compare(file.size() - m_ending.size(), m_ending.size(), m_ending))
            return;
        if (m_kind == Commits)
            sqlite3_commit_hook(handle, [](void*) { return 1; }, nullptr);
        else
            sqlite3_set_authorizer(handle, &RefuseWrite, nullptr);
    }
    // The engine's own reading of its schema is no write of the database.
    static int RefuseWrite(void*, int action, const char* table, const char*, const char*, const char*)
    {
        if (table && std::string(table).rfind("sqlite_", 0) == 0)
            return SQLITE_OK;
        switch (action) {
        case SQLITE_INSERT: case SQLITE_UPDATE: case SQLITE_DELETE: case SQLITE_DROP_TABLE:
        case SQLITE_CREATE_TABLE:
            return SQLITE_DENY;
        default:
            return SQLITE_OK;
        }
    }
    std::string m_ending;
    Kind m_kind;
};

// A write or a commit that fails where the new ontology's history is set
// aside leaves everything as it was and says so; the next start installs
// it. One that fails where the master copy is given the log leaves the new
// ontology installed with its log, and says so; Aari, back, takes the move.
TEST_F(NewOntologyKill, AFailedWriteSettingTheHistoryAsideOrCarryingTheLogIsSaid)
{
    const std::string dir = folder.Path().ToUtf8();
    const CString notSetAside =
        u"The new ontology has not been installed, because the changes that Ontology.new keeps for the installation "
        u"it was made in could not be taken out of it.  Your Ontology.mdb has not been changed, and the new ontology "
        u"will be offered again at the next start.";
    const CString notCarried =
        u"Ontology.mstr has not been installed, because the changes that Ontology.mdb keeps for your target language "
        u"databases could not be written into it.  Ontology.mdb is the new ontology.";
    for (const char* file : {"/Ontology.new", "/Ontology.mstr"}) {
        for (const RefusedWritesOf::Kind kind : {RefusedWritesOf::Writes, RefusedWritesOf::Commits}) {
            SCOPED_TRACE(std::string(file) + (kind == RefusedWritesOf::Writes ? " write" : " commit"));
            const CTestProgramFolder local;
            WriteInstallFolder(local);
            DeliverWithHistoryAndMaster(dir);
            const std::string english = ProjectState(dir, "English.mdb");
            std::vector<CString> said;
            {
                const RefusedWritesOf refused(file, kind);
                said = Said([] { CQM1Doc doc; doc.CheckForNewOntology(FALSE); });
            }
            CDaoDatabase::ReleaseAllConnections();
            const bool master = std::string(file) == "/Ontology.mstr";
            EXPECT_TRUE(Holds(said, master ? notCarried : notSetAside)) << ::testing::PrintToString(said);
            EXPECT_TRUE(std::filesystem::exists(dir + file));
            if (!master) {
                EXPECT_EQ(ProjectState(dir, "English.mdb"), english);
                EXPECT_EQ(killed_child::Query(dir + "/Ontology.mdb", "SELECT Version FROM OntologyVersion"), "1\n");
                EXPECT_NE(DeliveredRowsOf(dir + "/Ontology.new"), "");
                Said([] { CQM1Doc doc; doc.CheckForNewOntology(FALSE); });
                CDaoDatabase::ReleaseAllConnections();
                std::filesystem::remove(dir + "/Ontology.mstr");
            } else {
                std::filesystem::remove(dir + file);
            }
            EXPECT_EQ(WrongAfterDeliveredInstall(dir), "");
        }
    }
}

constexpr const char* PendingOntologyKillAt = "ZARN_TEST_PENDING_ONTOLOGY_KILL_AT";
constexpr const char* PendingOntologyReport = "ZARN_TEST_PENDING_ONTOLOGY_REPORT";

// The child's half (the parent's below): the ontology installed while Aari
// refused it, then Aari opened once it takes changes again.
TEST_F(NewOntologyKill, PendingOntologyChild)
{
    if (!std::getenv(PendingOntologyKillAt))
        GTEST_SKIP() << "run by the test below";
    RefuseChangesOf(folder.Path() + u"/Aari.mdb", u"Noun_Mappings_English");
    CDaoDatabase::ReleaseAllConnections();
    InstallQuietly();
    CDaoDatabase::ReleaseAllConnections();
    AllowChangesOf(folder.Path() + u"/Aari.mdb", u"Noun_Mappings_English");
    CDaoDatabase::ReleaseAllConnections();
    killed_child::RunWatchedEverywhere(
        PendingOntologyKillAt, PendingOntologyReport, folder.Path().ToUtf8(),
        [](const std::string& f) { return ProjectState(f, "Aari.mdb"); },
        [] {
            CCollectedMessages batch;
            CQM1Doc doc;
            doc.TakePendingChangesBeforeOpening(u"Aari");
        });
}

// A kill anywhere while a project takes the new ontology from its pending row
// leaves it with its old rows and version or with the new ones; opening it
// again then gives it the rows the other project has, once.
TEST(NewOntologyKillLater, AKillWhileAProjectTakesThePendingOntologyLeavesItWholeAndOpeningItCompletesIt)
{
    if (std::getenv(PendingOntologyKillAt) || std::getenv(RefusedInstallKillAt) || std::getenv(InstallLaterFolder) ||
        std::getenv(RemapKillAt) || std::getenv(OutsideInstallKillAt))
        return;
    const char* home = std::getenv("ZARN_HOME");
    const std::string oldHome = home ? home : "";
    killed_child::KillAtEachPoint("NewOntologyKill.PendingOntologyChild", PendingOntologyKillAt,
        PendingOntologyReport, 24, [&](const killed_child::WholeChange& whole, const std::string& folder) {
            const std::string left = ProjectState(folder, "Aari.mdb");
            EXPECT_TRUE(left == whole.before || left == whole.after) << left;
            ::setenv("ZARN_HOME", folder.c_str(), 1);
            {
                CCollectedMessages batch;
                CQM1Doc doc;
                EXPECT_TRUE(doc.TakePendingChangesBeforeOpening(u"Aari"));
            }
            CDaoDatabase::ReleaseAllConnections();
            EXPECT_EQ(ProjectState(folder, "Aari.mdb"), whole.after);
            EXPECT_EQ(ProjectState(folder, "Aari.mdb"), ProjectState(folder, "English.mdb"));
            EXPECT_EQ(killed_child::Query(folder + "/Ontology.mdb", "SELECT count(*) FROM PendingChanges"), "0\n");
        });
    ::setenv("ZARN_HOME", oldHome.c_str(), 1);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
