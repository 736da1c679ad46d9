// The upper grid's structure edits on the verse arrays: deleting, moving,
// copying, pasting and bracketing tokens.
#include "tests/views/PropositionAnalysis/AnalysisVerseFixture.h"

namespace {
namespace ZARN_UNITY_ID {

// Drives the view's edit methods directly on tokens whose array entries carry their own number, so
// an edit that shifts one array but forgets another shows up as a mismatch at that position.
class StructureEditsTest : public AnalysisVerseTest {
protected:
    // Tokens w0 .. w(n-1), each with its own entries in every array.
    void SetNumberedTokens(int n)
    {
        SetTokens({});
        CQM1Doc& d = *m_doc;
        for (int i = 0; i < n; ++i) {
            CString w;
            w.Format(u"w%i", i);
            d.TranslationSourceWords[i] = w;
            d.TranslationFeatures[i] = w + u"-label";
            d.TranslationTargetWords[i] = w + u"-target";
            d.TranslationAnalysis[i] = CString(u"~\\wd ~\\tg N-1A~\\lu ") + w;
            // Token 1 alone has an empty surface form, which tests that an empty entry keeps its
            // place when a range passes through the clipboard.
            d.TranslationSurfaceForms[i] = i == 1 ? CString() : w + u"-surface";
            d.TranslationBriefGlosses[i] = w + u"-brief";
            d.TranslationHistory[i] = w + u"-history";
            d.TranslationTargetGlosses[i] = w + u"-gloss";
            d.TranslationEntryIndexes[i] = 100 + i;
            // Colours run 1, 2, 3, 4, 1 and so on, so neighbouring tokens differ and a shift by
            // one place is noticed.
            d.TraceWordColors[i] = i % 4 + 1;
        }
        // The arrays are filled directly here, so the count has to be set by hand to match them.
        m_view->WordCount = n;
    }
    // Every array of position p belongs to token w<n>.
    void ExpectTokenAt(int p, int n)
    {
        CQM1Doc& d = *m_doc;
        CString w;
        w.Format(u"w%i", n);
        EXPECT_EQ(d.TranslationSourceWords[p], w) << p;
        EXPECT_EQ(d.TranslationFeatures[p], w + u"-label") << p;
        EXPECT_EQ(d.TranslationTargetWords[p], w + u"-target") << p;
        EXPECT_EQ(d.TranslationAnalysis[p], CString(u"~\\wd ~\\tg N-1A~\\lu ") + w) << p;
        // Mirrors the empty surface form that SetNumberedTokens gives token 1.
        EXPECT_EQ(d.TranslationSurfaceForms[p], n == 1 ? CString() : w + u"-surface") << p;
        EXPECT_EQ(d.TranslationBriefGlosses[p], w + u"-brief") << p;
        EXPECT_EQ(d.TranslationHistory[p], w + u"-history") << p;
        EXPECT_EQ(d.TranslationTargetGlosses[p], w + u"-gloss") << p;
        EXPECT_EQ(d.TranslationEntryIndexes[p], 100 + n) << p;
        EXPECT_EQ(d.TraceWordColors[p], n % 4 + 1) << p;
    }
};

TEST_F(StructureEditsTest, MovedTokensGoBackWholeAndInOrder)
{
    // One token: 5 taken, put in front of 2.
    SetNumberedTokens(7);
    // The arguments are the first and last position, both included. The later insert position
    // counts in the shortened verse: w0 w1 w2 w3 w4 w6 with w5 put at 2.
    m_view->TakeWords(5, 5);
    EXPECT_EQ(m_view->WordCount, 6);
    EXPECT_TRUE(m_view->VerseEdited);
    EXPECT_EQ(m_doc->TranslationSourceWords[6], CString());
    EXPECT_EQ(m_view->InsertClipboardAt(2), 1);
    EXPECT_EQ(Words(), CString(u"w0 w1 w5 w2 w3 w4 w6"));
    // Pairs of position and token. Position 2 is left out because the moved w5 comes back without
    // its history and target gloss, which ExpectTokenAt would demand.
    for (const auto& [position, token] : {std::pair{1, 1}, {3, 2}, {5, 4}, {6, 6}})
        ExpectTokenAt(position, token);
    EXPECT_EQ(m_doc->TranslationFeatures[2], CString(u"w5-label"));
    // A completed insert uses up the clipboard, unlike PasteClipboardAt.
    EXPECT_TRUE(m_view->WordClipboard[0].IsEmpty());

    // A range of three, one with an empty surface form, put back at the front.
    SetNumberedTokens(6);
    m_view->TakeWords(1, 3);
    EXPECT_EQ(Words(), CString(u"w0 w4 w5"));
    // For a range, each entry is followed by "***", even an empty one. The leading "***" is
    // therefore w1's empty surface form, and without it w2's form would land on w1.
    EXPECT_EQ(m_view->WordClipboard[4], CString(u"***w2-surface***w3-surface***"));
    EXPECT_EQ(m_view->InsertClipboardAt(0), 3);
    EXPECT_EQ(Words(), CString(u"w1 w2 w3 w0 w4 w5"));
    EXPECT_EQ(m_doc->TranslationSurfaceForms[0], CString());
    EXPECT_EQ(m_doc->TranslationSurfaceForms[1], CString(u"w2-surface"));
    // The history and target gloss of a moved token are not carried, but
    // the tokens it passed keep theirs.
    ExpectTokenAt(3, 0);
    ExpectTokenAt(5, 5);
    EXPECT_EQ(m_doc->TranslationHistory[0], CString());
}

TEST_F(StructureEditsTest, LeavingMoveWordsHalfwayPutsTheTokensBack)
{
    SetNumberedTokens(5);
    m_view->EditMode = 3;
    m_view->TakeWords(1, 2);
    // No position is passed: the view itself has to know that the tokens came from position 1.
    m_view->PutBackTakenWords();
    EXPECT_EQ(Words(), CString(u"w0 w1 w2 w3 w4"));
    EXPECT_EQ(m_view->EditMode, 2);
    EXPECT_EQ(m_view->SelectionStart, -1);
    ExpectTokenAt(4, 4);
}

TEST_F(StructureEditsTest, CopiedTokensPasteAgainAndAgain)
{
    SetNumberedTokens(3);
    m_view->CopyWordsToClipboard(1, 1);
    // A single token is stored bare, without the "***" that ends each entry of a range.
    EXPECT_EQ(m_view->WordClipboard[0], CString(u"w1"));
    // Position 3 equals the word count, so this paste appends after the last token.
    EXPECT_EQ(m_view->PasteClipboardAt(3), 1);
    EXPECT_EQ(m_view->PasteClipboardAt(0), 1);
    EXPECT_EQ(Words(), CString(u"w1 w0 w1 w2 w1"));
    EXPECT_EQ(m_doc->TranslationFeatures[0], CString(u"w1-label"));
    EXPECT_EQ(m_doc->TranslationFeatures[4], CString(u"w1-label"));

    // After the two pastes, positions 3 and 4 hold w2 and w1.
    m_view->CopyWordsToClipboard(3, 4);
    EXPECT_EQ(m_view->PasteClipboardAt(1), 2);
    EXPECT_EQ(Words(), CString(u"w1 w2 w1 w0 w1 w2 w1"));
    EXPECT_EQ(m_view->WordClipboard[0], CString(u"w2***w1***"));
}

TEST_F(StructureEditsTest, DeletingARangeClosesTheGap)
{
    SetNumberedTokens(9);
    // The second argument is a count, not a last position as in TakeWords: 3 to 7 go, and w8 moves
    // from 8 to 3.
    m_view->RemoveWords(3, 5);
    EXPECT_EQ(Words(), CString(u"w0 w1 w2 w8"));
    ExpectTokenAt(3, 8);
    // The places freed at the end must be blank, not leftover copies of shifted tokens.
    for (int p = 4; p < 9; ++p)
        EXPECT_EQ(m_doc->TranslationSourceWords[p], CString()) << p;
    // A count past the end stops at the verse's last token.
    m_view->RemoveWords(2, 40);
    EXPECT_EQ(Words(), CString(u"w0 w1"));
}

TEST_F(StructureEditsTest, BracketClicksWriteTheirTokens)
{
    const struct {
        int mode;
        int first, last;  // clicked tokens of "a b c"
        const char16_t* words;
        const char16_t* label;
        // The record repeats the label's features behind a one-letter lower-case category: NP-
        // becomes n-, AdjP- becomes j- and AdvP- becomes d-.
        const char16_t* record;
    } cases[] = {
        {4, 0, 2, u"{ a b c . }", u"C-IDp00NNNNNNNNNNNNN.............",
         u"~\\wd ~\\tg c-IDp00NNNNNNNNNNNNN.............~\\lu {"},
        {6, 1, 1, u"a ( b ) c", u"NP-SNN.N........", u"~\\wd ~\\tg n-SNN.N........~\\lu ("},
        {8, 0, 1, u"( a b ) c", u"VP-S.....", u"~\\wd ~\\tg v-S.....~\\lu ("},
        {10, 2, 2, u"a b ( c )", u"AdjP-SA.....", u"~\\wd ~\\tg j-SA.....~\\lu ("},
        {12, 1, 2, u"a ( b c )", u"AdvP-S.....", u"~\\wd ~\\tg d-S.....~\\lu ("},
        {14, 0, 0, u"[ a ] b c", u"C-EDp00NNNNNNNNNNNNN.............",
         u"~\\wd ~\\tg c-EDp00NNNNNNNNNNNNN.............~\\lu ["},
    };
    for (const auto& c : cases) {
        SetTokens({{u"a", u"N-1A1", u"~\\wd x~\\tg n~\\lu a", u"A"}, {u"b"}, {u"c"}});
        m_view->VerseEdited = FALSE;
        // The opening click returns the mode for the closing click, one higher, and the closing
        // click returns the opening mode again, so the next pair can follow.
        const int closing = m_view->BracketWords(c.mode, c.first);
        EXPECT_EQ(closing, c.mode + 1);
        // The clicked token has moved one place on.
        EXPECT_EQ(m_view->BracketWords(closing, c.last + 1), c.mode) << c.mode;
        EXPECT_EQ(Words(), CString(c.words)) << c.mode;
        EXPECT_TRUE(m_view->VerseEdited);
        const int open = c.first;
        EXPECT_EQ(m_doc->TranslationFeatures[open], CString(c.label));
        EXPECT_EQ(m_doc->TranslationAnalysis[open], CString(c.record));
        for (int i = 0; i < m_view->WordCount; ++i) {
            const CString word = m_doc->TranslationSourceWords[i];
            // The words a, b and c are one character long too, so the search in the bracket set is
            // what singles out the inserted tokens.
            if (word.GetLength() == 1 && CString(u"{}[]().").Find(word) >= 0) {
                // Ten characters cover the empty word field and the start of the tag field.
                EXPECT_EQ(m_doc->TranslationAnalysis[i].Left(10), CString(u"~\\wd ~\\tg ")) << i;
                EXPECT_EQ(m_doc->TranslationSurfaceForms[i], CString());
            }
        }
        // The word's own entries are untouched.
        const int a = Words().Find(u"a") / 2;
        EXPECT_EQ(m_doc->TranslationAnalysis[a], CString(u"~\\wd x~\\tg n~\\lu a")) << c.mode;
    }
    // The proposition's closing tokens.
    SetTokens({{u"a"}});
    // The closing mode works without an opening click before it; the period goes in at 1 and the
    // brace at 2.
    m_view->BracketWords(5, 0);
    EXPECT_EQ(m_doc->TranslationFeatures[1], CString(u"period"));
    EXPECT_EQ(m_doc->TranslationTargetWords[1], CString(u"."));
    EXPECT_EQ(m_doc->TranslationAnalysis[1], CString(u"~\\wd ~\\tg .-~\\lu ."));
    EXPECT_EQ(m_doc->TranslationAnalysis[2], CString(u"~\\wd ~\\tg ~\\lu }"));
    EXPECT_EQ(m_doc->TranslationFeatures[2], CString());
}

TEST_F(StructureEditsTest, AFullVerseTakesNoFurtherToken)
{
    SetNumberedTokens(CQM1Doc::MaxVerseTokens - 1);
    m_view->CopyWordsToClipboard(0, 1);
    m_script.AnswerMessageBox(IDOK);
    // One of the two fits; the other stays on the clipboard.
    EXPECT_EQ(m_view->InsertClipboardAt(0), 1);
    EXPECT_EQ(m_view->WordCount, CQM1Doc::MaxVerseTokens);
    EXPECT_EQ(m_view->WordClipboard[0], CString(u"w1***"));
    // The last token moved up by exactly one place, into the final slot.
    ExpectTokenAt(CQM1Doc::MaxVerseTokens - 1, CQM1Doc::MaxVerseTokens - 2);
    EXPECT_EQ(m_script.MessageTexts().size(), 1u);

    // A proposition's end needs two places: with one left neither goes in.
    m_view->RemoveWords(0, 1);
    // Cleared so that the check below speaks for the refused bracket click alone, not for the
    // edits before it.
    m_view->VerseEdited = FALSE;
    m_script.AnswerMessageBox(IDOK);
    // The unchanged mode 5 shows that the closing click is still pending.
    EXPECT_EQ(m_view->BracketWords(5, 3), 5);
    EXPECT_EQ(m_view->WordCount, CQM1Doc::MaxVerseTokens - 1);
    EXPECT_FALSE(m_view->VerseEdited);
    // The count is cumulative: one message from the insert above and one from this refusal.
    EXPECT_EQ(m_script.MessageTexts().size(), 2u);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
