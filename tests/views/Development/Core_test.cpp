// The development view's set-up: its options from the settings, its fonts,
// the arrangement of its controls and the tools it cannot open yet.
#include "tests/views/Development/DevelopmentViewFixture.h"
#include "tests/views/Development/FakeToolWindow.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// A tool window that never makes a window: enough to make its kind available.
class NoWindowTool : public COpenedWindow {
public:
    // The kind counts as available because a maker is registered for it, so this FALSE does not
    // matter to a test that looks only at whether a button is enabled.
    BOOL Create(CWnd*) override { return FALSE; }
    CWnd* Window() override { return nullptr; }
};

// Left, top, right and bottom of a control in the view.
std::vector<int> PlaceOf(CSystemDevelopmentView* view, UINT id)
{
    // GetWindowRect gives screen coordinates. Converting them to the view's client area makes the
    // expected numbers independent of where the frame window stands on the screen.
    CRect r;
    view->GetDlgItem(id)->GetWindowRect(&r);
    view->ScreenToClient(&r);
    return {r.left, r.top, r.right, r.bottom};
}

// A tool window with two fields, 1001 and 1003, shown when it is made.
constexpr UINT kTwoFieldTool = 64201;

class TwoFieldTool : public COpenedWindow {
public:
    BOOL Create(CWnd* owner) override
    {
        // The template is registered first because Create below finds it by its number alone. Its
        // positions and sizes are in dialog units, not pixels.
        AfxRegisterTemplate({.id = kTwoFieldTool, .caption = u"Tool", .cx = 120, .cy = 50,
            .controls = {rc::EditText(1001, 7, 7, 100, 14), rc::EditText(1003, 7, 27, 100, 14)}});
        if (!m_dialog.Create(kTwoFieldTool, owner))
            return FALSE;
        // A modeless dialog whose template does not ask to be visible stays hidden after Create,
        // so it is shown here before a test gives focus to its fields.
        m_dialog.ShowWindow(SW_SHOW);
        return TRUE;
    }
    CWnd* Window() override { return &m_dialog; }

private:
    // Held by value, so the pointer from Window() is good only as long as this tool object lives.
    CDialog m_dialog;
};

}  // namespace

class DevelopmentCoreTest : public DevelopmentViewTest {
protected:
    CString Caption(CWnd& view, UINT id)
    {
        CString text;
        view.GetDlgItemText(id, text);
        return text;
    }
};

TEST_F(DevelopmentCoreTest, SetupDigitsGiveTheViewsOptions)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    struct Case {
        const char16_t* setup;
        int tree, linear, treeOrder, order, names, arrangement, brief, prompt;
    };
    // Counted from 0, digits 0 to 6 fill the columns from tree to brief in order, digit 7 has no
    // column, and digit 8 is prompt. So "011310101" gives order 3 from digit 3, and brief 1 and
    // prompt 1 from digits 6 and 8, on either side of the 0 at digit 7.
    const Case cases[] = {
        {u"1", 1, 0, 0, 0, 0, 0, 0, 0},               // one digit: the rest are "0"
        {u"000000110#12^", 0, 0, 0, 0, 0, 0, 1, 0},   // digit 7 is the document's
        {u"000020000", 0, 0, 0, 0, 0, 0, 0, 0},       // a check digit counts only as "1"
        {u"000002", 0, 0, 0, 0, 0, 2, 0, 0},          // a number digit is its value
        {u"011310101", 0, 1, 1, 3, 1, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.setup).ToUtf8());
        // One view serves all the cases, so each call has to overwrite what the call before it
        // left. The tree option, for example, is 1 after the first case and must be back at 0
        // after the second.
        view->ReadDevelopmentSetup(c.setup);
        EXPECT_EQ(view->m_showTree, c.tree);
        EXPECT_EQ(view->m_linearConstituentOrder, c.linear);
        EXPECT_EQ(view->m_treeConstituentOrder, c.treeOrder);
        EXPECT_EQ(view->m_constituentOrder, c.order);
        EXPECT_EQ(view->m_fullCategoryNames, c.names);
        EXPECT_EQ(view->m_screenArrangement, c.arrangement);
        EXPECT_EQ(view->m_showBriefGlosses, c.brief);
        EXPECT_EQ(view->m_promptForComments, c.prompt);
    }
}

