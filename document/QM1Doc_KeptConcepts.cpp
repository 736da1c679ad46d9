// The concepts each project keeps beside its mapping tables, and the one
// move of a project's tables to their lexicons' concepts, by matching what
// the concepts are: whatever happened to the project or its lexicon since
// (a change made while it was away, a copy put back, a project copied from
// another installation), its rows end beside their own concepts.
#include "document/KeptConcepts.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <utility>

#include "document/QM1Doc.h"
#include "document/RecordsetValues.h"
#include "document/SpanningChangeRows.h"
#include "shared/TextParts.h"
#include "platform/ui.h"
#include "platform/ui/CollectedMessages.h"

namespace kept_concepts {

std::vector<ConceptIdentity> IdentitiesOf(const std::vector<CString>& roots, const std::vector<CString>& glosses)
{
    std::vector<ConceptIdentity> concepts;
    std::map<std::pair<std::u16string, std::u16string>, long> seen;
    for (std::size_t k = 0; k < roots.size() && k < glosses.size(); ++k) {
        long& earlier = seen[{roots[k].str(), glosses[k].str()}];
        concepts.push_back({roots[k], glosses[k], earlier++});
    }
    return concepts;
}

std::vector<ConceptIdentity> ReadConceptTable(CDaoDatabase& db, const CString& table, const CString& glossField)
{
    // The two fields alone, in the table's own order, in one query (the
    // table is one of the program's own concept tables).
    std::vector<CString> roots, glosses;
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, u"SELECT [Roots], [" + glossField + u"] FROM [" + table + u"] ORDER BY _rowid_");
    for (; !rs.IsEOF(); rs.MoveNext()) {
        roots.push_back(TextOf(rs.GetFieldValue(0)));
        glosses.push_back(TextOf(rs.GetFieldValue(1)));
    }
    return IdentitiesOf(roots, glosses);
}

CString VersionOf(CDaoDatabase& db)
{
    if (!spanning_rows::DatabaseHasTable(db, u"OntologyVersion"))
        return CString();
    CDaoRecordset rs(&db);
    rs.Open(dbOpenTable, u"OntologyVersion");
    return rs.IsEOF() ? CString() : TextOf(rs.GetFieldValue(u"Version"));
}

bool KeepsConcepts(CDaoDatabase& db) { return spanning_rows::DatabaseHasTable(db, KeptTable); }

void KeepEdit(CDaoDatabase& db, const CString& conceptTable, const std::vector<ConceptIdentity>& before,
              const std::vector<ConceptIdentity>& after)
{
    if (before.size() != after.size())
        return;
    std::size_t at = 0;
    while (at < before.size() && before[at].root == after[at].root && before[at].gloss == after[at].gloss)
        ++at;
    if (at == before.size())
        return;
    if (!spanning_rows::DatabaseHasTable(db, EditedTable)) {
        CDaoTableDef def(&db);
        def.Create(EditedTable);
        def.CreateField(u"ID", dbLong, 4, dbAutoIncrField);
        def.CreateField(u"ConceptTable", dbText, 64);
        def.CreateField(u"Roots", dbText, 255);
        def.CreateField(u"Gloss", dbText, 255);
        def.CreateField(u"Repeat", dbLong, 4);
        def.CreateField(u"NewGloss", dbText, 255);
        def.CreateField(u"Position", dbLong, 4);
        def.CreateField(u"Before", dbText, 32);
        def.CreateField(u"After", dbText, 32);
        def.Append();
    }
    CDaoRecordset rs(&db);
    rs.Open(dbOpenTable, EditedTable);
    rs.AddNew();
    rs.SetFieldValue(u"ConceptTable", conceptTable);
    rs.SetFieldValue(u"Roots", before[at].root);
    rs.SetFieldValue(u"Gloss", before[at].gloss);
    rs.SetFieldValue(u"Repeat", COleVariant(before[at].repeat));
    rs.SetFieldValue(u"NewGloss", after[at].gloss);
    rs.SetFieldValue(u"Position", COleVariant(static_cast<long>(at)));
    rs.SetFieldValue(u"Before", DigestOf(before));
    rs.SetFieldValue(u"After", DigestOf(after));
    rs.Update();
}

std::vector<EditedConcept> EditsOf(CDaoDatabase& db, const CString& conceptTable)
{
    std::vector<EditedConcept> edits;
    if (!spanning_rows::DatabaseHasTable(db, EditedTable))
        return edits;
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, u"SELECT * FROM EditedConcepts WHERE ConceptTable=? ORDER BY ID",
            {COleVariant(conceptTable)});
    for (; !rs.IsEOF(); rs.MoveNext()) {
        EditedConcept edit;
        edit.was = {TextOf(rs.GetFieldValue(u"Roots")), TextOf(rs.GetFieldValue(u"Gloss")),
                    rs.GetFieldValue(u"Repeat").ToLong()};
        edit.gloss = TextOf(rs.GetFieldValue(u"NewGloss"));
        edit.position = rs.GetFieldValue(u"Position").ToLong();
        edit.before = TextOf(rs.GetFieldValue(u"Before"));
        edit.after = TextOf(rs.GetFieldValue(u"After"));
        edits.push_back(std::move(edit));
    }
    return edits;
}

std::vector<ConceptIdentity> WithEditsMade(const std::vector<ConceptIdentity>& kept, const LexiconList& lexicon)
{
    if (lexicon.edits.empty() || kept == lexicon.concepts)
        return kept;
    std::vector<CString> roots, glosses;
    for (const ConceptIdentity& c : kept) {
        roots.push_back(c.root);
        glosses.push_back(c.gloss);
    }
    const std::vector<EditedConcept>& edits = lexicon.edits;
    std::vector<bool> made(edits.size());
    // The list as it stood right before an edit: the edited concept is the
    // one at its place, and the edits made on the list it left follow.
    CString digest = DigestOf(kept);
    for (std::size_t k = 0; k < edits.size(); ++k) {
        const EditedConcept& e = edits[k];
        const auto at = static_cast<std::size_t>(e.position);
        if (e.before != digest || e.position < 0 || at >= roots.size() || roots[at] != e.was.root ||
            glosses[at] != e.was.gloss)
            continue;
        glosses[at] = e.gloss;
        made[k] = true;
        digest = DigestOf(IdentitiesOf(roots, glosses));
    }
    // An edit of a list this one did not stand at (a concept put in, say,
    // came between): a concept the lexicon no longer holds as it was is the
    // one edited, the same count of equal ones first.
    std::set<std::pair<std::u16string, std::u16string>> held;
    for (const ConceptIdentity& c : lexicon.concepts)
        held.insert({c.root.str(), c.gloss.str()});
    for (std::size_t k = 0; k < edits.size(); ++k) {
        const EditedConcept& e = edits[k];
        if (made[k] || held.count({e.was.root.str(), e.was.gloss.str()}))
            continue;
        const std::vector<ConceptIdentity> now = IdentitiesOf(roots, glosses);
        std::size_t pick = now.size();
        for (std::size_t i = 0; i < now.size(); ++i)
            if (now[i].root == e.was.root && now[i].gloss == e.was.gloss &&
                (pick == now.size() || (now[i].repeat == e.was.repeat && now[pick].repeat != e.was.repeat)))
                pick = i;
        if (pick < now.size())
            glosses[pick] = e.gloss;
    }
    return IdentitiesOf(roots, glosses);
}

