// Replacing one piece of a stored rule text: every other layer, row, cell,
// annotation and comment comes back character for character.
#include <gtest/gtest.h>

#include "views/Adaptation/AdaptationCursor.h"
#include "views/Adaptation/RuleTextEdits.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Layer, row and column count from 0. The step matters to the edit: 1, 4 and 6 give back the whole
// layered text, while step 5 handles a single clitic table.
AdaptationCursor TableAt(int step, int layer, int row, int column)
{
    AdaptationCursor c;
    c.step = step;
    c.inTable = TRUE;
    c.tableLayer = layer;
    c.tableRow = row;
    c.tableColumn = column;
    return c;
}

// Layers of a 2 x 2 table whose labels carry "@", each with a comment.
CString TableLayer(const CString& name, const CString& cells)
{
    // The cells are given row by row, each closed by its own "|". The comment follows "~!~", and
    // the closing "~!!~" is left to the caller, so one layer can be compared alone or joined with
    // others.
    return name + u">|<2|2|sg@Sg|pl@Pl|80|50|1@A|50|2@B|" + cells + u"~!~note on " + name;
}

// The edited layer stands between two others, so damage on either side shows. A cell is found at
// row * 2 + column: (1, 0) is the third cell, " (x)y". Column 2 of row 0 would give the same
// number, so the column must be checked against the layer's width before the cell is counted out.
TEST(RuleTextEdits, TableCells)
{
    const CString one = TableLayer(u"L1", u"a|b|c|d|");
    const CString two = TableLayer(u"L2", u"ka (old form)|ki| (x)y|ku|");
    const CString three = TableLayer(u"L3", u"p|q|r|s|");
    const CString text = one + u"~!!~" + two + u"~!!~" + three + u"~!!~";
    struct Case {
        int row, column;
        const char16_t* typed;
        CString layer;
    } const cases[] = {
        {0, 0, u"ga", TableLayer(u"L2", u"ga (old form)|ki| (x)y|ku|")},  // the annotation stays
        {0, 1, u"gi", TableLayer(u"L2", u"ka (old form)|gi| (x)y|ku|")},
        {1, 0, u"z", TableLayer(u"L2", u"ka (old form)|ki|z|ku|")},  // " (" at the start is no annotation
        {1, 1, u"", TableLayer(u"L2", u"ka (old form)|ki| (x)y||")},
        {0, 1, u"x@y", TableLayer(u"L2", u"ka (old form)|x@y| (x)y|ku|")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(CString(c.typed)));
        // The result must not depend on which of these steps the cursor is in.
        for (int step : {1, 4, 6})
            EXPECT_EQ(ReplaceTableCell(c.typed, text, TableAt(step, 1, c.row, c.column)),
                      one + u"~!!~" + c.layer + u"~!!~" + three + u"~!!~");
    }
    // Outside the table: unchanged.
    for (const AdaptationCursor& c : {TableAt(4, 1, 2, 0), TableAt(4, 1, 0, 2), TableAt(4, 3, 0, 0)})
        EXPECT_EQ(ReplaceTableCell(u"new", text, c), text);
}

// The labels already hold four "@" signs, and the one in the first cell is a fifth. Cell (1, 1) is
// the fourth cell, 1 * 2 + 1 = 3 counted from 0, whatever signs stand before it.
TEST(RuleTextEdits, ACellHoldingAnAtSignIsFoundByItsPosition)
{
    // After an "@" was typed into cell (0,0), the next edit of cell (1,1)
    // must still reach cell (1,1).
    const CString layer = TableLayer(u"L", u"x@y|b|c|d|");
    EXPECT_EQ(ReplaceTableCell(u"D", layer + u"~!!~", TableAt(4, 0, 1, 1)),
              TableLayer(u"L", u"x@y|b|c|D|") + u"~!!~");
}

