#pragma once
// The start view's picture: a static control that loads a picture file
// (JPEG, bitmap, PNG, GIF) and paints it at its natural size, centred on the
// screen or from the control's top-left corner, on white.
#include "platform/afx.h"
#include "platform/ui.h"

#include <memory>

class CStaticPicCtrl : public CStatic {
public:
    CStaticPicCtrl();
    ~CStaticPicCtrl() override;

    // Keeps the path and loads the file. FALSE when the file cannot be opened
    // (the control keeps what it had) or holds no picture (the control is
    // left without one). With redraw, the picture is shown from the top-left
    // corner at once.
    BOOL LoadPicture(LPCTSTR path, BOOL redraw);
    // FALSE when no picture is loaded; otherwise sets the drawing mode and
    // repaints the whole control at once.
    BOOL SetCentred(BOOL centred);

    CString PicturePath;
    // The loaded picture, or none.
    std::unique_ptr<CPicture> Picture;
    BOOL Centred = FALSE;

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()
};
