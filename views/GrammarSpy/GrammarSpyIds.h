/*
 * Gives the Grammar Spy template its dialog id and the ids of its controls; the Execute Next Step
 * and Finish Generation buttons are absent because the template gives them the standard IDOK and
 * IDCANCEL.
 */
#pragma once
// Resource ids of Grammar Spy (template 270).
#include "platform/afx.h"

inline constexpr UINT IDD_GRAMMAR_SPY = 270;
inline constexpr UINT IDC_GS_STEP_MESSAGE = 1206;
inline constexpr UINT IDC_GS_STRUCTURE_GRID = 1325;
inline constexpr UINT IDC_GS_TABLE_GRID = 1304;
inline constexpr UINT IDC_GS_STRUCTURE_TREE = 1261;
inline constexpr UINT IDC_GS_STRUCTURE_LABEL = 1518;
inline constexpr UINT IDC_GS_PARTICIPANT_LABEL = 1519;
inline constexpr UINT IDC_GS_TERMINATE = 1512;
inline constexpr UINT IDC_GS_UNTIL_INPUT_FOUND = 1513;
inline constexpr UINT IDC_GS_NEXT_WORD = 1615;
inline constexpr UINT IDC_GS_NEXT_STRUCTURE = 1841;