TEST(RuleTextEdits, ALayerPastTheNinetyNinthIsKept)
{
    CString text, expected;
    for (int i = 0; i < 120; ++i) {
        text += TableLayer(u"L", u"a|b|c|d|") + u"~!!~";
        expected += TableLayer(u"L", i == 110 ? u"Z|b|c|d|" : u"a|b|c|d|") + u"~!!~";
    }
    // The whole text is compared, so the nine layers after number 110 must survive as well as the
    // edited one.
    EXPECT_EQ(ReplaceTableCell(u"Z", text, TableAt(4, 110, 0, 0)), expected);
}

// A clitic table has no layer name and no "~!!~", and none may be added. The tail from "<|>" on
// and the " (acc)" annotation stay in place.
TEST(RuleTextEdits, ACliticTableComesBackAlone)
{
    const CString clitic = u">|<1|2|r@R|70|50|1@A|50|2@B|na (acc)|ni|<|>comment^";
    EXPECT_EQ(ReplaceTableCell(u"ne", clitic, TableAt(5, 0, 0, 0)),
              CString(u">|<1|2|r@R|70|50|1@A|50|2@B|ne (acc)|ni|<|>comment^"));
}

// Each row starts with a head, h1 or h2, that counts as column 0 but cannot be edited. Entry (1,
// 2) is 1 * 3 + 2 = 5 counted from 0, the "t". Column 3 of row 0 must not run on into h2.
TEST(RuleTextEdits, PhraseBuilderEntries)
{
    const CString before = u"A>|<1|2|r>|<60|40|x|40|y|h|e|~!!~";
    const CString layer = u"NP>|<2|3|r1>|<r2>|<60|40|x|40|y|40|z|h1|p|q (n)|h2|s|t|~!!~";
    const CString text = before + layer;
    AdaptationCursor c;
    c.inPhraseBuilder = TRUE;
    c.builderLayer = 1;
    struct Case {
        int row, column;
        CString result;
    } const cases[] = {
        {0, 1, before + u"NP>|<2|3|r1>|<r2>|<60|40|x|40|y|40|z|h1|W|q (n)|h2|s|t|~!!~"},
        {0, 2, before + u"NP>|<2|3|r1>|<r2>|<60|40|x|40|y|40|z|h1|p|W (n)|h2|s|t|~!!~"},
        {1, 2, before + u"NP>|<2|3|r1>|<r2>|<60|40|x|40|y|40|z|h1|p|q (n)|h2|s|W|~!!~"},
        {0, 0, text},  // the leading field of a row is no entry
        {2, 1, text},
        {0, 3, text},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.row << "," << k.column);
        c.builderRow = k.row;
        c.builderColumn = k.column;
        EXPECT_EQ(ReplacePhraseBuilderCell(u"W", text, c), k.result);
    }
}

// Row and column are not set: the layer number is enough, as the form is the last cell of its
// layer, the second of two in layer 0 and the sole one in layer 1. Layer 2 does not exist, so the
// text comes back unchanged.
TEST(RuleTextEdits, SuppletiveForms)
{
    const CString text = u"12>|<1|2|r|70|50|P|50|F|x|went|~!!~13>|<1|1|r|70|50|F|gone|~!!~";
    AdaptationCursor c;
    c.inSuppletiveForms = TRUE;
    c.tableLayer = 0;
    EXPECT_EQ(ReplaceSuppletiveForm(u"wen", text, c),
              CString(u"12>|<1|2|r|70|50|P|50|F|x|wen|~!!~13>|<1|1|r|70|50|F|gone|~!!~"));
    c.tableLayer = 1;
    EXPECT_EQ(ReplaceSuppletiveForm(u"gon", text, c),
              CString(u"12>|<1|2|r|70|50|P|50|F|x|went|~!!~13>|<1|1|r|70|50|F|gon|~!!~"));
    c.tableLayer = 2;
    EXPECT_EQ(ReplaceSuppletiveForm(u"x", text, c), text);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
