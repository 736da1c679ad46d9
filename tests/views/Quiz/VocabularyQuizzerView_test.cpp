// The Vocabulary Quiz view, shown by its menu command on the demo project.
#include "views/Quiz/VocabularyQuizzerView.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <deque>

#include "docshared/NewWordDlg.h"
#include "document/QM1Doc.h"
#include "platform/grid/DataGridQt.h"
#include "openers/WindowOpeners.h"
#include "tests/support/MainFrameFixture.h"
#include "views/Quiz/QuizWindows.h"
#include "views/Quiz/VocabularyQuizExpressionsDlg.h"

namespace {
namespace ZARN_UNITY_ID {

// Drives the quiz view through its controls and checks what its fields, its two grids and the
// document hold afterwards. Open comes first in a test, because the document exists only once the
// menu command has run; MarkOnly then limits which nouns can be asked, so that with one marked
// noun the next question is known. Prompts and message boxes are answered by m_script, whose
// answers have to be queued before the click that starts the quiz. The timed tests send the timer
// message themselves instead of waiting.
class VocabularyQuizzerViewTest : public MainViewTest {
protected:
    void TearDown() override
    {
        // The base class ends its part first, while the opener is still registered. Taking the
        // opener out afterwards keeps it from being there for the next test, since the opener
        // table is shared by the whole program.
        MainViewTest::TearDown();
        CWindowOpeners::Unregister(OpenerWindow::VocabularyQuizExpressions);
    }
    CVocabularyQuizzerView* Open()
    {
        // The openers have to be registered before the command runs, so that the windows the quiz
        // asks for by name can be found.
        RegisterQuizWindows();
        auto* view = dynamic_cast<CVocabularyQuizzerView*>(OpenWithCommand(ID_VOCABULARY_QUIZ));
        // The cast gives null when the command opened no window or another kind of window; null is
        // passed on for the caller's ASSERT_NE. Otherwise the fixed seed makes the order of the
        // questions the same in every run. It has to be set before Begin is clicked.
        if (view)
            view->Engine.Seed = [] { return 7u; };
        return view;
    }
    // Only the nouns at `positions` are marked for the mark kind.
    void MarkOnly(int kind, std::initializer_list<int> positions)
    {
        // Nouns are category 1 of the lexicon but topic 0 of the quiz. The loop writes the
        // unmarked entries too, so marks already in the project cannot add questions: {2} in a
        // list of four writes false, false, true, false. This changes the document alone; tests
        // that need the count on the screen choose the topic or direction again.
        const int nouns = m_doc->TargetLexicon.Get(1)->Count;
        for (int i = 0; i < nouns; ++i)
            m_doc->SetVocabularyQuizzerEntry(0, i, kind, std::find(positions.begin(), positions.end(), i) !=
                                                             positions.end());
    }
    static CString Text(CWnd& view, int id)
    {
        CString text;
        view.GetDlgItemText(id, text);
        return text;
    }
    // The question and answer grids show one cell, and this reads its stored value, not what is
    // painted. The value has to hold a string, because bstrVal is read directly.
    static CString Shown(CDatatbl& grid) { return grid.GetCells().GetItem(0, 0).GetValue().bstrVal; }
    // A root can carry further text after a '|'. The stem is the part before the first one, so
    // "ab|cd" gives "ab" and a root without the mark comes back whole.
    CString Stem(int position)
    {
        const CString& root = m_doc->TargetLexicon.Get(1)->Roots[position];
        return root.Find(u'|') >= 0 ? root.Left(root.Find(u'|')) : root;
    }
    // Reads a noun's mark from the document, so a test can tell that the quiz changed the mark
    // itself and not just the count on the screen.
    int Mark(int position, int kind) { return m_doc->GetVocabularyQuizzerWords(0, position, kind); }
    // Answers the quiz's one-line prompts in order: a text typed with OK, or
    // an empty one for Cancel; records each prompt's mode and text.
    void Type(std::deque<CString> answers)
    {
        Answers = std::move(answers);
        // One handler serves every prompt of the quiz, so the answers are kept in a member that
        // outlives this call; a local variable would be gone when the first prompt opens.
        m_script.OnDialog<CNewWordDlg>([this](CNewWordDlg& p) {
            // Recorded before p.Text is overwritten below, so the pair holds what the quiz put
            // into the prompt.
            Prompts.push_back({p.Mode, p.Text});
            // Running out of answers counts as Cancel, so a quiz that asks more often than
            // expected ends, and the test then fails on the number of prompts instead of hanging.
            const bool cancel = Answers.empty() || Answers.front().IsEmpty();
            const CString answer = Answers.empty() ? CString() : Answers.front();
            if (!Answers.empty())
                Answers.pop_front();
            if (cancel) {
                p.EndDialog(IDCANCEL);
                return;
            }
            p.Text = answer;
            p.EndDialog(IDOK);
        });
    }
    std::vector<std::pair<int, CString>> Prompts;
    std::deque<CString> Answers;  // empty: Cancel

