/*
 * Keeps strings by id in one table and installs AfxLoadString, through Loader, as the string
 * loader on each registration.
 */
#include "platform/ui/StringTable.h"

#include <unordered_map>

namespace {

// Built on first use, so registering from another file's static initialiser works.
std::unordered_map<UINT, CString>& Table()
{
    static std::unordered_map<UINT, CString> table;
    return table;
}

BOOL Loader(UINT id, CString& text)
{
    return AfxLoadString(id, text);
}

}  // namespace

void AfxRegisterString(UINT id, LPCTSTR text)
{
    // Registering an id again replaces its text.
    Table()[id] = CString(text);
    AfxSetStringLoader(&Loader);
}

void AfxRegisterStrings(std::initializer_list<std::pair<UINT, LPCTSTR>> strings)
{
    for (const auto& [id, text] : strings)
        AfxRegisterString(id, text);
}

BOOL AfxLoadString(UINT id, CString& text)
{
    auto it = Table().find(id);
    if (it == Table().end()) {
        text.Empty();
        return FALSE;
    }
    text = it->second;
    return TRUE;
}
