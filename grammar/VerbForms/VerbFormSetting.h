#pragma once
// Changes to the VerbFormGeneration setting, entry by entry: every other
// entry, and the text after the last one, stays byte for byte.
#include "platform/afx.h"

class CVerbFormSetting {
public:
    static constexpr int MaxForms = 20;

    static int CountEntries(const CString& setting);
    // FALSE, and the setting unchanged, when entry k doesn't exist.
    static BOOL ReplaceDefinition(CString& setting, int k, const CString& name, const CString& features);
    static BOOL ReplaceWidth(CString& setting, int k, const CString& width);
    static BOOL RemoveEntry(CString& setting, int k);

private:
    // The start and end (past its "~!~", or the text's end) of entry k.
    static BOOL FindEntry(const CString& setting, int k, int& start, int& end);
};
