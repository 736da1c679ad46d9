// Hover help of the feature-value picker: the examples of the value under
// the pointer, or the comment of a target feature or a copied feature over
// its heading, in a small read-only box beside the cell.
#include "docshared/WordFeaturesDlg.h"

#include "document/QM1Doc.h"
#include "shared/TextParts.h"

#include <algorithm>

namespace {

// The lines of a text broken at CR LF.
}  // namespace

// Builds the format ShowHelpAt applies to a selection. A twips of 0 leaves CFM_SIZE out of the
// mask, so the text keeps its size; 180 means 9 points. Bold is masked with no effect set, so it
// is turned off unless the caller sets CFE_BOLD afterwards.
CHARFORMAT2 CWordFeaturesDlg::FaceFormat(const CString& face, long twips)
{
    CHARFORMAT2 cf;
    cf.dwMask = CFM_FACE | CFM_BOLD | (twips > 0 ? CFM_SIZE : 0);
    cf.dwEffects = 0;
    cf.yHeight = twips;
    const int n = std::min(face.GetLength(), static_cast<int>(LF_FACESIZE) - 1);
    for (int i = 0; i < n; ++i)
        cf.szFaceName[i] = face[i];
    cf.szFaceName[n] = 0;
    return cf;
}

void CWordFeaturesDlg::OnGridMouseMove(short, short, long x, long y)
{
    ShowHelpAt(x, y);
}

void CWordFeaturesDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    HidePopup();
    CDialog::OnMouseMove(nFlags, point);
}

void CWordFeaturesDlg::HidePopup()
{
    if (!PopupShown)
        return;
    HelpPopup.ShowWindow(SW_HIDE);
    PopupShown = false;
    Grid.Invalidate();
    Grid.UpdateWindow();
}

// Gets one value's example out of the text for the whole feature, which is kept until the category
// or feature changes. Both numbers count from 1, and an empty string means no example.
CString CWordFeaturesDlg::GetValueExample(int feature, int value)
{
    if (!Document)
        return CString();
    if (ExampleCategory != ShownCategory || ExampleFeature != feature) {
        // The key is stored before the lookup, so a feature without a name leaves an empty text
        // and is not looked up on every mouse move.
        ExampleCategory = ShownCategory;
        ExampleFeature = feature;
        ExampleText.Empty();
        // In mode 31 the columns stand for features of category 105 from the fourth on: feature 1
        // asks for feature 4.
        const int category = Mode == 31 ? 105 : ShownCategory;
        const CString name = Document->GetFeatureName(category, Mode == 31 ? feature + 3 : feature, FALSE, CString());
        if (name.IsEmpty())
            return CString();
        ExampleText = Document->GetFeatureExamples(category, name);
    }
    int start = 0;
    // An item counts when a bar closes it. With "a|b|" value 2 passes the bar at 1, finds the next
    // at 3 and returns "b"; value 3 gets nothing.
    for (int item = 1;; ++item) {
        const int bar = ExampleText.Find(u'|', start);
        if (bar < 0)
            return CString();
        if (item == value)
            return ExampleText.Mid(start, bar - start);
        start = bar + 1;
    }
}

// Moves the run positions that lie behind a new line break. They count from 1 and position is the
// number of characters before the break, so larger ones grow by the two characters of CR LF:
// "3,12" with 10 becomes "3,14".
CString CWordFeaturesDlg::ShiftRunPositions(const CString& runs, int position)
{
    CString shifted;
    int start = 0;
    while (start < runs.GetLength()) {
        const int comma = runs.Find(u',', start);
        const CString item = comma < 0 ? runs.Mid(start) : runs.Mid(start, comma - start);
        int n = _ttoi(item);
        if (n > position)
            n += 2;
        if (!shifted.IsEmpty())
            shifted += u",";
        shifted += Decimal(n);
        if (comma < 0)
            break;
        start = comma + 1;
    }
    return shifted;
}

// Counts the breaks lying wholly before a position counted from 0. In "ab", CR LF, "cd" position 3
// is inside the break and gives 0, while position 4 gives 1.
int CWordFeaturesDlg::CountLineBreaks(const CString& text, int position)
{
    int count = 0;
    for (int at = text.Find(u"\r\n"); at >= 0 && at + 1 < position; at = text.Find(u"\r\n", at + 2))
        ++count;
    return count;
}

