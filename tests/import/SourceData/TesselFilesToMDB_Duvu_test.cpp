// The Duvu Zuzodiv tools of the source-data preparation view, run from their
// buttons: the book files read into the databases, the scan of a book for
// unknown words and the editing of verses into Zarnese.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/OpenerRegistrations.h"
#include "docshared/NewWordDlg.h"
#include "docshared/NewWordGlossDlg.h"
#include "docshared/ReferenceBookDlg.h"
#include "docshared/ReferenceDlg.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "docshared/StartEndBookDlg.h"
#include "document/QM1Doc.h"
#include "import/SourceData/TesselFilesToMDB.h"
#include "import/SourceData/DuvuZuzodivWords.h"
#include "lexicon/TargetSyntacticCategoryDlg.h"
#include "resources/FrameIds.h"
#include "tests/import/SourceData/SourceDataViewFixture.h"
#include "views/AnalysisDialogs/AnalysisInputTextDlg.h"
#include "views/SourceText/DuvuZuzodivEditorDlg.h"

namespace {
namespace ZARN_UNITY_ID {

using V = CTesselFilesToMDB;

// Ruth in "Bible - DuvuZuzodiv.mdb": chapter 1 (22 verses) and the first
// rows of chapter 2, each verse given or empty.
std::string DuvuDatabase(int rows, const std::vector<std::string>& verses = {})
{
    // Rows are found by position: 22 rows make chapter 1, so row 23 is Ruth 2:1 and row 24 is 2:2.
    // A verse text goes between quotation marks as it stands, so a caller must escape a quotation
    // mark inside it with a backslash.
    std::string s = "database \"Bible - DuvuZuzodiv.mdb\"\ntable Ruth\n  ID Counter\n  Verse Memo\n  rows Verse\n";
    for (int i = 0; i < rows; ++i)
        s += "    \"" + (i < static_cast<int>(verses.size()) ? verses[i] : std::string()) + "\"\n";
    return s;
}

// The tests queue the answers to dialogs and message boxes in m_script and then press a button.
// Click returns once the tool has run to its end, so results are checked after it.
class DuvuToolsTest : public SourceDataViewFixture {
protected:
    void SetUp() override
    {
        SourceDataViewFixture::SetUp();
        RegisterOpenerWindows();
    }
    // Written in binary so that the \r\n and lone \n in the bytes reach the file unchanged. The
    // stream is a temporary, closed at the end of its statement, so the file is complete before
    // its path is handed out.
    CString WriteFile(const char* name, const std::string& bytes)
    {
        const std::string path = m_dir.filePath(name).toStdString();
        std::ofstream(path, std::ios::binary) << bytes;
        return CString::FromUtf8(path.c_str());
    }
    std::string Bytes(const CString& path)
    {
        std::ifstream in(path.ToUtf8(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Ruth startChapter:startVerse to endChapter:endVerse; a first answer
    // that names two books when asked.
    void AnswerRange(int startChapter, int startVerse, int endChapter, int endVerse, bool twoBooksFirst = false)
    {
        // The refused first answer also brings up a message box, for which the caller must queue
        // an answer of its own.
        if (twoBooksFirst)
            m_script.OnDialogOnce<CStartEndBookDlg>([](CStartEndBookDlg& dlg) {
                dlg.StartBook = 8;
                dlg.EndBook = 9;
                CTestScript::Click(dlg, IDOK);
            });
        // The numbers are captured by copy because the dialog opens later, during Click, when this
        // method has already returned.
        m_script.OnDialogOnce<CStartEndBookDlg>([=](CStartEndBookDlg& dlg) {
            EXPECT_FALSE(dlg.ChooseSourceText);
            dlg.StartBook = dlg.EndBook = 8;
            dlg.StartChapter = startChapter;
            dlg.StartVerse = startVerse;
            dlg.EndChapter = endChapter;
            dlg.EndVerse = endVerse;
            CTestScript::Click(dlg, IDOK);
        });
    }
    void AnswerBook(int book)
    {
        m_script.OnDialogOnce<CReferenceBookDlg>([book](CReferenceBookDlg& dlg) {
            // The list counts from 0 and the book numbers from 1, so Ruth, book 8, is entry 7.
            CTestScript::Select(dlg, IDC_REFERENCE_BOOK, book - 1);
            CTestScript::Click(dlg, IDOK);
        });
    }
    CString DuvuVerse(int chapter, int verse) { return m_doc->GetDuvuZuzodivVerse(8, chapter, verse); }
    CString BibleVerse(int verse)
    {
        CString text;
        m_doc->GetSourceVerse(text, 8, 1, verse, 4, TRUE);
        return text;
    }
    QTemporaryDir m_dir;
};

// ---- Duvu Zuzodiv book files -----------------------------------------------

TEST_F(DuvuToolsTest, UsfmImportStoresTheCleanedVersesOfTheRangeInOneBook)
{
    // Chapter 1 and three rows of chapter 2. A verse 1:23 placed by counting rows alone would land
    // on row 23, which is 2:1; that row is checked below to be still empty.
    m_folder.Write(DuvuDatabase(25));
    V* view = OpenView();
    ASSERT_NE(view, nullptr);
    // UTF-8 quotation marks as the file holds them.
    const CString path = WriteFile("ruth.txt",
        "\\id RUT\r\n\\c 1\r\n\\v 1 Before the start.\r\n\\p\r\n\\v 2 Naomi said, \xE2\x80\x9CGo \\w home\\w*.\xE2\x80\x9D\r\n"
        "\\v 3 It\xE2\x80\x99s \xE2\x80\x98" "far\xE2\x80\x99.\n\\v 4 " + std::string(70000, 'a')
            + "\r\n\\v 23 Past the chapter.\r\n\\c 2\r\n\\v 2-3 He spoke.\r\n\\v 3 After the end.\r\n");
    m_script.AnswerFileDialog(path);
    AnswerRange(1, 2, 2, 2, true);
    m_script.AnswerMessageBox(IDOK);
    m_script.AnswerMessageBox(IDOK);
    Click(*view, V::IDC_IMPORT_DUVU_ZUZODIV_USFM_FILE);

    // A verse past its chapter is named, never written over the next chapter's first.
    EXPECT_EQ(m_script.MessageTexts(),
        (std::vector<CString>{u"The Start Book must match the End Book for this operations.  Please specify the Start "
                              u"Book and End Book again.",
            u"These verses could not be saved:\r\nRuth 1:23"}));
    EXPECT_EQ(m_script.FileRequests().back().filter, CString(u"Duvu Zuzodiv Files (*.txt)|*.txt|All Files (*.*)|*.*||"));
    EXPECT_TRUE(DuvuVerse(1, 1).IsEmpty());
    // The markers go but the blank after \w stays, so Go is followed by two blanks; curly double
    // marks become straight ones.
    EXPECT_EQ(DuvuVerse(1, 2), CString(u"Naomi said, \"Go  home.\""));
    // An opening single mark turns into a double mark, while the closing one is the same character
    // as the apostrophe in It's and stays single.
    EXPECT_EQ(DuvuVerse(1, 3), CString(u"It's \"far'."));
    // A line longer than any line buffer is one verse, whole.
    EXPECT_EQ(DuvuVerse(1, 4), CString(std::u16string(70000, u'a')));
    EXPECT_TRUE(DuvuVerse(2, 1).IsEmpty());
    // The bridged \v 2-3 is filed under its first number, and 2:3 stays empty.
    EXPECT_EQ(DuvuVerse(2, 2), CString(u"He spoke."));
    EXPECT_TRUE(DuvuVerse(2, 3).IsEmpty());
    EXPECT_EQ(view->CurrentReference, CString(u"Ruth 2:2"));
    CString shown;
    view->TextDisplay.GetWindowText(shown);
    EXPECT_EQ(shown, CString(u"He spoke."));
    EXPECT_TRUE(CTestScript::SaveScreenshot(*view, CTestEnvironment::OutputFolder() + u"/sourcedata/usfm-import.png"));
}

TEST_F(DuvuToolsTest, UsfmImportNamesTheVersesItCouldNotStoreAndAMissingFile)
{
    // With a single row, verses 2 and 3 have nowhere to go. The import goes on after the first
    // failure and gathers both in one message. The last line of the file has no line end and is
    // still read as verse 3.
    m_folder.Write(DuvuDatabase(1));
    V* view = OpenView();
    ASSERT_NE(view, nullptr);
    const CString path = WriteFile("ruth.txt", "\\c 1\r\n\\v 1 One.\r\n\\v 2 Two.\r\n\\v 3 Three.");
    m_script.AnswerFileDialog(path);
    AnswerRange(1, 1, 1, 3);
    m_script.AnswerMessageBox(IDOK);
    Click(*view, V::IDC_IMPORT_DUVU_ZUZODIV_USFM_FILE);
    EXPECT_EQ(DuvuVerse(1, 1), CString(u"One."));
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"These verses could not be saved:\r\nRuth 1:2\r\nRuth 1:3"});

    m_script.ClearMessages();
    const CString missing = CString::FromUtf8(m_dir.filePath("gone.txt").toStdString().c_str());
    m_script.AnswerFileDialog(missing);
    AnswerRange(1, 1, 1, 3);
    m_script.AnswerMessageBox(IDOK);
    Click(*view, V::IDC_IMPORT_DUVU_ZUZODIV_USFM_FILE);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"Couldn't open the file " + missing + u"."});
}

// A small v with a number starts verse text, even in mid-line; Verse or Verses starts a comment.
// Text runs on over line ends, joined by a blank, until the next mark. Word List ends the reading,
// so the last v5 does not replace the earlier one. Asterisks are dropped.
const char* const kCommentary = "Ruth\r\nChapter 1\r\nv1 In the days *of* the judges v2 a man went.\r\n"
                                "Verse 1 The judges ruled. After\r\nthat there was no king.\r\n"
                                "v3-4 Naomi's husband died\r\nand her sons married. v5 They died too.\r\n"
                                "Verses 3-5 One. Two. Three. Four and more\r\nVerse 30 Past the chapter.\r\n"
                                "Word List\r\nv5 never read\r\n";

TEST_F(DuvuToolsTest, CommentaryImportStoresTheVersesAndSharesTheCommentsOverTheirVerses)
{
    V* view = OpenView();
    ASSERT_NE(view, nullptr);
    m_script.AnswerFileDialog(WriteFile("ruth.txt", kCommentary));
    AnswerBook(8);
    m_script.AnswerMessageBox(IDOK);
    Click(*view, V::IDC_IMPORT_DUVU_ZUZODIV_FILE);

    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"These verses could not be saved:\r\nRuth 1:30"});
    EXPECT_EQ(BibleVerse(1), CString(u"In the days of the judges"));
    EXPECT_EQ(BibleVerse(2), CString(u"a man went."));
    // The text under v3-4 is kept whole at verse 3 instead of being shared out as comments are.
    EXPECT_EQ(BibleVerse(3), CString(u"Naomi's husband died and her sons married."));
    EXPECT_EQ(BibleVerse(5), CString(u"They died too."));
    // The comment on verses 3-5 is dealt out by sentence: One. to 3, Two. to 4, Three. to 5; the
    // words after the third sentence are in none of them.
    const struct {
        int verse;
        const char16_t* comment;
    } comments[] = {{1, u"The judges ruled. After that there was no king."}, {3, u"One."}, {4, u"Two."},
        {5, u"Three."}};
    for (const auto& c : comments) {
        CString kjv;
        // The comments are read back as the verse's KJV text, which comes with its reference in
        // front, such as "Ruth 1:3 One."
        m_doc->GetKJVVerseText(kjv, 8, 1, c.verse, FALSE);
        CString reference;
        reference.Format(u"Ruth 1:%d ", c.verse);
        EXPECT_EQ(kjv, reference + c.comment);
    }
    EXPECT_EQ(view->CurrentReference, CString(u"Ruth 1:30"));
}

