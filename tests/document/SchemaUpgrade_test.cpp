#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "platform/testing.h"
#include "tests/support/KilledChild.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

const CString Warning =
    u"The English database will be automatically upgraded now.  Using Windows' Explorer, you may want to make a "
    u"backup copy of English.mdb at this time (before you click the OK button).";
const CString Completed = u"The automatic upgrade for English.mdb has been completed successfully.";

struct TableShape {
    long rows = 0;
    std::vector<CString> fields;
};

// Every table of a database of the test's program folder, by name.
std::map<CString, TableShape> Shapes(const CTestProgramFolder& folder, const char16_t* file)
{
    std::map<CString, TableShape> shapes;
    CDaoDatabase db;
    db.Open(folder.Path() + u"/" + file);
    for (int i = 0; i < db.GetTableDefCount(); ++i) {
        CDaoTableDefInfo info;
        db.GetTableDefInfo(i, info);
        CDaoTableDef table(&db);
        table.Open(info.m_strName);
        TableShape& shape = shapes[info.m_strName];
        shape.rows = table.GetRecordCount();
        for (int f = 0; f < table.GetFieldCount(); ++f) {
            CDaoFieldInfo field;
            table.GetFieldInfo(f, field);
            shape.fields.push_back(field.m_strName);
        }
    }
    return shapes;
}

const TableShape* Find(const std::map<CString, TableShape>& shapes, const CString& name)
{
    for (const auto& [n, shape] : shapes)
        if (n.CompareNoCase(name) == 0)
            return &shape;
    return nullptr;
}

bool HasField(const TableShape& shape, const CString& name)
{
    for (const CString& f : shape.fields)
        if (f.CompareNoCase(name) == 0)
            return true;
    return false;
}

// A column of a table as text: "null", the text, or the number.
std::vector<CString> Column(CQM1Doc& doc, LPCTSTR table, LPCTSTR field)
{
    std::vector<CString> values;
    EXPECT_TRUE(doc.OpenDatabase(u"English"));
    EXPECT_TRUE(doc.OpenTableRecordset(table));
    for (; !doc.CurrentRecordset->IsEOF(); doc.CurrentRecordset->MoveNext()) {
        const COleVariant v = doc.CurrentRecordset->GetFieldValue(field);
        CString text;
        if (v.IsText())
            text = v.bstrVal;
        else if (v.vt == VT_BOOL)
            text = v.boolVal ? u"true" : u"false";
        else if (v.vt == VT_I2)
            text.Format(u"%d", static_cast<int>(v.iVal));
        else if (v.vt == VT_I4)
            text.Format(u"%ld", static_cast<long>(v.lVal));
        else
            text = u"null";
        values.push_back(text);
    }
    return values;
}

class SchemaUpgrade : public ::testing::Test {
protected:
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

// An older project: some of Sample.mdb's tables, some of their fields, fewer
// rows, values of its own, a table Sample.mdb does not have, and a table
// named in another letter case.
const std::string OlderProject = R"(database "English.mdb"
table Database_Version
  ID Counter
  Version Single
  row Version=3.5
table Properties
  ID Counter
  Audiences Memo
  AlwaysUseSyntacticNames YesNo
  row Audiences="mine^;", AlwaysUseSyntacticNames=false
table column_widths
  ID Counter
  syntacticcategory Integer
  rows syntacticcategory
    7
table Target_EB_Ruth
  ID Counter
  Verse Memo
  rows Verse
    "my first verse"
    "my second verse"
table My_Own_Table
  ID Counter
  Note Text(20)
  row Note="keep"
)";

