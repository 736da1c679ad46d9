// The selection of the rule tree, and what a double click opens.
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "tests/views/LexicalRules/LexicalRulesEditingFixture.h"

namespace {
namespace ZARN_UNITY_ID {

// Two steps are tested here: selecting a tree item unpacks its data number into the dialog's rule
// type, category, group and rule, and a double click turns those into an editor, a prompt or a
// refusal. The tests open the dialog in one mode and add items by hand, so each item carries
// exactly the data under test. Fake and scripted windows stand in for the editors. Fakes are
// registered before the dialog opens, because the dialog makes its editor objects while opening.
// Results are read from an editor's In fields, the opened-editor number and the list of messages
// shown.
TEST_F(LexicalRulesEditingTest, SelectionDecodesTheItemDataOfEachTree)
{
    // In the form trees 203 splits into group 2 and rule 3, and 7 into group 0 and rule 7. That
    // number holds no category, so the 2 given to OpenEmpty must survive. In the grammar trees all
    // four values come from the item, and category index 9 decodes to 101.
    const struct {
        int mode;
        DWORD_PTR data;
        int ruleType, category, group, rule;
    } cases[] = {
        // the form trees: form (or group) x 100 + rule
        {1, 203, -1, 2, 2, 3},
        {3, 1200, -1, 2, 12, 0},
        {7, 7, -1, 2, 0, 7},
        // the grammar trees: a category index above 8 is a phrase code
        {6, GrammarTreeItemData::Make(8, 9, 1, 2), 8, 101, 1, 2},
        {5, GrammarTreeItemData::Make(4, 2, 3, 0), 4, 2, 3, 0},
        {4, GrammarTreeItemData::Make(17, 0, 0, 0), 17, 0, 0, 0},
        // the source transfer tree keeps the category as it is
        {2, SourceTreeItemData::Make(3, 2, 1), -1, 3, 2, 1},
    };
    for (const auto& c : cases) {
        CLexicalRulesDlg& dlg = OpenEmpty(c.mode, 2);
        // With -1 put in first, the rows that expect -1 show that selecting in modes 1, 2, 3 and 7
        // leaves the rule type alone.
        dlg.m_nRuleType = -1;
        Select(Add(u"item", c.data));
        EXPECT_EQ(dlg.m_nRuleType, c.ruleType) << "mode " << c.mode;
        EXPECT_EQ(dlg.m_nCategory, c.category) << "mode " << c.mode;
        EXPECT_EQ(dlg.m_nGroup, c.group) << "mode " << c.mode;
        EXPECT_EQ(dlg.m_nRule, c.rule) << "mode " << c.mode;
        EXPECT_EQ(dlg.m_hSelectedItem, Tree().GetSelectedItem());
    }
}

TEST_F(LexicalRulesEditingTest, SelectionWhileTheTreeFillsIsIgnored)
{
    CLexicalRulesDlg& dlg = OpenEmpty(1, 2);
    const HTREEITEM first = Add(u"Past", 100);
    Select(first);
    // From here a selection must change nothing. The second item's data, 200, would give group 2,
    // so a group still at 1 proves the handler left early instead of decoding it.
    dlg.m_bFillingTree = TRUE;
    Select(Add(u"Third Singular", 200));
    EXPECT_EQ(dlg.m_hSelectedItem, first);
    EXPECT_EQ(dlg.m_nGroup, 1);
    EXPECT_EQ(dlg.OnHelpHitTest(0, 0), 0x2008C);
}

TEST_F(LexicalRulesEditingTest, LexicalFormItemOpensTheSpelloutEditorForItsRules)
{
    // The fake has to be registered before OpenEmpty, or the dialog would fill its spellout slot
    // from whatever was registered earlier.
    CFakeToolRegistration spellout(OpenerWindow::SpelloutRule);
    CLexicalRulesDlg& dlg = OpenEmpty(1, 2);
    const HTREEITEM root = Add(u"Verbs", 0);
    const HTREEITEM form = Add(u"Third Singular", 200, root);
    const HTREEITEM rule = Add(u"1. Lexical:  Add -s", 201, form);

    // The root's data is 0, which decodes to group 0: no form is chosen, so a new rule would have
    // nowhere to go. The answer is queued before the double click because the message comes up
    // during it.
    AcceptMessages({u"You must first select a form name before you can enter a new rule."});
    DoubleClick(root);
    EXPECT_EQ(m_script.MessageTexts(),
              std::vector<CString>{u"You must first select a form name before you can enter a new rule."});

    // Data 200 is group 2 with rule 0, and rule 0 asks for a new rule of that form. The category 2
    // comes from the dialog, since the item does not hold it.
    DoubleClick(form);
    COpenedWindow* editor = dlg.m_pSpelloutRuleDlg.get();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->HasWindow());
    EXPECT_EQ(editor->In.mode, 0);
    EXPECT_EQ(editor->In.category, 2);
    EXPECT_EQ(editor->In.group, 2);
    EXPECT_EQ(editor->In.rule, 0);
    EXPECT_EQ(editor->In.doc, m_doc.get());
    EXPECT_EQ(dlg.m_nOpenedEditor, OpenedSpellout);

