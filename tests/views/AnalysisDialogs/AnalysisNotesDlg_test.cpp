// The Notes dialog: a verse's notes from the development view (modeless,
// read-only without the maintainer's code), their font runs and prefix, and
// the grammar topics from the main window's Target Notes.
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/OpenerRegistrations.h"
#include "openers/WindowOpeners.h"
#include "platform/dao.h"
#include "resources/ResourceIds.h"
#include "tests/support/CaptionsFit.h"
#include "tests/support/TreeAndRows.h"
#include "docshared/AccessCode.h"
#include "docshared/NewWordDlg.h"
#include "tests/views/Development/DevelopmentFlowFixture.h"
#include "tests/views/KilledCommands.h"
#include "views/AnalysisDialogs/AnalysisNotesDlg.h"
#include "views/Development/DevelopmentIds.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using D = CAnalysisNotesDlg;

// Reads the text out of the edit control itself, so the tests compare what the window shows and
// not what the document has stored. StoredNote in the fixture is the counterpart that reads the
// stored side.
CString EditorText(D& dlg)
{
    CString text;
    dlg.NotesEdit.GetText(text, 1200);
    return text;
}

// The result of GetDlgItem is used without a null check, so pass only ids of controls this dialog
// creates.
BOOL Visible(D& dlg, int id) { return dlg.GetDlgItem(id)->IsWindowVisible(); }

// The dialog is reached in two ways. The development view holds it as a modeless window, which
// Notes and OpenWithTheCode fetch. OnTargetNotes and RunModal run it modally, so the test body has
// to be handed to OnDialogOnce before that call, and must end by clicking OK or Cancel so that the
// call returns.
class AnalysisNotesTest : public DevelopmentFlowTest {
protected:
    void SetUp() override
    {
        DevelopmentFlowTest::SetUp();
        RegisterOpenerWindows();
    }
    // Gives null in three cases: the view has never opened its notes, the window has closed, or
    // the window is of another type. The holder m_analysisNotesDlg outlives the window, which is
    // why tests can still read its Out after closing.
    D* Notes(CSystemDevelopmentView& view)
    {
        return view.m_analysisNotesDlg ? dynamic_cast<D*>(view.m_analysisNotesDlg->Window()) : nullptr;
    }
    // The view's notes window as the maintainer opens it.
    D* OpenWithTheCode(CSystemDevelopmentView& view)
    {
        // The code has to be in the view before the click, because the dialog is opened by that
        // click; opened without the code, the verse notes come up read-only.
        view.m_accessCode = MaintainerAccessCode();
        CTestScript::Click(view, IDC_DV_ANALYSIS_NOTES);
        return Notes(view);
    }
    // Reads chapter 1 of Ruth from the document. The text comes back with its leading spaces, so a
    // check for an empty note trims it first. The font runs are handed out just when the caller
    // passes a place for them.
    CString StoredNote(int verse, CString* fonts = nullptr)
    {
        CString text, runs;
        m_doc->GetVerseNotes(kRuth, 1, verse, FALSE, text, runs);
        if (fonts)
            *fonts = runs;
        return text;
    }
    // Answers the next one-line prompt with `text`, checking its mode.
    void AnswerPrompt(int mode, const CString& text)
    {
        // Must be called before the click that opens the prompt. The handler runs after this
        // method has returned, so it keeps its own copies of mode and text; a captured reference
        // could point to a temporary string that is already gone. The tests use mode 29 for a new
        // topic, 11 for a rename and 10 for a delete.
        m_script.OnDialogOnce<CNewWordDlg>([mode, text](CNewWordDlg& prompt) {
            EXPECT_EQ(prompt.Mode, mode);
            prompt.Text = text;
            prompt.EndDialog(IDOK);
        });
    }
};

