// The verse commands of the Generate Text view on the list of verses with
// differences: context menus, residue marks, comments, problem texts,
// erasing and editing texts, appending a verse to a text file, regenerating,
// and the target grid's double-click, cell change and Delete key.
#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QWidget>

#include "platform/afx/FileSystem.h"
#include "platform/grid/DataGridQt.h"
#include "platform/afx/TextFile.h"
#include "docshared/NewWordDlg.h"
#include "docshared/NewWordGlossDlg.h"
#include "docshared/SemanticDomainNamesDlg.h"
#include "tests/views/GenerateText/DifferencesFixture.h"
#include "views/GenerateText/RegenerationDlg.h"
#include "views/GenerateText/TLSentenceDlg.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The commands of a shown context menu with their greyed state.
std::vector<std::pair<UINT, bool>> Items(const std::vector<AfxMenuChoice>& menu)
{
    // The second value is true for an enabled item, so false means greyed. The order of the menu
    // is kept, which lets the tests check an item by its place with front() and back().
    std::vector<std::pair<UINT, bool>> items;
    for (const AfxMenuChoice& item : menu)
        items.emplace_back(item.id, item.enabled);
    return items;
}

}  // namespace

// The test sets the selected rows itself and sends the message to the view, so the menu depends on
// the selection and not on a click. With both selections at -1, or on the spare row, no menu may
// be recorded.
TEST_F(DifferencesTest, ContextMenusOpenOnlyForASelectedRow)
{
    // An entry reads source text type, book, chapter, verse, audience: "4:8:1:2:1" is type 4, book
    // 8, chapter 1, verse 2, audience 1. The two lists run in parallel, so "B." belongs to the
    // second entry.
    Store({u"4:8:1:1:1", u"4:8:1:2:1"}, {u"A.", u"B."});
    CTranslationView* view = OpenList();
    view->SelectedTargetRow = -1;
    view->SelectedSavedRow = -1;
    view->SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(10, 10));
    EXPECT_TRUE(m_script.MenusShown().empty());
    // The spare last row selects nothing.
    view->SelectedTargetRow = view->TargetGrid.GetRows().GetCount() - 1;
    view->SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(10, 10));
    EXPECT_TRUE(m_script.MenusShown().empty());

    // The answer has to be queued before the message is sent. 0 picks no command, so row 1 stays
    // selected and the next message below can open the same menu again.
    m_script.AnswerContextMenu(0);
    view->SelectedTargetRow = 1;
    view->SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(10, 10));
    ASSERT_EQ(m_script.MenusShown().size(), 1u);
    const auto target = Items(m_script.MenusShown()[0]);
    ASSERT_EQ(target.size(), 20u);
    // Only the number of items and the two ends are pinned here; an item added or moved in the
    // middle shows up through the count alone, or not at all.
    EXPECT_EQ(target.front().first, ID_REPLACE_SAVED_TEXT_AND_REMOVE);
    // The program can switch to the development view.
    EXPECT_EQ(target.back(), std::make_pair(ID_SHOW_IN_DEVELOPMENT_VIEW, true));
    // The hook is a static member and so shared by all views. It stays null for the rest of this
    // test.
    CTranslationView::ShowDevelopmentView = nullptr;
    m_script.AnswerContextMenu(0);
    view->SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(10, 10));
    ASSERT_EQ(m_script.MenusShown().size(), 2u);
    // Without it the item is greyed.
    EXPECT_EQ(Items(m_script.MenusShown()[1]).back(), std::make_pair(ID_SHOW_IN_DEVELOPMENT_VIEW, false));

    // Without a Word document setting the fourth item of the saved grid's
    // menu is greyed, the others are not.
    m_doc->SetStringProperty(2, CString());
    m_script.AnswerContextMenu(0);
    // The target selection is cleared so that the saved row decides which menu opens.
    view->SelectedTargetRow = -1;
    view->SelectedSavedRow = 0;
    view->SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(10, 10));
    ASSERT_EQ(m_script.MenusShown().size(), 3u);
    const std::vector<std::pair<UINT, bool>> saved = {{ID_ERASE_SAVED_TEXT, true}, {ID_EDIT_SAVED_TEXT, true},
        {ID_APPEND_SAVED_TEXT_TO_TEXT_FILE, true}, {ID_SHOW_WORD_DOCUMENT_TRANSLATION, false}};
    // This compares the whole menu, so the order of the commands counts as well as their state.
    EXPECT_EQ(Items(m_script.MenusShown()[2]), saved);
}

