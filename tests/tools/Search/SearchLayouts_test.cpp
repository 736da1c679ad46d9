// The search windows as a person sees them on a 1024 x 768 screen: every
// window inside the screen, no caption cut, no control covering another, in
// each opening mode and with each search type's controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QWidget>

#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"
#include "tests/support/CaptionsFit.h"
#include "tests/support/DrawnInk.h"
#include "tests/support/TypingInBoxes.h"
#include "tests/support/MainFrameFixture.h"
#include "tests/tools/Search/SearchFixtures.h"
#include "tools/Search/SearchForStructuresDlg.h"
#include "tools/Search/SearchGrammarDlg.h"
#include "tools/Search/SearchTextDlg.h"
#include "tools/Search/SearchWindows.h"

namespace {
namespace ZARN_UNITY_ID {

// The shown controls of a window that cover one another; a group box and the
// controls inside it do not count, nor a popup that shows over the grid.
std::vector<std::string> CoveringControls(CWnd& window)
{
    std::vector<QWidget*> shown;
    // children() is not recursive, so only direct children of the window are compared. They share
    // one parent, which makes their geometries comparable.
    for (QObject* child : window.GetWidget()->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // The cast gives null for children that are not widgets, such as layouts. isVisibleTo
        // tells whether a control would show once the window does, and isWindow leaves out popups
        // that are windows of their own.
        if (w && w->isVisibleTo(window.GetWidget()) && !w->isWindow())
            shown.push_back(w);
    }
    std::vector<std::string> covering;
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const QRect a = shown[i]->geometry(), b = shown[j]->geometry();
            // Controls that merely touch do not intersect: one at x 0 with width 10 and one at x
            // 10 share no pixel.
            if (!a.intersects(b))
                continue;
            const bool group = qobject_cast<QGroupBox*>(shown[i]) || qobject_cast<QGroupBox*>(shown[j]);
            // A group box is excused only when one rectangle lies wholly inside the other, in
            // either order of the pair. A control that sticks out of its group is still reported.
            if (group && (a.contains(b) || b.contains(a)))
                continue;
            covering.push_back(shown[i]->objectName().toStdString() + " " + std::to_string(a.x()) + "," +
                               std::to_string(a.y()) + " / " + shown[j]->objectName().toStdString() + " " +
                               std::to_string(b.x()) + "," + std::to_string(b.y()));
        }
    return covering;
}

// Opens each search window on the demo project and judges it with ExpectLaidOut. The openers are
// registered with CWindowOpeners and not held by the fixture, so TearDown takes all three back
// before the base class cleans up.
class SearchLayoutsTest : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        OpenWithCommand(0);
        RegisterSearchWindows();
    }
    void TearDown() override
    {
        for (const OpenerWindow w : {OpenerWindow::SearchForStructures, OpenerWindow::SearchGrammar,
                 OpenerWindow::SearchText})
            CWindowOpeners::Unregister(w);
        MainViewTest::TearDown();
    }
    // Inside the screen, every caption whole, nothing covered; pictured.
    static void ExpectLaidOut(CWnd& window, const CString& picture)
    {
        SCOPED_TRACE(picture.ToUtf8());
        CRect frame;
        window.GetWindowRect(&frame);
        EXPECT_GE(frame.left, 0);
        EXPECT_GE(frame.top, 0);
        // The right and bottom of a CRect lie just past the last pixel, so a window that ends
        // exactly at 1024 or 768 is still inside.
        EXPECT_LE(frame.right, 1024);
        EXPECT_LE(frame.bottom, 768);
        // Compared with an empty list, and not just tested for emptiness, so that a failure prints
        // the controls at fault.
        EXPECT_EQ(CaptionsThatDoNotFit(window), std::vector<std::string>{});
        EXPECT_EQ(CoveringControls(window), std::vector<std::string>{});
        EXPECT_TRUE(CTestScript::SaveScreenshot(
            window, CString::FromUtf8(ZARN_PROGRAM_DIR "/../test-output/search/") + picture + u".png"));
    }
};

TEST_F(SearchLayoutsTest, StructureSearchInEachOpeningMode)
{
    for (const int mode : {1, 2}) {
        auto d = CSearchForStructuresDlg::ForOwner(m_frame);
        d->Doc = m_doc.get();
        d->OpenMode = mode;
        d->SearchCategory = 1;
        ASSERT_TRUE(d->Create());
        CString name;
        name.Format(u"LayoutStructureMode%d", mode);
        ExpectLaidOut(*d, name);
        if (mode == 1) {
            // "Analysis Screen": the dialog without its result panels.
            CTestScript::SetCheck(*d, CSearchForStructuresDlg::IDC_ANALYSIS_SCREEN, true);
            // Judged a second time because the shortened dialog is a layout of its own, which only
            // mode 1 can reach here.
            ExpectLaidOut(*d, u"LayoutStructureAnalysisScreen");
        }
        d->DestroyWindow();
    }
    // Queued before RunModal, which does not return until the dialog closes; the Cancel click
    // inside the handler is what ends it.
    m_script.OnDialogOnce<CSearchForStructuresDlg>([](CSearchForStructuresDlg& d) {
        ExpectLaidOut(d, u"LayoutStructureMode3");
        CTestScript::Click(d, IDCANCEL);
    });
    OpenerInputs in;
    in.doc = m_doc.get();
    in.category = 101;
    in.mode = 3;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::SearchForStructures, in, out, nullptr);
}

