// The target text view: printing the saved target text of a range, as
// running text with a hanging reference for one audience shown, or as two
// columns (the Computer's English beside the target text) for two to four,
// drawn on a printer context in its device units. Without a printer the
// document goes to a PDF file the person names.
#include "views/EditTranslation/EditTranslationView.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "shared/TextParts.h"
#include "views/GenerateText/PrinterDlg.h"

namespace {
// The page in the printer's device units.
constexpr int kPrintTop = 200;
// All positions are absolute on the page. The target column begins at 3300, which is the left
// margin of 200, the column width of 3000 and a gap of 100; a change to one of these has to be
// carried into the others.
constexpr int kPrintLeft = 200;
constexpr int kRunningRight = 4800;
constexpr int kRunningBottom = 6000;
constexpr int kColumnsBottom = 4500;
constexpr int kColumnWidth = 3000;
constexpr int kTargetColumnLeft = 3300;

// The fonts of a print, made for its context.
struct PrintFonts {
    CFont reference, kjv, target, source;
};
}  // namespace

CString CEditTranslationView::RemoveWordMarks(const CString& text)
{
    // The first mark has no blank before it and is taken off by itself; the others are found by
    // the blank in front. "|ab |cd e|f" becomes "ab cd e|f".
    CString out = text.Left(1) == u"|" ? text.Mid(1) : text;
    out.Replace(u" |", u" ");
    return out;
}

void CEditTranslationView::PausePrinting()
{
    // Two seconds on the injectable clock: the wait of a slow printer driver
    // between pages, without spinning.
    if (PrintPause)
        PrintPause(2000);
    else
        std::this_thread::sleep_for(std::chrono::seconds(2));
}

// Prints one line of a column from m_strRowText, leaves the rest there and returns the y of the
// next line. With nothing left it returns y unchanged, so a column that is finished stays where it
// is while the other goes on.
int CEditTranslationView::PrintColumnLine(int x, int y, int width, CFont* referenceFont, CFont* textFont, CDC* dc)
{
    if (m_strRowText.IsEmpty())
        return y;
    dc->SelectObject(textFont);
    const CSize blank = dc->GetTextExtent(CString(u" "));
    int used = 0;
    // What stands before the first "~" is the reference. It is cut off once printed, so the
    // following lines of the same verse start at the column's edge.
    const int tilde = m_strRowText.Find(u'~');
    if (tilde >= 0) {
        const CString reference = m_strRowText.Left(tilde);
        dc->SelectObject(referenceFont);
        dc->TextOut(x, y, reference);
        used = dc->GetTextExtent(reference).cx + blank.cx;
        m_strRowText = m_strRowText.Mid(tilde + 1);
        dc->SelectObject(textFont);
    }
    // Lets an overlong word through only at the start of a line. In a column of 3000, a word of
    // 3200 behind a reference breaks the line; on the next one `used` is 0 and no word is drawn,
    // so it is printed and the loop gets past it.
    BOOL drewWord = FALSE;
    while (!m_strRowText.IsEmpty()) {
        const int space = m_strRowText.Find(u' ');
        const CString word = space < 0 ? m_strRowText : m_strRowText.Left(space);
        const int w = dc->GetTextExtent(word).cx;
        // A word wider than the whole column still takes a line of its own,
        // so the column always comes to an end.
        if (used + w >= width && (drewWord || used > 0 || w < width))
            break;
        dc->TextOut(x + used, y, word);
        used += w + blank.cx;
        drewWord = TRUE;
        m_strRowText = space < 0 ? CString() : m_strRowText.Mid(space + 1);
    }
    // The line height is that of the text font, also for a line that holds only a reference.
    return y + blank.cy;
}

void CEditTranslationView::PrintColumnHeadings(int top, int left, int width, CFont* font, CDC* dc)
{
    // Headings are printed for two or three audiences; with four the columns go without them.
    if (m_nAudienceCount < 2 || m_nAudienceCount > 3)
        return;
    dc->SelectObject(font);
    // Centres by halving the free space: in a width of 3000 a heading of 1000 that starts from 200
    // is placed at 1200, 100 units above the column.
    const auto centred = [&](const CString& text, int from) {
        dc->TextOut(from + (width - dc->GetTextExtent(text).cx) / 2, top - 100, text);
    };
    if (m_bShowEnglish)
        centred(u"Computer's English", left);
    centred(u"Computer's " + m_pDoc->CurrentProjectName(), left + width + 50);
}

