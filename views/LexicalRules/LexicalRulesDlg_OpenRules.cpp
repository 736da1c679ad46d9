// The selection of the rule tree and what a double click on an item opens:
// the rule's editor (set up for that rule, or for a new rule of the group),
// a new group, or a refusal.
#include "views/LexicalRules/LexicalRulesDlg.h"

#include "document/QM1Doc.h"
#include "docshared/NewWordDlg.h"
#include "docshared/SelectSyntacticCategoryDlg.h"

namespace {

// Takes off one pair of leading blanks at most: "  Rule" becomes "Rule", while a name with a
// single leading blank stays as it is.
CString LessTwoBlanks(const CString& name) { return name.Left(2) == u"  " ? name.Mid(2) : name; }

// The reverse of CategoryOfIndex, needed when item data are made from m_nCategory: 102 becomes 10,
// and 1 to 8 stay the same.
int CategoryIndexOf(int category) { return category > 8 ? category - 92 : category; }

}  // namespace

// Returns the slot itself, by reference, so that OpenEditor can put a newly made window in it. A
// kind without a case of its own gets the relative clause sheet, and ToolOfEditor falls back in
// the same way; the two switches must pair each kind with the same window.
std::unique_ptr<COpenedWindow>& CLexicalRulesDlg::EditorSlot(int kind)
{
    switch (kind) {
    case OpenedTransfer: return m_pTransferRuleDlg;
    case OpenedSpellout: return m_pSpelloutRuleDlg;
    case OpenedFeatureCopying: return m_pFeatureCopyingRuleDlg;
    case OpenedPhraseStructure: return m_pPhraseStructureRuleDlg;
    case OpenedAffixHopping: return m_pAffixHoppingRuleDlg;
    case OpenedClitic: return m_pCliticRuleDlg;
    case OpenedMovement: return m_pMovementRuleDlg;
    case OpenedFindReplace: return m_pFindReplaceRuleDlg;
    case OpenedWordMorphophonemic: return m_pWordMorphophonemicRuleDlg;
    case OpenedTenseAspectMood: return m_pTenseAspectMoodDlg;
    case OpenedFeatureAdjustment: return m_pFeatureAdjustmentDlg;
    case OpenedThingThing: return m_pThingThingDlg;
    default: return m_pRelativeClauseSheet;
    }
}

// Hands over every slot that EditorSlot can return, including the null ones of editors not opened
// yet. A slot left out of this list would not be asked about before the dialog is left.
BOOL CLexicalRulesDlg::ConfirmLeaving()
{
    return CWindowOpeners::ConfirmLeaving({m_pTransferRuleDlg.get(), m_pSpelloutRuleDlg.get(),
        m_pFeatureCopyingRuleDlg.get(), m_pCliticRuleDlg.get(), m_pMovementRuleDlg.get(),
        m_pPhraseStructureRuleDlg.get(), m_pFindReplaceRuleDlg.get(), m_pWordMorphophonemicRuleDlg.get(),
        m_pAffixHoppingRuleDlg.get(), m_pTenseAspectMoodDlg.get(), m_pFeatureAdjustmentDlg.get(),
        m_pThingThingDlg.get(), m_pRelativeClauseSheet.get()});
}

OpenerWindow CLexicalRulesDlg::ToolOfEditor(int kind)
{
    switch (kind) {
    case OpenedTransfer: return OpenerWindow::RestructuringRule;
    case OpenedSpellout: return OpenerWindow::SpelloutRule;
    case OpenedFeatureCopying: return OpenerWindow::AgreementRule;
    case OpenedPhraseStructure: return OpenerWindow::PhraseStructureRule;
    case OpenedAffixHopping: return OpenerWindow::LexicalFormSelectionRule;
    case OpenedClitic: return OpenerWindow::CliticRule;
    case OpenedMovement: return OpenerWindow::MovementRule;
    case OpenedFindReplace: return OpenerWindow::FindReplaceRule;
    case OpenedWordMorphophonemic: return OpenerWindow::MorphophonemicRule;
    case OpenedTenseAspectMood: return OpenerWindow::TenseAspectMood;
    case OpenedFeatureAdjustment: return OpenerWindow::HideFeatures;
    case OpenedThingThing: return OpenerWindow::ThingThingRelationships;
    default: return OpenerWindow::RelativeClause;
    }
}

