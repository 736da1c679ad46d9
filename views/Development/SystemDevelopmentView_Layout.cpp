/*
 * Lays out the verse's tokens in the structure grid, either as lines of stacked texts or as a
 * tree, and later finds, colours and scrolls to them. RedisplayStructure has to run before the
 * lookups: it measures the tokens, records in m_rowStarts where the lines begin for
 * FindDisplayRow, and resets the cell rectangles that HitTestWord compares with the mouse
 * position. Highlights are kept as colours in the document's TraceWordColors.
 */
#include "views/Development/SystemDevelopmentView.h"

#include "shared/OwnerDrawing.h"
#include "shared/TextParts.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "views/Development/DevelopmentIds.h"

namespace {

// Indexed by the kind passed to HighlightWord. COLORREF holds blue in the high byte and red in the
// low one, so kinds 1 to 4 are red, blue, magenta and green; entry 0 means no highlight.
constexpr COLORREF kTraceColors[] = {0, 0x0000FF, 0xFF0000, 0xFF00FF, 0x36E82D};

}  // namespace

CString CSystemDevelopmentView::Decimal(int n)
{
    CString text;
    text.Format(u"%d", n);
    return text;
}

// The range check lets the layout code ask for any token in any of the parallel arrays; one that
// is shorter than the verse simply gives empty text.
CString CSystemDevelopmentView::TokenText(const CStringArray& array, int token)
{
    return token >= 0 && token < array.GetSize() ? array[token] : CString();
}

BOOL CSystemDevelopmentView::TargetGlossesShown()
{
    return m_doc && m_doc->ShowTargetGlosses;
}

int CSystemDevelopmentView::TextWidth(CDC& dc, CFont& font, const CString& text)
{
    return TextWidthIn(dc, font, text);
}

CString CSystemDevelopmentView::StructureLabel(int token, BOOL tree)
{
    const CString stored = TokenText(m_doc->TranslationFeatures, token);
    // Hidden letters are removed while the label still has its stored prefix, because that prefix
    // is what identifies the category. For the same reason the test below looks at the stored
    // label and not at the renamed one.
    CString label = GetDisplayLabel(RemoveHiddenFeatures(stored));
    // A full category name stands alone, without its features. In the tree the cut at the dash is
    // made even for labels of no known category.
    if (m_fullCategoryNames && (tree || LabelCategory(stored) > 0)) {
        if (const int dash = label.Find(u'-'); dash >= 0)
            label = label.Left(dash);
    }
    return label;
}

// Builds the texts of one token's cell, for measuring as well as display. The trailing spaces are
// the gaps between neighbouring cells and count in the measured widths, so changing them moves the
// line breaks. m_doc must be set, as it is used here without a check.
CSystemDevelopmentView::WordCellTexts CSystemDevelopmentView::PrepareWordTexts(int token, BOOL tree)
{
    WordCellTexts t;
    CString source = TokenText(m_doc->TranslationSourceWords, token);
    const CString brief = TokenText(m_doc->TranslationBriefGlosses, token);
    const BOOL glosses = !tree && TargetGlossesShown();
    // In the tree "---" is a dash word too.
    if (source.Left(1) == u"-" && (tree || source != u"---")) {
        source = source.Mid(1);
        t.dashWord = TRUE;
    }
    // The bracketed tail is cut before a Hebrew word is turned, or the cut
    // would keep the tail and lose the word.
    if (const int bracket = source.Find(u'['); bracket >= 0)
        source = source.Left(bracket);
    // Text type 0 is reversed for drawing. A word that lost its leading dash is left in order, and
    // MeasureLinearToken measures it in the Arial font instead of the source font.
    if (m_sourceTextType == 0 && !t.dashWord)
        source = CQM1Doc::ReversedForDrawing(source);
    t.source = tree ? source + u"   " : source + (brief.IsEmpty() ? u"   " : u" ");
    t.label = StructureLabel(token, tree) + u"   ";
    if (!tree && !brief.IsEmpty())
        t.briefGloss = u"(" + brief + u")  ";
    if (glosses) {
        t.targetGloss = TokenText(m_doc->TranslationTargetGlosses, token);
        if (!t.targetGloss.IsEmpty())
            t.targetGloss += u"   ";
    }
    CString target = TokenText(m_doc->TranslationTargetWords, token);
    if (tree) {
        target += u"   ";
    } else {
        // A gloss in parentheses is moved out of the target word: "walk(go)" leaves "walk" and
        // gives 'go' in single quotes. The last character is dropped as the closing parenthesis,
        // and max keeps the length from going negative when nothing follows the "(".
        if (const int paren = target.Find(u'('); paren >= 0) {
            const CString inner = target.Mid(paren + 1);
            t.quotedGloss = u" '" + inner.Left(std::max(inner.GetLength() - 1, 0)) + u"'   ";
            target = target.Left(paren);
        }
        if (!glosses || t.quotedGloss.IsEmpty())
            target += u"   ";
        target += u"   ";
    }
    // Splits the target so that morphemes can be shown or hidden separately. Bracketed parts,
    // brackets included, and plus signs go to morphemes, the rest to stem: "run+[ing]" gives "run"
    // and "+[ing]". The flag is cleared after the character is stored, so that "]" stays with its
    // morpheme. The padding added above ends up in the stem.
    BOOL inBrackets = FALSE;
    for (int i = 0; i < target.GetLength(); ++i) {
        const char16_t c = target[i];
        if (c == u'[')
            inBrackets = TRUE;
        if (inBrackets || c == u'+')
            t.morphemes += c;
        else
            t.stem += c;
        if (c == u']')
            inBrackets = FALSE;
    }
    return t;
}

