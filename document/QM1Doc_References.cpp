// Stored references (one number per source-text type in "|"-ended lists)
// and the passage lists of the generation, problem and search screens.
#include "document/QM1Doc.h"

#include <algorithm>

#include "document/SettingsRow.h"
#include "shared/TextParts.h"
#include "platform/ui.h"
#include "document/ReferenceUtils.h"

namespace {

// Stores the references and passage lists as text fields of the settings row, reached through
// CSettingsRow. The reference getters and setters hand matching arrays of field names and values
// to ReadSlots and WriteSlots, which read or replace one slot in each field's list. Passage lists
// are stored whole, except that SearchTexts holds three parts, each ended by "*", of which the one
// for CurrentSourceTextType is read or replaced. ScanPassageListText follows the MultiTexts list
// into the tables of saved texts and collects the verses that have residue for an audience.
const char16_t* const kDefaultSlots = u"1|1|1|1|1|1|";
// One slot per source-text type, 0 to 7.
const int kLastSlot = 7;

// Names and values are paired by position, so the order here must match the braced lists in the
// getters and setters. The template parameter N checks the count, not the order.
const char16_t* const kReadingFields[] = {u"Book", u"Chapter", u"BeginningVerse", u"EndingVerse"};
const char16_t* const kDevelopmentFields[] = {u"DevelopmentBook", u"DevelopmentChapter", u"DevelopmentVerse"};
const char16_t* const kRangeFields[] = {u"StartBook", u"StartChapter", u"StartVerse",
                                        u"EndBook",   u"EndChapter",   u"EndVerse"};

// The slot list of a field of the open settings row.
CString SlotList(CQM1Doc& doc, LPCTSTR field)
{
    const COleVariant value = CSettingsRow::Value(doc, field);
    // The default has six items, yet slots 6 and 7 work with it too, since ReadSlot gives 1 past
    // the end.
    return value.IsText() ? value.bstrVal : CString(kDefaultSlots);
}

// Item `slot` of a slot list: an item that no "|" ends, and one past the
// end, read as 1, and so does anything below 1.
int ReadSlot(CString list, int slot)
{
    // For "3|5|7|" and slot 1, one pass leaves "5|7|" and the result is 5. For slot 3 the list has
    // run empty, no bar is found, and the result is 1.
    for (int i = 0; i < slot; ++i) {
        const int bar = list.Find(u'|');
        if (bar >= 0)
            list = list.Mid(bar + 1);
    }
    const int bar = list.Find(u'|');
    const int value = bar >= 0 ? LeadingNumber(list.Left(bar)) : 0;
    return value < 1 ? 1 : value;
}

// The list with item `slot` replaced; missing items before it become "1|",
// so every other slot reads what it read before.
CString WriteSlot(CString list, int slot, int value)
{
    // Writing 9 to slot 2 of "3|" copies "3|", adds "1|" for the missing slot 1 and gives
    // "3|1|9|".
    CString copied;
    for (int i = 0; i < slot; ++i) {
        const int bar = list.Find(u'|');
        if (bar >= 0) {
            copied += list.Left(bar + 1);
            list = list.Mid(bar + 1);
        } else {
            copied += u"1|";
        }
    }
    const int bar = list.Find(u'|');
    // Drops the old item with its bar. A remainder without a bar stays behind the new item, where
    // it still reads as 1.
    if (bar >= 0)
        list = list.Mid(bar + 1);
    CString number;
    number.Format(u"%d|", value);
    return copied + number + list;
}

template <std::size_t N>
void ReadSlots(CQM1Doc& doc, const char16_t* const (&fields)[N], int* const (&out)[N], int slot)
{
    // Returns without touching the outputs, so callers set their defaults beforehand.
    if (slot > kLastSlot || !CSettingsRow::Open(doc, CString(), false))
        return;
    for (std::size_t i = 0; i < N; ++i)
        *out[i] = ReadSlot(SlotList(doc, fields[i]), slot);
}

// One edit for the whole group: a row that cannot be opened keeps all of it.
template <std::size_t N>
BOOL WriteSlots(CQM1Doc& doc, const char16_t* const (&fields)[N], const int (&values)[N], int slot)
{
    if (slot < 0)
        return FALSE;
    if (slot > kLastSlot) {
        CString message;
        message.Format(u"There are only %d source text types, so the reference of type %d was not stored.",
                       kLastSlot + 1, slot);
        AfxMessageBox(message);
        return FALSE;
    }
    if (!CSettingsRow::Open(doc, CString(), false))
        return FALSE;
    std::vector<std::pair<LPCTSTR, COleVariant>> written;
    // Each new list is built from the stored one, so the references of the other source-text types
    // are carried over.
    for (std::size_t i = 0; i < N; ++i)
        written.emplace_back(fields[i], COleVariant(WriteSlot(SlotList(doc, fields[i]), slot, values[i])));
    return CSettingsRow::Write(doc, written, false);
}

// Passage lists.
const int kMaxPassageList = 24999;

// Kinds 1 and 4 share a field name but not a database: GetPassageList and SetPassageList send kind
// 4 to the ontology. A kind other than 1, 2 or 4 means SearchTexts.
LPCTSTR PassageListField(int kind)
{
    return kind == 1 || kind == 4 ? u"MultiTexts" : kind == 2 ? u"ProblemTexts" : u"SearchTexts";
}

// The part of `SearchTexts` that belongs to a source-text type: the Hebrew,
// the Greek and the English-based texts.
int SearchPart(int sourceTextType) { return sourceTextType <= 0 ? 0 : sourceTextType <= 2 ? 1 : 2; }

// A list cut to at most `length` characters without splitting a passage.
CString CutPassageList(const CString& list, int length)
{
    if (list.GetLength() <= length)
        return list;
    // The room can be zero or negative when the other parts of SearchTexts already fill the field.
    if (length <= 0)
        return CString();
    const CString kept = list.Left(length);
    // Cutting "ab|cd|ef|" to 7 gives "ab|cd|e" and then "ab|cd|". Without a bar ReverseFind gives
    // -1, so nothing is kept.
    return kept.Left(kept.ReverseFind(u'|') + 1);
}

// Indexed by source-text type, 0 to 7; ScanPassageListText checks the range first.
const char16_t* const kTextTablePrefixes[] = {u"OT_", u"NT_",           u"Grammar_", u"EM_",
                                              u"EB_", u"VS_", u"EnglishGrammar_", u"ED_"};

// Line n (from 1) of a text whose lines end with CR LF; a last line without
// CR LF does not count.
CString LineOf(const CString& text, int n)
{
    if (n < 1)
        return CString();
    int start = 0;
    // Ends at line n or when no further CR LF is found. An empty line and a missing one both give
    // an empty string.
    for (int line = 1;; ++line) {
        const int end = text.Find(u"\r\n", start);
        if (end < 0)
            return CString();
        if (line == n)
            return text.Mid(start, end - start);
        start = end + 2;
    }
}

// Whether the project database has the table, asked without a message: most
// books have no saved text, and a scan over them is no error.
bool ProjectHasTable(CQM1Doc& doc, const CString& table)
{
    if (!doc.OpenDatabase(doc.CurrentLanguage))
        return false;
    // A local definition is used, so the probe itself leaves CurrentTableDef and CurrentRecordset
    // alone. Open throws for a missing table, which is the answer sought here.
    CDaoTableDef def(doc.CurrentDatabase.get());
    try {
        def.Open(table);
        def.Close();
        return true;
    } catch (const CDaoException&) {
        return false;
    }
}

// A table name cannot be bound as a query parameter, so it goes into the SQL text quoted, with
// inner quotes doubled: a"b becomes "a""b".
CString QuotedIdentifier(CString name)
{
    name.Replace(u"\"", u"\"\"");
    return u"\"" + name + u"\"";
}

}  // namespace

