/*
 * Shows a rule's constituents as a one-row grid, a column for each position, and the pop-up tips
 * that explain them. CellTexts turns a stored position into marker, label and word; ColumnWidth
 * measures these and PaintCell draws them, so a change to one usually needs the other. Refill sets
 * the columns before the grid asks DrawCell for its cells. Pointer moves go through TrackPointer,
 * which finds cell and band and hides a tip that no longer fits; a StructureTip then measures,
 * places and fills its window. Font runs and text positions count from 1, selections in the tip
 * window from 0.
 */
#include "editors/Frame/StructureGrid.h"

#include "document/QM1Doc.h"
#include "editors/Frame/RuleEditorFrame.h"
#include "editors/Frame/TargetWords.h"
#include "editors/Frame/TextLines.h"
#include "shared/FontRuns.h"
#include "shared/TaggedTipText.h"
#include "shared/TextParts.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

const CString CrLf = u"\r\n";
const CString ThreeSpaces = u"   ";

// Gives the whole text when the mark does not occur.
CString Before(const CString& text, const CString& mark)
{
    const int at = text.Find(mark);
    return at < 0 ? text : text.Left(at);
}

bool IsOpening(const CString& m) { return m == u"{" || m == u"[" || m == u"("; }

}  // namespace

// Shortens a features text to a prefix and the first character of each item: "N-abc,!de" gives
// "N-ad". The first letter picks the prefix and its case counts, "P" being Adp- and "p" Phr-. An
// unknown letter returns the text unchanged. For feature copying the part before "~!~" is the
// label.
CString CompactCategoryLabel(const CString& features, bool featureCopying)
{
    if (featureCopying) {
        const int tilde = features.Find(u"~!~");
        if (tilde >= 0)
            return features.Left(tilde);
    }
    if (features.IsEmpty())
        return features;
    static const std::pair<char16_t, const char16_t*> prefixes[] = {{u'N', u"N-"}, {u'V', u"V-"}, {u'A', u"Adj-"},
        {u'a', u"Adv-"}, {u'P', u"Adp-"}, {u'C', u"Con-"}, {u'p', u"Phr-"}, {u'r', u"Par-"}, {u'n', u"NP-"},
        {u'v', u"VP-"}, {u'j', u"AdjP-"}, {u'd', u"AdvP-"}, {u'c', u"C-"}};
    CString label;
    for (const auto& [letter, prefix] : prefixes)
        if (features[0] == letter)
            label = prefix;
    if (label.IsEmpty())
        return features;
    CString rest = features.Mid(2);
    while (true) {
        const int comma = rest.Find(u',');
        CString item = comma < 0 ? rest : rest.Left(comma);
        // A leading "!" is dropped first, or it would stand in the label in place of the item's
        // own first character.
        if (item.Left(1) == u"!")
            item = item.Mid(1);
        if (!item.IsEmpty())
            label += item.Left(1);
        if (comma < 0)
            break;
        rest = rest.Mid(comma + 1);
    }
    return label;
}

// Gives the index, from 0, of the first entry with this ID, or -1 for an empty ID, a category
// without words or no match. Callers must expect -1.
int FindTargetEntryByID(CQM1Doc& doc, int category, const CString& entryId)
{
    if (entryId.IsEmpty())
        return -1;
    const CTargetLexicon::Category* words = doc.TargetLexicon.Get(category);
    if (!words)
        return -1;
    // The smaller of the two counts keeps GetAt inside the array when they differ.
    const int count = std::min(words->Count, static_cast<int>(words->EntryID.GetSize()));
    for (int i = 0; i < count; ++i)
        if (words->EntryID.GetAt(i) == entryId)
            return i;
    return -1;
}

// Builds one line for each ID in the comma list, numbered by the entry's place in the lexicon from
// 1: index 4 shows as "5.". An ID that is not found leaves a blank line. The <TRG> and <> tags
// mark target-font text for ShowTargetEntryTip, which hides them.
CString BuildTargetEntryTipText(CQM1Doc& doc, const CString& targetWords, int category, bool withConstituents)
{
    CString tip;
    CString rest = targetWords;
    while (true) {
        const int comma = rest.Find(u',');
        const CString id = comma < 0 ? rest : rest.Left(comma);
        const int index = FindTargetEntryByID(doc, category, id);
        if (index >= 0) {
            CString number;
            number.Format(u"%d", index + 1);
            const CString entry =
                withConstituents ? DescribeTargetWord(doc, category, index) : TargetEntryStem(doc, category, index);
            tip += u"  " + number + u". <TRG>" + Before(entry, u"[") + u"<>";
            const CString gloss = doc.GetTargetEntryField(category, index, 1);
            if (!gloss.IsEmpty()) {
                // The gloss's own target-font runs become tagged spans.
                const auto runs = FontRuns(doc.GetTargetEntryField(category, index, 6)).Runs();
                CString marked;
                // Runs count from 1 and include both ends, so the tag opens before the first
                // character and closes behind the last: run 2,3 on "king" gives "k<TRG>in<>g".
                for (int k = 1; k <= gloss.GetLength(); ++k) {
                    bool starts = false, ends = false;
                    for (const auto& [first, last] : runs) {
                        starts |= first == k;
                        ends |= last == k;
                    }
                    if (starts)
                        marked += u"<TRG>";
                    marked += gloss.Mid(k - 1, 1);
                    if (ends)
                        marked += u"<>";
                }
                tip += u"  - " + marked + u"  ";
            }
        }
        tip += u"    " + CrLf;
        if (comma < 0)
            break;
        rest = rest.Mid(comma + 1);
    }
    return tip;
}

