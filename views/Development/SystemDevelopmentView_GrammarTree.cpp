// The grammar and library trees: building them, filling a branch when it is
// first opened, turning a selected item into the breakpoint, and bringing
// rule labels up to date after a rule list was edited.
#include "views/Development/SystemDevelopmentView.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "document/QM1Doc.h"
#include "views/Development/DevelopmentIds.h"
#include "views/LexicalRules/RuleTreeLabel.h"

namespace {

using Data = GrammarTreeItemData;

// Captions of category items by their index in the item data.
const LPCTSTR kCategoryCaptions[] = {
    u"",           u"Nouns",        u"Verbs",          u"Adjectives",        u"Adverbs",
    u"Adpositions", u"Conjunctions", u"Phrasals",       u"Particles",         u"Noun Phrases",
    u"Verb Phrases", u"Adjective Phrases", u"Adverb Phrases", u"Clauses", u"User Defined Categories",
    u"All Categories",
};

// Family names in the breakpoint caption, by rule type.
CString CaptionFamilyName(int ruleType)
{
    // The rule type itself is the index, so slot 0 stays as an empty filler and the order must not
    // change. Types 3 and 10 share one name.
    static const LPCTSTR names[] = {
        u"",
        u"Feature Copying Rules",
        u"Collocation Correction Rules",
        u"Transfer Rules",
        u"Spellout Rules",
        u"Word Morphophonemic Rules",
        u"Clitic Rules",
        u"Movement Rules",
        u"Phrase Structure Rules",
        u"Find/Replace Rules",
        u"Transfer Rules",
        u"Affix Hopping Rules",
        u"Theta Grid Adjustment Rules",
        u"Pronoun and Switch Reference Identification Rules",
        u"Pronoun and Switch Reference Spellout Rules",
    };
    // The bound comes from the table's size: 1 to 14 find a name, while 15 and above give an empty
    // string instead of reading past the end.
    return ruleType >= 1 && ruleType < static_cast<int>(std::size(names)) ? CString(names[ruleType]) : CString();
}

// Category names in the breakpoint caption, by category code.
CString CaptionCategoryName(int category)
{
    // Indexed by the category code, again with an empty slot 0.
    static const LPCTSTR words[] = {u"",           u"Nouns",        u"Verbs",    u"Adjectives", u"Adverbs",
                                    u"Adpositions", u"Conjunctions", u"Pronouns", u"Particles"};
    static const LPCTSTR phrases[] = {u"Noun Phrases",   u"Verb Phrases", u"Adjective Phrases",
                                      u"Adverb Phrases", u"Clauses",      u"User Defined Category",
                                      u"All Categories"};
    if (category >= 1 && category <= 8)
        return words[category];
    // Codes 101 to 107 map to slots 0 to 6, so 105 gives "Clauses". Codes in the gap from 9 to 100
    // fall through to the empty string.
    if (category >= 101 && category <= 107)
        return phrases[category - 101];
    return CString();
}

// The help topic of an item, 0 where the item has none of its own.
int HelpTopicOfItem(DWORD_PTR d)
{
    // The labels are whole item data values: the rule type counts in units of 100000000, the
    // category index in units of 100000 and the group in units of 1000. 1500106000 is therefore
    // type 15, index 1, group 6. Except for those first eight groups of type 15, the values listed
    // stand for family items, so a category or rule item gets 0 and the caller leaves the current
    // topic alone.
    switch (d) {
    case 1500000000: return 82;
    case 1500101000: return 81;
    case 1500102000: case 1500103000: case 1500104000: case 1500105000: return 82;
    case 1500106000: case 1500107000: case 1500108000: return 84;
    case 2000000000: return 85;
    case 1600000000: return 86;
    case 1700000000: return 87;
    case 1800000000: return 89;
    case 1900000000: return 95;
    case 2100000000: return 96;
    case 1200000000: return 100;
    case 1000000000: return 110;
    case 100000000: return 141;
    case 400000000: return 145;
    case 600000000: return 170;
    case 700000000: return 180;
    case 800000000: return 190;
    case 1300000000: case 1400000000: return 200;
    case 500000000: return 220;
    case 900000000: return 230;
    default: return 0;
    }
}

// Families whose groups hang straight under the family item.
bool IsCategoryFree(int ruleType)
{
    // Type 13 is not listed although its groups hang under the family as well: its items carry
    // category index 0, where these families carry 1. FindRuleTreeItem adds type 13 to the test
    // itself.
    return ruleType == 5 || ruleType == 7 || ruleType == 9 || ruleType == 10 || ruleType == 12 || ruleType == 15;
}

HTREEITEM AppendItem(CTreeCtrl& tree, const CString& text, DWORD_PTR data, HTREEITEM parent)
{
    // TVI_LAST keeps the items in the order of the calls. AddCategoryTreeItems and
    // AddRuleTreeItems depend on that, because they pair the n-th child with the n-th category or
    // group.
    HTREEITEM item = tree.InsertItem(text, parent, TVI_LAST);
    if (item)
        tree.SetItemData(item, data);
    // The result is null when the insertion failed. Callers test it before adding children, since
    // the tree control takes a null parent as the root and would put the rules at top level.
    return item;
}

// The text before the first "^", two leading blanks removed when a "^" was
// there.
CString RuleLineText(const CString& line)
{
    const int caret = line.Find(u'^');
    if (caret < 0)
        return line;
    // "  Name^more" becomes "Name". A line without "^" was returned above with its leading blanks
    // intact.
    CString text = line.Left(caret);
    if (text.Left(2) == u"  ")
        text = text.Mid(2);
    return text;
}

// Reads a signed decimal number at the start of text (0 when none).
int LeadingNumber(const CString& text)
{
    int i = 0, sign = 1, value = 0;
    if (i < text.GetLength() && (text[i] == u'-' || text[i] == u'+'))
        sign = text[i++] == u'-' ? -1 : 1;
    // The limit on value stops the loop before an int can overflow: the largest value that takes
    // another digit is 99999999, which gives at most 999999999. Reading ends at the first
    // character that is not a digit, so "12abc" gives 12.
    for (; i < text.GetLength() && text[i] >= u'0' && text[i] <= u'9' && value < 100000000; ++i)
        value = value * 10 + (text[i] - u'0');
    return sign * value;
}

}  // namespace

