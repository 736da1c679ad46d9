// A stored rule's layers and references as the spellout editor opens them:
// the trigger words of Suppletive Forms layers, the verses of a rule whose
// references lack a field, and the output a new Phrase Builder layer starts
// with.
#include "tests/editors/SpelloutEditorFixture.h"

#include "document/ReferenceUtils.h"
#include "editors/Spellout/SpelloutLayer.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using D = CSpelloutRuleDlg;
using SpelloutStoredLayersTest = SpelloutEditorTest;

// A Suppletive Forms rule whose second layer lost its head: its place in the
// trigger list is "0", not the layer's text.
TEST_F(SpelloutStoredLayersTest, ALayerWithoutItsHeadHoldsTriggerZero)
{
    OpenWithCommand(0);
    SpelloutRuleRecord rule = Stored(1, 1, u"Number", 2);
    SpelloutLayer layer;
    layer.TriggerEntryId = u"17";
    layer.RowLabels = {u"@"};
    layer.HeadingWidth = 140;
    layer.ColumnLabels = {u"@"};
    layer.ColumnWidths = {150};
    layer.Cells = {u"men"};
    rule.Kind = D::SuppletiveForms;
    rule.RulesParsing = layer.Write(SpelloutLayerKind::Suppletive) + u"~!!~abc|~!!~";
    rule.TableComments.Empty();
    ASSERT_TRUE(rule.Save(*m_doc, 1));
    RunEditor(1, 1, 1, 2, [&](D& d) {
        EXPECT_EQ(d.TriggerList, CString(u"17,0,"));
        EXPECT_EQ(d.SuppletiveLayers.size(), 2u);
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(SuppletiveTrigger(u"abc|"), CString(u"0"));
    EXPECT_EQ(SuppletiveTrigger(u">|<x"), CString());
}

// References of a rule: an entry short of its fields still lists, the
// missing fields 0 and what remains after the last "," its verse.
TEST_F(SpelloutStoredLayersTest, AReferenceShortOfItsFieldsReadsTheRestAsTheVerse)
{
    OpenWithCommand(0);
    const SpelloutRuleRecord rule = Stored(1, 1, u"Number", 2);
    ASSERT_EQ(rule.Kind, D::Simple);
    ASSERT_TRUE(m_doc->OpenDatabase(m_doc->CurrentLanguage) && m_doc->OpenRuleRowAt(u"Rules_Spellout", rule.Position));
    m_doc->CurrentRecordset->Edit();
    m_doc->CurrentRecordset->SetFieldValue(u"References", CString(u"4,8,1,2^4,8,3^"));
    m_doc->CurrentRecordset->Update();
    RunEditor(1, 1, 1, 2, [&](D& d) {
        EXPECT_EQ(CTestScript::ComboEntries(d, IDC_RULE_REFERENCES_COMBO),
                  (std::vector<CString>{u" " + CReferenceUtils::FormatReference(8, 1, 2, 4, m_doc.get()),
                      u" " + CReferenceUtils::FormatReference(8, 0, 3, 4, m_doc.get())}));
        CTestScript::Click(d, IDCANCEL);
    });
}

// A new rule made a Phrase Builder rule starts with a lexical form as its
// output; the feature list waits, disabled, on the category's first feature,
// so that "Set a Feature Value" offers that feature's values at once.
TEST_F(SpelloutStoredLayersTest, ANewPhraseBuilderLayerWaitsOnTheFirstFeature)
{
    OpenWithCommand(0);
    ASSERT_GE(m_doc->GetFeatureCount(1, FALSE, CString()), 1);
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::PhraseBuilder);
        EXPECT_EQ(d.RuleOutputChoice, 0);
        auto& features = *static_cast<CComboBox*>(d.GetDlgItem(IDC_SR_OUTPUT_FEATURE));
        EXPECT_EQ(features.GetCurSel(), 0);
        EXPECT_FALSE(features.IsWindowEnabled());
        EXPECT_FALSE(d.GetDlgItem(IDC_SR_FEATURE_SET)->IsWindowEnabled());
        CTestScript::Click(d, IDC_SR_SET_FEATURE_VALUE);
        EXPECT_TRUE(features.IsWindowEnabled());
        const CString first = m_doc->GetFeatureName(1, 1, FALSE, CString());
        EXPECT_EQ(d.PhraseBuilderGrid.GetGrid()->GetColumnChoiceList(0),
                  u" \t" + m_doc->FormatTabbedFromSlashList(1, first, FALSE));
        EXPECT_NE(d.PhraseBuilderGrid.GetGrid()->GetColumnChoiceList(0), CString(u" \t"));
        CTestScript::Click(d, IDCANCEL);
    });
}

// A new rule made a Suppletive Forms rule starts with one empty layer: one
// row, one column without a heading, the counter at "1/1".
TEST_F(SpelloutStoredLayersTest, ANewSuppletiveLayerHasOneColumnWithoutAHeading)
{
    OpenWithCommand(0);
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::SuppletiveForms);
        CDatatbl& grid = d.SuppletiveGrid;
        EXPECT_EQ(grid.GetRows().GetCount(), 1);
        ASSERT_EQ(grid.GetColumns().GetCount(), 1);
        EXPECT_EQ(grid.GetGrid()->GetColumnHeading(0), CString());
        EXPECT_EQ(grid.GetGrid()->GetColumnWidth(0), 150.0f);
        EXPECT_EQ(Text(d, IDC_SR_SUPPLETIVE_COUNTER), CString(u"1/1"));
        Screenshot(d, "new-suppletive-layer");
        CTestScript::Click(d, IDCANCEL);
    });
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
