// Renaming a feature where the project names it: its own row, the column
// widths or collapsing rules of its category, and the rules that copy or
// output it.
#include "document/QM1Doc.h"

#include "platform/ui.h"

namespace {

CString TextOf(CDaoRecordset& rs, LPCTSTR field)
{
    const COleVariant value = rs.GetFieldValue(field);
    return value.IsText() ? CString(value.bstrVal) : CString();
}

// Rule tables come with the rule store: a project without one has no rule
// there to rename, and that is not worth a message.
BOOL HasTable(CDaoDatabase& database, LPCTSTR table)
{
    try {
        CDaoTableDefInfo info;
        database.GetTableDefInfo(table, info);
        return TRUE;
    } catch (const CDaoException&) {
        return FALSE;
    }
}

// The letter that starts a word category's label prefix ("N-" ...).
TCHAR CategoryLetter(int category)
{
    static const char16_t letters[] = u"NVAaPCpr";
    return category >= 1 && category <= 8 ? letters[category - 1] : u'\0';
}

void WriteText(CDaoRecordset& rs, LPCTSTR field, const CString& value)
{
    rs.Edit();
    rs.SetFieldValue(field, value);
    rs.Update();
}

}  // namespace

int CQM1Doc::RenameFeature(int category, CString oldName, CString newName, BOOL targetFeature)
{
    if (!OpenDatabase(CurrentLanguage))
        return 0;
    const CString table = targetFeature ? u"Features_Target" : u"Features_Source";
    // SQL compares names without regard to case, so the exact name is
    // picked out here.
    if (!OpenQueryRecordset(table, u"SELECT * FROM " + table + u" WHERE SyntacticCategory=?",
            {COleVariant(static_cast<long>(category))}))
        return 0;
    try {
        while (!CurrentRecordset->IsEOF() && TextOf(*CurrentRecordset, u"FeatureName") != oldName)
            CurrentRecordset->MoveNext();
        if (CurrentRecordset->IsEOF())
            return 0;
        WriteText(*CurrentRecordset, u"FeatureName", newName);
    } catch (const CDaoException& e) {
        if (CurrentRecordset && CurrentRecordset->GetEditMode() != dbEditNone)
            CurrentRecordset->CancelUpdate();
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        return 0;
    }

    // From here on the feature has its new name; a failing step reports
    // itself and the others still run.
    auto each = [&](LPCTSTR tableName, const CString& sql, const std::vector<COleVariant>& params,
                    auto&& rowStep) {
        if (!OpenDatabase(CurrentLanguage) || !HasTable(*CurrentDatabase, tableName) ||
            !OpenQueryRecordset(tableName, sql, params))
            return;
        try {
            while (!CurrentRecordset->IsEOF()) {
                if (!rowStep(*CurrentRecordset))
                    break;
                CurrentRecordset->MoveNext();
            }
        } catch (const CDaoException& e) {
            if (CurrentRecordset && CurrentRecordset->GetEditMode() != dbEditNone)
                CurrentRecordset->CancelUpdate();
            ShowEngineError(u"Couldn't update the record--Exception: ", e);
        }
    };

    // The first row that names the feature exactly.
    auto renameFirst = [&](LPCTSTR field) {
        return [&, field](CDaoRecordset& rs) {
            if (TextOf(rs, field) != oldName)
                return true;
            WriteText(rs, field, newName);
            return false;
        };
    };
    if (targetFeature)
        each(u"Column_Widths", u"SELECT * FROM Column_Widths WHERE SyntacticCategory=? AND View=?",
            {COleVariant(static_cast<long>(category)), COleVariant(3L)}, renameFirst(u"ColumnName"));
    else
        each(u"Rules_FeatureCollapsing", u"SELECT * FROM Rules_FeatureCollapsing WHERE SyntacticCategory=?",
            {COleVariant(static_cast<long>(category))}, renameFirst(u"FeatureName"));

    // Copied features: "^"-separated names, matched whole.
    const CString oldItem = u"^" + oldName + u"^";
    const CString newItem = u"^" + newName + u"^";
    each(u"Rules_FeatureCopying", u"SELECT * FROM Rules_FeatureCopying WHERE SourceSyntacticCategory=?",
        {COleVariant(static_cast<long>(category))}, [&](CDaoRecordset& rs) {
            CString text = u"^" + TextOf(rs, u"SourceFeature");
            BOOL changed = FALSE;
            for (int at = text.Find(oldItem); at >= 0; at = text.Find(oldItem, at + newItem.GetLength() - 1)) {
                text = text.Left(at) + newItem + text.Mid(at + oldItem.GetLength());
                changed = TRUE;
            }
            if (changed)
                WriteText(rs, u"SourceFeature", text.Mid(1));
            return true;
        });

    // Output structures name a word's source features after its category's
    // label prefix: "...N-...|Name,...".
    const TCHAR letter = CategoryLetter(category);
    if (!targetFeature && letter) {
        const CString pattern = oldName + u",";
        each(u"Rules_Transfer", u"SELECT * FROM Rules_Transfer", {}, [&](CDaoRecordset& rs) {
            CString text = TextOf(rs, u"OutputStructures");
            BOOL changed = FALSE;
            int at = text.Find(pattern);
            while (at >= 0) {
                const TCHAR before = at > 0 ? text[at - 1] : u'\0';
                const int dash = at > 0 ? text.Left(at).ReverseFind(u'-') : -1;
                const TCHAR owner = dash > 0 ? text[dash - 1] : before;
                if ((before == u'|' || before == u',') && owner == letter) {
                    text = text.Left(at) + newName + text.Mid(at + oldName.GetLength());
                    changed = TRUE;
                    at = text.Find(pattern, at + newName.GetLength());
                } else {
                    at = text.Find(pattern, at + 1);
                }
            }
            if (changed)
                WriteText(rs, u"OutputStructures", text);
            return true;
        });
    }
    return 1;
}
