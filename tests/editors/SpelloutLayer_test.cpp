// The stored strings of layered spellout rules: what the editor writes, the
// editor reads back and the generator applies are one format.
#include "editors/Spellout/SpelloutLayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "document/QM1Doc.h"
#include "generator/ExecuteRules.h"
#include "platform/testing.h"
#include "tests/generator/CategoryNamesFixture.h"
#include "tests/generator/RecordingCallbacks.h"
#include "tests/generator/VerseFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Cells are listed row by row, so a full layer holds as many as rows times columns. The fixed
// widths explain the numbers in the expected strings: 140 for the row heading column and 100 for
// each labelled column.
SpelloutLayer MakeLayer(const CString& name, const CString& general, std::vector<CString> rows,
                        std::vector<CString> columns, std::vector<CString> cells)
{
    SpelloutLayer l;
    l.Name = name;
    l.General = general;
    l.RowLabels = std::move(rows);
    l.HeadingWidth = 140;
    l.ColumnLabels = std::move(columns);
    // Sized from the labels just moved in, which gives each column one width. It has to follow the
    // assignment of ColumnLabels, or the size would be 0.
    l.ColumnWidths.assign(l.ColumnLabels.size(), 100);
    l.Cells = std::move(cells);
    return l;
}

// Such a layer has no name or general features. Its stored string opens with the entry id instead,
// as in "17>|<1|1|Forms@>|<140|100|Plural@|vitabu|", and its only row is "Forms@".
SpelloutLayer MakeSuppletive(const CString& entryId, std::vector<CString> columns, std::vector<CString> cells)
{
    SpelloutLayer l = MakeLayer(CString(), CString(), {u"Forms@"}, std::move(columns), std::move(cells));
    l.TriggerEntryId = entryId;
    return l;
}

// One layer set followed through both consumers of the string. A case fills just the results its
// branch of the test compares: Word for Table and Suppletive, FirstCell and OutputStructure for
// Phrase Builder; the others stay null.
struct LayerCase {
    const char* Name;
    SpelloutLayerKind Kind;
    // Decides what the chosen cell does to the word: with "1" the cell "ka (pl)" gives "kitabu+ka"
    // without the gloss, with "0" the code "*02" gives "kikitabu", with "3" the cell replaces the
    // word, and with "6" the cell names a lexical form, so "Stem" gives "kitab".
    const char16_t* Modification;
    std::vector<SpelloutLayer> Layers;
    // May be shorter than Layers; a layer without an entry keeps empty cell comments.
    std::vector<CString> CellComments;  // Table: per layer, "^"-ended
    // Entry ids, each ended by a comma, in the order of the layers: "9,17," goes with a first
    // layer for entry 9 and a second for entry 17. The noun is entry 17, so the second layer
    // supplies "vitabu".
    const char16_t* TargetWord;         // Suppletive Forms trigger list
    // In a Table layer the name and general features come before ">|<", then the row and column
    // counts, the row labels, the heading width, a width and label for each column, and the cells.
    // "~!~" starts the cell comments and "~!!~" ends the layer. With two columns the widths and
    // labels alternate: "100|a@|100|b@A,^^|".
    const char16_t* RulesParsing;       // expected stored field
    // Generator: the word the rule makes of "kitabu" (Table, Suppletive), or
    // the first cell and output structure of the row it picks (Phrase Builder).
    const char16_t* Word;
    const char16_t* FirstCell;
    // The output that stands at the same place as the input structure that was found. In the row
    // "Both" the inputs are NOT_FOUND then FOUND and the outputs "one" then "two"; the second
    // input fits the clause, so "two" is expected.
    const char16_t* OutputStructure;
};

