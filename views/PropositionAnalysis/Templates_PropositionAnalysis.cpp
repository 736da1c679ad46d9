// The Proposition Analysis form (108); its Copy and Paste buttons show the
// shared editing pictures (resources/). The view places the verse text, the
// grids, the rule tree and the editing buttons again for the screen
// (ArrangeControls); here they stand where that puts them on a 1024 x 768
// screen.
#include "platform/ui.h"
#include "views/PropositionAnalysis/PropositionAnalysisIds.h"
#include "views/PropositionAnalysis/PropositionAnalysisResources.h"

namespace {

// The token grids: one column, rows enough for every line slot; the view
// draws every cell.
const DatatblDesign* VerseGrid()
{
    // Static because the template keeps only a pointer to the design; a plain local would be gone
    // when the function returns. Both verse grids share it. The 100 rows match kLineSlots in the
    // view, whose line tables hold one entry per grid row, so the two numbers have to change
    // together.
    static const DatatblDesign design{.rows = 100, .cols = 1};
    return &design;
}

// The thing list: the slot's noun and its label, 35 slots.
const DatatblDesign* ThingGrid()
{
    // The 35 rows match kThingSlots in the view. They also use up the slot labels: "1" to "9" name
    // nine slots and "A" to "Z" the other 26, so a 36th row would have no label. Column 0, under
    // "Thing List", takes the noun and column 1 its sense letter.
    static const DatatblDesign design{.rows = 35, .cols = 2, .headings = {u"Thing List", u"Sense"}};
    return &design;
}

// Pixels of the 1024 x 768 arrangement in dialog units of the form's font.
constexpr int Dx(int px) { return px * 2 / 3; }
// Multiplies before dividing, because 8 / 13 alone would be 0 in integers. The result is cut, not
// rounded: Dy(20) is 160 / 13 = 12. Cut parts do not add up to the cut whole: Dx(424 + 95) is 346,
// but Dx(424) + Dx(95) is 282 + 63 = 345. Offsets are therefore added in pixels, inside the call.
constexpr int Dy(int px) { return px * 8 / 13; }

// Takes pixels of the 1024 x 768 arrangement, unlike rc::PushButton, which takes dialog units.
// Cancel, given as 10, 588, 60, 20, becomes 6, 361, 40, 12. The top row is written in dialog units
// already and calls rc::PushButton itself; sent through here, its buttons would shrink and move.
DialogControl Button(LPCTSTR caption, int id, int x, int y, int cx, int cy)
{
    return rc::PushButton(caption, id, Dx(x), Dy(y), Dx(cx), Dy(cy));
}

}  // namespace

