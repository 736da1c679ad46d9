// Books of text written in the target language itself: a list of book names
// (Target_TLText_BookNames, each name ended by "^") and one table of verse
// rows per book ("Target_TLText_" + the book's name).
#include "document/QM1Doc.h"

#include <memory>

#include "platform/ui.h"

namespace {

const CString BookListTable = u"Target_TLText_BookNames";
const CString BookTablePrefix = u"Target_TLText_";

// The names of a list, in order. A last name that no "^" ends is still a
// name: an older list may lack the final terminator.
CStringArray SplitBookNames(const CString& list)
{
    CStringArray names;
    int start = 0;
    while (start < list.GetLength()) {
        const int end = list.Find(u'^', start);
        if (end < 0) {
            names.Add(list.Mid(start));
            break;
        }
        names.Add(list.Mid(start, end - start));
        start = end + 1;
    }
    return names;
}

}  // namespace

BOOL CQM1Doc::OpenTargetBookList()
{
    if (!OpenDatabase(CurrentLanguage) || !TableExists(BookListTable) || !OpenTableRecordset(BookListTable))
        return FALSE;
    try {
        return CurrentRecordset->GetRecordCount() > 0;
    } catch (const CDaoException&) {
        return FALSE;
    }
}

int CQM1Doc::AddTargetTextBook(CString name)
{
    if (name.IsEmpty())
        return -1;
    // "^" ends each name in the stored list; inside a name it would split it.
    if (name.Find(u'^') >= 0) {
        AfxMessageBox(u"A book name may not contain the character \"^\".");
        return -1;
    }
    if (!CheckGivenName(name, u"book name") || !OpenTargetBookList())
        return -1;
    CString list = ReadCurrentText(u"BookNames");
    const CStringArray names = SplitBookNames(list);
    for (int i = 0; i < names.GetSize(); ++i)
        if (names.GetAt(i) == name)
            return -1;
    // The table, its first row and the name in the list are one change: a
    // kill or a failure half way leaves no table that the list does not
    // name (which would refuse the name ever after). A name that maps onto
    // an existing book's table fails here and is not listed.
    const std::unique_ptr<CDaoTransaction> change = BeginChange(u"Couldn't create table--Exception: ");
    if (!change)
        return -1;
    const auto undo = [&] {
        CloseTableDef();
        CloseRecordset();
        try {
            change->Rollback();
        } catch (const CDaoException&) {
            // The engine ends an unreleased savepoint with the connection.
        }
        return -1;
    };
    if (!CreateTargetTextBookTable(name))
        return undo();
    if (!list.IsEmpty() && list.Right(1) != u"^")
        list += u"^";
    list += name + u"^";
    if (!OpenTargetBookList() || !WriteCurrentTexts({{u"BookNames", list}}))
        return undo();
    try {
        change->Commit();
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        return undo();
    }
    return static_cast<int>(names.GetSize()) + 1;
}

int CQM1Doc::CreateTargetTextBookTable(CString name)
{
    // The same rule as every table opening, so that the rows added later
    // (which open the table by that rule) find it, hyphens included.
    const CString table = NormaliseTableName(BookTablePrefix + name);
    CloseTableDef();
    CString message;
    if (!CurrentDatabase) {
        message.Format(u"Failed to allocate table %s.", name.GetString());
        AfxMessageBox(message);
        return 0;
    }
    try {
        CurrentTableDef = std::make_unique<CDaoTableDef>(CurrentDatabase.get());
    } catch (const std::bad_alloc&) {
        message.Format(u"Failed to allocate table %s.", name.GetString());
        AfxMessageBox(message);
        return 0;
    }
    try {
        CurrentTableDef->Create(table);
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't create table--Exception: ", e);
        CloseTableDef();
        return 0;
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Failed to create table--Memory exception thrown.");
        CloseTableDef();
        return 0;
    }
    const long text = dbVariableField | dbUpdatableField;
    if (!CreateField(u"ID", dbLong, 4, dbAutoIncrField) || !CreateField(u"Reference", dbText, 255, text) ||
        !CreateField(u"AnalyzedVerse", dbMemo, 0, text) || !CreateField(u"TranslatedVerse", dbMemo, 0, text) ||
        !CreateField(u"Notes", dbMemo, 0, text) || !CreateField(u"NoteFonts", dbMemo, 0, text) ||
        !CreateField(u"Verse", dbMemo, 0, text)) {
        CloseTableDef();
        return 0;
    }
    try {
        CurrentTableDef->Append();
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't append Table--Exception: ", e);
        CloseTableDef();
        return 0;
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Failed to append table--Memory exception thrown.");
        CloseTableDef();
        return 0;
    }
    CloseRecordset();
    try {
        CurrentRecordset = std::make_unique<CDaoRecordset>(CurrentDatabase.get());
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Failed to allocate a recordset.");
        return 0;
    }
    try {
        CurrentRecordset->Open(dbOpenTable, table, dbAppendOnly);
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open a new record--Exception: ", e);
        CloseRecordset();
        return 0;
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Failed to open a new record--Memory exception thrown.");
        CloseRecordset();
        return 0;
    }
    try {
        CurrentRecordset->AddNew();
        CurrentRecordset->Update();
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't add a new record--Exception: ", e);
        CloseRecordset();
        return 0;
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Failed to add a new record--Memory exception thrown.");
        CloseRecordset();
        return 0;
    }
    return 1;
}

CString CQM1Doc::GetTargetBookName(int n)
{
    if (n < 1 || !OpenTargetBookList())
        return CString();
    const CStringArray names = SplitBookNames(ReadCurrentText(u"BookNames"));
    return n <= names.GetSize() ? names.GetAt(n - 1) : CString();
}

int CQM1Doc::AddTargetTextBookRow(int n)
{
    const CString name = GetTargetBookName(n);
    if (name.IsEmpty())
        return 0;
    const CString table = BookTablePrefix + name;
    if (!OpenDatabase(CurrentLanguage) || !TableExists(table) || !OpenTableRecordset(table))
        return 0;
    try {
        if (CurrentRecordset->GetRecordCount() == 0)
            return 0;
        CurrentRecordset->AddNew();
        for (LPCTSTR field : {u"Reference", u"AnalyzedVerse", u"TranslatedVerse", u"Notes", u"NoteFonts", u"Verse"})
            CurrentRecordset->SetFieldValue(field, CString(u" "));
        CurrentRecordset->Update();
        return 1;
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't add a new record--Exception: ", e);
        CloseRecordset();
        return 0;
    }
}
