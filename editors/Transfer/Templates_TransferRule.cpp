// The transfer rule editor's template (195): the frame's controls above and
// below the two structure grids and their pattern buttons.
#include "editors/Frame/RuleEditorIds.h"
#include "editors/Transfer/RestructuringRuleDlg.h"
#include "editors/Transfer/TransferRuleWindow.h"
#include "platform/ui.h"

// Builds the control list in three parts, the upper controls, two computed rows of buttons and the
// lower controls, and registers it under IDD_TRANSFER_RULE. The order in the list is also the tab
// order, so a control moved within it changes how the keyboard walks through the window.
void RegisterTransferRuleTemplates()
{
    // Static because the template is given its address, which has to stay valid after this
    // function returns. Both structure grids share it.
    static const DatatblDesign structureGrid{.rows = 1};
    const DWORD readOnly = ES_AUTOHSCROLL | ES_READONLY;
    const DWORD singleLine = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    // ES_WANTRETURN lets Enter start a new line in the comment instead of pressing the default OK
    // button.
    const DWORD multiLine = WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
    // A drop-down list's height includes its opened part, which is why the combo boxes below are
    // 160 to 240 pixels high beside edit fields of 20.
    const DWORD list = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
    // Laid out in pixels for a 1024-pixel monitor (the window is 944 by 580
    // there) and turned into dialog units: 6 by 13 pixels per 4 by 8 units.
    auto at = [](DialogControl c, int px, int py, int pcx, int pcy) {
        // Positions are rounded up and sizes down, so controls that don't overlap in pixels don't
        // overlap in dialog units either. A control at 10 and 84 wide gets x = 22 / 3 = 7 and cx =
        // 168 / 3 = 56, ending at 63, while its neighbour at 99 starts at 66. All four values are
        // overwritten here, so the zeros passed to the rc functions are only placeholders.
        c.x = (px * 2 + 2) / 3;
        c.y = (py * 8 + 12) / 13;
        c.cx = (pcx * 2) / 3;
        c.cy = (pcy * 8) / 13;
        return c;
    };
    // The left edge of the next button in a row. The button helper captures it by reference and
    // moves it on, so the order of the calls sets the places.
    int x = 10;
    auto button = [&](LPCTSTR text, int id, int y, int cx) {
        const DialogControl c = at(rc::PushButton(text, id, 0, 0, 0, 0), x, y, cx, 21);
        // Leaves a gap of 5 pixels: a first button at 10 that is 93 wide puts the next one at 108.
        x += cx + 5;
        return c;
    };
    // Check boxes have a fixed height of 16 pixels and, unlike the row buttons, an explicit
    // position.
    auto check = [&](LPCTSTR text, int id, int px, int py, int pcx) {
        return at(rc::CheckBox(text, id, 0, 0, 0, 0), px, py, pcx, 16);
    };
    // Some controls share one place on purpose: the category's list and read-only field, the
    // group's field and list, Unnecessary and the copy button, and Trigger Word and list 1146.
    // Only one of each pair can be usable at a time, so a change to the position of one has to be
    // made to the other.
    std::vector<DialogControl> controls = {
        at(rc::LText(u"Syntactic Category:", IDC_RULE_CATEGORY_LABEL, 0, 0, 0, 0), 10, 12, 100, 14),
        at(rc::ComboBox(1293, 0, 0, 0, 0, list), 112, 8, 135, 240),
        at(rc::EditText(IDC_RULE_CATEGORY, 0, 0, 0, 0, readOnly), 112, 8, 135, 20),
        at(rc::LText(u"Group:", IDC_RULE_GROUP_LABEL, 0, 0, 0, 0), 256, 12, 36, 14),
        at(rc::EditText(IDC_RULE_GROUP, 0, 0, 0, 0, readOnly), 295, 8, 210, 20),
        at(rc::ComboBox(IDC_RULE_GROUP_COMBO, 0, 0, 0, 0, list), 295, 8, 210, 200),
        at(rc::PushButton(u"New Group", IDC_RULE_NEW_GROUP, 0, 0, 0, 0), 510, 8, 75, 21),
        at(rc::GroupBox(u"Status", IDC_RULE_STATUS_GROUP, 0, 0, 0, 0), 592, 0, 84, 34),
        at(rc::CheckBox(u"On", IDC_RULE_STATUS, 0, 0, 0, 0), 604, 14, 45, 15),
        check(u"Unnecessary", 1075, 684, 12, 100),
        // Only the relative clause kind has it, and only the theta grid kind Unnecessary.
        at(rc::PushButton(u"Copy This Rule to Structural Adjustments", 1263, 0, 0, 0, 0), 684, 8, 240, 21),
        at(rc::LText(u"Rule's Name:", IDC_RULE_NAME_LABEL, 0, 0, 0, 0), 10, 40, 72, 14),
        at(rc::Control(u"", IDC_RULE_NAME, CtlClass::RichEdit, singleLine, 0, 0, 0, 0), 86, 35, 834, 25),
        at(rc::PushButton(u"Import Verse", 1142, 0, 0, 0, 0), 10, 66, 84, 21),
        at(rc::PushButton(u"Trigger Word", 1332, 0, 0, 0, 0), 99, 66, 84, 21),
        at(rc::ComboBox(1146, 0, 0, 0, 0, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL), 99, 66,
            84, 160),
        at(rc::LText(u"Structure:", -1, 0, 0, 0, 0), 200, 70, 60, 14),
        at(rc::EditText(1521, 0, 0, 0, 0, readOnly), 262, 66, 50, 20),
        at(rc::Control(u"", 1522, CtlClass::UpDown, UDS_ALIGNRIGHT | UDS_SETBUDDYINT, 0, 0, 0, 0), 313, 66, 16, 20),
        at(rc::PushButton(u"Copy this Structure", 1260, 0, 0, 0, 0), 336, 66, 111, 21),
        at(rc::PushButton(u"Move this Structure", 1617, 0, 0, 0, 0), 452, 66, 111, 21),
        at(rc::PushButton(u"Delete this Structure", 1716, 0, 0, 0, 0), 568, 66, 111, 21),
        at(rc::PushButton(u"Generate Event's Semantic Theta Grid", 1257, 0, 0, 0, 0), 690, 66, 200, 21),
    };
    // The widths and gaps bring this row to 836 pixels, inside the 919 where the grids end; a
    // wider caption or another button has to fit in what is left.
    for (const auto& [text, id, cx] : std::initializer_list<std::tuple<LPCTSTR, int, int>>{
             {u"Main Proposition", 1141, 93}, {u"Subordinate Proposition", 1318, 123}, {u"Object Phrase", 1284, 78},
             {u"Event Phrase", 1285, 72}, {u"Object Attribute Phrase", 1286, 120},
             {u"Event Attribute Phrase", 1287, 117}, {u"Insert Word", 1448, 66}, {u"Add Word", 1323, 57},
             {u"Add Words", 1331, 60}})
        controls.push_back(button(text, id, 92, cx));
    // Back to the left edge; without this the second row would start at 841, where the first one
    // left off.
    x = 10;
    for (const auto& [text, id, cx] : std::initializer_list<std::tuple<LPCTSTR, int, int>>{
             {u"Features", 1023, 57}, {u"Not Present", 1324, 69}, {u"Optional", 1329, 54}, {u"Copy", 1255, 45},
             {u"Move", 1256, 45}, {u"Delete", 1026, 45}, {u"Copy Features", 1027, 81}, {u"Obligatory", 1330, 63},
             {u"New Translation", 1258, 90}, {u"Complex Concept", 1261, 93}, {u"Set Nominal Indices", 1618, 108},
             {u"Input Editor", 1259, 69}})
        controls.push_back(button(text, id, 117, cx));
    // WS_GROUP on Input Structure starts the radio group that Output Structure belongs to. Topics
    // and Block are another pair in one place.
    const std::vector<DialogControl> rest = {
        check(u"Ignore Phrasal Embedding", 1499, 10, 144, 165),
        check(u"Ignore Clausal Embedding", 1500, 180, 144, 165),
        check(u"Apply PSRs", 1889, 350, 144, 95),
        check(u"Replace Pronoun with Noun", 1421, 450, 144, 180),
        check(u"Same Nominal", 1433, 635, 144, 110),
        check(u"Different Nominal", 1434, 750, 144, 125),
        at(rc::RadioButton(u"Input Structure", 1327, 0, 0, 0, 0, WS_GROUP | WS_TABSTOP), 10, 169, 120, 16),
        at(rc::Grid(1325, &structureGrid, 0, 0, 0, 0), 10, 189, 909, 85),
        at(rc::RadioButton(u"Output Structure", 1328, 0, 0, 0, 0), 10, 278, 120, 16),
        at(rc::Grid(1326, &structureGrid, 0, 0, 0, 0), 10, 297, 909, 130),
        at(rc::LText(u"Comment:", IDC_RULE_COMMENT_LABEL, 0, 0, 0, 0), 10, 430, 60, 14),
        check(u"Import Final Sentence from Previous Verse when necessary", 1826, 75, 428, 330),
        check(u"After applying this output structure, continue searching previous input structures ", 1616, 410,
            428, 505),
        at(rc::Control(u"", IDC_RULE_COMMENT, CtlClass::RichEdit, multiLine, 0, 0, 0, 0), 10, 445, 909, 64),
        at(rc::PushButton(u"Topics", IDC_RULE_TOPICS, 0, 0, 0, 0), 10, 516, 60, 21),
        at(rc::PushButton(u"Block", 1283, 0, 0, 0, 0), 10, 516, 60, 21),
        at(rc::ComboBox(IDC_RULE_TOPICS_COMBO, 0, 0, 0, 0, list), 75, 516, 140, 160),
        at(rc::PushButton(u"References", 1288, 0, 0, 0, 0), 222, 516, 80, 21),
        at(rc::ComboBox(IDC_RULE_REFERENCES_COMBO, 0, 0, 0, 0, list), 307, 516, 170, 160),
        at(rc::PushButton(u"Simple Output", 1262, 0, 0, 0, 0), 485, 516, 84, 21),
        at(rc::PushButton(u"Collocation Correction Rule", 1717, 0, 0, 0, 0), 574, 516, 160, 21),
        at(rc::DefPushButton(u"OK", IDOK, 0, 0, 0, 0), 755, 516, 80, 22),
        at(rc::PushButton(u"Cancel", IDCANCEL, 0, 0, 0, 0), 840, 516, 80, 22),
    };
    controls.insert(controls.end(), rest.begin(), rest.end());
    // The size follows from the same conversion of the 944 by 580 pixel window: 944 * 2 / 3 is
    // about 629 and 580 * 8 / 13 about 357.
    AfxRegisterTemplate({.id = IDD_TRANSFER_RULE, .caption = u"Transfer Rule", .cx = 629, .cy = 357,
        .controls = controls});
}
