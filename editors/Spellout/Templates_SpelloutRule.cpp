// The "Spellout Rule" editor's template: one form for every rule kind. The
// layouts show, hide and move its controls in pixels of the client area, so
// the controls are written here in those pixels too.
#include "editors/Spellout/SpelloutResources.h"
#include "editors/Spellout/SpelloutRuleIds.h"
#include "platform/ui.h"

namespace {

// Pixels of the client area to dialog units (6 x 13 base units).
DialogControl Px(DialogControl c)
{
    // A dialog unit is a quarter of the base width and an eighth of the base height: 6 / 4 = 1.5
    // pixels across and 13 / 8 = 1.625 down, hence 2 / 3 and 8 / 13. The multiplication must come
    // first, since integer division drops the remainder: x = 5 gives 10 / 3 = 3, while 5 / 3 * 2
    // would give 2. Results round down, so a control can come out a pixel or so smaller or nearer
    // the corner than written: the Trigger Word button at 5, 185, 73 by 25 becomes 3, 113, 48 by
    // 15 units.
    c.x = c.x * 2 / 3;
    c.cx = c.cx * 2 / 3;
    c.y = c.y * 8 / 13;
    c.cy = c.cy * 8 / 13;
    return c;
}

const DatatblDesign* OneCell()
{
    // Static because the grid controls keep only a pointer to the design, which must outlive this
    // call. The three layer grids share it, and one cell is just a starting size.
    static const DatatblDesign design{.rows = 1, .cols = 1, .fontName = u"Arial", .fontSize = 10.0f};
    return &design;
}

const DatatblDesign* FiveCells()
{
    // Shared by the four grids for the current and new sounds of affix and stem. Static for the
    // same reason as OneCell's, with a smaller font because five columns have to fit in 185
    // pixels.
    static const DatatblDesign design{.rows = 1, .cols = 5, .fontName = u"Arial", .fontSize = 8.25f};
    return &design;
}

// Button 1073's faces: the word on the grey of a button, or on yellow when
// the rule applies only in its input structures.
AfxBitmapPainter StructuresFace(COLORREF face)
{
    // The colour is captured by value: the painter is called after this function has returned,
    // when a reference to the parameter would no longer be valid.
    return [face](CDC& dc, int cx, int cy) {
        // The background has to go down first, as the text is drawn transparently and would
        // otherwise show whatever the bitmap held before.
        dc.FillSolidRect(0, 0, cx, cy, face);
        CFont font;
        // The size is in tenths of a point, so 80 is 8 points.
        font.CreatePointFont(80, u"MS Sans Serif");
        CFont* old = dc.SelectObject(&font);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(RGB(0, 0, 0));
        CRect r(0, 0, cx, cy);
        // DT_VCENTER has an effect only together with DT_SINGLELINE; without it the word would sit
        // at the top of the face.
        dc.DrawText(CString(u"Structures"), &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        // The old font goes back before the local one is destroyed at the end of the painter,
        // because a GDI font must not be deleted while a device context still has it selected.
        dc.SelectObject(old);
    };
}

}  // namespace

// Registers the two button faces and then the form itself. The control list is written in pixels,
// turned into dialog units by Px in one pass, and handed over with the caption and window styles.
// RegisterSpelloutRuleEditors calls this before it registers the window's opener, so the template
// is there by the time an editor can be opened.
void RegisterSpelloutRuleTemplates()
{
    // Both faces are the button's size: a button shows its picture over its
    // whole face, and a smaller one stretched there squeezes the word.
    AfxRegisterBitmap(IDB_SR_NO_STRUCTURES, 79, 26, StructuresFace(RGB(236, 233, 216)));
    // The width is 79 although the button is written as 80 pixels: 80 * 2 / 3 = 53 units, and 53 *
    // 1.5 = 79.5 pixels on screen. The height survives the trip: 26 * 8 / 13 = 16 units, which is
    // 26 pixels again. A new button size in the list below needs both faces resized by the same
    // sum.
    AfxRegisterBitmap(IDB_SR_STRUCTURES, 79, 26, StructuresFace(RGB(255, 255, 0)));
    const DWORD singleLine = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    // ES_WANTRETURN lets Enter start a new line in the comment; without it the key would press the
    // default button, OK, and close the editor.
    const DWORD multiLine = WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
    // No border and no tab stop: these fields look like labels and the Tab key passes over them.
    const DWORD readOnly = ES_AUTOHSCROLL | ES_READONLY;
    const DWORD dropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
    // The word and reduplication lists draw their entries themselves.
    const DWORD drawnList = dropList | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
    // Unlike the drop lists this one has an edit field, so a tag that isn't in the list can be
    // typed.
    const DWORD dropDown = CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP;
    // Neither UDS_AUTOBUDDY nor UDS_SETBUDDYINT is set, so a spin does not write into the counter
    // beside it by itself; the counter's text has to be set by the dialog.
    const DWORD spin = UDS_ALIGNRIGHT | UDS_ARROWKEYS;

    // The order matters: Tab follows it, and a radio group runs from a button marked Group() to
    // the next control so marked, so a radio button moved past such a mark joins another group.
    // Controls of different rule kinds share the same area, and those marked Hidden() wait for a
    // layout to show them. The group's text field and combo box also share one rectangle. A combo
    // box's height includes its dropped list, so 200 or 250 is not the height of the closed box.
    std::vector<DialogControl> c = {
        // The header.
        rc::LText(u"Syntactic Category: ", IDC_RULE_CATEGORY_LABEL, 5, 12, 105, 18),
        rc::EditText(IDC_RULE_CATEGORY, 110, 9, 130, 20, readOnly),
        rc::LText(u"Group:", IDC_RULE_GROUP_LABEL, 255, 12, 50, 18),
        rc::EditText(IDC_RULE_GROUP, 305, 9, 160, 20, readOnly),
        rc::ComboBox(IDC_RULE_GROUP_COMBO, 305, 9, 160, 200, dropList),
        rc::PushButton(u"New Group", IDC_RULE_NEW_GROUP, 475, 8, 85, 22),
        rc::LText(u"Rule's Name:", IDC_RULE_NAME_LABEL, 5, 41, 70, 18),
        rc::Control(u"", IDC_RULE_NAME, CtlClass::RichEdit, singleLine, 80, 37, 380, 24),
        rc::GroupBox(u"Status", IDC_RULE_STATUS_GROUP, 470, 26, 90, 40),
        rc::CheckBox(u"On", IDC_RULE_STATUS, 485, 43, 60, 16),
        // The kinds.
        rc::LText(u"Type of Rule:", IDC_SR_RULE_KIND_LABEL, 5, 73, 90, 18),
        rc::ComboBox(IDC_SR_RULE_KIND, 95, 70, 160, 200, dropList),
        rc::LText(u"Type of Modification:", IDC_SR_MODIFICATION_LABEL, 270, 103, 118, 18),
        rc::ComboBox(IDC_SR_MODIFICATION_KIND, 390, 100, 170, 200, dropList),
        rc::LText(u"Morpheme Type:", IDC_SR_MORPHEME_TYPE_LABEL, 265, 73, 95, 18).Hidden(),
        rc::ComboBox(IDC_SR_MORPHEME_TYPE, 360, 70, 115, 200, dropList).Hidden(),
        rc::LText(u"Base Form: ", IDC_SR_BASE_FORM_LABEL, 5, 103, 90, 18),
        rc::ComboBox(IDC_SR_BASE_FORM, 95, 100, 170, 250, dropList),
        rc::PushButton(u"structures", IDC_SR_STRUCTURES, 480, 68, 80, 26),
        rc::CheckBox(u"Reduplication", IDC_SR_REDUPLICATION, 5, 140, 110, 18),
        rc::ComboBox(IDC_SR_REDUPLICATION_CHOICE, 120, 137, 250, 250, drawnList).Hidden(),
        rc::LText(u"Location or Marker:", IDC_SR_INFIX_LOCATION_LABEL, 140, 140, 115, 18).Hidden(),
        rc::Control(u"", IDC_SR_INFIX_LOCATION, CtlClass::RichEdit, singleLine, 260, 135, 60, 25).Hidden(),
        rc::PushButton(u"Trigger Word", IDC_SR_TRIGGER_WORD, 5, 185, 73, 25),
        rc::ComboBox(IDC_SR_TRIGGER, 80, 185, 410, 250, drawnList),
        rc::CheckBox(u"Excluded", IDC_SR_TRIGGERS_EXCLUDED, 495, 188, 80, 20),
        // The rule's output of a Phrase Builder rule.
        rc::GroupBox(u"Rule's Output", IDC_SR_OUTPUT_GROUP, 265, 96, 205, 80).Hidden(),
        rc::RadioButton(u"Select a Lexical Form", IDC_SR_SELECT_LEXICAL_FORM, 275, 114, 185, 18).Group().Hidden(),
        rc::RadioButton(u"Set a Feature Value", IDC_SR_SET_FEATURE_VALUE, 275, 134, 185, 18).Hidden(),
        rc::ComboBox(IDC_SR_OUTPUT_FEATURE, 275, 152, 120, 250, dropList).Hidden(),
        rc::PushButton(u"Feature Set", IDC_SR_FEATURE_SET, 400, 151, 65, 22).Hidden(),
        // Layers.
        rc::LText(u"Layer:", IDC_SR_LAYER_LABEL, 5, 221, 40, 18).Hidden(),
        rc::EditText(IDC_SR_TABLE_COUNTER, 45, 217, 50, 22, readOnly).Hidden(),
        rc::Control(u"", IDC_SR_TABLE_SPIN, CtlClass::UpDown, spin, 95, 217, 16, 22).Hidden(),
        rc::EditText(IDC_SR_PB_COUNTER, 45, 217, 50, 22, readOnly).Hidden(),
        rc::Control(u"", IDC_SR_PB_SPIN, CtlClass::UpDown, spin, 95, 217, 16, 22).Hidden(),
        rc::EditText(IDC_SR_SUPPLETIVE_COUNTER, 45, 217, 50, 22, readOnly).Hidden(),
        rc::Control(u"", IDC_SR_SUPPLETIVE_SPIN, CtlClass::UpDown, spin, 95, 217, 16, 22).Hidden(),
        rc::LText(u"Layer Name:", IDC_SR_LAYER_NAME_LABEL, 115, 205, 60, 10).Hidden(),
        rc::EditText(IDC_SR_LAYER_NAME, 115, 217, 120, 22, singleLine).Hidden(),
        rc::PushButton(u"Add Layer", IDC_SR_ADD_LAYER, 240, 215, 55, 25).Hidden(),
        rc::PushButton(u"Delete Layer", IDC_SR_DELETE_LAYER, 297, 215, 65, 25).Hidden(),
        rc::PushButton(u"Move Layer", IDC_SR_MOVE_LAYER, 364, 215, 60, 25).Hidden(),
        rc::PushButton(u"Copy Layer", IDC_SR_COPY_LAYER, 426, 215, 58, 25).Hidden(),
        rc::PushButton(u"Initialize Layer", IDC_SR_INITIALIZE_LAYER, 486, 215, 74, 25).Hidden(),
        rc::PushButton(u"Add Row", IDC_SR_ADD_ROW, 5, 246, 71, 20).Hidden(),
        rc::PushButton(u"Add Column", IDC_SR_ADD_COLUMN, 5, 267, 71, 20).Hidden(),
        rc::PushButton(u"Copy Row", IDC_SR_COPY_ROW, 5, 288, 71, 20).Hidden(),
        rc::PushButton(u"Move Row", IDC_SR_MOVE_ROW, 5, 309, 71, 20).Hidden(),
        rc::PushButton(u"Move Column", IDC_SR_MOVE_COLUMN, 5, 330, 71, 20).Hidden(),
        rc::PushButton(u"Build Rows", IDC_SR_BUILD_ROWS, 5, 351, 71, 20).Hidden(),
        rc::PushButton(u"Import Tables", IDC_SR_IMPORT_TABLES, 486, 355, 74, 22).Hidden(),
        rc::Grid(IDC_SR_TABLE_GRID, OneCell(), 81, 245, 476, 105).Hidden(),
        rc::Grid(IDC_SR_PHRASE_BUILDER_GRID, OneCell(), 81, 245, 476, 105).Hidden(),
        rc::Grid(IDC_SR_SUPPLETIVE_GRID, OneCell(), 81, 245, 476, 105).Hidden(),
        // Simple and Lexical Form Selection rules.
        rc::PushButton(u"Features", IDC_SR_FEATURES, 5, 250, 71, 22),
        rc::EditText(IDC_SR_FEATURES_TEXT, 81, 244, 475, 63,
            WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY),
        rc::LText(u"", IDC_SR_AFFIX_LABEL, 5, 318, 72, 18),
        rc::LText(u"Suffix:", IDC_SR_SUFFIX_LABEL, 185, 317, 30, 18).Hidden(),
        rc::Control(u"", IDC_SR_CIRCUMFIX_SUFFIX, CtlClass::RichEdit, singleLine, 220, 315, 90, 30).Hidden(),
        rc::LText(u"", IDC_SR_TAG_LABEL, 320, 318, 95, 18),
        rc::ComboBox(IDC_SR_TAG, 415, 315, 145, 250, dropDown | CBS_SORT),
        rc::PushButton(u"Features", IDC_SR_ADDED_WORD_FEATURES, 415, 342, 70, 22).Hidden(),
        rc::PushButton(u"New Word", IDC_SR_NEW_WORD, 5, 313, 70, 22).Hidden(),
        rc::LText(u"Gloss:", IDC_SR_GLOSS_LABEL, 47, 354, 50, 18),
        rc::Control(u"", IDC_SR_GLOSS, CtlClass::RichEdit, singleLine, 80, 350, 135, 23),
        // Morphophonemic rules.
        rc::GroupBox(u"Affix", IDC_SR_AFFIX_GROUP, 5, 96, 555, 140).Hidden(),
        rc::LText(u"Prefix", IDC_SR_CURRENT_AFFIX_LABEL, 15, 112, 110, 18).Hidden(),
        rc::RadioButton(u"Doesn't Change", IDC_SR_AFFIX_DOESNT_CHANGE, 15, 132, 160, 18).Group().Hidden(),
        rc::RadioButton(u"End Changes", IDC_SR_END_OF_AFFIX_CHANGES, 15, 152, 160, 18).Hidden(),
        rc::RadioButton(u"Entire Affix Changes", IDC_SR_ENTIRE_AFFIX_CHANGES, 15, 172, 160, 18).Hidden(),
        rc::RadioButton(u"Specify with Phonetic Features", IDC_SR_AFFIX_PHONETIC, 185, 112, 130, 18).Group().Hidden(),
        rc::RadioButton(u"Specify with Alphabetic Characters", IDC_SR_AFFIX_ALPHABETIC, 320, 112, 80, 18).Hidden(),
        rc::CheckBox(u"Epenthesis", IDC_SR_EPENTHESIS, 185, 132, 100, 18).Hidden(),
        rc::CheckBox(u"Reduplication", IDC_SR_AFFIX_REDUPLICATION, 290, 132, 110, 18).Hidden(),
        rc::ComboBox(IDC_SR_AFFIX_REDUPLICATION_CHOICE, 185, 152, 215, 250, drawnList).Hidden(),
        rc::Grid(IDC_SR_AFFIX_IN_CELLS, FiveCells(), 130, 190, 185, 40).Hidden(),
        rc::Control(u"", IDC_SR_AFFIX_IN_TEXT, CtlClass::RichEdit, singleLine, 130, 190, 45, 30).Hidden(),
        rc::Grid(IDC_SR_AFFIX_OUT_CELLS, FiveCells(), 323, 190, 185, 40).Hidden(),
        rc::Control(u"", IDC_SR_AFFIX_OUT_TEXT, CtlClass::RichEdit, singleLine, 323, 214, 87, 25).Hidden(),
        rc::ListBox(IDC_SR_AFFIX_LIST, 420, 112, 130, 50, LBS_NOTIFY | WS_VSCROLL | WS_BORDER).Hidden(),
        rc::PushButton(u"Excluded Suffixes", IDC_SR_EXCLUDED_SUFFIXES, 420, 163, 130, 22).Hidden(),
        rc::GroupBox(u"Stem", IDC_SR_STEM_GROUP, 5, 240, 555, 110).Hidden(),
        rc::GroupBox(u"", IDC_SR_CHANGE_GROUP, 5, 240, 555, 110).Hidden(),
        rc::LText(u"", IDC_SR_AFFIX_LINE, 15, 205, 190, 2, SS_ETCHEDFRAME).Hidden(),
        rc::LText(u"", IDC_SR_STEM_LINE, 15, 300, 150, 2, SS_ETCHEDFRAME).Hidden(),
        rc::LText(u"Current Stem", IDC_SR_CURRENT_STEM_LABEL, 15, 285, 160, 18).Hidden(),
        rc::LText(u"New Beginning of Stem", IDC_SR_NEW_STEM_LABEL, 15, 318, 160, 18).Hidden(),
        rc::RadioButton(u"Stem doesn't Change", IDC_SR_STEM_DOESNT_CHANGE, 15, 256, 150, 18).Group().Hidden(),
        rc::RadioButton(u"Stem Changes", IDC_SR_STEM_CHANGES, 170, 256, 110, 18).Hidden(),
        rc::RadioButton(u"Specify with Phonetic Features", IDC_SR_STEM_PHONETIC, 290, 256, 130, 18).Group().Hidden(),
        rc::RadioButton(u"Specify with Alphabetic Characters", IDC_SR_STEM_ALPHABETIC, 425, 256, 80, 18).Hidden(),
        rc::CheckBox(u"Reduplication", IDC_SR_STEM_REDUPLICATION, 400, 285, 110, 18).Hidden(),
        rc::ComboBox(IDC_SR_STEM_REDUPLICATION_CHOICE, 400, 315, 155, 250, drawnList).Hidden(),
        rc::Grid(IDC_SR_STEM_IN_CELLS, FiveCells(), 179, 278, 185, 40).Hidden(),
        rc::Grid(IDC_SR_STEM_OUT_CELLS, FiveCells(), 179, 318, 185, 40).Hidden(),
        rc::Control(u"", IDC_SR_STEM_IN_TEXT, CtlClass::RichEdit, singleLine, 179, 283, 107, 30).Hidden(),
        rc::Control(u"", IDC_SR_STEM_OUT_TEXT, CtlClass::RichEdit, singleLine, 179, 315, 107, 30).Hidden(),
        rc::PushButton(u"Phonetic Features", IDC_SR_PHONETIC_FEATURES, 420, 190, 130, 22).Hidden(),
        // The frame's comment, topics and references; OK and Cancel.
        rc::LText(u"Comment: ", IDC_RULE_COMMENT_LABEL, 8, 380, 55, 15),
        rc::Control(u"", IDC_RULE_COMMENT, CtlClass::RichEdit, multiLine, 5, 395, 552, 100),
        rc::PushButton(u"Topics", IDC_RULE_TOPICS, 5, 507, 60, 24),
        rc::ComboBox(IDC_RULE_TOPICS_COMBO, 70, 508, 140, 200, dropList),
        rc::PushButton(u"References", IDC_RULE_REFERENCES, 218, 507, 75, 24),
        rc::ComboBox(IDC_RULE_REFERENCES_COMBO, 298, 508, 110, 200, dropList),
        rc::DefPushButton(u"OK", IDOK, 420, 507, 65, 24),
        rc::PushButton(u"Cancel", IDCANCEL, 495, 507, 65, 24),
    };
    // Taken by reference so that the list itself is changed. This must run exactly once: a second
    // pass would shrink the form again.
    for (DialogControl& control : c)
        control = Px(control);
    // The form's own size is already in dialog units and does not go through Px: 380 * 1.5 = 570
    // pixels across and 332 * 1.625 = 539 down. That leaves a margin around the controls, which
    // reach 560 pixels to the right and 531 down at the OK and Cancel buttons. A control placed
    // beyond those bounds would be cut off unless this size grows too.
    AfxRegisterTemplate({.id = IDD_SPELLOUT_RULE,
        .caption = u"Spellout Rule",
        .cx = 380,
        .cy = 332,
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | WS_VISIBLE,
        .controls = c});
}
