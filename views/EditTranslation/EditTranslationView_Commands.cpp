// The target text view: choosing the range or the passages, stepping from
// chapter to chapter, the display switch, the verse selection and context
// menu, and scrolling.
#include "views/EditTranslation/EditTranslationView.h"

#include <algorithm>

#include "docshared/MultipleTextsDlg.h"
#include "docshared/StartEndBookDlg.h"
#include "docshared/Utilities.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "shared/TextParts.h"
#include "views/EditTranslation/EditTranslationIds.h"
#include "views/EditTranslation/EditTranslationPassages.h"
#include "views/EditTranslation/TargetTextSearch.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "openers/WindowOpeners.h"
#include "views/GenerateText/CommentPopup.h"
#include "views/GenerateText/RegenerationDlg.h"
#include "views/GenerateText/TLSentenceDlg.h"
#include "views/GenerateText/VerseGrammarCommands.h"

namespace P = EditTranslationPassages;

// ---- Range and passages -------------------------------------------------------

void CEditTranslationView::FilterPassageList() { m_strPassageList = P::FilterPassageList(m_strPassageList); }

// Shows the first passage of the list, whatever m_nCurrentPassage holds, and returns its caption.
// It also moves the view: source text type, range, chapter and verse are all set from that
// passage. With an empty list or an unreadable first passage, the range, book, chapter and verse
// become -1. StepChapter returns at once on that negative book, and the verse commands test for it
// with m_nBook < 1.
CString CEditTranslationView::ParsePassage(CString list)
{
    const std::vector<CString> passages = P::SplitPassages(list);
    CTextPassage passage;
    if (passages.empty() || !passage.Parse(passages.front())) {
        SetRange({-1, -1, -1, -1, -1, -1});
        m_nBook = m_nChapter = m_nVerse = -1;
        return P::NoTexts;
    }
    const int oldType = m_nSourceTextType;
    m_nSourceTextType = passage.SourceTextType;
    SetRange(passage.Range);
    GoToRangeStart();
    // The document is switched to the other source text just when the type differs from the one
    // the view had; passages of the same text leave it alone.
    if (m_nSourceTextType != oldType)
        m_pDoc->SelectSourceText(m_nSourceTextType);
    return P::PassageCaption(passage, m_pDoc);
}

// Makes passage m_nCurrentPassage the view's range and caption. It does not set the chapter shown:
// StepChapter, which calls it in mid-step, takes the new range and lets the chapter walk decide
// the place. FALSE means that the list is empty or the passage can't be read, and the range then
// stays as it was.
BOOL CEditTranslationView::SelectPassage()
{
    const std::vector<CString> passages = P::SplitPassages(m_strPassageList);
    if (passages.empty())
        return FALSE;
    const int count = static_cast<int>(passages.size());
    // The index wraps at both ends, so callers may simply add or subtract 1. With three passages,
    // stepping back from 0 gives -1, which becomes 2, and stepping on from 2 gives 3, which
    // becomes 0.
    if (m_nCurrentPassage < 0)
        m_nCurrentPassage = count - 1;
    else if (m_nCurrentPassage >= count)
        m_nCurrentPassage = 0;
    CTextPassage passage;
    if (!passage.Parse(passages[static_cast<std::size_t>(m_nCurrentPassage)]))
        return FALSE;
    if (passage.SourceTextType != m_nSourceTextType) {
        m_pDoc->SelectSourceText(passage.SourceTextType);
        // The type is read back from the document after the switch, so that the view holds what
        // the document really has selected.
        m_nSourceTextType = m_pDoc->CurrentSourceTextType;
    }
    SetRange(passage.Range);
    m_strCaption = P::PassageCaption(passage, m_pDoc);
    UpdateData(FALSE);
    // Repaints the caption at once, ahead of the chapter load that follows in StepChapter, instead
    // of waiting for the next paint message.
    if (CWnd* caption = GetDlgItem(IDC_ET_CAPTION))
        caption->UpdateWindow();
    return TRUE;
}

// Both branches change the range and the chapter shown as well as returning the caption. Callers
// must therefore have m_bMultipleTexts up to date before the call, and load the chapter after it.
CString CEditTranslationView::ShowModeStart()
{
    if (!m_bMultipleTexts)
        return GetRangeCaption();
    // The list is fetched from the document again each time, so passages changed in the dialog are
    // picked up here, and it is filtered before the first passage is taken from it.
    m_strPassageList = m_pDoc->GetPassageList(1);
    FilterPassageList();
    return ParsePassage(m_strPassageList);
}

