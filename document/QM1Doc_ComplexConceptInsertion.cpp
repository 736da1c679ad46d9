// Complex concept insertion rules between a project and the ontology: a new
// project takes the ontology's rule of each complex concept, the "English"
// project publishes its rules (and the verses where they applied) to the
// ontology, and a project learns when the ontology has a newer set.
#include "document/QM1Doc.h"

#include <cmath>
#include <memory>
#include <new>

#include "document/ComplexConceptRows.h"
#include "platform/dao/DaoTransaction.h"
#include "platform/ui.h"
#include "shared/ProgressDlg.h"

namespace {

// Shared by ReadComplexConceptRule, where it replaces a flag field that holds no text, and by the
// copy to the ontology, which resets ExecutePSRs with it.
const CString ZeroFlags(u"0000000000000000000000000");

// The leading number of a text typed by a person; 0 when there is none.
float LeadingFloat(const CString& text)
{
    // _ttof stops at the first character that cannot belong to a number, so "2.5b" gives 2.5 and
    // "abc" gives 0.
    const double value = _ttof(text.GetString());
    // A number too large for a double comes back as infinity; it becomes 0 here and is never
    // stored as a version.
    return std::isfinite(value) ? static_cast<float>(value) : 0.0f;
}

}  // namespace

// The four names are also the GroupName values that queries look for, so rewording one here would
// stop existing rows from matching. Any family outside 1 to 4 gives the empty string, which
// ImportComplexConceptRuleOfConcept takes as "no such group".
CString CQM1Doc::GetComplexConceptGroupName(int family)
{
    switch (family) {
    case 1: return u"Complex Object Insertion Rules";
    case 2: return u"Complex Event Insertion Rules";
    case 3: return u"Complex Object Attribute Insertion Rules";
    case 4: return u"Complex Event Attribute Insertion Rules";
    default: return CString();
    }
}

// Fills the rule from the current row of CurrentRecordset, so the caller must already stand on a
// row. It catches nothing: both callers run it inside a try block and decide themselves what a
// CDaoException means. It serves rows of Rules_Transfer as well as Rules_ComplexConcepts, which
// therefore need the same field names.
void CQM1Doc::ReadComplexConceptRule(ComplexConceptRule& rule)
{
    // The defaults of a structure rule row for what holds nothing of its type.
    auto flags = [this](LPCTSTR field) {
        // Only a text value is taken as flags; Null or a number falls back to ZeroFlags, so the
        // rule does not carry an empty flag string.
        const COleVariant value = CurrentRecordset->GetFieldValue(field);
        return value.IsText() ? CString(value.bstrVal) : ZeroFlags;
    };
    rule.GroupName = RuleText(u"GroupName");
    rule.SyntacticCategory = RuleInt(u"SyntacticCategory", 0);
    rule.RulesName = RuleText(u"RulesName");
    rule.TriggerWord = RuleText(u"TriggerWord");
    rule.InputStructures = RuleText(u"InputStructures");
    rule.OutputStructures = RuleText(u"OutputStructures");
    // The fallback is -1 rather than 0, which keeps a row without a language apart from one that
    // stores 0.
    rule.SourceLanguage = RuleInt(u"SourceLanguage", -1);
    rule.SSDS = RuleText(u"SSDS");
    rule.Comment = RuleText(u"Comment");
    rule.CommentFonts = RuleText(u"CommentFonts");
    // Status is kept as -1 or 0, the two values of a DAO Boolean field, and
    // WriteComplexConceptRule writes it the same way.
    rule.Status = RuleStatus() ? -1 : 0;
    rule.NameFonts = RuleText(u"NameFonts");
    rule.UserDefinedInsertions = RuleText(u"UserDefinedInsertions");
    rule.IgnorePhrasalEmbedding = flags(u"IgnorePhrasalEmbedding");
    rule.IgnoreClausalEmbedding = flags(u"IgnoreClausalEmbedding");
    rule.IncludePreviousVerse = RuleInt(u"IncludePreviousVerse", 0);
    rule.ContinueExecution = flags(u"ContinueExecution");
    // Only source analysis rules apply phrase structure rules.
    rule.ExecutePSRs = ZeroFlags;
    rule.GrammarTopics = RuleText(u"GrammarTopics");
    rule.references = RuleText(u"References");
}

