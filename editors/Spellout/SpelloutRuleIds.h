/*
 * Numbers the "Spellout Rule" form, its two button pictures, its controls and the two messages
 * sent when a window closes. RegisterSpelloutRuleTemplates builds the form from these ids and
 * those of RuleEditorIds.h, so both sets live in one dialog and a number may stand for one control
 * there. The ids are grouped by the kind of rule that uses them, not by value: neighbours on the
 * form may lie far apart in number, so a loop over a range of ids can take in unrelated controls.
 */
#pragma once
// Template and control ids of the "Spellout Rule" editor beside the frame's
// (editors/Frame/RuleEditorIds.h).
#include "editors/Frame/RuleEditorIds.h"

// The template is registered under this number, and a dialog finds its form by it, so both sides
// must use this constant.
inline constexpr UINT IDD_SPELLOUT_RULE = 188;
// Posted to the owner of a modeless editor: wParam 1 saved, 2 cancelled.
inline constexpr UINT WM_SPELLOUT_RULE_CLOSED = WM_USER + 8;
// Posted by "Specify a Structure" to this editor as it closes (wParam 1 OK, 2 Cancel).
inline constexpr UINT WM_SPELLOUT_STRUCTURES_DONE = WM_USER + 47;

// Kinds and the header around them.
inline constexpr int IDC_SR_FEATURE_SET = 1010;
inline constexpr int IDC_SR_NEW_WORD = 1025;
inline constexpr int IDC_SR_OUTPUT_FEATURE = 1037;
inline constexpr int IDC_SR_RULE_KIND = 1038;
inline constexpr int IDC_SR_MODIFICATION_KIND = 1039;
inline constexpr int IDC_SR_MORPHEME_TYPE = 1040;
inline constexpr int IDC_SR_FEATURES_TEXT = 1051;
inline constexpr int IDC_SR_FEATURES = 1060;
inline constexpr int IDC_SR_ADD_ROW = 1061;
inline constexpr int IDC_SR_ADD_COLUMN = 1062;
inline constexpr int IDC_SR_MOVE_COLUMN = 1064;
inline constexpr int IDC_SR_BASE_FORM = 1065;
inline constexpr int IDC_SR_MOVE_ROW = 1068;
inline constexpr int IDC_SR_TRIGGER_WORD = 1069;
inline constexpr int IDC_SR_BASE_FORM_LABEL = 1071;
inline constexpr int IDC_SR_AFFIX_LABEL = 1072;
inline constexpr int IDC_SR_STRUCTURES = 1073;
inline constexpr int IDC_SR_SELECT_LEXICAL_FORM = 1077;
inline constexpr int IDC_SR_RULE_KIND_LABEL = 1136;
inline constexpr int IDC_SR_MODIFICATION_LABEL = 1137;
inline constexpr int IDC_SR_TAG_LABEL = 1138;
inline constexpr int IDC_SR_MORPHEME_TYPE_LABEL = 1139;
inline constexpr int IDC_SR_INFIX_LOCATION_LABEL = 1140;
inline constexpr int IDC_SR_TRIGGER = 1146;
inline constexpr int IDC_SR_SET_FEATURE_VALUE = 1303;
// The three layer grids have the same rectangle in the template (81, 245, 476 by 105) and all
// start hidden. Showing one means hiding the other two, or they cover each other.
inline constexpr int IDC_SR_TABLE_GRID = 1304;
inline constexpr int IDC_SR_PHRASE_BUILDER_GRID = 1305;
inline constexpr int IDC_SR_SUPPLETIVE_GRID = 1306;
inline constexpr int IDC_SR_TAG = 1310;
inline constexpr int IDC_SR_ADDED_WORD_FEATURES = 1450;
inline constexpr int IDC_SR_REDUPLICATION_CHOICE = 1449;
inline constexpr int IDC_SR_STEM_REDUPLICATION_CHOICE = 1451;
inline constexpr int IDC_SR_AFFIX_REDUPLICATION_CHOICE = 1452;
inline constexpr int IDC_SR_REDUPLICATION = 1463;
inline constexpr int IDC_SR_TRIGGERS_EXCLUDED = 1494;
inline constexpr int IDC_SR_EXCLUDED_SUFFIXES = 1531;
inline constexpr int IDC_SR_GLOSS = 1560;
inline constexpr int IDC_SR_STEM_IN_TEXT = 1561;
inline constexpr int IDC_SR_STEM_OUT_TEXT = 1562;
// Shares its place on the form with IDC_SR_AFFIX_IN_CELLS: the text box and the cells overlap, so
// one of the two should be visible at a time. The affix output and both stem fields are paired the
// same way.
inline constexpr int IDC_SR_AFFIX_IN_TEXT = 1566;
inline constexpr int IDC_SR_INFIX_LOCATION = 1568;
inline constexpr int IDC_SR_AFFIX_OUT_TEXT = 1569;
inline constexpr int IDC_SR_CIRCUMFIX_SUFFIX = 1570;
inline constexpr int IDC_SR_SUFFIX_LABEL = 1933;
inline constexpr int IDC_SR_GLOSS_LABEL = 1981;

