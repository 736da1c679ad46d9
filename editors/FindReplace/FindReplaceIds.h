#pragma once
// Template, control and message ids of the find/replace rule editor beside
// the frame's (editors/Frame/RuleEditorIds.h).
#include "editors/Frame/RuleEditorIds.h"

inline constexpr UINT IDD_IDIOM_RULE = 186;
inline constexpr int IDC_FR_RULE_TYPE = 1038;
inline constexpr int IDC_FR_RULE_TYPE_LABEL = 1468;
inline constexpr int IDC_FR_INPUT_LABEL = 1176;
inline constexpr int IDC_FR_OUTPUT_LABEL = 1177;
inline constexpr int IDC_FR_INPUT = 1561;
inline constexpr int IDC_FR_OUTPUT = 1562;
inline constexpr int IDC_FR_TABLE = 2095;

// Posted to the owner as the modeless editor closes: wParam 1 OK, 2 Cancel.
inline constexpr UINT WM_FIND_REPLACE_RULE_CLOSED = WM_USER + 12;
