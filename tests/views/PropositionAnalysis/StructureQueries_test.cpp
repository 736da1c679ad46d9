// Bracket walks, argument tests, tag readings and boundary tokens of the
// analysed verse.
#include "tests/views/PropositionAnalysis/AnalysisVerseFixture.h"

namespace {
namespace ZARN_UNITY_ID {

class StructureQueriesTest : public AnalysisVerseTest {};

TEST_F(StructureQueriesTest, ClauseBracketsAreFoundAcrossNesting)
{
    // { a ( b ) [ c ] d }
    SetTokens({{u"{"}, {u"a"}, {u"("}, {u"b"}, {u")"}, {u"["}, {u"c"}, {u"]"}, {u"d"}, {u"}"}});
    EXPECT_EQ(m_view->FindClauseStart(8), 0);
    EXPECT_EQ(m_view->FindClauseStart(6), 5);
    EXPECT_EQ(m_view->FindClauseStart(5), 5);  // an opening is its own answer
    EXPECT_EQ(m_view->FindClauseEnd(0, 10), 9);
    EXPECT_EQ(m_view->FindClauseEnd(5, 10), 7);
    EXPECT_EQ(m_view->FindClauseEnd(6, 10), 7);
    EXPECT_TRUE(m_script.MessageTexts().empty());

    // A closing token steps past its own clause; at the top level there is
    // nothing above it.
    m_script.AnswerMessageBox(IDOK);
    EXPECT_EQ(m_view->FindClauseStart(7), 0);
    EXPECT_EQ(m_view->FindClauseStart(9), -1);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"Error:  Couldn't find the beginning of this clause."});
}

TEST_F(StructureQueriesTest, AnUnclosedClauseIsReportedExceptDuringABracketEdit)
{
    SetTokens({{u"{"}, {u"a"}, {u"["}, {u"b"}, {u"}"}});
    // The "}" closes the embedded clause's count, the outer one is left open.
    m_script.AnswerMessageBox(IDOK);
    EXPECT_EQ(m_view->FindClauseEnd(0, 5), -1);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"Error:  Couldn't find the end of this clause."});
    m_script.ClearMessages();
    for (int mode : {4, 6, 7, 8, 9, 10, 12, 14, 15}) {
        m_view->EditMode = mode;
        EXPECT_EQ(m_view->FindClauseEnd(0, 5), -1);
    }
    EXPECT_TRUE(m_script.MessageTexts().empty());
    // A limit past the arrays is no reason to read past them.
    m_view->EditMode = 6;
    EXPECT_EQ(m_view->FindClauseEnd(0, 100000), -1);
}

TEST_F(StructureQueriesTest, ArgumentsCountOnlyAtTheClausesOwnLevel)
{
    // { (NP-.A agent) [C-P... [C-A...] ] ( (NP-.S nested) ) }
    SetTokens({{u"{", u"C-IDp"},
               {u"(", u"NP-SA"},
               {u"man", u"N-1A"},
               {u")"},
               {u"[", u"C-PDp"},
               {u"[", u"C-ADp"},
               {u"go", u"V-1A"},
               {u"]"},
               {u"]"},
               {u"(", u"VP-S"},
               {u"(", u"NP-SS"},
               {u"it", u"N-1A"},
               {u")"},
               {u")"},
               {u"}"}});
    struct Case {
        int role;
        int expected;
    };
    const Case cases[] = {
        {1, 1},  // "A" on the top-level noun phrase
        {3, 0},  // "S" only on a phrase inside a phrase
        {8, 1},  // "P" on the directly embedded clause
        {9, 0},  // "A" only on a clause inside that clause
        {2, 0},  {0, 0}, {10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role);
        EXPECT_EQ(m_view->ClauseHasArgument(c.role, 1, 14), c.expected);
    }
    // The range decides: from inside the first embedded clause, its own
    // embedded clause is at the range's top level.
    EXPECT_EQ(m_view->ClauseHasArgument(9, 5, 8), 1);
}