    // The open editor is reused for the next rule, not made again.
    DoubleClick(rule);
    // Data 201 changes only the rule, from 0 to 1. The same pointer and a creation count of 1 show
    // that the open window was given new input; code that keeps the editor pointer relies on this.
    EXPECT_EQ(dlg.m_pSpelloutRuleDlg.get(), editor);
    EXPECT_EQ(spellout.Last->Created, 1);
    EXPECT_EQ(editor->In.rule, 1);
}

TEST_F(LexicalRulesEditingTest, MissingEditorIsSaidAndNothingOpens)
{
    // The program registers the feature copying editor at start-up; here it
    // stands for an editor that is not there.
    CWindowOpeners::Unregister(OpenerWindow::AgreementRule);
    // The dialog is opened after the unregistering, so its feature copying slot stays null. The
    // double click must cope with that null slot by giving a message.
    CLexicalRulesDlg& dlg = OpenEmpty(6);
    AcceptMessages({u"The Feature Copying Rule editor is not available yet."});
    DoubleClick(Add(u"1. Number and person of the subject", GrammarTreeItemData::Make(1, 2, 1, 1)));
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"The Feature Copying Rule editor is not available yet."});
    EXPECT_EQ(dlg.m_pFeatureCopyingRuleDlg, nullptr);
    // The opened-editor number must not name an editor that never opened, because the dialog uses
    // it later to pass the focus to that editor's window.
    EXPECT_NE(dlg.m_nOpenedEditor, OpenedFeatureCopying);
}

TEST_F(LexicalRulesEditingTest, OtherProjectsGrammarOpensItsRulesButNoNewOnes)
{
    CFakeToolRegistration agreement(OpenerWindow::AgreementRule);
    CLexicalRulesDlg& dlg = OpenEmpty(5, 0, u"Spanish");
    // Each row lacks an existing rule to show. The first two have rule 0, under group 1 and under
    // no group, which would mean adding to the other project; types 19 to 21 are refused by type,
    // each with its own text.
    const struct {
        DWORD_PTR data;
        const char16_t* message;
    } refusals[] = {
        {GrammarTreeItemData::Make(1, 2, 1, 0), u"You can't enter new groups or new rules for this target language."},
        {GrammarTreeItemData::Make(1, 2, 0, 0), u"You can't enter new groups or new rules for this target language."},
        {GrammarTreeItemData::Make(19, 0, 0, 0), u"This language's Collocation Correction rules aren't available here."},
        {GrammarTreeItemData::Make(20, 0, 0, 0), u"This language's Feature Adjustment rules aren't available here."},
        {GrammarTreeItemData::Make(21, 0, 0, 0), u"This language's Noun-Noun Relationships aren't available here."},
    };
    for (const auto& r : refusals) {
        // Clearing first keeps the comparison below to this row's message alone; otherwise the
        // texts of earlier rows would still be in the list.
        m_script.ClearMessages();
        AcceptMessages({r.message});
        DoubleClick(Add(u"item", r.data));
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{r.message});
    }
    // The editor object is made with the dialog; no refusal opened its window.
    EXPECT_TRUE(!dlg.m_pFeatureCopyingRuleDlg || !dlg.m_pFeatureCopyingRuleDlg->HasWindow());

    m_script.ClearMessages();
    // The same type, category and group as the first refusal, but with rule 1, an existing rule.
    // That one difference lets it open, and the editor is told which language the rule belongs to.
    DoubleClick(Add(u"1. Agreement", GrammarTreeItemData::Make(1, 2, 1, 1)));
    ASSERT_NE(dlg.m_pFeatureCopyingRuleDlg, nullptr);
    EXPECT_EQ(dlg.m_pFeatureCopyingRuleDlg->In.language, CString(u"Spanish"));
    EXPECT_EQ(dlg.m_nOpenedEditor, OpenedFeatureCopying);
    EXPECT_TRUE(m_script.Messages().empty());
}

