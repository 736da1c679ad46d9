#pragma once
// The faces of a structure editor's "Show Structure" bitmap button: a small
// structure of brackets, drawn in full while the structure is shown and as
// an outline while it is hidden; a red dot says that the rule has a
// structure of its own.
#include "platform/ui.h"

inline constexpr UINT IDB_SHOW_STRUCTURE_HIDDEN_WITH = 326;
inline constexpr UINT IDB_SHOW_STRUCTURE_SHOWN_WITH = 327;
inline constexpr UINT IDB_SHOW_STRUCTURE_SHOWN_WITHOUT = 328;
inline constexpr UINT IDB_SHOW_STRUCTURE_HIDDEN_WITHOUT = 329;

AfxBitmapPainter ShowStructureFace(bool shown, bool hasStructure);
// Registers the four faces under their bitmap ids (105 x 20 pixels); the
// phrase structure and clitic editors share them.
void RegisterShowStructureFaces();
// The face for the state: shown or hidden, with or without a structure.
UINT ShowStructureBitmap(bool shown, bool hasStructure);
