// The text search through its opener on the demo project (Ruth 1:1-5 of the
// English Bible), and the concept list it shows for a verse.
#include "tools/Search/SearchTextDlg.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "openers/WindowOpeners.h"
#include "tests/support/MainFrameFixture.h"
#include "tests/tools/Search/SearchFixtures.h"
#include "tools/Search/SearchWindows.h"

namespace {
namespace ZARN_UNITY_ID {

TEST(SearchTextWordListTest, ConceptsOfAVerseWithTheSearchedOneMarked)
{
    // Records as the analysis stores them, then the thing list.
    const CString verse = u"~\\wd ~\\tg c-ID~\\lu [~\\wd man~\\tg N-1A1S~\\lu man~\\wd lover~\\tg N-1A1S~\\lu lover"
                          u"~\\wd loves~\\tg V-1B~\\lu love~\\wd love~\\tg N-1B2S~\\lu love"
                          u"~\\wd -ly~\\tg r-1A~\\lu -ly~\\wd bring up~\\tg V-1A~\\lu bring-up"
                          u"~\\wd ~\\tg ~\\lu ]~!|Aman|";
    const struct {
        const char16_t* stem;
        const char16_t* prefix;
        BOOL all;
        const char16_t* sense;
        BOOL contains;
        const char16_t* list;
    } cases[] = {
        // Only the noun "love" of sense B; "lover" and the verb are other concepts.
        {u"love", u"N-", FALSE, u"B", TRUE, u"man lover love love-B -ly bring up "},
        {u"love", u"N-", FALSE, u"A", FALSE, u"man lover love love -ly bring up "},
        {u"love", u"V-", TRUE, u"A", TRUE, u"man lover love-B love -ly bring up "},
        {u"lov", u"N-", TRUE, u"A", FALSE, u"man lover love love -ly bring up "},
        // An inner "-" reads as a blank, and the mark follows the whole unit.
        {u"bring-up", u"V-", FALSE, u"A", TRUE, u"man lover love love -ly bring up-A "},
        {u"-ly", u"r-", FALSE, u"A", TRUE, u"man lover love love -ly-A bring up "},
        {u"", u"N-", TRUE, u"A", FALSE, u"man lover love love -ly bring up "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CSearchTextDlg::AnalysisContainsConcept(verse, c.stem, c.prefix, c.all, c.sense), c.contains)
            << CString(c.stem).ToUtf8() << " " << CString(c.sense).ToUtf8();
        EXPECT_EQ(CSearchTextDlg::AnalyzedWordList(verse, c.stem, c.prefix, c.all, c.sense), CString(c.list))
            << CString(c.stem).ToUtf8();
    }
    EXPECT_EQ(CSearchTextDlg::SpaceOutHyphens(u"-a-b-"), CString(u"-a b "));
}

class SearchTextTest : public MainViewTest {
protected:
    using Dlg = CSearchTextDlg;
    void SetUp() override
    {
        MainViewTest::SetUp();
        OpenWithCommand(0);
        RegisterSearchWindows();
    }
    void TearDown() override
    {
        CWindowOpeners::Unregister(OpenerWindow::SearchText);
        MainViewTest::TearDown();
    }
    int NounIndex(const CString& name) { return search_tests::ConceptIndex(*m_doc, 1, name); }
    // The dialog opened through its opener on a noun; `act` works in it.
    void Search(const CString& noun, std::function<void(Dlg&)> act)
    {
        const int index = NounIndex(noun);
        ASSERT_GE(index, 0) << noun.ToUtf8();
        bool ran = false;
        m_script.OnDialogOnce<Dlg>([&](Dlg& d) {
            ran = true;
            act(d);
            CTestScript::Click(d, IDCANCEL);
        });
        OpenerInputs in;
        in.doc = m_doc.get();
        in.category = 1;
        in.conceptIndex = index;
        OpenerResults out;
        CWindowOpeners::RunModal(OpenerWindow::SearchText, in, out, nullptr);
        EXPECT_TRUE(ran);
    }
    static CString Text(CWnd& d, int id)
    {
        CString text;
        d.GetDlgItem(id)->GetWindowText(text);
        return text;
    }
    static CString PaneText(CRichEdit3Ctrl& pane)
    {
        CString text;
        pane.GetWindowText(text);
        return text;
    }
};

TEST_F(SearchTextTest, WalksTheRangeFromHitToHitAndBackToItsStart)
{
    Search(u"Elimelech", [](Dlg& d) {
        EXPECT_EQ(Text(d, Dlg::IDC_TEXT_RANGE), u"Ruth 1:1 - Ruth 1:5");
        EXPECT_EQ(Text(d, Dlg::IDC_SENSES), u"A");
        EXPECT_EQ(PaneText(d.m_sourceWordPane), u" Elimelech");
        EXPECT_FALSE(d.GetDlgItem(Dlg::IDC_CANCEL_SEARCH)->IsWindowEnabled());

        CTestScript::Click(d, Dlg::IDC_START_SEARCH);
        EXPECT_EQ(Text(d, Dlg::IDC_REFERENCE), u"Ruth 1:2");
        EXPECT_EQ(Text(d, Dlg::IDC_START_SEARCH), u"Continue Search");
        EXPECT_TRUE(PaneText(d.m_unanalyzedPane).Find(u"Ruth 1:2 ") == 0);
        std::filesystem::create_directories(ZARN_PROGRAM_DIR "/../test-output/search");
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, CString::FromUtf8(ZARN_PROGRAM_DIR "/../test-output/search/SearchText.png")));
        const CString analysed = PaneText(d.m_analyzedPane);
        EXPECT_EQ(analysed, u"Ruth 1:2 name be Elimelech-A ");
        // The reference small, the marked concept bold and its mark in Arial.
        CHARFORMAT2 cf;
        d.m_analyzedPane.SetSel(0, 1);
        d.m_analyzedPane.GetSelectionCharFormat(cf);
        EXPECT_EQ(cf.yHeight, 200);
        const int mark = analysed.Find(u"-A");
        d.m_analyzedPane.SetSel(mark - 3, mark - 2);
        d.m_analyzedPane.GetSelectionCharFormat(cf);
        EXPECT_TRUE(cf.dwEffects & CFE_BOLD);
        d.m_analyzedPane.SetSel(mark, mark + 1);
        d.m_analyzedPane.GetSelectionCharFormat(cf);
        EXPECT_EQ(CString(cf.szFaceName), u"Arial");

        CTestScript::Click(d, Dlg::IDC_START_SEARCH);
        EXPECT_EQ(Text(d, Dlg::IDC_REFERENCE), u"Ruth 1:3");
        CTestScript::Click(d, Dlg::IDC_START_SEARCH);
        // No more hits: the end verse was examined last, the panes keep the hit.
        EXPECT_EQ(Text(d, Dlg::IDC_REFERENCE), u"Ruth 1:5");
        EXPECT_EQ(Text(d, Dlg::IDC_START_SEARCH), u"Start Search");
        EXPECT_TRUE(PaneText(d.m_analyzedPane).Find(u"Ruth 1:3 ") == 0);
        EXPECT_EQ(d.m_verse, 1);

        // All Senses: one sense here.
        CTestScript::Click(d, Dlg::IDC_ALL_SENSES);
        EXPECT_EQ(Text(d, Dlg::IDC_SENSES), u"A - A");
        CTestScript::Click(d, Dlg::IDC_ALL_SENSES);
        EXPECT_EQ(Text(d, Dlg::IDC_SENSES), u"A");
    });
}

