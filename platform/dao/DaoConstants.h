#pragma once
// Constants of the DAO-style database classes: field types and attributes,
// recordset open types and edit modes, and the levels of information asked of
// a field or table description. The values are those the classes were always
// used with.
#include "platform/afx/Types.h"

// Field types (CDaoFieldInfo::m_nType).
inline constexpr short dbBoolean = 1;
inline constexpr short dbByte = 2;
inline constexpr short dbInteger = 3;
inline constexpr short dbLong = 4;
inline constexpr short dbCurrency = 5;
inline constexpr short dbSingle = 6;
inline constexpr short dbDouble = 7;
inline constexpr short dbDate = 8;
inline constexpr short dbText = 10;
inline constexpr short dbLongBinary = 11;
inline constexpr short dbMemo = 12;

// Field attributes (CDaoFieldInfo::m_lAttributes).
inline constexpr long dbFixedField = 1;
inline constexpr long dbVariableField = 2;
inline constexpr long dbAutoIncrField = 16;
inline constexpr long dbUpdatableField = 32;

// Recordset types (CDaoRecordset::Open).
inline constexpr int dbOpenTable = 1;
inline constexpr int dbOpenDynaset = 2;
inline constexpr int dbOpenSnapshot = 4;
inline constexpr int AFX_DAO_USE_DEFAULT_TYPE = -1;

// Recordset options (accepted; the engine needs none of them).
inline constexpr int dbAppendOnly = 8;
inline constexpr int dbSeeChanges = 512;
inline constexpr int dbDenyWrite = 1;
inline constexpr int dbDenyRead = 2;
inline constexpr int dbReadOnly = 4;
inline constexpr int dbForwardOnly = 256;

// Edit modes (CDaoRecordset::GetEditMode).
inline constexpr short dbEditNone = 0;
inline constexpr short dbEditInProgress = 1;
inline constexpr short dbEditAdd = 2;

// How much of a field or table description to fill in.
inline constexpr DWORD AFX_DAO_PRIMARY_INFO = 1;
inline constexpr DWORD AFX_DAO_SECONDARY_INFO = 2;
inline constexpr DWORD AFX_DAO_ALL_INFO = 3;

// Language of a new database (CDaoDatabase::Create); all databases compare
// text the same way, so this is accepted and not otherwise used.
#define dbLangGeneral u";LANGID=0x0409;CP=1252;COUNTRY=0"
