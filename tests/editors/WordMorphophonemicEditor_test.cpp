// The word morphophonemic rule editor: opened from the development view's
// grammar tree and from the opener table as the rule lists open it, edited
// as a person edits it, saved, read back by the rule store and applied by
// the generator to a demo verse; its refusals, and a phonetic rule kept
// unchanged.
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "docshared/PromptDlg.h"
#include "docshared/WordFeaturesDlg.h"
#include "document/QM1Doc.h"
#include "editors/Morphophonemic/PhoneticFeaturesDlg.h"
#include "editors/Morphophonemic/WordMorphophonemicRuleDlg.h"
#include "generator/ExecuteRules.h"
#include "grammar/Wizard/GrammarWizardDlg.h"
#include "openers/WindowOpeners.h"
#include "platform/testing.h"
#include "platform/grid/DataGridQt.h"
#include "tests/support/CaptionsFit.h"
#include "tests/support/CellInk.h"
#include "tests/support/GridScrollBar.h"
#include "tests/support/LayoutFits.h"
#include "tests/shared/GridDriver.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/ScriptedOpeners.h"
#include "tests/support/ScreenSizes.h"
#include "tests/views/Development/GrammarTreeFixture.h"
#include "tests/editors/StructureRuleEditorFixture.h"

#include <gtest/gtest.h>

namespace {
namespace ZARN_UNITY_ID {

namespace {

struct StoredRule {
    int category = 0, location = 0, status = 0, row = -1;
    CString name, trigger, features, environment, input, output, comment, commentFonts, nameFonts, words, morphemes,
        userDefined, topics, environmentFeatures;
};

StoredRule ReadRule(CQM1Doc& doc, const CString& group, int n)
{
    StoredRule r;
    r.row = doc.LoadWordMorphophonemicRule(group, n, &r.category, &r.name, &r.trigger, &r.features, &r.location,
        &r.environment, &r.input, &r.output, &r.comment, &r.commentFonts, &r.status, &r.nameFonts, &r.words,
        &r.morphemes, &r.userDefined, &r.topics, &r.environmentFeatures, CString());
    return r;
}

CString Text(CWnd& d, int id)
{
    CString text;
    d.GetDlgItemText(id, text);
    return text;
}

// The pointer resting on the middle of a cell.
void HoverCell(CDatatbl& grid, long column)
{
    float l = 0, t = 0, r = 0, b = 0;
    ASSERT_TRUE(grid.GetGrid()->GetCellRect(0, column, 0, &l, &t, &r, &b));
    const QPointF at((l + r) / 2, (t + b) / 2);
    QWidget* client = DataGridClient(*grid.GetGrid());
    QMouseEvent move(QEvent::MouseMove, at, client->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(client, &move);
}

CString Cell(CDatatbl& grid, long column)
{
    return grid.GetGrid()->GetCellValue(0, column);
}

// The characters' codes as the phonetic picker gives them: one field per
// feature, an unset value left empty.
CString CodesOfValues(const CString& values)
{
    CString codes;
    for (int k = 0; k < values.GetLength(); ++k)
        codes += (k ? CString(u",") : CString()) + (values[k] == u'-' ? CString() : CString(values[k]));
    return codes;
}

// The phonetic picker answers with these codes (or Delete Character) and
// tells what it was opened with.
struct PhoneticAnswer {
    CString codes;
    BOOL deleteCharacter = FALSE;
};
struct PhoneticAsked {
    int mode = -1, category = -1;
    BOOL alpha = FALSE, deleteShown = FALSE;
    CString given;
};

// A character's values as picker codes: one field per feature.
CString CodesOf(CQM1Doc& doc, char16_t ch)
{
    for (int i = 0; i < doc.CharacterValueCount && i < doc.CharacterValueCharacters.GetSize(); ++i)
        if (doc.CharacterValueCharacters[i] == CString(ch)) {
            return CodesOfValues(doc.CharacterValueValues[i]);
        }
    return CString();
}

}  // namespace

TEST(WordMorphophonemicRuleText, WordListsCellsPiecesAndPlaces)
{
    using D = CWordMorphophonemicRuleDlg;
    struct Toggle {
        const char16_t *list, *word, *result;
    };
    for (const Toggle& t : {Toggle{u"a,b,c", u"a", u"b,c"}, Toggle{u"a,b,c", u"b", u"a,c"},
             Toggle{u"a,b,c", u"c", u"a,b"}, Toggle{u"a", u"a", u""}, Toggle{u"a,b", u"d", u"a,b,d"},
             Toggle{u"", u"7", u"7"}, Toggle{u"112,5", u"12", u"112,5,12"}, Toggle{u"112,12", u"12", u"112"}})
        EXPECT_EQ(D::ToggleWord(t.list, t.word), CString(t.result)) << CString(t.list).ToUtf8();

    EXPECT_EQ(D::ShownCell(u",,N", false), u"N");
    EXPECT_EQ(D::ShownCell(u",,,", false), u"");
    EXPECT_EQ(D::ShownCell(u"*", true), u"X") << "a deleted character";
    EXPECT_EQ(D::ShownCell(u"*", false), u"*");

    // A comma inside the remaining text's first "( )" stays in its word;
    // one before that "(" still separates.
    const struct {
        const char16_t* words;
        std::vector<CString> split;
    } freeWords[] = {
        {u"run (fast, far),walk", {u"run (fast, far)", u"walk"}},
        {u"go,run (fast, far),walk", {u"go", u"run (fast, far)", u"walk"}},
        {u"a,b (x,y)", {u"a", u"b (x,y)"}},
        {u"(x,y),b", {u"(x", u"y)", u"b"}},
        {u"a) (b,c", {u"a) (b", u"c"}},
    };
    for (const auto& c : freeWords)
        EXPECT_EQ(D::SplitFreeWords(c.words), c.split) << CString(c.words).ToUtf8();

    struct Pieces {
        const char16_t* item;
        std::vector<std::pair<const char16_t*, bool>> drawn;  // text, in the target font
    };
    const Pieces pieces[] = {
        {u" Not Available", {{u" Not Available", true}}},
        {u"3. dog", {{u"3.", false}, {u" dog", true}}},
        {u"Noun 3. dog - a pet", {{u"Noun 3.", false}, {u" dog ", true}, {u"- a pet", false}}},
        {u"2. go (away)", {{u"2.", false}, {u" go ", true}, {u"(away)", false}}},
        {u"4. kum - a kum hut^3,5", {{u"4.", false}, {u" kum ", true}, {u"- ", false}, {u"a ", false},
                                      {u"kum", true}, {u" hut", false}}},
    };
    for (const Pieces& p : pieces) {
        const std::vector<D::DrawnPiece> drawn = D::WordListItemPieces(p.item);
        ASSERT_EQ(drawn.size(), p.drawn.size()) << CString(p.item).ToUtf8();
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].text, CString(p.drawn[i].first)) << CString(p.item).ToUtf8();
            EXPECT_EQ(drawn[i].target, p.drawn[i].second) << CString(p.item).ToUtf8() << " piece " << i;
        }
    }

    struct Place {
        int width, height, left, top;
    };
    for (const Place& p : {Place{410, 60, 390, 290}, Place{200, 50, 400, 300}, Place{200, 400, 400, 400},
             Place{850, 20, 10, 330}}) {
        const CPoint at = D::InfoPopupPlace(p.width, p.height);
        EXPECT_EQ(at.x, p.left) << p.width << "x" << p.height;
        EXPECT_EQ(at.y, p.top) << p.width << "x" << p.height;
    }
}

TEST(WordMorphophonemicRuleText, EntriesPositionsAndBlanks)
{
    using D = CWordMorphophonemicRuleDlg;
    struct Count {
        const char16_t* text;
        int entries;
    };
    for (const Count& c : {Count{u"a", 0}, Count{u"a|b", 1}, Count{u"a|b|c", 2}, Count{u"|a|b", 0}, Count{u"", 0}})
        EXPECT_EQ(D::EntryCount(c.text), c.entries) << CString(c.text).ToUtf8();
    EXPECT_EQ(D::RemoveBars(u"a|b|"), u"ab");
    EXPECT_EQ(D::StripLeadingBlanks(u"   ab "), u"ab") << "a trailing blank is no part of a form";
    EXPECT_EQ(D::StripLeadingBlanks(u"   "), u"");

    D::Positions p;
    EXPECT_EQ(D::SplitPositions(u"a^^,,b^^^x^y^", p), u"x^y^") << "what follows the fifth position is left";
    EXPECT_EQ(p[0], u"a");
    EXPECT_EQ(p[2], u",,b");
    EXPECT_EQ(D::JoinPositions(p), u"a^^,,b^^^");
    EXPECT_TRUE(D::AnyFeature(p));
    D::SplitPositions(u",,^,^^^^", p);
    EXPECT_FALSE(D::AnyFeature(p)) << "commas alone are no condition";
    EXPECT_EQ(D::GetCategoryDisplayName(2, u"x"), u"Verbs");
    EXPECT_EQ(D::GetCategoryDisplayName(106, u"Titles"), u"Titles");
    EXPECT_EQ(D::GetCategoryDisplayName(9, u"x"), u"");
}

class WordMorphophonemicEditorTest : public GrammarTreeTest {
protected:
    HTREEITEM Family() { return Child(Tree(), Synthesis(), u"Word Morphophonemic Rules"); }
    CWordMorphophonemicRuleDlg* Editor()
    {
        auto& slot = View()->ToolWindow(OpenerWindow::MorphophonemicRule);
        return slot && slot->HasWindow() ? dynamic_cast<CWordMorphophonemicRuleDlg*>(slot->Window()) : nullptr;
    }
    // Runs the editor modally as the rule lists do; the handler edits it.
    INT_PTR RunModal(int rule, const std::function<void(CWordMorphophonemicRuleDlg&)>& handler,
        const CString& language = CString())
    {
        m_script.OnDialogOnce<CWordMorphophonemicRuleDlg>([&](CWordMorphophonemicRuleDlg& d) { handler(d); });
        OpenerInputs in;
        in.doc = m_doc.get();
        in.ruleType = 5;
        in.category = 1;
        in.group = 1;
        in.rule = rule;
        in.projectSide = 1;
        in.language = language;
        OpenerResults out;
        return CWindowOpeners::RunModal(OpenerWindow::MorphophonemicRule, in, out, View());
    }
};