TEST_F(AnalysisNotesTest, WithoutTheCodeTheVerseNotesOnlyShowAndSteppingStoresNothing)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    ASSERT_NE(view, nullptr);
    // Stored before the click, so that the dialog has text and runs to load. The runs "3,6" are
    // there to show later that stepping away leaves them as they were, along with the text.
    m_doc->SaveVerseNote(kRuth, 1, 1, FALSE, u"  Boaz is a kinsman.", u"3,6");
    ASSERT_TRUE(view->GetDlgItem(IDC_DV_ANALYSIS_NOTES)->IsWindowEnabled());
    CTestScript::Click(*view, IDC_DV_ANALYSIS_NOTES);
    D* dlg = Notes(*view);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(dlg->GetSafeHwnd());
    EXPECT_EQ(dlg->ReferenceText, CString(u"Ruth 1:1"));
    EXPECT_EQ(EditorText(*dlg), CString(u"  Boaz is a kinsman."));
    EXPECT_TRUE(dlg->NotesEdit.GetStyle() & ES_READONLY);
    for (int id : {IDOK, D::IDC_SAVE, D::IDC_CUT, D::IDC_NEW_TOPIC, D::IDC_TOPIC})
        EXPECT_FALSE(Visible(*dlg, id)) << id;
    CString close;
    dlg->GetDlgItem(IDCANCEL)->GetWindowText(close);
    EXPECT_EQ(close, CString(u"Close"));
    EXPECT_TRUE(CTestScript::SaveScreenshot(*dlg, CTestEnvironment::OutputFolder() + u"/sourcetext/notes-verse.png"));
    EXPECT_EQ(ControlsThatOverlap(*dlg), std::vector<std::string>{});
    EXPECT_EQ(CaptionsThatDoNotFit(*dlg), std::vector<std::string>{});

    // Verse 2 has no note, yet the editor shows the two-space prefix. That prefix must not count
    // as an edit: verse 1 keeps its text and runs, and verse 2 stays blank in the store.
    CTestScript::Click(*dlg, D::IDC_NEXT);
    EXPECT_EQ(dlg->ReferenceText, CString(u"Ruth 1:2"));
    EXPECT_EQ(EditorText(*dlg), CString(u"  "));
    CString fonts;
    EXPECT_EQ(StoredNote(1, &fonts), CString(u"  Boaz is a kinsman."));
    EXPECT_EQ(fonts, CString(u"3,6"));
    EXPECT_TRUE(StoredNote(2).Trim().IsEmpty());
    // Closing tells the view, which lets the window go.
    CTestScript::Click(*dlg, IDCANCEL);
    // Lets the work queued by the click run before the holder is asked whether it still has a
    // window.
    QApplication::processEvents();
    EXPECT_FALSE(view->m_analysisNotesDlg->HasWindow());
    // Set because the dialog was left on verse 2 after opening on verse 1. The next test first
    // closes without a step and expects the flag to be FALSE.
    EXPECT_TRUE(view->m_analysisNotesDlg->Out.referenceChanged);
}

TEST_F(AnalysisNotesTest, AnOpenWindowKeepsItsTextWithItsOwnVerse)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    ASSERT_NE(view, nullptr);
    D* dlg = OpenWithTheCode(*view);
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(dlg->NotesEdit.GetStyle() & ES_READONLY);
    EXPECT_TRUE(Visible(*dlg, IDOK));
    CTestScript::SetText(*dlg, D::IDC_NOTES, u"  Elimelech died.");
    // The view moves on and asks for the notes again while the window shows
    // verse 1: the window stays on verse 1, and OK stores the text there.
    view->m_verse = 3;
    CTestScript::Click(*view, IDC_DV_ANALYSIS_NOTES);
    // The same pointer comes back, so asking again reuses the open window and neither replaces it
    // nor loads verse 3 into it.
    EXPECT_EQ(Notes(*view), dlg);
    EXPECT_EQ(dlg->ReferenceText, CString(u"Ruth 1:1"));
    CTestScript::Click(*dlg, IDOK);
    QApplication::processEvents();
    EXPECT_FALSE(view->m_analysisNotesDlg->HasWindow());
    EXPECT_EQ(StoredNote(1), CString(u"  Elimelech died."));
    EXPECT_TRUE(StoredNote(3).Trim().IsEmpty());
    EXPECT_FALSE(view->m_analysisNotesDlg->Out.referenceChanged);

    // Opened afresh on verse 3: ">" stores what was typed before it moves.
    CTestScript::Click(*view, IDC_DV_ANALYSIS_NOTES);
    // The pointer must be fetched again, since the earlier window went away with OK and dlg still
    // pointed to it.
    dlg = Notes(*view);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->ReferenceText, CString(u"Ruth 1:3"));
    CTestScript::SetText(*dlg, D::IDC_NOTES, u"  Naomi was left.");
    CTestScript::Click(*dlg, D::IDC_PREVIOUS);
    EXPECT_EQ(StoredNote(3), CString(u"  Naomi was left."));
    EXPECT_EQ(dlg->ReferenceText, CString(u"Ruth 1:2"));
    EXPECT_EQ(EditorText(*dlg), CString(u"  "));
    // Cancel keeps only what was stored by then.
    CTestScript::SetText(*dlg, D::IDC_NOTES, u"  Thrown away.");
    CTestScript::Click(*dlg, IDCANCEL);
    QApplication::processEvents();
    EXPECT_TRUE(StoredNote(2).Trim().IsEmpty());
    EXPECT_TRUE(view->m_analysisNotesDlg->Out.referenceChanged);
}

