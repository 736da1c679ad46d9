// The lexicon file readers of the importers on files of 5,000 entries, each
// read from its text as the file holds it:
//   SFM     ReadSfmLexicon over 5,000 records of five fields with a
//           continued gloss
//   .rsf    ReadLinguaLinksFile and ParseLinguaLinksEntry of every record,
//           two senses each with a definition and an example
// and the whole import of such a file, and of one of 1,000 entries, through
// the view's command on the demo project (the file chosen and the tags ticked
// by a scripted person: two thirds nouns, one third verbs), each run on a
// fresh copy of the demo;
// and files of shapes that must read in time linear in their length.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "app/SelectTargetLanguage.h"
#include "bench/support/ImportView.h"
#include "bench/support/LaunchAnswer.h"
#include "bench/support/RepeatedText.h"
#include "docshared/SemanticDomainNamesDlg.h"
#include "document/QM1Doc.h"
#include "import/Tables/LinguaLinksLexicon.h"
#include "import/Tables/SfmLexicon.h"
#include "platform/ui/CollectedMessages.h"

namespace {

constexpr int kEntries = 5000;

CString Number(int i) { return CString::FromUtf8(std::to_string(i)); }

CString SfmText(int entries = kEntries)
{
    CString text;
    for (int i = 0; i < entries; ++i)
        text += u"\\lx word" + Number(i) + u"\r\n\\ps " + (i % 3 ? u"n" : u"v") + u"\r\n\\gl gloss " + Number(i) +
                u"\r\ncontinued\r\n\\ex An example.\r\n\\tr Its translation.\r\n\\dt 01/Jan/2020\r\n\r\n";
    return text;
}

void BM_ReadSfmLexicon(benchmark::State& state)
{
    const CString text = SfmText();
    for (auto _ : state) {
        const SfmLexicon lexicon = ReadSfmLexicon(text);
        benchmark::DoNotOptimize(lexicon.Records.data());
    }
}
BENCHMARK(BM_ReadSfmLexicon)->Unit(benchmark::kMillisecond);

// Two senses of one part of speech per entry: "noun" for two entries in
// three, "verb" for the third.
CString LinguaLinksText()
{
    CString text;
    for (int i = 0; i < kEntries; ++i) {
        text += u"\\major\r\n\\entryTyp stem\r\n\\base word" + Number(i) + u"\r\n";
        for (int s = 0; s < 2; ++s)
            text += u"\\sense \r\n\\pos " + CString(i % 3 ? u"noun" : u"verb") +
                    u"\r\n\\gloss <ENG>gloss\r\n\\def <ENG>a <IFK>thing<> seen\r\n"
                    u"\\examp\\vern <IFK>word<>\\trans <ENG>a word\\-examp\r\n\\-sense \r\n";
        text += u"\\-major\r\n";
    }
    return text;
}

void BM_ReadLinguaLinksLexicon(benchmark::State& state)
{
    const CString text = LinguaLinksText();
    for (auto _ : state) {
        const LinguaLinksFile file = ReadLinguaLinksFile(text);
        std::size_t senses = 0;
        for (const CString& record : file.Records)
            senses += ParseLinguaLinksEntry(record).Senses.size();
        benchmark::DoNotOptimize(senses);
    }
}
BENCHMARK(BM_ReadLinguaLinksLexicon)->Unit(benchmark::kMillisecond);

// Files of strange shapes whose reading must stay linear in their length:
// 150,000 distinct part-of-speech tags, an .rsf definition of 800 KB of
// italic markers, and an entry of 100,000 senses and subentries.
void BM_ReadSfmLexicon150000Tags(benchmark::State& state)
{
    CString text;
    for (int i = 0; i < 150000; ++i)
        text += u"\\lx w\r\n\\ps tag" + Number(i) + u"\r\n\\dt\r\n";
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadSfmLexicon(text).Tags.size());
}
BENCHMARK(BM_ReadSfmLexicon150000Tags)->Unit(benchmark::kMillisecond);

