// The running quiz: reset, the next question, the answers by keyboard and by
// time, and the grading.
#include "views/Quiz/VocabularyQuizzerView.h"

#include "docshared/NewWordDlg.h"
#include "document/QM1Doc.h"
#include "views/Quiz/QuizShared.h"

namespace {

// Modes handed to CNewWordDlg::Ask: the first lets the person type an answer, the second follows a
// wrong answer with the expected one.
const int kEnterTargetMode = 37;
const int kCorrectResponseMode = 24;
const char16_t* const kWasYourResponseCorrect =
    u"Was your response correct?  If yes, push the Space bar, otherwise push the 'N' key.";

// What changes the quiz's set-up: still while a timed quiz runs, whose
// buttons stay live between its waits.
const int kSetUpControls[] = {IDC_QUIZ_TOPIC, IDC_QUIZ_GLOSS_TO_TARGET, IDC_QUIZ_TARGET_TO_GLOSS, IDC_QUIZ_AUDIO,
    IDC_QUIZ_RANGE_START, IDC_QUIZ_RANGE_START_ARROWS, IDC_QUIZ_RANGE_END, IDC_QUIZ_RANGE_END_ARROWS,
    IDC_QUIZ_DISPLAY_LIST, IDC_QUIZ_KEYBOARD, IDC_QUIZ_TIME, IDC_QUIZ_WAIT, IDC_QUIZ_WAIT_ARROWS, IDC_QUIZ_SHOW,
    IDC_QUIZ_SHOW_ARROWS};

}  // namespace

// The range goes to the engine first, so that its reset works on the entries now chosen. The
// callback tells the engine whether a position is marked for the current direction. FALSE makes
// OnBeginQuiz report that nothing is selected.
BOOL CVocabularyQuizzerView::ResetQuiz()
{
    Engine.SetRange(RangeStart, RangeEnd, EntryCount());
    const BOOL any = Engine.ResetQuiz([this](int position) {
        return Document && Document->GetVocabularyQuizzerWords(Topic, position, MarkKind()) ? TRUE : FALSE;
    });
    ShowCounts();
    return any;
}

void CVocabularyQuizzerView::ShowCounts()
{
    CorrectText = QuizNumber(Engine.CorrectCount());
    IncorrectText = QuizNumber(Engine.IncorrectCount());
    // Writes the member variables to the controls, so a value still being edited must have been
    // read in before this runs.
    UpdateData(FALSE);
}

// Both texts are emptied first, so a missing document, category or slot leaves them empty rather
// than holding the last entry's words. Topics count from 0 and lexicon categories from 1: topic 0
// reads category 1, topic 7 category 8.
void CVocabularyQuizzerView::EntryTexts(int entry, CString& target, CString& gloss)
{
    target.Empty();
    gloss.Empty();
    if (!Document)
        return;
    if (Topic >= 0 && Topic <= 7) {
        const CTargetLexicon::Category* words = Document->TargetLexicon.Get(Topic + 1);
        if (!words || !words->HasSlot(entry))
            return;
        target = CVocabularyQuizEngine::TargetWord(words->Roots[entry], words->Constituents[entry]);
        gloss = CVocabularyQuizEngine::Gloss(words->Glosses[entry]);
    } else if (Topic == kQuizExpressionsTopic) {
        // GetQuizExpression demands these six numbers, but a question needs just the two texts.
        int t = 0, g = 0, dt = 0, dg = 0, a = 0, da = 0;
        Document->GetQuizExpression(entry, target, gloss, t, g, dt, dg, a, da);
    }
}

BOOL CVocabularyQuizzerView::PlayAudio()
{
    if (AfxPlaySound(AudioFile))
        return TRUE;
    AfxMessageBox(u"The audio file \"" + AudioFile + u"\" could not be played.");
    return FALSE;
}

