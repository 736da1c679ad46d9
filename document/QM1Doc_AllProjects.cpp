// Changes of the shared source side that must reach every project of the
// program folder: an inserted concept opens an empty mapping row, a new
// ontology remaps each project.
#include "document/QM1Doc.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "document/SpanningChangeRows.h"
#include "platform/ui.h"

namespace {

// Left out by name, compared case-sensitively as they always were.
const char16_t* const MappingWalkNameParts[] = {u"EnglishBible", u"EnglishGrammarIntro", u"CommunityDevelopmentTexts",
    u"Ontology", u"MissionsDocuments", u"VideoSubtitles"};
const char16_t* const OntologyWalkNameParts[] = {u"Bible", u"GrammarIntro", u"CommunityDevelopmentTexts",
    u"Ontology", u"MissionsDocuments", u"VideoSubtitles"};
const char16_t* const ReferenceDatabaseNames[] = {u"GreekLexicon.mdb", u"GreekNT.mdb", u"HebrewLexicon.mdb",
    u"HebrewOT.mdb", u"GreekGrammarIntroduction.mdb", u"Sample.mdb"};

const CString NoTargetFiles = u"No target mdb files found to update.";

// What each database file looked at was found to be (a project or not), by
// its path, with the file's version then.
std::map<std::u16string, std::pair<CDaoFileVersion, BOOL>>& SeenDatabaseFiles()
{
    static std::map<std::u16string, std::pair<CDaoFileVersion, BOOL>> seen;
    return seen;
}

}  // namespace

std::vector<CString> CQM1Doc::FindProjectFiles(BOOL forOntology)
{
    CStringArray names;
    AfxFindFiles(AfxGetProgramFolder(), u"*.mdb", names);
    std::vector<CString> projects;
    std::vector<CDaoFileIdentity> files;  // of each project found
    for (int i = 0; i < names.GetSize(); ++i) {
        const CString& name = names.GetAt(i);
        if (!IsTargetProjectFileName(name, forOntology) || !IsProjectDatabaseFile(name))
            continue;
        // Opened as "<name>.mdb", which finds "X.MDB" as well. A file the
        // folder holds under two names (a link) is one project.
        const CString project = name.Left(name.GetLength() - 4) + u".mdb";
        const CDaoFileIdentity file =
            DaoFileStampOf(AfxResolveNoCase(AfxPathJoin(AfxGetProgramFolder(), project))).identity;
        bool known = false;
        for (std::size_t k = 0; k < projects.size() && !known; ++k)
            known = projects[k].CompareNoCase(project) == 0 || (file == files[k] && !(file == CDaoFileIdentity{}));
        if (!known) {
            projects.push_back(project);
            files.push_back(file);
        }
    }
    // The open project, opened by its path from elsewhere, is no file of the
    // folder, yet its mappings stand beside the same concepts: it takes every
    // change as they do (pending, like them, when it refuses or is away).
    const CString open = SpanningProjectName(CurrentLanguage);
    if (open.Find(u'/') >= 0 && IsTargetProjectFileName(open.Mid(open.ReverseFind(u'/') + 1), forOntology) &&
        (!AfxFileExists(open) || IsProjectDatabaseFile(open)) &&
        std::none_of(projects.begin(), projects.end(), [&](const CString& p) { return IsSameProjectFile(p, open); }))
        projects.push_back(open);
    return projects;
}

CString CQM1Doc::SpanningProjectName(const CString& language)
{
    if (language.IsEmpty())
        return language;
    if (language.Find(u'/') < 0)
        return language.Right(4).CompareNoCase(u".mdb") == 0 ? language : language + u".mdb";
    const CString full = AfxGetFullPathName(AfxResolveNoCase(ProjectDatabaseFile(language)));
    const int slash = full.ReverseFind(u'/');
    // A path into the program folder (also through a link) is the folder's
    // project of that name.
    if (slash > 0 && AfxIsSameFile(full.Left(slash), AfxGetProgramFolder()))
        return full.Mid(slash + 1);
    return full;
}

