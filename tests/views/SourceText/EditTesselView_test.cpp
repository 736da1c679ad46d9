// The "Edit Bible and Lists of Concepts" view, opened from the main menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QWidget>

#include "docshared/MultipleTextsDlg.h"
#include "docshared/ReferenceBookDlg.h"
#include "docshared/ReferenceDlg.h"
#include "docshared/StartEndBookDlg.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "docshared/WordFeaturesDlg.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "resources/FrameIds.h"
#include "resources/ResourceIds.h"
#include "tests/support/CaptionsFit.h"
#include "tests/support/MainFrameFixture.h"
#include "tests/support/ScriptedOpeners.h"
#include "tests/support/StoredConceptColumn.h"
#include "views/AnalysisDialogs/ArgumentStructureDlg.h"
#include "views/SourceText/EditTesselView.h"
#include "views/SourceText/SourceTextWindows.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using V = CEditTesselView;

// The frame, the document, the message script and the project folder come from MainViewTest; this
// fixture adds only the way into the view under test.
class EditTesselViewTest : public MainViewTest {
protected:
    // Opens the "English" project and sends the main menu's command, as a user would reach the
    // view. The result is null when the active view is of another type, so the tests assert on it
    // before they use it.
    V* OpenEditor()
    {
        RegisterSourceTextWindows();
        OpenWithCommand(0, u"English");
        // SendMessage returns after the command has run, but Qt may still have queued events.
        // Processing them here lets layout and painting settle before a test looks at the
        // controls.
        m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_EDIT_BIBLE), 0), 0);
        QApplication::processEvents();
        return dynamic_cast<V*>(m_frame->GetActiveView());
    }
};

// Reads a verse of Ruth 1 straight from the document, so a test can compare what is stored with
// what the view shows. The fixed 8, 1 and 4 are the book Ruth, the chapter and the English Bible.
// With plain TRUE the Verse field is read, with FALSE the analysis.
CString Stored(CQM1Doc& doc, int verse, BOOL plain)
{
    CString text;
    doc.GetSourceVerse(text, 8, 1, verse, 4, plain);
    return text;
}

// Reads the text control itself, edits not yet saved included. A difference between Shown and
// Stored therefore means that something typed or replaced has not been stored.
CString Shown(V& view)
{
    CString text;
    view.TextCtrl.GetText(text, 1200);
    return text;
}

// The plain verse and its analysis are two fields of one row, and the Pristine box decides which
// one is shown and saved. The test edits them one after the other and checks each time that the
// other field kept its text.
TEST_F(EditTesselViewTest, VerseIsEditedStoredAndReloadedInTheFieldPristineSelects)
{
    V* view = OpenEditor();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->SendMessage(WM_HELPHITTEST, 0, 0), 0x2009A);
    EXPECT_EQ(view->CurrentReferenceText, CString(u"Ruth 1:1"));
    EXPECT_EQ(view->RangeText, CString(u"Ruth 1:1 - Ruth 1:5"));
    // Pristine is off when the view opens, so the analysis is what appears.
    EXPECT_EQ(Shown(*view), Stored(*m_doc, 1, FALSE));
    // Paste waits for a Copy; every tool is there.
    EXPECT_FALSE(view->GetDlgItem(V::IDC_PASTE)->IsWindowEnabled());
    for (int id : {V::IDC_ANALYZE_VERSES, V::IDC_SEARCH_CONSTITUENTS, V::IDC_GENERATE_THETA_GRIDS,
             V::IDC_THING_THING_LISTS, V::IDC_EXHAUSTIVE_LISTS})
        EXPECT_TRUE(view->GetDlgItem(id)->IsWindowEnabled()) << id;
    EXPECT_TRUE(CTestScript::SaveScreenshot(
        *m_frame, CTestEnvironment::OutputFolder() + u"/sourcetext/edit-bible-and-lists-of-concepts.png"));
    // At 1024 x 768 every control shows whole within the view's window.
    EXPECT_EQ(CaptionsThatDoNotFit(*view), std::vector<std::string>{});
    // An enabled control can still be cut off by its parent window, so each one is measured as
    // well.
    for (int id : {V::IDC_TEXT_TO_EDIT, V::IDC_RANGE, V::IDC_CURRENT_VERSE, V::IDC_REFERENCE, V::IDC_MULTIPLE_TEXTS,
             V::IDC_PRISTINE, V::IDC_FIND, V::IDC_SEARCH_TEXT, V::IDC_REPLACE_ALL, V::IDC_REPLACE_TEXT,
             V::IDC_PREVIOUS_VERSE, V::IDC_NEXT_VERSE, V::IDC_SAVE_VERSE, V::IDC_COPY, V::IDC_PASTE, V::IDC_TEXT,
             V::IDC_ANALYZE_VERSES, V::IDC_SEARCH_CONSTITUENTS, V::IDC_GENERATE_THETA_GRIDS, V::IDC_CLEAR_THETA_GRIDS,
             V::IDC_GENERATE_OCCURRENCES, V::IDC_CLEAR_OCCURRENCES, V::IDC_EXHAUSTIVE_LISTS,
             V::IDC_CLEAR_EXHAUSTIVE_LISTS, V::IDC_THING_THING_LISTS, V::IDC_EXPORT_ONTOLOGY, V::IDC_IMPORT_ANALYZER}) {
        // Qt's visible region leaves out what ancestors clip and is empty for a hidden widget. Its
        // bounding rectangle equals the control's own rectangle only when no edge is cut away.
        QWidget* control = view->GetDlgItem(id)->GetWidget();
        EXPECT_EQ(control->visibleRegion().boundingRect(), control->rect()) << id;
    }

    // Kept from before the first save, to show that saving the analysis leaves the plain verse
    // alone.
    const CString plain = Stored(*m_doc, 1, TRUE);
    CTestScript::SetText(*view, V::IDC_TEXT, u"An edited analysis");
    CTestScript::Click(*view, V::IDC_SAVE_VERSE);
    EXPECT_EQ(Stored(*m_doc, 1, FALSE), CString(u"An edited analysis"));
    EXPECT_EQ(Stored(*m_doc, 1, TRUE), plain);

    // Going to the next verse and back makes the view fill the control again, so the edited text
    // seen on return was loaded from the store and is not a leftover in the control.
    CTestScript::Click(*view, V::IDC_NEXT_VERSE);
    EXPECT_EQ(view->CurrentReferenceText, CString(u"Ruth 1:2"));
    EXPECT_EQ(Shown(*view), Stored(*m_doc, 2, FALSE));
    CTestScript::Click(*view, V::IDC_PREVIOUS_VERSE);
    EXPECT_EQ(Shown(*view), CString(u"An edited analysis"));

    // Pristine shows and stores the Verse field of the same row.
    CTestScript::SetCheck(*view, V::IDC_PRISTINE, true);
    // The member follows the check box, and the control changes to the other field at once,
    // without a move to another verse.
    EXPECT_TRUE(view->Pristine);
    EXPECT_EQ(Shown(*view), plain);
    CTestScript::SetText(*view, V::IDC_TEXT, u"An edited verse");
    CTestScript::Click(*view, V::IDC_SAVE_VERSE);
    EXPECT_EQ(Stored(*m_doc, 1, TRUE), CString(u"An edited verse"));
    // The reverse of the earlier check: saving with Pristine on must not touch the analysis edited
    // before.
    EXPECT_EQ(Stored(*m_doc, 1, FALSE), CString(u"An edited analysis"));
    EXPECT_TRUE(m_script.Messages().empty());
}

