// The quiz view's set-up: topics, directions, the range, the response mode
// and the wait times.
#include "views/Quiz/VocabularyQuizzerView.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "views/Quiz/QuizShared.h"
#include "document/ReferenceUtils.h"
#include "openers/WindowOpeners.h"

// Sets up a vocabulary quiz: the user picks a topic, a direction, a range of entries, a way to
// respond and two wait times. Direction and Topic are the shared state behind most of it, as they
// decide the fonts and layout, which marks are counted and which wait times are loaded. Values
// live both in members and in controls, so a handler reads the controls with UpdateData(TRUE),
// changes members, and writes them back with UpdateData(FALSE). A change of topic, or a visit to
// the entry list, resets the range to the whole topic and counts the marked entries again.
IMPLEMENT_DYNCREATE(CVocabularyQuizzerView, CFormView)

namespace {

// The position in this table is the topic number used throughout, so the order can't change
// freely. Topics 0 to 7 read lexicon categories 1 to 8, and 8 to 15 read sentence groups 1 to 8.
// The two runs are not parallel: there are no sentences for conjunctions, so Pronouns is category
// 7 among the words but group 6 among the sentences.
const char16_t* const kTopics[] = {
    u"Nouns",
    u"Verbs",
    u"Adjectives",
    u"Adverbs",
    u"Adpositions",
    u"Conjunctions",
    u"Pronouns",
    u"Particles",
    u"Sentences from Grammar Introduction - Nouns",
    u"Sentences from Grammar Introduction - Verbs",
    u"Sentences from Grammar Introduction - Adjectives",
    u"Sentences from Grammar Introduction - Adverbs",
    u"Sentences from Grammar Introduction - Adpositions",
    u"Sentences from Grammar Introduction - Pronouns",
    u"Sentences from Grammar Introduction - Noun Phrases",
    u"Sentences from Grammar Introduction - Clauses",
    u"Words, Phrases or Sentences you enter at this screen",
};
// The expressions dialog passes the same number to GetVerseCount; with different ones the two
// could count different entries for a grammar topic.
const int kEnglishSourceText = 4;

}  // namespace

BEGIN_MESSAGE_MAP(CVocabularyQuizzerView, CFormView)
    ON_BN_CLICKED(IDC_QUIZ_BEGIN, &CVocabularyQuizzerView::OnBeginQuiz)
    ON_CBN_SELCHANGE(IDC_QUIZ_TOPIC, &CVocabularyQuizzerView::OnSelchangeTopic)
    ON_BN_CLICKED(IDC_QUIZ_GLOSS_TO_TARGET, &CVocabularyQuizzerView::OnGlossToTarget)
    ON_BN_CLICKED(IDC_QUIZ_TARGET_TO_GLOSS, &CVocabularyQuizzerView::OnTargetToGloss)
    ON_BN_CLICKED(IDC_QUIZ_AUDIO, &CVocabularyQuizzerView::OnAudioQuiz)
    ON_BN_CLICKED(IDC_QUIZ_DISPLAY_LIST, &CVocabularyQuizzerView::OnDisplayList)
    ON_WM_VSCROLL()
    ON_EN_KILLFOCUS(IDC_QUIZ_RANGE_START, &CVocabularyQuizzerView::OnKillFocusRangeStart)
    ON_EN_KILLFOCUS(IDC_QUIZ_RANGE_END, &CVocabularyQuizzerView::OnKillFocusRangeEnd)
    ON_BN_CLICKED(IDC_QUIZ_DESELECT, &CVocabularyQuizzerView::OnDeselectIfCorrect)
    ON_BN_CLICKED(IDC_QUIZ_TIME, &CVocabularyQuizzerView::OnResponseTime)
    ON_BN_CLICKED(IDC_QUIZ_KEYBOARD, &CVocabularyQuizzerView::OnResponseKeyboard)
    ON_BN_CLICKED(IDC_QUIZ_CANCEL, &CVocabularyQuizzerView::OnCancelQuiz)
    ON_BN_CLICKED(IDC_QUIZ_INCORRECT, &CVocabularyQuizzerView::OnResponseIncorrect)
    ON_WM_TIMER()
    ON_MESSAGE(WM_HELPHITTEST, &CVocabularyQuizzerView::OnHelpHitTest)
