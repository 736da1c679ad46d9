// The feature setting and part of speech disambiguation rule editors on the
// demo project's ontology, opened through the opener table as their owners
// open them: a rule typed in, checked in order, stored in the ontology and
// shown again when reopened; Cancel stores nothing; a rule that cannot be
// read shows nothing and cannot be added by OK.
#include <gtest/gtest.h>

#include <QApplication>

#include "docshared/WordFeaturesDlg.h"
#include "document/QM1Doc.h"
#include "editors/FeatureSetting/DeleteAmbiguousPOSTagsDlg.h"
#include "editors/FeatureSetting/FeatureSettingIds.h"
#include "editors/FeatureSetting/FeatureSettingRuleDlg.h"
#include "editors/FeatureSetting/FeatureSettingWindows.h"
#include "platform/dao.h"
#include "shared/TextParts.h"
#include "tests/support/ProjectRows.h"
#include "tests/support/MainFrameFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Drives the two rule editors by script and then reads the stored rules back through the document.
// SetUp empties the ontology of its shipped rules and adds known groups and tag sources, on which
// the group numbers and list contents in the tests depend. Run queues a handler for the editor,
// opens it modally through the opener table and hands back its answer and results; the last test
// opens the editor modeless instead. Inside a handler, RefusedWith presses OK and checks the one
// message that keeps the dialog open, while StoredSettingRule shows what reached the database.
CString Text(CWnd& dlg, int id)
{
    CString text;
    dlg.GetDlgItemText(id, text);
    return text;
}
// The id must name a control of this dialog, since the pointer from GetDlgItem is used directly.
BOOL Shown(CWnd& dlg, int id) { return dlg.GetDlgItem(id)->IsWindowVisible(); }

class SourceAnalysisRuleEditorsTest : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();  // registers the program's openers
        // Done before the project is opened and before the groups are added, so that rule 1 of a
        // group is the first one a test stores.
        RemoveShippedSourceAnalysisRules(m_folder);
        OpenWithCommand(0);
        m_doc->SelectSourceText(4);  // the English Bible: its rules are the ontology's
        // Two groups of each kind, and find/replace rules whose outputs
        // write tags ("n1" repeats "N1" but for its case).
        Ontology(u"INSERT INTO Rules_Groups (RuleType, SyntacticCategory, GroupName) VALUES "
                 u"(17, 1, 'Tags'), (18, 1, 'Other'), (18, 1, 'Set Number'), (19, 1, 'Split')");
        // Words after a caret count as tags, plain words such as a, b and c do not. The second ^v2
        // is a repeat, and the lone caret ending 'three' adds no entry. One editor therefore lists
        // N1, v2, Adj and the other, which tells case apart, N1, v2, n1, Adj.
        Ontology(u"INSERT INTO Rules_FindReplace (SyntacticCategory, GroupName, RulesName, Output) VALUES "
                 u"(1, 'Tags', 'one', 'a ^N1 b ^v2'), (1, 'Tags', 'two', '^n1 c ^Adj'), (1, 'Tags', 'three', '^v2 ^')");
    }
    // Executes SQL straight on the ontology over a connection that lasts for this call. The
    // document and an open editor are not told of the change, which the test with the deleted row
    // relies on.
    void Ontology(const CString& sql)
    {
        CDaoDatabase db;
        db.Open(u"Ontology.mdb");
        db.Connection().Execute(sql.view());
    }

    // Opens the editor registered under key and returns the answer it closed with. D must be a
    // type the opened dialog can be handled as: the editor's own class, or CDialog where one
    // handler serves both editors. The person callback has to end the dialog, or the modal call
    // does not return.
    template <typename D>
    INT_PTR Run(OpenerWindow key, int group, int rule, std::function<void(D&)> person, OpenerResults* results = nullptr)
    {
        m_script.OnDialogOnce<D>([person](D& dlg) { person(dlg); });
        OpenerInputs in;
        in.doc = m_doc.get();
        // Groups and rules count from 1, and rule 0 opens the editor on a new rule. With the rows
        // from SetUp, group 2 of the feature setting rules is 'Set Number', after 'Other', and
        // group 1 of the disambiguation rules is 'Split'.
        in.group = group;
        in.rule = rule;
        OpenerResults out;
        const INT_PTR answer = CWindowOpeners::RunModal(key, in, out, nullptr);
        // The results are copied out after the editor has closed, whatever the answer was; callers
        // that do not need them pass nothing.
        if (results)
            *results = out;
        return answer;
    }
    // Presses OK and expects `message` (the dialog stays open).
    void RefusedWith(CDialog& dlg, const CString& message)
    {
        // Earlier messages are dropped so that the list compared below holds just what this click
        // brought up. The answer is set before the click because the message box opens inside it.
        m_script.ClearMessages();
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(dlg, IDOK);
        EXPECT_FALSE(dlg.IsEnded());
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{message});
    }

    // The starting values 9 and -9 match none of the values the tests expect, so a field that the
    // read leaves untouched fails its check instead of passing by chance.
    struct SettingRule {
        CString name, trigger, skip, features, comment;
        int location = 9, kind = 9, destination = 9, status = 9;
        int position = -9;
    };
    // Reads rule n of 'Set Number', counted from 1, afresh through the document. The position is 0
    // or more when the rule exists and -1 when the group has no such rule, which is how the tests
    // prove that nothing was added.
    SettingRule StoredSettingRule(int n)
    {
        SettingRule r;
        r.position = m_doc->GetFeatureSettingRule(u"Set Number", n, r.name, r.trigger, r.location, r.kind,
            r.destination, r.skip, r.features, r.comment, r.status);
        return r;
    }
};

