// The name and comment boxes: the two leading blanks, typing in the target
// font, the font runs, and the comment's context menu and insertions.
#include "editors/Frame/RuleEditorFrame.h"

#include "docx/lookup/DocxVerseLookup.h"
#include "document/QM1Doc.h"
#include "shared/TextParts.h"
#include "docshared/Utilities.h"

namespace {

const COLORREF TargetTypingColour = RGB(243, 156, 243);
const COLORREF PlainColour = RGB(255, 255, 255);

// Length in the box's own character positions: without GTL_USECRLF a paragraph break counts as one
// character, so the result can be handed to SetSel, unlike the length of a text fetched with CR
// LF.
long BoxLength(CRichEdit3Ctrl& box) { return box.CRichEditCtrl::GetTextLengthEx(GTL_DEFAULT, 1200); }

}  // namespace

CString RuleEditorFrame::EncodeRichEditFonts(CRichEdit3Ctrl& box)
{
    return FontRuns::Read(box, UnicodeFontType).Text();
}

void RuleEditorFrame::ApplyTargetFontRun(long first, long end, CRichEdit3Ctrl& box)
{
    FontRuns::ApplyFace(box, first, end, TargetFontName);
}

// Moves the caret to the end and sets Arial on the empty selection there, which formats what is
// typed next and no existing character. TargetFontTyping goes to 0 with it, so a caller that wants
// the flag kept must save it first.
void RuleEditorFrame::SetArialAtEnd(CRichEdit3Ctrl& box)
{
    TargetFontTyping = 0;
    const long end = BoxLength(box);
    box.SetSel(end, end);
    CHARFORMAT2 arial;
    FontRuns::FaceFormat(arial, u"Arial");
    box.SetSelectionCharFormat(arial);
}

void RuleEditorFrame::SetTargetFontAtEnd(CRichEdit3Ctrl& box)
{
    TargetFontTyping = 1;
    const long end = BoxLength(box);
    box.SetSel(end, end);
    CHARFORMAT2 target;
    FontRuns::FaceFormat(target, TargetFontName);
    box.SetSelectionCharFormat(target);
}

// Shrinks the first of the two blanks alone, then leaves the caret at 2, behind both, where the
// real text begins.
void RuleEditorFrame::FormatLeadingSpaces(CRichEdit3Ctrl& box)
{
    box.SetSel(0, 1);
    CHARFORMAT2 tiny;
    FontRuns::FaceFormat(tiny, u"Arial", 2);
    box.SetSelectionCharFormat(tiny);
    box.SetSel(2, 2);
}

// Gives the number to subtract when a text position, where CR LF is two characters, becomes a box
// position, where it is one. For "a\r\nb" and position 4 the loop runs to index 2 and finds one
// pair. Stopping at the length less 1 keeps text[i + 1] in range; an empty text gives 0.
int RuleEditorFrame::CountLineBreaksBefore(const CString& text, int position)
{
    int breaks = 0;
    const int end = std::min(position, text.GetLength() - 1);
    for (int i = 0; i < end; ++i)
        if (text[i] == u'\r' && text[i + 1] == u'\n')
            ++breaks;
    return breaks;
}

// ---- The two leading blanks -------------------------------------------------------

CString RuleEditorFrame::RepairedLeadingSpaces(const CString& text, long* caret)
{
    return FontRuns::RepairedLeadingBlanks(text, caret);
}

void RuleEditorFrame::KeepLeadingSpaces(CRichEdit3Ctrl& box, CString& member)
{
    // SetTextEx below can raise the change notification again; m_repairing makes that nested call
    // return at once instead of repairing its own work.
    if (m_repairing || !box.GetSafeHwnd())
        return;
    CString text;
    box.GetText(text, 1200);
    long start = 0, caret = 0;
    box.GetSel(start, caret);
    // A box left with its two blanks alone is set again too: typing there
    // starts over in Arial on a white box.
    const CString repaired = RepairedLeadingSpaces(text, &caret);
    // An empty result means that the blanks are in order, so ordinary typing leaves text, formats
    // and caret alone.
    if (repaired.IsEmpty())
        return;
    // Setting the text drops its formats: the target-font runs are read
    // first and put back on the same characters, which moved by the blanks
    // put in front.
    const int shift = repaired.GetLength() - text.GetLength();
    // Runs count from 1, so 3 is the first character behind the two blanks. With one blank put in
    // front (shift 1) the run 2,5 becomes 3,6; a start that would fall on the blanks is raised to
    // 3.
    CString shifted;
    if (repaired.GetLength() > 2)
        for (const auto& [first, last] : FontRuns::Read(box, UnicodeFontType).Runs())
            shifted += (shifted.IsEmpty() ? CString() : CString(u",")) + Decimal(std::max(first + shift, 3)) + u","
                       + Decimal(last + shift);
    m_repairing = TRUE;
    member = repaired;
    // The order matters: the new text drops the formats, so the small first blank and the runs go
    // in after it. Both move the selection, which is why the caret is set last.
    box.SetTextEx(member, 1200, ST_DEFAULT);
    FormatLeadingSpaces(box);
    FontRuns(shifted).ApplyTo(box, TargetFontName);
    // Typing goes on behind what was typed, in Arial.
    FontRuns::ApplyFace(box, caret, caret, u"Arial");
    box.SetBackgroundColor(FALSE, PlainColour);
    TargetFontTyping = 0;
    m_repairing = FALSE;
}

