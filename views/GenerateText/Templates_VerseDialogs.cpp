// Templates of the Regenerate Verse, verse sentence and New Rule Count dialogs.
#include "platform/ui.h"
#include "views/GenerateText/GenerateTextResources.h"
#include "views/GenerateText/RegenerationDlg.h"
#include "views/GenerateText/RuleCountDlg.h"
#include "views/GenerateText/TLSentenceDlg.h"

namespace {

// The rule count grid as stored: three columns, the third renamed when the
// dialog opens.
const DatatblDesign RuleCountGridDesign{.cols = 3,
    .headings = {u"Chapter", u"Transfer Rules", u"Descriptive Rules"},
    .widths = {148, 120, 100}};

// The top row shows the rule in read-only fields, with the editable verse below it. That rich edit
// has ES_WANTRETURN, so Enter starts a new line there instead of pressing the default Close
// button. Cancel, the two saved verses and their labels are created hidden.
void RegisterRegenerationTemplate()
{
    using D = CRegenerationDlg;
    // A read-only edit still lets the user select and copy its text, and ES_AUTOHSCROLL lets a
    // value longer than the field be scrolled into view.
    const DWORD readOnly = ES_AUTOHSCROLL | ES_READONLY;
    // Positions and sizes are in dialog units. The verse box runs from 7 to 482 (7 + 475), which
    // leaves the same margin of 7 at the right of the 489 wide dialog. The two saved-verse boxes
    // share one row: the left one ends at 237 (7 + 230) and the right one begins at 245.
    AfxRegisterTemplate({.id = D::IDD,
        .caption = u"Regenerate Verse",
        .cx = 489,
        .cy = 197,
        .fontName = u"MS Shell Dlg",
        .controls = {
            rc::LText(u"Rule Type:", IDC_STATIC, 7, 9, 36, 8),
            rc::EditText(D::IDC_REGEN_RULE_TYPE, 45, 7, 120, 13, readOnly),
            rc::LText(u"Syntactic Category: ", IDC_STATIC, 173, 9, 66, 8),
            rc::EditText(D::IDC_REGEN_CATEGORY, 241, 7, 90, 13, readOnly),
            rc::LText(u"Group:", IDC_STATIC, 339, 9, 24, 8),
            rc::EditText(D::IDC_REGEN_GROUP, 365, 7, 36, 13, readOnly),
            rc::LText(u"Rule:", IDC_STATIC, 409, 9, 20, 8),
            rc::EditText(D::IDC_REGEN_RULE, 431, 7, 36, 13, readOnly),
            rc::Control(u"", D::IDC_REGEN_TEXT, CtlClass::RichEdit,
                ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 7, 28, 475, 72),
            rc::LText(u"Reference:", IDC_STATIC, 7, 110, 38, 8),
            rc::EditText(D::IDC_REGEN_REFERENCE, 47, 108, 200, 13, readOnly),
            rc::PushButton(u"Regenerate Verse", D::IDC_REGENERATE, 262, 107, 74, 14),
            rc::PushButton(u"Save Verse", D::IDC_SAVE_VERSE, 344, 107, 60, 14),
            rc::LText(u"Regenerated Text is identical to the Saved Text:", IDC_STATIC, 7, 132, 170, 8),
            rc::EditText(D::IDC_REGEN_IDENTICAL, 179, 130, 30, 13, readOnly),
            rc::DefPushButton(u"Close", IDOK, 219, 176, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 279, 176, 50, 14).Hidden(),
            rc::LText(u"Saved Target Verse", D::IDC_SAVED_TARGET_LABEL, 7, 150, 200, 8).Hidden(),
            rc::Control(u"", D::IDC_SAVED_TARGET_TEXT, CtlClass::RichEdit,
                ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | ES_READONLY, 7, 160, 230, 12)
                .Hidden(),
            rc::LText(u"Saved English Verse", D::IDC_SAVED_ENGLISH_LABEL, 245, 150, 200, 8).Hidden(),
            rc::Control(u"", D::IDC_SAVED_ENGLISH_TEXT, CtlClass::RichEdit,
                ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | ES_READONLY, 245, 160, 230, 12)
                .Hidden(),
        }});
}

// At the start just the two buttons and the two text labels are visible; the annotated-text box,
// the Word document label and the audience controls are created hidden.
void RegisterSentenceTemplate()
{
    using D = CTLSentenceDlg;
    // The order of the last two entries matters. UDS_AUTOBUDDY pairs the spin control with the
    // control just before it, and UDS_SETBUDDYINT writes the spin position into that buddy, so a
    // control put between the audience number and the spin would receive the numbers instead.
    AfxRegisterTemplate({.id = D::IDD,
        .caption = u"Enter Target Language Text and its Gloss",
        .cx = 499,
        .cy = 217,
        .controls = {
            rc::DefPushButton(u"OK", IDOK, 182, 196, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 265, 196, 50, 14),
            rc::LText(u"Target Language Text", D::IDC_SENTENCE_TEXT_LABEL, 8, 10, 251, 8),
            rc::LText(u"ZARN's English", D::IDC_SENTENCE_GLOSS_LABEL, 9, 104, 350, 8),
            rc::CheckBox(u"Show Annotated Target Text", D::IDC_SHOW_ANNOTATED, 381, 10, 109, 10).Hidden(),
            rc::LText(u"Word Document's Text", D::IDC_WORD_TEXT_LABEL, 9, 195, 326, 8).Hidden(),
            rc::RText(u"Current Audience:", D::IDC_AUDIENCE_LABEL, 262, 10, 65, 10).Hidden(),
            rc::EditText(D::IDC_AUDIENCE_NUMBER, 329, 5, 13, 14, ES_CENTER | WS_BORDER | WS_TABSTOP).Hidden(),
            rc::Control(u"", D::IDC_AUDIENCE_SPIN, CtlClass::UpDown, UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS,
                344, 5, 11, 14)
                .Hidden(),
        }});
}

// Close carries IDCANCEL and there is no OK button, so the button and the Escape key end the
// dialog by the same path.
void RegisterRuleCountTemplate()
{
    using D = CRuleCountDlg;
    // The grid entry holds the address of its design, so the design must outlive the registration;
    // as a namespace-level constant it does.
    AfxRegisterTemplate({.id = D::IDD,
        .caption = u"New Rule Count",
        .cx = 298,
        .cy = 292,
        .controls = {
            rc::Grid(D::IDC_RULE_COUNT_GRID, &RuleCountGridDesign, 7, 7, 284, 259),
            rc::PushButton(u"Clear Table", D::IDC_CLEAR_RULE_COUNT, 34, 272, 62, 14),
            rc::PushButton(u"Close", IDCANCEL, 231, 272, 50, 14),
        }});
}

} // namespace

// Other code reaches the three registrations through this function, since they are in the unnamed
// namespace. It has to run before one of these dialogs is opened by its IDD.
void RegisterVerseDialogTemplates()
{
    // None of the three uses a result of another, so their order is free.
    RegisterRegenerationTemplate();
    RegisterSentenceTemplate();
    RegisterRuleCountTemplate();
}