TEST_F(DevelopmentCoreTest, FontSizesComeFromTheSetupOrTheProject)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    CQM1Doc& doc = *m_doc;
    ASSERT_TRUE(doc.SetDevelopmentSetup(u"000000000"));
    std::array<int, 11> sizes = view->ReadDisplayFontSizes();
    const int greek = doc.GetSourceFontSize(1), hebrew = doc.GetSourceFontSize(0);
    const int english = doc.GetSourceFontSize(5), target = doc.GetTargetFontSize(FALSE, CString());
    // With no "#" part after the digits, every size takes its default. Places 0 to 3 (Greek,
    // Hebrew, 10, target) are repeated in places 4 to 7, then the English size stands twice and 12
    // comes last.
    EXPECT_EQ(sizes, (std::array<int, 11>{greek, hebrew, 10, target, greek, hebrew, 10, target, english, english, 12}));
    // Only the first field given: the others keep their defaults.
    ASSERT_TRUE(doc.SetDevelopmentSetup(u"000000000#14^"));
    // The array is a copy, so it must be fetched again after the setup changes. The "14" before
    // the first "^" lands in place 0.
    sizes = view->ReadDisplayFontSizes();
    EXPECT_EQ(sizes[0], 14);
    EXPECT_EQ(sizes[1], hebrew);
    EXPECT_EQ(sizes[10], 12);
    // Fonts are made without a complaint.
    m_script.ClearMessages();
    // Earlier messages were just cleared, so a message found after this call can only come from
    // making the fonts.
    view->CreateDisplayFonts();
    EXPECT_TRUE(m_script.Messages().empty());
    // The grammar tree's items can be read: 8 points at 96 DPI are about
    // 11 pixels, not the 1 pixel of the stored "-11".
    LOGFONT tree{};
    ASSERT_TRUE(view->m_grammarTreeArialFont.GetLogFont(&tree));
    // A negative lfHeight is a character height in pixels, so a larger font has a smaller number.
    // 8 points at 96 DPI are 8 * 96 / 72 = 10.67 pixels; the bound of -10 accepts that rounded
    // either way and refuses -1.
    EXPECT_LE(tree.lfHeight, -10);
}

TEST_F(DevelopmentCoreTest, RowsAreAsHighAsTheirLines)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    view->m_showTree = 0;
    // Row 0 has to exist before its height can be set and read back.
    view->m_structureGrid.GetRows().SetCount(5);
    m_doc->ShowTargetGlosses = FALSE;
    view->ComputeGridLayout();
    // These heights are results of ComputeGridLayout, so they are read only after it has run. The
    // copies are used again after the second call below, which therefore must not change the three
    // heights when glosses are switched on.
    const int A = view->m_sourceLineHeight, B = view->m_labelLineHeight, C = view->m_targetLineHeight;
    EXPECT_GT(A, 0);
    EXPECT_GT(B, 0);
    EXPECT_GT(C, 0);
    EXPECT_EQ(view->m_glossLineHeight, 0);
    // The 10 is fixed space added once per row, not once per line. With line heights of 20, 14 and
    // 18 the row would be 62 high, and 82 once a gloss line of 20 is added.
    EXPECT_EQ(static_cast<int>(view->m_structureGrid.GetGrid()->GetRowHeight(0)), A + B + C + 10);
    // Target glosses add a line as high as the source line.
    m_doc->ShowTargetGlosses = TRUE;
    view->ComputeGridLayout();
    EXPECT_EQ(static_cast<int>(view->m_structureGrid.GetGrid()->GetRowHeight(0)), 2 * A + B + C + 10);
    m_doc->ShowTargetGlosses = FALSE;
}