// Sets the fields of the row being edited, so it must run between AddNew or Edit and Update. An
// engine failure leaves it as an exception, and the caller then has to cancel the pending edit.
// ExecutePSRs is not among the fields set, since the rules handled here always carry ZeroFlags in
// it.
void CQM1Doc::WriteComplexConceptRule(const ComplexConceptRule& rule)
{
    CDaoRecordset& rs = *CurrentRecordset;
    // The category goes in as a 16-bit value, like SourceLanguage below, although the structure
    // holds both as int.
    rs.SetFieldValue(u"SyntacticCategory", COleVariant(static_cast<short>(rule.SyntacticCategory)));
    rs.SetFieldValue(u"GroupName", COleVariant(rule.GroupName));
    rs.SetFieldValue(u"RulesName", COleVariant(rule.RulesName));
    rs.SetFieldValue(u"TriggerWord", COleVariant(rule.TriggerWord));
    rs.SetFieldValue(u"InputStructures", COleVariant(rule.InputStructures));
    rs.SetFieldValue(u"OutputStructures", COleVariant(rule.OutputStructures));
    rs.SetFieldValue(u"SourceLanguage", COleVariant(static_cast<short>(rule.SourceLanguage)));
    // A Boolean variant represents true as -1, not 1, so any nonzero status is turned into -1
    // before it is stored.
    rs.SetFieldValue(u"Status", COleVariant(static_cast<short>(rule.Status ? -1 : 0), VT_BOOL));
    rs.SetFieldValue(u"SSDS", COleVariant(rule.SSDS));
    rs.SetFieldValue(u"Comment", COleVariant(rule.Comment));
    rs.SetFieldValue(u"CommentFonts", COleVariant(rule.CommentFonts));
    rs.SetFieldValue(u"NameFonts", COleVariant(rule.NameFonts));
    rs.SetFieldValue(u"UserDefinedInsertions", COleVariant(rule.UserDefinedInsertions));
    rs.SetFieldValue(u"ContinueExecution", COleVariant(rule.ContinueExecution));
    rs.SetFieldValue(u"GrammarTopics", COleVariant(rule.GrammarTopics));
    rs.SetFieldValue(u"References", COleVariant(rule.references));
    rs.SetFieldValue(u"IgnorePhrasalEmbedding", COleVariant(rule.IgnorePhrasalEmbedding));
    rs.SetFieldValue(u"IgnoreClausalEmbedding", COleVariant(rule.IgnoreClausalEmbedding));
    // The structure keeps this as an int: 1 and -1 both end up as true, 0 as false.
    rs.SetFieldValue(u"IncludePreviousVerse",
                     COleVariant(static_cast<short>(rule.IncludePreviousVerse ? -1 : 0), VT_BOOL));
}

// For each of the four families it makes sure the project has the group, adds the rule of each
// complex concept through ImportComplexConceptRuleOfConcept, then switches off what was added.
// Rules already in a group are neither removed nor compared, so a second run adds the rules again.
void CQM1Doc::ImportComplexConceptRulesByConcept()
{
    auto progress = std::make_unique<CProgressDlg>();
    progress->Create();
    ShowWaitCursor();
    for (int family = 1; family <= 4; ++family) {
        const CString group = GetComplexConceptGroupName(family);
        const int count = GetSourceConceptCount(family);
        progress->SetTitle(u"Copying " + group);
        if (!RuleGroupExists(15, 1, group, TRUE))
            AddRuleGroup(15, 1, group, TRUE);
        // Taken before the first import, because this count is what later separates the old rules
        // from the new. With 3 rules here and 5 after the loop, rules 4 and 5 are the ones
        // switched off.
        const int before = CountRulesInGroup(15, 1, group, TRUE, CString());
        for (int j = 0; j < count; ++j) {
            // The division is reached only when count is above 0, as the loop does not run
            // otherwise. Concept 10 of 40 shows 25 percent.
            progress->SetPos(static_cast<int>(static_cast<float>(j) * 100.0f / static_cast<float>(count)));
            // Field 13 holds the concept's level as text; concepts of a level other than 2 have no
            // insertion rule to import.
            if (GetSourceConceptField(family, j, 13) != u"2")
                continue;
            CString name;
            GetSourceConceptName(name, family, j);
            CString key;
            // The key is the family digit, the sense letter and the name: family 2, sense A and
            // "judge" give "2Ajudge". It must be built exactly as in UpdateComplexConceptRules,
            // since both are matched against GrammarTopics.
            key.Format(u"%d", family);
            key += GetConceptSenseLetter(family, j) + name;
            ImportComplexConceptRuleOfConcept(key, group);
        }
        // The rules just added are the group's last ones: they start off,
        // and the rules the group held before keep their status.
        SwitchOffComplexConceptRules(group, before);
    }
    progress->DestroyWindow();
    progress.reset();
    ShowArrowCursor();
}

