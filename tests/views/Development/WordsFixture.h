#pragma once
// The development view with a verse of our own in the document's arrays and
// its word cells laid out in one row: token t at x 100 t .. 100 t + 90, three
// text lines of 20 pixels each.
#include <QCursor>
#include <vector>

#include "tests/views/Development/DevelopmentViewFixture.h"

class WordsTest : public DevelopmentViewTest {
public:
    struct Token {
        CString word, label;
        int entry = -1;
    };

protected:
    CSystemDevelopmentView* OpenWithVerse(const std::vector<Token>& tokens)
    {
        CSystemDevelopmentView* view = Open();
        if (view)
            SetVerse(view, tokens);
        return view;
    }
    void SetVerse(CSystemDevelopmentView* view, const std::vector<Token>& tokens)
    {
        const int count = static_cast<int>(tokens.size());
        for (int t = 0; t < count; ++t) {
            m_doc->TranslationSourceWords.SetAt(t, tokens[t].word);
            m_doc->TranslationFeatures.SetAt(t, tokens[t].label);
            m_doc->TranslationEntryIndexes[t] = tokens[t].entry;
        }
        view->m_wordCount = count;
        LayOutCells(view);
    }
    static void LayOutCells(CSystemDevelopmentView* view)
    {
        view->m_wordCells.fill(CRect(-1, -1, -1, -1));
        for (int t = 0; t < view->m_wordCount; ++t)
            view->m_wordCells[t] = CRect(100 * t, 10, 100 * t + 90, 70);
        view->m_sourceLineHeight = view->m_labelLineHeight = view->m_targetLineHeight = 20;
    }
    // The word categories of labels and the word under a press come from
    // the view's label and layout code; the tests that need them wait for it.
    static bool LabelsMissing(CSystemDevelopmentView* view)
    {
        const CPoint press = view->m_mouseDownPoint;
        view->m_mouseDownPoint = CPoint(-10000, -10000);
        const bool missing = view->CategoryFromDisplayLabel(u"N-1A") != 1 || view->HitTestWord() != -1;
        view->m_mouseDownPoint = press;
        return missing;
    }
    // The point inside token t's cell on text line 1-3.
    static CPoint CellPoint(int t, int line) { return CPoint(100 * t + 45, 10 + 20 * (line - 1) + 10); }
    // Puts the cursor on a point of the structure grid (grid-window coordinates).
    static void PlaceCursor(CSystemDevelopmentView* view, CPoint point)
    {
        CRect grid;
        view->m_structureGrid.GetWindowRect(&grid);
        QCursor::setPos(grid.left + point.x, grid.top + point.y);
    }
    // A person moving the mouse to a point of the grid (the cells laid out
    // as above again: a redraw in between lays out the verse its own way).
    static void MoveTo(CSystemDevelopmentView* view, CPoint point)
    {
        LayOutCells(view);
        PlaceCursor(view, point);
        view->OnMouseMoveStructureGrid(0, 0, point.x, point.y);
    }
    static void ClickAt(CSystemDevelopmentView* view, CPoint point)
    {
        MoveTo(view, point);
        view->OnClickStructureGrid(1, 0, 0, 0, nullptr);
    }
    static void PressAt(CSystemDevelopmentView* view, CPoint point)
    {
        MoveTo(view, point);
        view->OnMouseDownStructureGrid(2, 0, 0, 0, nullptr);
    }
};
