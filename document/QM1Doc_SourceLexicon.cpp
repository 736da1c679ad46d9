// The source lexicon in memory: the concepts of every category with their
// marks and counts, their loading from the ontology (or a Hebrew or Greek
// lexicon) with the project's own concepts merged in, and single concept
// columns read and written by number.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "document/QM1Doc.h"
#include "document/RecordsetValues.h"
#include "platform/ui.h"
#include "shared/ProgressDlg.h"

namespace {

// One row of the category table below. The mark ranges lie end to end, so each markOffset is the
// offset before it plus the capacity before it: verbs start at 5000 and hold 4000, so adjectives
// start at 9000. Changing one capacity means moving every later offset, and the last range, ending
// at 11700, must still fit in SourceConceptMarkBlock.
struct SourceCategory {
    const char16_t* table;
    const char16_t* singular;
    int capacity;
    // Counted from the start of a block; the same offset serves the occurrence marks and the user
    // marks.
    int markOffset;
    // Where the category's count stands among the eight counts.
    int countSlot;
    const char16_t* ontologyProgress;
};

// Row 0 is a placeholder, so category numbers 1 to 8 index the table directly. The count slots do
// not follow category order: adpositions are category 5 with slot 6, pronouns category 7 with slot
// 4.
const SourceCategory kCategories[CQM1Doc::SourceCategoryCount + 1] = {
    {u"", u"", 0, -1, -1, u""},
    {u"Nouns", u"Noun", 5000, 0, 0, u"Loading Objects ..."},
    {u"Verbs", u"Verb", 4000, 5000, 1, u"Loading Events ..."},
    {u"Adjectives", u"Adjective", 1200, 9000, 2, u"Loading Object Attributes ..."},
    {u"Adverbs", u"Adverb", 900, 10200, 3, u"Loading Event Attributes ..."},
    {u"Adpositions", u"Adposition", 300, 11100, 6, u"Loading Relations ..."},
    {u"Conjunctions", u"Conjunction", 150, 11400, 5, u"Loading Conjunctions ..."},
    {u"Pronouns", u"Pronoun", 50, 11550, 4, u"Loading Pronouns ..."},
    {u"Particles", u"Particle", 100, 11600, 7, u"Loading Particles ..."},
};

bool IsCategory(int category) { return category >= 1 && category <= CQM1Doc::SourceCategoryCount; }

// A column value as the loader keeps it: text as it is, numbers and yes/no
// values as their digits, anything else empty.
CString LoadedText(const COleVariant& v)
{
    CString text;
    switch (v.vt) {
    case VT_BSTR: return v.bstrVal;
    case VT_I2: text.Format(u"%d", static_cast<int>(v.iVal)); return text;
    case VT_I4: text.Format(u"%ld", static_cast<long>(v.lVal)); return text;
    case VT_BOOL: return v.boolVal ? CString(u"1") : CString(u"0");
    default: return CString();
    }
}

// A column of the current row; a column the table lacks reads as empty.
CString ReadColumn(CDaoRecordset& rs, LPCTSTR column)
{
    // Caught here for each column, because an exception that reached the loader's own handler
    // would end the whole load.
    try {
        return LoadedText(rs.GetFieldValue(column));
    } catch (const CDaoException&) {
        return CString();
    }
}

// Leading decimal number of a text, as the C library reads it: blanks and
// a sign first, digits up to the first other character, 0 without digits.
long LeadingLong(const CString& text)
{
    // A character outside ASCII becomes a question mark, which ends the number just as any other
    // non-digit does, so the narrowing cannot produce a false digit.
    std::string narrow;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text[i];
        narrow += c < 128 ? static_cast<char>(c) : '?';
    }
    return std::strtol(narrow.c_str(), nullptr, 10);
}

short LeadingShort(const CString& text) { return static_cast<short>(LeadingLong(text)); }

}  // namespace

// ---- Categories, marks and counts ----------------------------------------

std::function<BOOL(const CString& message)> CQM1Doc::SourceAllocationFails;

// The offset is relative to a block, so for a user mark SourceConceptMarkBlock has to be added to
// it. An unknown category gives -1, which must not be used as an index.
int CQM1Doc::ConceptMarkOffset(int category)
{
    return IsCategory(category) ? kCategories[category].markOffset : -1;
}

CString CQM1Doc::GetSourceConceptTableName(int category)
{
    return IsCategory(category) ? CString(kCategories[category].table) : CString();
}

CString CQM1Doc::GetSourceCategorySingularName(int category)
{
    return IsCategory(category) ? CString(kCategories[category].singular) : CString();
}

// Built from the singular name, so category 1 gives NounHierarchy, while the user tables below
// take the plural, as in Source_UsersNouns.
CString CQM1Doc::GetSourceHierarchyTableName(int category)
{
    return IsCategory(category) ? CString(kCategories[category].singular) + u"Hierarchy" : CString();
}

CString CQM1Doc::GetUserConceptTableName(int category)
{
    return IsCategory(category) ? CString(u"Source_Users") + kCategories[category].table : CString();
}

// Joins the singular name and the source language: nouns with a text type of 3 give
// Noun_Mappings_English, the table that field 15 is read from and written to.
CString CQM1Doc::GetMappingTableName(int category) const
{
    if (!IsCategory(category))
        return CString();
    return CString(kCategories[category].singular) + u"_Mappings_" + GetMappingSourceLanguage();
}

const char16_t* CQM1Doc::GetMappingSourceLanguage() const
{
    return CurrentSourceTextType == 0 ? u"Hebrew" : CurrentSourceTextType <= 2 ? u"Greek" : u"English";
}

