// Step mode from the development view: a breakpoint on a rule of the demo
// grammar, Generate, and each of Grammar Spy's buttons deciding how the run
// goes on.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "tests/views/Development/DevelopmentFlowFixture.h"
#include "tests/views/Development/GrammarTreeFixture.h"
#include "views/GrammarSpy/BreakPointStructuralDlg.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

class GrammarSpyStepRunTest : public DevelopmentFlowTest {
protected:
    struct Step {
        int type = 0;
        int word = -1;
        int structure = 0;
        BOOL offer = FALSE;
        CString message;
        CString ruleText;
        int inputConstituents = 0;
    };
    // Generates Ruth 1:1 with a breakpoint on `rule`; every Grammar Spy step
    // is recorded and answered by `answer` (given the step's number from 0).
    std::vector<Step> Generate(CSystemDevelopmentView& view, const DevelopmentBreakpoint& rule,
                               std::function<UINT(int, const Step&)> answer)
    {
        std::vector<Step> steps;
        view.OnInitialize();
        view.m_breakpoint = rule;
        view.m_selectedWord = -1;
        m_script.OnDialog(IDD_GRAMMAR_SPY, [&](CDialog& d) {
            auto& spy = static_cast<CBreakPointStructuralDlg&>(d);
            steps.push_back({spy.TracedRuleType, spy.HighlightWord, spy.StructureNumber, spy.OfferRunUntilButtons,
                             spy.StepMessage, spy.RuleText, spy.InputConstituentCount});
            CTestScript::Click(spy, answer(static_cast<int>(steps.size()) - 1, steps.back()));
        });
        CTestScript::Click(view, IDC_DV_GENERATE);
        m_script.OnDialog(IDD_GRAMMAR_SPY, [](CDialog& d) { ADD_FAILURE() << "an unexpected step"; CTestScript::Click(d, IDCANCEL); });
        return steps;
    }
};

// The demo grammar's subject agreement rule (feature copying, verbs, group
// 1, rule 1): its steps test each constituent of the verse and offer the
// run-until buttons.
const DevelopmentBreakpoint kSubjectAgreement{1, 2, 1, 1};
const char* const kVerse = "A famine happened in the land.";

TEST_F(GrammarSpyStepRunTest, EachButtonDecidesHowTheRunGoesOn)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    ASSERT_NE(view, nullptr);

    // Every step taken: the run ends with the verse generated.
    const std::vector<Step> all =
        Generate(*view, kSubjectAgreement, [](int, const Step&) { return static_cast<UINT>(IDOK); });
    ASSERT_GT(all.size(), 8u);
    EXPECT_EQ(WithoutGlosses(m_doc->GeneratedText), kVerse);
    EXPECT_EQ(all[0].type, 1);
    EXPECT_EQ(all[0].message.Find(u"Ready to begin executing the following rule:"), 0);
    // The step's word and structure reach the dialog.
    const auto onWord = std::find_if(all.begin(), all.end(), [](const Step& s) { return s.word >= 0; });
    ASSERT_NE(onWord, all.end());
    EXPECT_EQ(onWord->structure, 1);
    // ... and so does the rule's input structure, parsed into constituents.
    EXPECT_FALSE(onWord->ruleText.IsEmpty());
    EXPECT_GT(onWord->inputConstituents, 0);
    // The run-until buttons are offered where the generator offers them.
    const auto offered = std::find_if(all.begin() + 2, all.end(), [](const Step& s) { return s.offer; });
    ASSERT_NE(offered, all.end());
    const int at = static_cast<int>(offered - all.begin());

    struct Case {
        UINT button;
        const char* text;  // the generated verse afterwards
        // How many steps follow the one where the button was pressed.
        std::function<void(const std::vector<Step>&)> check;
    } cases[] = {
        {IDCANCEL, kVerse, [&](const std::vector<Step>& steps) { EXPECT_EQ(steps.size(), size_t(at + 1)); }},
        {IDC_GS_TERMINATE, "", [&](const std::vector<Step>& steps) { EXPECT_EQ(steps.size(), size_t(at + 1)); }},
        // Steps come back once a structure is found, after the rest of this
        // rule and others have run unseen.
        {IDC_GS_UNTIL_INPUT_FOUND, kVerse,
         [&](const std::vector<Step>& steps) {
             EXPECT_GT(steps.size(), size_t(at + 1));
             EXPECT_LT(steps.size(), all.size());
         }},
        // Steps come back at the next word. The rule takes one step at each
        // word where the buttons are offered, so the next word's first step
        // is the next step of the full run and none is lost (skipping within
        // a word is the generator's own test).
        {IDC_GS_NEXT_WORD, kVerse,
         [&](const std::vector<Step>& steps) {
             ASSERT_EQ(steps.size(), all.size());
             EXPECT_EQ(steps[at + 1].message, all[at + 1].message);
             EXPECT_EQ(steps.back().message, all.back().message);
         }},
        // Steps come back with the next input structure of the rule.
        {IDC_GS_NEXT_STRUCTURE, kVerse,
         [&](const std::vector<Step>& steps) {
             ASSERT_GT(steps.size(), size_t(at + 1));
             EXPECT_EQ(steps[at + 1].structure, 1);
             EXPECT_LT(steps.size(), all.size());
         }},
    };
    for (const Case& c : cases) {
        const std::vector<Step> steps = Generate(
            *view, kSubjectAgreement, [&](int n, const Step&) { return n == at ? c.button : static_cast<UINT>(IDOK); });
        c.check(steps);
        EXPECT_EQ(WithoutGlosses(m_doc->GeneratedText), c.text) << c.button;
        EXPECT_EQ(view->m_generated, 1) << c.button;
    }
    EXPECT_TRUE(m_script.Messages().empty());
}

