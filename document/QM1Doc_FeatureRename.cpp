// Renaming a feature or a lexical form where the project names it: its own
// row, and the column widths and rules that name it.
#include "document/QM1Doc.h"

#include "document/RecordsetValues.h"
#include <memory>

#include "platform/ui.h"

namespace {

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
    // "^" separates copied features' names, and a feature is never added
    // with "'": a name either holds is refused before anything is written.
    if (newName != oldName && !CheckGivenName(newName, u"feature name", u"'^\r\n", table, u"FeatureName"))
        return 0;
    // SQL compares names without regard to case, while a category may hold
    // "number" and "Number" as two features: the exact name is picked out
    // here, and every row that carries it is renamed.
    if (!OpenQueryRecordset(table, u"SELECT * FROM " + table + u" WHERE SyntacticCategory=?",
            {COleVariant(static_cast<long>(category))}))
        return 0;
    // The feature and every row that names it are renamed together: a
    // failing step leaves all of them as they were.
    std::unique_ptr<CDaoTransaction> transaction;
    BOOL found = FALSE;
    // Every row of a table that the query selects; an engine failure reaches
    // the caller.
    auto each = [&](LPCTSTR tableName, const CString& sql, const std::vector<COleVariant>& params,
                    auto&& rowStep) {
        if (!OpenDatabase(CurrentLanguage) || !HasTable(*CurrentDatabase, tableName) ||
            !OpenQueryRecordset(tableName, sql, params))
            return;
        try {
            for (; !CurrentRecordset->IsEOF(); CurrentRecordset->MoveNext())
                rowStep(*CurrentRecordset);
        } catch (const CDaoException&) {
            if (CurrentRecordset && CurrentRecordset->GetEditMode() != dbEditNone)
                CurrentRecordset->CancelUpdate();
            throw;
        }
    };
    try {
        transaction = std::make_unique<CDaoTransaction>(*CurrentDatabase);
        for (; !CurrentRecordset->IsEOF(); CurrentRecordset->MoveNext()) {
            if (TextOf(*CurrentRecordset, u"FeatureName") != oldName)
                continue;
            found = TRUE;
            if (newName != oldName)
                WriteText(*CurrentRecordset, u"FeatureName", newName);
        }
    } catch (const CDaoException& e) {
        if (CurrentRecordset && CurrentRecordset->GetEditMode() != dbEditNone)
            CurrentRecordset->CancelUpdate();
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        return 0;
    }
    if (!found)
        return 0;
    if (newName == oldName)
        return 1;
    try {
        // Every row that names the feature exactly.
        auto renameExact = [&](LPCTSTR field) {
            return [&, field](CDaoRecordset& rs) {
                if (TextOf(rs, field) == oldName)
                    WriteText(rs, field, newName);
            };
        };
        if (targetFeature)
            each(u"Column_Widths", u"SELECT * FROM Column_Widths WHERE SyntacticCategory=? AND View=?",
                {COleVariant(static_cast<long>(category)), COleVariant(3L)}, renameExact(u"ColumnName"));
        else
            each(u"Rules_FeatureCollapsing", u"SELECT * FROM Rules_FeatureCollapsing WHERE SyntacticCategory=?",
                {COleVariant(static_cast<long>(category))}, renameExact(u"FeatureName"));

        // Copied features: "^"-separated names, matched whole. The last name of
        // a list may stand without its closing "^".
        const CString oldItem = u"^" + oldName + u"^";
        const CString newItem = u"^" + newName + u"^";
        each(u"Rules_FeatureCopying", u"SELECT * FROM Rules_FeatureCopying WHERE SourceSyntacticCategory=?",
            {COleVariant(static_cast<long>(category))}, [&](CDaoRecordset& rs) {
                const CString stored = TextOf(rs, u"SourceFeature");
                const BOOL closed = stored.IsEmpty() || stored.Right(1) == u"^";
                CString text = u"^" + stored + (closed ? u"" : u"^");
                BOOL changed = FALSE;
                for (int at = text.Find(oldItem); at >= 0; at = text.Find(oldItem, at + newItem.GetLength() - 1)) {
                    text = text.Left(at) + newItem + text.Mid(at + oldItem.GetLength());
                    changed = TRUE;
                }
                if (!changed)
                    return;
                text = text.Mid(1);
                if (!closed)
                    text = text.Left(text.GetLength() - 1);
                WriteText(rs, u"SourceFeature", text);
            });

        // Output structures name a word's source features after its category's
        // label prefix: "...N-...|Name,...". A name at the very start has no
        // prefix and is passed over, and the search goes on behind it.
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
            });
        }
        transaction->Commit();
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        return 0;
    }
    return 1;
}

int CQM1Doc::RenameLexicalForm(int category, CString oldName, CString newName)
{
    // Lists of form names are joined by "|".
    if (!OpenDatabase(CurrentLanguage) ||
        (newName != oldName && !CheckGivenName(newName, u"form name", u"|\r\n", u"LexicalFormNames", u"FormName")))
        return 0;
    // The form's own row and the rules that name it: the engine matches the
    // name without regard to case, as it does wherever rules are looked up
    // by their form. All of them are renamed, or none.
    struct Place {
        LPCTSTR table;
        LPCTSTR field;
    };
    static const Place places[] = {{u"LexicalFormNames", u"FormName"},
                                   {u"Rules_Lexical", u"FormName"},
                                   {u"Rules_Lexical", u"BaseForm"},
                                   {u"Rules_Spellout", u"BaseForm"}};
    try {
        CDaoTransaction transaction(*CurrentDatabase);
        for (const Place& place : places) {
            if (!OpenDatabase(CurrentLanguage) || !HasTable(*CurrentDatabase, place.table))
                continue;
            const CString table = place.table;
            if (!OpenQueryRecordset(table,
                    u"SELECT * FROM " + table + u" WHERE SyntacticCategory=? AND " + CString(place.field) + u"=?",
                    {COleVariant(static_cast<long>(category)), COleVariant(oldName)}))
                continue;
            for (; !CurrentRecordset->IsEOF(); CurrentRecordset->MoveNext())
                WriteText(*CurrentRecordset, place.field, newName);
        }

        // Phrase Builder rules name forms between two "|" in their layers;
        // that search is exact.
        if (OpenDatabase(CurrentLanguage) && HasTable(*CurrentDatabase, u"Rules_Spellout") &&
            OpenQueryRecordset(u"Rules_Spellout",
                u"SELECT * FROM Rules_Spellout WHERE SyntacticCategory=? AND RuleType=4",
                {COleVariant(static_cast<long>(category))})) {
            const CString oldItem = u"|" + oldName + u"|";
            const CString newItem = u"|" + newName + u"|";
            for (; !CurrentRecordset->IsEOF(); CurrentRecordset->MoveNext()) {
                CString text = TextOf(*CurrentRecordset, u"RulesParsing");
                BOOL changed = FALSE;
                for (int at = text.Find(oldItem); at >= 0; at = text.Find(oldItem, at + newItem.GetLength() - 1)) {
                    text = text.Left(at) + newItem + text.Mid(at + oldItem.GetLength());
                    changed = TRUE;
                }
                if (changed) {
                    if (!CheckStoredTextLength(text))
                        return 0;
                    WriteText(*CurrentRecordset, u"RulesParsing", text);
                }
            }
        }
        transaction.Commit();
    } catch (const CDaoException& e) {
        if (CurrentRecordset && CurrentRecordset->GetEditMode() != dbEditNone)
            CurrentRecordset->CancelUpdate();
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        return 0;
    }
    return 1;
}
