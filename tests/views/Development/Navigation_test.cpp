// Moving between verses (next, previous, a typed reference, the history),
// the view options and the tool buttons.
#include "docshared/AccessCode.h"
#include "docshared/SemanticDomainNamesDlg.h"
#include "docshared/ReferenceDlg.h"
#include "document/ReferenceUtils.h"
#include "docshared/SelectRuleToEditDlg.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "tests/views/Development/DevelopmentFlowFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// A tool window that counts how often it was made.
class CFakeToolWindow : public COpenedWindow {
public:
    // The counter is borrowed, not owned: it belongs to the ToolRegistration that made this
    // window, and has to be alive whenever Create runs.
    explicit CFakeToolWindow(int* made) : m_made(made) {}
    BOOL Create(CWnd* owner) override
    {
        // The count goes up before the dialog is created, so it counts calls of Create. An object
        // that was made but never asked for a window is not counted.
        ++*m_made;
        return m_dialog.Create(IDD_PROGRESS, owner);
    }
    CWnd* Window() override { return &m_dialog; }

private:
    CDialog m_dialog;
    int* m_made;
};

// Puts a fake opener in the table for one kind of tool window for as long as the object lives. The
// opener keeps a pointer to this object, so it must stay at one address: keep it as a local or
// behind a pointer, never by value in a container that may move it.
struct ToolRegistration {
    OpenerWindow tool;
    int made = 0;
    explicit ToolRegistration(OpenerWindow t) : tool(t)
    {
        CWindowOpeners::Register(tool, [this] { return std::make_unique<CFakeToolWindow>(&made); });
    }
    // Taking the opener out here keeps the table from holding a lambda whose captured object is
    // gone.
    ~ToolRegistration() { CWindowOpeners::Unregister(tool); }
};

TEST_F(DevelopmentFlowTest, NextAndPreviousWalkTheTextAndTheHistoryLeadsBack)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    ASSERT_NE(view, nullptr);
    CTestScript::Click(*view, IDC_DV_NEXT);
    EXPECT_EQ(view->m_verse, 2);
    CTestScript::Click(*view, IDC_DV_NEXT);
    EXPECT_EQ(view->m_verse, 3);
    EXPECT_GT(view->m_wordCount, 0);
    // A move leaves no word selected, and -1 as the sentence index because single sentence mode is
    // off.
    EXPECT_EQ(view->m_selectedWord, -1);
    EXPECT_EQ(view->m_sentenceIndex, -1);
    EXPECT_EQ(view->m_referenceText, CReferenceUtils::FormatReferenceWithPart(kRuth, 1, 3, -1, kBibleText, 0, m_doc.get()));
    int book = 0, chapter = 0, verse = 0;
    // The position is kept in the document as well as in the view, for each source text, so both
    // have to follow a move.
    m_doc->GetDevelopmentReference(&book, &chapter, &verse, kBibleText);
    EXPECT_EQ(verse, 3);
    // Each entry is type|book|chapter|verse closed by "~". A move appends the verse it leaves, so
    // going 1, 2, 3 stores 1 and then 2; the verse on screen is not in the list.
    EXPECT_EQ(m_doc->DevelopmentBackHistory, CString(u"4|8|1|1~4|8|1|2~"));
    EXPECT_TRUE(IsEnabled(*view, IDC_DV_HISTORY_BACK));

    CTestScript::Click(*view, IDC_DV_HISTORY_BACK);
    EXPECT_EQ(view->m_verse, 2);
    CTestScript::Click(*view, IDC_DV_HISTORY_BACK);
    EXPECT_EQ(view->m_verse, 1);
    EXPECT_FALSE(IsEnabled(*view, IDC_DV_HISTORY_BACK));
    EXPECT_TRUE(IsEnabled(*view, IDC_DV_HISTORY_FORWARD));
    // The forward list is read from its front. Going back from 3 stores verse 3, and going back
    // from 2 puts verse 2 before it, so the next step forward finds 2 first.
    EXPECT_EQ(m_doc->DevelopmentForwardHistory, CString(u"4|8|1|2~4|8|1|3~"));

    CTestScript::Click(*view, IDC_DV_HISTORY_FORWARD);
    EXPECT_EQ(view->m_verse, 2);
    CTestScript::Click(*view, IDC_DV_HISTORY_FORWARD);
    EXPECT_EQ(view->m_verse, 3);
    EXPECT_FALSE(IsEnabled(*view, IDC_DV_HISTORY_FORWARD));
    // An empty history does nothing.
    view->OnHistoryForward();
    // The handler was called directly because its button is disabled by now and a click would not
    // show what the handler does with an empty list.
    EXPECT_EQ(view->m_verse, 3);

    CTestScript::Click(*view, IDC_DV_PREVIOUS);
    EXPECT_EQ(view->m_verse, 2);
    EXPECT_GT(view->m_wordCount, 0);
    EXPECT_TRUE(m_script.Messages().empty());
}