namespace {

// A field of the kept text, added to it: its separators and the escape
// itself escaped.
void AddKeptField(std::u16string& text, const CString& field)
{
    for (const char16_t c : field.view()) {
        if (c == u'\\' || c == u'\t' || c == u'\n') {
            text += u'\\';
            text += c == u'\t' ? u't' : c == u'\n' ? u'n' : c;
        } else {
            text += c;
        }
    }
}

CString UnescapedField(const CString& field)
{
    std::u16string text;
    for (int i = 0; i < field.GetLength(); ++i) {
        if (field[i] == u'\\' && i + 1 < field.GetLength()) {
            const char16_t next = field[++i];
            text += next == u't' ? u'\t' : next == u'n' ? u'\n' : next;
        } else {
            text += field[i];
        }
    }
    return CString(text);
}

// The concepts of a kept text, a line each; a line that cannot be read
// (without its two tabs or its count) stands beside no concept, and `bad`
// gets the first such line's number (from 1).
std::vector<ConceptIdentity> ReadKeptText(const CString& text, long* bad = nullptr)
{
    std::vector<ConceptIdentity> kept;
    int at = 0;
    while (at < text.GetLength()) {
        int end = text.Find(u'\n', at);
        if (end < 0)
            end = text.GetLength();
        const CString line = text.Mid(at, end - at);
        at = end + 1;
        const int first = line.Find(u'\t');
        const int second = first < 0 ? -1 : line.Find(u'\t', first + 1);
        long repeat = -1;
        if (second < 0 || !CQM1Doc::ReadStoredNumber(line.Mid(second + 1), repeat) || repeat < 0) {
            if (bad && *bad == 0)
                *bad = static_cast<long>(kept.size()) + 1;
            kept.push_back({});
            continue;
        }
        kept.push_back({UnescapedField(line.Left(first)), UnescapedField(line.Mid(first + 1, second - first - 1)),
                        repeat});
    }
    return kept;
}

}  // namespace

// A table's kept concepts are one text, a line "root<TAB>gloss<TAB>k" for
// each row: one write keeps them with the change that moves the rows.
std::vector<ConceptIdentity> KeptFor(CDaoDatabase& db, const CString& mappingTable)
{
    if (!KeepsConcepts(db))
        return {};
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, u"SELECT * FROM MappedConcepts WHERE MappingTable=?", {COleVariant(mappingTable)});
    if (rs.IsEOF())
        return {};
    return ReadKeptText(TextOf(rs.GetFieldValue(u"Concepts")));
}

namespace {

void MakeKeptTable(CDaoDatabase& db)
{
    if (KeepsConcepts(db))
        return;
    CDaoTableDef def(&db);
    def.Create(KeptTable);
    def.CreateField(u"ID", dbLong, 4, dbAutoIncrField);
    def.CreateField(u"MappingTable", dbText, 64);
    def.CreateField(u"Concepts", dbMemo, 0);
    def.CreateField(u"Digest", dbText, 32);
    def.Append();
}

void MakeSetAsideTable(CDaoDatabase& db)
{
    if (spanning_rows::DatabaseHasTable(db, SetAsideTable))
        return;
    CDaoTableDef def(&db);
    def.Create(SetAsideTable);
    def.CreateField(u"ID", dbLong, 4, dbAutoIncrField);
    def.CreateField(u"MappingTable", dbText, 64);
    def.CreateField(u"Roots", dbText, 255);
    def.CreateField(u"Gloss", dbText, 255);
    def.CreateField(u"Repeat", dbLong, 4);
    def.CreateField(u"Record", dbMemo, 0);
    def.Append();
}

// A list as it is kept: a line "root<TAB>gloss<TAB>k" for each row.
std::u16string KeptText(const std::vector<ConceptIdentity>& concepts)
{
    std::u16string text;
    for (const ConceptIdentity& c : concepts) {
        AddKeptField(text, c.root);
        text += u'\t';
        AddKeptField(text, c.gloss);
        text += u'\t';
        text += Decimal(static_cast<int>(c.repeat)).view();
        text += u'\n';
    }
    return text;
}

// FNV-1a of a kept text, in hex.
CString DigestOfText(const std::u16string& text)
{
    std::uint64_t hash = 1469598103934665603ULL;
    for (const char16_t c : text) {
        hash ^= static_cast<std::uint64_t>(c);
        hash *= 1099511628211ULL;
    }
    char digits[24];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return CString::FromUtf8(digits);
}

}  // namespace

CString DigestOf(const std::vector<ConceptIdentity>& concepts) { return DigestOfText(KeptText(concepts)); }

CString DigestOf(const LexiconList& lexicon)
{
    return lexicon.digest.IsEmpty() ? DigestOf(lexicon.concepts) : lexicon.digest;
}

std::map<CString, CString> KeptDigests(CDaoDatabase& db)
{
    std::map<CString, CString> digests;
    if (!KeepsConcepts(db))
        return digests;
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, u"SELECT MappingTable, Digest FROM MappedConcepts");
    for (; !rs.IsEOF(); rs.MoveNext())
        digests[TextOf(rs.GetFieldValue(u"MappingTable"))] = TextOf(rs.GetFieldValue(u"Digest"));
    return digests;
}

void KeepFor(CDaoDatabase& db, const CString& mappingTable, const std::vector<ConceptIdentity>& concepts)
{
    MakeKeptTable(db);
    const std::u16string text = KeptText(concepts);
    CDaoRecordset rs(&db);
    rs.Open(dbOpenDynaset, u"SELECT * FROM MappedConcepts WHERE MappingTable=?", {COleVariant(mappingTable)});
    if (rs.IsEOF()) {
        rs.AddNew();
        rs.SetFieldValue(u"MappingTable", mappingTable);
    } else {
        if (TextOf(rs.GetFieldValue(u"Concepts")).str() == text)
            return;
        rs.Edit();
    }
    rs.SetFieldValue(u"Concepts", CString(text));
    rs.SetFieldValue(u"Digest", DigestOfText(text));
    rs.Update();
}

Neighbours NeighboursIn(const std::vector<ConceptIdentity>& list, long at)
{
    Neighbours sides;
    if (at < 0 || static_cast<std::size_t>(at) >= list.size())
        return sides;
    const auto k = static_cast<std::size_t>(at);
    sides.known = true;
    sides.first = k == 0;
    sides.last = k + 1 == list.size();
    if (!sides.first)
        sides.before = list[k - 1];
    if (!sides.last)
        sides.after = list[k + 1];
    return sides;
}

namespace {

// The neighbours as kept: a line for the concept before and one for the
// concept after, each "root<TAB>gloss<TAB>k", empty at the list's edge.
CString NeighboursText(const Neighbours& sides)
{
    std::u16string text;
    if (!sides.first)
        text += KeptText({sides.before});
    else
        text += u'\n';
    if (!sides.last)
        text += KeptText({sides.after});
    else
        text += u'\n';
    return CString(text);
}

Neighbours ReadNeighbours(const COleVariant& value)
{
    Neighbours sides;
    if (value.IsNull() || !value.IsText())
        return sides;
    const CString text = TextOf(value);
    const int end = text.Find(u'\n');
    if (end < 0)
        return sides;
    const CString before = text.Left(end);
    const CString after = text.Mid(end + 1);
    const std::vector<ConceptIdentity> b = ReadKeptText(before), a = ReadKeptText(after);
    sides.known = true;
    sides.first = before.IsEmpty();
    sides.last = after.IsEmpty() || after == u"\n";
    if (!sides.first && !b.empty())
        sides.before = b.front();
    if (!sides.last && !a.empty())
        sides.after = a.front();
    return sides;
}

const char16_t* const NeighboursField = u"Neighbours";

}  // namespace

