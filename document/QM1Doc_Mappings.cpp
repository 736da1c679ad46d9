// Concept mappings: the lists that point from source concepts to target
// entries by position, the project's mapping tables that store them, their
// renumbering when the entries of a category change, and the single fields
// kept beside them in a mapping row.
#include <algorithm>
#include <map>
#include <vector>

#include "document/QM1Doc.h"
#include "document/KeptConcepts.h"
#include "document/RecordsetValues.h"
#include "document/SpanningChangeRows.h"
#include "shared/TextParts.h"
#include "platform/ui.h"

namespace {

// A field's value; Null when the table has no such field.
COleVariant ReadFieldValue(CDaoRecordset& rs, LPCTSTR column)
{
    try {
        return rs.GetFieldValue(column);
    } catch (const CDaoException&) {
        return COleVariant();
    }
}


// A stored list of one blank stands for no list.
CString ListOf(const COleVariant& v)
{
    CString list = TextOf(v);
    if (list == u" ")
        list.Empty();
    return list;
}

const char16_t* const CategoryWords[] = {u"", u"Noun", u"Verb", u"Adjective", u"Adverb", u"Adposition",
                                         u"Conjunction", u"Pronoun", u"Particle", u"Adjective"};
const char16_t* const SourceLanguages[] = {u"Hebrew", u"Greek", u"English"};

// 0 Hebrew, 1 Greek, 2 English: the language of a source-text type's concepts.
int SourceLanguageOf(int sourceTextType) { return sourceTextType == 0 ? 0 : sourceTextType <= 2 ? 1 : 2; }

// The mapping table of a category (9 the adjectives') in a source language.
CString MappingTable(int category, int language)
{
    if (category < 1 || category > 9 || language < 0 || language > 2)
        return CString();
    return CString(CategoryWords[category]) + u"_Mappings_" + SourceLanguages[language];
}

// The integer an item starts with: blanks skipped, an optional sign, then
// digits; 0 when there are none ("*" and the empty item read 0).
int ItemValue(const CString& item)
{
    int k = 0;
    const int n = item.GetLength();
    while (k < n && (item[k] == u' ' || item[k] == u'\t'))
        ++k;
    bool negative = false;
    if (k < n && (item[k] == u'-' || item[k] == u'+'))
        negative = item[k++] == u'-';
    long long value = 0;
    for (; k < n && item[k] >= u'0' && item[k] <= u'9'; ++k)
        value = std::min<long long>(value * 10 + (item[k] - u'0'), 1000000000LL);
    return static_cast<int>(negative ? -value : value);
}

CString JoinItems(const std::vector<CString>& items)
{
    CString list;
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (k > 0)
            list += u",";
        list += items[k];
    }
    return list;
}

// One MappingRenumberMode change applied to a list; TRUE when it changed.
BOOL RenumberItems(CString& list, int position, int mode)
{
    std::vector<CString> kept;
    BOOL changed = FALSE;
    for (const CString& item : SplitAt(list, u",")) {
        const int value = ItemValue(item);
        switch (mode) {
        case CQM1Doc::MappingEntryInserted:
            if (value > position) {
                kept.push_back(Decimal(value + 1));
                changed = TRUE;
                continue;
            }
            break;
        case CQM1Doc::MappingEntryRemoved:
            if (value > position + 1) {
                kept.push_back(Decimal(value - 1));
                changed = TRUE;
                continue;
            }
            if (value == position + 1) {
                changed = TRUE;
                continue;
            }
            break;
        case CQM1Doc::MappingEntryMarked:
            if (value == position) {
                kept.push_back(u"*");
                changed = TRUE;
                continue;
            }
            break;
        case CQM1Doc::MappingEntryPlaced:
            if (item == u"*") {
                kept.push_back(Decimal(position));
                changed = TRUE;
                continue;
            }
            break;
        default:
            break;
        }
        kept.push_back(item);
    }
    if (changed)
        list = JoinItems(kept);
    return changed;
}

