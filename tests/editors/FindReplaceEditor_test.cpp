// The find/replace rule editor: opened from the development view's grammar
// tree and from the opener table as the rule lists open it, edited as a
// person edits it, saved, read back by the rule store and applied by the
// generator to a demo verse; its refusals, and the Punctuation table.
#include "document/QM1Doc.h"
#include "docshared/NewWordDlg.h"
#include "editors/FindReplace/IdiomRuleDlg.h"
#include "editors/FindReplace/PunctuationTable.h"
#include "generator/ExecuteRules.h"
#include "grammar/Wizard/GrammarWizardDlg.h"
#include "openers/WindowOpeners.h"
#include "resources/ResourceIds.h"
#include "platform/testing.h"
#include "tests/support/ProjectRows.h"
#include "tests/shared/GridDriver.h"
#include "tests/support/RefusedWrites.h"
#include "tests/views/Development/GrammarTreeFixture.h"

#include <gtest/gtest.h>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Types into a one-line prompt's entry.
void Enter(CNewWordDlg& prompt, const CString& text)
{
    // 1200 is the UTF-16 code page, and ST_DEFAULT replaces the whole content, so text already in
    // the entry does not mix with the new text.
    static_cast<CRichEdit3Ctrl*>(prompt.GetDlgItem(IDC_NEW_WORD_ENTRY))->SetTextEx(text, 1200, ST_DEFAULT);
}

// Holds one find/replace rule as the document reads it back, so a test can compare what was stored
// without going through the editor.
struct StoredRule {
    CString name, type, input, output, comment, commentFonts, nameFonts, topics, table;
    int status = 0;
    // A row below 0 means that no rule was read. The tests assert on it before they trust the
    // other fields of a newly added rule.
    int row = -1;
};

// Reads rule n, counted from 1, from the target side of the current project: the 1 and the empty
// language at the end of the call select it. Source-side rules need a call of their own with 2.
StoredRule ReadRule(CQM1Doc& doc, const CString& group, int n)
{
    StoredRule r;
    r.row = doc.LoadFindReplaceRule(group, n, &r.name, &r.type, &r.input, &r.output, &r.comment, &r.commentFonts,
        &r.status, &r.nameFonts, &r.topics, &r.table, 1, CString());
    return r;
}

TEST(PunctuationTable, StoredLinesRoundTripAndRowsMoveWithoutLoss)
{
    PunctuationTable t;
    // Load returns the number of rows read. Parts missing from a line become empty cells, and Text
    // writes the separators back, so "last" comes out as "last~!~~!~".
    EXPECT_EQ(t.Load(u"a~!~b~!~one\r\nc~!~~!~\r\nlast"), 3);
    EXPECT_EQ(t.Inputs[1], u"c");
    EXPECT_EQ(t.Comments[0], u"one");
    EXPECT_EQ(t.Inputs[2], u"last") << "a last line without its end is still a row";
    EXPECT_EQ(t.Text(), u"a~!~b~!~one\r\nc~!~~!~\r\nlast~!~~!~\r\n");

    // Rows 0 and 2 filled save as two lines and come back as rows 0 and 1.
    t.Clear();
    // Row 1 is left empty between two filled rows. A fully empty row is not an error, so
    // FirstRowWithoutInput still answers -1, and Text simply skips the row.
    t.Inputs[0] = u"x", t.Inputs[2] = u"y", t.Outputs[2] = u"z";
    EXPECT_EQ(t.FirstRowWithoutInput(), -1);
    PunctuationTable back;
    back.Load(t.Text());
    EXPECT_EQ(back.Inputs[1], u"y");
    EXPECT_EQ(back.Outputs[1], u"z");
    t.Comments[1] = u"note";
    EXPECT_EQ(t.FirstRowWithoutInput(), 1) << "a row with only a comment would be dropped";

    t.Clear();
    // Fills rows 0 to 98 with their own numbers and leaves row 99 free, so there is room for
    // exactly one insertion.
    for (int r = 0; r < 99; ++r)
        t.Inputs[static_cast<std::size_t>(r)].Format(u"%d", r);
    // Inserting at 5 pushes the old row 5 to 6 and the old row 98 to 99. Row 99 is now in use, so
    // the second insertion is refused and must leave the table unchanged.
    ASSERT_TRUE(t.InsertRow(5));
    EXPECT_EQ(t.Inputs[5], u"");
    EXPECT_EQ(t.Inputs[6], u"5");
    EXPECT_EQ(t.Inputs[99], u"98");
    EXPECT_FALSE(t.InsertRow(5)) << "the last row would fall off the end";
    EXPECT_EQ(t.Inputs[99], u"98");
    // Deleting the inserted row undoes the shift: "5" is back at 5, "98" is back at 98, and row 99
    // is empty again.
    t.DeleteRow(5);
    EXPECT_EQ(t.Inputs[5], u"5");
    EXPECT_EQ(t.Inputs[98], u"98");
    EXPECT_EQ(t.Inputs[99], u"");
    t.DeleteRow(-1);  // out of range: nothing
    t.DeleteRow(100);
    EXPECT_EQ(t.Inputs[0], u"0");

    // Empty text means the cell is accepted; otherwise the text is the message to show. "~!~" and
    // a line break are refused because the stored table uses them to separate cells and rows, so a
    // cell holding one would be split on the next load.
    EXPECT_EQ(PunctuationTable::RefusedCellText(u"a, b"), u"");
    EXPECT_NE(PunctuationTable::RefusedCellText(u"a~!~b"), u"");
    EXPECT_NE(PunctuationTable::RefusedCellText(u"a\r\nb"), u"");
}

