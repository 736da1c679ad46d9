// Grid arrangement from the settings string, row counts, row measuring and
// the passage description with its two check boxes.
#include <algorithm>

#include <QImage>
#include <QWidget>

#include "document/ReferenceUtils.h"
#include "tests/support/DrawnInk.h"
#include "tests/views/GenerateText/TranslationViewFixture.h"
#include "tests/views/GenerateText/ViewControls.h"

namespace {
namespace ZARN_UNITY_ID {

TEST_F(TranslationViewTest, ArrangeGridsPlacesTheGridsTheSettingsAskFor)
{
    CTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    // A wide screen holds the scan button at the end of the first row; on
    // 1024 x 768 it ends the second row, and outside compare mode the grids
    // start that much lower (`b`), ending where they did.
    struct Screen {
        int W, H, b;
    };
    for (const Screen screen : {Screen{1280, 1024, 0}, Screen{1024, 768, 25}}) {
        const int W = screen.W, H = screen.H, b = screen.b;
        AfxSetMonitorSize(W, H);
        const int B = (W - 30) / 2;
        struct Case {
            const char16_t* settings;
            int grids;
            UINT bitmap;
            int textRightEdge;
            CRect target;
            bool savedShown, englishShown;
        };
        const Case cases[] = {
            // Save mode, no English audience: the target grid alone, no label.
            {u"000000000000000", 1, 436, W - 48, CRect(10, 40 + b, W - 10, H - 140), false, false},
            // Demonstration: the same grid, the plain bitmap.
            {u"020000000000000", 1, 291, W - 48, CRect(10, 40 + b, W - 10, H - 140), false, false},
            // Compare without English: saved left, target right.
            {u"010000000000000", 2, 291, B - 35, CRect(B + 20, 75, 2 * B + 20, H - 140), true, false},
            // Save with English: English left, target right.
            {u"000000100000000", 2, 436, B - 35, CRect(B + 20, 50 + b, 2 * B + 20, H - 140), false, true},
            // Recording references in rules.
            {u"001000000000000", 1, 290, W - 48, CRect(10, 40 + b, W - 10, H - 140), false, false},
            // Preparing an adaptation also records references in rules.
            {u"010000000000010", 2, 439, B - 35, CRect(B + 20, 75, 2 * B + 20, H - 140), true, false},
            // The English box set but no audience chosen: no English grid.
            {u"00000010000000-1", 1, 436, W - 48, CRect(10, 40 + b, W - 10, H - 140), false, false},
        };
        for (const Case& c : cases) {
            const std::string name = CString(c.settings).ToUtf8() + " on " + std::to_string(W);
            view->ArrangeGrids(c.settings);
            const bool compare = view->OutputMode == 1;
            EXPECT_EQ(view->GridCount, c.grids) << name;
            EXPECT_EQ(view->SetupButton.GetShownBitmap(), c.bitmap) << name;
            EXPECT_EQ(view->TextRightEdge, c.textRightEdge) << name;
            EXPECT_EQ(PlaceOf(*view, view->TargetGrid), c.target) << name;
            EXPECT_EQ(Visible(*view, IDC_TV_SAVED_TARGET_GRID), c.savedShown) << name;
            EXPECT_EQ(Visible(*view, IDC_TV_SAVED_LABEL), c.savedShown) << name;
            EXPECT_EQ(Visible(*view, IDC_TV_ENGLISH_GRID), c.englishShown) << name;
            EXPECT_EQ(Visible(*view, IDC_TV_TARGET_LABEL), c.grids > 1) << name;
            EXPECT_EQ(Visible(*view, IDC_TV_DIFFERENCES), compare) << name;
            EXPECT_EQ(Visible(*view, IDC_TV_EXPORT_IMPORT), compare) << name;
            if (c.grids == 2) {
                CWnd& left = c.englishShown ? static_cast<CWnd&>(view->EnglishGrid) : view->SavedTargetGrid;
                EXPECT_EQ(PlaceOf(*view, left).left, 10) << name;
                EXPECT_EQ(PlaceOf(*view, left).Width(), B) << name;
                EXPECT_EQ(PlaceOf(*view, left).top, PlaceOf(*view, view->TargetGrid).top) << name;
            }
            // The scan button: the first row's end where the screen has room,
            // else the second row's, within the screen either way.
            const CRect scan = PlaceOf(*view, *view->GetDlgItem(IDC_TV_SCAN));
            const CRect expected = !compare && b == 0 ? CRect(1030, 8, 1210, 31)
                                                      : CRect(std::min(875, W - 190), 36, std::min(875, W - 190) + 180, 59);
            EXPECT_EQ(scan, expected) << name;
            EXPECT_LE(scan.right, W - 10) << name;
        }
    }
    AfxSetMonitorSize(1024, 768);
    const int H = 768;
    view->ArrangeGrids(u"010000000000010");
    EXPECT_TRUE(view->RecordReferencesInRules);
    EXPECT_EQ(PlaceOf(*view, *view->GetDlgItem(IDC_TV_ACCESS_CODE)), CRect(0, H - 150, 9, H - 141));
}

// The Setup button's word reads whole and large enough to tell its "e" from
// a "c": taller ink than the form's small text gives, and not cut.
TEST_F(TranslationViewTest, TheSetupButtonsWordIsDrawnLegibly)
{
    CTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    view->ArrangeGrids(u"020000000000000");  // the black-on-white face
    ASSERT_EQ(view->SetupButton.GetShownBitmap(), 291u);
    QApplication::processEvents();
    const QImage face = view->SetupButton.GetWidget()->grab().toImage();
    const QRect inside = face.rect().adjusted(3, 3, -3, -3);
    const QRect ink = zarn_test::InkBounds(face, inside);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.height(), 11) << "the word stands " << ink.height() << " pixels high";
    EXPECT_GT(ink.left(), inside.left()) << "cut at the left";
    EXPECT_LT(ink.right(), inside.right()) << "cut at the right";
    face.save(CString(CTestEnvironment::OutputFolder() + u"/views/generate-text-setup-button.png").ToUtf8().c_str());
}

TEST_F(TranslationViewTest, ThreeGridsStackInEqualBands)
{
    CTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    const int W = 1024, H = 768;
    const int G = (H - 35 - 165) / 3 - 18;  // compare mode
    view->ArrangeGrids(u"01000011000000000000");
    EXPECT_EQ(PlaceOf(*view, view->EnglishGrid), CRect(10, 80, W - 10, 80 + G));
    EXPECT_EQ(PlaceOf(*view, view->SavedTargetGrid), CRect(10, 80 + G + 18, W - 10, 80 + 2 * G + 18));
    EXPECT_EQ(PlaceOf(*view, view->TargetGrid), CRect(10, 80 + 2 * (G + 18), W - 10, 80 + 3 * G + 36));
    EXPECT_EQ(PlaceOf(*view, *view->GetDlgItem(IDC_TV_TARGET_LABEL)).top, 80 + 2 * (G + 18) - 15);
    EXPECT_EQ(view->TextRightEdge, W - 48);
}

TEST_F(TranslationViewTest, ResetGridsCountsTheVersesOfTheChapterInHand)
{
    CTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    view->ArrangeGrids(u"01000011000000000000");
    view->SourceTextType = EnglishBible;
    view->StartBook = 8, view->StartChapter = 1, view->StartVerse = 5;
    const int chapter2 = CReferenceUtils::GetVerseCount(8, 2, EnglishBible, m_doc.get());
    ASSERT_GT(chapter2, 0);
    struct Case {
        int endChapter, endVerse, currentBook, currentChapter, rows;
    };
    const Case cases[] = {
        {1, 12, 8, 1, 8},                  // start and end chapter: 5-12
        {4, 3, 8, 2, chapter2},            // a chapter in between: all its verses
        {4, 3, 8, 4, 3},                   // the end chapter
        {4, 3, 99, 1, 50},                 // unknown to the reference tables
    };
    for (const Case& c : cases) {
        view->EndBook = 8, view->EndChapter = c.endChapter, view->EndVerse = c.endVerse;
        view->CurrentBook = c.currentBook, view->CurrentChapter = c.currentChapter;
        view->ResetGrids(0);
        for (CDatatbl* grid : {&view->TargetGrid, &view->SavedTargetGrid, &view->EnglishGrid}) {
            EXPECT_EQ(grid->GetRows().GetCount(), c.rows + 1) << c.currentChapter;
            EXPECT_EQ(grid->GetRows().GetItem(0).GetHeight(), 25.0f);
        }
        int lower = 0, upper = 0;
        dynamic_cast<CSpinButtonCtrl*>(view->GetDlgItem(IDC_TV_SPIN))->GetRange(lower, upper);
        EXPECT_EQ(upper, c.rows);
    }
    view->ResetGrids(7);
    EXPECT_EQ(view->TargetGrid.GetRows().GetCount(), 8);
}

TEST_F(TranslationViewTest, MeasuringGivesARowTheLinesItsWordsNeed)
{
    CTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    view->ArrangeGrids(u"01000011000000000000");
    view->ResetGrids(5);
    view->CurrentRow = 0;
    auto measure = [&](const CString& text) {
        view->NewTargetText = text;
        view->MeasureTargetRow();
        EXPECT_FALSE(view->Measuring);
        return static_cast<int>(view->TargetGrid.GetRows().GetItem(0).GetHeight());
    };
    EXPECT_EQ(measure(u"Ruth 1:1~"), 20);  // no words: the least height
    const int oneLine = measure(u"Ruth 1:1~In the days");
    const int L = oneLine - 4;
    ASSERT_GT(L, 0);
    // The annotated structure and the "|" marks take no room.
    EXPECT_EQ(measure(u"Ruth 1:1~In |the days~!~(NP In_[P] the days)"), oneLine);
    // A word too wide for what is left of the first line wraps, first or not.
    view->TextRightEdge = 120;
    EXPECT_EQ(measure(u"Ruth 1:1~Elimelechmoabitessfamily"), 2 * L + 4);
    view->TextRightEdge = 1000;
    CString many = u"Ruth 1:1~";
    for (int i = 0; i < 60; ++i)
        many += u"judges ";
    const int tall = measure(many);
    EXPECT_GT(tall, oneLine);
    EXPECT_EQ((tall - 4) % L, 0);

    // Aligning a row takes the taller of the target and the other grids.
    view->SavedTargetGrid.GetRows().GetItem(0).SetHeight(static_cast<float>(tall + 30));
    view->EnglishGrid.GetRows().GetItem(0).SetHeight(static_cast<float>(tall + 30));
    view->AlignGrids(TRUE);
    EXPECT_EQ(static_cast<int>(view->TargetGrid.GetRows().GetItem(0).GetHeight()), tall + 30);
}

TEST_F(TranslationViewTest, TheTwoPassageBoxesExcludeEachOtherAndDescribeTheirList)
{
    CTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    // Multiple texts: Ruth 1:1-5 not included, then Ruth 1:2-4 included.
    ASSERT_TRUE(m_doc->SetPassageList(u"4^8^1^1^8^1^5^1^0^1|4^8^1^2^8^1^4^2^1^1|", 1));
    // Problem texts: nothing included.
    ASSERT_TRUE(m_doc->SetPassageList(u"4^8^1^1^8^1^5^1^0^1|", 2));
    const CString range = view->DescribeRange();
    const CString audience = m_doc->GetAudienceName(1, CString());
    const CString ruth = u"Ruth 1:2 - Ruth 1:4" + (audience.IsEmpty() ? CString() : u" (" + audience + u")");

    CTestScript::SetCheck(*view, IDC_TV_PROBLEM_TEXTS, true);
    EXPECT_TRUE(view->PassageText.IsEmpty());  // no included passage
    EXPECT_EQ(m_doc->GetTranslationText(), 2);

    CTestScript::SetCheck(*view, IDC_TV_MULTIPLE_TEXTS, true);
    EXPECT_FALSE(view->IsDlgButtonChecked(IDC_TV_PROBLEM_TEXTS));
    EXPECT_EQ(view->PassageText, ruth);
    EXPECT_EQ(view->SourceTextType, EnglishBible);
    EXPECT_EQ(m_doc->GetTranslationText(), 1);
    CString shown;
    view->GetDlgItemText(IDC_TV_PASSAGE_TEXT, shown);
    EXPECT_EQ(shown, ruth);

    CTestScript::SetCheck(*view, IDC_TV_PROBLEM_TEXTS, true);
    EXPECT_FALSE(view->IsDlgButtonChecked(IDC_TV_MULTIPLE_TEXTS));
    CTestScript::SetCheck(*view, IDC_TV_PROBLEM_TEXTS, false);
    EXPECT_EQ(view->PassageText, view->DescribeRange());
    EXPECT_EQ(m_doc->GetTranslationText(), 0);
    EXPECT_TRUE(view->DescribeFirstPassage(CString()).IsEmpty());
}

}  // namespace ZARN_UNITY_ID
}  // namespace
