// The Related Language Adaptation view on a lexicon at capacity: 5,000
// nouns, the first of them used in 1,000 verses, a spellout table rule of
// 20 x 12 cells and 2,000 spellout rules the walk passes over. The view is
// the program's, opened from the Utilities menu.
//   opening        the menu command to the walk shown on the first noun with
//                  its 1,000 references listed
//   changed stem   ">" after the stem was retyped: the entry moved under its
//                  new key, its forms made, its row and references shown and
//                  the cursor saved
//   table moves    ">" through every cell of the 20 x 12 table rule
//   passed rules   the spellout step's first move over 2,000 rules without an
//                  item
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "app/MainFrm.h"
#include "bench/support/ProgramStart.h"
#include "document/QM1Doc.h"
#include "platform/ui.h"
#include "resources/FrameIds.h"
#include "views/Adaptation/ParagraphAnalysis.h"
#include "views/Adaptation/RuleStepMoves.h"

namespace {

// The nouns' capacity: a retyped stem moves within a full lexicon.
constexpr int kNouns = 5000;
constexpr int kReferences = 1000;
constexpr int kPassedRules = 2000;

// A table layer of rows x columns cells, as a Table spellout rule stores it.
CString TableRule(int rows, int columns)
{
    std::string text = "T>|<" + std::to_string(rows) + "|" + std::to_string(columns) + "|";
    for (int r = 0; r < rows; ++r)
        text += "r" + std::to_string(r) + "|";
    text += "80|";
    for (int c = 0; c < columns; ++c)
        text += "50|c" + std::to_string(c) + "|";
    for (int i = 0; i < rows * columns; ++i)
        text += "x" + std::to_string(i) + "|";
    return CString::FromUtf8(text + "~!!~");
}

struct Program {
    CQM1Doc* Document = nullptr;
    CMainFrame* Frame = nullptr;

    Program()
    {
        bench::CopyDemoDatabases();
        bench::AddTargetNouns(kNouns);
        {
            bench::RunDatabase db("English.mdb");
            std::string references;
            for (int i = 0; i < kReferences; ++i)
                references += "4,8,1," + std::to_string(i % 22 + 1) + "^";
            bench::Exec(db, "UPDATE Nouns SET FormReferences = '" + references + "|' WHERE Roots = 'Bethlehem'");
        }
        Frame = bench::StartWithEnglish(Document, {RegisterAdaptationResources});
        if (Document->TargetLexicon.Get(1)->Count != kNouns)
            std::abort();
        // The walk has started: no first-run prompt.
        Document->SetStringProperty(15, u"Kelan|150|150|150|150|150|150|150|150|");
        if (!Document->AddRuleGroup(4, 3, u"Passed", TRUE) || !Document->AddRuleGroup(4, 5, u"Table", TRUE))
            std::abort();
        for (int i = 0; i < kPassedRules; ++i)
            if (!Document->SaveSpelloutRule(-1, 3, u"Passed", 1, u"passed", 0, u"", u"", u"m", u"", u"", TRUE, u"",
                    u"", u"", u"", u"", u"", u"", u"", 1, TRUE))
                std::abort();
        if (!Document->SaveSpelloutRule(-1, 3, u"Passed", 0, u"found", 0, u"", u"", u"m", u"", u"", TRUE, u"", u"",
                u"", u"", u"", u"", u"", u"", 1, TRUE) ||
            !Document->SaveSpelloutRule(-1, 5, u"Table", 3, u"table", 0, TableRule(20, 12), u"", u"", u"", u"", TRUE,
                u"", u"", u"", u"", u"", u"", u"", u"", 1, TRUE))
            std::abort();
    }
    CParagraphAnalysis* Open(const CString& status)
    {
        Document->SetStringProperty(19, status);
        Frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_RELATED_LANGUAGE_ADAPTATION), 0), 0);
        AfxPumpMessages();
        return dynamic_cast<CParagraphAnalysis*>(Frame->GetActiveView());
    }
};

Program& TheProgram()
{
    static Program program;
    return program;
}

void BM_OpenAdaptationView(benchmark::State& state)
{
    Program& program = TheProgram();
    for (auto _ : state) {
        CParagraphAnalysis* view = program.Open(u"0|1|0|0|0|0|");
        if (!view || view->ItemCount != kNouns || view->ReferenceRows.size() != static_cast<std::size_t>(kReferences))
            state.SkipWithError("the view did not show the first noun and its references");
    }
}
BENCHMARK(BM_OpenAdaptationView)->Unit(benchmark::kMillisecond);

void BM_NextAfterChangedStem(benchmark::State& state)
{
    Program& program = TheProgram();
    CParagraphAnalysis* view = program.Open(u"0|1|0|0|0|4|");
    // A word of the demo: typed with a letter more it keeps its place among
    // the words of the alphabet (the numbered nouns sort alike, and a
    // retyped one would go after all of them).
    const CString base = program.Document->GetTargetEntryField(1, 4, 0);
    CString stem = base;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // On the entry again (the walk follows it where its new key put it),
        // its stem typed anew.
        int at = -1;
        for (int i = 0; i < kNouns && at < 0; ++i)
            if (program.Document->GetTargetEntryField(1, i, 0) == stem)
                at = i;
        view->Cursor.category = 1;
        view->Cursor.itemIndex = at;
        view->Cursor.groupNumber = 0;
        view->LoadItemEdit();
        stem = n++ % 2 ? base : base + u"a";
        view->NavigatorBox.SetWindowText(stem);
        state.ResumeTiming();
        view->OnNext();
        if (at < 0 || view->Cursor.step != 0 || program.Document->TargetLexicon.Get(1)->Count != kNouns)
            state.SkipWithError("the retyped stem was not stored in place of the old");
    }
}
BENCHMARK(BM_NextAfterChangedStem)->Unit(benchmark::kMillisecond);

void BM_TableRuleMoves(benchmark::State& state)
{
    Program& program = TheProgram();
    CParagraphAnalysis* view = program.Open(u"4|5|1|1|0|10000|");
    for (auto _ : state) {
        state.PauseTiming();
        view->Cursor = AdaptationCursor::FromStatusText(u"4|5|1|1|0|10000|");
        state.ResumeTiming();
        for (int move = 1; move < 240; ++move)
            view->OnNext();
        if (!view->Cursor.inTable || view->Cursor.tableRow != 19 || view->Cursor.tableColumn != 11)
            state.SkipWithError("the walk did not reach the table's last cell");
    }
}
BENCHMARK(BM_TableRuleMoves)->Unit(benchmark::kMillisecond);

void BM_PassEmptySpelloutRules(benchmark::State& state)
{
    Program& program = TheProgram();
    for (auto _ : state) {
        AdaptationCursor cursor = AdaptationCursor::FromStatusText(u"4|3|1|0|0|0|");
        cursor.step = 4;
        if (!NextSpelloutRuleItem(*program.Document, cursor) || cursor.ruleNumber != kPassedRules + 1)
            state.SkipWithError("the walk did not pass the rules without an item");
    }
}
BENCHMARK(BM_PassEmptySpelloutRules)->Unit(benchmark::kMillisecond);

}  // namespace
