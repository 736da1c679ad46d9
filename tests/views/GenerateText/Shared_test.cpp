// Difference entries and the controls around a run.
#include "tests/views/GenerateText/TranslationViewFixture.h"

namespace {
namespace ZARN_UNITY_ID {

// The entry's numbers come back in the view's own members, in the order type, book, chapter,
// verse, audience; the return value is the list that follows the entry's comma.
TEST_F(TranslationViewTest, PopNextReferenceReadsOneEntryAtATime)
{
    CTranslationView* view = Open();
    // The fixture's cast yields null when another kind of view is active, so the test must stop
    // here before it uses the pointer.
    ASSERT_NE(view, nullptr);
    struct Case {
        const char16_t* list;
        const char16_t* rest;
        int type, book, chapter, verse, audience;
    };
    // A "-1" entry leaves everything but the book as it was: start each case
    // from a known state.
    const Case cases[] = {
        {u"4:40:5:3:1,7:1:2:3:2,", u"7:1:2:3:2,", 4, 40, 5, 3, 1},
        {u"7:1:2:3:2,", u"", 7, 1, 2, 3, 2},
        {u"6:8:1:4,rest", u"rest", 6, 8, 1, 4, 1},       // residue entries: no audience, counts as 1
        {u"-1:0:0:0:0,4:1:1:1:1,", u"4:1:1:1:1,", 9, 0, 9, 9, 9},  // a row without a verse
        {u"-1,", u"", 9, 0, 9, 9, 9},
        {u"x:2:y:3:4,", u"", 0, 2, 0, 3, 4},            // no number reads as 0
        {u"", u"", 9, 0, 9, 9, 9},
    };
    // No list holds a 9, so a 9 found after the call means the member was not written. The empty
    // list acts like "-1": the book becomes 0 and the other four members stay at 9.
    for (const Case& c : cases) {
        view->SourceTextType = view->CurrentChapter = view->CurrentVerse = view->EntryAudience = 9;
        view->CurrentBook = 9;
        EXPECT_EQ(view->PopNextReference(c.list), CString(c.rest)) << CString(c.list).ToUtf8();
        EXPECT_EQ(view->SourceTextType, c.type);
        EXPECT_EQ(view->CurrentBook, c.book);
        EXPECT_EQ(view->CurrentChapter, c.chapter);
        EXPECT_EQ(view->CurrentVerse, c.verse);
        EXPECT_EQ(view->EntryAudience, c.audience);
    }
}

// Appending takes no arguments: it writes the view's five reference members, joined by colons and
// closed by a comma. The members must therefore be set before each call.
TEST_F(TranslationViewTest, DifferenceEntriesAppendCountAndReadBack)
{
    CTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    view->DifferenceEntries.Empty();
    EXPECT_EQ(view->CountDifferenceEntries(), 0);
    const int verses[][5] = {{4, 40, 5, 3, 1}, {4, 40, 5, 4, 2}, {6, 8, 1, 12, 5}};
    for (const auto& v : verses) {
        view->SourceTextType = v[0];
        view->CurrentBook = v[1];
        view->CurrentChapter = v[2];
        view->CurrentVerse = v[3];
        view->EntryAudience = v[4];
        view->AppendDifferenceEntry();
    }
    EXPECT_EQ(view->DifferenceEntries, CString(u"4:40:5:3:1,4:40:5:4:2,6:8:1:12:5,"));
    EXPECT_EQ(view->CountDifferenceEntries(), 3);
    // Selecting row 1: parse entries 0 to 1.
    CString rest = view->DifferenceEntries;
    // Entries differ in length, so row n is reached by n + 1 pops from the front. Each pop
    // overwrites the members and the last one stands: the first leaves verse 3, audience 1, the
    // second verse 4, audience 2. Popping a copy keeps the view's own list whole.
    for (int row = 0; row <= 1; ++row)
        rest = view->PopNextReference(rest);
    EXPECT_EQ(view->CurrentVerse, 4);
    EXPECT_EQ(view->EntryAudience, 2);
    // A stray tail without its comma counts once and never loops.
    view->DifferenceEntries = u"4:1:1:1:1,4:1:1:2";
    EXPECT_EQ(view->CountDifferenceEntries(), 2);
}

TEST_F(TranslationViewTest, EnableControlsSwitchesTheRunControlsAndTheSetupBitmap)
{
    CTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    const int runControls[] = {IDC_TV_TEXT, IDC_TV_SETUP, IDC_TV_SCAN, IDC_TV_GENERATE, IDC_TV_TRANSLATION_NOTES,
        IDC_TV_ANALYSIS_NOTES, IDC_TV_LOAD_DIFFERENCES, IDC_TV_LOAD_RESIDUE, IDC_TV_EDIT_GRAMMAR};
    struct Case {
        int mode;
        BOOL rules;
        UINT enabled, disabled;
    };
    // Each case pairs an output mode and the rules flag with the bitmap numbers expected on the
    // setup button, enabled then disabled. They are literal here, so renumbering the bitmaps means
    // changing this line too.
    for (const Case& c : {Case{1, FALSE, 291, 294}, Case{0, FALSE, 436, 437}, Case{2, TRUE, 290, 438}}) {
        view->OutputMode = c.mode;
        view->RecordReferencesInRules = c.rules;
        // FALSE is the state during a run: the run controls go off and Cancel alone comes on. TRUE
        // reverses both, so every case ends with the controls enabled.
        view->EnableControls(FALSE);
        for (int id : runControls)
            EXPECT_FALSE(view->GetDlgItem(id)->IsWindowEnabled()) << id;
        EXPECT_TRUE(view->GetDlgItem(IDC_TV_CANCEL)->IsWindowEnabled());
        EXPECT_EQ(view->SetupButton.GetShownBitmap(), c.disabled);
        view->EnableControls(TRUE);
        for (int id : runControls)
            EXPECT_TRUE(view->GetDlgItem(id)->IsWindowEnabled()) << id;
        EXPECT_FALSE(view->GetDlgItem(IDC_TV_CANCEL)->IsWindowEnabled());
        EXPECT_EQ(view->SetupButton.GetShownBitmap(), c.enabled);
    }
}

TEST_F(TranslationViewTest, ResetAfterPassagePutsTheViewBackForTheNextRun)
{
    CTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    // Everything a run could leave behind is set first, so the checks below pass only if the reset
    // itself clears it.
    view->PassageRunning = view->StopRequested = view->SingleRowRedraw = TRUE;
    view->EnableControls(FALSE);
    view->SetDlgItemText(IDC_TV_GENERATE, u"Generating");
    view->ResetGrids(8);
    // The spin position runs against the top row: with 9 rows, row 3 gives 5, and row 0 would give
    // the upper limit, 8.
    view->TopRow = 3;
    view->ResetAfterPassage();
    EXPECT_FALSE(view->PassageRunning || view->StopRequested || view->SingleRowRedraw);
    EXPECT_TRUE(view->GetDlgItem(IDC_TV_GENERATE)->IsWindowEnabled());
    CString caption;
    view->GetDlgItemText(IDC_TV_GENERATE, caption);
    EXPECT_EQ(caption, CString(u"Generate"));
    auto* spin = dynamic_cast<CSpinButtonCtrl*>(view->GetDlgItem(IDC_TV_SPIN));
    ASSERT_NE(spin, nullptr);
    int lower = 0, upper = 0;
    spin->GetRange(lower, upper);
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(upper, 8);         // 9 rows less one
    EXPECT_EQ(spin->GetPos(), 5);  // 9 - 1 - TopRow
}

// The expected audience name is read from the document, so the test holds whatever the demo
// project calls that audience.
TEST_F(TranslationViewTest, UpdateAudienceLabelsNamesTheLanguageAndTheEnglishAudience)
{
    CTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    view->UpdateAudienceLabels(1);
    CString target, saved, english;
    view->GetDlgItemText(IDC_TV_TARGET_LABEL, target);
    view->GetDlgItemText(IDC_TV_SAVED_LABEL, saved);
    view->GetDlgItemText(IDC_TV_ENGLISH_LABEL, english);
    EXPECT_EQ(target, CString(u"New English"));
    EXPECT_EQ(saved, CString(u"Saved English"));
    EXPECT_EQ(english, u"Computer's English (" + m_doc->GetAudienceName(1, u"English") + u")");
}

TEST_F(TranslationViewTest, SwitchAudienceMakesItTheDocumentsAudience)
{
    CTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    view->SwitchAudience(2);
    EXPECT_EQ(m_doc->CurrentAudience, 2);
    CString english;
    view->GetDlgItemText(IDC_TV_ENGLISH_LABEL, english);
    EXPECT_EQ(english, u"Computer's English (" + m_doc->GetAudienceName(2, u"English") + u")");
    // Switching back shows that the document follows a second change as well as the first.
    view->SwitchAudience(1);
    EXPECT_EQ(m_doc->CurrentAudience, 1);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
