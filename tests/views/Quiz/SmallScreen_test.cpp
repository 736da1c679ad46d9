// The Vocabulary Expressions list on a small screen, opened from the quiz
// view's "Display List" button: its level lists show their values whole,
// the one a person picks by its keys too, and the count beside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "openers/WindowOpeners.h"
#include "tests/support/CaptionsFit.h"
#include "tests/support/LayoutFits.h"
#include "tests/support/MainFrameFixture.h"
#include "views/Quiz/QuizWindows.h"
#include "views/Quiz/VocabularyQuizExpressionsDlg.h"
#include "views/Quiz/VocabularyQuizzerView.h"

namespace {
namespace ZARN_UNITY_ID {

// The items of a shown combo box wider than the field its value stands in.
std::vector<std::string> ValuesCut(CWnd& window)
{
    std::vector<std::string> cut;
    for (QComboBox* combo : window.GetWidget()->findChildren<QComboBox*>()) {
        if (!combo->isVisibleTo(window.GetWidget()))
            continue;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const int room =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
        for (int i = 0; i < combo->count(); ++i) {
            const int needed = combo->fontMetrics().horizontalAdvance(combo->itemText(i));
            if (needed > room)
                cut.push_back(combo->itemText(i).toStdString() + " needs " + std::to_string(needed) + ", has " +
                              std::to_string(room));
        }
    }
    return cut;
}

class VocabularyExpressionsSmallScreen : public MainViewTest {
protected:
    void TearDown() override
    {
        MainViewTest::TearDown();
        CWindowOpeners::Unregister(OpenerWindow::VocabularyQuizExpressions);
    }
};

TEST_F(VocabularyExpressionsSmallScreen, TheLevelListsShowTheirValuesWhole)
{
    RegisterQuizWindows();
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1024, 768}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        AfxSetMonitorSize(width, height);
        auto* view = dynamic_cast<CVocabularyQuizzerView*>(OpenWithCommand(ID_VOCABULARY_QUIZ));
        ASSERT_NE(view, nullptr);
        bool shown = false;
        m_script.OnDialogOnce<CVocabularyQuizExpressionsDlg>([&](CVocabularyQuizExpressionsDlg& d) {
            shown = true;
            ASSERT_EQ(CTestScript::ComboEntries(d, IDC_QUIZ_GLOSS_TO_TARGET_LEVEL).size(), 6u);
            // The person picks level 3 of each direction with the arrow keys.
            for (int id : {IDC_QUIZ_GLOSS_TO_TARGET_LEVEL, IDC_QUIZ_TARGET_TO_GLOSS_LEVEL}) {
                CTestScript::Focus(d, id);
                for (int k = 0; k < 3; ++k)
                    CTestScript::PressKey(d, VK_DOWN);
                CString level;
                d.GetDlgItemText(id, level);
                EXPECT_EQ(level, CString(u"3")) << id;
            }
            EXPECT_EQ(ValuesCut(d), std::vector<std::string>{});
            EXPECT_EQ(CaptionsThatDoNotFit(d), std::vector<std::string>{});
            EXPECT_EQ(ReadOnlyTextsThatDoNotFit(d), std::vector<std::string>{});
            EXPECT_EQ(LayoutProblems(d, width, height), std::vector<std::string>{});
            CTestScript::Click(d, IDOK);
        });
        CTestScript::Click(*view, IDC_QUIZ_DISPLAY_LIST);
        EXPECT_TRUE(shown);
    }
}

}  // namespace ZARN_UNITY_ID
}  // namespace
