// The target text view's form (961 x 290 dialog units) and its verse context
// menu. The grids and their labels are placed at run time from the monitor's
// size; here they only get a starting place.
#include "platform/ui.h"
#include "views/EditTranslation/EditTranslationIds.h"
#include "views/EditTranslation/EditTranslationResources.h"

namespace {
// The verse grids: one column, no headings; the view draws every cell.
const DatatblDesign* VerseRowsGrid()
{
    static const DatatblDesign design{.cols = 1};
    return &design;
}
}  // namespace

void RegisterEditTranslationResources()
{
    // Two rows of commands above the grids, both within the width of a
    // 1024-pixel screen, the second ending above the first grid's label (at
    // 55 pixels): the range and the chapter steps, the setup, the export and
    // notes, then the searches, the grammar and the display switches.
    std::vector<DialogControl> controls = {
        rc::PushButton(u"Text", IDC_ET_TEXT, 4, 3, 30, 14),
        rc::EditText(IDC_ET_CAPTION, 37, 3, 132, 14, ES_AUTOHSCROLL | ES_READONLY),
        rc::PushButton(u"Previous Chapter", IDC_ET_PREVIOUS_CHAPTER, 172, 3, 62, 14),
        rc::PushButton(u"Next Chapter", IDC_ET_NEXT_CHAPTER, 237, 3, 52, 14),
        rc::CheckBox(u"Multiple Texts", IDC_ET_MULTIPLE_TEXTS, 293, 5, 60, 10),
        rc::PushButton(u"Setup", IDC_ET_SETUP, 356, 3, 32, 14),
        rc::PushButton(u"Print Text", IDC_ET_PRINT_TEXT, 391, 3, 48, 14).Hidden(),
        rc::PushButton(u"Export Text", IDC_ET_EXPORT_TEXT, 391, 3, 48, 14),
        rc::PushButton(u"Analysis Notes", IDC_ET_ANALYSIS_NOTES, 442, 3, 56, 14),
        rc::PushButton(u"Translation Notes", IDC_ET_TRANSLATION_NOTES, 501, 3, 64, 14),
        rc::PushButton(u"Search Structures", IDC_ET_SEARCH_STRUCTURES, 568, 3, 66, 14),
        rc::Control(u"", IDC_ET_SPIN, CtlClass::UpDown, 0, 637, 3, 10, 14),
        rc::PushButton(u"Search Target Text", IDC_ET_SEARCH_TARGET, 4, 19, 70, 14),
        rc::PushButton(u"Search English Text", IDC_ET_SEARCH_ENGLISH, 77, 19, 72, 14),
        rc::PushButton(u"Find/Replace", IDC_ET_FIND_REPLACE, 152, 19, 50, 14),
        rc::PushButton(u"Edit Grammar", IDC_ET_EDIT_GRAMMAR, 205, 19, 52, 14),
        rc::PushButton(u"Grammar Issues", IDC_ET_GRAMMAR_ISSUES, 260, 19, 58, 14),
        rc::CheckBox(u"Display Annotated Target Text", IDC_ET_ANNOTATED, 323, 21, 112, 10),
        rc::CheckBox(u"Compare Saved Text with Word Document", IDC_ET_COMPARE_WORD, 438, 21, 156, 10),
        rc::EditText(IDC_ET_HIDDEN_EDIT, 0, 0, 1, 1).Hidden(),
    };
    for (int n = 0; n < 5; ++n) {
        const CString number(static_cast<char16_t>(u'1' + n));
        controls.push_back(rc::LText((u"Target " + number).GetString(), IDC_ET_TARGET_LABEL[n], 1, 1, 1, 1).Hidden());
        controls.push_back(rc::LText((u"Computer's English " + number).GetString(), IDC_ET_ENGLISH_LABEL[n], 1, 1, 1, 1).Hidden());
        controls.push_back(rc::Grid(IDC_ET_TARGET_GRID[n], VerseRowsGrid(), 1, 1, 1, 1));
        controls.push_back(rc::Grid(IDC_ET_ENGLISH_GRID[n], VerseRowsGrid(), 1, 1, 1, 1));
    }
    AfxRegisterTemplate({.id = IDD_EDIT_TRANSLATION_FORM,
        .caption = u"",
        .cx = 961,
        .cy = 290,
        .style = WS_CHILD | DS_SETFONT,
        .controls = controls});

    AfxRegisterMenu({.id = IDR_EDIT_TRANSLATION_VERSE_MENU,
        .items = {rc::Popup(u"Verse",
            {
                rc::MenuItem(u"Display this Verse in the Lexicon and Grammar Development View",
                    ID_ET_SHOW_IN_DEVELOPMENT_VIEW),
                rc::MenuItem(u"Regenerate this Verse", ID_ET_REGENERATE_VERSE),
                rc::MenuItem(u"Add this Reference to the Problem Texts", ID_ET_ADD_TO_PROBLEM_TEXTS),
                rc::MenuItem(u"Edit the Saved Text", ID_ET_EDIT_SAVED_TEXT),
                rc::MenuItem(u"Add a Comment for this Verse", ID_ET_ADD_COMMENT),
                rc::MenuItem(u"Copy Sentences from this Verse to a Grammar Issue", ID_ET_COPY_TO_GRAMMAR_ISSUE),
                rc::MenuItem(u"Clear the Comment for this Verse", ID_ET_CLEAR_COMMENT),
                rc::MenuItem(u"Display the Translation from the Word Document", ID_ET_WORD_TRANSLATION),
            })}});
}
