#pragma once
// A feature's values as the feature grids list them, and the tip that
// shows a feature's whole value list over a grid of features:
// the text wrapped at blanks into lines narrower than a width, measured in
// the tip's own "Arial".
#include "platform/afx.h"
#include "platform/ui.h"

class CDatatbl;
class CRichEdit3Ctrl;

struct FeatureValuesTip {
    CString text;   // the lines, each led by two blanks, CR LF between them
    int width = 0;  // the widest line measured, at most `maxWidth`
    int height = 0;
};
// `lineWidth`: a line grows while it stays below it; measured with the
// tip's drawing context (7 pixels a character without one).
FeatureValuesTip WrapFeatureValuesTip(CRichEdit3Ctrl& tip, const CString& text, int lineWidth, int maxWidth);

// "Singular/S|Plural/P|" as a grid's cell shows it: "Singular, Plural", at
// most `limit` characters.
CString FeatureValueNames(const CString& values, int limit);
// Hides the tip and paints the grid under it again at once.
void HideFeatureValuesTip(CRichEdit3Ctrl& tip, CWnd& grid);
// The row whose cell of `column` (its rectangle `part`) holds the point
// strictly inside, in the grid's client coordinates; -1 when none does.
// `cell` is left at the rectangle of the last cell looked at.
long FeatureGridRowAt(CDatatbl& grid, long column, long part, CPoint point, CRect& cell);
