#pragma once
// Makes the engine refuse every change of one table of a database, so that a
// test can show what a change of many rows leaves when a later write fails.
#include <string>

#include "platform/dao.h"
#include "platform/dao/DaoConnection.h"

// The name of the trigger that refuses one kind of change of a table.
inline std::u16string RefusalTrigger(const CString& table, const char16_t* change)
{
    std::u16string tag;
    for (char16_t c : table.str())
        tag += (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ? c : u'_';
    return u"\"refuse_" + tag + u"_" + change + u"\"";
}

inline void RefuseChanges(CDaoDatabase& database, const CString& table)
{
    const std::u16string name = table.str();
    std::u16string quoted = u"\"";
    for (char16_t c : name)
        quoted += c == u'"' ? std::u16string(u"\"\"") : std::u16string(1, c);
    quoted += u"\"";
    for (const char16_t* change : {u"INSERT", u"UPDATE", u"DELETE"})
        database.Connection().Execute(u"CREATE TRIGGER " + RefusalTrigger(table, change) + u" BEFORE " + change +
                                      u" ON " + quoted + u" BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
}

// The table takes changes again.
inline void AllowChanges(CDaoDatabase& database, const CString& table)
{
    for (const char16_t* change : {u"INSERT", u"UPDATE", u"DELETE"})
        database.Connection().Execute(u"DROP TRIGGER " + RefusalTrigger(table, change));
}

// The same for a database file, opened and closed for it.
inline void RefuseChangesOf(const CString& file, const CString& table)
{
    CDaoDatabase database;
    database.Open(file);
    RefuseChanges(database, table);
    database.Close();
}
inline void AllowChangesOf(const CString& file, const CString& table)
{
    CDaoDatabase database;
    database.Open(file);
    AllowChanges(database, table);
    database.Close();
}
