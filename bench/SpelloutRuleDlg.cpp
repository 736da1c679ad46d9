// The "Spellout Rule" editor on the largest rules a person can build: a
// Table rule of 99 layers of 20 x 50 cells and a Suppletive Forms rule of 999
// layers of one row of three forms each, stored in the demo project.
//   opening   the editor made through the opener table, shown on the rule:
//             the row read, split into layers, the first layer in its grid
//   saving    OK on the opened rule: the shown layer stored back, the layers
//             joined and the row written
//   redrawing the shown Table layer painted anew, its cells drawn by the editor
// The layer strings alone are bench/SpelloutLayers.cpp.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "bench/support/ProgramStart.h"
#include "document/QM1Doc.h"
#include "editors/Spellout/SpelloutLayer.h"
#include "editors/Spellout/SpelloutRuleDlg.h"
#include "openers/WindowOpeners.h"

namespace {

SpelloutLayer Grid(int rows, int columns, const CString& trigger)
{
    SpelloutLayer l;
    l.Name = trigger.IsEmpty() ? CString(u"Layer") : CString();
    l.TriggerEntryId = trigger;
    l.HeadingWidth = 140;
    for (int r = 0; r < rows; ++r)
        l.RowLabels.push_back(FormatText(u"Row %i@,,S,^^", r));
    for (int c = 0; c < columns; ++c) {
        l.ColumnLabels.push_back(FormatText(u"Column %i@A,^^", c));
        l.ColumnWidths.push_back(100);
    }
    for (int i = 0; i < rows * columns; ++i)
        l.Cells.push_back(FormatText(u"ka%i", i));
    return l;
}

SpelloutLayerFields Layers(SpelloutLayerKind kind, int count, int rows, int columns)
{
    std::vector<StoredSpelloutLayer> layers;
    for (int i = 0; i < count; ++i) {
        const bool suppletive = kind == SpelloutLayerKind::Suppletive;
        StoredSpelloutLayer s;
        s.Layer = Grid(rows, columns, suppletive ? FormatText(u"%i", i + 1) : CString()).Write(kind);
        if (!suppletive)
            s.CellComments = JoinCellComments(std::vector<CString>(static_cast<std::size_t>(rows * columns)));
        s.Comment = u"layer note~$~";
        layers.push_back(s);
    }
    return JoinSpelloutLayers(kind, layers);
}

// A row written straight into the project: the store refuses rules this large
// (200,000 characters), which the editor must still open.
void AddRule(sqlite3* db, int kind, const SpelloutLayerFields& fields, const CString& targetWord)
{
    sqlite3_stmt* statement = nullptr;
    const char* sql =
        "INSERT INTO Rules_Spellout (SyntacticCategory, GroupName, RulesName, Status, RuleType, Modification, "
        "RulesParsing, BaseForm, Morpheme, Parsing, TargetWord, TableComments, GrammarTopics, Comment) "
        "VALUES (1, 'Number', ?, -1, ?, 1, ?, 'Current entry', '', 'Plural', ?, ?, '|1|', '  ')";
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        std::abort();
    const std::string name = kind == 3 ? "  Big table" : "  Big suppletive";
    const std::string parsing = fields.RulesParsing.ToUtf8(), comments = fields.TableComments.ToUtf8(),
                      triggers = targetWord.ToUtf8();
    sqlite3_bind_text(statement, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(statement, 2, kind);
    sqlite3_bind_text(statement, 3, parsing.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 4, triggers.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 5, comments.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(statement) != SQLITE_DONE)
        std::abort();
    sqlite3_finalize(statement);
}

struct Program {
    CQM1Doc* Document = nullptr;
    CMainFrame* Frame = nullptr;
    int TableRule = 0, SuppletiveRule = 0;

    Program()
    {
        bench::CopyDemoDatabases();
        {
            bench::RunDatabase db("English.mdb");
            AddRule(db, 3, Layers(SpelloutLayerKind::Table, 99, 20, 50), CString());
            CString triggers;
            for (int i = 1; i <= 999; ++i)
                triggers += FormatText(u"%i,", i);
            AddRule(db, 5, Layers(SpelloutLayerKind::Suppletive, 999, 1, 3), triggers);
        }
        Frame = bench::StartWithEnglish(Document);
        const int n = Document->CountRulesInGroup(4, 1, u"Number", TRUE, CString());
        TableRule = n - 1;
        SuppletiveRule = n;
    }
    std::unique_ptr<COpenedWindow> Open(int rule)
    {
        auto editor = CWindowOpeners::Make(OpenerWindow::SpelloutRule);
        editor->In.doc = Document;
        editor->In.mode = 1;
        editor->In.category = 1;
        editor->In.group = 1;
        editor->In.rule = rule;
        if (!editor->Create(Frame))
            std::abort();
        AfxPumpMessages();
        return editor;
    }
};

Program& TheProgram()
{
    static Program program;
    return program;
}

void OpenRule(benchmark::State& state, int Program::*rule, int kind)
{
    Program& program = TheProgram();
    for (auto _ : state) {
        auto editor = program.Open(program.*rule);
        auto* dlg = dynamic_cast<CSpelloutRuleDlg*>(editor->Window());
        if (!dlg || dlg->RuleKind != kind)
            state.SkipWithError("the editor did not show the rule");
        state.PauseTiming();
        editor->DestroyWindow();
        state.ResumeTiming();
    }
}

void BM_OpenTableRuleInEditor(benchmark::State& state) { OpenRule(state, &Program::TableRule, 3); }
void BM_OpenSuppletiveRuleInEditor(benchmark::State& state) { OpenRule(state, &Program::SuppletiveRule, 5); }

void BM_SaveSuppletiveRuleInEditor(benchmark::State& state)
{
    Program& program = TheProgram();
    for (auto _ : state) {
        state.PauseTiming();
        auto editor = program.Open(program.SuppletiveRule);
        state.ResumeTiming();
        editor->Window()->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        state.PauseTiming();
        AfxPumpMessages();
        editor->DestroyWindow();
        state.ResumeTiming();
    }
}

// A whole 20 x 50 layer painted anew, every cell drawn by the editor: what
// an edit of a cell costs on the screen.
void BM_RedrawTableLayerGrid(benchmark::State& state)
{
    Program& program = TheProgram();
    auto editor = program.Open(program.TableRule);
    auto* dlg = dynamic_cast<CSpelloutRuleDlg*>(editor->Window());
    if (!dlg || dlg->RuleKind != 3) {
        state.SkipWithError("the editor did not show the rule");
        return;
    }
    CDataGrid* grid = dlg->TableGrid.GetGrid();
    for (auto _ : state) {
        grid->Invalidate();
        grid->UpdateNow();
    }
    editor->DestroyWindow();
}

BENCHMARK(BM_OpenTableRuleInEditor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawTableLayerGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSuppletiveRuleInEditor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveSuppletiveRuleInEditor)->Unit(benchmark::kMillisecond);

}  // namespace
