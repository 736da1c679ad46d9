// Templates of the word selection dialog and the lexicon setup dialog.
#include "platform/ui.h"
#include "resources/ResourceIds.h"

namespace {

// Registers two dense dialogs: one finds a word by category and search text, the other sets fonts,
// colours, row heights and lexicon columns. Small helpers build the controls that recur in the
// setup dialog, so that spins, colour swatches and alphabet samples each keep one style or design.
// The grids here take their designs from constants in this file instead of a lookup by id. Much of
// both layouts is hidden at first and shares space with other controls, so a change of position
// has to be checked against the hidden controls too.
constexpr DWORD kConceptListStyle =
    CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | CBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP;

// Returns the control by value, so a call can stand directly in a control list and still take
// Hidden, as the noun and verb form spins do. Place each call right after the edit it drives.
DialogControl SetupSpin(int id, int x, int y)
{
    // UDS_AUTOBUDDY picks the control created just before, and UDS_SETBUDDYINT writes the number
    // into it. The visible height fields are read-only, which blocks typing but not this write, so
    // the user changes them only through the spin or the arrow keys. The hidden row and column
    // counts are not read-only and accept typed digits. The x passed is the edit's right edge: 100
    // + 30 = 130 for the target row height.
    return rc::Control(u"", id, CtlClass::UpDown,
        UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS, x, y, 10, 14);
}

// The alphabet samples: one column of two rows, no heading.
const DatatblDesign kAlphabetSampleDesign{.rows = 2, .cols = 1, .headings = {u""}, .widths = {}};

// A colour swatch: one cell to click.
const DatatblDesign kColourSwatchDesign{.rows = 1, .cols = 1, .headings = {u""}, .widths = {}};

// Hands over the address of one shared design, which stays valid because the constant lives as
// long as the program. All six swatches of the source group use it, so a change to the design
// changes each of them; only id and place differ. The colour is not part of the design and has to
// be set on the grid afterwards.
DialogControl SetupGrid(int id, int x, int y, int cx, int cy) { return rc::Grid(id, &kColourSwatchDesign, x, y, cx, cy); }

// Works as the swatch helper does, but with the two-row design. Four grids use it: the target one,
// 140 units wide, and the English, Greek and Hebrew ones, 52 wide. All are 64 high, so their two
// rows have the same room. The target sample also stands for the background colour, as the label
// above it says.
DialogControl SampleGrid(int id, int x, int y, int cx, int cy) { return rc::Grid(id, &kAlphabetSampleDesign, x, y, cx, cy); }

}  // namespace