// Has to agree with GetMappingSourceLanguage and IsOntologySource on the text types: 0 is Hebrew,
// 1 and 2 are Greek, and those above 2 use the ontology.
CString CQM1Doc::GetSourceConceptDatabaseName() const
{
    if (CurrentSourceTextType == 0)
        return u"HebrewLexicon.mdb";
    if (CurrentSourceTextType == 1 || CurrentSourceTextType == 2)
        return u"GreekLexicon.mdb";
    return OntologyDatabaseName;
}

BOOL CQM1Doc::IsOntologySource() const { return CurrentSourceTextType > 2; }

// ConceptMarkTable holds three parts in a row: the occurrence marks, the user marks, each
// SourceConceptMarkBlock long, and then the eight counts. The verb count is therefore at 2 *
// SourceConceptMarkBlock + 1.
int CQM1Doc::GetSourceConceptCount(int category) const
{
    return IsCategory(category) ? ConceptMarkTable[2 * SourceConceptMarkBlock + kCategories[category].countSlot] : 0;
}

// Clamped so that loops running up to the count stay inside the category's mark range: 5200 nouns
// are stored as 5000, and a negative count as 0.
void CQM1Doc::SetSourceConceptCount(int category, int count)
{
    if (IsCategory(category))
        ConceptMarkTable[2 * SourceConceptMarkBlock + kCategories[category].countSlot] =
            std::clamp(count, 0, kCategories[category].capacity);
}

// The index is checked against the capacity because the ranges touch: noun index 5000 would
// otherwise read the mark of the first verb. Anything out of range reads as 0.
int CQM1Doc::GetOccurrenceMark(int category, int index) const
{
    if (!IsCategory(category) || index < 0 || index >= kCategories[category].capacity)
        return 0;
    return ConceptMarkTable[kCategories[category].markOffset + index];
}

void CQM1Doc::SetOccurrenceMark(int category, int index, int mark)
{
    if (IsCategory(category) && index >= 0 && index < kCategories[category].capacity)
        ConceptMarkTable[kCategories[category].markOffset + index] = mark;
}

// Same layout one block further on: verb 3 is at SourceConceptMarkBlock + 5003. A mark of 1 means
// that the concept came from the project's own table.
int CQM1Doc::GetUserConceptMark(int category, int index) const
{
    if (!IsCategory(category) || index < 0 || index >= kCategories[category].capacity)
        return 0;
    return ConceptMarkTable[SourceConceptMarkBlock + kCategories[category].markOffset + index];
}

void CQM1Doc::SetUserConceptMark(int category, int index, int mark)
{
    if (IsCategory(category) && index >= 0 && index < kCategories[category].capacity)
        ConceptMarkTable[SourceConceptMarkBlock + kCategories[category].markOffset + index] = mark;
}

// Sizes the six parallel lists of each category. Each list is tried by itself: a failure empties
// that list, shows its message and goes on to the next. The capacity is recorded even then, which
// is why UsableSlots looks at the real list sizes as well.
void CQM1Doc::AllocateSourceLexiconArrays()
{
    for (int c = 1; c <= SourceCategoryCount; ++c) {
        const SourceCategory& info = kCategories[c];
        SourceLexiconCapacity[c] = info.capacity;
        const CString name = info.singular;
        const bool adverb = c == 4;
        struct {
            CStringArray& list;
            CString message;
        } lists[] = {
            {SourceConceptNames[c], u"Memory exception for source " + name + u" array."},
            {SourceConceptGlosses[c], u"Memory exception for source " + name + (adverb ? u" Glosses array." : u" Gloss array.")},
            {SourceConceptMappings[c], u"Memory exception for " + name + u" Mappings array."},
            {SourceConceptFeatures[c], u"Memory exception for source " + name + u" Features array."},
            {SourceConceptParentIDs[c], u"Memory exception for source " + name + u" Parent IDs array."},
            {SourceConceptBriefGlosses[c],
             u"Memory exception for source " + name + (adverb ? u" Brief Glosses array." : u" Brief Gloss array.")},
        };
        for (auto& l : lists) {
            try {
                // When the hook is set and returns true for a message, that list takes the same
                // path as one that really ran out of memory.
                if (SourceAllocationFails && SourceAllocationFails(l.message))
                    throw std::bad_alloc();
                l.list.SetSize(info.capacity);
            } catch (const std::bad_alloc&) {
                l.list.RemoveAll();
                AfxMessageBox(l.message);
            }
        }
    }
}

// ---- Loading ----------------------------------------------------------------

namespace {

// The number of slots every list of a category really has: its capacity,
// less when a list could not be sized.
int UsableSlots(const CQM1Doc& doc, int category)
{
    // The smallest size wins because the loader writes the same index into several lists. One list
    // emptied by a failed allocation gives 0 slots, so that category loads no concepts at all.
    INT_PTR slots = doc.SourceLexiconCapacity[category];
    for (const CStringArray* list : {&doc.SourceConceptNames[category], &doc.SourceConceptGlosses[category],
                                     &doc.SourceConceptMappings[category], &doc.SourceConceptFeatures[category],
                                     &doc.SourceConceptParentIDs[category], &doc.SourceConceptBriefGlosses[category]})
        slots = std::min(slots, list->GetSize());
    return static_cast<int>(slots);
}

}  // namespace