TEST_F(DevelopmentCoreTest, ControlsAreArrangedForTheScreen)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    // Property 4 is the height of the top window outside single-sentence mode. With 100 the window
    // runs from 32 to 132, and the grid starts 4 pixels below it, at 136, in both arrangements. It
    // must be stored before ArrangeControls reads it.
    ASSERT_TRUE(m_doc->SetIntProperty(4, 100));
    view->m_singleSentence = 0;
    view->m_screenArrangement = 0;
    view->ArrangeControls();
    // Arrangement 0 stacks the controls: the grid takes the full width from 10 to 1014, and the
    // grammar tree and saved text share the space under it, from 408 down.
    EXPECT_EQ(PlaceOf(view, IDC_DV_STRUCTURE_GRID), (std::vector<int>{10, 136, 1014, 399}));
    EXPECT_EQ(PlaceOf(view, IDC_DV_GRAMMAR_TREE), (std::vector<int>{10, 408, 516, 621}));
    EXPECT_EQ(PlaceOf(view, IDC_DV_SAVED_TEXT), (std::vector<int>{523, 408, 1014, 478}));
    EXPECT_EQ(PlaceOf(view, IDC_DV_GRAMMAR_WIZARD), (std::vector<int>{523, 520, 618, 543}));
    EXPECT_FALSE(view->m_libraryTree.IsWindowVisible());
    view->m_screenArrangement = 1;
    view->ArrangeControls();
    // Arrangement 1 uses two columns. The grid fills the left one down to 624, while the saved
    // text and the grammar tree stand above each other in the right one, which starts at 523.
    EXPECT_EQ(PlaceOf(view, IDC_DV_STRUCTURE_GRID), (std::vector<int>{10, 136, 518, 624}));
    EXPECT_EQ(PlaceOf(view, IDC_DV_GRAMMAR_TREE), (std::vector<int>{523, 136, 1014, 479}));
    EXPECT_EQ(PlaceOf(view, IDC_DV_SAVED_TEXT), (std::vector<int>{523, 32, 1014, 132}));
    // Single-sentence mode has a top window of its own height.
    ASSERT_TRUE(m_doc->SetIntProperty(3, 60));
    view->m_singleSentence = 1;
    view->ArrangeControls();
    // The height now comes from property 3 instead of property 4: 32 + 60 = 92.
    EXPECT_EQ(PlaceOf(view, IDC_DV_TARGET_TEXT), (std::vector<int>{10, 32, 518, 92}));
}

TEST_F(DevelopmentCoreTest, ToolsWithoutAWindowAreGreyed)
{
    // Both changes to the registered openers come before Open, because the buttons are greyed or
    // left enabled while the view is being set up.
    CWindowOpeners::Unregister(OpenerWindow::SearchGrammar);
    CWindowOpeners::Register(OpenerWindow::EditDeepFeatureValues,
                                [] { return std::make_unique<NoWindowTool>(); });
    CSystemDevelopmentView* view = Open();
    // Registrations are not tied to the view, so this one is taken back before the ASSERT, which
    // would leave the test early. The button keeps the state it was given during Open.
    CWindowOpeners::Unregister(OpenerWindow::EditDeepFeatureValues);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->GetDlgItem(IDC_DV_SEARCH_GRAMMAR)->IsWindowEnabled());
    // Enabled although NoWindowTool can never make a window: a registered maker is enough.
    EXPECT_TRUE(view->GetDlgItem(IDC_DV_FEATURE_SET)->IsWindowEnabled());
    // Buttons of modal dialogs stay as they are.
    EXPECT_TRUE(view->GetDlgItem(IDC_DV_EDITED_RULES_LIST)->IsWindowEnabled());
}

TEST_F(DevelopmentCoreTest, InitializationReadsTheReferenceAndActivationForgetsTheLastWindow)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    int book = 0, chapter = 0, verse = 0;
    // The reference is asked for under the current source text type, the same one the view is
    // expected to have used when it opened.
    m_doc->GetDevelopmentReference(&book, &chapter, &verse, m_doc->CurrentSourceTextType);
    EXPECT_EQ(view->m_book, book);
    EXPECT_EQ(view->m_chapter, chapter);
    EXPECT_EQ(view->m_verse, verse);
    EXPECT_EQ(view->m_runMode, 0);
    EXPECT_FALSE(view->m_referenceText.IsEmpty());
    EXPECT_EQ(view->m_imageList.GetImageCount(), 2);
    // No tool window has been opened here, so this also shows that a code whose window does not
    // exist is forgotten without harm.
    view->m_lastToolWindow = 21;
    view->OnActivateView(TRUE, view, view);
    EXPECT_EQ(view->m_lastToolWindow, 0);
    // The demo verse's clauses all have "N" or "P" as their tenth letter.
    EXPECT_FALSE(view->VerseHasAlternativeAnalyses());
}

