#pragma once
// The one document of the program: it owns the project's data and is the only
// way to its databases. Its members are defined in files by role:
//   QM1Doc.cpp               construction and life
//   QM1Doc_Database.cpp      the current database, table definition and recordset
//   QM1Doc_Properties*.cpp   the project's settings
//   QM1Doc_Display.cpp       fonts for grids and the version text
// Later stores (source texts, lexicon, rules) add their own files.
#include <memory>
#include <vector>

#include "platform/afx.h"
#include "platform/dao.h"
#include "platform/ui/Document.h"

class CQM1Doc : public CDocument {
public:
    CQM1Doc();
    ~CQM1Doc() override;

    // ---- Database access --------------------------------------------------
    // The one open database, table definition and recordset. Callers use the
    // table definition and recordset directly after a successful open and
    // never keep them across another open call.
    std::unique_ptr<CDaoDatabase> CurrentDatabase;
    std::unique_ptr<CDaoTableDef> CurrentTableDef;
    std::unique_ptr<CDaoRecordset> CurrentRecordset;

    // Makes the named database current: ".mdb" is added unless the name ends
    // in ".mdb" or ".new"; a name without "/" lies in the program folder.
    BOOL OpenDatabase(CString name);
    // All rows of a table in ID order (the name normalised as a table name).
    BOOL OpenTableRecordset(CString table);
    // The rows a query selects, in ID order. Values go in as "?" parameters,
    // never into the text.
    BOOL OpenQueryRecordset(CString table, CString sql, const std::vector<COleVariant>& params = {});
    // Opens the table definition of a table of the current database.
    BOOL TableExists(CString table);
    BOOL CreateField(CString name, short type, long size, long attributes);
    void CloseDatabase();
    void CloseTableDef();
    void CloseRecordset();
    // Writes the database version of the current project.
    void SetDatabaseVersion(float version);
    // A table name as the databases store it: blanks become "_", apostrophes
    // and dashes are dropped.
    static CString NormaliseTableName(const CString& name);

    void ShowWaitCursor();
    void ShowArrowCursor();
    void GetMonitorSize(int& width, int& height);

private:
    BOOL OpenRecordset(int type, const CString& source, const std::vector<COleVariant>& params);

public:
    // ---- Project state ----------------------------------------------------
    CString CurrentLanguage = u"English";
    int CurrentAudience = 1;

    // ---- Settings (Properties table) ---------------------------------------

    // ---- References and display --------------------------------------------
};

// The program folder with its closing "/", where every database lies.
CString GetProgramFolder();
