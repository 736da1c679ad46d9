// The development form (895 x 290 dialog units), the context menus of its
// grid and text boxes, and the pictures of its buttons and trees. The grids,
// trees and text boxes are placed afresh at run time for the screen
// arrangement; here they get their standard place.
#include "platform/ui.h"
#include "views/Development/DevelopmentIds.h"
#include "views/Development/DevelopmentResources.h"

namespace {
// The structure grid and the generated-text strip: no headings; the view
// draws every cell.
const DatatblDesign* StructureGrid()
{
    static const DatatblDesign design{.cols = 1};
    return &design;
}

const DWORD kTreeStyle = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_TABSTOP;
const DWORD kTextStyle = ES_MULTILINE | WS_VSCROLL;
}  // namespace

void RegisterDevelopmentViewTemplates()
{
    AfxRegisterTemplate({.id = IDD_DEVELOPMENT_FORM,
        .caption = u"",
        .cx = 895,
        .cy = 290,
        .style = WS_CHILD | DS_SETFONT,
        .controls = {
            // First row: the verse and the generator.
            rc::PushButton(u"<", IDC_DV_PREVIOUS, 4, 3, 14, 13),
            rc::EditText(IDC_DV_REFERENCE_TEXT, 20, 3, 90, 13, ES_AUTOHSCROLL | ES_READONLY),
            rc::PushButton(u">", IDC_DV_NEXT, 112, 3, 14, 13),
            rc::PushButton(u"Reference", IDC_DV_REFERENCE, 128, 3, 40, 13),
            rc::PushButton(u"<", IDC_DV_HISTORY_BACK, 170, 3, 12, 13),
            rc::PushButton(u">", IDC_DV_HISTORY_FORWARD, 184, 3, 12, 13),
            rc::DefPushButton(u"Generate", IDC_DV_GENERATE, 200, 3, 40, 13),
            rc::PushButton(u"Initialize", IDC_DV_INITIALIZE, 242, 3, 40, 13),
            rc::RadioButton(u"Generator", IDC_DV_GENERATOR_MODE, 286, 4, 42, 10, WS_GROUP | WS_TABSTOP),
            rc::RadioButton(u"Analyzer", IDC_DV_ANALYZER_MODE, 330, 4, 40, 10),
            rc::PushButton(u"Setup", IDC_DV_SETUP, 372, 3, 30, 13),
            rc::PushButton(u"Select a Language", IDC_DV_SELECT_LANGUAGE, 404, 3, 62, 13),
            rc::PushButton(u"Save Verse", IDC_DV_SAVE_VERSE, 468, 3, 40, 13),
            rc::PushButton(u"Analysis Notes", IDC_DV_ANALYSIS_NOTES, 510, 3, 52, 13),
            rc::PushButton(u"Alternative Analyses", IDC_DV_ALTERNATIVE_ANALYSES, 564, 3, 70, 13),
            rc::PushButton(u"Alternative Analyses", IDC_DV_NO_ALTERNATIVE_ANALYSES, 564, 3, 70, 13).Hidden().Disabled(),
            rc::PushButton(u"Implicit Info", IDC_DV_IMPLICIT_INFO, 636, 3, 46, 13),
            rc::PushButton(u"Grammar Issues", IDC_DV_GRAMMAR_ISSUES, 684, 3, 54, 13),
            rc::ComboBox(IDC_DV_COMPLEX_CONCEPTS_COMBO, 740, 3, 100, 120),
            rc::PushButton(u"Complex Concepts", IDC_DV_COMPLEX_CONCEPTS, 842, 3, 49, 13),
            // Second row: display options and tools.
            rc::CheckBox(u"Show Morphemes", IDC_DV_SHOW_MORPHEMES, 4, 19, 64, 10),
            rc::CheckBox(u"Show Tree", IDC_DV_SHOW_TREE, 70, 19, 44, 10),
            rc::CheckBox(u"Single Sentence", IDC_DV_SINGLE_SENTENCE, 116, 19, 60, 10),
            rc::EditText(IDC_DV_SENTENCE_EDIT, 178, 18, 20, 12, ES_READONLY).Hidden(),
            rc::Control(u"", IDC_DV_SENTENCE_SPIN, CtlClass::UpDown, 0, 198, 18, 10, 12).Hidden(),
            rc::CheckBox(u"Embed Glosses", IDC_DV_EMBED_GLOSSES, 212, 19, 56, 10),
            rc::CheckBox(u"Show Grammar Library", IDC_DV_SHOW_GRAMMAR_LIBRARY, 270, 19, 80, 10),
            rc::PushButton(u"Edited Rules List", IDC_DV_EDITED_RULES_LIST, 352, 17, 58, 13),
            rc::PushButton(u"Search Semantic Representations", IDC_DV_SEARCH_REPRESENTATIONS, 412, 17, 112, 13),
            rc::PushButton(u"Search Grammar", IDC_DV_SEARCH_GRAMMAR, 526, 17, 56, 13),
            rc::PushButton(u"Grammar Wizard", IDC_DV_GRAMMAR_WIZARD, 584, 17, 56, 13),
            rc::PushButton(u"Refresh Grammar Tree", IDC_DV_REFRESH_GRAMMAR_TREE, 642, 17, 76, 13),
            rc::PushButton(u"Feature Set", IDC_DV_FEATURE_SET, 720, 17, 44, 13),
            rc::PushButton(u"Export Grammar", IDC_DV_EXPORT_GRAMMAR, 766, 17, 56, 13),
            rc::PushButton(u"Other Grammars", IDC_DV_OTHER_GRAMMARS, 824, 17, 67, 13),
            rc::PushButton(u"", IDC_DV_HIDDEN_BUTTON, 0, 0, 1, 1).Hidden(),
            // The grammar beside the verse.
            rc::Control(u"", IDC_DV_BREAKPOINT_TEXT, CtlClass::RichEdit, ES_READONLY, 4, 33, 210, 12),
            rc::Control(u"", IDC_DV_GRAMMAR_TREE, CtlClass::TreeView, kTreeStyle, 4, 47, 210, 232),
            rc::Control(u"", IDC_DV_LIBRARY_TREE, CtlClass::TreeView, kTreeStyle, 4, 165, 210, 114).Hidden(),
            // The verse: generated text strip, structure grid, text boxes.
            rc::Grid(IDC_DV_GENERATED_TEXT_GRID, StructureGrid(), 218, 33, 673, 14),
            rc::Grid(IDC_DV_STRUCTURE_GRID, StructureGrid(), 218, 49, 673, 160),
            rc::Control(u"", IDC_DV_TARGET_TEXT, CtlClass::RichEdit, kTextStyle, 218, 212, 673, 36),
            rc::Control(u"", IDC_DV_SAVED_TEXT, CtlClass::RichEdit, kTextStyle, 218, 250, 673, 36),
            // The maintainer's way in: an invisible notifying static.
            rc::Control(u"", IDC_DV_ACCESS_CODE, CtlClass::Static, SS_NOTIFY, 0, 282, 8, 8),
        }});

    AfxRegisterMenu({.id = IDR_DEVELOPMENT_WORD_MENU,
        .items = {rc::Popup(u"Word",
            {
                rc::MenuItem(u"Map this Concept to Target Words", ID_DV_MAP_CONCEPT),
                rc::MenuItem(u"Invoke Grammar Spy on this Word", ID_DV_GRAMMAR_SPY_ON_WORD),
                rc::MenuItem(u"Edit Target Word", ID_DV_EDIT_TARGET_WORD),
                rc::MenuItem(u"Edit this Concept's Collocation Correction Rule (Show all occurrences of Concept)",
                    ID_DV_SHOW_CONCEPT_OCCURRENCES),
                rc::MenuItem(u"Display Transfer Rules associated with this Concept",
                    ID_DV_SHOW_CONCEPT_TRANSFER_RULES),
                rc::MenuItem(u"Display Descriptive Rules triggered by this Target Word",
                    ID_DV_SHOW_DESCRIPTIVE_RULES),
                rc::MenuItem(u"Display List of Rules that applied during Generation Process",
                    ID_DV_SHOW_RULES_APPLIED),
                rc::MenuItem(u"Edit this Verb's Theta Grid Adjustment Rule", ID_DV_EDIT_VERB_THETA_GRID_RULE),
                rc::MenuItem(u"Edit this Adjective's Theta Grid Adjustment Rule",
                    ID_DV_EDIT_ADJECTIVE_THETA_GRID_RULE),
                rc::MenuItem(u"Build Input Structure for Transfer Rule or Grammar Issue",
                    ID_DV_BUILD_INPUT_STRUCTURE),
                rc::MenuItem(u"Copy and Paste Sentences to My Examples", ID_DV_COPY_TO_MY_EXAMPLES),
            })}});
    AfxRegisterMenu({.id = IDR_DEVELOPMENT_TARGET_TEXT_MENU,
        .items = {rc::Popup(u"Generated Text",
            {
                rc::MenuItem(u"Compare Text again Ignoring the Highlighted Text", ID_DV_COMPARE_IGNORING_TARGET),
            })}});
    AfxRegisterMenu({.id = IDR_DEVELOPMENT_SAVED_TEXT_MENU,
        .items = {rc::Popup(u"Saved Text",
            {
                rc::MenuItem(u"Retrieve the text from the Word document", ID_DV_RETRIEVE_DOCUMENT_TEXT),
                rc::MenuItem(u"Compare Text again Ignoring the Highlighted Text", ID_DV_COMPARE_IGNORING_SAVED),
                rc::MenuItem(u"Select the English Audience that will be Displayed", ID_DV_SELECT_ENGLISH_AUDIENCE),
            })}});
}
