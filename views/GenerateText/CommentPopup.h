#pragma once
// The small rich-edit window in which the two text views show a verse's
// comment beside its row: made hidden at the view's initial update, Arial
// 10 point, not bold, with a border.
#include "shared/RichEdit3Ctrl.h"

// (Re)creates the pop-up as a hidden child of `parent` with control id 1.
void CreateCommentPopup(CRichEdit3Ctrl& popup, CWnd* parent);
