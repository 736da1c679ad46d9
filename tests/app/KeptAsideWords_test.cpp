// A row kept aside names the same words when it comes back as when it went:
// Orpah respelled by one delivered ontology (her mapping kept aside), then a
// stem entered with New Target Stem, or the words replaced by Import
// Components, then Orpah back. Judged from the files, with the project in
// the folder at both installations or away at both.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ImportZARNComponentsDlg.h"
#include "app/OpenerRegistrations.h"
#include "app/SelectTargetLanguage.h"
#include "docshared/NewRootFeaturesDlg.h"
#include "platform/ui/CollectedMessages.h"
#include "resources/FrameIds.h"
#include "tests/document/ConceptRows.h"
#include "tests/document/SpanningKill.h"
#include "tests/support/KilledChild.h"
#include "tests/views/Lexicon/TargetViewFixture.h"
#include "views/SourceAndTarget/SourceAndTargetView.h"
#include "views/SourceAndTarget/SourceAndTargetViewIds.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

namespace fs = std::filesystem;

// ImportReglossingOrpah: the other project's Orpah is another word of the
// same root (another gloss), which the row kept aside did not name.
enum class Between { NewTargetStem, ImportMovingOrpah, ImportWithoutOrpah, ImportReglossingOrpah };
enum class Where { InTheFolder, Away };

// The words a noun mapping row names, its stems' roots in its order.
std::string WordsOf(const std::string& project, const std::string& list)
{
    const std::vector<std::string> roots =
        spanning_kill::Lines(killed_child::Query(project, "SELECT Roots FROM Nouns ORDER BY ID"));
    std::string words;
    std::size_t start = 0;
    while (start < list.size()) {
        std::size_t end = list.find(',', start);
        if (end == std::string::npos)
            end = list.size();
        const int n = std::atoi(list.substr(start, end - start).c_str());
        words += (words.empty() ? "" : ",") +
                 (n >= 1 && n <= static_cast<int>(roots.size()) ? roots[static_cast<std::size_t>(n - 1)] : "?" +
                                                                      std::to_string(n));
        start = end + 1;
    }
    return words;
}

// Each noun concept with the words its row names, one a line.
std::vector<std::string> NamedWords(const std::string& dir, const std::string& project)
{
    const std::vector<std::string> nouns = spanning_kill::Lines(spanning_kill::Nouns(dir));
    const std::vector<std::string> lists = spanning_kill::Lines(
        killed_child::Query(project, "SELECT trim(coalesce(Mappings, '')) FROM Noun_Mappings_English ORDER BY ID"));
    std::vector<std::string> named;
    for (std::size_t k = 0; k < nouns.size() && k < lists.size(); ++k)
        named.push_back(nouns[k] + ": " + WordsOf(project, lists[k]));
    return named;
}

class KeptAsideWords : public TargetViewTest, public ::testing::WithParamInterface<std::tuple<Between, Where>> {
protected:
    void SetUp() override
    {
        TargetViewTest::SetUp();
        const char* home = std::getenv("ZARN_HOME");
        oldHome = home ? home : "";
        dir = m_folder.Path().ToUtf8();
    }
    void TearDown() override
    {
        CSelectTargetLanguage::BuildThetaGridRules = nullptr;
        ::setenv("ZARN_HOME", oldHome.c_str(), 1);
        TargetViewTest::TearDown();
    }
    // A delivered ontology installed at a start on English; what is said of
    // Kala, where it lies, when a person opens it.
    void Install(const std::string& sql, int version)
    {
        fs::copy_file(dir + "/Ontology.mdb", dir + "/Ontology.new");
        spanning_kill::Execute(dir + "/Ontology.new",
                               (std::string("DROP TABLE IF EXISTS ChangeLog; DROP TABLE IF EXISTS PendingChanges; ") +
                                sql + "; UPDATE OntologyVersion SET Version = '2." + std::to_string(version) + "'")
                                   .c_str());
        Hear(spanning_kill::StartOn(dir, u"English"));
        ASSERT_FALSE(fs::exists(dir + "/Ontology.new"));
        if (std::get<1>(GetParam()) == Where::Away)
            Hear(spanning_kill::StartOn(dir, kala));
        SetCurrentDirectory(m_folder.Path());
    }
    void Hear(const std::vector<CString>& texts)
    {
        for (const std::string& sentence : concept_rows::SaidOf("Kala", texts))
            said.push_back(sentence);
    }
    void CloseProject()
    {
        CloseFrame();
        m_doc.reset();
        CDaoDatabase::ReleaseAllConnections();
    }
    std::string dir, oldHome, file;
    CString kala;
    std::vector<std::string> said;
};

