// The Vocabulary Quiz's form (246).
#include "platform/ui.h"
#include "views/Quiz/VocabularyQuizzerView.h"

namespace {

// Shared by the four boxes a number is typed into. The read-only counts spell out their own styles
// without WS_TABSTOP, so the Tab key passes them by.
constexpr DWORD kNumberBox = ES_CENTER | WS_BORDER | WS_TABSTOP;
// UDS_AUTOBUDDY ties the arrows to the control created just before them, so each arrows entry has
// to stay directly after its edit box. Moved below the "End:" label, the start arrows would attach
// to that label instead. UDS_SETBUDDYINT then writes the arrows' position into the box as a
// number.
constexpr DWORD kArrows = UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT;

// The question and answer grids both take this one design. It is static because they receive a
// pointer to it, which must still be good after the function returns.
const DatatblDesign* OneCell()
{
    static const DatatblDesign design{.rows = 1, .cols = 1, .widths = {596}};
    return &design;
}

}  // namespace

// The order of the controls carries meaning: it sets the tab order and bounds the radio groups.
// The quiz types run from "Gloss to Target" up to the Range box, and the responses from "Keyboard"
// up to the deselect check box, since each of those starts a new group. Without these marks,
// choosing a response could clear the chosen quiz type.
void RegisterVocabularyQuizTemplate()
{
    // WS_CHILD makes this a form inside a parent window, not a dialog of its own. The arrows start
    // where their box ends, as with the range start at 415 + 34 = 449, so a box that is moved or
    // widened needs its arrows moved too.
    AfxRegisterTemplate({.id = IDD_VOCABULARY_QUIZ,
        .cx = 560,
        .cy = 180,
        .style = WS_CHILD | DS_SETFONT,
        .controls = {
            rc::RText(u"Quiz Topics", IDC_STATIC, 7, 9, 45, 8),
            rc::ComboBox(IDC_QUIZ_TOPIC, 56, 7, 220, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
            rc::PushButton(u"Display List", IDC_QUIZ_DISPLAY_LIST, 56, 26, 60, 14),
            rc::GroupBox(u"Type of Quiz", IDC_STATIC, 286, 2, 90, 50),
            rc::RadioButton(u"Gloss to Target", IDC_QUIZ_GLOSS_TO_TARGET, 293, 13, 78, 10).Group().TabStop(),
            rc::RadioButton(u"Target to Gloss", IDC_QUIZ_TARGET_TO_GLOSS, 293, 25, 78, 10),
            rc::RadioButton(u"Audio", IDC_QUIZ_AUDIO, 293, 37, 78, 10),
            rc::GroupBox(u"Range", IDC_STATIC, 384, 2, 170, 50).Group(),
            rc::RText(u"Start:", IDC_STATIC, 388, 15, 24, 8),
            rc::EditText(IDC_QUIZ_RANGE_START, 415, 13, 34, 12, kNumberBox),
            rc::Control(u"", IDC_QUIZ_RANGE_START_ARROWS, CtlClass::UpDown, kArrows, 449, 13, 10, 12),
            rc::RText(u"End:", IDC_STATIC, 465, 15, 24, 8),
            rc::EditText(IDC_QUIZ_RANGE_END, 492, 13, 34, 12, kNumberBox),
            rc::Control(u"", IDC_QUIZ_RANGE_END_ARROWS, CtlClass::UpDown, kArrows, 526, 13, 10, 12),
            rc::RText(u"Number of Entries Selected:", IDC_STATIC, 388, 34, 100, 8),
            rc::EditText(IDC_QUIZ_SELECTED, 492, 32, 34, 12, ES_READONLY | ES_CENTER | WS_BORDER),
            rc::GroupBox(u"Type of Response", IDC_STATIC, 7, 54, 547, 42),
            rc::RadioButton(u"Keyboard", IDC_QUIZ_KEYBOARD, 14, 66, 60, 10).Group().TabStop(),
            rc::RadioButton(u"Time", IDC_QUIZ_TIME, 14, 80, 60, 10),
            rc::CheckBox(u"Deselect an entry if First Response is Correct", IDC_QUIZ_DESELECT, 80, 66, 180, 10).Group(),
            rc::Control(u"", IDC_QUIZ_SEPARATOR, CtlClass::Static, SS_ETCHEDFRAME, 268, 62, 1, 30),
            rc::RText(u"Wait to Display Answer:", IDC_QUIZ_WAIT_LABEL, 276, 66, 90, 8),
            rc::EditText(IDC_QUIZ_WAIT, 370, 64, 30, 12, kNumberBox),
            rc::Control(u"", IDC_QUIZ_WAIT_ARROWS, CtlClass::UpDown, kArrows, 400, 64, 10, 12),
            rc::LText(u"seconds", IDC_QUIZ_WAIT_UNIT, 414, 66, 40, 8),
            rc::RText(u"Display Answer:", IDC_QUIZ_SHOW_LABEL, 276, 80, 90, 8),
            rc::EditText(IDC_QUIZ_SHOW, 370, 78, 30, 12, kNumberBox),
            rc::Control(u"", IDC_QUIZ_SHOW_ARROWS, CtlClass::UpDown, kArrows, 400, 78, 10, 12),
            rc::LText(u"seconds", IDC_QUIZ_SHOW_UNIT, 414, 80, 40, 8),
            rc::PushButton(u"Begin Quiz", IDC_QUIZ_BEGIN, 7, 102, 56, 14),
            rc::PushButton(u"Cancel Quiz", IDC_QUIZ_CANCEL, 7, 120, 56, 14),
            rc::Grid(IDC_QUIZ_QUESTION_GRID, OneCell(), 67, 98, 400, 20),
            rc::Grid(IDC_QUIZ_ANSWER_GRID, OneCell(), 67, 120, 400, 20),
            rc::PushButton(u"My Response was Incorrect", IDC_QUIZ_INCORRECT, 67, 158, 110, 14),
            rc::RText(u"Correct: ", IDC_STATIC, 300, 161, 40, 8),
            rc::EditText(IDC_QUIZ_CORRECT, 342, 158, 34, 12, ES_READONLY | ES_CENTER | WS_BORDER),
            rc::RText(u"Incorrect: ", IDC_STATIC, 390, 161, 40, 8),
            rc::EditText(IDC_QUIZ_INCORRECT_COUNT, 432, 158, 34, 12, ES_READONLY | ES_CENTER | WS_BORDER),
        }});
}
