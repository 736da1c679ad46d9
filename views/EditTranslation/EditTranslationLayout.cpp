/*
 * Turns the setup string and a monitor size into grid rectangles, and verses into grid rows and
 * back to scroll positions. The view reads the setup first, then asks for the place of each shown
 * grid and the wrapping width. Nothing here keeps state, so the results depend on the arguments
 * alone.
 */
#include "views/EditTranslation/EditTranslationLayout.h"

#include <algorithm>

#include "views/GenerateText/TranslationSetupString.h"

CEditTranslationSetup CEditTranslationSetup::Read(const CString& setup, BOOL wideScreen)
{
    using S = CTranslationSetupString;
    CEditTranslationSetup s;
    s.ShowEnglish = S::IsSet(setup, 0);
    s.WideScreen = wideScreen;
    s.AudienceCount = 0;
    for (int n = 0; n < 5; ++n) {
        s.ShowAudience[n] = S::IsSet(setup, 7 + n);
        if (s.ShowAudience[n])
            ++s.AudienceCount;
    }
    // The count is used as a divisor, so it stays at least 1; AnyAudience still tells that no
    // audience is shown.
    if (s.AudienceCount == 0)
        s.AudienceCount = 1;
    return s;
}

BOOL CEditTranslationSetup::AnyAudience() const
{
    for (BOOL shown : ShowAudience)
        if (shown)
            return TRUE;
    return FALSE;
}

namespace EditTranslationLayout {

void SplitRowText(const CString& row, CString& label, CString& body)
{
    const int tilde = row.Find(u'~');
    label = tilde < 0 ? CString() : row.Left(tilde);
    body = tilde < 0 ? row : row.Mid(tilde + 1);
}

CRect GridRect(const CEditTranslationSetup& setup, int slot, int position, CSize monitor)
{
    const int W = monitor.cx;
    const int H = monitor.cy;
    const int n = setup.AudienceCount > 0 ? setup.AudienceCount : 1;
    const bool english = slot > 5;
    int x, y, w, h;
    if (setup.WideScreen) {
        // On a 1920 pixel wide monitor with two audiences w is 1890 / 2 - 5 = 940, and x is 10 and
        // then 960.
        w = (W - 30) / n - 5;
        x = (position - 1) * (w + 10) + 10;
        h = setup.ShowEnglish ? (H - 210) / 2 - 10 : H - 210;
        y = english ? 70 + h + 20 : 70;
    } else {
        // With H 1080 and two audiences a band is 445 pixels: grids start at 70 and 515, and the
        // 18 pixels left between them hold the next label, which is 15 high.
        const int band = (H - 190) / n;
        h = band - 18;
        y = (position - 1) * band + 70;
        x = english ? (W - 30) / 2 + 15 : 10;
        w = setup.ShowEnglish ? (W - 30) / 2 : W - 20;
    }
    return CRect(x, y, x + w, y + h);
}

CRect LabelRect(const CRect& grid)
{
    return CRect(grid.left + 5, grid.top - 15, grid.left + grid.Width(), grid.top);
}

int TextWidth(const CEditTranslationSetup& setup, CSize monitor)
{
    const int n = setup.AudienceCount > 0 ? setup.AudienceCount : 1;
    if (setup.WideScreen)
        return (monitor.cx - 48) / n - 20;
    return setup.ShowEnglish ? (monitor.cx - 48) / 2 - 20 : monitor.cx - 48;
}

int ChapterRowCount(int verseCount, int book, int chapter, const CVerseRange& range)
{
    int rows = verseCount;
    if (range.IsFirstChapter(book, chapter)) {
        // A chapter of 31 verses entered at verse 5 has 27 rows; if the range also ends there at
        // verse 10, it has 6.
        rows -= range.StartVerse - 1;
        if (range.IsLastChapter(book, chapter) && range.EndVerse >= range.StartVerse)
            rows = range.EndVerse - range.StartVerse + 1;
    } else if (range.IsLastChapter(book, chapter)) {
        rows = range.EndVerse;
    }
    return rows < 0 ? 0 : rows;
}

int RowOfVerse(int book, int chapter, int verse, const CVerseRange& range)
{
    // With start verse 5, verse 7 is in row 2. A verse before the start gives a negative row.
    if (range.IsFirstChapter(book, chapter) && range.StartVerse > 1)
        return verse - range.StartVerse;
    return verse - 1;
}

int WheelTopRow(int top, int delta, int rowCount)
{
    if (delta < 0) {
        if (delta >= -120)
            return top < rowCount - 1 ? top + 1 : top;
        if (delta >= -240)
            return top + 5 < rowCount ? top + 5 : rowCount - 1;
        // Near the end a ten-row step shrinks to five, then to the last row: with 30 rows, 12 goes
        // to 22, 22 to 27 and 27 to 29.
        if (top + 10 < rowCount)
            return top + 10;
        return top + 5 < rowCount ? top + 5 : rowCount - 1;
    }
    if (delta <= 120)
        return top > 0 ? top - 1 : top;
    if (delta <= 240)
        return top > 5 ? top - 5 : 0;
    if (top > 10)
        return top - 10;
    return top > 5 ? top - 5 : 0;
}

}  // namespace EditTranslationLayout
