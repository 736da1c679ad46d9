// Whole-table work on the target entries: an entry added with all its
// fields, two per-entry fields cleared in every entry, single table-only
// fields read, another project's settings tables read as packed text, and a
// verse reference taken out of an entry's references.
#include "document/QM1Doc.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "document/RecordsetValues.h"
#include "platform/ui.h"

namespace {

// The table-only columns by number (1-8).
constexpr LPCTSTR EntryTableColumns[] = {u"AudioFile", u"AudioFileTargetText", u"AudioFileEnglishText",
    u"SampleSentences", u"RelatedLanguageStems", u"FormReferences", u"UserDefinedFields", u"DeepForms"};

// A packed field: whole numbers in decimal, texts as they are, anything of
// another type than the field should hold as nothing.
CString PackedNumber(const COleVariant& value)
{
    return value.vt == VT_I2 || value.vt == VT_I4 || value.vt == VT_UI1 ? IntegerTextOf(value) : CString();
}

}  // namespace

int CQM1Doc::AddTargetEntryWithFields(int category, CString stem, CString gloss, CString sampleSentences,
                                      CString features, CString comment)
{
    // The entry and its fields are one change: a kill never leaves the word
    // without what came with it.
    int added = TargetEntryFailed;
    const BOOL stored = ChangeMappedEntriesWhole(category, u"Couldn't update the record--Exception: ", [&] {
        added = AddTargetEntry(category, stem, TRUE);
        if (added < 0)
            return TRUE;  // nothing added
        SetTargetEntryField(category, added, 1, gloss);
        SetTargetEntryField(category, added, 2, comment);
        SetTargetEntryField(category, added, 3, features);
        for (int kind : {5, 6, 7, 8, 9, 10})
            SetTargetEntryField(category, added, kind, CString());
        SetTargetEntryField(category, added, 11, StoredSampleSentences(sampleSentences));
        for (int kind : {12, 13, 14, 15, 16, 17})
            SetTargetEntryField(category, added, kind, CString());
        return TRUE;
    });
    if (!stored) {
        if (added >= 0)
            ReadTargetCategoryAgain(category);
        return -1;
    }
    if (added == TargetEntryFullOrCancelled || added == TargetEntryFailed)
        return -1;
    // The person kept an existing entry of that stem: its position, and none
    // of its fields change (entry 0 included).
    if (added < 0)
        return DeclinedHomographIndex(added);
    return added;
}

// "  first  second~!~a,b": the second sentence's font run.
CString CQM1Doc::StoredSampleSentences(const CString& sentences)
{
    const int bar = sentences.Find(u'|');
    CString first = bar > 0 ? sentences.Left(bar) : sentences;
    CString second = bar > 0 ? sentences.Mid(bar + 1) : CString();
    first.Trim();
    second.Trim();
    CString run;
    run.Format(u"%d,%d", first.GetLength() + 4, first.GetLength() + second.GetLength() + 4);
    return u"  " + first + u"  " + second + u"~!~" + run;
}


std::vector<int> CQM1Doc::AddTargetEntriesWithFields(int category, const std::vector<TargetEntryFields>& entries)
{
    TargetEntryBatch batch;
    if (!BeginTargetEntryBatch(category, batch) || entries.empty())
        return std::vector<int>(entries.size(), -1);
    ShowWaitCursor();
    for (const TargetEntryFields& entry : entries)
        if (PlaceTargetEntry(batch, entry) < 0)
            break;
    std::vector<int> results = batch.Results;
    results.resize(entries.size(), -1);
    if (!StoreTargetEntryBatch(batch))
        results.assign(entries.size(), -1);
    ShowArrowCursor();
    return results;
}

BOOL CQM1Doc::BeginTargetEntryBatch(int category, TargetEntryBatch& batch)
{
    batch = TargetEntryBatch();
    const CTargetLexicon::Category* lists = TargetLexicon.Get(category);
    if (!lists)
        return FALSE;
    batch.Category = category;
    const int before = std::max(0, lists->Count);
    batch.OldRow.resize(static_cast<std::size_t>(before));
    std::iota(batch.OldRow.begin(), batch.OldRow.end(), 0);
    // Each entry's place is searched from the first entry that could take
    // it, found on the entries' sort keys, made once: comparing two words
    // puts both into comparable form, which for thousands of words one by
    // one cost more than all the rest. The store then checks from there.
    batch.Stems.resize(static_cast<std::size_t>(before));
    for (int i = 0; i < before; ++i)
        batch.Stems[static_cast<std::size_t>(i)] = CTargetLexicon::StemOf(lists->Roots.GetAt(i));
    batch.Keys = MakeStemSortKeys(batch.Stems, TRUE);
    return TRUE;
}

