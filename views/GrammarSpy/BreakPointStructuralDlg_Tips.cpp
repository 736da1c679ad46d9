// The tips of Grammar Spy's structure grid: the concept of the column under
// the pointer (and a verb's argument structure), the features of its label
// in words, or its target words, in two rich edit panels whose tagged texts
// turn into font runs.
#include "views/GrammarSpy/BreakPointStructuralDlg.h"
#include "views/GrammarSpy/BreakPointStructuralDlg_Text.h"

#include <algorithm>
#include <vector>

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "shared/TaggedTipText.h"
#include "shared/TextParts.h"
#include "docshared/TesselUtils.h"

namespace {

using GrammarSpyText::EntryOf;
using GrammarSpyText::kCrLf;
using GrammarSpyText::Number;
// A line narrower than this is kept whole; a wider one is broken at blanks into pieces that stay
// within it where the words allow.
constexpr int kWrapWidth = 750;

// Drops at most one leading character, and only if it is among the markers. The empty test comes
// first because text[0] needs a character to read.
CString WithoutMarker(const CString& text, LPCTSTR markers)
{
    return !text.IsEmpty() && CString(markers).Find(text[0]) >= 0 ? text.Mid(1) : text;
}

}  // namespace

// The MeasureTipText hook wins if it is set. Otherwise the tip panel's own DC is used, or the
// dialog's as long as the panel has no window, so a measure is available before the panels exist.
CSize CBreakPointStructuralDlg::MeasureTip(const CString& line)
{
    if (MeasureTipText)
        return MeasureTipText(line);
    if (StructureTip.GetSafeHwnd()) {
        CClientDC dc(&StructureTip);
        return dc.GetTextExtent(line);
    }
    CClientDC dc(this);
    return dc.GetTextExtent(line);
}

// Works out the text line and the column under the pointer, then fills the panel for that pair.
// The tip on display stays up while both remain the same.
void CBreakPointStructuralDlg::OnMouseMoveStructureGrid(short /*button*/, short /*shift*/, long x, long y)
{
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    const int count = std::min(ShowInputStructure ? InputConstituentCount : OutputConstituentCount,
                               static_cast<int>(kMaxConstituents));
    float l = 0, t = 0, r = 0, b = 0;
    StructureGrid.GetCells().GetItem(0, 0).GetRect(0, &l, &t, &r, &b);
    const int band = ShowInputStructure ? 0 : 25;
    const float offset = fy - t;
    const int line = offset < SourceTextHeight + band                     ? 1
                     : offset < SourceTextHeight + ArialTextHeight + band ? 2
                                                                           : 3;
    // Leaving early here keeps the panel from being hidden and rebuilt on every small move within
    // one cell and line.
    if (StructureTipShown && fx > StructureTipLeft && fx < StructureTipRight && fy > StructureTipTop &&
        fy < StructureTipBottom && line == StructureTipLine)
        return;
    HideTips();

    int h = -1;
    for (int k = 0; k < count; ++k) {
        if (!StructureGrid.GetCells().GetItem(0, k).GetRect(0, &l, &t, &r, &b))
            continue;
        // The comparisons are strict, so a pointer exactly on a cell's edge hits no column. After
        // the break l, t, r and b still hold the rectangle of the cell that was hit, and the code
        // below relies on that.
        if (fx > l && fx < r && fy > t && fy < b) {
            h = k;
            break;
        }
    }
    if (h < 0)
        return;
    // Remembered for the early return above. The values count only while StructureTipShown is set,
    // so storing them before it is known whether a tip will appear does no harm.
    StructureTipLeft = l;
    StructureTipTop = t;
    StructureTipRight = r;
    StructureTipBottom = b;
    StructureTipLine = line;

    const CString label = EntryOf(ShowInputStructure ? InputFeatures : OutputFeatures, h);
    const int category = GetLabelCategory(label);
    if (category <= 0)
        return;
    const BOOL word = category >= 1 && category <= 8;
    if (line == 1 && word) {
        const CString text = BuildConceptTip(EntryOf(InputConcepts, h), category);
        if (!text.IsEmpty()) {
            ShowStructureTip(text, l, 1);
            if (category == 2)
                ShowSecondTip(BuildArgumentStructureTip(h), l);
        }
    } else if (line == 2) {
        // The codes start at the third character of the label. If they contain "#", only the part
        // between it and the next "$" is described: AB#CD$EF gives CD.
        CString codes = label.Mid(2);
        const int hash = codes.Find(u'#');
        if (hash >= 0)
            codes = BeforeFirst(codes.Mid(hash + 1), u"$");
        const CString text = Document ? Document->DescribeFeatureCodes(category, codes, CString()) : CString();
        int width = 0, height = 0;
        const CString wrapped = WrapStructureTipText(text, &width, &height);
        if (!wrapped.IsEmpty() && StructureTip.GetSafeHwnd()) {
            // The panel starts 10 right of the cell and is pulled back to end at 760, but never
            // starts left of 10. With the cell at 500 and a width of 400, 510 + 400 is too far, so
            // it starts at 360.
            int left = static_cast<int>(l) + 10;
            if (left + width > 760)
                left = std::max(760 - width, 10);
            StructureTip.MoveWindow(left, 100, width, height, TRUE);
            // Everything is selected first because ST_SELECTION replaces just the selection;
            // without this the previous tip's text could remain. 1200 is the code page number of
            // UTF-16.
            StructureTip.SetSel(0, -1);
            StructureTip.SetTextEx(wrapped, 1200, ST_SELECTION);
            StructureTip.ShowWindow(SW_SHOW);
            // This branch fills the panel without ShowStructureTip, so it must set the flag
            // itself, or HideTips would leave the panel standing.
            StructureTipShown = TRUE;
        }
    } else if (line == 3 && word) {
        const CString text = BuildTargetTip(EntryOf(InputTargets, h), label);
        if (!text.IsEmpty())
            ShowStructureTip(text, l, 2);
    }
}

