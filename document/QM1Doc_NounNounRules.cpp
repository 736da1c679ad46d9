// Noun-noun relationships of a project, the fields of text preprocessing
// rules that are read one at a time, and the theta grid flag that marks an
// adjustment as unnecessary.
#include "document/QM1Doc.h"

#include "platform/ui.h"

// Reads single rows of the project's rule tables by position, or by group name and number, and
// rewrites the editable texts of a noun-noun rule. A call first opens the database and puts the
// document's shared recordset on the wanted row; RuleText and RuleInt take only a column name and
// depend on that row, so no other database call may come between. An engine error while reading is
// shown and ends in an empty text or 0, which a caller cannot tell from a stored empty or 0.
void CQM1Doc::LoadNounNounRelationshipRule(int position, CString& relationshipConcept,
                                           CString& nounNounRelationship, CString& example, CString& comment,
                                           CString& commentFonts, CString database)
{
    // Cleared before anything can fail, so a row that cannot be opened never leaves the caller's
    // earlier texts in place. If a read throws part way, say at Example, the two texts read before
    // it stay filled and the rest stay empty.
    relationshipConcept = CString();
    nounNounRelationship = CString();
    example = CString();
    comment = CString();
    commentFonts = CString();
    if (!OpenDatabase(database.IsEmpty() ? CurrentLanguage : database) ||
        !OpenRuleRowAt(u"Rules_NounNounRelationships", position))
        return;
    try {
        relationshipConcept = RuleText(u"Relationship Concept");
        nounNounRelationship = RuleText(u"Noun-Noun Relationship");
        example = RuleText(u"Example");
        comment = RuleText(u"Comment");
        commentFonts = RuleText(u"CommentFonts");
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
    }
}

BOOL CQM1Doc::WriteNounNounRelationshipRule(int position, CString nounNounRelationship, CString comment,
                                            CString commentFonts)
{
    // Relationship Concept and Example, which the loader also reads, are not in this list and so
    // are not given to the row writer. The values are checked before the database is opened, so a
    // refused call leaves the open recordset alone.
    const RuleRowValues values = {{u"Noun-Noun Relationship", COleVariant(nounNounRelationship)},
                                  {u"Comment", COleVariant(comment)},
                                  {u"CommentFonts", COleVariant(commentFonts)}};
    // Only rows that exist are rewritten: a position past the end writes nothing.
    if (position < 0 || !RuleRowValuesFit(values))
        return FALSE;
    if (!OpenDatabase(CurrentLanguage) || !OpenTableRecordset(u"Rules_NounNounRelationships"))
        return FALSE;
    return WriteRuleRow(position, values);
}

// The order matters: the table is looked up in the database opened just before it, and the first
// failure stops the chain. After TRUE the row is ready for RuleText and RuleInt.
BOOL CQM1Doc::OpenProjectRowAt(const CString& table, int position)
{
    return OpenDatabase(CurrentLanguage) && TableExists(table) && OpenRuleRowAt(table, position);
}

CString CQM1Doc::GetPreprocessingRuleComment(int position)
{
    if (!OpenProjectRowAt(u"Rules_TextPreprocessing", position))
        return CString();
    try {
        CString comment = RuleText(u"Comment");
        // What follows "-*-" is the comment's font runs.
        const int end = comment.Find(u"-*-");
        // The cut is at the first marker: "see note-*-12" gives "see note", and a text that starts
        // with the marker gives an empty comment.
        return end >= 0 ? comment.Left(end) : comment;
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
    }
    return CString();
}

CString CQM1Doc::GetPreprocessingRuleConcepts(int position)
{
    if (!OpenProjectRowAt(u"Rules_TextPreprocessing", position))
        return CString();
    try {
        return RuleText(u"Concepts");
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
    }
    return CString();
}

CString CQM1Doc::GetPreprocessingRuleExtraInfo(int position)
{
    if (!OpenProjectRowAt(u"Rules_TextPreprocessing", position))
        return CString();
    try {
        return RuleText(u"ExtraInfo");
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
    }
    return CString();
}

int CQM1Doc::GetPreprocessingRuleCategory(int position)
{
    if (!OpenProjectRowAt(u"Rules_TextPreprocessing", position))
        return 0;
    try {
        return RuleInt(u"SyntacticCategory");
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
    }
    return 0;
}

int CQM1Doc::GetPreprocessingRuleBreakPoint(int position)
{
    if (!OpenProjectRowAt(u"Rules_TextPreprocessing", position))
        return 0;
    // Any nonzero value becomes 1, so a stored -1 and a stored 1 both read as on.
    try {
        // Unlike a rule's status, an unset breakpoint is off.
        return RuleInt(u"BreakPoint Status", 0) != 0 ? 1 : 0;
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
    }
    return 0;
}

int CQM1Doc::IsThetaGridRuleUnnecessary(int position)
{
    if (position < -1 || !OpenDatabase(CurrentLanguage) || !OpenTableRecordset(u"Rules_ThetaGridAdjustments"))
        return 0;
    try {
        CDaoRecordset& rs = *CurrentRecordset;
        const long count = rs.GetRecordCount();
        // With 5 rules, positions 0 to 4 pass and 5 returns 0. An empty table needs its own test,
        // because -1 is never >= count and MoveLast fails without a row.
        if (rs.IsEOF() || count == 0 || position >= count)
            return 0;
        // -1 names the last rule, the one just added.
        if (position == -1) {
            rs.MoveLast();
        } else {
            // Move counts from the current row, so the walk has to start at the first: position 3
            // ends on the fourth rule.
            rs.MoveFirst();
            if (position > 0)
                rs.Move(position);
        }
        if (rs.IsEOF())
            return 0;
        return RuleInt(u"Unnecessary", 0) != 0 ? 1 : 0;
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
    }
    return 0;
}

int CQM1Doc::IsThetaGridRuleInGroupUnnecessary(CString groupName, int n)
{
    // The name is passed as a value for the placeholder, not joined into the condition, so a quote
    // in it cannot break the search. A negative result means there is no row to read.
    if (!OpenDatabase(CurrentLanguage) ||
        FindRuleRow(u"Rules_ThetaGridAdjustments", u"GroupName=?", {COleVariant(groupName)}, n) < 0)
        return 0;
    try {
        return RuleInt(u"Unnecessary", 0) != 0 ? 1 : 0;
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
    }
    return 0;
}
