// The phrase-structure tree of Grammar Spy: the output of a phrase structure
// rule as the phrase or clause at the root, its nested constituents and its
// words with their feature conditions in words.
#include "views/GrammarSpy/BreakPointStructuralDlg.h"

#include <array>

#include "document/QM1Doc.h"

namespace {

// An empty name tells ShowPhraseStructureTree that the category has no tree.
CString RootName(int category)
{
    switch (category) {
    case 101: return u"Noun Phrase";
    case 102: return u"Verb Phrase";
    case 103: return u"Adjective Phrase";
    case 104: return u"Adverb Phrase";
    case 105: return u"Clause";
    case 107: return u"Paragraph";
    default: return CString();
    }
}

// The range tests also protect the array indexes; any other category gives an empty name.
CString WordCategoryName(int category)
{
    static const char16_t* const words[] = {u"Noun",        u"Verb",    u"Adjective", u"Adverb",
                                            u"Adposition",  u"Conjunction", u"Pronoun", u"Particle"};
    static const char16_t* const phrases[] = {u"NP", u"VP", u"AdjP", u"AdvP", u"Clause"};
    if (category >= 1 && category <= 8)
        return words[category - 1];
    if (category >= 101 && category <= 105)
        return phrases[category - 101];
    return CString();
}

}  // namespace

// Rebuilds the tree from OutputText. The old items are removed before the root is decided, so a
// rule whose category has no root name does not keep the previous rule's tree.
void CBreakPointStructuralDlg::ShowPhraseStructureTree()
{
    TreeControl = &StructureTree;
    if (!TreeControl->GetSafeHwnd())
        return;
    while (!TreeControl->DeleteAllItems()) {
        if (AfxMessageBox(u"Failed to delete all of the tree contol's entries. Try Again?", MB_YESNO) != IDYES)
            break;
    }
    const CString rootName = RootName(_wtoi(RuleDetail));
    if (rootName.IsEmpty())
        return;

    const HTREEITEM root = TreeControl->InsertItem(rootName, TVI_ROOT, TVI_LAST);
    // The root carries 0; every other item carries its 1-based position in OutputText, nodes and
    // words counted together.
    TreeControl->SetItemData(root, 0);
    // The last node inserted at each level 0-8: the parent of the next level.
    std::array<HTREEITEM, 9> lastOfLevel{};
    HTREEITEM parent = root, firstVisible = root, toSelect = nullptr;
    int i = 0, j = 0;
    // i is captured by reference, so it must be raised before each call. The parent is expanded
    // after the insertion because an item without children cannot be expanded.
    const auto insert = [&](const CString& text, HTREEITEM under) {
        const HTREEITEM item = TreeControl->InsertItem(text, under, TVI_LAST);
        TreeControl->SetItemData(item, static_cast<DWORD_PTR>(i));
        TreeControl->Expand(under, TVE_EXPAND);
        return item;
    };

    // Items end with "^"; whatever follows the last one is not an item.
    int from = 0;
    for (int end = OutputText.Find(u'^'); end >= 0; from = end + 1, end = OutputText.Find(u'^', from)) {
        const CString item = OutputText.Mid(from, end - from);
        ++i;
        // A node is "*", one digit for its level and its name; anything else is a word. In
        // "*0Outer^*1Inner^1|A^" Inner hangs from Outer and the word from Inner.
        const BOOL node = item.Left(1) == u"*" && item.GetLength() >= 2 && item[1] >= u'0' && item[1] <= u'9';
        if (node) {
            const int level = item[1] - u'0';
            // A level whose level above has no node yet hangs from the root.
            HTREEITEM under = level == 0 || !lastOfLevel[level - 1] ? root : lastOfLevel[level - 1];
            const HTREEITEM inserted = insert(item.Mid(2), under);
            // Level 9 is accepted as a node but not recorded: the array ends at 8, and no deeper
            // level could ask for it.
            if (level < static_cast<int>(lastOfLevel.size()))
                lastOfLevel[level] = inserted;
            // Words hang from the node inserted last, whatever its level.
            parent = inserted;
            if (HighlightWord > 3 && HighlightWord == i + 3)
                firstVisible = inserted;
        } else {
            // j counts words only, whereas i counts every item. With HighlightWord 5, item 2
            // becomes the first visible one and the sixth word is selected; up to 3 the root stays
            // first visible.
            ++j;
            const HTREEITEM inserted = insert(DescribeTreeWord(item), parent);
            if (HighlightWord >= 0) {
                if (HighlightWord > 3 && HighlightWord == i + 3)
                    firstVisible = inserted;
                if (j == HighlightWord + 1)
                    toSelect = inserted;
            }
        }
    }
    // If HighlightWord is negative or beyond the last word, nothing is selected and the focus
    // stays where it was.
    if (toSelect) {
        TreeControl->Select(firstVisible, TVGN_FIRSTVISIBLE);
        TreeControl->SelectItem(toSelect);
        TreeControl->SetFocus();
    }
}

