// Readable constituent conditions over a project's feature definitions and
// feature copying rules.
#include "docshared/Utilities.h"

#include <gtest/gtest.h>

#include <string>

#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The feature tables of a project, with their rows (schema syntax).
std::string FeatureTables(const std::string& sourceRows, const std::string& targetRows)
{
    return "table Features_Source\n  ID Counter\n  SyntacticCategory Integer\n  FeatureName Text(255)\n"
           "  FeatureValues Memo\n  rows SyntacticCategory, FeatureName, FeatureValues\n" + sourceRows +
        "table Features_Target\n  ID Counter\n  SyntacticCategory Integer\n  FeatureName Text(255)\n"
        "  FeatureValues Memo\n" + (targetRows.empty() ? "" : "  rows SyntacticCategory, FeatureName, FeatureValues\n" + targetRows);
}

// Noun positions: 1 "Participant's Role" and 2 Number (source), 3 Case
// (target), then the copied features 4 Time (from the verb), 5 Number (as
// "Number!") and 6 Case (a target feature of the noun). The rule that is off
// copies nothing.
std::string EnglishProject()
{
    return "database \"English.mdb\"\n" +
        FeatureTables(R"(    1, "Participant's Role", "Agent/A|Patient/P|"
    1, "Number", "Singular/S|Plural/P|Dual/D|"
    2, "Time", "Present/P|Past/A|"
    101, "Definiteness", "Definite/D|Indefinite/I|"
    105, "Illocutionary Force", "Declarative/D|Imperative/I|"
)",
                      R"(    1, "Case", "Nominative/N|Accusative/A|"
    101, "Topic", "Topic/T|"
)") +
        R"(table Rules_FeatureCopying
  ID                      Counter
  SyntacticCategory       Integer
  SourceSyntacticCategory Integer
  SourceFeature           Memo
  Status                  YesNo
  rows SyntacticCategory, SourceSyntacticCategory, SourceFeature, Status
    1, 2, "Time^", true
    1, 2, "Time^", false
    2, 1, "Number^", true
    1, 1, "Number!Plural^Case", true
)";
}

// Another project names the same codes differently and has no rule table.
std::string OtherProject()
{
    return "database \"Other.mdb\"\n" + FeatureTables("    1, \"Number\", \"Single/S|Many/P|\"\n", "");
}

class ConstituentConditions : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Write(EnglishProject());
        folder.Write(OtherProject());
        util.m_pDoc = &doc;
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    CUtilities util;
};

TEST_F(ConstituentConditions, WordAndPhraseConditionsReadAsNamedValues)
{
    const struct {
        const char16_t* condition;
        const char16_t* expected;
    } cases[] = {
        {u"1|,S", u"Noun - Singular"},
        {u"1|,SP", u"Noun - Singular or Plural"},
        {u"1|,!S!P", u"Noun - NOT Singular and NOT Plural"},
        {u"1|,S!P", u"Noun - Singular and NOT Plural"},
        {u"1|P,P", u"Noun - Patient, Plural"},
        {u"1|!,S", u"Noun - Singular"},  // a "," after "!" drops the negation
        {u"1|,S!", u"Noun - Singular"},
        {u"1|,S|a name|more", u"Noun - Singular"},
        {u"1|,,NA", u"Noun - Nominative or Accusative"},  // a target position
        {u"1|", u"Noun"},
        {u"1|,,,", u"Noun"},
        {u"101|,S*D", u"NP - Noun: Singular - NP: Definite"},
        {u"101|*D", u"NP - Definite"},
        {u"101|D", u"NP - Definite"},
        {u"101|,S*", u"NP - Noun: Singular"},
        {u"101|", u"NP"},
        {u"101|*I,T", u"NP - Indefinite, Topic"},
        {u"105|D", u"Clause - Declarative"},
        {u"2|P", u"Verb - Present"},
        {u"&walk|xyz", u"walk"},
        {u"&walk", u"walk"},
        {u"&", u""},
        {u"", u""},
        {u"9|", u""},
        {u"1|,Z", u"Noun - "},  // a letter the feature does not define names nothing
    };
    for (const auto& c : cases)
        EXPECT_EQ(util.DescribeConstituentCondition(c.condition, u""), CString(c.expected)) << CString(c.condition).ToUtf8();
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(ConstituentConditions, CopiedPositionsNameTheFeatureOfTheRuleThatIsOn)
{
    const struct {
        const char16_t* condition;
        const char16_t* expected;
    } cases[] = {
        {u"1|,,,A", u"Noun - Past"},                         // copied 1: the verb's Time
        {u"1|,,,,PD", u"Noun - Plural or Dual"},             // copied 2: "Number!Plural" is Number
        {u"1|,,,,,!N", u"Noun - NOT Nominative"},            // copied 3: a target feature
        {u"1|,,,,,,S", u"Noun - "},                          // past every copied feature
        {u"2|,S", u"Verb - Singular"},                       // the verb's one copied feature
    };
    for (const auto& c : cases)
        EXPECT_EQ(util.DescribeConstituentCondition(c.condition), CString(c.expected)) << CString(c.condition).ToUtf8();
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(ConstituentConditions, TheLanguageChoosesTheProjectWhoseNamesAreRead)
{
    EXPECT_EQ(util.DescribeConstituentCondition(u"1|S,P", u"Other"), CString(u"Noun - Single, "));
    EXPECT_EQ(util.DescribeConstituentCondition(u"1|SP", u"Other"), CString(u"Noun - Single or Many"));
    // A project without feature copying rules copies nothing, silently.
    EXPECT_EQ(util.DescribeConstituentCondition(u"1|,A", u"Other"), CString(u"Noun - "));
    EXPECT_EQ(util.DescribeConstituentCondition(u"1|,S", u""), CString(u"Noun - Singular"));
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