// Shared path of the editors that stay open beside the tree. An editor is made on first use and
// kept in its slot, given its inputs, then opened or told that it is shown again. setUp runs
// before this method returns, so callers may capture their locals by reference. FALSE means that
// no window came up, and the user has been told.
BOOL CLexicalRulesDlg::OpenEditor(int kind, const std::function<void(COpenedWindow&)>& setUp)
{
    auto& editor = EditorSlot(kind);
    if (!editor)
        editor = CWindowOpeners::Make(ToolOfEditor(kind));
    if (!editor) {
        CWindowOpeners::SayMissing(ToolOfEditor(kind));
        return FALSE;
    }
    editor->In.doc = m_pDoc;
    // The inputs have to be in place before the window is opened, and before Reshown, which is
    // where an open editor can take them in.
    setUp(*editor);
    // An editor that is open already keeps its place and what it shows,
    // unless it takes its opener's new choices in (as the rule table does
    // for the other table).
    if (editor->HasWindow())
        editor->Reshown(this);
    else if (!CWindowOpeners::Open(*editor, this)) {
        CWindowOpeners::SayFailed(ToolOfEditor(kind));
        return FALSE;
    }
    // Set only after success: a failed attempt leaves the record of the editor opened before it
    // untouched.
    m_nOpenedEditor = kind;
    // The close message refreshes the item the editor was opened from,
    // whatever is selected by then.
    EditorOrigin& origin = m_editorOrigins[kind];
    // One origin is kept for each kind, so several editors can be open at once and each still
    // finds its own item. Without a live item the data are 0 and set stays false.
    origin.item = LiveItem(m_hSelectedItem);
    origin.data = origin.item ? m_RuleTree.GetItemData(origin.item) : 0;
    origin.ruleType = m_nRuleType;
    origin.category = m_nCategory;
    origin.group = m_nGroup;
    origin.rule = m_nRule;
    origin.set = origin.item != nullptr;
    return TRUE;
}

// Looks for the handle in the tree as it is now and returns null when it is no longer there.
// m_hSelectedItem can outlive its item when the tree is rebuilt, so it goes through here before it
// is used. The search walks the tree, which makes it a poor fit for inner loops.
HTREEITEM CLexicalRulesDlg::LiveItem(HTREEITEM item) const
{
    if (!item || !m_RuleTree.GetSafeHwnd())
        return nullptr;
    return FindItemWithData(m_RuleTree.GetRootItem(), 0, item);
}

void CLexicalRulesDlg::OnSelchangedRuleTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    // Building a tree moves the selection about; none of that is a choice of the user, so the
    // decoded members stay as they are.
    if (m_bFillingTree == 1)
        return;
    m_hSelectedItem = reinterpret_cast<NMTREEVIEW*>(pNMHDR)->itemNew.hItem;
    // The new selection can be empty, for instance when the selected item is deleted, and then
    // there are no item data to read.
    if (!m_hSelectedItem) {
        *pResult = 0;
        return;
    }
    DecodeSelection(m_RuleTree.GetItemData(m_hSelectedItem));
    *pResult = 0;
}

// Splits the item data into the members that the commands work on. The three layouts are not
// interchangeable, so the mode must be the one the tree was built in. A 0 in m_nGroup or m_nRule
// means that the item stands above that level: a group item has a group but rule 0.
void CLexicalRulesDlg::DecodeSelection(DWORD_PTR data)
{
    switch (m_nMode) {
    // Form trees show a single category, so their data carry none and m_nCategory keeps its value.
    case 1:
    case 3:
    case 7:
        m_nGroup = FormTreeItemData::Group(data);
        m_nRule = FormTreeItemData::Rule(data);
        break;
    // In the grammar trees the rule type and the category change with each selection, and
    // m_nCategory is overwritten here.
    case 4:
    case 5:
    case 6:
        m_nRuleType = GrammarTreeItemData::RuleType(data);
        m_nCategory = GrammarTreeItemData::Category(data);
        m_nGroup = GrammarTreeItemData::Group(data);
        m_nRule = GrammarTreeItemData::Rule(data);
        break;
    default:
        m_nCategory = SourceTreeItemData::Category(data);
        m_nGroup = SourceTreeItemData::Group(data);
        m_nRule = SourceTreeItemData::Rule(data);
        break;
    }
}

// Both arguments are ignored: wherever the pointer is, the whole dialog answers with one help
// topic.
LRESULT CLexicalRulesDlg::OnHelpHitTest(WPARAM, LPARAM)
{
    return 0x20000 + IDD_LEXICAL_RULES;
}

