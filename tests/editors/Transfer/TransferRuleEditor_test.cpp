// The transfer rule editor on a project: its refusals, writing a rule once
// however often it is saved, and the window opened through the opener table.
#include "document/QM1Doc.h"
#include "editors/Transfer/RestructuringRuleDlg.h"
#include "editors/Transfer/TransferRuleWindow.h"
#include "generator/ExecuteRules.h"
#include "platform/testing.h"
#include "tests/generator/RecordingCallbacks.h"
#include "tests/generator/VerseFixture.h"
#include "tests/generator/CategoryNamesFixture.h"
#include "tests/support/KilledChild.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/TreeAndRows.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {
namespace ZARN_UNITY_ID {

namespace {

const char16_t* const NounClause = u"{~|c-\r\n.~|N-\r\n.~|V-\r\n}~|\r\n";

class TransferRuleEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.CopyBuilt("English.mdb");
        database = folder.Path() + u"/English.mdb";
        doc.CurrentLanguage = u"English";
        ASSERT_TRUE(doc.OpenDatabase(u"English"));
        doc.PromptForGrammarRulesTopics = 0;
        SetCategoryNames(doc);
    }
    // A Noun rule of one pair whose output is its input.
    void FillRule(CRestructuringRuleDlg& editor, const CString& input)
    {
        editor.Document = &doc;
        editor.SyntacticCategory = 1;
        editor.GroupName = u"Noun Rules";
        editor.RulesName = u"  Possessor first";
        editor.Status = 1;
        editor.CurrentInputStructure = input;
        editor.DecodeInputStructure();
        editor.ClearOutputEntries();
        editor.OnOutputStructure();
    }
    std::vector<CString> Rows(const char16_t* field)
    {
        return TreeAndRows::Column(database, CString(u"SELECT ") + field + u" FROM Rules_Transfer ORDER BY ID");
    }

    CTestProgramFolder folder;
    CString database;
    CQM1Doc doc;
};

TEST_F(TransferRuleEditor, ANewRuleIsWrittenOnceHoweverOftenItIsSaved)
{
    CTestScript script;
    CRestructuringRuleDlg editor(0, nullptr, FALSE);
    FillRule(editor, NounClause);
    ASSERT_EQ(editor.EditingOutput, 1);
    ASSERT_EQ(editor.SaveRule(), 1);
    EXPECT_GE(editor.RuleRow, 0);
    EXPECT_EQ(editor.SaveRule(), 1);
    EXPECT_EQ(Rows(u"InputStructures"), std::vector<CString>{CString(NounClause) + u"-*-"});
    EXPECT_EQ(Rows(u"OutputStructures"),
        std::vector<CString>{u"{~|c-^~|-1~|0\r\n.~|N-^~|~|0\r\n.~|V-^~|~|0\r\n}~|^~|-1~|0\r\n-*-"});
    EXPECT_EQ(Rows(u"SourceLanguage"), std::vector<CString>{u"-1"});
    EXPECT_EQ(Rows(u"ContinueExecution"), std::vector<CString>{CString(u'0', 99)});
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(TransferRuleEditor, EveryRefusalLeavesTheEditorOpenAndWritesNothing)
{
    struct Case {
        const char16_t* name;
        const char16_t* group;
        int editingOutput;
        const char16_t* input;
        const char16_t* message;
    };
    const Case cases[] = {
        {u"  ", u"Noun Rules", 1, NounClause, u"You must enter a name for this rule."},
        {u"", u"Noun Rules", 1, NounClause, u"You must enter a name for this rule."},
        {u"  Rule", u"", 1, NounClause, u"Please select a group for this rule."},
        {u"  Rule", u"Noun Rules", 0, NounClause, u"You must specify the output structure for this rule."},
        {u"  Rule", u"Noun Rules", 1, u"{~|c-\r\n.~|V-\r\n}~|\r\n",
            u"Because this rule's Syntactic Category is Noun, you must enter at least one Noun into the input structure "
            u"of structure 1."},
        {u"  Rule", u"Noun Rules", 1, u"{~|c-\r\n&.~|N-\r\n}~|\r\n",
            u"Because this rule's Syntactic Category is Noun, the first Noun in structure 1 cannot be tagged as "
            u"'Optional' or 'Not Present'.  Please reconfigure the input structure so that the first Noun is always "
            u"present."},
        {u"  Rule", u"Noun Rules", 1, u"{~|c-\r\n.~|V-\r\n}~|\r\n[~|c-\r\n.~|N-\r\n]~|\r\n",
            u"Because this is a Noun rule, there must be a Noun in the first main proposition in structure 1.  Please "
            u"reconfigure the input structure so that there's a Noun in the first proposition of structure 1."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.message).ToUtf8());
        CTestScript script;
        script.AnswerMessageBox(IDOK);
        CRestructuringRuleDlg editor(0, nullptr, FALSE);
        editor.Document = &doc;
        editor.SyntacticCategory = 1;
        editor.GroupName = c.group;
        editor.RulesName = c.name;
        editor.Status = 1;
        editor.CurrentInputStructure = c.input;
        editor.DecodeInputStructure();
        editor.CurrentOutputStructure = c.input;
        editor.DecodeOutputStructure();
        editor.EditingOutput = c.editingOutput;
        EXPECT_EQ(editor.SaveRule(), 0);
        EXPECT_EQ(script.MessageTexts(), std::vector<CString>{c.message});
        EXPECT_EQ(editor.InputCount > 0, true);
    }
    EXPECT_TRUE(Rows(u"ID").empty());
}

