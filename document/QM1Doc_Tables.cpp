// New tables of the current database.
#include "document/QM1Doc.h"

#include "platform/ui.h"

void CQM1Doc::CreateTable(CString name)
{
    // Named as every later look-up names it.
    CreateExactTable(NormaliseTableName(name));
}

void CQM1Doc::CreateExactTable(const CString& name)
{
    CloseTableDef();
    CString message;
    if (!CurrentDatabase) {
        message.Format(u"Failed to allocate table %s.", DaoShownName(name).GetString());
        AfxMessageBox(message);
        return;
    }
    try {
        CurrentTableDef = std::make_unique<CDaoTableDef>(CurrentDatabase.get());
    } catch (const std::bad_alloc&) {
        message.Format(u"Failed to allocate table %s.", DaoShownName(name).GetString());
        AfxMessageBox(message);
        return;
    }
    try {
        CurrentTableDef->Create(name);
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't create table--Exception: ", e);
        CloseTableDef();
        return;
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Failed to create table--Memory exception thrown.");
        CloseTableDef();
        return;
    }
    // CreateField reports its own failure; the append then says why it
    // cannot write a table without fields.
    CreateField(u"ID", dbLong, 4, dbAutoIncrField);
    try {
        CurrentTableDef->Append();
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't append Table--Exception: ", e);
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Failed to append table--Memory exception thrown.");
    }
}
