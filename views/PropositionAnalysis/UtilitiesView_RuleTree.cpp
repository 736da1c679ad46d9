// The tree of the source-analysis rules: filled from the rule store, its
// selection the breakpoint of the next run, a double click opening the
// rule's editor (or a new group), and each editor's close bringing its item
// up to date.
#include "docshared/NewWordDlg.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "openers/WindowOpeners.h"
#include "views/LexicalRules/RuleTreeLabel.h"
#include "views/PropositionAnalysis/PropositionAnalysisIds.h"
#include "views/PropositionAnalysis/UtilitiesView.h"

namespace {

// Shows the rule store as a tree and keeps a number on each item that tells its type, category,
// group and rule. Selecting an item sets the view's selected rule, and a double click acts on that
// selection: it adds a group, starts a new rule or opens an existing one. The editors stay open in
// slots held by the view, and their closing messages meet in one method that updates the item or
// refills the tree. A refill drops the selected item, and a null item is how the closing method
// knows that its handle is gone.
constexpr DWORD_PTR kTypeUnit = 100000000, kCategoryUnit = 100000, kGroupUnit = 1000;
// Three digits are left for the rule below kGroupUnit, and two for the group below kCategoryUnit,
// so a group number has to stay under 100.
constexpr int kMaxRulesInGroup = 99;

struct RuleKind {
    int type;
    const char16_t* caption;
};
// The order here is the order of the top items, and the types are the numbers TraceRuleCaption is
// indexed by.
constexpr RuleKind kRuleKinds[] = {{17, u"Find/Replace Rules"},
                                   {19, u"Part of Speech Disambiguation Rules"},
                                   {18, u"Feature Setting Rules"},
                                   {2, u"Source Analysis Rules"},
                                   {20, u"Phrase Structure Rules"}};
constexpr const char16_t* kPhraseCategories[] = {u"Noun Phrases", u"Verb Phrases", u"Adjective Phrases",
                                                 u"Adverb Phrases", u"Clauses"};

// The category as the item data keeps it: 101-105 as 9-13.
int CategoryIndex(int category) { return category > 8 ? category - 92 : category; }

}  // namespace

CString CUtilitiesView::CutRuleName(CString name) { return RuleTreeNameText(name, TRUE); }

CString CUtilitiesView::EndRuleName(CString name)
{
    // One closing mark is cut: "abc^" becomes "abc", while a mark further in stays.
    if (name.Right(1) == u"^")
        name = name.Left(name.GetLength() - 1);
    return name;
}

namespace {

CString Numbered(int n, const CString& text)
{
    CString number;
    number.Format(u"%d. ", n);
    return number + text;
}

}  // namespace

CString CUtilitiesView::RuleItemText(int type, int category, const CString& groupName, int rule, CString name,
                                     BOOL on)
{
    // A source-analysis rule shows the category it applies to.
    if (type == 2)
        name = GetRuleCategoryLabel(groupName, rule, 2, FALSE) + name;
    (void)category;
    // Rule 3 named Test that is switched off reads "3. Test  OFF"; for type 2 the category label
    // stands before the name.
    return Numbered(rule, name + (on ? u"" : u"  OFF"));
}

