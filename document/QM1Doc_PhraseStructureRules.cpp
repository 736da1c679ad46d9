// Phrase structure rule rows and their cooccurrences, and the
// relative-clause strategies of the clause grammar.
#include "document/QM1Doc.h"

#include "document/RecordsetValues.h"
#include "platform/dao/DaoTransaction.h"
#include "platform/ui.h"

namespace {

// Counted in characters. SetPhraseStructureCooccurrences shortens longer text to this length
// before storing it.
constexpr int MaxCooccurrences = 499990;

// Splits off the text before the first separator; without one the piece is
// empty and the text stays whole.
CString CutAt(CString& text, TCHAR separator)
{
    const int at = text.Find(separator);
    if (at < 0)
        return CString();
    const CString piece = text.Left(at);
    // The separator itself is dropped, so repeated calls walk through the fields: "01^who^f" gives
    // "01" and leaves "who^f", and the next call gives "who" and leaves "f".
    text = text.Mid(at + 1);
    return piece;
}

}  // namespace

// Finds the rule by category, group name and n, then copies its fields out. On -1 none of the
// reference parameters has been touched, so the caller still holds whatever it passed in.
int CQM1Doc::LoadPhraseStructureRule(int category, CString groupName, int n, CString& rulesName,
                                     CString& rulesFeatures, CString& rule, CString& inputStructure,
                                     CString& comment, CString& commentFonts, int& status, CString& nameFonts,
                                     CString& grammarTopics, int side, CString database)
{
    // Only side 1 looks at the database argument, where an empty name means the current project.
    // For any other side the argument is ignored and the ontology database is read.
    const CString name = side == 1 ? (database.IsEmpty() ? CurrentLanguage : database) : OntologyDatabaseName;
    if (!OpenDatabase(name))
        return -1;
    const int position = FindExactGroupRule(u"Rules_PhraseStructure", u"GroupName", groupName, category, n);
    if (position < 0)
        return -1;
    // RuleText takes no row number: it reads the row that the search above made current, so
    // nothing that moves or reopens the recordset may come between them.
    rulesName = RuleText(u"RulesName");
    rulesFeatures = RuleText(u"RulesFeatures");
    rule = RuleText(u"Rule");
    inputStructure = RuleText(u"InputStructure");
    comment = RuleText(u"Comment");
    commentFonts = RuleText(u"CommentFonts");
    status = RuleInt(u"Status", 1);
    nameFonts = RuleText(u"NameFonts");
    grammarTopics = RuleText(u"GrammarTopics");
    return position;
}

BOOL CQM1Doc::WritePhraseStructureRule(int position, int category, CString groupName, CString rulesName,
                                       CString rulesFeatures, CString rule, CString inputStructure, CString comment,
                                       CString commentFonts, int status, CString nameFonts, CString grammarTopics,
                                       int databaseChoice)
{
    // All nine texts are measured before a database is opened, so one that is too long leaves the
    // stored row wholly unchanged.
    if (!CheckStoredTextsLength({&groupName, &rulesName, &rulesFeatures, &rule, &inputStructure, &comment,
                                 &commentFonts, &nameFonts, &grammarTopics}))
        return FALSE;
    if (!OpenDatabase(databaseChoice == 1 ? CurrentLanguage : OntologyDatabaseName))
        return FALSE;
    // The lambda only fills in fields; finding the row at the given position and saving it is left
    // to StoreRuleRow, whose result decides whether anything is marked stale.
    const BOOL written = StoreRuleRow(u"Rules_PhraseStructure", position, [&](CDaoRecordset& rs) {
        rs.SetFieldValue(u"SyntacticCategory", Int16(category));
        rs.SetFieldValue(u"GroupName", groupName);
        rs.SetFieldValue(u"RulesName", rulesName);
        rs.SetFieldValue(u"RulesFeatures", rulesFeatures);
        rs.SetFieldValue(u"Rule", rule);
        rs.SetFieldValue(u"InputStructure", inputStructure);
        rs.SetFieldValue(u"Status", YesNo(status));
        rs.SetFieldValue(u"Comment", comment);
        rs.SetFieldValue(u"CommentFonts", commentFonts);
        rs.SetFieldValue(u"NameFonts", nameFonts);
        rs.SetFieldValue(u"GrammarTopics", grammarTopics);
        // Where the rule applied, and what it met there, belong to the rule
        // as it was.
        rs.SetFieldValue(u"References", CString());
        rs.SetFieldValue(u"Cooccurrences", CString());
    });
    // The number passed follows the database written, 8 for the current project and 20 for the
    // ontology. A failed write marks nothing, since the stored rules have not changed.
    if (written)
        MarkRulesStale(databaseChoice == 1 ? 8 : 20);
    return written;
}

