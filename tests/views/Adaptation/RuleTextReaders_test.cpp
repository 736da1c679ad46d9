// The readers of layered rule texts: layers, counts, table, phrase-builder
// and suppletive cells, over well-formed and damaged texts.
#include <gtest/gtest.h>

#include "document/TargetLexicon.h"
#include "views/Adaptation/AdaptationCursor.h"
#include "views/Adaptation/RuleTextReaders.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// A table layer "name>|<R|C|row labels|w0|(w|label|)xC|cells|~!~comment".
const CString kTableLayer0 = u"Plural>|<2|3|sg|pl|80|50|1|50|2|50|3|a|b (note)|c|d| (x)|f|~!~first comment";
// One row of two columns: the cells are "x" and an empty one, which still needs its own "|". This
// layer has no "~!~" comment part.
const CString kTableLayer1 = u"Dual>|<1|2|du|80|50|A|50|B|x||";
// The last layer is closed by "~!!~" too, which is why both ways of counting give 2 for this text.
const CString kTable = kTableLayer0 + u"~!!~" + kTableLayer1 + u"~!!~";

// A phrase-builder layer: row labels end in ">|<", column 0 is no item.
const CString kBuilder = u"NP>|<2|3|r1>|<r2>|<60|40|x|40|y|40|z|h1|p|q (n)|h2|s|t|~!!~";

// The flags and the step stay at their defaults, since the read goes by layer, row and column
// alone.
CString Cell(const CString& text, int layer, int row, int column)
{
    AdaptationCursor cursor;
    cursor.tableLayer = layer;
    cursor.tableRow = row;
    cursor.tableColumn = column;
    return GetCurrentTableCell(text, cursor);
}

TEST(RuleTextReaders, LayersAndCounts)
{
    // An empty text has no layers, not one empty layer.
    EXPECT_EQ(CountRuleLayers(u""), 0);
    EXPECT_EQ(CountSuppletiveForms(u""), 0);
    EXPECT_EQ(GetRuleLayer(u"", 0), CString());
    EXPECT_EQ(CountRuleLayers(kTable), 2);
    EXPECT_EQ(CountSuppletiveForms(kTable), 2);
    EXPECT_EQ(GetRuleLayer(kTable, 1), kTableLayer1);
    EXPECT_EQ(GetRuleLayer(kTable, 2), CString());
    EXPECT_EQ(GetRuleLayer(kTable, -1), CString());
    // The second layer without its "~!!~".
    EXPECT_EQ(CountRuleLayers(u"A~!!~B"), 2);
    // The suppletive count goes by closed layers, so the open "B" is left out here, though
    // CountRuleLayers counts it and GetRuleLayer returns it.
    EXPECT_EQ(CountSuppletiveForms(u"A~!!~B"), 1);
    EXPECT_EQ(GetRuleLayer(u"A~!!~B", 1), CString(u"B"));
    EXPECT_EQ(GetLayerRowCount(kTableLayer0), 2);
    EXPECT_EQ(GetLayerColumnCount(kTableLayer0), 3);
    EXPECT_EQ(GetLayerRowCount(u"4|5|"), 4);  // no head: read from the start
    // The text ends before a column field is reached, and the next one has a word where the row
    // number belongs. Both read as 0 and not as an error.
    EXPECT_EQ(GetLayerColumnCount(u"x>|<4"), 0);
    EXPECT_EQ(GetLayerRowCount(u"x>|<many|2|"), 0);
}

// Layer 0 has three columns, so (1, 1) is cell 1 * 3 + 1 = 4 counted from 0, the " (x)": a bracket
// at the very start is content, while the " (note)" after "b" is cut off. Column 3 of row 0 reads
// empty instead of running on to "d".
TEST(RuleTextReaders, TableCells)
{
    struct Case {
        int layer, row, column;
        const char16_t* content;
    } const cases[] = {
        {0, 0, 0, u"a"}, {0, 0, 1, u"b"},       {0, 1, 0, u"d"}, {0, 1, 1, u" (x)"},
        {0, 1, 2, u"f"}, {1, 0, 0, u"x"},       {1, 0, 1, u""},  {0, 2, 0, u""},
        {0, 0, 3, u""},  {2, 0, 0, u""},        {-1, 0, 0, u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layer << "," << c.row << "," << c.column);
        EXPECT_EQ(Cell(kTable, c.layer, c.row, c.column), CString(c.content));
    }
    // A clitic table: one layer without "~!!~".
    const CString clitic = u">|<1|2|r|70|50|1|50|2|na|ni|";
    EXPECT_EQ(Cell(clitic, 0, 0, 1), CString(u"ni"));
    EXPECT_EQ(Cell(clitic, 1, 0, 1), CString());
    // A layer whose cells run out: the rest reads empty.
    EXPECT_EQ(Cell(u">|<2|2|r|s|70|50|1|50|2|only|", 0, 1, 1), CString());
}

