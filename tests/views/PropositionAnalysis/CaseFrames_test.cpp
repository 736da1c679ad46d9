// The verbs' case frames in the demo ontology, updated when a verse is
// saved; the argument-structure dialog is a scripted window of the opener
// table here.
#include "tests/support/MainFrameFixture.h"
#include "tests/support/ScriptedOpeners.h"
#include "tests/views/PropositionAnalysis/AnalysisVerseFixture.h"

namespace {
namespace ZARN_UNITY_ID {

// Runs UpdateVerbCaseFrames over small token lists and checks the questions asked, the dialog
// opened, the value returned and the frame left in the ontology. The fixture connects a bare view
// to the opened document, finds "go" among the verbs and empties its frame, so a test starts from
// a verb with nothing recorded. Each test fills a verse, queues the message box answers and only
// then makes the call. The frame builds up from call to call within a test, so the order of the
// verses matters.
class CaseFrameTest : public MainViewTest {
protected:
    void SetUp() override
    {
        // The base set-up and the opened project come first, since the view and the concept lookup
        // below both use m_doc.
        MainViewTest::SetUp();
        OpenWithCommand(0);
        m_view = std::make_unique<CUtilitiesView>();
        m_view->Document = m_doc.get();
        // These four numbers are the verse reference, and they come back as "4,8,1,2" at the head
        // of the stored example.
        m_view->SourceTextType = 4;
        m_view->CurrentBook = 8;
        m_view->CurrentChapter = 1;
        m_view->CurrentVerse = 2;
        m_go = m_doc->FindConceptIndex(2, u"go", 0);
        ASSERT_GE(m_go, 0);
        SetFrame(m_go, u"");
    }
    void SetFrame(int index, const CString& frame)
    {
        // The frame is kept twice, in field 10 of the ontology and in the loaded array; both are
        // written so that they agree when a test begins.
        m_doc->SetSourceConceptField(2, index, 10, frame);
        m_doc->SourceConceptFeatures[2][index] = frame;
    }
    CString StoredFrame(int index) { return m_doc->GetSourceConceptField(2, index, 10); }
    // { (agent man) [(patient wife)] go }
    void VerseWithGo(bool patient, const char16_t* verb = u"go")
    {
        if (patient)
            FillAnalysisTokens(*m_doc, *m_view,
                               {{u"{", u"C-IDp"}, {u"(", u"NP-SA"}, {u"man", u"N-1A"}, {u")"}, {u"(", u"NP-SP"},
                                {u"wife", u"N-1A"}, {u")"}, {verb, u"V-1A"}, {u"}"}});
        else
            FillAnalysisTokens(*m_doc, *m_view,
                               {{u"{", u"C-IDp"}, {u"(", u"NP-SA"}, {u"man", u"N-1A"}, {u")"}, {verb, u"V-1A"},
                                {u"}"}});
    }
    static CString Question(const char16_t* name)
    {
        return CString(u"Warning: this verse changes the case frame for ") + name +
               u".  Do you want to update the case frame info now?";
    }
    std::unique_ptr<CUtilitiesView> m_view;
    int m_go = -1;
};

TEST_F(CaseFrameTest, WorkingAndStoredForms)
{
    // The working form is nine letters followed by nine digits. A digit is 1 where the stored
    // frame holds that place's own letter, in either case: "A________" gives 1 and eight zeros. A
    // frame with no letters gives capitals throughout, and a text of another length such as "SI"
    // passes unchanged.
    const std::pair<const char16_t*, const char16_t*> forms[] = {
        {u"", u"ABCDEFGHI000000000"},
        {u"_________", u"ABCDEFGHI000000000"},
        {u"A________", u"Abcdefghi100000000"},
        {u"Ab_x__g_I", u"AbcdefghI110000101"},  // "x" is no letter of its place
        {u"SI", u"SI"},
    };
    for (const auto& [stored, working] : forms)
        EXPECT_EQ(CUtilitiesView::CaseFrameWorkingForm(stored), CString(working)) << CString(stored).ToUtf8();
    // Going back, a place whose digit is 0 becomes "_" and the others keep the case of their
    // letter. Nine letters without digits are returned as they are.
    EXPECT_EQ(CUtilitiesView::CaseFrameStoredForm(u"AbcdefghI110000101"), CString(u"Ab____g_I"));
    EXPECT_EQ(CUtilitiesView::CaseFrameStoredForm(u""), CString(u"_________"));
    EXPECT_EQ(CUtilitiesView::CaseFrameStoredForm(u"Abcdefghi"), CString(u"Abcdefghi"));
}

TEST_F(CaseFrameTest, AChangedFrameIsStoredWithTheVerseAsAnExample)
{
    CScriptedOpener dialog(OpenerWindow::ArgumentStructure, [](COpenedWindow& w, CWnd*) {
        w.Out.resultText = u"(NPA|man|)|go|";
        w.Out.glossTexts.gloss = u"the man went";
        return IDOK;
    });
    VerseWithGo(false);
    m_script.AnswerMessageBox(IDYES);
    EXPECT_EQ(m_view->UpdateVerbCaseFrames(), 1);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{Question(u"go-A")});
    // Token 4 is "go" in the verse without a patient: {, (, man, ), go, }.
    EXPECT_EQ(m_doc->TraceWordColors[4], 0x0000FF);
    ASSERT_EQ(dialog.Calls.size(), 1u);
    EXPECT_EQ(dialog.Calls[0].mode, 2);
    EXPECT_EQ(dialog.Calls[0].token, 0);
    // The end token is one past the last, as the six tokens are numbered 0 to 5.
    EXPECT_EQ(dialog.Calls[0].endToken, 6);
    EXPECT_EQ(dialog.Calls[0].text, CString(u"go-A"));
    EXPECT_EQ(StoredFrame(m_go), CString(u"A________"));