void SetAside(CDaoDatabase& db, const CString& mappingTable, const ConceptIdentity& identity, const CString& record,
              const Neighbours& neighbours)
{
    MakeSetAsideTable(db);
    // A table kept by an earlier version gets the field when a row first
    // needs it; its rows without it still read.
    if (neighbours.known && !spanning_rows::TableHasField(db, SetAsideTable, NeighboursField)) {
        CDaoTableDef def(&db);
        def.Open(SetAsideTable);
        def.CreateField(NeighboursField, dbMemo, 0);
    }
    CDaoRecordset aside(&db);
    aside.Open(dbOpenTable, SetAsideTable);
    aside.AddNew();
    aside.SetFieldValue(u"MappingTable", mappingTable);
    aside.SetFieldValue(u"Roots", identity.root);
    aside.SetFieldValue(u"Gloss", identity.gloss);
    aside.SetFieldValue(u"Repeat", COleVariant(identity.repeat));
    aside.SetFieldValue(u"Record", record);
    if (neighbours.known)
        aside.SetFieldValue(NeighboursField, NeighboursText(neighbours));
    aside.Update();
}

long LastSetAsideId(CDaoDatabase& db)
{
    if (!spanning_rows::DatabaseHasTable(db, SetAsideTable))
        return 0;
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, u"SELECT coalesce(max(ID), 0) FROM SetAsideMappings");
    return rs.IsEOF() ? 0 : rs.GetFieldValue(0).ToLong();
}

void ChangeSetAsideLists(CDaoDatabase& db, const std::vector<CString>& mappingTables,
                         const std::function<bool(CString&)>& change, long lastId)
{
    if (!spanning_rows::DatabaseHasTable(db, SetAsideTable))
        return;
    CDaoRecordset rs(&db);
    rs.Open(dbOpenDynaset, u"SELECT * FROM SetAsideMappings ORDER BY ID");
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const CString table = TextOf(rs.GetFieldValue(u"MappingTable"));
        if (rs.GetFieldValue(u"ID").ToLong() > lastId)
            break;
        if (std::none_of(mappingTables.begin(), mappingTables.end(),
                         [&](const CString& t) { return t.CompareNoCase(table) == 0; }))
            continue;
        // The record's first part is its list of words.
        const CString record = TextOf(rs.GetFieldValue(u"Record"));
        const int end = record.Find(u"~!~");
        CString list = end < 0 ? record : record.Left(end);
        if (list.IsEmpty() || !change(list))
            continue;
        const CString changed = end < 0 ? list : list + record.Mid(end);
        // A row left with nothing a person entered carries nothing.
        if (!MappingRecordHasData(changed)) {
            rs.Delete();
            continue;
        }
        rs.Edit();
        rs.SetFieldValue(u"Record", changed);
        rs.Update();
    }
}

namespace {

// The digest kept for a table whose lexicon could not be read when the
// project first kept its concepts: no list yet, its rows as they stood.
const char16_t* const LexiconAway = u"lexicon away";

// Why a kept text cannot tell its rows' concepts ("" when it can): a line
// that cannot be read, or a concept kept twice.
CString UnreadableLineOf(const CString& mappingTable, const CString& text)
{
    long bad = 0;
    const std::vector<ConceptIdentity> concepts = ReadKeptText(text, &bad);
    CString why;
    if (bad > 0) {
        why.Format(u"the list of the concepts of %s holds a line that cannot be read (line %ld)",
                   mappingTable.GetString(), bad);
        return why;
    }
    std::set<std::tuple<std::u16string, std::u16string, long>> seen;
    for (std::size_t k = 0; k < concepts.size(); ++k)
        if (!seen.insert({concepts[k].root.str(), concepts[k].gloss.str(), concepts[k].repeat}).second) {
            why.Format(u"the list of the concepts of %s holds a concept twice (line %ld)", mappingTable.GetString(),
                       static_cast<long>(k) + 1);
            return why;
        }
    return why;
}

}  // namespace

CString UntoldConceptsOf(CDaoDatabase& db, const LexiconConcepts& lexicons, std::vector<CString>* keptAway)
{
    if (keptAway)
        keptAway->clear();
    if (!KeepsConcepts(db))
        return CString();
    struct Kept {
        bool null = false;
        CString text;
        CString digest;
    };
    std::map<CString, Kept> kept;
    {
        CDaoRecordset rs(&db);
        rs.Open(dbOpenSnapshot, u"SELECT MappingTable, Concepts, Digest FROM MappedConcepts");
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const CString table = TextOf(rs.GetFieldValue(0));
            const COleVariant concepts = rs.GetFieldValue(1);
            kept[table] = {concepts.IsNull() != FALSE, TextOf(concepts), TextOf(rs.GetFieldValue(2))};
        }
    }
    for (const LexiconList& lexicon : lexicons) {
        const auto found = kept.find(lexicon.mappingTable);
        if (found != kept.end() && !found->second.null) {
            // A list altered outside the program no longer fits the digest
            // kept with it.
            if (found->second.digest != DigestOfText(found->second.text.str()))
                return u"the list of the concepts of " + lexicon.mappingTable + u" does not fit its digest";
            const CString unreadable = UnreadableLineOf(lexicon.mappingTable, found->second.text);
            if (!unreadable.IsEmpty())
                return unreadable;
            continue;
        }
        if (!spanning_rows::DatabaseHasTable(db, lexicon.mappingTable))
            continue;
        const long rows = spanning_rows::RowCountOf(db, lexicon.mappingTable);
        if (rows <= 0)
            continue;
        // A table whose lexicon was away when the project first kept its
        // concepts was never moved since: its history tells its concepts.
        if (found != kept.end() && found->second.digest == LexiconAway) {
            if (keptAway)
                keptAway->push_back(lexicon.mappingTable);
            continue;
        }
        CString why;
        why.Format(u"%s keeps no list of the concepts of its %ld rows", lexicon.mappingTable.GetString(), rows);
        return why;
    }
    return CString();
}

void KeepAsTheyStand(CDaoDatabase& db, const LexiconConcepts& lexicons)
{
    MarkTablesOfLexiconsAway(db, lexicons);
    for (const LexiconList& lexicon : lexicons)
        if (spanning_rows::DatabaseHasTable(db, lexicon.mappingTable))
            KeepFirstConcepts(db, lexicon);
}

void MarkTablesOfLexiconsAway(CDaoDatabase& db, const LexiconConcepts& lexicons)
{
    MakeKeptTable(db);
    // A table with rows whose lexicon could not be read (its file away, its
    // table unreadable) is marked so, for its history to tell its concepts
    // once it is back; an empty one has nothing to tell.
    for (int category = 1; category <= CQM1Doc::SourceCategoryCount; ++category)
        for (const char16_t* language : {u"English", u"Hebrew", u"Greek"}) {
            const CString table = CQM1Doc::GetSourceCategorySingularName(category) + u"_Mappings_" + language;
            if (std::any_of(lexicons.begin(), lexicons.end(),
                            [&](const LexiconList& l) { return l.mappingTable == table; }) ||
                !spanning_rows::DatabaseHasTable(db, table) || spanning_rows::RowCountOf(db, table) <= 0)
                continue;
            CDaoRecordset rs(&db);
            rs.Open(dbOpenDynaset, u"SELECT * FROM MappedConcepts WHERE MappingTable=?", {COleVariant(table)});
            if (!rs.IsEOF())
                continue;
            rs.AddNew();
            rs.SetFieldValue(u"MappingTable", table);
            rs.SetFieldValue(u"Digest", CString(LexiconAway));
            rs.Update();
        }
}

void KeepFirstConcepts(CDaoDatabase& db, const LexiconList& lexicon)
{
    const long rows = spanning_rows::RowCountOf(db, lexicon.mappingTable);
    const std::size_t kept =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(rows, 0L)), lexicon.concepts.size());
    KeepFor(db, lexicon.mappingTable,
            std::vector<ConceptIdentity>(lexicon.concepts.begin(),
                                         lexicon.concepts.begin() + static_cast<std::ptrdiff_t>(kept)));
}

