#pragma once
// The loop that every grammar-table importer runs over the tables of a Word
// document: each table whose name is one of the importer's own and stands
// among the names ticked is struck from them and imported, in document
// order. A name ticked once takes the first table of that name.
#include <initializer_list>
#include <vector>

#include "docx/reader/DocxTable.h"
#include "import/Tables/GrammarTableText.h"
#include "platform/afx.h"
#include "platform/ui.h"

// The names still ticked, as the person reads them.
inline CString ListTickedNames(const CString& selection)
{
    CString list;
    CString rest = selection;
    rest.Trim(u'|');
    for (int start = 0; start <= rest.GetLength() && !rest.IsEmpty();) {
        const int bar = rest.Find(u'|', start);
        const CString name = bar < 0 ? rest.Mid(start) : rest.Mid(start, bar - start);
        if (!name.IsEmpty())
            list += (list.IsEmpty() ? u"'" : u", '") + name + u"'";
        if (bar < 0)
            break;
        start = bar + 1;
    }
    return list;
}

// A cell text that would carry a separator into a stored list or rule is
// refused with a message naming the character and what was not imported;
// TRUE when it was.
inline BOOL RefuseStoredSeparator(const CString& tableName, const CString& text, LPCTSTR separators, LPCTSTR what)
{
    const int at = text.FindOneOf(separators);
    if (at < 0)
        return FALSE;
    AfxMessageBox(u"In the table named '" + tableName + u"', the text '" + text + u"' contains the character '" +
                  text.Mid(at, 1) + u"', which cannot be stored.  " + what + u" was not imported.");
    return TRUE;
}

// `import(table, name)` returns FALSE to stop the whole import (having undone
// its table): that table and the ones still ticked are then named to the
// person, and the empty selection that comes back lets no later importer
// take them.
template <class Import>
CString ImportTickedTables(CString selection, const std::vector<ZarnFileProcessing::DocxTable>& tables,
                           std::initializer_list<LPCTSTR> names, Import import)
{
    for (const auto& table : tables) {
        const CString name = TableName(table);
        BOOL known = FALSE;
        for (LPCTSTR own : names)
            known = known || name == own;
        if (!known || !TakeTickedName(selection, name))
            continue;
        if (!import(table, name)) {
            // The table that stopped was undone: it is named with the rest.
            AfxMessageBox(u"The import was stopped, so these tables were not imported: " +
                          ListTickedNames(u"|" + name + selection) + u".");
            return CString();
        }
    }
    return selection;
}
