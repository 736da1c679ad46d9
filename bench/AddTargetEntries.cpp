// Adding words to the target lexicon one by one, as an importer or a person
// typing a word list does: 1,000 nouns in alphabet order into an empty
// project (each goes at the end), and one noun at the very start of a full
// category (every row moves down).
#include "document/QM1Doc.h"
#include "platform/ui.h"
#include "platform/ui/qt/Application.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

const char16_t* const Alphabet =
    u" /|a/A|b/B|c/C|d/D|e/E|f/F|g/G|h/H|i/I|j/J|k/K|l/L|m/M|n/N|o/O|p/P|q/Q|r/R|s/S|t/T|u/U|v/V|w/W|x/X|y/Y|z/Z|"
    u"0/|1/|2/|3/|4/|5/|6/|7/|8/|9/|";

std::filesystem::path Built()
{
    if (const char* dir = std::getenv("ZARN_PROGRAM_DIR"))
        return dir;
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "program";
}

// A program folder of its own for the run, named by ZARN_HOME.
const std::filesystem::path& Folder()
{
    static const std::filesystem::path folder = [] {
        static int argc = 1;
        static char name[] = "bench";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_FONT_DPI", "96");
        new AfxApplication(argc, argv);
        std::string path = (std::filesystem::temp_directory_path() / "zarn-add-bench-XXXXXX").string();
        if (!mkdtemp(path.data()))
            std::abort();
        ::setenv("ZARN_HOME", path.c_str(), 1);
        static std::string remove = path;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(remove, ec);
        });
        return std::filesystem::path(path);
    }();
    return folder;
}

// A fresh "English.mdb" from "Sample.mdb" and a document on it with the
// alphabet loaded.
void FreshProject(CQM1Doc& doc)
{
    CDaoDatabase::ReleaseAllConnections();
    std::filesystem::copy_file(Built() / "Sample.mdb", Folder() / "English.mdb",
                               std::filesystem::copy_options::overwrite_existing);
    // the concepts whose mapping lists follow the entries
    std::filesystem::copy_file(Built() / "Ontology.mdb", Folder() / "Ontology.mdb",
                               std::filesystem::copy_options::overwrite_existing);
    doc.CurrentLanguage = u"English";
    doc.HasAlphabet = 1;
    doc.WriteSortingSequence(Alphabet, u"", 0, TRUE);
    doc.LoadAlphabet(TRUE);
}

void BM_Add1000NounsInAlphabetOrder(benchmark::State& state)
{
    Folder();
    for (auto _ : state) {
        state.PauseTiming();
        CQM1Doc doc;
        FreshProject(doc);
        state.ResumeTiming();
        for (int i = 0; i < 1000; ++i) {
            CString stem;
            stem.Format(u"stem%05d", i);
            if (doc.AddTargetEntry(1, stem, FALSE) != i)
                std::abort();
        }
    }
}
BENCHMARK(BM_Add1000NounsInAlphabetOrder)->Unit(benchmark::kMillisecond)->Iterations(3);

// The worst single addition: 4,974 nouns (the most that bring no warning),
// the new one goes first.
void BM_AddNounAtTheStartOfAFullCategory(benchmark::State& state)
{
    Folder();
    CQM1Doc doc;
    for (auto _ : state) {
        state.PauseTiming();
        FreshProject(doc);
        if (!doc.OpenDatabase(u"English") || !doc.OpenTableRecordset(u"Nouns"))
            std::abort();
        CTargetLexicon::Category& nouns = *doc.TargetLexicon.Get(1);
        for (int i = 0; i < 4974; ++i) {
            CString stem;
            stem.Format(u"stem%05d", i);
            doc.CurrentRecordset->AddNew();
            doc.CurrentRecordset->SetFieldValue(u"Roots", stem);
            doc.CurrentRecordset->SetFieldValue(u"Glosses", u"a gloss of " + stem);
            doc.CurrentRecordset->SetFieldValue(u"AudioFile", stem + u".wav");
            doc.CurrentRecordset->Update();
        }
        nouns.Count = doc.LoadTargetCategory(1);
        state.ResumeTiming();
        if (doc.AddTargetEntry(1, u"a", FALSE) != 0)
            std::abort();
    }
}
BENCHMARK(BM_AddNounAtTheStartOfAFullCategory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
