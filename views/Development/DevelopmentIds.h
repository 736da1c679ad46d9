#pragma once
// Resource ids of the Lexicon and Grammar Development view: its form, the
// controls on it, its context menus, bitmaps and the private messages its
// windows post to it.
#include "platform/ui.h"

inline constexpr UINT IDD_DEVELOPMENT_FORM = 106;        // 895 x 290 dialog units
inline constexpr UINT IDD_SOURCE_TEXTS_PAGE = 350;       // "Word Docs and Source DBs"
inline constexpr int kDevelopmentHelpTopic = 61;
inline constexpr LRESULT kDevelopmentHelpContext = 0x2006A;

// Controls of form 106.
inline constexpr UINT IDC_DV_FEATURE_SET = 1010;            // "Feature Set"
inline constexpr UINT IDC_DV_IMPLICIT_INFO = 1011;          // "Implicit Info"
inline constexpr UINT IDC_DV_NEXT = 1110;                   // ">"
inline constexpr UINT IDC_DV_GRAMMAR_TREE = 1128;
inline constexpr UINT IDC_DV_LIBRARY_TREE = 1129;
inline constexpr UINT IDC_DV_GENERATE = 1199;               // "Generate"
inline constexpr UINT IDC_DV_INITIALIZE = 1200;             // "Initialize"
inline constexpr UINT IDC_DV_STRUCTURE_GRID = 1205;
inline constexpr UINT IDC_DV_SHOW_MORPHEMES = 1210;         // "Show Morphemes"
inline constexpr UINT IDC_DV_SHOW_TREE = 1211;              // "Show Tree"
inline constexpr UINT IDC_DV_SINGLE_SENTENCE = 1212;        // "Single Sentence"
inline constexpr UINT IDC_DV_REFERENCE = 1213;              // "Reference"
inline constexpr UINT IDC_DV_REFERENCE_TEXT = 1214;
inline constexpr UINT IDC_DV_EMBED_GLOSSES = 1215;          // "Embed Glosses"
inline constexpr UINT IDC_DV_PREVIOUS = 1228;               // "<"
inline constexpr UINT IDC_DV_EDITED_RULES_LIST = 1231;      // "Edited Rules List"
inline constexpr UINT IDC_DV_ALTERNATIVE_ANALYSES = 1232;   // "Alternative Analyses"
inline constexpr UINT IDC_DV_NO_ALTERNATIVE_ANALYSES = 1233;
inline constexpr UINT IDC_DV_SETUP = 1235;                  // "Setup"
inline constexpr UINT IDC_DV_SELECT_LANGUAGE = 1236;        // "Select a Language"
inline constexpr UINT IDC_DV_GENERATED_TEXT_GRID = 1246;
inline constexpr UINT IDC_DV_SAVE_VERSE = 1257;             // "Save Verse"
inline constexpr UINT IDC_DV_ANALYSIS_NOTES = 1264;         // "Analysis Notes"
inline constexpr UINT IDC_DV_SEARCH_REPRESENTATIONS = 1287; // "Search Semantic Representations"
inline constexpr UINT IDC_DV_HIDDEN_BUTTON = 1423;
inline constexpr UINT IDC_DV_SEARCH_GRAMMAR = 1485;         // "Search Grammar"
inline constexpr UINT IDC_DV_GRAMMAR_WIZARD = 1486;         // "Grammar Wizard"
inline constexpr UINT IDC_DV_REFRESH_GRAMMAR_TREE = 1487;   // "Refresh Grammar Tree"
inline constexpr UINT IDC_DV_COMPLEX_CONCEPTS = 1488;       // "Complex Concepts"
inline constexpr UINT IDC_DV_EXPORT_GRAMMAR = 1546;         // "Export Grammar"
inline constexpr UINT IDC_DV_OTHER_GRAMMARS = 1547;         // "Other Grammars"
inline constexpr UINT IDC_DV_TARGET_TEXT = 1646;            // rich edit: generated text
inline constexpr UINT IDC_DV_ACCESS_CODE = 1730;            // invisible notifying static
inline constexpr UINT IDC_DV_SENTENCE_EDIT = 1869;
inline constexpr UINT IDC_DV_SENTENCE_SPIN = 1870;
inline constexpr UINT IDC_DV_SHOW_GRAMMAR_LIBRARY = 1889;   // "Show Grammar Library"
inline constexpr UINT IDC_DV_GRAMMAR_ISSUES = 1905;         // "Grammar Issues"
inline constexpr UINT IDC_DV_SAVED_TEXT = 1908;             // rich edit: saved text
inline constexpr UINT IDC_DV_BREAKPOINT_TEXT = 1909;        // rich edit: breakpoint
inline constexpr UINT IDC_DV_GENERATOR_MODE = 1952;         // "Generator"
inline constexpr UINT IDC_DV_ANALYZER_MODE = 1953;          // "Analyzer"
inline constexpr UINT IDC_DV_HISTORY_BACK = 1954;           // "<"
inline constexpr UINT IDC_DV_HISTORY_FORWARD = 1955;        // ">"
inline constexpr UINT IDC_DV_COMPLEX_CONCEPTS_COMBO = 2065;
// The rule selected in the grammar tree: read-only edits and their captions.
inline constexpr UINT IDC_DV_RULE_TYPE_TEXT = 1346;
inline constexpr UINT IDC_DV_CATEGORY_TEXT = 1347;
inline constexpr UINT IDC_DV_GROUP_TEXT = 1348;
inline constexpr UINT IDC_DV_RULE_TEXT = 1349;
inline constexpr UINT IDC_DV_RULE_TYPE_CAPTION = 1468;      // "Rule Type: "
inline constexpr UINT IDC_DV_CATEGORY_CAPTION = 1469;       // "Syntactic Category: "
inline constexpr UINT IDC_DV_GROUP_CAPTION = 1470;          // "Group: "
inline constexpr UINT IDC_DV_RULE_CAPTION = 1471;           // "Rule: "