namespace {

using ConceptKey = std::pair<std::u16string, std::u16string>;

ConceptKey KeyOf(const ConceptIdentity& c) { return {c.root.str(), c.gloss.str()}; }

bool SameConcept(const ConceptIdentity& a, const ConceptIdentity& b) { return a.root == b.root && a.gloss == b.gloss; }

// The equal concepts of one root and gloss: the rows that stand beside them
// and the lexicon's places of them.
struct EqualConcepts {
    std::vector<long> rows;
    std::vector<long> places;
};

// Equal concepts (one of three removed, one added beside a later equal, one
// moved past another): a row goes to the place whose neighbours are its own,
// both of them, then (their number changed) one; what is left pairs up in
// order.
void PairEqualConcepts(const EqualConcepts& equal, const std::vector<ConceptIdentity>& kept,
                       const std::vector<ConceptIdentity>& lexicon, Placement& placement, std::vector<long>& unmatched)
{
    auto neighbours = [](const std::vector<ConceptIdentity>& list, long i) {
        const auto at = static_cast<std::size_t>(i);
        return std::make_pair(at > 0 ? KeyOf(list[at - 1]) : ConceptKey(),
                              at + 1 < list.size() ? KeyOf(list[at + 1]) : ConceptKey());
    };
    std::vector<std::pair<ConceptKey, ConceptKey>> rowSides, placeSides;
    for (const long row : equal.rows)
        rowSides.push_back(neighbours(kept, row));
    for (const long m : equal.places)
        placeSides.push_back(neighbours(lexicon, m));
    std::vector<bool> rowTaken(equal.rows.size()), placeTaken(equal.places.size());
    auto pair = [&](const std::function<bool(std::size_t, std::size_t)>& fits) {
        for (std::size_t r = 0; r < equal.rows.size(); ++r)
            for (std::size_t p = 0; p < equal.places.size() && !rowTaken[r]; ++p)
                if (!placeTaken[p] && fits(r, p)) {
                    rowTaken[r] = placeTaken[p] = true;
                    placement.place[static_cast<std::size_t>(equal.places[p])] = equal.rows[r];
                }
    };
    pair([&](std::size_t r, std::size_t p) { return rowSides[r] == placeSides[p]; });
    // Where their number is the same, their order tells more than one
    // neighbour does.
    if (equal.rows.size() != equal.places.size()) {
        pair([&](std::size_t r, std::size_t p) { return rowSides[r].first == placeSides[p].first; });
        pair([&](std::size_t r, std::size_t p) { return rowSides[r].second == placeSides[p].second; });
    }
    pair([](std::size_t, std::size_t) { return true; });
    for (std::size_t r = 0; r < equal.rows.size(); ++r)
        if (!rowTaken[r])
            unmatched.push_back(equal.rows[r]);
}

}  // namespace

long InsertedAt(const std::vector<ConceptIdentity>& kept, long rows, const std::vector<ConceptIdentity>& lexicon)
{
    if (rows != static_cast<long>(kept.size()) || lexicon.size() != kept.size() + 1)
        return -1;
    std::size_t at = 0;
    while (at < kept.size() && SameConcept(kept[at], lexicon[at]))
        ++at;
    for (std::size_t r = at; r < kept.size(); ++r)
        if (!SameConcept(kept[r], lexicon[r + 1]))
            return -1;
    return static_cast<long>(at);
}

Placement PlaceRows(const std::vector<ConceptIdentity>& kept, long rows, const std::vector<ConceptIdentity>& lexicon)
{
    Placement placement;
    placement.place.assign(lexicon.size(), -1);
    // One concept put in among the kept ones: every row keeps its concept,
    // the new one gets an empty row where it was put, even beside an equal
    // concept elsewhere in the list.
    const long inserted = InsertedAt(kept, rows, lexicon);
    if (inserted >= 0) {
        for (long m = 0; m < static_cast<long>(lexicon.size()); ++m)
            if (m != inserted)
                placement.place[static_cast<std::size_t>(m)] = m < inserted ? m : m - 1;
        return placement;
    }
    const long known = std::min(rows, static_cast<long>(kept.size()));
    // Equal concepts (the same root and gloss) are told apart by their
    // neighbours: their count k changes when one moves past another, or when
    // their number changes.
    std::set<ConceptKey> repeated;
    for (long row = 0; row < known; ++row)
        if (kept[static_cast<std::size_t>(row)].repeat > 0)
            repeated.insert(KeyOf(kept[static_cast<std::size_t>(row)]));
    for (const ConceptIdentity& c : lexicon)
        if (c.repeat > 0)
            repeated.insert(KeyOf(c));
    std::map<ConceptKey, EqualConcepts> equals;
    if (!repeated.empty()) {
        for (long row = 0; row < known; ++row)
            if (repeated.count(KeyOf(kept[static_cast<std::size_t>(row)])))
                equals[KeyOf(kept[static_cast<std::size_t>(row)])].rows.push_back(row);
        for (std::size_t m = 0; m < lexicon.size(); ++m)
            if (repeated.count(KeyOf(lexicon[m])))
                equals[KeyOf(lexicon[m])].places.push_back(static_cast<long>(m));
    }
    std::map<std::tuple<std::u16string, std::u16string, long>, long> at;
    for (std::size_t m = 0; m < lexicon.size(); ++m)
        at[{lexicon[m].root.str(), lexicon[m].gloss.str(), lexicon[m].repeat}] = static_cast<long>(m);
    std::vector<long> unmatched;
    for (const auto& [key, equal] : equals)
        PairEqualConcepts(equal, kept, lexicon, placement, unmatched);
    for (long row = 0; row < rows; ++row) {
        if (row >= known) {
            placement.left.push_back(row);
            continue;
        }
        const ConceptIdentity& c = kept[static_cast<std::size_t>(row)];
        if (!equals.empty() && equals.count(KeyOf(c)))
            continue;
        const auto found = at.find({c.root.str(), c.gloss.str(), c.repeat});
        if (found != at.end() && placement.place[static_cast<std::size_t>(found->second)] < 0)
            placement.place[static_cast<std::size_t>(found->second)] = row;
        else
            unmatched.push_back(row);
    }
    // What identity leaves (a concept's gloss changed) is matched as a new
    // ontology's concepts are, the whole lists compared (a name stands alone
    // by its neighbours in both), onto concepts still without a row. A gloss
    // alone never joins a row to a concept: two concepts may share one.
    std::vector<CString> names, glosses, newNames, newGlosses;
    for (const ConceptIdentity& c : kept) {
        names.push_back(c.root);
        glosses.push_back(c.gloss);
    }
    for (const ConceptIdentity& c : lexicon) {
        newNames.push_back(c.root);
        newGlosses.push_back(c.gloss);
    }
    const std::vector<int> counterpart = unmatched.empty() ? std::vector<int>()
                                                            : MatchConcepts(names, glosses, newNames, newGlosses);
    for (const long row : unmatched) {
        const int k = counterpart[static_cast<std::size_t>(row)];
        if (k >= 0 && placement.place[static_cast<std::size_t>(k)] < 0)
            placement.place[static_cast<std::size_t>(k)] = row;
        else
            placement.left.push_back(row);
    }
    std::sort(placement.left.begin(), placement.left.end());
    return placement;
}

}  // namespace kept_concepts

using namespace kept_concepts;

