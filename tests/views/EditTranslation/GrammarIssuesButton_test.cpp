// The target text view's "Grammar Issues" button opens the Grammar Issues
// window itself, after asking for the first issue's name.
#include "docshared/NewWordDlg.h"
#include "grammar/GrammarIssues/GrammarBuilderVPGenerationDlg.h"
#include "tests/views/EditTranslation/EditTranslationViewFixture.h"

namespace {
namespace ZARN_UNITY_ID {

TEST_F(EditTranslationViewTest, GrammarIssuesOpensTheGrammarIssuesWindowOnTheIssueNamedFirst)
{
    CEditTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(m_doc->GetStringProperty(24).IsEmpty());
    m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& prompt) {
        EXPECT_EQ(prompt.Mode, 71);
        prompt.Text = u"Word order";
        prompt.EndDialog(IDOK);
    });
    bool opened = false;
    m_script.OnDialogOnce<CGrammarBuilderVPGenerationDlg>([&](CGrammarBuilderVPGenerationDlg& d) {
        opened = true;
        CString caption;
        d.GetWindowText(caption);
        EXPECT_EQ(caption, CString(u"Grammar Issues"));
        EXPECT_EQ(d.m_pDoc, m_doc.get());
        EXPECT_EQ(CTestScript::ComboEntries(d, IDC_GI_ISSUE), std::vector<CString>{u"Word order"});
        EXPECT_EQ(d.m_rows.m_tokenCount, 5) << "the first structure of a new issue";
        CTestScript::SetText(d, IDC_GI_NAME, u"  first");
        CTestScript::Click(d, IDCANCEL);
        EXPECT_TRUE(d.IsEnded());
    });
    CTestScript::Click(*view, IDC_ET_GRAMMAR_ISSUES);
    EXPECT_TRUE(opened);
    EXPECT_EQ(m_doc->GetStringProperty(25), CString(u"Word order"));
    EXPECT_EQ(m_doc->FindGrammarIssue(u"Word order"), 1);
    EXPECT_TRUE(m_script.Messages().empty());
}

}  // namespace ZARN_UNITY_ID
}  // namespace