TEST_F(SchemaUpgrade, AnOlderProjectGainsWhatItLacksAndKeepsWhatItHas)
{
    folder.CopyBuilt("Sample.mdb");
    folder.Write(OlderProject);
    const auto before = Shapes(folder, u"English.mdb");
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    doc.UpgradeDatabase();

    EXPECT_EQ(script.MessageTexts(), (std::vector<CString>{Warning, Completed}));
    const float sampleVersion = doc.GetDatabaseVersion(u"Sample.mdb");
    EXPECT_EQ(doc.GetDatabaseVersion(u"English"), sampleVersion);

    // Every table and field of Sample.mdb, and at least its rows; a table
    // that was missing has exactly Sample.mdb's.
    const auto sample = Shapes(folder, u"Sample.mdb");
    const auto after = Shapes(folder, u"English.mdb");
    for (const auto& [name, shape] : sample) {
        const TableShape* project = Find(after, name);
        ASSERT_TRUE(project) << name.ToUtf8();
        for (const CString& field : shape.fields)
            EXPECT_TRUE(HasField(*project, field)) << name.ToUtf8() << "." << field.ToUtf8();
        if (Find(before, name))
            EXPECT_GE(project->rows, shape.rows) << name.ToUtf8();
        else
            EXPECT_EQ(project->rows, shape.rows) << name.ToUtf8();
    }
    // The table in another letter case is the same table, completed.
    EXPECT_EQ(after.count(u"Column_Widths"), 0u);
    EXPECT_EQ(Column(doc, u"column_widths", u"syntacticcategory"), std::vector<CString>{u"7"});

    // The settings row: the project's values stay, a new field takes the
    // reference's setting.
    EXPECT_EQ(Column(doc, u"Properties", u"Audiences"), std::vector<CString>{u"mine^;"});
    EXPECT_EQ(Column(doc, u"Properties", u"AlwaysUseSyntacticNames"), std::vector<CString>{u"false"});
    EXPECT_EQ(Column(doc, u"Properties", u"AlternateTargetGrammar"), std::vector<CString>{u"English"});
    // The saved verses stay and the missing verse rows follow them.
    const std::vector<CString> verses = Column(doc, u"Target_EB_Ruth", u"Verse");
    ASSERT_EQ(verses.size(), 5u);
    EXPECT_EQ(verses[0], CString(u"my first verse"));
    EXPECT_EQ(verses[1], CString(u"my second verse"));
    EXPECT_EQ(Column(doc, u"My_Own_Table", u"Note"), std::vector<CString>{u"keep"});

    // Stamped: opening again changes nothing and says nothing.
    script.ClearMessages();
    doc.UpgradeDatabase();
    EXPECT_TRUE(script.MessageTexts().empty());
    const auto again = Shapes(folder, u"English.mdb");
    for (const auto& [name, shape] : after)
        EXPECT_EQ(again.at(name).rows, shape.rows) << name.ToUtf8();
}

