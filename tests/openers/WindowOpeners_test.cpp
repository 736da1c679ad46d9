// The opener table's contract: a key with no window says one message naming
// it; a modal window gets what the opener hands over and hands back what it
// left; a modeless window is made into the opener's slot once and shown
// again without being made afresh.
#include "openers/WindowOpeners.h"

#include <gtest/gtest.h>

#include "platform/testing.h"
#include "tests/support/ScriptedOpeners.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// A modeless stand-in: a plain window, made or refused as the test says.
class CPlainWindow : public COpenedWindow {
public:
    explicit CPlainWindow(BOOL makes) : m_makes(makes) {}
    BOOL Create(CWnd* owner) override
    {
        ++Created;
        CreatedWith = In;
        return m_makes && m_window.Create(nullptr, u"", WS_CHILD, CRect(0, 0, 1, 1), owner, 0);
    }
    CWnd* Window() override { return &m_window; }
    void CollectResults() override { Out.changed = TRUE; }
    int Created = 0;
    OpenerInputs CreatedWith;

private:
    BOOL m_makes;
    CWnd m_window;
};

TEST(WindowOpeners, EveryKeyWithoutAWindowSaysOneMessageNamingIt)
{
    CTestScript script;
    CWnd parent;
    for (int k = 0; k < static_cast<int>(OpenerWindow::Count); ++k) {
        const auto key = static_cast<OpenerWindow>(k);
        SCOPED_TRACE(k);
        ASSERT_FALSE(CWindowOpeners::IsRegistered(key));
        const CString message = CWindowOpeners::MissingMessage(key);
        EXPECT_EQ(message, u"The " + CWindowOpeners::WindowName(key) + u" is not available yet.");
        EXPECT_GT(CWindowOpeners::WindowName(key).GetLength(), 6);
        script.ClearMessages();
        script.AnswerMessageBox(IDOK);
        OpenerResults out;
        EXPECT_EQ(CWindowOpeners::RunModal(key, OpenerInputs{}, out, &parent), -1);
        script.AnswerMessageBox(IDOK);
        std::unique_ptr<COpenedWindow> slot;
        EXPECT_FALSE(CWindowOpeners::Show(key, slot, &parent));
        EXPECT_EQ(slot, nullptr);
        EXPECT_EQ(script.MessageTexts(), std::vector<CString>(2, message));
    }
    // Names a person reads: each key its own.
    EXPECT_EQ(CWindowOpeners::MissingMessage(OpenerWindow::PhraseStructureRule),
              CString(u"The Phrase Structure Rule editor is not available yet."));
    EXPECT_EQ(CWindowOpeners::MissingMessage(OpenerWindow::GrammarWizard),
              CString(u"The Grammar Wizard is not available yet."));
}

TEST(WindowOpeners, RuleTypesFindTheirEditors)
{
    struct Case {
        int ruleType;
        OpenerWindow editor;
    };
    const Case cases[] = {{1, OpenerWindow::AgreementRule}, {3, OpenerWindow::RestructuringRule},
        {4, OpenerWindow::SpelloutRule}, {5, OpenerWindow::MorphophonemicRule}, {6, OpenerWindow::CliticRule},
        {7, OpenerWindow::RestructuringRule}, {8, OpenerWindow::PhraseStructureRule},
        {9, OpenerWindow::FindReplaceRule}, {10, OpenerWindow::RestructuringRule},
        {11, OpenerWindow::LexicalFormSelectionRule}, {12, OpenerWindow::RestructuringRule},
        {13, OpenerWindow::RestructuringRule}, {14, OpenerWindow::SpelloutRule},
        {15, OpenerWindow::RestructuringRule}, {0, OpenerWindow::Count}, {2, OpenerWindow::Count},
        {16, OpenerWindow::Count}, {-1, OpenerWindow::Count}, {99, OpenerWindow::Count}};
    for (const Case& c : cases)
        EXPECT_EQ(CWindowOpeners::RuleEditorWindow(c.ruleType), c.editor) << c.ruleType;
}

