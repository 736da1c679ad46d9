// The information panels over the verse grids: pointing at a token's word,
// label or target line opens a panel beside it with the concept, the
// features or what the rules did to the token.
#include <algorithm>
#include <vector>

#include "document/QM1Doc.h"
#include "shared/TaggedTipText.h"
#include "shared/TextParts.h"
#include "views/PropositionAnalysis/PropositionAnalysisIds.h"
#include "views/PropositionAnalysis/UtilitiesView.h"

using TaggedTipText::FaceFormat;
using TaggedTipText::SizedFormat;
using TaggedTipText::WithoutTags;

namespace {

const char16_t kCrLf[] = u"\r\n";

// Which band of a token's column a point lies in: 1 word, 2 label, 3 target
// word, -1 below them.
int BandAt(int top, int y, int wordHeight, int labelHeight, int targetHeight)
{
    const int d = y - top;
    if (d < wordHeight)
        return 1;
    if (d < wordHeight + labelHeight)
        return 2;
    if (d < wordHeight + labelHeight + targetHeight)
        return 3;
    return -1;
}

}  // namespace

int CUtilitiesView::PanelLeft(int x, int width)
{
    int monitorWidth = 0, monitorHeight = 0;
    Document->GetMonitorSize(monitorWidth, monitorHeight);
    if (x + width > monitorWidth - 20)
        x = monitorWidth - 20 - width;
    return std::max(x, 10);
}

int CUtilitiesView::GridTopInView(BOOL lower)
{
    // The panels are the view's children: placed from the grid's top in the
    // view, where the original's screen offsets of 75 and 135 or 140 pixels
    // put them (just under the token over the upper grid, above it over the
    // lower).
    CRect grid;
    (lower ? LowerGrid : UpperGrid).GetWindowRect(&grid);
    ScreenToClient(&grid);
    return grid.top;
}

void CUtilitiesView::ShowPanel(BOOL lower, const CString& text, int kind, int x, int y)
{
    CRichEdit3Ctrl& panel = lower ? LowerInfoPopup : UpperInfoPopup;
    (lower ? LowerInfoPopupShown : UpperInfoPopupShown) = TRUE;
    const CString targetFont = Document->GetTargetFontName(FALSE, CString());
    CHARFORMAT2 plain = FaceFormat(kind == 3 ? targetFont : CString(u"Arial"), FALSE);
    panel.SetDefaultCharFormat(plain);

    std::vector<CString> lines;
    if (kind == 3)
        DescribeWordHistory(Document->TranslationHistory.GetAt(lastHistoryToken), lastHistoryCategory, &lines);
    else
        lines = SplitAt(text, kCrLf);
    int widest = 0, lineHeight = 0;
    {
        CClientDC dc(&panel);
        // Measured in the panel's face at the largest size its runs take, so
        // that no line wraps inside a panel made for it.
        CHARFORMAT2 shownFormat;
        panel.GetDefaultCharFormat(shownFormat);
        const LONG twips = std::max<LONG>(shownFormat.yHeight, kind == 1 ? 200 : kind == 2 ? 230 : 0);
        CFont measureFont;
        CFont* previous = nullptr;
        if (twips > 0 && measureFont.CreatePointFont(static_cast<int>(twips / 2), plain.szFaceName, &dc))
            previous = dc.SelectObject(&measureFont);
        for (const CString& line : lines) {
            const CString shown = kind == 2   ? WithoutTags(line, {u"<GKO>", u"<GKT>", u"<>"})
                                  : kind == 1 ? StripPanelMarkup(line)
                                              : line;
            const CSize size = dc.GetTextExtent(shown);
            widest = std::max(widest, static_cast<int>(size.cx));
            lineHeight = kind == 3 ? std::max(lineHeight, static_cast<int>(size.cy)) : static_cast<int>(size.cy);
        }
        if (previous)
            dc.SelectObject(previous);
    }
    const int count = static_cast<int>(lines.size());
    const int width = kind == 2 ? widest + 10 : widest;
    const int height = kind == 3 ? static_cast<int>((lineHeight + 1) * count * 1.1) : (lineHeight + 1) * count;
    const int left = PanelLeft(x, width);
    int top = GridTopInView(lower) + y;
    if (lower)
        top -= height + (kind == 2 ? 60 : 65);
    panel.MoveWindow(left, top, kind == 3 ? static_cast<int>(width * 1.05) : width, height, TRUE);

    TaggedTipText::RunTags tags{{u"<GK"}, kind == 1};
    if (kind == 3)
        tags = TaggedTipText::RunTags{{u"<ARI>", u"<ARB>"}, FALSE};
    const CString sourceFont = Document->GetSourceFontName(SourceTextType);
    TaggedTipText::Render(panel, text, tags, [&](TCHAR which) {
        if (kind == 3)
            return FaceFormat(u"Arial", which == u'B');
        if (which == u'O')
            return SizedFormat(sourceFont, kind == 2 ? 230 : 200);
        if (kind == 2)
            return SizedFormat(targetFont, 200);
        return FaceFormat(u"Arial", TRUE);
    });
    panel.SetSel(0, 0);
    panel.ShowWindow(SW_SHOW);
}