// Separates the pieces before a bracket from those after it. At a double dash both sides keep one
// dash: "|a--b|" has it at 2 and gives "a-" and "-b". Without one, a leading bar means all pieces
// come before, a trailing bar all after. Any other target leaves both empty.
void CSystemDevelopmentView::SplitBoundPieces(const CString& target, CString& before, CString& after)
{
    before.Empty();
    after.Empty();
    if (const int p = target.Find(u"--"); p >= 0) {
        before = target.Mid(1, p);
        after = target.Mid(p + 1);
        after = after.Left(std::max(after.GetLength() - 1, 0));
    } else if (target.Left(1) == u"|") {
        before = target.Mid(1);
    } else if (target.Right(1) == u"|") {
        after = target.Left(target.GetLength() - 1);
    }
}

// nextGloss is passed by reference because the pieces before and after a bracket share one gloss
// list; the second call goes on where the first stopped. Each piece is as wide as the larger of
// its word and its gloss, plus a gap of 5. Once the glosses run out, the word alone decides.
int CSystemDevelopmentView::MeasureBoundPieces(CDC& dc, const CString& list, const std::vector<CString>& glosses, size_t& nextGloss)
{
    int total = 0;
    // Empty pieces take no room.
    for (const CString& piece : SplitNonEmpty(list, u"|")) {
        const int bracket = piece.Find(u'[');
        const CString word = bracket < 0 ? piece : piece.Left(bracket);
        int width = TextWidth(dc, m_targetLinearFont, word) + 5;
        if (m_showMorphemes && bracket >= 0)
            width += TextWidth(dc, m_arialLinearFont, piece.Mid(bracket));
        if (nextGloss < glosses.size())
            width = std::max(width, TextWidth(dc, m_arialLinearFont, glosses[nextGloss]) + 5);
        ++nextGloss;
        total += width;
    }
    return total;
}

std::vector<CString> CSystemDevelopmentView::BoundPieceGlosses(int token)
{
    // The clitics of a bracket token stand in its target word in the order
    // of their glosses, the glosses "|"-separated in the target gloss.
    if (!TargetGlossesShown())
        return {};
    return SplitAt(TokenText(m_doc->TranslationTargetGlosses, token), u"|");
}

int CSystemDevelopmentView::MeasureLinearToken(CDC& dc, int token)
{
    const CString word = TokenText(m_doc->TranslationSourceWords, token);
    const CString target = TokenText(m_doc->TranslationTargetWords, token);
    if (word == u"+" || word == u"|")
        return 16;
    const std::vector<CString> glosses = BoundPieceGlosses(token);
    size_t nextGloss = 0;
    if (word == u"{" || word == u"[" || word == u"(") {
        const int labelWidth = TextWidth(dc, m_arialLinearFont, StructureLabel(token, FALSE));
        if (target.IsEmpty())
            return 16 + labelWidth;
        CString before, after;
        SplitBoundPieces(target, before, after);
        // The before pieces must be measured first, since this call advances nextGloss to the
        // glosses of the after pieces.
        const int beforeWidth = MeasureBoundPieces(dc, before, glosses, nextGloss);
        const int afterWidth = MeasureBoundPieces(dc, after, glosses, nextGloss);
        // The after pieces share their horizontal space with the label, so only the wider of the
        // two counts. With 30 before, a label of 40 and 25 after, the token takes 16 + 30 + 40 =
        // 86.
        return 16 + beforeWidth + std::max(labelWidth, afterWidth);
    }
    if (word == u"}" || word == u"]" || word == u")") {
        int width = 16;
        if (!target.IsEmpty())
            width += MeasureBoundPieces(dc, target.Left(target.GetLength() - 1), glosses, nextGloss) +
                     (word == u")" ? 0 : 8);
        return width;
    }
    const WordCellTexts t = PrepareWordTexts(token, FALSE);
    int sourceWidth = TextWidth(dc, t.dashWord ? m_arialLinearFont : m_sourceLinearFont, t.source);
    if (m_showBriefGlosses && !t.briefGloss.IsEmpty())
        sourceWidth += TextWidth(dc, m_arialLinearFont, t.briefGloss);
    int targetWidth = TextWidth(dc, m_targetLinearFont, t.stem);
    if (m_showMorphemes)
        targetWidth += TextWidth(dc, m_arialLinearFont, t.morphemes);
    if (TargetGlossesShown() && !t.quotedGloss.IsEmpty())
        targetWidth += TextWidth(dc, m_arialLinearFont, t.quotedGloss);
    // The source, label, target and gloss rows are stacked, so the widest one sets the cell's
    // width.
    int width = std::max({sourceWidth, TextWidth(dc, m_arialLinearFont, t.label), targetWidth});
    if (TargetGlossesShown())
        width = std::max(width, TextWidth(dc, m_arialLinearFont, t.targetGloss));
    return width;
}

