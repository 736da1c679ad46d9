// A new project made from the Select a Target Language view while the
// program may be killed at any change of a row or commit: afterwards the
// program folder holds no new project the program would list and open, or
// the new project with its whole set-up (its ontology version and audience,
// the theta grid rules of its events and attributes, its complex concept
// rules).
#include "app/SelectTargetLanguage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/NewTLName.h"
#include "app/OpenerRegistrations.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "tests/support/KilledChild.h"
#include "tests/support/MainFrameFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

constexpr const char* KillAt = "ZARN_TEST_NEW_PROJECT_KILL_AT";
constexpr const char* Report = "ZARN_TEST_NEW_PROJECT_REPORT";

// The projects the program would list, and the set-up of the new one.
std::string ProjectsAndSetUp(const std::string& folder)
{
    std::string listed;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".mdb" ||
            !CSelectSyntacticCategoryDlg::IsLanguageFileName(CString::FromUtf8(name)) ||
            killed_child::Query(entry.path().string(), "SELECT count(*) FROM Properties") == "<cannot read>")
            continue;
        listed += name + "\n";
    }
    std::string state = "listed:\n" + listed;
    if (listed.find("Kala.mdb") == std::string::npos)
        return state;
    const std::string kala = folder + "/Kala.mdb";
    return state + killed_child::Query(kala, "SELECT Version FROM OntologyVersion") +
        killed_child::Query(kala, "SELECT CurrentAudience FROM Properties") +
        killed_child::Query(kala, "SELECT SyntacticCategory || '/' || Status || '/' || RulesName "
                                  "FROM Rules_ThetaGridAdjustments ORDER BY ID") +
        killed_child::Query(kala, "SELECT GroupName || '/' || GrammarTopics || '/' || Status "
                                  "FROM Rules_ComplexConcepts ORDER BY ID");
}

class NewProjectKill : public MainViewTest {
protected:
    void TearDown() override
    {
        CSelectTargetLanguage::BuildThetaGridRules = nullptr;
        MainViewTest::TearDown();
    }
};

}  // namespace

// The child's half (the parent's below): "Kala" made as a person makes it,
// the font dialog cancelled and the alphabet question answered No.
TEST_F(NewProjectKill, KilledChild)
{
    if (!std::getenv(KillAt))
        GTEST_SKIP() << "run by the test below";
    RegisterOpenerWindows();
    auto* view = dynamic_cast<CSelectTargetLanguage*>(OpenWithCommand(ID_SELECT_TARGET_LANGUAGE));
    ASSERT_NE(view, nullptr);
    m_script.OnDialogOnce<CNewTLName>([](CNewTLName& dlg) {
        CTestScript::SetText(dlg, IDC_NEW_TL_NAME, u"Kala");
        CTestScript::Click(dlg, IDOK);
    });
    m_script.CancelFontDialog();
    m_script.AnswerMessageBox(u"Does your language have an alphabet?", IDNO);
    killed_child::RunWatchedEverywhere(KillAt, Report, m_folder.Path().ToUtf8(), &ProjectsAndSetUp, [&] {
        CTestScript::Click(*view, IDC_TL_ADD_NEW_LANGUAGE);
        QApplication::processEvents();
    });
    EXPECT_EQ(m_doc->CurrentLanguage, u"Kala");
}

TEST(NewProjectKills, AKillLeavesNoNewProjectOrTheWholeOne)
{
    if (std::getenv(KillAt))
        return;
    const killed_child::WholeChange whole =
        killed_child::ExpectOldOrNew("NewProjectKill.KilledChild", KillAt, Report, 16, &ProjectsAndSetUp);
    EXPECT_EQ(whole.before, "listed:\nEnglish.mdb\n");
    EXPECT_NE(whole.after.find("Theta Grid Adjustment"), std::string::npos) << whole.after.substr(0, 300);
    EXPECT_NE(whole.after.find("1Afamine"), std::string::npos) << whole.after.substr(0, 300);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
