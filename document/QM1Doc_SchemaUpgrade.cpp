// Bringing a project database up to the schema of "Sample.mdb".
#include "document/QM1Doc.h"

#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "document/RecordsetValues.h"
#include "platform/ui.h"
#include "shared/ProgressDlg.h"

namespace {

// A table of Sample.mdb as the upgrade needs it.
struct SampleTable {
    CString name;
    long rows = 0;
    std::vector<CDaoFieldInfo> fields;
};

// The engine treats names that differ only in letter case as the same name,
// so a table or field the project has under another case is not missing
// (creating it again could only fail).
BOOL SameName(const CString& a, const CString& b)
{
    return a.CompareNoCase(b) == 0;
}

BOOL Contains(const std::vector<CString>& names, const CString& name)
{
    for (const CString& n : names)
        if (SameName(n, name))
            return TRUE;
    return FALSE;
}

// The tables of a database but the engine's own ("MSys...").
std::vector<CString> UserTableNames(CDaoDatabase& database)
{
    std::vector<CString> names;
    for (const CString& name : TableNames(database))
        if (name.Left(4) != u"MSys")
            names.push_back(name);
    return names;
}

// Sample.mdb's table names are used as they stand: the normalising that
// table names typed for books go through would miss a table whose name
// holds a blank, "'" or "-". Failures are reported as the table services do.
BOOL OpenExactTable(CQM1Doc& doc, const CString& name)
{
    doc.CloseTableDef();
    try {
        doc.CurrentTableDef = std::make_unique<CDaoTableDef>(doc.CurrentDatabase.get());
        doc.CurrentTableDef->Open(name);
        return TRUE;
    } catch (const CDaoException&) {
    } catch (const std::bad_alloc&) {
    }
    doc.CloseTableDef();
    CString message;
    message.Format(u"Failed to open table '%s'.", name.GetString());
    AfxMessageBox(message);
    return FALSE;
}

BOOL OpenExactRows(CQM1Doc& doc, const CString& name)
{
    doc.CloseRecordset();
    try {
        doc.CurrentRecordset = std::make_unique<CDaoRecordset>(doc.CurrentDatabase.get());
        doc.CurrentRecordset->Open(dbOpenTable, name);
        return TRUE;
    } catch (const CDaoException& e) {
        CQM1Doc::ShowEngineError(u"Couldn't open recordset--Exception: ", e);
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Failed to open recordset--Memory exception thrown.");
    }
    doc.CloseRecordset();
    return FALSE;
}

std::vector<CString> FieldNames(CDaoTableDef& table)
{
    std::vector<CString> names;
    const int count = table.GetFieldCount();
    for (int i = 0; i < count; ++i) {
        CDaoFieldInfo info;
        table.GetFieldInfo(i, info);
        names.push_back(info.m_strName);
    }
    return names;
}

}  // namespace

