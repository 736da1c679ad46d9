// The phrase-structure tree: collapsing, the walks over the verse, the rows
// of the tree and their limits.
#include "tests/views/Development/DevelopmentViewFixture.h"

namespace {
namespace ZARN_UNITY_ID {

class DevelopmentTreeLayoutTest : public DevelopmentViewTest {
protected:
    CSystemDevelopmentView* view = nullptr;
    void SetUp() override
    {
        DevelopmentViewTest::SetUp();
        view = Open();
        ASSERT_NE(view, nullptr);
        view->m_showTree = 1;
        view->m_fullCategoryNames = 0;
    }
    // The fields of row `row`'s cells: token/x/width/mark each.
    std::vector<CString> Cells(int row)
    {
        std::vector<CString> cells;
        const CString text = view->m_starTree[row];
        int from = 0;
        for (int end = text.Find(u'^'); end >= 0; from = end + 1, end = text.Find(u'^', from))
            cells.push_back(text.Mid(from, end - from));
        return cells;
    }
    static int X(const CString& cell)
    {
        const int a = cell.Find(u'/');
        return _ttoi(cell.Mid(a + 1));
    }
    std::vector<int> States(int count)
    {
        return std::vector<int>(view->m_clauseStarts.begin(), view->m_clauseStarts.begin() + count);
    }
};

TEST_F(DevelopmentTreeLayoutTest, AClauseWithoutPhrasesStandsOnOneRow)
{
    const int count = SetTokens(view, {{u"{", u"C-AB"}, {u"man", u"N-1A"}, {u"went", u"V-1A"}, {u"}", u""}});
    view->RedisplayStructure(count);
    const std::vector<CString> cells = Cells(0);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0].Left(5), CString(u"0/10/"));
    // Each cell follows the one before it.
    for (size_t i = 1; i < cells.size(); ++i) {
        const CString& before = cells[i - 1];
        const int width = _ttoi(before.Mid(before.Find(u'/', before.Find(u'/') + 1) + 1));
        EXPECT_EQ(X(cells[i]), X(before) + width);
    }
    EXPECT_TRUE(view->m_starTree[1].IsEmpty());
    EXPECT_EQ(view->m_structureGrid.GetColumns().GetCount(), 20);
    EXPECT_EQ(view->m_structureGrid.GetRows().GetCount(), 5);
    EXPECT_EQ(view->m_treeText.Right(3), CString(u"***"));
}

TEST_F(DevelopmentTreeLayoutTest, EmbeddedClausesHangFromTheClauseStart)
{
    const int count = SetTokens(view, {{u"{", u"C-AB"}, {u"a", u"N-1A"}, {u"[", u"C-AB"}, {u"b", u"V-1A"},
                                       {u"]", u""}, {u"[", u"C-AB"}, {u"c", u"V-1A"}, {u"]", u""}, {u"}", u""}});
    view->RedisplayStructure(count);
    EXPECT_EQ(Cells(0).size(), 2u);
    // The first takes row 1 at x 20; the second row 2, with a connector in
    // row 1 in front of the first one's cells.
    ASSERT_EQ(Cells(1).size(), 3u);
    EXPECT_EQ(Cells(1)[0], CString(u"-1/20/10/*"));
    EXPECT_EQ(Cells(1)[1].Left(5), CString(u"2/20/"));
    EXPECT_EQ(Cells(2)[0].Left(5), CString(u"5/20/"));
    EXPECT_EQ(view->HasEarlierSiblingOnHead(5), 1);
    EXPECT_EQ(view->HasEarlierSiblingOnHead(2), 0);
    EXPECT_EQ(view->m_structureGrid.GetRows().GetCount(), 5);
}

TEST_F(DevelopmentTreeLayoutTest, AnUnclosedClauseEndsTheLayout)
{
    const int count = SetTokens(view, {{u"{", u"C-AB"}, {u"a", u"N-1A"}, {u"b", u"V-1A"}});
    view->RedisplayStructure(count);
    EXPECT_TRUE(view->m_starTree[0].IsEmpty());
    EXPECT_EQ(view->m_structureGrid.GetRows().GetCount(), 5);
}

