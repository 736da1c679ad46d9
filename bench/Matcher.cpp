// The input-structure matcher, the generator's inner loop: a 250-entry
// structure and a structure of many phrases, matched against a 60-token verse;
// and the output structure of a match applied to the verse.
#include <benchmark/benchmark.h>

#include "bench/support/BenchFolder.h"
#include "document/QM1Doc.h"
#include "generator/ExecuteRules.h"

namespace {

struct MatcherBench {
    CQM1Doc doc;
    CExecuteRules engine;

    MatcherBench()
    {
        // The output side reads the project's feature definitions.
        static const bool copied = [] {
            bench::CopyBuilt("English.mdb");
            bench::CopyBuilt("Ontology.mdb");
            return true;
        }();
        (void)copied;
        doc.CurrentLanguage = u"English";
        static const char16_t* const names[15] = {
            u"1;Object;O;Noun;N;",           u"2;Event;E;Verb;V;",
            u"3;Attribute;A;Adjective;Adj;", u"4;Manner;M;Adverb;Adv;",
            u"5;Relation;R;Adposition;Adp;", u"6;Connective;Cn;Conjunction;Con;",
            u"7;Phrasal;Ph;Pronoun;Pro;",    u"8;Particle;Pt;Particle;Par;",
            u"101;Object Phrase;OP;Noun Phrase;NP;", u"102;Event Phrase;EP;Verb Phrase;VP;",
            u"103;Attribute Phrase;AP;Adjective Phrase;AdjP;", u"104;Manner Phrase;MP;Adverb Phrase;AdvP;",
            u"105;Proposition;P;Clause;C;",  u"110;Period;Pd;Period;.;",
            u"120;Title;T;Title;T;",
        };
        doc.SyntacticNameTable.SetSize(15);
        for (int i = 0; i < 15; ++i)
            doc.SyntacticNameTable[i] = names[i];
        if (doc.TranslationSourceWords.GetSize() < CQM1Doc::MaxVerseTokens)
            doc.AllocateWorkingArrays();
        Fill();
        engine.Document = &doc;
        engine.CurrentPosition = 1;
        engine.CurrentRuleType = 10;
        engine.CurrentCategory = 2;
    }

    // { run (NP big dog) x 14 old }: 60 tokens.
    void Fill()
    {
        int n = 0;
        auto add = [&](const char16_t* word, const char16_t* label) {
            doc.TranslationSourceWords[n] = word;
            doc.TranslationFeatures[n] = label;
            ++n;
        };
        add(u"{", u"C-D");
        add(u"run", u"V-1AP");
        for (int i = 0; i < 14; ++i) {
            add(u"(", u"NP-S");
            add(u"big", u"Adj-1A");
            add(u"dog", u"N-1AbS");
            add(u")", u"");
        }
        add(u"old", u"Adj-1A");
        add(u"}", u"");
        for (int i = 0; i < n; ++i) {
            doc.TranslationTargetWords[i] = doc.TranslationSourceWords[i];
            doc.TranslationHistory[i].Empty();
            doc.TranslationEntryIndexes[i] = -1;
        }
        for (int i = n; i < n + 20; ++i) {
            doc.TranslationSourceWords[i].Empty();
            doc.TranslationFeatures[i].Empty();
            doc.TranslationTargetWords[i].Empty();
        }
        engine.WordCount = n;
        engine.CurrentPosition = 1;
    }

    void Load(const CString& structure)
    {
        engine.InputElementCount = engine.LoadInputStructure(structure);
        engine.SetNominalIndices(u"");
    }
};

// The trigger verb and 247 optional particles, each sought over the clause.
void BM_MatchWideStructure(benchmark::State& state)
{
    MatcherBench b;
    CString s = u"{~|c-\r\nArun~|V-";
    for (int i = 0; i < 247; ++i)
        s += u"\r\n&.~|r-";
    s += u"\r\n}~|";
    b.Load(s);
    if (b.engine.InputElementCount != 250)
        state.SkipWithError("structure not loaded");
    for (auto _ : state)
        benchmark::DoNotOptimize(b.engine.MatchInputStructure(FALSE));
}
BENCHMARK(BM_MatchWideStructure);

// The trigger verb followed by fourteen noun phrases, each with its words;
// with collect-all every phrase is gathered for every element.
void BM_MatchPhrases(benchmark::State& state)
{
    MatcherBench b;
    CString s = u"{~|c-\r\nArun~|V-";
    for (int i = 0; i < 14; ++i)
        s += u"\r\n(~|n-S,\r\n&.~|A-\r\n.~|N-S,\r\n)~|";
    s += u"\r\n}~|";
    b.Load(s);
    const BOOL collectAll = state.range(0) != 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(b.engine.MatchInputStructure(collectAll));
}
BENCHMARK(BM_MatchPhrases)->Arg(0)->Arg(1);

// The fourteen phrases matched, then the output structure applied: every
// noun's number changed, and a particle inserted after the verb. The verse
// is put back before each round.
void BM_ApplyOutputStructure(benchmark::State& state)
{
    MatcherBench b;
    CString in = u"{~|c-\r\nArun~|V-";
    CString out = u"{~|c-~|~|\r\nArun~|V-~|~|\r\nAnot~|r-~|~|1";
    for (int i = 0; i < 14; ++i) {
        in += u"\r\n(~|n-S,\r\n&.~|A-\r\n.~|N-S,\r\n)~|";
        out += u"\r\n(~|n-~|~|\r\n.~|A-~|~|\r\n.~|N-P,~|~|\r\n)~|~|~|";
    }
    in += u"\r\n}~|";
    out += u"\r\n}~|~|~|";
    b.Load(in);
    int words = 0;
    for (auto _ : state) {
        b.Fill();
        if (b.engine.MatchInputStructure(FALSE) != 1) {
            state.SkipWithError("the structure was not found");
            break;
        }
        b.engine.OutputEntryCount = b.engine.LoadOutputStructure(out);
        b.engine.ApplyOutputStructure(b.engine.OutputEntryCount, u"@10@2@Bench@1\r\n");
        words = b.engine.WordCount;
    }
    if (words != 61)
        state.SkipWithError("the output structure was not applied");
}
BENCHMARK(BM_ApplyOutputStructure);

}  // namespace
