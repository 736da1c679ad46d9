// The Lexical Lists form (146).
#include "platform/ui.h"
#include "views/LexicalLists/DiagnosticsView.h"

namespace {

// Two columns are headed "Stem" because the view writes the stem twice, as drawn and as stored.
// The view changes the third heading to "EntryID" for target roots and back again.
const DatatblDesign RootsGridDesign{.cols = 3, .headings = {u"Stem", u"Stem", u"Features"}, .widths = {200, 200, 300}};

}  // namespace

void RegisterLexicalListsResources()
{
    using V = CDiagnosticsView;
    // WS_GROUP on Source Roots starts the radio group, and the order within it gives the values
    // the view exchanges: source 0, target 1. The two buttons have to stay together and in this
    // order.
    AfxRegisterTemplate({.id = V::IDD,
        .caption = u"",
        .cx = 600,
        .cy = 300,
        .style = WS_CHILD | DS_SETFONT,
        .controls = {
            rc::GroupBox(u"Contents", V::IDC_CONTENTS_GROUP, 7, 2, 150, 28),
            rc::RadioButton(u"Source Roots", V::IDC_SOURCE_ROOTS, 14, 14, 60, 10, WS_GROUP),
            rc::RadioButton(u"Target Roots", V::IDC_TARGET_ROOTS, 82, 14, 60, 10),
            rc::RText(u"Syntactic Category: ", V::IDC_CATEGORY_LABEL, 165, 15, 66, 8),
            rc::ComboBox(V::IDC_CATEGORY, 233, 13, 100, 160, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
            rc::PushButton(u"Sort Source Words", V::IDC_SORT_SOURCE_WORDS, 345, 12, 75, 14),
            rc::PushButton(u"Edit Deep Features", V::IDC_EDIT_DEEP_FEATURES, 425, 12, 75, 14),
            rc::Grid(V::IDC_GRID, &RootsGridDesign, 7, 36, 586, 257),
        }});
}
