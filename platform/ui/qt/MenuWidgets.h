#pragma once
// Menus on screen, for the frame: a QMenuBar that shows a CMenu and sends
// the chosen commands to the owner window as WM_COMMAND. Each pop-up is
// filled from the menu when it opens, after WM_INITMENUPOPUP has gone to the
// owner (so command-enabling handlers run first); the bar's own items follow
// DrawMenuBar and changes to the bar.
#include "platform/ui/WinTypes.h"

class QMenu;
class QMenuBar;
class QWidget;

QMenuBar* AfxCreateMenuBar(HMENU hMenu, HWND owner, QWidget* parent);
// Binds an existing bar to the menu (nullptr: empties it).
void AfxBindMenuBar(QMenuBar* bar, HMENU hMenu, HWND owner);
// Brings the bars that show `hMenu` up to date.
void AfxRefreshMenuBars(HMENU hMenu);
// Fills `menu` with the items of `hMenu` (pop-ups as sub-menus filled on
// opening); commands go to `owner` as WM_COMMAND.
void AfxFillQMenu(QMenu* menu, HMENU hMenu, HWND owner);
