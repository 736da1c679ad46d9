#pragma once
// A column of a concept as its database file holds it, read through a
// database opened afresh rather than through the document.
#include <gtest/gtest.h>

#include "platform/afx.h"
#include "platform/dao.h"

// `column` of the first row of `table` whose Roots is `stem`, in
// `folder`/`database`; empty when there is no such row or the field is Null.
inline CString StoredConceptColumn(const CString& folder, const CString& table, const CString& stem,
                                   const CString& column, const CString& database = u"Ontology.mdb")
{
    CDaoDatabase db;
    db.Open(folder + u"/" + database);
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, u"SELECT \"" + column + u"\" FROM \"" + table + u"\" WHERE Roots = ? ORDER BY ID",
            {COleVariant(stem)});
    if (rs.IsEOF())
        return CString();
    const COleVariant value = rs.GetFieldValue(column);
    return value.IsText() ? CString(value.bstrVal) : CString();
}