TEST_F(SearchLayoutsTest, GrammarSearchWithEachSearchTypesControls)
{
    auto d = CSearchGrammarDlg::ForOwner(m_frame);
    d->Doc = m_doc.get();
    ASSERT_TRUE(d->Create());
    for (int type = -1; type <= 12; ++type) {
        // The row is the type plus one, so -1 picks row 0 and 12 picks row 13. One dialog goes
        // through all the types, so a control left over from the type before would show up as
        // covering another.
        CTestScript::Select(*d, CSearchGrammarDlg::IDC_SEARCH_TYPE, type + 1);
        CString name;
        name.Format(u"LayoutGrammarType%d", type);
        ExpectLaidOut(*d, name);
    }
    d->DestroyWindow();
}

// The rule name box as the table opens it: what is typed over its whole text
// (Ctrl+A, or a paste over it) stays behind the two blanks, the caret after
// it, drawn at the box's size.
TEST_F(SearchLayoutsTest, WhatIsTypedOverTheWholeRuleNameIsKeptAndDrawn)
{
    using TypingInBoxes::PressWith;
    for (const bool paste : {false, true}) {
        SCOPED_TRACE(paste ? "a paste" : "Ctrl+A");
        // The slot owns the opened window and d only points into it, so d must not be used beyond
        // this pass of the loop.
        std::unique_ptr<COpenedWindow> slot;
        ASSERT_TRUE(CWindowOpeners::Show(
            OpenerWindow::SearchGrammar, slot, m_frame, [&](OpenerInputs& in) { in.doc = m_doc.get(); }));
        auto* d = dynamic_cast<CSearchGrammarDlg*>(slot->Window());
        ASSERT_NE(d, nullptr);
        CTestScript::Select(*d, CSearchGrammarDlg::IDC_SEARCH_TYPE, 9);  // rule names and comments
        CTestScript::Focus(*d, CSearchGrammarDlg::IDC_NAME_EDIT);
        // Ctrl+A takes in the two leading blanks as well, so the typing or paste replaces them
        // too, and the box has to put them back.
        PressWith(*d, Qt::Key_A, Qt::ControlModifier);
        if (paste) {
            QApplication::clipboard()->setText(QStringLiteral("famine first"));
            PressWith(*d, Qt::Key_V, Qt::ControlModifier);
        } else {
            TypingInBoxes::TypeText(*d, u"famine first");
        }
        CString text;
        d->NameEdit.GetWindowText(text);
        EXPECT_EQ(text, u"  famine first");
        long start = 0, caret = 0;
        d->NameEdit.GetSel(start, caret);
        // Two blanks and the twelve characters of "famine first" put the caret at 14.
        EXPECT_EQ(caret, 14);
        const QImage drawn = d->NameEdit.GetWidget()->grab().toImage();
        // Three pixels are left off on each side so that the box's frame does not count as ink.
        // The lower bounds below then fail if the text is missing or only a sliver of it is drawn.
        const QRect ink = zarn_test::InkBounds(drawn, drawn.rect().adjusted(3, 3, -3, -3));
        EXPECT_GE(ink.height(), 9);
        EXPECT_GE(ink.width(), 40);
        d->DestroyWindow();
    }
}

TEST_F(SearchLayoutsTest, TextSearch)
{
    // Type 1 is a text whose search window has an additional English pane and is taller than that
    // of type 4, so both layouts are judged.
    for (const int type : {4, 1}) {
        m_doc->SelectSourceText(type);
        m_script.OnDialogOnce<CSearchTextDlg>([type](CSearchTextDlg& d) {
            CString name;
            name.Format(u"LayoutTextSearch%d", type);
            ExpectLaidOut(d, name);
            CTestScript::Click(d, IDCANCEL);
        });
        OpenerInputs in;
        in.doc = m_doc.get();
        in.category = 1;
        // Any concept will do, since no search is started; the first one always has a valid index
        // when the category is not empty.
        in.conceptIndex = 0;
        OpenerResults out;
        CWindowOpeners::RunModal(OpenerWindow::SearchText, in, out, nullptr);
    }
}

}  // namespace ZARN_UNITY_ID
}  // namespace
