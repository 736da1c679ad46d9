/*
 * Gives the form's template, its two popup menus and the view one set of numbers for the same
 * controls, commands and pictures. The numbers follow no order inside most groups, so code has to
 * name each control and cannot step through a group by adding one.
 */
#pragma once
// The Proposition Analysis form (108), its controls and pictures.
#include "platform/afx.h"

inline constexpr UINT IDD_PROPOSITION_ANALYSIS_FORM = 108;
// The two buttons, IDC_PA_COPY and IDC_PA_PASTE, have empty captions in the template, so these
// pictures are all that tells them apart.
inline constexpr UINT IDB_PA_COPY = 211;   // the Copy button's picture
inline constexpr UINT IDB_PA_PASTE = 212;  // the Paste button's picture

// Verse, grids and texts
inline constexpr int IDC_PA_VERSE_TEXT = 1908;
inline constexpr int IDC_PA_UPPER_GRID = 1205;
// Starts in exactly the same rectangle as the upper grid; the two are seen side by side only after
// one has been moved.
inline constexpr int IDC_PA_LOWER_GRID = 1206;
inline constexpr int IDC_PA_INFO_LINE = 1646;
inline constexpr int IDC_PA_RULE_TREE = 1128;
inline constexpr int IDC_PA_THING_LIST_GRID = 1234;
inline constexpr int IDC_PA_REFERENCE_TEXT = 1214;
inline constexpr int IDC_PA_PASSAGE_TEXT = 1215;
inline constexpr int IDC_PA_COMPARE_COMBO = 1290;
inline constexpr int IDC_PA_GRID_SPIN = 1204;
inline constexpr int IDC_PA_PROPOSITION_SPIN = 1870;
inline constexpr int IDC_PA_SAVED_ANALYSIS_LABEL = 1888;
inline constexpr int IDC_PA_NEW_ANALYSIS_LABEL = 1889;
// A static without text. It has SS_NOTIFY in the template, since a static sends its parent no
// click notification without that style.
inline constexpr int IDC_PA_ACCESS_CODE = 1730;

// Navigation and saving
inline constexpr int IDC_PA_SAVE_ANALYSIS = 1111;
inline constexpr int IDC_PA_NEXT = 1110;
inline constexpr int IDC_PA_PREVIOUS = 1228;
inline constexpr int IDC_PA_REFERENCE = 1213;
inline constexpr int IDC_PA_SEARCH_VERSES = 1125;
inline constexpr int IDC_PA_CANCEL = 1818;

// The lower grid's menu while verses are compared
inline constexpr unsigned IDR_PA_COMPARE_MENU = 319;
// Menu commands here lie above 32767 and need an unsigned 16-bit or a wider type: in a signed
// short, 32960 would become -32576.
inline constexpr UINT ID_PA_REPLACE_SAVED_ANALYSIS = 32960;
inline constexpr UINT ID_PA_REMOVE_DIFFERENCE = 32961;
inline constexpr UINT ID_PA_ANALYZE_AND_COMPARE_AGAIN = 32962;
inline constexpr UINT ID_PA_SHOW_COMPARED_VERSE = 32963;
inline constexpr UINT ID_PA_SAVE_ONLY_THIS_WORD = 32964;
inline constexpr UINT ID_PA_SAVE_AS_BEST_ANALYSIS = 32965;

// Check boxes and the hidden radio pair
inline constexpr int IDC_PA_SINGLE_SENTENCE = 1212;
inline constexpr int IDC_PA_COMPARE = 1887;
inline constexpr int IDC_PA_RECORD_REFERENCES = 1890;
// Generator and Analyzer are one radio group. The choice counts from the control that carries
// WS_GROUP, so Generator is 0 and Analyzer 1 as long as the template keeps their order.
inline constexpr int IDC_PA_GENERATOR = 1952;
inline constexpr int IDC_PA_ANALYZER = 1953;

// Rule position
inline constexpr int IDC_PA_RULE_TYPE_LABEL = 1468;
inline constexpr int IDC_PA_RULE_TYPE_FIELD = 1346;
inline constexpr int IDC_PA_GROUP_LABEL = 1133;
inline constexpr int IDC_PA_GROUP_FIELD = 1351;
inline constexpr int IDC_PA_RULE_LABEL = 1906;
inline constexpr int IDC_PA_RULE_FIELD = 1352;

