// The project's own concepts (Source_Users* tables) copied into the Analyzer
// project, and the root of one of them changed.
#include "document/QM1Doc.h"

#include <algorithm>
#include <new>
#include <vector>

#include "document/RecordsetValues.h"
#include "platform/ui.h"
#include "platform/ui/CollectedMessages.h"

namespace {

// The Analyzer project's name as the current language.
const char16_t* const AnalyzerLanguage = u"Analyzer";

short LevelOf(const COleVariant& v)
{
    if (v.vt == VT_I2)
        return v.iVal;
    return v.IsNumber() ? static_cast<short>(v.ToLong()) : short(0);
}

// Puts the project's name back as the current language and the arrow
// cursor, also when the copy ends by an exception, so that the project's
// next operation does not write into the Analyzer project.
class CurrentLanguageRestorer {
public:
    CurrentLanguageRestorer(CQM1Doc& doc, const CString& language) : m_doc(doc), m_language(language) {}
    ~CurrentLanguageRestorer()
    {
        m_doc.CurrentLanguage = m_language;
        m_doc.ShowArrowCursor();
    }
    CurrentLanguageRestorer(const CurrentLanguageRestorer&) = delete;
    CurrentLanguageRestorer& operator=(const CurrentLanguageRestorer&) = delete;

private:
    CQM1Doc& m_doc;
    CString m_language;
};

// One concept as it is read from the chosen project, to be copied.
struct UserConceptCopy {
    int category;
    CString root, gloss, level;
};

}  // namespace

void CQM1Doc::CopyUserConceptsToAnalyzer(CString sourceDatabase)
{
    // The working list starts at 500 concepts and grows with longer tables,
    // so no concept is left behind.
    std::vector<UserConceptCopy> concepts;
    try {
        concepts.reserve(500);
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Memory exception while declaring an array, so the user-defined concepts were not copied.");
        return;
    }

    // Both projects are read and written as they stand beside the concepts.
    if (!TakeChangesBeforeReading(sourceDatabase) || !TakeChangesBeforeReading(u"Analyzer"))
        return;
    ShowWaitCursor();
    CurrentLanguageRestorer restorer(*this, CurrentLanguage);
    const CString projectLanguage = CurrentLanguage;
    // Every table is read before anything is written: one that cannot be
    // read ends the copy with nothing copied.
    for (int category = 1; category <= SourceCategoryCount; ++category) {
        const CString table = GetUserConceptTableName(category);
        if (!OpenDatabase(sourceDatabase) || !TableExists(table) || !OpenTableRecordset(table))
            continue;
        try {
            CDaoRecordset& rs = *CurrentRecordset;
            if (rs.IsEOF())
                continue;
            rs.MoveFirst();
            while (!rs.IsEOF()) {
                UserConceptCopy read{category, TextOf(rs.GetFieldValue(u"Roots")),
                    TextOf(rs.GetFieldValue(u"LN Gloss")), CString()};
                read.level.Format(u"%d", static_cast<int>(LevelOf(rs.GetFieldValue(u"Level"))));
                concepts.push_back(read);
                rs.MoveNext();
            }
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't read the lexicon--Exception: ", e);
            return;
        } catch (const std::bad_alloc&) {
            AfxMessageBox(u"Memory exception while declaring an array, so the user-defined concepts were not copied.");
            return;
        }
    }
    if (concepts.empty())
        return;

    CurrentLanguage = AnalyzerLanguage;
    std::vector<CString> notCopied, reasons;
    const auto keepReasons = [&reasons](const CCollectedMessages& batch) {
        for (const CString& text : batch.Texts())
            if (std::find(reasons.begin(), reasons.end(), text) == reasons.end())
                reasons.push_back(text);
    };
    // The copy is one change of the Analyzer project, a step per concept: a
    // concept it refuses is undone alone, named at the end, and the copy
    // goes on with the next; a stop half way leaves none of them.
    std::unique_ptr<CDaoTransaction> change;
    {
        CCollectedMessages batch;
        if (OpenDatabase(AnalyzerLanguage))
            change = BeginChange(u"Couldn't add a new record--Exception: ");
        keepReasons(batch);
    }
    for (const UserConceptCopy& one : concepts) {
        CCollectedMessages batch;
        BOOL added = FALSE;
        if (change && CurrentDatabase) {
            try {
                CDaoTransaction step(*CurrentDatabase);
                added = AddSourceUserWord(one.category, one.root, one.gloss, one.level) == 1;
                if (added)
                    step.Commit();
            } catch (const CDaoException& e) {
                ShowEngineError(u"Couldn't add a new record--Exception: ", e);
                added = FALSE;
            }
        }
        if (!added)
            notCopied.push_back(one.root);
        keepReasons(batch);
    }
    if (change) {
        CCollectedMessages batch;
        try {
            change->Commit();
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't add a new record--Exception: ", e);
            // Undone whole: none of them was copied.
            notCopied.clear();
            for (const UserConceptCopy& one : concepts)
                notCopied.push_back(one.root);
        }
        keepReasons(batch);
    }
    CurrentLanguage = projectLanguage;
    if (notCopied.empty())
        return;
    ShowArrowCursor();
    CString message;
    for (const CString& reason : reasons)
        message += reason + u"\r\n";
    CString names;
    for (const CString& root : notCopied)
        names += (names.IsEmpty() ? u"" : u", ") + root;
    AfxMessageBox(message + u"These user-defined concepts were not copied to the Analyzer project: " + names + u".");
}

void CQM1Doc::SetUserSourceRoot(int category, int row, CString root)
{
    root = root.Left(99999);
    // A code outside 1-8 names no table, which the check below reports.
    const CString table = u"Source_Users" + GetSourceConceptTableName(category);
    if (!OpenDatabase(CurrentLanguage) || !TableExists(table) ||
        !OpenQueryRecordset(table, u"SELECT * FROM " + QuotedTableName(table)))
        return;
    try {
        CDaoRecordset& rs = *CurrentRecordset;
        if (rs.IsEOF())
            return;
        rs.MoveLast();
        const long count = rs.GetAbsolutePosition() + 1;
        if (row < 0 || row >= count)
            return;
        rs.MoveFirst();
        rs.Move(row);
        rs.Edit();
        rs.SetFieldValue(u"Roots", COleVariant(root));
        rs.Update();
    } catch (const CDaoException& e) {
        // A root longer than the column holds is refused by the engine; the
        // row keeps its old root and the person is told.
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        if (CurrentRecordset)
            try {
                CurrentRecordset->CancelUpdate();
            } catch (const CDaoException&) {
            }
    }
}
