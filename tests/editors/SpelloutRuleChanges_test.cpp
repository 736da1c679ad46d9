// The spellout editor's affix and stem changes as a linguist meets them: a
// Simple rule's reduplication choice in place of its affix box, with the
// sentences of its modification kind, and the tips over the five-cell grids,
// which stand above the cells so that none of them is hidden.
#include "tests/editors/SpelloutEditorFixture.h"

#include "editors/Spellout/SpelloutRuleIds.h"
#include "tests/shared/GridDriver.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using D = CSpelloutRuleDlg;
using SpelloutRuleChangesTest = SpelloutEditorTest;

bool Visible(CWnd& dlg, int id) { return dlg.GetDlgItem(id)->IsWindowVisible(); }

CRect ClientRectOf(CWnd& dlg, CWnd& control)
{
    CRect r;
    control.GetWindowRect(&r);
    dlg.ScreenToClient(&r);
    return r;
}

CRect ClientRectOf(CWnd& dlg, int id) { return ClientRectOf(dlg, *dlg.GetDlgItem(id)); }

CString BoxText(CRichEdit3Ctrl& box)
{
    CString text;
    box.GetText(text, 1200);
    return text;
}

bool Overlap(const CRect& a, const CRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

// A Simple rule that reduplicates chooses how in list 1449, which takes the
// affix box's place (wider for an infix); a prefix offers the stem's first
// characters, a suffix its last, and every other kind the characters around
// the infix's marker. Its stem environment stands beside the check box.
TEST_F(SpelloutRuleChangesTest, ASimpleRulesReduplicationChoiceStandsInTheAffixBoxsPlaceWithItsKindsSentences)
{
    OpenWithCommand(0);
    const struct {
        int modification;
        bool stored;  // opened from a stored reduplicating rule, else checked in a new one
        int width;
        size_t entries;  // the sentences and the empty entry
        const char16_t* first;
    } cases[] = {
        {D::Prefix, false, 250, 13, u"Reduplicate first character of stem."},
        {D::Suffix, false, 250, 13, u"Reduplicate last character of stem."},
        {D::Suffix, true, 250, 13, u"Reduplicate last character of stem."},
        {D::Infix, true, 260, 21, u"Reduplicate last character before marker."},
        {D::Circumfix, true, 250, 21, u"Reduplicate last character before marker."},
    };
    const SpelloutRuleRecord demo = Stored(1, 1, u"Number", 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.modification * 10 + c.stored);
        if (c.stored) {
            SpelloutRuleRecord rule = demo;
            rule.Kind = D::Simple;
            rule.Modification = c.modification;
            rule.Morpheme = u"*03v,|||||";
            ASSERT_TRUE(rule.Save(*m_doc, 1));
        }
        RunEditor(1, 1, 1, c.stored ? 2 : 0, [&](D& d) {
            if (!c.stored) {
                CTestScript::Select(d, IDC_SR_MODIFICATION_KIND, c.modification);
                CTestScript::SetCheck(d, IDC_SR_REDUPLICATION, true);
            }
            ASSERT_TRUE(d.Reduplication);
            ASSERT_TRUE(Visible(d, IDC_SR_REDUPLICATION_CHOICE));
            EXPECT_FALSE(d.AffixTextEdit.IsWindowVisible());
            const CRect list = ClientRectOf(d, IDC_SR_REDUPLICATION_CHOICE);
            EXPECT_EQ(list.left, 80);
            EXPECT_EQ(list.top, 310);
            EXPECT_EQ(list.Width(), c.width);
            const std::vector<CString> entries = CTestScript::ComboEntries(d, IDC_SR_REDUPLICATION_CHOICE);
            ASSERT_EQ(entries.size(), c.entries);
            EXPECT_EQ(entries.front(), CString(c.first));
            EXPECT_EQ(entries.back(), CString());
            if (c.stored)
                EXPECT_EQ(static_cast<CComboBox*>(d.GetDlgItem(IDC_SR_REDUPLICATION_CHOICE))->GetCurSel(), 2);
            const CRect cells = ClientRectOf(d, IDC_SR_STEM_IN_CELLS);
            EXPECT_TRUE(Visible(d, IDC_SR_STEM_IN_CELLS));
            EXPECT_EQ(cells.left, 235);
            EXPECT_EQ(cells.top, 155);
            EXPECT_EQ(cells.Width(), 101);
            EXPECT_FALSE(Overlap(list, cells));
            if (c.modification == D::Suffix && !c.stored)
                Screenshot(d, "simple-suffix-reduplication");
            if (!c.stored || c.modification != D::Suffix) {
                CTestScript::Click(d, IDCANCEL);
                return;
            }
            // Saved again untouched, the rule keeps its choice and its cells.
            m_script.OnDialogOnce<CPromptDlg>([](CPromptDlg& p) { p.EndDialog(IDCANCEL); });
            CTestScript::Click(d, IDOK);
        });
        if (c.stored && c.modification == D::Suffix)
            EXPECT_EQ(Stored(1, 1, u"Number", 2).Morpheme, CString(u"*03v,|||||"));
    }
    ASSERT_TRUE(demo.Save(*m_doc, 1));
}

