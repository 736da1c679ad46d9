// Templates of the Unspecified character and Print / Export Text dialogs.
#include "platform/ui.h"
#include "resources/DatatblDesigns.h"
#include "views/GenerateText/GenerateTextResources.h"
#include "views/GenerateText/PrinterDlg.h"
#include "views/GenerateText/UnspecifiedCharacter.h"

void RegisterCharacterAndPrinterTemplates()
{
    // The dialog sizes itself to 360 x 580 pixels when it opens.
    AfxRegisterTemplate({.id = IDD_UNSPECIFIED_CHARACTER,
        .caption = u"Specify what to do with this unrecognized character",
        .cx = 241,
        .cy = 338,
        .controls = {
            rc::LText(u"Word: ", IDC_STATIC, 10, 14, 30, 8),
            rc::Grid(IDC_UC_WORD_GRID, DatatblDesignFor(IDD_UNSPECIFIED_CHARACTER, IDC_UC_WORD_GRID), 94, 8, 137,
                20),
            rc::LText(u"Unrecognized Character:", IDC_STATIC, 10, 40, 82, 8),
            rc::Grid(IDC_UC_CHARACTER_GRID, DatatblDesignFor(IDD_UNSPECIFIED_CHARACTER, IDC_UC_CHARACTER_GRID), 94,
                34, 60, 20),
            rc::CheckBox(u"Ignore this character", IDC_UC_IGNORE, 10, 64, 100, 10),
            rc::PushButton(u"Add a New Primary Character", IDC_UC_ADD_PRIMARY, 121, 62, 110, 14),
            rc::LText(u"", IDC_STATIC, 7, 84, 227, 2, SS_ETCHEDFRAME),
            rc::LText(u"Select a Primary Character that is alphabetically equivalent: ", IDC_STATIC, 10, 92, 221, 8),
            rc::Grid(IDC_UC_PRIMARY_GRID, DatatblDesignFor(IDD_UNSPECIFIED_CHARACTER, IDC_UC_PRIMARY_GRID), 10,
                104, 221, 200),
            rc::DefPushButton(u"OK", IDOK, 60, 314, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 131, 314, 50, 14),
        }});

    // Where the labels of the original layout are too narrow for the
    // substituted dialog font, they are widened and their neighbours moved.
    const DWORD readOnlyCentred = ES_CENTER | ES_READONLY | ES_AUTOHSCROLL;
    const DWORD sortedList = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;
    const DWORD wordBox = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
    AfxRegisterTemplate({.id = IDD_PRINTER,
        .caption = u"Print Text",
        .cx = 261,
        .cy = 310,
        .controls = {
            rc::DefPushButton(u"Print", IDOK, 70, 289, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 140, 289, 50, 14),
            rc::PushButton(u"Text", IDC_PD_CHOOSE_TEXT, 10, 15, 50, 14),
            rc::EditText(IDC_PD_TEXT_RANGE, 64, 15, 190, 14, readOnlyCentred),
            rc::CheckBox(u"Audience 1", IDC_PD_AUDIENCE1, 31, 32, 210, 10),
            rc::CheckBox(u"Audience 2", IDC_PD_AUDIENCE2, 31, 46, 210, 10),
            rc::CheckBox(u"Audience 3", IDC_PD_AUDIENCE3, 31, 60, 210, 10),
            rc::CheckBox(u"Audience 4", IDC_PD_AUDIENCE4, 31, 74, 210, 10),
            rc::CheckBox(u"Audience 5", IDC_PD_AUDIENCE5, 31, 88, 210, 10),
            rc::CheckBox(u"Include Translation Notes", IDC_PD_INCLUDE_NOTES, 157, 97, 91, 10).Hidden(),
            rc::CheckBox(u"Include an English Audience", IDC_PD_INCLUDE_ENGLISH, 9, 102, 114, 10),
            rc::ComboBox(IDC_PD_ENGLISH_AUDIENCES, 124, 101, 130, 187, sortedList).Disabled(),
            rc::CheckBox(u"Include a Row for each Sentence", IDC_PD_ROW_PER_SENTENCE, 9, 117, 124, 10),
            rc::CheckBox(u"Include a Notes Column", IDC_PD_NOTES_COLUMN, 157, 117, 94, 10),
            rc::CheckBox(u"Include Another Language", IDC_PD_INCLUDE_OTHER, 9, 135, 114, 10),
            rc::ComboBox(IDC_PD_OTHER_LANGUAGES, 124, 133, 130, 187, sortedList),
            rc::CheckBox(u"Insert a Blank Line between Verses", IDC_PD_BLANK_LINE, 113, 145, 136, 10).Hidden(),
            rc::RadioButton(u"Export the Audiences Sequentially", IDC_PD_SEQUENTIAL, 9, 153, 134, 8).Group(),
            rc::RadioButton(u"Interleave the Audiences", IDC_PD_INTERLEAVE, 146, 153, 108, 8),
            rc::RText(u"Word for 'Footnote':", IDC_PD_FOOTNOTE_LABEL, 2, 170, 84, 8).Group(),
            rc::Control(u"", IDC_PD_FOOTNOTE_WORD, CtlClass::RichEdit, wordBox, 89, 167, 165, 16),
            rc::GroupBox(u"Format", IDC_PD_FORMAT_GROUP, 76, 186, 175, 79),
            rc::RadioButton(u"Full Reference in each Verse", IDC_PD_FULL_REFERENCE, 90, 198, 130, 10).Group(),
            rc::RadioButton(u"Publishable Style References", IDC_PD_PUBLISHABLE, 90, 214, 125, 10),
            rc::RadioButton(u"Paratext", IDC_PD_PARATEXT, 90, 247, 44, 10),
            rc::LText(u"Word for 'Chapter': ", IDC_PD_CHAPTER_LABEL, 81, 230, 72, 8).Disabled().Group(),
            rc::Control(u"", IDC_PD_CHAPTER_WORD, CtlClass::RichEdit, wordBox, 155, 227, 90, 16).Disabled(),
            rc::PushButton(u"Printer", IDC_PD_CHOOSE_PRINTER, 10, 257, 50, 14),
            rc::EditText(IDC_PD_PRINTER_NAME, 64, 257, 190, 14, readOnlyCentred),
            rc::CheckBox(u"Export Phase 1 Text", IDC_PD_PHASE1, 9, 273, 91, 10).Hidden(),
            rc::CheckBox(u"Export for NIST", IDC_PD_NIST, 81, 274, 59, 10),
            rc::RadioButton(u"Test File", IDC_PD_NIST_TEST, 144, 274, 37, 8).Group(),
            rc::RadioButton(u"Source File", IDC_PD_NIST_SOURCE, 189, 274, 54, 8),
            rc::CheckBox(u"Double Space", IDC_PD_DOUBLE_SPACE, 7, 284, 91, 10).Hidden().Group(),
            rc::LText(u"", IDC_PD_ACCESS_CODE, 1, 293, 8, 8, SS_NOTIFY),
        }});
}
