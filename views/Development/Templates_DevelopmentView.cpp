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

// The trees' item image is blank: it only keeps the items' text clear of the
// lines, and the Lexical Rules dialog draws its rule names over that room.
void DrawTreeImage(CDC& dc, int cx, int cy) { dc.FillSolidRect(0, 0, cx, cy, RGB(255, 255, 255)); }

// A button face with its caption; a marked face (there is something to see)
// is warmer and carries a star.
AfxBitmapPainter CaptionFace(const char16_t* caption, COLORREF face, COLORREF text, bool marked)
{
    return [=](CDC& dc, int cx, int cy) {
        dc.FillSolidRect(0, 0, cx, cy, face);
        dc.Draw3dRect(0, 0, cx, cy, RGB(255, 255, 255), RGB(100, 100, 100));
        if (marked) {
            // A star of four strokes at the left says "there are some".
            CPen pen;
            pen.CreatePen(PS_SOLID, 2, RGB(200, 30, 30));
            CPen* old = dc.SelectObject(&pen);
            const int mx = 10, my = cy / 2;
            dc.MoveTo(mx - 5, my);
            dc.LineTo(mx + 6, my);
            dc.MoveTo(mx, my - 5);
            dc.LineTo(mx, my + 6);
            dc.MoveTo(mx - 4, my - 4);
            dc.LineTo(mx + 5, my + 5);
            dc.MoveTo(mx - 4, my + 4);
            dc.LineTo(mx + 5, my - 5);
            dc.SelectObject(old);
        }
        CFont font;
        font.CreatePointFont(80, u"Arial");
        CFont* oldFont = dc.SelectObject(&font);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(text);
        CRect r(marked ? 18 : 2, 0, cx - 2, cy);
        dc.DrawText(CString(caption), &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        dc.SelectObject(oldFont);
    };
}

void RegisterDevelopmentBitmaps()
{
    AfxRegisterBitmap(IDB_DV_TREE_IMAGES, 12, 12, DrawTreeImage);
    AfxRegisterBitmap(IDB_DV_NO_ALTERNATIVES, 120, 23,
        CaptionFace(u"Alternative Analyses", RGB(236, 236, 236), RGB(90, 90, 90), false));
    AfxRegisterBitmap(IDB_DV_HAS_ALTERNATIVES, 120, 23,
        CaptionFace(u"Alternative Analyses", RGB(255, 236, 150), RGB(0, 0, 0), true));
    AfxRegisterBitmap(IDB_DV_NO_NOTES, 98, 23, CaptionFace(u"Analysis Notes", RGB(236, 236, 236), RGB(0, 0, 0), false));
    AfxRegisterBitmap(IDB_DV_HAS_NOTES, 98, 23, CaptionFace(u"Analysis Notes", RGB(255, 236, 150), RGB(0, 0, 0), true));
}

const DWORD kTreeStyle = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_TABSTOP;
const DWORD kTextStyle = ES_MULTILINE | WS_VSCROLL;
}  // namespace

