// The Argument Structure dialog, opened by its key as the case-frame step
// and the theta grids open it: the clause's tokens as the person sees them,
// selecting, deleting, widening to the matrix proposition and the structure
// written on OK.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "docshared/TesselUtils.h"
#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"
#include "platform/grid/DataGridQt.h"
#include "tests/support/MainFrameFixture.h"
#include "tests/support/ReadingOrder.h"
#include "tests/views/PropositionAnalysis/AnalysisVerseFixture.h"
#include "views/AnalysisDialogs/ArgumentStructureDlg.h"

namespace {
namespace ZARN_UNITY_ID {

using Dlg = CArgumentStructureDlg;

class ArgumentStructureTest : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        OpenWithCommand(0);
        RegisterArgumentStructureWindow();
        m_view = std::make_unique<CUtilitiesView>();
        m_view->Document = m_doc.get();
        // { (man) and (see) [E: go] (AdjP big) (AdvP now) . }
        FillAnalysisTokens(*m_doc, *m_view,
                           {{u"{", u"C-IDp00NNNN"}, {u"(", u"NP-SA..N"}, {u"man", u"N-1A1SD"}, {u")"},
                            {u"and", u"Con-1A"}, {u"(", u"VP-S...."}, {u"see/Aperceive", u"V-1A"}, {u")"},
                            {u"[", u"C-EDp"}, {u"go", u"V-1A"}, {u"]"}, {u"(", u"AdjP-SA"}, {u"big", u"Adj-1A"},
                            {u")"}, {u"(", u"AdvP-S"}, {u"now", u"Adv-1A"}, {u")"}, {u"."}, {u"}"}});
    }
    // Runs the dialog through the opener table; `act` is the person in it.
    INT_PTR Run(int mode, int first, int end, const CString& conceptName, std::function<void(Dlg&)> act,
                OpenerResults* results = nullptr)
    {
        m_script.OnDialogOnce<Dlg>(std::move(act));
        OpenerInputs in;
        in.doc = m_doc.get();
        in.mode = mode;
        in.text = conceptName;
        in.token = first;
        in.endToken = end;
        OpenerResults out;
        const INT_PTR answer = CWindowOpeners::RunModal(OpenerWindow::ArgumentStructure, in, out, nullptr);
        if (results)
            *results = out;
        return answer;
    }
    static std::vector<CString> Shown(const Dlg& d)
    {
        std::vector<CString> tokens;
        for (int i = 0; i < d.TokenCount; ++i)
            tokens.push_back(d.Tokens[i]);
        return tokens;
    }
    // A click on a token's column, as the person gives it.
    static void ClickColumn(Dlg& d, long column)
    {
        CDataGrid& grid = *d.Grid.GetGrid();
        float l = 0, t = 0, r = 0, b = 0;
        ASSERT_TRUE(grid.GetCellRect(0, column, 0, &l, &t, &r, &b)) << column;
        const QPointF at((l + r) / 2, (t + b) / 2);
        QWidget* client = DataGridClient(grid);
        for (auto [type, held] : {std::pair{QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)},
                                  std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons(Qt::NoButton)}}) {
            QMouseEvent e(type, at, client->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(client, &e);
        }
    }
    // A verb concept with no case frame and no examples yet, and the view
    // on Ruth 1:verse of the English Bible, whose save the frame step is.
    int FreshVerbFrame(const char16_t* stem, int verse)
    {
        const int index = m_doc->FindConceptIndex(2, stem, 0);
        if (index < 0)
            return index;
        m_doc->SetSourceConceptField(2, index, 10, u"");
        m_doc->SourceConceptFeatures[2][index] = u"";
        m_doc->SetSourceConceptField(2, index, 11, u"");
        m_view->SourceTextType = 4;
        m_view->CurrentBook = 8;
        m_view->CurrentChapter = 1;
        m_view->CurrentVerse = verse;
        return index;
    }
    std::unique_ptr<CUtilitiesView> m_view;
};

