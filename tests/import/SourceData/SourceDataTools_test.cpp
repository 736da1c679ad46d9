// The source-data tools that read book files, move English Bible verses and
// export the ontology, each run from its button (hidden buttons by their
// command) on small files written here.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTextEdit>
#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "docshared/NewWordDlg.h"
#include "document/RecordsetValues.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "docshared/StartEndBookDlg.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "import/SourceData/OntologyText.h"
#include "platform/afx/TextFile.h"
#include "platform/dao/DaoConnection.h"
#include "tests/import/SourceData/SourceDataViewFixture.h"
#include "tests/support/KilledChild.h"
#include "tests/support/PaintWatch.h"

namespace {
namespace ZARN_UNITY_ID {

using V = CTesselFilesToMDB;

const char* const kVerseFields = "  ID Counter\n  Verse Memo\n  AnalyzedVerse Memo\n  KJV Memo\n  Comments Memo\n"
                                 "  Reference Text(255)\n  Notes Memo\n  NoteFonts Memo\n";

class SourceDataToolsTest : public SourceDataViewFixture {
protected:
    void SetUp() override
    {
        SourceDataViewFixture::SetUp();
        RegisterSourceDataWindows();
        // The settings of an installation of its own.
        m_app = std::make_unique<CWinApp>(u"zarn");
        m_app->SetProfilePath(m_folder.Path() + u"/zarn.settings");
        m_sources = CString::FromUtf8(m_dir.path().toStdString().c_str());
    }
    void TearDown() override
    {
        SourceDataViewFixture::TearDown();
        m_app.reset();
    }
    // A database with book tables of so many rows whose Verse and KJV are "old".
    void WriteBooks(const char* database, std::initializer_list<std::pair<CString, int>> books)
    {
        std::string text = std::string("database \"") + database + "\"\n";
        for (const auto& [book, rows] : books) {
            text += "table \"" + CQM1Doc::NormaliseTableName(book).ToUtf8() + "\"\n" + kVerseFields
                + "  rows Verse, KJV\n";
            for (int i = 0; i < rows; ++i)
                text += "    \"old\", \"old\"\n";
        }
        m_folder.Write(text);
    }
    void WriteBook(const char* database, const CString& book, int rows) { WriteBooks(database, {{book, rows}}); }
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

    // Convert Tessel Files run on one book file in the kept folder of the
    // source files, with the view on the given source text.
    void ConvertBookFile(V& view, const CString& relative, const CString& text, int sourceTextType)
    {
        WriteSource(relative, text);
        m_app->WriteProfileString(u"Source Data", u"Source Files Folder", m_sources);
        view.SourceTextType = sourceTextType;
        m_script.AnswerMessageBox(IDOK);
        ClickHidden(view, V::IDC_CONVERT_TESSEL_FILES);
    }