// Both orders of the words, letters or phonetic features: every caption
// reads whole and the five-cell grids show their cells to be clicked.
TEST_F(WordMorphophonemicEditorTest, EveryCaptionFitsAndTheFeatureGridsShowTheirCells)
{
    ASSERT_NE(OpenTree(), nullptr);
    const auto gridsShowTheirCells = [](CWordMorphophonemicRuleDlg& d) {
        for (CDatatbl* g : {&d.EnvironmentGrid, &d.NewEnvironmentGrid, &d.CurrentFormGrid, &d.NewFormGrid}) {
            if (!g->IsWindowVisible())
                continue;
            CDataGrid* grid = g->GetGrid();
            ASSERT_NE(grid, nullptr);
            const QWidget* client = DataGridClient(*grid);
            float right = 0;
            for (long c = 0; c < 5; ++c) {
                float l = 0, t = 0, r = 0, b = 0;
                ASSERT_TRUE(grid->GetCellRect(0, c, 0, &l, &t, &r, &b)) << c;
                EXPECT_GE(b - t, 16.0f) << "a cell tall enough to read and click";
                EXPECT_GE(t, 0.0f);
                EXPECT_LE(b, static_cast<float>(client->height())) << c;
                EXPECT_LE(r, static_cast<float>(client->width())) << c;
                // The five cells side by side, from edge to edge: no strip of
                // a sixth, and the grid's lines under all of it.
                EXPECT_EQ(l, right) << c;
                EXPECT_EQ(b, static_cast<float>(client->height())) << c;
                right = r;
            }
            EXPECT_EQ(right, static_cast<float>(client->width()));
        }
    };
    EXPECT_EQ(RunModal(0,
                  [&](CWordMorphophonemicRuleDlg& d) {
                      CTestScript::Click(d, IDC_WM_ENVIRONMENT_PHONETIC);
                      CTestScript::Click(d, IDC_WM_ENVIRONMENT_CHANGES);
                      for (const int order : {IDC_WM_FOLLOWS, IDC_WM_PRECEDES}) {
                          for (const int affected : {IDC_WM_AFFECTED_ALPHABETIC, IDC_WM_AFFECTED_PHONETIC}) {
                              CTestScript::Click(d, order);
                              CTestScript::Click(d, affected);
                              QApplication::processEvents();
                              SCOPED_TRACE(std::to_string(order) + " " + std::to_string(affected));
                              EXPECT_TRUE(d.EnvironmentGrid.IsWindowVisible());
                              EXPECT_EQ(CaptionsThatDoNotFit(d), std::vector<std::string>{});
                              gridsShowTheirCells(d);
                          }
                      }
                      EXPECT_TRUE(CTestScript::SaveScreenshot(
                          d, CTestEnvironment::OutputFolder() + u"/editors/word-morphophonemic-precedes.png"));
                      CTestScript::Click(d, IDCANCEL);
                  }),
        IDCANCEL);
}

// On a small screen (800 x 600) the editor is fitted to it: its two groups
// stand apart, each around its own buttons, and every control it shows, in
// either order of the words and either way of stating them, lies within it,
// apart from the others, with its caption whole.
TEST_F(WordMorphophonemicEditorTest, OnASmallScreenTheGroupsAndEveryControlStandApartWithinTheEditor)
{
    ASSERT_NE(OpenTree(), nullptr);
    AfxSetMonitorSize(800, 600);
    struct Restore {
        ~Restore() { AfxSetMonitorSize(1024, 768); }
    } restore;
    EXPECT_EQ(RunModal(0,
                  [&](CWordMorphophonemicRuleDlg& d) {
                      CTestScript::Click(d, IDC_WM_ENVIRONMENT_CHANGES);
                      for (const int environment : {IDC_WM_ENVIRONMENT_ALPHABETIC, IDC_WM_ENVIRONMENT_PHONETIC})
                          for (const int order : {IDC_WM_FOLLOWS, IDC_WM_PRECEDES})
                              for (const int affected : {IDC_WM_AFFECTED_ALPHABETIC, IDC_WM_AFFECTED_PHONETIC}) {
                                  CTestScript::Click(d, environment);
                                  CTestScript::Click(d, order);
                                  CTestScript::Click(d, affected);
                                  QApplication::processEvents();
                                  SCOPED_TRACE(std::to_string(environment) + " " + std::to_string(order) + " " +
                                               std::to_string(affected));
                                  EXPECT_EQ(LayoutProblems(d, 800, 600), std::vector<std::string>{});
                                  EXPECT_EQ(ControlsOnGroupBorders(d), std::vector<std::string>{});
                                  EXPECT_EQ(CaptionsThatDoNotFit(d), std::vector<std::string>{});
                              }
                      EXPECT_TRUE(CTestScript::SaveScreenshot(
                          d, CTestEnvironment::OutputFolder() + u"/editors/word-morphophonemic-800x600.png"));
                      ClickWhereShown(d, IDCANCEL);
                  }),
        IDCANCEL);
}

// The demo rule opened from the grammar tree on a small screen and a usual
// one: its condition on the environment word, a vowel ("V"), reads whole in
// the first cell of the features grid, which the grid's own scroll bar does
// not cover.
TEST_F(WordMorphophonemicEditorTest, OnEveryScreenTheEnvironmentsFeatureCellReadsWhole)
{
    const UsualScreenAfterwards restore;
    for (const auto& [width, height] : SmallAndUsualScreens) {
        SCOPED_TRACE(width);
        AfxSetMonitorSize(width, height);
        ASSERT_NE(OpenTree(), nullptr);
        HTREEITEM group = Tree().GetChildItem(Family());
        ASSERT_NE(group, nullptr);
        Expand(group);
        DoubleClick(Tree().GetChildItem(group));
        CWordMorphophonemicRuleDlg* d = Editor();
        ASSERT_NE(d, nullptr);
        QApplication::processEvents();
        ASSERT_TRUE(d->EnvironmentGrid.IsWindowVisible());
        CDataGrid& grid = *d->EnvironmentGrid.GetGrid();
        EXPECT_EQ(Cell(d->EnvironmentGrid, 0), u"V");
        EXPECT_FALSE(GridShowsVerticalBar(grid));
        EXPECT_FALSE(DataGridWidget(grid)->horizontalScrollBar()->isVisibleTo(DataGridWidget(grid)));
        const QWidget* client = DataGridClient(grid);
        for (long c = 0; c < 5; ++c) {
            float l = 0, t = 0, r = 0, b = 0;
            ASSERT_TRUE(grid.GetCellRect(0, c, 0, &l, &t, &r, &b));
            EXPECT_LE(r, static_cast<float>(client->width())) << c;
            EXPECT_LE(b, static_cast<float>(client->height())) << c;
        }
        const CellInk ink = InkOfCell(grid, 0, 0);
        ASSERT_TRUE(ink.Any()) << "the V is drawn";
        EXPECT_LT(ink.bottom, ink.cellBottom) << "the V's foot above the cell's edge";
        CString file;
        file.Format(u"/editors/word-morphophonemic-demo-%d.png", width);
        EXPECT_TRUE(CTestScript::SaveScreenshot(*d, CTestEnvironment::OutputFolder() + file));
        ClickWhereShown(*d, IDCANCEL);
        QApplication::processEvents();
        EXPECT_EQ(Editor(), nullptr);
    }
}

