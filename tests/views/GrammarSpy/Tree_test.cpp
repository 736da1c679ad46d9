// Grammar Spy's phrase-structure tree: the rule's constituents nested under
// the phrase or clause, words in words, and the step's word selected.
#include "tests/views/GrammarSpy/SpyDisplayFixture.h"

namespace {
namespace ZARN_UNITY_ID {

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

// The value codes of a source feature of nouns: its values read "name/code|".
CString NounValueCodes(CQM1Doc& doc, int position)
{
    const CString values =
        doc.LookupFeatureValues(1, doc.GetFeatureName(1, position, FALSE, CString()), FALSE, CString());
    CString found;
    for (int slash = values.Find(u'/'); slash >= 0 && slash + 1 < values.GetLength(); slash = values.Find(u'/', slash + 1))
        found += values[slash + 1];
    return found;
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
        // Positions 1 and 2 of a noun are its first two source features.
        ASSERT_GT(doc.GetFeatureCount(1, FALSE, CString()), 1);
        const CString first = NounValueCodes(doc, 1), next = NounValueCodes(doc, 2);
        ASSERT_GE(first.GetLength(), 2);
        ASSERT_GE(next.GetLength(), 1);
        const CString A(first[0]), B(first[1]), C(next[0]);
        const auto value = [&](int position, const CString& code) {
            return doc.GetFeatureValueName(1, position, code[0], FALSE, CString());
        };
        const CString a = value(1, A), b = value(1, B), second = value(2, C);
        ASSERT_FALSE(a.IsEmpty());
        ASSERT_FALSE(b.IsEmpty());
        ASSERT_FALSE(second.IsEmpty());

        struct Case {
            CString item;
            CString shown;
        };
        const Case cases[] = {
            {u"&walked|ignored", u"walked"},
            {u"105|", u"Clause"},
            {u"105", u"Clause"},
            {u"5|", u"Adposition"},
            {u"1|" + A + B + u"|trailing text", u"Noun -  " + a + u" or " + b},
            {u"1|!" + A + u"!" + B, u"Noun -  NOT " + a + u" and NOT " + b},
            {u"1|" + A + u"!" + B, u"Noun -  " + a + u" and NOT " + b},
            {u"1|" + A + u"," + C, u"Noun -  " + a + u", " + second},
            {u"1|,", u"Noun"},
            // A phrase describes its head's part with the word's prefix.
            {u"101|" + A + u"*", u"NP - Noun:  " + a},
            {u"101|*", u"NP"},
        };
        for (const Case& k : cases)
            EXPECT_EQ(d.DescribeTreeWord(k.item), k.shown) << Show(k.item);
    });
}

TEST_F(SpyTreeTest, ScreenshotOfAPhraseStructureTree)
{
    // As a phrase structure step on its output opens it: the dialog shows
    // the tree in place of the structure grid.
    CBreakPointStructuralDlg dlg;
    dlg.StepMessage = u"Checking the rule.";
    dlg.TracedRuleType = 8;
    dlg.ShowInputStructure = FALSE;
    dlg.RuleDetail = u"105";
    dlg.HighlightWord = 1;
    dlg.Document = m_doc.get();
    const CString codes = NounValueCodes(*m_doc, 1);
    ASSERT_GE(codes.GetLength(), 2);
    dlg.RuleText = u"Subject~|N-~|\r\n";
    dlg.OutputText = u"*0Subject^1|" + codes.Left(1) + u"^*0Predicate^2|^*1Object^1|!" + codes.Left(1) + u"!" +
                     codes.Mid(1, 1) + u"^&quickly|x^";
    Run(dlg, [](CBreakPointStructuralDlg& d) {
        QApplication::processEvents();
        EXPECT_TRUE(d.StructureTree.GetCount() > 0);
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/views/grammar-spy-tree.png"));
        d.EndDialog(IDOK);
    });
}

}  // namespace ZARN_UNITY_ID
}  // namespace
