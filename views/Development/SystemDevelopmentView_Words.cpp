// The structure grid's cell events: hover tips, the click that selects a
// word (or, while an input structure is built, collects constituents), the
// press that records the point for the word menu, and the bracket finders.
#include "views/Development/SystemDevelopmentView.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "shared/DatatblFont.h"
#include "views/Development/DevelopmentIds.h"
#include "views/Development/SystemDevelopmentView_Words.h"

// Turns mouse events on the structure grid into a hovered word, a selected word or a list of
// chosen constituents. A mouse move hit-tests the word rectangles in m_wordCells and leaves the
// token in m_hoveredWord and the line within its cell in m_hoveredLine. The click handler reads
// those two fields and not its own arguments, so it acts on what the last move found. Chosen
// constituents are kept as text, "token,line|" per item, which the DevelopmentWords helpers search
// and edit by position. The bracket finders scan the source words so that a chosen word brings the
// parentheses of its phrase with it.
CString DevelopmentWords::Token(const CQM1Doc* doc, const CStringArray& list, int token)
{
    if (!doc || token < 0 || token >= list.GetSize())
        return {};
    return list.GetAt(token);
}

// Walks the items from bar to bar and compares the start of each with the token and its comma. The
// comma makes the match exact: in "4,1|12,3|" token 12 is found at position 1, while token 1 gives
// -1, because "12" is not "1,".
int DevelopmentWords::FindListItem(const CString& list, int token)
{
    CString prefix;
    prefix.Format(u"%d,", token);
    int start = 0;
    for (int n = 0; start < list.GetLength(); ++n) {
        const int end = list.Find(u'|', start);
        if (list.Mid(start, prefix.GetLength()) == prefix)
            return n;
        if (end < 0)
            break;
        start = end + 1;
    }
    return -1;
}

// Skips n bars, then returns the text up to the next one. Asking for an item past the end gives an
// empty string, and a last item without its bar is returned whole.
CString DevelopmentWords::ListItem(const CString& list, int n)
{
    int start = 0;
    for (int k = 0; k < n; ++k) {
        const int end = list.Find(u'|', start);
        if (end < 0)
            return {};
        start = end + 1;
    }
    const int end = list.Find(u'|', start);
    return end < 0 ? list.Mid(start) : list.Mid(start, end - start);
}

// Copies each item but the nth together with its bar, so the result is again a well-formed list:
// "4,1|12,3|7,1|" without item 1 is "4,1|7,1|". A position that does not exist returns the list
// unchanged.
CString DevelopmentWords::RemoveListItem(const CString& list, int n)
{
    CString kept;
    int start = 0;
    for (int k = 0; start < list.GetLength(); ++k) {
        int end = list.Find(u'|', start);
        // A last item without a bar ends at the last character, which also moves start past the
        // end and stops the loop.
        if (end < 0)
            end = list.GetLength() - 1;
        if (k != n)
            kept += list.Mid(start, end - start + 1);
        start = end + 1;
    }
    return kept;
}

CString DevelopmentWords::MakeListItem(int token, int line)
{
    CString item;
    item.Format(u"%d,%d|", token, line);
    return item;
}

// All four edges count as inside, unlike CRect::PtInRect, which leaves out the right and bottom
// ones. Where two cells share an edge, both hold the point and FindWordCell returns the lower
// token.
static BOOL CellHolds(const CRect& cell, CPoint point)
{
    return cell.left <= point.x && point.x <= cell.right && cell.top <= point.y && point.y <= cell.bottom;
}

int CSystemDevelopmentView::GetCellLine(const CRect& cell, long y)
{
    const long down = y - cell.top;
    if (down < m_sourceLineHeight)
        return 1;
    if (down < m_sourceLineHeight + m_labelLineHeight)
        return 2;
    if (down < m_sourceLineHeight + m_labelLineHeight + m_targetLineHeight)
        return 3;
    return -1;
}

int CSystemDevelopmentView::FindWordCell(CPoint point)
{
    const int count = std::min(m_wordCount, kMaxTokens);
    for (int t = 0; t < count; ++t)
        if (CellHolds(m_wordCells[t], point))
            return t;
    return -1;
}

// Takes the cursor in screen coordinates and subtracts the corner of the grid's window, to be
// comparable with the rectangles in m_wordCells.
CPoint CSystemDevelopmentView::GetGridCursorPoint()
{
    POINT cursor{0, 0};
    GetCursorPos(&cursor);
    CRect grid;
    m_structureGrid.GetWindowRect(&grid);
    return CPoint(cursor.x - grid.left, cursor.y - grid.top);
}