// A list after a sort: each position p becomes 1 + the first new index whose
// old position was p; positions the category does not have are dropped.
BOOL RemapItems(CString& list, const std::vector<int>& newIndexOfOld)
{
    if (list.IsEmpty())
        return FALSE;
    std::vector<CString> kept;
    for (const CString& item : SplitAt(list, u",")) {
        const int value = ItemValue(item);
        if (value > 0 && value < static_cast<int>(newIndexOfOld.size()) && newIndexOfOld[value] >= 0)
            kept.push_back(Decimal(newIndexOfOld[value] + 1));
    }
    const CString remapped = JoinItems(kept);
    if (remapped == list)
        return FALSE;
    list = remapped;
    return TRUE;
}

// Writes a text field of the current row; a refused write leaves the row as
// it was and says why.
// One field of the current row; an engine failure reaches the caller (a
// walk over many rows then undoes them all).
void WriteFieldOrThrow(CDaoRecordset& rs, LPCTSTR field, const COleVariant& value)
{
    try {
        rs.Edit();
        rs.SetFieldValue(field, value);
        rs.Update();
    } catch (const CDaoException&) {
        try {
            rs.CancelUpdate();
        } catch (const CDaoException&) {
        }
        throw;
    }
}

// FALSE, after saying why, when the field could not be written.
BOOL WriteField(CDaoRecordset& rs, LPCTSTR field, const COleVariant& value)
{
    try {
        WriteFieldOrThrow(rs, field, value);
        return TRUE;
    } catch (const CDaoException& e) {
        CQM1Doc::ShowEngineError(u"Couldn't update the record--Exception: ", e);
        return FALSE;
    }
}

// Blank rows at the end of a mapping-like table of the project until it has
// the row (from 0); FALSE, after the engine's message, when one could not be
// added.
BOOL AddBlankRowsUpTo(CQM1Doc& doc, const CString& table, int row)
{
    if (table.IsEmpty() || row < 0 || !doc.OpenDatabase(doc.CurrentLanguage) || !doc.TableExists(table) ||
        !doc.OpenTableRecordset(table) || !doc.CurrentRecordset)
        return FALSE;
    // The rows added stand beside the lexicon's concepts of their places,
    // kept with them when the project keeps its concepts.
    const std::vector<kept_concepts::LexiconList> lexicon =
        doc.KeepsConcepts(doc.CurrentLanguage) ? doc.ReadLexiconConcepts(table) : std::vector<kept_concepts::LexiconList>();
    if (!doc.OpenDatabase(doc.CurrentLanguage) || !doc.OpenTableRecordset(table) || !doc.CurrentRecordset)
        return FALSE;
    return doc.WriteOpenRecordset(u"Couldn't add a new record--Exception: ", [&](CDaoRecordset& rs) {
        for (long rows = RowCount(rs); rows <= row; ++rows) {
            rs.AddNew();
            rs.SetFieldValue(u"Mappings", CString());
            rs.Update();
        }
        if (lexicon.empty())
            return;
        std::vector<kept_concepts::ConceptIdentity> kept = kept_concepts::KeptFor(*doc.CurrentDatabase, table);
        for (std::size_t r = kept.size(); r <= static_cast<std::size_t>(row) && r < lexicon[0].concepts.size(); ++r)
            kept.push_back(lexicon[0].concepts[r]);
        kept_concepts::KeepFor(*doc.CurrentDatabase, table, kept);
    });
}

}  // namespace

CDaoRecordset* CQM1Doc::OpenMappingsToLoad(int category, int& concepts)
{
    concepts = 0;
    if (category < 1 || category > SourceCategoryCount)
        return nullptr;
    concepts = LoadSourceLexiconTable(category, 0);
    if (!OpenDatabase(CurrentLanguage)) {
        AfxMessageBox(u"In LoadTargetMappings and unable to open mdb.");
        return nullptr;
    }
    const CString table = GetMappingTableName(category);
    if (!TableExists(table)) {
        AfxMessageBox(u"In LoadTargetMappings and unable to open table.");
        return nullptr;
    }
    if (!OpenQueryRecordset(table, u"SELECT * FROM " + table)) {
        AfxMessageBox(u"In LoadTargetMappings and unable to open recordset.");
        return nullptr;
    }
    if (!CurrentRecordset) {
        AfxMessageBox(u"In LoadTargetMappings and record pointer is NULL.");
        return nullptr;
    }
    if (CurrentRecordset->IsEOF()) {
        AfxMessageBox(u"In LoadTargetMappings and immediately encountered EOF.");
        return nullptr;
    }
    return CurrentRecordset.get();
}

