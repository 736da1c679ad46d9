// Import Components from its dialog, as a person reaches it, when a step
// fails: the domain names or a form field cannot be stored, or a write fails
// while the program goes on (the engine refusing, the disk full) at each
// write and commit in turn. The import is one change: the project's file
// holds its old components or every one chosen, memory holds what the file
// holds, and a failure is said, never "imported".
#include "resources/ResourceIds.h"
#include "app/SelectTargetLanguage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/ImportZARNComponentsDlg.h"
#include "tests/document/SpanningKill.h"
#include "tests/support/FailedWrites.h"
#include "tests/support/KilledChild.h"
#include "tests/support/MainFrameFixture.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/Shards.h"
#include "views/SourceAndTarget/SourceAndTargetView.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

namespace fs = std::filesystem;

const CString Imported = u"The items you selected have been imported from the specified language database.";
const CString NotImported =
    u"These items could not be imported from Tiny: the lexicon.  Nothing in this project was changed.";

// The person of a run, who cannot know whether it fails: "Tiny" chosen in
// the dialog with its alphabet, entire lexicon and saved texts; any box
// answered OK and noted.
class ImportingPerson : public CTestScript {
public:
    ImportingPerson()
    {
        OnDialogOnce<CImportZARNComponentsDlg>([](CImportZARNComponentsDlg& dlg) {
            const std::vector<CString> offered = CTestScript::ComboEntries(dlg, IDC_TL_LANGUAGE_LIST);
            for (std::size_t i = 0; i < offered.size(); ++i)
                if (offered[i] == u"Tiny")
                    CTestScript::Select(dlg, IDC_TL_LANGUAGE_LIST, static_cast<int>(i));
            CTestScript::SetCheck(dlg, IDC_IMPORT_ALPHABET, true);
            CTestScript::SetCheck(dlg, IDC_IMPORT_SAVED_TEXTS, true);
            CTestScript::Click(dlg, IDOK);
        });
    }
    std::vector<CString> shown;
    int MessageBox(const CString& text, const CString&, UINT) override
    {
        shown.push_back(text);
        return IDOK;
    }
};

// What Kala holds of what the import brings: its nouns with their plural
// form (no such field before), the nouns' domain names, its form names,
// its first noun mappings, its alphabet and its first saved verse of Ruth.
std::string StoredImport(const std::string& folder)
{
    const std::string kala = folder + "/Kala.mdb";
    return killed_child::Query(kala, "SELECT Roots || '|' || coalesce([Form 1], '') FROM Nouns ORDER BY ID") +
           killed_child::Query(kala, "SELECT coalesce(DomainNames, '') FROM SemanticDomainNames WHERE "
                                     "SyntacticCategory = 1") +
           killed_child::Query(kala, "SELECT FormName FROM LexicalFormNames ORDER BY ID") +
           killed_child::Query(kala, "SELECT coalesce(Mappings, '') FROM Noun_Mappings_English ORDER BY ID "
                                     "LIMIT 2") +
           killed_child::Query(kala, "SELECT count(*) FROM CharacterFeatureValues") +
           killed_child::Query(kala, "SELECT quote(Verse) FROM Target_EB_Ruth WHERE ID=1");
}

const char* const CategoryNames[] = {"Noun", "Verb", "Adjective", "Adverb", "Adposition", "Conjunction", "Pronoun",
                                     "Particle"};
const char* const CategoryTables[] = {"Nouns", "Verbs", "Adjectives", "Adverbs", "Adpositions", "Conjunctions",
                                      "Pronouns", "Particles"};

