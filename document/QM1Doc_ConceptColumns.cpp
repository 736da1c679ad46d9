// Writing one column of many source concepts at once.
#include <algorithm>

#include "document/QM1Doc.h"
#include "platform/dao.h"
#include "platform/ui.h"
#include "platform/ui/CollectedMessages.h"

BOOL CQM1Doc::SetSourceConceptFields(int field, const std::vector<std::tuple<int, int, CString>>& values)
{
    std::vector<std::tuple<int, int, int, CString>> cells;
    cells.reserve(values.size());
    for (const auto& [category, index, value] : values)
        cells.emplace_back(category, index, field, value);
    return SetSourceConceptFields(cells);
}

BOOL CQM1Doc::SetSourceConceptFields(const std::vector<std::tuple<int, int, int, CString>>& values)
{
    if (!OpenDatabase(GetSourceConceptDatabaseName()))
        return FALSE;
    std::unique_ptr<CDaoTransaction> transaction = BeginChange(u"Couldn't update the record--Exception: ");
    if (!transaction)
        return FALSE;
    std::vector<CString> failures;
    {
        // Each refused write would show its own box; one is enough, and
        // any of them undoes the whole change.
        CCollectedMessages batch;
        for (const auto& [category, index, field, value] : values)
            SetSourceConceptField(category, index, field, value);
        for (const CString& text : batch.Texts())
            if (std::find(failures.begin(), failures.end(), text) == failures.end())
                failures.push_back(text);
    }
    if (failures.empty()) {
        try {
            transaction->Commit();
            return TRUE;
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't update the record--Exception: ", e);
            return FALSE;
        }
    }
    transaction->Rollback();
    CString message;
    for (const CString& text : failures)
        message += (message.IsEmpty() ? u"" : u"\r\n") + text;
    AfxMessageBox(message);
    return FALSE;
}

BOOL CQM1Doc::SetSourceConceptTexts(int category, int index, const CString& comment, const CString& gloss,
    const CString& briefGloss)
{
    if (category < 1 || category > SourceCategoryCount || index < 0)
        return FALSE;
    auto remember = [&](CStringArray& list, const CString& text) {
        if (index < list.GetSize())
            list.SetAt(index, text);
    };
    if (IsUserSourceConcept(category, index) == 1) {
        if (!SetSourceConceptField(category, index, 1, gloss))
            return FALSE;
        remember(SourceConceptGlosses[category], gloss);
        return TRUE;
    }
    // The first refused field has said why; the fields before it are undone.
    if (!ChangeDatabaseAtOnce(GetSourceConceptDatabaseName(), [&]() -> BOOL {
            return SetSourceConceptField(category, index, 2, comment) &&
                   SetSourceConceptField(category, index, 1, gloss) &&
                   SetSourceConceptField(category, index, 17, briefGloss);
        }))
        return FALSE;
    remember(SourceConceptGlosses[category], gloss);
    remember(SourceConceptBriefGlosses[category], briefGloss);
    return TRUE;
}
