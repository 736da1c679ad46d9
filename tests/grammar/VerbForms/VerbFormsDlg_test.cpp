// The Verb Forms window as a linguist reaches it, from the Grammar Issues
// window's "Verb Forms" button on the demo project: forms defined, generated,
// renamed, deleted and corrected, and the paradigms exported.
#include "grammar/VerbForms/VerbFormsDlg.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "docshared/NewRootFeaturesDlg.h"
#include "docshared/NewWordDlg.h"
#include "docshared/NewWordGlossDlg.h"
#include "docshared/SemanticDomainNamesDlg.h"
#include "docshared/WordFeaturesDlg.h"
#include "platform/grid/DataGridQt.h"
#include "tests/grammar/GrammarIssuesWindowFixture.h"
#include "tests/support/GridScrollBar.h"
#include "tests/support/KilledChild.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace {
namespace ZARN_UNITY_ID {

class VerbFormsDlgTest : public GrammarIssuesWindowTest {
protected:
    void SetUp() override
    {
        GrammarIssuesWindowTest::SetUp();
        m_doc->SaveGrammarIssue(u"Verbs", -1, u"  named", CString(), u"  ", CString(), CString(), CString());
        m_demoVerbs = m_doc->TargetLexicon.Get(2)->Count;
    }
    void TearDown() override
    {
        m_doc->TargetLexicon.Get(2)->Count = m_demoVerbs;
        GrammarIssuesWindowTest::TearDown();
    }
    // The demo's verbs repeated until the lexicon holds `count` of them.
    void RepeatVerbs(int count)
    {
        CTargetLexicon::Category& verbs = *m_doc->TargetLexicon.Get(2);
        for (int v = m_demoVerbs; v < count && verbs.HasSlot(v); ++v) {
            for (CStringArray* list : verbs.Lists())
                list->SetAt(v, list->GetAt(v % m_demoVerbs));
            verbs.Count = v + 1;
        }
        verbs.Count = std::min(verbs.Count, count);
        ASSERT_EQ(verbs.Count, count);
    }
    int m_demoVerbs = 0;
    // Opens Verb Forms from Grammar Issues; `script` works in it, Close ends both.
    void Run(std::function<void(CVerbFormsDlg&)> script)
    {
        bool ran = false;
        m_script.OnDialogOnce<CVerbFormsDlg>([&](CVerbFormsDlg& d) {
            ran = true;
            script(d);
            if (!d.IsEnded())
                CTestScript::Click(d, IDCANCEL);
        });
        RunIssues([](CGrammarBuilderVPGenerationDlg& d) { CTestScript::Click(d, IDC_GI_VERB_FORMS); });
        EXPECT_TRUE(ran);
    }
    // The feature picker answers a new form's name and values.
    void AnswerForm(const CString& name, const CString& values)
    {
        m_script.OnDialogOnce<CWordFeaturesDlg>([=](CWordFeaturesDlg& p) {
            EXPECT_EQ(p.Mode, 32);
            EXPECT_EQ(p.Category, 2);
            p.ItemName = name;
            p.FeatureText = values;
            p.EndDialog(IDOK);
        });
    }
    static std::vector<CString> Headings(CVerbFormsDlg& d)
    {
        std::vector<CString> headings;
        for (long c = 0; c < d.m_grid.GetGrid()->GetColumnCount(); ++c)
            headings.push_back(d.m_grid.GetGrid()->GetColumnHeading(c));
        return headings;
    }
};

TEST_F(VerbFormsDlgTest, FormsAreDefinedGeneratedRenamedAndDeletedWithTheirWords)
{
    const CString values = u"P,,^,^,";
    Run([&](CVerbFormsDlg& d) {
        ASSERT_GT(d.VerbCount, 0);
        EXPECT_EQ(Headings(d), (std::vector<CString>{u"Stems", u"Glosses", u"Features"}));
        EXPECT_EQ(d.m_grid.GetGrid()->GetRowHeading(0), CString(u"1."));
        // Generating with no form says so.
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(d, IDC_VF_GENERATE_ALL);
        EXPECT_EQ(m_script.MessageTexts().back(),
                  CString(u"Please define one or more forms.  Then you may generate the forms."));

        // A name carrying a separator of the stored setting is refused.
        AnswerForm(u"Past@1", values);
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(d, IDC_VF_ADD_FORM);
        EXPECT_EQ(d.FormCount(), 0);
        for (LPCTSTR name : {u"Past", u"Present", u"Future"}) {
            AnswerForm(name, values);
            CTestScript::Click(d, IDC_VF_ADD_FORM);
        }
        EXPECT_EQ(m_doc->GetStringProperty(3),
                  u"Past@" + values + u"&150~!~Present@" + values + u"&150~!~Future@" + values + u"&150~!~");

        CTestScript::Click(d, IDC_VF_GENERATE_ALL);
        const CString past = d.GetCellText(0, 3);
        EXPECT_FALSE(past.IsEmpty());
        EXPECT_EQ(d.m_grid.GetGrid()->GetCellValue(0, 5), d.GetCellText(0, 5));

        // Renaming through the heading keeps the width and the place.
        d.m_grid.GetGrid()->SetColumnWidth(4, 210.0f);
        d.OnGrid1021Event11(4);
        m_script.OnDialogOnce<CWordFeaturesDlg>([](CWordFeaturesDlg& p) {
            EXPECT_EQ(p.ItemName, CString(u"Present"));
            CTestScript::SetText(p, IDC_FEATURES_NAME, u"Now");
            CTestScript::Click(p, IDOK);
        });
        d.OnGrid1021Event51(1, -4, 4, 0, nullptr);
        EXPECT_EQ(Headings(d)[4], CString(u"Now"));
        // The picker writes every verb feature position of the renamed form.
        const CString setting = m_doc->GetStringProperty(3);
        const CString first = u"Past@" + values + u"&150~!~Now@P,";
        const CString last = u"&210~!~Future@" + values + u"&150~!~";
        EXPECT_EQ(setting.Left(first.GetLength()), first);
        EXPECT_EQ(setting.Right(last.GetLength()), last);

        // Deleting the first form: the later ones move down with their words.
        const CString future = d.GetCellText(0, 5);
        m_script.AnswerMessageBox(IDOK);
        d.m_grid.GetGrid()->SetCurrentColumn(1);
        short del = 46;
        d.OnGrid1021KeyDown(&del, 0);
        EXPECT_EQ(m_script.MessageTexts().back(), CString(u"You must select a Form column to delete."));
        m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& p) {
            EXPECT_EQ(p.Mode, 5);
            EXPECT_EQ(p.Text, CString(u"Past"));
            p.EndDialog(IDOK);
        });
        d.m_grid.GetGrid()->SetCurrentColumn(3);
        d.OnGrid1021KeyDown(&del, 0);
        EXPECT_EQ(Headings(d), (std::vector<CString>{u"Stems", u"Glosses", u"Features", u"Now", u"Future"}));
        EXPECT_EQ(d.GetCellText(0, 4), future);
        EXPECT_TRUE(d.GetCellText(0, 5).IsEmpty()) << "no words stay behind in the freed column";
    });
    // The definitions stay in the project.
    Run([&](CVerbFormsDlg& d) {
        EXPECT_EQ(Headings(d), (std::vector<CString>{u"Stems", u"Glosses", u"Features", u"Now", u"Future"}));
        EXPECT_FLOAT_EQ(d.m_grid.GetGrid()->GetColumnWidth(3), 210.0f);
    });
}

