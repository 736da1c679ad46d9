// Sorting the target lexicon into the order of the target alphabet, and the
// expression lists of word-list screens. Entries are referred to by position
// (row k of a category table, position k + 1 in the mapping lists), so a sort
// rewrites the tables and renumbers the mapping lists with the new order.
#include "document/QM1Doc.h"
#include "document/SpanningChangeRows.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <utility>

#include "document/RecordsetValues.h"
#include "platform/ui.h"
#include "shared/ProgressDlg.h"

namespace {

constexpr LPCTSTR SortTitles[CTargetLexicon::CategoryCount] = {
    u"Sorting Nouns...",        u"Sorting Verbs...",        u"Sorting Adjectives...", u"Sorting Adverbs...",
    u"Sorting Adpositions...",  u"Sorting Conjunctions...", u"Sorting Pronouns...",   u"Sorting Particles...",
};

// The fields a sort writes from the entry's lists, in the lists' order.
constexpr LPCTSTR ListFields[11] = {u"Roots",        u"Glosses",     u"Comments",   u"Features",
                                    u"Constituents", u"EntryID",     u"GlossFonts", u"CommentFonts",
                                    u"SemanticDomains", u"DeepForms", u"SampleSentences"};

// The key an entry is sorted by: its stem, or the whole stem string when it
// has no stem before its first "|".
CString StemKey(const CString& stemString)
{
    const CString stem = CTargetLexicon::StemOf(stemString);
    return stem.IsEmpty() ? stemString : stem;
}

// Every column but the counter of every row of an open table, in ID order.
std::vector<std::vector<COleVariant>> ReadRows(CDaoRecordset& rs)
{
    std::vector<std::vector<COleVariant>> rows;
    const short fields = rs.GetFieldCount();
    for (; !rs.IsEOF(); rs.MoveNext()) {
        std::vector<COleVariant> row;
        for (short f = 1; f < fields; ++f)
            row.push_back(rs.GetFieldValue(f));
        rows.push_back(std::move(row));
    }
    return rows;
}

// Writes row k of an open table from old row order[k] for every k below the
// order's size; an engine error propagates.
void PermuteRows(CDaoRecordset& rs, const std::vector<int>& order)
{
    const std::vector<std::vector<COleVariant>> rows = ReadRows(rs);
    if (rows.empty())
        return;
    rs.MoveFirst();
    for (std::size_t k = 0; k < order.size() && !rs.IsEOF(); ++k, rs.MoveNext()) {
        const std::size_t old = static_cast<std::size_t>(order[k]);
        if (old == k)
            continue;
        rs.Edit();
        for (std::size_t f = 0; f < rows[old].size(); ++f) {
            const short field = static_cast<short>(f + 1);
            if (rows[old][f].vt == VT_NULL)
                rs.SetFieldValueNull(field);
            else
                rs.SetFieldValue(field, rows[old][f]);
        }
        rs.Update();
    }
}

}  // namespace

std::vector<int> CQM1Doc::StableStemOrder(const std::vector<CString>& keys, BOOL targetStem, CProgressDlg* progress)
{
    const int n = static_cast<int>(keys.size());
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    // Without an alphabet every target stem sorts alike (CompareStems): the
    // order stays.
    if (targetStem && !HasAlphabet)
        return order;
    const std::vector<StemSortKey> sortKeys = MakeStemSortKeys(keys, targetStem);
    // A bottom-up merge sort: n log n comparisons where inserting one by one
    // would take n squared, and an entry moves before another only when it
    // sorts strictly before it, so equal stems keep their order. Each word is
    // put into comparable form once, not at every comparison.
    std::vector<int> merged(order.size());
    int passes = 0;
    for (long width = 1; width < n; width *= 2)
        ++passes;
    int pass = 0;
    for (long width = 1; width < n; width *= 2, ++pass) {
        if (progress)
            progress->SetPos(static_cast<int>(static_cast<float>(pass) * 100.0f / static_cast<float>(passes)));
        for (long low = 0; low < n; low += 2 * width) {
            const long middle = std::min<long>(low + width, n);
            const long high = std::min<long>(low + 2 * width, n);
            long i = low, j = middle, out = low;
            while (i < middle && j < high) {
                if (sortKeys[static_cast<std::size_t>(order[j])] < sortKeys[static_cast<std::size_t>(order[i])])
                    merged[out++] = order[j++];
                else
                    merged[out++] = order[i++];
            }
            while (i < middle)
                merged[out++] = order[i++];
            while (j < high)
                merged[out++] = order[j++];
        }
        order.swap(merged);
    }
    return order;
}

