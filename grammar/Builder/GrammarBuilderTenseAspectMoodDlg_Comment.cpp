// The rule table's comment box: its two leading blanks, Alt for the target
// font, its font runs, and the menu that inserts the verse from the Word
// document or the current reference.
#include "document/QM1Doc.h"
#include "docx/lookup/DocxVerseLookup.h"
#include "grammar/Builder/GrammarBuilderTenseAspectMoodDlg.h"
#include "grammar/Builder/TenseAspectMoodRow.h"
#include "resources/ResourceIds.h"
#include "shared/FontRuns.h"

namespace {

// The background shows which font the next typed character gets: this colour for the target font,
// white for Arial. Code that changes m_targetFontTyping for the open box should set the matching
// colour too.
const COLORREF kTargetTypingBackground = RGB(243, 156, 243);
const COLORREF kWhite = RGB(255, 255, 255);

}  // namespace

CString CGrammarBuilderTenseAspectMoodDlg::EncodeCommentFonts()
{
    return FontRuns::Read(m_commentBox, m_unicodeFontType).Text();
}

// Lays the runs in m_commentFontRuns over the text already in the box, so the text has to be put
// there first. Redrawing is held back while the selection moves about, and it ends in Arial typing
// at the end of the text.
void CGrammarBuilderTenseAspectMoodDlg::RestoreCommentFonts()
{
    m_commentBox.SetRedraw(FALSE);
    FontRuns(m_commentFontRuns).ApplyTo(m_commentBox, m_targetFontName);
    m_commentBox.SetSel(1000, 1000);
    UseArialForTyping();
    m_commentBox.SetRedraw(TRUE);
    // Nothing was painted while redrawing was off, so the whole box is marked for repainting.
    m_commentBox.Invalidate();
}

void CGrammarBuilderTenseAspectMoodDlg::ApplyTargetFontToRange(int start, int end)
{
    FontRuns::ApplyFace(m_commentBox, start, end, m_targetFontName);
}

void CGrammarBuilderTenseAspectMoodDlg::FormatCommentLead()
{
    // Only the first of the two leading blanks is selected and made tiny; the second keeps its
    // format. The caret then goes to position 2, behind both.
    m_commentBox.SetSel(0, 1);
    CHARFORMAT2 tiny;
    FontRuns::FaceFormat(tiny, u"Arial", 2);
    m_commentBox.SetSelectionCharFormat(tiny);
    m_commentBox.SetSel(2, 2);
}

void CGrammarBuilderTenseAspectMoodDlg::UseArialForTyping()
{
    m_targetFontTyping = FALSE;
    // An empty selection at the end of the text makes the format apply to what is typed next, not
    // to text already there. 1200 is the UTF-16 code page.
    const long end = m_commentBox.GetTextLengthEx(GTL_DEFAULT, 1200);
    m_commentBox.SetSel(end, end);
    CHARFORMAT2 arial;
    FontRuns::FaceFormat(arial, u"Arial");
    m_commentBox.SetSelectionCharFormat(arial);
}

void CGrammarBuilderTenseAspectMoodDlg::UseTargetFontForTyping()
{
    m_targetFontTyping = TRUE;
    const long end = m_commentBox.GetTextLengthEx(GTL_DEFAULT, 1200);
    m_commentBox.SetSel(end, end);
    CHARFORMAT2 target;
    FontRuns::FaceFormat(target, m_targetFontName);
    m_commentBox.SetSelectionCharFormat(target);
}

void CGrammarBuilderTenseAspectMoodDlg::OnChangeComment()
{
    // m_repairing keeps the SetTextEx below from running this handler again through the change it
    // makes itself. Without a current row there is no entry to store into.
    if (m_currentRow < 0 || m_filling || m_repairing)
        return;
    CString text;
    m_commentBox.GetText(text, 1200);
    const CString repaired = TenseAspectMoodRow::RepairedCommentLead(text);
    if (repaired != text) {
        m_repairing = TRUE;
        // ST_DEFAULT replaces the text without keeping its rich formatting, so the lead is
        // formatted anew, and the typing flag and background return to their Arial state.
        m_commentBox.SetTextEx(repaired, 1200, ST_DEFAULT);
        FormatCommentLead();
        const long end = m_commentBox.GetTextLengthEx(GTL_DEFAULT, 1200);
        m_commentBox.SetSel(end, end);
        m_commentBox.SetBackgroundColor(FALSE, kWhite);
        m_targetFontTyping = FALSE;
        m_repairing = FALSE;
    }
    m_commentBox.GetText(m_commentText, 1200);
    m_commentFontRuns = EncodeCommentFonts();
    // SetAt needs an existing element, so the arrays are grown before the row's entry is written.
    EnsureCommentRows(m_currentRow + 1);
    m_rowComments.SetAt(m_currentRow, m_commentText);
    m_rowCommentFonts.SetAt(m_currentRow, m_commentFontRuns);
    // FALSE leaves the rule's Status as it is; a click in column 0 of the grid passes TRUE.
    SaveRow(m_currentRow, FALSE);
}

