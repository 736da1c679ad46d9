/*
 * Declares a modal font dialog that holds its font in m_lf, with m_cf as the settings block around
 * it. The constructor points m_cf at m_lf, and the getters read m_lf, so after a cancelled DoModal
 * they still give the font from before.
 */
#pragma once
// The font dialog: a LOGFONT in, the chosen one out.
#include "platform/ui/Dialog.h"
#include "platform/ui/LogFont.h"

inline constexpr DWORD CF_SCREENFONTS = 0x00000001;
inline constexpr DWORD CF_PRINTERFONTS = 0x00000002;
inline constexpr DWORD CF_BOTH = 0x00000003;
inline constexpr DWORD CF_INITTOLOGFONTSTRUCT = 0x00000040;
inline constexpr DWORD CF_EFFECTS = 0x00000100;
inline constexpr DWORD CF_NOVECTORFONTS = 0x00000800;
inline constexpr DWORD CF_FORCEFONTEXIST = 0x00010000;
inline constexpr DWORD CF_NOSCRIPTSEL = 0x00800000;

struct CHOOSEFONT {
    LOGFONT* lpLogFont = nullptr;
    // Written by an accepted DoModal; 12 points are 120.
    int iPointSize = 0;  // tenths of a point
    DWORD Flags = 0;
};

class CFontDialog : public CDialog {
public:
    explicit CFontDialog(LOGFONT* lplfInitial = nullptr, DWORD dwFlags = CF_EFFECTS | CF_SCREENFONTS,
        void* pdcPrinter = nullptr, CWnd* pParentWnd = nullptr);

    INT_PTR DoModal() override;

    // The target must not be null, as it is written unchecked.
    void GetCurrentFont(LOGFONT* lplf) const { *lplf = m_lf; }
    CString GetFaceName() const;
    int GetSize() const;  // tenths of a point
    int GetWeight() const { return m_lf.lfWeight; }
    // Semibold and heavier weights count as bold.
    BOOL IsBold() const { return m_lf.lfWeight >= FW_SEMIBOLD; }
    BOOL IsItalic() const { return m_lf.lfItalic; }
    BOOL IsUnderline() const { return m_lf.lfUnderline; }

    CHOOSEFONT m_cf;
    LOGFONT m_lf;
};
