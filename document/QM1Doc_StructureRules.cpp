// Rows of the nine structure rule tables: rules made of pairs of an input
// structure that the generator looks for and an output structure it builds.
#include "document/QM1Doc.h"

#include <map>

#include "platform/ui.h"

namespace {

// A per-pair flag string of a new rule, or of a row that holds none.
const LPCTSTR NoFlags = u"0000000000000000000000000";
// The longest text a field of a rule takes.

}  // namespace

// Decides which database holds the rules of a kind: TRUE means the project database, FALSE means
// the one named by SourceRuleDatabaseName(). LoadStructureRule and SaveStructureRule both choose
// through this test, so a kind moved across here is read and written elsewhere from then on.
BOOL CQM1Doc::IsProjectStructureKind(int kind)
{
    return kind == 0 || kind == 1 || (kind >= 6 && kind <= 11);
}

// Two kinds can share a table name and still be kept apart by their database: 8 and 14 both give
// Rules_ComplexConcepts, but only 8 is a project kind. Kind 0, kind 3 and every number not listed
// fall to Rules_Transfer. The result is joined into SQL text by callers, so it has to stay a fixed
// name and not come from input.
CString CQM1Doc::StructureRuleTable(int kind)
{
    switch (kind) {
    case 1: return u"Rules_TextPreprocessing";
    case 5: return u"Rules_SourceAnalyzing";
    case 6: return u"Rules_ThetaGridAdjustments";
    case 7: return u"Rules_PronounIdentification";
    case 8:
    case 14: return u"Rules_ComplexConcepts";
    case 9: return u"Rules_Movement";
    case 10: return u"Rules_NounNounRelationshipRestructuring";
    case 11: return u"Rules_RelativizationRestructuring";
    default: return u"Rules_Transfer";
    }
}

// Gives an empty list for a kind outside the project database as well as for a failed open or
// query, so a caller can't tell these from a category without rules. The query sets no order, so
// the names come as the engine delivers them.
std::vector<CString> CQM1Doc::GetStructureRuleNames(int kind, int category)
{
    std::vector<CString> names;
    if (!IsProjectStructureKind(kind) || !OpenDatabase(CurrentLanguage))
        return names;
    const CString table = StructureRuleTable(kind);
    if (!OpenQueryRecordset(table, u"SELECT RulesName FROM " + table + u" WHERE SyntacticCategory=?",
                            {COleVariant(category)}))
        return names;
    for (CDaoRecordset& rs = *CurrentRecordset; !rs.IsEOF(); rs.MoveNext())
        names.push_back(rs.GetFieldValue(u"RulesName").ToString());
    CloseRecordset();
    return names;
}

