// A person builds a transfer rule in the editor's window with the mouse:
// pattern buttons, clicks on the two structure grids, the pairs; saves it
// and the generator reads what was stored.
#include "document/QM1Doc.h"
#include "editors/Frame/RuleEditorIds.h"
#include "editors/RuleDialogs/RuleDialogIds.h"
#include "editors/RuleDialogs/RuleDialogWindows.h"
#include "editors/Transfer/RestructuringRuleDlg.h"
#include "docshared/MultipleNewTranslationsDlg.h"
#include "docshared/NewWordDlg.h"
#include "docshared/SelectConceptsDlg.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "docshared/WordFeaturesDlg.h"
#include "editors/Transfer/SelectFeatureToCopyDlg.h"
#include "editors/Transfer/TransferRuleWindow.h"
#include "generator/StructureParses.h"
#include "grammar/Wizard/GrammarWizardDlg.h"
#include "platform/testing.h"
#include "tests/shared/GridDriver.h"
#include "tests/generator/CategoryNamesFixture.h"
#include "tests/support/LayoutFits.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ScriptedOpeners.h"
#include "tests/support/ScreenSizes.h"
#include "tests/support/TreeAndRows.h"
#include "tests/support/TypingInBoxes.h"
#include "document/ReferenceUtils.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QDir>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The pointer over the left or right quarter of an entry's cell, then a click there.
void ClickEntry(CDatatbl& grid, int entry, bool leftHalf)
{
    // The structure lies in one row of the grid with one column for each entry, so the entry
    // number is the column. A click on the left quarter means the place before the entry, one on
    // the right quarter the place after it; keeping away from the middle leaves no doubt about the
    // side.
    CDataGrid& g = *grid.GetGrid();
    float l = 0, t = 0, r = 0, b = 0;
    ASSERT_TRUE(g.GetCellRect(0, entry, 0, &l, &t, &r, &b)) << entry;
    const QPointF at(leftHalf ? l + (r - l) / 4 : r - (r - l) / 4, (t + b) / 2);
    QWidget* client = DataGridClient(g);
    // The move comes first, so the grid knows the pointer's place before the press. The events are
    // sent directly and handled before the function returns, so a test can look at the result on
    // its next line. In the release event the left button is the cause but no longer counts as
    // held.
    for (QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent e(type, at, client->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(client, &e);
    }
}

// Copies the entries in use. The count comes from the editor's own counter and must not be greater
// than the size of the list, since the iterator would then pass the end.
std::vector<CString> Words(const std::vector<CString>& list, int count)
{
    return std::vector<CString>(list.begin(), list.begin() + count);
}

// The common ground of these tests: a copied English project with one noun group, an open document
// and the editor in the opener table. Most tests set an input structure or build one with clicks,
// drive the dialog from a callback, and compare the editor's lists or the stored rows. A member
// order with the folder first lets the document go before the files it uses.
class TransferRuleWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.CopyBuilt("English.mdb");
        database = folder.Path() + u"/English.mdb";
        doc.CurrentLanguage = u"English";
        ASSERT_TRUE(doc.OpenDatabase(u"English"));
        doc.PromptForGrammarRulesTopics = 0;
        SetCategoryNames(doc);
        // Creates the group that Open() names as group 1 of rule type 10. The editor shows it as
        // the group of a new rule, and a saved rule is filed in it.
        ASSERT_TRUE(doc.AddRuleGroup(10, 1, u"Noun Rules", TRUE));
        RegisterTransferRuleEditors();
    }
    void TearDown() override { CWindowOpeners::Unregister(OpenerWindow::RestructuringRule); }

    // Rule 0 opens a new rule, and 1 opens the first stored rule of the group. The rule type stays
    // 10 and the category 1 whatever kind is given, so a test of another kind sees the editor
    // opened from the noun category.
    INT_PTR Open(int rule, int kind = 0)
    {
        OpenerInputs in;
        in.doc = &doc;
        in.kind = kind;
        in.ruleType = 10;
        in.category = 1;
        in.group = 1;
        in.rule = rule;
        OpenerResults out;
        return CWindowOpeners::RunModal(OpenerWindow::RestructuringRule, in, out, nullptr);
    }
    // The field name is joined into the statement as it stands, so it has to be a column of
    // Rules_Transfer. Ordering by ID gives the rows in the order they were stored, and an empty
    // vector means that nothing was saved.
    std::vector<CString> Rows(const char16_t* field)
    {
        return TreeAndRows::Column(database, CString(u"SELECT ") + field + u" FROM Rules_Transfer ORDER BY ID");
    }

    CTestProgramFolder folder;
    CString database;
    CQM1Doc doc;
};

TEST_F(TransferRuleWindow, ARuleBuiltWithTheMouseIsStoredAsTheGeneratorReadsIt)
{
    CTestScript script;
    // Insert Word picks "any noun", then "any verb" (index 0: the empty first item).
    int picks = 0;
    std::vector<int> offered;
    // Stands in for the word picker. Kind 0 answers with a concept, and index 0 with its empty
    // first item, which puts in "." for any word of the category. The counter makes the first
    // answer a noun and the second a verb.
    CScriptedOpener picker(OpenerWindow::SelectTargetWord, [&](COpenedWindow& w, CWnd*) {
        offered.push_back(w.In.kind);
        w.Out.kind = 0;
        w.Out.category = picks++ == 0 ? 1 : 2;
        w.Out.index = 0;
        return IDOK;
    });
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        ASSERT_EQ(Words(e.InputSourceWords, e.InputCount), (std::vector<CString>{u"{", u"}"}));
        // An object phrase: "(" before "}", then ")" before "}" again.
        CTestScript::Click(dlg, 1284);
        // From "{ }", a click before "}" puts "(" at entry 1. The second click is on the right
        // side of that new "(", which is again the place before "}", and puts in ")". The command
        // then waits for another opening bracket.
        ClickEntry(e.InputGrid, 1, true);
        ClickEntry(e.InputGrid, 1, false);
        EXPECT_EQ(e.PendingOperation, 5);
        // A noun inside the phrase, a verb after it.
        CTestScript::Click(dlg, 1448);
        // The entries are now "{ ( ) }". The click before entry 2 places the noun inside the
        // phrase and moves ")" to entry 3; the click after entry 3 places the verb behind the
        // phrase.
        ClickEntry(e.InputGrid, 2, true);
        ClickEntry(e.InputGrid, 3, false);
        EXPECT_EQ(Words(e.InputSourceWords, e.InputCount), (std::vector<CString>{u"{", u"(", u".", u")", u".", u"}"}));
        EXPECT_EQ(Words(e.InputFeatures, e.InputCount), (std::vector<CString>{u"c-", u"n-", u"N-", u"", u"V-", u""}));
        // The verb is optional.
        CTestScript::Click(dlg, 1329);
        ClickEntry(e.InputGrid, 4, true);
        EXPECT_EQ(e.InputSourceWords[4], u"&.");

        // The output starts as the input; the verb moves to the front of the phrase.
        CTestScript::Click(dlg, 1328);
        ASSERT_EQ(e.EditingOutput, 1);
        ASSERT_EQ(e.OutputCount, 6);
        CTestScript::Click(dlg, 1256);
        // A move in the output takes two clicks, the entry first and its destination second, and
        // the pending operation changes to 21 in between. The entry is not shifted: it stays at 4
        // and receives the mark Move1!, which names entry 1 as the destination. The optional mark
        // "&" stays in front of it.
        ClickEntry(e.OutputGrid, 4, true);
        EXPECT_EQ(e.PendingOperation, 21);
        ClickEntry(e.OutputGrid, 1, true);
        EXPECT_EQ(e.OutputSourceWords[4], u"&Move1!.");
        // A new subordinate clause at the end, then the noun copied into it.
        CTestScript::Click(dlg, 1318);
        // The first click puts "[" before "}" and so moves "}" from 5 to 6, which is why the
        // closing click goes to 6. After it "]" stands at 6, and the noun copied there lands
        // between the two brackets.
        ClickEntry(e.OutputGrid, 5, true);
        ClickEntry(e.OutputGrid, 6, true);
        CTestScript::Click(dlg, 1255);
        ClickEntry(e.OutputGrid, 2, true);
        ClickEntry(e.OutputGrid, 6, true);
        EXPECT_EQ(Words(e.OutputSourceWords, e.OutputCount),
            (std::vector<CString>{u"{", u"(", u".", u")", u"&Move1!.", u"[", u"Copy2", u"]", u"}"}));
        e.NameBox.SetTextEx(u"  Verb first", 1200, ST_DEFAULT);
        std::filesystem::create_directories(ZARN_PROGRAM_DIR "/../test-output/editors");
        CTestScript::SaveScreenshot(dlg, CString::FromUtf8(ZARN_PROGRAM_DIR "/../test-output/editors/transfer-rule.png"));
        CTestScript::Click(dlg, IDOK);
    });
    ASSERT_EQ(Open(0), IDOK);
    EXPECT_TRUE(script.MessageTexts().empty());
    // The input's picker offers the user-defined words and Example Only.
    EXPECT_EQ(offered, (std::vector<int>{3, 3}));
    // The marks live in the word field: "&." for the optional verb, and "&Move1!." once it is
    // moved as well. The last field of an output entry is 1 for the three entries added in the
    // output, and 0 for those that came from the input.
    const CString input = u"{~|c-\r\n(~|n-\r\n.~|N-\r\n)~|\r\n&.~|V-\r\n}~|\r\n";
    const CString output = u"{~|c-^~|-1~|0\r\n(~|n-^~|-1~|0\r\n.~|N-^~|~|0\r\n)~|^~|-1~|0\r\n&Move1!.~|V-^~|~|0\r\n"
                           u"[~|c-E,D,p,0,0,N,N,N,N,N,N,N,N,N,N,N,^~|-1~|1\r\nCopy2~|N-^~|-1~|1\r\n]~|^~|-1~|1\r\n"
                           u"}~|^~|-1~|0\r\n";
    EXPECT_EQ(Rows(u"InputStructures"), std::vector<CString>{input + u"-*-"});
    EXPECT_EQ(Rows(u"OutputStructures"), std::vector<CString>{output + u"-*-"});
    // Reads the stored text with the generator's own parser. The number in Move1 has to arrive as
    // destination 1, and the number in Copy2 as copied element 2, so the editor and the generator
    // agree on the notation.
    CStructureParses parses;
    const auto parsed = parses.Output(output);
    ASSERT_TRUE(parsed->Refusal.IsEmpty()) << parsed->Refusal.ToUtf8();
    EXPECT_EQ(parsed->Entries[4].Move, 1);
    EXPECT_EQ(parsed->Entries[6].CopiedElement, 2);

    // Reopened, the grids hold the same entries.
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        // Opened as rule 1, the structures come from the database. The grids have one column for
        // each entry: six for the input and nine for the output with its added clause.
        EXPECT_EQ(e.InputGrid.GetColumns().GetCount(), 6);
        EXPECT_EQ(e.OutputGrid.GetColumns().GetCount(), 9);
        EXPECT_EQ(e.OutputSourceWords[6], u"Copy2");
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(Open(1), IDCANCEL);
}

TEST_F(TransferRuleWindow, ClicksThatBelongToTheOtherStructureAreRefused)
{
    // The two answers without a text serve the two refusals. The warning about going back to the
    // input has an answer of its own, because it has to be accepted for the second half of the
    // test to run.
    CTestScript script;
    for (int i = 0; i < 2; ++i)
        script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(u"Warning:  If you go back and edit the input structure, your modifications to the output "
                            u"structure will have to be reentered.  Do you want to edit the input structure?",
        IDYES);
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        // Copying is for the output only: off while the input is edited.
        EXPECT_FALSE(dlg.GetDlgItem(1255)->IsWindowEnabled());
        EXPECT_FALSE(dlg.GetDlgItem(1027)->IsWindowEnabled());
        // Sets the structure as text and decodes it, which saves building it with clicks. Many
        // tests below start in this way; the decoding fills the lists of words and features and
        // the count.
        e.CurrentInputStructure = u"{~|c-\r\n.~|N-\r\n}~|\r\n";
        e.DecodeInputStructure();
        CTestScript::Click(dlg, 1328);
        // Not Present in the output; the main clause boundaries in the input.
        CTestScript::Click(dlg, 1324);
        ClickEntry(e.OutputGrid, 1, true);
        CTestScript::Click(dlg, 1327);
        ASSERT_EQ(e.EditingOutput, 0);
        // The main clause's own brackets hold the structure together, so deleting the "{" is
        // refused and the count stays at 3. The refused click before it was the opposite case, a
        // mark for the input set in the output.
        CTestScript::Click(dlg, 1026);
        ClickEntry(e.InputGrid, 0, true);
        EXPECT_EQ(e.InputCount, 3);
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(Open(0), IDCANCEL);
    EXPECT_EQ(script.MessageTexts(),
        (std::vector<CString>{u"You may only tag constituents in the input structure as 'not present'.",
            u"Warning:  If you go back and edit the input structure, your modifications to the output structure will "
            u"have to be reentered.  Do you want to edit the input structure?",
            u"You can't delete the main clause boundaries."}));
    EXPECT_TRUE(Rows(u"ID").empty());
}