void CSystemDevelopmentView::OnMouseMoveStructureGrid(short, short, long x, long y)
{
    m_hoveredLine = GetCellLine(m_hoverCell, y);
    // Still in the same cell and on the same line: leaving here keeps the tip from being hidden
    // and built again at each small move.
    if (m_hoverCell.left < x && x < m_hoverCell.right && m_hoverCell.top < y && y < m_hoverCell.bottom &&
        m_hoveredLine == m_hoverCellLine)
        return;
    if (m_infoPanelShown)
        HideInfoPanel();
    m_hoveredWord = -1;

    const int token = FindWordCell(CPoint(x, y));
    if (token < 0) {
        // GetCellLine returns 1 to 3 or -1, so 0 matches no line. Coming back to the old cell is
        // then treated as a new hover, not as an unchanged one.
        m_hoverCellLine = 0;
        if (m_infoPanelShown) {
            HideInfoPanel();
            ClearStructureGrid();
        }
        UpdateData(FALSE);
        return;
    }
    const CRect cell = m_wordCells[token];
    // The grid may report a move late: the cursor has the last word.
    if (!CellHolds(cell, GetGridCursorPoint())) {
        if (m_infoPanelShown)
            HideInfoPanel();
        return;
    }
    m_hoveredWord = token;
    m_hoverCell = cell;
    m_hoveredLine = m_hoverCellLine = GetCellLine(cell, y);
    const int category =
        m_doc ? LabelCategory(DevelopmentWords::Token(m_doc, m_doc->TranslationFeatures, token)) : 0;
    if (m_infoPanelShown)
        HideInfoPanel();
    // A token of category 0 has no concept or feature tip; only its third line, the word history,
    // goes on to show something.
    if (category == 0 && m_hoveredLine != 3) {
        UpdateData(FALSE);
        return;
    }
    BeginWaitCursor();
    switch (m_hoveredLine) {
    case 1: ShowConceptTip(token, category, cell.left, cell.bottom); break;
    case 2: ShowFeatureTip(token, category, cell.left, cell.bottom); break;
    case 3: ShowWordHistoryTip(token, category, cell.left, cell.bottom); break;
    default: break;
    }
    EndWaitCursor();
}

void CSystemDevelopmentView::OnClickStructureGrid(short, long, long, long, long*)
{
    if (!m_doc)
        return;
    // With no word under the mouse, the else branch runs even while constituents are being
    // collected, and the selected word becomes -1.
    if (m_selectingConstituents && m_hoveredWord >= 0) {
        const int token = m_hoveredWord;
        const int category = LabelCategory(DevelopmentWords::Token(m_doc, m_doc->TranslationFeatures, token));
        if (category == 0)
            return;
        CString& list = m_selectedConstituents;
        const int item = DevelopmentWords::FindListItem(list, token);
        if (item < 0) {
            list += DevelopmentWords::MakeListItem(token, m_hoveredLine);
            // A bracket without its partner adds nothing: the list only ever
            // names tokens of the verse.
            if (category < 9) {
                const int open = FindEnclosingOpenBracket(token);
                const int close = FindMatchingBracket(open);
                if (open >= 0 && DevelopmentWords::FindListItem(list, open) < 0) {
                    list += DevelopmentWords::MakeListItem(open, 1);
                    if (close >= 0)
                        list += DevelopmentWords::MakeListItem(close, 1);
                }
            } else {
                const int close = FindMatchingBracket(token);
                if (close >= 0)
                    list += DevelopmentWords::MakeListItem(close, 1);
            }
        } else {
            // The line is read from the item before the item is removed, since it decides below
            // between changing the line and deselecting.
            const CString removed = DevelopmentWords::ListItem(list, item);
            const int recordedLine = _wtoi(removed.Mid(removed.Find(u',') + 1));
            list = DevelopmentWords::RemoveListItem(list, item);
            if (category > 8) {
                const int close = FindMatchingBracket(token);
                // The partner was added right after its opening bracket, so once that is gone it
                // has moved up to the same position. In "9,1|3,1|6,1|" a click on bracket 3 leaves
                // "9,1|6,1|"; token 6 is now item 1 and goes too.
                if (close >= 0 && DevelopmentWords::FindListItem(list, close) == item)
                    list = DevelopmentWords::RemoveListItem(list, item);
            }
            if (category <= 8 && recordedLine != m_hoveredLine) {
                list += DevelopmentWords::MakeListItem(token, m_hoveredLine);
            } else if (item == 0) {
                AfxMessageBox(u"You just removed the trigger concept or category.  Therefore you'll need to begin "
                              u"again, and please select the trigger concept or syntactic category first.");
                list.Empty();
            }
        }
    } else {
        m_selectedWord = m_savedSelectedWord = m_hoveredWord;
        // Everything from the mark to the end of the text is replaced. Tokens count from 0 and the
        // text from 1, so token 4 shows as "[Break Word = 5]".
        const int mark = m_breakpointText.Find(u"[Break Word");
        if (mark >= 0) {
            CString word;
            word.Format(u"[Break Word = %d]", m_selectedWord + 1);
            m_breakpointText = m_breakpointText.Left(mark) + word;
            UpdateData(FALSE);
        }
        if (m_showTree && m_selectedWord >= 0 && m_selectedWord < kMaxTokens) {
            int& state = m_clauseStarts[m_selectedWord];
            // Just 0 and 1 are swapped; any other state is left as it is.
            if (state == 0 || state == 1)
                state = 1 - state;
            RedisplayStructure(m_wordCount);
        }
    }
    ClearWordHighlights();
    if (m_infoPanelShown)
        HideInfoPanel();
    ClearStructureGrid();
}