TEST_F(DifferencesTest, ResidueMarksTakeTheNewTextAndTopicsForTheEntrysAudienceOnly)
{
    // The entry is for audience 2, so its mark belongs on the second line of the residue field.
    // The part of the text from "~!~" on is structure and must not reach that line.
    Store({u"4:8:1:2:2"}, {u"New two.~!~(NP two ) "});
    // The field holds one line per audience. The empty middle line keeps the place of audience 2;
    // without it "Res three." would move up and become the second line.
    SaveLines(2, TRUE, u"Res one.\r\n\r\nRes three.\r\n");
    CTranslationView* view = OpenList();
    const struct {
        const char16_t* topics;
        const char16_t* field;
    } cases[] = {
        {u"3,5", u"Res one.\r\nNew two.~@~3,5\r\nRes three.\r\n"},
        {u"", u"Res one.\r\nNew two.\r\nRes three.\r\n"},
    };
    // The second pass runs on the line that the first one marked. It therefore also shows that a
    // new mark replaces the old one with its topics: "New two.~@~3,5" becomes "New two.", without
    // a separator when no topics are chosen.
    for (const auto& c : cases) {
        m_script.OnDialogOnce<CSemanticDomainNamesDlg>([&](CSemanticDomainNamesDlg& picker) {
            EXPECT_EQ(picker.Mode, 22);
            picker.Selection = c.topics;
            picker.EndDialog(IDOK);
        });
        // A completed mark sets the selection back to -1, as checked at the end of the loop, so
        // the row has to be selected again before each command.
        view->SelectedTargetRow = 0;
        Command(ID_MARK_AS_RESIDUE);
        EXPECT_EQ(SavedField(2, TRUE), c.field);
        EXPECT_EQ(view->SelectedTargetRow, -1);
    }
    view->SelectedTargetRow = 0;
    Command(ID_CLEAR_RESIDUE_MARK);
    // Clearing empties the line but keeps its line break, so the field is again exactly what was
    // stored at the start and the third audience's line stays third.
    EXPECT_EQ(SavedField(2, TRUE), u"Res one.\r\n\r\nRes three.\r\n");
    EXPECT_EQ(m_doc->TranslationResidueVerses[0], u"");

    // Cancel in the picker writes nothing.
    m_script.OnDialogOnce<CSemanticDomainNamesDlg>([](CSemanticDomainNamesDlg& picker) { picker.EndDialog(IDCANCEL); });
    // The row is selected so that the command gets as far as the picker; with no row the unchanged
    // field would prove nothing about Cancel.
    view->SelectedTargetRow = 0;
    Command(ID_MARK_AS_RESIDUE);
    EXPECT_EQ(SavedField(2, TRUE), u"Res one.\r\n\r\nRes three.\r\n");
}

TEST_F(DifferencesTest, CommentsAreWrittenAndClearedOnTheVerse)
{
    // The entry names verse 3 of chapter 1 in book 8, the same numbers that GetVerseNotes is asked
    // for below.
    Store({u"4:8:1:3:1"}, {u"Three."});
    CTranslationView* view = OpenList();
    m_script.OnDialogOnce<CNewWordGlossDlg>([](CNewWordGlossDlg& dialog) {
        EXPECT_EQ(dialog.Mode, 4);
        // The text goes in through the control and the OK button, so the dialog's own handling of
        // its input runs, leading spaces included.
        CTestScript::SetText(dialog, IDC_THIRD_TEXT, u"  Check the name.");
        CTestScript::Click(dialog, IDOK);
    });
    view->SelectedTargetRow = 0;
    Command(ID_ADD_COMMENT);
    CString notes, fonts;
    m_doc->GetVerseNotes(8, 1, 3, TRUE, notes, fonts);
    // Only the presence of the comment is checked, not the whole note, so other content or spacing
    // around it does not matter.
    EXPECT_NE(notes.Find(u"Check the name."), -1);

    EXPECT_EQ(view->SelectedTargetRow, -1);
    view->SelectedTargetRow = 0;
    // Answering No must leave both the comment and the selection alone: the next command is sent
    // without selecting the row again and still has to reach its question.
    m_script.AnswerMessageBox(IDNO);
    Command(ID_CLEAR_COMMENT);
    m_doc->GetVerseNotes(8, 1, 3, TRUE, notes, fonts);
    EXPECT_NE(notes.Find(u"Check the name."), -1);
    m_script.AnswerMessageBox(IDYES);
    Command(ID_CLEAR_COMMENT);
    EXPECT_EQ(m_script.MessageTexts().back(), u"Are you sure that you want to clear the comment for this verse?");
    m_doc->GetVerseNotes(8, 1, 3, TRUE, notes, fonts);
    // Trim lets white space remain in the note; what matters is that no text is left.
    EXPECT_EQ(notes.Trim(), u"");
}

