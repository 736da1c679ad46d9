// Moving between verses (next, previous, a typed reference, the history),
// the view options and the tool buttons.
#include "docshared/AccessCode.h"
#include "docshared/ReferenceDlg.h"
#include "docshared/ReferenceUtils.h"
#include "docshared/SelectRuleToEditDlg.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "tests/views/Development/DevelopmentFlowFixture.h"

namespace {

// A tool window that counts how often it was made.
class CFakeToolWindow : public CDevelopmentToolWindow {
public:
    explicit CFakeToolWindow(int* made) : m_made(made) {}
    BOOL Create(CWnd* owner) override
    {
        ++*m_made;
        return m_dialog.Create(IDD_PROGRESS, owner);
    }
    CWnd* Window() override { return &m_dialog; }

private:
    CDialog m_dialog;
    int* m_made;
};

struct ToolRegistration {
    DevelopmentTool tool;
    int made = 0;
    explicit ToolRegistration(DevelopmentTool t) : tool(t)
    {
        CDevelopmentTools::Register(tool, [this] { return std::make_unique<CFakeToolWindow>(&made); });
    }
    ~ToolRegistration() { CDevelopmentTools::Unregister(tool); }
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
    EXPECT_EQ(view->m_selectedWord, -1);
    EXPECT_EQ(view->m_sentenceIndex, -1);
    EXPECT_EQ(view->m_referenceText, CReferenceUtils::FormatReferenceWithPart(kRuth, 1, 3, -1, kBibleText, 0, m_doc.get()));
    int book = 0, chapter = 0, verse = 0;
    m_doc->GetDevelopmentReference(&book, &chapter, &verse, kBibleText);
    EXPECT_EQ(verse, 3);
    EXPECT_EQ(m_doc->DevelopmentBackHistory, CString(u"4|8|1|1~4|8|1|2~"));
    EXPECT_TRUE(IsEnabled(*view, IDC_DV_HISTORY_BACK));

    CTestScript::Click(*view, IDC_DV_HISTORY_BACK);
    EXPECT_EQ(view->m_verse, 2);
    CTestScript::Click(*view, IDC_DV_HISTORY_BACK);
    EXPECT_EQ(view->m_verse, 1);
    EXPECT_FALSE(IsEnabled(*view, IDC_DV_HISTORY_BACK));
    EXPECT_TRUE(IsEnabled(*view, IDC_DV_HISTORY_FORWARD));
    EXPECT_EQ(m_doc->DevelopmentForwardHistory, CString(u"4|8|1|2~4|8|1|3~"));

    CTestScript::Click(*view, IDC_DV_HISTORY_FORWARD);
    EXPECT_EQ(view->m_verse, 2);
    CTestScript::Click(*view, IDC_DV_HISTORY_FORWARD);
    EXPECT_EQ(view->m_verse, 3);
    EXPECT_FALSE(IsEnabled(*view, IDC_DV_HISTORY_FORWARD));
    // An empty history does nothing.
    view->OnHistoryForward();
    EXPECT_EQ(view->m_verse, 3);

    CTestScript::Click(*view, IDC_DV_PREVIOUS);
    EXPECT_EQ(view->m_verse, 2);
    EXPECT_GT(view->m_wordCount, 0);
    EXPECT_TRUE(m_script.Messages().empty());
}

TEST_F(DevelopmentFlowTest, AMoveThrowsTheGeneratedVerseAway)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    CTestScript::Click(*view, IDC_DV_GENERATE);
    ASSERT_FALSE(m_doc->GeneratedText.IsEmpty());
    CTestScript::Click(*view, IDC_DV_NEXT);
    EXPECT_TRUE(m_doc->GeneratedText.IsEmpty());
    EXPECT_EQ(view->m_generated, 0);
    EXPECT_TRUE(IsEnabled(*view, IDC_DV_GENERATE));
}