TEST_F(DuvuToolsTest, CommentaryImportSkipsAMarkAndRefusesARangePastItsChapter)
{
    // Ruth 1 has 22 verses: a comment on verses 1-10000000 would be a record
    // for each; it is named and the rest is stored, under chapter 1.
    V* view = OpenView();
    ASSERT_NE(view, nullptr);
    // The bytes EF BB BF are the UTF-8 byte order mark, which must be passed over for Chapter 1 to
    // be seen as a heading. The literal is split after them because the C of Chapter is a
    // hexadecimal digit and would otherwise join the last escape.
    m_script.AnswerFileDialog(
        WriteFile("ruth.txt", "\xEF\xBB\xBF" "Chapter 1\r\nv1 In the days.\r\nVerse 1-10000000 text.\r\nVerse 2 Two.\r\n"));
    AnswerBook(8);
    m_script.AnswerMessageBox(IDOK);
    Click(*view, V::IDC_IMPORT_DUVU_ZUZODIV_FILE);
    EXPECT_EQ(m_script.MessageTexts(),
        std::vector<CString>{u"The comment on verses 1-10000000 of chapter 1 was not read: the chapter has 22 verses."});
    EXPECT_EQ(BibleVerse(1), CString(u"In the days."));
    CString kjv;
    m_doc->GetKJVVerseText(kjv, 8, 1, 2, FALSE);
    EXPECT_EQ(kjv, CString(u"Ruth 1:2 Two."));
}