BOOL CQM1Doc::IsSameProjectFile(const CString& a, const CString& b)
{
    const CString first = SpanningProjectName(a), second = SpanningProjectName(b);
    if (first.Find(u'/') < 0 && second.Find(u'/') < 0 && first.CompareNoCase(second) == 0)
        return TRUE;
    // One file reached by two names or paths (a link) is one project.
    auto file = [](const CString& name) {
        return name.Find(u'/') < 0 ? AfxResolveNoCase(AfxPathJoin(AfxGetProgramFolder(), name)) : name;
    };
    if (first == second)
        return TRUE;
    const CString firstFile = file(first), secondFile = file(second);
    return AfxFileExists(firstFile) && AfxFileExists(secondFile) && AfxIsSameFile(firstFile, secondFile);
}

BOOL CQM1Doc::IsTargetProjectFileName(const CString& fileName, BOOL forOntology)
{
    // A new project still being set up (its name begins with ".") is no
    // project yet.
    if (fileName.Left(1) == u".")
        return FALSE;
    for (const char16_t* part : forOntology ? OntologyWalkNameParts : MappingWalkNameParts)
        if (fileName.Find(part) >= 0)
            return FALSE;
    for (const char16_t* name : ReferenceDatabaseNames)
        if (fileName == name)
            return FALSE;
    // A backup copy keeps the project as it was on its day.
    if (fileName.Find(u" Backup on ") >= 0)
        return FALSE;
    return TRUE;
}

void CQM1Doc::RemoveUnfinishedNewProjects()
{
    CStringArray names;
    AfxFindFiles(AfxGetProgramFolder(), u".*.mdb*", names);
    for (int i = 0; i < names.GetSize(); ++i) {
        const CString& name = names.GetAt(i);
        const int end = name.Find(u".mdb");
        const CString side = name.Mid(end + 4);
        if (end > 1 && (side.IsEmpty() || side == u"-wal" || side == u"-shm" || side == u"-journal"))
            DeleteFile(AfxPathJoin(AfxGetProgramFolder(), name));
    }
}

BOOL CQM1Doc::IsProjectDatabaseFile(const CString& fileName)
{
    // Asked of every file of the folder at every walk: what a file was found
    // to be is remembered by its version and looked at again once it changes.
    const CString path = AfxResolveNoCase(AfxPathJoin(AfxGetProgramFolder(), fileName));
    CDaoFileVersion version;
    const BOOL known = DaoFileVersionOf(path, version);
    std::map<std::u16string, std::pair<CDaoFileVersion, BOOL>>& seen = SeenDatabaseFiles();
    if (known) {
        const auto found = seen.find(path.str());
        if (found != seen.end() && found->second.first == version)
            return found->second.second;
    }
    // Looked at through a database of its own, read-only and without any
    // message: a file that is no database, or a source-text database that the
    // name list lets through ("Bible - DuvuZuzodiv.mdb"), is simply no project.
    // A file that could not be looked at this time is not remembered.
    BOOL project = FALSE;
    try {
        CDaoDatabase database;
        database.Open(path, FALSE, TRUE, u"");
        project = spanning_rows::DatabaseHasTable(database, u"Properties") ? TRUE : FALSE;
    } catch (const CDaoException&) {
        return FALSE;
    }
    if (known) {
        // The folders of earlier runs need not stay remembered.
        constexpr std::size_t kFilesRemembered = 4096;
        if (seen.size() >= kFilesRemembered)
            seen.clear();
        seen[path.str()] = {version, project};
    }
    return project;
}

void CQM1Doc::UpdateAllTargetDatabases(int category, int position)
{
    const std::vector<CString> projects = FindProjectFiles(FALSE);
    if (projects.empty()) {
        AfxMessageBox(NoTargetFiles);
        return;
    }
    // Every row of a project moves down in one change: a kill leaves the
    // project's mappings as they were or with the new row, never a row twice.
    for (const CString& file : projects)
        ChangeDatabaseAtOnce(file, [&] { return InsertMappingRow(file, category, position); });
}