TEST_F(SearchTextTest, CancelSearchDuringTheWalkReturnsToTheStart)
{
    Search(u"woman", [this](Dlg& d) {
        // Cancel Search is pressed while Ruth 1:2 is examined.
        m_script.PressCancelAfterPumps(2);
        CTestScript::Click(d, Dlg::IDC_START_SEARCH);
        EXPECT_EQ(Text(d, Dlg::IDC_REFERENCE), u"Ruth 1:2");
        EXPECT_EQ(Text(d, Dlg::IDC_START_SEARCH), u"Start Search");
        EXPECT_EQ(d.m_verse, 1);
        EXPECT_TRUE(d.GetDlgItem(Dlg::IDC_START_SEARCH)->IsWindowEnabled());
        EXPECT_TRUE(PaneText(d.m_analyzedPane).IsEmpty());
        // Not cancelled, the walk finds the verse.
        CTestScript::Click(d, Dlg::IDC_START_SEARCH);
        EXPECT_EQ(Text(d, Dlg::IDC_REFERENCE), u"Ruth 1:4");
        EXPECT_EQ(Text(d, Dlg::IDC_START_SEARCH), u"Continue Search");
    });
}

TEST_F(SearchTextTest, RangesThatCannotBeWalkedEnd)
{
    // An end before the start is refused before any verse is read.
    const CString refused =
        u"The search range ends before it starts.  Please choose a range whose end comes after its start.";
    m_doc->SetRangeReferences(8, 1, 4, 8, 1, 2, 4);
    Search(u"land", [&](Dlg& d) {
        m_script.AnswerMessageBox(refused, IDOK);
        CTestScript::Click(d, Dlg::IDC_START_SEARCH);
        EXPECT_EQ(m_script.MessageTexts().back(), refused);
        EXPECT_EQ(Text(d, Dlg::IDC_START_SEARCH), u"Start Search");
        EXPECT_EQ(m_script.PumpCount(), 0);
    });
    // An end verse the text does not have: the walk stops when it passes it.
    m_doc->SetRangeReferences(8, 1, 2, 8, 1, 99, 4);
    Search(u"land", [&](Dlg& d) {
        CTestScript::Click(d, Dlg::IDC_START_SEARCH);
        EXPECT_EQ(Text(d, Dlg::IDC_START_SEARCH), u"Start Search");
        EXPECT_LT(m_script.PumpCount(), 40);
        EXPECT_EQ(d.m_verse, 2);
    });
}