END_MESSAGE_MAP()

// The view draws the one cell of each grid itself: the question and the
// response, each in the font of what it shows.
BEGIN_EVENTSINK_MAP(CVocabularyQuizzerView, CFormView)
    ON_EVENT(CVocabularyQuizzerView, IDC_QUIZ_ANSWER_GRID, 54, OnDrawCellAnswerGrid, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CVocabularyQuizzerView, IDC_QUIZ_QUESTION_GRID, 54, OnDrawCellQuestionGrid, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
END_EVENTSINK_MAP()

CVocabularyQuizzerView::CVocabularyQuizzerView() : CFormView(IDD_VOCABULARY_QUIZ) {}

CVocabularyQuizzerView::~CVocabularyQuizzerView() = default;

// 0x20000 is MFC's base for help contexts of dialog resources (HID_BASE_RESOURCE), to which the
// template's number is added.
LRESULT CVocabularyQuizzerView::OnHelpHitTest(WPARAM, LPARAM) { return 0x20000 + IDD_VOCABULARY_QUIZ; }

// Each DDV_MaxChars has to follow directly on the DDX_Text of its box, because MFC applies the
// check to the control exchanged last. The limits count characters, not values: a range box
// accepts 99999, and the focus handlers bring it down.
void CVocabularyQuizzerView::DoDataExchange(CDataExchange* pDX)
{
    CFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_QUIZ_TOPIC, TopicList);
    DDX_Control(pDX, IDC_QUIZ_QUESTION_GRID, QuestionGrid);
    DDX_Text(pDX, IDC_QUIZ_CORRECT, CorrectText);
    DDV_MaxChars(pDX, CorrectText, 6);
    DDX_Text(pDX, IDC_QUIZ_INCORRECT_COUNT, IncorrectText);
    DDV_MaxChars(pDX, IncorrectText, 6);
    DDX_CBIndex(pDX, IDC_QUIZ_TOPIC, Topic);
    DDX_Text(pDX, IDC_QUIZ_RANGE_END, RangeEndText);
    DDV_MaxChars(pDX, RangeEndText, 5);
    DDX_Text(pDX, IDC_QUIZ_RANGE_START, RangeStartText);
    DDV_MaxChars(pDX, RangeStartText, 5);
    DDX_Text(pDX, IDC_QUIZ_SELECTED, SelectedText);
    DDV_MaxChars(pDX, SelectedText, 5);
    DDX_Check(pDX, IDC_QUIZ_DESELECT, DeselectIfCorrect);
    // 0 is gloss to target, 1 target to gloss and 2 audio, by the order of the radio buttons.
    DDX_Radio(pDX, IDC_QUIZ_GLOSS_TO_TARGET, Direction);
    DDX_Control(pDX, IDC_QUIZ_ANSWER_GRID, AnswerGrid);
    DDX_Radio(pDX, IDC_QUIZ_KEYBOARD, ResponseMode);
    DDX_Text(pDX, IDC_QUIZ_SHOW, DisplayAnswerText);
    DDV_MaxChars(pDX, DisplayAnswerText, 10);
    DDX_Text(pDX, IDC_QUIZ_WAIT, WaitToDisplayText);
    DDV_MaxChars(pDX, WaitToDisplayText, 10);
    DDX_Control(pDX, IDC_QUIZ_RANGE_START_ARROWS, RangeStartArrows);
    DDX_Control(pDX, IDC_QUIZ_RANGE_END_ARROWS, RangeEndArrows);
    DDX_Control(pDX, IDC_QUIZ_WAIT_ARROWS, WaitArrows);
    DDX_Control(pDX, IDC_QUIZ_SHOW_ARROWS, ShowArrows);
}

