// The rules edited last (Rules_RecentlyEdited): one row per edit, oldest
// first, the newest 100 kept; a list index counts from the newest row.
#include <new>

#include "document/QM1Doc.h"

#include "document/RecordsetValues.h"
#include "platform/ui.h"

namespace {

// Keeps a history of rule edits in the project database, appending at the end of a table and
// trimming at its front. Each public operation opens the table through OpenRecentlyEditedRules and
// then works on the shared CurrentRecordset, whose current row RuleInt and RuleText read. Reading
// an entry and changing its comment turn a list index into a row with MoveToIndex, while adding
// looks at the last row alone. Every appended row shifts the indexes by one, so an index must not
// be kept across an addition.
const CString RecentTable = u"Rules_RecentlyEdited";

// Moves to the row of a list index (0 the newest); FALSE when there is none.
bool MoveToIndex(CDaoRecordset& rs, int index)
{
    const long count = RowCount(rs);
    if (index < 0 || index >= count)
        return false;
    // With 5 rows, index 0 goes to position 4, the last row, and index 4 to position 0.
    rs.SetAbsolutePosition(count - index - 1);
    return true;
}

}  // namespace

BOOL CQM1Doc::OpenRecentlyEditedRules()
{
    return OpenDatabase(CurrentLanguage) && TableExists(RecentTable) && OpenTableRecordset(RecentTable);
}

// An entry that is missing or cannot be read shows as -1 in the four numbers and as empty texts.
void CQM1Doc::GetRecentlyEditedRule(int index, int& ruleType, int& category, int& groupNumber, int& ruleNumber,
                                    CString& comment, CString& commentFonts, CString& timeStamp)
{
    ruleType = category = groupNumber = ruleNumber = -1;
    comment.Empty();
    commentFonts.Empty();
    timeStamp.Empty();
    if (!OpenRecentlyEditedRules())
        return;
    try {
        if (!MoveToIndex(*CurrentRecordset, index))
            return;
        ruleType = RuleInt(u"RuleType", -1);
        category = RuleInt(u"SyntacticCategory", -1);
        groupNumber = RuleInt(u"GroupNumber", -1);
        ruleNumber = RuleInt(u"RuleNumber", -1);
        comment = RuleText(u"Comment");
        commentFonts = RuleText(u"CommentFonts");
        timeStamp = RuleText(u"TimeStamp");
    } catch (const CDaoException&) {
        // Some outputs may already be filled when a later field fails, so all are reset to avoid a
        // half-read entry.
        ruleType = category = groupNumber = ruleNumber = -1;
        comment.Empty();
        commentFonts.Empty();
        timeStamp.Empty();
    }
}

// Only the newest row is compared: editing A, A leaves one row, while A, B, A leaves three. On
// such a repeat the comment and fonts passed in are not stored.
void CQM1Doc::AddRecentlyEditedRule(int ruleType, int category, int groupNumber, int ruleNumber, CString comment,
                                    CString commentFonts)
{
    if (!CheckStoredTextLength(comment) || !CheckStoredTextLength(commentFonts) || !OpenRecentlyEditedRules())
        return;
    CDaoRecordset& rs = *CurrentRecordset;
    bool adding = false;
    try {
        const CString now = AfxGetLocalDateTimeText();
        // The first edit ever finds no last row to compare and goes straight to AddNew.
        if (!rs.IsEOF()) {
            rs.MoveLast();
            // The same rule edited again: only its time stamp moves on.
            if (RuleInt(u"RuleType", -1) == ruleType && RuleInt(u"SyntacticCategory", -1) == category &&
                RuleInt(u"GroupNumber", -1) == groupNumber && RuleInt(u"RuleNumber", -1) == ruleNumber) {
                rs.Edit();
                rs.SetFieldValue(u"TimeStamp", now);
                rs.Update();
                return;
            }
        }
        adding = true;
        rs.AddNew();
        rs.SetFieldValue(u"TimeStamp", now);
        rs.SetFieldValue(u"RuleType", COleVariant(static_cast<short>(ruleType)));
        rs.SetFieldValue(u"SyntacticCategory", COleVariant(static_cast<short>(category)));
        rs.SetFieldValue(u"GroupNumber", COleVariant(static_cast<short>(groupNumber)));
        rs.SetFieldValue(u"RuleNumber", COleVariant(static_cast<short>(ruleNumber)));
        rs.SetFieldValue(u"Comment", comment);
        rs.SetFieldValue(u"CommentFonts", commentFonts);
        rs.Update();
        // The new row is stored by now, so a failure while trimming is not reported as a failed
        // addition.
        adding = false;
        // The first row is the oldest. After a Delete there is no valid current record, so each
        // pass moves to the first row again. With a limit of 100, a table of 103 rows loses three.
        for (long count = RowCount(rs); count > RecentlyEditedRulesKept; --count) {
            rs.MoveFirst();
            rs.Delete();
        }
    } catch (const CDaoException& e) {
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        ShowEngineError(adding ? u"Couldn't add a new record--Exception: " : u"Couldn't update the record--Exception: ",
                        e);
        CloseRecordset();
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Failed to add a new record--Memory exception thrown.");
        CloseRecordset();
    }
}

// Replaces comment and fonts together and leaves the time stamp and the place in the list alone.
// Both lengths are checked before the table is opened; an index without a row changes nothing.
void CQM1Doc::SetRecentlyEditedComment(int index, CString comment, CString commentFonts)
{
    if (!CheckStoredTextLength(comment) || !CheckStoredTextLength(commentFonts) || !OpenRecentlyEditedRules())
        return;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        if (!MoveToIndex(rs, index))
            return;
        rs.Edit();
        rs.SetFieldValue(u"Comment", comment);
        rs.SetFieldValue(u"CommentFonts", commentFonts);
        rs.Update();
    } catch (const CDaoException& e) {
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
    }
}
