// The source-data tools that read book files, move English Bible verses and
// export the ontology, each run from its button (hidden buttons by their
// command) on small files written here.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <memory>

#include "docshared/NewWordDlg.h"
#include "docshared/StartEndBookDlg.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "import/SourceData/OntologyText.h"
#include "platform/afx/TextFile.h"
#include "tests/import/SourceData/SourceDataViewFixture.h"

namespace {
namespace ZARN_UNITY_ID {

using namespace SourceDataViewFixture;

const char* const kVerseFields = "  ID Counter\n  Verse Memo\n  AnalyzedVerse Memo\n  KJV Memo\n  Comments Memo\n"
                                 "  Reference Text(255)\n  Notes Memo\n  NoteFonts Memo\n";

class SourceDataToolsTest : public SourceDataViewTest {
protected:
    void SetUp() override
    {
        SourceDataViewTest::SetUp();
        // The settings of an installation of its own.
        m_app = std::make_unique<CWinApp>(u"zarn");
        m_app->SetProfilePath(m_folder.Path() + u"/zarn.settings");
        m_sources = CString::FromUtf8(m_dir.path().toStdString().c_str());
    }
    void TearDown() override
    {
        SourceDataViewTest::TearDown();
        m_app.reset();
    }
    // A database with one book table of `rows` rows whose Verse and KJV are "old".
    void WriteBook(const char* database, const CString& book, int rows)
    {
        std::string text = std::string("database \"") + database + "\"\ntable \""
            + CQM1Doc::NormaliseTableName(book).ToUtf8() + "\"\n" + kVerseFields + "  rows Verse, KJV\n";
        for (int i = 0; i < rows; ++i)
            text += "    \"old\", \"old\"\n";
        m_folder.Write(text);
    }
    void WriteSource(const CString& relative, const CString& text)
    {
        const CString path = m_sources + u"/" + relative;
        std::filesystem::create_directories(std::filesystem::path(path.ToUtf8()).parent_path());
        ASSERT_TRUE(AfxWriteTextFile(path, text, CTextFile::encodingUtf16));
    }
    CString Stored(int book, int chapter, int verse, int type, BOOL plain = TRUE)
    {
        CString text;
        m_doc->GetSourceVerse(text, book, chapter, verse, type, plain);
        return text;
    }
    // Clicks a button whose control the form keeps hidden, as its command arrives.
    void ClickHidden(V& view, int id)
    {
        ASSERT_FALSE(view.GetDlgItem(id)->IsWindowVisible());
        view.GetDlgItem(id)->ShowWindow(SW_SHOW);
        Click(view, id);
        view.GetDlgItem(id)->ShowWindow(SW_HIDE);
    }

