/*
 * Finds a verse in the tables of a Word document and hands back its English and target texts.
 * FindVerse gets the document's path from the project's properties, builds the reference as text
 * and compares it with the first cell of each row until one matches. VerseOrReference wraps it for
 * callers that always need something to show, putting the bare reference in place of a missing
 * verse. A missing file or a failed read also brings up a message box.
 */
#include "docx/lookup/DocxVerseLookup.h"

#include "docx/reader/DocxTable.h"
#include "docshared/Utilities.h"
#include "document/QM1Doc.h"
#include "platform/ui.h"
#include "document/ReferenceUtils.h"

namespace {

constexpr char16_t kNoBreakSpace = 0x00A0;

}  // namespace

CString CDocxVerseLookup::FormatReference(int sourceTextType, int book, int chapter, int verse, int part)
{
    CString reference = CReferenceUtils::FormatReference(book, chapter, verse, sourceTextType, m_pDoc, FALSE);
    // Part 2 appends ":2"; zero or less means the whole verse and adds nothing.
    if (part > 0) {
        CString suffix;
        suffix.Format(u":%d", part);
        reference += suffix;
    }
    return reference;
}

BOOL CDocxVerseLookup::CheckFileExists(const CString& path)
{
    if (AfxFileExists(path))
        return TRUE;
    AfxMessageBox(CString(u"The file '") + path + u"' does not exist.", MB_OK);
    return FALSE;
}

CString CDocxVerseLookup::CleanCellText(const CString& text)
{
    CString clean = text;
    // The ellipsis character is looked for first, three dots only when there is none. The cut
    // comes before the trimming, so the blanks that stood before the ellipsis go too.
    int cut = clean.Find(u'\u2026');
    if (cut < 0)
        cut = clean.Find(u"...");
    if (cut >= 0)
        clean = clean.Left(cut);
    int length = clean.GetLength();
    while (length > 0 && (clean[length - 1] == u' ' || clean[length - 1] == kNoBreakSpace))
        --length;
    return clean.Left(length);
}

BOOL CDocxVerseLookup::ServesSourceTextType(int sourceTextType)
{
    return sourceTextType == 6 || sourceTextType == 3 || sourceTextType == 4;
}

BOOL CDocxVerseLookup::CanFindVerse(CQM1Doc* doc, int sourceTextType, int book)
{
    if (!doc || !ServesSourceTextType(sourceTextType))
        return FALSE;
    CUtilities utilities;
    utilities.m_pDoc = doc;
    return !utilities.GetTextTypeSetting(book, sourceTextType).IsEmpty();
}

void CDocxVerseLookup::VerseOrReference(int sourceTextType, int book, int chapter, int verse, int part,
    CString& englishText, CString& targetText)
{
    englishText.Empty();
    targetText.Empty();
    if ((sourceTextType == 4 || sourceTextType == 6 || sourceTextType == 7) && m_pDoc)
        FindVerse(sourceTextType, book, chapter, verse, part, englishText, targetText);
    if (englishText.IsEmpty())
        englishText = FormatReference(sourceTextType, book, chapter, verse, part);
}

CString CDocxVerseLookup::DocumentPath(int sourceTextType, int book)
{
    if (sourceTextType == 6)
        return m_pDoc->GetStringProperty(2);  // GrammarIntroductionWordDocument
    // One path per book, each ended by "|"; book n takes entry n.
    CString list = m_pDoc->GetStringProperty(sourceTextType == 3 ? 23 : 7);
    CString path;
    // With "a|b|", book 2 gives "b" and book 3 runs out of bars and gives an empty path, as does
    // book 0. An entry without its closing bar is not found.
    for (int n = 0; n < book; ++n) {
        const int bar = list.Find(u'|');
        if (bar < 0)
            return CString();
        path = list.Left(bar);
        list = list.Mid(bar + 1);
    }
    return path;
}

// Returns 0 when found, 1 for a type not served, 2 for no path, 3 for a missing file and 4 when no
// row matches or reading fails. Both texts stay empty unless it returns 0.
int CDocxVerseLookup::FindVerse(int sourceTextType, int book, int chapter, int verse, int part,
    CString& englishText, CString& targetText)
{
    englishText.Empty();
    targetText.Empty();
    if (!ServesSourceTextType(sourceTextType))
        return 1;
    const CString path = m_pDoc ? DocumentPath(sourceTextType, book) : CString();
    if (path.IsEmpty())
        return 2;
    if (!CheckFileExists(path))
        return 3;
    const CString reference = FormatReference(sourceTextType, book, chapter, verse, part);

    CString english, target;
    bool found = false;
    try {
        const auto tables = ZarnFileProcessing::ReadAllDocxTables(path.ToUtf8());
        for (const auto& table : tables) {
            for (const auto& row : table) {
                if (row.empty())
                    continue;
                CString key(row[0].text.c_str(), static_cast<int>(row[0].text.size()));
                const int colon = key.Find(u':');
                if (colon < 0)
                    continue;
                // The blank is sought after the colon, so blanks within a book name stay: "Genesis
                // 1:2 note" becomes "Genesis 1:2".
                const int blank = key.Find(u' ', colon);
                if (blank >= 0)
                    key = key.Left(blank);
                if (key != reference)
                    continue;
                // A row whose English and target cells are merged has no third
                // cell: what it holds is the English, the target is empty.
                auto cell = [&](std::size_t i) {
                    return i < row.size() ? CString(row[i].text.c_str(), static_cast<int>(row[i].text.size()))
                                          : CString();
                };
                // The leading reference keeps the English from being empty even when its cell is,
                // so VerseOrReference does not take a found verse for a missing one.
                english = reference + u" " + CleanCellText(cell(1));
                target = CleanCellText(cell(2));
                found = true;
                // Leaves the row loop only; the test after it ends the table loop, so the first
                // matching row wins.
                break;
            }
            if (found)
                break;
        }
    } catch (const ZarnFileProcessing::FileProcessingException&) {
        AfxMessageBox(u"There was an error while searching the selected Word document for this verse. This error may "
                      u"have been caused because you embedded a table in a cell inside the main table.",
            MB_OK);
        found = false;
    }
    if (!found)
        return 4;
    // CleanCellText drops no-break spaces only at the end; those inside the target become plain
    // blanks here, while the English keeps its own.
    target.Replace(kNoBreakSpace, u' ');
    englishText = english;
    targetText = target;
    return 0;
}
