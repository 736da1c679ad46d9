// Templates of the ontology and feature dialogs.
#include "platform/ui.h"
#include "ontology/EditCategoryNamesDlg.h"
#include "ontology/EditDeepFeatureValuesDlg.h"
#include "ontology/OntologyResources.h"
#include "ontology/WordListDlg.h"
#include "ontology/EditFeatureValuesDlg.h"
#include "ontology/DisplayOntologyDlg.h"
#include "ontology/ThingThingRelationshipsDlg.h"
#include "ontology/ThetaGridSimpleOutputDlg.h"
#include "ontology/CorrectOntologyLinkingsDlg.h"
#include "platform/ui/MenuTemplate.h"
#include "resources/DatatblDesigns.h"

namespace {

// The names grid as stored: 15 rows, five columns, two-line headings.
const DatatblDesign CategoryNamesGridDesign{.rows = CEditCategoryNamesDlg::Rows,
    .cols = CEditCategoryNamesDlg::Columns,
    .headings = {u"Deep\nAbbreviation", u"Semantic Name", u"Semantic\nAbbreviation", u"Syntactic Name",
        u"Syntactic\nAbbreviation"},
    .widths = {80, 160, 80, 160, 80}};

// Registers the layout behind CEditCategoryNamesDlg. The names grid takes its row and column
// counts from the dialog class, so a count changed there changes the grid too, but the five
// headings and widths in its design are written out by hand and have to be kept in step.
void RegisterCategoryNamesTemplate()
{
    using D = CEditCategoryNamesDlg;
    // The grid and the Cancel button both end at 393 (7 + 386 and 343 + 50), which leaves the same
    // margin of 7 as on the left; a change of .cx has to move both. The hidden check box fills the
    // gap between Restore (ends at 97) and OK (starts at 285), so it can be shown without moving
    // anything.
    AfxRegisterTemplate({.id = D::IDD,
        .caption = u"Edit the Semantic and Syntactic Names and Abbreviations",
        .cx = 400,
        .cy = 250,
        .fontName = u"MS Shell Dlg",
        .controls = {
            rc::Grid(D::IDC_NAMES_GRID, &CategoryNamesGridDesign, 7, 7, 386, 210),
            rc::PushButton(u"Restore Original Values", D::IDC_RESTORE_ORIGINAL_VALUES, 7, 228, 90, 14),
            rc::CheckBox(u"Always use Syntactic Names and Abbreviations", D::IDC_ALWAYS_USE_SYNTACTIC_NAMES, 105,
                230, 170, 10).Hidden(),
            rc::DefPushButton(u"OK", IDOK, 285, 228, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 343, 228, 50, 14),
        }});
}

// The value grid: 70 rows as stored; the dialog widens "Example".
const DatatblDesign FeatureValueGridDesign{.rows = CEditDeepFeatureValuesDlg::GridRows,
    .cols = 3,
    .headings = {u"Value Name", u"Character", u"Example"},
    .widths = {180, 60, 300}};
// A single cell under an empty heading. It stands right of the Color button, which ends at 47
// while this grid starts at 52.
const DatatblDesign UserColorSampleDesign{.rows = 1, .cols = 1, .headings = {u""}, .widths = {110}};

// One template serves both the modeless and the modal use of the dialog, so nothing here may
// depend on how it is opened. The grid designs are passed by address and are constants of the
// namespace, not locals, so the pointers stay valid after this function returns.
void RegisterEditFeatureSetTemplate()
{
    using D = CEditDeepFeatureValuesDlg;
    // With no WS_SYSMENU the caption has no close box, and Cancel is hidden, which leaves OK as
    // the visible way out. The hidden Column Width label and field start at 290 and 288 while the
    // value grid reaches down to 297, so showing them means shortening the grid first. The combo
    // boxes' height of 160 is that of the opened list, not of the closed box.
    AfxRegisterTemplate({.id = D::IDD,
        .caption = u"Edit Feature Set",
        .cx = 590,
        .cy = 330,
        .fontName = u"MS Shell Dlg",
        .style = WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_MODALFRAME | DS_SETFONT,
        .controls = {
            rc::PushButton(u"Edit Semantic Names", D::IDC_EDIT_SEMANTIC_NAMES, 7, 7, 80, 14),
            rc::ComboBox(D::IDC_CATEGORY_LIST, 92, 7, 100, 160),
            rc::PushButton(u"Edit Feature's Name", D::IDC_EDIT_FEATURE_NAME, 200, 7, 80, 14),
            rc::ComboBox(D::IDC_FEATURE_LIST, 285, 7, 128, 160),
            rc::CheckBox(u"Hide this Feature", D::IDC_HIDE_FEATURE, 419, 9, 76, 10),
            rc::PushButton(u"Restore Original Feature", D::IDC_RESTORE_ORIGINAL_FEATURE, 498, 7, 85, 14),
            rc::Grid(D::IDC_VALUE_GRID, &FeatureValueGridDesign, 7, 27, 576, 270),
            rc::PushButton(u"Color", D::IDC_COLOR, 7, 307, 40, 14),
            rc::Grid(D::IDC_USER_COLOR_SAMPLE, &UserColorSampleDesign, 52, 305, 90, 18),
            rc::LText(u"Available Characters", IDC_STATIC, 152, 310, 70, 8),
            rc::ComboBox(D::IDC_AVAILABLE_CHARACTERS, 225, 307, 40, 160),
            rc::PushButton(u"Print", D::IDC_PRINT, 300, 307, 50, 14).Hidden(),
            rc::LText(u"Column Width: ", D::IDC_COLUMN_WIDTH_LABEL, 300, 290, 50, 8).Hidden(),
            rc::EditText(D::IDC_COLUMN_WIDTH, 352, 288, 20, 12).Hidden(),
            rc::PushButton(u"Export", D::IDC_EXPORT, 413, 307, 50, 14),
            rc::PushButton(u"Test", D::IDC_TEST, 473, 307, 50, 14),
            rc::DefPushButton(u"OK", IDOK, 533, 307, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 360, 307, 50, 14).Hidden(),
        }});
}

// "Word List": the grid and the comment are placed by the dialog itself
// (in pixels, from the monitor's width); the buttons stand above and below.
void RegisterWordListTemplate()
{
    using D = CWordListDlg;
    // ES_WANTRETURN makes Enter start a new line in the comment; without it, Enter would press the
    // default button, OK, and close the dialog in the middle of typing.
    const DWORD multiLine = WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
    // The grid's design is not a constant of this file: DatatblDesignFor finds it by the pair of
    // template and control id, so both ids have to agree with the entry in the stored designs.
    // Regenerate Selected Verse is hidden but keeps its place between Edit (ends at 482) and
    // Update Occurrences (starts at 586).
    AfxRegisterTemplate({.id = D::IDD,
        .caption = u"Word List",
        .cx = 739,
        .cy = 303,
        .fontName = u"MS Shell Dlg",
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME | DS_SETFONT,
        .controls = {
            rc::LText(u"Click on the Target Equivalent to select a different Target Word.", D::IDC_TARGET_HINT, 7, 6,
                230, 8),
            rc::PushButton(u"Clear Collocation Correction Rule", D::IDC_CLEAR_RULE, 242, 3, 120, 14),
            rc::PushButton(u"Edit Collocation Correction Rule", D::IDC_EDIT_RULE, 366, 3, 116, 14),
            rc::PushButton(u"Regenerate Selected Verse", D::IDC_REGENERATE, 486, 3, 96, 14).Hidden(),
            rc::PushButton(u"Update Occurrences", D::IDC_UPDATE_OCCURRENCES, 586, 3, 72, 14),
            rc::Grid(D::IDC_GRID, DatatblDesignFor(D::IDD, D::IDC_GRID), 7, 20, 725, 200),
            rc::LText(u"Comment: ", D::IDC_COMMENT_LABEL, 7, 226, 40, 8),
            rc::LText(u"Right click on a Reference or row to display that verse.", D::IDC_HINT, 133, 225, 200, 9),
            rc::Control(u"", D::IDC_COMMENT, CtlClass::RichEdit, multiLine, 7, 234, 725, 43),
            rc::PushButton(u"Add all these References to Problem Texts", D::IDC_ADD_ALL_TO_PROBLEM_TEXTS, 7, 283,
                146, 14),
            rc::PushButton(u"Add Selected References to Problem Texts", D::IDC_ADD_SELECTED_TO_PROBLEM_TEXTS, 157, 283,
                146, 14),
            rc::PushButton(u"Clear Selected References", D::IDC_CLEAR_SELECTED, 307, 283, 92, 14),
            rc::PushButton(u"Edit List of Occurrences", D::IDC_EDIT_OCCURRENCES, 403, 283, 88, 14),
            rc::DefPushButton(u"OK", IDOK, 500, 283, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 554, 283, 50, 14),
        }});
    // The two commands sit one level down, below a popup item, because Windows shows a shortcut
    // menu from a submenu and not from a menu bar. The menu is registered along with the template
    // that holds the comment field, so the one is never there without the other.
    AfxRegisterMenu({.id = D::IDR_COMMENT_MENU,
        .items = {rc::Popup(u"Popup",
            {rc::MenuItem(u"Insert a Comment from your selected Word Document", D::ID_INSERT_WORD_DOCUMENT_COMMENT),
                rc::MenuItem(u"Insert the Current Reference", D::ID_INSERT_CURRENT_REFERENCE)})}});
}

// Only one row is stored, so the row count has to be raised before a feature with more values can
// be listed.
const DatatblDesign FeatureValuesGridDesign{.rows = 1,
    .cols = 2,
    .headings = {u"Value Name", u"Character"},
    .widths = {414, 80}};

// "Edit Feature Values": the dialog sizes itself to 565 x 457 pixels.
void RegisterEditFeatureValuesTemplate()
{
    using D = CEditFeatureValuesDlg;
    // The comment field is 40 units high, room for about five lines of 8 units; ES_AUTOVSCROLL and
    // WS_VSCROLL let longer text run on below that.
    const DWORD multiLine = WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
    // The grid, the comment and Cancel share the right edge at 363, 7 short of .cx. These are
    // dialog units, which scale with the font, so they cannot be compared directly with the pixel
    // size the dialog gives itself.
    AfxRegisterTemplate({.id = D::IDD,
        .caption = u"Edit Feature Values",
        .cx = 370,
        .cy = 270,
        .fontName = u"MS Shell Dlg",
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME | DS_SETFONT,
        .controls = {
            rc::LText(u"Which feature do you want to edit? ", D::IDC_FEATURE_LABEL, 7, 9, 120, 8),
            rc::ComboBox(D::IDC_FEATURE_LIST, 130, 7, 160, 160),
            rc::Grid(D::IDC_VALUE_GRID, &FeatureValuesGridDesign, 7, 25, 356, 160),
            rc::LText(u"Comment: ", D::IDC_COMMENT_LABEL, 7, 191, 40, 8),
            rc::Control(u"", D::IDC_COMMENT, CtlClass::RichEdit, multiLine, 7, 201, 356, 40),
            rc::DefPushButton(u"OK", IDOK, 259, 249, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 313, 249, 50, 14),
        }});
}

// The visible button reads "Close" but carries IDCANCEL, so leaving by it runs the dialog's cancel
// path and not OnOK. OK remains in the template as the hidden default button, and code that looks
// up IDOK still finds a window.
void RegisterOntologyCategoryTemplate()
{
    using D = CDisplayOntologyDlg;
    AfxRegisterTemplate({.id = D::IDD,
        .caption = u"Ontology Category",
        .cx = 753,
        .cy = 413,
        .fontName = u"MS Shell Dlg",
        .controls = {
            rc::RText(u"Semantic Category:", D::IDC_CATEGORY_LABEL, 7, 10, 70, 8),
            rc::ComboBox(D::IDC_CATEGORY, 81, 7, 110, 160),
            rc::ComboBox(D::IDC_LETTER, 200, 7, 40, 200),
            rc::Grid(D::IDC_GRID, DatatblDesignFor(D::IDD, D::IDC_GRID), 7, 26, 739, 353),
            rc::DefPushButton(u"OK", IDOK, 640, 388, 50, 14).Hidden(),
            rc::PushButton(u"Close", IDCANCEL, 696, 388, 50, 14),
        }});
}

// The relationship column is as wide as its feature's stored width, so its
// heading takes two lines.
const DatatblDesign RelationshipGridDesign{.rows = CThingThingRelationshipsDlg::Rows,
    .cols = 3,
    .headings = {u"Relationships", u"NP Thing-Thing\r\nRelationship", u"Example"}};
// Starts with no rows and no stored widths; both have to be set at run time before anything can be
// read in it.
const DatatblDesign PossessumGridDesign{.rows = 0,
    .cols = 3,
    .headings = {u"Possessum", u"NP Thing-Thing\r\nRelationship", u"Possessor"}};

// The two grids lie on top of each other, both starting at 7, 42, and the template hides neither,
// so the choice of which one is seen belongs to the dialog. The possessum grid reaches down to
// 272, over the Comment label at 227 and most of the field from 237 to 275, so the comment can
// only be used along with the shorter relationship grid, which ends at 222.
void RegisterThingThingRelationshipsTemplate()
{
    using D = CThingThingRelationshipsDlg;
    const DWORD multiLine = WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
    // WS_GROUP on the first radio button alone puts both into one group, so that choosing one
    // clears the other. The possessor list is drawn by its owner, but CBS_HASSTRINGS lets the
    // combo box keep the strings, so they can still be read back from it by index.
    AfxRegisterTemplate({.id = D::IDD,
        .caption = u"Thing-Thing Relationships",
        .cx = 398,
        .cy = 311,
        .fontName = u"MS Shell Dlg",
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME | DS_SETFONT,
        .controls = {
            // Each radio as wide as its caption, the button no wider than its own.
            rc::RadioButton(u"Generic Genitival Noun-Noun Relationships", D::IDC_GENERIC, 7, 7, 160, 10, WS_GROUP),
            rc::RadioButton(u"Specific Noun-Noun Relationships", D::IDC_SPECIFIC, 169, 7, 129, 10),
            rc::PushButton(u"Other Relationship Rules", D::IDC_OTHER_RULES, 300, 5, 91, 14),
            rc::LText(u"Possessor: ", D::IDC_POSSESSOR_LABEL, 7, 26, 38, 8),
            rc::ComboBox(D::IDC_POSSESSOR_LIST, 46, 24, 250, 200,
                CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP),
            rc::PushButton(u"Lexical Text", D::IDC_LEXICAL_TEXT, 306, 23, 85, 14),
            rc::Grid(D::IDC_RELATIONSHIP_GRID, &RelationshipGridDesign, 7, 42, 384, 180),
            rc::Grid(D::IDC_POSSESSUM_GRID, &PossessumGridDesign, 7, 42, 384, 230),
            rc::LText(u"Comment: ", D::IDC_COMMENT_LABEL, 7, 227, 100, 8),
            rc::Control(u"", D::IDC_COMMENT, CtlClass::RichEdit, multiLine, 7, 237, 384, 38),
            rc::PushButton(u"Copy First Relationship to All", D::IDC_COPY_FIRST, 7, 290, 110, 14),
            rc::PushButton(u"Feature Set", D::IDC_FEATURE_SET, 122, 290, 60, 14),
            rc::PushButton(u"Update List", D::IDC_UPDATE_LIST, 187, 290, 50, 14).Hidden(),
            rc::PushButton(u"Skip", D::IDC_SKIP, 242, 290, 50, 14).Hidden(),
            rc::DefPushButton(u"OK", IDOK, 286, 290, 50, 14).Hidden(),
            rc::PushButton(u"Close", IDCANCEL, 341, 290, 50, 14),
        }});
}

// The counts are only a start: FillGrid sets two rows or one, and the columns the mode needs.
const DatatblDesign SimpleOutputGridDesign{.rows = 2, .cols = 1, .headings = {u""}};

// The dialog lays itself out around its grid.
void RegisterSimpleOutputTemplate()
{
    using D = CThetaGridAdjustmentSimpleOutputDlg;
    // FillGrid moves the grid, the buttons and the window itself, so most positions here are
    // provisional. Feature Set is the exception: in mode 1 its left edge and size are read back
    // from the window and kept.
    AfxRegisterTemplate({.id = D::IDD,
        .caption = u"Theta Grid Adjustment Rule - Simple Output",
        .cx = 418,
        .cy = 76,
        .fontName = u"MS Shell Dlg",
        .controls = {
            rc::Grid(D::IDC_GRID, &SimpleOutputGridDesign, 7, 7, 404, 40),
            rc::PushButton(u"Feature Set", D::IDC_FEATURE_SET, 7, 55, 50, 14),
            rc::DefPushButton(u"OK", IDOK, 305, 55, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 361, 55, 50, 14),
        }});
}

// Makes the arrows for the number field listed just before it. UDS_AUTOBUDDY attaches the control
// to the previous window in z-order, so each call has to follow its own EditText directly; a
// control put between them would become the buddy instead. UDS_SETBUDDYINT then writes the number
// into the field. No range is set here, so that is left to the dialog.
DialogControl NumberSpin(int id, int x, int y)
{
    return rc::Control(u"", id, CtlClass::UpDown,
        UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS, x, y, 10, 14);
}

void RegisterCorrectMappingsTemplate()
{
    using D = CCorrectOntologyLinkingsDlg;
    // Each field runs from 140 to 180, and its arrows are given x = 180. ES_NUMBER keeps letters
    // and minus signs from being typed, but a field can still be empty when it is read. The last
    // label is 18 high because its text needs two lines at a width of 110.
    AfxRegisterTemplate({.id = D::IDD,
        .caption = u"Correct the Ontology Mappings",
        .cx = 205,
        .cy = 146,
        .fontName = u"MS Shell Dlg",
        .controls = {
            rc::RadioButton(u"Move Mappings Up", D::IDC_UP, 15, 12, 90, 10, WS_GROUP),
            rc::RadioButton(u"Move Mappings Down", D::IDC_DOWN, 15, 26, 90, 10),
            rc::LText(u"Start Row:", D::IDC_START_LABEL, 15, 50, 60, 8),
            rc::EditText(D::IDC_START, 140, 48, 40, 14, ES_NUMBER | WS_TABSTOP),
            NumberSpin(D::IDC_START_SPIN, 180, 48),
            rc::LText(u"End Row:", D::IDC_END_LABEL, 15, 70, 60, 8),
            rc::EditText(D::IDC_END, 140, 68, 40, 14, ES_NUMBER | WS_TABSTOP),
            NumberSpin(D::IDC_END_SPIN, 180, 68),
            rc::LText(u"Number of Rows to Move Mappings Down:", D::IDC_ROWS_LABEL, 15, 87, 110, 18),
            rc::EditText(D::IDC_ROWS, 140, 88, 40, 14, ES_NUMBER | WS_TABSTOP),
            NumberSpin(D::IDC_ROWS_SPIN, 180, 88),
            rc::DefPushButton(u"OK", IDOK, 90, 122, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 145, 122, 50, 14),
        }});
}

} // namespace

// The functions above are local to this file, so a new template takes effect only once it is
// called from here. This has to run before any of these dialogs is created, since a dialog is
// built from the template registered under its id. The order of the calls is free: none of them
// uses what another has registered.
void RegisterOntologyTemplates()
{
    RegisterCorrectMappingsTemplate();
    RegisterSimpleOutputTemplate();
    RegisterThingThingRelationshipsTemplate();
    RegisterOntologyCategoryTemplate();
    RegisterEditFeatureValuesTemplate();
    RegisterWordListTemplate();
    RegisterCategoryNamesTemplate();
    RegisterEditFeatureSetTemplate();
}