TEST_F(SchemaUpgrade, AProjectFromBeforeTheEnglishGrammarSideOfMyExamplesGainsIt)
{
    // A project made from an older reference database: everything but the
    // table that holds the notes, best and manual analyses of My Examples.
    const CString table = u"Target_EnglishGrammar_My_Examples";
    folder.CopyBuilt("Sample.mdb");
    folder.CopyBuilt("Sample.mdb", "English.mdb");
    {
        CDaoDatabase db;
        db.Open(folder.Path() + u"/English.mdb");
        db.DeleteTableDef(table);
    }
    doc.SetDatabaseVersion(3.5f);
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    doc.UpgradeDatabase();
    EXPECT_EQ(script.MessageTexts(), (std::vector<CString>{Warning, Completed}));
    const auto project = Shapes(folder, u"English.mdb");
    ASSERT_TRUE(project.count(table));
    EXPECT_EQ(project.at(table).rows, 500);
    EXPECT_EQ(project.at(table).fields, Shapes(folder, u"Sample.mdb").at(table).fields);

    // Example 2 of My Examples, read and written through the document.
    script.ClearMessages();
    doc.CurrentSourceTextType = 6;
    doc.SaveVerseNote(11, 1, 2, TRUE, u"my note", u"my fonts");
    CString notes, fonts;
    doc.GetVerseNotes(11, 1, 2, FALSE, notes, fonts);
    EXPECT_EQ(notes, CString(u"my note"));
    EXPECT_EQ(fonts, CString(u"my fonts"));
    doc.SaveTargetVerse(6, 11, 1, 2, 2, u"second audience", TRUE);
    CString residue;
    EXPECT_EQ(doc.GetSavedTargetVerse(residue, 11, 1, 2, 6, TRUE, TRUE), CString(u"\r\nsecond audience\r\n"));
    doc.SetAnalyzersBestAnalysis(11, 1, 2, 6, u"~\\wd best");
    EXPECT_EQ(Column(doc, table, u"AnalyzersBestAnalysis")[1], CString(u"~\\wd best"));
    ASSERT_TRUE(doc.OpenTableRecordset(table));
    doc.CurrentRecordset->SetAbsolutePosition(1);
    doc.CurrentRecordset->Edit();
    doc.CurrentRecordset->SetFieldValue(u"Manual Analysis", CString(u"by hand"));
    doc.CurrentRecordset->Update();
    EXPECT_EQ(doc.GetManualAnalysis(11, 1, 2, 6), CString(u"by hand"));
    EXPECT_EQ(doc.GetManualAnalysis(11, 1, 3, 6), CString());
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(SchemaUpgrade, AFailureLeavesTheOldProjectAndTheNextRunUpgradesItWhole)
{
    folder.CopyBuilt("Sample.mdb");
    // The settings row cannot be added: the reference's setting does not fit
    // the project's shorter field.
    folder.Write(R"(database "English.mdb"
table Database_Version
  ID Counter
  Version Single
  row Version=3.5
table Properties
  ID Counter
  AlternateTargetGrammar Text(5)
)");
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    doc.UpgradeDatabase();
    ASSERT_EQ(script.MessageTexts().size(), 2u);
    EXPECT_EQ(script.MessageTexts()[0], Warning);
    EXPECT_EQ(script.MessageTexts()[1].Left(38), CString(u"Couldn't add a new record--Exception: "));
    EXPECT_FLOAT_EQ(doc.GetDatabaseVersion(u"English"), 3.5f);
    // The tables and fields made before the failure are gone again.
    const auto failed = Shapes(folder, u"English.mdb");
    EXPECT_EQ(failed.size(), 2u);
    EXPECT_EQ(failed.at(u"Properties").fields, (std::vector<CString>{u"ID", u"AlternateTargetGrammar"}));

    // The person mends the field; the next opening finishes the work.
    doc.CloseDatabase();
    {
        CDaoDatabase db;
        db.Open(folder.Path() + u"/English.mdb");
        CDaoTableDef table(&db);
        table.Open(u"Properties");
        table.DeleteField(u"AlternateTargetGrammar");
    }
    script.ClearMessages();
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    doc.UpgradeDatabase();
    EXPECT_EQ(script.MessageTexts(), (std::vector<CString>{Warning, Completed}));
    EXPECT_EQ(doc.GetDatabaseVersion(u"English"), doc.GetDatabaseVersion(u"Sample.mdb"));
    // Tables completed by the first run were not filled twice.
    const auto sample = Shapes(folder, u"Sample.mdb");
    const auto project = Shapes(folder, u"English.mdb");
    for (const auto& [name, shape] : sample) {
        ASSERT_TRUE(project.count(name)) << name.ToUtf8();
        EXPECT_EQ(project.at(name).rows, shape.rows) << name.ToUtf8();
        EXPECT_EQ(project.at(name).fields.size(), shape.fields.size()) << name.ToUtf8();
    }
    EXPECT_EQ(Column(doc, u"Properties", u"AlternateTargetGrammar"), std::vector<CString>{u"English"});
}

// Only an equal stamp leaves the project alone; a newer one is upgraded as an
// older one is, warned and reported, and takes Sample.mdb's stamp.
TEST_F(SchemaUpgrade, OnlyAnEqualStampLeavesTheProjectAlone)
{
    folder.CopyBuilt("Sample.mdb");
    const float sampleVersion = doc.GetDatabaseVersion(u"Sample.mdb");
    for (const char* version : {"3.91", "9.25"}) {
        folder.Write(std::string(R"(database "English.mdb"
table Database_Version
  ID Counter
  Version Single
  row Version=)") + version + "\n");
        const bool equal = doc.GetDatabaseVersion(u"English") == sampleVersion;
        if (!equal) {
            script.AnswerMessageBox(IDOK);
            script.AnswerMessageBox(IDOK);
        }
        doc.UpgradeDatabase();
        EXPECT_EQ(script.MessageTexts(), equal ? std::vector<CString>{} : (std::vector<CString>{Warning, Completed}))
            << version;
        EXPECT_EQ(doc.GetDatabaseVersion(u"English"), sampleVersion) << version;
        const auto project = Shapes(folder, u"English.mdb");
        if (equal)
            EXPECT_EQ(project.size(), 1u) << version;
        else
            for (const auto& [name, shape] : Shapes(folder, u"Sample.mdb"))
                EXPECT_TRUE(Find(project, name)) << version << " " << name.ToUtf8();
        script.ClearMessages();
        doc.CloseDatabase();
        CDaoDatabase::ReleaseAllConnections();
        std::remove((folder.Path() + u"/English.mdb").ToUtf8().c_str());
    }
}

TEST_F(SchemaUpgrade, NewFieldsAndRowsTakeTheirValuesByName)
{
    folder.Write(R"(database "Sample.mdb"
table Database_Version
  ID Counter
  Version Single
  row Version=3.9
table Entries
  ID Counter
  Word Text(50)
  Gloss Text(50)
  Count Long default 7
  rows Word, Gloss, Count
    "alpha", "first", 1
    "beta", "second", 2
    "gamma", "third", 3
    "delta", "fourth", 4
table Features_Source
  ID Counter
  SyntacticCategory Integer
table "Odd Name-List's"
  ID Counter
  Item Text(20)
  rows Item
    "one"
    "two"
table Settings
  ID Counter
  Name Text(50)
  Flag YesNo
  Size Integer default 12
  row Name="reference", Flag=true, Size=20
database "English.mdb"
table Entries
  ID Counter
  Gloss Text(50)
  Note Text(20)
  Word Text(50)
  rows Gloss, Note, Word
    "mine", "n1", "w1"
    "ours", "n2", "w2"
table Settings
  ID Counter
  Size Integer
  row Size=14
)");
    // No stamp at all reads as 0: the table comes from the reference.
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    doc.UpgradeDatabase();
    EXPECT_EQ(script.MessageTexts(),
        (std::vector<CString>{u"Failed to open table 'Database_Version'.", Warning, Completed}));
    EXPECT_FLOAT_EQ(doc.GetDatabaseVersion(u"English"), 3.9f);

    // A list's new field gets its default, not the reference's first row;
    // added rows fill the fields of their names whatever the field order.
    EXPECT_EQ(Column(doc, u"Entries", u"Count"), (std::vector<CString>{u"7", u"7", u"3", u"4"}));
    EXPECT_EQ(Column(doc, u"Entries", u"Word"), (std::vector<CString>{u"w1", u"w2", u"gamma", u"delta"}));
    EXPECT_EQ(Column(doc, u"Entries", u"Gloss"), (std::vector<CString>{u"mine", u"ours", u"third", u"fourth"}));
    EXPECT_EQ(Column(doc, u"Entries", u"Note"), (std::vector<CString>{u"n1", u"n2", u"null", u"null"}));
    // The settings row takes the reference's settings for its new fields
    // and keeps its own.
    EXPECT_EQ(Column(doc, u"Settings", u"Name"), std::vector<CString>{u"reference"});
    EXPECT_EQ(Column(doc, u"Settings", u"Flag"), std::vector<CString>{u"true"});
    EXPECT_EQ(Column(doc, u"Settings", u"Size"), std::vector<CString>{u"14"});
    // A name with a blank, a dash and an apostrophe is the table's own name.
    const auto project = Shapes(folder, u"English.mdb");
    ASSERT_TRUE(project.count(u"Odd Name-List's"));
    EXPECT_EQ(project.at(u"Odd Name-List's").rows, 2);
    EXPECT_EQ(project.at(u"Odd Name-List's").fields.size(), 2u);
}

}  // namespace

namespace {

TEST_F(SchemaUpgrade, ANewTableHasOnlyItsCounterAndAnExistingNameIsRefused)
{
    folder.Write(R"(database "English.mdb"
table Words
  ID Counter
  Word Text(20)
  row Word="kept"
)");
    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    doc.CreateTable(u"New Table");
    ASSERT_TRUE(doc.CurrentTableDef);
    EXPECT_EQ(doc.CurrentTableDef->GetFieldCount(), 1);
    CDaoFieldInfo id;
    doc.CurrentTableDef->GetFieldInfo(0, id);
    EXPECT_EQ(id.m_strName, CString(u"ID"));
    EXPECT_TRUE(id.m_lAttributes & dbAutoIncrField);
    EXPECT_TRUE(script.MessageTexts().empty());

    script.AnswerMessageBox(IDOK);
    doc.CreateTable(u"words");
    ASSERT_EQ(script.MessageTexts().size(), 1u);
    EXPECT_EQ(script.MessageTexts()[0].Left(34), CString(u"Couldn't append Table--Exception: "));
    EXPECT_EQ(Column(doc, u"Words", u"Word"), std::vector<CString>{u"kept"});
}

}  // namespace

namespace {

TEST_F(SchemaUpgrade, ATableThatCannotBeMadeKeepsTheOldStampAndClaimsNoSuccess)
{
    folder.Write(R"(database "Sample.mdb"
table Database_Version
  ID Counter
  Version Single
  row Version=3.9
table Features_Source
  ID Counter
  SyntacticCategory Integer
table Settings
  ID Counter
  Name Text(50)
  row Name="reference"
database "English.mdb"
table Database_Version
  ID Counter
  Version Single
  row Version=3.0
table Words
  ID Counter
  Word Text(50)
)");
    // An index already holds the name the new table needs.
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((folder.Path() + u"/English.mdb").ToUtf8().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "CREATE INDEX \"Settings\" ON Words(Word)", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    for (int i = 0; i < 4; ++i)
        script.AnswerMessageBox(IDOK);
    doc.UpgradeDatabase();
    const std::vector<CString> shown = script.MessageTexts();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0], Warning);
    EXPECT_EQ(shown[1].Left(34), CString(u"Couldn't append Table--Exception: "));
    EXPECT_EQ(shown[2], CString(u"Failed to open table 'Settings'."));
    EXPECT_EQ(shown[3], CString(u"Something went wrong.  The table Settings doesn't exist in this target db."));
    EXPECT_FLOAT_EQ(doc.GetDatabaseVersion(u"English"), 3.0f);
    // The other tables were still brought up.
    EXPECT_TRUE(Shapes(folder, u"English.mdb").count(u"Features_Source"));
}


constexpr const char* UpgradeKillAt = "ZARN_TEST_UPGRADE_KILL_AT";
constexpr const char* UpgradeReport = "ZARN_TEST_UPGRADE_REPORT";
constexpr const char* UpgradeLaterFolder = "ZARN_TEST_UPGRADE_LATER_FOLDER";

// A settings row that gains two fields with the reference's values.
const std::string UpgradedSettings = R"(database "Sample.mdb"
table Database_Version
  ID Counter
  Version Single
  row Version=3.9
table Settings
  ID Counter
  Name Text(50)
  Flag YesNo
  Size Integer default 12
  row Name="reference", Flag=true, Size=20
database "English.mdb"
table Database_Version
  ID Counter
  Version Single
  row Version=3.5
table Settings
  ID Counter
  Size Integer
  row Size=14
)";

