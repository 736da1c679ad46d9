// The development view as a person sees it on the screens the program
// supports: in each of its modes every control it shows lies whole inside
// the view, none covers another, every caption fits its control, the form
// needs no scrolling (on a small screen only sideways, by its bar), and the
// reference box shows the longest references.
#include "tests/support/CaptionsFit.h"
#include "tests/support/LayoutFits.h"
#include "tests/support/LongestReferences.h"
#include "tests/views/Development/DevelopmentViewFixture.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

namespace {
namespace ZARN_UNITY_ID {

struct Screen {
    int w, h;
};
constexpr Screen kScreens[] = {{800, 600}, {1024, 768}, {1280, 1024}};

class DevelopmentScreenLayoutTest : public DevelopmentViewTest {
protected:
    // What keeps the view from being seen whole in the mode it shows now,
    // each fault named with the mode.
    std::vector<std::string> Faults(CSystemDevelopmentView& view, const Screen& s, const std::string& mode)
    {
        QApplication::processEvents();
        std::vector<std::string> faults;
        // Implicit Info stands outside the screen on purpose: it is kept out
        // of sight.
        const std::string outOfSight = std::to_string(IDC_DV_IMPLICIT_INFO) + " ";
        // The main frame is maximised: where its border falls is the frame's
        // business; the view's window must be no larger than the screen.
        const QRect frame = view.GetWidget()->window()->frameGeometry();
        for (const auto& list : {LayoutProblems(view, frame.width(), frame.height()), CaptionsThatDoNotFit(view),
                 ReadOnlyTextsThatDoNotFit(view)})
            for (const std::string& f : list)
                if (f.rfind(outOfSight, 0) != 0)
                    faults.push_back(mode + ": " + f);
        const QWidget* form = view.GetWidget();
        const QWidget* window = view.GetOuterWidget();
        if (window->width() > s.w || window->height() > s.h)
            faults.push_back(mode + ": the view's window " + layout_fits::Describe(window->rect()) +
                             " is larger than the screen");
        // On a small screen the top row cannot fit, even with the project's
        // buttons in the tools block: the form is wider than the window, and
        // its bar reaches what lies past the edge; it is never taller.
        if (s.w < 1024) {
            auto* area = qobject_cast<const QScrollArea*>(window);
            if (!area || area->horizontalScrollBar()->maximum() < form->width() - area->viewport()->width())
                faults.push_back(mode + ": the bar does not reach the form's right edge");
        }
        if ((s.w >= 1024 && form->width() > window->width()) || form->height() > window->height())
            faults.push_back(mode + ": the form takes " + layout_fits::Describe(form->rect()) + " of a window of " +
                             layout_fits::Describe(window->rect()));
        return faults;
    }
    void Screenshot(const CString& name)
    {
        EXPECT_TRUE(CTestScript::SaveScreenshot(*m_frame, CTestEnvironment::OutputFolder() + u"/views/" + name));
    }
    void Close()
    {
        m_frame->DestroyWindow();
        m_frame = nullptr;
    }
};

TEST_F(DevelopmentScreenLayoutTest, NothingIsCutOrCoveredInAnyModeAtAnyScreenSize)
{
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.w);
        AfxSetMonitorSize(s.w, s.h);
        CSystemDevelopmentView* view = Open();
        ASSERT_NE(view, nullptr);
        const CString size = CString::FromUtf8(std::to_string(s.w));
        // The longest reference the box can be given, in Single Sentence mode.
        view->SetDlgItemText(IDC_DV_REFERENCE_TEXT, u"Song of Solomon Commentary 1:17:12");
        std::vector<std::string> faults = Faults(*view, s, "standard");
        Screenshot(u"development-" + size + u".png");

        // The sentence edit and its spin beside Single Sentence.
        CTestScript::Click(*view, IDC_DV_SINGLE_SENTENCE);
        ASSERT_EQ(view->m_singleSentence, 1);
        for (const std::string& f : Faults(*view, s, "single sentence"))
            faults.push_back(f);
        CTestScript::Click(*view, IDC_DV_SINGLE_SENTENCE);

