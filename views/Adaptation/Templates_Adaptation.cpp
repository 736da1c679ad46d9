// The Related Language Adaptation form (243). The view places its visible
// controls itself from the monitor's size; the positions here matter for
// the hidden ones only.
#include "platform/ui.h"
#include "views/Adaptation/ParagraphAnalysis.h"

namespace {

// The template below takes the addresses of these designs, not copies. At namespace scope they
// outlive RegisterAdaptationResources, so the pointers still hold whenever a form is built from
// the template; a design local to that function would not give that.
const DatatblDesign AdaptationItemGridDesign{.cols = 3, .headings = {u"Stem", u"Gloss", u""}};
const DatatblDesign AdaptationOccurrencesDesign{.cols = 1, .headings = {u"Occurrences"}};
// One design serves both unused grids, so a change here reaches the two of them. They are hidden
// and 2 by 2 units in size.
const DatatblDesign AdaptationUnusedGridDesign{.cols = 1};

}  // namespace

// Control ids come from CParagraphAnalysis through V, so the template and the view's code share
// one set of numbers; a control added here needs its id there first.
void RegisterAdaptationResources()
{
    using V = CParagraphAnalysis;
    // WS_CHILD makes this a form inside a parent window, hence the empty caption. Some hidden
    // controls share space with visible ones: the category box spans 630 to 780 across and meets
    // the step name, which starts at 708, so showing it where it stands would cover part of that
    // field. The second navigator does fit its row: the ">" button ends at 584 + 16 = 600 and the
    // navigator begins at 604.
    AfxRegisterTemplate({.id = V::IDD,
        .caption = u"",
        .cx = 937,
        .cy = 435,
        .style = WS_CHILD | DS_SETFONT,
        .controls = {
            rc::Grid(V::IDC_ITEM_GRID, &AdaptationItemGridDesign, 7, 35, 920, 60),
            rc::Grid(V::IDC_OCCURRENCES_GRID, &AdaptationOccurrencesDesign, 7, 140, 920, 280),
            rc::Grid(V::IDC_UNUSED_GRID_1, &AdaptationUnusedGridDesign, 1, 1, 2, 2).Hidden(),
            rc::Grid(V::IDC_UNUSED_GRID_2, &AdaptationUnusedGridDesign, 3, 1, 2, 2).Hidden(),
            rc::PushButton(u"Setup", V::IDC_SETUP, 7, 7, 50, 14),
            rc::PushButton(u"<", V::IDC_PREVIOUS, 300, 105, 16, 14),
            rc::Control(u"", V::IDC_NAVIGATOR, CtlClass::RichEdit, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 320, 105,
                260, 14),
            rc::PushButton(u">", V::IDC_NEXT, 584, 105, 16, 14),
            rc::Control(u"", V::IDC_UNUSED_EDIT, CtlClass::RichEdit, WS_BORDER, 1, 1, 2, 2).Hidden(),
            rc::PushButton(u"<", V::IDC_PREVIOUS_STEP, 690, 7, 16, 14),
            rc::Control(u"", V::IDC_STEP_NAME, CtlClass::RichEdit, WS_BORDER | ES_READONLY, 708, 7, 200, 14),
            rc::PushButton(u">", V::IDC_NEXT_STEP, 910, 7, 16, 14),
            rc::Control(u"", V::IDC_SECOND_NAVIGATOR, CtlClass::RichEdit, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL,
                604, 105, 260, 14)
                .Hidden(),
            rc::RText(u"Status: ", V::IDC_STATUS_LABEL, 7, 124, 26, 8),
            rc::EditText(V::IDC_STATUS, 36, 122, 400, 12, ES_READONLY | ES_AUTOHSCROLL),
            rc::PushButton(u"Display Grammar", V::IDC_DISPLAY_GRAMMAR, 750, 23, 100, 14).Hidden(),
            rc::RText(u"Syntactic Category: ", V::IDC_CATEGORY_LABEL, 560, 17, 66, 8).Hidden(),
            rc::ComboBox(V::IDC_CATEGORY, 630, 15, 150, 160, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP).Hidden(),
            rc::ComboBox(V::IDC_LETTER, 785, 15, 26, 160,
                CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP)
                .Hidden(),
            rc::CheckBox(u"Show Tags", V::IDC_SHOW_TAGS, 70, 9, 50, 10).Hidden(),
            rc::GroupBox(u"View", V::IDC_VIEW_GROUP, 130, 1, 150, 24).Hidden(),
            rc::PushButton(u"Stems", V::IDC_STEMS_MODE, 135, 9, 40, 12).Hidden(),
            rc::PushButton(u"Features", V::IDC_FEATURES_MODE, 180, 9, 40, 12).Hidden(),
            rc::PushButton(u"Forms", V::IDC_FORMS_MODE, 225, 9, 40, 12).Hidden(),
            rc::PushButton(u"Edit", V::IDC_EDIT, 285, 9, 60, 12).Hidden(),
            rc::Control(u"", V::IDC_RESET, CtlClass::Static, SS_NOTIFY, 0, 300, 8, 8),
        }});
}