TEST_F(DuvuToolsTest, CommentRemovalWritesOnlyTheVersesAndCancelWritesNothing)
{
    V* view = OpenView();
    ASSERT_NE(view, nullptr);
    const CString input = WriteFile("ruth.txt", kCommentary);
    const CString output = CString::FromUtf8(m_dir.filePath("verses.txt").toStdString().c_str());
    m_script.AnswerFileDialog(input);
    m_script.AnswerFileDialog(output);
    // The book is asked for after both files are chosen, so a cancel here shows that the output
    // file is not created before the last answer is in.
    m_script.OnDialogOnce<CReferenceBookDlg>([](CReferenceBookDlg& dlg) { CTestScript::Click(dlg, IDCANCEL); });
    Click(*view, V::IDC_REMOVE_DUVU_ZUZODIV_COMMENTS);
    EXPECT_FALSE(std::filesystem::exists(output.ToUtf8()));

    m_script.AnswerFileDialog(input);
    m_script.AnswerFileDialog(output);
    AnswerBook(8);
    Click(*view, V::IDC_REMOVE_DUVU_ZUZODIV_COMMENTS);
    // A line carries chapter and verse without the book name. The joined verses 3-4 appear once,
    // as 1:3, and the text from Word List on is left out.
    EXPECT_EQ(Bytes(output), "1:1 In the days of the judges\r\n1:2 a man went.\r\n"
                             "1:3 Naomi's husband died and her sons married.\r\n1:5 They died too.\r\n");
    EXPECT_EQ(m_script.FileRequests().back().filter,
        CString(u"Revised Duvu Zuzodiv Files (*.txt)|*.txt|All Files (*.*)|*.*||"));
    EXPECT_FALSE(m_script.FileRequests().back().open);  // a new name may be typed
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

// ---- Unknown-word scan ----------------------------------------------------

CString Question(const CString& word)
{
    return u"Attention: the following word could not be found in either the source ontology or the target lexicon: '" +
        word + u"'.  Do you want to add this word to the ontology now?";
}

// The concept dialogs of Yes, answered in turn; the first cancelled one ends.
void AnswerConcept(CTestScript& script, const CString& conceptName, int cancelAt = 0, const CString& gloss = CString())
{
    // The dialogs open in the order name, gloss, category. A cancelAt of 1 or 2 cancels the first
    // or second and queues nothing beyond it, since no further dialog opens; 0 goes through all
    // three. The arguments are copied, as the dialogs open after this function returns.
    script.OnDialogOnce<CNewWordDlg>([=](CNewWordDlg& dlg) {
        CString caption;
        dlg.GetWindowText(caption);
        EXPECT_EQ(caption, CString(u"New Concept"));
        CTestScript::SetText(dlg, IDC_NEW_WORD_ENTRY, conceptName);
        CTestScript::Click(dlg, cancelAt == 1 ? IDCANCEL : IDOK);
    });
    if (cancelAt == 1)
        return;
    script.OnDialogOnce<CNewWordGlossDlg>([=](CNewWordGlossDlg& dlg) {
        if (!gloss.IsEmpty())
            CTestScript::SetText(dlg, IDC_GLOSS_TEXT, u"  " + gloss);
        CTestScript::Click(dlg, cancelAt == 2 ? IDCANCEL : IDOK);
    });
    if (cancelAt == 2)
        return;
    script.OnDialogOnce<CSelectSyntacticCategoryDlg>([](CSelectSyntacticCategoryDlg& dlg) {
        CTestScript::Select(dlg, IDC_CATEGORY_LIST, 0);
        CTestScript::Click(dlg, IDOK);
    });
}

BOOL HasNoun(CQM1Doc& doc, const CString& name)
{
    // Index 1 is the noun category. The loop minds both the document's count and the array's size,
    // so entries beyond the count do not match and no index runs past the array.
    const CStringArray& nouns = doc.SourceConceptNames[1];
    for (int i = 0; i < doc.GetSourceConceptCount(1) && i < nouns.GetSize(); ++i)
        if (nouns.GetAt(i) == name)
            return TRUE;
    return FALSE;
}

TEST_F(DuvuToolsTest, ScanAddsAnUnknownWordAsAConceptAndStoresACorrectedVerse)
{
    // Verse 1 has marks on both sides of zorbl that must be stripped before the word is looked up.
    // Verse 4 holds qwix again, and a question about it would show that the scan ran past 1:3.
    m_folder.Write(DuvuDatabase(22, {"They were \\\"zorbl.'", "We are qwix's too.", "I am zorbl", "It was qwix."}));
    V* view = OpenView();
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(HasNoun(*m_doc, u"zorbl"));
    AnswerRange(1, 1, 1, 3);
    // Verse 1: the word is added and the verse scanned again, now known.
    m_script.AnswerMessageBox(Question(u"zorbl"), IDYES);
    AnswerConcept(m_script, u"zorbl", 0, u"a made-up thing");
    // Verse 2: the verse corrected, stored and scanned again.
    m_script.AnswerMessageBox(Question(u"qwix"), IDNO);
    CString handed;
    m_script.OnDialogOnce<CAnalysisInputTextDlg>([&](CAnalysisInputTextDlg& dlg) {
        EXPECT_EQ(dlg.Mode, 1);
        dlg.TextEdit.GetText(handed, 1200);
        EXPECT_TRUE(CTestScript::SaveScreenshot(*view, CTestEnvironment::OutputFolder() + u"/sourcedata/scan.png"));
        // The correction uses zorbl, just made known by verse 1, so the second scan of verse 2
        // asks nothing. The curly apostrophe typed here is stored as a plain one.
        CTestScript::SetText(dlg, CAnalysisInputTextDlg::IDC_TEXT, u"We are zorbl\u2019s too.");
        CTestScript::Click(dlg, IDOK);
    });
    Click(*view, V::IDC_SCAN_DUVU_ZUZODIV_BOOK);

    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{Question(u"zorbl"), Question(u"qwix")}));
    EXPECT_TRUE(HasNoun(*m_doc, u"zorbl"));
    // The project's row of the concept: its gloss without the dialog's two
    // leading blanks, at level 0.
    ASSERT_TRUE(m_doc->OpenDatabase(m_doc->CurrentLanguage));
    {
        CDaoRecordset rs(m_doc->CurrentDatabase.get());
        rs.Open(dbOpenDynaset, u"SELECT * FROM Source_UsersNouns WHERE Roots='zorbl'");
        ASSERT_FALSE(rs.IsEOF());
        EXPECT_EQ(rs.GetFieldValue(u"LN Gloss").ToString(), u"a made-up thing");
        EXPECT_EQ(rs.GetFieldValue(u"Level").ToString(), u"0");
        // A second row would mean that the repeated scan of verse 1 had added the concept twice.
        rs.MoveNext();
        EXPECT_TRUE(rs.IsEOF());
    }
    EXPECT_EQ(handed, CString(u"We are qwix's too."));
    EXPECT_EQ(DuvuVerse(1, 2), CString(u"We are zorbl's too."));
    // Verse 3 was scanned (zorbl known now), verse 4 lies past the range.
    EXPECT_EQ(view->CurrentReference, CString(u"Ruth 1:3"));
    CString shown;
    view->TextDisplay.GetWindowText(shown);
    EXPECT_EQ(shown, CString(u"I am zorbl"));
}