// Opens the editor in two ways. A double click in the grammar tree gives a modeless window, found
// again through Editor(), while RunModal and RunSourceSide go through the opener table and return
// once the dialog has ended.
class FindReplaceEditorTest : public GrammarTreeTest {
protected:
    HTREEITEM PunctuationGroup()
    {
        return Child(Tree(), Child(Tree(), Synthesis(), u"Find/Replace Rules"), u"Punctuation");
    }
    CIdiomRuleDlg* Editor()
    {
        // The view owns the window through this slot. The result is null when the slot is empty,
        // when its window is gone, or when it holds another kind of window, so tests can use it to
        // see whether the editor has closed.
        auto& slot = View()->ToolWindow(OpenerWindow::FindReplaceRule);
        return slot && slot->HasWindow() ? dynamic_cast<CIdiomRuleDlg*>(slot->Window()) : nullptr;
    }
    static CString Text(CWnd& d, int id)
    {
        CString text;
        d.GetDlgItemText(id, text);
        return text;
    }
    // Runs the editor modally as the rule lists do; the handler edits it.
    INT_PTR RunModal(int rule, const std::function<void(CIdiomRuleDlg&)>& handler, const CString& language = {})
    {
        // The handler has to be registered first, because CWindowOpeners::RunModal does not return
        // until the dialog has ended.
        m_script.OnDialogOnce<CIdiomRuleDlg>([&](CIdiomRuleDlg& d) { handler(d); });
        OpenerInputs in;
        in.doc = m_doc.get();
        in.ruleType = 9;
        in.category = 1;
        in.group = 1;
        in.rule = rule;
        in.projectSide = 1;
        // An empty language means the current project. A named one opens a rule of another
        // project's grammar, which the editor shows but does not write.
        in.language = language;
        // The results are reset for each run, so a rule name left by an earlier run can't satisfy
        // a later check.
        out = OpenerResults{};
        return CWindowOpeners::RunModal(OpenerWindow::FindReplaceRule, in, out, View());
    }
    // Opens rule n (0: a new one) of the source side's first group, as its rule list does.
    INT_PTR RunSourceSide(int rule)
    {
        // Differs from RunModal in its rule type, 17 instead of 9, and its project side, 2 instead
        // of 1. It registers no handler, so the test must do that before calling it, and its
        // results stay local instead of going to out.
        OpenerInputs in;
        in.doc = m_doc.get();
        in.ruleType = 17;
        in.category = 1;
        in.group = 1;
        in.rule = rule;
        in.projectSide = 2;
        OpenerResults result;
        return CWindowOpeners::RunModal(OpenerWindow::FindReplaceRule, in, result, View());
    }
    // Results of the latest RunModal, kept here so that a test can check the returned rule name
    // after the dialog has closed.
    OpenerResults out;
};

