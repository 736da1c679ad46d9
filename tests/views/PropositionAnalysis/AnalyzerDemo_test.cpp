// The demo passage analysed by the "Analyzer" project as shipped: its
// lexicon and the ontology's source-analysis rules take every verse of
// Ruth 1:1-5 through the stages with nothing asked.
#include <gtest/gtest.h>

#include "resources/ResourceIds.h"
#include "tests/views/PropositionAnalysis/AnalysisViewFixture.h"
#include "views/GrammarSpy/BreakPointStructuralDlg.h"
#include "views/PropositionAnalysis/PropositionAnalysisIds.h"

namespace {
namespace ZARN_UNITY_ID {

class AnalyzerDemoTest : public AnalysisEditTest {
protected:
    void SetUp() override
    {
        AnalysisEditTest::SetUp();
        m_folder.CopyBuilt("Analyzer.mdb");
        m_view = OpenView(u"Analyzer");
        ASSERT_NE(m_view, nullptr);
        ASSERT_EQ(m_doc->CurrentLanguage, CString(u"Analyzer"));
        m_view->PassageStartBook = m_view->PassageEndBook = kRuth;
        m_view->PassageStartChapter = m_view->PassageEndChapter = 1;
        m_view->PassageStartVerse = 1;
        m_view->PassageEndVerse = 5;
        m_view->SourceTextType = kEnglishBible;
    }
};

TEST_F(AnalysisEditTest, TheShippedAnalyzerProjectOpensOnTheDemoPassageAndAMissingSourceTextSaysSo)
{
    m_folder.CopyBuilt("Analyzer.mdb");
    auto* view = dynamic_cast<CUtilitiesView*>(OpenWithCommand(ID_PROPOSITION_ANALYSIS, u"Analyzer"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{});
    EXPECT_EQ(m_doc->CurrentSourceTextType, kEnglishBible);
    EXPECT_EQ(view->ReferenceText, CString(u"Ruth 1:1"));
    EXPECT_GT(view->WordCount, 0);

    // A source text whose database is not there says so once.
    m_doc->SelectSourceText(5);
    m_script.AnswerMessageBox(IDOK);
    m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_PROPOSITION_ANALYSIS), 0), 0);
    QApplication::processEvents();
    view = dynamic_cast<CUtilitiesView*>(m_frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(m_script.MessageTexts(),
              std::vector<CString>{u"The source text database VideoSubtitles.mdb is not in the program folder, so "
                                   u"there is no verse to show."});
    EXPECT_EQ(view->WordCount, 0);
}

TEST_F(AnalyzerDemoTest, TheStagesAnalyseThePassageWithNothingAsked)
{
    CTestScript::Click(*m_view, IDC_PA_STAGE1);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{});
    EXPECT_FALSE(m_view->StageRunning);
    struct Case {
        int verse;
        const char16_t* tokens;
        bool present;
    };
    const Case cases[] = {
        // Word forms found through the lexicon, with the form each one is.
        {1, u"day|N-1A1SGAnK3NN........NCR\r\n-Form|noun-plural\r\n", true},
        {1, u"go|V-1ArUINAN..........\r\n-Form|verb-past\r\n", true},
        {1, u"he|", true},
        {4, u"woman|N-1A1SGAnK3NN........FCI\r\n-Form|noun-plural\r\n", true},
        {4, u"name|V-1ArUINAN..........\r\n-Form|verb-past\r\n", true},
        // "name" before "was" is read as a noun only.
        {2, u"name|N-1A1SGAnK3NN........NCR\r\n", true},
        {2, u"name|V-", false},
        // Articles, commas and the possessive ending are gone.
        {1, u"the|", false},
        {1, u"a|", false},
        {2, u",|", false},
        {2, u"'s", false},
        {5, u"without|Adp-1A.....\r\nshe|", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Stored(c.verse).Find(c.tokens) >= 0, c.present)
            << c.verse << " " << CString(c.tokens).ToUtf8() << "\n" << Stored(c.verse).ToUtf8();
    for (int verse = 1; verse <= 5; ++verse) {
        EXPECT_EQ(Stored(verse).Left(2), CString(u"~~")) << verse;
        const CString end = u".|period\r\n}|\r\n~";
        EXPECT_EQ(Stored(verse).Right(end.GetLength()), end) << Stored(verse).ToUtf8();
    }

    // Stage 2 completes every verse and generates its text.
    CTestScript::Click(*m_view, IDC_PA_STAGE2);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{});
    EXPECT_FALSE(m_view->StageRunning);
    std::vector<CString> analyses;
    for (int verse = 1; verse <= 5; ++verse) {
        analyses.push_back(Stored(verse));
        EXPECT_EQ(Stored(verse).Left(12), CString(u"~\\wd ~\\tg c-")) << verse;
        CString target;
        m_doc->GetSavedTargetVerse(target, kRuth, 1, verse, kEnglishBible, FALSE, FALSE);
        EXPECT_FALSE(target.IsEmpty()) << verse;
    }
    EXPECT_NE(analyses[2].Find(u"~\\lu Naomi"), -1);
    EXPECT_NE(analyses[3].Find(u"~\\lu marry"), -1);

