// Structure edits made as a person makes them: a button of the view chooses
// the edit, a click on a token of the upper grid does it, Ctrl marks ranges.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/grid/DataGridImpl.h"
#include "document/QM1Doc.h"
#include "resources/FrameIds.h"
#include "tests/support/MainFrameFixture.h"
#include "tests/views/PropositionAnalysis/AnalysisVerseFixture.h"
#include "tests/views/PropositionAnalysis/AnalysisViewFixture.h"
#include "views/PropositionAnalysis/PropositionAnalysisIds.h"
#include "views/PropositionAnalysis/UtilitiesView.h"

namespace {
namespace ZARN_UNITY_ID {

using EditClicksTest = AnalysisEditTest;

TEST_F(EditClicksTest, BracketButtonsHoldTheirModeAndClicksPutTheBracketsAround)
{
    ASSERT_NE(Open(), nullptr);
    SetWords(4);
    // A click with no mode only marks the token.
    ClickToken(1);
    EXPECT_EQ(Words(), CString(u"w0 w1 w2 w3"));
    EXPECT_EQ(m_doc->TraceWordColors[1], 0xFF0000);
    EXPECT_EQ(m_view->LastClickedWord, 1);
    EXPECT_FALSE(m_view->VerseEdited);

    CTestScript::Click(*m_view, IDC_PA_PROPOSITION);
    EXPECT_EQ(m_view->EditMode, 4);
    EXPECT_TRUE(Pushed(IDC_PA_PROPOSITION));
    EXPECT_EQ(m_doc->TraceWordColors[1], 0);  // every press clears the colours
    ClickToken(0);
    EXPECT_EQ(m_view->EditMode, 5);
    EXPECT_TRUE(Pushed(IDC_PA_PROPOSITION));
    ClickToken(4);
    EXPECT_EQ(Words(), CString(u"{ w0 w1 w2 w3 . }"));
    EXPECT_EQ(m_view->EditMode, 4);
    EXPECT_TRUE(m_view->VerseEdited);

    // Each phrase kind, then an embedded clause, around one word and its own
    // default label; the word keeps its entries.
    struct Case {
        int button, mode;
        const char16_t* label;
    };
    for (const Case& c : {Case{IDC_PA_NP, 6, u"NP-SNN.N........"}, Case{IDC_PA_VP, 8, u"VP-S....."},
                          Case{IDC_PA_ADJP, 10, u"AdjP-SA....."}, Case{IDC_PA_ADVP, 12, u"AdvP-S....."},
                          Case{IDC_PA_SUBORDINATE_PROP, 14, u"C-EDp00NNNNNNNNNNNNN............."}}) {
        SetWords(3);
        CTestScript::Click(*m_view, c.button);
        EXPECT_TRUE(Pushed(c.button)) << c.mode;
        EXPECT_FALSE(Pushed(IDC_PA_PROPOSITION)) << c.mode;
        EXPECT_EQ(m_view->EditMode, c.mode);
        ClickToken(1);
        ClickToken(2);  // the same word, now one place on
        EXPECT_EQ(m_view->EditMode, c.mode);
        const bool clause = c.mode == 14;
        EXPECT_EQ(Words(), CString(clause ? u"w0 [ w1 ] w2" : u"w0 ( w1 ) w2")) << c.mode;
        EXPECT_EQ(m_doc->TranslationFeatures[1], CString(c.label));
        EXPECT_EQ(m_doc->TranslationAnalysis[2], CString(u"~\\wd w1~\\tg N-1A1SDAnK3NN~\\lu w1"));
        EXPECT_EQ(m_doc->TranslationAnalysis[3].Left(10), CString(u"~\\wd ~\\tg "));
    }

    // Proposition mode outside every token: whatever the verse held, it is
    // one empty proposition.
    SetWords(40);
    CTestScript::Click(*m_view, IDC_PA_PROPOSITION);
    ClickToken(-1);
    EXPECT_EQ(Words(), CString(u"{ . }"));
    EXPECT_EQ(m_doc->TranslationAnalysis[1], CString(u"~\\wd ~\\tg .-~\\lu ."));
    EXPECT_EQ(m_doc->TranslationSourceWords[3], CString());
    EXPECT_EQ(m_view->EditMode, 4);
}

TEST_F(EditClicksTest, DeleteAsksAndCtrlMarksARangeFromEitherEnd)
{
    ASSERT_NE(Open(), nullptr);
    SetWords(10);
    CTestScript::Click(*m_view, IDC_PA_DELETE_WORDS);
    m_script.AnswerMessageBox(u"Confirm deleting this word.", IDCANCEL);
    ClickToken(4);
    EXPECT_EQ(m_view->WordCount, 10);
    EXPECT_FALSE(m_view->VerseEdited);  // nothing deleted, nothing edited
    m_script.AnswerMessageBox(u"Confirm deleting this word.", IDOK);
    ClickToken(4);
    EXPECT_EQ(Words(), CString(u"w0 w1 w2 w3 w5 w6 w7 w8 w9"));
    EXPECT_TRUE(m_view->VerseEdited);
    EXPECT_EQ(m_doc->TranslationSourceWords[9], CString());  // nothing left past the end

    SetWords(10);
    ClickToken(7, true);
    EXPECT_EQ(m_view->SelectionStart, 7);
    EXPECT_EQ(m_view->WordCount, 10);
    m_script.AnswerMessageBox(u"Confirm deleting these words.", IDOK);
    ClickToken(3, true);
    EXPECT_EQ(Words(), CString(u"w0 w1 w2 w8 w9"));
    EXPECT_EQ(m_view->SelectionStart, -1);
    EXPECT_EQ(m_view->SelectionEnd, -1);
    EXPECT_EQ(m_view->EditMode, 1);

    // A half-marked range is forgotten by the next press.
    ClickToken(1, true);
    CTestScript::Click(*m_view, IDC_PA_DELETE_WORDS);
    EXPECT_EQ(m_view->SelectionStart, -1);
}

TEST_F(EditClicksTest, MovedWordsGoWhereClickedAndAButtonPressedBetweenLosesNone)
{
    ASSERT_NE(Open(), nullptr);
    SetWords(7);
    CTestScript::Click(*m_view, IDC_PA_MOVE_WORDS);
    ClickToken(5);
    EXPECT_EQ(m_view->EditMode, 3);
    EXPECT_EQ(Words(), CString(u"w0 w1 w2 w3 w4 w6"));
    ClickToken(2);
    EXPECT_EQ(Words(), CString(u"w0 w1 w5 w2 w3 w4 w6"));
    EXPECT_EQ(m_view->EditMode, 2);
    EXPECT_TRUE(Pushed(IDC_PA_MOVE_WORDS));

    // A range of three, taken with Ctrl, keeps its order.
    SetWords(7);
    ClickToken(1, true);
    ClickToken(3, true);
    EXPECT_EQ(Words(), CString(u"w0 w4 w5 w6"));
    ClickToken(3);
    EXPECT_EQ(Words(), CString(u"w0 w4 w5 w1 w2 w3 w6"));
    EXPECT_EQ(m_view->SelectionStart, -1);

    // Taken, then another button: the words go back where they were.
    SetWords(5);
    CTestScript::Click(*m_view, IDC_PA_MOVE_WORDS);
    ClickToken(1, true);
    ClickToken(2, true);
    EXPECT_EQ(Words(), CString(u"w0 w3 w4"));
    CTestScript::Click(*m_view, IDC_PA_NP);
    EXPECT_EQ(Words(), CString(u"w0 w1 w2 w3 w4"));
    EXPECT_EQ(m_view->EditMode, 6);
    EXPECT_FALSE(m_view->VerseEdited);  // back as it was
}

TEST_F(EditClicksTest, WordsTakenByMoveAreInTheVerseThatIsSavedOrLeft)
{
    ASSERT_NE(Open(), nullptr);
    const int count = m_view->WordCount;
    const CString before = Stored(1);
    const CString first = m_doc->TranslationSourceWords[1];
    // Taken, then Save Analysis: the verse is stored whole, as it was.
    CTestScript::Click(*m_view, IDC_PA_MOVE_WORDS);
    ClickToken(1);
    ASSERT_EQ(m_view->WordCount, count - 1);
    CTestScript::Click(*m_view, IDC_PA_SAVE_ANALYSIS);
    EXPECT_EQ(m_view->WordCount, count);
    EXPECT_EQ(m_doc->TranslationSourceWords[1], first);
    EXPECT_EQ(m_view->EditMode, 2);
    EXPECT_EQ(Stored(1), before) << ::testing::PrintToString(m_script.MessageTexts());

    // Taken, then ">": nothing was changed, so nothing is asked, and the
    // verse read back is whole.
    ClickToken(1);
    CTestScript::Click(*m_view, IDC_PA_NEXT);
    EXPECT_EQ(m_view->CurrentVerse, 2);
    EXPECT_TRUE(m_script.MessageTexts().empty()) << ::testing::PrintToString(m_script.MessageTexts());
    CTestScript::Click(*m_view, IDC_PA_PREVIOUS);
    EXPECT_EQ(m_view->WordCount, count);
    EXPECT_EQ(Stored(1), before);
}

TEST_F(EditClicksTest, ARangeHalfMarkedInOneVerseIsForgottenWithTheVerse)
{
    ASSERT_NE(Open(), nullptr);
    const CString second = Stored(2);
    // Ctrl+click in Ruth 1:1, ">", Ctrl+click in Ruth 1:2: the second click
    // only starts a range of the verse now shown, in either mode.
    for (int button : {IDC_PA_DELETE_WORDS, IDC_PA_MOVE_WORDS}) {
        SCOPED_TRACE(button);
        CTestScript::Click(*m_view, button);
        ClickToken(7, true);
        ASSERT_EQ(m_view->SelectionStart, 7);
        CTestScript::Click(*m_view, IDC_PA_NEXT);
        ASSERT_EQ(m_view->CurrentVerse, 2);
        const int count = m_view->WordCount;
        ASSERT_GT(count, 7);
        ClickToken(3, true);
        EXPECT_TRUE(m_script.MessageTexts().empty()) << ::testing::PrintToString(m_script.MessageTexts());
        EXPECT_EQ(m_view->WordCount, count);
        EXPECT_EQ(m_view->SelectionStart, 3);
        EXPECT_EQ(m_view->SelectionEnd, -1);
        EXPECT_FALSE(m_view->VerseEdited);
        CTestScript::Click(*m_view, IDC_PA_PREVIOUS);
        ASSERT_EQ(m_view->CurrentVerse, 1);
    }
    EXPECT_EQ(Stored(2), second);
}

// The first click of a two-click bracket belongs to the verse it was made
// in: in the verse shown next, the next click opens the bracket again.
TEST_F(EditClicksTest, AHalfMadeBracketIsForgottenWithTheVerse)
{
    ASSERT_NE(Open(), nullptr);
    const CString second = Stored(2);
    const CString question = u"You edited this verse.  Do you want to save it?";
    struct Case {
        int button, opening;
        const char16_t* open;
    };
    for (const Case& c : {Case{IDC_PA_PROPOSITION, 4, u"{"}, Case{IDC_PA_NP, 6, u"("},
                          Case{IDC_PA_SUBORDINATE_PROP, 14, u"["}}) {
        SCOPED_TRACE(c.opening);
        m_script.ClearMessages();
        CTestScript::Click(*m_view, c.button);
        ClickToken(1);
        ASSERT_EQ(m_view->EditMode, c.opening + 1);
        m_script.AnswerMessageBox(question, IDNO);
        CTestScript::Click(*m_view, IDC_PA_NEXT);
        ASSERT_EQ(m_view->CurrentVerse, 2);
        EXPECT_EQ(m_view->EditMode, c.opening);
        EXPECT_TRUE(Pushed(c.button));
        const int count = m_view->WordCount;
        ClickToken(3);
        EXPECT_EQ(m_view->WordCount, count + 1);
        EXPECT_EQ(m_doc->TranslationSourceWords[3], CString(c.open));
        EXPECT_EQ(m_view->EditMode, c.opening + 1);
        m_script.AnswerMessageBox(question, IDNO);
        CTestScript::Click(*m_view, IDC_PA_PREVIOUS);
        ASSERT_EQ(m_view->CurrentVerse, 1);
        EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{question, question}));
    }
    EXPECT_EQ(Stored(2), second);
}

