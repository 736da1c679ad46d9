#pragma once
// What the adaptation view paints into a cell of its two grids, as pieces of
// text each in one font and colour: the item grid's stems, forms and glosses
// with their tags, morpheme joins and notes, and the reference grid's verses
// with the searched word in red. Painting reads the lexicon from memory only.
#include <vector>

#include "platform/afx.h"
#include "platform/ui.h"

struct AdaptationCursor;
class CQM1Doc;

struct CellPiece {
    CString text;
    BOOL target = TRUE;             // the target font, else Arial
    COLORREF colour = RGB(0, 0, 0);
    int gap = 0;                    // pixels left blank before the piece
    BOOL lowered = FALSE;           // a tag or join drawn a third of a row lower
    int top = -1;                   // pixels below the cell's top; -1: the painting's
};

struct CellPainting {
    BOOL drawn = FALSE;  // FALSE: the grid paints the cell itself
    BOOL useBack = TRUE; // fill with the grid's background, else with `back`
    COLORREF back = RGB(255, 255, 255);
    int top = 2;         // pixels below the cell's top
    int left = 2;        // pixels right of the cell's left edge
    std::vector<CellPiece> pieces;
};

// A form's text with its tags ("[...]", drawn in Arial with a blank before
// them), morpheme joins ("+", in Arial) and "$" (two blanks) in pieces. The
// reference grid's variant (`lowerTags`) lowers tags and joins by a third of
// the row, draws the words 2 pixels below the cell's top and leaves 2 pixels
// before each join.
std::vector<CellPiece> TaggedTextPieces(const CString& text, COLORREF colour, BOOL lowerTags);

// A gloss with its font runs ("start,end," 1-based): Arial, the runs in the
// target font.
std::vector<CellPiece> GlossPieces(const CString& gloss, const CString& runs);

// The item grid's cell (row, column) for the walk and the grid's mode;
// headings (row -4, column -5) and the cells the grid draws itself are not
// drawn.
CellPainting ItemGridCellPainting(CQM1Doc& doc, const AdaptationCursor& cursor, int mode, BOOL showTags,
                                  BOOL rebuilding, long row, long column);

// The reference grid's row: its text with the searched word in red, only
// the sentence it stands in. `formNumber` picks the word of
// `occurrenceForms` in the stems step; `label` is the inserted-words step's
// insertion label.
CellPainting OccurrenceCellPainting(int step, const CString& rowText, int formNumber, const CString& occurrenceForms,
                                    const CString& itemText, const CString& label, BOOL showTags);
