// The generator over a passage, as the Generate Text loop runs it: a copy of
// the demo project whose grammar is replaced by 500 synthetic rules across
// the families (transfer, movement, feature copying, spellout of every kind
// with most of them tables, clitic with clitic tables, phrase structure, word
// morphophonemic, find/replace; see bench/support/SyntheticGrammar.h), and 1,500 analysed verses of 25-60
// tokens built from the demo passage's clauses (noun, verb and adposition
// phrases). Each verse is loaded into the working arrays and goes through
// the preprocessing and every stage on a generator built for it
// (PreprocessVerse, then ExecuteRulesOnVerse), with no window. Items per
// second are verses per CPU-second on one core.
//
// The matcher cases isolate the inner loop: a 250-entry structure matched
// against a 60-token verse, and an output structure applied to it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bench/support/BenchFolder.h"
#include "bench/support/LaunchAnswer.h"
#include "bench/support/SyntheticGrammar.h"
#include "document/QM1Doc.h"
#include "generator/ExecuteRules.h"
#include "platform/ui.h"
#include "platform/ui/CollectedMessages.h"
#include "docshared/TesselUtils.h"

namespace {

constexpr int BibleText = 4;
constexpr int RuthBook = 8;
// ZARN_BENCH_VERSES makes a shorter passage for a profiling run.
const int PassageVerses = [] {
    const char* n = std::getenv("ZARN_BENCH_VERSES");
    return n && std::atoi(n) > 0 ? std::atoi(n) : 1500;
}();
const char* const Project = "Generator";

// The demo project as "Generator.mdb" with the synthetic grammar, the
// current language of the settings file.
void MakeGeneratorProject()
{
    static bool made = [] {
        for (const char* name : {"Bible.mdb", "English.mdb", "GreekLexicon.mdb", "HebrewLexicon.mdb", "Ontology.mdb",
                                 "Sample.mdb"})
            bench::CopyBuilt(name);
        const std::string path = bench::CopyBuilt("English.mdb", (std::string(Project) + ".mdb").c_str()).string();
        bench::WriteGrammar(path);
        return true;
    }();
    (void)made;
}

// The project loaded as the program loads it, once for the run.
CQM1Doc& GeneratorDocument()
{
    static CQM1Doc* doc = [] {
        MakeGeneratorProject();
        SetCurrentDirectory(CString::FromUtf8(bench::ProgramFolder().string()));
        {
            CQM1Doc writer;
            writer.WriteCurrentLanguage(CString::FromUtf8(Project));
        }
        bench::LaunchAnswer person;
        AfxSetScriptedPerson(&person);
        CQM1Doc* d = CQM1Doc::CreateDocument();
        AfxSetScriptedPerson(nullptr);
        if (d->CurrentLanguage != CString::FromUtf8(Project)) {
            std::fprintf(stderr, "the benchmark project was not loaded\n");
            std::abort();
        }
        d->CurrentSourceTextType = BibleText;
        return d;
    }();
    return *doc;
}

// ---- The passage ----------------------------------------------------------

// A token with everything the loader gives it.
struct Token {
    CString Source, Label, Target, Gloss, Brief;
    int Entry = -1;
};
using Tokens = std::vector<Token>;

Token TakeToken(const CQM1Doc& doc, int i)
{
    return {doc.TranslationSourceWords[i], doc.TranslationFeatures[i],      doc.TranslationTargetWords[i],
            doc.TranslationTargetGlosses[i], doc.TranslationBriefGlosses[i], doc.TranslationEntryIndexes[i]};
}

// The pieces of the demo passage: clause openers, closers and periods, and
// the noun, verb and adposition phrases (each from "(" to ")").
struct Pieces {
    Token Open, Close, Period;
    std::vector<Tokens> NounPhrases, VerbPhrases, AdpositionPhrases;
};

Pieces CutDemoPassage(CQM1Doc& doc)
{
    Pieces pieces;
    CTesselUtils utils;
    for (int verse = 1; verse <= 5; ++verse) {
        const int count = utils.LoadVerse(RuthBook, 1, verse, BibleText, &doc, FALSE, FALSE, FALSE);
        for (int i = 0; i < count; ++i) {
            const CString& word = doc.TranslationSourceWords[i];
            if (word == u"{")
                pieces.Open = TakeToken(doc, i);
            else if (word == u"}")
                pieces.Close = TakeToken(doc, i);
            else if (word == u".")
                pieces.Period = TakeToken(doc, i);
            else if (word == u"(") {
                Tokens phrase;
                int j = i;
                for (; j < count && doc.TranslationSourceWords[j] != u")"; ++j)
                    phrase.push_back(TakeToken(doc, j));
                if (j < count)
                    phrase.push_back(TakeToken(doc, j));
                const int category = CQM1Doc::GetFeatureLabelCategory(doc.TranslationFeatures[i]);
                const bool adposition =
                    phrase.size() > 3 && CQM1Doc::GetFeatureLabelCategory(phrase[1].Label) == 5;
                (adposition ? pieces.AdpositionPhrases : category == 102 ? pieces.VerbPhrases : pieces.NounPhrases)
                    .push_back(phrase);
                i = j;
            }
        }
    }
    if (pieces.NounPhrases.empty() || pieces.VerbPhrases.empty() || pieces.AdpositionPhrases.empty()) {
        std::fprintf(stderr, "the demo passage lacks its phrases\n");
        std::abort();
    }
    return pieces;
}

// 1,500 verses of 25-60 tokens: sentences of one clause each (subject,
// verb, an object or an adposition phrase or both), as the demo's are.
std::vector<Tokens> MakePassage(CQM1Doc& doc)
{
    const Pieces pieces = CutDemoPassage(doc);
    unsigned seed = 12345;
    auto next = [&](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    std::vector<Tokens> passage;
    while (passage.size() < static_cast<size_t>(PassageVerses)) {
        const size_t length = 25 + next(36);
        Tokens verse;
        while (verse.size() < length) {
            Tokens clause = {pieces.Open};
            auto add = [&](const std::vector<Tokens>& from) {
                const Tokens& phrase = from[next(from.size())];
                clause.insert(clause.end(), phrase.begin(), phrase.end());
            };
            add(pieces.NounPhrases);
            add(pieces.VerbPhrases);
            const unsigned shape = next(4);
            if (shape != 1)
                add(pieces.NounPhrases);
            if (shape >= 1)
                add(pieces.AdpositionPhrases);
            clause.push_back(pieces.Close);
            clause.push_back(pieces.Period);
            if (verse.size() + clause.size() > 60)
                break;
            verse.insert(verse.end(), clause.begin(), clause.end());
        }
        if (verse.size() >= 25 && verse.size() <= 60)
            passage.push_back(std::move(verse));
    }
    return passage;
}

const std::vector<Tokens>& Passage()
{
    static const std::vector<Tokens> passage = MakePassage(GeneratorDocument());
    return passage;
}

// The verse in the working arrays, as the loader leaves it.
int PutVerse(CQM1Doc& doc, const Tokens& verse, int previousCount)
{
    const int n = static_cast<int>(verse.size());
    for (int i = 0; i < n; ++i) {
        const Token& t = verse[i];
        doc.TranslationSourceWords[i] = t.Source;
        doc.TranslationFeatures[i] = t.Label;
        doc.TranslationTargetWords[i] = t.Target;
        doc.TranslationTargetGlosses[i] = t.Gloss;
        doc.TranslationBriefGlosses[i] = t.Brief;
        doc.TranslationHistory[i].Empty();
        doc.TranslationEntryIndexes[i] = t.Entry;
        doc.TraceWordColors[i] = 0;
    }
    for (int i = n; i < previousCount && i < CQM1Doc::MaxVerseTokens; ++i) {
        doc.TranslationSourceWords[i].Empty();
        doc.TranslationFeatures[i].Empty();
        doc.TranslationTargetWords[i].Empty();
        doc.TranslationTargetGlosses[i].Empty();
        doc.TranslationBriefGlosses[i].Empty();
        doc.TranslationHistory[i].Empty();
        doc.TranslationEntryIndexes[i] = 0;
        doc.TraceWordColors[i] = 0;
    }
    return n;
}

// One verse as the Generate Text loop runs it: a generator on the stack,
// the preprocessing, then every stage (mode 2, no window). The word count
// afterwards.
int GenerateVerse(CQM1Doc& doc, int verseNumber, int wordCount)
{
    CExecuteRules engine;
    engine.Document = &doc;
    wordCount = engine.PreprocessVerse(BibleText, RuthBook, 1, verseNumber, wordCount, FALSE, FALSE, FALSE);
    return engine.ExecuteRulesOnVerse(-1, -1, -1, -1, -1, wordCount, BibleText, RuthBook, 1, verseNumber, FALSE,
                                      FALSE, FALSE, FALSE, 2);
}

// What the grammar did to the passage, for the counters: changes written to
// the verses' histories per rule type, and the messages of the run.
struct PassageEffect {
    std::map<int, long> ChangesByType;
    long Messages = 0;
    long Tokens = 0;
    // FNV-1a of every verse's tokens, labels, targets, glosses, histories
    // and generated text: a change of speed must leave it as it was.
    std::uint32_t Digest = 2166136261u;
    std::FILE* Dump = nullptr;  // ZARN_BENCH_DUMP: the same as text
};

void AddToDigest(PassageEffect& effect, const CString& text)
{
    // Straight over the code units, four a step: the same digest without a
    // checked access and a loop test per unit.
    const std::u16string_view units = text.view();
    std::uint32_t digest = effect.Digest;
    std::size_t i = 0;
    for (; i + 4 <= units.size(); i += 4) {
        digest = (digest ^ static_cast<std::uint32_t>(units[i])) * 16777619u;
        digest = (digest ^ static_cast<std::uint32_t>(units[i + 1])) * 16777619u;
        digest = (digest ^ static_cast<std::uint32_t>(units[i + 2])) * 16777619u;
        digest = (digest ^ static_cast<std::uint32_t>(units[i + 3])) * 16777619u;
    }
    for (; i < units.size(); ++i)
        digest = (digest ^ static_cast<std::uint32_t>(units[i])) * 16777619u;
    effect.Digest = (digest ^ 0xFFFFu) * 16777619u;
    if (effect.Dump)
        std::fprintf(effect.Dump, "%s\n", text.ToUtf8().c_str());
}

void DigestVerse(const CQM1Doc& doc, int count, PassageEffect& effect)
{
    for (int i = 0; i < count && i < CQM1Doc::MaxVerseTokens; ++i)
        for (const CString* item : {&doc.TranslationSourceWords[i], &doc.TranslationFeatures[i],
                                    &doc.TranslationTargetWords[i], &doc.TranslationTargetGlosses[i],
                                    &doc.TranslationHistory[i]})
            AddToDigest(effect, *item);
    AddToDigest(effect, doc.GeneratedText);
}

void CountChanges(const CQM1Doc& doc, int count, PassageEffect& effect)
{
    auto digits = [](const CString& text, int at) {
        int end = at;
        while (end < text.GetLength() && text[end] >= u'0' && text[end] <= u'9')
            ++end;
        return end;
    };
    for (int i = 0; i < count; ++i) {
        const CString& history = doc.TranslationHistory[i];
        int lineStart = 0;
        for (int end = history.Find(u"\r\n"); end >= 0; lineStart = end + 2, end = history.Find(u"\r\n", lineStart)) {
            // The rule's signature "@type@category@group@rule" is the first
            // "@" number "@" number "@" of the line.
            for (int at = history.Find(u'@', lineStart); at >= 0 && at < end; at = history.Find(u'@', at + 1)) {
                const int typeEnd = digits(history, at + 1);
                if (typeEnd == at + 1 || typeEnd >= end || history[typeEnd] != u'@')
                    continue;
                const int categoryEnd = digits(history, typeEnd + 1);
                if (categoryEnd == typeEnd + 1 || categoryEnd >= end || history[categoryEnd] != u'@')
                    continue;
                ++effect.ChangesByType[_ttoi(history.Mid(at + 1, typeEnd - at - 1))];
                break;
            }
        }
    }
}

void BM_GeneratePassage(benchmark::State& state)
{
    CQM1Doc& doc = GeneratorDocument();
    const std::vector<Tokens>& passage = Passage();
    CCollectedMessages messages;
    doc.LoadFeatureCache(CString());

    // A first pass outside the timing: the rules and caches are loaded as
    // after the first verse of a run, and the counters say what the grammar
    // did.
    PassageEffect effect;
    if (const char* dump = std::getenv("ZARN_BENCH_DUMP"))
        effect.Dump = std::fopen(dump, "w");
    int previous = CQM1Doc::MaxVerseTokens;
    for (size_t v = 0; v < passage.size(); ++v) {
        const int count = GenerateVerse(doc, int(v % 5) + 1, PutVerse(doc, passage[v], previous));
        effect.Tokens += static_cast<long>(passage[v].size());
        CountChanges(doc, count, effect);
        DigestVerse(doc, count, effect);
        previous = std::max(count, static_cast<int>(passage[v].size()));
    }
    effect.Messages = static_cast<long>(messages.Messages().size());
    if (effect.Dump)
        std::fclose(effect.Dump);
    std::fprintf(stderr, "passage digest %08x\n", effect.Digest);

    size_t v = 0;
    for (auto _ : state) {
        const Tokens& verse = passage[v];
        const int count = GenerateVerse(doc, int(v % 5) + 1, PutVerse(doc, verse, previous));
        previous = std::max(count, static_cast<int>(verse.size()));
        v = (v + 1) % passage.size();
    }
    state.SetItemsProcessed(state.iterations());
    const double verses = static_cast<double>(passage.size());
    state.counters["tokens/verse"] = effect.Tokens / verses;
    state.counters["messages"] = static_cast<double>(effect.Messages);
    state.counters["digest"] = static_cast<double>(effect.Digest);
    for (const auto& [type, changes] : effect.ChangesByType)
        state.counters["type" + std::to_string(type) + "/verse"] = changes / verses;
}
BENCHMARK(BM_GeneratePassage)->Unit(benchmark::kMicrosecond)->Iterations(PassageVerses);

}  // namespace
