// The Alternative Analyses dialog: the propositions of a verse with their
// alternatives, ticked and kept per verse, from the development view; and
// the sentences of a verse ticked for a grammar issue.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "platform/grid/DataGridQt.h"
#include "tests/support/CaptionsFit.h"
#include "tests/views/Development/DevelopmentFlowFixture.h"
#include "views/AnalysisDialogs/AlternateAnalysesDlg.h"
#include "views/Development/DevelopmentIds.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using D = CAlternateAnalysesDlg;

// Ruth 1:1 with an alternative analysis of its first proposition, and as
// many more (one word each) as asked.
CString VerseWithAnAlternative(int moreAlternatives = 0)
{
    // A clause's eleventh label letter tells a primary ("N", "P") from an
    // alternative.
    const auto clause = [](const char16_t* letter, const CString& noun, const CString& verb) {
        return u"~\\wd ~\\tg c-IDp00NNNN" + CString(letter) + u"NNNTNNNN.............~\\lu {"
            + u"~\\wd ~\\tg n-SNN.N........~\\lu (~\\wd " + noun + u"~\\tg N-1A1SIAnK3NN........~\\lu " + noun
            + u"~\\wd ~\\tg ~\\lu )~\\wd ~\\tg v-S.....~\\lu (~\\wd " + verb + u"~\\tg V-1ArUINAN...........~\\lu "
            + verb + u"~\\wd ~\\tg ~\\lu )~\\wd ~\\tg ~\\lu }";
    };
    CString text = clause(u"N", u"famine", u"happen") + clause(u"A", u"famine", u"be");
    for (int k = 0; k < moreAlternatives; ++k)
        text += u"~\\wd ~\\tg c-IDp00NNNNANNNTNNNN.............~\\lu {~\\wd famine~\\tg N-1A1SIAnK3NN........~\\lu famine~\\wd ~\\tg ~\\lu }";
    text += clause(u"P", u"land", u"die") + u"~\\wd .~\\tg .-~\\lu .~";
    for (int slot = 1; slot <= 35; ++slot)
        text += u"|";
    return text + u"|";
}

class AlternateAnalysesTest : public DevelopmentFlowTest {
protected:
    CDataGrid& Grid(D& dlg) { return *dlg.Grid.GetGrid(); }
    // A person's left click on a cell: the grid asks the dialog, then ticks.
    void Click(D& dlg, long row, long column)
    {
        CDataGrid& grid = Grid(dlg);
        float l = 0, t = 0, r = 0, b = 0;
        ASSERT_TRUE(grid.GetCellRect(row, column, 0, &l, &t, &r, &b));
        const QPointF at((l + r) / 2, (t + b) / 2);
        QWidget* client = DataGridClient(grid);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, client->mapToGlobal(at), Qt::LeftButton,
                type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::MouseButtons(Qt::NoButton),
                Qt::NoModifier);
            QApplication::sendEvent(client, &e);
        }
    }
    std::vector<CString> Column(D& dlg, long column)
    {
        std::vector<CString> cells;
        for (long r = 0; r < Grid(dlg).GetRowCount(); ++r)
            cells.push_back(Grid(dlg).GetCellValue(r, column));
        return cells;
    }
    D* Dialog(CSystemDevelopmentView& view) { return dynamic_cast<D*>(view.m_alternateAnalysesDlg->Window()); }
};