// Not a plain getter: it reads the project's range for the current source text type, stores it in
// the view and goes to its start, all before it builds the caption.
CString CEditTranslationView::GetRangeCaption()
{
    CVerseRange r;
    m_pDoc->GetRangeReferences(&r.StartBook, &r.StartChapter, &r.StartVerse, &r.EndBook, &r.EndChapter, &r.EndVerse,
                               m_nSourceTextType);
    SetRange(r);
    GoToRangeStart();
    return P::RangeCaption(r, m_nSourceTextType, m_pDoc);
}

void CEditTranslationView::OnSelectText()
{
    // In multiple-texts mode the list dialog is modeless. This method returns while it is open,
    // and the new list is taken up in OnMultipleTextsDlgClosed. A dialog that already has a window
    // is not created a second time.
    if (m_bMultipleTexts) {
        m_pMultipleTextsDlg->Mode = 1;
        m_pMultipleTextsDlg->Document = m_pDoc;
        if (!m_pMultipleTextsDlg->GetSafeHwnd())
            m_pMultipleTextsDlg->Create();
        return;
    }
    CStartEndBookDlg dlg(this);
    dlg.Document = m_pDoc;
    dlg.SourceText = static_cast<::SourceTextType>(m_nSourceTextType);
    dlg.SaveRange = TRUE;
    dlg.ChooseSourceText = TRUE;
    dlg.Ontology = FALSE;
    if (dlg.DoModal() != IDOK)
        return;
    // The old type is kept for the comparison further down, because the caption needs the new type
    // and range in place first.
    const int oldType = m_nSourceTextType;
    m_nSourceTextType = dlg.SourceText;
    SetRange({dlg.StartBook, dlg.StartChapter, dlg.StartVerse, dlg.EndBook, dlg.EndChapter, dlg.EndVerse});
    GoToRangeStart();
    m_strCaption = P::RangeCaption(Range(), m_nSourceTextType, m_pDoc);
    UpdateData(FALSE);
    if (m_nSourceTextType != oldType) {
        // A CFont must let go of its old GDI font before it can create another one.
        // CreatePointFont takes tenths of a point, hence the factor of 10: a size of 12 is passed
        // as 120.
        m_fontSource.DeleteObject();
        if (!m_fontSource.CreatePointFont(m_pDoc->GetSourceFontSize(m_nSourceTextType) * 10,
                                          m_pDoc->GetSourceFontName(m_nSourceTextType)))
            AfxMessageBox(u"Unable to create source font.");
    }
    ClearGrids();
    LoadChapter();
}

void CEditTranslationView::OnMultipleTexts()
{
    // Brings the controls' state into the members first, since ShowModeStart and the setting
    // stored in the document both depend on m_bMultipleTexts.
    UpdateData(TRUE);
    m_strCaption = ShowModeStart();
    UpdateData(FALSE);
    m_pDoc->SetTranslationText(m_bMultipleTexts ? 1 : 0);
    ClearGrids();
    LoadChapter();
}

LRESULT CEditTranslationView::OnMultipleTextsDlgClosed(WPARAM, LPARAM)
{
    // Just the window is destroyed. The dialog object stays with the view, and since it then has
    // no handle, OnSelectText can create the window again.
    if (m_pMultipleTextsDlg->GetSafeHwnd())
        m_pMultipleTextsDlg->DestroyWindow();
    m_strCaption = ShowModeStart();
    // ShowModeStart has put the first passage on screen without touching the index, so the index
    // is set to match. The next step past the range's end then goes to passage 1, the second one.
    m_nCurrentPassage = 0;
    UpdateData(FALSE);
    ClearGrids();
    LoadChapter();
    m_pDoc->CurrentHelpTopic = 330;
    return 0;
}