int CQM1Doc::SortTargetCategory(int category, CProgressDlg* progress)
{
    CTargetLexicon::Category* lists = TargetLexicon.Get(category);
    if (!lists)
        return 0;
    int n = std::max(0, std::min(lists->Count, lists->Capacity));
    while (n > 0 && !lists->HasSlot(n - 1))
        --n;
    std::vector<CString> keys(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        keys[static_cast<std::size_t>(i)] = StemKey(lists->Roots.GetAt(i));
    const std::vector<int> order = StableStemOrder(keys, TRUE, progress);

    if (SortOldPositions.size() < static_cast<std::size_t>(n))
        SortOldPositions.resize(static_cast<std::size_t>(n), 0);
    for (int k = 0; k < n; ++k)
        SortOldPositions[static_cast<std::size_t>(k)] = order[static_cast<std::size_t>(k)] + 1;
    std::vector<CString> placed(static_cast<std::size_t>(n));
    for (CStringArray* list : lists->Lists()) {
        for (int k = 0; k < n; ++k)
            placed[static_cast<std::size_t>(k)] = list->GetAt(order[static_cast<std::size_t>(k)]);
        for (int k = 0; k < n; ++k)
            list->SetAt(k, std::move(placed[static_cast<std::size_t>(k)]));
    }
    return n;
}

namespace {

// The values of some columns of every row of a table, in ID order, read in
// one query of those columns alone; FALSE when the table's names do not allow
// it (no counter to order by, a name an identifier cannot quote).
bool ReadColumns(CDaoDatabase& database, const CString& table, const CString& counter,
                 const std::vector<CString>& names, std::vector<std::vector<COleVariant>>& rows)
{
    auto quoted = [](const CString& name, CString& out) {
        if (name.IsEmpty() || name.Find(u']') >= 0)
            return false;
        out += u"[" + name + u"]";
        return true;
    };
    CString sql = u"SELECT ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            sql += u", ";
        if (!quoted(names[i], sql))
            return false;
    }
    sql += u" FROM ";
    if (!quoted(table, sql))
        return false;
    sql += u" ORDER BY ";
    if (!quoted(counter, sql))
        return false;
    CDaoRecordset rs(&database);
    rs.Open(dbOpenSnapshot, sql);
    const short fields = rs.GetFieldCount();
    for (; !rs.IsEOF(); rs.MoveNext()) {
        std::vector<COleVariant> row(static_cast<std::size_t>(fields));
        for (short f = 0; f < fields; ++f)
            row[static_cast<std::size_t>(f)] = rs.GetFieldValue(f);
        rows.push_back(std::move(row));
    }
    return true;
}

// What a column of a new entry's row holds: no text, and the quiz marks of
// a word not yet quizzed (asked every way, not difficult).
COleVariant FreshRowValue(const CDaoFieldInfo& info)
{
    for (LPCTSTR asked : {u"VocabularyQuizzerTarget", u"VocabularyQuizzerGloss", u"VocabularyQuizzerAudio"})
        if (info.m_strName == asked)
            return COleVariant(short(-1), VT_BOOL);
    if (info.m_strName.Left(26) == u"VocabularyQuizzerDifficult")
        return COleVariant(short(0));
    if (info.m_nType == dbText || info.m_nType == dbMemo)
        return COleVariant(CString());
    COleVariant none;
    none.vt = VT_NULL;
    return none;
}

}  // namespace