    std::unique_ptr<CWinApp> m_app;
    QTemporaryDir m_dir;
    CString m_sources;
};

// Word n of a verse in a tagged Greek book: its reference and record lines.
CString TaggedWord(int chapter, int verse, int word, const char16_t* surface, const char16_t* tag)
{
    CString line;
    line.Format(u"\\rf 17-%03d-%03d-%03d~\r\n", chapter, verse, word);
    return line + u"\\wd " + surface + u"\r\n\\wu x\r\n\\tg " + tag + u"\r\n\\lu " + surface + u"\r\n\\eg gloss\r\n";
}

TEST_F(SourceDataToolsTest, ConvertTesselFilesReadsEveryChapterOfTheBooksInTheChosenFolder)
{
    V* view = OpenView();
    ASSERT_NE(view, nullptr);
    const int titus = CReferenceUtils::GetBookNumber(GreekNewTestament, u"Titus");
    WriteBook("GreekNT.mdb", u"Titus", 46);
    WriteSource(u"Surface/Titus.Tes", TaggedWord(1, 1, 1, u"Paulos", u"N-NSM") + TaggedWord(1, 1, 2, u"doulos", u"T-NSM")
        + TaggedWord(2, 1, 1, u"su", u"P-2NS") + TaggedWord(3, 15, 1, u"aspazontai", u"V-PNI-3P"));
    view->SourceTextType = GreekNewTestament;

    // No folder yet: asked for, and Cancel converts nothing.
    m_script.CancelFileDialog();
    ClickHidden(*view, V::IDC_CONVERT_TESSEL_FILES);
    EXPECT_EQ(Stored(titus, 1, 1, GreekNewTestament), CString(u"old"));

    m_script.AnswerFileDialog(m_sources);
    m_script.AnswerMessageBox(IDOK);
    ClickHidden(*view, V::IDC_CONVERT_TESSEL_FILES);
    EXPECT_EQ(Stored(titus, 1, 1, GreekNewTestament),
        CString(u"~\\wd Paulos~\\wu x~\\tg N-1ANSM~\\lu Paulos~\\eg gloss~\\wd doulos~\\wu x~\\tg T-NSM~\\lu doulos"
                u"~\\eg gloss~!!!!!!!!!!"));
    EXPECT_EQ(Stored(titus, 2, 1, GreekNewTestament),
        CString(u"~\\wd su~\\wu x~\\tg P-A-2NS~\\lu su~\\eg gloss~!!!!!!!!!!"));
    EXPECT_EQ(Stored(titus, 3, 15, GreekNewTestament),
        CString(u"~\\wd aspazontai~\\wu x~\\tg V-1A-PNI-3P~\\lu aspazontai~\\eg gloss~!!!!!!!!!!"));
    EXPECT_EQ(Stored(titus, 1, 2, GreekNewTestament), CString(u"!!!!!!!!!!"));
    EXPECT_EQ(view->CurrentReference, CString(u"Titus 3:15"));
    // One box names the books without a file, whatever the number of verses.
    ASSERT_EQ(m_script.Messages().size(), 1u);
    EXPECT_EQ(m_script.Messages()[0].text.Find(u"These book files couldn't be opened"), 0);
    EXPECT_NE(m_script.Messages()[0].text.Find(m_sources + u"/Surface/Matthew.Tes"), -1);
    EXPECT_EQ(m_script.Messages()[0].text.Find(u"Titus.Tes"), -1);

    // The folder is kept: the next run asks for nothing.
    m_script.ClearMessages();
    const std::size_t asked = m_script.FileRequests().size();
    m_script.AnswerMessageBox(IDOK);
    ClickHidden(*view, V::IDC_CONVERT_TESSEL_FILES);
    EXPECT_EQ(m_script.FileRequests().size(), asked);
    EXPECT_EQ(m_app->GetProfileString(u"Source Data", u"Source Files Folder"), m_sources);
}

TEST_F(SourceDataToolsTest, ConvertTesselFilesOfAFolderWithoutBookFilesAsksForTheFolderAgain)
{
    V* view = OpenView();
    ASSERT_NE(view, nullptr);
    m_app->WriteProfileString(u"Source Data", u"Source Files Folder", m_sources);
    view->SourceTextType = GreekNewTestament;
    m_script.AnswerMessageBox(IDOK);
    ClickHidden(*view, V::IDC_CONVERT_TESSEL_FILES);
    ASSERT_EQ(m_script.Messages().size(), 1u);
    EXPECT_EQ(m_script.Messages()[0].text.Find(u"No book file could be opened in " + m_sources), 0);
    EXPECT_TRUE(m_app->GetProfileString(u"Source Data", u"Source Files Folder").IsEmpty());
}

TEST_F(SourceDataToolsTest, ConvertTesselFilesOfTheHebrewTextReadsBhsVersesByChapter)
{
    V* view = OpenView();
    ASSERT_NE(view, nullptr);
    const int ruth = CReferenceUtils::GetBookNumber(HebrewOldTestament, u"Ruth");
    WriteBook("HebrewOT.mdb", u"Ruth", 85);
    const CString word = CString(u"wayhi\uFFEDhyh\uFFEBVqw3ms\uFFEBx");
    const CString other = CString(u"bime\uFFEDyom\uFFEBNcmp\uFFEBx");
    // Chapter 2 starts where the verse numbers start again.
    WriteSource(u"BHS/Ruth.txt", u"1 " + word + u"#\r\n2 " + other + u"#\r\n1 " + other + u"#\r\n");
    m_app->WriteProfileString(u"Source Data", u"Source Files Folder", m_sources);
    view->SourceTextType = HebrewOldTestament;
    m_script.AnswerMessageBox(IDOK);
    ClickHidden(*view, V::IDC_CONVERT_TESSEL_FILES);
    EXPECT_EQ(Stored(ruth, 1, 1, HebrewOldTestament),
        CString(u"~\\wd wayhi~\\tg V-1A103sqiIAP00~\\lu hyh~||||||||||"));
    EXPECT_EQ(Stored(ruth, 2, 1, HebrewOldTestament), CString(u"~\\wd bime~\\tg N-1ApADR~\\lu yom~||||||||||"));
    EXPECT_EQ(Stored(ruth, 1, 3, HebrewOldTestament), CString(u"~||||||||||"));
}

TEST_F(SourceDataToolsTest, ConvertKjvFilesFillsTheBooksWithAFileAndLeavesTheOthers)
{
    V* view = OpenView();
    ASSERT_NE(view, nullptr);
    m_app->WriteProfileString(u"Source Data", u"Source Files Folder", m_sources);
    const int ruth = CReferenceUtils::GetBookNumber(EnglishBible, u"Ruth");
    CString before;
    m_doc->GetKJVVerseText(before, ruth, 1, 1, FALSE);

    // Ruth without its file: named once, its KJV texts kept.
    WriteSource(u"KJV/Genesis.txt", u" 1.1\"> 1.1 In the beginning\r\n");
    m_script.AnswerMessageBox(IDOK);
    ClickHidden(*view, V::IDC_CONVERT_KJV_FILES);
    ASSERT_EQ(m_script.Messages().size(), 1u);
    EXPECT_NE(m_script.Messages()[0].text.Find(m_sources + u"/KJV/Ruth.txt"), -1);
    CString text;
    m_doc->GetKJVVerseText(text, ruth, 1, 1, FALSE);
    EXPECT_EQ(text, before);

    WriteSource(u"KJV/Ruth.txt", u" 1.2\"> 1.2 And the name of the man\r\n 1.1\"> 1.1 Now it came to pass\r\n");
    m_script.ClearMessages();
    m_script.AnswerMessageBox(IDOK);
    ClickHidden(*view, V::IDC_CONVERT_KJV_FILES);
    m_doc->GetKJVVerseText(text, ruth, 1, 1, FALSE);
    EXPECT_EQ(text, CString(u"Ruth 1:1 Now it came to pass"));
    m_doc->GetKJVVerseText(text, ruth, 1, 2, FALSE);
    EXPECT_EQ(text, CString(u"Ruth 1:2 And the name of the man"));
    ASSERT_EQ(m_script.Messages().size(), 1u);
    EXPECT_EQ(m_script.Messages()[0].text.Find(m_sources + u"/KJV/Ruth.txt"), -1);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