// Both dialogs leave the window style at its default and share only the standard ids: OK, Cancel
// and IDC_STATIC. A label that code must hide, move or rewrite needs an id of its own, as the
// source group's labels have.
void RegisterWordSelectionTemplates()
{
    // The category buttons are listed in a different order from the one on screen. Counted from
    // Noun as 0, Phrasal is 2 and Adjective is 4, though they stand seventh and third from the
    // left. Arrow keys and any index counted over the group follow the list order, so do not sort
    // these lines by x. The first three word lists are 25 units apart, at y 21, 46 and 71, and
    // only the first is visible at the start. Their height of 200 counts the opened list, so it
    // may pass the dialog's 143.
    AfxRegisterTemplate({.id = IDD_INSERT_WORD,
        .caption = u"Select a word.",
        .cx = 586,
        .cy = 143,
        .controls = {
            rc::PushButton(u"Search Concept Glosses", IDC_SEARCH_CONCEPT_GLOSSES, 7, 3, 92, 14),
            rc::RadioButton(u"Noun", IDC_INSERT_WORD_NOUN, 111, 5, 36, 10, WS_GROUP | WS_TABSTOP),
            rc::RadioButton(u"Verb", IDC_INSERT_WORD_VERB, 150, 5, 34, 10),
            rc::RadioButton(u"Phrasal", IDC_INSERT_WORD_PHRASAL, 389, 5, 44, 10),
            rc::RadioButton(u"Adposition", IDC_INSERT_WORD_ADPOSITION, 279, 5, 50, 10),
            rc::RadioButton(u"Adjective", IDC_INSERT_WORD_ADJECTIVE, 187, 5, 46, 10),
            rc::RadioButton(u"Adverb", IDC_INSERT_WORD_ADVERB, 236, 5, 40, 10),
            rc::RadioButton(u"Conjunction", IDC_INSERT_WORD_CONJUNCTION, 332, 5, 55, 10),
            rc::RadioButton(u"Particle", IDC_INSERT_WORD_PARTICLE, 435, 5, 44, 10),
            rc::Control(u"", IDC_INSERT_WORD_SEARCH, CtlClass::RichEdit, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
                485, 1, 91, 14),
            rc::ComboBox(IDC_INSERT_WORD_LIST, 7, 21, 572, 200, kConceptListStyle),
            rc::ComboBox(IDC_INSERT_WORD_LIST_2, 7, 46, 572, 200, kConceptListStyle).Hidden(),
            rc::ComboBox(IDC_INSERT_WORD_LIST_3, 7, 71, 572, 200, kConceptListStyle).Hidden(),
            rc::ComboBox(IDC_INSERT_WORD_MAPPED, 7, 97, 572, 200, kConceptListStyle).Hidden(),
            rc::PushButton(u"Enter a New Concept", IDC_ENTER_NEW_CONCEPT, 7, 122, 92, 14).Hidden(),
            rc::DefPushButton(u"OK", IDOK, 237, 122, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 297, 122, 50, 14),
        }});

    // The Greek rows repeat the English ones 206 units lower, and the Hebrew rows follow 84 below
    // those: the font buttons stand at y 16, 222 and 306. The last sample ends at 322 + 64 = 386,
    // inside the group's bottom at 390, so there is little room to grow. The hidden sets at the
    // end all start at y 236, under the target group, and overlap, so they cannot all be shown as
    // placed. Close carries IDCANCEL and Apply has its own id, so closing does not arrive as an
    // apply command.
    AfxRegisterTemplate({.id = IDD_LEXICON_SETUP,
        .caption = u"Lexicon and Ontology Setup",
        .cx = 475,
        .cy = 416,
        .controls = {
            rc::GroupBox(u"Target Language", IDC_SETUP_TARGET_GROUP, 10, 4, 240, 214),
            rc::PushButton(u"Target Font", IDC_SETUP_TARGET_FONT, 16, 16, 60, 14),
            rc::EditText(IDC_SETUP_TARGET_FONT_TEXT, 80, 16, 160, 14, ES_AUTOHSCROLL | ES_READONLY),
            rc::CheckBox(u"Right to Left", IDC_SETUP_RIGHT_TO_LEFT, 16, 34, 60, 10),
            // Beside "Right to Left", inside the group: below it Apply and Close stand.
            rc::CheckBox(u"Show Adaptation Navigation Controls", IDC_SETUP_ADAPTATION_NAVIGATION, 80, 34, 160, 10)
                .Hidden(),
            rc::LText(u"Background Color of Target Grids", IDC_STATIC, 16, 48, 150, 8),
            SampleGrid(IDC_SETUP_TARGET_COLOR, 16, 58, 140, 64),
            rc::LText(u"Height of Grid Rows:", IDC_STATIC, 16, 130, 80, 8),
            rc::EditText(IDC_SETUP_TARGET_ROW_HEIGHT, 100, 128, 30, 14, ES_NUMBER | ES_READONLY),
            SetupSpin(IDC_SETUP_TARGET_ROW_SPIN, 130, 128),
            rc::LText(u"Height of Edit Windows: ", IDC_STATIC, 16, 148, 80, 8),
            rc::EditText(IDC_SETUP_EDIT_HEIGHT, 100, 146, 30, 14, ES_NUMBER | ES_READONLY),
            SetupSpin(IDC_SETUP_EDIT_HEIGHT_SPIN, 130, 146),
            rc::Control(u"", IDC_SETUP_EDIT_SAMPLE, CtlClass::RichEdit, WS_BORDER | ES_READONLY, 167, 80, 47, 20),
            rc::PushButton(u"Target Alphabetizing Character Sequence", IDC_SETUP_SORTING, 16, 166, 150, 14),
            rc::GroupBox(u"Show a Column for 'Citation Forms'", IDC_SETUP_CITATION_GROUP, 16, 184, 228, 28),
            rc::CheckBox(u"Nouns", IDC_SETUP_CITATION_NOUNS, 20, 196, 36, 10),
            rc::CheckBox(u"Verbs", IDC_SETUP_CITATION_VERBS, 57, 196, 34, 10),
            rc::CheckBox(u"Adjectives", IDC_SETUP_CITATION_ADJECTIVES, 92, 196, 48, 10),
            rc::CheckBox(u"Adverbs", IDC_SETUP_CITATION_ADVERBS, 141, 196, 42, 10),
            rc::CheckBox(u"Adpositions", IDC_SETUP_CITATION_ADPOSITIONS, 184, 196, 56, 10),

            rc::GroupBox(u"Source Metalanguages", IDC_SETUP_SOURCE_GROUP, 258, 4, 210, 386),
            rc::PushButton(u"English Font", IDC_SETUP_ENGLISH_FONT, 264, 16, 60, 14),
            rc::EditText(IDC_SETUP_ENGLISH_FONT_TEXT, 328, 16, 134, 14, ES_AUTOHSCROLL | ES_READONLY),
            rc::LText(u"Height of English Grid Rows:", IDC_SETUP_ENGLISH_ROW_LABEL, 264, 38, 100, 8),
            rc::EditText(IDC_SETUP_ENGLISH_ROW_HEIGHT, 364, 36, 30, 14, ES_NUMBER | ES_READONLY),
            SetupSpin(IDC_SETUP_ENGLISH_ROW_SPIN, 394, 36),
            SampleGrid(IDC_SETUP_ENGLISH_SAMPLE, 410, 32, 52, 64),
            SetupGrid(IDC_SETUP_SOURCE_COLOR, 264, 102, 30, 14),
            rc::LText(u"Background Color of Source Grids and Semantic Molecules", IDC_SETUP_SOURCE_COLOR_LABEL, 298, 102, 164, 16),
            SetupGrid(IDC_SETUP_PRIMITIVES_COLOR, 264, 122, 30, 14),
            rc::LText(u"Background Color of Semantic Primitives", IDC_SETUP_PRIMITIVES_COLOR_LABEL, 298, 122, 164, 16),
            SetupGrid(IDC_SETUP_COMPLEX_RULES_COLOR, 264, 142, 30, 14),
            rc::LText(u"Background Color of Complex Concepts that have Insertion Rules", IDC_SETUP_COMPLEX_RULES_COLOR_LABEL, 298, 142,
                164, 16),
            SetupGrid(IDC_SETUP_COMPLEX_COLOR, 264, 162, 30, 14),
            rc::LText(u"Background Color of Complex Concepts that only occur in Vocabulary Alternates",
                IDC_SETUP_COMPLEX_COLOR_LABEL, 298, 162, 164, 16),
            SetupGrid(IDC_SETUP_INEXPLICABLE_COLOR, 264, 182, 30, 14),
            rc::LText(u"Background Color of Inexplicable Concepts", IDC_SETUP_INEXPLICABLE_COLOR_LABEL, 298, 182, 164, 16),
            SetupGrid(IDC_SETUP_MY_WORDS_COLOR, 264, 202, 30, 14),
            // One line: two would reach past the group's bottom without the Hebrew lexicon.
            rc::LText(u"Background Color of My Source Words", IDC_SETUP_MY_WORDS_COLOR_LABEL, 298, 202, 164, 8),
            rc::PushButton(u"Greek Font", IDC_SETUP_GREEK_FONT, 264, 222, 60, 14),
            rc::EditText(IDC_SETUP_GREEK_FONT_TEXT, 328, 222, 134, 14, ES_AUTOHSCROLL | ES_READONLY),
            rc::LText(u"Height of Greek Grid Rows:", IDC_SETUP_GREEK_ROW_LABEL, 264, 244, 100, 8),
            rc::EditText(IDC_SETUP_GREEK_ROW_HEIGHT, 364, 242, 30, 14, ES_NUMBER | ES_READONLY),
            SetupSpin(IDC_SETUP_GREEK_ROW_SPIN, 394, 242),
            SampleGrid(IDC_SETUP_GREEK_SAMPLE, 410, 238, 52, 64),
            rc::PushButton(u"Hebrew Font", IDC_SETUP_HEBREW_FONT, 264, 306, 60, 14),
            rc::EditText(IDC_SETUP_HEBREW_FONT_TEXT, 328, 306, 134, 14, ES_AUTOHSCROLL | ES_READONLY),
            rc::LText(u"Height of Hebrew Grid Rows:", IDC_SETUP_HEBREW_ROW_LABEL, 264, 328, 100, 8),
            rc::EditText(IDC_SETUP_HEBREW_ROW_HEIGHT, 364, 326, 30, 14, ES_NUMBER | ES_READONLY),
            SetupSpin(IDC_SETUP_HEBREW_ROW_SPIN, 394, 326),
            SampleGrid(IDC_SETUP_HEBREW_SAMPLE, 410, 322, 52, 64),

            rc::PushButton(u"Apply", IDC_SETUP_APPLY, 300, 396, 56, 15),
            rc::PushButton(u"Close", IDCANCEL, 366, 396, 56, 15),

            // Kept hidden: the OK button, the script-conversion group, the
            // extra lexicon columns and the noun and verb form layouts.
            rc::DefPushButton(u"OK", IDOK, 10, 284, 50, 14).Hidden(),
            rc::CheckBox(u"CC Table for Script", IDC_SETUP_CC_TABLE, 16, 236, 100, 10).Hidden(),
            rc::EditText(IDC_SETUP_CC_TABLE_FILE, 16, 248, 160, 14).Hidden(),
            rc::PushButton(u"Browse ...", IDC_SETUP_CC_BROWSE, 180, 248, 50, 14).Hidden(),
            rc::PushButton(u"Target Font", IDC_SETUP_CC_FONT, 16, 266, 60, 14).Hidden(),
            rc::EditText(IDC_SETUP_CC_FONT_TEXT, 80, 266, 150, 14, ES_AUTOHSCROLL | ES_READONLY).Hidden(),
            rc::CheckBox(u"Show a Column in the Target Lexicon to link Target Words to Audio Files",
                IDC_SETUP_AUDIO_COLUMN, 16, 236, 230, 10).Hidden(),
            rc::CheckBox(u"Show a Column in the Target Lexicon for Vocabulary Quiz 'Degree of Difficulty'",
                IDC_SETUP_QUIZ_COLUMN, 16, 248, 230, 10).Hidden(),
            rc::CheckBox(u"Show a Column in the Target Lexicon to Display Stems from a Related Language",
                IDC_SETUP_RELATED_COLUMN, 16, 260, 230, 10).Hidden(),
            rc::LText(u"Language's Name: ", IDC_SETUP_RELATED_LABEL, 16, 274, 60, 8).Hidden(),
            rc::Control(u"", IDC_SETUP_RELATED_NAME, CtlClass::RichEdit, WS_BORDER | WS_TABSTOP, 80, 272, 120, 14)
                .Hidden(),
            rc::GroupBox(u"Noun Forms", IDC_SETUP_NOUN_FORMS_GROUP, 16, 236, 110, 60).Hidden(),
            rc::RadioButton(u"Columns", IDC_SETUP_NOUN_COLUMNS, 22, 248, 44, 10, WS_GROUP | WS_TABSTOP).Hidden(),
            rc::RadioButton(u"Table", IDC_SETUP_NOUN_TABLE, 70, 248, 44, 10).Hidden(),
            rc::LText(u"Rows:", IDC_SETUP_NOUN_ROWS_LABEL, 22, 264, 30, 8).Hidden(),
            rc::EditText(IDC_SETUP_NOUN_ROWS, 56, 262, 30, 14, ES_NUMBER).Hidden(),
            SetupSpin(IDC_SETUP_NOUN_ROWS_SPIN, 86, 262).Hidden(),
            rc::LText(u"Columns:", IDC_SETUP_NOUN_COLUMNS_LABEL, 22, 280, 30, 8).Hidden(),
            rc::EditText(IDC_SETUP_NOUN_COLUMN_COUNT, 56, 278, 30, 14, ES_NUMBER).Hidden(),
            SetupSpin(IDC_SETUP_NOUN_COLUMNS_SPIN, 86, 278).Hidden(),
            rc::GroupBox(u"Verb Forms", IDC_SETUP_VERB_FORMS_GROUP, 130, 236, 110, 60).Hidden(),
            rc::RadioButton(u"Columns", IDC_SETUP_VERB_COLUMNS, 136, 248, 44, 10, WS_GROUP | WS_TABSTOP).Hidden(),
            rc::RadioButton(u"Table", IDC_SETUP_VERB_TABLE, 184, 248, 44, 10).Hidden(),
            rc::LText(u"Rows:", IDC_SETUP_VERB_ROWS_LABEL, 136, 264, 30, 8).Hidden(),
            rc::EditText(IDC_SETUP_VERB_ROWS, 170, 262, 30, 14, ES_NUMBER).Hidden(),
            SetupSpin(IDC_SETUP_VERB_ROWS_SPIN, 200, 262).Hidden(),
            rc::LText(u"Columns:", IDC_SETUP_VERB_COLUMNS_LABEL, 136, 280, 30, 8).Hidden(),
            rc::EditText(IDC_SETUP_VERB_COLUMN_COUNT, 170, 278, 30, 14, ES_NUMBER).Hidden(),
            SetupSpin(IDC_SETUP_VERB_COLUMNS_SPIN, 200, 278).Hidden(),
        }});
}