// Turns the position in kCategoryCaptions into a category code. Indexes 1 to 8 are the code itself
// and later ones are shifted by 92, so 9 becomes 101 and 15 becomes 107. For rule type 5, index 9
// gives 106 instead of 101.
int CSystemDevelopmentView::TreeCategoryFromIndex(int ruleType, int index)
{
    const int category = index > 8 ? index + 92 : index;
    return ruleType == 5 && category == 101 ? 106 : category;
}

// Composes "n. ", a prefix that depends on the rule type, the rule name and, for a rule that is
// switched off, "  OFF". The third rule named "Name", without a prefix and switched off, reads "3.
// Name  OFF". The document is used unchecked, so m_doc must be set before the call.
CString CSystemDevelopmentView::RuleTreeLabel(int ruleType, int category, const CString& groupName, int n,
                                              BOOL projectSide)
{
    CString prefix;
    if (ruleType == 4 || ruleType == 11 || ruleType == 14)
        prefix = m_doc->GetSpelloutRuleKindLabel(ruleType, category, groupName, n,
                                                 projectSide ? CString() : m_doc->SourceRuleDatabaseName());
    else if (ruleType == 3 || ruleType == 10 || ruleType == 12 || ruleType == 13 || ruleType == 15)
        prefix = m_doc->GetRuleSourceLanguageLabel(ruleType, groupName, n, projectSide);
    const CString name = RuleTreeNameText(m_doc->GetRuleName(ruleType, category, groupName, n, projectSide, CString()),
                                          TRUE);
    CString text;
    text.Format(u"%d. ", n);
    text += prefix + name;
    if (!m_doc->GetRuleStatus(ruleType, category, groupName, n, projectSide))
        text += u"  OFF";
    return text;
}