TEST_F(VerbFormsDlgTest, ACorrectionNeedsTheFormsOwnGroupAndTheExportWritesEveryVerb)
{
    m_doc->SetStringProperty(3, u"No Such Group@P,,^,^,&150~!~");
    CTestClock clock(SYSTEMTIME{2024, 3, 4, 7, 10, 0, 0, 0});
    AfxSetClock(&clock);
    const CString path = m_folder.Path() + u"/forms.txt";
    Run([&](CVerbFormsDlg& d) {
        CTestScript::Click(d, IDC_VF_GENERATE_ALL);
        const CString before = d.GetCellText(0, 3);
        // A correction with no Verb spellout group named after its form is
        // refused, and nothing else changes.
        m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& p) {
            EXPECT_EQ(p.Mode, 26);
            p.Text = u"wented";
            p.EndDialog(IDOK);
        });
        m_script.AnswerMessageBox(IDOK);
        d.OnGrid1021Event53(1, 0, 3, 0, nullptr);
        ASSERT_FALSE(m_script.MessageTexts().empty());
        EXPECT_NE(m_script.MessageTexts().back().Find(u"No Such Group"), -1) << m_script.MessageTexts().back().ToUtf8();
        EXPECT_EQ(d.GetCellText(0, 3), before);

        m_script.OnDialogOnce<CSemanticDomainNamesDlg>([](CSemanticDomainNamesDlg& p) {
            EXPECT_EQ(p.Mode, 21);
            EXPECT_TRUE(CTestScript::SaveScreenshot(
                p, CTestEnvironment::OutputFolder() + u"/grammar-issues/verb-forms-export-picker.png"));
            p.Selection = u"1";
            p.BlankLineBetweenEntries = FALSE;
            p.EndDialog(IDOK);
        });
        m_script.AnswerFileDialog(path);
        CTestScript::Click(d, IDC_VF_EXPORT);
        ASSERT_EQ(m_script.FileRequests().size(), 1u);
        EXPECT_EQ(m_script.FileRequests()[0].initialName, CString(u"English Verb Forms  (3-7-2024)"));
        EXPECT_EQ(m_script.FileRequests()[0].defExt, CString(u"txt"));
    });
    AfxSetClock(nullptr);
    std::ifstream file(path.ToUtf8(), std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const std::string text = bytes.str();
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(0, 2), std::string("1\0", 2)) << "UTF-16LE without a byte-order mark";
    std::u16string units(text.size() / 2, u'\0');
    for (size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(static_cast<unsigned char>(text[2 * i]) |
                                         (static_cast<unsigned char>(text[2 * i + 1]) << 8));
    const CString written(units.c_str());
    int heads = 0;
    for (int at = written.Find(u"\tNo Such Group: "); at >= 0; at = written.Find(u"\tNo Such Group: ", at + 1))
        ++heads;
    EXPECT_EQ(heads, m_doc->TargetLexicon.Get(2)->Count);
}