using FS = CFeatureSettingRuleDlg;
using POS = CDeleteAmbiguousPOSTagsDlg;

TEST_F(SourceAnalysisRuleEditorsTest, AFeatureSettingRuleIsCheckedInOrderStoredAndShownAgain)
{
    OpenerResults out;
    const INT_PTR answer = Run<FS>(OpenerWindow::FeatureSettingRule, 2, 0, [this](FS& dlg) {
        EXPECT_EQ(Text(dlg, IDC_SA_GROUP), u"Set Number");
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_SA_STATUS), BST_CHECKED);
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_SA_KIND_SET_FEATURES), BST_CHECKED);
        EXPECT_TRUE(Shown(dlg, IDC_SA_SET_FEATURES));
        EXPECT_TRUE(Shown(dlg, IDC_SA_FEATURES));
        EXPECT_FALSE(Shown(dlg, IDC_SA_NEW_WORD));
        // Each tag once, in the order first met.
        EXPECT_EQ(CTestScript::ComboEntries(dlg, IDC_SA_TAGS),
            (std::vector<CString>{u"", u"N1", u"v2", u"Adj"}));
        EXPECT_EQ(CTestScript::ComboEntries(dlg, IDC_SA_DESTINATION_CATEGORY).size(), 9u);

        // Nothing is filled in yet. Each missing entry is supplied right after its refusal, so the
        // next OK gets one check further: destination category, then name, then trigger word.
        RefusedWith(dlg, u"You must specify a destination syntactic category for this rule.");
        CTestScript::Select(dlg, IDC_SA_DESTINATION_CATEGORY, 2);
        RefusedWith(dlg, u"You must enter a name for this rule.");
        CTestScript::SetText(dlg, IDC_SA_RULE_NAME, u"Plural after many");
        RefusedWith(dlg, u"You must enter a trigger word for this rule.");
        // A tag chosen overwrites the trigger word; the empty item clears it.
        CTestScript::SetText(dlg, IDC_SA_TRIGGER_WORD, u"some");
        // Entry 2 of the list "", N1, v2, Adj is v2; entry 0 is the empty one.
        CTestScript::Select(dlg, IDC_SA_TAGS, 2);
        EXPECT_EQ(Text(dlg, IDC_SA_TRIGGER_WORD), u"v2");
        CTestScript::Select(dlg, IDC_SA_TAGS, 0);
        EXPECT_EQ(Text(dlg, IDC_SA_TRIGGER_WORD), u"");
        CTestScript::SetText(dlg, IDC_SA_TRIGGER_WORD, u"Many");
        CTestScript::Click(dlg, IDC_SA_FOLLOWS);
        CTestScript::SetText(dlg, IDC_SA_ENVIRONMENT, u"very");
        CTestScript::SetText(dlg, IDC_SA_COMMENT, u"many books");
        // The tag kind: the new word's field in place of the features.
        CTestScript::Click(dlg, IDC_SA_KIND_CHANGE_TAG);
        EXPECT_FALSE(Shown(dlg, IDC_SA_SET_FEATURES));
        EXPECT_TRUE(Shown(dlg, IDC_SA_NEW_WORD));
        EXPECT_EQ(Text(dlg, IDC_SA_NEW_WORD_LABEL), u"New Trigger Word:");
        // Changing a tag and inserting a word share one box for the new word; the label tells
        // which of the two it is for.
        CTestScript::Click(dlg, IDC_SA_KIND_INSERT_WORD);
        EXPECT_EQ(Text(dlg, IDC_SA_NEW_WORD_LABEL), u"New Word:");
        CTestScript::Click(dlg, IDC_SA_KIND_CHANGE_TAG);
        CTestScript::SetText(dlg, IDC_SA_NEW_WORD, u"Quant");
        EXPECT_TRUE(CTestScript::SaveScreenshot(dlg,
            CTestEnvironment::OutputFolder() + u"/editors/feature-setting-rule.png"));
        // Drops the refusals above, so the empty message list checked after the run proves that
        // the final OK raised no message.
        m_script.ClearMessages();
        CTestScript::Click(dlg, IDOK);
    }, &out);
    EXPECT_EQ(answer, IDOK);
    EXPECT_TRUE(m_script.Messages().empty());
    EXPECT_EQ(out.ruleName, u"Plural after many");
    EXPECT_TRUE(out.ruleOn);

    const SettingRule r = StoredSettingRule(1);
    EXPECT_GE(r.position, 0);
    EXPECT_EQ(r.name, u"Plural after many");
    EXPECT_EQ(r.trigger, u"many");  // stored in lower case
    // Location 1 comes from the Follows button, kind 1 from the change-tag button and destination
    // 2 from the entry selected in the category list.
    EXPECT_EQ(r.location, 1);
    EXPECT_EQ(r.kind, 1);
    EXPECT_EQ(r.destination, 2);
    EXPECT_EQ(r.skip, u"very");
    // For the tag kind the features field holds the new word, not feature codes.
    EXPECT_EQ(r.features, u"Quant");
    EXPECT_EQ(r.comment, u"many books");
    // A rule that is on is stored as -1 and one that is off as 0, so compare with 0 and not with
    // 1.
    EXPECT_EQ(r.status, -1);

    // Reopened: the same rule; switched off and saved over its own row.
    Run<FS>(OpenerWindow::FeatureSettingRule, 2, 1, [](FS& dlg) {
        EXPECT_EQ(Text(dlg, IDC_SA_RULE_NAME), u"Plural after many");
        EXPECT_EQ(Text(dlg, IDC_SA_TRIGGER_WORD), u"many");
        EXPECT_EQ(Text(dlg, IDC_SA_NEW_WORD), u"Quant");
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_SA_KIND_CHANGE_TAG), BST_CHECKED);
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_SA_FOLLOWS), BST_CHECKED);
        EXPECT_TRUE(Shown(dlg, IDC_SA_NEW_WORD));
        CTestScript::SetCheck(dlg, IDC_SA_STATUS, false);
        CTestScript::Click(dlg, IDOK);
    });
    EXPECT_EQ(StoredSettingRule(1).status, 0);
    EXPECT_EQ(StoredSettingRule(2).position, -1) << "saved over its row, not added";
}

