// Phrase building over analysed verses written as words with short labels,
// and the labels turned into stored records.
#include "tests/views/PropositionAnalysis/AnalysisVerseFixture.h"

namespace {
namespace ZARN_UNITY_ID {

// Checks how a verse's tokens are bracketed into phrases and how their labels become stored record
// tags. SetVerse turns a short notation into the document's parallel word and label arrays, and
// BuildPhrases then inserts brackets and rewrites relative clauses in place. The tests read the
// result back as one line of words or as single labels by token index. Label conversion is tested
// first by itself and then through the records built from a whole verse.
class PhraseBuildingTest : public AnalysisVerseTest {
protected:
    // "word:K" tokens separated by blanks, K a short label; brackets bare.
    void SetVerse(const CString& text)
    {
        // Starts from an empty token list, because one test sets many verses on the same view.
        FillAnalysisTokens(*m_doc, *m_view, {});
        int n = 0;
        // The bound is "<=" because start moves one past each blank: "{ go:V }" has 8 characters
        // and gives starts 0, 2 and 7, then 9 ends the loop. A doubled or trailing blank would add
        // an empty token.
        for (int start = 0; start <= text.GetLength(); ++n) {
            int end = text.Find(u' ', start);
            if (end < 0)
                end = text.GetLength();
            const CString token = text.Mid(start, end - start);
            start = end + 1;
            const int colon = token.Find(u':');
            const CString word = colon >= 0 ? token.Left(colon) : token;
            // A bare token is its own code, which is how "{" and "[" find their clause labels.
            // "}", "]" and "." match nothing and get an empty label.
            const CString code = colon >= 0 ? token.Mid(colon + 1) : token;
            m_doc->TranslationSourceWords[n] = word;
            m_doc->TranslationFeatures[n] = LabelOf(code);
        }
        // The view goes by this count, so it must match the tokens just written.
        m_view->WordCount = n;
    }
    static CString LabelOf(const CString& code)
    {
        static const std::pair<const char16_t*, const char16_t*> labels[] = {
            {u"N", u"N-1A1SGAnK3NN........"}, {u"V", u"V-1ArUINAN.........."}, {u"A", u"Adj-1AN....."},
            {u"a", u"Adv-1AN...."},           {u"P", u"Adp-1A....."},          {u"C", u"Con-1A....."},
            {u"r", u"Par-1A....."},           {u"{", u"C-IDp00NNNNNNNNNNNNN............."},
            {u"[", u"C-EDp00NNNNNNNNNNNNN............."}, {u"R", u"relativizer"},
            {u"L", u"relativizer-locative"}};
        for (const auto& [c, label] : labels)
            if (code == c)
                return label;
        return CString();
    }
};

TEST_F(PhraseBuildingTest, WordsAreBracketedAsPhrasesAndRelativeClausesGetTheirHeadNoun)
{
    struct Case {
        const char16_t *verse, *phrases;
    };
    // Neighbouring nouns nest, each opening a phrase inside the one before, and all close together
    // after the last. A relative clause moves inside its head noun's phrase and its relativizer
    // goes. A copy of the head noun fills the gap: before "saw" in "who saw dog", after it in
    // "whom dog saw", and at the end with "at" for a locative.
    const Case cases[] = {
        {u"{ go:V }", u"{ ( go ) }"},
        {u"{ big:A man:N dog:N }", u"{ ( ( big ) man ( dog ) ) }"},
        {u"{ a:N b:N c:N }", u"{ ( a ( b ( c ) ) ) }"},
        // A subordinating adposition after "[" stays outside the phrases.
        {u"[ because:P man:N go:V ]", u"[ because ( man ) ( go ) ]"},
        {u"{ because:P man:N go:V }", u"{ ( because man ) ( go ) }"},
        {u"[ since:P man:N go:V ]", u"[ since ( man ) ( go ) ]"},
        {u"[ beside:P man:N go:V ]", u"[ ( beside man ) ( go ) ]"},
        {u"{ and:C but:C man:N }", u"{ and but ( man ) }"},
        {u"{ so:r man:N }", u"{ so ( man ) }"},
        {u"man:N dog:N", u"( man ( dog"},  // the run reaches the end: no closing
        {u"{ big:A }", u"{ ( big ) }"},
        {u"{ man:N big:A }", u"{ ( man ) ( big ) }"},
        {u"{ go:V slowly:a }", u"{ ( go ) ( slowly ) }"},
        {u"{ man:N [ who:R saw:V dog:N ] }", u"{ ( man [ ( man ) ( saw ) ( dog ) ] ) }"},
        {u"{ man:N [ whom:R dog:N saw:V ] }", u"{ ( man [ ( dog ) ( saw ) ( man ) ] ) }"},
        {u"{ place:N [ where:L man:N go:V ] }", u"{ ( place [ ( man ) ( go ) ( place at ) ] ) }"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.verse).ToUtf8());
        SetVerse(c.verse);
        EXPECT_TRUE(m_view->BuildPhrases());
        EXPECT_EQ(Words(), CString(c.phrases));
    }
    SetVerse(u"{ go:V }");
    m_view->BuildPhrases();
    // The verse is now "{ ( go ) }", so index 1 is the inserted bracket; it carries the phrase's
    // label.
    EXPECT_EQ(m_doc->TranslationFeatures[1], CString(u"VP-S....."));
    SetVerse(u"{ man:N [ who:R saw:V ] }");
    m_view->BuildPhrases();
    // Index 3 is the "[" of "{ ( man [". Its label began as C-E and becomes C-T once the clause is
    // taken as relative.
    EXPECT_EQ(m_doc->TranslationFeatures[3], CString(u"C-TDp00NNNNNNNNNNNNN............."));
}

TEST_F(PhraseBuildingTest, ARelativeClauseWithoutAHeadNounIsSaidAndGetsNoCopy)
{
    SetVerse(u"{ [ who:R go:V ] }");
    // The answer is queued first because the message box opens while BuildPhrases is running.
    m_script.AnswerMessageBox(IDOK);
    EXPECT_TRUE(m_view->BuildPhrases());
    EXPECT_EQ(m_script.MessageTexts().back(),
              CString(u"Something went wrong.  The head noun for a relative clause could not be found."));
    // The relativizer is removed even though no noun replaces it, and the method still returns
    // TRUE.
    EXPECT_EQ(Words(), CString(u"{ [ ( go ) ] }"));
}

TEST_F(PhraseBuildingTest, AFullVerseStopsThePhrasesWithAMessage)
{
    CString verse;
    // One token short of the limit, so there is room for an opening bracket but not for its
    // closing one. The first word has no blank in front, as that would count as an empty token.
    for (int i = 0; i < CQM1Doc::MaxVerseTokens - 1; ++i)
        verse += i ? u" go:V" : u"go:V";
    SetVerse(verse);
    m_script.AnswerMessageBox(IDOK);
    EXPECT_FALSE(m_view->BuildPhrases());
    // The count stops at the limit and does not run past it.
    EXPECT_EQ(m_view->WordCount, CQM1Doc::MaxVerseTokens);
}

TEST_F(PhraseBuildingTest, EachLabelBecomesItsRecordTag)
{
    struct Case {
        const char16_t *label, *tag, *newLabel;
    };
    // The tag takes the one-letter form and the new label the long one, whichever came in. What
    // follows "C-" decides its meaning: "C-1A" is a conjunction and keeps its capital in the tag,
    // while "C-ID" is a clause and becomes "c-". The verb gains a tenth-to-eleventh dot in both
    // results. A label such as "Phr-1A13SXP" has no tag and comes back unchanged.
    const Case cases[] = {
        {u"N-1A1SGAnK3NN........", u"N-1A1SGAnK3NN........", u"N-1A1SGAnK3NN........"},
        {u"V-1ArUINAN..........", u"V-1ArUINAN...........", u"V-1ArUINAN..........."},
        {u"Adj-1AN.....", u"A-1AN.....", u"Adj-1AN....."},
        {u"Adv-1AN....", u"a-1AN.....", u"Adv-1AN....."},
        {u"Adp-1A.....", u"P-1A.....", u"Adp-1A....."},
        {u"Con-1A.....", u"C-1A.....", u"Con-1A....."},
        {u"Par-1A.....", u"r-1A.....", u"Par-1A....."},
        {u"NP-SNN.N........", u"n-SNN.N........", u"NP-SNN.N........"},
        {u"VP-S.....", u"v-S.....", u"VP-S....."},
        {u"AdjP-SP.....", u"j-SP.....", u"AdjP-SP....."},
        {u"AdvP-S.....", u"d-S.....", u"AdvP-S....."},
        {u"C-IDp00NNNNNNNNNNNNN.............", u"c-IDp00NNNNNNNNNNNNN.............",
         u"C-IDp00NNNNNNNNNNNNN............."},
        {u"period", u".-", u"period"},
        {u"", u"", u""},
        {u"Phr-1A13SXP", u"", u"Phr-1A13SXP"},
        // Labels of a loaded verse carry the project's abbreviations: a
        // conjunction's "C-" is no clause, a clause's "c-" is one.
        {u"A-1AN.....", u"A-1AN.....", u"Adj-1AN....."},
        {u"C-1A.....", u"C-1A.....", u"Con-1A....."},
        {u"c-IDp00NNNNNNNNNNNNN.............", u"c-IDp00NNNNNNNNNNNNN.............",
         u"C-IDp00NNNNNNNNNNNNN............."},
        {u"n-SNN.N........", u"n-SNN.N........", u"NP-SNN.N........"},
    };
    for (const Case& c : cases) {
        // Declared anew for each case, so a label that gives an empty tag cannot be compared with
        // the one before it.
        CString tag;
        EXPECT_EQ(m_view->ConvertLabel(c.label, tag), CString(c.newLabel)) << CString(c.label).ToUtf8();
        EXPECT_EQ(tag, CString(c.tag)) << CString(c.label).ToUtf8();
    }
}

TEST_F(PhraseBuildingTest, TheRecordsCarryTheTagsAndTheTokens)
{
    SetVerse(u"{ at:P . }");
    // SetVerse has no code for a full stop, so its label is set by hand.
    m_doc->TranslationFeatures[2] = u"period";
    m_view->ConvertLabelsToRecords();
    // The word goes in the last field and the converted tag in the middle one; the first stays
    // empty.
    EXPECT_EQ(m_doc->TranslationAnalysis[1], CString(u"~\\wd ~\\tg P-1A.....~\\lu at"));
    EXPECT_EQ(m_doc->TranslationAnalysis[2], CString(u"~\\wd ~\\tg .-~\\lu ."));
    // A closing bracket has no label but still gets a record, with an empty tag.
    EXPECT_EQ(m_doc->TranslationAnalysis[3], CString(u"~\\wd ~\\tg ~\\lu }"));
}

}  // namespace ZARN_UNITY_ID
}  // namespace