// Ruth 1:6 has no row in the demo Bible: a note typed there is not lost
// without a word, and stays in the window until the person cancels.
TEST_F(AnalysisNotesTest, ANoteForAVerseWithoutARowSaysSoAndStaysInTheWindow)
{
    // Verse 5 is the last one with a row, so a single step forward reaches a verse that has none.
    CSystemDevelopmentView* view = OpenOnVerse(5);
    ASSERT_NE(view, nullptr);
    D* dlg = OpenWithTheCode(*view);
    ASSERT_NE(dlg, nullptr);
    // A blank note moves on without a word.
    CTestScript::Click(*dlg, D::IDC_NEXT);
    ASSERT_EQ(dlg->ReferenceText, CString(u"Ruth 1:6"));
    CTestScript::Click(*dlg, D::IDC_PREVIOUS);
    CTestScript::Click(*dlg, D::IDC_NEXT);
    EXPECT_TRUE(m_script.Messages().empty());

    const CString typed = u"  Orpah went back to her people.";
    const CString refused = u"The note could not be saved, because its book has no row for this verse.";
    CTestScript::SetText(*dlg, D::IDC_NOTES, typed);
    // These four buttons all try to store the note first. A refusal must leave the verse and the
    // typed text alone, so every pass starts from the same state. The messages are cleared and the
    // answer is scripted again per button, so that each one is seen to give exactly one message.
    for (int button : {IDOK, static_cast<int>(D::IDC_SAVE), static_cast<int>(D::IDC_NEXT),
             static_cast<int>(D::IDC_PREVIOUS)}) {
        SCOPED_TRACE(button);
        m_script.ClearMessages();
        m_script.AnswerMessageBox(refused, IDOK);
        CTestScript::Click(*dlg, button);
        QApplication::processEvents();
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{refused});
        // An ASSERT and not an EXPECT, because the lines below read through dlg, which would point
        // to a closed window if the button had let it go.
        ASSERT_TRUE(view->m_analysisNotesDlg->HasWindow());
        EXPECT_EQ(dlg->ReferenceText, CString(u"Ruth 1:6"));
        EXPECT_EQ(EditorText(*dlg), typed);
    }
    // The Bible still holds its five verses, none of them with the note.
    {
        // The inner scope ends the life of the recordset and then of the database before Cancel is
        // clicked.
        CDaoDatabase db;
        db.Open(m_folder.Path() + u"/Bible.mdb");
        CDaoRecordset rs(&db);
        rs.Open(dbOpenSnapshot, u"SELECT Notes FROM Ruth ORDER BY ID");
        int rows = 0;
        for (; !rs.IsEOF(); rs.MoveNext(), ++rows) {
            const COleVariant note = rs.GetFieldValue(u"Notes");
            // IsText comes first so that bstrVal is not read for a row whose Notes field holds no
            // text. The row count after the loop covers the other mistake, a sixth row added for
            // verse 6.
            EXPECT_FALSE(note.IsText() && CString(note.bstrVal).Find(u"Orpah") >= 0) << rows;
        }
        EXPECT_EQ(rows, 5);
    }
    CTestScript::Click(*dlg, IDCANCEL);
    QApplication::processEvents();
    EXPECT_FALSE(view->m_analysisNotesDlg->HasWindow());
}

