// The feature copying rule editor as a linguist reaches it: from the
// development view's grammar tree (modeless, closing with WM_USER+7) and
// from "Select a rule to edit" (modal), on the demo's rule and on a new one
// built through the structure buttons and grid clicks; what OK stores is
// what the generator applies.
#include "app/OpenerRegistrations.h"
#include "docshared/PromptDlg.h"
#include "docshared/SelectRuleToEditDlg.h"
#include "docshared/WordFeaturesDlg.h"
#include "editors/FeatureCopying/AgreementRuleDlg.h"
#include "generator/ExecuteRules.h"
#include "grammar/Wizard/GrammarWizardDlg.h"
#include "lexicon/SelectTargetWordDlg.h"
#include "openers/WindowOpeners.h"
#include "tests/generator/RecordingCallbacks.h"
#include "tests/generator/VerseFixture.h"
#include "editors/Frame/TargetWords.h"
#include "shared/TextParts.h"
#include "tests/support/RefusedWrites.h"
#include "tests/editors/StructureRuleEditorFixture.h"
#include "tests/support/ScriptedOpeners.h"
#include "tests/support/TreeAndRows.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Drives the editor through the controls, grids and messages a user would reach, then compares the
// dialog's fields and the project's rows. The document, the view, the database and the script that
// answers dialogs come from the base class. An answer has to be queued before the click that needs
// it, because the box or dialog runs inside that click.
class AgreementRuleEditorTest : public StructureRuleEditorTest {
protected:
    // Reads one column of one row of the feature copying table. ID 1 is the demo's rule; a rule
    // stored by a test is read back as ID 2, so these expectations depend on the demo project
    // starting with a single row.
    CString Stored(const CString& field, int id = 1) { return StoredIn(u"Rules_FeatureCopying", field, id); }
    // Verbs > Subject Agreement, opened.
    HTREEITEM SubjectAgreement()
    {
        // Walks down from the family to the group, expanding each level before its child is looked
        // up. Callers then take the group's first child as the demo rule, or double-click the
        // group itself to start a new one.
        HTREEITEM family = Child(Tree(), Synthesis(), u"Feature Copying and Setting Rules");
        Expand(family);
        HTREEITEM verbs = Child(Tree(), family, u"Verbs");
        Expand(verbs);
        HTREEITEM group = Child(Tree(), verbs, u"Subject Agreement");
        Expand(group);
        return group;
    }
    // The modeless editor that the view holds. After closing it may be null or an object without a
    // window, so the tests check both forms before they call it closed.
    CAgreementRuleDlg* Editor() { return EditorIn<CAgreementRuleDlg>(View()->m_agreementRuleDlg); }
    static CString Text(CWnd& dlg, int id)
    {
        CString text;
        dlg.GetDlgItemText(id, text);
        return text;
    }
    // The person rests the pointer on a cell (its left or right half) and
    // clicks it, as the grid reports both.
    static void ClickCell(CAgreementRuleDlg& d, int column, bool rightHalf = false)
    {
        // Goes to the input grid. Tests of the output grid call its mouse and click handlers
        // directly instead.
        ClickStructureCell(d, d.InputGrid, column, rightHalf);
    }
    // Checks Insert Word when nothing can open the word picker. The opener is not put back here,
    // so a caller that wants to insert words afterwards must register a scripted picker first,
    // after this call and not before it.
    void AnswerMissingPicker(CAgreementRuleDlg& d)
    {
        CWindowOpeners::Unregister(OpenerWindow::SelectTargetWord);
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(d, IDC_FC_INSERT_WORD);
        EXPECT_EQ(m_script.MessageTexts().back(), CWindowOpeners::MissingMessage(OpenerWindow::SelectTargetWord));
        // With no command left pending, a later click in the grid has nothing to insert.
        EXPECT_EQ(d.PendingCommand, 0);
    }
    // The editor opened on a new rule of the first Verbs group.
    OpenerInputs NewVerbRule()
    {
        // The request the modal tests share. Category 2 is Verbs and the group is counted from 1;
        // rule 0 asks for a new rule, where 1 would name the first existing one.
        OpenerInputs in;
        in.doc = m_doc.get();
        in.ruleType = 1;
        in.category = 2;
        in.group = 1;
        in.rule = 0;
        return in;
    }
    // Lists the input structure as source word and features joined by a bar, so an opened noun
    // phrase reads "(|n-,,". TargetWords is left out, so tests that care about the chosen words
    // compare it separately.
    static std::vector<CString> Words(const CAgreementRuleDlg& d)
    {
        std::vector<CString> words;
        for (int k = 0; k < d.PositionCount(); ++k)
            words.push_back(d.InputPositions.At(k).SourceWord + u"|" + d.InputPositions.At(k).Features);
        return words;
    }
};

