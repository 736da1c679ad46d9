/*
 * Defines the records and bit values that programs exchange with the rich edit control. In the
 * format records dwMask says which fields count, and the effects field holds the on or off state
 * of those that are flags. The constructors and initialisers set cbSize, by which code holding a
 * base reference can tell the larger record. Flags and event bits are combined with OR.
 */
#pragma once
// The values of the rich edit control: character and paragraph formats,
// text exchange records, event masks and notification records.
#include "platform/afx/Colour.h"
#include "platform/ui/LogFont.h"
#include "platform/ui/WinTypes.h"

// An effect needs both words: CFM_BOLD in dwMask with CFE_BOLD in dwEffects turns bold on, the
// mask bit alone turns it off, and without the mask bit bold is left as it is.
struct CHARFORMAT {
    UINT cbSize = sizeof(CHARFORMAT);
    DWORD dwMask = 0;
    DWORD dwEffects = 0;
    LONG yHeight = 0;  // twips
    LONG yOffset = 0;
    COLORREF crTextColor = 0;
    BYTE bCharSet = 0;
    BYTE bPitchAndFamily = 0;
    TCHAR szFaceName[LF_FACESIZE] = {};
};

struct CHARFORMAT2 : CHARFORMAT {
    // Overrides the size the base initialiser has just set. With the base's size the record would
    // be treated as a plain CHARFORMAT and its weight and background ignored.
    CHARFORMAT2() { cbSize = sizeof(CHARFORMAT2); }
    WORD wWeight = 0;
    SHORT sSpacing = 0;
    COLORREF crBackColor = 0;
    DWORD lcid = 0;
    DWORD dwReserved = 0;
    SHORT sStyle = 0;
    WORD wKerning = 0;
    BYTE bUnderlineType = 0;
    BYTE bAnimation = 0;
    BYTE bRevAuthor = 0;
    BYTE bReserved1 = 0;
};
using CHARFORMAT2W = CHARFORMAT2;

inline constexpr DWORD CFM_BOLD = 0x00000001;
inline constexpr DWORD CFM_ITALIC = 0x00000002;
inline constexpr DWORD CFM_UNDERLINE = 0x00000004;
inline constexpr DWORD CFM_STRIKEOUT = 0x00000008;
inline constexpr DWORD CFM_PROTECTED = 0x00000010;
inline constexpr DWORD CFM_WEIGHT = 0x00400000;
inline constexpr DWORD CFM_BACKCOLOR = 0x04000000;
inline constexpr DWORD CFM_CHARSET = 0x08000000;
inline constexpr DWORD CFM_OFFSET = 0x10000000;
inline constexpr DWORD CFM_FACE = 0x20000000;
inline constexpr DWORD CFM_COLOR = 0x40000000;
inline constexpr DWORD CFM_SIZE = 0x80000000;
inline constexpr DWORD CFE_BOLD = 0x0001;
inline constexpr DWORD CFE_ITALIC = 0x0002;
inline constexpr DWORD CFE_UNDERLINE = 0x0004;
inline constexpr DWORD CFE_STRIKEOUT = 0x0008;
inline constexpr DWORD CFE_AUTOBACKCOLOR = CFM_BACKCOLOR;
// The same bit has two meanings by field: in dwMask it says the colour counts, in dwEffects that
// the automatic colour replaces crTextColor.
inline constexpr DWORD CFE_AUTOCOLOR = CFM_COLOR;

inline constexpr UINT SCF_DEFAULT = 0x0000;
inline constexpr UINT SCF_SELECTION = 0x0001;
inline constexpr UINT SCF_WORD = 0x0002;
inline constexpr UINT SCF_ALL = 0x0004;

struct PARAFORMAT {
    UINT cbSize = sizeof(PARAFORMAT);
    DWORD dwMask = 0;
    WORD wNumbering = 0;
    WORD wEffects = 0;  // PFE_* (PARAFORMAT2's effects)
    LONG dxStartIndent = 0;
    LONG dxRightIndent = 0;
    LONG dxOffset = 0;
    WORD wAlignment = 0;
};
struct PARAFORMAT2 : PARAFORMAT {
    PARAFORMAT2() { cbSize = sizeof(PARAFORMAT2); }
};

