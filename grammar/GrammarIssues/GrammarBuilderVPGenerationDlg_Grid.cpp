// Grid 1325 of the Grammar Issues dialog: one column per token, the word,
// its label in a short readable form and its target word, bracket tokens as
// bracket glyphs; Hide Features shortens the labels to category names.
#include "grammar/GrammarIssues/GrammarBuilderVPGenerationDlg.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "grammar/GrammarIssues/StructureGeneration.h"

namespace {

// One row per label prefix. With features visible, "shown" replaces the prefix, the next "kept"
// characters stay as they are and the rest is filtered; with features hidden, "hiddenName" stands
// for the whole label.
struct LabelDisplay {
    const char16_t* prefix;
    const char16_t* shown;
    const char16_t* hiddenName;
    int kept;
};

// Case matters here: "N-" is a noun and "n-" a noun phrase. The prefixes are the same ones
// GetLabelCategory knows, so a new category needs a row in both tables.
const LabelDisplay kLabelDisplays[] = {
    {u"N-", u"N-", u"Noun", 3},    {u"V-", u"V-", u"Verb", 2},      {u"A-", u"Adj-", u"Adj", 2},
    {u"a-", u"Adv-", u"Adv", 2},   {u"P-", u"Adp-", u"Adp", 2},     {u"C-", u"Con-", u"Con", 2},
    {u"p-", u"Phr-", u"Phrasal", 2}, {u"r-", u"Par-", u"Par", 2},   {u"n-", u"NP-", u"NP", 0},
    {u"v-", u"VP-", u"VP", 0},     {u"j-", u"AdjP-", u"AdjP", 0},   {u"d-", u"AdvP-", u"AdvP", 0},
    {u"c-", u"C-", u"Clause", 0},
};

const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kBlack = RGB(0, 0, 0);

// A generated word's bracketed parts (from "[" to "]") and its "+" signs
// are drawn in Arial; the rest in the target font.
struct TargetPiece {
    CString text;
    bool marked;
};

// Joined in order, the pieces give back the whole target, so they can be measured and drawn one
// after another. "go[x]+ed+s" becomes "go", "[x]+" (marked), "ed", "+" (marked), "s".
std::vector<TargetPiece> SplitTarget(const CString& target)
{
    std::vector<TargetPiece> pieces;
    // Merging with a neighbour of the same kind turns the characters added one by one below into
    // whole runs.
    auto add = [&](const CString& text, bool marked) {
        if (text.IsEmpty())
            return;
        if (!pieces.empty() && pieces.back().marked == marked)
            pieces.back().text += text;
        else
            pieces.push_back({text, marked});
    };
    for (int i = 0; i < target.GetLength();) {
        if (target[i] == u'[') {
            // A "[" that is never closed marks everything to the end: in "a[bc" close becomes 3,
            // and the piece is "[bc".
            int close = target.Find(u']', i);
            close = close < 0 ? target.GetLength() - 1 : close;
            int end = close + 1;
            if (end < target.GetLength() && target[end] == u'+')
                ++end;
            add(target.Mid(i, end - i), true);
            i = end;
        } else if (target[i] == u'+') {
            add(u"+", true);
            ++i;
        } else {
            add(CString(target[i]), false);
            ++i;
        }
    }
    return pieces;
}

}  // namespace

// The flags go by position: "0" keeps the letter at that place, anything else drops it. Letters
// beyond the end of the flags are kept, so flags "010" turn "abcd" into "acd".
CString CGrammarBuilderVPGenerationDlg::RemoveHiddenFeatures(const CString& letters, int category)
{
    const CString flags = m_pDoc->GetHiddenSourceFeatures(category);
    CString kept;
    int i = 0;
    for (; i < flags.GetLength() && i < letters.GetLength(); ++i)
        if (flags[i] == u'0')
            kept += letters[i];
    return kept + letters.Mid(i);
}

// With features visible and the flags "01" for its category, "A-xyZW" becomes "Adj-xyZ": "xy" are
// the two kept codes, then Z stays and W is dropped.
CString CGrammarBuilderVPGenerationDlg::FormatLabelForDisplay(const CString& label)
{
    const CString lead = label.Left(2);
    for (const LabelDisplay& row : kLabelDisplays) {
        if (lead != row.prefix)
            continue;
        if (m_hideFeatures)
            return row.hiddenName;
        const CString rest = label.Mid(2);
        return row.shown + rest.Left(row.kept) +
               RemoveHiddenFeatures(rest.Mid(row.kept), CGrammarIssueStructure::GetLabelCategory(label));
    }
    // Labels with no known prefix, such as "period" or the empty label of a closing bracket, stay
    // unchanged even when features are hidden.
    return label;
}

