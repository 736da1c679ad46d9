#pragma once
// A concept's theta grid or distributional code (ThetaGridCode). Stored, it
// has one character per usage: "_" never met, the upper-case letter always,
// the lower-case letter sometimes. While a run gathers occurrences it is
// held as the usage letters followed by one seen-flag ("0" or "1") each.
#include <vector>

#include "platform/afx.h"

class CThetaGridCode {
public:
    // The working form of a stored code over the usage letters ("ABCDEFGHI"
    // for verbs): the initial form for an empty code or one of underscores;
    // a code of another length than the letters' is kept as it is.
    static CString WorkingForm(const CString& stored, const CString& letters);
    // The stored form of a working form of n usages: n underscores for an
    // empty one; a code of another length than 2n is kept as it is.
    static CString StoredForm(const CString& working, int n);
    // One occurrence: a usage it has is flagged seen, one it lacks turns
    // lower case. A code that is no working form of that many usages is
    // returned unchanged.
    static CString AddOccurrence(const CString& working, const std::vector<bool>& usages);
};
