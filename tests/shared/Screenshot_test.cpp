// Screenshots of a templated dialog holding a grid with Greek and Hebrew
// text and a rich edit, saved as PNG files under the build folder
// (test-output/) so that anyone can look at what a person would see.
#include "platform/testing.h"
#include "shared/Datatbl.h"
#include "shared/RichEdit3Ctrl.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QImage>

#include "platform/ui/qt/QtText.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

enum : UINT { IDD_SCREENSHOT = 9301 };
enum : int { IDC_LEXICON = 1000, IDC_COMMENT = 1001 };

// Three headings and three widths, one for each of the .cols columns. The template below stores a
// pointer to this object, so it sits at namespace scope, where it outlives the dialog built from
// it.
const DatatblDesign kLexiconDesign{
    .cols = 3, .headings = {u"Source Stem", u"Sense", u"Target Stem"}, .widths = {140.0f, 50.0f, 160.0f}};

class CLexiconDlg : public CDialog {
public:
    CLexiconDlg() : CDialog(IDD_SCREENSHOT) {}
    CDatatbl m_grid;
    CRichEdit3Ctrl m_comment;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_LEXICON, m_grid); }
    BOOL OnInitDialog() override
    {
        // The base call runs DoDataExchange, which ties m_grid to the control IDC_LEXICON; filling
        // the grid before it would reach no window.
        CDialog::OnInitDialog();
        const CString rows[][3] = {
            {u"λόγος", u"A", u"word"},
            {u"ἀγάπη", u"A", u"love"},
            {u"בְּרֵאשִׁית", u"A", u"beginning"},
            {u"שָׁלוֹם", u"B", u"peace, well-being"},
        };
        // Redraw stays off until the rows and the cell colour are in, so the grid paints once with
        // its final content.
        m_grid.SetAutoRedraw(FALSE);
        m_grid.GetRows().RemoveAll();
        for (const auto& row : rows) {
            CDatatblValue values;
            values.CreateArray(3);
            for (long c = 0; c < 3; ++c)
                values.SetElement(row[c], c);
            m_grid.GetRows().Add(-2, values);
        }
        m_grid.GetCells().GetItem(1, 2).SetBackColor(RGB(255, 255, 180));
        m_grid.SetAutoRedraw(TRUE);
        // The rich edit is made at run time, as the program's dialogs make theirs.
        CRect area(7, 93, 253, 123);
        // The rectangle is in dialog units, like the template, and becomes pixels here. In those
        // units the edit lines up with the grid (7 to 7 + 246 = 253) and fits between the grid's
        // bottom at 7 + 80 = 87 and the buttons' top at 129.
        MapDialogRect(&area);
        m_comment.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_MULTILINE, area, this, IDC_COMMENT);
        m_comment.SetText(u"λόγος — word\r\nבְּרֵאשִׁית — in the beginning", 1200);
        return TRUE;
    }
};

TEST(ScreenshotTest, DialogWithGreekAndHebrewGridAndRichEdit)
{
    AfxRegisterTemplate({.id = IDD_SCREENSHOT,
        .caption = u"Source and Target Lexicon",
        .cx = 260,
        .cy = 150,
        .controls = {
            rc::Grid(IDC_LEXICON, &kLexiconDesign, 7, 7, 246, 80),
            rc::DefPushButton(u"OK", IDOK, 145, 129, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 203, 129, 50, 14),
        }});
    const CString path = CTestEnvironment::OutputFolder() + u"/shared/lexicon-grid-dialog.png";
    CTestScript person;
    // DoModal blocks until the dialog closes, so the handler is registered first and ends with
    // Cancel. Pending events are processed before the pictures are taken, so that both controls
    // have been painted.
    person.OnDialog<CLexiconDlg>([&](CLexiconDlg& dlg) {
        QApplication::processEvents();
        EXPECT_TRUE(CTestScript::SaveScreenshot(dlg, path));
        EXPECT_TRUE(CTestScript::SaveScreenshot(dlg.m_grid, CTestEnvironment::OutputFolder() + u"/shared/lexicon-grid.png"));
        CTestScript::Click(dlg, IDCANCEL);
    });
    CLexiconDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);

    // Reads the saved file back, which proves that a readable picture reached the disk. The size
    // limits are loose because the template's 260 by 150 units turn into pixels according to the
    // font.
    const QImage shot(ToQString(path));
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(shot.width(), 300);
    EXPECT_GT(shot.height(), 150);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