// Breaks only the lines wider than the limit, in the units that measure returns. The height is the
// tallest line plus 1, times the number of lines; the width is that of the widest line.
WrappedTip WrapTipText(const CString& text, int limit, const std::function<CSize(const CString&)>& measure)
{
    WrappedTip tip;
    int lines = 0, lineHeight = 0;
    const auto emit = [&](const CString& line) {
        const CSize size = measure(line);
        tip.Width = std::max(tip.Width, static_cast<int>(size.cx));
        lineHeight = std::max(lineHeight, static_cast<int>(size.cy));
        tip.Text += line + CrLf;
        ++lines;
    };
    for (const CString& line : CrLfLines(text)) {
        if (measure(line).cx <= limit) {
            emit(line);
            continue;
        }
        // The first character is dropped because each word gets a blank in front again; the lines
        // are expected to begin with one. A single word wider than the limit still gets a line to
        // itself.
        CString words = line.Mid(1);
        CString current;
        while (true) {
            const int blank = words.Find(u' ');
            const CString word = blank < 0 ? words : words.Left(blank);
            if (current.IsEmpty())
                current = u" " + word;
            else if (measure(current + u" " + word).cx > limit) {
                emit(current);
                current = u" " + word;
            } else
                current += u" " + word;
            if (blank < 0)
                break;
            words = words.Mid(blank + 1);
        }
        emit(current);
    }
    tip.Height = (lineHeight + 1) * lines;
    return tip;
}

CString CategoryDisplayName(int category, bool capitalised)
{
    static const std::pair<int, const char16_t*> names[] = {{1, u"Noun"}, {2, u"Verb"}, {3, u"Adjective"},
        {4, u"Adverb"}, {5, u"Adposition"}, {6, u"Conjunction"}, {7, u"Pronoun"}, {8, u"Particle"},
        {101, u"Noun Phrase"}, {102, u"Verb Phrase"}, {103, u"Adjective Phrase"}, {104, u"Adverb Phrase"},
        {105, u"Clause"}};
    for (const auto& [code, name] : names)
        if (code == category) {
            CString text = name;
            if (!capitalised)
                text.MakeLower();
            return text;
        }
    // A code outside the table has no name and gives an empty text.
    return CString();
}

// ---------------------------------------------------------------------------

int StructureGridDisplay::ColumnCount() const
{
    // The upper clitic grid has a fixed number of columns whatever is stored; the others have as
    // many as there are positions. That is why CellTexts checks against the capacity and not the
    // count.
    if (Style == StructureGridStyle::CliticUpper)
        return RuleCategory == 105 ? 6 : 8;
    return Positions ? Positions->Count() : 0;
}

// The one place that decides what a cell says, so that measuring and drawing agree. Without
// positions, or for a column out of range, the texts come back empty.
StructureCellTexts StructureGridDisplay::CellTexts(int column) const
{
    StructureCellTexts t;
    if (!Positions || column < 0 || column >= Positions->Capacity())
        return t;
    const ConstituentPosition& p = Positions->At(column);
    t.Marker = p.SourceWord;
    // A leading "*" marks a position that must not be present. It is taken off here, so that the
    // later comparisons see the plain marker.
    if (t.Marker.Left(1) == u"*") {
        t.NotPresent = true;
        t.Marker = t.Marker.Mid(1);
    }
    const bool featureCopying = IsFeatureCopyingGrid(Style);
    if (Style == StructureGridStyle::CliticUpper) {
        // Column 0, and column 1 unless the category is 105, show the short label; the other
        // columns show their features in full.
        const bool compact = column == 0 || (column == 1 && RuleCategory < 105);
        t.Label = compact ? CompactCategoryLabel(p.Features, false) : p.Features;
        CString word = p.TargetWords;
        // Cuts the gloss, so that "ka (gloss)" shows "ka". CliticHyphen 1 then gives "ka-" and any
        // other value but 0 gives "-ka"; the "---" entry is left without one.
        const int paren = word.Find(u" (");
        if (paren > 0)
            word = word.Left(paren);
        if (CliticHyphen != 0 && !word.IsEmpty() && word != u"---")
            word = CliticHyphen == 1 ? word + u"-" : u"-" + word;
        t.Word = word;
        return t;
    }
    const bool phraseStructure = Style == StructureGridStyle::PhraseStructureInput;
    t.Label = CompactCategoryLabel(p.Features, featureCopying || phraseStructure);
    const int category = CategoryFromLabel(p.Features);
    if (phraseStructure) {
        const int tag = p.Features.Find(u"~!~");
        if (category >= 1 && category <= 8 && RuleStore != 1) {
            // An ontology rule's word names concepts: "Aking" shows as "king-A".
            const CString first = Before(t.Marker, u",");
            t.Word = first.IsEmpty() ? first : first.Mid(1) + u"-" + first.Left(1);
        } else if (category >= 1 && category <= 8) {
            if (OtherProject)
                t.Word = u"Not Available";
            else {
                // Only the first of several listed entries is shown. An ID that is not found goes
                // on to DescribeTargetWord as -1.
                const int index = Document ? FindTargetEntryByID(*Document, category, Before(p.TargetWords, u",")) : -1;
                t.Word = Document ? Before(DescribeTargetWord(*Document, category, index), u"[") : CString();
            }
        } else if (tag >= 0)
            t.Word = p.Features.Mid(tag + 3);
        // Concept names and the two notices are not target-language words, so they are drawn, and
        // measured, in Arial.
        t.WordInArial = RuleStore != 1 || t.Word.Left(3) == u"???" || t.Word.Left(13) == u"Not Available";
        return t;
    }
    const int tilde = featureCopying ? p.Features.Find(u"~!~") : -1;
    if (tilde > 0 && p.TargetWords == u"-4") {
        // A word typed in the picker has no entry to look up: its text is
        // the one kept after its tag.
        t.Word = p.Features.Mid(tilde + 3);
    } else if (category >= 1 && category <= 8) {
        const int index = Document ? FindTargetEntryByID(*Document, category, Before(p.TargetWords, u",")) : -1;
        t.Word = Document ? Before(DescribeTargetWord(*Document, category, index), u"[") : CString();
    } else if (featureCopying) {
        // The text after the tag is preferred. With no tag, or one at the very start, the stored
        // target words themselves are shown.
        t.Word = tilde > 0 ? p.Features.Mid(tilde + 3) : p.TargetWords;
    }
    t.WordInArial = Style != StructureGridStyle::CliticUpper && t.Word.Left(3) == u"???";
    return t;
}

