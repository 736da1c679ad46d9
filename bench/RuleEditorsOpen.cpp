// Opening the phrase structure rule editor on a rule of 499 entries and the
// find/replace editor on a Punctuation rule of 99 table rows, showing 5,000
// recorded cooccurrences, and saving the phrase structure rule, on the demo
// project.
#include <benchmark/benchmark.h>

#include "bench/support/BenchFolder.h"
#include "document/QM1Doc.h"
#include "editors/FindReplace/FindReplaceResources.h"
#include "editors/FindReplace/IdiomRuleDlg.h"
#include "editors/Movement/ConstituentMovementRuleDlg.h"
#include "editors/Movement/MovementRuleWindow.h"
#include "editors/PhraseStructure/PhraseStructureResources.h"
#include "editors/PhraseStructure/PhraseStructureRuleDlg.h"
#include "resources/Resources.h"

namespace {

// The demo project with the noun phrase order rule grown to 499 entries and
// the first punctuation rule a table of 99 rows.
CQM1Doc& Project()
{
    // The initializer runs on the first call only. Every benchmark of the editors then works on
    // this one document, so whatever one of them stores stays there for the next. No benchmark
    // state exists here to report to, so a failed setup aborts.
    static CQM1Doc* doc = [] {
        bench::CopyBuilt("English.mdb");
        bench::CopyBuilt("Ontology.mdb");
        RegisterResources();
        RegisterIdiomRuleTemplates();
        RegisterPhraseStructureRuleTemplates();
        auto* d = new CQM1Doc;
        d->CurrentLanguage = u"English";
        if (!d->OpenDatabase(u"English"))
            std::abort();
        CString rule;
        // Each entry ends in ^. Every 25th, from 0 to 475, is a group line, which makes 20 of them
        // and 479 nouns, 499 entries in all.
        for (int i = 0; i < 499; ++i)
            rule += i % 25 == 0 ? CString(u"*0Group^") : CString(u"1|N-|a noun|Head^");
        // The first argument is the row to write, as in the save benchmark, so row 0 is
        // overwritten rather than a rule added. The editors look for it as rule 1 of group 1 under
        // phrase type 101.
        d->WritePhraseStructureRule(0, 101, u"Noun Phrase Order", u"  Order", u"^^", rule, CString(), u"  ", CString(),
            1, CString(), CString(), 1);
        CString table;
        // A row is input, output and comment parted by ~!~ and closed by a line end.
        for (int r = 0; r < 99; ++r)
            table += u"in~!~out~!~a comment\r\n";
        d->AddFindReplaceRule(0, u"Punctuation", u"  Table", u"1", u".", u",", u"  ", CString(), 1, CString(),
            CString(), table, 1);
        return d;
    }();
    return *doc;
}

// Building the dialog, loading the rule and destroying the window are all inside the timing. The
// entry count is tested each round, so a rule that is missing or cut short can't pass as a fast
// opening.
void BM_OpenPhraseStructureEditorOn499Entries(benchmark::State& state)
{
    CQM1Doc& doc = Project();
    for (auto _ : state) {
        auto dialog = CPhraseStructureRuleDlg::ForOwner(nullptr);
        dialog->Document = &doc;
        dialog->PhraseType = 101;
        dialog->GroupNumber = 1;
        dialog->RuleNumber = 1;
        dialog->Create();
        if (dialog->Entries.ConstituentCount != 499)
            state.SkipWithError("the rule was not loaded whole");
        dialog->DestroyWindow();
    }
}
BENCHMARK(BM_OpenPhraseStructureEditorOn499Entries)->Unit(benchmark::kMillisecond);

// The list of 5,000 recorded cooccurrences shown in place of the tree:
// only the rows the grid shows are formatted.
void BM_ShowFiveThousandRecordedCooccurrences(benchmark::State& state)
{
    CQM1Doc& doc = Project();
    CString records;
    for (int v = 1; v <= 5000; ++v) {
        CString record;
        // The doubled percent sign puts a single one in the text, and the last number runs from 1
        // to 22: v = 1 gives "4,8,1,2%1|N-|famine;&the|the^" and v = 22 gives "4,8,1,1%1|...". The
        // same record therefore comes back every 22 steps, and the size test below expects the
        // repeats to be kept.
        record.Format(u"4,8,1,%d%%1|N-|famine;&the|the^", v % 22 + 1);
        records += record;
    }
    // The records have to be in the project before the dialog is created, because their number is
    // tested right after Create.
    doc.SetPhraseStructureCooccurrences(101, u"Noun Phrase Order", 1, records);
    auto dialog = CPhraseStructureRuleDlg::ForOwner(nullptr);
    dialog->Document = &doc;
    dialog->PhraseType = 101;
    dialog->GroupNumber = 1;
    dialog->RuleNumber = 1;
    dialog->Create();
    if (dialog->Cooccurrences.Records.size() != 5000)
        state.SkipWithError("the records were not loaded whole");
    // One iteration is a switch to the list and back to the rule, so the time reported covers both
    // directions. The handlers are called directly, without a click, so the radio button is set by
    // hand before each call.
    for (auto _ : state) {
        dialog->CheckRadioButton(IDC_PS_SHOW_RULE, IDC_PS_SHOW_COOCCURRENCES, IDC_PS_SHOW_COOCCURRENCES);
        dialog->OnShowCooccurrences();
        dialog->CheckRadioButton(IDC_PS_SHOW_RULE, IDC_PS_SHOW_COOCCURRENCES, IDC_PS_SHOW_RULE);
        dialog->OnShowRule();
    }
    dialog->DestroyWindow();
    // The document is shared, so the records are taken out again; otherwise later openings of this
    // rule would carry them too.
    doc.SetPhraseStructureCooccurrences(101, u"Noun Phrase Order", 1, CString());
}
BENCHMARK(BM_ShowFiveThousandRecordedCooccurrences)->Unit(benchmark::kMillisecond);

void BM_OpenFindReplaceEditorOn99Rows(benchmark::State& state)
{
    CQM1Doc& doc = Project();
    for (auto _ : state) {
        auto dialog = CIdiomRuleDlg::ForOwner(nullptr);
        dialog->Document = &doc;
        dialog->GroupNumber = 1;
        dialog->RuleNumber = 1;
        dialog->Create();
        // Inputs counts from 0, so index 98 is the last of the 99 rows; finding its text there
        // shows that the table was read to its end.
        if (dialog->Table.Inputs[98] != u"in")
            state.SkipWithError("the table was not loaded whole");
        dialog->DestroyWindow();
    }
}
BENCHMARK(BM_OpenFindReplaceEditorOn99Rows)->Unit(benchmark::kMillisecond);

// What OK does once the rule is checked: join the entries and the input
// structure and write the row.
void BM_SavePhraseStructureRuleOf499Entries(benchmark::State& state)
{
    CQM1Doc& doc = Project();
    PhraseStructureEntries entries;
    CString name, features, rule, input, comment, commentFonts, nameFonts, topics;
    int status = 0;
    // Loading happens once, outside the timing. The row it returns is handed back to the write
    // below, so the same rule is replaced each time and the grammar doesn't grow.
    const int row = doc.LoadPhraseStructureRule(101, u"Noun Phrase Order", 1, name, features, rule, input, comment,
        commentFonts, status, nameFonts, topics, 1, CString());
    entries.Load(rule);
    PhraseStructureInput structure;
    structure.Load(101, input, features);
    for (auto _ : state) {
        // Text and RulesFeatures are called inside the loop so that joining the strings is
        // measured along with the write. The parts don't change between iterations, so each one
        // writes the same rule.
        if (!doc.WritePhraseStructureRule(row, 101, u"Noun Phrase Order", name, structure.RulesFeatures(101),
                entries.Text(), structure.Text(), comment, commentFonts, 1, nameFonts, topics, 1))
            state.SkipWithError("the rule was not written");
    }
}
BENCHMARK(BM_SavePhraseStructureRuleOf499Entries)->Unit(benchmark::kMillisecond);

// A clause rule of 50 items (the structures' capacity) whose first noun
// phrase moves to the clause's start, in its own group.
CQM1Doc& MovementProject()
{
    static CQM1Doc* doc = [] {
        CQM1Doc& d = Project();
        RegisterMovementResources();
        // The clause's two braces and 12 noun phrases of four items each give 1 + 12 * 4 + 1 = 50,
        // which is tested against MovementCapacity below.
        MovementItems input{{u"{", u"c-", 0}};
        for (int i = 0; i < 12; ++i) {
            input.push_back({u"(", u"n-", 0});
            input.push_back({u"", u"N-,,,", 0});
            input.push_back({u"", u"A-,,,", 0});
            input.push_back({u")", u"", 0});
        }
        input.push_back({u"}", u"", 0});
        // The output starts as a copy of the input and only the copy is edited, so the two differ
        // by the move alone. Picking up fills move, which dropping then needs. Counted from 0,
        // item 45 is the opening bracket of the twelfth noun phrase (1 + 11 * 4), and item 0 is
        // the clause's opening brace.
        MovementItems output = input;
        MovementMove move;
        bool picked = false;
        PickUpMovementConstituent(output, 45, 105, move, picked);
        DropMovementConstituent(output, 0, move);
        const StoredMovement stored = WriteStoredMovement(input, output);
        // The group is added only once the item count is right and the pair could be stored, since
        // the tests run from left to right.
        if (input.size() != MovementCapacity || !stored.Refusal.IsEmpty() || !d.AddRuleGroup(7, 1, u"Bench", TRUE))
            std::abort();
        // Row -1 names no existing row, so this adds a rule; being alone in its group, it is rule
        // 1 there.
        d.SaveStructureRule(-1, u"Bench", 105, u"  Front", CString(), stored.InputStructures, stored.OutputStructures,
            0, CString(), u"  ", CString(), TRUE, CString(), CString(), CString(), CString(), 0, CString(), CString(),
            CString(), 9, TRUE);
        return &d;
    }();
    return *doc;
}

void BM_OpenMovementEditorOn50Items(benchmark::State& state)
{
    CQM1Doc& doc = MovementProject();
    // Groups are numbered from 1, so the count is also the number of the last group, the one
    // MovementProject added.
    const int group = doc.GetRuleGroupCount(7, 1, TRUE);
    for (auto _ : state) {
        CConstituentMovementRuleDlg dialog(CConstituentMovementRuleDlg::ModelessOwner{nullptr});
        dialog.Document = &doc;
        dialog.SyntacticCategory = 1;
        dialog.GroupNumber = group;
        dialog.RuleNumber = 1;
        dialog.Create();
        // A move neither adds nor drops items, so both sides must hold all 50.
        if (dialog.Input.size() != MovementCapacity || dialog.Output.size() != MovementCapacity)
            state.SkipWithError("the rule was not loaded whole");
        dialog.DestroyWindow();
    }
}
BENCHMARK(BM_OpenMovementEditorOn50Items)->Unit(benchmark::kMillisecond);

// What OK does once the rule is checked: the stored pair written and read
// back.
void BM_SaveMovementRuleOf50Items(benchmark::State& state)
{
    CQM1Doc& doc = MovementProject();
    int category = 0, status = 0, language = 0, previous = 0;
    CString name, trigger, input, output, ssds, comment, commentFonts, nameFonts, insertions, phrasal, clausal, cont,
        psrs, topics;
    const int row = doc.LoadStructureRule(u"Bench", 1, &category, &name, &trigger, &input, &output, &language, &ssds,
        &comment, &commentFonts, &status, &nameFonts, &insertions, &phrasal, &clausal, &previous, &cont, &psrs,
        &topics, 9, CString());
    // The stored texts are turned back into items before the timing starts, so the loop can begin
    // with WriteStoredMovement as a save does.
    MovementItems in, out;
    MovementMove move;
    if (row < 0 || !ReadStoredMovement(input, output, 105, in, out, move))
        std::abort();
    for (auto _ : state) {
        const StoredMovement stored = WriteStoredMovement(in, out);
        doc.SaveStructureRule(row, u"Bench", 105, name, trigger, stored.InputStructures, stored.OutputStructures,
            language, ssds, comment, commentFonts, status, nameFonts, insertions, phrasal, clausal, previous, cont,
            psrs, topics, 9, TRUE);
        // The structures are read into strings of their own to be compared with what was just
        // stored. The other fields are read back into the variables that the next iteration saves.
        CString readInput, readOutput;
        if (doc.LoadStructureRule(u"Bench", 1, &category, &name, &trigger, &readInput, &readOutput, &language, &ssds,
                &comment, &commentFonts, &status, &nameFonts, &insertions, &phrasal, &clausal, &previous, &cont, &psrs,
                &topics, 9, CString()) != row ||
            readOutput != stored.OutputStructures)
            state.SkipWithError("the rule was not written");
    }
}
BENCHMARK(BM_SaveMovementRuleOf50Items)->Unit(benchmark::kMillisecond);

}  // namespace
