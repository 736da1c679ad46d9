// The word morphophonemic rule editor's template and its place in the opener
// table. The four character boxes and their labels are placed again at run
// time by the order of the two words.
#include "editors/Frame/RuleEditorWindow.h"
#include "editors/Morphophonemic/WordMorphophonemicRuleDlg.h"
#include "platform/ui.h"

namespace {

// All four position grids in the template point at this one design, so a change of rows, columns
// or font here changes the four together. The template takes its address, so it has to stay at
// namespace scope, where it lives as long as the program; a local would be gone once the
// registering function returned.
const DatatblDesign PositionsGridDesign{.rows = 1, .cols = 5, .fontName = u"Arial", .fontSize = 8.25f};

// Some controls share a place on purpose. The read-only group box and the group combo have the
// same rectangle (172, 7, 170 wide), so the two are alternatives and should not be shown together.
// The position grids lie over the ends of the character boxes that face each other: a form box
// runs from 107 to 337 and its grid from 270 to 337, while an environment box and its grid both
// start at 343. Move a box and its grid together.
void RegisterWordMorphophonemicTemplates()
{
    // ES_AUTOHSCROLL lets a text longer than its box scroll sideways; without it typing would stop
    // at the right edge.
    const DWORD singleLine = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    // ES_WANTRETURN makes Enter start a new line in the comment. Without it Enter would press the
    // default button, OK, in the middle of a comment.
    const DWORD multiLine = WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
    // These boxes show text that the program sets. The person can still select and copy it but
    // can't type over it.
    const DWORD readOnly = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER;
    // A drop list takes a choice from its entries and no typed text. The height given to such a
    // combo in the template is that of the opened list, so the 100 of the trigger words list,
    // which reaches from 182 to 282, does not cover the buttons at 203 while the list is closed.
    const DWORD dropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
    // The word lists draw their items: the number in Arial, the word in the
    // target font. Their items are as tall as the target edit boxes, so the
    // buttons under them stand low enough to stay clear of them.
    const DWORD wordList = dropList | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;

    // The order of the controls matters as well as their places. A radio group runs from a button
    // with WS_GROUP to the next control that has it, so a button put between two others joins
    // their group. The two "Specify with" pairs are in opposite order: phonetic comes first for
    // the environment word, alphabetic first for the affected word, so an index within one pair
    // means the other choice in the other pair. The environment words list also has CBS_SORT, so
    // an added word's index need not follow the order of adding, unlike in the trigger words list.
    AfxRegisterTemplate({.id = IDD_WORD_MORPHOPHONEMIC_RULE,
        .caption = u"Word Morphophonemic Rule",
        .cx = 590,
        .cy = 340,
        .controls = {
            rc::LText(u"Category:", IDC_RULE_CATEGORY_LABEL, 7, 9, 34, 8),
            rc::EditText(IDC_RULE_CATEGORY, 44, 7, 90, 12, readOnly),
            rc::LText(u"Group: ", IDC_RULE_GROUP_LABEL, 145, 9, 26, 8),
            rc::EditText(IDC_RULE_GROUP, 172, 7, 170, 12, readOnly),
            rc::ComboBox(IDC_RULE_GROUP_COMBO, 172, 7, 170, 120, dropList),
            rc::PushButton(u"New Group", IDC_RULE_NEW_GROUP, 348, 6, 55, 14),
            rc::GroupBox(u"Status", IDC_RULE_STATUS_GROUP, 510, 2, 70, 26),
            rc::CheckBox(u"On", IDC_RULE_STATUS, 522, 13, 40, 10),
            rc::LText(u"Rule's Name:", IDC_RULE_NAME_LABEL, 7, 33, 50, 8),
            rc::Control(u"", IDC_RULE_NAME, CtlClass::RichEdit, singleLine, 60, 30, 343, 14),
            rc::PushButton(u"Topics", IDC_RULE_TOPICS, 410, 30, 45, 14),
            rc::ComboBox(IDC_RULE_TOPICS_COMBO, 460, 31, 120, 100, dropList),
            rc::PushButton(u"References", IDC_RULE_REFERENCES, 410, 50, 45, 14),
            rc::ComboBox(IDC_RULE_REFERENCES_COMBO, 460, 51, 120, 100, dropList),
            rc::LText(u"Comment:", IDC_RULE_COMMENT_LABEL, 7, 53, 50, 8),
            rc::Control(u"", IDC_RULE_COMMENT, CtlClass::RichEdit, multiLine, 60, 50, 343, 40),

            rc::GroupBox(u"Environment Word", -1, 7, 96, 280, 62),
            rc::RadioButton(u"Follows the affected Word", IDC_WM_FOLLOWS, 14, 108, 120, 10, WS_GROUP | WS_TABSTOP),
            rc::RadioButton(u"Precedes the affected Word", IDC_WM_PRECEDES, 14, 120, 120, 10),
            rc::RadioButton(u"Specify with Phonetic Features", IDC_WM_ENVIRONMENT_PHONETIC, 145, 108, 135, 10,
                WS_GROUP | WS_TABSTOP),
            rc::RadioButton(u"Specify with Alphabetic Characters", IDC_WM_ENVIRONMENT_ALPHABETIC, 145, 120, 135, 10),
            rc::RadioButton(u"Doesn't Change", IDC_WM_ENVIRONMENT_UNCHANGED, 14, 138, 80, 10, WS_GROUP | WS_TABSTOP),
            rc::RadioButton(u"Changes", IDC_WM_ENVIRONMENT_CHANGES, 100, 138, 60, 10),
            rc::GroupBox(u"Affected Word", -1, 295, 96, 285, 62),
            rc::RadioButton(u"Specify with Alphabetic Characters", IDC_WM_AFFECTED_ALPHABETIC, 302, 108, 135, 10,
                WS_GROUP | WS_TABSTOP),
            rc::RadioButton(u"Specify with Phonetic Features", IDC_WM_AFFECTED_PHONETIC, 302, 120, 135, 10),
            rc::PushButton(u"Phonetic Features", IDC_WM_PHONETIC_FEATURES, 450, 106, 70, 14),

            rc::LText(u"Affected Word's Features:", -1, 7, 166, 90, 8),
            rc::EditText(IDC_WM_FEATURES_TEXT, 100, 164, 140, 12, readOnly),
            rc::PushButton(u"Features", IDC_WM_AFFECTED_FEATURES, 244, 163, 43, 14),
            rc::LText(u"Trigger Words:", -1, 7, 184, 60, 8),
            rc::ComboBox(IDC_WM_TRIGGER_WORDS, 70, 182, 165, 100, wordList),
            rc::CheckBox(u"Excluded", IDC_WM_TRIGGER_EXCLUDED, 240, 184, 45, 10),
            rc::PushButton(u"Trigger Words", IDC_WM_PICK_TRIGGER_WORDS, 70, 203, 62, 14),
            rc::PushButton(u"Clear Trigger Words", IDC_WM_CLEAR_TRIGGER_WORDS, 136, 203, 80, 14),
            rc::LText(u"Excluded Morpheme Tags:", -1, 7, 224, 90, 8),
            rc::Control(u"", IDC_WM_EXCLUDED_MORPHEMES, CtlClass::RichEdit, singleLine, 100, 222, 187, 14),

            rc::LText(u"Environment Word's Features:", -1, 295, 166, 100, 8),
            rc::EditText(IDC_WM_ENVIRONMENT_FEATURES_TEXT, 395, 164, 185, 12, readOnly),
            rc::PushButton(u"Category and Features", IDC_WM_ENVIRONMENT_CATEGORY, 395, 180, 90, 14),
            rc::PushButton(u"Clear Features", IDC_WM_CLEAR_ENVIRONMENT_FEATURES, 490, 180, 60, 14),
            rc::LText(u"Environment Words:", -1, 295, 200, 70, 8),
            rc::ComboBox(IDC_WM_ENVIRONMENT_WORDS, 368, 198, 160, 100, wordList | CBS_SORT),
            rc::CheckBox(u"Excluded", IDC_WM_ENVIRONMENT_EXCLUDED, 534, 200, 45, 10),
            rc::PushButton(u"Environment Words", IDC_WM_PICK_ENVIRONMENT_WORDS, 368, 219, 75, 14),
            rc::PushButton(u"Clear Environment Words", IDC_WM_CLEAR_ENVIRONMENT_WORDS, 448, 219, 95, 14),

            rc::LText(u"", IDC_WM_ENVIRONMENT_LABEL, 350, 240, 130, 10),
            rc::LText(u"", IDC_WM_CURRENT_FORM_LABEL, 7, 256, 100, 10),
            rc::LText(u"", IDC_WM_NEW_FORM_LABEL, 7, 280, 100, 10),
            rc::Control(u"", IDC_WM_CURRENT_FORM, CtlClass::RichEdit, singleLine, 107, 254, 230, 16),
            rc::Control(u"", IDC_WM_NEW_FORM, CtlClass::RichEdit, singleLine, 107, 278, 230, 16),
            rc::Control(u"", IDC_WM_ENVIRONMENT, CtlClass::RichEdit, singleLine, 343, 254, 230, 16),
            rc::Control(u"", IDC_WM_NEW_ENVIRONMENT, CtlClass::RichEdit, singleLine, 343, 278, 230, 16),
            rc::Grid(IDC_WM_ENVIRONMENT_GRID, &PositionsGridDesign, 343, 254, 67, 15),
            rc::Grid(IDC_WM_NEW_ENVIRONMENT_GRID, &PositionsGridDesign, 343, 278, 67, 15),
            rc::Grid(IDC_WM_CURRENT_FORM_GRID, &PositionsGridDesign, 270, 254, 67, 15),
            rc::Grid(IDC_WM_NEW_FORM_GRID, &PositionsGridDesign, 270, 278, 67, 15),

            rc::DefPushButton(u"OK", IDOK, 460, 320, 55, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 525, 320, 55, 14),
        }});
}

}  // namespace

// Makes the editor available in two steps: its template under the dialog id, then a factory under
// the opener's window kind. Both are needed before the editor can be opened.
void RegisterWordMorphophonemicRuleEditors()
{
    RegisterWordMorphophonemicTemplates();
    CWindowOpeners::Register(OpenerWindow::MorphophonemicRule, [] {
        // A new window is made on every call and belongs to the caller through the unique_ptr. The
        // lambda captures nothing, so it can be kept and called long after this function has
        // returned.
        return std::unique_ptr<COpenedWindow>(std::make_unique<CRuleEditorWindow<CWordMorphophonemicRuleDlg>>());
    });
}
