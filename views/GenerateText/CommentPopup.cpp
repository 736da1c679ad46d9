#include "views/GenerateText/CommentPopup.h"

#include <algorithm>
#include <vector>

#include "document/QM1Doc.h"
#include "shared/TaggedTipText.h"

namespace {
// The widest line the pop-up shows before it breaks it.
constexpr int kCommentLineWidth = 600;
constexpr const char16_t* kPopupLineEnd = u"\r\n";
// Between a row and a pop-up shown below it.
constexpr int kBelowRowGap = 2;

// The parts of a text between separators (the last one after the last).
std::vector<CString> PopupParts(const CString& text, const CString& separator)
{
    std::vector<CString> parts;
    int from = 0;
    for (int at = text.Find(separator); at >= 0; at = text.Find(separator, from)) {
        parts.push_back(text.Mid(from, at - from));
        from = at + separator.GetLength();
    }
    parts.push_back(text.Mid(from));
    return parts;
}

void SetPopupFace(CHARFORMAT2& format, const CString& face)
{
    const std::u16string& f = face.str();
    std::fill(std::begin(format.szFaceName), std::end(format.szFaceName), u'\0');
    std::copy_n(f.begin(), std::min<std::size_t>(f.size(), LF_FACESIZE - 1), format.szFaceName);
}
}  // namespace

void CreateCommentPopup(CRichEdit3Ctrl& popup, CWnd* parent)
{
    if (popup.GetSafeHwnd())
        popup.DestroyWindow();
    popup.Create(ES_MULTILINE, CRect(1, 1, 2, 2), parent, 1);
    popup.ModifyStyle(0, WS_BORDER);
    CHARFORMAT2 format;
    format.dwMask = CFM_FACE | CFM_SIZE | CFM_BOLD;
    format.dwEffects = 0;
    format.yHeight = 200;
    SetPopupFace(format, u"Arial");
    popup.SetDefaultCharFormat(format);
}

CWrappedComment WrapCommentText(const CString& text, int limit, const std::function<CSize(const CString&)>& measure)
{
    CWrappedComment out;
    // A piece that is shown: its width counts towards the pop-up's.
    const auto output = [&](const CString& piece) {
        const CSize size = measure(piece);
        out.width = std::max<int>(out.width, size.cx);
        out.lastHeight = size.cy;
        out.text += piece + kPopupLineEnd;
    };
    std::vector<CString> lines = PopupParts(text, kPopupLineEnd);
    if (lines.size() > 1 && lines.back().IsEmpty())
        lines.pop_back();
    for (const CString& line : lines) {
        ++out.lines;
        if (measure(line).cx < limit) {
            output(line);
            continue;
        }
        // Word by word from the line's first character on: a long line
        // after the first has no blank lead, so dropping that character
        // would lose a letter of the comment.
        const std::vector<CString> words = PopupParts(line, u" ");
        CString piece = words.front();
        for (std::size_t i = 1; i < words.size(); ++i) {
            if (measure(piece + u" " + words[i]).cx > limit) {
                output(piece);
                ++out.lines;
                piece = u" " + words[i];
            } else {
                piece += u" " + words[i];
            }
        }
        output(piece);
    }
    return out;
}

BOOL EnterPopupCell(CDatatbl& grid, long x, long y, CPopupCell& cell, long& row, long& column)
{
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    if (cell.left < fx && fx < cell.right && cell.top < fy && fy < cell.bottom)
        return FALSE;
    short part = 0;
    row = column = -1;
    grid.GetCells().HitTest(fx, fy, &part, &row, &column);
    // A point on no cell leaves no cell kept, so coming back shows the comment.
    if (!grid.GetCells().GetItem(row, column).GetRect(2, &cell.left, &cell.top, &cell.right, &cell.bottom))
        cell = CPopupCell{};
    return TRUE;
}