// The noun "kitabu" (entry id 17, stem "kitab", feature A) at
// position 2 of "{ ( N ) }", with a spellout rule of category 1.
class SpelloutLayerStringsTest : public ::testing::Test {
protected:
    // The test body calls this again for each case, beyond the call the framework makes. It must
    // therefore reset whatever a case can change: applying a rule rewrites the target word, and
    // LoadClause replaces the verse and the current position.
    void SetUp() override
    {
        doc.AllocateTargetLexicon();
        SetCategoryNames(doc);
        LoadVerse(doc, engine, {{u"{"}, {u"("}, {u"book", u"N-A...", u"kitabu"}, {u")"}, {u"}"}});
        engine.Window = &window;
        engine.CurrentRuleType = 4;
        engine.CurrentCategory = 1;
        engine.CurrentGroupName = u"Nouns";
        engine.CurrentRule = 1;
        engine.CurrentPosition = 2;
        // Repeats the rule type, category, group and rule number set just above, so a change to
        // one of them belongs here too.
        engine.HistorySignature = u"@4@1@Nouns@1\r\n";
        CTargetLexicon::Category& nouns = *doc.TargetLexicon.Get(1);
        // The forms are each ended by "|": first the citation form, then the stem, which is what
        // the "Stem" cell of the lexical form case selects.
        nouns.Roots[0] = u"kitabu|kitab|";
        nouns.EntryID[0] = u"17";
        nouns.Count = 1;
        // Ties the word at position 2 to row 0 of the category, whose entry id the suppletive
        // layers are matched against.
        doc.TranslationEntryIndexes[2] = 0;
        doc.ShowCitationForms = u"10000000";
        // Makes labels with "A,^^" fit the noun and labels with "Z,^^" fail, while labels with
        // nothing after "@" fit regardless.
        engine.PositionFeatures = u"A^^";
    }
    // A clause holding the noun "dog" whose feature letter is "x", for the
    // structures of Phrase Builder rows.
    void LoadClause()
    {
        // The clause has only three items, so the noun moves from position 2 to position 1. Its
        // "x" is what FOUND asks for and the "z" of NOT_FOUND is absent.
        LoadVerse(doc, engine, {{u"{", u"C-a"}, {u"dog", u"N-1A0x"}, {u"}"}});
        engine.CurrentPosition = 1;
    }
    // The rule is a text of lines, with the layers on the fourth and the trigger list on the
    // ninth, after three empty ones. The reader depends on this order, and a line break inside the
    // layers would shift the lines that follow.
    static CString RuleText(const CString& kind, const CString& modification, const CString& rulesParsing,
                            const CString& targetWord)
    {
        return u"1\r\n" + kind + u"\r\n" + modification + u"\r\n" + rulesParsing + u"\r\nCurrent entry\r\n\r\n\r\n\r\n" +
               targetWord + u"\r\n~~~~~~";
    }
    CQM1Doc doc;
    CExecuteRules engine;
    CRecordingCallbacks window;
};

// These are macros rather than constants so that the compiler can join them to neighbouring
// literals, both as two structures in a row and inside the expected strings.
#define FOUND u"~|N-x,-*-"
#define NOT_FOUND u"~|N-z,-*-"

