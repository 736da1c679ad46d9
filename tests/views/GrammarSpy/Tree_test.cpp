// Grammar Spy's phrase-structure tree: the rule's constituents nested under
// the phrase or clause, words in words, and the step's word selected.
#include "tests/views/GrammarSpy/SpyDisplayFixture.h"

namespace {

// "text (data)" of every item, depth first, indented by level.
std::vector<CString> Outline(CTreeCtrl& tree)
{
    std::vector<CString> lines;
    std::function<void(HTREEITEM, int)> walk = [&](HTREEITEM item, int depth) {
        for (; item; item = tree.GetNextSiblingItem(item)) {
            CString line;
            line.Format(u"%s%s (%d)", CString(u' ', 2 * depth).GetString(), tree.GetItemText(item).GetString(),
                        static_cast<int>(tree.GetItemData(item)));
            lines.push_back(line);
            walk(tree.GetChildItem(item), depth + 1);
        }
    };
    walk(tree.GetRootItem(), 0);
    return lines;
}

}  // namespace

class SpyTreeTest : public SpyDisplayTest {};

TEST_F(SpyTreeTest, ConstituentsNestByLevelAndWordsHangFromTheLastNode)
{
    WithDialog([this](CBreakPointStructuralDlg& d) {
        d.ShowInputStructure = FALSE;
        d.RuleDetail = u"105";
        // A level whose level above has no node hangs from the root; the
        // text after the last "^" is not an item.
        d.OutputText = u"*0Subject^1|^2|^*0Predicate^2|^*1Object^4|^*3Orphan^3|";
        d.ShowPhraseStructureTree();
        EXPECT_EQ(d.TreeControl, &d.StructureTree);
        const std::vector<CString> expected{
            u"Clause (0)",          u"  Subject (1)", u"    Noun (2)",   u"    Verb (3)",
            u"  Predicate (4)",     u"    Verb (5)",  u"    Object (6)", u"      Adverb (7)",
            u"  Orphan (8)",
        };
        EXPECT_EQ(Outline(d.StructureTree), expected);
        EXPECT_TRUE(d.StructureTree.GetItemState(d.StructureTree.GetRootItem(), TVIS_EXPANDED) & TVIS_EXPANDED);

        // A root category other than the six leaves the tree empty.
        d.RuleDetail = u"106";
        d.ShowPhraseStructureTree();
        EXPECT_EQ(d.StructureTree.GetCount(), 0u);
        EXPECT_TRUE(m_script.Messages().empty());
    });
}

TEST_F(SpyTreeTest, TheStepsWordIsSelectedAndTheTreeTakesTheFocus)
{
    struct Case {
        int highlight;
        const char16_t* selected;  // nullptr: nothing selected
    };
    const Case cases[] = {{-1, nullptr}, {0, u"Noun"}, {2, u"Adverb"}, {5, nullptr}};
    for (const Case& c : cases) {
        WithDialog([&](CBreakPointStructuralDlg& d) {
            d.ShowInputStructure = FALSE;
            d.RuleDetail = u"102";
            d.HighlightWord = c.highlight;
            d.OutputText = u"*0Head^1|^*0Rest^2|^4|^";
            d.ShowPhraseStructureTree();
            const HTREEITEM selected = d.StructureTree.GetSelectedItem();
            if (!c.selected) {
                EXPECT_EQ(selected, nullptr) << c.highlight;
                return;
            }
            ASSERT_NE(selected, nullptr) << c.highlight;
            EXPECT_EQ(d.StructureTree.GetItemText(selected), c.selected) << c.highlight;
            EXPECT_EQ(CWnd::GetFocus(), &d.StructureTree) << c.highlight;
        });
    }
}

TEST_F(SpyTreeTest, WordsReadTheirCategoryAndFeatureConditions)
{
    WithDialog([](CBreakPointStructuralDlg& d) {
        CQM1Doc& doc = *d.Document;
        ASSERT_GT(doc.GetFeatureCount(1, FALSE, CString()), 1);
        ASSERT_GT(doc.GetFeatureCount(101, FALSE, CString()), 0);
        const auto value = [&](int category, int position, TCHAR code) {
            return doc.GetFeatureValueName(category, position, code, FALSE, CString());
        };
        const CString a = value(1, 1, u'A'), b = value(1, 1, u'B'), second = value(1, 2, u'B');
        const CString phrase = value(101, 1, u'A');
        ASSERT_FALSE(a.IsEmpty());
        ASSERT_FALSE(b.IsEmpty());

        struct Case {
            CString item;
            CString shown;
        };
        const Case cases[] = {
            {u"&walked|ignored", u"walked"},
            {u"105|", u"Clause"},
            {u"105", u"Clause"},
            {u"5|", u"Adposition"},
            {u"1|AB|trailing text", u"Noun -  " + a + u" or " + b},
            {u"1|!A!B", u"Noun -  NOT " + a + u" and NOT " + b},
            {u"1|A,B", u"Noun -  " + a + u", " + second},
            {u"1|,", u"Noun"},
            {u"101|A*A", u"NP - Noun:  " + a + u" - NP:  " + phrase},
            // Without a head part the phrase part goes without its prefix.
            {u"101|*A", u"NP -  " + phrase},
        };
        for (const Case& c : cases)
            EXPECT_EQ(d.DescribeTreeWord(c.item), c.shown) << Show(c.item);

        // Positions past the source features name target features.
        const int sources = doc.GetFeatureCount(1, FALSE, CString());
        if (doc.GetFeatureCount(1, TRUE, CString()) > 0) {
            const CString targetValue = doc.GetFeatureValueName(1, 1, u'A', TRUE, CString());
            EXPECT_EQ(d.DescribeTreeWord(u"1|" + CString(u',', sources) + u"A"), u"Noun -  " + targetValue);
        }
    });
}
