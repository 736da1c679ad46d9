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

}  // namespace

void CQM1Doc::CopyUserConceptsToAnalyzer(CString sourceDatabase)
{
    // The working lists start at 500 entries and grow with a longer table,
    // so no concept is left behind.
    std::vector<CString> roots, glosses, levels;
    try {
        roots.reserve(500);
        glosses.reserve(500);
        levels.reserve(500);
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
    std::vector<CString> notCopied, reasons;
    for (int category = 1; category <= SourceCategoryCount; ++category) {
        const CString table = GetUserConceptTableName(category);
        roots.clear();
        glosses.clear();
        levels.clear();
        if (!OpenDatabase(sourceDatabase) || !TableExists(table) || !OpenTableRecordset(table))
            continue;
        try {
            CDaoRecordset& rs = *CurrentRecordset;
            if (rs.IsEOF())
                continue;
            rs.MoveFirst();
            while (!rs.IsEOF()) {
                roots.push_back(TextOf(rs.GetFieldValue(u"Roots")));
                glosses.push_back(TextOf(rs.GetFieldValue(u"LN Gloss")));
                CString level;
                level.Format(u"%d", static_cast<int>(LevelOf(rs.GetFieldValue(u"Level"))));
                levels.push_back(level);
                rs.MoveNext();
            }
        } catch (const CDaoException& e) {
            // Nothing of this category has been appended yet; the rest would
            // meet the same database, so the copy ends with what it refused.
            ShowEngineError(u"Couldn't read the lexicon--Exception: ", e);
            break;
        } catch (const std::bad_alloc&) {
            AfxMessageBox(u"Memory exception while declaring an array, so the user-defined concepts were not copied.");
            break;
        }

        CurrentLanguage = AnalyzerLanguage;
        for (std::size_t k = 0; k < roots.size(); ++k) {
            // A concept the Analyzer project refuses is named at the end and
            // the copy goes on with the next; its reason is kept once.
            CCollectedMessages batch;
            if (AddSourceUserWord(category, roots[k], glosses[k], levels[k]) == 1)
                continue;
            notCopied.push_back(roots[k]);
            for (const CString& text : batch.Texts())
                if (std::find(reasons.begin(), reasons.end(), text) == reasons.end())
                    reasons.push_back(text);
        }
        CurrentLanguage = projectLanguage;
    }
    if (notCopied.empty())
        return;
    CurrentLanguage = projectLanguage;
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
