// The target lexicon in memory: its fixed-size lists, their loading from the
// category tables, reading one field of an entry and writing one back.
#include "document/QM1Doc.h"

#include <map>
#include <new>
#include <utility>
#include <vector>

#include "document/RecordsetValues.h"
#include "platform/dao/DaoTransaction.h"
#include "platform/ui.h"
#include "shared/ProgressDlg.h"

// Keeps each category's entries in parallel lists, where one index means the same entry in every
// list and the same row of the category's table. The lists are sized first and filled afterwards;
// loading turns each Roots element into a packed string of stem, deep form and forms, each ending
// in "|". Readers take values from that string or from the other lists, while the setters write
// the table before they change memory. This hook, when set, can make the sizing of a list behave
// as if memory had run out.
std::function<BOOL(const CString& message)> CQM1Doc::TargetAllocationFails;

namespace {

struct CategoryTexts {
    LPCTSTR table;
    LPCTSTR messageWord;  // in the allocation messages
    LPCTSTR word;         // in the loading messages
    LPCTSTR progress;
};

// Indexed by category number minus 1, so the order of the rows fixes which table a category uses:
// category 2 is Verbs. The wording is independent of the table name, as category 7 shows, which
// reads Pronouns but speaks of phrasals while loading.
constexpr CategoryTexts Categories[CTargetLexicon::CategoryCount] = {
    {u"Nouns", u"Noun", u"nouns", u" Nouns..."},
    {u"Verbs", u"Verb", u"verbs", u" Verbs..."},
    {u"Adjectives", u"Adjective", u"adjectives", u" Adjectives..."},
    {u"Adverbs", u"Adverb", u"adverbs", u" Adverbs..."},
    {u"Adpositions", u"Adposition", u"adpositions", u" Adpositions..."},
    {u"Conjunctions", u"Conjunction", u"conjunctions", u" Conjunctions..."},
    {u"Pronouns", u"Pronoun", u"phrasals", u" Pronouns..."},
    {u"Particles", u"Particle", u"particles", u" Particles..."},
};

// Sizes one list; running out of memory says which list and leaves it with
// the slots it had, and the next list is sized all the same.
template <typename List>
void SizeList(List& list, int slots, const CString& failure)
{
    try {
        // The hook receives the failure text, so it can pick out a single list. Throwing here
        // takes the same path as a real shortage: the message is shown and the caller goes on.
        if (CQM1Doc::TargetAllocationFails && CQM1Doc::TargetAllocationFails(failure))
            throw std::bad_alloc();
        // SetSize keeps the strings in the slots that remain, while assign replaces the whole
        // content with zeros. Sizing a number list again therefore loses its old values.
        if constexpr (std::is_same_v<List, CStringArray>)
            list.SetSize(slots);
        else
            list.assign(static_cast<std::size_t>(slots), 0);
    } catch (const CMemoryException&) {
        AfxMessageBox(failure, MB_OK);
    } catch (const std::bad_alloc&) {
        AfxMessageBox(failure, MB_OK);
    }
}

// The field words of the allocation messages, list by list; the Adverb lists
// and the Conjunction sample sentences have their own.
CString AllocationMessage(int category, int list)
{
    // The position in this array is the list's position in Lists(), because AllocateTargetLexicon
    // uses one index for both. Category 1 with list 3 gives "Memory exception for target Noun
    // Feature array."
    static const LPCTSTR fieldWords[11] = {u"",           u" Gloss",           u" Comment",        u" Features",
                                           u" Constituents", u" ID",           u" Gloss Font",     u" Comment Font",
                                           u" Semantic Domain", u" Deep Forms", u" Sample Sentences"};
    CString word = Categories[category - 1].messageWord;
    CString field = fieldWords[list];
    if (category == 4 && list == 1)
        field = u" Glosses";
    else if (category == 4 && list == 6)
        field = u" Glosses Font";
    else if ((category == 1 || category == 4) && list == 3)
        field = u" Feature";
    else if (category == 6 && list == 10)
        word = u"Conunction";
    return u"Memory exception for target " + word + field + u" array.";
}

// Decimal value at the start of a text, as _wtoi reads it (0 when none).
int LeadingInt(const CString& text)
{
    int i = 0;
    const int n = text.GetLength();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    // The wider type leaves room for one more multiplication by ten before the value is cut back
    // to the int maximum. "42abc" gives 42, "abc" gives 0, and "99999999999" stays at 2147483647
    // however many digits follow.
    long long value = 0;
    for (; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        value = value * 10 + (text[i] - u'0');
        if (value > 0x7fffffff)
            value = 0x7fffffff;
    }
    return static_cast<int>(negative ? -value : value);
}

// Writes row `index` of an open table recordset in one update, the fields
// set by `setFields`; FALSE when the table has no such row. The engine's
// refusal is thrown.
template <typename SetFields>
BOOL WriteRow(CDaoRecordset& rs, int index, SetFields setFields)
{
    // The absolute position counts from 0, so it gives the number of rows only after MoveLast and
    // with 1 added. With five rows the last position is 4: index 4 can be written and index 5
    // returns FALSE without an edit being started.
    const long rows = rs.IsEOF() ? 0 : (rs.MoveLast(), rs.GetAbsolutePosition() + 1);
    if (index >= rows)
        return FALSE;
    rs.SetAbsolutePosition(index);
    rs.Edit();
    setFields(rs);
    rs.Update();
    return TRUE;
}

BOOL WriteRowField(CDaoRecordset& rs, int index, LPCTSTR field, const CString& value)
{
    return WriteRow(rs, index, [&](CDaoRecordset& row) { row.SetFieldValue(field, value); });
}

}  // namespace