void CVocabularyQuizzerView::ShowNextQuestion()
{
    // CurrentEntry stays -1 until the question is complete, which is how both quiz modes learn
    // that there is nothing more to ask.
    CurrentEntry = -1;
    const auto marked = [this](int position) {
        return Document && Document->GetVocabularyQuizzerWords(Topic, position, MarkKind()) ? TRUE : FALSE;
    };
    int entry = -1;
    // -1 means ask again after showing the new counts; another negative value ends the quiz, and
    // zero or more is the entry.
    while ((entry = Engine.PickNextEntry(marked)) == -1)
        ShowCounts();  // a new pass starts from a reset
    ShowCounts();
    if (entry < 0)
        return;
    CString target, gloss;
    EntryTexts(entry, target, gloss);
    switch (Direction) {
    case 0:
        ExpectedAnswer = target;
        QuestionText = gloss;
        break;
    case 1:
        ExpectedAnswer = gloss;
        QuestionText = target;
        // Takes the previous answer off the screen before the next word appears. In direction 0
        // CheckAnswer has already done so.
        ResponseText.Empty();
        ShowResponse();
        break;
    default:
        AudioTargetText = Document->GetTargetEntryTableField(Topic + 1, entry, 2);
        AudioEnglishText = Document->GetTargetEntryTableField(Topic + 1, entry, 3);
        AudioFile = Document->GetTargetEntryTableField(Topic + 1, entry, 1);
        ExpectedAnswer = AudioTargetText;
        ResponseText.Empty();
        // An audio question starts with both grids blank. In keyboard mode the English text
        // appears once the person has closed the listening prompt.
        QuestionText.Empty();
        ShowResponse();
        break;
    }
    Engine.NoteAsked(entry);
    ShowQuestion();
    CurrentEntry = entry;
}

void CVocabularyQuizzerView::NoteCorrect()
{
    // TRUE from the engine means the entry is to lose its mark, in the document as well as in the
    // selected count, which never drops below zero.
    if (Engine.NoteCorrect(CurrentEntry, DeselectIfCorrect)) {
        // Out of this and later quizzes of the direction until marked again.
        Document->SetVocabularyQuizzerEntry(Topic, CurrentEntry, MarkKind(), 0);
        SelectedCount = std::max(0, SelectedCount - 1);
        SelectedText = QuizNumber(SelectedCount);
    }
    ShowCounts();
}

void CVocabularyQuizzerView::NoteWrong()
{
    Engine.NoteWrong(CurrentEntry);
    ShowCounts();
}

// Grades a keyboard answer from ResponseText. Direction 0 compares the typed word exactly,
// capitals and spaces included. The other directions expect the "Y" or "N" that RunKeyboardQuiz
// stores there from the person's own judgement.
void CVocabularyQuizzerView::CheckAnswer()
{
    if (Direction == 0) {
        ShowResponse();
        if (ResponseText == ExpectedAnswer) {
            AfxMessageBox(u"Correct!");
            NoteCorrect();
        } else {
            // A copy is passed because Ask can write to its string, as it does for the typed
            // answer, and ExpectedAnswer must not change.
            CString correct = ExpectedAnswer;
            CNewWordDlg::Ask(this, Document, kCorrectResponseMode, Document->GetTargetFontName(FALSE, u""), correct);
            NoteWrong();
        }
        ResponseText.Empty();
        ShowResponse();
        return;
    }
    if (ResponseText == u"Y")
        NoteCorrect();
    else
        NoteWrong();
}

void CVocabularyQuizzerView::OnBeginQuiz()
{
    // Reads the controls first, since the mode, topic, direction and range used below come from
    // them.
    UpdateData(TRUE);
    StopFlag = 0;
    WaitingFlag = 1;
    if (ResponseMode == 1) {
        GetDlgItem(IDC_QUIZ_CANCEL)->EnableWindow(TRUE);
        GetDlgItem(IDC_QUIZ_BEGIN)->EnableWindow(FALSE);
        for (int id : kSetUpControls)
            GetDlgItem(id)->EnableWindow(FALSE);
    }
    if (!ResetQuiz()) {
        AfxMessageBox(Topic == kQuizExpressionsTopic
                          ? u"You don't have any expressions in the list selected.  Please select some expressions, "
                            u"and then begin the quiz again."
                          : u"You don't have any words in the list selected for this type of quiz.  Please select "
                            u"some words by clicking the Display List button, then check some words in the "
                            u"appropriate Quiz column, and then begin the quiz again.");
        // The set-up controls were disabled before the reset, so this path has to enable them
        // again.
        EndTimedQuiz();
        return;
    }
    if (ResponseMode == 1)
        NextTimedQuestion();
    else
        RunKeyboardQuiz();
}