// Follows the branches of PaintCell: closing brackets get a fixed width, opening ones their label
// plus room for the lines (a "{" with a label 40 wide gets 58). Other cells take the wider of
// label and word, each with the three spaces that PaintCell also appends.
int StructureGridDisplay::ColumnWidth(int column, const std::function<int(const CString&, bool arial)>& width) const
{
    const StructureCellTexts t = CellTexts(column);
    const CString& m = t.Marker;
    if (Style == StructureGridStyle::CliticUpper) {
        // The clitic's column is as wide as its whole text, the gloss after
        // " (" included, although the cell shows the clitic alone.
        CString whole = Positions && column < Positions->Capacity() ? Positions->At(column).TargetWords : CString();
        if (CliticHyphen != 0 && !whole.IsEmpty() && whole != u"---")
            whole = CliticHyphen == 1 ? whole + u"-" : u"-" + whole;
        if (m == u"{")
            return width(t.Label, true) + 18;
        if (m == u"(")
            return width(t.Label, true) + 16;
        if (m == u"}" || m == u")")
            return 16;
        // The label is measured in Arial and the clitic in the target font, the fonts they are
        // drawn in.
        return std::max(width(t.Label + ThreeSpaces, true), width(whole + ThreeSpaces, false));
    } else {
        if (IsOpening(m))
            return width(t.Label, true) + 18;
        if (m == u"}" || m == u"]" || m == u")")
            return 18;
        if ((Style == StructureGridStyle::CliticLower || Style == StructureGridStyle::PhraseStructureInput) &&
            m == u"|")
            return 20;
    }
    return std::max(width(t.Label + ThreeSpaces, true), width(t.Word + ThreeSpaces, t.WordInArial));
}

// Sets the number of columns and each width from the present positions. Call it after the
// positions or the fonts change; Redraw alone keeps the old widths. Without a grid window it does
// nothing.
void StructureGridDisplay::Refill()
{
    if (!Grid || !Grid->GetSafeHwnd())
        return;
    Grid->SetRedraw(FALSE);
    Grid->SetAutoRedraw(FALSE);
    const int count = ColumnCount();
    // The columns have to exist before a width can be set on them.
    Grid->GetColumns().SetCount(count);
    CDC* dc = Grid->GetDC();
    const auto measure = [&](const CString& text, bool arial) {
        if (!dc)
            return 0;
        CFont* font = arial ? ArialFont : TargetFont;
        // A font not yet made leaves the DC's current one in use for the measuring. Without a DC
        // each text measures 0, and the columns keep just their fixed parts.
        if (font && font->GetSafeHandle())
            dc->SelectObject(font);
        return static_cast<int>(dc->GetTextExtent(text).cx);
    };
    for (int c = 0; c < count; ++c)
        Grid->GetColumns().GetItem(c).SetWidth(static_cast<float>(ColumnWidth(c, measure)));
    if (dc)
        Grid->ReleaseDC(dc);
    // Drawing goes on again only when all widths are set, so the grid is not painted with half of
    // them.
    Grid->SetAutoRedraw(TRUE);
    Grid->SetRedraw(TRUE);
}

void StructureGridDisplay::Refresh()
{
    Refill();
    Redraw();
}

void StructureGridDisplay::Redraw()
{
    if (Grid && Grid->GetSafeHwnd()) {
        Grid->Invalidate(TRUE);
        // Paints at once instead of waiting for the next WM_PAINT.
        Grid->UpdateWindow();
    }
}