// The tip over a change cell stands above the change cells, from 200 for
// cells that read left to right and from 140 for those that read right to
// left; the stem environment's tip stands above its own row.
TEST_F(SpelloutRuleChangesTest, ACellsTipStandsAboveTheChangeCellsItDescribes)
{
    OpenWithCommand(0);
    for (int type : {0, 3}) {  // Prefix, Suffix
        SCOPED_TRACE(type);
        RunEditor(1, 1, 1, 0, [&](D& d) {
            CTestScript::Select(d, IDC_SR_RULE_KIND, D::Morphophonemic);
            CTestScript::Select(d, IDC_SR_MORPHEME_TYPE, type);
            CTestScript::SetCheck(d, IDC_SR_END_OF_AFFIX_CHANGES, true);
            CTestScript::SetCheck(d, IDC_SR_AFFIX_PHONETIC, true);
            CTestScript::SetCheck(d, IDC_SR_STEM_PHONETIC, true);
            CTestScript::SetCheck(d, IDC_SR_STEM_CHANGES, true);
            for (CDatatbl* grid : {&d.StemOutCells, &d.AffixOutCells}) {
                m_script.OnDialogOnce<CWordFeaturesDlg>([](CWordFeaturesDlg& picker) {
                    picker.DeleteCharacter = TRUE;
                    picker.EndDialog(IDOK);
                });
                CGridDriver(*grid).Click(0, 2);
                CGridDriver(*grid).Hover(0, 2);
                ASSERT_TRUE(d.HoverTipEdit.IsWindowVisible());
                EXPECT_EQ(BoxText(d.HoverTipEdit), CString(u" Delete Character "));
                const CRect tip = ClientRectOf(d, d.HoverTipEdit);
                EXPECT_EQ(tip.left, type == 0 ? 200 : 140);
                EXPECT_EQ(tip.bottom, 280);
                for (CDatatbl* cells : {&d.StemInCells, &d.StemOutCells, &d.AffixInCells, &d.AffixOutCells})
                    EXPECT_FALSE(Overlap(tip, ClientRectOf(d, *cells)));
            }
            if (type == 3)
                Screenshot(d, "morphophonemic-suffix-cell-tip");
            CTestScript::Click(d, IDCANCEL);
        });
    }
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_MODIFICATION_KIND, D::Suffix);
        CTestScript::SetCheck(d, IDC_SR_REDUPLICATION, true);
        m_script.OnDialogOnce<CWordFeaturesDlg>([](CWordFeaturesDlg& picker) {
            picker.WordBoundary = TRUE;
            picker.EndDialog(IDOK);
        });
        CGridDriver(d.StemInCells).Click(0, 4);
        CGridDriver(d.StemInCells).Hover(0, 4);
        ASSERT_TRUE(d.HoverTipEdit.IsWindowVisible());
        const CRect tip = ClientRectOf(d, d.HoverTipEdit);
        EXPECT_EQ(tip.bottom, 150);
        EXPECT_FALSE(Overlap(tip, ClientRectOf(d, IDC_SR_STEM_IN_CELLS)));
        EXPECT_FALSE(Overlap(tip, ClientRectOf(d, IDC_SR_REDUPLICATION_CHOICE)));
        Screenshot(d, "simple-stem-environment-tip");
        CTestScript::Click(d, IDCANCEL);
    });
}

// A tip goes no further right than 400 pixels and no further left than 10;
// a tip too tall for the room above goes below that line.
TEST(SpelloutCellTipPlace, TipsKeepLeftOfFourHundredAndAboveTheCells)
{
    const struct {
        BOOL reversed, stemEnvironment;
        int width, height, left, top;
    } cases[] = {
        {FALSE, FALSE, 120, 40, 200, 240},
        {TRUE, FALSE, 120, 40, 140, 240},
        {FALSE, FALSE, 250, 40, 150, 240},
        {FALSE, FALSE, 395, 40, 10, 240},  // 400 - 395 is below the least left
        {TRUE, FALSE, 600, 300, 10, 280},
        {FALSE, TRUE, 120, 60, 200, 90},
        {TRUE, TRUE, 120, 200, 140, 180},
    };
    for (const auto& c : cases) {
        int left = -1, top = -1;
        D::PlaceCellTip(c.reversed, c.stemEnvironment, c.width, c.height, left, top);
        EXPECT_EQ(left, c.left) << c.width;
        EXPECT_EQ(top, c.top) << c.height;
    }
}

}  // namespace ZARN_UNITY_ID
}  // namespace
