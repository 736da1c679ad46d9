// Clitic and affix-hopping rule rows, and the row helpers that the feature
// copying, clitic, phrase structure and relative-clause rows share.
#include "document/QM1Doc.h"

#include "document/RecordsetValues.h"
#include "platform/ui.h"

// The caller opens the database first: this only opens the table in whatever database is current,
// then hands the position and the field setter to WriteRuleRow. Both callers in this file open
// CurrentLanguage before they come here. FALSE means that the position was refused, the table did
// not open or the write failed.
BOOL CQM1Doc::StoreRuleRow(const CString& table, int position,
                           const std::function<void(CDaoRecordset&)>& setFields)
{
    // -1 is the lowest position let through. The test comes first, so a bad position leaves the
    // current recordset as it was.
    if (position < -1 || !OpenTableRecordset(table))
        return FALSE;
    return WriteRuleRow(position, setFields);
}

namespace {

// Appends an item and "|" unless the list already holds it.
void AddDistinct(CString& list, const CString& item)
{
    // The bar put before the list and the item makes only whole items match: with "ab|" held,
    // adding "b" looks for "|b|" in "|ab|", finds nothing and appends, giving "ab|b|". This relies
    // on every item ending in a bar and holding none itself. The match is case-sensitive.
    if ((u"|" + list).Find(u"|" + item + u"|") < 0)
        list += item + u"|";
}

// A clitic form as lists show it: without its gloss, with a hyphen on the
// side where it attaches.
CString CliticShape(CString form, int cliticType)
{
    // "ka (TOP)" becomes "ka", then "ka-" for type 0 or "-ka" for types 1 and 2; another type
    // leaves it bare.
    const int gloss = form.Find(u" (");
    if (gloss >= 0)
        form = form.Left(gloss);
    // A form that was blank, or nothing but a gloss, stays empty so that callers can skip it;
    // otherwise it would be listed as a lone hyphen.
    if (form.IsEmpty())
        return form;
    if (cliticType == 0)
        return form + u"-";
    if (cliticType == 1 || cliticType == 2)
        return u"-" + form;
    return form;
}

// The cells of a table clitic: after ">|<" (up to "<|>"), "|"-ended fields:
// rows R, columns C, R row fields, one more, 2C column fields, the R*C cells.
std::vector<CString> TableCliticCells(const CString& clitic)
{
    std::vector<CString> cells;
    const int marker = clitic.Find(u">|<");
    if (marker < 0)
        return cells;
    CString text = clitic.Mid(marker + 3);
    const int end = text.Find(u"<|>");
    if (end >= 0)
        text = text.Left(end);
    std::vector<CString> fields;
    // Only text closed by a bar counts as a field, so a tail after the last bar is dropped. Empty
    // fields between two bars are kept, since the cells are found by position.
    for (int start = 0; start < text.GetLength();) {
        const int bar = text.Find(u'|', start);
        if (bar < 0)
            break;
        fields.push_back(text.Mid(start, bar - start));
        start = bar + 1;
    }
    if (fields.size() < 2)
        return cells;
    // _wtoi gives 0 for text that is not a number, so a garbled size ends at the check below. The
    // sizes are held as long long because their product can exceed an int: 65536 rows by 65536
    // columns would not fit.
    const long long rows = _wtoi(fields[0]);
    const long long columns = _wtoi(fields[1]);
    if (rows <= 0 || columns <= 0)
        return cells;
    // The index of the first cell. With 2 rows and 1 column it is 2 + 2 + 1 + 2 = 7: fields 0 and
    // 1 are the sizes, 2 and 3 the row fields, 4 the single one, 5 and 6 the column fields, and
    // the two cells are 7 and 8.
    const long long first = 2 + rows + 1 + 2 * columns;
    // A damaged table yields the cells it has, never reads past its fields.
    for (long long k = 0; k < rows * columns && first + k < static_cast<long long>(fields.size()); ++k)
        cells.push_back(fields[static_cast<size_t>(first + k)]);
    return cells;
}

}  // namespace