// The slot is the source-text type. The pointers are written without a check, so none may be null.
void CQM1Doc::GetCurrentPassage(int* book, int* chapter, int* beginningVerse, int* endingVerse, int slot)
{
    *book = *chapter = *beginningVerse = *endingVerse = 1;
    ReadSlots(*this, kReadingFields, {book, chapter, beginningVerse, endingVerse}, slot);
}

BOOL CQM1Doc::SetReadingReference(int book, int chapter, int beginningVerse, int endingVerse, int slot)
{
    return WriteSlots(*this, kReadingFields, {book, chapter, beginningVerse, endingVerse}, slot);
}

void CQM1Doc::GetDevelopmentReference(int* book, int* chapter, int* verse, int slot)
{
    *book = *chapter = *verse = 1;
    ReadSlots(*this, kDevelopmentFields, {book, chapter, verse}, slot);
}

BOOL CQM1Doc::SetDevelopmentReference(int book, int chapter, int verse, int slot)
{
    return WriteSlots(*this, kDevelopmentFields, {book, chapter, verse}, slot);
}

// The end defaults hold when ReadSlots returns early. Once the row is open, a missing end item
// reads as 1 like any other.
void CQM1Doc::GetRangeReferences(int* startBook, int* startChapter, int* startVerse, int* endBook, int* endChapter,
                                 int* endVerse, int slot)
{
    *startBook = *startChapter = *startVerse = 1;
    // unreadable: the whole New Testament's last verse
    *endBook = 27;
    *endChapter = 22;
    *endVerse = 21;
    ReadSlots(*this, kRangeFields, {startBook, startChapter, startVerse, endBook, endChapter, endVerse}, slot);
}

