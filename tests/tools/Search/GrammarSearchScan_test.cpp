// The grammar search's walk over the demo project's rules with a few rules
// of its own (group names with an apostrophe).
#include "tools/Search/GrammarSearchScan.h"

#include <gtest/gtest.h>

#include <set>

#include "document/QM1Doc.h"
#include "tests/support/MainFrameFixture.h"

namespace {
namespace ZARN_UNITY_ID {

// Opens the demo project for each test and lets the test add structure rules in a group of its
// own. Hits are then looked up by that group's name, so the demo's own rules in the same result do
// not disturb the checks.
class GrammarSearchScanTest : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        OpenWithCommand(0);
    }
    // A structure rule of a group of its own: kind 0 transfer, 9 movement.
    void AddRule(int ruleType, int kind, const CString& group, const CString& name, const CString& input,
        int sourceLanguage, const CString& ssds, int status, const CString& topics = CString())
    {
        // The group is made on the first call, and later calls add to it, so rules are numbered
        // from 1 in the order of the AddRule calls. The tests build their expected lines on that.
        // A failed assertion leaves this helper but not the test that called it.
        if (!m_doc->RuleGroupExists(ruleType, 1, group, TRUE)) {
            ASSERT_TRUE(m_doc->AddRuleGroup(ruleType, 1, group, TRUE));
        }
        m_doc->SaveStructureRule(-1, group, 1, name, CString(), input, input, sourceLanguage, ssds, CString(),
            CString(), status, CString(), CString(), CString(), CString(), 0, CString(), CString(), topics, kind,
            TRUE);
    }
    // The line ending is part of the text looked for, so a line ending in "@1" is not found in one
    // ending in "@10".
    static bool Has(const CString& hits, const CString& line) { return hits.Find(line + u"\r\n") >= 0; }
};

TEST(GrammarSearchHitLineTest, TypeCategoryGroupAndNumber)
{
    GrammarSearchRule r;
    r.RuleType = 10;
    // A rule free of category leaves that field empty, which gives the "@@" between type and
    // group.
    r.CategoryFree = TRUE;
    r.Group = u"Ruth's rules";
    r.Number = 3;
    EXPECT_EQ(CGrammarSearchScan::HitLine(r), u"@@10@@Ruth's rules@3");
    // With a category the line reads type 4, category 1, group, number 2. The apostrophe in the
    // group name passes through unchanged.
    r.RuleType = 4;
    r.Category = 1;
    r.CategoryFree = FALSE;
    r.Number = 2;
    EXPECT_EQ(CGrammarSearchScan::HitLine(r), u"@@4@1@Ruth's rules@2");
    EXPECT_EQ(CGrammarSearchScan::StepCategories(4).back(), 106);
    EXPECT_EQ(CGrammarSearchScan::StepCategories(3).size(), 13u);
}