// The range, the verse and the clipboard, each through its own button.
TEST_F(EditTesselViewTest, RangeVerseAndClipboardAreChosenThroughTheirButtons)
{
    V* view = OpenEditor();
    ASSERT_NE(view, nullptr);
    // Moves the focus into the field, sets its text and moves the focus on to another control, so
    // the dialog sees the field being entered and left as when a user types.
    const auto type = [](CWnd& d, int id, const CString& text, int next) {
        CTestScript::Focus(d, id);
        CTestScript::SetText(d, id, text);
        CTestScript::Focus(d, next);
    };
    // Text to Edit / Search: the range chosen becomes the view's, its first
    // verse shown; Cancel leaves everything as it was.
    m_script.OnDialogOnce<CStartEndBookDlg>([&](CStartEndBookDlg& d) {
        CTestScript::Select(d, IDC_RANGE_SOURCE_TEXT, 4);
        // The book lists count from 0, so row 7 is book 8, Ruth.
        CTestScript::Select(d, IDC_RANGE_START_BOOK, 7);
        CTestScript::Select(d, IDC_RANGE_END_BOOK, 7);
        type(d, IDC_RANGE_END_CHAPTER, u"1", IDC_RANGE_END_VERSE);
        type(d, IDC_RANGE_END_VERSE, u"4", IDC_RANGE_START_CHAPTER);
        // The last edit also hands the focus on, so the start verse has been left before OK is
        // clicked.
        type(d, IDC_RANGE_START_VERSE, u"2", IDC_RANGE_START_CHAPTER);
        CTestScript::Click(d, IDOK);
    });
    CTestScript::Click(*view, V::IDC_TEXT_TO_EDIT);
    EXPECT_EQ(view->RangeText, CString(u"Ruth 1:2 - Ruth 1:4"));
    EXPECT_EQ(view->CurrentReferenceText, CString(u"Ruth 1:2"));
    CString shown;
    // The member and the control are checked separately, since the text on screen could lag behind
    // RangeText.
    view->GetDlgItemText(V::IDC_RANGE, shown);
    EXPECT_EQ(shown, u"Ruth 1:2 - Ruth 1:4");
    EXPECT_EQ(Shown(*view), Stored(*m_doc, 2, FALSE));
    m_script.OnDialogOnce<CStartEndBookDlg>([](CStartEndBookDlg& d) { CTestScript::Click(d, IDCANCEL); });
    CTestScript::Click(*view, V::IDC_TEXT_TO_EDIT);
    EXPECT_EQ(view->RangeText, CString(u"Ruth 1:2 - Ruth 1:4"));

    // With Multiple Texts it edits the search passage list instead.
    CTestScript::SetCheck(*view, V::IDC_MULTIPLE_TEXTS, true);
    // Starts at 0, so the check for 3 below also fails when the dialog never opens. 3 is the list
    // number that the other tests pass to SetPassageList for the search passages.
    int mode = 0;
    m_script.OnDialogOnce<CMultipleTextsDlg>([&](CMultipleTextsDlg& d) {
        mode = d.Mode;
        d.EndDialog(IDCANCEL);
    });
    CTestScript::Click(*view, V::IDC_TEXT_TO_EDIT);
    EXPECT_EQ(mode, 3);
    EXPECT_EQ(view->RangeText, CString(u"Ruth 1:2 - Ruth 1:4"));
    // Switched off again so that the rest of the test works on the range and not on the passage
    // list.
    CTestScript::SetCheck(*view, V::IDC_MULTIPLE_TEXTS, false);

    // Current Verse: the verse chosen is shown; Cancel keeps the one shown.
    m_script.OnDialogOnce<CReferenceDlg>([](CReferenceDlg& d) {
        // Verse 5 lies outside the range 1:2 to 1:4 chosen above and is shown all the same:
        // Current Verse is not limited by the range. The handler sets the dialog's result directly
        // and ends it with OK.
        d.Verse = 5;
        d.EndDialog(IDOK);
    });
    CTestScript::Click(*view, V::IDC_CURRENT_VERSE);
    EXPECT_EQ(view->CurrentVerse, 5);
    EXPECT_EQ(view->CurrentReferenceText, CString(u"Ruth 1:5"));
    EXPECT_EQ(Shown(*view), Stored(*m_doc, 5, FALSE));
    m_script.OnDialogOnce<CReferenceDlg>([](CReferenceDlg& d) { d.EndDialog(IDCANCEL); });
    CTestScript::Click(*view, V::IDC_CURRENT_VERSE);
    EXPECT_EQ(view->CurrentVerse, 5);

    // Copy takes the selection and lets Paste put it in at the selection.
    CTestScript::SetText(*view, V::IDC_TEXT, u"one two");
    // Characters 0 to 3 of "one two" are "one". The later selection (7, 7) is the empty one behind
    // the last of the 7 characters, so pasting there appends and gives "one twoone".
    view->TextCtrl.SetSel(0, 3);
    CTestScript::Click(*view, V::IDC_COPY);
    EXPECT_TRUE(view->GetDlgItem(V::IDC_PASTE)->IsWindowEnabled());
    view->TextCtrl.SetSel(7, 7);
    CTestScript::Click(*view, V::IDC_PASTE);
    EXPECT_EQ(Shown(*view), CString(u"one twoone"));
    CTestScript::Click(*view, V::IDC_NEXT_VERSE);  // the pasted text is dropped
    // Moving to another verse reloads the text but does not take back what was copied, so Paste
    // stays enabled.
    EXPECT_TRUE(view->GetDlgItem(V::IDC_PASTE)->IsWindowEnabled());
}

