#include "views/GenerateText/CommentPopup.h"

#include <algorithm>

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
    const CString arial = u"Arial";
    std::copy_n(arial.GetString(), arial.GetLength(), format.szFaceName);
    popup.SetDefaultCharFormat(format);
}