// Leaves the first `keep` rows of the group alone and clears the status of the rest, counting in
// the order the query returns them. With keep 3 and 5 rows, n reaches 4 and 5 for the rows that
// change. When nothing was added no row is edited and the loaded rules are not marked stale.
void CQM1Doc::SwitchOffComplexConceptRules(const CString& groupName, int keep)
{
    if (!OpenDatabase(CurrentLanguage) ||
        !OpenQueryRecordset(ComplexConceptsTable, u"SELECT * FROM Rules_ComplexConcepts WHERE GroupName=?",
                            {COleVariant(groupName)}))
        return;
    // Two flags are needed: `switched` says a row was edited, while `changed` is set only after
    // Commit has succeeded. A failed commit therefore does not mark the rules stale.
    bool changed = false;
    try {
        // The rules past those kept are all switched off, or none is.
        CDaoTransaction transaction(*CurrentDatabase);
        CDaoRecordset& rs = *CurrentRecordset;
        bool switched = false;
        for (int n = 1; !rs.IsEOF(); ++n, rs.MoveNext()) {
            if (n <= keep)
                continue;
            rs.Edit();
            rs.SetFieldValue(u"Status", COleVariant(static_cast<short>(0), VT_BOOL));
            rs.Update();
            switched = true;
        }
        transaction.Commit();
        changed = switched;
    } catch (const CDaoException& e) {
        // An exception between Edit and Update leaves the row in edit mode, and that pending edit
        // has to be dropped before the recordset is used again.
        if (CurrentRecordset && CurrentRecordset->GetEditMode() != dbEditNone)
            CurrentRecordset->CancelUpdate();
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
    }
    if (changed)
        MarkRulesStale(15);
}

// The first character of conceptKey selects the ontology group to search, while groupName is the
// project group that receives the rule; "3Abig" searches the group of family 3. A concept without
// a row in the ontology is passed over without a message.
void CQM1Doc::ImportComplexConceptRuleOfConcept(CString conceptKey, CString groupName)
{
    if (!OpenDatabase(OntologyDatabaseName))
        return;
    // An empty key is mapped to family 0, and a first character other than 1 to 4 also falls
    // outside the range, so both yield an empty group name and end the method.
    const CString ontologyGroup = GetComplexConceptGroupName(conceptKey.IsEmpty() ? 0 : conceptKey[0] - u'0');
    if (ontologyGroup.IsEmpty())
        return;
    if (!OpenQueryRecordset(u"Rules_Transfer", u"SELECT * FROM Rules_Transfer WHERE GroupName=?",
                            {COleVariant(ontologyGroup)}))
        return;
    // The rule and its references are read from the ontology row found,
    // whatever the source text: the ontology holds the master rules.
    ComplexConceptRule rule;
    try {
        CDaoRecordset& rs = *CurrentRecordset;
        // GrammarTopics is compared in code because the comparison must be exact, including case.
        // The first matching row wins.
        while (!rs.IsEOF() && RuleText(u"GrammarTopics") != conceptKey)
            rs.MoveNext();
        if (rs.IsEOF())
            return;
        ReadComplexConceptRule(rule);
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
        return;
    }
    // A group takes at most 99 rules. The ontology row is already copied into `rule` at this
    // point, so the count may open another recordset without losing it.
    if (CountRulesInGroup(15, 1, groupName, TRUE, CString()) >= 99) {
        AfxMessageBox(u"This group already has the maximum number of rules.  Please move some of the rules from this "
                      u"group to another group, or start a new group.");
        return;
    }
    // The rule is saved under the caller's groupName, not under the GroupName read from the
    // ontology row.
    SaveStructureRule(-1, groupName, rule.SyntacticCategory, rule.RulesName, rule.TriggerWord, rule.InputStructures,
                      rule.OutputStructures, rule.SourceLanguage, rule.SSDS, rule.Comment, rule.CommentFonts,
                      rule.Status, rule.NameFonts, rule.UserDefinedInsertions, rule.IgnorePhrasalEmbedding,
                      rule.IgnoreClausalEmbedding, rule.IncludePreviousVerse, rule.ContinueExecution,
                      rule.ExecutePSRs, rule.GrammarTopics, 8, TRUE);
    // SaveStructureRule has no parameter for references, so they are written in a second step that
    // looks for the group's last row. Nothing may add a rule to the group between the two calls,
    // or the references would land on the wrong rule.
    SetLastComplexConceptRuleReferences(groupName, rule.references);
}

