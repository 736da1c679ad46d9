// The context menus of the development view and the commands of the word
// menu, driven by a right click on the structure grid.
#include "tests/support/CaptionsFit.h"
#include "tests/support/ListColumnsCut.h"
#include "tests/support/ScreenSizes.h"
#include "tests/support/ScriptedOpeners.h"
#include "views/SourceText/CopyAndPasteSentencesDlg.h"
#include "shared/CaptionWidth.h"
#include "docshared/SelectRuleToEditDlg.h"
#include "tests/views/Development/WordsFixture.h"

#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMouseEvent>

#include "platform/grid/DataGridQt.h"
#include "platform/ui/DatatblHost.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Takes the place of a tool window that the view may open during a test. The window it makes is a
// one-pixel child without WS_VISIBLE, so it exists and has a parent but never covers the view or
// shows up in a screenshot.
class CFakeToolWindow : public COpenedWindow {
public:
    BOOL Create(CWnd* owner) override { return m_window.Create(nullptr, u"", WS_CHILD, CRect(0, 0, 1, 1), owner, 0); }
    CWnd* Window() override { return &m_window; }

private:
    // Held by value, so the pointer that Window() hands out is good only as long as this object
    // lives.
    CWnd m_window;
};

}  // namespace

// Adds three things to the words fixture: a ready verse of two sentences, fake windows for two
// tools, and a right click that returns the menu it opened. Tokens are counted from 0 in the order
// the grid shows them, brackets included, and the same number goes to CellPoint and to the
// per-word arrays of the document.
class WordMenuTest : public WordsTest {
protected:
    // Two sentences shown as Ruth 1:1 of the English Bible, stored so too.
    CSystemDevelopmentView* OpenOnTwoSentences()
    {
        // Each sentence is three tokens, the opening bracket, one word and the closing bracket.
        // Tokens 0 to 2 are therefore the first sentence and 3 to 5 the second; the tests below
        // rely on these numbers.
        const CString first = u"~\\wd ~\\tg c-IDp00NNNNNNNNNNNNN.............~\\lu {"
                              u"~\\wd famine~\\tg N-1A1SIAnK3NN........~\\lu famine~\\wd ~\\tg ~\\lu }";
        // Kept in the fixture because a test compares the copied example with exactly this text.
        m_secondSentence = u"~\\wd ~\\tg c-IDp00NNNNNNNNNNNNN.............~\\lu {"
                           u"~\\wd died~\\tg V-1ArUINAN...........~\\lu die~\\wd ~\\tg ~\\lu }";
        CSystemDevelopmentView* view = OpenWithVerse({{u"{", u"C-"}, {u"famine", u"N-1A.NCR", 4}, {u"}", u""},
                                                      {u"{", u"C-"}, {u"die", u"V-1A.", 1}, {u"}", u""}});
        if (!view)
            return nullptr;
        // The position is set by hand and has to agree with the 8, 1, 1, 4 passed to
        // SaveAnalyzedVerse below, so that what is shown and what is stored are the same verse.
        view->m_book = 8;
        view->m_chapter = 1;
        view->m_verse = 1;
        view->m_sourceTextType = 4;
        // A failed save gives nullptr, which stops the calling test at its ASSERT_NE instead of
        // letting it go on without a stored verse.
        if (!m_doc->SaveAnalyzedVerse(8, 1, 1, 4, first + m_secondSentence + u"~|Afamine|", FALSE))
            return nullptr;
        return view;
    }
    CString m_secondSentence;
    void SetUp() override
    {
        WordsTest::SetUp();
        // The factory makes a new fake each time it is called. The base SetUp has already run
        // here, and TearDown goes the opposite way: the openers are removed first, then the base
        // is torn down.
        for (OpenerWindow tool : {OpenerWindow::Mappings, OpenerWindow::WordList})
            CWindowOpeners::Register(tool, [] { return std::make_unique<CFakeToolWindow>(); });
    }
    void TearDown() override
    {
        // The openers were registered through CWindowOpeners and not in a member of the fixture,
        // so they do not go away with it and are removed one by one.
        for (OpenerWindow tool : {OpenerWindow::Mappings, OpenerWindow::WordList})
            CWindowOpeners::Unregister(tool);
        WordsTest::TearDown();
    }
    // A right click on the grid: the press, then the menu (dismissed, or
    // answered with a command). The menu shown, empty when none opened.
    std::vector<AfxMenuChoice> RightClick(CSystemDevelopmentView* view, CPoint point, UINT command = 0)
    {
        PressAt(view, point);
        // The script keeps every menu shown since the test began, so only a growing count tells
        // that this click opened one.
        const std::size_t before = m_script.MenusShown().size();
        // The answer must be waiting before OnContextMenu runs, because the menu is answered while
        // that call is under way. A command of 0 dismisses it.
        m_script.AnswerContextMenu(command);
        CRect grid;
        view->m_structureGrid.GetWindowRect(&grid);
        // The point counts from the grid's corner, while the handler takes screen coordinates.
        // With the grid at (100, 50), a point of (60, 30) is passed as (160, 80).
        view->OnContextMenu(&view->m_structureGrid, CPoint(grid.left + point.x, grid.top + point.y));
        // Lets queued events run, so that whatever the command posted is done before the test
        // looks at the result.
        QApplication::processEvents();
        // Without this check a click that opened nothing would return the menu of an earlier
        // click.
        if (m_script.MenusShown().size() == before)
            return {};
        return m_script.MenusShown().back();
    }
    // Gives the positions of the greyed entries, counted from 0 and in ascending order, so the
    // expected lists must be written in ascending order too.
    static std::vector<int> Disabled(const std::vector<AfxMenuChoice>& menu)
    {
        std::vector<int> positions;
        for (std::size_t p = 0; p < menu.size(); ++p)
            if (!menu[p].enabled)
                positions.push_back(static_cast<int>(p));
        return positions;
    }
};