CString CQM1Doc::GetTargetTableName(int category)
{
    // An empty name stands for a category outside the range, and callers such as OpenTargetTable
    // test for it before they touch the database.
    return category >= 1 && category <= CTargetLexicon::CategoryCount ? CString(Categories[category - 1].table)
                                                                      : CString();
}

void CQM1Doc::AllocateTargetLexicon()
{
    for (int c = 1; c <= CTargetLexicon::CategoryCount; ++c) {
        CTargetLexicon::Category& lists = *TargetLexicon.Get(c);
        // Capacity holds the intended size even if a list later fails to reach it. That is why
        // LoadTargetCategory asks HasSlot for the slots that really exist.
        lists.Capacity = CTargetLexicon::Capacities[c - 1];
        lists.Count = 0;
    }
    for (int c = 1; c <= CTargetLexicon::CategoryCount; ++c) {
        CTargetLexicon::Category& lists = *TargetLexicon.Get(c);
        auto all = lists.Lists();
        for (int l = 0; l < 11; ++l)
            SizeList(*all[l], lists.Capacity, AllocationMessage(c, l));
    }
    SizeList(TargetLexicon.UserDefinedCategoryList, CTargetLexicon::UserDefinedCapacity,
             u"Memory exception for target user defined categories array.");
    static const LPCTSTR sortNames[11] = {u"root",          u"deep form",    u"gloss",       u"features",
                                          u"comments",      u"constituents", u"ID",          u"gloss font",
                                          u"comment font",  u"semantic domain", u"sample sentences"};
    // These names stand in another order than the words in AllocationMessage: the deep form is
    // number 1 here and number 9 there. A list number from one array must not be used with the
    // other.
    for (int l = 0; l < 11; ++l)
        SizeList(SortWorkLists[l], SortListCapacity,
                 u"Memory exception for the " + CString(sortNames[l]) + u" sorting array.");
    SizeList(SortOldPositions, SortListCapacity, u"Memory exception for the old positions sorting array.");
    SizeList(ExpressionTexts, SortListCapacity, u"Memory exception for the vocabulary quizzer expression sorting array.");
    SizeList(ExpressionGlosses, SortListCapacity, u"Memory exception for the vocabulary quizzer gloss sorting array.");
    SizeList(CharacterValueCharacters, MaxSortingUnits, u"Memory exception for character array.");
    SizeList(CharacterValueValues, MaxSortingUnits, u"Memory exception for character feature array.");
    SizeList(SortingPrimaryCharacters, MaxSortingUnits, u"Memory exception for primary character array.");
    SizeList(SortingEquivalentCharacters, MaxSortingUnits, u"Memory exception for equivalent character array.");
    SizeList(CharacterValueCapitals, MaxSortingUnits, u"Memory exception for capital characters array.");
}