// A verse the person moves to says of each word whose features are short
// that they are missing.
TEST_F(DevelopmentFlowTest, AVerseWithShortFeaturesWarnsOncePerShortWord)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    ASSERT_NE(view, nullptr);
    const CString shortNoun = u"~\\wd ~\\tg n-SNN.N........~\\lu (~\\wd ~\\tg N-1A1SDAnK3NN....~\\lu famine~\\wd ~\\tg ~\\lu )";
    // The changed verse has to be stored before the move, since Next reads it from the source
    // text. It holds the same short noun twice.
    ASSERT_TRUE(m_doc->SaveAnalyzedVerse(kRuth, 1, 2, kBibleText,
                                         u"~\\wd ~\\tg c-NDp00NNNNNNNNNNNNN.............~\\lu {" + shortNoun + shortNoun +
                                             u"~\\wd ~\\tg .-~\\lu .~\\wd ~\\tg ~\\lu }",
                                         FALSE));
    const CString warning = u"Warning: Some features are missing for a word in this verse.  Please correct this problem "
                            u"by selecting 'Utilities/Proposition Analysis' in the main menu.  At that screen, click the "
                            u"'Save Analysis' button in the upper left corner, and you'll be instructed how to correct "
                            u"this problem.  This verse will not generate properly until this problem has been corrected.";
    // One answer is queued for each of the two words. The warnings have the same text, so the list
    // compared below also shows that a repeated text is not dropped.
    m_script.AnswerMessageBox(warning, IDOK);
    m_script.AnswerMessageBox(warning, IDOK);
    CTestScript::Click(*view, IDC_DV_NEXT);
    EXPECT_EQ(view->m_verse, 2);
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{warning, warning}));
}

TEST_F(DevelopmentFlowTest, AMoveThrowsTheGeneratedVerseAway)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    CTestScript::Click(*view, IDC_DV_GENERATE);
    // Without this check the test could pass on a verse that was never generated, because the text
    // would be empty before the move too.
    ASSERT_FALSE(m_doc->GeneratedText.IsEmpty());
    CTestScript::Click(*view, IDC_DV_NEXT);
    EXPECT_TRUE(m_doc->GeneratedText.IsEmpty());
    EXPECT_EQ(view->m_generated, 0);
    EXPECT_TRUE(IsEnabled(*view, IDC_DV_GENERATE));
}

TEST_F(DevelopmentFlowTest, HistoryEntriesWithoutAVerseGoToVerseOne)
{
    // Starting on verse 3 makes each case a real move: 3 to 1, then 1 to 5, then 5 to 1. A verse
    // left over from the case before could not pass for the right answer.
    CSystemDevelopmentView* view = OpenOnVerse(3);
    struct Case {
        const char16_t* entry;
        int type, book, chapter, verse;
    } cases[] = {
        {u"4|8|1|0", 4, 8, 1, 1},
        {u"4|8|1|5", 4, 8, 1, 5},
        {u"4|8|1", 4, 8, 1, 1},
    };
    // A verse of 0 and an entry that ends after the chapter both give verse 1, while a verse that
    // is given, such as 5, is kept.
    for (const Case& c : cases) {
        view->GoToReference(c.entry);
        EXPECT_EQ(view->m_sourceTextType, c.type) << CString(c.entry).ToUtf8();
        EXPECT_EQ(view->m_book, c.book);
        EXPECT_EQ(view->m_chapter, c.chapter);
        EXPECT_EQ(view->m_verse, c.verse);
        EXPECT_EQ(m_doc->CurrentSourceTextType, c.type);
    }
}