// A project opened by its path proposes its export under its name.
TEST_F(VerbFormsDlgTest, TheExportOfAProjectOpenedByItsPathIsNamedForTheProject)
{
    CTestClock clock(SYSTEMTIME{2024, 3, 4, 7, 10, 0, 0, 0});
    AfxSetClock(&clock);
    m_doc->CurrentLanguage = m_folder.Path() + u"-elsewhere/Kewa.mdb";
    CVerbFormsDlg d;
    d.m_pDoc = m_doc.get();
    EXPECT_EQ(d.MakeExportFileName(), CString(u"Kewa Verb Forms  (3-7-2024)"));
    m_doc->CurrentLanguage = u"English";
    AfxSetClock(nullptr);
}

TEST_F(VerbFormsDlgTest, GeneratingCanBeStoppedAndAFormCellTellsItsHistory)
{
    m_doc->SetStringProperty(3, u"Past@P,,^,^,&150~!~Future@F,,^,^,&150~!~");
    const CString folder = CTestEnvironment::OutputFolder() + u"/grammar-issues/";
    Run([&](CVerbFormsDlg& d) {
        ASSERT_GE(d.VerbCount, 2);
        // The features box is made with the window and stays hidden till used.
        EXPECT_NE(d.InfoBox.GetSafeHwnd(), nullptr);
        EXPECT_FALSE(d.InfoBox.IsWindowVisible());
        EXPECT_FALSE(d.InfoBoxShown);
        // Cancel (the Close button meanwhile) after the first verb: the
        // window is asked before each verb.
        m_script.PressCancelAfterPumps(2);
        CTestScript::Click(d, IDC_VF_GENERATE_ALL);
        EXPECT_FALSE(d.IsEnded());
        EXPECT_FALSE(d.GetCellText(0, 3).IsEmpty());
        EXPECT_TRUE(d.GetCellText(1, 3).IsEmpty());
        EXPECT_TRUE(d.GetCellText(0, 4).IsEmpty()) << "the later forms are not generated either";
        CString caption;
        d.GetDlgItemText(IDCANCEL, caption);
        EXPECT_EQ(caption, CString(u"Close"));

        CTestScript::Click(d, IDC_VF_GENERATE_ALL);
        EXPECT_FALSE(d.GetCellText(d.VerbCount - 1, 4).IsEmpty());
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, folder + u"verb-grid.png"));
        // The demo grammar changes no verb of these forms: the history of a
        // word that a rule moved and changed stands in for it.
        const int told = 0;
        d.Forms.StoreGeneratedForm(told, 0, d.GetCellText(told, 3),
                      u"moved by@3@2@1@1\r\n" + d.GetCellText(told, 3) + u"@" + d.GetCellText(told, 3) + u"s@4@2@1@1");
        float l = 0, t = 0, r = 0, b = 0;
        ASSERT_TRUE(d.m_grid.GetGrid()->GetCellRect(told, 3, 2, &l, &t, &r, &b));
        d.OnGrid1021MouseMove(0, 0, static_cast<long>(l + 3), static_cast<long>(t + 3));
        ASSERT_TRUE(d.HistoryBoxShown);
        CString shown;
        d.HistoryBox.GetText(shown, 1200);
        EXPECT_EQ(shown.Left(9), CString(u" moved by")) << shown.ToUtf8();
        EXPECT_NE(shown.Find(u" > "), -1);
        // Pale yellow, 25 pixels below the cell's bottom at the cell's left
        // edge, both as the grid gives them.
        EXPECT_EQ(d.HistoryBox.SetBackgroundColor(FALSE, RGB(254, 254, 224)), RGB(254, 254, 224));
        CRect box;
        d.HistoryBox.GetWindowRect(&box);
        d.ScreenToClient(&box);
        EXPECT_EQ(box.top, static_cast<int>(b) + 25);
        EXPECT_EQ(box.left, std::max(10, static_cast<int>(l)));
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, folder + u"history-box.png"));
        d.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
        EXPECT_FALSE(d.HistoryBoxShown);
        // Over a verb's features: their names and values.
        ASSERT_TRUE(d.m_grid.GetGrid()->GetCellRect(0, 2, 2, &l, &t, &r, &b));
        d.OnGrid1021MouseMove(0, 0, static_cast<long>(l + 3), static_cast<long>(t + 3));
        ASSERT_TRUE(d.InfoBoxShown);
        CString info;
        d.InfoBox.GetText(info, 1200);
        EXPECT_EQ(info.Left(1), CString(u" "));
        EXPECT_NE(info.Find(u" = "), -1);

        // The features cell opens the verb's features; OK regenerates its forms.
        m_script.OnDialogOnce<CNewRootFeaturesDlg>([](CNewRootFeaturesDlg& f) {
            EXPECT_EQ(f.Category, 2);
            EXPECT_EQ(f.Entry, 1);
            CTestScript::Click(f, IDOK);
        });
        d.Forms.StoreGeneratedForm(1, 0, CString(), CString());
        d.OnGrid1021Event53(1, 1, 2, 0, nullptr);
        EXPECT_EQ(d.m_grid.GetGrid()->GetCellValue(1, 2), d.GetCellText(1, 2));
        EXPECT_FALSE(d.GetCellText(1, 3).IsEmpty());

        // A row heading marks the row; a second click unmarks it.
        d.OnGrid1021Event50(1, 1, -1, 0, nullptr);
        EXPECT_EQ(d.HighlightedRow, 1);
        EXPECT_EQ(d.m_grid.GetGrid()->GetCellBackColor(1, 0), RGB(255, 255, 255));
        d.OnGrid1021Event50(1, 1, -1, 0, nullptr);
        EXPECT_EQ(d.HighlightedRow, -1);

        // The stem menu: the forms copied into the verb's comment.
        d.OnGrid1021Event53(2, 0, 0, 0, nullptr);
        m_script.AnswerContextMenu(ID_VF_COPY_FORMS_TO_COMMENT);
        CString shownComment;
        m_script.OnDialogOnce<CNewWordGlossDlg>([&](CNewWordGlossDlg& g) {
            shownComment = g.Comment;
            g.EndDialog(IDCANCEL);
        });
        d.SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(50, 50));
        QApplication::processEvents();  // the chosen command is posted
        const CString expected = u"  Forms: " + d.GetCellText(0, 3) + u",  " + d.GetCellText(0, 4);
        EXPECT_NE(shownComment.Find(expected), -1) << shownComment.ToUtf8();
        EXPECT_EQ(m_doc->TargetLexicon.Get(2)->Comments.GetAt(0), shownComment);

        // The stem menu: every form of that verb generated again, no other's.
        for (int k = 0; k < 2; ++k) {
            d.Forms.StoreGeneratedForm(2, k, CString(), CString());
            d.Forms.StoreGeneratedForm(3, k, CString(), CString());
        }
        d.OnGrid1021Event53(2, 2, 0, 0, nullptr);
        m_script.AnswerContextMenu(ID_VF_GENERATE_STEM_FORMS);
        d.SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(50, 50));
        QApplication::processEvents();
        EXPECT_FALSE(d.GetCellText(2, 3).IsEmpty());
        EXPECT_FALSE(d.GetCellText(2, 4).IsEmpty());
        EXPECT_EQ(d.m_grid.GetGrid()->GetCellValue(2, 4), d.GetCellText(2, 4));
        EXPECT_TRUE(d.GetCellText(3, 3).IsEmpty());
        EXPECT_EQ(d.StemMenuRow, -1);
    });
}