void CUtilitiesView::FillRuleTree()
{
    if (!Document || !RuleTree.GetSafeHwnd())
        return;
    CQM1Doc& d = *Document;
    // While this is set OnSelchangedRuleTree returns at once, so selection changes caused by
    // deleting and inserting items do not disturb the view's selection.
    FillingRuleTree = TRUE;
    d.ShowWaitCursor();
    // The items go, and with them the one last selected.
    RuleTree.DeleteAllItems();
    // The old handles are invalid from here on; RuleEditorClosed takes the null as the sign to
    // refill the tree.
    SelectedTreeItem = nullptr;
    DropTarget = nullptr;
    // Kept so that KeepRuleTreeOnSourceText can tell whether the tree still matches the source
    // text.
    RuleTreeDatabase = d.SourceRuleDatabaseName();
    auto fillGroups = [&](HTREEITEM parent, int type, int category, DWORD_PTR data) {
        // Groups and rules are numbered from 1 because 0 in the item data marks an item without a
        // group or rule.
        const int groups = d.GetRuleGroupCount(type, category, FALSE);
        for (int g = 1; g <= groups; ++g) {
            const CString groupName = d.GetRuleGroupName(type, category, g, FALSE);
            const DWORD_PTR groupData = data + static_cast<DWORD_PTR>(g) * kGroupUnit;
            HTREEITEM group = RuleTree.InsertItem(groupName.Left(999), parent);
            RuleTree.SetItemData(group, groupData);
            const int rules = d.CountRulesInGroup(type, category, groupName, FALSE, CString());
            for (int r = 1; r <= rules; ++r) {
                const CString name = CutRuleName(d.GetRuleName(type, category, groupName, r, FALSE, CString()));
                const BOOL on = d.GetRuleStatus(type, category, groupName, r, FALSE) != 0;
                HTREEITEM rule = RuleTree.InsertItem(RuleItemText(type, category, groupName, r, name, on).Left(999),
                                                     group);
                // Type 18, category 1, group 2, rule 7 is stored as 1800102007; the group's own
                // item ends in 000.
                RuleTree.SetItemData(rule, groupData + static_cast<DWORD_PTR>(r));
            }
        }
    };
    for (const RuleKind& kind : kRuleKinds) {
        const DWORD_PTR kindData = static_cast<DWORD_PTR>(kind.type) * kTypeUnit;
        HTREEITEM top = RuleTree.InsertItem(kind.caption);
        RuleTree.SetItemData(top, kindData);
        // Phrase structure rules alone have a level of categories; the other types are stored
        // under category 1.
        if (kind.type != 20) {
            fillGroups(top, kind.type, 1, kindData + kCategoryUnit);
            continue;
        }
        for (int c = 101; c <= 105; ++c) {
            // Category 103 becomes index 11, so its item holds 2001100000.
            const DWORD_PTR categoryData = kindData + static_cast<DWORD_PTR>(CategoryIndex(c)) * kCategoryUnit;
            HTREEITEM item = RuleTree.InsertItem(kPhraseCategories[c - 101], top);
            RuleTree.SetItemData(item, categoryData);
            fillGroups(item, kind.type, c, categoryData);
        }
    }
    FillingRuleTree = FALSE;
    d.ShowArrowCursor();
}

void CUtilitiesView::OnSelchangedRuleTree(NMHDR*, LRESULT* result)
{
    if (result)
        *result = 0;
    if (FillingRuleTree || !Document)
        return;
    const HTREEITEM selected = RuleTree.GetSelectedItem();
    if (!selected) {
        SelectedTreeItem = nullptr;
        return;
    }
    TakeRuleTreeItem(selected);
    ShowSelectedRuleName();
}

void CUtilitiesView::ShowSelectedRuleName()
{
    InfoLineText.Empty();
    // A kind, category or group item has rule 0 and leaves the line empty.
    if (SelectedRule >= 1) {
        CQM1Doc& doc = *Document;
        const CString groupName = doc.GetRuleGroupName(SelectedRuleType, SelectedRuleCategory, SelectedRuleGroup, FALSE);
        const CString name =
            doc.GetRuleName(SelectedRuleType, SelectedRuleCategory, groupName, SelectedRule, FALSE, CString());
        InfoLineText = (SelectedRuleType == 2 || SelectedRuleType == 20 ? CutRuleName(name) : EndRuleName(name))
                           .Left(1000);
    }
    UpdateData(FALSE);
}

// Ties each rule type to its editor window, its slot in the view and its focus number. It returns
// the slot's address, so that the caller can fill or close the window held there, and null for a
// type without an editor; key and focus may be null.
std::unique_ptr<COpenedWindow>* CUtilitiesView::RuleEditorSlot(int ruleType, OpenerWindow* key, int* focus)
{
    struct Editor {
        int type;
        OpenerWindow key;
        int focus;
        std::unique_ptr<COpenedWindow> CUtilitiesView::*slot;
    };
    static const Editor editors[] = {
        {2, OpenerWindow::RestructuringRule, 2, &CUtilitiesView::RestructuringRuleEditor},
        {17, OpenerWindow::FindReplaceRule, 3, &CUtilitiesView::IdiomRuleEditor},
        {18, OpenerWindow::FeatureSettingRule, 4, &CUtilitiesView::FeatureSettingRuleEditor},
        {19, OpenerWindow::DeleteAmbiguousPOSTagsRule, 5, &CUtilitiesView::POSDisambiguationRuleEditor},
        {20, OpenerWindow::PhraseStructureRule, 6, &CUtilitiesView::PhraseStructureRuleEditor},
    };
    for (const Editor& e : editors) {
        if (e.type != ruleType)
            continue;
        if (key)
            *key = e.key;
        if (focus)
            *focus = e.focus;
        return &(this->*e.slot);
    }
    return nullptr;
}