TEST_F(FindReplaceEditorTest, ANewRuleFromTheGrammarTreeIsStoredAndRewritesTheVerse)
{
    ASSERT_NE(OpenTree(), nullptr);
    // Generates the verse before the rule exists, so the changed verse at the end can be put down
    // to the new rule.
    EXPECT_EQ(Generate(1), CString(u"A famine happened in the land."));
    HTREEITEM group = PunctuationGroup();
    ASSERT_NE(group, nullptr);
    // A double click on the group item, rather than on a rule below it, opens the editor for a new
    // rule.
    DoubleClick(group);
    CIdiomRuleDlg* d = Editor();
    ASSERT_NE(d, nullptr) << "the real editor opens, modeless";
    CString caption;
    d->GetWindowText(caption);
    EXPECT_EQ(caption, u"Find / Replace Rule");
    EXPECT_EQ(d->SendMessage(WM_HELPHITTEST, 0, 0), 0x200BA);
    EXPECT_EQ(m_doc->CurrentHelpTopic, 230);
    EXPECT_EQ(Text(*d, IDC_RULE_GROUP), u"Punctuation");
    EXPECT_EQ(CTestScript::ComboEntries(*d, IDC_FR_RULE_TYPE), (std::vector<CString>{u"Standard", u"Punctuation"}));
    EXPECT_FALSE(d->TableGrid.IsWindowVisible());
    EXPECT_EQ(Text(*d, IDC_FR_INPUT_LABEL), u"Input String:");
    CTestScript::SetText(*d, IDC_RULE_NAME, u"  Hunger for famine");
    CTestScript::SetText(*d, IDC_FR_INPUT, u"famine");
    CTestScript::SetText(*d, IDC_FR_OUTPUT, u"hunger");
    EXPECT_TRUE(CTestScript::SaveScreenshot(*d, CTestEnvironment::OutputFolder() + u"/editors/find-replace-standard.png"));
    CTestScript::Click(*d, IDOK);
    // The window is destroyed by a message handled after the click, so pending events must run
    // before the slot is checked. From here on d may point to a destroyed window and must be
    // fetched again.
    QApplication::processEvents();
    EXPECT_EQ(Editor(), nullptr) << "the view destroyed the window on WM_USER+12";
    EXPECT_TRUE(m_script.MessageTexts().empty());

    // The new rule is number 4, as it is added behind the three rules the demo group already has.
    const StoredRule r = ReadRule(*m_doc, u"Punctuation", 4);
    ASSERT_GE(r.row, 0);
    EXPECT_EQ(r.name, u"  Hunger for famine");
    EXPECT_EQ(r.type, u"0");
    EXPECT_EQ(r.input, u"famine");
    EXPECT_EQ(r.output, u"hunger");
    EXPECT_EQ(r.status, -1);
    EXPECT_EQ(r.table, u"");
    // The stored name keeps its two leading blanks, while the tree item shows the name without
    // them, behind its number.
    EXPECT_EQ(ChildTexts(Tree(), group).back(), u"4. Hunger for famine");
    EXPECT_EQ(Generate(1), CString(u"A hunger happened in the land."));

    // Reopened from its tree item, it shows what was saved; Cancel writes nothing.
    DoubleClick(Tree().GetChildItem(group) ? Child(Tree(), group, u"4. Hunger for famine") : nullptr);
    d = Editor();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Text(*d, IDC_FR_INPUT), u"famine");
    EXPECT_EQ(Text(*d, IDC_FR_OUTPUT), u"hunger");
    EXPECT_EQ(Text(*d, IDC_RULE_NAME), u"  Hunger for famine");
    CTestScript::SetText(*d, IDC_FR_OUTPUT, u"want");
    CTestScript::Click(*d, IDCANCEL);
    QApplication::processEvents();
    // "want" was typed before Cancel, so reading "hunger" here shows that the edit never reached
    // the stored row.
    EXPECT_EQ(ReadRule(*m_doc, u"Punctuation", 4).output, u"hunger");
}