void CQM1Doc::LoadTargetMappings(int category)
{
    int n = 0;
    CDaoRecordset* opened = OpenMappingsToLoad(category, n);
    if (!opened)
        return;
    CDaoRecordset& rs = *opened;
    const int slots = static_cast<int>(SourceConceptMappings[category].GetSize());
    const int count = GetSourceConceptCount(category);
    int j = 0;
    try {
        for (int row = 0; row < n && !rs.IsEOF(); ++row) {
            CString mappings = ReadText(rs, u"Mappings");
            if (mappings == u" ")
                mappings.Empty();
            while (j < count && GetUserConceptMark(category, j) == 1)
                ++j;
            if (j >= slots)
                break;
            SourceConceptMappings[category].SetAt(j, mappings);
            ++j;
            rs.MoveNext();
        }
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
        return;
    }
    // Concepts past the table's last row (appended to the source lexicon
    // since) have no mapping yet, whatever the lists held before.
    for (; j < count && j < slots; ++j)
        if (GetUserConceptMark(category, j) != 1)
            SourceConceptMappings[category].SetAt(j, CString());
}

CString CQM1Doc::ReadMappingRecord(CDaoRecordset& rs, int category)
{
    static const char16_t* const texts[] = {u"Mappings", u"Expansion Rule", u"Expansion Rule Status"};
    static const char16_t* const moreTexts[] = {u"Collocation Correction Rule", u"Comment", u"Comment Fonts"};
    CString record;
    for (const char16_t* field : texts)
        record += ListOf(ReadFieldValue(rs, field)) + u"~!~";
    const COleVariant breakPoint = ReadFieldValue(rs, u"Expansion Rule BreakPoint");
    record += breakPoint.IsNumber() ? Decimal(static_cast<int>(breakPoint.ToLong())) : CString(u"0");
    for (const char16_t* field : moreTexts)
        record += u"~!~" + ListOf(ReadFieldValue(rs, field));
    if (category == 1)
        record += u"~!~" + ListOf(ReadFieldValue(rs, u"Thing-Thing Relationships"));
    return record;
}

void CQM1Doc::ResolveMappingRow(int category, int conceptIndex, CString& table, int& row)
{
    table.Empty();
    row = -1;
    if (category < 1 || category > SourceCategoryCount || conceptIndex < 0)
        return;
    if (GetUserConceptMark(category, conceptIndex) == 1) {
        table = GetUserConceptTableName(category);
        row = FindUserConceptRow(category, conceptIndex);
    } else {
        table = GetMappingTableName(category);
        row = ToVisibleConceptIndex(category, conceptIndex);
    }
}

BOOL CQM1Doc::OpenMappingRow(const CString& table, int row)
{
    if (table.IsEmpty() || row < 0 || !OpenDatabase(CurrentLanguage) || !TableExists(table) ||
        !OpenTableRecordset(table) || !CurrentRecordset)
        return FALSE;
    CDaoRecordset& rs = *CurrentRecordset;
    if (row >= RowCount(rs))
        return FALSE;
    if (row > 0)
        rs.Move(row);
    return TRUE;
}

BOOL CQM1Doc::SetConceptMappings(int category, int conceptIndex, CString list)
{
    if (category < 1 || category > SourceCategoryCount || conceptIndex < 0 ||
        conceptIndex >= SourceConceptMappings[category].GetSize() || !CheckStoredTextLength(list))
        return FALSE;
    CString table;
    int row = -1;
    ResolveMappingRow(category, conceptIndex, table, row);
    // A concept past the table's last row (appended to the source lexicon
    // since the table was made) gets its row now; the rows before it belong
    // to no concept and are opened blank, in the same change as the list.
    const BOOL stored = ChangeProjectAtOnce([&]() -> BOOL {
        return (OpenMappingRow(table, row) || (AddBlankRowsUpTo(*this, table, row) && OpenMappingRow(table, row))) &&
               WriteField(*CurrentRecordset, u"Mappings", COleVariant(list));
    });
    // The copy in memory follows the stored list only once it is stored.
    if (stored)
        SourceConceptMappings[category].SetAt(conceptIndex, list);
    return stored;
}