void CQM1Doc::UpgradeDatabase()
{
    // Every opening of a project comes here first: a form or group a rule
    // suggestion made for a rule that was never stored goes.
    RemoveTentativeAdditions();
    const float projectVersion = GetDatabaseVersion(CurrentLanguage);
    const float sampleVersion = GetDatabaseVersion(u"Sample.mdb");
    // Any other stamp, older, newer or unreadable, is brought to this
    // Sample.mdb: the upgrade only adds, so a project made with a newer one
    // loses nothing, and it gains whatever this schema has that it lacks.
    if (projectVersion == sampleVersion)
        return;

    // The project's file as the person chose it: its name in the program
    // folder, or the whole path it was opened by.
    const CString file = CurrentLanguage.Right(4) == u".mdb" ? CurrentLanguage : CurrentLanguage + u".mdb";
    CString message;
    message.Format(u"The %s database will be automatically upgraded now.  Using Windows' Explorer, you may want to "
                   u"make a backup copy of %s at this time (before you click the OK button).",
        CurrentProjectName().GetString(), file.GetString());
    AfxMessageBox(message, MB_OK);

    // Sample.mdb's tables with their row counts and full field descriptions.
    std::vector<SampleTable> sample;
    int sampleTableCount = 0;
    if (!OpenDatabase(u"Sample.mdb"))
        return;
    try {
        sampleTableCount = CurrentDatabase->GetTableDefCount();
        for (const CString& name : UserTableNames(*CurrentDatabase)) {
            CDaoTableDef table(CurrentDatabase.get());
            table.Open(name);
            SampleTable t;
            t.name = table.GetName();
            t.rows = table.GetRecordCount();
            const int count = table.GetFieldCount();
            for (int i = 0; i < count; ++i) {
                CDaoFieldInfo info;
                table.GetFieldInfo(i, info, AFX_DAO_ALL_INFO);
                t.fields.push_back(info);
            }
            sample.push_back(std::move(t));
        }
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
        return;
    }

    // The whole upgrade, the stamp included, is one change of the project
    // (its new tables and fields too): a failure or a kill part way leaves
    // the old project, which the next opening upgrades again, never a new
    // field whose value a later run would skip because the field is there.
    BOOL complete = TRUE, stamped = FALSE;
    const BOOL kept = ChangeProjectAtOnce([&]() -> BOOL {
        // Missing tables come first, with only their counter; their fields
        // and rows are added with every other table's below.
        if (!OpenDatabase(CurrentLanguage))
            return FALSE;
        try {
            const std::vector<CString> projectTables = UserTableNames(*CurrentDatabase);
            for (const SampleTable& t : sample) {
                if (Contains(projectTables, t.name))
                    continue;
                CreateExactTable(t.name);
                // A table that failed to append is no table of the database.
                CloseTableDef();
            }
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't create table--Exception: ", e);
            return FALSE;
        }

        CProgressDlg progress;
        progress.Create();
        progress.SetTitle(u"Updating " + CurrentProjectName() + u".mdb ...");
        // Ends the run early: what was written is undone and the stamp stays
        // as it was, so the next opening of the project tries again.
        auto stop = [&] {
            CloseRecordset();
            progress.DestroyWindow();
        };

        int count = 0;
        for (const SampleTable& t : sample) {
            progress.SetPos(sampleTableCount > 0 ? count * 100 / sampleTableCount : 0);
            ++count;
            if (!OpenDatabase(CurrentLanguage)) {
                stop();
                return FALSE;
            }
            if (!OpenExactTable(*this, t.name)) {
                message.Format(u"Something went wrong.  The table %s doesn't exist in this target db.",
                    t.name.GetString());
                AfxMessageBox(message);
                complete = FALSE;
                continue;
            }

            // New fields. Only where both sides hold a table's single row (the
            // settings row, a stamp) does Sample.mdb's value mean something for
            // the project's row; a field of a list of rows gets its default.
            long projectRows = 0;
            std::vector<CString> projectFields;
            try {
                projectRows = CurrentTableDef->GetRecordCount();
                projectFields = FieldNames(*CurrentTableDef);
            } catch (const CDaoException& e) {
                ShowEngineError(u"Couldn't open recordset--Exception: ", e);
                stop();
                return FALSE;
            }
            for (const CDaoFieldInfo& field : t.fields) {
                if (Contains(projectFields, field.m_strName))
                    continue;
                COleVariant value = COleVariant::Null();
                if (t.rows == 1 && projectRows == 1) {
                    if (!OpenDatabase(u"Sample.mdb") || !OpenExactRows(*this, t.name)) {
                        stop();
                        return FALSE;
                    }
                    try {
                        if (!CurrentRecordset->IsEOF()) {
                            const COleVariant first = CurrentRecordset->GetFieldValue(field.m_strName);
                            if (first.IsText() || first.vt == VT_BOOL)
                                value = first;
                        }
                    } catch (const CDaoException& e) {
                        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
                        stop();
                        return FALSE;
                    }
                }
                if (!OpenDatabase(CurrentLanguage) || !OpenExactTable(*this, t.name)) {
                    stop();
                    return FALSE;
                }
                try {
                    CDaoFieldInfo info = field;
                    CurrentTableDef->CreateField(info);
                } catch (const CDaoException& e) {
                    ShowEngineError(u"Couldn't create field--Exception: ", e);
                    stop();
                    return FALSE;
                } catch (const std::bad_alloc&) {
                    AfxMessageBox(u"Failed to create field--Memory exception thrown.");
                    stop();
                    return FALSE;
                }
                projectFields.push_back(field.m_strName);
                if (value.IsNull())
                    continue;
                if (!OpenExactRows(*this, t.name)) {
                    stop();
                    return FALSE;
                }
                try {
                    if (!CurrentRecordset->IsEOF()) {
                        CurrentRecordset->Edit();
                        CurrentRecordset->SetFieldValue(field.m_strName, value);
                        CurrentRecordset->Update();
                    }
                } catch (const CDaoException& e) {
                    ShowEngineError(u"Couldn't update the record--Exception: ", e);
                    stop();
                    return FALSE;
                }
            }

            // Missing rows: the project lacks Sample.mdb's last rows. Each is
            // added whole, its values going to the fields of the same name, so
            // an interrupted run never leaves a row half filled.
            if (projectRows >= t.rows)
                continue;
            std::vector<std::vector<std::pair<CString, COleVariant>>> rows;
            if (!OpenDatabase(u"Sample.mdb") || !OpenExactRows(*this, t.name)) {
                stop();
                return FALSE;
            }
            try {
                CDaoRecordset& rs = *CurrentRecordset;
                if (!rs.IsEOF())
                    rs.SetAbsolutePosition(projectRows);
                for (; !rs.IsEOF(); rs.MoveNext()) {
                    std::vector<std::pair<CString, COleVariant>> row;
                    for (const CDaoFieldInfo& field : t.fields)
                        if (!(field.m_lAttributes & dbAutoIncrField))
                            row.emplace_back(field.m_strName, rs.GetFieldValue(field.m_strName));
                    rows.push_back(std::move(row));
                }
            } catch (const CDaoException& e) {
                ShowEngineError(u"Couldn't open recordset--Exception: ", e);
                stop();
                return FALSE;
            } catch (const std::bad_alloc&) {
                AfxMessageBox(u"Failed to add a new record--Memory exception thrown.");
                stop();
                return FALSE;
            }
            if (!OpenDatabase(CurrentLanguage) || !OpenExactRows(*this, t.name)) {
                stop();
                return FALSE;
            }
            try {
                CDaoRecordset& rs = *CurrentRecordset;
                for (const auto& row : rows) {
                    rs.AddNew();
                    for (const auto& [name, value] : row)
                        if (!value.IsNull() && Contains(projectFields, name))
                            rs.SetFieldValue(name, value);
                    rs.Update();
                }
            } catch (const CDaoException& e) {
                if (CurrentRecordset->GetEditMode() != dbEditNone)
                    CurrentRecordset->CancelUpdate();
                ShowEngineError(u"Couldn't add a new record--Exception: ", e);
                stop();
                return FALSE;
            } catch (const std::bad_alloc&) {
                AfxMessageBox(u"Failed to add a new record--Memory exception thrown.");
                stop();
                return FALSE;
            }
        }
        CloseRecordset();
        progress.DestroyWindow();

        ImportNewFeaturesFromSample();
        // A table that could not be made is still missing: the old stamp stays
        // so that the next opening tries again, and nothing claims success.
        if (!complete)
            return TRUE;
        SetDatabaseVersion(sampleVersion);
        stamped = GetDatabaseVersion(CurrentLanguage) == sampleVersion;
        return TRUE;
    });
    if (!kept || !stamped)
        return;
    message.Format(u"The automatic upgrade for %s has been completed successfully.", file.GetString());
    AfxMessageBox(message);
}
