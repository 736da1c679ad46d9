// The vocabulary quiz's next question over a full noun category (5,000
// entries, every one marked): the pick walks the whole range when few
// entries are left in the pass, which is the slow case.
#include "views/Quiz/VocabularyQuizEngine.h"

#include <benchmark/benchmark.h>

namespace {

void BM_QuizNextQuestion(benchmark::State& state)
{
    CVocabularyQuizEngine quiz;
    quiz.Seed = [] { return 1u; };
    quiz.SetRange(1, CVocabularyQuizEngine::MaxEntries, CVocabularyQuizEngine::MaxEntries);
    const auto marked = [](int) { return TRUE; };
    quiz.ResetQuiz(marked);
    // all but the last entry asked: the pick has to find the one left
    for (int p = 0; p < CVocabularyQuizEngine::MaxEntries - 1; ++p)
        quiz.NoteAsked(p);
    for (auto _ : state)
        benchmark::DoNotOptimize(quiz.PickNextEntry(marked));
}
BENCHMARK(BM_QuizNextQuestion)->Unit(benchmark::kMicrosecond);

}  // namespace
