// Grammar Spy (270). The dialog places its message, grids and tree afresh at
// run time; the buttons stay along its foot.
#include "platform/ui.h"
#include "views/GrammarSpy/GrammarSpyIds.h"
#include "views/GrammarSpy/GrammarSpyResources.h"

namespace {
// Hands the same one-row, one-column design to both grids of the template, so a change here alters
// the two together.
const DatatblDesign* SpyGrid()
{
    // The controls receive a pointer, so the design is static: a local would be gone once the
    // function returned.
    static const DatatblDesign design{.rows = 1, .cols = 1};
    return &design;
}
}  // namespace

void RegisterGrammarSpyTemplates()
{
    // BS_MULTILINE lets a caption wrap inside its button and WS_TABSTOP keeps it reachable with
    // Tab; the six buttons share the pair.
    const DWORD multiLine = BS_MULTILINE | WS_TABSTOP;
    // The buttons stand 5 units apart: the first ends at 7 + 80 = 87 and the next starts at 92.
    // Widening one means shifting those to its right.
    AfxRegisterTemplate({.id = IDD_GRAMMAR_SPY,
        .caption = u"Grammar Spy",
        .cx = 600,
        .cy = 146,
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
        .controls = {
            rc::EditText(IDC_GS_STEP_MESSAGE, 7, 7, 586, 30, ES_MULTILINE | ES_READONLY | WS_VSCROLL),
            rc::Grid(IDC_GS_STRUCTURE_GRID, SpyGrid(), 7, 41, 586, 58),
            rc::Grid(IDC_GS_TABLE_GRID, SpyGrid(), 1, 1, 1, 1),
            rc::Control(u"Tree1", IDC_GS_STRUCTURE_TREE, CtlClass::TreeView,
                TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_TABSTOP, 1, 1, 1, 1),
            rc::LText(u"Input Structure", IDC_GS_STRUCTURE_LABEL, 7, 103, 150, 8),
            rc::LText(u"Different Participant", IDC_GS_PARTICIPANT_LABEL, 165, 103, 150, 8),
            // On a narrow screen the captions wrap onto two lines.
            rc::DefPushButton(u"Execute Next Step", IDOK, 7, 126, 80, 14, multiLine),
            rc::PushButton(u"Finish Generation", IDCANCEL, 92, 126, 80, 14, multiLine),
            rc::PushButton(u"Terminate Generation", IDC_GS_TERMINATE, 177, 126, 85, 14, multiLine),
            rc::PushButton(u"Go until Input Structure Found", IDC_GS_UNTIL_INPUT_FOUND, 267, 126, 120, 14, multiLine),
            rc::PushButton(u"Go to Next Word", IDC_GS_NEXT_WORD, 392, 126, 80, 14, multiLine),
            rc::PushButton(u"Go to Next Structure", IDC_GS_NEXT_STRUCTURE, 477, 126, 90, 14, multiLine),
        }});
}