TEST_F(GrammarSearchScanTest, SourceConceptsInStructureRulesWithTheSourceLanguageFilter)
{
    // One noun inside a phrase inside a clause. The letter before "famine" is the sense, and the
    // target item after the last "~|" is empty.
    const CString famine = u"{~|c-\r\n(~|n-\r\nAfamine~|N-~|\r\n)~|\r\n}~|";
    // This rule and the next hold the same structure and differ in source language, -1 and 1, so a
    // different result for them comes from the filter alone.
    AddRule(10, 0, u"Ruth's rules", u"  famine", famine, -1, u"0000", 1);
    AddRule(10, 0, u"Ruth's rules", u"  Greek famine", famine, 1, u"0000", 1);
    AddRule(10, 0, u"Ruth's rules", u"  land", u"{~|c-\r\nAland~|N-~|\r\n}~|", -1, u"0000", 1);
    CGrammarSearchScan scan(*m_doc);
    scan.SourceTextType = 4;
    // Target words: the target items of the structures' noun lines.
    AddRule(10, 0, u"Ruth's rules", u"  target", u"{~|c-\r\nAfamine~|N-~|17,18\r\n}~|", -1, u"0000", 1);
    // The fourth rule was added after the scan object was made and is still found, so searches
    // read the document when they run. The target item "17,18" is compared word by word: 18 is
    // found, but 1 is not, although both numbers begin with it.
    EXPECT_TRUE(Has(scan.SearchTargetWord(1, u"18"), u"@@10@@Ruth's rules@4"));
    EXPECT_FALSE(Has(scan.SearchTargetWord(1, u"1"), u"@@10@@Ruth's rules@4"));
    EXPECT_FALSE(Has(scan.SearchTargetWord(2, u"18"), u"@@10@@Ruth's rules@4"));
    EXPECT_TRUE(scan.SearchTargetWord(1, u"").IsEmpty());
    CString hits = scan.SearchSourceConcept(1, u"Afamine");
    EXPECT_TRUE(Has(hits, u"@@10@@Ruth's rules@1"));
    EXPECT_FALSE(Has(hits, u"@@10@@Ruth's rules@2"));
    EXPECT_FALSE(Has(hits, u"@@10@@Ruth's rules@3"));
    // The filter can be changed between searches on one scan: type 4 passed over the rule with
    // source language 1, and type 1 finds it.
    scan.SourceTextType = 1;
    hits = scan.SearchSourceConcept(1, u"Afamine");
    EXPECT_TRUE(Has(hits, u"@@10@@Ruth's rules@2"));
    // Another sense, another category or no concept: nothing.
    EXPECT_EQ(scan.SearchSourceConcept(1, u"Bfamine").Find(u"Ruth's"), -1);
    EXPECT_EQ(scan.SearchSourceConcept(2, u"Afamine").Find(u"Ruth's"), -1);
    EXPECT_TRUE(scan.SearchSourceConcept(1, u"").IsEmpty());
}