    // Stage 3 checks the verbs' case frames over the same verses.
    CTestScript::Click(*m_view, IDC_PA_STAGE3);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{});
    EXPECT_FALSE(m_view->StageRunning);
    EXPECT_EQ(m_view->PassageText, CString(u"Ruth 1:1 - Ruth 1:5"));
    for (int verse = 1; verse <= 5; ++verse)
        EXPECT_EQ(Stored(verse), analyses[verse - 1]) << verse;
}

TEST_F(AnalyzerDemoTest, GrammarSpyStepsTheVerseFromTheRuleChosenInTheTree)
{
    // Find/replace group 1, rule 2: the period made a word of its own.
    HTREEITEM rule = FindTreeItemByData(m_view->RuleTree, 1700101002);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(m_view->RuleTree.GetItemText(rule), CString(u"2. A period is its own word"));
    m_view->RuleTree.SelectItem(rule);
    std::vector<CString> prompts;
    auto answer = [&](UINT button, const char16_t* picture = nullptr) {
        m_script.OnDialogOnce<CBreakPointStructuralDlg>([&prompts, button, picture](CBreakPointStructuralDlg& dlg) {
            CString text;
            dlg.GetDlgItemText(IDC_GS_STEP_MESSAGE, text);
            prompts.push_back(text);
            if (picture) {
                EXPECT_TRUE(CTestScript::SaveScreenshot(dlg, CTestEnvironment::OutputFolder() + picture));
            }
            CTestScript::Click(dlg, button);
        });
    };
    answer(IDOK);                                          // Next Step
    answer(IDCANCEL, u"/analysis/grammar-spy-step.png");  // Finish
    CTestScript::Click(*m_view, IDC_PA_ANALYZE);
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_EQ(prompts[0], CString(u"Now ready to execute the following rule: A period is its own word"));
    auto startsAndEnds = [](const CString& text, const CString& start, const CString& end) {
        return text.Left(start.GetLength()) == start && text.Right(end.GetLength()) == end;
    };
    // The verse as the rule meets it: the commas gone, the articles still there.
    EXPECT_TRUE(startsAndEnds(prompts[1], u"The current verse is: \r\n' in the days when the judges ruled there",
                              u"his two sons.'"))
        << prompts[1].ToUtf8();
    // Finish ran the rest of the rules without a prompt.
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{});
    EXPECT_TRUE(startsAndEnds(Words(), u"{ ( in day ) -Form ( when judge ) -Form ( rule ) -Form", u"( son ) -Form . }"))
        << Words().ToUtf8();
    EXPECT_NE(Words().Find(u"( from Bethlehem ) -Form"), -1) << Words().ToUtf8();
    EXPECT_FALSE(m_view->TerminateRun);

    prompts.clear();
    m_script.ClearMessages();
    const CString analysed = Words();
    answer(IDC_GS_TERMINATE);
    CTestScript::Click(*m_view, IDC_PA_ANALYZE);
    // Terminate stops at the chosen rule: nothing after it runs, and the
    // verse is left as it was rather than as a row of blank tokens.
    EXPECT_EQ(prompts, std::vector<CString>{u"Now ready to execute the following rule: A period is its own word"});
    EXPECT_TRUE(m_view->TerminateRun);
    EXPECT_EQ(Words(), analysed);
}

TEST_F(AnalyzerDemoTest, StageOneRecordsTheRulesReferencesForTheWalkedVerse)
{
    m_view->CurrentVerse = 5;  // shown before the walk
    m_view->PassageEndVerse = 2;
    m_view->RecordReferencesInRules = TRUE;
    CTestScript::Click(*m_view, IDC_PA_STAGE1);
    ASSERT_EQ(m_script.MessageTexts(), std::vector<CString>{});
    // "A period is its own word" applies to every verse.
    const CString references = m_doc->GetRuleReferences(17, 1, m_doc->GetRuleGroupName(17, 1, 1, FALSE), 2, FALSE);
    EXPECT_EQ(references, CString(u"4,8,1,1^4,8,1,2^|"));
}

