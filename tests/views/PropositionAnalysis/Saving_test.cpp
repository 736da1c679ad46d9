// Saving the analysis of a verse of the demo passage (Ruth 1:1-5 of the
// English Bible): the renewed tags, the checks before it and the write.
#include "docshared/TesselUtils.h"
#include "tests/support/KilledChild.h"
#include "tests/support/MainFrameFixture.h"
#include "tests/views/PropositionAnalysis/AnalysisVerseFixture.h"

namespace {
namespace ZARN_UNITY_ID {

constexpr int kEnglishBible = 4, kRuth = 8;

class AnalysisSavingTest : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        OpenWithCommand(0);
        m_doc->SelectSourceText(kEnglishBible);
        m_view = std::make_unique<CUtilitiesView>();
        m_view->Document = m_doc.get();
    }
    // The stored analysis of Ruth 1:verse in the working arrays, records
    // kept as stored.
    CString Load(int verse)
    {
        CTesselUtils utils;
        m_view->WordCount = utils.LoadVerse(kRuth, 1, verse, kEnglishBible, m_doc.get(), TRUE, FALSE, FALSE);
        m_view->SourceTextType = kEnglishBible;
        m_view->CurrentBook = kRuth;
        m_view->CurrentChapter = 1;
        m_view->CurrentVerse = verse;
        return Stored(verse);
    }
    CString Stored(int verse)
    {
        CString text;
        m_doc->GetSourceVerse(text, kRuth, 1, verse, kEnglishBible, FALSE);
        return text;
    }
    std::unique_ptr<CUtilitiesView> m_view;
};

TEST_F(AnalysisSavingTest, AnUnchangedVerseSavesBackByteForByte)
{
    // With every check before the write: the demo verses pass them.
    for (int verse = 1; verse <= 5; ++verse) {
        SCOPED_TRACE(verse);
        const CString before = Load(verse);
        ASSERT_FALSE(before.IsEmpty());
        ASSERT_GT(m_view->WordCount, 0);
        m_view->VerseEdited = TRUE;
        EXPECT_EQ(m_view->ValidateAndSaveVerse(), 1);
        EXPECT_FALSE(m_view->VerseEdited);
        EXPECT_EQ(Stored(verse), before);
    }
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

TEST_F(AnalysisSavingTest, TagsAreRenewedFromTheLabelsAtTheirStoredLength)
{
    m_view->SourceTextType = kEnglishBible;
    m_view->CurrentBook = kRuth;
    m_view->CurrentChapter = 1;
    m_view->CurrentVerse = 2;
    m_view->StageRunning = TRUE;  // the checks before the save are tested on their own
    const CString nineteen = u"1A1SDAnK3NN........";
    FillAnalysisTokens(*m_doc, *m_view,
                       {{u"{", u"C-IDp00NNNNNNNNNNNNN.............xx", u"~\\wd ~\\tg c-old~\\lu {"},
                        {u"man", u"N-1A1SDAnK3NN........xyzxyz", u"~\\wd man~\\tg N-old~\\lu man~\\eg a man"},
                        {u".", u"period", u"~\\wd .~\\tg .-~\\lu ."},
                        {u"x", u"", u"~\\wd x~\\tg R-keep~\\lu x"},
                        {u"}", u"", u"~\\wd ~\\tg ~\\lu }"}});
    for (int slot = 0; slot < CQM1Doc::NounBufferSlots; ++slot)
        m_doc->TranslationNounBuffer[slot].Empty();
    m_doc->TranslationNounBuffer[1] = u"Aman";
    ASSERT_EQ(m_view->ValidateAndSaveVerse(), 1);
    EXPECT_EQ(Stored(2), CString(u"~\\wd ~\\tg c-IDp00NNNNNNNNNNNNN.............~\\lu {") +
                             u"~\\wd man~\\tg N-" + nineteen + u"~\\lu man~\\eg a man" +
                             u"~\\wd .~\\tg .-~\\lu ." + u"~\\wd x~\\tg R-keep~\\lu x" + u"~\\wd ~\\tg ~\\lu }" +
                             u"~|Aman" + CString(u'|', 35));

    // A label one feature short stops the save outside a stage pass.
    m_view->StageRunning = FALSE;
    FillAnalysisTokens(*m_doc, *m_view,
                       {{u"{", u"C-IDp00NNNNNNNNNNNNN.............", u"~\\wd ~\\tg c-IDp00NNNNNNNNNNNNN.............~\\lu {"},
                        {u"man", u"N-1A1SDAnK3NN.......", u"~\\wd man~\\tg N-1A1SDAnK3NN........~\\lu man"},
                        {u"}", u"", u"~\\wd ~\\tg ~\\lu }"}});
    m_view->VerseEdited = TRUE;
    const CString missing = u"Warning: The constituent highlighted in red is missing some features.  Please correct "
                            u"this problem.";
    m_script.AnswerMessageBox(missing, IDOK);
    EXPECT_EQ(m_view->ValidateAndSaveVerse(), 0);
    EXPECT_TRUE(m_view->VerseEdited);
    EXPECT_EQ(m_doc->TraceWordColors[1], 0x0000FF);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{missing});
    EXPECT_EQ(Stored(2).Left(12), CString(u"~\\wd ~\\tg c-"));
}