TEST_F(DuvuToolsTest, ScanPassesOverAWordOnceAnsweredForAndEndsOnCancel)
{
    // Verse 1 holds zorbl and glorp twice, and verse 2 blarg twice, so eight unknown words are met
    // up to the Cancel but five questions are expected.
    m_folder.Write(DuvuDatabase(22, {"zorbl glorp zorbl, qwix glorp", "blarg blarg", "wuzzle", "never reached"}));
    V* view = OpenView();
    ASSERT_NE(view, nullptr);
    const int nouns = m_doc->GetSourceConceptCount(1);
    AnswerRange(1, 1, 1, 4);
    // Cancel in the gloss dialog adds nothing, and the word is not asked
    // about again in this verse; a cancelled correction, or one that keeps
    // the verse as it was, passes the word over too.
    m_script.AnswerMessageBox(Question(u"zorbl"), IDYES);
    AnswerConcept(m_script, u"zorbl", 2);
    m_script.AnswerMessageBox(Question(u"glorp"), IDNO);
    m_script.OnDialogOnce<CAnalysisInputTextDlg>([](CAnalysisInputTextDlg& dlg) { CTestScript::Click(dlg, IDCANCEL); });
    m_script.AnswerMessageBox(Question(u"qwix"), IDYES);
    AnswerConcept(m_script, u"qwix", 1);
    m_script.AnswerMessageBox(Question(u"blarg"), IDNO);
    // OK with the text unchanged must not start another scan of the verse, or the question about
    // blarg would come back each time.
    m_script.OnDialogOnce<CAnalysisInputTextDlg>([](CAnalysisInputTextDlg& dlg) { CTestScript::Click(dlg, IDOK); });
    // Cancel in the question itself ends the whole scan, unlike No or a cancelled dialog, so the
    // view stays on 1:3 although the range goes to 1:4.
    m_script.AnswerMessageBox(Question(u"wuzzle"), IDCANCEL);
    Click(*view, V::IDC_SCAN_DUVU_ZUZODIV_BOOK);

    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{Question(u"zorbl"), Question(u"glorp"),
                                           Question(u"qwix"), Question(u"blarg"), Question(u"wuzzle")}));
    EXPECT_EQ(m_doc->GetSourceConceptCount(1), nouns);
    EXPECT_EQ(DuvuVerse(1, 1), CString(u"zorbl glorp zorbl, qwix glorp"));
    EXPECT_EQ(DuvuVerse(1, 2), CString(u"blarg blarg"));
    EXPECT_EQ(view->CurrentReference, CString(u"Ruth 1:3"));
}