// Follows one rule from the tree to the database: the fields as loaded, the tip over the copy
// arrow, a change to the second copied feature, two refused saves, then the stored row and the
// closed window.
TEST_F(AgreementRuleEditorTest, TheGrammarTreeOpensTheDemoRuleAndOkStoresTheEditedRule)
{
    // Asserted, not merely expected, because the steps below would use the missing view, item or
    // dialog.
    ASSERT_NE(OpenTree(), nullptr);
    HTREEITEM group = SubjectAgreement();
    ASSERT_NE(group, nullptr);
    HTREEITEM rule = Tree().GetChildItem(group);
    ASSERT_NE(rule, nullptr);
    DoubleClick(rule);
    CAgreementRuleDlg* d = Editor();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->GetSafeHwnd());
    EXPECT_TRUE(d->IsWindowVisible());
    QApplication::processEvents();

    // The rule as stored: structure 1 of 1, copied feature 1 of 2.
    EXPECT_EQ(Text(*d, IDC_RULE_GROUP), u"Subject Agreement");
    EXPECT_EQ(Text(*d, IDC_RULE_CATEGORY), u"Verbs");
    EXPECT_EQ(Text(*d, IDC_FC_STRUCTURE_NUMBER), u"1/1");
    EXPECT_EQ(Text(*d, IDC_FC_FEATURE_NUMBER), u"1/2");
    EXPECT_EQ(Text(*d, IDC_FC_FEATURE_TO_COPY), u"Number");
    EXPECT_EQ(Text(*d, IDC_FC_NEW_NAME), u"Subject Number");
    EXPECT_EQ(Text(*d, IDC_FC_DEFAULT_VALUE), u"Singular");
    // The four columns are { N V }, counted from 0, so the noun is position 1 and the verb
    // position 2. The stored text begins "1**2**" for the same pair.
    EXPECT_EQ(d->InputGrid.GetColumns().GetCount(), 4);
    EXPECT_EQ(d->SourcePosition, 1);
    EXPECT_EQ(d->DestinationPosition, 2);
    EXPECT_FALSE(d->GetDlgItem(IDC_FC_OUTPUT_GRID)->IsWindowVisible()) << "a Feature Copying rule";
    EXPECT_EQ(m_doc->CurrentHelpTopic, 141);
    EXPECT_TRUE(CTestScript::SaveScreenshot(*d, CTestEnvironment::OutputFolder() + u"/editors/feature-copying-rule.png"));

    // Resting on the copy arrow lists the features copied; the tip stays
    // while the pointer stays in the strip and goes when it leaves the grid.
    float l = 0, t = 0, r = 0, b = 0;
    // Takes the rectangle of column 1, the source noun, and uses a point 3 units inside its top
    // left corner, which falls in the strip where the copy arrow is drawn.
    ASSERT_TRUE(d->InputGrid.GetCells().GetItem(0, 1).GetRect(2, &l, &t, &r, &b));
    d->OnMouseMoveGrid1325(0, 0, static_cast<long>(l + 3), static_cast<long>(t + 3));
    EXPECT_EQ(d->StructureTipWindow.TipShown, 1);
    EXPECT_EQ(d->StructureTipWindow.ShownText(),
        u"  Number - Subject Number - Singular  \r\n  Person - Subject Person - Third  \r\n");
    // A second move inside the strip checks that the tip is kept and still belongs to position 1.
    d->OnMouseMoveGrid1325(0, 0, static_cast<long>(l + 5), static_cast<long>(t + 4));
    EXPECT_EQ(d->StructureTipWindow.TipShown, 1);
    EXPECT_EQ(d->HoverPosition, 1);
    // Sent to the dialog and not to the grid, which is how the editor learns that the pointer has
    // left. The hover position goes back to -1, meaning no cell.
    d->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(d->StructureTipWindow.TipShown, 0);
    EXPECT_EQ(d->HoverPosition, -1);

    // The second copied feature, then a new name for it.
    static_cast<CSpinButtonCtrl*>(d->GetDlgItem(IDC_FC_FEATURE_SPIN))->SetPos(2);
    d->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 2),
        reinterpret_cast<LPARAM>(d->GetDlgItem(IDC_FC_FEATURE_SPIN)->GetSafeHwnd()));
    EXPECT_EQ(Text(*d, IDC_FC_FEATURE_TO_COPY), u"Person");
    EXPECT_EQ(Text(*d, IDC_FC_FEATURE_NUMBER), u"2/2");
    CTestScript::SetText(*d, IDC_FC_NEW_NAME, u"Subject's Person");
    // An apostrophe is refused as the stored lists are read by name.
    m_script.AnswerMessageBox(IDOK);
    // A refused OK leaves the editor open with its edits, so the same dialog can be corrected and
    // tried again below.
    CTestScript::Click(*d, IDOK);
    EXPECT_EQ(m_script.MessageTexts().back(),
        u"The character ' is not allowed in the new name for this copied feature.  Please correct this situation.");
    CTestScript::SetText(*d, IDC_FC_NEW_NAME, u"Subject Persons");
    // The structures' comments are stored "-*-"-ended, one after another.
    d->CommentBox.SetWindowText(u"  agreement -*- of the subject");
    // The marker in the middle of the comment would be read back as the end of one comment and the
    // start of another, so this OK is refused too.
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*d, IDOK);
    EXPECT_EQ(m_script.MessageTexts().back().Left(38), u"A structure's comment can't hold \"-*-\"");
    d->CommentBox.SetWindowText(u"  agreement of the subject");
    // A successful save brings up a prompt, which is cancelled here. Tests that set
    // PromptForGrammarRulesTopics to 0 script no such answer.
    m_script.OnDialogOnce<CPromptDlg>([](CPromptDlg& p) { CTestScript::Click(p, IDCANCEL); });
    // Puts a value in the column first, so that finding it empty after the save shows that the
    // save cleared it.
    TreeAndRows::Execute(Database(), u"UPDATE Rules_FeatureCopying SET [References] = '4,8,1,1^'");
    CTestScript::Click(*d, IDOK);
    QApplication::processEvents();
    // The view may have dropped the dialog or kept the object without its window; either one gives
    // a null handle here.
    EXPECT_EQ(Editor() ? Editor()->GetSafeHwnd() : nullptr, nullptr) << "WM_USER+7 closed the editor";

    // Each name ends with a caret. Only the second was edited, so the first has to come back
    // unchanged and in its place.
    EXPECT_EQ(Stored(u"NewName"), u"Subject Number^Subject Persons^");
    EXPECT_EQ(Stored(u"SourceFeature"), u"Number^Person^");
    // One letter for each copied feature, in the same order as DefaultValue: S for Singular, 3 for
    // Third.
    EXPECT_EQ(Stored(u"DefaultCharacters"), u"S3");
    EXPECT_EQ(Stored(u"DefaultValue"), u"Singular^Third^");
    // The source and destination positions come first, each followed by two asterisks, then one
    // line for each position with its word, features and target words, and last the mark that ends
    // the structure. Here 1 and 2 point at the lines of N- and V-.
    EXPECT_EQ(Stored(u"Structure"), u"1**2**{~|c-~|\r\n.~|N-~|\r\n.~|V-~|\r\n}~|~|\r\n>|<");
    EXPECT_EQ(Stored(u"Comment"), u"  agreement of the subject-*-");
    EXPECT_EQ(Stored(u"[References]"), u"") << "the rule changed, so where it applied is stale";
    // The item keeps its number and name, since the edit touched a copied feature and not the
    // rule's name.
    EXPECT_EQ(Tree().GetItemText(rule), u"1. Number and person of the subject");
}