// On a small screen and a usual one, the rules that shaped a generated word
// (its article's spellout rule among them) are listed
// with every name, and every other cell, whole: the columns the names do not
// need give them room, or the list scrolls.
TEST_F(WordMenuTest, TheRulesAppliedToAWordReadWholeOnEveryScreen)
{
    // It needs a name: an unnamed temporary would be destroyed at the end of this statement and
    // not at the end of the test.
    const UsualScreenAfterwards restore;
    AfxSetMonitorSize(800, 600);
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    if (LabelsMissing(view))
        GTEST_SKIP() << "needs the view's label and hit-test code";
    // The list of applied rules is refused for a verse that has not been generated, so this has to
    // come before the right clicks.
    CTestScript::Click(*view, IDC_DV_GENERATE);
    // Confirms that token 3, the one clicked below, really is the noun whose article rule is
    // expected in the list.
    ASSERT_EQ(m_doc->TranslationSourceWords[3], u"famine");
    for (const auto& [width, height] : SmallAndUsualScreens) {
        SCOPED_TRACE(width);
        AfxSetMonitorSize(width, height);
        // The checks on the picker sit inside the callback and would be skipped silently if no
        // dialog opened; this flag turns that into a failure.
        bool listed = false;
        // The callback serves one dialog only, so it is set again for each screen size. It
        // captures locals by reference, which holds because the dialog runs inside the RightClick
        // call below.
        m_script.OnDialogOnce<CSelectRuleToEditDlg>([&](CSelectRuleToEditDlg& picker) {
            listed = true;
            QApplication::processEvents();
            EXPECT_EQ(picker.RuleList.GetItemText(0, 3),
                CString(u"2. Simple:  a before an indefinite singular common noun"));
            // An empty list means that no column of the picker cuts its text.
            EXPECT_EQ(CutColumns(picker.RuleList), std::vector<std::string>{});
            CString file;
            // The width is part of the name so that one screen size does not overwrite the picture
            // of another: 800 gives select-rule-to-edit-800.png.
            file.Format(u"/views/select-rule-to-edit-%d.png", width);
            EXPECT_TRUE(CTestScript::SaveScreenshot(picker, CTestEnvironment::OutputFolder() + file));
            CTestScript::Click(picker, IDOK);
        });
        RightClick(view, CellPoint(3, 2), ID_DV_SHOW_RULES_APPLIED);
        EXPECT_TRUE(listed);
    }
}