// Replaces the Rule field alone, and only in the current project. The rule is looked up by
// category, group name and n rather than by a position the caller holds.
BOOL CQM1Doc::SetPhraseStructureRuleText(int category, CString groupName, int n, CString rule)
{
    if (!CheckStoredTextsLength({&rule}) || !OpenDatabase(CurrentLanguage))
        return FALSE;
    const int position = FindExactGroupRule(u"Rules_PhraseStructure", u"GroupName", groupName, category, n);
    if (position < 0)
        return FALSE;
    try {
        CurrentRecordset->Edit();
        CurrentRecordset->SetFieldValue(u"Rule", rule);
        CurrentRecordset->Update();
    } catch (const CDaoException& e) {
        // An error after Edit leaves the record in edit mode, and the pending change must be
        // dropped before the recordset is used again. If Edit itself failed there is nothing to
        // cancel, and DAO would raise another error for trying.
        if (CurrentRecordset->GetEditMode() != dbEditNone)
            CurrentRecordset->CancelUpdate();
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        return FALSE;
    }
    // Reached only after Update has succeeded; each failure above returns first.
    MarkRulesStale(8);
    return TRUE;
}

// An empty result can mean that the database did not open, that no such rule exists, or that the
// rule has no cooccurrences. Callers cannot tell these apart.
CString CQM1Doc::GetPhraseStructureCooccurrences(int category, CString groupName, int n)
{
    if (!OpenDatabase(CurrentLanguage))
        return CString();
    const int position = FindExactGroupRule(u"Rules_PhraseStructure", u"GroupName", groupName, category, n);
    return position < 0 ? CString() : RuleText(u"Cooccurrences");
}

void CQM1Doc::SetPhraseStructureCooccurrences(int category, CString groupName, int n, CString cooccurrences)
{
    // Entries end in '^', so after the cut the text is shortened again to its last '^' and no half
    // entry is stored. With a limit of 10, "ab^cdef^ghij" would become "ab^cdef^gh" and then
    // "ab^cdef^". Text without any '^' keeps the plain cut.
    if (cooccurrences.GetLength() > MaxCooccurrences) {
        cooccurrences = cooccurrences.Left(MaxCooccurrences);
        const int lastEntry = cooccurrences.ReverseFind(u'^');
        if (lastEntry >= 0)
            cooccurrences = cooccurrences.Left(lastEntry + 1);
    }
    if (!OpenDatabase(CurrentLanguage))
        return;
    // Must stay a named local: it lives until the function returns and so spans both the search
    // and the update. This method also makes no call to MarkRulesStale, unlike the methods that
    // change the rule itself.
    const CGeneratorCachesKept kept(*this);
    // The rule is found as its reader finds it, so that what the generator
    // read from one rule goes back to that rule.
    const int position = FindExactGroupRule(u"Rules_PhraseStructure", u"GroupName", groupName, category, n);
    if (position < 0)
        return;
    try {
        CurrentRecordset->Edit();
        CurrentRecordset->SetFieldValue(u"Cooccurrences", cooccurrences);
        CurrentRecordset->Update();
    } catch (const CDaoException& e) {
        if (CurrentRecordset->GetEditMode() != dbEditNone)
            CurrentRecordset->CancelUpdate();
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
    }
}

void CQM1Doc::ClearPhraseStructureCooccurrences()
{
    if (!OpenDatabase(CurrentLanguage) || !OpenTableRecordset(u"Rules_PhraseStructure"))
        return;
    try {
        // Every rule loses its co-occurrences, or none does.
        CDaoTransaction transaction(*CurrentDatabase);
        for (CDaoRecordset& rs = *CurrentRecordset; !rs.IsEOF(); rs.MoveNext()) {
            rs.Edit();
            rs.SetFieldValue(u"Cooccurrences", CString());
            rs.Update();
        }
        // If an exception skips this line, the transaction object is destroyed uncommitted before
        // the handler below runs. An empty table goes straight from the loop to here.
        transaction.Commit();
    } catch (const CDaoException& e) {
        if (CurrentRecordset->GetEditMode() != dbEditNone)
            CurrentRecordset->CancelUpdate();
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
    }
}

