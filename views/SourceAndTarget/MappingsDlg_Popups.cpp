// The texts of the Mappings dialog's hover pop-ups: a stem's feature values,
// the stems the concept maps to, and the concept's source lexicon entry,
// marked with "<ARI>" (Arial), "<GKx>" (another font) and "<>" (span end).
#include "views/SourceAndTarget/MappingsDlg.h"

#include "shared/TextParts.h"

#include "document/QM1Doc.h"

namespace {

// Two characters in the built text, though StripPopupMarkup counts the pair as one position in the
// control.
const CString kPopupLineEnd = u"\r\n";

// Takes off one break at most, so a text built line by line, each with its own break, ends on its
// last line. An empty text comes back empty.
CString WithoutFinalLineEnd(const CString& text)
{
    return text.Right(2) == kPopupLineEnd ? text.Left(text.GetLength() - 2) : text;
}

// The name of the value whose code is `code` in a "name/code|" list.
CString ValueNameOf(const CString& values, TCHAR code)
{
    // With "Singular/S|Plural/P|" and the code P, the first bar is at 10 and "Singular/S" fails on
    // its code. The search goes on at 11, where "Plural/P" matches and "Plural" is returned.
    int at = 0;
    while (at < values.GetLength()) {
        const int bar = values.Find(u'|', at);
        const CString item = bar < 0 ? values.Mid(at) : values.Mid(at, bar - at);
        // The last slash divides name from code, and exactly one character must follow it. A name
        // may therefore hold a slash itself: "and/or/A" gives "and/or".
        const int slash = item.ReverseFind(u'/');
        if (slash >= 0 && item.GetLength() == slash + 2 && item[slash + 1] == code)
            return item.Left(slash);
        if (bar < 0)
            break;
        at = bar + 1;
    }
    // An unknown code gives an empty name, so the pop-up line then ends after the equals sign.
    return CString();
}

}  // namespace

CString CMappingsDlg::ConceptNoteText(CString note) { return ConceptNoteLines(note); }

// The mode decides what index means: for mode 0 it is a stem's zero-based row, for modes 1 and 2
// it is a concept's index. An empty result tells OnHoverDelayOver to show nothing. The markers put
// in here are taken out again by StripPopupMarkup.
CString CMappingsDlg::BuildPopupText(int index, int mode)
{
    CString text;
    switch (mode) {
    case 0: {
        // The string holds one code per feature, and its place gives the feature's number. With
        // "SM", feature 1 has the code S and feature 2 the code M, hence the 1-based p and
        // features[p - 1].
        const CString features = GetTargetEntryText(m_category, index, 3);
        for (int p = 1; p <= features.GetLength(); ++p) {
            const CString name = m_pDoc->GetFeatureName(m_category, p, TRUE, CString());
            const CString values = m_pDoc->LookupFeatureValues(m_category, name, TRUE, CString());
            text += u" " + name + u" = " + ValueNameOf(values, features[p - 1]) + kPopupLineEnd;
        }
        return WithoutFinalLineEnd(text);
    }
    case 1: {
        const CString list = GetConceptField(m_category, index, 3);
        const CTargetLexicon::Category* lists = m_pDoc->TargetLexicon.Get(m_category);
        // A category without a lexicon counts as having no entries.
        const int count = lists ? lists->Count : 0;
        int at = 0;
        // The bound takes in the list's length itself, so "3,7" gives the items "3" and "7", and a
        // list that ends in a comma gives one last empty item.
        while (!list.IsEmpty() && at <= list.GetLength()) {
            const int comma = list.Find(u',', at);
            const CString item = comma < 0 ? list.Mid(at) : list.Mid(at, comma - at);
            // An item that names no entry is shown as written, without a stem.
            const std::vector<int> entry = MappedEntries(item, count);
            text += u" <ARI>" + item + u". <>";
            if (!entry.empty()) {
                // Only the first entry that the item names is shown, even if MappedEntries returns
                // several.
                text += GetTargetEntryText(m_category, entry[0], 0);
                const CString glosses = GetTargetEntryText(m_category, entry[0], 1);
                if (!glosses.IsEmpty())
                    text += u" - <ARI>" + glosses + u"<>";
            }
            text += kPopupLineEnd;
            if (comma < 0)
                break;
            at = comma + 1;
        }
        return WithoutFinalLineEnd(text);
    }
    case 2: {
        const int c = m_category;
        // The B in "<GKB>" is neither A nor O, so ShowPopup sets these labels in bold Arial. The
        // "<>" must come before the value, or the bold would run on to the line's end.
        text = u" <GKB> LN Gloss: <>" + WrapPopupText(m_pDoc->GetSourceConceptField(c, index, 1)) + kPopupLineEnd;
        text += u" <GKB> LN Definition: <>" + WrapPopupText(m_pDoc->GetSourceConceptField(c, index, 2)) + kPopupLineEnd;
        text += u" <GKB> Occurrences: <>" + WrapPopupText(m_pDoc->GetSourceConceptField(c, index, 5)) + kPopupLineEnd;
        // The note has no label and is left out when empty, while the other fields keep their
        // labelled lines even without a value.
        const CString note = WrapPopupText(ConceptNoteText(m_pDoc->GetSourceConceptField(c, index, 3)));
        if (!note.IsEmpty())
            text += note + kPopupLineEnd;
        text += u" <GKB> Tag: <>" + WrapPopupText(m_pDoc->GetSourceConceptField(c, index, 4));
        return text;
    }
    default: return CString();
    }
}

