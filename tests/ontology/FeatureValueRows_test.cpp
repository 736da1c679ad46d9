// The value rows the feature editors share: reading and writing the stored
// texts, the Character check and the suggested character.
#include <gtest/gtest.h>

#include "ontology/FeatureValueRows.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Rows = std::vector<FeatureValueRow>;
namespace F = FeatureValueRows;

// Builds the whole expected sentence, so the tests compare wording and row number together. The
// row is counted from 1, as the user sees it: index 2 in a list is row 3.
CString NotValid(const char16_t* character, int row)
{
    CString message;
    message.Format(u"The character '%s' in row %i is not a valid character.  Please use only the upper and lower case "
                   u"alphabetic characters and the numerals.",
        character, row);
    return message;
}

TEST(FeatureValueRows, ReadingTakesOneCharacterAfterEachSlashAndExamplesAlongside)
{
    // No final "|": nothing is lost; examples run out before the values.
    const Rows rows = F::Read(u"Unused/.|Past/P|Future/F", u"none|walked|");
    // Fatal on a mismatch, because the lines below index up to rows[2].
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Name, CString(u"Unused"));
    EXPECT_EQ(rows[0].Character, CString(u"."));
    EXPECT_EQ(rows[1].Example, CString(u"walked"));
    EXPECT_EQ(rows[2].Name, CString(u"Future"));
    EXPECT_EQ(rows[2].Character, CString(u"F"));
    // Examples are matched to values by position, so the third value, with only two examples
    // stored, gets an empty one.
    EXPECT_EQ(rows[2].Example, CString());
    EXPECT_TRUE(F::Read(u"", u"").empty());
}

TEST(FeatureValueRows, WritingStopsAtTheFirstEmptyRowAndOnEveryProblem)
{
    CString values = u"old", examples = u"old", message;
    // The third row is wholly empty and ends the writing. "Ignored" has no Character and would be
    // refused if it were reached.
    const Rows good = {{u"Past", u"P", u"walked"}, {u"Unspecified", u".", u""}, {u"", u"", u""}, {u"Ignored", u"", u""}};
    // FALSE selects the source side, where "." is an accepted character; the same row is refused
    // below with TRUE.
    ASSERT_TRUE(F::Write(good, FALSE, values, examples, message)) << message.ToUtf8();
    EXPECT_EQ(values, CString(u"Past/P|Unspecified/.|"));
    // An empty example still writes its "|", which keeps the examples in step with the values: two
    // rows, two bars.
    EXPECT_EQ(examples, CString(u"walked||"));

    struct Case {
        Rows rows;
        BOOL target;
        CString message;
    };
    // A row with only its name or only its character missing does not count as the empty end row;
    // it is refused with its number. "aA" fails although both letters are valid, since a value
    // takes a single character.
    const std::vector<Case> refused = {
        {{{u"Past", u"", u""}}, FALSE, u"Please enter a Character for row 1."},
        {{{u"Past", u"P", u""}, {u"", u"Q", u""}}, FALSE, u"Please enter a Value Name for row 2."},
        {{{u"Past", u"-", u""}}, TRUE,
            u"You are not able to use a dash '-' as a character value because it has special significance to this "
            u"program."},
        {{{u"Past", u"!", u""}}, TRUE,
            u"You are not able to use an exclamation mark '!' as a character value because it has special "
            u"significance to this program."},
        {{{u"Pa|st", u"P", u""}}, TRUE,
            u"You cannot include a vertical bar ('|') in the entry.  Please remove the vertical bar."},
        {{{u"Past", u"P", u"a/b"}}, FALSE,
            u"You cannot include a forward slash ('/') in the entry.  Please remove the forward slash."},
        // What the check only warned of is not stored either.
        {{{u"Past", u"P", u""}, {u"Present", u"P", u""}}, TRUE,
            u"The character 'P' has been used for a second time in row 2.  Please correct this situation."},
        {{{u"Unspecified", u".", u""}}, TRUE, NotValid(u".", 1)},
        {{{u"Past", u"aA", u""}}, FALSE, NotValid(u"aA", 1)},
    };
    for (const Case& c : refused) {
        // Set afresh for each case, so the last check shows that a refusal leaves the caller's
        // text as it was.
        values = u"old";
        message.Empty();
        EXPECT_FALSE(F::Write(c.rows, c.target, values, examples, message)) << c.message.ToUtf8();
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(values, CString(u"old"));
    }
}

TEST(FeatureValueRows, TheCheckReportsRepeatsAndForeignCharactersAndListsTheFreeOnes)
{
    // Rows below an empty one are looked at too.
    const Rows rows = {{u"A", u"a", u""}, {u"", u"", u""}, {u"B", u"#", u""}, {u"C", u"a", u""}, {u"U", u".", u""}};
    const F::CharacterCheck source = F::CheckCharacters(rows, F::SourceAlphabet);
    ASSERT_EQ(source.Messages.size(), 2u);
    // Messages come in row order, and the empty row 2 is still counted, which makes "#" row 3 and
    // the second "a" row 4.
    EXPECT_EQ(source.Messages[0], NotValid(u"#", 3));
    EXPECT_EQ(source.Messages[1],
        CString(u"The character 'a' has been used for a second time in row 4.  Please correct this situation."));
    // The used "a" and "." are missing from the free characters, which keep the alphabet's order;
    // "#" is not in the alphabet and takes nothing away.
    EXPECT_EQ(source.Free, CString(F::SourceAlphabet).Mid(1, 61));
    // "." belongs to the source side only.
    EXPECT_EQ(F::CheckCharacters(rows, F::Alphabet).Messages.size(), 3u);
}

TEST(FeatureValueRows, TheSuggestionTriesEachLetterAsItIsThenLowerThenUpper)
{
    struct Case {
        Rows taken;
        CString expected;
    };
    // Both cases of all four letters of "Past" are taken, which forces the fall back to the
    // alphabet. Names stay empty because only the characters matter here.
    const Rows allOfPast = {{u"", u"P", u""}, {u"", u"p", u""}, {u"", u"a", u""}, {u"", u"A", u""}, {u"", u"s", u""},
        {u"", u"S", u""}, {u"", u"t", u""}, {u"", u"T", u""}};
    // For "Past": P is free, so "P"; with P taken, "p"; with both taken, the next letter gives "a"
    // before "A".
    const std::vector<Case> cases = {
        {{}, u"P"},
        {{{u"", u"P", u""}}, u"p"},
        {{{u"", u"P", u""}, {u"", u"p", u""}}, u"a"},
        {allOfPast, u"b"},  // the first free one of the alphabet
    };
    for (const Case& c : cases)
        EXPECT_EQ(F::SuggestCharacter(u"Past", c.taken), c.expected);
    // "." is never suggested; with nothing free there is no suggestion.
    Rows everything;
    const CString alphabet = F::Alphabet;
    for (int i = 0; i < alphabet.GetLength(); ++i)
        everything.push_back({u"", alphabet.Mid(i, 1), u""});
    EXPECT_EQ(F::SuggestCharacter(u"...", everything), CString());
}

} // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
