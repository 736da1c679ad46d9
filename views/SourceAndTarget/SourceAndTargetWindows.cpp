/*
 * Describes the dialog templates and shortcut menus of the source-and-target windows in code and
 * makes the Mappings dialog available through the opener table. RegisterSourceAndTargetWindows is
 * the entry point: it registers the templates and menus, then a factory for the window class that
 * wraps the dialog. A caller's values travel from In into the dialog before it opens, and the
 * category comes back through Out. The same wrapper serves modal and modeless use, but it owns a
 * dialog object only in the modeless case.
 */
#include "views/SourceAndTarget/SourceAndTargetWindows.h"

#include "views/SourceAndTarget/MappingsDlg.h"
#include "views/SourceAndTarget/SourceAndTargetViewIds.h"

namespace {

// The templates are handed the addresses of these designs, so they are kept at namespace scope,
// where they outlive the registering functions.
const DatatblDesign ConceptGridDesign{
    .rows = 1, .cols = 4, .headings = {u"Source Stem", u"Sense", u"Mappings", u"English Gloss"}};
const DatatblDesign StemsGridDesign{
    .cols = 4, .headings = {u"Target Stem", u"Features", u"Glosses", u"Comments"}};

// The controls share a right edge at 578 of 585 units: the grids are 7 + 571 and Cancel is 528 +
// 50. A new button in the bottom row has to fit between its neighbours. "Skip this Word" and
// "Man's Name" start hidden; SetUp tells the dialog through m_showSkipButton whether skipping is
// offered.
void RegisterMappingsTemplate()
{
    using D = CMappingsDlg;
    AfxRegisterTemplate({.id = D::IDD,
        .caption = u"Mappings",
        .cx = 585,
        .cy = 306,
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME | DS_SETFONT,
        .controls = {
            rc::Grid(D::IDC_CONCEPT_GRID, &ConceptGridDesign, 7, 7, 571, 30),
            rc::Control(u"", D::IDC_VERSE_TEXT, CtlClass::RichEdit,
                WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_READONLY | WS_VSCROLL, 7, 40, 571, 26),
            rc::LText(u"Right Click on a Target Stem to Edit that Stem", D::IDC_RIGHT_CLICK_LABEL, 7, 69, 170, 8),
            rc::Grid(D::IDC_STEMS_GRID, &StemsGridDesign, 7, 80, 571, 196),
            rc::DefPushButton(u"New Target Stem", D::IDC_NEW_TARGET_STEM, 7, 284, 70, 14),
            rc::PushButton(u"See all Occurrences of Concept", D::IDC_SEE_OCCURRENCES, 82, 284, 110, 14),
            rc::ComboBox(D::IDC_LETTER, 197, 284, 40, 120,
                CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP),
            rc::PushButton(u"Search Glosses", D::IDC_SEARCH_GLOSSES, 242, 284, 60, 14),
            rc::PushButton(u"Skip this Word", D::IDC_SKIP_WORD, 307, 284, 60, 14).Hidden(),
            rc::PushButton(u"Man's Name", D::IDC_MANS_NAME, 372, 284, 60, 14).Hidden(),
            rc::PushButton(u"OK", IDOK, 460, 284, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 528, 284, 50, 14),
        }});
}

// The four widths belong to the four headings in order, so a column added here needs an entry in
// both lists.
const DatatblDesign ViewConceptsDesign{.cols = 4,
    .headings = {u"Concept Stems", u"Senses", u"Mappings", u"English Glosses"},
    .widths = {150, 50, 100, 600}};
const DatatblDesign ViewStemsDesign{.cols = 4, .headings = {u"Target Stems", u"Features", u"Glosses", u"Comments"}};

// The grids and the tree are placed afresh at run time for the monitor.
// The commands whose windows are not there yet are greyed.
void RegisterSourceAndTargetViewTemplate()
{
    // Other trees share this picture; whichever registered it first serves.
    if (!AfxHasBitmap(IDB_ST_TREE_IMAGES))
        AfxRegisterBitmap(IDB_ST_TREE_IMAGES, 12, 12,
            [](CDC& dc, int cx, int cy) { dc.FillSolidRect(0, 0, cx, cy, RGB(255, 255, 255)); });
    // The concepts grid and the tree are given the same rectangle. The tree's style lacks
    // WS_VISIBLE, so it stays hidden until ShowConceptDisplay swaps the two. The upper pair ends
    // at 28 + 125 = 153 and the stems grid starts at 158, which leaves a gap of 5 units. WS_GROUP
    // on "Hierarchy" starts the radio group that "List" belongs to.
    AfxRegisterTemplate({.id = IDD_SOURCE_AND_TARGET_FORM,
        .caption = u"",
        .cx = 881,
        .cy = 291,
        .style = WS_CHILD | DS_SETFONT,
        .controls = {
            rc::RText(u"Semantic Category", IDC_ST_CATEGORY_LABEL, 4, 2, 64, 8),
            rc::ComboBox(IDC_ST_CATEGORY, 72, 0, 90, 200, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
            rc::ComboBox(IDC_ST_SOURCE_LETTER, 166, 0, 30, 300, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
            rc::PushButton(u"Lexical Text", IDC_ST_LEXICAL_TEXT, 200, 0, 50, 11),
            rc::LText(u"Entire New Testament", IDC_ST_TEXT_RANGE, 254, 2, 112, 8),
            // "Hierarchy" wide enough for its word, "List" after it.
            rc::RadioButton(u"Hierarchy", IDC_ST_HIERARCHY, 370, 1, 46, 10, WS_GROUP),
            rc::RadioButton(u"List", IDC_ST_LIST, 418, 1, 28, 10),
            rc::PushButton(u"Setup", IDC_ST_SETUP, 450, 0, 40, 11),
            // The second row clears the first row's combo boxes, which stand
            // taller than its buttons; its letter box, above no combo box,
            // rises so as to clear the grids below.
            rc::PushButton(u"New Target Stem", IDC_ST_NEW_TARGET_STEM, 4, 14, 64, 11),
            rc::PushButton(u"New Source Concept", IDC_ST_NEW_SOURCE_CONCEPT, 72, 14, 74, 11),
            rc::PushButton(u"Concept Subsets", IDC_ST_CONCEPT_SUBSETS, 150, 14, 62, 11),
            rc::PushButton(u"Enter a Set of Target Stems", IDC_ST_ENTER_STEM_SET, 216, 14, 98, 11),
            rc::ComboBox(IDC_ST_TARGET_LETTER, 318, 11, 30, 300,
                CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP),
            rc::PushButton(u"Export Concepts", IDC_ST_EXPORT_CONCEPTS, 352, 14, 62, 11),
            rc::Grid(IDC_ST_CONCEPTS_GRID, &ViewConceptsDesign, 7, 28, 867, 125),
            rc::Control(u"", IDC_ST_CONCEPT_TREE, CtlClass::TreeView,
                WS_CHILD | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, 7, 28, 867, 125),
            rc::Grid(IDC_ST_STEMS_GRID, &ViewStemsDesign, 7, 158, 867, 125),
        }});
}

// Each menu wraps its commands in a single popup, because a shortcut menu is shown from a popup
// and not from the top level of a menu. The first menu acts on a concept, the second on a target
// stem.
void RegisterSourceAndTargetMenus()
{
    AfxRegisterMenu({.id = IDR_ST_CONCEPT_MENU,
        .items = {rc::Popup(u"Concept",
            {
                rc::MenuItem(u"Map this Concept to Target Entries", ID_ST_MAP_CONCEPT),
                rc::MenuItem(u"Edit this Concept's Collocation Correction Rule (Show all occurrences of Concept)",
                    ID_ST_CONCEPT_OCCURRENCES),
                rc::MenuItem(u"Display Transfer Rules associated with this Concept", ID_ST_CONCEPT_TRANSFER_RULES),
                rc::MenuItem(u"Display Lexical Information for this Concept", ID_ST_CONCEPT_LEXICAL_INFORMATION),
                rc::MenuItem(u"Edit this Concept's Gloss, Comment, and Brief Gloss", ID_ST_CONCEPT_GLOSS),
                rc::MenuItem(u"Edit this Concept's Mappings", ID_ST_CONCEPT_MAPPINGS),
                rc::MenuItem(u"Edit this Source Word", ID_ST_EDIT_SOURCE_WORD),
                rc::MenuItem(u"Delete this Source Word", ID_ST_DELETE_SOURCE_WORD),
                rc::MenuItem(u"Edit this Concept's Semantic Complexity Level", ID_ST_CONCEPT_LEVEL),
                rc::MenuItem(u"Display this Concept's Theta Grid Adjustment Rule", ID_ST_THETA_GRID_RULE),
                rc::MenuItem(u"Edit this Concept's Argument Structure", ID_ST_ARGUMENT_STRUCTURE),
                rc::MenuItem(u"Edit this Concept's Exhaustive List", ID_ST_EXHAUSTIVE_LIST),
                rc::MenuItem(u"Find this Concept in the Hierarchy", ID_ST_FIND_IN_HIERARCHY),
                rc::MenuItem(u"Search the Semantic Representations for this Concept", ID_ST_SEARCH_CONCEPT),
                rc::MenuItem(u"Correct the Source to Target Mappings", ID_ST_CORRECT_MAPPINGS),
            })}});
    AfxRegisterMenu({.id = IDR_ST_STEM_MENU,
        .items = {rc::Popup(u"Stem",
            {
                rc::MenuItem(u"Edit this Target Stem", ID_ST_EDIT_TARGET_STEM),
                rc::MenuItem(u"Edit this Stem's Features", ID_ST_EDIT_STEM_FEATURES),
                rc::MenuItem(u"Edit this Stem's Gloss and Comments", ID_ST_EDIT_STEM_GLOSS),
                rc::MenuItem(u"Display all the Concepts to which this Stem is Mapped", ID_ST_CONCEPTS_OF_STEM),
                rc::MenuItem(u"Display all the Concept Stems", ID_ST_ALL_CONCEPTS),
                rc::MenuItem(u"Delete this Target Stem", ID_ST_DELETE_TARGET_STEM),
            })}});
}

// OpenerWindow::Mappings.
class CMappingsWindow : public COpenedWindow {
public:
    // A modeless window may still be open here and has to be destroyed while its C++ object
    // exists. If the user has closed it already, the handle is null and nothing is left to do.
    ~CMappingsWindow() override
    {
        if (m_dialog && m_dialog->GetSafeHwnd())
            m_dialog->DestroyWindow();
    }
    // Opens the dialog modeless. While its window exists a further call only reports success: the
    // open dialog keeps its values and In is not read again. Once the window is closed, the next
    // call replaces the old object.
    BOOL Create(CWnd* owner) override
    {
        if (m_dialog && m_dialog->GetSafeHwnd())
            return TRUE;
        // Each opening starts afresh with the values handed over.
        m_dialog = CMappingsDlg::ForOwner(owner);
        // The values must be in place before Create, which runs the dialog's initialisation.
        SetUp(*m_dialog);
        return m_dialog->Create();
    }
    // The dialog lives only for this call, so m_dialog and Window() are not involved. The category
    // is handed back whatever the answer, Cancel included. A skipped word returns SkipWordAnswer,
    // 3, which differs from IDOK, 1, and IDCANCEL, 2.
    INT_PTR DoModal(CWnd* parent) override
    {
        CMappingsDlg dialog(parent);
        SetUp(dialog);
        const INT_PTR answer = dialog.DoModal();
        Out.category = dialog.m_category;
        return dialog.m_skipped ? SkipWordAnswer : answer;
    }
    CWnd* Window() override { return m_dialog.get(); }
    // For modeless use, where no return value carries the result. The dialog object outlasts its
    // window, so the category can still be read after closing; if Create was never called, Out
    // stays as it was.
    void CollectResults() override
    {
        if (m_dialog)
            Out.category = m_dialog->m_category;
    }

private:
    // Shared by Create and DoModal so that both start from the same values. Only mode 1 offers the
    // skip button.
    void SetUp(CMappingsDlg& dialog)
    {
        dialog.m_pDoc = In.doc;
        dialog.m_category = In.category;
        dialog.m_concept = In.text;
        dialog.m_showSkipButton = In.mode == 1;
    }
    std::unique_ptr<CMappingsDlg> m_dialog;
};

}  // namespace

void RegisterSourceAndTargetWindows()
{
    // A second call skips the templates and menus but registers the opener again.
    static bool templates = false;
    if (!templates) {
        RegisterMappingsTemplate();
        RegisterSourceAndTargetViewTemplate();
        RegisterSourceAndTargetMenus();
        templates = true;
    }
    // The factory makes a new wrapper on each call. The conversion to the base pointer is written
    // out because the lambda's return type is deduced from it.
    CWindowOpeners::Register(OpenerWindow::Mappings,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CMappingsWindow>()); });
}