// Rebuilds the whole grammar tree from the document. Types 5, 9, 13 and 14 get their rules at
// once. Types 7, 10, 12 and 15 get only their groups, and types 1, 4, 6 and 8 only their
// categories; AddCategoryTreeItems and AddRuleTreeItems fill in the rest later. Item data written
// here must agree with what those methods, FindRuleTreeItem and RefreshRuleTreeLabels compute.
void CSystemDevelopmentView::BuildGrammarTree()
{
    if (!m_doc || !m_grammarTreePtr || !m_grammarTreePtr->GetSafeHwnd())
        return;
    CTreeCtrl& tree = *m_grammarTreePtr;
    // Raised before the old items go, because deleting and inserting already makes the control
    // send notifications, and lowered only after the last Expand.
    m_fillingTree = 1;
    m_doc->ShowWaitCursor();
    tree.DeleteAllItems();

    auto family = [&](LPCTSTR caption, int ruleType, HTREEITEM root) {
        return AppendItem(tree, caption, Data::Make(ruleType, 0, 0, 0), root);
    };
    // The groups of a category-free family, straight under its item.
    auto groups = [&](int ruleType, HTREEITEM familyItem, BOOL withRules) {
        const int count = m_doc->GetRuleGroupCount(ruleType, 1, TRUE);
        for (int g = 1; g <= count; ++g) {
            const CString name = m_doc->GetRuleGroupName(ruleType, 1, g, TRUE);
            // Type 13 is stored with category index 0 although its groups are read under category
            // 1. RefreshRuleTreeLabels makes the same exception when it looks for an item.
            const DWORD_PTR data = Data::Make(ruleType, ruleType == 13 ? 0 : 1, g, 0);
            HTREEITEM groupItem = AppendItem(tree, name, data, familyItem);
            if (!withRules || !groupItem)
                continue;
            const int rules = m_doc->CountRulesInGroup(ruleType, 1, name, TRUE, CString());
            // The group's data has rule number 0, so adding n gives the data of its n-th rule.
            for (int n = 1; n <= rules; ++n)
                AppendItem(tree, RuleTreeLabel(ruleType, 1, name, n, TRUE), data + n, groupItem);
        }
    };
    // Adds bare category items. The index ranges passed below must match the child counts and
    // first indexes in AddCategoryTreeItems: 1 to 13 for type 1, 1 to 15 for type 4, and 9 to 13
    // for types 6 and 8.
    auto categories = [&](int ruleType, HTREEITEM familyItem, int firstIndex, int lastIndex) {
        for (int index = firstIndex; index <= lastIndex; ++index)
            AppendItem(tree, kCategoryCaptions[index], Data::Make(ruleType, index, 0, 0), familyItem);
    };

    // The two roots carry the plain values 1 and 2, which SetGrammarSpyBreakpoint recognises
    // before it takes the data apart; they set a help topic and no breakpoint.
    HTREEITEM transfer = AppendItem(tree, u"Transfer Grammar", 1, TVI_ROOT);
    groups(15, family(u"Complex Concept Insertion Rules and Library Rules", 15, transfer), FALSE);
    family(u"Feature Adjustment Rules", 20, transfer);
    family(u"Styles of Direct Speech", 16, transfer);
    family(u"Target Tense/Aspect/Mood Rules", 17, transfer);
    family(u"Relativization Structures, Strategies, and Hierarchy", 18, transfer);
    family(u"Collocation Correction Rules", 19, transfer);
    family(m_doc->AlwaysUseSyntacticNames ? u"Noun-Noun Relationships" : u"Thing-Thing Relationships", 21, transfer);
    groups(12, family(u"Theta Grid Adjustment Rules", 12, transfer), FALSE);
    groups(10, family(u"Structural Adjustment Rules", 10, transfer), FALSE);

    HTREEITEM synthesis = AppendItem(tree, u"Synthesizing Grammar", 2, TVI_ROOT);
    // Flags 7, 8, 9 and 10 each leave out a whole family (types 1, 6, 7 and 5). FindRuleTreeItem
    // then finds no family item for that type and returns null.
    if (!m_doc->GetFlagProperty(7))
        categories(1, family(u"Feature Copying and Setting Rules", 1, synthesis), 1, 13);
    categories(4, family(u"Spellout Rules", 4, synthesis), 1, 15);
    if (!m_doc->GetFlagProperty(8))
        categories(6, family(u"Clitic Rules", 6, synthesis), 9, 13);
    if (!m_doc->GetFlagProperty(9))
        groups(7, family(u"Movement Rules", 7, synthesis), FALSE);
    categories(8, family(u"Phrase Structure Rules", 8, synthesis), 9, 13);

    // Data 0 marks this item as a mere heading. FindRuleTreeItem relies on it to look one level
    // deeper for types 13 and 14.
    HTREEITEM pronouns = AppendItem(tree, u"Pronoun and Switch Reference Rules", 0, synthesis);
    groups(13, AppendItem(tree, u"Identification Rules", Data::Make(13, 0, 0, 0), pronouns), TRUE);
    HTREEITEM pronounSpellout = AppendItem(tree, u"Spellout Rules", Data::Make(14, 0, 0, 0), pronouns);
    // Type 14 has items for categories 1 and 2 only. For these the index in the item data equals
    // the category code, so no conversion is needed.
    for (int category = 1; category <= 2; ++category) {
        HTREEITEM categoryItem = AppendItem(tree, kCategoryCaptions[category], Data::Make(14, category, 0, 0),
                                            pronounSpellout);
        const int count = m_doc->GetRuleGroupCount(14, category, TRUE);
        for (int g = 1; g <= count; ++g) {
            const CString name = m_doc->GetRuleGroupName(14, category, g, TRUE);
            const DWORD_PTR data = Data::Make(14, category, g, 0);
            HTREEITEM groupItem = AppendItem(tree, name, data, categoryItem);
            const int rules = m_doc->CountRulesInGroup(14, category, name, TRUE, CString());
            for (int n = 1; groupItem && n <= rules; ++n)
                AppendItem(tree, RuleTreeLabel(14, category, name, n, TRUE), data + n, groupItem);
        }
    }
    if (!m_doc->GetFlagProperty(10))
        groups(5, family(u"Word Morphophonemic Rules", 5, synthesis), TRUE);
    // Types 5 and 9 are filled down to their rules here, which is why AddRuleTreeItems returns at
    // once for them.
    groups(9, family(u"Find/Replace Rules", 9, synthesis), TRUE);

    tree.Expand(transfer, TVE_EXPAND);
    tree.Expand(synthesis, TVE_EXPAND);
    m_fillingTree = 0;
    m_doc->ShowArrowCursor();
}