TEST_F(SourceAnalysisRuleEditorsTest, SetFeaturesAsksForACategoryFirstAndShowsTheChosenValues)
{
    m_script.OnDialog<CWordFeaturesDlg>([](CWordFeaturesDlg& picker) {
        EXPECT_EQ(picker.Mode, 9);
        // The destination category selected in the editor is passed on to the picker, whose
        // feature text comes back as the editor's codes on OK.
        EXPECT_EQ(picker.Category, 2);
        picker.FeatureText = u"A,";
        picker.EndDialog(IDOK);
    });
    Run<FS>(OpenerWindow::FeatureSettingRule, 2, 0, [this](FS& dlg) {
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(dlg, IDC_SA_SET_FEATURES);
        EXPECT_EQ(m_script.MessageTexts(),
            std::vector<CString>{u"Please select a Syntactic Category for the Destination word."});
        // The editor itself is the one dialog shown so far: without a category the click ends in
        // the message.
        EXPECT_EQ(m_script.DialogsShown(), std::vector<UINT>{IDD_FEATURE_SETTING_RULE}) << "no picker";
        CTestScript::Select(dlg, IDC_SA_DESTINATION_CATEGORY, 2);
        CTestScript::Click(dlg, IDC_SA_SET_FEATURES);
        EXPECT_EQ(dlg.FeatureCodes, u"A,");
        // The box shows a description made from the codes and the category, while FeatureCodes
        // keeps the raw text that is stored.
        EXPECT_EQ(Text(dlg, IDC_SA_FEATURES), m_doc->DescribeFeatureCodes(2, u"A,", CString()));
        // The codes stay in memory through a switch of kind, but the tag
        // kind stores its new word in their place.
        CTestScript::Click(dlg, IDC_SA_KIND_INSERT_WORD);
        CTestScript::SetText(dlg, IDC_SA_NEW_WORD, u"also");
        // Back to the features kind before OK, so "A," is stored with kind 0 and the typed "also"
        // is left out.
        CTestScript::Click(dlg, IDC_SA_KIND_SET_FEATURES);
        CTestScript::SetText(dlg, IDC_SA_RULE_NAME, u"Marked");
        CTestScript::SetText(dlg, IDC_SA_TRIGGER_WORD, u"the");
        CTestScript::Click(dlg, IDOK);
    });
    EXPECT_EQ(StoredSettingRule(1).features, u"A,");
    EXPECT_EQ(StoredSettingRule(1).kind, 0);
}