TEST_F(GrammarSpyStepRunTest, FinishAtTheRulesFirstStepRunsToTheEnd)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    ASSERT_NE(view, nullptr);
    // The breakpoint's rule starts its steps before its first word; finishing
    // there shows no step at that word.
    const std::vector<Step> steps =
        Generate(*view, kSubjectAgreement, [](int, const Step&) { return static_cast<UINT>(IDCANCEL); });
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].message.Find(u"Ready to begin executing the following rule:"), 0);
    EXPECT_EQ(WithoutGlosses(m_doc->GeneratedText), kVerse);
    EXPECT_EQ(view->m_generated, 1);
}

// Two transfer rules of noun phrases: the first deletes the target word of
// the verse's famine, the only word of its phrase; the second would make it
// "land". Stepped through the second, the run says why it is not tried at
// that phrase, and the verse keeps no famine and gains no land.
TEST_F(GrammarSpyStepRunTest, ARuleIsNotTriedOnAPhraseWhoseWordsAnEarlierRuleDeleted)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    ASSERT_NE(view, nullptr);
    const CString deleted =
        u"This rule doesn't apply to this phrase because all of the words in this phrase have been deleted.";
    int famine = -1, land = -1;
    for (int i = 0; i < view->m_wordCount; ++i) {
        if (m_doc->TranslationSourceWords[i] == u"famine")
            famine = i;
        if (m_doc->TranslationSourceWords[i] == u"land")
            land = i;
    }
    ASSERT_GE(famine, 1);
    ASSERT_GE(land, 0);
    ASSERT_EQ(m_doc->TranslationSourceWords[famine - 1], CString(u"("));
    ASSERT_EQ(m_doc->TranslationSourceWords[famine + 1], CString(u")"));
    const CTargetLexicon::Category* nouns = m_doc->TargetLexicon.Get(1);
    ASSERT_NE(nouns, nullptr);
    const CString landEntry = nouns->EntryID[m_doc->TranslationEntryIndexes[land]];
    ASSERT_FALSE(landEntry.IsEmpty());

    const CString group = u"Deleted Phrases";
    ASSERT_TRUE(m_doc->AddRuleGroup(10, 1, group, TRUE));
    const int groupNumber = m_doc->GetRuleGroupCount(10, 1, TRUE);
    const CString input = u"(~|n-\r\nAfamine~|N-\r\n)~|";
    auto rule = [&](const CString& name, const CString& target) {
        m_doc->SaveStructureRule(-1, group, 101, name, u"", input + u"-*-",
                                 u"(~|n-~|~|\r\nAfamine~|N-~|" + target + u"~|\r\n)~|~|~|-*-", 2, u"", u"", u"",
                                 -1, u"", u"", u"", u"", 0, u"", u"", u"", 0, FALSE);
    };
    rule(u"  Delete the famine", u"Delete Target Word");
    rule(u"  The famine becomes land", landEntry);
    m_doc->MarkRulesStale(10);

    // Without a breakpoint the phrase is passed over as quietly as the rest.
    view->OnInitialize();
    m_script.OnDialog(IDD_GRAMMAR_SPY, [](CDialog& d) {
        ADD_FAILURE() << "a step without a breakpoint";
        CTestScript::Click(d, IDCANCEL);
    });
    CTestScript::Click(*view, IDC_DV_GENERATE);
    EXPECT_EQ(WithoutGlosses(m_doc->GeneratedText), "Happened in the land.");

    // The second rule chosen in the grammar tree is where stepping begins.
    view->BuildGrammarTree();
    CTreeCtrl& tree = view->m_grammarTree;
    HTREEITEM family = Child(tree, tree.GetRootItem(), u"Structural Adjustment Rules");
    ASSERT_NE(family, nullptr);
    ExpandItem(*view, family);
    HTREEITEM groupItem = Child(tree, family, group);
    ASSERT_NE(groupItem, nullptr);
    ExpandItem(*view, groupItem);
    ASSERT_EQ(ChildCount(tree, groupItem), 2);
    ClickItem(tree, tree.GetNextSiblingItem(tree.GetChildItem(groupItem)));
    ASSERT_EQ(view->m_breakpoint.ruleType, 10);
    ASSERT_EQ(view->m_breakpoint.group, groupNumber);
    ASSERT_EQ(view->m_breakpoint.rule, 2);

    std::vector<CString> seen;
    view->OnInitialize();
    m_script.OnDialog(IDD_GRAMMAR_SPY, [&](CDialog& d) {
        auto& spy = static_cast<CBreakPointStructuralDlg&>(d);
        CString shown;
        if (CWnd* message = spy.GetDlgItem(IDC_GS_STEP_MESSAGE))
            message->GetWindowText(shown);
        seen.push_back(shown);
        CTestScript::Click(spy, IDOK);
    });
    CTestScript::Click(*view, IDC_DV_GENERATE);
    m_script.OnDialog(IDD_GRAMMAR_SPY, [](CDialog& d) { CTestScript::Click(d, IDCANCEL); });

    EXPECT_EQ(WithoutGlosses(m_doc->GeneratedText), "Happened in the land.");
    // The step at the phrase says why, and the rule goes no further there:
    // its input structure is never reported found.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), deleted), 1);
    for (const CString& step : seen)
        EXPECT_NE(step.Find(u"The input structure of this rule was found"), 0) << step.ToUtf8();
    EXPECT_TRUE(m_script.Messages().empty());
}

