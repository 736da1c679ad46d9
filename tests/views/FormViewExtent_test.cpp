// The main views at 1024 x 768: a form scrolls over the controls it shows and
// no further (never onto the blank rest of its template), and the controls
// of the ontology and Generate Text views lie within the screen and clear of
// each other.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

#include "tests/support/LayoutFits.h"
#include "tests/support/MainFrameFixture.h"
#include "views/GenerateText/TranslationView.h"

namespace {
namespace ZARN_UNITY_ID {

class FormViewExtent : public MainViewTest {
protected:
    CFormView* Show(UINT command)
    {
        if (m_frame) {
            m_frame->DestroyWindow();
            m_frame = nullptr;
            m_doc.reset();
        }
        return dynamic_cast<CFormView*>(OpenWithCommand(command));
    }
};

struct Shown {
    UINT command;
    const char* name;
};

TEST_F(FormViewExtent, EveryMainViewScrollsOverItsControlsAndNoFurther)
{
    const Shown views[] = {
        {ID_ONTOLOGY_NOUNS, "ontology nouns"}, {ID_ONTOLOGY_VERBS, "ontology verbs"},
        {ID_EDIT_BIBLE, "edit bible"}, {ID_GENERATE_TEXT, "generate text"}, {ID_LEXICON_NOUNS, "lexicon nouns"},
        {ID_TARGET_TEXT, "target text"}, {ID_SELECT_TARGET_LANGUAGE, "select language"},
    };
    for (const Shown& shown : views) {
        CFormView* form = Show(shown.command);
        ASSERT_NE(form, nullptr) << shown.name;
        QApplication::processEvents();
        auto* area = qobject_cast<QScrollArea*>(form->GetOuterWidget());
        ASSERT_NE(area, nullptr) << shown.name;
        const CSize extent = form->GetControlsExtent();
        EXPECT_LE(area->horizontalScrollBar()->maximum(), std::max(0L, extent.cx - static_cast<long>(area->viewport()->width())))
            << shown.name << ": controls end at " << extent.cx;
        EXPECT_LE(area->verticalScrollBar()->maximum(), std::max(0L, extent.cy - static_cast<long>(area->viewport()->height())))
            << shown.name << ": controls end at " << extent.cy;
    }
}

// Controls that lie past the screen's right or bottom edge, as the frame
// shows them.
std::vector<std::string> PastTheScreen(CFormView& form)
{
    std::vector<std::string> past;
    QWidget* root = form.GetWidget();
    QWidget* top = root->window();
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!layout_fits::IsShownControl(w, root))
            continue;
        const QRect r(w->mapTo(top, QPoint(0, 0)), w->size());
        if (r.right() >= 1024 || r.bottom() >= 768)
            past.push_back(layout_fits::Name(w) + " at " + layout_fits::Describe(r));
    }
    return past;
}

TEST_F(FormViewExtent, TheOntologyAndGenerateTextViewsFitTheScreenWithNoControlOverAnother)
{
    const Shown views[] = {{ID_ONTOLOGY_NOUNS, "ontology"}, {ID_GENERATE_TEXT, "generate-text"}};
    for (const Shown& shown : views) {
        CFormView* form = Show(shown.command);
        ASSERT_NE(form, nullptr) << shown.name;
        // Generate Text in each of its output modes: save, compare, demonstration.
        for (const char16_t* settings : {u"000000000000000", u"010000000000000", u"020000000000000"}) {
            if (auto* translation = dynamic_cast<CTranslationView*>(form))
                translation->ArrangeGrids(settings);
            QApplication::processEvents();
            const std::string name = std::string(shown.name) + " " + CString(settings).ToUtf8();
            // The frame is the main window's business; the view's controls are checked.
            for (const std::string& problem : LayoutProblems(*form))
                if (problem.rfind("window ", 0) != 0)
                    ADD_FAILURE() << name << ": " << problem;
            for (const std::string& problem : PastTheScreen(*form))
                ADD_FAILURE() << name << ": " << problem << " lies past the screen";
            EXPECT_TRUE(CTestScript::SaveScreenshot(*m_frame, CTestEnvironment::OutputFolder() + u"/views/" +
                CString::FromUtf8(name.substr(0, name.find(' ')) + "-" + std::to_string(settings[1] - u'0')) + u".png"));
            if (!dynamic_cast<CTranslationView*>(form))
                break;
        }
    }
}

}  // namespace ZARN_UNITY_ID
}  // namespace
