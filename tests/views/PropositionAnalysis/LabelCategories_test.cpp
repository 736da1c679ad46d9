// A verse of the demo passage as loaded carries the project's one-letter
// category abbreviations in its labels ("A-" an adjective, "P-" an
// adposition, "n-" a noun phrase, "c-" a clause); the view's features,
// panels and saves read them as what they are.
#include <gtest/gtest.h>

#include <QApplication>

#include "docshared/WordFeaturesDlg.h"
#include "tests/views/PropositionAnalysis/AnalysisViewFixture.h"
#include "views/PropositionAnalysis/PropositionAnalysisIds.h"

namespace {
namespace ZARN_UNITY_ID {

class LoadedLabelsTest : public AnalysisEditTest {
protected:
    CUtilitiesView* OpenAt(int verse)
    {
        OpenWithCommand(0, u"English");
        m_doc->SelectSourceText(kEnglishBible);
        m_doc->SetDevelopmentReference(kRuth, 1, verse, kEnglishBible);
        m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_PROPOSITION_ANALYSIS), 0), 0);
        QApplication::processEvents();
        m_view = dynamic_cast<CUtilitiesView*>(m_frame->GetActiveView());
        return m_view;
    }
    int TokenOf(const char16_t* word, int from = 0)
    {
        for (int i = from; i < m_view->WordCount; ++i)
            if (m_doc->TranslationSourceWords[i] == word)
                return i;
        return -1;
    }
    // The features dialog on token i: what it offers, and the values chosen.
    CString EditFeatures(int i, const CString& chosen)
    {
        CString offered;
        m_script.OnDialogOnce<CWordFeaturesDlg>([&](CWordFeaturesDlg& d) {
            offered = d.FeatureText;
            d.FeatureText = chosen;
            d.EndDialog(IDOK);
        });
        ClickToken(i);
        return offered;
    }
};

TEST_F(LoadedLabelsTest, FeaturesOfAnAdjectiveAndANounPhraseAreTheirOwnAndAreStoredInPlace)
{
    ASSERT_NE(OpenAt(4), nullptr);
    const int moabite = TokenOf(u"Moabite");
    ASSERT_GT(moabite, 0);
    ASSERT_EQ(m_doc->TranslationFeatures[moabite].Left(10), CString(u"A-1AO....."));
    CTestScript::Click(*m_view, IDC_PA_FEATURES);
    // Degree comes first: Comparative replaces its "O".
    EXPECT_EQ(EditFeatures(moabite, u"C,.,.,.,.,.,"), CString(u"O,.,.,.,.,.,"));
    EXPECT_EQ(m_doc->TranslationFeatures[moabite].Left(10), CString(u"A-1AC....."));
    // The noun phrase's Structure "S" is its first feature.
    const int phrase = moabite - 1;
    ASSERT_EQ(m_doc->TranslationSourceWords[phrase], CString(u"("));
    const CString offered = EditFeatures(phrase, u"S,N,N,.,N,.,.,.,.,.,.,.,.,");
    EXPECT_EQ(offered.Left(6), CString(u"S,N,N,"));
    EXPECT_EQ(m_doc->TranslationFeatures[phrase].Left(9), CString(u"n-SNN.N.."));

    m_view->StageRunning = TRUE;  // the checks before the save have tests of their own
    ASSERT_EQ(m_view->ValidateAndSaveVerse(), 1);
    const CString stored = Stored(4);
    EXPECT_GE(stored.Find(u"~\\wd Moabite~\\tg A-1AC.....~\\lu Moabite"), 0) << stored.ToUtf8();
    EXPECT_GE(stored.Find(u"~\\wd ~\\tg n-SNN.N........~\\lu (~\\wd Moabite"), 0) << stored.ToUtf8();
}

TEST_F(LoadedLabelsTest, AnAdpositionAPhraseAndAClauseOpenTheirPanels)
{
    ASSERT_NE(OpenAt(1), nullptr);
    const int in = TokenOf(u"in");
    ASSERT_GT(in, 0);
    struct Case {
        int token;
        const char16_t* caption;
    } cases[] = {{in, u"Adposition"}, {TokenOf(u"("), u"Noun Phrase"}, {TokenOf(u"{"), u"Clause"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.caption).ToUtf8());
        ASSERT_GE(c.token, 0);
        PointAt(-1);
        PointAt(c.token, 2);
        EXPECT_TRUE(m_view->UpperInfoPopupShown);
        CString text;
        m_view->UpperInfoPopup.GetWindowText(text);
        EXPECT_GE(text.Find(c.caption), 0) << text.ToUtf8();
    }
}

}  // namespace ZARN_UNITY_ID
}  // namespace