        CTestScript::Click(*view, IDC_DV_SHOW_GRAMMAR_LIBRARY);
        ASSERT_TRUE(view->m_libraryTree.IsWindowVisible());
        for (const std::string& f : Faults(*view, s, "library"))
            faults.push_back(f);
        CTestScript::Click(*view, IDC_DV_SHOW_GRAMMAR_LIBRARY);

        view->m_screenArrangement = 1;
        view->ArrangeControls();
        for (const std::string& f : Faults(*view, s, "wide screen"))
            faults.push_back(f);
        Screenshot(u"development-wide-" + size + u".png");
        view->m_screenArrangement = 0;
        view->ArrangeControls();

        // Without the Bible the verse buttons speak of texts, in longer words.
        CDaoDatabase::ReleaseAllConnections();
        ASSERT_TRUE(DeleteFile(m_folder.Path() + u"/Bible.mdb"));
        m_doc->CurrentSourceTextType = 6;
        m_doc->SetDevelopmentReference(11, 1, 500, 6);
        view->InitializeView();
        ASSERT_EQ(view->m_referenceText, CString(u"My Examples 1:500"));
        for (const std::string& f : Faults(*view, s, "without the Bible"))
            faults.push_back(f);
        Screenshot(u"development-texts-" + size + u".png");

        EXPECT_EQ(faults, std::vector<std::string>{});
        Close();
        m_folder.CopyBuilt("Bible.mdb");
    }
}

// On the narrow screen the project's buttons stand in the tools block; given
// the room again they go back to the top row, as tall as its other buttons.
TEST_F(DevelopmentScreenLayoutTest, ButtonsThatLeftTheRowComeBackToIt)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    auto at = [&](UINT id) {
        CRect r;
        view->GetDlgItem(id)->GetWindowRect(&r);
        view->ScreenToClient(&r);
        return r;
    };
    const CRect combo = at(IDC_DV_COMPLEX_CONCEPTS_COMBO);
    for (UINT id : {IDC_DV_SETUP, IDC_DV_SELECT_LANGUAGE}) {
        EXPECT_EQ(at(id).top, combo.top) << id;
        EXPECT_GT(at(id).left, combo.right) << id;
    }
    AfxSetMonitorSize(1280, 1024);
    view->ArrangeControls();
    const CRect save = at(IDC_DV_SAVE_VERSE);
    EXPECT_EQ(at(IDC_DV_SETUP).top, save.top);
    EXPECT_EQ(at(IDC_DV_SETUP).Height(), save.Height());
    EXPECT_GT(at(IDC_DV_SETUP).left, at(IDC_DV_EMBED_GLOSSES).right);
    EXPECT_EQ(at(IDC_DV_SELECT_LANGUAGE).top, save.top);
    EXPECT_LT(at(IDC_DV_SELECT_LANGUAGE).right, save.left);
}

// The reference box shows the whole reference of every verse of every
// source text, and with the sentence number of Single Sentence mode.
TEST_F(DevelopmentScreenLayoutTest, TheReferenceBoxHoldsEveryReference)
{
    const std::vector<CString> references = LongestReferences(nullptr);
    for (const char16_t* named : {u"Song of Solomon Commentary 1:17", u"My Examples 1:500"})
        EXPECT_NE(std::find(references.begin(), references.end(), CString(named)), references.end());
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.w);
        AfxSetMonitorSize(s.w, s.h);
        CSystemDevelopmentView* view = Open();
        ASSERT_NE(view, nullptr);
        std::vector<std::string> cut;
        for (const CString& reference : references)
            for (const CString& shown : {reference, reference + u":12"}) {
                view->SetDlgItemText(IDC_DV_REFERENCE_TEXT, shown);
                for (const std::string& f : ReadOnlyTextsThatDoNotFit(*view))
                    cut.push_back(f);
            }
        EXPECT_EQ(cut, std::vector<std::string>{});
        Close();
    }
}

}  // namespace ZARN_UNITY_ID
}  // namespace