namespace {

// The order of concept names by an alphabet: unit by unit by the position of
// each unit among the primary characters (an equivalent, a capital say, at
// its primary's position; a unit not there before every letter), ignored
// characters left out; with every unit alike the shorter name first. A
// name's key is its positions, so names compare as their keys do.
class ConceptNameOrder {
public:
    // With a sorting font type above 0 a letter is two UTF-16 units long, otherwise one. The
    // tables are copied out of the document here, so the object has to be made after the wanted
    // alphabet is loaded and does not follow a later change.
    explicit ConceptNameOrder(const CQM1Doc& doc) : m_unitLength(doc.SortingUnicodeFontType > 0 ? 2 : 1)
    {
        const int units = std::min<int>(doc.SortingUnitCount, doc.SortingPrimaryCharacters.GetSize());
        // emplace keeps the entry that is already there, so a character listed twice keeps its
        // earlier position.
        for (int i = 0; i < units; ++i)
            m_positions.emplace(doc.SortingPrimaryCharacters.GetAt(i).GetString(), i);
        for (int i = 0; i < units && i < doc.SortingEquivalentCharacters.GetSize(); ++i) {
            const CString& equivalents = doc.SortingEquivalentCharacters.GetAt(i);
            // An incomplete unit at the end is left out: with two-character units, five characters
            // give the units at 0 and 2 only.
            for (int k = 0; k + m_unitLength <= equivalents.GetLength(); k += m_unitLength)
                m_positions.emplace(equivalents.Mid(k, m_unitLength).GetString(), i);  // a primary wins
        }
        const CString& ignored = doc.SortingIgnoredCharacters;
        for (int i = 0; i < ignored.GetLength(); ++i)
            m_ignored.insert(ignored[i]);
    }
    // Ignored characters are dropped before the text is cut into units, so they do not shift the
    // pairs of a two-character alphabet. With primaries a, b, c, equivalents A, B, C and an
    // ignored hyphen, the name B-a has the key {1, 0}.
    std::vector<int> Key(const CString& name) const
    {
        std::u16string kept;
        for (int i = 0; i < name.GetLength(); ++i)
            if (!m_ignored.count(name[i]))
                kept += name[i];
        std::vector<int> key;
        for (std::size_t i = 0; i < kept.size(); i += m_unitLength) {
            const auto found = m_positions.find(kept.substr(i, m_unitLength));
            key.push_back(found == m_positions.end() ? -1 : found->second);
        }
        return key;
    }
    // The vector comparison goes position by position, and a key that is the beginning of another
    // comes first: {1, 0} sorts before {1, 0, 2}. A character missing from the alphabet counts as
    // -1 and so comes before position 0.
    static int Compare(const std::vector<int>& a, const std::vector<int>& b)
    {
        return a < b ? -1 : b < a ? 1 : 0;
    }

private:
    int m_unitLength;
    std::unordered_map<std::u16string, int> m_positions;
    // Tested one UTF-16 unit at a time, whatever the unit length is.
    std::set<char16_t> m_ignored;
};

}  // namespace

void CQM1Doc::ShowSourceCapacityReached(int category)
{
    // A list that could not be sized was named when it failed; it holds no
    // concept, and saying it is full would mislead.
    if (UsableSlots(*this, category) < kCategories[category].capacity)
        return;
    CString message;
    message.Format(u"The %s list is full: it holds at most %d concepts, so only the first %d were loaded.",
                   CString(kCategories[category].singular).GetString(), kCategories[category].capacity,
                   UsableSlots(*this, category));
    AfxMessageBox(message);
}