// A row that keeps its copied features' defaults only as the letters the
// generator reads (DefaultValue empty, as a project written by hand has it)
// shows the values of those letters, and OK unchanged keeps them: the verb
// still agrees with its subject.
TEST_F(AgreementRuleEditorTest, DefaultsHeldOnlyAsLettersAreShownAndKeptByAnOkUnchanged)
{
    // From here each step compares the names shown with the letters stored: S should read Singular
    // and the hyphen Source Unavailable.
    ASSERT_NE(OpenTree(), nullptr);
    m_doc->PromptForGrammarRulesTopics = 0;
    TreeAndRows::Execute(Database(), u"UPDATE Rules_FeatureCopying SET DefaultValue = NULL, DefaultCharacters = 'S-'");
    // The row was changed straight in the database, so the document has to be told that what it
    // has loaded for rule type 1 is out of date before the editor opens on it.
    m_doc->MarkRulesStale(1);
    DoubleClick(Tree().GetChildItem(SubjectAgreement()));
    CAgreementRuleDlg* d = Editor();
    ASSERT_NE(d, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(Text(*d, IDC_FC_DEFAULT_VALUE), u"Singular");
    static_cast<CSpinButtonCtrl*>(d->GetDlgItem(IDC_FC_FEATURE_SPIN))->SetPos(2);
    d->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 2),
        reinterpret_cast<LPARAM>(d->GetDlgItem(IDC_FC_FEATURE_SPIN)->GetSafeHwnd()));
    EXPECT_EQ(Text(*d, IDC_FC_FEATURE_TO_COPY), u"Person");
    EXPECT_EQ(Text(*d, IDC_FC_DEFAULT_VALUE), u"Source Unavailable") << "\"-\": no default";
    CTestScript::Click(*d, IDOK);
    QApplication::processEvents();
    EXPECT_EQ(Editor() ? Editor()->GetSafeHwnd() : nullptr, nullptr);
    // OK fills in the names that were missing, worked out from the letters, while the letters
    // themselves stay S and hyphen.
    EXPECT_EQ(Stored(u"DefaultValue"), u"Singular^Source Unavailable^");
    EXPECT_EQ(Stored(u"DefaultCharacters"), u"S-");
    // Runs the generator on the rewritten row, so the check covers what the rule does and not
    // merely what its columns hold.
    EXPECT_EQ(Generate(2), u"The name was Elimelech.");
}

// NP armed (drawn pressed, alone) and clicked once opens a phrase that is
// never closed: OK says so and stores nothing.
TEST_F(AgreementRuleEditorTest, AnUnclosedPhraseIsRefusedOnOk)
{
    ASSERT_NE(OpenTree(), nullptr);
    m_doc->PromptForGrammarRulesTopics = 0;
    // Kept for comparison, so the test does not depend on how the demo's structure is spelled.
    const CString before = Stored(u"Structure");
    DoubleClick(Tree().GetChildItem(SubjectAgreement()));
    CAgreementRuleDlg* d = Editor();
    ASSERT_NE(d, nullptr);
    QApplication::processEvents();
    // VP is armed first so that arming NP has something to release; afterwards NP has to be the
    // one button of the two still pressed.
    CTestScript::Click(*d, IDC_FC_VP);
    CTestScript::Click(*d, IDC_FC_NP);
    EXPECT_EQ(PressedButtons(*d, {IDC_FC_NP, IDC_FC_VP}), std::vector<int>{IDC_FC_NP});
    ClickCell(*d, 1);
    ExpectOkRefusesUnclosedBracket(*d, 2);
    // The same dialog is still open, which shows that the refusal did not close or replace it.
    EXPECT_EQ(Editor(), d);
    EXPECT_EQ(Stored(u"Structure"), before);
    CTestScript::Click(*d, IDCANCEL);
}

