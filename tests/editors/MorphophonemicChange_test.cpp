// The checks OK makes of a Morphophonemic rule and the change string it
// stores.
#include "editors/Spellout/MorphophonemicChange.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/testing.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Every typed text passes the alphabet check; the texts are recorded.
struct CharacterCheck {
    std::vector<CString> Seen;
    // 1 lets a text pass; 0 plays the user cancelling the check, which makes Check return false.
    int Answer = 1;
    std::function<int(const CString&)> Fn()
    {
        // The function keeps a pointer to this object, so the CharacterCheck must outlive it.
        // Answer is read at each call, not when Fn is called.
        return [this](const CString& text) {
            Seen.push_back(text);
            return Answer;
        };
    }
};

// Builds a rule that passes Check when both affix texts are filled: tags are set, the affix
// changes, and the stem has an input but no change. Each test then alters just the settings it is
// about.
MorphophonemicChange Alphabetic(int type, const CString& affixIn, const CString& affixOut)
{
    MorphophonemicChange m;
    m.MorphemeType = type;
    m.Category = 1;
    m.AffixTags = u"PL|";
    m.AffixAlphabetic = 1;
    m.StemAlphabetic = 1;
    m.AffixChange = 1;
    m.AffixInText = affixIn;
    m.AffixOutText = affixOut;
    m.StemInText = u"a";
    return m;
}

// Every case expects exactly one message, which shows that Check stops at its first refusal and
// does not go on to report later ones.
TEST(MorphophonemicChange, ChecksRefuseInOrderWithTheirOwnWords)
{
    struct Case {
        const char* Name;
        MorphophonemicChange Rule;
        const char16_t* Message;
    };
    std::vector<Case> cases;
    // The rule is taken by value, so changing m afterwards leaves the cases already added as they
    // were.
    auto add = [&](const char* name, MorphophonemicChange m, const char16_t* message) {
        cases.push_back({name, m, message});
    };
    MorphophonemicChange m = Alphabetic(1, u"a", u"b");
    m.AffixTags.Empty();
    add("infix as prefix without tags", m, u"You must select at least one infix tag for this rule.");
    // m still has no tags from the case above; only the type differs, and with it the word used in
    // the message.
    m.MorphemeType = 5;
    add("circumfix as suffix without tags", m, u"You must select at least one circumfix tag for this rule.");
    m = Alphabetic(0, u"a", u"b");
    m.Epenthesis = TRUE;
    m.AffixOutText = u"   ";
    add("blank-only epenthesis", m, u"Please enter the characters you want to be inserted.");
    // Two inputs stand against three outputs. At least two outputs are needed to get this refusal,
    // since a single output is accepted for any number of inputs.
    m = Alphabetic(0, u"a,b", u"c,d,e");
    add("more prefix outputs", m,
        u"You have specified more prefix output environments than input environments.  Please correct this "
        u"situation.");
    m = Alphabetic(2, u"a,b,c", u"c,d");
    add("more suffix inputs (any type but Prefix says suffix)", m,
        u"You have specified more suffix input environments than output environments.  Please correct this "
        u"situation.");
    m = Alphabetic(0, u"a", u"b");
    m.StemChanges = 1;
    // Alphabetic set the stem's input to "a", so two outputs meet one input.
    m.StemOutText = u"c,d";
    add("stem outputs against no counted inputs", m,
        u"You have specified more stem output environments than input environments.  Please correct this "
        u"situation.");
    m = Alphabetic(0, u"a", u"b");
    m.AffixAlphabetic = 0;
    // Commas only separate characters, so cells holding nothing else describe no character at all.
    m.AffixInCells = {u",", u",,", u"", u"", u""};
    add("phonetic affix of commas only", m,
        u"You must specify the features for at least one character in the current form of the morpheme.");
    m = Alphabetic(0, u"a", u"b");
    m.StemAlphabetic = 0;
    m.StemInCells = {u"A,", u"", u"", u"", u""};
    m.StemChanges = 1;
    // The index is left unset. Unset cannot be 0, because 0 is a valid entry: the next test passes
    // with it.
    m.StemReduplication = TRUE;
    add("stem reduplication without a count", m,
        u"Please specify the number of characters to be reduplicated in the stem.");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CTestScript script;
        script.AnswerMessageBox(IDOK);
        CharacterCheck check;
        MorphophonemicChange::Result result;
        EXPECT_FALSE(c.Rule.Check(check.Fn(), result));
        EXPECT_EQ(script.MessageTexts(), std::vector<CString>{c.Message});
        // A refused rule must leave no change string behind that a caller could store.
        EXPECT_TRUE(result.RulesParsing.IsEmpty());
    }
    // In a category from 107 on no tag is needed.
    MorphophonemicChange untagged = Alphabetic(0, u"a", u"b");
    untagged.AffixTags.Empty();
    untagged.Category = 107;
    CharacterCheck check;
    MorphophonemicChange::Result result;
    EXPECT_TRUE(untagged.Check(check.Fn(), result));
}