void CQM1Doc::LoadTargetLexicon()
{
    // A project that does not open is told once, not again for every list.
    if (!OpenDatabase(CurrentLanguage)) {
        // Loops that run up to Count then find no entries, whatever text the slots still hold.
        for (int c = 1; c <= CTargetLexicon::CategoryCount; ++c)
            TargetLexicon.Get(c)->Count = 0;
        return;
    }
    // Each category's concepts point at its entries by position: their
    // mappings are read right after the entries.
    for (int c = 1; c <= CTargetLexicon::CategoryCount; ++c) {
        // Count is assigned before the mappings are read, so LoadTargetMappings runs with the new
        // number of entries in place.
        TargetLexicon.Get(c)->Count = LoadTargetCategory(c);
        LoadTargetMappings(c);
    }
}

int CQM1Doc::LoadTargetCategory(int category)
{
    CTargetLexicon::Category* lists = TargetLexicon.Get(category);
    if (!lists)
        return 0;
    const CategoryTexts& texts = Categories[category - 1];
    // Starts again from 0 and rises to the largest EntryID among the rows read. PlaceTargetEntry
    // adds 1 to it for a new entry, so with IDs 3, 9 and 5 the next one is 10.
    lists->HighestEntryID = 0;
    // The forms' names and the columns that keep typed forms, read before the rows.
    const int forms = OpenDatabase(CurrentLanguage) ? GetLexicalFormCount(category, CString()) : 0;
    std::vector<CString> formNames, formFields;
    for (int n = 1; n <= forms; ++n) {
        formNames.push_back(GetLexicalFormName(category, n, CString()));
        formFields.push_back(GetFormFieldName(category, formNames.back()));
    }
    if (!OpenDatabase(CurrentLanguage) || !TableExists(texts.table) || !OpenTableRecordset(texts.table))
        return 0;
    CDaoRecordset& rs = *CurrentRecordset;
    // The lists hold no more than the slots every one of them has.
    int room = 0;
    // Counts the slots present from index 0 upwards. If one list could not be sized, room ends
    // there and the row loop never writes past the shortest list.
    while (room < lists->Capacity && lists->HasSlot(room))
        ++room;
    int count = 0;
    // The forms the person typed, by entry and form number.
    std::map<std::pair<int, int>, CString> typedForms;
    try {
        if (rs.IsEOF())
            return 0;
        // The row count comes from the position of the last row, so the recordset has to go back
        // to the first row before reading starts.
        rs.MoveLast();
        const int rows = static_cast<int>(rs.GetAbsolutePosition()) + 1;
        rs.MoveFirst();
        if (rows > room) {
            CString message;
            message.Format(u"The %s of this project number %d, but the lexicon holds %d of them.  Only the first %d "
                           u"are loaded.",
                           texts.word, rows, room, room);
            AfxMessageBox(message);
        }
        // The columns by position, found once.
        struct Column {
            int index;
            CStringArray* list;
        };
        std::vector<Column> columns;
        int rootsColumn = -1, entryIdColumn = -1;
        // Form n's column, -1 when the table has none.
        std::vector<int> formColumns(formFields.size(), -1);
        const short fieldCount = rs.GetFieldCount();
        static const LPCTSTR names[11] = {u"Roots",    u"Glosses",      u"Comments",        u"Features",
                                          u"Constituents", u"EntryID",  u"GlossFonts",      u"CommentFonts",
                                          u"SemanticDomains", u"DeepForms", u"SampleSentences"};
        auto all = lists->Lists();
        // Field 0 is passed over; in a table made by CreateExactTable it is the ID counter. The
        // others are matched by name, so their order in the table does not matter, and a column
        // the table lacks gets no place in columns.
        for (short f = 1; f < fieldCount; ++f) {
            CDaoFieldInfo info;
            rs.GetFieldInfo(f, info);
            for (std::size_t n = 0; n < formFields.size(); ++n)
                if (!formFields[n].IsEmpty() && info.m_strName == formFields[n])
                    formColumns[n] = f;
            for (int l = 0; l < 11; ++l)
                if (info.m_strName == names[l]) {
                    // The index l ties the column name to the list, so names must keep the order
                    // of Lists(). The numbers 0 and 5 tested below are Roots and EntryID in that
                    // order.
                    columns.push_back({f, all[l]});
                    if (l == 0)
                        rootsColumn = f;
                    if (l == 5)
                        entryIdColumn = f;
                }
        }
        for (int r = 0; r < rows && r < room; ++r) {
            for (const Column& column : columns) {
                CString value = TextOf(rs.GetFieldValue(column.index));
                if (column.index == rootsColumn) {
                    // An empty stem is reported but still loaded. Skipping it would shift every
                    // later entry away from its table row, and writes go to the row by index. The
                    // message counts rows from 1, so r = 0 is shown as row 1.
                    if (value.IsEmpty()) {
                        CString row;
                        row.Format(u"%d", r + 1);
                        AfxMessageBox(u"Attention: Somehow an empty stem was added to your " + CString(texts.word) +
                                      u".  Please delete this empty stem by going to the lexicon, selecting " +
                                      texts.word + u", scrolling to row " + row +
                                      u", and deleting the stem.  Please make a note of this.");
                    }
                    // The bar closes the stem as the first field of the packed string: "run"
                    // becomes "run|", and the deep form and the forms are appended after the row
                    // loop.
                    value += u"|";
                } else if (value == u" ") {
                    // A lone space in a column other than Roots is held in memory as an empty
                    // text.
                    value.Empty();
                }
                if (column.index == entryIdColumn) {
                    const int id = LeadingInt(value);
                    if (id > lists->HighestEntryID)
                        lists->HighestEntryID = id;
                }
                column.list->SetAt(r, value);
            }
            for (std::size_t n = 0; n < formColumns.size(); ++n) {
                if (formColumns[n] < 0)
                    continue;
                // Only a text that begins with "&" counts as typed, and it is kept with that sign.
                // Any other content of the column is ignored and the form is made from the rules
                // instead. The map key uses the form number from 1, while formColumns counts from
                // 0.
                const CString form = TextOf(rs.GetFieldValue(formColumns[n]));
                if (form.Left(1) == u"&")
                    typedForms[{r, static_cast<int>(n) + 1}] = form;
            }
            // Counted only when the whole row has been read. If the engine throws halfway, the
            // catch below reports it and the rows completed so far still go on to get their forms.
            ++count;
            rs.MoveNext();
        }
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't read the lexicon--Exception: ", e);
    }
    if (count == 0)
        return 0;

    // The forms: the names are read once, every entry then gets its deep form
    // and each form, each form seeing the forms before it.
    std::vector<int> ruleCounts;
    for (int n = 1; n <= forms; ++n)
        ruleCounts.push_back(GetLexicalRuleCount(category, formNames[n - 1], CString()));
    // Making the forms reads rules and form names again and again: one read
    // transaction lets those small reads share one look at the database.
    std::unique_ptr<CDaoTransaction> reading;
    if (forms > 0 && OpenDatabase(CurrentLanguage))
        reading = std::make_unique<CDaoTransaction>(*CurrentDatabase);
    CProgressDlg progress;
    progress.Create();
    progress.SetTitle(u"Loading " + CurrentProjectName() + texts.progress);
    int shown = -1;
    for (int r = 0; r < count; ++r) {
        // Whole-number division makes neighbouring entries share a percentage, and the bar is
        // moved only when it changes. With 250 entries, r = 5, 6 and 7 all give 2, and r = 8 gives
        // 3. The return above for a count of 0 keeps the divisor from being zero.
        const int percent = r * 100 / count;
        if (percent != shown)
            progress.SetPos(shown = percent);
        // A reference into the list, so each appended part is at once visible to
        // GenerateLexicalForm, which gets only the entry's index. Stem "run", deep form "ru" and a
        // first form "ran" grow to "run|ru|ran|". An empty form still adds its bar, which keeps
        // later forms in their places.
        CString& stem = lists->Roots.ElementAt(r);
        stem += lists->DeepForms.GetAt(r) + u"|";
        // A form without rules is empty.
        for (int n = 1; n <= forms; ++n) {
            // A typed form wins over the rules, even when the form has some.
            if (const auto typed = typedForms.find({r, n}); typed != typedForms.end())
                stem += typed->second + u"|";
            else
                stem += (ruleCounts[n - 1] > 0
                                ? GenerateLexicalForm(category, n, r, formNames[n - 1], ruleCounts[n - 1])
                                : CString()) +
                    u"|";
        }
    }
    progress.DestroyWindow();
    if (reading) {
        try {
            reading->Commit();
        } catch (const CDaoException&) {
            // Nothing was written: ending the reading cannot lose anything.
        }
    }
    return count;
}

