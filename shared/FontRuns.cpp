/*
 * Converts between the stored run text and the faces a rich edit shows. Read gathers the face of
 * each character and FromFaces folds them into runs; the other way, Runs parses the numbers,
 * RangesWithin cuts them to the text and ApplyTo sets the face. The other functions serve the two
 * leading blanks and the typing font: a repaired text is only returned, not written into the box.
 */
#include "shared/FontRuns.h"

#include "shared/RichEdit3Ctrl.h"

#include <algorithm>

namespace {

CString FontRunNumber(long n)
{
    CString text;
    text.Format(u"%d", static_cast<int>(n));
    return text;
}

}  // namespace

void FontRuns::AppendToComment(CString& comment, CString& runs, const CString& plain, const CString& target)
{
    if (plain.IsEmpty() && target.IsEmpty())
        return;
    // With "ab" and "xyz" this gives "  ab  " of length 6, then 9 with the target, so the run is
    // "6,9".
    if (comment.IsEmpty() || comment == u"  ") {
        comment = u"  " + plain + u"  ";
        runs = FontRunNumber(comment.GetLength());
    } else {
        comment += u"  " + plain + u"  ";
        // No comma goes before the first number, since an empty piece would make Runs stop there
        // and lose every run after it.
        runs += (runs.IsEmpty() ? CString() : CString(u",")) + FontRunNumber(comment.GetLength());
    }
    comment += target;
    runs += u"," + FontRunNumber(comment.GetLength());
}

std::vector<std::pair<int, int>> FontRuns::Runs() const
{
    std::vector<int> numbers;
    CString rest = m_text;
    while (!rest.IsEmpty()) {
        const int comma = rest.Find(u',');
        const CString piece = comma < 0 ? rest : rest.Left(comma);
        rest = comma < 0 ? CString() : rest.Mid(comma + 1);
        // Nine digits at most: no text is that long, and no overflow.
        if (piece.IsEmpty() || piece.GetLength() > 9 || piece.SpanIncluding(u"0123456789") != piece)
            break;
        numbers.push_back(_ttoi(piece));
    }
    std::vector<std::pair<int, int>> runs;
    // Needing k + 1 in range drops a lone last number and keeps an empty list from being indexed.
    for (std::size_t k = 0; k + 1 < numbers.size(); k += 2)
        runs.emplace_back(numbers[k], numbers[k + 1]);
    return runs;
}

FontRuns FontRuns::FromFaces(const std::vector<CString>& faces)
{
    CString runs;
    bool inRun = false;
    const long n = static_cast<long>(faces.size());
    for (long i = 1; i <= n; ++i) {
        const bool arial = faces[i - 1] == u"Arial";
        // Faces Arial, X, X, Arial open a run at 2 and close it at 3, the character before the
        // Arial one: "2,3".
        if (!arial && !inRun) {
            runs += FontRunNumber(i) + u",";
            inRun = true;
        } else if (arial && inRun) {
            runs += FontRunNumber(i - 1) + u",";
            inRun = false;
        }
    }
    // A run that reaches the last character meets no Arial face to close it.
    if (inRun)
        runs += FontRunNumber(n) + u",";
    if (!runs.IsEmpty())
        runs = runs.Left(runs.GetLength() - 1);
    return FontRuns(runs);
}

FontRuns FontRuns::Read(CRichEdit3Ctrl& box, int unicodeFontType)
{
    if (unicodeFontType == 2)
        return FontRuns();
    // Reading moves the selection through the whole text, so the user's own is kept here and put
    // back at the end.
    long keepStart = 0, keepEnd = 0;
    box.GetSel(keepStart, keepEnd);
    // The box's own positions (a line break is one), so that the runs land
    // on the same characters when the text is shown again.
    const long length = box.CRichEditCtrl::GetTextLengthEx(GTL_DEFAULT, 1200);
    std::vector<CString> faces;
    faces.reserve(static_cast<std::size_t>(std::max(length, 0L)));
    for (long i = 1; i <= length; ++i) {
        // An empty selection reads the character before the caret.
        box.SetSel(i, i);
        CHARFORMAT2 format;
        box.GetSelectionCharFormat(format);
        faces.emplace_back(format.szFaceName);
    }
    box.SetSel(keepStart, keepEnd);
    return FromFaces(faces);
}