TEST_F(StructureQueriesTest, CategoriesAndSensesFromTagsAndLabels)
{
    struct Case {
        const char16_t* text;
        int asRecord;
        int asLabel;
    };
    // A label is read through the project's abbreviations, its long prefixes
    // too: "C-" before a word's explicit flag is a conjunction, before a
    // clause's letters a clause; "NP-" is not a noun.
    const Case cases[] = {
        {u"C-", 6, 6},     {u"c-", 105, 105}, {u"N-", 1, 1},      {u"NP-", 0, 101}, {u"Adj-", 0, 3},
        {u"AdjP-", 0, 103}, {u".-", 100, 0},  {u"R-", 110, 110},  {u"E-", 120, 120}, {u"x-", 0, 0},
        {u"A-", 3, 3},     {u"a-", 4, 4},     {u"P-", 5, 5},      {u"n-", 101, 101}, {u"j-", 103, 103},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.text).ToUtf8());
        EXPECT_EQ(CUtilitiesView::GetTagCategory(CString(u"~\\wd w~\\tg ") + c.text + u"1A~\\lu w"), c.asRecord);
        EXPECT_EQ(m_view->GetLabelCategory(CString(c.text) + u"1A"), c.asLabel);
    }
    EXPECT_EQ(m_view->GetLabelCategory(u"C-IDp00"), 105);
    // A record whose tag marker is its very beginning, or missing, has none.
    EXPECT_EQ(CUtilitiesView::GetTagCategory(u"~\\tg N-1A"), 0);
    EXPECT_EQ(CUtilitiesView::GetTagCategory(u"~\\wd house"), 0);

    SetTokens({{u"man", u"N-1C"}, {u"x", u"NC"}, {u"y", u"N-"}});
    m_view->LowerFeatures[0] = u"V-1B";
    EXPECT_EQ(m_view->GetTokenSense(0, FALSE), 2);
    EXPECT_EQ(m_view->GetTokenSense(0, TRUE), 1);
    EXPECT_EQ(m_view->GetTokenSense(1, FALSE), 2);  // no "-": the second character
    EXPECT_EQ(m_view->GetTokenSense(2, FALSE), 0);  // too short
    EXPECT_EQ(m_view->GetTokenSense(-1, FALSE), 0);
    EXPECT_EQ(m_view->GetTokenSense(CQM1Doc::MaxVerseTokens, TRUE), 0);
}

TEST_F(StructureQueriesTest, VerseTextCleanUps)
{
    struct Case {
        const char16_t* before;
        const char16_t* after;
    };
    const Case cases[] = {
        {u"He _note saw it.", u"He saw it."},
        {u"see _this, now", u"see , now"},
        {u"word-A.", u"word."},
        {u"two-B words-C]", u"two words]"},
        {u"a-bc stays", u"a-bc stays"},
        {u"end _gone", u"end "},
        {u"_a_b c", u"c"},
        {u"x-A", u"x-A"},
    };
    for (const Case& c : cases) {
        m_view->VerseText = c.before;
        m_view->StripUnderscoreMarkers();
        EXPECT_EQ(m_view->VerseText, CString(c.after)) << CString(c.before).ToUtf8();
    }

    // Lexical units are cut at their first "/", the rest of each record too.
    EXPECT_EQ(CUtilitiesView::CutLexicalUnitsAtSlash(
                  u"~\\wd a~\\tg N-1A~\\lu man/Bperson~\\eg x~\\wd ~\\tg V-1A~\\lu go~|1|"),
              CString(u"~\\wd a~\\tg N-1A~\\lu man~\\wd ~\\tg V-1A~\\lu go~|1|"));
    EXPECT_EQ(CUtilitiesView::CutLexicalUnitsAtSlash(u""), CString(u"~"));
}

TEST_F(StructureQueriesTest, DirectSpeechFeaturesGoIntoTheClauseTagAndRecord)
{
    SetTokens({{u"{", u"C-IDp00NNNNNNNN", u"~\\wd ~\\tg c-IDp00NNNNNNNN~\\lu {"},
               {u"man", u"N-1A", u"~\\wd man~\\tg N-1A~\\lu man"}});
    m_view->SpeechValues = u"1,2,Y,Q,R,";
    m_view->ApplyDirectSpeechFeatures(0);
    EXPECT_EQ(m_doc->TranslationFeatures[0], CString(u"C-IDp12YQRNNNNN"));
    EXPECT_EQ(m_doc->TranslationAnalysis[0], CString(u"~\\wd ~\\tg c-IDp12YQRNNNNN~\\lu {"));
    // A token that is no clause is left alone; no values means the defaults.
    m_view->ApplyDirectSpeechFeatures(1);
    EXPECT_EQ(m_doc->TranslationFeatures[1], CString(u"N-1A"));
    m_view->SpeechValues.Empty();
    m_view->ApplyDirectSpeechFeatures(0);
    EXPECT_EQ(m_doc->TranslationFeatures[0], CString(u"C-IDp00NNNNNNNN"));
}