TEST_F(LexicalRulesEditingTest, GrammarItemsOpenTheEditorOfTheirFamily)
{
    CFakeToolRegistration transfer(OpenerWindow::RestructuringRule);
    CFakeToolRegistration spellout(OpenerWindow::SpelloutRule);
    CFakeToolRegistration find(OpenerWindow::FindReplaceRule);
    CFakeToolRegistration tenses(OpenerWindow::TenseAspectMood);
    CLexicalRulesDlg& dlg = OpenEmpty(6);
    // One row for each rule type. Several types share an editor and differ only in the kind or
    // mode handed to it: types 7 and 10 both open the transfer editor, with kinds 9 and 0. A -1
    // means the value is not checked for that row.
    const struct {
        int ruleType;
        int opened;
        int kind;  // transfer kind, or -1
        int mode;  // spellout or page mode, or -1
    } cases[] = {
        {7, OpenedTransfer, 9, -1},   {10, OpenedTransfer, 0, -1}, {12, OpenedTransfer, 6, -1},
        {13, OpenedTransfer, 7, -1},  {15, OpenedTransfer, 8, -1}, {4, OpenedSpellout, -1, 1},
        {14, OpenedSpellout, -1, 2},  {9, OpenedFindReplace, -1, -1}, {16, OpenedTenseAspectMood, -1, 2},
        {17, OpenedTenseAspectMood, -1, 1},
    };
    for (const auto& c : cases) {
        // Neighbouring rows often expect the same editor, so without this reset a double click
        // that did nothing could pass on the value left by the row before.
        dlg.m_nOpenedEditor = 0;
        // Types 16 and 17 are opened from an item with no group or rule. The others get group 1
        // and rule 1, so that the double click opens a rule and does not ask for a new group.
        const int group = c.ruleType > 15 ? 0 : 1;
        DoubleClick(Add(u"item", GrammarTreeItemData::Make(c.ruleType, 1, group, group)));
        EXPECT_EQ(dlg.m_nOpenedEditor, c.opened) << "type " << c.ruleType;
        const COpenedWindow* editor = dlg.EditorSlot(c.opened).get();
        ASSERT_NE(editor, nullptr) << "type " << c.ruleType;
        if (c.kind >= 0) {
            EXPECT_EQ(editor->In.kind, c.kind) << "type " << c.ruleType;
        }
        if (c.mode >= 0) {
            EXPECT_EQ(editor->In.mode, c.mode) << "type " << c.ruleType;
        }
    }
    EXPECT_TRUE(m_script.Messages().empty());
}

TEST_F(LexicalRulesEditingTest, NewGroupIsAddedUnderTheCategoryItem)
{
    CLexicalRulesDlg& dlg = OpenEmpty(6);
    const HTREEITEM verbs = Add(u"Verbs", GrammarTreeItemData::Make(1, 2, 0, 0));
    // The count comes from the document, which may already hold groups for this category, while
    // the tree starts with only the item added above. The checks are therefore relative to this
    // number.
    const int before = m_doc->GetRuleGroupCount(1, 2, TRUE);

    // Group 0 and rule 0 on a category item ask for a new group's name. Cancel must leave both the
    // database and the tree as they were.
    m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& prompt) {
        EXPECT_EQ(prompt.Mode, 7);
        prompt.EndDialog(IDCANCEL);
    });
    DoubleClick(verbs);
    EXPECT_EQ(m_doc->GetRuleGroupCount(1, 2, TRUE), before);
    EXPECT_TRUE(Children(verbs).empty());

    // A name with an apostrophe is a name like any other.
    m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& prompt) {
        prompt.Text = u"Object's agreement";
        prompt.EndDialog(IDOK);
    });
    DoubleClick(verbs);
    ASSERT_EQ(m_doc->GetRuleGroupCount(1, 2, TRUE), before + 1);
    EXPECT_EQ(m_doc->GetRuleGroupName(1, 2, before + 1, TRUE), CString(u"Object's agreement"));
    // The category item had no children until now, so its first child can only be the new group.
    const HTREEITEM added = Tree().GetChildItem(verbs);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(Tree().GetItemText(added), CString(u"Object's agreement"));
    // Its data names the new group, so that opening it opens that group.
    EXPECT_EQ(Tree().GetItemData(added), GrammarTreeItemData::Make(1, 2, before + 1, 0));

    // 99 groups fill a category: a 100th is refused before its name is
    // asked (no prompt is scripted) or anything is written.
    CString sql;
    // The query always yields at least one row, so it needs room for one or more groups. With 3
    // groups at the start there are 4 now, 99 - 4 = 95 rows are added, and the total is 99.
    // Execute also clears the document's generator caches after writing.
    sql.Format(u"INSERT INTO Rules_Groups (RuleType, SyntacticCategory, GroupName) WITH RECURSIVE n(i) AS (SELECT 1 "
               u"UNION ALL SELECT i + 1 FROM n WHERE i < %d) SELECT 1, 2, 'Group ' || i FROM n",
        99 - (before + 1));
    Execute(u"English.mdb", sql);
    ASSERT_EQ(m_doc->GetRuleGroupCount(1, 2, TRUE), 99);
    const CString full = u"This category already has the maximum number of groups (99).  Please move some of the "
                         u"rules to an existing group.";
    m_script.ClearMessages();
    m_script.AnswerMessageBox(full, IDOK);
    DoubleClick(verbs);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{full});
    EXPECT_EQ(m_doc->GetRuleGroupCount(1, 2, TRUE), 99);
    // The groups added by SQL never passed through the dialog, so the tree still shows only the
    // one named in the prompt.
    EXPECT_EQ(Children(verbs).size(), 1u);
    (void)dlg;
}

