// Templates of the Select Entries dialog and of the Implicit Information
// dialog.
#include "platform/ui.h"
#include "resources/ResourceIds.h"

// In the Implicit Information template the pairs of check box and example follow a fixed step: box
// n (from 0) stands at y = 8 + 30n and its example 11 lower, so the sixth pair is at 158 and 169.
// A seventh would start at 188 and run into the buttons at 196, so adding one means moving the
// buttons and raising cy. The example lines share IDC_STATIC and so can't be addressed one by one
// by id; the check boxes each have their own.
void RegisterEntriesTemplates()
{
    // Both list boxes have LBS_SORT, so an item's index is not its insertion order and changes as
    // entries are added or removed. LBS_MULTIPLESEL lets several entries move with one press of an
    // arrow button. The layout is symmetrical: left list 7 to 147, arrows 152 to 178, right list
    // 183 to 323, leaving margins of 7 in a width of 330. The combo box's height of 120 includes
    // its dropped list.
    AfxRegisterTemplate({.id = IDD_SELECT_ENTRIES,
        .caption = u"Select Entries",
        .cx = 330,
        .cy = 230,
        .controls = {
            rc::LText(u"", IDC_ENTRIES_PROMPT, 7, 7, 316, 28),
            rc::LText(u"Syntactic Category: ", IDC_ENTRIES_CATEGORY_LABEL, 7, 42, 70, 8),
            rc::ComboBox(IDC_ENTRIES_CATEGORY, 80, 40, 120, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
            rc::ListBox(IDC_AVAILABLE_ENTRIES, 7, 58, 140, 140,
                LBS_NOTIFY | LBS_SORT | LBS_MULTIPLESEL | WS_BORDER | WS_VSCROLL | WS_TABSTOP),
            rc::PushButton(u">>", IDC_ADD_ENTRIES, 152, 100, 26, 14),
            rc::PushButton(u"<<", IDC_REMOVE_ENTRIES, 152, 120, 26, 14),
            rc::ListBox(IDC_CHOSEN_ENTRIES, 183, 58, 140, 140,
                LBS_NOTIFY | LBS_SORT | LBS_MULTIPLESEL | WS_BORDER | WS_VSCROLL | WS_TABSTOP),
            rc::DefPushButton(u"OK", IDOK, 210, 208, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 273, 208, 50, 14),
        }});

    // The boxes stand in this order, each with an example under it.
    AfxRegisterTemplate({.id = IDD_IMPLICIT_INFO,
        .caption = u"Implicit Information",
        .cx = 250,
        .cy = 220,
        .fontName = u"MS Shell Dlg",
        .fontSize = 8,
        .controls = {
            rc::CheckBox(u"Include implicit Cultural Information", IDC_CULTURAL_INFO, 10, 8, 230, 10),
            rc::LText(u"(Ruth 3:12 \"The Law requires him to take care of you.\")", IDC_STATIC, 22, 19, 222, 8),
            rc::CheckBox(u"Include implicit Situational Information", IDC_SITUATIONAL_INFO, 10, 38, 230, 10),
            rc::LText(u"(Ruth 1:14 \"Then Orpah returned to Moab.\")", IDC_STATIC, 22, 49, 222, 8),
            rc::CheckBox(u"Include implicit Historical Information", IDC_HISTORICAL_INFO, 10, 68, 230, 10),
            rc::LText(u"(Ruth 4:11 \"...Bethlehem, which our ancestors called Ephrathah.\")", IDC_STATIC, 22, 79,
                222, 8),
            rc::CheckBox(u"Include implicit Background Information", IDC_BACKGROUND_INFO, 10, 98, 230, 10),
            rc::LText(u"(Ruth 2:1 \"And Boaz was very rich.\")", IDC_STATIC, 22, 109, 222, 8),
            rc::CheckBox(u"Include implicit Subactions", IDC_SUBACTIONS, 10, 128, 230, 10),
            rc::LText(u"(Ruth 4:6 \"And if she has children.\")", IDC_STATIC, 22, 139, 222, 8),
            rc::CheckBox(u"Include descriptions of Geographical Names", IDC_GEOGRAPHICAL_NAMES, 10, 158, 230, 10),
            rc::LText(u"(e.g., city of Bethlehem, country of Egypt)", IDC_STATIC, 22, 169, 222, 8),
            rc::DefPushButton(u"OK", IDOK, 66, 196, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 134, 196, 50, 14),
        }});
}
