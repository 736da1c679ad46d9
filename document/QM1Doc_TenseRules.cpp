// Rows of tense/aspect/mood rules, and what they share with speech style
// rules: ungrouped rows of the project that change feature values, a rule
// being the row at its position.
#include "document/QM1Doc.h"

#include "platform/ui.h"

// Reads and writes feature-changing rules by zero-based row position in whichever table the caller
// names; the tense/aspect/mood pair at the end only supplies its table name. The reader may look
// into another database, while the writer goes to the CurrentLanguage project. Reading clears all
// five results first, so a database or row that can't be opened yields empty texts and status 0.
// Writing first lengthens the table until the position exists, then fills that row.
void CQM1Doc::GetFeatureChangeRule(const CString& table, int row, CString* inputFeatures, CString* outputFeatures,
                                   CString* comment, CString* commentFonts, int* status,
                                   const CString& databaseName)
{
    *inputFeatures = CString();
    *outputFeatures = CString();
    *comment = CString();
    *commentFonts = CString();
    *status = 0;
    if (!OpenDatabase(databaseName.IsEmpty() ? CurrentLanguage : databaseName) || !OpenRuleRowAt(table, row))
        return;
    try {
        *inputFeatures = RuleText(u"InputFeatures");
        *outputFeatures = RuleText(u"OutputFeatures");
        *comment = RuleText(u"Comment");
        *commentFonts = RuleText(u"CommentFonts");
        *status = RuleInt(u"Status", 1);
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
    }
}

BOOL CQM1Doc::SaveFeatureChangeRule(const CString& table, int row, const CString& inputFeatures,
                                    const CString& outputFeatures, const CString& comment,
                                    const CString& commentFonts, int status)
{
    // Any nonzero status is stored as -1, the automation value for true. References is blanked on
    // each save.
    const RuleRowValues values = {{u"InputFeatures", COleVariant(inputFeatures)},
                                  {u"OutputFeatures", COleVariant(outputFeatures)},
                                  {u"Comment", COleVariant(comment)},
                                  {u"CommentFonts", COleVariant(commentFonts)},
                                  {u"References", COleVariant(CString())},
                                  {u"Status", COleVariant(static_cast<short>(status ? -1 : 0), VT_BOOL)}};
    // Checked before the table is touched, so refused values leave no padding rows behind. A
    // negative row must stop here because -1 is what the loop below passes to WriteRuleRow to add
    // a row.
    if (row < 0 || !RuleRowValuesFit(values))
        return FALSE;
    if (!OpenDatabase(CurrentLanguage) || !OpenTableRecordset(table))
        return FALSE;
    // Rows added to reach the position are switched off: a row with nothing
    // in it must not stand as an active rule.
    const RuleRowValues padding = {{u"Status", COleVariant(static_cast<short>(0), VT_BOOL)}};
    try {
        // The target row is itself added as padding and then overwritten: with 2 rows and row 4,
        // count runs 2, 3, 4, giving five rows, the last at position 4. With row 1 nothing is
        // added.
        for (long count = CurrentRecordset->GetRecordCount(); count <= row; ++count)
            if (!WriteRuleRow(-1, padding))
                return FALSE;
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
        return FALSE;
    }
    return WriteRuleRow(row, values);
}

void CQM1Doc::GetTenseAspectMoodRule(int row, CString* inputFeatures, CString* outputFeatures, CString* comment,
                                     CString* commentFonts, int* status, CString databaseName)
{
    GetFeatureChangeRule(u"Rules_TenseAspectMood", row, inputFeatures, outputFeatures, comment, commentFonts,
                         status, databaseName);
}

BOOL CQM1Doc::WriteTenseAspectMoodRule(int position, CString inputFeatures, CString outputFeatures, CString comment,
                                       CString commentFonts, int status)
{
    return SaveFeatureChangeRule(u"Rules_TenseAspectMood", position, inputFeatures, outputFeatures, comment,
                                 commentFonts, status);
}
