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

}  // namespace ZARN_UNITY_ID
}  // namespace
