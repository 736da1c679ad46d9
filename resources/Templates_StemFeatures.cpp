// Templates of the dialogs that settle a new stem: its feature values or
// forms, and the translations or features that go with each concept of a
// transfer rule's input words.
#include "platform/ui.h"
#include "resources/DatatblDesigns.h"
#include "resources/ResourceIds.h"

void RegisterStemFeaturesTemplates()
{
    // The grid is placed at run time under the stem box (dialog pixels).
    AfxRegisterTemplate({.id = IDD_NEW_ROOT_FEATURES,
        .caption = u"Specify the stem's features",
        .cx = 500,
        .cy = 120,
        .controls = {
            rc::LText(u"Stem: ", IDC_STEM_LABEL, 14, 8, 50, 8),
            rc::LText(u"Gloss: ", IDC_STEM_GLOSS_LABEL, 220, 8, 30, 8),
            rc::EditText(IDC_STEM_GLOSS, 252, 6, 160, 14, ES_AUTOHSCROLL | ES_READONLY),
            rc::Grid(IDC_STEM_FEATURES_GRID, DatatblDesignFor(IDD_NEW_ROOT_FEATURES, IDC_STEM_FEATURES_GRID), 14,
                34, 484, 40),
            rc::CheckBox(u"Show Tags", IDC_STEM_SHOW_TAGS, 14, 100, 60, 10),
            rc::PushButton(u"Edit Features", IDC_STEM_EDIT_FEATURES, 280, 98, 70, 14),
            rc::DefPushButton(u"OK", IDOK, 370, 98, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 430, 98, 60, 14),
        }});

    AfxRegisterTemplate({.id = IDD_MULTIPLE_NEW_TRANSLATIONS,
        .caption = u"Select a New Translation",
        .cx = 485,
        .cy = 234,
        .controls = {
            rc::Grid(IDC_TRANSLATIONS_GRID, DatatblDesignFor(IDD_MULTIPLE_NEW_TRANSLATIONS, IDC_TRANSLATIONS_GRID), 7,
                7, 471, 198),
            rc::PushButton(u"Add Row", IDC_TRANSLATIONS_ADD_ROW, 7, 213, 60, 14),
            rc::DefPushButton(u"OK", IDOK, 364, 213, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 428, 213, 50, 14),
        }});
}