TEST_F(WordMorphophonemicEditorTest, ANewRuleFromTheGrammarTreeIsStoredAndChangesTheVerse)
{
    ASSERT_NE(OpenTree(), nullptr);
    ASSERT_NE(Family(), nullptr);
    HTREEITEM group = Tree().GetChildItem(Family());
    ASSERT_NE(group, nullptr) << "the demo has a word morphophonemic group";
    const CString groupName = Tree().GetItemText(group);
    const int before = ChildCount(Tree(), group);
    EXPECT_EQ(Generate(1), CString(u"A famine happened in the land."));

    // A new rule's category is asked first: the nouns.
    m_script.OnDialogOnce<CSelectSyntacticCategoryDlg>([](CSelectSyntacticCategoryDlg& p) {
        CTestScript::Select(p, IDC_CATEGORY_LIST, 0);
        CTestScript::Click(p, IDOK);
    });
    DoubleClick(group);
    CWordMorphophonemicRuleDlg* d = Editor();
    ASSERT_NE(d, nullptr) << "the real editor opens, modeless";
    EXPECT_EQ(m_doc->CurrentHelpTopic, 220);
    EXPECT_EQ(Text(*d, IDC_RULE_GROUP), groupName);
    EXPECT_EQ(Text(*d, IDC_RULE_CATEGORY), u"Nouns");
    EXPECT_EQ(Text(*d, IDC_WM_CURRENT_FORM_LABEL), u"Current End of Affected Word");
    EXPECT_EQ(Text(*d, IDC_WM_ENVIRONMENT_LABEL), u"Initial Characters of Environment Word");
    EXPECT_TRUE(d->IsDlgButtonChecked(IDC_RULE_STATUS));
    EXPECT_TRUE(d->CurrentFormBox.IsWindowVisible());
    EXPECT_FALSE(d->NewEnvironmentBox.IsWindowVisible());
    EXPECT_TRUE(d->EnvironmentGrid.IsWindowVisible()) << "a new rule's environment is given by phonetic features";
    EXPECT_FALSE(d->EnvironmentBox.IsWindowVisible());
    EXPECT_TRUE(d->GetDlgItem(IDC_WM_TRIGGER_WORDS)->IsWindowEnabled());
    CTestScript::Click(*d, IDC_WM_ENVIRONMENT_ALPHABETIC);
    EXPECT_TRUE(d->EnvironmentBox.IsWindowVisible());
    EXPECT_FALSE(d->EnvironmentGrid.IsWindowVisible());

    // The other order moves the captions; back again for this rule.
    CTestScript::Click(*d, IDC_WM_PRECEDES);
    EXPECT_EQ(Text(*d, IDC_WM_CURRENT_FORM_LABEL), u"Current Beginning of Affected Word");
    EXPECT_EQ(Text(*d, IDC_WM_ENVIRONMENT_LABEL), u"Final Characters of Environment Word");
    CTestScript::Click(*d, IDC_WM_FOLLOWS);
    EXPECT_EQ(Text(*d, IDC_WM_CURRENT_FORM_LABEL), u"Current End of Affected Word");

    CTestScript::SetText(*d, IDC_RULE_NAME, u"  e before h");
    CTestScript::SetText(*d, IDC_WM_CURRENT_FORM, u"e");
    CTestScript::SetText(*d, IDC_WM_NEW_FORM, u"y");
    CTestScript::SetText(*d, IDC_WM_ENVIRONMENT, u"h");
    EXPECT_TRUE(CTestScript::SaveScreenshot(
        *d, CTestEnvironment::OutputFolder() + u"/editors/word-morphophonemic.png"));
    EXPECT_EQ(ControlsOnGroupBorders(*d), std::vector<std::string>{});
    m_script.ClearMessages();
    bool topicsAsked = false;
    m_script.OnDialogOnce<CPromptDlg>([&](CPromptDlg& p) {
        topicsAsked = p.m_nMode == 1;
        CTestScript::Click(p, IDCANCEL);  // no topics now
    });
    CTestScript::Click(*d, IDOK);
    QApplication::processEvents();
    EXPECT_EQ(Editor(), nullptr) << "the view destroyed the window on WM_USER+16";
    EXPECT_TRUE(topicsAsked);

    const StoredRule r = ReadRule(*m_doc, groupName, before + 1);
    ASSERT_GE(r.row, 0);
    EXPECT_EQ(r.name, u"  e before h");
    EXPECT_EQ(r.category, 1);
    EXPECT_EQ(r.location, 0);
    EXPECT_EQ(r.environment, u"1h");
    EXPECT_EQ(r.input, u"e");
    EXPECT_EQ(r.output, u"y");
    EXPECT_EQ(r.status, -1);
    EXPECT_EQ(r.trigger, u"");
    EXPECT_EQ(ChildCount(Tree(), group), before + 1);
    EXPECT_EQ(Generate(1), CString(u"A faminy happened in the land."));

    // Reopened from its tree item it shows what was saved; Cancel writes nothing.
    DoubleClick(Child(Tree(), group, ChildTexts(Tree(), group).back()));
    d = Editor();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Text(*d, IDC_WM_CURRENT_FORM), u"e");
    EXPECT_EQ(Text(*d, IDC_WM_NEW_FORM), u"y");
    EXPECT_EQ(Text(*d, IDC_WM_ENVIRONMENT), u"h");
    EXPECT_EQ(Text(*d, IDC_RULE_NAME), u"  e before h");
    CTestScript::SetText(*d, IDC_WM_NEW_FORM, u"z");
    CTestScript::Click(*d, IDCANCEL);
    QApplication::processEvents();
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(ReadRule(*m_doc, groupName, before + 1).output, u"y");
}

TEST_F(WordMorphophonemicEditorTest, ANewRuleOfAUserDefinedLabelKeepsItsGroupAndStoresTheLabel)
{
    ASSERT_NE(OpenTree(), nullptr);
    HTREEITEM group = Tree().GetChildItem(Family());
    ASSERT_NE(group, nullptr);
    const CString groupName = Tree().GetItemText(group);
    const int before = ChildCount(Tree(), group);
    m_script.OnDialogOnce<CSelectSyntacticCategoryDlg>([](CSelectSyntacticCategoryDlg& p) {
        p.Result = 106;
        p.Text = u"Det";
        p.EndDialog(IDOK);
    });
    DoubleClick(group);
    CWordMorphophonemicRuleDlg* d = Editor();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Text(*d, IDC_RULE_CATEGORY), u"Det");
    EXPECT_EQ(Text(*d, IDC_RULE_GROUP), groupName) << "the rule goes into the group it was opened on";
    EXPECT_FALSE(d->GetDlgItem(IDC_RULE_GROUP_COMBO)->IsWindowVisible());
    EXPECT_EQ(Text(*d, IDC_RULE_NAME), u"  ") << "the label is no rule name";

    CTestScript::SetText(*d, IDC_RULE_NAME, u"  e before h");
    CTestScript::Click(*d, IDC_WM_ENVIRONMENT_ALPHABETIC);
    CTestScript::SetText(*d, IDC_WM_CURRENT_FORM, u"e");
    CTestScript::SetText(*d, IDC_WM_NEW_FORM, u"y");
    CTestScript::SetText(*d, IDC_WM_ENVIRONMENT, u"h");
    m_script.OnDialogOnce<CPromptDlg>([](CPromptDlg& p) { CTestScript::Click(p, IDCANCEL); });
    CTestScript::Click(*d, IDOK);
    QApplication::processEvents();
    EXPECT_EQ(Editor(), nullptr);
    const StoredRule r = ReadRule(*m_doc, groupName, before + 1);
    ASSERT_GE(r.row, 0);
    EXPECT_EQ(r.category, 106);
    EXPECT_EQ(r.userDefined, u"Det");
    EXPECT_EQ(r.name, u"  e before h");
}

TEST_F(WordMorphophonemicEditorTest, BadFormsAreRefusedWithTheirMessagesAndTheEditorStaysOpen)
{
    ASSERT_NE(OpenTree(), nullptr);
    m_doc->PromptForGrammarRulesTopics = 0;
    const CString moreIn = u"You've specified more input strings than output strings for the affected word.  Please "
                           u"make the number of inputs match the number of outputs for the affected word.";
    const CString moreOut = u"You've specified more output strings for the affected word than input strings for the "
                            u"environment word.  Please make the number of outputs for the affected word match the "
                            u"number of inputs for the environment word.";
    const CString commas = u"You've entered commas into the affected word's input description.  If you want to enter "
                           u"multiple entries, they should be separated by vertical bars ('|') rather than commas.  "
                           u"Do you want all of the commas to be converted to vertical bars?";
    struct Case {
        const char16_t *name, *current, *next, *environment;
        int answer;  // to the commas question, 0 when none is asked
        CString message;
        const char16_t* stored;  // the stored Input when saved
    };
    const Case cases[] = {
        {u"  ", u"a", u"b", u"c", 0, u"You must enter a name for this rule.", nullptr},
        {u"  n", u"  ", u"b", u"c", 0, u"You must enter the part of the word that will be changed by this rule.",
            nullptr},
        {u"  n", u"a|b", u"c", u"d", 0, moreIn, nullptr},
        {u"  n", u"a", u"x|y|z", u"c|d", 0, moreOut, nullptr},
        {u"  n", u"a", u"x|y|z", u"c|d|e", 0, CString(), u"a"},
        // A single environment entry cannot choose among new forms: said, not silent.
        {u"  n", u"a", u"x|y", u"c", 0, moreOut, nullptr},
        {u"  n", u"|a|b", u"x", u"c", 0, CString(), u"|a|b"},
        {u"  n", u"a", u"b", u"", 0, u"You must specify the characters that will cause the change to this word.",
            nullptr},
        {u"  n", u"a,b", u"x|y", u"c", IDYES, commas, u"a|b"},
        {u"  n", u"a,b", u"x", u"c", IDNO, commas, u"a,b"},
        {u"  n", u" a ", u"b", u"c", 0, CString(), u"a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.current).ToUtf8() + " / " + CString(c.next).ToUtf8());
        m_script.ClearMessages();
        if (c.answer || !c.message.IsEmpty())
            m_script.AnswerMessageBox(c.answer ? c.answer : IDOK);
        BOOL stayed = FALSE;
        int row = -1;
        const INT_PTR answer = RunModal(0, [&](CWordMorphophonemicRuleDlg& d) {
            CTestScript::Click(d, IDC_WM_ENVIRONMENT_ALPHABETIC);
            CTestScript::SetText(d, IDC_RULE_NAME, c.name);
            CTestScript::SetText(d, IDC_WM_CURRENT_FORM, c.current);
            CTestScript::SetText(d, IDC_WM_NEW_FORM, c.next);
            CTestScript::SetText(d, IDC_WM_ENVIRONMENT, c.environment);
            CTestScript::Click(d, IDOK);
            if (d.GetSafeHwnd() && d.IsWindowVisible()) {
                stayed = TRUE;
                CTestScript::Click(d, IDCANCEL);
            }
            row = d.RuleRow;
        });
        EXPECT_EQ(answer, c.stored ? IDOK : IDCANCEL);
        EXPECT_EQ(stayed, c.stored == nullptr);
        if (c.message.IsEmpty())
            EXPECT_TRUE(m_script.MessageTexts().empty());
        else
            EXPECT_EQ(m_script.MessageTexts().front(), c.message);
        (void)row;
    }
    // The saved cases are the group's last rules, in order.
    const CString group = m_doc->GetRuleGroupName(5, 1, 1, TRUE);
    const int count = m_doc->CountRulesInGroup(5, 1, group, TRUE, CString());
    EXPECT_EQ(ReadRule(*m_doc, group, count).input, u"a") << "blanks around a form are no part of it";
    EXPECT_EQ(ReadRule(*m_doc, group, count - 1).input, u"a,b") << "No keeps the commas";
    EXPECT_EQ(ReadRule(*m_doc, group, count - 2).input, u"a|b") << "Yes turns them into bars";
    EXPECT_EQ(ReadRule(*m_doc, group, count - 3).input, u"|a|b");
}

TEST_F(WordMorphophonemicEditorTest, TheDemoRuleShowsWhatItStoresAndARuleItCannotReadIsNeverWritten)
{
    ASSERT_NE(OpenTree(), nullptr);
    m_doc->PromptForGrammarRulesTopics = 0;
    const CString group = m_doc->GetRuleGroupName(5, 1, 1, TRUE);
    const StoredRule demo = ReadRule(*m_doc, group, 1);
    ASSERT_EQ(demo.environment, u"0V,^^^^^");

    // A particle ending in "a" before a word whose first character is a vowel.
    m_script.ClearMessages();
    EXPECT_EQ(RunModal(1, [&](CWordMorphophonemicRuleDlg& d) {
        EXPECT_EQ(Text(d, IDC_RULE_CATEGORY), u"Particles");
        EXPECT_EQ(d.TriggerWordList.GetCount(), 0);
        EXPECT_EQ(Text(d, IDC_WM_CURRENT_FORM_LABEL), u"Current End of Affected Word");
        EXPECT_EQ(Text(d, IDC_WM_CURRENT_FORM), u"a");
        EXPECT_EQ(Text(d, IDC_WM_NEW_FORM), u"an");
        EXPECT_TRUE(d.EnvironmentGrid.IsWindowVisible());
        EXPECT_EQ(Cell(d.EnvironmentGrid, 0), u"V");
        CTestScript::Click(d, IDOK);
    }), IDOK);
    EXPECT_TRUE(m_script.MessageTexts().empty());
    const StoredRule saved = ReadRule(*m_doc, group, 1);
    EXPECT_EQ(saved.category, 8);
    EXPECT_EQ(saved.trigger, u"");
    EXPECT_EQ(saved.location, 0);
    EXPECT_EQ(saved.environment, u"0V,^^^^^");
    EXPECT_EQ(saved.input, u"a");
    EXPECT_EQ(saved.output, u"an");
    // Before a word that begins with a vowel, the article is "an".
    ASSERT_GE(m_doc->ReplaceTargetEntryStem(1, 4, u"epidemic", FALSE), 0);
    m_doc->MarkRulesStale(5);
    EXPECT_EQ(Generate(1), CString(u"An epidemic happened in the land."));

    // The rule as it was once stored: a word for an EntryID, a feature's
    // name for its codes. The editor says it cannot read it, and OK leaves it.
    ASSERT_TRUE(m_doc->SaveWordMorphophonemicRule(saved.row, group, 1, u"  old form", u"a", u"", 1, u"Vowel", u"a",
        u"an", u"  ", u"", 1, u"", u"", u"", u"", u"", u""));
    const StoredRule old = ReadRule(*m_doc, group, 1);
    const CString cannotRead = u"This rule is stored in a form that this editor cannot read, so it is shown only as "
                               u"far as it can be read.  It will not be saved from here.";
    const CString notSaved = u"This rule was not saved, because it is stored in a form that this editor cannot read.";
    m_script.ClearMessages();
    m_script.AnswerMessageBox(cannotRead, IDOK);
    m_script.AnswerMessageBox(notSaved, IDOK);
    EXPECT_EQ(RunModal(1, [&](CWordMorphophonemicRuleDlg& d) { CTestScript::Click(d, IDOK); }), IDCANCEL);
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{cannotRead, notSaved}));
    const StoredRule kept = ReadRule(*m_doc, group, 1);
    EXPECT_EQ(kept.environment, u"Vowel");
    EXPECT_EQ(kept.trigger, u"a");
    EXPECT_EQ(kept.location, 1);
    EXPECT_EQ(kept.name, old.name);
}