TEST_F(DevelopmentFlowTest, TheReferenceDialogMovesOnlyOnOk)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    // The handler is set before the click because the dialog is answered while the click is still
    // being handled. It serves one dialog, so the second click below needs its own.
    m_script.OnDialogOnce<CReferenceDlg>([](CReferenceDlg& dlg) { CTestScript::Click(dlg, IDCANCEL); });
    CTestScript::Click(*view, IDC_DV_REFERENCE);
    EXPECT_EQ(view->m_verse, 1);
    EXPECT_TRUE(m_doc->DevelopmentBackHistory.IsEmpty());

    m_script.OnDialogOnce<CReferenceDlg>([](CReferenceDlg& dlg) {
        // Only the verse is typed; book and chapter stay as the dialog filled them in. OK then
        // moves from 1 to 4 in one step, which leaves a single history entry for verse 1.
        CTestScript::SetText(dlg, IDC_REFERENCE_VERSE, u"4");
        CTestScript::Click(dlg, IDOK);
    });
    CTestScript::Click(*view, IDC_DV_REFERENCE);
    EXPECT_EQ(view->m_verse, 4);
    EXPECT_GT(view->m_wordCount, 0);
    EXPECT_EQ(m_doc->DevelopmentBackHistory, CString(u"4|8|1|1~"));
}

TEST_F(DevelopmentFlowTest, SingleSentenceShowsTheFirstSentenceAndIsRemembered)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    const int whole = view->m_wordCount;
    CTestScript::Click(*view, IDC_DV_SINGLE_SENTENCE);
    EXPECT_EQ(view->m_singleSentence, 1);
    EXPECT_EQ(m_doc->SingleSentenceMode, 1);
    // Sentences count from 1 here, and -1 stands for the whole verse.
    EXPECT_EQ(view->m_sentenceIndex, 1);
    EXPECT_GT(view->m_wordCount, 0);
    // Equal counts are allowed, because a verse of one sentence shows the same words in both
    // modes.
    EXPECT_LE(view->m_wordCount, whole);
    EXPECT_EQ(Words(*view).front(), "{");

    CTestScript::Click(*view, IDC_DV_SINGLE_SENTENCE);
    EXPECT_EQ(m_doc->SingleSentenceMode, 0);
    EXPECT_EQ(view->m_wordCount, whole);
}

TEST_F(DevelopmentFlowTest, ShowTreeAfterGenerateKeepsTheGeneratedVerse)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    CTestScript::Click(*view, IDC_DV_GENERATE);
    const int generatedCount = view->m_wordCount;
    // Showing the tree only changes how the words are displayed. If it read the verse again, the
    // source words would replace the generated ones and m_generated would fall back to 0.
    CTestScript::Click(*view, IDC_DV_SHOW_TREE);
    EXPECT_EQ(view->m_showTree, 1);
    EXPECT_EQ(view->m_generated, 1);
    EXPECT_EQ(view->m_wordCount, generatedCount);
}

// "Complex Concepts" opens the list picker in its mode 10, which the
// program registers at start-up, and its close message destroys the window.
TEST_F(DevelopmentFlowTest, ComplexConceptsOpensTheListPickerOfComplexConcepts)
{
    ASSERT_TRUE(CWindowOpeners::IsRegistered(OpenerWindow::SemanticDomainNames));
    CSystemDevelopmentView* view = OpenOnVerse(1);
    ASSERT_TRUE(view->GetDlgItem(IDC_DV_COMPLEX_CONCEPTS)->IsWindowEnabled());
    CTestScript::Click(*view, IDC_DV_COMPLEX_CONCEPTS);
    ASSERT_NE(view->m_semanticDomainNamesDlg, nullptr);
    // The view holds the window through the general COpenedWindow, so the cast is what proves that
    // the real picker was opened and not a substitute.
    auto* picker = dynamic_cast<CSemanticDomainNamesDlg*>(view->m_semanticDomainNamesDlg->Window());
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(view->m_semanticDomainNamesDlg->HasWindow());
    EXPECT_EQ(picker->Mode, 10);
    EXPECT_EQ(picker->Document, m_doc.get());
    EXPECT_EQ(view->m_lastToolWindow, 20);
    CTestScript::Click(*picker, IDCANCEL);
    // The events are run so that the close has been dealt with before the check. The view keeps
    // its holder object afterwards; only the window inside it is gone.
    QApplication::processEvents();
    EXPECT_FALSE(view->m_semanticDomainNamesDlg->HasWindow());
}