    // The width in pixels of the dark ink that the grid's one cell shows.
    static int InkWidth(CDatatbl& grid)
    {
        // Lets waiting layout and update events run, so the picture and the cell rectangle read
        // below belong together.
        QApplication::processEvents();
        const QImage shown = DataGridClient(*grid.GetGrid())->grab().toImage();
        float l = 0, t = 0, r = 0, b = 0;
        grid.GetCells().GetItem(0, 0).GetRect(0, &l, &t, &r, &b);
        // The columns are scanned from left to right, so the first dark pixel sets the left end
        // and the last one found sets the right end. One pixel is left out along the cell's edges
        // to keep border lines from counting as ink. Ink in columns 12 to 30 gives 30 - 12 + 1 =
        // 19, and a blank cell gives 0.
        int first = -1, last = -1;
        for (int x = int(l) + 1; x < int(r) - 1; ++x)
            for (int y = int(t) + 1; y < int(b) - 1; ++y)
                if (qGray(shown.pixel(x, y)) < 96) {
                    if (first < 0)
                        first = x;
                    last = x;
                }
        return first < 0 ? 0 : last - first + 1;
    }
    static int WidthIn(CWnd& wnd, CFont& font, const CString& text)
    {
        CClientDC dc(&wnd);
        // The earlier font is selected back before the device context goes, because a font must
        // not stay selected in a context that is being released.
        CFont* old = dc.SelectObject(&font);
        const int width = dc.GetTextExtent(text).cx;
        dc.SelectObject(old);
        return width;
    }
};

TEST_F(VocabularyQuizzerViewTest, OpensOnNounsAndKeepsItsRangeAndWaitTimes)
{
    ASSERT_TRUE(m_doc == nullptr);
    CVocabularyQuizzerView* view = Open();
    ASSERT_NE(view, nullptr);
    // Makes the two times of one direction differ from those of the other: 35 tenths against 10.
    // The Show field then tells by 3.5 or 1.0 which pair the view has read.
    m_doc->SetQuizWaitTime(TRUE, 1, 35);
    const int nouns = m_doc->TargetLexicon.Get(1)->Count;
    // Seventeen topics, so index 16 chosen further down is the last one, the entered expressions.
    EXPECT_EQ(view->TopicList.GetCount(), 17);
    EXPECT_EQ(view->TopicList.GetCurSel(), 0);
    EXPECT_EQ(view->IsDlgButtonChecked(IDC_QUIZ_GLOSS_TO_TARGET), BST_CHECKED);
    EXPECT_EQ(view->IsDlgButtonChecked(IDC_QUIZ_KEYBOARD), BST_CHECKED);
    EXPECT_EQ(Text(*view, IDC_QUIZ_RANGE_START), CString(u"1"));
    EXPECT_EQ(Text(*view, IDC_QUIZ_RANGE_END), QuizNumber(nouns));
    EXPECT_EQ(Text(*view, IDC_QUIZ_SELECTED), QuizNumber(nouns));  // never marked: every one is asked
    for (int id : {IDC_QUIZ_CANCEL, IDC_QUIZ_INCORRECT})
        EXPECT_FALSE(view->GetDlgItem(id)->IsWindowVisible()) << id;
    EXPECT_FALSE(view->GetDlgItem(IDC_QUIZ_WAIT)->IsWindowEnabled());
    EXPECT_TRUE(view->GetDlgItem(IDC_QUIZ_DESELECT)->IsWindowEnabled());
    EXPECT_EQ(Text(*view, IDC_QUIZ_WAIT), CString(u"1.0"));
    EXPECT_TRUE(CTestScript::SaveScreenshot(*view, CTestEnvironment::OutputFolder() + u"/quiz/quiz-view.png"));

    // Each direction reads its pair of wait times; Audio the Target to Gloss pair.
    CTestScript::SetCheck(*view, IDC_QUIZ_TARGET_TO_GLOSS, true);
    EXPECT_EQ(Text(*view, IDC_QUIZ_SHOW), CString(u"3.5"));
    CTestScript::SetCheck(*view, IDC_QUIZ_GLOSS_TO_TARGET, true);
    EXPECT_EQ(Text(*view, IDC_QUIZ_SHOW), CString(u"1.0"));
    CTestScript::SetCheck(*view, IDC_QUIZ_AUDIO, true);
    EXPECT_EQ(Text(*view, IDC_QUIZ_SHOW), CString(u"3.5"));
    // In Time mode the arrows store each wait of the direction at once.
    CTestScript::SetCheck(*view, IDC_QUIZ_TIME, true);
    // One click is one tenth: the wait goes from 10 to 11 and the show time from 35 to 34. Audio
    // is still chosen, so the pair stored under TRUE changes and the one under FALSE keeps its 10.
    view->WaitArrows.ClickUp();
    view->ShowArrows.ClickDown();
    EXPECT_EQ(Text(*view, IDC_QUIZ_WAIT), CString(u"1.1"));
    EXPECT_EQ(Text(*view, IDC_QUIZ_SHOW), CString(u"3.4"));
    EXPECT_EQ(m_doc->GetQuizWaitTime(TRUE, 2), 11);
    EXPECT_EQ(m_doc->GetQuizWaitTime(TRUE, 1), 34);
    EXPECT_EQ(m_doc->GetQuizWaitTime(FALSE, 1), 10);
    CTestScript::SetCheck(*view, IDC_QUIZ_KEYBOARD, true);
    // The entered expressions are asked gloss to target only.
    CTestScript::Select(*view, IDC_QUIZ_TOPIC, 16);
    // Audio was the direction until now, so finding this button checked shows that choosing the
    // topic changed it.
    EXPECT_EQ(view->IsDlgButtonChecked(IDC_QUIZ_GLOSS_TO_TARGET), BST_CHECKED);
    EXPECT_EQ(Text(*view, IDC_QUIZ_RANGE_END), CString(u"0"));
    CTestScript::Select(*view, IDC_QUIZ_TOPIC, 0);

    // The start dragged above the end takes the end along.
    MarkOnly(1, {0, 1, 2});
    // The arrows work in the numbers shown, which count from 1. From 2 one click down gives 1, and
    // the range 1 to 1 holds one marked noun. One click up then moves the start to 2, past the
    // end, which follows to 2.
    view->RangeEndArrows.SetPos(2);
    view->RangeEndArrows.ClickDown();
    EXPECT_EQ(Text(*view, IDC_QUIZ_RANGE_END), CString(u"1"));
    EXPECT_EQ(Text(*view, IDC_QUIZ_SELECTED), CString(u"1"));
    view->RangeStartArrows.ClickUp();
    EXPECT_EQ(Text(*view, IDC_QUIZ_RANGE_START), CString(u"2"));
    EXPECT_EQ(Text(*view, IDC_QUIZ_RANGE_END), CString(u"2"));
    // A typed range is kept within the topic's entries; nothing else moves.
    CTestScript::SetText(*view, IDC_QUIZ_RANGE_END, u"99999");
    // The typed number is taken when the focus has left the fields, so the focus is moved twice
    // before anything is checked.
    CTestScript::Focus(*view, IDC_QUIZ_RANGE_START);
    CTestScript::Focus(*view, IDC_QUIZ_TOPIC);
    EXPECT_EQ(Text(*view, IDC_QUIZ_RANGE_END), QuizNumber(nouns));
    EXPECT_EQ(Text(*view, IDC_QUIZ_RANGE_START), CString(u"2"));
    // Still the count for the range 2 to 2. The corrected range reaches to the last noun and holds
    // two marked ones, numbers 2 and 3, but correcting a typed number does not count again.
    EXPECT_EQ(Text(*view, IDC_QUIZ_SELECTED), CString(u"1"));
    // The list shows and the range comes back whole.
    m_script.OnDialogOnce<CVocabularyQuizExpressionsDlg>([](CVocabularyQuizExpressionsDlg& list) {
        EXPECT_EQ(list.Topic, 0);
        list.EndDialog(IDOK);
    });
    CTestScript::Click(*view, IDC_QUIZ_DISPLAY_LIST);
    EXPECT_EQ(Text(*view, IDC_QUIZ_RANGE_START), CString(u"1"));
    // Back on the whole range, the three nouns marked above are counted.
    EXPECT_EQ(Text(*view, IDC_QUIZ_SELECTED), CString(u"3"));

    for (auto [tenths, text] : {std::pair{5, u"0.5"}, std::pair{10, u"1.0"}, std::pair{35, u"3.5"},
             std::pair{50, u"5.0"}})
        EXPECT_EQ(CVocabularyQuizzerView::FormatTenths(tenths), CString(text));
}

TEST_F(VocabularyQuizzerViewTest, TheViewDrawsTheQuestionAndTheResponseEachInItsFont)
{
    CVocabularyQuizzerView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(m_script.Messages().empty());  // both fonts were made
    LOGFONT arial{}, target{};
    view->ArialFont.GetLogFont(&arial);
    view->TargetFont.GetLogFont(&target);
    EXPECT_EQ(CString(arial.lfFaceName), u"Arial");
    // 11 points are 11 * 96 / 72 = 14.67 pixels, rounded to 15; the minus sign asks Windows for
    // the height of the characters without the internal leading.
    EXPECT_EQ(arial.lfHeight, -15);  // 11 point at 96 DPI
    EXPECT_EQ(CString(target.lfFaceName), m_doc->GetTargetFontName(FALSE, u""));
    // The size in tenths of a point goes to pixels by 96 / 720, and adding half the divisor rounds
    // to the nearest pixel: 11 points give (10560 + 360) / 720 = 15.
    EXPECT_EQ(target.lfHeight, -((m_doc->GetTargetFontSize(FALSE, u"") * 10 * 96 + 360) / 720));
    // A much larger target face tells the two fonts apart by their widths.
    view->TargetFont.DeleteObject();
    // DeleteObject has to come first, because a font object that still holds a handle cannot be
    // given another. 240 tenths are 24 points, more than twice the 11 points of the other font.
    ASSERT_TRUE(view->TargetFont.CreatePointFont(240, u"Arial"));

    // The text for the small font is twice as long as the one for the large font, so a grid
    // drawing with the wrong font or the wrong text misses the expected width by far more than the
    // tolerance.
    const CString gloss = u"WWWWWWWW", word = u"WWWW";
    struct Case {
        int direction;
        CFont* questionFont;
        CFont* answerFont;
    };
    for (const Case& c : {Case{0, &view->ArialFont, &view->TargetFont}, Case{1, &view->TargetFont, &view->ArialFont},
             Case{2, &view->ArialFont, &view->TargetFont}}) {
        CTestScript::SetCheck(*view, c.direction == 0   ? IDC_QUIZ_GLOSS_TO_TARGET
                                     : c.direction == 1 ? IDC_QUIZ_TARGET_TO_GLOSS
                                                        : IDC_QUIZ_AUDIO,
            true);
        // The grids show the view's texts, whatever their cells hold.
        view->QuestionText = c.direction == 1 ? word : gloss;
        view->ResponseText = c.direction == 1 ? gloss : word;
        // The cells get other values than the view's texts on purpose: a grid that painted its
        // cell would show no ink here and a single x in the answer.
        view->QuestionGrid.GetCells().GetItem(0, 0).SetValue(CDatatblValue(u""));
        view->AnswerGrid.GetCells().GetItem(0, 0).SetValue(CDatatblValue(u"x"));
        // Three pixels are allowed because a measured text width includes the small blank margins
        // of the outer letters, which have no ink.
        EXPECT_NEAR(InkWidth(view->QuestionGrid), WidthIn(*view, *c.questionFont, view->QuestionText), 3)
            << c.direction;
        EXPECT_NEAR(InkWidth(view->AnswerGrid), WidthIn(*view, *c.answerFont, view->ResponseText), 3) << c.direction;
    }
    EXPECT_TRUE(CTestScript::SaveScreenshot(*view, CTestEnvironment::OutputFolder() + u"/quiz/quiz-view-drawn.png"));
}

TEST_F(VocabularyQuizzerViewTest, TypedAnswersAreGradedExactlyAndAMissedWordComesBack)
{
    CVocabularyQuizzerView* view = Open();
    ASSERT_NE(view, nullptr);
    MarkOnly(1, {2});
    CTestScript::Select(*view, IDC_QUIZ_TOPIC, 0);  // the count follows the marks
    const CString word = Stem(2);
    // Right; then a new pass; then wrong by case; asked again at once; cancelled.
    CString wrong = word;
    // The answer is wrong in its case alone, which shows that the comparison is exact.
    wrong.MakeUpper();
    // The four entries are the right answer, the upper-case one, the closing of the prompt that
    // shows the correct response, and Cancel at the repeated question.
    Type({word, wrong, CString(), CString()});
    m_script.AnswerMessageBox(u"Correct!", IDOK);
    m_script.AnswerMessageBox(u"You've now been tested on all of the words and you've anwered them all correctly.  "
                              u"We're now beginning the quiz over again.",
        IDOK);
    CTestScript::Click(*view, IDC_QUIZ_BEGIN);
    // Mode 37 asks for an answer and mode 24 shows the right one. The prompts come as 37, 37, 24,
    // 37, with the two message boxes between the first and the second.
    ASSERT_EQ(Prompts.size(), 4u);
    EXPECT_EQ(Prompts[0].first, 37);
    EXPECT_EQ(Prompts[0].second, CString());
    EXPECT_EQ(Prompts[2], (std::pair<int, CString>{24, word}));  // the correct response shown
    EXPECT_EQ(Prompts[3].first, 37);                             // the missed word again, no message between
    EXPECT_EQ(m_script.MessageTexts(),
        (std::vector<CString>{u"Correct!", u"You've now been tested on all of the words and you've anwered them all "
                                           u"correctly.  We're now beginning the quiz over again."}));
    EXPECT_EQ(Text(*view, IDC_QUIZ_CORRECT), CString(u"0"));  // the new pass started from nothing
    EXPECT_EQ(Text(*view, IDC_QUIZ_INCORRECT_COUNT), CString(u"1"));
    // The one marked noun is still the current entry after the cancel.
    EXPECT_EQ(view->CurrentEntry, 2);
}

TEST_F(VocabularyQuizzerViewTest, ChoosingTheEnteredExpressionsStartsTheirQuizAfresh)
{
    CVocabularyQuizzerView* view = Open();
    ASSERT_NE(view, nullptr);
    MarkOnly(1, {2});
    CTestScript::Select(*view, IDC_QUIZ_TOPIC, 0);
    // The question has to be on the screen when the quiz stops, so that the topic changes below
    // have something to keep or to clear.
    Type({CString()});  // the quiz cancelled at its first question
    CTestScript::Click(*view, IDC_QUIZ_BEGIN);
    ASSERT_FALSE(Shown(view->QuestionGrid).IsEmpty());
    // Another word topic keeps the last question; the expressions, which are
    // asked gloss to target only, set that direction up again, also when it
    // is the one chosen, so no question of the nouns stays on the screen.
    CTestScript::Select(*view, IDC_QUIZ_TOPIC, 1);
    EXPECT_FALSE(Shown(view->QuestionGrid).IsEmpty());
    CTestScript::Select(*view, IDC_QUIZ_TOPIC, 16);
    EXPECT_EQ(view->IsDlgButtonChecked(IDC_QUIZ_GLOSS_TO_TARGET), BST_CHECKED);
    // Both the cell and the view's own text have to be empty, because the grid paints the view's
    // text and not its cell.
    EXPECT_EQ(Shown(view->QuestionGrid), CString());
    EXPECT_EQ(view->QuestionText, CString());
}

TEST_F(VocabularyQuizzerViewTest, AFirstCorrectGlossDeselectsTheWordForThatDirectionOnly)
{
    CVocabularyQuizzerView* view = Open();
    ASSERT_NE(view, nullptr);
    // The noun is marked for two kinds, 6 for the direction asked here and 1 for the other, so
    // that clearing one can be told from clearing both.
    MarkOnly(6, {4});
    MarkOnly(1, {4});
    CTestScript::SetCheck(*view, IDC_QUIZ_TARGET_TO_GLOSS, true);
    CTestScript::SetCheck(*view, IDC_QUIZ_DESELECT, true);
    EXPECT_EQ(Text(*view, IDC_QUIZ_SELECTED), CString(u"1"));
    // The boxes are queued in the order in which the quiz shows them: knowing the gloss, judging
    // it, and the end of the pass. IDYES is what counts the response as correct and so takes the
    // mark away.
    m_script.AnswerMessageBox(u"Push the Space bar when you know the gloss.", IDOK);
    m_script.AnswerMessageBox(u"Was your response correct?  If yes, push the Space bar, otherwise push the 'N' key.",
        IDYES);
    m_script.AnswerMessageBox(u"You've now been tested on all of the words and no more words are selected.  Please "
                              u"select some words and then begin the quiz again.",
        IDOK);
    CTestScript::Click(*view, IDC_QUIZ_BEGIN);
    EXPECT_EQ(m_script.MessageTexts().size(), 3u);
    EXPECT_EQ(Shown(view->QuestionGrid), Stem(4));
    EXPECT_EQ(Shown(view->AnswerGrid), m_doc->TargetLexicon.Get(1)->Glosses[4]);
    EXPECT_EQ(Text(*view, IDC_QUIZ_CORRECT), CString(u"0"));  // counted, then reset by the end of the pass
    EXPECT_EQ(Mark(4, 6), 0);
    EXPECT_EQ(Mark(4, 1), 1);
    EXPECT_EQ(Text(*view, IDC_QUIZ_SELECTED), CString(u"0"));
    // Nothing is left to ask.
    m_script.ClearMessages();
    // Queued without a text, so whatever box comes is closed; its wording is compared afterwards.
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, IDC_QUIZ_BEGIN);
    EXPECT_EQ(m_script.MessageTexts().size(), 1u);
    EXPECT_EQ(m_script.MessageTexts(),
        std::vector<CString>{u"You don't have any words in the list selected for this type of quiz.  Please select "
                             u"some words by clicking the Display List button, then check some words in the "
                             u"appropriate Quiz column, and then begin the quiz again."});
}

// The prompt comes after a file that cannot play too, and Escape tries the
// file again.
TEST_F(VocabularyQuizzerViewTest, AnAudioFileThatCannotPlayIsSaidAndThePromptStillComes)
{
    CVocabularyQuizzerView* view = Open();
    ASSERT_NE(view, nullptr);
    MarkOnly(4, {1});
    CTestScript::SetCheck(*view, IDC_QUIZ_AUDIO, true);
    // Makes the start of the player fail, which leads to the message that the file could not be
    // played.
    m_script.SetStartProcessResult(FALSE);
    const CString cannotPlay = u"The audio file \"\" could not be played.";
    const CString prompt = u"Push the Space bar when you know the gloss.  Push the Escape key to hear the sentence "
                           u"again.";
    const CString correct = u"Was your response correct?  If yes, push the Space bar, otherwise push the 'N' key.";
    // In order: close the failure message, Escape at the prompt to hear the file again, close the
    // second failure message, the Space bar at the prompt, and Cancel at the question about the
    // response, which ends the quiz.
    for (int answer : {IDOK, IDCANCEL, IDOK, IDOK, IDCANCEL})
        m_script.AnswerMessageBox(answer);
    CTestScript::Click(*view, IDC_QUIZ_BEGIN);
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{cannotPlay, prompt, cannotPlay, prompt, correct}));
    // Two entries, one for each attempt to play, show that Escape really tried the file again.
    EXPECT_EQ(m_script.Log(), (std::vector<CString>{u"sound ", u"sound "}));
    EXPECT_EQ(Shown(view->QuestionGrid), CString());
}