CString CMappingsDlg::WrapPopupText(CString text) { return WrapInformationColumns(text); }

// ---- Showing the pop-ups ----------------------------------------------------

namespace {

// The rectangle is left, top, right, bottom, and its edges count as outside. An all-zero rectangle
// therefore contains no point, which suits the cells below before a first measurement.
BOOL StrictlyInside(const float rect[4], long x, long y)
{
    return x > rect[0] && x < rect[2] && y > rect[1] && y < rect[3];
}

}  // namespace

// Returns the text without its markers and adds to spans the stretches to format, as positions in
// the control. For " <GKB> Tag: <>x" the result is a space, " Tag: " and "x", with one span of
// kind B from 1 to 7. The gk flag picks the one opener that is recognised; the other kind stays in
// the text.
CString CMappingsDlg::StripPopupMarkup(const CString& text, BOOL gk, std::vector<PopupSpan>& spans)
{
    CString out;
    // Runs behind the length of out by one for each line break passed, because the rich edit
    // control counts a break as one position. In "ab\r\ncd" the c is at 4 in the string but at 3
    // in the control.
    int controlLength = 0;
    PopupSpan open;
    bool inSpan = false;
    // An "<ARI>" that no "<>" closes opens no span: it is shown as typed. A
    // "<GK" run ends at its line's end, the text's end included.
    const auto closed = [&](int from) { return text.Find(u"<>", from) >= 0; };
    // The loop has no step of its own, so each branch must move p on by the length of what it
    // took.
    for (int p = 0; p < text.GetLength();) {
        // The length test comes before text[p + 4] is read, so a marker cut off at the text's end
        // is treated as plain characters.
        if (!inSpan && gk && text.Mid(p, 3) == u"<GK" && p + 4 < text.GetLength() && text[p + 4] == u'>') {
            open = {controlLength, controlLength, text[p + 3]};
            inSpan = true;
            p += 5;
            continue;
        }
        if (!inSpan && !gk && text.Mid(p, 5) == u"<ARI>" && closed(p + 5)) {
            open = {controlLength, controlLength, u'A'};
            inSpan = true;
            p += 5;
            continue;
        }
        // Must stand before the branch for a loose "<>", which would otherwise drop the closer and
        // leave the span open.
        if (inSpan && text.Mid(p, 2) == u"<>") {
            open.to = controlLength;
            spans.push_back(open);
            inSpan = false;
            p += 2;
            continue;
        }
        if (text.Mid(p, 2) == u"\r\n") {
            if (inSpan && gk) {
                // A span of another font ends at its line's end.
                open.to = controlLength;
                spans.push_back(open);
                inSpan = false;
            }
            out += u"\r\n";
            controlLength += 1;
            p += 2;
            continue;
        }
        if (text.Mid(p, 2) == u"<>") {
            // A closer left by a span that ended at its line end.
            p += 2;
            continue;
        }
        out += text[p];
        ++controlLength;
        ++p;
    }
    // Only a "<GK" span can still be open here, since an "<ARI>" is taken as an opener only when a
    // "<>" follows it.
    if (inSpan) {
        open.to = controlLength;
        spans.push_back(open);
    }
    return out;
}

