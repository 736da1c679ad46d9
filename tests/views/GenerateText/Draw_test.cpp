// What the Generate Text view draws in its grids: the words of a row, red
// where the new text differs from the saved text, the reference's colour and
// residue topics, right-to-left placement, and drawing that records nothing.
#include "tests/views/GenerateText/DrawSupport.h"

#include <QDir>

namespace {

using Ink = DrawTest::Ink;
constexpr Ink K = Ink::Black;
constexpr Ink R = Ink::Red;
constexpr Ink B = Ink::Blue;

TEST_F(DrawTest, ComparedRowsShowTheDifferingWordsInRed)
{
    OpenView();
    view->OutputMode = 1;
    Place(view->TargetGrid, 300, 5);
    Place(view->SavedTargetGrid, 60, 5);
    struct Case {
        const char16_t* newEntry;
        const char16_t* savedEntry;
        std::vector<Ink> target;  // the reference, then each word
        std::vector<Ink> saved;
    } cases[] = {
        // the same text: all black, whatever follows "~!~"
        {u"R~a b c~!~a[N-] b c", u"R~a b c~!~other", {K, K, K, K}, {K, K, K, K}},
        // only the middle word differs
        {u"R~a b c", u"R~a x c", {R, K, R, K}, {R, K, R, K}},
        // a leading "|" is not drawn but counts, so the colours stay on their words
        {u"R~|a |b |c", u"R~|a |b |x", {R, K, K, R}, {R, K, K, R}},
        // the first word differs
        {u"R~x b c", u"R~a b c", {R, R, K, K}, {R, R, K, K}},
        // no new text yet: the saved row is all black
        {u"", u"R~a x c", {}, {K, K, K, K}},
    };
    for (int i = 0; i < 5; ++i) {
        m_doc->TranslationVerses.SetAt(i, cases[i].newEntry);
        m_doc->TranslationOldTargetVerses.SetAt(i, cases[i].savedEntry);
    }
    view->RedrawTargetGrid();
    view->RedrawSavedTargetGrid();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(RowInks(view->TargetGrid, i), cases[i].target) << "target row " << i;
        EXPECT_EQ(RowInks(view->SavedTargetGrid, i), cases[i].saved) << "saved row " << i;
    }

    // Painting records nothing: the passage loop lists the verses that differ.
    EXPECT_EQ(view->DifferencesCombo.GetCount(), 0);
    EXPECT_TRUE(view->DifferenceEntries.IsEmpty());
    EXPECT_EQ(view->DifferentVerseCount, 0);
    EXPECT_TRUE(m_doc->TranslationDifferentTargetVerses.GetAt(0).IsEmpty());

    // Outside compare mode nothing is coloured.
    view->OutputMode = 0;
    view->RedrawTargetGrid();
    EXPECT_EQ(RowInks(view->TargetGrid, 1), (std::vector<Ink>{K, K, K, K}));
}

TEST_F(DrawTest, ResidueRowsHaveABlueReferenceWithTheirTopics)
{
    OpenView();
    for (const char16_t* name : {u"one", u"two", u"Word order", u"four", u"Tense"})
        m_doc->AddResidueTopicName(name);
    view->OutputMode = 1;
    Place(view->TargetGrid, 60, 3);
    // row 0: marked as residue with this very text and topics 3 and 5
    m_doc->TranslationVerses.SetAt(0, u"R~a b c");
    m_doc->TranslationOldTargetVerses.SetAt(0, u"R~a x c");
    m_doc->TranslationResidueVerses.SetAt(0, u"a b c~@~3,5");
    // row 1: marked as residue with another text: still red
    m_doc->TranslationVerses.SetAt(1, u"R~a b c");
    m_doc->TranslationOldTargetVerses.SetAt(1, u"R~a x c");
    m_doc->TranslationResidueVerses.SetAt(1, u"a y c");
    view->RedrawTargetGrid();

    float l, t, r, b;
    CellRect(view->TargetGrid, 0, &l, &t, &r, &b);
    const int referenceWidth = ReferenceWidth(u"R (Word order, Tense) ");
    const int wordsFrom = static_cast<int>(l) + 3 + referenceWidth + 5;
    const QImage shot = Shot(view->TargetGrid);
    const auto reference = Runs(shot, static_cast<int>(l), wordsFrom - 2, static_cast<int>(t), static_cast<int>(t) + 18);
    ASSERT_GE(reference.size(), 4u) << "the reference and its topic names";
    for (const InkRun& run : reference)
        EXPECT_EQ(run.ink, B);
    EXPECT_GT(reference.back().right, wordsFrom - 40);
    const auto words = Runs(shot, wordsFrom - 1, static_cast<int>(r), static_cast<int>(t), static_cast<int>(t) + 18);
    ASSERT_EQ(words.size(), 3u);
    EXPECT_LE(std::abs(words[0].left - wordsFrom), 2);
    EXPECT_EQ(words[1].ink, R);

    EXPECT_EQ(RowInks(view->TargetGrid, 1), (std::vector<Ink>{R, K, R, K}));

    // While the residue list is shown every differing reference is blue and
    // the topics after the new text are not drawn as words.
    view->ResidueListLoaded = TRUE;
    m_doc->TranslationVerses.SetAt(1, u"R~a b c~@~3");
    view->RedrawTargetGrid();
    EXPECT_EQ(RowInks(view->TargetGrid, 1), (std::vector<Ink>{B, K, R, K}));
}