// An ontology and Greek and Hebrew lexicons of two concepts a category, and
// "Kala", a fresh project beside them, so that a run stays short; and "Tiny", a small project to import from:
// two nouns, one with a plural form, the nouns' domain names, a concept
// mapped, a short alphabet and a saved verse.
class ImportComponentsFailure : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        m_folder.CopyBuilt("Sample.mdb", "Kala.mdb");
        m_folder.CopyBuilt("Sample.mdb", "Tiny.mdb");
        folder = m_folder.Path().ToUtf8();
        const auto firstTwo = [](const std::string& table) {
            return "DELETE FROM " + table + " WHERE ID NOT IN (SELECT ID FROM " + table + " ORDER BY ID LIMIT 2);";
        };
        std::string ontology, mappings;
        for (int c = 0; c < 8; ++c) {
            ontology += firstTwo(CategoryTables[c]);
            mappings += firstTwo(std::string(CategoryNames[c]) + "_Mappings_English");
        }
        for (const char* lexicon : {"/Ontology.mdb", "/GreekLexicon.mdb", "/HebrewLexicon.mdb"})
            spanning_kill::Execute(folder + lexicon, ontology.c_str());
        for (const char* project : {"/Kala.mdb", "/Tiny.mdb"})
            spanning_kill::Execute(folder + project, mappings.c_str());
        spanning_kill::Execute(folder + "/Tiny.mdb",
            "ALTER TABLE Nouns ADD COLUMN \"Form 1\" VARCHAR(255);"
            "INSERT INTO Nouns (Roots, Glosses, SemanticDomains, \"Form 1\") VALUES ('bota', 'boat', 'Tools', ''),"
            "  ('kamu', 'friend', 'Kin', 'kamus');"
            "UPDATE SemanticDomainNames SET DomainNames = 'Kin|Tools' WHERE SyntacticCategory = 1;"
            "INSERT INTO LexicalFormNames (SyntacticCategory, FormName, FieldName) VALUES (1, 'Plural', 'Form 1');"
            "UPDATE Noun_Mappings_English SET Mappings = '2' WHERE ID = (SELECT min(ID) FROM Noun_Mappings_English);"
            "UPDATE Target_EB_Ruth SET Verse = 'A famine came.' WHERE ID = 1;"
            // Its saved texts are Ruth's five verses alone, so that a run
            // stays short.
            "DROP TABLE Target_EnglishGrammar_My_Examples;");
        const std::string alphabet =
            "ATTACH DATABASE '" + folder + "/English.mdb' AS demo;"
            "DELETE FROM Sorting_Sequence; INSERT INTO Sorting_Sequence SELECT * FROM demo.Sorting_Sequence;"
            "DELETE FROM PhoneticFeatures; INSERT INTO PhoneticFeatures SELECT * FROM demo.PhoneticFeatures;"
            "DELETE FROM CharacterFeatureValues;"
            "INSERT INTO CharacterFeatureValues SELECT * FROM demo.CharacterFeatureValues ORDER BY ID LIMIT 3;";
        spanning_kill::Execute(folder + "/Tiny.mdb", alphabet.c_str());
        fs::remove(folder + "/English.mdb");
    }
    CSelectTargetLanguage* OpenKala()
    {
        return dynamic_cast<CSelectTargetLanguage*>(OpenWithCommand(ID_SELECT_TARGET_LANGUAGE, u"Kala"));
    }
    // Kala as `kept` holds it, in the file and in memory.
    void PutBack(const std::string& kept)
    {
        m_doc->CloseDatabase();
        CDaoDatabase::ReleaseAllConnections();
        fs::copy_file(kept, folder + "/Kala.mdb", fs::copy_options::overwrite_existing);
        for (const char* side : {"-wal", "-shm"})
            fs::remove(folder + "/Kala.mdb" + side);
        m_doc->LoadTargetLexicon();
        m_doc->CloseDatabase();
        CDaoDatabase::ReleaseAllConnections();
    }
    // Where memory's nouns differ from Kala's rows ("" when they agree).
    std::string MemoryAgainstFile()
    {
        const CTargetLexicon::Category& nouns = *m_doc->TargetLexicon.Get(1);
        std::string shown;
        for (int i = 0; i < nouns.Count; ++i)
            shown += CTargetLexicon::StemOf(nouns.Roots[i]).ToUtf8() + "\n";
        const std::string stored = killed_child::Query(folder + "/Kala.mdb", "SELECT Roots FROM Nouns ORDER BY ID");
        return shown == stored ? "" : "memory shows\n" + shown + "the file holds\n" + stored;
    }
    enum class Failure { Refused, DiskFull, NearlyFull };
    void ExpectWholeOrNothingAtEveryWrite(Failure failure);
    // What the nouns' concept grid of the ontology view shows against what
    // the ontology and Kala hold ("" when they agree); the import view is
    // shown again after it.
    std::string ConceptGridAgainstFiles()
    {
        m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_ONTOLOGY_NOUNS), 0), 0);
        QApplication::processEvents();
        auto* grid = dynamic_cast<CSourceAndTargetView*>(m_frame->GetActiveView());
        if (!grid)
            return "the ontology view did not open";
        std::string shown;
        for (int i = 0; i < grid->GetConceptRowCount(); ++i) {
            CString cell;
            CDatatblValue value = grid->GetConceptsGrid().GetCells().GetItem(i, 2).GetValue();
            value.ToString(cell);
            shown += cell.ToUtf8() + "\n";
        }
        shown += std::to_string(grid->GetStemRowCount()) + " stems\n";
        m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_SELECT_TARGET_LANGUAGE), 0), 0);
        QApplication::processEvents();
        const std::string stored =
            killed_child::Query(folder + "/Kala.mdb", "SELECT coalesce(Mappings, '') FROM Noun_Mappings_English "
                                                      "ORDER BY ID") +
            killed_child::Query(folder + "/Kala.mdb", "SELECT count(*) || ' stems' FROM Nouns");
        return shown == stored ? "" : "the grid shows\n" + shown + "the files hold\n" + stored;
    }
    std::string folder;
};

}  // namespace

