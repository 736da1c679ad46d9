// The constituent movement rule editor's template: the frame's controls,
// the constituent being moved, the structure buttons and the two
// structure grids.
#include "editors/Movement/MovementIds.h"
#include "editors/Movement/MovementRuleWindow.h"
#include "editors/Frame/RuleEditorTemplates.h"
#include "platform/ui.h"

// Registers the dialog under its id, so this has to run before a window is created from that
// template. The shared head controls come first and this editor's own controls are joined after
// them. That order is also the tab order, so moving a line changes keyboard travel. WS_GROUP on
// the first radio button starts a new group; without it the two sides would join whatever group
// precedes them.
void RegisterMovementResources()
{
    using namespace RuleTemplate;
    // The right edge is 371 throughout, which leaves a margin of 7 in the width of 378: the grids
    // end at 7 + 364, Cancel at 316 + 55. The tool buttons fill their row with gaps of 3, so
    // widening one means narrowing another. CBS_HASSTRINGS lets the owner-drawn list keep its
    // strings, which the drawing code can then ask for.
    AfxRegisterTemplate({.id = IDD_CONSTITUENT_MOVEMENT_RULE,
        .caption = u"Constituent Movement Rule",
        .cx = 378,
        .cy = 335,
        .controls = Join({HeadControls({.categoryWidth = 90, .groupLabelX = 174, .groupX = 202, .groupWidth = 110,
                              .newGroupX = 316, .newGroupWidth = 55, .nameLabel = u"Rule's Name: ", .nameLabelY = 30,
                              .nameY = 27, .nameWidth = 252, .statusX = 316, .statusY = 22, .statusWidth = 55,
                              .checkWidth = 36}), {
            rc::LText(u"Constituent being moved:", IDC_MV_MOVED_LABEL, 7, 53, 90, 8),
            rc::ComboBox(IDC_MV_MOVED, 100, 51, 150, 140, List | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS),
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
            rc::Grid(IDC_MV_INPUT_GRID, StructureGrid(), 7, 94, 364, 50),
            rc::Grid(IDC_MV_OUTPUT_GRID, StructureGrid(), 7, 150, 364, 50),

            rc::LText(u"Comment:", IDC_RULE_COMMENT_LABEL, 7, 208, 50, 8),
            rc::Control(u"", IDC_RULE_COMMENT, CtlClass::RichEdit, MultiLine, 7, 218, 280, 88),
            rc::PushButton(u"Topics", IDC_RULE_TOPICS, 294, 218, 40, 14),
            rc::ComboBox(IDC_RULE_TOPICS_COMBO, 294, 236, 77, 100, List),
            rc::LText(u"References", -1, 294, 256, 50, 8),
            rc::ComboBox(IDC_RULE_REFERENCES_COMBO, 294, 266, 77, 100, List),
            rc::DefPushButton(u"OK", IDOK, 250, 314, 55, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 316, 314, 55, 14),
        }})});
}
