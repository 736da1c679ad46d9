// Printing the analyses of a range of verses, landscape, in the printer's
// device units: per verse its reference, its plain text and its tokens drawn
// as the upper grid shows them. Without a printer the pages go to a PDF file.
#include <algorithm>
#include <tuple>

#include "docshared/TesselUtils.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "views/GenerateText/PrinterDlg.h"
#include "views/PropositionAnalysis/UtilitiesView.h"

namespace {

// Prints one verse after another on a single printer DC, from the start reference chosen in the
// dialog to its end reference. A run settles the printer or PDF file first, then creates the fonts
// on that DC and measures them, because the positions on the page are derived from those heights.
// Within a verse the plain text is wrapped word by word and the tokens column by column, and both
// share one set of line counters from which the current height is recomputed.
constexpr int kTop = 170;
constexpr int kLeft = 150;
constexpr int kRight = 2900;
// Bounds where a line may start, not where it ends: a line whose top is 2200 or less stays on the
// page, and its rows reach below that value.
constexpr int kBottom = 2200;

struct AnalysisFonts {
    CFont reference, gloss, target, source;
};

}  // namespace

BOOL CUtilitiesView::IsVerseOfText(int book, int chapter, int verse) const
{
    // The order matters: the book is checked before its chapters are counted, and the chapter
    // before its verses are counted, so no count is asked for a reference outside the text.
    return book >= 1 && book <= CReferenceUtils::GetBookCount(SourceTextType, Document) && chapter >= 1 &&
           chapter <= CReferenceUtils::GetChapterCount(book, SourceTextType) && verse >= 1 &&
           verse <= CReferenceUtils::GetVerseCount(book, chapter, SourceTextType, Document);
}

void CUtilitiesView::OnPrint()
{
    if (!Document)
        return;
    PrintAnalyses();
    // Printing loaded every verse into the working arrays.
    RedrawVerse();
}