// Works in two passes: the source table is read in row order, then the project's concepts are
// sorted in among them. Returns the number of concepts but does not store it; LoadSourceLexicons
// does that. Slots past the returned number are not cleared and may hold text from an earlier
// load, so readers must go by the count.
int CQM1Doc::LoadSourceLexicon(int category, BOOL mergeUserConcepts)
{
    if (!IsCategory(category))
        return 0;
    const SourceCategory& info = kCategories[category];
    const int slots = UsableSlots(*this, category);
    const CString table = info.table;
    CString progressText;
    if (CurrentSourceTextType == 0)
        progressText = u"Loading Hebrew " + table + u" ...";
    else if (CurrentSourceTextType <= 2)
        progressText = u"Loading Greek " + table + u" ...";
    else
        progressText = info.ontologyProgress;

    // Cleared over the whole capacity, since an earlier load may have been longer. A mark left
    // behind would make an ontology concept pass for a user concept and send its reads to the
    // wrong table.
    for (int i = 0; i < info.capacity; ++i)
        SetUserConceptMark(category, i, 0);

    int count = 0;
    bool full = false;
    std::unique_ptr<CProgressDlg> progress = std::make_unique<CProgressDlg>();
    // The order in which this query gives its rows becomes the order of the list. OpenConceptRow
    // later finds a concept by its row number in the same kind of query, so a sort or a filter
    // added here alone would make columns come from the wrong concepts.
    if (OpenDatabase(GetSourceConceptDatabaseName()) && TableExists(table) &&
        OpenQueryRecordset(table, u"SELECT * FROM " + table)) {
        CDaoRecordset& rs = *CurrentRecordset;
        try {
            const long n = RowCount(rs);
            if (n > 0) {
                progress->Create();
                progress->SetTitle(progressText);
                int shown = -1;
                for (long j = 0; j < n && !rs.IsEOF(); ++j) {
                    // Tested before a row is stored, so a table with exactly as many rows as slots
                    // is not reported as full: 5000 nouns end the loop normally, and only a 5001st
                    // sets the flag.
                    if (count >= slots) {
                        full = true;
                        break;
                    }
                    // The bar is drawn anew only when its percentage changes.
                    const int percent = static_cast<int>(static_cast<double>(j) * 100.0 / static_cast<double>(n));
                    if (percent != shown) {
                        progress->SetPos(percent);
                        shown = percent;
                    }
                    SourceConceptNames[category].SetAt(count, ReadColumn(rs, u"Roots"));
                    SourceConceptGlosses[category].SetAt(count, ReadColumn(rs, u"LN Gloss"));
                    SourceConceptFeatures[category].SetAt(count, ReadColumn(rs, u"Categories"));
                    SourceConceptParentIDs[category].SetAt(count, ReadColumn(rs, u"ParentID"));
                    SourceConceptBriefGlosses[category].SetAt(count, ReadColumn(rs, u"Brief Gloss"));
                    // Counted once its columns are stored, so if MoveNext throws, the row just
                    // read is still part of the result.
                    ++count;
                    rs.MoveNext();
                }
            }
        } catch (const CDaoException& e) {
            // The concepts read up to the error are kept, and the user concepts are still merged
            // into them.
            ShowEngineError(u"Couldn't open recordset--Exception: ", e);
        }
    }
    // The window is created only when the table has rows, so there may be none to destroy. It is
    // closed before the message about a full list appears.
    if (progress->GetSafeHwnd())
        progress->DestroyWindow();
    progress.reset();
    if (full)
        ShowSourceCapacityReached(category);

    // Project concepts are merged into the ontology only; a Hebrew or Greek lexicon stays as it
    // was read, with all its user marks 0.
    if (!mergeUserConcepts || !IsOntologySource())
        return count;

    // User concepts are sorted in by the ontology's alphabet; the project's
    // comes back afterwards whatever happened here.
    LoadAlphabet(FALSE);
    const CString userTable = GetUserConceptTableName(category);
    // A list that overflowed in the first pass has no room, so the project table is not even
    // opened and the message is not shown twice.
    if (!full && OpenDatabase(CurrentLanguage) && TableExists(userTable) && OpenTableRecordset(userTable)) {
        CDaoRecordset& rs = *CurrentRecordset;
        try {
            const long m = RowCount(rs);
            // Each name's sort key is worked out once; keys move with their
            // concepts.
            const ConceptNameOrder order(*this);
            // Runs parallel to the lists: keys[i] belongs to the concept at i. Every insertion
            // below has to be made here too, or later roots are compared with the wrong names.
            std::vector<std::vector<int>> keys;
            if (m > 0) {
                keys.reserve(static_cast<std::size_t>(slots));
                for (int i = 0; i < count; ++i)
                    keys.push_back(order.Key(SourceConceptNames[category].GetAt(i)));
            }
            CStringArray* lists[] = {&SourceConceptNames[category],    &SourceConceptGlosses[category],
                                     &SourceConceptMappings[category], &SourceConceptFeatures[category],
                                     &SourceConceptParentIDs[category], &SourceConceptBriefGlosses[category]};
            for (long r = 0; r < m && !rs.IsEOF(); ++r) {
                // A list that the ontology filled exactly arrives here with no slot left. The
                // check also guarantees that slot number count exists for the shift below.
                if (count >= slots) {
                    full = true;
                    break;
                }
                const CString root = ReadColumn(rs, u"Roots");
                std::vector<int> key = order.Key(root);
                // The first entry that sorts after the root; entries that
                // sort alike do not stop the search.
                int j = 0;
                // With entry keys {1}, {3}, {3}, {5} a root with key {3} goes to place 3, after
                // its equals. The search is linear and stops at the first larger entry, so it does
                // not need the ontology rows to be sorted, and their order among themselves never
                // changes.
                while (j < count && ConceptNameOrder::Compare(keys[j], key) != 1)
                    ++j;
                // Goes from the end down so that each text is moved on before its slot is
                // overwritten: with three entries and j at 1, entry 2 goes to 3 and then entry 1
                // to 2.
                for (CStringArray* list : lists)
                    for (int k = count; k > j; --k)
                        list->SetAt(k, std::move(list->ElementAt(k - 1)));
                // The marks go by index, so they have to move with their concepts; otherwise a
                // user concept inserted earlier would lose its mark to a neighbour.
                for (int k = count; k > j; --k)
                    SetUserConceptMark(category, k, GetUserConceptMark(category, k - 1));
                keys.insert(keys.begin() + j, std::move(key));
                SourceConceptNames[category].SetAt(j, root);
                SourceConceptGlosses[category].SetAt(j, ReadColumn(rs, u"LN Gloss"));
                SourceConceptMappings[category].SetAt(j, ReadColumn(rs, u"Mappings"));
                // The features and the brief gloss are emptied on purpose: the slot last belonged
                // to another concept or to an earlier load, whose text must not show up under the
                // new root.
                SourceConceptFeatures[category].SetAt(j, CString());
                SourceConceptParentIDs[category].SetAt(j, ReadColumn(rs, u"ParentID"));
                SourceConceptBriefGlosses[category].SetAt(j, CString());
                SetUserConceptMark(category, j, 1);
                ++count;
                rs.MoveNext();
            }
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't open recordset--Exception: ", e);
        }
        if (full)
            ShowSourceCapacityReached(category);
    }
    LoadAlphabet(TRUE);
    return count;
}

// The count is set only after a category has loaded. Until then GetSourceConceptCount still gives
// the number from before, so code called during a load must not rely on it.
void CQM1Doc::LoadSourceLexicons()
{
    for (int c = 1; c <= SourceCategoryCount; ++c)
        SetSourceConceptCount(c, LoadSourceLexicon(c, TRUE));
}

