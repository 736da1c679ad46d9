// The structure search dialog on the demo project: how each opening mode lays
// it out, the texts it starts with, the Problem Texts question and closing.
#include "tools/Search/SearchForStructuresDlg.h"

#include <gtest/gtest.h>

#include "document/QM1Doc.h"
#include "tests/support/MainFrameFixture.h"

namespace {
namespace ZARN_UNITY_ID {

using Dlg = CSearchForStructuresDlg;

// Runs each test on the demo project with the structure search template registered, and owns the
// dialog under test in m_dialog. OpenModeless replaces that object, so a Dlg reference from an
// earlier call is dead after the next one; tests that open twice destroy the first window
// beforehand.
class SearchForStructuresDlgTest : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        OpenWithCommand(0);
        RegisterSearchForStructuresTemplate();
    }
    void TearDown() override
    {
        // The window goes before its C++ object, and both go before the base class takes down the
        // frame that owns them. A test may already have destroyed the window, or never opened one,
        // so both the pointer and the handle are checked.
        if (m_dialog && m_dialog->GetSafeHwnd())
            m_dialog->DestroyWindow();
        m_dialog.reset();
        MainViewTest::TearDown();
    }
    Dlg& OpenModeless(int mode, int category = 1)
    {
        m_dialog = Dlg::ForOwner(m_frame);
        // The tests read the layout and texts straight after Create, so document, mode and
        // category have to be in place by then.
        m_dialog->Doc = m_doc.get();
        m_dialog->OpenMode = mode;
        m_dialog->SearchCategory = category;
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile
        // in a function that returns a reference.
        EXPECT_TRUE(m_dialog->Create());
        return *m_dialog;
    }
    // The id must name a control that exists in the dialog. A hidden one gives false, but a
    // missing one would be dereferenced as null.
    static bool Shown(Dlg& d, int id) { return d.GetDlgItem(id)->IsWindowVisible(); }
    static CString Text(Dlg& d, int id)
    {
        CString text;
        d.GetDlgItemText(id, text);
        return text;
    }
    std::unique_ptr<Dlg> m_dialog;
};