TEST_F(AnalysisNotesTest, ThePrefixIsRepairedAndTheRunsAreReadBack)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    ASSERT_NE(view, nullptr);
    D* dlg = OpenWithTheCode(*view);
    ASSERT_NE(dlg, nullptr);
    struct Case {
        const char16_t* typed;
        const char16_t* shown;
    };
    // The editor keeps two leading spaces. " Ruth" gains one, "Ruth" gains both, and "  Ruth" is
    // left alone. A lone "R" is shorter than the prefix itself and is expected to leave just the
    // two spaces.
    for (const Case& c : {Case{u" Ruth", u"  Ruth"}, Case{u"Ruth", u"  Ruth"}, Case{u"R", u"  "},
             Case{u"  Ruth", u"  Ruth"}}) {
        CTestScript::SetText(*dlg, D::IDC_NOTES, c.typed);
        EXPECT_EQ(EditorText(*dlg), CString(c.shown)) << CString(c.typed).ToUtf8();
    }
    // Runs counted from 1 over the text with its prefix; one that reaches
    // the end closes at the length.
    dlg->TargetSide = TRUE;
    dlg->TargetFontName = u"Charis SIL";
    CTestScript::SetText(*dlg, D::IDC_NOTES, u"  abcdefghijklmnopqr");
    EXPECT_EQ(dlg->GetNoteFontRuns(), CString());
    // The arguments count from 0 with the end left out, while the stored runs count from 1 with
    // the end included, so just the start shifts. The text is 2 + 18 = 20 characters long: (4, 9)
    // covers "cdefg" and becomes "5,9", and (15, 20) covers "nopqr" up to the end and becomes
    // "16,20".
    dlg->ApplyReferenceFontRun(4, 9);
    EXPECT_EQ(dlg->GetNoteFontRuns(), CString(u"5,9"));
    dlg->ApplyReferenceFontRun(15, 20);
    EXPECT_EQ(dlg->GetNoteFontRuns(), CString(u"5,9,16,20"));
    // Alt switches the typing font; leaving the editor goes back to Arial.
    CTestScript::Focus(*dlg, D::IDC_NOTES);
    // Three presses leave the reference font on. With an even number it would already be off, and
    // the check after the focus moves away would prove nothing.
    for (BOOL reference : {TRUE, FALSE, TRUE}) {
        CTestScript::PressKey(*dlg, VK_MENU);
        EXPECT_EQ(dlg->ReferenceFontOn, reference);
    }
    CTestScript::Focus(*dlg, IDCANCEL);
    EXPECT_FALSE(dlg->ReferenceFontOn);
    dlg->TargetSide = FALSE;
    // Save stores the note and leaves the window open, so the stored text and runs can be compared
    // before Cancel, which therefore has nothing to do with the result.
    CTestScript::Click(*dlg, D::IDC_SAVE);
    CString fonts;
    EXPECT_EQ(StoredNote(1, &fonts), CString(u"  abcdefghijklmnopqr"));
    EXPECT_EQ(fonts, CString(u"5,9,16,20"));
    CTestScript::Click(*dlg, IDCANCEL);
    QApplication::processEvents();
}

