/*
 * Draws the cells of a structure grid and shows the floating tips over it. A position's word picks
 * a bracket shape or a text cell, its features become a short label through FormatLabel, and
 * StructureColumnWidth measures with the same rules DrawStructureCell paints by, so the two must
 * change together. Tip text is measured first, then given a frame by one of the frame functions,
 * then placed. Texts with target-script words carry "<TRG>" and "<>" markers from
 * DescribeTargetWords, which StripTargetMarkers turns into character ranges for ApplyTargetRuns to
 * format.
 */
#include "editors/AffixHopping/StructureGridDrawing.h"

#include "editors/Frame/TargetWords.h"

#include <vector>

#include "document/QM1Doc.h"
#include "shared/FontRuns.h"

namespace {

CString StripOneMark(const CString& word)
{
    // Takes off one mark only: "*&(" becomes "&(", which no longer compares equal to a bracket.
    return !word.IsEmpty() && (word[0] == u'*' || word[0] == u'&') ? word.Mid(1) : word;
}

int TextWidth(CDC* dc, CFont& font, const CString& text)
{
    // Without a device context the width is estimated at 6 pixels a character.
    if (!dc)
        return 6 * text.GetLength();
    CFont* old = dc->SelectObject(&font);
    const int width = dc->GetTextExtent(text).cx;
    // The caller's font goes back in, so the device context does not keep one that the caller may
    // delete.
    dc->SelectObject(old);
    return width;
}

}  // namespace

CString FormatLabel(const CString& label)
{
    // With "~!~" in the label, only the tag before it is shown, less a leading "&"; the rest is
    // ignored.
    const int tagged = label.Find(u"~!~");
    if (tagged >= 0) {
        const CString tag = label.Left(tagged);
        return tag.Left(1) == u"&" ? tag.Mid(1) : tag;
    }
    if (label.IsEmpty())
        return label;
    CString prefix;
    // The case of the letter matters: "N" is the word label and "n" the phrase label.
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
    // Skips the letter and its hyphen, then takes the first character of each comma-separated
    // value, passing over a leading "!". "N-A,!B" becomes "N-AB", and "n-" with no values becomes
    // "NP-".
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
    const CString& wordText, const CString& outputText, const CString& outputLabel)
{
    const CString word = StripOneMark(position.SourceWord);
    const CString label = FormatLabel(position.Features);
    int width = 0;
    // Closing brackets and "|" show no label, so their width is fixed. Opening brackets need their
    // label plus 18 pixels for the shape.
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
    if (!outputLabel.IsEmpty())
        width = std::max(width, TextWidth(dc, arial, outputLabel + u"   "));
    return width;
}

std::vector<int> StructureBracketNesting(const StructurePositions& positions)
{
    std::vector<CString> markers;
    for (int i = 0; i < positions.Count(); ++i) {
        // Brackets are matched on bare markers, so "*[" has to count as "[". The marks come off in
        // a fixed order: "*&[" loses both, while "&*[" loses only the "&", just as in
        // DrawStructureCell.
        CString word = positions.At(i).SourceWord;
        // The marks as the cell takes them off: Not Present, then Optional.
        for (char16_t mark : {u'*', u'&'})
            if (!word.IsEmpty() && word[0] == mark)
                word = word.Mid(1);
        markers.push_back(word);
    }
    return NestBrackets(markers).Inner;
}