TEST_F(VerbFormsDlgTest, ACorrectedFormIsStoredAsASuppletiveFormOfItsGroupAndTheCellGeneratedAgain)
{
    // The demo project has a Verb spellout group "Tense".
    m_doc->SetStringProperty(3, u"Tense@r,^,^,&150~!~");
    const int rulesBefore = m_doc->CountRulesInGroup(4, 2, u"Tense", TRUE, CString());
    Run([&](CVerbFormsDlg& d) {
        CTestScript::Click(d, IDC_VF_GENERATE_ALL);
        const CString old = d.GetCellText(0, 3);
        ASSERT_FALSE(old.IsEmpty());
        m_script.OnDialogOnce<CNewWordDlg>([&](CNewWordDlg& p) {
            EXPECT_EQ(p.Text, old);
            p.Text = u"wased";
            p.EndDialog(IDOK);
        });
        m_script.OnDialogOnce<CNewWordGlossDlg>([](CNewWordGlossDlg& g) {
            EXPECT_EQ(g.Mode, 3);
            g.SampleSentences = u"It wased.~!~a sample";
            g.EndDialog(IDOK);
        });
        d.OnGrid1021Event53(1, 0, 3, 0, nullptr);
        // The grammar now gives the corrected form.
        EXPECT_EQ(d.GetCellText(0, 3), CString(u"wased"));
        EXPECT_EQ(d.m_grid.GetGrid()->GetCellValue(0, 3), CString(u"wased"));
        ASSERT_EQ(m_doc->CountRulesInGroup(4, 2, u"Tense", TRUE, CString()), rulesBefore + 1);
        EXPECT_EQ(m_doc->GetRuleName(4, 2, u"Tense", rulesBefore + 1, TRUE, CString()), CString(u"  Suppletive Forms^")) << "the name and its empty runs";

        // Clearing the only suppletive form takes the rule away again.
        m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& p) {
            EXPECT_EQ(p.Text, CString(u"wased"));
            p.Text.Empty();
            p.EndDialog(IDOK);
        });
        d.OnGrid1021Event53(1, 0, 3, 0, nullptr);
        EXPECT_EQ(m_doc->CountRulesInGroup(4, 2, u"Tense", TRUE, CString()), rulesBefore);
        EXPECT_EQ(d.GetCellText(0, 3), old);
    });
    EXPECT_TRUE(m_script.Messages().empty());
}

