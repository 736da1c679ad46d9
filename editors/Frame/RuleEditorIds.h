#pragma once
// Control ids of the rule editor frame: every rule editor's template uses
// these for the controls the frame looks after.
#include "platform/afx.h"

inline constexpr int IDC_RULE_CATEGORY = 1063;
inline constexpr int IDC_RULE_STATUS = 1074;
inline constexpr int IDC_RULE_GROUP = 1129;
inline constexpr int IDC_RULE_STATUS_GROUP = 1130;
inline constexpr int IDC_RULE_CATEGORY_LABEL = 1132;
inline constexpr int IDC_RULE_GROUP_LABEL = 1133;
inline constexpr int IDC_RULE_NAME_LABEL = 1134;
inline constexpr int IDC_RULE_COMMENT_LABEL = 1135;
inline constexpr int IDC_RULE_TOPICS = 1281;
inline constexpr int IDC_RULE_TOPICS_COMBO = 1282;
inline constexpr int IDC_RULE_REFERENCES = 1283;
inline constexpr int IDC_RULE_REFERENCES_COMBO = 1429;
inline constexpr int IDC_RULE_COMMENT = 1557;
inline constexpr int IDC_RULE_NAME = 1559;
inline constexpr int IDC_RULE_NEW_GROUP = 1649;
inline constexpr int IDC_RULE_GROUP_COMBO = 1650;

// The comment's context menu and its commands.
inline constexpr UINT IDR_RULE_COMMENT_MENU = 370;
inline constexpr UINT ID_RULE_WORD_DOCS_AND_SOURCE_DBS = 32990;
inline constexpr UINT ID_RULE_INSERT_WORD_COMMENT = 32991;
inline constexpr UINT ID_RULE_INSERT_CURRENT_REFERENCE = 32996;
