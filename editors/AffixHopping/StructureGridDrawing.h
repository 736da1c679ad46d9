#pragma once
// The drawing of the structure grids (the affix-hopping editor's and the
// "Specify a Structure" dialog's): one constituent per column, brackets as
// line figures with the label of an opening one, words as a label line and
// a word line, Not Present hatched grey and Optional pink, the selected
// constituent in blue; the dialog's grid adds an output line.
#include "editors/Frame/StructurePositions.h"
#include "platform/ui.h"
#include "shared/RichEdit3Ctrl.h"

#include <functional>

struct StructureCellLayout {
    int wordLine = 40;     // below the cell's top
    int hatchTop = 40;     // a hatched word leaves its label line clear
    int hatchBottom = 10;
    bool outputLine = false;  // a line at +56 with the output text
    bool splitAtParen = false;  // a word text's part from its first "(" on in Arial, 4 lower
    int inner = 0;            // phrase and clause brackets around it: a bracket is drawn shorter by each
};

// Per constituent, how many phrase or clause brackets enclose it as the
// cells draw it (a Not Present or Optional bracket counts), for the layout's
// `inner`, so that the brackets show nested as they are stored.
std::vector<int> StructureBracketNesting(const StructurePositions& positions);

// The shown form of a label ("n-,A,,BC" as "NP-AB").
CString FormatLabel(const CString& label);

// The column width of a constituent: "|" 20, a closing bracket 18, an
// opening one its label + 18, a word its label or word text + "   ",
// whichever is wider (and the output target words and the output features'
// label, each when there is one).
int StructureColumnWidth(CDC* dc, CFont& arial, CFont& target, const ConstituentPosition& position,
    const CString& wordText, const CString& outputText, const CString& outputLabel = CString());

// Draws the constituent into its cell (the cell rectangle as the grid gives
// it; the painted area is widened by 4 left and right and 3 below).
void DrawStructureCell(CDC& dc, const CRect& cell, CFont& arial, CFont& target,
    const ConstituentPosition& position, const CString& wordText, bool selected, const CString& outputText,
    const StructureCellLayout& layout);

// A tip text wrapped so that no line is wider than `maxWidth` (a line is cut
// at its blanks; a single word wider than that stands alone), measured by
// `widthOf`; every line keeps its characters, the first one included.
struct WrappedStructureTip {
    CString Text;  // lines each ended by CR LF
    int Width = 0;
    int Lines = 0;
};
// A text without its "<TRG>" ... "<>" markers, and the 0-based [first, end)
// ranges they enclosed, counted as a rich edit counts (CR LF as one).
struct MarkedText {
    CString Text;
    std::vector<std::pair<long, long>> Runs;
};
MarkedText StripTargetMarkers(const CString& text);

WrappedStructureTip WrapStructureTip(const CString& text, int maxWidth, const std::function<int(const CString&)>& widthOf);

// Where a structure cell's tips go (dialog client pixels). A feature tip of
// the measured size starts ten right of the cell and is pulled left to end at
// `rightLimit` (to 1 when that leaves the dialog); it ends at `bottom` (its top
// at 1 when that is too high). A word tip is its widest line + 10 wide and
// (h + 1) per line + h / 4 high, starts twenty right of the cell, ends by 580
// at the latest and starts no further left than 10.
CRect StructureFeatureTipFrame(int cellLeft, int width, int height, int rightLimit, int bottom);
CRect StructureWordsTipFrame(int cellLeft, int widest, int lineHeight, int lines, int top);
// Where a tip of the affix-hopping table goes (dialog client pixels), `w` by
// `h`, for the corner ('A'), a row heading ('B'), a column heading ('C') or a
// cell ('D') whose left and bottom edges in the grid are given: A and B start
// at 100, C and D 50 right of the cell, each pulled left to end by 600, 600,
// 550 or 630, and by the dialog's right edge `clientRight` where that comes
// first (the window is narrower than those numbers assume); A and C end at
// 310, B 270 and D 285 below the cell's bottom; no tip starts left of 10.
CRect AffixTableTipFrame(char placement, int cellLeft, int cellBottom, int w, int h, int clientRight);

// The hover tip of a structure grid: a bordered, light yellow rich edit,
// child of the dialog with id 1, hidden until a tip is shown.
class StructureGridTip {
public:
    void Create(CWnd* parent);
    // The feature tip of a structure cell: wrapped at `wrapWidth`, as wide and
    // high as its lines, ten right of the cell and ending at `bottom`.
    void ShowTip(const CString& text, int cellLeft, int bottom, int wrapWidth);
    // The word tip of a structure cell (its "<TRG>" ... "<>" parts shown in the target font), its
    // top edge at `top`; `lineCount` (when not 0) stands for the counted lines.
    void ShowTargetWordsTip(const CString& text, const CString& targetFont, int cellLeft, int top, int lineCount = 0);
    void Hide();
    bool Shown() const { return m_shown; }
    CString Text();
    CRichEdit3Ctrl& Control() { return m_tip; }
    // The text wrapped at `maxWidth` (0: as it is) in the tip's face; gives
    // the height of a line.
    int Measure(const CString& text, int maxWidth, WrappedStructureTip& wrapped);
    // A line's extent in the tip's face.
    CSize MeasureLine(const CString& line);
    // Shows the text as it is in `frame`.
    void Place(const CString& text, const CRect& frame);

private:
    void ApplyTargetRuns(const MarkedText& marked, const CString& targetFont);
    CRichEdit3Ctrl m_tip;
    bool m_shown = false;
};

class CQM1Doc;
// A gloss with the runs of its GlossFonts text (pairs first,last from 1)
// between "<TRG>" and "<>", for the tip to show in the target font.
CString MarkGlossRuns(const CString& gloss, const CString& glossFonts);
// The word tip of a constituent: per EntryID of the list "  " + its 1-based
// position + ". <TRG>" + the word (and its constituents) + "<>  - " + its gloss;
// a line left blank for an entry the lexicon no longer holds. At most
// `lines` lines, then " ... " (0: all).
CString DescribeTargetWords(CQM1Doc& doc, int category, const CString& entryIds, int lines);
