// A target entry under a new stem, for the development view's word editing:
// the entry moves to its new place in the alphabet order and keeps whatever
// else it holds. Only the rows between its old and its new place are
// rewritten, each taking its neighbour's values; the entry's own row lands
// at the new place. Every step writes the project's database inside one
// transaction: a kill or a failure half way leaves the old entry and the
// old mappings, never an entry half restored or a concept pointing at
// another word.
#include "document/QM1Doc.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "platform/ui.h"

namespace {

// Everything an entry holds but its stem and constituents.
struct EntrySnapshot {
    std::array<CString, 11> lists;  // the lists of CTargetLexicon::Category, in their order
    std::vector<std::pair<CString, COleVariant>> row;
};

}  // namespace

int CQM1Doc::ReplaceTargetEntryStem(int category, int index, CString newText, BOOL interactive,
                                    BOOL keepOnDeclinedHomograph)
{
    CTargetLexicon::Category* lists = TargetLexicon.Get(category);
    if (!lists || index < 0 || index >= lists->Count || !lists->HasSlot(index))
        return TargetEntryFailed;
    // The entry's rows, its layers and every mapping table are the
    // project's: one transaction holds them all. Memory is taken back to
    // what it was when the change does not reach its commit.
    if (!OpenDatabase(CurrentLanguage))
        return TargetEntryFailed;
    std::unique_ptr<CDaoTransaction> transaction = BeginChange(u"Couldn't update the record--Exception: ");
    if (!transaction)
        return TargetEntryFailed;
    const CTargetLexicon::Category keptLists = *lists;
    const CStringArray keptMappings = SourceConceptMappings[category];
    const int failuresBefore = EngineFailuresShown;
    auto undo = [&](int result) {
        try {
            transaction->Rollback();
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't update the record--Exception: ", e);
        }
        CloseRecordset();
        const int highest = std::max(lists->HighestEntryID, keptLists.HighestEntryID);
        *lists = keptLists;
        lists->HighestEntryID = highest;
        SourceConceptMappings[category] = keptMappings;
        return result;
    };

    const int result = MoveTargetEntryToStem(category, index, newText, interactive);
    const BOOL done = result >= 0 || DeclinedHomographIndex(result) >= 0;
    if (!done || EngineFailuresShown != failuresBefore)
        return undo(done ? TargetEntryFailed : result);
    if (keepOnDeclinedHomograph && result < 0)
        return undo(result);
    for (int c = 0; c < SourceConceptMappings[category].GetSize(); ++c)
        if (SourceConceptMappings[category].GetAt(c).Find(u'*') >= 0)
            return undo(TargetEntryFailed);
    try {
        transaction->Commit();
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        return undo(TargetEntryFailed);
    }
    return result;
}