// Counts rows without loading them. With 3000 source rows and 12 project rows, which 0 gives 3000,
// 1 gives 3012 and 2 gives 12. Hebrew and Greek sources have no project rows, so 1 gives the
// source rows alone and 2 gives 0. The result is not limited to the capacity of the lists.
int CQM1Doc::LoadSourceLexiconTable(int category, int which)
{
    if (!IsCategory(category))
        return 0;
    // The lexicon file is looked for where it is opened from, the program
    // folder: a count of 0 for a lexicon that loads would leave the mapping
    // rows out of line with its concepts.
    if (!IsOntologySource() && !AfxFileExists(AfxResolveNoCase(GetProgramFolder() + GetSourceConceptDatabaseName())))
        return 0;
    const CString table = kCategories[category].table;
    long rows = 0;
    if (which != 2) {
        if (!OpenDatabase(GetSourceConceptDatabaseName()) || !TableExists(table) ||
            !OpenQueryRecordset(table, u"SELECT * FROM " + table))
            return 0;
        try {
            rows = RowCount(*CurrentRecordset);
        } catch (const CDaoException&) {
            rows = 0;
        }
        // An empty or unreadable source table ends the count here with 0, for which 1 as well,
        // before the project table is looked at.
        if (rows == 0 || which == 0)
            return static_cast<int>(rows);
    }
    if (!IsOntologySource())
        return which == 1 ? static_cast<int>(rows) : 0;
    long users = 0;
    const CString userTable = GetUserConceptTableName(category);
    if (OpenDatabase(CurrentLanguage) && TableExists(userTable) && OpenTableRecordset(userTable)) {
        try {
            users = RowCount(*CurrentRecordset);
        } catch (const CDaoException&) {
            users = 0;
        }
    }
    return static_cast<int>(which == 1 ? rows + users : users);
}

// ---- Queries over the lists ---------------------------------------------------

int CQM1Doc::IsUserSourceConcept(int category, int index)
{
    // Codes 11 to 18 stand for categories 1 to 8 in the view of marked concepts. Only the code is
    // converted: the index must already be a place in the full list. Code 19 becomes 9, which is
    // no category and gives 0.
    if (category > 10 && category < 20)
        category -= 10;
    return GetUserConceptMark(category, index) == 1 ? 1 : 0;
}

// The result is both stored in name and returned. The index is checked against the size of the
// list, not the count, so a slot past the count gives whatever text it holds.
CString CQM1Doc::GetSourceConceptName(CString& name, int category, int index)
{
    name.Empty();
    if (IsCategory(category) && index >= 0 && index < SourceConceptNames[category].GetSize())
        name = SourceConceptNames[category].GetAt(index);
    return name;
}

// Goes by the occurrence marks, not the user marks: SourceSubsetCounts gets the number of concepts
// marked 1. It is not kept up to date by SetOccurrenceMark, so it has to run again after marks
// change.
void CQM1Doc::CountUserSourceConcepts()
{
    for (int c = 1; c <= SourceCategoryCount; ++c) {
        SourceSubsetCounts[c] = 0;
        for (int i = 0; i < GetSourceConceptCount(c); ++i)
            if (GetOccurrenceMark(c, i) == 1)
                ++SourceSubsetCounts[c];
    }
}

// Every field is followed by the separator, the last one and empty ones included, so a field's
// place in the record gives its number. SetConceptFields takes the record apart by the same rule;
// the range 1 to 14 and the separator must stay alike in both.
CString CQM1Doc::GetSourceConceptRecord(CString& record, int category, int row)
{
    record.Empty();
    for (int field = 1; field <= 14; ++field)
        record += GetSourceConceptField(category, row, field) + u"~!@#";
    return record;
}

// Clears only up to the present count, so it should run while that count still covers the marks
// that were set.
void CQM1Doc::ClearConceptMarks()
{
    for (int c = 1; c <= SourceCategoryCount; ++c)
        for (int i = 0; i < GetSourceConceptCount(c); ++i)
            SetOccurrenceMark(c, i, 0);
}

// Turns a place in the merged list into a row of the source table by taking off the user concepts
// before it. With user concepts at 2 and 5, index 6 is row 4. This holds because merging keeps the
// source rows in their own order. For a user concept the result means nothing; ResolveConceptRow
// tests for that first.
int CQM1Doc::ToVisibleConceptIndex(int category, int index)
{
    if (!IsCategory(category))
        return index;
    const int end = std::min(index, GetSourceConceptCount(category));
    int row = index;
    for (int r = 0; r < end; ++r)
        if (GetUserConceptMark(category, r) == 1)
            --row;
    return row;
}

// Adds a row to the project's table only; the lists in memory do not show the concept until the
// category is loaded again. Returns 1 when the row is written, otherwise -1.
int CQM1Doc::AddSourceUserWord(int category, CString root, CString gloss, CString level)
{
    const CString table = GetUserConceptTableName(category);
    if (table.IsEmpty() || !OpenDatabase(CurrentLanguage) || !TableExists(table) || !OpenTableRecordset(table))
        return -1;
    try {
        CurrentRecordset->AddNew();
        CurrentRecordset->SetFieldValue(u"Roots", COleVariant(root));
        CurrentRecordset->SetFieldValue(u"LN Gloss", COleVariant(gloss));
        // The level is stored as its leading number: 2b is stored as 2, and an empty text as 0.
        CurrentRecordset->SetFieldValue(u"Level", COleVariant(LeadingShort(level)));
        CurrentRecordset->Update();
        return 1;
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't add a new record--Exception: ", e);
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Failed to add a new record--Memory exception thrown.");
    }
    // Reached only after a failure; closing the recordset drops the row that was begun but not
    // written.
    CloseRecordset();
    return -1;
}

// ---- Concept columns by number ------------------------------------------------

CString CQM1Doc::GetSourceConceptColumnName(int field)
{
    // The position in this list is the field number used by the readers and writers below, which
    // treat 1, 6, 13 and 15 to 18 specially. Inserting or reordering a name would make them reach
    // the wrong column.
    static const char16_t* const names[] = {
        u"Roots",     u"LN Gloss",    u"LN Definition", u"LN Note",  u"LN Tag",
        u"Occurrences", u"LN Sense",  u"LN Base",       u"Comments", u"Glosses",
        u"Categories", u"Examples",   u"Exhaustive Examples", u"Level", u"Expansion Rule",
        u"Thing-Thing Relationships", u"ParentID", u"Brief Gloss", u"Kavel",
    };
    return field >= 0 && field <= 18 ? CString(names[field]) : CString();
}