// The Grammar Wizard's find/replace sentence, through the real editor: OK
// stores the rule in the group chosen and the next verse generated uses it;
// Cancel stores nothing.
TEST_F(FindReplaceEditorTest, AGrammarWizardRuleIsStoredOnOkAndRewritesTheVerse)
{
    ASSERT_NE(OpenTree(), nullptr);
    EXPECT_EQ(Generate(1), CString(u"A famine happened in the land."));
    CGrammarWizardDlg wizard(static_cast<CWnd*>(nullptr));
    wizard.Document = m_doc.get();
    wizard.Template = 23;
    // The count is taken before either run, so that both outcomes are measured against it:
    // unchanged after Cancel, one more after OK.
    const int rules = m_doc->CountRulesInGroup(9, 1, u"Punctuation", TRUE, CString());

    // This handler serves one dialog, and the OK run below registers its own. ParseSentence
    // returns 0 when the editor is cancelled and 1 when the rule is stored.
    m_script.OnDialogOnce<CIdiomRuleDlg>([](CIdiomRuleDlg& d) { d.EndDialog(IDCANCEL); });
    EXPECT_EQ(wizard.ParseSentence(u"change 'famine' to 'hunger'"), 0);
    EXPECT_EQ(m_doc->CountRulesInGroup(9, 1, u"Punctuation", TRUE, CString()), rules);

    m_script.OnDialogOnce<CIdiomRuleDlg>([](CIdiomRuleDlg& d) {
        EXPECT_EQ(Text(d, IDC_FR_INPUT), u"famine");
        EXPECT_EQ(Text(d, IDC_FR_OUTPUT), u"hunger");
        const std::vector<CString> groups = CTestScript::ComboEntries(d, IDC_RULE_GROUP_COMBO);
        // The group is found by its text, so the test does not depend on where it stands in the
        // list.
        const auto at = std::find(groups.begin(), groups.end(), CString(u"Punctuation"));
        ASSERT_NE(at, groups.end());
        CTestScript::Select(d, IDC_RULE_GROUP_COMBO, static_cast<int>(at - groups.begin()));
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(wizard.ParseSentence(u"change 'famine' to 'hunger'"), 1);
    EXPECT_EQ(m_doc->CountRulesInGroup(9, 1, u"Punctuation", TRUE, CString()), rules + 1);
    const StoredRule r = ReadRule(*m_doc, u"Punctuation", rules + 1);
    // The rule name is made from the sentence itself, with two leading blanks and a capital first
    // letter.
    EXPECT_EQ(r.name, u"  Change 'famine' to 'hunger'");
    EXPECT_EQ(r.input, u"famine");
    EXPECT_EQ(r.output, u"hunger");
    m_doc->LoadedRuleType = 0;
    EXPECT_EQ(Generate(1), CString(u"A hunger happened in the land."));
    EXPECT_TRUE(m_script.MessageTexts().empty()) << ::testing::PrintToString(m_script.MessageTexts());
}

TEST_F(FindReplaceEditorTest, BadStringsAreRefusedWithTheirMessagesAndTheEditorStaysOpen)
{
    ASSERT_NE(OpenTree(), nullptr);
    const CString bars = u"The number of input strings separated by vertical bars ('|') does not match the number of "
                         u"output strings separated by vertical bars.  Please correct this situation.";
    const CString deleteQuestion = u"You haven't entered an Output string.  Do you want this rule to delete the input "
                                   u"string whenever it is found?";
    // One row for each outcome of OK: the texts to enter, the button that answers the question if
    // one is asked, the expected message, and whether the rule is saved.
    struct Case {
        const char16_t* input;
        const char16_t* output;
        int answer;  // to the question, 0 when none is asked
        CString message;
        BOOL saved;
    };
    // "a|b" with "x|y" has two strings on both sides and is saved. With "x" it is two against one
    // and is refused. An empty output is not refused outright: the editor asks first, and Yes
    // saves a rule that deletes its input.
    const Case cases[] = {
        {u"a|b", u"x|y", 0, CString(), TRUE},
        {u"a|b", u"x", 0, bars, FALSE},
        {u"", u"x", 0, u"You must enter an Input string for this rule.", FALSE},
        {u"a", u"", IDNO, deleteQuestion, FALSE},
        {u"a", u"", IDYES, deleteQuestion, TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.input).ToUtf8() + " / " + CString(c.output).ToUtf8());
        m_script.ClearMessages();
        // An answer is queued just for the cases that show a message box. A refusal is answered
        // with OK, the question with the button given in the case.
        if (c.answer || !c.message.IsEmpty())
            m_script.AnswerMessageBox(c.answer ? c.answer : IDOK);
        BOOL stayed = FALSE;
        const INT_PTR answer = RunModal(1, [&](CIdiomRuleDlg& d) {
            // All the cases edit the same stored rule. This check fails if an earlier saved case
            // was not put back to " ," and ",".
            EXPECT_EQ(Text(d, IDC_FR_INPUT), u" ,") << "the demo's first rule";
            CTestScript::SetText(d, IDC_FR_INPUT, c.input);
            CTestScript::SetText(d, IDC_FR_OUTPUT, c.output);
            CTestScript::Click(d, IDOK);
            // After a successful save the window is gone, so Cancel is clicked just when the
            // refusal has kept it open. Without that click the modal run would not end.
            if (d.GetSafeHwnd() && d.IsWindowVisible()) {
                stayed = TRUE;
                CTestScript::Click(d, IDCANCEL);
            }
        });
        EXPECT_EQ(answer, c.saved ? IDOK : IDCANCEL);
        EXPECT_EQ(stayed, !c.saved);
        if (c.message.IsEmpty())
            EXPECT_TRUE(m_script.MessageTexts().empty());
        else
            EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{c.message});
        const StoredRule r = ReadRule(*m_doc, u"Punctuation", 1);
        // A saved case is checked and then overwritten with the demo's strings. Passing r.row
        // replaces that same row, where -1 would add a new rule.
        if (c.saved) {
            EXPECT_EQ(r.input, c.input);
            EXPECT_EQ(r.output, c.output);
            // The opener gets the rule's name back with "^" behind it.
            EXPECT_EQ(out.ruleName, u"  No blank before a comma^");
            // put the demo's rule back for the next case
            m_doc->AddFindReplaceRule(r.row, u"Punctuation", r.name, u"0", u" ,", u",", r.comment, r.commentFonts, 1,
                r.nameFonts, r.topics, CString(), 1);
        } else {
            EXPECT_EQ(r.input, u" ,");
        }
    }
}