int CQM1Doc::WriteSortedCategoryTable(int category, int count)
{
    const CString table = GetTargetTableName(category);
    const CTargetLexicon::Category* lists = TargetLexicon.Get(category);
    if (!lists || table.IsEmpty() || !OpenDatabase(CurrentLanguage) || !TableExists(table) ||
        !OpenTableRecordset(table) || !CurrentRecordset)
        return 0;
    CDaoRecordset& rs = *CurrentRecordset;
    std::unique_ptr<CDaoTransaction> transaction;
    bool inStep = true;
    try {
        // Entries added since the table was written stand at old position 0.
        bool adding = false;
        for (int k = 0; k < count && !adding; ++k)
            adding = SortOldPositions[static_cast<std::size_t>(k)] == 0;
        if (rs.IsEOF() && !adding)
            return 0;
        transaction = std::make_unique<CDaoTransaction>(*CurrentDatabase);
        // Which columns the lists give; every other column (audio, quiz
        // marks, references, stored forms ...) belongs to the word too and
        // moves with it from its old row.
        const short fieldCount = rs.GetFieldCount();
        std::vector<int> listOfField(static_cast<std::size_t>(fieldCount), -1);
        std::vector<short> otherFields;
        std::vector<CString> otherNames;
        std::vector<COleVariant> fresh;
        CString counter;
        for (short f = 0; f < fieldCount; ++f) {
            CDaoFieldInfo info;
            rs.GetFieldInfo(f, info);
            if (f == 0) {
                if (info.m_lAttributes & dbAutoIncrField)
                    counter = info.m_strName;
                continue;
            }
            for (int l = 0; l < 11; ++l)
                if (info.m_strName == ListFields[l])
                    listOfField[static_cast<std::size_t>(f)] = l;
            if (listOfField[static_cast<std::size_t>(f)] < 0) {
                otherFields.push_back(f);
                otherNames.push_back(info.m_strName);
                fresh.push_back(FreshRowValue(info));
            }
        }
        // A table shorter than the lexicon first gets the rows it lacks,
        // blank, so that every entry has a row whose columns move with it.
        for (long rows = rs.GetRecordCount(); rows < count; ++rows) {
            rs.AddNew();
            rs.Update();
            inStep = false;
        }
        // The other columns of every row, before any is written: read alone
        // where the names allow it (the rows are then read whole only once,
        // by the walk below), else from the whole rows.
        std::vector<std::vector<COleVariant>> others;
        if (otherFields.empty() || counter.IsEmpty() ||
            !ReadColumns(*CurrentDatabase, table, counter, otherNames, others)) {
            others.clear();
            for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
                std::vector<COleVariant> values;
                values.reserve(otherFields.size());
                for (short f : otherFields)
                    values.push_back(rs.GetFieldValue(f));
                others.push_back(std::move(values));
            }
        }
        const int rows = static_cast<int>(others.size());
        // A reload reads every row, and only the entries the lists hold.
        if (rows != count || lists->Count != count)
            inStep = false;
        // The entry that now stands at each old row's place, -1 none.
        std::vector<int> entryOfOldRow(static_cast<std::size_t>(rows), -1);
        for (int k = 0; k < count; ++k) {
            const int old = SortOldPositions[static_cast<std::size_t>(k)] - 1;
            if (old >= 0 && old < rows)
                entryOfOldRow[static_cast<std::size_t>(old)] = k;
        }
        const auto all = lists->Lists();
        // Row k gets entry k's texts and the other columns of the entry's old
        // row; only the fields that then differ are written, so a row that
        // keeps its word costs nothing.
        std::vector<std::pair<short, COleVariant>> changes;
        rs.MoveFirst();
        for (int k = 0; k < count && k < rows && !rs.IsEOF(); ++k, rs.MoveNext()) {
            const int old = SortOldPositions[static_cast<std::size_t>(k)] - 1;
            const bool moved = old != k && old >= 0 && old < rows;
            const std::vector<COleVariant>& source =
                old < 0 ? fresh : others[static_cast<std::size_t>(moved ? old : k)];
            const std::vector<COleVariant>& current = others[static_cast<std::size_t>(k)];
            // Before the sort this row held the entry now at `before`: the
            // same texts when memory and table were in step (a reload reads
            // a lone blank as empty, and an empty stem is put to the person).
            const int before = entryOfOldRow[static_cast<std::size_t>(k)];
            if (before < 0)
                inStep = false;
            changes.clear();
            std::size_t other = 0;
            for (short f = 1; f < fieldCount; ++f) {
                const int l = listOfField[static_cast<std::size_t>(f)];
                if (l < 0) {
                    if (!(source[other] == current[other]))
                        changes.emplace_back(f, source[other]);
                    ++other;
                    continue;
                }
                const COleVariant stored = rs.GetFieldValue(f);
                const CString& text = all[static_cast<std::size_t>(l)]->GetAt(k);
                COleVariant wanted(l == 0 ? CTargetLexicon::StemOf(text) : text);
                if (inStep && before >= 0) {
                    CString read = TextOf(stored);
                    if (l != 0 && read == u" ")
                        read.Empty();
                    const CString& had = all[static_cast<std::size_t>(l)]->GetAt(before);
                    if (read != (l == 0 ? CTargetLexicon::StemOf(had) : had) || (l == 0 && read.IsEmpty()))
                        inStep = false;
                }
                if (!(wanted == stored))
                    changes.emplace_back(f, std::move(wanted));
            }
            if (changes.empty())
                continue;
            rs.Edit();
            for (const auto& [field, value] : changes) {
                if (value.vt == VT_NULL)
                    rs.SetFieldValueNull(field);
                else
                    rs.SetFieldValue(field, value);
            }
            rs.Update();
        }
        transaction->Commit();
    } catch (const CDaoException& e) {
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        CloseRecordset();
        transaction.reset();
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        return -1;
    }
    return inStep ? 1 : 2;
}

