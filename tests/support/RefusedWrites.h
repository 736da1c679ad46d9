#pragma once
// Makes the engine refuse every change of one table of a database, so that a
// test can show what a change of many rows leaves when a later write fails.
#include <string>

#include "platform/dao.h"
#include "platform/dao/DaoConnection.h"

inline void RefuseChanges(CDaoDatabase& database, const CString& table)
{
    const std::u16string name = table.str();
    std::u16string quoted = u"\"";
    for (char16_t c : name)
        quoted += c == u'"' ? std::u16string(u"\"\"") : std::u16string(1, c);
    quoted += u"\"";
    std::u16string tag;
    for (char16_t c : name)
        tag += (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ? c : u'_';
    for (const char16_t* change : {u"INSERT", u"UPDATE", u"DELETE"})
        database.Connection().Execute(u"CREATE TRIGGER \"refuse_" + tag + u"_" + change + u"\" BEFORE " + change +
                                      u" ON " + quoted + u" BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
}
