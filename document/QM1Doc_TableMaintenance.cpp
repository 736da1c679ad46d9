// Small maintenance of tables: emptying a table, blanking the rule counts,
// forgetting a column width, and taking a feature's value code or the form
// references out of the target lexicon.
#include <algorithm>

#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"

#include "document/RecordsetValues.h"
#include "platform/dao/DaoTransaction.h"
#include "platform/ui.h"

namespace {

constexpr int RuleCountRowsReset = 200;
constexpr int VerbCategory = 2;

}  // namespace

void CQM1Doc::OpenTableInDatabase(CString database, CString table)
{
    if (!OpenDatabase(database) || !OpenTableRecordset(table))
        return;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        // All rows go or none.
        CDaoTransaction transaction(*CurrentDatabase);
        for (; !rs.IsEOF(); rs.MoveNext())
            rs.Delete();
        transaction.Commit();
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't delete the record--Exception: ", e);
    }
}

void CQM1Doc::ResetRuleCountTable()
{
    const CString table = u"RuleCount";
    if (!OpenDatabase(CurrentLanguage) || !TableExists(table) || !OpenTableRecordset(table))
        return;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        // Every count is blanked, or none.
        CDaoTransaction transaction(*CurrentDatabase);
        for (int row = 0; row < RuleCountRowsReset && !rs.IsEOF(); ++row, rs.MoveNext()) {
            rs.Edit();
            rs.SetFieldValue(u"Chapter", CString());
            rs.SetFieldValue(u"RestructuringRules", CString());
            rs.SetFieldValue(u"DescriptiveRules", CString());
            rs.Update();
        }
        transaction.Commit();
    } catch (const CDaoException& e) {
        CancelEdit(rs);
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
    }
}

BOOL CQM1Doc::DeleteColumnWidth(int category, CString columnName, int view)
{
    // Widths are stored under the first 255 characters of a column's name.
    if (!OpenDatabase(CurrentLanguage) ||
        !OpenQueryRecordset(u"Column_Widths",
                            u"SELECT * FROM Column_Widths WHERE SyntacticCategory=? AND ColumnName=? AND View=?",
                            {COleVariant(category), COleVariant(columnName.Left(255)), COleVariant(view)}))
        return TRUE;
    try {
        // The width of this very column: "number" is not "Number".
        if (MoveToExactText(*CurrentRecordset, u"ColumnName", columnName.Left(255)))
            CurrentRecordset->Delete();
        return TRUE;
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't delete the record--Exception: ", e);
        return FALSE;
    }
}

BOOL CQM1Doc::RemoveTargetFeatureValueCodes(int category, int position)
{
    CTargetLexicon::Category* lists = TargetLexicon.Get(category);
    if (!lists || position < 1)
        return TRUE;
    const int count = std::min(lists->Count, static_cast<int>(lists->Features.GetSize()));
    CStringArray features;
    features.SetSize(count);
    for (int j = 0; j < count; ++j) {
        CString codes = lists->Features.GetAt(j);
        if (codes.GetLength() >= position)
            codes.Delete(position - 1);
        features.SetAt(j, codes);
    }
    // Entry j is row j of the category's table. The rows change in one step
    // and memory follows only once they have, so the two never disagree.
    if (!OpenTargetTable(category))
        return TRUE;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        CDaoTransaction transaction(*CurrentDatabase);
        for (int j = 0; j < count && !rs.IsEOF(); ++j, rs.MoveNext()) {
            if (RuleText(u"Features") == features.GetAt(j))
                continue;
            rs.Edit();
            rs.SetFieldValue(u"Features", features.GetAt(j));
            rs.Update();
        }
        transaction.Commit();
    } catch (const CDaoException& e) {
        CancelEdit(rs);
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        return FALSE;
    }
    for (int j = 0; j < count; ++j)
        lists->Features.SetAt(j, features.GetAt(j));
    return TRUE;
}

void CQM1Doc::ClearVerbEntryColumn()
{
    // Form references live only in the table, one row per verb.
    if (!OpenTargetTable(VerbCategory))
        return;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        CDaoTransaction transaction(*CurrentDatabase);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            if (RuleText(u"FormReferences").IsEmpty())
                continue;
            rs.Edit();
            rs.SetFieldValue(u"FormReferences", CString());
            rs.Update();
        }
        transaction.Commit();
    } catch (const CDaoException& e) {
        CancelEdit(rs);
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
    }
}

int CQM1Doc::ShowLexicalRulesForCategory()
{
    if (!EditLexicalRulesAtLaunch)
        return 1;
    OpenerInputs in;
    in.doc = this;
    in.mode = 1;  // a word category
    OpenerResults picker;
    if (CWindowOpeners::RunModal(OpenerWindow::SelectSyntacticCategory, in, picker, nullptr) != IDOK)
        return 0;
    const int category = picker.index;
    if (category <= 0)
        return 0;
    OpenerInputs rules;
    rules.doc = this;
    rules.category = category;
    rules.mode = 1;
    OpenerResults edited;
    return CWindowOpeners::RunModal(OpenerWindow::LexicalRules, rules, edited, nullptr) == IDOK ? 1 : 0;
}