// Fills the library tree in one pass, groups and rules together, from the rules of type 10 read
// with the project side off. Labels are cut from the listing rather than made by RuleTreeLabel.
void CSystemDevelopmentView::BuildLibraryTree()
{
    if (!m_doc || !m_libraryTreePtr || !m_libraryTreePtr->GetSafeHwnd())
        return;
    CTreeCtrl& tree = *m_libraryTreePtr;
    m_fillingTree = 1;
    m_doc->ShowWaitCursor();
    tree.DeleteAllItems();
    HTREEITEM root = AppendItem(tree, u"Library of Common Transfer Rules", Data::kLibrary, TVI_ROOT);
    const int count = m_doc->GetRuleGroupCount(10, 1, FALSE);
    for (int g = 1; g <= count; ++g) {
        const CString name = m_doc->GetRuleGroupName(10, 1, g, FALSE);
        // The rule type part is 0 and kLibrary takes its place, so the data differs from that of
        // the type 10 items in the grammar tree.
        const DWORD_PTR data = Data::kLibrary + Data::Make(0, 1, g, 0);
        HTREEITEM groupItem = AppendItem(tree, name, data, root);
        const CString list = m_doc->ListGroupRules(10, 1, name, FALSE, CString());
        int n = 0;
        for (int start = 0; groupItem && start < list.GetLength();) {
            int end = list.Find(u"\r\n", start);
            // The last line may lack a line break. It then runs to the end of the text, and start
            // moves past the end and stops the loop. A break at the very end adds no empty item.
            if (end < 0)
                end = list.GetLength();
            // The rule number is the line's position in the listing, so an empty line in between
            // still uses up a number.
            ++n;
            CString text;
            text.Format(u"%d. ", n);
            AppendItem(tree, text + RuleLineText(list.Mid(start, end - start)), data + n, groupItem);
            start = end + 2;
        }
    }
    tree.Expand(root, TVE_EXPAND);
    m_fillingTree = 0;
    m_doc->ShowArrowCursor();
}