    std::unique_ptr<CWinApp> m_app;
    QTemporaryDir m_dir;
    CString m_sources;
};

// Word n of a verse in a tagged Greek book (Matthew's unless another is
// named): its reference and record lines.
CString TaggedWord(int chapter, int verse, int word, const char16_t* surface, const char16_t* tag, int book = 1)
{
    CString line;
    line.Format(u"\\rf %02d-%03d-%03d-%03d~\r\n", book, chapter, verse, word);
    return line + u"\\wd " + surface + u"\r\n\\wu x\r\n\\tg " + tag + u"\r\n\\lu " + surface + u"\r\n\\eg gloss\r\n";
}

// The conversion covers the first chapter of the first book: Matthew 1.
// The rest of Matthew and the other books keep what they hold, whatever
// their files give.
TEST_F(SourceDataToolsTest, ConvertTesselFilesConvertsTheFirstChapterOfTheFirstBookInTheChosenFolder)
{
    V* view = OpenView();
    ASSERT_NE(view, nullptr);
    const int matthew = CReferenceUtils::GetBookNumber(GreekNewTestament, u"Matthew");
    const int titus = CReferenceUtils::GetBookNumber(GreekNewTestament, u"Titus");
    ASSERT_EQ(matthew, 1);
    const int verses = CReferenceUtils::GetVerseCount(matthew, 1, GreekNewTestament, m_doc.get());
    WriteBooks("GreekNT.mdb", {{u"Matthew", verses + 5}, {u"Titus", 46}});
    WriteSource(u"Surface/Matthew.Tes", TaggedWord(1, 1, 1, u"Paulos", u"N-NSM") + TaggedWord(1, 1, 2, u"doulos", u"T-NSM")
        + TaggedWord(1, verses, 1, u"su", u"P-2NS") + TaggedWord(2, 1, 1, u"aspazontai", u"V-PNI-3P"));
    WriteSource(u"Surface/Titus.Tes", TaggedWord(1, 1, 1, u"Paulos", u"N-NSM", titus));
    view->SourceTextType = GreekNewTestament;

    // No folder yet: asked for, and Cancel converts nothing.
    m_script.CancelFileDialog();
    ClickHidden(*view, V::IDC_CONVERT_TESSEL_FILES);
    EXPECT_EQ(Stored(matthew, 1, 1, GreekNewTestament), CString(u"old"));

    // Each verse is shown in "Current Verse:" and its text in the display
    // while the tool runs, before the next verse is read.
    const CString last = u"Matthew 1:" + CString::FromUtf8(std::to_string(verses));
    std::vector<std::pair<CString, CString>> shown;
    bool pictured = false;
    {
        PaintWatch watch(view->TextDisplay.GetWidget(), [&] {
            CString reference, text;
            view->CurrentReferenceEdit.GetWindowText(reference);
            view->TextDisplay.GetWindowText(text);
            if (shown.empty() || shown.back().first != reference)
                shown.emplace_back(reference, text);
        });
        // The picture is taken as the display takes the verse's text, outside
        // any painting.
        auto* display = qobject_cast<QTextEdit*>(view->TextDisplay.GetWidget());
        ASSERT_NE(display, nullptr);
        const QMetaObject::Connection taken = QObject::connect(display, &QTextEdit::textChanged, [&] {
            CString reference;
            view->CurrentReferenceEdit.GetWindowText(reference);
            if (reference == last && !display->toPlainText().isEmpty() && !pictured) {
                pictured = true;
                EXPECT_TRUE(CTestScript::SaveScreenshot(
                    *view, CTestEnvironment::OutputFolder() + u"/sourcedata/tessel-running.png"));
            }
        });
        m_script.AnswerFileDialog(m_sources);
        m_script.AnswerMessageBox(IDOK);
        ClickHidden(*view, V::IDC_CONVERT_TESSEL_FILES);
        QObject::disconnect(taken);
    }
    EXPECT_TRUE(pictured);
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(verses));  // the verses of Matthew 1, one by one
    EXPECT_EQ(shown[0], std::make_pair(CString(u"Matthew 1:1"), Stored(matthew, 1, 1, GreekNewTestament)));
    EXPECT_EQ(shown[1], std::make_pair(CString(u"Matthew 1:2"), CString(u"!!!!!!!!!!")));
    EXPECT_EQ(shown.back(), std::make_pair(last, Stored(matthew, 1, verses, GreekNewTestament)));
    EXPECT_EQ(Stored(matthew, 1, 1, GreekNewTestament),
        CString(u"~\\wd Paulos~\\wu x~\\tg N-1ANSM~\\lu Paulos~\\eg gloss~\\wd doulos~\\wu x~\\tg T-NSM~\\lu doulos"
                u"~\\eg gloss~!!!!!!!!!!"));
    EXPECT_EQ(Stored(matthew, 1, verses, GreekNewTestament),
        CString(u"~\\wd su~\\wu x~\\tg P-A-2NS~\\lu su~\\eg gloss~!!!!!!!!!!"));
    // A verse the file lacks keeps the verse stored for it; chapter 2 and
    // the other books are not converted.
    EXPECT_EQ(Stored(matthew, 1, 2, GreekNewTestament), CString(u"old"));
    EXPECT_EQ(Stored(matthew, 2, 1, GreekNewTestament), CString(u"old"));
    EXPECT_EQ(Stored(titus, 1, 1, GreekNewTestament), CString(u"old"));
    EXPECT_EQ(view->CurrentReference, last);
    EXPECT_TRUE(CTestScript::SaveScreenshot(*view, CTestEnvironment::OutputFolder() + u"/sourcedata/tessel-end.png"));
    // One box, naming the verses of the chapter the file lacks.
    ASSERT_EQ(m_script.Messages().size(), 1u);
    EXPECT_EQ(m_script.Messages()[0].text, CString::FromUtf8(std::to_string(verses - 2))
        + u" verses of Matthew are not in its book file, so the texts stored for them were kept.");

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

// Genesis 1 from its BHS file, where chapter 2 starts as the verse numbers
// start again; chapter 2 and the other books are not converted.
TEST_F(SourceDataToolsTest, ConvertTesselFilesOfTheHebrewTextReadsTheBhsVersesOfGenesis1)
{
    V* view = OpenView();
    ASSERT_NE(view, nullptr);
    const int genesis = CReferenceUtils::GetBookNumber(HebrewOldTestament, u"Genesis");
    const int ruth = CReferenceUtils::GetBookNumber(HebrewOldTestament, u"Ruth");
    ASSERT_EQ(genesis, 1);
    WriteBooks("HebrewOT.mdb", {{u"Genesis", 56}, {u"Ruth", 85}});
    const CString word = CString(u"wayhi\uFFEDhyh\uFFEBVqw3ms\uFFEBx");
    const CString other = CString(u"bime\uFFEDyom\uFFEBNcmp\uFFEBx");
    const CString lines = u"1 " + word + u"#\r\n2 " + other + u"#\r\n1 " + other + u"#\r\n";
    WriteSource(u"BHS/Ruth.txt", lines);
    ConvertBookFile(*view, u"BHS/Genesis.txt", lines, HebrewOldTestament);
    EXPECT_EQ(Stored(genesis, 1, 1, HebrewOldTestament),
        CString(u"~\\wd wayhi~\\tg V-1A103sqiIAP00~\\lu hyh~||||||||||"));
    EXPECT_EQ(Stored(genesis, 1, 2, HebrewOldTestament), CString(u"~\\wd bime~\\tg N-1ApADR~\\lu yom~||||||||||"));
    EXPECT_EQ(Stored(genesis, 1, 3, HebrewOldTestament), CString(u"old"));
    EXPECT_EQ(Stored(genesis, 2, 1, HebrewOldTestament), CString(u"old"));
    EXPECT_EQ(Stored(ruth, 1, 1, HebrewOldTestament), CString(u"old"));
}

TEST_F(SourceDataToolsTest, ConvertTesselFilesNamesTheChapterTheTaggedFileLacksOnce)
{
    V* view = OpenView();
    ASSERT_NE(view, nullptr);
    const int matthew = CReferenceUtils::GetBookNumber(GreekNewTestament, u"Matthew");
    WriteBook("GreekNT.mdb", u"Matthew", 48);
    ConvertBookFile(*view, u"Surface/Matthew.Tes", TaggedWord(2, 1, 1, u"su", u"P-2NS"), GreekNewTestament);
    ASSERT_EQ(m_script.Messages().size(), 1u);
    const CString& shown = m_script.Messages()[0].text;
    // The chapter, then the line the search stopped at: the first reference
    // line of the chapter after it.
    const int named = shown.Find(u"Chapter Matthew 1:1 couldn't be found.");
    EXPECT_NE(named, -1) << shown.ToUtf8();
    EXPECT_GT(shown.Find(u"\\rf 01-002-001-001~"), named) << shown.ToUtf8();
    // Once for the chapter, not for each of its verses.
    EXPECT_EQ(shown.Find(u"Matthew 1:2"), -1);
    EXPECT_EQ(shown.Find(u"couldn't be found.", shown.Find(u"couldn't be found.") + 1), -1);
    EXPECT_EQ(shown.Find(u"\\rf", shown.Find(u"\\rf") + 1), -1);
    EXPECT_EQ(Stored(matthew, 1, 1, GreekNewTestament), CString(u"old"));
    EXPECT_EQ(Stored(matthew, 2, 1, GreekNewTestament), CString(u"old"));
}

TEST_F(SourceDataToolsTest, ConvertTesselFilesShowsAHebrewVerseAsTheBhsFileGivesIt)
{
    V* view = OpenView();
    ASSERT_NE(view, nullptr);
    const int genesis = CReferenceUtils::GetBookNumber(HebrewOldTestament, u"Genesis");
    WriteBook("HebrewOT.mdb", u"Genesis", 56);
    const CString word = CString(u"wayhi\uFFEDhyh\uFFEBVqw3ms\uFFEB");
    // The whole of chapter 1, whose last verse is the one left in the
    // display, then a verse of chapter 2, which is not read.
    const int verses = CReferenceUtils::GetVerseCount(genesis, 1, HebrewOldTestament, m_doc.get());
    CString text;
    for (int verse = 1; verse <= verses; ++verse) {
        CString line;
        line.Format(u"%d %sx#\r\n", verse, static_cast<LPCTSTR>(word));
        text += line;
    }
    text += u"1 bime\uFFEDyom\uFFEBNcmp\uFFEBx#\r\n";
    // Every verse of the chapter is in the file: nothing to say.
    WriteSource(u"BHS/Genesis.txt", text);
    m_app->WriteProfileString(u"Source Data", u"Source Files Folder", m_sources);
    view->SourceTextType = HebrewOldTestament;
    ClickHidden(*view, V::IDC_CONVERT_TESSEL_FILES);
    EXPECT_TRUE(m_script.Messages().empty());
    CString displayed;
    view->TextDisplay.GetWindowText(displayed);
    EXPECT_EQ(displayed, word + u"x");
    EXPECT_EQ(Stored(genesis, 1, verses, HebrewOldTestament), CString(u"~\\wd wayhi~\\tg V-1A103sqiIAP00~\\lu hyh~||||||||||"));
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

    // A line far longer than a line buffer of the old tools is read whole.
    const CString longVerse = u"Now it came to pass " + CString(std::u16string(3000, u'x'));
    WriteSource(u"KJV/Ruth.txt", u" 1.2\"> 1.2 And the name of the man\r\n 1.1\"> 1.1 " + longVerse + u"\r\n");
    m_script.ClearMessages();
    m_script.AnswerMessageBox(IDOK);
    ClickHidden(*view, V::IDC_CONVERT_KJV_FILES);
    m_doc->GetKJVVerseText(text, ruth, 1, 1, FALSE);
    EXPECT_EQ(text, u"Ruth 1:1 " + longVerse);
    m_doc->GetKJVVerseText(text, ruth, 1, 2, FALSE);
    EXPECT_EQ(text, CString(u"Ruth 1:2 And the name of the man"));
    ASSERT_EQ(m_script.Messages().size(), 1u);
    EXPECT_EQ(m_script.Messages()[0].text.Find(m_sources + u"/KJV/Ruth.txt"), -1);
}

// Book files saved as UTF-8 without a mark are read as UTF-8 by every
// reader that expects UTF-16; a file that is neither is refused by name;
// and a verse a file does not hold keeps what is stored for it, said once.
TEST_F(SourceDataToolsTest, BookFilesInUtf8AreReadAndAVerseTheFileLacksKeepsItsText)
{
    V* view = OpenView();
    ASSERT_NE(view, nullptr);
    m_app->WriteProfileString(u"Source Data", u"Source Files Folder", m_sources);
    const auto writeBytes = [&](const CString& relative, const std::string& bytes) {
        const std::filesystem::path path((m_sources + u"/" + relative).ToUtf8());
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    };
    // The verses as stored, read through a connection of their own.
    const auto storedAfresh = [&](const char* database, const char* table) {
        return killed_child::Query((m_folder.Path() + u"/" + CString::FromUtf8(database)).ToUtf8(),
            (std::string("SELECT Verse FROM \"") + table + "\" ORDER BY ID LIMIT 3").c_str());
    };
    const auto convert = [&](int sourceTextType, int button) {
        m_script.ClearMessages();
        view->SourceTextType = sourceTextType;
        m_script.AnswerMessageBox(IDOK);
        ClickHidden(*view, button);
    };
    const auto keptMessage = [](const char* book, int kept) {
        return CString::FromUtf8(std::to_string(kept)) + u" verses of " + CString::FromUtf8(book)
            + u" are not in its book file, so the texts stored for them were kept.";
    };

    // Hebrew: two verses of Genesis 1; the rest of the chapter keeps "old".
    WriteBook("HebrewOT.mdb", u"Genesis", 56);
    const CString word = CString(u"wayhi\uFFEDhyh\uFFEBVqw3ms\uFFEBx");
    writeBytes(u"BHS/Genesis.txt", (u"1 " + word + u"#\r\n2 " + word + u"#\r\n").ToUtf8());
    convert(HebrewOldTestament, V::IDC_CONVERT_TESSEL_FILES);
    EXPECT_EQ(storedAfresh("HebrewOT.mdb", "Genesis"),
        "~\\wd wayhi~\\tg V-1A103sqiIAP00~\\lu hyh~||||||||||\n"
        "~\\wd wayhi~\\tg V-1A103sqiIAP00~\\lu hyh~||||||||||\nold\n");
    ASSERT_EQ(m_script.Messages().size(), 1u);
    EXPECT_NE(m_script.Messages()[0].text.Find(keptMessage("Genesis", 29)), -1) << m_script.Messages()[0].text.ToUtf8();

    // Greek: the chapter is found and no verse is overwritten with nothing.
    WriteBook("GreekNT.mdb", u"Matthew", 48);
    writeBytes(u"Surface/Matthew.Tes",
        (TaggedWord(1, 1, 1, u"Paulos", u"N-NSM") + TaggedWord(1, 2, 1, u"ep", u"P-G")).ToUtf8());
    convert(GreekNewTestament, V::IDC_CONVERT_TESSEL_FILES);
    EXPECT_EQ(storedAfresh("GreekNT.mdb", "Matthew"),
        "~\\wd Paulos~\\wu x~\\tg N-1ANSM~\\lu Paulos~\\eg gloss~!!!!!!!!!!\n"
        "~\\wd ep~\\wu x~\\tg P-A-G~\\lu ep~\\eg gloss~!!!!!!!!!!\nold\n");
    ASSERT_EQ(m_script.Messages().size(), 1u);
    EXPECT_EQ(m_script.Messages()[0].text.Find(u"Chapter Matthew 1:1 couldn't be found."), -1)
        << m_script.Messages()[0].text.ToUtf8();
    EXPECT_NE(m_script.Messages()[0].text.Find(keptMessage("Matthew", 23)), -1) << m_script.Messages()[0].text.ToUtf8();

    // KJV: a UTF-8 line is read; the verses it lacks keep their English.
    const int englishRuth = CReferenceUtils::GetBookNumber(EnglishBible, u"Ruth");
    CString before2;
    m_doc->GetKJVVerseText(before2, englishRuth, 1, 2, FALSE);
    writeBytes(u"KJV/Ruth.txt", " 1.1\"> 1.1 Now it came to pass, caf\xC3\xA9.\r\n");
    convert(m_doc->CurrentSourceTextType, V::IDC_CONVERT_KJV_FILES);
    CString text;
    m_doc->GetKJVVerseText(text, englishRuth, 1, 1, FALSE);
    EXPECT_EQ(text, u"Ruth 1:1 Now it came to pass, caf\u00e9.");
    m_doc->GetKJVVerseText(text, englishRuth, 1, 2, FALSE);
    EXPECT_EQ(text, before2);
    EXPECT_FALSE(before2 == u"Ruth 1:2 ");

    // Neither UTF-8 nor UTF-16 (an odd number of bytes): refused, Genesis kept.
    writeBytes(u"BHS/Genesis.txt", "1 caf\xE9\n");
    convert(HebrewOldTestament, V::IDC_CONVERT_TESSEL_FILES);
    ASSERT_EQ(m_script.Messages().size(), 1u);
    EXPECT_NE(m_script.Messages()[0].text.Find(u"The file " + m_sources + u"/BHS/Genesis.txt cannot be read as text, "
                                               u"so nothing was read from it."), -1)
        << m_script.Messages()[0].text.ToUtf8();
    EXPECT_EQ(storedAfresh("HebrewOT.mdb", "Genesis").substr(0, 20), "~\\wd wayhi~\\tg V-1A1");
}

TEST_F(SourceDataToolsTest, ExportAndImportSrRestoreTheVersesAndNameWhatTheyCannotCarry)
{
    V* view = OpenView();
    ASSERT_NE(view, nullptr);
    const int ruth = CReferenceUtils::GetBookNumber(EnglishBible, u"Ruth");
    m_doc->SaveAnalyzedVerse(ruth, 1, 2, EnglishBible, u"~\\wd a~|~b", FALSE);
    const CString verse1 = Stored(ruth, 1, 1, EnglishBible), analysis1 = Stored(ruth, 1, 1, EnglishBible, FALSE);
    const CString verse3 = Stored(ruth, 1, 3, EnglishBible);
    const CString path = m_sources + u"/ruth.sr";

    AnswerRuthRange(m_script, 3, false);
    m_script.AnswerFileDialog(path);
    m_script.AnswerMessageBox(IDOK);
    ClickHidden(*view, V::IDC_EXPORT_SR);
    ASSERT_EQ(m_script.Messages().size(), 1u);
    EXPECT_EQ(m_script.Messages()[0].text, CString(u"Ruth 1:2 holds \"~|~\" or a line break and was not exported."));
    EXPECT_EQ(m_script.FileRequests().back().filter,
        CString(u"Semantic Representation Files (*.sr)|*.sr|All Files (*.*)|*.*||"));
    CString written;
    ASSERT_TRUE(AfxReadTextFile(path, written, CTextFile::encodingUtf16));
    EXPECT_EQ(written, u"Ruth 1:1~|~" + verse1 + u"~|~" + analysis1 + u"\r\n\r\nRuth 1:3~|~" + verse3 + u"~|~"
        + Stored(ruth, 1, 3, EnglishBible, FALSE) + u"\r\n\r\n");

    // Changed verses come back from the file; a record of an unknown book is named.
    m_doc->SaveAnalyzedVerse(ruth, 1, 1, EnglishBible, u"changed", TRUE);
    m_doc->SaveAnalyzedVerse(ruth, 1, 1, EnglishBible, u"changed", FALSE);
    ASSERT_TRUE(AfxWriteTextFile(path, written + u"Zarn 1:1~|~a~|~b\r\n\r\n", CTextFile::encodingUtf16));
    m_script.ClearMessages();
    m_script.AnswerFileDialog(path);
    m_script.AnswerMessageBox(IDOK);
    ClickHidden(*view, V::IDC_IMPORT_SR);
    EXPECT_EQ(Stored(ruth, 1, 1, EnglishBible), verse1);
    EXPECT_EQ(Stored(ruth, 1, 1, EnglishBible, FALSE), analysis1);
    ASSERT_EQ(m_script.Messages().size(), 1u);
    EXPECT_EQ(m_script.Messages()[0].text,
        CString(u"These book names are not known, so their verses were not imported:\r\nZarn"));
    EXPECT_EQ(view->CurrentReference, CString(u"Ruth 1:3"));

    // Only on the English Bible.
    m_script.ClearMessages();
    view->SourceTextType = GreekNewTestament;
    m_script.AnswerMessageBox(IDOK);
    ClickHidden(*view, V::IDC_EXPORT_SR);
    ASSERT_EQ(m_script.Messages().size(), 1u);
    EXPECT_EQ(m_script.Messages()[0].text,
        CString(u"This export routine only works when the source text is English Bible."));
}

int RowCount(CQM1Doc& doc, const CString& database, const CString& table)
{
    if (!doc.OpenDatabase(database) || !doc.OpenTableRecordset(table))
        return -1;
    const int count = doc.CurrentRecordset->GetRecordCount();
    doc.CloseDatabase();
    return count;
}

// The (Roots, LN Gloss) rows of a table, in order.
std::vector<std::pair<CString, CString>> Rows(CQM1Doc& doc, const CString& database, const CString& table)
{
    std::vector<std::pair<CString, CString>> rows;
    if (!doc.OpenDatabase(database) || !doc.OpenTableRecordset(table))
        return rows;
    for (CDaoRecordset& rs = *doc.CurrentRecordset; !rs.IsEOF(); rs.MoveNext()) {
        const COleVariant root = rs.GetFieldValue(u"Roots"), gloss = rs.GetFieldValue(u"LN Gloss");
        rows.emplace_back(root.IsText() ? CString(root.bstrVal) : CString(),
            gloss.IsText() ? CString(gloss.bstrVal) : CString());
    }
    doc.CloseDatabase();
    return rows;
}

TEST_F(SourceDataToolsTest, BuildEnglishBibleMdbTwiceAddsEachReferenceRowOnce)
{
    V* view = OpenView();
    ASSERT_NE(view, nullptr);
    ClickHidden(*view, V::IDC_BUILD_ENGLISH_BIBLE_MDB);
    const int rows = RowCount(*m_doc, u"Bible", u"The_Bible_Miniseries");
    // One row per verse of the subtitle book that has its table.
    int verses = 0;
    for (int c = 1; c <= CReferenceUtils::GetChapterCount(1, VideoSubtitles); ++c)
        verses += CReferenceUtils::GetVerseCount(1, c, VideoSubtitles, m_doc.get());
    EXPECT_EQ(rows, verses);
    ClickHidden(*view, V::IDC_BUILD_ENGLISH_BIBLE_MDB);
    EXPECT_EQ(RowCount(*m_doc, u"Bible", u"The_Bible_Miniseries"), rows);
    EXPECT_TRUE(m_script.Messages().empty());
    EXPECT_EQ(view->SourceTextType, EnglishBible);
}

TEST_F(SourceDataToolsTest, QuorlsBibleCopiesTheDeliveredAnalysesAndKeepsWhatItHasNone)
{
    V* view = OpenView();
    ASSERT_NE(view, nullptr);
    const int ruth = CReferenceUtils::GetBookNumber(EnglishBible, u"Ruth");
    const CString kept = Stored(ruth, 1, 2, EnglishBible, FALSE);

    // Without "EnglishBible.new" nothing is read as empty and written.
    AnswerRuthRange(m_script, 2, false);
    m_script.AnswerMessageBox(IDOK);
    ClickHidden(*view, V::IDC_QUORLS_BIBLE_TO_ENGLISH_BIBLE);
    ASSERT_EQ(m_script.Messages().size(), 1u);
    EXPECT_NE(m_script.Messages()[0].text.Find(u"EnglishBible.new couldn't be found"), -1);
    EXPECT_EQ(Stored(ruth, 1, 2, EnglishBible, FALSE), kept);

    m_folder.CopyBuilt("Bible.mdb", "EnglishBible.new");
    m_doc->EnglishBibleDatabaseName = u"EnglishBible.new";
    m_doc->SaveAnalyzedVerse(ruth, 1, 1, EnglishBible, u"~\\wd delivered", FALSE);
    m_doc->SaveAnalyzedVerse(ruth, 1, 2, EnglishBible, u"", FALSE);
    m_doc->EnglishBibleDatabaseName = u"Bible.mdb";
    m_script.ClearMessages();
    AnswerRuthRange(m_script, 2, false);
    m_script.AnswerMessageBox(IDOK);
    ClickHidden(*view, V::IDC_QUORLS_BIBLE_TO_ENGLISH_BIBLE);
    EXPECT_EQ(Stored(ruth, 1, 1, EnglishBible, FALSE), CString(u"~\\wd delivered"));
    EXPECT_EQ(Stored(ruth, 1, 2, EnglishBible, FALSE), kept);
    ASSERT_EQ(m_script.Messages().size(), 1u);
    EXPECT_EQ(m_script.Messages()[0].text,
        CString(u"EnglishBible.new has no analysis for these verses, so they were left as they were:\r\nRuth 1:2"));
}

void AnswerVersion(CTestScript& script, const CString& version, int answer, const CString& current = u"1.0")
{
    script.OnDialogOnce<CNewWordDlg>([version, answer, current](CNewWordDlg& dlg) {
        EXPECT_EQ(dlg.Mode, 47);
        EXPECT_EQ(dlg.FontName, CString(u"Arial"));
        EXPECT_EQ(dlg.Text, current);
        dlg.Text = version;
        dlg.EndDialog(answer);
    });
}

TEST_F(SourceDataToolsTest, ExportOntologyWritesOntologyNewAndKeepsTheUserConcepts)
{
    V* view = OpenView();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(m_doc->AddSourceUserWord(1, u"zebu", u"humped cattle", u"2"), 1);
    m_doc->LoadSourceLexicons();
    const CString newOntology = m_folder.Path() + u"/Ontology.new";

    AnswerVersion(m_script, u"2.0", IDCANCEL);
    Click(*view, V::IDC_EXPORT_ONTOLOGY);
    EXPECT_FALSE(AfxFileExists(newOntology));
    EXPECT_EQ(RowCount(*m_doc, u"English", u"Source_UsersNouns"), 1);

    // Exported without a question; the project's own concepts stay its own
    // until the file is installed.
    AnswerVersion(m_script, u"2.0", IDOK);
    m_script.AnswerMessageBox(u"The ontology was successfully exported.  The new file is called 'Ontology.new'.", IDOK);
    Click(*view, V::IDC_EXPORT_ONTOLOGY);
    ASSERT_TRUE(AfxFileExists(newOntology));
    EXPECT_EQ(m_doc->ReadOntologyVersion(u"Ontology.new"), CString(u"2.0"));
    EXPECT_EQ(RowCount(*m_doc, u"Ontology.new", u"Nouns"), m_doc->GetSourceConceptCount(1));
    const auto nouns = Rows(*m_doc, u"Ontology.new", u"Nouns");
    EXPECT_NE(std::find(nouns.begin(), nouns.end(), std::make_pair(CString(u"zebu"), CString(u"humped cattle"))),
        nouns.end());
    CDaoDatabase::ReleaseAllConnections();
    EXPECT_EQ(RowCount(*m_doc, u"English", u"Source_UsersNouns"), 1);
    ASSERT_EQ(m_script.Messages().size(), 1u);

    // A second export replaces the file (the answer by text stands).
    AnswerVersion(m_script, u"2.1", IDOK);
    Click(*view, V::IDC_EXPORT_ONTOLOGY);
    EXPECT_EQ(m_doc->ReadOntologyVersion(u"Ontology.new"), CString(u"2.1"));
    EXPECT_EQ(m_script.MessageTexts().size(), 2u) << ::testing::PrintToString(m_script.MessageTexts());
}

// Exported with the version its box offers (the installed one) and installed
// at the next start here: the project's own concept stands as the ontology's,
// its mapping beside it, and its own row goes.
TEST_F(SourceDataToolsTest, AnExportedOntologyOfTheInstalledVersionTakesTheOwnConceptsWithTheirMappings)
{
    V* view = OpenView();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(m_doc->AddSourceUserWord(1, u"zebu", u"humped cattle", u"2"), 1);
    m_doc->LoadSourceLexicons();
    int zebu = -1;
    for (int i = 0; i < m_doc->GetSourceConceptCount(1); ++i)
        if (m_doc->SourceConceptNames[1][i] == u"zebu")
            zebu = i;
    ASSERT_GE(zebu, 0);
    ASSERT_TRUE(m_doc->SetConceptMappings(1, zebu, u"3"));
    AnswerVersion(m_script, u"1.0", IDOK);
    m_script.AnswerMessageBox(u"The ontology was successfully exported.  The new file is called 'Ontology.new'.", IDOK);
    Click(*view, V::IDC_EXPORT_ONTOLOGY);
    EXPECT_EQ(RowCount(*m_doc, u"English", u"Source_UsersNouns"), 1);
    m_doc->CloseDatabase();
    CDaoDatabase::ReleaseAllConnections();
    {
        CTestScript script;
        script.AnswerMessageBox(IDOK);  // make backup copies first
        CQM1Doc doc;
        doc.CheckForNewOntology(FALSE);
        EXPECT_FALSE(AfxFileExists(m_folder.Path() + u"/Ontology.new"));
        const auto nouns = Rows(doc, u"Ontology", u"Nouns");
        const auto at = std::find(nouns.begin(), nouns.end(), std::make_pair(CString(u"zebu"), CString(u"humped cattle")));
        ASSERT_NE(at, nouns.end());
        EXPECT_EQ(RowCount(doc, u"English", u"Source_UsersNouns"), 0);
        ASSERT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(u"Noun_Mappings_English"));
        doc.CurrentRecordset->SetAbsolutePosition(static_cast<long>(at - nouns.begin()));
        EXPECT_EQ(TextOf(doc.CurrentRecordset->GetFieldValue(u"Mappings")), CString(u"3"));
        doc.CloseDatabase();
        CDaoDatabase::ReleaseAllConnections();
    }
}

TEST_F(SourceDataToolsTest, AnExportedOntologyIsInstalledWhenAnotherInstallationStarts)
{
    V* view = OpenView();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(m_doc->AddSourceUserWord(1, u"zebu", u"humped cattle", u"2"), 1);
    m_doc->LoadSourceLexicons();
    AnswerVersion(m_script, u"3.0", IDOK);
    m_script.AnswerMessageBox(u"The ontology was successfully exported.  The new file is called 'Ontology.new'.", IDOK);
    Click(*view, V::IDC_EXPORT_ONTOLOGY);
    m_doc->CloseDatabase();
    CDaoDatabase::ReleaseAllConnections();
    const std::filesystem::path exported = std::filesystem::path(m_folder.Path().ToUtf8()) / "Ontology.new";
    ASSERT_TRUE(std::filesystem::exists(exported));

    // The file carried into the program folder of a second installation,
    // which starts as a person starts it.
    const CString working = AfxGetCurrentDirectory();
    const std::filesystem::path second = std::filesystem::path(m_sources.ToUtf8()) / "second";
    std::filesystem::create_directories(second);
    for (const char* name : {"Bible.mdb", "English.mdb", "GreekLexicon.mdb", "HebrewLexicon.mdb", "Ontology.mdb",
             "Sample.mdb"})
        std::filesystem::copy_file(std::filesystem::path(ZARN_PROGRAM_DIR) / name, second / name);
    std::filesystem::copy_file(exported, second / "Ontology.new");
    ::setenv("ZARN_HOME", second.c_str(), 1);
    SetCurrentDirectory(CString::FromUtf8(second.string()));
    {
        CTestScript script;
        script.AnswerMessageBox(u"A new ontology has been found.  Do you want all of your target language databases "
                                u"to be automatically updated now in order to accommodate this new ontology?",
            IDYES);
        script.AnswerMessageBox(IDOK);  // make backup copies first
        script.OnDialogOnce<CSelectSyntacticCategoryDlg>([](CSelectSyntacticCategoryDlg& dlg) {
            EXPECT_EQ(dlg.Mode, CSelectSyntacticCategoryDlg::LanguageMode);
            CTestScript::Click(dlg, IDOK);
        });
        std::unique_ptr<CQM1Doc> started(CQM1Doc::CreateDocument());
        EXPECT_EQ(started->CurrentLanguage, CString(u"English"));
        EXPECT_FALSE(std::filesystem::exists(second / "Ontology.new"));
        EXPECT_EQ(started->ReadOntologyVersion(u"Ontology.mdb"), CString(u"3.0"));
        const auto nouns = Rows(*started, u"Ontology", u"Nouns");
        EXPECT_NE(std::find(nouns.begin(), nouns.end(), std::make_pair(CString(u"zebu"), CString(u"humped cattle"))),
            nouns.end());
        started.reset();
        CDaoDatabase::ReleaseAllConnections();
    }
    ::setenv("ZARN_HOME", m_folder.Path().ToUtf8().c_str(), 1);
    SetCurrentDirectory(working);
    // The exporting installation keeps its own file until it starts again.
    EXPECT_TRUE(std::filesystem::exists(exported));
}

TEST_F(SourceDataToolsTest, ExportOntologyOfAHebrewLexiconLeavesTheUserConceptsAndKvWithNothingFlaggedSaysSo)
{
    V* view = OpenView();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(m_doc->AddSourceUserWord(1, u"zebu", u"humped cattle", u"2"), 1);
    m_doc->CurrentSourceTextType = HebrewOldTestament;
    AnswerVersion(m_script, u"2.0", IDOK);
    m_script.AnswerMessageBox(IDOK);
    Click(*view, V::IDC_EXPORT_ONTOLOGY);
    EXPECT_EQ(RowCount(*m_doc, u"English", u"Source_UsersNouns"), 1);
    ASSERT_EQ(m_script.Messages().size(), 1u);

    // Without "Ontology.mdb" to copy nothing is exported.
    m_doc->CurrentSourceTextType = EnglishBible;
    std::filesystem::remove((m_folder.Path() + u"/Ontology.new").ToUtf8());
    std::filesystem::rename((m_folder.Path() + u"/Ontology.mdb").ToUtf8(), (m_folder.Path() + u"/Ontology.old").ToUtf8());
    m_script.ClearMessages();
    AnswerVersion(m_script, u"2.0", IDOK, u"");
    m_script.AnswerMessageBox(IDOK);
    m_script.AnswerMessageBox(IDOK);
    Click(*view, V::IDC_EXPORT_ONTOLOGY);
    ASSERT_FALSE(m_script.Messages().empty());
    EXPECT_EQ(m_script.Messages().back().text,
        CString(u"Unable to copy Ontology.mdb to Ontology.new.  Therefore the ontology was not exported."));
    EXPECT_FALSE(AfxFileExists(m_folder.Path() + u"/Ontology.new"));
    std::filesystem::rename((m_folder.Path() + u"/Ontology.old").ToUtf8(), (m_folder.Path() + u"/Ontology.mdb").ToUtf8());

    m_script.ClearMessages();
    m_script.AnswerMessageBox(IDOK);
    ClickHidden(*view, V::IDC_EXPORT_KV_ONTOLOGY);
    ASSERT_EQ(m_script.Messages().size(), 1u);
    EXPECT_EQ(m_script.Messages()[0].text,
        CString(u"No concept of the current source text is marked for the KV ontology, so nothing was exported."));
    EXPECT_FALSE(AfxFileExists(m_folder.Path() + u"/Ontology.new"));
    EXPECT_EQ(RowCount(*m_doc, u"English", u"Source_UsersNouns"), 1);
}

TEST_F(SourceDataToolsTest, ExportKvOntologyKeepsOnlyTheFlaggedConceptsAndTheUserConcepts)
{
    V* view = OpenView();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(m_doc->AddSourceUserWord(1, u"zebu", u"humped cattle", u"2"), 1);
    // The first noun of the ontology marked for the sibling edition.
    ASSERT_TRUE(m_doc->OpenDatabase(u"Ontology") && m_doc->OpenTableRecordset(u"Nouns"));
    m_doc->CurrentRecordset->Edit();
    m_doc->CurrentRecordset->SetFieldValue(u"Kavel", COleVariant(static_cast<short>(1)));
    m_doc->CurrentRecordset->Update();
    m_doc->CloseDatabase();
    m_doc->LoadSourceLexicons();
    ASSERT_EQ(m_doc->GetSourceConceptField(1, 0, 18), CString(u"1"));
    const CString flagged = m_doc->SourceConceptNames[1][0];
    AnswerVersion(m_script, u"KV 1", IDOK);
    m_script.AnswerMessageBox(IDOK);
    ClickHidden(*view, V::IDC_EXPORT_KV_ONTOLOGY);
    ASSERT_EQ(m_script.Messages().size(), 1u);
    EXPECT_EQ(m_script.Messages()[0].text,
        CString(u"The ontology was successfully exported.  The new file is called 'Ontology.new'."));
    const auto nouns = Rows(*m_doc, u"Ontology.new", u"Nouns");
    ASSERT_EQ(nouns.size(), 1u);
    EXPECT_EQ(nouns[0].first, flagged);
    EXPECT_TRUE(Rows(*m_doc, u"Ontology.new", u"Verbs").empty());
    EXPECT_EQ(m_doc->ReadOntologyVersion(u"Ontology.new"), CString(u"KV 1"));
    EXPECT_EQ(RowCount(*m_doc, u"English", u"Source_UsersNouns"), 1);
}

// Both exports write a file without the change log, pending rows and marks
// of this installation, which mean nothing to another; Ontology.mdb keeps
// them. A file whose tables could not be rewritten is not reported as
// exported.
TEST_F(SourceDataToolsTest, BothExportsLeaveTheChangeHistoryOutAndSayWhenTheyFail)
{
    V* view = OpenView();
    ASSERT_NE(view, nullptr);
    const std::string installed = (m_folder.Path() + u"/Ontology.mdb").ToUtf8();
    const std::string exported = (m_folder.Path() + u"/Ontology.new").ToUtf8();
    const char* const historyTables[] = {"ChangeLog", "PendingChanges", "AppliedChanges"};
    {
        CDaoDatabase db;
        db.Open(CString::FromUtf8(installed));
        for (const char* table : historyTables) {
            const std::u16string name = CString::FromUtf8(table).str();
            db.Connection().Execute(u"CREATE TABLE " + name + u" (ID INTEGER PRIMARY KEY AUTOINCREMENT, Token "
                                                              u"VARCHAR(64))");
            db.Connection().Execute(u"INSERT INTO " + name + u" (Token) VALUES ('here')");
        }
        db.Connection().Execute(u"UPDATE Nouns SET Kavel = 1 WHERE ID = (SELECT min(ID) FROM Nouns)");
        db.Close();
    }
    m_doc->CloseDatabase();
    CDaoDatabase::ReleaseAllConnections();
    m_doc->LoadSourceLexicons();
    const CString exportedMessage = u"The ontology was successfully exported.  The new file is called 'Ontology.new'.";
    for (const bool kv : {false, true}) {
        SCOPED_TRACE(kv ? "Export KV Ontology" : "Export Ontology");
        std::filesystem::remove(exported);
        m_script.ClearMessages();
        AnswerVersion(m_script, u"2.0", IDOK);
        m_script.AnswerMessageBox(exportedMessage, IDOK);
        if (kv)
            ClickHidden(*view, V::IDC_EXPORT_KV_ONTOLOGY);
        else
            Click(*view, V::IDC_EXPORT_ONTOLOGY);
        m_doc->CloseDatabase();
        CDaoDatabase::ReleaseAllConnections();
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{exportedMessage});
        EXPECT_EQ(killed_child::Query(exported, "SELECT Version FROM OntologyVersion"), "2.0\n");
        for (const char* table : historyTables) {
            EXPECT_EQ(killed_child::Query(exported, (std::string("SELECT Token FROM ") + table).c_str()),
                      "<cannot read>") << table;
            EXPECT_EQ(killed_child::Query(installed, (std::string("SELECT Token FROM ") + table).c_str()), "here\n")
                << table;
        }
    }

