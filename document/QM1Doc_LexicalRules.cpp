// Rules_Lexical rows: the rules that build the lexical forms of a category's
// words, grouped by the form they build (FormName).
#include "document/QM1Doc.h"

#include <new>

#include "document/RecordsetValues.h"
#include "platform/ui.h"

// Reads and writes single rows of Rules_Lexical, with the row's position as the link between the
// two methods. Loading finds the nth rule of a category and form name, counted from 1, copies its
// columns into the reference arguments and returns that position, or -1 on failure. Saving takes a
// position to overwrite, or -1 to append, so a failed load's result must not be passed on as if it
// named a row. Both work through the document's shared CurrentRecordset, which the helper calls
// reposition.
int CQM1Doc::LoadLexicalRule(int category, CString formName, int n, int& ruleType, CString& rulesName,
                             int& modification, CString& rulesParsing, CString& baseForm, CString& morpheme,
                             CString& extraMorpheme, CString& comment, int& status, CString& infixParsing,
                             CString& triggerWords, CString& commentFonts, CString& tableComments,
                             CString& nameFonts, CString& grammarTopics, CString database)
{
    // An empty database name stands for the current language's database.
    if (n < 1 || !OpenDatabase(database.IsEmpty() ? CurrentLanguage : database))
        return -1;
    // The form name is compared exactly, as the walk always did.
    const int position = FindExactGroupRule(u"Rules_Lexical", u"FormName", formName, category, n);
    if (position < 0)
        return -1;
    try {
        ruleType = RuleInt(u"RuleType");
        rulesName = RuleText(u"RulesName");
        modification = RuleInt(u"Modification");
        rulesParsing = RuleText(u"RulesParsing");
        baseForm = RuleText(u"BaseForm");
        morpheme = RuleText(u"Morpheme");
        extraMorpheme = RuleText(u"ExtraMorpheme");
        comment = RuleText(u"Comment");
        const COleVariant on = CurrentRecordset->GetFieldValue(u"Status");
        // A stored boolean arrives as -1 or 0, while a value of another type, such as Null, counts
        // as on and gives 1. Callers should therefore test for nonzero, not for 1.
        status = on.vt == VT_BOOL ? on.boolVal : 1;
        infixParsing = RuleText(u"InfixParsing");
        triggerWords = RuleText(u"TriggerWords");
        commentFonts = RuleText(u"CommentFonts");
        tableComments = RuleText(u"TableComments");
        nameFonts = RuleText(u"NameFonts");
        grammarTopics = RuleText(u"GrammarTopics");
        return position;
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
    }
    // Reached after an engine error, when the arguments read before it already hold new values;
    // only the return value tells that the set is incomplete.
    return -1;
}

BOOL CQM1Doc::SaveLexicalRule(int position, int category, CString formName, int kind, CString rulesName,
                              int modification, CString rulesParsing, CString baseForm, CString morpheme,
                              CString extraMorpheme, CString comment, BOOL status, CString infixParsing,
                              CString triggerWords, CString commentFonts, CString tableComments, CString nameFonts,
                              CString grammarTopics)
{
    // Saving works on the current language's database alone, so a position loaded from another
    // database would name an unrelated row here.
    if (!OpenDatabase(CurrentLanguage))
        return FALSE;
    if (position == -1) {
        if (!OpenTableRecordset(u"Rules_Lexical") || !CurrentRecordset)
            return FALSE;
    } else if (!OpenRuleRowAt(u"Rules_Lexical", position)) {
        return FALSE;
    }
    // Checked before AddNew or Edit, so a refused text leaves the table untouched with no edit
    // pending.
    if (!CheckStoredTextsLength({&formName, &rulesName, &rulesParsing, &baseForm, &morpheme, &extraMorpheme, &comment,
                                 &infixParsing, &triggerWords, &commentFonts, &tableComments, &nameFonts,
                                 &grammarTopics}))
        return FALSE;
    CDaoRecordset& rs = *CurrentRecordset;
    const bool adding = position == -1;
    try {
        if (adding)
            rs.AddNew();
        else
            rs.Edit();
        rs.SetFieldValue(u"SyntacticCategory", COleVariant(static_cast<short>(category)));
        rs.SetFieldValue(u"FormName", formName);
        rs.SetFieldValue(u"RuleType", COleVariant(static_cast<short>(kind)));
        rs.SetFieldValue(u"RulesName", rulesName);
        rs.SetFieldValue(u"Modification", COleVariant(static_cast<short>(modification)));
        rs.SetFieldValue(u"RulesParsing", rulesParsing);
        rs.SetFieldValue(u"BaseForm", baseForm);
        rs.SetFieldValue(u"Morpheme", morpheme);
        rs.SetFieldValue(u"ExtraMorpheme", extraMorpheme);
        rs.SetFieldValue(u"Comment", comment);
        // The engine's boolean true is -1, so any nonzero status is normalised to it.
        rs.SetFieldValue(u"Status", COleVariant(static_cast<short>(status ? -1 : 0), VT_BOOL));
        rs.SetFieldValue(u"InfixParsing", infixParsing);
        rs.SetFieldValue(u"TriggerWords", triggerWords);
        rs.SetFieldValue(u"CommentFonts", commentFonts);
        rs.SetFieldValue(u"TableComments", tableComments);
        rs.SetFieldValue(u"NameFonts", nameFonts);
        rs.SetFieldValue(u"GrammarTopics", grammarTopics);
        rs.Update();
    } catch (const CDaoException& e) {
        // The exception may come from AddNew or Edit itself, before an edit is pending, so the
        // mode is asked before cancelling.
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        ShowEngineError(adding ? u"Couldn't add a new record--Exception: " : u"Couldn't update the record--Exception: ",
                        e);
        CloseRecordset();
        return FALSE;
    } catch (const std::bad_alloc&) {
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        AfxMessageBox(u"Failed to add a new record--Memory exception thrown.");
        CloseRecordset();
        return FALSE;
    }
    // The failure paths return earlier, so rules are marked stale only once the row is stored.
    MarkRulesStale(0);
    return TRUE;
}
