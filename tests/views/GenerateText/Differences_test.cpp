// The list of verses with differences of the Generate Text view: loading the
// stored list and the residue list, replacing saved texts by new ones, and
// taking entries off the list, driven through the view's commands on the
// demo project (Ruth 1:1-5 of the English Bible, text type 4, book 8).
#include <functional>

#include "tests/views/GenerateText/DifferencesFixture.h"
#include "tests/views/KilledCommands.h"

namespace {
namespace ZARN_UNITY_ID {

// The tests write entries, saved texts and residue lines straight into the project, load them
// through the view, then set a selected row and send the command that acts on it. Results are
// checked in two places that must agree: the tables behind m_doc, and the view's DifferenceEntries
// with the row texts in TranslationVerses and TranslationOldTargetVerses. Rows count from 0 in the
// order of the entries, so a row is not a verse number. The tests at the end repeat a replacement
// and an erasure while the saved verse is watched.
TEST_F(DifferencesTest, LoadsTheStoredListAndRemovesTheMiddleRowWithItsComment)
{
    Store({u"4:8:1:1:1", u"4:8:1:2:1", u"4:8:1:3:1"}, {u"One.~!~(NP One ) ", u"Two.", u"Three."});
    // SaveVerseNote takes no text type of its own, so the current type is set before it is called.
    m_doc->CurrentSourceTextType = 4;
    m_doc->SaveVerseNote(8, 1, 2, TRUE, u"  Check the name.", u"3,7");
    CTranslationView* view = OpenList();

    EXPECT_EQ(view->DifferenceEntries, u"4:8:1:1:1,4:8:1:2:1,4:8:1:3:1,");
    EXPECT_TRUE(view->VerseListLoaded);
    EXPECT_FALSE(view->ResidueListLoaded);
    // The row text keeps the part from "~!~" on, whereas GetAudienceLine cuts it off.
    EXPECT_EQ(m_doc->TranslationVerses[0], Row(1, u"One.~!~(NP One ) "));
    EXPECT_EQ(m_doc->TranslationVerses[2], Row(3, u"Three."));
    CString label;
    view->GetDlgItemText(IDC_TV_TARGET_LABEL, label);
    EXPECT_EQ(label, u"New English");

    view->SelectedTargetRow = 1;
    Command(ID_REMOVE_REFERENCE);
    EXPECT_EQ(m_doc->GetDifferenceReferences(0, 4), u"4:8:1:1:1,4:8:1:3:1,");
    CString verse;
    // The rows behind a removed one close up: "Three." moves from row 2 to row 1, and reading row
    // 2 then gives an empty text.
    EXPECT_EQ(m_doc->GetDifferenceVerse(verse, 1, 0, 4), u"Three.");
    EXPECT_EQ(m_doc->GetDifferenceVerse(verse, 2, 0, 4), u"");
    EXPECT_EQ(view->DifferenceEntries, u"4:8:1:1:1,4:8:1:3:1,");
    EXPECT_EQ(m_doc->TranslationVerses[1], Row(3, u"Three."));
    EXPECT_EQ(view->SelectedTargetRow, -1);
    // The verse taken off the list loses its comment; the others keep theirs.
    CString notes, fonts;
    m_doc->GetVerseNotes(8, 1, 2, TRUE, notes, fonts);
    EXPECT_EQ(notes + u"|" + fonts, u"  |");  // no note reads as two blanks
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

TEST_F(DifferencesTest, ReplacingAndRemovingStoresTheTextAndClearsTheComment)
{
    // Row 1 is verse 3 here, so a command that took the row for a verse index would touch verse 2
    // instead.
    Store({u"4:8:1:1:1", u"4:8:1:3:1"}, {u"New one.", u"New three."});
    m_doc->CurrentSourceTextType = 4;
    // This note is the control: its verse stays on the list, so its text and its "3,5" must
    // survive the command on verse 3.
    m_doc->SaveVerseNote(8, 1, 1, TRUE, u"  Keep this.", u"3,5");
    m_doc->SaveVerseNote(8, 1, 3, TRUE, u"  Check the name.", u"3,7");
    CTranslationView* view = OpenList();
    view->SelectedTargetRow = 1;
    Command(ID_REPLACE_SAVED_TEXT_AND_REMOVE);
    // ReadSavedTargetVerse gives the one line of the audience without its line break, while the
    // fixture's SavedField gives the whole field with the breaks.
    EXPECT_EQ(m_doc->ReadSavedTargetVerse(4, 8, 1, 3, 1, FALSE), u"New three.");
    EXPECT_EQ(m_doc->GetDifferenceReferences(0, 4), u"4:8:1:1:1,");
    EXPECT_EQ(view->DifferenceEntries, u"4:8:1:1:1,");
    CString notes, fonts;
    m_doc->GetVerseNotes(8, 1, 3, TRUE, notes, fonts);
    EXPECT_EQ(notes + u"|" + fonts, u"  |");  // no note reads as two blanks
    m_doc->GetVerseNotes(8, 1, 1, TRUE, notes, fonts);
    EXPECT_EQ(notes + u"|" + fonts, u"  Keep this.|3,5");
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

TEST_F(DifferencesTest, EntriesWithoutAVerseAndShortEntriesAreSafe)
{
    Store({u"4:8:1:4", u"-1:0:0:0"}, {u"Four.", u"Nothing."});
    CTranslationView* view = OpenList();
    // The entry that names no verse still counts and keeps its row, so the rows of list and
    // entries stay in step.
    EXPECT_EQ(view->CountDifferenceEntries(), 2);
    // A row without a verse: the commands do nothing.
    view->SelectedTargetRow = 1;
    Command(ID_REPLACE_SAVED_TEXT);
    // A replacement that ran would have reset the selection to -1, so the 1 left standing shows
    // that the command stopped early.
    EXPECT_EQ(view->SelectedTargetRow, 1);
    // Four fields: audience 1.
    view->SelectedTargetRow = 0;
    Command(ID_REPLACE_SAVED_TEXT);
    EXPECT_EQ(view->EntryAudience, 1);
    EXPECT_EQ(m_doc->ReadSavedTargetVerse(4, 8, 1, 4, 1, FALSE), u"Four.");
}

TEST_F(DifferencesTest, ReplacingOneVerseWritesOnlyTheEntrysAudienceAndClearsItsResidueLine)
{
    Store({u"4:8:1:2:2"}, {u"New two.~!~(NP two ) "});
    // Each line of the field belongs to one audience, counted from 1. The entry ends in 2, so only
    // "Old two." may change.
    SaveLines(2, FALSE, u"Old one.\r\nOld two.\r\n");
    SaveLines(2, TRUE, u"Res one.\r\nRes two.\r\n");
    CTranslationView* view = OpenList();
    view->SelectedTargetRow = 0;
    Command(ID_REPLACE_SAVED_TEXT);
    EXPECT_EQ(SavedField(2, FALSE), u"Old one.\r\nNew two.~!~(NP two ) \r\n");
    // The residue line is emptied but its line break stays; dropping the break would move the
    // lines of later audiences up by one.
    EXPECT_EQ(SavedField(2, TRUE), u"Res one.\r\n\r\n");
    // The old text's row takes over the complete new row, reference included, without the list
    // being loaded again.
    EXPECT_EQ(m_doc->TranslationOldTargetVerses[0], m_doc->TranslationVerses[0]);
    EXPECT_EQ(view->SelectedTargetRow, -1);
}

TEST_F(DifferencesTest, ReplacingAllVersesAsksNothingAndLeavesTheResidueLines)
{
    Store({u"4:8:1:1:1", u"4:8:1:2:2"}, {u"New one.", u"New two."});
    SaveLines(1, FALSE, u"Old one.\r\n");
    SaveLines(2, FALSE, u"Old A.\r\nOld B.\r\n");
    SaveLines(2, TRUE, u"\r\nRes B.\r\n");
    CTranslationView* view = OpenList();

    Command(ID_REPLACE_SAVED_TEXT_FOR_ALL);
    EXPECT_TRUE(m_script.MessageTexts().empty());
    EXPECT_EQ(SavedField(1, FALSE), u"New one.\r\n");
    EXPECT_EQ(SavedField(2, FALSE), u"Old A.\r\nNew two.\r\n");
    // "Res B." belongs to audience 2, whose text was just replaced, so this is the line a single
    // replacement would have emptied.
    EXPECT_EQ(SavedField(2, TRUE), u"\r\nRes B.\r\n");
    EXPECT_EQ(m_doc->TranslationOldTargetVerses[1], u"Ruth 1:2~New two.");
    EXPECT_EQ(view->SelectedTargetRow, -1);
}

TEST_F(DifferencesTest, RemovingByTheSavedLineTestsEachEntrysOwnAudience)
{
    // Verse 2 has a saved line for audience 1 only; its entry is for
    // audience 2, so it has no saved text. Verse 3's residue line is set for
    // its own audience 2, verse 1's for none.
    const struct {
        UINT command;
        const char16_t* remaining;
    } cases[] = {
        {ID_REMOVE_REFERENCES_WITHOUT_SAVED_TEXT, u"4:8:1:1:1,4:8:1:3:2,"},
        {ID_REMOVE_RESIDUE_REFERENCES, u"4:8:1:1:1,4:8:1:2:2,"},
    };
    // Each case stores everything anew, because the command before it has taken an entry off the
    // list.
    for (const auto& c : cases) {
        Store({u"4:8:1:1:1", u"4:8:1:2:2", u"4:8:1:3:2"}, {u"A.", u"B.", u"C."});
        SaveLines(1, FALSE, u"Saved A.\r\n");
        SaveLines(2, FALSE, u"Saved B.\r\n");
        SaveLines(3, FALSE, u"\r\nSaved C.\r\n");
        SaveLines(3, TRUE, u"\r\nC.\r\n");
        SaveLines(1, TRUE, u"");
        SaveLines(2, TRUE, u"B.\r\n");
        CTranslationView* view = OpenList();
        Command(c.command);
        EXPECT_EQ(m_doc->GetDifferenceReferences(0, 4), c.remaining) << c.command;
        EXPECT_EQ(view->DifferenceEntries, c.remaining) << c.command;
    }
}

TEST_F(DifferencesTest, RemovingAllAsksAndEmptiesTheStoredList)
{
    Store({u"4:8:1:1:1", u"4:8:1:2:1"}, {u"A.", u"B."});
    CTranslationView* view = OpenList();
    // The answer has to be queued before the command is sent, since the question comes up while
    // the command runs.
    m_script.AnswerMessageBox(IDNO);
    Command(ID_REMOVE_ALL_REFERENCES);
    EXPECT_EQ(m_doc->GetDifferenceReferences(0, 4), u"4:8:1:1:1,4:8:1:2:1,");
    m_script.AnswerMessageBox(IDYES);
    Command(ID_REMOVE_ALL_REFERENCES);
    EXPECT_EQ(m_script.MessageTexts().back(),
        u"Are you sure that you want to remove all of these verses from the list with differences?");
    EXPECT_EQ(m_doc->GetDifferenceReferences(0, 4), u"");
    EXPECT_EQ(view->DifferenceEntries, u"");
}

TEST_F(DifferencesTest, RemovalsOnTheResidueListLeaveTheDifferencesTable)
{
    // The stored entries are verses 4 and 5 and the residue verses are 2 and 3, so a removal that
    // reached the wrong table would show.
    Store({u"4:8:1:4:1", u"4:8:1:5:1"}, {u"Four.", u"Five."});
    m_doc->SetPassageList(u"4^8^1^1^8^1^5^1^1^1|", 1);
    SaveLines(2, TRUE, u"Res two.~@~3\r\n");
    SaveLines(3, TRUE, u"Res three.\r\n");
    SaveLines(3, FALSE, u"Saved three.\r\n");
    CTranslationView* view = OpenList();
    Click(IDC_TV_LOAD_RESIDUE);
    EXPECT_TRUE(view->ResidueListLoaded);
    // Residue entries have four fields and carry no audience; such entries are read as audience 1.
    EXPECT_EQ(view->DifferenceEntries, u"4:8:1:2,4:8:1:3,");
    EXPECT_EQ(m_doc->TranslationVerses[0], Row(2, u"Res two.~@~3"));
    EXPECT_EQ(m_doc->TranslationOldTargetVerses[1], Row(3, u"Saved three."));

    view->SelectedTargetRow = 0;
    Command(ID_REMOVE_REFERENCE);
    EXPECT_EQ(view->DifferenceEntries, u"4:8:1:3,");
    // Only verse 3 is left and it has a residue line, so this command empties the list. The
    // removal of all entries below then starts from an empty list and must still spare the stored
    // table.
    Command(ID_REMOVE_RESIDUE_REFERENCES);
    EXPECT_EQ(view->DifferenceEntries, u"");
    m_script.AnswerMessageBox(IDYES);
    Command(ID_REMOVE_ALL_REFERENCES);
    EXPECT_EQ(m_doc->GetDifferenceReferences(0, 4), u"4:8:1:4:1,4:8:1:5:1,");
}

TEST_F(DifferencesTest, AnEmptyResidueScanShowsNoRows)
{
    m_doc->SetPassageList(CString(), 1);
    CTranslationView* view = OpenList();
    Click(IDC_TV_LOAD_RESIDUE);
    // An empty scan leaves this flag unset although the button was clicked; only VerseListLoaded
    // tells that a list was loaded.
    EXPECT_FALSE(view->ResidueListLoaded);
    EXPECT_TRUE(view->VerseListLoaded);
    EXPECT_EQ(view->DifferenceEntries, u"");
}

TEST_F(DifferencesTest, AudienceLines)
{
    CTranslationView* view = OpenList();
    // The line is picked by audience, counted from 1, and cut at "~!~". For audience 1,
    // "One.~!~(NP one ) " gives "One."; "Only." has no third line, so audience 3 gets an empty
    // text. A last line without a line break still counts.
    const struct {
        const char16_t* text;
        int audience;
        const char16_t* line;
    } cases[] = {
        {u"One.~!~(NP one ) \r\nTwo.\r\n", 2, u"Two."},
        {u"One.~!~(NP one ) \r\nTwo.\r\n", 1, u"One."},
        {u"Only.", 1, u"Only."},
        {u"Only.", 3, u""},
        {u"One.\r\nTwo.", 2, u"Two."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(view->GetAudienceLine(c.text, c.audience), c.line) << CString(c.text).ToUtf8();
}

// The children of kill tests (killed_commands): the saved text of Ruth 1:2
// replaced by the new one, or erased, watched at every change; either way
// its residue line goes with the old text.
class DifferencesKilledChild : public DifferencesTest {
protected:
    // The texts are stored and the list is loaded before the watch starts, so only the changes
    // made by the command itself are watched.
    void Run(const std::function<void(CTranslationView&)>& command)
    {
        // Outside a child process there is nothing to report to, so an ordinary run of the tests
        // skips here.
        if (!killed_commands::InChild())
            GTEST_SKIP() << "run by the table of killed commands";
        Store({u"4:8:1:2:1"}, {u"New two."});
        SaveLines(2, FALSE, u"Old two.\r\n");
        SaveLines(2, TRUE, u"Res two.\r\n");
        CTranslationView* view = OpenList();
        killed_child::RunWatchedEverywhere(killed_commands::KillAt, killed_commands::Report, m_folder.Path().ToUtf8(),
            &killed_commands::SavedVerse, [&] { command(*view); });
    }
};

TEST_F(DifferencesKilledChild, ReplaceSavedText)
{
    Run([&](CTranslationView& view) {
        view.SelectedTargetRow = 0;
        Command(ID_REPLACE_SAVED_TEXT);
    });
}

TEST_F(DifferencesKilledChild, EraseSavedText)
{
    Run([&](CTranslationView& view) {
        // Erasing works on the row selected in the saved texts, not on SelectedTargetRow, and it
        // asks first, hence the queued answer.
        view.SelectedSavedRow = 0;
        m_script.AnswerMessageBox(IDYES);
        Command(ID_ERASE_SAVED_TEXT);
    });
}

}  // namespace ZARN_UNITY_ID
}  // namespace