    // The installed ontology's nouns refuse to be emptied, and so do those
    // of its copy: the flagged concepts cannot be written.
    {
        CDaoDatabase db;
        db.Open(CString::FromUtf8(installed));
        db.Connection().Execute(u"CREATE TRIGGER refuse_emptying BEFORE DELETE ON Nouns BEGIN SELECT RAISE(ABORT, "
                                u"'refused by the test'); END");
        db.Close();
    }
    CDaoDatabase::ReleaseAllConnections();
    std::filesystem::remove(exported);
    m_script.ClearMessages();
    AnswerVersion(m_script, u"3.0", IDOK);
    m_script.AnswerMessageBox(IDOK);
    ClickHidden(*view, V::IDC_EXPORT_KV_ONTOLOGY);
    m_doc->CloseDatabase();
    CDaoDatabase::ReleaseAllConnections();
    // Said once, with the engine's reason; no file of it is left.
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"'Ontology.new' could not be written completely "
                                                             u"(refused by the test), so the ontology was not "
                                                             u"exported."});
    EXPECT_FALSE(std::filesystem::exists(exported));
}

TEST(OntologyTextTest, ConceptLinesTakeOneTabAfterANamePartOfMoreThanTenCharacters)
{
    EXPECT_EQ(COntologyText::ConceptLine(u"shepherd", u"A", u"one who herds"), CString(u"shepherd-A\t\tone who herds"));
    EXPECT_EQ(COntologyText::ConceptLine(u"shepherds", u"B", u"g"), CString(u"shepherds-B\tg"));
}

