// The clitic rule editor as a linguist reaches it: from the development
// view's grammar tree (modeless, closing with WM_USER+9) and modally through
// the opener table; the clitic's place in its host, the optional structure,
// the refusals of OK and what is stored.
#include "app/OpenerRegistrations.h"
#include "docshared/NewWordDlg.h"
#include "docshared/PromptDlg.h"
#include "docshared/WordFeaturesDlg.h"
#include "document/ReferenceUtils.h"
#include "editors/Clitic/CliticRuleDlg.h"
#include "editors/FeatureCopying/AgreementRuleDlg.h"
#include "editors/Frame/ShowStructureFaces.h"
#include "editors/Frame/TargetWords.h"
#include "openers/WindowOpeners.h"
#include "shared/TextParts.h"
#include "tests/support/CaptionsFit.h"
#include "tests/support/DrawnInk.h"
#include "tests/support/LayoutFits.h"
#include "tests/editors/StructureRuleEditorFixture.h"
#include "tests/support/ScriptedOpeners.h"
#include "tests/support/TreeAndRows.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>

namespace {
namespace ZARN_UNITY_ID {

namespace {

class CliticRuleEditorTest : public StructureRuleEditorTest {
protected:
    CString Stored(const CString& field, int n = 1) { return StoredIn(u"Rules_Clitic", field, n); }
    CCliticRuleDlg* Editor() { return EditorIn<CCliticRuleDlg>(View()->m_cliticRuleDlg); }
    static std::vector<CString> Upper(const CCliticRuleDlg& d)
    {
        std::vector<CString> cells;
        for (int k = 0; k < d.UpperDisplay.ColumnCount(); ++k)
            cells.push_back(d.OutputPositions.At(k).SourceWord + u"|" + d.OutputPositions.At(k).Features + u"|" +
                            d.OutputPositions.At(k).TargetWords);
        return cells;
    }
    static void ClickLowerCell(CCliticRuleDlg& d, int column, bool rightHalf = false)
    {
        ClickStructureCell(d, d.LowerGrid, column, rightHalf);
    }
    // The demo's noun phrase clitic rule as the opener hands it over.
    OpenerInputs StoredRule(const CString& language = CString())
    {
        OpenerInputs in;
        in.doc = m_doc.get();
        in.ruleType = 6;
        in.category = 101;
        in.group = 1;
        in.rule = 1;
        in.language = language;
        return in;
    }
    // That rule in the modal editor: `check` sees the editor and may end it;
    // otherwise it is cancelled.
    INT_PTR OpenStored(const std::function<void(CCliticRuleDlg&)>& check, const CString& language = CString())
    {
        OpenerResults out;
        m_script.OnDialogOnce<CCliticRuleDlg>([&](CCliticRuleDlg& d) {
            check(d);
            if (d.GetSafeHwnd() && !d.IsEnded())
                CTestScript::Click(d, IDCANCEL);
        });
        return CWindowOpeners::RunModal(OpenerWindow::CliticRule, StoredRule(language), out, nullptr);
    }
};

TEST_F(CliticRuleEditorTest, TheGrammarTreeOpensTheDemoClitingAndOkStoresWhereItGoes)
{
    ASSERT_NE(OpenTree(), nullptr);
    HTREEITEM group = Child(Tree(), OpenCliticNounPhrases(), u"Possessive");
    ASSERT_NE(group, nullptr);
    Expand(group);
    HTREEITEM rule = Tree().GetChildItem(group);
    ASSERT_NE(rule, nullptr);
    DoubleClick(rule);
    CCliticRuleDlg* d = Editor();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->IsWindowVisible());
    QApplication::processEvents();

    // A post-clitic of noun phrases: the clause, the phrase, three words and
    // the clitic, the brackets.
    CString category;
    d->GetDlgItemText(IDC_RULE_CATEGORY, category);
    EXPECT_EQ(category, u"Noun Phrases");
    EXPECT_EQ(d->UpperGrid.GetColumns().GetCount(), 8);
    EXPECT_EQ(Upper(*d), (std::vector<CString>{u"{|c-|", u"(|n-,,,G,|", u"|---|---", u"|---|---", u"|---|---",
                             u"|Possessive|`s", u")||", u"}||"}));
    EXPECT_EQ(d->OutputPositions.Mark(5), 1) << "drawn red";
    EXPECT_EQ(d->UpperDisplay.CellTexts(5).Word, u"-`s") << "an attached post-clitic leans on the word before it";
    EXPECT_FALSE(d->LowerGrid.IsWindowVisible()) << "the optional structure starts hidden";
    EXPECT_EQ(d->ShowStructureButton.GetShownBitmap(), IDB_SHOW_STRUCTURE_HIDDEN_WITHOUT);
    EXPECT_FALSE(d->GetDlgItem(IDC_CL_ADD_ROW)->IsWindowVisible());
    EXPECT_EQ(m_doc->CurrentHelpTopic, 170);
    // The clitic box is as tall as the project's target edit boxes (here a
    // taller one than the template's), its label centred on it, the gloss
    // below.
    const int e = m_doc->GetTargetEditControlHeight(CString());
    ASSERT_EQ(e, 30);
    auto placed = [d](int id) {
        CRect r;
        d->GetDlgItem(id)->GetWindowRect(&r);
        d->ScreenToClient(&r);
        return std::vector<int>{r.left, r.top, r.Width(), r.Height()};
    };
    EXPECT_EQ(placed(IDC_CL_CLITIC), (std::vector<int>{71, 180, 131, e}));
    EXPECT_EQ(placed(IDC_CL_CLITIC_LABEL), (std::vector<int>{10, 172 + e / 2, 57, 18}));
    EXPECT_EQ(placed(IDC_CL_GLOSS_LABEL), (std::vector<int>{10, 185 + e, 57, 18}));
    EXPECT_EQ(placed(IDC_CL_GLOSS), (std::vector<int>{71, 183 + e, 131, 22}));
    CString kindCaption;
    d->GetDlgItemText(IDC_CL_KIND_GROUP, kindCaption);
    EXPECT_EQ(IDC_CL_KIND_GROUP, 1136);
    EXPECT_EQ(kindCaption, u"Type of Rule");
    EXPECT_TRUE(CTestScript::SaveScreenshot(*d, CTestEnvironment::OutputFolder() + u"/editors/clitic-rule.png"));
    EXPECT_EQ(CaptionsThatDoNotFit(*d), std::vector<std::string>{});
    // "Show Structure" and "Hide Structure" stand between the button's
    // brackets, clear of them.
    for (int shown = 0; shown < 2; ++shown) {
        QWidget* button = d->ShowStructureButton.GetWidget();
        const QImage face = button->grab().toImage();
        const int cx = face.width(), cy = face.height();
        ASSERT_GT(cx, 40);
        // The ink between the bracket columns, in the rows below and above the arms.
        const QRect text = zarn_test::InkBounds(face, QRect(11, 7, cx - 22, cy - 14));
        ASSERT_FALSE(text.isEmpty()) << shown;
        EXPECT_GT(text.left(), 12) << shown;
        EXPECT_LT(text.right(), cx - 13) << shown;
        // Whole: as wide as the caption drawn alone in the face's 8 points.
        CFont arial;
        arial.CreatePointFont(80, u"Arial");
        const QImage alone =
            zarn_test::DrawnAlone(shown ? u"Hide Structure" : u"Show Structure", arial, QSize(200, 30));
        EXPECT_GE(text.width(), zarn_test::InkBounds(alone, alone.rect()).width()) << shown;
        CTestScript::Click(*d, IDC_CL_SHOW_STRUCTURE);
        QApplication::processEvents();
    }