// Before generation a word token's target holds an entry id, not text. The entry's text is cut at
// its first "[", so the bracketed part isn't shown.
CString CGrammarBuilderVPGenerationDlg::ShownTargetWord(int category, const CString& entryId) const
{
    const int index = CStructureGeneration::FindTargetEntry(*m_pDoc, category, entryId);
    CString text = CStructureGeneration::GetTargetEntryText(*m_pDoc, category, index);
    const int bracket = text.Find(u'[');
    return bracket < 0 ? text : text.Left(bracket);
}

// Sets only the number and widths of the columns; the contents are painted by OnDrawCellGrid1325.
// The texts, fonts and added spaces measured here have to follow that method, or words are
// clipped.
void CGrammarBuilderVPGenerationDlg::DisplayStructure()
{
    CDataGrid* grid = m_grid.GetGrid();
    if (!grid)
        return;
    m_grid.SetAutoRedraw(FALSE);
    grid->SetColumnCount(m_rows.m_tokenCount);
    CDC* dc = m_grid.GetDC();
    for (int i = 0; i < m_rows.m_tokenCount; ++i) {
        CString word = m_rows.m_tokenWords.GetAt(i);
        const CString& label = m_rows.m_tokenLabels.GetAt(i);
        CString target = m_rows.m_tokenTargets.GetAt(i);
        const int category = CGrammarIssueStructure::GetLabelCategory(label);
        // After generation the targets already hold the generated text, so they must not be looked
        // up as entry ids.
        if (CGrammarIssueStructure::IsWordCategory(category) && !m_showingGenerated)
            target = ShownTargetWord(category, target);
        CString shown = FormatLabelForDisplay(label);
        auto width = [dc](CFont& font, const CString& text) {
            if (!dc || text.IsEmpty())
                return 0;
            CFont* old = dc->SelectObject(&font);
            const int cx = dc->GetTextExtent(text).cx;
            dc->SelectObject(old);
            return cx;
        };
        // Brackets need only room for their glyph, opening ones also for their label. The label of
        // "{" starts 14 in from the cell's left edge (4 of margin, 10 of glyph), which leaves 4 of
        // the 18 after it.
        int cx = 0;
        if (word == u"|") {
            cx = 20;
        } else if (word == u"}" || word == u"]" || word == u")") {
            cx = 18;
        } else if (word == u"{" || word == u"[" || word == u"(") {
            cx = width(m_arialFont, shown) + 18;
        } else {
            // The three spaces keep neighbouring columns apart; the drawing code adds the same
            // ones.
            word += u"   ";
            shown += u"   ";
            target += u"   ";
            CString plain, marked;
            for (const TargetPiece& piece : SplitTarget(target))
                (piece.marked ? marked : plain) += piece.text;
            const int plainWidth = plain.Left(3) == u"???" ? width(m_arialFont, plain) : width(m_targetFont, plain);
            // The column is as wide as its widest row. Plain and marked parts stand side by side
            // in the target row, so their widths are added.
            cx = std::max({width(m_sourceFont, word), width(m_arialFont, shown), plainWidth + width(m_arialFont, marked)});
        }
        grid->SetColumnWidth(i, static_cast<float>(cx));
    }
    if (dc)
        m_grid.ReleaseDC(dc);
    m_grid.SetAutoRedraw(TRUE);
}

// The widths are set before the repaint, which happens at once and not at the next paint message,
// so each structure of a range run becomes visible. UpdateData(FALSE) overwrites the controls, so
// input still in them must have been read before.
void CGrammarBuilderVPGenerationDlg::RefreshStructure()
{
    DisplayStructure();
    m_grid.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    UpdateData(FALSE);
}

void CGrammarBuilderVPGenerationDlg::OnHideFeatures()
{
    // Read first, because RefreshStructure writes the members back to the controls and would undo
    // the click.
    UpdateData(TRUE);
    RefreshStructure();
}