// Morphophonemic rules: the affix and stem changes.
inline constexpr int IDC_SR_STEM_CHANGES = 1352;
// First button of its radio group in the template, followed by IDC_SR_STEM_CHANGES, although that
// one has the lower number.
inline constexpr int IDC_SR_STEM_DOESNT_CHANGE = 1353;
inline constexpr int IDC_SR_STEM_ALPHABETIC = 1354;
inline constexpr int IDC_SR_STEM_PHONETIC = 1355;
inline constexpr int IDC_SR_AFFIX_ALPHABETIC = 1362;
inline constexpr int IDC_SR_CURRENT_STEM_LABEL = 1363;
inline constexpr int IDC_SR_NEW_STEM_LABEL = 1364;
// Forms a radio pair with IDC_SR_AFFIX_ALPHABETIC (1362), but the stem labels 1363 and 1364 lie
// between them, so the pair is no range of its own.
inline constexpr int IDC_SR_AFFIX_PHONETIC = 1365;
inline constexpr int IDC_SR_AFFIX_DOESNT_CHANGE = 1377;
inline constexpr int IDC_SR_END_OF_AFFIX_CHANGES = 1378;
inline constexpr int IDC_SR_ENTIRE_AFFIX_CHANGES = 1379;
inline constexpr int IDC_SR_CURRENT_AFFIX_LABEL = 1380;
inline constexpr int IDC_SR_STEM_IN_CELLS = 1391;
inline constexpr int IDC_SR_STEM_OUT_CELLS = 1392;
inline constexpr int IDC_SR_AFFIX_IN_CELLS = 1393;
inline constexpr int IDC_SR_AFFIX_OUT_CELLS = 1396;
inline constexpr int IDC_SR_EPENTHESIS = 1523;
inline constexpr int IDC_SR_AFFIX_REDUPLICATION = 1524;
inline constexpr int IDC_SR_STEM_REDUPLICATION = 1525;
inline constexpr int IDC_SR_AFFIX_LIST = 1663;
inline constexpr int IDC_SR_PHONETIC_FEATURES = 1847;
inline constexpr int IDC_SR_AFFIX_GROUP = 1356;
inline constexpr int IDC_SR_STEM_GROUP = 1351;
inline constexpr int IDC_SR_CHANGE_GROUP = 1395;
inline constexpr int IDC_SR_AFFIX_LINE = 1465;
inline constexpr int IDC_SR_STEM_LINE = 1466;

// Button 1073's pictures: the rule has input structures (yellow), or none.
inline constexpr UINT IDB_SR_NO_STRUCTURES = 330;
// Not a picture file: both faces are painted by StructuresFace, which gives them the same word and
// size and a different background.
inline constexpr UINT IDB_SR_STRUCTURES = 331;

// Layers.
inline constexpr int IDC_SR_ADD_LAYER = 1898;
inline constexpr int IDC_SR_DELETE_LAYER = 1899;
inline constexpr int IDC_SR_LAYER_LABEL = 1969;
// The Phrase Builder, table and suppletive layers each have a counter and a spin of their own,
// laid on the same spot of the form; they must be switched together with their grid.
inline constexpr int IDC_SR_PB_COUNTER = 1970;
inline constexpr int IDC_SR_PB_SPIN = 1971;
inline constexpr int IDC_SR_LAYER_NAME = 1972;
inline constexpr int IDC_SR_LAYER_NAME_LABEL = 1973;
inline constexpr int IDC_SR_MOVE_LAYER = 1974;
inline constexpr int IDC_SR_BUILD_ROWS = 1975;
inline constexpr int IDC_SR_INITIALIZE_LAYER = 1976;
inline constexpr int IDC_SR_COPY_ROW = 1977;
inline constexpr int IDC_SR_TABLE_COUNTER = 1978;
inline constexpr int IDC_SR_TABLE_SPIN = 1979;
inline constexpr int IDC_SR_IMPORT_TABLES = 1980;
inline constexpr int IDC_SR_SUPPLETIVE_COUNTER = 1982;
inline constexpr int IDC_SR_SUPPLETIVE_SPIN = 1983;
inline constexpr int IDC_SR_COPY_LAYER = 1984;
inline constexpr int IDC_SR_OUTPUT_GROUP = 1988;

// The two rich edits made at run time: ids of their own, so that a
// notification or GetDlgItem never mistakes one for the other (or for IDOK).
inline constexpr int IDC_SR_AFFIX_TEXT = 2188;
inline constexpr int IDC_SR_HOVER_TIP = 2189;