// Fills the level below an opened family: the groups under each category for types 1, 4, 6 and 8,
// the rules under each group for types 7, 10, 12 and 15. For other types it does nothing.
void CSystemDevelopmentView::AddCategoryTreeItems(int ruleType, HTREEITEM familyItem)
{
    CTreeCtrl& tree = *m_grammarTreePtr;
    if (ruleType == 1 || ruleType == 4 || ruleType == 6 || ruleType == 8) {
        const int children = ruleType == 1 ? 13 : ruleType == 4 ? 15 : 5;
        const int firstIndex = ruleType == 1 || ruleType == 4 ? 1 : 9;
        HTREEITEM categoryItem = tree.GetChildItem(familyItem);
        // The category items are paired with their indexes by position alone, so they must still
        // stand in the order in which BuildGrammarTree added them.
        for (int i = 0; i < children && categoryItem; ++i, categoryItem = tree.GetNextSiblingItem(categoryItem)) {
            // A category that already has children is skipped, so opening the family again adds no
            // group twice.
            if (tree.GetChildItem(categoryItem))
                continue;
            const int index = firstIndex + i;
            // The document is asked by category code while the item data stores the index. For
            // index 9 the groups of category 101 are read and stored under 9.
            const int category = TreeCategoryFromIndex(ruleType, index);
            const int count = m_doc->GetRuleGroupCount(ruleType, category, TRUE);
            for (int g = 1; g <= count; ++g)
                AppendItem(tree, m_doc->GetRuleGroupName(ruleType, category, g, TRUE),
                           Data::Make(ruleType, index, g, 0), categoryItem);
        }
    } else if (ruleType == 7 || ruleType == 10 || ruleType == 12 || ruleType == 15) {
        AddRuleTreeItems(ruleType, 1, familyItem);
    }
}

// Adds the rules below each group of categoryItem, which for families without categories is the
// family item itself. Group items are matched to group numbers by position, and those that already
// have children are left as they are.
void CSystemDevelopmentView::AddRuleTreeItems(int ruleType, int category, HTREEITEM categoryItem)
{
    if (ruleType == 5 || ruleType == 9)
        return;
    CTreeCtrl& tree = *m_grammarTreePtr;
    const int index = TreeCategoryIndex(category);
    const int count = m_doc->GetRuleGroupCount(ruleType, category, TRUE);
    HTREEITEM groupItem = tree.GetChildItem(categoryItem);
    for (int g = 1; g <= count && groupItem; ++g, groupItem = tree.GetNextSiblingItem(groupItem)) {
        if (tree.GetChildItem(groupItem))
            continue;
        const CString name = m_doc->GetRuleGroupName(ruleType, category, g, TRUE);
        const CString list = m_doc->ListGroupRules(ruleType, category, name, TRUE, CString());
        int n = 0;
        for (int start = 0; start < list.GetLength();) {
            int end = list.Find(u"\r\n", start);
            if (end < 0)
                end = list.GetLength();
            ++n;
            CString text;
            text.Format(u"%d. ", n);
            AppendItem(tree, text + RuleLineText(list.Mid(start, end - start)), Data::Make(ruleType, index, g, n),
                       groupItem);
            start = end + 2;
        }
    }
}

// Appends the rules of a single group with the full labels of RuleTreeLabel. Nothing checks for
// existing children, so parent must be emptied first or its rules appear twice.
void CSystemDevelopmentView::AddRuleTreeItem(int ruleType, int category, int group, HTREEITEM parent)
{
    CTreeCtrl& tree = *m_grammarTreePtr;
    const CString name = m_doc->GetRuleGroupName(ruleType, category, group, TRUE);
    const int count = m_doc->CountRulesInGroup(ruleType, category, name, TRUE, CString());
    // Families without categories store index 1 whatever category the caller passes, as their
    // group items do.
    const int index = IsCategoryFree(ruleType) ? 1 : TreeCategoryIndex(category);
    for (int n = 1; n <= count; ++n)
        AppendItem(tree, RuleTreeLabel(ruleType, category, name, n, TRUE), Data::Make(ruleType, index, group, n),
                   parent);
}

