// Templates of the shared small dialogs: the progress window, the gloss of a
// new concept, the attention prompt, the two-way choice and the phrase type
// choice.
#include "platform/ui.h"
#include "resources/ResourceIds.h"

// Registers small dialogs that several parts of the program can use. They hold no logic: the owner
// learns the answer from a button's or option's id. Only the progress window sets its own window
// style; the others take the default.
void RegisterSharedTemplates()
{
    // Shown at once when created; no close box, its owner ends it.
    AfxRegisterTemplate({.id = IDD_PROGRESS,
        .caption = u"Dialog",
        .cx = 220,
        .cy = 34,
        .style = WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_MODALFRAME | DS_SETFONT,
        .controls = {
            rc::Control(u"", IDC_PROGRESS_BAR, CtlClass::Progress, WS_BORDER, 10, 10, 200, 14),
        }});

    // "Static" is placeholder text that the caller replaces through IDC_PROMPT_TEXT. Yes returns
    // IDOK and No returns IDCANCEL, so cancelling the prompt counts as No.
    AfxRegisterTemplate({.id = IDD_PROMPT,
        .caption = u"Attention",
        .cx = 250,
        .cy = 82,
        .controls = {
            rc::CText(u"Static", IDC_PROMPT_TEXT, 10, 10, 230, 26),
            rc::CheckBox(u"Don't show this prompt again.", IDC_DONT_SHOW_AGAIN, 10, 42, 150, 10),
            rc::DefPushButton(u"Yes", IDOK, 69, 60, 50, 14),
            rc::PushButton(u"No", IDCANCEL, 131, 60, 50, 14),
        }});

    // WS_GROUP on the first option and Group on OK enclose the two options, so choosing one clears
    // the other. Neither is checked by the template.
    AfxRegisterTemplate({.id = IDD_RADIO_OPTIONS,
        .caption = u"How do you want to handle the issues?",
        .cx = 240,
        .cy = 66,
        .controls = {
            rc::RadioButton(u"View the Issues in ZARN", IDC_OPTION_FIRST, 12, 10, 216, 10, WS_GROUP | WS_TABSTOP),
            rc::RadioButton(u"Export the Issues to a File", IDC_OPTION_SECOND, 12, 24, 216, 10),
            rc::DefPushButton(u"OK", IDOK, 64, 44, 50, 14).Group(),
            rc::PushButton(u"Cancel", IDCANCEL, 126, 44, 50, 14),
        }});

    // The phrase types are push buttons, not radio buttons, so they keep no checked state; a
    // choice is known only from the id of the button clicked.
    AfxRegisterTemplate({.id = IDD_PHRASE_TYPE,
        .caption = u"Select a Phrase Type",
        .cx = 172,
        .cy = 104,
        .controls = {
            rc::PushButton(u"Noun Phrase", IDC_NOUN_PHRASE, 10, 8, 90, 14),
            rc::PushButton(u"Verb Phrase", IDC_VERB_PHRASE, 10, 26, 90, 14),
            rc::PushButton(u"Adjective Phrase", IDC_ADJECTIVE_PHRASE, 10, 44, 90, 14),
            rc::PushButton(u"Adverb Phrase", IDC_ADVERB_PHRASE, 10, 62, 90, 14),
            rc::PushButton(u"No Phrase", IDC_NO_PHRASE, 10, 82, 90, 14),
            rc::DefPushButton(u"OK", IDOK, 112, 8, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 112, 26, 50, 14),
        }});
}