// Context menus: 287 on the structure grid, 372 on the generated text,
// 373 on the saved text.
inline constexpr UINT IDR_DEVELOPMENT_WORD_MENU = 287;
inline constexpr UINT IDR_DEVELOPMENT_TARGET_TEXT_MENU = 372;
inline constexpr UINT IDR_DEVELOPMENT_SAVED_TEXT_MENU = 373;

// Commands of menu 287, in the menu's order.
inline constexpr UINT ID_DV_MAP_CONCEPT = 32914;              // "Map this Concept to Target Words"
inline constexpr UINT ID_DV_GRAMMAR_SPY_ON_WORD = 32910;      // "Invoke Grammar Spy on this Word"
inline constexpr UINT ID_DV_EDIT_TARGET_WORD = 32911;         // "Edit Target Word"
inline constexpr UINT ID_DV_SHOW_CONCEPT_OCCURRENCES = 32912;
inline constexpr UINT ID_DV_SHOW_CONCEPT_TRANSFER_RULES = 32913;
inline constexpr UINT ID_DV_SHOW_DESCRIPTIVE_RULES = 32915;
inline constexpr UINT ID_DV_SHOW_RULES_APPLIED = 32916;
inline constexpr UINT ID_DV_EDIT_VERB_THETA_GRID_RULE = 32929;
inline constexpr UINT ID_DV_EDIT_ADJECTIVE_THETA_GRID_RULE = 32947;
inline constexpr UINT ID_DV_BUILD_INPUT_STRUCTURE = 32930;
inline constexpr UINT ID_DV_COPY_TO_MY_EXAMPLES = 32956;
// Commands of menus 372 and 373.
inline constexpr UINT ID_DV_RETRIEVE_DOCUMENT_TEXT = 33006;
inline constexpr UINT ID_DV_COMPARE_IGNORING_TARGET = 33008;
inline constexpr UINT ID_DV_COMPARE_IGNORING_SAVED = 33009;
inline constexpr UINT ID_DV_SELECT_ENGLISH_AUDIENCE = 33019;