// Moves over the dialog's own surface arrive here rather than at the grid's handler, so this is
// where the tips go once the pointer has left the grid.
void CBreakPointStructuralDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    HideTips();
    CDialog::OnMouseMove(nFlags, point);
}

// Does nothing when no tip is up, so it can be called on every mouse move. The flags are cleared
// even if a panel's window is gone, and the grid is repainted at once only when the first panel
// was showing.
void CBreakPointStructuralDlg::HideTips()
{
    if (SecondTipShown) {
        if (SecondTip.GetSafeHwnd())
            SecondTip.ShowWindow(SW_HIDE);
        SecondTipShown = FALSE;
    }
    if (StructureTipShown) {
        if (StructureTip.GetSafeHwnd())
            StructureTip.ShowWindow(SW_HIDE);
        StructureTipShown = FALSE;
        if (CDataGrid* grid = StructureGrid.GetGrid()) {
            grid->Invalidate();
            grid->UpdateNow();
        }
    }
}

namespace {

// Shows a tagged text in a panel: as wide as its widest line without tags
// (times 1.2), 19 pixels a line; the runs' fonts come from formatFor.
void ShowTaggedPanel(CBreakPointStructuralDlg& dlg, CRichEdit3Ctrl& panel, const CString& text, float x,
                     const std::function<int(int height)>& top,
                     const std::function<CHARFORMAT2(TCHAR letter)>& formatFor)
{
    CHARFORMAT2 plain = TaggedTipText::FaceFormat(u"Arial", FALSE);
    panel.SetDefaultCharFormat(plain);
    const std::vector<CString> lines = SplitAt(text, kCrLf);
    int widest = 0;
    // Tags are taken out before measuring because they are not displayed and would make the panel
    // too wide.
    for (const CString& line : lines)
        widest = std::max(widest, static_cast<int>(dlg.MeasureTip(dlg.StripDisplayTags(line)).cx));
    const int width = static_cast<int>(widest * 1.2);
    const int height = 19 * static_cast<int>(lines.size());
    int left = static_cast<int>(x);
    // Example: a widest line of 500 gives a width of 600; at x = 300 the right edge would be 900,
    // so the panel moves to 160. Panels wider than 750 would start left of 10, which the next step
    // prevents.
    if (width + left > 780)
        left = 760 - width;
    left = std::max(left, 10);
    // The callback receives the height because the second panel is placed by its bottom edge,
    // while the first one ignores it.
    panel.MoveWindow(left, top(height), width, height, TRUE);
    TaggedTipText::Render(panel, text, TaggedTipText::RunTags{{u"<GK"}, FALSE}, formatFor);
    panel.ShowWindow(SW_SHOW);
}

}  // namespace