TEST_F(DevelopmentFlowTest, AToolWindowIsMadeOnceAndRemembered)
{
    // The openers are removed before the view opens, so the first pass below already finds these
    // buttons greyed.
    CWindowOpeners::Unregister(OpenerWindow::SearchGrammar);
    CWindowOpeners::Unregister(OpenerWindow::SearchForStructures);
    ToolRegistration featureSet(OpenerWindow::EditDeepFeatureValues);
    // As where the program is built without the notes window.
    CWindowOpeners::Unregister(OpenerWindow::AnalysisNotes);
    CSystemDevelopmentView* view = OpenOnVerse(1);
    CTestScript::Click(*view, IDC_DV_FEATURE_SET);
    CTestScript::Click(*view, IDC_DV_FEATURE_SET);
    // The second click finds the window of the first and makes no new one.
    EXPECT_EQ(featureSet.made, 1);
    EXPECT_EQ(view->m_lastToolWindow, 19);
    EXPECT_EQ(view->m_editDeepFeatureValuesDlg->In.doc, m_doc.get());

    // Kinds without a window are greyed, and stay greyed when showing and
    // hiding the grammar library enables the buttons again; reached anyway,
    // their handlers say the window is not there.
    view->m_lastToolWindow = 0;
    const UINT missing[] = {IDC_DV_SEARCH_GRAMMAR, IDC_DV_SEARCH_REPRESENTATIONS, IDC_DV_ANALYSIS_NOTES};
    // The first pass checks the buttons as the view opened, the second after the library was shown
    // and hidden at the end of the first.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        for (UINT id : missing)
            EXPECT_FALSE(view->GetDlgItem(id)->IsWindowEnabled()) << id;
        EXPECT_TRUE(view->GetDlgItem(IDC_DV_FEATURE_SET)->IsWindowEnabled());
        EXPECT_TRUE(view->GetDlgItem(IDC_DV_GRAMMAR_WIZARD)->IsWindowEnabled());
        // The library shown, then hidden again.
        CTestScript::Click(*view, IDC_DV_SHOW_GRAMMAR_LIBRARY);
        CTestScript::Click(*view, IDC_DV_SHOW_GRAMMAR_LIBRARY);
    }
    for (int i = 0; i < 2; ++i)
        m_script.AnswerMessageBox(IDOK);
    view->OnSearchGrammar();
    view->OnSearchSemanticRepresentations();  // before its category picker
    // The 0 set above is still there, so an attempt that opens no window is not recorded as the
    // last one.
    EXPECT_EQ(view->m_lastToolWindow, 0);
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{u"The Search Grammar window is not available yet.",
                                           u"The Search Semantic Representations window is not available yet."}));
}