void CVocabularyQuizzerView::OnInitialUpdate()
{
    CFormView::OnInitialUpdate();
    Document = dynamic_cast<CQM1Doc*>(GetDocument());
    CreateFonts();
    DeselectIfCorrect = FALSE;
    Direction = 0;
    ResponseMode = 0;
    // Counted in tenths, so the arrows run from 0.1 to 5.0 as FormatTenths shows them.
    WaitArrows.SetRange(1, 50);
    ShowArrows.SetRange(1, 50);
    // The defaults must be in the controls before the two handlers below run: OnResponseKeyboard
    // begins by reading the controls and would otherwise overwrite the members with whatever these
    // held.
    UpdateData(FALSE);
    OnGlossToTarget();
    OnResponseKeyboard();
    TopicList.ResetContent();
    for (const char16_t* topic : kTopics)
        TopicList.AddString(topic);
    // Set once the list is filled, as the earlier reads of the controls also read Topic from the
    // list.
    Topic = 0;
    UpdateData(FALSE);
    UpdateRangeForTopic();
}

void CVocabularyQuizzerView::CreateFonts()
{
    CreateQuizFonts(AnswerGrid, 110, Document ? Document->GetTargetFontName(FALSE, u"") : CString(u"Arial"),
        Document ? Document->GetTargetFontSize(FALSE, u"") : 10, ArialFont, TargetFont);
}

void CVocabularyQuizzerView::OnDrawCellQuestionGrid(short part, long row, long column, long* handled)
{
    // The target word is asked only from Target to Gloss.
    DrawQuizCell(QuestionGrid, part, row, column, Direction == 1 ? TargetFont : ArialFont, QuestionText, handled);
}

void CVocabularyQuizzerView::OnDrawCellAnswerGrid(short part, long row, long column, long* handled)
{
    // The reverse of the question's choice. For audio the answer is the target text, so it takes
    // the target font as well.
    DrawQuizCell(AnswerGrid, part, row, column, Direction == 1 ? ArialFont : TargetFont, ResponseText, handled);
}

// Must give the same number as the expressions dialog's EntryCount, since both number the entries
// by position. An absent category or an unknown topic counts as empty.
int CVocabularyQuizzerView::EntryCount()
{
    if (!Document)
        return 0;
    if (Topic >= 0 && Topic <= 7) {
        const CTargetLexicon::Category* words = Document->TargetLexicon.Get(Topic + 1);
        return words ? words->Count : 0;
    }
    if (Topic >= 8 && Topic <= 15)
        return CReferenceUtils::GetVerseCount(Topic - 7, 1, kEnglishSourceText, Document);
    if (Topic == kQuizExpressionsTopic)
        return Document->GetVocabularyQuizzerCount();
    return 0;
}

// The same numbers as the mark columns of the expressions dialog: 1 for gloss to target, 6 for
// target to gloss, 4 for audio. With others, the count would read marks the user did not set for
// this direction.
int CVocabularyQuizzerView::MarkKind() const { return Direction == 1 ? 6 : Direction == 2 ? 4 : 1; }