TEST_F(GrammarSearchScanTest, RulePropertiesAndTheirOffRules)
{
    const CString s = u"{~|c-\r\n}~|";
    // The second digit of "0200" is what the nominal search looks at: 2 here and 3 in the third
    // rule are hits, 0 in the second is not. The last argument files this rule under topic 3.
    AddRule(10, 0, u"Naomi's rules", u"  marked", s, -1, u"0200", 1, u"3");
    AddRule(10, 0, u"Naomi's rules", u"  unmarked", s, -1, u"0000", 1);
    AddRule(10, 0, u"Naomi's rules", u"  off", s, -1, u"0300", 0);
    CGrammarSearchScan scan(*m_doc);
    scan.SourceTextType = 4;

    const CString nominal = scan.SearchSameOrDifferentNominal();
    EXPECT_TRUE(Has(nominal, u"@@10@@Naomi's rules@1"));
    EXPECT_FALSE(Has(nominal, u"@@10@@Naomi's rules@2"));
    // The third rule is off, with status 0, and this search lists it all the same.
    EXPECT_TRUE(Has(nominal, u"@@10@@Naomi's rules@3"));

    // An off transfer rule is passed over by both searches.
    const CString noTopics = scan.SearchRulesWithoutGrammarTopics();
    // The first rule is left out because it has a topic, the third because it is off.
    EXPECT_FALSE(Has(noTopics, u"@@10@@Naomi's rules@1"));
    EXPECT_TRUE(Has(noTopics, u"@@10@@Naomi's rules@2"));
    EXPECT_FALSE(Has(noTopics, u"@@10@@Naomi's rules@3"));
    const CString noReferences = scan.SearchRulesWithoutReferences();
    EXPECT_TRUE(Has(noReferences, u"@@10@@Naomi's rules@2"));
    EXPECT_FALSE(Has(noReferences, u"@@10@@Naomi's rules@3"));

    // Each rule is listed once, the word morphophonemic ones included.
    const CString all = scan.Walk({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, FALSE, [](const GrammarSearchRule&) {
        return TRUE;
    });
    int start = 0;
    std::set<std::u16string> seen;
    while (start < all.GetLength()) {
        const int end = all.Find(u"\r\n", start);
        // Without this stop a missing line ending would give end = -1 and start = 1, and the loop
        // would never finish.
        ASSERT_GE(end, 0);
        // The insertion reports false when the line is already in the set, which means that a rule
        // was listed twice.
        EXPECT_TRUE(seen.insert(all.Mid(start, end - start).GetString()).second) << all.Mid(start, end - start).ToUtf8();
        start = end + 2;
    }
    // More than four lines means that the walk also reached rules other than the three added here.
    EXPECT_GT(seen.size(), 4u);
}

TEST_F(GrammarSearchScanTest, EveryRuleIsReadByItsTypesReaderAndNamesAndCommentsAreSearchedWithoutCase)
{
    ASSERT_TRUE(m_doc->AddRuleGroup(10, 1, u"Orpah's rules", TRUE));
    // The name and the comment mix upper and lower case, so the searches below succeed only if
    // case is ignored.
    m_doc->SaveStructureRule(-1, u"Orpah's rules", 1, u"  Famine first", CString(), u"{~|c-\r\n}~|",
        u"{~|c-\r\n}~|", -1, CString(), u"Moves the LAND to the front", CString(), 1, CString(), CString(),
        CString(), CString(), 0, CString(), CString(), CString(), 0, TRUE);
    CGrammarSearchScan scan(*m_doc);
    // The demo grammar's rules of every type, each read by its own reader.
    std::set<int> types;
    CString unread;
    // The walk serves as a visitor here: the work is done inside the function, and FALSE keeps the
    // hit list empty.
    scan.Walk({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, FALSE, [&](const GrammarSearchRule& r) -> BOOL {
        GrammarSearchRuleFields f;
        // Failures are gathered instead of stopping at the first, so the message names all the
        // rules that could not be read or have no name.
        if (!scan.ReadRule(r, f) || f.Name.IsEmpty())
            unread += CGrammarSearchScan::HitLine(r) + u" ";
        types.insert(r.RuleType);
        return FALSE;
    });
    EXPECT_TRUE(unread.IsEmpty()) << unread.ToUtf8();
    // Guards the check above, which would also pass if the walk met few rules or none.
    EXPECT_GE(types.size(), 4u);

    for (const char16_t* text : {u"famine", u"  FAMINE", u"the land"})
        EXPECT_TRUE(Has(scan.SearchRuleNamesAndComments(text), u"@@10@@Orpah's rules@1")) << CString(text).ToUtf8();
    // "orpah" stands in the group name, which this search does not read.
    EXPECT_FALSE(Has(scan.SearchRuleNamesAndComments(u"orpah"), u"@@10@@Orpah's rules@1"));
    EXPECT_TRUE(scan.SearchRuleNamesAndComments(u"  ").IsEmpty());
}

TEST_F(GrammarSearchScanTest, MorphemesMorphemeLabelsAndLexicalFormsOfTheDemoGrammar)
{
    CGrammarSearchScan scan(*m_doc);
    const struct {
        const char16_t* morpheme;
        std::vector<const char16_t*> hits;
    } morphemes[] = {
        {u"s", {u"@@4@1@Number@2"}},          // a simple suffix
        {u"ed", {u"@@4@2@Tense@4"}},
        {u"`s", {u"@@6@101@Possessive@1"}},   // a clitic
        {u"a", {u"@@5@@Indefinite Article@1"}},  // a word morphophonemic input, not the article's word
        {u"was", {}},                         // a whole-word spellout is no morpheme
    };
    for (const auto& c : morphemes) {
        const CString hits = scan.SearchMorpheme(c.morpheme);
        // The whole result is compared, so an extra hit or another order fails as well; a morpheme
        // with no hits expects an empty text.
        CString expected;
        for (const char16_t* h : c.hits)
            expected += CString(h) + u"\r\n";
        EXPECT_EQ(hits, expected) << CString(c.morpheme).ToUtf8();
    }
    EXPECT_TRUE(scan.SearchMorpheme(u"").IsEmpty());

    // The same word gives different rules in the two searches: as a label "Plural" is in rule 2 of
    // the group, as a lexical form below in rule 1.
    EXPECT_EQ(scan.SearchMorphemeLabel(u"Plural"), u"@@4@1@Number@2\r\n");
    EXPECT_EQ(scan.SearchMorphemeLabel(u"Past"), u"@@4@2@Tense@4\r\n@@4@2@Tense@5\r\n@@4@2@Tense@6\r\n");
    // The label must match in full; its beginning is not enough.
    EXPECT_TRUE(scan.SearchMorphemeLabel(u"Plura").IsEmpty());
    EXPECT_TRUE(scan.SearchMorphemeLabel(u" ").IsEmpty());

    EXPECT_EQ(scan.SearchLexicalForm(1, u"Plural"), u"@@4@1@Number@1\r\n");
    EXPECT_EQ(scan.SearchLexicalForm(2, u"Past"), u"@@4@2@Tense@3\r\n");
    // "Past" is a form of category 2, so a search in category 1 finds nothing.
    EXPECT_TRUE(scan.SearchLexicalForm(1, u"Past").IsEmpty());
}

TEST_F(GrammarSearchScanTest, UserDefinedWordLabelsInsertedByStructureRules)
{
    ASSERT_TRUE(m_doc->AddRuleGroup(10, 1, u"Boaz's rules", TRUE));
    const CString s = u"{~|c-\r\n}~|";
    // The inserted words are one to a line, with the label between "&" and the first "~!~".
    // Honorific is on the second line, so a search that stopped after the first would miss it.
    m_doc->SaveStructureRule(-1, u"Boaz's rules", 1, u"  inserts", CString(), s, s, -1, CString(), CString(),
        CString(), 1, CString(), u"&Relativizer~!~6~!~who\r\n&Honorific~!~1~!~sir", CString(), CString(), 0, CString(), CString(), CString(), 0,
        TRUE);
    CGrammarSearchScan scan(*m_doc);
    // The label is also accepted with a word and " - " in front of it.
    for (const char16_t* label : {u"Honorific", u"x - Honorific"})
        EXPECT_TRUE(Has(scan.SearchWordLabel(label), u"@@10@@Boaz's rules@1")) << CString(label).ToUtf8();
    EXPECT_FALSE(Has(scan.SearchWordLabel(u"Honor"), u"@@10@@Boaz's rules@1"));
    EXPECT_TRUE(scan.SearchWordLabel(u" ").IsEmpty());
}

TEST_F(GrammarSearchScanTest, SemanticFeaturesOfTheChosenCategoryOnly)
{
    // Three constituents with a value each: S in the third position of the clause, B in the second
    // position of the noun, A in the first position of the verb. A search must pair the right
    // category with the right position.
    AddRule(10, 0, u"Mahlon's rules", u"  marked noun", u"[~|c-,,S,\r\nAfamine~|N-,B,\r\nrun~|V-A,\r\n]~|c-", -1,
        u"0000", 1);
    CGrammarSearchScan scan(*m_doc);
    scan.SourceTextType = 4;
    const struct {
        int category;
        const char16_t* wanted;
        bool hit;
    } cases[] = {
        {1, u",B,^^", true},     // the noun's value
        {1, u",C,^^", false},    // another value
        {2, u",B,^^", false},    // the verb has none such
        {2, u"A,^^", true},
        {105, u"^^,,S,", true},  // the clause
        {105, u"^^,,S", true},   // a last position without its comma
    };
    for (const auto& c : cases)
        EXPECT_EQ(Has(scan.SearchSemanticFeatures(c.category, c.wanted), u"@@10@@Mahlon's rules@1"), c.hit)
            << c.category << " " << CString(c.wanted).ToUtf8();
    // The source side has analysing rules of its own, not the project's.
    EXPECT_FALSE(Has(scan.SearchSourceSemanticFeatures(1, u",B,^^"), u"@@10@@Mahlon's rules@1"));
    // The flag has to be TRUE once the source side search is over, so that a later search with the
    // same scan object looks at the target side.
    EXPECT_TRUE(scan.TargetSide);
}

TEST_F(GrammarSearchScanTest, PhoneticFeaturesOfWordMorphophonemicRules)
{
    ASSERT_TRUE(m_doc->AddRuleGroup(5, 1, u"Obed's rules", TRUE));
    // The assertion returns from the lambda alone, which is allowed because the lambda returns
    // nothing; the test goes on after a failure.
    auto add = [&](const CString& name, const CString& phonetic, const CString& input, const CString& output) {
        ASSERT_TRUE(m_doc->SaveWordMorphophonemicRule(-1, u"Obed's rules", 1, name, CString(), CString(), 0, phonetic,
            input, output, CString(), CString(), 1, CString(), CString(), CString(), CString(), CString(), CString()));
    };
    // After the leading "0" come two items, ",V," and "A,", each closed by "^".
    add(u"  environment", u"0,V,^A,^", u"x", u"y");   // its environment features
    add(u"  not examined", u"1,V,^", u"x", u"y");     // "1": only the input and output count
    // The feature is in the input, so the leading "1" does not hide it.
    add(u"  input", u"1", u",,N^", u"y");
    add(u"  unclosed", u"0,V,", u"x", u"y");          // an item no "^" closes is not read
    CGrammarSearchScan scan(*m_doc);
    const CString hits = scan.SearchPhoneticFeatures(u",V,");
    EXPECT_TRUE(Has(hits, u"@@5@@Obed's rules@1"));
    EXPECT_FALSE(Has(hits, u"@@5@@Obed's rules@2"));
    EXPECT_FALSE(Has(hits, u"@@5@@Obed's rules@4"));
    EXPECT_TRUE(Has(scan.SearchPhoneticFeatures(u",,N"), u"@@5@@Obed's rules@3"));
    // "A," is the second item of the first rule, so reading must go on past the first "^".
    EXPECT_TRUE(Has(scan.SearchPhoneticFeatures(u"A,"), u"@@5@@Obed's rules@1"));
}

// The topic and target word searches walk the word morphophonemic rules a
// second time: each such hit is in the list twice; the other searches once.
TEST_F(GrammarSearchScanTest, WordMorphophonemicRulesAreWalkedAgainByTopicAndTargetWordSearches)
{
    // Pairs a topic name with its number. The rules store the number, so a search for "agreement"
    // has to find the rule filed under 2.
    m_doc->SetRuleTopics(u"order/1|agreement/2|");
    ASSERT_TRUE(m_doc->AddRuleGroup(5, 1, u"Jesse's rules", TRUE));
    auto add = [&](const CString& name, const CString& trigger, const CString& excluded, const CString& topics) {
        ASSERT_TRUE(m_doc->SaveWordMorphophonemicRule(-1, u"Jesse's rules", 1, name, trigger, CString(), 0,
            CString(), u"x", u"y", CString(), CString(), 1, CString(), excluded, CString(), CString(), topics,
            CString()));
    };
    add(u"  filed", u"Q17", CString(), u"2");
    // Two excluded words, each with its category digit in front: Q40 for category 1 and Q41 for
    // category 2.
    add(u"  unfiled", CString(), u".1Q40,2Q41", CString());
    CGrammarSearchScan scan(*m_doc);
    // Counts how often a whole line occurs, where Has would not tell one hit from two. Each new
    // search starts one character after the last find.
    const auto count = [](const CString& hits, const CString& line) {
        int n = 0;
        for (int at = hits.Find(line + u"\r\n"); at >= 0; at = hits.Find(line + u"\r\n", at + 1))
            ++n;
        return n;
    };
    const CString filed = u"@@5@@Jesse's rules@1", unfiled = u"@@5@@Jesse's rules@2";
    EXPECT_EQ(count(scan.SearchGrammarTopics(u"agreement"), filed), 2);
    EXPECT_EQ(count(scan.SearchRulesWithoutGrammarTopics(), unfiled), 2);
    // Zero, not two: this rule has a topic, so neither walk may list it.
    EXPECT_EQ(count(scan.SearchRulesWithoutGrammarTopics(), filed), 0);
    EXPECT_EQ(count(scan.SearchTargetWord(1, u"Q17"), filed), 2);
    // An excluded word counts for the category its digit names.
    EXPECT_EQ(count(scan.SearchTargetWord(2, u"Q41"), unfiled), 2);
    EXPECT_EQ(count(scan.SearchTargetWord(1, u"Q41"), unfiled), 0);
    EXPECT_EQ(count(scan.SearchTargetWord(1, u"Q40"), unfiled), 2);
    // Names and comments, and references, walk every rule type once.
    EXPECT_EQ(count(scan.SearchRuleNamesAndComments(u"filed"), filed), 1);
    EXPECT_EQ(count(scan.SearchRulesWithoutReferences(), unfiled), 1);
}

// Feature values and morphemes inside spellout rules' parsing and a feature
// copying rule's source feature.
TEST_F(GrammarSearchScanTest, SpelloutParsingAndCopiedSourceFeatures)
{
    const CString group = u"Ruth's forms";
    ASSERT_TRUE(m_doc->AddRuleGroup(4, 1, group, TRUE));
    auto spellout = [&](int kind, const CString& name, const CString& parsing) {
        ASSERT_TRUE(m_doc->SaveSpelloutRule(-1, 1, group, kind, name, 0, parsing, CString(), CString(), CString(),
            CString(), TRUE, CString(), CString(), CString(), CString(), CString(), CString(), CString(), CString(),
            1, FALSE));
    };
    // Morphophonemic rules: d4 "0" reads P1 and P2, d3 "0" P3 and P4, five items each.
    spellout(1, u"  first part", u"0000x|,V,|||^|||||^|||||^|||||");
    // Both switches are "1", so the value goes unread although it starts all four parts.
    spellout(1, u"  both off", u"0011,V,|||||^,V,|||||^,V,|||||^,V,|||||");
    // The last digit "1" shuts out P1 and P2. P3 is empty, so the rule is found through P4 alone.
    spellout(1, u"  third part", u"0001,V,|||||^,V,|||||^|||||^,V,|||||");
    // Five bars come before ",V,", which makes it the sixth item, one past those that are read.
    spellout(1, u"  sixth item", u"0000|||||,V,|^|||||^|||||^|||||");
    // Phrase Builder rules: the layer's own name, at the start, is no morpheme.
    spellout(4, u"  named after it", u"|ing|x>|<");
    spellout(4, u"  using it", u"|layer|ing|>|<");
    CGrammarSearchScan scan(*m_doc);
    const CString phonetic = scan.SearchPhoneticFeatures(u",V,");
    // The numbers follow the order of the spellout calls above; the two Phrase Builder rules are
    // therefore 5 and 6.
    const struct {
        int n;
        bool hit;
    } phoneticCases[] = {{1, true}, {2, false}, {3, true}, {4, false}};
    for (const auto& c : phoneticCases) {
        CString line;
        line.Format(u"@@4@1@%s@%d", group, c.n);
        EXPECT_EQ(Has(phonetic, line), c.hit) << c.n;
    }
    const CString morphemes = scan.SearchMorpheme(u"ing");
    EXPECT_FALSE(Has(morphemes, u"@@4@1@" + group + u"@5"));
    EXPECT_TRUE(Has(morphemes, u"@@4@1@" + group + u"@6"));

    // A feature copying rule of nouns copies the first noun feature: found by
    // that feature of nouns, not by a verb's feature at the same place.
    const CString copying = u"Naomi's copies";
    ASSERT_TRUE(m_doc->AddRuleGroup(1, 1, copying, TRUE));
    const CString feature = m_doc->GetFeatureName(1, 1, FALSE, CString());
    // An empty name would leave the rule below without a source feature, and the checks after it
    // would prove nothing.
    ASSERT_FALSE(feature.IsEmpty());
    m_doc->SaveFeatureCopyingRule(-1, 1, copying, u"  copies", 1, u"x^" + feature + u"^", CString(), CString(),
        CString(), CString(), TRUE, CString(), CString(), CString(), CString(), CString(), 0, CString());
    // The rule names a feature but no value, and Z occurs nowhere in it. What counts is the filled
    // position: the first one is a hit, while ",Z^^" fills the second and is not.
    EXPECT_TRUE(Has(scan.SearchSemanticFeatures(1, u"Z^^"), u"@@1@1@" + copying + u"@1"));
    EXPECT_FALSE(Has(scan.SearchSemanticFeatures(1, u",Z^^"), u"@@1@1@" + copying + u"@1"));
    EXPECT_FALSE(Has(scan.SearchSemanticFeatures(2, u"Z^^"), u"@@1@1@" + copying + u"@1"));
}

}  // namespace ZARN_UNITY_ID
}  // namespace
