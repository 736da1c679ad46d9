// Removing a word from the target lexicon: its row, its place in the lists,
// the concepts' mapping lists past it, and the suppletive-form layers that
// name it.
#include "document/QM1Doc.h"

#include <utility>
#include <vector>

#include "platform/ui.h"

namespace {

// Whether the current database has a table, asked without a message: a
// project made before the rule tables existed simply has no layers.
BOOL HasTable(CDaoDatabase& db, LPCTSTR table)
{
    try {
        CDaoTableDefInfo info;
        db.GetTableDefInfo(table, info);
        return TRUE;
    } catch (const CDaoException&) {
        return FALSE;
    }
}

CString TextOf(const COleVariant& v) { return v.IsText() ? v.bstrVal : CString(); }

// A "~!!~"-separated text cut into its parts; the part after the last
// separator is kept too (it is empty in a well-formed text).
std::vector<CString> SplitLayers(const CString& text)
{
    static const CString separator = u"~!!~";
    std::vector<CString> parts;
    int start = 0;
    for (;;) {
        const int at = text.Find(separator, start);
        if (at < 0) {
            parts.push_back(text.Mid(start));
            return parts;
        }
        parts.push_back(text.Mid(start, at - start));
        start = at + separator.GetLength();
    }
}

}  // namespace

void CQM1Doc::DeleteTargetEntry(int category, int index)
{
    ShowWaitCursor();
    CTargetLexicon::Category* lists = TargetLexicon.Get(category);
    if (!lists || index < 0 || index >= lists->Count || !lists->HasSlot(index)) {
        ShowArrowCursor();
        return;
    }
    const CString entryId = lists->EntryID.GetAt(index);

    // The row goes first: when it cannot, memory keeps the entry too.
    if (!OpenTargetTable(category)) {
        ShowArrowCursor();
        return;
    }
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        // A table shorter than the lexicon has no row for this entry: no
        // other entry's row is taken in its place.
        if (!rs.IsEOF()) {
            rs.MoveLast();
            if (index <= rs.GetAbsolutePosition()) {
                rs.SetAbsolutePosition(index);
                rs.Delete();
            }
        }
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't delete the record--Exception: ", e);
        ShowArrowCursor();
        return;
    }

    const int count = lists->Count;
    for (CStringArray* list : lists->Lists()) {
        for (int k = index; k < count - 1; ++k)
            list->ElementAt(k) = std::move(list->ElementAt(k + 1));
        list->ElementAt(count - 1).Empty();
    }
    lists->Count = count - 1;

    ShiftTargetEntryReferences(category, index, MappingEntryRemoved);
    RemoveSuppletiveLayers(category, entryId);
    ShowArrowCursor();
}

void CQM1Doc::RemoveSuppletiveLayers(int category, CString entryId)
{
    if (entryId.IsEmpty())
        return;
    const CString named = u"~!!~" + entryId + u">|<";
    for (LPCTSTR table : {u"Rules_Lexical", u"Rules_Spellout"}) {
        if (!OpenDatabase(CurrentLanguage) || !HasTable(*CurrentDatabase, table))
            continue;
        if (!OpenQueryRecordset(table, u"SELECT * FROM " + CString(table) + u" WHERE SyntacticCategory=? AND RuleType=5",
                                {COleVariant(static_cast<long>(category))}))
            continue;
        CDaoRecordset& rs = *CurrentRecordset;
        try {
            for (; !rs.IsEOF(); rs.MoveNext()) {
                const CString parsing = TextOf(rs.GetFieldValue(u"RulesParsing"));
                if ((u"~!!~" + parsing).Find(named) < 0)
                    continue;
                const std::vector<CString> layers = SplitLayers(parsing);
                const std::vector<CString> comments = SplitLayers(TextOf(rs.GetFieldValue(u"TableComments")));
                CString keptLayers, keptComments;
                for (std::size_t n = 0; n < layers.size(); ++n) {
                    const int cell = layers[n].Find(u">|<");
                    if (cell < 0 || layers[n].Left(cell) == entryId)
                        continue;
                    keptLayers += layers[n] + u"~!!~";
                    keptComments += (n < comments.size() ? comments[n] : CString()) + u"~!!~";
                }
                if (keptLayers.IsEmpty()) {
                    rs.Delete();
                    continue;
                }
                rs.Edit();
                rs.SetFieldValue(u"RulesParsing", keptLayers);
                rs.SetFieldValue(u"TableComments", keptComments);
                rs.Update();
            }
        } catch (const CDaoException& e) {
            if (rs.GetEditMode() != dbEditNone)
                rs.CancelUpdate();
            ShowEngineError(u"Couldn't update the record--Exception: ", e);
        }
    }
}