TEST_F(VocabularyQuizzerViewTest, ATimedQuizRunsOnTheTimerAndItsButtonsAnswer)
{
    CVocabularyQuizzerView* view = Open();
    ASSERT_NE(view, nullptr);
    MarkOnly(1, {3});
    CTestScript::SetCheck(*view, IDC_QUIZ_TIME, true);
    EXPECT_TRUE(view->GetDlgItem(IDC_QUIZ_WAIT)->IsWindowEnabled());
    EXPECT_FALSE(view->GetDlgItem(IDC_QUIZ_DESELECT)->IsWindowEnabled());
    EXPECT_TRUE(view->GetDlgItem(IDC_QUIZ_CANCEL)->IsWindowVisible());
    EXPECT_FALSE(view->GetDlgItem(IDC_QUIZ_CANCEL)->IsWindowEnabled());

    CTestScript::Click(*view, IDC_QUIZ_BEGIN);
    // The quiz waits without holding the view: Begin is off, Cancel live.
    EXPECT_FALSE(view->GetDlgItem(IDC_QUIZ_BEGIN)->IsWindowEnabled());
    EXPECT_TRUE(view->GetDlgItem(IDC_QUIZ_CANCEL)->IsWindowEnabled());
    EXPECT_FALSE(view->GetDlgItem(IDC_QUIZ_TOPIC)->IsWindowEnabled());
    EXPECT_EQ(Shown(view->QuestionGrid), m_doc->TargetLexicon.Get(1)->Glosses[3]);
    EXPECT_EQ(Shown(view->AnswerGrid), CString());
    // The timer message is sent by hand, so the test needs no real waiting. Four of them run this
    // quiz: the first reveals the answer, the second counts the miss and asks again, the third
    // reveals again and the fourth ends the pass.
    view->SendMessage(WM_TIMER, kQuizWaitTimer, 0);
    EXPECT_EQ(Shown(view->AnswerGrid), Stem(3));
    CTestScript::Click(*view, IDC_QUIZ_INCORRECT);
    view->SendMessage(WM_TIMER, kQuizWaitTimer, 0);
    EXPECT_EQ(Text(*view, IDC_QUIZ_INCORRECT_COUNT), CString(u"1"));
    // The missed word is asked again; this time nobody says it was wrong.
    EXPECT_EQ(Shown(view->AnswerGrid), CString());
    view->SendMessage(WM_TIMER, kQuizWaitTimer, 0);
    // Right this time, nothing missed: the pass ends and the quiz starts over.
    m_script.AnswerMessageBox(IDOK);
    // The box has to be answered in advance, because it opens while this message is being handled.
    view->SendMessage(WM_TIMER, kQuizWaitTimer, 0);
    EXPECT_EQ(m_script.MessageTexts(),
        std::vector<CString>{u"You've now been tested on all of the words and you've anwered them all correctly.  "
                             u"We're now beginning the quiz over again."});
    EXPECT_EQ(Shown(view->QuestionGrid), m_doc->TargetLexicon.Get(1)->Glosses[3]);
    EXPECT_TRUE(CTestScript::SaveScreenshot(*view, CTestEnvironment::OutputFolder() + u"/quiz/quiz-timed.png"));
    CTestScript::Click(*view, IDC_QUIZ_CANCEL);
    // One more timer message follows Cancel before the cleared question and the buttons are
    // checked, so a timed quiz has had its next turn to stop.
    view->SendMessage(WM_TIMER, kQuizWaitTimer, 0);
    EXPECT_EQ(Shown(view->QuestionGrid), CString());
    EXPECT_TRUE(view->GetDlgItem(IDC_QUIZ_BEGIN)->IsWindowEnabled());
    EXPECT_FALSE(view->GetDlgItem(IDC_QUIZ_CANCEL)->IsWindowEnabled());
    EXPECT_TRUE(view->GetDlgItem(IDC_QUIZ_TOPIC)->IsWindowEnabled());
}

