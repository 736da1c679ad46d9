// An open rule editor and the window it belongs to: before the view that
// owns the editor is replaced from the main menu, or the main window is
// closed, an edited rule is asked about (Yes saves it as OK would, No drops
// it as Cancel would, Cancel keeps the editor and the view); an untouched
// editor goes without a word.
#include "document/QM1Doc.h"
#include "editors/FindReplace/FindReplaceIds.h"
#include "editors/FindReplace/IdiomRuleDlg.h"
#include "openers/WindowOpeners.h"
#include "platform/testing.h"
#include "tests/views/Development/GrammarTreeFixture.h"

#include <gtest/gtest.h>

namespace {
namespace ZARN_UNITY_ID {

namespace {

const CString Question = u"You edited a rule in the Find/Replace Rule editor.  Do you want to save it?";

class EditorsLeavingTest : public GrammarTreeTest {
protected:
    // The development view with the first Punctuation rule open in its
    // editor ("No blank before a comma": " ," becomes ",").
    CIdiomRuleDlg* OpenFirstRule()
    {
        if (!m_frame)
            Open();
        else
            m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_LEXICON_AND_GRAMMAR_DEVELOPMENT), 0), 0);
        if (!View())
            return nullptr;
        View()->BuildGrammarTree();
        HTREEITEM group = Child(Tree(), Child(Tree(), Synthesis(), u"Find/Replace Rules"), u"Punctuation");
        DoubleClick(Tree().GetChildItem(group));
        return Editor();
    }
    CIdiomRuleDlg* Editor()
    {
        if (!View())
            return nullptr;
        auto& slot = View()->ToolWindow(OpenerWindow::FindReplaceRule);
        return slot && slot->HasWindow() ? dynamic_cast<CIdiomRuleDlg*>(slot->Window()) : nullptr;
    }
    void Command(UINT id)
    {
        m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0);
        QApplication::processEvents();
    }
    CString StoredOutput()
    {
        CString name, type, input, output, comment, commentFonts, nameFonts, topics, table;
        int status = 0;
        m_doc->LoadFindReplaceRule(u"Punctuation", 1, &name, &type, &input, &output, &comment, &commentFonts, &status,
            &nameFonts, &topics, &table, 1, CString());
        return output;
    }
};

}  // namespace

TEST_F(EditorsLeavingTest, AnEditedRuleIsAskedAboutBeforeTheViewIsReplaced)
{
    // Untouched, the editor goes with its view and nothing is asked.
    ASSERT_NE(OpenFirstRule(), nullptr);
    Command(ID_LEXICON_NOUNS);
    EXPECT_TRUE(m_script.MessageTexts().empty());
    EXPECT_EQ(m_frame->ViewId, 3) << "the target lexicon";

    const struct {
        int answer;
        bool viewGoes;
        const char16_t* stored;
    } cases[] = {
        {IDCANCEL, false, u","},
        {IDNO, true, u","},
        {IDYES, true, u";"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        CIdiomRuleDlg* d = OpenFirstRule();
        ASSERT_NE(d, nullptr);
        CTestScript::SetText(*d, IDC_FR_OUTPUT, u";");
        m_script.ClearMessages();
        m_script.AnswerMessageBox(Question, c.answer);
        Command(ID_LEXICON_NOUNS);
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{Question});
        EXPECT_EQ(View() == nullptr, c.viewGoes);
        EXPECT_EQ(Editor() != nullptr, !c.viewGoes) << "Cancel keeps the editor with its edit";
        EXPECT_EQ(StoredOutput(), CString(c.stored));
        if (!c.viewGoes) {
            CString shown;
            Editor()->GetDlgItemText(IDC_FR_OUTPUT, shown);
            EXPECT_EQ(shown, u";");
            CTestScript::Click(*Editor(), IDCANCEL);
            QApplication::processEvents();
        }
    }

    // Yes on a rule the editor refuses: it says why and stays, and so does
    // the view.
    CIdiomRuleDlg* d = OpenFirstRule();
    ASSERT_NE(d, nullptr);
    CTestScript::SetText(*d, IDC_FR_INPUT, u"");
    m_script.ClearMessages();
    m_script.AnswerMessageBox(Question, IDYES);
    m_script.AnswerMessageBox(u"You must enter an Input string for this rule.", IDOK);
    Command(ID_GENERATE_TEXT);
    EXPECT_EQ(m_script.MessageTexts().size(), 2u);
    EXPECT_NE(View(), nullptr);
    EXPECT_EQ(Editor(), d);
}

// Every editor the grammar tree opens on a demo rule shows, untouched, what
// it showed as it opened: leaving asks nothing.
TEST_F(EditorsLeavingTest, NoUntouchedEditorOfTheGrammarTreeIsTakenForAnEditedOne)
{
    ASSERT_NE(OpenFirstRule(), nullptr);
    int opened = 0;
    for (HTREEITEM root : {Transfer(), Synthesis()}) {
        for (HTREEITEM family = Tree().GetChildItem(root); family; family = Tree().GetNextSiblingItem(family)) {
            HTREEITEM item = family;
            // Down to the first rule: the first child of each level.
            while (item && Tree().GetChildItem(item)) {
                Expand(item);
                item = Tree().GetChildItem(item);
            }
            // A rule's item starts with its number; an empty group would
            // ask for a new rule.
            const CString text = item ? Tree().GetItemText(item) : CString();
            if (item == family || text.IsEmpty() || text[0] < u'1' || text[0] > u'9')
                continue;
            SCOPED_TRACE(Tree().GetItemText(family).ToUtf8());
            m_script.ClearMessages();
            DoubleClick(item);
            QApplication::processEvents();
            ++opened;
            m_script.ClearMessages();
            EXPECT_TRUE(View()->ConfirmLeaving());
            EXPECT_TRUE(m_script.MessageTexts().empty());
        }
    }
    EXPECT_GT(opened, 3);
}

TEST_F(EditorsLeavingTest, ClosingTheMainWindowAsksAboutAnEditedRuleFirst)
{
    CIdiomRuleDlg* d = OpenFirstRule();
    ASSERT_NE(d, nullptr);
    CTestScript::SetText(*d, IDC_RULE_NAME, u"  No blank before a comma, ever");
    m_script.AnswerMessageBox(Question, IDCANCEL);
    m_frame->SendMessage(WM_CLOSE, 0, 0);
    QApplication::processEvents();
    ASSERT_NE(m_frame->GetSafeHwnd(), nullptr) << "Cancel keeps the program";
    EXPECT_EQ(Editor(), d);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{Question});
}

}  // namespace ZARN_UNITY_ID
}  // namespace
