// The feature copying rule editor's template: the frame's controls around
// the structure area.
#include "editors/FeatureCopying/FeatureCopyingResources.h"
#include "editors/FeatureCopying/FeatureCopyingIds.h"
#include "platform/ui.h"

void RegisterAgreementRuleTemplates()
{
    const DWORD singleLine = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    const DWORD multiLine = WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
    const DWORD readOnly = ES_AUTOHSCROLL | ES_READONLY;

    AfxRegisterTemplate({.id = IDD_AGREEMENT_RULE,
        .caption = u"Feature Copying/Setting Rule",
        .cx = 470,
        .cy = 300,
        .controls = {
            rc::LText(u"Syntactic Category: ", IDC_RULE_CATEGORY_LABEL, 7, 9, 68, 8),
            rc::EditText(IDC_RULE_CATEGORY, 76, 7, 110, 12, readOnly),
            rc::LText(u"Group: ", IDC_RULE_GROUP_LABEL, 196, 9, 26, 8),
            rc::EditText(IDC_RULE_GROUP, 224, 7, 170, 12, readOnly),
            rc::ComboBox(IDC_RULE_GROUP_COMBO, 224, 7, 170, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
            rc::PushButton(u"New Group", IDC_RULE_NEW_GROUP, 400, 6, 60, 14),
            rc::LText(u"Rule's Name:", IDC_RULE_NAME_LABEL, 7, 28, 50, 8),
            rc::Control(u"", IDC_RULE_NAME, CtlClass::RichEdit, singleLine, 60, 25, 334, 14),
            rc::GroupBox(u"Status", IDC_RULE_STATUS_GROUP, 400, 20, 60, 24),
            rc::CheckBox(u"On", IDC_RULE_STATUS, 410, 30, 40, 10),
            rc::LText(u"Comment:", IDC_RULE_COMMENT_LABEL, 7, 222, 50, 8),
            rc::Control(u"", IDC_RULE_COMMENT, CtlClass::RichEdit, multiLine, 7, 232, 310, 42),
            rc::PushButton(u"Topics", IDC_RULE_TOPICS, 324, 232, 50, 14),
            rc::ComboBox(IDC_RULE_TOPICS_COMBO, 378, 233, 85, 100, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
            rc::PushButton(u"References", IDC_RULE_REFERENCES, 324, 252, 50, 14),
            rc::ComboBox(IDC_RULE_REFERENCES_COMBO, 378, 253, 85, 100, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
            rc::DefPushButton(u"OK", IDOK, 340, 280, 55, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 405, 280, 55, 14),
        }});
}
