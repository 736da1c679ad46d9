// The clitic rule editor's template: the frame's controls, the clitic with
// its tag and gloss, where it goes, the two structure grids, the optional
// structure's buttons and the table.
#include "editors/Clitic/CliticIds.h"
#include "editors/Clitic/CliticResources.h"
#include "editors/Frame/RuleEditorTemplates.h"
#include "editors/Frame/ShowStructureFaces.h"
#include "platform/ui.h"

namespace {

const DatatblDesign* TableGridDesign()
{
    // Static, so the pointer handed out stays valid after the call and every call gives the same
    // design. The grid starts as a single cell in 10 point Arial.
    static const DatatblDesign design{.rows = 1, .cols = 1, .fontName = u"Arial", .fontSize = 10.0f};
    return &design;
}

}  // namespace

// Registers the shared Show Structure faces and then the dialog template under IDD_CLITIC_RULE.
// The dialog can be built from that id only after this has run.
void RegisterCliticResources()
{
    RegisterShowStructureFaces();

    using namespace RuleTemplate;
    // The control list is joined from three parts: the frame's head controls, the editor's own,
    // and the frame's foot controls, whose positions are passed in to suit this 480 by 330 layout.
    // WS_GROUP on "Pre-clitic" and on "Simple" starts a new radio group at each, so choosing a
    // rule type leaves the clitic type alone. The table grid (from 80, 149, sized 330 by 86) lies
    // over the Optional Structure group (from 80, 142, sized 393 by 92), so the controls of the
    // two must not be visible together. The four table buttons end at 415 + 58 = 473, the group's
    // right edge as well.
    AfxRegisterTemplate({.id = IDD_CLITIC_RULE,
        .caption = u"Clitic Rule",
        .cx = 480,
        .cy = 330,
        .controls = Join({HeadControls({}), {
            rc::GroupBox(u"Type of Clitic", IDC_CL_TYPE_GROUP, 7, 46, 290, 36),
            rc::RadioButton(u"Pre-clitic", IDC_CL_PRE_CLITIC, 14, 57, 60, 10, WS_GROUP | WS_TABSTOP),
            rc::RadioButton(u"Second position clitic", IDC_CL_SECOND_POSITION, 80, 57, 96, 10),
            rc::RadioButton(u"Post-clitic", IDC_CL_POST_CLITIC, 182, 57, 60, 10),
            rc::CheckBox(u"Clitic Attaches", IDC_CL_ATTACHES, 14, 69, 80, 10),
            rc::GroupBox(u"Type of Rule", IDC_CL_KIND_GROUP, 304, 46, 156, 36),
            rc::RadioButton(u"Simple", IDC_CL_SIMPLE, 312, 60, 50, 10, WS_GROUP | WS_TABSTOP),
            rc::RadioButton(u"Table", IDC_CL_TABLE, 370, 60, 50, 10),

            rc::LText(u"Clitic's Tag: ", IDC_CL_TAG_LABEL, 7, 92, 40, 8),
            rc::Control(u"", IDC_CL_TAG, CtlClass::RichEdit, SingleLine, 47, 90, 87, 13),
            rc::LText(u"Clitic: ", IDC_CL_CLITIC_LABEL, 7, 114, 38, 10),
            rc::Control(u"", IDC_CL_CLITIC, CtlClass::RichEdit, SingleLine, 47, 111, 87, 16),
            rc::LText(u"Gloss:", IDC_CL_GLOSS_LABEL, 7, 133, 38, 10),
            rc::Control(u"", IDC_CL_GLOSS, CtlClass::RichEdit, SingleLine, 47, 131, 87, 14),
            rc::Grid(IDC_CL_UPPER_GRID, StructureGrid(), 141, 88, 329, 48),
            rc::PushButton(u"Show Structure", IDC_CL_SHOW_STRUCTURE, 7, 152, 70, 14),

            rc::GroupBox(u"Optional Structure", IDC_CL_OPTIONAL_GROUP, 80, 142, 393, 92),
            rc::PushButton(u"Subordinate Clause", IDC_CL_SUBORDINATE_CLAUSE, 86, 153, 68, 13),
            rc::PushButton(u"NP", IDC_CL_NP, 155, 153, 26, 13),
            rc::PushButton(u"VP", IDC_CL_VP, 184, 153, 26, 13),
            rc::PushButton(u"AdjP", IDC_CL_ADJP, 213, 153, 28, 13),
            rc::PushButton(u"AdvP", IDC_CL_ADVP, 244, 153, 28, 13),
            rc::PushButton(u"Features", IDC_CL_FEATURES, 275, 153, 38, 13),
            rc::PushButton(u"Insert Word", IDC_CL_INSERT_WORD, 316, 153, 44, 13),
            rc::PushButton(u"Add Word", IDC_CL_ADD_WORD, 363, 153, 38, 13),
            rc::PushButton(u"Not Present", IDC_CL_NOT_PRESENT, 404, 153, 44, 13),
            rc::PushButton(u"Delete", IDC_CL_DELETE, 86, 170, 38, 13),
            rc::Grid(IDC_CL_LOWER_GRID, StructureGrid(), 141, 172, 329, 48),

            rc::Grid(IDC_CL_TABLE_GRID, TableGridDesign(), 80, 149, 330, 86),
            rc::PushButton(u"Add Column", IDC_CL_ADD_COLUMN, 415, 149, 58, 13),
            rc::PushButton(u"Add Row", IDC_CL_ADD_ROW, 415, 165, 58, 13),
            rc::PushButton(u"Move Column", IDC_CL_MOVE_COLUMN, 415, 181, 58, 13),
            rc::PushButton(u"Move Row", IDC_CL_MOVE_ROW, 415, 197, 58, 13),

            }, FootControls({.commentY = 250, .commentWidth = 330, .commentHeight = 54, .buttonsX = 344,
                .listWidth = 75, .okX = 352, .cancelX = 418, .okY = 310})})});
}