void StructureGridDisplay::DrawCell(short part, long row, long column, long* handled)
{
    // Set before the checks, so the grid is told that the cell is dealt with even where nothing is
    // drawn.
    if (handled)
        *handled = 1;
    if (!Grid || row != 0)
        return;
    float l = 0, t = 0, r = 0, b = 0;
    Grid->GetCells().GetItem(row, column).GetRect(part, &l, &t, &r, &b);
    CDC* dc = Grid->GetDC();
    if (!dc)
        return;
    // PaintCell changes the fonts, colours and background mode without putting them back; the
    // saved state returns them before the grid's DC is released.
    dc->SaveDC();
    PaintCell(*dc, CRect(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b)),
        static_cast<int>(column));
    dc->RestoreDC(-1);
    Grid->ReleaseDC(dc);
}

void StructureGridDisplay::PaintCell(CDC& dc, const CRect& cell, int column) const
{
    // Reaches past the cell, 4 pixels at each side and 3 below, to cover the space between cells.
    // The texts below are clipped to this same rectangle.
    const CRect fill(cell.left - 4, cell.top, cell.right + 4, cell.bottom + 3);
    CBrush white(RGB(255, 255, 255));
    dc.FillRect(&fill, &white);
    if (!Positions || column < 0 || column >= Positions->Capacity())
        return;
    const int L = cell.left + 4, T = cell.top, R = cell.right, B = cell.bottom;
    const int mark = Positions->Mark(column);
    // The same mark has another colour in each style: 2 is blue for feature copying, 1 is blue in
    // the lower clitic grid and red in the upper one. Unmarked cells stay black.
    COLORREF colour = RGB(0, 0, 0);
    if (IsFeatureCopyingGrid(Style) && mark == 2)
        colour = RGB(0, 0, 255);
    else if (Style == StructureGridStyle::CliticLower && mark == 1)
        colour = RGB(0, 0, 255);
    else if (Style == StructureGridStyle::CliticUpper && mark == 1)
        colour = RGB(255, 0, 0);
    else if (Style == StructureGridStyle::PhraseStructureInput && mark != 0)
        colour = mark == 2 ? RGB(0, 0, 255) : RGB(255, 0, 0);  // selected, or inside the phrase
    CPen pen(PS_SOLID, 2, colour);
    dc.SelectObject(&pen);
    dc.SetTextColor(colour);
    if (Style == StructureGridStyle::PhraseStructureInput)
        dc.SetBkMode(TRANSPARENT);  // the hatch of a word not present shows through its text

    const StructureCellTexts t = CellTexts(column);
    CBrush hatch(HS_DIAGCROSS, RGB(143, 143, 143));
    const bool wordBand = Style == StructureGridStyle::CliticLower || Style == StructureGridStyle::PhraseStructureInput;
    // Where a word is shown, the hatch starts at T + 40 and leaves the label clear; a cell without
    // a word, or a feature-copying cell, is hatched whole. The upper clitic grid draws no hatch.
    if (t.NotPresent) {
        if (IsFeatureCopyingGrid(Style) || (wordBand && t.Word.IsEmpty()))
            dc.FillRect(&fill, &hatch);
        else if (wordBand) {
            const CRect band(fill.left, T + 40, fill.right, B - 7);
            dc.FillRect(&band, &hatch);
        }
    }
    const int labelTop = IsFeatureCopyingGrid(Style) ? T + 25 : T + 20;
    // Joins the points with straight lines; the list must hold at least one, as p[0] is read
    // unchecked.
    const auto line = [&](std::initializer_list<CPoint> points) {
        const CPoint* p = points.begin();
        dc.MoveTo(p[0]);
        for (std::size_t i = 1; i < points.size(); ++i)
            dc.LineTo(p[i]);
    };
    const auto text = [&](CFont* font, int x, int y, const CString& s) {
        if (s.IsEmpty())
            return;
        if (font && font->GetSafeHandle())
            dc.SelectObject(font);
        dc.ExtTextOut(x, y, ETO_CLIPPED, &fill, s, nullptr);
    };
    const CString& m = t.Marker;
    const bool upper = Style == StructureGridStyle::CliticUpper;
    // A bracket inside others is drawn shorter, so that the nesting shows as
    // it will be stored (three phrases opened and one closed do not look
    // like three phrases side by side).
    const int in = column < Positions->Count()
                       ? 3 * std::min(3, NestBrackets(PositionMarkers(*Positions)).Inner[static_cast<std::size_t>(column)])
                       : 0;
    if (m == u"{") {
        line({{L + 12, T + 3}, {L + 4, T + 3}, {L + 4, B - 3}, {L + 12, B - 3}});
        line({{L + 12, T + 6}, {L + 8, T + 6}, {L + 8, B - 6}, {L + 12, B - 6}});
        text(ArialFont, L + 10, labelTop, t.Label);
    } else if (m == u"}") {
        line({{L, T + 3}, {L + 8, T + 3}, {L + 8, B - 3}, {L, B - 3}});
        line({{L, T + 6}, {L + 4, T + 6}, {L + 4, B - 6}, {L, B - 6}});
    } else if (m == u"[" && !upper) {
        // The inset is 3 pixels for each level, 9 at most. Two levels deep, the outer line runs
        // from T + 14 to B - 17 instead of T + 8 to B - 11. The closing bracket uses the same
        // figures so that the pair matches.
        line({{L + 8, T + 8 + in}, {L, T + 8 + in}, {L, B - 11 - in}, {L + 8, B - 11 - in}});
        line({{L + 8, T + 12 + in}, {L + 4, T + 12 + in}, {L + 4, B - 15 - in}, {L + 8, B - 15 - in}});
        text(ArialFont, L + 8, labelTop, t.Label);
    } else if (m == u"]" && !upper) {
        line({{L, T + 8 + in}, {L + 8, T + 8 + in}, {L + 8, B - 11 - in}, {L, B - 11 - in}});
        line({{L, T + 12 + in}, {L + 4, T + 12 + in}, {L + 4, B - 15 - in}, {L, B - 15 - in}});
    } else if (m == u"(") {
        line({{L + 6, T + 12 + in}, {L, T + 12 + in}, {L, B - 15 - in}, {L + 6, B - 15 - in}});
        text(ArialFont, L + 6, labelTop, t.Label);
    } else if (m == u")") {
        line({{L, T + 12 + in}, {L + 6, T + 12 + in}, {L + 6, B - 15 - in}, {L, B - 15 - in}});
    } else if (m == u"|" && Style == StructureGridStyle::PhraseStructureInput) {
        for (int x : {L + 2, L + 6, L + 10})
            line({{x, T + 3}, {x, B - 3}});
    } else {
        text(ArialFont, L, labelTop, t.Label + ThreeSpaces);
        // An ontology rule's concepts stand above the label, where a
        // project rule's entries stand below it.
        const int wordTop = Style == StructureGridStyle::PhraseStructureInput && RuleStore != 1 ? T + 5 : T + 40;
        text(t.WordInArial ? ArialFont : TargetFont, L, wordTop, t.Word.IsEmpty() ? CString() : t.Word + ThreeSpaces);
    }

    CPen arrow(PS_SOLID, 1, RGB(255, 0, 0));
    // Each column draws its own piece of the arrow from source to destination. With source 1 and
    // destination 3, column 1 rises from its label and leaves to the right, column 2 is crossed,
    // and column 3 turns down into the head. The pieces run 8 pixels past the cells so that they
    // meet.
    if (IsFeatureCopyingGrid(Style) && SourcePosition && DestinationPosition && *SourcePosition >= 0 &&
        *DestinationPosition >= 0) {
        const int S = *SourcePosition, D = *DestinationPosition, c = column;
        dc.SelectObject(&arrow);
        if (c == S)
            line({{L + 13, T + 20}, {L + 13, T + 3}, {D > S ? R + 8 : L - 8, T + 3}});
        else if (c == D) {
            line({{D > S ? L - 8 : R + 8, T + 3}, {L + 13, T + 3}, {L + 13, T + 20}, {L + 10, T + 17}});
            line({{L + 13, T + 20}, {L + 16, T + 17}});
        } else if ((c > S && c < D) || (c > D && c < S))
            line({{L - 8, T + 3}, {R + 8, T + 3}});
    }
    // The pens are local to this method; stock objects replace them so that they are not still
    // selected when they are destroyed.
    dc.SelectStockObject(NULL_PEN);
    dc.SelectStockObject(NULL_BRUSH);
}

