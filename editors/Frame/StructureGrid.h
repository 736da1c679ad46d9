#pragma once
// The one-row structure grids of the feature copying, clitic and phrase
// structure editors:
// what each cell shows (brackets, a compact label, the word, the Not Present
// hatch, the copy arrow), how wide each column is, and the hover tips that
// describe a position's features and words. One StructureGridDisplay serves
// one grid; its Style says which of the four grids it is, and the few ways
// they differ follow from it.
#include "editors/Frame/StructurePositions.h"
#include "platform/ui.h"
#include "shared/Datatbl.h"
#include "shared/RichEdit3Ctrl.h"

#include <functional>

class CQM1Doc;

enum class StructureGridStyle {
    FeatureCopyingInput,   // 1325 of the feature copying editor
    FeatureCopyingOutput,  // 1326 of the feature copying editor (Feature Setting)
    CliticLower,           // 1325 of the clitic editor: the optional structure
    CliticUpper,           // 1326 of the clitic editor: where the clitic goes
    PhraseStructureInput,  // 1325 of the phrase structure editor: the rule's input structure
};

inline bool IsFeatureCopyingGrid(StructureGridStyle s)
{
    return s == StructureGridStyle::FeatureCopyingInput || s == StructureGridStyle::FeatureCopyingOutput;
}

// The short label of a features text: the tag's category name and the first
// letter of each condition ("N-a,,!bc,d" gives "N-abd", "c-,,," "C-"). In the
// feature copying editor a new word's "tag~!~word" gives the tag alone.
CString CompactCategoryLabel(const CString& features, bool featureCopying);
// The 0-based index of the entry of category 1-8 whose EntryID is exactly
// `entryId`; -1 for an empty text, another category or no such entry.
int FindTargetEntryByID(CQM1Doc& doc, int category, const CString& entryId);
// One line per EntryID of the target words: number, "<TRG>"-marked stem and
// the gloss with its own target-font runs; an unknown ID gives a blank line.
// Without constituents an entry's line names its stem alone.
CString BuildTargetEntryTipText(CQM1Doc& doc, const CString& targetWords, int category, bool withConstituents = true);

struct WrappedTip {
    CString Text;
    int Width = 0;
    int Height = 0;
};
// Lines wider than `limit` pixels are broken at blanks into lines that each
// begin with a blank; every line ends with CR LF.
WrappedTip WrapTipText(const CString& text, int limit, const std::function<CSize(const CString&)>& measure);

// The texts of one cell as drawn and measured.
struct StructureCellTexts {
    CString Marker;  // row 1 without its Not Present "*"
    bool NotPresent = false;
    CString Label;
    CString Word;
    bool WordInArial = false;  // a word text beginning "???" (or an ontology rule's concept)
};

class StructureTip;

class StructureGridDisplay {
public:
    explicit StructureGridDisplay(StructureGridStyle style) : Style(style) {}

    const StructureGridStyle Style;
    CDatatbl* Grid = nullptr;
    StructurePositions* Positions = nullptr;
    CQM1Doc* Document = nullptr;
    CFont* ArialFont = nullptr;
    CFont* TargetFont = nullptr;
    // The feature copying editor's copy arrow ends (-1 when not set).
    const int* SourcePosition = nullptr;
    const int* DestinationPosition = nullptr;
    // The clitic upper grid: the rule's category (6 columns for a clause
    // rule) and the hyphen of an attached clitic (0 none, 1 after the clitic
    // for a Pre-clitic, 2 before it for the others).
    int RuleCategory = 0;
    int CliticHyphen = 0;
    // The phrase structure grid: 1 a rule of the project, 2 of the
    // ontology (its words are source concepts, drawn in Arial at the top);
    // another project's rule has no lexicon here to name its entries.
    int RuleStore = 1;
    bool OtherProject = false;

    int ColumnCount() const;
    StructureCellTexts CellTexts(int column) const;
    // The column's width in pixels as the refill sets it.
    int ColumnWidth(int column, const std::function<int(const CString&, bool arial)>& width) const;