TEST_F(TransferRuleWindow, AnEntryHeldByMoveIsNotLostWhenAnotherButtonIsPressed)
{
    CTestScript script;
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        e.CurrentInputStructure = u"{~|c-\r\nAman~|N-\r\n.~|V-\r\n}~|\r\n";
        e.DecodeInputStructure();
        CTestScript::Click(dlg, 1256);
        // In the input structure, Move takes the entry out of the list at the first click, so the
        // count falls from 4 to 3 while the editor holds the entry. A different button ends the
        // move, and the entry then has to return to its old place.
        ClickEntry(e.InputGrid, 1, true);
        ASSERT_EQ(e.InputCount, 3);
        CTestScript::Click(dlg, 1318);
        EXPECT_EQ(Words(e.InputSourceWords, e.InputCount), (std::vector<CString>{u"{", u"Aman", u".", u"}"}));
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(Open(0), IDCANCEL);
}

// Obligatory turns an optional output constituent, every entry of it, into
// an obligatory one and back; it refuses what is not optional and is for
// the output only. The button is never offered: the test enables it.
TEST_F(TransferRuleWindow, ObligatorySwapsTheOptionalMarkOverAWholeConstituent)
{
    CTestScript script;
    const CString refusal = u"You may only tag optional constituents as obligatory.";
    const CString outputOnly = u"This option only applies to constituents in the output structure.";
    script.AnswerMessageBox(outputOnly, IDOK);
    script.AnswerMessageBox(refusal, IDOK);
    script.AnswerMessageBox(u"You can't delete a word that's tagged as obligatory.", IDOK);
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        EXPECT_FALSE(dlg.GetDlgItem(1330)->IsWindowEnabled());
        dlg.GetDlgItem(1330)->EnableWindow(TRUE);
        // The entries count from 0: the outer optional phrase runs from 2 to 7, with an inner one
        // from 4 to 6; the verb at 8 is not optional, and the single word at 9 is. The click on
        // entry 2 has to pass the inner ")" at 6 and stop at 7.
        e.CurrentInputStructure = u"{~|c-\r\n.~|N-\r\n&(~|n-\r\n&.~|N-\r\n&(~|j-\r\n&.~|A-\r\n&)~|\r\n&)~|"
                                  u"\r\n.~|V-\r\n&.~|a-\r\n}~|\r\n";
        e.DecodeInputStructure();
        doc.CurrentHelpTopic = 7;
        CTestScript::Click(dlg, 1330);
        EXPECT_EQ(e.PendingOperation, 25);
        EXPECT_EQ(doc.CurrentHelpTopic, 7);
        // The command is armed while the input is still shown, but a click there changes nothing
        // and brings up the message that it applies to the output.
        ClickEntry(e.InputGrid, 2, true);
        CTestScript::Click(dlg, 1328);
        ASSERT_EQ(e.OutputCount, 11);
        dlg.GetDlgItem(1330)->EnableWindow(TRUE);
        CTestScript::Click(dlg, 1330);
        // The outer phrase, with the phrase inside it, up to its own ")".
        ClickEntry(e.OutputGrid, 2, true);
        EXPECT_EQ(Words(e.OutputSourceWords, e.OutputCount),
            (std::vector<CString>{u"{", u".", u"%(", u"%.", u"%(", u"%.", u"%)", u"%)", u".", u"&.", u"}"}));
        std::filesystem::create_directories(ZARN_PROGRAM_DIR "/../test-output/editors");
        CTestScript::SaveScreenshot(
            dlg, CString::FromUtf8(ZARN_PROGRAM_DIR "/../test-output/editors/transfer-rule-obligatory.png"));
        // A word alone; a word without the mark is refused.
        ClickEntry(e.OutputGrid, 9, true);
        EXPECT_EQ(e.OutputSourceWords[9], u"%.");
        // The flag is cleared by hand, because the clicks before have set it. If it is still clear
        // after the refusal, the refused click did not count as an edit.
        e.StructureEdited = FALSE;
        ClickEntry(e.OutputGrid, 8, true);
        EXPECT_FALSE(e.StructureEdited);
        // Once more on the phrase: optional again, and deletable.
        ClickEntry(e.OutputGrid, 2, true);
        EXPECT_EQ(Words(e.OutputSourceWords, e.OutputCount),
            (std::vector<CString>{u"{", u".", u"&(", u"&.", u"&(", u"&.", u"&)", u"&)", u".", u"%.", u"}"}));
        EXPECT_EQ(e.PendingOperation, 25);
        CTestScript::Click(dlg, 1026);
        // Deleting in the output does not remove the entry but writes "Delete" in its target word.
        // The word at 9 is tagged obligatory, so its target stays empty; the word at 3 has become
        // optional again and is marked.
        ClickEntry(e.OutputGrid, 9, true);
        EXPECT_EQ(e.OutputTargetWords[9], u"") << "an obligatory word is not deleted";
        ClickEntry(e.OutputGrid, 3, true);
        EXPECT_EQ(e.OutputTargetWords[3], u"Delete");
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(Open(0), IDCANCEL);
    EXPECT_EQ(script.MessageTexts(),
        (std::vector<CString>{outputOnly, refusal, u"You can't delete a word that's tagged as obligatory."}));
}

// A rule the grammar wizard proposes opens on its own output structure,
// with the output's commands offered and the input's aids not.
TEST_F(TransferRuleWindow, AProposedRuleOpensOnItsOutputStructure)
{
    CTestScript script;
    RegisterTransferRuleTemplates();
    // Builds the dialog directly instead of going through the opener table, so the test sets the
    // members that a proposed rule arrives with: both structures, the category, the group and the
    // text with the name.
    CRestructuringRuleDlg editor(0, nullptr, FALSE);
    editor.Document = &doc;
    editor.SyntacticCategory = 1;
    editor.GroupNumber = 1;
    editor.WizardRuleText = u"!!!Possessor first";
    editor.SetupInputStructure = u"{~|c-\r\n.~|N-\r\n.~|V-\r\n}~|\r\n";
    editor.SetupOutputStructure = u"{~|c-^~|-1~|0\r\n.~|V-^~|~|0\r\n.~|N-^~|~|0\r\n}~|^~|-1~|0\r\n";
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        EXPECT_EQ(e.EditingOutput, 1);
        EXPECT_EQ(Words(e.OutputFeatures, e.OutputCount), (std::vector<CString>{u"c-", u"V-", u"N-", u""}));
        // The first list holds commands that need an output structure and are on from the start;
        // the second holds those that work on the input and are off. A new rule of the same kind
        // opens the other way round, on its input.
        for (int id : {1255, 1027, 1258, 1260})
            EXPECT_TRUE(dlg.GetDlgItem(id)->IsWindowEnabled()) << id;
        for (int id : {1259, 1433, 1434})
            EXPECT_FALSE(dlg.GetDlgItem(id)->IsWindowEnabled()) << id;
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(editor.DoModal(), IDCANCEL);
    EXPECT_TRUE(script.MessageTexts().empty());
}

// The Grammar Wizard's movement sentence through the opener table: the
// editor gets the proposed name (its two blanks once) and both structures.
TEST_F(TransferRuleWindow, TheGrammarWizardsMovementRuleArrivesWithBothStructures)
{
    CTestScript script;
    RegisterTransferRuleEditors();
    CGrammarWizardDlg wizard(static_cast<CWnd*>(nullptr));
    wizard.Document = &doc;
    wizard.Template = 19;
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        EXPECT_EQ(e.RuleKind, 9);
        EXPECT_EQ(e.RulesName, u"  Move noun phrases from clauses to verb phrases");
        EXPECT_EQ(e.EditingOutput, 1);
        EXPECT_EQ(Words(e.InputFeatures, e.InputCount), (std::vector<CString>{u"c-", u"v-", u"", u"n-", u"", u""}));
        EXPECT_EQ(Words(e.OutputFeatures, e.OutputCount), (std::vector<CString>{u"c-", u"v-", u"", u"n-", u"", u""}));
        CTestScript::Click(dlg, IDCANCEL);
    });
    // The sentence opens the editor from within the parse. A result of 0 means that the person
    // cancelled, and 1 that the rule was stored; the description stays empty here, so the
    // cancelled sentence was still understood.
    EXPECT_EQ(wizard.ParseSentence(u"move noun phrases from clauses to verb phrases"), 0);
    EXPECT_TRUE(wizard.ResultDescription.IsEmpty());
    const auto stored = [&] {
        return TreeAndRows::Column(database, u"SELECT RulesName FROM Rules_Movement ORDER BY ID");
    };
    const std::vector<CString> before = stored();

    // OK stores the proposed rule in the group chosen; movement groups are
    // kept under category 1.
    ASSERT_TRUE(doc.AddRuleGroup(7, 1, u"Word Order", TRUE));
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        // The group is looked up by its name in the list and chosen by its position, so the test
        // does not depend on how the groups are sorted or on which others the project has.
        const std::vector<CString> groups = CTestScript::ComboEntries(dlg, IDC_RULE_GROUP_COMBO);
        const auto at = std::find(groups.begin(), groups.end(), CString(u"Word Order"));
        ASSERT_NE(at, groups.end());
        CTestScript::Select(dlg, IDC_RULE_GROUP_COMBO, static_cast<int>(at - groups.begin()));
        CTestScript::Click(dlg, IDOK);
    });
    EXPECT_EQ(wizard.ParseSentence(u"move noun phrases from clauses to verb phrases"), 1);
    std::vector<CString> after = before;
    after.push_back(u"  Move noun phrases from clauses to verb phrases");
    EXPECT_EQ(stored(), after);

    // A group made with New Group is kept under category 1 too, and offered
    // again with the others when the next proposed rule is opened.
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        // Registered from inside the outer callback, since the prompt for the name opens on top of
        // the editor when New Group is pressed. Its handler has to be in place before that press.
        script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& prompt) {
            EXPECT_EQ(prompt.Mode, 7);
            CTestScript::SetText(prompt, IDC_NEW_WORD_ENTRY, u"Fronting");
            CTestScript::Click(prompt, IDOK);
        });
        CTestScript::Click(dlg, IDC_RULE_NEW_GROUP);
        CTestScript::Click(dlg, IDOK);
    });
    EXPECT_EQ(wizard.ParseSentence(u"move noun phrases from clauses to verb phrases"), 1);
    // Reads rule type and category as one text for each group. "7,1" for both shows that the group
    // made in the editor is filed like the one added through the document. Under another category
    // it would be missing from the list at the next opening.
    EXPECT_EQ(TreeAndRows::Column(database, u"SELECT RuleType || ',' || SyntacticCategory FROM Rules_Groups "
                                            u"WHERE GroupName IN ('Word Order', 'Fronting') ORDER BY ID"),
              (std::vector<CString>{u"7,1", u"7,1"}));
    EXPECT_EQ(TreeAndRows::Column(database, u"SELECT GroupName FROM Rules_Movement ORDER BY ID").back(),
              u"Fronting");
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        const std::vector<CString> groups = CTestScript::ComboEntries(dlg, IDC_RULE_GROUP_COMBO);
        EXPECT_NE(std::find(groups.begin(), groups.end(), CString(u"Fronting")), groups.end());
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(wizard.ParseSentence(u"move noun phrases from clauses to verb phrases"), 0);
    EXPECT_TRUE(script.MessageTexts().empty()) << ::testing::PrintToString(script.MessageTexts());
    CWindowOpeners::Unregister(OpenerWindow::RestructuringRule);
}