// Returns the position of the rule found, or -1 when the database does not open or no rule
// matches; the output arguments are then left untouched. An empty database name means the current
// language.
int CQM1Doc::GetCliticRule(int category, CString groupName, int n, CString& rulesName, int& cliticType,
                           CString& clitic, CString& tag, CString& features, CString& comment, CString& commentFonts,
                           CString& nameFonts, int& status, int& cliticAttaches, CString& inputStructure,
                           CString& grammarTopics, CString database)
{
    if (!OpenDatabase(database.IsEmpty() ? CurrentLanguage : database))
        return -1;
    // This has to come before the reads below, which take their values from the record it finds.
    const int position = FindExactGroupRule(u"Rules_Clitic", u"GroupName", groupName, category, n);
    if (position < 0)
        return -1;
    rulesName = RuleText(u"RulesName");
    cliticType = RuleInt(u"CliticType");
    clitic = RuleText(u"Clitic");
    tag = RuleText(u"Tag");
    features = RuleText(u"Features");
    comment = RuleText(u"Comment");
    commentFonts = RuleText(u"CommentFonts");
    nameFonts = RuleText(u"NameFonts");
    status = RuleInt(u"Status", 1);
    cliticAttaches = RuleInt(u"CliticAttaches", 0);
    inputStructure = RuleText(u"InputStructure");
    grammarTopics = RuleText(u"GrammarTopics");
    return position;
}

// Writes to the current language only, though GetCliticRule can read from another database.
void CQM1Doc::WriteCliticRule(int row, int category, CString groupName, CString rulesName, int cliticType,
                              CString clitic, CString tag, CString features, CString comment, CString commentFonts,
                              CString nameFonts, BOOL status, BOOL cliticAttaches, CString inputStructure,
                              CString grammarTopics, BOOL clearReferences)
{
    // All texts are checked before anything is opened, so one that fails keeps the whole row from
    // being written, not just its own field. A new text field belongs in this list too.
    if (!CheckStoredTextsLength({&groupName, &rulesName, &clitic, &tag, &features, &comment, &commentFonts, &nameFonts,
                                 &inputStructure, &grammarTopics}))
        return;
    if (!OpenDatabase(CurrentLanguage))
        return;
    // The lambda only sets fields; it neither begins nor finishes the edit of the record, which is
    // left to the code that calls it.
    const BOOL written = StoreRuleRow(u"Rules_Clitic", row, [&](CDaoRecordset& rs) {
        rs.SetFieldValue(u"SyntacticCategory", Int16(category));
        rs.SetFieldValue(u"CliticType", Int16(cliticType));
        rs.SetFieldValue(u"GroupName", groupName);
        rs.SetFieldValue(u"RulesName", rulesName);
        rs.SetFieldValue(u"Clitic", clitic);
        rs.SetFieldValue(u"Tag", tag);
        rs.SetFieldValue(u"Features", features);
        rs.SetFieldValue(u"Comment", comment);
        rs.SetFieldValue(u"CommentFonts", commentFonts);
        rs.SetFieldValue(u"NameFonts", nameFonts);
        rs.SetFieldValue(u"Status", YesNo(status));
        rs.SetFieldValue(u"CliticAttaches", YesNo(cliticAttaches));
        // Without clearReferences the References field is not set here at all.
        // AddAffixHoppingRule, by contrast, blanks it on every write.
        if (clearReferences)
            rs.SetFieldValue(u"References", CString());
        rs.SetFieldValue(u"InputStructure", inputStructure);
        rs.SetFieldValue(u"GrammarTopics", grammarTopics);
    });
    // Rules are marked stale only after a successful write, so a refused or failed one does not
    // trigger it.
    if (written)
        MarkRulesStale(6);
}

// Gives the distinct tags of a category, each ended by a bar, as in "A|B|". An empty result can
// mean no tags or a database or query that did not open.
CString CQM1Doc::GetCliticTags(int category, CString database)
{
    if (!OpenDatabase(database.IsEmpty() ? CurrentLanguage : database))
        return CString();
    if (!OpenQueryRecordset(u"Rules_Clitic", u"SELECT * FROM Rules_Clitic WHERE SyntacticCategory=?",
                            {COleVariant(category)}))
        return CString();
    CString list;
    try {
        // The loop holds a reference to the shared current recordset, so nothing in its body may
        // open another one.
        for (CDaoRecordset& rs = *CurrentRecordset; !rs.IsEOF(); rs.MoveNext()) {
            const CString tag = RuleText(u"Tag");
            if (!tag.IsEmpty())
                AddDistinct(list, tag);
        }
    } catch (const CDaoException& e) {
        // The tags gathered before the error are still returned, so the list may be short after
        // this message.
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
    }
    return list;
}

// Counts the bar-ended items of the list: "A|B|" shrinks to "B|" and then to nothing, giving 2. A
// failed lookup counts as 0.
int CQM1Doc::CountCliticTags(int category, CString database)
{
    CString list = GetCliticTags(category, database);
    int count = 0;
    while (!list.IsEmpty()) {
        const int bar = list.Find(u'|');
        // Emptying the list when no bar is left is what ends the loop in that case.
        list = bar >= 0 ? list.Mid(bar + 1) : CString();
        ++count;
    }
    return count;
}

