/*
 * Turns each command-line parameter into a setting or the file name; a flag outside the four known
 * here changes nothing.
 */
#include "platform/ui/CommandLineInfo.h"

void CCommandLineInfo::ParseParam(const TCHAR* pszParam, BOOL bFlag, BOOL)
{
    const CString param(pszParam);
    if (bFlag) {
        if (param.CompareNoCase(u"nologo") == 0)
            m_bShowSplash = FALSE;
        else if (param.CompareNoCase(u"embedding") == 0)
            m_bRunEmbedded = TRUE;
        else if (param.CompareNoCase(u"automation") == 0)
            m_bRunAutomated = TRUE;
        else if (param.CompareNoCase(u"p") == 0)
            m_nShellCommand = FilePrint;
        return;
    }
    // Only the first name counts, and FilePrint from an earlier p stays.
    if (m_strFileName.IsEmpty()) {
        m_strFileName = param;
        if (m_nShellCommand == FileNew)
            m_nShellCommand = FileOpen;
    }
}