// Divides the cell by the distance from its top. In the feature-copying input grid 0 to 7 is the
// arrow, up to 39 the label and from 40 the word; in the phrase structure input grid the first 20
// pixels are the source band.
StructureGridDisplay::Band StructureGridDisplay::BandAt(float y, float top) const
{
    const float offset = y - top;
    if (Style == StructureGridStyle::FeatureCopyingInput && offset < 8)
        return Band::Arrow;
    if (Style == StructureGridStyle::PhraseStructureInput && offset < 20)
        return Band::Source;
    return offset < 40 ? Band::Label : Band::Word;
}

// Finds the position under the pointer, and remembers that cell's rectangle and band for the next
// move. The upper clitic grid differs: only its first two columns answer, the cell's edges do not
// count as inside, and there are no bands or halves.
StructureGridDisplay::Hover StructureGridDisplay::MouseMove(long x, long y, bool tipShown)
{
    Hover hover;
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    const bool upper = Style == StructureGridStyle::CliticUpper;
    const auto inside = [&](float l, float t, float r, float b) {
        return upper ? fx > l && fx < r && fy > t && fy < b : fx >= l && fx <= r && fy >= t && fy <= b;
    };
    // The middle itself belongs to the left half: in a cell from 10 to 20, 15 is left and 16 is
    // right.
    const auto leftHalf = [&](float l, float r) { return !(fx > l + static_cast<int>((r - l) / 2)); };
    const bool inRemembered = m_remembered && inside(m_left, m_top, m_right, m_bottom);
    if (inRemembered && !upper)
        hover.LeftHalf = leftHalf(m_left, m_right);
    // While a tip is up and the pointer stays in the same cell and band, nothing is looked up
    // again. Without this the tip would be hidden and shown anew on each move.
    if (tipShown && inRemembered && (upper || BandAt(fy, m_top) == m_band)) {
        hover.KeepTip = true;
        return hover;
    }
    if (!Grid)
        return hover;
    const int count = upper ? std::min(2, ColumnCount()) : ColumnCount();
    for (int k = 0; k < count; ++k) {
        float l = 0, t = 0, r = 0, b = 0;
        if (!Grid->GetCells().GetItem(0, k).GetRect(2, &l, &t, &r, &b))
            continue;
        // Stored for each cell tried, so that on a hit the loop ends with the rectangle of the
        // cell found.
        m_remembered = true;
        m_left = l, m_top = t, m_right = r, m_bottom = b;
        if (inside(l, t, r, b)) {
            hover.Position = k;
            hover.CellLeft = static_cast<int>(l);
            break;
        }
    }
    if (hover.Position < 0)
        return hover;
    m_band = upper ? Band::None : BandAt(fy, m_top);
    hover.InBand = m_band;
    if (!upper)
        hover.LeftHalf = leftHalf(m_left, m_right);
    return hover;
}

