/*
 * Splits the development setup at its "#" and reads or rewrites the two halves. Callers take
 * ViewPart or FontPart first and pass the result on to ReadViewDigits or ReadFontSizes. The
 * functions keep no state and return new values.
 */
#include "document/DevelopmentSettings.h"

namespace DevelopmentSettings {

CString ViewPart(const CString& setup)
{
    // Both parts split at the first "#", so a later one stays in the font part.
    const int hash = setup.Find(u'#');
    return hash < 0 ? setup : setup.Left(hash);
}

CString FontPart(const CString& setup)
{
    const int hash = setup.Find(u'#');
    return hash < 0 ? CString() : setup.Mid(hash + 1);
}

BOOL IsSet(const CString& digits, int position)
{
    return position >= 0 && position < digits.GetLength() && digits[position] == u'1';
}

int Number(const CString& digits, int position)
{
    if (position < 0 || position >= digits.GetLength())
        return 0;
    const TCHAR c = digits[position];
    return c >= u'0' && c <= u'9' ? c - u'0' : 0;
}

CString WithDigit(const CString& digits, int position, TCHAR digit)
{
    CString result = digits;
    // Padding "11" for position 4 gives "11000"; setting "1" there gives "11001". Digits after the
    // position are kept.
    while (result.GetLength() <= position)
        result += u'0';
    return result.Left(position) + CString(digit) + result.Mid(position + 1);
}

ViewDigits ReadViewDigits(const CString& viewPart)
{
    ViewDigits d;
    d.showTree = IsSet(viewPart, 0);
    d.linearOrder = IsSet(viewPart, 1);
    d.treeOrder = IsSet(viewPart, 2);
    // This position and 5 hold a choice from 0 to 9, so they are read as numbers; the others are
    // on or off.
    d.constituentOrder = Number(viewPart, 3);
    d.hideAllFeatures = IsSet(viewPart, kHideAllDigit);
    d.arrangement = Number(viewPart, 5);
    d.briefGlosses = IsSet(viewPart, 6);
    d.targetGlosses = IsSet(viewPart, 7);
    d.promptForComments = IsSet(viewPart, 8);
    return d;
}

// `sizes` is passed by value: it arrives holding the defaults, and the caller's array is not
// changed. "12^14^" replaces the first two sizes and leaves nine.
std::array<int, kFontSizes> ReadFontSizes(const CString& fontPart, std::array<int, kFontSizes> sizes)
{
    CString rest = fontPart;
    for (int& size : sizes) {
        const int end = rest.Find(u'^');
        if (end < 0)
            break;
        // An empty field before a "^" gives 0, not the default.
        size = _ttoi(rest.Left(end));
        rest = rest.Mid(end + 1);
    }
    return sizes;
}

// Writes a "^" after the last size as well, since ReadFontSizes accepts a field only when one
// follows it.
CString FormatFontSizes(const std::array<int, kFontSizes>& sizes)
{
    CString text;
    for (int size : sizes) {
        CString field;
        field.Format(u"%d^", size);
        text += field;
    }
    return text;
}

}  // namespace DevelopmentSettings
