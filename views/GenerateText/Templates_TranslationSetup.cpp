// The Generation Setup dialog's template.
#include "platform/ui.h"
#include "views/GenerateText/GenerateTextResources.h"
#include "views/GenerateText/TranslationSetupDlg.h"

void RegisterTranslationSetupTemplates()
{
    AfxRegisterTemplate({.id = IDD_TRANSLATION_SETUP,
        .caption = u"Generation Setup",
        .cx = 307,
        .cy = 203,
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME | DS_SETFONT,
        .controls = {
            rc::GroupBox(u"Text Output Instructions", IDC_TS_OUTPUT_GROUP, 7, 7, 293, 62),
            rc::RadioButton(u"Save the Text", IDC_TS_SAVE_TEXT, 15, 20, 142, 10).Group().TabStop(),
            rc::RadioButton(u"Compare New Text with Saved Text", IDC_TS_COMPARE_TEXT, 15, 34, 142, 10),
            rc::RadioButton(u"Demo (Don't save the Text)", IDC_TS_DEMO, 15, 48, 142, 10),
            rc::CheckBox(u"Display an English Audience", IDC_TS_DISPLAY_ENGLISH, 162, 20, 133, 10).Group(),
            rc::ComboBox(IDC_TS_AUDIENCE, 162, 33, 130, 80, CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP),
            rc::CheckBox(u"Display Morpheme Tags in the Generated Text", IDC_TS_MORPHEME_TAGS, 162, 52, 133, 10)
                .Hidden(),

            rc::GroupBox(u"Rule Application", IDC_TS_RULES_GROUP, 7, 74, 293, 106),
            rc::CheckBox(u"Record References in Rules", IDC_TS_RECORD_RULE_REFS, 15, 86, 125, 10),
            rc::CheckBox(u"Count New Rules / Chapter", IDC_TS_COUNT_NEW_RULES, 27, 99, 110, 10),
            rc::PushButton(u"Display Rule Count / Chapter", IDC_TS_RULE_COUNT, 27, 112, 108, 14),
            rc::PushButton(u"Clear References from Rules", IDC_TS_CLEAR_RULE_REFS, 15, 130, 120, 14),
            rc::CheckBox(u"Record Cooccurring Constituents in Phrase Structure Rules", IDC_TS_RECORD_COOCCURRENCES,
                15, 149, 210, 10),
            rc::PushButton(u"Clear", IDC_TS_CLEAR_COOCCURRENCES, 230, 147, 40, 14).Hidden(),
            rc::CheckBox(u"Record Refs in Complex Concept Insertion Rules", IDC_TS_RECORD_CC_REFS, 15, 165, 170, 10)
                .Hidden(),
            rc::PushButton(u"Clear References from Rules", IDC_TS_CLEAR_CC_REFS, 190, 163, 105, 14).Hidden(),
            rc::CheckBox(u"Record References in Verb Forms", IDC_TS_RECORD_VERB_REFS, 142, 86, 145, 10),
            rc::PushButton(u"Clear References from Verbs", IDC_TS_CLEAR_VERB_REFS, 142, 97, 122, 14),
            rc::CheckBox(u"Prepare for a Related Language Adaptation", IDC_TS_PREPARE_ADAPTATION, 142, 115, 156, 10),
            rc::PushButton(u"Clear Adapation Data", IDC_TS_CLEAR_ADAPTATION, 142, 128, 122, 14),

            rc::DefPushButton(u"OK", IDOK, 190, 185, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 250, 185, 50, 14),
            rc::Control(u"", IDC_TS_ACCESS_CODE, CtlClass::Static, SS_LEFT | SS_NOTIFY, 1, 196, 5, 6),
        }});
}