    // Second position: the clitic moves, its old column is a word again.
    CTestScript::Click(*d, IDC_CL_SECOND_POSITION);
    EXPECT_EQ(d->OutputPositions.At(3).TargetWords, u"`s");
    EXPECT_EQ(d->OutputPositions.At(5).TargetWords, u"---");
    // Typing in the clitic box shows in the grid at once.
    d->CliticBox.SetWindowText(u"z");
    d->CliticBox.SetSel(1, 1);
    d->CliticBox.ReplaceSel(u"o");
    EXPECT_EQ(d->OutputPositions.At(3).TargetWords, u"zo");

    // The optional structure: shown, a word inserted from the word picker.
    CTestScript::Click(*d, IDC_CL_SHOW_STRUCTURE);
    EXPECT_TRUE(d->LowerGrid.IsWindowVisible());
    EXPECT_EQ(d->ShowStructureButton.GetShownBitmap(), IDB_SHOW_STRUCTURE_SHOWN_WITHOUT);
    EXPECT_EQ(d->PositionCount(), 5) << "{ ( N- ) }";
    // Features on a closing bracket and Add Word on a phrase are refused:
    // the structure is still the initial one, and the button says so.
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*d, IDC_CL_FEATURES);
    ClickLowerCell(*d, 3);
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*d, IDC_CL_ADD_WORD);
    ClickLowerCell(*d, 1);
    EXPECT_EQ(m_script.MessageTexts().back(), CString(RuleEditorFrame::NoWordHere));
    EXPECT_EQ(m_script.MessageTexts().end()[-2], CString(RuleEditorFrame::NoFeaturesHere));
    EXPECT_EQ(d->ShowStructureButton.GetShownBitmap(), IDB_SHOW_STRUCTURE_SHOWN_WITHOUT);
    EXPECT_EQ(d->HasOptionalStructure, 0);
    CScriptedOpener picker(OpenerWindow::SelectTargetWord, [](COpenedWindow& w, CWnd*) {
        w.Out.category = 3;
        w.Out.index = 1;
        return IDOK;
    });
    CTestScript::Click(*d, IDC_CL_INSERT_WORD);
    ClickLowerCell(*d, 2);
    EXPECT_EQ(d->PositionCount(), 6);
    EXPECT_EQ(d->InputPositions.At(2).Features, u"A-");
    EXPECT_EQ(d->ShowStructureButton.GetShownBitmap(), IDB_SHOW_STRUCTURE_SHOWN_WITH);
    // A word restricted to twelve entries: its tip lists ten and says how
    // to see the rest.
    const CString saved = d->InputPositions.At(2).TargetWords;
    CString twelve = saved;
    for (int k = 1; k < 12; ++k)
        twelve += u"," + saved;
    d->InputPositions.At(2).TargetWords = twelve;
    float l = 0, t = 0, r = 0, b = 0;
    ASSERT_TRUE(d->LowerGrid.GetCells().GetItem(0, 2).GetRect(2, &l, &t, &r, &b));
    d->OnMouseMoveGrid1325(0, 0, static_cast<long>(l + 3), static_cast<long>(t + 45));
    EXPECT_EQ(d->StructureTipWindow.TipShown, 1);
    const CString tip = d->StructureTipWindow.ShownText();
    const int note = tip.Find(u" ... \r\n Right click to see entire list.");
    ASSERT_GT(note, 0);
    CString entries = tip.Left(note);
    EXPECT_EQ(entries.Replace(u"\r\n", u""), 10) << "ten entries before the note";
    EXPECT_EQ(tip.Find(u"<TRG>"), -1) << "the markers became font runs";
    {
        // The cut list is given the height of 13 lines (and the edit's margin).
        const int lineHeight = static_cast<int>(d->StructureTipWindow.MeasureLine(u"AgXy").cy);
        CRect placed;
        d->StructureTipWindow.Window.GetWindowRect(&placed);
        EXPECT_EQ(placed.Height(), (lineHeight + 1) * 13 + static_cast<int>(lineHeight * 0.25) + 10);
    }
    QApplication::processEvents();
    EXPECT_EQ(TipThatDoesNotFit(d->StructureTipWindow.Window), std::string());
    d->InputPositions.At(2).TargetWords = saved;
    d->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    EXPECT_EQ(d->StructureTipWindow.TipShown, 0);
    CTestScript::Click(*d, IDC_CL_SHOW_STRUCTURE);
    EXPECT_EQ(d->ShowStructureButton.GetShownBitmap(), IDB_SHOW_STRUCTURE_HIDDEN_WITH);
    CTestScript::Click(*d, IDC_CL_SHOW_STRUCTURE);

