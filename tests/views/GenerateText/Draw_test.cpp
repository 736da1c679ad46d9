// What the Generate Text view draws in its grids: the words of a row, red
// where the new text differs from the saved text, the reference's colour and
// residue topics, right-to-left placement, and drawing that records nothing.
#include "tests/views/GenerateText/DrawSupport.h"

namespace {
namespace ZARN_UNITY_ID {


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
    // Each grid's handler in turn (called directly: GCC's undefined-behaviour
    // check misreads a call through a member pointer in an unoptimised test).
    for (int grid = 0; grid < 3; ++grid) {
        long handled = 0;
        if (grid == 0)
            view->OnDrawCellGrid1246(2, 0, 0, &handled);
        else if (grid == 1)
            view->OnDrawCellGrid1251(2, 0, 0, &handled);
        else
            view->OnDrawCellGrid1248(2, 0, 0, &handled);
        EXPECT_EQ(handled, 1) << "grid " << grid;
    }
    view->RedrawTargetGrid();
    EXPECT_TRUE(RowInks(view->TargetGrid, 0).empty());
    view->Measuring = FALSE;
    view->RedrawTargetGrid();
    EXPECT_EQ(RowInks(view->TargetGrid, 0).size(), 4u);
}

// While a passage runs the grid is repainted for each verse: the verses
// generated before stay shown.
TEST_F(DrawTest, EarlierRowsStayShownWhileAPassageRuns)
{
    OpenView();
    Place(view->TargetGrid, 60, 3);
    m_doc->TranslationVerses.SetAt(0, u"R~a b c");
    m_doc->TranslationVerses.SetAt(1, u"S~d e");
    view->SingleRowRedraw = TRUE;
    view->CurrentRow = 1;
    view->RedrawTargetGrid();
    EXPECT_EQ(RowInks(view->TargetGrid, 0).size(), 4u);
    EXPECT_EQ(RowInks(view->TargetGrid, 1).size(), 3u);
}

}  // namespace

namespace {

// Ruth 1:1-5 as the loop shows them: the new text, the saved text (some
// verses saved before the grammar changed), the English text, and verse 3
// marked as residue with topic 1.
struct ShownVerse {
    const char16_t* reference;
    const char16_t* newText;
    const char16_t* savedText;
    const char16_t* englishText;
    const char16_t* residue;
};
const ShownVerse RuthVerses[] = {
    {u"Ruth 1:1", u"A famine happened in the land.", u"A famine happened in the land.",
        u"A famine happened in the land.", u""},
    {u"Ruth 1:2", u"The name was Elimelech.", u"His name was Elimelech.", u"The name was Elimelech.", u""},
    {u"Ruth 1:3", u"Elimelech died.", u"Elimelech died there.", u"Elimelech died.", u"Elimelech died.~@~1"},
    {u"Ruth 1:4", u"The sons married Moabite women.", u"The sons married women of Moab.",
        u"The sons married Moabite women.", u""},
    {u"Ruth 1:5", u"Mahlon died.", u"Mahlon died.", u"Mahlon died.", u""},
};

class DrawPictureTest : public DrawTest {
protected:
    // The verses shown as the passage loop shows them, row by row, in the
    // grids the settings arranged (compare mode with an English audience:
    // three stacked grids).
    void ShowRuth()
    {
        m_doc->AddResidueTopicName(u"Verb tense");
        for (CDatatbl* grid : {&view->EnglishGrid, &view->SavedTargetGrid, &view->TargetGrid})
            grid->SetAutoRedraw(TRUE);  // as a passage run switches it on
        view->ResetGrids(5);
        for (int i = 0; i < 5; ++i) {
            const ShownVerse& v = RuthVerses[i];
            const CString reference = CString(v.reference) + u"~";
            view->CurrentRow = i;
            view->EnglishVerseText = reference + v.englishText;
            view->SavedTargetText = reference + v.savedText;
            view->NewTargetText = reference + v.newText + u"~!~structure";
            m_doc->TranslationEnglishVerses.SetAt(i, view->EnglishVerseText);
            m_doc->TranslationOldTargetVerses.SetAt(i, view->SavedTargetText);
            m_doc->TranslationResidueVerses.SetAt(i, v.residue);
            m_doc->TranslationVerses.SetAt(i, view->NewTargetText);
            view->MeasureEnglishRow();
            view->RedrawEnglishGrid();
            view->MeasureSavedTargetRow();
            view->RedrawSavedTargetGrid();
            view->MeasureTargetRow();
            view->RedrawTargetGrid();
        }
        // scrolled back to the first verse
        for (CDatatbl* grid : {&view->EnglishGrid, &view->SavedTargetGrid, &view->TargetGrid})
            grid->GetRows().SetProp19(2, 0);
        QApplication::processEvents();
    }
    void Save(const char16_t* name)
    {
        EXPECT_TRUE(CTestScript::SaveScreenshot(*m_frame, CTestEnvironment::OutputFolder() + u"/views/" + name));
    }
};

TEST_F(DrawPictureTest, APassageWithDifferences)
{
    OpenView();
    ASSERT_EQ(view->GridCount, 3);
    ShowRuth();
    Save(u"generate-text-differences.png");
    // Verse 2 differs in its first word, verse 3 is residue (blue), 1 agrees.
    const auto agreeing = RowInks(view->TargetGrid, 0);
    EXPECT_EQ(agreeing, std::vector<Ink>(agreeing.size(), K));
    const auto differing = RowInks(view->TargetGrid, 1);
    ASSERT_FALSE(differing.empty());
    EXPECT_EQ(differing.front(), R);
    EXPECT_EQ(differing.back(), K);
    ASSERT_FALSE(RowInks(view->TargetGrid, 2).empty());
    EXPECT_EQ(RowInks(view->TargetGrid, 2).front(), B);
}

TEST_F(DrawPictureTest, ARightToLeftPassage)
{
    OpenView();
    ASSERT_TRUE(m_doc->SetFlagProperty(25, 1));  // the project's RightToLeft setting
    ASSERT_EQ(m_doc->RightToLeft, 1);
    ShowRuth();
    Save(u"generate-text-right-to-left.png");
    // The new text's references stand at the right edge of the text.
    float l, t, r, b;
    CellRect(view->TargetGrid, 0, &l, &t, &r, &b);
    const auto runs = Runs(Shot(view->TargetGrid), static_cast<int>(l), static_cast<int>(r), static_cast<int>(t),
                           static_cast<int>(t) + 16);
    ASSERT_FALSE(runs.empty());
    EXPECT_NEAR(runs.back().right, view->TextRightEdge, 3);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