TEST_F(SearchTextTest, MultipleTextsWalksTheIncludedPassagesOfTheSourceText)
{
    // An excluded passage (of audience 1), one of another source text, then
    // two of Ruth (the second for audience 2).
    const CString list = u"4^8^1^1^8^1^5^2^0^1|2^1^1^1^1^1^5^1^1^1|4^8^1^1^8^1^1^1^1^1|4^8^1^3^8^1^5^2^1^2|";
    ASSERT_TRUE(m_doc->SetPassageList(list, 1));
    Search(u"Elimelech", [](Dlg& d) {
        EXPECT_EQ(d.IsDlgButtonChecked(Dlg::IDC_MULTIPLE_TEXTS), BST_CHECKED);
        EXPECT_EQ(Text(d, Dlg::IDC_TEXT_RANGE), u"Ruth 1:1 - Ruth 1:1");
        // Ruth 1:1 has no Elimelech: the next passage is walked at once.
        CTestScript::Click(d, Dlg::IDC_START_SEARCH);
        EXPECT_EQ(Text(d, Dlg::IDC_TEXT_RANGE), u"Ruth 1:3 - Ruth 1:5");
        EXPECT_EQ(Text(d, Dlg::IDC_REFERENCE), u"Ruth 1:3");
        EXPECT_EQ(Text(d, Dlg::IDC_START_SEARCH), u"Continue Search");
        // Unchecked, the project's range is searched.
        CTestScript::SetCheck(d, Dlg::IDC_MULTIPLE_TEXTS, false);
        EXPECT_EQ(Text(d, Dlg::IDC_TEXT_RANGE), u"Ruth 1:1 - Ruth 1:5");
    });
    // A concept of none of the passages: the list is used up and the panes emptied.
    Search(u"name", [](Dlg& d) {
        CTestScript::Click(d, Dlg::IDC_START_SEARCH);
        EXPECT_EQ(Text(d, Dlg::IDC_START_SEARCH), u"Start Search");
        EXPECT_EQ(Text(d, Dlg::IDC_TEXT_RANGE), u"Ruth 1:3 - Ruth 1:5");
        EXPECT_TRUE(PaneText(d.m_analyzedPane).IsEmpty());
        EXPECT_TRUE(d.m_remainingTexts.IsEmpty());
    });
}

TEST_F(SearchTextTest, TheHebrewAndGreekTextsShowTheVersesEnglishTextBelowTheirAnalysis)
{
    CRect englishSize;
    Search(u"Elimelech", [&](Dlg& d) {
        EXPECT_FALSE(d.m_englishPane.GetSafeHwnd());
        d.GetClientRect(&englishSize);
    });
    // As a project on the Greek New Testament has it.
    m_doc->CurrentSourceTextType = 1;
    Search(u"Elimelech", [&](Dlg& d) {
        ASSERT_TRUE(d.m_englishPane.GetSafeHwnd());
        EXPECT_TRUE(d.m_englishPane.IsWindowVisible());
        CRect size;
        d.GetClientRect(&size);
        EXPECT_GT(size.Height(), englishSize.Height());
        CRect pane;
        d.m_englishPane.GetWindowRect(&pane);
        d.ScreenToClient(&pane);
        EXPECT_LE(pane.bottom, size.bottom);
        d.m_reference = u"Matthew 1:1";
        d.ShowEnglishText(u"Matthew 1:1 The book of the generation of Jesus Christ");
        EXPECT_EQ(PaneText(d.m_englishPane), u"Matthew 1:1 The book of the generation of Jesus Christ");
        EXPECT_TRUE(CTestScript::SaveScreenshot(
            d, CString::FromUtf8(ZARN_PROGRAM_DIR "/../test-output/search/SearchTextEnglish.png")));
        // The reference small, the verse in Arial.
        CHARFORMAT2 cf;
        d.m_englishPane.SetSel(0, 1);
        d.m_englishPane.GetSelectionCharFormat(cf);
        EXPECT_EQ(cf.yHeight, 200);
        d.m_englishPane.SetSel(13, 14);
        d.m_englishPane.GetSelectionCharFormat(cf);
        EXPECT_EQ(cf.yHeight, 230);
        EXPECT_EQ(CString(cf.szFaceName), u"Arial");
    });
    m_doc->CurrentSourceTextType = 4;
}

}  // namespace ZARN_UNITY_ID
}  // namespace
