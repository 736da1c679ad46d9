// The Regenerate Verse dialog on the demo project: Ruth 1:1 of the English
// Bible generated again, compared with the saved line of its audience (the
// differing stretch in red) and saved on request.
#include <functional>
#include <type_traits>
#include <vector>

#include "tests/views/GenerateText/LongVerse.h"
#include "tests/views/GenerateText/TranslationViewFixture.h"
#include "views/GenerateText/RegenerationDlg.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The book number of Ruth, and the sentence the generator is expected to give for Ruth 1:1. The
// sentence has 30 characters, so its positions run from 0 to 29.
constexpr int Ruth = 8;
const CString Famine = u"A famine happened in the land.";

// Run puts up the modal dialog, lets the test's function act on it and returns whether a verse was
// saved; the static helpers read what the dialog shows.
class RegenerateVerseDialog : public TranslationViewTest {
protected:
    void SetUp() override
    {
        // The base class has to be set up before the project is opened, and the document pointer
        // is taken last. Emptying the saved texts gives each test a verse with nothing saved.
        TranslationViewTest::SetUp();
        Open();
        EmptyDemoSavedText();
        doc = m_doc.get();
    }

    // Runs the dialog for Ruth 1:1 with `act` on the live dialog; the dialog
    // is ended with Close by the test.
    template <typename Dialog = CRegenerationDlg>
    BOOL Run(int audience, BOOL panel, std::type_identity_t<std::function<void(Dialog&)>> act)
    {
        // The handler is registered before DoModal, which blocks until the dialog ends. A failed
        // ASSERT in act leaves act alone, so the click on Close still follows and the dialog does
        // not stay open. The type_identity_t in the signature keeps act out of template deduction,
        // so a lambda converts and Dialog comes from the default or the caller.
        m_script.OnDialogOnce<Dialog>([&](Dialog& dlg) {
            act(dlg);
            CTestScript::Click(dlg, IDOK);
        });
        // The verse, audience, panel setting and document are all set before DoModal, so the
        // dialog has them when it opens.
        Dialog dlg;
        dlg.RegenerateSourceTextType = EnglishBible;
        dlg.RegenerateBook = Ruth;
        dlg.RegenerateChapter = 1;
        dlg.RegenerateVerse = 1;
        dlg.RegenerateAudience = audience;
        dlg.ShowSavedTextsPanel = panel;
        dlg.Document = doc;
        EXPECT_EQ(dlg.DoModal(), IDOK);
        // The flag is read after the dialog has closed; the object itself still exists here.
        return dlg.VerseSaved;
    }

    static CString BoxText(CRichEdit3Ctrl& box)
    {
        CString text;
        box.GetText(text, 1200);
        return text;
    }
    // The characters of a box shown in red, as "first-last" stretches.
    static std::vector<std::pair<int, int>> RedStretches(CRichEdit3Ctrl& box)
    {
        std::vector<std::pair<int, int>> stretches;
        const long length = box.GetTextLength();
        // Each character is selected by itself, so that the format read back is its own and not a
        // mixture. This changes the selection of the box and leaves the last character selected.
        for (long i = 0; i < length; ++i) {
            CHARFORMAT2 cf;
            box.SetSel(i, i + 1);
            box.GetSelectionCharFormat(cf);
            // With CFE_AUTOCOLOR set, the colour field has no meaning, so red counts only when
            // that flag is off.
            const bool red = (cf.dwEffects & CFE_AUTOCOLOR) == 0 && cf.crTextColor == RGB(255, 0, 0);
            if (!red)
                continue;
            // A red character that directly follows the last stretch extends it; others start a
            // new one. Red at 25, 26, 27 and 28 gives the single pair {25, 28}, with both ends
            // included.
            if (!stretches.empty() && stretches.back().second == i - 1)
                stretches.back().second = static_cast<int>(i);
            else
                stretches.push_back({static_cast<int>(i), static_cast<int>(i)});
        }
        return stretches;
    }
    static CString Item(CWnd& dlg, int id)
    {
        CString text;
        dlg.GetDlgItemText(id, text);
        return text;
    }

    // Borrowed from m_doc, which owns the document.
    CQM1Doc* doc = nullptr;
};