// Each case runs the whole path: Write and JoinSpelloutLayers make the string, SplitSpelloutLayers
// and Read take it apart, and the engine applies that same string, not a copy typed for it.
TEST_F(SpelloutLayerStringsTest, WrittenLayersReadBackAndApplyInTheGenerator)
{
    // The winner in the 3 by 2 table shows the matching order. Rows "One" and "Three" fit feature
    // A and both columns fit, so a1, b1, a3 and b3 match; the last of them, b3, is used. Row "Two"
    // needs Z and drops out.
    const LayerCase cases[] = {
        {"table with a glossed suffix", SpelloutLayerKind::Table, u"1",
         {MakeLayer(u"L1", u"A,^^", {u"Sing@A,^^"}, {u"General Form@"}, {u"ka (pl)"})},
         {u"x|1,1^"}, u"",
         u"L1|A,^^>|<1|1|Sing@A,^^|140|100|General Form@|ka (pl)|~!~x|1,1^~!!~", u"kitabu+ka", nullptr, nullptr},
        {"the last layer is tried first, its general features skip it", SpelloutLayerKind::Table, u"1",
         {MakeLayer(u"A", u"", {u"@"}, {u"General Form@"}, {u"ni"}),
          MakeLayer(u"B", u"Z,^^", {u"@"}, {u"General Form@"}, {u"po"})},
         {u"^", u""}, u"",
         u"A|>|<1|1|@|140|100|General Form@|ni|~!~^~!!~B|Z,^^>|<1|1|@|140|100|General Form@|po|~!~~!!~",
         u"kitabu+ni", nullptr, nullptr},
        {"the last matching cell in row order wins", SpelloutLayerKind::Table, u"1",
         {MakeLayer(u"L", u"", {u"One@A,^^", u"Two@Z,^^", u"Three@"}, {u"a@", u"b@A,^^"},
                    {u"a1", u"b1", u"a2", u"b2", u"a3", u"b3"})},
         {u"^^^^^^"}, u"",
         u"L|>|<3|2|One@A,^^|Two@Z,^^|Three@|140|100|a@|100|b@A,^^|a1|b1|a2|b2|a3|b3|~!~^^^^^^~!!~", u"kitabu+b3",
         nullptr, nullptr},
        {"prefix reduplication code", SpelloutLayerKind::Table, u"0",
         {MakeLayer(u"R", u"", {u"@"}, {u"General Form@"},
                    {u"*" + ReduplicationSentenceToCode(u"Reduplicate first 2 characters of stem.", 0)})},
         {u"^"}, u"", u"R|>|<1|1|@|140|100|General Form@|*02|~!~^~!!~", u"kikitabu", nullptr, nullptr},
        {"lexical form selection", SpelloutLayerKind::Table, u"6",
         {MakeLayer(u"F", u"", {u"@"}, {u"General Form@"}, {u"Stem"})},
         {u"^"}, u"", u"F|>|<1|1|@|140|100|General Form@|Stem|~!~^~!!~", u"kitab", nullptr, nullptr},
        {"suppletive forms: the word's own layer", SpelloutLayerKind::Suppletive, u"3",
         {MakeSuppletive(u"9", {u"Plural@"}, {u"mabuku"}), MakeSuppletive(u"17", {u"Plural@"}, {u"vitabu"})},
         {}, u"9,17,",
         u"9>|<1|1|Forms@>|<140|100|Plural@|mabuku|~!!~17>|<1|1|Forms@>|<140|100|Plural@|vitabu|~!!~", u"vitabu",
         nullptr, nullptr},
        {"phrase builder: structures, outputs in parallel", SpelloutLayerKind::PhraseBuilder, u"0",
         {MakeLayer(u"P", u"",
                    {PhraseBuilderStructures::RowLabel(u"None", {}),
                     PhraseBuilderStructures::RowLabel(u"Both", {NOT_FOUND FOUND, u"one-*-two-*-"})},
                    {u"Output@", u"Head@"}, {u"Citation Form", u"", u"Stem", u"ni"})},
         {}, u"",
         u"P|>|<2|2|None@>|<Both@" NOT_FOUND FOUND u"^~^one-*-two-*->|<140|100|Output@|100|Head@|Citation "
         u"Form||Stem|ni|~!!~",
         nullptr, u"Stem", u"two"},
        {"phrase builder: general structures and the last matching row", SpelloutLayerKind::PhraseBuilder, u"0",
         {MakeLayer(u"Q", u"", {u"Any@"}, {u"Output@"}, {u"Stem"}),
          MakeLayer(u"R", PhraseBuilderStructures{FOUND, {}}.Stored(),
                    {PhraseBuilderStructures::RowLabel(u"Found", {FOUND, u"out-*-"}),
                     PhraseBuilderStructures::RowLabel(u"Not", {NOT_FOUND, u"x-*-"})},
                    {u"Output@", u"Head@"}, {u"Current entry", u"ni", u"Stem", u"po"})},
         {}, u"",
         u"Q|>|<1|1|Any@>|<140|100|Output@|Stem|~!!~R|" FOUND u">|<2|2|Found@" FOUND u"^~^out-*->|<Not@" NOT_FOUND
         u"^~^x-*->|<140|100|Output@|100|Head@|Current entry|ni|Stem|po|~!!~",
         nullptr, u"Current entry", u"out"},
        {"phrase builder: a layer's outputs are no structures to find; a row of outputs alone fits every clause",
         SpelloutLayerKind::PhraseBuilder, u"0",
         {MakeLayer(u"S", PhraseBuilderStructures{FOUND, u"gone-*-"}.Stored(),
                    {PhraseBuilderStructures::RowLabel(u"All", {u"", u"all-*-"})}, {u"Output@"}, {u"Stem"})},
         {}, u"", u"S|" FOUND u"^~^gone-*->|<1|1|All@^~^all-*->|<140|100|Output@|Stem|~!!~", nullptr, u"Stem",
         u"all"},
    };
    for (const LayerCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<StoredSpelloutLayer> stored;
        for (std::size_t i = 0; i < c.Layers.size(); ++i) {
            StoredSpelloutLayer s;
            s.Layer = c.Layers[i].Write(c.Kind);
            if (i < c.CellComments.size())
                s.CellComments = c.CellComments[i];
            // The index in the text makes the comments differ between layers, so comments that
            // came back attached to the wrong layer would fail the comparison below.
            s.Comment = SpelloutLayerComment{FormatText(u"layer %i", static_cast<int>(i)), u"1,2"}.Stored();
            stored.push_back(s);
        }
        // Two fields result: the cell comments travel inside RulesParsing after "~!~", while the
        // layer comments go to TableComments. Only the first is compared literally; the second is
        // covered by reading it back.
        const SpelloutLayerFields fields = JoinSpelloutLayers(c.Kind, stored);
        EXPECT_EQ(fields.RulesParsing, CString(c.RulesParsing));

        // The editor reads every layer back as it was written.
        std::vector<StoredSpelloutLayer> read;
        ASSERT_TRUE(SplitSpelloutLayers(c.Kind, fields.RulesParsing, fields.TableComments, read));
        EXPECT_EQ(read, stored);
        // Bounded by both sizes because the comparison above does not stop the test; with too many
        // or too few layers read, indexing by one size alone could run past the other vector.
        for (std::size_t i = 0; i < read.size() && i < c.Layers.size(); ++i) {
            SpelloutLayer layer;
            // The kind must be the one used for writing, since the layout depends on it: Phrase
            // Builder and Suppletive strings have a second ">|<" after the row labels, Table
            // strings do not.
            EXPECT_TRUE(layer.Read(c.Kind, read[i].Layer));
            EXPECT_EQ(layer, c.Layers[i]) << i;
        }

        // The generator applies the same string.
        SetUp();
        // Phrase Builder layers are checked at the row search itself, without a rule text, because
        // the expected results are the row's first cell and output structure rather than a changed
        // word.
        if (c.Kind == SpelloutLayerKind::PhraseBuilder) {
            LoadClause();
            CString firstCell, cells, rowName, columnNames, layerName, output;
            int row = -1, rows = 0, columns = 0, layer = -1;
            engine.FindPhraseBuilderRow(fields.RulesParsing, firstCell, cells, row, rows, columns, layer, rowName,
                                        columnNames, layerName, output);
            EXPECT_EQ(firstCell, CString(c.FirstCell));
            EXPECT_EQ(output, CString(c.OutputStructure));
        } else {
            // The kind line of the rule text, "3" for a Table and "5" for Suppletive Forms, tells
            // the generator how to take the layers.
            const CString kind = c.Kind == SpelloutLayerKind::Table ? u"3" : u"5";
            EXPECT_TRUE(engine.ApplySpelloutRule(RuleText(kind, c.Modification, fields.RulesParsing, c.TargetWord)));
            EXPECT_EQ(doc.TranslationTargetWords[2], CString(c.Word));
        }
    }
}

