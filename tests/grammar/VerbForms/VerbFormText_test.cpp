// The text forms of verb forms: the stored definitions, the test clause's
// labels, the generated word's cleaning and the names a form may have.
#include "grammar/VerbForms/VerbFormText.h"

#include <gtest/gtest.h>

#include "platform/testing.h"

namespace {
namespace ZARN_UNITY_ID {

TEST(VerbFormText, ValueLettersAndTestLabels)
{
    // Commas end positions, so an empty position still has to show: "A,,B," gives "A.B", with a
    // dot for the gap, while the comma after the last value adds nothing.
    const struct {
        const char16_t* values;
        const char16_t* letters;
    } letters[] = {{u"A,,B,", u"A.B"}, {u"A,B,", u"AB"}, {u",A,", u".A"}, {u"", u""}};
    for (const auto& c : letters)
        EXPECT_EQ(CVerbFormText::ValueLetters(c.values), CString(c.letters)) << ::testing::PrintToString(CString(c.values));

    // The carets split the values into parts. The last part labels the clause, even when it is the
    // only one, as in "C,". With two or more, the first goes between "V-00" and the verb, and a
    // middle one labels the phrase. The empty position in "A,," keeps its dot, hence "V-00A.xy".
    const struct {
        const char16_t* values;
        const char16_t* clause;
        const char16_t* phrase;
        const char16_t* verb;
    } labels[] = {
        {u"A,,^B,^C,", u"C-C", u"VP-B", u"V-00A.xy"},
        {u"A,^C,", u"C-C", u"VP-", u"V-00Axy"},
        {u"C,", u"C-C", u"VP-", u"V-00xy"},
    };
    for (const auto& c : labels) {
        CString clause, phrase, verb;
        CVerbFormText::BuildTestLabels(c.values, u"xy", clause, phrase, verb);
        EXPECT_EQ(clause, CString(c.clause)) << ::testing::PrintToString(CString(c.values));
        EXPECT_EQ(phrase, CString(c.phrase)) << ::testing::PrintToString(CString(c.values));
        EXPECT_EQ(verb, CString(c.verb)) << ::testing::PrintToString(CString(c.values));
    }
}

TEST(VerbFormText, CleaningRemovesBracketsAndPlusSignsAndEnds)
{
    // A "[" pairs with the first "]" after it, so "[[a]b]" loses "[[a]" and keeps "b]". An
    // unclosed "[" goes alone and its text stays; a "]" with no "[" before it is kept.
    const struct {
        const char16_t* generated;
        const char16_t* clean;
    } cases[] = {{u"[x]go+s[y]", u"gos"}, {u"ab[x]c", u"abc"}, {u"ka+ta", u"kata"},
                 {u"go[x", u"gox"},       {u"g]o[x]", u"g]o"}, {u"[[a]b]", u"b]"}};
    for (const auto& c : cases)
        EXPECT_EQ(CVerbFormText::CleanGeneratedForm(c.generated), CString(c.clean)) << ::testing::PrintToString(CString(c.generated));
}

TEST(VerbFormText, TheSettingIsReadAndWrittenEntryByEntry)
{
    // Each entry is name@features&width and ends with "~!~", the last one too, so the rebuilt
    // entries join without a separator. Future's leading comma is an empty first position and must
    // survive.
    const CString setting = u"Past@A,^^&150~!~Future@,B,^C,^&210~!~";
    const auto entries = CVerbFormText::ParseSetting(setting);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].name, CString(u"Future"));
    EXPECT_EQ(entries[1].features, CString(u",B,^C,^"));
    EXPECT_EQ(entries[1].width, CString(u"210"));
    CString rebuilt;
    for (const auto& e : entries)
        rebuilt += CVerbFormText::BuildEntry(e.name, e.features, e.width);
    EXPECT_EQ(rebuilt, setting);
    EXPECT_TRUE(CVerbFormText::ParseSetting(CString()).empty());
}

TEST(VerbFormText, NamesCarryingTheSeparatorsAreRefused)
{
    CTestScript script;
    EXPECT_TRUE(CVerbFormText::CheckFormName(u"Past perfect"));
    const struct {
        const char16_t* name;
        const char16_t* message;
    } cases[] = {{u"a@b", u"You can't use '@' in the name of a verb form."},
                 {u"a&b", u"You can't use '&' in the name of a verb form."},
                 {u"a~!~b", u"You can't use '~!~' in the name of a verb form."}};
    for (const auto& c : cases) {
        // The comparison below expects exactly one message, so those of earlier cases must go
        // first.
        script.ClearMessages();
        script.AnswerMessageBox(IDOK);
        EXPECT_FALSE(CVerbFormText::CheckFormName(c.name));
        EXPECT_EQ(script.MessageTexts(), std::vector<CString>{c.message});
    }
}

}  // namespace ZARN_UNITY_ID
}  // namespace