void CUtilitiesView::OnDblclkRuleTree(NMHDR*, LRESULT* result)
{
    // A nonzero result keeps the tree control from its own double-click action, expanding or
    // collapsing the item.
    if (result)
        *result = -1;
    // After a button release nothing is selected until the person selects
    // again: a double click then opens nothing.
    if (!Document || SelectedRuleType <= 0)
        return;
    CQM1Doc& d = *Document;
    const int type = SelectedRuleType, category = SelectedRuleCategory;
    if (SelectedRuleGroup == 0) {
        // A kind or phrase-category item: a new group of rules.
        CNewWordDlg prompt(this);
        prompt.Mode = 7;
        prompt.FontName = u"Arial";
        prompt.Document = &d;
        if (prompt.DoModal() != IDOK || prompt.Text.IsEmpty())
            return;
        if (!d.AddRuleGroup(type, category, prompt.Text, FALSE))
            return;
        // The count taken after adding serves as the new group's number, as its item goes in last.
        const int n = d.GetRuleGroupCount(type, category, FALSE);
        HTREEITEM parent = RuleTree.GetSelectedItem();
        HTREEITEM item = RuleTree.InsertItem(prompt.Text.Left(999), parent ? parent : TVI_ROOT);
        RuleTree.SetItemData(item, static_cast<DWORD_PTR>(type) * kTypeUnit +
                                       static_cast<DWORD_PTR>(CategoryIndex(category)) * kCategoryUnit +
                                       static_cast<DWORD_PTR>(n) * kGroupUnit);
        RuleTree.SetFocus();
        if (parent)
            RuleTree.Expand(parent, TVE_EXPAND);
        return;
    }
    OpenerWindow key{};
    int focus = 0;
    std::unique_ptr<COpenedWindow>* slot = RuleEditorSlot(type, &key, &focus);
    if (!slot)
        return;
    // Only a new rule has to fit the limit, so the rules of a full group can still be opened.
    if (SelectedRule == 0) {
        const CString groupName = d.GetRuleGroupName(type, category, SelectedRuleGroup, FALSE);
        if (d.CountRulesInGroup(type, category, groupName, FALSE, CString()) >= kMaxRulesInGroup) {
            AfxMessageBox(u"You cannot enter any more rules into this group.  You may enter up to 99 rules in any "
                          u"group, but this group already has 99 rules.  Please either enter the new rule into a "
                          u"different group, or move some of the rules from this group to another group.");
            return;
        }
    }
    // Zero means that no category was picked; an existing source-analysis rule is then opened with
    // category 1.
    int inputCategory = 0;
    if (type == 2 && SelectedRule == 0) {
        // A new source-analysis rule starts from its input category.
        for (;;) {
            CSelectSyntacticCategoryDlg picker(this);
            picker.Mode = CSelectSyntacticCategoryDlg::WordOrPhraseCategoryMode;
            picker.Document = &d;
            if (picker.DoModal() != IDOK)
                return;
            // Anything outside 1 to 105 brings the picker up again; cancelling ends the whole
            // double click.
            if (picker.Result >= 1 && picker.Result <= 105) {
                inputCategory = picker.Result;
                break;
            }
        }
    }
    // SelectedRule is 0 for a new rule, which RuleEditorClosed later checks again to decide
    // between adding an item and renaming one.
    const BOOL shown = CWindowOpeners::Show(key, *slot, this, [&](OpenerInputs& in) {
        in.doc = &d;
        in.ruleType = type;
        in.group = SelectedRuleGroup;
        in.rule = SelectedRule;
        in.category = type == 20 ? category : 1;
        in.projectSide = 2;  // the source-analysis side's own rules
        in.text.Empty();
        if (type == 2) {
            in.category = inputCategory ? inputCategory : 1;
            in.kind = 5;
            in.text = ConceptForRuleInput;
        }
    });
    if (shown)
        EditorToReopen = focus;
}