// Reads the n-th rule of a group, counted from 1, and returns its position in the table, or -1 on
// failure. An early -1 leaves the output arguments untouched, and an exception halfway leaves some
// filled and others not, so test the result before using them.
int CQM1Doc::LoadStructureRule(CString groupName, int n, int* category, CString* rulesName, CString* triggerWord,
                               CString* inputStructures, CString* outputStructures, int* sourceLanguage,
                               CString* ssds, CString* comment, CString* commentFonts, int* status,
                               CString* nameFonts, CString* userDefinedInsertions, CString* ignorePhrasalEmbedding,
                               CString* ignoreClausalEmbedding, int* includePreviousVerse,
                               CString* continueExecution, CString* executePSRs, CString* grammarTopics, int kind,
                               CString databaseName)
{
    if (n < 1)
        return -1;
    // databaseName counts only for project kinds, where an empty name means the current project.
    // For the other kinds it is ignored.
    const BOOL opened = IsProjectStructureKind(kind)
        ? OpenDatabase(databaseName.IsEmpty() ? CurrentLanguage : databaseName)
        : OpenDatabase(SourceRuleDatabaseName());
    if (!opened)
        return -1;
    const CString table = StructureRuleTable(kind);
    // The reads below take their fields from CurrentRecordset, so nothing may open another
    // recordset between this search and the last of them.
    const int position = FindExactGroupRule(table, u"GroupName", groupName, AnyCategory, n);
    if (position < 0)
        return -1;
    try {
        // A flag field that holds no text, such as a null, becomes the string of zeros, so the
        // caller gets a flag string in either case. Text that is stored, even empty text, is
        // passed on unchanged.
        auto flags = [this](LPCTSTR field) {
            const COleVariant value = CurrentRecordset->GetFieldValue(field);
            return value.IsText() ? value.bstrVal : CString(NoFlags);
        };
        *category = RuleInt(u"SyntacticCategory", 0);
        *rulesName = RuleText(u"RulesName");
        *triggerWord = RuleText(u"TriggerWord");
        *inputStructures = RuleText(u"InputStructures");
        *outputStructures = RuleText(u"OutputStructures");
        *sourceLanguage = RuleInt(u"SourceLanguage", -1);
        *ssds = RuleText(u"SSDS");
        *comment = RuleText(u"Comment");
        *commentFonts = RuleText(u"CommentFonts");
        *status = RuleInt(u"Status", 1);
        *nameFonts = RuleText(u"NameFonts");
        *userDefinedInsertions = RuleText(u"UserDefinedInsertions");
        *ignorePhrasalEmbedding = flags(u"IgnorePhrasalEmbedding");
        *ignoreClausalEmbedding = flags(u"IgnoreClausalEmbedding");
        *includePreviousVerse = RuleInt(u"IncludePreviousVerse", 0);
        *continueExecution = flags(u"ContinueExecution");
        // Only source analysis rules apply phrase structure rules.
        *executePSRs = kind == 5 ? flags(u"ExecutePSRs") : CString(NoFlags);
        *grammarTopics = RuleText(u"GrammarTopics");
        return position;
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
    }
    return -1;
}

