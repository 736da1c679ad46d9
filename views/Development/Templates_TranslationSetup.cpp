// The pages of the development setup sheet: Fonts (321), Views (322),
// Colors (323) and Hide Features (360).
#include "platform/ui.h"
#include "views/Development/DevelopmentResources.h"
#include "views/Development/TranslationSetupIds.h"

namespace {

// Describes four equally sized setup pages as data and registers each under its own id. The
// constants and small builders at the top hold what the pages share: size, style, number boxes
// with their spins, and grid designs. Controls are listed in an order that matters, because a spin
// attaches itself to the control before it and a radio group runs on until the next control marked
// as a group start. RegisterDevelopmentSetupTemplates calls the four page functions in turn.
constexpr int kPageCx = 327, kPageCy = 210;
constexpr DWORD kPageStyle = WS_CHILD | WS_CAPTION | DS_SETFONT;
// Read-only, so the number changes through the spin beside it and cannot be typed.
constexpr DWORD kNumberBox = ES_READONLY | ES_CENTER | WS_BORDER;
// UDS_AUTOBUDDY takes the control just before the spin as its partner, and UDS_SETBUDDYINT writes
// the spin's position there as text. Putting another control between the two would attach the spin
// to the wrong one.
constexpr DWORD kBuddySpin = UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS;

// One design serves the sample grid and the five color swatches of the Colors page, so a change
// here alters all six. It is static because the grids receive a pointer, which must stay valid
// after the function returns.
const DatatblDesign* OneCell()
{
    static const DatatblDesign design{.rows = 1, .cols = 1};
    return &design;
}

const DatatblDesign* FeatureGrid()
{
    // The headings and widths run parallel to the columns: a change to cols needs the same change
    // in both lists. The first column has no heading. No row count is set here, unlike in OneCell.
    static const DatatblDesign design{.cols = 4, .headings = {u"", u"Syntactic Category", u"Feature Name", u"   Feature Values"},
        .widths = {34, 110, 140, 300}};
    return &design;
}

// The caller passes the right edge of the number box as x, so that the two touch: a box at 91 with
// width 20 gets its spin at 111, and the narrower target box at 219 with width 16 gets it at 235.
DialogControl NumberSpin(int id, int x, int y)
{
    return rc::Control(u"", id, CtlClass::UpDown, kBuddySpin, x, y, 10, 12);
}

void RegisterFontsPage()
{
    // Each number box stands directly before its spin, which the automatic pairing relies on. The
    // two height bars follow the same rule, but their spins are written out in full because they
    // are 14 high and not the 12 that NumberSpin gives. Both "English:" labels have their own ids,
    // so their text can be changed at run time, while the other labels share IDC_STATIC.
    AfxRegisterTemplate({.id = IDD_DS_FONTS_PAGE,
        .caption = u"Fonts",
        .cx = kPageCx,
        .cy = kPageCy,
        .style = kPageStyle,
        .controls = {
            rc::GroupBox(u"Font Sizes in Semantic Representations", IDC_STATIC, 7, 7, 243, 62),
            rc::LText(u"Linear View:", IDC_STATIC, 13, 25, 44, 8),
            rc::RText(u"English:", IDC_DS_LINEAR_SOURCE_LABEL, 57, 25, 32, 8),
            rc::EditText(IDC_DS_LINEAR_SOURCE, 91, 23, 20, 12, kNumberBox),
            NumberSpin(IDC_DS_LINEAR_SOURCE_SPIN, 111, 23),
            rc::RText(u"Features:", IDC_STATIC, 123, 25, 34, 8),
            rc::EditText(IDC_DS_LINEAR_FEATURES, 159, 23, 20, 12, kNumberBox),
            NumberSpin(IDC_DS_LINEAR_FEATURES_SPIN, 179, 23),
            rc::RText(u"Target:", IDC_STATIC, 191, 25, 26, 8),
            rc::EditText(IDC_DS_LINEAR_TARGET, 219, 23, 16, 12, kNumberBox),
            NumberSpin(IDC_DS_LINEAR_TARGET_SPIN, 235, 23),
            rc::LText(u"Tree View:", IDC_STATIC, 13, 47, 44, 8),
            rc::RText(u"English:", IDC_DS_TREE_SOURCE_LABEL, 57, 47, 32, 8),
            rc::EditText(IDC_DS_TREE_SOURCE, 91, 45, 20, 12, kNumberBox),
            NumberSpin(IDC_DS_TREE_SOURCE_SPIN, 111, 45),
            rc::RText(u"Features:", IDC_STATIC, 123, 47, 34, 8),
            rc::EditText(IDC_DS_TREE_FEATURES, 159, 45, 20, 12, kNumberBox),
            NumberSpin(IDC_DS_TREE_FEATURES_SPIN, 179, 45),
            rc::RText(u"Target:", IDC_STATIC, 191, 47, 26, 8),
            rc::EditText(IDC_DS_TREE_TARGET, 219, 45, 16, 12, kNumberBox),
            NumberSpin(IDC_DS_TREE_TARGET_SPIN, 235, 45),
            rc::LText(u"Font Size of Target Text at Top of Screen:", IDC_STATIC, 13, 80, 150, 8),
            rc::EditText(IDC_DS_TOP_TEXT, 167, 78, 20, 12, kNumberBox),
            NumberSpin(IDC_DS_TOP_TEXT_SPIN, 187, 78),
            rc::LText(u"Font Size of Embedded Glosses in Text:", IDC_STATIC, 13, 98, 150, 8),
            rc::EditText(IDC_DS_GLOSS_SIZE, 167, 96, 20, 12, kNumberBox),
            NumberSpin(IDC_DS_GLOSS_SIZE_SPIN, 187, 96),
            rc::PushButton(u"Target Font", IDC_DS_TARGET_FONT, 13, 117, 60, 14),
            rc::EditText(IDC_DS_TARGET_FONT_TEXT, 78, 118, 169, 12, ES_READONLY | ES_AUTOHSCROLL | WS_BORDER),
            rc::CheckBox(u"Embed Glosses in Target Text", IDC_DS_EMBED_GLOSSES, 13, 137, 140, 10).Hidden(),
            rc::PushButton(u"Target Alphabetizing Character Sequence", IDC_DS_ALPHABETIZING, 13, 152, 160, 14),
            rc::PushButton(u"Lexicon and Ontology Setup", IDC_DS_LEXICON_SETUP, 13, 172, 160, 14),
            rc::LText(u"Height of Window at Top of Screen for Target Text:", IDC_STATIC, 255, 7, 68, 24),
            rc::CText(u"Single Sentence:", IDC_STATIC, 253, 32, 34, 16),
            rc::CText(u"Entire Verse:", IDC_STATIC, 289, 32, 34, 16),
            // The bars grow downwards from their top as their heights change,
            // so each spin sits level with its bar's top, on its outer side.
            rc::Control(u"", IDC_DS_SINGLE_SENTENCE_BAR, CtlClass::RichEdit, ES_READONLY | WS_BORDER, 263, 49, 17, 31),
            rc::Control(u"", IDC_DS_SINGLE_SENTENCE_SPIN, CtlClass::UpDown, kBuddySpin, 252, 49, 10, 14),
            rc::Control(u"", IDC_DS_ENTIRE_VERSE_BAR, CtlClass::RichEdit, ES_READONLY | WS_BORDER, 281, 49, 17, 55),
            rc::Control(u"", IDC_DS_ENTIRE_VERSE_SPIN, CtlClass::UpDown, kBuddySpin, 299, 49, 10, 14),
        }});
}

void RegisterViewsPage()
{
    // Group() on the first radio button of a set starts a group, and on the control after the set
    // it ends it. Without it on the brief glosses box and on Edit Names, the sets before them
    // would run on into those controls. The hidden constituent order controls keep their places at
    // the bottom of the page, and their six radio buttons form a group of their own.
    AfxRegisterTemplate({.id = IDD_DS_VIEWS_PAGE,
        .caption = u"Views",
        .cx = kPageCx,
        .cy = kPageCy,
        .style = kPageStyle,
        .controls = {
            rc::GroupBox(u"Initial View", IDC_STATIC, 7, 7, 150, 40),
            rc::RadioButton(u"Linear View", IDC_DS_LINEAR_VIEW, 15, 19, 100, 10).Group().TabStop(),
            rc::RadioButton(u"Tree View", IDC_DS_TREE_VIEW, 15, 32, 100, 10),
            rc::GroupBox(u"Screen Arrangement", IDC_STATIC, 165, 7, 155, 40),
            rc::RadioButton(u"Standard Arrangement", IDC_DS_STANDARD, 173, 19, 140, 10).Group().TabStop(),
            rc::RadioButton(u"Wide Screen Arrangement", IDC_DS_WIDE_SCREEN, 173, 32, 140, 10),
            rc::CheckBox(u"Show Concept Brief Glosses in Analysis", IDC_DS_BRIEF_GLOSSES, 15, 56, 290, 10).Group(),
            rc::CheckBox(u"Show Target Glosses in Analysis and Grammar Rules", IDC_DS_TARGET_GLOSSES, 15, 70, 290, 10),
            rc::CheckBox(u"After Editing a Rule, Prompt for Comments", IDC_DS_PROMPT_COMMENTS, 15, 84, 290, 10),
            rc::GroupBox(u"Syntactic / Semantic Names", IDC_STATIC, 7, 100, 313, 55),
            rc::RadioButton(u"Always use Syntactic Names (e.g., Noun, Verb, Adjective, ...)", IDC_DS_SYNTACTIC_NAMES,
                15, 113, 290, 10).Group().TabStop(),
            rc::RadioButton(u"Use Semantic Names where appropriate (e.g., Object, Event, Attribute, ...)",
                IDC_DS_SEMANTIC_NAMES, 15, 126, 290, 10),
            rc::PushButton(u"Edit Names", IDC_DS_EDIT_NAMES, 262, 137, 50, 14).Group(),
            rc::GroupBox(u"Initial Constituent Order", IDC_STATIC, 7, 160, 313, 43).Hidden(),
            rc::CheckBox(u"Linear View", IDC_DS_LINEAR_OPTION, 15, 172, 70, 10).Group().Hidden(),
            rc::CheckBox(u"Tree View", IDC_DS_TREE_OPTION, 90, 172, 70, 10).Hidden(),
            rc::RadioButton(u"SVO", IDC_DS_SVO, 15, 187, 40, 10).Group().Hidden(),
            rc::RadioButton(u"SOV", IDC_DS_SOV, 60, 187, 40, 10).Hidden(),
            rc::RadioButton(u"VSO", IDC_DS_VSO, 105, 187, 40, 10).Hidden(),
            rc::RadioButton(u"VOS", IDC_DS_VOS, 150, 187, 40, 10).Hidden(),
            rc::RadioButton(u"OVS", IDC_DS_OVS, 195, 187, 40, 10).Hidden(),
            rc::RadioButton(u"OSV", IDC_DS_OSV, 240, 187, 40, 10).Hidden(),
        }});
}

void RegisterColorsPage()
{
    // The rule number and its spin stay next to each other for the pairing. Each small grid is a
    // color swatch of 16 by 11, with its caption starting at 28 and two units lower, so a swatch
    // and its caption must be moved together. The first three swatches are 15 units apart; a step
    // of 20 sets the last two off from them.
    AfxRegisterTemplate({.id = IDD_DS_COLORS_PAGE,
        .caption = u"Colors",
        .cx = kPageCx,
        .cy = kPageCy,
        .style = kPageStyle,
        .controls = {
            rc::LText(u"Color Rule:", IDC_STATIC, 7, 10, 40, 8),
            rc::EditText(IDC_DS_RULE_NUMBER, 48, 8, 20, 12, kNumberBox),
            NumberSpin(IDC_DS_RULE_SPIN, 68, 8),
            rc::PushButton(u"Features", IDC_DS_FEATURES, 90, 7, 50, 14),
            rc::PushButton(u"Colors", IDC_DS_COLORS, 145, 7, 50, 14),
            rc::PushButton(u"Clear this Color", IDC_DS_CLEAR_COLOR, 200, 7, 70, 14),
            rc::Grid(IDC_DS_SAMPLE_GRID, OneCell(), 7, 27, 150, 18),
            rc::EditText(IDC_DS_DESCRIPTION, 7, 50, 313, 62, ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_BORDER),
            rc::Grid(IDC_DS_PRIMITIVES_GRID, OneCell(), 7, 120, 16, 11),
            rc::LText(u"Semantic Primitives", IDC_STATIC, 28, 122, 120, 8),
            rc::Grid(IDC_DS_MOLECULES_GRID, OneCell(), 7, 135, 16, 11),
            rc::LText(u"Semantic Molecules", IDC_STATIC, 28, 137, 120, 8),
            rc::Grid(IDC_DS_COMPLEX_GRID, OneCell(), 7, 150, 16, 11),
            rc::LText(u"Complex Lexemes", IDC_STATIC, 28, 152, 120, 8),
            rc::Grid(IDC_DS_INACTIVE_GRID, OneCell(), 7, 170, 16, 11),
            rc::LText(u"Color of Verbs and Adjectives with Inactive Theta Grid Adjustment Rules", IDC_STATIC, 28,
                172, 292, 8),
            rc::Grid(IDC_DS_UNMAPPED_GRID, OneCell(), 7, 185, 16, 11),
            rc::LText(u"Color of Unmapped Words", IDC_STATIC, 28, 187, 200, 8),
        }});
}

void RegisterFeaturesPage()
{
    // The grid fills the rest of the page up to a margin of 7: 7 + 313 is 320 of 327 across, and
    // 33 + 170 is 203 of 210 down. A change to the page size therefore needs new numbers here, as
    // they are not worked out from kPageCx and kPageCy.
    AfxRegisterTemplate({.id = IDD_DS_FEATURES_PAGE,
        .caption = u"Hide Features",
        .cx = kPageCx,
        .cy = kPageCy,
        .style = kPageStyle,
        .controls = {
            rc::CheckBox(u"Hide All the Features in the Semantic Representations", IDC_DS_HIDE_ALL, 7, 7, 290, 10),
            rc::LText(u"Select the Features you want hidden in your grammar because they are irrelevant:",
                IDC_STATIC, 7, 22, 313, 8),
            rc::Grid(IDC_DS_FEATURE_GRID, FeatureGrid(), 7, 33, 313, 170),
        }});
}

}  // namespace

// The page functions are local to their namespace, so other code registers the pages through this
// function. A new page needs its call added here. The calls do not depend on each other's results.
void RegisterDevelopmentSetupTemplates()
{
    RegisterFontsPage();
    RegisterViewsPage();
    RegisterColorsPage();
    RegisterFeaturesPage();
}