TEST_F(LexicalRulesEditingTest, CollocationCorrectionAsksForAConceptUntilOneIsChosen)
{
    OpenEmpty(6);
    // The picker first returns index 0, which counts as no choice and brings the message, and then
    // 3. Once the answers run out it cancels, which is what the second double click below meets.
    std::vector<int> answers{0, 3};
    CScriptedOpener picker(OpenerWindow::SelectTargetWord, [&](COpenedWindow& w, CWnd*) -> INT_PTR {
        if (answers.empty())
            return IDCANCEL;
        w.Out.index = answers.front();
        answers.erase(answers.begin());
        w.Out.category = 1;
        return IDOK;
    });
    CScriptedOpener lists(OpenerWindow::WordList, IDOK);
    AcceptMessages({u"Please select a concept from the dropdown."});
    DoubleClick(Add(u"Collocation Correction Rules", GrammarTreeItemData::Make(19, 0, 0, 0)));
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"Please select a concept from the dropdown."});
    // Two calls for one double click: after the message the picker is opened again instead of the
    // command being given up.
    ASSERT_EQ(picker.Calls.size(), 2u);
    EXPECT_EQ(picker.Calls[0].mode, 0);
    ASSERT_EQ(lists.Calls.size(), 1u);
    // The category is the one the picker returned. The picked index 3 reaches the word list as 2,
    // one less, because index 0 is taken by the empty choice.
    EXPECT_EQ(lists.Calls[0].category, 1);
    EXPECT_EQ(lists.Calls[0].mode, 2);
    EXPECT_EQ(lists.Calls[0].text, u"2^" + m_doc->GetSourceConceptField(1, 2, 12));

    // Cancel in the picker opens nothing.
    DoubleClick(Add(u"Collocation Correction Rules", GrammarTreeItemData::Make(19, 0, 0, 0)));
    EXPECT_EQ(lists.Calls.size(), 1u);
}

TEST_F(LexicalRulesEditingTest, OtherProjectsLexiconOpensItsFormsAndRules)
{
    CFakeToolRegistration spellout(OpenerWindow::SpelloutRule);
    CLexicalRulesDlg& dlg = OpenEmpty(7, 2, u"Spanish");
    AcceptMessages({u"You must select a rule."});
    // Data 0 gives neither form nor rule, so there is nothing to open in the other project's
    // lexicon.
    DoubleClick(Add(u"Verbs", 0));
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{u"You must select a rule."}));
    // The slot may be null or may hold an editor made ahead with the dialog; only an open window
    // would be wrong here.
    EXPECT_EQ(dlg.m_pSpelloutRuleDlg ? dlg.m_pSpelloutRuleDlg->HasWindow() : FALSE, FALSE);

    // A form: a new rule of that form.
    DoubleClick(Add(u"Past", 200));
    ASSERT_NE(dlg.m_pSpelloutRuleDlg, nullptr);
    EXPECT_TRUE(dlg.m_pSpelloutRuleDlg->HasWindow());
    EXPECT_EQ(std::vector<int>({dlg.m_pSpelloutRuleDlg->In.mode, dlg.m_pSpelloutRuleDlg->In.category,
                  dlg.m_pSpelloutRuleDlg->In.group, dlg.m_pSpelloutRuleDlg->In.rule}),
        std::vector<int>({0, 2, 2, 0}));
    EXPECT_EQ(dlg.m_pSpelloutRuleDlg->In.language, CString(u"Spanish"));

    // Data 101 is group 1 and rule 1, so both values move on from the 2 and 0 of the form opened
    // before, while the language stays.
    DoubleClick(Add(u"1. Add -ed", 101));
    EXPECT_EQ(dlg.m_pSpelloutRuleDlg->In.language, CString(u"Spanish"));
    EXPECT_EQ(dlg.m_pSpelloutRuleDlg->In.group, 1);
    EXPECT_EQ(dlg.m_pSpelloutRuleDlg->In.rule, 1);
    // The one message is the refusal at the start; neither of the two openings added another.
    EXPECT_EQ(m_script.MessageTexts().size(), 1u);
}