// The line argument selects the top only: 90 for the concept tip, 120 for the target tip. The
// letter O, as in the <GKO> runs, selects the source font and any other letter the target font.
void CBreakPointStructuralDlg::ShowStructureTip(CString text, float x, int line)
{
    if (text.IsEmpty() || !StructureTip.GetSafeHwnd())
        return;
    StructureTipShown = TRUE;
    const CString sourceFace = Document ? Document->GetSourceFontName(VerseSourceTextType) : CString(u"Arial");
    const CString targetFace = Document ? Document->GetTargetFontName(FALSE, CString()) : CString(u"Arial");
    ShowTaggedPanel(
        *this, StructureTip, text, x, [&](int) { return line == 1 ? 90 : 120; },
        [&](TCHAR letter) {
            return letter == u'O' ? TaggedTipText::SizedFormat(sourceFace, 230)
                                  : TaggedTipText::SizedFormat(targetFace, 200);
        });
}

void CBreakPointStructuralDlg::ShowSecondTip(CString text, float x)
{
    if (text.IsEmpty() || !SecondTip.GetSafeHwnd())
        return;
    SecondTipShown = TRUE;
    const CString sourceFace = Document ? Document->GetSourceFontName(VerseSourceTextType) : CString(u"Arial");
    CRect grid;
    if (StructureGrid.GetSafeHwnd())
        StructureGrid.GetWindowRect(&grid);
    // Subtracting the height makes the panel grow upwards: with grid.top at 400, three lines (57)
    // put the top at 223 and two lines (38) at 242, and the bottom is 280 both times.
    ShowTaggedPanel(
        *this, SecondTip, text, x, [&](int height) { return grid.top - height - 120; },
        [&](TCHAR letter) {
            return letter == u'O' ? TaggedTipText::SizedFormat(sourceFace, 230)
                                  : TaggedTipText::FaceFormat(u"Arial", TRUE);
        });
}

// Returns the text with a line break after every piece, the last included, and reports the size
// the panel needs. Either pointer may be null. Empty text gives an empty result and zero sizes.
CString CBreakPointStructuralDlg::WrapStructureTipText(CString text, int* width, int* height)
{
    int widest = 0, pieces = 0, lineHeight = 0;
    CString result;
    if (text.IsEmpty()) {
        if (width)
            *width = 0;
        if (height)
            *height = 0;
        return result;
    }
    const auto add = [&](const CString& piece, const CSize& size) {
        result += piece + kCrLf;
        widest = std::max(widest, static_cast<int>(size.cx));
        lineHeight = size.cy;
        ++pieces;
    };
    for (const CString& line : SplitAt(text, kCrLf)) {
        const CSize size = MeasureTip(line);
        if (size.cx < kWrapWidth) {
            add(line, size);
            continue;
        }
        // A wide line is put together again word by word, each word after a blank.
        CString piece;
        // The first character of a wide line is dropped because the loop puts a blank before every
        // word, the first one too; a leading blank would otherwise be doubled.
        for (const CString& w : SplitAt(line.Mid(1), u" ")) {
            const CString longer = piece + u" " + w;
            // The test for an empty piece keeps a first word that is itself too wide from emitting
            // an empty line. Such a word gets a line of its own and widens the reported width.
            if (!piece.IsEmpty() && MeasureTip(longer).cx > kWrapWidth) {
                add(piece, MeasureTip(piece));
                piece = u" " + w;
            } else {
                piece = longer;
            }
        }
        if (!piece.IsEmpty())
            add(piece, MeasureTip(piece));
    }
    if (width)
        *width = widest;
    // The height of the last piece stands for all of them, plus one pixel each: three pieces of 16
    // give 51.
    if (height)
        *height = (lineHeight + 1) * pieces;
    return result;
}

CString CBreakPointStructuralDlg::StripDisplayTags(CString text)
{
    return TaggedTipText::WithoutTags(text, {u"<ARI>", u"<GKO>", u"<GKT>", u"<>"});
}

