// The tips of the structure grid: a pale yellow rich edit over the grid that
// explains the band of the word cell under the mouse (the concept of its
// source word, the features of its label, or what the generator did to its
// target word). The tags of the information texts become fonts here.
#include "views/Development/SystemDevelopmentView.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "document/QM1Doc.h"
#include "views/Development/DevelopmentIds.h"

namespace {

const CString kCrLf = u"\r\n";
constexpr COLORREF kTipBackground = RGB(254, 254, 224);
constexpr UINT kTipId = 1;

std::vector<CString> TipLines(const CString& text)
{
    std::vector<CString> lines;
    int start = 0;
    while (TRUE) {
        const int end = text.Find(kCrLf, start);
        if (end < 0) {
            lines.push_back(text.Mid(start));
            break;
        }
        lines.push_back(text.Mid(start, end - start));
        start = end + 2;
    }
    return lines;
}

CString WithoutTags(CString text, std::initializer_list<const char16_t*> tags)
{
    for (const char16_t* tag : tags)
        text.Replace(tag, u"");
    return text;
}

void SetFace(CHARFORMAT2& format, const CString& face)
{
    const CString name = face.Left(LF_FACESIZE - 1);
    std::memset(format.szFaceName, 0, sizeof(format.szFaceName));
    std::memcpy(format.szFaceName, name.GetString(), sizeof(TCHAR) * static_cast<std::size_t>(name.GetLength()));
}

CHARFORMAT2 FaceFormat(const CString& face, BOOL bold)
{
    CHARFORMAT2 format;
    format.dwMask = CFM_FACE | CFM_BOLD;
    format.dwEffects = bold ? CFE_BOLD : 0;
    SetFace(format, face);
    return format;
}

// A format that sets a size also sets the default character set and a
// variable pitch.
CHARFORMAT2 SizedFormat(const CString& face, int twips)
{
    CHARFORMAT2 format = FaceFormat(face, FALSE);
    format.dwMask |= CFM_SIZE | CFM_CHARSET;
    format.yHeight = twips;
    format.bCharSet = DEFAULT_CHARSET;
    format.bPitchAndFamily = VARIABLE_PITCH;
    return format;
}

// A tip starts at its cell's left edge unless it would reach past 1000
// pixels; never left of 10.
int TipLeftEdge(int cellLeft, int width)
{
    int left = cellLeft;
    if (left + width > 1000)
        left = 980 - width;
    return std::max(left, 10);
}

}  // namespace

CString CSystemDevelopmentView::StripFontTags(const CString& text)
{
    return WithoutTags(text, {u"<ARI>", u"<ARB>", u"<>"});
}

int CSystemDevelopmentView::CountLineBreaksBefore(const CString& text, int position)
{
    int count = 0;
    for (int at = text.Find(kCrLf); at >= 0 && at < position; at = text.Find(kCrLf, at + 2))
        ++count;
    return count;
}

void CSystemDevelopmentView::RecreateWordTip()
{
    if (m_infoPanel.GetSafeHwnd())
        m_infoPanel.DestroyWindow();
    m_infoPanel.Create(ES_MULTILINE | WS_CHILD, CRect(1, 1, 2, 2), this, kTipId);
    m_infoPanel.ModifyStyle(0, WS_BORDER);
    m_infoPanel.SetBackgroundColor(FALSE, kTipBackground);
}

void CSystemDevelopmentView::PlaceWordTip(int left, int bottom, int width, int height)
{
    // Just under the cell: the grid's top in the view plus the cell's bottom.
    int top = bottom;
    if (m_structureGrid.GetSafeHwnd()) {
        CRect grid;
        m_structureGrid.GetWindowRect(&grid);
        ScreenToClient(&grid);
        top += grid.top;
    }
    m_infoPanel.MoveWindow(left, top, width, height, TRUE);
}

