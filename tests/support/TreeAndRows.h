#pragma once
// What tests of the rule trees read back: the texts and item data of a tree
// item's children, and the rows a query finds in a database of the program
// folder.
#include <vector>

#include "platform/afx.h"
#include "platform/dao.h"
#include "platform/dao/DaoConnection.h"
#include "platform/ui.h"

namespace TreeAndRows {

// Texts of an item's children, in order.
inline std::vector<CString> ChildTexts(CTreeCtrl& tree, HTREEITEM parent)
{
    std::vector<CString> texts;
    for (HTREEITEM h = tree.GetChildItem(parent); h; h = tree.GetNextSiblingItem(h))
        texts.push_back(tree.GetItemText(h));
    return texts;
}

// Item data of an item's children, in order.
inline std::vector<DWORD_PTR> ChildData(CTreeCtrl& tree, HTREEITEM parent)
{
    std::vector<DWORD_PTR> data;
    for (HTREEITEM h = tree.GetChildItem(parent); h; h = tree.GetNextSiblingItem(h))
        data.push_back(tree.GetItemData(h));
    return data;
}

// One column of a query on a database of the program folder, row by row
// ("<null>" for a Null).
inline std::vector<CString> Column(const CString& database, const CString& sql)
{
    CDaoDatabase db;
    db.Open(database);
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, sql);
    std::vector<CString> values;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const COleVariant v = rs.GetFieldValue(0);
        values.push_back(v.IsNull() ? CString(u"<null>") : CString(v.ToString()));
    }
    return values;
}

// Runs a statement on a database of the program folder.
inline void Execute(const CString& database, const CString& sql)
{
    CDaoDatabase db;
    db.Open(database);
    db.Connection().Execute(sql.view());
}

}  // namespace TreeAndRows
