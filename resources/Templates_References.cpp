// Templates of "Enter a Reference" and "Specify a Book".
#include "platform/ui.h"
#include "resources/ResourceIds.h"

// Registers two dialogs that ask for a place in a text: one down to the verse, the other for a
// book only. Both give the book list the same control id, which works because an id has to be
// unique only within its own dialog.
void RegisterReferenceTemplates()
{
    // Shared by the chapter and verse spins. UDS_AUTOBUDDY ties each to the control created just
    // before it, so each spin must stay directly after its edit.
    constexpr DWORD spinStyle = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS;
    // The spins start at x 66 + 44 = 110, the right edge of their edits, where UDS_ALIGNRIGHT
    // docks them.
    AfxRegisterTemplate({.id = IDD_REFERENCE,
        .caption = u"Enter a Reference",
        .cx = 229,
        .cy = 122,
        .controls = {
            rc::LText(u"Source Text:", IDC_STATIC, 12, 12, 50, 8),
            rc::ComboBox(IDC_REFERENCE_SOURCE_TEXT, 66, 10, 150, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
            rc::LText(u"Book:", IDC_STATIC, 12, 32, 50, 8),
            rc::ComboBox(IDC_REFERENCE_BOOK, 66, 30, 150, 160, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
            rc::LText(u"Chapter:", IDC_STATIC, 12, 53, 50, 8),
            rc::EditText(IDC_REFERENCE_CHAPTER, 66, 51, 44, 13, ES_AUTOHSCROLL | WS_TABSTOP),
            rc::Control(u"", IDC_REFERENCE_CHAPTER_SPIN, CtlClass::UpDown, spinStyle, 110, 51, 10, 13),
            rc::LText(u"Verse:", IDC_REFERENCE_VERSE_LABEL, 12, 74, 50, 8),
            rc::EditText(IDC_REFERENCE_VERSE, 66, 72, 44, 13, ES_AUTOHSCROLL | WS_TABSTOP),
            rc::Control(u"", IDC_REFERENCE_VERSE_SPIN, CtlClass::UpDown, spinStyle, 110, 72, 10, 13),
            rc::DefPushButton(u"OK", IDOK, 106, 100, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 166, 100, 50, 14),
        }});

    // The list's height of 160 counts its opened part, so it may exceed the dialog's height of 78.
    AfxRegisterTemplate({.id = IDD_REFERENCE_BOOK,
        .caption = u"Specify a Book",
        .cx = 186,
        .cy = 78,
        .controls = {
            rc::LText(u"Select a Book:", IDC_STATIC, 12, 10, 100, 8),
            rc::ComboBox(IDC_REFERENCE_BOOK, 12, 22, 162, 160, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
            rc::DefPushButton(u"OK", IDOK, 64, 56, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 124, 56, 50, 14),
        }});
}
