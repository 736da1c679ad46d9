// The target text view: searching the saved target text of the range (or of
// every passage of the list) and replacing what was found. The walk runs on
// each audience's line as a person reads it; the hit is shown and replaced
// at its place in the stored line (CSearchedLine).
#include "views/EditTranslation/EditTranslationView.h"

#include "docshared/NewWordDlg.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "views/EditTranslation/EditTranslationIds.h"
#include "views/EditTranslation/TargetTextSearch.h"

namespace {
// The prompt of a search, in the target font; FALSE on Cancel.
BOOL AskSearchText(CWnd* owner, CQM1Doc* doc, int mode, CString& text, BOOL* ignoreCase, BOOL* wholeWords)
{
    CNewWordDlg dlg(owner);
    dlg.Mode = mode;
    dlg.Document = doc;
    dlg.FontName = doc->GetTargetFontName(FALSE, CString());
    if (dlg.DoModal() != IDOK)
        return FALSE;
    text = dlg.Text;
    // A caller with no use for a choice passes null for it, as OnFindReplace does when it asks for
    // the replacement.
    if (ignoreCase)
        *ignoreCase = dlg.IgnoreCase;
    if (wholeWords)
        *wholeWords = dlg.WholeWordsOnly;
    return TRUE;
}
}  // namespace

void CEditTranslationView::OnSearchEnglishText() { AfxMessageBox(u"This function hasn't been implemented yet."); }

void CEditTranslationView::OnSearchTargetText()
{
    CString what;
    BOOL ignoreCase = FALSE, wholeWords = FALSE;
    // An empty search text ends the command just as Cancel does, so SearchRange is entered with
    // something to look for.
    if (!AskSearchText(this, m_pDoc, 21, what, &ignoreCase, &wholeWords) || what.IsEmpty())
        return;
    SearchRange(what, ignoreCase, wholeWords, FALSE, CString());
}

void CEditTranslationView::OnFindReplace()
{
    CString what;
    BOOL ignoreCase = FALSE, wholeWords = FALSE;
    if (!AskSearchText(this, m_pDoc, 21, what, &ignoreCase, &wholeWords) || what.IsEmpty())
        return;
    CString replacement;
    // Only Cancel ends the command here. An empty replacement goes on to the check below, since
    // replacing with nothing takes the found text out of the line.
    if (!AskSearchText(this, m_pDoc, 43, replacement, nullptr, nullptr))
        return;
    // The replacement goes into one audience's stored line: a line break
    // would move the rest into the next audience's line, and a text that is
    // not Unicode cannot be stored.
    if (!CQM1Doc::CheckTypedLine(replacement, u"target text", FALSE))
        return;
    SearchRange(what, ignoreCase, wholeWords, TRUE, replacement);
}