CString CQM1Doc::GetTargetEntryField(int category, int index, int field)
{
    if (index < 0 || field < 0)
        return CString();
    const CTargetLexicon::Category* lists = TargetLexicon.Get(category);
    // A category number without lists of its own falls back to the user-defined words. They have a
    // text for field 0 only, so any other field gives an empty result.
    if (!lists) {
        const CStringArray& words = TargetLexicon.UserDefinedCategoryList;
        return field == 0 && index < words.GetSize() ? words.GetAt(index) : CString();
    }
    if (!lists->HasSlot(index))
        return CString();
    // These numbers are not the kinds that SetTargetEntryFields takes: 4 is Constituents here but
    // EntryID there, and 5 is EntryID here but GlossFonts there. From 10 upwards the value is cut
    // out of the packed Roots string, so field 12 asks for segment 3.
    switch (field) {
    case 0: return CTargetLexicon::StemOf(lists->Roots.GetAt(index));
    case 1: return lists->Glosses.GetAt(index);
    case 2: return lists->Comments.GetAt(index);
    case 3: return lists->Features.GetAt(index);
    case 4: return lists->Constituents.GetAt(index);
    case 5: return lists->EntryID.GetAt(index);
    case 6: return lists->GlossFonts.GetAt(index);
    case 7: return lists->CommentFonts.GetAt(index);
    case 8: return lists->SemanticDomains.GetAt(index);
    case 9: return lists->DeepForms.GetAt(index);
    default: return CTargetLexicon::SegmentOf(lists->Roots.GetAt(index), field - 9);
    }
}

