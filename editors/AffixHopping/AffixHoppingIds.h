#pragma once
// Template and control ids of the affix-hopping rule editor beside the
// frame's (editors/Frame/RuleEditorIds.h).
#include "editors/Frame/RuleEditorIds.h"

inline constexpr UINT IDD_LEXICAL_FORM_SELECTION_RULE = 365;

// The structure buttons over the structure grid.
inline constexpr int IDC_AH_SUBORDINATE_CLAUSE = 1318;
inline constexpr int IDC_AH_NOUN_PHRASE = 1284;
inline constexpr int IDC_AH_VERB_PHRASE = 1285;
inline constexpr int IDC_AH_ADJECTIVE_PHRASE = 1286;
inline constexpr int IDC_AH_ADVERB_PHRASE = 1287;
inline constexpr int IDC_AH_FEATURES = 1023;
inline constexpr int IDC_AH_INSERT_WORD = 1448;
inline constexpr int IDC_AH_ADD_WORD = 1323;
inline constexpr int IDC_AH_NOT_PRESENT = 1324;
inline constexpr int IDC_AH_DELETE = 1715;
inline constexpr int IDC_AH_OPTIONAL = 1329;

inline constexpr int IDC_AH_STRUCTURE_GRID = 1325;
inline constexpr int IDC_AH_STRUCTURE_LABEL = 1520;
inline constexpr int IDC_AH_STRUCTURE_NUMBER = 1521;
inline constexpr int IDC_AH_STRUCTURE_SPIN = 1522;

// The kind of rule and its lexical form.
inline constexpr int IDC_AH_KIND_GROUP = 1911;
inline constexpr int IDC_AH_SELECT_LEXICAL_FORM = 1909;
inline constexpr int IDC_AH_TABLE_SPELLOUT = 1302;
inline constexpr int IDC_AH_LEXICAL_FORM_LABEL = 1910;
inline constexpr int IDC_AH_LEXICAL_FORM = 1651;

// The table and its buttons.
inline constexpr int IDC_AH_TABLE_GRID = 1304;
inline constexpr int IDC_AH_ADD_ROW = 1061;
inline constexpr int IDC_AH_ADD_COLUMN = 1062;
inline constexpr int IDC_AH_MOVE_COLUMN = 1064;
inline constexpr int IDC_AH_MOVE_ROW = 1068;

// The hover tip, made at run time.
inline constexpr int IDC_AH_TIP = 1;

// The "Specify a Structure" dialog of the spellout rules.
inline constexpr UINT IDD_SPELLOUT_RULE_STRUCTURE = 272;
inline constexpr int IDC_SS_ADD_WORDS = 1331;
inline constexpr int IDC_SS_STRUCTURE_LABEL = 1518;
inline constexpr int IDC_SS_TAG_DELETED = 1716;
inline constexpr int IDC_SS_OUTPUT_FEATURES = 1718;
inline constexpr int IDC_SS_TRIGGER_WORD = 1332;
inline constexpr int IDC_SS_INITIALIZE = 1717;
inline constexpr int IDC_SS_COPY = 1260;
inline constexpr int IDC_SS_MOVE = 1617;
inline constexpr int IDC_SS_DELETE_STRUCTURE = 1618;
inline constexpr int IDC_SS_SENTENCE_START = 1029;
inline constexpr int IDC_SS_SHOULD = 1827;
inline constexpr int IDC_SS_SHOULD_NOT = 1828;
inline constexpr int IDC_SS_SENTENCE_END = 1940;
