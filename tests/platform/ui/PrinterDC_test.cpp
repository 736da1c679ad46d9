// The printer's drawing context: pages of text in device units, written to a
// PDF file when no printer is named, and refusals said as results.
#include "platform/testing.h"
#include "platform/ui/qt/QtText.h"
#include "tests/platform/ui/PdfText.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {
namespace ZARN_UNITY_ID {

namespace {

CString PrintFolder()
{
    const CString folder = CTestEnvironment::OutputFolder() + u"/platform";
    QDir().mkpath(ToQString(folder));
    return folder;
}

TEST(PrinterDCTest, PagesOfTextGoToAPdfFileInDeviceUnits)
{
    const CString path = PrintFolder() + u"/printer-dc.pdf";
    QFile::remove(ToQString(path));
    CPrinterDC dc;
    ASSERT_TRUE(dc.CreatePrinterDC(CString(), path, TRUE));
    // Device units, landscape, and a point size measured in them, from the
    // context's making on.
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), CPrinterDC::Resolution);
    EXPECT_GT(dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
    EXPECT_GT(dc.GetDeviceCaps(HORZRES), 2900);
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(120, u"Arial", &dc));
    dc.SelectObject(&font);
    const int lineHeight = dc.GetTextExtent(u"Ag").cy;
    EXPECT_GE(lineHeight, 45);  // 12 points are 50 units at 300 per inch
    EXPECT_LE(lineHeight, 70);
    EXPECT_GT(dc.GetTextExtent(u"Nouns (noun)").cx, 200);
    ASSERT_GT(dc.StartDoc(u" "), 0);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), CPrinterDC::Resolution);

    ASSERT_GT(dc.StartPage(), 0);
    dc.TextOut(150, 170, u"Nouns (noun)");
    dc.TextOut(350, 170 + lineHeight, CString(u"Animacy"));
    dc.TextOut(550, 170 + 2 * lineHeight, CString(u"Human; "));
    dc.TextOut(550 + dc.GetTextExtent(u"Human; ").cx, 170 + 2 * lineHeight, CString(u"Thing"));
    ASSERT_GT(dc.EndPage(), 0);
    ASSERT_GT(dc.StartPage(), 0);
    dc.TextOut(150, 170, u"Verbs");
    ASSERT_GT(dc.EndPage(), 0);
    // One page at a time; the document's end ends an open page.
    ASSERT_GT(dc.StartPage(), 0);
    EXPECT_EQ(dc.StartPage(), SP_ERROR);
    ASSERT_GT(dc.EndDoc(), 0);
    EXPECT_EQ(dc.GetPageCount(), 3);
    EXPECT_EQ(dc.EndDoc(), SP_ERROR);

    const PdfText::Document pdf = PdfText::Read(ToQString(path));
    EXPECT_EQ(pdf.pageObjects, 3);
    ASSERT_EQ(pdf.pages.size(), 3u);
    EXPECT_EQ(pdf.pages[0], QStringList({u"Nouns (noun)"_qs, u"Animacy"_qs, u"Human; Thing"_qs}));
    EXPECT_EQ(pdf.pages[1], QStringList({u"Verbs"_qs}));
    EXPECT_TRUE(pdf.pages[2].isEmpty());
}

TEST(PrinterDCTest, AContextThatCannotBeHadOrAFileThatCannotBeMadeIsSaid)
{
    CPrinterDC dc;
    EXPECT_FALSE(dc.CreatePrinterDC(u"No Such Printer 4711", CString(), TRUE));
    EXPECT_FALSE(dc.CreatePrinterDC(CString(), CString(), TRUE));
    EXPECT_EQ(dc.StartDoc(u" "), SP_ERROR);

    ASSERT_TRUE(dc.CreatePrinterDC(CString(), u"/nonexistent-folder/printout.pdf", FALSE));
    EXPECT_EQ(dc.StartDoc(u" "), SP_ERROR);
    EXPECT_EQ(dc.StartPage(), SP_ERROR);
    EXPECT_FALSE(QFile::exists(u"/nonexistent-folder/printout.pdf"_qs));
    EXPECT_TRUE(dc.DeleteDC());
    EXPECT_FALSE(dc.DeleteDC());

    // A scripted run has no default printer, so a test never prints on paper.
    CTestScript script;
    CPrintDialog printDialog(FALSE);
    EXPECT_FALSE(printDialog.GetDefaults());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