// Cancels an edit of the demo rule first, then builds { ( N ) V } from an empty structure, stores
// it and applies it to a verse of the same shape.
TEST_F(AgreementRuleEditorTest, CancelStoresNothingAndANewRuleIsBuiltThroughTheButtons)
{
    ASSERT_NE(OpenTree(), nullptr);
    const CString before = Stored(u"NewName");
    HTREEITEM group = SubjectAgreement();
    DoubleClick(Tree().GetChildItem(group));
    ASSERT_NE(Editor(), nullptr);
    CTestScript::SetText(*Editor(), IDC_FC_NEW_NAME, u"Changed");
    CTestScript::Click(*Editor(), IDCANCEL);
    QApplication::processEvents();
    EXPECT_EQ(Stored(u"NewName"), before);

    // A new rule in the group.
    DoubleClick(group);
    CAgreementRuleDlg* d = Editor();
    ASSERT_NE(d, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(Text(*d, IDC_FC_STRUCTURE_NUMBER), u"1/1");
    // There is nothing to copy between until both a source and a destination are chosen, so the
    // feature list stays disabled. It is checked again below, once both are set.
    EXPECT_FALSE(d->GetDlgItem(IDC_FC_FEATURE_TO_COPY)->IsWindowEnabled());
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*d, IDOK);
    // The structure is still empty as well, but the missing name is what gets reported.
    EXPECT_EQ(m_script.MessageTexts().back(), u"You must enter a name for this rule.");

    // { N V }: NP around the noun, the noun as the source, the verb as the
    // destination.
    // Without the word picker Insert Word says so and arms nothing.
    AnswerMissingPicker(*d);

    // Insert Word takes the word from the word picker; Add Word on the same
    // word takes its entry off again, leaving any noun or verb.
    int pickedCategory = 1;
    // Stands in for the word picker and answers from pickedCategory, which it captures by
    // reference so the test can change it between clicks. In mode 3, used by Add Word, it returns
    // the category it was given, so the word matches the one already at that position and is taken
    // off.
    CScriptedOpener picker(OpenerWindow::SelectTargetWord, [&](COpenedWindow& w, CWnd*) {
        w.Out.category = w.In.mode == 3 ? w.In.category : pickedCategory;
        w.Out.index = 1;
        return IDOK;
    });
    CTestScript::Click(*d, IDC_FC_INSERT_WORD);
    // A new structure is { } at positions 0 and 1. The left half of column 1 inserts the noun
    // before the closing brace.
    ClickCell(*d, 1);
    pickedCategory = 2;
    // The noun is now position 1, so its right half puts the verb after it at position 2. Insert
    // Word stays armed between the clicks.
    ClickCell(*d, 1, true);
    // The picker counts entries from 1 and GetTargetEntryID from 0, so the index 1 returned above
    // is entry 0 here.
    EXPECT_EQ(d->InputPositions.At(1).TargetWords, GetTargetEntryID(*m_doc, 1, 0));
    EXPECT_EQ(d->InputPositions.At(2).TargetWords, GetTargetEntryID(*m_doc, 2, 0));
    CTestScript::Click(*d, IDC_FC_ADD_WORD);
    ClickCell(*d, 1);
    ClickCell(*d, 2);
    // Two insertions and two Add Word clicks, each of which asked the picker once.
    EXPECT_EQ(picker.Calls.size(), 4u);
    CTestScript::Click(*d, IDC_FC_NP);
    // The first click opens the phrase and the second closes it. Opening before the noun moves it
    // from position 1 to 2, which is why the closing click goes to the right half of column 2.
    ClickCell(*d, 1);
    ClickCell(*d, 2, true);
    // Positions 0 to 5 in order. The noun and verb have no source word left after Add Word, and
    // the closing brackets carry no features. The column numbers in the clicks below come from
    // this list.
    EXPECT_EQ(Words(*d), (std::vector<CString>{u"{|c-", u"(|n-,,", u"|N-", u")|", u"|V-", u"}|"}));
    CTestScript::Click(*d, IDC_FC_SPECIFY_SOURCE);
    m_script.AnswerMessageBox(IDOK);
    // Column 5 is the closing brace, which cannot be a source. The command stays armed after the
    // refusal, so the next click is taken without pressing the button again.
    ClickCell(*d, 5);
    EXPECT_EQ(m_script.MessageTexts().back(),
        u"Please select a word, an opening phrase boundary, or an opening clause bounary.");
    ClickCell(*d, 2);
    // Choosing the source turns the same button into the one for the destination, so the next grid
    // click already means that.
    EXPECT_EQ(Text(*d, IDC_FC_SPECIFY_SOURCE), u"Specify Destination");
    m_script.AnswerMessageBox(IDOK);
    // The opening of the clause was allowed as a source by the earlier message but is refused here
    // as a destination.
    ClickCell(*d, 0);
    EXPECT_EQ(m_script.MessageTexts().back().Left(47), u"The destination constituent must be from the cu");
    ClickCell(*d, 4);
    EXPECT_EQ(d->SourcePosition, 2);
    EXPECT_EQ(d->DestinationPosition, 4);
    EXPECT_TRUE(d->GetDlgItem(IDC_FC_FEATURE_TO_COPY)->IsWindowEnabled());
    // Selecting in a combo box from code sends no change notice, so the command message is sent by
    // hand. Without it the dialog would not take up the chosen feature.
    CTestScript::Select(*d, IDC_FC_FEATURE_TO_COPY, 1);
    d->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FC_FEATURE_TO_COPY, CBN_SELCHANGE),
        reinterpret_cast<LPARAM>(d->GetDlgItem(IDC_FC_FEATURE_TO_COPY)->GetSafeHwnd()));
    EXPECT_EQ(Text(*d, IDC_FC_FEATURE_TO_COPY), u"Number");
    EXPECT_EQ(Text(*d, IDC_FC_DEFAULT_VALUE), u"Source Unavailable");
    // Entry 5 of the Number values is Plural, as the stored default shows below.
    CTestScript::Select(*d, IDC_FC_DEFAULT_VALUE, 5);
    d->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FC_DEFAULT_VALUE, CBN_SELCHANGE),
        reinterpret_cast<LPARAM>(d->GetDlgItem(IDC_FC_DEFAULT_VALUE)->GetSafeHwnd()));
    // A caret ends each name in the stored list, so one inside a name would split it into two.
    CTestScript::SetText(*d, IDC_FC_NEW_NAME, u"Subject Number^2");
    // Types into the name box without replacing what it holds. The two spaces in front of the
    // stored name come from the editor, not from this text.
    d->NameBox.SetSel(-1, -1);
    d->NameBox.ReplaceSel(u"Number of the noun phrase");
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*d, IDOK);
    EXPECT_EQ(m_script.MessageTexts().back(),
        u"The character ^ is not allowed in the new name for this copied feature.  Please correct this situation.");
    CTestScript::SetText(*d, IDC_FC_NEW_NAME, u"NP Number");
    EXPECT_TRUE(CTestScript::SaveScreenshot(*d, CTestEnvironment::OutputFolder() + u"/editors/feature-copying-new.png"));
    m_script.OnDialogOnce<CPromptDlg>([](CPromptDlg& p) { CTestScript::Click(p, IDCANCEL); });
    CTestScript::Click(*d, IDOK);
    QApplication::processEvents();
    EXPECT_EQ(Stored(u"RulesName", 2), u"  Number of the noun phrase");
    // 2 and 4 are the noun and the verb in the list of positions checked above. The phrase's two
    // brackets carry -1 in their third part, while the noun, the verb and the braces leave it
    // empty.
    EXPECT_EQ(Stored(u"Structure", 2),
        u"2**4**{~|c-~|\r\n(~|n-,,~|-1\r\n~|N-~|\r\n)~|~|-1\r\n~|V-~|\r\n}~|~|\r\n>|<");
    EXPECT_EQ(Stored(u"DefaultValue", 2), u"Plural^");
    EXPECT_EQ(Stored(u"DefaultCharacters", 2), u"P");
    // The tree takes up the new rule without being reopened.
    EXPECT_EQ(ChildCount(Tree(), group), 2) << "the new rule's item";

    // What was stored is what the generator applies.
    BOOL found = FALSE;
    // Fetches the rule's text through the document, as loaded from the project, so that the engine
    // gets what was saved and not what the dialog held.
    const CString text = m_doc->FormatLoadedRule(1, 2, u"Subject Agreement", 2, found);
    ASSERT_TRUE(found);
    CExecuteRules engine;
    CRecordingCallbacks window;
    engine.Document = m_doc.get();
    engine.Window = &window;
    // The verse has the rule's shape: clause, noun phrase with one noun, verb, closing brace, at
    // positions 0 to 5.
    LoadVerse(*m_doc, engine, {{u"{", u"C-D"}, {u"(", u"n-"}, {u"dog", u"N-1AbDM"}, {u")"}, {u"run", u"V-1APx"},
                                  {u"}"}});
    AimAtRule(engine, 1, 2, u"Subject Agreement", 2, 4);
    engine.ApplyRuleAtPosition(text);
    EXPECT_TRUE(engine.RuleApplied);
}

