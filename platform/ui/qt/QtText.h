/*
 * Copies text between CString and QString unit by unit, with no conversion.
 */
#pragma once
// Text across the Qt edge: both sides are UTF-16.
#include "platform/afx/String.h"

#include <QString>

inline QString ToQString(const CString& s)
{
    return QString(reinterpret_cast<const QChar*>(s.str().data()), static_cast<qsizetype>(s.str().size()));
}
inline QString ToQString(LPCTSTR s)
{
    // A null pointer gives a null QString; otherwise the text ends at its first zero unit.
    return s ? QString::fromUtf16(s) : QString();
}
inline CString FromQString(const QString& s)
{
    return CString(std::u16string(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<std::size_t>(s.size())));
}