TEST_F(DifferencesTest, ProblemTextsGetOneVersePassages)
{
    // The middle entry has -1 as its source text type and names no verse. It still takes up a row
    // of the grid, so row 2 is the verse 5 entry, but the commands for the whole list pass over
    // it.
    Store({u"4:8:1:2:1", u"-1:0:0:0:1", u"4:8:1:5:2"}, {u"B.", u"", u"E."});
    CTranslationView* view = OpenList();
    // Starting from an empty list makes the strings below exactly what the commands wrote.
    m_doc->SetPassageList(CString(), 2);
    view->SelectedTargetRow = 2;
    Command(ID_ADD_TO_PROBLEM_TEXTS);
    // A passage has a start and an end. For a single verse both are the same, here 8^1^5 twice,
    // and the last field is the entry's audience, 2.
    EXPECT_EQ(m_doc->GetPassageList(2), u"4^8^1^5^8^1^5^1^1^2|");
    EXPECT_EQ(view->SelectedTargetRow, -1);
    // This command works on the whole list and needs no selection, which is -1 by now. It appends
    // without looking for duplicates, so verse 5 stands in the result twice.
    Command(ID_ADD_ALL_TO_PROBLEM_TEXTS);
    EXPECT_EQ(m_doc->GetPassageList(2), u"4^8^1^5^8^1^5^1^1^2|4^8^1^2^8^1^2^2^1^1|4^8^1^5^8^1^5^2^1^2|");
    // Replacing drops what was there first, so verse 5 is left once and verse 2 comes first, in
    // the order of the entries.
    Command(ID_REPLACE_PROBLEM_TEXTS);
    EXPECT_EQ(m_doc->GetPassageList(2), u"4^8^1^2^8^1^2^1^1^1|4^8^1^5^8^1^5^2^1^2|");
    Command(ID_CLEAR_PROBLEM_TEXTS);
    EXPECT_EQ(m_doc->GetPassageList(2), u"");
}

TEST_F(DifferencesTest, ErasingTheSavedTextEmptiesTheEntrysLines)
{
    // Audience 2 owns the second line of each field, so "Old B." and "Res B." must go while the
    // lines of audience 1 stay.
    Store({u"4:8:1:1:2"}, {u"New."});
    SaveLines(1, FALSE, u"Old A.\r\nOld B.\r\n");
    SaveLines(1, TRUE, u"Res A.\r\nRes B.\r\n");
    CTranslationView* view = OpenList();
    view->SelectedSavedRow = 0;
    m_script.AnswerMessageBox(IDNO);
    Command(ID_ERASE_SAVED_TEXT);
    EXPECT_EQ(SavedField(1, FALSE), u"Old A.\r\nOld B.\r\n");
    // The row was selected once, before the No; a refused question must therefore keep the
    // selection for this second try.
    m_script.AnswerMessageBox(IDYES);
    Command(ID_ERASE_SAVED_TEXT);
    EXPECT_EQ(m_script.MessageTexts().back(), u"Are you sure you want to erase the saved target text for this verse?");
    // The line is emptied, not removed: "Old A.\r\n\r\n" still has two lines, so each audience
    // keeps its place.
    EXPECT_EQ(SavedField(1, FALSE), u"Old A.\r\n\r\n");
    EXPECT_EQ(SavedField(1, TRUE), u"Res A.\r\n\r\n");
    // The document's row lists, which feed the grids, have to follow the stored fields. Both rows
    // keep their reference for audience 2 with no text after it.
    EXPECT_EQ(m_doc->TranslationOldTargetVerses[0], Row(1, u"", 2));
    EXPECT_EQ(m_doc->TranslationResidueVerses[0], Row(1, u"", 2));
    EXPECT_EQ(view->SelectedSavedRow, -1);
}