TEST_F(FindReplaceEditorTest, APunctuationTableIsEditedCellByCellAndSavedWithoutEmptyRows)
{
    ASSERT_NE(OpenTree(), nullptr);
    // Clicking a cell opens a modal prompt, so its answer has to be queued before the click. The
    // mode tells which column is asked for: 63 for the input, 64 for the output and 65 for the
    // comment.
    auto answerPrompt = [this](int mode, const CString& text) {
        m_script.OnDialogOnce<CNewWordDlg>([=](CNewWordDlg& p) {
            EXPECT_EQ(p.Mode, mode);
            Enter(p, text);
            CTestScript::Click(p, IDOK);
        });
    };
    const INT_PTR answer = RunModal(2, [&](CIdiomRuleDlg& d) {
        // Entry 1 is Punctuation. Choosing it shows the table and gives the two text boxes a new
        // meaning: they now list, between vertical bars, the marks before and after which spaces
        // are deleted.
        CTestScript::Select(d, IDC_FR_RULE_TYPE, 1);
        EXPECT_TRUE(d.TableGrid.IsWindowVisible());
        EXPECT_EQ(Text(d, IDC_FR_INPUT_LABEL), u"Delete Spaces Before:");
        EXPECT_EQ(Text(d, IDC_FR_OUTPUT_LABEL), u"Delete Spaces After:");
        EXPECT_EQ(d.TableGrid.GetColumns().GetItem(2).GetHeading(), u"Comment");
        CTestScript::SetText(d, IDC_FR_INPUT, u".|,");
        CTestScript::SetText(d, IDC_FR_OUTPUT, u"(|[");
        CGridDriver grid(d.TableGrid);
        answerPrompt(63, u"teh");
        grid.Click(0, 0);
        answerPrompt(64, u"the");
        grid.Click(0, 1);
        answerPrompt(65, u"spelling");
        grid.Click(0, 2);
        // Row 2 gets an input while row 1 gets nothing but a comment. This leaves a gap and an
        // incomplete row for the checks below.
        answerPrompt(63, u"adn");
        grid.Click(2, 0);
        answerPrompt(65, u"an orphan");
        grid.Click(1, 2);
        EXPECT_EQ(d.TableGrid.GetCells().GetItem(2, 0).GetValue(), u"adn");

        // A separator typed into a cell is refused and the prompt comes back.
        m_script.OnDialogOnce<CNewWordDlg>([&](CNewWordDlg& p) {
            Enter(p, u"a~!~b");
            // The answers for the message and for the second prompt are queued before OK is
            // clicked, since both can appear before control returns to this handler.
            m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& again) { CTestScript::Click(again, IDCANCEL); });
            m_script.AnswerMessageBox(IDOK);
            CTestScript::Click(p, IDOK);
        });
        grid.Click(3, 0);
        // The second prompt was cancelled, so neither the refused text nor part of it may be in
        // the table.
        EXPECT_EQ(d.Table.Inputs[3], u"");

        // Row 1 holds only a comment: OK says so and keeps everything.
        m_script.ClearMessages();
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(d, IDOK);
        ASSERT_EQ(m_script.MessageTexts().size(), 1U);
        // The message counts rows from 1, so table index 1 is called "Row 2".
        EXPECT_EQ(m_script.MessageTexts()[0], u"Row 2 of the table has no Input String, so it would not be saved.  "
                                              u"Please enter its Input String or empty the row.");
        // Delete on row 1 takes the orphan away and moves row 2 up.
        grid.Click(1, 2, Qt::RightButton);
        // The row is set directly, so the key handler below certainly acts on row 1.
        d.CurrentTableRow = 1;
        // 0x2E is the Delete key. The grid's key event passes the code by address, so it needs a
        // variable.
        short key = 0x2E;
        d.OnGridKeyDown(&key, 0);
        EXPECT_EQ(d.TableGrid.GetCells().GetItem(1, 0).GetValue(), u"adn");
        EXPECT_EQ(d.TableGrid.GetCells().GetItem(2, 0).GetValue(), u"");
        // Drops the refusal checked above, so the check for no messages after the run covers just
        // the final OK.
        m_script.ClearMessages();
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/editors/find-replace-punctuation.png"));
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(answer, IDOK);
    EXPECT_TRUE(m_script.MessageTexts().empty());
    const StoredRule r = ReadRule(*m_doc, u"Punctuation", 2);
    EXPECT_EQ(r.type, u"1");
    EXPECT_EQ(r.input, u".|,");
    // With the orphan deleted two lines remain. The second has an empty output and comment but
    // keeps both separators.
    EXPECT_EQ(r.table, u"teh~!~the~!~spelling\r\nadn~!~~!~\r\n");

    // Reopened, the table shows its two rows and a fresh editor has no current row.
    RunModal(2, [&](CIdiomRuleDlg& d) {
        EXPECT_EQ(d.CurrentTableRow, -1);
        EXPECT_TRUE(d.TableGrid.IsWindowVisible());
        EXPECT_EQ(d.TableGrid.GetCells().GetItem(1, 0).GetValue(), u"adn");
        // 0x2D is the Insert key. With CurrentTableRow at -1 there is no place to insert, so "adn"
        // must stay in row 1.
        short key = 0x2D;
        d.OnGridKeyDown(&key, 0);  // no row chosen yet: nothing moves
        EXPECT_EQ(d.Table.Inputs[1], u"adn");
        CTestScript::Click(d, IDCANCEL);
    });
}