TEST_F(StructureQueriesTest, BoundaryTokensAreInsertedWithTheirLabelAndRecord)
{
    SetTokens({{u"man", u"N-1A", u"~\\wd man~\\tg N-1A~\\lu man", u"homme"},
               {u"go", u"V-1A", u"~\\wd go~\\tg V-1A~\\lu go", u"aller"}});
    ASSERT_TRUE(m_view->MakeStructureRecords(0, 1, TRUE));
    ASSERT_TRUE(m_view->MakeStructureRecords(2, 1, FALSE));
    ASSERT_TRUE(m_view->MakeStructureRecords(0, 0, TRUE));
    ASSERT_TRUE(m_view->MakeStructureRecords(5, 0, FALSE));
    EXPECT_EQ(Words(), CString(u"{ ( man ) go }"));
    EXPECT_EQ(m_doc->TranslationFeatures[0], CString(u"C-IDp00NNNNNNNNNNNNN............."));
    EXPECT_EQ(m_doc->TranslationAnalysis[0], CString(u"~\\wd ~\\tg c-IDp00NNNNNNNNNNNNN.............~\\lu {"));
    EXPECT_EQ(m_doc->TranslationFeatures[1], CString(u"NP-SNN.N........"));
    EXPECT_EQ(m_doc->TranslationAnalysis[3], CString(u"~\\wd ~\\tg ~\\lu )"));
    EXPECT_EQ(m_doc->TranslationFeatures[3], CString());
    EXPECT_EQ(m_doc->TranslationTargetWords[2], CString(u"homme"));
    EXPECT_EQ(m_doc->TranslationTargetWords[3], CString());
    EXPECT_EQ(m_view->WordCount, 6);

    const struct {
        unsigned kind;
        const char16_t* word;
        const char16_t* label;
    } kinds[] = {{2, u"(", u"VP-S....."}, {3, u"(", u"AdjP-SP....."}, {4, u"(", u"AdvP-S....."},
                 {5, u"[", u"C-EDp00NNNNNNNNNNNNN............."}};
    for (const auto& k : kinds) {
        ASSERT_TRUE(m_view->MakeStructureRecords(0, k.kind, TRUE));
        EXPECT_EQ(m_doc->TranslationSourceWords[0], CString(k.word));
        EXPECT_EQ(m_doc->TranslationFeatures[0], CString(k.label));
    }
}

TEST_F(StructureQueriesTest, AFullVerseTakesNoFurtherBoundary)
{
    SetTokens({});
    for (int i = 0; i < CQM1Doc::MaxVerseTokens; ++i)
        m_doc->TranslationSourceWords[i] = u"w";
    m_view->WordCount = CQM1Doc::MaxVerseTokens - 1;
    m_script.AnswerMessageBox(IDOK);
    ASSERT_TRUE(m_view->MakeStructureRecords(0, 1, TRUE));
    EXPECT_FALSE(m_view->MakeStructureRecords(0, 1, FALSE));
    EXPECT_EQ(m_view->WordCount, CQM1Doc::MaxVerseTokens);
    EXPECT_EQ(m_doc->TranslationSourceWords[0], CString(u"("));
    EXPECT_EQ(m_doc->TranslationSourceWords[1], CString(u"w"));
    ASSERT_EQ(m_script.MessageTexts().size(), 1u);
    // Nor one outside the verse.
    m_view->WordCount = 3;
    EXPECT_FALSE(m_view->MakeStructureRecords(4, 1, TRUE));
    EXPECT_FALSE(m_view->MakeStructureRecords(-1, 1, TRUE));
}

}  // namespace ZARN_UNITY_ID
}  // namespace