namespace {

// A mapping table's rows as stored: each field's value in field order, and
// the row's record as a concept's mappings are kept in memory.
struct StoredRows {
    std::vector<std::vector<COleVariant>> values;
    std::vector<CString> records;
    int idField = -1;
};

StoredRows ReadStoredRows(CQM1Doc& doc, CDaoRecordset& rs, int category)
{
    StoredRows stored;
    const short fields = rs.GetFieldCount();
    for (short f = 0; f < fields; ++f) {
        CDaoFieldInfo info;
        rs.GetFieldInfo(f, info);
        if (info.m_strName.CompareNoCase(u"ID") == 0)
            stored.idField = f;
    }
    for (; !rs.IsEOF(); rs.MoveNext()) {
        std::vector<COleVariant> row;
        for (short f = 0; f < fields; ++f)
            row.push_back(rs.GetFieldValue(f));
        stored.values.push_back(std::move(row));
        stored.records.push_back(doc.ReadMappingRecord(rs, category));
    }
    return stored;
}

void WriteRowValues(CDaoRecordset& rs, const std::vector<COleVariant>& now, const std::vector<COleVariant>& wanted,
                    int idField)
{
    bool same = true;
    for (std::size_t f = 0; f < wanted.size() && same; ++f)
        same = static_cast<int>(f) == idField || (now[f].IsNull() == wanted[f].IsNull() &&
                                                  now[f].ToString() == wanted[f].ToString());
    if (same)
        return;
    rs.Edit();
    for (std::size_t f = 0; f < wanted.size(); ++f) {
        if (static_cast<int>(f) == idField)
            continue;
        if (wanted[f].IsNull())
            rs.SetFieldValueNull(static_cast<short>(f));
        else
            rs.SetFieldValue(static_cast<short>(f), wanted[f]);
    }
    rs.Update();
}

// The lexicons read, by their file's path and language, with the file's
// version then.
struct ReadLexicon {
    CDaoFileVersion version;
    std::vector<LexiconList> lists;
};

std::map<std::u16string, ReadLexicon>& ReadLexicons()
{
    static std::map<std::u16string, ReadLexicon> read;
    return read;
}

void KeepReadLexicon(const std::u16string& key, const CDaoFileVersion& version, const std::vector<LexiconList>& lists)
{
    // A few lexicons are read over and over; the folders of earlier runs
    // need not stay.
    constexpr std::size_t kLexiconsKept = 16;
    if (ReadLexicons().size() >= kLexiconsKept && ReadLexicons().find(key) == ReadLexicons().end())
        ReadLexicons().clear();
    ReadLexicons()[key] = ReadLexicon{version, lists};
}

CString RemovedSentence(const CString& conceptTable, const ConceptIdentity& c)
{
    CString sentence;
    sentence.Format(u"The following word has been removed from the %s in the new ontology: %s - %s.  If this word "
                    u"appears in any of your Theta Grid Adjustment rules or Structural Adjustment rules, you should "
                    u"remove it.",
                    conceptTable.GetString(), c.root.GetString(), c.gloss.GetString());
    return sentence;
}

CString BackSentence(const CString& conceptTable, const ConceptIdentity& c)
{
    CString sentence;
    sentence.Format(u"The following word is in the %s again: %s - %s.  Its mappings, kept aside when it was removed, "
                    u"are beside it again.",
                    conceptTable.GetString(), c.root.GetString(), c.gloss.GetString());
    return sentence;
}

CString OwnAgainSentence(const CString& conceptTable, const ConceptIdentity& c)
{
    CString sentence;
    sentence.Format(u"The following word is in the %s again: %s - %s.  The project's own word %s - %s is taken into "
                    u"it with its mappings; the mappings kept aside when it was removed stay aside.",
                    conceptTable.GetString(), c.root.GetString(), c.gloss.GetString(), c.root.GetString(),
                    c.gloss.GetString());
    return sentence;
}

// The root and gloss of each of the project's own concepts of a table.
std::set<ConceptKey> OwnConceptsOf(CDaoDatabase& db, const CString& ownTable)
{
    std::set<ConceptKey> own;
    if (ownTable.IsEmpty() || !spanning_rows::DatabaseHasTable(db, ownTable))
        return own;
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, u"SELECT [Roots], [LN Gloss] FROM [" + ownTable + u"]");
    for (; !rs.IsEOF(); rs.MoveNext())
        own.insert({TextOf(rs.GetFieldValue(0)).str(), TextOf(rs.GetFieldValue(1)).str()});
    return own;
}

// A row kept aside, as the project keeps it.
struct KeptAside {
    long id = 0;
    ConceptIdentity identity;
    CString record;
    Neighbours neighbours;
};

std::vector<KeptAside> KeptAsideFor(CDaoDatabase& db, const CString& mappingTable)
{
    std::vector<KeptAside> aside;
    if (!spanning_rows::DatabaseHasTable(db, SetAsideTable))
        return aside;
    const bool sides = spanning_rows::TableHasField(db, SetAsideTable, NeighboursField);
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, u"SELECT * FROM SetAsideMappings WHERE MappingTable=? ORDER BY ID",
            {COleVariant(mappingTable)});
    for (; !rs.IsEOF(); rs.MoveNext())
        aside.push_back({rs.GetFieldValue(u"ID").ToLong(),
                         {TextOf(rs.GetFieldValue(u"Roots")), TextOf(rs.GetFieldValue(u"Gloss")),
                          rs.GetFieldValue(u"Repeat").ToLong()},
                         TextOf(rs.GetFieldValue(u"Record")),
                         sides ? ReadNeighbours(rs.GetFieldValue(NeighboursField)) : Neighbours()});
    return aside;
}

// Where the rows go when the rows kept aside are put back among the kept
// concepts where they stood, as if they had never gone: the one matching
// places them all. `back` gives, by concept, the index in `aside` of the row
// kept aside that goes back beside it; a row kept aside that finds no
// concept stays aside.
struct PlacedWithAside {
    Placement placement;
    std::map<long, std::size_t> back;
};

// The place in `list` of a neighbour: the k-th of its root and gloss, or the
// first of them when there are fewer; -1 when there is none.
long PlaceOf(const std::vector<ConceptIdentity>& list, const ConceptIdentity& c)
{
    long first = -1;
    long k = 0;
    for (std::size_t at = 0; at < list.size(); ++at) {
        if (list[at].root != c.root || list[at].gloss != c.gloss)
            continue;
        if (first < 0)
            first = static_cast<long>(at);
        if (k++ == c.repeat)
            return static_cast<long>(at);
    }
    return first;
}

