// Appending and deleting a category's target features, with the rules and
// lexicon entries that address features by position brought along.
#include "document/QM1Doc.h"

#include <memory>

#include "platform/ui.h"

// Adds and deletes rows of Features_Target for one category and carries each change into the data
// that addresses features by position. The name check is the gate for adding: it returns 1 only
// when the name passes every test, and a name may recur in another category. Adding and deleting
// both start a transaction before their first write and commit as the last step, so each early
// return in between leaves it uncommitted. All three methods work through the shared
// CurrentRecordset, so each opens the rows it needs itself.
int CQM1Doc::IsNewTargetFeatureName(int category, CString featureName)
{
    // "^" separates the names of copied features in feature-copying rules.
    for (const char16_t* refused : {u"'", u"^"}) {
        if (featureName.Find(refused) >= 0) {
            CString message;
            message.Format(u"The character %s is not allowed in feature names.  Please enter another name that "
                           u"does not use this character.",
                refused);
            AfxMessageBox(message);
            return 0;
        }
    }
    if (!OpenDatabase(CurrentLanguage) ||
        !CheckGivenName(featureName, u"feature name", LineBreaks, u"Features_Target", u"FeatureName") ||
        !OpenTableRecordset(u"Features_Target"))
        return 0;
    try {
        for (CDaoRecordset& rs = *CurrentRecordset; !rs.IsEOF(); rs.MoveNext()) {
            if (RuleInt(u"SyntacticCategory") == category && RuleText(u"FeatureName") == featureName) {
                CString message;
                message.Format(u"This syntactic category already has a feature named %s.", featureName.GetString());
                AfxMessageBox(message);
                return 0;
            }
        }
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't add a new record--Exception: ", e);
        CloseRecordset();
        return 0;
    }
    return 1;
}

int CQM1Doc::AddTargetFeature(int category, CString featureName)
{
    // The name check has already moved through CurrentRecordset, so the table is opened afresh for
    // the new row.
    if (IsNewTargetFeatureName(category, featureName) != 1 || !OpenTableRecordset(u"Features_Target"))
        return 0;
    // The feature and the rules that address features by position change
    // together: a rule rewrite that fails leaves the feature unadded.
    std::unique_ptr<CDaoTransaction> transaction;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        transaction = std::make_unique<CDaoTransaction>(*CurrentDatabase);
        rs.AddNew();
        rs.SetFieldValue(u"SyntacticCategory", COleVariant(static_cast<short>(category)));
        rs.SetFieldValue(u"FeatureName", featureName);
        rs.Update();
    } catch (const CDaoException& e) {
        // The exception may come from starting the transaction, before AddNew has run, so
        // CancelUpdate is called only when an edit is pending.
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        ShowEngineError(u"Couldn't add a new record--Exception: ", e);
        CloseRecordset();
        return 0;
    } catch (const std::bad_alloc&) {
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        AfxMessageBox(u"Failed to add a new record--Memory exception thrown.");
        CloseRecordset();
        return 0;
    }
    if (!UpdateRulesForFeatureListChange(category, TRUE, 0))
        return 0;
    try {
        transaction->Commit();
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't add a new record--Exception: ", e);
        return 0;
    }
    return 1;
}

void CQM1Doc::DeleteTargetFeature(int category, CString featureName)
{
    if (!OpenFeatureRows(category, CString(), TRUE, CString()))
        return;
    // The feature, the rules, its column width and the entries' codes change
    // together or not at all.
    std::unique_ptr<CDaoTransaction> transaction;
    int position = 0;
    try {
        transaction = std::make_unique<CDaoTransaction>(*CurrentDatabase);
        CDaoRecordset& rs = *CurrentRecordset;
        // n counts the category's rows from 1, so deleting the second of three features gives
        // position 2. A position still 0 after the loop means that the name was not found.
        for (int n = 1; !rs.IsEOF(); rs.MoveNext(), ++n) {
            if (RuleText(u"FeatureName") == featureName) {
                rs.Delete();
                position = n;
                break;
            }
        }
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't delete the record--Exception: ", e);
        return;
    }
    // The order matters through the short circuit: each step runs only if the one before
    // succeeded. The rules and the value codes both get the position the feature had before its
    // row was deleted.
    if (position == 0 || !UpdateRulesForFeatureListChange(category, FALSE, position) ||
        !DeleteColumnWidth(category, featureName, 3) || !RemoveTargetFeatureValueCodes(category, position))
        return;
    try {
        transaction->Commit();
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't delete the record--Exception: ", e);
    }
}