// Four requests with different outcomes: a plain edit cancelled, a rule number that does not
// exist, a save the database refuses and a rule from another project. The result is IDCANCEL in
// all four.
TEST_F(AgreementRuleEditorTest, SelectARuleToEditRunsTheEditorModallyAndAMissingRuleIsNotEdited)
{
    ASSERT_NE(OpenTree(), nullptr);
    OpenerInputs in;
    in.doc = m_doc.get();
    in.ruleType = 1;
    in.category = 2;
    in.group = 1;
    in.rule = 1;
    OpenerResults out;
    // Set up before RunModal, which does not return until the dialog has closed.
    m_script.OnDialogOnce<CAgreementRuleDlg>([](CAgreementRuleDlg& d) {
        // The request counts rules from 1 and the dialog counts its rows from 0.
        EXPECT_EQ(d.RuleRowPosition, 0);
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::AgreementRule, in, out, nullptr), IDCANCEL);

    // A rule the group no longer holds is refused, never shown as another.
    in.rule = 7;
    // No editor is scripted for this call, just the message box: the refusal has to come before
    // the dialog is shown.
    m_script.AnswerMessageBox(IDOK);
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::AgreementRule, in, out, nullptr), IDCANCEL);
    EXPECT_EQ(m_script.MessageTexts().back(), u"This rule could not be read from the project, so it cannot be edited.");
    EXPECT_EQ(Stored(u"RulesName", 2), u"<none>");

    // A save the database refuses says so and keeps the editor open with
    // the edits; the owner is never told that it saved.
    in.rule = 1;
    {
        CDaoDatabase db;
        db.Open(Database());
        RefuseChanges(db, u"Rules_FeatureCopying");
    }
    m_doc->PromptForGrammarRulesTopics = 0;
    m_script.OnDialogOnce<CAgreementRuleDlg>([&](CAgreementRuleDlg& d) {
        CTestScript::SetText(d, IDC_FC_NEW_NAME, u"Refused");
        // The failed save shows two boxes, so two answers are queued. The text checked is that of
        // the last one.
        m_script.AnswerMessageBox(IDOK);
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(d, IDOK);
        EXPECT_EQ(m_script.MessageTexts().back(), u"This rule has not been saved.  The editor stays open with your changes.");
        EXPECT_TRUE(d.IsWindowVisible());
        CString shown;
        d.GetDlgItemText(IDC_FC_NEW_NAME, shown);
        EXPECT_EQ(shown, u"Refused");
        CTestScript::Click(d, IDCANCEL);
    });
    // OK was clicked, but the save failed and the dialog was left by Cancel, so the caller must
    // see IDCANCEL.
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::AgreementRule, in, out, nullptr), IDCANCEL);
    TreeAndRows::Execute(Database(), u"DROP TRIGGER refuse_Rules_FeatureCopying_UPDATE");

    // Another project's rule is shown; OK says that nothing is saved.
    in.rule = 1;
    m_script.AnswerMessageBox(IDOK);
    in.language = u"English";
    m_script.OnDialogOnce<CAgreementRuleDlg>([](CAgreementRuleDlg& d) {
        CTestScript::SetText(d, IDC_FC_NEW_NAME, u"Other");
        CTestScript::Click(d, IDOK);
    });
    // OK closes the dialog here without saving, and the result is still IDCANCEL, so the caller
    // does not take the rule as changed.
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::AgreementRule, in, out, nullptr), IDCANCEL);
    EXPECT_EQ(m_script.MessageTexts().back().Left(37), u"This rule belongs to the grammar of E");
    // Covers both attempts: neither "Refused" nor "Other" reached the row.
    EXPECT_EQ(Stored(u"NewName"), u"Subject Number^Subject Person^");
}

// Switches a new rule to Feature Setting, where the output structure takes the place of the copied
// features. It checks when the output may be entered, its tips and limits, copying and deleting a
// structure, and the two texts stored.
TEST_F(AgreementRuleEditorTest, AFeatureSettingRulePairsEachInputStructureWithItsOutput)
{
    ASSERT_NE(OpenTree(), nullptr);
    CScriptedOpener picker(OpenerWindow::SelectTargetWord, [](COpenedWindow& w, CWnd*) {
        w.Out.category = 2;
        w.Out.index = 1;
        return IDOK;
    });
    const OpenerInputs in = NewVerbRule();
    OpenerResults out;
    m_script.OnDialogOnce<CAgreementRuleDlg>([&](CAgreementRuleDlg& d) {
        CTestScript::Click(d, IDC_FC_FEATURE_SETTING);
        EXPECT_EQ(d.TypeOfRule, 1);
        EXPECT_EQ(m_doc->CurrentHelpTopic, 142);
        EXPECT_TRUE(d.GetDlgItem(IDC_FC_OUTPUT_GRID)->IsWindowVisible());
        EXPECT_FALSE(d.GetDlgItem(IDC_FC_FEATURE_TO_COPY)->IsWindowVisible());
        // The rule is in a Verbs group and its input is still empty, so the output is refused and
        // the dialog stays on the input side.
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(d, IDC_FC_OUTPUT_STRUCTURE);
        EXPECT_EQ(m_script.MessageTexts().back(),
            u"Before you can enter the output structure, you must enter at least one Verb into the input structure.");
        EXPECT_EQ(d.StructureSide, 0);

        CTestScript::Click(d, IDC_FC_INSERT_WORD);
        ClickCell(d, 1);
        CTestScript::Click(d, IDC_FC_OUTPUT_STRUCTURE);
        EXPECT_EQ(d.StructureSide, 1);
        // The three columns are { V }.
        EXPECT_EQ(d.OutputGrid.GetColumns().GetCount(), 3) << "the output starts as a copy of the input";
        EXPECT_EQ(d.OutputPositions.At(1), d.InputPositions.At(1));
        // Resting on a label describes its conditions; on the word, the
        // words it names.
        d.OutputPositions.At(1).Features = u"V-E";
        d.RefreshOutputGrid();
        float l = 0, t = 0, r = 0, b = 0;
        ASSERT_TRUE(d.OutputGrid.GetCells().GetItem(0, 1).GetRect(2, &l, &t, &r, &b));
        const CString described = m_doc->DescribeFeatureCodes(2, u"E", CString());
        // Checked because the tip is compared by its first eight characters, and two empty texts
        // would compare equal.
        ASSERT_FALSE(described.IsEmpty());
        d.OnMouseMoveGrid1326(0, 0, static_cast<long>(l + 3), static_cast<long>(t + 20));
        EXPECT_EQ(d.StructureTipWindow.TipShown, 1);
        EXPECT_EQ(d.StructureTipWindow.ShownText().Left(8), described.Left(8));
        EXPECT_TRUE(CTestScript::SaveScreenshot(
            d, CTestEnvironment::OutputFolder() + u"/editors/feature-setting-rule.png"));
        // The same cell lower down: 20 units from the top is the label, 45 is the word.
        d.OnMouseMoveGrid1326(0, 0, static_cast<long>(l + 3), static_cast<long>(t + 45));
        EXPECT_EQ(d.StructureTipWindow.TipShown, 1);
        EXPECT_NE(d.StructureTipWindow.ShownText().Find(u"1. be"), -1) << d.StructureTipWindow.ShownText().ToUtf8();
        // Leaves the grid so that the next move starts with no tip showing.
        d.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
        // Only Features acts on the output structure; another armed command says so.
        CTestScript::Click(d, IDC_FC_NOT_PRESENT);
        d.OnMouseMoveGrid1326(0, 0, static_cast<long>(l + 3), static_cast<long>(t + 45));
        m_script.AnswerMessageBox(IDOK);
        d.OnClickGrid1326(1, 0, 1, 0, nullptr);
        EXPECT_EQ(m_script.MessageTexts().back().Left(48), u"Only the features of the output structure can be");
        // The refused command must not have altered the position; "0----" is what it held when the
        // word was inserted.
        EXPECT_EQ(d.OutputPositions.At(1).SourceWord, u"0----");
        d.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));

        // A copy of the structure becomes structure 2 and is shown.
        m_script.AnswerMessageBox(IDYES);
        CTestScript::Click(d, IDC_FC_COPY_STRUCTURE);
        // Structures are counted from 0 inside the dialog and from 1 on screen, so index 1 is
        // shown as 2/2.
        EXPECT_EQ(d.CurrentStructure, 1);
        EXPECT_EQ(Text(d, IDC_FC_STRUCTURE_NUMBER), u"2/2");
        EXPECT_EQ(d.Lists.OutputStructureTexts[1], d.Lists.OutputStructureTexts[0]);
        m_script.AnswerMessageBox(IDYES);
        CTestScript::Click(d, IDC_FC_DELETE_STRUCTURE);
        EXPECT_EQ(d.CurrentStructure, 0);
        // Deleting empties the second slot, so the removed copy cannot be stored along with the
        // first structure.
        EXPECT_TRUE(d.Lists.InputStructureTexts[1].IsEmpty());

        d.NameBox.SetSel(-1, -1);
        d.NameBox.ReplaceSel(u"Set the verb");
        m_script.OnDialogOnce<CPromptDlg>([](CPromptDlg& p) { CTestScript::Click(p, IDCANCEL); });
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::AgreementRule, in, out, nullptr), IDOK);
    const CString verb = u"0----~|V-~|" + GetTargetEntryID(*m_doc, 2, 0) + u"\r\n";
    EXPECT_EQ(Stored(u"TypeOfRule", 2), u"1");
    // Unlike a copying rule, the text starts straight at the opening brace, with no source and
    // destination numbers. Input and output differ in the verb's features alone: V- against V-E.
    EXPECT_EQ(Stored(u"Structure", 2), u"{~|c-~|\r\n" + verb + u"}~|~|\r\n>|<");
    EXPECT_EQ(Stored(u"OutputStructures", 2),
        u"{~|c-~|\r\n0----~|V-E~|" + GetTargetEntryID(*m_doc, 2, 0) + u"\r\n}~|~|\r\n>|<")
        << "the output sets the verb's Past Tense Form";
    EXPECT_EQ(Stored(u"SourceFeature", 2), u"");
    // The name handed back to the caller ends with a caret, which is not so in the stored column.
    EXPECT_EQ(out.ruleName, u"  Set the verb^");
}