// Row -1 adds a rule, a row from 0 up rewrites that record, and anything lower is ignored. Nothing
// is returned: the caller gets no sign of whether the rule was stored. Rules are marked stale only
// after a successful write.
void CQM1Doc::SaveStructureRule(int row, CString groupName, int category, CString rulesName, CString triggerWord,
                                CString inputStructures, CString outputStructures, int sourceLanguage, CString ssds,
                                CString comment, CString commentFonts, int status, CString nameFonts,
                                CString userDefinedInsertions, CString ignorePhrasalEmbedding,
                                CString ignoreClausalEmbedding, int includePreviousVerse,
                                CString continueExecution, CString executePSRs, CString grammarTopics, int kind,
                                BOOL clearReferences)
{
    if (row < -1)
        return;
    // Checked before any database is opened, so one text that fails the check stops the whole save
    // and no partly written rule results.
    if (!CheckStoredTextsLength({&groupName, &rulesName, &triggerWord, &inputStructures, &outputStructures, &ssds,
                                 &comment, &commentFonts, &nameFonts, &userDefinedInsertions,
                                 &ignorePhrasalEmbedding, &ignoreClausalEmbedding, &continueExecution, &executePSRs,
                                 &grammarTopics}))
        return;
    // Every rule a person writes goes into the project, new text
    // preprocessors too: the reference database is never written.
    const BOOL opened = IsProjectStructureKind(kind) ? OpenDatabase(CurrentLanguage)
                                                     : OpenDatabase(SourceRuleDatabaseName());
    if (!opened)
        return;
    const CString table = StructureRuleTable(kind);
    const BOOL adding = row == -1;
    if (adding) {
        if (!OpenTableRecordset(table))
            return;
    } else if (!OpenRuleRowAt(table, row)) {
        return;
    }
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        // DAO accepts field values only between AddNew or Edit and Update. Until Update runs, the
        // stored record stays as it was.
        if (adding)
            rs.AddNew();
        else
            rs.Edit();
        // The category is narrowed to 16 bits for the column, as is the source language below, so
        // both must fit a short.
        rs.SetFieldValue(u"SyntacticCategory", COleVariant(static_cast<short>(category), VT_I2));
        rs.SetFieldValue(u"GroupName", groupName);
        rs.SetFieldValue(u"RulesName", rulesName);
        rs.SetFieldValue(u"TriggerWord", triggerWord);
        rs.SetFieldValue(u"InputStructures", inputStructures);
        rs.SetFieldValue(u"OutputStructures", outputStructures);
        rs.SetFieldValue(u"SourceLanguage", COleVariant(static_cast<short>(sourceLanguage), VT_I2));
        // A VT_BOOL holds true as -1, not 1, so any nonzero status is turned into -1 first: a
        // status of 1 or 5 is stored as -1, and 0 stays 0.
        rs.SetFieldValue(u"Status", COleVariant(static_cast<short>(status ? -1 : 0), VT_BOOL));
        rs.SetFieldValue(u"SSDS", ssds);
        rs.SetFieldValue(u"Comment", comment);
        rs.SetFieldValue(u"CommentFonts", commentFonts);
        rs.SetFieldValue(u"NameFonts", nameFonts);
        rs.SetFieldValue(u"UserDefinedInsertions", userDefinedInsertions);
        rs.SetFieldValue(u"ContinueExecution", continueExecution);
        rs.SetFieldValue(u"GrammarTopics", grammarTopics);
        // Where a changed rule applied is stale, except for the complex
        // concept rules, whose references are collected across versions.
        const BOOL complexConceptRule = kind == 8 || (kind == 3 && groupName.Left(7) == u"Complex");
        // With clearReferences FALSE the stored list survives the edit. The name test for kind 3
        // is case-sensitive and looks at the first seven characters only.
        if (clearReferences && !complexConceptRule)
            rs.SetFieldValue(u"References", CString());
        rs.SetFieldValue(u"IgnorePhrasalEmbedding", ignorePhrasalEmbedding);
        rs.SetFieldValue(u"IgnoreClausalEmbedding", ignoreClausalEmbedding);
        // The other kinds have this argument dropped, which matches LoadStructureRule: it hands
        // back zeros for them without reading the field.
        if (kind == 5)
            rs.SetFieldValue(u"ExecutePSRs", executePSRs);
        rs.SetFieldValue(u"IncludePreviousVerse",
                         COleVariant(static_cast<short>(includePreviousVerse ? -1 : 0), VT_BOOL));
        rs.Update();
    } catch (const CDaoException& e) {
        // The exception may come from AddNew or Edit itself, when no edit is pending and
        // CancelUpdate would fail in turn. Hence the test of the edit mode first.
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        ShowEngineError(adding ? u"Couldn't add a new record--Exception: " : u"Couldn't update the record--Exception: ",
                        e);
        CloseRecordset();
        // Leaves before the switch below: no rule changed, so nothing has become stale.
        return;
    } catch (const std::bad_alloc&) {
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        AfxMessageBox(adding ? u"Failed to add a new record--Memory exception thrown."
                             : u"Failed to update the record--Memory exception thrown.");
        CloseRecordset();
        return;
    }
    // Reached only after Update succeeded. For kinds 0 and 5 the previous-verse check comes last
    // because it opens the project database and a query of its own, so rs must not be used after
    // it.
    switch (kind) {
    case 0:
        MarkRulesStale(10);
        CheckPreviousVerseTransferRules();
        break;
    case 5:
        MarkRulesStale(2);
        CheckPreviousVerseTransferRules();
        break;
    case 6:
        MarkRulesStale(12);
        break;
    default:
        MarkRulesStale(0);
        break;
    }
}