    // The next verse adds a patient: the second position is now seen
    // sometimes; its example follows the first.
    m_view->CurrentVerse = 3;
    m_script.ClearMessages();
    VerseWithGo(true);
    m_script.AnswerMessageBox(IDYES);
    EXPECT_EQ(m_view->UpdateVerbCaseFrames(), 1);
    EXPECT_EQ(StoredFrame(m_go), CString(u"Ab_______"));
    // The scripted dialog gives the same text on each call, so the examples differ only in the
    // verse number.
    EXPECT_EQ(m_doc->GetSourceConceptField(2, m_go, 11),
              CString(u"4,8,1,2|(NPA|man|)|go|~the man went\r\n4,8,1,3|(NPA|man|)|go|~the man went\r\n"));

    // An agent alone changes that frame no more: nothing is asked.
    m_script.ClearMessages();
    VerseWithGo(false);
    EXPECT_EQ(m_view->UpdateVerbCaseFrames(), 1);
    EXPECT_TRUE(m_script.MessageTexts().empty());
    // The count is still the two calls made for verses 2 and 3.
    EXPECT_EQ(dialog.Calls.size(), 2u);

    // What was stored is what the ontology gives when it is loaded again.
    m_doc->SetSourceConceptCount(2, m_doc->LoadSourceLexicon(2, TRUE));
    EXPECT_EQ(m_doc->SourceConceptFeatures[2][m_go], CString(u"Ab_______"));
}

TEST_F(CaseFrameTest, TheAnswersDecideWhetherTheSaveGoesOn)
{
    CScriptedOpener dialog(OpenerWindow::ArgumentStructure, IDCANCEL);
    struct Case {
        BOOL stageRunning;
        int answer;
        int result;
        BOOL stopRequested;
        size_t dialogs;
    };
    const Case cases[] = {
        {FALSE, IDNO, 1, FALSE, 0},     // outside a stage, No lets the save go on
        {TRUE, IDNO, 0, TRUE, 0},       // during Stage 3, No stops it
        {FALSE, IDCANCEL, 0, TRUE, 0},
        {TRUE, IDCANCEL, 0, TRUE, 0},
        {FALSE, IDYES, 0, FALSE, 1},    // the dialog cancelled
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // The calls are cleared for each case, but CaseFrameStopRequested is not: the last case
        // expects FALSE after a TRUE, so the update itself has to reset it.
        dialog.Calls.clear();
        VerseWithGo(false);
        m_view->StageRunning = c.stageRunning;
        m_script.AnswerMessageBox(c.answer);
        EXPECT_EQ(m_view->UpdateVerbCaseFrames(), c.result);
        EXPECT_EQ(m_view->CaseFrameStopRequested, c.stopRequested);
        EXPECT_EQ(dialog.Calls.size(), c.dialogs);
        // No case stores anything, so the next one again starts from an empty frame and is asked
        // the same question.
        EXPECT_EQ(StoredFrame(m_go), CString());
    }
}

TEST_F(CaseFrameTest, BothConceptsOfAPairedVerbAreTested)
{
    const int be = m_doc->FindConceptIndex(2, u"be", 1);
    SetFrame(be, u"");
    // After the slash comes the sense letter and then the concept: "Bbe" is sense B of "be", which
    // is index 1 in the lookup above.
    VerseWithGo(false, u"go/Bbe");
    // One answer is queued for each concept; the first No does not keep the second from being
    // asked about.
    m_script.AnswerMessageBox(IDNO);
    m_script.AnswerMessageBox(IDNO);
    EXPECT_EQ(m_view->UpdateVerbCaseFrames(), 1);
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{Question(u"go-A"), Question(u"be-B")}));

    // A verse without verbs asks nothing; an unknown verb is said and passed.
    m_script.ClearMessages();
    FillAnalysisTokens(*m_doc, *m_view, {{u"{", u"C-IDp"}, {u"man", u"N-1A"}, {u"}"}});
    EXPECT_EQ(m_view->UpdateVerbCaseFrames(), 1);
    VerseWithGo(false, u"fly");
    m_script.AnswerMessageBox(IDOK);
    EXPECT_EQ(m_view->UpdateVerbCaseFrames(), 1);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"Couldn't find fly in the source arrays."});
}

}  // namespace ZARN_UNITY_ID
}  // namespace
