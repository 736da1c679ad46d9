// The Word List's hover texts: the argument structure of a verb's examples
// (mode 1) and the number and word of a row's target equivalent (mode 2),
// shown when the pointer rests on the cell.
#include "ontology/WordListDlg.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "platform/grid/DataGridQt.h"
#include "shared/TaggedTipText.h"

#include <QPoint>
#include <QWidget>
#include "shared/TextParts.h"
#include "ontology/OntologyDialogLook.h"

namespace {

using OntologyLook::LineEnd;
// The least height given to a line; ShowHoverText uses the measured height plus 2 instead when
// that is larger.
constexpr int HoverLineHeight = 19;
constexpr UINT RestMilliseconds = 1000;

CString Replaced(CString text, const char16_t* marker)
{
    text.Replace(marker, u"");
    return text;
}

}  // namespace

// ShowHoverText measures a line in this stripped form, because the markers steer the rendering and
// would otherwise widen the window. The text that is rendered keeps its markers.
CString CWordListDlg::StripTextMarkers(CString text)
{
    for (const char16_t* marker : {u"<ARI>", u"<GKO>", u"<GKT>", u"<>"})
        text = Replaced(text, marker);
    return text;
}

// Turns one stored example, "type,book,chapter,verse|item|item~sentence", into a reference, its
// items and, on a line of its own, the quoted sentence. The head is cut at the first "|"; a line
// without one is all head and yields just the reference.
CString CWordListDlg::FormatExampleStructure(const CString& line)
{
    const int bar = line.Find(u'|');
    const CString head = bar < 0 ? line : line.Left(bar);
    CString rest = bar < 0 ? CString() : line.Mid(bar + 1);
    const std::vector<CString> numbers = SplitAt(head, u",");
    // Numbers missing from a short head count as 0. The type stands first in the stored head but
    // is the fourth argument of FormatReference, hence the order 1, 2, 3, 0.
    auto number = [&](std::size_t k) { return k < numbers.size() ? LeadingNumber(numbers[k]) : 0; };
    CString out = CReferenceUtils::FormatReference(number(1), number(2), number(3), number(0), Document, FALSE) +
        u"  ";
    CString sentence;
    // The sentence is split off before the items are cut, so a "|" inside the sentence does not
    // break it into items.
    const int tilde = rest.Find(u'~');
    if (tilde >= 0) {
        sentence = u"        '" + rest.Mid(tilde + 1) + u"'";
        rest = rest.Left(tilde);
    }
    for (const CString& item : SplitAt(rest, u"|")) {
        if (item.IsEmpty() && rest.IsEmpty())
            break;
        // Role letters are read only when the item is long enough; otherwise they are 0 and match
        // no role. The comparisons below depend on case: "(APP" becomes "( AdjP-Predicative",
        // while "(aP" is an adverb phrase.
        const TCHAR fourth = item.GetLength() > 3 ? item[3] : TCHAR(0);
        const TCHAR second = item.GetLength() > 1 ? item[1] : TCHAR(0);
        if (item.Left(3) == u"(NP")
            out += CString(u"( NP-<GKB>") + TaggedTipText::NpRoleName(fourth) + u"<>";
        else if (item.Left(3) == u"(VP")
            out += u"( VP";
        else if (item.Left(3) == u"(AP")
            out += CString(u"( AdjP-") + (fourth == u'A' ? u"Attributive" : fourth == u'P' ? u"Predicative" : u"");
        else if (item.Left(3) == u"(aP")
            out += u"( AdvP";
        else if (item == u")" || item == u"]")
            out += item;
        else if (item.Left(1) == u"[")
            out += CString(u"[ Prop-<GKB>") + (second == u'A' ? u"Agent" : second == u'P' ? u"Patient" : u"") + u"<>";
        else
            out += u"<GKO>" + item + u"<>";
        out += u" ";
    }
    if (tilde >= 0)
        out += LineEnd + sentence;
    return out;
}