TEST_F(RegenerateVerseDialog, RegeneratesComparesWithTheSavedLineAndSavesIt)
{
    const BOOL saved = Run(1, FALSE, [&](CRegenerationDlg& dlg) {
        using D = CRegenerationDlg;
        // There is nothing to save until a text has been generated, so the button starts disabled.
        EXPECT_FALSE(dlg.GetDlgItem(D::IDC_SAVE_VERSE)->IsWindowEnabled());
        EXPECT_TRUE(Item(dlg, D::IDC_REGEN_REFERENCE).Find(u"Ruth 1:1") == 0) << Item(dlg, D::IDC_REGEN_REFERENCE).ToUtf8();
        EXPECT_FALSE(dlg.GetDlgItem(D::IDC_SAVED_TARGET_TEXT)->IsWindowVisible());

        // Nothing saved yet: the whole sentence differs.
        CTestScript::Click(dlg, D::IDC_REGENERATE);
        EXPECT_EQ(BoxText(dlg.RegeneratedTextBox), Famine);
        EXPECT_EQ(Item(dlg, D::IDC_REGEN_IDENTICAL), u"No");
        // With no saved line to share a beginning or end with, all 30 characters are marked, from
        // 0 to 29.
        EXPECT_EQ(RedStretches(dlg.RegeneratedTextBox), (std::vector<std::pair<int, int>>{{0, Famine.GetLength() - 1}}));
        EXPECT_TRUE(dlg.GetDlgItem(D::IDC_SAVE_VERSE)->IsWindowEnabled());

        CTestScript::Click(dlg, D::IDC_SAVE_VERSE);
        // Saving brings the comparison up to date by itself: the answer turns to Yes, the red goes
        // and the button is disabled without another regeneration.
        EXPECT_EQ(Item(dlg, D::IDC_REGEN_IDENTICAL), u"Yes");
        EXPECT_TRUE(RedStretches(dlg.RegeneratedTextBox).empty());
        EXPECT_FALSE(dlg.GetDlgItem(D::IDC_SAVE_VERSE)->IsWindowEnabled());

        // Regenerating again compares with the line just saved.
        CTestScript::Click(dlg, D::IDC_REGENERATE);
        EXPECT_EQ(Item(dlg, D::IDC_REGEN_IDENTICAL), u"Yes");
        EXPECT_TRUE(RedStretches(dlg.RegeneratedTextBox).empty());
    });
    EXPECT_TRUE(saved);
    // The dialog's own report is not enough, so the line is also read back from the project.
    EXPECT_EQ(doc->ReadSavedTargetVerse(EnglishBible, Ruth, 1, 1, 1, FALSE), Famine);
}

// A save that cannot reach the project says so (the engine's own message, or
// ours where the verse table has no row for the verse) and leaves the dialog
// ready to try again; nothing counts as saved.
TEST_F(RegenerateVerseDialog, ASaveThatFailsIsNotShownAsSaved)
{
    // The order of the cases matters. The first deletes the rows and needs the table; the second
    // renames the table, which then stays away for the rest of the test.
    const struct {
        const char* name;
        const char16_t* breakage;
        const char16_t* message;
    } cases[] = {
        {"no row for the verse", u"DELETE FROM Target_EB_Ruth", u"The regenerated text of Ruth 1:1 could not be saved."},
        {"no verse table", u"ALTER TABLE Target_EB_Ruth RENAME TO Target_EB_Ruth_Gone",
            u"Couldn't open recordset--Exception: no such table: Target_EB_Ruth (English.mdb)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_script.ClearMessages();
        m_script.AnswerMessageBox(IDOK);
        const BOOL saved = Run(1, FALSE, [&](CRegenerationDlg& dlg) {
            using D = CRegenerationDlg;
            CTestScript::Click(dlg, D::IDC_REGENERATE);
            ASSERT_EQ(Item(dlg, D::IDC_REGEN_IDENTICAL), u"No");
            // The damage is done while the dialog is open and after the text was generated, so
            // only the save runs into it. The document's recordset is closed before the project's
            // database is opened for the statement.
            doc->CloseRecordset();
            ASSERT_TRUE(doc->OpenDatabase(u"English"));
            doc->CurrentDatabase->Connection().Execute(c.breakage);
            CTestScript::Click(dlg, D::IDC_SAVE_VERSE);
            // The dialog must look as it did before the click: still No, still all red, and the
            // button enabled for another try.
            EXPECT_EQ(Item(dlg, D::IDC_REGEN_IDENTICAL), u"No");
            EXPECT_TRUE(dlg.GetDlgItem(D::IDC_SAVE_VERSE)->IsWindowEnabled());
            EXPECT_EQ(RedStretches(dlg.RegeneratedTextBox),
                (std::vector<std::pair<int, int>>{{0, Famine.GetLength() - 1}}));
        });
        EXPECT_FALSE(saved);
        // The whole list is compared, so a second message about the same failure would fail the
        // test too.
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{c.message});
    }
}

