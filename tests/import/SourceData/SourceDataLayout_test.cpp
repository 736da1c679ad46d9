// The source-data preparation view as a person sees it on a 1024 x 768 and on
// a 1280 x 1024 screen: every control it shows lies whole inside the view
// without scrolling, no caption is cut and no control covers another; on an
// 800 x 600 one as well, but for the bar that reaches the rows' ends.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>
#include <QWidget>

#include "import/SourceData/TesselFilesToMDB.h"
#include "tests/import/SourceData/SourceDataViewFixture.h"
#include "tests/support/CaptionsFit.h"

namespace {
namespace ZARN_UNITY_ID {

using V = CTesselFilesToMDB;

class SourceDataLayoutTest : public SourceDataViewFixture {
protected:
    void SetUp() override
    {
        SourceDataViewFixture::SetUp();
        RegisterSourceDataWindows();
    }
};

std::string Named(QWidget* w)
{
    const auto* button = qobject_cast<QAbstractButton*>(w);
    return std::string(w->metaObject()->className()) + (button ? " \"" + button->text().toStdString() + "\"" : "");
}

TEST_F(SourceDataLayoutTest, EveryShownControlIsWholeAndUncoveredAtEveryScreenSize)
{
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1024, 768}, std::pair{1280, 1024}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        AfxSetMonitorSize(width, height);
        // A project in which every button is enabled.
        m_folder.CopyBuilt("English.mdb", "Analyzer.mdb");
        V* view = OpenView(u"Analyzer");
        ASSERT_NE(view, nullptr);

        // Nothing needs the view's scroll bars; on the small screen the two
        // rows of tools, some 880 pixels wide, cannot fit, and the bar that
        // scrolls sideways reaches their ends.
        QApplication::processEvents();
        auto* area = qobject_cast<QAbstractScrollArea*>(view->GetOuterWidget());
        ASSERT_NE(area, nullptr);
        QWidget* form = view->GetWidget();
        const bool small = width < 1024;
        EXPECT_EQ(area->horizontalScrollBar()->isVisibleTo(area), small);
        EXPECT_FALSE(area->verticalScrollBar()->isVisibleTo(area));
        if (small)
            EXPECT_GE(area->horizontalScrollBar()->maximum(), form->width() - area->viewport()->width());
        const QRect seen = small ? QRect(QPoint(0, 0), form->size()) : area->viewport()->rect();

        std::vector<QWidget*> shown;
        for (QObject* child : form->children())
            if (auto* w = qobject_cast<QWidget*>(child); w && w->isVisibleTo(form) && !w->isWindow())
                shown.push_back(w);
        ASSERT_GE(shown.size(), 13u);  // the static, the reference, ten buttons and the text display
        for (QWidget* w : shown) {
            const QRect at(w->mapTo(small ? form : area->viewport(), QPoint(0, 0)), w->size());
            EXPECT_TRUE(seen.contains(at)) << Named(w) << " at " << at.x() << "," << at.y() << " " << at.width()
                                           << "x" << at.height();
        }
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                    << Named(shown[i]) << " / " << Named(shown[j]);
        EXPECT_EQ(CaptionsThatDoNotFit(*view), std::vector<std::string>{});

        CString picture;
        picture.Format(u"/sourcedata/layout-%dx%d.png", width, height);
        EXPECT_TRUE(CTestScript::SaveScreenshot(*m_frame, CTestEnvironment::OutputFolder() + picture));
        m_frame->DestroyWindow();
        m_frame = nullptr;
        m_doc.reset();
    }
}

}  // namespace ZARN_UNITY_ID
}  // namespace
