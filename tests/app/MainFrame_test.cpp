// The main frame on a document of a test program folder: its menu, tool bar
// and status bar, the view switch, the greyed commands of views not built
// yet, the start view's menu trimming and its picture.
#include "app/MainFrm.h"
#include "app/QM1View.h"
#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "resources/FrameIds.h"
#include "tests/support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "platform/ui/qt/QtText.h"

#include <memory>
#include <vector>

namespace {

// A picture file of one colour, or two halves (left, right).
[[maybe_unused]] CString WritePicture(const CString& path, int w, int h, QColor left, QColor right)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(left);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            image.setPixelColor(x, y, right);
    EXPECT_TRUE(image.save(ToQString(path), "JPG", 95));
    return path;
}

QMenu* MenuOf(CWnd& frame, const char16_t* title)
{
    auto* bar = frame.GetWidget()->findChild<QMenuBar*>();
    if (!bar)
        return nullptr;
    for (QAction* a : bar->actions())
        if (a->text() == QString::fromUtf16(title))
            return a->menu();
    return nullptr;
}

// The texts of a menu's items as they show (separators empty).
std::vector<CString> Texts(QMenu* menu)
{
    std::vector<CString> texts;
    for (QAction* a : menu->actions())
        texts.push_back(FromQString(a->text()));
    return texts;
}

class MainFrameTest : public ::testing::Test {
protected:
    // The frame as the single-document template makes it: the document
    // first, then the frame with the start view, then its initial update.
    void Open(bool withBible = true)
    {
        m_folder.CopyBuilt("Sample.mdb");
        m_folder.CopyBuilt("English.mdb");
        if (withBible)
            m_folder.CopyBuilt("Bible.mdb");
        m_doc = std::make_unique<CQM1Doc>();
        m_doc->m_bAutoDelete = FALSE;
        m_doc->CurrentLanguage = u"English";
        if (!m_picture.IsEmpty()) {
            ASSERT_TRUE(m_doc->SetMainImagePath(m_picture));
        }
        CCreateContext context;
        context.m_pCurrentDoc = m_doc.get();
        context.m_pNewViewClass = RUNTIME_CLASS(CQM1View);
        m_frame = dynamic_cast<CMainFrame*>(RUNTIME_CLASS(CMainFrame)->CreateObject());
        ASSERT_NE(m_frame, nullptr);
        ASSERT_TRUE(m_frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context));
        m_frame->InitialUpdateFrame(m_doc.get(), TRUE);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        if (m_frame)
            m_frame->DestroyWindow();
        m_doc.reset();
        AfxSetMonitorSize(1024, 768);
    }
    CQM1View* StartView() { return dynamic_cast<CQM1View*>(m_frame->GetActiveView()); }
    void Command(UINT id) { m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0); }

    CTestProgramFolder m_folder;
    CString m_picture;
    std::unique_ptr<CQM1Doc> m_doc;
    CMainFrame* m_frame = nullptr;
};

TEST_F(MainFrameTest, FrameHasTheMenuToolBarAndStatusBarAroundTheStartView)
{
    Open();
    CQM1View* view = StartView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDocument(), m_doc.get());
    EXPECT_EQ(m_frame->ViewId, -1);
    EXPECT_EQ(m_doc->CurrentViewId, -1);

    ASSERT_EQ(m_frame->ToolBar.GetCount(), 7);
    const UINT buttons[] = {ID_AUDIENCE_SETUP, ID_HELP_VIDEO_TOPIC, ID_SOURCE_NOTES, ID_TARGET_NOTES, ID_CLOSE_VIEW,
        ID_SEPARATOR, ID_CONTEXT_HELP};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(m_frame->ToolBar.GetItemID(i), buttons[i]) << i;
    EXPECT_EQ(m_frame->ToolBar.GetButtonTip(4), u"Close the current view that is open and return to the main view.");
    EXPECT_EQ(m_frame->ToolBar.GetButtonPrompt(0), u"Select an audience, and specify audience properties.");

    ASSERT_EQ(m_frame->StatusBar.GetCount(), 4);
    EXPECT_EQ(m_frame->StatusBar.GetItemID(1), ID_INDICATOR_CAPS);
    EXPECT_EQ(m_frame->StatusBar.GetPaneText(1), u"CAP");
    EXPECT_EQ(m_frame->StatusBar.GetPaneText(2), u"NUM");
    EXPECT_EQ(m_frame->StatusBar.GetPaneText(3), u"SCRL");

    EXPECT_EQ(Texts(MenuOf(*m_frame, u"&Generator")),
        (std::vector<CString>{u"&Lexicon and Grammar Development", u"&Generate Text",
            u"&Export / Edit / Search Target Text"}));
    EXPECT_EQ(view->SendMessage(WM_HELPHITTEST, 0, 0), 131173);
}

}  // namespace
