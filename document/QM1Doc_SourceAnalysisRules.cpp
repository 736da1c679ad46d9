// Rows of part-of-speech disambiguation rules (source analysis, always in
// the ontology) and of speech style rules (the project's, by position).
#include "document/QM1Doc.h"

#include "platform/ui.h"

// Returns the position of the row that FindGroupRuleRow finds for number n of the group, or -1
// when the database does not open, no such row is found or a column cannot be read. The outputs
// are filled one after another, so a failure midway leaves some of them changed; they hold a whole
// rule only when the result is 0 or more.
int CQM1Doc::LoadDeleteAmbiguousPOSTagsRule(CString groupName, int n, CString* rulesName, int* firstWordPOS,
                                            int* secondWordPOS, int* deleteAmbiguousWord, CString* environment,
                                            CString* concepts, CString* comment, int* status)
{
    if (!OpenDatabase(OntologyDatabaseName))
        return -1;
    const int position = FindGroupRuleRow(u"Rules_DeleteAmbiguousPOSTags", groupName, n);
    if (position < 0)
        return -1;
    try {
        *rulesName = RuleText(u"RulesName");
        *firstWordPOS = RuleInt(u"FirstWordPOS");
        *secondWordPOS = RuleInt(u"SecondWordPOS");
        *deleteAmbiguousWord = RuleInt(u"DeleteAmbiguousWord");
        *environment = RuleText(u"Environment");
        *concepts = RuleText(u"Concepts");
        *comment = RuleText(u"Comment");
        *status = RuleInt(u"Status", 1);
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
        return -1;
    }
    return position;
}

BOOL CQM1Doc::SaveDeleteAmbiguousPOSTagsRule(int row, CString groupName, CString rulesName, int firstWordPOS,
                                             int secondWordPOS, int deleteAmbiguousWord, CString environment,
                                             CString concepts, CString comment, int status)
{
    // The row is put together before any table is opened. The numbers are narrowed to 16 bits to
    // suit VT_I2, and a nonzero status becomes -1, the true value of a VT_BOOL, so a status of 1
    // is stored as -1. SyntacticCategory is 1 and References is empty whatever the caller passes.
    const RuleRowValues values = {
        {u"SyntacticCategory", COleVariant(static_cast<short>(1), VT_I2)},
        {u"FirstWordPOS", COleVariant(static_cast<short>(firstWordPOS), VT_I2)},
        {u"SecondWordPOS", COleVariant(static_cast<short>(secondWordPOS), VT_I2)},
        {u"DeleteAmbiguousWord", COleVariant(static_cast<short>(deleteAmbiguousWord), VT_I2)},
        {u"GroupName", COleVariant(groupName)},
        {u"RulesName", COleVariant(rulesName)},
        {u"Environment", COleVariant(environment)},
        {u"Concepts", COleVariant(concepts)},
        {u"Status", COleVariant(static_cast<short>(status ? -1 : 0), VT_BOOL)},
        {u"Comment", COleVariant(comment)},
        {u"References", COleVariant(CString())}};
    // Checked first, so a refused row returns before the database or the table is opened.
    if (!RuleRowValuesFit(values))
        return FALSE;
    if (!OpenDatabase(OntologyDatabaseName) || !OpenTableRecordset(u"Rules_DeleteAmbiguousPOSTags"))
        return FALSE;
    // The generator does not load these rules: its cache stays as it is.
    return WriteRuleRow(row, values);
}

void CQM1Doc::GetSpeechStyleRule(int row, CString* inputFeatures, CString* outputFeatures, CString* comment,
                                 CString* commentFonts, int* status, CString databaseName)
{
    GetFeatureChangeRule(u"Rules_SpeechStyles", row, inputFeatures, outputFeatures, comment, commentFonts, status,
                         databaseName);
}

// Unlike the loader this takes no database name, so the choice of database lies with
// SaveFeatureChangeRule.
BOOL CQM1Doc::SaveSpeechStyleRule(int row, CString inputFeatures, CString outputFeatures, CString comment,
                                  CString commentFonts, int status)
{
    return SaveFeatureChangeRule(u"Rules_SpeechStyles", row, inputFeatures, outputFeatures, comment, commentFonts,
                                 status);
}