// Common end of the five rule editors. The window goes in either case, but the tree changes only
// when the editor was not cancelled, and then the new text is composed from the name and status in
// editor.Out together with the group looked up from the current selection.
LRESULT CUtilitiesView::RuleEditorClosed(int ruleType, WPARAM wParam)
{
    std::unique_ptr<COpenedWindow>* slot = RuleEditorSlot(ruleType, nullptr, nullptr);
    if (ruleType == 2)
        ConceptForRuleInput.Empty();
    if (!slot || !*slot)
        return 0;
    COpenedWindow& editor = **slot;
    // This destroys the window while the slot keeps the object, so editor.Out can still be read
    // below.
    editor.DestroyWindow();
    // 2 is the value of IDCANCEL, and the item then keeps its text.
    if (wParam == 2 || !Document)
        return 0;
    // The tree was filled anew while the editor was open: the saved rule
    // shows from the rule store.
    if (!SelectedTreeItem) {
        FillRuleTree();
        return 0;
    }
    CQM1Doc& d = *Document;
    const int category = ruleType == 20 ? SelectedRuleCategory : 1;
    // The editor hands back the stored form, the name's font runs after "^".
    const CString name = CutRuleName(editor.Out.ruleName);
    const CString groupName = d.GetRuleGroupName(ruleType, category, SelectedRuleGroup, FALSE);
    if (SelectedRule == 0) {
        // The new rule was saved as the last of its group.
        const int n = d.CountRulesInGroup(ruleType, category, groupName, FALSE, CString());
        const DWORD_PTR base = static_cast<DWORD_PTR>(ruleType) * kTypeUnit +
                               static_cast<DWORD_PTR>(CategoryIndex(category)) * kCategoryUnit;
        // SelectedTreeItem is the group here, so it becomes the parent.
        HTREEITEM item = RuleTree.InsertItem(RuleItemText(ruleType, category, groupName, n, name, editor.Out.ruleOn),
                                             SelectedTreeItem);
        RuleTree.SetItemData(item, base + static_cast<DWORD_PTR>(SelectedRuleGroup) * kGroupUnit +
                                       static_cast<DWORD_PTR>(n));
        // The next key acts on the new rule, not on its group.
        if (ruleType == 18 || ruleType == 19)
            RuleTree.SelectItem(item);
        RuleTree.SetFocus();
    } else {
        // The rule keeps its number, so its item data stays valid and just the text changes.
        RuleTree.SetItemText(SelectedTreeItem,
                             RuleItemText(ruleType, category, groupName, SelectedRule, name, editor.Out.ruleOn));
        // The box beside the tree names the selected rule as it is now stored.
        ShowSelectedRuleName();
    }
    return 0;
}

// These handlers only add the rule type, which has to match the type RuleEditorSlot gives the
// editor.
LRESULT CUtilitiesView::OnRestructuringRuleDlgClosed(WPARAM wParam, LPARAM) { return RuleEditorClosed(2, wParam); }
LRESULT CUtilitiesView::OnIdiomRuleDlgClosed(WPARAM wParam, LPARAM) { return RuleEditorClosed(17, wParam); }
LRESULT CUtilitiesView::OnFeatureSettingRuleDlgClosed(WPARAM wParam, LPARAM) { return RuleEditorClosed(18, wParam); }
LRESULT CUtilitiesView::OnDeleteAmbiguousPOSTagsDlgClosed(WPARAM wParam, LPARAM)
{
    return RuleEditorClosed(19, wParam);
}
LRESULT CUtilitiesView::OnPhraseStructureRuleDlgClosed(WPARAM wParam, LPARAM) { return RuleEditorClosed(20, wParam); }

// Refills when the source text now uses another rule database. With the same one it does nothing,
// because a refill would drop the selected item and close the opened branches.
void CUtilitiesView::KeepRuleTreeOnSourceText()
{
    // Before the first filling there is nothing to keep.
    if (!Document || !RuleTree.GetSafeHwnd() || RuleTreeDatabase.IsEmpty() ||
        Document->SourceRuleDatabaseName() == RuleTreeDatabase)
        return;
    FillRuleTree();
    Document->ShowArrowCursor();
}

LRESULT CUtilitiesView::OnStructureSearchClosed(WPARAM, LPARAM)
{
    if (m_structureSearch)
        m_structureSearch->DestroyWindow();
    if (!Document)
        return 0;
    // The search has made the source text chosen in it the current one.
    CQM1Doc& d = *Document;
    // Set first, because the reference and its text below are looked up by this type.
    SourceTextType = d.CurrentSourceTextType;
    d.GetDevelopmentReference(&CurrentBook, &CurrentChapter, &CurrentVerse, SourceTextType);
    ReferenceText = CReferenceUtils::FormatReference(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, &d);
    UpdateData(FALSE);
    RedrawVerse();
    return 0;
}
