// The document's one current database, table definition and recordset.
#include "document/QM1Doc.h"

#include "document/RecordsetValues.h"
#include "platform/ui.h"

void CQM1Doc::ShowEngineError(LPCTSTR leadIn, const CDaoException& e)
{
    ++EngineFailuresShown;
    LastEngineFailure = e.m_pErrorInfo ? e.m_pErrorInfo->m_strDescription : CString();
    // The project held by another program is said once for what the person
    // does, however many of its reads meet it.
    if (CDaoDatabase::RefusedWhileHeld(LastEngineFailure)) {
        if (HeldSaid)
            return;
        HeldSaid = TRUE;
    }
    AfxMessageBox(CString(leadIn) + LastEngineFailure);
}

BOOL CQM1Doc::AbandonRecordsetWrite(LPCTSTR leadIn, const CDaoException& e)
{
    if (CurrentRecordset)
        CancelEdit(*CurrentRecordset);
    ShowEngineError(leadIn, e);
    CloseRecordset();
    return FALSE;
}

CString GetProgramFolder()
{
    CString folder = AfxGetProgramFolder();
    if (!folder.IsEmpty() && folder.Right(1) != u"/")
        folder += u"/";
    return folder;
}

CString CQM1Doc::NormaliseTableName(const CString& name)
{
    // One pass; a character moved into the examined position by a removal
    // meets only the tests still to come there (so "A-'B" keeps its "'").
    // Written into a new text, so that the pass stays linear.
    const std::u16string& in = name.str();
    std::u16string out;
    out.reserve(in.size());
    for (std::size_t j = 0; j < in.size(); ++j) {
        char16_t c = in[j];
        if (c == u' ') {
            out += u'_';
            continue;
        }
        if (c == u'\'') {
            if (++j == in.size())
                break;
            c = in[j];
        }
        if (c == u'-') {
            if (++j == in.size())
                break;
            c = in[j];
        }
        out += c;
    }
    return CString(std::move(out));
}

CString CQM1Doc::DatabaseFilePath(const CString& given)
{
    const std::u16string_view view = given.view();
    const std::u16string_view ending = view.size() >= 4 ? view.substr(view.size() - 4) : view;
    CString name = given;
    if (ending != u".mdb" && ending != u".new")
        name += u".mdb";
    return name.Find(u'/') < 0 ? GetProgramFolder() + name : name;
}

BOOL CQM1Doc::OpenDatabase(const CString& given)
{
    if (given.IsEmpty())
        return FALSE;
    // Asked on nearly every call of the document: the open database is
    // recognised without building names.
    const std::u16string_view view = given.view();
    const std::u16string_view ending = view.size() >= 4 ? view.substr(view.size() - 4) : view;
    const bool hasEnding = ending == u".mdb" || ending == u".new";
    if (CurrentDatabase && CurrentDatabase->IsOpen()) {
        const std::u16string_view open = CurrentDatabase->GetName().view();
        const bool path = view.find(u'/') != std::u16string_view::npos;
        // A bare name is the program folder's file, a path that whole file.
        const std::size_t slash = open.rfind(u'/');
        const std::u16string_view file =
            path || slash == std::u16string_view::npos ? open : open.substr(slash + 1);
        const std::size_t length = view.size() + (hasEnding ? 0 : 4);
        if ((path || CurrentDatabaseByName) && file.size() == length && file.substr(0, view.size()) == view &&
            (hasEnding || file.substr(view.size()) == u".mdb"))
            return ProjectFileAsRead(given);
    }
    const CString name = DatabaseFilePath(given);
    CloseDatabase();
    try {
        CurrentDatabase = std::make_unique<CDaoDatabase>();
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Failed to allocate the database.");
        CloseDatabase();
        return FALSE;
    }
    try {
        CurrentDatabase->Open(name, TRUE, FALSE, u"");
        CurrentDatabaseByName = view.find(u'/') == std::u16string_view::npos;
        return ProjectFileAsRead(given);
    } catch (const CDaoException& e) {
        if (ArchivedOntologyMissing(name)) {
            // One box for the start: the project's ontology is read in many
            // places, and each would say the same.
            ++EngineFailuresShown;
            LastEngineFailure = e.m_pErrorInfo ? e.m_pErrorInfo->m_strDescription : CString();
            if (MissingOntologyShown != name) {
                MissingOntologyShown = name;
                AfxMessageBox(u"The ontology this project reads, \"" + OntologyDatabaseName +
                              u"\", is not in the program folder " + GetProgramFolder() +
                              u".  Put that file back into the folder and start ZARN again.");
            }
        } else {
            // Said at every failed attempt: each command that needs the
            // database says why it did nothing.
            ShowEngineError(u"Couldn't open database--Exception: ", e);
        }
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Failed to open database--Memory exception thrown.");
    }
    CloseDatabase();
    return FALSE;
}

BOOL CQM1Doc::ArchivedOntologyMissing(const CString& path)
{
    return !OntologyDatabaseName.IsEmpty() && OntologyDatabaseName.CompareNoCase(u"Ontology.mdb") != 0 &&
           path == DatabaseFilePath(OntologyDatabaseName) && !AfxFileExists(path);
}

BOOL CQM1Doc::OpenTableRecordset(CString table)
{
    // The engine opens a table by name in ID order; the name never becomes
    // query text, so no table name can change what is read.
    return OpenRecordset(dbOpenTable, NormaliseTableName(table), {});
}

BOOL CQM1Doc::OpenQueryRecordset(CString /*table*/, CString sql, const std::vector<COleVariant>& params)
{
    return OpenRecordset(dbOpenDynaset, sql + u" ORDER BY ID", params);
}

