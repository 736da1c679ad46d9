// Complex concept insertion rules of a project: taking the ontology's set
// over, switching each rule on or off from its concept's settings for the
// current audience, and recording and reporting where the rules applied.
#include "document/QM1Doc.h"

#include <algorithm>
#include <memory>
#include <new>
#include <utility>

#include "document/ComplexConceptRows.h"
#include "platform/ui.h"
#include "shared/ProgressDlg.h"

// Reads the ontology's whole rule set into memory, then replaces the project's "Complex" groups,
// their rules and the version number in one transaction. It returns TRUE only after the commit;
// otherwise it shows a message on most paths and returns FALSE. The copied rules are all off, and
// this method does not switch them on: that takes a later UpdateComplexConceptRules.
BOOL CQM1Doc::CopyComplexConceptRulesFromOntology()
{
    const CString notCopied =
        u"There was an error.  The Complex Concept Insertion rules were not copied from the Ontology to your "
        u"project. Please try again.";
    std::vector<CString> groups;
    std::vector<ComplexConceptRule> rules;
    try {
        // Room for the largest allowed set is taken at once, so a shortage of memory shows up
        // before either database is opened.
        groups.reserve(MaxComplexConceptGroups);
        rules.reserve(MaxComplexConceptRules);
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Memory exception while declaring an array, so the user-defined concepts were not copied.");
        return FALSE;
    }
    ShowWaitCursor();

    // 1. The ontology's rules, read whole before the project's copy goes:
    //    when they cannot be read the project keeps its rules.
    if (!OpenDatabase(OntologyDatabaseName) ||
        !OpenQueryRecordset(ComplexConceptsTable, u"SELECT * FROM Rules_ComplexConcepts")) {
        ShowArrowCursor();
        AfxMessageBox(notCopied);
        return FALSE;
    }
    // Parallel to `rules`: entry i is the index in `groups` of the group that rule i belongs to.
    std::vector<std::size_t> groupOfRule;
    try {
        CDaoRecordset& rs = *CurrentRecordset;
        CString previous;
        while (!rs.IsEOF()) {
            // A group that is not text goes with the row before; Null is the
            // empty name.
            const COleVariant value = rs.GetFieldValue(u"GroupName");
            CString group = previous;
            if (value.IsText())
                group = value.bstrVal;
            else if (value.vt == VT_NULL || value.vt == VT_EMPTY)
                group.Empty();
            previous = group;
            // The comparison is exact, so two names that differ only in case become two groups.
            auto found = std::find(groups.begin(), groups.end(), group);
            if (found == groups.end()) {
                if (static_cast<int>(groups.size()) >= MaxComplexConceptGroups) {
                    ShowArrowCursor();
                    CString message;
                    message.Format(u"The Ontology has more than %d groups of Complex Concept Insertion rules, so "
                                   u"they were not copied to your project.",
                                   MaxComplexConceptGroups);
                    AfxMessageBox(message);
                    return FALSE;
                }
                groups.push_back(group);
                // push_back invalidates the end iterator held in `found`, so it is set again to
                // the new last element before its index is computed.
                found = groups.end() - 1;
            }
            // Too many rules cancel the copy rather than shorten it; the project has not been
            // changed yet.
            if (static_cast<int>(rules.size()) >= MaxComplexConceptRules) {
                ShowArrowCursor();
                CString message;
                message.Format(u"The Ontology has more than %d Complex Concept Insertion rules, so they were not "
                               u"copied to your project.",
                               MaxComplexConceptRules);
                AfxMessageBox(message);
                return FALSE;
            }
            ComplexConceptRule rule;
            ReadComplexConceptRule(rule);
            rule.GroupName = group;
            // Every copied rule starts off; the concepts' settings turn them on.
            rule.Status = 0;
            rules.push_back(std::move(rule));
            groupOfRule.push_back(static_cast<std::size_t>(found - groups.begin()));
            rs.MoveNext();
        }
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
        CloseRecordset();
        ShowArrowCursor();
        AfxMessageBox(notCopied);
        return FALSE;
    }
    CloseRecordset();
    // Read while nothing has been replaced yet, and stored further down only if every rule
    // arrived.
    const float ontologyVersion = GetComplexConceptInsertionRulesVersion(OntologyDatabaseName);
    // The rules go in group by group, in the order the groups were met.
    std::vector<std::size_t> order(rules.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Stability keeps the ontology's order inside each group. Rules met in groups A, B, A have the
    // indexes 0, 1, 0 and are written in the order 0, 2, 1.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return groupOfRule[a] < groupOfRule[b]; });

    // 2. Replace the project's copy, all or nothing.
    if (!OpenDatabase(CurrentLanguage)) {
        ShowArrowCursor();
        return FALSE;
    }
    // Held by pointer so that it can be committed or rolled back after the recordset is closed,
    // and released before the rules are marked stale.
    std::unique_ptr<CDaoTransaction> transaction;
    try {
        transaction = std::make_unique<CDaoTransaction>(*CurrentDatabase);
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open database--Exception: ", e);
        ShowArrowCursor();
        AfxMessageBox(notCopied);
        return FALSE;
    }
    // The basis for the check after saving. With 120 rows before, 90 removed and 95 rules to add,
    // the table must hold 125 rows; any other number means a rule was not written, and everything
    // is rolled back.
    const int rowsBefore = CountTableRows(CurrentLanguage, ComplexConceptsTable);
    int removed = 0;
    bool failed = false;
    // Groups are deleted from the highest number down, because removing one shifts those behind it
    // and would make an upward loop skip a group.
    for (int g = GetRuleGroupCount(15, 1, TRUE, CString()); g >= 1 && !failed; --g) {
        const CString name = GetRuleGroupName(15, 1, g, TRUE, CString());
        if (!IsComplexGroup(name))
            continue;
        // A result of -1 is a failure, not a count, and must not reach `removed`. The loop then
        // ends and the transaction is rolled back.
        const int gone = DeleteComplexConceptGroupRules(name);
        if (gone < 0)
            failed = true;
        else
            removed += gone;
        DeleteRuleGroup(15, 1, name, TRUE);
    }
    // Walked backward because every new group is moved to the same place near the front: handling
    // C, B, A leaves them as A, B, C. A group that AddRuleGroup does not add is not moved, but its
    // rules are still saved under its name.
    for (auto group = groups.rbegin(); group != groups.rend() && !failed; ++group) {
        if (!AddRuleGroup(15, 1, *group, TRUE))
            continue;
        MoveRuleGroup(15, 1, GetRuleGroupCount(15, 1, TRUE, CString()) - 1, 1, TRUE);
    }
    for (std::size_t i = 0; i < order.size() && !failed; ++i) {
        const ComplexConceptRule& r = rules[order[i]];
        // The result is not looked at here; a rule that fails to save shows up in the row count
        // below.
        SaveStructureRule(-1, r.GroupName, r.SyntacticCategory, r.RulesName, r.TriggerWord, r.InputStructures,
                          r.OutputStructures, r.SourceLanguage, r.SSDS, r.Comment, r.CommentFonts, r.Status,
                          r.NameFonts, r.UserDefinedInsertions, r.IgnorePhrasalEmbedding, r.IgnoreClausalEmbedding,
                          r.IncludePreviousVerse, r.ContinueExecution, r.ExecutePSRs, r.GrammarTopics, 8, TRUE);
    }
    // A rule that could not be written (its writer has said why) leaves the
    // project's old copy in place.
    if (!failed)
        failed = CountTableRows(CurrentLanguage, ComplexConceptsTable) !=
                 rowsBefore - removed + static_cast<int>(rules.size());
    // The project takes the ontology's version with its rules, in the same
    // change: a copy stopped half way keeps the old version and is offered
    // again.
    if (!failed)
        SetComplexConceptInsertionRulesVersion(ontologyVersion, CurrentLanguage);
    // Closes whatever the steps above left open on the project, so that no recordset is in use
    // when the transaction ends.
    CloseRecordset();
    CloseTableDef();
    try {
        if (failed)
            transaction->Rollback();
        else
            transaction->Commit();
    } catch (const CDaoException& e) {
        // An exception from Commit means the copy did not take effect, so it is treated like any
        // other failure.
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        failed = true;
    }
    transaction.reset();
    // Done after a rollback too: the steps above have changed groups and rules in the meantime, so
    // anything loaded from them has to be read again.
    MarkRulesStale(15);
    if (failed) {
        ShowArrowCursor();
        AfxMessageBox(notCopied);
        return FALSE;
    }

    ShowArrowCursor();
    return TRUE;
}

// Returns the number of rows deleted, 0 for a group without rules, or -1 on failure. It has no
// transaction of its own: rows deleted before an error come back only through the caller's
// rollback.
int CQM1Doc::DeleteComplexConceptGroupRules(const CString& groupName)
{
    if (!OpenDatabase(CurrentLanguage) ||
        !OpenQueryRecordset(ComplexConceptsTable, u"SELECT * FROM Rules_ComplexConcepts WHERE GroupName=?",
                            {COleVariant(groupName)}))
        return -1;
    int deleted = 0;
    try {
        CDaoRecordset& rs = *CurrentRecordset;
        // Only this group's rules: "complex a" is another group than "Complex A".
        for (; !rs.IsEOF(); rs.MoveNext()) {
            if (RuleText(u"GroupName") != groupName)
                continue;
            // The deleted row stays current until the loop's MoveNext, so its fields must not be
            // read after this point.
            rs.Delete();
            ++deleted;
        }
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't delete the record--Exception: ", e);
        return -1;
    }
    return deleted;
}

// Goes through the source concepts of the four categories and passes the key and status digits of
// each complex one to SetComplexConceptRuleStatus, which opens the table and searches it anew each
// time. A concept without a rule in the project changes nothing.
void CQM1Doc::UpdateComplexConceptRules()
{
    static const LPCTSTR titles[] = {
        u"Updating the Complex Object Insertion Rules", u"Updating the Complex Event Insertion Rules",
        u"Updating the Complex Object Attribute Insertion Rules",
        u"Updating the Complex Event Attribute Insertion Rules"};
    auto progress = std::make_unique<CProgressDlg>();
    progress->Create();
    ShowWaitCursor();
    for (int category = 1; category <= 4; ++category) {
        progress->SetTitle(titles[category - 1]);
        const int count = GetSourceConceptCount(category);
        for (int i = 0; i < count; ++i) {
            // `count` is at least 1 inside the loop, so the division cannot be by zero.
            progress->SetPos(static_cast<int>(static_cast<double>(i) * 100.0 / count));
            // Only a complex concept (level 2) has an insertion rule.
            if (GetSourceConceptField(category, i, 13) != u"2")
                continue;
            // The mapping is addressed by the visible index, which need not equal i, so the index
            // has to be converted first.
            const CString digits = GetMappingField(category, ToVisibleConceptIndex(category, i), 1);
            CString name;
            GetSourceConceptName(name, category, i);
            CString key;
            key.Format(u"%d", category);
            key += GetConceptSenseLetter(category, i) + name;
            SetComplexConceptRuleStatus(key, digits);
        }
    }
    progress->DestroyWindow();
    progress.reset();
    ShowArrowCursor();
}

// Turns one rule on or off from a string with one digit per audience. Only the first row whose key
// matches exactly is changed, and without a match the loaded rules are not marked stale.
void CQM1Doc::SetComplexConceptRuleStatus(CString key, CString statusDigits)
{
    if (!OpenDatabase(CurrentLanguage))
        return;
    int position = CurrentAudience;
    LPCTSTR field = u"GrammarTopics";
    CString value = key;
    // A leading 9 marks a key that is matched by TriggerWord instead of GrammarTopics. The 9
    // itself is cut off, and the first digit decides whatever the current audience is.
    if (key.Left(1) == u"9") {
        field = u"TriggerWord";
        value = key.Mid(1);
        position = 1;
    }
    // The field name is joined into the query text, but it can only be one of the two literals
    // above; the value itself is bound.
    if (!OpenQueryRecordset(ComplexConceptsTable, CString(u"SELECT * FROM Rules_ComplexConcepts WHERE ") + field + u"=?",
                            {COleVariant(value)}))
        return;
    // Positions count from 1. With digits "0110", audience 2 reads "1" and is on, audience 4 reads
    // "0" and is off, and audience 5 lies past the end and is off too.
    const bool on = position >= 1 && position <= statusDigits.GetLength() && statusDigits[position - 1] == u'1';
    try {
        CDaoRecordset& rs = *CurrentRecordset;
        // Keys name concepts exactly: "1Ajudge" is not "1AJudge".
        while (!rs.IsEOF() && RuleText(field) != value)
            rs.MoveNext();
        if (rs.IsEOF())
            return;
        rs.Edit();
        rs.SetFieldValue(u"Status", COleVariant(static_cast<short>(on ? -1 : 0), VT_BOOL));
        rs.Update();
    } catch (const CDaoException& e) {
        if (CurrentRecordset && CurrentRecordset->GetEditMode() != dbEditNone)
            CurrentRecordset->CancelUpdate();
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        return;
    }
    // The generator holds the rules it loaded: it must see the new status.
    MarkRulesStale(15);
}

// Finds the source rules that applied in the verse, then lists those whose counterpart in the
// project is off. Each item ends with "|", and an empty string means there is none. If the
// project's table cannot be read, the items found so far are returned.
CString CQM1Doc::ListInactiveComplexConceptsOfVerse(int sourceTextType, int book, int chapter, int verse)
{
    CString result;
    CString entry;
    // The carets on both sides make the match cover a whole entry: "^1,2,3,4^" is not found in
    // "^11,2,3,4^".
    entry.Format(u"^%d,%d,%d,%d^", sourceTextType, book, chapter, verse);

    // The source side's "Complex" transfer groups and, per rule, where it
    // applied and its concept key.
    std::vector<CString> groups;
    const int groupCount = GetRuleGroupCount(10, 1, FALSE, CString());
    for (int g = 1; g <= groupCount; ++g) {
        const CString name = GetRuleGroupName(10, 1, g, FALSE, CString());
        if (IsComplexGroup(name))
            groups.push_back(name);
    }
    // Keys are collected before any is looked up, because the second loop opens its own query in
    // CurrentRecordset and would end the walk over the source rules.
    std::vector<CString> keys;
    for (const CString& group : groups) {
        if (!OpenRuleDatabase(FALSE) ||
            !OpenQueryRecordset(u"Rules_Transfer", u"SELECT * FROM Rules_Transfer WHERE GroupName=?",
                                {COleVariant(group)}))
            continue;
        try {
            CDaoRecordset& rs = *CurrentRecordset;
            for (; !rs.IsEOF(); rs.MoveNext()) {
                const CString references = RuleText(u"References");
                // A caret is put before the text because its first entry has none in front of it,
                // while each entry carries its own at the end.
                if (references.IsEmpty() || (u"^" + references).Find(entry) < 0)
                    continue;
                keys.push_back(RuleText(u"GrammarTopics"));
            }
        } catch (const CDaoException& e) {
            // The error ends only this group; keys already collected stay, and the next group is
            // still read.
            ShowEngineError(u"Couldn't open recordset--Exception: ", e);
        }
    }

    for (const CString& key : keys) {
        if (!OpenDatabase(CurrentLanguage) ||
            !OpenQueryRecordset(ComplexConceptsTable, u"SELECT * FROM Rules_ComplexConcepts WHERE GrammarTopics=?",
                                {COleVariant(key)}))
            return result;
        try {
            CDaoRecordset& rs = *CurrentRecordset;
            while (!rs.IsEOF() && RuleText(u"GrammarTopics") != key)
                rs.MoveNext();
            // A concept the project has no rule for is not listed.
            if (rs.IsEOF() || RuleStatus())
                continue;
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't open recordset--Exception: ", e);
            return result;
        }
        CString word;
        // The first character of the key is the category. An empty key is read as a blank, which
        // avoids indexing into an empty string and leaves the word empty.
        switch (key.GetLength() > 0 ? key[0] : u' ') {
        case u'1': word = u"Noun"; break;
        case u'2': word = u"Verb"; break;
        case u'3': word = u"Adjective"; break;
        case u'4': word = u"Adverb"; break;
        default: break;
        }
        // The key is taken apart again: "1Ajudge" gives "Noun - 'judge-A'|", with the name from
        // the third character on and the sense letter from the second.
        result += word + u" - '" + key.Mid(2) + u"-" + key.Mid(1, 1) + u"'|";
    }
    return result;
}

// Adds the verse to rule n of the group, under the current source text type. A verse already
// recorded is not added twice, so repeated runs over the same text do not lengthen the list.
void CQM1Doc::AddComplexConceptRuleReference(CString groupName, int n, int book, int chapter, int verse)
{
    if (!OpenDatabase(CurrentLanguage))
        return;
    // Stays in scope until the method returns, so it spans both the search for the row and the
    // update.
    const CGeneratorCachesKept kept(*this);
    if (FindRuleRow(ComplexConceptsTable, u"GroupName=?", {COleVariant(groupName)}, n) < 0)
        return;
    try {
        const CString references = RuleText(u"References");
        const int bar = references.Find(u'|');
        // The text before the bar is kept unchanged. Without a bar all of the text counts as head:
        // "x" becomes "x|1,2,3,4^" with its first verse.
        const CString head = bar < 0 ? references : references.Left(bar);
        const CString tail = bar < 0 ? CString() : references.Mid(bar + 1);
        CString entry;
        entry.Format(u"%d,%d,%d,%d^", CurrentSourceTextType, book, chapter, verse);
        // Whole entries only: verse 1,2,3,4 is not recorded by 11,2,3,4.
        if ((u"^" + tail).Find(u"^" + entry) >= 0)
            return;
        CurrentRecordset->Edit();
        // The bar is always written, because CopyReferencesToOntology and
        // ClearComplexConceptReferences find the start of the verse list by it.
        CurrentRecordset->SetFieldValue(u"References", COleVariant(head + u"|" + tail + entry));
        CurrentRecordset->Update();
    } catch (const CDaoException& e) {
        if (CurrentRecordset && CurrentRecordset->GetEditMode() != dbEditNone)
            CurrentRecordset->CancelUpdate();
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
    }
}