// Read fills what it can from a short string but refuses counts beyond the limit of the kind. A
// refused layer ends up with an empty name and no rows, columns, widths or cells.
TEST(SpelloutLayerReading, DamagedAndOversizedStringsReadWithinTheirLimits)
{
    struct Case {
        const char* Name;
        SpelloutLayerKind Kind;
        const char16_t* Text;
        bool Accepted;
        // The layer name expected after reading; the underscore keeps it apart from the name of
        // the case.
        const char16_t* Name_;
        int Rows, Columns;
        std::vector<CString> Cells;
    };
    // The limits differ by kind: 21 rows are refused for a Table, while 100 are read for a Phrase
    // Builder. A count that cannot be read becomes 0 without a refusal, so "99999999999999999999"
    // gives 0 rows and the column count after it is still read as 1.
    const Case cases[] = {
        {"no head: counts from the start", SpelloutLayerKind::Table, u"1|1|@|140|100|G@|x|", true, u"", 1, 1, {u"x"}},
        {"fewer cells than rows x columns", SpelloutLayerKind::Table, u"L|>|<1|2|@|140|100|a@|100|b@|x|", true, u"L",
         1, 2, {u"x", u""}},
        {"a missing terminator empties the rest", SpelloutLayerKind::Table, u"L|>|<2|1|r1|", true, u"L", 2, 1,
         {u"", u""}},
        {"a count that is no number reads 0", SpelloutLayerKind::Table, u"L|>|<-1|x|", true, u"L", 0, 0, {}},
        {"21 table rows", SpelloutLayerKind::Table, u"L|>|<21|1|", false, u"", 0, 0, {}},
        {"51 table columns", SpelloutLayerKind::Table, u"L|>|<1|51|", false, u"", 0, 0, {}},
        {"100 phrase builder rows", SpelloutLayerKind::PhraseBuilder, u"L|>|<100|1|", true, u"L", 100, 1,
         std::vector<CString>(100)},
        {"21 phrase builder columns", SpelloutLayerKind::PhraseBuilder, u"L|>|<1|21|", false, u"", 0, 0, {}},
        {"2 suppletive rows", SpelloutLayerKind::Suppletive, u"17>|<2|1|", false, u"", 0, 0, {}},
        {"a huge count", SpelloutLayerKind::Table, u"L|>|<99999999999999999999|1|", true, u"L", 0, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SpelloutLayer layer;
        // Read returns a BOOL, and comparing it with TRUE or FALSE accepts exactly 1 or 0, not
        // just some nonzero value.
        EXPECT_EQ(layer.Read(c.Kind, c.Text), c.Accepted ? TRUE : FALSE);
        EXPECT_EQ(layer.Name, CString(c.Name_));
        EXPECT_EQ(layer.RowCount(), c.Rows);
        EXPECT_EQ(layer.ColumnCount(), c.Columns);
        // The cells are padded to rows times columns even when the text ends early: 1 row and 2
        // columns with the single cell "x" give "x" and an empty cell.
        EXPECT_EQ(layer.Cells, c.Cells);
        // The widths keep step with the column count too, including when the string breaks off
        // before the first width.
        EXPECT_EQ(static_cast<int>(layer.ColumnWidths.size()), c.Columns);
    }
}

TEST(SpelloutLayerReading, RulesSplitIntoLayersUpToTheArraysCapacity)
{
    std::vector<StoredSpelloutLayer> layers;
    // A text after the last separator is one more layer; a Table piece
    // without "~!~" has no cell comments; missing layer comments are empty.
    ASSERT_TRUE(SplitSpelloutLayers(SpelloutLayerKind::Table, u"A~!~x^~!!~B", u"c~$~1,1~!!~", layers));
    // Stops here on a wrong count, since the next lines index both layers.
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[0], (StoredSpelloutLayer{u"A", u"x^", u"c~$~1,1"}));
    EXPECT_EQ(layers[1], (StoredSpelloutLayer{u"B", u"", u""}));

    // The largest accepted counts and the first refused ones: 100 and 101 for a Table, 1000 and
    // 1001 for Suppletive Forms. For a Phrase Builder 101 is refused as well.
    const struct {
        SpelloutLayerKind Kind;
        int Count;
        bool Accepted;
    } sizes[] = {{SpelloutLayerKind::Table, 100, true},
                 {SpelloutLayerKind::Table, 101, false},
                 {SpelloutLayerKind::PhraseBuilder, 101, false},
                 {SpelloutLayerKind::Suppletive, 1000, true},
                 {SpelloutLayerKind::Suppletive, 1001, false}};
    for (const auto& s : sizes) {
        CString text;
        for (int i = 0; i < s.Count; ++i)
            text += u"L~!!~";
        EXPECT_EQ(SplitSpelloutLayers(s.Kind, text, CString(), layers), s.Accepted ? TRUE : FALSE) << s.Count;
        // The vector is reused between rounds, so this also shows that old results are dropped:
        // the 100 layers of the first round must be gone once 101 are refused.
        EXPECT_EQ(static_cast<int>(layers.size()), s.Accepted ? s.Count : 0);
    }

    const SpelloutLayerComment comment = SpelloutLayerComment::Parse(u"note~$~1,4");
    EXPECT_EQ(comment.Text, CString(u"note"));
    EXPECT_EQ(comment.Runs, CString(u"1,4"));
    // Without "~$~" the whole string is the text and there are no runs.
    EXPECT_EQ(SpelloutLayerComment::Parse(u"note").Runs, CString());
    // Splitting pads to the number of cells asked for, here one stored comment and two empty ones.
    // Joining ends every comment with "^", the last included, so two comments give two marks.
    EXPECT_EQ(SplitCellComments(u"a|1,1^", 3), (std::vector<CString>{u"a|1,1", u"", u""}));
    EXPECT_EQ(JoinCellComments({u"a|1,1", u""}), CString(u"a|1,1^^"));
    // Outputs without inputs keep the leading "^~^"; it is what marks "out" as an output rather
    // than a structure to find.
    const PhraseBuilderStructures s = PhraseBuilderStructures::Parse(u"^~^out");
    EXPECT_EQ(s.Inputs, CString());
    EXPECT_EQ(s.Outputs, CString(u"out"));
}

