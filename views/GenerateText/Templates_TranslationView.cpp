// The Generate Text form (788 x 290 dialog units) and the context menus of
// its two target grids.
#include "platform/ui.h"
#include "resources/DatatblDesigns.h"
#include "views/GenerateText/GenerateTextIds.h"
#include "views/GenerateText/GenerateTextResources.h"

void RegisterTranslationViewTemplates()
{
    // Skeleton placement: the form's layout is finished with the view's core.
    const unsigned form = IDD_TRANSLATION_FORM;
    AfxRegisterTemplate({.id = form,
        .caption = u"",
        .cx = 788,
        .cy = 290,
        .style = WS_CHILD | DS_SETFONT,
        .controls = {
            rc::PushButton(u"Text", IDC_TV_TEXT, 4, 4, 40, 14),
            rc::EditText(IDC_TV_PASSAGE_TEXT, 48, 4, 160, 14, ES_AUTOHSCROLL | ES_READONLY),
            rc::DefPushButton(u"Generate", IDC_TV_GENERATE, 212, 4, 50, 14),
            rc::PushButton(u"Cancel", IDC_TV_CANCEL, 266, 4, 40, 14),
            rc::PushButton(u"Setup", IDC_TV_SETUP, 310, 4, 40, 14),
            rc::CheckBox(u"Multiple Texts", IDC_TV_MULTIPLE_TEXTS, 354, 2, 70, 10),
            rc::CheckBox(u"Problem Texts", IDC_TV_PROBLEM_TEXTS, 354, 12, 70, 10),
            rc::PushButton(u"Analysis Notes", IDC_TV_ANALYSIS_NOTES, 428, 4, 56, 14),
            rc::PushButton(u"Translation Notes", IDC_TV_TRANSLATION_NOTES, 488, 4, 64, 14),
            rc::PushButton(u"Edit Grammar", IDC_TV_EDIT_GRAMMAR, 556, 4, 52, 14),
            rc::PushButton(u"Grammar Issues", IDC_TV_GRAMMAR_ISSUES, 612, 4, 56, 14),
            rc::PushButton(u"Export / Import", IDC_TV_EXPORT_IMPORT, 672, 4, 56, 14),
            rc::PushButton(u"Scan Text for Unlinked Concepts", IDC_TV_SCAN, 4, 22, 112, 14),
            rc::PushButton(u"Load Verses that have Differences", IDC_TV_LOAD_DIFFERENCES, 120, 22, 120, 14),
            rc::PushButton(u"Load Verses marked as Residue", IDC_TV_LOAD_RESIDUE, 244, 22, 112, 14),
            rc::ComboBox(IDC_TV_DIFFERENCES, 360, 22, 120, 120),
            rc::LText(u"Target", IDC_TV_TARGET_LABEL, 4, 40, 200, 8),
            rc::LText(u"Old Target", IDC_TV_SAVED_LABEL, 396, 40, 200, 8),
            rc::LText(u"Computer's English", IDC_TV_ENGLISH_LABEL, 4, 200, 200, 8),
            rc::LText(u"Greek", IDC_TV_GREEK_LABEL, 0, 0, 0, 0, 0),
            rc::LText(u"KJV", IDC_TV_KJV_LABEL, 0, 0, 0, 0, 0),
            rc::Grid(IDC_TV_TARGET_GRID, DatatblDesignFor(form, IDC_TV_TARGET_GRID), 4, 50, 380, 146),
            rc::Grid(IDC_TV_SAVED_TARGET_GRID, DatatblDesignFor(form, IDC_TV_SAVED_TARGET_GRID), 396, 50, 380, 146),
            rc::Grid(IDC_TV_ENGLISH_GRID, DatatblDesignFor(form, IDC_TV_ENGLISH_GRID), 4, 210, 760, 74),
            rc::Grid(IDC_TV_SOURCE_GRID, DatatblDesignFor(form, IDC_TV_SOURCE_GRID), 0, 0, 10, 10, 0),
            rc::Grid(IDC_TV_KJV_GRID, DatatblDesignFor(form, IDC_TV_KJV_GRID), 0, 0, 10, 10, 0),
            rc::Control(u"", IDC_TV_SPIN, CtlClass::UpDown, 0, 776, 50, 10, 146),
            rc::EditText(IDC_TV_HIDDEN_EDIT, 0, 0, 0, 0, 0),
            rc::Control(u"", IDC_TV_ACCESS_CODE, CtlClass::Static, SS_NOTIFY, 0, 286, 4, 4),
        }});
}