PlacedWithAside PlaceRowsWithAside(const std::vector<ConceptIdentity>& kept, long rows,
                                   const std::vector<KeptAside>& aside, const std::vector<ConceptIdentity>& lexicon)
{
    PlacedWithAside placed;
    std::vector<std::size_t> returning;
    for (std::size_t a = 0; a < aside.size(); ++a)
        if (!aside[a].identity.root.IsEmpty() || !aside[a].identity.gloss.IsEmpty())
            returning.push_back(a);
    // A concept put in among the kept ones keeps the insertion's placing of
    // the rows there; a row kept aside may come back only to the new one.
    const long inserted = InsertedAt(kept, rows, lexicon);
    if (returning.empty() || inserted >= 0)
        placed.placement = PlaceRows(kept, rows, lexicon);
    if (returning.empty())
        return placed;
    // The kept concepts with the rows kept aside among them: each after the
    // concept it followed, or before the one it preceded, at the edge it
    // stood at, or last (one kept aside before its neighbours were kept).
    const long known = std::min(rows, static_cast<long>(kept.size()));
    std::vector<ConceptIdentity> whole(kept.begin(), kept.begin() + known);
    std::vector<long> source(static_cast<std::size_t>(known));  // a row, or -1 - the index in `aside`
    for (long r = 0; r < known; ++r)
        source[static_cast<std::size_t>(r)] = r;
    auto put = [&](std::size_t a, long at) {
        whole.insert(whole.begin() + at, aside[a].identity);
        source.insert(source.begin() + at, -1 - static_cast<long>(a));
    };
    const std::vector<std::size_t> all = returning;
    std::vector<std::size_t> later;
    for (int pass = 0; pass < 2; ++pass) {
        for (const std::size_t a : returning) {
            const Neighbours& sides = aside[a].neighbours;
            const long before = sides.known && !sides.first ? PlaceOf(whole, sides.before) : -1;
            const long after = before < 0 && sides.known && !sides.last ? PlaceOf(whole, sides.after) : -1;
            if (before >= 0)
                put(a, before + 1);
            else if (after >= 0)
                put(a, after);
            else if (pass == 0 && sides.known && !(sides.first || sides.last))
                later.push_back(a);  // its neighbours may be kept aside too
            else if (sides.known && sides.first)
                put(a, 0);
            else
                put(a, static_cast<long>(whole.size()));
        }
        returning.swap(later);
        later.clear();
    }
    // A sense whose neighbour of the same name was a blank row (kept nowhere)
    // still stands among the senses of its name: that neighbour is put back
    // beside it, standing for the blank row it was.
    const long blankRow = std::numeric_limits<long>::min();
    for (const std::size_t a : all) {
        const ConceptIdentity& c = aside[a].identity;
        const Neighbours& sides = aside[a].neighbours;
        const auto at = std::find(source.begin(), source.end(), -1 - static_cast<long>(a)) - source.begin();
        if (sides.known && !sides.last && sides.after.root == c.root && PlaceOf(whole, sides.after) < 0) {
            whole.insert(whole.begin() + at + 1, sides.after);
            source.insert(source.begin() + at + 1, blankRow);
        }
        if (sides.known && !sides.first && sides.before.root == c.root && PlaceOf(whole, sides.before) < 0) {
            whole.insert(whole.begin() + at, sides.before);
            source.insert(source.begin() + at, blankRow);
        }
    }
    auto isAside = [&](long v) {
        const long from = source[static_cast<std::size_t>(v)];
        return from < 0 && from != blankRow;
    };
    const std::vector<ConceptIdentity> identities = [&] {
        std::vector<CString> roots, glosses;
        for (const ConceptIdentity& c : whole) {
            roots.push_back(c.root);
            glosses.push_back(c.gloss);
        }
        return IdentitiesOf(roots, glosses);
    }();
    const Placement together = PlaceRows(identities, static_cast<long>(identities.size()), lexicon);
    if (inserted < 0)
        placed.placement.place.assign(lexicon.size(), -1);
    for (std::size_t m = 0; m < lexicon.size(); ++m) {
        const long from = together.place[m];
        const bool comes = from >= 0 && isAside(from);
        if (comes && (inserted < 0 || static_cast<long>(m) == inserted))
            placed.back[static_cast<long>(m)] = static_cast<std::size_t>(-1 - source[static_cast<std::size_t>(from)]);
        if (inserted < 0)
            placed.placement.place[m] =
                from >= 0 && source[static_cast<std::size_t>(from)] >= 0 ? source[static_cast<std::size_t>(from)] : -1;
    }
    if (inserted < 0) {
        placed.placement.left.clear();
        for (const long v : together.left)
            if (source[static_cast<std::size_t>(v)] >= 0)
                placed.placement.left.push_back(source[static_cast<std::size_t>(v)]);
        for (long r = known; r < rows; ++r)
            placed.placement.left.push_back(r);
        std::sort(placed.placement.left.begin(), placed.placement.left.end());
    }
    return placed;
}

// A row's values with a mapping record's columns put in: the record's parts
// in its order, the last column of the category taking the rest.
std::vector<COleVariant> ValuesWithRecord(CDaoRecordset& rs, std::vector<COleVariant> values, const CString& record,
                                          int category)
{
    static const char16_t* const columns[] = {u"Mappings", u"Expansion Rule", u"Expansion Rule Status",
        u"Expansion Rule BreakPoint", u"Collocation Correction Rule", u"Comment", u"Comment Fonts",
        u"Thing-Thing Relationships"};
    const std::size_t fixed = category == 1 ? 8 : 7;
    std::vector<CString> parts = SplitAt(record, u"~!~");
    for (std::size_t k = fixed; k < parts.size(); ++k)
        parts[fixed - 1] += u"~!~" + parts[k];
    parts.resize(fixed);
    for (short f = 0; f < rs.GetFieldCount() && static_cast<std::size_t>(f) < values.size(); ++f) {
        CDaoFieldInfo info;
        rs.GetFieldInfo(f, info);
        for (std::size_t k = 0; k < fixed; ++k) {
            if (info.m_strName.CompareNoCase(columns[k]) != 0)
                continue;
            long number = 0;
            if (k == 3)
                CQM1Doc::ReadStoredNumber(parts[k], number);
            values[static_cast<std::size_t>(f)] =
                k == 3 ? COleVariant(static_cast<short>(std::clamp(number, -32768L, 32767L))) : COleVariant(parts[k]);
        }
    }
    return values;
}

}  // namespace

CString CQM1Doc::LoadedOntologyFile() const
{
    return spanning_rows::DatabaseFileName(OntologyDatabaseName.IsEmpty() ? CString(u"Ontology.mdb")
                                                                          : OntologyDatabaseName);
}

std::vector<LexiconList> CQM1Doc::ReadLexiconConcepts(const CString& onlyTable, const CString& ontologyFile)
{
    const CString ontology = ontologyFile.IsEmpty() ? LoadedOntologyFile() : ontologyFile;
    const std::pair<CString, const char16_t*> sources[] = {
        {ontology, u"English"}, {u"HebrewLexicon.mdb", u"Hebrew"}, {u"GreekLexicon.mdb", u"Greek"}};
    std::vector<LexiconList> lexicons;
    for (const auto& [source, language] : sources)
        for (LexiconList& list : ReadConceptsOf(source, language, onlyTable))
            lexicons.push_back(std::move(list));
    return lexicons;
}

std::vector<LexiconList> CQM1Doc::ReadConceptsOf(const CString& file, const CString& language,
                                                 const CString& onlyTable)
{
    std::vector<LexiconList> lexicons;
    if (file.Find(u'/') >= 0 || !spanning_rows::ProgramFileThere(file))
        return lexicons;
    // Every opening and every walk asks for the lexicons: one read before,
    // of the file as it stands, is not read again.
    const CString path = AfxResolveNoCase(GetProgramFolder() + file);
    CDaoFileVersion version;
    const BOOL known = DaoFileVersionOf(path, version);
    auto wanted = [&](const LexiconList& list) {
        return onlyTable.IsEmpty() || list.mappingTable.CompareNoCase(onlyTable) == 0;
    };
    const std::u16string key = path.str() + u'\n' + language.str();
    if (known) {
        const auto read = ReadLexicons().find(key);
        if (read != ReadLexicons().end() && read->second.version == version) {
            for (const LexiconList& list : read->second.lists)
                if (wanted(list))
                    lexicons.push_back(list);
            return lexicons;
        }
    }
    if (!OpenDatabase(file))
        return lexicons;
    bool whole = true;
    for (int category = 1; category <= SourceCategoryCount; ++category) {
        LexiconList list;
        list.conceptTable = GetSourceConceptTableName(category);
        list.mappingTable = GetSourceCategorySingularName(category) + u"_Mappings_" + language;
        if (!wanted(list))
            continue;
        // A table that cannot be read, or a lexicon without the category,
        // moves nothing: what it is loaded by says why.
        try {
            if (!spanning_rows::DatabaseHasTable(*CurrentDatabase, list.conceptTable))
                continue;
            list.concepts = ReadConceptTable(*CurrentDatabase, list.conceptTable);
        } catch (const CDaoException&) {
            whole = false;
            continue;
        }
        if (list.concepts.empty())
            continue;
        list.digest = DigestOf(list.concepts);
        // The glosses edited here go with the concepts: without them a
        // project away at an edit could not tell its concept.
        try {
            list.edits = EditsOf(*CurrentDatabase, list.conceptTable);
        } catch (const CDaoException&) {
            whole = false;
        }
        lexicons.push_back(std::move(list));
    }
    // Kept when every table was read, from a file whose version was told.
    if (known && whole && onlyTable.IsEmpty())
        KeepReadLexicon(key, version, lexicons);
    return lexicons;
}

