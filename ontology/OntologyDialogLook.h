#pragma once
// What several ontology dialogs draw and write alike.
#include "platform/afx.h"
#include "platform/grid/DataGrid.h"

namespace OntologyLook {
inline constexpr COLORREF White = RGB(255, 255, 255);
// the background of a box while the person types in the target font
inline constexpr COLORREF TargetTypingBack = RGB(243, 156, 243);
inline const GridFont Arial9{u"Arial", 9.0f};
inline const CString LineEnd = u"\r\n";
inline constexpr int NounPhrase = 101;
}  // namespace OntologyLook
