#pragma once
// Template, control and bitmap ids of the clitic rule editor beside the
// frame's (editors/Frame/RuleEditorIds.h).
#include "editors/Frame/RuleEditorIds.h"

inline constexpr UINT IDD_CLITIC_RULE = 185;
inline constexpr UINT WM_CLITIC_RULE_CLOSED = WM_USER + 9;

// The clitic, its tag and gloss.
inline constexpr int IDC_CL_TAG_LABEL = 1175;
inline constexpr int IDC_CL_TAG = 1565;
inline constexpr int IDC_CL_CLITIC_LABEL = 1174;
inline constexpr int IDC_CL_CLITIC = 1564;
inline constexpr int IDC_CL_GLOSS_LABEL = 1981;
inline constexpr int IDC_CL_GLOSS = 1560;
inline constexpr int IDC_CL_ATTACHES = 1075;
// Clitic Type and the kind of rule.
inline constexpr int IDC_CL_TYPE_GROUP = 1176;
inline constexpr int IDC_CL_PRE_CLITIC = 1171;
inline constexpr int IDC_CL_SECOND_POSITION = 1172;
inline constexpr int IDC_CL_POST_CLITIC = 1173;
inline constexpr int IDC_CL_KIND_GROUP = 1136;  // "Type of Rule": Simple or Table
inline constexpr int IDC_CL_SIMPLE = 1977;
inline constexpr int IDC_CL_TABLE = 1302;
// The structure grids and the optional structure's buttons.
inline constexpr int IDC_CL_LOWER_GRID = 1325;
inline constexpr int IDC_CL_UPPER_GRID = 1326;
inline constexpr int IDC_CL_OPTIONAL_GROUP = 1755;
inline constexpr int IDC_CL_SHOW_STRUCTURE = 1312;
inline constexpr int IDC_CL_SUBORDINATE_CLAUSE = 1318;
inline constexpr int IDC_CL_NP = 1284;
inline constexpr int IDC_CL_VP = 1285;
inline constexpr int IDC_CL_ADJP = 1286;
inline constexpr int IDC_CL_ADVP = 1287;
inline constexpr int IDC_CL_FEATURES = 1023;
inline constexpr int IDC_CL_INSERT_WORD = 1448;
inline constexpr int IDC_CL_ADD_WORD = 1323;
inline constexpr int IDC_CL_NOT_PRESENT = 1324;
inline constexpr int IDC_CL_DELETE = 1026;
// The table.
inline constexpr int IDC_CL_TABLE_GRID = 1304;
inline constexpr int IDC_CL_ADD_COLUMN = 1062;
inline constexpr int IDC_CL_ADD_ROW = 1061;
inline constexpr int IDC_CL_MOVE_COLUMN = 1064;
inline constexpr int IDC_CL_MOVE_ROW = 1068;