CString CQM1Doc::GetTargetStemByID(int category, CString entryId)
{
    const CTargetLexicon::Category* lists = TargetLexicon.Get(category);
    if (!lists || entryId.IsEmpty())
        return CString();
    for (int i = 0; i < lists->Count && lists->HasSlot(i); ++i) {
        // IDs are compared as text, so "07" does not find "7". The first match ends the search.
        if (lists->EntryID.GetAt(i) != entryId)
            continue;
        CString result = CTargetLexicon::StemOf(lists->Roots.GetAt(i));
        const CString& constituents = lists->Constituents.GetAt(i);
        if (!constituents.IsEmpty()) {
            // Only the part before "[" belongs to the shown word: stem "give" with constituents
            // "up[x]" gives "give up". Without a bracket the whole text is added.
            const int bracket = constituents.Find(u'[');
            result += u" " + (bracket < 0 ? constituents : constituents.Left(bracket));
        }
        return result;
    }
    return CString();
}

BOOL CQM1Doc::OpenTargetTable(int category)
{
    const CString table = GetTargetTableName(category);
    // On TRUE the table is open as CurrentRecordset, which callers use straight away. A project
    // without the table gives FALSE, which SetTargetEntryFields takes as a case for memory alone.
    return !table.IsEmpty() && OpenDatabase(CurrentLanguage) && TableExists(table) && OpenTableRecordset(table);
}

BOOL CQM1Doc::SetTargetEntryField(int category, int index, int kind, CString value)
{
    return SetTargetEntryFields(category, index, {{kind, value}});
}

