// The target text view's range and passage windows, the subtitle file of the
// video subtitles and the words of a printed text, through the view's
// buttons as a translator presses them.
#include <fstream>
#include <sstream>

#include "docshared/MultipleTextsDlg.h"
#include "docshared/StartEndBookDlg.h"
#include "document/ReferenceUtils.h"
#include "platform/afx/FileSystem.h"
#include "platform/ui/PrinterDC.h"
#include "platform/ui/qt/QtText.h"
#include "shared/SourceTextType.h"
#include "tests/platform/ui/PdfText.h"
#include "tests/views/EditTranslation/EditTranslationViewFixture.h"
#include "views/GenerateText/PrinterDlg.h"

namespace {
namespace ZARN_UNITY_ID {

std::string FileBytes(const CString& path)
{
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class PrintedTextTest : public EditTranslationViewTest {
protected:
    // Print Text (its hidden button shown to be pressed), OK in the print
    // dialog, the PDF file named; what the file says.
    PdfText::Document PrintToPdf(CEditTranslationView& view, const CString& name)
    {
        view.GetDlgItem(IDC_ET_PRINT_TEXT)->ShowWindow(SW_SHOW);
        m_script.OnDialogOnce<CPrinterDlg>([](CPrinterDlg& dlg) {
            CTestScript::SetCheck(dlg, IDC_PD_AUDIENCE1, true);
            CTestScript::Click(dlg, IDOK);
        });
        const CString pdf = m_folder.Path() + u"/" + name;
        m_script.AnswerFileDialog(pdf);
        CTestScript::Click(view, IDC_ET_PRINT_TEXT);
        EXPECT_TRUE(m_script.MessageTexts().empty());
        return PdfText::Read(ToQString(pdf));
    }
};

TEST_F(EditTranslationViewTest, TheSubtitleFileTakesTheCurrentAudiencesLineAndTheTimings)
{
    // Three subtitles of the mini-series with their timings, and the saved
    // text of two audiences (the second without a line for the third).
    const CString book = CReferenceUtils::GetBookName(1, VideoSubtitles);
    m_folder.Write("database \"VideoSubtitles.mdb\"\ntable " + CQM1Doc::NormaliseTableName(book).ToUtf8() +
                   "\n  ID Counter\n  KJV Memo\n  rows KJV\n"
                   "    \"00:00:01,000 --> 00:00:03,500\"\n"
                   "    \"00:00:04,000 --> 00:00:06,250\"\n"
                   "    \"00:00:07,000 --> 00:00:08,000\"\n");
    CEditTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(m_doc->OpenDatabase(u"English"));
    auto& db = m_doc->CurrentDatabase->Connection();
    const CString table = CQM1Doc::NormaliseTableName(u"Target_VS_" + book);
    db.Execute((u"CREATE TABLE \"" + table + u"\" (ID INTEGER PRIMARY KEY AUTOINCREMENT, Verse LONGTEXT, "
               u"Residue LONGTEXT, Notes LONGTEXT, NoteFonts LONGTEXT)").str());
    for (const char16_t* saved : {u"|Naomi |went.\r\n|Naomi |returned.~!~(NP Naomi)\r\n",
                                  u"|Ruth |went.\r\n|Ruth |stayed.\r\n", u"|Boaz |came.\r\n"})
        db.Execute((u"INSERT INTO \"" + table + u"\" (Verse) VALUES ('" + CString(saved) + u"')").str());
    m_doc->CloseDatabase();
    m_doc->SelectSourceText(VideoSubtitles);
    m_doc->SetRangeReferences(1, 1, 1, 1, 1, 3, VideoSubtitles);
    m_doc->CurrentAudience = 2;
    view = ShowView();
    ASSERT_NE(view, nullptr);

    m_script.OnDialogOnce<CStartEndBookDlg>([](CStartEndBookDlg& dlg) {
        EXPECT_EQ(dlg.SourceText, VideoSubtitles);
        EXPECT_EQ(dlg.EndVerse, 3);
        CTestScript::Click(dlg, IDOK);
    });
    const CString file = m_folder.Path() + u"/Mini-series.srt";
    m_script.AnswerFileDialog(file);
    CTestScript::Click(*view, IDC_ET_EXPORT_TEXT);
    EXPECT_TRUE(m_script.MessageTexts().empty());
    // UTF-16 without a byte-order mark; the word marks stay, the annotation goes.
    EXPECT_EQ(FileBytes(file), FileBytes(CString::FromUtf8(ZARN_SOURCE_DIR) + u"/tests/fixtures/target-text/subtitles.srt"));
    EXPECT_TRUE(view->m_converterArguments.IsEmpty()) << "no conversion follows a subtitle file";

    // Cancel in the range window writes nothing.
    std::remove(file.ToUtf8().c_str());
    m_script.OnDialogOnce<CStartEndBookDlg>([](CStartEndBookDlg& dlg) { CTestScript::Click(dlg, IDCANCEL); });
    CTestScript::Click(*view, IDC_ET_EXPORT_TEXT);
    EXPECT_FALSE(AfxFileExists(file));
}

TEST_F(PrintedTextTest, ThePdfHoldsTheReferencesAndWordsOfTheRange)
{
    CEditTranslationView* view = Open(u"00000001000000000000", {kRuth, 1, 2, kRuth, 1, 4});
    ASSERT_NE(view, nullptr);
    const PdfText::Document read = PrintToPdf(*view, u"Ruth.pdf");
    ASSERT_EQ(read.pages.size(), 1u);
    // A hanging reference line, then the audience's words without their marks.
    QStringList lines;
    for (const QString& line : read.pages[0])
        lines << line.trimmed();
    EXPECT_EQ(lines, QStringList({u"Ruth 1:2"_qs, u"Verse 2 first."_qs, u"Ruth 1:3"_qs, u"Verse 3 first."_qs,
                                  u"Ruth 1:4"_qs, u"Verse 4 first."_qs}))
        << read.pages[0].join(u'\n').toStdString();
}

TEST_F(PrintedTextTest, TwoColumnsPutTheEnglishBesideTheTargetUnderTheirHeadings)
{
    CEditTranslationView* view = Open(u"10000001100000000000", {kRuth, 1, 2, kRuth, 1, 3});
    ASSERT_NE(view, nullptr);
    m_doc->SaveTargetVerse(kBible, kRuth, 1, 2, 1, u"|Verse |2 |target.~!~(NP hidden)", FALSE);
    const PdfText::Document read = PrintToPdf(*view, u"Columns.pdf");
    ASSERT_EQ(read.pages.size(), 1u);
    // Read row by row, the English column's piece before the target's: the
    // reference (in its smaller font) and the words, drawn one by one with
    // the blanks between them left open; no annotation.
    QStringList lines;
    for (const QString& line : read.pages[0])
        lines << line.trimmed();
    EXPECT_EQ(lines, QStringList({u"Computer's EnglishComputer's English"_qs, u"Ruth 1:2Ruth 1:2"_qs,
                                  u"Verse2target.Verse2target."_qs, u"Ruth 1:3Ruth 1:3"_qs,
                                  u"Verse3first.Verse3first."_qs}))
        << read.pages[0].join(u'\n').toStdString();
}

TEST_F(PrintedTextTest, APageHoldsItsWholeLayout)
{
    // The sheet of either layout reaches the print's last positions (the
    // running text's right limit, 4800, may touch an A4 sheet's margin).
    for (const BOOL landscape : {FALSE, TRUE}) {
        CPrinterDC dc;
        ASSERT_TRUE(dc.CreatePrinterDC(CString(), m_folder.Path() + u"/sheet.pdf", landscape,
                                       CEditTranslationView::PrintResolution));
        EXPECT_GE(dc.GetDeviceCaps(HORZRES), landscape ? 6300 : 4750) << landscape;
        EXPECT_GE(dc.GetDeviceCaps(VERTRES), landscape ? 4500 : 6000) << landscape;
    }

    // The whole of Ruth (four chapters, 85 verses) runs onto a second page
    // rather than past the foot of the first.
    CEditTranslationView* view = Open(u"00000001000000000000", {kRuth, 1, 1, kRuth, 4, 22});
    ASSERT_NE(view, nullptr);
    for (int i = 0; i < 80; ++i)
        m_doc->CurrentDatabase->Connection().Execute(u"INSERT INTO Target_EB_Ruth (Verse) VALUES ('')");
    const PdfText::Document read = PrintToPdf(*view, u"Ruth whole.pdf");
    ASSERT_EQ(read.pages.size(), 2u);
    EXPECT_EQ(view->m_lastPrintPages, 2);
    EXPECT_EQ(read.pages[1].last().trimmed(), QString(u"Ruth 4:22"_qs));
}

TEST_F(EditTranslationViewTest, TheTextButtonChoosesAndStoresTheRangeAndCancelKeepsIt)
{
    CEditTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    m_script.OnDialogOnce<CStartEndBookDlg>([](CStartEndBookDlg& dlg) {
        EXPECT_EQ(dlg.StartVerse, 1);
        EXPECT_EQ(dlg.EndVerse, 5);
        dlg.StartVerse = 2;
        dlg.EndVerse = 4;
        CTestScript::Click(dlg, IDOK);
    });
    CTestScript::Click(*view, IDC_ET_TEXT);
    EXPECT_EQ(view->m_strCaption, CString(u"Ruth 1:2 - Ruth 1:4"));
    CString shown;
    view->GetDlgItemText(IDC_ET_CAPTION, shown);
    EXPECT_EQ(shown, view->m_strCaption);
    EXPECT_EQ(view->m_nRowCount, 3);
    EXPECT_EQ(view->m_nVerse, 2);
    // The range is the project's now: a new view starts with it.
    view = ShowView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_strCaption, CString(u"Ruth 1:2 - Ruth 1:4"));

    m_script.OnDialogOnce<CStartEndBookDlg>([](CStartEndBookDlg& dlg) {
        dlg.EndVerse = 5;
        CTestScript::Click(dlg, IDCANCEL);
    });
    CTestScript::Click(*view, IDC_ET_TEXT);
    EXPECT_EQ(view->m_strCaption, CString(u"Ruth 1:2 - Ruth 1:4"));
    EXPECT_EQ(view->m_nRowCount, 3);
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

TEST_F(EditTranslationViewTest, ThePassageWindowReportsItsCloseAndTheViewShowsTheStoredList)
{
    CEditTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    m_doc->SetPassageList(u"4^8^1^1^8^1^3^1^1^1|", 1);
    CTestScript::Click(*view, IDC_ET_MULTIPLE_TEXTS);
    EXPECT_EQ(view->m_strCaption, CString(u"Ruth 1:1 - Ruth 1:3"));

    // Cancel stores nothing; the view reads the stored list all the same.
    CTestScript::Click(*view, IDC_ET_TEXT);
    ASSERT_TRUE(view->m_pMultipleTextsDlg->GetSafeHwnd());
    m_doc->SetPassageList(u"4^8^1^2^8^1^4^1^1^1|", 1);
    m_doc->CurrentHelpTopic = 0;
    CTestScript::Click(*view->m_pMultipleTextsDlg, IDCANCEL);
    QApplication::processEvents();
    EXPECT_FALSE(view->m_pMultipleTextsDlg->GetSafeHwnd());
    EXPECT_EQ(view->m_strCaption, CString(u"Ruth 1:2 - Ruth 1:4"));
    EXPECT_EQ(view->m_nRowCount, 3);
    EXPECT_EQ(m_doc->CurrentHelpTopic, 330);

    // OK stores the window's own list, which the view then shows.
    CTestScript::Click(*view, IDC_ET_TEXT);
    ASSERT_TRUE(view->m_pMultipleTextsDlg->GetSafeHwnd());
    m_doc->SetPassageList(u"4^8^1^5^8^1^5^1^1^1|", 1);
    CTestScript::Click(*view->m_pMultipleTextsDlg, IDOK);
    QApplication::processEvents();
    EXPECT_FALSE(view->m_pMultipleTextsDlg->GetSafeHwnd());
    EXPECT_EQ(view->m_strCaption, CString(u"Ruth 1:2 - Ruth 1:4"));
    EXPECT_EQ(m_doc->GetPassageList(1).Left(20), CString(u"4^8^1^2^8^1^4^1^1^1|"));
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

TEST_F(EditTranslationViewTest, SearchEnglishTextSaysItIsNotAvailable)
{
    CEditTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    const CString before = view->m_strCaption;
    m_script.AnswerMessageBox(u"This function hasn't been implemented yet.", IDOK);
    CTestScript::Click(*view, IDC_ET_SEARCH_ENGLISH);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"This function hasn't been implemented yet."});
    EXPECT_EQ(view->m_strCaption, before);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