// A step the engine refuses while the rest would go through: the domain
// names cannot be stored, or the form field that Tiny's plurals need cannot
// be made (its name is one the engine refuses). Nothing of the import stays,
// and what was not imported is said once, with the refusal.
TEST_F(ImportComponentsFailure, AStepThatCannotBeStoredUndoesTheWholeImport)
{
    const struct {
        const char* name;
        const char* tiny;  // what Tiny holds besides
        bool refuseDomainNames;
        CString said;
    } cases[] = {
        {"the domain names refused", "", true,
            u"Couldn't update the record--Exception: refused by the test (Kala.mdb)"},
        {"a form field the engine cannot make",
            "ALTER TABLE Nouns ADD COLUMN \"Form 2!\" VARCHAR(255)", false,
            u"Couldn't create field--Exception: 'Form 2!' isn't a valid name. Make sure that it doesn't include "
            u"invalid characters or punctuation and that it isn't too long."},
    };
    const std::string fresh = folder + "/Kala.fresh";
    fs::copy_file(folder + "/Kala.mdb", fresh);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::copy_file(fresh, folder + "/Kala.mdb", fs::copy_options::overwrite_existing);
        if (*c.tiny)
            spanning_kill::Execute(folder + "/Tiny.mdb", c.tiny);
        if (c.refuseDomainNames)
            RefuseChangesOf(m_folder.Path() + u"/Kala.mdb", u"SemanticDomainNames");
        CSelectTargetLanguage* view = OpenKala();
        ASSERT_NE(view, nullptr);
        m_doc->CloseDatabase();
        CDaoDatabase::ReleaseAllConnections();
        const std::string before = StoredImport(folder);
        ImportingPerson person;
        CTestScript::Click(*view, IDC_TL_IMPORT_COMPONENTS);
        m_doc->CloseDatabase();
        CDaoDatabase::ReleaseAllConnections();
        EXPECT_EQ(person.shown, std::vector<CString>{NotImported + u"\n\n" + c.said});
        EXPECT_EQ(StoredImport(folder), before);
        EXPECT_EQ(MemoryAgainstFile(), "");
        m_frame->DestroyWindow();
        m_frame = nullptr;
    }
}

