// New analyses compared with the saved ones: the hidden "Compare" check box,
// the list of differing verses in combo 1290 and the lower grid's menu.
#include "tests/views/PropositionAnalysis/AnalysisViewFixture.h"
#include "tests/support/RefusedWrites.h"
#include "tools/Audience/AudienceWindows.h"
#include "tools/Audience/CompareDlg.h"
#include "views/PropositionAnalysis/PropositionAnalysisIds.h"

namespace {
namespace ZARN_UNITY_ID {

class CompareTest : public OpenedAnalysisViewTest {
protected:
    void SetUp() override
    {
        OpenedAnalysisViewTest::SetUp();
        // A pair shown asks about its differences in "Comparison Details".
        RegisterAudienceWindows();
        m_view = OpenView();
        ASSERT_NE(m_view, nullptr);
        m_doc->ClearDifferences(4, kEnglishBible);
    }
    void TearDown() override
    {
        OpenedAnalysisViewTest::TearDown();
        UnregisterAudienceWindows();
    }
    // The Comparison Details window open over the view, or null.
    CWnd* Details()
    {
        QApplication::processEvents();
        return m_view->CompareDlg && m_view->CompareDlg->HasWindow() ? m_view->CompareDlg->Window() : nullptr;
    }
    // A button of the window pressed and its answer taken by the view.
    void Answer(int button)
    {
        CWnd* details = Details();
        ASSERT_NE(details, nullptr);
        CTestScript::Click(*details, button);
        QApplication::processEvents();
    }
    // Row n of the list: Ruth 1:verse with its stored analysis changed by edit.
    void AddDifference(int row, int verse, const CString& analysis)
    {
        CString key;
        key.Format(u"4:%i:1:%i", kRuth, verse);
        m_doc->SaveDifference2(row, key, analysis, kEnglishBible, 4);
    }
    // The hidden check box shown and ticked as a person would.
    void TickCompare(bool on)
    {
        m_view->GetDlgItem(IDC_PA_COMPARE)->ShowWindow(SW_SHOW);
        CTestScript::SetCheck(*m_view, IDC_PA_COMPARE, on);
    }
    void Choose(int index) { CTestScript::Select(*m_view, IDC_PA_COMPARE_COMBO, index); }
    std::vector<CString> ComboItems()
    {
        std::vector<CString> items;
        for (int i = 0; i < m_view->CompareCombo.GetCount(); ++i) {
            CString text;
            m_view->CompareCombo.GetLBText(i, text);
            items.push_back(text);
        }
        return items;
    }
    bool Visible(int id) { return m_view->GetDlgItem(id)->IsWindowVisible(); }
    void Menu(UINT id) { m_view->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0); }
    // The stored analysis with a lexical unit replaced.
    CString Changed(int verse, const CString& from, const CString& to)
    {
        CString text = Stored(verse);
        const int at = text.Find(u"~\\lu " + from);
        EXPECT_GE(at, 0);
        return text.Left(at) + u"~\\lu " + to + text.Mid(at + 5 + from.GetLength());
    }
    // Ruth 1:2 listed with "Elimelech" made "Naomi" and shown; the token of
    // "Naomi" in the lower grid (-1 none).
    int ShowNaomiForElimelech()
    {
        AddDifference(0, 2, Changed(2, u"Elimelech", u"Naomi"));
        TickCompare(true);
        Choose(0);
        for (int i = 0; i < m_view->LowerWordCount; ++i)
            if (m_view->LowerSourceWords[i] == u"Naomi")
                return i;
        return -1;
    }
    CUtilitiesView* m_view = nullptr;
};

TEST_F(CompareTest, CompareShowsTheTwoGridsAndTheListAndComesBackToTheVerse)
{
    EXPECT_FALSE(Visible(IDC_PA_COMPARE));
    EXPECT_FALSE(m_view->LowerGrid.IsWindowVisible());
    AddDifference(0, 2, Stored(2));
    AddDifference(1, 3, Stored(3));
    TickCompare(true);
    EXPECT_TRUE(m_view->LowerGrid.IsWindowVisible());
    for (int id : {IDC_PA_COMPARE_COMBO, IDC_PA_ANALYZE_HIDDEN, IDC_PA_SAVED_ANALYSIS_LABEL, IDC_PA_NEW_ANALYSIS_LABEL})
        EXPECT_TRUE(Visible(id)) << id;
    for (int id : {IDC_PA_SAVE_ANALYSIS, IDC_PA_NEXT, IDC_PA_PROPOSITION, IDC_PA_INSERT_A_STRUCTURE, IDC_PA_ONTOLOGY,
                   IDC_PA_DIRECT_SPEECH})
        EXPECT_FALSE(Visible(id)) << id;
    // Nothing shown lies on another control or on a grid.
    auto rect = [this](int id) {
        CRect r;
        m_view->GetDlgItem(id)->GetWindowRect(&r);
        return r;
    };
    const int shown[] = {IDC_PA_COMPARE_COMBO, IDC_PA_GRID_SPIN, IDC_PA_ANALYZE_HIDDEN, IDC_PA_SAVED_ANALYSIS_LABEL,
                         IDC_PA_NEW_ANALYSIS_LABEL, IDC_PA_RECORD_REFERENCES, IDC_PA_CLEAR_REFERENCES,
                         IDC_PA_APPEND_TEXT, IDC_PA_REFERENCE, IDC_PA_SINGLE_SENTENCE, IDC_PA_VERSE_TEXT,
                         IDC_PA_CANCEL, IDC_PA_PASSAGE, IDC_PA_STAGE3, IDC_PA_UPPER_GRID, IDC_PA_LOWER_GRID};
    for (int a : shown) {
        EXPECT_TRUE(Visible(a)) << a;
        for (int b : shown) {
            CRect both;
            EXPECT_TRUE(a == b || !both.IntersectRect(rect(a), rect(b))) << a << " " << b;
        }
    }
    CString caption;
    m_view->GetDlgItemText(IDC_PA_REFERENCE, caption);
    EXPECT_EQ(caption, CString(u"Texts"));
    EXPECT_EQ(ComboItems(), (std::vector<CString>{u"Ruth 1:2", u"Ruth 1:3"}));
    EXPECT_EQ(m_view->WordCount, 0);

    // The new analysis below the saved one: the window places say which is on top.
    Choose(1);
    EXPECT_EQ(m_view->CurrentVerse, 3);
    EXPECT_GT(m_view->LowerWordCount, 0);
    EXPECT_EQ(m_view->LowerWordCount, m_view->WordCount);
    CRect upper, lower;
    m_view->UpperGrid.GetWindowRect(&upper);
    m_view->LowerGrid.GetWindowRect(&lower);
    EXPECT_LT(upper.top, lower.top);

    TickCompare(false);
    EXPECT_FALSE(m_view->LowerGrid.IsWindowVisible());
    for (int id : {IDC_PA_SAVE_ANALYSIS, IDC_PA_INSERT_A_STRUCTURE, IDC_PA_ONTOLOGY, IDC_PA_DIRECT_SPEECH})
        EXPECT_TRUE(Visible(id)) << id;
    m_view->GetDlgItemText(IDC_PA_REFERENCE, caption);
    EXPECT_EQ(caption, CString(u"Reference"));
    EXPECT_EQ(m_view->CurrentVerse, 1);
    // Ticked again, both grids start empty: no count is left from the pair shown before.
    TickCompare(true);
    EXPECT_EQ(m_view->WordCount, 0);
    EXPECT_EQ(m_view->LowerWordCount, 0);
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

TEST_F(CompareTest, DifferingTokensAreRedInBothGridsAndAnExtraTokenCounts)
{
    AddDifference(0, 2, Changed(2, u"Elimelech", u"Naomi"));
    CString longer = Stored(3);
    longer.Insert(longer.Find(u"~|"), u"~\\wd ~\\tg ~\\lu )");
    AddDifference(1, 3, longer);
    TickCompare(true);
    Choose(0);
    int red = 0, first = -1;
    for (int i = 0; i < m_view->WordCount; ++i)
        if (m_view->LowerWordColors[i] == 0xFF) {
            ++red;
            first = first < 0 ? i : first;
            EXPECT_EQ(m_doc->TraceWordColors[i], 0xFF);
        }
    ASSERT_EQ(red, 1);
    // In the saved analysis too only the difference is red (not its clause's brackets).
    EXPECT_EQ(std::count(m_doc->TraceWordColors, m_doc->TraceWordColors + m_view->WordCount, 0xFF), 1);
    EXPECT_EQ(m_view->LowerSourceWords[first], CString(u"Naomi"));
    EXPECT_EQ(m_doc->TranslationSourceWords[first], CString(u"Elimelech"));
    EXPECT_TRUE(CTestScript::SaveScreenshot(*m_frame, CTestEnvironment::OutputFolder() + u"/analysis/compare.png"));

    Choose(1);
    ASSERT_EQ(m_view->LowerWordCount, m_view->WordCount + 1);
    for (int i = 0; i < m_view->WordCount; ++i)
        EXPECT_NE(m_view->LowerWordColors[i], 0xFF) << i;
    EXPECT_EQ(m_view->LowerWordColors[m_view->WordCount], 0xFF);
    EXPECT_EQ(m_doc->TraceWordColors[m_view->WordCount], 0xFF);
}

// Each difference of the pair shown is asked about in turn: reconciled (the
// saved analysis stores the new token), left, or the asking ended; the
// window is made anew for each one.
TEST_F(CompareTest, ComparisonDetailsAsksAboutEachDifferenceAndItsAnswersReconcileLeaveOrEnd)
{
    CString changed = Stored(2);
    const std::pair<const char16_t*, const char16_t*> words[] = {
        {u"name", u"famine"}, {u"be", u"die"}, {u"Elimelech", u"Naomi"}};
    for (const auto& [from, to] : words)
        ASSERT_EQ(changed.Replace(CString(u"~\\lu ") + from + u"~", CString(u"~\\lu ") + to + u"~"), 1);
    AddDifference(0, 2, changed);
    TickCompare(true);
    Choose(0);
    CWnd* details = Details();
    ASSERT_NE(details, nullptr);
    CString caption, text;
    details->GetWindowText(caption);
    details->GetDlgItemText(IDC_COMPARE_TEXT, text);
    EXPECT_EQ(caption, CString(u"Comparison Details"));
    EXPECT_EQ(text, CString(u"These words differ."));
    ASSERT_EQ(m_view->CurrentDifference, 2);
    EXPECT_EQ(m_doc->TraceWordColors[2], 0xFF);
    EXPECT_EQ(m_view->LowerWordColors[2], 0xFF);
    EXPECT_TRUE(CTestScript::SaveScreenshot(*m_frame, CTestEnvironment::OutputFolder() + u"/analysis/compare-details.png"));

    // Reconcile: "famine" stored in place of "name"; the next difference is asked about.
    Answer(IDOK);
    EXPECT_NE(Stored(2).Find(u"~\\lu famine~"), -1) << Stored(2).ToUtf8();
    EXPECT_EQ(Stored(2).Find(u"~\\lu name~"), -1);
    EXPECT_NE(m_doc->TraceWordColors[2], 0xFF);
    ASSERT_NE(Details(), nullptr);
    EXPECT_EQ(m_view->CurrentDifference, 5);
    // Don't reconcile: "be" stays, and "Elimelech" is asked about.
    Answer(IDC_COMPARE_DONT_RECONCILE);
    EXPECT_NE(Stored(2).Find(u"~\\lu be~"), -1);
    ASSERT_NE(Details(), nullptr);
    EXPECT_EQ(m_view->CurrentDifference, 8);
    // Cancel ends the asking: nothing more is stored, the window is gone.
    Answer(IDCANCEL);
    EXPECT_EQ(Details(), nullptr);
    EXPECT_EQ(m_view->CurrentDifference, -1);
    EXPECT_NE(Stored(2).Find(u"~\\lu Elimelech~"), -1);
    EXPECT_EQ(m_doc->TraceWordColors[5], 0xFF);

    // Shown again, only what was left is asked about; the last answer closes the window.
    Choose(0);
    EXPECT_EQ(m_view->CurrentDifference, 5);
    Answer(IDC_COMPARE_DONT_RECONCILE);
    EXPECT_EQ(m_view->CurrentDifference, 8);
    Answer(IDOK);
    EXPECT_NE(Stored(2).Find(u"~\\lu Naomi~"), -1);
    EXPECT_EQ(Details(), nullptr);
    EXPECT_EQ(m_view->CurrentDifference, -1);

    // A new analysis one token longer: the rest of the verse is one
    // difference, and reconciling it stores the new analysis whole.
    CString longer = Stored(3);
    longer.Insert(longer.Find(u"~|"), u"~\\wd ~\\tg ~\\lu )");
    AddDifference(1, 3, longer);
    m_view->FillCompareVersesCombo();
    Choose(1);
    EXPECT_EQ(m_view->CurrentDifference, m_view->WordCount);
    Answer(IDOK);
    EXPECT_EQ(Stored(3), longer);
    EXPECT_EQ(Details(), nullptr);
    EXPECT_EQ(m_view->WordCount, m_view->LowerWordCount);

    // Unticked, nothing stays asked.
    Choose(0);
    ASSERT_NE(Details(), nullptr);
    TickCompare(false);
    EXPECT_EQ(Details(), nullptr);
    EXPECT_TRUE(m_script.MessageTexts().empty()) << ::testing::PrintToString(m_script.MessageTexts());
}

TEST_F(CompareTest, RemovingMovesToTheNewLastEntryAndTheLastLeavesAnEmptyList)
{
    AddDifference(0, 2, Stored(2));
    AddDifference(1, 3, Stored(3));
    TickCompare(true);
    // With nothing chosen the menu's commands touch no row.
    ASSERT_EQ(m_view->CompareComboIndex, -1);
    for (UINT id : {ID_PA_REMOVE_DIFFERENCE, ID_PA_REPLACE_SAVED_ANALYSIS, ID_PA_SAVE_AS_BEST_ANALYSIS})
        Menu(id);
    EXPECT_EQ(ComboItems().size(), 2u);

    Choose(1);
    Menu(ID_PA_REMOVE_DIFFERENCE);
    EXPECT_EQ(ComboItems(), (std::vector<CString>{u"Ruth 1:2"}));
    EXPECT_EQ(m_view->CompareComboIndex, 0);
    EXPECT_EQ(m_view->CurrentVerse, 2);
    Menu(ID_PA_REMOVE_DIFFERENCE);
    EXPECT_TRUE(ComboItems().empty());
    EXPECT_EQ(m_view->CurrentVerse, 2);
    EXPECT_EQ(m_doc->GetDifferenceReferences(4, kEnglishBible), CString());
}

TEST_F(CompareTest, ReplaceStoresTheNewAnalysisAndBestAnalysisKeepsTheSavedOne)
{
    const CString newTwo = Changed(2, u"Elimelech", u"Naomi");
    const CString newThree = Changed(3, u"Elimelech", u"Orpah");
    const CString savedThree = Stored(3);
    AddDifference(0, 2, newTwo);
    AddDifference(1, 3, newThree);
    TickCompare(true);
    Choose(0);
    Menu(ID_PA_REPLACE_SAVED_ANALYSIS);
    EXPECT_EQ(Stored(2), newTwo);
    EXPECT_EQ(ComboItems(), (std::vector<CString>{u"Ruth 1:3"}));
    EXPECT_EQ(m_view->CurrentVerse, 3);

    Menu(ID_PA_SAVE_AS_BEST_ANALYSIS);
    EXPECT_EQ(m_doc->GetAnalyzersBestAnalysis(kRuth, 1, 3, kEnglishBible), newThree);
    EXPECT_EQ(Stored(3), savedThree);
    EXPECT_TRUE(ComboItems().empty());
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

// A best analysis the source text refuses is said, and the verse stays in
// the list with the best analysis it had.
TEST_F(CompareTest, ABestAnalysisThatCannotBeStoredKeepsTheVerseInTheList)
{
    const CString before = m_doc->GetAnalyzersBestAnalysis(kRuth, 1, 3, kEnglishBible);
    AddDifference(0, 3, Changed(3, u"Elimelech", u"Orpah"));
    TickCompare(true);
    Choose(0);
    ASSERT_TRUE(m_doc->OpenDatabase(m_doc->EnglishBibleDatabaseName));
    RefuseChanges(*m_doc->CurrentDatabase, u"Ruth");
    m_script.AnswerMessageBox(IDOK);
    m_script.AnswerMessageBox(IDOK);
    Menu(ID_PA_SAVE_AS_BEST_ANALYSIS);
    ASSERT_EQ(m_script.MessageTexts().size(), 2u);
    EXPECT_EQ(m_script.MessageTexts()[0].Find(u"Couldn't update the record--Exception: "), 0);
    EXPECT_EQ(m_script.MessageTexts()[1], u"This analysis could not be saved as \"Analyzer's Best Analysis\", so the "
                                          u"verse stays in the list.");
    EXPECT_EQ(ComboItems(), (std::vector<CString>{u"Ruth 1:3"}));
    CDaoDatabase::ReleaseAllConnections();
    EXPECT_EQ(m_doc->GetAnalyzersBestAnalysis(kRuth, 1, 3, kEnglishBible), before);
    EXPECT_EQ(m_doc->GetDifferenceReferences(4, kEnglishBible).IsEmpty(), FALSE);
}

TEST_F(CompareTest, ASingleWordSaveKeepsTheLeadingFeaturesOfItsLabel)
{
    struct Case {
        const char16_t *label, *cutLabel, *cutTag, *tag;
    } cases[] = {
        {u"N-ABCDEFGHIJKLMNOPQRS", u"N-ABCDEFGHIJK........", u"N-ABCDEFGHIJK........", u"N-ABCDEFGHIJKLMNOPQRS"},
        {u"Adj-WXYZ", u"Adj-WXY.....", u"A-WXY.....", u"A-WXYZ"},
        {u"AdjP-SP.....", u"AdjP-SP....", u"j-SP....", u"j-SP....."},
        {u"C-IDp00NNNNNNNNNNNNN", u"C-IDp00NNNNNNNNNNN.......", u"c-IDp00NNNNNNNNNNN.......", u"c-IDp00NNNNNNNNNNNNN"},
        {u"period", u"period", u".-", u".-"},
        {u"", u"", u"", u""},
        // A loaded verse's labels carry the project's abbreviations and keep
        // them; a conjunction's "C-" stays a conjunction's tag.
        {u"c-IDp00NNN", u"c-IDp00NNN.......", u"c-IDp00NNN.......", u"c-IDp00NNN"},
        {u"C-1AB", u"C-1A.....", u"C-1A.....", u"C-1AB"},
        {u"A-1AO..", u"A-1AO.....", u"A-1AO.....", u"A-1AO.."},
        // A label whose prefix names no category is a tag already: kept whole.
        {u"x-IDp00NNN", u"x-IDp00NNN", u"x-IDp00NNN", u"x-IDp00NNN"},
    };
    for (const Case& c : cases) {
        CString label = c.label;
        EXPECT_EQ(m_view->LabelRecordTag(label, TRUE), CString(c.cutTag)) << CString(c.label).ToUtf8();
        EXPECT_EQ(label, CString(c.cutLabel));
        label = c.label;
        EXPECT_EQ(m_view->LabelRecordTag(label, FALSE), CString(c.tag));
        EXPECT_EQ(label, CString(c.label));
    }
}

TEST_F(CompareTest, SaveOnlyThisWordTakesTheTokenUnderThePointAndKeepsTheRow)
{
    const int token = ShowNaomiForElimelech();
    ASSERT_GE(token, 0);
    // A point on no token saves nothing.
    m_view->LastClickPoint = {5000, 5000};
    Menu(ID_PA_SAVE_ONLY_THIS_WORD);
    EXPECT_EQ(Stored(2).Find(u"~\\lu Naomi"), -1);

    const auto& r = m_view->LowerWordRects[token];
    ASSERT_GE(r[2], 0);
    m_view->LastClickPoint = {(r[0] + r[2]) / 2, (r[1] + r[3]) / 2};
    Menu(ID_PA_SAVE_ONLY_THIS_WORD);
    EXPECT_NE(Stored(2).Find(u"~\\wd ~\\tg N-1A1SDAnK3NN........~\\lu Naomi"), -1) << Stored(2).ToUtf8();
    EXPECT_EQ(ComboItems(), (std::vector<CString>{u"Ruth 1:2"}));
    // Saved and new now agree at that place.
    EXPECT_NE(m_view->LowerWordColors[token], 0xFF);
}

TEST_F(CompareTest, TheLowerGridsMenuTakesTheWordUnderThePointer)
{
    const int token = ShowNaomiForElimelech();
    ASSERT_GE(token, 0);
    // The mouse comes over the word in the lower grid, as the grid reports it.
    const auto& r = m_view->LowerWordRects[token];
    const QPointF at((r[0] + r[2]) / 2, r[1] + 2);
    QWidget* client = DataGridClient(*m_view->LowerGrid.GetGrid());
    QCursor::setPos(client->mapToGlobal(at.toPoint()));
    QMouseEvent move(QEvent::MouseMove, at, client->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(client, &move);
    ASSERT_EQ(m_view->LowerHoverWord, token);
    m_script.AnswerContextMenu(ID_PA_SAVE_ONLY_THIS_WORD);
    // The right click on the lower grid opens its menu.
    m_view->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_view->LowerGrid.GetSafeHwnd()),
                        MAKELPARAM(100, 100));
    QApplication::processEvents();  // the chosen command is posted
    ASSERT_EQ(m_script.MenusShown().size(), 1u);
    const std::vector<AfxMenuChoice>& items = m_script.MenusShown()[0];
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[0].text,
              CString(u"Replace the Saved Analysis with the New Analysis and Remove this Verse from the List"));
    EXPECT_TRUE(items[2].enabled);  // comparing again runs the analyser
    EXPECT_TRUE(items[4].enabled);
    EXPECT_NE(Stored(2).Find(u"~\\lu Naomi"), -1);
}

TEST_F(CompareTest, ShowThisVerseLeavesCompareOnThatVerse)
{
    AddDifference(0, 4, Stored(4));
    TickCompare(true);
    Choose(0);
    Menu(ID_PA_SHOW_COMPARED_VERSE);
    EXPECT_EQ(m_view->CompareChecked, 0);
    EXPECT_FALSE(m_view->LowerGrid.IsWindowVisible());
    EXPECT_TRUE(Visible(IDC_PA_PROPOSITION));
    EXPECT_EQ(m_view->CurrentVerse, 4);
    EXPECT_EQ(m_view->ReferenceText, CString(u"Ruth 1:4"));
}

TEST_F(CompareTest, ADifferenceIsRecordedUntilTheListIsFull)
{
    TickCompare(true);
    m_view->CurrentBook = kRuth;
    m_view->CurrentChapter = 1;
    m_view->CurrentVerse = 2;
    m_view->SourceTextType = kEnglishBible;
    m_view->ReferenceText = u"Ruth 1:2";
    // The verse as saved is no difference.
    m_view->RedrawVerse();
    EXPECT_TRUE(m_view->RecordAnalysisDifference());
    EXPECT_EQ(m_view->DifferenceCount, 0);
    // A changed word is.
    m_doc->TranslationAnalysis[1] = m_doc->TranslationAnalysis[1] + u"x";
    EXPECT_TRUE(m_view->RecordAnalysisDifference());
    EXPECT_EQ(m_view->DifferenceCount, 1);
    EXPECT_EQ(m_doc->GetDifferenceReferences(4, kEnglishBible), CString(u"4:8:1:2,"));
    EXPECT_EQ(ComboItems(), (std::vector<CString>{u"Ruth 1:2"}));
    // Equal to the analyzer's best analysis: not again.
    m_doc->SetAnalyzersBestAnalysis(kRuth, 1, 2, kEnglishBible, m_view->BuildAnalyzedVerseText());
    EXPECT_TRUE(m_view->RecordAnalysisDifference());
    EXPECT_EQ(m_view->DifferenceCount, 1);
    m_doc->SetAnalyzersBestAnalysis(kRuth, 1, 2, kEnglishBible, CString());

    // Past the list's rows the walk is told to stop, and nothing is listed
    // that the list does not hold.
    m_view->DifferenceCount = CQM1Doc::DifferenceRows;
    m_script.AnswerMessageBox(IDOK);
    EXPECT_FALSE(m_view->RecordAnalysisDifference());
    EXPECT_EQ(ComboItems().size(), 1u);
    ASSERT_EQ(m_script.MessageTexts().size(), 1u);
    EXPECT_NE(m_script.MessageTexts()[0].Find(u"is full"), -1);
}

// The verse list walked with a stand-in analyser: the saved analysis, with
// verse 3's "Elimelech" made "Orpah".
class CompareListTest : public CompareTest {
protected:
    BOOL AnalyseVerse()
    {
        CString shown;
        m_view->GetDlgItemText(IDC_PA_REFERENCE_TEXT, shown);
        m_shownReferences.push_back(shown);
        m_view->RedrawVerse();
        ++m_analysed;
        if (m_view->CurrentVerse == 3)
            for (int i = 0; i < m_view->WordCount; ++i)
                if (m_doc->TranslationAnalysis[i].Find(u"~\\lu Elimelech") >= 0)
                    m_doc->TranslationAnalysis[i].Replace(u"~\\lu Elimelech", u"~\\lu Orpah");
        return TRUE;
    }
    void Run(const CString& list)
    {
        ASSERT_TRUE(m_doc->SetPassageList(list, 4));
        TickCompare(true);
        m_view->CompareListedVerses([this] { return AnalyseVerse(); });
    }
    int m_analysed = 0;
    std::vector<CString> m_shownReferences;  // the reference box as each verse was analysed
};

TEST_F(CompareListTest, OnlyTheChosenPassagesAreWalkedAndDifferencesListed)
{
    AddDifference(0, 5, Stored(5));  // an earlier run's row goes
    Run(u"4^8^1^1^8^1^1^0|4^8^1^2^8^1^4^1");
    EXPECT_EQ(m_analysed, 3);
    EXPECT_EQ(m_view->DifferenceCount, 1);
    EXPECT_EQ(ComboItems(), (std::vector<CString>{u"Ruth 1:3"}));
    EXPECT_EQ(m_doc->GetDifferenceReferences(4, kEnglishBible), CString(u"4:8:1:3,"));
    EXPECT_TRUE(m_script.MessageTexts().empty());
    Choose(0);
    EXPECT_EQ(m_view->CurrentVerse, 3);
}

TEST_F(CompareListTest, EachPassageShowsInTheReferenceBoxAsItIsWalked)
{
    Run(u"4^8^1^1^8^1^1^1|4^8^1^3^8^1^4^1");
    ASSERT_EQ(m_shownReferences.size(), 3u);
    EXPECT_EQ(m_shownReferences[0], CString(u"Ruth 1:1 - Ruth 1:1"));
    EXPECT_EQ(m_shownReferences[1], CString(u"Ruth 1:3 - Ruth 1:4"));
}

TEST_F(CompareListTest, AMissingEndOrCancelEndsTheWalk)
{
    m_script.AnswerMessageBox(IDOK);
    Run(u"4^8^1^2^8^1^99^1|4^8^1^3^8^1^3^1");
    ASSERT_EQ(m_script.MessageTexts().size(), 1u);
    EXPECT_NE(m_script.MessageTexts()[0].Find(u"was not compared"), -1);
    EXPECT_EQ(m_analysed, 1);  // the next passage still is
    EXPECT_EQ(m_view->DifferenceCount, 1);

    m_analysed = 0;
    m_script.ClearMessages();
    m_script.PressCancelAfterPumps(1);
    Run(u"4^8^1^3^8^1^5^1");
    EXPECT_EQ(m_analysed, 1);
    EXPECT_EQ(m_view->DifferenceCount, 0);  // the verse cancelled is not recorded
    EXPECT_TRUE(ComboItems().empty());
}

TEST_F(CompareTest, TheComparisonRunsUnderAnyTargetLanguage)
{
    // The rules and the verse list compared are the ontology's, shared by
    // every project: a project's own language does not stop the run.
    m_doc->CurrentLanguage = u"English";
    AddDifference(0, 5, Stored(5));  // an earlier run's row goes
    ASSERT_TRUE(m_doc->SetPassageList(u"4^8^1^1^8^1^1^0", 4));  // nothing chosen to walk
    TickCompare(true);
    ASSERT_EQ(ComboItems().size(), 1u);
    CTestScript::Click(*m_view, IDC_PA_ANALYZE_HIDDEN);
    EXPECT_TRUE(m_script.MessageTexts().empty());
    EXPECT_EQ(m_doc->GetDifferenceReferences(4, kEnglishBible), CString());
    EXPECT_TRUE(ComboItems().empty());
}

TEST_F(CompareListTest, AVerseComparedAgainRewritesItsRowOrSaysItIsTheSame)
{
    AddDifference(0, 2, Changed(2, u"Elimelech", u"Naomi"));
    AddDifference(1, 3, Stored(3));
    TickCompare(true);
    auto again = [this] { m_view->CompareVerseAgain([this] { return AnalyseVerse(); }); };
    again();  // nothing chosen: no row to rewrite
    EXPECT_EQ(m_analysed, 0);

    Choose(0);
    m_script.AnswerMessageBox(IDOK);
    again();
    EXPECT_EQ(m_script.MessageTexts(),
              std::vector<CString>{u"The new analysis and the saved analysis are identical."});
    CString row;
    m_doc->GetDifferenceVerse(row, 0, 4, kEnglishBible);
    EXPECT_EQ(row.Find(u"Naomi"), -1);

    m_script.ClearMessages();
    Choose(1);
    again();
    EXPECT_TRUE(m_script.MessageTexts().empty());
    m_doc->GetDifferenceVerse(row, 1, 4, kEnglishBible);
    EXPECT_NE(row.Find(u"~\\lu Orpah"), -1);
    EXPECT_EQ(std::count(m_view->LowerWordColors.begin(), m_view->LowerWordColors.end(), 0xFF), 1);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
