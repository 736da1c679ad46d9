// Counts of rows and of the things stored in them.
#include "document/QM1Doc.h"

// Accepts a bare file name, which DatabaseFilePath places in the program folder. Two dots in a row
// are refused anywhere, so "a..b" fails as "../b" does.
BOOL CQM1Doc::IsPlainDatabaseName(const CString& database)
{
    return !database.IsEmpty() && database.Find(u'/') < 0 && database.Find(u"..") < 0;
}

// A name with a path passes just when it means one of the document's two own projects; any other
// path is refused.
BOOL CQM1Doc::IsOpenableDatabaseName(const CString& database) const
{
    if (IsPlainDatabaseName(database))
        return TRUE;
    if (database.IsEmpty())
        return FALSE;
    // Asked before most reads: the current language as the document holds it
    // is recognised without building file names.
    if (database == CurrentLanguage || (!MyExamplesProject.IsEmpty() && database == MyExamplesProject))
        return TRUE;
    // The same path without or with ".mdb".
    const CString file = ProjectDatabaseFile(database);
    // A project held under a bare name, or an empty one, is left out: it has no path for the given
    // one to match.
    for (const CString* own : {&CurrentLanguage, &MyExamplesProject})
        if (own->Find(u'/') >= 0 && file == ProjectDatabaseFile(*own))
            return TRUE;
    return FALSE;
}

CString CQM1Doc::ProjectNameOf(const CString& language)
{
    // Without a slash ReverseFind gives -1, so Mid starts at 0 and keeps the whole text.
    // "/work/Sample.mdb" becomes "Sample"; an ending in capitals stays on.
    CString name = language.Mid(language.ReverseFind(u'/') + 1);
    if (name.Right(4) == u".mdb")
        name = name.Left(name.GetLength() - 4);
    return name;
}

// A refused name, a table that can't be opened and a failed count all give 0, as an empty table
// does.
int CQM1Doc::CountTableRows(CString database, CString table)
{
    if (!IsOpenableDatabaseName(database) || table.IsEmpty())
        return 0;
    if (database.Right(4) != u".mdb")
        database += u".mdb";
    // The table is opened by name, never spliced into query text.
    if (!OpenDatabase(database) || !OpenTableRecordset(table))
        return 0;
    try {
        return static_cast<int>(CurrentRecordset->GetRecordCount());
    } catch (const CDaoException&) {
        return 0;
    }
}

CString CQM1Doc::GetExtraMorphemeForms(int category, int modification, CString language)
{
    CString list;
    // An empty language stands for the current project.
    const CString database = language.IsEmpty() ? CurrentLanguage : language;
    if (!IsOpenableDatabaseName(database) || !OpenDatabase(database) ||
        !OpenQueryRecordset(u"Rules_Lexical",
                            u"SELECT * FROM Rules_Lexical WHERE SyntacticCategory=? AND (RuleType=0 OR RuleType=3) "
                            u"AND Modification=?",
                            {COleVariant(static_cast<long>(category)), COleVariant(static_cast<long>(modification))}))
        return list;
    try {
        for (; !CurrentRecordset->IsEOF(); CurrentRecordset->MoveNext()) {
            const COleVariant value = CurrentRecordset->GetFieldValue(u"ExtraMorpheme");
            const CString morpheme = value.IsText() ? CString(value.bstrVal) : CString();
            // Bars around both texts make the search match whole entries: with "es|" in the list,
            // "s" is looked for as "|s|" in "|es|", not found, and added.
            if (!morpheme.IsEmpty() && (u"|" + list).Find(u"|" + morpheme + u"|") < 0)
                list += morpheme + u"|";
        }
    } catch (const CDaoException&) {
    }
    // After a failed read this holds the forms gathered before it, unlike GetChildGroups, which
    // then returns nothing.
    return list;
}

// Empty fields between tabs count, but a final tab starts no new field: "a", tab, tab, "b" gives
// 3, "a" with a tab after it gives 1, and empty text gives 0.
int CQM1Doc::CountTabFields(CString text)
{
    int count = 0;
    while (!text.IsEmpty()) {
        const int tab = text.Find(u'\t');
        text = tab < 0 ? CString() : text.Mid(tab + 1);
        ++count;
    }
    return count;
}

// Returns "chapter,restructuring,descriptive^" for each row that names a chapter; rows with a
// blank chapter are skipped.
CString CQM1Doc::GetRuleCountsByChapter()
{
    CString text;
    if (!OpenDatabase(CurrentLanguage) || !TableExists(u"RuleCount") || !OpenTableRecordset(u"RuleCount"))
        return text;
    // Reads from the row the loop stands on. A value not stored as text comes out empty, so a
    // count kept as a number would leave a blank between the commas.
    auto field = [this](LPCTSTR name) {
        const COleVariant v = CurrentRecordset->GetFieldValue(name);
        return v.IsText() ? CString(v.bstrVal) : CString();
    };
    try {
        // The table is made with 200 rows; a shorter one ends at its last row.
        for (int row = 0; row < 200 && !CurrentRecordset->IsEOF(); ++row, CurrentRecordset->MoveNext()) {
            const CString chapter = field(u"Chapter");
            if (!chapter.IsEmpty())
                text += chapter + u"," + field(u"RestructuringRules") + u"," + field(u"DescriptiveRules") + u"^";
        }
    } catch (const CDaoException&) {
    }
    // Each entry is put together in full before it is appended, so a failed read leaves the
    // finished entries and no partial one.
    return text;
}

namespace {

// The entries of a "|"-separated list, counted as CountTabFields counts
// tab-separated fields: a final "|" starts no entry.
int CountListEntries(CString text)
{
    int count = 0;
    while (!text.IsEmpty()) {
        const int bar = text.Find(u'|');
        text = bar < 0 ? CString() : text.Mid(bar + 1);
        ++count;
    }
    return count;
}

}  // namespace

int CQM1Doc::CountUserDefinedInsertionLabels(CString language)
{
    return CountListEntries(GetUserDefinedInsertionLabels(language));
}

// The two lists are counted apart and added, so an entry that stands in both counts twice.
int CQM1Doc::CountSpelloutRuleEntries(int category, CString language)
{
    return CountListEntries(CollectSpelloutParsings(category, 4, 1, language)) +
        CountListEntries(CollectSpelloutParsings(category, 4, 2, language));
}

int CQM1Doc::CountAllSpelloutRuleEntries(CString language)
{
    int count = 0;
    // Categories are listed by hand; a new one is missing from the total until it is added here.
    // Each costs two collections, 26 for these 13.
    for (int category : {1, 2, 3, 4, 5, 6, 7, 8, 101, 102, 103, 104, 105})
        count += CountSpelloutRuleEntries(category, language);
    return count;
}