// The walk runs on local copies of the place and the range, and the resulting place is written
// back to the members before the chapter is loaded.
void CEditTranslationView::StepChapter(BOOL forward)
{
    if (m_nBook < 0)
        return;
    CChapterPlace at{m_nBook, m_nChapter, m_nVerse};
    CVerseRange range = Range();
    const int type = m_nSourceTextType;
    const P::ChapterCount chapters = [type](int book) { return CReferenceUtils::GetChapterCount(book, type); };
    // In multiple-texts mode a step past an end of the range shows the
    // neighbouring passage (the list wraps round).
    const P::RangeEnd toNeighbour = [this, forward](CVerseRange& r) {
        // In single-range mode the callback leaves the range unchanged, so the walk goes on with
        // the same range.
        if (!m_bMultipleTexts)
            return;
        m_nCurrentPassage += forward ? 1 : -1;
        SelectPassage();
        // SelectPassage changes the view's members, but the walk works on its own copy of the
        // range; without this line it would continue with the old passage's bounds.
        r = Range();
    };
    if (forward)
        P::NextChapter(at, range, chapters, CReferenceUtils::GetBookCount(type, m_pDoc), toNeighbour);
    else
        P::PreviousChapter(at, range, chapters, toNeighbour);
    m_nBook = at.Book;
    m_nChapter = at.Chapter;
    m_nVerse = at.Verse;
    ClearGrids();
    LoadChapter();
}

void CEditTranslationView::OnNextChapter() { StepChapter(TRUE); }

void CEditTranslationView::OnPreviousChapter() { StepChapter(FALSE); }

// ---- Display switch -------------------------------------------------------------

void CEditTranslationView::OnDisplayAnnotatedTargetText()
{
    UpdateData(TRUE);
    // The switch is stored in the document as well as in the view, and before the reload, so that
    // both agree while the chapter is loaded again.
    m_pDoc->SetFlagProperty(17, m_bAnnotated ? 1 : 0);
    ReloadLoadedChapter();
}

void CEditTranslationView::OnCompareSavedTextWithWordDocument()
{
    UpdateData(TRUE);
    m_pDoc->SetFlagProperty(18, m_bCompareWithWord ? 1 : 0);
    ReloadLoadedChapter();
}

void CEditTranslationView::CompareChapterWithWord()
{
    const std::size_t rows = static_cast<std::size_t>(std::max(m_nRowCount, 0));
    // Both lists are reset to one entry per row before any early return. Turning the comparison
    // off, or going to a chapter it does not cover, thus clears the marks and notes of the last
    // chapter, and drawing finds an entry for each row.
    m_wordDifference.assign(rows, {-1, -1});
    m_wordNote.assign(rows, CString());
    const int type = m_nSourceTextType;
    // Type 6 is compared for books 1 to 8, types 7 and 4 for any book from 1 up. For other texts
    // the lists keep their empty entries.
    const BOOL served = (type == 6 && m_nBook < 9) || type == 7 || type == 4;
    if (!m_bCompareWithWord || !served || m_nBook < 1 || !CTLSentenceDlg::FindWordVerse)
        return;
    for (int row = 0; row < m_nRowCount && row < m_pDoc->TranslationVerses.GetSize(); ++row) {
        CString english, word;
        // A result other than 0 skips the row with neither mark nor note. With a result of 0, an
        // empty `word` means that the document holds the verse untranslated, which the next steps
        // handle.
        if (CTLSentenceDlg::FindWordVerse(m_pDoc, type, m_nBook, m_nChapter, VerseOfRow(row), 0, english, word) != 0)
            continue;
        CString reference, body;
        EditTranslationLayout::SplitRowText(m_pDoc->TranslationVerses.GetAt(row), reference, body);
        // Row text holds one line per audience; the comparison covers audience 1's line alone,
        // which is why the note and the row height concern grid 0.
        const CString saved = GetNthLine(body, 1);
        if (word.IsEmpty() && saved.Find(u"~!!~") < 0) {
            // Said after the text, so that an untranslated verse is not
            // taken for one that matches; its row grows to hold the note.
            const CString note = type == 6 ? u"(This sentence hasn't been translated in the Word dcoument.)"
                                           : u"(This verse hasn't been translated in the Word dcoument.)";
            m_wordNote[static_cast<std::size_t>(row)] = note;
            // Measures the text as it will be shown: without annotation the part from "~!~" on is
            // left out, then the note is added behind its "~!!~" mark. The row is made higher if
            // needed and never lower, so a height already set for longer text is kept.
            const CString measured = (m_bAnnotated ? saved : BeforeFirst(saved, u"~!~")) + u"~!!~" + note;
            CDatatblRows gridRows = m_gridTarget[0].GetRows();
            const float height = static_cast<float>(GetTargetRowHeight(reference, measured));
            if (height > gridRows.GetItem(row).GetHeight()) {
                gridRows.GetItem(row).SetHeight(height);
                if (m_bShowEnglish || m_bWideScreen) {
                    // AlignRowHeights takes no row argument, so m_nRow is pointed at this row for
                    // the call and then put back, leaving the loader's own position undisturbed.
                    const int loaded = m_nRow;
                    m_nRow = row;
                    AlignRowHeights();
                    m_nRow = loaded;
                }
            }
            continue;
        }
        if (word.IsEmpty())
            continue;
        // The comparison uses the line's searchable text, whose positions can differ from those in
        // the saved line. Any difference found there has to go through StoredPosition before it is
        // kept, or the marking would fall on the wrong characters.
        const CSearchedLine line(saved, FALSE);
        if (line.Text() == word)
            continue;
        int first = -1, last = -1;
        CUtilities::FindLetterDifferenceRange(line.Text(), word, &first, &last, m_pDoc->SortingUnicodeFontType);
        if (first < 0 || last < 0)
            continue;
        m_wordDifference[static_cast<std::size_t>(row)] = {line.StoredPosition(first), line.StoredPosition(last)};
    }
}