void RuleEditorFrame::OnChangeRuleName() { KeepLeadingSpaces(NameBox, RulesName); }
void RuleEditorFrame::OnChangeComment() { KeepLeadingSpaces(CommentBox, CurrentComment); }

// ---- Typing in the target font ------------------------------------------------------

void RuleEditorFrame::EndTargetTyping(CRichEdit3Ctrl& box)
{
    // The coloured background is the user's only sign in this code of target typing, so it goes
    // back to white together with the flag that SetArialAtEnd clears.
    box.SetBackgroundColor(FALSE, PlainColour);
    SetArialAtEnd(box);
}

void RuleEditorFrame::OnKillfocusRuleName() { EndTargetTyping(NameBox); }
void RuleEditorFrame::OnKillfocusComment()
{
    EndTargetTyping(CommentBox);
    CommentFocusLost();
}

// Alt pressed in the box switches between Arial and the target font, each time at the end of the
// text and with the matching background. The result 0 lets the box go on to handle the message
// itself.
void RuleEditorFrame::FilterMessage(CRichEdit3Ctrl& box, NMHDR* pNMHDR, LRESULT* pResult, bool comment)
{
    const MSGFILTER* filter = reinterpret_cast<const MSGFILTER*>(pNMHDR);
    if (filter->msg == WM_SYSKEYDOWN && filter->wParam == VK_MENU) {
        if (!TargetFontTyping) {
            SetTargetFontAtEnd(box);
            box.SetBackgroundColor(FALSE, TargetTypingColour);
        } else {
            SetArialAtEnd(box);
            box.SetBackgroundColor(FALSE, PlainColour);
        }
    }
    // The click is only noted here; OnContextMenu reads the flag to tell a right click in the
    // comment from one elsewhere.
    if (comment && filter->msg == WM_RBUTTONDOWN)
        CommentRightClicked = 1;
    *pResult = 0;
}

void RuleEditorFrame::OnMsgfilterRuleName(NMHDR* pNMHDR, LRESULT* pResult)
{
    FilterMessage(NameBox, pNMHDR, pResult, false);
}

void RuleEditorFrame::OnMsgfilterComment(NMHDR* pNMHDR, LRESULT* pResult)
{
    FilterMessage(CommentBox, pNMHDR, pResult, true);
}

// ---- Re-applying the runs ------------------------------------------------------------

void RuleEditorFrame::ApplyFontRuns()
{
    // Cleared before the work, so that a paint raised meanwhile does not start it a second time
    // from OnPaint.
    FontRunsPending = 0;
    for (auto [box, runs] : {std::pair{&CommentBox, &CommentFonts}, std::pair{&NameBox, &NameFonts}}) {
        if (!box->GetSafeHwnd())
            continue;
        box->SetRedraw(FALSE);
        for (const auto& [start, end] : runs->Runs()) {
            // Runs count from 1 with both ends included, while a selection starts at 0: run 3,6
            // selects 2 to 6, four characters. Clamping drops a run beyond the text: with length
            // 5, run 8,9 gives first 6 and last 5 and is skipped.
            const long length = BoxLength(*box);
            const long first = std::clamp<long>(start, 1, length + 1);
            const long last = std::min<long>(end, length);
            if (last >= first)
                ApplyTargetFontRun(first - 1, last, *box);
        }
        // What is typed next is Arial again, wherever the last run ended.
        const int typing = TargetFontTyping;
        SetArialAtEnd(*box);
        TargetFontTyping = typing;
        // Nothing was painted while redraw was off, so the box has to be invalidated once it is on
        // again.
        box->SetRedraw(TRUE);
        box->Invalidate();
    }
}

