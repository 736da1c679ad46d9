// The transfer rule editor's template (195): the frame's controls above and
// below the two structure grids and their pattern buttons.
#include "editors/Frame/RuleEditorIds.h"
#include "editors/Transfer/RestructuringRuleDlg.h"
#include "editors/Transfer/TransferRuleWindow.h"
#include "platform/ui.h"

void RegisterTransferRuleTemplates()
{
    static const DatatblDesign structureGrid{.rows = 1};
    const DWORD readOnly = ES_AUTOHSCROLL | ES_READONLY;
    const DWORD singleLine = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    const DWORD multiLine = WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
    const DWORD list = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
    int x = 7;
    auto button = [&x](LPCTSTR text, int id, int y, int cx) {
        const DialogControl c = rc::PushButton(text, id, x, y, cx, 13);
        x += cx + 3;
        return c;
    };
    std::vector<DialogControl> controls = {
        rc::LText(u"Syntactic Category:", IDC_RULE_CATEGORY_LABEL, 7, 9, 66, 8),
        rc::ComboBox(1293, 74, 7, 90, 150, list),
        rc::EditText(IDC_RULE_CATEGORY, 74, 7, 90, 12, readOnly),
        rc::LText(u"Group:", IDC_RULE_GROUP_LABEL, 172, 9, 24, 8),
        rc::EditText(IDC_RULE_GROUP, 198, 7, 170, 12, readOnly),
        rc::ComboBox(IDC_RULE_GROUP_COMBO, 198, 7, 170, 120, list),
        rc::PushButton(u"New Group", IDC_RULE_NEW_GROUP, 372, 6, 50, 13),
        rc::GroupBox(u"Status", IDC_RULE_STATUS_GROUP, 430, 1, 56, 22),
        rc::CheckBox(u"On", IDC_RULE_STATUS, 438, 10, 30, 10),
        rc::CheckBox(u"Unnecessary", 1075, 562, 10, 60, 10),
        rc::LText(u"Rule's Name:", IDC_RULE_NAME_LABEL, 7, 26, 48, 8),
        rc::Control(u"", IDC_RULE_NAME, CtlClass::RichEdit, singleLine, 58, 23, 364, 14),
        rc::PushButton(u"Import Verse", 1142, 430, 24, 56, 13),
        rc::PushButton(u"Trigger Word", 1332, 490, 24, 56, 13),
        rc::ComboBox(1146, 490, 24, 56, 100, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL),
    };
    x = 7;
    for (const auto& [text, id, cx] : std::initializer_list<std::tuple<LPCTSTR, int, int>>{
             {u"Main Proposition", 1141, 62}, {u"Subordinate Proposition", 1318, 82}, {u"Object Phrase", 1284, 52},
             {u"Event Phrase", 1285, 48}, {u"Object Attribute Phrase", 1286, 80}, {u"Event Attribute Phrase", 1287, 78},
             {u"Insert Word", 1448, 44}, {u"Add Word", 1323, 38}, {u"Add Words", 1331, 40}})
        controls.push_back(button(text, id, 42, cx));
    x = 7;
    for (const auto& [text, id, cx] : std::initializer_list<std::tuple<LPCTSTR, int, int>>{
             {u"Features", 1023, 38}, {u"Not Present", 1324, 46}, {u"Optional", 1329, 36}, {u"Copy", 1255, 30},
             {u"Move", 1256, 30}, {u"Delete", 1026, 30}, {u"Copy Features", 1027, 54}, {u"Obligatory", 1330, 42},
             {u"New Translation", 1258, 60}, {u"Complex Concept", 1261, 62}, {u"Set Nominal Indices", 1618, 72},
             {u"Input Editor", 1259, 46}})
        controls.push_back(button(text, id, 58, cx));
    const std::vector<DialogControl> rest = {
        rc::RadioButton(u"Input Structure", 1327, 7, 76, 70, 10, WS_GROUP | WS_TABSTOP),
        rc::Grid(1325, &structureGrid, 7, 88, 548, 56),
        rc::RadioButton(u"Output Structure", 1328, 7, 148, 70, 10),
        rc::Grid(1326, &structureGrid, 7, 160, 548, 78),
        rc::LText(u"Structure:", -1, 562, 78, 40, 8),
        rc::EditText(1521, 562, 88, 34, 12, readOnly),
        rc::Control(u"", 1522, CtlClass::UpDown, UDS_ALIGNRIGHT | UDS_SETBUDDYINT, 596, 88, 10, 12),
        rc::PushButton(u"Copy this Structure", 1260, 562, 104, 74, 13),
        rc::PushButton(u"Move this Structure", 1617, 562, 120, 74, 13),
        rc::PushButton(u"Delete this Structure", 1716, 562, 136, 74, 13),
        rc::CheckBox(u"After applying this output structure, continue searching previous input structures ", 1616, 232, 254, 300, 10),
        rc::CheckBox(u"Ignore Phrasal Embedding", 1499, 562, 166, 112, 10),
        rc::CheckBox(u"Ignore Clausal Embedding", 1500, 562, 178, 112, 10),
        rc::CheckBox(u"Apply PSRs", 1889, 562, 190, 112, 10),
        rc::CheckBox(u"Replace Pronoun with Noun", 1421, 562, 202, 112, 10),
        rc::CheckBox(u"Same Nominal", 1433, 562, 214, 112, 10),
        rc::CheckBox(u"Different Nominal", 1434, 562, 226, 112, 10),
        rc::CheckBox(u"Import Final Sentence from Previous Verse when necessary", 1826, 7, 241, 220, 10),
        rc::PushButton(u"Generate Event's Semantic Theta Grid", 1257, 232, 240, 126, 13),
        rc::PushButton(u"Simple Output", 1262, 362, 240, 56, 13),
        rc::PushButton(u"Collocation Correction Rule", 1717, 422, 240, 96, 13),
        rc::PushButton(u"Copy This Rule to Structural Adjustments", 1263, 362, 240, 156, 13),
        rc::LText(u"Comment:", IDC_RULE_COMMENT_LABEL, 7, 256, 40, 8),
        rc::Control(u"", IDC_RULE_COMMENT, CtlClass::RichEdit, multiLine, 7, 266, 488, 40),
        rc::PushButton(u"Topics", IDC_RULE_TOPICS, 500, 266, 40, 13),
        rc::PushButton(u"Block", 1283, 500, 266, 40, 13),
        rc::PushButton(u"References", 1288, 500, 283, 40, 13),
        rc::ComboBox(IDC_RULE_TOPICS_COMBO, 544, 267, 88, 100, list),
        rc::ComboBox(IDC_RULE_REFERENCES_COMBO, 544, 284, 88, 100, list),
        rc::DefPushButton(u"OK", IDOK, 558, 312, 55, 14),
        rc::PushButton(u"Cancel", IDCANCEL, 617, 312, 55, 14),
    };
    controls.insert(controls.end(), rest.begin(), rest.end());
    AfxRegisterTemplate({.id = IDD_TRANSFER_RULE, .caption = u"Transfer Rule", .cx = 680, .cy = 332,
        .controls = controls});
}