// Switching between the structures: Ignore Clausal Embedding is offered
// again with the input of a Movement rule and taken away with the output of
// a Pronoun rule; a nominal choice offers its embedding options again.
TEST_F(TransferRuleWindow, TheEmbeddingOptionsFollowTheStructureBeingEdited)
{
    // One row for each combination: the rule kind, whether a nominal choice is made, and whether
    // each option is enabled on the output and again on the input. The two option columns are
    // control 1499, phrasal, and control 1500, clausal.
    struct Case {
        int kind;
        bool sameNominal;
        bool phrasalOnOutput, clausalOnOutput, phrasalOnInput, clausalOnInput;
    };
    // The two rows of kind 0 differ only in the nominal choice: with it the phrasal option is on
    // for both structures, without it neither option is offered. The Movement rule gets its
    // clausal option on the input although no nominal choice is made.
    const Case cases[] = {
        {9, false, false, false, false, true},
        {7, true, true, false, true, true},
        {0, true, true, false, true, false},
        {0, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CTestScript script;
        script.AnswerMessageBox(IDYES);
        script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
            auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
            // A nominal choice brings its own template structure, so nothing else has to be
            // entered. Without it the test supplies a structure, since the step to the output
            // needs something to start from.
            if (c.sameNominal) {
                CTestScript::SetCheck(dlg, 1433, true);
            } else {
                e.CurrentInputStructure = u"{~|c-\r\n.~|N-\r\n}~|\r\n";
                e.DecodeInputStructure();
            }
            CTestScript::Click(dlg, 1328);
            ASSERT_EQ(e.EditingOutput, 1);
            EXPECT_EQ(dlg.GetDlgItem(1499)->IsWindowEnabled() != FALSE, c.phrasalOnOutput);
            EXPECT_EQ(dlg.GetDlgItem(1500)->IsWindowEnabled() != FALSE, c.clausalOnOutput);
            // Going back to the input brings up the warning that the output will have to be
            // entered again. The one scripted IDYES answers it, and the options are then measured
            // a second time.
            CTestScript::Click(dlg, 1327);
            ASSERT_EQ(e.EditingOutput, 0);
            EXPECT_EQ(dlg.GetDlgItem(1499)->IsWindowEnabled() != FALSE, c.phrasalOnInput);
            EXPECT_EQ(dlg.GetDlgItem(1500)->IsWindowEnabled() != FALSE, c.clausalOnInput);
            EXPECT_TRUE(dlg.GetDlgItem(1433)->IsWindowEnabled());
            CTestScript::Click(dlg, IDCANCEL);
        });
        EXPECT_EQ(Open(0, c.kind), IDCANCEL);
    }
}

// Optional and Not Present on an input phrase while the output is edited
// mark the phrase in the output to its own ")", a word inserted there too.
TEST_F(TransferRuleWindow, AnOptionalPhraseIsMarkedInTheOutputToItsOwnEnd)
{
    CTestScript script;
    CScriptedOpener picker(OpenerWindow::SelectTargetWord, [&](COpenedWindow& w, CWnd*) {
        // Kind 1 answers with a target word and not a concept. In the output such a word appears
        // as "Insert", an entry that the input does not have.
        w.Out.kind = 1;
        w.Out.category = 3;
        w.Out.index = 1;
        return IDOK;
    });
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        e.CurrentInputStructure = u"{~|c-\r\n.~|N-\r\n(~|n-\r\n.~|N-\r\n)~|\r\n.~|V-\r\n}~|\r\n";
        e.DecodeInputStructure();
        CTestScript::Click(dlg, 1328);
        CTestScript::Click(dlg, 1448);
        // The click goes before the ")" at entry 4, so the new word becomes the last entry inside
        // the phrase. From here on the output has one entry more than the input, and the same
        // entry numbers no longer mean the same entries.
        ClickEntry(e.OutputGrid, 4, true);
        ASSERT_EQ(Words(e.OutputSourceWords, e.OutputCount),
            (std::vector<CString>{u"{", u".", u"(", u".", u"Insert", u")", u".", u"}"}));
        CTestScript::Click(dlg, 1329);
        // The input grid accepts this click while the output is being edited. The phrase has three
        // entries in the input and four in the output, so its end in the output has to be found by
        // its own bracket and not by the input's entry count.
        ClickEntry(e.InputGrid, 2, true);
        EXPECT_EQ(Words(e.InputSourceWords, e.InputCount),
            (std::vector<CString>{u"{", u".", u"&(", u"&.", u"&)", u".", u"}"}));
        EXPECT_EQ(Words(e.OutputSourceWords, e.OutputCount),
            (std::vector<CString>{u"{", u".", u"&(", u"&.", u"&Insert", u"&)", u".", u"}"}));
        CTestScript::Click(dlg, 1324);
        // On a phrase that is optional, the first click with Not Present only takes the "&" away.
        // The second click, on the phrase now without a mark, sets "*" on its entries.
        ClickEntry(e.InputGrid, 2, true);
        EXPECT_EQ(Words(e.OutputSourceWords, e.OutputCount),
            (std::vector<CString>{u"{", u".", u"(", u".", u"Insert", u")", u".", u"}"}));
        ClickEntry(e.InputGrid, 2, true);
        EXPECT_EQ(Words(e.OutputSourceWords, e.OutputCount),
            (std::vector<CString>{u"{", u".", u"*(", u"*.", u"*Insert", u"*)", u".", u"}"}));
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(Open(0), IDCANCEL);
    EXPECT_TRUE(script.MessageTexts().empty());
}

// Move in the output: a destination after the last entry is no phrase or
// clause beginning; another destination can then be chosen.
TEST_F(TransferRuleWindow, AConstituentIsNotReinsertedAfterTheLastEntry)
{
    CTestScript script;
    const CString refusal = u"You must reinsert this constituent at the beginning of a phrase or clause.";
    script.AnswerMessageBox(refusal, IDOK);
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        e.CurrentInputStructure = u"{~|c-\r\n(~|n-\r\n.~|N-\r\n)~|\r\n.~|V-\r\n}~|\r\n";
        e.DecodeInputStructure();
        CTestScript::Click(dlg, 1328);
        CTestScript::Click(dlg, 1256);
        ClickEntry(e.OutputGrid, 4, true);
        ASSERT_EQ(e.PendingOperation, 21);
        // The right side of entry 5 is the place after "}", where no entry stands. The refusal
        // leaves the move pending at 21 and the word unmarked, so the next click is still taken as
        // a destination and the verb does not have to be picked up again.
        ClickEntry(e.OutputGrid, 5, false);
        EXPECT_EQ(e.PendingOperation, 21);
        EXPECT_EQ(e.OutputSourceWords[4], u".");
        ClickEntry(e.OutputGrid, 1, true);
        EXPECT_EQ(e.OutputSourceWords[4], u"Move1!.");
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(Open(0), IDCANCEL);
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{refusal});
}

// The Delete key pressed while the dialog itself has the keyboard deletes
// the selected input entry, and only while the input structure is edited.
TEST_F(TransferRuleWindow, DeleteOnTheDialogDeletesTheSelectedInputEntry)
{
    CTestScript script;
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        e.CurrentInputStructure = u"{~|c-\r\n.~|N-\r\n.~|V-\r\n}~|\r\n";
        e.DecodeInputStructure();
        ClickEntry(e.InputGrid, 2, true);
        ASSERT_EQ(e.SelectedEntry, 2);
        // A control that has the focus would receive the key itself, for example a grid or an edit
        // box. Clearing the focus first makes the dialog's own key handling the one that is
        // tested.
        const auto pressOnDialog = [&] {
            if (QWidget* focused = QApplication::focusWidget())
                focused->clearFocus();
            CTestScript::PressKey(dlg, VK_DELETE);
        };
        pressOnDialog();
        EXPECT_EQ(Words(e.InputSourceWords, e.InputCount), (std::vector<CString>{u"{", u".", u"}"}));
        CTestScript::Click(dlg, 1328);
        ASSERT_EQ(e.EditingOutput, 1);
        // The selection is set directly, so an entry is selected while the output is edited. The
        // counts of both structures then show that the key deletes from neither of them.
        e.SelectedEntry = 1;
        pressOnDialog();
        EXPECT_EQ(e.InputCount, 3);
        EXPECT_EQ(e.OutputCount, 3);
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(Open(0), IDCANCEL);
    EXPECT_TRUE(script.MessageTexts().empty());
}

// An output entry inserted there (a concept or a target word) or pasted as a
// copy has no input entry of its own: Copy, Move and Copy Features each
// refuse it in their own words and arm nothing else.
TEST_F(TransferRuleWindow, InsertedAndCopiedOutputEntriesAreNotCopiedMovedOrTheirFeaturesTaken)
{
    // One row for each command, with the refusal for each of the three ways an entry can come into
    // the output. The messages differ because Move tells the person to insert or copy at the right
    // place instead.
    struct Case {
        int button;
        const char16_t* insertedConcept;
        const char16_t* targetWord;
        const char16_t* copy;
    };
    const Case cases[] = {
        {1255, u"You cannot copy a source concept that has been inserted into the output structure.",
            u"You cannot copy a target word that has been inserted into the output structure.",
            u"You cannot copy a word that has been copied into the output structure."},
        {1256,
            u"You cannot move a source concept that has been inserted into the output structure.  Please insert the "
            u"concept in its proper location.",
            u"You cannot move a target word that has been inserted into the output structure.  Please insert the "
            u"target word in its proper location.",
            u"You cannot move a word that has been copied into the output structure.  Please copy the word to its "
            u"proper location."},
        {1027, u"You cannot copy features from a source concept that has been inserted into the output structure.",
            u"You cannot copy features from a target word that has been inserted into the output structure.",
            u"You cannot copy features from a word that has been copied into the output structure."},
    };
    CTestScript script;
    // Three buttons with three states each make nine refusals, and each of them needs an answer.
    for (int i = 0; i < 9; ++i)
        script.AnswerMessageBox(IDOK);
    std::vector<CString> expected;
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        e.CurrentInputStructure = u"{~|c-\r\nAman~|N-\r\n}~|\r\n";
        e.DecodeInputStructure();
        CTestScript::Click(dlg, 1328);
        ASSERT_EQ(e.EditingOutput, 1);
        ASSERT_EQ(e.OutputCount, 3);
        // The original word and target are kept, because one entry is dressed up in turn as each
        // kind. State 0 changes the target to -3 for an inserted concept, state 1 makes the word
        // "Insert" for a target word, and state 2 makes it "Copy1". Both fields are written in
        // each round, so nothing is left over from the state before.
        const CString source = e.OutputSourceWords[1], target = e.OutputTargetWords[1];
        for (const Case& c : cases) {
            for (int state = 0; state < 3; ++state) {
                e.OutputSourceWords[1] = state == 1 ? CString(u"Insert") : state == 2 ? CString(u"Copy1") : source;
                e.OutputTargetWords[1] = state == 0 ? CString(u"-3") : target;
                e.RefreshOutputGrid();
                CTestScript::Click(dlg, c.button);
                ClickEntry(e.OutputGrid, 1, true);
                expected.push_back(state == 0 ? c.insertedConcept : state == 1 ? c.targetWord : c.copy);
                // A source of -1 means that no entry is held. If a refused click had set one, the
                // next click would be taken as the place to paste it.
                EXPECT_EQ(e.CopySource, -1) << c.button << " " << state;
                EXPECT_EQ(e.MoveSource, -1) << c.button << " " << state;
            }
        }
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(Open(0), IDCANCEL);
    EXPECT_EQ(script.MessageTexts(), expected);
}

