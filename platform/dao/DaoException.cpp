/*
 * Builds the layer's exceptions, with the description in both the base class and the error record,
 * and shortens names for messages.
 */
#include "platform/dao/DaoException.h"

namespace {
constexpr SCODE E_FAIL_SCODE = static_cast<SCODE>(0x80004005u);
}

CDaoException::CDaoException() : m_pErrorInfo(std::make_shared<CDaoErrorInfo>()), m_scode(E_FAIL_SCODE) {}

CDaoException::CDaoException(long errorCode, const CString& description)
    : CException(description), m_pErrorInfo(std::make_shared<CDaoErrorInfo>()), m_scode(E_FAIL_SCODE)
{
    m_pErrorInfo->m_lErrorCode = errorCode;
    m_pErrorInfo->m_strSource = u"DAO.Database";
    m_pErrorInfo->m_strDescription = description;
}

void CDaoException::Throw(long errorCode, const CString& description)
{
    throw CDaoException(errorCode, description);
}

CString DaoShownName(const CString& name)
{
    // A 64-character name is returned whole; one of 65 becomes its first 64 and three dots.
    constexpr int shown = 64;
    return name.GetLength() <= shown ? name : name.Left(shown) + u"...";
}