TEST_F(AgreementRuleEditorTest, ARuleFromTheGrammarWizardIsAddedToTheGroupChosen)
{
    ASSERT_NE(OpenTree(), nullptr);
    OpenerInputs in;
    in.doc = m_doc.get();
    in.ruleType = 1;
    in.category = 2;
    // No group is given, so the dialog has to ask for one. Together with the text this makes a
    // draft: although rule is 1, the row position is checked to be -1, and rule 1 must not be
    // overwritten.
    in.group = -1;
    in.rule = 1;
    // Parts divided by number signs: the rule's name first, then the feature to copy, and last the
    // structure in its stored form, whose 1 and 2 become the source and destination positions.
    in.text = u"Object agreement#Number#1#1**2**{~|c-~|\r\n.~|N-~|\r\n.~|V-~|\r\n}~|~|\r\n>|<";
    OpenerResults out;
    m_doc->PromptForGrammarRulesTopics = 0;
    m_script.OnDialogOnce<CAgreementRuleDlg>([&](CAgreementRuleDlg& d) {
        EXPECT_EQ(d.RuleRowPosition, -1);
        EXPECT_EQ(Text(d, IDC_FC_FEATURE_TO_COPY), u"Number");
        EXPECT_EQ(d.SourcePosition, 1);
        // Three tries at OK, each stopped by the next thing missing: first the group, then the
        // copied feature's new name, and then the save goes through.
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(d, IDOK);
        EXPECT_EQ(m_script.MessageTexts().back(),
            u"Please specify the group into which you want this rule inserted by using the dropdown at the top.");
        CTestScript::Select(d, IDC_RULE_GROUP_COMBO, 1);
        // Tells the dialog about the group selected from code, as the combo box itself would after
        // a user's choice.
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_RULE_GROUP_COMBO, CBN_SELCHANGE),
            reinterpret_cast<LPARAM>(d.GetDlgItem(IDC_RULE_GROUP_COMBO)->GetSafeHwnd()));
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(d, IDOK);
        EXPECT_EQ(m_script.MessageTexts().back(), u"Please enter a new name for this copied feature.");
        CTestScript::SetText(d, IDC_FC_NEW_NAME, u"Object Number");
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::AgreementRule, in, out, nullptr), IDOK);
    EXPECT_EQ(Stored(u"NewName", 1), u"Subject Number^Subject Person^") << "the group's rule is not rewritten";
    EXPECT_EQ(Stored(u"RulesName", 2), u"  Object agreement");
    EXPECT_EQ(Stored(u"NewName", 2), u"Object Number^");
    EXPECT_NE(Stored(u"Status", 2), u"0") << "a wizard's rule starts on";
}

