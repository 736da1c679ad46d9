#pragma once
// A rule editor benchmark's program: the demo English project started with
// the editor's resources registered and the topics prompt off, the largest
// rule stored by `store`, the editor run modally on rule 1 of group 1 of a
// category, and the save timed as OK pressed on it.
#include <benchmark/benchmark.h>

#include <functional>

#include "app/MainFrm.h"
#include "bench/support/LaunchAnswer.h"
#include "bench/support/ProgramStart.h"
#include "document/QM1Doc.h"
#include "platform/ui.h"

namespace bench {

struct RuleEditorProgram {
    CQM1Doc* Document = nullptr;
    CMainFrame* Frame = nullptr;

    RuleEditorProgram(void (*registerResources)(), const std::function<void(CQM1Doc&)>& store)
    {
        CopyDemoDatabases();
        Frame = StartWithEnglish(Document, {registerResources});
        Document->PromptForGrammarRulesTopics = 0;
        store(*Document);
    }
};

// The editor opened on rule 1 of group 1 of `category`; `act` runs in it
// before it ends.
template <class Editor, typename Act>
void RunRuleEditor(RuleEditorProgram& program, int category, Act act)
{
    Editor editor(program.Frame);
    editor.Document = program.Document;
    editor.SyntacticCategory = category;
    editor.GroupNumber = 1;
    editor.RuleNumber = 1;
    RunModalAs(editor, act);
}

// OK on the opened rule, timed; the rule must be stored again in its row.
template <class Editor>
void TimeRuleSave(benchmark::State& state, RuleEditorProgram& program, int category)
{
    for (auto _ : state) {
        state.PauseTiming();
        RunRuleEditor<Editor>(program, category, [&](Editor& d) {
            state.ResumeTiming();
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            state.PauseTiming();
            if (d.RuleRowPosition != 0) {
                d.EndDialog(IDCANCEL);
                state.SkipWithError("the rule was not saved");
            }
        });
        state.ResumeTiming();
    }
}

}  // namespace bench
