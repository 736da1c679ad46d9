// The information texts of a verse word: concept, features, mapped target
// words, history and the rules that mention a concept.
#include "shared/ReferenceUtils.h"
#include "tests/views/Development/InfoFixture.h"

namespace {

const CString kCrLf = u"\r\n";

CString Repeat(char16_t c, int n)
{
    CString s;
    for (int i = 0; i < n; ++i)
        s += c;
    return s;
}

}  // namespace

TEST_F(InfoViewTest, AnIndexBelowZeroOrAnUnknownKindGivesNoText)
{
    ASSERT_GT(LoadDemoVerse(1), 0);
    for (int kind = 0; kind <= 6; ++kind)
        EXPECT_EQ(view->GetInformationText(kind, 1, -1), CString()) << kind;
    EXPECT_EQ(view->GetInformationText(0, 1, 0), CString());
    EXPECT_EQ(view->GetInformationText(6, 1, 0), CString());
}

TEST_F(InfoViewTest, LongSectionLinesBreakNearColumn120AndTagsCountAsOneColumnOrNone)
{
    const struct {
        CString text, wrapped;
    } cases[] = {
        // The first blank past column 120 takes the break; the new line
        // starts with two blanks and the blank found.
        {Repeat(u'a', 121) + u" " + Repeat(u'b', 10), Repeat(u'a', 121) + u"\r\n   " + Repeat(u'b', 10)},
        {Repeat(u'a', 119) + u" " + Repeat(u'b', 5), Repeat(u'a', 119) + u" " + Repeat(u'b', 5)},
        // A five-character tag counts as one column, "<>" as none.
        {u"<GKB>" + Repeat(u'a', 120) + u" b", u"<GKB>" + Repeat(u'a', 120) + u"\r\n   b"},
        {u"<>" + Repeat(u'a', 121) + u" b", u"<>" + Repeat(u'a', 121) + u"\r\n   b"},
        // No blank between columns 120 and 125: the break goes back to the
        // last blank before.
        {Repeat(u'a', 100) + u" " + Repeat(u'b', 40), Repeat(u'a', 100) + u"\r\n   " + Repeat(u'b', 40)},
        // A line break starts the count again.
        {Repeat(u'a', 100) + kCrLf + Repeat(u'a', 100) + u" b",
         Repeat(u'a', 100) + kCrLf + Repeat(u'a', 100) + u" b"},
        // Nothing to break at: the text stays (and the wrap ends).
        {Repeat(u'a', 300), Repeat(u'a', 300)},
        {u"   " + Repeat(u'a', 300), u"   " + Repeat(u'a', 300)},
        {CString(), CString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(view->WrapInformationLine(c.text), c.wrapped) << c.text.ToUtf8();
}

TEST_F(InfoViewTest, AThetaGridIsABoxOfItsRolesWithOptionalOnesInParentheses)
{
    const CString end = CString(u"   \t") + kCrLf;
    // An obligatory agent and an optional patient.
    EXPECT_EQ(view->FormatThetaGridBox(u"Ap_______"),
              CString(u" <GKC> \u2554") + Repeat(u'\u2550', 15) + u"\u2566" + Repeat(u'\u2550', 19) + u"\u2557" + end +
                  u" <GKC> \u2551 Agent-like NP \u2551 (Patient-like NP) \u2551" + end + u" <GKC> \u255A" +
                  Repeat(u'\u2550', 15) + u"\u2569" + Repeat(u'\u2550', 19) + u"\u255D" + end);
    // "_" leaves a role out.
    EXPECT_EQ(view->FormatThetaGridBox(u"__S"), CString(u" <GKC> \u2554") + Repeat(u'\u2550', 10) + u"\u2557" + end +
                                                    u" <GKC> \u2551 State NP \u2551" + end + u" <GKC> \u255A" +
                                                    Repeat(u'\u2550', 10) + u"\u255D" + end);
    EXPECT_EQ(view->FormatThetaGridBox(CString()), CString());
}

TEST_F(InfoViewTest, AnArgumentStructureLineReadsAsReferenceRolesWordsAndGloss)
{
    EXPECT_EQ(view->FormatArgumentStructure(u"4,8,1,1|(NPA|famine|)|(VP|happen|)|[A|(APP|)|]|(aP|~A famine came"),
              CReferenceUtils::FormatReference(8, 1, 1, 4, doc) +
                  u"  ( NP-<GKB>Agent-like<> <GKO>famine<> ) ( VP <GKO>happen<> ) [ Prop-<GKB>Participant<> "
                  u"( AdjP-Predicative ) ] ( AdvP \r\n\t\t  'A famine came'");
    // No gloss: the line ends with the two TABs.
    EXPECT_EQ(view->FormatArgumentStructure(u"4,8,1,2|(NPs"),
              CReferenceUtils::FormatReference(8, 1, 2, 4, doc) + u"  ( NP-<GKB>Source<> \r\n\t\t");
}

TEST_F(InfoViewTest, RoleExamplesAreListedOnceEachWithTheirSenseLetterSetOff)
{
    const CString examples = CString(u"1|2|3|4|5|6|manA|houseB||||||") + kCrLf + u"1|2|3|4|5|6|manA|landA|||||" + kCrLf +
                             u"1|2|3|4|5|6|womanB||||||kingA" + kCrLf;
    EXPECT_EQ(view->CollectRoleExamples(u"A", examples), CString(u"man-A, woman-B"));
    EXPECT_EQ(view->CollectRoleExamples(u"P", examples), CString(u"house-B, land-A"));
    EXPECT_EQ(view->CollectRoleExamples(u"B", examples), CString(u"king-A"));
    EXPECT_EQ(view->CollectRoleExamples(u"d", examples), CString());

    // At most 25 examples are collected.
    CString many;
    for (int i = 0; i < 30; ++i) {
        CString line;
        line.Format(u"1|2|3|4|5|6|word%dA||||||", i);
        many += line + kCrLf;
    }
    CString list = view->CollectRoleExamples(u"A", many);
    EXPECT_EQ(list.Replace(u", ", u","), 24);
}

TEST_F(InfoViewTest, ARuleListKeepsOneLinePerRule)
{
    const CString a = CString(u"features changed from@N-1A to N-1B by @10@1@Group@3@first") + kCrLf;
    const CString b = CString(u"features changed from@N-1B to N-1C by @10@1@Group@3@second") + kCrLf;
    const CString c = CString(u"features changed from@N-1A to N-1B by @4@1@Number@2@x") + kCrLf;
    const CString d = CString(u"features changed from@N-1B to N-1C by @4@1@Number@2@y") + kCrLf;
    const CString e = CString(u"moved by@7@101@Order@1") + kCrLf;
    const struct {
        CString history, kept;
    } cases[] = {
        // Two changes by one transfer rule count once, whatever follows.
        {a + b, a},
        // A spellout rule's lines count once only when all of the rest is equal.
        {c + d, c + d},
        {c + c, c},
        {a + e + b + e, a + e},
        // The last line needs no line break.
        {a + u"moved by@7@101@Order@1", a + u"moved by@7@101@Order@1"},
        {CString(), CString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(view->DecodeRuleMarker(c.history), c.kept) << c.history.ToUtf8();
}
