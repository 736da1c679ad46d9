// A project opened by its whole path outside the program folder, as Browse
// opens one: everything the document reads of it and writes into it is what
// it reads and writes for the same project opened by its name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "document/QM1Doc.h"
#include "platform/dao.h"
#include "platform/testing.h"
#include "platform/ui/qt/QtText.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ProjectRows.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Every table of a database as text, rows in ID order: two copies of a
// project compare equal when they hold the same.
CString StoredText(const CString& file, const CString& only = CString())
{
    CDaoDatabase db;
    db.Open(file, FALSE, TRUE, u"");
    CString text;
    const int tables = db.GetTableDefCount();
    for (int t = 0; t < tables; ++t) {
        CDaoTableDefInfo info;
        db.GetTableDefInfo(t, info);
        if (info.m_strName.Left(7) == u"sqlite_" || (!only.IsEmpty() && info.m_strName != only))
            continue;
        text += u"[" + info.m_strName + u"]\n";
        CDaoRecordset rs(&db);
        rs.Open(dbOpenTable, info.m_strName);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            for (short f = 0; f < rs.GetFieldCount(); ++f)
                text += ShownFieldValue(rs.GetFieldValue(f)) + u"|";
            text += u"\n";
        }
    }
    return text;
}

// The first line where two stored texts differ, empty when they are equal.
std::string FirstDifference(const CString& a, const CString& b)
{
    int start = 0;
    while (start < a.GetLength() || start < b.GetLength()) {
        const int endA = a.Find(u'\n', start);
        const int endB = b.Find(u'\n', start);
        const CString lineA = a.Mid(start, endA < 0 ? a.GetLength() - start : endA - start);
        const CString lineB = b.Mid(start, endB < 0 ? b.GetLength() - start : endB - start);
        if (lineA != lineB)
            return lineA.ToUtf8() + "\n  against\n" + lineB.ToUtf8();
        if (endA < 0)
            break;
        start = endA + 1;
    }
    return std::string();
}

// The demo project twice: "English" of the program folder, opened by its
// name, and a copy of it in a folder of its own, opened by its path.
class ProjectByPathTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"English.mdb", "Sample.mdb", "Ontology.mdb", "Bible.mdb"})
            folder.CopyBuilt(name);
        std::filesystem::create_directories(Elsewhere().ToUtf8());
        std::filesystem::copy_file(std::filesystem::path(ZARN_PROGRAM_DIR) / "English.mdb",
            (Elsewhere() + u"/English.mdb").ToUtf8(), std::filesystem::copy_options::overwrite_existing);
        byName.CurrentLanguage = u"English";
        byPath.CurrentLanguage = PathProject();
    }
    void TearDown() override
    {
        CDaoDatabase::ReleaseAllConnections();
        std::error_code ec;
        std::filesystem::remove_all(Elsewhere().ToUtf8(), ec);
    }
    CString Elsewhere() const { return folder.Path() + u"-elsewhere"; }
    CString PathProject() const { return Elsewhere() + u"/English.mdb"; }
    CString NamedProject() const { return folder.Path() + u"/English.mdb"; }

    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc byName;
    CQM1Doc byPath;
};

// Every category's features of both sides, with their values and marks.
CString AllFeatures(CQM1Doc& doc)
{
    CString text;
    for (int target = 0; target < 2; ++target) {
        for (int category : {1, 2, 3, 4, 5, 6, 7, 8, 101, 102, 103, 104, 105}) {
            const int count = doc.GetFeatureCount(category, target, CString());
            text.AppendFormat(u"%s%d:%d ", target ? u"T" : u"S", category, count);
            for (int n = 1; n <= count; ++n) {
                const CString name = doc.GetFeatureName(category, n, target, CString());
                text += name + u"=" + doc.LookupFeatureValues(category, name, target, CString()) + u" ";
            }
            if (!target)
                text += u"hidden " + doc.GetHiddenSourceFeatures(category) + u"\n";
        }
    }
    return text;
}

// The demo's feature-copying rule saved as its editor saves it, turned off:
// its copied features leave every rule that addresses them by position.
void TurnOffCopyingRule(CQM1Doc& d)
{
    ASSERT_TRUE(d.OpenDatabase(d.CurrentLanguage) && d.OpenTableRecordset(u"Rules_FeatureCopying"));
    CDaoRecordset& rs = *d.CurrentRecordset;
    auto text = [&](LPCTSTR field) { return ShownFieldValue(rs.GetFieldValue(field)); };
    auto number = [&](LPCTSTR field) { return static_cast<int>(rs.GetFieldValue(field).ToLong()); };
    const CString name = text(u"RulesName"), feature = text(u"SourceFeature"), structure = text(u"Structure"),
                  newName = text(u"NewName"), comment = text(u"Comment"), commentFonts = text(u"CommentFonts"),
                  nameFonts = text(u"NameFonts"), widths = text(u"ColumnWidth"), value = text(u"DefaultValue"),
                  characters = text(u"DefaultCharacters"), topics = text(u"GrammarTopics"),
                  outputs = text(u"OutputStructures");
    const int source = number(u"SourceSyntacticCategory"), type = number(u"TypeOfRule");
    ASSERT_EQ(feature, CString(u"Number^Person^"));
    d.SaveFeatureCopyingRule(0, 2, u"Subject Agreement", name, source, feature, structure, newName, comment,
        commentFonts, FALSE, nameFonts, widths, value, characters, topics, type, outputs);
}