    // A gloss with "|" would break the stored clitic.
    d->GlossBox.SetWindowText(u"poss|essive");
    m_script.OnDialogOnce<CPromptDlg>([](CPromptDlg& p) { CTestScript::Click(p, IDCANCEL); });
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*d, IDOK);
    EXPECT_EQ(m_script.MessageTexts().back(),
        u"You may not enter a '|' in the clitic's gloss.  Please correct this situation.");
    d->GlossBox.SetWindowText(u"possessive");
    TreeAndRows::Execute(Database(), u"UPDATE Rules_Clitic SET [References] = '4,8,1,1^'");
    m_script.OnDialogOnce<CPromptDlg>([](CPromptDlg& p) { CTestScript::Click(p, IDCANCEL); });
    CTestScript::Click(*d, IDOK);
    QApplication::processEvents();
    EXPECT_EQ(Editor() ? Editor()->GetSafeHwnd() : nullptr, nullptr) << "WM_USER+9 closed the editor";

    EXPECT_EQ(Stored(u"CliticType"), u"1");
    EXPECT_EQ(Stored(u"Clitic"), u"zo (possessive)");
    EXPECT_EQ(Stored(u"Tag"), u"Possessive");
    EXPECT_EQ(Stored(u"Features"), u"^,,,G,^");
    EXPECT_EQ(Stored(u"InputStructure"),
        u"{~|c-~|\r\n(~|n-~|\r\n0----~|A-~|" + GetTargetEntryID(*m_doc, 3, 0) + u"\r\n~|N-~|\r\n)~|~|\r\n}~|~|\r\n");
    EXPECT_EQ(Stored(u"[References]"), u"");
    EXPECT_EQ(Tree().GetItemText(rule), u"1. Possessor 's");
}

// A doubled "^" in a rule's references is no entry of its References list,
// and choosing an entry opens that entry's verse, in every editor on the
// shared frame (here the clitic and the feature copying editors).
TEST_F(CliticRuleEditorTest, AReferenceChosenAfterAnEmptyOneOpensItsOwnVerse)
{
    ASSERT_NE(OpenTree(), nullptr);
    const CString references = u"1,8,1,3^^1,8,1,4^";
    TreeAndRows::Execute(Database(), u"UPDATE Rules_Clitic SET [References] = '" + references + u"'");
    TreeAndRows::Execute(Database(), u"UPDATE Rules_FeatureCopying SET [References] = '" + references + u"'");
    std::vector<std::array<int, 4>> opened;
    const auto kept = RuleEditorFrame::ShowVerseDialog;
    RuleEditorFrame::ShowVerseDialog = [&](CWnd*, CQM1Doc&, int t, int b, int c, int v, int) {
        opened.push_back({t, b, c, v});
    };
    const std::vector<CString> listed = {u" " + CReferenceUtils::FormatReference(8, 1, 3, 1, m_doc.get()),
        u" " + CReferenceUtils::FormatReference(8, 1, 4, 1, m_doc.get())};
    const auto chooseEach = [&](CWnd& d) {
        EXPECT_EQ(CTestScript::ComboEntries(d, IDC_RULE_REFERENCES_COMBO), listed);
        CTestScript::Select(d, IDC_RULE_REFERENCES_COMBO, 1);
        CTestScript::Select(d, IDC_RULE_REFERENCES_COMBO, 0);
        CTestScript::Click(d, IDCANCEL);
    };
    EXPECT_EQ(OpenStored([&](CCliticRuleDlg& d) { chooseEach(d); }), IDCANCEL);
    OpenerInputs in;
    in.doc = m_doc.get();
    in.ruleType = 1;
    in.category = 2;
    in.group = 1;
    in.rule = 1;
    OpenerResults out;
    m_script.OnDialogOnce<CAgreementRuleDlg>([&](CAgreementRuleDlg& d) { chooseEach(d); });
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::AgreementRule, in, out, nullptr), IDCANCEL);
    RuleEditorFrame::ShowVerseDialog = kept;
    const std::array<int, 4> fourth = {1, 8, 1, 4};
    const std::array<int, 4> third = {1, 8, 1, 3};
    EXPECT_EQ(opened, (std::vector<std::array<int, 4>>{fourth, third, fourth, third}));
}

// The development view keeps one clitic editor for every opening: a rule of
// one kind shows nothing of the other kind's clitic of the rule before.
// Show Structure opens the optional structure below the clitic's place and
// its gloss: the group's caption uncovered, every control inside the window
// and its group, the window on the screen; with the structure hidden again too.
TEST_F(CliticRuleEditorTest, TheOptionalStructureStandsClearOfTheGlossAndThePlaceOfTheClitic)
{
    ASSERT_NE(OpenTree(), nullptr);
    HTREEITEM group = Child(Tree(), OpenCliticNounPhrases(), u"Possessive");
    ASSERT_NE(group, nullptr);
    Expand(group);
    DoubleClick(Tree().GetChildItem(group));
    CCliticRuleDlg* d = Editor();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->GetDlgItem(IDC_CL_GLOSS)->IsWindowVisible());
    for (const char* state : {"shown", "hidden"}) {
        SCOPED_TRACE(state);
        CTestScript::Click(*d, IDC_CL_SHOW_STRUCTURE);
        QApplication::processEvents();
        EXPECT_EQ(d->GetDlgItem(IDC_CL_OPTIONAL_GROUP)->IsWindowVisible(), std::string(state) == "shown");
        EXPECT_EQ(LayoutProblems(*d), std::vector<std::string>{});
        EXPECT_EQ(ControlsOnGroupBorders(*d), std::vector<std::string>{});
        EXPECT_EQ(CaptionsThatDoNotFit(*d), std::vector<std::string>{});
        EXPECT_TRUE(CTestScript::SaveScreenshot(
            *d, CTestEnvironment::OutputFolder() + u"/editors/clitic-rule-structure-" + CString::FromUtf8(state) + u".png"));
    }
}