// Collects the words that rules insert under a label, as "a|b|c" without repeats, in the order
// they are found. A line of the field is read as one leading character, the label, "~!~", a middle
// part, "~!~" and the word, perhaps with a note. For the label "Relativizer", the line
// "1Relativizer~!~x~!~who (note)" has its markers at 12 and 16 and yields "who".
CString CQM1Doc::GetUserDefinedInsertions(CString label)
{
    CString list;
    // The project's rules, whatever database was current before.
    if (!OpenDatabase(CurrentLanguage))
        return list;
    // The list ends in a bar after each word, so putting one in front lets whole words be matched:
    // with "whoever|" in the list, "|who|" is not found and "who" is still added. The comparison
    // is case-sensitive.
    auto add = [&list](const CString& word) {
        if ((u"|" + list).Find(u"|" + word + u"|") < 0)
            list += word + u"|";
    };
    static const LPCTSTR tables[] = {u"Rules_ThetaGridAdjustments", u"Rules_Transfer", u"Rules_Movement",
                                     u"Rules_PronounIdentification", u"Rules_RelativizationRestructuring",
                                     u"Rules_NounNounRelationshipRestructuring"};
    for (LPCTSTR table : tables) {
        // A table that can't be opened is passed over, and an exception below ends only its own
        // table, so the result may be partial.
        if (!OpenQueryRecordset(table, u"SELECT * FROM " + CString(table)))
            continue;
        try {
            for (; !CurrentRecordset->IsEOF(); CurrentRecordset->MoveNext()) {
                CString rest = RuleText(u"UserDefinedInsertions");
                while (!rest.IsEmpty()) {
                    // The line is cut off the rest before it is examined. That is why the continue
                    // statements below can't loop on the same line forever.
                    const int end = rest.Find(u"\r\n");
                    const CString line = end < 0 ? rest : rest.Left(end);
                    rest = end < 0 ? CString() : rest.Mid(end + 2);
                    const int first = line.Find(u"~!~");
                    // Mid starts at 1 to leave out the line's first character, and the label must
                    // then match exactly, including case.
                    if (first < 0 || line.Mid(1, first - 1) != label)
                        continue;
                    // The search starts three characters on, just past the first marker, so that
                    // it can't find the same marker again.
                    const int second = line.Find(u"~!~", first + 3);
                    if (second < 0)
                        continue;
                    CString word = line.Mid(second + 3);
                    const int note = word.Find(u" (");
                    if (note >= 0)
                        word = word.Left(note);
                    add(word);
                }
            }
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't open recordset--Exception: ", e);
        }
    }
    if (label == u"Relativizer") {
        // The relativizer stands between the first two carets of a strategy, or runs to the end
        // when there is no second one: "a^who^b" and "a^who" both give "who". It goes through add,
        // so a word already found in the tables isn't repeated.
        for (int n = 1; n <= 10; ++n) {
            const CString strategy = LoadRelativeClauseRules(n, CString());
            const int first = strategy.Find(u'^');
            if (first < 0)
                continue;
            const int second = strategy.Find(u'^', first + 1);
            const CString relativizer = second < 0 ? strategy.Mid(first + 1)
                                                   : strategy.Mid(first + 1, second - first - 1);
            if (!relativizer.IsEmpty())
                add(relativizer);
        }
    }
    // Takes off the closing bar. An empty list is returned as it is, since there is no bar to
    // remove.
    return list.IsEmpty() ? list : list.Left(list.GetLength() - 1);
}

