// The suppletive-forms table of a verb form: adding, correcting and clearing
// one verb's layer, its comment and its id.
#include "grammar/VerbForms/SuppletiveForms.h"

#include <gtest/gtest.h>

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Outcome = CSuppletiveForms::Outcome;

const CString kEntry = u"Past@A,^^";

// The sample-sentence dialog answered with fixed parts.
CSuppletiveForms::CommentEditor Answer(const char16_t* first, const char16_t* second)
{
    return [=](CString& a, CString& b) {
        a = first;
        b = second;
        return TRUE;
    };
}

}  // namespace

TEST(SuppletiveForms, LayersAreAddedForEachVerbAndKeepTheTemplatesTail)
{
    CSuppletiveForms::Table table;
    EXPECT_EQ(CSuppletiveForms::Apply(table, u"7", u"goed", u"went", kEntry, TRUE, Answer(u"He went.", u"")),
              Outcome::Added);
    EXPECT_EQ(table.parsing, CString(u"7>|<1|1|>|<2|200|Past@A,^^|went (Past)|~!!~"));
    EXPECT_EQ(table.targetWord, CString(u"7,"));
    EXPECT_EQ(table.comments, CString(u"He went.~$~~!!~"));

    EXPECT_EQ(CSuppletiveForms::Apply(table, u"12", u"eated", u"ate", kEntry, TRUE, nullptr), Outcome::Added);
    EXPECT_EQ(table.parsing,
              CString(u"7>|<1|1|>|<2|200|Past@A,^^|went (Past)|~!!~12>|<1|1|>|<2|200|Past@A,^^|ate (Past)|~!!~"));
    EXPECT_EQ(table.targetWord, CString(u"7,12,"));
}

TEST(SuppletiveForms, TheOldFormIsReplacedInTheVerbsOwnCellOnly)
{
    // The old form "1" also stands in the layer's fixed cells, "2" in its
    // definition; only the verb's form cell may change.
    CSuppletiveForms::Table table{u"3>|<1|1|>|<2|200|Past@2,^^|1|~!!~5>|<1|1|>|<2|200|Past@2,^^|x|~!!~",
                                  u"a~$~b~!!~c~$~d~!!~", u"3,5,"};
    EXPECT_EQ(CSuppletiveForms::Apply(table, u"3", u"1", u"one", kEntry, FALSE, Answer(u"A", u"B")),
              Outcome::Changed);
    EXPECT_EQ(table.parsing,
              CString(u"3>|<1|1|>|<2|200|Past@2,^^|one|~!!~5>|<1|1|>|<2|200|Past@2,^^|x|~!!~"));
    EXPECT_EQ(table.comments, CString(u"A~$~B~!!~c~$~d~!!~"));

    // A form the cell doesn't hold changes nothing.
    const CSuppletiveForms::Table before = table;
    EXPECT_EQ(CSuppletiveForms::Apply(table, u"5", u"2", u"two", kEntry, FALSE, nullptr), Outcome::OldMissing);
    EXPECT_EQ(table.parsing, before.parsing);
    EXPECT_EQ(table.comments, before.comments);
}

TEST(SuppletiveForms, ClearingAFormRemovesItsLayerCommentAndId)
{
    CSuppletiveForms::Table table{u"3>|<1|1|>|<2|200|P@|a (P)|~!!~5>|<1|1|>|<2|200|P@|b|~!!~", u"x~$~y~!!~z~$~w~!!~",
                                  u"3,5,"};
    EXPECT_EQ(CSuppletiveForms::Apply(table, u"3", u"a", u"", kEntry, FALSE, nullptr), Outcome::Removed);
    EXPECT_EQ(table.parsing, CString(u"5>|<1|1|>|<2|200|P@|b|~!!~"));
    EXPECT_EQ(table.comments, CString(u"z~$~w~!!~"));
    EXPECT_EQ(table.targetWord, CString(u"5,"));
    EXPECT_EQ(CSuppletiveForms::Apply(table, u"5", u"b", u"", kEntry, FALSE, nullptr), Outcome::Removed);
    EXPECT_TRUE(table.parsing.IsEmpty());
    EXPECT_TRUE(table.targetWord.IsEmpty());

    // An empty form for a verb without a layer adds no empty layer.
    EXPECT_EQ(CSuppletiveForms::Apply(table, u"9", u"q", u"", kEntry, FALSE, nullptr), Outcome::Nothing);
    EXPECT_TRUE(table.parsing.IsEmpty());
}

TEST(SuppletiveForms, TheSampleSentenceKeepsItsSecondPartWithoutSeparator)
{
    CString a = u"old a", b = u"old b";
    CSuppletiveForms::ReadDialogText(u"new a~!~new b", a, b);
    EXPECT_EQ(a + u"/" + b, CString(u"new a/new b"));
    CSuppletiveForms::ReadDialogText(u"only", a, b);
    EXPECT_EQ(a + u"/" + b, CString(u"only/new b"));
}

}  // namespace ZARN_UNITY_ID
}  // namespace