std::string SettingsAndStamp(const std::string& folder)
{
    const std::string project = folder + "/English.mdb";
    return killed_child::Query(project, "SELECT quote(Name) || '/' || quote(Flag) || '/' || quote(Size) FROM Settings") +
        killed_child::Query(project, "SELECT Version FROM Database_Version");
}

void Upgrade()
{
    CTestScript script;
    script.AnswerMessageBox(Warning, IDOK);
    script.AnswerMessageBox(Completed, IDOK);
    script.AnswerMessageBox(u"Failed to open table 'Features_Source'.", IDOK);
    CQM1Doc doc;
    doc.CurrentLanguage = u"English";
    doc.UpgradeDatabase();
    EXPECT_EQ(script.MessageTexts().back(), Completed);
}

// The child's half (the parent's below).
TEST(SchemaUpgradeKill, KilledChild)
{
    if (!std::getenv(UpgradeKillAt))
        GTEST_SKIP() << "run by the test below";
    CTestProgramFolder folder;
    folder.Write(UpgradedSettings);
    killed_child::RunWatchedEverywhere(UpgradeKillAt, UpgradeReport, folder.Path().ToUtf8(), &SettingsAndStamp,
                                       [] { Upgrade(); });
}

// The next opening, in the folder a killed child left.
TEST(SchemaUpgradeKill, LaterRunChild)
{
    const char* left = std::getenv(UpgradeLaterFolder);
    if (!left)
        GTEST_SKIP() << "run by the test below";
    ::setenv("ZARN_HOME", left, 1);
    Upgrade();
    CDaoDatabase::ReleaseAllConnections();
}