void CSystemDevelopmentView::RedisplayStructure(int wordCount)
{
    if (!m_doc)
        return;
    int W = 0, H = 0;
    m_doc->GetMonitorSize(W, H);
    // The clamp keeps later loops over m_wordCount inside the fixed m_wordCells array.
    wordCount = std::clamp(wordCount, 0, static_cast<int>(m_wordCells.size()));
    m_wordCount = wordCount;
    // In m_rowStarts, -1 marks an unused row. FindDisplayRow stops at the first such entry, so old
    // line starts must be wiped before the new layout is recorded.
    m_rowStarts.assign(kMaxRows, -1);
    m_wordCells.fill(CRect(-1, -1, -1, -1));
    m_rowStarts[0] = 0;
    // Both branches below release this device context once measuring is done; a new early return
    // in between would leak it.
    CDC* dc = m_structureGrid.GetDC();
    if (!dc)
        return;
    int rows = 0;
    if (m_showTree) {
        int lastRow = 0, rightEdge = 0;
        LayOutTree(*dc, lastRow, rightEdge);
        m_structureGrid.ReleaseDC(dc);
        m_structureGrid.SetAutoRedraw(FALSE);
        m_structureGrid.GetColumns().SetCount(20);
        // The integer division rounds down and the added 1 makes up for it, so 20 columns always
        // cover the tree. A right edge of 1500 gives 1510 / 20 + 1 = 76, or 1520 in all. The
        // narrowest column is 50.
        const float width = static_cast<float>(std::max(rightEdge + 10, 980) / 20 + 1);
        for (long c = 0; c < 20; ++c)
            m_structureGrid.GetColumns().GetItem(c).SetWidth(width);
        m_structureGrid.SetAutoRedraw(TRUE);
        m_structureGrid.GetRows().SetCount(std::max(lastRow + 1, 5));
        m_structureGrid.SetProp8(2);
        rows = lastRow;
    } else {
        const int available = W - (m_screenArrangement > 0 ? 540 : 44);
        int line = 0, filled = 10;
        for (int i = 0; i < wordCount; ++i) {
            // Tokens marked -2 take no room and can't start a line.
            if (m_clauseStarts[i] == -2)
                continue;
            const int width = MeasureLinearToken(*dc, i);
            // The token that doesn't fit opens the next line, and the 10 is the left margin. With
            // 980 available and 900 filled, a width of 100 would reach 1000, so the token moves
            // down and filled restarts at 110.
            if (filled + width > available) {
                ++line;
                // A long verse takes more lines than the table first held.
                if (line + 2 > static_cast<int>(m_rowStarts.size()))
                    m_rowStarts.resize(line + 2, -1);
                m_rowStarts[line] = i;
                filled = width + 10;
            } else {
                filled += width;
            }
        }
        m_structureGrid.ReleaseDC(dc);
        m_structureGrid.GetColumns().SetCount(1);
        m_structureGrid.GetColumns().GetItem(0).SetWidth(static_cast<float>(available));
        m_structureGrid.GetRows().SetCount(std::max(line + 4 + (m_screenArrangement > 0 ? 5 : 0), 5));
        m_structureGrid.SetProp8(0);
        rows = line;
    }
    if (rows + 2 > static_cast<int>(m_rowStarts.size()))
        m_rowStarts.resize(rows + 2, -1);
    // The entry after the last row holds the word count, which closes that row for FindDisplayRow.
    // The resize above makes room for it.
    m_rowStarts[rows + 1] = wordCount;
}

