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
    std::vector<DialogControl> controls = {
        rc::PushButton(u"Text", IDC_ET_TEXT, 6, 5, 30, 14),
        rc::EditText(IDC_ET_CAPTION, 40, 5, 150, 14, ES_AUTOHSCROLL | ES_READONLY),
        rc::PushButton(u"Previous Chapter", IDC_ET_PREVIOUS_CHAPTER, 194, 5, 62, 14),
        rc::PushButton(u"Next Chapter", IDC_ET_NEXT_CHAPTER, 260, 5, 52, 14),
        rc::CheckBox(u"Multiple Texts", IDC_ET_MULTIPLE_TEXTS, 316, 7, 62, 10),
        rc::PushButton(u"Setup", IDC_ET_SETUP, 382, 5, 36, 14),
        rc::PushButton(u"Print Text", IDC_ET_PRINT_TEXT, 422, 5, 44, 14).Hidden(),
        rc::PushButton(u"Export Text", IDC_ET_EXPORT_TEXT, 422, 5, 48, 14),
        rc::PushButton(u"Analysis Notes", IDC_ET_ANALYSIS_NOTES, 474, 5, 56, 14),
        rc::PushButton(u"Translation Notes", IDC_ET_TRANSLATION_NOTES, 534, 5, 64, 14),
        rc::PushButton(u"Search Target Text", IDC_ET_SEARCH_TARGET, 602, 5, 70, 14),
        rc::PushButton(u"Search English Text", IDC_ET_SEARCH_ENGLISH, 676, 5, 72, 14),
        rc::PushButton(u"Find/Replace", IDC_ET_FIND_REPLACE, 752, 5, 50, 14),
        rc::PushButton(u"Edit Grammar", IDC_ET_EDIT_GRAMMAR, 6, 22, 52, 14),
        rc::PushButton(u"Grammar Issues", IDC_ET_GRAMMAR_ISSUES, 62, 22, 58, 14),
        rc::PushButton(u"Search Structures", IDC_ET_SEARCH_STRUCTURES, 124, 22, 66, 14),
        rc::CheckBox(u"Display Annotated Target Text", IDC_ET_ANNOTATED, 196, 24, 116, 10),
        rc::CheckBox(u"Compare Saved Text with Word Document", IDC_ET_COMPARE_WORD, 316, 24, 164, 10),
        rc::Control(u"", IDC_ET_SPIN, CtlClass::UpDown, 0, 806, 5, 10, 14),
        rc::EditText(IDC_ET_HIDDEN_EDIT, 0, 0, 1, 1).Hidden(),
    };
    for (int n = 0; n < 5; ++n) {
        controls.push_back(rc::LText(u"", IDC_ET_TARGET_LABEL[n], 1, 1, 1, 1).Hidden());
        controls.push_back(rc::LText(u"", IDC_ET_ENGLISH_LABEL[n], 1, 1, 1, 1).Hidden());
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
