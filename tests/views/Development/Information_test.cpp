// The information texts of a verse word: concept, features, mapped target
// words, history and the rules that mention a concept.
#include "document/ReferenceUtils.h"
#include "tests/views/Development/InfoFixture.h"

namespace {
namespace ZARN_UNITY_ID {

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

class InfoDataTest : public InfoViewTest {
protected:
    void Execute(const std::u16string& sql) { doc->CurrentDatabase->Connection().Execute(sql); }
};

TEST_F(InfoDataTest, EveryFeatureOfADemoWordHasItsNameAndValue)
{
    const int count = LoadDemoVerse(1);
    int famine = -1;
    for (int i = 0; i < count; ++i)
        if (doc->TranslationSourceWords[i] == u"famine")
            famine = i;
    ASSERT_GE(famine, 0);
    const CString text = view->GetInformationText(2, 1, famine);
    for (const char16_t* line : {u" Number = Singular", u" Participant Tracking = First Mention", u" Person = Third",
                                 u" Noun Type = Common", u" Plural Form = Regular"})
        EXPECT_GE((text + kCrLf).Find(CString(line) + kCrLf), 0) << CString(line).ToUtf8() << "\n" << text.ToUtf8();
    // No feature without its name or its value, and no spare one.
    EXPECT_LT((text + kCrLf).Find(u" = " + kCrLf), 0) << text.ToUtf8();
    EXPECT_LT(text.Find(kCrLf + u"  = "), 0) << text.ToUtf8();
    EXPECT_LT(text.Find(u"Spare"), 0) << text.ToUtf8();
}

TEST_F(InfoDataTest, APronounsFeaturesGoByTheProjectsLabelOfItsCategory)
{
    // A letter past the (no) source features of pronouns opens the group of
    // their lexical features, headed by the project's name of code 7.
    SetTokens({{u"he", u"p-1AX"}});
    const CString text = view->GetInformationText(2, 7, 0);
    EXPECT_GE(text.Find(u"for  " + doc->GetCategoryLabel(7) + u"s ---"), 0) << text.ToUtf8();
    EXPECT_EQ(doc->GetCategoryLabel(7), u"Pronoun");
    EXPECT_LT(text.Find(u"Phrasal"), 0) << text.ToUtf8();
}

TEST_F(InfoDataTest, TheFeatureTextNamesEveryShownFeatureUnderItsGroup)
{
    // Nouns: a shown, a hidden spare and a shown source feature; a shown, a
    // spare and an unspecified target feature.
    Execute(u"DELETE FROM Features_Source WHERE SyntacticCategory = 1");
    Execute(u"INSERT INTO Features_Source (SyntacticCategory, FeatureName, FeatureValues, HideFeature) VALUES "
            u"(1, 'Number', 'Singular/S|Plural/P|', 0), (1, 'Spare 1', 'x/x|', -1), (1, 'Status', 'Known/K|', 0)");
    Execute(u"DELETE FROM Features_Target WHERE SyntacticCategory = 1");
    Execute(u"INSERT INTO Features_Target (SyntacticCategory, FeatureName, FeatureValues) VALUES "
            u"(1, 'Gender', 'Masculine/M|Unspecified/.|'), (1, 'Spare 2', 'x/x|'), (1, 'Noun Type', 'Common/C|')");
    SetTokens({{u"famine", u"N-1A1SxK.xC-"}, {u"---", u"N-0.2SxKMxC"}});

    const CString title = doc->GetCategoryLabel(1);
    const CString features = title + kCrLf + u" Semantic Complexity Level = Molecule" + kCrLf + u" Lexical Sense = A" +
                             kCrLf + u" Noun List Index = 1" + kCrLf + u" Number = Singular" + kCrLf +
                             u" ------ User Defined Contextual Features for  Nouns ------" + kCrLf +
                             u" Status = Known" + kCrLf + u" ------ User Defined Lexical Features for  Nouns ------" +
                             kCrLf + u" Noun Type = Common" + kCrLf +
                             u" ------ Copied Features for  Nouns ---------------" + kCrLf;
    const CString text = view->GetInformationText(2, 1, 0);
    EXPECT_EQ(text.Left(features.GetLength()), features);
    // The copied feature's letter "-": its source is not available.
    EXPECT_GE(text.Mid(features.GetLength()).Find(u" = Source Not Available (copied from "), 0) << text.ToUtf8();
    EXPECT_LT(text.Find(u"Spare"), 0);
    EXPECT_LT(text.Find(u"Gender"), 0);

    // An implicit word's primitive concept is "Not Applicable" once generated.
    EXPECT_GE(view->GetInformationText(2, 1, 1).Find(u" Semantic Complexity Level = Primitive" + kCrLf +
                                                     u" Lexical Sense = Not Applicable" + kCrLf),
              0);
    view->m_generated = 1;
    EXPECT_GE(view->GetInformationText(2, 1, 1).Find(u" Semantic Complexity Level = Not Applicable"), 0);
    EXPECT_EQ(view->GetInformationText(2, 1, 0).Left(doc->GetCategoryName(1).GetLength() + 2),
              doc->GetCategoryName(1) + kCrLf);
}

TEST_F(InfoDataTest, RelationsAndTitlesShowOnlyTheirTitle)
{
    SetTokens({{u"", u"R-abc"}, {u"", u"E-The famine;x"}});
    EXPECT_EQ(view->GetInformationText(2, 110, 0), doc->GetCategoryLabel(110));
    EXPECT_EQ(view->GetInformationText(2, 120, 1), doc->GetCategoryLabel(120) + kCrLf + u" Title = The famine" + kCrLf);
}

TEST_F(InfoDataTest, TheMappedTargetWordsShowStemConstituentsAndGlossInTheirFonts)
{
    const int famine = doc->FindConceptIndex(1, u"famine", 0);
    ASSERT_GE(famine, 0);
    CTargetLexicon::Category& nouns = *doc->TargetLexicon.Get(1);
    doc->SourceConceptMappings[1].SetAt(famine, u"5,9,99");
    nouns.Constituents.SetAt(4, u"great [x]");
    nouns.GlossFonts.SetAt(8, u"1,3");
    const CString both = CString(u" <ARI>5. <>famine great <ARI> - severe shortage of food<>    ") + kCrLf +
                         u" <ARI>9. <>land<ARI> - <>cou<ARI>ntry; ground<>    ";
    EXPECT_EQ(view->GetInformationText(3, 1, famine), both);
    // After Generate only the word that was used.
    view->m_generated = 1;
    EXPECT_EQ(view->GetInformationText(3, 1, famine), both.Left(both.Find(kCrLf)));
}

TEST_F(InfoDataTest, TheRulesOfAConceptAreListedByGroupAndNumber)
{
    ASSERT_TRUE(doc->AddRuleGroup(12, 1, u"Existence", TRUE));
    ASSERT_TRUE(doc->AddRuleGroup(10, 1, u"Copula", TRUE));
    Execute(u"INSERT INTO Rules_ThetaGridAdjustments (SyntacticCategory, GroupName, RulesName, InputStructures) "
            u"VALUES (1, 'Existence', 'be there', 'Abe~|V-'), (1, 'Existence', 'be or die', 'Abe~|V-Adie~|V-')");
    Execute(u"INSERT INTO Rules_Transfer (SyntacticCategory, GroupName, RulesName, InputStructures) "
            u"VALUES (1, 'Copula', 'no copula', 'Abe~|V-')");
    const int be = doc->FindConceptIndex(2, u"be", 0), die = doc->FindConceptIndex(2, u"die", 0);
    ASSERT_GE(be, 0);
    ASSERT_GE(die, 0);
    // The verb "be" lists only its first theta grid adjustment rule.
    EXPECT_EQ(view->GetInformationText(5, 2, be), CString(u"@@12@2@Existence@1") + kCrLf + u"@@10@2@Copula@1");
    EXPECT_EQ(view->GetInformationText(5, 2, die), CString(u"@@12@2@Existence@2"));

    // The concept information names them: the first theta grid rule, every
    // transfer rule.
    const CString info = view->GetInformationText(1, 2, be);
    EXPECT_GE(info.Find(CString(u"<GKB>  Theta Grid Adjustment Rule: <>") + kCrLf + u"     Existence - be there" + kCrLf +
                        kCrLf + u"<GKB>  Transfer Rules: <>" + kCrLf + u"     Copula - no copula"),
              0)
        << info.ToUtf8();
    EXPECT_GE(view->GetInformationText(1, 2, die).Find(CString(u"<GKB>  Transfer Rules: <>") + kCrLf + u"    None"), 0);
}

TEST_F(InfoDataTest, TheConceptInformationFollowsTheSourceText)
{
    const int famine = doc->FindConceptIndex(1, u"famine", 0);
    doc->SetSourceConceptField(1, famine, 3, u"grammar: a mass noun. usage: often with a place");
    const CString note = CString(u" <GKB> Note: Grammar: <> a mass noun. ") + kCrLf + u" <GKB> Note: Usage: <> often with a place";
    // An English-based source: only its definition, from the gloss field.
    const CString english = view->GetInformationText(1, 1, famine);
    EXPECT_EQ(english.Left(english.Find(kCrLf)), CString(u" <GKB> Definition: <>") + doc->GetSourceConceptField(1, famine, 1));
    EXPECT_LT(english.Find(u"Gloss:"), 0);
    EXPECT_LT(english.Find(u"Tag:"), 0);
    EXPECT_GE(english.Find(kCrLf + note.Mid(1) + kCrLf), 0) << english.ToUtf8();
    // A note without a label keeps all its words.
    doc->SetSourceConceptField(1, famine, 3, u"Said of a land.");
    EXPECT_GE(view->GetInformationText(1, 1, famine).Find(kCrLf + u"Said of a land." + kCrLf), 0);

    view->m_sourceTextType = 1;
    const CString greek = view->GetInformationText(1, 1, famine);
    EXPECT_EQ(greek.Left(16), CString(u" <GKB> LN Gloss:"));
    EXPECT_GE(greek.Find(u" <GKB> LN Definition: <>"), 0);
    EXPECT_GE(greek.Find(u" <GKB> Tag: <>"), 0);
    view->m_sourceTextType = 0;
    EXPECT_EQ(view->GetInformationText(1, 1, famine).Left(17), CString(u" <GKB> BDB Gloss:"));
}

}  // namespace ZARN_UNITY_ID
}  // namespace