// The nonzero result, set before any test, keeps the tree control from also expanding or
// collapsing the item that was double clicked.
void CLexicalRulesDlg::OnDblclkRuleTree(NMHDR*, LRESULT* pResult)
{
    *pResult = -1;
    if (!m_pDoc)
        return;
    switch (m_nMode) {
    case 1: OpenLexicalRule(); break;
    case 3: OpenTransferRule(); break;
    case 4: OpenVPGenerationRule(); break;
    case 5:
    case 6: OpenGrammarRule(); break;
    case 7: OpenOtherLanguageLexicalRule(); break;
    default: OpenSourceTransferRule(); break;
    }
}

// Opens the spellout editor in its mode 0 on the selected form. A selected form without a rule
// passes rule 0, which stands for a new rule.
void CLexicalRulesDlg::OpenLexicalRule()
{
    if (m_nGroup == 0) {
        AfxMessageBox(u"You must first select a form name before you can enter a new rule.", MB_OK);
        return;
    }
    if (m_nRule > 0) {
        const CString formName = m_pDoc->GetLexicalFormName(m_nCategory, m_nGroup, CString());
        const CString summary = m_pDoc->GetSpelloutRuleKindLabel(0, m_nCategory, formName, m_nRule, CString());
        const CTargetLexicon::Category* words = m_pDoc->TargetLexicon.Get(m_nCategory);
        // Such a rule is edited against the words of the lexicon, so an empty word list in
        // categories 1 to 4 blocks the editor. The comparison includes the colon and both trailing
        // blanks of the label. Whatever the user answers, the method ends here; Yes only turns the
        // rule off.
        if (summary == u"Suppletive Forms:  " && m_nCategory >= 1 && m_nCategory <= 4 && words && words->Count <= 0) {
            if (AfxMessageBox(u"Suppletive Forms rules can't be edited until after the target lexicon has been "
                              u"loaded.  Do you want to turn this rule off?",
                              MB_YESNO) == IDYES)
                m_pDoc->SetRuleStatus(0, m_nCategory, formName, m_nRule, 0, TRUE);
            return;
        }
    }
    OpenEditor(OpenedSpellout, [&](COpenedWindow& e) {
        e.In.mode = 0;
        e.In.category = m_nCategory;
        e.In.group = m_nGroup;
        e.In.rule = m_nRule;
        // An empty language means the project's own rules; OpenOtherLanguageLexicalRule passes a
        // name here instead.
        e.In.language = CString();
        // The editor object is kept between uses, so the name left by its last rule is cleared
        // first.
        e.Out.ruleName.Empty();
    });
}

// The selection decides between three cases: no group adds a group, a group alone starts a new
// rule after a category has been picked, and a rule opens that rule if its source lexicon is the
// loaded one.
void CLexicalRulesDlg::OpenTransferRule()
{
    if (m_nGroup == 0) {
        AddGroup(10, m_nCategory, TRUE, [this] {
            return FormTreeItemData::Make(m_pDoc->GetRuleGroupCount(10, m_nCategory, TRUE, CString()), 0);
        });
        return;
    }
    int category = m_nCategory;
    if (m_nRule > 0) {
        const CString groupName = m_pDoc->GetRuleGroupName(10, m_nCategory, m_nGroup, TRUE, CString());
        const CString label = m_pDoc->GetRuleSourceLanguageLabel(10, groupName, m_nRule, TRUE, CString());
        // The three tests divide m_nSourceTextType between the labels: 0 admits Hebrew rules, 1
        // and 2 Greek ones, 3 and above English ones. With a value of 2, a Greek rule opens while
        // a Hebrew or English one is refused. Rules with another label pass all three.
        if (label == u"Hebrew:  " && m_nSourceTextType != 0) {
            AfxMessageBox(u"This rule may be edited only when the Hebrew lexicon is loaded.", MB_OK);
            return;
        }
        if (label == u"Greek:  " && (m_nSourceTextType == 0 || m_nSourceTextType > 2)) {
            AfxMessageBox(u"This rule may be edited only when the Greek lexicon is loaded.", MB_OK);
            return;
        }
        if (label == u"English:  " && m_nSourceTextType < 3) {
            AfxMessageBox(u"This rule may be edited only when the English source lexicon is loaded.", MB_OK);
            return;
        }
    } else {
        CSelectSyntacticCategoryDlg picker(this);
        picker.Mode = CSelectSyntacticCategoryDlg::WordOrPhraseCategoryMode;
        picker.Document = m_pDoc;
        // OK without a usable category brings the picker up again; only a result from 1 to 105 or
        // a cancel ends the loop.
        do {
            if (picker.DoModal() != IDOK)
                return;
        } while (picker.Result < 1 || picker.Result > 105);
        // The choice goes to the editor alone. m_nCategory stays the category of the tree, which
        // the group lookups depend on.
        category = picker.Result;
    }
    OpenEditor(OpenedTransfer, [&](COpenedWindow& e) {
        e.In.category = category;
        e.In.group = m_nGroup;
        e.In.rule = m_nRule;
        e.In.kind = 0;
        e.In.language = CString();
        e.Out.ruleName.Empty();
        e.Out.notices.Empty();
    });
}