// Passes a pointer move on to the editor's own variables. The half is updated on every move, but
// while the tip stays up the position is left alone, since that hover carries none. Otherwise the
// tip is hidden first, so AfterHide still runs with the old position; off the cells the position
// becomes negative.
StructureGridDisplay::Hover StructureGridDisplay::TrackPointer(long x, long y, StructureTip& tip, int& position,
    int& leftHalf)
{
    const Hover hover = MouseMove(x, y, tip.TipShown == 1);
    leftHalf = hover.LeftHalf ? 1 : 0;
    if (hover.KeepTip)
        return hover;
    tip.HideTip();
    position = hover.Position;
    return hover;
}

// ---------------------------------------------------------------------------

BOOL StructureTip::Create(CWnd* dialog)
{
    // Create can be called again freely: an existing window is kept. The tiny rectangle is just a
    // start, as Place gives the window its size before each showing.
    if (Window.GetSafeHwnd())
        return TRUE;
    if (!Window.Create(ES_MULTILINE, CRect(1, 1, 2, 2), dialog, 1))
        return FALSE;
    Window.ModifyStyle(0, WS_BORDER);
    CHARFORMAT2 format = TaggedTipText::FaceFormat(u"Arial", FALSE);
    Window.SetDefaultCharFormat(format);
    Window.SetBackgroundColor(FALSE, RGB(254, 254, 224));
    TipShown = 0;
    return TRUE;
}

CSize StructureTip::MeasureLine(const CString& line)
{
    // A Measure function, where one is set, takes the place of the window's own measuring.
    // Otherwise Arial 10 is used, made once and kept; without a window the size is 0 by 0.
    if (Measure)
        return Measure(line);
    if (Window.GetSafeHwnd()) {
        CClientDC dc(&Window);
        if (!m_font.GetSafeHandle())
            m_font.CreatePointFont(100, u"Arial", &dc);
        if (m_font.GetSafeHandle())
            dc.SelectObject(&m_font);
        return dc.GetTextExtent(line);
    }
    return CSize(0, 0);
}

// Does nothing without a window, which is why the callers check the window again before they fill
// it and set TipShown.
void StructureTip::Place(int left, int top, int width, int height)
{
    if (!Window.GetSafeHwnd())
        return;
    // The measured text plus the edit's own margins and border.
    constexpr int Margin = 10;
    Window.MoveWindow(left, top, width + Margin, height + Margin, TRUE);
    Window.BringWindowToTop();
}

// Puts the tip above the grid: its top is a fixed line less the text's height, so that taller tips
// grow upward, but not above 10. Outside the clitic editor, a text 300 wide at x 400 would end at
// 710, past 560, and so moves to 260.
void StructureTip::ShowFeatureTip(const CString& text, int x, bool upperGrid)
{
    if (text.IsEmpty())
        return;
    const WrappedTip tip = WrapTipText(text, WrapLimit(), [this](const CString& l) { return MeasureLine(l); });
    if (tip.Text.IsEmpty())
        return;
    int left, top;
    if (!Clitic) {
        left = x + 10;
        if (left + tip.Width > 560)
            left = std::max(560 - tip.Width, 10);
        top = std::max((upperGrid ? 250 : 150) - tip.Height, 10);
    } else {
        left = x + 200;
        if (left + tip.Width > 600)
            left = std::max(600 - tip.Width, 10);
        top = std::max((upperGrid ? 150 : 280) - tip.Height, 10);
    }
    Place(left, top, tip.Width, tip.Height);
    if (!Window.GetSafeHwnd())
        return;
    // The whole text is selected first, because ST_SELECTION replaces only what is selected.
    Window.SetSel(0, -1);
    Window.SetTextEx(tip.Text, 1200, ST_SELECTION);
    Window.ShowWindow(SW_SHOW);
    TipShown = 1;
}

