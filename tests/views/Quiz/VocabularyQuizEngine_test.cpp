/*
 * Drives the quiz engine with no view behind it. Each test types a one-based range, hands over a
 * reader that says which zero-based positions are marked, resets the quiz and then draws entries,
 * reporting every answer back as right or wrong. What happens when a pass runs out depends on
 * those answers, and a script object alive at that moment answers and records the message boxes.
 * The last test stands apart and checks only how lexicon entries are turned into display text.
 */
#include "views/Quiz/VocabularyQuizEngine.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/testing.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

const char16_t* const kStartingOver = u"You've now been tested on all of the words and you've anwered them all "
                                      u"correctly.  We're now beginning the quiz over again.";
const char16_t* const kNothingLeft = u"You've now been tested on all of the words and no more words are selected.  "
                                     u"Please select some words and then begin the quiz again.";

// The next entry as the view asks for it: again while the engine says -1.
int Next(CVocabularyQuizEngine& quiz, const CVocabularyQuizEngine::MarkReader& marked)
{
    // Starting at -1 gets the loop entered, and the guard stops it after ten tries, so an engine
    // that kept saying -1 would fail a test instead of hanging it.
    int p = -1;
    for (int guard = 0; guard < 10 && p == -1; ++guard)
        p = quiz.PickNextEntry(marked);
    // Only a real position counts as asked; -2, the end of the quiz, is handed back as it is.
    if (p >= 0)
        quiz.NoteAsked(p);
    return p;
}

CVocabularyQuizEngine::MarkReader Marks(std::set<int> positions)
{
    // The set is captured by value because the reader outlives this call; a reference would
    // dangle.
    return [positions](int p) { return positions.count(p) ? TRUE : FALSE; };
}

TEST(VocabularyQuizEngineTest, TypedRangesAreClampedToTheListAndTheArrays)
{
    struct Case {
        int start, end, count, wantStart, wantEnd;
    };
    // Start is pulled down to the end, so 7..3 becomes 3..3, while -5..-1 becomes 1..0, which is
    // the empty range. The end stops at the list's count and at 5000, even for a list of 6000.
    const Case cases[] = {
        {1, 9000, 5000, 1, 5000},  {0, 3, 10, 1, 3},     {7, 3, 10, 3, 3},
        {-5, -1, 10, 1, 0},        {1, 6000, 6000, 1, 5000}, {4999, 5000, 5000, 4999, 5000},
    };
    for (const Case& c : cases) {
        CVocabularyQuizEngine quiz;
        quiz.SetRange(c.start, c.end, c.count);
        EXPECT_EQ(quiz.RangeStart(), c.wantStart) << c.start << ".." << c.end;
        EXPECT_EQ(quiz.RangeEnd(), c.wantEnd) << c.start << ".." << c.end;
    }
    // an empty range selects nothing and ends at once
    CVocabularyQuizEngine quiz;
    quiz.SetRange(-5, -1, 10);
    EXPECT_FALSE(quiz.ResetQuiz([](int) { return TRUE; }));
    EXPECT_EQ(quiz.PickNextEntry([](int) { return TRUE; }), -2);
}

