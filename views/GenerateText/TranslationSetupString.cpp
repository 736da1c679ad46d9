#include "views/GenerateText/TranslationSetupString.h"

CString CTranslationSetupString::OrDefault(const CString& stored)
{
    return stored.IsEmpty() ? CString(Default) : stored;
}

BOOL CTranslationSetupString::IsSet(const CString& setup, int position)
{
    return position >= 0 && position < setup.GetLength() && setup[position] == u'1';
}

int CTranslationSetupString::GetOutputMode(const CString& setup)
{
    if (setup.GetLength() <= OutputMode)
        return 0;
    const TCHAR c = setup[OutputMode];
    return c == u'1' ? 1 : c == u'2' ? 2 : 0;
}

int CTranslationSetupString::GetEnglishAudience(const CString& setup)
{
    // One digit at position 14 (the default string carries more zeros after
    // it); "-1" marks "none chosen" and must not read as the first audience.
    if (setup.GetLength() <= EnglishAudience)
        return 0;
    const TCHAR c = setup[EnglishAudience];
    return c >= u'0' && c <= u'4' ? c - u'0' + 1 : 0;
}