// A verse whose every token was deleted is stored as the empty text once the
// person has said to save the edited verse; nothing more is asked.
TEST_F(EditClicksTest, AVerseWithEveryTokenDeletedIsSavedEmptyAfterTheEditedVerseQuestion)
{
    ASSERT_NE(Open(), nullptr);
    ASSERT_FALSE(Stored(1).IsEmpty());
    SetWords(3);
    CTestScript::Click(*m_view, IDC_PA_DELETE_WORDS);
    ClickToken(0, true);
    m_script.AnswerMessageBox(u"Confirm deleting these words.", IDOK);
    ClickToken(2, true);
    ASSERT_EQ(m_view->WordCount, 0);
    ASSERT_TRUE(m_view->VerseEdited);
    const CString question = u"You edited this verse.  Do you want to save it?";
    m_script.ClearMessages();
    m_script.AnswerMessageBox(question, IDYES);
    CTestScript::Click(*m_view, IDC_PA_NEXT);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{question});
    EXPECT_EQ(Stored(1), CString());
    EXPECT_FALSE(m_view->VerseEdited);
    EXPECT_EQ(m_view->CurrentVerse, 2);
}

TEST_F(EditClicksTest, CopiedWordsPasteAgainAndAgainAndOutsideAtTheStart)
{
    ASSERT_NE(Open(), nullptr);
    SetWords(4);
    CTestScript::Click(*m_view, IDC_PA_COPY);
    EXPECT_TRUE(Pushed(IDC_PA_COPY));
    ClickToken(1);
    EXPECT_EQ(m_view->EditMode, 23);
    EXPECT_TRUE(Pushed(IDC_PA_PASTE));
    EXPECT_FALSE(Pushed(IDC_PA_COPY));
    EXPECT_FALSE(m_view->VerseEdited);  // copying changes nothing
    ClickToken(3);
    ClickToken(4);
    EXPECT_EQ(Words(), CString(u"w0 w1 w2 w1 w1 w3"));
    ClickToken(-1);
    EXPECT_EQ(Words(), CString(u"w1 w0 w1 w2 w1 w1 w3"));
    EXPECT_TRUE(m_view->VerseEdited);
    EXPECT_TRUE(Pushed(IDC_PA_PASTE));

    // A Ctrl range of two, pasted twice.
    SetWords(3);
    CTestScript::Click(*m_view, IDC_PA_COPY);
    ClickToken(0, true);
    ClickToken(1, true);
    ClickToken(2);
    ClickToken(0);
    EXPECT_EQ(Words(), CString(u"w0 w1 w0 w1 w0 w1 w2"));
}