void BM_ParseLinguaLinks800KBItalics(benchmark::State& state)
{
    const CString record = u"\\sense \\pos n\\def <ENG>" + RepeatedText(u"<IFK>a<>", 100000) + u"\\-sense ";
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseLinguaLinksEntry(record).Senses.size());
}
BENCHMARK(BM_ParseLinguaLinks800KBItalics)->Unit(benchmark::kMillisecond);

void BM_ParseLinguaLinks100000Senses(benchmark::State& state)
{
    const CString record = RepeatedText(u"\\sense \\pos n\\gloss g\\-sense \\sub\\base b\\-sub ", 100000);
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseLinguaLinksEntry(record).Senses.size());
}
BENCHMARK(BM_ParseLinguaLinks100000Senses)->Unit(benchmark::kMillisecond);

// The person of the import commands: the file is `path`, and each category
// picker gets the tag of its category (category 0, the entry types, "stem").
class ImportPerson : public bench::LaunchAnswer {
public:
    CString path;
    CString tags[3];
    BOOL RunModalDialog(CDialog& dialog) override
    {
        auto& picker = static_cast<CSemanticDomainNamesDlg&>(dialog);
        picker.Selection = picker.Category < 3 ? tags[picker.Category] : CString();
        picker.EndDialog(IDOK);
        return TRUE;
    }
    BOOL ChooseFile(BOOL, const CString&, const CString&, const CString&, CString& chosen) override
    {
        chosen = path;
        return TRUE;
    }
};

// Runs `command` on a fresh demo with the file `text`; the run fails unless
// the nouns and verbs come to `expected` in all.
void RunImportCommand(benchmark::State& state, const CString& text, void (CSelectTargetLanguage::*command)(),
                      const char* fileName, std::initializer_list<CString> tags, int (*expected)(int before))
{
    for (auto _ : state) {
        state.PauseTiming();
        bench::ImportView fresh;
        CQM1Doc* document = fresh.document;
        const std::string file = (bench::ProgramFolder() / fileName).string();
        {
            const std::string bytes = text.ToUtf8();
            std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        ImportPerson person;
        person.path = CString::FromUtf8(file);
        int t = 0;
        for (const CString& tag : tags)
            person.tags[t++] = tag;
        const int before = document->TargetLexicon.Get(1)->Count + document->TargetLexicon.Get(2)->Count;
        CCollectedMessages messages;
        AfxSetScriptedPerson(&person);
        state.ResumeTiming();
        (fresh.view.*command)();
        state.PauseTiming();
        AfxSetScriptedPerson(nullptr);
        if (document->TargetLexicon.Get(1)->Count + document->TargetLexicon.Get(2)->Count != expected(before))
            state.SkipWithError("not every entry was added");
        fresh.Close();
        state.ResumeTiming();
    }
}

void BM_ImportSfmLexiconThroughItsCommand(benchmark::State& state)
{
    RunImportCommand(state, SfmText(), &CSelectTargetLanguage::OnImportSfmLexicon, "bench.db",
                     {CString(), u"n", u"v"}, [](int before) { return before + kEntries; });
}
BENCHMARK(BM_ImportSfmLexiconThroughItsCommand)->Unit(benchmark::kMillisecond)->Iterations(1);

// A thousand words, as a linguist's first lexicon file: what every commit
// of the import costs the project file.
void BM_ImportThousandSfmWordsThroughItsCommand(benchmark::State& state)
{
    RunImportCommand(state, SfmText(1000), &CSelectTargetLanguage::OnImportSfmLexicon, "bench.db",
                     {CString(), u"n", u"v"}, [](int before) { return before + 1000; });
}
BENCHMARK(BM_ImportThousandSfmWordsThroughItsCommand)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImportLinguaLinksLexiconThroughItsCommand(benchmark::State& state)
{
    // Each sense is an entry, and the file takes nouns and verbs up to 1,500
    // each: the rest of its 10,000 senses are left out.
    RunImportCommand(state, LinguaLinksText(), &CSelectTargetLanguage::OnImportLinguaLinksLexicon, "bench.rsf",
                     {u"stem", u"noun", u"verb"}, [](int) { return 3000; });
}
BENCHMARK(BM_ImportLinguaLinksLexiconThroughItsCommand)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