TEST_F(AlternateAnalysesTest, TicksAreKeptPerVerseAndTheSeparatorsRefuseThem)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(m_doc->SaveAnalyzedVerse(8, 1, 1, 4, VerseWithAnAlternative(), FALSE));
    ASSERT_TRUE(view->GetDlgItem(IDC_DV_ALTERNATIVE_ANALYSES)->IsWindowEnabled());
    CTestScript::Click(*view, IDC_DV_ALTERNATIVE_ANALYSES);
    QApplication::processEvents();
    ASSERT_TRUE(view->m_alternateAnalysesDlg);
    D* dlg = Dialog(*view);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(dlg->GetSafeHwnd());
    EXPECT_EQ(dlg->ReferenceText, CString(u"Ruth 1:1"));
    // The proposition, its alternative, a separator, the next proposition;
    // with nothing stored every proposition is ticked.
    EXPECT_EQ(Column(*dlg, 2), (std::vector<CString>{u"famine happen ", u"famine be ", u"", u"land die . "}));
    EXPECT_EQ(Column(*dlg, 1), (std::vector<CString>{u"-", u"1", u"", u"-"}));
    EXPECT_EQ(Column(*dlg, 0), (std::vector<CString>{u"1", u"0", u"0", u"1"}));
    EXPECT_TRUE(CTestScript::SaveScreenshot(
        *dlg, CTestEnvironment::OutputFolder() + u"/sourcetext/alternative-analyses.png"));
    EXPECT_EQ(ControlsThatOverlap(*dlg), std::vector<std::string>{});
    EXPECT_EQ(CaptionsThatDoNotFit(*dlg), std::vector<std::string>{});

    // A separator takes no tick.
    m_script.AnswerMessageBox(IDOK);
    Click(*dlg, 2, 0);
    EXPECT_EQ(m_script.MessageTexts(),
        (std::vector<CString>{u"Please select a row that contains a Proposition or an Alternate."}));
    EXPECT_EQ(Grid(*dlg).GetCellValue(2, 0), CString(u"0"));
    // The alternative instead of the primary for the first proposition.
    Click(*dlg, 0, 0);
    Click(*dlg, 1, 0);
    EXPECT_EQ(Column(*dlg, 0), (std::vector<CString>{u"0", u"1", u"0", u"1"}));
    EXPECT_EQ(dlg->GetRowSelectionCode(1), CString(u"1,1"));
    EXPECT_EQ(dlg->GetRowSelectionCode(3), CString(u"2,0"));
    // Stepping on stores the verse's ticks; stepping back shows them again.
    CTestScript::Click(*dlg, D::IDC_NEXT_VERSE);
    CString stored;
    m_doc->GetAlternativeAnalyses(stored, 8, 1, 1, 4);
    EXPECT_EQ(stored, CString(u"1,1;2,0"));
    EXPECT_EQ(dlg->ReferenceText, CString(u"Ruth 1:2"));
    CTestScript::Click(*dlg, D::IDC_PREVIOUS_VERSE);
    EXPECT_EQ(Column(*dlg, 0), (std::vector<CString>{u"0", u"1", u"0", u"1"}));
    // No tick at all is kept as such.
    Click(*dlg, 1, 0);
    Click(*dlg, 3, 0);
    CTestScript::Click(*dlg, D::IDC_NEXT_VERSE);
    m_doc->GetAlternativeAnalyses(stored, 8, 1, 1, 4);
    EXPECT_EQ(stored, CString(u"X"));
    CTestScript::Click(*dlg, D::IDC_PREVIOUS_VERSE);
    EXPECT_EQ(Column(*dlg, 0), (std::vector<CString>(4, u"0")));

    // OK stores the setting and tells the view, which closes the window.
    const int includeAll = m_doc->GetIncludeAllAlternativeAnalyses();
    CTestScript::SetCheck(*dlg, D::IDC_INCLUDE_ALL, includeAll == 0);
    CTestScript::Click(*dlg, IDOK);
    QApplication::processEvents();
    EXPECT_EQ(m_doc->GetIncludeAllAlternativeAnalyses() != 0, includeAll == 0);
    EXPECT_FALSE(view->m_alternateAnalysesDlg && view->m_alternateAnalysesDlg->HasWindow());

    // Reset: No keeps the lists, Yes brings every primary back.
    CTestScript::Click(*view, IDC_DV_ALTERNATIVE_ANALYSES);
    dlg = Dialog(*view);
    ASSERT_NE(dlg, nullptr);
    const CString reset = u"Are you sure you want to clear all of the Alternative Analyses you've selected?  If you "
                          u"select 'Yes', the primary analysis of each proposition will be loaded - which is the "
                          u"default configuration.";
    m_script.AnswerMessageBox(reset, IDNO);
    CTestScript::Click(*dlg, D::IDC_RESET);
    EXPECT_EQ(Column(*dlg, 0), (std::vector<CString>(4, u"0")));
    m_script.AnswerMessageBox(reset, IDYES);
    CTestScript::Click(*dlg, D::IDC_RESET);
    EXPECT_EQ(Column(*dlg, 0), (std::vector<CString>{u"1", u"0", u"0", u"1"}));
    CTestScript::Click(*dlg, IDCANCEL);
    QApplication::processEvents();
}

