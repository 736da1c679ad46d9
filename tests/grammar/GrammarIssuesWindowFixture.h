#pragma once
// A fixture that opens the demo project on the Generate Text view, with the
// grammar issue "Verbs" current, and opens the Grammar Issues window from the
// view's button as a linguist does.
#include <functional>

#include "grammar/GrammarIssues/GrammarBuilderVPGenerationDlg.h"
#include "tests/views/GenerateText/TranslationViewFixture.h"

class GrammarIssuesWindowTest : public TranslationViewTest {
protected:
    void SetUp() override
    {
        TranslationViewTest::SetUp();
        view = Open();
        ASSERT_NE(view, nullptr);
        m_doc->AddGrammarIssue(u"Verbs");
        m_doc->SetStringProperty(25, u"Verbs");
    }
    // `script` works in the window and may leave it open: Close ends it.
    void RunIssues(std::function<void(CGrammarBuilderVPGenerationDlg&)> script)
    {
        bool ran = false;
        m_script.OnDialogOnce<CGrammarBuilderVPGenerationDlg>([&](CGrammarBuilderVPGenerationDlg& d) {
            ran = true;
            script(d);
            if (!d.IsEnded())
                CTestScript::Click(d, IDCANCEL);
            EXPECT_TRUE(d.IsEnded());
        });
        CTestScript::Click(*view, IDC_TV_GRAMMAR_ISSUES);
        EXPECT_TRUE(ran);
    }
    CTranslationView* view = nullptr;
};