BOOL CQM1Doc::RenumberMappingList(int category, CString& list, int position, int mode, int conceptIndex)
{
    CString changedList = list;
    if (!RenumberItems(changedList, position, mode) || !CheckStoredTextLength(changedList))
        return FALSE;
    if (conceptIndex >= 0) {
        CString table;
        int row = -1;
        ResolveMappingRow(category, conceptIndex, table, row);
        if (OpenMappingRow(table, row) && !WriteField(*CurrentRecordset, u"Mappings", COleVariant(changedList)))
            return FALSE;
    }
    list = changedList;
    return TRUE;
}

BOOL CQM1Doc::RenumberStoredLists(const CString& table, const std::function<BOOL(CString&)>& change)
{
    if (table.IsEmpty())
        return TRUE;
    if (!OpenDatabase(CurrentLanguage))
        return FALSE;
    if (!TableExists(table))
        return TRUE;
    if (!OpenTableRecordset(table) || !CurrentRecordset)
        return FALSE;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        // Every list of the table changes, or none.
        CDaoTransaction transaction(*CurrentDatabase);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            CString list = ListOf(ReadFieldValue(rs, u"Mappings"));
            if (!list.IsEmpty() && change(list)) {
                if (!CheckStoredTextLength(list))
                    return FALSE;
                WriteFieldOrThrow(rs, u"Mappings", COleVariant(list));
            }
        }
        transaction.Commit();
        return TRUE;
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
        return FALSE;
    }
}

namespace {

// The rows a project keeps aside name the words the live lists name: they
// move with them, every table of the category at once.
BOOL RenumberSetAsideLists(CQM1Doc& doc, int category, const std::function<BOOL(CString&)>& change)
{
    if (!doc.OpenDatabase(doc.CurrentLanguage))
        return FALSE;
    if (!spanning_rows::DatabaseHasTable(*doc.CurrentDatabase, kept_concepts::SetAsideTable))
        return TRUE;
    std::vector<CString> tables;
    for (int language = 0; language < 3; ++language)
        tables.push_back(MappingTable(category, language));
    try {
        CDaoTransaction transaction(*doc.CurrentDatabase);
        kept_concepts::ChangeSetAsideLists(*doc.CurrentDatabase, tables,
                                           [&](CString& list) { return change(list) != FALSE; });
        transaction.Commit();
        return TRUE;
    } catch (const CDaoException& e) {
        CQM1Doc::ShowEngineError(u"Couldn't open recordset--Exception: ", e);
        return FALSE;
    }
}

}  // namespace

BOOL CQM1Doc::RenumberOtherStoredLists(int category, const std::function<BOOL(CString&)>& change)
{
    // Each table once. The project's own concepts belong to the ontology's
    // side.
    const int current = SourceLanguageOf(CurrentSourceTextType);
    for (int language = 0; language < 3; ++language)
        if (language != current && !RenumberStoredLists(MappingTable(category, language), change))
            return FALSE;
    if (current != 2 && !RenumberStoredLists(GetUserConceptTableName(category), change))
        return FALSE;
    return RenumberSetAsideLists(*this, category, change);
}

void kept_concepts::FollowReplacedWords(CDaoDatabase& db, int category, const std::vector<CString>& oldWords,
                                        const std::vector<CString>& newWords, long lastId)
{
    std::map<std::u16string, std::vector<int>> placesOf;
    for (std::size_t j = 0; j < newWords.size(); ++j)
        placesOf[newWords[j].str()].push_back(static_cast<int>(j));
    // By the old word's number (from 1), its place among the new ones.
    std::vector<int> newIndexOfOld(oldWords.size() + 1, -1);
    std::map<std::u16string, std::size_t> seen;
    for (std::size_t i = 0; i < oldWords.size(); ++i) {
        const std::vector<int>& places = placesOf[oldWords[i].str()];
        const std::size_t k = seen[oldWords[i].str()]++;
        if (k < places.size())
            newIndexOfOld[i + 1] = places[k];
    }
    std::vector<CString> tables;
    for (int language = 0; language < 3; ++language)
        tables.push_back(MappingTable(category, language));
    ChangeSetAsideLists(
        db, tables, [&](CString& list) { return RemapItems(list, newIndexOfOld) != FALSE; }, lastId);
}