TEST_F(TransferRuleWindow, PairsAreCopiedSwitchedAndDeletedWithTheirOwnOptions)
{
    CTestScript script;
    script.AnswerMessageBox(u"Are you sure you want to make a copy of this structure?", IDYES);
    script.AnswerMessageBox(u"Are you sure you want to delete this structure?", IDYES);
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        e.CurrentInputStructure = u"{~|c-\r\n.~|N-\r\n}~|\r\n";
        e.DecodeInputStructure();
        CTestScript::Click(dlg, 1328);
        // The first pair has no earlier input structure to go on searching.
        EXPECT_FALSE(dlg.GetDlgItem(1616)->IsWindowEnabled());
        // Copying adds the new pair after the one shown and goes to it, so the current pair,
        // counted from 0, becomes 1. Searching on past an earlier input makes sense from here, and
        // its button becomes available.
        CTestScript::Click(dlg, 1260);
        EXPECT_EQ(e.CurrentPair, 1);
        EXPECT_EQ(e.InputStructures[1], e.InputStructures[0]);
        // The spin keeps the focus for the next pair.
        EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(1522));
        EXPECT_TRUE(dlg.GetDlgItem(1616)->IsWindowEnabled());
        CTestScript::Click(dlg, 1616);
        ASSERT_TRUE(e.ContinueSearching);
        CTestScript::Click(dlg, 1260);
        EXPECT_EQ(e.CurrentPair, 2);
        // The flags hold one character for each pair. Set on pair 1 and then copied to pair 2,
        // they begin "0110". Deleting pair 2 takes its 1 out and gives "010", with pair 1
        // unchanged.
        EXPECT_EQ(e.ContinueSearchingFlags.Left(4), u"0110");
        // The copy is deleted again; the pair before it keeps its option.
        CTestScript::Click(dlg, 1716);
        EXPECT_EQ(e.CurrentPair, 1);
        EXPECT_TRUE(e.InputStructures[2].IsEmpty());
        EXPECT_EQ(e.ContinueSearchingFlags.Left(3), u"010");
        e.NameBox.SetTextEx(u"  Two pairs", 1200, ST_DEFAULT);
        CTestScript::Click(dlg, IDOK);
    });
    ASSERT_EQ(Open(0), IDOK);
    // The stored string keeps its full length of 99: "01" for the two remaining pairs and 97
    // zeros.
    EXPECT_EQ(Rows(u"ContinueExecution"), std::vector<CString>{u"01" + CString(u'0', 97)});
    // Two copies and one deletion make three questions. The copy question is scripted once, since
    // an answer given with its text serves again when the box returns.
    EXPECT_EQ(script.MessageTexts().size(), 3u);
}

// A pair taken out and put back leaves the focus on the counter, which names
// the pair now shown.
TEST_F(TransferRuleWindow, MovingAPairLeavesTheFocusOnTheCounter)
{
    CTestScript script;
    script.AnswerMessageBox(u"Are you sure you want to make a copy of this structure?", IDYES);
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        e.CurrentInputStructure = u"{~|c-\r\n.~|N-\r\n}~|\r\n";
        e.DecodeInputStructure();
        CTestScript::Click(dlg, 1328);
        CTestScript::Click(dlg, 1260);
        // The same button first takes the pair out and then puts it back. With the copy held the
        // rule has one pair, so the counter says 1/1. Put back, it goes in before the pair shown
        // and is itself shown, which gives 1/2.
        CTestScript::Click(dlg, 1617);
        EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(1521));
        CString counter;
        dlg.GetDlgItemText(1521, counter);
        EXPECT_EQ(counter, u"1/1");
        // The focus is moved to the comment before the second press. Otherwise it would still be
        // on the counter from the first press, and the check after it would prove nothing.
        CTestScript::Focus(dlg, IDC_RULE_COMMENT);
        CTestScript::Click(dlg, 1617);
        EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(1521));
        dlg.GetDlgItemText(1521, counter);
        EXPECT_EQ(counter, u"1/2");
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(Open(0), IDCANCEL);
}

}  // namespace

namespace {

TEST_F(TransferRuleWindow, FeaturesChosenFromOneNounArePastedOntoAnother)
{
    // Replaces the project's source features by two known ones, so that row 0 of the picker is
    // Number and row 1 is Person. Both are noun features, category 1, like the entry they are
    // copied from.
    TreeAndRows::Execute(database, u"DELETE FROM Features_Source");
    for (const char16_t* name : {u"Number", u"Person"})
        TreeAndRows::Execute(database, CString(u"INSERT INTO Features_Source (SyntacticCategory, FeatureName, "
                                               u"FeatureValues) VALUES (1, '") + name + u"', 'A/a|')");
    CTestScript script;
    script.OnDialogOnce(IDD_SELECT_FEATURE_TO_COPY, [](CDialog& dlg) {
        auto& picker = static_cast<CSelectFeatureToCopyDlg&>(dlg);
        QApplication::processEvents();
        // Number ticked and taken back, Person ticked.
        CGridDriver person(picker.FeatureGrid);
        // A click on a row ticks it, and a second click takes the tick away. Number is clicked
        // twice and Person once, so Person alone is handed back.
        person.Click(0, 0);
        person.Click(1, 0);
        person.Click(0, 0);
        CTestScript::Click(dlg, IDOK);
    });
    script.AnswerMessageBox(IDOK);
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        e.CurrentInputStructure = u"{~|c-\r\n.~|N-\r\n.~|V-\r\n.~|N-\r\n}~|\r\n";
        e.DecodeInputStructure();
        CTestScript::Click(dlg, 1328);
        CTestScript::Click(dlg, 1027);
        ClickEntry(e.OutputGrid, 1, true);
        // 23 means that features are held and a place to paste them is awaited; 22 means that an
        // entry to copy from is awaited. The refused click on "}" stays at 23, so the person can
        // go on to choose another entry.
        EXPECT_EQ(e.PendingOperation, 23);
        // A closing boundary takes no features; the operation stays.
        ClickEntry(e.OutputGrid, 4, true);
        EXPECT_EQ(e.PendingOperation, 23);
        ClickEntry(e.OutputGrid, 3, true);
        // The text names the entry the features come from, then "|", then the feature names, each
        // with a comma: entry 1, feature Person. In the stored structure it stands after the "^"
        // of the entry's features.
        EXPECT_EQ(e.CopiedFeatures[3], u"1|Person,");
        EXPECT_EQ(e.PendingOperation, 22);
        e.NameBox.SetTextEx(u"  Person copied", 1200, ST_DEFAULT);
        CTestScript::Click(dlg, IDOK);
    });
    EXPECT_EQ(Open(0), IDOK);
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"You cannot paste features to closing boundaries."});
    CDaoDatabase::ReleaseAllConnections();
    const std::vector<CString> output = Rows(u"OutputStructures");
    ASSERT_EQ(output.size(), 1u);
    EXPECT_NE(output[0].Find(u"N-^1|Person,~|"), -1) << output[0].ToUtf8();
}

}  // namespace

namespace {

TEST_F(TransferRuleWindow, EveryKindOpensWithItsCaptionGroupAndOwnControls)
{
    // One row for each rule kind: the window's caption, the group a new rule starts in, controls
    // that must be visible or hidden, and the help topic after opening. Where the group is nullptr
    // it is not compared.
    struct Case {
        int kind;
        const char16_t* caption;
        const char16_t* group;  // nullptr: the group of the rule type
        std::vector<int> shown, hidden;
        int helpTopic;  // 1: the topic it was opened with stays
    };
    const Case cases[] = {
        {0, u"Structural Adjustment Rule", u"Noun Rules", {1826}, {1889, 1075, 1262}, 110},
        {1, u"Text Preprocessor", u"Text Preprocessors", {}, {1826, 1075}, 1},
        {2, u"Complex Concept Expansion Rule", u"Complex Concept Expansion Rules", {}, {1826}, 1},
        {4, u"Semantic Representation Transfer Rule", u"No Group", {}, {1826}, 1},
        {5, u"Source Analysis Rule", nullptr, {1889}, {1826}, 1},
        {6, u"Theta Grid Adjustment Rule", nullptr, {1075}, {1826, 1262}, 100},  // Simple Output is for verbs
        {7, u"Pronoun and Switch Reference Identification Rule", nullptr, {1500}, {1826}, 200},
        {8, u"Complex Concept Insertion Rule", nullptr, {1283}, {1281, 1263, 1717, 1142}, 82},
        {9, u"Movement Rule", nullptr, {1500}, {1826}, 180},
        {10, u"Noun-Noun Relationship Restructuring Rule", u"Generic", {}, {1826}, 96},
        {11, u"Relative Clause Restructuring Rule", u"Generic", {1263, 1717}, {1826, 1261}, 90},
    };
    // The source-side kinds read their groups from the ontology.
    folder.CopyBuilt("Ontology.mdb");
    std::filesystem::create_directories(ZARN_PROGRAM_DIR "/../test-output/editors");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CTestScript script;
        script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
            auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
            CString caption;
            dlg.GetWindowText(caption);
            EXPECT_EQ(caption, c.caption);
            if (c.group) {
                EXPECT_EQ(e.GroupName, c.group);
            }
            for (int id : c.shown)
                EXPECT_TRUE(dlg.GetDlgItem(id)->IsWindowVisible()) << id;
            for (int id : c.hidden)
                EXPECT_FALSE(dlg.GetDlgItem(id)->IsWindowVisible()) << id;
            // A new rule starts with the two brackets of the main clause, whatever its kind.
            EXPECT_EQ(e.InputCount, 2);
            // The structure buttons read the project's category labels.
            for (const auto& [id, text] : std::initializer_list<std::pair<int, const char16_t*>>{
                     {1141, u"Main Clause"}, {1318, u"Subordinate Clause"}, {1284, u"Noun Phrase"},
                     {1285, u"Verb Phrase"}, {1286, u"Adjective Phrase"}, {1287, u"Adverb Phrase"}}) {
                CString shownCaption;
                dlg.GetDlgItemText(id, shownCaption);
                EXPECT_EQ(shownCaption, text) << id;
            }
            EXPECT_FALSE(dlg.GetDlgItem(1616)->IsWindowEnabled());
            EXPECT_EQ(doc.CurrentHelpTopic, c.helpTopic);
            EXPECT_EQ(dlg.SendMessage(WM_HELPHITTEST, 0, 0), 0x200C3);
            ASSERT_TRUE(e.ToolTip);
            CString tip;
            // The tip is taken from one button that the loop reaches in each kind, which shows
            // that the tips are set up with the window and not only for some rule kinds.
            e.ToolTip->GetText(tip, dlg.GetDlgItem(1331));
            EXPECT_EQ(tip, u"This button lets you add multiple concepts to a concept that is already in the input "
                           u"structure.  In the output structure, this button can't be used.");
            CString file;
            file.Format(u"/../test-output/editors/transfer-rule-kind-%d.png", c.kind);
            CTestScript::SaveScreenshot(dlg, CString::FromUtf8(ZARN_PROGRAM_DIR) + file);
            CTestScript::Click(dlg, IDCANCEL);
        });
        // Set anew before each opening, because a kind with its own topic leaves its number in the
        // document. Without this a kind expected to keep topic 1 would find the number of the kind
        // before it.
        doc.CurrentHelpTopic = 1;
        EXPECT_EQ(Open(0, c.kind), IDCANCEL);
        EXPECT_TRUE(script.MessageTexts().empty());
    }
}

}  // namespace