void CUtilitiesView::PrintAnalyses()
{
    CQM1Doc& d = *Document;
    CPrintDialog defaults(TRUE);
    const BOOL hasPrinter = defaults.GetDefaults();
    CPrinterDlg dlg(this);
    dlg.PrintMode = TRUE;
    dlg.Document = &d;
    dlg.TextType = static_cast<::SourceTextType>(SourceTextType);
    d.GetRangeReferences(&dlg.StartBook, &dlg.StartChapter, &dlg.StartVerse, &dlg.EndBook, &dlg.EndChapter,
                         &dlg.EndVerse, SourceTextType);
    dlg.DeviceName = hasPrinter ? defaults.GetDeviceName() : CString();
    dlg.PrinterName = dlg.DeviceName;
    dlg.ShowDoubleSpace = FALSE;
    dlg.ShowNotes = FALSE;
    dlg.ShowOtherLanguage = FALSE;
    dlg.ShowReferenceFormat = FALSE;
    dlg.ShowEnglishAudience = FALSE;
    if (dlg.DoModal() != IDOK)
        return;
    // The verses are stepped until the end reference, which therefore has to
    // be one of the text's verses.
    for (const auto& [b, c, v] : {std::tuple{dlg.StartBook, dlg.StartChapter, dlg.StartVerse},
                                  std::tuple{dlg.EndBook, dlg.EndChapter, dlg.EndVerse}})
        if (!IsVerseOfText(b, c, v)) {
            CString message;
            message.Format(u"Nothing was printed: %i:%i:%i is not a verse of this text.", b, c, v);
            AfxMessageBox(message);
            return;
        }
    const CString device = dlg.DeviceName;
    // A chosen device wins. Without one the port name serves as the output file, and the file
    // dialog asks for a path when that is empty too.
    CString pdf = device.IsEmpty() ? dlg.PortName : CString();
    if (device.IsEmpty() && pdf.IsEmpty()) {
        CFileDialog file(FALSE, u"pdf", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         u"PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*||", this);
        if (file.DoModal() != IDOK)
            return;
        pdf = file.GetPathName();
    }
    CPrinterDC dc;
    if (!dc.CreatePrinterDC(device, pdf, TRUE) || dc.StartDoc(u" ") <= 0) {
        AfxMessageBox(u"The analyses could not be printed: the printer or the file could not be opened.");
        return;
    }
    CWaitCursor wait;
    AnalysisFonts fonts;
    // Point sizes are given in tenths, so 100 is 10 point, and the printer's DC is passed so that
    // the height comes out in its units.
    if (!fonts.reference.CreatePointFont(100, u"Arial", &dc))
        AfxMessageBox(u"Unable to create Reference font.");
    if (!fonts.gloss.CreatePointFont(120, u"Arial", &dc))
        AfxMessageBox(u"Unable to create gloss font.");
    if (!fonts.target.CreatePointFont(d.GetTargetFontSize(FALSE, CString()) * 10, d.GetTargetFontName(FALSE, CString()),
                                      &dc))
        AfxMessageBox(u"Unable to create target font.");
    if (!fonts.source.CreatePointFont(d.GetSourceFontSize(SourceTextType) * 10, d.GetSourceFontName(SourceTextType),
                                      &dc))
        AfxMessageBox(u"Unable to create source font.");
    CPen pen(PS_SOLID, 4, 0);
    dc.StartPage();
    CPen* oldPen = dc.SelectObject(&pen);
    auto height = [&](CFont& font) {
        dc.SelectObject(&font);
        return static_cast<int>(dc.GetTextExtent(CString(u"Ag")).cy);
    };
    // Measuring leaves the font selected in the DC, which the drawing of the verse text relies on.
    auto width = [&](CFont& font, const CString& text) {
        dc.SelectObject(&font);
        return static_cast<int>(dc.GetTextExtent(text).cx);
    };
    const int hs = height(fonts.source), ht = height(fonts.target), hr = height(fonts.reference),
              hg = height(fonts.gloss);
    // Three rows and 20 units of spacing. With heights of 60, 50 and 40 a line takes 170, and the
    // brackets stay between y and yb, 160 units apart.
    const int lineHeight = hs + ht + hr + 20;
    int b = dlg.StartBook, c = dlg.StartChapter, v = dlg.StartVerse;
    // The reference column is measured with chapter and verse 20, so it has room for two digits
    // each and keeps one width throughout a book.
    auto referenceWidth = [&](int book) {
        return width(fonts.reference,
                     CReferenceUtils::FormatReference(book, 20, 20, SourceTextType, &d) + u"  ");
    };
    int r = referenceWidth(b);
    // Counters for the current page: token lines, plain text lines and gaps between verses. They
    // are changed first, and moveDown then turns them into y.
    int n = 0, g = 0, gaps = 0;
    int y = kTop, yb = y + lineHeight - 10;
    // The top of the current line, on a new page when it would pass the
    // bottom.
    auto moveDown = [&]() {
        // With n 2, g 1, gaps 1, a lineHeight of 170 and hg of 50, y is 170 + 340 + 50 + 20 = 580.
        y = kTop + n * lineHeight + g * hg + gaps * 20;
        if (y > kBottom) {
            dc.EndPage();
            dc.StartPage();
            dc.SelectObject(&pen);
            n = g = gaps = 0;
            y = kTop;
        }
        yb = y + lineHeight - 10;
    };
    auto stroke = [&](std::initializer_list<POINT> points) {
        const POINT* p = points.begin();
        dc.MoveTo(p->x, p->y);
        for (++p; p != points.end(); ++p)
            dc.LineTo(p->x, p->y);
    };
    CTesselUtils tessel;
    for (;;) {
        int x = kLeft;
        dc.SelectObject(&fonts.reference);
        dc.TextOut(x, y, CReferenceUtils::FormatReference(b, c, v, SourceTextType, &d) + u"   ");
        x = kLeft + r;
        CString text;
        d.GetSourceVerse(text, b, c, v, SourceTextType, TRUE);
        for (int at = 0; at < text.GetLength();) {
            const int blank = text.Find(u' ', at);
            // The blank stays with its word so that its width is counted: "ab cd" gives "ab " and
            // then "cd".
            const CString word = blank < 0 ? text.Mid(at) : text.Mid(at, blank - at + 1);
            at = blank < 0 ? text.GetLength() : blank + 1;
            const int w = width(fonts.gloss, word);
            // A word wider than the whole line is still drawn after one move down, so the loop
            // advances in any case.
            if (x + w > kRight) {
                ++g;
                moveDown();
                x = kLeft + r;
                dc.SelectObject(&fonts.gloss);
            }
            dc.TextOut(x, y, word);
            x += w;
        }
        // Closes the last text line, so the tokens start below it even when the verse has no text.
        ++g;
        moveDown();
        // The count is held to 0 through kMaxTokens because it bounds the indexes into the working
        // arrays; a negative result prints no tokens.
        const int count = std::clamp(tessel.LoadVerse(b, c, v, SourceTextType, &d, TRUE, FALSE, FALSE), 0, kMaxTokens);
        x = kLeft + 100;
        for (int i = 0; i < count; ++i) {
            CString s = d.TranslationSourceWords[i];
            CString f = d.TranslationFeatures[i];
            f.TrimRight(u'.');
            CString t = d.TranslationTargetWords[i];
            // Episode and paragraph marks take no room.
            if (s == u"+" || s == u"|")
                continue;
            const BOOL opening = s == u"{" || s == u"[" || s == u"(";
            const BOOL closing = s == u"}" || s == u"]" || s == u")";
            CFont* sourceFont = &fonts.source;
            int w = 35;
            if (opening) {
                w = width(fonts.reference, f) + 30;
            } else if (!closing) {
                // A leading hyphen is dropped, and the rest is drawn in the reference font and
                // left unreversed.
                if (s.Left(1) == u"-") {
                    s = s.Mid(1);
                    sourceFont = &fonts.reference;
                } else if (SourceTextType == 0) {
                    s = CQM1Doc::ReverseTextKeepingMarks(s);
                }
                if (const int bracket = s.Find(u'['); bracket >= 0)
                    s = s.Left(bracket);
                if (const int bracket = t.Find(u'['); bracket >= 0)
                    t = t.Left(bracket);
                // The blanks separate the columns. They also keep a word from equalling one of the
                // bracket strings tested below.
                s += u"   ";
                f += u"   ";
                t += u"   ";
                w = std::max({width(*sourceFont, s), width(fonts.reference, f), width(fonts.target, t)});
            }
            if (x + w > kRight) {
                ++n;
                moveDown();
                x = kLeft + 100;
            }
            if (s == u"{") {
                // The shapes differ in height: with y 170 and yb 330 a brace spans 172 to 327, a
                // square bracket 178 to 319 and a parenthesis 182 to 315.
                stroke({{x + 18, y + 2}, {x, y + 2}, {x, yb - 3}, {x + 18, yb - 3}});
                stroke({{x + 18, y + 10}, {x + 8, y + 10}, {x + 8, yb - 11}, {x + 18, yb - 11}});
            } else if (s == u"}") {
                stroke({{x, y + 2}, {x + 18, y + 2}, {x + 18, yb - 3}, {x, yb - 3}});
                stroke({{x, y + 10}, {x + 8, y + 10}, {x + 8, yb - 11}, {x, yb - 11}});
            } else if (s == u"[") {
                stroke({{x + 18, y + 8}, {x, y + 8}, {x, yb - 11}, {x + 18, yb - 11}});
                stroke({{x + 18, y + 16}, {x + 8, y + 16}, {x + 8, yb - 19}, {x + 18, yb - 19}});
            } else if (s == u"]") {
                stroke({{x, y + 8}, {x + 18, y + 8}, {x + 18, yb - 11}, {x, yb - 11}});
                stroke({{x, y + 16}, {x + 8, y + 16}, {x + 8, yb - 19}, {x, yb - 19}});
            } else if (s == u"(") {
                stroke({{x + 16, y + 12}, {x, y + 12}, {x, yb - 15}, {x + 16, yb - 15}});
            } else if (s == u")") {
                stroke({{x, y + 12}, {x + 16, y + 12}, {x + 16, yb - 15}, {x, yb - 15}});
            }
            dc.SelectObject(&fonts.reference);
            if (opening) {
                dc.TextOut(x + (s == u"(" ? 12 : 15), y + hs, f);
            } else if (!closing) {
                dc.SelectObject(sourceFont);
                dc.TextOut(x, y, s);
                dc.SelectObject(&fonts.reference);
                dc.TextOut(x, y + hs, f);
                dc.SelectObject(&fonts.target);
                dc.TextOut(x, y + hs + hr, t);
            }
            x += w;
        }
        // Tested after the verse is drawn, so the end verse is printed too.
        if (b == dlg.EndBook && c == dlg.EndChapter && v == dlg.EndVerse)
            break;
        CReferenceUtils::NextVerse(b, c, v, SourceTextType, &d);
        ++n;
        ++gaps;
        // Chapter 1 verse 1 means a new book, whose name may need a different column width.
        if (c == 1 && v == 1)
            r = referenceWidth(b);
        if (v == 1)
            ++n;  // an empty line before a chapter
        moveDown();
    }
    dc.SelectObject(oldPen);
    dc.EndPage();
    const BOOL printed = dc.EndDoc() > 0;
    LastPrintPages = dc.GetPageCount();
    dc.DeleteDC();
    if (!printed)
        AfxMessageBox(u"The analyses could not be printed: the document could not be finished.");
}
