#pragma once
// The paradigm of "Copy and Build Structures": the values picked for the
// verb, its verb phrase and its clause ("^"-joined groups of ","-ended
// entries, one per feature position), counted and taken one combination at a
// time as a mixed-radix number, the verb's first position the lowest digit.
#include <functional>

#include "platform/afx.h"

class CFeatureCombination {
public:
    // Names a feature (1-based position of the category's source features)
    // and the value that a letter stands for.
    using Namer = std::function<void(int category, int position, char16_t letter, CString& feature, CString& value)>;

    // The number of combinations: the product of the sizes of the non-empty
    // entries, 0 when nothing was picked. A product past what a long long
    // holds is given as that largest value; CountText gives it exactly.
    static long long Count(const CString& chosen);
    static CString CountText(const CString& chosen);

    // Combination n: each label (on entry the whole token label, on return
    // its text after the category prefix) gets the picked letter at each
    // picked position, in the label's own layout; `description` names the
    // positions where more than one value was picked, " (f=v, g=w)".
    static void BuildFeatureCombination(const CString& chosen, int n, CString& verb, CString& verbPhrase,
                                        CString& clause, CString& description, const Namer& namer);

    // Where the feature letters begin in a label's text after the prefix:
    // a word's complexity and sense letters come first, a noun's list index
    // after them.
    static int FirstFeatureOffset(int category);
};