void CLexicalRulesDlg::OpenVPGenerationRule()
{
    // Type 17 has no groups, so this test must come before the one for group 0, which would
    // otherwise ask for the name of a new group.
    if (m_nRuleType == 17) {
        OpenEditor(OpenedTenseAspectMood, [&](COpenedWindow& e) {
            e.In.mode = 1;
            e.In.language = CString();
        });
        return;
    }
    if (m_nGroup == 0) {
        // Copies, because both members follow the selection, while the lambda runs only after the
        // name prompt has closed.
        const int type = m_nRuleType, category = m_nCategory;
        AddGroup(type, category, TRUE, [=, this] {
            return GrammarTreeItemData::Make(type, CategoryIndexOf(category),
                                             m_pDoc->GetRuleGroupCount(type, category, TRUE, CString()), 0);
        });
        return;
    }
    OpenRuleEditorOfType(FALSE);
}

// Works in two stages: types 16 to 21 open a window of their own from the family item, and the
// rest go by group and rule. In mode 5, which shows another project's grammar, existing rules can
// be opened but nothing new can be started.
void CLexicalRulesDlg::OpenGrammarRule()
{
    const BOOL otherLanguage = m_nMode == 5;
    auto openPage = [&](int kind, int mode) {
        OpenEditor(kind, [&](COpenedWindow& e) {
            e.In.mode = mode;
            e.In.language = m_strOtherLanguage;
        });
    };
    switch (m_nRuleType) {
    case 16: openPage(OpenedTenseAspectMood, 2); return;
    case 17: openPage(OpenedTenseAspectMood, 1); return;
    case 18: openPage(OpenedRelativeClauses, 0); return;
    case 19:
        if (otherLanguage)
            AfxMessageBox(u"This language's Collocation Correction rules aren't available here.", MB_OK);
        else
            OpenCollocationCorrection();
        return;
    case 20:
        if (otherLanguage)
            AfxMessageBox(u"This language's Feature Adjustment rules aren't available here.", MB_OK);
        else
            openPage(OpenedFeatureAdjustment, 0);
        return;
    case 21:
        if (otherLanguage) {
            AfxMessageBox(u"This language's Noun-Noun Relationships aren't available here.", MB_OK);
            return;
        }
        OpenEditor(OpenedThingThing, [&](COpenedWindow& e) {
            e.In.text.Empty();
            e.In.conceptIndex = -1;
            e.In.kind = 6;
            e.In.mode = 1;  // the three parts of the dialog shown
            e.In.language = CString();
        });
        return;
    default: break;
    }
    if (m_nRuleType > 15)
        return;
    // Must come before the new group branch below, or a double click on a family of the other
    // project would add a group to this one.
    if (otherLanguage && (m_nGroup == 0 || m_nRule == 0)) {
        AfxMessageBox(u"You can't enter new groups or new rules for this target language.", MB_OK);
        return;
    }
    if (m_nGroup == 0) {
        // The roots and the pronoun heading are no rule family.
        if (m_nRuleType == 0)
            return;
        const int type = m_nRuleType, category = m_nCategory;
        AddGroup(type, category, TRUE, [=, this] {
            return GrammarTreeItemData::Make(type, CategoryIndexOf(category),
                                             m_pDoc->GetRuleGroupCount(type, category, TRUE, CString()), 0);
        });
        return;
    }
    OpenRuleEditorOfType(TRUE);
}

