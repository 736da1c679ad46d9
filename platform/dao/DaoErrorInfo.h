#pragma once
// The description of one database engine error.
#include "platform/afx/String.h"
#include "platform/afx/Types.h"

class CDaoErrorInfo {
public:
    long m_lErrorCode = 0;  // the engine's (extended) result code, or our own code
    CString m_strSource;
    CString m_strDescription;  // the engine's message
    CString m_strHelpFile;
    long m_lHelpContext = 0;
};
