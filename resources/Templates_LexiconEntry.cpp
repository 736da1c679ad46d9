// Templates of the modifier dialog and of the gloss and comment dialog (with
// its context menu). Both dialogs place their fields in pixels when they open;
// these places are their starting layout.
#include "platform/ui.h"
#include "resources/ResourceIds.h"

void RegisterLexiconEntryTemplates()
{
    // Without ES_MULTILINE, Enter is left to the dialog and presses the default button, OK.
    // ES_AUTOHSCROLL lets the text grow past the visible width of the box.
    const DWORD singleLine = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    // ES_WANTRETURN makes Enter start a new line in these boxes; without it, Enter would press OK
    // and close the dialog in the middle of typing.
    const DWORD multiLine = WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;

    // The tag box is CBS_DROPDOWN, so the user may type a tag that is not in the list, and there
    // may be no selected index to read. CBS_SORT also means an index does not give the order in
    // which tags were added.
    AfxRegisterTemplate({.id = IDD_INSERT_CONSTITUENT,
        .caption = u"Insert a modifying word, phrase or clause",
        .cx = 267,
        .cy = 103,
        .controls = {
            rc::RText(u"Modifier:", IDC_MODIFIER_LABEL, 2, 13, 32, 8),
            rc::Control(u"", IDC_MODIFIER_WORDS, CtlClass::RichEdit, singleLine, 37, 9, 225, 18),
            rc::LText(u"Tag: ", IDC_MODIFIER_TAG_LABEL, 17, 40, 17, 11),
            rc::ComboBox(IDC_MODIFIER_TAG, 37, 38, 225, 80, CBS_DROPDOWN | CBS_SORT | WS_VSCROLL | WS_TABSTOP),
            rc::RText(u"Gloss:", IDC_MODIFIER_GLOSS_LABEL, 2, 63, 32, 8),
            rc::Control(u"", IDC_MODIFIER_GLOSS, CtlClass::RichEdit, singleLine, 37, 60, 225, 13),
            rc::DefPushButton(u"OK", IDOK, 150, 82, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 210, 82, 50, 14),
        }});

    // The audio file box is read-only and has no tab stop: its text comes from code, not from
    // typing. The group box spans y 160 to 260 and only draws a frame; the audio controls are its
    // siblings, so moving the group means moving each of them too, and OK and Cancel at 264 must
    // stay below it.
    AfxRegisterTemplate({.id = IDD_NEW_WORD_GLOSS,
        .caption = u"Enter a Gloss and Comment for this Stem",
        .cx = 405,
        .cy = 284,
        .controls = {
            rc::LText(u"Gloss:", IDC_GLOSS_LABEL, 7, 7, 60, 8),
            rc::Control(u"", IDC_GLOSS_TEXT, CtlClass::RichEdit, multiLine, 7, 17, 390, 24),
            rc::LText(u"Comment:", IDC_COMMENT_LABEL, 7, 46, 60, 8),
            rc::Control(u"", IDC_COMMENT_TEXT, CtlClass::RichEdit, multiLine, 7, 56, 390, 36),
            rc::LText(u"Sample Sentences:", IDC_THIRD_LABEL, 7, 96, 100, 8),
            rc::Control(u"", IDC_THIRD_TEXT, CtlClass::RichEdit, multiLine, 7, 106, 390, 48),
            rc::GroupBox(u"Audio File", IDC_AUDIO_GROUP, 7, 160, 390, 100),
            rc::PushButton(u"Specify Audio File", IDC_SPECIFY_AUDIO_FILE, 15, 172, 75, 14),
            rc::Control(u"", IDC_AUDIO_FILE, CtlClass::RichEdit, WS_BORDER | ES_MULTILINE | ES_AUTOHSCROLL | ES_READONLY, 95, 172, 230, 14),
            rc::PushButton(u"Play Audio File", IDC_PLAY_AUDIO_FILE, 330, 172, 60, 14),
            rc::RText(u"English Text:", IDC_AUDIO_ENGLISH_LABEL, 10, 195, 48, 8),
            rc::Control(u"", IDC_AUDIO_ENGLISH_TEXT, CtlClass::RichEdit, multiLine, 61, 192, 330, 14),
            rc::RText(u"Target Text:", IDC_AUDIO_TARGET_LABEL, 10, 232, 48, 8),
            rc::Control(u"", IDC_AUDIO_TARGET_TEXT, CtlClass::RichEdit, multiLine, 61, 226, 330, 18),
            rc::DefPushButton(u"OK", IDOK, 180, 264, 47, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 350, 264, 47, 14),
        }});

    // A context menu is shown from a submenu, so both commands sit inside one outer popup. Its
    // caption, "Popup", is not displayed when that submenu is tracked.
    AfxRegisterMenu({.id = IDR_GLOSS_CONTEXT_MENU,
        .items = {rc::Popup(u"Popup",
            {rc::MenuItem(u"Insert a Comment from your selected Word Document", ID_INSERT_WORD_DOCUMENT_COMMENT),
                rc::MenuItem(u"Insert the Current Reference", ID_INSERT_CURRENT_REFERENCE)})}});
}