TEST_F(LexicalRulesEditingTest, SourceTransferRulesAskForACategoryFirst)
{
    CLexicalRulesDlg& dlg = OpenEmpty(2, 0);
    CScriptedOpener editor(OpenerWindow::RestructuringRule, [](COpenedWindow& w, CWnd*) -> INT_PTR {
        EXPECT_EQ(w.In.kind, 3);
        // The returned name carries leading spaces and a tail after the caret. The item shows
        // neither, and gets "  OFF" appended because ruleOn is FALSE, so the text becomes "Moved
        // object  OFF".
        w.Out.ruleName = u"  Moved object^2,4";
        w.Out.ruleOn = FALSE;
        return IDOK;
    });
    AcceptMessages({u"You must first select a syntactic category before you can enter a new rule."});
    DoubleClick(Add(u"Source Transfer Rules", SourceTreeItemData::kRoot));
    EXPECT_EQ(m_script.MessageTexts(),
              std::vector<CString>{u"You must first select a syntactic category before you can enter a new rule."});

    // An existing rule's item takes the saved name, without "n. ".
    const HTREEITEM rule = Add(u"Old name", SourceTreeItemData::Make(2, 1, 1));
    DoubleClick(rule);
    // A single call shows that the refused root item never reached the editor.
    EXPECT_EQ(editor.Calls.size(), 1u);
    EXPECT_EQ(Tree().GetItemText(rule), CString(u"Moved object  OFF"));
    (void)dlg;
}

TEST_F(LexicalRulesEditingTest, SuppletiveFormsRuleWaitsForTheLexicon)
{
    CFakeToolRegistration spellout(OpenerWindow::SpelloutRule);
    CLexicalRulesDlg& dlg = OpenEmpty(1, 1);
    m_doc->SaveLexicalRule(-1, 1, u"Plural", 5, u"Suppletive table", 0, u"", u"Stem", u"", u"", u"", TRUE, u"", u"",
                           u"", u"", u"", u"");
    // The new rule is saved last in its form, so the count is also its number. The item's data 100
    // + n then decodes to form 1 and rule n; the "4." in its text plays no part in that.
    const int n = m_doc->GetLexicalRuleCount(1, u"Plural", CString());
    const HTREEITEM rule = Add(u"4. Suppletive Forms:  Suppletive table", 100 + n);
    CTargetLexicon::Category* nouns = m_doc->TargetLexicon.Get(1);
    const int loaded = nouns->Count;
    // A count of 0 makes the nouns look not yet loaded. Only the number in memory changes, and it
    // is kept in `loaded` so that it can be put back for the last step.
    nouns->Count = 0;
    const CString question = u"Suppletive Forms rules can't be edited until after the target lexicon has been "
                             u"loaded.  Do you want to turn this rule off?";

    // No leaves the rule on, with status 1, and Yes sets the status to 0. Both answers end without
    // an editor, since the question only offers to turn the rule off.
    m_script.AnswerMessageBox(IDNO);
    DoubleClick(rule);
    EXPECT_EQ(m_doc->GetRuleStatus(0, 1, u"Plural", n, TRUE), 1);
    m_script.AnswerMessageBox(IDYES);
    DoubleClick(rule);
    EXPECT_EQ(m_doc->GetRuleStatus(0, 1, u"Plural", n, TRUE), 0);
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{question, question}));
    EXPECT_EQ(dlg.m_pSpelloutRuleDlg ? dlg.m_pSpelloutRuleDlg->HasWindow() : FALSE, FALSE);
    EXPECT_EQ(Tree().GetItemText(rule), CString(u"4. Suppletive Forms:  Suppletive table"));

    // With the nouns loaded it opens as any other rule.
    nouns->Count = loaded;
    // The rule is off by now and opens all the same: what held it back was the empty lexicon, not
    // its status.
    DoubleClick(rule);
    ASSERT_NE(dlg.m_pSpelloutRuleDlg, nullptr);
    EXPECT_TRUE(dlg.m_pSpelloutRuleDlg->HasWindow());
}