void CGrammarBuilderVPGenerationDlg::OnDrawCellGrid1325(short mode, long row, long column, long* handled)
{
    // Set before the checks below, so cells outside the token range are reported as handled too.
    if (handled)
        *handled = 1;
    if (row != 0 || column < 0 || column >= m_rows.m_tokenCount)
        return;
    float l = 0, t = 0, r = 0, b = 0;
    m_grid.GetCells().GetItem(row, column).GetRect(mode, &l, &t, &r, &b);
    CDC* dc = m_grid.GetDC();
    if (!dc)
        return;
    const CRect cell(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b));
    const int saved = dc->SaveDC();
    // The white fill reaches past the cell on three sides, so it has to come before the clipping
    // to the cell.
    dc->FillSolidRect(CRect(cell.left - 4, cell.top, cell.right + 4, cell.bottom + 3), RGB(255, 255, 255));
    dc->IntersectClipRect(cell);
    dc->SetBkMode(TRANSPARENT);
    const int x = cell.left + 4, y = cell.top, bottom = cell.bottom;
    const bool marked = m_rows.m_tokenMarks[column] == 1;
    CPen pen(PS_SOLID, 2, marked ? kBlue : kBlack);
    CPen* oldPen = dc->SelectObject(&pen);
    dc->SetTextColor(marked ? kBlue : kBlack);

    CString word = m_rows.m_tokenWords.GetAt(column);
    const CString& label = m_rows.m_tokenLabels.GetAt(column);
    CString target = m_rows.m_tokenTargets.GetAt(column);
    const int category = CGrammarIssueStructure::GetLabelCategory(label);
    // Of a target with several ids separated by commas, only the first is shown: "12,15" shows the
    // word of entry 12.
    if (CGrammarIssueStructure::IsWordCategory(category) && !m_showingGenerated) {
        const int comma = target.Find(u',');
        target = ShownTargetWord(category, comma < 0 ? target : target.Left(comma));
    }
    CString shown = FormatLabelForDisplay(label);
    // Draws a connected line through the points; the list must hold at least one, since the first
    // is read unchecked.
    auto line = [dc](std::initializer_list<CPoint> points) {
        auto p = points.begin();
        dc->MoveTo(*p);
        for (++p; p != points.end(); ++p)
            dc->LineTo(*p);
    };
    auto labelAt = [&](int lx) {
        CFont* old = dc->SelectObject(&m_arialFont);
        dc->TextOut(lx, y + 20, shown);
        dc->SelectObject(old);
    };
    // The glyphs show the nesting by their height: "{" starts 3 below the top, "[" 8 and "(" 12.
    // The first two have a double line, "(" a single one.
    if (word == u"{") {
        line({{x + 12, y + 3}, {x + 4, y + 3}, {x + 4, bottom - 3}, {x + 12, bottom - 3}});
        line({{x + 12, y + 6}, {x + 8, y + 6}, {x + 8, bottom - 6}, {x + 12, bottom - 6}});
        labelAt(x + 10);
    } else if (word == u"}") {
        line({{x, y + 3}, {x + 8, y + 3}, {x + 8, bottom - 3}, {x, bottom - 3}});
        line({{x, y + 6}, {x + 4, y + 6}, {x + 4, bottom - 6}, {x, bottom - 6}});
    } else if (word == u"[") {
        line({{x + 8, y + 8}, {x, y + 8}, {x, bottom - 11}, {x + 8, bottom - 11}});
        line({{x + 8, y + 12}, {x + 4, y + 12}, {x + 4, bottom - 15}, {x + 8, bottom - 15}});
        labelAt(x + 8);
    } else if (word == u"]") {
        line({{x, y + 8}, {x + 8, y + 8}, {x + 8, bottom - 11}, {x, bottom - 11}});
        line({{x, y + 12}, {x + 4, y + 12}, {x + 4, bottom - 15}, {x, bottom - 15}});
    } else if (word == u"(") {
        line({{x + 6, y + 12}, {x, y + 12}, {x, bottom - 15}, {x + 6, bottom - 15}});
        labelAt(x + 6);
    } else if (word == u")") {
        line({{x, y + 12}, {x + 6, y + 12}, {x + 6, bottom - 15}, {x, bottom - 15}});
    } else {
        word += u"   ";
        shown += u"   ";
        target += u"   ";
        CFont* old = dc->SelectObject(&m_sourceFont);
        dc->TextOut(x, y, word);
        dc->SelectObject(&m_arialFont);
        dc->TextOut(x, y + 20, shown);
        // Each piece starts where the one before it ended. Its extent has to be taken while its
        // own font is still selected.
        int at = x;
        for (const TargetPiece& piece : SplitTarget(target)) {
            dc->SelectObject(piece.marked ? &m_arialFont : &m_targetFont);
            // The target row starts 40 below the top of the cell, the same limit at which
            // OnMouseMoveGrid1325 switches from the feature popup to the history popup; change
            // them together.
            dc->TextOut(at, piece.marked ? y + 43 : y + 40, piece.text);
            at += dc->GetTextExtent(piece.text).cx;
        }
        dc->SelectObject(old);
    }
    // The local pen must be out of the DC before it is destroyed. RestoreDC then undoes the
    // clipping, text colour and background mode.
    dc->SelectObject(oldPen);
    dc->RestoreDC(saved);
    m_grid.ReleaseDC(dc);
}