namespace {

// On every monitor, a small one (800 x 600) too, the window lies on the
// screen and each shown control lies in the window clear of the others; the
// name, the grids and the comment take the width the monitor gives, at most
// that of a 1200-pixel one.
TEST_F(TransferRuleWindow, TheWindowAndItsControlsFitTheMonitor)
{
    struct Case {
        int width, height;
    };
    const Case monitors[] = {{800, 600}, {1024, 768}, {1280, 1024}, {1920, 1080}};
    folder.CopyBuilt("Ontology.mdb");
    // The template lists the controls the dialog is made from. Going through it covers each
    // numbered control without a list in the test that would have to be kept up to date.
    const DialogTemplate* tmpl = AfxFindTemplate(IDD_TRANSFER_RULE);
    ASSERT_NE(tmpl, nullptr);
    for (const Case& m : monitors) {
        for (int kind : {0, 2, 5, 6, 8, 11}) {
            SCOPED_TRACE(testing::Message() << m.width << "x" << m.height << " kind " << kind);
            AfxSetMonitorSize(m.width, m.height);
            CTestScript script;
            script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
                CRect window, client;
                dlg.GetWindowRect(&window);
                EXPECT_GE(window.left, 0);
                EXPECT_GE(window.top, 0);
                EXPECT_LE(window.right, m.width);
                EXPECT_LE(window.bottom, m.height);
                dlg.GetClientRect(&client);
                std::vector<std::pair<int, CRect>> shown;
                for (const DialogControl& c : tmpl->controls) {
                    // Controls without a positive number cannot be fetched by it and are passed
                    // over, and so are hidden ones, which may lie on top of others because they
                    // belong to another rule kind.
                    CWnd* control = c.id > 0 ? dlg.GetDlgItem(c.id) : nullptr;
                    if (!control || !control->IsWindowVisible())
                        continue;
                    CRect r;
                    control->GetWindowRect(&r);
                    dlg.ScreenToClient(&r);
                    CRect inside;
                    // The part of the control inside the window is compared with the whole
                    // control. The two are equal only when nothing sticks out, so one comparison
                    // covers the four sides.
                    inside.IntersectRect(&r, &client);
                    EXPECT_EQ(inside, r) << c.id << " leaves the window";
                    if (c.id != IDC_RULE_STATUS_GROUP)  // the box around Status
                        shown.emplace_back(c.id, r);
                }
                // Each pair of visible controls is compared once, with j starting after i.
                // IntersectRect returns zero when two rectangles share no area, so controls that
                // merely touch are accepted.
                for (std::size_t i = 0; i < shown.size(); ++i)
                    for (std::size_t j = i + 1; j < shown.size(); ++j) {
                        CRect both;
                        EXPECT_FALSE(both.IntersectRect(&shown[i].second, &shown[j].second))
                            << shown[i].first << " and " << shown[j].first;
                    }
                // The Status box holds its "On", clear of the box's border.
                EXPECT_EQ(ControlsOnGroupBorders(dlg), std::vector<std::string>{});
                EXPECT_EQ(LayoutProblems(dlg, m.width, m.height), std::vector<std::string>{});
                // The width stops growing at 1200 pixels. On the 800-pixel screen the name is 800
                // - 190 = 610 wide and the grids 800 - 115 = 685; at 1280 and 1920 the same
                // formulas give 1010 and 1085.
                const int w = std::min(m.width, 1200);
                for (const auto& [id, cx] : std::initializer_list<std::pair<int, int>>{
                         {IDC_RULE_NAME, w - 190}, {1325, w - 115}, {1326, w - 115}, {IDC_RULE_COMMENT, w - 115}}) {
                    CRect r;
                    dlg.GetDlgItem(id)->GetWindowRect(&r);
                    EXPECT_EQ(r.Width(), cx) << id;
                }
                if (m.width <= 1024 && (kind == 0 || kind == 5 || kind == 11)) {
                    CString file;
                    file.Format(u"/editors/transfer-rule-%d-kind-%d.png", m.width, kind);
                    EXPECT_TRUE(CTestScript::SaveScreenshot(dlg, CTestEnvironment::OutputFolder() + file));
                }
                CTestScript::Click(dlg, IDCANCEL);
            });
            EXPECT_EQ(Open(0, kind), IDCANCEL);
        }
    }
    // The monitor size is a setting of the whole test process, so the usual one is put back for
    // the tests that follow.
    AfxSetMonitorSize(1024, 768);
}

// The text a closed drop-down list shows fits its field beside the arrow.
bool ShowsItsValueWhole(CWnd& combo, std::string& what)
{
    // A control that is not a Qt combo box counts as a failure, and the description is then left
    // as the caller passed it. The cast through Qt's type information gives null in that case.
    auto* box = qobject_cast<QComboBox*>(combo.GetWidget());
    if (!box)
        return false;
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    // The style knows how much room the arrow and the frame take, so the text field is asked from
    // it and not computed from the box's width. The editable state is set first, because a style
    // may lay out the two kinds differently.
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    const int needed = box->fontMetrics().horizontalAdvance(box->currentText());
    what = box->currentText().toStdString() + " needs " + std::to_string(needed) + " of " +
           std::to_string(field.width());
    return needed <= field.width();
}

// A stored structural adjustment rule of noun phrases opened on a small
// screen and a usual one: the category reads whole in its list, and the
// output structure, longer than its box, is drawn within the box, above the
// scroll bar that brings its end into view.
TEST_F(TransferRuleWindow, OnEveryScreenTheCategoryAndTheOutputStructureReadWhole)
{
    const CString input = u"{~|c-\r\n(~|n-\r\n.~|N-\r\n)~|\r\n&.~|V-\r\n}~|\r\n";
    const CString clause = u"[~|c-E,D,p,0,0,N,N,N,N,N,N,N,N,N,N,N,^~|-1~|1\r\nCopy2~|N-^~|-1~|1\r\n]~|^~|-1~|1\r\n";
    // Three added clauses make the output much longer than its box, so the horizontal scroll bar
    // has to appear. That is the state in which the bar could cover the lower part of the entries.
    const CString output = u"{~|c-^~|-1~|0\r\n(~|n-^~|-1~|0\r\n.~|N-^~|~|0\r\n)~|^~|-1~|0\r\n&Move1!.~|V-^~|~|0\r\n" +
                           clause + clause + clause + u"}~|^~|-1~|0\r\n";
    // The third argument is the category: 101 is shown in the list as "Noun Phrase", a longer text
    // than that of a plain noun, and so a better check of the list's width.
    doc.SaveStructureRule(-1, u"Noun Rules", 101, u"  Verb first", u"", input + u"-*-", output + u"-*-", 0, u"",
        u"  -*-", u"-*-", 1, u"", u"", CString(u'0', 99), CString(u'0', 99), 0, CString(u'0', 99), CString(u'0', 99),
        u"", 0, TRUE);
    const UsualScreenAfterwards restore;
    for (const auto& [width, height] : SmallAndUsualScreens) {
        SCOPED_TRACE(width);
        AfxSetMonitorSize(width, height);
        CTestScript script;
        script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
            auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
            QApplication::processEvents();
            std::string what;
            EXPECT_TRUE(ShowsItsValueWhole(*dlg.GetDlgItem(1293), what)) << what;
            EXPECT_EQ(what.substr(0, 11), "Noun Phrase");
            CDataGrid& grid = *e.OutputGrid.GetGrid();
            QAbstractScrollArea* area = DataGridWidget(grid);
            EXPECT_TRUE(area->horizontalScrollBar()->isVisibleTo(area)) << "the structure is longer than its box";
            const int client = DataGridClient(grid)->height();
            for (long c = 0; c < e.OutputCount; ++c) {
                float l = 0, t = 0, r = 0, b = 0;
                // An entry scrolled out of view may have no rectangle and is passed over. Those
                // that have one must end above the bottom of the client area, which the scroll bar
                // makes smaller.
                if (grid.GetCellRect(0, c, 0, &l, &t, &r, &b)) {
                    EXPECT_LE(b, static_cast<float>(client)) << "entry " << c;
                }
            }
            EXPECT_EQ(LayoutProblems(dlg, width, height), std::vector<std::string>{});
            CString file;
            file.Format(u"/editors/structural-adjustment-%d.png", width);
            EXPECT_TRUE(CTestScript::SaveScreenshot(dlg, CTestEnvironment::OutputFolder() + file));
            CTestScript::Click(dlg, IDCANCEL);
        });
        EXPECT_EQ(Open(1, 0), IDCANCEL);
    }
}

// Same Nominal replaces a built structure by its template without a question
// (no box is scripted).
TEST_F(TransferRuleWindow, SameNominalReplacesABuiltStructureWithoutAQuestion)
{
    CTestScript script;
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        e.CurrentInputStructure = u"{~|c-\r\nAman~|N-\r\n}~|\r\n";
        e.DecodeInputStructure();
        // The structure already has a concept in it, which the template overwrites: two noun
        // phrases, each with one noun. If the editor asked first, the box would have no scripted
        // answer and its text would show up in the list checked at the end.
        CTestScript::Click(dlg, 1433);
        EXPECT_TRUE(e.SameNominal);
        EXPECT_EQ(Words(e.InputSourceWords, e.InputCount),
            (std::vector<CString>{u"{", u"(", u".", u")", u"(", u".", u")", u"}"}));
        // Different Nominal takes over and clears Same Nominal.
        CTestScript::Click(dlg, 1434);
        EXPECT_FALSE(e.SameNominal);
        EXPECT_TRUE(e.DifferentNominal);
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(Open(0), IDCANCEL);
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(TransferRuleWindow, BlockingNeedsASavedRule)
{
    CTestScript script;
    script.AnswerMessageBox(IDOK);
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        // The rule is new and has no stored row that a reference could be blocked for. The editor
        // says so and opens nothing further.
        CTestScript::Click(dlg, 1283);
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(Open(0, 8), IDCANCEL);
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"Please save this rule before you block it at a reference."});
}

}  // namespace

namespace {

TEST_F(TransferRuleWindow, ANounsNominalIndexIsStoredAndOpensTheEmbeddingOptions)
{
    CTestScript script;
    script.AnswerMessageBox(IDOK);
    script.OnDialogOnce<CSelectSyntacticCategoryDlg>([](CSelectSyntacticCategoryDlg& picker) {
        // Row 2 of the list sets index 2, which the grid shows as the letter j behind the word.
        CTestScript::Select(picker, IDC_CATEGORY_LIST, 2);
        CTestScript::Click(picker, IDOK);
    });
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        e.CurrentInputStructure = u"{~|c-\r\n.~|N-\r\n.~|V-\r\n}~|\r\n";
        e.DecodeInputStructure();
        CTestScript::Click(dlg, 1618);
        // The refused verb leaves the command armed, so the click on the noun needs no second
        // press of the button. The index then opens the embedding option, which was not offered
        // for the plain noun.
        ClickEntry(e.InputGrid, 2, true);  // a verb: refused
        ClickEntry(e.InputGrid, 1, true);
        EXPECT_EQ(e.NominalIndex(1), 2);
        EXPECT_TRUE(dlg.GetDlgItem(1499)->IsWindowEnabled());
        EXPECT_EQ(e.InputCellText(1).Right(1), u"j");
        CTestScript::Click(dlg, 1328);
        e.NameBox.SetTextEx(u"  Indexed", 1200, ST_DEFAULT);
        CTestScript::Click(dlg, IDOK);
    });
    ASSERT_EQ(Open(0), IDOK);
    // The index is stored in the column SSDS: the digit for the noun, then the "-*-" that ends the
    // pair.
    EXPECT_EQ(Rows(u"SSDS"), std::vector<CString>{u"2-*-"});
    EXPECT_EQ(script.MessageTexts(),
        std::vector<CString>{u"You can only set indices for Nouns.  Please click on a Noun in the input structure."});
}

// Nouns put in before an indexed noun, as a concept and as a target word, get
// no index of their own: only the indexed noun keeps its letter, and it is
// stored for that noun alone.
TEST_F(TransferRuleWindow, AWordInsertedBeforeAnIndexedNounHasNoNominalIndex)
{
    CTestScript script;
    script.OnDialogOnce<CSelectSyntacticCategoryDlg>([](CSelectSyntacticCategoryDlg& picker) {
        CTestScript::Select(picker, IDC_CATEGORY_LIST, 2);
        CTestScript::Click(picker, IDOK);
    });
    // "any noun" as a concept, then as a target word.
    int picks = 0;
    CScriptedOpener picker(OpenerWindow::SelectTargetWord, [&](COpenedWindow& w, CWnd*) {
        // The first answer is a concept, the second a target word. Both are nouns, so either could
        // wrongly take over an index that was tied to a position and not to the noun itself.
        w.Out.kind = picks++ == 0 ? 0 : 1;
        w.Out.category = 1;
        w.Out.index = 0;
        return IDOK;
    });
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        e.CurrentInputStructure = u"{~|c-\r\n.~|N-\r\n.~|V-\r\n}~|\r\n";
        e.DecodeInputStructure();
        CTestScript::Click(dlg, 1618);
        ClickEntry(e.InputGrid, 1, true);
        ASSERT_EQ(e.NominalIndex(1), 2);
        CTestScript::Click(dlg, 1448);
        // Both clicks go before entry 1, so the later word stands in front of the earlier one. The
        // target word "0----" ends at 1, the concept "." at 2, and the indexed noun moves from 1
        // to 3 with its index.
        ClickEntry(e.InputGrid, 1, true);
        ClickEntry(e.InputGrid, 1, true);
        ASSERT_EQ(picks, 2);
        EXPECT_EQ(Words(e.InputFeatures, e.InputCount),
            (std::vector<CString>{u"c-", u"N-", u"N-", u"N-", u"V-", u""}));
        EXPECT_EQ(e.InputSourceWords[1], u"0----");
        EXPECT_EQ(e.InputSourceWords[2], u".");
        EXPECT_EQ((std::vector<int>{e.NominalIndex(1), e.NominalIndex(2), e.NominalIndex(3)}),
            (std::vector<int>{0, 0, 2}));
        EXPECT_NE(e.InputCellText(1).Right(1), u"j");
        EXPECT_EQ(e.InputCellText(3).Right(1), u"j");
        CTestScript::Click(dlg, 1328);
        e.NameBox.SetTextEx(u"  Indexed", 1200, ST_DEFAULT);
        CTestScript::Click(dlg, IDOK);
    });
    ASSERT_EQ(Open(0), IDOK);
    // The two nouns without an index are stored as 0 in front of the 2. If the zeros were left
    // out, the index would belong to the first noun when the rule is read again.
    EXPECT_EQ(Rows(u"SSDS"), std::vector<CString>{u"002-*-"});
    EXPECT_TRUE(script.MessageTexts().empty()) << script.MessageTexts().front().ToUtf8();
}

}  // namespace

