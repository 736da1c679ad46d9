// The source-data preparation view, opened from the Utilities menu of a frame
// that shows it, and its tools run from their buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <filesystem>

#include "docshared/StartEndBookDlg.h"
#include "document/QM1Doc.h"
#include "platform/afx/TextFile.h"
#include "import/SourceData/TesselFilesToMDB.h"
#include "resources/FrameIds.h"
#include "tests/import/SourceData/SourceDataViewFixture.h"

namespace {
namespace ZARN_UNITY_ID {

using V = CTesselFilesToMDB;

// ZARN_SOURCE_DIR makes the path independent of the folder the tests are run from.
std::string Fixture(const char* name)
{
    return std::string(ZARN_SOURCE_DIR) + "/tests/fixtures/sourcedata/" + name;
}

// Adds the registration of the source-data windows to the shared set-up. Answers to dialogs are
// queued in m_script before a button is pressed, because the command runs to its end inside Click.
class SourceDataViewTest : public SourceDataViewFixture {
protected:
    void SetUp() override
    {
        SourceDataViewFixture::SetUp();
        RegisterSourceDataWindows();
    }
};

TEST_F(SourceDataViewTest, OpensOnTheEnglishBibleWithItsButtonsTipsAndHiddenTools)
{
    // OpenView puts the document on source text 1 before the menu command, so the 4 found below,
    // the English Bible, was set by opening the view.
    V* view = OpenView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(m_frame->ViewId, 18);
    EXPECT_EQ(m_doc->CurrentSourceTextType, 4);
    EXPECT_EQ(view->SourceTextType, 4);
    EXPECT_EQ(view->SendMessage(WM_HELPHITTEST, 0, 0), 0x200AC);
    EXPECT_TRUE(view->CurrentReference.IsEmpty());
    ASSERT_EQ(view->TextDisplayPointer, &view->TextDisplay);
    EXPECT_TRUE(view->TextDisplay.IsWindowVisible());

    // The hidden tools must still exist as controls: the Click helper looks a button up and shows
    // it before pressing it.
    for (int id : {V::IDC_CONVERT_TESSEL_FILES, V::IDC_CONVERT_KJV_FILES, V::IDC_BUILD_LEXICAL_DATA_TABLES,
             V::IDC_BUILD_ENGLISH_BIBLE_MDB, V::IDC_QUORLS_BIBLE_TO_ENGLISH_BIBLE, V::IDC_EXPORT_SR, V::IDC_IMPORT_SR,
             V::IDC_IMPORT_DUVU_ZUZODIV_FILE, V::IDC_REMOVE_DUVU_ZUZODIV_COMMENTS, V::IDC_EXPORT_KV_ONTOLOGY}) {
        ASSERT_NE(view->GetDlgItem(id), nullptr) << id;
        EXPECT_FALSE(view->GetDlgItem(id)->IsWindowVisible()) << id;
    }
    // The copy button is visible but disabled because this project is English; the other nine can
    // be pressed.
    const struct {
        int id;
        const char16_t* caption;
        bool enabled;
    } shown[] = {
        {V::IDC_IMPORT_DUVU_ZUZODIV_USFM_FILE, u"Import EE USFM File", true},
        {V::IDC_SCAN_DUVU_ZUZODIV_BOOK, u"Scan EE Book for Unknown Words", true},
        {V::IDC_EDIT_DUVU_ZUZODIV_INTO_ZARNESE, u"Edit EE Text into Zarnese", true},
        {V::IDC_EXPORT_PHASE1_TEXT, u"Export Phase 1 Text", true},
        {V::IDC_IMPORT_PHASE1_TEXT, u"Import Phase 1 Text", true},
        {V::IDC_IMPORT_PHASE2_ANALYSIS, u"Import Phase 2 Analysis", true},
        {V::IDC_EXPORT_ONTOLOGY, u"Export Ontology", true},
        {V::IDC_EXPORT_ONTOLOGY_TO_TEXT_FILE, u"Export Ontology to Text File", true},
        {V::IDC_COPY_USER_CONCEPTS_TO_ANALYZER, u"Copy User-Defined Concepts to Analyzer", false},
        {V::IDC_SIMPLIFY_TND, u"Simplify TND", true},
    };
    for (const auto& s : shown) {
        CWnd* button = view->GetDlgItem(s.id);
        ASSERT_NE(button, nullptr) << s.id;
        CString caption;
        button->GetWindowText(caption);
        EXPECT_EQ(caption, CString(s.caption));
        EXPECT_TRUE(button->IsWindowVisible()) << s.id;
        // IsWindowEnabled returns a BOOL, where any non-zero number means yes, so it is turned
        // into a bool before the comparison.
        EXPECT_EQ(button->IsWindowEnabled() != FALSE, s.enabled) << s.id;
    }

    ASSERT_NE(view->ToolTip, nullptr);
    EXPECT_TRUE(view->ToolTip->IsActive());
    // Eight tips serve ten visible buttons; Simplify TND has none, and its text comes back empty.
    EXPECT_EQ(view->ToolTip->GetToolCount(), 8);
    CString tip;
    view->ToolTip->GetText(tip, view->GetDlgItem(V::IDC_EXPORT_ONTOLOGY));
    EXPECT_EQ(tip, CString(u"This procedure lets you export your ontology to a database called Ontology.new."));
    view->ToolTip->GetText(tip, view->GetDlgItem(V::IDC_IMPORT_PHASE2_ANALYSIS));
    EXPECT_EQ(tip, CString(u"This procedure lets you import verses that have been through the Phase 2 Analyzer to "
                           u"your Bible database.  The source database must be in Zarn's directory."));
    view->ToolTip->GetText(tip, view->GetDlgItem(V::IDC_SIMPLIFY_TND));
    EXPECT_TRUE(tip.IsEmpty());

    // Progress: the reference of the verse in hand and its text.
    view->Book = 8;
    view->Chapter = 1;
    view->Verse = 2;
    // The reference is built from Book, Chapter and Verse, so these are set first: 8, 1 and 2 give
    // Ruth 1:2, which goes to both the control and CurrentReference.
    view->ShowCurrentReference();
    view->ShowText(u"Naomi's husband died.");
    CString shownReference;
    view->GetDlgItem(V::IDC_CURRENT_REFERENCE)->GetWindowText(shownReference);
    EXPECT_EQ(shownReference, CString(u"Ruth 1:2"));
    EXPECT_EQ(view->CurrentReference, shownReference);
    CString text;
    view->TextDisplay.GetWindowText(text);
    EXPECT_EQ(text, CString(u"Naomi's husband died."));
    EXPECT_TRUE(CTestScript::SaveScreenshot(*view, CTestEnvironment::OutputFolder() + u"/sourcedata/view.png"));
}

TEST_F(SourceDataViewTest, CopyToAnalyzerIsOfferedOnlyInAProjectWhoseNameBeginsWithAnalyzer)
{
    const struct {
        const char16_t* language;
        bool enabled;
    } cases[] = {
        {u"Analyzer", true},
        {u"Analyzer Ruth", true},
        {u"analyzer", false},  // the name is compared as written
        {u"English", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.language).ToUtf8());
        // OpenView needs a database of the project's name. English.mdb is there already and is the
        // source of the copies.
        if (CString(c.language) != u"English")
            m_folder.CopyBuilt("English.mdb", (CString(c.language) + u".mdb").ToUtf8().c_str());
        V* view = OpenView(c.language);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(m_doc->CurrentLanguage, CString(c.language));
        CWnd* copy = view->GetDlgItem(V::IDC_COPY_USER_CONCEPTS_TO_ANALYZER);
        EXPECT_TRUE(copy->IsWindowVisible());
        EXPECT_EQ(copy->IsWindowEnabled() != FALSE, c.enabled);
        // The next round opens a frame and document of its own. The frame goes first, while its
        // document still exists, and the view and button pointers must not be used from here on.
        m_frame->DestroyWindow();
        m_frame = nullptr;
        m_doc.reset();
    }
}

TEST_F(SourceDataViewTest, SimplifyTndWritesTheChosenFileAndCancelWritesNothing)
{
    V* view = OpenView();
    ASSERT_NE(view, nullptr);
    QTemporaryDir dir;
    const std::string out = dir.filePath("out.SFM").toStdString();
    // Kept for comparison, since choosing a file can change the working folder of the process.
    const CString folder = AfxGetCurrentDirectory();

    // Cancel at either dialog: nothing written, the working folder kept.
    m_script.CancelFileDialog();
    Click(*view, V::IDC_SIMPLIFY_TND);
    // A file is chosen to read but none to write, so the tool must hold back its output until both
    // answers are in.
    m_script.AnswerFileDialog(CString::FromUtf8(Fixture("genesis.tnd.SFM").c_str()));
    m_script.CancelFileDialog();
    Click(*view, V::IDC_SIMPLIFY_TND);
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_EQ(AfxGetCurrentDirectory(), folder);

    m_script.AnswerFileDialog(CString::FromUtf8(Fixture("genesis.tnd.SFM").c_str()));
    m_script.AnswerFileDialog(CString::FromUtf8(out.c_str()));
    Click(*view, V::IDC_SIMPLIFY_TND);
    EXPECT_EQ(Bytes(out), Bytes(Fixture("genesis.simplified.SFM")));
    EXPECT_TRUE(m_script.Messages().empty());
    EXPECT_EQ(AfxGetCurrentDirectory(), folder);
    const auto& requests = m_script.FileRequests();
    // The three presses made one, two and two requests, so the last pair has the indexes 3 and 4:
    // 3 to read, 4 to write.
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_TRUE(requests[3].open);
    EXPECT_EQ(requests[3].filter, CString(u"TND Files (*.SFM)|*.SFM|All Files (*.*)|*.*||"));
    EXPECT_EQ(requests[3].defExt, CString(u"SFM"));
    EXPECT_FALSE(requests[4].open);
    EXPECT_EQ(requests[4].filter, CString(u"Simplified TND Files (*.SFM)|*.SFM|All Files (*.*)|*.*||"));
}

TEST_F(SourceDataViewTest, SimplifyTndOfAMissingFileSaysSoOnceAndWritesNothing)
{
    V* view = OpenView();
    ASSERT_NE(view, nullptr);
    QTemporaryDir dir;
    const std::string out = dir.filePath("out.SFM").toStdString();
    // Both names are given before the missing input is reported, so the tool already knows where
    // it would write; the file must still not be created.
    m_script.AnswerFileDialog(CString::FromUtf8(dir.filePath("missing.SFM").toStdString().c_str()));
    m_script.AnswerFileDialog(CString::FromUtf8(out.c_str()));
    m_script.AnswerMessageBox(IDOK);
    Click(*view, V::IDC_SIMPLIFY_TND);
    EXPECT_FALSE(std::filesystem::exists(out));
    ASSERT_EQ(m_script.Messages().size(), 1u);
    EXPECT_NE(m_script.Messages()[0].text.Find(u"missing.SFM"), -1);
}

TEST_F(SourceDataViewTest, ExportPhase1TextWritesTheRangeWithCommentsAndNamesAVerseTheFileCannotHold)
{
    V* view = OpenView();
    ASSERT_NE(view, nullptr);
    QTemporaryDir dir;
    const CString out = CString::FromUtf8(dir.filePath("ruth.txt").toStdString().c_str());
    m_doc->SetVerseComments(8, 1, 1, u"Check the name.");
    // U+014B lies outside the 8-bit character set of the export, so this verse must be left out
    // whole and named instead of being written with a substitute character.
    m_doc->SaveAnalyzedVerse(8, 1, 3, 4, u"Elimelech \u014Bied.", TRUE);
    CString verse1, verse2;
    m_doc->GetSourceVerse(verse1, 8, 1, 1, 4, TRUE);
    m_doc->GetSourceVerse(verse2, 8, 1, 2, 4, TRUE);
    CString notes, fonts;
    m_doc->GetVerseNotes(8, 1, 2, FALSE, notes, fonts);
    // The expected file has no notes line under 1:2. If the database held notes for it, the export
    // would add them and the comparison below would fail for the wrong reason.
    ASSERT_TRUE(notes.Trim().IsEmpty());

    m_script.OnDialogOnce<CStartEndBookDlg>([](CStartEndBookDlg& dlg) {
        // Here the dialog also lets the source text be chosen, which the range dialog answered by
        // AnswerRuthRange does not.
        EXPECT_TRUE(dlg.ChooseSourceText);
        dlg.SourceText = EnglishBible;
        dlg.StartBook = dlg.EndBook = 8;
        dlg.StartChapter = dlg.EndChapter = 1;
        dlg.StartVerse = 1;
        dlg.EndVerse = 3;
        CTestScript::Click(dlg, IDOK);
    });
    m_script.AnswerFileDialog(out);
    m_script.AnswerMessageBox(u"Do you want to export the Analysis Notes and Comments also?", IDYES);
    m_script.AnswerMessageBox(IDOK);
    Click(*view, V::IDC_EXPORT_PHASE1_TEXT);

    CString text;
    ASSERT_TRUE(AfxReadTextFile(out, text, CTextFile::encodingAnsi));
    // A verse is its reference, a blank and the text, then a Comments line if it has one, and an
    // empty line. Ruth 1:3 leaves no trace in the file.
    EXPECT_EQ(text, u"Ruth 1:1 " + verse1 + u"\r\nComments: Check the name.\r\n\r\nRuth 1:2 " + verse2 + u"\r\n\r\n");
    ASSERT_EQ(m_script.Messages().size(), 2u);
    EXPECT_EQ(m_script.Messages()[1].text,
        CString(u"Ruth 1:3 holds characters that an 8-bit text file cannot hold and was not exported.\r\n"));
    // The progress counts the refused verse too, since the run went through the whole range.
    EXPECT_EQ(view->CurrentReference, CString(u"Ruth 1:3"));
    EXPECT_EQ(view->Verse, 3);
    EXPECT_TRUE(CTestScript::SaveScreenshot(*view, CTestEnvironment::OutputFolder() + u"/sourcedata/phase1-export.png"));
}

TEST_F(SourceDataViewTest, ImportPhase1TextStoresAChapterThatMatchesTheRangeAndNothingOtherwise)
{
    V* view = OpenView();
    ASSERT_NE(view, nullptr);
    QTemporaryDir dir;
    const CString path = CString::FromUtf8(dir.filePath("ruth1.txt").toStdString().c_str());
    // UTF-16 carries the letter U+014B of verse 1 through the file. Verse 2 has a stop and no
    // blank after its number, and both forms must be accepted: "2.She went home." is stored from
    // She on.
    ASSERT_TRUE(AfxWriteTextFile(path, u"Ruth chapter 1\r\n1 Naomi \u014Bas there.\r\n2.She went home.\r\n",
        CTextFile::encodingUtf16));
    CString before;
    m_doc->GetSourceVerse(before, 8, 1, 1, 4, TRUE);

    // Three verses asked for, two in the file: nothing stored.
    m_script.AnswerFileDialog(path);
    // The verses are counted before anything is stored; verse 1, which the file does hold, must
    // keep its old text.
    AnswerRuthRange(m_script, 3, false);
    m_script.AnswerMessageBox(IDOK);
    Click(*view, V::IDC_IMPORT_PHASE1_TEXT);
    ASSERT_EQ(m_script.Messages().size(), 1u);
    EXPECT_EQ(m_script.Messages()[0].text,
        CString(u"The number of verses in this file is 2, but the number of verses you wanted to import is 3.  Please "
                u"correct this problem, and then import the data again. (No data was imported.)"));
    CString stored;
    m_doc->GetSourceVerse(stored, 8, 1, 1, 4, TRUE);
    EXPECT_EQ(stored, before);

    // Two books: said, and the range asked again; then the chapter is stored.
    m_script.ClearMessages();
    m_script.AnswerFileDialog(path);
    // The refused answer names books 8 and 9. The range is then asked for again, but the file is
    // not, so one file answer serves the whole press.
    AnswerRuthRange(m_script, 2, true);
    m_script.AnswerMessageBox(IDOK);
    AnswerRuthRange(m_script, 2, false);
    m_script.AnswerMessageBox(u"The data in the file is formatted properly and will now be imported.", IDOK);
    m_script.AnswerMessageBox(IDOK);
    Click(*view, V::IDC_IMPORT_PHASE1_TEXT);
    ASSERT_EQ(m_script.Messages().size(), 3u);
    EXPECT_EQ(m_script.Messages()[0].text,
        CString(u"The Start Book must match the End Book for this operation.  Please specify the Start Book and End "
                u"Book again."));
    EXPECT_EQ(m_script.Messages()[2].text, CString(u"The data in the file was successfully imported."));
    m_doc->GetSourceVerse(stored, 8, 1, 1, 4, TRUE);
    EXPECT_EQ(stored, CString(u"Naomi \u014Bas there."));
    m_doc->GetSourceVerse(stored, 8, 1, 2, 4, TRUE);
    EXPECT_EQ(stored, CString(u"She went home."));
    EXPECT_EQ(view->CurrentReference, CString(u"Ruth 1:2"));
}

TEST_F(SourceDataViewTest, ImportPhase2AnalysisCopiesWholeRowsFromTheChosenDatabaseAndSaysWhereItStopped)
{
    V* view = OpenView();
    ASSERT_NE(view, nullptr);
    // Ruth 1:1-2 in a database beside the program folder, none inside it.
    const std::string longText(12000, 'x');
    // Two rows stand for Ruth 1:1 and 1:2; there is no row for 1:3. The second text is 12000
    // characters long, so that a copy cut at some shorter buffer would be noticed.
    m_folder.Write("database \"Phase2.mdb\"\ntable Ruth\n  ID Counter\n  Verse Memo\n  AnalyzedVerse Memo\n"
                   "  KJV Memo\n  Notes Memo\n  NoteFonts Memo\n  Comments Memo\n  Status Integer default 0\n"
                   "  rows Verse, AnalyzedVerse, KJV, Notes, NoteFonts, Comments, Status\n"
                   "    \"v1\", \"a1\", \"k1\", \"n1\", \"f1\", \"c1\", 9\n"
                   "    \"" + longText + "\", \"a2\", \"k2\", \"n2\", \"f2\", \"c2\", 9\n");
    QTemporaryDir dir;
    const std::string moved = dir.filePath("Phase2.mdb").toStdString();
    std::filesystem::copy_file((m_folder.Path() + u"/Phase2.mdb").ToUtf8(), moved);
    // With the file gone from the program folder, the rows can come only from the path picked in
    // the dialog.
    std::filesystem::remove((m_folder.Path() + u"/Phase2.mdb").ToUtf8());

    m_script.AnswerFileDialog(CString::FromUtf8(moved.c_str()));
    // Four verses are asked for and two exist. The import stops at 1:3, the first missing row,
    // with one message, and does not go on to 1:4; what was copied before stays.
    AnswerRuthRange(m_script, 4, false);
    m_script.AnswerMessageBox(IDOK);
    Click(*view, V::IDC_IMPORT_PHASE2_ANALYSIS);

    CString text;
    m_doc->GetSourceVerse(text, 8, 1, 1, 4, TRUE);
    EXPECT_EQ(text, CString(u"v1"));
    m_doc->GetSourceVerse(text, 8, 1, 2, 4, TRUE);
    EXPECT_EQ(text.GetLength(), 12000);  // whole, not cut
    CString comments;
    m_doc->GetVerseComments(comments, 8, 1, 2);
    // Read from the same row as the long text, to show that the columns after it came over too.
    EXPECT_EQ(comments, CString(u"c2"));
    ASSERT_EQ(m_script.Messages().size(), 1u);
    EXPECT_EQ(m_script.Messages()[0].text,
        u"Ruth 1:3 could not be copied from " + CString::FromUtf8(moved.c_str()) + u", so the import stopped there.");
}

}  // namespace ZARN_UNITY_ID
}  // namespace