// ---- Selection, verse menu, scrolling -------------------------------------------

void CEditTranslationView::OnCellMouseDownTargetGrid(int n, short, long row, long column)
{
    // The old selection is dropped before the row is checked. A press off the verses therefore
    // leaves no row selected, and the verse menu and commands can't act on an earlier one. The
    // pressed grid is recorded either way.
    m_nSelectedRow = -1;
    m_nPressedGrid = n;
    CDatatbl& grid = m_gridTarget[n];
    grid.SetFocus();
    // The grid's last row is not a verse.
    if (row < 0 || row >= grid.GetRows().GetCount() - 1)
        return;
    m_nSelectedRow = static_cast<int>(row);
    // The pressed verse also becomes the view's current verse, not just the menu's target.
    m_nVerse = VerseOfRow(m_nSelectedRow);
    grid.GetCurrentCell().SetColumn(column);
    grid.GetCurrentCell().SetRow(row);
    grid.SetFocus();
}

void CEditTranslationView::OnCellMouseDownTarget1Grid(short b, long row, long column, long, long*) { OnCellMouseDownTargetGrid(0, b, row, column); }
void CEditTranslationView::OnCellMouseDownTarget2Grid(short b, long row, long column, long, long*) { OnCellMouseDownTargetGrid(1, b, row, column); }
void CEditTranslationView::OnCellMouseDownTarget3Grid(short b, long row, long column, long, long*) { OnCellMouseDownTargetGrid(2, b, row, column); }
void CEditTranslationView::OnCellMouseDownTarget4Grid(short b, long row, long column, long, long*) { OnCellMouseDownTargetGrid(3, b, row, column); }
void CEditTranslationView::OnCellMouseDownTarget5Grid(short b, long row, long column, long, long*) { OnCellMouseDownTargetGrid(4, b, row, column); }