TEST_F(AnalysisSavingTest, TooManyTokensOrAFailedWriteIsNoSave)
{
    const CString before = Load(3);
    m_view->VerseEdited = TRUE;
    m_view->WordCount = 501;
    const CString tooMany = u"This verse contains 501 words.  A verse must contain less than 500 words.  Please "
                            u"correct this situation.";
    m_script.AnswerMessageBox(tooMany, IDOK);
    EXPECT_EQ(m_view->ValidateAndSaveVerse(), 0);
    EXPECT_EQ(Stored(3), before);

    // Ruth 1:30 has no row: the writer says so and the verse stays edited.
    Load(3);
    m_view->CurrentVerse = 30;
    m_script.ClearMessages();
    m_script.AnswerMessageBox(IDOK);
    m_script.AnswerMessageBox(IDOK);
    EXPECT_EQ(m_view->ValidateAndSaveVerse(), 0);
    EXPECT_TRUE(m_view->VerseEdited);
    EXPECT_FALSE(m_view->SaveOnLeave());
    ASSERT_FALSE(m_script.MessageTexts().empty());
    EXPECT_NE(m_script.MessageTexts()[0].Find(u"could not be saved"), -1);
}

TEST_F(AnalysisSavingTest, TheStageOneFormListsTokensAndLabels)
{
    FillAnalysisTokens(*m_doc, *m_view, {{u"In", u"Adp-1A"}, {u"|", u""}, {u".", u"period"}});
    EXPECT_EQ(CUtilitiesView::BuildStage1Text(*m_doc, 3), CString(u"~~In|Adp-1A\r\n||\r\n.|period\r\n~"));
    EXPECT_EQ(CUtilitiesView::BuildStage1Text(*m_doc, 0), CString());
    m_view->SourceTextType = kEnglishBible;
    m_view->PassageCurrentBook = kRuth;
    m_view->PassageCurrentChapter = 1;
    m_view->PassageCurrentVerse = 4;
    m_view->SaveStage1Analysis();
    EXPECT_EQ(Stored(4), CString(u"~~In|Adp-1A\r\n||\r\n.|period\r\n~"));
}

