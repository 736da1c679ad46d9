#pragma once
// CDaoTableDefInfo: the description of one table of a database.
#include "platform/afx/String.h"
#include "platform/afx/Types.h"

class CDaoTableDefInfo {
public:
    // Primary information.
    CString m_strName;
    BOOL m_bUpdatable = FALSE;
    long m_lAttributes = 0;
    // Secondary information.
    CString m_strSourceTableName;
    CString m_strConnect;
    // All information.
    CString m_strValidationRule;
    CString m_strValidationText;
    long m_lRecordCount = -1;  // filled in with all information only
};
