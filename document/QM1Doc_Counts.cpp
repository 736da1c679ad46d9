// Counts of rows and of the things stored in them.
#include "document/QM1Doc.h"

BOOL CQM1Doc::IsPlainDatabaseName(const CString& database)
{
    return !database.IsEmpty() && database.Find(u'/') < 0 && database.Find(u"..") < 0;
}

int CQM1Doc::CountTableRows(CString database, CString table)
{
    if (!IsPlainDatabaseName(database) || table.IsEmpty())
        return 0;
    if (database.Right(4) != u".mdb")
        database += u".mdb";
    // The table is opened by name, never spliced into query text.
    if (!OpenDatabase(database) || !OpenTableRecordset(table))
        return 0;
    try {
        return static_cast<int>(CurrentRecordset->GetRecordCount());
    } catch (const CDaoException&) {
        return 0;
    }
}
