/*
 * Numbers the dialog templates, controls and help topics of the setup pages. MFC finds the
 * controls by these numbers, so they have to agree with the dialog resources. Control numbers need
 * to be unique only within one page, and several are used on two.
 */
#pragma once
// Templates and controls of the development setup sheet's pages.
#include "platform/afx.h"

inline constexpr UINT IDD_DS_FONTS_PAGE = 321;     // "Fonts"
inline constexpr UINT IDD_DS_VIEWS_PAGE = 322;     // "Views"
inline constexpr UINT IDD_DS_COLORS_PAGE = 323;    // "Colors"
inline constexpr UINT IDD_DS_FEATURES_PAGE = 360;  // "Hide Features"

// Help topics of the pages.
inline constexpr int kFontsPageHelpTopic = 70;
// A page writes its topic to the document when it is initialised and again when it becomes active.
inline constexpr int kViewsPageHelpTopic = 73;
inline constexpr int kColorsPageHelpTopic = 74;
inline constexpr int kFeaturesPageHelpTopic = 75;

// ---- Fonts (321): the number boxes and their spins ----
inline constexpr int IDC_DS_LINEAR_SOURCE = 1377, IDC_DS_LINEAR_SOURCE_SPIN = 1378;
inline constexpr int IDC_DS_TREE_SOURCE = 1379, IDC_DS_TREE_SOURCE_SPIN = 1380;
inline constexpr int IDC_DS_TREE_FEATURES = 1383, IDC_DS_TREE_FEATURES_SPIN = 1384;
// 1393 is also IDC_DS_HIDE_ALL on the Hide Features page; lookups go through the page's own
// window, so the two don't meet.
inline constexpr int IDC_DS_LINEAR_TARGET = 1393, IDC_DS_LINEAR_TARGET_SPIN = 1394;
inline constexpr int IDC_DS_TREE_TARGET = 1398, IDC_DS_TREE_TARGET_SPIN = 1399;
inline constexpr int IDC_DS_LINEAR_FEATURES = 1400, IDC_DS_LINEAR_FEATURES_SPIN = 1401;
inline constexpr int IDC_DS_TOP_TEXT = 1402, IDC_DS_TOP_TEXT_SPIN = 1403;
inline constexpr int IDC_DS_GLOSS_SIZE = 1405, IDC_DS_GLOSS_SIZE_SPIN = 1406;
inline constexpr int IDC_DS_SINGLE_SENTENCE_SPIN = 1407, IDC_DS_ENTIRE_VERSE_SPIN = 1408;
inline constexpr int IDC_DS_SINGLE_SENTENCE_BAR = 1646, IDC_DS_ENTIRE_VERSE_BAR = 2015;
inline constexpr int IDC_DS_LINEAR_SOURCE_LABEL = 1436, IDC_DS_TREE_SOURCE_LABEL = 1437;
inline constexpr int IDC_DS_TARGET_FONT = 1892, IDC_DS_TARGET_FONT_TEXT = 1893;
inline constexpr int IDC_DS_EMBED_GLOSSES = 1557;
inline constexpr int IDC_DS_ALPHABETIZING = 1097, IDC_DS_LEXICON_SETUP = 1098;

// ---- Views (322) ----
inline constexpr int IDC_DS_LINEAR_OPTION = 1385, IDC_DS_TREE_OPTION = 1386;
// Kept consecutive and in this order: the Views page enables the buttons by looping from SVO to
// OSV, and a button's place in the group is the digit stored, so VSO is 2.
inline constexpr int IDC_DS_SVO = 1387, IDC_DS_SOV = 1388, IDC_DS_VSO = 1389, IDC_DS_VOS = 1390,
                     IDC_DS_OVS = 1391, IDC_DS_OSV = 1392;
inline constexpr int IDC_DS_LINEAR_VIEW = 1395, IDC_DS_TREE_VIEW = 1396;
// IDC_DS_WIDE_SCREEN ends the click range that starts at IDC_DS_LINEAR_OPTION; a Views option
// numbered outside that range needs its own message map entry.
inline constexpr int IDC_DS_STANDARD = 1397, IDC_DS_WIDE_SCREEN = 1398;
inline constexpr int IDC_DS_BRIEF_GLOSSES = 1889, IDC_DS_TARGET_GLOSSES = 1890, IDC_DS_PROMPT_COMMENTS = 1891;
// The first two form a click range of their own, and the edit button lies outside it because it
// has a separate handler.
inline constexpr int IDC_DS_SYNTACTIC_NAMES = 1756, IDC_DS_SEMANTIC_NAMES = 1757, IDC_DS_EDIT_NAMES = 1761;

// ---- Colors (323) ----
inline constexpr int IDC_DS_RULE_NUMBER = 1371, IDC_DS_RULE_SPIN = 1372;
inline constexpr int IDC_DS_FEATURES = 1373, IDC_DS_COLORS = 1374, IDC_DS_SAMPLE_GRID = 1375;
inline constexpr int IDC_DS_DESCRIPTION = 1376, IDC_DS_CLEAR_COLOR = 1452;
inline constexpr int IDC_DS_PRIMITIVES_GRID = 1722, IDC_DS_MOLECULES_GRID = 1082, IDC_DS_COMPLEX_GRID = 1083;
inline constexpr int IDC_DS_INACTIVE_GRID = 1723, IDC_DS_UNMAPPED_GRID = 1724;

// ---- Hide Features (360) ----
inline constexpr int IDC_DS_HIDE_ALL = 1393, IDC_DS_FEATURE_GRID = 1675;