// Leaving a verse drops edits not saved, without a question (no box is
// scripted); Save Verse stores them.
TEST_F(EditTesselViewTest, LeavingAVerseDropsUnsavedEditsWithoutAQuestion)
{
    V* view = OpenEditor();
    ASSERT_NE(view, nullptr);
    // The comparison needs the analysis as it was before the edit; it is what verse 1 must still
    // hold after the move.
    const CString old = Stored(*m_doc, 1, FALSE);
    CTestScript::SetText(*view, V::IDC_TEXT, u"first edit");
    CTestScript::Click(*view, V::IDC_NEXT_VERSE);
    EXPECT_EQ(view->CurrentVerse, 2);
    EXPECT_EQ(Stored(*m_doc, 1, FALSE), old);

    // The same kind of edit on verse 2, this time saved before the move. Going back to verse 1
    // then shows its old text, while verse 2 keeps the new one.
    CTestScript::SetText(*view, V::IDC_TEXT, u"second edit");
    CTestScript::Click(*view, V::IDC_SAVE_VERSE);
    CTestScript::Click(*view, V::IDC_PREVIOUS_VERSE);
    EXPECT_EQ(view->CurrentVerse, 1);
    EXPECT_EQ(Shown(*view), old);
    EXPECT_EQ(Stored(*m_doc, 2, FALSE), CString(u"second edit"));
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

// Runs the counter over the opening range, Ruth 1:1 to 1:5, and looks up one word in each of four
// categories. A run adds to the counts already stored, so the exact figures hold only because
// these concepts start without a count.
TEST_F(EditTesselViewTest, GenerateOccurrencesCountsEveryWordCategoryOfTheLoadedVerses)
{
    V* view = OpenEditor();
    ASSERT_NE(view, nullptr);
    // The answer is scripted before the click because the question is asked while the click is
    // still being handled.
    m_script.AnswerMessageBox(u"Are you sure you want to add occurrence counters for the specified text?", IDYES);
    CTestScript::Click(*view, V::IDC_GENERATE_OCCURRENCES);
    constexpr int occurrences = 5;
    // Loaded verses carry the project's one-letter labels: "A-" for the
    // adjective "Moabite", "P-" for the adposition "in", as "N-" for nouns.
    const struct {
        int category;
        const char16_t* stem;
        const char16_t* count;
    } cases[] = {{1, u"famine", u"1"}, {2, u"die", u"2"}, {3, u"Moabite", u"1"}, {5, u"in", u"1"}};
    // No row stands for category 4, the adverbs, of which the demo holds none. "die" is met twice
    // in the range, so its count also shows that repeated words add up.
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.stem).ToUtf8());
        // A missing concept gives a negative index, which must not reach GetSourceConceptField;
        // the assertion ends the test first.
        const int index = m_doc->FindConceptIndex(c.category, c.stem, 0);
        ASSERT_GE(index, 0);
        EXPECT_EQ(m_doc->GetSourceConceptField(c.category, index, occurrences), CString(c.count));
    }
}

// Each row runs one search on a freshly set up project. The rows cover refused search strings, a
// stop at the first match, a replacement that is cancelled, and Replace All runs that go through
// to verse 5.
TEST_F(EditTesselViewTest, FindAndReplaceAllWalkTheRange)
{
    // The number of answers is also the number of boxes expected, so a row without answers must
    // run silently. A currentVerse of 1 means that the search was refused or stopped there; 5
    // means that it reached the end of the range.
    struct Case {
        const char16_t* search;
        const char16_t* replace;
        BOOL replaceAll;
        std::vector<int> answers; // to the questions, in order
        const char16_t* message; // the first message shown
        int currentVerse; // afterwards
        const char16_t* famine; // "famine" in verse 1's stored analysis afterwards; null: unchanged
    };
    // A "?" in the replacement takes the letter at its own position in the word found, not the one
    // that the search's "?" matched. "fam?ne" finds "famine" with "?" on the "i", yet "f?mished"
    // becomes "famished", because position 1 of "famine" is "a". The row "famine famine" shows
    // that the search goes on behind the inserted text; otherwise it would find its own
    // replacement again and again. Two apostrophes as the replacement delete the word.
    const Case cases[] = {
        {u"", u"", FALSE, {IDOK}, u"You must first enter the word or characters that you want to search for.", 1, nullptr},
        {u"?amine", u"", FALSE, {IDOK},
            u"The first character in your search string cannot be the wild card character (?).  Please specify a new "
            u"string to search for.",
            1, nullptr},
        {u"fam?ne", u"", FALSE, {IDNO}, u"Do you want to continue searching?", 1, nullptr},
        {u"fam?ne", u"h?nger", FALSE, {IDYES, IDCANCEL}, u"Do you want to replace this word?", 1, nullptr},
        {u"Famine", u"hunger", TRUE, {}, nullptr, 5, nullptr}, // case matters
        {u"famine", u"famine famine", TRUE, {}, nullptr, 5, u"famine famine"},
        {u"fam?ne", u"f?mished", TRUE, {}, nullptr, 5, u"famished"},
        {u"famine", u"''", TRUE, {}, nullptr, 5, u""}, // deleted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.search).ToUtf8() + " -> " + CString(c.replace).ToUtf8());
        // Opened anew for each row, because the end of the loop destroys the frame and the view
        // with it.
        V* view = OpenEditor();
        ASSERT_NE(view, nullptr);
        const CString before = Stored(*m_doc, 1, FALSE);
        m_script.ClearMessages();
        // Queued in the order in which the boxes appear, since they open while the click below is
        // running.
        for (int answer : c.answers)
            m_script.AnswerMessageBox(answer);
        CTestScript::SetText(*view, V::IDC_SEARCH_TEXT, c.search);
        CTestScript::SetText(*view, V::IDC_REPLACE_TEXT, c.replace);
        CTestScript::Click(*view, c.replaceAll ? V::IDC_REPLACE_ALL : V::IDC_FIND);
        if (c.message) {
            ASSERT_FALSE(m_script.Messages().empty());
            EXPECT_EQ(m_script.MessageTexts().front(), CString(c.message));
        } else {
            EXPECT_TRUE(m_script.Messages().empty());
        }
        // Catches a box too many as well as one that never came, which the check of the first
        // message alone would miss.
        EXPECT_EQ(m_script.Messages().size(), c.answers.size());
        EXPECT_EQ(view->CurrentVerse, c.currentVerse);
        EXPECT_EQ(view->CurrentReferenceText, CReferenceUtils::FormatReference(8, 1, c.currentVerse, 4, m_doc.get()));
        // Works out the expected text from the stored one, so the test does not repeat the whole
        // analysis. The text stays as it was where famine is null, including the row whose
        // replacement was shown but then cancelled. An empty string takes the word out.
        CString expected = before;
        if (c.famine)
            expected.Replace(u"famine", c.famine);
        EXPECT_EQ(Stored(*m_doc, 1, FALSE), expected);
        // Replace All mode lasts for one run; it must be off again after a plain Find and after a
        // completed Replace All alike.
        EXPECT_FALSE(view->ReplaceAllMode);
        // A replacement shown but not stored when the search stopped is
        // dropped by the next move, without a question.
        if (c.replace == CString(u"h?nger")) {
            EXPECT_GE(Shown(*view).Find(u"~\\wd hanger~"), 0);  // "?" took the "a" of "famine"
            // Counted just before the move, since the search has already shown its own two boxes.
            const std::size_t shown = m_script.Messages().size();
            CTestScript::Click(*view, V::IDC_NEXT_VERSE);
            EXPECT_EQ(m_script.Messages().size(), shown);
        }
        // Gives the next row an untouched project. The frame goes first, while its document still
        // exists, and then the document, before the fixture is torn down and set up again. Google
        // Test calls TearDown once more after the test, which matches the last SetUp here.
        m_frame->DestroyWindow();
        m_frame = nullptr;
        m_doc.reset();
        TearDown();
        SetUp();
    }
}

