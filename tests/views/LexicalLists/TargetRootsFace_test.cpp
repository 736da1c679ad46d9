// Lexical Lists' target stems in the target face: at every size the font
// dialog offers and under source rows of each height a person can set, the
// stems are drawn whole, from the tops of their letters to their
// descenders; the source roots keep the source rows' height.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>

#include "document/QM1Doc.h"
#include "platform/grid/DataGridQt.h"
#include "resources/FrameIds.h"
#include "tests/support/DrawnInk.h"
#include "tests/support/GridScrollBar.h"
#include "tests/support/LayoutFits.h"  // runs the suite under both font sets
#include "tests/support/MainFrameFixture.h"
#include "views/LexicalLists/DiagnosticsView.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using V = CDiagnosticsView;

class TargetRootsFaceTest : public MainViewTest {
protected:
    V* OpenLists()
    {
        if (m_frame)
            m_frame->DestroyWindow();
        m_frame = nullptr;
        RegisterLexicalListsResources();
        OpenWithCommand(0, u"English");
        m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_LEXICAL_LISTS), 0), 0);
        QApplication::processEvents();
        return dynamic_cast<V*>(m_frame->GetActiveView());
    }
};

TEST_F(TargetRootsFaceTest, EveryStemIsDrawnWholeInTheTargetFace)
{
    for (const int rows : {5, 21, 50}) {
        GiveTheProjectRowsOf(m_folder.Path(), rows);
        V* view = OpenLists();
        ASSERT_NE(view, nullptr);
        CTestScript::Select(*view, V::IDC_CATEGORY, 1);  // Verbs: every row written at once
        CDataGrid& grid = *view->Grid.GetGrid();
        for (const char16_t* face : {u"C059", u"DejaVu Sans"}) {
            for (const int size : QFontDatabase::standardSizes()) {
                SCOPED_TRACE(CString(face).ToUtf8() + " " + std::to_string(size) + " pt over rows " +
                             std::to_string(rows) + " high");
                // As Lexicon Setup stores a chosen target font.
                ASSERT_TRUE(m_doc->SetTargetFontName(face, FALSE));
                ASSERT_TRUE(m_doc->SetTargetFontSize(size, FALSE));
                CTestScript::SetCheck(*view, V::IDC_TARGET_ROOTS, true);
                ASSERT_FALSE(view->ShowingSourceRoots);
                ASSERT_GE(grid.GetRowCount(), 2);
                const QImage shown = DataGridClient(grid)->grab().toImage();
                for (long row : {0L, 1L}) {
                    float l = 0, t = 0, r = 0, b = 0;
                    ASSERT_TRUE(grid.GetCellRect(row, 0, 0, &l, &t, &r, &b)) << "row " << row;
                    const QRect cell(static_cast<int>(l) + 1, static_cast<int>(t) + 1, static_cast<int>(r - l) - 2,
                        static_cast<int>(b - t) - 2);
                    // Drawn alone in a cell too high to cut it.
                    const QRect alone =
                        zarn_test::InkOfCellTextAlone(grid.GetCellValue(row, 0), grid.GetColumnFont(0), 400);
                    // Within a pixel: the cell's line may stand half a pixel
                    // off the one drawn alone; a cut row loses several.
                    EXPECT_NEAR(zarn_test::InkBounds(shown, cell).height(), alone.height(), 1)
                        << "row " << row << " (" << grid.GetCellValue(row, 0).ToUtf8() << ") " << grid.GetRowHeight(row)
                        << " high";
                }
                if (rows == 21 && size == 16 && face[0] == u'C') {
                    EXPECT_TRUE(CTestScript::SaveScreenshot(
                        *m_frame, CTestEnvironment::OutputFolder() + u"/ontology/lexical-lists-target-face.png"));
                }
                CTestScript::SetCheck(*view, V::IDC_SOURCE_ROOTS, true);
                EXPECT_FLOAT_EQ(grid.GetRowHeight(0), static_cast<float>(rows)) << "the source roots' rows";
            }
        }
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