int CQM1Doc::MoveTargetEntryToStem(int category, int index, const CString& newText, BOOL interactive)
{
    CTargetLexicon::Category* lists = TargetLexicon.Get(category);
    EntrySnapshot kept;
    {
        auto all = lists->Lists();
        for (std::size_t l = 0; l < all.size(); ++l)
            kept.lists[l] = all[l]->GetAt(index);
    }
    if (OpenTargetTable(category)) {
        CDaoRecordset& rs = *CurrentRecordset;
        try {
            if (!rs.IsEOF()) {
                rs.MoveLast();
                if (index <= rs.GetAbsolutePosition()) {
                    rs.SetAbsolutePosition(index);
                    const short fields = rs.GetFieldCount();
                    for (short f = 0; f < fields; ++f) {
                        CDaoFieldInfo info;
                        rs.GetFieldInfo(f, info);
                        if (info.m_strName == u"ID" || info.m_strName == u"Roots" || info.m_strName == u"Constituents")
                            continue;
                        kept.row.emplace_back(info.m_strName, rs.GetFieldValue(f));
                    }
                }
            }
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't read the record--Exception: ", e);
            return TargetEntryFailed;
        }
    }
    const CString oldStemString = kept.lists[0];
    const CString entryId = kept.lists[5];
    CString stem;
    CString constituents;
    if (!SplitTypedTargetEntry(category, newText, stem, constituents))
        return TargetEntryFailed;
    const int place = TargetEntryPlace(category, stem, constituents, interactive, index);
    const int homograph = DeclinedHomographIndex(place);
    if (place < 0 && homograph < 0)
        return place;  // Cancel: nothing was changed

    // The concepts mapped to the entry follow it by a mark. The EntryID is
    // kept out of the deletion, so that the spellout layers naming it stay.
    auto takeOut = [&]() {
        if (!ShiftTargetEntryReferences(category, index + 1, MappingEntryMarked))
            return false;
        const int count = lists->Count;
        lists->EntryID.ElementAt(index).Empty();
        DeleteTargetEntry(category, index);
        return lists->Count != count;
    };
    if (homograph >= 0) {
        // The entry merges into the homograph kept: its layers go with it.
        if (!takeOut() || !ShiftTargetEntryReferences(category, homograph + 1, MappingEntryPlaced))
            return TargetEntryFailed;
        RemoveSuppletiveLayers(category, entryId);
        return place;
    }

    const CString roots = stem + (oldStemString.Find(u'|') < 0 ? CString(u"|")
                                                               : oldStemString.Mid(oldStemString.Find(u'|')));
    if (kept.row.empty()) {
        // No row of its own in the table: taken out and added again, the
        // place already settled (no second homograph question).
        if (!takeOut())
            return TargetEntryFailed;
        const int result = AddTargetEntry(category, newText, FALSE, FALSE);
        if (result < 0)
            return result;
        auto all = lists->Lists();
        for (std::size_t l = 0; l < all.size(); ++l)
            if (l != 0 && l != 4)
                all[l]->SetAt(result, kept.lists[l]);
        lists->Roots.SetAt(result, roots);
        if (!ShiftTargetEntryReferences(category, result + 1, MappingEntryPlaced))
            return TargetEntryFailed;
        return result;
    }

    // A move: only the rows between the old and the new place change.
    kept.row.emplace_back(u"Roots", COleVariant(stem));
    kept.row.emplace_back(u"Constituents", COleVariant(constituents));
    if (!MoveTargetTableRow(category, index, place, kept.row))
        return TargetEntryFailed;
    auto all = lists->Lists();
    for (std::size_t l = 0; l < all.size(); ++l) {
        CStringArray& list = *all[l];
        if (place < index)
            for (int k = index; k > place; --k)
                list.ElementAt(k) = std::move(list.ElementAt(k - 1));
        else
            for (int k = index; k < place; ++k)
                list.ElementAt(k) = std::move(list.ElementAt(k + 1));
        list.SetAt(place, kept.lists[l]);
    }
    lists->Roots.SetAt(place, roots);
    lists->Constituents.SetAt(place, constituents);
    if (place != index && !(ShiftTargetEntryReferences(category, index + 1, MappingEntryMarked) &&
                            ShiftTargetEntryReferences(category, index, MappingEntryRemoved) &&
                            ShiftTargetEntryReferences(category, place, MappingEntryInserted) &&
                            ShiftTargetEntryReferences(category, place + 1, MappingEntryPlaced)))
        return TargetEntryFailed;
    return place;
}

BOOL CQM1Doc::MoveTargetTableRow(int category, int from, int to,
                                 const std::vector<std::pair<CString, COleVariant>>& landing)
{
    if (!OpenTargetTable(category))
        return FALSE;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        if (rs.IsEOF())
            return FALSE;
        rs.MoveLast();
        if (std::max(from, to) > rs.GetAbsolutePosition())
            return FALSE;
        std::vector<short> columns;
        for (short f = 0; f < rs.GetFieldCount(); ++f) {
            CDaoFieldInfo info;
            rs.GetFieldInfo(f, info);
            if (info.m_strName != u"ID")
                columns.push_back(f);
        }
        std::vector<COleVariant> carried(columns.size()), next(columns.size());
        auto read = [&](std::vector<COleVariant>& values) {
            for (std::size_t c = 0; c < columns.size(); ++c)
                values[c] = rs.GetFieldValue(columns[c]);
        };
        auto write = [&](const std::vector<COleVariant>& values) {
            rs.Edit();
            for (std::size_t c = 0; c < columns.size(); ++c)
                rs.SetFieldValue(columns[c], values[c]);
            rs.Update();
        };
        // Top down, each row read before it is written: the recordset reads
        // its rows ahead in order.
        if (to < from) {
            rs.SetAbsolutePosition(to);
            read(carried);
            for (int k = to + 1; k <= from; ++k) {
                rs.SetAbsolutePosition(k);
                if (k < from)
                    read(next);
                write(carried);
                std::swap(carried, next);
            }
        } else {
            for (int k = from; k < to; ++k) {
                rs.SetAbsolutePosition(k + 1);
                read(next);
                rs.SetAbsolutePosition(k);
                write(next);
            }
        }
        rs.SetAbsolutePosition(to);
        rs.Edit();
        for (const auto& [name, value] : landing)
            rs.SetFieldValue(name, value);
        rs.Update();
    } catch (const CDaoException& e) {
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        return FALSE;
    }
    return TRUE;
}