TEST_F(WordMorphophonemicEditorTest, APhoneticRuleIsShownAndSavedUnchangedWithItsExcludedWords)
{
    ASSERT_NE(OpenTree(), nullptr);
    m_doc->PromptForGrammarRulesTopics = 0;
    const CString group = m_doc->GetRuleGroupName(5, 1, 1, TRUE);
    ASSERT_FALSE(group.IsEmpty());
    ASSERT_TRUE(m_doc->SaveWordMorphophonemicRule(-1, group, 1, u"  nasal", u".12,15", u"", 1, u"0,,N^^^^^,,Y^^^^^",
        u"a^^^^^", u"*^^^^^", u"  ", u"", 0, u"", u"", u"", u"", u"", u""));
    const int n = m_doc->CountRulesInGroup(5, 1, group, TRUE, CString());

    m_script.ClearMessages();
    m_script.AnswerMessageBox(IDNO);  // keep the rule off
    const INT_PTR answer = RunModal(n, [&](CWordMorphophonemicRuleDlg& d) {
        EXPECT_FALSE(d.CurrentFormBox.IsWindowVisible()) << "phonetic affected word";
        EXPECT_FALSE(d.EnvironmentBox.IsWindowVisible());
        EXPECT_EQ(d.WordFeaturesIn[0], u"a");
        EXPECT_EQ(d.WordFeaturesOut[0], u"*");
        EXPECT_EQ(d.EnvironmentFeaturesIn[0], u",,N");
        EXPECT_EQ(d.EnvironmentFeaturesOut[0], u",,Y");
        EXPECT_EQ(d.EnvironmentChange, 1);
        EXPECT_EQ(Text(d, IDC_WM_CURRENT_FORM_LABEL), u"Current Beginning of Affected Word");
        EXPECT_TRUE(d.IsDlgButtonChecked(IDC_WM_TRIGGER_EXCLUDED));
        EXPECT_FALSE(d.IsDlgButtonChecked(IDC_RULE_STATUS));
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(answer, IDOK);
    ASSERT_EQ(m_script.MessageTexts().size(), 1u);
    EXPECT_EQ(m_script.MessageTexts().front(), u"This rule is currently turned off.  Do you want the rule's Status set to ON?");
    StoredRule r = ReadRule(*m_doc, group, n);
    EXPECT_EQ(r.environment, u"0,,N^^^^^,,Y^^^^^");
    EXPECT_EQ(r.input, u"a^^^^^");
    EXPECT_EQ(r.output, u"*^^^^^");
    EXPECT_EQ(r.trigger, u"") << "a phonetic rule has no trigger words";
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.location, 1);

    // Unticking "Excluded" drops the environment words' dot; the Status box
    // once clicked asks nothing.
    m_doc->SaveWordMorphophonemicRule(r.row, group, 1, r.name, u"", u"", 0, u"1t", u"d", u"t", u"  ", u"", 0, u"",
        u".112", u"", u"", u"", u"");
    m_script.ClearMessages();
    RunModal(n, [&](CWordMorphophonemicRuleDlg& d) {
        EXPECT_TRUE(d.IsDlgButtonChecked(IDC_WM_ENVIRONMENT_EXCLUDED));
        CTestScript::SetCheck(d, IDC_WM_ENVIRONMENT_EXCLUDED, false);
        CTestScript::Click(d, IDC_RULE_STATUS);
        CTestScript::Click(d, IDC_RULE_STATUS);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_TRUE(m_script.MessageTexts().empty());
    r = ReadRule(*m_doc, group, n);
    EXPECT_EQ(r.words, u"112");
    EXPECT_EQ(r.status, 0);
}

TEST_F(WordMorphophonemicEditorTest, PhoneticFeaturesButtonOpensTheFeaturesWindow)
{
    ASSERT_NE(OpenTree(), nullptr);
    int shownMode = 0;
    RunModal(0, [&](CWordMorphophonemicRuleDlg& d) {
        ASSERT_TRUE(d.GetDlgItem(IDC_WM_PHONETIC_FEATURES)->IsWindowEnabled());
        m_script.OnDialogOnce<CPhoneticFeaturesDlg>([&](CPhoneticFeaturesDlg& f) {
            shownMode = f.Mode;
            CTestScript::Click(f, IDCANCEL);
        });
        CTestScript::Click(d, IDC_WM_PHONETIC_FEATURES);
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(shownMode, 1) << "the features of the characters, not the capitals";
}

TEST_F(WordMorphophonemicEditorTest, AFailedWriteSaysSoAndTheEditorStaysOpen)
{
    ASSERT_NE(OpenTree(), nullptr);
    m_doc->PromptForGrammarRulesTopics = 0;
    RefuseChanges(*m_doc->CurrentDatabase, u"Rules_WordMorphophonemic");
    m_script.AnswerMessageBox(IDOK);
    m_script.AnswerMessageBox(IDOK);
    BOOL stayed = FALSE;
    const INT_PTR answer = RunModal(0, [&](CWordMorphophonemicRuleDlg& d) {
        CTestScript::Click(d, IDC_WM_ENVIRONMENT_ALPHABETIC);
        CTestScript::SetText(d, IDC_RULE_NAME, u"  n");
        CTestScript::SetText(d, IDC_WM_CURRENT_FORM, u"a");
        CTestScript::SetText(d, IDC_WM_ENVIRONMENT, u"b");
        CTestScript::Click(d, IDOK);
        stayed = d.IsWindowVisible();
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_TRUE(stayed);
    ASSERT_FALSE(m_script.MessageTexts().empty());
    EXPECT_EQ(m_script.MessageTexts().back(), u"This rule could not be saved.");
}

// A rule whose two words are given by the phonetic features of their
// characters, built with the mouse in the editor the grammar tree opens: the
// cells follow the words' order, a deleted character shows X and is
// described so under the pointer, and the saved rule changes Ruth 1:1.
TEST_F(WordMorphophonemicEditorTest, APhoneticRuleBuiltWithTheMouseIsSavedAndChangesTheVerse)
{
    ASSERT_NE(OpenTree(), nullptr);
    m_doc->PromptForGrammarRulesTopics = 0;
    HTREEITEM group = Tree().GetChildItem(Family());
    ASSERT_NE(group, nullptr);
    const CString groupName = Tree().GetItemText(group);
    const int before = ChildCount(Tree(), group);
    const CString e = CodesOf(*m_doc, u'e'), h = CodesOf(*m_doc, u'h'), y = CodesOf(*m_doc, u'y');
    ASSERT_FALSE(e.IsEmpty() || h.IsEmpty() || y.IsEmpty()) << "the demo's letters have phonetic features";
    ASSERT_NE(e, y);

    m_script.OnDialogOnce<CSelectSyntacticCategoryDlg>([](CSelectSyntacticCategoryDlg& p) {
        CTestScript::Select(p, IDC_CATEGORY_LIST, 0);
        CTestScript::Click(p, IDOK);
    });
    DoubleClick(group);
    CWordMorphophonemicRuleDlg* d = Editor();
    ASSERT_NE(d, nullptr);
    PhoneticAsked asked;
    const auto answer = [&](PhoneticAnswer a) {
        m_script.OnDialogOnce<CWordFeaturesDlg>([&asked, a](CWordFeaturesDlg& picker) {
            asked = {picker.Mode, picker.Category, picker.OfferAlpha, picker.ShowDeleteCharacter, picker.FeatureText};
            picker.FeatureText = a.codes;
            picker.DeleteCharacter = a.deleteCharacter;
            picker.EndDialog(IDOK);
        });
    };

    // The environment word begins with an h.
    ASSERT_TRUE(d->EnvironmentGrid.IsWindowVisible());
    answer({h});
    CGridDriver(d->EnvironmentGrid).Click(0, 0);
    EXPECT_EQ(asked.mode, 22);
    EXPECT_EQ(asked.category, 0);
    EXPECT_TRUE(asked.alpha);
    EXPECT_FALSE(asked.deleteShown);
    EXPECT_EQ(d->EnvironmentFeaturesIn[0], h);
    EXPECT_EQ(Cell(d->EnvironmentGrid, 0), h.Left(1));

    // The affected word by features: it ends in e, which becomes y. Its
    // last character stands at the word boundary, in the right-most cell.
    CTestScript::Click(*d, IDC_WM_AFFECTED_PHONETIC);
    EXPECT_FALSE(d->CurrentFormBox.IsWindowVisible());
    EXPECT_TRUE(d->CurrentFormGrid.IsWindowVisible());
    EXPECT_TRUE(d->NewFormGrid.IsWindowVisible());
    EXPECT_FALSE(d->GetDlgItem(IDC_WM_PICK_TRIGGER_WORDS)->IsWindowEnabled()) << "such a rule has no trigger words";
    answer({e});
    CGridDriver(d->CurrentFormGrid).Click(0, 4);
    EXPECT_FALSE(asked.alpha);
    EXPECT_FALSE(asked.deleteShown);
    answer({CString(u"a"), TRUE});  // Delete Character wins over any features
    CGridDriver(d->NewFormGrid).Click(0, 4);
    EXPECT_TRUE(asked.alpha);
    EXPECT_TRUE(asked.deleteShown);
    EXPECT_EQ(d->WordFeaturesOut[4], u"*");
    EXPECT_EQ(Cell(d->NewFormGrid, 4), u"X");

    // Under the pointer a cell is described; an empty one shows nothing.
    HoverCell(d->NewFormGrid, 4);
    ASSERT_TRUE(d->InfoPopup.IsWindowVisible());
    CString shown;
    d->InfoPopup.GetWindowText(shown);
    EXPECT_EQ(shown.Trim(u"\r\n"), u" Delete Character ");
    HoverCell(d->CurrentFormGrid, 4);
    ASSERT_TRUE(d->InfoPopup.IsWindowVisible());
    d->InfoPopup.GetWindowText(shown);
    const auto squeezed = [](CString t) {
        for (const char16_t* blank : {u" ", u"\r", u"\n"})
            t.Remove(*blank);
        return t;
    };
    EXPECT_EQ(squeezed(shown), squeezed(m_doc->DescribeFeatureCodes(0, e, CString())))
        << "the features of the e, as the document describes them";
    QApplication::processEvents();
    EXPECT_EQ(TipThatDoesNotFit(d->InfoPopup), std::string());
    EXPECT_TRUE(CTestScript::SaveScreenshot(
        *d, CTestEnvironment::OutputFolder() + u"/editors/word-morphophonemic-phonetic.png"));
    HoverCell(d->CurrentFormGrid, 3);
    EXPECT_FALSE(d->InfoPopup.IsWindowVisible());

    answer({y});
    CGridDriver(d->NewFormGrid).Click(0, 4);
    EXPECT_EQ(asked.given, u"*") << "the picker starts from the entry";
    EXPECT_EQ(Cell(d->NewFormGrid, 4), y.Left(1));

    // With the environment word before the affected word the cells read
    // from the word boundary: the left-most is the fifth position.
    CTestScript::Click(*d, IDC_WM_PRECEDES);
    EXPECT_EQ(Cell(d->EnvironmentGrid, 4), h.Left(1));
    EXPECT_EQ(Cell(d->EnvironmentGrid, 0), u"");
    answer({CString(u",,")});
    CGridDriver(d->EnvironmentGrid).Click(0, 0);
    EXPECT_EQ(d->EnvironmentFeaturesIn[4], u",,");
    EXPECT_EQ(d->EnvironmentFeaturesIn[0], h);
    CTestScript::Click(*d, IDC_WM_FOLLOWS);
    EXPECT_EQ(Cell(d->EnvironmentGrid, 0), h.Left(1));

    CTestScript::SetText(*d, IDC_RULE_NAME, u"  e to y before h");
    CTestScript::Click(*d, IDOK);
    QApplication::processEvents();
    ASSERT_EQ(Editor(), nullptr);
    const StoredRule r = ReadRule(*m_doc, groupName, before + 1);
    ASSERT_GE(r.row, 0);
    EXPECT_EQ(r.input, u"^^^^" + e + u"^");
    EXPECT_EQ(r.output, u"^^^^" + y + u"^");
    EXPECT_EQ(r.environment, u"0" + h + u"^^^^,,^");
    EXPECT_EQ(r.location, 0);

    // The generator puts the first letter with y's features in the e's place.
    CString replaced;
    for (int i = 0; i < m_doc->CharacterValueCount && replaced.IsEmpty(); ++i) {
        const CString codes = CodesOfValues(m_doc->CharacterValueValues[i]);
        bool matches = true;
        for (int field = 0, a = 0, b = 0; matches; ++field) {
            const int ea = y.Find(u',', a), eb = codes.Find(u',', b);
            const CString want = ea < 0 ? y.Mid(a) : y.Mid(a, ea - a);
            const CString have = eb < 0 ? codes.Mid(b) : codes.Mid(b, eb - b);
            matches = want.IsEmpty() || want == have;
            if (ea < 0)
                break;
            a = ea + 1;
            b = eb < 0 ? codes.GetLength() : eb + 1;
        }
        if (matches)
            replaced = m_doc->CharacterValueCharacters[i];
    }
    EXPECT_EQ(Generate(1), u"A famin" + replaced + u" happened in the land.");
}

// The trigger and environment words are picked, toggled in and out, marked
// excluded and cleared; the features of both words come from their pickers;
// all of it is stored. Another project's trigger words are not looked up.
TEST_F(WordMorphophonemicEditorTest, WordListsAndFeaturesArePickedAndStored)
{
    ASSERT_NE(OpenTree(), nullptr);
    m_doc->PromptForGrammarRulesTopics = 0;
    const CTargetLexicon::Category* nouns = m_doc->TargetLexicon.Get(1);
    const CTargetLexicon::Category* verbs = m_doc->TargetLexicon.Get(2);
    ASSERT_TRUE(nouns && nouns->Count >= 2 && verbs && verbs->Count >= 1);
    const CString n1 = nouns->EntryID[0], n2 = nouns->EntryID[1], v1 = verbs->EntryID[0];
    struct Pick {
        int category, index;
    };
    std::vector<Pick> picks;
    CScriptedOpener picker(OpenerWindow::SelectTargetWord, [&](COpenedWindow& w, CWnd*) {
        if (picks.empty())
            return IDCANCEL;
        w.Out.category = picks.front().category;
        w.Out.index = picks.front().index;
        picks.erase(picks.begin());
        return IDOK;
    });
    const auto items = [](CComboBox& list) {
        std::vector<CString> texts;
        for (int i = 0; i < list.GetCount(); ++i) {
            CString t;
            list.GetLBText(i, t);
            texts.push_back(t);
        }
        return texts;
    };
    const CString group = m_doc->GetRuleGroupName(5, 1, 1, TRUE);
    ASSERT_TRUE(m_doc->SetTargetEditControlHeight(29));
    RunModal(0, [&](CWordMorphophonemicRuleDlg& d) {
        // The lists' words are as tall as the project's target edit boxes.
        for (CComboBox* list : {&d.TriggerWordList, &d.EnvironmentWordList}) {
            EXPECT_EQ(list->GetItemHeight(0), 29);
            EXPECT_EQ(list->GetItemHeight(-1), 29);
        }
        picks = {{1, 2}, {1, 1}, {1, 2}};
        for (int i = 0; i < 3; ++i)
            CTestScript::Click(d, IDC_WM_PICK_TRIGGER_WORDS);
        EXPECT_EQ(d.TriggerWords, n1) << "picking a listed word again takes it out";
        ASSERT_EQ(items(d.TriggerWordList).size(), 1u);
        EXPECT_EQ(items(d.TriggerWordList)[0].Left(3), u"1. ");
        CTestScript::SetCheck(d, IDC_WM_TRIGGER_EXCLUDED, true);
        picks = {{1, 2}};
        CTestScript::Click(d, IDC_WM_PICK_TRIGGER_WORDS);
        EXPECT_EQ(d.TriggerWords, u"." + n1 + u"," + n2);
        m_script.AnswerMessageBox(IDNO);
        CTestScript::Click(d, IDC_WM_CLEAR_TRIGGER_WORDS);
        EXPECT_EQ(d.TriggerWords, u"." + n1 + u"," + n2) << "No keeps them";
        m_script.AnswerMessageBox(IDYES);
        CTestScript::Click(d, IDC_WM_CLEAR_TRIGGER_WORDS);
        EXPECT_EQ(d.TriggerWords, u"");
        EXPECT_FALSE(d.IsDlgButtonChecked(IDC_WM_TRIGGER_EXCLUDED));
        EXPECT_EQ(d.TriggerWordList.GetCount(), 0);
        picks = {{1, 1}};
        CTestScript::Click(d, IDC_WM_PICK_TRIGGER_WORDS);

        picks = {{2, 1}, {0, 1}, {1, 0}};
        for (int i = 0; i < 3; ++i)
            CTestScript::Click(d, IDC_WM_PICK_ENVIRONMENT_WORDS);
        EXPECT_EQ(d.EnvironmentWords, u"2" + v1) << "no category or no entry changes nothing";
        ASSERT_EQ(items(d.EnvironmentWordList).size(), 1u);
        EXPECT_EQ(items(d.EnvironmentWordList)[0].Left(8), u"Verb 1. ");
        EXPECT_TRUE(CTestScript::SaveScreenshot(
            d, CTestEnvironment::OutputFolder() + u"/editors/word-morphophonemic-word-lists.png"));

        // The affected word's features, then the environment word's: first a
        // refused answer, then the nouns with their features.
        m_script.OnDialogOnce<CWordFeaturesDlg>([](CWordFeaturesDlg& f) {
            EXPECT_EQ(f.Mode, 3);
            EXPECT_EQ(f.Category, 1);
            f.FeatureText = u"a,";
            f.EndDialog(IDOK);
        });
        CTestScript::Click(d, IDC_WM_AFFECTED_FEATURES);
        EXPECT_EQ(d.Features, u"a,");
        EXPECT_EQ(Text(d, IDC_WM_FEATURES_TEXT), m_doc->DescribeFeatureCodes(1, u"a,", CString()));
        int asked = 0;
        m_script.OnDialog<CSelectSyntacticCategoryDlg>([&](CSelectSyntacticCategoryDlg& p) {
            EXPECT_EQ(p.Mode, CSelectSyntacticCategoryDlg::CategoryOrLabelMode);
            ++asked;
            p.Result = asked == 1 ? 0 : asked == 2 ? 106 : 1;  // then the nouns
            p.Text = asked == 2 ? u"Titles" : u"";
            p.EndDialog(IDOK);
        });
        CTestScript::Click(d, IDC_WM_ENVIRONMENT_CATEGORY);
        EXPECT_EQ(asked, 2) << "a category outside 1-106 asks again";
        EXPECT_EQ(d.EnvironmentFeatures, u"&Titles") << "a label needs no features";
        EXPECT_EQ(Text(d, IDC_WM_ENVIRONMENT_FEATURES_TEXT), u"Titles");
        CTestScript::Click(d, IDC_WM_CLEAR_ENVIRONMENT_FEATURES);
        EXPECT_EQ(d.EnvironmentFeatures, u"");
        EXPECT_EQ(d.Features, u"a,") << "the affected word's features stay";
        m_script.OnDialogOnce<CWordFeaturesDlg>([](CWordFeaturesDlg& f) {
            f.FeatureText = u"b,";
            f.EndDialog(IDOK);
        });
        CTestScript::Click(d, IDC_WM_ENVIRONMENT_CATEGORY);
        EXPECT_EQ(d.EnvironmentFeatures, u"1-b,");

        CTestScript::Click(d, IDC_WM_ENVIRONMENT_ALPHABETIC);
        CTestScript::SetText(d, IDC_RULE_NAME, u"  listed words");
        CTestScript::SetText(d, IDC_WM_CURRENT_FORM, u"a");
        CTestScript::SetText(d, IDC_WM_ENVIRONMENT, u"b");
        CTestScript::Click(d, IDOK);
    });
    const int n = m_doc->CountRulesInGroup(5, 1, group, TRUE, CString());
    StoredRule r = ReadRule(*m_doc, group, n);
    EXPECT_EQ(r.name, u"  listed words");
    EXPECT_EQ(r.trigger, n1);
    EXPECT_EQ(r.words, u"2" + v1);
    EXPECT_EQ(r.features, u"a,");
    EXPECT_EQ(r.environmentFeatures, u"1-b,");
    EXPECT_EQ(picker.Calls.size(), 8u);
    EXPECT_EQ(picker.Calls.front().mode, 3);
    EXPECT_EQ(picker.Calls.front().category, 1);
    EXPECT_EQ(picker.Calls.back().mode, 1) << "the environment word's category is chosen in the picker";

    // Shown as another project's rule, its trigger and environment words
    // are not looked up and nothing can be picked.
    RunModal(n, [&](CWordMorphophonemicRuleDlg& d) {
        EXPECT_EQ(items(d.TriggerWordList), std::vector<CString>{u" Not Available"});
        EXPECT_EQ(items(d.EnvironmentWordList), std::vector<CString>{u" Not Available"});
        EXPECT_FALSE(d.GetDlgItem(IDC_WM_PICK_TRIGGER_WORDS)->IsWindowEnabled());
        EXPECT_FALSE(d.GetDlgItem(IDC_WM_AFFECTED_FEATURES)->IsWindowEnabled());
        CTestScript::Click(d, IDCANCEL);
    }, m_doc->CurrentLanguage);
}

// Deleting a phonetic feature takes its field out of the rules' codes, so
// that the later fields keep naming their features; letters stay.
TEST_F(WordMorphophonemicEditorTest, DeletingAPhoneticFeatureKeepsTheRulesCodesOnTheirFeatures)
{
    struct Field {
        const char16_t *codes;
        int position;
        const char16_t* result;
    };
    for (const Field& f : {Field{u"a,b,c", 1, u"b,c"}, Field{u"a,b,c", 2, u"a,c"}, Field{u"a,b,c", 3, u"a,b,"}, Field{u"V,", 2, u"V,"},
             Field{u",,N", 1, u",N"}, Field{u"a", 1, u""}, Field{u"a,b", 4, u"a,b"}, Field{u"*", 1, u"*"},
             Field{u"", 1, u""}})
        EXPECT_EQ(CQM1Doc::WithoutPhoneticField(f.codes, f.position), CString(f.result))
            << CString(f.codes).ToUtf8() << " " << f.position;

    ASSERT_NE(OpenTree(), nullptr);
    const int features = m_doc->GetPhoneticFeatureCount(CString());
    ASSERT_GE(features, 1);
    const CString group = m_doc->GetRuleGroupName(5, 1, 1, TRUE);
    ASSERT_TRUE(m_doc->SaveWordMorphophonemicRule(-1, group, 1, u"  phonetic", u"", u"", 0, u"0,,N^^^^^,Y^^^^^",
        u"a,b^^^^^", u"*^^^^^", u"  ", u"", -1, u"", u"", u"", u"", u"", u""));
    const int phonetic = m_doc->CountRulesInGroup(5, 1, group, TRUE, CString());
    ASSERT_TRUE(m_doc->SaveWordMorphophonemicRule(-1, group, 1, u"  letters", u"", u"", 0, u"1a,b", u"c,d", u"e",
        u"  ", u"", -1, u"", u"", u"", u"", u"", u""));
    // A morphophonemic spellout rule's cells by features, and one by letters.
    const CString spelloutGroup = m_doc->GetRuleGroupName(4, 1, 1, TRUE);
    ASSERT_FALSE(spelloutGroup.IsEmpty());
    const auto saveSpellout = [&](const CString& parsing) {
        EXPECT_TRUE(m_doc->SaveSpelloutRule(-1, 1, spelloutGroup, 1, u"  cells", 3, parsing, u"", u"PL|", u"", u"  ",
            TRUE, u"", u"", u"", u"", u"", u"", u"", u"", 1, TRUE));
        return m_doc->CountRulesInGroup(4, 1, spelloutGroup, TRUE, CString());
    };
    const int cells = saveSpellout(u"0100|,c,||||^^#|||||^*||||,,v|");
    const int letters = saveSpellout(u"0111a,b^^c,d^e");
    const auto spelloutParsing = [&](int n) {
        int kind = 0, modification = 0, status = 0;
        CString name, parsing, base, morpheme, form, comment, infix, target, fonts, tables, nameFonts, topics, in, out;
        m_doc->LoadSpelloutRule(1, spelloutGroup, n, kind, name, modification, parsing, base, morpheme, form, comment,
            status, infix, target, fonts, tables, nameFonts, topics, in, out, 1);
        return parsing;
    };

    m_doc->DeletePhoneticFeature(m_doc->GetPhoneticFeatureName(1, CString()));
    EXPECT_EQ(m_doc->GetPhoneticFeatureCount(CString()), features - 1) << "the feature is gone";
    StoredRule r = ReadRule(*m_doc, group, phonetic);
    EXPECT_EQ(r.environment, u"0,N^^^^^Y^^^^^");
    EXPECT_EQ(r.input, u"b^^^^^");
    EXPECT_EQ(r.output, u"*^^^^^");
    r = ReadRule(*m_doc, group, phonetic + 1);
    EXPECT_EQ(r.environment, u"1a,b") << "letters are no codes";
    EXPECT_EQ(r.input, u"c,d");
    EXPECT_EQ(spelloutParsing(cells), u"0100|c,||||^^#|||||^*||||,v|") << "the boundary and the deletion stay";
    EXPECT_EQ(spelloutParsing(letters), u"0111a,b^^c,d^e");
}

// A user-defined category's rule states the features of the category its
// label's insertions were given (not of whatever category its group's
// position happens to index); a label with none states a clause's.
TEST_F(WordMorphophonemicEditorTest, AUserDefinedCategoryStatesTheFeaturesOfItsLabelsInsertions)
{
    ASSERT_NE(OpenTree(), nullptr);
    // A transfer rule inserts "the" under the label Det as a noun phrase.
    m_doc->CurrentDatabase->Connection().Execute(
        u"INSERT INTO Rules_Transfer (SyntacticCategory, GroupName, RulesName, UserDefinedInsertions) "
        u"VALUES (1, 'Inserted', 'article', '&Det~!~101~!~the')");
    struct Case {
        CString label;
        int category, mode;
    };
    for (const Case& c : {Case{u"Det", 101, 7}, Case{u"No Such Label", 105, 6}}) {        CWordMorphophonemicRuleDlg d(View());
        d.Document = m_doc.get();
        d.SyntacticCategory = 106;
        d.UserDefinedCategory = c.label;
        d.GroupNumber = -1;
        int shownCategory = -1, shownMode = -1;
        m_script.OnDialogOnce<CWordMorphophonemicRuleDlg>([&](CWordMorphophonemicRuleDlg& e) {
            m_script.OnDialogOnce<CWordFeaturesDlg>([&](CWordFeaturesDlg& f) {
                shownCategory = f.Category;
                shownMode = f.Mode;
                f.EndDialog(IDCANCEL);
            });
            CTestScript::Click(e, IDC_WM_AFFECTED_FEATURES);
            CTestScript::Click(e, IDCANCEL);
        });
        d.DoModal();
        EXPECT_EQ(shownCategory, c.category) << c.label.ToUtf8();
        EXPECT_EQ(shownMode, c.mode) << c.label.ToUtf8();
    }
}

// Every combination of the four layout values, as the radios set them: what
// is shown, where the boxes, grids and captions stand (pixels in the client
// area, h the project's target edit height) and which way each box aligns.
TEST_F(WordMorphophonemicEditorTest, EachModeAndOrderLaysOutItsBoxesGridsAndCaptions)
{
    ASSERT_NE(OpenTree(), nullptr);
    const int h = m_doc->GetTargetEditControlHeight(CString());
    const auto placeOf = [](CWnd& d, CWnd& control) {
        CRect r;
        control.GetWindowRect(&r);
        d.ScreenToClient(&r);
        return std::array<int, 4>{r.left, r.top, r.Width(), r.Height()};
    };
    const auto alignmentOf = [](CRichEdit3Ctrl& box) {
        PARAFORMAT2 format;
        format.dwMask = PFM_ALIGNMENT;
        box.GetParaFormat(format);
        return format.wAlignment;
    };
    struct Order {
        int radio;
        const char16_t *current, *next, *environment;
        std::array<int, 4> currentBox, newBox, currentGrid, newGrid, environmentGrid, newEnvironmentGrid,
            environmentBox, newEnvironmentBox;
        std::array<int, 4> currentLabelLetters, newLabelLetters, currentLabelPhonetic, newLabelPhonetic;
        int environmentLabelLeft;
        WORD formAlignment, environmentAlignment;
    };
    const Order orders[] = {
        {IDC_WM_FOLLOWS, u"Current End of Affected Word", u"New End of Affected Word",
            u"Initial Characters of Environment Word", {160, 410, 350, h}, {160, h + 415, 350, h},
            {405, 412, 101, 22}, {405, h + 415, 101, 22}, {515, 412, 101, 22}, {515, h + 415, 101, 22},
            {515, 410, 350, h}, {515, h + 415, 350, h}, {10, 412, 150, 23}, {25, h + 417, 135, 23},
            {230, 412, 175, 23}, {240, h + 417, 165, 23}, 530, PFA_RIGHT, PFA_LEFT},
        {IDC_WM_PRECEDES, u"Current Beginning of Affected Word", u"New Beginning of Affected Word",
            u"Final Characters of Environment Word", {355, 410, 340, h}, {355, h + 415, 340, h},
            {355, 412, 101, 22}, {355, h + 415, 101, 22}, {240, 412, 101, 22}, {240, h + 415, 101, 22},
            {12, 410, 340, h}, {12, h + 415, 340, h}, {695, 412, 175, 23}, {695, h + 417, 165, 23},
            {461, 412, 175, 23}, {461, h + 417, 165, 23}, 130, PFA_LEFT, PFA_RIGHT},
    };
    EXPECT_EQ(RunModal(0,
                  [&](CWordMorphophonemicRuleDlg& d) {
                      // The word lists, as tall as the target edit boxes, leave the buttons under them
                      // and the morpheme box clear.
                      for (const auto& [list, below] : {std::pair{IDC_WM_TRIGGER_WORDS, IDC_WM_PICK_TRIGGER_WORDS},
                               std::pair{IDC_WM_PICK_TRIGGER_WORDS, IDC_WM_EXCLUDED_MORPHEMES},
                               std::pair{IDC_WM_ENVIRONMENT_WORDS, IDC_WM_PICK_ENVIRONMENT_WORDS}}) {
                          const auto upper = placeOf(d, *d.GetDlgItem(list));
                          EXPECT_LE(upper[1] + upper[3], placeOf(d, *d.GetDlgItem(below))[1]) << list;
                      }
                      // Something in every box, so that the pictures show the alignment.
                      CTestScript::Click(d, IDC_WM_ENVIRONMENT_ALPHABETIC);
                      CTestScript::Click(d, IDC_WM_ENVIRONMENT_CHANGES);
                      CTestScript::SetText(d, IDC_WM_CURRENT_FORM, u"e|a");
                      CTestScript::SetText(d, IDC_WM_NEW_FORM, u"y|o");
                      CTestScript::SetText(d, IDC_WM_ENVIRONMENT, u"h|w");
                      CTestScript::SetText(d, IDC_WM_NEW_ENVIRONMENT, u"x|v");
                      for (const Order& o : orders)
                          for (const bool phoneticWord : {false, true})
                              for (const bool phoneticEnvironment : {true, false})
                                  for (const bool changes : {false, true}) {
                                      SCOPED_TRACE(::testing::Message() << "order " << o.radio << " word "
                                                                        << phoneticWord << " environment "
                                                                        << phoneticEnvironment << " changes "
                                                                        << changes);
                                      CTestScript::Click(d, phoneticEnvironment ? IDC_WM_ENVIRONMENT_PHONETIC
                                                                                : IDC_WM_ENVIRONMENT_ALPHABETIC);
                                      CTestScript::Click(d, changes ? IDC_WM_ENVIRONMENT_CHANGES
                                                                    : IDC_WM_ENVIRONMENT_UNCHANGED);
                                      CTestScript::Click(d, phoneticWord ? IDC_WM_AFFECTED_PHONETIC
                                                                         : IDC_WM_AFFECTED_ALPHABETIC);
                                      // The order's handler lays everything out anew.
                                      CTestScript::Click(d, o.radio);
                                      EXPECT_EQ(d.CurrentFormBox.IsWindowVisible(), !phoneticWord);
                                      EXPECT_EQ(d.NewFormBox.IsWindowVisible(), !phoneticWord);
                                      EXPECT_EQ(d.CurrentFormGrid.IsWindowVisible(), phoneticWord);
                                      EXPECT_EQ(d.NewFormGrid.IsWindowVisible(), phoneticWord);
                                      EXPECT_EQ(d.GetDlgItem(IDC_WM_TRIGGER_WORDS)->IsWindowEnabled(),
                                          !phoneticWord);
                                      EXPECT_EQ(d.EnvironmentGrid.IsWindowVisible(), phoneticEnvironment);
                                      EXPECT_EQ(d.NewEnvironmentGrid.IsWindowVisible(),
                                          phoneticEnvironment && changes);
                                      EXPECT_EQ(d.EnvironmentBox.IsWindowVisible(), !phoneticEnvironment);
                                      EXPECT_EQ(d.NewEnvironmentBox.IsWindowVisible(),
                                          !phoneticEnvironment && changes);

                                      EXPECT_EQ(Text(d, IDC_WM_CURRENT_FORM_LABEL), o.current);
                                      EXPECT_EQ(Text(d, IDC_WM_NEW_FORM_LABEL), o.next);
                                      EXPECT_EQ(Text(d, IDC_WM_ENVIRONMENT_LABEL), o.environment);
                                      EXPECT_EQ(placeOf(d, d.CurrentFormBox), o.currentBox);
                                      EXPECT_EQ(placeOf(d, d.NewFormBox), o.newBox);
                                      EXPECT_EQ(placeOf(d, d.CurrentFormGrid), o.currentGrid);
                                      EXPECT_EQ(placeOf(d, d.NewFormGrid), o.newGrid);
                                      EXPECT_EQ(placeOf(d, d.EnvironmentGrid), o.environmentGrid);
                                      EXPECT_EQ(placeOf(d, d.NewEnvironmentGrid), o.newEnvironmentGrid);
                                      EXPECT_EQ(placeOf(d, d.EnvironmentBox), o.environmentBox);
                                      EXPECT_EQ(placeOf(d, d.NewEnvironmentBox), o.newEnvironmentBox);
                                      EXPECT_EQ(placeOf(d, *d.GetDlgItem(IDC_WM_CURRENT_FORM_LABEL)),
                                          phoneticWord ? o.currentLabelPhonetic : o.currentLabelLetters);
                                      EXPECT_EQ(placeOf(d, *d.GetDlgItem(IDC_WM_NEW_FORM_LABEL)),
                                          phoneticWord ? o.newLabelPhonetic : o.newLabelLetters);
                                      const auto label = placeOf(d, *d.GetDlgItem(IDC_WM_ENVIRONMENT_LABEL));
                                      EXPECT_EQ(label[0], o.environmentLabelLeft);
                                      EXPECT_EQ(label[1], 392);
                                      EXPECT_EQ(alignmentOf(d.CurrentFormBox), o.formAlignment);
                                      EXPECT_EQ(alignmentOf(d.NewFormBox), o.formAlignment);
                                      EXPECT_EQ(alignmentOf(d.EnvironmentBox), o.environmentAlignment);
                                      EXPECT_EQ(alignmentOf(d.NewEnvironmentBox), o.environmentAlignment);
                                      EXPECT_EQ(d.CellPosition, 1);
                                      if (changes) {
                                          const std::string name = std::string("/editors/word-morphophonemic-") +
                                              (o.radio == IDC_WM_FOLLOWS ? "follows" : "precedes") + "-word-" +
                                              (phoneticWord ? "phonetic" : "letters") + "-environment-" +
                                              (phoneticEnvironment ? "phonetic" : "letters") + ".png";
                                          EXPECT_TRUE(CTestScript::SaveScreenshot(
                                              d, CTestEnvironment::OutputFolder() + CString::FromUtf8(name)));
                                      }
                                  }
                      // The word's own radios place its captions by their table: with the environment
                      // word following, the phonetic captions stand further right than the order's.
                      CTestScript::Click(d, IDC_WM_FOLLOWS);
                      CTestScript::Click(d, IDC_WM_AFFECTED_PHONETIC);
                      EXPECT_EQ(placeOf(d, *d.GetDlgItem(IDC_WM_CURRENT_FORM_LABEL)),
                          (std::array<int, 4>{250, 412, 150, 23}));
                      EXPECT_EQ(placeOf(d, *d.GetDlgItem(IDC_WM_NEW_FORM_LABEL)),
                          (std::array<int, 4>{265, h + 417, 135, 23}));
                      CTestScript::Click(d, IDC_WM_AFFECTED_ALPHABETIC);
                      EXPECT_EQ(placeOf(d, *d.GetDlgItem(IDC_WM_CURRENT_FORM_LABEL)),
                          (std::array<int, 4>{10, 412, 150, 23}));
                      CTestScript::Click(d, IDCANCEL);
                  }),
        IDCANCEL);
}


// A rule the grammar wizard prepared: its text gives name, order, environment
// and forms; the group is chosen from the list that stands in place of the
// group's name, and OK asks for one until it is chosen.
// The editor gives the pointer back, after an opener that looked the rule
// up under the wait cursor.
TEST_F(WordMorphophonemicEditorTest, TheEditorOpensWithTheArrowCursor)
{
    ASSERT_NE(OpenTree(), nullptr);
    for (const int rule : {0, 1}) {
        SCOPED_TRACE(rule);
        m_doc->ShowWaitCursor();
        ASSERT_EQ(GetCursor(), AfxLoadStandardCursor(IDC_WAIT));
        EXPECT_EQ(RunModal(rule,
                      [&](CWordMorphophonemicRuleDlg& d) {
                          EXPECT_EQ(GetCursor(), AfxLoadStandardCursor(IDC_ARROW));
                          CTestScript::Click(d, IDCANCEL);
                      }),
            IDCANCEL);
    }
}

class WordMorphophonemicWizardTest : public StructureRuleEditorTest {};

// A wizard rule made from a sentence of the grammar introduction, in a
// project that is not the English one, starts its comment with that
// sentence as the English project has it.
TEST_F(WordMorphophonemicWizardTest, AWizardRuleFromAnIntroductionSentenceKeepsTheSentenceInItsComment)
{
    ASSERT_NE(OpenTree(), nullptr);
    OpenerInputs in;
    in.ruleType = 5;
    in.category = 1;
    in.group = -1;
    in.rule = 1;
    in.text = u"  vowel after e##0#1e#a#y";
    ExpectIntroductionSentenceInWizardComment<CWordMorphophonemicRuleDlg>(OpenerWindow::MorphophonemicRule, in);
}

TEST_F(WordMorphophonemicEditorTest, AWizardRuleIsShownFromItsTextAndGoesIntoTheChosenGroup)
{
    ASSERT_NE(OpenTree(), nullptr);
    m_doc->PromptForGrammarRulesTopics = 0;
    const CString group = m_doc->GetRuleGroupName(5, 1, 1, TRUE);
    const int before = m_doc->CountRulesInGroup(5, 1, group, TRUE, CString());
    m_script.OnDialogOnce<CWordMorphophonemicRuleDlg>([&](CWordMorphophonemicRuleDlg& d) {
        EXPECT_FALSE(d.GetDlgItem(IDC_RULE_GROUP)->IsWindowVisible());
        EXPECT_FALSE(d.GetDlgItem(IDC_RULE_GROUP_LABEL)->IsWindowVisible());
        EXPECT_TRUE(d.GetDlgItem(IDC_RULE_GROUP_COMBO)->IsWindowVisible());
        const std::vector<CString> groups = CTestScript::ComboEntries(d, IDC_RULE_GROUP_COMBO);
        ASSERT_GE(groups.size(), 2u);
        EXPECT_EQ(groups[0], u"");
        EXPECT_EQ(groups[1], group);
        EXPECT_EQ(Text(d, IDC_RULE_NAME), u"  vowel after e");
        EXPECT_TRUE(d.IsDlgButtonChecked(IDC_RULE_STATUS));
        // A preceding environment word, given by letters, that does not change.
        EXPECT_TRUE(d.IsDlgButtonChecked(IDC_WM_PRECEDES));
        EXPECT_EQ(Text(d, IDC_WM_CURRENT_FORM_LABEL), u"Current Beginning of Affected Word");
        EXPECT_TRUE(d.IsDlgButtonChecked(IDC_WM_ENVIRONMENT_ALPHABETIC));
        EXPECT_TRUE(d.IsDlgButtonChecked(IDC_WM_ENVIRONMENT_UNCHANGED));
        EXPECT_EQ(Text(d, IDC_WM_ENVIRONMENT), u"e");
        EXPECT_FALSE(d.NewEnvironmentBox.IsWindowVisible());
        EXPECT_EQ(Text(d, IDC_WM_CURRENT_FORM), u"a|o");
        EXPECT_EQ(Text(d, IDC_WM_NEW_FORM), u"ha|ho");
        m_script.AnswerMessageBox(IDOK);
        m_script.ClearMessages();
        CTestScript::Click(d, IDOK);
        ASSERT_FALSE(m_script.MessageTexts().empty());
        EXPECT_EQ(m_script.MessageTexts().back(),
            u"Please specify the group into which you want this rule inserted by using the dropdown at the top.");
        CTestScript::Select(d, IDC_RULE_GROUP_COMBO, 1);
        CTestScript::Click(d, IDOK);
    });
    OpenerInputs in;
    in.doc = m_doc.get();
    in.ruleType = 5;
    in.category = 1;
    in.group = -1;
    in.rule = 1;
    in.projectSide = 1;
    in.text = u"  vowel after e##1#1e#a|o#ha|ho";
    OpenerResults out;
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::MorphophonemicRule, in, out, View()), IDOK);
    ASSERT_EQ(m_doc->CountRulesInGroup(5, 1, group, TRUE, CString()), before + 1);
    const StoredRule r = ReadRule(*m_doc, group, before + 1);
    EXPECT_EQ(r.name, u"  vowel after e");
    EXPECT_EQ(r.location, 1);
    EXPECT_EQ(r.environment, u"1e");
    EXPECT_EQ(r.input, u"a|o");
    EXPECT_EQ(r.output, u"ha|ho");
    EXPECT_EQ(r.status, -1);
}

// The Grammar Wizard's sentence through the real editor: Cancel stores
// nothing; OK stores the rule in the group chosen, and the next verse
// generated carries the change.
TEST_F(WordMorphophonemicEditorTest, AWizardSentenceIsStoredOnOkAndChangesTheVerse)
{
    ASSERT_NE(OpenTree(), nullptr);
    m_doc->PromptForGrammarRulesTopics = 0;
    EXPECT_EQ(Generate(1), CString(u"A famine happened in the land."));
    const CString group = m_doc->GetRuleGroupName(5, 1, 1, TRUE);
    const int before = m_doc->CountRulesInGroup(5, 1, group, TRUE, CString());
    CGrammarWizardDlg wizard(static_cast<CWnd*>(nullptr));
    wizard.Document = m_doc.get();
    wizard.Template = 21;
    const CString sentence = u"change end of nouns from e to y when next word begins with h";

    m_script.OnDialogOnce<CWordMorphophonemicRuleDlg>([](CWordMorphophonemicRuleDlg& d) {
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(wizard.ParseSentence(sentence), 0);
    EXPECT_EQ(m_doc->CountRulesInGroup(5, 1, group, TRUE, CString()), before);

    m_script.OnDialogOnce<CWordMorphophonemicRuleDlg>([](CWordMorphophonemicRuleDlg& d) {
        EXPECT_TRUE(d.IsDlgButtonChecked(IDC_WM_FOLLOWS));
        EXPECT_EQ(Text(d, IDC_WM_CURRENT_FORM), u"e");
        EXPECT_EQ(Text(d, IDC_WM_NEW_FORM), u"y");
        EXPECT_EQ(Text(d, IDC_WM_ENVIRONMENT), u"h");
        CTestScript::Select(d, IDC_RULE_GROUP_COMBO, 1);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(wizard.ParseSentence(sentence), 1);
    ASSERT_EQ(m_doc->CountRulesInGroup(5, 1, group, TRUE, CString()), before + 1);
    const StoredRule r = ReadRule(*m_doc, group, before + 1);
    EXPECT_EQ(r.name, u"  Change end of nouns from e to y when next word begins with h");
    EXPECT_EQ(r.location, 0);
    EXPECT_EQ(r.environment, u"1h");
    EXPECT_EQ(r.input, u"e");
    EXPECT_EQ(r.output, u"y");
    m_doc->MarkRulesStale(5);
    EXPECT_EQ(Generate(1), CString(u"A faminy happened in the land."));
}

}  // namespace ZARN_UNITY_ID
}  // namespace
