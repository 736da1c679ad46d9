#include "generator/ExecuteRules.h"

#include <gtest/gtest.h>

namespace {
namespace ZARN_UNITY_ID {

namespace {

struct MatchCase {
    int category;
    const char16_t* actual;
    const char16_t* pattern;
    int expected;
    int verseType = 0;
};

TEST(FeatureSpecifications, GroupedSpecificationsAgainstVerseLetters)
{
    const MatchCase cases[] = {
        {1, u"AXB^^", u"A,,B,^^", 1},
        {1, u"CXB^^", u"A,,B,^^", 0},
        {1, u"AXC^^", u"A,,B,^^", 0},
        // A negated letter decides its position alone.
        {1, u"B^^", u"!A,^^", 1},
        {1, u"A^^", u"!A,^^", 0},
        {1, u"C^^", u"A!B,^^", 1},
        {1, u"B^^", u"A!B,^^", 0},
        // Plain letters of a last position without its comma are never required.
        {1, u"B^^", u"A^^", 1},
        {1, u"ZBZZ^^", u",A,,,,^^", 0},
        {1, u"ZAZZ^^", u",A,,,,^^", 1},
        // A word condition against a text without "^": the word group is empty.
        {1, u"A", u"A,^^", 0},
        // Phrase and clause groups.
        {2, u"^D^", u"^D,^", 1},
        {2, u"^E^", u"^D,^", 0},
        {2, u"^^Q", u"^^Q,", 1},
        {2, u"^^R", u"^^Q,", 0},
        // In the clause group "@" and a doubled "!" are passed over.
        {2, u"^^R", u"^^@Q,", 0},
        {2, u"^^Q", u"^^@Q,", 1},
        // Phrase category codes of adpositions and conjunctions.
        {5, u"^100^", u"^100,^", 1},
        {5, u"^^", u"^100,^", 1},
        {5, u"^101X^", u"^100,^", 0},
        {6, u"^102X^", u"^102X,^", 1},
        {5, u"^101X^", u"^101Y,^", 0},
        // Other categories drop a code from the verse's phrase letters.
        {1, u"^101X^", u"^X,^", 1},
        // Source-text lists: "," before the "^" and at the list's end.
        {1, u"^^", u"^^,^!1,", 1, 0},
        {1, u"^^", u"^^,^!1,", 0, 1},
        {1, u"^^", u"^^,^01,", 1, 0},
        {1, u"^^", u"^^,^01,", 1, 1},
        {1, u"^^", u"^^,^01,", 0, 2},
        {1, u"^^", u"^^,^,", 1, 5},
        // Malformed texts: nothing is read past their end.
        {1, u"A^^", u"!", 1},
        {1, u"^^A", u"A,!", 1},
        {5, u"^1", u"^1^", 0},
        {1, u"^^", u"^^^!", 1, 3},
        {1, u"", u"", 1},
        {1, u"^^^^", u"^^^^^", 1},
    };
    for (const MatchCase& c : cases) {
        CExecuteRules engine;
        engine.VerseSourceTextType = c.verseType;
        EXPECT_EQ(engine.FeaturesMatch(c.category, c.actual, c.pattern), c.expected)
            << "category " << c.category << " actual " << CString(c.actual).ToUtf8() << " pattern "
            << CString(c.pattern).ToUtf8() << " type " << c.verseType;
    }
}

TEST(FeatureSpecifications, LettersCompareAsTheirGroupedTexts)
{
    // The letters alone, grouped for the category as the matcher groups a
    // verse label and an element: word letters before "^^", a phrase's
    // between two "^", a clause's after "^^".
    auto grouped = [](int category, const CString& letters) {
        return category < 9 ? letters + u"^^" : category <= 104 ? u"^" + letters + u"^" : u"^^" + letters;
    };
    struct LettersCase {
        int category;
        const char16_t* verse;
        const char16_t* rule;
        int verseType = 0;
    };
    const LettersCase cases[] = {
        {1, u"AXB", u"A,,B,"},
        {1, u"CXB", u"A,,B,"},
        {1, u"B", u"!A,"},
        {1, u"A", u"A!B,"},
        {1, u"", u"A,"},
        {1, u"ABC", u""},
        {2, u"AA", u"?,?,"},
        {2, u"AB", u"?,?,"},
        {5, u"101X", u"X,"},
        {102, u"101X", u"X,"},
        {102, u"DE", u",E,"},
        {102, u"DE", u",F,"},
        {105, u"Q", u"@Q,"},
        {105, u"R", u"!!Q,"},
        // Letters holding a caret split where it falls, and a third caret
        // opens a source-text list.
        {1, u"A^B", u"A,^B,"},
        {1, u"A^C", u"A,^B,"},
        {1, u"A", u"A,^^,^!1,", 1},
        {1, u"A", u"A,^^,^!1,", 0},
        {105, u"Q^", u"Q,"},
        {102, u"^", u"^^"},
    };
    for (const LettersCase& c : cases) {
        CExecuteRules letters;
        CExecuteRules texts;
        letters.VerseSourceTextType = texts.VerseSourceTextType = c.verseType;
        const int expected = texts.FeaturesMatch(c.category, grouped(c.category, c.verse), grouped(c.category, c.rule));
        EXPECT_EQ(letters.FeatureLettersMatch(c.category, std::u16string_view(c.verse), std::u16string_view(c.rule)),
                  expected)
            << "category " << c.category << " verse " << CString(c.verse).ToUtf8() << " rule "
            << CString(c.rule).ToUtf8();
        EXPECT_EQ(letters.AgreementValue, texts.AgreementValue) << CString(c.rule).ToUtf8();
    }
}

TEST(FeatureSpecifications, TheGroupsOfLongVerseTextsAreCutAtTheirCarets)
{
    // Groups of every length up to a few dozen letters, so that each "^"
    // falls at every place of a block of letters read at once.
    CExecuteRules engine;
    for (int word = 0; word < 20; ++word) {
        for (int phrase = 1; phrase < 20; ++phrase) {
            SCOPED_TRACE(testing::Message() << word << " " << phrase);
            const CString actual = CString(std::u16string(word, u'W')) + u"^P" + std::u16string(phrase - 1, u'Q') +
                                   u"^C" + std::u16string(word, u'D');
            // The phrase group's first letter, its last, and the clause's first.
            CString last;
            for (int i = 1; i < phrase; ++i)
                last += u",";
            EXPECT_EQ(engine.FeaturesMatch(101, actual, u"^P,^"), 1);
            EXPECT_EQ(engine.FeaturesMatch(101, actual, u"^Q,^"), 0);
            EXPECT_EQ(engine.FeaturesMatch(101, actual, u"^" + last + (phrase > 1 ? u"Q," : u"P,") + u"^"), 1);
            EXPECT_EQ(engine.FeaturesMatch(101, actual, u"^" + last + u",P,^"), 0);  // past the group's end
            EXPECT_EQ(engine.FeaturesMatch(105, actual, u"^^C,"), 1);
            EXPECT_EQ(engine.FeaturesMatch(105, actual, u"^^D,"), 0);
        }
    }
    // A pattern's source-text list after a clause group of any length.
    for (int clause = 0; clause < 20; ++clause) {
        SCOPED_TRACE(testing::Message() << "clause " << clause);
        const CString pattern = u"^^" + CString(std::u16string(clause, u',')) + u"C,x^01,";
        const CString actual = u"^^" + CString(std::u16string(clause, u'Z'));
        engine.VerseSourceTextType = 1;
        EXPECT_EQ(engine.FeaturesMatch(1, actual + u"C", pattern), 1);
        EXPECT_EQ(engine.FeaturesMatch(1, actual + u"D", pattern), 0);
        engine.VerseSourceTextType = 2;
        EXPECT_EQ(engine.FeaturesMatch(1, actual + u"C", pattern), 0);
        // Category 0 reads no list: "x^01" is a position of the clause
        // group that the verse does not fill.
        engine.VerseSourceTextType = 1;
        EXPECT_EQ(engine.FeaturesMatch(0, actual + u"C", pattern), 0);
    }
}

TEST(FeatureSpecifications, AgreementValueIsBoundByTheFirstQuestionMarkAndReleasedOnFailure)
{
    CExecuteRules engine;
    EXPECT_EQ(engine.FeaturesMatch(1, u"AA^^", u"?,?,^^"), 1);
    EXPECT_EQ(engine.AgreementValue, CString(u"A"));

    engine.AgreementValue.Empty();
    EXPECT_EQ(engine.FeaturesMatch(1, u"AB^^", u"?,?,^^"), 0);
    EXPECT_TRUE(engine.AgreementValue.IsEmpty());
    // A later try can bind a new value.
    EXPECT_EQ(engine.FeaturesMatch(1, u"BB^^", u"?,?,^^"), 1);
    EXPECT_EQ(engine.AgreementValue, CString(u"B"));

    // A binding made by an earlier call stays when this call fails.
    EXPECT_EQ(engine.FeaturesMatch(1, u"C^^", u"?,^^"), 0);
    EXPECT_EQ(engine.AgreementValue, CString(u"B"));

    // A refusal by a negated letter leaves the binding.
    engine.AgreementValue.Empty();
    EXPECT_EQ(engine.FeaturesMatch(1, u"A^^", u"!?,^^"), 0);
    EXPECT_EQ(engine.AgreementValue, CString(u"A"));
}

TEST(FeatureSpecifications, ElementMarks)
{
    CExecuteRules engine;
    struct {
        const char16_t* word;
        const char16_t* features;
        int mark;
        int expected;
    } cases[] = {
        {u"Aman", u"N-,,", 1, 0},   // a concept list on a word element
        {u".", u"N-,,", 1, 1},
        {u"0----", u"N-,,", 1, 1},
        {u"(", u"n-,,", 1, 1},      // a phrase element
        {u"Aman", u"N-,,", 3, 3},
        {u"Aman", u"N-,,", 2, 2},
        {u"Aman", u"&name", 1, 1},  // a named constituent has no category
    };
    for (const auto& c : cases) {
        engine.InputSourceWords[4] = c.word;
        engine.InputFeatures[4] = c.features;
        engine.WorkInts[4] = c.mark;
        EXPECT_EQ(engine.GetElementMark(4), c.expected) << CString(c.word).ToUtf8() << " " << c.mark;
    }
    EXPECT_EQ(engine.GetElementMark(-1), 0);
    EXPECT_EQ(engine.GetElementMark(250), 0);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