// What the program reads of the current project through the services that
// once refused a path, by name and by path alike; each read gives
// something for the demo.
TEST_F(ProjectByPathTest, EveryReadOfTheProjectGivesWhatItGivesByName)
{
    struct Read {
        const char* what;
        std::function<CString(CQM1Doc&)> read;
    };
    const std::vector<Read> reads = {
        {"features", AllFeatures},
        {"noun features while generating",
            [](CQM1Doc& d) {
                d.LoadFeatureCache(CString());
                ++GeneratorBusyCount;
                CString names;
                for (int n = 1; n <= d.GetFeatureCount(1, FALSE, CString()); ++n)
                    names += d.GetFeatureName(1, n, FALSE, CString()) + u"|";
                --GeneratorBusyCount;
                return names;
            }},
        {"phonetic features",
            [](CQM1Doc& d) {
                CString text;
                text.Format(u"%d:", d.GetPhoneticFeatureCount(CString()));
                for (int n = 1; n <= d.GetPhoneticFeatureCount(CString()); ++n)
                    text += d.GetPhoneticFeatureName(n, CString()) + u"|";
                return text;
            }},
        {"rows counted",
            [](CQM1Doc& d) {
                CString text;
                text.Format(u"%d", d.CountTableRows(d.CurrentLanguage, u"Nouns"));
                return text;
            }},
        {"sorting sequence", [](CQM1Doc& d) { return d.GetCharacterTablesFromDatabase(d.CurrentLanguage, u"Sorting_Sequence"); }},
        {"table as text", [](CQM1Doc& d) { return d.ReadTableFromDatabase(d.CurrentLanguage, u"PhoneticFeatures"); }},
        {"lexical rules' extra morphemes",
            [](CQM1Doc& d) {
                CString text;
                for (int category = 1; category <= 4; ++category)
                    for (int modification = 0; modification <= 10; ++modification)
                        text += d.GetExtraMorphemeForms(category, modification, CString());
                return text + u"end";
            }},
    };
    for (const Read& r : reads) {
        SCOPED_TRACE(r.what);
        const CString named = r.read(byName);
        EXPECT_FALSE(named.IsEmpty());
        EXPECT_EQ(r.read(byPath).ToUtf8(), named.ToUtf8());
    }
    // The demo's nouns have 16 source features and the project one
    // phonetic feature.
    EXPECT_EQ(byPath.GetFeatureCount(1, FALSE, CString()), 16);
    EXPECT_EQ(byPath.GetPhoneticFeatureCount(CString()), 1);
    EXPECT_TRUE(script.MessageTexts().empty());
}

// The changes of features, of rules that address features by position and
// of My Examples store in the file opened by its path exactly what they
// store in the project opened by its name.
TEST_F(ProjectByPathTest, EveryChangeStoresWhatItStoresByName)
{
    struct Change {
        const char* what;
        std::function<void(CQM1Doc&)> change;
        // A table of rules the change rewrites besides its own rows.
        const char16_t* rewritten = nullptr;
    };
    const std::vector<Change> changes = {
        {"feature values", [](CQM1Doc& d) { d.SetFeatureValues(1, u"Gender", u"Masculine/M|Feminine/F|Common/C|", TRUE); }},
        {"a source feature renamed", [](CQM1Doc& d) { d.RenameFeature(1, u"Polarity", u"Negation", FALSE); }},
        {"a source feature reset", [](CQM1Doc& d) { d.ResetSourceFeature(1, u"Negation"); }},
        {"a target feature added", [](CQM1Doc& d) { EXPECT_EQ(d.AddTargetFeature(2, u"Aspect"), 1); },
            u"Rules_Spellout"},
        {"a target feature deleted", [](CQM1Doc& d) { d.DeleteTargetFeature(1, u"Noun Type"); }},
        {"a copying rule turned off and saved", TurnOffCopyingRule, u"Rules_Spellout"},
        {"an example",
            [](CQM1Doc& d) {
                EXPECT_TRUE(d.SaveMyExample(d.CurrentLanguage, 3, u"The man [walked].", TRUE));
                EXPECT_EQ(d.GetMyExample(d.CurrentLanguage, 3, TRUE), CString(u"The man [walked]."));
            }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        const CString before = StoredText(NamedProject());
        const CString rulesBefore = c.rewritten ? StoredText(NamedProject(), c.rewritten) : CString();
        c.change(byName);
        c.change(byPath);
        const CString named = StoredText(NamedProject());
        EXPECT_NE(FirstDifference(named, before), std::string());
        if (c.rewritten)
            EXPECT_NE(FirstDifference(StoredText(NamedProject(), c.rewritten), rulesBefore), std::string());
        EXPECT_EQ(FirstDifference(StoredText(PathProject()), named), std::string());
    }
    EXPECT_TRUE(script.MessageTexts().empty());
}

// An older copy opened by its path is upgraded in place: the messages name
// the project and the file it was opened by, and the copy takes the new
// version.
TEST_F(ProjectByPathTest, AnOlderCopyIsUpgradedWhereItLies)
{
    {
        CDaoDatabase db;
        db.Open(PathProject());
        db.Connection().Execute(u"UPDATE Database_Version SET Version=1.5");
    }
    CDaoDatabase::ReleaseAllConnections();
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    byPath.UpgradeDatabase();
    EXPECT_EQ(script.MessageTexts(),
        (std::vector<CString>{u"The English database will be automatically upgraded now.  Using Windows' Explorer, "
                              u"you may want to make a backup copy of " + PathProject() +
                                  u" at this time (before you click the OK button).",
            u"The automatic upgrade for " + PathProject() + u" has been completed successfully."}));
    EXPECT_EQ(byPath.GetDatabaseVersion(PathProject()), byPath.GetDatabaseVersion(u"Sample.mdb"));
}

// The captions every window of the program takes while it lives.
class CaptionRecorder : public QObject {
public:
    CaptionRecorder() { qApp->installEventFilter(this); }
    ~CaptionRecorder() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowTitleChange)
            if (auto* widget = qobject_cast<QWidget*>(watched))
                captions.push_back(FromQString(widget->windowTitle()));
        return false;
    }
    bool Shown(const CString& caption) const
    {
        return std::find(captions.begin(), captions.end(), caption) != captions.end();
    }
    std::vector<CString> captions;
};

