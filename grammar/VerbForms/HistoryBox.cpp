/*
 * Makes a rich edit popup and fills it with history lines. RecreatePopupBox has to run before
 * ShowHistoryBox, which needs an existing window; there the measured strings decide the size and
 * the marked output strings become the content.
 */
#include "grammar/VerbForms/HistoryBox.h"

#include <algorithm>

#include "shared/RichEdit3Ctrl.h"
#include "shared/TaggedTipText.h"

void RecreatePopupBox(CRichEdit3Ctrl& box, CWnd& parent, COLORREF back)
{
    if (box.GetSafeHwnd())
        box.DestroyWindow();
    // The rectangle is a placeholder until ShowHistoryBox moves the box.
    box.Create(ES_MULTILINE | WS_BORDER, CRect(1, 1, 2, 2), &parent, 1);
    box.SetBackgroundColor(FALSE, back);
}

void ShowHistoryBox(CRichEdit3Ctrl& box, const std::vector<CFormHistoryText::Line>& lines, const CString& face, int x,
                    int y, int right, int leftmost)
{
    CString text;
    for (const CFormHistoryText::Line& line : lines)
        text += line.output;
    CHARFORMAT2 format = TaggedTipText::FaceFormat(face, FALSE);
    box.SetDefaultCharFormat(format);
    int width = 0, height = 0, count = 0;
    if (CDC* dc = box.GetDC()) {
        // Measured in the box's face, so that every line fits.
        CFont font;
        // The size is in tenths of a point, so this measures at 10 points.
        font.CreatePointFont(100, face, dc);
        CFont* old = dc->SelectObject(&font);
        for (const CFormHistoryText::Line& line : lines) {
            // A line that holds a line break of its own is two lines.
            CString rest = line.measured;
            for (int breakAt = rest.Find(u"\r\n");; breakAt = rest.Find(u"\r\n")) {
                const CSize size = dc->GetTextExtent(breakAt < 0 ? rest : rest.Left(breakAt));
                width = std::max(width, static_cast<int>(size.cx));
                height = std::max(height, static_cast<int>(size.cy));
                ++count;
                if (breakAt < 0)
                    break;
                rest = rest.Mid(breakAt + 2);
            }
        }
        // The font must leave the device context before it is destroyed.
        dc->SelectObject(old);
        box.ReleaseDC(dc);
    }
    // Leaves some slack: a width of 200 gives 222.
    const int boxWidth = static_cast<int>(width * 1.05) + 12;
    // With x = 300, right = 400 and a 200-wide box, left becomes 200; a 500-wide box would give
    // -100 and is held at leftmost.
    const int left = std::max(leftmost, std::min(x, right - boxWidth));
    box.MoveWindow(left, y, boxWidth, static_cast<int>((height + 1) * count * 1.1) + 8);
    TaggedTipText::Render(box, text, {{u"<ARI>", u"<ARB>"}},
                          [](TCHAR letter) { return TaggedTipText::FaceFormat(u"Arial", letter == u'B'); });
    box.SetSel(0, 0);
    box.ShowWindow(SW_SHOW);
}