// A verb that came into the lexicon while the window was open gets its
// forms after the grid is filled again.
TEST_F(VerbFormsDlgTest, AGridFilledAgainHoldsTheFormsOfEveryVerb)
{
    m_doc->SetStringProperty(3, u"Past@P,,^,^,&150~!~Future@F,,^,^,&150~!~");
    Run([&](CVerbFormsDlg& d) {
        CTargetLexicon::Category& verbs = *m_doc->TargetLexicon.Get(2);
        const int added = verbs.Count;
        ASSERT_TRUE(verbs.HasSlot(added));
        for (CStringArray* list : verbs.Lists())
            list->SetAt(added, list->GetAt(0));
        ++verbs.Count;
        // Deleting a form fills the grid again, and the marked row with it.
        d.OnGrid1021Event50(1, 0, -1, 0, nullptr);
        m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& p) { p.EndDialog(IDOK); });
        d.m_grid.GetGrid()->SetCurrentColumn(4);
        short del = 46;
        d.OnGrid1021KeyDown(&del, 0);
        d.OnGrid1021Event50(1, 0, -1, 0, nullptr);
        EXPECT_EQ(d.HighlightedRow, 0) << "a click on the heading marks the row again";
        EXPECT_EQ(d.m_grid.GetGrid()->GetCellBackColor(0, 0), RGB(255, 255, 255));
        ASSERT_EQ(d.VerbCount, added + 1);
        EXPECT_EQ(d.m_grid.GetGrid()->GetRowCount(), added + 1);
        CTestScript::Click(d, IDC_VF_GENERATE_ALL);
        EXPECT_EQ(d.GetCellText(added, 3), d.GetCellText(0, 3));
        EXPECT_FALSE(d.GetCellText(added, 3).IsEmpty());
        --verbs.Count;
    });
}