CString CWordListDlg::GetArgumentStructureText(long row)
{
    CDataGrid* grid = G();
    if (!grid || !Document)
        return CString();
    // The key is the sense letter followed by the stem, so column 1 comes before column 0. A key
    // that names no concept makes FindSourceConcept show a message and return -1.
    const int x = FindSourceConcept(grid->GetCellValue(row, 1) + grid->GetCellValue(row, 0));
    if (x < 0)
        return CString();
    const CString examples = Document->GetSourceConceptField(2, x, 11);
    if (examples.IsEmpty())
        return CString();
    CString text = u" <GKB> Argument Structure: <>" + LineEnd;
    CString rest = examples;
    // Steps over the two characters of CR LF after each example; a last example without CR LF is
    // still formatted.
    while (!rest.IsEmpty()) {
        const int end = rest.Find(LineEnd);
        text += u"      " + FormatExampleStructure(end < 0 ? rest : rest.Left(end)) + LineEnd;
        rest = end < 0 ? CString() : rest.Mid(end + 2);
    }
    return text;
}

CString CWordListDlg::GetTargetEquivalentHoverText(long row)
{
    CDataGrid* grid = G();
    if (!grid)
        return CString();
    // The last column holds the EntryID that a rule wrote into the row. It is empty where no rule
    // matched, and the concept's default entry is looked up instead. The number shown counts from
    // 1, so index 4 reads "5.".
    CString id = grid->GetCellValue(row, grid->GetColumnCount() - 1);
    if (id.IsEmpty())
        id = DefaultTargetEntryID;
    const int e = FindTargetEntryByID(id);
    return Decimal(e + 1) + u". <GKO>" + GetTargetEntryText(e) + u"<>";
}

void CWordListDlg::HideHoverText()
{
    if (!HoverTextShown)
        return;
    HoverText.ShowWindow(SW_HIDE);
    HoverTextShown = FALSE;
}

// Sizes, places and fills the hover window. The row is counted from the first visible one, and the
// cell's edges are in the grid's client coordinates, so the grid's own position is added before
// the window moves.
void CWordListDlg::ShowHoverText(const CString& text, long visibleRow, long cellBottom, long cellLeft)
{
    if (text.IsEmpty() || !HoverText.GetSafeHwnd())
        return;
    HoverTextShown = TRUE;
    CHARFORMAT2 plain = TaggedTipText::FaceFormat(u"Arial", FALSE);
    HoverText.SetDefaultCharFormat(plain);
    CString marked = Document ? Document->GetSourceFontName(SourceTextType) : CString(u"Arial");
    if (Mode == 2)
        marked = TargetFontName;
    const std::vector<CString> lines = SplitAt(text, LineEnd);
    // Each line is measured in the larger of its fonts (the marked runs are
    // 11.5 point), so that no line wraps or is cut.
    int widest = 0, tallest = 0;
    {
        CClientDC dc(&HoverText);
        CFont plainFont, markedFont;
        // CreatePointFont takes tenths of a point: 100 is 10 point and 115 is 11.5 point.
        plainFont.CreatePointFont(100, u"Arial", &dc);
        markedFont.CreatePointFont(115, marked, &dc);
        CFont* before = dc.SelectObject(&plainFont);
        for (CFont* font : {&plainFont, &markedFont}) {
            dc.SelectObject(font);
            for (const CString& line : lines) {
                const CSize size = dc.GetTextExtent(StripTextMarkers(line));
                widest = std::max(widest, static_cast<int>(size.cx));
                tallest = std::max(tallest, static_cast<int>(size.cy));
            }
        }
        // Both fonts are declared after dc and so are destroyed before it; they must be selected
        // out of it first.
        dc.SelectObject(before);
    }
    const int width = static_cast<int>(widest * 1.2) + 8;
    const int height = static_cast<int>(lines.size()) * std::max(HoverLineHeight, tallest + 2) + 4;
    // The cell's rectangle is the grid's: the window stands in the dialog.
    CRect grid;
    Grid.GetWindowRect(&grid);
    ScreenToClient(&grid);
    // For the first eleven visible rows the window stands 40 below the cell; for lower rows its
    // bottom edge meets the cell's bottom edge, so that it extends upwards.
    const int top = visibleRow <= 10 ? cellBottom + 40 : cellBottom - height;
    HoverText.MoveWindow(grid.left + cellLeft, grid.top + top, width, height, TRUE);
    TaggedTipText::Render(HoverText, text, TaggedTipText::RunTags{{u"<GK"}, FALSE}, [&](TCHAR letter) {
        return letter == u'O' ? TaggedTipText::SizedFormat(marked, 230) : TaggedTipText::FaceFormat(u"Arial", TRUE);
    });
    HoverText.ShowWindow(SW_SHOW);
}