TEST_F(TransferRuleEditor, TheStatusQuestionIsAskedOnlyOfARuleLeftOff)
{
    CTestScript script;
    script.AnswerMessageBox(u"This rule is currently turned off.  Do you want the rule's Status set to ON?", IDYES);
    CRestructuringRuleDlg editor(0, nullptr, FALSE);
    FillRule(editor, NounClause);
    editor.Status = 0;
    ASSERT_EQ(editor.SaveRule(), 1);
    EXPECT_EQ(Rows(u"Status"), std::vector<CString>{u"1"});
    EXPECT_EQ(script.MessageTexts().size(), 1u);
}

TEST_F(TransferRuleEditor, AnExpansionRuleThatCannotBeKeptSaysSoAndStaysOpen)
{
    CTestScript script;
    script.AnswerMessageBox(IDOK);
    CRestructuringRuleDlg editor(2, nullptr, FALSE);
    FillRule(editor, NounClause);
    doc.CurrentSourceTextType = 1;
    EXPECT_EQ(editor.SaveRule(), 0);
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"This complex concept expansion rule could not be saved: "
                                                         u"expansion rules are kept only with the English source "
                                                         u"concepts."});
}

TEST_F(TransferRuleEditor, ASemanticRepresentationRuleIsHandedBackPacked)
{
    CTestScript script;
    CRestructuringRuleDlg editor(4, nullptr, FALSE);
    FillRule(editor, NounClause);
    ASSERT_EQ(editor.SaveRule(), 1);
    EXPECT_EQ(editor.SetupText.Left(5), u"1\r\n\r\n");
    EXPECT_EQ(editor.SetupText.Right(4), u"~~~0");
    EXPECT_GE(editor.SetupText.Find(CString(NounClause) + u"-*-~~~"), 0);
    EXPECT_TRUE(Rows(u"ID").empty());
}

