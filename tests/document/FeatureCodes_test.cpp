/*
 * Checks how a string of feature codes becomes readable text, with one line for each constrained
 * feature. The fixture writes a small database whose values pair a name with a one-character code,
 * such as Singular/S, and a table of code strings is run through DescribeFeatureCodes. The place
 * of a comma-separated field picks the feature and the characters in it pick the values, so the
 * order of the database rows decides what each case expects. Adding or moving a row there shifts
 * the fields of its category.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Nouns have four source and three target features and one feature copied
// from the verbs' target feature Tense.
const std::string Databases = R"(
database "English.mdb"
table Features_Source
  ID                Counter
  SyntacticCategory Integer
  FeatureName       Text(255)
  FeatureValues     Memo
  rows SyntacticCategory, FeatureName, FeatureValues
    1, "Number", "Singular/S|Plural/P|Dual/D|"
    1, "Participant Tracking", "First Mention/F|Routine/R|"
    1, "Polarity", "Affirmative/A|Negative/N|"
    1, "Proximity", "Near/N|Far/F|"
    2, "Time", "Past/P|Present/R|"
    2, "Number", "Singular/S|Plural/P|"
    102, "Aspect", "Simple/S|Continuous/C|"
    102, "Polarity", "Affirmative/A|Negative/N|"
    105, "Illocutionary Force", "Declarative/D|Interrogative/I|"
table Features_Target
  ID                Counter
  SyntacticCategory Integer
  FeatureName       Text(255)
  FeatureValues     Memo
  rows SyntacticCategory, FeatureName, FeatureValues
    1, "Case", "Nominative/n|Accusative/a|"
    1, "Gender", "Masculine/m|Feminine/f|"
    1, "Definiteness", "Definite/d|Indefinite/i|"
    2, "Tense", "Past/p|Future/f|"
table PhoneticFeatures
  ID            Counter
  FeatureName   Text(255)
  FeatureValues Memo
  row FeatureName="Voicing", FeatureValues="Voiced/v|Voiceless/l|"
table Rules_FeatureCopying
  ID                      Counter
  SyntacticCategory       Integer
  GroupName               Text(255)
  RulesName               Text(255)
  Status                  YesNo default true
  SourceSyntacticCategory Integer
  SourceFeature           Memo
  NewName                 Memo
  ColumnWidth             Memo
  rows SyntacticCategory, SourceSyntacticCategory, SourceFeature, NewName, ColumnWidth, Status
    1, 2, "Tense^", "Verb Tense^", "80^", true
    1, 2, "Tense^", "^", "80^", true
)";

class FeatureCodes : public ::testing::Test {
protected:
    void SetUp() override { folder.Write(Databases); }
    CTestProgramFolder folder;
    CTestScript script;
    // Declared last, so it is destroyed first, while the program folder and the message script
    // still exist.
    CQM1Doc doc;
};

// Fields count the source features first, then the target features, then the copied ones. For
// category 1 that is four, three and two fields, so the a of ",,,,a" is in field 5, Case, and the
// f in field 8 is the copied Verb Tense. The second copying rule has an empty new name, so field 9
// shows the source feature's own name, Tense.
TEST_F(FeatureCodes, DescribesEachConstrainedFeatureOnALineOfItsOwn)
{
    struct Case {
        int category;
        const char16_t* codes;
        const char16_t* text;
    };
    // A caret separates the word's fields from those of the phrase, the clause and the source
    // text, in that order, so the D of "^,A^D" is a clause code. For category 101 the part before
    // the first caret describes the noun; without a caret the same fields belong to the phrase,
    // which has no feature rows here and so gets a blank name. An exclamation mark negates the
    // value after it.
    for (const Case& c : {
             Case{2, u",SP", u" Verb Number = Singular or Plural"},
             Case{2, u",!S", u" Verb Number = NOT Singular"},
             Case{1, u"S", u" Noun Number = Singular"},
             Case{101, u",,A^", u" Noun Polarity = Affirmative"},
             Case{101, u",,A", u" Noun Phrase  = "},
             Case{1, u"S!P", u" Noun Number = Singular and NOT Plural"},
             Case{1, u"!SP", u" Noun Number = NOT Singular or Plural"},
             Case{1, u"S,,N", u" Noun Number = Singular\r\n Noun Polarity = Negative"},
             // Target features follow the source features, copied ones both.
             Case{1, u",,,,a", u" Noun Case = Accusative"},
             Case{1, u",,,,,,,f", u" Noun Verb Tense = Future"},
             Case{1, u",,,,,,,,p", u" Noun Tense = Past"},
             Case{1, u"-", u" Noun Number = Source Not Available"},
             Case{1, u"?", u" Noun Number = Alpha"},
             Case{1, u"!!", u" Noun Number = NOT Matrix Clause"},
             Case{1, u"@", u" Noun Number = Subordinate Clause"},
             Case{1, u"S@", u" Noun Number = Singular Subordinate Clause"},
             Case{1, u",,,", u""},
             Case{1, u"", u""},
             Case{0, u"l", u" Voicing = Voiceless"},
             Case{102, u",N", u" Verb Phrase Polarity = Negative"},
             Case{105, u"I", u" Clause Illocutionary Force = Interrogative"},
             Case{1, u"^,A^D", u" Noun Phrase  = \r\n Clause Illocutionary Force = Declarative"},
             Case{5, u"^102,A", u" Verb Phrase Polarity = Affirmative\r\n Phrase Type = Verb Phrase "},
             Case{5, u"^102", u""},
             Case{106, u"^102,A", u" Verb Phrase Polarity = Affirmative"},
             Case{1, u"S^^^0!1x",
                  u" Noun Number = Singular\r\n Source Text = Hebrew OT or NOT Greek NT"},
             Case{1, u"^^^!3!7.", u" Source Text = NOT Missions Documents and NOT Community Development Texts"},
         }) {
        // The cases share one loop, so a failure prints the category and codes to tell them apart.
        EXPECT_EQ(doc.DescribeFeatureCodes(c.category, c.codes, u""), CString(c.text))
            << c.category << " " << CString(c.codes).ToUtf8();
    }
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