// The new text belongs to the list of differences and the saved text to the verse's own field.
// Each half of the test checks that its edit lands in the right one.
TEST_F(DifferencesTest, EditingTheTextsStoresThemWhereTheyBelong)
{
    Store({u"4:8:1:4:1"}, {u"Generated.~!~(NP x ) "});
    SaveLines(4, FALSE, u"Saved.\r\n");
    CTranslationView* view = OpenList();

    m_script.OnDialogOnce<CTLSentenceDlg>([](CTLSentenceDlg& dialog) {
        EXPECT_EQ(dialog.Mode, EditNewVerse);
        // The dialog gets the sentence without the structure after "~!~", and the edited text is
        // then stored without one.
        EXPECT_EQ(dialog.Text, u"Generated.");
        dialog.Text = u"Edited new.";
        dialog.EndDialog(IDOK);
    });
    view->SelectedTargetRow = 0;
    Command(ID_EDIT_NEW_TEXT);
    CString verse;
    EXPECT_EQ(m_doc->GetDifferenceVerse(verse, 0, 0, 4), u"Edited new.");
    EXPECT_EQ(m_doc->TranslationVerses[0], Row(4, u"Edited new."));
    // Editing the new text must not touch the saved text, although both belong to the same verse
    // and audience.
    EXPECT_EQ(SavedField(4, FALSE), u"Saved.\r\n");
    // Loading the list again shows the edited text.
    OpenList();
    EXPECT_EQ(m_doc->TranslationVerses[0], Row(4, u"Edited new."));

    m_script.OnDialogOnce<CTLSentenceDlg>([](CTLSentenceDlg& dialog) {
        EXPECT_EQ(dialog.Mode, EditSavedVerse);
        EXPECT_EQ(dialog.Audience, 1);
        EXPECT_EQ(dialog.Text, u"Saved.");
        CString shown;
        // The member and the control are checked separately, because a dialog could hold the right
        // text and still show an empty box.
        dialog.GetDlgItemText(CTLSentenceDlg::IDC_SENTENCE_TEXT, shown);
        EXPECT_EQ(shown, u"Saved.");
        dialog.Text = u"Edited saved.";
        dialog.EndDialog(IDOK);
    });
    view->SelectedSavedRow = 0;
    Command(ID_EDIT_SAVED_TEXT);
    // The dialog works on a bare line; the line break that ends an audience's line is put back
    // when the field is written.
    EXPECT_EQ(SavedField(4, FALSE), u"Edited saved.\r\n");
    EXPECT_EQ(m_doc->TranslationOldTargetVerses[0], Row(4, u"Edited saved."));

    // Cancel writes nothing.
    m_script.OnDialogOnce<CTLSentenceDlg>([](CTLSentenceDlg& dialog) { dialog.EndDialog(IDCANCEL); });
    Command(ID_EDIT_SAVED_TEXT);
    EXPECT_EQ(SavedField(4, FALSE), u"Edited saved.\r\n");
}