void RegisterDevelopmentViewTemplates()
{
    RegisterDevelopmentBitmaps();
    // The view places every control again for the screen (ArrangeControls);
    // the top row keeps its order here, each control at least this wide.
    AfxRegisterTemplate({.id = IDD_DEVELOPMENT_FORM,
        .caption = u"",
        .cx = 895,
        .cy = 290,
        .style = WS_CHILD | DS_SETFONT,
        .controls = {
            // The top row: the verse, the generator and the display options.
            rc::PushButton(u"<", IDC_DV_PREVIOUS, 4, 3, 12, 13),
            rc::EditText(IDC_DV_REFERENCE_TEXT, 18, 3, 54, 13, ES_AUTOHSCROLL | ES_READONLY),
            rc::PushButton(u">", IDC_DV_NEXT, 74, 3, 12, 13),
            rc::PushButton(u"Reference", IDC_DV_REFERENCE, 88, 3, 38, 13),
            rc::PushButton(u"<", IDC_DV_HISTORY_BACK, 128, 3, 10, 13),
            rc::PushButton(u">", IDC_DV_HISTORY_FORWARD, 140, 3, 10, 13),
            // Wide enough for the count of words to look at ("Generate - 4").
            rc::DefPushButton(u"Generate", IDC_DV_GENERATE, 154, 3, 52, 13),
            rc::PushButton(u"Initialize", IDC_DV_INITIALIZE, 208, 3, 38, 13),
            rc::CheckBox(u"Show Morphemes", IDC_DV_SHOW_MORPHEMES, 248, 4, 76, 10),
            rc::CheckBox(u"Show Tree", IDC_DV_SHOW_TREE, 326, 4, 52, 10),
            rc::CheckBox(u"Single Sentence", IDC_DV_SINGLE_SENTENCE, 380, 4, 70, 10),
            rc::EditText(IDC_DV_SENTENCE_EDIT, 451, 3, 14, 12, ES_READONLY).Hidden(),
            // The edit before it is its buddy and shows the sentence's number.
            rc::Control(u"", IDC_DV_SENTENCE_SPIN, CtlClass::UpDown, UDS_AUTOBUDDY | UDS_SETBUDDYINT, 465, 3, 9, 12)
                .Hidden(),
            rc::CheckBox(u"Embed Glosses", IDC_DV_EMBED_GLOSSES, 476, 4, 69, 10),
            rc::PushButton(u"Setup", IDC_DV_SETUP, 546, 3, 28, 13),
            rc::PushButton(u"Select a Language", IDC_DV_SELECT_LANGUAGE, 575, 3, 64, 13),
            rc::PushButton(u"Save Verse", IDC_DV_SAVE_VERSE, 640, 3, 40, 13),
            // Kept for the modes and the maintainers; never shown.
            rc::RadioButton(u"Generator", IDC_DV_GENERATOR_MODE, 681, 4, 42, 10, WS_GROUP | WS_TABSTOP).Hidden(),
            rc::RadioButton(u"Analyzer", IDC_DV_ANALYZER_MODE, 725, 4, 40, 10).Hidden(),
            rc::PushButton(u"Refresh Grammar Tree", IDC_DV_REFRESH_GRAMMAR_TREE, 767, 3, 76, 13).Hidden(),
            rc::PushButton(u"", IDC_DV_HIDDEN_BUTTON, 0, 376, 3, 3).Hidden(),
            // The verse: the generated text, the strip and the structure grid.
            rc::Control(u"", IDC_DV_TARGET_TEXT, CtlClass::RichEdit, kTextStyle, 4, 20, 887, 40),
            rc::Grid(IDC_DV_GENERATED_TEXT_GRID, StructureGrid(), 1, 1, 1, 1),
            rc::Grid(IDC_DV_STRUCTURE_GRID, StructureGrid(), 4, 63, 887, 120),
            // The grammar, the saved text and the breakpoint.
            rc::Control(u"", IDC_DV_GRAMMAR_TREE, CtlClass::TreeView, kTreeStyle, 4, 187, 440, 99),
            rc::Control(u"", IDC_DV_SAVED_TEXT, CtlClass::RichEdit, kTextStyle, 448, 187, 443, 30),
            // Two lines: a long rule name wraps instead of running off the box.
            rc::Control(u"", IDC_DV_BREAKPOINT_TEXT, CtlClass::RichEdit, ES_MULTILINE | ES_READONLY, 448, 220, 443,
                        14),
            rc::Control(u"", IDC_DV_LIBRARY_TREE, CtlClass::TreeView, kTreeStyle, 448, 220, 443, 66).Hidden(),
            // The tools.
            rc::PushButton(u"Grammar Wizard", IDC_DV_GRAMMAR_WIZARD, 448, 237, 62, 13),
            rc::PushButton(u"Search Grammar", IDC_DV_SEARCH_GRAMMAR, 512, 237, 62, 13),
            rc::PushButton(u"Export Grammar", IDC_DV_EXPORT_GRAMMAR, 576, 237, 56, 13),
            rc::PushButton(u"Analysis Notes", IDC_DV_ANALYSIS_NOTES, 634, 237, 62, 13),
            rc::PushButton(u"Edited Rules List", IDC_DV_EDITED_RULES_LIST, 698, 237, 62, 13),
            rc::PushButton(u"Search Semantic Representations", IDC_DV_SEARCH_REPRESENTATIONS, 448, 252, 126, 13),
            rc::PushButton(u"Feature Set", IDC_DV_FEATURE_SET, 576, 252, 50, 13),
            rc::PushButton(u"Alternative Analyses", IDC_DV_ALTERNATIVE_ANALYSES, 628, 252, 76, 13),
            rc::PushButton(u"Alternative Analyses", IDC_DV_NO_ALTERNATIVE_ANALYSES, 628, 252, 76, 13)
                .Hidden()
                .Disabled(),
            rc::PushButton(u"Grammar Issues", IDC_DV_GRAMMAR_ISSUES, 706, 252, 54, 13),
            rc::PushButton(u"Implicit Info", IDC_DV_IMPLICIT_INFO, 706, 267, 54, 13),
            rc::PushButton(u"Complex Concepts", IDC_DV_COMPLEX_CONCEPTS, 448, 267, 62, 13),
            rc::PushButton(u"Other Grammars", IDC_DV_OTHER_GRAMMARS, 512, 267, 62, 13),
            rc::CheckBox(u"Show Grammar Library", IDC_DV_SHOW_GRAMMAR_LIBRARY, 576, 269, 84, 10),
            rc::ComboBox(IDC_DV_COMPLEX_CONCEPTS_COMBO, 576, 281, 128, 100),
            // The rule selected in the grammar tree.
            rc::LText(u"Rule Type: ", IDC_DV_RULE_TYPE_CAPTION, 764, 238, 40, 9),
            rc::EditText(IDC_DV_RULE_TYPE_TEXT, 806, 236, 85, 12, ES_AUTOHSCROLL | ES_READONLY),
            rc::LText(u"Syntactic Category: ", IDC_DV_CATEGORY_CAPTION, 764, 251, 66, 9),
            rc::EditText(IDC_DV_CATEGORY_TEXT, 832, 249, 59, 12, ES_AUTOHSCROLL | ES_READONLY),
            rc::LText(u"Group: ", IDC_DV_GROUP_CAPTION, 764, 264, 40, 9),
            rc::EditText(IDC_DV_GROUP_TEXT, 806, 262, 85, 12, ES_AUTOHSCROLL | ES_READONLY),
            rc::LText(u"Rule: ", IDC_DV_RULE_CAPTION, 764, 277, 40, 9),
            rc::EditText(IDC_DV_RULE_TEXT, 806, 275, 85, 12, ES_AUTOHSCROLL | ES_READONLY),
            // The maintainer's way in: an invisible notifying static.
            rc::Control(u"", IDC_DV_ACCESS_CODE, CtlClass::Static, SS_NOTIFY, 0, 240, 6, 49),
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