// ---- Editing into Zarnese -------------------------------------------------

TEST_F(DuvuToolsTest, EditingRunsOnlyInTheAnalyzerProject)
{
    V* view = OpenView();
    ASSERT_NE(view, nullptr);
    // The project here is English, so this message is all that is expected: no answer is queued
    // for a reference dialog or an editor.
    m_script.AnswerMessageBox(IDOK);
    Click(*view, V::IDC_EDIT_DUVU_ZUZODIV_INTO_ZARNESE);
    EXPECT_EQ(m_script.MessageTexts(),
        std::vector<CString>{u"In order to edit Duvu Zuzodiv text into Zarnese, you must select 'Analyzer' as the "
                             u"target language.  After selecting 'Analyzer' as the target language, please return to "
                             u"this screen and you'll be able to edit the Duvu Zuzodiv text."});
}

// Runs the editor in a project called Analyzer. m_shown records, in order, what the editors were
// handed before anything was typed.
class DuvuEditingTest : public DuvuToolsTest {
protected:
    V* OpenAnalyzer()
    {
        // The project takes its data from the database of its name, so the copy must be there
        // before OpenView asks for Analyzer.
        m_folder.CopyBuilt("English.mdb", "Analyzer.mdb");
        V* view = OpenView(u"Analyzer");
        // Emptying the revised text of 1:2 makes the editor offer a first draft. The reference
        // below is held as book|chapter|verse and is where the run offers to begin.
        m_doc->SaveAnalyzedVerse(8, 1, 2, 4, CString(), TRUE);
        m_doc->SetAnalysisReference(u"8|1|2");
        return view;
    }
    // The editor for one verse: what it was handed, then the person's edit
    // and the button they press.
    void AnswerEditor(const CString& revised, int button, CString* shownRevised = nullptr)
    {
        // shownRevised is copied as a pointer, so the string it points to must live until Click
        // returns. RevisedText is read before the new text is put in.
        m_script.OnDialogOnce<CDuvuZuzodivEditorDlg>([=, this](CDuvuZuzodivEditorDlg& dlg) {
            if (shownRevised)
                *shownRevised = dlg.RevisedText;
            m_shown.push_back(dlg.ReferenceText + u"|" + dlg.OriginalText + u"|" + dlg.AnalysisNotes);
            if (button != IDCANCEL) {
                CTestScript::SetText(dlg, CDuvuZuzodivEditorDlg::IDC_REVISED, revised);
                CTestScript::SetText(dlg, CDuvuZuzodivEditorDlg::IDC_NOTES, u"a note");
            }
            CTestScript::Click(dlg, button);
        });
    }
    void AnswerReference(int verse)
    {
        m_script.OnDialogOnce<CReferenceDlg>([verse](CReferenceDlg& dlg) {
            EXPECT_TRUE(dlg.MayChangeSourceText);
            EXPECT_EQ(dlg.Book, 8);
            EXPECT_EQ(dlg.Chapter, 1);
            EXPECT_EQ(dlg.Verse, verse);
            EXPECT_EQ(dlg.SourceTextType, 4);
            CTestScript::Click(dlg, IDOK);
        });
    }
    std::vector<CString> m_shown;
};