BOOL CQM1Doc::InsertMappingRow(CString databaseFile, int category, int position)
{
    const CString table = GetMappingTableName(category);
    CString failure;
    failure.Format(u"Couldn't update this table: %s.", table.GetString());
    if (table.IsEmpty() || position < 0 || !OpenDatabase(databaseFile) || !TableExists(table)) {
        AfxMessageBox(failure);
        return FALSE;
    }
    return InsertMappingRowOfTable(table, position);
}

BOOL CQM1Doc::InsertMappingRowOfTable(const CString& table, long position)
{
    if (!OpenTableRecordset(table)) {
        CString failure;
        failure.Format(u"Couldn't update this table: %s.", table.GetString());
        AfxMessageBox(failure);
        return FALSE;
    }
    // The whole row moves with its concept: its expansion rule, comment and
    // the rest belong to the concept as much as its mappings do.
    if (!InsertBlankRow(*CurrentRecordset, position))
        return FALSE;
    return WriteOpenRecordset(u"Couldn't update the record--Exception: ", [&](CDaoRecordset& rs) {
        rs.SetAbsolutePosition(position);
        rs.Edit();
        rs.SetFieldValue(u"Mappings", CString());
        rs.Update();
    });
}

BOOL CQM1Doc::WriteOpenRecordset(LPCTSTR leadIn, const std::function<void(CDaoRecordset&)>& write)
{
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        write(rs);
        return TRUE;
    } catch (const CDaoException& e) {
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        ShowEngineError(leadIn, e);
        CloseRecordset();
    }
    return FALSE;
}

BOOL CQM1Doc::InsertBlankRow(CDaoRecordset& rs, long position)
{
    std::vector<COleVariant> blank;
    long rows = 0;
    try {
        rows = rs.GetRecordCount();
        do {
            rs.AddNew();
            rs.Update();
            ++rows;
        } while (rows <= position);
        rs.MoveLast();
        for (short f = 0; f < rs.GetFieldCount(); ++f)
            blank.push_back(rs.GetFieldValue(f));
    } catch (const CDaoException& e) {
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        ShowEngineError(u"Couldn't add a new record--Exception: ", e);
        CloseRecordset();
        return FALSE;
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Failed to add a new record--Memory exception thrown.");
        CloseRecordset();
        return FALSE;
    }
    try {
        std::vector<short> fields;  // all but the counter, which stays with its row
        for (short f = 0; f < rs.GetFieldCount(); ++f) {
            CDaoFieldInfo info;
            rs.GetFieldInfo(f, info, AFX_DAO_ALL_INFO);
            if (!(info.m_lAttributes & dbAutoIncrField))
                fields.push_back(f);
        }
        auto write = [&](long row, const std::vector<COleVariant>& values) {
            rs.SetAbsolutePosition(row);
            rs.Edit();
            for (short f : fields)
                rs.SetFieldValue(f, values[static_cast<std::size_t>(f)]);
            rs.Update();
        };
        // From the end backwards, so that no row is overwritten before it has
        // been copied one row down.
        std::vector<COleVariant> values(blank.size());
        for (long r = rows - 2; r >= position; --r) {
            rs.SetAbsolutePosition(r);
            for (short f : fields)
                values[static_cast<std::size_t>(f)] = rs.GetFieldValue(f);
            write(r + 1, values);
        }
        write(position, blank);
        return TRUE;
    } catch (const CDaoException& e) {
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        CloseRecordset();
    }
    return FALSE;
}

BOOL CQM1Doc::UpdateAllTargetDatabasesForOntology(std::vector<CString>* refused)
{
    const std::vector<CString> projects = FindProjectFiles(TRUE);
    if (projects.empty()) {
        AfxMessageBox(NoTargetFiles);
        return TRUE;
    }
    // Each project is updated as the current one; the language the person
    // works in comes back afterwards. A project that fails does not stop
    // the others: they are whole either way, and it takes the new ontology
    // later.
    const CString language = CurrentLanguage;
    BOOL all = TRUE;
    for (const CString& file : projects) {
        CurrentLanguage = file;
        if (!UpdateTargetDatabaseForOntology()) {
            all = FALSE;
            if (refused)
                refused->push_back(file);
        }
    }
    CurrentLanguage = language;
    LetGoOfWalkedDatabases();
    return all;
}