TEST_F(ArgumentStructureTest, FiltersTheClauseAndWritesTheSelectedTokensOnOk)
{
    OpenerResults out;
    const INT_PTR answer = Run(Dlg::VerbMode, 0, 19, u"perceive-A", [this](Dlg& d) {
        // Conjunctions, the "E" clause and the "A" adjective phrase are left
        // out, and the sentence end; the second concept edited shows its stem.
        EXPECT_EQ(Shown(d), (std::vector<CString>{u"{", u"(", u"man", u")", u"(", u"perceive", u")", u"(", u"now",
                                                  u")", u"}"}));
        CString conceptName;
        d.ConceptBox.GetWindowText(conceptName);
        EXPECT_EQ(conceptName, CString(u" perceive-A"));
        EXPECT_EQ(Dlg::CompactTag(u"NP-SA..N"), CString(u"NP-SAN"));
        // A column clicked twice is unselected again; Delete removes the
        // last one clicked, never column 0.
        ClickColumn(d, 8);
        EXPECT_EQ(d.Selected[8], 1);
        ClickColumn(d, 8);
        EXPECT_EQ(d.Selected[8], 0);
        EXPECT_EQ(d.LastClickedColumn, 8);
        CTestScript::PressKey(d.Grid, VK_DELETE);
        EXPECT_EQ(d.TokenCount, 10);
        EXPECT_EQ(d.Tokens[8], CString(u")"));
        CTestScript::Click(d, 1289);  // Reload: all back, nothing selected
        EXPECT_EQ(d.TokenCount, 11);
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() +
                                                       u"/analysis/argument-structure.png"));
        // OK asks for the gloss, then for a selection.
        m_script.AnswerMessageBox(u"Please enter the gloss.", IDOK);
        CTestScript::Click(d, IDOK);
        CTestScript::SetText(d, 1124, u"a man sees now");
        m_script.AnswerMessageBox(u"Please select some text before pressing the OK button.", IDOK);
        CTestScript::Click(d, IDOK);
        CTestScript::Click(d, 1288);  // Select All: all but the braces
        EXPECT_EQ(d.Selected[0], 0);
        EXPECT_EQ(d.Selected[10], 0);
        CTestScript::Click(d, IDOK);
    }, &out);
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(out.resultText, CString(u"(NPA|man|)|(VP|perceive|)|(aP|now|)|"));
    EXPECT_EQ(out.glossTexts.gloss, CString(u"a man sees now"));
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{u"Please enter the gloss.",
                                                             u"Please select some text before pressing the OK button."}));

    // For an adjective the adjective phrase stays; Cancel gives no result.
    EXPECT_EQ(Run(Dlg::AdjectiveMode, 0, 19, u"big-A", [](Dlg& d) {
        EXPECT_EQ(d.TokenCount, 14);
        EXPECT_EQ(d.Tokens[5], CString(u"see"));
        CTestScript::Click(d, IDCANCEL);
    }), IDCANCEL);
}