BOOL CQM1Doc::SetTargetEntryFields(int category, int index, std::initializer_list<TargetEntryValue> values)
{
    CTargetLexicon::Category* lists = TargetLexicon.Get(category);
    // Indexed by kind, which starts at 1, so slot 0 holds no name. A new kind needs its column
    // here and, if it is also held in memory, a case in memoryOf.
    static const LPCTSTR fields[19] = {nullptr,           u"Glosses",         u"Comments",
                                       u"Features",       u"EntryID",         u"GlossFonts",
                                       u"CommentFonts",   u"SemanticDomains", u"DeepForms",
                                       u"AudioFileTargetText", u"AudioFileEnglishText", u"SampleSentences",
                                       u"UserDefinedFields", u"RelatedLanguageStems", u"FormReferences",
                                       u"Spare 4",        u"Spare 4",         u"Spare 5",
                                       u"AudioFile"};
    if (!lists)
        return FALSE;
    // All the values are checked before the first is written, so one unknown kind or one refused
    // text stops the whole set.
    for (const TargetEntryValue& v : values)
        if (v.kind < 1 || v.kind > TargetEntryAudioFile || !CheckStoredTextLength(v.value))
            return FALSE;
    // The test is for a slot, not for Count, so an entry just being added at the end can be filled
    // before Count has grown.
    if (!lists->HasSlot(index)) {
        CString message;
        message.Format(u"There is no entry %d among the %s: the lexicon holds %d of them.  Nothing was written.",
                       index + 1, Categories[category - 1].word, lists->Capacity);
        AfxMessageBox(message);
        return FALSE;
    }
    // A null result marks a kind that only the table holds, such as 14, FormReferences.
    // keepInMemory passes over those.
    auto memoryOf = [lists](int kind) -> CStringArray* {
        switch (kind) {
        case 1: return &lists->Glosses;
        case 2: return &lists->Comments;
        case 3: return &lists->Features;
        case 4: return &lists->EntryID;
        case 5: return &lists->GlossFonts;
        case 6: return &lists->CommentFonts;
        case 7: return &lists->SemanticDomains;
        case 8: return &lists->DeepForms;
        case 11: return &lists->SampleSentences;
        default: return nullptr;
        }
    };
    // The table first: where the entry has a row, the copy in memory changes
    // only once the row holds the new values. An entry without a row (or a
    // project without the table) lives in memory alone.
    auto keepInMemory = [&]() {
        for (const TargetEntryValue& v : values)
            if (CStringArray* memory = memoryOf(v.kind))
                memory->SetAt(index, v.value);
    };
    // Having no table is not a failure: the values go into the lists and the caller gets TRUE.
    if (!OpenTargetTable(category)) {
        keepInMemory();
        return TRUE;
    }
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        // A row at the count is past the last one: no row is written. All
        // the values go in one update of the row, so none is stored alone.
        WriteRow(rs, index, [&](CDaoRecordset& row) {
            for (const TargetEntryValue& v : values)
                row.SetFieldValue(fields[v.kind], v.value);
        });
        keepInMemory();
        return TRUE;
    } catch (const CDaoException& e) {
        // Ends the pending edit before the message is shown. Memory has not been touched yet, so
        // it still agrees with the unchanged row.
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        return FALSE;
    }
}

void CQM1Doc::AddReferenceToForm(int category, int index, CString formName, int book, int chapter, int verse)
{
    if (index < 0 || !TargetLexicon.Get(category))
        return;
    CString references;
    if (OpenTargetTable(category)) {
        try {
            CDaoRecordset& rs = *CurrentRecordset;
            if (!rs.IsEOF()) {
                rs.MoveLast();
                if (index < rs.GetAbsolutePosition() + 1) {
                    rs.SetAbsolutePosition(index);
                    references = TextOf(rs.GetFieldValue(u"FormReferences"));
                }
            }
        } catch (const CDaoException&) {
        }
    }
    // Every slot of the text ends in "|", and a new text gets two more slots than there are forms:
    // three forms give "|||||".
    if (references.IsEmpty())
        references = CString(u'|', GetLexicalFormCount(category, CString()) + 2);
    int before = 0;
    if (formName == u"Stem") {
        // The property holds one character for each category. For category 2 the text "010" has
        // "1" at index 1, so the stem uses the second slot; without that flag it shares the first
        // slot with the citation form.
        const CString flags = GetStringProperty(21);
        before = category - 1 < flags.GetLength() && flags[category - 1] == u'1' ? 1 : 0;
    } else if (formName != u"Citation Form") {
        before = GetLexicalFormIndex(category, formName) + 1;
    }
    CString leading;
    CString rest = references;
    // Moves the slots before the wanted one into leading, bars included. For "a||b|" and before =
    // 1, leading becomes "a|" and rest "|b|"; the step after the loop then takes an empty slot and
    // leaves "b|" as rest.
    for (int i = 0; i < before; ++i) {
        const int bar = rest.Find(u'|');
        if (bar < 0) {
            leading += rest;
            rest.Empty();
            break;
        }
        leading += rest.Left(bar + 1);
        rest = rest.Mid(bar + 1);
    }
    CString slot;
    const int bar = rest.Find(u'|');
    if (bar < 0) {
        rest.Empty();
    } else {
        slot = rest.Left(bar);
        rest = rest.Mid(bar + 1);
    }
    CString reference;
    reference.Format(u"%d,%d,%d,%d^", CurrentSourceTextType, book, chapter, verse);
    // The "^" put in front of both texts makes only whole references match: "1,2,3,4^" is not
    // found inside "11,2,3,4^". A reference already in the slot is not added again and nothing is
    // written.
    if ((u"^" + slot).Find(u"^" + reference) >= 0)
        return;
    // A lexicon field that no read cache keeps.
    const CGeneratorCachesKept kept(*this);
    // The field is written back whole, with the new reference at the end of its slot and the bar
    // that closes the slot restored.
    SetTargetEntryField(category, index, 14, leading + slot + reference + u"|" + rest);
}

