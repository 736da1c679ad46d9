// Templates of the small grammar dialogs.
#include "editors/RuleDialogs/RuleDialogIds.h"
#include "editors/RuleDialogs/RuleDialogWindows.h"
#include "platform/ui.h"

namespace {

// The Group marks split the radio buttons into two independent pairs. The one on the "File Format"
// box ends the organization pair, and the one on the first check box ends the format pair. Without
// them a choice of HTML could clear the choice between topics and rules.
void RegisterExportGrammarOptionsTemplate()
{
    // The check boxes stand 13 units apart, from 56 to 121. The last is 130 wide and not 150,
    // because it ends at y 131, below the top of OK at 129: 10 + 130 = 140 stays left of OK at
    // 145, while 150 would run into it.
    AfxRegisterTemplate({.id = IDD_EXPORT_GRAMMAR_OPTIONS,
        .caption = u"Export Grammar Options",
        .cx = 262,
        .cy = 150,
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME | DS_SETFONT,
        .controls = {
            rc::GroupBox(u"Grammar Organization", IDC_STATIC, 7, 7, 120, 40),
            rc::RadioButton(u"by Topic", IDC_EG_BY_TOPIC, 15, 19, 100, 10).Group().TabStop(),
            rc::RadioButton(u"by Rules", IDC_EG_BY_RULES, 15, 32, 100, 10),
            rc::GroupBox(u"File Format", IDC_STATIC, 135, 7, 120, 40).Group(),
            rc::RadioButton(u"HTML (Internet Explorer)", IDC_EG_HTML, 143, 19, 108, 10).Group().TabStop(),
            rc::RadioButton(u"Plain Text (Notepad)", IDC_EG_PLAIN_TEXT, 143, 32, 108, 10),
            rc::CheckBox(u"Include Rule Comments", IDC_EG_INCLUDE_COMMENTS, 10, 56, 150, 10).Group(),
            rc::CheckBox(u"Include Rules that are Turned Off", IDC_EG_INCLUDE_TURNED_OFF, 10, 69, 150, 10),
            rc::CheckBox(u"Include References where Rule Applied", IDC_EG_INCLUDE_REFERENCES, 10, 82, 150, 10),
            rc::CheckBox(u"Include Rule Summaries", IDC_EG_INCLUDE_SUMMARIES, 10, 95, 150, 10),
            rc::CheckBox(u"Include Rule Environments (features)", IDC_EG_INCLUDE_ENVIRONMENTS, 10, 108, 150, 10),
            rc::CheckBox(u"Include Target Notes", IDC_EG_INCLUDE_TARGET_NOTES, 10, 121, 130, 10),
            rc::PushButton(u"Order the Topics", IDC_EG_ORDER_TOPICS, 175, 56, 80, 14),
            rc::DefPushButton(u"OK", IDOK, 145, 129, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 205, 129, 50, 14),
        }});
}

// The structure box has no ES_MULTILINE, so it holds one line and scrolls sideways when the text
// is longer than the box. No style is named here, so the template takes the default one.
void RegisterOutputEditorTemplate()
{
    AfxRegisterTemplate({.id = IDD_OUTPUT_EDITOR,
        .caption = u"Output Editor",
        .cx = 420,
        .cy = 92,
        .controls = {
            rc::Control(u"", IDC_OE_STRUCTURE, CtlClass::RichEdit, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 7, 7,
                406, 14),
            rc::LText(u"Abbreviations: 'n' Noun     'v' Verb     'adj' Adjective     'adv' Adverb     'adp' "
                      u"Adposition     'con' Conjunction     'par' Particle",
                IDC_STATIC, 7, 28, 406, 8),
            rc::LText(u"'np' Noun Phrase    'vp'  Verb Phrase     'adjp'  Adjective Phrase     'advp'  Adverb Phrase",
                IDC_STATIC, 7, 40, 406, 8),
            rc::LText(u"Examples:  (np) (np man) (vp eat) (np n) (advp adv) (np (adjp adj) n) (np n [ (vp )])",
                IDC_STATIC, 7, 52, 406, 8),
            rc::DefPushButton(u"OK", IDOK, 303, 71, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 363, 71, 50, 14),
        }});
}

// The values grid: two columns, the 50 rows that OK reads.
const DatatblDesign FeatureValuesGridDesign{.rows = 50,
    .cols = 2,
    .headings = {u"Value Name", u"Character"},
    .widths = {410, 80}};

// The grid gets the address of its design, not a copy, so the design is a constant at namespace
// scope. Its 50 rows have to agree with CFeatureValuesDlg::Rows.
void RegisterFeatureValuesTemplate()
{
    // ES_WANTRETURN lets Enter start a new line in the comment; without it Enter would press the
    // default button, OK. The feature name is read-only, as it is settled before the dialog opens.
    AfxRegisterTemplate({.id = IDD_FEATURE_VALUES,
        .caption = u"New Feature Values",
        .cx = 364,
        .cy = 262,
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME | DS_SETFONT,
        .controls = {
            rc::LText(u"Enter the values for this feature: ", IDC_STATIC, 7, 9, 118, 8),
            rc::EditText(IDC_FV_FEATURE_NAME, 126, 7, 231, 12, ES_AUTOHSCROLL | ES_READONLY),
            rc::Grid(IDC_FV_GRID, &FeatureValuesGridDesign, 7, 25, 350, 162),
            rc::LText(u"Comment:", IDC_STATIC, 7, 194, 50, 8),
            rc::Control(u"", IDC_FV_COMMENT, CtlClass::RichEdit,
                WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, 7, 204, 350,
                36),
            rc::DefPushButton(u"OK", IDOK, 247, 246, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 307, 246, 50, 14),
        }});
}

}  // namespace

// The three templates do not depend on each other, so their order is free.
void RegisterRuleDialogTemplates()
{
    RegisterExportGrammarOptionsTemplate();
    RegisterOutputEditorTemplate();
    RegisterFeatureValuesTemplate();
}
