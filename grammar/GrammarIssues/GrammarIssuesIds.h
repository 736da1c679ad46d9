/*
 * Ties the template and the code that handles its controls to the same numbers: the template
 * creates each control under one of these ids, and a lookup by id finds it again. No two controls
 * here share a number, and a new one has to keep it so. The numbers follow neither the screen nor
 * the tab order.
 */
#pragma once
// The Grammar Issues dialog (template 362): its template id and controls.
#include "platform/afx.h"

// Together with IDC_GI_GRID this is also the key by which the template looks up the grid's design,
// so a change to either number changes that lookup as well.
inline constexpr UINT IDD_GRAMMAR_ISSUES = 362;

inline constexpr int IDC_GI_COMMENT = 1557;
inline constexpr int IDC_GI_NAME = 1559;
inline constexpr int IDC_GI_GENERATED = 1853;
inline constexpr int IDC_GI_SAVED = 1560;
inline constexpr int IDC_GI_GRID = 1325;
inline constexpr int IDC_GI_DELETE_WORD = 1715;
inline constexpr int IDC_GI_INSERT_WORD = 1448;
inline constexpr int IDC_GI_FEATURES = 1023;
inline constexpr int IDC_GI_ADVP = 1287;
inline constexpr int IDC_GI_ADJP = 1286;
inline constexpr int IDC_GI_VP = 1285;
inline constexpr int IDC_GI_NP = 1284;
inline constexpr int IDC_GI_SUBORDINATE_CLAUSE = 1318;
inline constexpr int IDC_GI_MAIN_CLAUSE = 1319;
inline constexpr int IDC_GI_NOMINAL_INDICES = 1320;
inline constexpr int IDC_GI_INPUT_EDITOR = 1259;
inline constexpr int IDC_GI_DIFFERENCES = 1290;
inline constexpr int IDC_GI_ISSUE = 1291;
inline constexpr int IDC_GI_HIDE_FEATURES = 1393;
inline constexpr int IDC_GI_COUNTER = 1521;
inline constexpr int IDC_GI_STRUCTURE_SPIN = 1522;
inline constexpr int IDC_GI_RANGE_START = 1911;
inline constexpr int IDC_GI_RANGE_END = 1912;
inline constexpr int IDC_GI_RANGE_START_SPIN = 1913;
inline constexpr int IDC_GI_RANGE_END_SPIN = 1914;
// These four and the Delete Structures button are created hidden.
inline constexpr int IDC_GI_DELETE_START = 1915;
inline constexpr int IDC_GI_DELETE_START_SPIN = 1916;
inline constexpr int IDC_GI_DELETE_END = 1917;
inline constexpr int IDC_GI_DELETE_END_SPIN = 1918;
inline constexpr int IDC_GI_IDENTICAL = 1215;
inline constexpr int IDC_GI_GENERATE = 1747;
inline constexpr int IDC_GI_GENERATE_STRUCTURES = 1749;
inline constexpr int IDC_GI_INITIALIZE = 1748;
inline constexpr int IDC_GI_SAVE = 1257;
inline constexpr int IDC_GI_VERB_FORMS = 1750;
inline constexpr int IDC_GI_GRAMMAR = 1025;
inline constexpr int IDC_GI_ADD_STRUCTURE = 1261;
inline constexpr int IDC_GI_DELETE_STRUCTURES = 1618;
inline constexpr int IDC_GI_COPY_STRUCTURE = 1260;
inline constexpr int IDC_GI_MOVE_STRUCTURE = 1617;
inline constexpr int IDC_GI_DELETE_STRUCTURE = 1716;
inline constexpr int IDC_GI_ADD_ISSUE = 1288;
inline constexpr int IDC_GI_RENAME_ISSUE = 1289;
inline constexpr int IDC_GI_COPY_AND_BUILD = 1262;
inline constexpr int IDC_GI_INCLUDED_FEATURES = 1263;

// Has to run before the dialog is opened, since the id alone describes no controls; the window's
// own registration calls it first.
void RegisterGrammarIssuesTemplate();