TEST_F(TransferRuleEditor, TheWindowOpensThroughTheOpenerTableSavesAndReopensTheSameRule)
{
    ASSERT_TRUE(doc.AddRuleGroup(10, 1, u"Noun Rules", TRUE));
    RegisterTransferRuleEditors();
    CTestScript script;
    // A verse's constituents handed over become the rule's first input structure.
    script.OnDialogOnce(IDD_TRANSFER_RULE, [](CDialog& dlg) {
        auto& editor = static_cast<CRestructuringRuleDlg&>(dlg);
        EXPECT_EQ(editor.EditingOutput, 1);
        EXPECT_EQ(editor.InputCount, 4);
        EXPECT_EQ(editor.GroupName, u"Noun Rules");
        EXPECT_EQ(editor.Status, 1);
        EXPECT_EQ(static_cast<CButton*>(dlg.GetDlgItem(IDC_RULE_STATUS))->GetCheck(), 1);
        editor.NameBox.SetTextEx(u"  Possessor first", 1200, ST_DEFAULT);
        CTestScript::Click(dlg, IDOK);
    });
    OpenerInputs in;
    in.doc = &doc;
    in.kind = 0;
    in.ruleType = 10;
    in.category = 1;
    in.group = 1;
    in.rule = 0;
    in.inputStructure = NounClause;
    OpenerResults out;
    ASSERT_EQ(CWindowOpeners::RunModal(OpenerWindow::RestructuringRule, in, out, nullptr), IDOK);
    EXPECT_EQ(out.ruleName, u"  Possessor first^");
    EXPECT_EQ(Rows(u"InputStructures"), std::vector<CString>{CString(NounClause) + u"-*-"});
    const std::vector<CString> stored = Rows(u"OutputStructures");

    // Reopened, it shows the same structures, and OK writes the same row again.
    script.OnDialogOnce(IDD_TRANSFER_RULE, [](CDialog& dlg) {
        auto& editor = static_cast<CRestructuringRuleDlg&>(dlg);
        EXPECT_EQ(editor.InputCount, 4);
        EXPECT_EQ(editor.OutputCount, 4);
        EXPECT_EQ(editor.RulesName, u"  Possessor first");
        // The word's cell: any word, its category label and the sense's place.
        EXPECT_EQ(editor.InputCellText(1), u".\r\n" + editor.Document->FormatCategoryLabel(1) + u".\r\n");
        CTestScript::Click(dlg, IDOK);
    });
    in.rule = 1;
    in.inputStructure.Empty();
    ASSERT_EQ(CWindowOpeners::RunModal(OpenerWindow::RestructuringRule, in, out, nullptr), IDOK);
    EXPECT_EQ(Rows(u"OutputStructures"), stored);
    EXPECT_TRUE(script.MessageTexts().empty());
    CWindowOpeners::Unregister(OpenerWindow::RestructuringRule);
}

}  // namespace

namespace {

// Another project's rule shows the runs of its name and comment in that
// project's target face, not in the open project's.
TEST_F(TransferRuleEditor, AnotherProjectsRuleShowsItsRunsInItsOwnTargetFace)
{
    folder.CopyBuilt("English.mdb", "Other.mdb");
    const CString other = folder.Path() + u"/Other.mdb";
    TreeAndRows::Execute(other, u"UPDATE Properties SET FontName = 'Courier New'");
    TreeAndRows::Execute(other, u"INSERT INTO Rules_Groups (RuleType, SyntacticCategory, GroupName, Comment) "
                                u"VALUES (10, 1, 'Their Rules', '')");
    TreeAndRows::Execute(other,
        CString(u"INSERT INTO Rules_Transfer (SyntacticCategory, GroupName, RulesName, NameFonts, Status, Comment, "
                u"CommentFonts, InputStructures, OutputStructures) VALUES (1, 'Their Rules', '  Their rule', '3,7', "
                u"-1, '  their note', '3,7', '") +
            NounClause + u"-*-', '{~|c-^~|-1~|0\r\n.~|N-^~|~|0\r\n.~|V-^~|~|0\r\n}~|^~|-1~|0\r\n-*-')");
    ASSERT_NE(doc.GetTargetFontName(FALSE, CString()), CString(u"Courier New"));
    RegisterTransferRuleEditors();
    CTestScript script;
    script.OnDialogOnce(IDD_TRANSFER_RULE, [](CDialog& dlg) {
        auto& editor = static_cast<CRestructuringRuleDlg&>(dlg);
        dlg.UpdateWindow();
        AfxPumpMessages();
        ASSERT_EQ(editor.RulesName, u"  Their rule");
        for (CRichEdit3Ctrl* box : {&editor.NameBox, &editor.CommentBox})
            for (const auto& [at, face] : {std::pair{4L, CString(u"Courier New")}, std::pair{9L, CString(u"Arial")}}) {
                box->SetSel(at, at);
                CHARFORMAT2 format;
                box->GetSelectionCharFormat(format);
                EXPECT_EQ(CString(format.szFaceName), face) << box->GetDlgCtrlID() << " at " << at;
            }
        CTestScript::Click(dlg, IDCANCEL);
    });
    OpenerInputs in;
    in.doc = &doc;
    in.kind = 0;
    in.ruleType = 10;
    in.category = 1;
    in.group = 1;
    in.rule = 1;
    in.language = u"Other";
    OpenerResults out;
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::RestructuringRule, in, out, nullptr), IDCANCEL);
    EXPECT_TRUE(script.MessageTexts().empty());
    CWindowOpeners::Unregister(OpenerWindow::RestructuringRule);
}

