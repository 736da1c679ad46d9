// The transfer rule editor opened from the grammar tree as a person opens it:
// a double click on a rule shows the program's own editor on that rule, OK
// saves it in place and the view closes the window.
#include "docshared/PromptDlg.h"
#include "editors/Transfer/RestructuringRuleDlg.h"
#include "tests/views/Development/LibraryTreeFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Four rows, each ended by \r\n, with ~| between cells; the InputCount of 4 checked below is this
// row count.
const CString Input = u"{~|c-\r\n.~|N-\r\n.~|V-\r\n}~|\r\n";
// The same four rows with more cells. The third holds Delete, which the editor gives back as
// OutputTargetWords[2], counted from zero.
const CString Output = u"{~|c-^~|-1~|0\r\n.~|N-^~|~|0\r\n.~|V-^~|Delete~|0\r\n}~|^~|-1~|0\r\n";

class TransferRuleOpening : public LibraryTreeTest {
protected:
    void SetUp() override
    {
        LibraryTreeTest::SetUp();
        ASSERT_TRUE(doc->AddRuleGroup(10, 1, u"Noun Rules", TRUE));
        // The test loads this rule back as number 1 of its group. Input and Output get a closing
        // -*- here, so text read back must be compared with it included.
        doc->SaveStructureRule(-1, u"Noun Rules", 1, u"  Drop the verb", u"", Input + u"-*-", Output + u"-*-", -1,
            u"-*-", u"  -*-", u"-*-", 1, u"", u"", CString(u'0', 99), CString(u'0', 99), 0, CString(u'0', 99),
            CString(u'0', 99), u"", 0, TRUE);
        CTreeCtrl& t = Grammar();
        // The item data narrow level by level: 10 for the family, then category 1, group 1 and
        // rule 1, with 0 for levels not reached. They must agree with the rows saved above.
        const HTREEITEM family = Add(t, u"Structural Adjustment Rules", TVI_ROOT, GrammarTreeItemData::Make(10, 0, 0, 0));
        const HTREEITEM nouns = Add(t, u"Nouns", family, GrammarTreeItemData::Make(10, 1, 0, 0));
        const HTREEITEM group = Add(t, u"Noun Rules", nouns, GrammarTreeItemData::Make(10, 1, 1, 0));
        rule = Add(t, u"1. Drop the verb", group, GrammarTreeItemData::Make(10, 1, 1, 1));
    }
    void DoubleClick(HTREEITEM item)
    {
        // The notification header names no item, so the selection has to be in place before the
        // handler runs.
        Grammar().SelectItem(item);
        NMHDR hdr;
        hdr.code = NM_DBLCLK;
        hdr.idFrom = IDC_DV_GRAMMAR_TREE;
        LRESULT result = 0;
        view->OnDblclkGrammarTree(&hdr, &result);
    }
    HTREEITEM rule = nullptr;
};

TEST_F(TransferRuleOpening, ADoubleClickOnARuleOpensTheEditorOnItAndOkSavesItInPlace)
{
    DoubleClick(rule);
    ASSERT_TRUE(view->m_restructuringRuleDlg);
    // The cast gives null for any other kind of window, and the ASSERT ends the test before the
    // pointer is used.
    auto* editor = dynamic_cast<CRestructuringRuleDlg*>(view->m_restructuringRuleDlg->Window());
    ASSERT_NE(editor, nullptr) << "the program's own editor opens";
    ASSERT_TRUE(editor->GetSafeHwnd());
    EXPECT_EQ(editor->RuleKind, 0);
    EXPECT_EQ(editor->GroupName, u"Noun Rules");
    EXPECT_EQ(editor->RulesName, u"  Drop the verb");
    EXPECT_EQ(editor->InputCount, 4);
    EXPECT_EQ(editor->OutputTargetWords[2], u"Delete");
    CString caption;
    editor->GetWindowText(caption);
    EXPECT_EQ(caption, u"Structural Adjustment Rule");

    // A rule without grammar topics asks for them first; "No" saves it as it is.
    m_script.OnDialogOnce<CPromptDlg>([](CPromptDlg& prompt) { CTestScript::Click(prompt, IDCANCEL); });
    // The prompt's answer has to be registered before this click, because the prompt belongs to
    // the saving that OK starts.
    CTestScript::Click(*editor, IDOK);
    QApplication::processEvents();
    EXPECT_FALSE(view->m_restructuringRuleDlg && view->m_restructuringRuleDlg->HasWindow());
    int category = 0, status = 0, language = 0, previous = 0;
    CString s[14];
    // 0 means the rule was found. s[2] and s[3] receive the input and output texts, in the order
    // they were saved.
    EXPECT_EQ(doc->LoadStructureRule(u"Noun Rules", 1, &category, &s[0], &s[1], &s[2], &s[3], &language, &s[4], &s[5],
                  &s[6], &status, &s[7], &s[8], &s[9], &s[10], &previous, &s[11], &s[12], &s[13], 0, CString()),
        0);
    EXPECT_EQ(s[3], Output + u"-*-");
    // Had OK added a rule, number 2 would exist and this would not return -1.
    EXPECT_EQ(doc->LoadStructureRule(u"Noun Rules", 2, &category, &s[0], &s[1], &s[2], &s[3], &language, &s[4], &s[5],
                  &s[6], &status, &s[7], &s[8], &s[9], &s[10], &previous, &s[11], &s[12], &s[13], 0, CString()),
        -1) << "saved in place, not added";
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