// Kinds outside 1 to 4 remove the token's colour. Only the stored colour changes here; no redraw
// is requested.
void CSystemDevelopmentView::HighlightWord(int token, int kind, BOOL scroll)
{
    if (!m_doc || token < 0 || token >= CQM1Doc::MaxVerseTokens)
        return;
    m_doc->TraceWordColors[token] = kind >= 1 && kind <= 4 ? static_cast<int>(kTraceColors[kind]) : 0;
    if (scroll)
        ScrollToWord(token);
}

void CSystemDevelopmentView::ClearWordHighlights()
{
    if (!m_doc)
        return;
    // The selected word gets its red back afterwards, so clearing a trace doesn't lose the user's
    // selection.
    std::fill(std::begin(m_doc->TraceWordColors), std::end(m_doc->TraceWordColors), 0);
    if (m_selectedWord >= 0 && m_selectedWord < CQM1Doc::MaxVerseTokens)
        m_doc->TraceWordColors[m_selectedWord] = 0x0000FF;
}

int CSystemDevelopmentView::FindDisplayRow(int token)
{
    if (m_showTree) {
        // The tree's rows hold the token's cell.
        for (int row = 0; row < m_starTree.GetSize(); ++row)
            if ((u"^" + m_starTree[row]).Find(u"^" + Decimal(token) + u"/") >= 0)
                return row;
        return -1;
    }
    const int size = static_cast<int>(m_rowStarts.size());
    // The row wanted is the one before the first start beyond the token. With starts 0, 7, 15 and
    // token 9, row 2 begins at 15, so the answer is 1. A negative token gives -1, which
    // ScrollToWord ignores.
    for (int row = 0; row < size; ++row)
        if (m_rowStarts[row] == -1 || m_rowStarts[row] > token)
            return row - 1;
    return size - 1;
}

void CSystemDevelopmentView::ScrollToWord(int token)
{
    const int row = FindDisplayRow(token);
    if (row < 0)
        return;
    float l = 0, t = 0, r = 0, b = 0;
    if (m_structureGrid.GetCells().GetItem(row, 0).GetRect(2, &l, &t, &r, &b))
        return;
    // Three rows are left above the target for context: row 7 passes 4, while rows 0 to 2 pass
    // their own number.
    m_structureGrid.GetRows().SetProp19(2, row >= 3 ? row - 3 : row);
}

void CSystemDevelopmentView::ResetGridScroll()
{
    const long column = m_structureGrid.GetColumns().GetProp20(2);
    const long row = m_structureGrid.GetRows().GetProp19(2);
    if (column == 0 && row == 0)
        return;
    if (column > 0)
        m_structureGrid.GetColumns().SetProp20(2, 0);
    if (row > 0)
        m_structureGrid.GetRows().SetProp19(2, 0);
}

// The mouse point is in screen coordinates and the cells are relative to the grid's window, hence
// the subtraction. All four edges count as inside, unlike CRect::PtInRect. Cells that were never
// placed hold -1 on all sides and can't match a point within the grid. If cells overlap, the
// lowest token wins.
int CSystemDevelopmentView::HitTestWord()
{
    CRect grid;
    m_structureGrid.GetWindowRect(&grid);
    const int x = m_mouseDownPoint.x - grid.left, y = m_mouseDownPoint.y - grid.top;
    for (int i = 0; i < m_wordCount && i < static_cast<int>(m_wordCells.size()); ++i) {
        const CRect& c = m_wordCells[i];
        if (c.left <= x && x <= c.right && c.top <= y && y <= c.bottom)
            return i;
    }
    return -1;
}

// Colours whole sentences blue from first onward and clears the tokens after them; tokens before
// first keep their colour. A sentence ends at "}", which is counted after colouring and so belongs
// to its sentence. Scrolling waits for the last coloured token, so the grid moves at most once.
void CSystemDevelopmentView::HighlightSentencesToCopy(int first, int count)
{
    if (!m_doc)
        return;
    int passed = 0, last = 0;
    for (int i = std::max(first, 0); i < m_wordCount; ++i) {
        if (passed < count) {
            HighlightWord(i, 2, FALSE);
            last = i;
        } else {
            HighlightWord(i, 0, FALSE);
        }
        if (TokenText(m_doc->TranslationSourceWords, i) == u"}")
            ++passed;
    }
    ScrollToWord(last);
    ClearStructureGrid();
}

// The tree and the linear view have separate fonts. Code shared by both views should get them
// through these accessors; MeasureLinearToken names the linear fonts directly because it serves
// that view alone.
CFont& CSystemDevelopmentView::SourceFont()
{
    return m_showTree ? m_sourceTreeFont : m_sourceLinearFont;
}

CFont& CSystemDevelopmentView::LabelFont()
{
    return m_showTree ? m_arialTreeFont : m_arialLinearFont;
}

CFont& CSystemDevelopmentView::TargetFont()
{
    return m_showTree ? m_targetTreeFont : m_targetLinearFont;
}