TEST_F(AnalyzerDemoTest, StageThreePausesForEditingAndResumesFromThePassageStart)
{
    CTestScript::Click(*m_view, IDC_PA_STAGE1);
    CTestScript::Click(*m_view, IDC_PA_STAGE2);
    ASSERT_EQ(m_script.MessageTexts(), std::vector<CString>{});
    // The frame of "go" forgotten, so verse 1's use of it changes that frame.
    const int go = m_doc->FindConceptIndex(2, u"go", 0);
    ASSERT_GE(go, 0);
    m_doc->SetSourceConceptField(2, go, 10, u"");
    m_doc->SourceConceptFeatures[2][go] = u"";
    m_view->PassageEndVerse = 2;
    const CString warning = u"Warning: this verse changes the case frame for go-A.  Do you want to update the case "
                            u"frame info now?";
    const CString editNow = u"Do you want to edit this verse now?";

    m_script.AnswerMessageBox(IDCANCEL);
    m_script.AnswerMessageBox(IDYES);
    CTestScript::Click(*m_view, IDC_PA_STAGE3);
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{warning, editNow}));
    CString caption;
    m_view->GetDlgItemText(IDC_PA_STAGE3, caption);
    EXPECT_EQ(caption, CString(u"Resume"));
    EXPECT_FALSE(m_view->StageRunning);
    EXPECT_EQ(m_view->CurrentVerse, 1);
    EXPECT_EQ(m_view->PassageText, CString(u"Checking Theta Grids ..."));

    // Resume starts at the passage start again; No to editing walks on to
    // the end, and the button reads "Stage 3" again.
    m_script.ClearMessages();
    m_script.AnswerMessageBox(IDNO);
    m_script.AnswerMessageBox(IDNO);
    CTestScript::Click(*m_view, IDC_PA_STAGE3);
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{warning, editNow}));
    m_view->GetDlgItemText(IDC_PA_STAGE3, caption);
    EXPECT_EQ(caption, CString(u"Stage 3"));
    EXPECT_FALSE(m_view->StageRunning);
    EXPECT_EQ(m_view->CurrentVerse, 2);
    EXPECT_EQ(m_view->PassageText, CString(u"Ruth 1:1 - Ruth 1:2"));
    EXPECT_EQ(m_doc->GetSourceConceptField(2, go, 10), CString());  // nothing stored without a Yes
}

// Another copy of the program may change the transfer and source-analysis
// rules at any time: each run asks for them to be read again, even after a
// run has loaded them and nothing in this copy has written one.
TEST_F(AnalyzerDemoTest, EveryAnalysisOrGenerationRunReadsTheRulesAfresh)
{
    m_view->PassageEndVerse = 1;
    CTestScript::Click(*m_view, IDC_PA_STAGE1);
    ASSERT_EQ(m_script.MessageTexts(), std::vector<CString>{});
    CTestScript::Click(*m_view, IDC_PA_GENERATE);  // the rule cache loaded
    ASSERT_EQ(m_script.MessageTexts(), std::vector<CString>{});
    struct Case {
        int button;
        const char* name;
    };
    const Case cases[] = {
        {IDC_PA_GENERATE, "Generate"},
        {IDC_PA_STAGE2, "Stage 2"},
        {IDC_PA_ANALYZE, "Analyze"},
        {IDC_PA_REANALYZE, "Reanalyze"},
    };
    for (const Case& c : cases) {
        m_doc->RestructuringRulesChanged = FALSE;
        // Reanalyze is kept hidden, and enabled only for a verse with a
        // manual analysis.
        m_view->GetDlgItem(c.button)->ShowWindow(SW_SHOW);
        m_view->GetDlgItem(c.button)->EnableWindow(TRUE);
        CTestScript::Click(*m_view, c.button);
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{}) << c.name;
        EXPECT_TRUE(m_doc->RestructuringRulesChanged) << c.name;
    }
}

TEST_F(AnalyzerDemoTest, GenerateUsesATransferRuleChangedByAnotherCopyOfTheProgram)
{
    const CString noFeatures(u'0', 25);
    ASSERT_TRUE(m_doc->AddRuleGroup(10, 1, u"Possession", TRUE));
    m_doc->SaveStructureRule(-1, u"Possession", 1, u"Possessor first", u"", u"Ason~|N--*-", u"Ason~|N-~|~|-*-", 2,
                             u"", u"", u"", -1, u"", u"", noFeatures, noFeatures, 0, noFeatures, u"", u"", 0, FALSE);
    CTestScript::Click(*m_view, IDC_PA_GENERATE);  // the transfer rules now held
    ASSERT_EQ(m_script.MessageTexts(), std::vector<CString>{});
    ASSERT_EQ(m_doc->LoadedRestructuringType, 10);
    auto held = [this] {
        for (int i = 0; i < m_doc->LoadedRestructuringRules.GetSize(); ++i)
            if (m_doc->LoadedRestructuringRules[i].Find(u"Ason~|N--*-") >= 0)
                return m_doc->LoadedRestructuringRules[i];
        return CString();
    };
    ASSERT_NE(held(), CString());
    ASSERT_EQ(held().Find(u"1111111111111111111111111"), -1);
    // Written straight to the project, as the other copy writes it.
    ASSERT_TRUE(m_doc->OpenDatabase(u"Analyzer"));
    m_doc->CurrentDatabase->Connection().Execute(
        u"UPDATE Rules_Transfer SET IgnorePhrasalEmbedding='1111111111111111111111111' WHERE RulesName='Possessor "
        u"first'");
    // Nothing in this copy knows of the change.
    m_doc->RestructuringRulesChanged = FALSE;
    CTestScript::Click(*m_view, IDC_PA_GENERATE);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{});
    EXPECT_NE(held().Find(u"1111111111111111111111111"), -1) << held().ToUtf8();
}

}  // namespace ZARN_UNITY_ID
}  // namespace
