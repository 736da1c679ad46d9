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

// Posted to the owner as the modeless editor closes: wParam 1 OK, 2 Cancel.
inline constexpr UINT WM_PHRASE_STRUCTURE_RULE_CLOSED = WM_USER + 11;