// Walks verse by verse, and within a verse audience by audience, stopping at each hit for the
// user's answer. Verses without a hit leave the grids alone; a chapter is loaded only for a hit
// outside the one displayed, or after a replacement. Answering No to a search leaves the view at
// the hit, while the other ways out go back to the start of the range.
void CEditTranslationView::SearchRange(const CString& what, BOOL ignoreCase, BOOL wholeWords, BOOL replacing,
                                       const CString& replacement)
{
    if (m_bCompareWithWord) {
        m_bCompareWithWord = FALSE;
        UpdateData(FALSE);
    }
    m_pDoc->ShowWaitCursor();
    // The walk writes each verse's reference into the caption, so the text that stood there is
    // kept before anything overwrites it. Both ways out put it back through restoreCaption.
    const CString kept = m_strCaption;
    if (m_bMultipleTexts) {
        m_strCaption = ParsePassage(m_strPassageList);
        m_nCurrentPassage = 0;
    }
    const auto clearHit = [this] { m_nHitStart = m_nHitEnd = m_nHitRow = -1; };
    const auto restoreCaption = [&] {
        m_strCaption = kept;
        UpdateData(FALSE);
        m_pDoc->ShowArrowCursor();
    };
    int shown = 0;
    BOOL cancelled = FALSE;
    do {
        // The range is worked out anew for each passage of the list. A start book below zero ends
        // the whole walk, not just this passage.
        const CVerseRange range = Range();
        if (range.StartBook < 0)
            break;
        int b = range.StartBook, c = range.StartChapter, v = range.StartVerse;
        for (BOOL more = TRUE; more && !cancelled;) {
            m_strCaption = CReferenceUtils::FormatReference(b, c, v, m_nSourceTextType, m_pDoc);
            UpdateData(FALSE);
            // While no hit is shown the loop does not go back to the message loop, so the caption
            // has to be painted at once for the progress to be seen.
            if (CWnd* caption = GetDlgItem(IDC_ET_CAPTION))
                caption->UpdateWindow();
            CString saved;
            m_pDoc->GetSavedTargetVerse(saved, b, c, v, m_nSourceTextType, FALSE, TRUE);
            // The counter is a member, so the grid of the hit is known outside this method while a
            // message box waits. Grid 0 belongs to audience 1, hence the + 1 when a line is read
            // and saved.
            for (m_nHitGrid = 0; m_nHitGrid < 5 && !cancelled; ++m_nHitGrid) {
                if (!m_bShowAudience[m_nHitGrid])
                    continue;
                // When replacing, the text after "~!~" is not searched, so no hit can lie in it.
                // The object still holds the full stored line, and Replace hands that part back
                // unchanged.
                CSearchedLine line(CQM1Doc::GetAudienceLine(saved, m_nHitGrid + 1), !replacing && m_bAnnotated);
                for (int at = line.Find(what, 0, ignoreCase, wholeWords); at >= 0;
                     at = line.Find(what, at + 1, ignoreCase, wholeWords)) {
                    // The hit's chapter is the one displayed, from its first row.
                    if (m_nLoadedBook != b || m_nLoadedChapter != c || m_nBook != b || m_nChapter != c) {
                        m_nBook = b;
                        m_nChapter = c;
                        // With a range from 3:16 to 4:5, a hit in chapter 3 loads from verse 16
                        // and a hit in chapter 4 from verse 1.
                        m_nVerse = range.IsFirstChapter(b, c) ? range.StartVerse : 1;
                        clearHit();
                        ClearGrids();
                        LoadChapter();
                        m_pDoc->ShowWaitCursor();
                    }
                    m_nHitStart = line.StoredPosition(at);
                    // The end is the hit's last character, not the one after it: a hit of 4
                    // characters at 10 takes the stored positions of 10 and 13.
                    m_nHitEnd = line.StoredPosition(at + what.GetLength() - 1);
                    m_nHitRow = EditTranslationLayout::RowOfVerse(b, c, v, range);
                    // The row before the hit stays in view above it: a hit in row 5 scrolls to row
                    // 4, while rows 0 and 1 are scrolled to as they are.
                    ScrollGridsTo(m_nHitRow <= 1 ? m_nHitRow : m_nHitRow - 1);
                    RedrawGrids();
                    m_pDoc->ShowArrowCursor();
                    ++shown;
                    if (!replacing) {
                        if (AfxMessageBox(u"Continue searching?", MB_YESNO) != IDYES) {
                            clearHit();
                            RedrawGrids();
                            restoreCaption();
                            return;
                        }
                        m_pDoc->ShowWaitCursor();
                        continue;
                    }
                    const int answer = AfxMessageBox(u"Replace this  text?", MB_YESNOCANCEL);
                    if (answer == IDCANCEL) {
                        cancelled = TRUE;
                        break;
                    }
                    if (answer != IDYES)
                        continue;
                    const CString changed = line.Replace(at, what.GetLength(), replacement);
                    // The line is saved before the chapter is loaded again, so that the grids can
                    // show the change.
                    m_pDoc->SaveTargetVerse(m_nSourceTextType, b, c, v, m_nHitGrid + 1, changed, FALSE);
                    clearHit();
                    ClearGrids();
                    LoadChapter();
                    m_pDoc->ShowWaitCursor();
                    // The old object's text and positions belong to the line before the change, so
                    // the search goes on in one built from the new line.
                    line = CSearchedLine(changed, FALSE);
                }
            }
            if (cancelled || range.IsEnd(b, c, v))
                break;
            const int pb = b, pc = c, pv = v;
            CReferenceUtils::NextVerse(b, c, v, m_nSourceTextType, m_pDoc);
            // A walk that comes round to its start has passed its end.
            more = !(b == pb && c == pc && v == pv) &&
                   !(b == range.StartBook && c == range.StartChapter && v == range.StartVerse);
        }
        if (cancelled || !m_bMultipleTexts)
            break;
        ++m_nCurrentPassage;
        if (!SelectPassage())
            break;
    } while (m_nCurrentPassage > 0);

    clearHit();
    GoToRangeStart();
    ClearGrids();
    LoadChapter();
    restoreCaption();
    if (!replacing && shown == 0)
        AfxMessageBox(u"No occurrences were found.");
}