// Takes and returns the text and its run positions as one string, split at the first bar. width
// and height come back in pixels without margins, which ShowHelpAt adds.
CString CWordFeaturesDlg::WrapPopupText(const CString& textAndRuns, int& width, int& height)
{
    const int bar = textAndRuns.Find(u'|');
    CString text = bar < 0 ? textAndRuns : textAndRuns.Left(bar);
    CString runs = bar < 0 ? CString() : textAndRuns.Mid(bar + 1);

    CClientDC dc(&HelpPopup);
    CFont font;
    font.CreatePointFont(100, u"Arial", &dc);
    CFont* old = dc.SelectObject(&font);
    TEXTMETRIC metrics;
    dc.GetTextMetrics(&metrics);
    const int lineHeight = static_cast<int>(metrics.tmHeight);
    auto extent = [&dc](const CString& line) { return static_cast<int>(dc.GetTextExtent(line).cx); };

    constexpr int kWidest = 700;
    if (extent(text) < kWidest) {
        width = extent(text);
        height = lineHeight + 2;
        // The font is destroyed before dc, being declared after it, so it must be out of the DC by
        // then.
        dc.SelectObject(old);
        return text + u"|" + runs;
    }

    // The first character (the comment's lead blank) goes; the runs follow it.
    text = text.Mid(1);
    CString moved;
    for (int start = 0; start < runs.GetLength();) {
        const int comma = runs.Find(u',', start);
        const CString item = comma < 0 ? runs.Mid(start) : runs.Mid(start, comma - start);
        if (!moved.IsEmpty())
            moved += u",";
        // The floor of 1 keeps a run that began on the dropped blank within the text: "1,5"
        // becomes "1,4".
        moved += Decimal(std::max(1, _ttoi(item) - 1));
        if (comma < 0)
            break;
        start = comma + 1;
    }
    runs = moved;

    CString wrapped, line;
    int lines = 1;
    width = 0;
    int start = 0;
    for (bool first = true; start <= text.GetLength(); first = false) {
        const int blank = text.Find(u' ', start);
        const CString word = blank < 0 ? text.Mid(start) : text.Mid(start, blank - start);
        // The blank stays with the word after it, even at the head of a new line. Wrapping thus
        // adds characters and drops none, which ShiftRunPositions relies on.
        const CString piece = first ? word : CString(u" ") + word;
        // A line takes at least one piece, so a word wider than 700 pixels gets its own line and
        // width then exceeds 700.
        if (!line.IsEmpty() && extent(line + piece) > kWidest) {
            width = std::max(width, extent(line));
            wrapped += line + u"\r\n";
            runs = ShiftRunPositions(runs, wrapped.GetLength() - 2);
            ++lines;
            line = piece;
        } else {
            line += piece;
        }
        if (blank < 0)
            break;
        start = blank + 1;
    }
    wrapped += line;
    width = std::max(width, extent(line));
    height = (lineHeight + 2) * lines;
    dc.SelectObject(old);
    return wrapped + u"|" + runs;
}