// Each tool button opens its own window through the opener table, handing
// it the document and recording its code as the window opened last.
TEST_F(DevelopmentFlowTest, EachToolButtonOpensItsWindowFromTheTable)
{
    // A code of 0 marks a tool that records nothing when it opens, as the grammar wizard does.
    struct Case {
        UINT button;
        OpenerWindow window;
        int code;
    };
    const Case cases[] = {{IDC_DV_SEARCH_GRAMMAR, OpenerWindow::SearchGrammar, 21},
        {IDC_DV_GRAMMAR_WIZARD, OpenerWindow::GrammarWizard, 0},
        {IDC_DV_FEATURE_SET, OpenerWindow::EditDeepFeatureValues, 19},
        {IDC_DV_EXPORT_GRAMMAR, OpenerWindow::ExportGrammarOptions, 25},
        {IDC_DV_ALTERNATIVE_ANALYSES, OpenerWindow::AlternateAnalyses, 11},
        {IDC_DV_COMPLEX_CONCEPTS, OpenerWindow::SemanticDomainNames, 20},
        {IDC_DV_OTHER_GRAMMARS, OpenerWindow::LexicalRules, 22},
        {IDC_DV_ANALYSIS_NOTES, OpenerWindow::AnalysisNotes, 10},
        {IDC_DV_SETUP, OpenerWindow::SetupSheet, 18}};
    // The registrations are held by pointer because each opener refers to its registration's
    // address, which must not change when the vector grows. They are in the order of the cases, so
    // registered[i] belongs to cases[i].
    std::vector<std::unique_ptr<ToolRegistration>> registered;
    for (const Case& c : cases)
        registered.push_back(std::make_unique<ToolRegistration>(c.window));
    CSystemDevelopmentView* view = OpenOnVerse(1);
    ASSERT_NE(view, nullptr);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.button);
        // -1 is none of the codes in the table, so a code found after the click was written by
        // that click. For the wizard it has to be still -1.
        view->m_lastToolWindow = -1;
        ASSERT_TRUE(view->GetDlgItem(c.button)->IsWindowEnabled());
        CTestScript::Click(*view, c.button);
        EXPECT_EQ(registered[i]->made, 1);
        ASSERT_NE(view->ToolWindow(c.window), nullptr);
        EXPECT_TRUE(view->ToolWindow(c.window)->HasWindow());
        EXPECT_EQ(view->ToolWindow(c.window)->In.doc, m_doc.get());
        EXPECT_EQ(view->m_lastToolWindow, c.code == 0 ? -1 : c.code);
        view->ToolWindow(c.window)->DestroyWindow();
    }
    EXPECT_TRUE(m_script.Messages().empty());
}

TEST_F(DevelopmentFlowTest, ToolButtonsHandTheirWindowsWhatTheyNeed)
{
    ToolRegistration alternatives(OpenerWindow::AlternateAnalyses);
    ToolRegistration lexicalRules(OpenerWindow::LexicalRules);
    ToolRegistration notes(OpenerWindow::AnalysisNotes);
    CSystemDevelopmentView* view = OpenOnVerse(2);
    view->OnAlternativeAnalyses();
    EXPECT_EQ(view->m_lastToolWindow, 11);
    // The window gets the verse the view stands on through its In fields, here Ruth and verse 2.
    EXPECT_EQ(view->m_alternateAnalysesDlg->In.verse, 2);
    EXPECT_EQ(view->m_alternateAnalysesDlg->In.book, kRuth);
    CTestScript::Click(*view, IDC_DV_OTHER_GRAMMARS);
    EXPECT_EQ(view->m_lastToolWindow, 22);
    EXPECT_EQ(view->m_lexicalRulesDlg->In.mode, 5);
    // Analysis notes may be edited only with the maintainer's code.
    CTestScript::Click(*view, IDC_DV_ANALYSIS_NOTES);
    EXPECT_EQ(view->m_lastToolWindow, 10);
    EXPECT_FALSE(view->m_analysisNotesDlg->In.mayEdit);
    // The code is looked at on every call: the second one fills In again for the window already
    // open, so mayEdit changes while the count of windows made stays at 1.
    view->m_accessCode = MaintainerAccessCode();
    view->OnAnalysisNotes();
    EXPECT_TRUE(view->m_analysisNotesDlg->In.mayEdit);
    EXPECT_EQ(notes.made, 1);
}