BOOL CQM1Doc::SetRangeReferences(int startBook, int startChapter, int startVerse, int endBook, int endChapter,
                                 int endVerse, int slot)
{
    return WriteSlots(*this, kRangeFields, {startBook, startChapter, startVerse, endBook, endChapter, endVerse}, slot);
}

CString CQM1Doc::GetAnalysisReference()
{
    const CString reference = CSettingsRow::ReadText(*this, u"AnalysisReference", CString());
    return reference.IsEmpty() ? CString(u"1|1|1") : reference;
}

BOOL CQM1Doc::SetAnalysisReference(CString reference)
{
    return CSettingsRow::WriteText(*this, u"AnalysisReference", reference);
}

CString CQM1Doc::GetPassageList(int kind)
{
    const CString database = kind == 4 ? OntologyDatabaseName : CurrentLanguage;
    CString list = CSettingsRow::ReadText(*this, PassageListField(kind), CString(), database, true);
    if (kind != 3)
        return list;
    // Each pass drops one part. For "a|*b|*c|*" and part 1, "b|*c|*" remains and the result is
    // "b|". A part without its closing star reads as empty.
    for (int i = 0; i < SearchPart(CurrentSourceTextType); ++i) {
        const int star = list.Find(u'*');
        if (star >= 0)
            list = list.Mid(star + 1);
    }
    const int star = list.Find(u'*');
    return star >= 0 ? list.Left(star) : CString();
}

BOOL CQM1Doc::SetPassageList(CString list, int kind)
{
    const CString database = kind == 4 ? OntologyDatabaseName : CurrentLanguage;
    // The row must be open before the stored SearchTexts can be read from it below.
    if (!CSettingsRow::Open(*this, database, true))
        return FALSE;
    CString value;
    if (kind == 3) {
        const COleVariant stored = CSettingsRow::Value(*this, u"SearchTexts");
        CString text = stored.IsText() ? stored.bstrVal : CString();
        CString parts[3];
        int others = 0;
        for (CString& part : parts) {
            const int star = text.Find(u'*');
            if (star >= 0) {
                part = text.Left(star);
                text = text.Mid(star + 1);
            }
            // Counts each part plus its star. Parts of 4, 6 and 0 characters give 13; taking off
            // the 6 of the part being replaced leaves 7, the room for the other two and three
            // stars.
            others += part.GetLength() + 1;
        }
        CString& mine = parts[SearchPart(CurrentSourceTextType)];
        others -= mine.GetLength();
        // The new list alone is cut to fit; the parts of the other source texts stay whole.
        mine = CutPassageList(list, kMaxPassageList - others);
        // All three stars are written even if the stored text had fewer, so the parts can be told
        // apart at the next read.
        value = parts[0] + u"*" + parts[1] + u"*" + parts[2] + u"*";
    } else {
        value = CutPassageList(list, kMaxPassageList);
    }
    return CSettingsRow::Write(*this, {{PassageListField(kind), COleVariant(value)}}, true, database);
}