BOOL CQM1Doc::AlignOpenProject(const std::vector<LexiconList>& lexicons, CString& report,
                               const CString& ontologyVersion, CString* shortTable)
{
    CDaoDatabase& db = *CurrentDatabase;
    BOOL moved = FALSE;
    // A project that cannot tell which concept a row stands beside is left
    // as it is, for the caller to say: one of an earlier version, or a table
    // kept while its lexicon was away, is told its concepts by its history
    // first (AlignMappingTables), never taken as it stands.
    std::vector<CString> keptAway;
    CString untold = UntoldConceptsOf(db, lexicons, &keptAway);
    if (!kept_concepts::KeepsConcepts(db))
        untold = u"it keeps no list of the concepts of its mappings";
    else if (untold.IsEmpty() && !keptAway.empty())
        untold = keptAway.front() + u" keeps no list of its concepts yet";
    if (!untold.IsEmpty()) {
        if (shortTable && shortTable->IsEmpty())
            *shortTable = untold;
        ConceptsUntold = untold;
        return FALSE;
    }
    // A table whose kept digest is its lexicon's keeps its concepts: its kept
    // list is read only when the two differ.
    const std::map<CString, CString> digests = KeptDigests(db);
    for (const LexiconList& lexicon : lexicons) {
        if (!spanning_rows::DatabaseHasTable(db, lexicon.mappingTable))
            continue;
        const long rows = spanning_rows::RowCountOf(db, lexicon.mappingTable);
        const auto digest = digests.find(lexicon.mappingTable);
        if (digest != digests.end() && digest->second == DigestOf(lexicon) &&
            rows == static_cast<long>(lexicon.concepts.size()))
            continue;
        // A concept whose gloss was edited since stays the concept it was.
        const std::vector<ConceptIdentity> keptAsStored = KeptFor(db, lexicon.mappingTable);
        const std::vector<ConceptIdentity> kept = WithEditsMade(keptAsStored, lexicon);
        if (kept == lexicon.concepts && rows == static_cast<long>(lexicon.concepts.size())) {
            if (!(keptAsStored == kept))
                KeepFor(db, lexicon.mappingTable, lexicon.concepts);
            continue;
        }
        // A table short of the concepts it keeps lost rows from somewhere
        // (outside the program): none of its rows can be placed, and it is
        // left as it is, for the caller to say.
        if (rows < static_cast<long>(kept.size())) {
            if (shortTable && shortTable->IsEmpty())
                shortTable->Format(u"%s has %ld rows for the %ld concepts it keeps", lexicon.mappingTable.GetString(),
                                   rows, static_cast<long>(kept.size()));
            continue;
        }
        const int category = spanning_rows::MappingTableCategory(lexicon.mappingTable);
        CDaoRecordset rs(&db);
        rs.Open(dbOpenTable, lexicon.mappingTable);
        const StoredRows stored = ReadStoredRows(*this, rs, category);
        // A row kept aside comes back when its concept does, by the matching
        // that would have kept it had it never gone; read before this move
        // keeps any of its own aside.
        const std::vector<KeptAside> aside = KeptAsideFor(db, lexicon.mappingTable);
        PlacedWithAside placed =
            PlaceRowsWithAside(kept, static_cast<long>(stored.values.size()), aside, lexicon.concepts);
        const Placement& placement = placed.placement;
        std::map<long, std::size_t>& back = placed.back;
        // A concept that comes back while the project holds it as its own
        // stands once: the own one, newer, is taken in with its mappings
        // after the move, and what was kept aside stays aside.
        std::set<long> ownAgain;
        if (!back.empty() && lexicon.mappingTable.Find(u"_English") >= 0) {
            const std::set<ConceptKey> own = OwnConceptsOf(db, GetUserConceptTableName(category));
            for (auto it = back.begin(); it != back.end();)
                if (own.count(KeyOf(lexicon.concepts[static_cast<std::size_t>(it->first)]))) {
                    ownAgain.insert(it->first);
                    it = back.erase(it);
                } else {
                    ++it;
                }
        }
        // A row put beside no concept is kept aside, never lost; a blank one
        // carries nothing.
        for (const long row : placement.left) {
            const CString& record = stored.records[static_cast<std::size_t>(row)];
            if (!MappingRecordHasData(record))
                continue;
            const ConceptIdentity gone =
                static_cast<std::size_t>(row) < kept.size() ? kept[static_cast<std::size_t>(row)] : ConceptIdentity();
            SetAside(db, lexicon.mappingTable, gone, record, NeighboursIn(kept, row));
            if (!gone.root.IsEmpty() || !gone.gloss.IsEmpty())
                report += (report.IsEmpty() ? CString() : CString(u"\n\n")) +
                          RemovedSentence(lexicon.conceptTable, gone);
        }
        // One row for each concept: the table's own rows are rewritten in
        // place, a blank row (as the engine makes one) where no row goes.
        const long wanted = static_cast<long>(lexicon.concepts.size());
        rs.AddNew();
        rs.Update();
        rs.MoveLast();
        // A table one concept short of its lexicon, the others in their
        // order, stands where an insertion leaves every project: its new row
        // is a new row's defaults, its mapping empty, as the insertion makes
        // it. Any other empty row is written as a new ontology's move writes
        // one: its texts empty, its breakpoint 0.
        const bool oneInserted = InsertedAt(kept, rows, lexicon.concepts) >= 0;
        std::vector<COleVariant> blank;
        for (short f = 0; f < rs.GetFieldCount(); ++f) {
            CDaoFieldInfo info;
            rs.GetFieldInfo(f, info);
            if (oneInserted)
                blank.push_back(info.m_strName.CompareNoCase(u"Mappings") == 0 ? COleVariant(CString())
                                                                                : rs.GetFieldValue(f));
            else if (info.m_strName.CompareNoCase(u"Expansion Rule BreakPoint") == 0)
                blank.push_back(COleVariant(static_cast<short>(0)));
            else if (f != stored.idField && (info.m_nType == dbMemo || info.m_nType == dbText))
                blank.push_back(COleVariant(CString()));
            else
                blank.push_back(rs.GetFieldValue(f));
        }
        for (long have = static_cast<long>(stored.values.size()) + 1; have < wanted; ++have) {
            rs.AddNew();
            rs.Update();
        }
        for (long have = std::max(static_cast<long>(stored.values.size()) + 1, wanted); have > wanted; --have) {
            rs.MoveLast();
            rs.Delete();
        }
        rs.MoveFirst();
        for (long m = 0; m < wanted && !rs.IsEOF(); ++m, rs.MoveNext()) {
            std::vector<COleVariant> now;
            for (short f = 0; f < rs.GetFieldCount(); ++f)
                now.push_back(rs.GetFieldValue(f));
            const long from = placement.place[static_cast<std::size_t>(m)];
            const auto coming = back.find(m);
            WriteRowValues(rs, now,
                           from >= 0              ? stored.values[static_cast<std::size_t>(from)]
                           : coming != back.end() ? ValuesWithRecord(rs, blank, aside[coming->second].record, category)
                                                  : blank,
                           stored.idField);
        }
        rs.Close();
        for (const auto& [m, a] : back) {
            CDaoRecordset taken(&db);
            taken.Open(dbOpenDynaset, u"SELECT * FROM SetAsideMappings WHERE ID=?", {COleVariant(aside[a].id)});
            if (!taken.IsEOF())
                taken.Delete();
            report += (report.IsEmpty() ? CString() : CString(u"\n\n")) +
                      BackSentence(lexicon.conceptTable, lexicon.concepts[static_cast<std::size_t>(m)]);
        }
        for (const long m : ownAgain)
            report += (report.IsEmpty() ? CString() : CString(u"\n\n")) +
                      OwnAgainSentence(lexicon.conceptTable, lexicon.concepts[static_cast<std::size_t>(m)]);
        KeepFor(db, lexicon.mappingTable, lexicon.concepts);
        moved = TRUE;
    }
    // The project's own concepts that an ontology now holds are taken into
    // its rows, with the move.
    if (moved)
        TakeOwnConceptsIntoOntology(lexicons);
    // The version is kept as before: the ontology the project follows.
    if (!ontologyVersion.IsEmpty() && !VersionOf(db).IsEmpty() && VersionOf(db) != ontologyVersion) {
        CDaoRecordset rs(&db);
        rs.Open(dbOpenTable, u"OntologyVersion");
        {
            rs.Edit();
            rs.SetFieldValue(u"Version", ontologyVersion);
            rs.Update();
        }
    }
    return moved;
}