// The saved text and the lists that name the verse change together: a list
// that cannot be rewritten leaves the saved line as it was, and the verse
// unsaved.
TEST_F(RegenerateVerseDialog, AListThatCannotLetTheVerseGoLeavesItsSavedLine)
{
    // The verse gets an old saved line and an entry in the list of differences. Saving has to
    // change both, which gives the failure of one a chance to leave the other half done.
    doc->SaveTargetVerse(EnglishBible, Ruth, 1, 1, 1, u"Old line.", FALSE);
    doc->SaveDifference2(0, u"4:8:1:1:1", u"new", EnglishBible, 0);
    ASSERT_TRUE(doc->OpenDatabase(u"English"));
    // RAISE(ABORT) makes SQLite refuse any update of the list's table with this text. The trigger
    // is stored in the database, so it is still there when the database is opened again.
    doc->CurrentDatabase->Connection().Execute(u"CREATE TRIGGER Locked BEFORE UPDATE ON DifferencesEnglishBible "
                                               u"BEGIN SELECT RAISE(ABORT, 'the list is locked'); END");
    doc->CloseDatabase();
    m_script.AnswerMessageBox(IDOK);
    const BOOL saved = Run(1, FALSE, [&](CRegenerationDlg& dlg) {
        CTestScript::Click(dlg, CRegenerationDlg::IDC_REGENERATE);
        CTestScript::Click(dlg, CRegenerationDlg::IDC_SAVE_VERSE);
        EXPECT_EQ(Item(dlg, CRegenerationDlg::IDC_REGEN_IDENTICAL), u"No");
        EXPECT_TRUE(dlg.GetDlgItem(CRegenerationDlg::IDC_SAVE_VERSE)->IsWindowEnabled());
    });
    EXPECT_FALSE(saved);
    ASSERT_EQ(m_script.MessageTexts().size(), 1u);
    // Only the start of the message is compared, so text after the engine's words may differ.
    EXPECT_EQ(m_script.MessageTexts()[0].Find(u"Couldn't update the record--Exception: the list is locked"), 0)
        << m_script.MessageTexts()[0].ToUtf8();
    // The old line and the entry are both still there, so the refused list update has not left a
    // saved text behind.
    EXPECT_EQ(doc->ReadSavedTargetVerse(EnglishBible, Ruth, 1, 1, 1, FALSE), CString(u"Old line."));
    EXPECT_EQ(doc->GetDifferenceReferences(0, EnglishBible), u"4:8:1:1:1,");
}

// A verse that outgrows the verse arrays says so and has nothing to save:
// Save Verse stays grey and the saved line stays.
TEST_F(RegenerateVerseDialog, AVerseStoppedByItsCapacityCannotBeSaved)
{
    AnalyseRuthVerseAsSecondSentence(m_folder.Path(), 1, 41);
    // The saved line is a complete sentence, so an empty or partial text written over it would
    // show in the last check.
    doc->SaveTargetVerse(EnglishBible, Ruth, 1, 1, 1, Famine, FALSE);
    m_script.AnswerMessageBox(IDOK);
    Run(1, FALSE, [&](CRegenerationDlg& dlg) {
        CTestScript::Click(dlg, CRegenerationDlg::IDC_REGENERATE);
        // The box stays empty: a verse that was stopped is not shown in part, and there is no text
        // that the button could save.
        EXPECT_EQ(BoxText(dlg.RegeneratedTextBox), CString());
        EXPECT_FALSE(dlg.GetDlgItem(CRegenerationDlg::IDC_SAVE_VERSE)->IsWindowEnabled());
    });
    ASSERT_EQ(m_script.MessageTexts().size(), 1u);
    EXPECT_EQ(m_script.MessageTexts()[0].Find(u"The verse Ruth 1:1 could not be generated completely"), 0);
    EXPECT_EQ(doc->ReadSavedTargetVerse(EnglishBible, Ruth, 1, 1, 1, FALSE), Famine);
}

