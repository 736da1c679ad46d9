// Concept names and keys, the information text of a concept, its wrapping,
// and the information window over the two concept lists.
#include "docshared/SelectConceptsDlg.h"
#include "shared/TaggedTipText.h"
#include "shared/TextParts.h"

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"

#include <algorithm>
#include <cstring>

namespace {

// Turns a concept's stored fields into tagged text and shows it in a floating rich edit window
// over the concept list or the selected list. Pointer moves over a grid go through
// TrackConceptPointer, which finds the cell, has GetConceptInfoText build the text and passes it
// to ShowConceptInfo. The text carries "<GKB>" or "<GKO>" before a run and "<>" after it;
// ShowConceptInfo turns these into fonts and deletes them. InfoWindowShown records whether the
// window is up, and HideConceptInfo resets it. The lookups by category accept 1 to 8 and need a
// Document.
const CString kCrLf = u"\r\n";

// The text without any five-character run tag and without "<>": what the
// window shows of it.
CString WithoutAnyTags(CString text)
{
    text = CSelectConceptsDlg::StripRichTextTags(text);
    // After a deletion the search resumes at the same index, since another tag may have moved up
    // to it. Where "<GK" is not closed by ">" two characters on, the index steps past it, or the
    // loop would find the same place for ever.
    for (int at = text.Find(u"<GK"); at >= 0; at = text.Find(u"<GK", at)) {
        if (at + 4 < text.GetLength() && text[at + 4] == u'>')
            text.Delete(at, 5);
        else
            ++at;
    }
    return text;
}

void FormatRun(CRichEdit3Ctrl& window, long from, long to, const CString& face, BOOL bold)
{
    CHARFORMAT2 cf;
    cf.dwMask = CFM_FACE | CFM_SIZE | CFM_BOLD;
    cf.dwEffects = bold ? CFE_BOLD : 0;
    // The height is in twips, twentieths of a point, so 200 is 10 points.
    cf.yHeight = 200;
    // A longer face name is cut so that the copy below cannot run past the fixed szFaceName array.
    const CString name = face.Left(LF_FACESIZE - 1);
    std::memcpy(cf.szFaceName, name.GetString(), sizeof(char16_t) * static_cast<std::size_t>(name.GetLength()));
    window.SetSel(from, to);
    window.SetSelectionCharFormat(cf);
}

}  // namespace

CString CSelectConceptsDlg::GetConceptSenseLetter(int category, int index)
{
    // Only the category is checked here; the index goes to the document as it is.
    if (category < 1 || category > 8 || !Document)
        return CString();
    return Document->GetConceptSenseLetter(category, index);
}

CString CSelectConceptsDlg::GetConceptText(int category, int index, int which)
{
    if (category < 1 || category > 8 || !Document || index < 0)
        return CString();
    // 0 picks the names and 1 the glosses; any other value leaves no list and gives an empty text.
    // The index is then checked against the chosen list itself, as the two may differ in length.
    const CStringArray* list = which == 0 ? &Document->SourceConceptNames[category]
                             : which == 1 ? &Document->SourceConceptGlosses[category]
                                          : nullptr;
    if (!list || index >= list->GetSize())
        return CString();
    return list->GetAt(index);
}

// A key is a sense letter followed by the name, and the senses of one name stand next to each
// other in the lexicon. The first row with the name is sense A and the letter counts on from
// there: for "Cabc" with "abc" first at 10, the sense is 2 and the result 12, provided row 12 is
// also named "abc". Returns -1 when nothing fits.
int CSelectConceptsDlg::FindConceptByKey(int category, CString key)
{
    if (category < 1 || category > 8 || !Document || key.IsEmpty())
        return -1;
    const int sense = key[0] - u'A';
    const CString name = key.Mid(1);
    // The smaller of the two counts bounds the loop, so a name array shorter than the document's
    // count is not read past its end.
    const int count = std::min<int>(Document->GetSourceConceptCount(category),
        static_cast<int>(Document->SourceConceptNames[category].GetSize()));
    for (int i = 0; i < count; ++i) {
        if (Document->SourceConceptNames[category].GetAt(i) != name)
            continue;
        // A sense letter past the name's last sense names no concept (not
        // the next name's first).
        const int at = i + sense;
        if (sense < 0 || at >= count || Document->SourceConceptNames[category].GetAt(at) != name)
            return -1;
        return at;
    }
    return -1;
}