    // Sets the column count and widths, then redraws the grid at once.
    void Refill();
    // Redraws the grid window at once (invalidate, erase, update now).
    void Redraw();
    // Refill then Redraw.
    void Refresh();
    // The grid's owner-draw event.
    void DrawCell(short part, long row, long column, long* handled);
    // Draws one cell into a device context (DrawCell's body).
    void PaintCell(CDC& dc, const CRect& cell, int column) const;

    // What a mouse move found: which position and band, and what to show.
    // Source: the phrase structure grid's top band, over a word's concepts.
    enum class Band { None, Arrow, Source, Label, Word };
    struct Hover {
        bool KeepTip = false;   // same cell and band: leave the tip
        int Position = -1;
        bool LeftHalf = false;
        Band InBand = Band::None;
        int CellLeft = 0;
    };
    // The grid's mouse move: `tipShown` says whether a tip is up now.
    Hover MouseMove(long x, long y, bool tipShown);
    // The mouse move of an editor's input grid: the half is kept in
    // `leftHalf`; unless the pointer stays where it was (KeepTip) the tip is
    // hidden and the position kept in `position`.
    Hover TrackPointer(long x, long y, StructureTip& tip, int& position, int& leftHalf);

private:
    bool m_remembered = false;
    float m_left = 0, m_top = 0, m_right = 0, m_bottom = 0;
    Band m_band = Band::None;
    Band BandAt(float y, float top) const;
};

// The bordered light-yellow tip window of an editor's structure grids.
class StructureTip {
public:
    // The feature copying editor's placements and a 410-pixel wrap, or the
    // clitic editor's and 580.
    explicit StructureTip(bool clitic) : Clitic(clitic) {}
    const bool Clitic;
    CRichEdit3Ctrl Window;
    int TipShown = 0;
    // Measures a line as the tip window's context does (tests may set it).
    std::function<CSize(const CString&)> Measure;
    // Redraws the grid that a hidden tip uncovers.
    std::function<void()> AfterHide;

    BOOL Create(CWnd* dialog);
    int WrapLimit() const { return Clitic ? 580 : 410; }
    // `upperGrid`: the feature copying output grid or the clitic upper grid.
    void ShowFeatureTip(const CString& text, int x, bool upperGrid);
    void ShowCopiedFeaturesTip(const CString& text, int x);
    void ShowTargetEntryTip(const CString& text, int x, bool outputGrid, const CString& targetFontName);
    // The tip of the position under the pointer: over its label line what
    // its features say, over a word's line its target entries; nothing for
    // a position without a label or a category. `upperGrid` as above.
    void ShowPositionTip(CQM1Doc& doc, const ConstituentPosition& position, const StructureGridDisplay::Hover& hover,
        const CString& databaseName, bool upperGrid);
    // The clitic table's feature tips: wrapped, at `x` (moved left to end
    // by 600, never left of 10) and `y`.
    void ShowTableTip(const CString& text, int x, int y);
    // A cell comment already wrapped to `width` by `height`, placed as the
    // feature tips; `runs` (1-based, counted with each CR LF as two) give
    // the stretches in the target font, 9 point.
    void ShowCommentTip(const CString& text, const CString& runs, int x, int y, int width, int height,
        const CString& targetFontName);
    void HideTip();
    CString ShownText();
    // A line's extent in the tip's face.
    CSize MeasureLine(const CString& line);

private:
    CFont m_font;  // the tip's own text face, for measuring
    void Place(int left, int top, int width, int height);
    void PlaceTableTip(int x, int y, int width, int height);
};

// A cell comment "text|runs" laid out for its tip: on one line when the text
// is narrower than `limit`; else the text without its first character,
// re-flowed word by word at `limit`, each further line beginning with a
// blank, the run positions (1-based, each CR LF counted as two) moved with
// the characters they mark. Gives "text|runs", the widest line and
// (line height + 2) per line.
CString WrapCommentWithRuns(const CString& textWithRuns, int limit,
    const std::function<CSize(const CString&)>& measure, int* width, int* height);
// Puts the stretches of `runs` (as above) of a tip's `text` in the target
// face at 9 point; the caret ends after the last one.
void ApplyCommentTipRuns(CRichEdit3Ctrl& tip, const CString& text, const CString& runs, const CString& targetFontName);

// The category's name in the messages of the structure commands ("Noun",
// "Verb Phrase", ...), capitalised or not.
CString CategoryDisplayName(int category, bool capitalised);
