// Tables of other databases (normally another project's) handed over as one
// text, for the import of parts of another project, and the constituent
// labels of the target lexicon.
#include "document/QM1Doc.h"

#include "document/RecordsetValues.h"

namespace {

// A value of the current row by position as text: text as it is, a Yes/No
// value as "1" or "0" when asked for, anything else (Null, numbers, a
// position past the last field) as the empty text.
CString ValueAt(CDaoRecordset& rs, int position, bool withBooleans)
{
    try {
        const COleVariant v = rs.GetFieldValue(position);
        if (v.IsText())
            return v.bstrVal;
        if (withBooleans && v.vt == VT_BOOL)
            return v.boolVal ? u"1" : u"0";
    } catch (const CDaoException&) {
    }
    return CString();
}

// The database's file name: ".mdb" added unless it ends so; empty for a name
// read from data that could lead out of the program folder.
CString DatabaseFile(const CQM1Doc& doc, CString database)
{
    if (!doc.IsOpenableDatabaseName(database))
        return CString();
    if (database.Right(4) != u".mdb")
        database += u".mdb";
    return database;
}

}  // namespace

CString CQM1Doc::ReadTableFromDatabase(CString database, CString table)
{
    // The count opens the table's rows; they are read from there.
    const int count = CountTableRows(database, table);
    CString text;
    if (count <= 0 || !CurrentRecordset)
        return text;
    try {
        CurrentRecordset->MoveFirst();
        for (int row = 0; row < count && !CurrentRecordset->IsEOF(); ++row, CurrentRecordset->MoveNext()) {
            for (int position = 1; position <= 4; ++position)
                text += ValueAt(*CurrentRecordset, position, false) + u"~";
            text += u"^!^";
        }
    } catch (const CDaoException&) {
    }
    return text;
}

CString CQM1Doc::ReadTableAsText(CString& text, CString database, CString table)
{
    text.Empty();
    const int count = CountTableRows(database, table);
    if (count <= 0 || !CurrentRecordset)
        return text;
    try {
        CurrentRecordset->MoveFirst();
        for (int row = 0; row < count && !CurrentRecordset->IsEOF(); ++row, CurrentRecordset->MoveNext()) {
            for (int position = 1; position <= 5; ++position)
                text += ValueAt(*CurrentRecordset, position, true) + u"|";
            text += u"^!^";
        }
    } catch (const CDaoException&) {
    }
    return text;
}

// A missing table is named first; the engine then says why it could not
// be read.
BOOL CQM1Doc::OpenOtherTable(const CString& table)
{
    const BOOL exists = TableExists(table);
    return OpenTableRecordset(table) && exists;
}

CString CQM1Doc::GetSampleSentences(CString database, CString table)
{
    database = DatabaseFile(*this, database);
    CString text;
    if (database.IsEmpty() || !OpenDatabase(database) || !OpenOtherTable(table))
        return text;
    try {
        const int fields = CurrentRecordset->GetFieldCount();
        for (; !CurrentRecordset->IsEOF(); CurrentRecordset->MoveNext()) {
            for (int position = 1; position <= 9; ++position)
                text += ValueAt(*CurrentRecordset, position, false) + u"|";
            text += ReadText(*CurrentRecordset, u"SampleSentences") + u"|";
            for (int position = 26; position < fields; ++position)
                text += ValueAt(*CurrentRecordset, position, false) + u"|";
            text += u"^!^";
        }
    } catch (const CDaoException&) {
    }
    return text;
}

CString CQM1Doc::LoadMappingsFromDatabase(CString database, CString table)
{
    database = DatabaseFile(*this, database);
    CString text;
    if (database.IsEmpty() || !OpenDatabase(database) || !OpenOtherTable(table))
        return text;
    try {
        for (; !CurrentRecordset->IsEOF(); CurrentRecordset->MoveNext())
            text += ReadText(*CurrentRecordset, u"Mappings") + u"|";
    } catch (const CDaoException&) {
    }
    return text;
}

int CQM1Doc::GetUserFieldCount(CString database, CString table)
{
    database = DatabaseFile(*this, database);
    if (database.IsEmpty() || !OpenDatabase(database) || !TableExists(table))
        return 0;
    try {
        return CurrentTableDef->GetFieldCount() - 26;
    } catch (const CDaoException&) {
        return 0;
    }
}

CString CQM1Doc::GetEntriesWithConstituents(CString& text, int category, CString list)
{
    static const LPCTSTR tables[] = {u"Nouns", u"Verbs", u"Adjectives", u"Adverbs",
                                     u"Adpositions", u"Conjunctions", u"Pronouns", u"Particles"};
    text.Empty();
    if (category < 1 || category > 8)
        return list;
    const CString table = tables[category - 1];
    if (!OpenQueryRecordset(table, u"SELECT * FROM " + table + u" WHERE Constituents LIKE '?*'"))
        return list;
    try {
        for (; !CurrentRecordset->IsEOF(); CurrentRecordset->MoveNext()) {
            const CString constituents = ReadText(*CurrentRecordset, u"Constituents");
            const int bracket = constituents.Find(u'[');
            if (bracket < 0)
                continue;
            CString label = constituents.Mid(bracket + 1);
            const int paren = label.Find(u'(');
            if (paren >= 0)
                label = label.Left(paren);
            label = label.Left(label.GetLength() - 1);
            if (label.IsEmpty())
                continue;
            if ((u"|" + list).Find(u"|" + label + u"|") < 0)
                list += label + u"|";
        }
    } catch (const CDaoException&) {
    }
    return list;
}