// Only column 1 has an information text; an empty result tells TrackConceptPointer to show
// nothing. The meaning of the fields depends on the source text: for types below 3, field 1 is the
// gloss and field 2 the definition, while from 3 on there is no gloss line and field 1 is the
// definition.
CString CSelectConceptsDlg::GetConceptInfoText(int index, int column)
{
    if (index < 0 || column != 1 || !Document)
        return CString();
    const auto field = [&](int f) { return Document->GetSourceConceptField(Category, index, f); };
    CString text;
    if (SourceTextType < 3) {
        const CString label = SourceTextType == 0 ? u" <GKB> BDB Gloss: <>" : u" <GKB> LN Gloss: <>";
        text += WrapInformationLine(label + field(1)) + kCrLf;
    }
    CString definition;
    if (SourceTextType == 0)
        definition = CString(u" <GKB> BDB Definition: <>") + field(2);
    else if (SourceTextType < 3)
        definition = CString(u" <GKB> LN Definition: <>") + field(2);
    else
        definition = CString(u" <GKB> Definition: <>") + field(1);
    text += WrapInformationLine(definition) + kCrLf;
    text += WrapInformationLine(CString(u" <GKB> Occurrences: <>") + field(5) + u"  ") + kCrLf;

    CString note = ConceptNoteLines(field(3));
    note = WrapInformationLine(note);
    // A concept without a note gets no line at all, rather than a blank one.
    if (!note.IsEmpty())
        text += note + kCrLf;

    if (SourceTextType < 3)
        text += WrapInformationLine(CString(u" <GKB> Tag: <>") + field(4)) + kCrLf;

    if (Category == 2) {
        const CString examples = field(11);
        if (!examples.IsEmpty()) {
            text += kCrLf + u" <GKB> Argument Structure: <>" + kCrLf;
            std::vector<CString> lines = SplitAt(examples, kCrLf);
            // When the examples end in a line break, the last piece is taken to be the empty text
            // after it and dropped; it would otherwise be formatted as one more entry.
            if (examples.Right(2) == kCrLf)
                lines.pop_back();
            for (const CString& line : lines)
                text += CString(u"     ") + FormatArgumentStructure(line) + kCrLf;
        }
    }
    return text;
}

// Breaks only at a blank after the line's first visible character: a break
// at the blank that began the continuation would put the same run behind a
// new break for ever.
CString CSelectConceptsDlg::WrapInformationLine(CString text) { return WrapInformationColumns(text); }

// Counts the CR LF pairs that start before limit. The rich edit control holds a line break as one
// character where the text has two, so this count is what turns a text index into a window
// position: in "ab\r\ncd" the "c" is at 4 in the text and at 3 in the window.
int CSelectConceptsDlg::CountLineBreaksBefore(const CString& text, int limit)
{
    int count = 0;
    for (int at = text.Find(kCrLf); at >= 0 && at < limit; at = text.Find(kCrLf, at + 2))
        ++count;
    return count;
}

// An entry is four comma-separated numbers, then tokens parted by bars, then an optional sample
// after a tilde. "4,1,2,3|(NPA|)~xyz" gives the reference for 1, 2, 3 with 4 passed last, then "(
// NP-" with the role for "A" in bold tags, then ")", and at the end 'xyz' in quotes.
CString CSelectConceptsDlg::FormatArgumentStructure(CString entry)
{
    const int bar = entry.Find(u'|');
    const CString reference = bar < 0 ? entry : entry.Left(bar);
    CString rest = bar < 0 ? CString() : entry.Mid(bar + 1);
    int numbers[4] = {};
    {
        CString r = reference;
        // A missing number becomes 0, because the remainder is then empty and _wtoi of an empty
        // text is 0.
        for (int& n : numbers) {
            const int comma = r.Find(u',');
            n = _wtoi(comma < 0 ? r : r.Left(comma));
            r = comma < 0 ? CString() : r.Mid(comma + 1);
        }
    }
    CString result = CReferenceUtils::FormatReference(numbers[1], numbers[2], numbers[3], numbers[0], Document) + u"  ";
    CString sample;
    // The sample is cut off before the tokens are read, so a bar inside it does not split it.
    if (const int tilde = rest.Find(u'~'); tilde >= 0) {
        sample = CString(u"  '") + rest.Mid(tilde + 1) + u"'";
        rest = rest.Left(tilde);
    }
    const auto role = [](char16_t c, BOOL proposition) -> CString {
        if (proposition)
            return c == u'A' ? u"Participant" : c == u'P' ? u"Patient" : u"";
        return TaggedTipText::NpRoleName(c);
    };
    while (!rest.IsEmpty()) {
        const int end = rest.Find(u'|');
        const CString token = end < 0 ? rest : rest.Left(end);
        rest = end < 0 ? CString() : rest.Mid(end + 1);
        // The fourth character holds the role or kind; a shorter token gives a null character,
        // which matches neither "A" nor "P".
        const char16_t fourth = token.GetLength() > 3 ? token[3] : u'\0';
        CString shown;
        if (token.Left(3) == u"(NP") {
            shown = CString(u"( NP-<GKB>") + role(fourth, FALSE) + u"<>";
        } else if (token.Left(3) == u"(VP") {
            shown = u"( VP";
        } else if (token.Left(3) == u"(AP") {
            shown = u"( AdjP-";
            if (fourth == u'A')
                shown += u"Attributive";
            else if (fourth == u'P')
                shown += u"Predicative";
        } else if (token.Left(3) == u"(aP") {
            // The comparison is case-sensitive: "(aP" is the adverb phrase and "(AP" above the
            // adjective phrase.
            shown = u"( AdvP";
        } else if (token == u")" || token == u"]") {
            shown = token;
        } else if (token.Left(1) == u"[") {
            shown = CString(u"[ Prop-<GKB>") + role(token.GetLength() > 1 ? token[1] : u'\0', TRUE) + u"<>";
        } else {
            // Any other token is taken as source text and tagged for the source font; for source
            // type 0 it is also reversed for drawing.
            shown = CString(u"<GKO>") + (SourceTextType == 0 ? CQM1Doc::ReversedForDrawing(token) : token) + u"<>";
        }
        result += shown + u" ";
    }
    return result + sample;
}

