// Opening the phrase structure rule editor on a rule of 499 entries and the
// find/replace editor on a Punctuation rule of 99 table rows, and saving the
// phrase structure rule, on the demo project.
#include <benchmark/benchmark.h>

#include "bench/support/BenchFolder.h"
#include "document/QM1Doc.h"
#include "editors/FindReplace/FindReplaceResources.h"
#include "editors/FindReplace/IdiomRuleDlg.h"
#include "editors/PhraseStructure/PhraseStructureResources.h"
#include "editors/PhraseStructure/PhraseStructureRuleDlg.h"
#include "resources/Resources.h"

namespace {

// The demo project with the noun phrase order rule grown to 499 entries and
// the first punctuation rule a table of 99 rows.
CQM1Doc& Project()
{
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
        for (int i = 0; i < 499; ++i)
            rule += i % 25 == 0 ? CString(u"*0Group^") : CString(u"1|N-|a noun|Head^");
        d->WritePhraseStructureRule(0, 101, u"Noun Phrase Order", u"  Order", u"^^", rule, CString(), u"  ", CString(),
            1, CString(), CString(), 1);
        CString table;
        for (int r = 0; r < 99; ++r)
            table += u"in~!~out~!~a comment\r\n";
        d->AddFindReplaceRule(0, u"Punctuation", u"  Table", u"1", u".", u",", u"  ", CString(), 1, CString(),
            CString(), table, 1);
        return d;
    }();
    return *doc;
}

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

void BM_OpenFindReplaceEditorOn99Rows(benchmark::State& state)
{
    CQM1Doc& doc = Project();
    for (auto _ : state) {
        auto dialog = CIdiomRuleDlg::ForOwner(nullptr);
        dialog->Document = &doc;
        dialog->GroupNumber = 1;
        dialog->RuleNumber = 1;
        dialog->Create();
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
    const int row = doc.LoadPhraseStructureRule(101, u"Noun Phrase Order", 1, name, features, rule, input, comment,
        commentFonts, status, nameFonts, topics, 1, CString());
    entries.Load(rule);
    PhraseStructureInput structure;
    structure.Load(101, input, features);
    for (auto _ : state) {
        if (!doc.WritePhraseStructureRule(row, 101, u"Noun Phrase Order", name, structure.RulesFeatures(101),
                entries.Text(), structure.Text(), comment, commentFonts, 1, nameFonts, topics, 1))
            state.SkipWithError("the rule was not written");
    }
}
BENCHMARK(BM_SavePhraseStructureRuleOf499Entries)->Unit(benchmark::kMillisecond);

}  // namespace
