// The Grammar Wizard on a project at capacity (5,000 nouns, 2,000 verbs,
// every lexical form, the 500-rule grammar): each step that reads the
// project (a list of features, of affix tags, of constituents) must stay
// under 30 ms, and the last step to the spellout editor pre-filled on
// screen, and Suggest Rule to the same, under 150 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/BenchFolder.h"
#include "bench/support/SyntheticGrammar.h"
#include "document/QM1Doc.h"
#include "editors/Spellout/SpelloutResources.h"
#include "editors/Spellout/SpelloutRuleDlg.h"
#include "grammar/RuleDevelopment/GrammarBuilderAnalyzerDlg.h"
#include "grammar/Wizard/GrammarWizardDlg.h"
#include "openers/WindowOpeners.h"
#include "resources/Resources.h"

namespace {

// The spellout editor shown on the handed rule and closed again, as the
// wizard's last step opens it (modeless here: nobody answers a modal one).
class CShownSpelloutEditor : public COpenedWindow {
public:
    INT_PTR DoModal(CWnd*) override
    {
        auto dialog = CSpelloutRuleDlg::ForOwner(nullptr, In.mode);
        dialog->Document = In.doc;
        dialog->SyntacticCategory = In.category;
        dialog->GroupNumber = In.group;
        dialog->RuleNumber = In.rule;
        dialog->PresetRule = In.text;
        dialog->Create();
        dialog->ShowWindow(SW_SHOW);
        dialog->DestroyWindow();
        return IDCANCEL;
    }
};

CQM1Doc& Project()
{
    static CQM1Doc* doc = [] {
        bench::CopyBuilt("Ontology.mdb");
        const std::string path = bench::CopyBuilt("English.mdb").string();
        {
            bench::Database db(path);
            db.Exec("BEGIN");
            bench::WriteGrammar(db);
            db.Exec("DELETE FROM Nouns");
            db.Exec("DELETE FROM Verbs");
            for (int n = 1; n <= 5000; ++n)
                db.Exec("INSERT INTO Nouns (Roots, Glosses, Features, EntryID) VALUES ('noun" + std::to_string(n) +
                        "|||', 'a thing', 'N', '" + std::to_string(n) + "')");
            for (int n = 1; n <= 2000; ++n)
                db.Exec("INSERT INTO Verbs (Roots, Glosses, Features, EntryID) VALUES ('verb" + std::to_string(n) +
                        "||||', 'to do', 'R', '" + std::to_string(n) + "')");
            db.Exec("COMMIT");
        }
        RegisterResources();
        RegisterSpelloutRuleTemplates();
        RegisterGrammarWizardTemplate();
        RegisterRuleDevelopmentTemplate();
        CWindowOpeners::Register(OpenerWindow::SpelloutRule,
            [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CShownSpelloutEditor>()); });
        auto* d = new CQM1Doc;
        d->CurrentLanguage = u"English";
        if (!d->OpenDatabase(u"English"))
            std::abort();
        d->FontName = u"Times New Roman";
        d->AllocateTargetLexicon();
        for (int category = 1; category <= 8; ++category)
            d->TargetLexicon.Get(category)->Count = d->LoadTargetCategory(category);
        return d;
    }();
    return *doc;
}

// A shown wizard in mode 1 at the start.
std::unique_ptr<CGrammarWizardDlg> ShownWizard(CQM1Doc& doc)
{
    auto wizard = std::make_unique<CGrammarWizardDlg>(CGrammarWizardDlg::ModelessOwner{nullptr});
    wizard->Document = &doc;
    wizard->Create();
    wizard->ShowWindow(SW_SHOW);
    return wizard;
}

// One pick from the template list: the step that follows reads the project.
void PickTemplate(benchmark::State& state, int index, int expectedItems)
{
    CQM1Doc& doc = Project();
    auto wizard = ShownWizard(doc);
    for (auto _ : state) {
        state.PauseTiming();
        wizard->StartOver();
        wizard->ChoiceIndex = index;
        wizard->ChoiceList.SetCurSel(index);
        state.ResumeTiming();
        wizard->OnChoiceDoubleClicked();
        if (wizard->ChoiceList.GetCount() < expectedItems)
            state.SkipWithError("the step listed too little");
    }
    wizard->DestroyWindow();
}

void BM_WizardFeaturesOfEveryCategory(benchmark::State& state) { PickTemplate(state, 0, 20); }
BENCHMARK(BM_WizardFeaturesOfEveryCategory)->Unit(benchmark::kMillisecond);

void BM_WizardLexicalFormsOfEveryCategory(benchmark::State& state) { PickTemplate(state, 4, 8); }
BENCHMARK(BM_WizardLexicalFormsOfEveryCategory)->Unit(benchmark::kMillisecond);

void BM_WizardConstituentsOfEveryPhrase(benchmark::State& state) { PickTemplate(state, 18, 20); }
BENCHMARK(BM_WizardConstituentsOfEveryPhrase)->Unit(benchmark::kMillisecond);

// The last pick of "add suffix ka-PL to nouns": the parser and the spellout
// editor shown pre-filled.
void BM_WizardLastStepToTheEditor(benchmark::State& state)
{
    CQM1Doc& doc = Project();
    auto wizard = ShownWizard(doc);
    for (auto _ : state) {
        state.PauseTiming();
        wizard->StartOver();
        wizard->ChoiceList.SetCurSel(2);
        wizard->OnChoiceDoubleClicked();
        wizard->ValueText = u"ka";
        wizard->TagText = u"PL";
        wizard->UpdateData(FALSE);
        wizard->EnterValues();
        wizard->ChoiceIndex = 0;
        wizard->ChoiceList.SetCurSel(0);
        state.ResumeTiming();
        wizard->OnChoiceDoubleClicked();
        if (wizard->Template != 0)
            state.SkipWithError("the sentence did not reach its editor");
    }
    wizard->DestroyWindow();
}
BENCHMARK(BM_WizardLastStepToTheEditor)->Unit(benchmark::kMillisecond);

// Suggest Rule for a suffix of a stem among 5,000 nouns, to the editor.
void BM_SuggestRuleToTheEditor(benchmark::State& state)
{
    CQM1Doc& doc = Project();
    CGrammarBuilderAnalyzerDlg page;
    page.m_pDoc = &doc;
    page.Create(IDD_RULE_DEVELOPMENT, nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        page.m_nCategoryIndex = 0;
        page.m_nFeatureIndex = 0;
        page.UpdateData(FALSE);
        page.OnSelchangeCategory();
        page.m_nValueIndex = 4;
        page.UpdateData(FALSE);
        page.OnSelchangeFeatureValue();
        page.m_strTargetInput = u"noun4999";
        page.m_strTargetOutput = u"noun4999ka";
        page.UpdateData(FALSE);
        state.ResumeTiming();
        page.OnSuggestRule();
    }
    page.DestroyWindow();
}
BENCHMARK(BM_SuggestRuleToTheEditor)->Unit(benchmark::kMillisecond);

}  // namespace