// Replaces the whole References text of the group's last row, with no merging. It relies on the
// rule just saved being that row, and an empty group is left as it is.
void CQM1Doc::SetLastComplexConceptRuleReferences(CString groupName, CString references)
{
    if (!OpenDatabase(CurrentLanguage) ||
        !OpenQueryRecordset(ComplexConceptsTable, u"SELECT * FROM Rules_ComplexConcepts WHERE GroupName=?",
                            {COleVariant(groupName)}))
        return;
    try {
        CDaoRecordset& rs = *CurrentRecordset;
        if (rs.IsEOF())
            return;
        rs.MoveLast();
        rs.Edit();
        rs.SetFieldValue(u"References", COleVariant(references));
        rs.Update();
    } catch (const CDaoException& e) {
        if (CurrentRecordset && CurrentRecordset->GetEditMode() != dbEditNone)
            CurrentRecordset->CancelUpdate();
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
    }
}

// Works in three stages: collect the project's rules in memory, replace the ontology's table in
// one transaction, then offer a new version number. Every check that can refuse the copy for its
// size or emptiness comes before the first delete.
void CQM1Doc::CopyComplexConceptRulesToOntology()
{
    // 1. The project's rules of the "Complex" groups, all off.
    std::vector<ComplexConceptRule> rows;
    const int groupCount = GetRuleGroupCount(15, 1, TRUE, CString());
    for (int g = 1; g <= groupCount; ++g) {
        const CString group = GetRuleGroupName(15, 1, g, TRUE, CString());
        if (!IsComplexGroup(group))
            continue;
        const int count = CountRulesInGroup(15, 1, group, TRUE, CString());
        for (int k = 1; k <= count; ++k) {
            ComplexConceptRule r;
            // A negative result means the rule could not be loaded; it is skipped and the others
            // still go over.
            if (LoadStructureRule(group, k, &r.SyntacticCategory, &r.RulesName, &r.TriggerWord, &r.InputStructures,
                                  &r.OutputStructures, &r.SourceLanguage, &r.SSDS, &r.Comment, &r.CommentFonts,
                                  &r.Status, &r.NameFonts, &r.UserDefinedInsertions, &r.IgnorePhrasalEmbedding,
                                  &r.IgnoreClausalEmbedding, &r.IncludePreviousVerse, &r.ContinueExecution,
                                  &r.ExecutePSRs, &r.GrammarTopics, 8, CString()) < 0)
                continue;
            // The limit is tested before each insertion, so exactly MaxComplexConceptRules rules
            // are accepted and one more cancels the whole copy, with the ontology still untouched.
            if (static_cast<int>(rows.size()) >= MaxComplexConceptRules) {
                CString message;
                message.Format(u"Your project has more than %d Complex Concept Insertion rules, so they were not "
                               u"copied to the Ontology.",
                               MaxComplexConceptRules);
                AfxMessageBox(message);
                return;
            }
            // LoadStructureRule does not fill GroupName, and WriteComplexConceptRule needs it.
            r.GroupName = group;
            r.Status = 0;
            r.ExecutePSRs = ZeroFlags;
            // References are left out of this copy; CopyReferencesToOntology carries them over
            // separately, into Rules_Transfer.
            r.references.Empty();
            rows.push_back(r);
        }
    }

    // Replacing the ontology's rules with none would lose them all.
    if (rows.empty()) {
        AfxMessageBox(u"Your project has no Complex Concept Insertion rules, so none were copied to the Ontology.  "
                      u"The Ontology keeps the rules it had.");
        return;
    }

    // 2. The ontology's published rules replaced in one transaction: a
    //    failure leaves the ones it had.
    if (!OpenDatabase(OntologyDatabaseName) || !TableExists(ComplexConceptsTable) ||
        !OpenTableRecordset(ComplexConceptsTable))
        return;
    // Declared outside the try block so that the handler can close the recordset first and end the
    // transaction afterwards.
    std::unique_ptr<CDaoTransaction> transaction;
    try {
        transaction = std::make_unique<CDaoTransaction>(*CurrentDatabase);
        CDaoRecordset& rs = *CurrentRecordset;
        // A deleted DAO record stays current until the cursor moves, hence MoveNext after each
        // Delete.
        while (!rs.IsEOF()) {
            rs.Delete();
            rs.MoveNext();
        }
        for (const ComplexConceptRule& r : rows) {
            rs.AddNew();
            WriteComplexConceptRule(r);
            rs.Update();
        }
        // The recordset and table definition are closed before Commit, so nothing is still open on
        // the table when the transaction ends.
        CloseRecordset();
        CloseTableDef();
        transaction->Commit();
    } catch (const CDaoException& e) {
        // The order matters: drop the pending AddNew, close what is open on the table, then
        // release the transaction without a Commit so that the deletes and additions do not stay.
        if (CurrentRecordset && CurrentRecordset->GetEditMode() != dbEditNone)
            CurrentRecordset->CancelUpdate();
        CloseRecordset();
        CloseTableDef();
        transaction.reset();
        ShowEngineError(u"Couldn't add a new record--Exception: ", e);
        AfxMessageBox(u"The Complex Concept Insertion rules were not copied to the Ontology.  The Ontology keeps "
                      u"the rules it had.");
        return;
    }
    transaction.reset();

    // 3. The new version number, stored only when the person confirms it:
    //    Cancel in the version box keeps the number the ontology had.
    CString version;
    // The six decimals of %f are cut to four characters: 1.25 becomes "1.250000" and then "1.25",
    // while 12.5 becomes "12.5".
    version.Format(u"%f", static_cast<double>(GetComplexConceptInsertionRulesVersion(OntologyDatabaseName)));
    version = version.Left(4);
    // The dialog is a callback that may be unset, in which case the number also stays as it was.
    // It edits `version` in place. The rules are committed by now, so Cancel affects the number
    // alone.
    if (ComplexConceptVersionDialog && ComplexConceptVersionDialog(*this, version))
        SetComplexConceptInsertionRulesVersion(LeadingFloat(version), OntologyDatabaseName);
    AfxMessageBox(u"The Complex Concept Insertion rules have been copied to the Ontology.");
}