TEST_P(KeptAsideWords, ARowKeptAsideComesBackNamingTheWordsItNamed)
{
    const Between between = std::get<0>(GetParam());
    RegisterOpenerWindows();
    // Kala, the demo project, in the folder or away (opened by its path).
    if (std::get<1>(GetParam()) == Where::Away) {
        fs::create_directories(dir + "/away");
        file = dir + "/away/Kala.mdb";
        kala = CString::FromUtf8(file);
    } else {
        file = dir + "/Kala.mdb";
        kala = u"Kala";
    }
    fs::copy_file(dir + "/English.mdb", file);
    spanning_kill::StartOn(dir, kala);
    const std::vector<std::string> before = NamedWords(dir, file);
    const std::string orpah = "Orpah|Moabite wife of Chilion: Orpah";
    ASSERT_NE(std::find(before.begin(), before.end(), orpah), before.end());

    Install("UPDATE Nouns SET Roots='Orpa' WHERE Roots='Orpah'", 1);
    ASSERT_EQ(killed_child::Query(file, "SELECT Roots || ': ' || substr(Record, 1, instr(Record, '~!~') - 1) FROM "
                                        "SetAsideMappings"),
              "Orpah: 15\n");

    if (between == Between::NewTargetStem) {
        // "aardvark" entered in the Source and Target view: every stem moves
        // down one.
        auto* view = dynamic_cast<CSourceAndTargetView*>(OpenWithCommand(ID_ONTOLOGY_NOUNS, kala));
        ASSERT_NE(view, nullptr);
        AnswerPrompt(u"aardvark");
        m_script.OnDialog<CNewRootFeaturesDlg>([](CNewRootFeaturesDlg& d) { CTestScript::Click(d, IDOK); });
        AnswerGloss(u"anteater");
        CTestScript::Click(*view, IDC_ST_NEW_TARGET_STEM);
        CloseProject();
        ASSERT_EQ(killed_child::Query(file, "SELECT Roots FROM Nouns ORDER BY ID LIMIT 1"), "aardvark\n");
    } else {
        // The words of Mira, the demo project less one noun, taken in with
        // Import Components (no concept mappings).
        const std::string mira = dir + "/Mira.mdb";
        fs::copy_file(dir + "/English.mdb", mira);
        spanning_kill::Execute(mira, between == Between::ImportMovingOrpah    ? "DELETE FROM Nouns WHERE Roots='Naomi'"
                                     : between == Between::ImportWithoutOrpah ? "DELETE FROM Nouns WHERE Roots='Orpah'"
                                                                              : "UPDATE Nouns SET Glosses='a woman of "
                                                                                "Moab' WHERE Roots='Orpah'");
        auto* view = dynamic_cast<CSelectTargetLanguage*>(OpenWithCommand(ID_SELECT_TARGET_LANGUAGE, kala));
        ASSERT_NE(view, nullptr);
        m_script.AnswerFileDialog(CString::FromUtf8(mira));
        m_script.OnDialogOnce<CImportZARNComponentsDlg>([](CImportZARNComponentsDlg& dlg) {
            CTestScript::Click(dlg, IDC_TL_BROWSE);
            CTestScript::Click(dlg, IDC_IMPORT_WORDS_FEATURES_FORMS);
            CTestScript::Click(dlg, IDOK);
        });
        {
            CCollectedMessages boxes;
            CTestScript::Click(*view, IDC_TL_IMPORT_COMPONENTS);
            ASSERT_FALSE(boxes.Texts().empty());
            EXPECT_EQ(boxes.Texts().back(),
                      CString(u"The items you selected have been imported from the specified language database."));
        }
        CloseProject();
    }

    Install("UPDATE Nouns SET Roots='Orpah' WHERE Roots='Orpa'", 2);
    Hear(spanning_kill::StartOn(dir, kala));
    const std::vector<std::string> after = NamedWords(dir, file);
    if (between == Between::NewTargetStem) {
        EXPECT_EQ(after, before);
    } else {
        const std::string expected =
            between == Between::ImportMovingOrpah ? orpah : "Orpah|Moabite wife of Chilion: ";
        EXPECT_NE(std::find(after.begin(), after.end(), expected), after.end());
    }
    const std::string removed = concept_rows::Removed("Orpah", "Moabite wife of Chilion");
    const std::string back = concept_rows::Back("Orpah", "Moabite wife of Chilion");
    const std::vector<std::string> expectedSaid =
        between == Between::ImportWithoutOrpah || between == Between::ImportReglossingOrpah
            ? std::vector<std::string>{removed}
            : std::vector<std::string>{removed, back};
    EXPECT_EQ(said, expectedSaid);
    EXPECT_EQ(killed_child::Query(file, "SELECT count(*) FROM SetAsideMappings"), "0\n");
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Between, Where>>& info)
{
    const char* const between[] = {"NewTargetStem", "ImportMovingOrpah", "ImportWithoutOrpah",
                                   "ImportReglossingOrpah"};
    return std::string(between[static_cast<int>(std::get<0>(info.param))]) +
           (std::get<1>(info.param) == Where::Away ? "_Away" : "_InTheFolder");
}

INSTANTIATE_TEST_SUITE_P(Cases, KeptAsideWords,
                         ::testing::Combine(::testing::Values(Between::NewTargetStem, Between::ImportMovingOrpah,
                                                              Between::ImportWithoutOrpah,
                                                              Between::ImportReglossingOrpah),
                                            ::testing::Values(Where::InTheFolder, Where::Away)),
                         CaseName);

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