TEST_F(AnalysisNotesTest, GrammarTopicsAreAddedRenamedDeletedAndExportedWhole)
{
    ASSERT_NE(OpenOnVerse(1), nullptr);
    // Each entry is a name, a slash, a number and a bar, which is why names with '/' or '|' are
    // refused further down. The gap between 1 and 3 is deliberate test data: the next number must
    // be 3 + 1 = 4, while counting the topics would give 3 and collide with Word Order.
    m_doc->SetRuleTopics(u"Agreement/1|Word Order/3|");
    // Longer than any line buffer: it must leave whole.
    CString longText = u"  ";
    // Gives 2 + 1200 * 10 = 12002 characters, ending in a space that the export must keep as well.
    for (int i = 0; i < 1200; ++i)
        longText += u"Agreement ";
    m_doc->SaveNotesTopic(u"Agreement", TRUE, longText, u"");
    const CString path = CTestEnvironment::OutputFolder() + u"/sourcetext/notes-export.txt";
    // A file left by an earlier run could otherwise satisfy the comparison at the end even if
    // nothing was exported. Removing a file that does not exist is no error.
    std::filesystem::remove(path.ToUtf8());

    int shown = 0;
    // The handler runs inside OnTargetNotes below, while the locals it captures by reference are
    // still alive. The counter shown proves that it ran; without it, a dialog that never opened
    // would let all these checks pass unseen.
    m_script.OnDialogOnce<D>([&](D& dlg) {
        ++shown;
        EXPECT_EQ(dlg.Mode, 4);
        EXPECT_EQ(dlg.TopicCount, 2);
        EXPECT_TRUE(Visible(dlg, D::IDC_RULES_FOR_TOPIC));
        EXPECT_TRUE(Visible(dlg, D::IDC_EXPORT_NOTES));
        EXPECT_FALSE(Visible(dlg, D::IDC_NEXT));
        EXPECT_EQ(dlg.CurrentTopic, CString(u"Agreement"));

        // A new topic takes one more than the largest number.
        AnswerPrompt(29, u"Tense");
        CTestScript::Click(dlg, D::IDC_NEW_TOPIC);
        EXPECT_EQ(m_doc->GetRuleTopics(), CString(u"Agreement/1|Word Order/3|Tense/4|"));
        EXPECT_EQ(dlg.CurrentTopic, CString(u"Tense"));
        EXPECT_EQ(dlg.TopicCount, 3);
        // Refused names change nothing.
        const std::pair<const char16_t*, const char16_t*> refused[] = {
            {u"a|b", u"A vertical bar ('|') is not allowed in Grammar Topic names.  Please enter another name."},
            {u"a/b", u"A forward slash ('/') is not allowed in Grammar Topic names.  Please enter another name."},
            {u"Two\r\nlines", u"A topic name may not contain a line break.  Please specify a different name."},
            {u"v1.2", u"A topic name may not contain \".\".  Please specify a different name."},
            {u"word order", u"This topic is already in the list."},
            {u"LastTopic", u"The name \"LastTopic\" is too much like the name of another topic or of its fonts.  "
                           u"Please enter another name."},
            {u"TenseFonts", u"The name \"TenseFonts\" is too much like the name of another topic or of its fonts.  "
                            u"Please enter another name."},
        };
        // The list holds Tense at this point, so "TenseFonts" clashes with the name of that
        // topic's fonts. "word order" differs from a listed name just in case and is still taken
        // as the same topic. The list is compared once after the loop, which shows that none of
        // the seven names got in.
        for (const auto& [name, message] : refused) {
            m_script.ClearMessages();
            m_script.AnswerMessageBox(message, IDOK);
            AnswerPrompt(29, name);
            CTestScript::Click(dlg, D::IDC_NEW_TOPIC);
            EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{message}) << CString(name).ToUtf8();
        }
        EXPECT_EQ(m_doc->GetRuleTopics(), CString(u"Agreement/1|Word Order/3|Tense/4|"));

        // Renamed: the text typed goes with it, the number stays.
        CTestScript::SetText(dlg, D::IDC_NOTES, u"  Marked on the verb.");
        AnswerPrompt(11, u"Aspect");
        CTestScript::Click(dlg, D::IDC_RENAME_TOPIC);
        // The number must survive a rename because rules refer to a topic by its number and not by
        // its name.
        EXPECT_EQ(m_doc->GetRuleTopics(), CString(u"Agreement/1|Word Order/3|Aspect/4|"));
        CString text, fonts;
        m_doc->GetGeneralNote(u"Aspect", TRUE, text, fonts);
        EXPECT_EQ(text, CString(u"  Marked on the verb."));
        EXPECT_EQ(EditorText(dlg), text);
        // A rename onto another topic is refused and leaves the list.
        m_script.ClearMessages();
        m_script.AnswerMessageBox(u"There is already a topic with this new name.", IDOK);
        AnswerPrompt(11, u"Word Order");
        CTestScript::Click(dlg, D::IDC_RENAME_TOPIC);
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"There is already a topic with this new name."});
        EXPECT_EQ(m_doc->GetRuleTopics(), CString(u"Agreement/1|Word Order/3|Aspect/4|"));
        EXPECT_TRUE(CTestScript::SaveScreenshot(dlg, CTestEnvironment::OutputFolder() + u"/sourcetext/notes-topics.png"));

        // Deleted: its entry and columns go, the first topic shows.
        AnswerPrompt(10, u"Aspect");
        // Deleting goes through a prompt too, answered here with the name of the topic that is to
        // go.
        CTestScript::Click(dlg, D::IDC_DELETE_TOPIC);
        EXPECT_EQ(m_doc->GetRuleTopics(), CString(u"Agreement/1|Word Order/3|"));
        EXPECT_EQ(m_doc->GetNotesTopics(TRUE).Find(u"Aspect|"), -1);
        EXPECT_EQ(dlg.CurrentTopic, CString(u"Agreement"));
        AnswerPrompt(29, u"Mood");
        CTestScript::Click(dlg, D::IDC_NEW_TOPIC);
        // Number 4 is given out again, since Aspect has gone and the largest number left is 3. A
        // rule that still carried a deleted topic's key would therefore end up under the new
        // topic, so deletion has to clear the keys from the rules.
        EXPECT_EQ(m_doc->GetRuleTopics(), CString(u"Agreement/1|Word Order/3|Mood/4|"));
        // No rule carries the new topic's number.
        const CString none = u"None of the rules contain the selected grammar topic.";
        m_script.ClearMessages();
        m_script.AnswerMessageBox(none, IDOK);
        CTestScript::Click(dlg, D::IDC_RULES_FOR_TOPIC);
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{none});

        m_script.AnswerFileDialog(path);
        CTestScript::Click(dlg, D::IDC_EXPORT_NOTES);
        CTestScript::Click(dlg, IDOK);
    });
    m_doc->OnTargetNotes();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(m_doc->GetNotesLastTopic(TRUE), CString(u"Mood"));

    // UTF-16LE, no byte-order mark, each topic's text whole.
    std::ifstream file(path.ToUtf8(), std::ios::binary);
    // Binary mode matters: in text mode Windows would turn "\r\n" into "\n" and the byte
    // comparison would fail.
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::u16string expected;
    // Three lines per topic: name, text and an empty line. Word Order never had a note saved, so
    // its text line is empty, whereas Mood was open in the editor and has the two-space prefix.
    for (const CString& line : {CString(u"Agreement"), longText, CString(), CString(u"Word Order"), CString(),
             CString(), CString(u"Mood"), CString(u"  "), CString()})
        expected += line.str() + u"\r\n";
    std::string expectedBytes;
    for (char16_t c : expected) {
        // Low byte first, so 'A' (0x0041) becomes 41 00.
        expectedBytes += static_cast<char>(c & 0xFF);
        expectedBytes += static_cast<char>(c >> 8);
    }
    // Comparing the sizes first shows a cut-off export as two numbers. The contents are compared
    // inside EXPECT_TRUE, so a mismatch does not print both strings, which are more than 24,000
    // bytes long.
    EXPECT_EQ(bytes.size(), expectedBytes.size());
    EXPECT_TRUE(bytes == expectedBytes);
}

