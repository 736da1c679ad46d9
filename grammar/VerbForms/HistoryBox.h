#pragma once
// The box that shows what the generator's rules did to a word: made anew as
// a child of its window for every showing, pale yellow, the lines in the
// target font with their marked stretches in Arial, sized to the lines.
#include <vector>

#include "grammar/VerbForms/FormHistoryText.h"
#include "platform/ui.h"

class CRichEdit3Ctrl;

// Destroys the box's window and makes it anew as a child of `parent`:
// multi-line, bordered, on the pale yellow `back`.
void RecreatePopupBox(CRichEdit3Ctrl& box, CWnd& parent, COLORREF back = RGB(254, 254, 224));

// Fills the box (made anew by its window just before) with the lines and
// shows it at (x, y) in the window's client coordinates, moved left so that
// the box ends before `right`, but never left of `leftmost`.
void ShowHistoryBox(CRichEdit3Ctrl& box, const std::vector<CFormHistoryText::Line>& lines, const CString& face, int x,
                    int y, int right, int leftmost = 10);