TEST_F(TransferRuleEditor, TheGeneratorAppliesTheSavedRuleToAVerse)
{
    CTestScript script;
    ASSERT_TRUE(doc.AddRuleGroup(10, 1, u"Noun Rules", TRUE));
    CRestructuringRuleDlg editor(0, nullptr, FALSE);
    FillRule(editor, NounClause);
    // The verb is deleted by the output structure.
    editor.SelectedEntry = 2;
    editor.DeleteOutputEntry();
    ASSERT_EQ(editor.OutputTargetWords[2], u"Delete");
    ASSERT_EQ(editor.SaveRule(), 1);

    BOOL found = FALSE;
    const CString text = doc.FormatLoadedRule(10, 1, u"Noun Rules", 1, found);
    ASSERT_TRUE(found);
    CExecuteRules engine;
    CRecordingCallbacks window;
    engine.Document = &doc;
    engine.Window = &window;
    LoadVerse(doc, engine, {{u"{", u"C-D"}, {u"dog", u"N-1AbDM"}, {u"run", u"V-1APx"}, {u"}"}});
    AimAtRule(engine, 10, 1, u"Noun Rules", 1, 1);
    engine.ApplyRuleAtPosition(text);
    EXPECT_TRUE(engine.RuleApplied);
    std::vector<CString> words;
    for (int i = 0; i < 4 && !doc.TranslationSourceWords[i].IsEmpty(); ++i)
        words.push_back(doc.TranslationSourceWords[i]);
    EXPECT_EQ(words, (std::vector<CString>{u"{", u"dog", u"}"}));
}

}  // namespace

namespace {

TEST_F(TransferRuleEditor, ASaveThatWritesNothingSaysSoAndLeavesTheEditorOpen)
{
    CTestScript script;
    CRestructuringRuleDlg editor(0, nullptr, FALSE);
    FillRule(editor, NounClause);
    ASSERT_EQ(editor.SaveRule(), 1);
    // The row went while the editor was open.
    TreeAndRows::Execute(database, u"DELETE FROM Rules_Transfer");
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(editor.SaveRule(), 0);
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"The rule was not saved.  Please correct the problem and "
                                                         u"press OK again, or press Cancel."});
    EXPECT_EQ(editor.InputCount, 4);
}

}  // namespace