// Passages in the list are separated by "|" and their fields by "^": the text, then book, chapter
// and verse of the start, the same three for the end, and the mark for selected. "4^8^1^2^8^1^3^1"
// is thus Ruth 1:2 to 1:3 of the English Bible, selected, while the entry for 1:1 ends in 0 and is
// passed over.
TEST_F(EditTesselViewTest, FindOverSelectedPassagesWalksEachInItsOwnText)
{
    V* view = OpenEditor();
    ASSERT_NE(view, nullptr);
    // Only the selected entry (last character "1") is searched.
    ASSERT_TRUE(m_doc->SetPassageList(u"4^8^1^1^8^1^1^0|4^8^1^2^8^1^3^1", 3));
    // Walking the passages may switch texts on the way; the document must be in the same text
    // afterwards.
    const int documentText = m_doc->CurrentSourceTextType;
    const CString verse1 = Stored(*m_doc, 1, FALSE);
    CTestScript::SetCheck(*view, V::IDC_MULTIPLE_TEXTS, true);
    // Search text and replacement are the same, so Replace All goes through its whole walk without
    // changing any wording. Where it went shows in the range and the current verse.
    CTestScript::SetText(*view, V::IDC_SEARCH_TEXT, u"~\\lu ");
    CTestScript::SetText(*view, V::IDC_REPLACE_TEXT, u"~\\lu ");
    CTestScript::Click(*view, V::IDC_REPLACE_ALL);
    // During a Find or Replace All over passages the view's range becomes that of the passage
    // walked, and the last verse of that passage stays current.
    EXPECT_EQ(view->RangeText, CString(u"Ruth 1:2 - Ruth 1:3"));
    EXPECT_EQ(view->CurrentVerse, 3);
    EXPECT_EQ(Stored(*m_doc, 1, FALSE), verse1);
    EXPECT_EQ(m_doc->CurrentSourceTextType, documentText);
    EXPECT_TRUE(m_script.Messages().empty());

    // With a search passage list stored, the view opens with Multiple Texts on.
    m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_EDIT_BIBLE), 0), 0);
    QApplication::processEvents();
    // The command has opened the view again, so the pointer is fetched anew; the earlier one must
    // not be used after this.
    view = dynamic_cast<V*>(m_frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->MultipleTexts);
    EXPECT_EQ(view->IsDlgButtonChecked(V::IDC_MULTIPLE_TEXTS), 1u);
}

// A selected passage of a text the document can show makes it the
// document's text; a Hebrew or Greek one is walked in the document's text.
TEST_F(EditTesselViewTest, SelectedPassagesOfOtherTextsAreWalkedInTheTextTheDocumentCanShow)
{
    V* view = OpenEditor();
    ASSERT_NE(view, nullptr);
    CTestScript::SetCheck(*view, V::IDC_MULTIPLE_TEXTS, true);
    // A string that no verse is expected to hold, so the search runs through each passage without
    // stopping to ask; no answer is scripted.
    CTestScript::SetText(*view, V::IDC_SEARCH_TEXT, u"zzzz");
    struct Case {
        const char16_t* list;
        int documentText;
    } cases[] = {
        {u"6^11^1^1^11^1^1^1", 6},  // the grammar introduction becomes the document's text
        {u"4^8^1^1^8^1^1^1", 4},
        {u"1^8^1^1^8^1^2^1", 4},  // Greek: the document keeps its English Bible
    };
    // The rows depend on their order. The first leaves the document in text 6, the second brings
    // it back to 4, and only then can the Greek row show that 4 is kept.
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.list).ToUtf8());
        ASSERT_TRUE(m_doc->SetPassageList(c.list, 3));
        m_script.ClearMessages();
        CTestScript::Click(*view, V::IDC_FIND);
        EXPECT_EQ(m_doc->CurrentSourceTextType, c.documentText);
        // The view keeps its own text type, which must agree with the document's after every walk.
        EXPECT_EQ(static_cast<int>(view->TextType), c.documentText);
    }
}

// Exports to a temporary folder, then reads the file back and checks its encoding, the order of
// its sections and the layout of one line. The folder and the file go away with the QTemporaryDir.
TEST_F(EditTesselViewTest, OntologyIsExportedAsUtf16TextWithSenseLettersAndGlosses)
{
    V* view = OpenEditor();
    ASSERT_NE(view, nullptr);
    QTemporaryDir dir;
    const CString path = CString::FromUtf8(dir.filePath("ZARN Ontology.txt").toStdString());
    m_script.AnswerFileDialog(path);
    CTestScript::Click(*view, V::IDC_EXPORT_ONTOLOGY);
    ASSERT_EQ(m_script.FileRequests().size(), 1u);
    // Not open means that the view asked for a name to save under.
    EXPECT_FALSE(m_script.FileRequests()[0].open);
    EXPECT_EQ(m_script.FileRequests()[0].initialName, CString(u"ZARN Ontology.txt"));
    EXPECT_EQ(m_script.FileRequests()[0].defExt, CString(u"txt"));
    CString text;
    ASSERT_TRUE(AfxReadTextFile(path, text, CTextFile::encodingUtf16));
    EXPECT_EQ(text.Left(7), CString(u"Nouns\r\n"));
    // Every search starts at the top of the text, and each heading must lie behind the one before.
    // Starting from -1 lets "Nouns" stand at position 0 and makes a missing heading fail too,
    // since Find then gives -1, which is not greater.
    int previous = -1;
    for (const char16_t* heading : {u"Nouns\r\n\r\n", u"\r\n\r\nVerbs\r\n\r\n", u"\r\n\r\nAdjectives\r\n\r\n",
             u"\r\n\r\nAdverbs\r\n\r\n", u"\r\n\r\nAdpositions\r\n\r\n", u"\r\n\r\nConjunctions\r\n\r\n",
             u"\r\n\r\nParticles\r\n\r\n"}) {
        const int at = text.Find(heading);
        EXPECT_GT(at, previous) << CString(heading).ToUtf8();
        previous = at;
    }
    EXPECT_LT(text.Find(u"Pronouns"), 0);
    // The first noun's line: stem, sense letter, stored count, TAB(s), gloss.
    const CString line = m_doc->SourceConceptNames[1].GetAt(0) + u"-A-" + m_doc->GetSourceConceptField(1, 0, 5);
    // The line must start at 9, right behind "Nouns" and two line ends (5 + 4 characters). Fewer
    // than 10 characters before the gloss get two TABs and longer ones get one, which keeps the
    // glosses in a column: "land-A-7" has 8 characters and takes two, "famine-A-12" has 11 and
    // takes one.
    EXPECT_EQ(text.Find(line + (line.GetLength() < 10 ? u"\t\t" : u"\t") + m_doc->SourceConceptGlosses[1].GetAt(0)
                  + u"\r\n"),
        9);
    EXPECT_TRUE(m_script.Messages().empty());

    // Cancel writes nothing; a file that cannot be written says so.
    m_script.CancelFileDialog();
    CTestScript::Click(*view, V::IDC_EXPORT_ONTOLOGY);
    EXPECT_TRUE(m_script.Messages().empty());
    // The subfolder "missing" is never created, so the file cannot be opened for writing.
    const CString missing = CString::FromUtf8(dir.filePath("missing/ZARN Ontology.txt").toStdString());
    m_script.AnswerFileDialog(missing);
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, V::IDC_EXPORT_ONTOLOGY);
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{u"The ontology could not be written to " + missing + u"."}));
}

