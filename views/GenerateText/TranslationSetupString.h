#pragma once
// CTranslationSetupString: how the generation settings string reads, the
// same for the Generation Setup dialog and the Generate Text view. One
// character per position; a switch is set only by "1"; position 1 is the
// output mode; from position 14 on stands the chosen English audience's
// number minus 1 in decimal, "-1" (or nothing usable) when none was chosen.
#include "platform/afx.h"

class CTranslationSetupString {
public:
    // The settings of a project that has none stored.
    static constexpr const char16_t* Default = u"01000011000000000000";
    // Positions with a meaning.
    enum Position {
        OutputMode = 1,
        RecordReferencesInRules = 2,
        CountRulesPerChapter = 3,
        RecordCooccurringConstituents = 4,
        RecordReferencesInVerbForms = 5,
        ShowEnglishAudience = 6,
        RecordComplexConceptReferences = 12,
        PrepareAdaptation = 13,
        EnglishAudience = 14,
    };

    // The stored string, or the default when nothing is stored.
    static CString OrDefault(const CString& stored);
    // TRUE when the position holds "1"; a position past the end is not set.
    static BOOL IsSet(const CString& setup, int position);
    // 0 save, 1 compare, 2 demonstration; anything else reads as 0.
    static int GetOutputMode(const CString& setup);
    // The chosen English audience, 1-5; 0 when none was chosen.
    static int GetEnglishAudience(const CString& setup);
};
