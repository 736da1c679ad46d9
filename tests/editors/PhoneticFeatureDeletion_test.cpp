// Adding and deleting a phonetic feature in the demo project: the Phonetic
// Features window deletes no feature that a rule uses (it names those
// rules), so the demo's "a becomes an before a vowel" keeps its condition
// and Ruth 1:1 still reads right; and a kill at any change of an addition or
// a deletion leaves the feature, the characters' values and the rules' codes
// all as they were or all as they became.
#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>
#include <functional>

#include "docshared/NewWordDlg.h"
#include "document/QM1Doc.h"
#include "editors/Morphophonemic/PhoneticFeaturesDlg.h"
#include "editors/RuleDialogs/RuleDialogWindows.h"
#include "lexicon/LexiconWindows.h"
#include "lexicon/SortingDlg.h"
#include "platform/grid/DataGridImpl.h"
#include "tests/support/KilledChild.h"
#include "tests/views/Development/DevelopmentViewFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using D = CPhoneticFeaturesDlg;

const CString RuthOne = u"A famine happened in the land.";

class PhoneticFeatureDeletionTest : public DevelopmentViewTest {
protected:
    void SetUp() override
    {
        DevelopmentViewTest::SetUp();
        RegisterLexiconWindows();
        RegisterRuleDialogWindows();
        RegisterPhoneticFeaturesWindows();
        ASSERT_NE(Open(), nullptr);
    }
    void TearDown() override
    {
        for (OpenerWindow key : {OpenerWindow::Sorting, OpenerWindow::TargetAlphabet, OpenerWindow::PhoneticFeatures,
                 OpenerWindow::DefaultPhoneticFeatures})
            CWindowOpeners::Unregister(key);
        DevelopmentViewTest::TearDown();
    }
    // The alphabet dialog's "Phonetic Features" button pressed, `person`
    // acting in the window it opens and closing it.
    void InPhoneticFeatures(const std::function<void(D&)>& person)
    {
        bool opened = false;
        m_script.OnDialogOnce<CSortingDlg>([&](CSortingDlg& s) {
            CTestScript::Click(s, CSortingDlg::IDC_PHONETIC_FEATURES);
            COpenedWindow* window = s.PhoneticFeaturesWindow();
            D* d = window && window->HasWindow() ? dynamic_cast<D*>(window->Window()) : nullptr;
            if (d) {
                opened = true;
                QApplication::processEvents();
                person(*d);
                QApplication::processEvents();
            }
            CTestScript::Click(s, IDCANCEL);
        });
        CSortingDlg sorting(nullptr);
        sorting.m_pDoc = m_doc.get();
        sorting.DoModal();
        EXPECT_TRUE(opened);
    }
    // The Delete key on a feature's column.
    static void PressDelete(D& d, long column)
    {
        d.Grid.GetGrid()->SetCurrentRow(0);
        d.Grid.GetGrid()->SetCurrentColumn(column);
        short key = 46;
        d.OnKeyDownGrid1337(&key, 0);
    }
    void AnswerDeletePrompt()
    {
        m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& p) {
            EXPECT_EQ(p.Mode, 6);
            CTestScript::Click(p, IDOK);
        });
    }
    std::vector<CString> FeatureNames()
    {
        std::vector<CString> names;
        for (int k = 1; k <= m_doc->GetPhoneticFeatureCount(CString()); ++k)
            names.push_back(m_doc->GetPhoneticFeatureName(k, CString()));
        return names;
    }
    static CString Refusal(const CString& feature, const CString& rule)
    {
        return u"The phonetic feature " + feature + u" cannot be deleted, since these rules use it:\r\n\r\n" + rule +
               u"\r\n\r\nTake the feature out of these rules first (or delete them), then delete it.";
    }
};

}  // namespace

