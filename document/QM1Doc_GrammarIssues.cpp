// Grammar issues: named lists of test structures. The names are listed in the
// GrammarIssues setting, each followed by "|"; the structures of an issue are
// its Grammar_Issues rows in ID order, counted from 0. The database compares
// issue names without regard to case, so names that differ only in case are
// one issue here too.
#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "document/QM1Doc.h"

#include "document/RecordsetValues.h"
#include "platform/dao/DaoTransaction.h"
#include "platform/ui.h"

namespace {

const CString IssuesTable = u"Grammar_Issues";
const int IssueListKey = 24;

// Moves to a structure; FALSE when the position is outside the issue.
bool MoveToStructure(CDaoRecordset& rs, int position)
{
    // An issue without structures has a row count of 0, so it refuses each position, 0 included.
    // Callers treat FALSE as nothing to do and show no message.
    if (position < 0 || position >= RowCount(rs))
        return false;
    rs.SetAbsolutePosition(position);
    return true;
}

// Whether the "|"-ended list names the issue, letter case aside.
bool IsListed(const CString& list, const CString& name)
{
    // In "Verbs|Nouns|" the first bar is at 5, so characters 0 to 4 are compared; then start
    // becomes 6 and the bar at 11 closes "Nouns". Text after the last bar is not compared, which
    // is why each name must be stored with its own closing bar.
    int start = 0;
    for (int bar = list.Find(u'|'); bar >= 0; start = bar + 1, bar = list.Find(u'|', start))
        if (list.Mid(start, bar - start).CompareNoCase(name) == 0)
            return true;
    return false;
}

}  // namespace

// Leaves the issue's rows in CurrentRecordset, which the methods below share, so a later call for
// another issue takes the place of the rows opened here. The name travels as a query parameter, so
// a quote in it cannot break the statement.
BOOL CQM1Doc::OpenGrammarIssueRows(const CString& issueName)
{
    return OpenDatabase(CurrentLanguage) &&
           OpenQueryRecordset(IssuesTable, u"SELECT * FROM Grammar_Issues WHERE GrammarIssueName=?",
                              {COleVariant(issueName)});
}

BOOL CQM1Doc::CheckGrammarIssueName(const CString& issueName)
{
    // "|" separates the names in the list of issues.
    if (issueName.Find(u'|') >= 0) {
        AfxMessageBox(u"You can't use the character '|' in a grammar issue's name.");
        return FALSE;
    }
    // The database is opened first because CheckGivenName reads the field's size from
    // CurrentDatabase; with none open only the general limit of stored text would apply. The
    // separators are empty as the bar has been dealt with above, and an empty or blank name is
    // refused there.
    return OpenDatabase(CurrentLanguage) &&
           CheckGivenName(issueName, u"grammar issue's name", u"", IssuesTable, u"GrammarIssueName");
}

void CQM1Doc::GetGrammarIssue(CString issueName, int n, CString& name, CString& nameFonts, CString& comment,
                              CString& commentFonts, CString& savedText, CString& structure)
{
    // An empty name or comment is two blanks, the form the editors expect.
    static const CString blank(u"  ");
    // The results are set before anything can fail, so a failed opening or a position outside the
    // issue still hands back two blanks for name and comment and empty texts for the rest.
    name = blank;
    comment = blank;
    nameFonts.Empty();
    commentFonts.Empty();
    savedText.Empty();
    structure.Empty();
    if (!OpenGrammarIssueRows(issueName))
        return;
    try {
        if (!MoveToStructure(*CurrentRecordset, n))
            return;
        name = RuleText(u"Name");
        comment = RuleText(u"Comment");
        commentFonts = RuleText(u"CommentFonts");
        nameFonts = RuleText(u"NameFonts");
        structure = RuleText(u"Structure");
        savedText = RuleText(u"SavedText");
    } catch (const CDaoException&) {
    }
    if (name.IsEmpty())
        name = blank;
    if (comment.IsEmpty())
        comment = blank;
}