// A double-click as a person makes it, on the tree's item.
void DoubleClickTreeItem(CTreeCtrl& tree, HTREEITEM item)
{
    CRect r;
    ASSERT_TRUE(tree.GetItemRect(item, &r, TRUE));
    auto* area = qobject_cast<QAbstractScrollArea*>(tree.GetWidget());
    ASSERT_NE(area, nullptr);
    QWidget* viewport = area->viewport();
    const QPointF at(r.left + 4, (r.top + r.bottom) / 2);
    auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
        QMouseEvent e(type, at, viewport->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(viewport, &e);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
}

int VisibleWindows()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return static_cast<int>(std::count_if(windows.begin(), windows.end(), [](QWidget* w) { return w->isVisible(); }));
}

TEST_F(GrammarSpyStepRunTest, TheGrammarTreeWaitsWhileAStepWaits)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    ASSERT_NE(view, nullptr);
    CTreeCtrl& tree = view->m_grammarTree;
    const HTREEITEM root = tree.GetRootItem();
    ASSERT_NE(root, nullptr);
    // The program's main window is the frame, so the step's dialog, which has
    // no parent, belongs to it.
    std::optional<CWinApp> ownApp;
    if (!AfxGetApp())
        ownApp.emplace();
    CWinApp& app = *AfxGetApp();
    struct MainWindow {
        CWinApp& App;
        CWnd* Before;
        ~MainWindow() { App.m_pMainWnd = Before; }
    } mainWindow{app, app.m_pMainWnd};
    app.m_pMainWnd = m_frame;
    int during = -1, waiting = -1;
    const std::vector<Step> steps = Generate(*view, kSubjectAgreement, [&](int, const Step&) {
        waiting = VisibleWindows();
        DoubleClickTreeItem(tree, root);
        during = VisibleWindows();
        return static_cast<UINT>(IDCANCEL);
    });
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(during, waiting);
    // Once the step is answered, the same double-click opens the rule's editor.
    const int before = VisibleWindows();
    DoubleClickTreeItem(tree, root);
    EXPECT_GT(VisibleWindows(), before);
    EXPECT_EQ(WithoutGlosses(m_doc->GeneratedText), kVerse);
}