void StructureTip::ShowCopiedFeaturesTip(const CString& text, int x)
{
    if (text.IsEmpty())
        return;
    const WrappedTip tip = WrapTipText(text, WrapLimit(), [this](const CString& l) { return MeasureLine(l); });
    if (tip.Text.IsEmpty())
        return;
    int left = x + 10;
    if (left + tip.Width > 560)
        left = std::max(560 - tip.Width, 10);
    // This tip has a fixed top of 180 and so grows downward, unlike the feature tip.
    Place(left, 180, tip.Width, tip.Height);
    if (!Window.GetSafeHwnd())
        return;
    Window.SetSel(0, -1);
    Window.SetTextEx(tip.Text, 1200, ST_SELECTION);
    Window.ShowWindow(SW_SHOW);
    TipShown = 1;
}

// Picks the tip by the band under the pointer: the label band describes the features, any other
// band lists the target entries, and only for word categories (up to 8) that have some. A position
// without a category, such as a bare marker, shows none.
void StructureTip::ShowPositionTip(CQM1Doc& doc, const ConstituentPosition& position,
    const StructureGridDisplay::Hover& hover, const CString& databaseName, bool upperGrid)
{
    const int category = CategoryFromLabel(position.Features);
    if (position.Features.IsEmpty() || category == 0)
        return;
    if (hover.InBand == StructureGridDisplay::Band::Label)
        ShowFeatureTip(doc.DescribeFeatureCodes(category, position.Features.Mid(2), databaseName), hover.CellLeft,
            upperGrid);
    else if (category <= 8 && !position.TargetWords.IsEmpty())
        ShowTargetEntryTip(BuildTargetEntryTipText(doc, position.TargetWords, category), hover.CellLeft, upperGrid,
            doc.GetTargetFontName(FALSE, CString()));
}

void StructureTip::ShowTargetEntryTip(const CString& text, int x, bool outputGrid, const CString& targetFontName)
{
    if (text.IsEmpty())
        return;
    CString shown = text;
    std::vector<CString> lines = CrLfLines(text);
    const bool cut = Clitic && lines.size() > 10;
    if (cut) {
        // Each turn steps past one CR LF, so Left keeps ten whole lines. This number hides the
        // outer flag of the same name inside the block; the height below reads the flag.
        int cut = 0;
        for (int k = 0; k < 10; ++k)
            cut = shown.Find(CrLf, cut) + 2;
        shown = shown.Left(cut) + u" ... " + CrLf + u" Right click to see entire list." + CrLf;
        lines = CrLfLines(shown);
    }
    int widest = 0, lineHeight = 0;
    for (const CString& l : lines) {
        // Measured without the tags, which are not displayed and would make the tip too wide.
        const CSize size = MeasureLine(TaggedTipText::WithoutTags(l, {u"<TRG>", u"<>"}));
        widest = std::max(widest, static_cast<int>(size.cx));
        lineHeight = std::max(lineHeight, static_cast<int>(size.cy));
    }
    const int W = widest + 10;
    // A list cut short is given the height of 13 lines: the ten entries,
    // the two lines of the note and one to spare below them.
    const int n = cut ? 13 : static_cast<int>(lines.size());
    // A quarter of a line is added at the bottom: four lines of height 16 give 17 * 4 + 4 = 72.
    const int H = (lineHeight + 1) * n + static_cast<int>(lineHeight * 0.25);
    int left, top;
    if (!Clitic) {
        left = x;
        // A tip that would pass 400 is moved so that its right edge stands at 380: x 300 with
        // width 200 gives 180, and never less than 10.
        if (x + W > 400)
            left = 380 - W;
        left = std::max(left, 10);
        top = std::max((outputGrid ? 290 : 170) - H, 10);
    } else {
        left = x + 200;
        if (left + W > 580)
            left = std::max(580 - W, 10);
        top = 280 - H;
    }
    Place(left, top, W, H);
    if (!Window.GetSafeHwnd())
        return;
    // Render turns each tagged span into target-font text. The empty selection at 0 then keeps the
    // list at its start.
    TaggedTipText::Render(Window, shown, {{u"<TRG>"}, FALSE},
        [&](TCHAR) { return TaggedTipText::SizedFormat(targetFontName, 200); });
    Window.SetSel(0, 0);
    Window.ShowWindow(SW_SHOW);
    TipShown = 1;
}

void StructureTip::ShowTableTip(const CString& text, int x, int y)
{
    if (text.IsEmpty())
        return;
    const WrappedTip tip = WrapTipText(text, WrapLimit(), [this](const CString& l) { return MeasureLine(l); });
    PlaceTableTip(x, y, tip.Width, tip.Height);
    if (!Window.GetSafeHwnd())
        return;
    Window.SetSel(0, -1);
    Window.SetTextEx(tip.Text, 1200, ST_SELECTION);
    Window.SetSel(0, 0);
    Window.ShowWindow(SW_SHOW);
    TipShown = 1;
}

void StructureTip::ShowCommentTip(
    const CString& text, const CString& runs, int x, int y, int width, int height, const CString& targetFontName)
{
    if (text.IsEmpty())
        return;
    PlaceTableTip(x, y, width, height);
    if (!Window.GetSafeHwnd())
        return;
    Window.SetSel(0, -1);
    // The text goes in before the runs, since they are set on the characters already in the
    // window.
    Window.SetTextEx(text, 1200, ST_SELECTION);
    ApplyCommentTipRuns(Window, text, runs, targetFontName);
    Window.ShowWindow(SW_SHOW);
    TipShown = 1;
}