// Bold is always in the mask, so FALSE removes it from the selection instead of leaving it as it
// was. A size of 0 leaves the present size alone; 200 twips are 10 points.
CHARFORMAT2 CMappingsDlg::PopupFormat(const CString& face, BOOL bold, LONG twips)
{
    CHARFORMAT2 format;
    format.dwMask = CFM_FACE | CFM_BOLD | (twips ? CFM_SIZE : 0);
    format.dwEffects = bold ? CFE_BOLD : 0;
    format.yHeight = twips;
    // Clearing the whole array first means that a face name cut at LF_FACESIZE - 1 characters
    // still ends in a null.
    std::fill(std::begin(format.szFaceName), std::end(format.szFaceName), TCHAR(0));
    std::copy_n(face.GetString(), std::min(face.GetLength(), LF_FACESIZE - 1), format.szFaceName);
    return format;
}

// The rectangles last measured by the two mouse-move handlers, relative to their grids. They are
// static, so they belong to the class and not to one dialog.
float CMappingsDlg::s_conceptCell[4] = {0, 0, 0, 0};
float CMappingsDlg::s_stemCell[4] = {0, 0, 0, 0};

// A break that starts exactly at position is not counted. In "a\r\nb\r\nc" the breaks start at 1
// and 4, so position 4 gives 1 and position 5 gives 2.
int CMappingsDlg::CountLineBreaksBefore(const CString& text, int position)
{
    int count = 0;
    for (int at = text.Find(u"\r\n"); at >= 0 && at < position; at = text.Find(u"\r\n", at + 2))
        ++count;
    return count;
}

// Needs m_pDoc for the target font's name. The windows are made tiny and without WS_VISIBLE;
// ShowPopup gives them their size and place each time.
void CMappingsDlg::CreatePopups()
{
    const CString target = m_pDoc->GetTargetFontName(FALSE, CString());
    struct {
        CRichEdit3Ctrl* edit;
        CString face;
        DWORD readOnly;
    } popups[] = {{&m_stemPopup, u"Arial", ES_READONLY}, {&m_entryPopup, u"Arial", 0}, {&m_mappingsPopup, target, 0}};
    for (const auto& p : popups) {
        p.edit->Create(ES_MULTILINE | p.readOnly | WS_CHILD | WS_BORDER, CRect(1, 1, 2, 2), this, 1);
        CHARFORMAT2 format = PopupFormat(p.face, FALSE, 200);
        p.edit->SetDefaultCharFormat(format);
    }
}

// Returns at once when the pop-up is not up, so the mouse-move handlers can call it on every move
// without repainting the grids. The flag passed must be the one that belongs to the popup.
void CMappingsDlg::HidePopup(CRichEdit3Ctrl& popup, BOOL& shown, BOOL redraw)
{
    if (!shown)
        return;
    popup.ShowWindow(SW_HIDE);
    shown = FALSE;
    if (redraw) {
        m_conceptGrid.Invalidate();
        m_conceptGrid.UpdateWindow();
        m_stemsGrid.Invalidate();
        m_stemsGrid.UpdateWindow();
    }
}

