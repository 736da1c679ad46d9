#pragma once
// The Generate Text view on the demo project with its grids filled directly
// (the passage arrays by row), and what a person sees of a row: the runs of
// ink along its first line, each with its colour.
#include "tests/views/GenerateText/TranslationViewFixture.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QWidget>
#include <vector>

#include "platform/grid/DataGridQt.h"

class DrawTest : public TranslationViewTest {
public:
    enum class Ink { Black, Red, Blue, Other };
    struct InkRun {
        int left = 0, right = 0;  // pixel columns, inclusive
        Ink ink = Ink::Other;
    };

protected:
    CTranslationView* view = nullptr;

    void OpenView()
    {
        view = Open();
        ASSERT_NE(view, nullptr);
        // The grids are bound and the fonts made by the view's start; a
        // view that has not done so gets them here.
        const std::pair<CDatatbl*, int> grids[] = {{&view->TargetGrid, IDC_TV_TARGET_GRID},
            {&view->SavedTargetGrid, IDC_TV_SAVED_TARGET_GRID}, {&view->EnglishGrid, IDC_TV_ENGLISH_GRID}};
        for (auto [grid, id] : grids) {
            if (!grid->GetSafeHwnd())
                ASSERT_TRUE(grid->SubclassDlgItem(id, view));
        }
        if (!view->DifferencesCombo.GetSafeHwnd())
            ASSERT_TRUE(view->DifferencesCombo.SubclassDlgItem(IDC_TV_DIFFERENCES, view));
        if (!view->ArialFont.GetSafeHandle())
            view->ArialFont.CreatePointFont(100, u"Arial");
        if (!view->TargetFont.GetSafeHandle())
            view->TargetFont.CreatePointFont(120, u"Arial");
        if (!view->KjvFont.GetSafeHandle())
            view->KjvFont.CreatePointFont(120, u"Arial");
        view->SingleRowRedraw = FALSE;
        view->Measuring = FALSE;
        view->ResidueListLoaded = FALSE;
        for (int i = 0; i < m_doc->TranslationVerses.GetSize(); ++i) {
            m_doc->TranslationVerses.SetAt(i, CString());
            m_doc->TranslationOldTargetVerses.SetAt(i, CString());
            m_doc->TranslationEnglishVerses.SetAt(i, CString());
            m_doc->TranslationResidueVerses.SetAt(i, CString());
        }
    }

    // A grid shown at (10, top), 600 x 200, with `rows` rows of 30 pixels
    // and the spare last row; words wrap at 560.
    void Place(CDatatbl& grid, int top, long rows)
    {
        grid.MoveWindow(10, top, 600, 200);
        grid.ShowWindow(SW_SHOW);
        grid.SetAutoRedraw(TRUE);  // as a passage run switches it on
        CDataGrid* control = grid.GetGrid();
        if (control->GetColumnCount() == 0)
            control->SetColumnCount(1);
        control->SetColumnWidth(0, 570);
        grid.GetRows().SetCount(rows + 1);
        grid.GetRows().SetHeight(30);
        grid.GetRows().SetProp19(2, 0);
        view->TextRightEdge = 560;
        QApplication::processEvents();
    }

    static QWidget* Client(CDatatbl& grid) { return DataGridClient(*grid.GetGrid()); }
    static QImage Shot(CDatatbl& grid) { return Client(grid)->grab().toImage(); }

    static void CellRect(CDatatbl& grid, long row, float* l, float* t, float* r, float* b)
    {
        EXPECT_TRUE(grid.GetCells().GetItem(row, 0).GetRect(2, l, t, r, b));
    }

    // The width of a reference as the grids draw it.
    int ReferenceWidth(const CString& reference)
    {
        CClientDC dc(view);
        CFont* old = dc.SelectObject(&view->ArialFont);
        const int width = dc.GetTextExtent(reference).cx;
        dc.SelectObject(old);
        return width;
    }

    static Ink Classify(QColor c)
    {
        if (c.red() > 150 && c.green() < 110 && c.blue() < 110)
            return Ink::Red;
        if (c.blue() > 150 && c.red() < 110 && c.green() < 110)
            return Ink::Blue;
        if (c.red() < 110 && c.green() < 110 && c.blue() < 110)
            return Ink::Black;
        return Ink::Other;
    }

    // The runs of ink between y0 and y1 (gaps of two pixels or less joined),
    // each with the colour most of its strong pixels have.
    static std::vector<InkRun> Runs(const QImage& image, int x0, int x1, int y0, int y1)
    {
        std::vector<InkRun> runs;
        int gap = 99;
        int counts[4] = {0, 0, 0, 0};
        auto close = [&]() {
            if (runs.empty())
                return;
            int best = 0;
            for (int k = 1; k < 3; ++k)
                if (counts[k] > counts[best])
                    best = k;
            runs.back().ink = static_cast<Ink>(best);
            for (int& n : counts)
                n = 0;
        };
        for (int x = std::max(0, x0); x <= std::min(image.width() - 1, x1); ++x) {
            bool inked = false;
            for (int y = std::max(0, y0); y <= std::min(image.height() - 1, y1); ++y) {
                const Ink ink = Classify(image.pixelColor(x, y));
                if (ink != Ink::Other) {
                    inked = true;
                    ++counts[static_cast<int>(ink)];
                }
            }
            if (inked) {
                if (gap > 2) {
                    if (!runs.empty())
                        close();
                    runs.push_back({x, x, Ink::Other});
                }
                runs.back().right = x;
                gap = 0;
            } else {
                ++gap;
            }
        }
        close();
        return runs;
    }

    // The inks of a row's first line of text, left to right.
    std::vector<Ink> RowInks(CDatatbl& grid, long row)
    {
        float l, t, r, b;
        CellRect(grid, row, &l, &t, &r, &b);
        std::vector<Ink> inks;
        for (const InkRun& run : Runs(Shot(grid), static_cast<int>(l), static_cast<int>(r) - 1, static_cast<int>(t),
                 static_cast<int>(t) + 18))
            inks.push_back(run.ink);
        return inks;
    }
};

inline void PrintTo(DrawTest::Ink ink, std::ostream* os)
{
    *os << "KRB?"[static_cast<int>(ink)];
}
