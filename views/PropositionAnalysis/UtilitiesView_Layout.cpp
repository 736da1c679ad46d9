// Where each token of the verse stands in the grids: rows, hit testing,
// scrolling, and the colours that pair each clause opening with its end.
#include "document/QM1Doc.h"
#include "views/PropositionAnalysis/UtilitiesView.h"

void CUtilitiesView::BreakLines(const std::vector<int>& widths, int limit, std::array<int, kLineSlots>& lineStarts)
{
    lineStarts.fill(-1);
    lineStarts[0] = 0;
    const int count = std::min<int>(static_cast<int>(widths.size()), kMaxTokens);
    // The last slot is kept for the end mark.
    constexpr int lastRow = kLineSlots - 2;
    int row = 0, x = 10;
    for (int i = 0; i < count; ++i) {
        const int w = widths[i];
        if (x + w > limit && row < lastRow) {
            lineStarts[++row] = i;
            x = w + 10;
        } else {
            x += w;
        }
    }
    lineStarts[row + 1] = count;
}

int CUtilitiesView::GridRowOfToken(const std::array<int, kLineSlots>& lineStarts, int token)
{
    // The row before the first start past the token. Every slot counts (a
    // token past row 49 is still on its own row), and a token before every
    // start is on row 0.
    for (int i = 0; i < kLineSlots; ++i)
        if (lineStarts[i] > token || lineStarts[i] == -1)
            return std::max(i - 1, 0);
    return kLineSlots - 1;
}

int CUtilitiesView::ScrolledFirstRow(int row, int firstVisible)
{
    if (firstVisible + 2 < row)
        return row - 1;
    if (row < firstVisible)
        return row;
    return firstVisible;
}

int CUtilitiesView::HitTestWord(BOOL upper, POINT point) const
{
    const auto& rects = upper ? WordRects : LowerWordRects;
    const int count = std::min(upper ? WordCount : LowerWordCount, kMaxTokens);
    for (int i = 0; i < count; ++i) {
        const auto& r = rects[i];
        if (r[0] <= point.x && point.x <= r[2] && r[1] <= point.y && point.y <= r[3])
            return i;
    }
    return -1;
}

void CUtilitiesView::ColorMatchingBoundaries()
{
    const int count = std::min(WordCount, kMaxTokens);
    // A verse of one token has nothing to pair: it is laid out uncoloured
    // (a lone opening is refused when the verse is saved).
    if (count <= 1 || SingleSentenceMode)
        return;
    int code = 1;
    for (int i = 0; i < count; ++i) {
        const CString& w = Document->TranslationSourceWords.GetAt(i);
        if (w != u"{" && w != u"[")
            continue;
        SetTraceWordColor(i, code, FALSE);
        const int end = FindClauseEnd(i, count);
        if (end > 0)
            SetTraceWordColor(end, code, FALSE);
        code = code % 4 + 1;
    }
}

void CUtilitiesView::FindCurrentProposition()
{
    const int count = std::min(WordCount, kMaxTokens);
    int start = -1, end = -1, seen = 0;
    for (int i = 0; i < count && end < 0; ++i) {
        const CString& w = Document->TranslationSourceWords.GetAt(i);
        if (start < 0 && w == u"{" && ++seen == CurrentPart)
            start = i;
        else if (start >= 0 && w == u"}")
            end = i;
    }
    for (int& color : Document->TraceWordColors)
        color = 0;
    if (start >= 0 && end >= 0)
        for (int i = start; i <= end; ++i)
            SetTraceWordColor(i, 1, FALSE);
}