namespace {

TEST_F(TransferRuleWindow, ANewTranslationReplacesTheTargetOfAWordOnly)
{
    CTestScript script;
    script.AnswerMessageBox(IDOK);
    // The empty first item: the word's target word is deleted.
    CScriptedOpener picker(OpenerWindow::SelectTargetWord, [](COpenedWindow& w, CWnd*) {
        w.Out.index = 0;
        return IDOK;
    });
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        e.CurrentInputStructure = u"{~|c-\r\n.~|N-\r\n}~|\r\n";
        e.DecodeInputStructure();
        CTestScript::Click(dlg, 1328);
        CTestScript::Click(dlg, 1258);
        // A bracket has no target word to replace, so the click on the clause is refused without
        // opening the picker: the single recorded call belongs to the noun. The command is still
        // armed for that second click.
        ClickEntry(e.OutputGrid, 0, true);  // a clause: refused
        ClickEntry(e.OutputGrid, 1, true);
        // Index 0, the empty first item, does not mean that nothing was chosen. In this picker
        // mode it marks the word's translation for deletion.
        EXPECT_EQ(e.OutputTargetWords[1], u"Delete Target Word");
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(Open(0), IDCANCEL);
    ASSERT_EQ(picker.Calls.size(), 1u);
    EXPECT_EQ(picker.Calls[0].mode, 3);
    EXPECT_EQ(picker.Calls[0].category, 1);
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"You may only provide New Translations for words."});
}

}  // namespace

namespace {

TEST_F(TransferRuleWindow, FeaturesOfAnInputWordGoToItsOutputToo)
{
    CTestScript script;
    std::vector<int> modes;
    // Registered for repeated use, because the picker opens three times. The number of modes
    // recorded so far tells the handler which answer is due.
    script.OnDialog<CWordFeaturesDlg>([&](CWordFeaturesDlg& picker) {
        modes.push_back(picker.Mode);
        // The values as the picker hands them back after OK.
        picker.FeatureText = modes.size() == 1 ? u"S,D," : modes.size() == 2 ? u"P,D," : u",,";
        picker.EndDialog(IDOK);
    });
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        e.CurrentInputStructure = u"{~|c-\r\n.~|N-\r\n}~|\r\n";
        e.DecodeInputStructure();
        CTestScript::Click(dlg, 1023);
        ClickEntry(e.InputGrid, 1, true);
        // The picker hands back values without the category prefix, and the editor puts "N-" in
        // front of them. Going to the output afterwards carries the features over to the matching
        // entry.
        EXPECT_EQ(e.InputFeatures[1], u"N-S,D,");
        CTestScript::Click(dlg, 1328);
        EXPECT_EQ(e.OutputFeatures[1], u"N-S,D,");
        // In the output only the output entry changes.
        CTestScript::Click(dlg, 1023);
        ClickEntry(e.OutputGrid, 1, true);
        EXPECT_EQ(e.OutputFeatures[1], u"N-P,D,");
        EXPECT_EQ(e.InputFeatures[1], u"N-S,D,");
        // Values that are only commas set nothing: the prefix alone is left.
        ClickEntry(e.OutputGrid, 1, true);
        EXPECT_EQ(e.OutputFeatures[1], u"N-");
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(Open(0), IDCANCEL);
    // The picker opens in mode 19 for an entry of the input and in mode 27 for one of the output.
    EXPECT_EQ(modes, (std::vector<int>{19, 27, 27}));
    EXPECT_TRUE(script.MessageTexts().empty());
}

}  // namespace

namespace {

TEST_F(TransferRuleWindow, AddWordPutsAConceptIntoAWordsListAndTakesItOutAgain)
{
    doc.SourceConceptNames[1].SetSize(2);
    doc.SourceConceptNames[1].SetAt(0, u"house");
    doc.SourceConceptNames[1].SetAt(1, u"man");
    CTestScript script;
    // The picker counts from 1, so 2 is "man" and 1 is "house". Choosing man a second time takes
    // it out of the list again, and the comma beside it goes too: "Aman,Ahouse" becomes "Ahouse".
    std::vector<int> picks = {2, 1, 2};
    size_t next = 0;
    CScriptedOpener picker(OpenerWindow::SelectTargetWord, [&](COpenedWindow& w, CWnd*) {
        w.Out.index = picks[next++];
        return IDOK;
    });
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        e.CurrentInputStructure = u"{~|c-\r\n.~|N-\r\n}~|\r\n";
        e.DecodeInputStructure();
        CTestScript::Click(dlg, 1323);
        ClickEntry(e.InputGrid, 1, true);
        EXPECT_EQ(e.InputSourceWords[1], u"Aman");
        ClickEntry(e.InputGrid, 1, true);
        EXPECT_EQ(e.InputSourceWords[1], u"Aman,Ahouse");
        ClickEntry(e.InputGrid, 1, true);
        EXPECT_EQ(e.InputSourceWords[1], u"Ahouse");
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(Open(0), IDCANCEL);
    ASSERT_EQ(picker.Calls.size(), 3u);
    EXPECT_EQ(picker.Calls[0].mode, 4);
    EXPECT_TRUE(script.MessageTexts().empty());
}

}  // namespace

namespace {

// Add Word on the output word of an input word listing two concepts: each
// translation is paired with its concept, picked from the source cell's list;
// a translation of no concept is refused; the table is stored with the rule.
TEST_F(TransferRuleWindow, AnOutputWordsTranslationsArePairedWithTheirConceptsAndStored)
{
    // The names set here are the source concepts offered for the input word. The translations come
    // from the project's own lexicon, which is loaded below and has to be there before the
    // picker's numbers can mean a word in it.
    doc.SourceConceptNames[1].SetSize(2);
    doc.SourceConceptNames[1].SetAt(0, u"house");
    doc.SourceConceptNames[1].SetAt(1, u"man");
    folder.CopyBuilt("Ontology.mdb");
    doc.LoadTargetLexicon();
    CTestScript script;
    // man, then house for the input word; then two nouns for the translations.
    std::vector<int> picks = {2, 1, 12, 5};
    size_t next = 0;
    CScriptedOpener picker(OpenerWindow::SelectTargetWord, [&](COpenedWindow& w, CWnd*) {
        // Two picks go to the input word and two to the translations. Any further request gets 0,
        // so a picker that opens more often than expected does not read past the end of the list.
        w.Out.index = next < picks.size() ? picks[next++] : 0;
        return IDOK;
    });
    const CString noConcept =
        u"Row 2 has a target word but no source concept.  Please choose the concept it translates.";
    script.AnswerMessageBox(noConcept, IDOK);
    CString table;
    script.OnDialogOnce<CMultipleNewTranslationsDlg>([&](CMultipleNewTranslationsDlg& d) {
        QApplication::processEvents();
        CGridDriver person(d.Grid);
        EXPECT_EQ(d.Grid.GetGrid()->GetCellValue(0, 0), u"man - A");
        // The first row already names the concept "man", the second has none. Both rows are given
        // a translation, so the first OK finds row 2 without a concept and is refused; the dialog
        // stays open, and the second OK follows once house is chosen.
        person.Click(0, 1);
        person.Click(1, 1);
        CTestScript::Click(d, IDOK);
        person.ClickArrow(1, 0);
        person.PickInOpenList(u"house - A");
        CTestScript::Click(d, IDOK);
    });
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        e.CurrentInputStructure = u"{~|c-\r\n.~|N-\r\n}~|\r\n";
        e.DecodeInputStructure();
        CTestScript::Click(dlg, 1323);
        ClickEntry(e.InputGrid, 1, true);
        ClickEntry(e.InputGrid, 1, true);
        ASSERT_EQ(e.InputSourceWords[1], u"Aman,Ahouse");
        CTestScript::Click(dlg, 1328);
        CTestScript::Click(dlg, 1323);
        ClickEntry(e.OutputGrid, 1, true);
        table = e.OutputTargetWords[1];
        e.NameBox.SetTextEx(u"  Two translations", 1200, ST_DEFAULT);
        CTestScript::Click(dlg, IDOK);
    });
    ASSERT_EQ(Open(0), IDOK);
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{noConcept});
    // The picker's numbers count from 1 and the lexicon's array from 0: the picks 12 and 5 are the
    // entries at 11 and 4. Their IDs, not their words, go into the table.
    const CString man = doc.TargetLexicon.Get(1)->EntryID.GetAt(11);
    const CString house = doc.TargetLexicon.Get(1)->EntryID.GetAt(4);
    // One group for each concept, ended by "^": the concept as it stands in the input word, then
    // ",1;" and the ID of its translation. The table takes the place of a single target word and
    // is stored in that field.
    EXPECT_EQ(table, u"Aman,1;" + man + u"^Ahouse,1;" + house + u"^");
    CDaoDatabase::ReleaseAllConnections();
    const std::vector<CString> output = Rows(u"OutputStructures");
    ASSERT_EQ(output.size(), 1u);
    EXPECT_NE(output[0].Find(u"~|" + table + u"~|"), -1) << output[0].ToUtf8();
}

TEST_F(TransferRuleWindow, AddWordsTakesTheConceptPickersListForAWordAndItsOutput)
{
    // The picker reads the ontology and the English Bible's verse, whose
    // concepts the document holds.
    folder.CopyBuilt("Ontology.mdb");
    folder.CopyBuilt("Bible.mdb");
    doc.CurrentSourceTextType = 4;
    doc.LoadSourceLexicons();
    CTestScript script;
    script.AnswerMessageBox(IDOK);
    CString handed, context;
    script.OnDialogOnce<CSelectConceptsDlg>([&](CSelectConceptsDlg& picker) {
        // Takes a copy of what the picker was given. In the structure passed on, the word of the
        // clicked entry is left blank, "~|N-" instead of ".~|N-", while the other entries keep
        // theirs.
        handed = picker.StructureText;
        context = picker.NounVerbContext;
        picker.SelectedConcepts = u"Aman,Bwoman,";
        picker.EndDialog(IDOK);
    });
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        // The noun stands in an agent phrase of a clause whose verb is "see".
        e.CurrentInputStructure = u"{~|c-\r\n(~|n-X,A,\r\n.~|N-\r\n)~|\r\nAsee~|V-\r\n}~|\r\n";
        e.DecodeInputStructure();
        CTestScript::Click(dlg, 1328);
        CTestScript::Click(dlg, 1331);
        ClickEntry(e.InputGrid, 0, true);  // a clause: refused
        ClickEntry(e.InputGrid, 2, true);
        // The comma after the last concept is dropped when the list goes into the word. The input
        // was clicked while the output is edited, so the matching output entry receives the same
        // list.
        EXPECT_EQ(e.InputSourceWords[2], u"Aman,Bwoman");
        EXPECT_EQ(e.OutputSourceWords[2], u"Aman,Bwoman");
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(Open(0), IDCANCEL);
    EXPECT_EQ(handed, u"{~|c-\r\n(~|n-X,A,\r\n~|N-\r\n)~|\r\nAsee~|V-\r\n}~|\r\n");
    EXPECT_EQ(context, u"AAsee") << "the picker is told the noun's role and verb";
    ASSERT_FALSE(script.MessageTexts().empty());
    EXPECT_EQ(script.MessageTexts().front(),
        u"You can only add words to other words.  Please click on a word in the input structure.");
}

}  // namespace

