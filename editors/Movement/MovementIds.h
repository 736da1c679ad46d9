/*
 * Gives the movement rule editor its numeric ids: a dialog template, a window message and the
 * dialog's controls. Template and code meet through these values, so a number changed on one side
 * must change on the other.
 */
#pragma once
// Template and control ids of the constituent movement rule editor beside
// the frame's (editors/Frame/RuleEditorIds.h).
#include "editors/Frame/RuleEditorIds.h"

inline constexpr UINT IDD_CONSTITUENT_MOVEMENT_RULE = 192;
// Lies in the range that starts at WM_USER, which Windows leaves to private window messages.
inline constexpr UINT WM_MOVEMENT_RULE_CLOSED = WM_USER + 10;

inline constexpr int IDC_MV_MOVED_LABEL = 1157;
inline constexpr int IDC_MV_MOVED = 1162;
inline constexpr int IDC_MV_SUBORDINATE_CLAUSE = 1318;
inline constexpr int IDC_MV_NP = 1284;
inline constexpr int IDC_MV_VP = 1285;
inline constexpr int IDC_MV_ADJP = 1286;
inline constexpr int IDC_MV_ADVP = 1287;
inline constexpr int IDC_MV_FEATURES = 1023;
inline constexpr int IDC_MV_INSERT_WORD = 1448;
inline constexpr int IDC_MV_ADD_WORD = 1323;
inline constexpr int IDC_MV_NOT_PRESENT = 1324;
inline constexpr int IDC_MV_INPUT_SIDE = 1327;
inline constexpr int IDC_MV_OUTPUT_SIDE = 1328;
inline constexpr int IDC_MV_INPUT_GRID = 1325;
inline constexpr int IDC_MV_OUTPUT_GRID = 1326;
