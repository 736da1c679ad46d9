#pragma once
// Resource ids of the Generate Text view: its form, its context menus and
// their commands. The view's dialogs keep their own ids beside them.

// The form view and its controls.
inline constexpr unsigned IDD_TRANSLATION_FORM = 107;
inline constexpr int IDC_TV_TEXT = 1213;               // "Text"
inline constexpr int IDC_TV_GENERATE = 1199;           // "Generate" (default)
inline constexpr int IDC_TV_CANCEL = 1137;             // "Cancel"
inline constexpr int IDC_TV_SETUP = 1235;              // "Setup" (bitmap button)
inline constexpr int IDC_TV_ANALYSIS_NOTES = 1236;     // "Analysis Notes"
inline constexpr int IDC_TV_TRANSLATION_NOTES = 1237;  // "Translation Notes"
inline constexpr int IDC_TV_EDIT_GRAMMAR = 1989;       // "Edit Grammar"
inline constexpr int IDC_TV_GRAMMAR_ISSUES = 1990;     // "Grammar Issues"
inline constexpr int IDC_TV_EXPORT_IMPORT = 1215;      // "Export / Import"
inline constexpr int IDC_TV_SCAN = 1200;               // "Scan Text for Unlinked Concepts"
inline constexpr int IDC_TV_LOAD_DIFFERENCES = 1239;   // "Load Verses that have Differences"
inline constexpr int IDC_TV_LOAD_RESIDUE = 1240;       // "Load Verses marked as Residue"
inline constexpr int IDC_TV_PASSAGE_TEXT = 1214;       // read-only passage text
inline constexpr int IDC_TV_DIFFERENCES = 1290;        // combo of verses with differences
inline constexpr int IDC_TV_MULTIPLE_TEXTS = 1443;     // "Multiple Texts"
inline constexpr int IDC_TV_PROBLEM_TEXTS = 1444;      // "Problem Texts"
inline constexpr int IDC_TV_SPIN = 1204;
inline constexpr int IDC_TV_ENGLISH_GRID = 1248;
inline constexpr int IDC_TV_SOURCE_GRID = 1247;        // never shown
inline constexpr int IDC_TV_KJV_GRID = 1249;           // never shown
inline constexpr int IDC_TV_TARGET_GRID = 1246;
inline constexpr int IDC_TV_SAVED_TARGET_GRID = 1251;
inline constexpr int IDC_TV_TARGET_LABEL = 1242;       // "Target"
inline constexpr int IDC_TV_GREEK_LABEL = 1243;        // "Greek"
inline constexpr int IDC_TV_KJV_LABEL = 1244;          // "KJV"
inline constexpr int IDC_TV_ENGLISH_LABEL = 1245;      // "Computer's English"
inline constexpr int IDC_TV_SAVED_LABEL = 1250;        // "Old Target"
inline constexpr int IDC_TV_HIDDEN_EDIT = 1366;
inline constexpr int IDC_TV_ACCESS_CODE = 1730;        // tiny static, no text

// Context menus: the first submenu of each is shown.
inline constexpr unsigned IDR_TRANSLATION_TARGET_MENU = 316;  // new target grid
inline constexpr unsigned IDR_TRANSLATION_SAVED_MENU = 317;   // saved target grid

// Their commands.
inline constexpr unsigned ID_ADD_ALL_TO_PROBLEM_TEXTS = 32938;
inline constexpr unsigned ID_CLEAR_PROBLEM_TEXTS = 32939;
inline constexpr unsigned ID_REPLACE_PROBLEM_TEXTS = 32940;
inline constexpr unsigned ID_ADD_TO_PROBLEM_TEXTS = 32941;
inline constexpr unsigned ID_REPLACE_SAVED_TEXT = 32942;
inline constexpr unsigned ID_REPLACE_SAVED_TEXT_FOR_ALL = 32943;
inline constexpr unsigned ID_REMOVE_ALL_REFERENCES = 32944;
inline constexpr unsigned ID_REPLACE_SAVED_TEXT_AND_REMOVE = 32945;
inline constexpr unsigned ID_REMOVE_REFERENCE = 32946;
inline constexpr unsigned ID_ERASE_SAVED_TEXT = 32954;
inline constexpr unsigned ID_REGENERATE_VERSE = 32955;
inline constexpr unsigned ID_SHOW_IN_DEVELOPMENT_VIEW = 32971;
inline constexpr unsigned ID_REMOVE_REFERENCES_WITHOUT_SAVED_TEXT = 32976;
inline constexpr unsigned ID_APPEND_VERSE_TO_TEXT_FILE = 32984;
inline constexpr unsigned ID_APPEND_SAVED_TEXT_TO_TEXT_FILE = 32985;
inline constexpr unsigned ID_EDIT_SAVED_TEXT = 32989;
inline constexpr unsigned ID_SHOW_WORD_DOCUMENT_TRANSLATION = 32994;
inline constexpr unsigned ID_MARK_AS_RESIDUE = 32998;
inline constexpr unsigned ID_CLEAR_RESIDUE_MARK = 32999;
inline constexpr unsigned ID_ADD_COMMENT = 33000;
inline constexpr unsigned ID_CLEAR_COMMENT = 33001;
inline constexpr unsigned ID_REMOVE_RESIDUE_REFERENCES = 33007;
inline constexpr unsigned ID_EDIT_NEW_TEXT = 33020;
inline constexpr unsigned ID_COPY_TO_GRAMMAR_ISSUE = 33021;

// Private messages of the view's modeless dialogs.
inline constexpr unsigned WM_MULTIPLE_TEXTS_CLOSED = WM_USER + 18;
inline constexpr unsigned WM_TRANSLATION_SETUP_CLOSED = WM_USER + 19;
