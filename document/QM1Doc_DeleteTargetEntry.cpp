// Removing a word from the target lexicon: its row, its place in the lists,
// the concepts' mapping lists past it, and the suppletive-form layers that
// name it.
#include "document/QM1Doc.h"

#include <memory>
#include <utility>
#include <vector>

#include "document/RecordsetValues.h"
#include "platform/ui.h"

void CQM1Doc::DeleteTargetEntry(int category, int index)
{
    ShowWaitCursor();
    CTargetLexicon::Category* lists = TargetLexicon.Get(category);
    if (!lists || index < 0 || index >= lists->Count || !lists->HasSlot(index)) {
        ShowArrowCursor();
        return;
    }
    const CString entryId = lists->EntryID.GetAt(index);

    // The row, the layers that name it and the concepts' lists past it
    // change together: when they cannot, memory keeps the entry and every
    // concept its list.
    const BOOL deleted = ChangeMappedEntriesWhole(category, u"Couldn't delete the record--Exception: ", [&] {
        if (!OpenTargetTable(category))
            return FALSE;
        CDaoRecordset& rs = *CurrentRecordset;
        try {
            // A table shorter than the lexicon has no row for this entry: no
            // other entry's row is taken in its place.
            if (index < RowCount(rs)) {
                rs.SetAbsolutePosition(index);
                rs.Delete();
            }
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't delete the record--Exception: ", e);
            return FALSE;
        }
        if (!RemoveSuppletiveLayers(category, entryId))
            return FALSE;
        return ShiftTargetEntryReferences(category, index, MappingEntryRemoved);
    });
    if (deleted) {
        const int count = lists->Count;
        for (CStringArray* list : lists->Lists()) {
            for (int k = index; k < count - 1; ++k)
                list->ElementAt(k) = std::move(list->ElementAt(k + 1));
            list->ElementAt(count - 1).Empty();
        }
        lists->Count = count - 1;
    }
    ShowArrowCursor();
}
