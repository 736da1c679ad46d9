// The "Edit Bible and Lists of Concepts" form (154). The tools over whole
// texts stand below the verse text, within a 1024-pixel-wide screen.
#include "platform/ui.h"
#include "views/SourceText/EditTesselView.h"

// Registers the form's template under the view's IDD; RegisterSourceTextWindows calls it together
// with the dialog templates. Two rows of controls fill the top down to y 36 and two rows of tools
// start at y 355. The space between them holds no control, because the verse text stands there, so
// a new control must stay out of it.
void RegisterSourceTextResources()
{
    using V = CEditTesselView;
    // WS_CHILD without a caption makes this a form inside another window, not a dialog of its own.
    // Positions are dialog units, not pixels. The first tool row has six buttons 108 wide, one
    // every 112 units, so the last runs from 567 to 675; the second has five buttons 130 wide, one
    // every 134, ending at 673. Both leave a gap of 4 and stay well inside the width of 762. The
    // range and reference fields are read-only, so only the program can change them.
    AfxRegisterTemplate({.id = V::IDD,
        .caption = u"",
        .cx = 762,
        .cy = 391,
        .style = WS_CHILD | DS_SETFONT,
        .controls = {
            rc::PushButton(u"Text to Edit / Search", V::IDC_TEXT_TO_EDIT, 7, 4, 80, 14),
            rc::EditText(V::IDC_RANGE, 92, 4, 170, 14, ES_AUTOHSCROLL | ES_READONLY),
            rc::PushButton(u"Current Verse", V::IDC_CURRENT_VERSE, 270, 4, 60, 14),
            rc::EditText(V::IDC_REFERENCE, 335, 4, 110, 14, ES_AUTOHSCROLL | ES_READONLY),
            rc::CheckBox(u"Multiple Texts", V::IDC_MULTIPLE_TEXTS, 455, 6, 65, 10, BS_AUTOCHECKBOX | WS_TABSTOP),
            rc::CheckBox(u"Pristine", V::IDC_PRISTINE, 525, 6, 45, 10, BS_AUTOCHECKBOX | WS_TABSTOP),
            rc::PushButton(u"Find", V::IDC_FIND, 7, 22, 50, 14),
            rc::EditText(V::IDC_SEARCH_TEXT, 62, 22, 120, 14),
            rc::PushButton(u"Replace All", V::IDC_REPLACE_ALL, 190, 22, 55, 14),
            rc::EditText(V::IDC_REPLACE_TEXT, 250, 22, 120, 14),
            rc::PushButton(u"Previous Verse", V::IDC_PREVIOUS_VERSE, 380, 22, 60, 14),
            rc::PushButton(u"Next Verse", V::IDC_NEXT_VERSE, 445, 22, 55, 14),
            rc::PushButton(u"Save Verse", V::IDC_SAVE_VERSE, 505, 22, 55, 14),
            rc::PushButton(u"Copy", V::IDC_COPY, 565, 22, 40, 14),
            rc::PushButton(u"Paste", V::IDC_PASTE, 610, 22, 40, 14),
            rc::PushButton(u"Analyze Verses", V::IDC_ANALYZE_VERSES, 7, 355, 108, 14),
            rc::PushButton(u"Search for Constituents", V::IDC_SEARCH_CONSTITUENTS, 119, 355, 108, 14),
            rc::PushButton(u"Generate Theta Grids", V::IDC_GENERATE_THETA_GRIDS, 231, 355, 108, 14),
            rc::PushButton(u"Clear Theta Grids", V::IDC_CLEAR_THETA_GRIDS, 343, 355, 108, 14),
            rc::PushButton(u"Generate Occurrences", V::IDC_GENERATE_OCCURRENCES, 455, 355, 108, 14),
            rc::PushButton(u"Clear Occurrences", V::IDC_CLEAR_OCCURRENCES, 567, 355, 108, 14),
            rc::PushButton(u"Exhaustive Lists", V::IDC_EXHAUSTIVE_LISTS, 7, 372, 130, 14),
            rc::PushButton(u"Clear Exhaustive Lists", V::IDC_CLEAR_EXHAUSTIVE_LISTS, 141, 372, 130, 14),
            rc::PushButton(u"Build Thing-Thing Relationship Lists", V::IDC_THING_THING_LISTS, 275, 372, 130, 14),
            rc::PushButton(u"Export Ontology to Text File", V::IDC_EXPORT_ONTOLOGY, 409, 372, 130, 14),
            rc::PushButton(u"Import from Quorl's Analyzer", V::IDC_IMPORT_ANALYZER, 543, 372, 130, 14),
        }});
}
