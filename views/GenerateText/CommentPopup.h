#pragma once
// The small rich-edit window in which the two text views show a verse's
// comment above its row: made hidden at the view's initial update, Arial
// 10 point, not bold, with a border; rebuilt and shown over the cell the
// mouse rests on when the verse has a comment, the comment's target-font
// ranges in the target font.
#include <functional>

#include "platform/afx.h"
#include "shared/Datatbl.h"
#include "shared/RichEdit3Ctrl.h"

class CQM1Doc;

// (Re)creates the pop-up as a hidden child of `parent` with control id 1.
void CreateCommentPopup(CRichEdit3Ctrl& popup, CWnd* parent);

// A comment broken into lines for the pop-up: the text shown, the widest
// line, the number of lines and the height of the last text measured.
struct CWrappedComment {
    CString text;
    int width = 0;
    int lines = 0;
    int lastHeight = 0;
    int Height() const { return (lastHeight + 2) * lines; }
};
// Breaks every line of `text` (CR LF-separated) that is `limit` pixels wide
// or more word by word into pieces no wider than that; a piece after the
// first starts with a blank. Nothing of the text is lost.
CWrappedComment WrapCommentText(const CString& text, int limit, const std::function<CSize(const CString&)>& measure);

// The grid cell a comment pop-up was last built for, in the grid's pixels.
struct CPopupCell {
    float left = 0, top = 0, right = 0, bottom = 0;
};
// `text` broken for `popup` as WrapCommentText does, measured in the face
// and size the pop-up shows it in.
CWrappedComment WrapPopupComment(CRichEdit3Ctrl& popup, const CString& text);
// Shows `comment` (with its "start,end,..." target-font ranges) in a new
// read-only pop-up, child of `view`, 20 pixels right of the cell's left edge
// and 100 pixels above its top, the cell given in `grid`'s pixels. The place
// is worked out in the view's own coordinates, where a child window moves.
// Where that would lie above the view's top (the first rows), the pop-up
// stands below the row instead, so that it can be read.
void ShowCommentPopup(CRichEdit3Ctrl& popup, CWnd& view, CDatatbl& grid, const CPopupCell& cell, CQM1Doc& doc,
                      const CString& comment, const CString& ranges);
// The top of a pop-up `height` pixels high for a cell from `cellTop` to
// `cellBottom` (view coordinates) in a view `viewHeight` pixels high: 100
// pixels above the cell, else just below it, else as low as it still fits.
int CommentPopupTop(int cellTop, int cellBottom, int height, int viewHeight);
// FALSE while (x, y) stays strictly inside `cell`; otherwise the cell under
// the point becomes `cell` (all 0 when the point is on none) and `row` and
// `column` name it.
BOOL EnterPopupCell(CDatatbl& grid, long x, long y, CPopupCell& cell, long& row, long& column);
// Rebuilds the pop-up, empty and hidden, for the next cell.
void ResetCommentPopup(CRichEdit3Ctrl& popup, CWnd& view);