// The progress windows of a project opened by its path name the project,
// as they do for the project opened by its name.
TEST_F(ProjectByPathTest, ProgressWindowsNameTheProjectNotItsPath)
{
    {
        CDaoDatabase db;
        db.Open(PathProject());
        db.Connection().Execute(u"UPDATE Database_Version SET Version=1.5");
    }
    CDaoDatabase::ReleaseAllConnections();
    CaptionRecorder recorder;
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    byPath.UpgradeDatabase();
    // as an opening does: the project's settings before its lists
    byPath.LoadFlagProperties();
    ASSERT_EQ(byPath.HasAlphabet, 1);
    ASSERT_GT(byPath.LoadTargetCategory(1), 0);
    byPath.LoadCharacterValueTable();
    for (const CString& caption : {u"Updating English.mdb ...", u"Loading English Nouns...",
             u"Loading English Phonetic Features ..."})
        EXPECT_TRUE(recorder.Shown(caption)) << caption.ToUtf8();
    for (const CString& caption : recorder.captions)
        EXPECT_EQ(caption.Find(Elsewhere()), -1) << caption.ToUtf8();
}

// A bare name is the program folder's file even while a project of that
// file name is open from elsewhere, and the other way round.
TEST_F(ProjectByPathTest, ABareNameAndAPathOfOneFileNameOpenTheirOwnFiles)
{
    ASSERT_TRUE(byPath.OpenDatabase(PathProject()));
    ASSERT_TRUE(byPath.OpenDatabase(u"English"));
    EXPECT_EQ(byPath.CurrentDatabase->GetName(), NamedProject());
    ASSERT_TRUE(byPath.OpenDatabase(PathProject()));
    EXPECT_EQ(byPath.CurrentDatabase->GetName(), PathProject());
    ASSERT_TRUE(byPath.OpenDatabase(u"English.mdb"));
    EXPECT_EQ(byPath.CurrentDatabase->GetName(), NamedProject());
    ASSERT_TRUE(byPath.OpenDatabase(Elsewhere() + u"/English"));
    EXPECT_EQ(byPath.CurrentDatabase->GetName(), PathProject());
}

// Names read from data still stay in the program folder; only the open
// project (or the one whose examples are worked through) goes by its path.
TEST_F(ProjectByPathTest, OnlyTheProjectsOwnPathIsTakenForADatabaseName)
{
    EXPECT_TRUE(byPath.IsOpenableDatabaseName(u"Ontology"));
    EXPECT_TRUE(byPath.IsOpenableDatabaseName(PathProject()));
    EXPECT_TRUE(byPath.IsOpenableDatabaseName(Elsewhere() + u"/English"));
    EXPECT_FALSE(byPath.IsOpenableDatabaseName(Elsewhere() + u"/Other.mdb"));
    EXPECT_FALSE(byPath.IsOpenableDatabaseName(u"../English"));
    EXPECT_FALSE(byName.IsOpenableDatabaseName(NamedProject()));
    byName.MyExamplesProject = PathProject();
    EXPECT_TRUE(byName.IsOpenableDatabaseName(PathProject()));
    EXPECT_EQ(CQM1Doc::ProjectNameOf(PathProject()), CString(u"English"));
    EXPECT_EQ(CQM1Doc::ProjectNameOf(u"Kewa"), CString(u"Kewa"));
    EXPECT_EQ(byPath.CurrentProjectName(), CString(u"English"));
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
