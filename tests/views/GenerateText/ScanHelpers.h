#pragma once
// What the scan's and the problem references' tests share: the bytes a
// command wrote, and the answer to the two-way option dialog.
#include <fstream>
#include <iterator>
#include <string>

#include "platform/testing.h"
#include "shared/RadioOptionsDlg.h"

inline std::string FileBytes(const CString& path)
{
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The next option dialog is left with option 0 (the first) or 1 chosen.
inline void ChooseRadioOption(CTestScript& script, int option)
{
    script.OnDialogOnce<CRadioOptionsDlg>([option](CRadioOptionsDlg& dlg) {
        CTestScript::SetCheck(dlg, option == 0 ? IDC_OPTION_FIRST : IDC_OPTION_SECOND, true);
        CTestScript::Click(dlg, IDOK);
    });
}