int CBreakPointStructuralDlg::CountLineBreaksBefore(CString text, int position)
{
    return TaggedTipText::CountLineBreaksBefore(text, position);
}

// Turns a comma-separated list of concepts, each a sense letter followed by a name, into one
// tagged line per concept. An empty result means that no tip is shown.
CString CBreakPointStructuralDlg::BuildConceptTip(CString conceptText, int category)
{
    CString text = WithoutMarker(conceptText, u"*&%^");
    if (text.Find(u"0----") >= 0)
        return CString();
    if (text.Left(1) == u"(")
        return u" Example only ";
    // "Copy2" stands for the concepts of column 2. Without a digit right after "Copy" the column
    // is 0, and a column outside the list yields empty text through EntryOf.
    if (text.Left(4) == u"Copy") {
        const CString rest = text.Mid(4);
        const int n = !rest.IsEmpty() && rest[0] >= u'0' && rest[0] <= u'9' ? _wtoi(rest) : 0;
        text = EntryOf(InputConcepts, n);
    }
    if (!Document)
        return CString();
    CTesselUtils utils;
    CString result;
    for (const CString& item : SplitAt(text, u",")) {
        // An item needs a letter and at least one character of name; a shorter one gives up the
        // whole tip, not just its own line.
        if (item.GetLength() < 2)
            return CString();
        const TCHAR letter = item[0];
        // Senses count from 1 here, so A is 1 and C is 3. FindSourceConcept subtracts 65 instead
        // because it needs an offset from 0.
        const int sense = letter - 64;
        const CString name = item.Mid(1);
        CString number = Number(utils.GetLexiconEntryNumber(name, category, sense, Document) + 1);
        CString gloss;
        if (number == u"0") {
            number = u"???";
        } else {
            gloss = BeforeFirst(utils.GetSourceWordTargetText(name, category, sense, Document), u"[");
            number += u".";
        }
        const CString tail = CString(u" - ") + CString(letter) + u" -   " + number + u" <GKT>" + gloss + u"<>";
        if (!result.IsEmpty())
            result += kCrLf;
        // A name with a leading "-" loses it and gets no <GKO> run, so it appears in the panel's
        // plain font.
        if (name.Left(1) == u"-")
            result += u" " + name.Mid(1) + tail;
        else
            result += u" <GKO>" + name + u"<>" + tail;
    }
    return result;
}

// Gives one line per target word that has an entry; items whose lookup is negative are skipped, so
// the result can be empty. The entry text is taken apart at "^", " - " and a second "^" into stem,
// gloss and font runs.
CString CBreakPointStructuralDlg::BuildTargetTip(CString targets, CString label)
{
    CString result;
    for (const CString& item : SplitAt(targets, u",")) {
        const int entry = LookUpTargetEntry(label, item);
        if (entry < 0)
            continue;
        CString line = u" " + Number(entry + 1) + u". <GKT>";
        const CString text = FormatTargetEntry(label, entry, TRUE);
        const CString stem = BeforeFirst(text, u"^");
        const int bracket = stem.Find(u'[');
        // The target font run ends before a "[", so the bracketed part of the stem is shown in the
        // plain font.
        line += bracket >= 0 ? stem.Left(bracket) + u"<>" + stem.Mid(bracket) : stem + u"<>";
        line += u" - ";
        // The gloss (less its first two characters) and its font runs: pairs
        // of 1-based positions in the whole gloss text.
        const int caret = text.Find(u'^');
        const CString afterCaret = caret < 0 ? CString() : text.Mid(caret + 1);
        const int dash = afterCaret.Find(u" - ");
        // The 5 skips the three characters of " - " and the two leading characters of the gloss.
        const CString glossText = dash < 0 ? CString() : afterCaret.Mid(dash + 5);
        const int runsAt = glossText.Find(u'^');
        const CString gloss = runsAt < 0 ? glossText : glossText.Left(runsAt);
        const std::vector<CString> runs =
            runsAt < 0 ? std::vector<CString>() : SplitAt(glossText.Mid(runsAt + 1), u",");
        // Positions beyond the gloss are cut to it, so a damaged run cannot overflow.
        const long long glossEnd = gloss.GetLength() + 2;
        // k counts the characters passed in the whole gloss, at those in the shortened one, hence
        // the start at 2. For "abcdef" with the run 5,6: m = 5 - 2 - 1 = 2 and o = 6 - 2 - 2 = 2,
        // which gives ab<GKT>cd<> and leaves "ef" for the end.
        long long k = 2;
        int at = 0;
        // Pairs are read two at a time, so a last number without a partner is ignored.
        for (std::size_t p = 0; p + 1 < runs.size(); p += 2) {
            const long long start = std::min<long long>(_wtoi(runs[p]), glossEnd + 1);
            const long long end = std::min<long long>(_wtoi(runs[p + 1]), glossEnd);
            const long long m = start - k - 1;
            // A run that starts inside text already written is skipped, so the pairs have to be in
            // ascending order to take effect.
            if (m < 0)
                continue;
            const long long o = end - k - m;
            if (o < 0)
                continue;
            line += gloss.Mid(at, static_cast<int>(m)) + u"<GKT>" + gloss.Mid(at + static_cast<int>(m), static_cast<int>(o)) +
                    u"<>";
            at += static_cast<int>(m + o);
            k += m + o;
        }
        line += gloss.Mid(at);
        if (!result.IsEmpty())
            result += kCrLf;
        result += line;
    }
    return result;
}