// Killed at any change, the upgrade is completed by the next opening: every
// new field with the value it came with, and the new stamp.
TEST(SchemaUpgradeKill, TheNextOpeningCompletesAnUpgradeKilledAnywhere)
{
    if (std::getenv(UpgradeKillAt) || std::getenv(UpgradeLaterFolder))
        return;
    const killed_child::WholeChange whole = killed_child::ExpectCompletedLater("SchemaUpgradeKill.KilledChild",
        UpgradeKillAt, UpgradeReport, "SchemaUpgradeKill.LaterRunChild", UpgradeLaterFolder, 1000, &SettingsAndStamp,
        [](const killed_child::WholeChange& whole, const std::string& folder, const std::string&) {
            EXPECT_EQ(SettingsAndStamp(folder), whole.after);
        });
    EXPECT_EQ(whole.after.substr(0, 21), "'reference'/-1/14\n3.9");
}

}  // namespace

namespace {

constexpr const char* WholeUpgradeKillAt = "ZARN_TEST_WHOLE_UPGRADE_KILL_AT";
constexpr const char* WholeUpgradeReport = "ZARN_TEST_WHOLE_UPGRADE_REPORT";
constexpr const char* WholeUpgradeLaterFolder = "ZARN_TEST_WHOLE_UPGRADE_LATER_FOLDER";

// A small reference and an older project: a table to add, new fields of the
// settings row that take the reference's values, new fields and missing
// rows of a list, and features to bring up.
const std::string UpgradeFixture = R"(database "Sample.mdb"
table Database_Version
  ID Counter
  Version Single
  row Version=3.9
table Features_Source
  ID Counter
  SyntacticCategory Integer
  FeatureName Text(50)
  rows SyntacticCategory, FeatureName
    1, "Number"
    1, "Person"
table Settings
  ID Counter
  Name Text(50)
  Flag YesNo
  Size Integer default 12
  row Name="reference", Flag=true, Size=20
table Entries
  ID Counter
  Word Text(50)
  Count Long default 7
  rows Word, Count
    "alpha", 1
    "beta", 2
    "gamma", 3
database "English.mdb"
table Database_Version
  ID Counter
  Version Single
  row Version=3.0
table Settings
  ID Counter
  Size Integer
  row Size=14
table Entries
  ID Counter
  Word Text(50)
  rows Word
    "mine"
)";