TEST_F(RegenerateVerseDialog, ComparesOnlyTheSentenceOfTheAudiencesLine)
{
    // Audience 2's line carries a structure after "~!~"; audience 1's line
    // is another sentence and stays as it is.
    doc->SaveTargetVerse(EnglishBible, Ruth, 1, 1, 1, u"Something else.", FALSE);
    // Audience 1 has a different sentence, so comparing with the wrong line would give No. A Yes
    // also needs the structure after "~!~" to be left out of the comparison.
    doc->SaveTargetVerse(EnglishBible, Ruth, 1, 1, 2, Famine + u"~!~(NP A famine ) ", FALSE);
    const BOOL saved = Run(2, FALSE, [&](CRegenerationDlg& dlg) {
        CTestScript::Click(dlg, CRegenerationDlg::IDC_REGENERATE);
        EXPECT_EQ(Item(dlg, CRegenerationDlg::IDC_REGEN_IDENTICAL), u"Yes");
        EXPECT_TRUE(RedStretches(dlg.RegeneratedTextBox).empty());
    });
    // An identical text is not a saved one: the button was not clicked, so the result is false.
    EXPECT_FALSE(saved);
    // The audience stays switched after the dialog closes.
    EXPECT_EQ(doc->CurrentAudience, 2);
    EXPECT_EQ(doc->ReadSavedTargetVerse(EnglishBible, Ruth, 1, 1, 1, FALSE), u"Something else.");
}

TEST_F(RegenerateVerseDialog, TheSavedTextsPanelShowsAndMarksTheSavedLine)
{
    // The sentence differs from the generated one in a single word, and "city" and "land" both
    // start at position 25.
    const CString old = u"A famine happened in the city.";
    doc->SaveTargetVerse(EnglishBible, Ruth, 1, 1, 1, old, FALSE);
    Run(1, TRUE, [&](CRegenerationDlg& dlg) {
        using D = CRegenerationDlg;
        EXPECT_TRUE(dlg.GetDlgItem(D::IDC_SAVED_TARGET_TEXT)->IsWindowVisible());
        EXPECT_TRUE(dlg.GetDlgItem(D::IDC_SAVED_ENGLISH_TEXT)->IsWindowVisible());
        EXPECT_EQ(Item(dlg, D::IDC_SAVED_TARGET_LABEL).Find(u"Saved Target Verse ("), 0);
        EXPECT_EQ(BoxText(dlg.SavedTargetBox), old);
        // The English project is this project: its first line is the same.
        EXPECT_EQ(BoxText(dlg.SavedEnglishBox), old);

        CTestScript::Click(dlg, D::IDC_REGENERATE);
        EXPECT_EQ(Item(dlg, D::IDC_REGEN_IDENTICAL), u"No");
        const auto stretches = RedStretches(dlg.RegeneratedTextBox);
        ASSERT_EQ(stretches.size(), 1u);
        // The bounds are loose on purpose of the check: the stretch has to cover "land", positions
        // 25 to 28, but it may take in characters next to it.
        EXPECT_LE(stretches[0].first, Famine.Find(u"land"));
        EXPECT_GE(stretches[0].second, Famine.Find(u"land") + 3);
        EXPECT_GT(stretches[0].first, Famine.Find(u"in"));
        const auto savedStretches = RedStretches(dlg.SavedTargetBox);
        ASSERT_EQ(savedStretches.size(), 1u);
        // The texts are equal up to the difference, so the red has to start at the same position
        // in both boxes.
        EXPECT_EQ(savedStretches[0].first, stretches[0].first);
        EXPECT_GE(savedStretches[0].second, old.Find(u"city") + 3);
        // RedStretches leaves a character selected in each box it reads. The selections are
        // removed so that they do not show in the picture.
        dlg.RegeneratedTextBox.SetSel(-1, 0);
        dlg.SavedTargetBox.SetSel(-1, 0);
        EXPECT_TRUE(CTestScript::SaveScreenshot(
            dlg, CTestEnvironment::OutputFolder() + u"/views/regenerate-verse-saved-texts.png"));
    });
}

