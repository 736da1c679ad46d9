// A target entry under a new stem, for the development view's word editing:
// the entry moves to its new place in the alphabet order and keeps whatever
// else it holds. The store only adds and deletes entries, so the entry is
// taken out and added again; what it held is copied first and written to
// the entry wherever it lands. Every step writes the project's database
// inside one transaction: a kill or a failure half way leaves the old entry
// and the old mappings, never an entry half restored or a concept pointing
// at another word.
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

    // Gives the entry at `at` what the old one held (its stem string from
    // `stemString`), the table row first.
    auto restore = [&](int at, const CString& stemString) {
        if (!kept.row.empty() && OpenTargetTable(category)) {
            CDaoRecordset& rs = *CurrentRecordset;
            try {
                rs.SetAbsolutePosition(at);
                rs.Edit();
                for (const auto& [name, value] : kept.row)
                    rs.SetFieldValue(name, value);
                rs.Update();
            } catch (const CDaoException& e) {
                if (rs.GetEditMode() != dbEditNone)
                    rs.CancelUpdate();
                ShowEngineError(u"Couldn't update the record--Exception: ", e);
                return;
            }
        }
        auto all = lists->Lists();
        for (std::size_t l = 0; l < all.size(); ++l)
            if (l != 0 && l != 4)
                all[l]->SetAt(at, kept.lists[l]);
        lists->Roots.SetAt(at, stemString);
    };

    // The concepts mapped to the entry follow it by a mark. The EntryID is
    // kept out of the deletion, so that the spellout layers naming it stay.
    ShiftTargetEntryReferences(category, index + 1, MappingEntryMarked);
    const int count = lists->Count;
    lists->EntryID.ElementAt(index).Empty();
    DeleteTargetEntry(category, index);
    if (lists->Count == count)
        return TargetEntryFailed;

    // The lexicon does not grow: no warning that it is nearly full.
    const int result = AddTargetEntry(category, newText, interactive, FALSE);
    if (result >= 0) {
        const int bar = oldStemString.Find(u'|');
        restore(result, CTargetLexicon::StemOf(lists->Roots.GetAt(result)) +
                            (bar < 0 ? CString(u"|") : oldStemString.Mid(bar)));
        ShiftTargetEntryReferences(category, result + 1, MappingEntryPlaced);
        return result;
    }
    const int homograph = DeclinedHomographIndex(result);
    if (homograph >= 0) {
        // The entry merges into the homograph kept: its layers go with it.
        ShiftTargetEntryReferences(category, homograph + 1, MappingEntryPlaced);
        RemoveSuppletiveLayers(category, entryId);
    }
    // Any other failure: the caller's transaction puts the old entry back.
    return result;
}