TEST_F(WordMenuTest, TheWordMenuOffersWhatTheWordAllows)
{
    CSystemDevelopmentView* view = OpenWithVerse({{u"{", u"C-"},
                                                  {u"famine", u"N-1A.NCR", 4},
                                                  {u"---", u"N-1A.NCR", 2},
                                                  {u"and", u"Con-1A", -1},
                                                  {u"die", u"V-1A.", 1},
                                                  {u"}", u""}});
    ASSERT_NE(view, nullptr);
    if (LabelsMissing(view))
        GTEST_SKIP() << "needs the view's label and hit-test code";
    // One word to click and the menu positions that must be greyed for it; every position not
    // listed must be enabled.
    struct Case {
        int token;
        std::vector<int> disabled;
    };
    // Read the first case as: of the eleven entries, 6, 7 and 8 are greyed for the noun, and 0 to
    // 5, 9 and 10 can be chosen. Entries 9 and 10 are enabled in all five cases, since they depend
    // on the state of the view, which changes only further down.
    const Case cases[] = {
        {1, {6, 7, 8}},                 // a noun with its target word
        {2, {0, 1, 2, 3, 4, 6, 7, 8}},  // a target-only word
        {3, {2, 5, 6, 7, 8}},           // a conjunction without a target word
        {4, {6, 8}},                    // a verb: its theta grid rule
        {0, {0, 2, 3, 4, 5, 6, 7, 8}},  // a clause
    };
    for (const Case& c : cases) {
        const std::vector<AfxMenuChoice> menu = RightClick(view, CellPoint(c.token, 2));
        // Stops the test before menu[3] and menu[9] are read from a menu that is too short.
        ASSERT_EQ(menu.size(), 11u) << c.token;
        EXPECT_EQ(Disabled(menu), c.disabled) << c.token;
        // Entry 3 has a different caption for the conjunction, token 3, where it also stays
        // enabled. The target-only word and the clause keep the usual caption although the entry
        // is greyed for them.
        EXPECT_EQ(menu[3].text, c.token == 3 ? u"Display Exhaustive List of Occurrences of this Concept"
                                             : u"Edit this Concept's Collocation Correction Rule (Show all occurrences "
                                               u"of Concept)")
            << c.token;
        EXPECT_EQ(menu[9].text, u"Build Input Structure for Transfer Rule or Grammar Issue");
    }

    // Between cells: no menu.
    PressAt(view, CPoint(95, 30));
    view->OnContextMenu(&view->m_structureGrid, CPoint(0, 0));
    // The five cases above opened five menus, so an unchanged total shows that this click added
    // none.
    EXPECT_EQ(m_script.MenusShown().size(), 5u);

    // After Generate the input structure and the copy wait for Initialize.
    view->m_generated = 1;
    std::vector<AfxMenuChoice> menu = RightClick(view, CellPoint(1, 2));
    // The same noun had 6, 7 and 8 greyed before. Now 6 is enabled, and 9 and 10 are greyed with
    // the reason added to their captions.
    EXPECT_EQ(Disabled(menu), (std::vector<int>{7, 8, 9, 10}));
    EXPECT_EQ(menu[9].text, u"Build Input Structure for Transfer Rule or Grammar Issue (To enable, initialize verse.)");
    EXPECT_EQ(menu[10].text, u"Copy and Paste Sentences to My Examples (To enable, initialize verse.)");

    // Set back to 0 so that the captions checked next come from Single Sentence mode and not from
    // a generated verse.
    view->m_generated = 0;
    view->m_singleSentence = 1;
    view->m_selectingConstituents = 1;
    view->m_showTree = 1;
    menu = RightClick(view, CellPoint(1, 2));
    EXPECT_EQ(Disabled(menu), (std::vector<int>{6, 7, 8, 9, 10}));
    // The caption of entry 9 follows m_selectingConstituents, which turns "Build" into "Quit
    // building"; the reason given in entry 10 follows m_singleSentence.
    EXPECT_EQ(menu[9].text, u"Quit building Input Structure for Transfer Rule or Grammar Issue");
    EXPECT_EQ(menu[10].text, u"Copy and Paste Sentences to My Examples (To enable, exit Single Sentence mode.)");
}