// The place is in the dialog's client coordinates, since the pop-ups are its children. With
// floorTop the given top is the lower edge and the window grows upwards, though not above 10: five
// lines of 16 pixels are 85 high, so a top of 200 becomes 115 and one of 60 becomes 10.
void CMappingsDlg::ShowPopup(CRichEdit3Ctrl& popup, BOOL& shown, const CString& marked, BOOL gk, int left, int top,
    int extraWidth, int extraHeight, BOOL floorTop)
{
    std::vector<PopupSpan> spans;
    const CString text = StripPopupMarkup(marked, gk, spans);
    // The size: the widest line, and one line height per line.
    CDC* dc = popup.GetDC();
    CFont* former = dc ? dc->SelectObject(&m_arialFont) : nullptr;
    // The height of 16 serves only when no device context could be had.
    int widest = 0, height = 16, lines = 0;
    // The test on lines makes an empty text count as one line, so the window never has a height of
    // zero lines.
    for (int at = 0; at < text.GetLength() || lines == 0;) {
        const int end = text.Find(u"\r\n", at);
        const CString line = end < 0 ? text.Mid(at) : text.Mid(at, end - at);
        if (dc) {
            const CSize size = dc->GetTextExtent(line);
            widest = std::max(widest, static_cast<int>(size.cx));
            height = std::max(1, static_cast<int>(size.cy));
        }
        ++lines;
        if (end < 0)
            break;
        at = end + 2;
    }
    if (dc) {
        dc->SelectObject(former);
        popup.ReleaseDC(dc);
    }
    const int h = (height + 1) * lines + extraHeight;
    if (floorTop)
        top = std::max(10, top - h);
    popup.MoveWindow(left, top, widest + 20 + extraWidth, h);
    popup.SetSel(0, -1);
    popup.ReplaceSel(u"");
    popup.SetTextEx(text, 1200, ST_DEFAULT);
    // The spans are positions in the finished text, so they can be applied only after SetTextEx.
    for (const PopupSpan& span : spans) {
        popup.SetSel(span.from, span.to);
        CHARFORMAT2 format = span.kind == u'A'   ? PopupFormat(u"Arial", FALSE, 0)
                             : span.kind == u'O' ? PopupFormat(u"SIL Ulysses", FALSE, 200)
                                                 : PopupFormat(u"Arial", TRUE, 0);
        popup.SetSelectionCharFormat(format);
    }
    // Collapses the selection, or the last formatted span would remain selected.
    popup.SetSel(0, 0);
    popup.ShowWindow(SW_SHOW);
    shown = TRUE;
}

// A hover timer may still be running here. It needs no stopping, because OnHoverDelayOver checks
// where the pointer is before it shows anything.
void CMappingsDlg::OnMouseMove(UINT flags, CPoint point)
{
    HidePopup(m_mappingsPopup, m_mappingsPopupShown, TRUE);
    HidePopup(m_entryPopup, m_entryPopupShown, TRUE);
    HidePopup(m_stemPopup, m_stemPopupShown, TRUE);
    CDialog::OnMouseMove(flags, point);
}

// A move within the remembered cell neither hides its pop-up nor restarts the timer, so the delay
// runs from the first move that hit the cell.
void CMappingsDlg::OnGrid1000MouseMove(short /*button*/, short /*shift*/, long x, long y)
{
    HidePopup(m_stemPopup, m_stemPopupShown, FALSE);
    if (StrictlyInside(s_conceptCell, x, y))
        return;
    HidePopup(m_mappingsPopup, m_mappingsPopupShown, TRUE);
    HidePopup(m_entryPopup, m_entryPopupShown, TRUE);
    KillTimer(HoverTimer);
    m_pendingHover = 0;
    const long r = m_conceptGrid.GetRows().GetProp19(2);
    // Column 2 leads to the mapped stems (mode 1) and column 1 to the concept's lexicon entry
    // (mode 2).
    for (int column : {2, 1}) {
        float l = 0, t = 0, rr = 0, b = 0;
        const BOOL has = m_conceptGrid.GetCells().GetItem(r, column).GetRect(2, &l, &t, &rr, &b);
        s_conceptCell[0] = l, s_conceptCell[1] = t, s_conceptCell[2] = rr, s_conceptCell[3] = b;
        if (!has)
            return;
        if (StrictlyInside(s_conceptCell, x, y)) {
            // The pop-up waits for the pointer to rest: a timer, not a wait.
            m_pendingHover = column == 2 ? 1 : 2;
            m_pendingRow = r;
            SetTimer(HoverTimer, HoverDelay, nullptr);
            return;
        }
    }
}

