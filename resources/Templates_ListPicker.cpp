// Template of the generic list picker. Its caption and most of its controls
// change with the mode the caller gives; the hidden ones serve some modes.
#include "platform/ui.h"
#include "resources/DatatblDesigns.h"
#include "resources/ResourceIds.h"

// Registers a single layout that holds the controls of several picker modes together, with seven
// of its ten controls marked hidden. Some of them share a place, so whoever opens the dialog has
// to choose which ones to show.
void RegisterListPickerTemplates()
{
    // The grid covers y 6 to 290, so the hidden category list at y 4 and the comment box at y 241
    // to 291 lie over it; a mode that shows them has to make room. The rules button ends at x 6 +
    // 141 = 147, just short of OK at 149.
    AfxRegisterTemplate({.id = IDD_SEMANTIC_DOMAIN_NAMES,
        .caption = u"Semantic Domain Names",
        .cx = 238,
        .cy = 313,
        .style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
        .controls = {
            rc::DefPushButton(u"OK", IDOK, 149, 295, 41, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 191, 295, 41, 14).Hidden(),
            rc::Grid(IDC_DATATBL_1661, DatatblDesignFor(IDD_SEMANTIC_DOMAIN_NAMES, IDC_DATATBL_1661), 6, 6, 226, 284),
            rc::PushButton(u"Add a Domain", IDC_PICKER_ADD, 6, 295, 72, 14),
            rc::CheckBox(u"Blank line between entries", IDC_PICKER_BLANK_LINE, 7, 297, 112, 8).Hidden(),
            rc::ComboBox(IDC_PICKER_CATEGORY, 98, 4, 89, 155, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP).Hidden(),
            rc::RText(u"Semantic Category:", IDC_PICKER_CATEGORY_LABEL, 6, 6, 89, 8).Hidden(),
            rc::Control(u"", IDC_PICKER_COMMENT, CtlClass::RichEdit, ES_MULTILINE | WS_BORDER | WS_VSCROLL | WS_TABSTOP,
                5, 241, 226, 50)
                .Hidden(),
            rc::LText(u"Comment for Nouns:", IDC_PICKER_COMMENT_LABEL, 8, 230, 143, 8).Hidden(),
            rc::PushButton(u"Update Complex Concept Insertion Rules", IDC_PICKER_UPDATE_RULES, 6, 295, 141, 14).Hidden(),
        }});
}
