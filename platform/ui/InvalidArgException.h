#pragma once
// A call with an argument that cannot be right (a control id the dialog does
// not have): a fault of the program, thrown so that tests see it.
#include "platform/afx/Exception.h"

class CInvalidArgException : public CException {
public:
    explicit CInvalidArgException(CString message) : CException(std::move(message)) {}
};