// The Grammar Wizard's sentence through the real editor: Cancel stores
// nothing; OK stores the rule the sentence drafted in the group chosen.
TEST_F(AgreementRuleEditorTest, AWizardSentenceIsStoredOnOkAndNothingOnCancel)
{
    ASSERT_NE(OpenTree(), nullptr);
    m_doc->PromptForGrammarRulesTopics = 0;
    CGrammarWizardDlg wizard(static_cast<CWnd*>(nullptr));
    wizard.Document = m_doc.get();
    wizard.Template = 1;
    const CString sentence = u"copy Number from nouns to verbs";
    // Counted beforehand, so that Cancel can be shown to add nothing and OK to add exactly one
    // row.
    const size_t rows = TreeAndRows::Column(Database(), u"SELECT ID FROM Rules_FeatureCopying").size();

    m_script.OnDialogOnce<CAgreementRuleDlg>([](CAgreementRuleDlg& d) { CTestScript::Click(d, IDCANCEL); });
    // ParseSentence returns 0 when the editor is cancelled and 1 when the rule is stored.
    EXPECT_EQ(wizard.ParseSentence(sentence), 0);
    EXPECT_EQ(TreeAndRows::Column(Database(), u"SELECT ID FROM Rules_FeatureCopying").size(), rows);

    m_script.OnDialogOnce<CAgreementRuleDlg>([&](CAgreementRuleDlg& d) {
        EXPECT_EQ(d.RuleRowPosition, -1);
        EXPECT_EQ(Text(d, IDC_FC_FEATURE_TO_COPY), u"Number");
        // The skeleton's lines: { ( N- ) ( V- ) }: the noun copies to the verb.
        EXPECT_EQ(d.SourcePosition, 2);
        EXPECT_EQ(d.DestinationPosition, 5);
        CTestScript::Select(d, IDC_RULE_GROUP_COMBO, 1);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_RULE_GROUP_COMBO, CBN_SELCHANGE),
            reinterpret_cast<LPARAM>(d.GetDlgItem(IDC_RULE_GROUP_COMBO)->GetSafeHwnd()));
        CTestScript::SetText(d, IDC_FC_NEW_NAME, u"Subject Number");
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(wizard.ParseSentence(sentence), 1);
    ASSERT_EQ(TreeAndRows::Column(Database(), u"SELECT ID FROM Rules_FeatureCopying").size(), rows + 1);
    // Takes the IDs to run from 1 without gaps, so the new row's ID is one more than the old
    // count.
    const int id = static_cast<int>(rows) + 1;
    // The rule is named after the sentence, with its first letter made a capital.
    EXPECT_EQ(Stored(u"RulesName", id), u"  Copy Number from nouns to verbs");
    EXPECT_EQ(Stored(u"NewName", id), u"Subject Number^");
    EXPECT_NE(Stored(u"Status", id), u"0");
}

// A rule the wizard makes from a sentence of the grammar introduction, in a
// project that is not the English one, keeps the sentence as the English
// project has it as its first structure's comment.
TEST_F(AgreementRuleEditorTest, AWizardRuleFromAnIntroductionSentenceKeepsTheSentenceInItsComment)
{
    ASSERT_NE(OpenTree(), nullptr);
    OpenerInputs in;
    in.ruleType = 1;
    in.category = 2;
    in.group = -1;
    in.rule = 1;
    in.text = u"Object agreement#Number#1#1**2**{~|c-~|\r\n.~|N-~|\r\n.~|V-~|\r\n}~|~|\r\n>|<";
    // The shared helper runs the check for the editor type and opener given here, using the same
    // draft as the test of the group choice.
    ExpectIntroductionSentenceInWizardComment<CAgreementRuleDlg>(OpenerWindow::AgreementRule, in);
}

// One click inserts two words: after the pronoun is picked the editor offers to add its noun, and
// Yes opens a second picker.
TEST_F(AgreementRuleEditorTest, APronounsNounIsChosenAmongTheNouns)
{
    ASSERT_NE(OpenTree(), nullptr);
    std::vector<OpenerInputs> asked;
    CScriptedOpener picker(OpenerWindow::SelectTargetWord, [&](COpenedWindow& w, CWnd*) {
        asked.push_back(w.In);
        // The request is recorded before the size is read, so the first call sees 1 and answers
        // with a pronoun, category 7. The second answers with the third noun.
        w.Out.category = asked.size() == 1 ? 7 : 1;
        w.Out.index = asked.size() == 1 ? 1 : 3;
        return IDOK;
    });
    const OpenerInputs in = NewVerbRule();
    OpenerResults out;
    m_script.OnDialogOnce<CAgreementRuleDlg>([&](CAgreementRuleDlg& d) {
        CTestScript::Click(d, IDC_FC_INSERT_WORD);
        // Queued before the click because the first picker, this question and the second picker
        // all run inside it.
        m_script.AnswerMessageBox(IDYES);
        ClickCell(d, 1);
        EXPECT_EQ(m_script.MessageTexts().back(),
            u"Do you want to copy a feature from the noun in the Thing List that corresponds to this pronoun?");
        // Guards the index on the next line. A failing assertion leaves this handler, not the
        // whole test.
        ASSERT_EQ(asked.size(), 2u);
        EXPECT_EQ(asked[1].category, 1) << "the second picker lists nouns";
        EXPECT_EQ(Words(d), (std::vector<CString>{u"{|c-", u"0----|p-", u"0----|N-", u"}|"}));
        EXPECT_EQ(d.InputPositions.At(1).TargetWords, GetTargetEntryID(*m_doc, 7, 0));
        // The picker's index 3 is entry 2 counted from 0, which tells the chosen noun apart from a
        // mere first entry.
        EXPECT_EQ(d.InputPositions.At(2).TargetWords, GetTargetEntryID(*m_doc, 1, 2)) << "the noun chosen";
        // The noun, the second word inserted, is the one left selected.
        EXPECT_EQ(d.SelectedPosition, 2);
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::AgreementRule, in, out, nullptr), IDCANCEL);
}