TEST_F(SourceAnalysisRuleEditorsTest, CancelAndAnUnreadableRuleStoreNothing)
{
    // Position -1 adds a new rule instead of writing over an existing one; it becomes rule 1 of
    // the emptied group.
    m_doc->SaveFeatureSettingRule(-1, u"Set Number", u"kept", u"the", 0, 0, 1, u"", u"", u"", TRUE);
    EXPECT_EQ(Run<FS>(OpenerWindow::FeatureSettingRule, 2, 1, [](FS& dlg) {
        CTestScript::SetText(dlg, IDC_SA_RULE_NAME, u"changed");
        CTestScript::Click(dlg, IDCANCEL);
    }), IDCANCEL);
    EXPECT_EQ(StoredSettingRule(1).name, u"kept");

    // Rule 4 of a group of one: nothing is shown of the rule opened before,
    // and OK cannot add a copy of it.
    for (OpenerWindow key : {OpenerWindow::FeatureSettingRule, OpenerWindow::DeleteAmbiguousPOSTagsRule}) {
        m_script.ClearMessages();
        // Set before the run because the message about the unreadable rule comes while the editor
        // is opening.
        m_script.AnswerMessageBox(IDOK);
        const int group = key == OpenerWindow::FeatureSettingRule ? 2 : 1;
        // CDialog as the type lets one handler serve both editors, which share the id of the name
        // box.
        EXPECT_EQ(Run<CDialog>(key, group, 4, [](CDialog& dlg) {
            EXPECT_EQ(Text(dlg, IDC_SA_RULE_NAME), u"");
            EXPECT_FALSE(dlg.GetDlgItem(IDOK)->IsWindowEnabled());
            CTestScript::Click(dlg, IDCANCEL);
        }), IDCANCEL);
        EXPECT_EQ(m_script.MessageTexts(),
            std::vector<CString>{u"This rule could not be read, so it cannot be edited."});
    }
    // Rule 1, "kept", is still the group's only rule, so neither the cancelled edit nor the failed
    // opening added a second.
    EXPECT_EQ(StoredSettingRule(2).position, -1);
}