TEST(SpelloutLayerReading, SuppletiveLayersFollowTheLexiconAndKeepLayersWhoseTriggerIsGone)
{
    // Stored in the reverse of the expected order, so a sort that left the layers alone would
    // fail. The comments identify the layers afterwards.
    const std::vector<StoredSpelloutLayer> layers = {
        {u"30>|<1|1|@>|<140|100|G@|c|", u"", u"gone"},
        {u"17>|<1|1|@>|<140|100|G@|b|", u"", u"second"},
        {u"9>|<1|1|@>|<140|100|G@|a|", u"", u"first"},
    };
    // 9 stands before 17 in the lexicon; 30 was deleted from it.
    const auto position = [](const CString& id) { return id == u"9" ? 1 : id == u"17" ? 2 : 0; };
    // The callback returns the place of an entry in the lexicon, with 0 for one that is not there.
    // Entry 30 gets 0 and yet must come last, so 0 cannot simply be sorted as the smallest place.
    const SortedSuppletiveLayers sorted = SortSuppletiveLayers(layers, TRUE, position);
    ASSERT_EQ(sorted.Layers.size(), 3u);
    EXPECT_EQ(sorted.Layers[0].Comment, CString(u"first"));
    EXPECT_EQ(sorted.Layers[1].Comment, CString(u"second"));
    EXPECT_EQ(sorted.Layers[2].Comment, CString(u"gone"));
    // The trigger list is rebuilt in the same order as the sorted layers, and the id of the
    // deleted entry stays in it, so ids and layers still correspond.
    EXPECT_EQ(sorted.TargetWord, CString(u".9,17,30,"));
}

