// The phrase structure rule editor's template: the frame's controls around
// the constituent tree and its commands.
#include "editors/PhraseStructure/PhraseStructureIds.h"
#include "editors/PhraseStructure/PhraseStructureResources.h"
#include "editors/Frame/ShowStructureFaces.h"
#include "platform/ui.h"

// Describes the dialog as data: positions, styles and which controls start hidden. Several
// controls share one place, so showing one means hiding the other. The recorded cooccurrences lie
// exactly on the tree (4, 50, 250 by 160), and the input grid, from 81 to 115, lies within the
// tree's 50 to 210. The group's combo box and button likewise start at the same corner as its
// read-only text.
void RegisterPhraseStructureRuleTemplates()
{
    // The Show Structure button is a CBitmapButton, which paints bitmaps instead of its caption,
    // so its faces are registered along with the template.
    RegisterShowStructureFaces();
    // The tree's image is a plain white square of 12 by 12, painted by the callback rather than
    // loaded from a picture.
    AfxRegisterBitmap(IDB_PS_TREE_IMAGES, 12, 12, [](CDC& dc, int cx, int cy) {
        dc.FillSolidRect(0, 0, cx, cy, RGB(255, 255, 255));
    });

    const DWORD singleLine = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    // ES_WANTRETURN makes Enter start a new line in the comment; without it Enter would press the
    // default button, OK, and close the editor.
    const DWORD multiLine = WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
    // There is no WS_TABSTOP here, so Tab passes over the phrase type and the group, which can't
    // be edited.
    const DWORD readOnly = ES_AUTOHSCROLL | ES_READONLY;
    // With this style the person can pick an entry but not type one. The height given to such a
    // box includes its dropped list, hence 100 or 120 instead of 14.
    const DWORD dropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
    // TVS_SHOWSELALWAYS keeps the selected entry marked when the focus moves to a button, so the
    // person still sees which entry a command will concern. TVS_LINESATROOT is needed for the root
    // to get its own expand button.
    const DWORD tree = WS_BORDER | WS_TABSTOP | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS;

    // WS_GROUP on Show Names and again on Show Rule splits the four radio buttons into two
    // independent pairs. Without the second one, choosing Show Rule would clear the choice between
    // names and features.
    AfxRegisterTemplate({.id = IDD_PHRASE_STRUCTURE_RULE,
        .caption = u"Phrase Structure Rule",
        .cx = 390,
        .cy = 300,
        .controls = {
            rc::LText(u"Phrase Type: ", IDC_RULE_CATEGORY_LABEL, 7, 9, 45, 8),
            rc::EditText(IDC_RULE_CATEGORY, 55, 7, 90, 12, readOnly),
            rc::LText(u"Group: ", IDC_RULE_GROUP_LABEL, 152, 9, 26, 8),
            rc::EditText(IDC_RULE_GROUP, 180, 7, 110, 12, readOnly),
            // The group is always the opener's: no chooser.
            rc::ComboBox(IDC_RULE_GROUP_COMBO, 180, 7, 110, 120, dropList).Hidden(),
            rc::PushButton(u"New Group", IDC_RULE_NEW_GROUP, 180, 7, 50, 14).Hidden(),
            rc::GroupBox(u"Status", IDC_RULE_STATUS_GROUP, 300, 2, 70, 26),
            rc::CheckBox(u"On", IDC_RULE_STATUS, 312, 13, 40, 10),
            rc::LText(u"Rule's Name:", IDC_RULE_NAME_LABEL, 7, 33, 50, 8),
            rc::Control(u"", IDC_RULE_NAME, CtlClass::RichEdit, singleLine, 60, 30, 230, 14),
            rc::PushButton(u"Show Structure", IDC_PS_SHOW_STRUCTURE, 300, 30, 72, 14),
            rc::PushButton(u"Subordinate Clause", IDC_PS_SUBORDINATE_CLAUSE, 4, 49, 74, 14).Hidden(),
            rc::PushButton(u"NP", IDC_PS_NP, 81, 49, 24, 14).Hidden(),
            rc::PushButton(u"VP", IDC_PS_VP, 108, 49, 24, 14).Hidden(),
            rc::PushButton(u"AdjP", IDC_PS_ADJP, 135, 49, 28, 14).Hidden(),
            rc::PushButton(u"AdvP", IDC_PS_ADVP, 166, 49, 28, 14).Hidden(),
            rc::PushButton(u"Move", IDC_PS_MOVE, 4, 65, 40, 14).Hidden(),
            rc::PushButton(u"Delete", IDC_PS_DELETE, 47, 65, 40, 14).Hidden(),
            rc::PushButton(u"Not Present", IDC_PS_NOT_PRESENT, 90, 65, 52, 14).Hidden(),
            rc::PushButton(u"Features", IDC_PS_FEATURES, 145, 65, 44, 14).Hidden(),
            rc::PushButton(u"Insert Word", IDC_PS_INSERT_WORD, 197, 49, 50, 14).Hidden(),
            rc::PushButton(u"Add Word", IDC_PS_ADD_WORD, 192, 65, 44, 14).Hidden(),
            rc::Grid(IDC_PS_INPUT_GRID, nullptr, 4, 81, 250, 34).Hidden(),
            rc::Control(u"", IDC_PS_TREE, CtlClass::TreeView, tree, 4, 50, 250, 160),
            rc::Grid(IDC_PS_COOCCURRENCES, nullptr, 4, 50, 250, 160).Hidden(),
            rc::LText(u"Right click on a Reference or row to see that verse.", IDC_PS_COOCCURRENCE_HINT, 4, 50, 180,
                10).Hidden(),
            rc::LText(u"Search Text: ", IDC_PS_SEARCH_LABEL, 140, 50, 50, 10).Hidden(),
            rc::EditText(IDC_PS_SEARCH_TEXT, 190, 48, 64, 12, ES_AUTOHSCROLL | ES_READONLY | WS_BORDER).Hidden(),
            rc::PushButton(u"Insert New Constituent into Rule", IDC_PS_INSERT_CONSTITUENT, 260, 50, 112, 14),
            rc::PushButton(u"Insert New Group into Rule", IDC_PS_INSERT_GROUP, 260, 68, 112, 14),
            rc::CheckBox(u"Show Numbers", IDC_PS_SHOW_NUMBERS, 262, 90, 100, 10),
            rc::RadioButton(u"Show Names", IDC_PS_SHOW_NAMES, 262, 104, 100, 10, WS_GROUP | WS_TABSTOP),
            rc::RadioButton(u"Show Features", IDC_PS_SHOW_FEATURES, 262, 116, 100, 10),
            rc::RadioButton(u"Show Rule", IDC_PS_SHOW_RULE, 262, 132, 110, 10, WS_GROUP | WS_TABSTOP),
            rc::RadioButton(u"Show Recorded Cooccurrences", IDC_PS_SHOW_COOCCURRENCES, 262, 144, 124, 10),
            rc::PushButton(u"Topics", IDC_RULE_TOPICS, 260, 160, 45, 14),
            rc::ComboBox(IDC_RULE_TOPICS_COMBO, 308, 160, 64, 100, dropList),
            rc::PushButton(u"References", IDC_RULE_REFERENCES, 260, 180, 45, 14),
            rc::ComboBox(IDC_RULE_REFERENCES_COMBO, 308, 180, 64, 100, dropList),
            rc::LText(u"Comment:", IDC_RULE_COMMENT_LABEL, 7, 216, 50, 8),
            rc::Control(u"", IDC_RULE_COMMENT, CtlClass::RichEdit, multiLine, 7, 226, 365, 48),
            rc::DefPushButton(u"OK", IDOK, 250, 280, 55, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 315, 280, 55, 14),
        }});
}
