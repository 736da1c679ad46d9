/*
 * Turns usage codes into a countable form and back, folding in occurrences one at a time. A run
 * calls WorkingForm once, AddOccurrence for each occurrence, then StoredForm. In between, the
 * letter of usage k stands at k and its flag at n + k.
 */
#include "docshared/ThetaGridCode.h"

namespace {

char16_t LowerLetter(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

}  // namespace

CString CThetaGridCode::WorkingForm(const CString& stored, const CString& letters)
{
    const int n = letters.GetLength();
    CString underscores;
    for (int k = 0; k < n; ++k)
        underscores.AppendChar(u'_');
    CString working, flags;
    if (stored.IsEmpty() || stored == underscores) {
        for (int k = 0; k < n; ++k)
            flags.AppendChar(u'0');
        return letters + flags;
    }
    if (stored.GetLength() != n)
        return stored;
    for (int k = 0; k < n; ++k) {
        const char16_t c = stored[k];
        // With letters "ABC", stored "A_c" becomes "Abc101". The underscore turns into a
        // lower-case letter, since earlier occurrences lacked that usage and it can no longer be
        // "always".
        const bool seen = c == letters[k] || c == LowerLetter(letters[k]);
        working.AppendChar(seen ? c : LowerLetter(letters[k]));
        flags.AppendChar(seen ? u'1' : u'0');
    }
    return working + flags;
}

CString CThetaGridCode::StoredForm(const CString& working, int n)
{
    CString stored;
    if (working.IsEmpty()) {
        for (int k = 0; k < n; ++k)
            stored.AppendChar(u'_');
        return stored;
    }
    if (working.GetLength() != 2 * n)
        return working;
    for (int k = 0; k < n; ++k)
        stored.AppendChar(working[n + k] == u'0' ? u'_' : working[k]);
    return stored;
}

CString CThetaGridCode::AddOccurrence(const CString& working, const std::vector<bool>& usages)
{
    const int n = static_cast<int>(usages.size());
    if (working.GetLength() != 2 * n)
        return working;
    CString code = working;
    for (int k = 0; k < n; ++k) {
        // "ABC000" with only the first usage present becomes "Abc100", which StoredForm writes as
        // "A__".
        if (usages[static_cast<std::size_t>(k)])
            code.SetAt(n + k, u'1');
        else
            code.SetAt(k, LowerLetter(code[k]));
    }
    return code;
}