BOOL CQM1Doc::ShiftTargetEntryReferences(int category, int position, int mode)
{
    if (category < 1 || category > SourceCategoryCount)
        return TRUE;
    const int n = std::min<int>(LoadSourceLexiconTable(category, 1), SourceConceptMappings[category].GetSize());
    // The current source's lists: the ontology's (or lexicon's) concepts in
    // one pass over their mapping table, the project's own concepts each in
    // its Source_Users row.
    const CString table = GetMappingTableName(category);
    struct ChangedRow {
        int conceptIndex;
        int row;
        CString list;
    };
    std::vector<ChangedRow> changedRows;
    for (int c = 0; c < n; ++c) {
        CString list = SourceConceptMappings[category].GetAt(c);
        if (list.IsEmpty())
            continue;
        if (GetUserConceptMark(category, c) == 1) {
            // A list the renumbering leaves as it is needs no write.
            CString changed = list;
            if (!RenumberItems(changed, position, mode))
                continue;
            if (!RenumberMappingList(category, list, position, mode, c))
                return FALSE;
            SourceConceptMappings[category].SetAt(c, list);
        } else if (RenumberItems(list, position, mode)) {
            changedRows.push_back({c, ToVisibleConceptIndex(category, c), list});
        }
    }
    if (!changedRows.empty() && !OpenDatabase(CurrentLanguage))
        return FALSE;
    if (!changedRows.empty() && TableExists(table)) {
        if (!OpenTableRecordset(table) || !CurrentRecordset)
            return FALSE;
        CDaoRecordset& rs = *CurrentRecordset;
        try {
            CDaoTransaction transaction(*CurrentDatabase);
            const long rows = RowCount(rs);
            long at = 0;
            for (const auto& [conceptIndex, row, list] : changedRows) {
                if (row < 0 || row >= rows)
                    continue;
                if (!CheckStoredTextLength(list))
                    return FALSE;
                if (row != at)
                    rs.Move(row - at);
                at = row;
                WriteFieldOrThrow(rs, u"Mappings", COleVariant(list));
            }
            transaction.Commit();
            for (const auto& [conceptIndex, row, list] : changedRows)
                SourceConceptMappings[category].SetAt(conceptIndex, list);
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't open recordset--Exception: ", e);
            return FALSE;
        }
    }
    // The lists of the other source languages point at the same entries:
    // their stored lists move too.
    if (!RenumberOtherStoredLists(category,
                                  [position, mode](CString& list) { return RenumberItems(list, position, mode); }))
        return FALSE;

    if (IsOntologySource() && LoadSourceLexiconTable(category, 2) > 0)
        SetSourceConceptCount(category, LoadSourceLexicon(category, TRUE));
    LoadTargetMappings(category);
    return TRUE;
}

void CQM1Doc::RemapConceptMappings(int category)
{
    const CTargetLexicon::Category* entries = TargetLexicon.Get(category);
    if (!entries || category > SourceCategoryCount)
        return;
    const int m = std::min<int>(entries->Count, static_cast<int>(SortOldPositions.size()));
    std::vector<int> newIndexOfOld(m + 1, -1);
    for (int k = 0; k < m; ++k) {
        const int old = SortOldPositions[k];
        if (old >= 1 && old <= m && newIndexOfOld[old] < 0)
            newIndexOfOld[old] = k;
    }
    const int c = std::min<int>(GetSourceConceptCount(category), SourceConceptMappings[category].GetSize());
    for (int i = 0; i < c; ++i) {
        CString list = SourceConceptMappings[category].GetAt(i);
        if (RemapItems(list, newIndexOfOld))
            SourceConceptMappings[category].SetAt(i, list);
    }
}

BOOL CQM1Doc::RefreshCategoryAfterSort(int category)
{
    // The sort has stored the current source's lists; those of the other
    // source languages (and the project's own concepts when the ontology is
    // not the source) are renumbered where they are stored, each once.
    const CTargetLexicon::Category* entries = TargetLexicon.Get(category);
    if (!entries)
        return TRUE;
    const int m = std::min<int>(entries->Count, static_cast<int>(SortOldPositions.size()));
    std::vector<int> newIndexOfOld(m + 1, -1);
    for (int k = 0; k < m; ++k) {
        const int old = SortOldPositions[k];
        if (old >= 1 && old <= m && newIndexOfOld[old] < 0)
            newIndexOfOld[old] = k;
    }
    auto change = [&newIndexOfOld](CString& list) { return RemapItems(list, newIndexOfOld); };
    return RenumberOtherStoredLists(category, change);
}

