// The checks before an analysis is stored: bracket nesting, and the
// vocabulary-alternate codes against the complexity levels of the concepts
// of the demo ontology.
#include "tests/support/MainFrameFixture.h"
#include "tests/views/PropositionAnalysis/AnalysisVerseFixture.h"

namespace {
namespace ZARN_UNITY_ID {

class VerseStructureCheckTest : public AnalysisVerseTest {
protected:
    // Tokens written with blanks between them.
    void SetWords(const CString& words)
    {
        SetTokens({});
        int start = 0, i = 0;
        for (CString w = words.Tokenize(u" ", start); !w.IsEmpty(); w = words.Tokenize(u" ", start))
            m_doc->TranslationSourceWords[i++] = w;
        m_view->WordCount = i;
    }
};

TEST_F(VerseStructureCheckTest, BracketsMustNestFromAMainClause)
{
    const CString begin = u"This verse must begin with a main clause.";
    const CString clauseEnd = u"Couldn't find the end of this clause highlighted in red.";
    const CString phraseEnd = u"Couldn't find the end of this phrase highlighted in red.";
    const CString mate = u"Couldn't find the mate for this boundary highlighted in red.";
    struct Case {
        const char16_t* words;
        int result;
        CString message;
        int red;  // the token coloured red, -1 none
    };
    const Case cases[] = {
        {u"{ ( a ) [ b ( c ) ] }", 1, {}, -1},
        {u"a", 1, {}, -1},  // one token is not checked, unless it is a lone bracket
        {u"(", 0, begin, -1},
        {u"{", 0, clauseEnd, 0},
        {u"( a )", 0, begin, -1},
        {u"+ | { a }", 1, {}, -1},
        {u"| + { a }", 0, begin, -1},
        {u"{ ( a }", 0, phraseEnd, 1},
        {u"{ a ] }", 0, mate, 2},
        {u"{ [ ( ] ) }", 0, clauseEnd, 1},  // its own "]" is not counted inside the "("
        {u"{ a } | { b }", 1, {}, -1},
        {u"{ a } { b ( }", 0, phraseEnd, 5},  // the second clause is checked too
        {u"{ a", 0, clauseEnd, 0},
        {u"{ a } + { b", 0, clauseEnd, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.words).ToUtf8());
        SetWords(c.words);
        m_script.ClearMessages();
        if (!c.message.IsEmpty())
            m_script.AnswerMessageBox(IDOK);
        EXPECT_EQ(m_view->CheckVerseStructure(), c.result);
        EXPECT_EQ(m_script.MessageTexts(), c.message.IsEmpty() ? std::vector<CString>{} : std::vector<CString>{c.message});
        for (int i = 0; i < m_view->WordCount; ++i)
            EXPECT_EQ(m_doc->TraceWordColors[i], i == c.red ? 0x0000FF : 0) << i;
    }
}

class AnalysisIntegrityTest : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        OpenWithCommand(0);
        m_view = std::make_unique<CUtilitiesView>();
        m_view->Document = m_doc.get();
        // "man" of the demo ontology becomes a complex concept; "son" stays
        // at level 1.
        const int man = m_doc->FindConceptIndex(1, u"man", 0);
        ASSERT_GE(man, 0);
        m_doc->SetSourceConceptField(1, man, 13, u"3");
        ASSERT_EQ(m_doc->GetSourceConceptField(1, man, 13), CString(u"3"));
    }
    static AnalysisToken Clause(const char16_t* labelWithCode) { return {u"{", labelWithCode}; }
    static AnalysisToken Noun(const char16_t* word, const char16_t* record)
    {
        return {word, u"N-1A1SD", record};
    }
    void Fill(std::initializer_list<AnalysisToken> tokens) { FillAnalysisTokens(*m_doc, *m_view, tokens); }
    std::unique_ptr<CUtilitiesView> m_view;
};

// Clause labels with the sentence code 16 places after the "-".
const char16_t* const kPlain = u"C-IDp00NNNNNNNNNNN.";
const char16_t* const kSingleComplex = u"C-IDp00NNNNNNNNNNNV";
const char16_t* const kFirstComplex = u"C-IDp00NNNNNNNNNNNF";
const char16_t* const kMiddleComplex = u"C-IDp00NNNNNNNNNNNC";
const char16_t* const kLastComplex = u"C-IDp00NNNNNNNNNNNL";
const char16_t* const kSingleSimple = u"C-IDp00NNNNNNNNNNNs";
const char16_t* const kManRecord = u"~\\wd ~\\tg N-1A1SD~\\lu man";
const char16_t* const kSonRecord = u"~\\wd ~\\tg N-1A1SD~\\lu son";