TEST_F(DuvuEditingTest, EachVerseIsCheckedOrSavedAsLeftAndTheRunKeepsWhereItStopped)
{
    V* view = OpenAnalyzer();
    ASSERT_NE(view, nullptr);
    using D = CDuvuZuzodivEditorDlg;
    // Left on a Greek text, the run goes back to the English Bible.
    m_doc->SelectSourceText(1);
    view->SourceTextType = 1;
    AnswerReference(2);
    // Ruth 1:2 has no revised text: the first draft marks its pronouns.
    CString draft;
    // OK has the words checked: the 's is taken off, so the person is asked about zorbl, and their
    // Zorbl goes back in front of the 's. The two blanks between words shrink to one and a blank
    // is added at the end, as the next visit shows.
    AnswerEditor(u"There was  zorbl's.", IDOK, &draft);
    CString asked;
    m_script.OnDialogOnce<CTargetSyntacticCategoryDlg>([&](CTargetSyntacticCategoryDlg& dlg) {
        asked = dlg.m_word;
        EXPECT_TRUE(CTestScript::SaveScreenshot(*view, CTestEnvironment::OutputFolder() + u"/sourcedata/editing.png"));
        // The word as the person left it after Edit Word.
        dlg.m_word = u"Zorbl";
        dlg.EndDialog(IDOK);
    });
    // Previous saves 1:3 without a word check and goes back to 1:2; Next does the same forwards,
    // so the zorbl of that second text is not asked about. The final Cancel comes at 1:3.
    AnswerEditor(u"Elimelech died, unchecked", D::IDC_PREVIOUS);
    CString again;
    AnswerEditor(u"  Two blanks zorbl", D::IDC_NEXT, &again);
    AnswerEditor(CString(), IDCANCEL);
    Click(*view, V::IDC_EDIT_DUVU_ZUZODIV_INTO_ZARNESE);

    EXPECT_EQ(draft, CString(u"(He) was called Elimelech, (his) wife Naomi, and (his) sons Mahlon and Chilion."));
    EXPECT_EQ(asked, CString(u"zorbl"));
    EXPECT_EQ(again, CString(u"There was Zorbl's. "));
    // The notes typed on the first visits to 1:2 and 1:3 come back on the second, which shows that
    // they were saved with the verse.
    EXPECT_EQ(m_shown, (std::vector<CString>{
                           u"Ruth 1:2|He was called Elimelech, his wife Naomi, and his sons Mahlon and Chilion.|",
                           u"Ruth 1:3|Elimelech died, and Naomi remained with her two sons.|",
                           u"Ruth 1:2|He was called Elimelech, his wife Naomi, and his sons Mahlon and Chilion.|a note",
                           u"Ruth 1:3|Elimelech died, and Naomi remained with her two sons.|a note"}));
    EXPECT_EQ(BibleVerse(2), CString(u"Two blanks zorbl"));
    EXPECT_EQ(BibleVerse(3), CString(u"Elimelech died, unchecked"));
    CString notes, fonts;
    m_doc->GetVerseNotes(8, 1, 2, FALSE, notes, fonts);
    // The two blanks in front are stored but not shown: the editor was handed the note without
    // them.
    EXPECT_EQ(notes, CString(u"  a note"));
    EXPECT_EQ(m_doc->GetAnalysisReference(), CString(u"8|1|3"));
    EXPECT_TRUE(m_script.MessageTexts().empty());
    EXPECT_EQ(m_doc->CurrentSourceTextType, 4);

    // Cancel in the word check keeps the verse as the person left it.
    m_shown.clear();
    // The cancelled run left off at 1:3, so the reference dialog must now offer that verse.
    AnswerReference(3);
    AnswerEditor(u"zorbl here", IDOK);
    // zorbl is asked about again, since the earlier answer changed the text and did not make the
    // word known. This cancel saves "zorbl here" and still moves on, so the last editor stands at
    // 1:4, which is the place kept.
    m_script.OnDialogOnce<CTargetSyntacticCategoryDlg>(
        [](CTargetSyntacticCategoryDlg& dlg) { CTestScript::Click(dlg, IDCANCEL); });
    AnswerEditor(CString(), IDCANCEL);
    Click(*view, V::IDC_EDIT_DUVU_ZUZODIV_INTO_ZARNESE);
    EXPECT_EQ(BibleVerse(3), CString(u"zorbl here"));
    EXPECT_EQ(m_doc->GetAnalysisReference(), CString(u"8|1|4"));
    EXPECT_EQ(view->CurrentReference, CString(u"Ruth 1:4"));
}