void ResetCommentPopup(CRichEdit3Ctrl& popup, CWnd& view)
{
    if (popup.GetSafeHwnd())
        popup.DestroyWindow();
    popup.Create(ES_MULTILINE | ES_READONLY | WS_CHILD, CRect(1, 1, 2, 2), &view, 1);
    popup.ModifyStyle(0, WS_BORDER);
    popup.SetWindowText(u"");
    CHARFORMAT2 format{};
    format.cbSize = sizeof(format);
    format.dwMask = CFM_FACE | CFM_BOLD;
    format.dwEffects = 0;
    SetPopupFace(format, u"Arial");
    popup.SetDefaultCharFormat(format);
}

CWrappedComment WrapPopupComment(CRichEdit3Ctrl& popup, const CString& text)
{
    // Measured in the face and size the pop-up shows its text in: a smaller
    // font would give a window too small to show any of it.
    CDC* dc = popup.GetSafeHwnd() ? popup.GetDC() : nullptr;
    CFont face;
    CFont* before = nullptr;
    if (dc && face.CreatePointFont(100, u"Arial", dc))
        before = dc->SelectObject(&face);
    const CWrappedComment wrapped = WrapCommentText(text, kCommentLineWidth, [dc](const CString& piece) {
        return dc ? dc->GetTextExtent(piece) : CSize(0, 0);
    });
    if (dc) {
        if (before)
            dc->SelectObject(before);
        popup.ReleaseDC(dc);
    }
    return wrapped;
}

int CommentPopupTop(int cellTop, int cellBottom, int height, int viewHeight)
{
    const int above = cellTop - 100 - height;
    if (above >= 0)
        return above;
    const int below = cellBottom + kBelowRowGap;
    if (below + height <= viewHeight)
        return below;
    // Taller than the room on either side: as much of it as the view shows.
    return std::max(0, std::min(below, viewHeight - height));
}

void ShowCommentPopup(CRichEdit3Ctrl& popup, CWnd& view, CDatatbl& grid, const CPopupCell& cell, CQM1Doc& doc,
                      const CString& comment, const CString& ranges)
{
    const CWrappedComment wrapped = WrapPopupComment(popup, comment);
    // The grid's place in the view's coordinates: the pop-up is a child of
    // the view and moves in them.
    CRect place;
    grid.GetWindowRect(&place);
    view.ScreenToClient(&place);
    int monitorWidth = 0, monitorHeight = 0;
    doc.GetMonitorSize(monitorWidth, monitorHeight);
    CRect client;
    view.GetClientRect(&client);
    int left = place.left + static_cast<int>(cell.left) + 20;
    const int top = CommentPopupTop(place.top + static_cast<int>(cell.top), place.top + static_cast<int>(cell.bottom),
                                    wrapped.Height(), client.Height());
    // It stays on the monitor, and never starts left of 15.
    if (left + wrapped.width > monitorWidth)
        left = monitorWidth - wrapped.width;
    if (left < 15)
        left = 15;
    popup.MoveWindow(left, top, wrapped.width, wrapped.Height());

    popup.SetSel(0, -1);
    popup.SetTextEx(wrapped.text, 1200, ST_SELECTION);
    if (!ranges.IsEmpty()) {
        CHARFORMAT2 target{};
        target.cbSize = sizeof(target);
        target.dwMask = CFM_SIZE | CFM_FACE | CFM_BOLD;
        target.yHeight = 200;
        target.dwEffects = 0;
        SetPopupFace(target, doc.GetTargetFontName(FALSE, CString()));
        const std::vector<CString> numbers = PopupParts(ranges, u",");
        for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
            const int start = _ttoi(numbers[i]);
            const int end = _ttoi(numbers[i + 1]);
            popup.SetSel(start - 1 - TaggedTipText::CountLineBreaksBefore(wrapped.text, start),
                         end - TaggedTipText::CountLineBreaksBefore(wrapped.text, end));
            popup.SetSelectionCharFormat(target);
            popup.SetSel(end, end);
        }
    }
    // The caret back at the start, so that the text is shown from its first
    // line (at the end it would scroll to the empty line after the last).
    popup.SetSel(0, 0);
    popup.ShowWindow(SW_SHOW);
}