// Rewraps each line that measures 750 or more and returns the text with a line break after every
// line. Width receives the widest line and height the total, one unit of spacing added per line:
// three lines of height 16 give 51.
CString CSelectConceptsDlg::WrapTextToWidth(CString text, int& width, int& height)
{
    CClientDC dc(&InfoWindow);
    const auto measure = [&](const CString& s) {
        return MeasureInfoText ? MeasureInfoText(s) : static_cast<int>(dc.GetTextExtent(s).cx);
    };
    const int lineHeight = dc.GetTextExtent(CString(u"Ag")).cy;
    CString out;
    int lines = 0;
    width = 0;
    const auto emit = [&](const CString& line) {
        out += line + kCrLf;
        width = std::max(width, measure(line));
        ++lines;
    };
    for (const CString& line : SplitAt(text, kCrLf)) {
        if (measure(line) < 750) {
            emit(line);
            continue;
        }
        // The line's first character is dropped because the loop puts a blank before every word,
        // including the first; a long line is therefore expected to begin with a blank.
        CString words = line.Mid(1);
        CString built;
        while (true) {
            const int blank = words.Find(u' ');
            const CString word = blank < 0 ? words : words.Left(blank);
            // The test for an empty line lets a single word wider than the limit stand on its own
            // line, instead of putting out an empty line before it.
            if (!built.IsEmpty() && measure(built + word) > 750) {
                emit(built);
                built = CString(u" ") + word;
            } else {
                built += CString(u" ") + word;
            }
            if (blank < 0)
                break;
            words = words.Mid(blank + 1);
        }
        emit(built);
    }
    height = (lineHeight + 1) * lines;
    return out;
}