TEST_F(PhoneticFeatureDeletionTest, AFeatureARuleUsesIsNotDeletedAndTheRuleKeepsItsCondition)
{
    EXPECT_EQ(Generate(1), RuthOne);
    // A second feature, and a morphophonemic spellout rule whose cell asks
    // for its value Y.
    m_doc->SavePhoneticFeature(u"Voice", u"Yes/Y|No/N|", CString(), CString());
    m_doc->LoadCharacterValueTable();
    const CString spellout = m_doc->GetRuleGroupName(4, 1, 1, TRUE);
    ASSERT_FALSE(spellout.IsEmpty());
    ASSERT_TRUE(m_doc->SaveSpelloutRule(-1, 1, spellout, 1, u"  voiced", 3, u"0100|,Y,||||^^#|||||^*||||,,|", u"",
        u"PL|", u"", u"  ", TRUE, u"", u"", u"", u"", u"", u"", u"", u"", 1, TRUE));
    const int voiced = m_doc->CountRulesInGroup(4, 1, spellout, TRUE, CString());

    InPhoneticFeatures([&](D& d) {
        // Each feature is refused with the rules that use it; no prompt.
        m_script.AnswerMessageBox(IDOK);
        PressDelete(d, 1);
        EXPECT_EQ(m_script.MessageTexts().back(),
            Refusal(u"Syllabic", u"Word morphophonemic rule \"a becomes an before a vowel\" (group Indefinite "
                                 u"Article)"));
        m_script.AnswerMessageBox(IDOK);
        PressDelete(d, 2);
        EXPECT_EQ(m_script.MessageTexts().back(), Refusal(u"Voice", u"Spellout rule \"voiced\" (group " + spellout +
                                                                        u")"));
        EXPECT_EQ(d.Grid.GetGrid()->GetColumnCount(), 4);
        // Without its rule, the feature goes; the other keeps its codes.
        m_doc->DeleteRule(4, 1, spellout, voiced, TRUE);
        AnswerDeletePrompt();
        PressDelete(d, 2);
        EXPECT_EQ(d.Grid.GetGrid()->GetColumnCount(), 3);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(FeatureNames(), std::vector<CString>{u"Syllabic"});
    EXPECT_EQ(m_doc->GetCharacterFeatureValues(u"a"), u"V^A");
    EXPECT_EQ(Generate(1), RuthOne);
}

TEST_F(PhoneticFeatureDeletionTest, LexicalFormRulesAndReduplicatingRulesKeepTheFeaturesTheirConditionsName)
{
    // Three features: Syllabic, Voice and Nasal.
    m_doc->SavePhoneticFeature(u"Voice", u"Yes/Y|No/N|", CString(), CString());
    m_doc->SavePhoneticFeature(u"Nasal", u"Nasal/M|Oral/O|", CString(), CString());
    m_doc->LoadCharacterValueTable();
    const auto lexical = [&](LPCTSTR form, int kind, LPCTSTR name, LPCTSTR rulesParsing, LPCTSTR morpheme) {
        const int category = CString(form) == u"Plural" ? 1 : 2;
        ASSERT_TRUE(m_doc->SaveLexicalRule(-1, category, form, kind, name, 1, rulesParsing, u"Stem", morpheme, u"PL",
            u"  ", TRUE, u"", u"", u"", u"", u"", u""));
    };
    // On Voice: a morphophonemic plural, and a spellout rule that copies a
    // voiced first letter. On Nasal only: a morphophonemic plural and a
    // past that copies a nasal last letter (its gloss after the cells).
    lexical(u"Plural", 1, u"  voiced plural", u"0100|,Y,,||||^^#|||||^*||||,,,|", u"PL|");
    lexical(u"Plural", 1, u"  oral plural", u"0100|,,O,||||^^#|||||^*||||,,,|", u"PL|");
    lexical(u"Past", 0, u"  nasal past", u"", u"*01,,M,||||| (copy)");
    const CString spellout = m_doc->GetRuleGroupName(4, 1, 1, TRUE);
    ASSERT_TRUE(m_doc->SaveSpelloutRule(-1, 1, spellout, 0, u"  voiced copy", 0, u"", u"Current entry",
        u"*01,Y,,|||||", u"PL", u"  ", TRUE, u"", u"", u"", u"", u"", u"", u"", u"", 1, TRUE));
    const std::string project = m_folder.Path().ToUtf8() + "/English.mdb";
    const auto stored = [&](const char* name) {
        return killed_child::Query(project, (std::string("SELECT RulesParsing || '~' || Morpheme FROM Rules_Lexical "
                                                         "WHERE RulesName='  ") + name + "'").c_str());
    };

    InPhoneticFeatures([&](D& d) {
        m_script.AnswerMessageBox(IDOK);
        PressDelete(d, 2);
        EXPECT_EQ(m_script.MessageTexts().back(),
            Refusal(u"Voice", u"Spellout rule \"voiced copy\" (group " + spellout +
                                  u")\r\nLexical form rule \"voiced plural\" (form Plural)"));
        m_doc->DeleteRule(4, 1, spellout, m_doc->CountRulesInGroup(4, 1, spellout, TRUE, CString()), TRUE);
        m_doc->DeleteRule(0, 1, u"Plural", m_doc->GetLexicalRuleCount(1, u"Plural", CString()) - 1, TRUE);
        AnswerDeletePrompt();
        PressDelete(d, 2);
        EXPECT_EQ(d.Grid.GetGrid()->GetColumnCount(), 4);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(FeatureNames(), (std::vector<CString>{u"Syllabic", u"Nasal"}));
    // Read afresh: the conditions name Nasal, now the second feature.
    EXPECT_EQ(stored("oral plural"), "0100|,O,||||^^#|||||^*||||,,|~PL|\n");
    EXPECT_EQ(stored("nasal past"), "~*01,M,||||| (copy)\n");
}

// Kill tests: the child adds or deletes a feature, dying at the chosen
// change; the project read afresh holds the old state or the new one.
constexpr const char* KillAt = "ZARN_TEST_PHONETIC_KILL_AT";
constexpr const char* Report = "ZARN_TEST_PHONETIC_REPORT";

std::string StoredPhonetics(const std::string& folder)
{
    const std::string project = folder + "/English.mdb";
    return killed_child::Query(project, "SELECT FeatureName || '=' || FeatureValues FROM PhoneticFeatures ORDER BY ID") +
           killed_child::Query(project, "SELECT Characters || '=' || [Values] FROM CharacterFeatureValues ORDER BY ID") +
           killed_child::Query(project, "SELECT PhoneticFeatures || Input || Output FROM Rules_WordMorphophonemic ORDER BY ID") +
           killed_child::Query(project, "SELECT RulesParsing || '~' || ifnull(Morpheme, '') FROM Rules_Spellout ORDER BY ID") +
           killed_child::Query(project, "SELECT ifnull(RulesParsing, '') || '~' || ifnull(Morpheme, '') FROM Rules_Lexical ORDER BY ID");
}

TEST_F(PhoneticFeatureDeletionTest, AddKilledChild)
{
    if (!std::getenv(KillAt))
        GTEST_SKIP() << "run by the test below";
    killed_child::RunWatchedEverywhere(KillAt, Report, m_folder.Path().ToUtf8(), &StoredPhonetics, [&] {
        m_doc->SavePhoneticFeature(u"Voice", u"Yes/Y|No/N|", CString(), CString());
    });
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

TEST_F(PhoneticFeatureDeletionTest, DeleteKilledChild)
{
    if (!std::getenv(KillAt))
        GTEST_SKIP() << "run by the test below";
    // Two features; the first goes, so every code of the second moves.
    m_doc->SavePhoneticFeature(u"Voice", u"Yes/Y|No/N|", CString(), CString());
    ASSERT_TRUE(m_doc->SaveWordMorphophonemicRule(-1, m_doc->GetRuleGroupName(5, 1, 1, TRUE), 1, u"  voiced", u"",
        u"", 0, u"0,Y^^^^^", u"a", u"an", u"  ", u"", -1, u"", u"", u"", u"", u"", u""));
    ASSERT_TRUE(m_doc->SaveLexicalRule(-1, 1, u"Plural", 1, u"  voiced plural", 1, u"0100|,Y,||||^^#|||||^*||||,,|",
        u"Stem", u"PL|", u"PL", u"  ", TRUE, u"", u"", u"", u"", u"", u""));
    ASSERT_TRUE(m_doc->SaveSpelloutRule(-1, 1, m_doc->GetRuleGroupName(4, 1, 1, TRUE), 0, u"  voiced copy", 0, u"",
        u"Current entry", u"*01,Y,|||||", u"PL", u"  ", TRUE, u"", u"", u"", u"", u"", u"", u"", u"", 1, TRUE));
    killed_child::RunWatchedEverywhere(KillAt, Report, m_folder.Path().ToUtf8(), &StoredPhonetics, [&] {
        m_doc->DeletePhoneticFeature(u"Syllabic");
    });
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

TEST(PhoneticFeatureKill, AnAddedFeatureAndItsCodesAreStoredWholeOrNotAtAll)
{
    if (std::getenv(KillAt))
        return;
    const killed_child::WholeChange whole = killed_child::ExpectOldOrNew(
        "PhoneticFeatureDeletionTest.AddKilledChild", KillAt, Report, 10, &StoredPhonetics);
    EXPECT_NE(whole.after.find("Voice=Yes/Y|No/N|"), std::string::npos);
    EXPECT_NE(whole.after.find("a=VY"), std::string::npos);
}

TEST(PhoneticFeatureKill, ADeletedFeatureGoesFromTheRulesTheRowAndTheCharactersTogether)
{
    if (std::getenv(KillAt))
        return;
    const killed_child::WholeChange whole = killed_child::ExpectOldOrNew(
        "PhoneticFeatureDeletionTest.DeleteKilledChild", KillAt, Report, 10, &StoredPhonetics);
    EXPECT_EQ(whole.after.find("Syllabic"), std::string::npos);
    EXPECT_NE(whole.after.find("a=Y\n"), std::string::npos);
    EXPECT_NE(whole.after.find("0Y^^^^^aan"), std::string::npos);
    EXPECT_NE(whole.after.find("0100|Y,||||^^#|||||^*||||,|~PL|\n"), std::string::npos);
    EXPECT_NE(whole.after.find("~*01Y,|||||\n"), std::string::npos);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
