#pragma once
// Resource ids of the target lexicon view: its form and controls.

inline constexpr unsigned IDD_TARGET_FORM = 104;
inline constexpr int IDC_TG_CATEGORY_LABEL = 1419;     // "Syntactic Category: "
inline constexpr int IDC_TG_CATEGORY = 1002;           // category combo
inline constexpr int IDC_TG_LETTER = 1948;             // letter combo
inline constexpr int IDC_TG_SHOW_TAGS = 1073;          // "Show Tags"
inline constexpr int IDC_TG_SETUP = 1235;              // "Setup"
inline constexpr int IDC_TG_VIEW_GROUP = 1762;         // "View"
inline constexpr int IDC_TG_STEMS = 1028;              // mode 1
inline constexpr int IDC_TG_FEATURES = 1023;           // mode 3
inline constexpr int IDC_TG_FORMS = 1022;              // mode 2
inline constexpr int IDC_TG_SEMANTIC_DOMAINS = 1659;   // mode 5
inline constexpr int IDC_TG_FUNCTION_GROUP = 1842;     // "Function"
inline constexpr int IDC_TG_NEW = 1025;                // first function button
inline constexpr int IDC_TG_EDIT = 1031;               // second function button
inline constexpr int IDC_TG_SUBSET = 1026;             // third function button
inline constexpr int IDC_TG_DEFINE_GROUPS = 1027;      // "Define Groups of Forms"
inline constexpr int IDC_TG_FORM_GROUP = 1650;         // form group combo
inline constexpr int IDC_TG_GRID = 1021;               // the lexicon grid
inline constexpr int IDC_TG_EXPORT_TRIGGER = 1929;     // hidden export trigger