void CVocabularyQuizzerView::SetUpDirection(int direction)
{
    // Has to come before the assignment, because it also reads the direction's radio buttons and
    // would undo a direction set earlier.
    UpdateData(TRUE);
    Direction = direction;
    if (Document) {
        // The gloss side shows in the English text's font and colours, the
        // target side in the target's.
        std::unique_ptr<CDatatblFont> source = Document->CreateSourceOleFont(kEnglishSourceText);
        std::unique_ptr<CDatatblFont> target = Document->CreateTargetOleFont();
        const long sourceColour = static_cast<long>(Document->GetColorProperty(1));
        const long targetColour = static_cast<long>(Document->GetTargetTableBackgroundColor(u""));
        const int sourceHeight = Document->GetSourceTableRowHeight(kEnglishSourceText);
        const int targetHeight = Document->GetTargetTableRowHeight(u"");
        const bool targetAsked = direction == 1;
        struct Side {
            CDatatbl& grid;
            bool target;
        };
        // The grids swap roles with the direction: whichever holds the target text gets the
        // target's font, colour and row height, and the other gets the English text's.
        for (const Side& side : {Side{QuestionGrid, targetAsked}, Side{AnswerGrid, !targetAsked}}) {
            side.grid.GetColumns().GetItem(0).SetFont(side.target ? target.get() : source.get());
            side.grid.SetBackColor(side.target ? targetColour : sourceColour);
            side.grid.GetRows().SetHeight(static_cast<float>(side.target ? targetHeight : sourceHeight));
        }
        const int width = direction == 2 ? 800 : 600;
        const int questionHeight = targetAsked ? targetHeight : sourceHeight;
        const int answerHeight = targetAsked ? sourceHeight : targetHeight;
        // The answer grid starts where the question grid ends. With a target height of 30 and a
        // source height of 20, asking the target gives a question at 160 that is 35 high, and an
        // answer at 195 that is 25 high.
        QuestionGrid.MoveWindow(100, 160, width, questionHeight + 5);
        AnswerGrid.MoveWindow(100, questionHeight + 165, width, answerHeight + 5);
        for (CDatatbl* grid : {&QuestionGrid, &AnswerGrid})
            grid->GetColumns().GetItem(0).SetWidth(static_cast<float>(width - 4));
    }
    // Texts of the previous direction would otherwise be drawn in the fonts of the new one.
    QuestionText.Empty();
    ResponseText.Empty();
    ShowQuestion();
    ShowResponse();
    // Needs the new Direction, as MarkKind chooses the marks to count by it.
    SelectedCount = CountSelectedEntries();
    SelectedText = QuizNumber(SelectedCount);
    UpdateData(FALSE);
    // The wait times are stored by direction too, so they are loaded anew after it has changed.
    LoadWaitTimes();
}

void CVocabularyQuizzerView::OnSelchangeTopic()
{
    UpdateData(TRUE);
    // The expressions are asked gloss to target only; that direction is set
    // up afresh even when it is the one chosen.
    if (Topic == kQuizExpressionsTopic) {
        // The radio buttons are put on direction 0 before the handler runs, so a read of the
        // controls gives 0 and not the direction left by the last topic.
        Direction = 0;
        UpdateData(FALSE);
        OnGlossToTarget();
    }
    UpdateRangeForTopic();
}

void CVocabularyQuizzerView::UpdateRangeForTopic()
{
    RangeStart = 1;
    // An empty topic gives the range 1 to 0, over which the count below finds nothing.
    RangeEnd = EntryCount();
    // The arrows take their limits as shorts. Without the cap, 40000 entries would turn into
    // -25536; with it the arrows stop at 32767 while RangeEnd keeps the full number.
    const short last = static_cast<short>(std::min(RangeEnd, 0x7FFF));
    RangeStartArrows.SetRange(1, last);
    RangeStartArrows.SetPos(1);
    RangeStartText = u"1";
    RangeEndArrows.SetRange(1, last);
    RangeEndArrows.SetPos(RangeEnd);
    RangeEndText = QuizNumber(RangeEnd);
    SelectedCount = CountSelectedEntries();
    SelectedText = QuizNumber(SelectedCount);
    UpdateData(FALSE);
}

int CVocabularyQuizzerView::CountSelectedEntries()
{
    if (!Document)
        return 0;
    // Only the positions the quiz can hold are counted.
    const int last = std::min({RangeEnd, EntryCount(), CVocabularyQuizEngine::MaxEntries});
    int count = 0;
    // The range counts from 1 and positions from 0, the end being inclusive: range 3 to 5 visits
    // positions 2, 3 and 4. A start below 1 is taken as 1, so no negative position is asked for.
    for (int position = std::max(RangeStart, 1) - 1; position < last; ++position)
        count += Document->GetVocabularyQuizzerWords(Topic, position, MarkKind()) ? 1 : 0;
    return count;
}