TEST_F(SourceDataToolsTest, ExportOntologyToTextFileWritesEveryCategoryButThePronouns)
{
    V* view = OpenView();
    ASSERT_NE(view, nullptr);
    // Two equal nouns in a row take the letters A and B.
    m_doc->SourceConceptNames[1].InsertAt(1, m_doc->SourceConceptNames[1][0]);
    m_doc->SourceConceptGlosses[1].InsertAt(1, u"second sense");
    m_doc->SetSourceConceptCount(1, m_doc->GetSourceConceptCount(1) + 1);
    const CString path = m_sources + u"/ontology.txt";
    m_script.AnswerFileDialog(path);
    Click(*view, V::IDC_EXPORT_ONTOLOGY_TO_TEXT_FILE);
    CString text;
    ASSERT_TRUE(AfxReadTextFile(path, text, CTextFile::encodingUtf16));
    const CString first = m_doc->SourceConceptNames[1][0];
    EXPECT_EQ(text.Left(7), CString(u"Nouns\r\n"));
    EXPECT_NE(text.Find(u"\r\n" + COntologyText::ConceptLine(first, u"B", u"second sense") + u"\r\n"), -1);
    EXPECT_EQ(text.Find(u"Pronouns"), -1);
    EXPECT_NE(text.Find(u"\r\n\r\nParticles\r\n"), -1);
    EXPECT_EQ(text.Right(2), CString(u"\r\n"));
    EXPECT_TRUE(m_script.Messages().empty());
    // No byte-order mark.
    EXPECT_NE(Bytes(path.ToUtf8()).substr(0, 2), std::string("\xFF\xFE"));
}