// The analyzer
inline constexpr int IDC_PA_PASSAGE = 1848;
inline constexpr int IDC_PA_STAGE1 = 1849;
inline constexpr int IDC_PA_STAGE2 = 1850;
inline constexpr int IDC_PA_STAGE3 = 1851;
// Two buttons bear the caption "Analyze": this one in the editing block and IDC_PA_ANALYZE_HIDDEN
// in the top row. Look them up by number, not by caption.
inline constexpr int IDC_PA_ANALYZE = 1746;
inline constexpr int IDC_PA_ANALYZE_HIDDEN = 1748;
inline constexpr int IDC_PA_GENERATE = 1747;
inline constexpr int IDC_PA_REANALYZE = 1749;
// Not the top row's IDC_PA_SAVE_ANALYSIS. This button is created hidden in the very place of
// IDC_PA_ONTOLOGY, so showing it means hiding or moving that one.
inline constexpr int IDC_PA_SAVE = 1847;
inline constexpr int IDC_PA_ONTOLOGY = 1750;

// Structure editing
inline constexpr int IDC_PA_INSERT_A_STRUCTURE = 1272;
inline constexpr int IDC_PA_EPISODE = 1350;
inline constexpr int IDC_PA_PARAGRAPH = 1349;
inline constexpr int IDC_PA_PROPOSITION = 1141;
inline constexpr int IDC_PA_SUBORDINATE_PROP = 1224;
inline constexpr int IDC_PA_NP = 1140;
inline constexpr int IDC_PA_VP = 1225;
inline constexpr int IDC_PA_ADJP = 1226;
inline constexpr int IDC_PA_ADVP = 1227;
inline constexpr int IDC_PA_COMPLEX_PAIRINGS = 1223;
inline constexpr int IDC_PA_INSERT_WORD = 1025;
inline constexpr int IDC_PA_DELETE_WORDS = 1026;
inline constexpr int IDC_PA_MOVE_WORDS = 1222;
inline constexpr int IDC_PA_REPLACE_WORD = 1249;
inline constexpr int IDC_PA_SEARCH_GRAMMAR = 1485;
inline constexpr int IDC_PA_COPY = 1255;
inline constexpr int IDC_PA_PASTE = 1256;
inline constexpr int IDC_PA_SENSES = 1027;
inline constexpr int IDC_PA_FEATURES = 1023;
inline constexpr int IDC_PA_THING_LIST = 1347;
inline constexpr int IDC_PA_DIRECT_SPEECH = 1486;
inline constexpr int IDC_PA_TOGGLE_EXPLICIT = 1230;

// Texts, notes and the rest of the top row
inline constexpr int IDC_PA_PRINT = 1279;
inline constexpr int IDC_PA_ANALYSIS_NOTES = 1231;
inline constexpr int IDC_PA_SOURCE_NOTES = 1232;
inline constexpr int IDC_PA_EDIT_TEXT = 1442;
inline constexpr int IDC_PA_APPEND_TEXT = 1443;
inline constexpr int IDC_PA_TRANSFER_RULES = 1348;
inline constexpr int IDC_PA_PRISTINE = 1229;
inline constexpr int IDC_PA_IMPORT_XML = 1280;
inline constexpr int IDC_PA_CLEAR_REFERENCES = 1439;

// The concept menu of the upper grid's words and its commands.
inline constexpr unsigned IDR_PA_CONCEPT_MENU = 318;
// The commands of this menu and of the comparison menu reach the same view, so a new number must
// be free in both: 32960 to 32965 are taken by the other menu.
inline constexpr int ID_PA_COPY_CONCEPT_TO_RULE = 32958;
inline constexpr int ID_PA_EDIT_CONCEPT_ARGUMENT_STRUCTURE = 32979;
inline constexpr int ID_PA_SHOW_CONCEPT_OCCURRENCES = 32981;
inline constexpr int ID_PA_EDIT_CONCEPT_GLOSS = 32987;
inline constexpr int ID_PA_EDIT_CONCEPT_LEVEL = 33011;
