// CString costs on the paths that run per word and per rule in the generator.
#include "platform/afx/String.h"
#include "platform/afx/StringArray.h"

#include <benchmark/benchmark.h>

namespace {

// Shared by the benchmarks below, which must not change it. It has two '^' and three lower-case
// "the", and the work done per pass depends on both counts.
const CString kVerse(u"In the beginning God created the heavens and the earth|N|Verb-Past~!@#one^two^three");

void BM_FormatMixed(benchmark::State& state)
{
    // Kept outside the loop, so each pass formats into a string that already holds the previous
    // result.
    CString s;
    int n = 0;
    for (auto _ : state) {
        ++n;
        s.Format(u"%s-%d:%i %5.2f", kVerse, n, n * 3, 1.5);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_FormatMixed);

void BM_FormatInt(benchmark::State& state)
{
    CString s;
    int n = 0;
    for (auto _ : state) {
        s.Format(u"%d", ++n);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_FormatInt);

void BM_FindMidSplit(benchmark::State& state)
{
    for (auto _ : state) {
        int start = 0, parts = 0;
        // Takes the text before each '^', so "three", after the last one, is not counted and parts
        // ends at 2. Moving start past the separator is what ends the loop: without it the same
        // '^' would be found again.
        for (int at = kVerse.Find(u'^', start); at != -1; at = kVerse.Find(u'^', start)) {
            CString part = kVerse.Mid(start, at - start);
            benchmark::DoNotOptimize(part);
            start = at + 1;
            ++parts;
        }
        benchmark::DoNotOptimize(parts);
    }
}
BENCHMARK(BM_FindMidSplit);

void BM_Tokenize(benchmark::State& state)
{
    for (auto _ : state) {
        int pos = 0;
        // The end shows in pos, which becomes -1 when no token is left, and not in the returned
        // string.
        for (CString t = kVerse.Tokenize(u" |^", pos); pos != -1; t = kVerse.Tokenize(u" |^", pos))
            benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_Tokenize);

void BM_Replace(benchmark::State& state)
{
    for (auto _ : state) {
        // Replace works in place, so each pass needs its own copy; on a reused string the second
        // pass would find no "the" left to replace.
        CString s(kVerse);
        benchmark::DoNotOptimize(s.Replace(u"the", u"THE"));
    }
}
BENCHMARK(BM_Replace);

void BM_CompareNoCase(benchmark::State& state)
{
    // Differs from kVerse in case alone, so the comparison cannot stop early at a mismatch and has
    // to run through the whole text.
    CString upper(kVerse);
    upper.MakeUpper();
    for (auto _ : state)
        benchmark::DoNotOptimize(kVerse.CompareNoCase(upper));
}
BENCHMARK(BM_CompareNoCase);

void BM_Concatenate(benchmark::State& state)
{
    const CString a(u"source"), b(u"target");
    for (auto _ : state) {
        // Four joins, mixing strings, a literal and a single character, for a result of 20
        // characters.
        CString s = a + u"|" + b + u'^' + a;
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_Concatenate);

void BM_ArraySetSizeAndFill(benchmark::State& state)
{
    for (auto _ : state) {
        CStringArray a;
        a.SetSize(500, -1);
        // The lengths cycle through 0 to 19, so every twentieth element is an empty string.
        for (INT_PTR i = 0; i < a.GetSize(); ++i)
            a[i] = kVerse.Left(static_cast<int>(i % 20));
        benchmark::DoNotOptimize(a.GetData());
    }
}
BENCHMARK(BM_ArraySetSizeAndFill);

}  // namespace
