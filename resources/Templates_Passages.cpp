// Template of the multiple passages dialog. The dialog places the grid and
// the list in pixels when it opens; the rectangles here are where they start.
#include "platform/ui.h"
#include "resources/DatatblDesigns.h"
#include "resources/ResourceIds.h"

// Registers a dialog that collects passages either through a one-row entry strip and its insert
// button or as typed text, above and below a report list. The grid's design is looked up by dialog
// and control id while the control list is being built.
void RegisterPassageTemplates()
{
    // ES_WANTRETURN keeps Enter inside the quick entry field as a line break; without it Enter
    // would press the default OK button. LVS_SHOWSELALWAYS keeps the chosen row marked when focus
    // moves to a button.
    AfxRegisterTemplate({.id = IDD_MULTIPLE_TEXTS,
        .caption = u"Specify Multiple Passages to Generate",
        .cx = 660,
        .cy = 392,
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME | DS_SETFONT,
        .controls = {
            rc::Grid(IDC_DATATBL_1444, DatatblDesignFor(IDD_MULTIPLE_TEXTS, IDC_DATATBL_1444), 13, 6, 627, 26),
            rc::PushButton(u"Insert in List", IDC_INSERT_IN_LIST, 13, 62, 62, 14),
            rc::PushButton(u"Delete All", IDC_DELETE_ALL_PASSAGES, 13, 82, 62, 14),
            rc::Control(u"", IDC_PASSAGE_LIST, CtlClass::ListView,
                LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 80, 62, 480, 258),
            rc::LText(u"Quick Entry:", IDC_STATIC, 80, 333, 48, 8),
            rc::Control(u"", IDC_QUICK_ENTRY, CtlClass::RichEdit,
                ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_BORDER | WS_TABSTOP, 130, 330, 430, 14),
            rc::LText(u"Quick Entry Examples: John, John 5, John 1-8, John 7:3, 7:5, 7:7-10, 7:12", IDC_STATIC, 130,
                348, 430, 8),
            rc::DefPushButton(u"OK", IDOK, 540, 370, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 600, 370, 50, 14),
        }});
}