// The result is a run of "type:book:place," items: type 1, book 4 and place "3:16" give
// "1:4:3:16,".
CString CQM1Doc::ScanPassageListText()
{
    if (!OpenDatabase(CurrentLanguage))
        return CString();
    const CString list = GetPassageList(1);
    CString found;
    int start = 0;
    while (start < list.GetLength()) {
        int end = list.Find(u'|', start);
        // A last passage without a closing bar is still scanned.
        if (end < 0)
            end = list.GetLength();
        const CString passage = list.Mid(start, end - start);
        start = end + 1;

        CStringArray fields;
        // Empty fields are kept, since fields are used by index below: "a^^b" gives "a", an empty
        // field and "b".
        for (int from = 0;;) {
            const int caret = passage.Find(u'^', from);
            fields.Add(passage.Mid(from, caret < 0 ? passage.GetLength() - from : caret - from));
            if (caret < 0)
                break;
            from = caret + 1;
        }
        if (fields.GetSize() < 9 || fields[8].Right(1) != u"1")
            continue;
        // a passage chosen without the Audience column is generated for the
        // current audience
        const int audience = fields.GetSize() >= 10 ? LeadingNumber(fields[9]) : CurrentAudience;
        const int type = LeadingNumber(fields[0]);
        if (type < 0 || type > 7)
            continue;
        // Both ends are clamped, so a stored range cannot ask for a book below 1 or beyond the
        // count for its type.
        const int lastBook = std::min(LeadingNumber(fields[4]), CReferenceUtils::GetBookCount(type, this));
        for (int book = std::max(LeadingNumber(fields[1]), 1); book <= lastBook; ++book) {
            CString name = CReferenceUtils::GetBookName(book, type, this);
            // Must follow the naming of the saved tables: for type 0, a book named "Song of Songs"
            // gives "Target_OT_Song_of_Songs".
            name.Replace(u" ", u"_");
            name.Remove(u'\'');
            const CString table = u"Target_" + CString(kTextTablePrefixes[type]) + name;
            if (!ProjectHasTable(*this, table) ||
                !OpenQueryRecordset(table, u"SELECT * FROM " + QuotedIdentifier(table) + u" WHERE Residue<>?",
                                    {COleVariant(CString())}))
                continue;
            // the rows first: looking a book up may need the document's recordset
            CStringArray names, places;
            try {
                for (CDaoRecordset& rs = *CurrentRecordset; !rs.IsEOF(); rs.MoveNext()) {
                    const COleVariant residue = rs.GetFieldValue(u"Residue");
                    // The query tests the residue as a whole, while one line belongs to each
                    // audience. With "\r\nx\r\n" the verse counts for audience 2 but not for 1.
                    if (!residue.IsText() || LineOf(residue.bstrVal, audience).IsEmpty())
                        continue;
                    const COleVariant reference = rs.GetFieldValue(u"Reference");
                    const CString text = reference.IsText() ? reference.bstrVal : CString();
                    // The last space separates book from place, so "1 John 3:16" splits into "1
                    // John" and "3:16".
                    const int space = text.ReverseFind(u' ');
                    if (space < 0 || space + 1 >= text.GetLength())
                        continue;
                    names.Add(text.Left(space));
                    places.Add(text.Mid(space + 1));
                }
            } catch (const CDaoException&) {
            }
            // Rows gathered before a read failed are still reported.
            for (int i = 0; i < names.GetSize(); ++i) {
                CString item;
                item.Format(u"%d:%d:%s,", type, CReferenceUtils::GetBookNumber(type, names[i], this),
                            places[i].GetString());
                found += item;
            }
        }
    }
    return found;
}
