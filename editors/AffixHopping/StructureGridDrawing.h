#pragma once
// The drawing of the structure grids (the affix-hopping editor's and the
// "Specify a Structure" dialog's): one constituent per column, brackets as
// line figures with the label of an opening one, words as a label line and
// a word line, Not Present hatched grey and Optional pink, the selected
// constituent in blue; the dialog's grid adds an output line.
#include "editors/Frame/StructurePositions.h"
#include "platform/ui.h"

struct StructureCellLayout {
    int wordLine = 40;     // below the cell's top
    int hatchTop = 40;     // a hatched word leaves its label line clear
    int hatchBottom = 10;
    bool outputLine = false;  // a line at +56 with the output text
};

// The shown form of a label ("n-,A,,BC" as "NP-AB").
CString FormatStructureLabel(const CString& label);

// The column width of a constituent: "|" 20, a closing bracket 18, an
// opening one its label + 18, a word its label or word text + "   ",
// whichever is wider (and the output text when there is one).
int StructureColumnWidth(CDC* dc, CFont& arial, CFont& target, const ConstituentPosition& position,
    const CString& wordText, const CString& outputText);

// Draws the constituent into its cell (the cell rectangle as the grid gives
// it; the painted area is widened by 4 left and right and 3 below).
void DrawStructureCell(CDC& dc, const CRect& cell, CFont& arial, CFont& target,
    const ConstituentPosition& position, const CString& wordText, bool selected, const CString& outputText,
    const StructureCellLayout& layout);