TEST_F(SourceAnalysisRuleEditorsTest, AFailedSaveKeepsTheEditsAndAFullGroupTakesNoNewRule)
{
    const CString tooLong(u'x', 300);  // the name field holds 255
    // Supplies the category, name and trigger word that OK checks first, so that a refusal can
    // only come from the condition under test.
    auto fill = [&tooLong](FS& dlg, const CString& name) {
        CTestScript::Select(dlg, IDC_SA_DESTINATION_CATEGORY, 1);
        CTestScript::SetText(dlg, IDC_SA_RULE_NAME, name);
        CTestScript::SetText(dlg, IDC_SA_TRIGGER_WORD, u"of");
    };
    // A name longer than its field is refused before anything is written.
    Run<FS>(OpenerWindow::FeatureSettingRule, 2, 0, [&](FS& dlg) {
        fill(dlg, tooLong);
        RefusedWith(dlg, u"A rule's name may hold at most 255 characters.  Please specify a shorter name.");
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(StoredSettingRule(1).position, -1);

    // The rule's row went while the editor was open: OK says the rule was
    // not saved and keeps the edits.
    m_doc->SaveFeatureSettingRule(-1, u"Set Number", u"gone", u"the", 0, 0, 1, u"", u"", u"", TRUE);
    Run<FS>(OpenerWindow::FeatureSettingRule, 2, 1, [&](FS& dlg) {
        // The editor has already loaded rule 1, so its later save aims at a row that no longer
        // exists.
        Ontology(u"DELETE FROM Rules_FeatureSetting");
        CTestScript::SetText(dlg, IDC_SA_RULE_NAME, u"edited");
        RefusedWith(dlg, u"The rule was not saved.");
        EXPECT_EQ(Text(dlg, IDC_SA_RULE_NAME), u"edited");
        CTestScript::Click(dlg, IDCANCEL);
    });
    // The edited rule was not added as a new row in place of the lost one.
    EXPECT_EQ(StoredSettingRule(1).position, -1);

    CString rows;
    // Builds one VALUES list that fills the group to its limit. The first pass gives (1, 'Set
    // Number', 'r1', 'of') without a comma; each later one puts a comma in front.
    for (int i = 1; i <= FS::MaxRulesInGroup; ++i)
        rows += CString(rows.IsEmpty() ? u"" : u", ") + u"(1, 'Set Number', 'r" + Decimal(i) + u"', 'of')";
    Ontology(u"INSERT INTO Rules_FeatureSetting (SyntacticCategory, GroupName, RulesName, TriggerWord) VALUES " +
             rows);
    m_script.ClearMessages();
    Run<FS>(OpenerWindow::FeatureSettingRule, 2, 0, [&](FS& dlg) {
        fill(dlg, u"one too many");
        RefusedWith(dlg, u"This group already has the maximum number of rules.  Please move some of the rules "
                         u"from this group to another group, or start a new group.");
        CTestScript::Click(dlg, IDCANCEL);
    });
    // The place just past the limit is where one more rule would have gone.
    EXPECT_EQ(StoredSettingRule(FS::MaxRulesInGroup + 1).position, -1);
}

TEST_F(SourceAnalysisRuleEditorsTest, ADisambiguationRuleIsCheckedStoredOffAndLosesItsReferences)
{
    OpenerResults out;
    Run<POS>(OpenerWindow::DeleteAmbiguousPOSTagsRule, 1, 0, [this](POS& dlg) {
        EXPECT_EQ(Text(dlg, IDC_SA_GROUP), u"Split");
        EXPECT_EQ(Text(dlg, IDC_SA_ENVIRONMENT), u"Ambiguous-POS");
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_SA_STATUS), BST_CHECKED);
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_SA_DELETE_FIRST), BST_CHECKED);
        // The words of the find/replace outputs as written, then the names.
        EXPECT_EQ(CTestScript::ComboEntries(dlg, IDC_SA_TAGS),
            (std::vector<CString>{u"", u"N1", u"v2", u"n1", u"Adj", u"Noun", u"Verb", u"Adjective", u"Adverb",
                u"Adposition", u"Conjunction", u"Pronoun", u"Particle", u"SubordinateClause", u"Clause"}));
        // The name first, whatever else is missing; then each category.
        RefusedWith(dlg, u"You must enter a name for this rule.");
        CTestScript::SetText(dlg, IDC_SA_RULE_NAME, u"bank");
        RefusedWith(dlg, u"You must specify a syntactic category for the first ambiguous word.");
        CTestScript::Select(dlg, IDC_SA_FIRST_CATEGORY, 1);
        RefusedWith(dlg, u"You must specify a syntactic category for the second ambiguous word.");
        CTestScript::Select(dlg, IDC_SA_SECOND_CATEGORY, 2);
        CTestScript::Click(dlg, IDC_SA_DELETE_SECOND);
        CTestScript::SetText(dlg, IDC_SA_TRIGGER_WORDS, u"bank,banks");
        CTestScript::SetText(dlg, IDC_SA_ENVIRONMENT, u"Ambiguous-POS Noun");
        CTestScript::SetCheck(dlg, IDC_SA_STATUS, false);
        EXPECT_TRUE(CTestScript::SaveScreenshot(dlg,
            CTestEnvironment::OutputFolder() + u"/editors/pos-disambiguation-rule.png"));
        m_script.ClearMessages();
        CTestScript::Click(dlg, IDOK);
    }, &out);
    EXPECT_EQ(out.ruleName, u"bank");
    EXPECT_FALSE(out.ruleOn);
    CString name, environment, concepts, comment;
    int first = 0, second = 0, deleted = 0, status = 9;
    // A negative row means the rule was not found; the test stops there, since the values below
    // would then be just their starting ones.
    const int row = m_doc->LoadDeleteAmbiguousPOSTagsRule(u"Split", 1, &name, &first, &second, &deleted,
        &environment, &concepts, &comment, &status);
    ASSERT_GE(row, 0);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    // 1 records the choice to delete the second category, made with the button above.
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(environment, u"Ambiguous-POS Noun");
    // The text of the trigger words box is stored as the rule's concepts, commas included.
    EXPECT_EQ(concepts, u"bank,banks");
    EXPECT_EQ(status, 0);

    // Where it applied is listed; a save empties it, as the rule changed.
    Ontology(u"UPDATE Rules_DeleteAmbiguousPOSTags SET [References] = '4,8,1,1^4,8,1,2^'");
    Run<POS>(OpenerWindow::DeleteAmbiguousPOSTagsRule, 1, 1, [](POS& dlg) {
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_SA_STATUS), BST_UNCHECKED);
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_SA_DELETE_SECOND), BST_CHECKED);
        const std::vector<CString> references = CTestScript::ComboEntries(dlg, IDC_SA_REFERENCES_COMBO);
        // The stored text holds two references, each closed by a caret, and the list shows one
        // entry for each. The size is asserted first because the next line reads the first entry.
        ASSERT_EQ(references.size(), 2u);
        EXPECT_EQ(references[0].Left(1), u" ");
        // Nothing was edited in this run, yet OK still saves the rule, and that alone clears its
        // references.
        CTestScript::Click(dlg, IDOK);
    });
    EXPECT_EQ(m_doc->GetRuleReferences(DeleteAmbiguousPOSTagsRuleType, 1, u"Split", 1, FALSE), u"");
}