// Each audience has one line of a verse's target text: a line break pasted
// into the saved or the new text is refused, and neither line changes.
TEST_F(DifferencesTest, ALineBreakInAnEditedTargetTextIsRefused)
{
    Store({u"4:8:1:1:1"}, {u"New."});
    SaveLines(1, FALSE, u"Old A.\r\nOld B.\r\n");
    CTranslationView* view = OpenList();
    const CString newRow = m_doc->TranslationVerses[0];
    // Both commands open the same dialog class, so one loop covers the saved and the new text.
    for (UINT command : {ID_EDIT_SAVED_TEXT, ID_EDIT_NEW_TEXT}) {
        // The messages of the first pass are dropped so that each pass can compare the full list
        // with a single message.
        m_script.ClearMessages();
        m_script.OnDialogOnce<CTLSentenceDlg>([](CTLSentenceDlg& dialog) {
            // The text is put into the box and OK is clicked, because the check runs on that path;
            // setting Text and calling EndDialog would go round it. The refused OK leaves the
            // dialog open, so Cancel is needed to end it.
            dialog.TextBox.SetWindowText(u"Pasted\r\nlines.");
            CTestScript::Click(dialog, IDOK);
            CTestScript::Click(dialog, IDCANCEL);
        });
        m_script.AnswerMessageBox(IDOK);
        // Both rows are selected so that either command finds its own.
        view->SelectedSavedRow = 0;
        view->SelectedTargetRow = 0;
        Command(command);
        EXPECT_EQ(m_script.MessageTexts(),
                  std::vector<CString>{u"A target text may not contain a line break.  Please change the text."})
            << command;
        EXPECT_EQ(SavedField(1, FALSE), u"Old A.\r\nOld B.\r\n");
        EXPECT_EQ(m_doc->TranslationVerses[0], newRow);
    }
}

TEST_F(DifferencesTest, AppendedRecordsAreSeparatedByAnEmptyLineAndNeverCut)
{
    // A new text far longer than the old record buffer of 10,000 characters.
    CString longText;
    // "Naomi went" has 10 characters, so 1200 copies make 12,000, and the structure comes on top.
    // A text cut at 10,000 would fail the exact comparison below.
    for (int i = 0; i < 1200; ++i)
        longText += u"Naomi went";
    longText += u"~!~(NP Naomi ) ";
    Store({u"4:8:1:1:1"}, {longText});
    SaveLines(1, FALSE, u"Saved one.\r\n");
    CTranslationView* view = OpenList();
    const CString path = m_folder.Path() + u"/verses.txt";

    // The prompt for a comment comes before the file dialog, so both answers are queued before the
    // command is sent.
    m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& prompt) {
        EXPECT_EQ(prompt.Mode, 44);
        CTestScript::SetText(prompt, IDC_NEW_WORD_ENTRY, u"Look again");
        CTestScript::Click(prompt, IDOK);
    });
    m_script.AnswerFileDialog(path);
    view->SelectedTargetRow = 0;
    Command(ID_APPEND_VERSE_TO_TEXT_FILE);
    EXPECT_EQ(view->SelectedTargetRow, -1);
    ASSERT_EQ(m_script.FileRequests().size(), 1u);
    EXPECT_EQ(m_script.FileRequests()[0].defExt, u"txt");
    // The file does not exist yet: the dialog is one that can name a new file.
    EXPECT_FALSE(m_script.FileRequests()[0].open);

    // Cancel in the prompt drops only the comment.
    m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& prompt) { CTestScript::Click(prompt, IDCANCEL); });
    m_script.AnswerFileDialog(path);
    view->SelectedSavedRow = 0;
    Command(ID_APPEND_SAVED_TEXT_TO_TEXT_FILE);

    CString text;
    ASSERT_TRUE(AfxReadTextFile(path, text, CTextFile::encodingUtf16));
    // A row with an empty text, less its last character, leaves the bare reference, to which the
    // expected string adds its own space.
    const CString reference = Row(1, u"").Left(Row(1, u"").GetLength() - 1);
    // The file ends with a single line break. The empty line between records is therefore written
    // when the next record is appended, not after each one. The second record has no "Comment:"
    // line because its prompt was cancelled.
    EXPECT_EQ(text, reference + u" " + longText + u"\r\nComment: Look again\r\n\r\n" + reference + u" Saved one.\r\n");
    // UTF-16 little-endian without a byte-order mark.
    CString raw;
    ASSERT_TRUE(AfxReadTextFile(path, raw, CTextFile::encodingUtf16));
    EXPECT_NE(raw[0], u'\xFEFF');

    // Cancel in the file dialog writes nothing.
    m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& prompt) { CTestScript::Click(prompt, IDCANCEL); });
    // The comment prompt and the file dialog are both cancelled, and it is the second Cancel that
    // must stop the writing.
    m_script.CancelFileDialog();
    view->SelectedSavedRow = 0;
    Command(ID_APPEND_SAVED_TEXT_TO_TEXT_FILE);
    CString after;
    ASSERT_TRUE(AfxReadTextFile(path, after, CTextFile::encodingUtf16));
    EXPECT_EQ(after, text);
}