// Chooses the editor by rule type once a group is selected. Rule 0 is passed on as it is and
// starts a new rule in that group.
void CLexicalRulesDlg::OpenRuleEditorOfType(BOOL wholeGrammar)
{
    const CString language = wholeGrammar ? m_strOtherLanguage : CString();
    auto common = [&](COpenedWindow& e, BOOL withCategory) {
        if (withCategory)
            e.In.category = m_nCategory;
        e.In.group = m_nGroup;
        e.In.rule = m_nRule;
        e.In.language = language;
    };
    // One editor serves five rule types, told apart by kind alone: type 10 is kind 0, 7 is 9, 12
    // is 6, 13 is 7 and 15 is 8.
    auto transfer = [&](int kind) {
        OpenEditor(OpenedTransfer, [&](COpenedWindow& e) {
            common(e, FALSE);
            e.In.kind = kind;
            e.Out.ruleName.Empty();
            e.Out.notices.Empty();
        });
    };
    // Mode 1 is for the spellout rules of type 4 and mode 2 for the pronoun ones of type 14; mode
    // 0 belongs to the lexical forms.
    auto spellout = [&](int mode) {
        OpenEditor(OpenedSpellout, [&](COpenedWindow& e) {
            common(e, TRUE);
            e.In.mode = mode;
            e.Out.ruleName.Empty();
        });
    };
    auto plain = [&](int kind, BOOL withCategory, int side) {
        OpenEditor(kind, [&](COpenedWindow& e) {
            common(e, withCategory);
            // A side of 0 means that the editor gets no side, and In.projectSide is left
            // untouched.
            if (side)
                e.In.projectSide = side;
            if (kind == OpenedFeatureCopying)
                e.Out.ruleName.Empty();
        });
    };
    switch (m_nRuleType) {
    case 1: plain(OpenedFeatureCopying, TRUE, 0); return;
    case 4: spellout(1); return;
    case 8: plain(OpenedPhraseStructure, TRUE, 1); return;
    case 10: transfer(0); return;
    case 11: plain(OpenedAffixHopping, TRUE, 0); return;
    default: break;
    }
    // The types above are open to both callers; the ones below only to the whole grammar, so the
    // mode 4 tree stops here.
    if (!wholeGrammar)
        return;
    switch (m_nRuleType) {
    case 14: spellout(2); return;
    case 5: plain(OpenedWordMorphophonemic, TRUE, 0); return;
    case 6: plain(OpenedClitic, TRUE, 0); return;
    case 9: plain(OpenedFindReplace, FALSE, 1); return;
    case 7: transfer(9); return;
    case 12: transfer(6); return;
    case 13: transfer(7); return;
    case 15: transfer(8); return;
    default: return;
    }
}

// Lets the user pick a concept and then shows its word list. Both windows are modal, so no editor
// slot is used and no tree item is refreshed afterwards.
void CLexicalRulesDlg::OpenCollocationCorrection()
{
    // Both windows are asked for first: no word is picked for a list that
    // cannot show.
    for (OpenerWindow w : {OpenerWindow::SelectTargetWord, OpenerWindow::WordList}) {
        if (!CWindowOpeners::IsRegistered(w)) {
            CWindowOpeners::SayMissing(w);
            return;
        }
    }
    OpenerInputs in;
    in.doc = m_pDoc;
    in.mode = 0;
    // Comes round again only when OK was pressed without a concept; a cancel or a finished list
    // returns. The results are declared inside the loop, so each turn starts with fresh ones.
    for (;;) {
        OpenerResults picked;
        if (CWindowOpeners::RunModal(OpenerWindow::SelectTargetWord, in, picked, this) != IDOK)
            return;
        if (picked.index < 1) {
            AfxMessageBox(u"Please select a concept from the dropdown.", MB_OK);
            continue;
        }
        OpenerInputs list;
        list.doc = m_pDoc;
        list.category = picked.category;
        list.mode = 2;
        // The list gets the concept's index counted from 0, a caret and then the concept's field
        // 12: choice 5 gives a text that begins with "4^".
        list.text.Format(u"%d^", picked.index - 1);
        list.text += m_pDoc->GetSourceConceptField(picked.category, picked.index - 1, 12);
        OpenerResults listed;
        CWindowOpeners::RunModal(OpenerWindow::WordList, list, listed, this);
        return;
    }
}

