// Template 362, "Grammar Issues". The dialog places its name, grid, comment
// and text fields itself from the monitor size; the rest stands where the
// template puts it, laid out in pixels of the 944-pixel-wide dialog.
#include "grammar/GrammarIssues/GrammarIssuesIds.h"

#include "platform/ui.h"
#include "resources/DatatblDesigns.h"

namespace {

// Pixels to horizontal dialog units, for a font whose average character is 6 pixels wide and 13
// high: four units span a character's width. Adding 3 rounds to the nearest unit, so 944 pixels
// give 3779 / 6 = 629. Position and width are rounded separately, so neighbours can be a unit off:
// Dx(67) + Dx(58) is 84, but Dx(125) is 83.
int Dx(int pixels) { return (pixels * 4 + 3) / 6; }
// Eight units span a character's height. Adding 12 rounds up, so a control is not made lower than
// asked: 470 pixels give 3772 / 13 = 290.
int Dy(int pixels) { return (pixels * 8 + 12) / 13; }

}  // namespace

// Describes the dialog as data and files it under its id; no window is created here. The order of
// the controls in the list matters, because Windows takes both the tab order and the partner of a
// spin control from it.
void RegisterGrammarIssuesTemplate()
{
    const DWORD singleLine = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    // ES_WANTRETURN lets Enter start a new line in the comment; without it the key would go to the
    // dialog's default button.
    const DWORD multiLine = WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
    // Without WS_TABSTOP the Tab key passes over the generated and saved texts, which can still be
    // selected and copied but not typed into.
    const DWORD readOnly = WS_BORDER | ES_AUTOHSCROLL | ES_READONLY;
    // Also read-only: the number fields change through their spin controls or from code, so no
    // typed text has to be checked.
    const DWORD centred = WS_BORDER | ES_CENTER | ES_READONLY;
    // The user can pick from the list but not type. The height of 200 given to these boxes
    // includes the opened list, not just the closed field.
    const DWORD dropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
    // UDS_AUTOBUDDY joins a spin control to the control just before it in the list, so each one
    // has to follow its own edit field directly; anything put between them would become the
    // partner instead. UDS_SETBUDDYINT is left out here, so the structure counter's text has to be
    // written by code.
    const DWORD counterSpin = UDS_AUTOBUDDY | UDS_ARROWKEYS;
    // With UDS_SETBUDDYINT the control writes its position into the field by itself, as the start
    // and end fields need.
    const DWORD numberSpin = UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS;
    // Takes pixels and converts them in one place, so the table below can be read as a pixel
    // layout. The buttons share a height of 24 pixels, which is 15 units.
    auto button = [](LPCTSTR text, int id, int x, int y, int cx) {
        return rc::PushButton(text, id, Dx(x), Dy(y), Dx(cx), Dy(24));
    };
    // The labels share IDC_STATIC, so code cannot tell one from another by id; a label that must
    // change at run time needs an id of its own.
    auto label = [](LPCTSTR text, int x, int y, int cx) { return rc::LText(text, IDC_STATIC, Dx(x), Dy(y), Dx(cx), Dy(16)); };
    // Controls marked Hidden are still created and can be found by id, so code can show them
    // without changing the template. Close uses IDCANCEL, the same command that Esc and the title
    // bar's close box send, so all three take one path. Hide Features starts out checked, and the
    // dialog's first display has to agree with that.
    AfxRegisterTemplate({.id = IDD_GRAMMAR_ISSUES,
        .caption = u"Grammar Issues",
        .cx = Dx(944),
        .cy = Dy(470),
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
        .controls = {
            label(u"Grammar Issue:", 10, 12, 85),
            rc::ComboBox(IDC_GI_ISSUE, Dx(97), Dy(8), Dx(218), Dy(200), dropList),
            button(u"Add a Grammar Issue", IDC_GI_ADD_ISSUE, 325, 6, 140),
            button(u"Edit Grammar Issue's Name", IDC_GI_RENAME_ISSUE, 470, 6, 170),
            label(u"Structures with Differences:", 650, 12, 160),
            rc::ComboBox(IDC_GI_DIFFERENCES, Dx(812), Dy(8), Dx(122), Dy(200), dropList),

            label(u"Structure:", 10, 49, 55),
            rc::EditText(IDC_GI_COUNTER, Dx(67), Dy(45), Dx(58), Dy(22), centred),
            rc::Control(u"", IDC_GI_STRUCTURE_SPIN, CtlClass::UpDown, counterSpin, Dx(125), Dy(45), Dx(16), Dy(22)),
            label(u"Name:", 142, 49, 34),
            rc::Control(u"", IDC_GI_NAME, CtlClass::RichEdit, singleLine, Dx(177), Dy(45), Dx(739), Dy(25)),
            button(u"Add a Structure", IDC_GI_ADD_STRUCTURE, 10, 74, 160),
            button(u"Copy Structure", IDC_GI_COPY_STRUCTURE, 10, 100, 160),
            button(u"Move Structure", IDC_GI_MOVE_STRUCTURE, 10, 126, 160),
            button(u"Delete Structure", IDC_GI_DELETE_STRUCTURE, 10, 152, 160),
            rc::Grid(IDC_GI_GRID, DatatblDesignFor(IDD_GRAMMAR_ISSUES, IDC_GI_GRID), Dx(177), Dy(75), Dx(739), Dy(85)),

            button(u"Subordinate Clause", IDC_GI_SUBORDINATE_CLAUSE, 177, 180, 105),
            button(u"NP", IDC_GI_NP, 287, 180, 36),
            button(u"VP", IDC_GI_VP, 328, 180, 36),
            button(u"AdjP", IDC_GI_ADJP, 369, 180, 40),
            button(u"AdvP", IDC_GI_ADVP, 414, 180, 40),
            button(u"Insert Word", IDC_GI_INSERT_WORD, 459, 180, 72),
            button(u"Features", IDC_GI_FEATURES, 536, 180, 58),
            button(u"Nominal Indices", IDC_GI_NOMINAL_INDICES, 599, 180, 92),
            button(u"Delete Word", IDC_GI_DELETE_WORD, 696, 180, 72),
            button(u"Main Clause", IDC_GI_MAIN_CLAUSE, 773, 180, 70),
            button(u"Input Editor", IDC_GI_INPUT_EDITOR, 10, 180, 160),
            rc::CheckBox(u"Hide Features", IDC_GI_HIDE_FEATURES, Dx(850), Dy(184), Dx(90), Dy(16)).Checked(),

            label(u"Generated:", 10, 222, 62),
            rc::Control(u"", IDC_GI_GENERATED, CtlClass::RichEdit, readOnly, Dx(75), Dy(210), Dx(839), Dy(30)),
            label(u"Saved Text:", 10, 272, 62),
            rc::Control(u"", IDC_GI_SAVED, CtlClass::RichEdit, readOnly, Dx(75), Dy(260), Dx(839), Dy(30)),
            label(u"Comment:", 10, 294, 60),
            rc::Control(u"", IDC_GI_COMMENT, CtlClass::RichEdit, multiLine, Dx(10), Dy(312), Dx(904), Dy(85)),

            button(u"Generate", IDC_GI_GENERATE, 10, 404, 70),
            button(u"Initialize", IDC_GI_INITIALIZE, 85, 404, 70),
            button(u"Save", IDC_GI_SAVE, 160, 404, 60),
            button(u"Generate Structures", IDC_GI_GENERATE_STRUCTURES, 235, 404, 120),
            label(u"Start: ", 362, 408, 32),
            rc::EditText(IDC_GI_RANGE_START, Dx(394), Dy(404), Dx(40), Dy(22), centred),
            rc::Control(u"", IDC_GI_RANGE_START_SPIN, CtlClass::UpDown, numberSpin, Dx(434), Dy(404), Dx(16), Dy(22)),
            label(u"End: ", 458, 408, 28),
            rc::EditText(IDC_GI_RANGE_END, Dx(486), Dy(404), Dx(40), Dy(22), centred),
            rc::Control(u"", IDC_GI_RANGE_END_SPIN, CtlClass::UpDown, numberSpin, Dx(526), Dy(404), Dx(16), Dy(22)),
            button(u"Grammar", IDC_GI_GRAMMAR, 560, 404, 70),
            button(u"Verb Forms", IDC_GI_VERB_FORMS, 635, 404, 80),
            button(u"Close", IDCANCEL, 844, 404, 70),

            label(u"Generated Text is identical to the Saved Text:", 10, 440, 250),
            rc::EditText(IDC_GI_IDENTICAL, Dx(262), Dy(436), Dx(50), Dy(22), centred),
            button(u"Delete Structures", IDC_GI_DELETE_STRUCTURES, 330, 436, 110).Hidden(),
            rc::LText(u"Start: ", IDC_STATIC, Dx(445), Dy(440), Dx(32), Dy(16)).Hidden(),
            rc::EditText(IDC_GI_DELETE_START, Dx(477), Dy(436), Dx(40), Dy(22), centred).Hidden(),
            rc::Control(u"", IDC_GI_DELETE_START_SPIN, CtlClass::UpDown, numberSpin, Dx(517), Dy(436), Dx(16),
                        Dy(22)).Hidden(),
            rc::LText(u"End: ", IDC_STATIC, Dx(537), Dy(440), Dx(28), Dy(16)).Hidden(),
            rc::EditText(IDC_GI_DELETE_END, Dx(565), Dy(436), Dx(40), Dy(22), centred).Hidden(),
            rc::Control(u"", IDC_GI_DELETE_END_SPIN, CtlClass::UpDown, numberSpin, Dx(605), Dy(436), Dx(16),
                        Dy(22)).Hidden(),
            button(u"Copy and Build Structures", IDC_GI_COPY_AND_BUILD, 630, 436, 150).Hidden(),
            button(u"Included Features", IDC_GI_INCLUDED_FEATURES, 785, 436, 110).Hidden(),
        }});
}