TEST_F(DevelopmentTreeLayoutTest, RowsPastTheFiftiethAreRefusedWithAMessage)
{
    // Sixty embedded clauses that each need a row of their own.
    std::vector<std::pair<const char16_t*, const char16_t*>> tokens = {{u"{", u"C-AB"}, {u"a", u"N-1A"}};
    for (int i = 0; i < 60; ++i) {
        tokens.push_back({u"[", u"C-AB"});
        tokens.push_back({u"b", u"V-1A"});
        tokens.push_back({u"]", u""});
    }
    tokens.push_back({u"}", u""});
    int i = 0;
    for (const auto& [word, label] : tokens) {
        m_doc->TranslationSourceWords[i] = word;
        m_doc->TranslationFeatures[i] = label;
        m_doc->TranslationTargetWords[i] = CString();
        ++i;
    }
    view->m_wordCount = i;
    view->m_clauseStarts.fill(-1);
    const CString refusal = u"Couldn't find an empty row in m_starTree to store this subordindate clause.";
    m_script.AnswerMessageBox(refusal, IDOK);
    view->RedisplayStructure(i);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{refusal});
    EXPECT_EQ(view->m_starTree.GetSize(), CSystemDevelopmentView::kMaxRows);
    EXPECT_FALSE(view->m_starTree[49].IsEmpty());
    EXPECT_EQ(view->m_structureGrid.GetRows().GetCount(), 50);
}