void CLexicalRulesDlg::OpenOtherLanguageLexicalRule()
{
    // A form opens the editor on a new rule of that form (the editor shows
    // another project's rules and writes none of them).
    if (m_nGroup == 0) {
        AfxMessageBox(u"You must select a rule.", MB_OK);
        return;
    }
    OpenEditor(OpenedSpellout, [&](COpenedWindow& e) {
        e.In.mode = 0;
        e.In.category = m_nCategory;
        e.In.group = m_nGroup;
        e.In.rule = m_nRule;
        e.In.language = m_strOtherLanguage;
        e.Out.ruleName.Empty();
    });
}

// Unlike the other rule editors, this one runs modally and the tree is updated right here from its
// results, with no origin recorded. The groups belong to the source side, hence FALSE in the
// document calls.
void CLexicalRulesDlg::OpenSourceTransferRule()
{
    if (m_nCategory == 0) {
        AfxMessageBox(u"You must first select a syntactic category before you can enter a new rule.", MB_OK);
        return;
    }
    const int category = m_nCategory;
    if (m_nGroup == 0) {
        AddGroup(3, category, FALSE, [=, this] {
            return SourceTreeItemData::Make(category, m_pDoc->GetRuleGroupCount(3, category, FALSE, CString()), 0);
        });
        return;
    }
    // Copies of the selection, so that the label and data written after the window closes belong
    // to the rule it was opened for.
    const int group = m_nGroup, rule = m_nRule;
    OpenerInputs in;
    in.doc = m_pDoc;
    in.category = category;
    in.group = group;
    in.rule = rule;
    in.kind = 3;
    OpenerResults out;
    // Found before the window opens, so the result goes to the item that was double clicked.
    const HTREEITEM item = LiveItem(m_hSelectedItem);
    if (CWindowOpeners::RunModal(OpenerWindow::RestructuringRule, in, out, this) != IDOK || !item)
        return;
    // The name ends at the caret: "  Rule^x" is shown as "Rule". Without a caret the text is taken
    // whole, leading blanks included.
    const int mark = out.ruleName.Find(u'^');
    CString text = mark < 0 ? out.ruleName : LessTwoBlanks(out.ruleName.Left(mark));
    if (!out.ruleOn)
        text += u"  OFF";
    // Rule 0 was a new rule, so item is its group and the rule becomes the group's last child. Its
    // number is the count read after the editor has closed: with three rules before, the new one
    // is 4.
    if (rule == 0) {
        const CString groupName = m_pDoc->GetRuleGroupName(3, category, group, FALSE, CString());
        const int n = m_pDoc->CountRulesInGroup(3, category, groupName, FALSE, CString());
        const HTREEITEM added = m_RuleTree.InsertItem(text, item, TVI_LAST);
        m_RuleTree.SetItemData(added, SourceTreeItemData::Make(category, group, n));
        m_RuleTree.SetFocus();
    } else {
        m_RuleTree.SetItemText(item, text);
    }
}

// Shared by the trees that can take new groups. They pack their item data differently, so the
// caller supplies itemData, which must not run before the document holds the group, because it
// reads the new count.
void CLexicalRulesDlg::AddGroup(int ruleType, int category, BOOL projectSide, const std::function<DWORD_PTR()>& itemData)
{
    // The item data hold 99 groups per category: a 100th would read as the
    // next category's first group.
    if (m_pDoc->GetRuleGroupCount(ruleType, category, projectSide) >= kMaxGroups) {
        AfxMessageBox(u"This category already has the maximum number of groups (99).  Please move some of the rules "
                      u"to an existing group.");
        return;
    }
    CNewWordDlg prompt(this);
    prompt.Mode = 7;
    prompt.FontName = u"Arial";
    prompt.Document = m_pDoc;
    if (prompt.DoModal() != IDOK)
        return;
    if (GetSafeHwnd())
        UpdateData(TRUE);
    const CString name = prompt.Text;
    // An empty name never reaches the document, and a refusal by the document leaves the tree
    // without a new item.
    if (name.IsEmpty() || !m_pDoc->AddRuleGroup(ruleType, category, name, projectSide))
        return;
    // By now the group is in the document; if the parent item is gone, only the tree item is
    // skipped.
    const HTREEITEM parent = LiveItem(m_hSelectedItem);
    if (!parent)
        return;
    // The new group is the last of its family, so its number is the count
    // taken once it has been added.
    const HTREEITEM added = m_RuleTree.InsertItem(name, parent, TVI_LAST);
    m_RuleTree.SetItemData(added, itemData());
    m_RuleTree.SetFocus();
}