// Goes through the import three times: refused for the wrong target language, refused for a
// damaged file, and carried out with the fixture file.
TEST_F(EditTesselViewTest, AnalyzerVersesAreImportedIntoTheEnglishBibleOnlyFromASoundFile)
{
    V* view = OpenEditor();
    ASSERT_NE(view, nullptr);
    const CString refusal = u"In order to import text from Quorl's Analyzer, you must select 'Analyzer' as the target "
                            u"language.  After selecting 'Analyzer' as the target language, please return to this "
                            u"screen and you'll be able to import text from Quorl's Analyzer.";
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, V::IDC_IMPORT_ANALYZER);
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{refusal}));
    // The language is checked before the view asks for a file, so no file dialog was opened.
    EXPECT_TRUE(m_script.FileRequests().empty());

    m_doc->CurrentLanguage = u"Analyzer";
    m_script.ClearMessages();
    // Shared by both imports below. The file gives chapters and verses but the book is picked in
    // this dialog; row 7 counts from 0 and is Ruth.
    const auto chooseRuth = [](CReferenceBookDlg& dialog) {
        CTestScript::Select(dialog, IDC_REFERENCE_BOOK, 7);
        CTestScript::Click(dialog, IDOK);
    };
    // A damaged file: nothing is stored, the verse shown stays.
    QTemporaryDir dir;
    const QString damaged = dir.filePath("damaged.zarn");
    {
        // The inner block closes the file, so its content is on disk before the import reads it.
        // Verse 1 in it is sound and only verse 99 does not exist. "new" must still not be stored,
        // which shows that the whole file is checked before the first verse is written.
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\\chapter 1\r\n\\verse 1\r\n\\verse-string new\r\n\\verse 99\r\n\\verse-string far\r\n");
    }
    const CString verse1 = Stored(*m_doc, 1, TRUE);
    m_script.AnswerFileDialog(CString::FromUtf8(damaged.toStdString()));
    m_script.OnDialogOnce<CReferenceBookDlg>(chooseRuth);
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, V::IDC_IMPORT_ANALYZER);
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{u"The file can't be imported: Ruth has no verse 1:99."}));
    EXPECT_EQ(Stored(*m_doc, 1, TRUE), verse1);

    // The fixture: every verse string stored into the Verse field; the
    // control shows the current verse again.
    m_script.ClearMessages();
    m_script.AnswerFileDialog(CString::FromUtf8(std::string(ZARN_SOURCE_DIR) + "/tests/fixtures/sourcetext/analyzer.zarn"));
    m_script.OnDialogOnce<CReferenceBookDlg>(chooseRuth);
    // The fixture's 70,000-character line is too long for a verse and the
    // demo holds no Ruth 2:4: the store's messages come in one box.
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, V::IDC_IMPORT_ANALYZER);
    EXPECT_EQ(m_script.FileRequests().back().defExt, CString(u"zarn"));
    // The text of the box is taken next, so there must be exactly one; a box for each verse would
    // end the test here.
    ASSERT_EQ(m_script.Messages().size(), 1u);
    const CString summary = m_script.MessageTexts().front();
    EXPECT_EQ(summary.Find(u"1 of the 5 verses of the file could not be stored.\r\n\r\n"), 0) << summary.ToUtf8();
    EXPECT_GT(summary.Find(u"Warning: This verse is longer than 15,000 characters"), 0);
    EXPECT_EQ(Stored(*m_doc, 1, TRUE), CString(u"In the beginning God created the heavens and the earth."));
    // The curly quotes and the accented letter show that characters outside ASCII survive the
    // import, and the line feed at the end belongs to the stored text.
    EXPECT_EQ(Stored(*m_doc, 2, TRUE), CString(u"The \u201Cearth\u201D was caf\u00E9.\n"));
    EXPECT_EQ(Stored(*m_doc, 3, TRUE), CString(u"second"));
    EXPECT_EQ(view->CurrentReferenceText, CString(u"Ruth 1:1"));
    // The import writes the Verse field, while Pristine is off. The control therefore shows the
    // analysis of verse 1 and not the sentence just imported.
    EXPECT_EQ(Shown(*view), Stored(*m_doc, 1, FALSE));
}

// Senses of one stem stand next to each other in the concept array, so an index is the stem's
// first position plus the offset of the sense letter from "A". The test puts known stems into the
// first five verbs and checks that the sum never runs into another stem.
TEST_F(EditTesselViewTest, ConceptIndexIsFoundBySenseLetterOnAPlainObjectAndNeverPastTheStemsSenses)
{
    OpenWithCommand(0, u"English");
    // The five SetAt calls below overwrite existing entries, so the array must already have that
    // many.
    ASSERT_GE(m_doc->GetSourceConceptCount(2), 5);
    const char16_t* const stems[] = {u"go", u"go", u"see", u"see", u"walk"};
    for (int i = 0; i < 5; ++i)
        m_doc->SourceConceptNames[2].SetAt(i, stems[i]);
    // The word list's use: no window, only the document.
    V plain;
    // The object borrows the document; the fixture keeps ownership, and the document outlives the
    // object.
    plain.Doc = m_doc.get();
    struct Case {
        int category;
        const char16_t* stem;
        const char16_t* sense;
        int expected;
        const char16_t* message; // null: none
    };
    // With the stems above, "see" starts at 2, so see-B is 2 + 1 = 3. go-C would be 0 + 2 = 2,
    // which is "see", so it is refused. "@" is the character before "A", and walk-@ would land on
    // 4 - 1 = 3, again "see". Categories 9 and 0 give -1 without a message.
    const Case cases[] = {
        {2, u"go", u"A", 0, nullptr},
        {2, u"go", u"B", 1, nullptr},
        {2, u"see", u"B", 3, nullptr},
        {2, u"walk", u"A", 4, nullptr},
        {2, u"go", u"C", -1, u"Couldn't find go-C in the verb array."}, // would be "see"
        {2, u"walk", u"@", -1, u"Couldn't find walk-@ in the verb array."},
        {2, u"Go", u"A", -1, u"Couldn't find Go in the verb array."}, // case matters
        {7, u"nobody-at-all", u"A", -1, u"Couldn't find nobody-at-all in the pronoun array."},
        {9, u"go", u"A", -1, nullptr},
        {0, u"go", u"A", -1, nullptr},
    };
    for (const Case& c : cases) {
        m_script.ClearMessages();
        // An answer is scripted only where a box is expected, so none is left over for the next
        // row.
        if (c.message)
            m_script.AnswerMessageBox(IDOK);
        EXPECT_EQ(plain.FindConceptIndex(c.category, c.stem, c.sense), c.expected) << CString(c.stem).ToUtf8();
        EXPECT_EQ(m_script.MessageTexts(), c.message ? std::vector<CString>{c.message} : std::vector<CString>{});
    }
}