void DrawStructureCell(CDC& dc, const CRect& cell, CFont& arial, CFont& target,
    const ConstituentPosition& position, const CString& wordText, bool selected, const CString& outputText,
    const StructureCellLayout& layout)
{
    // Reaches 4 pixels past the cell on each side and 3 below it. The clip set further down keeps
    // long text inside this area.
    const CRect painted(cell.left - 4, cell.top, cell.right + 4, cell.bottom + 3);
    const int L = cell.left + 4, T = cell.top, B = cell.bottom;
    // Paired with RestoreDC at the end, which also undoes the clip, the text colour and the
    // background mode.
    dc.SaveDC();
    dc.FillSolidRect(&painted, RGB(255, 255, 255));
    const COLORREF colour = selected ? RGB(0, 0, 255) : RGB(0, 0, 0);
    CPen pen;
    pen.CreatePen(PS_SOLID, 2, colour);
    CPen* oldPen = dc.SelectObject(&pen);
    CString word = position.SourceWord;
    for (const auto& [mark, hatch] : {std::pair{u'*', RGB(143, 143, 143)}, std::pair{u'&', RGB(253, 168, 247)}}) {
        // Each mark found is stripped before the next is tested, so a word starting "*&" gets both
        // hatches, grey first and then pink, and what remains selects the shape.
        if (word.IsEmpty() || word[0] != mark)
            continue;
        word = word.Mid(1);
        CBrush brush;
        brush.CreateHatchBrush(HS_DIAGCROSS, hatch);
        CRect area = painted;
        // With word text in the cell, the layout trims the hatch at top and bottom; without it,
        // the hatch fills the whole area.
        if (!wordText.IsEmpty()) {
            area.top += layout.hatchTop;
            area.bottom -= layout.hatchBottom;
        }
        dc.FillRect(&area, &brush);
    }
    const CString label = FormatLabel(position.Features);
    CFont* oldFont = dc.SelectObject(&arial);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(colour);
    dc.IntersectClipRect(&painted);
    // Square and round brackets shrink by 3 pixels at top and bottom for each nesting level, up to
    // 9. With inner 2, the outer line of "[" runs from T + 14 to B - 17. Braces ignore the level.
    const int in = 3 * std::clamp(layout.inner, 0, 3);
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
        shape({{L + 8, T + 8 + in}, {L, T + 8 + in}, {L, B - 11 - in}, {L + 8, B - 11 - in}});
        shape({{L + 8, T + 12 + in}, {L + 4, T + 12 + in}, {L + 4, B - 15 - in}, {L + 8, B - 15 - in}});
        dc.TextOut(L + 8, T + 20, label);
    } else if (word == u"]") {
        shape({{L, T + 8 + in}, {L + 8, T + 8 + in}, {L + 8, B - 11 - in}, {L, B - 11 - in}});
        shape({{L, T + 12 + in}, {L + 4, T + 12 + in}, {L + 4, B - 15 - in}, {L, B - 15 - in}});
    } else if (word == u"(") {
        shape({{L + 6, T + 12 + in}, {L, T + 12 + in}, {L, B - 15 - in}, {L + 6, B - 15 - in}});
        dc.TextOut(L + 6, T + 20, label);
    } else if (word == u")") {
        shape({{L, T + 12 + in}, {L + 6, T + 12 + in}, {L + 6, B - 15 - in}, {L, B - 15 - in}});
    } else {
        dc.TextOut(L, T + 20, label + u"   ");
        dc.SelectObject(wordText.Left(3) == u"???" ? &arial : &target);
        const int paren = layout.splitAtParen ? wordText.Find(u'(') : -1;
        if (paren < 0) {
            dc.TextOut(L, T + layout.wordLine, wordText + u"   ");
        } else {
            // A bracketed note behind the word is the program's, not the target script.
            const CString first = wordText.Left(paren);
            dc.TextOut(L, T + layout.wordLine, first);
            // Measured while the target font is still selected, since GetTextExtent uses the
            // current font; switching to Arial first would misplace the note.
            const int after = L + static_cast<int>(dc.GetTextExtent(first).cx) + 3;
            dc.SelectObject(&arial);
            dc.TextOut(after, T + layout.wordLine + 4, wordText.Mid(paren));
        }
    }
    if (layout.outputLine && !outputText.IsEmpty()) {
        dc.SelectObject(&arial);
        dc.TextOut(L, T + 56, outputText + u"   ");
    }
    // The old font and pen go back before the local pen is destroyed, because GDI does not delete
    // an object that is still selected.
    dc.SelectObject(oldFont);
    dc.SelectObject(oldPen);
    dc.RestoreDC(-1);
}

