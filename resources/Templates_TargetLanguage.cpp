// Templates of the Select a Target Language view, of the prompt for a new
// language's name and of the Import Components dialog.
#include "platform/ui.h"
#include "resources/DatatblDesigns.h"
#include "resources/ResourceIds.h"

// Registers a child view for choosing and setting up a target language, and two dialogs that
// support it. The view is WS_CHILD and has no OK or Cancel, so it lives inside a parent window and
// its changes are not closed by a button of its own. The view and the import dialog use the same
// ids for the language list and Browse, so look them up through the right window. Both lists are
// sorted, so an item's index need not match the order in which it was added. In the import dialog,
// Group on the alphabet check box ends the run of five lexicon options.
void RegisterTargetLanguageTemplates()
{
    // The import commands of Word documents and SFM files stand greyed until
    // their importers are built.
    AfxRegisterTemplate({.id = IDD_SELECT_TARGET_LANGUAGE,
        .caption = u"",
        .cx = 495,
        .cy = 274,
        .style = WS_CHILD,
        .controls = {
            rc::PushButton(u"Add a New Target Language", IDC_TL_ADD_NEW_LANGUAGE, 20, 20, 210, 16),
            rc::PushButton(u"Initialize Common Features", IDC_TL_INITIALIZE_COMMON_FEATURES, 20, 44, 210, 16),
            rc::PushButton(u"Import Lexical and Grammatical Data from Word documents", IDC_TL_IMPORT_WORD_DOCUMENTS,
                20, 68, 210, 16),
            rc::PushButton(u"Import a Lexicon from an SFM file", IDC_TL_IMPORT_SFM, 20, 92, 210, 16),
            rc::PushButton(u"Import Language Components from another Zarn Project", IDC_TL_IMPORT_COMPONENTS,
                20, 116, 210, 16),
            rc::LText(u"Select a Target Language:", IDC_STATIC, 260, 12, 150, 8),
            rc::ComboBox(IDC_TL_LANGUAGE_LIST, 260, 24, 160, 150, CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP),
            rc::PushButton(u"Browse ...", IDC_TL_BROWSE, 426, 23, 50, 14),
            rc::LText(u"Name in Title Bar:", IDC_STATIC, 260, 50, 150, 8),
            rc::EditText(IDC_TL_NAME_IN_TITLE_BAR, 260, 62, 216, 14),
            rc::PushButton(u"Main Screen Picture", IDC_TL_MAIN_SCREEN_PICTURE, 260, 90, 90, 14),
            rc::EditText(IDC_TL_MAIN_IMAGE_PATH, 260, 108, 216, 14),
            rc::CheckBox(u"Center the Picture in the Frame", IDC_TL_CENTER_PICTURE, 260, 128, 180, 10),
            rc::PushButton(u"Feature Set", IDC_TL_FEATURE_SET, 20, 160, 90, 14).Hidden(),
            rc::PushButton(u"Archive", IDC_TL_ARCHIVE, 20, 180, 50, 14).Hidden(),
            rc::ComboBox(IDC_TL_ARCHIVE_LIST, 80, 180, 100, 80).Hidden(),
            rc::PushButton(u"New Version of Current Target Language", IDC_TL_NEW_VERSION, 20, 200, 160, 14).Hidden(),
            rc::PushButton(u"Import a LinguaLinks Lexicon", IDC_TL_IMPORT_LINGUALINKS, 20, 220, 160, 14).Hidden(),
            rc::PushButton(u"Import Grammar Components from a Word document", IDC_TL_IMPORT_GRAMMAR_DOCUMENT,
                20, 240, 200, 14).Hidden(),
            rc::Grid(IDC_TL_GRID, DatatblDesignFor(IDD_SELECT_TARGET_LANGUAGE, IDC_TL_GRID), 260, 160, 200, 90)
                .Hidden(),
        }});

    // A single field asks for the name, with the buttons stacked at its right: the field ends at 7
    // + 206 = 213 and the buttons start at 226. OK is the default button, so Enter in this
    // one-line field confirms the name. OK is enabled from the start, so it can be pressed while
    // the field is still empty; the template itself does not check for an empty or repeated name.
    // The import dialog registered next names its own font and size, which the other two leave at
    // the default, so its wide option texts are measured in that font.
    AfxRegisterTemplate({.id = IDD_NEW_TL_NAME,
        .caption = u"New Target Language",
        .cx = 283,
        .cy = 49,
        .controls = {
            rc::LText(u"Enter the Name of the new Target Language: ", IDC_STATIC, 7, 8, 200, 8),
            rc::EditText(IDC_NEW_TL_NAME, 7, 22, 206, 14),
            rc::DefPushButton(u"OK", IDOK, 226, 7, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 226, 26, 50, 14),
        }});

    // The radio buttons count in this order (their values 0-4), not by id.
    AfxRegisterTemplate({.id = IDD_IMPORT_ZARN_COMPONENTS,
        .caption = u"Import Components from another Zarn Language Database",
        .cx = 309,
        .cy = 218,
        .fontName = u"MS Shell Dlg",
        .fontSize = 8,
        .controls = {
            rc::LText(u"Select a Target Language:", IDC_STATIC, 10, 10, 90, 8),
            rc::ComboBox(IDC_TL_LANGUAGE_LIST, 100, 8, 140, 120, CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP),
            rc::PushButton(u"Browse ...", IDC_TL_BROWSE, 249, 7, 50, 14),
            rc::GroupBox(u"Import Lexicon", IDC_IMPORT_LEXICON_GROUP, 10, 30, 289, 86),
            rc::RadioButton(u"Entire Lexicon (Words, Concept Mappings, Features, Forms, and Form Rules)",
                IDC_IMPORT_ENTIRE_LEXICON, 20, 44, 274, 10).Group().TabStop(),
            rc::RadioButton(u"Words and Concept Mappings (no Features or Forms)", IDC_IMPORT_WORDS_AND_MAPPINGS,
                20, 58, 274, 10),
            rc::RadioButton(u"Words, Concept Mappings, and Features (no Forms)",
                IDC_IMPORT_WORDS_MAPPINGS_FEATURES, 20, 72, 274, 10),
            rc::RadioButton(u"Words, Features, Forms, and Form Rules (no Concept Mappings)",
                IDC_IMPORT_WORDS_FEATURES_FORMS, 20, 86, 274, 10),
            rc::RadioButton(u"Don't Import any Lexical Data", IDC_IMPORT_NO_LEXICON, 20, 100, 274, 10),
            rc::CheckBox(u"Import Alphabet, Phonetic Features, and Sentence Final Characters", IDC_IMPORT_ALPHABET,
                10, 126, 289, 10).Group(),
            rc::CheckBox(u"Import All Saved Target Language Text (Grammar Intro, Infected Eye, etc.)",
                IDC_IMPORT_SAVED_TEXTS, 10, 142, 289, 10),
            rc::CheckBox(u"Import Target Notes", IDC_IMPORT_NOTES, 10, 158, 289, 10),
            rc::DefPushButton(u"OK", IDOK, 190, 194, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 249, 194, 50, 14),
        }});
}