// Follows the counters through their whole life: a refused run, two runs that add up, a run over
// no verse at all, and clearing. The expected figures are counted from the verse texts, so they do
// not rest on the view's own scan.
TEST_F(EditTesselViewTest, OccurrencesAreAddedToTheStoredCountsOverTheRangeAndCleared)
{
    V* view = OpenEditor();
    ASSERT_NE(view, nullptr);
    const CString generate = u"Are you sure you want to add occurrence counters for the specified text?";
    const CString clear = u"Are you sure you want to clear all occurrence counters?";
    const int famine = view->FindConceptIndex(1, u"famine", u"A");
    const int land = view->FindConceptIndex(1, u"land", u"A");
    ASSERT_GE(famine, 0);
    ASSERT_GE(land, 0);
    // What the analysed verses of Ruth 1:1-5 hold, read from their text.
    const auto tokens = [&](const CString& token) {
        // Each search starts one character behind the last match, so the loop moves on and ends
        // when Find gives a negative position.
        int n = 0;
        for (int verse = 1; verse <= 5; ++verse) {
            const CString text = Stored(*m_doc, verse, FALSE);
            for (int at = text.Find(token); at >= 0; at = text.Find(token, at + 1))
                ++n;
        }
        return n;
    };
    const int famines = tokens(u"~\\wd famine~\\tg N-1A");
    const int lands = tokens(u"~\\wd land~\\tg N-1A");
    ASSERT_GT(famines, 0);
    ASSERT_GT(lands, 0);
    // Reads the column through the project folder and not through the open document, so a passing
    // check means that the counts were written to the project's tables.
    const auto stored = [&](const char16_t* stem) {
        return StoredConceptColumn(m_folder.Path(), u"Nouns", stem, u"Occurrences");
    };
    // A count stored before is added to; a text that is no number counts 0.
    m_doc->SetSourceConceptField(1, land, 5, u"7");
    m_doc->SetSourceConceptField(1, famine, 5, u"many");

    m_script.AnswerMessageBox(generate, IDNO);
    CTestScript::Click(*view, V::IDC_GENERATE_OCCURRENCES);
    EXPECT_EQ(stored(u"famine"), CString(u"many"));

    // An answer scripted for a given question text is set once here and serves the two runs of the
    // loop as well as the run over the passages further down.
    m_script.AnswerMessageBox(generate, IDYES);
    for (int run = 1; run <= 2; ++run) {
        m_script.ClearMessages();
        CTestScript::Click(*view, V::IDC_GENERATE_OCCURRENCES);
        EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{generate})) << run;
        // "many" counts as 0, so "famine" stands at its number of tokens after the first run and
        // at twice that after the second. "land" starts from 7, and the 7 is added once only.
        EXPECT_EQ(_wtoi(stored(u"famine")), famines * run) << run;
        EXPECT_EQ(_wtoi(stored(u"land")), 7 + lands * run) << run;
        // The walk leaves the view on the last verse of the range, with that verse loaded.
        EXPECT_EQ(view->CurrentVerse, 5);
        EXPECT_EQ(Shown(*view), Stored(*m_doc, 5, FALSE));
    }
    // Every concept gets a number, "0" for those not met.
    for (int i = 0; i < m_doc->GetSourceConceptCount(1); ++i) {
        // Concepts for which IsUserSourceConcept gives 1 are left out of this check.
        if (m_doc->IsUserSourceConcept(1, i) != 1) {
            EXPECT_FALSE(m_doc->GetSourceConceptField(1, i, 5).IsEmpty()) << i;
        }
    }

    // Selected passages of which none is chosen count nothing and say so;
    // the stored counts are written back as they were, an empty one as "0".
    const CString twice = stored(u"famine");
    m_doc->SetSourceConceptField(1, land, 5, CString());
    // The entry covers Ruth 1:1 to 1:5 but ends in 0, so it is not selected and no verse is
    // walked.
    ASSERT_TRUE(m_doc->SetPassageList(u"4^8^1^1^8^1^5^0", 3));
    CTestScript::SetCheck(*view, V::IDC_MULTIPLE_TEXTS, true);
    m_script.ClearMessages();
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, V::IDC_GENERATE_OCCURRENCES);
    EXPECT_EQ(m_script.MessageTexts(),
        (std::vector<CString>{generate, u"No verse was scanned, so nothing was counted.  Please select at least one "
                                        u"text."}));
    EXPECT_EQ(stored(u"famine"), twice);
    EXPECT_EQ(stored(u"land"), CString(u"0"));
    CTestScript::SetCheck(*view, V::IDC_MULTIPLE_TEXTS, false);

    m_script.AnswerMessageBox(clear, IDNO);
    CTestScript::Click(*view, V::IDC_CLEAR_OCCURRENCES);
    EXPECT_EQ(stored(u"famine"), twice);
    m_script.AnswerMessageBox(clear, IDYES);
    CTestScript::Click(*view, V::IDC_CLEAR_OCCURRENCES);
    // Clearing leaves the column empty, which differs from the "0" that a run writes for a concept
    // not met.
    EXPECT_TRUE(stored(u"famine").IsEmpty());
}

