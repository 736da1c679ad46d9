#pragma once
// The box that shows what the generator's rules did to a word: made anew as
// a child of its window for every showing, pale yellow, the lines in the
// target font with their marked stretches in Arial, sized to the lines.
#include <vector>

#include "grammar/VerbForms/FormHistoryText.h"
#include "platform/ui.h"

class CRichEdit3Ctrl;

// Shows the lines at (x, y) in the window's client coordinates, moved left
// so that the box ends before `right`, but never left of `leftmost`, on the
// background `back`.
void ShowHistoryBox(CRichEdit3Ctrl& box, CWnd& parent, const std::vector<CFormHistoryText::Line>& lines,
                    const CString& face, int x, int y, int right, int leftmost = 10,
                    COLORREF back = RGB(254, 254, 224));