TEST_F(LexicalRulesEditingTest, TransferRuleOpensOnlyWithItsSourceLexiconLoaded)
{
    CFakeToolRegistration transfer(OpenerWindow::RestructuringRule);
    ASSERT_TRUE(m_doc->AddRuleGroup(10, 0, u"Objects", TRUE));
    // The group has just been added, so the count is its number, whatever groups the project had
    // before.
    const int group = m_doc->GetRuleGroupCount(10, 0, TRUE);
    // The saving order fixes the rule numbers used in the table: source language 0 becomes rule 1
    // and source language 1 becomes rule 2.
    for (const int sourceLanguage : {0, 1})
        m_doc->SaveStructureRule(-1, u"Objects", 1, u"Rule", u"", u"", u"", sourceLanguage, u"", u"", u"", 1, u"",
                                 u"", u"", u"", 0, u"", u"", u"", 0, FALSE);
    const CString hebrewOnly = u"This rule may be edited only when the Hebrew lexicon is loaded.";
    const CString greekOnly = u"This rule may be edited only when the Greek lexicon is loaded.";
    // Rule 1 opens with source text type 0 and rule 2 with type 2. Type 3 opens neither, so each
    // rule is refused there with the name of its own language.
    const struct {
        int sourceTextType;
        int rule;  // 1 Hebrew, 2 Greek
        const CString* refusal;
    } cases[] = {
        {0, 1, nullptr}, {0, 2, &greekOnly}, {1, 1, &hebrewOnly}, {2, 2, nullptr},
        {3, 1, &hebrewOnly}, {3, 2, &greekOnly},
    };
    for (const auto& c : cases) {
        CLexicalRulesDlg& dlg = OpenEmpty(3, 0);
        dlg.m_nSourceTextType = c.sourceTextType;
        // An answer is queued only where a refusal is due, so the rows that open are expected to
        // show no message at all.
        if (c.refusal)
            m_script.AnswerMessageBox(*c.refusal, IDOK);
        DoubleClick(Add(u"rule", FormTreeItemData::Make(group, c.rule)));
        const BOOL opened = dlg.m_pTransferRuleDlg && dlg.m_pTransferRuleDlg->HasWindow();
        EXPECT_EQ(opened, c.refusal == nullptr) << c.sourceTextType << " " << c.rule;
        EXPECT_EQ(m_script.MessageTexts(), c.refusal ? std::vector<CString>{*c.refusal} : std::vector<CString>{});
    }
    EXPECT_EQ(m_dlg->GetTransferRuleCategoryLabel(u"Objects", 1), m_doc->GetCategoryLabel(1) + u": ");
}

TEST_F(LexicalRulesEditingTest, NewTransferRuleAsksForItsCategoryUntilOneIsGiven)
{
    CFakeToolRegistration transfer(OpenerWindow::RestructuringRule);
    CLexicalRulesDlg& dlg = OpenEmpty(3, 0);
    // Result 0 means no category was chosen and must bring the picker up again; 101 is accepted.
    // The handler takes the front answer without testing for an empty list, so the picker may come
    // up twice at most.
    std::vector<int> answers{0, 101};
    m_script.OnDialog<CSelectSyntacticCategoryDlg>([&](CSelectSyntacticCategoryDlg& picker) {
        EXPECT_EQ(picker.Mode, 2);
        picker.Result = answers.front();
        answers.erase(answers.begin());
        picker.EndDialog(IDOK);
    });
    // Rule 0 under group 1 asks for a new rule. The tree of mode 3 holds no category, so the
    // picker has to supply it before the editor can open.
    DoubleClick(Add(u"Objects", FormTreeItemData::Make(1, 0)));
    EXPECT_TRUE(answers.empty());
    ASSERT_NE(dlg.m_pTransferRuleDlg, nullptr);
    EXPECT_EQ(dlg.m_pTransferRuleDlg->In.category, 101);
    EXPECT_EQ(dlg.m_pTransferRuleDlg->In.kind, 0);
    EXPECT_EQ(dlg.m_nOpenedEditor, OpenedTransfer);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
