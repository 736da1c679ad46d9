/*
 * Moves the cursor inside one table or phrase-builder rule, with the layer, row and column counts
 * read from the rule text at each call. In both walks the column changes fastest, then the row,
 * then the layer. StepTableCell needs the cursor on a cell, or at the mark for entering from the
 * end, and clears inTable when it runs off either end. StepPhraseBuilderItem searches from any
 * position and leaves the layer outside the rule when it finds nothing; clearing inPhraseBuilder
 * is left to the caller.
 */
#include "views/Adaptation/RuleSubWalks.h"

#include <algorithm>

#include "views/Adaptation/AdaptationCursor.h"
#include "views/Adaptation/RuleTextReaders.h"

namespace {

// The row and column counts of layer k of a rule text.
void LayerCounts(const CString& ruleText, int k, int& rows, int& columns)
{
    const CString layer = GetRuleLayer(ruleText, k);
    // Negative counts become 0, so that no position in such a layer counts as a cell.
    rows = std::max(GetLayerRowCount(layer), 0);
    columns = std::max(GetLayerColumnCount(layer), 0);
}

}  // namespace

int StepTableCell(const CString& ruleText, BOOL forward, AdaptationCursor& c)
{
    const int layers = CountRuleLayers(ruleText);
    int rows = 0, columns = 0;
    if (c.tableLayer >= 0 && c.tableLayer < layers)
        LayerCounts(ruleText, c.tableLayer, rows, columns);
    const bool onCell = c.tableLayer >= 0 && c.tableLayer < layers && c.tableRow >= 0 && c.tableRow < rows &&
                        c.tableColumn >= 0 && c.tableColumn < columns;
    if (!onCell) {
        // Entering the rule from its end.
        if (!forward && c.tableLayer == -1 && c.tableRow == -1 && c.tableColumn == -1 && layers > 0) {
            c.tableLayer = layers - 1;
            LayerCounts(ruleText, c.tableLayer, rows, columns);
            c.tableRow = rows - 1;
            c.tableColumn = columns - 1;
            return 1;
        }
        // A position outside the rule gives 0 and leaves the cursor, inTable included, as it was.
        return 0;
    }
    if (forward) {
        // In a layer of 2 rows and 3 columns, row 0 column 2 goes to row 1 column 0, and row 1
        // column 2 goes to row 0 column 0 of the next layer.
        if (++c.tableColumn < columns)
            return 1;
        c.tableColumn = 0;
        if (++c.tableRow < rows)
            return 1;
        c.tableRow = 0;
        if (++c.tableLayer < layers)
            return 1;
        c.tableLayer = 0;
        c.inTable = FALSE;
        return 0;
    }
    if (--c.tableColumn >= 0)
        return 1;
    c.tableColumn = columns - 1;
    if (--c.tableRow >= 0)
        return 1;
    if (--c.tableLayer < 0) {
        c.tableLayer = 0;
        c.inTable = FALSE;
        return 0;
    }
    // The layer entered may have another size, so its own counts must be read before its last cell
    // can be set.
    LayerCounts(ruleText, c.tableLayer, rows, columns);
    c.tableRow = rows - 1;
    c.tableColumn = columns - 1;
    return 1;
}

int StepPhraseBuilderItem(const CString& ruleText, BOOL forward, AdaptationCursor& c)
{
    // The entries in the order layer, row, column (columns 1 to C-1); only
    // the positions the rule holds are tried, so a start far beyond the
    // rule's end costs nothing.
    const int layers = CountRuleLayers(ruleText);
    auto found = [&](int l, int r, int col) {
        if (GetPhraseBuilderCell(ruleText, l, r, col).IsEmpty())
            return false;
        c.builderLayer = l;
        c.builderRow = r;
        c.builderColumn = col;
        return true;
    };
    if (forward) {
        for (int l = std::max(c.builderLayer, 0); l < layers; ++l) {
            int rows = 0, columns = 0;
            LayerCounts(ruleText, l, rows, columns);
            // Only the row the cursor stands in resumes after its column; the later ones start at
            // column 1. With 4 columns, column 2 is followed by 3 and then by column 1 of the next
            // row.
            const bool start = l == c.builderLayer;
            for (int r = start ? std::max(c.builderRow, 0) : 0; r < rows; ++r)
                for (int col = start && r == c.builderRow ? std::max(c.builderColumn + 1, 1) : 1; col < columns; ++col)
                    if (found(l, r, col))
                        return 1;
        }
        // Beyond the last layer, another search forward finds nothing, while a search back starts
        // from the end of the last layer.
        c.builderLayer = layers + 1;
        c.builderRow = c.builderColumn = 0;
        return 0;
    }
    for (int l = std::min(c.builderLayer, layers - 1); l >= 0; --l) {
        int rows = 0, columns = 0;
        LayerCounts(ruleText, l, rows, columns);
        const bool start = l == c.builderLayer && c.builderRow < rows;
        for (int r = start ? c.builderRow : rows - 1; r >= 0; --r)
            for (int col = start && r == c.builderRow ? std::min(c.builderColumn - 1, columns - 1) : columns - 1;
                 col >= 1; --col)
                if (found(l, r, col))
                    return 1;
    }
    c.builderLayer = -1;
    c.builderRow = c.builderColumn = 0;
    return 0;
}