// Each category is counted on its own, so a tag used in two of the four counts twice.
int CQM1Doc::CountPhraseCliticTags(CString database)
{
    int count = 0;
    for (int category = 101; category <= 104; ++category)
        count += CountCliticTags(category, database);
    return count;
}

// Returns the distinct shapes of the clitics that carry the tag, not a rule: "ka (TOP)" of type 0
// yields "ka-|".
CString CQM1Doc::FindCliticRuleByTag(int category, CString tag)
{
    if (!OpenDatabase(CurrentLanguage))
        return CString();
    if (!OpenQueryRecordset(u"Rules_Clitic", u"SELECT * FROM Rules_Clitic WHERE SyntacticCategory=? AND Tag=?",
                            {COleVariant(category), COleVariant(tag)}))
        return CString();
    CString result;
    try {
        for (CDaoRecordset& rs = *CurrentRecordset; !rs.IsEOF(); rs.MoveNext()) {
            const CString clitic = RuleText(u"Clitic");
            const int cliticType = RuleInt(u"CliticType", -1);
            if (clitic.IsEmpty())
                continue;
            // A table clitic has bars inside its own text, so it must be split into cells before
            // listing; added whole, it would break the bar-ended list apart.
            if (clitic.Find(u">|<") < 0) {
                const CString shape = CliticShape(clitic, cliticType);
                if (!shape.IsEmpty())
                    AddDistinct(result, shape);
                continue;
            }
            // Every cell takes the hyphen of the rule's one type, and blank cells are left out.
            for (const CString& cell : TableCliticCells(clitic)) {
                const CString shape = CliticShape(cell, cliticType);
                if (!shape.IsEmpty())
                    AddDistinct(result, shape);
            }
        }
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
    }
    return result;
}

// Works as GetCliticRule does, on the affix-hopping table: -1 leaves the outputs untouched, and
// the reads depend on the record just found.
int CQM1Doc::GetAffixHoppingRule(int category, CString groupName, int n, CString& rulesName, int& ruleType,
                                 CString& comment, CString& commentFonts, int& status, CString& nameFonts,
                                 CString& structures, CString& formName, CString& grammarTopics, CString& table,
                                 CString& tableComments, CString database)
{
    if (!OpenDatabase(database.IsEmpty() ? CurrentLanguage : database))
        return -1;
    const int position = FindExactGroupRule(u"Rules_AffixHopping", u"GroupName", groupName, category, n);
    if (position < 0)
        return -1;
    rulesName = RuleText(u"RulesName");
    ruleType = RuleInt(u"RuleType");
    comment = RuleText(u"Comment");
    commentFonts = RuleText(u"CommentFonts");
    status = RuleInt(u"Status", 1);
    nameFonts = RuleText(u"NameFonts");
    structures = RuleText(u"Structures");
    formName = RuleText(u"FormName");
    grammarTopics = RuleText(u"GrammarTopics");
    table = RuleText(u"Table");
    tableComments = RuleText(u"TableComments");
    return position;
}

// Follows the same order as WriteCliticRule: check lengths, open the current language, store, then
// mark stale on success.
void CQM1Doc::AddAffixHoppingRule(int row, int category, CString groupName, CString rulesName, int ruleType,
                                  CString comment, CString commentFonts, BOOL status, CString nameFonts,
                                  CString structures, CString formName, CString grammarTopics, CString table,
                                  CString tableComments)
{
    if (!CheckStoredTextsLength({&groupName, &rulesName, &comment, &commentFonts, &nameFonts, &structures, &formName,
                                 &grammarTopics, &table, &tableComments}))
        return;
    if (!OpenDatabase(CurrentLanguage))
        return;
    const BOOL written = StoreRuleRow(u"Rules_AffixHopping", row, [&](CDaoRecordset& rs) {
        rs.SetFieldValue(u"SyntacticCategory", Int16(category));
        rs.SetFieldValue(u"RuleType", Int16(ruleType));
        rs.SetFieldValue(u"GroupName", groupName);
        rs.SetFieldValue(u"RulesName", rulesName);
        rs.SetFieldValue(u"Status", YesNo(status));
        rs.SetFieldValue(u"Comment", comment);
        rs.SetFieldValue(u"CommentFonts", commentFonts);
        rs.SetFieldValue(u"NameFonts", nameFonts);
        rs.SetFieldValue(u"FormName", formName);
        rs.SetFieldValue(u"Structures", structures);
        rs.SetFieldValue(u"Table", table);
        rs.SetFieldValue(u"TableComments", tableComments);
        rs.SetFieldValue(u"GrammarTopics", grammarTopics);
        rs.SetFieldValue(u"References", CString());
    });
    if (written)
        MarkRulesStale(11);
}