TEST_F(EditClicksTest, AVerseEditedByClicksIsSavedAndReadBack)
{
    ASSERT_NE(Open(), nullptr);
    const int count = m_view->WordCount;
    // A copy of the clause's period, pasted before itself and then deleted
    // again, leaves the verse as it was; a copy of a noun phrase's noun kept.
    int noun = -1;
    for (int i = 0; i < count && noun < 0; ++i)
        if (m_doc->TranslationSourceWords[i] == u"famine")
            noun = i;
    ASSERT_GT(noun, 0);
    CTestScript::Click(*m_view, IDC_PA_COPY);
    ClickToken(noun);
    ClickToken(noun);
    EXPECT_EQ(m_view->WordCount, count + 1);
    CTestScript::Click(*m_view, IDC_PA_DELETE_WORDS);
    m_script.AnswerMessageBox(u"Confirm deleting this word.", IDOK);
    ClickToken(noun);
    EXPECT_EQ(m_view->WordCount, count);
    const CString before = Stored(1);
    CTestScript::Click(*m_view, IDC_PA_SAVE_ANALYSIS);
    EXPECT_FALSE(m_view->VerseEdited) << ::testing::PrintToString(m_script.MessageTexts());
    EXPECT_EQ(Stored(1), before);

    // Moved to the front of its phrase and saved, it is read back there.
    const CString phraseStart = m_doc->TranslationSourceWords[noun - 1];
    CTestScript::Click(*m_view, IDC_PA_MOVE_WORDS);
    ClickToken(noun);
    ClickToken(noun - 1);
    EXPECT_EQ(m_doc->TranslationSourceWords[noun - 1], CString(u"famine"));
    CTestScript::Click(*m_view, IDC_PA_SAVE_ANALYSIS);
    EXPECT_FALSE(m_view->VerseEdited) << ::testing::PrintToString(m_script.MessageTexts());
    EXPECT_NE(Stored(1), before);
    CTestScript::Click(*m_view, IDC_PA_NEXT);
    CTestScript::Click(*m_view, IDC_PA_PREVIOUS);
    EXPECT_EQ(m_view->CurrentVerse, 1);
    EXPECT_EQ(m_doc->TranslationSourceWords[noun - 1], CString(u"famine"));
    EXPECT_EQ(m_doc->TranslationSourceWords[noun], phraseStart);
}

TEST_F(EditClicksTest, AfterANewLayoutThePointerFindsTheTokenNowUnderIt)
{
    ASSERT_NE(Open(), nullptr);
    SetWords(6);
    PointAt(2, 3);
    ASSERT_EQ(m_view->UpperHoverWord, 2);
    const auto& r = m_view->WordRects[2];
    const QPointF at((r[0] + r[2]) / 2, r[1] + m_view->SourceLineHeight + m_view->TagLineHeight + 2);
    // A longer first word pushes the others on; the pointer has not moved.
    m_doc->TranslationSourceWords[0] = u"averyveryverylongwordthatpushestheothers";
    m_view->RefreshEditedVerse();
    QWidget* client = DataGridClient(*m_view->UpperGrid.GetGrid());
    QMouseEvent move(QEvent::MouseMove, at, client->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(client, &move);
    EXPECT_NE(m_view->UpperHoverWord, 2);
    EXPECT_GE(m_view->UpperHoverWord, 0);
    const auto& now = m_view->WordRects[std::max(m_view->UpperHoverWord, 0)];
    EXPECT_TRUE(now[0] <= at.x() && at.x() <= now[2]) << m_view->UpperHoverWord;
}

}  // namespace ZARN_UNITY_ID
}  // namespace