void CEditTranslationView::OnContextMenu(CWnd* pWnd, CPoint point)
{
    // The menu acts on the verse of a target grid's row, pressed on that
    // grid: the English grids, the form and a grid pressed off its rows
    // have none (the spare last row is none either).
    m_nMenuAudience = -1;
    const HWND window = pWnd ? pWnd->GetSafeHwnd() : nullptr;
    if (!window || m_nPressedGrid < 0 || m_nPressedGrid > 4 ||
        window != m_gridTarget[m_nPressedGrid].GetSafeHwnd())
        return;
    if (m_nSelectedRow < 0 || m_nSelectedRow >= m_nRowCount ||
        m_nSelectedRow >= m_gridTarget[m_nPressedGrid].GetRows().GetCount() - 1)
        return;
    // Audiences count from 1 and grids from 0, so a press on grid 2 gives audience 3. The value
    // has to outlast this method: TrackPopupMenu is called without TPM_RETURNCMD, so the chosen
    // command arrives as a message of its own and reads it then.
    m_nMenuAudience = m_nPressedGrid + 1;
    CMenu menu;
    if (!menu.LoadMenu(IDR_EDIT_TRANSLATION_VERSE_MENU))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return;
    // Items are greyed by position (0, 6 and 7), so adding or moving an entry in the menu resource
    // means changing these numbers too.
    if (!ShowDevelopmentView)
        popup->EnableMenuItem(0, MF_BYPOSITION | MF_DISABLED | MF_GRAYED);
    CUtilities utilities;
    utilities.m_pDoc = m_pDoc;
    if (utilities.GetWordDocumentOfText(m_nBook, m_nSourceTextType).IsEmpty())
        popup->EnableMenuItem(7, MF_BYPOSITION | MF_DISABLED | MF_GRAYED);
    CString comment, fonts;
    m_pDoc->GetVerseNotes(m_nBook, m_nChapter, SelectedVerse(), TRUE, comment, fonts);
    // A note of two spaces counts as no comment, here and in the pop-up of the first grid.
    if (comment.IsEmpty() || comment == u"  ")
        popup->EnableMenuItem(6, MF_BYPOSITION | MF_DISABLED | MF_GRAYED);
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

// Needs m_nMenuAudience from 1 to 5, as it picks the grid by that number. The first visible row
// has to be read before the reload, which fills the grids anew.
void CEditTranslationView::ReloadKeepingTopRow()
{
    const int top = static_cast<int>(m_gridTarget[m_nMenuAudience - 1].GetRows().GetProp19(2));
    ReloadLoadedChapter();
    ScrollGridsTo(top);
    RedrawGrids();
    if (m_spin.GetSafeHwnd()) {
        const int rows = static_cast<int>(m_gridTarget[m_nMenuAudience - 1].GetRows().GetCount());
        // The spin control counts downwards through the chapter. With 21 grid rows, 20 of them
        // verses, and row 3 on top, the position is 20 - 3 = 17; OnVScroll turns it back with 20 -
        // 17 = 3. The lower bound of 1 keeps the range valid when a grid has nothing but its spare
        // row.
        m_spin.SetRange(1, static_cast<short>(std::max(rows - 1, 1)));
        m_spin.SetPos(rows - 1 - top);
    }
}

// This changes the current audience of the whole document, not just of this view, and it stays
// changed afterwards. The settings and rules are loaded after the switch, and the whole step is
// skipped when the audience is already current.
void CEditTranslationView::UseMenuAudience()
{
    if (m_nMenuAudience >= 1 && m_nMenuAudience != m_pDoc->CurrentAudience) {
        m_pDoc->SetCurrentAudience(m_nMenuAudience);
        m_pDoc->LoadSourceTextSettings();
        m_pDoc->UpdateComplexConceptRules();
    }
}

void CEditTranslationView::OnEditSavedText()
{
    const int verse = SelectedVerse();
    if (verse < 1 || m_nMenuAudience < 1)
        return;
    CString text;
    if (RunSentenceDialog(EditSavedVerse, verse, text) == IDOK) {
        m_pDoc->SaveTargetVerse(m_nSourceTextType, m_nBook, m_nChapter, verse, m_nMenuAudience, text, FALSE);
        ReloadKeepingTopRow();
    }
    // The selection is cleared after Cancel too, so the next verse command needs a fresh press on
    // a row.
    m_nSelectedRow = -1;
}

void CEditTranslationView::OnDisplayVerseInDevelopmentView()
{
    const int verse = SelectedVerse();
    if (m_nBook < 1 || verse < 1 || !ShowDevelopmentView)
        return;
    // Everything the development view needs is put into the document first: the reference, the
    // source text type and the audience.
    m_pDoc->SetDevelopmentReference(m_nBook, m_nChapter, verse, m_nSourceTextType);
    m_pDoc->CurrentSourceTextType = m_nSourceTextType;
    UseMenuAudience();
    // The frame replaces this view: nothing may touch it after the switch.
    ShowDevelopmentView();
}

void CEditTranslationView::OnRegenerateVerse()
{
    const int verse = SelectedVerse();
    if (m_nBook < 1 || verse < 1)
        return;
    CRegenerationDlg dialog(this);
    dialog.Document = m_pDoc;
    dialog.RegenerateSourceTextType = static_cast<::SourceTextType>(m_nSourceTextType);
    dialog.RegenerateBook = m_nBook;
    dialog.RegenerateChapter = m_nChapter;
    dialog.RegenerateVerse = verse;
    dialog.RegenerateAudience = m_nMenuAudience;
    dialog.ShowSavedTextsPanel = TRUE;
    dialog.DoModal();
    // The reload depends on whether a verse was saved, not on how the dialog was closed. The
    // menu's audience is handed to the dialog, so the document's current audience is not switched
    // here.
    if (dialog.VerseSaved)
        ReloadKeepingTopRow();
    m_nSelectedRow = -1;
}

void CEditTranslationView::OnAddReferenceToProblemTexts()
{
    const int verse = SelectedVerse();
    // A verse is needed: without a book there is none to add.
    if (m_nBook < 1 || verse < 1) {
        m_nSelectedRow = -1;
        return;
    }
    CString question;
    question.Format(u"Do you want to add this verse to the Problem Texts? %s",
        CReferenceUtils::FormatReference(m_nBook, m_nChapter, verse, m_nSourceTextType, m_pDoc).GetString());
    if (AfxMessageBox(question, MB_YESNO) == IDYES) {
        // The list is read, extended and stored back as a whole, and just after a Yes; any other
        // answer leaves it untouched.
        CString list = m_pDoc->GetPassageList(2);
        CVerseGrammarCommands::AppendProblemText(list, m_nSourceTextType, m_nBook, m_nChapter, verse, m_nMenuAudience);
        m_pDoc->SetPassageList(list, 2);
    }
    m_nSelectedRow = -1;
}

void CEditTranslationView::OnDisplayWordDocumentTranslation()
{
    const int verse = SelectedVerse();
    if (verse < 1)
        return;
    CString text;
    RunSentenceDialog(CompareWordDocument, verse, text);
}

// `text` is overwritten whatever the answer, Cancel included, so a caller that saves it must test
// for IDOK first, as OnEditSavedText does.
INT_PTR CEditTranslationView::RunSentenceDialog(int mode, int verse, CString& text)
{
    CTLSentenceDlg dlg(this);
    dlg.Mode = static_cast<SentenceDlgMode>(mode);
    dlg.Book = m_nBook;
    dlg.Chapter = m_nChapter;
    dlg.Verse = verse;
    dlg.TextType = static_cast<::SourceTextType>(m_nSourceTextType);
    dlg.Document = m_pDoc;
    dlg.Audience = m_nMenuAudience;
    const INT_PTR answer = dlg.DoModal();
    text = dlg.Text;
    return answer;
}

// The comment commands act on the pressed row's verse, as the other verse
// commands do.
void CEditTranslationView::OnAddVerseComment()
{
    HideTextEditor();
    const int verse = SelectedVerse();
    if (m_nBook >= 1 && verse >= 1)
        CVerseGrammarCommands::EditVerseComment(this, *m_pDoc, m_nSourceTextType, m_nBook, m_nChapter, verse);
    m_nSelectedRow = -1;
    RedrawGrids();
}

void CEditTranslationView::OnClearVerseComment()
{
    const int verse = SelectedVerse();
    if (verse < 1)
        return;
    HideTextEditor();
    if (AfxMessageBox(u"Are you sure that you want to clear the comment for this verse?", MB_YESNO) != IDYES)
        return;
    // SaveVerseNote is given book, chapter and verse but no source text type, so the document's
    // current type is set to the view's beforehand. Empty strings for the note and its formatting
    // clear the comment.
    m_pDoc->CurrentSourceTextType = m_nSourceTextType;
    m_pDoc->SaveVerseNote(m_nBook, m_nChapter, verse, TRUE, CString(), CString());
    RedrawGrids();
}

void CEditTranslationView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (m_spin.GetSafeHwnd() && m_nRowCount > 0) {
        // The position runs against the row number: with 20 verses, position 20 is row 0 and
        // position 1 is row 19. Positions outside the chapter, or equal to the present top row,
        // cause no scrolling.
        const int top = m_nRowCount - m_spin.GetPos();
        if (top != m_nTopRow && top >= 0 && top < m_nRowCount)
            ScrollGridsTo(top);
    }
    CFormView::OnVScroll(nSBCode, nPos, pScrollBar);
}