// Keeps number, arrows and text in step. The box itself changes at the caller's next
// UpdateData(FALSE).
void CVocabularyQuizzerView::SetRangeStart(int start)
{
    RangeStart = start;
    RangeStartArrows.SetPos(start);
    RangeStartText = QuizNumber(start);
}

void CVocabularyQuizzerView::SetRangeEnd(int end)
{
    RangeEnd = end;
    RangeEndArrows.SetPos(end);
    RangeEndText = QuizNumber(end);
}

void CVocabularyQuizzerView::OnVScroll(UINT nSBCode, UINT /*nPos*/, CScrollBar* pScrollBar)
{
    // A click on the arrows sends the new position and then SB_ENDSCROLL, which brings nothing new
    // and would repeat the work.
    if (nSBCode == SB_ENDSCROLL || !pScrollBar)
        return;
    // Takes in what was typed in the other boxes, which the UpdateData(FALSE) at the end would
    // otherwise overwrite with older values.
    UpdateData(TRUE);
    const int id = pScrollBar->GetDlgCtrlID();
    CSpinButtonCtrl* arrows = id == IDC_QUIZ_RANGE_START_ARROWS ? &RangeStartArrows
                              : id == IDC_QUIZ_RANGE_END_ARROWS ? &RangeEndArrows
                              : id == IDC_QUIZ_WAIT_ARROWS      ? &WaitArrows
                                                                : &ShowArrows;
    const int position = arrows->GetPos();
    switch (id) {
    case IDC_QUIZ_RANGE_START_ARROWS:
        SetRangeStart(position);
        // The arrows push the other end along, so they can't leave a reversed range: moving the
        // start to 8 in a range of 1 to 7 gives 8 to 8. The end does the same downwards.
        if (RangeStart > RangeEnd)
            SetRangeEnd(RangeStart);
        SelectedCount = CountSelectedEntries();
        SelectedText = QuizNumber(SelectedCount);
        break;
    case IDC_QUIZ_RANGE_END_ARROWS:
        SetRangeEnd(position);
        if (RangeEnd < RangeStart)
            SetRangeStart(RangeEnd);
        SelectedCount = CountSelectedEntries();
        SelectedText = QuizNumber(SelectedCount);
        break;
    case IDC_QUIZ_WAIT_ARROWS:
        // Stored at once, under Direction != 0: gloss to target has its own times, while target to
        // gloss and audio share a pair. Kind 2 is this wait and kind 1 the one for the response;
        // LoadWaitTimes must use the same numbers.
        WaitToDisplayAnswer = position;
        if (Document)
            Document->SetQuizWaitTime(Direction != 0, 2, position);
        WaitToDisplayText = FormatTenths(position);
        break;
    case IDC_QUIZ_SHOW_ARROWS:
        // The box next to these arrows is DisplayAnswerText, although the value is
        // WaitForResponse; LoadWaitTimes pairs them the same way.
        WaitForResponse = position;
        if (Document)
            Document->SetQuizWaitTime(Direction != 0, 1, position);
        DisplayAnswerText = FormatTenths(position);
        break;
    default:
        break;
    }
    UpdateData(FALSE);
}

// A typed value is taken into the topic's entries (and what the quiz can
// hold), so no quiz reaches past them; the other box and the count stay.
void CVocabularyQuizzerView::OnKillFocusRangeStart()
{
    UpdateData(TRUE);
    // The outer max keeps the upper limit at 1 for an empty topic, as std::clamp requires a lower
    // bound that is not above the upper one. In a topic of 1200 entries 9000 becomes 1200, and a
    // blank or a word, which _wtoi reads as 0, becomes 1.
    const int last = std::max(1, std::min(EntryCount(), CVocabularyQuizEngine::MaxEntries));
    SetRangeStart(std::clamp(_wtoi(RangeStartText), 1, last));
    UpdateData(FALSE);
}

void CVocabularyQuizzerView::OnKillFocusRangeEnd()
{
    UpdateData(TRUE);
    const int last = std::max(1, std::min(EntryCount(), CVocabularyQuizEngine::MaxEntries));
    SetRangeEnd(std::clamp(_wtoi(RangeEndText), 1, last));
    UpdateData(FALSE);
}