TEST_F(DevelopmentTreeLayoutTest, CollapsingAndExpandingConstituents)
{
    // { w [ w ( w ) ] w }: a collapsed clause hides its embedded clause.
    int count = SetTokens(view, {{u"{", u"C-AB"}, {u"a", u"N-1A"}, {u"[", u"C-AB"}, {u"b", u"V-1A"},
                                 {u"(", u"NP-A"}, {u"c", u"N-1A"}, {u")", u""}, {u"]", u""}, {u"d", u"V-1A"},
                                 {u"}", u""}});
    view->CollapseAllConstituents();
    EXPECT_EQ(States(count), (std::vector<int>{0, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
    view->ApplyCollapseStates(count);
    EXPECT_EQ(States(count), (std::vector<int>{0, -1, -2, -2, -2, -2, -2, -2, -1, -1}));
    view->m_clauseStarts[0] = 1;
    view->ApplyCollapseStates(count);
    EXPECT_EQ(States(count), (std::vector<int>{1, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
    // Expanding all opens every bracket with a nested constituent and shows
    // every token; done again it changes nothing.
    view->CollapseAllConstituents();
    view->ApplyCollapseStates(count);
    EXPECT_TRUE(view->ExpandAllConstituents());
    EXPECT_EQ(States(count), (std::vector<int>{1, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_FALSE(view->ExpandAllConstituents());

    // { ( a ( b ) [ c ] d ) }: a collapsed phrase keeps its own words only.
    count = SetTokens(view, {{u"{", u"C-AB"}, {u"(", u"NP-A"}, {u"a", u"N-1A"}, {u"(", u"NP-A"}, {u"b", u"N-1A"},
                             {u")", u""}, {u"[", u"C-AB"}, {u"c", u"V-1A"}, {u"]", u""}, {u"d", u"N-1A"},
                             {u")", u""}, {u"}", u""}});
    view->CollapseAllConstituents();
    view->ApplyCollapseStates(count);
    EXPECT_EQ(States(count), (std::vector<int>{-1, 0, -1, -2, -2, -2, -2, -2, -2, -1, -1, -1}));
    view->m_clauseStarts[1] = 1;
    view->ApplyCollapseStates(count);
    EXPECT_EQ(States(count), (std::vector<int>{-1, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
    view->MarkClauseStarts();
    EXPECT_EQ(view->m_clauseStarts[1], 1);
    EXPECT_EQ(view->m_clauseStarts[3], -1);
}

TEST_F(DevelopmentTreeLayoutTest, WalksOverTheVerse)
{
    // { a ( b c ) d }
    SetTokens(view, {{u"{", u"C-AB"}, {u"a", u"N-1A"}, {u"(", u"NP-A"}, {u"b", u"N-1A"}, {u"c", u"N-1A"},
                     {u")", u""}, {u"d", u"V-1A"}, {u"}", u""}});
    EXPECT_EQ(view->FindPreviousSibling(6), CString(u"1"));  // the phrase is passed over whole
    EXPECT_EQ(view->FindPreviousSibling(1), CString(u"0"));
    EXPECT_EQ(view->GetNestingMarker(0), CString());
    EXPECT_EQ(view->GetNestingMarker(3), CString());
    EXPECT_TRUE(view->HasNestedConstituent(0) == FALSE);
}

// A clause embedded in a phrase hangs from the phrase's head: its first noun
// or pronoun at the phrase's own level, by the project's abbreviations ("p-"
// a pronoun in the demo project) or the long prefix of a word a rule added.
TEST_F(DevelopmentTreeLayoutTest, AnEmbeddedClauseHangsFromItsPhrasesHead)
{
    const struct {
        const char16_t* head;
        const char16_t* attachment;
    } cases[] = {{u"N-1A", u"2"}, {u"p-1A", u"2"}, {u"Phr-10A", u"2"}, {u"A-1A", u"1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.head).ToUtf8());
        // { ( he [ went ] ) }
        SetTokens(view, {{u"{", u"c-IDp"}, {u"(", u"n-S"}, {u"he", c.head}, {u"[", u"c-R"}, {u"went", u"V-1A"},
                         {u"]", u""}, {u")", u""}, {u"}", u""}});
        EXPECT_EQ(view->GetAttachmentIndex(3), CString(c.attachment));
    }
}

TEST_F(DevelopmentTreeLayoutTest, EntriesAreOrderedAfterWhatTheyName)
{
    EXPECT_EQ(view->OrderTreeEntries(u"0////20^2/*/5//9^3///0/9^5///0/9^"),
              CString(u"0////20^3///0/9^5///0/9^2/*/5//9^"));
    // The first entry of the rest has no "^" before it and is not found.
    EXPECT_EQ(view->OrderTreeEntries(u"0////20^2/*/5//9^5///0/9^"), CString(u"0////20^2/*/5//9^5///0/9^"));
    // Two entries that name each other end on their own, without a word.
    EXPECT_EQ(view->OrderTreeEntries(u"0////20^1/*/2//5^2/*/1//5^"), CString(u"0////20^1/*/2//5^2/*/1//5^"));
    EXPECT_TRUE(m_script.Messages().empty());
    // Three that name each other in a circle, with other entries between,
    // would be moved for ever: the ordering stops, says so once, and every
    // entry still comes out once.
    const CString circle = u"1/*/2//5^7///0/5^2/*/3//5^8///0/5^3/*/1//5^9///0/5^";
    const CString noOrder = u"The phrase structure tree of this verse could not be ordered, because some of its "
                            u"entries refer to each other in a circle.";
    m_script.AnswerMessageBox(noOrder, IDOK);
    const CString ordered = view->OrderTreeEntries(circle);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{noOrder});
    EXPECT_EQ(ordered.GetLength(), circle.GetLength());
    for (const char16_t* entry : {u"1/*/2//5^", u"2/*/3//5^", u"3/*/1//5^", u"7///0/5^", u"8///0/5^", u"9///0/5^"})
        EXPECT_GE((u"^" + ordered).Find(u"^" + CString(entry)), 0) << CString(entry).ToUtf8();
    m_script.ClearMessages();

    view->m_starTree.RemoveAll();
    view->m_starTree.SetSize(CSystemDevelopmentView::kMaxRows);
    view->m_starTree[2] = u"3/40/20/^4/60/30/*^";
    EXPECT_EQ(view->GetTreeEntryLeft(0, u"3"), CString(u"50"));
    EXPECT_EQ(view->FindTreeEntryRow(1, u"4"), 2);
    EXPECT_EQ(view->GetRowStartX(2), CString(u"40"));
    EXPECT_EQ(view->GetRowEndX(2), CString(u"90"));
    EXPECT_EQ(view->GetRowEndX(3), CString(u"10"));
    EXPECT_EQ(view->MakeConnectorCells(view->m_starTree[2]), CString(u"-1/60/10/*^"));
    const CString noEdge = u"Something went wrong.  Couldn't find the left edge for word 7.";
    const CString noRow = u"Something went wrong.  Couldn't find the row for word 7.";
    m_script.AnswerMessageBox(noEdge, IDOK);
    m_script.AnswerMessageBox(noRow, IDOK);
    EXPECT_EQ(view->GetTreeEntryLeft(0, u"7"), CString(u"-1"));
    EXPECT_EQ(view->FindTreeEntryRow(1, u"7"), 1);
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{noEdge, noRow}));
}

}  // namespace ZARN_UNITY_ID
}  // namespace