TEST(MorphophonemicChange, ThePassedRuleComposesItsChangeString)
{
    CharacterCheck check;
    MorphophonemicChange::Result result;
    // A single output for several inputs is not compared.
    ASSERT_TRUE(Alphabetic(0, u" a,b ", u"c").Check(check.Fn(), result));
    // The digits are affix change 1, stem change 0, stem alphabetic 1 and affix alphabetic 1. Then
    // come affix input, affix output, stem input and stem output, parted by "^". The blanks around
    // "a,b" are gone, and the last part is empty because the stem does not change.
    EXPECT_EQ(result.RulesParsing, CString(u"1011a,b^c^a^"));
    EXPECT_EQ(result.Morpheme, CString(u"PL|"));
    EXPECT_EQ(result.Parsing, CString(u"c"));

    // Epenthesis wins over affix reduplication; stem reduplication stores
    // its entry's position; phonetic cells of commas only are written empty
    // in the stem's current form.
    MorphophonemicChange m = Alphabetic(3, u"", u"");
    m.Epenthesis = TRUE;
    m.AffixReduplication = TRUE;
    m.AffixOutText = u"n";
    m.StemAlphabetic = 0;
    m.StemInCells = {u"A,", u",", u"", u"", u""};
    m.StemChanges = 1;
    m.StemReduplication = TRUE;
    m.StemReduplicationIndex = 0;
    {
        CTestScript script;
        script.AnswerMessageBox(IDYES);  // apply to every suffix with the tags
        ASSERT_TRUE(m.Check(check.Fn(), result));
        // "*" marks stem reduplication and "1-" epenthesis. In 1101 the third digit is 0 for the
        // phonetic stem. The affix input is empty and its output is "n". The five stem cells each
        // end in "|", the lone comma written as nothing, and the final 0 is the reduplication
        // index.
        EXPECT_EQ(result.RulesParsing, CString(u"*1-1101^n^A,|||||^0"));
        EXPECT_EQ(script.MessageTexts(),
                  std::vector<CString>{u"You haven't specified any characters for the suffix.  Do you want this "
                                       u"rule to apply to all the suffixes with the specified tags?"});
    }
    // A box of blanks alone reads as empty and asks, rather than storing a
    // blank that would never match an affix or would rewrite a stem's edge
    // as though the blank stood there. No to the question stops quietly.
    {
        CTestScript no;
        no.AnswerMessageBox(IDNO);
        EXPECT_FALSE(Alphabetic(0, u"  ", u"b").Check(check.Fn(), result));
        MorphophonemicChange blankStem = Alphabetic(0, u"a", u"b");
        blankStem.StemInText = u"   ";
        // The stem question gets a scripted No of its own, apart from the one for the prefix
        // question.
        no.AnswerMessageBox(IDNO);
        EXPECT_FALSE(blankStem.Check(check.Fn(), result));
        EXPECT_EQ(no.MessageTexts(),
            (std::vector<CString>{u"You haven't specified any characters for the prefix.  Do you want this rule to "
                                  u"apply to all the prefixes with the specified tags?",
                u"You haven't specified any characters for the stem.  Do you want this rule to apply to all stems?"}));
    }
    {
        CTestScript yes;
        yes.AnswerMessageBox(IDYES);
        MorphophonemicChange blankStem = Alphabetic(0, u"a", u"b");
        blankStem.StemInText = u" ";
        ASSERT_TRUE(blankStem.Check(check.Fn(), result));
        // After Yes the blank stem is stored as an empty third part, not as a blank.
        EXPECT_EQ(result.RulesParsing, CString(u"1011a^b^^"));
    }
    // A cancelled alphabet check stops quietly too.
    CharacterCheck cancelled;
    cancelled.Answer = 0;
    EXPECT_FALSE(Alphabetic(0, u"a", u"b").Check(cancelled.Fn(), result));
}