// Lists the rules that insert a given word under a label, each as a table digit, the rule's place
// in its group, "/", the group name and ";". The third rule of group "Nouns" in Rules_Transfer
// gives "23/Nouns;". Any category code but 110 gives an empty list.
CString CQM1Doc::CollectGrammaticalMorphemes(int categoryCode, CString label, CString word)
{
    CString list;
    if (categoryCode != 110 || !OpenDatabase(CurrentLanguage))
        return list;
    auto withoutNote = [](CString text) {
        const int note = text.Find(u" (");
        return note >= 0 ? text.Left(note) : text;
    };
    // Notes are cut from the wanted word here and from the stored one below, so "who (subject)"
    // matches "who (object)".
    word = withoutNote(word);
    struct Table {
        LPCTSTR name;
        char16_t digit;
        bool thetaGrid;
    };
    // The digit tells a reader of the result which table a rule is in. 6 is left out here because
    // the relative clause strategies at the end use it.
    static const Table tables[] = {{u"Rules_ThetaGridAdjustments", u'1', true},
                                   {u"Rules_Transfer", u'2', false},
                                   {u"Rules_Movement", u'3', false},
                                   {u"Rules_PronounIdentification", u'4', false},
                                   {u"Rules_RelativizationRestructuring", u'5', false},
                                   {u"Rules_NounNounRelationshipRestructuring", u'7', false}};
    for (const Table& table : tables) {
        if (!OpenQueryRecordset(table.name, u"SELECT * FROM " + CString(table.name)))
            continue;
        // Places within each group, as the rule readers count them (the
        // theta-grid rules within category 2).
        std::map<std::u16string, int> placeInGroup;
        try {
            for (; !CurrentRecordset->IsEOF(); CurrentRecordset->MoveNext()) {
                // Skipped before the count, so theta-grid rules of other categories take no
                // number.
                if (table.thetaGrid && RuleInt(u"SyntacticCategory") != 2)
                    continue;
                const CString group = RuleText(u"GroupName");
                // A new group starts at 0 in the map, so its first rule gets 1. Rules that don't
                // insert the word are counted too, which keeps the number equal to the rule's
                // place in the group.
                const int n = ++placeInGroup[group.str()];
                CString rest = RuleText(u"UserDefinedInsertions");
                bool inserts = false;
                // Stops at the first matching line, so a rule that inserts the word several times
                // is listed once.
                while (!rest.IsEmpty() && !inserts) {
                    const int end = rest.Find(u"\r\n");
                    const CString line = end < 0 ? rest : rest.Left(end);
                    rest = end < 0 ? CString() : rest.Mid(end + 2);
                    const int first = line.Find(u"~!~");
                    if (first < 0 || line.Mid(1, first - 1) != label)
                        continue;
                    const int second = line.Find(u"~!~", first + 3);
                    inserts = second >= 0 && withoutNote(line.Mid(second + 3)) == word;
                }
                if (inserts) {
                    CString number;
                    number.Format(u"%d", n);
                    list += CString(table.digit) + number + u"/" + group + u";";
                }
            }
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't open recordset--Exception: ", e);
        }
    }
    if (label == u"Relativizer") {
        // Rows 1 to 6 are restrictive and 7 to 12 descriptive, and the latter are numbered from 1
        // again: row 8 gives "62/Descriptive Relative Clauses;".
        for (int row = 1; row <= 12; ++row) {
            const CString strategy = LoadRelativeClauseRules(row, CString());
            const int first = strategy.Find(u'^');
            const int second = first < 0 ? -1 : strategy.Find(u'^', first + 1);
            // Both carets are required. The test for an empty word keeps a strategy with nothing
            // between its carets from matching.
            if (first < 0 || second < 0 || strategy.Mid(first + 1, second - first - 1) != word || word.IsEmpty())
                continue;
            CString item;
            item.Format(u"6%d/", row <= 6 ? row : row - 6);
            list += item + (row <= 6 ? u"Restrictive Relative Clauses;" : u"Descriptive Relative Clauses;");
        }
    }
    return list;
}

