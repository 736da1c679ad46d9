#pragma once
// CVocabularyQuizzerView: the Vocabulary Quiz (view 23, form 246). The
// person picks a topic (a lexicon category, a grammar-introduction section
// or the expressions entered here), the direction of the questions, the
// range of entries and whether answers are typed or timed; "Display List"
// marks the entries to ask and "Begin Quiz" runs the quiz through the quiz
// engine. A timed quiz runs on the view's timer, so its two buttons answer
// while it waits.
#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/Datatbl.h"
#include "views/Quiz/VocabularyQuizEngine.h"

class CQM1Doc;

inline constexpr UINT IDD_VOCABULARY_QUIZ = 246;
inline constexpr int IDC_QUIZ_TOPIC = 1588;
inline constexpr int IDC_QUIZ_GLOSS_TO_TARGET = 1599;
inline constexpr int IDC_QUIZ_TARGET_TO_GLOSS = 1600;
inline constexpr int IDC_QUIZ_AUDIO = 1601;
inline constexpr int IDC_QUIZ_RANGE_START = 1605;
inline constexpr int IDC_QUIZ_RANGE_START_ARROWS = 1604;
inline constexpr int IDC_QUIZ_RANGE_END = 1606;
inline constexpr int IDC_QUIZ_RANGE_END_ARROWS = 1607;
inline constexpr int IDC_QUIZ_SELECTED = 1612;
inline constexpr int IDC_QUIZ_DISPLAY_LIST = 1596;
inline constexpr int IDC_QUIZ_KEYBOARD = 1820;
inline constexpr int IDC_QUIZ_TIME = 1821;
inline constexpr int IDC_QUIZ_DESELECT = 1647;
inline constexpr int IDC_QUIZ_WAIT_LABEL = 1843;
inline constexpr int IDC_QUIZ_WAIT = 1608;
inline constexpr int IDC_QUIZ_WAIT_ARROWS = 1609;
inline constexpr int IDC_QUIZ_WAIT_UNIT = 1845;
inline constexpr int IDC_QUIZ_SHOW_LABEL = 1844;
inline constexpr int IDC_QUIZ_SHOW = 1610;
inline constexpr int IDC_QUIZ_SHOW_ARROWS = 1611;
inline constexpr int IDC_QUIZ_SHOW_UNIT = 1846;
inline constexpr int IDC_QUIZ_SEPARATOR = 1466;
inline constexpr int IDC_QUIZ_BEGIN = 1593;
inline constexpr int IDC_QUIZ_CANCEL = 1822;
inline constexpr int IDC_QUIZ_INCORRECT = 1823;
inline constexpr int IDC_QUIZ_QUESTION_GRID = 1592;
inline constexpr int IDC_QUIZ_ANSWER_GRID = 1597;
inline constexpr int IDC_QUIZ_CORRECT = 1594;
inline constexpr int IDC_QUIZ_INCORRECT_COUNT = 1595;
// The timer of a timed quiz's two waits.
inline constexpr UINT_PTR kQuizWaitTimer = 1;

class CVocabularyQuizzerView : public CFormView {
    DECLARE_DYNCREATE(CVocabularyQuizzerView)
public:
    CVocabularyQuizzerView();
    ~CVocabularyQuizzerView() override;

    CComboBox TopicList;
    CDatatbl QuestionGrid;
    CString CorrectText, IncorrectText;
    int Topic = -1;
    CString RangeEndText, RangeStartText, SelectedText;
    BOOL DeselectIfCorrect = FALSE;
    int Direction = -1;  // 0 gloss to target, 1 target to gloss, 2 audio
    CDatatbl AnswerGrid;
    int ResponseMode = -1;  // 0 keyboard, 1 time
    CString DisplayAnswerText, WaitToDisplayText;
    int CurrentEntry = -1;
    int RangeStart = 1, RangeEnd = 0;
    int WaitForResponse = 10, WaitToDisplayAnswer = 10;  // tenths of a second
    int SelectedCount = 0;
    // The per-entry state and the choice of entries.
    CVocabularyQuizEngine Engine;
    CString ExpectedAnswer, QuestionText, ResponseText;
    CString AudioEnglishText, AudioTargetText, AudioFile;
    int StopFlag = 0, WaitingFlag = 0;
    // Glosses show in Arial 11 point, target words in the project's font.
    CFont ArialFont, TargetFont;
    CQM1Doc* Document = nullptr;
    CSpinButtonCtrl RangeStartArrows, RangeEndArrows, WaitArrows, ShowArrows;

    // A timed quiz between its questions: waiting to show the answer, or
    // showing it while the person may say it was wrong.
    enum class TimedStep { None, BeforeAnswer, AnswerShown };
    TimedStep Step = TimedStep::None;

    int EntryCount();
    void UpdateRangeForTopic();
    int CountSelectedEntries();
    void LoadWaitTimes();
    static CString FormatTenths(int value);
    void EnableTimedControls();

    BOOL ResetQuiz();
    void ShowNextQuestion();
    void CheckAnswer();
    void GradeTimedResponse();

    void OnInitialUpdate() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnBeginQuiz();
    afx_msg void OnSelchangeTopic();
    afx_msg void OnGlossToTarget() { SetUpDirection(0); }
    afx_msg void OnTargetToGloss() { SetUpDirection(1); }
    afx_msg void OnAudioQuiz() { SetUpDirection(2); }
    afx_msg void OnDisplayList();
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnKillFocusRangeStart();
    afx_msg void OnKillFocusRangeEnd();
    afx_msg void OnDeselectIfCorrect();
    afx_msg void OnResponseTime();
    afx_msg void OnResponseKeyboard();
    afx_msg void OnCancelQuiz();
    afx_msg void OnResponseIncorrect();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg LRESULT OnHelpHitTest(WPARAM, LPARAM);
    void OnDrawCellQuestionGrid(short part, long row, long column, long* handled);
    void OnDrawCellAnswerGrid(short part, long row, long column, long* handled);
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    void CreateFonts();
    void SetUpDirection(int direction);
    void SetRangeStart(int start);
    void SetRangeEnd(int end);
    void ShowCounts();
    void ShowQuestion();
    void ShowResponse();
    // The mark kind that selects an entry for the direction.
    int MarkKind() const;
    void EntryTexts(int entry, CString& target, CString& gloss);
    void NoteCorrect();
    void NoteWrong();
    // Keyboard mode: asks until the quiz ends.
    void RunKeyboardQuiz();
    // Time mode: the next question and its first wait, or the end.
    void NextTimedQuestion();
    void StartWait(int tenths);
    void EndTimedQuiz();
    // Audio: plays the entry's file, or says it cannot (FALSE).
    BOOL PlayAudio();
};

void RegisterVocabularyQuizTemplate();
