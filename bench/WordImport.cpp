// The Word import's lexicon tables on the demo project: a "Nouns" table of
// new words in no alphabetical order, each mapped from a conceptText, the review
// prompt off, imported as the command hands it over (the document already
// read). Each run starts the program afresh, since the words stay. The
// store places the words one by one but writes the table and the mapping
// lists once for the whole table, and the table is one commit.
// Also the command's first step on the largest fixture: its 200 tables read
// and offered in the table picker (the person then cancels).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <random>

#include "app/SelectTargetLanguage.h"
#include "bench/support/ImportView.h"
#include "bench/support/LaunchAnswer.h"
#include "docshared/SemanticDomainNamesDlg.h"
#include "document/QM1Doc.h"
#include "platform/ui/CollectedMessages.h"

namespace {

ZarnFileProcessing::DocxTable NounsTable(const CQM1Doc& doc, int rows)
{
    std::vector<int> order(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i)
        order[static_cast<std::size_t>(i)] = i;
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    const auto cell = [](const CString& text) { return ZarnFileProcessing::DocxCell{std::u16string(text.view())}; };
    ZarnFileProcessing::DocxTable table{{cell(u"Nouns")}};
    const CString conceptText = doc.SourceConceptNames[1][0] + u"-A";
    for (int i : order) {
        CString stem;
        stem.Format(u"w%05d", i);
        table.push_back({cell(conceptText), cell(u""), cell(u""), cell(u""), cell(stem), cell(u"a gloss")});
    }
    return table;
}

void BM_ImportANounsTableInNoOrder(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        bench::ImportView fresh;
        CQM1Doc* document = fresh.document;
        CSelectTargetLanguage& view = fresh.view;
        const CSelectTargetLanguage::DocxTables tables{NounsTable(*document, rows)};
        const int before = document->TargetLexicon.Get(1)->Count;
        CCollectedMessages messages;
        state.ResumeTiming();
        if (view.ImportLexiconTable(u"|Nouns|", tables, 0) != u"|")
            std::abort();
        state.PauseTiming();
        // The category holds 5,000 nouns: the rows beyond that are refused.
        const int capacity = CTargetLexicon::Capacities[0];
        if (document->TargetLexicon.Get(1)->Count != std::min(before + rows, capacity))
            state.SkipWithError("not every row that fits became an entry");
        fresh.Close();
        state.ResumeTiming();
    }
}
// The demo holds 20 nouns; 4,900 more stay below the category's warning, and
// of 5,000 the last 20 find the category full.
BENCHMARK(BM_ImportANounsTableInNoOrder)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(4900)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The person at the picker: the file is large.docx; the picker, once filled,
// is cancelled after its rows are counted.
class PickerPerson : public bench::LaunchAnswer {
public:
    long offered = 0;
    BOOL RunModalDialog(CDialog& dialog) override
    {
        auto& picker = static_cast<CSemanticDomainNamesDlg&>(dialog);
        offered = picker.m_grid.GetRows().GetCount();
        picker.EndDialog(IDCANCEL);
        return TRUE;
    }
    BOOL ChooseFile(BOOL, const CString&, const CString&, const CString&, CString& chosen) override
    {
        chosen = CString::FromUtf8(ZARN_SOURCE_DIR "/tests/fixtures/docx/large.docx");
        return TRUE;
    }
};

void BM_OfferTheTablesOfALargeDocumentInThePicker(benchmark::State& state)
{
    bench::ImportView fresh;
    PickerPerson person;
    CCollectedMessages messages;
    AfxSetScriptedPerson(&person);
    for (auto _ : state)
        fresh.view.OnImportWordDocuments();
    AfxSetScriptedPerson(nullptr);
    if (person.offered != 200)
        state.SkipWithError("the picker did not offer the 200 tables");
}
BENCHMARK(BM_OfferTheTablesOfALargeDocumentInThePicker)->Unit(benchmark::kMillisecond);

}  // namespace