TEST_F(AlternateAnalysesTest, AVerseLongerThanTheListIsCutAndSaid)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    ASSERT_NE(view, nullptr);
    // The first proposition with 101 alternatives: the second proposition
    // falls past the list.
    ASSERT_TRUE(m_doc->SaveAnalyzedVerse(8, 1, 1, 4, VerseWithAnAlternative(100), FALSE));
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, IDC_DV_ALTERNATIVE_ANALYSES);
    QApplication::processEvents();
    D* dlg = Dialog(*view);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(m_script.MessageTexts(),
        (std::vector<CString>{u"This verse has more propositions and alternatives than the list can show: only the "
                              u"first ones are shown."}));
    ASSERT_EQ(Grid(*dlg).GetRowCount(), D::MaxRows);
    EXPECT_EQ(Column(*dlg, 1).back(), CString(u"99"));
    EXPECT_EQ(Column(*dlg, 2).back(), CString(u"famine "));
    // The last row shown takes a tick and is stored like any other.
    m_script.ClearMessages();
    Grid(*dlg).SetFirstVisibleRow(2, D::MaxRows - 1);
    Click(*dlg, D::MaxRows - 1, 0);
    CTestScript::Click(*dlg, IDOK);
    QApplication::processEvents();
    CString stored;
    m_doc->GetAlternativeAnalyses(stored, 8, 1, 1, 4);
    EXPECT_EQ(stored, CString(u"1,0;1,99"));
    EXPECT_TRUE(m_script.Messages().empty());
}

TEST_F(AlternateAnalysesTest, SentencesAreTickedForTheGrammarIssueChosen)
{
    OpenOnVerse(1);
    ASSERT_TRUE(m_doc->SaveAnalyzedVerse(8, 1, 1, 4, VerseWithAnAlternative(), FALSE));
    m_doc->SetStringProperty(24, u"Verbs|Nouns|");
    m_doc->SetStringProperty(25, u"Nouns");
    m_script.OnDialogOnce<D>([&](D& dlg) {
        EXPECT_FALSE(dlg.GetDlgItem(D::IDC_NEXT_VERSE)->IsWindowVisible());
        EXPECT_TRUE(dlg.GetDlgItem(D::IDC_GRAMMAR_ISSUE)->IsWindowVisible());
        EXPECT_EQ(dlg.GrammarIssueIndex, 1);
        // The grammar issue's label and list take the top row alone.
        EXPECT_EQ(ControlsThatOverlap(dlg), std::vector<std::string>{});
        EXPECT_EQ(CaptionsThatDoNotFit(dlg), std::vector<std::string>{});
        EXPECT_TRUE(CTestScript::SaveScreenshot(
            dlg, CTestEnvironment::OutputFolder() + u"/sourcetext/alternative-analyses-sentences.png"));
        // Every proposition is a sentence, alternatives too; any tick is taken.
        EXPECT_EQ(Column(dlg, 2), (std::vector<CString>{u"famine happen ", u"famine be ", u"land die . "}));
        Click(dlg, 1, 0);
        CTestScript::Select(dlg, D::IDC_GRAMMAR_ISSUE, 0);
        CTestScript::Click(dlg, IDOK);
    });
    OpenerInputs in;
    in.doc = m_doc.get();
    in.mode = 1;
    in.sourceTextType = 4;
    in.book = 8;
    in.chapter = 1;
    in.verse = 1;
    OpenerResults out;
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::AlternateAnalyses, in, out, nullptr), IDOK);
    EXPECT_EQ(out.resultText, CString(u"010"));
    EXPECT_EQ(out.ruleName, CString(u"Verbs"));
    EXPECT_TRUE(m_script.Messages().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