namespace {

// A column value as the column reader gives it.
CString ColumnText(const COleVariant& v)
{
    CString text;
    switch (v.vt) {
    case VT_BSTR: return v.bstrVal;
    case VT_I2: text.Format(u"%d", static_cast<int>(v.iVal)); return text;
    case VT_BOOL: return v.boolVal ? CString(u"1") : CString(u"0");
    default: return CString();
    }
}

}  // namespace

// Turns a place in the merged list into a database, a table and a row there. TRUE means only that
// the index is valid: row may still lie outside the table, which OpenConceptRow then refuses.
BOOL CQM1Doc::ResolveConceptRow(int category, int index, CString& database, CString& table, int& row)
{
    if (!IsCategory(category) || index < 0 || index >= SourceLexiconCapacity[category])
        return FALSE;
    if (IsUserSourceConcept(category, index)) {
        database = CurrentLanguage;
        table = GetUserConceptTableName(category);
        row = FindUserConceptRow(category, index);
        return TRUE;
    }
    database = GetSourceConceptDatabaseName();
    table = kCategories[category].table;
    row = ToVisibleConceptIndex(category, index);
    return TRUE;
}

// On TRUE the current recordset stands on the wanted row, ready to be read or edited. Opening
// another recordset afterwards loses that place, so callers use it at once.
BOOL CQM1Doc::OpenConceptRow(const CString& database, const CString& table, int row)
{
    if (row < 0 || !OpenDatabase(database) || !TableExists(table) ||
        !OpenQueryRecordset(table, u"SELECT * FROM " + QuotedTableName(table)))
        return FALSE;
    try {
        CDaoRecordset& rs = *CurrentRecordset;
        const long n = RowCount(rs);
        if (row >= n)
            return FALSE;
        // Move counts from the current row, so row 0 needs no move.
        if (row > 0)
            rs.Move(row);
        return TRUE;
    } catch (const CDaoException&) {
        return FALSE;
    }
}

// Access SQL takes a name in brackets as it stands, so a table name with a blank or a reserved
// word in it still works after FROM.
CString CQM1Doc::QuotedTableName(const CString& table)
{
    CString quoted = u"[";
    quoted += table;
    quoted += u"]";
    return quoted;
}

// With codes 1 to 8 row is a place in the merged list; with 11 to 18 it is a place among the
// concepts whose occurrence mark is 1. Whatever cannot be read gives an empty text, so a caller
// cannot tell a failure from an empty column.
CString CQM1Doc::GetSourceConceptField(int category, int row, int field)
{
    if (row < 0)
        return CString();
    // Field 15 belongs to the nouns seen as nouns (code 1) only.
    const int code = category;
    int index = row;
    if (category >= 11 && category <= 18) {
        category -= 10;
        index = -1;
        int seen = 0;
        // The counter goes up only for a marked concept, because the mark is tested first. With
        // marks at 4, 9 and 12, row 1 stops at the second one and gives index 9.
        for (int i = 0; i < GetSourceConceptCount(category); ++i)
            if (GetOccurrenceMark(category, i) == 1 && ++seen == row + 1) {
                index = i;
                break;
            }
        if (index < 0)
            return CString();
    } else if (!IsCategory(category)) {
        return CString();
    }
    if (field < 1 || field > 18)
        return CString();
    const bool ontology = IsOntologySource();
    // The Hebrew and Greek lexicons are not asked for these fields: level and parent are answered
    // with 0, and the next two fields with an empty text.
    if (!ontology && (field == 13 || field == 16))
        return u"0";
    if (!ontology && (field == 17 || field == 18))
        return CString();
    CString database, table;
    int storedRow = -1;
    if (!ResolveConceptRow(category, index, database, table, storedRow))
        return CString();
    const bool user = IsUserSourceConcept(category, index) == 1;
    // Of a project concept only the gloss and the level are read from its table; the other fields
    // come back empty without a query.
    if (user && field != 1 && field != 13)
        return CString();
    if (field == 15) {
        if (code != 1 || !ontology)
            return CString();
        // The row number is kept while the table changes, so row 7 of Noun_Mappings_English must
        // belong to row 7 of Nouns. Project concepts never get here, as field 15 was turned away
        // above.
        database = CurrentLanguage;
        table = u"Noun_Mappings_English";
    }
    if (!OpenConceptRow(database, table, storedRow))
        return CString();
    try {
        return ColumnText(CurrentRecordset->GetFieldValue(GetSourceConceptColumnName(field)));
    } catch (const CDaoException&) {
        return CString();
    }
}

