// A new grammatical feature added from the target lexicon view, while the
// program may be killed at any moment, before the values window opens,
// while it is up, or during its OK: afterwards the project holds no trace of
// the feature, or the feature with its values, the rules rewritten for its
// place and every noun's code for it.
#include "tests/support/KilledChild.h"
#include "tests/views/Lexicon/TargetViewFixture.h"

#include <cstdlib>
#include <string>

#include "editors/RuleDialogs/RuleDialogWindows.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

constexpr const char* KillAtVariable = "ZARN_TEST_NEW_FEATURE_KILL_AT";
constexpr const char* ReportVariable = "ZARN_TEST_NEW_FEATURE_REPORT";

// The nouns' features with their values, the nouns' spellout rules and
// every noun's codes, as stored.
std::string NounFeatures(const std::string& folder)
{
    const std::string project = folder + "/English.mdb";
    return killed_child::Query(project, "SELECT quote(FeatureName) || quote(FeatureValues) FROM Features_Target "
                                        "WHERE SyntacticCategory = 1 ORDER BY ID") +
           killed_child::Query(project, "SELECT quote(RulesParsing) FROM Rules_Spellout WHERE SyntacticCategory = 1 "
                                        "ORDER BY ID") +
           killed_child::Query(project, "SELECT quote(Features) FROM Nouns ORDER BY ID");
}

class TargetFeatureKill : public TargetViewTest {};

}  // namespace

// The child's half (the parent's below): New in Features mode of the nouns,
// the feature's name, its two values and OK, watched from the first gesture.
TEST_F(TargetFeatureKill, KilledChild)
{
    if (!std::getenv(KillAtVariable))
        GTEST_SKIP() << "run by the test below";
    RegisterRuleDialogWindows();
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_FEATURES, BN_CLICKED), 0);
    killed_child::RunWatchedEverywhere(KillAtVariable, ReportVariable, m_folder.Path().ToUtf8(), &NounFeatures, [&] {
        AnswerPrompt(u"Case");
        view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_NEW, BN_CLICKED), 0);
        CFeatureValuesDlg* values = FeatureValuesShown(*view);
        ASSERT_NE(values, nullptr) << "New Feature Values is shown";
        TypeValueName(*values, 0, "Nominative");
        TypeValueName(*values, 1, "Genitive");
        CTestScript::Click(*values, IDOK);
        QApplication::processEvents();
    });
}

TEST(TargetFeatureKillParent, AKillLeavesNoFeatureOrTheFeatureWithItsValuesRulesAndCodes)
{
    if (std::getenv(KillAtVariable))
        return;
    const killed_child::WholeChange whole = killed_child::ExpectOldOrNew(
        "TargetFeatureKill.KilledChild", KillAtVariable, ReportVariable, 1000, &NounFeatures);
    EXPECT_NE(whole.after.find("'Case''Nominative/N|Genitive/G|'"), std::string::npos) << whole.after;
}

}  // namespace ZARN_UNITY_ID
}  // namespace
