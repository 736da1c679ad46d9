// Opening the development view from the menu.
#include "tests/views/Development/DevelopmentViewFixture.h"

namespace {
namespace ZARN_UNITY_ID {

TEST_F(DevelopmentViewTest, OpensFromTheMenuAsViewEleven)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(m_frame->ViewId, 11);
    EXPECT_EQ(m_doc->CurrentHelpTopic, 61);
    EXPECT_EQ(view->SendMessage(WM_HELPHITTEST, 0, 0), 0x2006A);
    // The pointer leads to the view's own tree member, so both names reach one object. A newly
    // opened view has no selected word, which -1 stands for.
    EXPECT_EQ(view->m_grammarTreePtr, &view->m_grammarTree);
    EXPECT_EQ(view->m_showProgress, 1);
    EXPECT_EQ(view->m_selectedWord, -1);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
