#pragma once
// The project's DevelopmentSetup string: nine view digits, "#", then eleven
// font sizes each followed by "^". Every reader of it reads it here. A
// check-box digit is set only when it is "1"; a missing or non-digit
// position reads "0".
#include <array>

#include "platform/afx.h"

namespace DevelopmentSettings {

inline constexpr int kViewDigits = 9;
inline constexpr int kFontSizes = 11;
inline constexpr int kHideAllDigit = 4;

// The text before the first "#" (all of it when there is none).
CString ViewPart(const CString& setup);
// The text after the first "#" (empty when there is none).
CString FontPart(const CString& setup);

BOOL IsSet(const CString& digits, int position);
// The decimal value of a radio digit; 0 when missing or not a digit.
int Number(const CString& digits, int position);
// The digits with one position replaced; shorter digits are first padded
// with "0" so that the digit lands where it belongs.
CString WithDigit(const CString& digits, int position, TCHAR digit);

struct ViewDigits {
    int showTree = 0;          // 0
    int linearOrder = 0;       // 1
    int treeOrder = 0;         // 2
    int constituentOrder = 0;  // 3
    int hideAllFeatures = 0;   // 4
    int arrangement = 0;       // 5
    int briefGlosses = 0;      // 6
    int targetGlosses = 0;     // 7
    int promptForComments = 0; // 8
};
ViewDigits ReadViewDigits(const CString& viewPart);

// The font part's fields read in order over the defaults; once no "^" is
// left, that field and the later ones keep their defaults.
std::array<int, kFontSizes> ReadFontSizes(const CString& fontPart, std::array<int, kFontSizes> sizes);
CString FormatFontSizes(const std::array<int, kFontSizes>& sizes);

}  // namespace DevelopmentSettings