// Runs the whole quiz inside one call, held up by modal boxes, so it needs no timer or Step.
// Leaving a box by cancel ends the quiz with the current entry ungraded.
void CVocabularyQuizzerView::RunKeyboardQuiz()
{
    for (;;) {
        ShowNextQuestion();
        if (CurrentEntry < 0)
            return;
        if (Direction == 0) {
            CString typed;
            if (!CNewWordDlg::Ask(this, Document, kEnterTargetMode, Document->GetTargetFontName(FALSE, u""), typed))
                return;
            ResponseText = typed;
            CheckAnswer();
            continue;
        }
        if (Direction == 1) {
            AfxMessageBox(u"Push the Space bar when you know the gloss.", MB_OK);
        } else {
            // A file that cannot play says so; the prompt comes all the same,
            // and Escape tries the file again.
            PlayAudio();
            while (AfxMessageBox(u"Push the Space bar when you know the gloss.  Push the Escape key to hear the "
                                 u"sentence again.",
                       MB_OKCANCEL) == IDCANCEL)
                PlayAudio();
        }
        if (Direction == 2) {
            QuestionText = AudioEnglishText;
            ShowQuestion();
        }
        ResponseText = ExpectedAnswer;
        ShowResponse();
        const int answer = AfxMessageBox(kWasYourResponseCorrect, MB_YESNOCANCEL);
        if (answer == IDCANCEL) {
            QuestionText.Empty();
            ResponseText.Empty();
            ShowQuestion();
            ShowResponse();
            return;
        }
        ResponseText = answer == IDYES ? u"Y" : u"N";
        CheckAnswer();
    }
}

// ---- Time mode: the two waits run on the view's timer ---------------------

void CVocabularyQuizzerView::StartWait(int tenths)
{
    // Whole seconds, as the quiz always measured them: 0.5 waits not at all.
    SetTimer(kQuizWaitTimer, static_cast<UINT>(tenths / 10) * 1000, nullptr);
}

// Step is set before the wait starts, because OnTimer ignores a tick while it is None.
void CVocabularyQuizzerView::NextTimedQuestion()
{
    ShowNextQuestion();
    if (CurrentEntry < 0) {
        EndTimedQuiz();
        return;
    }
    if (Direction == 2)
        PlayAudio();
    ResponseText.Empty();
    ShowResponse();
    Step = TimedStep::BeforeAnswer;
    StartWait(WaitToDisplayAnswer);
}

void CVocabularyQuizzerView::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kQuizWaitTimer || Step == TimedStep::None)
        return;
    // Each wait is a single tick, so the timer is stopped before anything else happens. A wait of
    // 25 tenths is 25 / 10 = 2 whole seconds, or 2000 ms.
    KillTimer(kQuizWaitTimer);
    // Cancel takes effect here, at the end of the current wait, and the entry on show is not
    // graded.
    if (StopFlag) {
        QuestionText.Empty();
        ResponseText.Empty();
        ShowQuestion();
        ShowResponse();
        EndTimedQuiz();
        return;
    }
    if (Step == TimedStep::BeforeAnswer) {
        // Only the answer is revealed; the question grid keeps what it showed.
        ResponseText = ExpectedAnswer;
        ShowResponse();
        // The Incorrect button is live just while the answer is on show, since only then can the
        // person judge it.
        GetDlgItem(IDC_QUIZ_INCORRECT)->EnableWindow(TRUE);
        Step = TimedStep::AnswerShown;
        StartWait(WaitForResponse);
        return;
    }
    GradeTimedResponse();
    GetDlgItem(IDC_QUIZ_INCORRECT)->EnableWindow(FALSE);
    NextTimedQuestion();
}

// Silence counts as correct: WaitingFlag is 1 unless the Incorrect button cleared it, and it is
// set back to 1 for the next question.
void CVocabularyQuizzerView::GradeTimedResponse()
{
    if (WaitingFlag)
        NoteCorrect();
    else
        NoteWrong();
    WaitingFlag = 1;
}

void CVocabularyQuizzerView::EndTimedQuiz()
{
    Step = TimedStep::None;
    KillTimer(kQuizWaitTimer);
    // Keyboard mode disabled no controls, so there are none to restore. The mode cannot have
    // changed during a timed quiz, as its two buttons are among the disabled ones.
    if (ResponseMode != 1)
        return;
    GetDlgItem(IDC_QUIZ_CANCEL)->EnableWindow(FALSE);
    GetDlgItem(IDC_QUIZ_INCORRECT)->EnableWindow(FALSE);
    GetDlgItem(IDC_QUIZ_BEGIN)->EnableWindow(TRUE);
    for (int id : kSetUpControls)
        GetDlgItem(id)->EnableWindow(TRUE);
}

// Just leaves a note for OnTimer, which clears the grids and ends the quiz at its next tick.
void CVocabularyQuizzerView::OnCancelQuiz() { StopFlag = 1; }

// Read by GradeTimedResponse when the answer's wait is over, so pressing the button does not
// shorten that wait.
void CVocabularyQuizzerView::OnResponseIncorrect() { WaitingFlag = 0; }
