// Templates of the source-analysis rule editors.
#include "editors/FeatureSetting/FeatureSettingIds.h"
#include "editors/FeatureSetting/FeatureSettingWindows.h"
#include "platform/ui.h"

namespace {

// WS_VISIBLE makes a modeless editor appear as soon as it is created, with no separate ShowWindow
// call. The same style also serves when the dialog runs modally.
constexpr DWORD kModeless = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME | DS_SETFONT;
// Without ES_MULTILINE the box holds a single line, and ES_AUTOHSCROLL lets text longer than the
// box scroll sideways.
constexpr DWORD kLine = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
// ES_WANTRETURN makes Enter start a new line in the box. Without it Enter would press the default
// button, OK, and try to save the rule in the middle of typing.
constexpr DWORD kLines = WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
// A drop-down list allows only the given entries to be picked, with no free typing. CBS_SORT is
// left out on purpose of order: entries stay as they were added, and the feature setting editor
// uses the position in its category list as the category number.
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

// Group() marks where a run of radio buttons starts, and the next control with Group() ends it.
// DDX_Radio counts within such a run, so the label after "Follows Trigger Word" and the "Set
// Features" button carry the mark too. Without them the two sets of buttons would run together and
// the indexes would be wrong.
void RegisterFeatureSettingRuleTemplate()
{
    // The features button and text and the new word label and box occupy the same area. The new
    // word pair starts hidden, which fits kind 0, and ShowKind swaps the pairs when the kind
    // changes. If one pair is moved, the other has to move with it.
    AfxRegisterTemplate({.id = IDD_FEATURE_SETTING_RULE,
        .caption = u"Feature Setting Rule",
        .cx = 380,
        .cy = 254,
        .style = kModeless,
        .controls = {
            rc::LText(u"Group's Name:", IDC_STATIC, 7, 9, 60, 8),
            rc::EditText(IDC_SA_GROUP, 72, 7, 218, 12, ES_AUTOHSCROLL | ES_READONLY),
            rc::GroupBox(u"Status", IDC_STATIC, 300, 1, 73, 24),
            rc::CheckBox(u"On", IDC_SA_STATUS, 310, 11, 50, 10),
            rc::LText(u"Rule's Name:", IDC_STATIC, 7, 31, 60, 8),
            rc::Control(u"", IDC_SA_RULE_NAME, CtlClass::RichEdit, kLine, 72, 28, 301, 14),
            rc::LText(u"Trigger Word:", IDC_STATIC, 7, 51, 60, 8),
            rc::Control(u"", IDC_SA_TRIGGER_WORD, CtlClass::RichEdit, kLine, 72, 48, 120, 14),
            rc::LText(u"Tags in Find/Replace Rules:", IDC_STATIC, 200, 51, 92, 8),
            rc::ComboBox(IDC_SA_TAGS, 295, 48, 78, 100, kList),
            rc::GroupBox(u"Environment Word", IDC_STATIC, 7, 66, 366, 38),
            rc::RadioButton(u"Precedes Trigger Word", IDC_SA_PRECEDES, 15, 77, 110, 10).Group().TabStop(),
            rc::RadioButton(u"Follows Trigger Word", IDC_SA_FOLLOWS, 15, 89, 110, 10),
            rc::LText(u"Syntactic Category:", IDC_STATIC, 160, 80, 75, 8).Group(),
            rc::ComboBox(IDC_SA_DESTINATION_CATEGORY, 240, 78, 125, 120, kList),
            rc::LText(u"Skip Over Words:", IDC_STATIC, 7, 113, 60, 8),
            rc::Control(u"", IDC_SA_ENVIRONMENT, CtlClass::RichEdit, kLine, 72, 110, 301, 14),
            rc::RadioButton(u"Set Features on Environment Word, Delete Trigger Word", IDC_SA_KIND_SET_FEATURES, 7,
                131, 250, 10).Group().TabStop(),
            rc::RadioButton(u"Change Trigger Word's Tag", IDC_SA_KIND_CHANGE_TAG, 7, 143, 250, 10),
            rc::RadioButton(u"Insert New Word", IDC_SA_KIND_INSERT_WORD, 7, 155, 250, 10),
            rc::PushButton(u"Set Features", IDC_SA_SET_FEATURES, 7, 171, 60, 14).Group(),
            rc::EditText(IDC_SA_FEATURES, 72, 170, 301, 28,
                ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | WS_VSCROLL),
            rc::LText(u"New Trigger Word:", IDC_SA_NEW_WORD_LABEL, 7, 174, 64, 8).Hidden(),
            rc::Control(u"", IDC_SA_NEW_WORD, CtlClass::RichEdit, kLine, 72, 171, 301, 14).Hidden(),
            rc::LText(u"Comment:", IDC_STATIC, 7, 206, 60, 8),
            rc::Control(u"", IDC_SA_COMMENT, CtlClass::RichEdit, kLines, 72, 204, 200, 30),
            rc::PushButton(u"References", IDC_SA_REFERENCES, 280, 204, 93, 14),
            rc::ComboBox(IDC_SA_REFERENCES_COMBO, 280, 221, 93, 100, kList),
            rc::DefPushButton(u"OK", IDOK, 263, 237, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 323, 237, 50, 14),
        }});
}

// Control ids need to be unique only within one dialog, so this template shares many with the
// other. IDC_SA_ENVIRONMENT is a multi-line environment box here but the single line of skip words
// there, and IDC_SA_TAGS lists environment words here but find/replace tags there.
void RegisterDeleteAmbiguousPOSTagsTemplate()
{
    // The id has to equal the IDD value in the dialog class, 355 here and 354 for the feature
    // setting rule, since the dialog is created by that number.
    AfxRegisterTemplate({.id = IDD_DELETE_AMBIGUOUS_POS_TAGS,
        .caption = u"Part of Speech Disambiguation Rule",
        .cx = 352,
        .cy = 226,
        .style = kModeless,
        .controls = {
            rc::LText(u"Group's Name:", IDC_STATIC, 7, 9, 90, 8),
            rc::EditText(IDC_SA_GROUP, 100, 7, 160, 12, ES_AUTOHSCROLL | ES_READONLY),
            rc::GroupBox(u"Status", IDC_STATIC, 274, 1, 71, 24),
            rc::CheckBox(u"On", IDC_SA_STATUS, 284, 11, 50, 10),
            rc::LText(u"Rule's Name:", IDC_STATIC, 7, 31, 90, 8),
            rc::Control(u"", IDC_SA_RULE_NAME, CtlClass::RichEdit, kLine, 100, 28, 245, 14),
            rc::LText(u"First Ambiguous Word:", IDC_STATIC, 7, 51, 90, 8),
            rc::ComboBox(IDC_SA_FIRST_CATEGORY, 100, 49, 95, 120, kList),
            rc::LText(u"Second Ambiguous Word:", IDC_STATIC, 7, 69, 90, 8),
            rc::ComboBox(IDC_SA_SECOND_CATEGORY, 100, 67, 95, 120, kList),
            rc::RadioButton(u"Delete First Ambiguous Word", IDC_SA_DELETE_FIRST, 204, 51, 141, 10).Group().TabStop(),
            rc::RadioButton(u"Delete Second Ambiguous Word", IDC_SA_DELETE_SECOND, 204, 69, 141, 10),
            rc::LText(u"Trigger Words:", IDC_STATIC, 7, 90, 90, 8).Group(),
            rc::Control(u"", IDC_SA_TRIGGER_WORDS, CtlClass::RichEdit, kLine, 100, 87, 245, 14),
            rc::LText(u"Environment:", IDC_STATIC, 7, 110, 90, 8),
            rc::Control(u"", IDC_SA_ENVIRONMENT, CtlClass::RichEdit, kLines, 100, 107, 245, 30),
            rc::LText(u"Environment Words:", IDC_STATIC, 7, 145, 90, 8),
            rc::ComboBox(IDC_SA_TAGS, 100, 143, 120, 120, kList),
            rc::LText(u"Comment: ", IDC_STATIC, 7, 164, 90, 8),
            rc::Control(u"", IDC_SA_COMMENT, CtlClass::RichEdit, kLines, 100, 161, 245, 28),
            rc::LText(u"References", IDC_STATIC, 7, 200, 90, 8),
            rc::ComboBox(IDC_SA_REFERENCES_COMBO, 100, 198, 120, 100, kList),
            rc::DefPushButton(u"OK", IDOK, 240, 207, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 295, 207, 50, 14),
        }});
}

}  // namespace

// Has to run before either editor is opened, because the dialogs find their layout by template id.
// RegisterFeatureSettingWindows calls it ahead of registering the factories.
void RegisterFeatureSettingTemplates()
{
    RegisterFeatureSettingRuleTemplate();
    RegisterDeleteAmbiguousPOSTagsTemplate();
}