TEST_F(DrawTest, RightToLeftRowsRunFromTheRightEdge)
{
    OpenView();
    m_doc->RightToLeft = 1;
    view->OutputMode = 1;
    Place(view->TargetGrid, 60, 2);
    m_doc->TranslationVerses.SetAt(0, u"R~a b c");
    m_doc->TranslationOldTargetVerses.SetAt(0, u"R~a x c");
    view->RedrawTargetGrid();

    float l, t, r, b;
    CellRect(view->TargetGrid, 0, &l, &t, &r, &b);
    const auto runs = Runs(Shot(view->TargetGrid), static_cast<int>(l), static_cast<int>(r), static_cast<int>(t),
                           static_cast<int>(t) + 18);
    ASSERT_EQ(runs.size(), 4u);
    // right to left: the reference at the edge, then "a", "b", "c"
    EXPECT_NEAR(runs[3].right, view->TextRightEdge, 3);
    std::vector<Ink> inks;
    for (auto it = runs.rbegin(); it != runs.rend(); ++it)
        inks.push_back(it->ink);
    EXPECT_EQ(inks, (std::vector<Ink>{R, K, R, K}));
    // the first word stands a reference's width and 8 pixels left of the edge
    const int referenceWidth = ReferenceWidth(u"R");
    EXPECT_NEAR(runs[2].right, view->TextRightEdge - (static_cast<int>(l) + 3 + referenceWidth + 5), 3);
}

TEST_F(DrawTest, LongRowsWrapAtTheRightEdge)
{
    OpenView();
    view->ShowEnglishAudience = TRUE;
    Place(view->TargetGrid, 60, 1);
    Place(view->EnglishGrid, 300, 1);
    view->TargetGrid.GetRows().GetItem(0).SetHeight(120);
    view->EnglishGrid.GetRows().GetItem(0).SetHeight(120);
    view->TextRightEdge = 200;
    const CString text = u"R~one two three four five six seven eight nine ten eleven twelve";
    m_doc->TranslationVerses.SetAt(0, text);
    m_doc->TranslationEnglishVerses.SetAt(0, text);
    view->RedrawTargetGrid();
    view->RedrawEnglishGrid();
    for (CDatatbl* grid : {&view->TargetGrid, &view->EnglishGrid}) {
        float l, t, r, b;
        CellRect(*grid, 0, &l, &t, &r, &b);
        const QImage shot = Shot(*grid);
        // nothing at or past the edge, and a second and third line of words
        EXPECT_TRUE(Runs(shot, view->TextRightEdge, static_cast<int>(r), static_cast<int>(t), static_cast<int>(b)).empty());
        EXPECT_FALSE(Runs(shot, 0, view->TextRightEdge, static_cast<int>(t) + 40, static_cast<int>(t) + 60).empty());
    }
    // the English grid keeps a white background whatever the project's colour
    float l, t, r, b;
    CellRect(view->EnglishGrid, 0, &l, &t, &r, &b);
    EXPECT_EQ(Shot(view->EnglishGrid).pixelColor(static_cast<int>(r) - 5, static_cast<int>(b) - 5), QColor(Qt::white));
}

TEST_F(DrawTest, NothingIsDrawnWhileARowIsMeasured)
{
    OpenView();
    Place(view->TargetGrid, 60, 1);
    m_doc->TranslationVerses.SetAt(0, u"R~a b c");
    view->Measuring = TRUE;
    for (auto draw : {&CTranslationView::OnDrawCellGrid1246, &CTranslationView::OnDrawCellGrid1251,
             &CTranslationView::OnDrawCellGrid1248}) {
        long handled = 0;
        (view->*draw)(2, 0, 0, &handled);
        EXPECT_EQ(handled, 1);
    }
    view->RedrawTargetGrid();
    EXPECT_TRUE(RowInks(view->TargetGrid, 0).empty());
    view->Measuring = FALSE;
    view->RedrawTargetGrid();
    EXPECT_EQ(RowInks(view->TargetGrid, 0).size(), 4u);
}

}  // namespace