TEST_F(GrammarSpyStepRunTest, AStepReachesTheDialogAndItsButtonComesBackAsTheChoice)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    ASSERT_NE(view, nullptr);
    GrammarSpyStep step;
    step.Message = u"This structure in the rule MATCHES this clause.";
    step.Word = 2;
    step.StructureFlag = 0;
    step.Extra = 1;
    step.RuleType = 7;
    step.StructureNumber = 4;
    step.GrammarSpyTexts[0] = u"Afamine~|N-";
    step.GrammarSpyTexts[1] = u"Aland~|N-";
    step.GrammarSpyTexts[2] = u"2";
    step.Document = m_doc.get();
    struct Case {
        UINT button;
        GrammarSpyChoice choice;
    } cases[] = {
        {IDOK, {TRUE, FALSE, FALSE, FALSE, FALSE}},
        {IDCANCEL, {FALSE, FALSE, FALSE, FALSE, FALSE}},
        {IDC_GS_TERMINATE, {FALSE, TRUE, FALSE, FALSE, FALSE}},
        {IDC_GS_UNTIL_INPUT_FOUND, {FALSE, FALSE, TRUE, FALSE, FALSE}},
        {IDC_GS_NEXT_WORD, {FALSE, FALSE, FALSE, TRUE, FALSE}},
        {IDC_GS_NEXT_STRUCTURE, {FALSE, FALSE, FALSE, FALSE, TRUE}},
    };
    for (const Case& c : cases) {
        QPointer<QWidget> shown;
        m_script.OnDialogOnce(IDD_GRAMMAR_SPY, [&](CDialog& d) {
            auto& spy = static_cast<CBreakPointStructuralDlg&>(d);
            shown = spy.GetWidget();
            EXPECT_EQ(spy.StepMessage, step.Message);
            EXPECT_EQ(spy.RuleText, step.GrammarSpyTexts[0]);
            EXPECT_EQ(spy.OutputText, step.GrammarSpyTexts[1]);
            EXPECT_EQ(spy.RuleDetail, step.GrammarSpyTexts[2]);
            EXPECT_EQ(spy.HighlightWord, 2);
            EXPECT_EQ(spy.ShowInputStructure, 0);
            EXPECT_EQ(spy.OfferRunUntilButtons, 1);
            EXPECT_EQ(spy.TracedRuleType, 7);
            EXPECT_EQ(spy.StructureNumber, 4);
            EXPECT_EQ(spy.Document, m_doc.get());
            EXPECT_EQ(spy.OutputConstituentCount, 1);
            CTestScript::Click(spy, c.button);
        });
        const GrammarSpyChoice choice = view->ShowGrammarSpyStep(step);
        // The step's window is gone once it has answered, not at the run's end.
        EXPECT_TRUE(shown.isNull()) << c.button;
        EXPECT_EQ(choice.NextStep, c.choice.NextStep) << c.button;
        EXPECT_EQ(choice.Terminate, c.choice.Terminate) << c.button;
        EXPECT_EQ(choice.GoUntilInputStructureFound, c.choice.GoUntilInputStructureFound) << c.button;
        EXPECT_EQ(choice.GoToNextWord, c.choice.GoToNextWord) << c.button;
        EXPECT_EQ(choice.GoToNextStructure, c.choice.GoToNextStructure) << c.button;
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
