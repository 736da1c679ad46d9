// Template of "Select Concepts": the concept list (or the hierarchy tree) on
// top, the structure editor and search controls over it in the "Search Texts"
// scope, the selected concepts below.
#include "platform/ui.h"
#include "resources/DatatblDesigns.h"
#include "resources/ResourceIds.h"

// Registers a tall dialog in which several sets of controls claim the same upper area, while the
// selected concepts keep a fixed place below. The template hides only the tree; the concept list,
// the search controls and the structure grid are all created visible, so the code that sets the
// scope has to decide which remain. Concepts move between the upper and lower parts through the
// strip of buttons between them. The three grids get their designs by dialog and control id.
void RegisterSelectConceptsTemplates()
{
    // Keeps the registered id and the id used in the three design lookups the same, since a design
    // is found by the pair of dialog and control.
    const unsigned id = IDD_SELECT_CONCEPTS;
    // The concept list and the tree have the same rectangle, 7, 21, 500 by 252, so one can replace
    // the other without a move; change both together. That area runs to y 273, and the search rows
    // from y 22 and the structure grid, which ends at 71 + 76 = 147, lie inside it. The Group mark
    // on "Hierarchy" ends the run of three scope buttons. "Cancel Search" and the two arrow
    // buttons start disabled, so code has to enable them when they apply.
    AfxRegisterTemplate({.id = id,
        .caption = u"Select Concepts",
        .cx = 512,
        .cy = 401,
        .controls = {
            rc::RadioButton(u"Entire Ontology", IDC_SC_ENTIRE_ONTOLOGY, 7, 5, 70, 10, WS_TABSTOP).Group(),
            rc::RadioButton(u"Search Texts", IDC_SC_SEARCH_TEXTS, 82, 5, 62, 10),
            rc::RadioButton(u"Current Verse", IDC_SC_CURRENT_VERSE, 149, 5, 64, 10),
            rc::CheckBox(u"Hierarchy", IDC_SC_HIERARCHY, 225, 5, 50, 10).Group(),
            rc::ComboBox(IDC_SC_LETTERS, 290, 3, 40, 150, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
            // The search controls and the structure editor.
            rc::PushButton(u"Text", IDC_SC_TEXT, 7, 22, 36, 14),
            rc::CheckBox(u"Multiple Texts", IDC_SC_MULTIPLE_TEXTS, 48, 24, 62, 10),
            rc::EditText(IDC_SC_RANGE, 112, 22, 150, 14, ES_AUTOHSCROLL | ES_READONLY),
            rc::PushButton(u"Start Search", IDC_SC_START_SEARCH, 268, 22, 56, 14),
            rc::PushButton(u"Cancel Search", IDC_SC_CANCEL_SEARCH, 328, 22, 56, 14).Disabled(),
            rc::EditText(IDC_SC_SEARCH_REFERENCE, 390, 22, 115, 14, ES_AUTOHSCROLL | ES_READONLY),
            rc::PushButton(u"Subordinate Proposition", IDC_SC_SUBORDINATE_PROPOSITION, 7, 40, 96, 13),
            rc::PushButton(u"Set Nominal Indices", IDC_SC_NOMINAL_INDICES, 107, 40, 80, 13),
            rc::PushButton(u"Object Phrase", IDC_SC_OBJECT_PHRASE, 191, 40, 60, 13),
            rc::PushButton(u"Event Phrase", IDC_SC_EVENT_PHRASE, 255, 40, 60, 13),
            rc::PushButton(u"Object Attribute Phrase", IDC_SC_OBJECT_ATTRIBUTE_PHRASE, 319, 40, 92, 13),
            rc::PushButton(u"Event Attribute Phrase", IDC_SC_EVENT_ATTRIBUTE_PHRASE, 415, 40, 90, 13),
            rc::PushButton(u"Insert Word", IDC_SC_INSERT_WORD, 7, 55, 60, 13),
            rc::PushButton(u"Add Word", IDC_SC_ADD_WORD, 71, 55, 60, 13),
            rc::PushButton(u"Features", IDC_SC_FEATURES, 135, 55, 60, 13),
            rc::PushButton(u"Not Present", IDC_SC_NOT_PRESENT, 199, 55, 60, 13),
            rc::PushButton(u"Delete", IDC_SC_DELETE, 263, 55, 60, 13),
            rc::Grid(IDC_DATATBL_1325, DatatblDesignFor(id, IDC_DATATBL_1325), 7, 71, 498, 76),
            // The concepts: the list, or the tree in its place.
            rc::Grid(IDC_DATATBL_1587, DatatblDesignFor(id, IDC_DATATBL_1587), 7, 21, 500, 252),
            rc::Control(u"", IDC_SC_TREE, CtlClass::TreeView,
                TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 7,
                21, 500, 252)
                .Hidden(),
            rc::LText(u"Select", IDC_STATIC, 7, 280, 24, 8),
            rc::PushButton(u"vv", IDC_SC_SELECT, 33, 277, 30, 14).Disabled(),
            rc::LText(u"Deselect", IDC_STATIC, 75, 280, 32, 8),
            rc::PushButton(u"^^", IDC_SC_DESELECT, 109, 277, 30, 14).Disabled(),
            rc::PushButton(u"Deselect All", IDC_SC_DESELECT_ALL, 151, 277, 56, 14),
            rc::LText(u"Selected Concepts", IDC_STATIC, 7, 296, 100, 8),
            rc::Grid(IDC_DATATBL_1022, DatatblDesignFor(id, IDC_DATATBL_1022), 7, 306, 500, 70),
            rc::LText(u"Right click to see all occurrences of a concept.", IDC_STATIC, 7, 384, 200, 8),
            rc::DefPushButton(u"OK", IDOK, 395, 381, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 455, 381, 50, 14),
        }});
}
