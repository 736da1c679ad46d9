#pragma once
// Services of the window system that are not windows: the monitor, cursors,
// the key state, pumping input during long loops, starting processes,
// opening documents and links, and sounds.
#include "platform/afx/Rect.h"
#include "platform/afx/String.h"
#include "platform/ui/WinTypes.h"

#include <functional>
#include <vector>

class CWnd;

// The full rectangle of the monitor nearest the active window. It is
// configurable since offscreen runs have no real monitor: 1024 x 768 in tests
// and whenever the system reports no usable size.
CRect AfxGetMonitorRect();
void AfxGetMonitorSize(int& width, int& height);
// Fixes the monitor size (0 x 0 returns to asking the system; a negative
// size stands for a monitor whose size cannot be read).
void AfxSetMonitorSize(int width, int height);
// GetSystemMetrics for the few indices the code uses.
inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;
inline constexpr int SM_CXVSCROLL = 2;
inline constexpr int SM_CYHSCROLL = 3;
inline constexpr int SM_CYCAPTION = 4;
inline constexpr int SM_CXBORDER = 5;
inline constexpr int SM_CYBORDER = 6;
inline constexpr int SM_CYMENU = 15;
int GetSystemMetrics(int nIndex);

// Cursors. The standard cursor names.
#define IDC_ARROW (reinterpret_cast<LPCTSTR>(32512))
#define IDC_IBEAM (reinterpret_cast<LPCTSTR>(32513))
#define IDC_WAIT (reinterpret_cast<LPCTSTR>(32514))
#define IDC_CROSS (reinterpret_cast<LPCTSTR>(32515))
#define IDC_SIZEWE (reinterpret_cast<LPCTSTR>(32644))
#define IDC_SIZENS (reinterpret_cast<LPCTSTR>(32645))
#define IDC_NO (reinterpret_cast<LPCTSTR>(32648))
#define IDC_HAND (reinterpret_cast<LPCTSTR>(32649))
HCURSOR AfxLoadStandardCursor(LPCTSTR name);
// Sets the application cursor (nullptr hides it); gives the previous one.
HCURSOR SetCursor(HCURSOR hCursor);
HCURSOR GetCursor();
int ShowCursor(BOOL bShow);
// Which standard cursor shows now (32512 arrow, 32514 wait, 0 hidden), for tests.
UINT AfxGetCursorId();

// The key state: the high bit is set while the key is down. A test script
// may fix it.
SHORT GetKeyState(int nVirtKey);
SHORT GetAsyncKeyState(int nVirtKey);
BOOL GetCursorPos(LPPOINT lpPoint);

// During a long loop: dispatches the pending mouse input meant for the
// Cancel button (so its click runs its handler) and paints; any other pending
// input is held back until the loop returns to the message loop, never
// dispatched here. Stops early when `stop` says so.
void AfxPumpMouseMessagesFor(CWnd* pCancelButton, const std::function<bool()>& stop = {});
// Processes every pending event (paints, posted messages, input), for code
// that lets the interface breathe.
void AfxPumpMessages();

// Starts a program with an argument list (never a shell string), not
// waiting for it. FALSE when it could not start.
BOOL AfxStartProcess(const CString& program, const std::vector<CString>& args);
// Opens a link or a file with the desktop's handler.
BOOL AfxOpenDocument(const CString& urlOrPath);
// Plays a sound file without waiting; FALSE when it cannot.
BOOL AfxPlaySound(const CString& path);
