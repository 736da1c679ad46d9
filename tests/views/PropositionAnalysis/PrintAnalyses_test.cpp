// The analyses of a range printed from the hidden "Print" button, through
// the print dialog, to a PDF file (the test machine has no printer).
#include <QFile>

#include "platform/ui/qt/QtText.h"
#include "tests/platform/ui/PdfText.h"
#include "tests/views/PropositionAnalysis/AnalysisViewFixture.h"
#include "views/GenerateText/PrinterDlg.h"
#include "views/PropositionAnalysis/PropositionAnalysisIds.h"

namespace {
namespace ZARN_UNITY_ID {

// Clicks the Print button of an opened view and checks what comes out. Print queues its scripted
// answers before the click, because the dialogs open and close while the click is being handled.
// The outcome is then read from the messages and file requests the script recorded, from the
// view's LastPrintPages and from the text that Text takes out of the PDF.
class PrintAnalysesTest : public OpenedAnalysisViewTest {
protected:
    void SetUp() override
    {
        OpenedAnalysisViewTest::SetUp();
        m_view = OpenView();
        ASSERT_NE(m_view, nullptr);
    }
    // The range set in the dialog, OK pressed, the file named.
    void Print(int startChapter, int startVerse, int endChapter, int endVerse, const CString& pdf)
    {
        m_script.OnDialogOnce<CPrinterDlg>([=](CPrinterDlg& dlg) {
            EXPECT_TRUE(dlg.PrintMode);
            dlg.StartBook = dlg.EndBook = kRuth;
            dlg.StartChapter = startChapter;
            dlg.StartVerse = startVerse;
            dlg.EndChapter = endChapter;
            dlg.EndVerse = endVerse;
            // Moves the values set above into the controls; OK normally reads the controls back,
            // which would otherwise restore the old range.
            dlg.UpdateData(FALSE);
            CTestScript::SetCheck(dlg, IDC_PD_AUDIENCE1, true);
            CTestScript::Click(dlg, IDOK);
        });
        // An empty path stands for a run that should end before a file is asked for, so no answer
        // is queued.
        if (!pdf.IsEmpty())
            m_script.AnswerFileDialog(pdf);
        // The button starts hidden. Nothing here hides it again, so the last test can click it a
        // second time directly.
        m_view->GetDlgItem(IDC_PA_PRINT)->ShowWindow(SW_SHOW);
        CTestScript::Click(*m_view, IDC_PA_PRINT);
    }
    QString Text(const CString& pdf)
    {
        const PdfText::Document doc = PdfText::Read(ToQString(pdf));
        QStringList lines;
        for (const QStringList& page : doc.pages)
            lines += page;
        return lines.join(u'\n');
    }
    CUtilitiesView* m_view = nullptr;
};

TEST_F(PrintAnalysesTest, AVerseGivesItsReferenceTextAndTokensOnOnePage)
{
    EXPECT_FALSE(m_view->GetDlgItem(IDC_PA_PRINT)->IsWindowVisible());
    const int shown = m_view->WordCount;
    const CString pdf = m_folder.Path() + u"/one.pdf";
    Print(1, 2, 1, 2, pdf);
    EXPECT_TRUE(m_script.MessageTexts().empty());
    ASSERT_TRUE(QFile::exists(ToQString(pdf)));
    EXPECT_EQ(m_view->LastPrintPages, 1);
    const QString text = Text(pdf);
    EXPECT_TRUE(text.contains(u"Ruth 1:2"_qs)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Elimelech"_qs)) << text.toStdString();
    // Labels lose their empty trailing features.
    EXPECT_TRUE(text.contains(u"N-1A1SDAnK3NN "_qs)) << text.toStdString();
    // The blank expected above shows one label ending there; this rules out a dotted copy
    // elsewhere in the text.
    EXPECT_FALSE(text.contains(u"N-1A1SDAnK3NN."_qs));
    // The verse shown is loaded again.
    EXPECT_EQ(m_view->CurrentVerse, 1);
    EXPECT_EQ(m_view->WordCount, shown);
}

TEST_F(PrintAnalysesTest, AChapterRangeFillsPagesInOrder)
{
    const CString pdf = m_folder.Path() + u"/chapter.pdf";
    Print(1, 1, 2, 1, pdf);
    EXPECT_TRUE(m_script.MessageTexts().empty());
    EXPECT_GT(m_view->LastPrintPages, 1);
    const QString text = Text(pdf);
    // The blank after 1:1 keeps the search from matching 1:10 to 1:19.
    const qsizetype first = text.indexOf(u"Ruth 1:1 "_qs), last = text.indexOf(u"Ruth 1:22"_qs),
                    next = text.indexOf(u"Ruth 2:1"_qs);
    // A missing text gives -1, so this check and the two below also prove that all three
    // references were found.
    EXPECT_GE(first, 0);
    EXPECT_GT(last, first);
    EXPECT_GT(next, last);
}

TEST_F(PrintAnalysesTest, AnEndThatIsNoVerseIsRefusedBeforePrinting)
{
    const CString pdf = m_folder.Path() + u"/none.pdf";
    m_script.AnswerMessageBox(IDOK);
    Print(1, 1, 1, 99, CString());
    ASSERT_EQ(m_script.MessageTexts().size(), 1u);
    EXPECT_EQ(m_script.MessageTexts()[0], CString(u"Nothing was printed: 8:1:99 is not a verse of this text."));
    EXPECT_TRUE(m_script.FileRequests().empty());

    // Cancel in the dialog prints nothing either.
    m_script.OnDialogOnce<CPrinterDlg>([](CPrinterDlg& dlg) { CTestScript::Click(dlg, IDCANCEL); });
    CTestScript::Click(*m_view, IDC_PA_PRINT);
    EXPECT_TRUE(m_script.FileRequests().empty());
    // Still zero after both the refused range and the cancelled dialog.
    EXPECT_EQ(m_view->LastPrintPages, 0);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
