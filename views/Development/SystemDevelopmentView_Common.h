#pragma once
// What several source files of the development view share, defined once.
#include "platform/afx.h"

namespace DevelopmentViewCommon {

// Between the lines of the view's information, tips and exports.
inline const CString kCrLf = u"\r\n";

// Every library rule is a transfer rule of category 1 in the source-side
// rule database.
inline constexpr int kLibraryType = 10;
inline constexpr int kLibraryCategory = 1;
inline constexpr BOOL kLibrarySide = FALSE;
inline constexpr int kMaxRulesInGroup = 99;

// Categories 1-8 are the word categories (nouns to particles).
inline BOOL IsWordCategory(int category) { return category >= 1 && category <= 8; }

}  // namespace DevelopmentViewCommon