// Uses the first concept of the column only, looked up as category 2, the one category for which
// the mouse handler asks for this tip.
CString CBreakPointStructuralDlg::BuildArgumentStructureTip(int column)
{
    const CString conceptText = BeforeFirst(EntryOf(InputConcepts, column), u",");
    const int index = FindSourceConcept(2, conceptText);
    if (index < 0 || !Document)
        return CString();
    const CString examples = Document->GetSourceConceptField(2, index, 11);
    if (examples.IsEmpty())
        return CString();
    CString result = u" <GKB> Argument Structure: <>" + kCrLf;
    for (const CString& line : SplitAt(examples, kCrLf))
        if (!line.IsEmpty())
            result += u"      " + FormatArgumentExample(line) + kCrLf;
    return result;
}

// Expects four numbers, "|", the tokens and optionally "~" with a sentence. "1,4,3,2|xy~He ran"
// calls FormatReference with 4, 3, 2, 1, describes "xy" and appends 'He ran' in quotes.
CString CBreakPointStructuralDlg::FormatArgumentExample(CString line)
{
    const int bar = line.Find(u'|');
    const CString head = bar < 0 ? line : line.Left(bar);
    CString tokens = bar < 0 ? CString() : line.Mid(bar + 1);
    // Numbers missing from the head stay 0.
    int numbers[4] = {};
    {
        const std::vector<CString> parts = SplitAt(head, u",");
        for (std::size_t i = 0; i < 4 && i < parts.size(); ++i)
            numbers[i] = _wtoi(parts[i]);
    }
    CString result = CReferenceUtils::FormatReference(numbers[1], numbers[2], numbers[3], numbers[0], Document) + u"  ";
    CString sentence;
    if (const int tilde = tokens.Find(u'~'); tilde >= 0) {
        sentence = u"  '" + tokens.Mid(tilde + 1) + u"'";
        tokens = tokens.Left(tilde);
    }
    result += TaggedTipText::DescribeArgumentTokens(tokens, &TaggedTipText::NpRoleName);
    return result + sentence;
}

// Finds the row of a sense letter plus name, or -1. The category check has to come before
// SourceConceptNames is indexed with it.
int CBreakPointStructuralDlg::FindSourceConcept(int category, CString code)
{
    if (code.IsEmpty() || !Document || category < 1 || category > 8)
        return -1;
    code = BeforeFirst(code, u",");
    if (code.IsEmpty())
        return -1;
    const TCHAR letter = code[0];
    const CString name = code.Mid(1);
    const CStringArray& names = Document->SourceConceptNames[category];
    for (int i = 0; i < names.GetSize(); ++i)
        if (names[i] == name) {
            // The first row with the name counts as sense A and the following senses must come
            // directly after it in order: with "go" first at row 40, "Cgo" gives 42. A letter
            // below A can make the sum negative, which is reported as not found.
            const int index = i + (letter - 65);
            return index >= 0 ? index : -1;
        }
    return -1;
}