namespace {

TEST_F(TransferRuleWindow, ReplacingANounWithAPronounCanBeLeftAndOtherwiseAsksForItsFeatures)
{
    CTestScript script;
    script.AnswerMessageBox(u"You must specify a target language pronoun.", IDOK);
    // The picker is asked three times, although the button is pressed twice. OK with nothing
    // chosen brings up the message and the picker again, and Cancel then ends the first press; the
    // third answer belongs to the second press.
    std::vector<int> answers = {IDOK, IDCANCEL, IDOK};
    size_t next = 0;
    CScriptedOpener picker(OpenerWindow::SelectTargetWord, [&](COpenedWindow& w, CWnd*) {
        // Nothing chosen, then the person leaves; later the first pronoun.
        w.Out.index = next == 2 ? 1 : 0;
        return answers[next++];
    });
    script.OnDialogOnce<CWordFeaturesDlg>([](CWordFeaturesDlg& features) {
        features.FeatureText = u"G,T,";
        features.EndDialog(IDOK);
    });
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        e.CurrentInputStructure = u"{~|c-\r\n.~|N-\r\n}~|\r\n";
        e.DecodeInputStructure();
        CTestScript::Click(dlg, 1328);
        ClickEntry(e.OutputGrid, 1, true);
        // The command works on the entry selected by the click before it and needs no further
        // click in the grid. The cancelled attempt leaves the noun's word and features untouched,
        // so the second press still finds the same noun.
        CTestScript::Click(dlg, 1421);
        EXPECT_EQ(e.OutputFeatures[1], u"N-") << "left: the noun stays";
        EXPECT_EQ(e.OutputSourceWords[1], u".");
        CTestScript::Click(dlg, 1421);
        // The prefix changes from "N-" to "p-", and the features are those just chosen, not the
        // noun's. The link becomes -1: the entry is no longer tied to the noun of the input.
        EXPECT_EQ(e.OutputFeatures[1], u"p-G,T,");
        EXPECT_EQ(e.OutputLink(1), -1);
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(Open(0), IDCANCEL);
    EXPECT_EQ(picker.Calls.size(), 3u);
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"You must specify a target language pronoun."});
}

}  // namespace

namespace {

TEST_F(TransferRuleWindow, AnotherCategoryChosenInTheListIsTheRulesCategory)
{
    CTestScript script;
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        EXPECT_EQ(CTestScript::ComboEntries(dlg, 1293).size(), 13u);
        // The list counts from 0 and the categories from 1, so the second entry is category 2. The
        // editor was opened for category 1; the row stored below shows that the choice in the list
        // decides.
        CTestScript::Select(dlg, 1293, 1);  // the second: verbs
        EXPECT_EQ(e.SyntacticCategory, 2);
        e.CurrentInputStructure = u"{~|c-\r\n.~|V-\r\n}~|\r\n";
        e.DecodeInputStructure();
        CTestScript::Click(dlg, 1328);
        e.NameBox.SetTextEx(u"  A verb rule", 1200, ST_DEFAULT);
        CTestScript::Click(dlg, IDOK);
    });
    ASSERT_EQ(Open(0), IDOK);
    EXPECT_EQ(Rows(u"SyntacticCategory"), std::vector<CString>{u"2"});
    EXPECT_TRUE(script.MessageTexts().empty());
}

// A library rule of a complex concept group offers Block in place of Topics,
// but only where the opener lets the library be changed.
TEST_F(TransferRuleWindow, AComplexLibraryGroupOffersBlockOnlyWhereTheLibraryMayBeChanged)
{
    folder.CopyBuilt("Ontology.mdb");
    for (const bool mayEdit : {false, true}) {
        SCOPED_TRACE(mayEdit);
        CTestScript script;
        script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
            EXPECT_EQ(static_cast<CRestructuringRuleDlg&>(dlg).GroupName, u"Complex Object Insertion Rules");
            // Block and Topics exclude each other: for either value of mayEdit exactly one of the
            // two buttons is visible.
            EXPECT_EQ(dlg.GetDlgItem(1283)->IsWindowVisible(), mayEdit);
            EXPECT_EQ(dlg.GetDlgItem(1281)->IsWindowVisible(), !mayEdit);
            CTestScript::Click(dlg, IDCANCEL);
        });
        // The inputs are filled in here because the fixture's Open() has no way to pass mayEdit.
        // Rule 0 opens a new rule in the library group.
        OpenerInputs in;
        in.doc = &doc;
        in.kind = 3;
        in.ruleType = 10;
        in.category = 1;
        in.group = 1;
        in.rule = 0;
        in.mayEdit = mayEdit ? TRUE : FALSE;
        OpenerResults out;
        EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::RestructuringRule, in, out, nullptr), IDCANCEL);
    }
}

// Simple Output builds a verb's arguments: a theta grid rule offers it while
// its category is Verb, also when the category is chosen after opening.
TEST_F(TransferRuleWindow, SimpleOutputIsOfferedWhileTheCategoryIsVerb)
{
    CTestScript script;
    // Collects the button's visibility at three moments: on opening with nouns, after choosing
    // verbs, and after going back to nouns. The last one shows that the button is taken away again
    // and not merely added.
    std::vector<bool> shown;
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        shown.push_back(dlg.GetDlgItem(1262)->IsWindowVisible());
        CTestScript::Select(dlg, 1293, 1);  // verbs
        shown.push_back(dlg.GetDlgItem(1262)->IsWindowVisible());
        CTestScript::Select(dlg, 1293, 0);  // nouns again
        shown.push_back(dlg.GetDlgItem(1262)->IsWindowVisible());
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(Open(0, 6), IDCANCEL);
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false}));
}

}  // namespace

