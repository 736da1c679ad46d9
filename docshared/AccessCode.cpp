/*
 * Compares a word typed into a one-line prompt with the access code, which is read from the
 * environment at each comparison; an unset or empty variable gives the default.
 */
#include "docshared/AccessCode.h"

#include <cstdlib>

#include "docshared/NewWordDlg.h"

CString MaintainerAccessCode()
{
    if (const char* code = std::getenv("ZARN_ACCESS_CODE"); code && *code)
        return CString::FromUtf8(code);
    return u"Marble";
}

int AskForMaintainerAccessCode(CQM1Doc* document, CString* typed)
{
    CNewWordDlg prompt;
    prompt.Mode = 30;
    prompt.Document = document;
    if (prompt.DoModal() != IDOK)
        return -1;
    if (typed)
        *typed = prompt.Text;
    return prompt.Text == MaintainerAccessCode() ? 1 : 0;
}