TEST_F(DevelopmentCoreTest, ActivationGivesTheFocusToTheControlTheLastWindowNames)
{
    CWindowOpeners::Register(OpenerWindow::SearchGrammar, [] { return std::make_unique<TwoFieldTool>(); });
    // The destructor runs on every way out of the test, including an early return from a failed
    // ASSERT, so the maker does not stay registered for later tests.
    struct Unregister {
        ~Unregister() { CWindowOpeners::Unregister(OpenerWindow::SearchGrammar); }
    } unregister;
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    // Opening the window with code 21 also records that code as the last tool window. The test
    // relies on this, since it does not set m_lastToolWindow itself before the first activation.
    ASSERT_TRUE(view->OpenToolWindow(OpenerWindow::SearchGrammar, 21));
    CWnd* tool = view->m_searchGrammarDlg->Window();
    CWnd* generate = view->GetDlgItem(IDC_DV_GENERATE);
    // Code 21 names field 1003, not the window's first field.
    generate->SetFocus();
    // The focus was put on another control first, so finding it on field 1003 afterwards proves
    // that this call moved it.
    view->OnActivateView(TRUE, view, view);
    EXPECT_EQ(CWnd::GetFocus(), tool->GetDlgItem(1003));
    EXPECT_EQ(view->m_lastToolWindow, 0);
    // A code without a window of its own moves the focus nowhere.
    for (int code : {0, 15, 18, 26}) {
        // The focus and the code are set again for each pass, because the call before has reset
        // the code to 0. These calls pass FALSE, and the code is still expected to be forgotten.
        generate->SetFocus();
        view->m_lastToolWindow = code;
        view->OnActivateView(FALSE, view, view);
        EXPECT_EQ(CWnd::GetFocus(), generate) << code;
        EXPECT_EQ(view->m_lastToolWindow, 0);
    }
}

TEST_F(DevelopmentCoreTest, TheHistoryButtonsAreGreyWhileTheirHistoryIsEmpty)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    const struct {
        const char16_t* back;
        const char16_t* forward;
        bool backEnabled, forwardEnabled;
    } cases[] = {
        {u"", u"", false, false},
        {u"4|8|1|2~", u"", true, false},
        {u"", u"4|8|1|3~", false, true},
        {u"4|8|1|2~", u"4|8|1|3~", true, true},
    };
    for (const auto& c : cases) {
        m_doc->DevelopmentBackHistory = c.back;
        m_doc->DevelopmentForwardHistory = c.forward;
        // The button states are worked out here from the two histories in the document; changing
        // the strings alone does not touch the buttons. Between them the cases switch each button
        // both on and off.
        view->InitializeView();
        // IsWindowEnabled returns a BOOL, so comparing it with FALSE gives a real bool to match
        // against the expected one.
        EXPECT_EQ(view->GetDlgItem(IDC_DV_HISTORY_BACK)->IsWindowEnabled() != FALSE, c.backEnabled)
            << CString(c.back).ToUtf8();
        EXPECT_EQ(view->GetDlgItem(IDC_DV_HISTORY_FORWARD)->IsWindowEnabled() != FALSE, c.forwardEnabled)
            << CString(c.forward).ToUtf8();
    }
    EXPECT_TRUE(m_script.Messages().empty());
}

TEST_F(DevelopmentCoreTest, WithoutTheBibleTheVerseButtonsSpeakOfTexts)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Caption(*view, IDC_DV_PREVIOUS), CString(u"<"));
    EXPECT_EQ(Caption(*view, IDC_DV_NEXT), CString(u">"));
    EXPECT_EQ(Caption(*view, IDC_DV_SAVE_VERSE), CString(u"Save Verse"));
    // An open connection keeps the database file in use, and Windows would then refuse to delete
    // it.
    CDaoDatabase::ReleaseAllConnections();
    ASSERT_TRUE(DeleteFile(m_folder.Path() + u"/Bible.mdb"));
    // My Examples, which live in the project, are still there.
    m_doc->CurrentSourceTextType = 6;
    // The reference is stored for one source text type, so it is given the same 6 that was just
    // made current. Otherwise InitializeView would not pick up this section.
    m_doc->SetDevelopmentReference(11, 1, 1, 6);
    view->InitializeView();
    EXPECT_EQ(Caption(*view, IDC_DV_PREVIOUS), CString(u"Previous Text"));
    EXPECT_EQ(Caption(*view, IDC_DV_NEXT), CString(u"Next Text"));
    EXPECT_EQ(Caption(*view, IDC_DV_SAVE_VERSE), CString(u"Save Text"));
}