// Timed, an audio question reveals its answer alone: the English sentence
// of the recording does not appear in the question grid.
TEST_F(VocabularyQuizzerViewTest, ATimedAudioQuestionRevealsOnlyTheAnswer)
{
    CVocabularyQuizzerView* view = Open();
    ASSERT_NE(view, nullptr);
    MarkOnly(4, {1});
    const CString table = CQM1Doc::GetTargetTableName(1);
    // The recording is written straight into the table. OFFSET 1 in the order of the IDs picks the
    // second row, the same entry as position 1 marked above.
    m_doc->CurrentDatabase->Connection().Execute(
        (u"UPDATE \"" + table + u"\" SET AudioFile = 'man.wav', AudioFileEnglishText = 'The man came.', "
         u"AudioFileTargetText = 'Dok i kam.' WHERE ID = (SELECT ID FROM \"" + table +
         u"\" ORDER BY ID LIMIT 1 OFFSET 1)").view());
    CTestScript::SetCheck(*view, IDC_QUIZ_AUDIO, true);
    CTestScript::SetCheck(*view, IDC_QUIZ_TIME, true);
    m_script.SetStartProcessResult(TRUE);
    CTestScript::Click(*view, IDC_QUIZ_BEGIN);
    EXPECT_EQ(Shown(view->QuestionGrid), CString());
    EXPECT_EQ(Shown(view->AnswerGrid), CString());
    view->SendMessage(WM_TIMER, kQuizWaitTimer, 0);
    EXPECT_EQ(Shown(view->AnswerGrid), CString(u"Dok i kam."));
    EXPECT_EQ(Shown(view->QuestionGrid), CString());
    EXPECT_TRUE(view->GetDlgItem(IDC_QUIZ_INCORRECT)->IsWindowEnabled());
    CTestScript::Click(*view, IDC_QUIZ_CANCEL);
    view->SendMessage(WM_TIMER, kQuizWaitTimer, 0);
    EXPECT_TRUE(view->GetDlgItem(IDC_QUIZ_BEGIN)->IsWindowEnabled());
    // Neither a failure to play nor a prompt may come up in a timed quiz; an unexpected box would
    // be listed in the failure text.
    EXPECT_TRUE(m_script.MessageTexts().empty()) << ::testing::PrintToString(m_script.MessageTexts());
}

}  // namespace ZARN_UNITY_ID
}  // namespace