void CMappingsDlg::OnGrid1001MouseMove(short /*button*/, short /*shift*/, long x, long y)
{
    HidePopup(m_mappingsPopup, m_mappingsPopupShown, FALSE);
    HidePopup(m_entryPopup, m_entryPopupShown, FALSE);
    if (StrictlyInside(s_stemCell, x, y))
        return;
    HidePopup(m_stemPopup, m_stemPopupShown, TRUE);
    KillTimer(HoverTimer);
    m_pendingHover = 0;
    const long top = m_stemsGrid.GetRows().GetProp19(2);
    // Looks at no more than 15 rows from the top one, and only at column 1. A row that gives no
    // rectangle is passed over.
    for (long r = top; r < top + 15 && r < m_stemCount; ++r) {
        float l = 0, t = 0, rr = 0, b = 0;
        if (!m_stemsGrid.GetCells().GetItem(r, 1).GetRect(2, &l, &t, &rr, &b))
            continue;
        s_stemCell[0] = l, s_stemCell[1] = t, s_stemCell[2] = rr, s_stemCell[3] = b;
        if (StrictlyInside(s_stemCell, x, y)) {
            m_pendingHover = 3;
            m_pendingRow = r;
            SetTimer(HoverTimer, HoverDelay, nullptr);
            return;
        }
    }
}

void CMappingsDlg::OnTimer(UINT_PTR id)
{
    if (id != HoverTimer) {
        CDialog::OnTimer(id);
        return;
    }
    // A Windows timer repeats until it is killed, so it is stopped before the pop-up is shown.
    KillTimer(HoverTimer);
    OnHoverDelayOver();
}

void CMappingsDlg::OnHoverDelayOver()
{
    // The request is taken and cleared first, so one hover is answered once.
    const int pending = m_pendingHover;
    m_pendingHover = 0;
    if (!pending)
        return;
    CDatatbl& grid = pending == 3 ? m_stemsGrid : m_conceptGrid;
    const float* cell = pending == 3 ? s_stemCell : s_conceptCell;
    // Only a pointer still in the cell shows the pop-up.
    CPoint cursor;
    GetCursorPos(&cursor);
    CRect gridRect;
    grid.GetWindowRect(&gridRect);
    if (!StrictlyInside(cell, cursor.x - gridRect.left, cursor.y - gridRect.top))
        return;
    CRect dialogRect;
    GetWindowRect(&dialogRect);
    // Turns the cell's lower edge from grid into dialog coordinates. With the edge at 60, the
    // grid's top at 300 and the dialog's at 100, it gives 60 + 300 - 100 - 20 = 240.
    const int bottom = static_cast<int>(cell[3]) + gridRect.top - dialogRect.top - 20;
    if (pending == 1) {
        // Concept pop-ups use the dialog's concept, m_conceptIndex; the pending row matters only
        // for stems.
        const CString text = BuildPopupText(m_conceptIndex, 1);
        if (!text.IsEmpty())
            ShowPopup(m_mappingsPopup, m_mappingsPopupShown, text, FALSE, 225, bottom, 0, 3, FALSE);
    } else if (pending == 2) {
        const CString text = BuildPopupText(m_conceptIndex, 2);
        CRect conceptRect;
        m_conceptGrid.GetWindowRect(&conceptRect);
        ScreenToClient(&conceptRect);
        if (!text.IsEmpty())
            ShowPopup(m_entryPopup, m_entryPopupShown, text, TRUE, conceptRect.left + 30, bottom, -20, 0, FALSE);
    } else {
        const CString text = BuildPopupText(m_pendingRow, 0);
        const int left = m_pDoc->GetColumnWidth(m_category, 2, u"Stems") + 50;
        if (!text.IsEmpty())
            ShowPopup(m_stemPopup, m_stemPopupShown, text, FALSE, left, static_cast<int>(cell[1]) + 120, -20, 0, TRUE);
    }
}