namespace {

TEST_F(TransferRuleEditor, AStoredTriggerWordIsWrittenBackWhenTheRuleIsSavedAgain)
{
    ASSERT_TRUE(doc.AddRuleGroup(10, 1, u"Noun Rules", TRUE));
    // Two senses of "man": the trigger is the second.
    doc.SourceConceptNames[1].SetSize(3);
    doc.SourceConceptNames[1].SetAt(0, u"house");
    doc.SourceConceptNames[1].SetAt(1, u"man");
    doc.SourceConceptNames[1].SetAt(2, u"man");
    const CString input = u"{~|c-\r\nBman~|N-\r\n}~|\r\n";
    doc.SaveStructureRule(-1, u"Noun Rules", 1, u"  Men", u"Bman,", input + u"-*-",
        u"{~|c-^~|-1~|0\r\nBman~|N-^~|~|0\r\n}~|^~|-1~|0\r\n-*-", 0, u"-*-", u"  -*-", u"-*-", 1, u"", u"",
        CString(u'0', 99), CString(u'0', 99), 0, CString(u'0', 99), CString(u'0', 99), u"", 0, TRUE);
    RegisterTransferRuleEditors();
    CTestScript script;
    script.OnDialogOnce(IDD_TRANSFER_RULE, [](CDialog& dlg) {
        EXPECT_EQ(static_cast<CRestructuringRuleDlg&>(dlg).TriggerWordIndex, 3);
        // The list naming the trigger: an empty entry, then every noun with its sense letter.
        const std::vector<CString> entries = CTestScript::ComboEntries(dlg, 1146);
        ASSERT_EQ(entries.size(), 4u);
        EXPECT_EQ(entries[0], u"");
        EXPECT_EQ(entries[3].Left(10), u"man - B - ");
        EXPECT_EQ(static_cast<CComboBox*>(dlg.GetDlgItem(1146))->GetCurSel(), 3);
        CTestScript::Click(dlg, IDOK);
    });
    OpenerInputs in;
    in.doc = &doc;
    in.ruleType = 10;
    in.category = 1;
    in.group = 1;
    in.rule = 1;
    OpenerResults out;
    ASSERT_EQ(CWindowOpeners::RunModal(OpenerWindow::RestructuringRule, in, out, nullptr), IDOK);
    CWindowOpeners::Unregister(OpenerWindow::RestructuringRule);
    EXPECT_EQ(Rows(u"TriggerWord"), std::vector<CString>{u"Bman,"});
    EXPECT_EQ(Rows(u"SourceLanguage"), std::vector<CString>{u"2"});
    EXPECT_TRUE(script.MessageTexts().empty());
}

}  // namespace

namespace {

TEST_F(TransferRuleEditor, AVersesTriggerWordHandedOverWithItsStructureIsTheRulesTrigger)
{
    ASSERT_TRUE(doc.AddRuleGroup(10, 1, u"Noun Rules", TRUE));
    doc.SourceConceptNames[1].SetSize(2);
    doc.SourceConceptNames[1].SetAt(0, u"man");
    doc.SourceConceptNames[1].SetAt(1, u"man");
    RegisterTransferRuleEditors();
    CTestScript script;
    script.OnDialogOnce(IDD_TRANSFER_RULE, [](CDialog& dlg) {
        auto& editor = static_cast<CRestructuringRuleDlg&>(dlg);
        EXPECT_EQ(editor.TriggerWordIndex, 2);
        EXPECT_EQ(editor.EditingOutput, 1);
        editor.NameBox.SetTextEx(u"  From the verse", 1200, ST_DEFAULT);
        CTestScript::Click(dlg, IDOK);
    });
    OpenerInputs in;
    in.doc = &doc;
    in.ruleType = 10;
    in.category = 1;
    in.group = 1;
    // As the development view builds it from the constituents a person selected.
    in.inputStructure = u"Bman#{~|c-\r\nBman~|N-\r\n}~|\r\n";
    OpenerResults out;
    ASSERT_EQ(CWindowOpeners::RunModal(OpenerWindow::RestructuringRule, in, out, nullptr), IDOK);
    CWindowOpeners::Unregister(OpenerWindow::RestructuringRule);
    EXPECT_EQ(Rows(u"TriggerWord"), std::vector<CString>{u"Bman,"});
    EXPECT_EQ(Rows(u"InputStructures"), std::vector<CString>{u"{~|c-\r\nBman~|N-\r\n}~|\r\n-*-"});
}

}  // namespace

namespace {

TEST_F(TransferRuleEditor, ACommentHoldingThePairSeparatorIsRefused)
{
    CTestScript script;
    script.AnswerMessageBox(IDOK);
    CRestructuringRuleDlg editor(0, nullptr, FALSE);
    FillRule(editor, NounClause);
    editor.CurrentComment = u"  before -*- after";
    EXPECT_EQ(editor.SaveRule(), 0);
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"The comment of structure 1 contains \"-*-\", which this "
                                                         u"rule's comments may not contain.  Please change it."});
    EXPECT_TRUE(Rows(u"ID").empty());
}


constexpr const char* ThetaSaveKillAt = "ZARN_TEST_THETA_GRID_SAVE_KILL_AT";
constexpr const char* ThetaSaveReport = "ZARN_TEST_THETA_GRID_SAVE_REPORT";