void CEditTranslationView::OnPrintText()
{
    // Five audiences have no layout.
    if (m_nAudienceCount > 4) {
        AfxMessageBox(u"Nothing is printed while five audiences are shown.  Please show at most four audiences "
                      u"(Setup), and then print this text.");
        return;
    }
    // Reads the default printer without showing a dialog; without one the device name stays empty,
    // which leads to the PDF file further down.
    CPrintDialog defaults(TRUE);
    const BOOL hasPrinter = defaults.GetDefaults();
    CPrinterDlg dlg(this);
    PrepareTextDialog(dlg, TRUE);
    dlg.DeviceName = hasPrinter ? defaults.GetDeviceName() : CString();
    dlg.PrinterName = dlg.DeviceName;
    dlg.ShowDoubleSpace = m_nAudienceCount == 1;
    dlg.ShowOtherLanguage = FALSE;
    dlg.ShowReferenceFormat = FALSE;
    if (dlg.DoModal() != IDOK)
        return;
    CString device = dlg.DeviceName;
    // The port name counts as a file name only when no device is chosen. If it is empty as well,
    // the person is asked, and cancelling there ends the printing before anything is opened.
    CString pdf = device.IsEmpty() ? dlg.PortName : CString();
    // Without a printer the text goes to a PDF file the person names.
    if (device.IsEmpty() && pdf.IsEmpty() &&
        !AskForExportFile(u"pdf", u"PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*||", pdf))
        return;
    const CVerseRange range{dlg.StartBook, dlg.StartChapter, dlg.StartVerse, dlg.EndBook, dlg.EndChapter, dlg.EndVerse};
    const BOOL running = m_nAudienceCount < 2;
    CPrinterDC dc;
    // StartDoc runs only when the context could be made, as the second test is skipped after a
    // failure of the first.
    if (!dc.CreatePrinterDC(device, pdf, !running, PrintResolution) || dc.StartDoc(u" ") <= 0) {
        AfxMessageBox(u"The text could not be printed: the printer or the file could not be opened.");
        return;
    }
    m_pDoc->ShowWaitCursor();
    PrintFonts fonts;
    // Made for the printer's context, so the point sizes follow its resolution. A font that cannot
    // be made is reported and the printing goes on.
    if (!fonts.reference.CreatePointFont(100, u"Arial", &dc))
        AfxMessageBox(u"Unable to create Reference font.");
    if (!fonts.kjv.CreatePointFont(120, u"Arial", &dc))
        AfxMessageBox(u"Unable to create KJV font.");
    // CreatePointFont counts in tenths of a point, so a size of 14 is passed as 140.
    if (!fonts.target.CreatePointFont(m_pDoc->GetTargetFontSize(m_bCCFont, CString()) * 10,
                                      m_pDoc->GetTargetFontName(m_bCCFont, CString()), &dc))
        AfxMessageBox(u"Unable to create target font.");
    if (!fonts.source.CreatePointFont(m_pDoc->GetSourceFontSize(m_nSourceTextType) * 10,
                                      m_pDoc->GetSourceFontName(m_nSourceTextType), &dc))
        AfxMessageBox(u"Unable to create source font.");
    const BOOL pairs = m_pDoc->SortingUnicodeFontType > 0;
    // Only changes the page; the caller has to set its own line or y back to the top.
    const auto newPage = [&] {
        dc.EndPage();
        if (pairs)
            PausePrinting();
        dc.StartPage();
    };
    // The saved verse without its annotation and word marks, so that only the text itself is
    // printed.
    const auto savedLine = [&](int b, int c, int v) {
        CString text;
        m_pDoc->GetSavedTargetVerse(text, b, c, v, m_nSourceTextType, FALSE, FALSE);
        return RemoveWordMarks(BeforeFirst(text, u"~!~"));
    };
    dc.StartPage();
    int b = range.StartBook, c = range.StartChapter, v = range.StartVerse;
    const int lineSteps = dlg.DoubleSpace ? 2 : 1;
    if (running) {
        dc.SelectObject(&fonts.target);
        // At least 1, because with a height of 0 the lines would all fall on one spot and no page
        // would ever be full.
        const int lineHeight = std::max<int>(dc.GetTextExtent(CString(u"Ag")).cy, 1);
        // Measures a reference with two-digit chapter and verse as a sample for the hanging
        // indent, then selects the target font again for the words that are measured next.
        const auto referenceWidth = [&](int book) {
            dc.SelectObject(&fonts.reference);
            const int w = dc.GetTextExtent(CReferenceUtils::FormatReference(book, 20, 20, m_nSourceTextType, m_pDoc) +
                                           u"  ").cx;
            dc.SelectObject(&fonts.target);
            return w;
        };
        int textLeft = kPrintLeft + referenceWidth(b);
        int line = 1;
        const auto down = [&](int lines) {
            line += lines;
            if (kPrintTop + line * lineHeight > kRunningBottom) {
                newPage();
                line = 1;
            }
        };
        // The range's end is what normally stops the loop; the count only keeps it finite should
        // that verse never be met.
        for (int steps = 0; steps < 100000; ++steps) {
            // A new book can have a longer name, so the indent is measured again at its first
            // verse.
            if (c == 1 && v == 1)
                textLeft = kPrintLeft + referenceWidth(b);
            dc.SelectObject(&fonts.reference);
            dc.TextOut(kPrintLeft, kPrintTop + line * lineHeight,
                       CReferenceUtils::FormatReference(b, c, v, m_nSourceTextType, m_pDoc) + u"   ");
            dc.SelectObject(&fonts.target);
            int x = textLeft;
            const CString text = savedLine(b, c, v);
            for (int at = 0; at < text.GetLength();) {
                const int blank = text.Find(u' ', at);
                // The word keeps the blank behind it, so its width includes the gap to the next
                // one. "ab cd" gives "ab " and then "cd", where `at` reaches the length and the
                // loop ends.
                const CString word = blank < 0 ? text.Mid(at) : text.Mid(at, blank - at + 1);
                at = blank < 0 ? text.GetLength() : blank + 1;
                const int w = dc.GetTextExtent(word).cx;
                // The second test keeps a word wider than the line from leaving an empty line
                // before it.
                if (x + w >= kRunningRight && x > textLeft) {
                    down(lineSteps);
                    x = textLeft;
                }
                dc.TextOut(x, kPrintTop + line * lineHeight, word);
                x += w;
            }
            // Tested before moving on, so the last verse of the range is printed too.
            if (range.IsEnd(b, c, v))
                break;
            CReferenceUtils::NextVerse(b, c, v, m_nSourceTextType, m_pDoc);
            // Verse 1 means that a new chapter has begun and adds two lines: with double spacing 4
            // instead of 2.
            down(lineSteps + (v == 1 ? 2 : 0));
        }
    } else {
        PrintColumnHeadings(kPrintTop, kPrintLeft, kColumnWidth, &fonts.reference, &dc);
        int englishY = kPrintTop, targetY = kPrintTop;
        for (int steps = 0; steps < 100000; ++steps) {
            // Stays empty when English is not shown; its column then prints nothing and only the
            // target column moves down.
            CString english;
            if (m_bShowEnglish) {
                CString text;
                english = BeforeFirst(m_pDoc->GetVerseText(text, b, c, v, m_nSourceTextType, u"English", TRUE, FALSE),
                                      u"~!~");
            }
            // The reference and its "~" are there even when the verse has no saved text, so each
            // verse prints at least its reference.
            CString target = CReferenceUtils::FormatReference(b, c, v, m_nSourceTextType, m_pDoc) + u"~" +
                             savedLine(b, c, v);
            if (pairs)
                PausePrinting();
            // Each turn prints one line of both columns. PrintColumnLine works on m_strRowText, so
            // each text is put in before its call and its rest taken back before the other column
            // uses the member.
            while (!english.IsEmpty() || !target.IsEmpty()) {
                m_strRowText = english;
                englishY = PrintColumnLine(kPrintLeft, englishY, kColumnWidth, &fonts.reference, &fonts.kjv, &dc);
                english = m_strRowText;
                m_strRowText = target;
                targetY = PrintColumnLine(kTargetColumnLeft, targetY, kColumnWidth, &fonts.reference, &fonts.target,
                                          &dc);
                target = m_strRowText;
                // As soon as one column passes the bottom both go to the new page, so the halves
                // of a verse stay side by side.
                if (englishY > kColumnsBottom || targetY > kColumnsBottom) {
                    newPage();
                    PrintColumnHeadings(kPrintTop, kPrintLeft, kColumnWidth, &fonts.reference, &dc);
                    englishY = targetY = kPrintTop;
                }
            }
            if (range.IsEnd(b, c, v))
                break;
            CReferenceUtils::NextVerse(b, c, v, m_nSourceTextType, m_pDoc);
            // Both columns go on from the lower one, so the next verse starts level. With 900 and
            // 1140 and a new chapter, both stand at 1180.
            englishY = targetY = std::max(englishY, targetY) + (v == 1 ? 40 : 0);
            // The lines above end at or over the limit, so only the 40 units of a new chapter can
            // cross it here; without this test the first line of the chapter would be printed too
            // low.
            if (englishY > kColumnsBottom) {
                newPage();
                PrintColumnHeadings(kPrintTop, kPrintLeft, kColumnWidth, &fonts.reference, &dc);
                englishY = targetY = kPrintTop;
            }
        }
    }
    dc.EndPage();
    const BOOL printed = dc.EndDoc() > 0;
    m_lastPrintPages = dc.GetPageCount();
    // Deleted while the fonts still exist, so none of them is destroyed while selected in the
    // context. The page count is read before this.
    dc.DeleteDC();
    m_pDoc->ShowArrowCursor();
    // Reported only after the context is closed and the cursor is back to the arrow, so the
    // message does not appear under the wait cursor.
    if (!printed)
        AfxMessageBox(u"The text could not be printed: the document could not be finished.");
}