int CQM1Doc::StoreSortedCategory(int category, int count)
{
    RemapConceptMappings(category);
    const int written = WriteSortedCategoryTable(category, count);
    if (written > 0) {
        SaveCategoryMappings(category);
        // A list left unrenumbered would name other words: the sort fails.
        if (!RefreshCategoryAfterSort(category))
            return -1;
    }
    return written;
}

BOOL CQM1Doc::SortTargetLexicon()
{
    ShowWaitCursor();
    auto progress = std::make_unique<CProgressDlg>();
    progress->Create();
    // The categories whose sorted lists are not what the table now holds.
    std::vector<bool> reload(CTargetLexicon::CategoryCount + 1, false);
    // Every sorted table, every list that points into it and the alphabet
    // are one change of the project: a failure or a kill leaves all of them
    // in their old order (the reload below then shows what is stored).
    const BOOL stored = ChangeProjectWhole(u"Couldn't update the record--Exception: ", [&] {
        for (int category = 1; category <= CTargetLexicon::CategoryCount; ++category) {
            progress->SetTitle(SortTitles[category - 1]);
            const int written = StoreSortedCategory(category, SortTargetCategory(category, progress.get()));
            if (written < 0)
                return FALSE;
            if (written != 1)
                reload[static_cast<std::size_t>(category)] = true;
        }
        // Without an alphabet in memory there is nothing to store: writing it
        // would wipe the project's stored sequence and character rows.
        if (SortingUnitCount > 0) {
            CString sequence;
            const int units = static_cast<int>(std::min<INT_PTR>(SortingUnitCount,
                std::min(SortingPrimaryCharacters.GetSize(), SortingEquivalentCharacters.GetSize())));
            for (int u = 0; u < units; ++u)
                sequence += SortingPrimaryCharacters.GetAt(u) + u"/" + SortingEquivalentCharacters.GetAt(u) + u"|";
            WriteSortingSequence(sequence, SortingIgnoredCharacters, static_cast<short>(SortingUnicodeFontType), TRUE);
        }
        return TRUE;
    });
    progress->DestroyWindow();
    progress.reset();

    LoadSourceLexicons();
    LoadAlphabet(TRUE);
    // A category written from lists that were in step with its table holds
    // what a reload would read: only its mapping lists are read again (they
    // were written apart). A failure reads everything back as stored.
    if (!stored || !OpenDatabase(CurrentLanguage)) {
        LoadTargetLexicon();
    } else {
        for (int c = 1; c <= CTargetLexicon::CategoryCount; ++c) {
            if (reload[static_cast<std::size_t>(c)])
                TargetLexicon.Get(c)->Count = LoadTargetCategory(c);
            LoadTargetMappings(c);
        }
    }
    ShowArrowCursor();
    return stored;
}

