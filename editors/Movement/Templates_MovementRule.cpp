// The constituent movement rule editor's template: the frame's controls,
// the constituent being moved, the structure buttons and the two
// structure grids.
#include "editors/Movement/MovementIds.h"
#include "editors/Movement/MovementRuleWindow.h"
#include "platform/ui.h"

namespace {

const DatatblDesign* StructureGridDesign()
{
    static const DatatblDesign design{.rows = 1, .cols = 1, .fontName = u"Arial", .fontSize = 10.0f};
    return &design;
}

}  // namespace

void RegisterMovementResources()
{
    const DWORD singleLine = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    const DWORD multiLine = WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
    const DWORD readOnly = ES_AUTOHSCROLL | ES_READONLY;
    const DWORD list = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
    AfxRegisterTemplate({.id = IDD_CONSTITUENT_MOVEMENT_RULE,
        .caption = u"Constituent Movement Rule",
        .cx = 378,
        .cy = 335,
        .controls = {
            rc::LText(u"Syntactic Category: ", IDC_RULE_CATEGORY_LABEL, 7, 9, 68, 8),
            rc::EditText(IDC_RULE_CATEGORY, 76, 7, 90, 12, readOnly),
            rc::LText(u"Group: ", IDC_RULE_GROUP_LABEL, 174, 9, 26, 8),
            rc::EditText(IDC_RULE_GROUP, 202, 7, 110, 12, readOnly),
            rc::ComboBox(IDC_RULE_GROUP_COMBO, 202, 7, 110, 120, list),
            rc::PushButton(u"New Group", IDC_RULE_NEW_GROUP, 316, 6, 55, 14),
            rc::LText(u"Rule's Name: ", IDC_RULE_NAME_LABEL, 7, 30, 50, 8),
            rc::Control(u"", IDC_RULE_NAME, CtlClass::RichEdit, singleLine, 60, 27, 252, 14),
            rc::GroupBox(u"Status", IDC_RULE_STATUS_GROUP, 316, 22, 55, 24),
            rc::CheckBox(u"On", IDC_RULE_STATUS, 326, 32, 36, 10),

            rc::LText(u"Constituent being moved:", IDC_MV_MOVED_LABEL, 7, 53, 90, 8),
            rc::ComboBox(IDC_MV_MOVED, 100, 51, 150, 140, list | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS),
            rc::RadioButton(u"Input Structure", IDC_MV_INPUT_SIDE, 262, 49, 80, 10, WS_GROUP | WS_TABSTOP),
            rc::RadioButton(u"Output Structure", IDC_MV_OUTPUT_SIDE, 262, 61, 80, 10),

            rc::PushButton(u"Subordinate Clause", IDC_MV_SUBORDINATE_CLAUSE, 7, 76, 72, 13),
            rc::PushButton(u"NP", IDC_MV_NP, 82, 76, 22, 13),
            rc::PushButton(u"VP", IDC_MV_VP, 107, 76, 22, 13),
            rc::PushButton(u"AdjP", IDC_MV_ADJP, 132, 76, 25, 13),
            rc::PushButton(u"AdvP", IDC_MV_ADVP, 160, 76, 25, 13),
            rc::PushButton(u"Features", IDC_MV_FEATURES, 188, 76, 38, 13),
            rc::PushButton(u"Insert Word", IDC_MV_INSERT_WORD, 229, 76, 44, 13),
            rc::PushButton(u"Add Word", IDC_MV_ADD_WORD, 276, 76, 40, 13),
            rc::PushButton(u"Not Present", IDC_MV_NOT_PRESENT, 319, 76, 52, 13),
            rc::Grid(IDC_MV_INPUT_GRID, StructureGridDesign(), 7, 94, 364, 50),
            rc::Grid(IDC_MV_OUTPUT_GRID, StructureGridDesign(), 7, 150, 364, 50),

            rc::LText(u"Comment:", IDC_RULE_COMMENT_LABEL, 7, 208, 50, 8),
            rc::Control(u"", IDC_RULE_COMMENT, CtlClass::RichEdit, multiLine, 7, 218, 280, 88),
            rc::PushButton(u"Topics", IDC_RULE_TOPICS, 294, 218, 40, 14),
            rc::ComboBox(IDC_RULE_TOPICS_COMBO, 294, 236, 77, 100, list),
            rc::LText(u"References", -1, 294, 256, 50, 8),
            rc::ComboBox(IDC_RULE_REFERENCES_COMBO, 294, 266, 77, 100, list),
            rc::DefPushButton(u"OK", IDOK, 250, 314, 55, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 316, 314, 55, 14),
        }});
}
