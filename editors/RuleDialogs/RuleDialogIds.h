#pragma once
// Template, control and message ids of the small grammar dialogs: the export
// grammar options, the output editor and the new feature values dialog.
#include "platform/ui.h"

// "Export Grammar Options"
inline constexpr UINT IDD_EXPORT_GRAMMAR_OPTIONS = 301;
inline constexpr int IDC_EG_INCLUDE_COMMENTS = 1664;
inline constexpr int IDC_EG_INCLUDE_REFERENCES = 1665;
inline constexpr int IDC_EG_INCLUDE_TURNED_OFF = 1666;
inline constexpr int IDC_EG_HTML = 1667;
inline constexpr int IDC_EG_PLAIN_TEXT = 1668;
inline constexpr int IDC_EG_INCLUDE_SUMMARIES = 1669;
inline constexpr int IDC_EG_INCLUDE_ENVIRONMENTS = 1670;
inline constexpr int IDC_EG_BY_TOPIC = 1709;
inline constexpr int IDC_EG_BY_RULES = 1710;
inline constexpr int IDC_EG_ORDER_TOPICS = 1823;
inline constexpr int IDC_EG_INCLUDE_TARGET_NOTES = 1996;
inline constexpr UINT WM_EXPORT_GRAMMAR_OPTIONS_CLOSED = WM_USER + 46;

// "Output Editor"
inline constexpr UINT IDD_OUTPUT_EDITOR = 278;
inline constexpr int IDC_OE_STRUCTURE = 1561;

// "New Feature Values"
inline constexpr UINT IDD_FEATURE_VALUES = 136;
inline constexpr int IDC_FV_GRID = 1032;
inline constexpr int IDC_FV_FEATURE_NAME = 1034;
inline constexpr int IDC_FV_COMMENT = 1557;
inline constexpr UINT WM_FEATURE_VALUES_CLOSED = WM_USER + 14;