// Gathers key and reference list from the project first, then writes them to the matching
// Rules_Transfer rows. Two passes are needed because CurrentRecordset is shared: opening the
// ontology's rows replaces the project's.
void CQM1Doc::CopyReferencesToOntology()
{
    std::vector<CString> keys;
    std::vector<CString> references;
    try {
        keys.reserve(MaxComplexConceptReferences);
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Memory exception for Complex Concepts array when copying references to the ontology.");
        return;
    }
    try {
        references.reserve(MaxComplexConceptReferences);
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Memory exception for the references array when copying references to the ontology.");
        return;
    }
    if (!OpenDatabase(CurrentLanguage) || !OpenTableRecordset(ComplexConceptsTable))
        return;
    try {
        CDaoRecordset& rs = *CurrentRecordset;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            if (!IsComplexGroup(RuleText(u"GroupName")))
                continue;
            const CString text = RuleText(u"References");
            // Verse entries follow the first bar. A rule without a bar has no recorded verses and
            // is skipped, so the ontology keeps what it has for that concept.
            const int bar = text.Find(u'|');
            const CString key = RuleText(u"GrammarTopics");
            if (bar < 0 || key.IsEmpty())
                continue;
            if (static_cast<int>(keys.size()) >= MaxComplexConceptReferences) {
                CString message;
                message.Format(u"More than %d Complex Concept Insertion rules have references, so no references "
                               u"were copied to the Ontology.",
                               MaxComplexConceptReferences);
                AfxMessageBox(message);
                return;
            }
            // The two vectors are parallel: keys[i] belongs to references[i], so they must always
            // grow together.
            keys.push_back(key);
            // Only the part after the bar goes over: "x|1,2,3,4^" is sent as "1,2,3,4^".
            // ListInactiveComplexConceptsOfVerse depends on this, as it puts a "^" before the text
            // to match the first entry.
            references.push_back(text.Mid(bar + 1));
        }
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
        return;
    }

    if (!OpenDatabase(OntologyDatabaseName))
        return;
    // Every rule's references go over, or none do.
    const std::unique_ptr<CDaoTransaction> transaction = BeginChange(u"Couldn't update the record--Exception: ");
    if (!transaction)
        return;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!OpenDatabase(OntologyDatabaseName) ||
            !OpenQueryRecordset(u"Rules_Transfer", u"SELECT * FROM Rules_Transfer WHERE GrammarTopics=?",
                                {COleVariant(keys[i])}))
            continue;
        try {
            CDaoRecordset& rs = *CurrentRecordset;
            for (; !rs.IsEOF(); rs.MoveNext()) {
                // The engine ignores case when it selects, so the key is compared again here. The
                // loop runs to the end, and several rows with the same key all get the references.
                if (RuleText(u"GrammarTopics") != keys[i])
                    continue;
                rs.Edit();
                rs.SetFieldValue(u"References", COleVariant(references[i]));
                rs.Update();
            }
        } catch (const CDaoException& e) {
            if (CurrentRecordset && CurrentRecordset->GetEditMode() != dbEditNone)
                CurrentRecordset->CancelUpdate();
            ShowEngineError(u"Couldn't update the record--Exception: ", e);
            // Leaving here destroys the transaction without a Commit, which also drops the rows
            // updated for earlier keys.
            return;
        }
    }
    CloseRecordset();
    try {
        transaction->Commit();
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
    }
}