TEST_F(CliticRuleEditorTest, AReopenedEditorKeepsNoCliticOfTheRuleShownBefore)
{
    ASSERT_NE(OpenTree(), nullptr);
    const CString table = u">|<2|2|Singular@S,,^^|Plural@P,,^^|60|100|Near@,a,^^|100|Far@,b,^^|ni|na|nu|no "
                          u"(far)|<|>after vowels|^^^^";
    auto reopen = [&](const CString& clitic) {
        TreeAndRows::Execute(Database(), u"UPDATE Rules_Clitic SET Clitic = '" + clitic + u"'");
        m_doc->MarkRulesStale(6);
        View()->BuildGrammarTree();
        HTREEITEM group = Child(Tree(), OpenCliticNounPhrases(), u"Possessive");
        if (!group)
            return static_cast<CCliticRuleDlg*>(nullptr);
        Expand(group);
        HTREEITEM rule = Tree().GetChildItem(group);
        if (!rule)
            return static_cast<CCliticRuleDlg*>(nullptr);
        DoubleClick(rule);
        CCliticRuleDlg* opened = Editor();
        return opened && opened->GetSafeHwnd() ? opened : nullptr;
    };
    auto close = [&](CCliticRuleDlg& d) {
        CTestScript::Click(d, IDCANCEL);
        QApplication::processEvents();
    };
    CCliticRuleDlg* d = reopen(u"se");
    ASSERT_NE(d, nullptr);
    close(*d);
    // A Table rule next: Simple shows an empty clitic, not "se".
    d = reopen(table);
    ASSERT_NE(d, nullptr);

    ASSERT_EQ(d->CliticRuleKind, 1);
    CTestScript::Click(*d, IDC_CL_SIMPLE);
    CString shown;
    d->CliticBox.GetText(shown, 1200);
    EXPECT_EQ(shown, u"");
    close(*d);
    // A Simple rule after it: Table starts a new table, not the one read before.
    d = reopen(u"se");
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->CliticRuleKind, 0);
    CTestScript::Click(*d, IDC_CL_TABLE);
    EXPECT_EQ(d->Table.RowCount(), 1);
    EXPECT_EQ(d->Table.ColumnCount(), 1);
    EXPECT_EQ(d->Table.Cell(0, 0), u"");
    close(*d);
}

TEST_F(CliticRuleEditorTest, TheDeleteKeyOnTheOptionalStructureTakesOutTheSelectedPosition)
{
    ASSERT_NE(OpenTree(), nullptr);
    HTREEITEM group = Child(Tree(), OpenCliticNounPhrases(), u"Possessive");
    ASSERT_NE(group, nullptr);
    Expand(group);
    ASSERT_NE(Tree().GetChildItem(group), nullptr);
    DoubleClick(Tree().GetChildItem(group));
    CCliticRuleDlg* d = Editor();
    ASSERT_NE(d, nullptr);
    QApplication::processEvents();
    CTestScript::Click(*d, IDC_CL_SHOW_STRUCTURE);
    ASSERT_EQ(d->PositionCount(), 5) << "{ ( N- ) }";
    ClickLowerCell(*d, 2);
    ASSERT_EQ(d->SelectedPosition, 2);

    // The key reaches the editor through the grid's key-down event.
    CTestScript::Focus(*d, IDC_CL_LOWER_GRID);
    CTestScript::PressKey(*d, VK_DELETE);
    EXPECT_EQ(d->PositionCount(), 4) << "{ ( ) }";
    EXPECT_EQ(d->InputPositions.At(2).SourceWord, u")");
    CTestScript::Click(*d, IDCANCEL);
}

// Features on the optional structure asks the picker for the three-part form
// at the position's level and keeps that level's part.
TEST_F(CliticRuleEditorTest, FeaturesOnTheOptionalStructureKeepsThePositionsLevel)
{
    ASSERT_NE(OpenTree(), nullptr);
    const struct {
        int column;
        const char16_t *features, *returned, *kept;
        int category, mode;
    } cases[] = {
        {0, u"c-ab", u"^^a,b", u"c-a,b", 105, 6},
        {1, u"n-", u"^x,y^", u"n-x,y", 101, 5},
        {2, u"N-q", u"z^^", u"N-z", 1, 23},
        {2, u"?-q", u"w^^", u"?-w", 0, 23},
    };
    EXPECT_EQ(OpenStored([&](CCliticRuleDlg& d) {
        CTestScript::Click(d, IDC_CL_SHOW_STRUCTURE);
        ASSERT_EQ(d.PositionCount(), 5) << "{ ( N- ) }";
        CTestScript::Click(d, IDC_CL_FEATURES);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.column);
            d.InputPositions.At(c.column).Features = c.features;
            m_script.OnDialogOnce<CWordFeaturesDlg>([&](CWordFeaturesDlg& p) {
                EXPECT_EQ(p.Category, c.category);
                EXPECT_EQ(p.FeatureText, CString(c.features).Mid(2));
                EXPECT_EQ(p.Mode, c.mode);
                EXPECT_TRUE(p.ShowFeatureSet);
                p.FeatureText = c.returned;
                p.EndDialog(IDOK);
            });
            ClickLowerCell(d, c.column);
            EXPECT_EQ(d.InputPositions.At(c.column).Features, c.kept);
            EXPECT_EQ(d.PendingCommand, 11) << "Features stays armed";
        }
    }), IDCANCEL);
}