void ApplyCommentTipRuns(CRichEdit3Ctrl& tip, const CString& text, const CString& runs, const CString& targetFontName)
{
    // The box counts a line break as one character.
    for (const auto& [start, end] : FontRuns(runs).Runs()) {
        // The run's positions count CR LF as two characters. In "ab\r\ncd" the run 5,6 has one
        // break before it, so 3 to 5 is selected in the box, which is "cd".
        const int k = RuleEditorFrame::CountLineBreaksBefore(text, end);
        tip.SetSel(start - k - 1, end - k);
        CHARFORMAT2 format;
        FontRuns::FaceFormat(format, targetFontName, 180);
        format.dwMask |= CFM_CHARSET;
        format.bCharSet = DEFAULT_CHARSET;
        format.bPitchAndFamily = 2;
        tip.SetSelectionCharFormat(format);
        // Collapses the selection so that the run does not stay highlighted.
        tip.SetSel(end - k, end - k);
    }
}

// Takes a comment and its font runs joined by "|" and returns them in the same form, with line
// breaks put in and the runs moved to match. Width and height come back for placing the tip. A
// text narrower than the limit is returned unchanged.
CString WrapCommentWithRuns(const CString& textWithRuns, int limit,
    const std::function<CSize(const CString&)>& measure, int* width, int* height)
{
    const int bar = textWithRuns.Find(u'|');
    const CString text = bar < 0 ? textWithRuns : textWithRuns.Left(bar);
    const CSize whole = measure(text);
    if (whole.cx < limit) {
        *width = static_cast<int>(whole.cx);
        *height = static_cast<int>(whole.cy) + 2;
        return textWithRuns;
    }
    // The run positions, each shifted as line breaks go in before it.
    std::vector<CString> pieces;
    if (bar >= 0) {
        const CString runs = textWithRuns.Mid(bar + 1);
        int start = 0;
        for (int comma = runs.Find(u',', start); ; comma = runs.Find(u',', start)) {
            pieces.push_back(runs.Mid(start, (comma < 0 ? runs.GetLength() : comma) - start));
            if (comma < 0)
                break;
            start = comma + 1;
        }
    }
    std::vector<int> positions;
    // An empty piece becomes -1, which the shifting below passes over, and is written back empty,
    // so the number of commas stays the same.
    for (const CString& piece : pieces)
        positions.push_back(piece.IsEmpty() ? -1 : _wtoi(piece.GetString()));
    CString result, line;
    int widest = 0, lineHeight = 0, lines = 0;
    const auto close = [&] {
        const CSize size = measure(line);
        widest = std::max(widest, static_cast<int>(size.cx));
        lineHeight = std::max(lineHeight, static_cast<int>(size.cy));
        result += line;
        ++lines;
    };
    // The text's first character (the first of its two leading blanks) gives
    // way to the blank that goes before every word.
    // A line closes only once it holds a word: the leading blanks alone
    // make no line of their own.
    const CString words = text.Mid(1);
    bool holdsWord = false;
    int at = 0;
    while (true) {
        const int blank = words.Find(u' ', at);
        const CString word = words.Mid(at, (blank < 0 ? words.GetLength() : blank) - at);
        const CString longer = line + u" " + word;
        if (holdsWord && measure(longer).cx > limit) {
            close();
            // Characters after the closed line move on by the CR LF.
            const int closedAt = result.GetLength();
            // Each word goes back with its blank, so characters keep their places until a break is
            // added. If the closed lines end at 20, position 21, the blank before the next word,
            // becomes 23. Later breaks compare positions already shifted with a result that holds
            // the earlier breaks.
            for (int& p : positions)
                if (p > closedAt)
                    p += 2;
            result += u"\r\n";
            line = u" " + word;
        } else {
            line = longer;
        }
        holdsWord = holdsWord || !word.IsEmpty();
        if (blank < 0)
            break;
        at = blank + 1;
    }
    close();
    *width = widest;
    *height = (lineHeight + 2) * lines;
    CString runs;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        if (k)
            runs += u",";
        CString number;
        number.Format(u"%d", positions[k]);
        runs += positions[k] < 0 ? pieces[k] : number;
    }
    return result + u"|" + runs;
}

// Moves a tip that passes 600 to the left: width 200 at x 500 goes to 400. If that would leave
// less than 10 at the left, as with width 595, it starts at 10 and is made 600 wide.
void StructureTip::PlaceTableTip(int x, int y, int width, int height)
{
    int left = x;
    if (left + width > 600) {
        left = 600 - width;
        if (left < 10) {
            left = 10;
            width = 600;
        }
    }
    Place(left, y, width, height);
}

void StructureTip::HideTip()
{
    if (TipShown != 1)
        return;
    if (Window.GetSafeHwnd())
        Window.ShowWindow(SW_HIDE);
    // Reset before AfterHide runs, so a callback that calls HideTip again returns at once instead
    // of looping.
    TipShown = 0;
    if (AfterHide)
        AfterHide();
}

CString StructureTip::ShownText()
{
    CString text;
    if (Window.GetSafeHwnd())
        Window.GetText(text, 1200);
    return text;
}