WrappedStructureTip WrapStructureTip(const CString& text, int maxWidth, const std::function<int(const CString&)>& widthOf)
{
    WrappedStructureTip wrapped;
    auto add = [&](const CString& line) {
        wrapped.Text += line + u"\r\n";
        wrapped.Width = std::max(wrapped.Width, widthOf(line));
        ++wrapped.Lines;
    };
    CString rest = text;
    // Bounded by the text: every pass takes at least one line off it.
    while (!rest.IsEmpty()) {
        const int end = rest.Find(u"\r\n");
        const CString line = end < 0 ? rest : rest.Left(end);
        rest = end < 0 ? CString() : rest.Mid(end + 2);
        if (widthOf(line) < maxWidth) {
            add(line);
            continue;
        }
        // The line keeps its first character: a description that does not
        // begin with a blank would otherwise lose a letter.
        CString piece, words = line;
        while (!words.IsEmpty()) {
            const int blank = words.Find(u' ');
            const CString word = blank < 0 ? words : words.Left(blank);
            words = blank < 0 ? CString() : words.Mid(blank + 1);
            const CString longer = piece.IsEmpty() ? word : piece + u" " + word;
            // The first word of a line is accepted whatever its width, so a word wider than
            // maxWidth gets a line of its own and may exceed the limit.
            if (piece.IsEmpty() || widthOf(longer) <= maxWidth) {
                piece = longer;
            } else {
                add(piece);
                // Continuation lines are indented by one blank, which counts towards their width.
                piece = u" " + word;
            }
        }
        // The loop adds a line only when the next word does not fit, so the last one is still
        // pending here.
        add(piece);
    }
    return wrapped;
}

void StructureGridTip::Create(CWnd* parent)
{
    // Starts as a tiny box without WS_VISIBLE; Place gives it its real frame and shows it.
    m_tip.Create(ES_MULTILINE, CRect(1, 1, 2, 2), parent, 1);
    m_tip.ModifyStyle(0, WS_BORDER);
    CHARFORMAT2 arial;
    FontRuns::FaceFormat(arial, u"Arial");
    m_tip.SetDefaultCharFormat(arial);
    m_tip.SetBackgroundColor(FALSE, RGB(254, 254, 224));
    m_shown = false;
}

CSize StructureGridTip::MeasureLine(const CString& line)
{
    WrappedStructureTip wrapped;
    const int height = Measure(line, 0, wrapped);
    return CSize(wrapped.Width, height);
}

int StructureGridTip::Measure(const CString& text, int maxWidth, WrappedStructureTip& wrapped)
{
    // Returns the line height and fills wrapped. Both the height and the widths come from 10-point
    // Arial (100 tenths of a point), so tip text in another font is sized as if it were Arial.
    CDC* dc = m_tip.GetDC();
    CFont arial;
    arial.CreatePointFont(100, u"Arial", dc);
    CFont* old = dc ? dc->SelectObject(&arial) : nullptr;
    int lineHeight = 16;
    if (dc) {
        TEXTMETRIC metrics{};
        dc->GetTextMetrics(&metrics);
        lineHeight = metrics.tmHeight;
    }
    // A maxWidth of 0 or less means no wrapping: the limit becomes about a million pixels, and
    // only CR LF ends a line.
    wrapped = WrapStructureTip(text, maxWidth > 0 ? maxWidth : 1 << 20, [&](const CString& line) {
        return dc ? static_cast<int>(dc->GetTextExtent(line).cx) : 6 * line.GetLength();
    });
    if (dc) {
        // Must precede both ReleaseDC and the end of arial's life.
        dc->SelectObject(old);
        m_tip.ReleaseDC(dc);
    }
    return lineHeight;
}

void StructureGridTip::Place(const CString& text, const CRect& frame)
{
    m_tip.MoveWindow(frame.left, frame.top, frame.Width(), frame.Height(), TRUE);
    m_tip.SetSel(0, -1);
    // 1200 is the code page of UTF-16, matching the CString's characters.
    m_tip.SetTextEx(text, 1200, ST_DEFAULT);
    m_tip.ShowWindow(SW_SHOW);
    m_shown = true;
}

CRect StructureFeatureTipFrame(int cellLeft, int width, int height, int rightLimit, int bottom)
{
    // Starts 10 pixels into the cell and is pushed left when it would pass rightLimit. With
    // cellLeft 500, width 100 and limit 550, 510 + 100 is too far, so x becomes 450.
    int x = cellLeft + 10;
    if (x + width > rightLimit) {
        x = rightLimit - width;
        if (x < 0)
            x = 1;
    }
    // The tip grows upwards from bottom. One taller than the space above it starts at 1 and then
    // reaches below bottom.
    int top = bottom - height;
    if (top < 0)
        top = 1;
    return CRect(x, top, x + width, top + height);
}