// The optional structure's buttons: one armed at a time, drawn pressed; a
// click the armed command cannot use says why; a phrase opened and never
// closed is refused on OK, not stored.
TEST_F(CliticRuleEditorTest, TheArmedButtonShowsAndAnUnclosedPhraseIsRefusedOnOk)
{
    ASSERT_NE(OpenTree(), nullptr);
    m_doc->PromptForGrammarRulesTopics = 0;
    HTREEITEM group = Child(Tree(), OpenCliticNounPhrases(), u"Possessive");
    ASSERT_NE(group, nullptr);
    Expand(group);
    DoubleClick(Tree().GetChildItem(group));
    CCliticRuleDlg* d = Editor();
    ASSERT_NE(d, nullptr);
    QApplication::processEvents();
    const CString before = Stored(u"InputStructure");
    d->CliticBox.SetWindowText(u"zo");
    CTestScript::Click(*d, IDC_CL_SHOW_STRUCTURE);
    ASSERT_EQ(d->PositionCount(), 5) << "{ ( N- ) }";
    auto pressed = [d] {
        return PressedButtons(*d, {IDC_CL_SUBORDINATE_CLAUSE, IDC_CL_NP, IDC_CL_VP, IDC_CL_ADJP, IDC_CL_ADVP,
            IDC_CL_FEATURES, IDC_CL_INSERT_WORD, IDC_CL_ADD_WORD, IDC_CL_NOT_PRESENT, IDC_CL_DELETE});
    };
    CTestScript::Click(*d, IDC_CL_VP);
    CTestScript::Click(*d, IDC_CL_NP);
    EXPECT_EQ(pressed(), std::vector<int>{IDC_CL_NP});
    ClickLowerCell(*d, 2);  // "(" before the noun, its ")" never put in
    ASSERT_EQ(d->PositionCount(), 6);
    EXPECT_TRUE(CTestScript::SaveScreenshot(*d, CTestEnvironment::OutputFolder() + u"/editors/clitic-armed-np.png"));
    CTestScript::Click(*d, IDC_CL_FEATURES);
    EXPECT_EQ(pressed(), std::vector<int>{IDC_CL_FEATURES});
    m_script.AnswerMessageBox(IDOK);
    ClickLowerCell(*d, 4);  // ")"
    EXPECT_EQ(m_script.MessageTexts().back(), RuleEditorFrame::NoFeaturesHere);
    ExpectOkRefusesUnclosedBracket(*d, 2);
    EXPECT_EQ(Editor(), d);
    EXPECT_EQ(Stored(u"InputStructure"), before);
    CTestScript::Click(*d, IDCANCEL);
}