TEST_F(SourceAnalysisRuleEditorsTest, TheModelessEditorTellsItsOwnerAndWaitsToBeClosed)
{
    // The slot owns the opened window, and the callback fills in the inputs that Run sets for the
    // modal case.
    std::unique_ptr<COpenedWindow> slot;
    ASSERT_TRUE(CWindowOpeners::Show(OpenerWindow::FeatureSettingRule, slot, m_frame, [this](OpenerInputs& in) {
        in.doc = m_doc.get();
        in.group = 2;
        in.rule = 0;
    }));
    // The cast gives null if the slot holds another kind of window, so it is checked before the
    // dialog is reached through it.
    auto* window = dynamic_cast<CFeatureSettingRuleWindow*>(slot.get());
    ASSERT_TRUE(window && window->HasWindow());
    FS& dlg = *window->Dialog();
    CTestScript::Select(dlg, IDC_SA_DESTINATION_CATEGORY, 1);
    CTestScript::SetText(dlg, IDC_SA_RULE_NAME, u"Owned");
    CTestScript::SetText(dlg, IDC_SA_TRIGGER_WORD, u"of");
    CTestScript::Click(dlg, IDOK);
    // Gives any pending close a chance to run, so a dialog that destroyed itself after OK would be
    // noticed by the next check.
    QApplication::processEvents();
    EXPECT_TRUE(window->HasWindow()) << "the owner destroys it";
    EXPECT_EQ(StoredSettingRule(1).name, u"Owned");
    window->DestroyWindow();
    // The results belong to the window object, which the slot still holds, so they can be read
    // after the dialog is destroyed. The dlg reference must not be used from here on.
    EXPECT_EQ(window->Out.ruleName, u"Owned");
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
