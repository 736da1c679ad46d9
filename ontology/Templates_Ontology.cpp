// Templates of the ontology and feature dialogs.
#include "platform/ui.h"
#include "ontology/EditCategoryNamesDlg.h"
#include "ontology/EditDeepFeatureValuesDlg.h"
#include "ontology/OntologyResources.h"
#include "ontology/WordListDlg.h"
#include "ontology/EditFeatureValuesDlg.h"
#include "ontology/DisplayOntologyDlg.h"
#include "platform/ui/MenuTemplate.h"
#include "resources/DatatblDesigns.h"

namespace {

// The names grid as stored: 15 rows, five columns, two-line headings.
const DatatblDesign CategoryNamesGridDesign{.rows = CEditCategoryNamesDlg::Rows,
    .cols = CEditCategoryNamesDlg::Columns,
    .headings = {u"Deep\nAbbreviation", u"Semantic Name", u"Semantic\nAbbreviation", u"Syntactic Name",
        u"Syntactic\nAbbreviation"},
    .widths = {80, 160, 80, 160, 80}};

void RegisterCategoryNamesTemplate()
{
    using D = CEditCategoryNamesDlg;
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
const DatatblDesign UserColorSampleDesign{.rows = 1, .cols = 1, .headings = {u""}, .widths = {110}};

void RegisterEditFeatureSetTemplate()
{
    using D = CEditDeepFeatureValuesDlg;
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
    const DWORD multiLine = WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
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
    AfxRegisterMenu({.id = D::IDR_COMMENT_MENU,
        .items = {rc::Popup(u"Comment",
            {rc::MenuItem(u"Insert a Comment from your selected Word Document", D::ID_INSERT_WORD_DOCUMENT_COMMENT),
                rc::MenuItem(u"Insert the Current Reference", D::ID_INSERT_CURRENT_REFERENCE)})}});
}

const DatatblDesign FeatureValuesGridDesign{.rows = 1,
    .cols = 2,
    .headings = {u"Value Name", u"Character"},
    .widths = {414, 80}};

// "Edit Feature Values": the dialog sizes itself to 565 x 457 pixels.
void RegisterEditFeatureValuesTemplate()
{
    using D = CEditFeatureValuesDlg;
    const DWORD multiLine = WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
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

} // namespace

void RegisterOntologyTemplates()
{
    RegisterOntologyCategoryTemplate();
    RegisterEditFeatureValuesTemplate();
    RegisterWordListTemplate();
    RegisterCategoryNamesTemplate();
    RegisterEditFeatureSetTemplate();
}
