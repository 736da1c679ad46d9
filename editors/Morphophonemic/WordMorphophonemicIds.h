#pragma once
// Template, control and message ids of the word morphophonemic rule editor
// beside the frame's (editors/Frame/RuleEditorIds.h).
#include "editors/Frame/RuleEditorIds.h"

inline constexpr UINT IDD_WORD_MORPHOPHONEMIC_RULE = 224;
inline constexpr int IDC_WM_EXCLUDED_MORPHEMES = 1560;
inline constexpr int IDC_WM_CURRENT_FORM = 1734;
inline constexpr int IDC_WM_NEW_FORM = 1735;
inline constexpr int IDC_WM_ENVIRONMENT = 1736;
inline constexpr int IDC_WM_NEW_ENVIRONMENT = 1737;
inline constexpr int IDC_WM_ENVIRONMENT_WORDS = 1496;
inline constexpr int IDC_WM_TRIGGER_WORDS = 1340;
inline constexpr int IDC_WM_TRIGGER_EXCLUDED = 1889;
inline constexpr int IDC_WM_ENVIRONMENT_EXCLUDED = 1890;
inline constexpr int IDC_WM_FEATURES_TEXT = 1195;
inline constexpr int IDC_WM_ENVIRONMENT_FEATURES_TEXT = 1196;
inline constexpr int IDC_WM_PRECEDES = 1342;
inline constexpr int IDC_WM_FOLLOWS = 1343;
inline constexpr int IDC_WM_CURRENT_FORM_LABEL = 1176;
inline constexpr int IDC_WM_NEW_FORM_LABEL = 1177;
inline constexpr int IDC_WM_ENVIRONMENT_PHONETIC = 1381;
inline constexpr int IDC_WM_ENVIRONMENT_ALPHABETIC = 1382;
inline constexpr int IDC_WM_ENVIRONMENT_LABEL = 1383;
inline constexpr int IDC_WM_AFFECTED_PHONETIC = 1384;
inline constexpr int IDC_WM_AFFECTED_ALPHABETIC = 1385;
inline constexpr int IDC_WM_ENVIRONMENT_UNCHANGED = 1411;
inline constexpr int IDC_WM_ENVIRONMENT_CHANGES = 1412;
inline constexpr int IDC_WM_ENVIRONMENT_GRID = 1464;
inline constexpr int IDC_WM_NEW_ENVIRONMENT_GRID = 1465;
inline constexpr int IDC_WM_CURRENT_FORM_GRID = 1466;
inline constexpr int IDC_WM_NEW_FORM_GRID = 1467;
inline constexpr int IDC_WM_PHONETIC_FEATURES = 1847;
inline constexpr int IDC_WM_AFFECTED_FEATURES = 1023;
inline constexpr int IDC_WM_ENVIRONMENT_CATEGORY = 1024;
inline constexpr int IDC_WM_CLEAR_ENVIRONMENT_FEATURES = 1025;
inline constexpr int IDC_WM_PICK_TRIGGER_WORDS = 1069;
inline constexpr int IDC_WM_CLEAR_TRIGGER_WORDS = 1070;
inline constexpr int IDC_WM_PICK_ENVIRONMENT_WORDS = 1495;
inline constexpr int IDC_WM_CLEAR_ENVIRONMENT_WORDS = 1497;
// The read-only pop-up that describes a phonetic cell, made at run time (not
// 1, which OK holds).
inline constexpr int IDC_WM_INFO_POPUP = 1998;

// Posted to the owner as the modeless editor closes: wParam 1 OK, 2 Cancel.
inline constexpr UINT WM_WORD_MORPHOPHONEMIC_RULE_CLOSED = WM_USER + 16;
