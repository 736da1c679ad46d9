/*
 * Checks for a converter program and launches it, telling the person in a message box when either
 * step fails.
 */
#include "views/GenerateText/WordConverter.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>
#include <vector>

#include "platform/ui.h"

BOOL WordConverterFound(const CString& program, const CString& written)
{
    if (AfxFileExists(program))
        return TRUE;
    // Without a slash the position is -1, so Mid(0) gives the whole name and the folder stays
    // empty.
    const int slash = program.ReverseFind(u'/');
    CString message;
    message.Format(u"The text was exported to \"%s\", but it was not converted to a Word document: the program "
                   u"that converts it, \"%s\", is not in the program folder \"%s\".",
        written.GetString(), program.Mid(slash + 1).GetString(), program.Left(std::max(slash, 0)).GetString());
    AfxMessageBox(message);
    return FALSE;
}

void StartWordConverter(const CString& program, const CStringArray& arguments)
{
    std::vector<CString> args;
    for (int i = 0; i < arguments.GetSize(); ++i)
        args.push_back(arguments.GetAt(i));
    // Cleared first so that a value from an earlier call is not reported. If errno is still 0
    // after a failed start, access decides: ENOEXEC for an executable file, otherwise the error
    // access sets.
    errno = 0;
    if (AfxStartProcess(program, args))
        return;
    int error = errno;
    if (error == 0)
        error = access(program.ToUtf8().c_str(), X_OK) == 0 ? ENOEXEC : errno;
    CString message;
    message.Format(u"The exported text file was not converted to a Word doc because CreateProcess failed: (%d)", error);
    AfxMessageBox(message);
}
