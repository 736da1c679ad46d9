// The output editor as its callers open it, through the opener table: a
// structure typed in bracket notation comes back coded, and every refusal
// keeps the dialog open with the text as typed.
#include <gtest/gtest.h>

#include "document/QM1Doc.h"
#include "editors/RuleDialogs/CaseFrameAdjustmentDlg.h"
#include "editors/RuleDialogs/RuleDialogIds.h"
#include "editors/RuleDialogs/RuleDialogWindows.h"
#include "platform/testing.h"
#include "tests/support/ScriptedOpeners.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

const CString Parentheses =
    u"There are a mismatched number of phrase boundary parentheses.  Please correct this situation.";
const CString Brackets =
    u"There are a mismatched number of subordinate clause brackets.  Please correct this situation.";
CString NotFound(const CString& word)
{
    return u"Attention: the following word could not be found in the source ontology: '" + word + u"'.";
}

class OutputEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterRuleDialogWindows();
        // A small source lexicon: "run" is both a noun and a verb, the
        // verb's senses stand together, "to" is an adposition stored "-to".
        Stems(1, {u"man", u"run", u"woman"});
        Stems(2, {u"eat", u"run", u"run", u"sleep", u"run"});
        Stems(5, {u"-to", u"in"});
    }
    void Stems(int category, std::initializer_list<const char16_t*> stems)
    {
        // The document's arrays are made at their capacities.
        CStringArray& names = m_doc.SourceConceptNames[category];
        int i = 0;
        for (const char16_t* s : stems) {
            if (i < names.GetSize())
                names.SetAt(i, s);
            else
                names.Add(s);
            ++i;
        }
        m_doc.SetSourceConceptCount(category, static_cast<int>(stems.size()));
    }

    // Types `text`, presses OK; IDOK with the coded structure, or the
    // messages shown and Cancel.
    INT_PTR Run(const CString& text, CString& coded)
    {
        m_script.OnDialogOnce(IDD_OUTPUT_EDITOR, [&](CDialog& dlg) {
            CString title;
            dlg.GetWindowText(title);
            EXPECT_EQ(title, u"Transfer Rule Input Structure Editor");
            CTestScript::SetText(dlg, IDC_OE_STRUCTURE, text);
            if (!m_screenshot.IsEmpty()) {
                EXPECT_TRUE(CTestScript::SaveScreenshot(dlg, m_screenshot));
            }
            m_screenshot.Empty();
            CTestScript::Click(dlg, IDOK);
            if (!dlg.IsEnded()) {
                // Refused: still open with the text as typed.
                CString shown;
                dlg.GetDlgItemText(IDC_OE_STRUCTURE, shown);
                EXPECT_EQ(shown, text);
                CTestScript::Click(dlg, IDCANCEL);
            }
        });
        OpenerInputs in;
        in.doc = &m_doc;
        OpenerResults out;
        const INT_PTR answer = CWindowOpeners::RunModal(OpenerWindow::OutputEditor, in, out, nullptr);
        coded = out.resultText;
        return answer;
    }

    CQM1Doc m_doc;
    CTestScript m_script;
    CString m_screenshot;  // where the next run's dialog is pictured
};

TEST_F(OutputEditorTest, BracketNotationBecomesTheCodedStructure)
{
    struct Case {
        const char16_t* text;
        const char16_t* coded;
    };
    const Case cases[] = {
        {u"(np n [ (vp )])", u"(n^1-^[^(v^)^]^)^"},
        {u"", u""},
        {u"(np (adjp adj) n)", u"(n^(j^3-^)^1-^)^"},
        {u"(np)", u"(n^)^"},
        {u"(vp eat)", u"(v^2-0^)^"},
        {u"  (np  man))  (", u"(n^1-0^)^)^(^"},  // blanks in a row; only totals are balanced
        {u") (", u")^(^"},
        {u"(advp adv) ( adp to) con par", u"(d^4-^)^(^5-^5-0^)^6-^8-^"},  // "to" is stored "-to"
        {u"(np [ (np woman)])", u"(n^[^(n^1-2^)^]^)^"},
        {u"(vp sleep)", u"(v^2-3^)^"},
    };
    m_screenshot = CTestEnvironment::OutputFolder() + u"/editors/output-editor.png";
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.text).ToUtf8());
        CString coded;
        EXPECT_EQ(Run(c.text, coded), IDOK);
        EXPECT_EQ(coded, c.coded);
    }
    EXPECT_TRUE(m_script.Messages().empty());
}

TEST_F(OutputEditorTest, RefusalsSayWhyAndKeepTheDialogOpen)
{
    struct Case {
        const char16_t* text;
        CString message;
    };
    const Case cases[] = {
        {u"(np man", Parentheses},
        {u"(np man]", Brackets},  // brackets are tested first
        {u"(np N)", NotFound(u"N")},  // the abbreviations have no capitals
        {u"[(vp eat)]", NotFound(u"[(vp")},
        {u")(", NotFound(u")(")},
        {u"(np ran)", NotFound(u"ran")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.text).ToUtf8());
        m_script.ClearMessages();
        m_script.AnswerMessageBox(IDOK);
        CString coded;
        EXPECT_EQ(Run(c.text, coded), IDCANCEL);
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{c.message});
    }
}

TEST_F(OutputEditorTest, AWordOfSeveralConceptsIsChosenFromTheFirstRunOfEachCategory)
{
    CScriptedOpener chooser(OpenerWindow::TargetSyntacticCategory, [](COpenedWindow& w, CWnd*) {
        w.Out.index = 2;  // the second sense of the verb
        return IDOK;
    });
    CString coded;
    ASSERT_EQ(Run(u"(vp run)", coded), IDOK);
    EXPECT_EQ(coded, u"(v^2-2^)^");
    ASSERT_EQ(chooser.Calls.size(), 1u);
    EXPECT_EQ(chooser.Calls[0].mode, 2);
    // The noun first; the verb's later "run" (entry 4) is not offered.
    EXPECT_EQ(chooser.Calls[0].text, u"1-1^2-1^2-2^");

    // Declining the choice ends OK without a message.
    CScriptedOpener declines(OpenerWindow::TargetSyntacticCategory, IDCANCEL);
    EXPECT_EQ(Run(u"(np run)", coded), IDCANCEL);
    EXPECT_TRUE(m_script.Messages().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