TEST_F(DevelopmentFlowTest, CancelledPickersLeaveEverythingAsItWas)
{
    // With an opener registered the button is enabled and the category picker comes up first.
    // Cancelling it has to stop the command before a window is made.
    ToolRegistration search(OpenerWindow::SearchForStructures);
    CSystemDevelopmentView* view = OpenOnVerse(1);
    m_script.OnDialogOnce<CSelectSyntacticCategoryDlg>([](CSelectSyntacticCategoryDlg& dlg) {
        EXPECT_EQ(dlg.Mode, 2);
        CTestScript::Click(dlg, IDCANCEL);
    });
    CTestScript::Click(*view, IDC_DV_SEARCH_REPRESENTATIONS);
    EXPECT_EQ(search.made, 0);
    m_script.OnDialogOnce<CSelectRuleToEditDlg>([this](CSelectRuleToEditDlg& dlg) {
        EXPECT_EQ(dlg.Mode, 2);
        EXPECT_EQ(dlg.Document, m_doc.get());
        dlg.EndDialog(IDCANCEL);
    });
    CTestScript::Click(*view, IDC_DV_EDITED_RULES_LIST);

    // Implicit Info: Cancel keeps the generated verse; OK reloads it.
    CTestScript::Click(*view, IDC_DV_GENERATE);
    BOOL answer = FALSE;
    // The hook takes the place of the dialog and reads the local variable by reference, so the
    // same hook can answer Cancel first and OK later. It is static and must be cleared before the
    // variable goes out of scope.
    CSystemDevelopmentView::ImplicitInfoDialog = [&answer](CQM1Doc&) { return answer; };
    view->OnImplicitInfo();
    EXPECT_EQ(view->m_generated, 1);
    EXPECT_FALSE(m_doc->GeneratedText.IsEmpty());
    answer = TRUE;
    view->OnImplicitInfo();
    EXPECT_EQ(view->m_generated, 0);
    EXPECT_TRUE(m_doc->GeneratedText.IsEmpty());
    CSystemDevelopmentView::ImplicitInfoDialog = nullptr;

    // Select a Language: Cancel or the same language change nothing.
    CSystemDevelopmentView::SelectLanguageDialog = [](CQM1Doc&) { return TRUE; };
    // Only the view's field is changed, while the document still stands on verse 1. If the command
    // set the view up again from the document, the 3 would be lost.
    view->m_verse = 3;
    view->OnSelectLanguage();
    EXPECT_EQ(view->m_verse, 3);
    CSystemDevelopmentView::SelectLanguageDialog = nullptr;
}

TEST_F(DevelopmentFlowTest, TheAnalyzerStartsOnTheFirstFreeVerseOfMyExamples)
{
    // The project has to be in the folder before the mode changes, because the command switches
    // the document from English to Analyzer.
    m_folder.CopyBuilt("Analyzer.mdb");
    CSystemDevelopmentView* view = OpenOnVerse(2);
    int shown = 0;
    // The hook counts how often the analysis view would be shown. SendMessage returns only after
    // the command is handled, so the hook can be cleared straight after it.
    CSystemDevelopmentView::PropositionAnalysisView = [&shown](CQM1Doc&) { ++shown; };
    // The radio buttons are hidden; their command still reaches the view.
    view->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(IDC_DV_ANALYZER_MODE), BN_CLICKED), 0);
    CSystemDevelopmentView::PropositionAnalysisView = nullptr;
    EXPECT_EQ(view->m_runMode, 1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(m_doc->PreviousLanguage, CString(u"English"));
    EXPECT_EQ(m_doc->CurrentLanguage, CString(u"Analyzer"));
    // The verse left behind, Ruth 1:2, goes into the history although the language and the source
    // text both change with the move.
    EXPECT_EQ(m_doc->DevelopmentBackHistory, CString(u"4|8|1|2~"));
    EXPECT_TRUE(m_script.Messages().empty());
    // The Analyzer project's own settings do not replace the chosen example,
    // which stays the English project's.
    EXPECT_EQ(m_doc->MyExamplesProject, CString(u"English"));
    EXPECT_EQ(m_doc->CurrentSourceTextType, 6);
    int book = 0, chapter = 0, verse = 0;
    // The position is asked for under type 6, the text now current, and not under the Bible's type
    // the test began with.
    m_doc->GetDevelopmentReference(&book, &chapter, &verse, 6);
    EXPECT_EQ(book, 11);
    EXPECT_EQ(chapter, 1);
    EXPECT_EQ(verse, 1);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