// Twenty forms at most; the wheel moves through the verbs and stays within them.
TEST_F(VerbFormsDlgTest, ATwentyFirstFormIsRefusedAndTheWheelStaysWithinTheVerbs)
{
    CString twenty;
    for (int k = 0; k < 20; ++k)
        twenty += u"F" + CString(char16_t(u'a' + k)) + u"@P,,^,^,&150~!~";
    m_doc->SetStringProperty(3, twenty);
    // Enough verbs for the grid to scroll.
    RepeatVerbs(80);
    Run([&](CVerbFormsDlg& d) {
        EXPECT_EQ(d.FormCount(), 20);
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(d, IDC_VF_ADD_FORM);
        EXPECT_EQ(m_script.MessageTexts().back(),
                  CString(u"You have already defined the maximum number of forms.  You cannot add another form."));
        EXPECT_EQ(m_doc->GetStringProperty(3), twenty);

        CDataGrid& grid = *d.m_grid.GetGrid();
        ASSERT_GE(d.VerbCount, 80);
        d.OnMouseWheel(0, -120, CPoint());
        EXPECT_EQ(grid.GetFirstVisibleRow(2), 1);
        d.OnMouseWheel(0, 120, CPoint());
        EXPECT_EQ(grid.GetFirstVisibleRow(2), 0);
        d.OnMouseWheel(0, -240, CPoint());
        EXPECT_EQ(grid.GetFirstVisibleRow(2), 10);
        d.OnMouseWheel(0, 480, CPoint());
        EXPECT_EQ(grid.GetFirstVisibleRow(2), 0);
        d.OnMouseWheel(0, 480, CPoint());
        EXPECT_EQ(grid.GetFirstVisibleRow(2), 0);
    });
}

// Below 25 verbs every row is written at once; from 25 on the grid asks for
// the rows that come into view, and its scroll bar's buttons move within the
// verbs. A generated column shows on every row the person scrolls to.
TEST_F(VerbFormsDlgTest, ALongVerbListIsWrittenRowByRowAsItScrolls)
{
    m_doc->SetStringProperty(3, u"Past@P,,^,^,&150~!~");
    RepeatVerbs(24);
    Run([&](CVerbFormsDlg& d) {
        CDataGrid& grid = *d.m_grid.GetGrid();
        EXPECT_EQ(grid.GetScrollRows(), 0);
        EXPECT_EQ(GridShowsVerticalBar(grid), GridRowsBelowBottom(grid));
        EXPECT_EQ(grid.GetRowHeading(23), CString(u"24."));
        EXPECT_EQ(grid.GetCellValue(23, 0), d.GetCellText(23, 0));
    });
    const int n = 60;
    RepeatVerbs(n);
    Run([&](CVerbFormsDlg& d) {
        CDataGrid& grid = *d.m_grid.GetGrid();
        QScrollBar* bar = DataGridWidget(grid)->verticalScrollBar();
        EXPECT_EQ(grid.GetScrollRows(), n);
        EXPECT_TRUE(bar->isVisible());
        QApplication::processEvents();
        // The rows in view are written, the last one is not yet.
        EXPECT_EQ(grid.GetRowHeading(0), CString(u"1."));
        EXPECT_EQ(grid.GetCellValue(0, 0), d.GetCellText(0, 0));
        EXPECT_TRUE(grid.GetRowHeading(n - 1).IsEmpty());

        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        EXPECT_EQ(grid.GetScrollPosition(), n - 1);
        EXPECT_EQ(grid.GetRowHeading(n - 1), CString(u"60."));
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // past the last verb: refused
        EXPECT_EQ(grid.GetScrollPosition(), n - 1);
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
        EXPECT_EQ(grid.GetScrollPosition(), 0);
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);  // before the first: refused
        EXPECT_EQ(grid.GetScrollPosition(), 0);
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(grid.GetScrollPosition(), 1);
        EXPECT_EQ(grid.GetFirstVisibleRow(2), 1);
        long cancel = 0;
        grid.SetScrollPosition(n);  // a refresh outside the verbs reads nothing
        d.OnGrid1021Event45(&cancel);
        EXPECT_EQ(cancel, 1);

        // Generated, then scrolled to the end: each row in view shows its
        // stem beside its form.
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
        CTestScript::Click(d, IDC_VF_GENERATE_ALL);
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        QApplication::processEvents();
        const long top = grid.GetFirstVisibleRow(2);
        ASSERT_GT(top, 0);
        for (long r = top; r < n; ++r) {
            EXPECT_EQ(grid.GetCellValue(r, 0), d.GetCellText(static_cast<int>(r), 0)) << r;
            EXPECT_EQ(grid.GetCellValue(r, 3), d.GetCellText(static_cast<int>(r), 3)) << r;
            EXPECT_FALSE(grid.GetCellValue(r, 3).IsEmpty()) << r;
        }
        EXPECT_TRUE(
            CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/grammar-issues/verb-grid-scrolled.png"));
    });
}

