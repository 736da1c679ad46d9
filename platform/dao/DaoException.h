#pragma once
// CDaoException: every failure of the database engine. Thrown by value and
// caught by const reference; the description is the engine's own message.
#include <memory>

#include "platform/afx/Exception.h"
#include "platform/afx/String.h"
#include "platform/dao/DaoErrorInfo.h"

using SCODE = LONG;

// Error codes of failures the layer detects itself (m_lErrorCode), numbered as
// the original engine numbered them so that the codes mean the same.
inline constexpr long AFX_DAO_ERR_NO_CURRENT_RECORD = 3021;
inline constexpr long AFX_DAO_ERR_UPDATE_WITHOUT_EDIT = 3020;
inline constexpr long AFX_DAO_ERR_ITEM_NOT_FOUND = 3265;
inline constexpr long AFX_DAO_ERR_FIELD_TOO_SMALL = 3163;
inline constexpr long AFX_DAO_ERR_CONVERSION = 3421;
inline constexpr long AFX_DAO_ERR_OVERFLOW = 3349;
inline constexpr long AFX_DAO_ERR_READ_ONLY = 3027;
inline constexpr long AFX_DAO_ERR_INVALID_ARGUMENT = 3001;
inline constexpr long AFX_DAO_ERR_INVALID_OPERATION = 3219;
inline constexpr long AFX_DAO_ERR_ALREADY_EXISTS = 3204;
inline constexpr long AFX_DAO_ERR_NO_FIELDS = 3264;
inline constexpr long AFX_DAO_ERR_RECORD_DELETED = 3167;
inline constexpr long AFX_DAO_ERR_NOT_OPEN = 3420;

// A name (of a table, field or file) as a message shows it: a name longer
// than any the engine allows is cut, so that a message never echoes a huge text.
CString DaoShownName(const CString& name);

class CDaoException : public CException {
public:
    CDaoException();
    CDaoException(long errorCode, const CString& description);

    // Shared so that copies of a thrown exception keep the same description.
    std::shared_ptr<CDaoErrorInfo> m_pErrorInfo;
    SCODE m_scode;
    int m_nAfxDaoError = 0;

    // Raise the exception for an error the layer finds itself.
    [[noreturn]] static void Throw(long errorCode, const CString& description);
};
