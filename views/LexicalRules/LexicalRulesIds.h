#pragma once
// Resource ids and private messages of the Lexical Rules dialog (template 140).
#include "platform/afx.h"
#include "platform/ui.h"

inline constexpr UINT IDD_LEXICAL_RULES = 140;
inline constexpr UINT IDC_LR_RULE_TREE = 1042;
inline constexpr UINT IDC_LR_LANGUAGE_COMBO = 1003;
inline constexpr UINT IDC_LR_GRAMMAR_WIZARD = 1486;
inline constexpr UINT IDC_LR_OTHER_LANGUAGE_LEXICONS = 1487;
inline constexpr UINT IDC_LR_CHECK_WORD_FORMS = 1488;
inline constexpr UINT IDC_LR_LANGUAGE_LABEL = 1920;
inline constexpr UINT IDC_LR_COPY_HINT = 2030;
inline constexpr UINT IDB_LR_BLANK = 175;  // the blank 12 x 12 tree image

// What the owned editors post to the dialog when they close, and what the
// embedded dialog posts to its owning view (wParam 1 OK, 2 Cancel).
inline constexpr UINT WM_LR_TRANSFER_CLOSED = WM_USER + 5;
inline constexpr UINT WM_LR_FEATURE_COPYING_CLOSED = WM_USER + 7;
inline constexpr UINT WM_LR_SPELLOUT_CLOSED = WM_USER + 8;
inline constexpr UINT WM_LR_CLITIC_CLOSED = WM_USER + 9;
inline constexpr UINT WM_LR_MOVEMENT_CLOSED = WM_USER + 10;
inline constexpr UINT WM_LR_PHRASE_STRUCTURE_CLOSED = WM_USER + 11;
inline constexpr UINT WM_LR_FIND_REPLACE_CLOSED = WM_USER + 12;
inline constexpr UINT WM_LR_CLOSED = WM_USER + 15;
inline constexpr UINT WM_LR_MORPHOPHONEMIC_CLOSED = WM_USER + 16;
inline constexpr UINT WM_LR_RELATIVE_CLAUSES_CLOSED = WM_USER + 25;
inline constexpr UINT WM_LR_HIDE_FEATURES_CLOSED = WM_USER + 30;
inline constexpr UINT WM_LR_TENSE_ASPECT_MOOD_CLOSED = WM_USER + 32;
inline constexpr UINT WM_LR_AFFIX_HOPPING_CLOSED = WM_USER + 33;
inline constexpr UINT WM_LR_THING_THING_CLOSED = WM_USER + 34;