void RuleEditorFrame::RestoreCommentFonts()
{
    CommentBox.SetRedraw(FALSE);
    CommentFonts.ApplyTo(CommentBox, TargetFontName);
    CommentBox.SetSel(1000, 1000);
    SetArialAtEnd(CommentBox);
    CommentBox.SetRedraw(TRUE);
    CommentBox.RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void RuleEditorFrame::OnPaint()
{
    {
        // The inner block ends the paint before the runs are applied. CPaintDC validates the
        // window; without it Windows would go on sending WM_PAINT.
        CPaintDC dc(this);
    }
    if (FontRunsPending)
        ApplyFontRuns();
}

// ---- Inserting into the comment ---------------------------------------------------------

void RuleEditorFrame::InsertCommentText(CString text, CString targetText)
{
    // Text and runs are read from the box before anything is added, so that typing not yet stored
    // is kept. With nothing to insert the method still leaves both members up to date.
    UpdateData(TRUE);
    CommentBox.GetText(CurrentComment, 1200);
    CommentFonts = EncodeRichEditFonts(CommentBox);
    if (text.IsEmpty() && targetText.IsEmpty())
        return;
    // Run positions are the box's: a line break (CR LF in the text) is one.
    auto boxLength = [this] {
        const int length = CurrentComment.GetLength();
        return length - CountLineBreaksBefore(CurrentComment, length);
    };
    auto boxPosition = [&] { return Decimal(boxLength()); };
    CString runs = CommentFonts.Text();
    const bool empty = CurrentComment == LeadingBlanks || CurrentComment.IsEmpty();
    // With two blanks as LeadingBlanks, "ab" and target "xyz" put into an empty comment give "  ab
    // xyz". Here the run is 7,9, the target text alone; in the other branches it is 6,9 and takes
    // in the blank before it.
    if (EditorKind.targetRunOnTargetText) {
        // The run starts on the first target character; with no target text
        // it marks none, and the inserted text is all Arial.
        CurrentComment = (empty ? CString() : CurrentComment) + LeadingBlanks + text + LeadingBlanks;
        // Old runs of an empty comment would otherwise fall on the inserted text.
        if (empty)
            runs.Empty();
        runs += (runs.IsEmpty() ? CString() : CString(u",")) + Decimal(boxLength() + 1);
    } else if (empty) {
        CurrentComment = LeadingBlanks + text + LeadingBlanks;
        runs = boxPosition();
    } else {
        CurrentComment += LeadingBlanks + text + LeadingBlanks;
        runs += (runs.IsEmpty() ? CString() : CString(u",")) + boxPosition();
    }
    // The run's start was measured before the target text is appended and its end after it, so
    // these steps cannot change places.
    runs += u",";
    CurrentComment += targetText;
    runs += boxPosition();
    CommentFonts = runs;
    // Keeps KeepLeadingSpaces out while the text is replaced. ApplyFontRuns then puts back the old
    // runs and the new one, since the replaced text has lost its formats.
    m_repairing = TRUE;
    CommentBox.SetTextEx(CurrentComment, 1200, ST_DEFAULT);
    FormatLeadingSpaces(CommentBox);
    m_repairing = FALSE;
    ApplyFontRuns();
}

void RuleEditorFrame::CurrentReference(int& sourceTextType, int& book, int& chapter, int& verse, int& part)
{
    // Without a document the caller gets zeros and part -1, so all five values are set on each
    // path.
    sourceTextType = book = chapter = verse = 0;
    part = -1;
    if (!Document)
        return;
    sourceTextType = Document->CurrentSourceTextType;
    Document->GetDevelopmentReference(&book, &chapter, &verse, sourceTextType);
    part = Document->CurrentVersePart;
}

CString RuleEditorFrame::CurrentReferenceText()
{
    int t, b, c, v, part;
    CurrentReference(t, b, c, v, part);
    CDocxVerseLookup lookup;
    lookup.m_pDoc = Document;
    return lookup.FormatReference(t, b, c, v, part);
}

void RuleEditorFrame::OnContextMenu(CWnd*, CPoint point)
{
    int t, b, c, v, part;
    CurrentReference(t, b, c, v, part);
    if (!CommentRightClicked)
        return;
    CMenu menu;
    if (menu.LoadMenu(IDR_RULE_COMMENT_MENU)) {
        CMenu* popup = menu.GetSubMenu(0);
        // The verse lookup reads the Word documents of some text types only;
        // for the others the entry could never find a verse.
        if (!CDocxVerseLookup::CanFindVerse(Document, t, b))
            popup->EnableMenuItem(0, MF_BYPOSITION | MF_DISABLED | MF_GRAYED);
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
    }
    // Cleared after use, so that a context menu asked for elsewhere in the window does not open
    // the comment's menu.
    CommentRightClicked = 0;
}

void RuleEditorFrame::OnInsertWordComment()
{
    int t, b, c, v, part;
    CurrentReference(t, b, c, v, part);
    CDocxVerseLookup lookup;
    lookup.m_pDoc = Document;
    CString english, target;
    lookup.VerseOrReference(t, b, c, v, part, english, target);
    // The first text goes in as Arial, the second as the target-font run; if both are empty the
    // comment stays as it is.
    InsertCommentText(english, target);
}

void RuleEditorFrame::OnInsertCurrentReference() { InsertCommentText(CurrentReferenceText(), CString()); }

void RuleEditorFrame::OnWordDocsAndSourceDBs()
{
    if (!Document)
        return;
    if (!ShowSourceTextsPage) {
        AfxMessageBox(u"The Word Docs and Source DBs page is not available here.");
        return;
    }
    ShowSourceTextsPage(this, *Document);
}
