// Rows of find/replace rules (the project's, and those of source analysis in
// the ontology) and of word morphophonemic rules, with the row helpers that
// the smaller rule families share.
#include "document/QM1Doc.h"

#include <new>

#include "document/RecordsetValues.h"
#include "platform/ui.h"

// Checks every text value of a rule and stops at the first that does not fit. The save methods run
// it before opening the table, so a rule with one text that is too long is refused as a whole.
// Numbers and flags are not measured.
BOOL CQM1Doc::RuleRowValuesFit(const RuleRowValues& values)
{
    for (const auto& [field, value] : values)
        if (value.IsText() && !CheckStoredTextLength(value.bstrVal))
            return FALSE;
    return TRUE;
}

BOOL CQM1Doc::WriteRuleRow(int position, const RuleRowValues& values)
{
    // The values are captured by reference, which holds because the other WriteRuleRow calls the
    // function before it returns.
    return WriteRuleRow(position, [&values](CDaoRecordset& rs) {
        for (const auto& [field, value] : values)
            rs.SetFieldValue(field, value);
    });
}

// Writes one row of the open CurrentRecordset: -1 adds a row, 0 and up edits the row at that
// place, and anything lower is refused. The caller opens the recordset first and supplies
// setFields, which runs between AddNew or Edit and Update and should do no more than fill in
// fields.
BOOL CQM1Doc::WriteRuleRow(int position, const std::function<void(CDaoRecordset&)>& setFields)
{
    if (!CurrentRecordset || position < -1)
        return FALSE;
    CDaoRecordset& rs = *CurrentRecordset;
    const bool adding = position == -1;
    try {
        if (adding) {
            rs.AddNew();
        } else {
            // Rows count from 0, so a table of 5 rows takes positions 0 to 4. A position past the
            // end is refused without a message and leaves the recordset open.
            if (position >= rs.GetRecordCount())
                return FALSE;
            // Move is relative, so the walk starts from the first row wherever an earlier search
            // left the recordset.
            rs.MoveFirst();
            if (position > 0)
                rs.Move(position);
            if (rs.IsEOF())
                return FALSE;
            rs.Edit();
        }
        setFields(rs);
        rs.Update();
        return TRUE;
    } catch (const CDaoException& e) {
        // An exception may come before AddNew or Edit took hold, so the mode is tested first. The
        // cancel comes before the message, so no half-written row is pending while the box is
        // shown.
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        ShowEngineError(adding ? u"Couldn't add a new record--Exception: " : u"Couldn't update the record--Exception: ",
                        e);
    } catch (const std::bad_alloc&) {
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        AfxMessageBox(adding ? u"Failed to add a new record--Memory exception thrown."
                             : u"Failed to update the record--Memory exception thrown.");
    }
    // A failed add closes the recordset, while a failed edit leaves it open. A caller that goes on
    // after FALSE has to allow for both.
    if (adding)
        CloseRecordset();
    return FALSE;
}

// Finds a group's rule n by exact group name, with AnyCategory so that the syntactic category does
// not narrow the search. A negative result means there is no such rule.
int CQM1Doc::FindGroupRuleRow(const CString& table, const CString& groupName, int n)
{
    return FindExactGroupRule(table, u"GroupName", groupName, AnyCategory, n);
}

// Reads a group's rule n into the caller's variables and returns its row, or -1 when it is not
// found or cannot be read. WriteRuleRow takes -1 as a request to add, so test the result before
// passing it on as a row.
int CQM1Doc::LoadFindReplaceRule(CString groupName, int n, CString* rulesName, CString* ruleType, CString* input,
                                 CString* output, CString* comment, CString* commentFonts, int* status,
                                 CString* nameFonts, CString* grammarTopics, CString* punctuationTable, int side,
                                 CString databaseName)
{
    // Rules of source analysis live in the ontology, whatever is named.
    CString database = OntologyDatabaseName;
    // For side 1 an empty name means the project's language. For other sides databaseName has no
    // effect.
    if (side == 1)
        database = databaseName.IsEmpty() ? CurrentLanguage : databaseName;
    if (!OpenDatabase(database))
        return -1;
    const int position = FindGroupRuleRow(u"Rules_FindReplace", groupName, n);
    if (position < 0)
        return -1;
    try {
        *rulesName = RuleText(u"RulesName");
        *ruleType = RuleText(u"RuleType");
        // A rule stored without a type is handed out as type "0", so callers do not meet an empty
        // string.
        if (ruleType->IsEmpty())
            *ruleType = u"0";
        *input = RuleText(u"Input");
        *output = RuleText(u"Output");
        *comment = RuleText(u"Comment");
        *commentFonts = RuleText(u"CommentFonts");
        *status = RuleInt(u"Status", 1);
        *nameFonts = RuleText(u"NameFonts");
        *grammarTopics = RuleText(u"GrammarTopics");
        *punctuationTable = RuleText(u"PunctuationTable");
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
        // The fields are filled one by one, so after a failure some results may already be set.
        // They count only when the returned row is not negative.
        return -1;
    }
    return position;
}

