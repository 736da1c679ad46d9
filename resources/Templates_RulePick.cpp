// Template of the "Select a rule to edit" dialog. The dialog sizes itself to
// the monitor when it opens; these places are its starting layout.
#include "platform/ui.h"
#include "resources/ResourceIds.h"

void RegisterRulePickTemplates()
{
    AfxRegisterTemplate({.id = IDD_SELECT_RULE_TO_EDIT,
        .caption = u"Select a rule to edit",
        .cx = 616,
        .cy = 112,
        .controls = {
            rc::Control(u"", IDC_RULE_LIST, CtlClass::ListView,
                LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 13, 6, 590, 83),
            rc::LText(u"Select a Rule and then Right Click to Edit the Comment", IDC_RULE_COMMENT_HINT, 13, 96, 300, 8)
                .Hidden(),
            rc::DefPushButton(u"Close", IDOK, 283, 93, 50, 14),
        }});
}