TEST(VocabularyQuizEngineTest, APassAsksEverySelectedEntryOnceInAnOrderTheSeedFixes)
{
    auto run = [](unsigned seed) {
        CVocabularyQuizEngine quiz;
        // The seed is fixed before the reset, so two runs on two fresh engines share nothing but
        // this number and the marks.
        quiz.Seed = [seed] { return seed; };
        quiz.SetRange(4991, 5000, 5000);  // the last nouns of a full category
        // Typed 4991..5000 is 4990..4999 here, so the first and last marks sit on the two edges of
        // the range.
        const auto marked = Marks({4990, 4992, 4995, 4999});
        EXPECT_TRUE(quiz.ResetQuiz(marked));
        std::vector<int> order;
        for (int i = 0; i < 4; ++i)
            order.push_back(Next(quiz, marked));
        return order;
    };
    CTestScript script;
    const std::vector<int> first = run(7);
    // Four draws filling a set of four prove that nothing was repeated; one duplicate would leave
    // at most three.
    EXPECT_EQ(std::set<int>(first.begin(), first.end()), (std::set<int>{4990, 4992, 4995, 4999}));
    EXPECT_EQ(run(7), first);
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST(VocabularyQuizEngineTest, PassesEndByRequeueingMissedEntriesStartingOverOrStopping)
{
    const auto one = Marks({2});
    {
        // answered correctly: the next question starts over from a reset
        CTestScript script;
        script.AnswerMessageBox(IDOK);
        CVocabularyQuizEngine quiz;
        quiz.SetRange(1, 5, 5);
        ASSERT_TRUE(quiz.ResetQuiz(one));
        ASSERT_EQ(Next(quiz, one), 2);
        EXPECT_FALSE(quiz.NoteCorrect(2, FALSE));
        EXPECT_EQ(quiz.CorrectCount(), 1);
        EXPECT_EQ(Next(quiz, one), 2);
        EXPECT_EQ(script.MessageTexts(), std::vector<CString>{kStartingOver});
        // Starting over also clears the score, which stood at 1 before the second question.
        EXPECT_EQ(quiz.CorrectCount(), 0);
    }
    {
        // answered wrongly, then right: asked again without a word, and kept
        CTestScript script;
        CVocabularyQuizEngine quiz;
        quiz.SetRange(1, 5, 5);
        ASSERT_TRUE(quiz.ResetQuiz(one));
        ASSERT_EQ(Next(quiz, one), 2);
        quiz.NoteWrong(2);
        EXPECT_EQ(Next(quiz, one), 2);
        EXPECT_TRUE(script.MessageTexts().empty());
        EXPECT_EQ(quiz.TimesAsked(2), 2);
        // The deselect option is on here, yet the earlier miss keeps the entry selected, so the
        // answer is FALSE, unlike in the next block.
        EXPECT_FALSE(quiz.NoteCorrect(2, TRUE));
        EXPECT_TRUE(quiz.Selected(2));
    }
    {
        // right at the first response with the deselect option: the quiz ends
        CTestScript script;
        script.AnswerMessageBox(IDOK);
        CVocabularyQuizEngine quiz;
        quiz.SetRange(1, 5, 5);
        ASSERT_TRUE(quiz.ResetQuiz(one));
        ASSERT_EQ(Next(quiz, one), 2);
        EXPECT_TRUE(quiz.NoteCorrect(2, TRUE));
        EXPECT_EQ(quiz.SelectedCount(), 0);
        EXPECT_EQ(quiz.PickNextEntry(Marks({})), -2);
        EXPECT_EQ(script.MessageTexts(), std::vector<CString>{kNothingLeft});
    }
}

TEST(VocabularyQuizEngineTest, TheTextsOfALexiconEntry)
{
    // The word is cut at its first bar and the second text at its bracket, then the two are joined
    // by a space. When nothing stands before the bracket, no space is added.
    EXPECT_EQ(CVocabularyQuizEngine::TargetWord(u"kimbo|kimboli|", u"la[a note"), CString(u"kimbo la"));
    EXPECT_EQ(CVocabularyQuizEngine::TargetWord(u"kimbo", u"[only a note"), CString(u"kimbo"));
    EXPECT_EQ(CVocabularyQuizEngine::TargetWord(u"kimbo", u""), CString(u"kimbo"));
    // Exactly two leading spaces are dropped: a single one stays, and three leave one.
    EXPECT_EQ(CVocabularyQuizEngine::Gloss(u"  house"), CString(u"house"));
    EXPECT_EQ(CVocabularyQuizEngine::Gloss(u" house"), CString(u" house"));
    EXPECT_EQ(CVocabularyQuizEngine::Gloss(u"   house"), CString(u" house"));
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