// The theta grid rules as stored, each with its "unnecessary" mark.
std::string StoredThetaGridRules(const std::string& folder)
{
    return killed_child::Query(folder + "/English.mdb",
        "SELECT RulesName || '|' || Unnecessary FROM Rules_ThetaGridAdjustments ORDER BY ID");
}

// The child's half (the parent's below): a new theta grid rule marked
// unnecessary, saved and watched at every change.
TEST_F(TransferRuleEditor, ThetaGridSaveKilledChild)
{
    if (!std::getenv(ThetaSaveKillAt))
        GTEST_SKIP() << "run by the test below";
    CTestScript script;
    CRestructuringRuleDlg editor(6, nullptr, FALSE);
    FillRule(editor, NounClause);
    editor.Unnecessary = TRUE;
    killed_child::RunWatchedEverywhere(ThetaSaveKillAt, ThetaSaveReport, folder.Path().ToUtf8(),
        &StoredThetaGridRules, [&] { EXPECT_EQ(editor.SaveRule(), 1); });
    EXPECT_TRUE(script.MessageTexts().empty());
}

// A theta grid rule saved and killed at any change is not there, or is
// there with its mark: never the new rule without the mark it was saved with.
TEST(ThetaGridSaveKill, AKillLeavesNoRuleOrTheRuleWithItsMark)
{
    if (std::getenv(ThetaSaveKillAt))
        return;
    const killed_child::WholeChange whole = killed_child::ExpectOldOrNew(
        "TransferRuleEditor.ThetaGridSaveKilledChild", ThetaSaveKillAt, ThetaSaveReport, 4, &StoredThetaGridRules);
    EXPECT_NE(whole.after.find("  Possessor first|-1"), std::string::npos) << whole.after;
}

// The editor object outlives its window: a new rule opens with the options
// off and nothing pending, whatever the rule shown before left.
TEST_F(TransferRuleEditor, ANewRuleOpensWithItsOptionsOffWhateverTheLastRuleLeftOn)
{
    CTestScript script;
    CRestructuringRuleDlg editor(0, nullptr, FALSE);
    editor.Document = &doc;
    editor.SyntacticCategory = 1;
    editor.GroupNumber = 1;
    editor.RuleNumber = 0;
    editor.IgnorePhrasalEmbedding = editor.IgnoreClausalEmbedding = TRUE;
    editor.ImportFinalSentence = editor.ApplyPSRs = editor.Unnecessary = TRUE;
    // a concept handed over last time and never placed
    editor.PendingOperation = 27;
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        EXPECT_EQ(editor.PendingOperation, 0);
        for (BOOL option : {editor.IgnorePhrasalEmbedding, editor.IgnoreClausalEmbedding, editor.ImportFinalSentence,
                 editor.ApplyPSRs, editor.Unnecessary})
            EXPECT_FALSE(option);
        for (int check : {1499, 1500, 1826, 1889, 1075})
            EXPECT_EQ(dlg.IsDlgButtonChecked(check), 0u) << check;
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(editor.DoModal(), IDCANCEL);
}

}  // namespace

