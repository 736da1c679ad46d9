/*
 * Numbers the form, controls, picture, shortcut menus and commands of the view, so that its code
 * and the resource script name the same things. Each value has to equal the one the resources use,
 * or the control or command is not found. UINT comes from the Windows headers, which must be
 * included before this one.
 */
#pragma once
// Form 102, the source-and-target lexicon view, and its controls.
inline constexpr unsigned IDD_SOURCE_AND_TARGET_FORM = 102;
// This number and 1001 recur in the names of the grid event handlers, such as
// OnScrollButton41Grid1000 and OnDrawCellGrid1001, so renumbering a grid leaves those names
// misleading.
inline constexpr int IDC_ST_CONCEPTS_GRID = 1000;
inline constexpr int IDC_ST_STEMS_GRID = 1001;
inline constexpr int IDC_ST_CATEGORY = 1002;
inline constexpr int IDC_ST_LEXICAL_TEXT = 1009;
inline constexpr int IDC_ST_TEXT_RANGE = 1010;
inline constexpr int IDC_ST_NEW_TARGET_STEM = 1019;
inline constexpr int IDC_ST_NEW_SOURCE_CONCEPT = 1020;
inline constexpr int IDC_ST_CONCEPT_SUBSETS = 1026;
inline constexpr int IDC_ST_ENTER_STEM_SET = 1027;
inline constexpr int IDC_ST_EXPORT_CONCEPTS = 1280;
inline constexpr int IDC_ST_CATEGORY_LABEL = 1419;
inline constexpr int IDC_ST_SETUP = 1434;
inline constexpr int IDC_ST_SOURCE_LETTER = 1947;
inline constexpr int IDC_ST_TARGET_LETTER = 1948;
inline constexpr int IDC_ST_HIERARCHY = 1966;
inline constexpr int IDC_ST_LIST = 1967;
inline constexpr int IDC_ST_CONCEPT_TREE = 1968;
// The 12 x 12 picture beside each item of the concept tree.
inline constexpr UINT IDB_ST_TREE_IMAGES = 175;

// The concept and stem shortcut menus and their commands.
inline constexpr unsigned IDR_ST_CONCEPT_MENU = 288;
inline constexpr unsigned IDR_ST_STEM_MENU = 289;
// Menu commands stay in the range MFC sets aside for them, 0x8000 to 0xDFFF; 32918 is 0x8096.
inline constexpr UINT ID_ST_MAP_CONCEPT = 32918;
inline constexpr UINT ID_ST_CONCEPT_OCCURRENCES = 32919;
inline constexpr UINT ID_ST_CONCEPT_TRANSFER_RULES = 32920;
inline constexpr UINT ID_ST_CONCEPT_LEXICAL_INFORMATION = 32921;
inline constexpr UINT ID_ST_CONCEPT_GLOSS = 32922;
inline constexpr UINT ID_ST_CONCEPT_MAPPINGS = 32923;
inline constexpr UINT ID_ST_EDIT_TARGET_STEM = 32924;
inline constexpr UINT ID_ST_EDIT_STEM_FEATURES = 32925;
inline constexpr UINT ID_ST_EDIT_STEM_GLOSS = 32926;
inline constexpr UINT ID_ST_CONCEPTS_OF_STEM = 32927;
inline constexpr UINT ID_ST_ALL_CONCEPTS = 32928;
// The command numbers have gaps, so a handler range from first to last would also cover numbers
// without a command here.
inline constexpr UINT ID_ST_DELETE_TARGET_STEM = 32950;
inline constexpr UINT ID_ST_DELETE_SOURCE_WORD = 32951;
inline constexpr UINT ID_ST_EDIT_SOURCE_WORD = 32952;
inline constexpr UINT ID_ST_CONCEPT_LEVEL = 32968;
inline constexpr UINT ID_ST_THETA_GRID_RULE = 32970;
inline constexpr UINT ID_ST_ARGUMENT_STRUCTURE = 32979;
inline constexpr UINT ID_ST_EXHAUSTIVE_LIST = 32983;
inline constexpr UINT ID_ST_FIND_IN_HIERARCHY = 32986;
inline constexpr UINT ID_ST_SEARCH_CONCEPT = 32988;
inline constexpr UINT ID_ST_CORRECT_MAPPINGS = 32997;
