#pragma once
// Form 102, the source-and-target lexicon view, and its controls.
inline constexpr unsigned IDD_SOURCE_AND_TARGET_FORM = 102;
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