void CQM1Doc::SaveGrammarIssue(CString issueName, int n, CString name, CString nameFonts, CString comment,
                               CString commentFonts, CString savedText, CString structure)
{
    // The six texts are checked before a row is touched, so one that is too long leaves the stored
    // structure whole.
    for (const CString* text : {&name, &nameFonts, &comment, &commentFonts, &savedText, &structure})
        if (!CheckStoredTextLength(*text))
            return;
    if (!OpenGrammarIssueRows(issueName))
        return;
    CDaoRecordset& rs = *CurrentRecordset;
    bool adding = false;
    try {
        // -1 asks for a new structure, and an issue that has no rows yet takes its first one
        // whatever n is. Otherwise n must be an existing position; one outside the issue saves
        // nothing and shows nothing.
        if (rs.IsEOF() || n == -1) {
            adding = true;
            rs.AddNew();
        } else {
            if (!MoveToStructure(rs, n))
                return;
            rs.Edit();
        }
        rs.SetFieldValue(u"GrammarIssueName", issueName);
        rs.SetFieldValue(u"Name", name);
        rs.SetFieldValue(u"NameFonts", nameFonts);
        rs.SetFieldValue(u"Comment", comment);
        rs.SetFieldValue(u"CommentFonts", commentFonts);
        rs.SetFieldValue(u"SavedText", savedText);
        rs.SetFieldValue(u"Structure", structure);
        rs.Update();
    } catch (const CDaoException& e) {
        // The pending edit is dropped while the recordset is still open; closing it comes last.
        CancelEdit(rs);
        ShowEngineError(adding ? u"Couldn't add a new record--Exception: " : u"Couldn't update the record--Exception: ",
                        e);
        CloseRecordset();
    } catch (const std::bad_alloc&) {
        CancelEdit(rs);
        AfxMessageBox(u"Failed to add a new record--Memory exception thrown.");
        CloseRecordset();
    }
}

BOOL CQM1Doc::AddGrammarIssue(CString issueName)
{
    if (!CheckGrammarIssueName(issueName))
        return FALSE;
    const CString list = GetStringProperty(IssueListKey);
    if (IsListed(list, issueName)) {
        CString message;
        message.Format(u"There's already a Grammar Issue named '%s'.  Please enter a different name for this new "
                       u"Grammar Issue.",
                       issueName.GetString());
        AfxMessageBox(message);
        return FALSE;
    }
    // Only the name is stored: "Verbs|" becomes "Verbs|Nouns|". The issue has no row in the table
    // until SaveGrammarIssue adds its first structure.
    return SetStringProperty(IssueListKey, list + issueName + u"|");
}

// Returns how many structures the issue has, not where it is. The last row's position counts from
// 0, so position 2 means 3 structures. A failed read gives 0 as well, so 0 does not prove the
// issue is empty.
int CQM1Doc::FindGrammarIssue(CString issueName)
{
    if (!OpenGrammarIssueRows(issueName))
        return 0;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        if (rs.IsEOF())
            return 0;
        rs.MoveLast();
        return static_cast<int>(rs.GetAbsolutePosition()) + 1;
    } catch (const CDaoException&) {
        return 0;
    }
}

BOOL CQM1Doc::RenameGrammarIssue(CString oldName, CString newName)
{
    if (!CheckGrammarIssueName(newName))
        return FALSE;
    CString list = GetStringProperty(IssueListKey);
    // Taking over another issue's name would merge the two issues' structures;
    // a change of letter case alone keeps the issue itself.
    if (newName.CompareNoCase(oldName) != 0 && (IsListed(list, newName) || FindGrammarIssue(newName) > 0)) {
        CString message;
        message.Format(u"There's already a Grammar Issue named '%s'.  Please enter a different name for this "
                       u"Grammar Issue.",
                       newName.GetString());
        AfxMessageBox(message);
        return FALSE;
    }
    // The leading bar lets the first name be matched as a whole entry too. In "|Verbs|Nouns|" the
    // entry "|Nouns|" is found at 6, and the 5 characters from 7 are replaced, leaving both bars
    // in place. Mid(1) takes the added bar off again before the list is stored.
    list = u"|" + list;
    const int at = list.Find(u"|" + oldName + u"|");
    if (at >= 0) {
        list.Delete(at + 1, oldName.GetLength());
        list.Insert(at + 1, newName);
    }
    // The old issue's rows must be opened here, after the check above, because FindGrammarIssue
    // may have left the new name's rows in CurrentRecordset.
    if (!CheckStoredTextLength(list) || !OpenGrammarIssueRows(oldName))
        return FALSE;
    // The structures and the list of issues are renamed together.
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        CDaoTransaction transaction(*CurrentDatabase);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            rs.Edit();
            rs.SetFieldValue(u"GrammarIssueName", newName);
            rs.Update();
        }
        // Comes after the loop because this write may replace the recordset that rs refers to.
        // Returning here leaves the transaction without its commit, so the renamed rows are not
        // kept either.
        if (!SetStringProperty(IssueListKey, list.Mid(1)))
            return FALSE;
        transaction.Commit();
        return TRUE;
    } catch (const CDaoException& e) {
        // The list's write may have opened another recordset meanwhile.
        if (CurrentRecordset)
            CancelEdit(*CurrentRecordset);
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        return FALSE;
    }
}