int CQM1Doc::PlaceTargetEntry(TargetEntryBatch& batch, const TargetEntryFields& entry)
{
    CTargetLexicon::Category* lists = TargetLexicon.Get(batch.Category);
    if (!lists)
        return -1;
    const int category = batch.Category;
    CString stem;
    CString constituents;
    if (!SplitTypedTargetEntry(category, entry.stem, stem, constituents) || !CheckTargetCategoryRoom(category, TRUE))
        return -1;
    ++lists->HighestEntryID;
    CString entryId;
    entryId.Format(u"%d", lists->HighestEntryID);
    const StemSortKey key = MakeStemSortKey(stem, TRUE);
    int candidate = 0;  // without an alphabet every stem sorts alike: the store's own search
    if (HasAlphabet) {
        candidate = static_cast<int>(batch.Keys.size());
        for (std::size_t i = 0; i < batch.Keys.size(); ++i) {
            const int order = batch.Keys[i].Compare(key);
            if (order > 0 || (order == 0 && batch.Stems[i] == stem)) {
                candidate = static_cast<int>(i);
                break;
            }
        }
    }
    const int place = TargetEntryPlace(category, stem, constituents, TRUE, -1, candidate);
    if (place < 0) {
        const int kept = DeclinedHomographIndex(place);
        if (kept < 0)
            return -1;  // cancelled
        batch.Results.push_back(kept);
        return kept;
    }
    for (int& earlier : batch.Results)
        if (earlier >= place)
            ++earlier;
    InsertTargetEntryInMemory(category, place, stem, constituents, entry.features, entryId);
    batch.OldRow.insert(batch.OldRow.begin() + place, -1);
    batch.Stems.insert(batch.Stems.begin() + place, stem);
    batch.Keys.insert(batch.Keys.begin() + place, key);
    // A text the table cannot hold stays out, as one entry's field would.
    const CString sample = StoredSampleSentences(entry.sampleSentences);
    for (const auto& [list, value] : {std::pair{&lists->Glosses, &entry.gloss},
                                      std::pair{&lists->Comments, &entry.comment},
                                      std::pair{&lists->SampleSentences, &sample}})
        if (CheckStoredTextLength(*value))
            list->SetAt(place, *value);
    if (!CheckStoredTextLength(entry.features))
        lists->Features.SetAt(place, DefaultTargetFeatures(category));
    batch.Results.push_back(place);
    batch.AddedAny = true;
    return place;
}

BOOL CQM1Doc::StoreTargetEntryBatch(TargetEntryBatch& batch)
{
    const int category = batch.Category;
    CTargetLexicon::Category* lists = TargetLexicon.Get(category);
    if (!lists || !batch.AddedAny)
        return TRUE;
    // The table and the mapping lists follow the new order once, as after a
    // sort: the old entries' rows move with them, the new ones get fresh rows.
    const int count = lists->Count;
    if (SortOldPositions.size() < static_cast<std::size_t>(count))
        SortOldPositions.resize(static_cast<std::size_t>(count), 0);
    for (int k = 0; k < count; ++k)
        SortOldPositions[static_cast<std::size_t>(k)] = batch.OldRow[static_cast<std::size_t>(k)] + 1;
    // The table, the concepts' lists and every stored list that points into
    // the table change together, or none of them does.
    int written = 0;
    const BOOL stored = ChangeMappedEntriesWhole(category, u"Couldn't update the record--Exception: ", [&] {
        written = StoreSortedCategory(category, count);
        return written > 0;
    });
    if (!stored) {
        // Nothing was stored: memory reads back what the table holds.
        ReadTargetCategoryAgain(category);
        return FALSE;
    }
    if (IsOntologySource() && LoadSourceLexiconTable(category, 2) > 0)
        SetSourceConceptCount(category, LoadSourceLexicon(category, TRUE));
    if (written != 1)
        lists->Count = LoadTargetCategory(category);
    LoadTargetMappings(category);
    return TRUE;
}

