#include "editors/AffixHopping/StructureGridDrawing.h"

namespace {

CString StripOneMark(const CString& word)
{
    return !word.IsEmpty() && (word[0] == u'*' || word[0] == u'&') ? word.Mid(1) : word;
}

int TextWidth(CDC* dc, CFont& font, const CString& text)
{
    if (!dc)
        return 6 * text.GetLength();
    CFont* old = dc->SelectObject(&font);
    const int width = dc->GetTextExtent(text).cx;
    dc->SelectObject(old);
    return width;
}

}  // namespace

CString FormatStructureLabel(const CString& label)
{
    const int tagged = label.Find(u"~!~");
    if (tagged >= 0) {
        const CString tag = label.Left(tagged);
        return tag.Left(1) == u"&" ? tag.Mid(1) : tag;
    }
    if (label.IsEmpty())
        return label;
    CString prefix;
    switch (label[0]) {
    case u'N': prefix = u"N-"; break;
    case u'V': prefix = u"V-"; break;
    case u'A': prefix = u"Adj-"; break;
    case u'a': prefix = u"Adv-"; break;
    case u'P': prefix = u"Adp-"; break;
    case u'C': prefix = u"Con-"; break;
    case u'p': prefix = u"Phr-"; break;
    case u'r': prefix = u"Par-"; break;
    case u'n': prefix = u"NP-"; break;
    case u'v': prefix = u"VP-"; break;
    case u'j': prefix = u"AdjP-"; break;
    case u'd': prefix = u"AdvP-"; break;
    case u'c': prefix = u"C-"; break;
    default: return label;
    }
    CString rest = label.Mid(2);
    while (!rest.IsEmpty()) {
        const int comma = rest.Find(u',');
        CString position = comma < 0 ? rest : rest.Left(comma);
        rest = comma < 0 ? CString() : rest.Mid(comma + 1);
        if (position.Left(1) == u"!")
            position = position.Mid(1);
        prefix += position.Left(1);
    }
    return prefix;
}

int StructureColumnWidth(CDC* dc, CFont& arial, CFont& target, const ConstituentPosition& position,
    const CString& wordText, const CString& outputText)
{
    const CString word = StripOneMark(position.SourceWord);
    const CString label = FormatStructureLabel(position.Features);
    int width = 0;
    if (word == u"|")
        width = 20;
    else if (word == u"}" || word == u"]" || word == u")")
        width = 18;
    else if (word == u"{" || word == u"[" || word == u"(")
        width = TextWidth(dc, arial, label) + 18;
    else
        width = std::max(TextWidth(dc, arial, label + u"   "),
            TextWidth(dc, wordText.Left(3) == u"???" ? arial : target, wordText + u"   "));
    if (!outputText.IsEmpty())
        width = std::max(width, TextWidth(dc, arial, outputText + u"   "));
    return width;
}

void DrawStructureCell(CDC& dc, const CRect& cell, CFont& arial, CFont& target,
    const ConstituentPosition& position, const CString& wordText, bool selected, const CString& outputText,
    const StructureCellLayout& layout)
{
    const CRect painted(cell.left - 4, cell.top, cell.right + 4, cell.bottom + 3);
    const int L = cell.left + 4, T = cell.top, B = cell.bottom;
    dc.SaveDC();
    dc.FillSolidRect(&painted, RGB(255, 255, 255));
    const COLORREF colour = selected ? RGB(0, 0, 255) : RGB(0, 0, 0);
    CPen pen;
    pen.CreatePen(PS_SOLID, 2, colour);
    CPen* oldPen = dc.SelectObject(&pen);
    CString word = position.SourceWord;
    for (const auto& [mark, hatch] : {std::pair{u'*', RGB(143, 143, 143)}, std::pair{u'&', RGB(253, 168, 247)}}) {
        if (word.IsEmpty() || word[0] != mark)
            continue;
        word = word.Mid(1);
        CBrush brush;
        brush.CreateHatchBrush(HS_DIAGCROSS, hatch);
        CRect area = painted;
        if (!wordText.IsEmpty()) {
            area.top += layout.hatchTop;
            area.bottom -= layout.hatchBottom;
        }
        dc.FillRect(&area, &brush);
    }
    const CString label = FormatStructureLabel(position.Features);
    CFont* oldFont = dc.SelectObject(&arial);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(colour);
    dc.IntersectClipRect(&painted);
    auto shape = [&](std::initializer_list<POINT> points) {
        dc.Polyline(points.begin(), static_cast<int>(points.size()));
    };
    if (word == u"{") {
        shape({{L + 12, T + 3}, {L + 4, T + 3}, {L + 4, B - 3}, {L + 12, B - 3}});
        shape({{L + 12, T + 6}, {L + 8, T + 6}, {L + 8, B - 6}, {L + 12, B - 6}});
        dc.TextOut(L + 10, T + 20, label);
    } else if (word == u"}") {
        shape({{L, T + 3}, {L + 8, T + 3}, {L + 8, B - 3}, {L, B - 3}});
        shape({{L, T + 6}, {L + 4, T + 6}, {L + 4, B - 6}, {L, B - 6}});
    } else if (word == u"[") {
        shape({{L + 8, T + 8}, {L, T + 8}, {L, B - 11}, {L + 8, B - 11}});
        shape({{L + 8, T + 12}, {L + 4, T + 12}, {L + 4, B - 15}, {L + 8, B - 15}});
        dc.TextOut(L + 8, T + 20, label);
    } else if (word == u"]") {
        shape({{L, T + 8}, {L + 8, T + 8}, {L + 8, B - 11}, {L, B - 11}});
        shape({{L, T + 12}, {L + 4, T + 12}, {L + 4, B - 15}, {L, B - 15}});
    } else if (word == u"(") {
        shape({{L + 6, T + 12}, {L, T + 12}, {L, B - 15}, {L + 6, B - 15}});
        dc.TextOut(L + 6, T + 20, label);
    } else if (word == u")") {
        shape({{L, T + 12}, {L + 6, T + 12}, {L + 6, B - 15}, {L, B - 15}});
    } else {
        dc.TextOut(L, T + 20, label + u"   ");
        dc.SelectObject(wordText.Left(3) == u"???" ? &arial : &target);
        dc.TextOut(L, T + layout.wordLine, wordText + u"   ");
    }
    if (layout.outputLine && !outputText.IsEmpty()) {
        dc.SelectObject(&arial);
        dc.TextOut(L, T + 56, outputText + u"   ");
    }
    dc.SelectObject(oldFont);
    dc.SelectObject(oldPen);
    dc.RestoreDC(-1);
}