// Features asks the feature picker at the level of the position clicked: a
// Feature Copying rule for that level's fields alone, a Feature Setting rule
// for the three-part form, of which the position keeps its level's part.
// With the output structure shown, an input position whose output features
// were set apart is edited only after the Attention question, and then both
// structures take the new features.
TEST_F(AgreementRuleEditorTest, FeaturesAsksThePickerAtThePositionsLevel)
{
    ASSERT_NE(OpenTree(), nullptr);
    CScriptedOpener words(OpenerWindow::SelectTargetWord, [](COpenedWindow& w, CWnd*) {
        w.Out.category = 2;
        w.Out.index = 1;
        return IDOK;
    });
    // What the editor handed to the feature picker. The defaulted comparison lets whole lists of
    // requests be compared at once, in order.
    struct Asked {
        int category;
        CString conditions;
        int mode;
        BOOL featureSet;
        bool operator==(const Asked&) const = default;
    };
    std::vector<Asked> asked;
    // Queues one answer of the feature picker. The text is captured by value because the handler
    // runs after this function has returned; the list of requests is captured by reference so that
    // it outlives the dialog.
    auto answer = [&](const CString& returned) {
        m_script.OnDialogOnce<CWordFeaturesDlg>([&asked, returned](CWordFeaturesDlg& p) {
            asked.push_back({p.Category, p.FeatureText, p.Mode, p.ShowFeatureSet});
            p.FeatureText = returned;
            p.EndDialog(IDOK);
        });
    };
    const CString attention =
        u"Attention:  You have already set some of the features for this constituent to particular values in the "
        u"output structure.   If you edit this constituent's features in the input structure, you'll need to "
        u"reenter the new feature values in the output structure again.  Do you want to continue?";
    const OpenerInputs in = NewVerbRule();
    OpenerResults out;
    m_script.OnDialogOnce<CAgreementRuleDlg>([&](CAgreementRuleDlg& d) {
        CTestScript::Click(d, IDC_FC_INSERT_WORD);
        ClickCell(d, 1);
        // Given features beforehand so that the request shows what is handed over: the part after
        // "c-", without the prefix.
        d.InputPositions.At(0).Features = u"c-ab";
        CTestScript::Click(d, IDC_FC_FEATURES);
        answer(u"a,b,c");
        ClickCell(d, 0);
        answer(u"E");
        ClickCell(d, 1);
        EXPECT_EQ(Words(d), (std::vector<CString>{u"{|c-a,b,c", u"0----|V-E", u"}|"}));
        // The clause is asked for as category 105 and the verb as 2, each with a mode of its own.
        // The same two positions get other modes once the rule is a Feature Setting one, as the
        // last comparison shows.
        EXPECT_EQ(asked, (std::vector<Asked>{{105, u"ab", 21, TRUE}, {2, u"", 19, TRUE}}));

        asked.clear();
        CTestScript::Click(d, IDC_FC_FEATURE_SETTING);
        CTestScript::Click(d, IDC_FC_OUTPUT_STRUCTURE);
        ASSERT_EQ(d.StructureSide, 1);
        // Makes the output differ from the input's V-E, which is what sets off the question.
        d.OutputPositions.At(1).Features = u"V-F";
        CTestScript::Click(d, IDC_FC_FEATURES);
        // No picker answer is queued for No. The final list of requests holds two entries, which
        // confirms that the picker was not opened here.
        m_script.AnswerMessageBox(IDNO);
        ClickCell(d, 1);
        EXPECT_EQ(m_script.MessageTexts().back(), attention);
        EXPECT_EQ(d.InputPositions.At(1).Features, u"V-E") << "No leaves both as they were";
        EXPECT_EQ(d.OutputPositions.At(1).Features, u"V-F");
        m_script.AnswerMessageBox(IDYES);
        // The verb keeps the first of the three parts, so "G^^" gives V-G. The clause below keeps
        // the third, so "^^x" gives c-x.
        answer(u"G^^");
        ClickCell(d, 1);
        EXPECT_EQ(d.InputPositions.At(1).Features, u"V-G");
        EXPECT_EQ(d.OutputPositions.At(1).Features, u"V-G");
        // Output features still equal to the input's: no question.
        const std::size_t shown = m_script.MessageTexts().size();
        answer(u"^^x");
        ClickCell(d, 0);
        EXPECT_EQ(m_script.MessageTexts().size(), shown);
        EXPECT_EQ(d.InputPositions.At(0).Features, u"c-x");
        EXPECT_EQ(d.OutputPositions.At(0).Features, u"c-x");
        // The verb's request carries E, the value that No left in place, and the clause's carries
        // what the first half of the test set.
        EXPECT_EQ(asked, (std::vector<Asked>{{2, u"E", 23, TRUE}, {105, u"a,b,c", 6, TRUE}}));
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::AgreementRule, in, out, nullptr), IDCANCEL);
}

// A word typed new in the word picker goes in as a word of its own, tagged,
// whatever category the picker's list showed before; an empty one is
// refused and inserts nothing.
TEST_F(AgreementRuleEditorTest, InsertWordTakesANewWordTypedInThePicker)
{
    ASSERT_NE(OpenTree(), nullptr);
    using Picker = CSelectTargetWordDlg;
    // Each case gives the list shown first, the text typed and the structure expected. The first
    // two must end alike, which shows that the earlier category has no effect; the last types a
    // single space, which counts as empty.
    const struct {
        int categoryFirst;  // the list shown before the new word was typed (0 none)
        const char16_t* word;
        std::vector<CString> words;
    } cases[] = {
        {0, u"ka", {u"{|c-", u"0----|Question~!~ka", u"}|"}},
        {1, u"ka", {u"{|c-", u"0----|Question~!~ka", u"}|"}},
        {0, u" ", {u"{|c-", u"}|"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.categoryFirst);
        // The script keeps its messages from one case to the next, so each case compares with the
        // count at its own start.
        const size_t shown = m_script.MessageTexts().size();
        const OpenerInputs in = NewVerbRule();
        OpenerResults out;
        m_script.OnDialogOnce<CAgreementRuleDlg>([&](CAgreementRuleDlg& d) {
            // Registered inside the editor's handler, since the picker opens from the grid click
            // made further down in it.
            m_script.OnDialogOnce<Picker>([&](Picker& p) {
                if (c.categoryFirst > 0) {
                    CTestScript::SetCheck(p, Picker::IDC_TARGET_WORDS, true);
                    CTestScript::Select(p, Picker::IDC_CATEGORY, c.categoryFirst);
                }
                // Switching to new words after a category was selected is the order under test.
                CTestScript::SetCheck(p, Picker::IDC_USER_DEFINED_WORDS, true);
                // 1200 is the code page for UTF-16, matching the char16_t text. The tag set next
                // is joined in front of the word, giving "Question~!~ka" as the position's
                // features.
                static_cast<CRichEdit3Ctrl*>(p.GetDlgItem(Picker::IDC_NEW_WORD_EDIT))
                    ->SetTextEx(c.word, 1200, ST_DEFAULT);
                CTestScript::SetText(p, Picker::IDC_TAG, u"Question");
                CTestScript::Click(p, IDOK);
            });
            const bool refused = CString(c.word).Trim().IsEmpty();
            // The answer is queued for the refused case alone, so the other cases leave no unused
            // answer behind for a later message.
            if (refused)
                m_script.AnswerMessageBox(IDOK);
            CTestScript::Click(d, IDC_FC_INSERT_WORD);
            ClickCell(d, 1);
            EXPECT_EQ(Words(d), c.words);
            if (refused) {
                ASSERT_EQ(m_script.MessageTexts().size(), shown + 1);
                EXPECT_EQ(m_script.MessageTexts().back(),
                    u"Please type the new word, or choose a word from the list.");
            } else {
                EXPECT_EQ(m_script.MessageTexts().size(), shown);
                // A typed word has no entry in the word lists, so its position holds -4 where a
                // picked word holds an entry's ID.
                EXPECT_EQ(d.InputPositions.At(1).TargetWords, CString(u"-4"));
                EXPECT_EQ(d.SelectedPosition, 1);
            }
            CTestScript::Click(d, IDCANCEL);
        });
        EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::AgreementRule, in, out, nullptr), IDCANCEL);
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