void CSelectConceptsDlg::ShowConceptInfo(CString text, int column, float cellLeft, float cellBottom, int list)
{
    (void)column;
    if (text.IsEmpty() || !InfoWindow.GetSafeHwnd())
        return;
    CDatatbl& grid = list == 2 ? SelectedGrid : ConceptGrid;
    CRect gridRect;
    grid.GetWindowRect(&gridRect);
    ScreenToClient(&gridRect);
    InfoWindowShown = TRUE;

    InfoWindow.SetWindowText(u"");
    CHARFORMAT2 plain;
    plain.dwMask = CFM_FACE | CFM_BOLD;
    std::memcpy(plain.szFaceName, u"Arial", sizeof(u"Arial"));
    InfoWindow.SetDefaultCharFormat(plain);

    // Measured as shown: every tag removed, not only the four that the
    // plain copy drops.
    int widest = 0;
    std::vector<CString> lines = SplitAt(text, kCrLf);
    {
        CClientDC dc(&InfoWindow);
        for (const CString& line : lines) {
            const CString shown = WithoutAnyTags(line);
            widest = std::max(widest, MeasureInfoText ? MeasureInfoText(shown) : static_cast<int>(dc.GetTextExtent(shown).cx));
        }
    }
    // A fifth is added to the measured width as room to spare, and each line is allowed 19 pixels
    // of height.
    const int w = static_cast<int>(widest * 1.2);
    const int h = static_cast<int>(lines.size()) * 19;
    int x = static_cast<int>(cellLeft);
    // Keeps the window from running out on the right. With a width of 500 and a cell at 400, the
    // sum 900 passes 780, so x becomes 260; a very wide window stops at 10.
    if (w + x > 780)
        x = 760 - w;
    x = std::max(x, 10);
    // Below the row in the concept list, above it in the selected list, in
    // the dialog's client area.
    int y = list == 2 ? gridRect.top + static_cast<int>(cellBottom) - h - 25 : gridRect.top + static_cast<int>(cellBottom) + 2;
    CRect client;
    GetClientRect(&client);
    // The lower limit is applied last, so a window taller than the dialog starts at the top edge
    // and loses its end, not its beginning.
    y = std::max(0, std::min(y, static_cast<int>(client.bottom) - h));
    InfoWindow.MoveWindow(x, y, w, h);
    InfoWindow.SetTextEx(text, 1200, 0);

    const CString sourceFace = Document ? Document->GetSourceFontName(SourceTextType) : CString(u"Arial");
    int removed = 0;
    // Indexes run over the unchanged text while the window's copy shrinks, so each position is
    // reduced by the characters already removed and by the line breaks before it. In " <GKB> Tag:
    // <>" the opening tag is at 1 and the closing one at 12: characters 6 up to 12 are formatted,
    // then 12 to 14 and 1 to 6 are deleted, and later positions drop by 7.
    for (int m = text.Find(u"<GK"); m >= 0; m = text.Find(u"<GK", m + 1)) {
        const int e = text.Find(u"<>", m);
        if (e < 0)
            continue;
        const int b = CountLineBreaksBefore(text, m);
        const BOOL source = m + 3 < text.GetLength() && text[m + 3] == u'O';
        FormatRun(InfoWindow, m - removed - b + 5, e - removed - b, source ? sourceFace : CString(u"Arial"), !source);
        // The closing tag goes before the opening one, as deleting the opening tag first would
        // shift this position by five. The breaks are counted anew at e, because a wrapped run has
        // more of them before its end than before its start.
        const int closeAt = e - removed - CountLineBreaksBefore(text, e);
        InfoWindow.SetSel(closeAt, closeAt + 2);
        InfoWindow.ReplaceSel(u"");
        InfoWindow.SetSel(m - removed - b, m - removed - b + 5);
        InfoWindow.ReplaceSel(u"");
        InfoWindow.SetSel(0, 0);
        removed += 7;
    }
    InfoWindow.ShowWindow(SW_SHOW);
    InfoWindow.BringWindowToTop();
}

void CSelectConceptsDlg::HideConceptInfo()
{
    // The flag is cleared and the grids repainted even when there is no window to hide.
    if (InfoWindow.GetSafeHwnd())
        InfoWindow.ShowWindow(SW_HIDE);
    InfoWindowShown = FALSE;
    for (CDatatbl* grid : {&ConceptGrid, &SelectedGrid}) {
        if (grid->GetSafeHwnd())
            grid->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
    }
}

namespace {

// The edges do not count as inside, so a rectangle of zeros holds no point and the first pointer
// move always leads to a search.
BOOL StrictlyInside(const float rect[4], long x, long y)
{
    return x > rect[0] && x < rect[2] && y > rect[1] && y < rect[3];
}

}  // namespace

// The rectangle belongs to the caller's list and holds the cell last looked up. While the pointer
// stays in it nothing is done, so the text is not rebuilt and the window does not flicker with
// every move. Outside it the window is hidden first, then up to 15 rows from the first visible one
// are searched in columns 1 and 2.
void CSelectConceptsDlg::TrackConceptPointer(CDatatbl& grid, float* rect, int list, long x, long y)
{
    if (StrictlyInside(rect, x, y))
        return;
    if (InfoWindowShown)
        HideConceptInfo();
    const long first = grid.GetRows().GetProp19(2);
    const long count = grid.GetRows().GetCount();
    for (long r = first; r < first + 15 && r < count; ++r) {
        for (long c = 1; c <= 2; ++c) {
            grid.GetCells().GetItem(r, c).GetRect(0, &rect[0], &rect[1], &rect[2], &rect[3]);
            if (StrictlyInside(rect, x, y)) {
                const CString text = GetConceptInfoText(ConceptOfRow(grid, r), c);
                if (!text.IsEmpty())
                    ShowConceptInfo(text, static_cast<int>(c), rect[0], rect[3], list);
                // The search ends at the cell hit even when it has no text, leaving rect on that
                // cell.
                return;
            }
        }
    }
}

void CSelectConceptsDlg::OnGrid1587MouseMove(short, short, long x, long y)
{
    TrackConceptPointer(ConceptGrid, ConceptTipRect, 1, x, y);
}

void CSelectConceptsDlg::OnGrid1022MouseMove(short, short, long x, long y)
{
    TrackConceptPointer(SelectedGrid, SelectedTipRect, 2, x, y);
}

// This handler gets the moves over the dialog's own surface, so leaving a grid for it takes the
// window down.
void CSelectConceptsDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    if (InfoWindowShown)
        HideConceptInfo();
    CDialog::OnMouseMove(nFlags, point);
}
