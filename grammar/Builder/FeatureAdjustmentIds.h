#pragma once
// The feature adjustment dialog (template 302) and the styles of direct
// speech dialog (template 332): their templates, controls, pictures and the
// messages they post to their owners.
#include "platform/afx.h"
#include "platform/ui.h"

inline constexpr UINT IDD_HIDE_FEATURES = 302;
inline constexpr UINT IDD_SPEECH_STYLES = 332;

inline constexpr int IDC_FA_HIDE_FEATURES = 1673;
inline constexpr int IDC_FA_COLLAPSE_VALUES = 1674;
inline constexpr int IDC_FA_ADD_NEW_FEATURES = 1678;
inline constexpr int IDC_FA_EXPLANATION = 1676;
inline constexpr int IDC_FA_GRID = 1675;
inline constexpr int IDC_FA_CATEGORY_LABEL = 1419;
inline constexpr int IDC_FA_CATEGORY = 1002;
inline constexpr int IDC_FA_FEATURE_LABEL = 1139;
inline constexpr int IDC_FA_FEATURE = 1037;
inline constexpr int IDC_FA_RESET_RULE = 1680;
inline constexpr int IDC_FA_UNDO = 1717;
inline constexpr int IDC_FA_REMOVE = 1682;
inline constexpr int IDC_FA_TREE = 1677;
inline constexpr int IDC_FA_ADD_VALUE = 1679;
inline constexpr int IDC_FA_FEATURE_SET = 1010;
inline constexpr int IDC_FA_DEFAULT_RULE_LABEL = 1723;
inline constexpr int IDC_FA_DEFAULT_RULE = 1681;

// The undo button's curved arrow, and the value tree's one picture.
inline constexpr UINT IDB_FA_UNDO = 313;
inline constexpr UINT IDB_FA_TREE_IMAGE = 175;

inline constexpr UINT WM_HIDE_FEATURES_CLOSED = WM_USER + 30;
inline constexpr UINT WM_SPEECH_STYLES_CLOSED = WM_USER + 31;

void RegisterFeatureAdjustmentTemplates();
// Bitmap 175, the one picture of the grammar builder's trees.
void RegisterTreeImageBitmap();
// Registers OpenerWindow::HideFeatures and OpenerWindow::SpeechStyles with
// their templates and pictures.
void RegisterFeatureAdjustmentWindows();