void CVocabularyQuizzerView::OnDeselectIfCorrect() { UpdateData(TRUE); }

void CVocabularyQuizzerView::OnResponseKeyboard()
{
    // Reads the response mode just clicked, on which EnableTimedControls depends.
    UpdateData(TRUE);
    ShowQuestion();
    ShowResponse();
    GetDlgItem(IDC_QUIZ_CANCEL)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_QUIZ_INCORRECT)->ShowWindow(SW_HIDE);
    EnableTimedControls();
}

void CVocabularyQuizzerView::OnResponseTime()
{
    UpdateData(TRUE);
    ShowQuestion();
    ShowResponse();
    for (int id : {IDC_QUIZ_CANCEL, IDC_QUIZ_INCORRECT}) {
        GetDlgItem(id)->ShowWindow(SW_SHOW);
        // Shown but disabled, because choosing the timed mode does not yet start a quiz to cancel
        // or an answer to mark wrong.
        GetDlgItem(id)->EnableWindow(FALSE);
    }
    EnableTimedControls();
}

// Deselecting after a correct answer is open to the keyboard mode alone, and the wait times to the
// timed mode alone, so one flag switches the two groups in opposite ways.
void CVocabularyQuizzerView::EnableTimedControls()
{
    const BOOL timed = ResponseMode == 1;
    GetDlgItem(IDC_QUIZ_DESELECT)->EnableWindow(!timed);
    for (int id : {IDC_QUIZ_WAIT, IDC_QUIZ_WAIT_ARROWS, IDC_QUIZ_SHOW, IDC_QUIZ_SHOW_ARROWS, IDC_QUIZ_WAIT_LABEL,
             IDC_QUIZ_SHOW_LABEL, IDC_QUIZ_WAIT_UNIT, IDC_QUIZ_SHOW_UNIT})
        GetDlgItem(id)->EnableWindow(timed);
}

void CVocabularyQuizzerView::LoadWaitTimes()
{
    // Without a document both waits are 10, shown as 1.0.
    WaitForResponse = Document ? Document->GetQuizWaitTime(Direction != 0, 1) : 10;
    WaitToDisplayAnswer = Document ? Document->GetQuizWaitTime(Direction != 0, 2) : 10;
    WaitArrows.SetPos(WaitToDisplayAnswer);
    WaitToDisplayText = FormatTenths(WaitToDisplayAnswer);
    ShowArrows.SetPos(WaitForResponse);
    DisplayAnswerText = FormatTenths(WaitForResponse);
    UpdateData(FALSE);
}

// Sets the point after the first digit: 7 gives 0.7, 10 gives 1.0 and 35 gives 3.5. This holds up
// to 99; 100 would come out as 1.00, so the arrows' limit of 50 can't be raised that far without a
// change here.
CString CVocabularyQuizzerView::FormatTenths(int value)
{
    const CString digits = QuizNumber(value);
    if (digits.GetLength() == 1)
        return u"0." + digits;
    return digits.Left(1) + u"." + digits.Mid(1);
}

void CVocabularyQuizzerView::OnDisplayList()
{
    OpenerInputs in;
    in.doc = Document;
    in.mode = Topic;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::VocabularyQuizExpressions, in, out, this);
    // The list may have changed marks or added and deleted expressions, so range and count are
    // taken afresh. A range the user had narrowed goes back to the whole topic.
    UpdateRangeForTopic();
}

void CVocabularyQuizzerView::ShowQuestion()
{
    // The draw handler paints QuestionText itself, so the cell and the painted text agree once
    // this has run after a change of the member. ShowResponse does the same for the answer.
    QuestionGrid.GetCells().GetItem(0, 0).SetValue(CDatatblValue(QuestionText));
}

void CVocabularyQuizzerView::ShowResponse()
{
    AnswerGrid.GetCells().GetItem(0, 0).SetValue(CDatatblValue(ResponseText));
}