// Takes the selected item's data apart into m_breakpoint, which OnGenerate hands to the generator.
// An item above rule level leaves the rule at 0, which OnGenerate treats as no breakpoint. The
// help topic is updated along the way.
void CSystemDevelopmentView::SetGrammarSpyBreakpoint(DWORD_PTR itemData)
{
    if (!m_doc)
        return;
    if (itemData == 1 || itemData == 2) {
        m_doc->CurrentHelpTopic = itemData == 1 ? 80 : 140;
        return;
    }
    if (const int topic = HelpTopicOfItem(itemData))
        m_doc->CurrentHelpTopic = topic;

    const int ruleType = TreeRuleType(itemData);
    // Type 0 is passed on purpose of the plain index conversion, without the exception for type 5.
    // The next test sets that type, like the others that have no category of their own, to
    // category 1.
    int category = TreeCategoryFromIndex(0, Data::CategoryIndex(itemData));
    if (ruleType > 4 && ruleType != 6 && ruleType != 8 && ruleType != 11 && ruleType != 14)
        category = 1;
    // Movement groups hold rules of any phrase type: a rule's own phrase
    // type is its category (its group stays under category 1).
    if (ruleType == 7 && Data::Group(itemData) > 0 && Data::Rule(itemData) > 0) {
        const CString groupName = m_doc->GetRuleGroupName(7, 1, Data::Group(itemData), TRUE);
        const int own = m_doc->GetRuleInputCategory(groupName, Data::Rule(itemData), 6, TRUE);
        if (own >= 101 && own <= 105)
            category = own;
    }
    m_breakpoint = {ruleType, category, Data::Group(itemData), Data::Rule(itemData)};
    // A new selection drops the word chosen before; -1 means none. While the library is shown the
    // method ends here, with the caption left unchanged.
    m_selectedWord = -1;
    if (m_showGrammarLibrary)
        return;

    // Without a single rule there is nothing to name, so the caption is cleared. Type 15 has no
    // entry in CaptionFamilyName and is cleared too.
    if (m_breakpoint.rule < 1 || ruleType == 15) {
        m_breakpointText.Empty();
    } else {
        // For type 4, category 1, a group "G" and a rule named "R^x" the caption becomes "Grammar
        // Spy invoked at Spellout Rules, Nouns, G, R  [Break Word = 1]".
        CString caption = u"Grammar Spy invoked at " + CaptionFamilyName(ruleType) + u", ";
        if (ruleType < 7 || ruleType == 8 || ruleType == 11)
            caption += CaptionCategoryName(category) + u", ";
        CString groupName;
        if (m_breakpoint.group > 0) {
            groupName = m_doc->GetRuleGroupName(ruleType, category, m_breakpoint.group, TRUE);
            caption += groupName + u", ";
        }
        CString name = m_doc->GetRuleName(ruleType, category, groupName, m_breakpoint.rule, TRUE, CString());
        if (const int caret = name.Find(u'^'); caret >= 0)
            name = name.Left(caret);
        m_breakpointText = caption + name + u"  [Break Word = 1]";
        // The first word is 0 here but 1 in the caption.
        m_selectedWord = 0;
    }
    // Copies the members to the controls bound to them, which also replaces text typed there and
    // not yet read back.
    UpdateData(FALSE);
}