BOOL CQM1Doc::SetTargetEntryTypedForm(int category, int index, int n, CString form)
{
    CTargetLexicon::Category* lists = TargetLexicon.Get(category);
    // The form is stored exactly as given. LoadTargetCategory recognises a typed form only by a
    // leading "&", so a text without it lasts until the next load and is then replaced by what the
    // rules make.
    if (!lists || !lists->HasSlot(index) || n < 1 || !CheckStoredTextLength(form))
        return FALSE;
    const CString field = GetFormFieldName(category, GetLexicalFormName(category, n, CString()));
    const CString table = GetTargetTableName(category);
    if (field.IsEmpty() || !OpenDatabase(CurrentLanguage) || !TableExists(table))
        return FALSE;
    // A new form column and the form typed into it are one change.
    const BOOL stored = ChangeProjectWhole(u"Couldn't update the record--Exception: ", [&] {
        BOOL hasColumn = FALSE;
        try {
            hasColumn = TableExists(table) && TableDefHasField(field);
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't update the record--Exception: ", e);
            return FALSE;
        }
        // The form columns are text fields, as another project's lexicon brings them.
        if (!hasColumn && !CreateField(field, dbText, 255, dbVariableField))
            return FALSE;
        // The recordset is opened after the column has been created, so that its fields include
        // the new one.
        if (!OpenTableRecordset(table))
            return FALSE;
        CDaoRecordset& rs = *CurrentRecordset;
        try {
            // An index past the last row writes nothing and is not treated as an error; the form
            // then goes into memory only.
            WriteRowField(rs, index, field, form);
        } catch (const CDaoException& e) {
            CancelEdit(rs);
            ShowEngineError(u"Couldn't update the record--Exception: ", e);
            return FALSE;
        }
        return TRUE;
    });
    // The packed string is changed only after the whole change has been stored, so a refusal
    // leaves the old form in memory.
    if (!stored)
        return FALSE;
    // The stem string's field n + 1 is form n; its fields each end in "|".
    const CString old = lists->Roots.GetAt(index);
    std::vector<CString> segments;
    // Cuts the string at each bar, empty fields included: "run|ru|ran|" gives "run", "ru" and
    // "ran". The loop ends when no further bar is found.
    for (int start = 0;;) {
        const int bar = old.Find(u'|', start);
        if (bar < 0)
            break;
        segments.push_back(old.Mid(start, bar - start));
        start = bar + 1;
    }
    // Stem and deep form come before the forms, so form n needs n + 2 segments. Setting form 2 to
    // "&saw" in "run|ru|ran|" grows three segments to four and gives "run|ru|ran|&saw|". Segments
    // added in between are empty, and a longer string is never shortened.
    if (segments.size() < static_cast<std::size_t>(n) + 2)
        segments.resize(static_cast<std::size_t>(n) + 2);
    segments[static_cast<std::size_t>(n) + 1] = form;
    CString rebuilt;
    for (const CString& segment : segments)
        rebuilt += segment + u"|";
    lists->Roots.SetAt(index, rebuilt);
    return TRUE;
}