// An item starting with "&" is a literal, shown up to its first "|". Any other is a category
// number, "|" and a feature pattern, and whatever follows a further "|" is ignored.
CString CBreakPointStructuralDlg::DescribeTreeWord(CString item)
{
    if (item.Left(1) == u"&") {
        const CString literal = item.Mid(1);
        const int bar = literal.Find(u'|');
        return bar < 0 ? literal : literal.Left(bar);
    }
    const int bar = item.Find(u'|');
    const int category = _wtoi(bar < 0 ? item : item.Left(bar));
    CString pattern = bar < 0 ? CString() : item.Mid(bar + 1);
    const int next = pattern.Find(u'|');
    if (next >= 0)
        pattern = pattern.Left(next);

    CString text = WordCategoryName(category);
    if (category >= 101 && category <= 104) {
        static const char16_t* const wordPrefixes[] = {u"Noun: ", u"Verb: ", u"Adjective: ", u"Adverb: "};
        static const char16_t* const phrasePrefixes[] = {u"NP: ", u"VP: ", u"AdjP: ", u"AdvP: "};
        // For phrase categories the part before "*" describes the head word, whose category is 100
        // lower, and the part after it the phrase itself. "101|A*B" reads A as category 1 and B as
        // category 101.
        const int star = pattern.Find(u'*');
        const CString head = star < 0 ? pattern : pattern.Left(star);
        const CString phrase = star < 0 ? CString() : pattern.Mid(star + 1);
        const CString headText = DescribeTreePattern(head, category - 100, wordPrefixes[category - 101]);
        text += headText;
        // The phrase prefix is needed only to set the phrase's features apart from the head's, so
        // it is left out when the head has none.
        text += DescribeTreePattern(phrase, category, headText.IsEmpty() ? CString() : CString(phrasePrefixes[category - 101]));
    } else {
        text += DescribeTreePattern(pattern, category, CString());
    }
    return text;
}

// Commas separate feature positions, each character is one allowed value, and "!" negates the
// value after it. If A, B and C are named a, b and c, "AB,!C" gives "a or b, NOT c".
CString CBreakPointStructuralDlg::DescribeTreePattern(const CString& pattern, int category, const CString& prefix)
{
    if (pattern.IsEmpty() || !Document)
        return CString();
    const int sourceCount = Document->GetFeatureCount(category, FALSE, CString());
    const int targetCount = Document->GetFeatureCount(category, TRUE, CString());
    CString list;
    int position = 1;
    BOOL firstOfPosition = TRUE, excluded = FALSE;
    for (int k = 0; k < pattern.GetLength(); ++k) {
        const TCHAR c = pattern[k];
        if (c == u',') {
            ++position;
            firstOfPosition = TRUE;
            excluded = FALSE;
            continue;
        }
        if (c == u'!') {
            excluded = TRUE;
            continue;
        }
        CString name;
        // Positions run through the source features, then the target features, then the copied
        // ones, each group counted from 1. With 2 source and 3 target features, position 4 is
        // target feature 2 and position 6 is copied feature 1.
        if (position <= sourceCount)
            name = Document->GetFeatureValueName(category, position, c, FALSE, CString());
        else if (position <= sourceCount + targetCount)
            name = Document->GetFeatureValueName(category, position - sourceCount, c, TRUE, CString());
        else
            name = Document->GetCopiedFeatureValueName(category, position - sourceCount - targetCount, c);
        // Negated values are joined with "and" because all of them are ruled out: "!A!B" gives
        // "NOT a and NOT b".
        list += firstOfPosition ? u", " : excluded ? u" and " : u" or ";
        list += excluded ? u"NOT " + name : name;
        firstOfPosition = FALSE;
        excluded = FALSE;
    }
    if (list.IsEmpty())
        return CString();
    // Every position starts with ", ", so Mid(1) removes the comma in front of the first.
    return u" - " + prefix + list.Mid(1);
}