TEST_F(ArgumentStructureTest, IncludeMatrixWidensAPatientClauseOrSaysWhyNot)
{
    // { (man) (see) [p: (go) [p: (run) ] ] . }
    FillAnalysisTokens(*m_doc, *m_view,
                       {{u"{", u"C-IDp"}, {u"(", u"NP-SA"}, {u"man", u"N-1A"}, {u")"}, {u"see", u"V-1A"},
                        {u"[", u"C-pDp"}, {u"go", u"V-1A"}, {u"[", u"C-pDp"}, {u"run", u"V-1A"}, {u"]"}, {u"]"},
                        {u"."}, {u"}"}});
    const CString noMatrix = u"This proposition doesn't have a matrix proposition.";
    m_script.AnswerMessageBox(noMatrix, IDOK);
    Run(Dlg::VerbMode, 7, 10, u"run-A", [](Dlg& d) {
        EXPECT_EQ(d.TokenCount, 3);
        // The inner clause widens to the clause holding it, then to the
        // proposition; the proposition itself has none.
        CTestScript::Click(d, 1498);
        EXPECT_EQ(d.FirstToken, 5);
        EXPECT_EQ(d.EndToken, 11);
        CTestScript::Click(d, 1498);
        EXPECT_EQ(d.FirstToken, 0);
        EXPECT_EQ(d.EndToken, 13);
        EXPECT_EQ(d.TokenCount, 12);
        CTestScript::Click(d, 1498);
        EXPECT_EQ(d.FirstToken, 0);
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{noMatrix});

    // A clause that is not a patient has no matrix; a proposition whose end
    // cannot be found leaves the range as it was, and says so.
    m_doc->TranslationFeatures[5] = u"C-IDp";
    m_script.ClearMessages();
    const CString notPatient = u"This proposition does not have a matrix proposition because it's not a patient or "
                               u"attributive patient proposition.";
    m_script.AnswerMessageBox(notPatient, IDOK);
    Run(Dlg::VerbMode, 5, 11, u"go-A", [](Dlg& d) {
        CTestScript::Click(d, 1498);
        EXPECT_EQ(d.FirstToken, 5);
        CTestScript::Click(d, IDCANCEL);
    });
    m_doc->TranslationFeatures[5] = u"C-pDp";
    m_doc->TranslationSourceWords[12] = u"";
    Run(Dlg::VerbMode, 5, 11, u"go-A", [](Dlg& d) {
        CTestScript::Click(d, 1498);
        EXPECT_EQ(d.FirstToken, 5);
        EXPECT_EQ(d.EndToken, 11);
        EXPECT_EQ(d.TokenCount, 6);
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{notPatient, noMatrix}));
}

TEST_F(ArgumentStructureTest, TheCaseFrameStepOfASaveRecordsWhatThePersonSelectsInTheDialog)
{
    const int go = FreshVerbFrame(u"go", 2);
    ASSERT_GE(go, 0);
    FillAnalysisTokens(*m_doc, *m_view,
                       {{u"{", u"C-IDp"}, {u"(", u"NP-SA"}, {u"man", u"N-1A"}, {u")"}, {u"go", u"V-1A"}, {u"}"}});
    m_script.AnswerMessageBox(IDYES);
    m_script.OnDialogOnce<Dlg>([](Dlg& d) {
        EXPECT_EQ(d.ConceptName, CString(u"go-A"));
        EXPECT_EQ(d.TokenCount, 6);
        CTestScript::Click(d, 1288);
        CTestScript::SetText(d, 1124, u"the man went");
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(m_view->UpdateVerbCaseFrames(), 1);
    EXPECT_EQ(m_doc->GetSourceConceptField(2, go, 10), CString(u"A________"));
    EXPECT_EQ(m_doc->GetSourceConceptField(2, go, 11), CString(u"4,8,1,2|(NPA|man|)|go|~the man went\r\n"));
}

TEST_F(ArgumentStructureTest, ALoadedVerseWithTheProjectsLabelsFillsItsFrameAndKeepsItsPhraseOpeners)
{
    // Ruth 1:4 as loaded: one-letter labels ("c-", "n-", "v-", "A-"); its
    // subject phrase given the Agent role.
    CTesselUtils utils;
    m_view->WordCount = utils.LoadVerse(8, 1, 4, 4, m_doc.get(), TRUE, FALSE, FALSE);
    ASSERT_EQ(m_doc->TranslationFeatures[1], CString(u"n-SNN.N........"));
    m_doc->TranslationFeatures[1] = u"n-SAN.N........";
    const int marry = FreshVerbFrame(u"marry", 4);
    ASSERT_GE(marry, 0);
    m_script.AnswerMessageBox(u"Warning: this verse changes the case frame for marry-A.  Do you want to update the "
                              u"case frame info now?",
                              IDYES);
    m_script.OnDialogOnce<Dlg>([](Dlg& d) {
        CTestScript::Click(d, 1288);
        CTestScript::SetText(d, 1124, u"the sons married Moabite women");
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(m_view->UpdateVerbCaseFrames(), 1);
    EXPECT_EQ(m_doc->GetSourceConceptField(2, marry, 10), CString(u"A________"));
    const CString example = u"4,8,1,4|(NPA|son|)|(VP|marry|)|(NPN|Moabite|woman|)|~the sons married Moabite women\r\n";
    EXPECT_EQ(m_doc->GetSourceConceptField(2, marry, 11), example);
    // Saved again, the frame holds already: no warning, no second example.
    EXPECT_EQ(m_view->UpdateVerbCaseFrames(), 1);
    EXPECT_EQ(m_doc->GetSourceConceptField(2, marry, 11), example);
    EXPECT_EQ(m_script.MessageTexts().size(), 1u);
}

// A Hebrew verse: the concept's name reads right to left in its box, as the
// words do in the grid; a selected token is drawn in red, the others black.
TEST_F(ArgumentStructureTest, HebrewReadsRightToLeftAndSelectedTokensAreRed)
{
    const CString ish = u"\u05D0\u05D9\u05E9";
    FillAnalysisTokens(*m_doc, *m_view,
                       {{u"{", u"C-IDp"}, {u"(", u"NP-SA"}, {ish, u"N-1A"}, {u")"}, {u"see", u"V-1A"}, {u"}"}});
    m_doc->CurrentSourceTextType = HebrewOldTestament;
    Run(Dlg::VerbMode, 0, 6, ish + u"-A", [&](Dlg& d) {
        EXPECT_EQ(d.SourceTextType, HebrewOldTestament);
        CString conceptName;
        d.ConceptBox.GetWindowText(conceptName);
        // Aleph, the first letter, on the right of shin.
        EXPECT_TRUE(zarn_test::DrawnRightOf(conceptName, u'\u05D0', u'\u05E9')) << conceptName.ToUtf8();

        ClickColumn(d, 2);
        QApplication::processEvents();
        const QImage shot = DataGridClient(*d.Grid.GetGrid())->grab().toImage();
        const auto inkOf = [&](int column) {
            float l = 0, t = 0, r = 0, b = 0;
            EXPECT_TRUE(d.Grid.GetGrid()->GetCellRect(0, column, 0, &l, &t, &r, &b));
            int red = 0, black = 0;
            for (int y = int(t); y < int(b); ++y)
                for (int x = int(l); x < int(r); ++x) {
                    const QColor c = shot.pixelColor(x, y);
                    if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                        ++red;
                    else if (c.lightness() < 60)
                        ++black;
                }
            return std::pair{red, black};
        };
        const auto [selectedRed, selectedBlack] = inkOf(2);
        EXPECT_GT(selectedRed, 20);
        EXPECT_EQ(selectedBlack, 0);
        const auto [otherRed, otherBlack] = inkOf(4);
        EXPECT_EQ(otherRed, 0);
        EXPECT_GT(otherBlack, 20);
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() +
                                                       u"/analysis/argument-structure-hebrew.png"));
        CTestScript::Click(d, IDCANCEL);
    });
}

}  // namespace ZARN_UNITY_ID
}  // namespace