TEST_F(SourceDataToolsTest, CopyUserConceptsToAnalyzerReadsTheChosenDatabaseWhereItIs)
{
    m_folder.CopyBuilt("Analyzer.mdb");
    V* view = OpenView(u"Analyzer");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->GetDlgItem(V::IDC_COPY_USER_CONCEPTS_TO_ANALYZER)->IsWindowEnabled());
    // A project elsewhere with a concept of its own; the same-named one of
    // the program folder has none.
    m_folder.CopyBuilt("English.mdb");
    const CString elsewhere = m_sources + u"/English.mdb";
    std::filesystem::copy_file((m_folder.Path() + u"/English.mdb").ToUtf8(), elsewhere.ToUtf8());
    m_doc->CurrentLanguage = elsewhere;
    ASSERT_EQ(m_doc->AddSourceUserWord(2, u"graze", u"eat grass", u"1"), 1);
    m_doc->CurrentLanguage = u"Analyzer";
    m_doc->CloseDatabase();

    m_script.AnswerMessageBox(IDNO);
    Click(*view, V::IDC_COPY_USER_CONCEPTS_TO_ANALYZER);
    EXPECT_EQ(RowCount(*m_doc, u"Analyzer", u"Source_UsersVerbs"), 0);

    m_script.AnswerMessageBox(IDYES);
    m_script.AnswerFileDialog(elsewhere);
    Click(*view, V::IDC_COPY_USER_CONCEPTS_TO_ANALYZER);
    EXPECT_EQ(RowCount(*m_doc, u"Analyzer", u"Source_UsersVerbs"), 1);
    EXPECT_EQ(m_doc->CurrentLanguage, CString(u"Analyzer"));
    ASSERT_EQ(m_script.Messages().size(), 2u);
    EXPECT_EQ(m_script.Messages()[0].text,
        CString(u"Do you want to copy the user-defined concepts in a database to the Analyzer project?"));
}