// The structures after the deleted one move down by one position, so positions a caller holds must
// be counted anew. The issue's name stays in the list even when its last structure goes.
void CQM1Doc::DeleteGrammarIssueStructure(CString issueName, int position)
{
    if (!OpenGrammarIssueRows(issueName))
        return;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        if (MoveToStructure(rs, position))
            rs.Delete();
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't delete the record--Exception: ", e);
    }
}

void CQM1Doc::SetGrammarIssueField(CString issueName, int position, int fieldKind, CString value)
{
    // The empty slot 0 makes the index equal to fieldKind: 2 writes Name, for example. The range
    // is checked before the array is used.
    static const LPCTSTR fields[] = {nullptr, u"SavedText", u"Name", u"NameFonts", u"Comment", u"CommentFonts"};
    if (fieldKind < 1 || fieldKind > 5 || !CheckStoredTextLength(value) || !OpenGrammarIssueRows(issueName))
        return;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        if (!MoveToStructure(rs, position))
            return;
        rs.Edit();
        rs.SetFieldValue(fields[fieldKind], value);
        rs.Update();
    } catch (const CDaoException& e) {
        CancelEdit(rs);
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
    }
}

// The rows stay where they are and their values move between them, so only the rows from the lower
// to the higher position are rewritten.
void CQM1Doc::MoveGrammarIssueStructure(CString issueName, int from, int to)
{
    if (!OpenGrammarIssueRows(issueName))
        return;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        const long count = RowCount(rs);
        if (from < 0 || to < 0 || from >= count || to >= count)
            return;
        const int low = std::min(from, to);
        const int high = std::max(from, to);
        const int fields = rs.GetFieldCount();
        // The rows' values are carried as they are, never packed into one
        // text, so no value can be split by a separator it contains.
        std::vector<std::vector<COleVariant>> rows;
        rows.reserve(high - low + 1);
        rs.SetAbsolutePosition(low);
        for (int row = low; row <= high; ++row, rs.MoveNext()) {
            std::vector<COleVariant> values;
            values.reserve(fields);
            // Field 0 is neither read nor written, so it stays with its row; values[f - 1]
            // therefore belongs to field f.
            for (int f = 1; f < fields; ++f)
                values.push_back(rs.GetFieldValue(f));
            rows.push_back(std::move(values));
        }
        // With rows B, C, D at positions 1 to 3, moving 1 to 3 gives C, D, B; moving 3 to 1
        // rotates from the other end and gives D, B, C. Equal positions leave the single row as it
        // was.
        if (from < to)
            std::rotate(rows.begin(), rows.begin() + 1, rows.end());
        else
            std::rotate(rows.rbegin(), rows.rbegin() + 1, rows.rend());
        // Every row between is rewritten; all of them or none.
        CDaoTransaction transaction(*CurrentDatabase);
        // Reading has left the recordset beyond the last row of the range, so writing must go back
        // to its start.
        rs.SetAbsolutePosition(low);
        for (const std::vector<COleVariant>& values : rows) {
            rs.Edit();
            for (int f = 1; f < fields; ++f) {
                const COleVariant& value = values[f - 1];
                // A null is written by its own call so that the field stays null in its new row.
                if (value.IsNull())
                    rs.SetFieldValueNull(f);
                else
                    rs.SetFieldValue(f, value);
            }
            rs.Update();
            rs.MoveNext();
        }
        transaction.Commit();
    } catch (const CDaoException& e) {
        CancelEdit(rs);
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Memory exception for structures array.  Won't be able to move this structure.");
    }
}