void CWordFeaturesDlg::ShowHelpAt(long x, long y)
{
    if (Mode == 1 || Mode == 25)
        return;
    // The Last edges hold the last cell handled, even one with nothing to show, so moves within it
    // do not rebuild the box.
    if (x >= LastLeft && x < LastRight && y >= LastTop && y < LastBottom)
        return;
    HidePopup();
    if (!Document)
        return;
    short part = 0;
    long row = -1, column = -1;
    if (!Grid.GetCells().HitTest(static_cast<float>(x), static_cast<float>(y), &part, &row, &column) || column < 0 ||
        column % 2 == 0)
        return;
    // Each pair has two grid columns and the odd one is handled here. Column 3 belongs to
    // Pairs[1], and its row 0 asks below for feature 2, value 1.
    const std::size_t k = static_cast<std::size_t>(column / 2);
    if (k >= Pairs.size())
        return;
    const PairInfo& pair = Pairs[k];

    if (row >= 0) {
        if (!Grid.GetCells().GetItem(row, column).GetRect(0, &LastLeft, &LastTop, &LastRight, &LastBottom))
            return;
        // Target, phonetic and copied columns have no examples.
        if (pair.kind != ColumnKind::Source)
            return;
        const CString example = GetValueExample(static_cast<int>((column + 1) / 2), static_cast<int>(row + 1));
        if (example.IsEmpty())
            return;
        // " " and the example; "<BLD>" starts a bold stretch and "<>" ends it.
        const CString marked = u" " + example;
        CString plain;
        std::vector<std::pair<long, long>> bold;  // in the box's positions (a line break is one)
        long boxLength = 0;
        long boldFrom = -1;
        for (int i = 0; i < marked.GetLength();) {
            // Markers add nothing to boxLength, so " a<BLD>bc<>" gives the range 2 to 4. A stretch
            // left open is not made bold, and a "<>" without a start is dropped.
            if (marked.Mid(i, 5) == u"<BLD>") {
                boldFrom = boxLength;
                i += 5;
            } else if (marked.Mid(i, 2) == u"<>") {
                if (boldFrom >= 0)
                    bold.emplace_back(boldFrom, boxLength);
                boldFrom = -1;
                i += 2;
            } else {
                if (marked.Mid(i, 2) == u"\r\n") {
                    plain += u"\r\n";
                    i += 2;
                } else {
                    plain += marked[i];
                    ++i;
                }
                ++boxLength;
            }
        }
        CClientDC dc(&HelpPopup);
        CFont font;
        font.CreatePointFont(100, u"Arial", &dc);
        CFont* old = dc.SelectObject(&font);
        TEXTMETRIC metrics;
        dc.GetTextMetrics(&metrics);
        int width = 0;
        const std::vector<CString> lines = SplitAt(plain, u"\r\n");
        for (const CString& line : lines)
            width = std::max(width, static_cast<int>(dc.GetTextExtent(line).cx));
        dc.SelectObject(old);
        // Bold text is wider than the plain text measured.
        width = width + width / 8 + 12;
        const int height = static_cast<int>(metrics.tmHeight + 2) * static_cast<int>(lines.size()) + 10;
        // The right edge is held to 1650: a cell at 1400 with width 400 gives 1430, then 1250. The
        // left edge stops at 100, so a very wide box can still pass the limit.
        int left = static_cast<int>(LastLeft) + 30;
        if (left + width > 1650) {
            left = 1650 - width;
            if (left < 100)
                left = 100;
        }
        HelpPopup.MoveWindow(left, static_cast<int>(LastTop) + 60, width, height);
        HelpPopup.SetTextEx(plain, CP_UNICODE, ST_DEFAULT);
        for (const auto& [from, to] : bold) {
            HelpPopup.SetSel(from, to);
            CHARFORMAT2 cf = FaceFormat(u"Arial", 0);
            cf.dwEffects = CFE_BOLD;
            HelpPopup.SetSelectionCharFormat(cf);
        }
        HelpPopup.SetSel(0, 0);
        HelpPopup.ShowWindow(SW_SHOW);
        PopupShown = true;
        return;
    }

    if (row != CDataGrid::HeadingRow)
        return;
    // The edges are stored before mode 22 leaves, so further moves over this heading stop at the
    // test near the top.
    Grid.GetCells().GetItem(row, column).GetRect(0, &LastLeft, &LastTop, &LastRight, &LastBottom);
    if (Mode == 22)
        return;
    CString comment, runs;
    if (pair.kind == ColumnKind::Target)
        Document->GetFeatureComment(pair.category, pair.name, comment, runs, TRUE);
    else if (pair.kind == ColumnKind::Copied)
        Document->GetFeatureCopyingRuleComment(ShownCategory, pair.copy, comment, runs);
    else
        return;
    if (comment.IsEmpty() || comment == u"  ")
        return;
    int width = 0, height = 0;
    const CString wrapped = WrapPopupText(comment + u"|" + runs, width, height);
    const int bar = wrapped.Find(u'|');
    const CString text = wrapped.Left(bar);
    CString wrappedRuns = wrapped.Mid(bar + 1);
    width += 12;
    height += 10;
    int left = static_cast<int>(LastLeft) + 50;
    // Here the right limit is 700: a heading at 400 with width 400 gives 450, then 300. If less
    // than 10 is left, the box starts at 10 and is 700 wide.
    if (left + width > 700) {
        left = 700 - width;
        if (left < 10) {
            left = 10;
            width = 700;
        }
    }
    HelpPopup.MoveWindow(left, static_cast<int>(LastBottom) + 50, width, height);
    HelpPopup.SetTextEx(text, CP_UNICODE, ST_DEFAULT);
    // Each run, a start and an end from 1, in the target font; the box counts
    // a line break as one character.
    std::vector<int> positions;
    for (int start = 0; start < wrappedRuns.GetLength();) {
        const int comma = wrappedRuns.Find(u',', start);
        positions.push_back(_ttoi(comma < 0 ? wrappedRuns.Mid(start) : wrappedRuns.Mid(start, comma - start)));
        if (comma < 0)
            break;
        start = comma + 1;
    }
    // An odd position at the end is passed over. With "ab", CR LF, "cdef" the run 5,6 gives from 4
    // and to 6; one break lies before each, so SetSel(3, 5) picks "cd".
    for (std::size_t i = 0; i + 1 < positions.size(); i += 2) {
        const int from = positions[i] - 1;
        const int to = positions[i + 1];
        HelpPopup.SetSel(from - CountLineBreaks(text, from), to - CountLineBreaks(text, to));
        CHARFORMAT2 cf = FaceFormat(TargetFontName, 180);
        HelpPopup.SetSelectionCharFormat(cf);
    }
    // The size was measured in Arial: a line holding target-font text can
    // stand taller, and the box grows until its last line shows.
    const int lineCount = CountLineBreaks(text, text.GetLength()) + 1;
    // One line has no line step to measure, and lineCount - 1 would be a zero divisor.
    if (lineCount > 1) {
        const CPoint first = HelpPopup.PosFromChar(0);
        const CPoint last = HelpPopup.PosFromChar(static_cast<UINT>(HelpPopup.GetTextLength()));
        // This is the mean line step, valid once the fonts are set. With first.y 1, last.y 61 and
        // four lines it is 20, and needed is 61 + 20 + 1 + 4 = 86.
        const int lineHeight = (last.y - first.y) / (lineCount - 1);
        const int needed = last.y + lineHeight + first.y + 4;
        if (needed > height)
            HelpPopup.MoveWindow(left, static_cast<int>(LastBottom) + 50, width, needed);
    }
    HelpPopup.SetSel(0, 0);
    HelpPopup.ShowWindow(SW_SHOW);
    PopupShown = true;
}