// On a 1024-pixel monitor the window is 824 pixels wide: the topic row and
// the picture buttons show whole, each button with its picture.
TEST_F(AnalysisNotesTest, OnA1024PixelScreenEveryButtonShowsWholeWithItsPicture)
{
    ASSERT_NE(OpenOnVerse(1), nullptr);
    m_doc->SetRuleTopics(u"Agreement/1|Word Order/3|");
    // Has to come before OnTargetNotes, so that the dialog finds the small monitor when it is laid
    // out.
    AfxSetMonitorSize(1024, 768);
    int shown = 0;
    m_script.OnDialogOnce<D>([&](D& dlg) {
        ++shown;
        ASSERT_TRUE(Visible(dlg, D::IDC_RULES_FOR_TOPIC));
        QApplication::processEvents();
        EXPECT_EQ(CaptionsThatDoNotFit(dlg), std::vector<std::string>{});
        EXPECT_EQ(ControlsThatOverlap(dlg), std::vector<std::string>{});
        QWidget* root = dlg.GetWidget();
        // A widget's geometry is given in its parent's coordinates, so it can be compared with the
        // root's rectangle just for direct children. Deeper widgets and hidden ones are skipped.
        for (QWidget* w : root->findChildren<QWidget*>()) {
            if (w->parentWidget() != root || !w->isVisibleTo(root))
                continue;
            EXPECT_TRUE(root->rect().contains(w->geometry())) << w->objectName().toStdString() << " at "
                                                              << w->geometry().right() << " of " << root->width();
        }
        const std::pair<CBitmapButton*, UINT> pictures[] = {{&dlg.CutButton, IDB_CUT}, {&dlg.CopyButton, IDB_COPY},
            {&dlg.PasteButton, IDB_PASTE}, {&dlg.SaveButton, IDB_SAVE}};
        for (const auto& [button, bitmap] : pictures)
            EXPECT_EQ(button->GetShownBitmap(), bitmap);
        EXPECT_TRUE(
            CTestScript::SaveScreenshot(dlg, CTestEnvironment::OutputFolder() + u"/sourcetext/notes-topics-1024.png"));
        CTestScript::Click(dlg, IDCANCEL);
    });
    m_doc->OnTargetNotes();
    EXPECT_EQ(shown, 1);
}