// Adds a rule when row is -1 and rewrites the rule at that row otherwise. The texts are checked
// first, then the table is opened, then the row is written; each step that fails ends the save
// with FALSE.
BOOL CQM1Doc::AddFindReplaceRule(int row, CString groupName, CString rulesName, CString ruleType, CString input,
                                 CString output, CString comment, CString commentFonts, int status,
                                 CString nameFonts, CString grammarTopics, CString punctuationTable, int side)
{
    // An edit writes this whole set, so it also sets the category to 1 and empties References,
    // whatever the row held before.
    const RuleRowValues values = {
        {u"SyntacticCategory", Int16(1)},   {u"GroupName", COleVariant(groupName)},
        {u"RulesName", COleVariant(rulesName)}, {u"RuleType", COleVariant(ruleType)},
        {u"Input", COleVariant(input)},     {u"Output", COleVariant(output)},
        {u"Status", YesNo(status)},         {u"Comment", COleVariant(comment)},
        {u"CommentFonts", COleVariant(commentFonts)}, {u"NameFonts", COleVariant(nameFonts)},
        {u"GrammarTopics", COleVariant(grammarTopics)}, {u"References", COleVariant(CString())},
        {u"PunctuationTable", COleVariant(punctuationTable)}};
    if (!RuleRowValuesFit(values))
        return FALSE;
    // The database follows side in the same way as in LoadFindReplaceRule, so a rule goes back to
    // where it was read, unless it was loaded from another language by name.
    if (!OpenDatabase(side == 1 ? CurrentLanguage : OntologyDatabaseName) || !OpenTableRecordset(u"Rules_FindReplace"))
        return FALSE;
    if (!WriteRuleRow(row, values))
        return FALSE;
    // Marked after the write has succeeded, so a refused save does not make the loaded rules
    // stale. The project's rules go under 9 and those of the ontology under 17.
    MarkRulesStale(side == 1 ? 9 : 17);
    return TRUE;
}

// Works like LoadFindReplaceRule but has no side: the rules are read from the named language, or
// from the project's when the name is empty. Every pointer is written through without a test, so
// all must be valid.
int CQM1Doc::LoadWordMorphophonemicRule(CString groupName, int n, int* category, CString* rulesName,
                                        CString* triggerWord, CString* features, int* environmentLocation,
                                        CString* phoneticFeatures, CString* input, CString* output,
                                        CString* comment, CString* commentFonts, int* status, CString* nameFonts,
                                        CString* excludedWords, CString* excludedMorphemes,
                                        CString* userDefinedSyntacticCategory, CString* grammarTopics,
                                        CString* environmentFeatures, CString databaseName)
{
    if (!OpenDatabase(databaseName.IsEmpty() ? CurrentLanguage : databaseName))
        return -1;
    const int position = FindGroupRuleRow(u"Rules_WordMorphophonemic", groupName, n);
    if (position < 0)
        return -1;
    try {
        *category = RuleInt(u"SyntacticCategory");
        *rulesName = RuleText(u"RulesName");
        *triggerWord = RuleText(u"TriggerWord");
        *features = RuleText(u"Features");
        *environmentLocation = RuleInt(u"EnvironmentLocation");
        *phoneticFeatures = RuleText(u"PhoneticFeatures");
        *input = RuleText(u"Input");
        *output = RuleText(u"Output");
        *comment = RuleText(u"Comment");
        *commentFonts = RuleText(u"CommentFonts");
        *status = RuleInt(u"Status", 1);
        *nameFonts = RuleText(u"NameFonts");
        *excludedWords = RuleText(u"ExcludedWords");
        *excludedMorphemes = RuleText(u"ExcludedMorphemes");
        *userDefinedSyntacticCategory = RuleText(u"UserDefinedSyntacticCategory");
        *grammarTopics = RuleText(u"GrammarTopics");
        *environmentFeatures = RuleText(u"EnvironmentFeatures");
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
        // As with find/replace rules, a read that fails half way leaves some results set, and -1
        // tells the caller to ignore them.
        return -1;
    }
    return position;
}

// Saves to the project's language, although the load method can read from another one. A row
// number found in another database therefore does not fit here; copying such a rule means passing
// -1.
BOOL CQM1Doc::SaveWordMorphophonemicRule(int row, CString groupName, int category, CString rulesName,
                                         CString triggerWord, CString features, int environmentLocation,
                                         CString phoneticFeatures, CString input, CString output, CString comment,
                                         CString commentFonts, int status, CString nameFonts,
                                         CString excludedWords, CString excludedMorphemes,
                                         CString userDefinedSyntacticCategory, CString grammarTopics,
                                         CString environmentFeatures)
{
    // Unlike a find/replace rule, the category comes from the caller. References is again written
    // as empty text, on an edit too.
    const RuleRowValues values = {
        {u"SyntacticCategory", Int16(category)},
        {u"GroupName", COleVariant(groupName)},
        {u"RulesName", COleVariant(rulesName)},
        {u"TriggerWord", COleVariant(triggerWord)},
        {u"Features", COleVariant(features)},
        {u"EnvironmentLocation", Int16(environmentLocation)},
        {u"PhoneticFeatures", COleVariant(phoneticFeatures)},
        {u"Input", COleVariant(input)},
        {u"Output", COleVariant(output)},
        {u"Status", YesNo(status)},
        {u"Comment", COleVariant(comment)},
        {u"CommentFonts", COleVariant(commentFonts)},
        {u"NameFonts", COleVariant(nameFonts)},
        {u"ExcludedWords", COleVariant(excludedWords)},
        {u"ExcludedMorphemes", COleVariant(excludedMorphemes)},
        {u"UserDefinedSyntacticCategory", COleVariant(userDefinedSyntacticCategory)},
        {u"EnvironmentFeatures", COleVariant(environmentFeatures)},
        {u"GrammarTopics", COleVariant(grammarTopics)},
        {u"References", COleVariant(CString())}};
    if (!RuleRowValuesFit(values))
        return FALSE;
    if (!OpenDatabase(CurrentLanguage) || !OpenTableRecordset(u"Rules_WordMorphophonemic"))
        return FALSE;
    if (!WriteRuleRow(row, values))
        return FALSE;
    // These rules have their own number, 5, so saving one does not mark the find/replace rules
    // stale.
    MarkRulesStale(5);
    return TRUE;
}
