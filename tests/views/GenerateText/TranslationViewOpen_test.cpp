// The Generate Text view opens from the main menu on the demo project.
#include "tests/views/GenerateText/TranslationViewFixture.h"

namespace {
namespace ZARN_UNITY_ID {

TEST_F(TranslationViewTest, OpensFromTheMenu)
{
    CTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Document, m_doc.get());
    EXPECT_NE(view->GetDlgItem(IDC_TV_GENERATE), nullptr);
}

TEST_F(TranslationViewTest, IsTheDocumentsCurrentViewAndAViewThatGoesIsNoLonger)
{
    // From the development view, which records itself too.
    OpenWithCommand(ID_LEXICON_AND_GRAMMAR_DEVELOPMENT);
    ASSERT_NE(m_doc->CurrentView, nullptr);
    ASSERT_EQ(m_doc->CurrentView, m_frame->GetActiveView());
    m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_GENERATE_TEXT), 0), 0);
    QApplication::processEvents();
    CTranslationView* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(m_doc->CurrentView, view);
    EXPECT_EQ(m_doc->CurrentViewId, 12);
    // Apply in the audience sheet sets the view up again: it shows the range
    // as it is stored now, in fonts made afresh.
    m_doc->SetRangeReferences(8, 1, 5, 8, 2, 3, m_doc->CurrentSourceTextType);
    const int audience = 1;
    EXPECT_TRUE(m_doc->OnCmdMsg(CQM1Doc::AudienceSheetNotification, 7, const_cast<int*>(&audience), nullptr));
    EXPECT_EQ(view->PassageText, CString(u"Ruth 1:5 - Ruth 2:3"));
    EXPECT_NE(view->TargetFont.GetSafeHandle(), nullptr);
    EXPECT_TRUE(CTestScript::SaveScreenshot(*m_frame, CTestEnvironment::OutputFolder() + u"/views/generate-text-after-audience-change.png"));
    // The start view records nothing: the document keeps no view that is gone.
    m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_CLOSE_VIEW), 0), 0);
    QApplication::processEvents();
    EXPECT_EQ(m_doc->CurrentView, nullptr);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