namespace {

// A stored rule of one pair whose output is its input (NounClause unless given).
void StoreNounRule(CQM1Doc& doc, const CString& input = NounClause, int includePreviousVerse = 0)
{
    if (doc.GetRuleGroupCount(10, 1, TRUE) == 0)
        ASSERT_TRUE(doc.AddRuleGroup(10, 1, u"Noun Rules", TRUE));
    CRestructuringRuleDlg coder(0, nullptr, FALSE);
    coder.CurrentInputStructure = input;
    coder.DecodeInputStructure();
    coder.CurrentOutputStructure = input;
    coder.DecodeOutputStructure();
    coder.EncodeOutputStructure();
    doc.SaveStructureRule(-1, u"Noun Rules", 1, u"  Stored", u"", input + u"-*-",
        coder.CurrentOutputStructure + u"-*-", 0, u"-*-", u"  -*-", u"-*-", 1, u"", u"", CString(u'0', 99),
        CString(u'0', 99), includePreviousVerse, CString(u'0', 99), CString(u'0', 99), u"", 0, TRUE);
}

OpenerInputs StoredNounRule(CQM1Doc& doc, int rule = 1)
{
    OpenerInputs in;
    in.doc = &doc;
    in.ruleType = 10;
    in.category = 1;
    in.group = 1;
    in.rule = rule;
    return in;
}

// A structure built from a verse and handed to a stored rule becomes its next
// pair, whose output starts as a copy of that structure (not of the first pair's).
TEST_F(TransferRuleEditor, AVersesStructureHandedToAStoredRuleIsItsNextPair)
{
    StoreNounRule(doc);
    RegisterTransferRuleEditors();
    const CString noun = u"{~|c-\r\n.~|N-\r\n}~|\r\n";
    CTestScript script;
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& editor = static_cast<CRestructuringRuleDlg&>(dlg);
        EXPECT_EQ(editor.CurrentPair, 1);
        EXPECT_EQ(editor.EditingOutput, 1);
        EXPECT_EQ(editor.InputCount, 3);
        ASSERT_EQ(editor.OutputCount, 3);
        EXPECT_EQ(std::vector<CString>(editor.OutputSourceWords.begin(), editor.OutputSourceWords.begin() + 3),
            (std::vector<CString>{u"{", u".", u"}"}));
        CString counter;
        dlg.GetDlgItemText(1521, counter);
        EXPECT_EQ(counter, u"2/2");
        EXPECT_TRUE(dlg.GetDlgItem(1260)->IsWindowEnabled());
        CTestScript::Click(dlg, IDOK);
    });
    OpenerInputs in = StoredNounRule(doc);
    in.inputStructure = u"#" + noun;
    OpenerResults out;
    ASSERT_EQ(CWindowOpeners::RunModal(OpenerWindow::RestructuringRule, in, out, nullptr), IDOK);
    CWindowOpeners::Unregister(OpenerWindow::RestructuringRule);
    EXPECT_EQ(Rows(u"InputStructures"), std::vector<CString>{CString(NounClause) + u"-*-" + noun + u"-*-"});
    const std::vector<CString> outputs = Rows(u"OutputStructures");
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_EQ(outputs[0].Right(CString(u"{~|c-^~|-1~|0\r\n.~|N-^~|~|0\r\n}~|^~|-1~|0\r\n-*-").GetLength()),
        u"{~|c-^~|-1~|0\r\n.~|N-^~|~|0\r\n}~|^~|-1~|0\r\n-*-");
    EXPECT_TRUE(script.MessageTexts().empty());
}

// "Import Final Sentence from Previous Verse" of a stored rule is offered only
// when the input structure has a second clause to import into.
TEST_F(TransferRuleEditor, AStoredRuleOffersImportingTheFinalSentenceOnlyWithTwoClauses)
{
    struct Case {
        const char16_t* input;
        bool offered;
    };
    const Case cases[] = {{NounClause, false}, {u"{~|c-\r\n.~|N-\r\n}~|\r\n{~|c-\r\n.~|V-\r\n}~|\r\n", true}};
    for (const Case& c : cases)
        StoreNounRule(doc, c.input, 1);
    RegisterTransferRuleEditors();
    for (int rule = 1; rule <= 2; ++rule) {
        const Case& c = cases[rule - 1];
        CTestScript script;
        bool offered = !c.offered;
        BOOL checked = FALSE;
        script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
            offered = dlg.GetDlgItem(1826)->IsWindowEnabled();
            checked = static_cast<CRestructuringRuleDlg&>(dlg).ImportFinalSentence;
            CTestScript::Click(dlg, IDCANCEL);
        });
        OpenerResults out;
        EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::RestructuringRule, StoredNounRule(doc, rule), out, nullptr),
            IDCANCEL);
        EXPECT_EQ(offered, c.offered) << CString(c.input).ToUtf8();
        EXPECT_EQ(checked, c.offered ? TRUE : FALSE) << CString(c.input).ToUtf8();
    }
    CWindowOpeners::Unregister(OpenerWindow::RestructuringRule);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