TEST(SpelloutLayerCells, TypedSeparatorsAreRefusedByName)
{
    using T = SpelloutLayer::TypedText;
    const struct {
        const char16_t* Text;
        // The same character can be refused in one place and allowed in another: "^" ends a cell
        // comment but means nothing in a layer comment, and "@" parts a row's name from its
        // features but is ordinary text in a cell.
        T What;
        // Holds its own quotation marks, because a line break is named in words and has none.
        const char16_t* Named;  // nullptr: accepted
    } cases[] = {
        {u"Plural forms", T::LayerName, nullptr},
        {u"a|b", T::LayerName, u"\"|\""},
        {u"a>|<b", T::Cell, u"\">|<\""},
        {u"x~!!~y", T::LayerComment, u"\"~!!~\""},
        {u"note~$~", T::LayerComment, u"\"~$~\""},
        {u"Sing@", T::RowName, u"\"@\""},
        {u"me@home", T::Cell, nullptr},
        {u"a^b", T::CellComment, u"\"^\""},
        {u"a^b", T::LayerComment, nullptr},
        {u"two\r\nlines", T::CellComment, u"a line break"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.Text).ToUtf8());
        const CString message = SpelloutLayer::RefuseSeparators(c.Text, c.What);
        if (c.Named) {
            EXPECT_EQ(message, u"This text cannot hold " + CString(c.Named) +
                                   u", which the rule uses to separate its parts.  Please remove it.");
        } else {
            EXPECT_TRUE(message.IsEmpty());
        }
    }
}

