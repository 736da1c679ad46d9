// The find/replace rule editor's template: the frame's controls, the rule
// type, the two strings and the Punctuation table. The strings and the
// comment are placed again at run time by the rule's type.
#include "editors/FindReplace/FindReplaceIds.h"
#include "editors/FindReplace/FindReplaceResources.h"
#include "platform/ui.h"

// Registers the template under IDD_IDIOM_RULE, the id with which CIdiomRuleDlg creates its window.
// The dialog fetches controls by these ids and attaches its boxes and grid to them, so an id
// removed here must also go from the dialog's code.
void RegisterIdiomRuleTemplates()
{
    const DWORD singleLine = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    // ES_WANTRETURN makes Enter start a new line in the comment instead of pressing the default OK
    // button.
    const DWORD multiLine = WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
    // ES_READONLY stops typing only: the program can still set the text, and the person can select
    // and copy it.
    const DWORD readOnly = ES_AUTOHSCROLL | ES_READONLY;
    // CBS_DROPDOWNLIST allows no typed text, so the rule type's index is a position in the list,
    // or -1 when nothing is chosen.
    const DWORD dropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

    // Places here are in dialog units, while the dialog's MoveWindow calls use pixels. New places
    // for the two string boxes, the comment or its label therefore have no effect once the dialog
    // has laid itself out, but the table stays where it is put here. The group's read-only field
    // and its list share one place.
    AfxRegisterTemplate({.id = IDD_IDIOM_RULE,
        .caption = u"Find / Replace Rule",
        .cx = 380,
        .cy = 332,
        .controls = {
            // The frame exchanges a category; a find/replace rule's is always 1.
            rc::EditText(IDC_RULE_CATEGORY, 7, 7, 10, 12, readOnly).Hidden(),
            rc::LText(u"Group: ", IDC_RULE_GROUP_LABEL, 7, 9, 26, 8),
            rc::EditText(IDC_RULE_GROUP, 40, 7, 170, 12, readOnly),
            rc::ComboBox(IDC_RULE_GROUP_COMBO, 40, 7, 170, 120, dropList),
            rc::PushButton(u"New Group", IDC_RULE_NEW_GROUP, 216, 6, 55, 14),
            rc::GroupBox(u"Status", IDC_RULE_STATUS_GROUP, 300, 2, 70, 26),
            rc::CheckBox(u"On", IDC_RULE_STATUS, 312, 13, 40, 10),
            rc::LText(u"Rule's Name:", IDC_RULE_NAME_LABEL, 7, 33, 50, 8),
            rc::Control(u"", IDC_RULE_NAME, CtlClass::RichEdit, singleLine, 60, 30, 230, 14),
            rc::LText(u"Type of Rule:", IDC_FR_RULE_TYPE_LABEL, 7, 55, 50, 8),
            rc::ComboBox(IDC_FR_RULE_TYPE, 60, 53, 90, 60, dropList),
            rc::PushButton(u"Topics", IDC_RULE_TOPICS, 180, 52, 45, 14),
            rc::ComboBox(IDC_RULE_TOPICS_COMBO, 230, 53, 140, 100, dropList),
            rc::PushButton(u"References", IDC_RULE_REFERENCES, 180, 72, 45, 14),
            rc::ComboBox(IDC_RULE_REFERENCES_COMBO, 230, 73, 140, 100, dropList),
            rc::LText(u"Input string:", IDC_FR_INPUT_LABEL, 7, 104, 80, 8),
            rc::Control(u"", IDC_FR_INPUT, CtlClass::RichEdit, singleLine, 87, 100, 283, 14),
            rc::LText(u"Output string:", IDC_FR_OUTPUT_LABEL, 7, 132, 80, 8),
            rc::Control(u"", IDC_FR_OUTPUT, CtlClass::RichEdit, singleLine, 87, 128, 283, 14),
            rc::LText(u"Comment:", IDC_RULE_COMMENT_LABEL, 30, 151, 53, 9),
            rc::Control(u"", IDC_RULE_COMMENT, CtlClass::RichEdit, multiLine, 87, 151, 282, 154),
            rc::Grid(IDC_FR_TABLE, nullptr, 7, 157, 365, 113),
            rc::DefPushButton(u"OK", IDOK, 250, 312, 55, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 315, 312, 55, 14),
        }});
}