void CSystemDevelopmentView::RenderTipText(const CString& text, int kind)
{
    m_infoPanel.SetSel(0, -1);
    m_infoPanel.SetTextEx(text, 1200, ST_SELECTION);
    // The control counts a line break as one character where the text has
    // two; `removed` counts the tag characters deleted so far.
    int removed = 0;
    const auto at = [&](int position) { return position - removed - CountLineBreaksBefore(text, position); };
    int from = 0;
    while (TRUE) {
        int tag = -1;
        if (kind == 3) {
            const int ari = text.Find(u"<ARI>", from), arb = text.Find(u"<ARB>", from);
            tag = ari < 0 ? arb : arb < 0 ? ari : std::min(ari, arb);
        } else {
            tag = text.Find(u"<GK", from);
        }
        if (tag < 0)
            break;
        from = tag + 5;
        int end = text.Find(u"<>", tag + 5);
        BOOL closed = end >= 0;
        if (kind == 1) {
            // A run of the concept tip also ends with its line.
            const int lineEnd = text.Find(kCrLf, tag + 5);
            if (lineEnd >= 0 && (end < 0 || lineEnd < end)) {
                end = lineEnd;
                closed = FALSE;
            }
        }
        if (end < 0)
            continue;

        const TCHAR which = text.GetLength() > tag + 3 ? text[tag + 3] : TCHAR(0);
        CHARFORMAT2 format;
        if (kind == 3) {
            format = FaceFormat(u"Arial", which == u'B');
        } else if (which == u'O') {
            format = SizedFormat(m_doc->GetSourceFontName(m_sourceTextType), kind == 2 ? 230 : 200);
        } else if (which == u'T' || kind == 2) {
            format = SizedFormat(m_doc->GetTargetFontName(FALSE, CString()), 200);
        } else if (which == u'B') {
            format = FaceFormat(u"Arial", TRUE);
        } else {
            format = FaceFormat(u"Courier New", FALSE);
        }
        m_infoPanel.SetSel(at(tag + 5), at(end));
        m_infoPanel.SetSelectionCharFormat(format);
        if (closed) {
            m_infoPanel.SetSel(at(end), at(end) + 2);
            m_infoPanel.ReplaceSel(u"");
        }
        m_infoPanel.SetSel(at(tag), at(tag) + 5);
        m_infoPanel.ReplaceSel(u"");
        m_infoPanel.SetSel(0, 0);
        removed += closed ? 7 : 5;
    }
}

// The tip of a word's source line: what its concept means.
void CSystemDevelopmentView::ShowConceptTip(int token, int category, int x, int y)
{
    if (!m_doc || category < 1 || category > 8 || token < 0 || token >= m_doc->TranslationSourceWords.GetSize())
        return;
    const CString word = m_doc->TranslationSourceWords[token];
    if (word == u"---")
        return;
    const int index = m_doc->FindConceptIndex(category, word, GetSenseIndex(token));
    const CString text = GetInformationText(1, category, index);
    if (text.IsEmpty())
        return;
    m_infoPanelShown = 1;
    RecreateWordTip();
    CHARFORMAT2 plain = FaceFormat(u"Arial", FALSE);
    m_infoPanel.SetDefaultCharFormat(plain);

    const std::vector<CString> lines = TipLines(text);
    int widest = 0, lineHeight = 0;
    {
        CClientDC dc(&m_infoPanel);
        for (const CString& line : lines) {
            const CString shown = WithoutTags(line, {u"<GKO>", u"<GKB>", u"<GKT>", u"<GKC>", u"<>"});
            const CSize size = MeasureTipText ? MeasureTipText(shown) : dc.GetTextExtent(shown);
            widest = std::max(widest, static_cast<int>(size.cx));
            lineHeight = size.cy;
        }
    }
    PlaceWordTip(TipLeftEdge(x, widest + 10), y, widest + 10, (lineHeight + 1) * static_cast<int>(lines.size()));
    RenderTipText(text, 1);
    m_infoPanel.ShowWindow(SW_SHOW);
}

// The tip of a word's label line: the token's features.
void CSystemDevelopmentView::ShowFeatureTip(int token, int category, int x, int y)
{
    if (!m_doc)
        return;
    const CString text = GetInformationText(2, category, token);
    if (text.IsEmpty())
        return;
    m_infoPanelShown = 1;
    RecreateWordTip();
    CHARFORMAT2 plain = FaceFormat(u"Arial", FALSE);
    m_infoPanel.SetDefaultCharFormat(plain);

    const std::vector<CString> lines = TipLines(text);
    int widest = 0, lineHeight = 0;
    {
        CClientDC dc(&m_infoPanel);
        for (const CString& line : lines) {
            const CString shown = WithoutTags(line, {u"<GKO>", u"<GKT>", u"<>"});
            const CSize size = MeasureTipText ? MeasureTipText(shown) : dc.GetTextExtent(shown);
            widest = std::max(widest, static_cast<int>(size.cx));
            lineHeight = size.cy;
        }
    }
    PlaceWordTip(TipLeftEdge(x, widest + 10), y, widest + 10, (lineHeight + 1) * static_cast<int>(lines.size()));
    RenderTipText(text, 2);
    m_infoPanel.ShowWindow(SW_SHOW);
}

void CSystemDevelopmentView::HideInfoPanel()
{
    if (m_infoPanel.GetSafeHwnd()) {
        m_infoPanel.MoveWindow(1, 1, 1, 1, TRUE);
        m_infoPanel.ShowWindow(SW_HIDE);
    }
    m_infoPanelShown = 0;
    ApplyDisplayColors();
}

CString CSystemDevelopmentView::DescribeFeatureChange(int category, const CString& oldLabel, const CString& newLabel)
{
    (void)category;
    (void)oldLabel;
    (void)newLabel;
    return {};
}

void CSystemDevelopmentView::ShowWordHistoryTip(int token, int category, int x, int y)
{
    (void)token;
    (void)category;
    (void)x;
    (void)y;
}
