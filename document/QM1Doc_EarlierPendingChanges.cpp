// What an earlier version kept pending, taken into the change log: its table
// of inserted rows still to reach projects, and the changes of the projects
// it kept as pending rows.
#include "document/QM1Doc.h"
#include "document/SpanningChangeRows.h"

#include <algorithm>
#include <set>
#include <utility>

#include "document/RecordsetValues.h"
#include "shared/TextParts.h"

namespace {

// Where an earlier version kept the projects an inserted concept had still
// to reach: each line a project file, a tab and the row count its mapping
// table had before.
const char16_t* const EarlierPendingTable = u"PendingMappingRows";

// The mapping table of a category in a source database, for rows an earlier
// version left pending (its table name was not kept).
CString EarlierMappingTable(const CString& source, int category)
{
    const CString singular = CQM1Doc::GetSourceCategorySingularName(category);
    if (singular.IsEmpty())
        return CString();
    if (spanning_rows::SameDatabase(source, u"HebrewLexicon.mdb"))
        return singular + u"_Mappings_Hebrew";
    if (spanning_rows::SameDatabase(source, u"GreekLexicon.mdb"))
        return singular + u"_Mappings_Greek";
    return singular + u"_Mappings_English";
}

}  // namespace

namespace spanning_rows {

BOOL TakeEarlierMappingRowsIntoLog(CQM1Doc& doc, const CString& source)
{
    // Rows an earlier version left pending go into the log, in their order,
    // in one change of the source; they name the projects that lacked them
    // then.
    if (!DatabaseHasTable(*doc.CurrentDatabase, EarlierPendingTable))
        return TRUE;
    return doc.ChangeDatabaseAtOnce(source, [&] {
        try {
            std::vector<LoggedChange> earlier;
            {
                CDaoRecordset rs(doc.CurrentDatabase.get());
                rs.Open(dbOpenTable, EarlierPendingTable);
                for (; !rs.IsEOF(); rs.MoveNext()) {
                    LoggedChange entry;
                    CQM1Doc::SpanningChange& change = entry.row.change;
                    change.kind = CQM1Doc::SpanningInsertRow;
                    change.table =
                        EarlierMappingTable(source, static_cast<int>(rs.GetFieldValue(u"Category").ToLong()));
                    change.position = rs.GetFieldValue(u"Position").ToLong();
                    change.token = NewToken();
                    // Each line a project and the row count it had; a line
                    // without its count names no project.
                    for (const PendingTarget& target : TargetsOf(TextOf(rs.GetFieldValue(u"Projects"))))
                        if (target.earlier)
                            entry.row.targets.push_back(target);
                    if (!change.table.IsEmpty() && !entry.row.targets.empty())
                        earlier.push_back(std::move(entry));
                }
            }
            for (const LoggedChange& entry : earlier)
                AddLogRow(*doc.CurrentDatabase, entry);
            doc.CurrentDatabase->DeleteTableDef(EarlierPendingTable);
            return TRUE;
        } catch (const CDaoException& e) {
            CQM1Doc::ShowEngineError(UpdateFailure, e);
        }
        return FALSE;
    });
}

BOOL TakeLoggedPendingRowsIntoLog(CQM1Doc& doc, const CString& source, std::vector<PendingRow>& rows)
{
    // A change of the projects that an earlier version kept pending goes
    // into the log for the projects it names.
    if (std::none_of(rows.begin(), rows.end(), [](const PendingRow& p) { return IsLoggedKind(p.change.kind); }))
        return TRUE;
    const BOOL moved = doc.ChangeDatabaseAtOnce(source, [&] {
        try {
            std::set<CString> logged;
            for (const LoggedChange& entry : ReadLog(*doc.CurrentDatabase))
                logged.insert(entry.row.change.token);
            for (const PendingRow& p : rows)
                if (IsLoggedKind(p.change.kind) && !logged.count(p.change.token))
                    AddLogRow(*doc.CurrentDatabase, {p, CString()});
            for (const PendingRow& p : rows)
                if (IsLoggedKind(p.change.kind))
                    KeepPendingTargets(*doc.CurrentDatabase, p.change.token, {});
            return TRUE;
        } catch (const CDaoException& e) {
            CQM1Doc::ShowEngineError(UpdateFailure, e);
        }
        return FALSE;
    });
    if (!moved)
        return FALSE;
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](const PendingRow& p) { return IsLoggedKind(p.change.kind); }),
               rows.end());
    return TRUE;
}

}  // namespace spanning_rows