BOOL CQM1Doc::OpenRecordset(int type, const CString& source, const std::vector<COleVariant>& params)
{
    CloseRecordset();
    if (!CurrentDatabase) {
        AfxMessageBox(u"Failed to allocate a recordset.");
        return FALSE;
    }
    try {
        CurrentRecordset = std::make_unique<CDaoRecordset>(CurrentDatabase.get());
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Failed to allocate a recordset.");
        return FALSE;
    }
    try {
        CurrentRecordset->Open(type, source, params);
        return TRUE;
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Failed to open recordset--Memory exception thrown.");
    }
    CloseRecordset();
    return FALSE;
}

BOOL CQM1Doc::TableExists(CString table)
{
    // The open definition has the normalised name, as the engine spells it.
    const CString name = NormaliseTableName(table);
    if (CurrentTableDef && CurrentTableDef->IsOpen() && CurrentTableDef->GetName().CompareNoCase(name) == 0)
        return TRUE;
    CloseTableDef();
    CString message;
    if (!CurrentDatabase) {
        message.Format(u"Failed to allocate table '%s'.", DaoShownName(table).GetString());
        AfxMessageBox(message);
        return FALSE;
    }
    try {
        CurrentTableDef = std::make_unique<CDaoTableDef>(CurrentDatabase.get());
    } catch (const std::bad_alloc&) {
        message.Format(u"Failed to allocate table '%s'.", DaoShownName(table).GetString());
        AfxMessageBox(message);
        return FALSE;
    }
    try {
        CurrentTableDef->Open(name);
        return TRUE;
    } catch (const CDaoException& e) {
        // The engine's reason is kept for a caller that tells why a whole
        // change failed; the box says what the table's opening says.
        LastEngineFailure = e.m_pErrorInfo ? e.m_pErrorInfo->m_strDescription : CString();
        message.Format(u"Failed to open table '%s'.", DaoShownName(name).GetString());
    } catch (const std::bad_alloc&) {
        message.Format(u"Memory exception thrown while opening table '%s'.", DaoShownName(name).GetString());
    }
    AfxMessageBox(message);
    CloseTableDef();
    return FALSE;
}

BOOL CQM1Doc::CreateField(CString name, short type, long size, long attributes)
{
    if (!CurrentTableDef || !CurrentTableDef->IsOpen())
        return FALSE;
    try {
        CurrentTableDef->CreateField(name, type, size, attributes);
        return TRUE;
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't create field--Exception: ", e);
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Failed to create field--Memory exception thrown.");
    }
    return FALSE;
}

BOOL CQM1Doc::TableDefHasField(const CString& field)
{
    const short fields = CurrentTableDef->GetFieldCount();
    for (short f = 0; f < fields; ++f) {
        CDaoFieldInfo info;
        CurrentTableDef->GetFieldInfo(f, info);
        if (info.m_strName == field)
            return TRUE;
    }
    return FALSE;
}

void CQM1Doc::CloseRecordset()
{
    if (CurrentRecordset && CurrentRecordset->IsOpen())
        CurrentRecordset->Close();
    CurrentRecordset.reset();
}

void CQM1Doc::CloseTableDef()
{
    if (CurrentTableDef && CurrentTableDef->IsOpen())
        CurrentTableDef->Close();
    CurrentTableDef.reset();
    CloseRecordset();
}

void CQM1Doc::CloseDatabase()
{
    CloseTableDef();
    if (CurrentDatabase && CurrentDatabase->IsOpen())
        CurrentDatabase->Close();
    CurrentDatabase.reset();
    CurrentDatabaseByName = FALSE;
}

void CQM1Doc::LetGoOfWalkedDatabases()
{
    CloseRecordset();
    CloseDatabase();
    CDaoDatabase::ReleaseUnusedConnections();
}

void CQM1Doc::SetDatabaseVersion(float version)
{
    WriteFirstRowField(CurrentLanguage, u"Database_Version", u"Version", COleVariant(version));
}

COleVariant CQM1Doc::ReadFirstRowField(const CString& database, const CString& table, LPCTSTR field)
{
    if (!OpenDatabase(database) || !TableExists(table) || !OpenTableRecordset(table))
        return COleVariant::Null();
    try {
        if (CurrentRecordset->IsEOF())
            return COleVariant::Null();
        CurrentRecordset->MoveFirst();
        return CurrentRecordset->GetFieldValue(field);
    } catch (const CDaoException&) {
        return COleVariant::Null();
    }
}

BOOL CQM1Doc::WriteFirstRowField(const CString& database, const CString& table, LPCTSTR field, const COleVariant& value)
{
    if (!OpenDatabase(database) || !TableExists(table) || !OpenTableRecordset(table))
        return FALSE;
    try {
        if (CurrentRecordset->IsEOF())
            return FALSE;
        CurrentRecordset->MoveFirst();
        CurrentRecordset->Edit();
        CurrentRecordset->SetFieldValue(field, value);
        CurrentRecordset->Update();
        return TRUE;
    } catch (const CDaoException& e) {
        if (CurrentRecordset && CurrentRecordset->GetEditMode() != dbEditNone)
            CurrentRecordset->CancelUpdate();
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
    }
    return FALSE;
}

// SetCursor leaves a cursor that is up already as it is: the generator asks
// at nearly every rule it tries.
void CQM1Doc::ShowWaitCursor() { SetCursor(AfxLoadStandardCursor(IDC_WAIT)); }

void CQM1Doc::ShowArrowCursor() { SetCursor(AfxLoadStandardCursor(IDC_ARROW)); }

void CQM1Doc::GetMonitorSize(int& width, int& height)
{
    AfxGetMonitorSize(width, height);
    if (width <= 0)
        width = 1024;
    if (height <= 0)
        height = 768;
}