TEST(WindowOpeners, AModalWindowGetsTheInputsAndHandsBackItsResultsOnlyWhenItRan)
{
    CTestScript script;
    CWnd parent;
    {
        CScriptedOpener editor(OpenerWindow::PhraseStructureRule, [](COpenedWindow& w, CWnd*) {
            EXPECT_EQ(w.Out.resultText, CString(u"as handed"));  // Out starts as the opener's
            w.Out.resultText = w.In.text + u"^edited";
            w.Out.ruleOn = FALSE;
            return IDOK;
        });
        OpenerInputs in;
        in.category = 101;
        in.text = u"2||  ";
        OpenerResults out;
        out.resultText = u"as handed";
        EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::PhraseStructureRule, in, out, &parent), IDOK);
        ASSERT_EQ(editor.Calls.size(), 1u);
        EXPECT_EQ(editor.Calls[0].category, 101);
        EXPECT_EQ(editor.Parents[0], &parent);
        EXPECT_EQ(out.resultText, CString(u"2||  ^edited"));
        EXPECT_FALSE(out.ruleOn);
    }
    // Unregistered with the stand-in gone: the message again.
    script.AnswerMessageBox(IDOK);
    OpenerResults out;
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::PhraseStructureRule, OpenerInputs{}, out, &parent), -1);
    EXPECT_EQ(script.MessageTexts(),
              std::vector<CString>{u"The Phrase Structure Rule editor is not available yet."});

    // A window that can only be shown modeless cannot be opened by a modal opener.
    script.ClearMessages();
    CWindowOpeners::Register(OpenerWindow::WordList, [] { return std::make_unique<CPlainWindow>(TRUE); });
    script.AnswerMessageBox(IDOK);
    out.resultText = u"kept";
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::WordList, OpenerInputs{}, out, &parent), -1);
    EXPECT_EQ(out.resultText, CString(u"kept"));
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"The Word List window could not be opened."});
    CWindowOpeners::Unregister(OpenerWindow::WordList);
}

TEST(WindowOpeners, AModelessWindowIsMadeOnceIntoItsSlotAndCollectsItsResultsAsItGoes)
{
    CTestScript script;
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, u"owner", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
    int made = 0;
    CWindowOpeners::Register(OpenerWindow::Mappings, [&] {
        ++made;
        return std::make_unique<CPlainWindow>(TRUE);
    });
    std::unique_ptr<COpenedWindow> slot;
    EXPECT_TRUE(CWindowOpeners::Show(OpenerWindow::Mappings, slot, &parent, [](OpenerInputs& in) { in.category = 2; }));
    auto* window = dynamic_cast<CPlainWindow*>(slot.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->CreatedWith.category, 2);
    // Shown again while open: the inputs change, the window is not made again.
    EXPECT_TRUE(CWindowOpeners::Show(OpenerWindow::Mappings, slot, &parent, [](OpenerInputs& in) { in.category = 3; }));
    EXPECT_EQ(made, 1);
    EXPECT_EQ(window->Created, 1);
    EXPECT_EQ(window->In.category, 3);
    window->DestroyWindow();
    EXPECT_TRUE(window->Out.changed);
    EXPECT_FALSE(window->HasWindow());
    EXPECT_TRUE(script.MessageTexts().empty());

    // A window that cannot be made says so.
    CWindowOpeners::Register(OpenerWindow::Mappings, [] { return std::make_unique<CPlainWindow>(FALSE); });
    std::unique_ptr<COpenedWindow> other;
    script.AnswerMessageBox(IDOK);
    EXPECT_FALSE(CWindowOpeners::Show(OpenerWindow::Mappings, other, &parent));
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"The Mappings window could not be opened."});
    CWindowOpeners::Unregister(OpenerWindow::Mappings);
    parent.DestroyWindow();
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
