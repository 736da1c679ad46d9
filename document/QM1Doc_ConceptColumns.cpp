// Writing one column of many source concepts at once.
#include <algorithm>

#include "document/QM1Doc.h"
#include "document/KeptConcepts.h"
#include "document/SpanningChangeRows.h"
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
    // The lexicon keeps the edit with the gloss: every project, wherever it
    // is, then knows the concept it stands beside by its new gloss.
    const CString source = GetSourceConceptDatabaseName();
    const CString table = GetSourceConceptTableName(category);
    BOOL edited = FALSE;
    if (!ChangeDatabaseAtOnce(source, [&]() -> BOOL {
            const std::vector<kept_concepts::ConceptIdentity> before =
                kept_concepts::ReadConceptTable(*CurrentDatabase, table);
            if (!SetSourceConceptField(category, index, 2, comment) ||
                !SetSourceConceptField(category, index, 1, gloss) ||
                !SetSourceConceptField(category, index, 17, briefGloss) || !OpenDatabase(source))
                return FALSE;
            const std::vector<kept_concepts::ConceptIdentity> after =
                kept_concepts::ReadConceptTable(*CurrentDatabase, table);
            kept_concepts::KeepEdit(*CurrentDatabase, table, before, after);
            edited = !(before == after);
            return TRUE;
        }))
        return FALSE;
    remember(SourceConceptGlosses[category], gloss);
    remember(SourceConceptBriefGlosses[category], briefGloss);
    if (edited)
        KeepProjectsBesideEditedConcepts();
    return TRUE;
}

void CQM1Doc::KeepProjectsBesideEditedConcepts()
{
    // Each project of the folder, and the open one wherever it lies, keeps
    // the edited concept in one transaction of its own; one the walk does
    // not reach (away, refusing, or a kill came first) is moved the same way
    // when it is next opened, its rows where they stand.
    std::vector<CString> projects = FindProjectFiles(FALSE);
    if (!CurrentLanguage.IsEmpty() &&
        std::none_of(projects.begin(), projects.end(),
                     [&](const CString& p) { return spanning_rows::SameDatabase(p, CurrentLanguage); }))
        projects.push_back(CurrentLanguage);
    const std::vector<kept_concepts::LexiconList> lexicons = ReadLexiconConcepts();
    for (const CString& project : projects)
        if (KeepsConcepts(project))
            AlignMappingTables(project, &lexicons, nullptr, TRUE);
    LetGoOfWalkedDatabases();
}