TEST(MorphophonemicChange, BoundaryStemItemsFollowTheAffixSide)
{
    const struct {
        int Type;
        const char16_t* Expected;
    } cases[] = {
        {0, u"ab,,"}, {1, u"ab,,"}, {4, u"ab,,"},  // prefix-like: items ending "#"
        {2, u",cd,"}, {3, u",cd,"}, {5, u",cd,"},  // suffix-like: items starting "#"
    };
    // An item without "#" on the wanted side becomes empty but keeps its place. For type 0, "ab#"
    // gives "ab" while "#cd" and "ef" give nothing, hence "ab,,"; the commas keep the items lined
    // up with their positions.
    for (const auto& c : cases)
        EXPECT_EQ(MorphophonemicChange::ExtractBoundaryStemItems(u"ab#,#cd,ef", c.Type), CString(c.Expected))
            << c.Type;
    // A comma at the end opens no further environment, but an empty item between two others
    // counts: "a,b," is 2 and "a,,b" is 3.
    EXPECT_EQ(MorphophonemicChange::CountEnvironments(u"a,b,"), 2);
    EXPECT_EQ(MorphophonemicChange::CountEnvironments(u"a,,b"), 3);
    EXPECT_EQ(MorphophonemicChange::CountEnvironments(u""), 0);
}

// What the editor shows of a stored change is what OK writes back.
TEST(MorphophonemicChangeDecode, AStoredChangeReadsIntoItsSettingsAndIsWrittenBackAsItWas)
{
    // An index of -1 means no reduplication. Otherwise the index sits where the output would be: 3
    // in the affix output of the "2-" row, 2 in the stem output of the "*" row. A leading 2 means
    // affix reduplication only when a dash follows it, so "2000" in the last row does not.
    const struct {
        const char16_t* stored;
        BOOL epenthesis, affixReduplication, stemReduplication;
        int affixIndex, stemIndex;
    } cases[] = {
        {u"0000a|||||^^b|||||^", FALSE, FALSE, FALSE, -1, -1},
        {u"1-1000a|||||^xy^b|||||^", TRUE, FALSE, FALSE, -1, -1},
        {u"2-1000a||c|||^3^b|||||^", FALSE, TRUE, FALSE, 3, -1},
        {u"*0100a|||||^^b|||||^2", FALSE, FALSE, TRUE, -1, 2},
        {u"1111ab^cd^ef^gh", FALSE, FALSE, FALSE, -1, -1},
        {u"0011ab^^cd^", FALSE, FALSE, FALSE, -1, -1},
        {u"2000a|b|c|d|e|^k||||l|^f|g|h|i|j|^", FALSE, FALSE, FALSE, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.stored).ToUtf8());
        const MorphophonemicChange m = MorphophonemicChange::Decode(c.stored, 3, 1, u"PL|");
        EXPECT_EQ(m.Epenthesis, c.epenthesis);
        EXPECT_EQ(m.AffixReduplication, c.affixReduplication);
        EXPECT_EQ(m.StemReduplication, c.stemReduplication);
        EXPECT_EQ(m.AffixReduplicationIndex, c.affixIndex);
        EXPECT_EQ(m.StemReduplicationIndex, c.stemIndex);
        // No answer is scripted, since every stored change here has both an affix and a stem input
        // and Check has nothing to ask.
        CTestScript script;
        CharacterCheck check;
        MorphophonemicChange::Result result;
        ASSERT_TRUE(m.Check(check.Fn(), result));
        EXPECT_EQ(result.RulesParsing, CString(c.stored));
        // The tags are not part of the change string; they are passed to Decode beside it and must
        // come back from Check.
        EXPECT_EQ(result.Morpheme, CString(u"PL|"));
    }
    // A damaged string reads what it holds and leaves the rest empty.
    const MorphophonemicChange cut = MorphophonemicChange::Decode(u"1", 0, 1, u"");
    // The string ends after its first digit, so only the affix change is read and the stem change
    // stays 0.
    EXPECT_EQ(cut.AffixChange, 1);
    EXPECT_EQ(cut.StemChanges, 0);
    EXPECT_EQ(cut.AffixInCells[0], CString());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
