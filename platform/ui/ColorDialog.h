#pragma once
// The colour dialog: an initial colour in, the chosen one out.
#include "platform/afx/Colour.h"
#include "platform/ui/Dialog.h"

inline constexpr DWORD CC_RGBINIT = 0x00000001;
inline constexpr DWORD CC_FULLOPEN = 0x00000002;
inline constexpr DWORD CC_PREVENTFULLOPEN = 0x00000004;
inline constexpr DWORD CC_SHOWHELP = 0x00000008;
inline constexpr DWORD CC_SOLIDCOLOR = 0x00000080;
inline constexpr DWORD CC_ANYCOLOR = 0x00000100;

struct CHOOSECOLOR {
    COLORREF rgbResult = 0;
    DWORD Flags = 0;
};

class CColorDialog : public CDialog {
public:
    // A non-black initial colour is shown at first (CC_RGBINIT); without one
    // the dialog starts on black.
    explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr);

    INT_PTR DoModal() override;

    // The colour chosen (after IDOK), or the initial one.
    COLORREF GetColor() const { return m_cc.rgbResult; }
    void SetCurrentColor(COLORREF clr) { m_cc.rgbResult = clr; }

    CHOOSECOLOR m_cc;
};
