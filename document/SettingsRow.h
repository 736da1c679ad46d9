#pragma once
// Reading and writing fields of the settings row (the first row of the
// `Properties` table) through the document's one current database and
// recordset. A field read is kept by the document until anything is written.
#include <utility>
#include <vector>

#include "document/PropertyCatalogue.h"
#include "platform/afx.h"
#include "platform/dao.h"

class CQM1Doc;

class CSettingsRow {
public:
    // Opens the project of the language (the current one when empty), tests
    // the table first when asked, opens the recordset on `Properties` and
    // moves to its first row. False when any of these fails or there is no row.
    static bool Open(CQM1Doc& doc, const CString& language, bool testTable);

    // The stored value of a field of the open row; Empty when the row has no
    // such field.
    static COleVariant Value(CQM1Doc& doc, LPCTSTR field);

    // The field of the language's settings row when it is of the field's own
    // type, else the field's default. `readable` tells whether the row could
    // be read at all (the value is then Empty when it could not).
    static COleVariant Read(CQM1Doc& doc, LPCTSTR field, const CString& language, bool testTable,
                            bool& readable);

    // Typed reads: `unreadable` when the row cannot be read; the catalogue's
    // default when the field is missing, Null or of another type.
    static int ReadInt(CQM1Doc& doc, LPCTSTR field, int unreadable, const CString& language = CString(),
                       bool testTable = false);
    static CString ReadText(CQM1Doc& doc, LPCTSTR field, const CString& unreadable,
                            const CString& language = CString(), bool testTable = false);
    static int ReadIntDefault(CQM1Doc& doc, LPCTSTR field, const CString& language = CString());
    static CString ReadTextDefault(CQM1Doc& doc, LPCTSTR field, const CString& language = CString(),
                                   bool testTable = false);

    // Writes fields of the settings row in one edit, converted to each
    // field's own type, into the current project unless another database is
    // named. True when the row was updated; a failure of the engine is shown
    // and leaves the row as it was.
    static bool Write(CQM1Doc& doc, const std::vector<std::pair<LPCTSTR, COleVariant>>& fields, bool testTable,
                      const CString& database = CString());
    static bool WriteInt(CQM1Doc& doc, LPCTSTR field, long value, bool testTable = false);
    static bool WriteText(CQM1Doc& doc, LPCTSTR field, const CString& value, bool testTable = false);

    // A value as the field stores it (numbers converted as the setters say).
    static COleVariant Stored(LPCTSTR field, const COleVariant& value);
    // The catalogue's default of a field (Empty when the field is unknown).
    static COleVariant Default(LPCTSTR field);
    // A value read as an int: Yes/No 1 or 0, Integer sign-extended, Long.
    static int AsInt(const COleVariant& value);
};