// The row height is the person's: the verbs show the scroll bar exactly
// when their rows lie below the grid's bottom, few verbs or many, and the
// bar reaches the last verb.
TEST_F(VerbFormsDlgTest, TheVerbsShowTheScrollBarWhenRowsLieBelowTheBottom)
{
    const struct {
        int verbs, height;
        bool bar;
    } cases[] = {{16, 40, true}, {16, 30, false}, {30, 30, true}, {30, 15, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.verbs) + " verbs " + std::to_string(c.height) + " high");
        ASSERT_TRUE(m_doc->SetTargetTableRowHeight(c.height));
        RepeatVerbs(c.verbs);
        Run([&](CVerbFormsDlg& d) {
            const CString last = d.GetCellText(c.verbs - 1, 0);
            ExpectScrollBarAsRowsNeed(*d.m_grid.GetGrid(), c.bar, &last);
            if (c.bar && c.verbs == 16)
                EXPECT_TRUE(CTestScript::SaveScreenshot(
                    d, CTestEnvironment::OutputFolder() + u"/grammar-issues/verb-grid-tall-rows.png"));
        });
    }
}

constexpr const char* GlossEditKillAt = "ZARN_TEST_VERB_GLOSS_KILL_AT";
constexpr const char* GlossEditReport = "ZARN_TEST_VERB_GLOSS_REPORT";

// The first verb's gloss and comment with their fonts, and its sample sentences.
std::string FirstVerbTexts(const std::string& folder)
{
    return killed_child::Query(folder + "/English.mdb",
        "SELECT quote(Glosses) || '#' || quote(GlossFonts) || '#' || quote(Comments) || '#' || quote(CommentFonts) "
        "|| '#' || quote(SampleSentences) FROM Verbs ORDER BY ID LIMIT 1");
}

// The child's half (the parent's below): the first verb's gloss and comment
// edited from its Glosses cell, watched at every change.
TEST_F(VerbFormsDlgTest, GlossEditKilledChild)
{
    if (!std::getenv(GlossEditKillAt))
        GTEST_SKIP() << "run by the test below";
    Run([&](CVerbFormsDlg& d) {
        m_script.OnDialogOnce<CNewWordGlossDlg>([](CNewWordGlossDlg& g) {
            g.Gloss = u"  to stroll";
            g.GlossFonts = u"2,4";
            g.Comment = u"  a slow walk";
            g.CommentFonts = u"2,8";
            g.SampleSentences = u"  They strolled.";
            g.EndDialog(IDOK);
        });
        killed_child::RunWatchedEverywhere(GlossEditKillAt, GlossEditReport, m_folder.Path().ToUtf8(),
            &FirstVerbTexts, [&] { d.OnGrid1021Event53(1, 0, 1, 0, nullptr); });
        EXPECT_EQ(d.GetCellText(0, 1), u"  to stroll");
    });
}

// A kill at any change of the edit leaves the old texts with their fonts or
// the new ones with theirs.
TEST(VerbGlossEditKill, AKillLeavesEachTextWithItsOwnFonts)
{
    if (std::getenv(GlossEditKillAt))
        return;
    const killed_child::WholeChange whole = killed_child::ExpectOldOrNew(
        "VerbFormsDlgTest.GlossEditKilledChild", GlossEditKillAt, GlossEditReport, 6, &FirstVerbTexts);
    EXPECT_EQ(whole.after, "'  to stroll'#'2,4'#'  a slow walk'#'2,8'#'  They strolled.'\n");
}

}  // namespace ZARN_UNITY_ID
}  // namespace
