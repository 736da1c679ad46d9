// Taking data from one place of a project into another: the saved target
// texts of another project, and the stems of the lexicon into the related
// language column.
#include "document/QM1Doc.h"
#include "shared/TextParts.h"

#include <algorithm>
#include <new>
#include <vector>

#include "platform/ui.h"

namespace {

// The saved texts of one book hold one verse a row; no book has more.
constexpr int SavedVerseCapacity = 2500;

BOOL IsCopiedSavedTextTable(const CString& name)
{
    return name.Left(10) == u"Target_EB_" || name.Left(10) == u"Target_ED_" ||
           name.Left(22) == u"Target_EnglishGrammar_";
}

}  // namespace

BOOL CQM1Doc::IsComponentSource(const CString& source, const CString& currentLanguage)
{
    if (source.Find(u'/') < 0)
        return IsPlainDatabaseName(source);
    // A path is one chosen with Browse: whole, from the root.
    if (source.Left(1) != u"/")
        return FALSE;
    const CString file = ProjectDatabaseFile(source);
    if (!currentLanguage.IsEmpty() && file == ProjectDatabaseFile(currentLanguage))
        return FALSE;
    return IsTargetProjectFileName(file.Mid(file.ReverseFind(u'/') + 1), TRUE);
}

BOOL CQM1Doc::CopySavedTexts(CString sourceDatabase)
{
    std::vector<CString> verses;
    try {
        verses.reserve(SavedVerseCapacity);
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Memory exception for the saving verses array.  The saved texts from the selected database "
                      u"will not be copied to the current database.");
        return FALSE;
    }
    if (sourceDatabase.Right(4) != u".mdb")
        sourceDatabase += u".mdb";
    // The other project is one of the program folder's databases or one
    // browsed to, never this project nor one of the system's own.
    if (!IsComponentSource(sourceDatabase, CurrentLanguage)) {
        CString message;
        message.Format(u"Couldn't open database--%s is not the database of another language project.",
            sourceDatabase.GetString());
        AfxMessageBox(message);
        return FALSE;
    }
    if (!OpenDatabase(sourceDatabase))
        return FALSE;

    // Table names come from the other database: only names that the system
    // itself gives a table are taken, and they are opened by name, never
    // spliced into query text.
    std::vector<CString> tables;
    try {
        const int count = CurrentDatabase->GetTableDefCount();
        for (int i = 0; i < count; ++i) {
            CDaoTableDefInfo info;
            CurrentDatabase->GetTableDefInfo(i, info);
            if (IsCopiedSavedTextTable(info.m_strName) && NormaliseTableName(info.m_strName) == info.m_strName)
                tables.push_back(info.m_strName);
        }
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open database--Exception: ", e);
        return FALSE;
    }

    BOOL complete = TRUE;
    for (const CString& table : tables) {
        // The other project's verses first, so that a table that cannot be
        // read leaves this project's texts as they were.
        verses.clear();
        if (!OpenDatabase(sourceDatabase) || !TableExists(table) || !OpenTableRecordset(table)) {
            complete = FALSE;
            continue;
        }
        try {
            long rows = CurrentTableDef->GetRecordCount();
            for (long i = 0; i < rows && i < SavedVerseCapacity && !CurrentRecordset->IsEOF(); ++i) {
                verses.push_back(RuleText(u"Verse"));
                CurrentRecordset->MoveNext();
            }
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't open recordset--Exception: ", e);
            complete = FALSE;
            continue;
        }

        if (!OpenDatabase(CurrentLanguage) || !TableExists(table) || !OpenTableRecordset(table)) {
            complete = FALSE;
            continue;
        }
        CDaoRecordset& rs = *CurrentRecordset;
        try {
            const long rows = CurrentTableDef->GetRecordCount();
            for (long i = 0; i < rows && i < static_cast<long>(verses.size()) && !rs.IsEOF(); ++i) {
                rs.Edit();
                rs.SetFieldValue(u"Verse", verses[static_cast<std::size_t>(i)]);
                rs.Update();
                rs.MoveNext();
            }
        } catch (const CDaoException& e) {
            if (rs.GetEditMode() != dbEditNone)
                rs.CancelUpdate();
            ShowEngineError(u"Couldn't update the record--Exception: ", e);
            complete = FALSE;
        }
    }
    CloseRecordset();
    return complete;
}

void CQM1Doc::CopyTargetNotes(CString /*sourceDatabase*/)
{
    AfxMessageBox(u"copying the Target Notes isn't yet implemented.");
}

BOOL CQM1Doc::CopyRelatedLanguageStems()
{
    ShowWaitCursor();
    BOOL copied = TRUE;
    // A category's rows are written together; the caller makes the whole
    // copy one change with what goes with it.
    for (int category = 1; category <= CTargetLexicon::CategoryCount && copied; ++category) {
        const CTargetLexicon::Category* words = TargetLexicon.Get(category);
        const int count = std::min(words->Count, static_cast<int>(words->Roots.GetSize()));
        if (count > 0 && OpenTargetTable(category))
            copied = EditRowsInOneChange(count, [words](CDaoRecordset& rs, int row) {
                CString stem = WithoutBracketedParts(words->Roots.GetAt(row));
                stem.Remove(u'&');
                rs.SetFieldValue(u"RelatedLanguageStems", stem);
            });
    }
    ShowArrowCursor();
    return copied;
}