TEST_F(AnalysisIntegrityTest, AComplexWordNeedsAComplexAlternateAroundIt)
{
    Fill({Clause(kPlain), Noun(u"man", kManRecord), {u"}"}});
    m_script.AnswerMessageBox(IDOK);
    EXPECT_EQ(m_view->CheckAnalysisIntegrity(), 0);
    ASSERT_EQ(m_script.MessageTexts().size(), 1u);
    EXPECT_EQ(m_script.MessageTexts()[0].Left(52), CString(u"The word highlighted in red has a semantic complexit"));
    EXPECT_EQ(m_doc->TraceWordColors[1], 0x0000FF);
    EXPECT_EQ(m_doc->TraceWordColors[0], 0xFF0000);

    // An embedded clause of no code inside a middle sentence passes; the
    // middle sentence alone raises none of the other findings.
    m_script.ClearMessages();
    Fill({Clause(kMiddleComplex), {u"[", kPlain}, Noun(u"man", kManRecord), {u"]"}, {u"}"}});
    EXPECT_EQ(m_view->CheckAnalysisIntegrity(), 1);
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

TEST_F(AnalysisIntegrityTest, AFirstSentenceMustReachItsLast)
{
    Fill({Clause(kFirstComplex), Noun(u"man", kManRecord), {u"}"}, Clause(kMiddleComplex), {u"b"}, {u"}"},
          Clause(kPlain), {u"c"}, {u"}"}});
    m_script.AnswerMessageBox(IDOK);
    EXPECT_EQ(m_view->CheckAnalysisIntegrity(), 0);
    ASSERT_EQ(m_script.MessageTexts().size(), 1u);
    EXPECT_NE(m_script.MessageTexts()[0].Find(u"First sentence of a Multi-Sentence Complex"), -1);
    EXPECT_EQ(m_doc->TraceWordColors[0], 0x0000FF);
    EXPECT_EQ(m_doc->TraceWordColors[6], 0xFF0000);

    // With its Last sentence and a simple one after it, all is well.
    m_script.ClearMessages();
    Fill({Clause(kFirstComplex), Noun(u"man", kManRecord), {u"}"}, Clause(kLastComplex), {u"b"}, {u"}"},
          Clause(kSingleSimple), {u"c"}, {u"}"}});
    EXPECT_EQ(m_view->CheckAnalysisIntegrity(), 1);
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

TEST_F(AnalysisIntegrityTest, UnusualAlternatesAreQuestionsThatYesStops)
{
    // A single complex sentence that ends the verse: nothing simple follows.
    for (int answer : {IDNO, IDYES}) {
        m_script.ClearMessages();
        Fill({Clause(kSingleComplex), Noun(u"man", kManRecord), {u"}"}});
        m_script.AnswerMessageBox(answer);
        EXPECT_EQ(m_view->CheckAnalysisIntegrity(), answer == IDYES ? 0 : 1);
        ASSERT_EQ(m_script.MessageTexts().size(), 1u);
        EXPECT_NE(m_script.MessageTexts()[0].Find(u"is a Single Sentence Complex Vocabulary Alternate."), -1);
    }
    // A complex alternate without a complex word: both its ends red.
    for (int answer : {IDNO, IDYES}) {
        m_script.ClearMessages();
        Fill({Clause(kSingleComplex), Noun(u"son", kSonRecord), {u"}"}, Clause(kSingleSimple), {u"b"}, {u"}"}});
        m_script.AnswerMessageBox(answer);
        EXPECT_EQ(m_view->CheckAnalysisIntegrity(), answer == IDYES ? 0 : 1);
        ASSERT_EQ(m_script.MessageTexts().size(), 1u);
        EXPECT_NE(m_script.MessageTexts()[0].Find(u"do not contain a semantically complex concept"), -1);
        EXPECT_EQ(m_doc->TraceWordColors[0], 0x0000FF);
        EXPECT_EQ(m_doc->TraceWordColors[2], 0x0000FF);
    }
}

TEST_F(AnalysisIntegrityTest, ConceptsAreLookedUpOncePerTokenAndSenseByName)
{
    // "land" has two senses; a third is not found rather than taken from the
    // next concept's row.
    Fill({Clause(kPlain), Noun(u"zzz", u"~\\wd ~\\tg N-1A1SD~\\lu zzz"),
          {u"land", u"N-1C1SD", u"~\\wd ~\\tg N-1C1SD~\\lu land"},
          {u"land/2", u"N-1B1SD", u"~\\wd ~\\tg N-1B1SD~\\lu land"}, {u"}"}});
    m_script.AnswerMessageBox(IDOK);
    m_script.AnswerMessageBox(IDOK);
    EXPECT_EQ(m_view->CheckAnalysisIntegrity(), 1);
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{u"Couldn't find zzz in the source arrays.",
                                                              u"Couldn't find land in the source arrays."}));
    EXPECT_EQ(m_view->GetConceptLevel(3), CString(u"1"));  // the second sense of "land"
}

}  // namespace ZARN_UNITY_ID
}  // namespace