// Here a code of 11 to 18 changes only the category: index stays a place in the merged list and is
// not counted among marked concepts as in GetSourceConceptField. Only the database row is written;
// the lists in memory keep their old text.
BOOL CQM1Doc::SetSourceConceptField(int category, int index, int field, CString value)
{
    value = value.Left(99999);
    const int code = category;
    if (category >= 11 && category <= 18)
        category -= 10;
    if (!IsCategory(category) || field < 0 || field > 17)
        return FALSE;
    CString database, table;
    int storedRow = -1;
    if (!ResolveConceptRow(category, index, database, table, storedRow))
        return FALSE;
    // A project's own concept keeps only the columns its Source_Users row
    // has that the views write: gloss, level and place in the hierarchy (a
    // tree move must survive a reload).
    const bool user = IsUserSourceConcept(category, index) == 1;
    // A field that a project concept does not keep counts as done, so a caller writing a whole
    // record gets no failure for it.
    if (user && field != 1 && field != 13 && field != 16)
        return TRUE;
    if (field == 15) {
        if (code != 1 || !IsOntologySource() || user)
            return user ? TRUE : FALSE;
        database = CurrentLanguage;
        table = u"Noun_Mappings_English";
    }
    if (!OpenConceptRow(database, table, storedRow))
        return FALSE;
    try {
        CDaoRecordset& rs = *CurrentRecordset;
        rs.Edit();
        // LN Sense is written as a number, so a text such as 3a is stored as 3.
        if (field == 6)
            rs.SetFieldValue(u"LN Sense", COleVariant(LeadingShort(value)));
        else if (field == 13 && value.IsEmpty())
            rs.SetFieldValueNull(u"Level");  // an empty text is no level, not an error
        else if (field == 13 && user)
            rs.SetFieldValue(u"Level", COleVariant(LeadingShort(value)));  // the users' column is a number
        else
            rs.SetFieldValue(GetSourceConceptColumnName(field), COleVariant(value));
        rs.Update();
        return TRUE;
    } catch (const CDaoException& e) {
        // A value the engine refuses is not silently lost.
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        // Ends the edit that was begun. Cancelling can throw as well, for instance when Edit
        // itself had failed, and the first error has already been shown.
        try {
            CurrentRecordset->CancelUpdate();
        } catch (const CDaoException&) {
        }
        return FALSE;
    }
}

// Here row is a row of the source table itself, not a place in the merged list, so a caller with a
// list index has to convert it with ToVisibleConceptIndex first. The column goes by name, and
// project concepts cannot be reached this way.
void CQM1Doc::SetSourceEntryField(int category, int row, CString column, CString value)
{
    if (!IsCategory(category) || !CheckStoredTextLength(value))
        return;
    const CString table = kCategories[category].table;
    if (!OpenConceptRow(GetSourceConceptDatabaseName(), table, row))
        return;
    try {
        CurrentRecordset->Edit();
        CurrentRecordset->SetFieldValue(column, COleVariant(value));
        CurrentRecordset->Update();
    } catch (const CDaoException& e) {
        // A value the engine refuses is not silently lost.
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        try {
            CurrentRecordset->CancelUpdate();
        } catch (const CDaoException&) {
        }
    }
}

// Takes apart a record made by GetSourceConceptRecord. When the separators run out, the remaining
// fields are written as empty texts, so a record with three parts blanks fields 4 to 14. Each
// field is saved by itself, so one that fails does not hold back the others.
void CQM1Doc::SetConceptFields(int category, int index, CString record)
{
    for (int field = 1; field <= 14; ++field) {
        const int separator = record.Find(u"~!@#");
        CString text;
        if (separator >= 0) {
            text = record.Left(separator);
            // The separator is four characters long; the rest of the record starts behind it.
            record = record.Mid(separator + 4);
        }
        SetSourceConceptField(category, index, field, text);
    }
}

// Counts the equal names directly before the concept: with the same name at 5, 6 and 7, index 7
// gets C. This relies on equal names standing next to each other, as only neighbours are compared.
// An index out of range gives A.
CString CQM1Doc::GetConceptSenseLetter(int category, int index)
{
    char16_t letter = u'A';
    if (IsCategory(category) && index >= 0 && index < SourceConceptNames[category].GetSize()) {
        const CString& name = SourceConceptNames[category].GetAt(index);
        for (int i = index - 1; i >= 0 && SourceConceptNames[category].GetAt(i) == name; --i)
            ++letter;
    }
    return CString(letter);
}

// Climbs from a group to its ancestors, putting each name in front of the path. Bird under Animal
// gives "Animal -> Bird -> ", with the arrow at the end as well. It opens no database, so the one
// with the hierarchy table must already be open.
CString CQM1Doc::GetHierarchyPath(int category, CString groupId)
{
    if (category >= 11 && category <= 18)
        category -= 10;
    CString path;
    if (!IsCategory(category))
        return path;
    const CString table = GetSourceHierarchyTableName(category);
    // An empty id starts the walk at group 1. Further up, a missing parent reads as 0 and ends the
    // loop.
    long group = groupId.IsEmpty() ? 1 : LeadingLong(groupId);
    // A parent chain that comes back to a group already on the path ends the
    // walk there rather than going round for ever.
    std::set<long> visited;
    while (group >= 1 && visited.insert(group).second) {
        if (!OpenQueryRecordset(table, u"SELECT * FROM " + QuotedTableName(table) + u" WHERE ID=?",
                                {COleVariant(group)}))
            return path;
        CDaoRecordset& rs = *CurrentRecordset;
        try {
            if (rs.IsEOF())
                return path;
            // The parent is read before the path is changed, so if that fails, the path returned
            // holds only the groups before this one.
            const CString parent = ColumnText(rs.GetFieldValue(u"ParentID"));
            path = ColumnText(rs.GetFieldValue(u"GroupName")) + u" -> " + path;
            group = LeadingLong(parent);
        } catch (const CDaoException&) {
            return path;
        }
    }
    return path;
}

// ---- Constituent keys of the target entries --------------------------------