// ---- Single fields of a mapping row -------------------------------------------

CString CQM1Doc::GetMappingField(int category, int row, int kind)
{
    // Comments have no digit default: a comment that cannot be read is empty.
    const CString missing = kind == 4 || kind == 5 ? CString() : CString(u"00000");
    if (CurrentSourceTextType <= 2 || kind < 1 || kind > 5 || category < 1 || category > 9)
        return missing;
    if (!OpenMappingRow(MappingTable(category, 2), row))
        return missing;
    static const char16_t* const fields[] = {u"", u"Expansion Rule Status", u"Expansion Rule BreakPoint",
                                             u"Convert To Verb", u"Comment", u"Comment Fonts"};
    const COleVariant value = ReadFieldValue(*CurrentRecordset, fields[kind]);
    // The breakpoint is stored as a number: taken for a text it would always
    // read as the default, and a breakpoint once set could never be seen.
    if (kind == 2 && value.IsNumber())
        return Decimal(static_cast<int>(value.ToLong()));
    if (value.vt != VT_BSTR)
        return missing;
    CString text = value.bstrVal;
    if (text == u"  ")
        text.Empty();
    if (kind <= 3)
        while (text.GetLength() < 5)
            text += u"0";
    return text;
}

void CQM1Doc::SetMappingField(int category, int row, int kind, CString value)
{
    if (CurrentSourceTextType < 3 || kind < 1 || kind > 5 || category < 1 || category > 9)
        return;
    if (!OpenMappingRow(MappingTable(category, 2), row))
        return;
    static const char16_t* const fields[] = {u"", u"Expansion Rule Status", u"Expansion Rule BreakPoint",
                                             u"Convert To Verb", u"Comment", u"Comment Fonts"};
    if (kind == 2) {
        // The breakpoint is a 16-bit number: a text that is none is refused.
        const CString digits = value.Trim();
        const int number = ItemValue(digits);
        if (digits.IsEmpty() || Decimal(number) != (digits[0] == u'+' ? digits.Mid(1) : digits) || number < -32768 ||
            number > 32767)
            return;
        WriteField(*CurrentRecordset, fields[kind], COleVariant(static_cast<short>(number)));
        return;
    }
    if (CheckStoredTextLength(value))
        WriteField(*CurrentRecordset, fields[kind], COleVariant(value));
}

void CQM1Doc::GetCollocationCorrectionRule(int category, int row, CString& rule, CString& comment,
                                           CString& commentFonts)
{
    rule.Empty();
    comment.Empty();
    commentFonts.Empty();
    if (row < 0 || category < 1 || category > SourceCategoryCount)
        return;
    // The generator asks for the rule of every word of every verse: a row
    // read once is kept until anything is written. The key names the mapping
    // table by its category and source language, so that a kept row is found
    // without building the table's name.
    if (!OpenKeptDatabase(CurrentLanguage))
        return;
    if (const CachedNameList* kept = CachedNames(LookupKey(
            u"Collocation correction rule", {GetMappingSourceLanguage(), DecimalText(category).view()}, row))) {
        rule = kept->Names[0];
        comment = kept->Names[1];
        commentFonts = kept->Names[2];
        return;
    }
    const CString key = LookupKeyBuffer;
    const CString table = GetMappingTableName(category);
    if (table.IsEmpty())
        return;
    if (!OpenMappingRow(table, row))
        return;
    CDaoRecordset& rs = *CurrentRecordset;
    rule = TextOf(ReadFieldValue(rs, u"Collocation Correction Rule"));
    comment = TextOf(ReadFieldValue(rs, u"Comment"));
    commentFonts = TextOf(ReadFieldValue(rs, u"Comment Fonts"));
    KeepNames(key, CachedNameList{{rule, comment, commentFonts}});
}

void CQM1Doc::SetCollocationCorrectionRule(int category, int row, CString rule, CString comment,
                                           CString commentFonts)
{
    if (row < 0 || category < 1 || category > SourceCategoryCount || !OpenMappingRow(GetMappingTableName(category), row))
        return;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        rs.Edit();
        rs.SetFieldValue(u"Collocation Correction Rule", COleVariant(rule.Left(9999)));
        rs.SetFieldValue(u"Comment", COleVariant(comment.Left(9999)));
        rs.SetFieldValue(u"Comment Fonts", COleVariant(commentFonts.Left(9999)));
        rs.Update();
    } catch (const CDaoException& e) {
        try {
            rs.CancelUpdate();
        } catch (const CDaoException&) {
        }
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
    }
}