void CGrammarBuilderTenseAspectMoodDlg::OnKillFocusComment()
{
    m_commentBox.SetBackgroundColor(FALSE, kWhite);
    UseArialForTyping();
}

void CGrammarBuilderTenseAspectMoodDlg::OnMsgFilterComment(NMHDR* pNMHDR, LRESULT* pResult)
{
    const MSGFILTER* filter = reinterpret_cast<const MSGFILTER*>(pNMHDR);
    // The rich edit control passes keys and mouse presses here before it handles them. Alt arrives
    // as WM_SYSKEYDOWN with VK_MENU, and the result 0 lets the control go on with the message.
    if (filter->msg == WM_SYSKEYDOWN && filter->wParam == VK_MENU) {
        if (m_targetFontTyping) {
            UseArialForTyping();
            m_commentBox.SetBackgroundColor(FALSE, kWhite);
        } else {
            UseTargetFontForTyping();
            m_commentBox.SetBackgroundColor(FALSE, kTargetTypingBackground);
        }
    } else if (filter->msg == WM_RBUTTONDOWN) {
        m_rightClickSeen = TRUE;
    }
    *pResult = 0;
}

CString CGrammarBuilderTenseAspectMoodDlg::CurrentReferenceText(int& sourceTextType, int& book, int& chapter,
                                                                int& verse, int& part)
{
    sourceTextType = m_pDoc->CurrentSourceTextType;
    m_pDoc->GetDevelopmentReference(&book, &chapter, &verse, sourceTextType);
    part = m_pDoc->CurrentVersePart;
    CDocxVerseLookup lookup;
    lookup.m_pDoc = m_pDoc;
    return lookup.FormatReference(sourceTextType, book, chapter, verse, part);
}

void CGrammarBuilderTenseAspectMoodDlg::OnContextMenu(CWnd*, CPoint point)
{
    int t, b, c, v, part;
    // Called only for the source text type and book it puts in t and b, which decide below whether
    // the Word document command is enabled.
    CurrentReferenceText(t, b, c, v, part);
    // Only a right button press in the comment box opens the menu.
    if (!m_rightClickSeen)
        return;
    CMenu menu;
    if (menu.LoadMenu(IDR_GLOSS_CONTEXT_MENU)) {
        CMenu* popup = menu.GetSubMenu(0);
        if (!CDocxVerseLookup::CanFindVerse(m_pDoc, t, b))
            popup->EnableMenuItem(ID_INSERT_WORD_DOCUMENT_COMMENT, MF_BYCOMMAND | MF_DISABLED | MF_GRAYED);
        // The chosen command comes back to this dialog as WM_COMMAND and runs one of the two
        // insert handlers below.
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
    }
    m_rightClickSeen = FALSE;
}

void CGrammarBuilderTenseAspectMoodDlg::OnInsertWordDocumentComment()
{
    int t, b, c, v, part;
    CurrentReferenceText(t, b, c, v, part);
    CDocxVerseLookup lookup;
    lookup.m_pDoc = m_pDoc;
    CString english, target;
    lookup.VerseOrReference(t, b, c, v, part, english, target);
    AppendToComment(english, target);
    // AppendToComment changes only the box and its members. This call puts the result into the
    // row's entry and saves the rule; with no current row it does nothing.
    OnChangeComment();
}

void CGrammarBuilderTenseAspectMoodDlg::OnInsertCurrentReference()
{
    int t, b, c, v, part;
    AppendToComment(CurrentReferenceText(t, b, c, v, part), CString());
    OnChangeComment();
}

void CGrammarBuilderTenseAspectMoodDlg::AppendToComment(CString first, CString second)
{
    UpdateData(TRUE);
    // Text and font runs are read from the box together before anything is appended, so the runs
    // still fit the text they describe.
    m_commentBox.GetText(m_commentText, 1200);
    m_commentFontRuns = EncodeCommentFonts();
    if (first.IsEmpty() && second.IsEmpty())
        return;
    CString runs = m_commentFontRuns;
    FontRuns::AppendToComment(m_commentText, runs, first, second);
    m_commentFontRuns = runs;
    PutCommentInBox();
}