// Keeps the first line for each rule and drops later ones, in the original order and with their
// line breaks. After "inserted by@4@1@G@2", a line "changed@text@4@1@G@2" has the same key
// "@4@1@G@2" and is dropped.
CString CSystemDevelopmentView::RemoveDuplicateRuleEntries(const CString& entries)
{
    // For these rule types only type, category, group and number count; for the others everything
    // up to the end of the line does. Each entry ends in "@", so "@1@" is not taken for "@10@" or
    // "@13@".
    static const LPCTSTR shortKeys[] = {u"@10@", u"@0@", u"@3@", u"@7@", u"@13@", u"@15@"};
    CString result;
    // The keys of the lines kept so far. A line is dropped only when its key
    // equals one of them: a key that merely stands inside another rule's
    // line (a rule of another type with the same group and number) names
    // another rule.
    std::vector<CString> keptKeys;
    for (int start = 0; start < entries.GetLength();) {
        int end = entries.Find(u"\r\n", start);
        end = end < 0 ? entries.GetLength() : end + 2;
        const CString line = entries.Mid(start, end - start);
        start = end;
        // The key is taken without the line break, so a last line that has none still matches an
        // earlier one.
        CString text = line;
        if (text.Right(2) == u"\r\n")
            text = text.Left(text.GetLength() - 2);
        // The rule fields (type, category, group, number and what follows)
        // come right after the action of an insertion or a move, after the
        // description of any other change.
        const int first = text.Find(u'@');
        const CString action = first < 0 ? text : text.Left(first);
        const bool placed = action == u"inserted by" || action == u"moved by" || action == u"positioned by" ||
                            action == u"inserted at end by";
        const int keyStart = placed || first < 0 ? first : text.Find(u'@', first + 1);
        CString key = keyStart < 0 ? CString() : text.Mid(keyStart);
        for (LPCTSTR shortKey : shortKeys) {
            if (key.Left(CString(shortKey).GetLength()) != shortKey)
                continue;
            // the "@" and the next four fields with their "@"
            int at = 0;
            // Starting from the leading "@", four more are looked up: "@10@1@G@5@more" is cut to
            // "@10@1@G@5@". With fewer than four, at turns to -1 and the key stays whole.
            for (int piece = 0; piece < 4 && at >= 0; ++piece)
                at = key.Find(u'@', at + 1);
            if (at >= 0)
                key = key.Left(at + 1);
            break;
        }
        // A line without a key names no rule that could be compared, so it is kept even when it
        // repeats an earlier one.
        if (!key.IsEmpty() && std::find(keptKeys.begin(), keptKeys.end(), key) != keptKeys.end())
            continue;
        result += line;
        if (!key.IsEmpty())
            keptKeys.push_back(key);
    }
    return result;
}

// Goes down from family to category, group and rule, and returns null as soon as a level is
// missing. That is normal for a branch that has not been filled yet. The grammar tree control must
// exist.
HTREEITEM CSystemDevelopmentView::FindRuleTreeItem(int ruleType, DWORD_PTR itemData)
{
    CTreeCtrl& tree = *m_grammarTreePtr;
    auto findChild = [&](HTREEITEM parent, auto matches) -> HTREEITEM {
        for (HTREEITEM child = tree.GetChildItem(parent); child; child = tree.GetNextSiblingItem(child))
            if (matches(tree.GetItemData(child)))
                return child;
        return nullptr;
    };
    const int index = Data::CategoryIndex(itemData), group = Data::Group(itemData);
    // Type 13 skips the category level too, since its groups hang straight under "Identification
    // Rules".
    const bool categoryFree = IsCategoryFree(ruleType) || ruleType == 13;
    // The family items: the children of the two roots, and the two pronoun
    // families under "Pronoun and Switch Reference Rules" (item data 0).
    HTREEITEM family = nullptr;
    for (HTREEITEM root = tree.GetRootItem(); root && !family; root = tree.GetNextSiblingItem(root)) {
        for (HTREEITEM item = tree.GetChildItem(root); item && !family; item = tree.GetNextSiblingItem(item)) {
            const DWORD_PTR data = tree.GetItemData(item);
            // This test has to come first, because 0 also passes the remainder test below, which
            // is meant for family items.
            if (data == 0)
                family = findChild(item, [&](DWORD_PTR d) { return d % 100000000 == 0 && TreeRuleType(d) == ruleType; });
            else if (data % 100000000 == 0 && TreeRuleType(data) == ruleType)
                family = item;
        }
    }
    if (!family)
        return nullptr;
    HTREEITEM parent = family;
    if (!categoryFree)
        parent = findChild(family, [&](DWORD_PTR d) { return Data::CategoryIndex(d) == index; });
    HTREEITEM groupItem = parent ? findChild(parent, [&](DWORD_PTR d) { return Data::Group(d) == group; }) : nullptr;
    // The rule is compared by its complete data, so the category index in itemData must be the
    // stored one even where the category level was skipped.
    return groupItem ? findChild(groupItem, [&](DWORD_PTR d) { return d == itemData; }) : nullptr;
}