// Each layer has one cell carrying its own number, so a read from the wrong layer shows which one
// was hit.
TEST(RuleTextReaders, ACellOfALayerPastTheHundredthReads)
{
    CString text;
    for (int i = 0; i < 120; ++i) {
        CString layer;
        layer.Format(u"L%d>|<1|1|r|70|50|c|cell%d|~!!~", i, i);
        text += layer;
    }
    EXPECT_EQ(CountRuleLayers(text), 120);
    EXPECT_EQ(Cell(text, 110, 0, 0), CString(u"cell110"));
}

TEST(RuleTextReaders, PhraseBuilderCells)
{
    // The flat list still holds the row heads h1 and h2 and the annotation. Leaving these out is
    // the work of GetPhraseBuilderCell, which gives "q" for "q (n)" and nothing for column 0.
    EXPECT_EQ(GetPhraseBuilderCells(GetRuleLayer(kBuilder, 0)), CString(u"h1|p|q (n)|h2|s|t|"));
    struct Case {
        int row, column;
        const char16_t* content;
    } const cases[] = {{0, 1, u"p"}, {0, 2, u"q"}, {1, 2, u"t"}, {0, 0, u""}, {1, 0, u""}, {0, 3, u""}, {2, 1, u""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.column);
        EXPECT_EQ(GetPhraseBuilderCell(kBuilder, 0, c.row, c.column), CString(c.content));
    }
    EXPECT_EQ(GetPhraseBuilderCell(kBuilder, 1, 0, 1), CString());
}

// The name of a suppletive layer is the id of a target entry. The read returns the form and, as a
// second result, puts the index of that entry in the cursor's category into tableRow.
TEST(RuleTextReaders, SuppletiveLayersFindTheirTriggerEntry)
{
    CTargetLexicon lexicon;
    CTargetLexicon::Category& verbs = *lexicon.Get(2);
    for (const char16_t* id : {u"7", u"12", u"12"})
        verbs.EntryID.Add(id);
    // Count is set by hand because the ids were added straight to the array.
    verbs.Count = 3;
    const CString text = u"12>|<1|2|r|70|50|Past|50|Form|x|went|~!!~99>|<1|1|r|70|50|F|gone|~!!~";

    AdaptationCursor cursor;
    cursor.category = 2;
    EXPECT_EQ(GetSuppletiveFormText(text, cursor, lexicon), CString(u"went"));
    EXPECT_EQ(cursor.tableRow, 1);  // the lower of two equal ids
    cursor.tableLayer = 1;
    EXPECT_EQ(GetSuppletiveFormText(text, cursor, lexicon), CString(u"gone"));
    // Id 99 is not in the category. The form is still returned, and tableRow goes from 1 to -1 so
    // that no earlier match is left behind.
    EXPECT_EQ(cursor.tableRow, -1);
    cursor.tableLayer = 2;
    EXPECT_EQ(GetSuppletiveFormText(text, cursor, lexicon), CString());
    EXPECT_EQ(cursor.tableRow, -1);
    cursor.tableLayer = 0;
    EXPECT_EQ(GetSuppletiveFormText(u"", cursor, lexicon), CString());
    EXPECT_EQ(cursor.tableRow, -1);

    EXPECT_EQ(FindTargetEntryById(lexicon, 2, u"7"), 0);
    // An empty id matches nothing, and neither does "7" in categories 101 and 0, since it was
    // added to category 2.
    EXPECT_EQ(FindTargetEntryById(lexicon, 2, u""), -1);
    EXPECT_EQ(FindTargetEntryById(lexicon, 101, u"7"), -1);
    EXPECT_EQ(FindTargetEntryById(lexicon, 0, u"7"), -1);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
