// Templates of the two reference-range dialogs: a range across books, and a
// run of verses within one chapter.
#include "platform/ui.h"
#include "resources/ResourceIds.h"

namespace {

// A spin that follows the edit placed just before it and writes its number.
DialogControl RangeSpin(int id, int x, int y)
{
    // UDS_AUTOBUDDY takes the control created just before as the partner, so a call to this helper
    // must directly follow its EditText in the control list; a label put between them would become
    // the partner instead. UDS_ALIGNRIGHT docks the spin at the edit's right edge, and
    // UDS_ARROWKEYS lets the up and down keys step the number. The template carries no lower or
    // upper limit.
    return rc::Control(u"", id, CtlClass::UpDown,
        UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS, x, y, 10, 14);
}

}  // namespace

// Both layouts are built from the same row of label, edit and spin, and the order in each list
// also gives the tab order. Labels with IDC_STATIC cannot be told apart by id; the verse labels
// have ids of their own, so code can reach them separately.
void RegisterRangeTemplates()
{
    // The end column repeats the start column 148 units to the right: labels go from 12 to 160,
    // fields from 56 to 204 and spins from 86 to 234. A spin's x is the field's x plus 40 less its
    // own width of 10, so 56 + 40 - 10 = 86. Move a row in both columns together to keep them
    // level.
    AfxRegisterTemplate({.id = IDD_START_END_BOOK,
        .caption = u"Specify a Start Reference and an End Reference",
        .cx = 310,
        .cy = 150,
        .controls = {
            rc::LText(u"Source Text", IDC_STATIC, 12, 10, 50, 8),
            rc::ComboBox(IDC_RANGE_SOURCE_TEXT, 64, 8, 150, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
            rc::CheckBox(u"Entire New Testament", IDC_RANGE_ENTIRE, 12, 28, 200, 10),
            rc::LText(u"Start Verse", IDC_RANGE_START_HEADING, 12, 46, 120, 8),
            rc::LText(u"End Verse", IDC_RANGE_END_HEADING, 160, 46, 120, 8),
            rc::LText(u"Book: ", IDC_STATIC, 12, 62, 40, 8),
            rc::ComboBox(IDC_RANGE_START_BOOK, 56, 60, 90, 150, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
            rc::LText(u"Chapter: ", IDC_STATIC, 12, 82, 40, 8),
            rc::EditText(IDC_RANGE_START_CHAPTER, 56, 80, 40, 14),
            RangeSpin(IDC_RANGE_START_CHAPTER_SPIN, 86, 80),
            rc::LText(u"Verse: ", IDC_RANGE_START_VERSE_LABEL, 12, 102, 40, 8),
            rc::EditText(IDC_RANGE_START_VERSE, 56, 100, 40, 14),
            RangeSpin(IDC_RANGE_START_VERSE_SPIN, 86, 100),
            rc::LText(u"Book: ", IDC_STATIC, 160, 62, 40, 8),
            rc::ComboBox(IDC_RANGE_END_BOOK, 204, 60, 90, 150, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
            rc::LText(u"Chapter: ", IDC_STATIC, 160, 82, 40, 8),
            rc::EditText(IDC_RANGE_END_CHAPTER, 204, 80, 40, 14),
            RangeSpin(IDC_RANGE_END_CHAPTER_SPIN, 234, 80),
            rc::LText(u"Verse: ", IDC_RANGE_END_VERSE_LABEL, 160, 102, 40, 8),
            rc::EditText(IDC_RANGE_END_VERSE, 204, 100, 40, 14),
            RangeSpin(IDC_RANGE_END_VERSE_SPIN, 234, 100),
            rc::DefPushButton(u"OK", IDOK, 186, 126, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 246, 126, 50, 14),
        }});

    // One book and one chapter serve both ends here, so only the verse has a start and an end
    // field. Rows are 20 units apart, at y 8, 28, 48 and 68, with labels 2 units lower to line up
    // with the text in the fields. "Current Verse" comes first in the list and so first in tab
    // order, though it stands at the right.
    AfxRegisterTemplate({.id = IDD_START_END_VERSE,
        .caption = u"Specify a Start Verse and an End Verse",
        .cx = 250,
        .cy = 130,
        .controls = {
            rc::PushButton(u"Current Verse", IDC_VERSES_CURRENT, 170, 8, 70, 14),
            rc::LText(u"Book: ", IDC_STATIC, 12, 10, 40, 8),
            rc::ComboBox(IDC_VERSES_BOOK, 60, 8, 100, 150, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
            rc::LText(u"Chapter: ", IDC_STATIC, 12, 30, 46, 8),
            rc::EditText(IDC_VERSES_CHAPTER, 60, 28, 40, 14),
            RangeSpin(IDC_VERSES_CHAPTER_SPIN, 90, 28),
            rc::LText(u"Start Verse: ", IDC_VERSES_START_LABEL, 12, 50, 46, 8),
            rc::EditText(IDC_VERSES_START, 60, 48, 40, 14),
            RangeSpin(IDC_VERSES_START_SPIN, 90, 48),
            rc::LText(u"End Verse: ", IDC_VERSES_END_LABEL, 12, 70, 46, 8),
            rc::EditText(IDC_VERSES_END, 60, 68, 40, 14),
            RangeSpin(IDC_VERSES_END_SPIN, 90, 68),
            rc::CheckBox(u"Entire New Testament", IDC_VERSES_ENTIRE, 12, 90, 150, 10),
            rc::DefPushButton(u"OK", IDOK, 130, 108, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 190, 108, 50, 14),
        }});
}
