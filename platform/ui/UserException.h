#pragma once
// Ends an operation that already told the user why (a data exchange that
// failed validation); UpdateData catches it.
#include "platform/afx/Exception.h"

class CUserException : public CException {
public:
    CUserException() : CException(CString(u"The operation was stopped.")) {}
};
