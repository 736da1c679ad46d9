// The feature copying rule editor's template: the frame's controls around
// the structure area (Type of Rule, the structure buttons, the input and
// output grids, the structure spin and the features to be copied).
#include "editors/FeatureCopying/FeatureCopyingResources.h"
#include "editors/FeatureCopying/FeatureCopyingIds.h"
#include "editors/Frame/RuleEditorTemplates.h"
#include "platform/ui.h"

// Builds one dialog that serves both rule types, so two sets of controls share the same space. The
// output grid covers y 164 to 208 and the "Features to be Copied" box y 152 to 196, both 526 wide
// from x 7. Only one set can be readable at a time, and the dialog has to hide the other when the
// type changes. The Copy and Delete structure buttons end at y 162, just above the feature labels
// at 164, so a change to either row must keep that gap.
void RegisterAgreementRuleTemplates()
{
    using namespace RuleTemplate;
    // Join puts the frame's head controls first and its foot controls last, and the order in the
    // list matters. WS_GROUP on "Feature Copying" and on "Input Structure" starts two separate
    // radio groups; without the second flag the four buttons would act as one choice. The spins
    // ask only for UDS_ARROWKEYS, not for an automatic buddy, so the read-only number boxes beside
    // them show what the dialog writes there. The measuring grid passes 0 as its last argument,
    // unlike the two grids the user works in.
    AfxRegisterTemplate({.id = IDD_AGREEMENT_RULE,
        .caption = u"Feature Copying/Setting Rule",
        .cx = 540,
        .cy = 300,
        .controls = Join({HeadControls({.nameWidth = 400, .statusX = 470}), {
            rc::GroupBox(u"Type of Rule", IDC_FC_TYPE_GROUP, 7, 43, 170, 25),
            rc::RadioButton(u"Feature Copying", IDC_FC_FEATURE_COPYING, 14, 54, 72, 10, WS_GROUP | WS_TABSTOP),
            rc::RadioButton(u"Feature Setting", IDC_FC_FEATURE_SETTING, 94, 54, 72, 10),
            rc::LText(u"Structure:", IDC_FC_STRUCTURE_LABEL, 190, 55, 36, 8),
            rc::EditText(IDC_FC_STRUCTURE_NUMBER, 228, 53, 34, 12, ReadOnly | WS_BORDER),
            rc::Control(u"", IDC_FC_STRUCTURE_SPIN, CtlClass::UpDown, UDS_ARROWKEYS, 263, 53, 10, 12),

            rc::PushButton(u"Subordinate Clause", IDC_FC_SUBORDINATE_CLAUSE, 7, 73, 68, 14),
            rc::PushButton(u"NP", IDC_FC_NP, 76, 73, 28, 14),
            rc::PushButton(u"VP", IDC_FC_VP, 107, 73, 28, 14),
            rc::PushButton(u"AdjP", IDC_FC_ADJP, 138, 73, 30, 14),
            rc::PushButton(u"AdvP", IDC_FC_ADVP, 171, 73, 30, 14),
            rc::PushButton(u"Features", IDC_FC_FEATURES, 204, 73, 42, 14),
            rc::PushButton(u"Insert Word", IDC_FC_INSERT_WORD, 249, 73, 48, 14),
            rc::PushButton(u"Add Word", IDC_FC_ADD_WORD, 300, 73, 44, 14),
            rc::PushButton(u"Not Present", IDC_FC_NOT_PRESENT, 347, 73, 50, 14),
            rc::PushButton(u"Delete", IDC_FC_DELETE, 400, 73, 38, 14),
            rc::PushButton(u"Specify Source", IDC_FC_SPECIFY_SOURCE, 441, 73, 92, 14),

            rc::RadioButton(u"Input Structure", IDC_FC_INPUT_STRUCTURE, 7, 92, 80, 10, WS_GROUP | WS_TABSTOP),
            rc::Grid(IDC_FC_INPUT_GRID, StructureGrid(), 7, 103, 526, 44),
            rc::RadioButton(u"Output Structure", IDC_FC_OUTPUT_STRUCTURE, 7, 151, 80, 10),
            rc::PushButton(u"Initialize this Structure", IDC_FC_INITIALIZE_STRUCTURE, 433, 89, 100, 13),
            rc::PushButton(u"Copy this Structure", IDC_FC_COPY_STRUCTURE, 328, 149, 100, 13),
            rc::PushButton(u"Delete this Structure", IDC_FC_DELETE_STRUCTURE, 433, 149, 100, 13),
            rc::Grid(IDC_FC_OUTPUT_GRID, StructureGrid(), 7, 164, 526, 44),

            rc::GroupBox(u"Features to be Copied", IDC_FC_FEATURES_GROUP, 7, 152, 526, 44),
            rc::LText(u"Feature to Copy:", IDC_FC_FEATURE_TO_COPY_LABEL, 14, 164, 120, 8),
            rc::ComboBox(IDC_FC_FEATURE_TO_COPY, 14, 175, 120, 120, List),
            rc::LText(u"New Name for Copied Feature:", IDC_FC_NEW_NAME_LABEL, 142, 164, 120, 8),
            rc::EditText(IDC_FC_NEW_NAME, 142, 175, 130, 12, SingleLine),
            rc::LText(u"Default Value if Source NOT Available:", IDC_FC_DEFAULT_VALUE_LABEL, 280, 164, 140, 8),
            rc::ComboBox(IDC_FC_DEFAULT_VALUE, 280, 175, 140, 120, List),
            rc::EditText(IDC_FC_FEATURE_NUMBER, 440, 175, 34, 12, ReadOnly | WS_BORDER),
            rc::Control(u"", IDC_FC_FEATURE_SPIN, CtlClass::UpDown, UDS_ARROWKEYS, 475, 175, 10, 12),
            rc::Grid(IDC_FC_MEASURING_GRID, StructureGrid(), 1, 1, 20, 12, 0),

            }, FootControls({.commentY = 224, .commentWidth = 380, .commentHeight = 50, .buttonsX = 394,
                .listWidth = 85, .okX = 410, .cancelX = 475, .okY = 280})})});
}