// A grammar-introduction verse read without the code: the marker "  *k"
// names the section's tool on the button when a step reaches the verse.
TEST_F(AnalysisNotesTest, StepsOntoGrammarIntroductionVersesNameTheirTool)
{
    // The rows name no ID, so the counter field numbers them and they serve as verses 1 to 4. In
    // Notes, the digit after "  *" picks the tool: 2 for Text Preprocessors, 4 for Relative Clause
    // Strategies. Verse 4 has no marker.
    const std::string fields = "  ID Counter\n  Verse Memo\n  AnalyzedVerse Memo\n  Reference Text(255)\n"
                               "  Notes Memo\n  NoteFonts Memo\n  rows Verse, Notes\n";
    m_folder.Write("database \"GrammarIntroduction.mdb\"\ntable Nouns\n" + fields +
                   "    \"One.\", \"  *2Opened here.\"\n"
                   "    \"Two.\", \"  *2Split the verse first.\"\n"
                   "    \"Three.\", \"  *4Relatives.\"\n"
                   "    \"Four.\", \"  Plain notes.\"\n");
    CSystemDevelopmentView* view = OpenOnVerse(1);
    ASSERT_NE(view, nullptr);
    // Set after the view has opened on Ruth, and matched by in.sourceTextType below, so document
    // and opener inputs agree on the text.
    m_doc->CurrentSourceTextType = 6;
    m_doc->SetDisplayHelpNotesInGrammarIntroduction(1);
    OpenerInputs in;
    in.doc = m_doc.get();
    in.kind = 1;
    in.book = in.chapter = in.verse = 1;
    in.sourceTextType = 6;
    int shown = 0;
    m_script.OnDialogOnce<D>([&](D& dlg) {
        ++shown;
        // Opened on such a verse, the text loses its marker and the button stays hidden.
        EXPECT_EQ(EditorText(dlg), CString(u"  Opened here."));
        EXPECT_FALSE(Visible(dlg, D::IDC_TEXT_PREPROCESSORS));
        // Read-only in the grammar introduction, the check box shows the
        // setting and a click stores it.
        ASSERT_TRUE(Visible(dlg, D::IDC_AUTO_DISPLAY));
        EXPECT_EQ(dlg.IsDlgButtonChecked(D::IDC_AUTO_DISPLAY), 1u);
        // The setting starts at 1, so it is cleared first: only a click that really stores can
        // make the document answer FALSE.
        CTestScript::SetCheck(dlg, D::IDC_AUTO_DISPLAY, false);
        EXPECT_FALSE(m_doc->GetDisplayHelpNotesInGrammarIntroduction());
        CTestScript::SetCheck(dlg, D::IDC_AUTO_DISPLAY, true);
        EXPECT_TRUE(m_doc->GetDisplayHelpNotesInGrammarIntroduction());
        EXPECT_EQ(ControlsThatOverlap(dlg), std::vector<std::string>{});
        // Select All, kept hidden, selects the whole note.
        dlg.GetDlgItem(D::IDC_SELECT_ALL)->ShowWindow(SW_SHOW);
        CTestScript::Click(dlg, D::IDC_SELECT_ALL);
        long from = -1, to = -1;
        dlg.NotesEdit.GetSel(from, to);
        EXPECT_EQ(from, 0);
        // The stored note is "  *2Opened here.", 16 characters; without the marker 14 are left, so
        // the selection runs from 0 to 14.
        EXPECT_EQ(to, CString(u"  Opened here.").GetLength());
        dlg.GetDlgItem(D::IDC_SELECT_ALL)->ShowWindow(SW_HIDE);
        const struct {
            const char16_t* text;
            const char16_t* caption;  // null: hidden
        } steps[] = {
            {u"  Split the verse first.", u"Text Preprocessors"},
            {u"  Relatives.", u"Relative Clause Strategies"},
            {u"  Plain notes.", nullptr},
        };
        // The dialog opened on verse 1, so the three steps reach verses 2, 3 and 4. Verse 2
        // carries the same marker as verse 1, yet here the button shows, because the verse was
        // reached by a step. Verse 4 must hide it again after verse 3 had shown it.
        for (const auto& step : steps) {
            CTestScript::Click(dlg, D::IDC_NEXT);
            SCOPED_TRACE(CString(step.text).ToUtf8());
            EXPECT_EQ(EditorText(dlg), CString(step.text));
            EXPECT_EQ(Visible(dlg, D::IDC_TEXT_PREPROCESSORS), step.caption != nullptr);
            if (!step.caption)
                continue;
            CString caption;
            dlg.GetDlgItem(D::IDC_TEXT_PREPROCESSORS)->GetWindowText(caption);
            EXPECT_EQ(caption, CString(step.caption));
            EXPECT_EQ(CaptionsThatDoNotFit(dlg), std::vector<std::string>{});
        }
        // Back from verse 4 to verse 3, whose marker brings the button into view again for the
        // screenshot and the click.
        CTestScript::Click(dlg, D::IDC_PREVIOUS);
        EXPECT_TRUE(CTestScript::SaveScreenshot(
            dlg, CTestEnvironment::OutputFolder() + u"/sourcetext/notes-grammar-introduction.png"));
        m_script.ClearMessages();
        m_script.AnswerMessageBox(u"This needs to be updated.", IDOK);
        CTestScript::Click(dlg, D::IDC_TEXT_PREPROCESSORS);
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"This needs to be updated."});
        CTestScript::Click(dlg, IDCANCEL);
    });
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::AnalysisNotes, in, out, view);
    EXPECT_EQ(shown, 1);
    // Read-only: the stored notes keep their markers.
    CString notes, fonts;
    m_doc->GetVerseNotes(1, 1, 2, FALSE, notes, fonts);
    EXPECT_EQ(notes, CString(u"  *2Split the verse first."));
}

