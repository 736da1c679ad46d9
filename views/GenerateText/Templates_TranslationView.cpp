// The Generate Text form (788 x 290 dialog units), the context menus of its
// two target grids and the bitmaps of its Setup button. The grids, their
// labels and the scan button are placed at run time from the monitor's size;
// here they only get a starting place.
#include "platform/ui.h"
#include "views/GenerateText/GenerateTextIds.h"
#include "views/GenerateText/GenerateTextResources.h"

namespace {
// The Setup button's face: "Setup" in `ink` on `face`, with black corner
// triangles for the adaptation state. Drawn, like every picture of ours.
AfxBitmapPainter SetupFace(COLORREF face, COLORREF ink, bool corners)
{
    return [face, ink, corners](CDC& dc, int cx, int cy) {
        dc.FillSolidRect(0, 0, cx, cy, face);
        dc.Draw3dRect(0, 0, cx, cy, RGB(255, 255, 255), RGB(64, 64, 64));
        if (corners) {
            CBrush black(RGB(0, 0, 0));
            CBrush* oldBrush = dc.SelectObject(&black);
            const POINT topLeft[] = {{1, 1}, {9, 1}, {1, 9}};
            const POINT bottomRight[] = {{cx - 2, cy - 2}, {cx - 10, cy - 2}, {cx - 2, cy - 10}};
            dc.Polygon(topLeft, 3);
            dc.Polygon(bottomRight, 3);
            dc.SelectObject(oldBrush);
        }
        // Bold and a size larger than the form's text: on the coloured faces
        // a small regular "e" closes up into a "c".
        CFont font;
        font.CreateFont(-15, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, u"Arial");
        CFont* oldFont = dc.SelectObject(&font);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(ink);
        CRect text(0, 0, cx, cy);
        dc.DrawText(u"Setup", &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        dc.SelectObject(oldFont);
    };
}

// The verse grids: one column, no headings; the view draws every cell.
const DatatblDesign* VerseGrid()
{
    static const DatatblDesign design{.cols = 1};
    return &design;
}

void RegisterSetupBitmaps()
{
    constexpr int cx = 60, cy = 23;  // the button's size on the form
    const COLORREF red = RGB(220, 40, 40), darkRed = RGB(110, 0, 0), yellow = RGB(255, 230, 80);
    const COLORREF white = RGB(255, 255, 255), black = RGB(0, 0, 0), grey = RGB(150, 150, 150);
    AfxRegisterBitmap(290, cx, cy, SetupFace(red, darkRed, false));   // recording references
    AfxRegisterBitmap(438, cx, cy, SetupFace(red, grey, false));      // the same, greyed during a run
    AfxRegisterBitmap(436, cx, cy, SetupFace(yellow, black, false));  // save mode
    AfxRegisterBitmap(437, cx, cy, SetupFace(yellow, grey, false));
    AfxRegisterBitmap(291, cx, cy, SetupFace(white, black, false));   // compare or demonstration
    AfxRegisterBitmap(294, cx, cy, SetupFace(white, grey, false));
    AfxRegisterBitmap(439, cx, cy, SetupFace(red, white, true));      // preparing an adaptation
}
}  // namespace

void RegisterTranslationViewTemplates()
{
    const unsigned form = IDD_TRANSLATION_FORM;
    // Two rows of buttons fit above the grids: the first row is always there,
    // the second (differences) shows in compare mode only.
    AfxRegisterTemplate({.id = form,
        .caption = u"",
        .cx = 788,
        .cy = 290,
        .style = WS_CHILD | DS_SETFONT,
        .controls = {
            rc::PushButton(u"Text", IDC_TV_TEXT, 6, 5, 30, 14),
            rc::EditText(IDC_TV_PASSAGE_TEXT, 40, 5, 150, 14, ES_AUTOHSCROLL | ES_READONLY),
            rc::DefPushButton(u"Generate", IDC_TV_GENERATE, 194, 5, 44, 14),
            rc::PushButton(u"Cancel", IDC_TV_CANCEL, 242, 5, 40, 14),
            rc::PushButton(u"Setup", IDC_TV_SETUP, 286, 5, 40, 14),
            rc::CheckBox(u"Multiple Texts", IDC_TV_MULTIPLE_TEXTS, 332, 1, 62, 9),
            rc::CheckBox(u"Problem Texts", IDC_TV_PROBLEM_TEXTS, 332, 11, 62, 9),
            rc::PushButton(u"Analysis Notes", IDC_TV_ANALYSIS_NOTES, 398, 5, 56, 14),
            rc::PushButton(u"Translation Notes", IDC_TV_TRANSLATION_NOTES, 458, 5, 64, 14),
            rc::PushButton(u"Edit Grammar", IDC_TV_EDIT_GRAMMAR, 526, 5, 52, 14),
            rc::PushButton(u"Grammar Issues", IDC_TV_GRAMMAR_ISSUES, 582, 5, 58, 14),
            rc::Control(u"", IDC_TV_SPIN, CtlClass::UpDown, 0, 644, 5, 10, 14),
            rc::PushButton(u"Load Verses that have Differences", IDC_TV_LOAD_DIFFERENCES, 6, 22, 130, 14),
            rc::PushButton(u"Load Verses marked as Residue", IDC_TV_LOAD_RESIDUE, 140, 22, 118, 14),
            rc::ComboBox(IDC_TV_DIFFERENCES, 262, 23, 150, 120),
            rc::PushButton(u"Export / Import", IDC_TV_EXPORT_IMPORT, 416, 22, 60, 14),
            rc::PushButton(u"Scan Text for Unlinked Concepts", IDC_TV_SCAN, 583, 22, 120, 14),
            rc::LText(u"Target", IDC_TV_TARGET_LABEL, 7, 40, 200, 9),
            rc::LText(u"Old Target", IDC_TV_SAVED_LABEL, 7, 120, 200, 9),
            rc::LText(u"Computer's English", IDC_TV_ENGLISH_LABEL, 7, 200, 200, 9),
            rc::LText(u"Greek", IDC_TV_GREEK_LABEL, 0, 0, 1, 1).Hidden(),
            rc::LText(u"KJV", IDC_TV_KJV_LABEL, 0, 0, 1, 1).Hidden(),
            rc::Grid(IDC_TV_TARGET_GRID, VerseGrid(), 7, 50, 660, 66),
            rc::Grid(IDC_TV_SAVED_TARGET_GRID, VerseGrid(), 7, 130, 660, 66),
            rc::Grid(IDC_TV_ENGLISH_GRID, VerseGrid(), 7, 210, 660, 66),
            rc::Grid(IDC_TV_SOURCE_GRID, VerseGrid(), 1, 1, 1, 1).Hidden(),
            rc::Grid(IDC_TV_KJV_GRID, VerseGrid(), 1, 1, 1, 1).Hidden(),
            rc::EditText(IDC_TV_HIDDEN_EDIT, 0, 0, 1, 1).Hidden(),
            rc::Control(u"", IDC_TV_ACCESS_CODE, CtlClass::Static, SS_NOTIFY, 0, 283, 6, 6),
        }});

    // The new target grid's menu; the first (only) submenu is shown.
    AfxRegisterMenu({.id = IDR_TRANSLATION_TARGET_MENU,
        .items = {rc::Popup(u"Target",
            {
                rc::MenuItem(u"Replace the Saved Text for this verse with the New Text and Remove this verse from "
                             u"the List with Differences",
                    ID_REPLACE_SAVED_TEXT_AND_REMOVE),
                rc::MenuItem(u"Replace the Saved Text for this verse with the New Text", ID_REPLACE_SAVED_TEXT),
                rc::MenuItem(u"Replace the Saved Text for all these verses with the New Text",
                    ID_REPLACE_SAVED_TEXT_FOR_ALL),
                rc::MenuItem(u"Add this Reference to the Problem Texts", ID_ADD_TO_PROBLEM_TEXTS),
                rc::MenuItem(u"Add all these References to the Problem Texts", ID_ADD_ALL_TO_PROBLEM_TEXTS),
                rc::MenuItem(u"Clear all References from the Problem Texts", ID_CLEAR_PROBLEM_TEXTS),
                rc::MenuItem(u"Clear all References from the Problem Texts and Add all these References to the "
                             u"Problem Texts",
                    ID_REPLACE_PROBLEM_TEXTS),
                rc::MenuItem(u"Remove this Reference from the List with Differences", ID_REMOVE_REFERENCE),
                rc::MenuItem(u"Remove all of these References from the List with Differences",
                    ID_REMOVE_ALL_REFERENCES),
                rc::MenuItem(u"Remove all References that don't have Saved Target Text from the List with "
                             u"Differences",
                    ID_REMOVE_REFERENCES_WITHOUT_SAVED_TEXT),
                rc::MenuItem(u"Remove all the Residue Verses from the List with Differences",
                    ID_REMOVE_RESIDUE_REFERENCES),
                rc::MenuItem(u"Edit the New Target Text", ID_EDIT_NEW_TEXT),
                rc::MenuItem(u"Append this Verse to a Text File", ID_APPEND_VERSE_TO_TEXT_FILE),
                rc::MenuItem(u"Mark this Verse as Residue (This target text isn't perfect, but it's the "
                             u"generator's best.)",
                    ID_MARK_AS_RESIDUE),
                rc::MenuItem(u"Clear the Residue Mark for this Verse", ID_CLEAR_RESIDUE_MARK),
                rc::MenuItem(u"Add a Comment for this Verse", ID_ADD_COMMENT),
                rc::MenuItem(u"Clear the Comment for this Verse", ID_CLEAR_COMMENT),
                rc::MenuItem(u"Copy Sentences from this Verse to a Grammar Issue", ID_COPY_TO_GRAMMAR_ISSUE),
                rc::MenuItem(u"Regenerate this Verse", ID_REGENERATE_VERSE),
                rc::MenuItem(u"Display this Verse in the Lexicon and Grammar Development Screen",
                    ID_SHOW_IN_DEVELOPMENT_VIEW),
            })}});

    // The saved target grid's menu.
    AfxRegisterMenu({.id = IDR_TRANSLATION_SAVED_MENU,
        .items = {rc::Popup(u"Saved Target",
            {
                rc::MenuItem(u"Erase the Saved Target Text for this Verse", ID_ERASE_SAVED_TEXT),
                rc::MenuItem(u"Edit the Saved Target Text", ID_EDIT_SAVED_TEXT),
                rc::MenuItem(u"Append the Saved Target Text to a Text File", ID_APPEND_SAVED_TEXT_TO_TEXT_FILE),
                rc::MenuItem(u"Display the Translation from the Word Document", ID_SHOW_WORD_DOCUMENT_TRANSLATION),
            })}});

    RegisterSetupBitmaps();
}