TEST_F(FindReplaceEditorTest, AFailedWriteSaysSoAndAnotherProjectsRuleIsOnlyShown)
{
    ASSERT_NE(OpenTree(), nullptr);
    RefuseChanges(*m_doc->CurrentDatabase, u"Rules_FindReplace");
    // Two answers are queued because a failed write brings two messages, the second of them the
    // editor's own "could not be saved".
    m_script.AnswerMessageBox(IDOK);
    m_script.AnswerMessageBox(IDOK);
    BOOL stayed = FALSE;
    RunModal(1, [&](CIdiomRuleDlg& d) {
        CTestScript::SetText(d, IDC_FR_OUTPUT, u";");
        CTestScript::Click(d, IDOK);
        // Read between OK and Cancel, because after Cancel the window is closed in any case.
        stayed = d.IsWindowVisible();
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_TRUE(stayed);
    ASSERT_EQ(m_script.MessageTexts().size(), 2U);
    EXPECT_EQ(m_script.MessageTexts()[1], u"This rule could not be saved.");
    m_script.ClearMessages();

    // A rule of another project's grammar: OK closes and writes nothing.
    EXPECT_EQ(RunModal(1,
                  [&](CIdiomRuleDlg& d) {
                      CTestScript::SetText(d, IDC_FR_OUTPUT, u";");
                      CTestScript::Click(d, IDOK);
                  },
                  u"English"),
        IDOK);
    // OK returns IDOK here although nothing is stored. The absence of messages and the unchanged
    // output below together show that no write was made.
    EXPECT_TRUE(m_script.MessageTexts().empty());
    EXPECT_EQ(ReadRule(*m_doc, u"Punctuation", 1).output, u",");
}

}  // namespace

namespace {

TEST_F(FindReplaceEditorTest, ASourceSideRuleIsCheckedAsAStandardRuleAndStoredAsOne)
{
    // With the shipped rules removed, the group added below is the first one, which is the group
    // RunSourceSide opens.
    RemoveShippedSourceAnalysisRules(m_folder);
    ASSERT_NE(OpenTree(), nullptr);
    ASSERT_TRUE(m_doc->AddRuleGroup(17, 1, u"Source Spelling", FALSE));
    m_script.OnDialogOnce<CIdiomRuleDlg>([&](CIdiomRuleDlg& d) {
        // A source-side rule offers no choice of type, so the editor must store the standard type
        // "0" without a selection in the hidden list.
        EXPECT_FALSE(d.GetDlgItem(IDC_FR_RULE_TYPE)->IsWindowVisible());
        EXPECT_FALSE(d.TableGrid.IsWindowVisible());
        EXPECT_EQ(d.TargetFontName, u"Arial");
        CRect box;
        d.InputBox.GetWindowRect(&box);
        EXPECT_EQ(box.Height(), 24);
        EXPECT_EQ(Text(d, IDC_RULE_GROUP), u"Source Spelling");
        CTestScript::SetText(d, IDC_RULE_NAME, u"  Colour");
        // Queued before the first OK, which is clicked with an empty input. The refusal keeps the
        // dialog open, so the same handler can fill in the strings and click OK again.
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(d, IDOK);  // an empty input is refused here too
        CTestScript::SetText(d, IDC_FR_INPUT, u"color");
        CTestScript::SetText(d, IDC_FR_OUTPUT, u"colour");
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(RunSourceSide(0), IDOK);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"You must enter an Input string for this rule."});
    StoredRule r;
    // Called directly because ReadRule always reads the target side; the 2 near the end selects
    // the source side.
    r.row = m_doc->LoadFindReplaceRule(u"Source Spelling", 1, &r.name, &r.type, &r.input, &r.output, &r.comment,
        &r.commentFonts, &r.status, &r.nameFonts, &r.topics, &r.table, 2, CString());
    ASSERT_GE(r.row, 0);
    EXPECT_EQ(r.type, u"0") << "never \"-1\"";
    EXPECT_EQ(r.input, u"color");
    EXPECT_EQ(r.output, u"colour");
}

TEST_F(FindReplaceEditorTest, ASourceSideRuleListsAndCopiesItsOwnReferences)
{
    RemoveShippedSourceAnalysisRules(m_folder);
    ASSERT_NE(OpenTree(), nullptr);
    ASSERT_TRUE(m_doc->AddRuleGroup(17, 1, u"Source Spelling", FALSE));
    // Row -1 adds a new rule, and the final 2 puts it on the source side, whose rules are stored
    // in Ontology.mdb.
    ASSERT_TRUE(m_doc->AddFindReplaceRule(-1, u"Source Spelling", u"  Colour", u"0", u"color", u"colour", u"  ",
        CString(), 1, CString(), CString(), CString(), 2));
    {
        // The block closes this separate connection before the document reads the references.
        CDaoDatabase db;
        db.Open(m_folder.Path() + u"/Ontology.mdb");
        db.Connection().Execute(u"UPDATE Rules_FindReplace SET [References] = '4,41,1,1^'");
    }
    // Makes sure the document sees the planted reference, so a failure further down points to the
    // editor and not to the setup.
    ASSERT_EQ(m_doc->GetRuleReferences(17, 1, u"Source Spelling", 1, FALSE), u"4,41,1,1^");
    m_script.OnDialogOnce<CIdiomRuleDlg>([&](CIdiomRuleDlg& d) {
        const std::vector<CString> references = CTestScript::ComboEntries(d, IDC_RULE_REFERENCES_COMBO);
        ASSERT_EQ(references.size(), 1u);
        EXPECT_EQ(references[0].Right(4), u" 1:1");
        // The button asks before it copies, so the Yes is queued first.
        m_script.AnswerMessageBox(IDYES);
        CTestScript::Click(d, IDC_RULE_REFERENCES);
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(RunSourceSide(1), IDCANCEL);
    // The list entry begins with the reference's four numbers, "4,41,1,1" written as "4^41^1^1".
    // The copy is made when the button is clicked, so it remains although the dialog was
    // cancelled.
    EXPECT_EQ(m_doc->GetPassageList(2), u"4^41^1^1^41^1^1^1^1^1|");
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