void CQM1Doc::SetExpansionRule(int category, int row, CString rule)
{
    if (CurrentSourceTextType < 3 || category < 1 || category > SourceCategoryCount)
        return;
    if (CheckStoredTextLength(rule) && OpenMappingRow(MappingTable(category, 2), row))
        WriteField(*CurrentRecordset, u"Expansion Rule", COleVariant(rule));
}

CString CQM1Doc::GetMappingExpansionRuleIfEnglish(int category, int row)
{
    if (CurrentSourceTextType < 3 || category < 1 || category > SourceCategoryCount ||
        !OpenMappingRow(MappingTable(category, 2), row))
        return CString();
    return TextOf(ReadFieldValue(*CurrentRecordset, u"Expansion Rule"));
}

CString CQM1Doc::GetMappingExpansionRule(int category, int row)
{
    CString rule = GetMappingExpansionRuleIfEnglish(category, row);
    // The head and the first two lists go; a rule without all its parts
    // shows nothing.
    for (int k = 0; k < 3 && !rule.IsEmpty(); ++k) {
        const int at = rule.Find(u"~~~");
        if (at < 0)
            return CString();
        rule = rule.Mid(at + 3);
    }
    const int end = rule.Find(u"-*-");
    return end >= 0 ? rule.Left(end) : rule;
}

CString CQM1Doc::GetThingThingRelationships(int nounConceptIndex)
{
    if (nounConceptIndex < 0)
        return CString();
    const int row = ToVisibleConceptIndex(1, nounConceptIndex);
    if (!OpenMappingRow(MappingTable(1, SourceLanguageOf(CurrentSourceTextType)), row))
        return CString();
    return TextOf(ReadFieldValue(*CurrentRecordset, u"Thing-Thing Relationships"));
}

void CQM1Doc::SetThingThingRelationships(int nounConceptIndex, CString value)
{
    if (nounConceptIndex < 0)
        return;
    const int row = ToVisibleConceptIndex(1, nounConceptIndex);
    if (OpenMappingRow(MappingTable(1, SourceLanguageOf(CurrentSourceTextType)), row))
        WriteField(*CurrentRecordset, u"Thing-Thing Relationships", COleVariant(value.Left(9999)));
}

void CQM1Doc::UpdateThingThingRelationships() { ReplaceThingThingRelationships({}); }

BOOL CQM1Doc::HasThingThingRelationshipsTable()
{
    // Asked quietly: a missing table is the caller's to tell.
    return OpenDatabase(CurrentLanguage) && HasTable(*CurrentDatabase, u"Noun_Mappings_English");
}

BOOL CQM1Doc::ReplaceThingThingRelationships(const std::vector<CString>& lists)
{
    // The lists are the project's: "Sample.mdb" is the template of new
    // projects and is never written here. All rows are written or none.
    if (!HasThingThingRelationshipsTable() ||
        !OpenQueryRecordset(u"Noun_Mappings_English", u"SELECT * FROM Noun_Mappings_English") || !CurrentRecordset)
        return FALSE;
    // A mapping row belongs to the concept of its position among the nouns
    // that are not the project's own.
    std::vector<CString> byRow;
    for (int i = 0; i < static_cast<int>(lists.size()) && i < GetSourceConceptCount(1); ++i) {
        if (GetUserConceptMark(1, i) == 1 || lists[static_cast<std::size_t>(i)].IsEmpty())
            continue;
        const int row = ToVisibleConceptIndex(1, i);
        if (row >= static_cast<int>(byRow.size()))
            byRow.resize(static_cast<std::size_t>(row) + 1);
        byRow[static_cast<std::size_t>(row)] = lists[static_cast<std::size_t>(i)];
    }
    const auto change = BeginChange(u"Couldn't update the record--Exception: ");
    if (!change)
        return FALSE;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        for (std::size_t row = 0; !rs.IsEOF(); rs.MoveNext(), ++row)
            WriteFieldOrThrow(rs, u"Thing-Thing Relationships", COleVariant(row < byRow.size() ? byRow[row] : CString()));
        change->Commit();
        return TRUE;
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        return FALSE;
    }
}
