#pragma once
// What several source files of the Generate Text view share, defined once.
#include "platform/afx.h"

namespace TranslationViewCommon {

inline const CString LineEnd = u"\r\n";

// The language group of a source text type: Hebrew (0), Greek (1, 2) or
// English (3-7). The source lexicons, mappings and alphabet change only
// between groups.
inline int SourceLanguageGroup(int sourceTextType)
{
    if (sourceTextType == 0)
        return 0;
    if (sourceTextType == 1 || sourceTextType == 2)
        return 1;
    return 5;
}

}  // namespace TranslationViewCommon
