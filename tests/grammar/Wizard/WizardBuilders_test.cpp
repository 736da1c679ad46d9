// The wizard's pure builders: category names, feature conditions over given
// feature positions, and the input and output structures of movement rules.
#include <gtest/gtest.h>

#include "grammar/Wizard/GrammarWizardDlg.h"
#include "platform/testing.h"

namespace {
namespace ZARN_UNITY_ID {

TEST(WizardBuilders, CategoryNamesBySwitchesAndPlurals)
{
    // The three switches say which groups may match. A name from a group that is off gives 0:
    // "noun phrases" with only words on does not fall back to "noun". Case is ignored, and one
    // plural "s" is accepted but not two, as "nounss" shows. Relative and subordinate clauses
    // share 105 with plain clauses.
    const struct {
        const char16_t* name;
        BOOL words, phrases, clauses;
        int category;
    } cases[] = {
        {u"Verbs", TRUE, FALSE, FALSE, 2},     {u"particle", TRUE, FALSE, FALSE, 8},
        {u"pronouns", TRUE, TRUE, TRUE, 7},    {u"noun phrases", TRUE, FALSE, FALSE, 0},
        {u"Noun Phrase", FALSE, TRUE, FALSE, 101}, {u"nouns", FALSE, TRUE, TRUE, 0},
        {u"relative clauses", TRUE, TRUE, TRUE, 105}, {u"clauses", TRUE, TRUE, FALSE, 0},
        {u"subordinate clauses", FALSE, FALSE, TRUE, 105}, {u"nounss", TRUE, TRUE, TRUE, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CGrammarWizardDlg::CategoryFromName(c.name, c.words, c.phrases, c.clauses), c.category)
            << CString(c.name).ToUtf8();
    EXPECT_EQ(CGrammarWizardDlg::CategoryPluralName(8), CString(u"particles"));
    EXPECT_EQ(CGrammarWizardDlg::CategoryPluralName(105), CString(u"clauses"));
    // A number without a plural name gives an empty string.
    EXPECT_EQ(CGrammarWizardDlg::CategoryPluralName(106), CString());
}

TEST(WizardBuilders, FeatureConditionsByLevel)
{
    // The second field pairs each value with the letter that stands for it in a condition: asking
    // "person" for "third" finds "third/3" and writes 3.
    const WizardFeaturePosition number{u"number", u"singular/S|plural/P|", 101, FALSE};
    const WizardFeaturePosition person{u"person", u"first/1|second/2|third/3|", 101, FALSE};
    const WizardFeaturePosition gender{u"Gender", u"Masculine/M|Feminine/F|", 1, TRUE};
    const WizardFeaturePosition copiedFromVerb{u"tense", u"past/p|future/f|", 2, FALSE};
    const WizardFeaturePosition clauseFeature{u"mood", u"real/R|", 105, FALSE};
    // Positions are counted by commas and the level by where the carets stand. With {number,
    // person}, "third" gives one comma for number and then the 3: "^,3^". Words put their
    // positions before both carets ("P^^"), phrases between them, clauses after them ("^^R"). When
    // the last position is marked TRUE there are no carets, and a comma follows each position:
    // ",F,".
    const struct {
        int category;
        std::vector<WizardFeaturePosition> positions;
        // Feature names are matched with their case, so "Person" is as unknown as "case". An
        // unknown feature leaves a comma for each position ("^,,^"), while a known feature with an
        // unknown value drops the last one ("^,^").
        const char16_t *feature, *value, *condition;
    } cases[] = {
        {101, {number, person}, u"person", u"third", u"^,3^"},
        {101, {number, person}, u"case", u"third", u"^,,^"},
        // A value its feature lacks: the position stays empty.
        {101, {number, person}, u"person", u"fourth", u"^,^"},
        {101, {number, person}, u"Person", u"third", u"^,,^"},
        {1, {number}, u"number", u"plural", u"P^^"},
        {1, {number, gender}, u"Gender", u"Feminine", u",F,"},
        {1, {}, u"Gender", u"Feminine", u"^^"},
        {105, {clauseFeature}, u"mood", u"real", u"^^R"},
        // A clause whose last position is a feature copied from a verb.
        {105, {clauseFeature, copiedFromVerb}, u"tense", u"future", u"^,f^"},
        // No position at all: the category's own level.
        {102, {}, u"tense", u"past", u"^^"},
        {105, {}, u"tense", u"past", u"^^"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CGrammarWizardDlg::BuildFeatureCondition(c.category, c.positions, c.feature, c.value),
                  CString(c.condition))
            << c.category << " " << CString(c.feature).ToUtf8();
}

// The last line gets its "\r\n" too, because the builder ends its structures with a line break.
CString Lines(std::initializer_list<const char16_t*> lines)
{
    CString text;
    for (const char16_t* line : lines)
        text += CString(line) + u"\r\n";
    return text;
}

TEST(WizardBuilders, MovementStructuresInAndOut)
{
    // No Document is set, so the structures have to come from the arguments alone.
    CGrammarWizardDlg wizard(static_cast<CWnd*>(nullptr));
    const struct {
        // A destination of -1 means deletion. In the output an untouched line gains "^~|-1~|0" and
        // a deleted one "^~|Delete~|0"; a deleted clause marks its closing line as well. A moved
        // constituent stays where it is and its line gets a prefix, "Move1!" for the phrase
        // destinations here and "Move0!" for the clause.
        int source, destination;
        const char16_t* constituent;
        CString input, output;
    } cases[] = {
        {105, 102, u"noun phrases", Lines({u"{~|c-", u"(~|v-", u")~|", u"(~|n-", u")~|", u"}~|"}),
         Lines({u"{~|c-^~|-1~|0", u"(~|v-^~|-1~|0", u")~|^~|-1~|0", u"Move1!(~|n-^~|-1~|0", u")~|^~|-1~|0",
                u"}~|^~|-1~|0"})},
        {103, -1, u"adjectives", Lines({u"{~|c-", u"(~|n-", u"(~|j-", u".~|A-", u")~|", u")~|", u"}~|"}),
         Lines({u"{~|c-^~|-1~|0", u"(~|n-^~|-1~|0", u"(~|j-^~|-1~|0", u".~|A-^~|Delete~|0", u")~|^~|-1~|0",
                u")~|^~|-1~|0", u"}~|^~|-1~|0"})},
        {101, 105, u"&the", Lines({u"{~|c-", u"(~|n-", u"0----~|&the~!~~|-4", u")~|", u"}~|"}),
         Lines({u"{~|c-^~|-1~|0", u"(~|n-^~|-1~|0", u"Move0!0----~|&the^~|~|0", u")~|^~|-1~|0", u"}~|^~|-1~|0"})},
        // Into an adjective phrase of the same noun phrase.
        {101, 103, u"nouns", Lines({u"{~|c-", u"(~|n-", u"(~|j-", u")~|", u".~|N-", u")~|", u"}~|"}),
         Lines({u"{~|c-^~|-1~|0", u"(~|n-^~|-1~|0", u"(~|j-^~|-1~|0", u")~|^~|-1~|0", u"Move1!.~|N-^~|~|0",
                u")~|^~|-1~|0", u"}~|^~|-1~|0"})},
        {105, -1, u"subordinate clauses", Lines({u"{~|c-", u"[~|c-", u"]~|", u"}~|"}),
         Lines({u"{~|c-^~|-1~|0", u"[~|c-^~|Delete~|0", u"]~|^~|Delete~|0", u"}~|^~|-1~|0"})},
        // A capitalised constituent matches no line.
        {102, -1, u"Verbs", Lines({u"{~|c-", u"(~|v-", u")~|", u"}~|"}),
         Lines({u"{~|c-^~|-1~|0", u"(~|v-^~|-1~|0", u")~|^~|-1~|0", u"}~|^~|-1~|0"})},
    };
    for (const auto& c : cases) {
        // The last argument picks the side, 0 for the input and 1 for the output. One wizard
        // serves all cases, so nothing may carry over from one call to the next.
        EXPECT_EQ(wizard.BuildMovementStructure(c.source, c.destination, c.constituent, 0), c.input) << c.source;
        EXPECT_EQ(wizard.BuildMovementStructure(c.source, c.destination, c.constituent, 1), c.output) << c.source;
    }
}

TEST(WizardBuilders, KindWordsAtTheStartOfASentence)
{
    // The plural has to win where both fit, since "prefixes" also begins with "prefix". For the
    // "change" sentences the word is derived and does not stand in the text: "end of" gives
    // "follow" and "beginning of" gives "precede". "adds" is not "add", so it yields nothing.
    const struct {
        const char16_t *sentence, *kind;
    } cases[] = {
        {u"add prefixes PL to nouns: 2 rows and 3 columns", u"prefixes"},
        {u"add prefix ka-PL to nouns", u"prefix"},
        {u"add second position clitic la-Q to clauses", u"second position clitic"},
        {u"change end of noun from a to e when next word begins with i", u"follow"},
        {u"change beginning of noun from a to e", u"precede"},
        {u"change 'a' to 'b'", u""},
        {u"adds prefix ka-PL", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CGrammarWizardDlg::KindWordOf(c.sentence), CString(c.kind)) << CString(c.sentence).ToUtf8();
}

}  // namespace ZARN_UNITY_ID
}  // namespace