// ---- The word rules the tools share ----------------------------------------

TEST(DuvuZuzodivWords, PronounsAreMarkedAndQuotationMarksSpacedInTheFirstDraft)
{
    // Whole words are put in parentheses with their case kept and punctuation left outside, so
    // "I," becomes "(I),". Two blanks between words are kept. An opening single mark becomes a
    // backquote with a blank on both sides, even at the start of the text.
    const struct {
        const char16_t* original;
        const char16_t* draft;
    } cases[] = {
        {u"He saw her with them.", u"(He) saw (her) with (them)."},
        {u"You  and I, truly?", u"(You)  and (I), truly?"},
        {u"He said \u2018go.\u2019 Then", u"(He) said ` go \".Then"},
        {u"\u2018It", u" ` (It)"},
        {u"", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTesselFilesToMDB::MarkPronouns(c.original), CString(c.draft)) << CString(c.original).ToUtf8();
}

TEST(DuvuZuzodivWords, ScanWordsAreCleanedAndLookedUpByTheirWholeKey)
{
    // Marks are taken off both ends of a word, several in a row if need be, so x followed by an
    // apostrophe and a comma gives x. A final 's goes too, so Naomi's is looked up as Naomi, and
    // runs of blanks yield no empty words.
    EXPECT_EQ(DuvuZuzodivWords::ScanWords(u"  \"zorbl.' Naomi's  end, \"quoted\" x',  "),
        (std::vector<CString>{u"zorbl", u"Naomi", u"end", u"quoted", u"x"}));
    // A lone quotation mark, stop or "'s" is no word to ask about.
    EXPECT_EQ(DuvuZuzodivWords::ScanWords(u"He said \" . 's go"), (std::vector<CString>{u"He", u"said", u"go"}));
    // A form must be closed by a bar, which is why half is not known, and wen does not match the
    // start of went. Case is ignored, in the entries as in the extra list where The is found.
    // go|went passes as a run of two whole forms.
    const CDuvuZuzodivVocabulary words({u"go|went|gone|", u"Elimelech|", u"half"}, u"|the|");
    const struct {
        const char16_t* word;
        bool known;
    } cases[] = {{u"The", true}, {u"went", true}, {u"GONE", true}, {u"elimelech", true}, {u"wen", false},
        {u"half", false}, {u"go|went", true}, {u"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(words.IsKnown(c.word) != FALSE, c.known) << CString(c.word).ToUtf8();
    // The empty string passes, while an accented letter does not count as alphanumeric.
    EXPECT_TRUE(CTesselFilesToMDB::IsAlphanumeric(u""));
    EXPECT_FALSE(CTesselFilesToMDB::IsAlphanumeric(u"\u00E9"));
}

}  // namespace ZARN_UNITY_ID
}  // namespace