// Every table of a project: its definition and its rows, each value quoted.
std::string WholeProject(const std::string& folder)
{
    const std::string project = folder + "/English.mdb";
    std::istringstream tables(
        killed_child::Query(project, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    std::string all;
    for (std::string table; std::getline(tables, table);) {
        std::istringstream columns(killed_child::Query(
            project, ("SELECT name FROM pragma_table_info('" + table + "') ORDER BY cid").c_str()));
        std::string values;
        for (std::string column; std::getline(columns, column);)
            values += (values.empty() ? "" : " || '|' || ") + std::string("quote(\"") + column + "\")";
        all += killed_child::Query(project, ("SELECT sql FROM sqlite_master WHERE name = '" + table + "'").c_str());
        if (!values.empty())
            all += killed_child::Query(project,
                ("SELECT " + values + " FROM \"" + table + "\" ORDER BY rowid").c_str());
    }
    return all;
}

void AnswerUpgradeMessages(CTestScript& script)
{
    script.AnswerMessageBox(Warning, IDOK);
    script.AnswerMessageBox(Completed, IDOK);
}

// The child's half (the parent's below): the older project upgraded,
// watched at every change of every database.
TEST_F(SchemaUpgrade, KilledChild)
{
    if (!std::getenv(WholeUpgradeKillAt))
        GTEST_SKIP() << "run by the test below";
    folder.Write(UpgradeFixture);
    AnswerUpgradeMessages(script);
    killed_child::RunWatchedEverywhere(WholeUpgradeKillAt, WholeUpgradeReport, folder.Path().ToUtf8(), &WholeProject,
        [&] { doc.UpgradeDatabase(); });
}

// The next start, in the folder a killed child left: the project is opened
// (and so upgraded) again.
TEST(SchemaUpgradeKill, NextStartChild)
{
    const char* left = std::getenv(WholeUpgradeLaterFolder);
    if (!left)
        GTEST_SKIP() << "run by the test below";
    ::setenv("ZARN_HOME", left, 1);
    {
        CTestScript script;
        CQM1Doc doc;
        AnswerUpgradeMessages(script);
        doc.UpgradeDatabase();
        EXPECT_EQ(doc.GetDatabaseVersion(u"English"), doc.GetDatabaseVersion(u"Sample.mdb"));
    }
    CDaoDatabase::ReleaseAllConnections();
}

// A kill at any change leaves the project as it was or upgraded whole, and
// the next start makes it the project an upgrade without a kill makes.
TEST(SchemaUpgradeKill, AKillLeavesTheOldProjectOrTheNewAndTheNextStartCompletesIt)
{
    if (std::getenv(WholeUpgradeKillAt) || std::getenv(WholeUpgradeLaterFolder))
        return;
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("zarn-kill-upgrade-" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch);
    const std::string report = (scratch / "report").string();
    const std::string log = (scratch / "child.log").string();

    const int whole = killed_child::Run("SchemaUpgrade.KilledChild", WholeUpgradeKillAt, 0, WholeUpgradeReport, report, log);
    ASSERT_TRUE(WIFEXITED(whole) && WEXITSTATUS(whole) == 0) << killed_child::Bytes(log);
    const long changes = killed_child::ReadReport(report).changes;
    const std::string before = killed_child::Bytes(report + ".before");
    const std::string after = killed_child::Bytes(report + ".after");
    ASSERT_GT(changes, 0) << killed_child::Bytes(log);
    ASSERT_NE(after.find("14|'reference'|-1"), std::string::npos) << after;
    std::filesystem::remove_all(killed_child::ReadReport(report).folder);
    for (long at = 1; at <= changes; ++at) {
        SCOPED_TRACE("killed at change " + std::to_string(at) + " of " + std::to_string(changes));
        const int killed = killed_child::Run("SchemaUpgrade.KilledChild", WholeUpgradeKillAt, at, WholeUpgradeReport, report, log);
        ASSERT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGKILL) << killed_child::Bytes(log);
        const std::string left = killed_child::ReadReport(report).folder;
        const std::string now = WholeProject(left);
        EXPECT_TRUE(now == before || now == after) << now;
        const int later = killed_child::Run(
            "SchemaUpgradeKill.NextStartChild", "ZARN_TEST_UPGRADE_UNUSED", 0, WholeUpgradeLaterFolder, left, log);
        EXPECT_TRUE(WIFEXITED(later) && WEXITSTATUS(later) == 0) << killed_child::Bytes(log);
        EXPECT_EQ(WholeProject(left), after);
        std::filesystem::remove_all(left);
    }
    std::filesystem::remove_all(scratch);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
