// Templates of the category picker (also the launch dialog "Select a
// Language") and of the one-line prompt.
#include "platform/ui.h"
#include "resources/ResourceIds.h"

// Registers two layouts that are each shared by several modes, with the controls of the rarer
// modes hidden. The code that opens a dialog shows what its mode needs. In the prompt, the second
// field and the two search check boxes start at the same point, x 150 and y 34, so they are
// alternatives. "Add a Structure" is both hidden and disabled, so showing it is not enough to make
// it usable.
void RegisterPickerTemplates()
{
    // The affix list lies only 8 units below the category list and overlaps it, so one replaces
    // the other. It is CBS_DROPDOWN and accepts typed text, while the category list allows only a
    // choice. The height of 155 counts the opened list, which is why it can exceed the dialog's
    // 91.
    AfxRegisterTemplate({.id = IDD_SELECT_SYNTACTIC_CATEGORY,
        .caption = u"Select a Syntactic Category",
        .cx = 241,
        .cy = 91,
        .controls = {
            rc::ComboBox(IDC_CATEGORY_LIST, 19, 26, 206, 155, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
            rc::ComboBox(IDC_AFFIX_LIST, 19, 34, 206, 155, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP).Hidden(),
            rc::PushButton(u"Make a Backup Copy of Language Project", IDC_MAKE_BACKUP_COPY, 46, 44, 149, 14).Hidden(),
            rc::PushButton(u"Update Ontology", IDC_UPDATE_ONTOLOGY, 19, 70, 72, 14).Hidden(),
            rc::DefPushButton(u"OK", IDOK, 105, 70, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 172, 70, 50, 14),
            rc::PushButton(u"Browse ...", IDC_BROWSE_DATABASE, 19, 7, 46, 14).Hidden(),
            rc::EditText(IDC_CATEGORY_UNUSED_EDIT, 62, 7, 118, 13).Hidden(),
            rc::PushButton(u"Exit ZARN", IDC_EXIT_PROGRAM, 180, 7, 46, 14).Hidden(),
        }});

    // No caption of its own: the mode gives it. The entry field is a rich
    // edit that the dialog makes when it opens.
    AfxRegisterTemplate({.id = IDD_NEW_WORD,
        .caption = u"",
        .cx = 388,
        .cy = 61,
        .controls = {
            rc::RText(u"Enter the name of the new form:", IDC_NEW_WORD_PROMPT, 7, 15, 140, 16),
            rc::Control(u"", IDC_NEW_WORD_UNUSED_EDIT, CtlClass::RichEdit, WS_BORDER | WS_TABSTOP, 150, 14, 4, 4),
            rc::Control(u"", IDC_NEW_WORD_SECOND_FIELD, CtlClass::RichEdit, WS_BORDER | WS_TABSTOP, 150, 34, 233, 12)
                .Hidden(),
            rc::CheckBox(u"Ignore Case", IDC_IGNORE_CASE, 150, 34, 60, 10).Hidden(),
            rc::CheckBox(u"Find Whole Words Only", IDC_WHOLE_WORDS_ONLY, 215, 34, 90, 10).Hidden(),
            rc::PushButton(u"Add a Modifier", IDC_ADD_MODIFIER, 7, 40, 70, 14).Hidden(),
            rc::PushButton(u"Add a Structure", IDC_ADD_STRUCTURE, 82, 40, 70, 14).Hidden().Disabled(),
            rc::DefPushButton(u"OK", IDOK, 270, 40, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 331, 40, 50, 14),
        }});
}