void CUtilitiesView::DrawSourceWordPanel(int token, int category, float x, float y, BOOL lower)
{
    if (category < 1 || category > 8 || token < 0)
        return;
    CString word = lower ? LowerSourceWords.GetAt(token) : Document->TranslationSourceWords.GetAt(token);
    if (word == u"---")
        return;
    CString pairing;
    if (const int slash = word.Find(u'/'); slash >= 0) {
        pairing = word.Mid(slash + 1);
        word = word.Left(slash);
    }
    const int index = Document->FindConceptIndex(category, word, GetTokenSense(token, lower));
    CString text = BuildConceptInfoText(1, category, index, lower);
    if (text.IsEmpty())
        return;
    if (!pairing.IsEmpty()) {
        const int second = Document->FindConceptIndex(category, pairing.Mid(1), pairing[0] - u'A');
        const CString more = BuildConceptInfoText(1, category, second, lower);
        if (!more.IsEmpty())
            text += CString(kCrLf) + kCrLf + u" <GKB> ----- Complex Pairing ----- <>" + kCrLf + more;
    }
    ShowPanel(lower, text, 1, static_cast<int>(x), static_cast<int>(y));
}

void CUtilitiesView::DrawFeaturesPanel(int token, int category, int x, int y, BOOL lower)
{
    const CString text = BuildConceptInfoText(2, category, token, lower);
    if (!text.IsEmpty())
        ShowPanel(lower, text, 2, x, y);
}

void CUtilitiesView::DrawWordHistoryPanel(int token, int category, float x, float y)
{
    if (token < 0 || token >= Document->TranslationHistory.GetSize())
        return;
    lastHistoryToken = token;
    lastHistoryCategory = category;
    const CString text = DescribeWordHistory(Document->TranslationHistory.GetAt(token), category, nullptr);
    if (!text.IsEmpty())
        ShowPanel(FALSE, text, 3, static_cast<int>(x), static_cast<int>(y));
}

void CUtilitiesView::MouseMoveOverGrid(BOOL upper, long x, long y)
{
    CDatatbl& ownGrid = upper ? UpperGrid : LowerGrid;
    // A pane is hidden and both grids repainted, its own grid first.
    const auto hidePane = [this](BOOL ofUpper) {
        BOOL& shown = ofUpper ? UpperInfoPopupShown : LowerInfoPopupShown;
        if (!shown)
            return;
        (ofUpper ? UpperInfoPopup : LowerInfoPopup).ShowWindow(SW_HIDE);
        shown = FALSE;
        RepaintNow(ofUpper ? UpperGrid : LowerGrid);
        RepaintNow(ofUpper ? LowerGrid : UpperGrid);
    };
    // The pane of the other grid goes first.
    hidePane(!upper);
    LastPanelBox& last = upper ? UpperLastPanel : LowerLastPanel;
    const int band = BandAt(last.box[1], y, SourceLineHeight, TagLineHeight, TargetLineHeight);
    // Within the band whose panel is open, the panel stays.
    if (last.box[0] < x && x < last.box[2] && last.box[1] < y && y < last.box[3] && band == last.band)
        return;
    hidePane(upper);
    int& hover = upper ? UpperHoverWord : LowerHoverWord;
    hover = HitTestWord(upper, POINT{static_cast<LONG>(x), static_cast<LONG>(y)});
    if (hover < 0) {
        last.band = 0;
        if (!upper)
            UpdateData(FALSE);
        return;
    }
    const auto& box = (upper ? WordRects : LowerWordRects)[hover];
    // A stale move: the pointer has already left the token.
    if (ownGrid.GetSafeHwnd()) {
        CPoint cursor;
        GetCursorPos(&cursor);
        CRect grid;
        ownGrid.GetWindowRect(&grid);
        const int cx = cursor.x - grid.left, cy = cursor.y - grid.top;
        if (cx < box[0] || cx > box[2] || cy < box[1] || cy > box[3]) {
            hover = -1;
            return;
        }
    }
    for (int i = 0; i < 4; ++i)
        last.box[i] = box[i];
    last.band = BandAt(box[1], y, SourceLineHeight, TagLineHeight, TargetLineHeight);
    const CString label = upper ? Document->TranslationFeatures.GetAt(hover) : LowerFeatures.GetAt(hover);
    // The paragraph and episode markers (110, 120) have panels of their own.
    const int category = GetLabelCategory(label);
    if (upper) {
        ResetVerseGridRows();
        if (TransferRulesMode)
            ResetLowerGridRows();
    } else {
        ResetVerseGridRows();
        ResetLowerGridRows();
    }
    if (category == 0 && last.band != 3) {
        if (!upper)
            UpdateData(FALSE);
        return;
    }
    CWaitCursor wait;
    if (last.band == 1)
        DrawSourceWordPanel(hover, category, static_cast<float>(box[0]), static_cast<float>(box[3]), !upper);
    else if (last.band == 2)
        DrawFeaturesPanel(hover, category, box[0], box[3], !upper);
    else if (last.band == 3 && upper)
        DrawWordHistoryPanel(hover, category, static_cast<float>(box[0]), static_cast<float>(box[3]));
}
