#pragma once
// What the rule editors' templates share: the styles of their edit boxes
// and lists, the one-row structure grid, and the frame's controls above and
// below an editor's own area (category, group, name and Status at the top;
// comment, Topics, References, OK and Cancel at the bottom), each placed
// where the editor's template puts it.
#include <vector>

#include "platform/ui.h"

namespace RuleTemplate {

inline constexpr DWORD SingleLine = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
inline constexpr DWORD MultiLine = WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
inline constexpr DWORD ReadOnly = ES_AUTOHSCROLL | ES_READONLY;
inline constexpr DWORD List = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

// One row of owner-drawn cells in Arial 10; the editor sets the columns.
const DatatblDesign* StructureGrid();

// The top rows: the category and group on the first line (a fixed group's
// edit box, or the chooser with New Group over it), the name and the Status
// box on the second.
struct Head {
    int categoryWidth = 110;
    int groupLabelX = 196, groupX = 224, groupWidth = 170;
    int newGroupX = 400, newGroupWidth = 60;
    const char16_t* nameLabel = u"Rule's Name:";
    int nameLabelY = 28, nameY = 25, nameWidth = 334;
    int statusX = 400, statusY = 20, statusWidth = 60, checkWidth = 40;
};
std::vector<DialogControl> HeadControls(const Head& head);

// The bottom: the comment with Topics and References beside it, each a
// button and its list, then OK and Cancel at the right.
struct Foot {
    int commentY = 0, commentWidth = 0, commentHeight = 0;
    int buttonsX = 0, listWidth = 0;
    int okX = 0, cancelX = 0, okY = 0;
};
std::vector<DialogControl> FootControls(const Foot& foot);

// The controls one after another, as the template lists them.
std::vector<DialogControl> Join(std::initializer_list<std::vector<DialogControl>> parts);

}  // namespace RuleTemplate