namespace {

// A constituent text is name "[" key "]": the name is empty without "[", the
// key is taken from the whole text without "[" and is empty without a "]"
// after it.
void SplitConstituent(const CString& text, CString& name, CString& key)
{
    // For example dog[12] gives dog and 12, dog[12 gives dog and an empty key, 12] gives an empty
    // name and 12, and plain dog leaves both empty.
    const int open = text.Find(u'[');
    name = open < 0 ? CString() : text.Left(open);
    key = open < 0 ? text : text.Mid(open + 1);
    const int close = key.Find(u']');
    key = close < 0 ? CString() : key.Left(close);
}

// Adds "|item|" to a list of items each followed by "|" unless it is there.
void AddDistinctEnclosed(CString& list, const CString& item)
{
    // The search includes the bars on both sides, so 12 is not taken for present in |123|. Adding
    // b to |a| gives |a|b|, where neighbours share one bar.
    const CString enclosed = u"|" + item + u"|";
    if (list.IsEmpty())
        list = enclosed;
    else if (list.Find(enclosed) < 0)
        list += item + u"|";
}

}  // namespace

// Counts different keys, not entries. Texts without a readable key all share the empty key and
// together add one to the result; entries with no text add nothing.
int CQM1Doc::CountConstituentTags(int category)
{
    const CTargetLexicon::Category* entries = TargetLexicon.Get(category);
    if (!entries)
        return 0;
    std::set<std::u16string> tags;
    const int count = std::min<int>(entries->Count, entries->Constituents.GetSize());
    for (int i = 0; i < count; ++i) {
        const CString& text = entries->Constituents.GetAt(i);
        if (text.IsEmpty())
            continue;
        CString name, key;
        SplitConstituent(text, name, key);
        tags.insert(key.GetString());
    }
    return static_cast<int>(tags.size());
}

// The text is not used, so the result is the number of different keys in the whole category.
int CQM1Doc::CountCategoryEntriesMatching(int category, CString /*text*/)
{
    return CountConstituentTags(category);
}

BOOL CQM1Doc::AppendConceptFeatureValue(int category, TCHAR valueCode)
{
    CTargetLexicon::Category* entries = TargetLexicon.Get(category);
    if (!entries)
        return FALSE;
    const int count = std::min<int>(entries->Count, entries->Features.GetSize());
    // The new texts are made before the database is touched, so the rows and the memory later get
    // exactly the same values.
    std::vector<CString> features;
    features.reserve(count);
    for (int i = 0; i < count; ++i)
        features.push_back(entries->Features.GetAt(i) + CString(valueCode));
    // Every entry takes the code in one change, or none does: a code on some
    // entries only would shift every code after it. Memory follows once the
    // rows hold the codes; an entry without a row lives in memory alone.
    if (!OpenDatabase(CurrentLanguage))
        return FALSE;
    if (count == 0)
        return TRUE;
    std::unique_ptr<CDaoTransaction> change = BeginChange(u"Couldn't update the record--Exception: ");
    if (!change)
        return FALSE;
    // A table that cannot be opened (said) takes no code, so memory takes none.
    if (!OpenTargetTable(category))
        return FALSE;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        // Rows and entries are paired by position, so OpenTargetTable must give the rows in the
        // order of the entries in memory.
        for (int i = 0; !rs.IsEOF() && i < count; rs.MoveNext(), ++i) {
            rs.Edit();
            rs.SetFieldValue(u"Features", features[i]);
            rs.Update();
        }
        // The recordset is closed before the commit; memory is changed only after both have gone
        // through.
        CloseRecordset();
        change->Commit();
    } catch (const CDaoException& e) {
        // An edit still pending is cancelled and the recordset closed before the transaction is
        // given up uncommitted; the message comes last, when nothing is left open behind it.
        if (CurrentRecordset && CurrentRecordset->GetEditMode() != dbEditNone)
            CurrentRecordset->CancelUpdate();
        CloseRecordset();
        change.reset();
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        return FALSE;
    }
    for (int i = 0; i < count; ++i)
        entries->Features.SetAt(i, features[i]);
    return TRUE;
}

// Collects, over all target categories, the different names that stand before the given key. The
// bar in front is cut off at the end and the one behind stays, so two finds read dog|cat| and none
// gives an empty text.
CString CQM1Doc::FindConceptsByKey(CString key)
{
    CString result;
    for (int c = 1; c <= CTargetLexicon::CategoryCount; ++c) {
        const CTargetLexicon::Category* entries = TargetLexicon.Get(c);
        const int count = std::min<int>(entries->Count, entries->Constituents.GetSize());
        for (int i = 0; i < count; ++i) {
            const CString& text = entries->Constituents.GetAt(i);
            if (text.IsEmpty())
                continue;
            CString name, itsKey;
            SplitConstituent(text, name, itsKey);
            if (itsKey == key)
                AddDistinctEnclosed(result, name);
        }
    }
    return result.Left(1) == u"|" ? result.Mid(1) : result;
}

// The text is not used: the result lists every different key of all the target categories, in the
// same form as FindConceptsByKey.
CString CQM1Doc::FindKeysByConcept(CString /*text*/)
{
    CString result;
    for (int c = 1; c <= CTargetLexicon::CategoryCount; ++c) {
        const CTargetLexicon::Category* entries = TargetLexicon.Get(c);
        const int count = std::min<int>(entries->Count, entries->Constituents.GetSize());
        for (int i = 0; i < count; ++i) {
            const CString& text = entries->Constituents.GetAt(i);
            if (text.IsEmpty())
                continue;
            CString name, key;
            SplitConstituent(text, name, key);
            AddDistinctEnclosed(result, key);
        }
    }
    return result.Left(1) == u"|" ? result.Mid(1) : result;
}

// Adds up the counts of the categories, so a key found in two categories counts twice. The text is
// handed on but does not change the result.
int CQM1Doc::CountSourceWordsMatching(CString text)
{
    int sum = 0;
    for (int c = 1; c <= CTargetLexicon::CategoryCount; ++c)
        sum += CountCategoryEntriesMatching(c, text);
    return sum;
}
