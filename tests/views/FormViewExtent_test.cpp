// The main views at 1024 x 768 (and on a small screen of 800 x 600): a form scrolls over the controls it shows and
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
#include "views/Lexicon/TargetViewIds.h"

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

// On a small screen (800 x 600, or a larger one under a scaling factor) each
// main view shows every control it has within its form, apart from the
// others, and its bars reach every control past the window's edge: the
// target lexicon view in each mode, Generate Text in each output mode, the
// proposition analysis view's editing block, the source data view's rows
// of tools, and every other main view as it opens.
TEST_F(FormViewExtent, OnASmallScreenEveryControlOfTheMainViewsIsReachableAndApart)
{
    AfxSetMonitorSize(800, 600);
    struct Step {
        UINT command;         // the menu command that shows the view
        int button;           // then a button of the view, or 0
        const char16_t* settings;  // or Generate Text's settings
        const char* name;
    };
    const Step steps[] = {
        {ID_LEXICON_NOUNS, IDC_TG_STEMS, nullptr, "lexicon-stems"},
        {0, IDC_TG_FEATURES, nullptr, "lexicon-features"},
        {0, IDC_TG_FORMS, nullptr, "lexicon-forms"},
        {0, IDC_TG_SEMANTIC_DOMAINS, nullptr, "lexicon-domains"},
        {ID_GENERATE_TEXT, 0, u"000000000000000", "generate-save"},
        {0, 0, u"010000000000000", "generate-compare"},
        {0, 0, u"020000000000000", "generate-demonstration"},
        {0, 0, u"000000100000000", "generate-english"},
        {ID_ONTOLOGY_NOUNS, 0, nullptr, "ontology"},
        {ID_SELECT_TARGET_LANGUAGE, 0, nullptr, "select-language"},
        {ID_PROPOSITION_ANALYSIS, 0, nullptr, "proposition-analysis"},
        {ID_EDIT_DUVU_ZUZODIV_TEXTS, 0, nullptr, "source-data"},
        {ID_LEXICON_AND_GRAMMAR_DEVELOPMENT, 0, nullptr, "development"},
        {ID_LEXICAL_LISTS, 0, nullptr, "lexical-lists"},
        {ID_EDIT_BIBLE, 0, nullptr, "edit-bible"},
        {ID_TARGET_TEXT, 0, nullptr, "target-text"},
        {ID_VOCABULARY_QUIZ, 0, nullptr, "vocabulary-quiz"},
    };
    CFormView* form = nullptr;
    for (const Step& step : steps) {
        if (step.command)
            form = Show(step.command);
        ASSERT_NE(form, nullptr) << step.name;
        if (step.button)
            form->SendMessage(WM_COMMAND, MAKEWPARAM(step.button, BN_CLICKED), 0);
        if (auto* translation = dynamic_cast<CTranslationView*>(form); translation && step.settings)
            translation->ArrangeGrids(step.settings);
        QApplication::processEvents();
        // The frame is the main window's business; the view's controls lie in
        // its form, which its bars scroll over.
        // (The development view keeps its "Implicit Info" button past the
        // screen on purpose, out of sight.)
        for (const std::string& problem : LayoutProblems(*form, 800, 600))
            if (problem.rfind("window ", 0) != 0 && problem.rfind("1011 \"Implicit Info\"", 0) != 0)
                ADD_FAILURE() << step.name << ": " << problem;
        auto* area = qobject_cast<QScrollArea*>(form->GetOuterWidget());
        ASSERT_NE(area, nullptr) << step.name;
        const QWidget* canvas = form->GetWidget();
        EXPECT_GE(area->horizontalScrollBar()->maximum(), canvas->width() - area->viewport()->width()) << step.name;
        EXPECT_GE(area->verticalScrollBar()->maximum(), canvas->height() - area->viewport()->height()) << step.name;
        EXPECT_TRUE(CTestScript::SaveScreenshot(*m_frame, CTestEnvironment::OutputFolder() + u"/views/small-screen-" +
            CString::FromUtf8(step.name) + u".png"));
    }
}

}  // namespace ZARN_UNITY_ID
}  // namespace