// Arms the hover timer for the cell under the pointer; OnTimer does the showing. In mode 1 the
// column stays 0, the stem's column, and only verbs have a hover text.
void CWordListDlg::OnMouseMoveGrid(short, short, long x, long y)
{
    CDataGrid* grid = G();
    if (!grid || !(Mode == 2 || (Mode == 1 && Category == 2)))
        return;
    long column = 0;
    if (Mode == 2) {
        short part = 0;
        long row = -1;
        grid->HitTest(static_cast<float>(x), static_cast<float>(y), &part, &row, &column);
        if (column < 0 || grid->GetColumnHeading(column) != u"Target Equivalent")
            return;
    }
    // While the pointer stays inside the remembered cell, neither the running timer nor a shown
    // text is disturbed. Restarting the timer here would put the text off with each small
    // movement.
    if (x > m_hoverCell.left && x < m_hoverCell.right && y > m_hoverCell.top && y < m_hoverCell.bottom)
        return;
    HideHoverText();
    KillTimer(HoverTimer);
    // Marks that no row is armed, so that a timer message arriving late is ignored by OnTimer.
    m_hoverRow = -1;
    const long first = grid->GetFirstVisibleRow(2);
    // At most twenty rows from the first visible one are tested, and none past the last
    // occurrence.
    for (long r = first; r < first + 20 && r < OccurrenceCount; ++r) {
        float left = 0, top = 0, right = 0, bottom = 0;
        if (!grid->GetCellRect(r, column, 0, &left, &top, &right, &bottom))
            continue;
        m_hoverCell = CRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
            static_cast<int>(bottom));
        if (x > m_hoverCell.left && x < m_hoverCell.right && y > m_hoverCell.top && y < m_hoverCell.bottom) {
            // The text shows once the pointer has rested there; the dialog
            // keeps answering meanwhile.
            m_hoverRow = r;
            m_hoverFirstRow = first;
            SetTimer(HoverTimer, RestMilliseconds, nullptr);
            return;
        }
    }
}

void CWordListDlg::OnTimer(UINT_PTR id)
{
    if (id != HoverTimer)
        return;
    // The timer would repeat each second; stopping it here makes it fire once for each rest.
    KillTimer(HoverTimer);
    if (m_hoverRow < 0)
        return;
    // The position is read afresh, because the pointer may have left the grid since the timer was
    // set without a further move being reported to it.
    CPoint cursor;
    GetCursorPos(&cursor);
    // The cell's rectangle counts in the grid's client area.
    if (CDataGrid* grid = G()) {
        const QPoint at = DataGridClient(*grid)->mapFromGlobal(QPoint(cursor.x, cursor.y));
        cursor = CPoint(at.x(), at.y());
    }
    if (cursor.x > m_hoverCell.left && cursor.x < m_hoverCell.right && cursor.y > m_hoverCell.top &&
        cursor.y < m_hoverCell.bottom) {
        if (!HoverTextShown) {
            const CString text = Mode == 1 ? GetArgumentStructureText(m_hoverRow)
                                           : GetTargetEquivalentHoverText(m_hoverRow);
            ShowHoverText(text, m_hoverRow - m_hoverFirstRow, m_hoverCell.bottom, m_hoverCell.left);
        }
    } else {
        HideHoverText();
    }
}
