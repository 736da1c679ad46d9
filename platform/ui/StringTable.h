#pragma once
// String resources: a registry that CString::LoadString and AfxMessageBox
// by id read. resources/ registers the program's strings at start-up.
#include "platform/afx/String.h"

#include <initializer_list>
#include <utility>

void AfxRegisterString(UINT id, LPCTSTR text);
void AfxRegisterStrings(std::initializer_list<std::pair<UINT, LPCTSTR>> strings);
// The text of string `id`; FALSE (and empty) when there is none.
BOOL AfxLoadString(UINT id, CString& text);
