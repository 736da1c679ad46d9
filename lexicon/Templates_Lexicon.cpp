// The templates of the lexicon dialogs that other windows open.
#include "lexicon/LexiconWindows.h"
#include "lexicon/SelectTargetWordDlg.h"
#include "lexicon/SortingDlg.h"
#include "lexicon/TargetSyntacticCategoryDlg.h"
#include "platform/ui.h"

namespace {

// The grid control takes this design by address, so it must outlive the registration; at namespace
// scope it lasts as long as the program. Headings and widths pair up with the columns by position.
const DatatblDesign SequenceGridDesign{
    .cols = 2, .headings = {u"Character", u"Equivalent Characters"}, .widths = {120.0f, 250.0f}};

// The first radio button carries WS_GROUP, so the three font choices form one set, numbered 0 to 2
// in the order listed. They and their group box start hidden: they lie at y 3 to 28, on top of the
// grid that begins at y 7.
void RegisterSortingTemplate()
{
    using D = CSortingDlg;
    AfxRegisterTemplate({.id = D::IDD,
        .caption = u"Specify the alphabetical sequence ",
        .cx = 279,
        .cy = 382,
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME | DS_SETFONT,
        .controls = {
            rc::Grid(D::IDC_SEQUENCE_GRID, &SequenceGridDesign, 7, 7, 265, 270),
            rc::PushButton(u"Add a Row", D::IDC_ADD_ROW, 8, 283, 56, 14),
            rc::PushButton(u"Insert a Row", D::IDC_INSERT_ROW, 69, 283, 56, 14),
            rc::PushButton(u"Delete a Row", D::IDC_DELETE_ROW, 131, 283, 56, 14),
            rc::PushButton(u"Quick Entry", D::IDC_QUICK_ENTRY, 214, 283, 56, 14),
            rc::LText(u"Characters to be ignored when sorting:", IDC_STATIC, 8, 305, 140, 8),
            rc::RText(u"Characters that Mark Implicit Text:", IDC_STATIC, 150, 305, 121, 8),
            rc::PushButton(u"Phonetic Features", D::IDC_PHONETIC_FEATURES, 8, 338, 68, 14),
            rc::PushButton(u"Capital Letters", D::IDC_CAPITAL_LETTERS, 114, 338, 68, 14),
            rc::PushButton(u"Sort All Words", D::IDC_SORT_ALL_WORDS, 214, 338, 56, 14),
            rc::DefPushButton(u"OK", IDOK, 77, 360, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 151, 360, 50, 14),
            rc::GroupBox(u"Font", IDC_STATIC, 7, 3, 265, 25).Hidden(),
            rc::RadioButton(u"Non-unicode", D::IDC_FONT_NON_UNICODE, 24, 13, 60, 10, WS_GROUP | BS_AUTORADIOBUTTON)
                .Hidden(),
            rc::RadioButton(u"Unicode", D::IDC_FONT_UNICODE, 99, 13, 50, 10, BS_AUTORADIOBUTTON).Hidden(),
            rc::RadioButton(u"Korean, Chinese, Japanese", D::IDC_FONT_CJK, 164, 13, 100, 10, BS_AUTORADIOBUTTON)
                .Hidden(),
        }});
}

// Several controls share the same space: the category and tag lists both start at 162, 11, the tag
// list reaches across both buttons beside it, and the word list covers the new word label and the
// gloss fields. None is hidden here, so what shows at a time is left to the dialog.
void RegisterSelectTargetWordTemplate()
{
    using D = CSelectTargetWordDlg;
    // Without ES_MULTILINE these rich edits hold a single line, and ES_AUTOHSCROLL lets text
    // longer than the box scroll.
    const DWORD singleLine = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    // The category list is unsorted, so a line's index is its order of adding; the tag list has
    // CBS_SORT, so its index follows the alphabet instead. CBS_DROPDOWN also lets the user type a
    // tag that is not in the list.
    AfxRegisterTemplate({.id = D::IDD,
        .caption = u"Select a Word",
        .cx = 426,
        .cy = 101,
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME | DS_SETFONT,
        .controls = {
            rc::DefPushButton(u"OK", IDOK, 152, 78, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 222, 78, 50, 14),
            rc::RadioButton(u"Source Concepts", D::IDC_SOURCE_CONCEPTS, 12, 5, 71, 10, WS_GROUP | BS_AUTORADIOBUTTON),
            rc::RadioButton(u"Target Words", D::IDC_TARGET_WORDS, 12, 17, 59, 10, BS_AUTORADIOBUTTON),
            rc::RadioButton(u"Target Words in User Defined Categories", D::IDC_USER_DEFINED_WORDS, 12, 30, 160, 10,
                BS_AUTORADIOBUTTON),
            rc::RText(u"Syntactic Category: ", D::IDC_CATEGORY_LABEL, 86, 12, 76, 8),
            rc::ComboBox(D::IDC_CATEGORY, 162, 11, 89, 117, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
            rc::ComboBox(D::IDC_TAG, 162, 11, 165, 117, CBS_DROPDOWN | CBS_SORT | WS_VSCROLL | WS_TABSTOP),
            rc::PushButton(u"Lexical Subset", D::IDC_LEXICAL_SUBSET, 267, 10, 54, 14),
            rc::PushButton(u"New Word", D::IDC_NEW_WORD, 274, 10, 50, 14),
            rc::ComboBox(D::IDC_WORD_LIST, 8, 43, 411, 168,
                CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP),
            rc::RText(u"New Word: ", D::IDC_NEW_WORD_LABEL, 122, 46, 40, 8),
            rc::Control(u"", D::IDC_NEW_WORD_EDIT, CtlClass::RichEdit, singleLine, 51, 78, 87, 14),
            rc::LText(u"Gloss:", D::IDC_GLOSS_LABEL, 263, 47, 27, 8),
            rc::Control(u"", D::IDC_GLOSS_EDIT, CtlClass::RichEdit, singleLine, 294, 43, 124, 16),
            rc::CheckBox(u"Example Only", D::IDC_EXAMPLE_ONLY, 9, 80, 79, 8, BS_AUTOCHECKBOX | WS_TABSTOP),
        }});
}

// IDC_WORD has no control here because the dialog makes that box at start-up. The match list must
// stay unsorted: with CBS_SORT, the line number in m_selection would no longer be the item's place
// in m_candidates. CBS_HASSTRINGS keeps each line's text in the control although the dialog draws
// it.
void RegisterTargetSyntacticCategoryTemplate()
{
    using D = CTargetSyntacticCategoryDlg;
    AfxRegisterTemplate({.id = D::IDD,
        .caption = u"Select the word's Syntactic Category",
        .cx = 514,
        .cy = 119,
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME | DS_SETFONT,
        .controls = {
            rc::LText(u"Word: ", D::IDC_WORD_LABEL, 60, 20, 21, 10),
            rc::PushButton(u"Edit Word", D::IDC_EDIT_WORD, 231, 17, 50, 14),
            rc::PushButton(u"Contexts", D::IDC_CONTEXTS, 288, 17, 50, 14),
            rc::PushButton(u"New Word", D::IDC_NEW_WORD, 344, 17, 50, 14),
            rc::LText(u"Matches from Lexicon: ", IDC_STATIC, 7, 44, 74, 8),
            rc::ComboBox(D::IDC_MATCHES, 83, 41, 424, 127,
                CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP),
            rc::DefPushButton(u"OK", IDOK, 189, 99, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 273, 99, 50, 14),
        }});
}

}  // namespace

// Dialogs name their template by id alone, so this has to run before the first of them is opened.
// The order of the calls is free, as no registration uses another's result.
void RegisterLexiconDialogTemplates()
{
    RegisterTargetSyntacticCategoryTemplate();
    RegisterSortingTemplate();
    RegisterSelectTargetWordTemplate();
}
