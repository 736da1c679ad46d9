#pragma once
// CDaoFieldInfo: the description of one field of a table or recordset. A
// description read from one database creates the same field in another.
#include "platform/afx/String.h"
#include "platform/afx/Types.h"
#include "platform/dao/DaoConstants.h"

class CDaoFieldInfo {
public:
    // Primary information.
    CString m_strName;
    short m_nType = 0;        // dbText, dbLong, ...
    long m_lSize = 0;         // characters of a Text field, bytes of the others
    long m_lAttributes = 0;   // dbFixedField, dbVariableField, dbAutoIncrField, dbUpdatableField
    // Secondary information.
    short m_nOrdinalPosition = 0;
    BOOL m_bRequired = FALSE;
    BOOL m_bAllowZeroLength = FALSE;
    long m_lCollatingOrder = 0;
    CString m_strForeignName;
    CString m_strSourceField;
    CString m_strSourceTable;
    // All information.
    CString m_strValidationRule;
    CString m_strValidationText;
    CString m_strDefaultValue;
};