// Generate Theta Grids over the demo passage that can change nothing says
// why: the demo keeps feature codes in the Categories column of its verbs
// and adpositions, which no run reads or overwrites, and it holds no adverb.
TEST_F(EditTesselViewTest, GenerateThetaGridsThatChangesNothingSaysWhy)
{
    V* view = OpenEditor();
    ASSERT_NE(view, nullptr);
    RegisterArgumentStructureWindow();
    // One row for each category the command is tried on here. The questions and reports differ by
    // category, as does the length a code must have to be changed: 9 letters for verbs and 3 for
    // adpositions. The adverb row has no table and no stem, as there is no concept to compare.
    const struct {
        int category;
        const char16_t* question;
        const char16_t* said;
        const char16_t* table;  // of a concept met, whose code stays
        const char16_t* stem;
    } cases[] = {
        {2, u"Do you want to generate case frames for all of the verbs in the specified text?",
            u"4 verbs were found in the 5 verses scanned, but none of their Categories columns holds a code of 9 "
            u"letters, so no case frame was changed.",
            u"Verbs", u"die"},
        {4, u"Do you want to generate distributional information for all the adverbs in the specified text?",
            u"No adverbs were found in the 5 verses scanned, so no distributional information was gathered.", nullptr,
            nullptr},
        {5, u"Do you want to generate distributional information for all the adpositions in the specified text?",
            u"1 adposition was found in the 5 verses scanned, but its Categories column holds no code of 3 letters, "
            u"so no distributional information was changed.",
            u"Adpositions", u"in"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        const CString before = c.stem ? StoredConceptColumn(m_folder.Path(), c.table, c.stem, u"Categories") : CString();
        m_script.ClearMessages();
        m_script.OnDialogOnce<CSelectSyntacticCategoryDlg>([&c](CSelectSyntacticCategoryDlg& picker) {
            // The picker's rows count from 0 and the categories from 1, so category 2 is row 1.
            CTestScript::Select(picker, IDC_CATEGORY_LIST, c.category - 1);
            CTestScript::Click(picker, IDOK);
        });
        m_script.AnswerMessageBox(c.question, IDYES);
        // Only the verbs bring this second question, between the first one and the report.
        if (c.category == 2)
            m_script.AnswerMessageBox(u"Do you also want to update the examples?", IDNO);
        m_script.AnswerMessageBox(c.said, IDOK);
        CTestScript::Click(*view, V::IDC_GENERATE_THETA_GRIDS);
        ASSERT_FALSE(m_script.MessageTexts().empty());
        EXPECT_EQ(m_script.MessageTexts().back(), CString(c.said));
        if (c.stem) {
            // Without a code in the column beforehand, the comparison below would prove nothing
            // about keeping it.
            EXPECT_FALSE(before.IsEmpty());
            EXPECT_EQ(StoredConceptColumn(m_folder.Path(), c.table, c.stem, u"Categories"), before);
        }
    }
}

// Column 12 holds a concept's example lines, each starting with text, book, chapter and verse.
// Generating replaces the lines of the verses it walks and leaves the others; clearing empties the
// lists whatever verse their lines belong to.
TEST_F(EditTesselViewTest, ExhaustiveListsReplaceTheLinesOfTheVersesWalkedAndAreCleared)
{
    V* view = OpenEditor();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->GetDlgItem(V::IDC_EXHAUSTIVE_LISTS)->IsWindowEnabled());
    EXPECT_TRUE(view->GetDlgItem(V::IDC_CLEAR_EXHAUSTIVE_LISTS)->IsWindowEnabled());
    const CString generate =
        u"Are you sure you want to scan through the specified text and generate exhaustive lists for all of the "
        u"concepts?";
    const CString clear = u"Are you sure that you want to clear all the exhaustive examples?";
    const int famine = view->FindConceptIndex(1, u"famine", u"A");
    ASSERT_GE(famine, 0);
    const auto list = [&](int category, int index) { return m_doc->GetSourceConceptField(category, index, 12); };
    // A line of a verse outside the range stays; one of a verse walked is
    // replaced by what the verse holds now.
    const CString elsewhere = u"4|8|2|1|dieA|A\r\n";
    // "famine" gets two lines by hand: one for Ruth 2:1, outside the range, and one for Ruth 1:1
    // that no longer fits the verse.
    m_doc->SetSourceConceptField(1, famine, 12, elsewhere + u"4|8|1|1|oldA|P\r\n");

    m_script.AnswerMessageBox(generate, IDNO);
    CTestScript::Click(*view, V::IDC_EXHAUSTIVE_LISTS);
    EXPECT_EQ(list(1, famine), elsewhere + u"4|8|1|1|oldA|P\r\n");

    std::vector<CString> first;
    m_script.AnswerMessageBox(generate, IDYES);
    for (int run = 0; run < 2; ++run) {
        m_script.ClearMessages();
        CTestScript::Click(*view, V::IDC_EXHAUSTIVE_LISTS);
        EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{generate})) << run;
        // The kept line comes first and the new one follows. The new line has 19 characters and
        // the cut allows 20, so the comparison also fails if anything stands behind it.
        EXPECT_EQ(list(1, famine).Left(elsewhere.GetLength() + 20), elsewhere + u"4|8|1|1|happenA|N\r\n") << run;
        EXPECT_LT(list(1, famine).Find(u"oldA"), 0);
        EXPECT_EQ(view->CurrentVerse, 5);
        std::vector<CString> lists;
        for (int category = 1; category <= 8; ++category)
            for (int i = 0; i < m_doc->GetSourceConceptCount(category); ++i)
                lists.push_back(list(category, i));
        // A second run over the same text gives the same lists.
        if (run == 0)
            first = lists;
        else
            EXPECT_EQ(lists, first);
    }
    m_script.AnswerMessageBox(clear, IDNO);
    CTestScript::Click(*view, V::IDC_CLEAR_EXHAUSTIVE_LISTS);
    EXPECT_FALSE(list(1, famine).IsEmpty());
    m_script.AnswerMessageBox(clear, IDYES);
    CTestScript::Click(*view, V::IDC_CLEAR_EXHAUSTIVE_LISTS);
    // Covers all eight categories, and with "famine" also the line for Ruth 2:1 that generating
    // had kept.
    for (int category = 1; category <= 8; ++category)
        for (int i = 0; i < m_doc->GetSourceConceptCount(category); ++i)
            EXPECT_TRUE(list(category, i).IsEmpty()) << category << " " << i;
}