TEST_F(CliticRuleEditorTest, OkRefusesInOrderAndATableRuleIsKeptAsItStands)
{
    ASSERT_NE(OpenTree(), nullptr);
    OpenerInputs in;
    in.doc = m_doc.get();
    in.ruleType = 6;
    in.category = 105;
    in.group = 1;
    in.rule = 0;
    TreeAndRows::Execute(Database(), u"INSERT INTO Rules_Groups (RuleType, SyntacticCategory, GroupName) VALUES (6, "
                                     u"105, 'Question')");
    OpenerResults out;
    m_script.OnDialogOnce<CCliticRuleDlg>([&](CCliticRuleDlg& d) {
        EXPECT_EQ(d.UpperGrid.GetColumns().GetCount(), 6) << "a clause rule";
        EXPECT_EQ(d.CliticColumn(), 1);
        for (const char16_t* refusal : {u"You must enter a name for this rule.", u"You must enter a clitic for this rule.",
                 u"You must enter a tag for this rule."}) {
            m_script.AnswerMessageBox(IDOK);
            CTestScript::Click(d, IDOK);
            EXPECT_EQ(m_script.MessageTexts().back(), refusal);
            if (CString(refusal).Find(u"name") >= 0) {
                d.NameBox.SetSel(-1, -1);
                d.NameBox.ReplaceSel(u"Question particle");
            } else if (CString(refusal).Find(u"clitic") >= 0)
                d.CliticBox.SetWindowText(u"ka");
        }
        d.TagBox.SetWindowText(u"Q");
        CTestScript::Click(d, IDC_CL_POST_CLITIC);
        EXPECT_EQ(d.OutputPositions.At(4).TargetWords, u"ka");
        m_script.OnDialogOnce<CPromptDlg>([](CPromptDlg& p) { CTestScript::Click(p, IDCANCEL); });
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::CliticRule, in, out, nullptr), IDOK);
    EXPECT_EQ(Stored(u"RulesName", 2), u"  Question particle");
    EXPECT_EQ(Stored(u"CliticType", 2), u"2");
    EXPECT_EQ(Stored(u"Features", 2), u"^^");

    // A Table rule opens with its table; its columns, cells and comments are
    // edited in the grid, and OK stores the table.
    const CString table = u">|<2|2|Singular@S,,^^|Plural@P,,^^|60|100|Near@,a,^^|100|Far@,b,^^|ni|na|nu|no "
                          u"(far)|<|>after vowels|^^^^";
    TreeAndRows::Execute(Database(), u"UPDATE Rules_Clitic SET Clitic = '" + table + u"' WHERE RulesName = '  Question particle'");
    in.rule = 1;
    m_script.OnDialogOnce<CCliticRuleDlg>([&](CCliticRuleDlg& d) {
        EXPECT_EQ(d.CliticRuleKind, 1);
        EXPECT_TRUE(d.TableGrid.IsWindowVisible());
        EXPECT_FALSE(d.CliticBox.IsWindowVisible());
        EXPECT_EQ(d.TableGrid.GetRows().GetCount(), 2);
        EXPECT_EQ(d.TableGrid.GetColumns().GetItem(1).GetHeading(), u"2. Far");
        EXPECT_EQ(d.TableGrid.GetRows().GetItem(0).GetHeading(), u" 1. Singular");
        EXPECT_EQ(CString(d.TableGrid.GetCells().GetItem(1, 1).GetValue().ToString()), u"no (far)");
        EXPECT_EQ(d.OutputPositions.At(4).TargetWords, u"ni");
        EXPECT_FALSE(d.GetDlgItem(IDC_CL_MOVE_COLUMN)->IsWindowEnabled()) << "nothing selected";

        // A third column from the feature picker.
        m_script.OnDialogOnce<CWordFeaturesDlg>([](CWordFeaturesDlg& p) {
            EXPECT_EQ(p.Mode, 18) << "a clause rule's labels";
            p.ItemName = u"Middle";
            p.FeatureText = u"^,c";
            p.EndDialog(IDOK);
        });
        CTestScript::Click(d, IDC_CL_ADD_COLUMN);
        EXPECT_EQ(d.TableGrid.GetColumns().GetCount(), 3);
        EXPECT_EQ(d.TableGrid.GetColumns().GetItem(2).GetHeading(), u"3. Middle");
        // Every column, the read ones and the added one, gets the same set-up.
        for (long c = 0; c < 3; ++c)
            for (const auto& [prop, value] : {std::pair{20L, 1L}, {6L, 135L}, {7L, 100L}, {21L, 1L}})
                EXPECT_EQ(d.TableGrid.GetGrid()->GetColumnProp(c, prop), value) << c << " " << prop;

        // A comment typed for a cell is kept when the cell is then clicked.
        d.OnTableGridMouseDown(1, 0, 1, 0, nullptr);
        EXPECT_EQ(d.CellCommentMode, 1);
        d.CommentBox.SetWindowText(u"  before consonants");
        m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& p) { p.EndDialog(IDCANCEL); });
        d.OnTableGridCellEdit(1, 0, 1, 0, nullptr);
        EXPECT_EQ(d.Table.Comment(0, 1), u"  before consonants|");
        // Leaving the box keeps the cell's comment and brings back the rule's.
        d.OnTableGridMouseDown(1, 1, 0, 0, nullptr);
        d.CommentBox.SetWindowText(u"  plural nouns");
        d.NameBox.SetFocus();
        AfxPumpMessages();
        EXPECT_EQ(d.Table.Comment(1, 0), u"  plural nouns|");
        CString shownComment;
        d.CommentBox.GetText(shownComment, 1200);
        EXPECT_EQ(shownComment, u"  ");
        // A morpheme typed for a cell keeps the cell's gloss when the gloss
        // prompt is cancelled (and, as well, while glosses are not shown).
        ASSERT_TRUE(m_doc->ShowTargetGlosses);
        std::vector<int> modes;
        m_script.OnDialog<CNewWordDlg>([&](CNewWordDlg& p) {
            modes.push_back(p.Mode);
            if (p.Mode == 25) {
                EXPECT_EQ(p.Text, modes.size() == 1 ? u"no" : u"ne");
                p.Text = u"ne";
            } else
                EXPECT_EQ(p.Text, u"far");
            p.EndDialog(p.Mode == 25 ? IDOK : IDCANCEL);
        });
        d.OnTableGridCellEdit(1, 1, 1, 0, nullptr);
        EXPECT_EQ(modes, (std::vector<int>{25, 48}));
        EXPECT_EQ(d.Table.Cell(1, 1), u"ne (far)");
        m_doc->ShowTargetGlosses = FALSE;
        d.OnTableGridCellEdit(1, 1, 1, 0, nullptr);
        EXPECT_EQ(modes, (std::vector<int>{25, 48, 25}));
        EXPECT_EQ(d.Table.Cell(1, 1), u"ne (far)");
        m_doc->ShowTargetGlosses = TRUE;

        // Near moved behind Far: the clitic shown is the new first cell.
        d.OnTableGridCellEdit(1, -4, 0, 0, nullptr);
        EXPECT_TRUE(d.GetDlgItem(IDC_CL_MOVE_COLUMN)->IsWindowEnabled());
        m_script.AnswerMessageBox(IDYES);
        CTestScript::Click(d, IDC_CL_MOVE_COLUMN);
        EXPECT_EQ(m_script.MessageTexts().back(), u"Do you want to move this column? Near");
        d.OnTableGridCellEdit(1, 0, 1, 0, nullptr);
        EXPECT_EQ(d.TableGrid.GetColumns().GetItem(1).GetHeading(), u"2. Near");
        EXPECT_EQ(d.Table.Comment(0, 1), u"after vowels|");
        EXPECT_EQ(d.Table.Comment(0, 0), u"  before consonants|");
        EXPECT_EQ(d.OutputPositions.At(4).TargetWords, u"na");
        // Resting on a commented cell shows its comment.
        float l = 0, t = 0, r = 0, b = 0;
        ASSERT_TRUE(d.TableGrid.GetCells().GetItem(0, 1).GetRect(2, &l, &t, &r, &b));
        d.OnTableGridMouseMove(0, 0, static_cast<long>(l + 5), static_cast<long>(t + 5));
        EXPECT_EQ(d.StructureTipWindow.TipShown, 1);
        EXPECT_EQ(d.StructureTipWindow.ShownText(), u"after vowels") << "a narrow comment is shown as it is";
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/editors/clitic-table-rule.png"));
        d.OnTableGridMouseMove(0, 0, static_cast<long>(r + 300), static_cast<long>(b + 300));
        EXPECT_EQ(d.StructureTipWindow.TipShown, 0);
        // A wide one is wrapped, its target-font stretches still on their words.
        d.TargetFontName = u"DejaVu Serif";
        d.StructureTipWindow.Measure = [](const CString& line) { return CSize(10 * line.GetLength(), 14); };
        const CString kept = d.Table.Comment(1, 1);
        d.Table.SetComment(1, 1, u"  " + CString(u'a', 20) + u" " + CString(u'b', 20) + u" ccccc|24,43");
        ASSERT_TRUE(d.TableGrid.GetCells().GetItem(1, 1).GetRect(2, &l, &t, &r, &b));
        d.OnTableGridMouseMove(0, 0, static_cast<long>(l + 5), static_cast<long>(t + 5));
        EXPECT_EQ(d.StructureTipWindow.ShownText(),
            u"  " + CString(u'a', 20) + u"\r\n " + CString(u'b', 20) + u" ccccc");
        const auto faceBefore = [&](long caret) {
            d.StructureTipWindow.Window.SetSel(caret, caret);
            CHARFORMAT2 format;
            d.StructureTipWindow.Window.GetSelectionCharFormat(format);
            return CString(format.szFaceName);
        };
        // The box counts the line break as one: "b" from 24 to 43, the blanks around in Arial.
        EXPECT_EQ(faceBefore(24), u"Arial");
        EXPECT_EQ(faceBefore(25), d.TargetFontName);
        EXPECT_EQ(faceBefore(44), d.TargetFontName);
        EXPECT_EQ(faceBefore(45), u"Arial");
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/editors/clitic-comment-tip.png"));
        d.StructureTipWindow.Measure = nullptr;
        d.Table.SetComment(1, 1, kept);
        d.OnTableGridMouseMove(0, 0, static_cast<long>(r + 300), static_cast<long>(b + 300));

        // Esc in a cell's comment drops what was typed and keeps the editor.
        d.OnTableGridMouseDown(1, 1, 1, 0, nullptr);
        d.CommentBox.SetWindowText(u"  dropped");
        CTestScript::PressKey(d.CommentBox, VK_ESCAPE);
        AfxPumpMessages();
        EXPECT_EQ(d.CellCommentMode, 0);
        EXPECT_EQ(d.SelectedRow, -1) << "Esc lets go of the cell";
        EXPECT_EQ(d.SelectedColumn, -1);
        EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDOK));
        EXPECT_EQ(d.Table.Comment(1, 1), u"  plural nouns|") << "the cell's comment as it was";
        EXPECT_TRUE(d.IsWindowVisible());

        // The comment box shows the rule's comment again after the cell's.
        d.OnTableGridMouseDown(1, 1, 2, 0, nullptr);
        CTestScript::Click(d, IDOK);
        EXPECT_EQ(d.CellCommentMode, 0) << "the first OK ends the cell's comment";
        EXPECT_TRUE(d.GetSafeHwnd() && d.IsWindowVisible());
        m_script.OnDialogOnce<CPromptDlg>([](CPromptDlg& p) { CTestScript::Click(p, IDCANCEL); });
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::CliticRule, in, out, nullptr), IDOK);
    EXPECT_EQ(Stored(u"Clitic", 2),
        u">|<2|3|Singular@S,,^^|Plural@P,,^^|60|100|Far@,b,^^|100|Near@,a,^^|100|Middle@^,c|na|ni||ne (far)|nu||<|>"
        u"  before consonants|^after vowels|^^^  plural nouns|^^");
    EXPECT_EQ(Stored(u"Comment", 2), u"  ");
}