namespace {

// The Input Editor types the input structure in bracket notation through the
// output editor; Cancel there leaves the structure as it was, and the button
// belongs to the input only.
TEST_F(TransferRuleWindow, TheInputEditorBuildsTheInputStructureFromTypedNotation)
{
    RegisterRuleDialogWindows();
    CTestScript script;
    // The answer is for the warning that appears when the test goes back from the output to the
    // input near its end.
    script.AnswerMessageBox(IDYES);
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        ASSERT_TRUE(dlg.GetDlgItem(1259)->IsWindowEnabled());
        // Registered inside the rule editor's callback, just before the press that opens the
        // second dialog. The cancelled one must leave the two main clause brackets and nothing
        // else.
        script.OnDialogOnce(IDD_OUTPUT_EDITOR, [](CDialog& editor) { CTestScript::Click(editor, IDCANCEL); });
        CTestScript::Click(dlg, 1259);
        EXPECT_EQ(Words(e.InputSourceWords, e.InputCount), (std::vector<CString>{u"{", u"}"}));

        script.OnDialogOnce(IDD_OUTPUT_EDITOR, [](CDialog& editor) {
            // The typed text has no main clause; the editor puts its own "{" and "}" around it.
            // "np" and "vp" become the features of their opening brackets, "n" becomes any noun,
            // and the closing brackets have no features.
            CTestScript::SetText(editor, IDC_OE_STRUCTURE, u"(np n [ (vp )])");
            CTestScript::Click(editor, IDOK);
        });
        CTestScript::Click(dlg, 1259);
        EXPECT_EQ(Words(e.InputSourceWords, e.InputCount),
            (std::vector<CString>{u"{", u"(", u".", u"[", u"(", u")", u"]", u")", u"}"}));
        EXPECT_EQ(Words(e.InputFeatures, e.InputCount),
            (std::vector<CString>{u"c-", u"n-", u"N-", u"c-", u"v-", u"", u"", u"", u""}));
        // Typing the input does not build an output. That happens at the switch to the output
        // structure just below, which also turns the button off until the input is edited again.
        EXPECT_EQ(e.OutputCount, 0);

        CTestScript::Click(dlg, 1328);
        EXPECT_FALSE(dlg.GetDlgItem(1259)->IsWindowEnabled());
        CTestScript::Click(dlg, 1327);
        EXPECT_TRUE(dlg.GetDlgItem(1259)->IsWindowEnabled());
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(Open(0), IDCANCEL);
    CWindowOpeners::Unregister(OpenerWindow::OutputEditor);
}


// The pattern buttons a person can press on a noun rule's input and output.
const int PatternButtons[] = {1141, 1318, 1284, 1285, 1286, 1287, 1323, 1331, 1324, 1023, 1448, 1329, 1330, 1258,
    1255, 1256, 1026, 1027, 1618, 1261};

// Returns the buttons now drawn as pressed, in the order of the table above. A number that the
// dialog does not have is passed over and not read through a null pointer.
std::vector<int> PressedButtons(CDialog& dlg)
{
    std::vector<int> down;
    for (int id : PatternButtons)
        if (auto* b = static_cast<CButton*>(dlg.GetDlgItem(id)); b && (b->GetState() & BST_PUSHED))
            down.push_back(id);
    return down;
}

// A noun phrase holding a noun in a main clause: "{ ( . ) }".
const char16_t* const NounPhraseInput = u"{~|c-\r\n(~|n-\r\n.~|N-\r\n)~|\r\n}~|\r\n";

TEST_F(TransferRuleWindow, OnePatternButtonAtATimeIsDrawnPressedUntilTheButtonsAreReleased)
{
    CTestScript script;
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        EXPECT_TRUE(PressedButtons(dlg).empty());
        e.CurrentInputStructure = NounPhraseInput;
        e.DecodeInputStructure();
        // Nothing is clicked in the grids between the presses, so each button takes over from the
        // one before it. The list with a single number shows both that the new one is down and
        // that the old one is up.
        for (int id : {1318, 1284, 1023, 1448, 1324, 1329, 1026, 1285}) {
            CTestScript::Click(dlg, id);
            EXPECT_EQ(PressedButtons(dlg), std::vector<int>{id}) << id;
            EXPECT_EQ(e.ArmedButton(), id);
        }
        // A phrase takes two clicks, opening and closing; the button stays
        // armed through both and after them.
        CTestScript::Click(dlg, 1284);
        // From "{ ( . ) }", the first click puts "(" before entry 1. The noun thereby moves to 3,
        // and the second click closes the new phrase before it, which gives an empty phrase inside
        // the old one.
        ClickEntry(e.InputGrid, 1, true);
        EXPECT_EQ(PressedButtons(dlg), std::vector<int>{1284});
        ClickEntry(e.InputGrid, 3, true);
        EXPECT_EQ(Words(e.InputSourceWords, e.InputCount),
            (std::vector<CString>{u"{", u"(", u"(", u")", u".", u")", u"}"}));
        EXPECT_EQ(PressedButtons(dlg), std::vector<int>{1284});
        std::filesystem::create_directories(ZARN_PROGRAM_DIR "/../test-output/editors");
        CTestScript::SaveScreenshot(
            dlg, CString::FromUtf8(ZARN_PROGRAM_DIR "/../test-output/editors/transfer-rule-armed.png"));
        // Going to the output structure releases it; Copy arms there alone.
        CTestScript::Click(dlg, 1328);
        ASSERT_EQ(e.EditingOutput, 1);
        EXPECT_TRUE(PressedButtons(dlg).empty());
        EXPECT_EQ(e.ArmedButton(), 0);
        CTestScript::Click(dlg, 1255);
        EXPECT_EQ(PressedButtons(dlg), std::vector<int>{1255});
        CTestScript::Click(dlg, 1027);
        EXPECT_EQ(PressedButtons(dlg), std::vector<int>{1027});
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(Open(0), IDCANCEL);
}

TEST_F(TransferRuleWindow, AClickTheArmedCommandCannotUseSaysWhy)
{
    CTestScript script;
    // Each row names the structure, the armed button, the entry clicked and the message expected.
    // In "{ ( . ) }" entry 1 is "(", 2 the noun, 3 ")" and 4 "}". The rows for the input come
    // first, because the loop goes to the output once and does not come back.
    const struct {
        bool output;
        int button;
        int entry;
        const char16_t* message;
    } refusals[] = {
        {false, 1023, 3, RuleEditorFrame::NoFeaturesHere},
        {false, 1323, 1, RuleEditorFrame::NoWordHere},
        {false, 1323, 3, RuleEditorFrame::NoWordHere},
        {false, 1331, 3, u"You can only add words to other words.  Please click on a word in the input structure."},
        {false, 1618, 4, u"You can only set indices for Nouns.  Please click on a Noun in the input structure."},
        {true, 1023, 3, RuleEditorFrame::NoFeaturesHere},
        {true, 1023, 4, RuleEditorFrame::NoFeaturesHere},
    };
    for (std::size_t i = 0; i < std::size(refusals); ++i)
        script.AnswerMessageBox(IDOK);
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        e.CurrentInputStructure = NounPhraseInput;
        e.DecodeInputStructure();
        e.RefreshInputGrid();
        for (const auto& r : refusals) {
            if (r.output && e.EditingOutput != 1)
                CTestScript::Click(dlg, 1328);
            // Taken before the click, so that one new message and no change to words or features
            // can be shown for each row, whatever the rows before it have left behind.
            const std::size_t before = script.MessageTexts().size();
            const std::vector<CString> words = r.output ? Words(e.OutputSourceWords, e.OutputCount)
                                                        : Words(e.InputSourceWords, e.InputCount);
            const std::vector<CString> features =
                r.output ? Words(e.OutputFeatures, e.OutputCount) : Words(e.InputFeatures, e.InputCount);
            CTestScript::Click(dlg, r.button);
            ClickEntry(r.output ? e.OutputGrid : e.InputGrid, r.entry, true);
            ASSERT_EQ(script.MessageTexts().size(), before + 1) << r.button << " at " << r.entry;
            EXPECT_EQ(script.MessageTexts().back(), r.message);
            EXPECT_EQ(r.output ? Words(e.OutputSourceWords, e.OutputCount) : Words(e.InputSourceWords, e.InputCount),
                words);
            EXPECT_EQ(r.output ? Words(e.OutputFeatures, e.OutputCount) : Words(e.InputFeatures, e.InputCount),
                features);
            // The command stays armed for the next click.
            EXPECT_EQ(e.ArmedButton(), r.button);
        }
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(Open(0), IDCANCEL);
}

TEST_F(TransferRuleWindow, OkRefusesAPairWhoseBracketsDoNotPairUp)
{
    // The places in the messages count from 1, and so do the structures, while the editor's lists
    // and pairs count from 0. "Structure 2" is therefore the pair at index 1, and "place 5" the
    // entry at 4.
    const struct {
        const char* name;
        // A second pair stored with the rule (empty: none).
        const char16_t* secondInput;
        const char16_t* secondOutput;
        bool threePhrasesOneClosed;  // the shown pair built with the buttons so
        const char16_t* refusal;
    } cases[] = {
        {"three phrases opened, one closed", u"", u"", true,
            u"In the input structure of structure 1:  The \"(\" at place 3 of the structure is never closed.  Please "
            u"add its \")\" or delete it before you save the rule."},
        {"another pair's output closes a phrase twice", NounPhraseInput, u"{~|c-\r\n(~|n-\r\n.~|N-\r\n)~|\r\n)~|\r\n}~|\r\n",
            false,
            u"In the output structure of structure 2:  The \")\" at place 5 of the structure closes no bracket of its "
            u"kind.  Please delete it or add the bracket it closes before you save the rule."},
        {"another pair's input never closes its clause", u"{~|c-\r\n[~|c-\r\n.~|N-\r\n}~|\r\n", NounPhraseInput,
            false,
            u"In the input structure of structure 2:  The \"[\" at place 2 of the structure is never closed.  Please "
            u"add its \"]\" or delete it before you save the rule."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTestScript script;
        script.AnswerMessageBox(IDOK);
        script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
            auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
            e.CurrentInputStructure = NounPhraseInput;
            e.DecodeInputStructure();
            e.RefreshInputGrid();
            if (c.threePhrasesOneClosed) {
                // Object Phrase, Event Phrase, then Object Phrase twice: three
                // "(" and one ")" before the noun.
                CTestScript::Click(dlg, 1284);
                // The second press takes over before the first phrase is closed, and so does the
                // third, which leaves two open. Each "(" goes directly before the original one,
                // now one place further on. The last click adds ")" before it, which closes the
                // third phrase; entries 1 and 2 stay open, and the inner one, at place 3, is
                // reported.
                ClickEntry(e.InputGrid, 1, true);
                CTestScript::Click(dlg, 1285);
                ClickEntry(e.InputGrid, 2, true);
                CTestScript::Click(dlg, 1284);
                ClickEntry(e.InputGrid, 3, true);
                ClickEntry(e.InputGrid, 4, true);
                EXPECT_EQ(Words(e.InputSourceWords, e.InputCount),
                    (std::vector<CString>{u"{", u"(", u"(", u"(", u")", u"(", u".", u")", u"}"}));
            }
            CTestScript::Click(dlg, 1328);
            ASSERT_EQ(e.EditingOutput, 1);
            // The second pair is written straight into the stored structures, without being shown.
            // OK has to check the pairs that are not on the screen as well as the one that is.
            if (*c.secondInput) {
                e.InputStructures[1] = c.secondInput;
                e.OutputStructures[1] = c.secondOutput;
            }
            const std::vector<CString> shown = Words(e.InputSourceWords, e.InputCount);
            e.NameBox.SetTextEx(u"  Unpaired", 1200, ST_DEFAULT);
            CTestScript::Click(dlg, IDOK);
            ASSERT_EQ(script.MessageTexts().size(), 1u);
            // The message names the pair at fault, but the editor does not turn to it: it stays
            // open on the first pair with its entries as they were, and nothing has been written
            // to the table.
            EXPECT_EQ(script.MessageTexts().back(), c.refusal);
            // Still open on the pair it showed.
            EXPECT_EQ(e.CurrentPair, 0);
            EXPECT_EQ(Words(e.InputSourceWords, e.InputCount), shown);
            CTestScript::Click(dlg, IDCANCEL);
        });
        EXPECT_EQ(Open(0), IDCANCEL);
        EXPECT_TRUE(Rows(u"ID").empty());
    }
}

}  // namespace

namespace {

// The current reference put into an empty comment from its menu is Arial
// throughout: the target-font run of an insertion covers only its target text.
TEST_F(TransferRuleWindow, TheCurrentReferenceGoesIntoTheCommentInArial)
{
    // Sets the reference that the menu command will insert. The expected text is made by the
    // program's own formatter, so the test does not depend on how a book's name is written.
    ASSERT_TRUE(doc.SetDevelopmentReference(1, 3, 16, doc.CurrentSourceTextType));
    const CString reference = CReferenceUtils::FormatReference(1, 3, 16, doc.CurrentSourceTextType, &doc);
    ASSERT_FALSE(reference.IsEmpty());
    CTestScript script;
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        CTestScript::Focus(dlg, IDC_RULE_COMMENT);
        TypingInBoxes::RightClick(e.CommentBox);
        // The choice has to be scripted before the message is sent, because the menu opens while
        // WM_CONTEXTMENU is handled. The message carries the handle of the box that was clicked.
        script.AnswerContextMenu(ID_RULE_INSERT_CURRENT_REFERENCE);
        dlg.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(e.CommentBox.GetSafeHwnd()), 0);
        AfxPumpMessages();
        CString text;
        e.CommentBox.GetText(text, 1200);
        // The command puts two blanks on either side of the reference. The encoded fonts are empty
        // when no part of the text is in the target font, which is what the last check relies on.
        EXPECT_EQ(text, u"  " + reference + u"  ");
        EXPECT_EQ(e.EncodeRichEditFonts(e.CommentBox), u"");
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(Open(0), IDCANCEL);
    EXPECT_EQ(script.MenusShown().size(), 1u);
}

// A complex concept library rule's topic is the concept it belongs to, chosen
// in the word picker; any other rule's topics come from the topics picker.
TEST_F(TransferRuleWindow, TopicsOfAComplexLibraryRuleNameItsConcept)
{
    folder.CopyBuilt("Ontology.mdb");
    CTestScript script;
    int picked = 0;
    CScriptedOpener picker(OpenerWindow::SelectTargetWord, [&](COpenedWindow& w, CWnd*) {
        ++picked;
        w.Out.category = 1;
        // The first answer, 0, is the empty item and leaves the topics empty without a message.
        // The second answer, 2, counts from 1 and means the concept at index 1, from which the
        // expected text is made.
        w.Out.index = picked == 1 ? 0 : 2;  // the first answer names no concept
        return IDOK;
    });
    CString expected;
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        // The group name is set directly, so that the button treats the rule as one of a complex
        // concept group. The topics are emptied, so what is found later comes from the picker.
        e.GroupName = u"Complex Objects";
        e.GrammarTopics.Empty();
        ASSERT_TRUE(dlg.GetDlgItem(IDC_RULE_TOPICS)->IsWindowVisible());
        CTestScript::Click(dlg, IDC_RULE_TOPICS);
        EXPECT_TRUE(e.GrammarTopics.IsEmpty());
        CTestScript::Click(dlg, IDC_RULE_TOPICS);
        // Category 1, then the sense letter, then the concept's name, the same form a complex
        // concept insertion rule is stored with. The list of topics shows this one entry.
        expected = u"1" + e.GetSenseLetter(1, 1) + e.GetConceptName(1, 1);
        EXPECT_EQ(e.GrammarTopics, expected);
        EXPECT_EQ(CTestScript::ComboEntries(dlg, IDC_RULE_TOPICS_COMBO), std::vector<CString>{expected});
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(Open(0, 3), IDCANCEL);
    EXPECT_EQ(picked, 2);
    EXPECT_FALSE(expected.IsEmpty());
}

// A new noun rule is triggered by a noun of the development verse: the
// trigger list offers the verse's nouns and nothing marked before.
TEST_F(TransferRuleWindow, ANewRulesTriggerListHoldsTheDevelopmentVersesConcepts)
{
    for (const char* db : {"Ontology.mdb", "Sample.mdb", "Bible.mdb"})
        folder.CopyBuilt(db);
    doc.CurrentSourceTextType = 4;
    doc.LoadSourceLexicons();
    ASSERT_TRUE(doc.SetDevelopmentReference(8, 1, 1, 4));
    // Finds a noun's position among the source concepts by its name, since the position depends on
    // the loaded lexicon. -1 means that the noun is not there, and the test checks for that before
    // it uses the position.
    auto row = [&](const CString& noun) {
        for (int k = 0; k < doc.GetSourceConceptCount(1); ++k)
            if (doc.SourceConceptNames[1].GetAt(k) == noun)
                return k;
        return -1;
    };
    ASSERT_GE(row(u"Ruth"), 0);
    // Marks a noun that the chosen verse does not have. If the editor only added marks of its own,
    // this one would survive and put the noun into the trigger list; the mark is read again at the
    // end to show that it was cleared.
    doc.SetOccurrenceMark(1, row(u"Ruth"), 1);  // left from another window
    std::vector<CString> nouns;
    CTestScript script;
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        // An entry of the list may have more text after the noun, so just the part up to the first
        // blank is kept. The first entry of the list is empty, which leaves the person the choice
        // of no trigger.
        for (const CString& entry : CTestScript::ComboEntries(dlg, 1146))
            nouns.push_back(entry.SpanExcluding(u" "));
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(Open(0), IDCANCEL);
    ASSERT_FALSE(nouns.empty());
    EXPECT_EQ(nouns[0], u"");
    for (const char16_t* noun : {u"famine", u"land"})
        EXPECT_NE(std::find(nouns.begin(), nouns.end(), CString(noun)), nouns.end()) << CString(noun).ToUtf8();
    EXPECT_EQ(std::find(nouns.begin(), nouns.end(), CString(u"Ruth")), nouns.end());
    EXPECT_EQ(doc.GetOccurrenceMark(1, row(u"Ruth")), 0);
    EXPECT_TRUE(script.MessageTexts().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