TEST_F(SearchForStructuresDlgTest, EachOpeningModeShowsItsPanels)
{
    const int panels[] = {Dlg::IDC_WORD_DOC_ENGLISH, Dlg::IDC_WORD_DOC_TARGET, Dlg::IDC_WORD_DOC_REFERENCE,
        Dlg::IDC_SAVED_ENGLISH, Dlg::IDC_SAVED_TARGET, Dlg::IDC_SAVED_TARGET_TITLE};
    const int choice[] = {Dlg::IDC_DISPLAY_GROUP, Dlg::IDC_WORD_DOCS, Dlg::IDC_ANALYSIS_SCREEN};
    const struct {
        int mode;
        bool panels, choice;
    } cases[] = {{1, true, true}, {2, false, false}, {3, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // Mode 3 is created without ForOwner, so it has no owner frame and gets its document and
        // mode here. It is still stored in m_dialog, so TearDown covers it if an assertion ends
        // the test early.
        Dlg& d = c.mode == 3 ? *(m_dialog = std::make_unique<Dlg>()) : OpenModeless(c.mode);
        if (c.mode == 3) {
            d.Doc = m_doc.get();
            d.OpenMode = 3;
            ASSERT_TRUE(d.Create());
        }
        for (const int id : panels)
            EXPECT_EQ(Shown(d, id), c.panels) << id;
        for (const int id : choice)
            EXPECT_EQ(Shown(d, id), c.choice) << id;
        CRect rect;
        d.GetClientRect(&rect);
        // With the panels the client area has one exact size; without them only a smaller height
        // is required. The title is compared over its first 20 characters, up to and including the
        // bracket, so what stands inside the brackets may vary.
        if (c.panels) {
            EXPECT_EQ(rect.Width(), 800);
            EXPECT_EQ(rect.Height(), 650);
            EXPECT_TRUE(Text(d, Dlg::IDC_SAVED_TARGET_TITLE).Left(20) == u"Saved Target Verse (");
        } else {
            EXPECT_LT(rect.Height(), 650);
        }
        EXPECT_TRUE(Text(d, Dlg::IDC_MAIN_PROPOSITION).Left(5) == u"Main ");
        // A new pattern already holds two tokens, at 0 and 1. The grid tests below rely on this
        // when they insert a noun and then find it at index 1.
        EXPECT_EQ(d.Pattern.TokenCount, 2);
        d.DestroyWindow();
    }
}

TEST_F(SearchForStructuresDlgTest, AnalysisScreenShortensTheDialogOnce)
{
    Dlg& d = OpenModeless(1);
    CRect full;
    d.GetWindowRect(&full);
    CTestScript::SetCheck(d, Dlg::IDC_ANALYSIS_SCREEN, true);
    // Repeats a choice already made. The height below allows for ResultPanelsHeight being taken
    // off once, so a handler that subtracted it on every check would fail.
    CTestScript::SetCheck(d, Dlg::IDC_ANALYSIS_SCREEN, true);
    CRect shorter;
    d.GetWindowRect(&shorter);
    EXPECT_EQ(shorter.Height(), full.Height() - Dlg::ResultPanelsHeight);
    EXPECT_FALSE(Shown(d, Dlg::IDC_WORD_DOC_REFERENCE));
    EXPECT_FALSE(Shown(d, Dlg::IDC_WORD_DOC_ENGLISH_TITLE));
    // Going back must add exactly the height that was taken off and show the hidden panels again.
    CTestScript::SetCheck(d, Dlg::IDC_WORD_DOCS, true);
    CRect again;
    d.GetWindowRect(&again);
    EXPECT_EQ(again.Height(), full.Height());
    EXPECT_TRUE(Shown(d, Dlg::IDC_WORD_DOC_REFERENCE));
    EXPECT_TRUE(Shown(d, Dlg::IDC_SAVED_TARGET));
}

TEST_F(SearchForStructuresDlgTest, StartsWithTheSelectedSearchTextsEntryOrTheRange)
{
    // No selected entry: the range of the current source text, unchecked.
    m_doc->SetPassageList(u"4^8^1^1^8^1^5^0|", 3);
    Dlg& first = OpenModeless(2);
    EXPECT_FALSE(first.MultipleTexts);
    EXPECT_FALSE(Text(first, Dlg::IDC_TEXTS).IsEmpty());
    first.DestroyWindow();

    // The second entry is the first selected one.
    m_doc->SetPassageList(u"4^8^1^1^8^1^5^0|4^8^2^3^8^2^9^1|4^8^3^1^8^3^2^1|", 3);
    // The entry 4^8^2^3^8^2^9^1 reads as source text 4, from book 8 (Ruth) 2:3 to book 8 2:9, with
    // a last field of 1 for selected. The first entry ends in 0 and is passed over; the third is
    // selected too, but comes later.
    Dlg& d = OpenModeless(2);
    EXPECT_TRUE(d.MultipleTexts);
    EXPECT_EQ(Text(d, Dlg::IDC_TEXTS), CString(u"Ruth 2:3 - Ruth 2:9"));
    EXPECT_EQ(d.CurrentChapter, 2);
    EXPECT_EQ(d.CurrentVerse, 3);
    EXPECT_EQ(d.EndVerse, 9);

    // Unchecking shows the range again and leaves a paused search.
    d.SearchUnderWay = TRUE;
    // A paused search shows in two places, the flag and the button caption. Both are set by hand,
    // without walking a verse, and unchecking must reset both.
    d.SetDlgItemText(Dlg::IDC_START_SEARCH, u"Continue Search");
    CTestScript::SetCheck(d, Dlg::IDC_MULTIPLE_TEXTS, false);
    EXPECT_NE(Text(d, Dlg::IDC_TEXTS), CString(u"Ruth 2:3 - Ruth 2:9"));
    EXPECT_EQ(Text(d, Dlg::IDC_START_SEARCH), CString(u"Start Search"));
    EXPECT_FALSE(d.SearchUnderWay);
}

TEST_F(SearchForStructuresDlgTest, ProblemTextsAreErasedOrKeptAsAsked)
{
    // An empty list asks nothing.
    m_doc->SetPassageList(CString(), 2);
    Dlg& d = OpenModeless(1);
    CTestScript::SetCheck(d, Dlg::IDC_ADD_TO_PROBLEM_TEXTS, true);
    EXPECT_TRUE(d.AddToProblemTexts);
    CTestScript::SetCheck(d, Dlg::IDC_ADD_TO_PROBLEM_TEXTS, false);

    const CString stored = u"4^8^1^1^8^1^1^1|";
    ASSERT_TRUE(m_doc->SetPassageList(stored, 2));
    // The answer is queued before the check because the question is asked while the check is
    // handled. With No, the dialog takes over the stored list and the document keeps it.
    m_script.AnswerMessageBox(IDNO);
    CTestScript::SetCheck(d, Dlg::IDC_ADD_TO_PROBLEM_TEXTS, true);
    EXPECT_EQ(d.ProblemTextsList, stored);
    EXPECT_EQ(m_doc->GetPassageList(2), stored);

    // Unchecked first, so that the next check is a change again and asks a second time. Yes must
    // empty the dialog's copy as well as the document's list.
    CTestScript::SetCheck(d, Dlg::IDC_ADD_TO_PROBLEM_TEXTS, false);
    m_script.AnswerMessageBox(IDYES);
    CTestScript::SetCheck(d, Dlg::IDC_ADD_TO_PROBLEM_TEXTS, true);
    EXPECT_TRUE(d.ProblemTextsList.IsEmpty());
    EXPECT_TRUE(m_doc->GetPassageList(2).IsEmpty());
}

TEST_F(SearchForStructuresDlgTest, StructureGridShowsOneColumnPerTokenAndShortLabels)
{
    Dlg& d = OpenModeless(1);
    // The expected labels are built from the document's own category labels, so the cases do not
    // depend on their wording.
    const CString noun = m_doc->FormatCategoryLabel(1);
    const CString clause = m_doc->FormatCategoryLabel(105);
    const struct {
        const char16_t* label;
        CString shown;
    } cases[] = {
        // An excluded value shows without "!", an open position adds nothing,
        // two allowed values show the first.
        {u"N-!B,,AC", noun + u".BA"},
        {u"N-A,B,C__", noun + u".ABC"},
        {u"N-", noun + u"."},
        {u"c-", clause},
        {u"xyz~!~more", u"xyz"},
    };
    // The first case traced: after "N-" the positions are "!B", an empty one and "AC". They give
    // "B", nothing and "A", hence ".BA" after the category. A clause label has no such part and no
    // dot.
    for (const auto& c : cases)
        EXPECT_EQ(d.FormatStructureLabel(c.label), c.shown) << CString(c.label).ToUtf8();

    // The start structure, then a noun in a phrase: a column for each token,
    // the word's as wide as its longer line.
    EXPECT_EQ(d.StructureGrid.GetColumns().GetCount(), 2);
    ASSERT_TRUE(d.Pattern.InsertStructureWord(u"Aman", 1));
    d.RedisplayStructure();
    ASSERT_EQ(d.StructureGrid.GetColumns().GetCount(), 3);
    // The noun went in between the two brackets, so the closing bracket is now column 2 with the
    // bracket width of 18, and the noun in column 1 must be wider.
    EXPECT_EQ(d.StructureGrid.GetColumns().GetItem(2).GetWidth(), 18.0f);
    EXPECT_GT(d.StructureGrid.GetColumns().GetItem(1).GetWidth(), 18.0f);

    // A phrase round a not-present noun with an alternative, one token marked.
    d.Pattern.SelectedToken = 1;
    // InsertBracket takes no arguments: the selected token and the edit mode tell it where to work
    // and what to insert, so both are set first.
    d.Pattern.EditMode = CStructurePattern::ObjectPhraseOpen;
    ASSERT_TRUE(d.Pattern.InsertBracket());
    ASSERT_TRUE(d.Pattern.InsertStructureWord(u"*Awoman,Aman", 1));
    d.SetTokenMark(1, 2);
    d.RedisplayStructure();
    // Only the saving is asserted. How the phrase, the alternative and the mark look is left to
    // whoever opens the picture.
    EXPECT_TRUE(CTestScript::SaveScreenshot(
        d, CString::FromUtf8(ZARN_PROGRAM_DIR "/../test-output/search/StructureSearch.png")));
}

TEST_F(SearchForStructuresDlgTest, LabelLinePopupStaysWithinItsLineAndCell)
{
    Dlg& d = OpenModeless(1);
    ASSERT_TRUE(d.Pattern.InsertStructureWord(u"Aman", 1));
    // The label is written directly so that the noun constrains a feature and its label line has
    // something to describe.
    d.Pattern.PatternLabels.SetAt(1, u"N-A");
    d.RedisplayStructure();
    float l = 0, t = 0, r = 0, b = 0;
    d.StructureGrid.GetCells().GetItem(0, 1).GetRect(0, &l, &t, &r, &b);
    const long x = static_cast<long>(l) + 3;
    // A cell has the word line on top and the label line below it, so two pixels past
    // WordLineHeight lies just inside the label line.
    const long labelY = static_cast<long>(t) + d.WordLineHeight + 2;
    d.OnMouseMoveGrid1325(0, 0, x, labelY);
    EXPECT_EQ(d.HoveredToken, 1);
    ASSERT_TRUE(d.PopupShown);
    EXPECT_TRUE(d.PopupEdit.IsWindowVisible());
    CString shown;
    d.PopupEdit.GetWindowText(shown);
    EXPECT_FALSE(shown.IsEmpty());
    EXPECT_TRUE(d.ClickInLeftHalf);
    EXPECT_TRUE(CTestScript::SaveScreenshot(
        d, CString::FromUtf8(ZARN_PROGRAM_DIR "/../test-output/search/StructurePopup.png")));

    // Three pixels in from the right edge, on the same line of the same cell: the popup stays, and
    // only the half that a click would count for changes.
    d.OnMouseMoveGrid1325(0, 0, static_cast<long>(r) - 3, labelY + 1);
    EXPECT_TRUE(d.PopupShown);
    EXPECT_FALSE(d.ClickInLeftHalf);
    // The word line of the same cell is another zone with its own popup;
    // the bracket shows nothing.
    d.OnMouseMoveGrid1325(0, 0, x, static_cast<long>(t) + 2);
    CString word;
    d.PopupEdit.GetWindowText(word);
    EXPECT_NE(word, shown);
    // The rectangle variables now hold the bracket's cell, so x is worked out anew; labelY still
    // fits because the cell is in the same row.
    d.StructureGrid.GetCells().GetItem(0, 0).GetRect(0, &l, &t, &r, &b);
    d.OnMouseMoveGrid1325(0, 0, static_cast<long>(l) + 3, labelY);
    EXPECT_EQ(d.HoveredToken, 0);
    EXPECT_FALSE(d.PopupShown);  // "c-" constrains no feature: nothing to describe
}

TEST_F(SearchForStructuresDlgTest, PhraseCategoriesHaveNoTriggerConcept)
{
    EXPECT_TRUE(OpenModeless(1, 1).GetDlgItem(Dlg::IDC_TRIGGER_COMBO)->IsWindowEnabled());
    m_dialog->DestroyWindow();
    // Category 101 is a phrase category, where the combo must be disabled; category 1, a word
    // category, has it enabled.
    EXPECT_FALSE(OpenModeless(1, 101).GetDlgItem(Dlg::IDC_TRIGGER_COMBO)->IsWindowEnabled());
}

TEST_F(SearchForStructuresDlgTest, ClosingModelessRestoresTheSourceTextAndKeepsTheWindow)
{
    Dlg& d = OpenModeless(2);
    const int opening = m_doc->CurrentSourceTextType;
    // As a Multiple Texts search over another source text leaves it.
    d.SourceTextType = opening == 4 ? 5 : 4;
    // The dialog and the document are both moved to another type, 5 when the opening one is 4 and
    // 4 otherwise, so that restoring it is a real change.
    ASSERT_TRUE(m_doc->SelectSourceText(d.SourceTextType));
    CTestScript::Click(d, IDCANCEL);
    EXPECT_EQ(m_doc->CurrentSourceTextType, opening);
    // The owner destroys it when it takes the message.
    EXPECT_TRUE(d.GetSafeHwnd() != nullptr);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