// Cuts each References text at its first bar and keeps what stands before it: "x|1,2,3,4^" becomes
// "x". AddComplexConceptRuleReference puts the bar back with the next verse. The groups are not
// looked at, so every row of the table is covered.
void CQM1Doc::ClearComplexConceptReferences()
{
    if (!OpenDatabase(CurrentLanguage) || !OpenTableRecordset(ComplexConceptsTable))
        return;
    try {
        // Every rule loses its references, or none does.
        CDaoTransaction transaction(*CurrentDatabase);
        CDaoRecordset& rs = *CurrentRecordset;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const CString text = RuleText(u"References");
            const int bar = text.Find(u'|');
            if (bar < 0)
                continue;
            rs.Edit();
            rs.SetFieldValue(u"References", COleVariant(text.Left(bar)));
            rs.Update();
        }
        transaction.Commit();
    } catch (const CDaoException& e) {
        if (CurrentRecordset && CurrentRecordset->GetEditMode() != dbEditNone)
            CurrentRecordset->CancelUpdate();
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
    }
}

// Returns 1 when the two version numbers differ in either direction, not only when the ontology's
// is higher. An ontology that cannot be opened or has no published rule table counts as no
// difference and gives 0.
int CQM1Doc::ComplexConceptRulesVersionDiffers()
{
    if (!OpenDatabase(OntologyDatabaseName))
        return 0;
    bool published = false;
    try {
        // The table is looked for by name first, because an ontology without Rules_ComplexConcepts
        // has no set to offer, whatever its version number says.
        const short count = CurrentDatabase->GetTableDefCount();
        for (short t = 0; t < count && !published; ++t) {
            CDaoTableDefInfo info;
            CurrentDatabase->GetTableDefInfo(t, info);
            published = info.m_strName == u"Rules_ComplexConcepts";
        }
    } catch (const CDaoException&) {
        return 0;
    }
    if (!published)
        return 0;
    const float ontology = GetComplexConceptInsertionRulesVersion(OntologyDatabaseName);
    const float project = GetComplexConceptInsertionRulesVersion(CurrentLanguage);
    // Exact comparison of floats works here because a successful copy stores the very number it
    // read from the ontology, with no arithmetic in between.
    return ontology != project ? 1 : 0;
}
