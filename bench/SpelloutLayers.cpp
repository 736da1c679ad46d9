// The spellout rule editor's layer strings at their largest: a Table rule of
// 99 layers of 20 x 50 cells and a Suppletive Forms rule of 999 layers, split
// into layers and read into grids (opening), and written and joined back
// (saving).
#include "editors/Spellout/SpelloutLayer.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Makes one layer of the given size with rows * columns form texts in a single flat list, so 20 x
// 50 gives 1,000 of them. A layer carries either a name or a trigger, never both: with an empty
// trigger it is called "Layer", otherwise the name stays empty.
SpelloutLayer Grid(int rows, int columns, const CString& trigger)
{
    SpelloutLayer l;
    l.Name = trigger.IsEmpty() ? CString(u"Layer") : CString();
    l.TriggerEntryId = trigger;
    l.General = u"P,,,,R,^^";
    l.HeadingWidth = 140;
    for (int r = 0; r < rows; ++r)
        l.RowLabels.push_back(FormatText(u"Row %i@,,S,^^", r));
    for (int c = 0; c < columns; ++c) {
        l.ColumnLabels.push_back(FormatText(u"Column %i@A,^^", c));
        l.ColumnWidths.push_back(100);
    }
    for (int i = 0; i < rows * columns; ++i)
        l.Cells.push_back(FormatText(u"ka%i (gloss)", i));
    return l;
}

// Makes the input that Open joins. Suppletive layers get the triggers 1 to count and no cell
// comments; Table layers get no trigger but a note on each cell.
std::vector<StoredSpelloutLayer> Stored(SpelloutLayerKind kind, int count, int rows, int columns)
{
    std::vector<StoredSpelloutLayer> layers;
    for (int i = 0; i < count; ++i) {
        const bool suppletive = kind == SpelloutLayerKind::Suppletive;
        StoredSpelloutLayer s;
        s.Layer = Grid(rows, columns, suppletive ? FormatText(u"%i", i + 1) : CString()).Write(kind);
        if (!suppletive) {
            // One entry for each cell, blank or not, is what SplitCellComments is later asked for,
            // so the count here must stay rows * columns.
            std::vector<CString> comments(static_cast<std::size_t>(rows * columns), CString(u"a note|1,2"));
            s.CellComments = JoinCellComments(comments);
        }
        s.Comment = u"layer note~$~1,4";
        layers.push_back(s);
    }
    return layers;
}

void Open(benchmark::State& state, SpelloutLayerKind kind, int count, int rows, int columns)
{
    // Joined once, ahead of the loop, so that the timing covers splitting and reading but none of
    // the building.
    const SpelloutLayerFields fields = JoinSpelloutLayers(kind, Stored(kind, count, rows, columns));
    for (auto _ : state) {
        // Starts empty on each pass; a vector kept across passes would bring the layers of the
        // pass before into the split.
        std::vector<StoredSpelloutLayer> layers;
        SplitSpelloutLayers(kind, fields.RulesParsing, fields.TableComments, layers);
        // The editor shows one layer at a time; reading every one is the
        // worst a person paging through the rule meets.
        SpelloutLayer grid;
        for (const StoredSpelloutLayer& layer : layers) {
            grid.Read(kind, layer.Layer);
            // For a Suppletive rule the comment string is empty, yet the full count, 1 x 100, is
            // still asked for.
            benchmark::DoNotOptimize(SplitCellComments(layer.CellComments, rows * columns));
        }
        benchmark::DoNotOptimize(grid);
    }
}

void Save(benchmark::State& state, SpelloutLayerKind kind, int count, int rows, int columns)
{
    // Copies of one grid, so every Suppletive layer has the trigger 17, unlike the numbered ones
    // of Stored. Built before the loop to keep the copying out of the timing.
    const std::vector<SpelloutLayer> grids(static_cast<std::size_t>(count),
                                           Grid(rows, columns, kind == SpelloutLayerKind::Suppletive ? u"17" : u""));
    for (auto _ : state) {
        std::vector<StoredSpelloutLayer> layers;
        // The cell comments are left empty here, so the save figures hold no JoinCellComments
        // work.
        for (const SpelloutLayer& grid : grids)
            layers.push_back({grid.Write(kind), CString(), u"~$~"});
        benchmark::DoNotOptimize(JoinSpelloutLayers(kind, layers));
    }
}

void BM_OpenTableRule(benchmark::State& state) { Open(state, SpelloutLayerKind::Table, 99, 20, 50); }
// At 100 columns the 999 layers hold 99,900 forms, close to the 99,000 cells of the Table rule,
// which makes the two kinds comparable in bulk.
void BM_OpenSuppletiveRule(benchmark::State& state) { Open(state, SpelloutLayerKind::Suppletive, 999, 1, 100); }
void BM_SaveTableRule(benchmark::State& state) { Save(state, SpelloutLayerKind::Table, 99, 20, 50); }
void BM_SaveSuppletiveRule(benchmark::State& state) { Save(state, SpelloutLayerKind::Suppletive, 999, 1, 100); }

BENCHMARK(BM_OpenTableRule)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSuppletiveRule)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveTableRule)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveSuppletiveRule)->Unit(benchmark::kMillisecond);

}  // namespace
