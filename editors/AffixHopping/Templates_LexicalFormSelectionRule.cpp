// The "Affix Hopping Rule" template. The editor moves the comment label and
// box in client pixels as the kind of rule changes, so the layout is worked
// out in pixels and turned into dialog units here (x·4/6, y·8/13).
#include "editors/AffixHopping/AffixHoppingIds.h"
#include "editors/AffixHopping/AffixHoppingResources.h"
#include "platform/ui.h"
#include "resources/DatatblDesigns.h"

namespace {

// Adding 3, half the divisor, rounds to the nearest unit: 10 pixels give 43 / 6 = 7. This holds
// for zero and positive values only, since integer division cuts toward zero.
int Dx(int pixels) { return (pixels * 4 + 3) / 6; }
int Dy(int pixels) { return (pixels * 8 + 12) / 13; }

}  // namespace

// Builds the control list in three parts (header, structure buttons, the rest) and registers it
// under the dialog's id. A dialog creates its controls in template order, which is also the Tab
// order, so a control's place in the list matters as well as its coordinates.
void RegisterLexicalFormSelectionRuleTemplate()
{
    const DWORD singleLine = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    // ES_WANTRETURN lets Enter start a new line in the comment box instead of pressing the default
    // OK button.
    const DWORD multiLine = WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
    const DWORD readOnly = ES_AUTOHSCROLL | ES_READONLY;
    const DWORD dropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
    // The grid designs are looked up by this same id, so the template and its two designs have to
    // stay under one number.
    const UINT id = IDD_LEXICAL_FORM_SELECTION_RULE;

    // Positions and widths are in pixels and are converted when the buttons are added; the height
    // is common to all.
    struct Button {
        const char16_t* caption;
        int id, x, y, width;
    };
    // Two rows, each running from 135 to 555 with gaps of 2 pixels: the first button ends at 135 +
    // 102 = 237 and the next starts at 239. Widening one means shifting those to its right.
    const Button structureButtons[] = {
        {u"Subordinate Clause", IDC_AH_SUBORDINATE_CLAUSE, 135, 118, 102},
        {u"Noun Phrase", IDC_AH_NOUN_PHRASE, 239, 118, 72},
        {u"Verb Phrase", IDC_AH_VERB_PHRASE, 313, 118, 72},
        {u"Adjective Phrase", IDC_AH_ADJECTIVE_PHRASE, 387, 118, 90},
        {u"Adverb Phrase", IDC_AH_ADVERB_PHRASE, 479, 118, 76},
        {u"Features", IDC_AH_FEATURES, 135, 140, 68},
        {u"Insert Word", IDC_AH_INSERT_WORD, 205, 140, 72},
        {u"Add Word", IDC_AH_ADD_WORD, 279, 140, 68},
        {u"Not Present", IDC_AH_NOT_PRESENT, 349, 140, 72},
        {u"Delete", IDC_AH_DELETE, 423, 140, 64},
        {u"Optional", IDC_AH_OPTIONAL, 489, 140, 66},
    };

    // The read-only group box shares its place with the group list and New Group: 312 + 243 and
    // 478 + 77 both end at 555. WS_GROUP on the first radio button makes the two kinds one set. A
    // combo box's height includes its dropped list, hence 150.
    std::vector<DialogControl> controls = {
        rc::LText(u"Syntactic Category: ", IDC_RULE_CATEGORY_LABEL, Dx(10), Dy(13), Dx(105), Dy(14)),
        rc::EditText(IDC_RULE_CATEGORY, Dx(118), Dy(10), Dx(140), Dy(20), readOnly),
        rc::LText(u"Group: ", IDC_RULE_GROUP_LABEL, Dx(270), Dy(13), Dx(40), Dy(14)),
        rc::EditText(IDC_RULE_GROUP, Dx(312), Dy(10), Dx(243), Dy(20), readOnly),
        rc::ComboBox(IDC_RULE_GROUP_COMBO, Dx(312), Dy(10), Dx(160), Dy(150), dropList),
        rc::PushButton(u"New Group", IDC_RULE_NEW_GROUP, Dx(478), Dy(9), Dx(77), Dy(22)),
        rc::LText(u"Rule's Name:", IDC_RULE_NAME_LABEL, Dx(10), Dy(42), Dx(75), Dy(14)),
        rc::Control(u"", IDC_RULE_NAME, CtlClass::RichEdit, singleLine, Dx(88), Dy(38), Dx(372), Dy(22)),
        rc::GroupBox(u"Status", IDC_RULE_STATUS_GROUP, Dx(470), Dy(34), Dx(85), Dy(34)),
        rc::CheckBox(u"On", IDC_RULE_STATUS, Dx(484), Dy(46), Dx(60), Dy(16)),
        rc::GroupBox(u"Type of Rule", IDC_AH_KIND_GROUP, Dx(10), Dy(66), Dx(262), Dy(42)),
        rc::RadioButton(u"Select Lexical Form", IDC_AH_SELECT_LEXICAL_FORM, Dx(20), Dy(84), Dx(125), Dy(16),
            WS_GROUP | WS_TABSTOP),
        rc::RadioButton(u"Table Spellout", IDC_AH_TABLE_SPELLOUT, Dx(152), Dy(84), Dx(110), Dy(16)),
        rc::PushButton(u"Topics", IDC_RULE_TOPICS, Dx(282), Dy(70), Dx(62), Dy(22)),
        rc::ComboBox(IDC_RULE_TOPICS_COMBO, Dx(348), Dy(71), Dx(207), Dy(150), dropList),
        rc::LText(u"References:", IDC_STATIC, Dx(282), Dy(97), Dx(64), Dy(14)),
        rc::ComboBox(IDC_RULE_REFERENCES_COMBO, Dx(348), Dy(94), Dx(207), Dy(150), dropList),
        rc::LText(u"Structure:", IDC_AH_STRUCTURE_LABEL, Dx(10), Dy(124), Dx(60), Dy(14)),
        rc::EditText(IDC_AH_STRUCTURE_NUMBER, Dx(70), Dy(120), Dx(44), Dy(20), ES_AUTOHSCROLL | ES_READONLY),
        rc::Control(u"", IDC_AH_STRUCTURE_SPIN, CtlClass::UpDown, UDS_ARROWKEYS, Dx(114), Dy(120), Dx(16), Dy(20)),
    };
    // Added here so that the buttons come between the structure spin and the structure grid in Tab
    // order.
    for (const Button& b : structureButtons)
        controls.push_back(rc::PushButton(b.caption, b.id, Dx(b.x), Dy(b.y), Dx(b.width), Dy(21)));
    // The controls of both kinds of rule overlap: the lexical form's label and list lie over Add
    // Column and the table grid. The comment starts at 370 while the table grid reaches 248 + 165
    // = 413, so these places suit the lexical form kind, and the table kind needs the comment
    // moved.
    const std::vector<DialogControl> rest = {
        rc::Grid(IDC_AH_STRUCTURE_GRID, DatatblDesignFor(id, IDC_AH_STRUCTURE_GRID), Dx(10), Dy(165), Dx(545),
            Dy(72)),
        rc::LText(u"Lexical Form:", IDC_AH_LEXICAL_FORM_LABEL, Dx(18), Dy(253), Dx(80), Dy(14)),
        rc::ComboBox(IDC_AH_LEXICAL_FORM, Dx(100), Dy(250), Dx(200), Dy(160), dropList),
        rc::PushButton(u"Add Column", IDC_AH_ADD_COLUMN, Dx(10), Dy(250), Dx(80), Dy(22)),
        rc::PushButton(u"Add Row", IDC_AH_ADD_ROW, Dx(10), Dy(276), Dx(80), Dy(22)),
        rc::PushButton(u"Move Column", IDC_AH_MOVE_COLUMN, Dx(10), Dy(302), Dx(80), Dy(22)),
        rc::PushButton(u"Move Row", IDC_AH_MOVE_ROW, Dx(10), Dy(328), Dx(80), Dy(22)),
        rc::Grid(IDC_AH_TABLE_GRID, DatatblDesignFor(id, IDC_AH_TABLE_GRID), Dx(95), Dy(248), Dx(460), Dy(165)),
        rc::LText(u"Comment: ", IDC_RULE_COMMENT_LABEL, Dx(18), Dy(370), Dx(50), Dy(15)),
        rc::Control(u"", IDC_RULE_COMMENT, CtlClass::RichEdit, multiLine, Dx(14), Dy(385), Dx(537), Dy(105)),
        rc::DefPushButton(u"OK", IDOK, Dx(385), Dy(500), Dx(80), Dy(24)),
        rc::PushButton(u"Cancel", IDCANCEL, Dx(475), Dy(500), Dx(80), Dy(24)),
    };
    controls.insert(controls.end(), rest.begin(), rest.end());

    // The width of 565 leaves the same margin of 10 right of the controls, which end at 555, as
    // there is on the left.
    AfxRegisterTemplate({.id = id,
        .caption = u"Affix Hopping Rule",
        .cx = Dx(565),
        .cy = Dy(532),
        // Shown as soon as it is made, modeless as modal.
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | WS_VISIBLE,
        .controls = controls});
}

void RegisterAffixHoppingResources()
{
    RegisterLexicalFormSelectionRuleTemplate();
    RegisterSpelloutRuleStructureTemplate();
}