inline constexpr DWORD PFM_ALIGNMENT = 0x00000008;
inline constexpr DWORD PFM_RTLPARA = 0x00010000;
// Paragraph effects are the mask bits moved down to fit a WORD: 0x00010000 becomes 0x0001.
inline constexpr WORD PFE_RTLPARA = static_cast<WORD>(PFM_RTLPARA >> 16);
inline constexpr WORD PFA_LEFT = 1;
inline constexpr WORD PFA_RIGHT = 2;
inline constexpr WORD PFA_CENTER = 3;

// The end is not included: 2 to 5 covers three characters, and equal ends are a bare caret.
struct CHARRANGE {
    LONG cpMin = 0;
    LONG cpMax = 0;
};

// EM_GETTEXTEX / EM_SETTEXTEX and EM_GETTEXTLENGTHEX.
struct GETTEXTEX {
    DWORD cb = 0;  // bytes of the buffer, its terminating zero included
    DWORD flags = 0;
    // The same number as CP_UNICODE below.
    UINT codepage = 1200;
    const char* lpDefaultChar = nullptr;
    BOOL* lpUsedDefChar = nullptr;
};
struct SETTEXTEX {
    DWORD flags = 0;
    UINT codepage = 1200;
};
struct GETTEXTLENGTHEX {
    DWORD flags = 0;
    UINT codepage = 1200;
};

// The GT_, ST_ and GTL_ sets reuse the same numbers: 1 is GT_USECRLF, ST_KEEPUNDO or GTL_USECRLF.
// A flag is valid only with the call of its own set.
inline constexpr DWORD GT_DEFAULT = 0;
inline constexpr DWORD GT_USECRLF = 1;
inline constexpr DWORD GT_SELECTION = 2;
inline constexpr DWORD ST_DEFAULT = 0;
inline constexpr DWORD ST_KEEPUNDO = 1;
inline constexpr DWORD ST_SELECTION = 2;
inline constexpr DWORD GTL_DEFAULT = 0;
inline constexpr DWORD GTL_USECRLF = 1;
inline constexpr DWORD GTL_PRECISE = 2;
inline constexpr DWORD GTL_CLOSE = 4;
inline constexpr DWORD GTL_NUMCHARS = 8;
inline constexpr DWORD GTL_NUMBYTES = 16;
inline constexpr UINT CP_ACP = 0;
inline constexpr UINT CP_UTF8 = 65001;
inline constexpr UINT CP_UNICODE = 1200;

// Event mask bits.
inline constexpr DWORD ENM_NONE = 0x00000000;
// SetEventMask replaces the whole mask, so adding one event means combining its bit with what
// GetEventMask returns.
inline constexpr DWORD ENM_CHANGE = 0x00000001;
inline constexpr DWORD ENM_UPDATE = 0x00000002;
inline constexpr DWORD ENM_SCROLL = 0x00000004;
inline constexpr DWORD ENM_KEYEVENTS = 0x00010000;
inline constexpr DWORD ENM_MOUSEEVENTS = 0x00020000;
inline constexpr DWORD ENM_REQUESTRESIZE = 0x00040000;
inline constexpr DWORD ENM_SELCHANGE = 0x00080000;

// EN_MSGFILTER: the keyboard or mouse message the control is about to take.
// A handler that returns nonzero keeps it from the control.
struct MSGFILTER {
    NMHDR nmhdr;
    UINT msg = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

inline constexpr WORD SEL_EMPTY = 0x0000;
inline constexpr WORD SEL_TEXT = 0x0001;
struct SELCHANGE {
    NMHDR nmhdr;
    CHARRANGE chrg;
    WORD seltyp = SEL_EMPTY;
};