CRect StructureWordsTipFrame(int cellLeft, int widest, int lineHeight, int lines, int top)
{
    // Three lines of height 16 give 17 * 3 + 4 = 55. A widest line of 200 gives width 210; from
    // cellLeft 400 that would end at 630, so x moves back to 370. Unlike the feature tip, this one
    // hangs down from top.
    const int width = widest + 10, height = (lineHeight + 1) * lines + lineHeight / 4;
    int x = cellLeft + 20;
    if (x + width > 580) {
        x = 580 - width;
        if (x < 10)
            x = 10;
    }
    return CRect(x, top, x + width, top + height);
}

CRect AffixTableTipFrame(char placement, int cellLeft, int cellBottom, int w, int h, int clientRight)
{
    const bool heading = placement == 'A' || placement == 'B';
    const int start = heading ? 100 : cellLeft + 50;
    // For 'D' with cellLeft 500, w 200 and clientRight 700, start is 550 and limit 630, so left
    // becomes 430. The lower bound of 10 wins over the limit when the tip is too wide for both.
    const int limit = std::min(clientRight, placement == 'C' ? 550 : placement == 'D' ? 630 : 600);
    const int left = std::max(10, start + w > limit ? limit - w : start);
    // Each placement fixes the bottom edge, so a taller tip grows upwards. For 'A' and 'C' that
    // edge is 310, whatever the cell.
    const int top = placement == 'B' ? cellBottom + 270 - h : placement == 'D' ? cellBottom + 285 - h : 310 - h;
    return CRect(left, top, left + w, top + h);
}

void StructureGridTip::ShowTip(const CString& text, int cellLeft, int bottom, int wrapWidth)
{
    if (text.IsEmpty() || !m_tip.GetSafeHwnd())
        return;
    WrappedStructureTip wrapped;
    const int lineHeight = Measure(text, wrapWidth, wrapped);
    if (wrapped.Text.IsEmpty())
        return;
    Place(wrapped.Text,
        StructureFeatureTipFrame(cellLeft, wrapped.Width, (lineHeight + 1) * wrapped.Lines, 550, bottom));
}

void StructureGridTip::Hide()
{
    // m_shown avoids a ShowWindow call each time Hide is called with no tip showing.
    if (m_shown && m_tip.GetSafeHwnd())
        m_tip.ShowWindow(SW_HIDE);
    m_shown = false;
}

CString StructureGridTip::Text()
{
    CString text;
    if (m_tip.GetSafeHwnd())
        m_tip.GetText(text, 1200);
    return text;
}

CString MarkGlossRuns(const CString& gloss, const CString& glossFonts)
{
    // Pairs a,b: characters a to b (from 1, b included) in the target script.
    std::vector<int> numbers;
    for (CString rest = glossFonts; !rest.IsEmpty();) {
        const int comma = rest.Find(u',');
        numbers.push_back(_ttoi(comma < 0 ? rest : rest.Left(comma)));
        rest = comma < 0 ? CString() : rest.Mid(comma + 1);
    }
    CString marked;
    int done = 0;
    // Stepping by pairs leaves out a number without a partner at the end.
    for (std::size_t k = 0; k + 1 < numbers.size(); k += 2) {
        // Runs out of order or past the gloss (another text's runs) are left out.
        const int from = std::max(numbers[k] - 1, done);
        const int to = std::min(numbers[k + 1], gloss.GetLength());
        if (to <= from)
            continue;
        marked += gloss.Mid(done, from - done) + u"<TRG>" + gloss.Mid(from, to - from) + u"<>";
        done = to;
    }
    return marked + gloss.Mid(done);
}