TEST_F(DevelopmentFlowTest, HistoryEntriesWithoutAVerseGoToVerseOne)
{
    CSystemDevelopmentView* view = OpenOnVerse(3);
    struct Case {
        const char16_t* entry;
        int type, book, chapter, verse;
    } cases[] = {
        {u"4|8|1|0", 4, 8, 1, 1},
        {u"4|8|1|5", 4, 8, 1, 5},
        {u"4|8|1", 4, 8, 1, 1},
    };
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
    m_script.OnDialogOnce<CReferenceDlg>([](CReferenceDlg& dlg) { CTestScript::Click(dlg, IDCANCEL); });
    CTestScript::Click(*view, IDC_DV_REFERENCE);
    EXPECT_EQ(view->m_verse, 1);
    EXPECT_TRUE(m_doc->DevelopmentBackHistory.IsEmpty());

    m_script.OnDialogOnce<CReferenceDlg>([](CReferenceDlg& dlg) {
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
    EXPECT_EQ(view->m_sentenceIndex, 1);
    EXPECT_GT(view->m_wordCount, 0);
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
    CTestScript::Click(*view, IDC_DV_SHOW_TREE);
    EXPECT_EQ(view->m_showTree, 1);
    EXPECT_EQ(view->m_generated, 1);
    EXPECT_EQ(view->m_wordCount, generatedCount);
}

TEST_F(DevelopmentFlowTest, AToolWindowIsMadeOnceAndRemembered)
{
    ToolRegistration featureSet(DevelopmentTool::EditDeepFeatureValues);
    CSystemDevelopmentView* view = OpenOnVerse(1);
    CTestScript::Click(*view, IDC_DV_FEATURE_SET);
    CTestScript::Click(*view, IDC_DV_FEATURE_SET);
    EXPECT_EQ(featureSet.made, 1);
    EXPECT_EQ(view->m_lastToolWindow, 19);
    EXPECT_EQ(view->m_editDeepFeatureValuesDlg->In.doc, m_doc.get());

    // Kinds without a window are greyed, and their handlers do nothing.
    view->m_lastToolWindow = 0;
    EXPECT_FALSE(view->GetDlgItem(IDC_DV_SEARCH_GRAMMAR)->IsWindowEnabled());
    EXPECT_FALSE(view->GetDlgItem(IDC_DV_EXPORT_GRAMMAR)->IsWindowEnabled());
    view->OnSearchGrammar();
    view->OnExportGrammarButton();
    EXPECT_EQ(view->m_lastToolWindow, 0);
    EXPECT_TRUE(m_script.Messages().empty());
}

TEST_F(DevelopmentFlowTest, ToolButtonsHandTheirWindowsWhatTheyNeed)
{
    ToolRegistration alternatives(DevelopmentTool::AlternateAnalyses);
    ToolRegistration lexicalRules(DevelopmentTool::LexicalRules);
    ToolRegistration notes(DevelopmentTool::AnalysisNotes);
    CSystemDevelopmentView* view = OpenOnVerse(2);
    view->OnAlternativeAnalyses();
    EXPECT_EQ(view->m_lastToolWindow, 11);
    EXPECT_EQ(view->m_alternateAnalysesDlg->In.verse, 2);
    EXPECT_EQ(view->m_alternateAnalysesDlg->In.book, kRuth);
    CTestScript::Click(*view, IDC_DV_OTHER_GRAMMARS);
    EXPECT_EQ(view->m_lastToolWindow, 22);
    EXPECT_EQ(view->m_lexicalRulesDlg->In.mode, 5);
    // Analysis notes may be edited only with the maintainer's code.
    CTestScript::Click(*view, IDC_DV_ANALYSIS_NOTES);
    EXPECT_EQ(view->m_lastToolWindow, 10);
    EXPECT_FALSE(view->m_analysisNotesDlg->In.mayEdit);
    view->m_accessCode = MaintainerAccessCode();
    view->OnAnalysisNotes();
    EXPECT_TRUE(view->m_analysisNotesDlg->In.mayEdit);
    EXPECT_EQ(notes.made, 1);
}

TEST_F(DevelopmentFlowTest, CancelledPickersLeaveEverythingAsItWas)
{
    ToolRegistration search(DevelopmentTool::SearchForStructures);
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
    view->m_verse = 3;
    view->OnSelectLanguage();
    EXPECT_EQ(view->m_verse, 3);
    CSystemDevelopmentView::SelectLanguageDialog = nullptr;
}

TEST_F(DevelopmentFlowTest, TheAnalyzerStartsOnTheFirstFreeVerseOfMyExamples)
{
    m_folder.CopyBuilt("Analyzer.mdb");
    CSystemDevelopmentView* view = OpenOnVerse(2);
    int shown = 0;
    CSystemDevelopmentView::PropositionAnalysisView = [&shown](CQM1Doc&) { ++shown; };
    // The radio buttons are hidden; their command still reaches the view.
    view->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(IDC_DV_ANALYZER_MODE), BN_CLICKED), 0);
    CSystemDevelopmentView::PropositionAnalysisView = nullptr;
    EXPECT_EQ(view->m_runMode, 1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(m_doc->PreviousLanguage, CString(u"English"));
    EXPECT_EQ(m_doc->CurrentLanguage, CString(u"Analyzer"));
    EXPECT_EQ(m_doc->DevelopmentBackHistory, CString(u"4|8|1|2~"));
    EXPECT_TRUE(m_script.Messages().empty());
}

}  // namespace
