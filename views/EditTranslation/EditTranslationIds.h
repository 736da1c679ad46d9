/*
 * Ties the form, its controls and the verse menu commands to the numbers that the target text view
 * uses in its message map and data exchange.
 */
#pragma once
// The resource ids of the target text view: its form, its controls and the
// verse context menu.

inline constexpr unsigned IDD_EDIT_TRANSLATION_FORM = 197;
inline constexpr unsigned IDR_EDIT_TRANSLATION_VERSE_MENU = 369;

// The form's controls.
inline constexpr int IDC_ET_TEXT = 1213;
inline constexpr int IDC_ET_CAPTION = 1214;
inline constexpr int IDC_ET_NEXT_CHAPTER = 1278;
inline constexpr int IDC_ET_PREVIOUS_CHAPTER = 1281;
inline constexpr int IDC_ET_MULTIPLE_TEXTS = 1443;
inline constexpr int IDC_ET_SETUP = 1235;
inline constexpr int IDC_ET_PRINT_TEXT = 1279;
inline constexpr int IDC_ET_EXPORT_TEXT = 1280;
inline constexpr int IDC_ET_ANALYSIS_NOTES = 1236;
inline constexpr int IDC_ET_TRANSLATION_NOTES = 1237;
inline constexpr int IDC_ET_SEARCH_TARGET = 1287;
inline constexpr int IDC_ET_SEARCH_ENGLISH = 1288;
inline constexpr int IDC_ET_FIND_REPLACE = 1114;
inline constexpr int IDC_ET_EDIT_GRAMMAR = 1989;
inline constexpr int IDC_ET_GRAMMAR_ISSUES = 1990;
inline constexpr int IDC_ET_SEARCH_STRUCTURES = 1991;
inline constexpr int IDC_ET_ANNOTATED = 1239;
inline constexpr int IDC_ET_COMPARE_WORD = 1240;
inline constexpr int IDC_ET_SPIN = 1204;
inline constexpr int IDC_ET_HIDDEN_EDIT = 1366;

// Target grids 1-5 and their labels; Computer's English grids 1-5 and theirs.
inline constexpr int IDC_ET_TARGET_GRID[5] = {2046, 2047, 1250, 1301, 1302};
// The four arrays run in parallel: index n belongs to audience n + 1 in each of them, so index 2
// gives grid 1250 and label 1243 for audience 3.
inline constexpr int IDC_ET_TARGET_LABEL[5] = {1658, 1661, 1243, 1244, 1246};
// The view's event sink map repeats the ids of both grid arrays as plain numbers, so a grid
// renumbered here must be renumbered there too, or its draw and mouse events find no handler.
inline constexpr int IDC_ET_ENGLISH_GRID[5] = {2053, 2054, 2055, 2056, 2057};
inline constexpr int IDC_ET_ENGLISH_LABEL[5] = {2048, 2049, 2050, 2051, 2052};

// The verse context menu, by position.
inline constexpr unsigned ID_ET_SHOW_IN_DEVELOPMENT_VIEW = 32972;
// The command ids are neither consecutive nor in menu order, so each needs its own message map
// entry.
inline constexpr unsigned ID_ET_REGENERATE_VERSE = 32973;
inline constexpr unsigned ID_ET_ADD_TO_PROBLEM_TEXTS = 32974;
inline constexpr unsigned ID_ET_EDIT_SAVED_TEXT = 32977;
inline constexpr unsigned ID_ET_ADD_COMMENT = 33004;
inline constexpr unsigned ID_ET_COPY_TO_GRAMMAR_ISSUE = 33022;
inline constexpr unsigned ID_ET_CLEAR_COMMENT = 33005;
inline constexpr unsigned ID_ET_WORD_TRANSLATION = 32995;