TEST_F(DevelopmentCoreTest, TheNotesButtonShowsWhetherTheVerseHasNotes)
{
    // Registered before Open so that the view finds the fake window from the start; Last then
    // points to the tool that was made.
    CFakeToolRegistration notesWindow(OpenerWindow::AnalysisNotes);
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    // The text is not trimmed: only an empty note and one of exactly two blanks count as none, so
    // a single blank still shows the notes picture.
    const struct {
        const char16_t* notes;
        UINT bitmap;
    } cases[] = {
        {u"Elimelech is a name.", IDB_DV_HAS_NOTES},
        {u"  ", IDB_DV_NO_NOTES},  // two blanks are no notes
        {u"", IDB_DV_NO_NOTES},
        {u" ", IDB_DV_HAS_NOTES},
    };
    for (const auto& c : cases) {
        m_doc->SaveVerseNote(8, 1, 1, FALSE, c.notes, CString());
        // Two cases in a row expect the same bitmap. Clearing the field first makes sure the value
        // seen was set by this InitializeView and not left by the case before.
        view->m_notesBitmap = 0;
        view->InitializeView();
        EXPECT_EQ(view->m_notesBitmap, c.bitmap) << CString(c.notes).ToUtf8();
    }
    // Only the grammar introduction opens the notes on its own.
    ASSERT_NE(notesWindow.Last, nullptr);
    // The counter covers Open and the four InitializeView calls, so having notes is not by itself
    // enough to open the window.
    EXPECT_EQ(notesWindow.Last->Created, 0);
    EXPECT_TRUE(m_script.Messages().empty());
}

TEST_F(DevelopmentCoreTest, TheAlternativeAnalysesButtonFollowsTheClauseTags)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    // A clause's tag and bracket; the tenth feature letter is letters[9].
    auto clause = [](const char16_t* letters) { return u"~\\wd ~\\tg c-" + CString(letters) + u"~\\lu {"; };
    // Only letters[9] decides. In "IDp00NNNNPNNNT" it is "P" and the "T" at letters[13] is
    // ignored; in "IDp00NNNNTNNNN" it is "T", which means alternatives. One such clause is enough
    // for the whole verse, and a tag with fewer than ten letters counts as having none.
    const struct {
        CString analysis;
        UINT bitmap;
    } cases[] = {
        {clause(u"IDp00NNNNNNNNT"), IDB_DV_NO_ALTERNATIVES},
        {clause(u"IDp00NNNNPNNNT"), IDB_DV_NO_ALTERNATIVES},
        {clause(u"IDp00NNNNNNNNN") + clause(u"IDp00NNNNTNNNN"), IDB_DV_HAS_ALTERNATIVES},  // a later clause counts
        {clause(u"IDp00NNNNnNNNN"), IDB_DV_HAS_ALTERNATIVES},  // letters compare exactly
        {u"~\\wd man~\\tg N-1A1SDAnK3NN~\\lu man", IDB_DV_NO_ALTERNATIVES},  // no clause tag
        {clause(u"IDp00NNNNNNNNN") + u"~\\tg c-IDp00NN", IDB_DV_NO_ALTERNATIVES},  // the text ends first
    };
    // The view's type and reference must match the arguments of SaveAnalyzedVerse below, since the
    // update looks up the stored analysis of the verse the view shows.
    view->m_sourceTextType = 4;
    view->m_book = 8;
    view->m_chapter = 1;
    view->m_verse = 1;
    for (const auto& c : cases) {
        ASSERT_TRUE(m_doc->SaveAnalyzedVerse(8, 1, 1, 4, c.analysis, FALSE));
        view->UpdateAlternativeAnalysesButton();
        EXPECT_EQ(view->m_alternativeAnalysesButton.GetShownBitmap(), c.bitmap) << c.analysis.ToUtf8();
        // Two buttons stand for the same function and only one is visible at a time. Within the
        // English Bible it is this one, even when there are no alternatives; only its bitmap
        // changes.
        EXPECT_TRUE(view->GetDlgItem(IDC_DV_ALTERNATIVE_ANALYSES)->IsWindowVisible());
        EXPECT_FALSE(view->GetDlgItem(IDC_DV_NO_ALTERNATIVE_ANALYSES)->IsWindowVisible());
        EXPECT_TRUE(view->GetDlgItem(IDC_DV_IMPLICIT_INFO)->IsWindowEnabled());
    }
    // Outside the English Bible the disabled button stands in its place.
    view->m_sourceTextType = 6;
    // Nothing but the type has changed since the last case, so the exchange of the buttons and the
    // greyed implicit-information button come from the type and not from the analysis.
    view->UpdateAlternativeAnalysesButton();
    EXPECT_FALSE(view->GetDlgItem(IDC_DV_ALTERNATIVE_ANALYSES)->IsWindowVisible());
    EXPECT_TRUE(view->GetDlgItem(IDC_DV_NO_ALTERNATIVE_ANALYSES)->IsWindowVisible());
    EXPECT_FALSE(view->GetDlgItem(IDC_DV_NO_ALTERNATIVE_ANALYSES)->IsWindowEnabled());
    EXPECT_FALSE(view->GetDlgItem(IDC_DV_IMPLICIT_INFO)->IsWindowEnabled());
    EXPECT_TRUE(m_script.Messages().empty());
}