TEST_F(CliticRuleEditorTest, ARuleThatIsOffIsOfferedToBeTurnedOnUnlessStatusWasTouched)
{
    ASSERT_NE(OpenTree(), nullptr);
    TreeAndRows::Execute(Database(), u"UPDATE Rules_Clitic SET Status = 0, Clitic = 'zo'");
    m_doc->PromptForGrammarRulesTopics = 0;
    const OpenerInputs in = StoredRule();
    OpenerResults out;
    m_script.OnDialogOnce<CCliticRuleDlg>([&](CCliticRuleDlg& d) {
        EXPECT_EQ(d.Status, 0);
        m_script.AnswerMessageBox(IDYES);
        CTestScript::Click(d, IDOK);
        EXPECT_EQ(m_script.MessageTexts().back(), u"This rule is currently turned off.  Do you want the rule's Status set to ON?");
    });
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::CliticRule, in, out, nullptr), IDOK);
    EXPECT_NE(Stored(u"Status"), u"0");
    EXPECT_TRUE(out.ruleOn);

    // Once "On" has been clicked, OK asks nothing and keeps it as it is.
    TreeAndRows::Execute(Database(), u"UPDATE Rules_Clitic SET Status = 0");
    m_script.ClearMessages();
    m_script.OnDialogOnce<CCliticRuleDlg>([&](CCliticRuleDlg& d) {
        CTestScript::Click(d, IDC_RULE_STATUS);
        CTestScript::Click(d, IDC_RULE_STATUS);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::CliticRule, in, out, nullptr), IDOK);
    EXPECT_TRUE(m_script.MessageTexts().empty());
    EXPECT_EQ(Stored(u"Status"), u"0");
    EXPECT_FALSE(out.ruleOn);
}

TEST_F(CliticRuleEditorTest, AClitictypeOtherThanPreOrSecondPositionPlacesAPostClitic)
{
    ASSERT_NE(OpenTree(), nullptr);
    const std::pair<int, int> cases[] = {{0, 2}, {1, 3}, {2, 5}, {-1, 5}, {7, 5}};
    for (const auto& [stored, column] : cases) {
        TreeAndRows::Execute(Database(), u"UPDATE Rules_Clitic SET CliticType = " + Decimal(stored));
        m_doc->MarkRulesStale(6);
        OpenStored([&, column = column, stored = stored](CCliticRuleDlg& d) {
            EXPECT_EQ(d.CliticColumn(), column) << stored;
            EXPECT_EQ(d.OutputPositions.Mark(column), 1) << stored;
            EXPECT_EQ(d.OutputPositions.At(column).TargetWords, u"`s") << stored;
        });
    }
}

// While glosses are not shown the gloss box is hidden: the loaded gloss is
// stored again as it was, with nothing to refuse in it.
TEST_F(CliticRuleEditorTest, WithGlossesHiddenTheLoadedGlossIsStoredAsItWas)
{
    ASSERT_NE(OpenTree(), nullptr);
    m_doc->PromptForGrammarRulesTopics = 0;
    m_doc->ShowTargetGlosses = FALSE;
    for (const char16_t* clitic : {u"zo (of)", u"zo (of|by)"}) {
        TreeAndRows::Execute(Database(), u"UPDATE Rules_Clitic SET Clitic = '" + CString(clitic) + u"'");
        m_doc->MarkRulesStale(6);
        m_script.ClearMessages();
        EXPECT_EQ(OpenStored([](CCliticRuleDlg& d) {
            EXPECT_FALSE(d.GlossBox.IsWindowVisible());
            CTestScript::Click(d, IDOK);
        }),
            IDOK)
            << CString(clitic).ToUtf8();
        EXPECT_TRUE(m_script.MessageTexts().empty()) << CString(clitic).ToUtf8();
        EXPECT_EQ(Stored(u"Clitic"), clitic);
    }
}

// A rule of another project's grammar is shown in that project's target
// font, with the verses that project recorded for it.
TEST_F(CliticRuleEditorTest, AnotherProjectsRuleIsTypedInThatProjectsTargetFont)
{
    ASSERT_NE(OpenTree(), nullptr);
    CDaoDatabase::ReleaseAllConnections();
    const CString tok = m_folder.Path() + u"/Tok.mdb";
    std::filesystem::copy_file(Database().ToUtf8(), tok.ToUtf8());
    TreeAndRows::Execute(tok, u"UPDATE Rules_Clitic SET [References] = '4,8,1,1^'");
    TreeAndRows::Execute(Database(), u"UPDATE Rules_Clitic SET [References] = '4,8,1,2^'");
    m_doc->MarkRulesStale(6);
    const CString tokFont = m_doc->GetTargetFontName(FALSE, u"Tok");
    ASSERT_FALSE(tokFont.IsEmpty());
    ASSERT_TRUE(m_doc->SetTargetFontName(tokFont == u"Doulos SIL" ? u"Gentium" : u"Doulos SIL", FALSE));
    OpenStored(
        [&](CCliticRuleDlg& d) {
            EXPECT_EQ(d.TargetFontName, tokFont);
            CHARFORMAT2 format;
            d.CliticBox.GetDefaultCharFormat(format);
            EXPECT_EQ(CString(format.szFaceName), tokFont);
            EXPECT_EQ(CTestScript::ComboEntries(d, IDC_RULE_REFERENCES_COMBO),
                      (std::vector<CString>{u" " + CReferenceUtils::FormatReference(8, 1, 1, 4, m_doc.get())}));
        },
        u"Tok");
}