CString DescribeTargetWords(CQM1Doc& doc, int category, const CString& entryIds, int lines)
{
    if (category < 1 || category > 8)
        return CString();
    const CTargetLexicon::Category* words = doc.TargetLexicon.Get(category);
    const int count = words ? words->Count : 0;
    CString text, rest = entryIds;
    int shown = 0;
    while (!rest.IsEmpty()) {
        const int comma = rest.Find(u',');
        const CString id = comma < 0 ? rest : rest.Left(comma);
        rest = comma < 0 ? CString() : rest.Mid(comma + 1);
        if (id.IsEmpty())
            continue;
        if (lines > 0 && shown == lines) {
            text += u" ... \r\n";
            break;
        }
        CString line;
        // An id that is not found still yields an empty line and counts towards the limit.
        if (const int i = FindEntryByEntryID(doc, category, id); i >= 0 && i < count) {
            CString word = DescribeTargetWord(doc, category, i);
            if (const int bracket = word.Find(u'['); bracket >= 0)
                word = word.Left(bracket);
            // The number is the entry's place in its category, not its place in this tip.
            line.Format(u"  %d. <TRG>", i + 1);
            line += word + u"<>";
            const CString gloss = doc.GetTargetEntryField(category, i, 1);
            if (!gloss.IsEmpty())
                line += u"  - " + MarkGlossRuns(gloss, doc.GetTargetEntryField(category, i, 6)) + u"  ";
        }
        text += line + u"    \r\n";
        ++shown;
    }
    return text;
}

MarkedText StripTargetMarkers(const CString& text)
{
    MarkedText marked;
    long position = 0;  // in the box: CR LF counts once
    long open = -1;
    // Copies the text without its markers and notes each run as a start and an exclusive end. "1.
    // <TRG>ab<>" gives the text "1. ab" and the run 3 to 5. A "<>" with no open run stays as
    // ordinary text, and a "<TRG>" that is never closed leaves no run.
    for (int i = 0; i < text.GetLength();) {
        if (text.Mid(i, 5) == u"<TRG>") {
            open = position;
            i += 5;
            continue;
        }
        if (open >= 0 && text.Mid(i, 2) == u"<>") {
            marked.Runs.emplace_back(open, position);
            open = -1;
            i += 2;
            continue;
        }
        if (text[i] == u'\r' && i + 1 < text.GetLength() && text[i + 1] == u'\n') {
            marked.Text += u"\r\n";
            // One step for two characters, because the rich edit box counts a paragraph end as
            // one; counting both would shift later runs by one for each line.
            ++position;
            i += 2;
            continue;
        }
        marked.Text += CString(text[i]);
        ++position;
        ++i;
    }
    return marked;
}

void StructureGridTip::ApplyTargetRuns(const MarkedText& marked, const CString& targetFont)
{
    if (!m_shown)
        return;
    // The words in the target script at 10 point, whatever size the tip's
    // own text has.
    CHARFORMAT2 format;
    FontRuns::FaceFormat(format, targetFont, 200);
    format.dwMask |= CFM_CHARSET;
    format.bCharSet = DEFAULT_CHARSET;
    format.bPitchAndFamily = VARIABLE_PITCH;
    for (const auto& [first, end] : marked.Runs) {
        m_tip.SetSel(first, end);
        m_tip.SetSelectionCharFormat(format);
    }
    // Clears the selection left by the last run.
    m_tip.SetSel(-1, -1);
}

void StructureGridTip::ShowTargetWordsTip(const CString& text, const CString& targetFont, int cellLeft, int top, int lineCount)
{
    if (text.IsEmpty() || !m_tip.GetSafeHwnd())
        return;
    const MarkedText marked = StripTargetMarkers(text);
    WrappedStructureTip lines;
    // Measured after the markers are gone, so they add no width. The wrapped copy serves for
    // sizing only, and a positive lineCount replaces its line count in the height.
    const int lineHeight = Measure(marked.Text, 0, lines);
    if (lines.Text.IsEmpty())
        return;
    // The text is shown as it is; a CR LF at its end is the last line's end.
    Place(marked.Text, StructureWordsTipFrame(cellLeft, lines.Width, lineHeight, lineCount > 0 ? lineCount : lines.Lines, top));
    // Has to follow Place, which replaces the box's text and sets m_shown; without that flag no
    // run would be formatted.
    ApplyTargetRuns(marked, targetFont);
}