BOOL CQM1Doc::EditRowsInOneChange(int maxRows, const std::function<void(CDaoRecordset&, int row)>& setFields)
{
    const auto change = BeginChange(u"Couldn't update the record--Exception: ");
    if (!change)
        return FALSE;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        for (int row = 0; row < maxRows && !rs.IsEOF(); ++row, rs.MoveNext()) {
            rs.Edit();
            setFields(rs, row);
            rs.Update();
        }
        change->Commit();
        return TRUE;
    } catch (const CDaoException& e) {
        CancelEdit(rs);
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        return FALSE;
    }
}

BOOL CQM1Doc::ClearEntryTableField(LPCTSTR field)
{
    // Every category's entries are cleared together or none are.
    return ChangeProjectWhole(u"Couldn't update the record--Exception: ", [&] {
        for (int category = 1; category <= CTargetLexicon::CategoryCount; ++category) {
            const int count = TargetLexicon.Get(category)->Count;
            if (count > 0 && OpenTargetTable(category) &&
                !EditRowsInOneChange(count, [field](CDaoRecordset& rs, int) { rs.SetFieldValue(field, CString()); }))
                return FALSE;
        }
        return TRUE;
    });
}

BOOL CQM1Doc::ClearRelatedLanguageStems()
{
    ShowWaitCursor();
    const BOOL cleared = ClearEntryTableField(u"RelatedLanguageStems");
    ShowArrowCursor();
    return cleared;
}

void CQM1Doc::ClearTargetFormReferences() { ClearEntryTableField(u"FormReferences"); }

CString CQM1Doc::GetTargetEntryTableField(int category, int position, int column)
{
    const CString table = GetTargetTableName(category);
    if (table.IsEmpty() || column < 1 || column > 8 || position < 0 || !OpenDatabase(CurrentLanguage) ||
        !OpenQueryRecordset(table, u"SELECT * FROM " + QuotedTableName(table)))
        return CString();
    if (!MoveToRow(*CurrentRecordset, position))
        return CString();
    try {
        return TextOf(CurrentRecordset->GetFieldValue(EntryTableColumns[column - 1]));
    } catch (const CDaoException&) {
        return CString();
    }
}

void CQM1Doc::RemoveFormReference(int category, int position, int book, int chapter, int verse)
{
    if (position < 0)
        return;
    const CString references = GetTargetEntryTableField(category, position, 6);
    const int bar = references.Find(u'|');
    if (bar < 0)
        return;
    CString key;
    key.Format(u"%d,%d,%d,%d^", CurrentSourceTextType, book, chapter, verse);
    // Each reference of the stem's slot ends in "^": the key counts only
    // as a whole reference, never as the end of a longer one.
    const CString stemSlot = references.Left(bar);
    for (int start = 0; start < stemSlot.GetLength();) {
        int end = stemSlot.Find(u'^', start);
        end = end < 0 ? stemSlot.GetLength() : end + 1;
        if (stemSlot.Mid(start, end - start) == key) {
            // A lexicon field that no read cache keeps: the generator asks
            // this at every form it spells out.
            const CGeneratorCachesKept kept(*this);
            SetTargetEntryField(
                category, position, 14, stemSlot.Left(start) + stemSlot.Mid(end) + references.Mid(bar));
            return;
        }
        start = end;
    }
}

CString CQM1Doc::LoadPackedRows(CString database, const CString& table,
                                std::initializer_list<std::pair<LPCTSTR, bool>> fields)
{
    if (database.Right(4) != u".mdb")
        database += u".mdb";
    if (!OpenDatabase(database) || !TableExists(table) ||
        !OpenQueryRecordset(table, u"SELECT * FROM " + QuotedTableName(NormaliseTableName(table))))
        return CString();
    CString packed;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        for (; !rs.IsEOF(); rs.MoveNext()) {
            for (const auto& [field, number] : fields) {
                const COleVariant value = rs.GetFieldValue(field);
                packed += (number ? PackedNumber(value) : TextOf(value)) + u"|";
            }
            packed += u"^!^";
        }
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
        return CString();
    }
    return packed;
}

CString CQM1Doc::LoadColumnWidths(CString database, CString table)
{
    return LoadPackedRows(database, table,
        {{u"SyntacticCategory", true}, {u"View", true}, {u"ColumnName", false}, {u"ColumnWidth", true}});
}

CString CQM1Doc::LoadFieldNames(CString database, CString table)
{
    return LoadPackedRows(database, table,
        {{u"SyntacticCategory", true}, {u"FormName", false}, {u"FieldName", false}, {u"Comment", false},
            {u"CommentFonts", false}});
}
