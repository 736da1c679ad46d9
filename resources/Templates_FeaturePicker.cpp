// The template of "Features", the feature-value picker. The dialog and its
// grid are sized to the monitor when it opens; the other controls keep
// these places (the level buttons above the grid, the comment box, the
// check boxes and the buttons below it).
#include "platform/ui.h"
#include "resources/DatatblDesigns.h"
#include "resources/ResourceIds.h"

void RegisterFeaturePickerTemplates()
{
    AfxRegisterTemplate({.id = IDD_WORD_FEATURES,
        .caption = u"Features",
        .cx = 648,
        .cy = 345,
        .controls = {
            rc::LText(u"Features: ", IDC_FEATURES_LEVEL_LABEL, 7, 8, 36, 8),
            rc::PushButton(u"Word", IDC_FEATURES_WORD, 44, 5, 50, 14),
            rc::PushButton(u"Phrase", IDC_FEATURES_PHRASE, 96, 5, 50, 14),
            rc::PushButton(u"Clause", IDC_FEATURES_CLAUSE, 148, 5, 40, 14),
            rc::CText(u"Features", IDC_FEATURES_TITLE, 194, 8, 112, 8),
            rc::PushButton(u"Head Word", IDC_FEATURES_HEAD_WORD_TOP, 310, 5, 44, 14).Hidden(),
            rc::PushButton(u"Phrase", IDC_FEATURES_PHRASE_TOP, 356, 5, 40, 14).Hidden(),
            rc::LText(u"Constituent:", IDC_FEATURES_CONSTITUENT_LABEL, 401, 8, 42, 8),
            rc::ComboBox(IDC_FEATURES_CONSTITUENT, 444, 5, 100, 160, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP),
            rc::LText(u"Name: ", IDC_FEATURES_NAME_LABEL, 549, 8, 24, 8).Hidden(),
            rc::EditText(IDC_FEATURES_NAME, 574, 5, 67, 14).Hidden(),
            rc::Grid(IDC_FEATURES_GRID, DatatblDesignFor(IDD_WORD_FEATURES, IDC_FEATURES_GRID), 7, 25, 634, 290),
            rc::LText(u"Comment:", IDC_FEATURES_COMMENT_LABEL, 7, 323, 34, 8),
            rc::Control(u"", IDC_FEATURES_COMMENT, CtlClass::RichEdit,
                WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 42, 320, 280, 14),
            rc::PushButton(u"Feature Set", IDC_FEATURES_FEATURE_SET, 330, 320, 60, 14),
            rc::CheckBox(u"Delete Character", IDC_FEATURES_DELETE_CHARACTER, 398, 322, 70, 10).Hidden(),
            rc::CheckBox(u"Word Boundary", IDC_FEATURES_WORD_BOUNDARY, 470, 322, 64, 10).Hidden(),
            rc::DefPushButton(u"OK", IDOK, 540, 320, 48, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 593, 320, 48, 14),
        }});
}