TEST(CliticCellReferences, EachCellHasItsOwnListOfReferences)
{
    const CString stored = u"4,8,1,1^4,8,1,2^#4,8,1,3^@#4,8,1,4^@";
    const std::tuple<int, int, const char16_t*> cases[] = {
        {0, 0, u"4,8,1,1^4,8,1,2^"},
        {-1, -1, u"4,8,1,1^4,8,1,2^"},
        {0, 1, u"4,8,1,3^"},
        {1, 0, u""},
        {1, 1, u"4,8,1,4^"},
        {2, 0, u""},
        {0, 5, u""},
    };
    for (const auto& [row, column, list] : cases)
        EXPECT_EQ(CCliticRuleDlg::CellReferences(stored, row, column), list) << row << "," << column;
    EXPECT_EQ(CCliticRuleDlg::CellReferences(u"4,8,1,1^", 0, 0), u"4,8,1,1^") << "a Simple rule's list is one cell";
}

// A cell comment and its runs for the tip: at 410 pixels a line is closed
// before the word that would pass it, and every run position after the
// closed line moves on by the CR LF put in.
TEST(CliticCommentTip, WrapTextWithFontRunsBreaksWideCommentsAndMovesTheirRuns)
{
    CCliticRuleDlg d;
    d.StructureTipWindow.Measure = [](const CString& line) { return CSize(10 * line.GetLength(), 14); };
    const CString a(u'a', 20), b(u'b', 20);
    struct Case {
        CString given, wrapped;
        int width, height;
    };
    const Case cases[] = {
        {u"  short|3,7", u"  short|3,7", 70, 16},
        {u"  short", u"  short", 70, 16},
        {u"  " + a + u" " + b + u" ccccc|3,22,24,43,45,49", u"  " + a + u"\r\n " + b + u" ccccc|3,22,26,45,47,51", 270, 32},
        {u"  " + a + u" cc " + b + u"|24,25,27,46", u"  " + a + u" cc\r\n " + b + u"|24,25,29,48", 250, 32},
        {u"  " + a + u" " + b + u" " + a + u"|24,43,45,64", u"  " + a + u"\r\n " + b + u"\r\n " + a + u"|26,45,49,68",
            220, 48},
        {u"  " + a + a + a + u" x", u"  " + a + a + a + u"\r\n x|", 620, 32},
    };
    for (const Case& c : cases) {
        int width = 0, height = 0;
        EXPECT_EQ(d.WrapTextWithFontRuns(c.given, &width, &height), c.wrapped) << c.given.ToUtf8();
        EXPECT_EQ(width, c.width) << c.given.ToUtf8();
        EXPECT_EQ(height, c.height) << c.given.ToUtf8();
    }
}

TEST_F(CliticRuleEditorTest, ARuleFromTheGrammarWizardIsAddedToTheGroupChosen)
{
    ASSERT_NE(OpenTree(), nullptr);
    OpenerInputs in;
    in.doc = m_doc.get();
    in.ruleType = 6;
    in.category = 101;
    in.group = -1;
    in.rule = 1;
    in.text = u"Definite article#5,7#0#ta#Definite#^,,D^#";
    OpenerResults out;
    ASSERT_TRUE(m_doc->SetTargetFontName(u"Doulos SIL", FALSE));
    m_doc->PromptForGrammarRulesTopics = 0;
    m_script.OnDialogOnce<CCliticRuleDlg>([&](CCliticRuleDlg& d) {
        d.UpdateWindow();
        AfxPumpMessages();  // the first paint applies the name's runs
        EXPECT_TRUE(d.GetDlgItem(IDC_RULE_GROUP_COMBO)->IsWindowVisible());
        EXPECT_EQ(d.Status, 1);
        EXPECT_EQ(d.CliticAttaches, 1);
        EXPECT_EQ(d.OutputPositions.At(2).TargetWords, u"ta") << "a pre-clitic";
        EXPECT_EQ(d.OutputPositions.At(1).Features, u"n-,,D");
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(d, IDOK);
        EXPECT_EQ(m_script.MessageTexts().back(),
            u"Please specify the group into which you want this rule inserted by using the dropdown at the top.");
        CTestScript::Select(d, IDC_RULE_GROUP_COMBO, 1);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_RULE_GROUP_COMBO, CBN_SELCHANGE),
            reinterpret_cast<LPARAM>(d.GetDlgItem(IDC_RULE_GROUP_COMBO)->GetSafeHwnd()));
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::CliticRule, in, out, nullptr), IDOK);
    EXPECT_EQ(Stored(u"RulesName", 1), u"  Possessor 's") << "the group's rule is not rewritten";
    EXPECT_EQ(Stored(u"RulesName", 2), u"  Definite article");
    EXPECT_EQ(Stored(u"GroupName", 2), u"Possessive");
    EXPECT_EQ(Stored(u"Features", 2), u"^,,D^");
    EXPECT_EQ(Stored(u"NameFonts", 2), u"5,7");
}

// A rule the wizard makes from a sentence of the grammar introduction, in a
// project that is not the English one, starts with that sentence as the
// English project has it in its comment.
TEST_F(CliticRuleEditorTest, AWizardRuleFromAnIntroductionSentenceKeepsTheSentenceInItsComment)
{
    ASSERT_NE(OpenTree(), nullptr);
    OpenerInputs in;
    in.ruleType = 6;
    in.category = 101;
    in.group = -1;
    in.rule = 1;
    in.text = u"Definite article##0#ta#Definite#^^#";
    ExpectIntroductionSentenceInWizardComment<CCliticRuleDlg>(OpenerWindow::CliticRule, in);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
