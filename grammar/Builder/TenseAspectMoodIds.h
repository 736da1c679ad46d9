#pragma once
// Templates 361 (the tense/aspect/mood and speech style rule table) and 370
// (a speech situation found by the search), their controls and messages.
#include "platform/ui.h"

inline constexpr UINT IDD_TENSE_ASPECT_MOOD_RULES = 361;
inline constexpr int IDC_TAM_GRID = 1675;
inline constexpr int IDC_TAM_COMMENT = 1557;
inline constexpr int IDC_TAM_COMMENT_LABEL = 1135;
inline constexpr int IDC_TAM_SOURCE_TEXT_COLUMN = 1889;
inline constexpr int IDC_TAM_ADD_ROW = 1061;
inline constexpr int IDC_TAM_MOVE_ROW = 1068;
inline constexpr int IDC_TAM_INCLUDED_FEATURES = 1898;
inline constexpr int IDC_TAM_FEATURE_SET = 1010;
inline constexpr int IDC_TAM_SEARCH_SITUATIONS = 1809;
// Posted to the owner as the window closes (wParam 2).
inline constexpr UINT WM_TAM_RULES_CLOSED = WM_USER + 32;

inline constexpr UINT IDD_NEW_SPEECH_SITUATION = 370;
inline constexpr int IDC_NSS_GRID = 1675;
inline constexpr int IDC_NSS_DEFAULT_RULE = 1939;
inline constexpr int IDC_NSS_NEW_RULE = 1903;
inline constexpr int IDC_NSS_REFERENCE = 1214;
inline constexpr int IDC_NSS_VERSE_TEXT = 1978;

// The most rows the table keeps comments for.
inline constexpr int kTamMaxRows = 500;

void RegisterTenseAspectMoodTemplates();
