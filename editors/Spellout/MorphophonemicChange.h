// The affix and stem settings of a Morphophonemic spellout rule: the checks
// OK makes of them and the change string the rule stores in RulesParsing.
#pragma once

#include <array>
#include <functional>

#include "platform/afx.h"

struct MorphophonemicChange {
    int MorphemeType = 0;  // 0 Prefix, 1 Infix as Prefix, 2 Infix as Suffix, 3 Suffix, 4/5 Circumfix as Prefix/Suffix
    int Category = 0;
    CString AffixTags;
    int AffixAlphabetic = 0, AffixChange = 0, StemAlphabetic = 0, StemChanges = 0;
    BOOL Epenthesis = FALSE, AffixReduplication = FALSE, StemReduplication = FALSE;
    int AffixReduplicationIndex = -1, StemReduplicationIndex = -1;
    std::array<CString, 5> AffixInCells, AffixOutCells, StemInCells, StemOutCells;
    // The texts of the four boxes: current and new affix, current and new stem.
    CString AffixInText, AffixOutText, StemInText, StemOutText;

    // What a passed check leaves for the rule's row.
    struct Result {
        CString RulesParsing;  // the change string
        CString Morpheme;      // the affix tags
        CString Parsing;       // the new form of the affix
    };
    // The settings a stored change string holds (what Check wrote): the
    // morpheme type, category and tags come from the rule's other fields. A
    // group missing from a damaged string reads empty.
    static MorphophonemicChange Decode(const CString& rulesParsing, int morphemeType, int category,
                                       const CString& affixTags);

    // Runs the checks in order. A refusal shows its message, a question asks
    // (No stops); characterCheck is the alphabet check of typed characters
    // (0: the person cancelled, stop silently). FALSE when OK must stop.
    BOOL Check(const std::function<int(const CString&)>& characterCheck, Result& result) const;

    // Prefix, Infix as Prefix and Circumfix as Prefix.
    static bool IsPrefixLike(int morphemeType) { return morphemeType == 0 || morphemeType == 1 || morphemeType == 4; }
    // The stem items at the affix's boundary ("ab#" before a prefix-like
    // affix's stem end, "#ab" after a suffix-like one), without the "#";
    // other items empty. As many items as the list has.
    static CString ExtractBoundaryStemItems(const CString& list, int morphemeType);
    // Environments of a comma list: "a,b," counts 2, "a,,b" 3.
    static int CountEnvironments(const CString& list);
};