// Deleting a topic that rules carry asks first; No keeps the topic and the
// rules' keys, Yes takes both away.
TEST_F(AnalysisNotesTest, DeletingATopicThatRulesCarryAsksFirst)
{
    ASSERT_NE(OpenOnVerse(1), nullptr);
    m_doc->SetRuleTopics(u"Agreement/1|Word Order/3|");
    ASSERT_TRUE(m_doc->OpenDatabase(u"English"));
    // Topic 3 is carried by two rules, '3' and '1|3'. Once it is gone, topic 1 is left in one
    // rule. The key '13' contains both digits but is a key of its own, so a search by substring
    // would give wrong counts and damage that rule.
    m_doc->CurrentDatabase->Connection().Execute(
        u"INSERT INTO Rules_Transfer (SyntacticCategory, GroupName, RulesName, NameFonts, Status, GrammarTopics) "
        u"VALUES (1, 'Verbs', 'Object first', '', -1, '3'), (1, 'Verbs', 'Subject last', '', -1, '1|3'), "
        u"(1, 'Verbs', 'Agreement', '', -1, '13')");
    m_doc->CloseDatabase();
    const CString many = u"Warning: There are 2 rules that have been assigned to this topic.  Do you still want to "
                         u"delete this topic?";
    const CString one = u"Warning: There is 1 rule that has been assigned to this topic.  Do you still want to delete "
                        u"this topic?";
    m_script.OnDialogOnce<D>([&](D& dlg) {
        const struct {
            int topic;
            const CString& warning;
            int answer;
            const char16_t* left;
        } cases[] = {
            {1, many, IDNO, u"Agreement/1|Word Order/3|"},
            {1, many, IDYES, u"Agreement/1|"},
            {0, one, IDYES, u""},
        };
        // The topic index refers to the list as the pass before left it: No keeps Word Order at 1
        // for the second pass, and after Yes only Agreement remains, at 0. The selection comes
        // first because the prompt's answer is taken from CurrentTopic.
        for (const auto& c : cases) {
            CTestScript::Select(dlg, D::IDC_TOPIC, c.topic);
            m_script.ClearMessages();
            m_script.AnswerMessageBox(c.warning, c.answer);
            AnswerPrompt(10, dlg.CurrentTopic);
            CTestScript::Click(dlg, D::IDC_DELETE_TOPIC);
            EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{c.warning});
            EXPECT_EQ(m_doc->GetRuleTopics(), CString(c.left));
        }
        CTestScript::Click(dlg, IDOK);
    });
    m_doc->OnTargetNotes();
    // Each topic left the rules when it went, and only its own key.
    EXPECT_EQ(m_doc->CountRulesWithTopic(u"3"), 0);
    EXPECT_EQ(m_doc->CountRulesWithTopic(u"1"), 0);
    EXPECT_EQ(m_doc->CountRulesWithTopic(u"13"), 1);
}

// The children of kill tests (killed_commands): a grammar topic that a
// rule carries, renamed or deleted in the Target Notes window, watched at
// every change.
class AnalysisNotesKilledChild : public AnalysisNotesTest {
protected:
    void Run(int prompt, const CString& answer, int button, int warningAnswer)
    {
        // Skipped in an ordinary run; the body makes sense just in a child process started for a
        // kill.
        if (!killed_commands::InChild())
            GTEST_SKIP() << "run by the table of killed commands";
        ASSERT_NE(OpenOnVerse(1), nullptr);
        m_doc->SetRuleTopics(u"Agreement/1|Word Order/3|");
        m_doc->SaveNotesTopic(u"Agreement", TRUE, u"  Marked on the verb.", u"");
        TreeAndRows::Execute(m_folder.Path() + u"/English.mdb",
            u"INSERT INTO Rules_Transfer (SyntacticCategory, GroupName, RulesName, NameFonts, Status, GrammarTopics) "
            u"VALUES (1, 'Verbs', 'Subject last', '', -1, '1|3')");
        // The rule was written straight into the database file and not through m_doc, so the
        // document's caches are cleared before the dialog asks which rules carry the topic.
        m_doc->ClearGeneratorCaches();
        m_script.OnDialogOnce<D>([&](D& dlg) {
            ASSERT_EQ(dlg.CurrentTopic, CString(u"Agreement"));
            // Zero means that no warning is expected, as for a rename. Deleting Agreement does
            // ask, because the rule's keys '1|3' include its number 1.
            if (warningAnswer)
                m_script.AnswerMessageBox(warningAnswer);
            AnswerPrompt(prompt, answer);
            // Just the click is watched. The setup before it and the closing OK lie outside, so a
            // kill falls within the rename or delete itself. The prompt opens during the click, so
            // its answer is already in place.
            killed_child::RunWatchedEverywhere(killed_commands::KillAt, killed_commands::Report,
                m_folder.Path().ToUtf8(), &killed_commands::Topics, [&] { CTestScript::Click(dlg, button); });
            CTestScript::Click(dlg, IDOK);
        });
        m_doc->OnTargetNotes();
    }
};

TEST_F(AnalysisNotesKilledChild, RenameTopic) { Run(11, u"Aspect", D::IDC_RENAME_TOPIC, 0); }

TEST_F(AnalysisNotesKilledChild, DeleteTopic) { Run(10, u"Agreement", D::IDC_DELETE_TOPIC, IDYES); }

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
