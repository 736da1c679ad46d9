// Build Lexical Data Tables: the lexical units of the converted Hebrew
// verses, sorted per category in the Hebrew alphabet's order, that
// "HebrewLexicon.mdb" lacks become concepts of it.
#include "import/SourceData/TesselFilesToMDB.h"

#include <algorithm>
#include <set>
#include <vector>

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "import/SourceData/LexicalDataTables.h"

namespace {

const char16_t* const kHebrewLexicon = u"HebrewLexicon.mdb";

// Whether the open database has the table, asked without the message that
// a missing table gives elsewhere: most books have no table in a test text.
BOOL HasTable(CQM1Doc& doc, const CString& table)
{
    const CString name = CQM1Doc::NormaliseTableName(table);
    try {
        for (short i = 0; i < doc.CurrentDatabase->GetTableDefCount(); ++i) {
            CDaoTableDefInfo info;
            doc.CurrentDatabase->GetTableDefInfo(i, info);
            if (info.m_strName.CompareNoCase(name) == 0)
                return TRUE;
        }
    } catch (const CDaoException&) {
    }
    return FALSE;
}

}  // namespace

void CTesselFilesToMDB::CollectLexicalUnits(CStringArray lists[], std::vector<int>& full)
{
    full.assign(CQM1Doc::SourceCategoryCount + 1, 0);
    const auto compare = [this](const CString& entry, const CString& unit) {
        return Document->CompareStems(entry, unit, FALSE);
    };
    const CString database = u"HebrewOT.mdb";
    // The verses that Convert Tessel Files converts, and no others.
    const int books = std::min(TaggedTextBooks, CReferenceUtils::GetBookCount(HebrewOldTestament, Document));
    for (int book = 1; book <= books; ++book) {
        // A book without its table has no verses to read.
        if (!Document->OpenDatabase(database)
            || !HasTable(*Document, CReferenceUtils::GetBookName(book, HebrewOldTestament, Document)))
            continue;
        WalkBook(book, [&]() {
            CString text;
            Document->GetSourceVerse(text, Book, Chapter, Verse, HebrewOldTestament, TRUE);
            ShowText(text);
            for (const auto& [category, unit] : CLexicalDataTables::VerseUnits(text))
                if (CLexicalDataTables::InsertLexicalUnit(lists[category], unit,
                        Document->SourceLexiconCapacity[category], compare)
                    == CLexicalDataTables::full)
                    ++full[static_cast<std::size_t>(category)];
        }, TaggedTextChapters);
    }
}

BOOL CTesselFilesToMDB::WriteLexiconRoots(const CStringArray lists[], std::vector<int>& full, CString& error)
{
    if (!Document->OpenDatabase(kHebrewLexicon)) {
        error = u"HebrewLexicon.mdb couldn't be opened.";
        return FALSE;
    }
    try {
        // Every table takes its new units, or none does.
        CDaoTransaction transaction(*Document->CurrentDatabase);
        for (int category = 1; category <= CQM1Doc::SourceCategoryCount; ++category) {
            const CString table = CQM1Doc::GetSourceConceptTableName(category);
            if (!Document->TableExists(table) || !Document->OpenTableRecordset(table)) {
                error = u"HebrewLexicon.mdb has no table " + table + u".";
                return FALSE;
            }
            // A row is its concept's place in the category, and the projects'
            // mapping rows go by that place: the rows there stay as they are
            // (the units no verse gives too), and a unit without a row gets
            // one after them, while the category has room.
            CDaoRecordset& rs = *Document->CurrentRecordset;
            std::set<CString> stored;
            long rows = 0;
            for (; !rs.IsEOF(); rs.MoveNext(), ++rows) {
                const COleVariant root = rs.GetFieldValue(u"Roots");
                if (root.IsText())
                    stored.insert(CString(root.bstrVal));
            }
            for (INT_PTR k = 0; k < lists[category].GetSize(); ++k) {
                if (stored.count(lists[category][k]))
                    continue;
                if (rows >= Document->SourceLexiconCapacity[category]) {
                    ++full[static_cast<std::size_t>(category)];
                    continue;
                }
                rs.AddNew();
                rs.SetFieldValue(u"Roots", COleVariant(lists[category][k]));
                rs.Update();
                ++rows;
            }
        }
        transaction.Commit();
    } catch (const CDaoException& e) {
        Document->CloseRecordset();
        error = u"The lexical data tables were not written: " + (e.m_pErrorInfo ? e.m_pErrorInfo->m_strDescription : CString());
        return FALSE;
    }
    Document->CloseDatabase();
    return TRUE;
}

void CTesselFilesToMDB::OnBuildLexicalDataTables()
{
    if (!Document)
        return;
    if (SourceTextType != HebrewOldTestament) {
        AfxMessageBox(u"This option is only available for the Hebrew OT.");
        return;
    }
    Document->ShowWaitCursor();
    // The comparisons follow the Hebrew lexicon's alphabet, which is the
    // current source text's while it loads.
    const int current = Document->CurrentSourceTextType;
    Document->CurrentSourceTextType = HebrewOldTestament;
    Document->LoadAlphabet(FALSE);
    CStringArray lists[CQM1Doc::SourceCategoryCount + 1];
    std::vector<int> full;
    std::vector<CString> messages;
    CString error;
    BOOL written = FALSE;
    {
        CCollectedMessages batch;
        CollectLexicalUnits(lists, full);
        written = WriteLexiconRoots(lists, full, error);
        for (int category = 1; written && category <= CQM1Doc::SourceCategoryCount; ++category)
            if (full[static_cast<std::size_t>(category)] > 0) {
                CString message;
                message.Format(u"The %s list is full (%d entries), so %d lexical units were left out.",
                    static_cast<LPCTSTR>(CQM1Doc::GetSourceConceptTableName(category)),
                    Document->SourceLexiconCapacity[category], full[static_cast<std::size_t>(category)]);
                messages.push_back(message);
            }
        for (const CString& text : batch.Texts())
            messages.push_back(text);
    }
    Document->CurrentSourceTextType = current;
    if (written)
        Document->LoadSourceLexicons();
    Document->LoadAlphabet(TRUE);
    Document->ShowArrowCursor();
    if (!written)
        messages.insert(messages.begin(), error + u"  HebrewLexicon.mdb was left as it was.");
    ShowCollectedMessages(messages);
}