TEST_F(EditTesselViewTest, AnalyzeVersesStoresTheVersesWhereTheRuleAppliedKeepingTheirWords)
{
    // The rule editor hands back the rule it assembled: "happen" gets the
    // first feature letter Q.
    CString rule = u"1\r\n\r\n\r\n";
    for (int line = 0; line < 3; ++line)
        rule += u"000000000000000000000000\r\n";
    rule += u"Ahappen~|V-~~~Ahappen~|V-Q,~|~|~~~";
    // Takes the place of the rule editor: it records each call, hands back the rule and reports
    // OK. It refers to the rule text, which is declared before it and so outlives it.
    CScriptedOpener editor(OpenerWindow::RestructuringRule, [&](COpenedWindow& w, CWnd*) -> INT_PTR {
        w.Out.resultText = rule;
        return IDOK;
    });
    V* view = OpenEditor();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->GetDlgItem(V::IDC_ANALYZE_VERSES)->IsWindowEnabled());
    const CString question = u"Attention: The rule that you just entered will now be applied to all of the selected "
                             u"texts.  Do you want to continue?";
    // Scripts one complete use of the command: the category picker, the question and, after Yes
    // only, the report at the end. The picker's answer works once, so it is set again for each
    // run.
    const auto run = [&](int answer) {
        m_script.OnDialogOnce<CSelectSyntacticCategoryDlg>([](CSelectSyntacticCategoryDlg& picker) {
            EXPECT_EQ(picker.Mode, 2);
            CTestScript::Select(picker, IDC_CATEGORY_LIST, 1);  // Verb
            CTestScript::Click(picker, IDOK);
        });
        m_script.ClearMessages();
        m_script.AnswerMessageBox(question, answer);
        if (answer == IDYES)
            m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(*view, V::IDC_ANALYZE_VERSES);
    };
    // A verse whose verb stands in the clause itself, as the rule has it.
    CString before = u"~\\wd ~\\tg c-IDp~\\lu {~\\wd hunger~\\tg N-1AbS~\\lu famine~\\wd came~\\tg V-1AP~\\lu happen"
                     u"~\\wd ~\\tg ~\\lu }~\\wd .~\\tg .-~\\lu .~|Afamine";
    // "famine" fills slot 1. The loop opens the empty slots 2 to 35 and the bar after it closes
    // the list, so 35 bars follow the word.
    for (int slot = 2; slot <= 35; ++slot)
        before += u"|";
    before += u"|";
    // Stored through the document and not through the view, so the walk has to load the verse from
    // there to see it.
    ASSERT_TRUE(m_doc->SaveAnalyzedVerse(8, 1, 1, 4, before, FALSE));
    const CString plain = Stored(*m_doc, 1, TRUE);
    // Refusing the question must leave the verse alone even though the rule has already been
    // assembled.
    run(IDNO);
    EXPECT_EQ(Stored(*m_doc, 1, FALSE), before);

    // With Pristine on the analysis is still what is rewritten; the walk
    // shows each verse's plain text.
    CTestScript::SetCheck(*view, V::IDC_PRISTINE, true);
    auto* text = qobject_cast<QTextEdit*>(view->TextCtrl.GetWidget());
    ASSERT_NE(text, nullptr);
    std::vector<CString> walked;
    // Watches the control during the walk, which would otherwise show only its final verse. Empty
    // texts and repeats are dropped, because one verse change can raise the signal more than once.
    const QMetaObject::Connection watch = QObject::connect(text, &QTextEdit::textChanged, [&] {
        const CString now = Shown(*view);
        if (!now.IsEmpty() && (walked.empty() || walked.back() != now))
            walked.push_back(now);
    });
    run(IDYES);
    // The handler refers to local variables of this test and must not run for the later walks or
    // after they are gone.
    QObject::disconnect(watch);
    std::vector<CString> plainVerses;
    for (int verse = 1; verse <= 5; ++verse)
        plainVerses.push_back(Stored(*m_doc, verse, TRUE));
    // The list may be longer than five, since further changes to the control can follow the walk.
    // This check also has to come before begin() + 5 is used.
    ASSERT_GE(walked.size(), plainVerses.size());
    EXPECT_EQ(std::vector<CString>(walked.begin(), walked.begin() + 5), plainVerses);
    // Two calls, because the editor opens before the question and the refused run therefore counts
    // as well.
    ASSERT_EQ(editor.Calls.size(), 2u);
    EXPECT_EQ(editor.Calls[1].kind, 4);
    EXPECT_EQ(editor.Calls[1].category, 2);
    EXPECT_EQ(m_script.MessageTexts().back(), CString(u"1 verses were affected by this rule."));
    // Only the tag changed: the surface word and every other record stay.
    CString expected = before;
    // The rule's Q replaces the letter behind "1A" in the tag, so "V-1AP" becomes "V-1AQ"; "came"
    // and the rest of the record stay as they are.
    expected.Replace(u"~\\wd came~\\tg V-1AP", u"~\\wd came~\\tg V-1AQ");
    EXPECT_EQ(Stored(*m_doc, 1, FALSE), expected);
    EXPECT_EQ(Stored(*m_doc, 1, TRUE), plain);
    EXPECT_EQ(view->CurrentVerse, 5);
    EXPECT_EQ(Shown(*view), Stored(*m_doc, 5, TRUE));

    // Run again: the rule applies where it applied, and the verse is stored
    // and counted though its text stays the same.
    run(IDYES);
    EXPECT_EQ(m_script.MessageTexts().back(), CString(u"1 verses were affected by this rule."));
    EXPECT_EQ(Stored(*m_doc, 1, FALSE), expected);

    // Over the selected passages the range edit keeps its text.
    CTestScript::SetCheck(*view, V::IDC_MULTIPLE_TEXTS, true);
    ASSERT_TRUE(m_doc->SetPassageList(u"4^8^1^1^8^1^1^1", 3));
    const CString range = view->RangeText;
    run(IDYES);
    EXPECT_EQ(m_script.MessageTexts().back(), CString(u"1 verses were affected by this rule."));
    // Unlike Find and Replace All, which put the passage's range here, this command leaves the
    // range text as it was.
    EXPECT_EQ(view->RangeText, range);
    EXPECT_EQ(view->CurrentVerse, 1);
}

// Searches by category and features and asks once for each verse that matches. No stops the walk
// at that verse, Yes goes on, and a search without a match ends at the last verse in silence.
TEST_F(EditTesselViewTest, SearchForConstituentsStopsAtAMatchingVerseWhenAsked)
{
    V* view = OpenEditor();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->GetDlgItem(V::IDC_SEARCH_CONSTITUENTS)->IsWindowEnabled());
    const CString question =
        u"This verse contains a constituent that matches the search specifications.  Do you want to continue "
        u"searching?";
    // Scripts the two dialogs in the order the command needs them, the category first and then its
    // features, and queues one answer for each question expected.
    const auto search = [&](int category, std::vector<int> answers) {
        m_script.OnDialogOnce<CSelectSyntacticCategoryDlg>([category](CSelectSyntacticCategoryDlg& picker) {
            EXPECT_TRUE(picker.UseFixedCategoryNames);
            CTestScript::Select(picker, IDC_CATEGORY_LIST, category - 1);
            CTestScript::Click(picker, IDOK);
        });
        m_script.OnDialogOnce<CWordFeaturesDlg>([category](CWordFeaturesDlg& features) {
            EXPECT_EQ(features.Mode, 19);
            EXPECT_EQ(features.Category, category);
            features.FeatureText.Empty();  // any features
            features.EndDialog(IDOK);
        });
        m_script.ClearMessages();
        for (int answer : answers)
            m_script.AnswerMessageBox(answer);
        CTestScript::Click(*view, V::IDC_SEARCH_CONSTITUENTS);
    };
    // Every verse has a verb: No at the first stops there.
    search(2, {IDNO});
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{question}));
    EXPECT_EQ(view->CurrentVerse, 1);
    EXPECT_EQ(Shown(*view), Stored(*m_doc, 1, FALSE));
    // Five questions for five verses: the search starts again at 1:1, although the last one
    // stopped there, and a verse is asked about once however many verbs it has.
    search(2, {IDYES, IDYES, IDYES, IDYES, IDYES});
    EXPECT_EQ(m_script.Messages().size(), 5u);
    EXPECT_EQ(view->CurrentVerse, 5);
    // No particle anywhere: nothing is said.
    search(8, {});
    EXPECT_TRUE(m_script.Messages().empty());
    EXPECT_EQ(view->CurrentVerse, 5);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