// Bitmaps.
inline constexpr UINT IDB_DV_TREE_IMAGES = 175;             // 12 x 12 tree item images
inline constexpr UINT IDB_DV_NO_ALTERNATIVES = 337;
inline constexpr UINT IDB_DV_HAS_ALTERNATIVES = 338;
inline constexpr UINT IDB_DV_HAS_NOTES = 314;               // "Analysis Notes" with notes
inline constexpr UINT IDB_DV_NO_NOTES = 315;

// Private messages posted to the view when one of its windows closes
// (wParam 1 after OK, 2 after Cancel or when the window is destroyed).
inline constexpr UINT WM_DV_RESTRUCTURING_RULE_CLOSED = WM_USER + 5;
inline constexpr UINT WM_DV_AGREEMENT_RULE_CLOSED = WM_USER + 7;
inline constexpr UINT WM_DV_SPELLOUT_RULE_CLOSED = WM_USER + 8;
inline constexpr UINT WM_DV_CLITIC_RULE_CLOSED = WM_USER + 9;
inline constexpr UINT WM_DV_MOVEMENT_RULE_CLOSED = WM_USER + 10;
inline constexpr UINT WM_DV_PHRASE_STRUCTURE_RULE_CLOSED = WM_USER + 11;
inline constexpr UINT WM_DV_FIND_REPLACE_RULE_CLOSED = WM_USER + 12;
inline constexpr UINT WM_DV_LEXICAL_RULES_CLOSED = WM_USER + 15;
inline constexpr UINT WM_DV_MORPHOPHONEMIC_RULE_CLOSED = WM_USER + 16;
inline constexpr UINT WM_DV_FEATURE_SET_CLOSED = WM_USER + 21;
inline constexpr UINT WM_DV_STRUCTURE_SEARCH_CLOSED = WM_USER + 22;
inline constexpr UINT WM_DV_GRAMMAR_WIZARD_CLOSED = WM_USER + 23;
inline constexpr UINT WM_DV_ANALYSIS_NOTES_CLOSED = WM_USER + 24;
inline constexpr UINT WM_DV_RELATIVE_CLAUSE_CLOSED = WM_USER + 25;
inline constexpr UINT WM_DV_ALTERNATE_ANALYSES_CLOSED = WM_USER + 27;
inline constexpr UINT WM_DV_HIDE_FEATURES_CLOSED = WM_USER + 30;
inline constexpr UINT WM_DV_SPEECH_STYLES_CLOSED = WM_USER + 31;
inline constexpr UINT WM_DV_TENSE_ASPECT_MOOD_CLOSED = WM_USER + 32;
inline constexpr UINT WM_DV_AFFIX_HOPPING_RULE_CLOSED = WM_USER + 33;
inline constexpr UINT WM_DV_THING_THING_CLOSED = WM_USER + 34;
inline constexpr UINT WM_DV_SETUP_CLOSED = WM_USER + 36;
inline constexpr UINT WM_DV_LIST_PICKER_CLOSED = WM_USER + 38;
inline constexpr UINT WM_DV_GRAMMAR_SEARCH_CLOSED = WM_USER + 39;
inline constexpr UINT WM_DV_SETUP_APPLIED = WM_USER + 40;
inline constexpr UINT WM_DV_WORD_LIST_CLOSED = WM_USER + 41;
inline constexpr UINT WM_DV_MAPPINGS_CLOSED = WM_USER + 45;
inline constexpr UINT WM_DV_EXPORT_GRAMMAR_OPTIONS = WM_USER + 46;

// Grid events the view handles.
inline constexpr int kGridEventOwnerDraw = 54;
inline constexpr int kGridEventMouseMove = -606;
inline constexpr int kGridEventCleared = 3;
inline constexpr int kGridEventCellsForgotten = 4;
inline constexpr int kGridEventClick = 50;
inline constexpr int kGridEventDblClick = 51;
inline constexpr int kGridEventMouseDown = 53;