// Returns the rules whose input structures mention a concept, each as a space, the group, " - ",
// then the rule's name in mode 1 or its place in the group otherwise, and "|". The third rule of
// group "Motion" gives " Motion - 3|".
CString CQM1Doc::ListRulesUsingConcept(int ruleType, int category, int conceptIndex, int mode)
{
    CString result;
    // The category is tested before it indexes SourceConceptNames. It also picks one of the eight
    // prefixes below, so a higher SourceCategoryCount needs a longer prefix list.
    if (category < 1 || category > SourceCategoryCount || conceptIndex < 0 ||
        conceptIndex >= SourceConceptNames[category].GetSize())
        return result;
    static const LPCTSTR prefixes[] = {u"N-", u"V-", u"A-", u"a-", u"P-", u"C-", u"p-", u"r-"};
    const CString prefix = prefixes[category - 1];
    const CString conceptName = SourceConceptNames[category].GetAt(conceptIndex);
    const CString sense = GetConceptSenseLetter(category, conceptIndex);
    // Two ways a concept may stand in a structure: followed directly by "~|" and its category
    // prefix, or by a comma inside a list. With sense "A", name "walk" and category 2 the keys are
    // "Awalk~|V-" and "Awalk,".
    const CString key1 = sense + conceptName + u"~|" + prefix;
    const CString key2 = sense + conceptName + u",";
    const CString table = ruleType == 12 ? u"Rules_ThetaGridAdjustments" : u"Rules_Transfer";

    const int groups = GetRuleGroupCount(ruleType, 1, TRUE, CString());
    for (int g = 1; g <= groups; ++g) {
        const CString group = GetRuleGroupName(ruleType, 1, g, TRUE, CString());
        if (!OpenDatabase(CurrentLanguage))
            return result;
        // The group name is bound as a parameter, so a quote in it can't break the statement.
        if (!OpenQueryRecordset(table, u"SELECT * FROM " + table + u" WHERE GroupName=?", {COleVariant(group)}))
            continue;
        try {
            // Starts again for each group and counts every row before the test, so it gives the
            // place among all rules of the group and not just among the matches.
            int j = 0;
            for (; !CurrentRecordset->IsEOF(); CurrentRecordset->MoveNext()) {
                ++j;
                const CString input = RuleText(u"InputStructures");
                BOOL uses = input.Find(key1) >= 0;
                if (!uses) {
                    // The concept as one item of a list: not at the very start,
                    // and the category prefix stands just before the next "-".
                    const int at = input.Find(key2);
                    if (at > 0) {
                        // The comma form doesn't show the category, so it is read from the two
                        // characters ending at the next hyphen. In "xAwalk,Brun~|V-" the key is at
                        // 1 and the hyphen at 14, and "V-" from 13 matches category 2. Case
                        // matters: "A-" and "a-" are different categories.
                        const int dash = input.Find(u'-', at);
                        uses = dash >= 1 && input.Mid(dash - 1, 2) == prefix;
                    }
                }
                if (!uses)
                    continue;
                CString number;
                number.Format(u"%d", j);
                result += u" " + group + u" - " + (mode == 1 ? RuleText(u"RulesName") : number) + u"|";
            }
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't open recordset--Exception: ", e);
        }
    }
    return result;
}

// Sets or clears the mark on one theta-grid rule. Rows count from 0 over the whole table, not
// within a group, and -1 means the last row, whereas in SaveStructureRule it adds one.
void CQM1Doc::SetThetaGridRuleUnnecessary(int row, BOOL unnecessary)
{
    const CString table = u"Rules_ThetaGridAdjustments";
    if (row < -1 || !OpenDatabase(CurrentLanguage) || !OpenTableRecordset(table))
        return;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        if (rs.IsEOF())
            return;
        if (row == -1) {
            rs.MoveLast();
        } else {
            rs.MoveFirst();
            // Move is relative, so it has to follow MoveFirst: row 3 lands on the fourth record.
            if (row > 0)
                rs.Move(row);
            // A row beyond the end changes nothing and marks nothing stale.
            if (rs.IsEOF())
                return;
        }
        rs.Edit();
        rs.SetFieldValue(u"Unnecessary", COleVariant(static_cast<short>(unnecessary ? -1 : 0), VT_BOOL));
        rs.Update();
    } catch (const CDaoException& e) {
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        return;
    }
    // The same mark that SaveStructureRule sets for kind 6, whose rules are in this table.
    MarkRulesStale(12);
}

// Recomputes the flag from the stored rules. It leaves the project database and this query
// current, so a caller must finish with its own recordset first.
void CQM1Doc::CheckPreviousVerseTransferRules()
{
    // Cleared first, so a failed open or query leaves FALSE and not an outdated answer.
    PreviousVerseTransferRulesExist = FALSE;
    // The project's transfer rules, whichever database was current.
    if (!OpenDatabase(CurrentLanguage) ||
        !OpenQueryRecordset(u"Rules_Transfer",
                            u"SELECT * FROM Rules_Transfer WHERE Status=TRUE AND IncludePreviousVerse=TRUE"))
        return;
    // One row is enough to answer, so the records themselves aren't read.
    PreviousVerseTransferRulesExist = !CurrentRecordset->IsEOF();
}