TEST_F(AnalysisSavingTest, AGenericGenitiveRecordsItsNounPairOnce)
{
    // { (son (-Generic Genitive man)) }: "man" is the head noun, "son" the
    // noun it modifies.
    FillAnalysisTokens(*m_doc, *m_view,
                       {{u"{", u"C-IDp"}, {u"(", u"NP-SA"}, {u"son", u"N-1A1"}, {u"(", u"NP-SN"},
                        {u"-Generic Genitive", u"Adp-1A"}, {u"man", u"N-1A2"}, {u")"}, {u")"}, {u"}"}});
    const int man = m_doc->FindConceptIndex(1, u"man", 0);
    const CString before = m_doc->GetSourceConceptField(1, man, 15);
    m_view->CheckGenericGenitives();
    m_view->CheckGenericGenitives();
    EXPECT_EQ(m_doc->GetSourceConceptField(1, man, 15), before + u"Ason^|");
    EXPECT_TRUE(m_script.MessageTexts().empty());
    // A head noun paired with a complex concept is looked up by its own
    // name, the part before the "/".
    FillAnalysisTokens(*m_doc, *m_view,
                       {{u"{", u"C-IDp"}, {u"(", u"NP-SA"}, {u"boy", u"N-1A1"}, {u"(", u"NP-SN"},
                        {u"-Generic Genitive", u"Adp-1A"}, {u"man/Bperson", u"N-1A2"}, {u")"}, {u")"}, {u"}"}});
    m_view->CheckGenericGenitives();
    EXPECT_EQ(m_doc->GetSourceConceptField(1, man, 15), before + u"Ason^|Aboy^|");
    EXPECT_TRUE(m_script.MessageTexts().empty());

    // A genitive with no noun of its own is said, and nothing is written.
    FillAnalysisTokens(*m_doc, *m_view,
                       {{u"{", u"C-IDp"}, {u"(", u"NP-SA"}, {u"son", u"N-1A1"}, {u"(", u"NP-SN"},
                        {u"-Generic Genitive", u"Adp-1A"}, {u")"}, {u")"}, {u"}"}});
    m_script.AnswerMessageBox(IDOK);
    m_view->CheckGenericGenitives();
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"Something went wrong.  Couldn't find the head noun."});
    m_view->StageRunning = TRUE;
    m_view->CheckGenericGenitives();
    EXPECT_EQ(m_script.MessageTexts().size(), 1u);
}

constexpr const char* VerseSaveKillAt = "ZARN_TEST_VERSE_SAVE_KILL_AT";
constexpr const char* VerseSaveReport = "ZARN_TEST_VERSE_SAVE_REPORT";

// Ruth 1:2's analysis and the analyser's best analysis beside it.
std::string AnalysisAndBest(const std::string& folder)
{
    return killed_child::Query(folder + "/Bible.mdb",
        "SELECT quote(AnalyzedVerse) || '#' || quote(AnalyzersBestAnalysis) FROM Ruth WHERE ID = 2");
}

// The child's half (the parent's below): Ruth 1:2 saved over a best analysis
// of its own, watched at every change.
TEST_F(AnalysisSavingTest, SaveOverABestAnalysisKilledChild)
{
    if (!std::getenv(VerseSaveKillAt))
        GTEST_SKIP() << "run by the test below";
    m_doc->SetAnalyzersBestAnalysis(kRuth, 1, 2, kEnglishBible, u"~\\wd best");
    Load(2);
    m_view->StageRunning = TRUE;
    m_view->WordCount = 1;
    killed_child::RunWatchedEverywhere(VerseSaveKillAt, VerseSaveReport, m_folder.Path().ToUtf8(), &AnalysisAndBest,
        [&] { EXPECT_EQ(m_view->ValidateAndSaveVerse(), 1); });
}

// A kill at any change of the save leaves the old analysis with its best
// one, or the new analysis with none: never the new beside the old best.
TEST(VerseSaveKill, AKillLeavesTheOldAnalysisWithItsBestOrTheNewWithout)
{
    if (std::getenv(VerseSaveKillAt))
        return;
    const killed_child::WholeChange whole = killed_child::ExpectOldOrNew(
        "AnalysisSavingTest.SaveOverABestAnalysisKilledChild", VerseSaveKillAt, VerseSaveReport, 4, &AnalysisAndBest);
    EXPECT_NE(whole.before.find("'~\\wd best'"), std::string::npos) << whole.before;
    EXPECT_NE(whole.after.find("#''"), std::string::npos) << whole.after;
}

}  // namespace ZARN_UNITY_ID
}  // namespace