// Goes through change entries of the form that RemoveDuplicateRuleEntries handles and renews the
// label of each rule that has an item in the grammar tree. Entries that are too short, name an
// unknown group or have no item are passed over without a message.
void CSystemDevelopmentView::RefreshRuleTreeLabels(const CString& list)
{
    if (!m_doc)
        return;
    m_doc->ShowWaitCursor();
    BOOL changed = FALSE;
    for (int start = 0; start < list.GetLength();) {
        int end = list.Find(u"\r\n", start);
        if (end < 0)
            end = list.GetLength();
        const CString line = list.Mid(start, end - start);
        start = end + 2;

        // action@[description@]ruleType@category@group@rule...
        CStringArray fields;
        // Running up to and including the line's length gives even an empty line one empty field,
        // so field 0 can be read without a check.
        for (int from = 0; from <= line.GetLength();) {
            int at = line.Find(u'@', from);
            if (at < 0)
                at = line.GetLength();
            fields.Add(line.Mid(from, at - from));
            from = at + 1;
        }
        const CString action = fields.GetAt(0);
        // Index of the rule type field. "inserted by@4@1@G@2" has it at 1; other actions have a
        // description in between, which moves it to 2.
        const int first = action == u"inserted by" || action == u"moved by" || action == u"positioned by" ||
                                  action == u"inserted at end by"
                              ? 1
                              : 2;
        // Type, category, group and rule number must all be there before they are read.
        if (fields.GetSize() < first + 4)
            continue;
        const int ruleType = LeadingNumber(fields.GetAt(first));
        int category = LeadingNumber(fields.GetAt(first + 1));
        const CString groupName = fields.GetAt(first + 2);
        const int rule = LeadingNumber(fields.GetAt(first + 3));
        if (rule < 0)
            continue;
        // The pronoun families' groups are read, and their items labelled,
        // as the tree itself does it.
        const bool pronoun = ruleType == 13 || ruleType == 14;
        if (ruleType == 13)
            category = 1;

        // Entries carry the group's name but item data its number, so the number is looked up. It
        // stays -1 when no group has that name, and the entry is skipped below.
        int group = -1;
        const int groups = m_doc->GetRuleGroupCount(ruleType, category, TRUE);
        for (int g = 1; g <= groups && group < 0; ++g)
            if (m_doc->GetRuleGroupName(ruleType, category, g, TRUE) == groupName)
                group = g;

        CString text = m_doc->GetRuleName(ruleType, category, groupName, rule, TRUE, CString());
        if (ruleType == 4)
            text = m_doc->GetSpelloutRuleKindLabel(4, category, groupName, rule) + text;
        if (const int caret = text.Find(u'^'); caret >= 0) {
            text = text.Left(caret);
            if (text.Left(2) == u"  ")
                text = text.Mid(2);
        }
        // The prefix is fetched with the group name and rule number; from here on category 1 is
        // used, both for the status and for the item data.
        if (ruleType == 3 || ruleType == 10) {
            text = m_doc->GetRuleSourceLanguageLabel(ruleType, groupName, rule, TRUE) +
                   GetRuleCategoryPrefix(groupName, rule, 1, TRUE) + text;
            category = 1;
        }
        if (!m_doc->GetRuleStatus(ruleType, category, groupName, rule, TRUE))
            text += u"  OFF";
        CString number;
        number.Format(u"%d. ", rule);
        text = number + text;

        // Larger numbers would run into the next part of the item data: group 1 with rule 1000
        // would give the same value as the item of group 2.
        if (group < 0 || group > 99 || rule > 999)
            continue;
        // Replaces the text put together above with the label that BuildGrammarTree gives these
        // two families, so an unchanged rule compares equal.
        if (pronoun)
            text = RuleTreeLabel(ruleType, category, groupName, rule, TRUE);
        const DWORD_PTR data =
            Data::Make(ruleType, ruleType == 13 ? 0 : TreeCategoryIndex(category), group, rule);
        // The text is set only where it differs, and the focus moves to the tree only if at least
        // one label changed.
        if (HTREEITEM item = FindRuleTreeItem(ruleType, data); item && m_grammarTreePtr->GetItemText(item) != text) {
            m_grammarTreePtr->SetItemText(item, text);
            changed = TRUE;
        }
    }
    m_doc->ShowArrowCursor();
    if (changed)
        m_grammarTreePtr->SetFocus();
}
