// The rule editors' command for the "Word Docs and Source DBs" page, as the
// program wires it: the page opens alone over the editor, on the editor's
// project.
#include <gtest/gtest.h>

#include "app/QM1.h"
#include "document/QM1Doc.h"
#include "editors/Clitic/CliticRuleDlg.h"
#include "editors/FeatureCopying/AgreementRuleDlg.h"
#include "editors/Frame/RuleEditorIds.h"
#include "openers/WindowOpeners.h"
#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"
#include "views/Development/SourceTextsDlg.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The editor of `key` opened on a new rule, command 32990 sent to it; the
// document the page was shown with (null when none was shown).
template <class Editor>
CQM1Doc* PageShownFrom(CTestScript& script, CQM1Doc& doc, OpenerWindow key, int ruleType, int category)
{
    CQM1Doc* shownWith = nullptr;
    OpenerInputs in;
    in.doc = &doc;
    in.ruleType = ruleType;
    in.category = category;
    in.group = 1;
    in.rule = 0;
    OpenerResults out;
    script.OnDialogOnce<Editor>([&](Editor& d) {
        script.OnDialogOnce<CSourceTextsDlg>([&](CSourceTextsDlg& page) {
            shownWith = page.m_doc;
            CString caption;
            page.GetWindowText(caption);
            EXPECT_EQ(caption, u"Word Docs and Source DBs");
            page.EndDialog(IDCANCEL);
        });
        d.SendMessage(WM_COMMAND, ID_RULE_WORD_DOCS_AND_SOURCE_DBS, 0);
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(CWindowOpeners::RunModal(key, in, out, nullptr), IDCANCEL);
    return shownWith;
}

}  // namespace

TEST(RuleEditorSourceTextsPage, TheFeatureCopyingAndCliticEditorsOpenThePageOnTheirProject)
{
    CTestProgramFolder folder;
    folder.CopyBuilt("English.mdb");
    CQM1App::SetStartUpHooks();
    CTestScript script;
    CQM1Doc doc;
    doc.CurrentLanguage = u"English";
    EXPECT_EQ(PageShownFrom<CAgreementRuleDlg>(script, doc, OpenerWindow::AgreementRule, 1, 2), &doc);
    EXPECT_EQ(PageShownFrom<CCliticRuleDlg>(script, doc, OpenerWindow::CliticRule, 6, 101), &doc);
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace ZARN_UNITY_ID
}  // namespace