// Keeps the point in screen coordinates, not relative to the grid as GetGridCursorPoint gives it.
void CSystemDevelopmentView::OnMouseDownStructureGrid(short, long, long, long, long*)
{
    if (m_infoPanelShown)
        HideInfoPanel();
    POINT cursor{0, 0};
    GetCursorPos(&cursor);
    m_mouseDownPoint = CPoint(cursor.x, cursor.y);
}

void CSystemDevelopmentView::OnGridEvent3StructureGrid()
{
    ClearStructureGrid();
}

void CSystemDevelopmentView::OnGridEvent4StructureGrid()
{
    // The old rectangles are cleared before the redraw, because RDW_UPDATENOW paints before the
    // call returns; clearing afterwards would wipe out any rectangles recorded while painting.
    m_wordCells.fill(CRect(-1, -1, -1, -1));
    if (m_structureGrid.GetSafeHwnd())
        m_structureGrid.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// Scans forward and counts nested brackets of the same kind; other kinds are ignored. In "( a ( b
// ) c )", numbered from 0, the bracket at 0 passes the inner pair at 2 and 4 and returns 6. A
// token that is no opening bracket, or one without a partner, gives -1.
int CSystemDevelopmentView::FindMatchingBracket(int token)
{
    if (!m_doc || token < 0)
        return -1;
    const CString bracket = DevelopmentWords::Token(m_doc, m_doc->TranslationSourceWords, token);
    CString closing;
    if (bracket == u"(")
        closing = u")";
    else if (bracket == u"[")
        closing = u"]";
    else if (bracket == u"{")
        closing = u"}";
    else
        return -1;
    const int count = std::min(m_wordCount, static_cast<int>(m_doc->TranslationSourceWords.GetSize()));
    int depth = 0;
    for (int t = token + 1; t < count; ++t) {
        const CString& word = m_doc->TranslationSourceWords.GetAt(t);
        if (word == bracket) {
            ++depth;
        } else if (word == closing) {
            if (depth == 0)
                return t;
            --depth;
        }
    }
    return -1;
}

// Scans back from the token itself to the "(" of the phrase around it, passing over phrases and
// clauses that closed earlier. In "( a [ b ] c )" word 5 finds 0, since the clause cancels out.
// Word 3 gets -1: the "[" before it takes clauses to -1, so a phrase outside the clause does not
// count.
int CSystemDevelopmentView::FindEnclosingOpenBracket(int token)
{
    if (!m_doc || token < 0)
        return -1;
    int clauses = 0, phrases = 0;
    for (int t = std::min(token, static_cast<int>(m_doc->TranslationSourceWords.GetSize()) - 1); t >= 0; --t) {
        const CString& word = m_doc->TranslationSourceWords.GetAt(t);
        if (word == u"]" || word == u"}") {
            ++clauses;
        } else if (word == u"[" || word == u"{") {
            --clauses;
        } else if (word == u")") {
            ++phrases;
        } else if (word == u"(") {
            if (clauses == 0 && phrases == 0)
                return t;
            --phrases;
        }
    }
    return -1;
}

std::unique_ptr<CDatatblFont> CSystemDevelopmentView::CreateOleFont(const CString& face, int pointSize)
{
    return std::make_unique<CDatatblFont>(face, static_cast<float>(pointSize));
}