// Has to run before the view's window is made, as the view knows its form only by number. That
// number stands twice, as IDD_PROPOSITION_ANALYSIS_FORM here and as kTemplateId in CUtilitiesView,
// and both must stay 108.
void RegisterPropositionAnalysisResources()
{
    // The commands sit one level down, under a single popup item, because Windows tracks a popup
    // submenu and not a menu bar. The caption "Popup" is not seen when that submenu is tracked. A
    // command added beside the popup instead of in its list would not appear with the others.
    AfxRegisterMenu({.id = IDR_PA_CONCEPT_MENU,
        .items = {rc::Popup(u"Popup",
            {
                rc::MenuItem(u"Copy this Concept to the Input Structure of a Source Analysis Rule",
                    ID_PA_COPY_CONCEPT_TO_RULE),
                rc::MenuItem(u"Edit this Concept's Argument Structure", ID_PA_EDIT_CONCEPT_ARGUMENT_STRUCTURE),
                rc::MenuItem(u"Show all Occurrences of Concept", ID_PA_SHOW_CONCEPT_OCCURRENCES),
                rc::MenuItem(u"Edit this Concept's Gloss and Brief Gloss", ID_PA_EDIT_CONCEPT_GLOSS),
                rc::MenuItem(u"Edit this Concept's Semantic Complexity Level", ID_PA_EDIT_CONCEPT_LEVEL),
            })}});
    // The places of the arranged controls on a 1024 x 768 screen: a = 413,
    // b = 483, L = 424 (see ArrangeControls).
    constexpr int a = 413, b = 483, L = 424;
    // TVS_LINESATROOT gives the top items their expand buttons too; TVS_HASBUTTONS alone leaves
    // them without. TVS_SHOWSELALWAYS keeps the chosen rule visible while another control has the
    // focus, which matters because the selection also serves as the breakpoint.
    // TVS_DISABLEDRAGDROP must stay out: it would stop the notification that starts dragging a
    // rule.
    const DWORD kTreeStyle = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_TABSTOP;
    // WS_CHILD without a caption, as a form view's template has to be. The size just holds the
    // controls: "Clear References in Rules" ends at 580 + 96 = 676 across, and "Toggle Explicit"
    // at 389 + 14 = 403 of 410 down. Some rectangles overlap: the two verse grids share one, Save
    // lies on Ontology and Stage 3 on Subordinate Prop, so what is visible matters as much as
    // where it stands. The order of the list is also the tab order, and Analyzer must directly
    // follow Generator, whose WS_GROUP opens their radio group.
    AfxRegisterTemplate({.id = IDD_PROPOSITION_ANALYSIS_FORM,
        .caption = u"",
        .cx = 676,
        .cy = 410,
        .style = WS_CHILD | DS_SETFONT,
        .controls = {
            // The top row: the verse, saving, the texts and notes. The
            // reference box holds the longest reference of every source text.
            rc::PushButton(u"<", IDC_PA_PREVIOUS, 4, 3, 14, 13),
            rc::EditText(IDC_PA_REFERENCE_TEXT, 20, 3, 120, 13, ES_AUTOHSCROLL | ES_READONLY),
            rc::PushButton(u">", IDC_PA_NEXT, 142, 3, 14, 13),
            rc::PushButton(u"Reference", IDC_PA_REFERENCE, 158, 3, 40, 13),
            rc::PushButton(u"Save Analysis", IDC_PA_SAVE_ANALYSIS, 202, 3, 54, 13),
            rc::CheckBox(u"Single Sentence", IDC_PA_SINGLE_SENTENCE, 260, 4, 70, 10),
            rc::Control(u"", IDC_PA_PROPOSITION_SPIN, CtlClass::UpDown, 0, 330, 3, 10, 13),
            rc::PushButton(u"Analysis Notes", IDC_PA_ANALYSIS_NOTES, 340, 3, 56, 13),
            rc::PushButton(u"Source Notes", IDC_PA_SOURCE_NOTES, 398, 3, 52, 13),
            rc::PushButton(u"Edit Text", IDC_PA_EDIT_TEXT, 452, 3, 40, 13),
            rc::PushButton(u"Append Text", IDC_PA_APPEND_TEXT, 494, 3, 48, 13),
            // Kept for the comparisons, the printout and the maintainers;
            // hidden in the form.
            rc::CheckBox(u"Compare", IDC_PA_COMPARE, 546, 4, 48, 10).Hidden(),
            rc::PushButton(u"Print", IDC_PA_PRINT, 586, 3, 26, 13).Hidden(),
            rc::PushButton(u"Transfer Rules", IDC_PA_TRANSFER_RULES, 546, 3, 56, 13).Hidden(),
            rc::PushButton(u"Reanalyze", IDC_PA_REANALYZE, 614, 3, 44, 13).Hidden(),
            rc::PushButton(u"Pristine", IDC_PA_PRISTINE, 500, 3, 36, 13).Hidden(),
            rc::PushButton(u"Import XML", IDC_PA_IMPORT_XML, 538, 3, 44, 13).Hidden(),
            rc::RadioButton(u"Generator", IDC_PA_GENERATOR, 584, 4, 44, 10, WS_GROUP | WS_TABSTOP).Hidden(),
            rc::RadioButton(u"Analyzer", IDC_PA_ANALYZER, 630, 4, 42, 10).Hidden(),
            rc::CheckBox(u"Record References in Rules", IDC_PA_RECORD_REFERENCES, 500, 4, 100, 10),
            rc::PushButton(u"Clear References in Rules", IDC_PA_CLEAR_REFERENCES, 580, 3, 96, 13),
            rc::ComboBox(IDC_PA_COMPARE_COMBO, 500, 3, 100, 100),
            rc::Control(u"", IDC_PA_GRID_SPIN, CtlClass::UpDown, 0, 602, 3, 10, 13),
            rc::LText(u"Saved Analysis", IDC_PA_SAVED_ANALYSIS_LABEL, 614, 4, 60, 9),
            rc::LText(u"New Analysis", IDC_PA_NEW_ANALYSIS_LABEL, 614, 14, 60, 9),
            rc::PushButton(u"Analyze", IDC_PA_ANALYZE_HIDDEN, 614, 3, 40, 13),
            // The verse: its English text, the two grids of its tokens.
            rc::Control(u"", IDC_PA_VERSE_TEXT, CtlClass::RichEdit, ES_MULTILINE | WS_VSCROLL, Dx(10), Dy(37),
                        Dx(1004), Dy(80)),
            rc::Grid(IDC_PA_UPPER_GRID, VerseGrid(), Dx(10), Dy(120), Dx(1004), Dy(288)),
            rc::Grid(IDC_PA_LOWER_GRID, VerseGrid(), Dx(10), Dy(120), Dx(1004), Dy(288)),
            // The rule tree and the rule being run.
            rc::Control(u"", IDC_PA_RULE_TREE, CtlClass::TreeView, kTreeStyle, Dx(10), Dy(a), Dx(410), Dy(170)),
            rc::Control(u"", IDC_PA_INFO_LINE, CtlClass::RichEdit, ES_MULTILINE | WS_VSCROLL, Dx(L), Dy(a),
                        Dx(590), Dy(65)),
            Button(u"Cancel", IDC_PA_CANCEL, 10, a + 175, 60, 20),
            rc::Control(u"", IDC_PA_ACCESS_CODE, CtlClass::Static, SS_NOTIFY, Dx(1), Dy(a + 175), Dx(10),
                        Dy(20)),
            rc::LText(u"Rule Type:", IDC_PA_RULE_TYPE_LABEL, Dx(65), Dy(a + 177), Dx(60), Dy(15)),
            rc::EditText(IDC_PA_RULE_TYPE_FIELD, Dx(127), Dy(a + 175), Dx(140), Dy(20), ES_AUTOHSCROLL | ES_READONLY),
            rc::LText(u"Group:", IDC_PA_GROUP_LABEL, Dx(270), Dy(a + 177), Dx(35), Dy(15)),
            rc::EditText(IDC_PA_GROUP_FIELD, Dx(308), Dy(a + 175), Dx(30), Dy(20), ES_AUTOHSCROLL | ES_READONLY),
            rc::LText(u"Rule:", IDC_PA_RULE_LABEL, Dx(340), Dy(a + 177), Dx(35), Dy(15)),
            rc::EditText(IDC_PA_RULE_FIELD, Dx(380), Dy(a + 175), Dx(30), Dy(20), ES_AUTOHSCROLL | ES_READONLY),
            // The analyzer's passage and stages.
            Button(u"Passage", IDC_PA_PASSAGE, 10, a + 198, 60, 20),
            rc::EditText(IDC_PA_PASSAGE_TEXT, Dx(80), Dy(a + 198), Dx(220), Dy(20), ES_AUTOHSCROLL | ES_READONLY),
            Button(u"Stage 1", IDC_PA_STAGE1, 310, a + 198, 60, 20),
            Button(u"Stage 2", IDC_PA_STAGE2, 380, a + 198, 60, 20),
            Button(u"Stage 3", IDC_PA_STAGE3, 450, a + 198, 60, 20),
            // The editing block.
            Button(u"Analyze", IDC_PA_ANALYZE, L, b, 90, 23),
            Button(u"Insert a Structure", IDC_PA_INSERT_A_STRUCTURE, L, b + 25, 90, 23),
            Button(u"Episode", IDC_PA_EPISODE, L, b + 50, 90, 23),
            Button(u"Paragraph", IDC_PA_PARAGRAPH, L, b + 75, 90, 23),
            Button(u"Proposition", IDC_PA_PROPOSITION, L, b + 100, 90, 23),
            Button(u"Subordinate Prop", IDC_PA_SUBORDINATE_PROP, L, b + 125, 90, 23),
            Button(u"Generate", IDC_PA_GENERATE, L + 95, b, 53, 23),
            Button(u"Save", IDC_PA_SAVE, L + 95, b + 25, 53, 23).Hidden(),
            Button(u"Ontology", IDC_PA_ONTOLOGY, L + 95, b + 25, 53, 23),
            Button(u"NP", IDC_PA_NP, L + 95, b + 50, 53, 23),
            Button(u"VP", IDC_PA_VP, L + 95, b + 75, 53, 23),
            Button(u"AdjP", IDC_PA_ADJP, L + 95, b + 100, 53, 23),
            Button(u"AdvP", IDC_PA_ADVP, L + 95, b + 125, 53, 23),
            Button(u"Complex Pairings", IDC_PA_COMPLEX_PAIRINGS, L + 153, b, 97, 23),
            Button(u"Insert Word", IDC_PA_INSERT_WORD, L + 153, b + 25, 97, 23),
            Button(u"Delete Words", IDC_PA_DELETE_WORDS, L + 153, b + 50, 97, 23),
            Button(u"Move Words", IDC_PA_MOVE_WORDS, L + 153, b + 75, 97, 23),
            Button(u"Replace Word", IDC_PA_REPLACE_WORD, L + 153, b + 100, 97, 23),
            Button(u"Search Grammar", IDC_PA_SEARCH_GRAMMAR, L + 153, b + 125, 97, 23),
            // Their pictures come with the view (211 and 212).
            Button(u"", IDC_PA_COPY, L + 265, b, 23, 23),
            Button(u"", IDC_PA_PASTE, L + 300, b, 23, 23),
            Button(u"Senses", IDC_PA_SENSES, L + 255, b + 25, 80, 23),
            Button(u"Features", IDC_PA_FEATURES, L + 255, b + 50, 80, 23),
            Button(u"Search Verses", IDC_PA_SEARCH_VERSES, L + 255, b + 75, 80, 23),
            Button(u"Thing List", IDC_PA_THING_LIST, L + 255, b + 100, 80, 23),
            Button(u"Direct Speech", IDC_PA_DIRECT_SPEECH, L + 255, b + 125, 80, 23),
            Button(u"Toggle Explicit", IDC_PA_TOGGLE_EXPLICIT, L + 255, b + 150, 80, 23),
            rc::Grid(IDC_PA_THING_LIST_GRID, ThingGrid(), Dx(L + 340), Dy(b), Dx(250), Dy(147)),
        }});
    // Built like the concept menu, with one popup around the commands. A command message brings
    // only its number, not the place clicked, so "Save only this word" relies on LastClickPoint
    // having been set before the menu opens.
    AfxRegisterMenu({.id = IDR_PA_COMPARE_MENU,
        .items = {rc::Popup(u"Popup",
            {
                rc::MenuItem(u"Replace the Saved Analysis with the New Analysis and Remove this Verse from the List",
                    ID_PA_REPLACE_SAVED_ANALYSIS),
                rc::MenuItem(u"Remove this Verse from the List of Verses with Different Analyses",
                    ID_PA_REMOVE_DIFFERENCE),
                rc::MenuItem(u"Analyze and Compare this Verse again", ID_PA_ANALYZE_AND_COMPARE_AGAIN),
                rc::MenuItem(u"Show this Verse in the Proposition Analysis View", ID_PA_SHOW_COMPARED_VERSE),
                rc::MenuItem(u"Save only this word in the Saved Analysis", ID_PA_SAVE_ONLY_THIS_WORD),
                rc::MenuItem(u"Save this Analysis as \"Analyzer's Best Analysis\" and Remove this Verse from the List",
                    ID_PA_SAVE_AS_BEST_ANALYSIS),
            })}});
}