// ---- Grammar and notes ----------------------------------------------------------

void CEditTranslationView::OnGrammarIssues() { CVerseGrammarCommands::OpenGrammarIssues(this, *m_pDoc); }

void CEditTranslationView::OnCopySentencesToGrammarIssue()
{
    if (m_nSelectedRow < 0)
        return;
    const int verse = VerseOfRow(m_nSelectedRow);
    // Checked before anything is asked, so that the user does not name a grammar issue for a
    // window that can't be opened.
    if (!CWindowOpeners::IsRegistered(OpenerWindow::AlternateAnalyses)) {
        CWindowOpeners::SayMissing(OpenerWindow::AlternateAnalyses);
        return;
    }
    // A grammar issue first: cancelling its name leaves the audience alone.
    if (!CVerseGrammarCommands::EnsureGrammarIssue(this, *m_pDoc) || m_nBook == 0)
        return;
    // The clauses are read as the audience of the grid clicked has them.
    UseMenuAudience();
    CVerseGrammarCommands::CopySentences(this, *m_pDoc, m_nSourceTextType, m_nBook, m_nChapter, verse);
}

void CEditTranslationView::OnSearchStructures()
{
    int category = 0;
    // Cancelling the choice of category ends the command before any window is opened.
    if (!AskStructureSearchCategory(this, m_pDoc, category))
        return;
    OpenerInputs in;
    in.doc = m_pDoc;
    in.category = category;
    in.mode = 3;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::SearchForStructures, in, out, this);
}

