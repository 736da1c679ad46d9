// The comment box of the feature-value picker: typed in Arial or, after Alt,
// in the project's target font; returned with the positions of its
// target-font stretches. Its first two characters are blanks, the first one
// Arial at 2 twips so that it hardly shows.
#include "docshared/WordFeaturesDlg.h"

#include "document/QM1Doc.h"
#include "shared/FontRuns.h"
#include "shared/TextParts.h"

namespace {

// The background shows which font is being typed: this colour for the target font, white for
// Arial.
constexpr COLORREF kWfdTargetBack = RGB(243, 156, 243);
constexpr COLORREF kWfdPlainBack = RGB(255, 255, 255);

}  // namespace

// Start and end are caret positions, so the character behind end is not touched. The caret is left
// at end with nothing selected. The size 0 passed to FaceFormat means that no size is set.
void CWordFeaturesDlg::ApplyTargetFont(long start, long end)
{
    Comment.SetSel(start, end);
    CHARFORMAT2 cf = FaceFormat(TargetFontName, 0);
    Comment.SetSelectionCharFormat(cf);
    Comment.SetSel(end, end);
}

// A format set while nothing is selected applies to the text typed next. The caret is therefore
// moved to the end first, so that the existing text keeps its fonts.
void CWordFeaturesDlg::SetTypingFontArial()
{
    const long end = Comment.GetTextLength();
    Comment.SetSel(end, end);
    CHARFORMAT2 cf = FaceFormat(u"Arial", 0);
    Comment.SetSelectionCharFormat(cf);
    TypingTarget = false;
}

void CWordFeaturesDlg::SetTypingFontTarget()
{
    const long end = Comment.GetTextLength();
    Comment.SetSel(end, end);
    CHARFORMAT2 cf = FaceFormat(TargetFontName, 0);
    Comment.SetSelectionCharFormat(cf);
    TypingTarget = true;
}

// Has to run after the text of the box is replaced, because that drops the tiny format of the
// first blank. It leaves the caret behind both blanks, so a caller that wants it elsewhere must
// place it afterwards.
void CWordFeaturesDlg::ResetCommentLead()
{
    Comment.SetSel(0, 1);
    CHARFORMAT2 cf = FaceFormat(u"Arial", 2);
    Comment.SetSelectionCharFormat(cf);
    Comment.SetSel(2, 2);
}

// Puts the target font back on the stretches named in CommentRuns, a list of first and last
// character numbers counted from 1. The flag is cleared before the mode is checked, so later
// paints return at once in the other modes too.
void CWordFeaturesDlg::ApplyCommentRuns()
{
    if (!RunsPending)
        return;
    RunsPending = false;
    if (Mode != 13 && Mode != 14 && Mode != 15)
        return;
    Comment.SetRedraw(FALSE);
    std::vector<long> positions;
    for (int start = 0; start < CommentRuns.GetLength();) {
        const int comma = CommentRuns.Find(u',', start);
        positions.push_back(_ttoi(comma < 0 ? CommentRuns.Mid(start) : CommentRuns.Mid(start, comma - start)));
        if (comma < 0)
            break;
        start = comma + 1;
    }
    const long length = Comment.GetTextLength();
    // The numbers are taken in pairs, and a last one without a partner is ignored. "3,7" becomes
    // the caret range 2 to 7, which covers the third to the seventh character.
    for (std::size_t i = 0; i + 1 < positions.size(); i += 2) {
        // Runs beyond the text reach its end.
        const long from = std::min(std::max(positions[i] - 1, 0L), length);
        const long to = std::min(positions[i + 1], length);
        if (to > from)
            ApplyTargetFont(from, to);
    }
    // The last run leaves the caret behind target-font text, where typing would go on in that
    // font.
    SetTypingFontArial();
    Comment.SetRedraw(TRUE);
    Comment.Invalidate();
}

void CWordFeaturesDlg::OnPaint()
{
    // The device context is not drawn with, but creating it marks the window as painted. Without
    // it Windows would keep sending WM_PAINT.
    CPaintDC dc(this);
    ApplyCommentRuns();
}

// Finds the stretches that are not in Arial and returns them in the form ApplyCommentRuns reads.
// An empty text means that there are none, or that the font type is 2, for which no runs are kept.
CString CWordFeaturesDlg::GetCommentFontRuns()
{
    if (UnicodeFontType == 2)
        return CString();
    long keepStart = 0, keepEnd = 0;
    Comment.GetSel(keepStart, keepEnd);
    const long length = Comment.GetTextLength();
    CString runs;
    bool open = false;
    for (long i = 1; i <= length; ++i) {
        // With nothing selected, the box reports the format of the character before the caret, so
        // position i stands for character i counted from 1. If characters 3 to 7 are in the target
        // font, the run opens at 3 and closes at 8 as "3,7".
        Comment.SetSel(i, i);
        CHARFORMAT2 cf;
        Comment.GetSelectionCharFormat(cf);
        const bool arial = CString(cf.szFaceName) == u"Arial";
        if (!arial && !open) {
            runs += (runs.IsEmpty() ? CString() : CString(u",")) + Decimal(static_cast<int>(i));
            open = true;
        } else if (arial && open) {
            runs += u"," + Decimal(static_cast<int>(i - 1));
            open = false;
        }
    }
    // A stretch that reaches the end of the text meets no Arial character to close it, so it is
    // closed at the length.
    if (open)
        runs += u"," + Decimal(static_cast<int>(length));
    // The walk moved the selection, so the person's own is put back.
    Comment.SetSel(keepStart, keepEnd);
    return runs;
}

CString CWordFeaturesDlg::CommentWithRuns()
{
    CString text;
    Comment.GetText(text, CP_UNICODE);
    // The "%" is added even when there are no runs, so the last one in the text is the divider
    // that LayOutByMode looks for.
    return text + u"%" + GetCommentFontRuns();
}

void CWordFeaturesDlg::OnCommentFilter(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* filter = reinterpret_cast<MSGFILTER*>(pNMHDR);
    *pResult = 0;  // the key goes on to the box
    // Windows reports the Alt key as a system key press with VK_MENU. Other keys pass through
    // without effect here.
    if (filter->msg != WM_SYSKEYDOWN || filter->wParam != VK_MENU)
        return;
    if (!TypingTarget) {
        SetTypingFontTarget();
        Comment.SetBackgroundColor(FALSE, kWfdTargetBack);
    } else {
        SetTypingFontArial();
        Comment.SetBackgroundColor(FALSE, kWfdPlainBack);
    }
}

void CWordFeaturesDlg::OnCommentKillFocus()
{
    Comment.SetBackgroundColor(FALSE, kWfdPlainBack);
    SetTypingFontArial();
}

void CWordFeaturesDlg::OnCommentChange()
{
    if (ResettingComment)
        return;
    long caret = 0;
    // An empty result means that nothing has to be repaired, which is the usual case while typing.
    const CString repaired = FontRuns::RepairedLeadingBlanksOf(Comment, caret);
    if (repaired.IsEmpty())
        return;
    // The two lead blanks come back, what was typed stays behind them, and
    // typing goes on after it in Arial.
    ResettingComment = true;
    // Setting the text can raise the change notice again, and ResettingComment makes that inner
    // call return at once. The caret is placed last because ResetCommentLead moves it.
    Comment.SetTextEx(repaired, CP_UNICODE, ST_DEFAULT);
    ResetCommentLead();
    Comment.SetSel(caret, caret);
    Comment.SetBackgroundColor(FALSE, kWfdPlainBack);
    TypingTarget = false;
    ResettingComment = false;
}
