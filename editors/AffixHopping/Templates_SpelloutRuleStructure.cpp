// The "Specify a Structure" template (272), in dialog units. Three labels
// are a little wider than their original units, so that the metric-
// compatible faces here do not clip them.
#include "editors/AffixHopping/AffixHoppingIds.h"
#include "editors/AffixHopping/AffixHoppingResources.h"
#include "platform/ui.h"
#include "resources/DatatblDesigns.h"

// Hands the dialog's whole layout to AfxRegisterTemplate under its id, as one description holding
// the frame, the styles and the list of controls. Nothing is shown here and no state is kept. The
// order of the controls list matters as well as their coordinates, because standard dialogs take
// tab order, radio groups and the spin button's buddy from it.
void RegisterSpelloutRuleStructureTemplate()
{
    // Used twice below, as the template's own id and as half of the key that finds the grid's
    // design, so the two can't drift apart.
    const UINT id = IDD_SPELLOUT_RULE_STRUCTURE;
    // UDS_AUTOBUDDY takes the control created just before the spin button as its buddy, so the
    // structure number box must stay directly ahead of it in the list. No alignment style is set,
    // so the spin keeps its own place: the box ends at 54 + 44 = 98 and the spin starts at 99.
    constexpr DWORD spinStyle = UDS_SETBUDDYINT | UDS_AUTOBUDDY | UDS_ARROWKEYS;
    // ES_WANTRETURN lets Enter start a new line in the comment; without it Enter would press the
    // default button, OK.
    const DWORD multiLine = WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
    // WS_GROUP on SHOULD starts a radio group that SHOULD NOT joins by following it without that
    // style, so keep the two adjacent.
    AfxRegisterTemplate({.id = id,
        .caption = u"Specify a Structure",
        .cx = 443,
        .cy = 244,
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | WS_VISIBLE,
        .controls = {
            rc::DefPushButton(u"OK", IDOK, 176, 227, 36, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 231, 227, 36, 14),
            rc::Grid(IDC_AH_STRUCTURE_GRID, DatatblDesignFor(id, IDC_AH_STRUCTURE_GRID), 7, 41, 429, 57),
            rc::PushButton(u"Subordinate Clause", IDC_AH_SUBORDINATE_CLAUSE, 19, 7, 92, 12),
            rc::PushButton(u"NP", IDC_AH_NOUN_PHRASE, 115, 7, 33, 12),
            rc::PushButton(u"VP", IDC_AH_VERB_PHRASE, 115, 21, 33, 12),
            rc::PushButton(u"AdjP", IDC_AH_ADJECTIVE_PHRASE, 155, 7, 33, 12),
            rc::PushButton(u"AdvP", IDC_AH_ADVERB_PHRASE, 155, 21, 33, 12),
            rc::PushButton(u"Insert Word", IDC_AH_INSERT_WORD, 195, 7, 50, 12),
            rc::PushButton(u"Add Word", IDC_AH_ADD_WORD, 195, 21, 50, 12),
            rc::PushButton(u"Not Present", IDC_AH_NOT_PRESENT, 252, 7, 59, 12),
            rc::PushButton(u"Optional", IDC_AH_OPTIONAL, 252, 21, 59, 12),
            rc::PushButton(u"Delete", IDC_AH_DELETE, 318, 7, 50, 12),
            rc::PushButton(u"Features", IDC_AH_FEATURES, 318, 21, 50, 12),
            rc::PushButton(u"Add Words", IDC_SS_ADD_WORDS, 375, 15, 50, 12),
            rc::RText(u"Structure:", IDC_SS_STRUCTURE_LABEL, 10, 26, 41, 10),
            rc::EditText(IDC_AH_STRUCTURE_NUMBER, 54, 24, 44, 14, ES_CENTER | ES_AUTOHSCROLL),
            rc::Control(u"", IDC_AH_STRUCTURE_SPIN, CtlClass::UpDown, spinStyle, 99, 24, 11, 14),
            rc::PushButton(u"Tag Constituent to be Deleted", IDC_SS_TAG_DELETED, 127, 101, 109, 14),
            rc::PushButton(u"Set Output Features", IDC_SS_OUTPUT_FEATURES, 244, 101, 73, 14),
            rc::PushButton(u"Specify Trigger Word", IDC_SS_TRIGGER_WORD, 360, 101, 77, 14),
            rc::PushButton(u"Initialize this Structure", IDC_SS_INITIALIZE, 64, 116, 84, 14),
            rc::PushButton(u"Copy this Structure", IDC_SS_COPY, 152, 116, 73, 14),
            rc::PushButton(u"Move this Structure", IDC_SS_MOVE, 229, 116, 73, 14),
            rc::PushButton(u"Delete this Structure", IDC_SS_DELETE_STRUCTURE, 306, 116, 73, 14),
            rc::LText(u"If this structure is found, this Spellout Rule ", IDC_SS_SENTENCE_START, 3, 140, 139, 8),
            rc::RadioButton(u"SHOULD", IDC_SS_SHOULD, 143, 136, 56, 8, WS_GROUP | WS_TABSTOP),
            rc::RadioButton(u"SHOULD NOT", IDC_SS_SHOULD_NOT, 143, 146, 63, 8),
            rc::LText(u"be applied.", IDC_SS_SENTENCE_END, 207, 140, 40, 8),
            rc::LText(u"Comment:", IDC_STATIC, 9, 153, 40, 8),
            rc::Control(u"", IDC_RULE_COMMENT, CtlClass::RichEdit, multiLine, 7, 163, 429, 58),
        }});
}
