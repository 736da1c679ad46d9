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
    // The start view records nothing: the document keeps no view that is gone.
    m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_CLOSE_VIEW), 0), 0);
    QApplication::processEvents();
    EXPECT_EQ(m_doc->CurrentView, nullptr);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