TEST_F(RegenerateVerseDialog, MissingSavedTextsAreSaidSo)
{
    // The fixture has emptied the saved texts, so both boxes must show their notices instead of
    // staying blank.
    Run(1, TRUE, [&](CRegenerationDlg& dlg) {
        EXPECT_EQ(BoxText(dlg.SavedTargetBox), u"(no saved text for this verse)");
        EXPECT_EQ(BoxText(dlg.SavedEnglishBox), u"(no saved text for the first audience for this verse)");
    });
}

// Keeps every rule the generator reports.
class CRecordingRegenerationDlg : public CRegenerationDlg {
public:
    // One entry per call, in the order rule type, category, group, rule.
    std::vector<std::vector<int>> Reported;
    void ShowRuleProgress(int ruleType, int category, int group, int rule) override
    {
        // The call is recorded first and then passed on to the base class, so the dialog's fields
        // are still filled and emptied as usual.
        Reported.push_back({ruleType, category, group, rule});
        CRegenerationDlg::ShowRuleProgress(ruleType, category, group, rule);
    }
};

TEST_F(RegenerateVerseDialog, TheGeneratorReportsEachRuleToTheDialog)
{
    // The dialog type is named explicitly, because Run would otherwise create the plain dialog and
    // the override would not be called.
    Run<CRecordingRegenerationDlg>(1, FALSE, [&](CRecordingRegenerationDlg& dlg) {
        CTestScript::Click(dlg, CRegenerationDlg::IDC_REGENERATE);
        // More than one report is needed, since the closing one with four zeros counts as well.
        ASSERT_GT(dlg.Reported.size(), 1u);
        EXPECT_GT(dlg.Reported.front()[0], 0);
        // The end of the run empties the display.
        EXPECT_EQ(dlg.Reported.back(), (std::vector<int>{0, 0, 0, 0}));
        EXPECT_EQ(Item(dlg, CRegenerationDlg::IDC_REGEN_RULE_TYPE), u"");
    });
}

TEST_F(RegenerateVerseDialog, RuleProgressNamesTheRuleBeingApplied)
{
    struct Case {
        int type, category, group, rule;
        const char16_t *typeText, *categoryText, *groupText, *ruleText;
    };
    // A group or rule of 0 shows as blank. A type or category without a name is blank too, while
    // its numbers still appear: {15, 108, 1, 1} gives two empty names and then "1" and "1".
    const Case cases[] = {
        {1, 2, 3, 4, u"Feature Copying", u"Verbs", u"3", u"4"},
        {7, 101, 1, 12, u"Constituent Movmement", u"Noun Phrases", u"1", u"12"},
        {9, 1, 2, 0, u"Find/Replace", u"", u"2", u""},
        {14, 107, 0, 5, u"Pronoun and Switch Reference Spellout", u"All Categories", u"", u"5"},
        {0, 9, 0, 0, u"", u"", u"", u""},
        {15, 108, 1, 1, u"", u"", u"1", u"1"},
    };
    Run(1, FALSE, [&](CRegenerationDlg& dlg) {
        using D = CRegenerationDlg;
        for (const Case& c : cases) {
            // The method is called directly, without generating. All cases share one dialog, so
            // each call must also clear what the one before left: after "All Categories" and "5",
            // the case {0, 9, 0, 0} has to show four empty fields.
            dlg.ShowRuleProgress(c.type, c.category, c.group, c.rule);
            EXPECT_EQ(Item(dlg, D::IDC_REGEN_RULE_TYPE), c.typeText) << c.type;
            EXPECT_EQ(Item(dlg, D::IDC_REGEN_CATEGORY), c.categoryText) << c.type;
            EXPECT_EQ(Item(dlg, D::IDC_REGEN_GROUP), c.groupText) << c.type;
            EXPECT_EQ(Item(dlg, D::IDC_REGEN_RULE), c.ruleText) << c.type;
        }
    });
}

} // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