CString CQM1Doc::OntologyOfProject(const CString& project)
{
    // Read without a word: a project without the setting reads the installed
    // ontology.
    CString named;
    try {
        if (spanning_rows::ProjectFileThere(project) && OpenDatabase(project) &&
            spanning_rows::TableHasField(*CurrentDatabase, u"Properties", u"OntologySourceDB")) {
            CDaoRecordset rs(CurrentDatabase.get());
            rs.Open(dbOpenSnapshot, u"SELECT OntologySourceDB FROM Properties");
            if (!rs.IsEOF())
                named = TextOf(rs.GetFieldValue(u"OntologySourceDB"));
        }
    } catch (const CDaoException&) {
        named.Empty();
    }
    return spanning_rows::DatabaseFileName(named.IsEmpty() ? CString(u"Ontology.mdb") : named);
}

BOOL CQM1Doc::KeepsConcepts(const CString& project)
{
    try {
        return spanning_rows::ProjectFileThere(project) && OpenDatabase(project) &&
               kept_concepts::KeepsConcepts(*CurrentDatabase);
    } catch (const CDaoException&) {
        return FALSE;
    }
}

BOOL CQM1Doc::AlignMappingTables(const CString& project, const std::vector<LexiconList>* lexicons, BOOL* moved,
                                 BOOL quiet, const EarlierHistory* history)
{
    MisalignedTable.Empty();
    ConceptsUntold.Empty();
    HistoryUnaccounted.Empty();
    MarksFromElsewhere.Empty();
    if (moved)
        *moved = FALSE;
    if (!spanning_rows::ProjectFileThere(project))
        return TRUE;
    // The project stands beside the ontology it reads: an archived copy it
    // names, or the installed one. Lexicons read for another are read again.
    const CString ontology = OntologyOfProject(project);
    std::vector<LexiconList> read;
    if (!lexicons || !spanning_rows::SameDatabase(ontology, LoadedOntologyFile())) {
        read = ReadLexiconConcepts(CString(), ontology);
        lexicons = &read;
    }
    // The project follows the version of the ontology whose concepts it
    // stands beside.
    const bool english = std::any_of(lexicons->begin(), lexicons->end(),
                                     [](const LexiconList& l) { return l.mappingTable.Find(u"_English") >= 0; });
    CString version;
    try {
        if (english && ontology.Find(u'/') < 0 && OpenDatabase(ontology))
            version = VersionOf(*CurrentDatabase);
    } catch (const CDaoException&) {
        // An ontology without its version leaves the project's as it is.
    }
    // Nothing changed since the project last stood beside these concepts:
    // each table's kept digest is its lexicon's and it has a row for each,
    // and it follows the ontology's version; nothing more is read.
    {
        try {
            if (OpenDatabase(project) && kept_concepts::KeepsConcepts(*CurrentDatabase)) {
                const std::map<CString, CString> digests = KeptDigests(*CurrentDatabase);
                bool current = true;
                // The rows of every table kept, counted in one statement (a
                // table gone fails it, and the move below finds out).
                CString counts;
                std::vector<long> wanted;
                for (const LexiconList& list : *lexicons) {
                    const auto kept = digests.find(list.mappingTable);
                    current = kept == digests.end()
                                  ? !spanning_rows::DatabaseHasTable(*CurrentDatabase, list.mappingTable)
                                  : kept->second == DigestOf(list);
                    if (!current)
                        break;
                    if (kept == digests.end())
                        continue;
                    counts += (counts.IsEmpty() ? CString(u"SELECT ") : CString(u", ")) + u"(SELECT COUNT(*) FROM [" +
                              list.mappingTable + u"])";
                    wanted.push_back(static_cast<long>(list.concepts.size()));
                }
                // Quietly (the start's walk), a table's rows are left for the
                // opening to count, where what it finds is said.
                if (current && !wanted.empty() && !quiet) {
                    CDaoRecordset rs(CurrentDatabase.get());
                    rs.Open(dbOpenSnapshot, counts);
                    for (std::size_t k = 0; k < wanted.size() && current; ++k)
                        current = !rs.IsEOF() && rs.GetFieldValue(static_cast<short>(k)).ToLong() == wanted[k];
                }
                if (current && !version.IsEmpty()) {
                    const CString follows = VersionOf(*CurrentDatabase);
                    current = follows.IsEmpty() || follows == version;
                }
                // A list altered outside the program is found at the
                // opening, before a change would take it as it reads.
                if (current && !quiet)
                    current = UntoldConceptsOf(*CurrentDatabase, *lexicons).IsEmpty();
                if (current)
                    return TRUE;
            }
        } catch (const CDaoException&) {
            // Read again, and said, by the move below.
        }
    }
    CString report;
    CString shortTable;
    std::unique_ptr<CCollectedMessages> hush;
    if (quiet)
        hush = std::make_unique<CCollectedMessages>();
    const BOOL done = ChangeDatabaseAtOnce(SpanningProjectName(project), [&] {
        report.Empty();
        shortTable.Empty();
        ConceptsUntold.Empty();
        try {
            // A project of an earlier version, or a table of it kept while
            // its lexicon was away, is told the concepts its rows stood
            // beside by its history first, in the same transaction: a
            // failure or a kill leaves it as it was, and nothing else moves
            // it before.
            if (!OpenDatabase(project))
                return FALSE;
            std::vector<CString> keptAway;
            const bool earlier = !kept_concepts::KeepsConcepts(*CurrentDatabase);
            if (!earlier)
                UntoldConceptsOf(*CurrentDatabase, *lexicons, &keptAway);
            const EarlierHistory told = history ? *history : EarlierHistory();
            if ((earlier || !keptAway.empty()) &&
                (!KeepConceptsByHistory(told, project, *lexicons, ontology, quiet, earlier ? nullptr : &keptAway) ||
                 !OpenDatabase(project)))
                return FALSE;
            const BOOL rowsMoved = AlignOpenProject(*lexicons, report, version, &shortTable);
            if (!shortTable.IsEmpty())
                return FALSE;
            if (moved)
                *moved = rowsMoved;
            return TRUE;
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't update the record--Exception: ", e);
        }
        return FALSE;
    });
    hush.reset();
    if (!ConceptsUntold.IsEmpty())
        shortTable.Empty();
    if (!shortTable.IsEmpty())
        MisalignedTable = shortTable;
    // Said once, when it is kept aside for good.
    if (done && !report.IsEmpty())
        AfxMessageBox(SpanningProjectName(project) + u":\n\n" + report);
    return done;
}