// The gloss may follow directly, without a space. From "ab(x)" the morpheme must still be "ab";
// taking away one character for an assumed space would leave "a".
TEST(SpelloutLayerCells, MorphemesKeepEveryCharacterBeforeTheirGloss)
{
    const struct {
        // Joined is the normal form and may differ from Text: it puts one space before the gloss,
        // closes a missing parenthesis and has no trailing spaces. With an empty morpheme the
        // space remains, giving " (cd)".
        const char16_t *Text, *Morpheme, *Gloss, *Joined;
    } cases[] = {
        {u"ab (cd)", u"ab", u"cd", u"ab (cd)"}, {u"ab(cd)", u"ab", u"cd", u"ab (cd)"},
        {u"ab(x)", u"ab", u"x", u"ab (x)"},     {u"(cd)", u"", u"cd", u" (cd)"},
        {u"ab (cd", u"ab", u"cd", u"ab (cd)"},  {u"ab  ", u"ab", u"", u"ab"},
    };
    for (const auto& c : cases) {
        const MorphemeAndGloss m = MorphemeAndGloss::Split(c.Text);
        SCOPED_TRACE(CString(c.Text).ToUtf8());
        EXPECT_EQ(m.Morpheme, CString(c.Morpheme));
        EXPECT_EQ(m.Gloss, CString(c.Gloss));
        EXPECT_EQ(m.Joined(), CString(c.Joined));
    }
}

// The gloss is kept apart from the search for "+": in "ab (x+y)" the plus sign belongs to the
// gloss, so even a circumfix has no second part there.
TEST(SpelloutLayerCells, SimpleRuleMorphemesSplitAndJoinAsStored)
{
    const struct {
        const char16_t* Stored;
        int Modification;
        const char16_t *Affix, *Second, *Gloss, *Written;
    } cases[] = {
        {u"ab+cd (x)", 5, u"ab", u"cd", u"x", u"ab+cd (x)"},
        {u"ab (x", 5, u"ab", u"", u"x", u"ab (x)"},  // no "+": nothing split off
        {u"ab+cd", 1, u"ab+cd", u"", u"", u"ab+cd"},  // "+" only parts a circumfix
        {u"ab(x)", 0, u"ab", u"", u"x", u"ab (x)"},
        {u"ab (x+y)", 5, u"ab", u"", u"x+y", u"ab (x+y)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.Stored).ToUtf8());
        const SimpleRuleMorpheme m = SimpleRuleMorpheme::Parse(c.Stored, c.Modification);
        EXPECT_EQ(m.Affix, CString(c.Affix));
        EXPECT_EQ(m.CircumfixSecond, CString(c.Second));
        EXPECT_EQ(m.Gloss, CString(c.Gloss));
        // The modification is needed again for writing, as it decides whether a second part is
        // joined on with "+". An empty second part adds no "+", so "ab (x" is written as "ab (x)".
        EXPECT_EQ(m.Stored(c.Modification), CString(c.Written));
    }
}

TEST(SpelloutLayerCells, ReduplicationSentencesAndCodesAgree)
{
    const struct {
        int Kind;
        // The two digits are one number. Around a marker, 01 to 09 count characters before it and
        // 10 takes all of them; 11 to 19 count those after it, so 12 means the first 2, and 20
        // takes all. For a prefix or suffix 10 is the entire stem. 00 stands for no sentence.
        const char16_t *Code, *Shown, *Offered;  // Offered: the drop-down's wording, when it differs
    } cases[] = {
        {2, u"00", u"", nullptr},
        {2, u"01", u"Reduplicate last character before marker.", nullptr},
        {2, u"05", u"Reduplicate last 5 characters before marker.", nullptr},
        {2, u"10", u"Reduplicate all characters before marker.", nullptr},
        {2, u"11", u"Reduplicate first character after marker.", nullptr},
        {2, u"12", u"Reduplicate first 2 characters after marker.", nullptr},
        {2, u"20", u"Reduplicate all characters after marker.", nullptr},
        {0, u"00", u"", nullptr},
        {0, u"01", u"Reduplicate first character.", u"Reduplicate first character of stem."},
        {0, u"03", u"Reduplicate first 3 characters.", u"Reduplicate first 3 characters of stem."},
        {0, u"10", u"Reduplicate entire stem.", nullptr},
        {1, u"05", u"Reduplicate last 5 characters.", u"Reduplicate last 5 characters of stem."},
        {1, u"10", u"Reduplicate entire stem.", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.Code).ToUtf8());
        EXPECT_EQ(ReduplicationCodeToSentence(c.Code, c.Kind), CString(c.Shown));
        EXPECT_EQ(ReduplicationSentenceToCode(c.Shown, c.Kind), CString(c.Code));
        // The longer wording is tested in one direction only: it must lead to the same code, but
        // the code always turns back into the shorter sentence.
        if (c.Offered) {
            EXPECT_EQ(ReduplicationSentenceToCode(c.Offered, c.Kind), CString(c.Code));
        }
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
