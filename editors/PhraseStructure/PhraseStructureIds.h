#pragma once
// Template, control and message ids of the phrase structure rule editor
// beside the frame's (editors/Frame/RuleEditorIds.h).
#include "editors/Frame/RuleEditorIds.h"

inline constexpr UINT IDD_PHRASE_STRUCTURE_RULE = 190;
inline constexpr int IDC_PS_TREE = 1261;
inline constexpr int IDC_PS_SHOW_NUMBERS = 1075;
inline constexpr int IDC_PS_INSERT_CONSTITUENT = 1319;
inline constexpr int IDC_PS_INSERT_GROUP = 1320;
inline constexpr int IDC_PS_SHOW_NAMES = 1652;
inline constexpr int IDC_PS_SHOW_FEATURES = 1653;
inline constexpr int IDC_PS_SHOW_RULE = 1654;
inline constexpr int IDC_PS_SHOW_COOCCURRENCES = 1655;
inline constexpr int IDC_PS_COOCCURRENCES = 1718;
inline constexpr int IDC_PS_COOCCURRENCE_HINT = 1721;
inline constexpr int IDC_PS_SEARCH_TEXT = 2101;
inline constexpr int IDC_PS_SEARCH_LABEL = 2102;
// The pop-up that describes what the pointer rests on, made at run time.
inline constexpr int IDC_PS_INFO_POPUP = 1998;
// The description of the entry selected in the tree, made at run time.
inline constexpr int IDC_PS_TREE_POPUP = 1997;
// The tree's 12 x 12 item images.
inline constexpr UINT IDB_PS_TREE_IMAGES = 175;
// The input structure and its buttons.
inline constexpr int IDC_PS_SHOW_STRUCTURE = 1312;
inline constexpr int IDC_PS_INPUT_GRID = 1325;
inline constexpr int IDC_PS_SUBORDINATE_CLAUSE = 1318;
inline constexpr int IDC_PS_NP = 1284;
inline constexpr int IDC_PS_VP = 1285;
inline constexpr int IDC_PS_ADJP = 1286;
inline constexpr int IDC_PS_ADVP = 1287;
inline constexpr int IDC_PS_MOVE = 1256;
inline constexpr int IDC_PS_DELETE = 1026;
inline constexpr int IDC_PS_NOT_PRESENT = 1324;
inline constexpr int IDC_PS_FEATURES = 1023;
inline constexpr int IDC_PS_INSERT_WORD = 1448;
inline constexpr int IDC_PS_ADD_WORD = 1323;

// Posted to the owner as the modeless editor closes: wParam 1 OK, 2 Cancel.
inline constexpr UINT WM_PHRASE_STRUCTURE_RULE_CLOSED = WM_USER + 11;
