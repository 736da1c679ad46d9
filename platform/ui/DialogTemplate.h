#pragma once
// Dialog templates as C++ data: the dialog's id, caption, size in dialog
// units, font and style, and its controls with id, class, text, rectangle in
// dialog units, style and initial state. resources/ registers the program's
// templates at start-up; tests register their own.
//
//     AfxRegisterTemplate({.id = 143, .caption = u"Lexicon", .cx = 300, .cy = 200,
//         .controls = {
//             rc::LText(u"Name:", IDC_STATIC, 7, 9, 40, 8),
//             rc::EditText(1001, 50, 7, 120, 14, ES_AUTOHSCROLL),
//             rc::DefPushButton(u"OK", IDOK, 243, 7, 50, 14),
//             rc::PushButton(u"Cancel", IDCANCEL, 243, 24, 50, 14).Hidden(),
//         }});
#include "platform/afx/Rect.h"
#include "platform/afx/String.h"
#include "platform/ui/Styles.h"

#include <vector>

// The control classes a template can hold.
enum class CtlClass : unsigned char {
    Button,    // push, default push, check, radio, group box (by BS_* style)
    Edit,      // single or multi-line (ES_*)
    Static,    // text (SS_LEFT/CENTER/RIGHT), picture or frame
    ComboBox,  // drop-down list or drop-down with edit (CBS_*)
    ListBox,
    ListView,  // the report-view list control
    UpDown,    // spin button
    Progress,
    TreeView,
    RichEdit,
    Datatbl,   // the data-table grid
    Custom,    // a plain window
};

// What a template stores for a grid control: its design-time headings, widths,
// font and check-box columns.
struct DatatblDesign {
    int rows = 0;
    int cols = 0;
    std::vector<CString> headings{};  // one per column
    std::vector<float> widths{};      // column widths as the grid stores them; empty for its default
    CString fontName = u"MS Sans Serif";
    float fontSize = 8.25f;
    BOOL bold = FALSE;
    std::vector<long> tickColumns{};  // columns whose cells are check boxes holding "1" or "0"
};

struct DialogControl {
    CtlClass cls = CtlClass::Static;
    int id = IDC_STATIC;
    CString text{};
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    DWORD style = WS_CHILD | WS_VISIBLE;
    DWORD exStyle = 0;
    BOOL checked = FALSE;  // initial check of a check box or radio button
    const DatatblDesign* grid = nullptr;

    // Initial state.
    DialogControl Hidden() const;
    DialogControl Disabled() const;
    DialogControl Checked() const;
    DialogControl Group() const;     // adds WS_GROUP
    DialogControl TabStop() const;   // adds WS_TABSTOP
    DialogControl Style(DWORD add) const;
    DialogControl ExStyle(DWORD add) const;
    CRect Rect() const { return CRect(x, y, x + cx, y + cy); }
};

struct DialogTemplate {
    UINT id = 0;
    CString caption{};
    int cx = 0, cy = 0;  // client size in dialog units
    CString fontName = u"MS Sans Serif";
    int fontSize = 8;
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    std::vector<DialogControl> controls{};
    int x = 0, y = 0;

    // The dialog's horizontal and vertical base units (pixels per 4 and 8
    // dialog units): 6 and 13 for the 8-point system faces at 96 DPI, scaled
    // with the point size for other sizes.
    int BaseUnitX() const;
    int BaseUnitY() const;
    // Dialog units to pixels: x·base/4, y·base/8.
    CRect ToPixels(const CRect& dlu) const;
};

// The builders read like the lines of a resource script.
namespace rc {
DialogControl PushButton(LPCTSTR text, int id, int x, int y, int cx, int cy, DWORD style = WS_TABSTOP);
DialogControl DefPushButton(LPCTSTR text, int id, int x, int y, int cx, int cy, DWORD style = WS_TABSTOP);
DialogControl CheckBox(LPCTSTR text, int id, int x, int y, int cx, int cy, DWORD style = WS_TABSTOP);
DialogControl RadioButton(LPCTSTR text, int id, int x, int y, int cx, int cy, DWORD style = 0);
DialogControl GroupBox(LPCTSTR text, int id, int x, int y, int cx, int cy, DWORD style = 0);
DialogControl LText(LPCTSTR text, int id, int x, int y, int cx, int cy, DWORD style = 0);
DialogControl CText(LPCTSTR text, int id, int x, int y, int cx, int cy, DWORD style = 0);
DialogControl RText(LPCTSTR text, int id, int x, int y, int cx, int cy, DWORD style = 0);
DialogControl EditText(int id, int x, int y, int cx, int cy, DWORD style = ES_AUTOHSCROLL | WS_TABSTOP);
DialogControl ComboBox(int id, int x, int y, int cx, int cy, DWORD style = CBS_DROPDOWNLIST | WS_TABSTOP);
DialogControl ListBox(int id, int x, int y, int cx, int cy, DWORD style = LBS_NOTIFY | WS_TABSTOP);
// Any class: CONTROL "text", id, class, style, x, y, cx, cy.
DialogControl Control(LPCTSTR text, int id, CtlClass cls, DWORD style, int x, int y, int cx, int cy);
DialogControl Grid(int id, const DatatblDesign* design, int x, int y, int cx, int cy, DWORD style = WS_TABSTOP);
}  // namespace rc

// The registry of templates. Registering an id again replaces the template.
void AfxRegisterTemplate(const DialogTemplate& tmpl);
const DialogTemplate* AfxFindTemplate(UINT id);