// A person's right click on a word of the grid, as the window system gives
// it (the press, then the menu request, both on the grid's inner area), opens
// the word menu.
TEST_F(WordMenuTest, ARightClickOnAWordOfTheGridOpensTheWordMenu)
{
    CSystemDevelopmentView* view = OpenWithVerse({{u"{", u"C-"}, {u"famine", u"N-1A.NCR", 4}, {u"}", u""}});
    ASSERT_NE(view, nullptr);
    if (LabelsMissing(view))
        GTEST_SKIP() << "needs the view's label and hit-test code";
    CDataGrid* grid = AfxGetDataGrid(view->m_structureGrid.GetSafeHwnd());
    ASSERT_NE(grid, nullptr);
    // A Qt scroll area receives mouse and menu events through its viewport, so the events are sent
    // there and not to the outer widget.
    QWidget* area = DataGridWidget(*grid)->viewport();
    const CPoint point = CellPoint(1, 2);
    CRect window;
    view->m_structureGrid.GetWindowRect(&window);
    const QPoint global(window.left + point.x, window.top + point.y);
    // The viewport need not start at the window's corner, so the local position is worked out from
    // the screen position and not taken from the point itself.
    const QPoint local = area->mapFromGlobal(global);

    // This test does not go through PressAt, so it lays out the cells and places the cursor itself
    // before the press.
    LayOutCells(view);
    PlaceCursor(view, point);
    // The first button is the one that caused the event, the second the buttons held after it.
    // That is why the press names the right button twice and the release below names it once, with
    // no button still held.
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(area, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(area, &release);
    LayOutCells(view);
    m_script.AnswerContextMenu(0);
    QContextMenuEvent request(QContextMenuEvent::Mouse, local, global);
    QApplication::sendEvent(area, &request);
    // Exactly one menu: the press and the release must not open one of their own in addition to
    // the request.
    ASSERT_EQ(m_script.MenusShown().size(), 1u);
    EXPECT_EQ(m_script.MenusShown()[0].size(), 11u);
    EXPECT_EQ(m_script.MenusShown()[0][9].text, u"Build Input Structure for Transfer Rule or Grammar Issue");
}

TEST_F(WordMenuTest, WordCommandsSayWhyTheyCannotRun)
{
    CSystemDevelopmentView* view = OpenWithVerse({{u"{", u"C-"},
                                                  {u"---", u"N-1A.NCR", 2},
                                                  {u"famine", u"N-1A.NCR", 4},
                                                  {u"die", u"V-1A.", 1},
                                                  {u"}", u""}});
    ASSERT_NE(view, nullptr);
    if (LabelsMissing(view))
        GTEST_SKIP() << "needs the view's label and hit-test code";
    // The menu greys what cannot run; the commands still say why.
    auto command = [&](int token, UINT id) {
        // Each command here is expected to raise a message box, so its answer is scripted first.
        m_script.AnswerMessageBox(IDOK);
        PressAt(view, CellPoint(token, 2));
        // Sent straight to the view, because a greyed entry could not be chosen from the menu and
        // the command's own check would never be reached.
        view->SendMessage(WM_COMMAND, id);
    };
    // One refusal per line, in the order of the texts expected below. The tokens are 0 the clause
    // bracket, 1 the target-only word, 2 the noun and 3 the verb.
    command(0, ID_DV_SHOW_CONCEPT_TRANSFER_RULES);
    command(1, ID_DV_SHOW_CONCEPT_TRANSFER_RULES);
    command(2, ID_DV_SHOW_CONCEPT_TRANSFER_RULES);
    command(2, ID_DV_SHOW_DESCRIPTIVE_RULES);
    command(2, ID_DV_SHOW_RULES_APPLIED);
    command(3, ID_DV_EDIT_VERB_THETA_GRID_RULE);
    // Comparing the whole list also catches a box too many, a box too few or two boxes in the
    // wrong order.
    EXPECT_EQ(m_script.MessageTexts(),
              (std::vector<CString>{
                  u"This option is available only for words, not phrases or clauses.",
                  u"This option is available only for concepts in the ontology, not for target words.",
                  u"There are no transfer rules associated with this concept.",
                  u"Not yet available.",
                  u"You must generate the verse before you can see a list of rules that affected this word.",
                  u"There isn't a Theta Grid Adjustment rule for this verb.",
              }));

    RightClick(view, CellPoint(2, 3), ID_DV_GRAMMAR_SPY_ON_WORD);
    // The right click selects token 2, and the command also keeps that number in
    // m_savedSelectedWord.
    EXPECT_EQ(view->m_selectedWord, 2);
    EXPECT_EQ(view->m_savedSelectedWord, 2);
    // The same command switches the mode both ways: the first choice sets m_selectingConstituents
    // to 1, the second puts it back to 0.
    RightClick(view, CellPoint(2, 3), ID_DV_BUILD_INPUT_STRUCTURE);
    EXPECT_EQ(view->m_selectingConstituents, 1);
    RightClick(view, CellPoint(2, 3), ID_DV_BUILD_INPUT_STRUCTURE);
    EXPECT_EQ(view->m_selectingConstituents, 0);
}

// The rules that changed a word are listed once each; an insertion and a
// movement rule of one group and number are two rules.
TEST_F(WordMenuTest, TheRulesThatAppliedAreListedOncePerRule)
{
    CSystemDevelopmentView* view = OpenWithVerse({{u"{", u"C-"}, {u"famine", u"N-1A.NCR", 4}, {u"}", u""}});
    ASSERT_NE(view, nullptr);
    if (LabelsMissing(view))
        GTEST_SKIP() << "needs the view's label and hit-test code";
    // Set by hand, with the history written below, so the test controls exactly which rules the
    // word has met without generating anything.
    view->m_generated = 1;
    // An entry starts with what happened, followed by the fields of the rule. The picker gets only
    // the rule's part: "inserted by@10@1@Objects@3@" is listed as "10@1@Objects@3@". A "changed
    // from" entry has one more field to drop, the change itself, such as "S to P".
    const CString inserted = CString(u"inserted by@10@1@Objects@3@") + CString(u"\r\n");
    const CString changed = CString(u"Number features changed from@S to P@10@1@Objects@3@x") + CString(u"\r\n");
    const CString moved = CString(u"moved by@7@1@Objects@3@") + CString(u"\r\n");
    const CString spelled = CString(u"Tense features changed from@a@4@2@Tense@1@x") + CString(u"\r\n");
    // The picker lists each rule by its fields.
    const struct {
        // In the first case the changed entry differs from the inserted one only by its last
        // field, x, so it counts as the same rule and the earlier form, without x, stays. The
        // second case has them the other way round and keeps the form with x. The moved entry
        // differs in its first field, 7 against 10, and gets a line of its own.
        CString history, listed;
    } cases[] = {
        {inserted + moved + changed + moved, u"10@1@Objects@3@\r\n7@1@Objects@3@\r\n"},
        {changed + spelled + spelled + inserted, u"10@1@Objects@3@x\r\n4@2@Tense@1@x\r\n"},
    };
    for (const auto& c : cases) {
        // Slot 1 belongs to token 1, the word pressed below.
        m_doc->TranslationHistory.SetAtGrow(1, c.history + CString(u"\r\n"));
        CString listed;
        m_script.OnDialogOnce<CSelectRuleToEditDlg>([&](CSelectRuleToEditDlg& picker) {
            // Copied out while the dialog exists and compared after it has closed. If no picker
            // opens, the text stays empty and the comparison fails.
            listed = picker.RulesText;
            picker.EndDialog(IDCANCEL);
        });
        PressAt(view, CellPoint(1, 2));
        view->SendMessage(WM_COMMAND, ID_DV_SHOW_RULES_APPLIED);
        EXPECT_EQ(listed, c.listed) << c.history.ToUtf8();
    }
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

// The verse chosen in the copier takes the sentence, an older example there
// replaced without a question (no box is scripted).
TEST_F(WordMenuTest, CopyingASentenceReplacesTheMyExamplesVerseChosenWithoutAQuestion)
{
    CSystemDevelopmentView* view = OpenOnTwoSentences();
    ASSERT_NE(view, nullptr);
    if (LabelsMissing(view))
        GTEST_SKIP() << "needs the view's label and hit-test code";
    // Fills My Examples 1:2 beforehand, the verse the scripted copier will choose, so that there
    // is something to replace.
    ASSERT_TRUE(m_doc->SaveAnalyzedVerse(11, 1, 2, 6, u"{an older example}", FALSE));
    // Answers in place of the real dialog: one sentence, into verse 2, closed with OK.
    CScriptedOpener copier(OpenerWindow::CopyAndPasteSentences, [](COpenedWindow& w, CWnd*) {
        w.Out.count = 1;
        w.Out.verse = 2;
        return IDOK;
    });
    EXPECT_EQ(view->m_book, 8);
    auto* notes = dynamic_cast<CBitmapButton*>(view->GetDlgItem(IDC_DV_ANALYSIS_NOTES));
    ASSERT_NE(notes, nullptr);
    // The button and the view's own record of its bitmap are set together, so the test starts from
    // a consistent state and can check below that both have changed.
    notes->LoadBitmaps(IDB_DV_HAS_NOTES);
    view->m_notesBitmap = IDB_DV_HAS_NOTES;
    RightClick(view, CellPoint(4, 3), ID_DV_COPY_TO_MY_EXAMPLES);
    // Stops the test before Calls[0] is read if the copier was never opened.
    ASSERT_EQ(copier.Calls.size(), 1u);
    EXPECT_EQ(copier.Calls[0].text, u"1");
    EXPECT_EQ(copier.Calls[0].mode, 1);  // the last sentence of the verse
    // The click was on token 4, but the copier is given 3, the token where the clicked sentence
    // begins.
    EXPECT_EQ(copier.Calls[0].token, 3);
    EXPECT_EQ(copier.Parents[0], view);
    EXPECT_TRUE(m_script.MessageTexts().empty());
    // The verse left had notes; the new example has none yet.
    EXPECT_EQ(notes->GetShownBitmap(), IDB_DV_NO_NOTES);
    EXPECT_EQ(view->m_notesBitmap, IDB_DV_NO_NOTES);
    CString copied;
    m_doc->GetSourceVerse(copied, 11, 1, 2, 6, FALSE);
    EXPECT_NE(copied, u"{an older example}");
    EXPECT_EQ(copied.Right(2), u"||");
    // Inside a sentence every "~" is followed by a backslash, so the first "~|" marks where the
    // sentences end and the list after them begins.
    EXPECT_EQ(copied.Left(copied.Find(u"~|")), m_secondSentence);
    // Packs the position into one number: 11 * 10000 + 1 * 1000 + 2 = 111002, that is book 11,
    // chapter 1, verse 2.
    EXPECT_EQ(view->m_book * 10000 + view->m_chapter * 1000 + view->m_verse, 111002);
    EXPECT_EQ(view->m_sourceTextType, 6);
    // The word selected by the click belonged to the verse just left, so its number must not be
    // carried over to the new one.
    EXPECT_EQ(view->m_selectedWord, -1);
}

// The real sentence copier: its number colours the sentences in the view as
// it changes, and what it holds at OK is copied.
TEST_F(WordMenuTest, TheSentenceCopierColoursTheSentencesItWillCopy)
{
    CSystemDevelopmentView* view = OpenOnTwoSentences();
    ASSERT_NE(view, nullptr);
    if (LabelsMissing(view))
        GTEST_SKIP() << "needs the view's label and hit-test code";
    using D = CCopyAndPasteSentencesDlg;
    std::vector<int> colouredAfterUp, colouredAfterDown;
    CString firstEmpty;
    m_script.OnDialogOnce<D>([&](D& dlg) {
        dlg.GetDlgItemText(D::IDC_FIRST_EMPTY, firstEmpty);
        EXPECT_TRUE(CTestScript::SaveScreenshot(
            dlg, CTestEnvironment::OutputFolder() + u"/sourcetext/copy-and-paste-sentences.png"));
        EXPECT_EQ(CaptionsThatDoNotFit(dlg), std::vector<std::string>{});
        CRect place;
        dlg.GetWindowRect(&place);
        // The dialog must already be wide enough for its caption. The width shown on failure was
        // read before this call.
        EXPECT_FALSE(WidenToCaption(dlg, u"Copy and Paste Sentences")) << place.Width();
        auto& spin = *static_cast<CSpinButtonCtrl*>(dlg.GetDlgItem(D::IDC_SENTENCES_SPIN));
        spin.ClickUp();
        spin.ClickUp();  // two sentences are all there are
        // Six tokens cover both sentences. Only whether a colour is set is recorded, so the test
        // does not depend on which colours are used.
        for (int t = 0; t < 6; ++t)
            colouredAfterUp.push_back(m_doc->TraceWordColors[t] != 0);
        // One step down must leave a single sentence. Had the second ClickUp gone past two, two
        // sentences would still be coloured here.
        spin.ClickDown();
        for (int t = 0; t < 6; ++t)
            colouredAfterDown.push_back(m_doc->TraceWordColors[t] != 0);
        // Moves the target from the first empty verse, 1:1, to 1:2, where the copy is looked for
        // below.
        static_cast<CSpinButtonCtrl*>(dlg.GetDlgItem(D::IDC_TARGET_VERSE_SPIN))->ClickUp();
        CTestScript::Click(dlg, IDOK);
    });
    // Token 1 is in the first sentence, so both sentences are available from there on.
    RightClick(view, CellPoint(1, 3), ID_DV_COPY_TO_MY_EXAMPLES);
    EXPECT_EQ(firstEmpty, CString(u"First empty verse is My Examples 1:1."));
    EXPECT_EQ(colouredAfterUp, (std::vector<int>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(colouredAfterDown, (std::vector<int>{1, 1, 1, 0, 0, 0}));
    // One sentence into verse 2.
    CString copied;
    m_doc->GetSourceVerse(copied, 11, 1, 2, 6, FALSE);
    // "famine" comes from the first sentence and "die" from the second, so finding one without the
    // other shows that a single sentence was copied.
    EXPECT_GE(copied.Find(u"famine"), 0);
    EXPECT_LT(copied.Find(u"~\\lu die"), 0);
}

// A stored verse of two sentences, shown as the view loads it (the unused
// adverb of the first sentence is not shown): the second sentence, chosen
// by a right click on one of its words, is copied whole and alone.
TEST_F(WordMenuTest, TheCopiedExampleHoldsExactlyTheChosenSentences)
{
    const CString first = u"~\\wd ~\\tg c-IDp00NNNNNNNNNNNNN.............~\\lu {~\\wd ~\\tg n-SNN.N........~\\lu ("
                          u"~\\wd Elimelech~\\tg N-1A1SDAnK3NN........~\\lu Elimelech~\\wd ~\\tg ~\\lu )"
                          u"~\\wd then~\\tg a-1@......~\\lu then~\\wd ~\\tg v-S.....~\\lu ("
                          u"~\\wd died~\\tg V-1ArUINAN...........~\\lu die~\\wd ~\\tg ~\\lu )"
                          u"~\\wd .~\\tg .-~\\lu .~\\wd ~\\tg ~\\lu }";
    const CString second = u"~\\wd ~\\tg c-IDp00NNNNNNNNNNNNN.............~\\lu {~\\wd ~\\tg n-SNN.N........~\\lu ("
                           u"~\\wd Mahlon~\\tg N-1A1SDAnK3NN........~\\lu Mahlon~\\wd ~\\tg ~\\lu )"
                           u"~\\wd ~\\tg v-S.....~\\lu (~\\wd died~\\tg V-1ArUINAN...........~\\lu die"
                           u"~\\wd ~\\tg ~\\lu )~\\wd .~\\tg .-~\\lu .~\\wd ~\\tg ~\\lu }";
    CString nouns = u"|AElimelech|AMahlon";
    // The two names take the first two slots and the loop adds 33 empty ones, which makes 35, each
    // opened by a bar; one more bar closes the list.
    for (int n = 3; n <= 35; ++n)
        nouns += u"|";
    nouns += u"|";
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(m_doc->SaveAnalyzedVerse(8, 1, 2, 4, first + second + u"~" + nouns, FALSE));
    // Reaches the stored verse through the Next button, so the view loads and lays it out itself
    // instead of being handed its words.
    CTestScript::Click(*view, IDC_DV_NEXT);
    ASSERT_EQ(view->m_verse, 2);
    // The cells read below are filled in when the grid is drawn, so the drawing has to be finished
    // first.
    view->UpdateWindow();
    QApplication::processEvents();
    // "Mahlon" of the second sentence, where the view drew it.
    int mahlon = -1;
    // The word is looked up by its text, because the adverb that is not shown makes grid positions
    // differ from positions in the stored text.
    for (int t = 0; t < view->m_wordCount && mahlon < 0; ++t)
        if (m_doc->TranslationSourceWords.GetAt(t) == u"Mahlon")
            mahlon = t;
    ASSERT_GE(mahlon, 0);
    const CRect cell = view->m_wordCells[static_cast<std::size_t>(mahlon)];
    // A cell without width would mean the word was not drawn, and its centre would be no valid
    // place to click.
    ASSERT_GT(cell.right, cell.left);
    CScriptedOpener copier(OpenerWindow::CopyAndPasteSentences, [](COpenedWindow& w, CWnd*) {
        w.Out.count = 1;
        w.Out.verse = 1;
        return IDOK;
    });
    m_script.AnswerContextMenu(ID_DV_COPY_TO_MY_EXAMPLES);
    QWidget* client = DataGridClient(*view->m_structureGrid.GetGrid());
    CRect grid;
    view->m_structureGrid.GetWindowRect(&grid);
    const QPoint global(grid.left + cell.CenterPoint().x, grid.top + cell.CenterPoint().y);
    // Puts the cursor where the events say it is, so that code asking for the cursor position and
    // code reading the event agree.
    QCursor::setPos(global);
    const QPoint at = client->mapFromGlobal(global);
    // Both events are sent before the menu request, as in a real click; only the press reports the
    // right button as held.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, QPointF(at), QPointF(global), Qt::RightButton,
                      type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(client, &e);
    }
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, global);
    QApplication::sendEvent(client, &menu);
    QApplication::processEvents();
    ASSERT_EQ(copier.Calls.size(), 1u);
    EXPECT_EQ(copier.Calls[0].mode, 1);  // the last sentence of the verse
    CString copied;
    m_doc->GetSourceVerse(copied, 11, 1, 1, 6, FALSE);
    // The list of nouns is carried over unchanged, Elimelech included, although the copied
    // sentence names only Mahlon.
    EXPECT_EQ(copied, second + u"~" + nouns);
    EXPECT_EQ(view->m_verse, 1);
    EXPECT_EQ(view->m_sourceTextType, 6);
}

TEST_F(WordMenuTest, TheTextBoxesOfferTheirMenusForASelection)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    view->m_book = 8;  // Ruth 1:1 of the English Bible: a text with Word documents
    view->m_chapter = view->m_verse = 1;
    view->m_sourceTextType = 4;
    view->m_targetTextEdit.SetWindowText(u"In the days when the judges ruled");
    view->m_savedTextEdit.SetWindowText(u"In the days of the judges");
    auto menuOf = [&](CWnd& box) {
        const std::size_t before = m_script.MenusShown().size();
        m_script.AnswerContextMenu(0);
        view->OnContextMenu(&box, CPoint(10, 10));
        EXPECT_EQ(m_script.MenusShown().size(), before + 1);
        // EXPECT_EQ does not end the helper, so back() is guarded against an empty list.
        return m_script.MenusShown().empty() ? std::vector<AfxMenuChoice>{} : m_script.MenusShown().back();
    };

    // The generated text: only for a selection.
    view->m_targetTextEdit.SetSel(0, 0);
    // Calls the handler directly, since menuOf expects a menu to open and here none may.
    view->OnContextMenu(&view->m_targetTextEdit, CPoint(10, 10));
    EXPECT_TRUE(m_script.MenusShown().empty());
    view->m_targetTextEdit.SetSel(3, 11);
    std::vector<AfxMenuChoice> menu = menuOf(view->m_targetTextEdit);
    ASSERT_EQ(menu.size(), 1u);
    EXPECT_TRUE(menu[0].enabled);
    // Both ends in one number: 3 * 100 + 11 = 311. Characters 3 up to 11 of the text are "the
    // days".
    EXPECT_EQ(view->m_targetSelStart * 100 + view->m_targetSelEnd, 311);
    view->m_embedGlosses = 1;
    menu = menuOf(view->m_targetTextEdit);
    // With glosses shown the entry stays in the menu, but it is greyed and its caption becomes the
    // reason.
    EXPECT_EQ(menu[0].text, u"To enable this option, uncheck the 'Show Glosses' box.");
    EXPECT_FALSE(menu[0].enabled);

    // The saved text: without a selection the comparison entry is greyed.
    view->m_savedTextEdit.SetSel(0, 0);
    menu = menuOf(view->m_savedTextEdit);
    ASSERT_EQ(menu.size(), 3u);
    // Unlike the generated text, this box opens its menu even without a selection; only position 1
    // is greyed, and 0 and 2 remain available.
    EXPECT_EQ(Disabled(menu), std::vector<int>{1});
    view->m_savedTextEdit.SetSel(7, 11);
    menu = menuOf(view->m_savedTextEdit);
    EXPECT_TRUE(Disabled(menu).empty());
    // The selection from 7 to 11 is "days", and 7 * 100 + 11 = 711. It is kept in fields of its
    // own, apart from those of the generated text.
    EXPECT_EQ(view->m_savedSelStart * 100 + view->m_savedSelEnd, 711);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