void FontRuns::FaceFormat(CHARFORMAT2& format, const CString& face, LONG twips)
{
    // Bold is in the mask but not in the effects, which clears it; attributes outside the mask
    // stay as they are.
    format.dwMask = CFM_FACE | CFM_BOLD | (twips > 0 ? CFM_SIZE : 0);
    format.dwEffects = 0;
    format.yHeight = twips;
    const std::u16string& name = face.str();
    // A longer name is cut so that the terminating zero still fits in the fixed array.
    const std::size_t n = std::min<std::size_t>(name.size(), LF_FACESIZE - 1);
    std::copy_n(name.begin(), n, format.szFaceName);
    format.szFaceName[n] = 0;
}

void FontRuns::ApplyFace(CRichEdit3Ctrl& box, long first, long end, const CString& face)
{
    box.SetSel(first, end);
    CHARFORMAT2 format;
    FaceFormat(format, face);
    box.SetSelectionCharFormat(format);
    box.SetSel(end, end);
}

CString FontRuns::RepairedLeadingBlanksOf(CRichEdit3Ctrl& box, long& caret)
{
    CString text;
    box.GetText(text, 1200);
    long start = 0;
    caret = 0;
    box.GetSel(start, caret);
    return RepairedLeadingBlanks(text, &caret);
}

CString FontRuns::RepairedLeadingBlanks(const CString& text, long* caret)
{
    const CString blanks = u"  ";
    // Intact blanks leave the caret untouched; two blanks with nothing behind them go on to the
    // branches below.
    if (text.GetLength() > 2 && text.Left(2) == blanks)
        return CString();
    long at = caret ? *caret : 0;
    CString repaired;
    // "abc  def" with the caret at 3 becomes "  abcdef" with the caret at 5. Without a caret this
    // case cannot be told apart and falls to the last branch.
    if (caret && at > 0 && text.Mid(at, 2) == blanks) {
        // Typed in front of the blanks (Home, then typing): what was typed
        // goes behind them.
        repaired = blanks + text.Left(at) + text.Mid(at + 2);
        at += 2;
    } else if (text.GetLength() <= 2 && text.SpanIncluding(u" ") == text) {
        repaired = blanks;
    } else {
        // Typed or pasted over the blanks (the whole text selected, or
        // Shift+Home): kept whole, however short.
        const int dropped = text.Left(1) == u" " ? 1 : 0;
        repaired = blanks + text.Mid(dropped);
        at += 2 - dropped;
    }
    if (caret)
        *caret = std::clamp<long>(at, 2, repaired.GetLength());
    return repaired;
}

void FontRuns::HideLeadingBlank(CRichEdit3Ctrl& box)
{
    box.SetSel(0, 1);
    CHARFORMAT2 tiny;
    FaceFormat(tiny, u"Arial", 2);
    box.SetSelectionCharFormat(tiny);
    box.SetSel(2, 2);
}

void FontRuns::TypeAtEnd(CRichEdit3Ctrl& box, const CString& face)
{
    const long end = box.CRichEditCtrl::GetTextLengthEx(GTL_DEFAULT, 1200);
    box.SetSel(end, end);
    CHARFORMAT2 format;
    FaceFormat(format, face);
    // With nothing selected the format holds for the insertion point, so the caret has to be
    // placed first.
    box.SetSelectionCharFormat(format);
}

std::vector<std::pair<long, long>> FontRuns::RangesWithin(int length) const
{
    std::vector<std::pair<long, long>> ranges;
    for (const auto& [start, end] : Runs()) {
        // In a text of 5, run 3 to 7 becomes [2, 5), while run 7 to 9 gives first 6 and last 5 and
        // is dropped. The bound length + 1 keeps the clamp valid for an empty text.
        const int first = std::clamp(start, 1, length + 1);
        const int last = std::min(end, length);
        if (last >= first)
            ranges.emplace_back(first - 1, last);
    }
    return ranges;
}

void FontRuns::ApplyTo(CRichEdit3Ctrl& box, const CString& face) const
{
    for (const auto& [first, end] : RangesWithin(static_cast<int>(box.CRichEditCtrl::GetTextLengthEx(GTL_DEFAULT, 1200))))
        ApplyFace(box, first, end, face);
}