TEST_F(DevelopmentCoreTest, TheGrammarIntroductionOpensItsNotesWhereNothingIsSaved)
{
    // Nouns (section 1) and Theta Grids (section 10) of the grammar
    // introduction, one verse each: a clause of one word, with notes.
    const std::string fields =
        "  ID Counter\n  Verse Memo\n  AnalyzedVerse Memo\n  KJV Memo\n  Comments Memo\n  Reference Text(255)\n"
        "  Notes Memo\n  NoteFonts Memo\n  rows Verse, AnalyzedVerse, Notes\n";
    // The values follow the order Verse, AnalyzedVerse, Notes given after "rows". The backslashes
    // are escaped twice, once for C++ and once for the quoted text in the script, so that a single
    // one reaches the table.
    const std::string row =
        "    \"Elimelech died.\", \"~\\\\wd ~\\\\tg c-IDp00NNNNNNNNNNNNN.............~\\\\lu {~\\\\wd ~\\\\tg ~\\\\lu }~|\", "
        "\"Read this first.\"\n";
    // Both sections get the same row, so a different outcome for sections 1 and 10 can only come
    // from the section number.
    m_folder.Write("database \"GrammarIntroduction.mdb\"\ntable Nouns\n" + fields + row + "table Theta_Grids\n" +
                   fields + row);
    CFakeToolRegistration notesWindow(OpenerWindow::AnalysisNotes);
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(notesWindow.Last, nullptr);
    // Nothing saved yet for either verse in the project.
    ASSERT_TRUE(m_doc->OpenDatabase(u"English"));
    for (const char16_t* table : {u"Target_EnglishGrammar_Nouns", u"Target_EnglishGrammar_Theta_Grids"}) {
        auto& english = m_doc->CurrentDatabase->Connection();
        const CString create = u"CREATE TABLE " + CString(table) +
                               u" (ID INTEGER PRIMARY KEY AUTOINCREMENT, Verse LONGTEXT, Residue LONGTEXT, "
                               u"Notes LONGTEXT, NoteFonts LONGTEXT)";
        // One row with an empty verse stands for "nothing saved yet". It has to be there, because
        // the UPDATE in the loop below changes existing rows and adds none.
        const CString insert = u"INSERT INTO " + CString(table) + u" (Verse) VALUES ('')";
        english.Execute(create.GetString());
        english.Execute(insert.GetString());
    }
    m_doc->CloseDatabase();
    const struct {
        int book;
        int setting;
        const char16_t* saved;
        int opened;
    } cases[] = {
        {1, 1, u"", 1},
        {1, 0, u"", 0},               // the setting is off
        {1, 1, u"A saved verse.", 0},  // the verse was translated already
        {10, 1, u"", 0},              // only the sections before Theta Grids
    };
    for (const auto& c : cases) {
        // The project database is opened only for the update and closed again before
        // InitializeView, which does its own reading.
        ASSERT_TRUE(m_doc->OpenDatabase(u"English"));
        const CString update = u"UPDATE Target_EnglishGrammar_Nouns SET Verse = '" + CString(c.saved) + u"'";
        m_doc->CurrentDatabase->Connection().Execute(update.GetString());
        m_doc->CloseDatabase();
        // The count starts again at 0 and a window left open by an earlier case is destroyed, so
        // each case begins with the notes closed and counts only its own openings.
        notesWindow.Last->Created = 0;
        if (notesWindow.Last->HasWindow())
            notesWindow.Last->DestroyWindow();
        ASSERT_TRUE(m_doc->SetDisplayHelpNotesInGrammarIntroduction(c.setting));
        m_doc->CurrentSourceTextType = 6;
        m_doc->SetDevelopmentReference(c.book, 1, 1, 6);
        view->InitializeView();
        // Expected in every case, also where the window stays closed: the picture depends only on
        // the notes being there, while opening them needs the setting, an unsaved verse and an
        // early enough section as well.
        EXPECT_EQ(view->m_notesBitmap, IDB_DV_HAS_NOTES) << c.book;
        EXPECT_EQ(notesWindow.Last->Created, c.opened) << c.book << " " << c.setting;
    }
    EXPECT_TRUE(m_script.Messages().empty());
}

}  // namespace ZARN_UNITY_ID
}  // namespace