// A concept the Analyzer project refuses is named once the copy is over;
// the concepts after it are copied all the same.
TEST_F(SourceDataToolsTest, CopyUserConceptsToAnalyzerGoesOnPastARefusedConceptAndNamesIt)
{
    m_folder.CopyBuilt("Analyzer.mdb");
    V* view = OpenView(u"Analyzer");
    ASSERT_NE(view, nullptr);
    m_folder.CopyBuilt("English.mdb", "Kope.mdb");
    m_doc->CurrentLanguage = u"Kope";
    for (const char16_t* root : {u"graze", u"glean", u"thresh"})
        ASSERT_EQ(m_doc->AddSourceUserWord(2, root, u"", u"1"), 1);
    m_doc->CurrentLanguage = u"Analyzer";
    ASSERT_TRUE(m_doc->OpenDatabase(u"Analyzer"));
    m_doc->CurrentDatabase->Connection().Execute(u"CREATE TRIGGER refuse_glean BEFORE INSERT ON Source_UsersVerbs "
                                                 u"WHEN NEW.Roots = 'glean' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    m_doc->CloseDatabase();

    m_script.AnswerMessageBox(IDYES);
    m_script.AnswerFileDialog(m_folder.Path() + u"/Kope.mdb");
    m_script.AnswerMessageBox(IDOK);
    Click(*view, V::IDC_COPY_USER_CONCEPTS_TO_ANALYZER);
    ASSERT_EQ(m_script.Messages().size(), 2u);
    const CString named = u"\r\nThese user-defined concepts were not copied to the Analyzer project: glean.";
    EXPECT_EQ(m_script.Messages()[1].text.Right(named.GetLength()), named);
    CDaoDatabase::ReleaseAllConnections();
    EXPECT_EQ(RowCount(*m_doc, u"Analyzer", u"Source_UsersVerbs"), 2);
    EXPECT_EQ(m_doc->CurrentLanguage, CString(u"Analyzer"));
    EXPECT_EQ(AfxGetCursorId(), 32512u);
}

// The units of the verses Convert Tessel Files converts, Genesis 1, that
// the lexicon lacks are added after its rows, in the Hebrew alphabet's
// order; every row it had stays where it was with all its fields, so the
// projects' mappings, which go by row, stay on their concepts. A verse of
// chapter 2 adds nothing.
TEST_F(SourceDataToolsTest, BuildLexicalDataTablesAddsTheNewUnitsOfGenesis1AndKeepsEveryRow)
{
    V* view = OpenView();
    ASSERT_NE(view, nullptr);
    // Only on the Hebrew text.
    m_script.AnswerMessageBox(IDOK);
    ClickHidden(*view, V::IDC_BUILD_LEXICAL_DATA_TABLES);
    ASSERT_EQ(m_script.Messages().size(), 1u);
    EXPECT_EQ(m_script.Messages()[0].text, CString(u"This option is only available for the Hebrew OT."));

    const std::string lexicon = (m_folder.Path() + u"/HebrewLexicon.mdb").ToUtf8();
    const auto stored = [&](const char* table) {
        return killed_child::Query(lexicon, (std::string("SELECT quote(ID) || ' ' || quote(Roots) || ' ' || "
            "quote(\"LN Gloss\") || ' ' || quote(\"LN Sense\") || ' ' || quote(Categories) || ' ' || "
            "quote(ParentID) || ' ' || quote(\"Brief Gloss\") FROM ") + table + " ORDER BY ID").c_str());
    };
    const std::string nounsBefore = stored("Nouns"), verbsBefore = stored("Verbs");
    const std::string adjectivesBefore = stored("Adjectives");
    const std::vector<std::pair<CString, CString>> nounRows = Rows(*m_doc, u"HebrewLexicon", u"Nouns");

    const int genesis = CReferenceUtils::GetBookNumber(HebrewOldTestament, u"Genesis");
    WriteBook("HebrewOT.mdb", u"Genesis", 56);
    const CString land = u"\u05D0\u05B6\u05E8\u05B6\u05E5", be = u"\u05D4\u05B8\u05D9\u05B8\u05D4";
    const CString man = u"\u05D0\u05B4\u05D9\u05E9\u05C1", light = u"\u05D0\u05D5\u05B9\u05E8";
    const CString heavens = u"\u05E9\u05C1\u05B8\u05DE\u05B7\u05D9\u05B4\u05DD";
    // Units the lexicon has (one of two senses), new ones, and a word
    // without a category.
    m_doc->SaveAnalyzedVerse(genesis, 1, 1, HebrewOldTestament,
        u"~\\wd a~\\tg N-1ASADR~\\lu " + heavens + u"~\\wd b~\\tg V-1A103sqiIAP00~\\lu " + be + u"~\\wd c~\\tg N-1ASADR~\\lu "
            + land + u"~||||||||||",
        TRUE);
    m_doc->SaveAnalyzedVerse(genesis, 1, 2, HebrewOldTestament,
        u"~\\wd c~\\tg D~\\lu \u05DC\u05B9\u05D0~\\wd d~\\tg N-1ASADR~\\lu " + man + u"~\\wd e~\\tg N-1ASADR~\\lu " + light
            + u"~||||||||||",
        TRUE);
    m_doc->SaveAnalyzedVerse(genesis, 2, 1, HebrewOldTestament, u"~\\wd e~\\tg A-AXDP~\\lu \u05D8\u05D5\u05D1~||||||||||",
        TRUE);
    m_script.ClearMessages();
    view->SourceTextType = HebrewOldTestament;
    ClickHidden(*view, V::IDC_BUILD_LEXICAL_DATA_TABLES);
    EXPECT_TRUE(m_script.Messages().empty());
    EXPECT_EQ(m_doc->CurrentSourceTextType, EnglishBible);

    const std::string nounsAfter = stored("Nouns");
    ASSERT_EQ(nounsAfter.substr(0, nounsBefore.size()), nounsBefore);
    std::vector<std::pair<CString, CString>> expected = nounRows;
    expected.emplace_back(light, CString());
    expected.emplace_back(heavens, CString());
    EXPECT_EQ(Rows(*m_doc, u"HebrewLexicon", u"Nouns"), expected);
    // Units no verse of Genesis 1 gives keep their rows, a category of
    // which it gives none included.
    EXPECT_EQ(stored("Verbs"), verbsBefore);
    EXPECT_EQ(stored("Adjectives"), adjectivesBefore);

    // On the Hebrew text, "land" keeps the English word the project mapped it to.
    m_doc->CurrentSourceTextType = HebrewOldTestament;
    m_doc->LoadSourceLexicons();
    m_doc->LoadTargetMappings(1);
    const CStringArray& nouns = m_doc->SourceConceptNames[1];
    int at = 0;
    while (at < m_doc->GetSourceConceptCount(1) && nouns[at] != land)
        ++at;
    ASSERT_LT(at, m_doc->GetSourceConceptCount(1));
    EXPECT_EQ(m_doc->SourceConceptMappings[1][at], CString(u"9"));
    EXPECT_EQ(m_doc->GetSourceConceptCount(1), static_cast<int>(expected.size()));
    m_doc->CurrentSourceTextType = EnglishBible;

    // A category with room for one more row takes the first new unit, and
    // the one left out is named.
    const int capacity = m_doc->SourceLexiconCapacity[1];
    m_doc->SourceLexiconCapacity[1] = static_cast<int>(expected.size()) + 1;
    const CString water = u"\u05DE\u05B7\u05D9\u05B4\u05DD", evening = u"\u05E2\u05B6\u05E8\u05B6\u05D1";
    m_doc->SaveAnalyzedVerse(genesis, 1, 3, HebrewOldTestament,
        u"~\\wd f~\\tg N-1ASADR~\\lu " + evening + u"~\\wd g~\\tg N-1ASADR~\\lu " + water + u"~||||||||||", TRUE);
    m_script.ClearMessages();
    m_script.AnswerMessageBox(IDOK);
    ClickHidden(*view, V::IDC_BUILD_LEXICAL_DATA_TABLES);
    m_doc->SourceLexiconCapacity[1] = capacity;
    CString full;
    full.Format(u"The Nouns list is full (%d entries), so 1 lexical units were left out.",
        static_cast<int>(expected.size()) + 1);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{full});
    expected.emplace_back(water, CString());
    EXPECT_EQ(Rows(*m_doc, u"HebrewLexicon", u"Nouns"), expected);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