TEST_F(DifferencesTest, DoubleClickSavesAndTheDeleteKeyRemovesRows)
{
    Store({u"4:8:1:1:1", u"4:8:1:2:1", u"4:8:1:3:1", u"4:8:1:4:1", u"4:8:1:5:1"},
        {u"A.", u"B.", u"C.", u"D.", u"E."});
    CTranslationView* view = OpenList();
    // The handlers are called directly instead of through mouse and key events. With No the saved
    // field has to stay empty before Yes fills it.
    m_script.AnswerMessageBox(IDNO);
    view->OnDblClickGrid1246(0, 0, 0, 0, nullptr);
    EXPECT_EQ(SavedField(1, FALSE), u"");
    m_script.AnswerMessageBox(IDYES);
    view->OnDblClickGrid1246(0, 0, 0, 0, nullptr);
    EXPECT_EQ(SavedField(1, FALSE), u"A.\r\n");
    EXPECT_EQ(m_script.MessageTexts().back(), u"Do you want to save this verse? Ruth 1:1");

    // Row 2 chosen, Delete twice, Yes each time: the former rows 2 and 3 go.
    view->OnCellEditedGrid1246(0, 2, 0, 0, nullptr);
    EXPECT_EQ(view->SelectedListRow, 2);
    // 46 is the virtual key code of Delete. The handler takes a pointer to the code, so the
    // variable must outlive the calls.
    short key = 46;
    for (int i = 0; i < 2; ++i) {
        m_script.AnswerMessageBox(IDYES);
        view->OnKeyDownGrid1246(&key, 0);
    }
    // After "C." is removed from row 2, "D." moves up into that row, so the second Delete asks
    // about Ruth 1:4 without a new choice of row.
    EXPECT_EQ(m_script.MessageTexts().back(),
        u"Do you want to remove this verse from the list of verses with differences? Ruth 1:4");
    EXPECT_EQ(m_doc->GetDifferenceReferences(0, 4), u"4:8:1:1:1,4:8:1:2:1,4:8:1:5:1,");
    // The view keeps its own list of entries beside the stored one; the two must match after each
    // removal, or rows and verses would no longer belong together.
    EXPECT_EQ(view->DifferenceEntries, u"4:8:1:1:1,4:8:1:2:1,4:8:1:5:1,");
    // Another key does nothing.
    key = 45;
    view->OnKeyDownGrid1246(&key, 0);
    EXPECT_EQ(view->CountDifferenceEntries(), 3);
}