void CEditTranslationView::OnEditGrammar() { CVerseGrammarCommands::EditGrammar(*m_pDoc); }

void CEditTranslationView::OnTranslationNotes()
{
    // The notes open at the start of the range, not at the chapter or verse now on screen;
    // OnAnalysisNotes does the same.
    CVerseGrammarCommands::OpenNotes(this, *m_pDoc, 2, 1, m_nSourceTextType, m_nStartBook, m_nStartChapter,
                                     m_nStartVerse);
}

void CEditTranslationView::OnAnalysisNotes()
{
    CVerseGrammarCommands::OpenNotes(this, *m_pDoc, 1, 0, m_nSourceTextType, m_nStartBook, m_nStartChapter,
                                     m_nStartVerse);
}

// ---- Scrolling and the comment pop-up ---------------------------------------

BOOL CEditTranslationView::OnMouseWheel(UINT, short zDelta, CPoint)
{
    HideTextEditor();
    int shown = -1;
    for (int n = 0; n < 5 && shown < 0; ++n)
        if (TargetShown(n))
            shown = n;
    // The first shown target grid tells the present top row, and all shown grids are then moved to
    // the same new one, which keeps the audiences side by side. With no grid shown, m_nTopRow
    // stands in.
    const int top = shown < 0 ? m_nTopRow : static_cast<int>(m_gridTarget[shown].GetRows().GetProp19(2));
    ScrollGridsTo(EditTranslationLayout::WheelTopRow(top, zDelta, m_nRowCount));
    // The message counts as handled and the base class is not called, so the wheel moves the grids
    // and not the form itself.
    return TRUE;
}

void CEditTranslationView::OnMouseMove(UINT nFlags, CPoint point)
{
    HideTextEditor();
    CFormView::OnMouseMove(nFlags, point);
}

void CEditTranslationView::HideTextEditor()
{
    // This runs on every mouse move over the form, so it ends here unless the pop-up is showing;
    // otherwise the grid would be redrawn each time.
    if (!m_bEditorShown)
        return;
    if (m_editText.GetSafeHwnd())
        m_editText.ShowWindow(SW_HIDE);
    // The pop-up belongs to the first target grid, which is redrawn at once so that no trace of
    // the pop-up remains on it.
    m_gridTarget[0].RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
    m_bEditorShown = FALSE;
}

void CEditTranslationView::OnMouseMoveTarget1Grid(short, short, long x, long y)
{
    long row = -1, column = -1;
    // m_popupCell remembers the cell between calls, so the pop-up is taken down and rebuilt when
    // EnterPopupCell reports a cell to handle, not for each movement of the mouse.
    if (!EnterPopupCell(m_gridTarget[0], x, y, m_popupCell, row, column))
        return;
    HideTextEditor();
    ResetCommentPopup(m_editText, *this);
    // The old pop-up is already gone at this point, so moving to another column, the spare last
    // row or a view without a passage simply leaves none showing.
    if (column != 0 || row < 0 || row >= m_nRowCount || m_nBook < 1)
        return;
    m_pDoc->CurrentSourceTextType = m_nSourceTextType;
    CString comment, ranges;
    m_pDoc->GetVerseNotes(m_nBook, m_nChapter, VerseOfRow(static_cast<int>(row)), TRUE, comment, ranges);
    if (comment.IsEmpty() || comment == u"  ")
        return;
    ShowCommentPopup(m_editText, *this, m_gridTarget[0], m_popupCell, *m_pDoc, comment, ranges);
    // Set once the pop-up is really up; HideTextEditor relies on this flag and would otherwise
    // leave it on screen.
    m_bEditorShown = TRUE;
}