int CQM1Doc::SortExpressions(BOOL byExpression, int count)
{
    if (!byExpression && CurrentSourceTextType < 4) {
        AfxMessageBox(u"You may sort the expressions by Glosses only when the source text is the English Bible or "
                      u"Enlgish Grammar Introduction.",
                      MB_OK);
        return 0;
    }
    count = std::max(0, count);
    count = static_cast<int>(std::min<INT_PTR>(count, std::min(ExpressionTexts.GetSize(), ExpressionGlosses.GetSize())));
    std::unique_ptr<CProgressDlg> progress;
    if (count > 100) {
        progress = std::make_unique<CProgressDlg>();
        progress->Create();
        progress->SetTitle(u"Sorting Expressions...");
    }
    LoadAlphabet(byExpression);
    std::vector<CString> keys(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        keys[static_cast<std::size_t>(i)] = byExpression ? ExpressionTexts.GetAt(i) : ExpressionGlosses.GetAt(i);
    const std::vector<int> order = StableStemOrder(keys, byExpression, progress.get());
    std::vector<CString> placed(static_cast<std::size_t>(count));
    for (CStringArray* list : {&ExpressionTexts, &ExpressionGlosses}) {
        for (int k = 0; k < count; ++k)
            placed[static_cast<std::size_t>(k)] = list->GetAt(order[static_cast<std::size_t>(k)]);
        for (int k = 0; k < count; ++k)
            list->SetAt(k, std::move(placed[static_cast<std::size_t>(k)]));
    }
    LoadAlphabet(TRUE);
    if (progress)
        progress->DestroyWindow();
    return 1;
}

void CQM1Doc::PermuteTableRows(CDaoRecordset& rs, const std::vector<int>& order)
{
    // Only an order that moves each row exactly once is applied: any other
    // would write one row over another.
    std::vector<bool> seen(order.size(), false);
    for (const int row : order) {
        if (row < 0 || static_cast<std::size_t>(row) >= order.size() || seen[static_cast<std::size_t>(row)])
            return;
        seen[static_cast<std::size_t>(row)] = true;
    }
    // A mapping table that holds no mapping and is shorter than the concept
    // table gets the empty rows of the concepts it lacks, so that every row
    // moves; one holding mappings is checked to fit before it comes here.
    for (long rows = rs.GetRecordCount(); rows < static_cast<long>(order.size()); ++rows) {
        rs.AddNew();
        rs.Update();
    }
    if (order.empty())
        return;
    rs.MoveFirst();
    PermuteRows(rs, order);
}

BOOL CQM1Doc::SortSourceLexicon()
{
    ShowWaitCursor();
    const CString database = GetSourceConceptDatabaseName();
    // The projects whose mapping rows follow the concept rows.
    const std::vector<CString> projects = FindProjectFiles(FALSE);
    auto progress = std::make_unique<CProgressDlg>();
    progress->Create();
    // The alphabet the concepts are sorted by is stored with the first
    // category the sort moves, in the same transaction of the concept
    // database: a failure or a kill leaves the old order with the old
    // alphabet, or the new with the new.
    auto storeSequence = [&] {
        if (SortingUnitCount <= 0)
            return TRUE;
        CString sequence;
        const int units = static_cast<int>(std::min<INT_PTR>(
            SortingUnitCount, std::min(SortingPrimaryCharacters.GetSize(), SortingEquivalentCharacters.GetSize())));
        for (int u = 0; u < units; ++u)
            sequence += SortingPrimaryCharacters.GetAt(u) + u"/" + SortingEquivalentCharacters.GetAt(u) + u"|";
        return WriteSortingSequence(sequence, SortingIgnoredCharacters, 0, FALSE);
    };
    bool sequenceStored = false;
    bool failed = false;
    for (int category = 1; category <= SourceCategoryCount; ++category) {
        progress->SetTitle(SortTitles[category - 1]);
        const CString table = GetSourceConceptTableName(category);
        if (!OpenDatabase(database) || !TableExists(table) || !OpenTableRecordset(table))
            continue;
        std::vector<CString> keys;
        try {
            for (CDaoRecordset& rs = *CurrentRecordset; !rs.IsEOF(); rs.MoveNext()) {
                const COleVariant name = rs.GetFieldValue(u"Roots");
                keys.push_back(name.IsText() ? name.bstrVal : CString());
            }
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't read the record--Exception: ", e);
            failed = true;
            break;
        }
        const std::vector<int> order = StableStemOrder(keys, FALSE, progress.get());
        bool moved = false;
        for (std::size_t k = 0; k < order.size() && !moved; ++k)
            moved = order[k] != static_cast<int>(k);
        if (!moved)
            continue;
        // The concept rows of the category and every project's mapping rows
        // change together: a kill between their commits is finished when a
        // project is next opened, so a concept never loses its mappings.
        SpanningChange change;
        change.kind = SpanningPermuteRows;
        change.table = GetMappingTableName(category);
        for (std::size_t k = 0; k < order.size(); ++k)
            change.rowOrder += (k ? u"," : u"") + CString::FromUtf8(std::to_string(order[k]));
        const BOOL sorted = RunSpanningChange(database, [&](SpanningChange&) {
            if (!OpenDatabase(database) || !OpenTableRecordset(table))
                return FALSE;
            try {
                PermuteRows(*CurrentRecordset, order);
                CloseRecordset();
            } catch (const CDaoException& e) {
                if (CurrentRecordset && CurrentRecordset->GetEditMode() != dbEditNone)
                    CurrentRecordset->CancelUpdate();
                CloseRecordset();
                ShowEngineError(u"Couldn't update the record--Exception: ", e);
                return FALSE;
            }
            return sequenceStored ? TRUE : storeSequence();
        }, change, projects);
        if (!sorted) {
            failed = true;
            break;
        }
        sequenceStored = true;
    }
    progress->DestroyWindow();
    progress.reset();
    // Nothing of a sort that failed is stored after it.
    if (!failed && !sequenceStored)
        storeSequence();
    LoadSourceLexicons();
    for (int category = 1; category <= SourceCategoryCount; ++category)
        LoadTargetMappings(category);
    ShowArrowCursor();
    return !failed;
}