TEST_F(DifferencesTest, RegeneratingAndShowingAVerseElsewhere)
{
    // Verse 5 stands before verse 4, so the entries keep the order in which they were stored and
    // row 0 is verse 5.
    Store({u"4:8:1:5:1", u"4:8:1:4:1"}, {u"E.", u"D."});
    CTranslationView* view = OpenList();
    // Regenerated and saved, the verse is what the generator gives: it leaves
    // the list shown and the stored one, and the next row moves up.
    CString regenerated;
    m_script.OnDialogOnce<CRegenerationDlg>([&](CRegenerationDlg& dialog) {
        EXPECT_EQ(dialog.RegenerateBook, 8);
        EXPECT_EQ(dialog.RegenerateVerse, 5);
        EXPECT_TRUE(dialog.ShowSavedTextsPanel);
        CTestScript::Click(dialog, CRegenerationDlg::IDC_REGENERATE);
        // The generated text is copied while the dialog is still open, to be compared with the
        // saved field afterwards.
        regenerated = m_doc->GeneratedText;
        CTestScript::Click(dialog, CRegenerationDlg::IDC_SAVE_VERSE);
        CTestScript::Click(dialog, IDOK);
    });
    view->SelectedTargetRow = 0;
    Command(ID_REGENERATE_VERSE);
    EXPECT_FALSE(regenerated.IsEmpty());
    EXPECT_EQ(SavedField(5, FALSE), regenerated + u"\r\n");
    EXPECT_EQ(m_doc->GetDifferenceReferences(0, 4), u"4:8:1:4:1,");
    EXPECT_EQ(view->DifferenceEntries, u"4:8:1:4:1,");
    // The two grids show the same entries side by side, so a row that leaves one has to leave the
    // other.
    EXPECT_EQ(view->TargetGrid.GetRows().GetCount(), view->SavedTargetGrid.GetRows().GetCount());
    EXPECT_EQ(m_doc->TranslationVerses[0].Left(8), CReferenceUtils::FormatReferenceWithAudience(8, 1, 4, 4, 1,
                                                      m_doc.get(), TRUE).Left(8));
    EXPECT_EQ(view->SelectedTargetRow, -1);
    // Load Verses that have Differences lists it no more.
    CTestScript::Click(*view, IDC_TV_LOAD_DIFFERENCES);
    EXPECT_EQ(view->DifferenceEntries, u"4:8:1:4:1,");

    // The development view: unset, nothing happens; set, it gets the verse.
    view->SelectedTargetRow = 0;
    Command(ID_SHOW_IN_DEVELOPMENT_VIEW);
    // The hook below captures this local by reference, so it must be set back to null before the
    // test ends; a later call would otherwise write to a variable that is gone.
    int shown = 0;
    CTranslationView::ShowDevelopmentView = [&shown](CTranslationView&) { ++shown; };
    // A different source text type is set first, so that the 4 found afterwards can only come from
    // the command.
    m_doc->CurrentSourceTextType = 0;
    Command(ID_SHOW_IN_DEVELOPMENT_VIEW);
    CTranslationView::ShowDevelopmentView = nullptr;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(m_doc->CurrentSourceTextType, 4);
    int book = 0, chapter = 0, verse = 0;
    m_doc->GetDevelopmentReference(&book, &chapter, &verse, 4);
    // The three numbers are packed into one for a single comparison: 8 * 10000 + 1 * 100 + 4 =
    // 80104, which is Ruth 1:4.
    EXPECT_EQ(book * 10000 + chapter * 100 + verse, 80104);
}

TEST_F(DifferencesTest, ARightClickOnARowOffersTheCommandsForThatRow)
{
    Store({u"4:8:1:1:1", u"4:8:1:2:1", u"4:8:1:3:1"}, {u"A.", u"B.", u"C."});
    CTranslationView* view = OpenList();
    // Pending events are handled first, so that the grid is laid out before a cell's rectangle is
    // asked for.
    QApplication::processEvents();
    QWidget* client = DataGridClient(*view->TargetGrid.GetGrid());
    float l = 0, t = 0, r = 0, b = 0;
    ASSERT_TRUE(view->TargetGrid.GetCells().GetItem(1, 0).GetRect(2, &l, &t, &r, &b));
    // The point lies 10 pixels inside the left edge and halfway down row 1, away from the borders
    // between cells.
    const QPoint at(static_cast<int>(l) + 10, static_cast<int>((t + b) / 2));
    // The row is selected by the click alone; the test does not set SelectedTargetRow. The release
    // carries no pressed buttons, since Qt reports the state after the event.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, QPointF(at), QPointF(client->mapToGlobal(at)), Qt::RightButton,
            type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(client, &e);
    }
    m_script.AnswerContextMenu(ID_REMOVE_REFERENCE);
    // Mouse events sent straight to a widget do not produce a context menu event, so it is sent
    // separately for the same point.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, client->mapToGlobal(at));
    QApplication::sendEvent(client, &menu);
    QApplication::processEvents();
    ASSERT_EQ(m_script.MenusShown().size(), 1u);
    // Row 1 was the verse 2 entry. Its removal proves that the command went to the row under the
    // mouse and not to the first one.
    EXPECT_EQ(m_doc->GetDifferenceReferences(0, 4), u"4:8:1:1:1,4:8:1:3:1,");
    EXPECT_EQ(view->DifferenceEntries, u"4:8:1:1:1,4:8:1:3:1,");
}

}  // namespace ZARN_UNITY_ID
}  // namespace