// Here n counts from 1 while rows count from 0, so n = 1 reads row 0. The result packs three
// fields as strategies^relativizer^features, the form that SetRelativeClauseStrategies takes
// apart.
CString CQM1Doc::LoadRelativeClauseRules(int n, CString database)
{
    if (!OpenDatabase(database.IsEmpty() ? CurrentLanguage : database))
        return CString();
    if (!OpenRuleRowAt(u"Rules_RelativeClauses", n - 1))
        return CString();
    CString strategies = RuleText(u"Strategies");
    // Because of this default a blank row comes back as "00^^", which a caller can tell from the
    // empty string returned on failure.
    if (strategies.IsEmpty())
        strategies = u"00";
    return strategies + u"^" + RuleText(u"Relativizer") + u"^" + RuleText(u"Features");
}

void CQM1Doc::SetRelativeClauseStrategies(int n, CString packed)
{
    // Only the first two '^' separate fields, and what is left becomes Features: "01^who^x^y"
    // stores "01", "who" and "x^y". Text with no '^' at all goes whole into Features and leaves
    // the other two empty.
    CString rest = packed;
    const CString strategies = CutAt(rest, u'^');
    const CString relativizer = CutAt(rest, u'^');
    if (!CheckStoredTextsLength({&strategies, &relativizer, &rest}))
        return;
    if (!OpenDatabase(CurrentLanguage))
        return;
    // Every n below 1 is passed as -2, so n = 0 does not turn into -1; n = 3 becomes row 2.
    StoreRuleRow(u"Rules_RelativeClauses", n < 1 ? -2 : n - 1, [&](CDaoRecordset& rs) {
        rs.SetFieldValue(u"Strategies", strategies);
        rs.SetFieldValue(u"Relativizer", relativizer);
        rs.SetFieldValue(u"Features", rest);
    });
}

// The comment belongs to the relative clauses as a whole but is kept in row 0, the row that also
// holds strategy 1. With both fields empty the result is "-*-", while a failure gives an empty
// string.
CString CQM1Doc::GetRelativeClauseComment(CString database)
{
    if (!OpenDatabase(database.IsEmpty() ? CurrentLanguage : database))
        return CString();
    if (!OpenRuleRowAt(u"Rules_RelativeClauses", 0))
        return CString();
    return RuleText(u"Comment") + u"-*-" + RuleText(u"CommentFonts");
}

void CQM1Doc::SetRelativeClauseComment(CString comment, CString commentFonts)
{
    if (!CheckStoredTextsLength({&comment, &commentFonts}) || !OpenDatabase(CurrentLanguage))
        return;
    // Touches just the two comment fields, so the strategy and the structure that share row 0 keep
    // their values.
    StoreRuleRow(u"Rules_RelativeClauses", 0, [&](CDaoRecordset& rs) {
        rs.SetFieldValue(u"Comment", comment);
        rs.SetFieldValue(u"CommentFonts", commentFonts);
    });
}

CString CQM1Doc::GetRelativeClauseStructure(CString database)
{
    if (!OpenDatabase(database.IsEmpty() ? CurrentLanguage : database))
        return CString();
    if (!OpenRuleRowAt(u"Rules_RelativeClauses", 0))
        return CString();
    // A structure never stored is the default strategy; a stored empty one
    // stays empty.
    const COleVariant structure = CurrentRecordset->GetFieldValue(u"Structure");
    return structure.IsNull() ? CString(u"000") : RuleText(u"Structure");
}

// Like the comment, the structure has a single value, held in row 0 whatever number of strategies
// there are.
void CQM1Doc::SetRelativeClauseStructure(CString structure)
{
    if (!CheckStoredTextsLength({&structure}) || !OpenDatabase(CurrentLanguage))
        return;
    StoreRuleRow(u"Rules_RelativeClauses", 0,
                 [&](CDaoRecordset& rs) { rs.SetFieldValue(u"Structure", structure); });
}