// Import Components run whole, then with the failAt-th write or commit
// refused, or the disk full at the failAt-th write of a file (nearly full:
// no write after it goes through, and a database not yet open cannot even be
// read), for each failAt until one is not met: Kala holds its old components
// or every one chosen, memory and the concept grid what the files hold, and
// a failure is said once, with its reason and its file.
void ImportComponentsFailure::ExpectWholeOrNothingAtEveryWrite(Failure failure)
{
    CSelectTargetLanguage* view = OpenKala();
    ASSERT_NE(view, nullptr);
    m_doc->CloseDatabase();
    CDaoDatabase::ReleaseAllConnections();
    const std::string kept = folder + "/Kala.kept";
    fs::copy_file(folder + "/Kala.mdb", kept);
    const std::string before = StoredImport(folder);
    // Kala is put back only when a run left it changed; the disk is watched
    // on the connections opened after it fills.
    const auto run = [&](long failAt, std::vector<CString>& shown) {
        if (StoredImport(folder) != before)
            PutBack(kept);
        ImportingPerson person;
        std::optional<failed_write::EveryConnection> failing;
        std::optional<failed_write::DiskFull> disk;
        if (failure == Failure::Refused) {
            failing.emplace(failAt);
        } else {
            m_doc->CloseDatabase();
            CDaoDatabase::ReleaseAllConnections();
            if (failure == Failure::NearlyFull)
                disk.emplace(failed_write::NearlyFull{}, failAt);
            else
                disk.emplace(failAt);
        }
        try {
            CTestScript::Click(*dynamic_cast<CSelectTargetLanguage*>(m_frame->GetActiveView()),
                               IDC_TL_IMPORT_COMPONENTS);
        } catch (const CDaoException& e) {
            ADD_FAILURE() << "the engine's error left the import: " << e.m_pErrorInfo->m_strDescription.ToUtf8();
        }
        shown = person.shown;
        m_doc->CloseDatabase();
        const bool failed = (failing && failing->Failed()) || (disk && disk->Failed());
        // The person looks at the concepts while the disk is still full.
        if (failure == Failure::NearlyFull) {
            EXPECT_EQ(ConceptGridAgainstFiles(), "");
        }
        return failed;
    };
    std::vector<CString> shown;
    ASSERT_FALSE(run(0, shown));
    ASSERT_EQ(shown, std::vector<CString>{Imported});
    const std::string whole = StoredImport(folder);
    ASSERT_NE(whole.find("kamu|kamus\nKin|Tools\nPlural\n2\n"), std::string::npos) << whole;
    ASSERT_NE(whole.find("'A famine came.'"), std::string::npos) << whole;
    // This shard's points, each until one is past the import's last write.
    const test_shards::Shard shard = test_shards::ThisShard();
    long failAt = shard.First();
    for (;; failAt = shard.Next(failAt)) {
        SCOPED_TRACE((failure != Failure::Refused ? "the file's write " : "the write or commit ") +
                     std::to_string(failAt) + " fails");
        const bool failed = run(failAt, shown);
        const std::string now = StoredImport(folder);
        EXPECT_EQ(MemoryAgainstFile(), "");
        if (!failed) {
            EXPECT_EQ(now, whole);
            break;
        }
        if (now == whole) {
            EXPECT_EQ(shown, std::vector<CString>{Imported});
            continue;
        }
        EXPECT_EQ(now, before);
        // One box: what was not imported (or could not be read), then the
        // first failure with the engine's reason and the file.
        ASSERT_EQ(shown.size(), 1u) << ::testing::PrintToString(shown);
        const CString& said = shown.front();
        EXPECT_TRUE(said.Find(u"These items could not be imported from Tiny: ") == 0 ||
                    said.Find(u"Tiny cannot be read: ") == 0)
            << said.ToUtf8();
        EXPECT_NE(said.Find(u".mdb)"), -1) << said.ToUtf8();
        if (::testing::Test::HasFatalFailure())
            return;
    }
    EXPECT_GT(failAt, 20);
}

TEST_F(ImportComponentsFailure, AWriteOrCommitRefusedLeavesTheProjectAsItWasOrEveryComponentImported)
{
    ExpectWholeOrNothingAtEveryWrite(Failure::Refused);
}

TEST_F(ImportComponentsFailure, TheDiskFullAtAnyWriteLeavesTheProjectAsItWasOrEveryComponentImported)
{
    ExpectWholeOrNothingAtEveryWrite(Failure::DiskFull);
}

TEST_F(ImportComponentsFailure, TheDiskNearlyFullSaysOnceWhyAndTheConceptGridStaysWhole)
{
    ExpectWholeOrNothingAtEveryWrite(Failure::NearlyFull);
}

// The disk full before OK is clicked: Tiny cannot even be read. That is said
// once, with the engine's reason and the file, and asks nothing (no question
// of another ontology's version); Kala, memory and the concept grid are as
// stored.
class ImportComponentsFullDisk : public ImportComponentsFailure {};
TEST_F(ImportComponentsFullDisk, ADiskFullBeforeOKSaysOnceWhyAndAsksNothing)
{
    ASSERT_NE(OpenKala(), nullptr);
    // The person has looked at the concepts before the disk filled.
    ASSERT_EQ(ConceptGridAgainstFiles(), "");
    auto* view = dynamic_cast<CSelectTargetLanguage*>(m_frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    const std::string before = StoredImport(folder);
    ImportingPerson person;
    {
        failed_write::DiskFull disk{failed_write::AlreadyFull{}};
        CTestScript::Click(*view, IDC_TL_IMPORT_COMPONENTS);
    }
    EXPECT_EQ(ConceptGridAgainstFiles(), "");
    m_doc->CloseDatabase();
    CDaoDatabase::ReleaseAllConnections();
    ASSERT_EQ(person.shown.size(), 1u) << ::testing::PrintToString(person.shown);
    const CString& said = person.shown.front();
    EXPECT_EQ(said.Find(u"These items could not be imported from Tiny.  Nothing in this project was changed.\n\n"), 0)
        << said.ToUtf8();
    EXPECT_NE(said.Find(u"disk I/O error (Tiny.mdb)"), -1) << said.ToUtf8();
    EXPECT_EQ(StoredImport(folder), before);
    EXPECT_EQ(MemoryAgainstFile(), "");
}

}  // namespace ZARN_UNITY_ID
}  // namespace
