// The layouts of the rule kinds and modification kinds, and the shown layer
// of a layered rule.
#include "editors/Spellout/SpelloutRuleDlg.h"

#include <algorithm>
#include <climits>
#include <memory>

#include "document/QM1Doc.h"
#include "shared/TextParts.h"

namespace {

// A Phrase Builder rule's window is 1110 pixels wide; on a screen too narrow
// for that it takes the screen's width (less a margin for the frame), and
// its grid and comment end that much sooner, so that nothing is pushed over
// another control.
int PhraseBuilderWidth()
{
    int width = 0, height = 0;
    AfxGetMonitorSize(width, height);
    return std::min(1110, width - 24);
}

const int MorphemeControls[] = {IDC_SR_MORPHEME_TYPE, IDC_SR_MORPHEME_TYPE_LABEL, IDC_SR_AFFIX_GROUP,
    IDC_SR_STEM_GROUP, IDC_SR_CURRENT_AFFIX_LABEL, IDC_SR_CURRENT_STEM_LABEL, IDC_SR_NEW_STEM_LABEL,
    IDC_SR_AFFIX_DOESNT_CHANGE, IDC_SR_END_OF_AFFIX_CHANGES, IDC_SR_ENTIRE_AFFIX_CHANGES, IDC_SR_AFFIX_PHONETIC,
    IDC_SR_AFFIX_ALPHABETIC, IDC_SR_STEM_DOESNT_CHANGE, IDC_SR_STEM_CHANGES, IDC_SR_STEM_PHONETIC,
    IDC_SR_STEM_ALPHABETIC, IDC_SR_EPENTHESIS, IDC_SR_AFFIX_REDUPLICATION, IDC_SR_STEM_REDUPLICATION,
    IDC_SR_AFFIX_LIST, IDC_SR_EXCLUDED_SUFFIXES, IDC_SR_PHONETIC_FEATURES, IDC_SR_CHANGE_GROUP, IDC_SR_AFFIX_LINE,
    IDC_SR_STEM_LINE};
const int MorphemeCells[] = {IDC_SR_AFFIX_IN_CELLS, IDC_SR_AFFIX_OUT_CELLS, IDC_SR_STEM_IN_CELLS,
    IDC_SR_STEM_OUT_CELLS, IDC_SR_AFFIX_IN_TEXT, IDC_SR_AFFIX_OUT_TEXT, IDC_SR_STEM_IN_TEXT, IDC_SR_STEM_OUT_TEXT,
    IDC_SR_AFFIX_REDUPLICATION_CHOICE, IDC_SR_STEM_REDUPLICATION_CHOICE};
const int LayerControls[] = {IDC_SR_LAYER_LABEL, IDC_SR_TABLE_COUNTER, IDC_SR_TABLE_SPIN, IDC_SR_PB_COUNTER,
    IDC_SR_PB_SPIN, IDC_SR_SUPPLETIVE_COUNTER, IDC_SR_SUPPLETIVE_SPIN, IDC_SR_LAYER_NAME_LABEL, IDC_SR_LAYER_NAME, IDC_SR_ADD_LAYER,
    IDC_SR_DELETE_LAYER, IDC_SR_MOVE_LAYER, IDC_SR_COPY_LAYER, IDC_SR_INITIALIZE_LAYER, IDC_SR_ADD_ROW,
    IDC_SR_ADD_COLUMN, IDC_SR_COPY_ROW, IDC_SR_MOVE_ROW, IDC_SR_MOVE_COLUMN, IDC_SR_BUILD_ROWS, IDC_SR_IMPORT_TABLES,
    IDC_SR_OUTPUT_GROUP, IDC_SR_SELECT_LEXICAL_FORM, IDC_SR_SET_FEATURE_VALUE, IDC_SR_OUTPUT_FEATURE,
    IDC_SR_FEATURE_SET, IDC_SR_TABLE_GRID, IDC_SR_PHRASE_BUILDER_GRID, IDC_SR_SUPPLETIVE_GRID};
const int TranslationControls[] = {IDC_SR_AFFIX_LABEL, IDC_SR_TAG_LABEL, IDC_SR_TAG, IDC_SR_FEATURES,
    IDC_SR_FEATURES_TEXT, IDC_SR_REDUPLICATION, IDC_SR_REDUPLICATION_CHOICE, IDC_SR_INFIX_LOCATION_LABEL,
    IDC_SR_INFIX_LOCATION, IDC_SR_SUFFIX_LABEL, IDC_SR_CIRCUMFIX_SUFFIX, IDC_SR_ADDED_WORD_FEATURES, IDC_SR_NEW_WORD,
    IDC_SR_GLOSS_LABEL, IDC_SR_GLOSS};

SpelloutLayerKind LayerKindOfRule(int kind)
{
    return kind == CSpelloutRuleDlg::Table           ? SpelloutLayerKind::Table
           : kind == CSpelloutRuleDlg::PhraseBuilder ? SpelloutLayerKind::PhraseBuilder
                                                     : SpelloutLayerKind::Suppletive;
}

CString LabelText(const CString& label)
{
    const int at = label.Find(u'@');
    return at < 0 ? label : label.Left(at);
}

}  // namespace

void CSpelloutRuleDlg::ShowMorphemeControls(BOOL show)
{
    for (int id : MorphemeControls)
        Show(id, show);
    if (!show)
        for (int id : MorphemeCells)
            Show(id, FALSE);
}

void CSpelloutRuleDlg::ShowTranslationControls(BOOL show)
{
    for (int id : TranslationControls)
        Show(id, FALSE);
    AffixTextEdit.ShowWindow(show ? SW_SHOW : SW_HIDE);
    Show(IDC_SR_AFFIX_LABEL, show);
    Show(IDC_SR_TAG_LABEL, show);
    Show(IDC_SR_TAG, show);
    Show(IDC_SR_FEATURES, show);
    Show(IDC_SR_FEATURES_TEXT, show);
    // Glosses are asked for only in the spellout modes, while they are enabled.
    const BOOL glossesAsked = EditorMode > 0 && Document && Document->ShowTargetGlosses;
    Show(IDC_SR_GLOSS_LABEL, show && glossesAsked);
    Show(IDC_SR_GLOSS, show && glossesAsked);
    Place(IDC_SR_FEATURES_TEXT, 81, 244, 475, 63);
    Place(IDC_SR_FEATURES, 5, 250, 71, 22);
    // The comment starts below the word row (and the gloss and its label,
    // when asked for).
    const int h = Document ? Document->GetTargetEditControlHeight(DatabaseName) : 30;
    const int wordRow = std::max(325 - h / 2, 310);
    const int glossRows = glossesAsked ? 28 : 0;
    const int top = wordRow + h + glossRows;
    // The gloss's label ends where its box begins.
    Place(IDC_SR_GLOSS_LABEL, 47, wordRow + h + 9, 33, 18);
    Place(IDC_RULE_COMMENT_LABEL, 5, top, 55, 15);
    Place(IDC_RULE_COMMENT, 5, top + 15, 552, 180 - h - glossRows);
}

void CSpelloutRuleDlg::PositionTagControls(int row)
{
    const int top = row == 2 ? 217 : 315;
    Place(IDC_SR_TAG, 413, top, 143, 125);
    Place(IDC_SR_TAG_LABEL, 335, top + 3, 75, 20);
    Place(IDC_SR_ADDED_WORD_FEATURES, 280, top, 53, 20);
}

void CSpelloutRuleDlg::ShowLayerControls(BOOL show)
{
    // A Phrase Builder rule's layers, rows and columns, and its output.
    for (int id : {IDC_SR_LAYER_LABEL, IDC_SR_PB_COUNTER, IDC_SR_PB_SPIN, IDC_SR_LAYER_NAME_LABEL, IDC_SR_LAYER_NAME,
             IDC_SR_ADD_LAYER, IDC_SR_DELETE_LAYER, IDC_SR_MOVE_LAYER, IDC_SR_COPY_LAYER, IDC_SR_INITIALIZE_LAYER,
             IDC_SR_ADD_ROW, IDC_SR_ADD_COLUMN, IDC_SR_COPY_ROW, IDC_SR_MOVE_ROW, IDC_SR_MOVE_COLUMN, IDC_SR_BUILD_ROWS,
             IDC_SR_IMPORT_TABLES, IDC_SR_OUTPUT_GROUP, IDC_SR_SELECT_LEXICAL_FORM, IDC_SR_SET_FEATURE_VALUE,
             IDC_SR_OUTPUT_FEATURE, IDC_SR_FEATURE_SET, IDC_SR_PHRASE_BUILDER_GRID})
        Show(id, show);
}

void CSpelloutRuleDlg::ShowTableEditButtons(BOOL show)
{
    // A Suppletive Forms rule's grid, its column commands and its layers.
    for (int id : {IDC_SR_SUPPLETIVE_GRID, IDC_SR_ADD_COLUMN, IDC_SR_MOVE_COLUMN, IDC_SR_ADD_LAYER,
             IDC_SR_DELETE_LAYER, IDC_SR_LAYER_LABEL, IDC_SR_SUPPLETIVE_COUNTER, IDC_SR_SUPPLETIVE_SPIN})
        Show(id, show);
}

void CSpelloutRuleDlg::PlaceLayerControls(int kind)
{
    // Move Row, Move Column and Copy Row wait for a heading to be chosen.
    for (int id : {IDC_SR_MOVE_ROW, IDC_SR_MOVE_COLUMN, IDC_SR_COPY_ROW})
        Enable(id, FALSE);
    for (int id : {IDC_SR_ADD_ROW, IDC_SR_ADD_COLUMN, IDC_SR_ADD_LAYER, IDC_SR_DELETE_LAYER, IDC_SR_MOVE_LAYER,
             IDC_SR_COPY_LAYER, IDC_SR_INITIALIZE_LAYER, IDC_SR_BUILD_ROWS})
        Enable(id, TRUE);
    const auto showAt = [this](int id, int x, int y, int width, int height) {
        Place(id, x, y, width, height);
        Show(id, TRUE);
    };
    switch (kind) {
    case Table:
        showAt(IDC_SR_ADD_ROW, 4, 275, 74, 25);
        showAt(IDC_SR_ADD_COLUMN, 4, 305, 74, 25);
        showAt(IDC_SR_MOVE_COLUMN, 4, 335, 74, 25);
        showAt(IDC_SR_MOVE_ROW, 4, 365, 74, 25);
        showAt(IDC_SR_LAYER_LABEL, 4, 250, 40, 15);
        showAt(IDC_SR_TABLE_COUNTER, 46, 248, 40, 22);
        showAt(IDC_SR_TABLE_SPIN, 90, 246, 22, 25);
        showAt(IDC_SR_LAYER_NAME_LABEL, 120, 250, 64, 15);
        showAt(IDC_SR_LAYER_NAME, 185, 246, 330, 25);
        showAt(IDC_SR_ADD_LAYER, 526, 245, 80, 25);
        showAt(IDC_SR_DELETE_LAYER, 616, 245, 80, 25);
        showAt(IDC_SR_MOVE_LAYER, 706, 245, 80, 25);
        showAt(IDC_SR_COPY_LAYER, 796, 245, 80, 25);
        // Tables are imported for the word categories only.
        GetDlgItem(IDC_SR_IMPORT_TABLES)->SetWindowText(u"Import layers from tables in MS Word file");
        // a little wider than 200: the caption is cut there in this face
        Place(IDC_SR_IMPORT_TABLES, 570, 216, 210, 25);
        Show(IDC_SR_IMPORT_TABLES, SyntacticCategory < 9);
        Place(IDC_SR_TABLE_GRID, 81, 275, 795, 160);
        Place(IDC_RULE_COMMENT_LABEL, 8, 430, 55, 14);
        Place(IDC_RULE_COMMENT, 5, 444, 870, 60);
        break;
    case PhraseBuilder:
        showAt(IDC_SR_LAYER_LABEL, 10, 119, 50, 15);
        showAt(IDC_SR_PB_COUNTER, 63, 117, 40, 22);
        showAt(IDC_SR_PB_SPIN, 105, 115, 22, 25);
        // 64 wide, not 60: "Layer Name:" needs it in the dialog face.
        showAt(IDC_SR_LAYER_NAME_LABEL, 130, 119, 64, 15);
        showAt(IDC_SR_LAYER_NAME, 195, 115, 250, 25);
        showAt(IDC_SR_ADD_ROW, 5, 143, 90, 25);
        showAt(IDC_SR_ADD_COLUMN, 5, 173, 90, 25);
        showAt(IDC_SR_MOVE_COLUMN, 5, 203, 90, 25);
        showAt(IDC_SR_MOVE_ROW, 5, 233, 90, 25);
        showAt(IDC_SR_COPY_ROW, 5, 263, 90, 25);
        showAt(IDC_SR_BUILD_ROWS, 5, 293, 90, 25);
        showAt(IDC_SR_ADD_LAYER, 450, 114, 90, 25);
        showAt(IDC_SR_DELETE_LAYER, 545, 114, 90, 25);
        showAt(IDC_SR_MOVE_LAYER, 640, 114, 90, 25);
        showAt(IDC_SR_INITIALIZE_LAYER, 735, 114, 90, 25);
        showAt(IDC_SR_COPY_LAYER, 830, 114, 90, 25);
        // Import Tables stands behind Copy Layer: imports come through their own command.
        GetDlgItem(IDC_SR_IMPORT_TABLES)->SetWindowText(u"Import Layers from MS Word");
        Place(IDC_SR_IMPORT_TABLES, 830, 114, 153, 25);
        Show(IDC_SR_IMPORT_TABLES, FALSE);
        showAt(IDC_SR_OUTPUT_GROUP, 600, 10, 225, 100);
        showAt(IDC_SR_SELECT_LEXICAL_FORM, 610, 25, 200, 20);
        showAt(IDC_SR_SET_FEATURE_VALUE, 610, 45, 130, 30);
        showAt(IDC_SR_OUTPUT_FEATURE, 610, 77, 205, 22);
        showAt(IDC_SR_FEATURE_SET, 745, 50, 70, 22);
        Place(IDC_SR_PHRASE_BUILDER_GRID, 100, 143, PhraseBuilderWidth() - 125, 255);
        Place(IDC_RULE_COMMENT_LABEL, 8, 400, 55, 14);
        Place(IDC_RULE_COMMENT, 5, 414, PhraseBuilderWidth() - 30, 90);
        break;
    default:
        // Suppletive Forms: a layer per trigger word; lexical rules have no
        // column commands.
        showAt(IDC_SR_ADD_COLUMN, 4, 225, 74, 25);
        showAt(IDC_SR_MOVE_COLUMN, 4, 255, 74, 25);
        Show(IDC_SR_ADD_COLUMN, EditorMode > 0);
        Show(IDC_SR_MOVE_COLUMN, EditorMode > 0);
        showAt(IDC_SR_LAYER_LABEL, 470, 193, 50, 15);
        showAt(IDC_SR_SUPPLETIVE_COUNTER, 523, 190, 60, 22);
        showAt(IDC_SR_SUPPLETIVE_SPIN, 585, 188, 22, 25);
        showAt(IDC_SR_ADD_LAYER, 615, 188, 80, 25);
        showAt(IDC_SR_DELETE_LAYER, 705, 188, 80, 25);
        Place(IDC_SR_SUPPLETIVE_GRID, 81, 225, 705,
              (Document ? Document->GetTargetTableRowHeight(CString()) : 20) + 23);
        Place(IDC_RULE_COMMENT_LABEL, 8, 330, 55, 14);
        Place(IDC_RULE_COMMENT, 5, 344, 780, 160);
        break;
    }
    GridOf(kind).ShowWindow(SW_SHOW);
}

void CSpelloutRuleDlg::HideAllKindControls()
{
    ShowMorphemeControls(FALSE);
    ShowLayerControls(FALSE);
    ShowTableEditButtons(FALSE);
    // A Table rule's own layer controls and grid too.
    for (int id : LayerControls)
        Show(id, FALSE);
    ShowTranslationControls(FALSE);
    Show(IDC_SR_REDUPLICATION, FALSE);
}

// ---- rule kinds ------------------------------------------------------------------

void CSpelloutRuleDlg::LayoutSimpleRule()
{
    UpdateData(TRUE);
    HideAllKindControls();
    ShowTranslationControls(TRUE);
    const int category = SyntacticCategory;
    if (category < 9 || category == 106) {
        Show(IDC_SR_REDUPLICATION, TRUE);
        Show(IDC_SR_MODIFICATION_LABEL, TRUE);
        Show(IDC_SR_MODIFICATION_KIND, TRUE);
        if (category < 9) {
            Show(IDC_SR_BASE_FORM, TRUE);
            Show(IDC_SR_BASE_FORM_LABEL, TRUE);
        }
        Place(IDC_SR_TRIGGER_WORD, 5, 185, 73, 25);
        Place(IDC_SR_TRIGGER, 80, 185, 410, 20);
        // (75 wide: the editor's client area ends at 570.)
        Place(IDC_SR_TRIGGERS_EXCLUDED, 495, 188, 75, 20);
        for (int id : {IDC_SR_TRIGGER_WORD, IDC_SR_TRIGGER, IDC_SR_TRIGGERS_EXCLUDED})
            Show(id, TRUE);
        Enable(IDC_SR_TRIGGER_WORD, TRUE);
    }
    Show(IDC_SR_STRUCTURES, EditorMode > 0);
    Show(IDC_SR_MORPHEME_TYPE, FALSE);
    Show(IDC_SR_MORPHEME_TYPE_LABEL, FALSE);
    // Only a Table selects lexical forms: a Simple rule made from one
    // becomes a prefix, and the list loses that entry.
    CComboBox& kinds = Combo(IDC_SR_MODIFICATION_KIND);
    if (kinds.GetCount() > SelectForm)
        kinds.DeleteString(SelectForm);
    if (ModificationKind == SelectForm) {
        ModificationKind = Prefix;
        kinds.SetCurSel(Prefix);
    }
    PositionTagControls(1);
    RuleKind = Simple;
    FillBaseFormCombo();
    LayoutModification();
    GetDlgItem(IDC_SR_BASE_FORM_LABEL)->SetWindowText(u"Base Form: ");
    UpdateStructuresButtonBitmap();
    SetKindWindowExtent(InitialWindowLeft, InitialWindowRight);
    if (Document && EditorMode < 2)
        Document->CurrentHelpTopic = EditorMode == 0 ? 19 : 146;
}

void CSpelloutRuleDlg::LayoutLexicalFormSelectionRule()
{
    UpdateData(TRUE);
    HideAllKindControls();
    Show(IDC_SR_MORPHEME_TYPE, FALSE);
    Show(IDC_SR_MORPHEME_TYPE_LABEL, FALSE);
    Show(IDC_SR_MODIFICATION_LABEL, FALSE);
    Show(IDC_SR_MODIFICATION_KIND, FALSE);
    AffixLabelText.Empty();
    TagLabelText.Empty();
    if (SyntacticCategory < 9) {
        Show(IDC_SR_BASE_FORM, TRUE);
        Show(IDC_SR_BASE_FORM_LABEL, TRUE);
    }
    Place(IDC_SR_FEATURES_TEXT, 81, 244, 475, 63);
    Show(IDC_SR_FEATURES_TEXT, TRUE);
    Place(IDC_SR_FEATURES, 5, 250, 71, 22);
    Show(IDC_SR_FEATURES, TRUE);
    Show(IDC_SR_STRUCTURES, EditorMode > 0);
    Place(IDC_SR_TRIGGER_WORD, 5, 183, 73, 25);
    Place(IDC_SR_TRIGGER, 80, 183, 390, 20);
    Place(IDC_SR_TRIGGERS_EXCLUDED, 480, 188, 90, 20);
    for (int id : {IDC_SR_TRIGGER_WORD, IDC_SR_TRIGGER, IDC_SR_TRIGGERS_EXCLUDED})
        Show(id, TRUE);
    Enable(IDC_SR_TRIGGER_WORD, TRUE);
    Place(IDC_RULE_COMMENT_LABEL, 8, 355, 55, 15);
    Place(IDC_RULE_COMMENT, 5, 370, 552, 130);
    GetDlgItem(IDC_SR_BASE_FORM_LABEL)->SetWindowText(u"Select Form: ");
    RuleKind = LexicalFormSelection;
    FillBaseFormCombo();
    UpdateData(FALSE);
    UpdateStructuresButtonBitmap();
    SetKindWindowExtent(InitialWindowLeft, InitialWindowRight);
    if (Document && EditorMode < 2)
        Document->CurrentHelpTopic = EditorMode == 0 ? 21 : 150;
}

void CSpelloutRuleDlg::LayoutMorphophonemicRule()
{
    UpdateData(TRUE);
    HideAllKindControls();
    ShowMorphemeControls(TRUE);
    for (int id : {IDC_SR_MODIFICATION_LABEL, IDC_SR_MODIFICATION_KIND, IDC_SR_BASE_FORM, IDC_SR_BASE_FORM_LABEL,
             IDC_SR_TRIGGER_WORD, IDC_SR_TRIGGER, IDC_SR_TRIGGERS_EXCLUDED})
        Show(id, FALSE);
    // A Morphophonemic rule changes affixes: it has no input structures.
    Show(IDC_SR_STRUCTURES, FALSE);
    // Its features (but not in "All Categories"), its trigger words, under
    // the change cells, and the comment below them.
    // Between the change frame and the trigger word, with room for three
    // lines of features.
    Place(IDC_SR_FEATURES_TEXT, 81, 354, 475, 52);
    Place(IDC_SR_FEATURES, 5, 369, 71, 22);
    Show(IDC_SR_FEATURES_TEXT, SyntacticCategory < 107);
    Show(IDC_SR_FEATURES, SyntacticCategory < 107);
    Show(IDC_SR_GLOSS_LABEL, FALSE);
    Show(IDC_SR_GLOSS, FALSE);
    Place(IDC_SR_TRIGGER_WORD, 5, 410, 73, 23);
    Place(IDC_SR_TRIGGER, 80, 410, 410, 20);
    Place(IDC_SR_TRIGGERS_EXCLUDED, 495, 412, 75, 20);
    // (Only word categories have words to pick.)
    for (int id : {IDC_SR_TRIGGER_WORD, IDC_SR_TRIGGER, IDC_SR_TRIGGERS_EXCLUDED})
        Show(id, SyntacticCategory < 9 || SyntacticCategory == 106);
    Enable(IDC_SR_TRIGGER_WORD, TRUE);
    Place(IDC_RULE_COMMENT_LABEL, 8, 434, 55, 15);
    Place(IDC_RULE_COMMENT, 5, 449, 552, 56);
    // A rule becoming Morphophonemic starts as a prefix whose affix and
    // stem do not change.
    RuleKind = Morphophonemic;
    MorphemeTypeIndex = 0;
    AffixLabelText.Empty();
    m_change = MorphophonemicChange{};
    m_change.Category = SyntacticCategory;
    // The tags listed were those of an affix kind the rule may no longer
    // follow (it starts as a prefix again).
    AffixListText.Empty();
    // The affix's end changes and is typed, as is the stem, which stays.
    m_change.AffixChange = 1;
    m_change.AffixAlphabetic = 1;
    m_change.StemChanges = 0;
    m_change.StemAlphabetic = 1;
    UpdateData(FALSE);
    LayoutPrefixMorpheme();
    ShowMorphemeChange();
    SetKindWindowExtent(InitialWindowLeft, InitialWindowRight);
    if (Document && EditorMode < 2)
        Document->CurrentHelpTopic = EditorMode == 0 ? 25 : 148;
}

void CSpelloutRuleDlg::LayoutTableRule()
{
    UpdateData(TRUE);
    // A table starts without reduplication; an opened rule's is put back after.
    Reduplication = 0;
    HideAllKindControls();
    PlaceLayerControls(Table);
    Show(IDC_SR_MODIFICATION_LABEL, SyntacticCategory < 9 || SyntacticCategory == 106);
    Show(IDC_SR_MODIFICATION_KIND, SyntacticCategory < 9 || SyntacticCategory == 106);
    Show(IDC_SR_TAG_LABEL, TRUE);
    Show(IDC_SR_TAG, TRUE);
    PositionTagControls(2);
    if (SyntacticCategory < 9 || SyntacticCategory == 106) {
        Place(IDC_SR_TRIGGER_WORD, 5, 180, 73, 25);
        Place(IDC_SR_TRIGGER, 80, 180, 410, 20);
        Place(IDC_SR_TRIGGERS_EXCLUDED, 495, 184, 80, 20);
        // A table of a word category may reduplicate.
        for (int id : {IDC_SR_TRIGGER_WORD, IDC_SR_TRIGGER, IDC_SR_TRIGGERS_EXCLUDED, IDC_SR_REDUPLICATION})
            Show(id, TRUE);
    }
    Show(IDC_SR_STRUCTURES, EditorMode > 0);
    if (EditorMode > 0)
        UpdateStructuresButtonBitmap();
    RuleKind = Table;
    FillBaseFormCombo();
    OfferSelectFormModification();
    UpdateData(FALSE);
    LayoutModification();
    AffixTextEdit.ShowWindow(SW_HIDE);
    Show(IDC_SR_CIRCUMFIX_SUFFIX, FALSE);
    Show(IDC_SR_SUFFIX_LABEL, FALSE);
    Show(IDC_SR_INFIX_LOCATION_LABEL, ModificationKind == Infix);
    Show(IDC_SR_INFIX_LOCATION, ModificationKind == Infix);
    ShowTableLayer();
    // Lexical Form Selection calls the same list "Select Form".
    GetDlgItem(IDC_SR_BASE_FORM_LABEL)->SetWindowText(u"Base Form: ");
    SetKindWindowExtent(0, 900);
    if (Document && EditorMode < 2)
        Document->CurrentHelpTopic = EditorMode == 0 ? 22 : 151;
}

void CSpelloutRuleDlg::LayoutPhraseBuilderRule()
{
    UpdateData(TRUE);
    HideAllKindControls();
    ShowLayerControls(TRUE);
    PlaceLayerControls(PhraseBuilder);
    // The grid's output column chooses the form; the rule has no triggers.
    for (int id : {IDC_SR_MODIFICATION_LABEL, IDC_SR_MODIFICATION_KIND, IDC_SR_BASE_FORM, IDC_SR_BASE_FORM_LABEL,
             IDC_SR_TRIGGER_WORD, IDC_SR_TRIGGER, IDC_SR_TRIGGERS_EXCLUDED})
        Show(id, FALSE);
    // Its rows carry their own structures.
    Show(IDC_SR_STRUCTURES, FALSE);
    // Its columns give the forms: no affix is added and nothing reduplicates.
    RuleKind = PhraseBuilder;
    ModificationKind = Prefix;
    Reduplication = 0;
    // No word box and no tag: their labels go.
    AffixLabelText.Empty();
    TagLabelText.Empty();
    Place(IDC_SR_TAG_LABEL, 1, 1, 1, 1);
    UpdateData(FALSE);
    ShowPhraseBuilderLayer();
    // The layer shown keeps its output cells: only the output choice's
    // controls follow it.
    Enable(IDC_SR_OUTPUT_FEATURE, RuleOutputChoice == 1);
    Enable(IDC_SR_FEATURE_SET, RuleOutputChoice == 1);
    SetKindWindowExtent(100, 100 + PhraseBuilderWidth());
    if (Document)
        Document->CurrentHelpTopic = 153;
}

void CSpelloutRuleDlg::LayoutSuppletiveFormsRule()
{
    UpdateData(TRUE);
    HideAllKindControls();
    ShowTableEditButtons(TRUE);
    PlaceLayerControls(SuppletiveForms);
    Show(IDC_SR_MODIFICATION_LABEL, FALSE);
    Show(IDC_SR_MODIFICATION_KIND, FALSE);
    Place(IDC_SR_TRIGGER_WORD, 5, 188, 73, 25);
    Place(IDC_SR_TRIGGER, 80, 188, 390, 20);
    Show(IDC_SR_TRIGGER_WORD, TRUE);
    Show(IDC_SR_TRIGGER, TRUE);
    // Every layer names its own word and gives its whole forms: none is
    // excluded and no base form is chosen (the layer counter stands where
    // the box would, the features where the base form would).
    for (int id : {IDC_SR_TRIGGERS_EXCLUDED, IDC_SR_BASE_FORM, IDC_SR_BASE_FORM_LABEL})
        Show(id, FALSE);
    Show(IDC_SR_STRUCTURES, FALSE);
    // Spellout rules state the words' general features too.
    if (EditorMode > 0) {
        Place(IDC_SR_FEATURES, 5, 114, 71, 22);
        Place(IDC_SR_FEATURES_TEXT, 81, 114, 475, 63);
        for (int id : {IDC_SR_FEATURES, IDC_SR_FEATURES_TEXT}) {
            Show(id, TRUE);
            Enable(id, TRUE);
        }
    }
    // Each layer gives a trigger word's whole forms.
    RuleKind = SuppletiveForms;
    ModificationKind = NewTranslation;
    TriggersExcluded = 0;
    AffixLabelText.Empty();
    TagLabelText.Empty();
    Place(IDC_SR_TAG_LABEL, 1, 1, 1, 1);
    UpdateData(FALSE);
    ShowSuppletiveFormsLayer();
    SetKindWindowExtent(0, 810);
    if (Document && EditorMode < 2)
        Document->CurrentHelpTopic = EditorMode == 0 ? 24 : 152;
}

void CSpelloutRuleDlg::SetKindWindowExtent(int left, int right)
{
    // The kind's width; the window keeps its top and its height (its client
    // area's: the frame is not added again) and is centred again, on the
    // screen.
    if (right <= left)
        return;
    CRect window, client;
    GetWindowRect(&window);
    GetClientRect(&client);
    MoveWindow(left, window.top, right - left, client.Height());
    // Fitted from this kind's own layout, not from what fitting the kind
    // before it to the screen left.
    RefitToMonitor();
    CWnd* owner = GetOwner();
    CenterWindow(owner && owner->IsWindowVisible() ? owner : nullptr);
}

void CSpelloutRuleDlg::UpdateStructuresButtonBitmap()
{
    // A yellow button says that the rule applies only in its input structures.
    if (StructuresButton.GetSafeHwnd())
        StructuresButton.LoadBitmaps(InputStructuresText.IsEmpty() ? IDB_SR_NO_STRUCTURES : IDB_SR_STRUCTURES);
}

// ---- modification kinds --------------------------------------------------------------

void CSpelloutRuleDlg::LayoutModification()
{
    UpdateData(TRUE);
    switch (ModificationKind) {
    case Prefix: LayoutPrefixModification(); break;
    case Suffix: LayoutSuffixModification(); break;
    case Infix: LayoutInfixModification(); break;
    case NewTranslation: LayoutNewTranslationModification(); break;
    case AddWord: LayoutAddWordModification(); break;
    case Circumfix: LayoutCircumfixModification(); break;
    case SelectForm:
        if (RuleKind == Table)
            LayoutSelectFormModification();
        break;
    default: break;
    }
}

void CSpelloutRuleDlg::LayoutPrefixModification() { LayoutModificationKind(Prefix); }
void CSpelloutRuleDlg::LayoutSuffixModification() { LayoutModificationKind(Suffix); }
void CSpelloutRuleDlg::LayoutInfixModification() { LayoutModificationKind(Infix); }
void CSpelloutRuleDlg::LayoutNewTranslationModification() { LayoutModificationKind(NewTranslation); }
void CSpelloutRuleDlg::LayoutAddWordModification() { LayoutModificationKind(AddWord); }
void CSpelloutRuleDlg::LayoutCircumfixModification() { LayoutModificationKind(Circumfix); }

void CSpelloutRuleDlg::LayoutModificationKind(int kind)
{
    UpdateData(TRUE);
    ModificationKind = kind;
    static const char16_t* const affixLabels[] = {u"Prefix:", u"Suffix:", u"Infix:", u"Translation:", u"New Word:",
        u"Prefix:"};
    static const char16_t* const tagLabels[] = {u"Prefix's Tag:", u"Suffix's Tag:", u"Infix's Tag:", u"",
        u"Word's Tag:", u"Circumfix's Tag:"};
    // The tag chosen before the tag list is refilled: an added word's
    // category. Only this kind's own list holds it; another kind's tag is
    // not carried over.
    CString tag;
    if (kind == m_tagListKind)
        Combo(IDC_SR_TAG).GetWindowText(tag);
    const int height = Document ? Document->GetTargetEditControlHeight(DatabaseName) : 30;
    int y = 325 - height / 2;
    if (y < 310)
        y = 310;
    AffixTextEdit.MoveWindow(80, y, ModificationKind == Circumfix ? 90 : 138, height);
    AffixLabelText = affixLabels[ModificationKind];
    TagLabelText = tagLabels[ModificationKind];
    const BOOL table = RuleKind == Table;
    // Every kind starts without reduplication: what a kind left behind (its
    // count, its stem environment, a "*" code in the affix box) would
    // otherwise be saved as this one's.
    if (BoxText(AffixTextEdit).Left(1) == u"*")
        SetBoxText(AffixTextEdit, CString());
    const BOOL was = Reduplication;
    StopTableReduplication();
    Reduplication = 0;
    UpdateData(FALSE);
    // The table's cells were kept above: only the controls follow.
    if (was)
        ShowReduplicationControls();
    if (ModificationKind == AddWord || ModificationKind == Circumfix || ModificationKind == Infix ||
        ModificationKind == NewTranslation) {
        // These kinds do not reduplicate.
        Show(IDC_SR_REDUPLICATION, FALSE);
    } else if ((RuleKind == Simple || RuleKind == Table) && (SyntacticCategory < 9 || SyntacticCategory == 106)) {
        Show(IDC_SR_REDUPLICATION, TRUE);
    }
    if (ModificationKind == Prefix || ModificationKind == Suffix) {
        ResetStemCells();
        for (int id : {IDC_SR_STEM_IN_CELLS, IDC_SR_REDUPLICATION_CHOICE, IDC_SR_NEW_WORD,
                 IDC_SR_ADDED_WORD_FEATURES})
            Show(id, FALSE);
    }
    // A new translation is a word of its own; the other kinds change the
    // base form, where the category has forms to choose from.
    const BOOL baseForm = ModificationKind != NewTranslation && SyntacticCategory < 9;
    Show(IDC_SR_BASE_FORM_LABEL, baseForm);
    Show(IDC_SR_BASE_FORM, baseForm);
    if (ModificationKind == AddWord && baseForm)
        BaseFormIndex = 0;
    AffixTextEdit.ShowWindow(table || Reduplication ? SW_HIDE : SW_SHOW);
    Show(IDC_SR_SUFFIX_LABEL, ModificationKind == Circumfix && !table);
    Show(IDC_SR_CIRCUMFIX_SUFFIX, ModificationKind == Circumfix && !table);
    Show(IDC_SR_INFIX_LOCATION_LABEL, ModificationKind == Infix);
    Show(IDC_SR_INFIX_LOCATION, ModificationKind == Infix);
    Show(IDC_SR_TAG_LABEL, ModificationKind != NewTranslation);
    Show(IDC_SR_TAG, ModificationKind != NewTranslation);
    if (table && TableGrid.GetSafeHwnd()) {
        // The cells hold target-language text again: the target font, and
        // none of the form names a Lexical Form Selection table offered.
        SetTableColumns(Document ? Document->CreateTargetOleFont() : nullptr, TableChoiceList());
    }
    FillTagCombo();
    if (ModificationKind == Infix) {
        // An infix's stem environment is another than a prefix's or suffix's.
        ResetStemCells();
        Reduplication = 0;
        Show(IDC_SR_STEM_IN_CELLS, FALSE);
    }
    UpdateData(FALSE);
    if (ModificationKind == AddWord) {
        if (!tag.IsEmpty())
            Combo(IDC_SR_TAG).SetWindowText(tag);
        ShowAddedWordChoice(tag);
    }
}

void CSpelloutRuleDlg::StopTableReduplication()
{
    // A reduplicating table's cells show sentences and keep codes: the shown
    // layer takes its codes from them before the cells go back to plain text.
    if (RuleKind != Table || !Reduplication || !TableGrid.GetSafeHwnd())
        return;
    ReadLayerCells(Table);
    Reduplication = 0;
    ShowLayerGrid(Table);
}

void CSpelloutRuleDlg::ShowAddedWordChoice(const CString& tag)
{
    // A tag that names a word category ("Nouns" ... "Particles") adds one
    // of its words, chosen from the list rather than typed.
    const int caret = tag.Find(u'^');
    const int category = CategoryFromPluralName(caret >= 0 ? tag.Left(caret) : tag);
    Show(IDC_SR_ADDED_WORD_FEATURES, category >= 1 && category <= 4);
    if (category < 1) {
        Show(IDC_SR_REDUPLICATION_CHOICE, FALSE);
        Show(IDC_SR_NEW_WORD, FALSE);
        if (RuleKind != Table)
            AffixTextEdit.ShowWindow(SW_SHOW);
        return;
    }
    AddedWordCategory = category;
    if (SyntacticCategory < 9)
        BaseFormIndex = 0;
    if (RuleKind == Table)
        return;
    const CString word = BoxText(AffixTextEdit);
    FillChoiceCombo(category, Combo(IDC_SR_REDUPLICATION_CHOICE));
    ReduplicationIndex = FindEntryPositionById(category, word);
    Combo(IDC_SR_REDUPLICATION_CHOICE).SetCurSel(ReduplicationIndex);
    Place(IDC_SR_REDUPLICATION_CHOICE, 80, 310, 190, 25);
    Show(IDC_SR_REDUPLICATION_CHOICE, TRUE);
    AffixTextEdit.ShowWindow(SW_HIDE);
    Place(IDC_SR_NEW_WORD, 5, 313, 70, 22);
    Show(IDC_SR_NEW_WORD, TRUE);
}

void CSpelloutRuleDlg::OfferSelectFormModification()
{
    if (EditorMode != 1 || SyntacticCategory < 1 || SyntacticCategory >= 9)
        return;
    CComboBox& kinds = Combo(IDC_SR_MODIFICATION_KIND);
    if (kinds.GetCount() < SelectForm + 1)
        kinds.AddString(u"Lexical Form Selection");
}

void CSpelloutRuleDlg::LayoutSelectFormModification()
{
    // The cells name the lexical form to select: no affix, tag,
    // reduplication or base form, and no tables to import.
    if (BoxText(AffixTextEdit).Left(1) == u"*")
        SetBoxText(AffixTextEdit, CString());
    Reduplication = 0;
    if (auto* box = static_cast<CButton*>(GetDlgItem(IDC_SR_REDUPLICATION)))
        box->SetCheck(BST_UNCHECKED);
    for (int id : {IDC_SR_REDUPLICATION, IDC_SR_BASE_FORM_LABEL, IDC_SR_BASE_FORM, IDC_SR_TAG_LABEL, IDC_SR_TAG,
             IDC_SR_IMPORT_TABLES, IDC_SR_INFIX_LOCATION_LABEL, IDC_SR_INFIX_LOCATION, IDC_SR_REDUPLICATION_CHOICE,
             IDC_SR_ADDED_WORD_FEATURES, IDC_SR_NEW_WORD})
        Show(id, FALSE);
    if (TableGrid.GetSafeHwnd()) {
        // Form names are Arial text, not target-language words.
        SetTableColumns(Document ? Document->CreateSourceOleFont(-1) : nullptr, GetFormColumnText(SyntacticCategory));
    }
}

void CSpelloutRuleDlg::SetTableColumns(std::unique_ptr<CDatatblFont> font, const CString& choices)
{
    for (long c = 0; c < TableGrid.GetColumns().GetCount(); ++c) {
        TableGrid.GetColumns().GetItem(c).SetFont(font.get());
        TableGrid.GetColumns().GetItem(c).SetChoiceList(choices);
    }
}

// ---- layers ------------------------------------------------------------------------

void CSpelloutRuleDlg::ShowLayerCounter(int kind)
{
    const int count = static_cast<int>(LayersOf(kind).size());
    const int counter = kind == Table ? IDC_SR_TABLE_COUNTER : kind == PhraseBuilder ? IDC_SR_PB_COUNTER
                                                                                      : IDC_SR_SUPPLETIVE_COUNTER;
    CString text;
    text.Format(u"%d/%d", CurrentLayerOf(kind) + 1, count);
    GetDlgItem(counter)->SetWindowText(text);
    // Where the spin wraps, it runs one step past the layers: below the
    // first layer of a Table or Phrase Builder rule to the last, above the
    // last layer of a Phrase Builder rule to the first.
    auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(counter + 1));
    if (kind == SuppletiveForms || !m_layerSpinWraps[kind - Table])
        spin->SetRange32(1, count);
    else
        spin->SetRange32(0, kind == PhraseBuilder ? count + 1 : count);
    spin->SetPos(CurrentLayerOf(kind) + 1);
}

SpelloutLayer CSpelloutRuleDlg::EmptyLayer(int kind) const
{
    // One row and the columns a person starts from.
    SpelloutLayer layer;
    layer.HeadingWidth = 140;
    if (kind == Table) {
        layer.RowLabels = {CString()};
        layer.ColumnLabels = {u"General Form@"};
        layer.ColumnWidths = {100};
    } else if (kind == PhraseBuilder) {
        layer.HeadingWidth = 200;
        layer.RowLabels = {u"@"};
        const CString category = Document ? Document->GetCategoryName(SyntacticCategory) : CString();
        layer.ColumnLabels = {u"Lexical Form@", category + u"@"};
        layer.ColumnWidths = {150, 150};
    } else {
        layer.RowLabels = {CString()};
        layer.ColumnLabels = {CString()};
        layer.ColumnWidths = {150};
    }
    layer.Cells.assign(layer.ColumnLabels.size(), CString());
    return layer;
}

void CSpelloutRuleDlg::ShowEmptyLayer(int kind)
{
    m_shown[kind - Table] = EmptyLayer(kind);
    ShowLayerGrid(kind);
}

void CSpelloutRuleDlg::ShowLayer(int kind)
{
    std::vector<StoredSpelloutLayer>& layers = LayersOf(kind);
    if (layers.empty())
        layers.assign(1, StoredSpelloutLayer{});
    int& current = CurrentLayerOf(kind);
    if (current < 0 || current >= static_cast<int>(layers.size()))
        current = 0;
    if (kind == SuppletiveForms && layers.size() > 1)
        SortSuppletiveFormsLayers();
    SpelloutLayer& shown = m_shown[kind - Table];
    if (m_shownKept[kind - Table]) {
        m_shownKept[kind - Table] = FALSE;
        ShowLayerGrid(kind);
    } else if (layers[current].Layer.IsEmpty() || !shown.Read(LayerKindOfRule(kind), layers[current].Layer)) {
        // A layer not yet filled in (or unreadable) starts as an empty one.
        if (kind == Table)
            InitTableGrid();
        else if (kind == SuppletiveForms)
            InitSuppletiveGrid();
        else
            ShowEmptyLayer(kind);
    } else {
        ShowLayerGrid(kind);
        // A stored Phrase Builder or Suppletive layer's cells take whole
        // phrases and forms; a fresh grid starts at the Table's 100.
        if (kind != Table)
            for (long c = 0; c < GridOf(kind).GetColumns().GetCount(); ++c)
                GridOf(kind).GetColumns().GetItem(c).SetProp7(500);
    }
    if (kind != SuppletiveForms)
        GetDlgItem(IDC_SR_LAYER_NAME)->SetWindowText(shown.Name);
}

void CSpelloutRuleDlg::ShowLayerGrid(int kind)
{
    const SpelloutLayer& shown = m_shown[kind - Table];
    CDatatbl& grid = GridOf(kind);
    grid.SetAutoRedraw(FALSE);
    const int rows = shown.RowCount(), columns = shown.ColumnCount();
    grid.GetRows().SetCount(0);
    grid.GetRows().SetCount(rows > 0 ? rows : 1);
    grid.GetColumns().SetCount(columns > 0 ? columns : 1);
    const CString choices = kind == Table ? TableChoiceList() : CString();
    // Reduplication choices and form titles are Arial text, not target words.
    std::unique_ptr<CDatatblFont> font;
    if (Document)
        font = kind == Table && (Reduplication || ModificationKind == SelectForm) ? Document->CreateSourceOleFont(-1)
                                                                                   : Document->CreateTargetOleFont();
    // A Phrase Builder's output column names forms or values in Arial.
    std::unique_ptr<CDatatblFont> arial;
    if (Document && kind == PhraseBuilder)
        arial = Document->CreateSourceOleFont(-1);
    for (int c = 0; c < columns; ++c) {
        SetUpRuleTableColumn(grid.GetColumns().GetItem(c), c == 0 && arial ? arial.get() : font.get());
        if (kind == Table)
            grid.GetColumns().GetItem(c).SetChoiceList(choices);
        if (c < static_cast<int>(shown.ColumnWidths.size()) && shown.ColumnWidths[c] > 0)
            grid.GetColumns().GetItem(c).SetWidth(static_cast<float>(shown.ColumnWidths[c]));
    }
    // A Suppletive layer's one row keeps the narrow heading it opened with.
    if (shown.HeadingWidth > 0 && kind != SuppletiveForms)
        grid.GetColumns().GetItem(CDataGrid::HeadingColumn).SetWidth(static_cast<float>(shown.HeadingWidth));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            grid.GetCells().GetItem(r, c).SetValue(COleVariant(ShownCellValue(kind, shown.Cell(r, c))));
    switch (kind) {
    case Table:
        RenumberTableColumns();
        RenumberTableRowLabels();
        break;
    case PhraseBuilder:
        if (columns > 0) {
            // The output column of every layer offers what the rule's output
            // chooses, under its heading.
            CDatatblColumn output = grid.GetColumns().GetItem(0);
            output.SetChoiceList(RuleOutputChoice == 1 ? GetFeatureValueColumnText() : GetOutputColumnText());
            output.SetHeading(RuleOutputChoice == 1 ? u"1. Set a Feature Value" : u"1. Select a Lexical Form");
            // The drop-down is as long as its values (or the category's
            // forms) need, five lines more, fifteen at the most.
            const int entries = RuleOutputChoice == 1
                                    ? static_cast<int>(SplitNonEmpty(GetFeatureValueColumnText(), u"\t").size())
                                    : (Document ? Document->GetLexicalFormCount(SyntacticCategory, DatabaseName) : 0);
            grid.GetColumns().SetProp5(static_cast<short>(entries < 15 ? entries + 5 : 15));
        }
        RenumberPhraseBuilderColumns();
        RenumberPhraseBuilderRowLabels();
        break;
    default:
        // An empty layer's first column has no heading until it is named.
        if (columns > 0)
            grid.GetColumns().GetItem(0).SetHeading(shown.ColumnLabels[0].IsEmpty()
                                                        ? CString()
                                                        : u"1. " + LabelText(shown.ColumnLabels[0]));
        RenumberSuppletiveColumns();
        RenumberHeadings(SuppletiveForms, FALSE, 0);
        break;
    }
    grid.SetAutoRedraw(TRUE);
    if (kind == SuppletiveForms) {
        // The trigger of the shown layer is the one selected in the list.
        const CString trigger = shown.TriggerEntryId;
        CString list = TriggerList.Left(1) == u"." ? TriggerList.Mid(1) : TriggerList;
        TriggerIndex = -1;
        for (int start = 0, i = 0; start < list.GetLength(); ++i) {
            const int comma = list.Find(u',', start);
            const CString id = comma < 0 ? list.Mid(start) : list.Mid(start, comma - start);
            start = comma < 0 ? list.GetLength() : comma + 1;
            if (id == trigger) {
                TriggerIndex = i;
                break;
            }
        }
        Combo(IDC_SR_TRIGGER).SetCurSel(TriggerIndex);
        // A layer's word is chosen once; another word is another layer.
        Enable(IDC_SR_TRIGGER_WORD, shown.TriggerEntryId.IsEmpty());
    }
    ShowLayerCounter(kind);
}

void CSpelloutRuleDlg::RenumberHeadings(int kind, BOOL columns, int first)
{
    const SpelloutLayer& shown = m_shown[kind - Table];
    CDatatbl& grid = GridOf(kind);
    const std::vector<CString>& labels = columns ? shown.ColumnLabels : shown.RowLabels;
    const int count = columns ? grid.GetColumns().GetCount() : grid.GetRows().GetCount();
    for (int i = first; i < count; ++i) {
        const CString text = i < static_cast<int>(labels.size()) ? LabelText(labels[i]) : CString();
        if (columns)
            grid.GetColumns().GetItem(i).SetHeading(FormatText(u"%d. %s", i + 1, static_cast<LPCTSTR>(text)));
        else
            grid.GetRows().GetItem(i).SetHeading(FormatText(u" %d. %s", i + 1, static_cast<LPCTSTR>(text)));
    }
}

void CSpelloutRuleDlg::RenumberTableColumns() { RenumberHeadings(Table, TRUE, 0); }
void CSpelloutRuleDlg::RenumberTableRowLabels() { RenumberHeadings(Table, FALSE, 0); }
void CSpelloutRuleDlg::RenumberPhraseBuilderColumns() { RenumberHeadings(PhraseBuilder, TRUE, 1); }
void CSpelloutRuleDlg::RenumberPhraseBuilderRowLabels() { RenumberHeadings(PhraseBuilder, FALSE, 0); }
void CSpelloutRuleDlg::RenumberSuppletiveColumns() { RenumberHeadings(SuppletiveForms, TRUE, 1); }

CString CSpelloutRuleDlg::SaveShownLayer(int kind, BOOL nameMessage)
{
    SpelloutLayer layer = m_shown[kind - Table];
    if (kind != SuppletiveForms) {
        CString name;
        GetDlgItem(IDC_SR_LAYER_NAME)->GetWindowText(name);
        name.Trim(u' ');
        if (name.IsEmpty()) {
            if (nameMessage)
                AfxMessageBox(u"Please enter a name for this layer.", MB_OK);
            return CString();
        }
        if (const CString refused = SpelloutLayer::RefuseSeparators(name, SpelloutLayer::TypedText::LayerName);
            !refused.IsEmpty()) {
            AfxMessageBox(refused, MB_OK);
            return CString();
        }
        layer.Name = name;
    } else if (TriggerList.IsEmpty() || TriggerList == u".") {
        AfxMessageBox(u"Please select a target word for this layer by clicking on the 'Trigger Word' button.", MB_OK);
        return CString();
    }
    CDatatbl& grid = GridOf(kind);
    const int rows = layer.RowCount(), columns = layer.ColumnCount();
    // The widths are the grid's, as the person left them, in whole pixels.
    if (kind != SuppletiveForms)
        layer.HeadingWidth = static_cast<int>(grid.GetColumns().GetItem(CDataGrid::HeadingColumn).GetWidth());
    layer.ColumnWidths.resize(static_cast<size_t>(columns), 0);
    for (int c = 0; c < columns && c < grid.GetColumns().GetCount(); ++c)
        layer.ColumnWidths[static_cast<size_t>(c)] = static_cast<int>(grid.GetColumns().GetItem(c).GetWidth());
    layer.Cells.assign(static_cast<size_t>(rows) * columns, CString());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // A blank around a morpheme would stand in every word made with it.
            CString typed = grid.GetCells().GetItem(r, c).GetValue().ToString();
            typed.Trim(u' ');
            const CString cell = StoredCellValue(kind, typed);
            if (const CString refused = SpelloutLayer::RefuseSeparators(cell, SpelloutLayer::TypedText::Cell);
                !refused.IsEmpty()) {
                AfxMessageBox(refused, MB_OK);
                return CString();
            }
            // A Table that selects lexical forms names one in every cell.
            if (kind == Table && ModificationKind == SelectForm && !Reduplication && AddedWordCategory == 0 &&
                CString(cell).Trim().IsEmpty()) {
                AfxMessageBox(FormatText(u"Please select a lexical form for row %i and column %i", r + 1, c + 1),
                              MB_OK);
                return CString();
            }
            // A morpheme's characters are the alphabet's: the person may
            // define one it lacks, and a cancel stops the save. Another
            // project's rule is not checked against this one's alphabet.
            const BOOL morpheme = kind == Table ? AddedWordCategory <= 0 && !Reduplication && ModificationKind != SelectForm
                                  : kind == PhraseBuilder ? c > 0
                                                          : TRUE;
            if (morpheme && Document && OtherLanguage.IsEmpty()) {
                CString proper = BeforeFirst(cell, u"(");
                proper.TrimRight(u' ');
                if (!proper.IsEmpty() && Document->CheckWordCharacters(proper) == 0)
                    return CString();
            }
            layer.Cells[static_cast<size_t>(r) * columns + c] = cell;
        }
    if (kind == PhraseBuilder && !CheckRowOutputs(layer, RuleOutputChoice == 1))
        return CString();
    const CString text = layer.Write(LayerKindOfRule(kind));
    std::vector<StoredSpelloutLayer>& layers = LayersOf(kind);
    const int current = CurrentLayerOf(kind);
    if (current >= 0 && current < static_cast<int>(layers.size())) {
        layers[current].Layer = text;
        // The box's text as it stands, its two leading blanks too: its runs
        // count them. A comment left as it was shown keeps its stored form
        // (older rows hold the text without the blanks, their runs counting
        // them all the same).
        const CString& stored = layers[current].Comment;
        const SpelloutLayerComment before = SpelloutLayerComment::Parse(stored);
        const BOOL unchanged = stored.Find(u"~$~") >= 0 && CurrentComment == before.ShownText()
            && CommentFonts.Text() == FontRuns(before.Runs).Text();
        if (!unchanged)
            layers[current].Comment = SpelloutLayerComment{CurrentComment, CommentFonts.Text()}.Stored();
    }
    m_shown[kind - Table] = layer;
    return text;
}

BOOL CSpelloutRuleDlg::CheckRowOutputs(const SpelloutLayer& layer, BOOL featureValue)
{
    for (int r = 0; r < layer.RowCount(); ++r) {
        // A row that spells out morphemes says which form (or value) it gives.
        CString output = layer.Cell(r, 0);
        if (!output.Trim().IsEmpty())
            continue;
        BOOL morphemes = FALSE;
        for (int c = 1; c < layer.ColumnCount() && !morphemes; ++c) {
            CString cell = layer.Cell(r, c);
            const int paren = cell.Find(u'(');
            if (paren >= 0)
                cell = cell.Left(paren);
            morphemes = !cell.Trim().IsEmpty();
        }
        if (!morphemes)
            continue;
        if (featureValue) {
            // A value may be chosen later: No keeps the row as it is.
            if (AfxMessageBox(FormatText(u"You haven't specified a form in Row %d. Would you like to do that now?",
                                         r + 1),
                              MB_YESNO) == IDYES)
                return FALSE;
            continue;
        }
        AfxMessageBox(FormatText(u"Please select a Lexical Form in Row %d.", r + 1), MB_OK);
        return FALSE;
    }
    return TRUE;
}

void CSpelloutRuleDlg::OnVScroll(UINT nSBCode, UINT, CScrollBar* pScrollBar)
{
    // The spin's closing notification follows the move it closes: it moves nothing.
    if (nSBCode == SB_ENDSCROLL || RuleKind < Table || RuleKind > SuppletiveForms || !pScrollBar)
        return;
    const int counter = RuleKind == Table ? IDC_SR_TABLE_COUNTER : RuleKind == PhraseBuilder
                                                                       ? IDC_SR_PB_COUNTER
                                                                       : IDC_SR_SUPPLETIVE_COUNTER;
    if (pScrollBar->GetDlgCtrlID() != counter + 1)
        return;
    auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(counter + 1));
    const int count = static_cast<int>(LayersOf(RuleKind).size());
    const int position = spin->GetPos();
    int wanted = position - 1;
    if (RuleKind != SuppletiveForms && position < 1)
        wanted = count - 1;
    else if (RuleKind == PhraseBuilder && position > count)
        wanted = 0;
    if (wanted < 0)
        wanted = 0;
    if (wanted >= count)
        wanted = count - 1;
    int& current = CurrentLayerOf(RuleKind);
    // A named layer's name is typed next: the focus waits in its box.
    const auto focusName = [this]() {
        if (RuleKind != SuppletiveForms)
            GetDlgItem(IDC_SR_LAYER_NAME)->SetFocus();
    };
    // A rule of one layer wraps onto it: the shown layer stays as it is.
    if (wanted == current) {
        ShowLayerCounter(RuleKind);
        focusName();
        return;
    }
    // The shown layer goes back into the list first; a refusal keeps it shown.
    // Another project's rule is only looked at: nothing of it is stored.
    if (DatabaseName.IsEmpty()) {
        CommentBox.GetText(CurrentComment, 1200);
        CommentFonts = EncodeRichEditFonts(CommentBox);
        if (SaveShownLayer(RuleKind).IsEmpty()) {
            ShowLayerCounter(RuleKind);
            focusName();
            return;
        }
    }
    current = wanted;
    ShowLayer(RuleKind);
    // Another layer is seen from its first row and column, with nothing of
    // the last one's chosen.
    if (RuleKind != SuppletiveForms) {
        CDatatbl& grid = GridOf(RuleKind);
        grid.GetRows().SetProp19(2, 0);
        grid.GetColumns().SetProp20(2, 0);
        ForgetChosenHeading(RuleKind);
    }
    ShowLayerComment(RuleKind);
    // The verses listed are the shown layer's.
    ShowReferencesOfKind();
    focusName();
}

void CSpelloutRuleDlg::SortSuppletiveFormsLayers()
{
    std::vector<StoredSpelloutLayer>& layers = LayersOf(SuppletiveForms);
    int& current = CurrentLayerOf(SuppletiveForms);
    // Another project's lexicon is not loaded: its order cannot be known.
    if (layers.empty() || !DatabaseName.IsEmpty() || !Document)
        return;
    // Sorted already, and neither the list nor the layers changed since.
    if (m_sortedTriggerList == TriggerList && m_sortedLayerCount == static_cast<int>(layers.size()))
        return;
    const SortedSuppletiveLayers sorted = SortSuppletiveLayers(layers, TriggerList.Left(1) == u".", [this](const CString& id) {
        return FindEntryPositionById(SyntacticCategory, id);
    });
    int shown = current;
    BOOL moved = FALSE;
    for (std::size_t k = 0; k < sorted.From.size(); ++k) {
        if (static_cast<int>(sorted.From[k]) == current)
            shown = static_cast<int>(k);
        moved = moved || sorted.From[k] != k;
    }
    if (moved) {
        layers = sorted.Layers;
        current = shown;
    }
    if (sorted.TargetWord != TriggerList) {
        TriggerList = sorted.TargetWord;
        FillTriggerCombo();
    }
    m_sortedTriggerList = TriggerList;
    m_sortedLayerCount = static_cast<int>(layers.size());
}

void CSpelloutRuleDlg::AddSuppletiveLayer()
{
    CommentBox.GetText(CurrentComment, 1200);
    CommentFonts = EncodeRichEditFonts(CommentBox);
    if (SaveSuppletiveFormsLayer().IsEmpty())
        return;
    std::vector<StoredSpelloutLayer>& layers = LayersOf(SuppletiveForms);
    if (static_cast<int>(layers.size()) >= SpelloutLayer::SuppletiveLayerLimit) {
        AfxMessageBox(u"This rule already has 999 layers.  That is the maximum size for suppletive forms rules, so you "
                      u"cannot add another layer to this rule.  Please start a new rule.",
                      MB_OK);
        return;
    }
    // The new layer is the new trigger word's: no word chosen, no layer.
    const CString before = TriggerList;
    OnTriggerWord();
    if (TriggerList == before)
        return;
    CString list = TriggerList.Left(1) == u"." ? TriggerList.Mid(1) : TriggerList;
    if (list.Right(1) == u",")
        list = list.Left(list.GetLength() - 1);
    const int comma = list.ReverseFind(u',');
    SpelloutLayer fresh = EmptyLayer(SuppletiveForms);
    fresh.TriggerEntryId = comma < 0 ? list : list.Mid(comma + 1);
    layers.push_back(StoredSpelloutLayer{fresh.Write(SpelloutLayerKind::Suppletive), CString(), CString()});
    CurrentLayerOf(SuppletiveForms) = static_cast<int>(layers.size()) - 1;
    SortSuppletiveFormsLayers();
    ShowSuppletiveFormsLayer();
    ShowLayerComment(SuppletiveForms);
    ShowSuppletiveLayerReferences();
}

void CSpelloutRuleDlg::DeleteSuppletiveLayer()
{
    std::vector<StoredSpelloutLayer>& layers = LayersOf(SuppletiveForms);
    if (layers.size() <= 1) {
        AfxMessageBox(u"There is only one layer in this rule, so you cannot delete it.", MB_OK);
        return;
    }
    if (AfxMessageBox(u"Are you certain that you want to delete the current layer?", MB_YESNO) != IDYES)
        return;
    int& current = CurrentLayerOf(SuppletiveForms);
    if (current < 0 || current >= static_cast<int>(layers.size()))
        return;
    // The layer's word leaves the trigger list with it.
    const CString trigger = SuppletiveTrigger(layers[current].Layer);
    layers.erase(layers.begin() + current);
    const BOOL excluded = TriggerList.Left(1) == u".";
    CString list = excluded ? TriggerList.Mid(1) : TriggerList;
    CString kept;
    BOOL removed = FALSE;
    for (int start = 0; start < list.GetLength();) {
        const int comma = list.Find(u',', start);
        const CString id = comma < 0 ? list.Mid(start) : list.Mid(start, comma - start);
        start = comma < 0 ? list.GetLength() : comma + 1;
        if (!removed && id == trigger) {
            removed = TRUE;
            continue;
        }
        if (!id.IsEmpty())
            kept += id + u",";
    }
    if (kept.Right(1) == u",")
        kept = kept.Left(kept.GetLength() - 1);
    TriggerList = excluded ? u"." + kept : kept;
    FillTriggerCombo();
    if (current >= static_cast<int>(layers.size()))
        current = static_cast<int>(layers.size()) - 1;
    ShowSuppletiveFormsLayer();
    ShowLayerComment(SuppletiveForms);
    ShowSuppletiveLayerReferences();
}

void CSpelloutRuleDlg::OnSelchangeTrigger()
{
    if (RuleKind != SuppletiveForms)
        return;
    const int chosen = Combo(IDC_SR_TRIGGER).GetCurSel();
    std::vector<StoredSpelloutLayer>& layers = LayersOf(SuppletiveForms);
    int& current = CurrentLayerOf(SuppletiveForms);
    if (chosen < 0 || chosen >= static_cast<int>(layers.size()) || chosen == current)
        return;
    CommentBox.GetText(CurrentComment, 1200);
    CommentFonts = EncodeRichEditFonts(CommentBox);
    if (SaveSuppletiveFormsLayer().IsEmpty()) {
        Combo(IDC_SR_TRIGGER).SetCurSel(current);
        return;
    }
    UpdateData(TRUE);
    current = chosen;
    ShowSuppletiveFormsLayer();
    ShowLayerComment(SuppletiveForms);
    ShowSuppletiveLayerReferences();
}

void CSpelloutRuleDlg::ShowLayerComment(int kind)
{
    const std::vector<StoredSpelloutLayer>& layers = LayersOf(kind);
    const int current = CurrentLayerOf(kind);
    const SpelloutLayerComment comment = current >= 0 && current < static_cast<int>(layers.size())
                                             ? SpelloutLayerComment::Parse(layers[current].Comment)
                                             : SpelloutLayerComment{};
    // A comment stored without "~$~" shows its text rather than two blanks:
    // the next save would otherwise write it back empty and lose it.
    CurrentComment = comment.ShownText();
    CommentFonts = FontRuns(comment.Runs);
    // With its target-font runs: the next save reads them back from the box.
    ShowCurrentComment();
}

// ---- morphophonemic changes --------------------------------------------------------------

void CSpelloutRuleDlg::ShowMorphemeChange()
{
    if (RuleKind != Morphophonemic)
        return;
    m_change.AffixTags = AffixListText;
    m_change.MorphemeType = MorphemeTypeIndex;
    AffixChange = m_change.AffixChange;
    StemChange = m_change.StemChanges;
    StemSpecification = m_change.StemAlphabetic;
    AffixSpecification = m_change.AffixAlphabetic;
    Epenthesis = m_change.Epenthesis;
    AffixReduplication = m_change.AffixReduplication;
    StemReduplication = m_change.StemReduplication;
    FillReduplicationCombos();
    AffixReduplicationIndex = m_change.AffixReduplicationIndex;
    StemReduplicationIndex = m_change.StemReduplicationIndex;
    CListBox& tags = *static_cast<CListBox*>(GetDlgItem(IDC_SR_AFFIX_LIST));
    tags.ResetContent();
    for (int start = 0; start < AffixListText.GetLength();) {
        const int bar = AffixListText.Find(u'|', start);
        const CString tag = bar < 0 ? AffixListText.Mid(start) : AffixListText.Mid(start, bar - start);
        if (!tag.IsEmpty())
            tags.AddString(tag);
        start = bar < 0 ? AffixListText.GetLength() : bar + 1;
    }
    for (int id : {IDC_SR_AFFIX_IN_CELLS, IDC_SR_AFFIX_OUT_CELLS, IDC_SR_STEM_IN_CELLS, IDC_SR_STEM_OUT_CELLS})
        FillCells(id);
    SetBoxText(AffixInTextEdit, m_change.AffixInText);
    SetBoxText(AffixOutTextEdit, m_change.AffixOutText);
    SetBoxText(StemInTextEdit, m_change.StemInText);
    SetBoxText(StemOutTextEdit, m_change.StemOutText);
    UpdateData(FALSE);
    ShowMorphemeChangeControls();
}

void CSpelloutRuleDlg::ShowMorphemeChangeControls()
{
    // Features go in the five cells, letters in the boxes; the new form only
    // where the affix or stem changes, a count where it reduplicates.
    const BOOL affixLetters = AffixSpecification == 1, stemLetters = StemSpecification == 1;
    Show(IDC_SR_AFFIX_IN_CELLS, !affixLetters);
    Show(IDC_SR_AFFIX_IN_TEXT, affixLetters);
    Show(IDC_SR_AFFIX_OUT_CELLS, !affixLetters && AffixChange > 0 && !Epenthesis && !AffixReduplication);
    Show(IDC_SR_AFFIX_OUT_TEXT, AffixChange > 0 && (Epenthesis || (affixLetters && !AffixReduplication)));
    Show(IDC_SR_AFFIX_REDUPLICATION_CHOICE, AffixReduplication);
    Show(IDC_SR_STEM_IN_CELLS, !stemLetters);
    Show(IDC_SR_STEM_IN_TEXT, stemLetters);
    Show(IDC_SR_STEM_OUT_CELLS, !stemLetters && StemChange > 0 && !StemReduplication);
    Show(IDC_SR_STEM_OUT_TEXT, stemLetters && StemChange > 0 && !StemReduplication);
    Show(IDC_SR_STEM_REDUPLICATION_CHOICE, StemReduplication);
    Show(IDC_SR_NEW_STEM_LABEL, StemChange > 0 && !StemReduplication);
    // Epenthesis and reduplication of the affix need a change of it.
    Enable(IDC_SR_EPENTHESIS, AffixChange == 1);
    Enable(IDC_SR_AFFIX_REDUPLICATION, AffixChange == 1);
    Enable(IDC_SR_STEM_REDUPLICATION, StemChange > 0);
    ShowAffixChangeCaptions();
}

void CSpelloutRuleDlg::OnStemChanges()
{
    UpdateData(TRUE);
    ShowMorphemeChangeControls();
}

void CSpelloutRuleDlg::OnStemDoesntChange()
{
    UpdateData(TRUE);
    StemReduplication = 0;
    UpdateData(FALSE);
    ShowMorphemeChangeControls();
}

void CSpelloutRuleDlg::OnStemSpecifyAlphabetic()
{
    UpdateData(TRUE);
    ShowMorphemeChangeControls();
}

void CSpelloutRuleDlg::OnStemSpecifyPhonetic()
{
    UpdateData(TRUE);
    ShowMorphemeChangeControls();
    FillStemChangeCells();
}

void CSpelloutRuleDlg::OnAffixSpecifyAlphabetic()
{
    UpdateData(TRUE);
    ShowMorphemeChangeControls();
}

void CSpelloutRuleDlg::OnAffixSpecifyPhonetic()
{
    UpdateData(TRUE);
    ShowMorphemeChangeControls();
    FillAffixChangeCells();
}

void CSpelloutRuleDlg::OnAffixDoesntChange()
{
    UpdateData(TRUE);
    Epenthesis = 0;
    AffixReduplication = 0;
    UpdateData(FALSE);
    ShowMorphemeChangeControls();
}

void CSpelloutRuleDlg::OnEndOfAffixChanges()
{
    UpdateData(TRUE);
    ShowMorphemeChangeControls();
    UpdateData(FALSE);
}

void CSpelloutRuleDlg::OnEntireAffixChanges()
{
    // As with an affix that does not change, there is no end of it at which
    // to insert or reduplicate; the captions follow the radio now chosen.
    OnAffixDoesntChange();
}

void CSpelloutRuleDlg::OnEpenthesis()
{
    UpdateData(TRUE);
    if (Epenthesis)
        AffixReduplication = 0;
    UpdateData(FALSE);
    ShowMorphemeChangeControls();
    if (Document)
        Document->CurrentHelpTopic = Epenthesis ? 27 : 25;
}

void CSpelloutRuleDlg::OnAffixReduplication()
{
    UpdateData(TRUE);
    if (AffixReduplication)
        Epenthesis = 0;
    UpdateData(FALSE);
    ShowMorphemeChangeControls();
    if (Document)
        Document->CurrentHelpTopic = AffixReduplication ? 26 : 25;
}

void CSpelloutRuleDlg::OnStemReduplication()
{
    UpdateData(TRUE);
    ShowMorphemeChangeControls();
    if (Document)
        Document->CurrentHelpTopic = StemReduplication ? 26 : 25;
}

void CSpelloutRuleDlg::OnSelchangeReduplication() { UpdateData(TRUE); }

BOOL CSpelloutRuleDlg::ReadMorphophonemicChange(MorphophonemicChange::Result& result)
{
    MorphophonemicChange c = m_change;
    c.MorphemeType = MorphemeTypeIndex;
    c.Category = SyntacticCategory;
    c.AffixTags = AffixListText;
    c.AffixChange = AffixChange < 0 ? 0 : AffixChange;
    c.StemChanges = StemChange < 0 ? 0 : StemChange;
    c.AffixAlphabetic = AffixSpecification < 0 ? 0 : AffixSpecification;
    c.StemAlphabetic = StemSpecification < 0 ? 0 : StemSpecification;
    c.Epenthesis = Epenthesis;
    c.AffixReduplication = AffixReduplication;
    c.StemReduplication = StemReduplication;
    c.AffixReduplicationIndex = AffixReduplicationIndex;
    c.StemReduplicationIndex = StemReduplicationIndex;
    c.AffixInText = BoxText(AffixInTextEdit);
    c.AffixOutText = BoxText(AffixOutTextEdit);
    c.StemInText = BoxText(StemInTextEdit);
    c.StemOutText = BoxText(StemOutTextEdit);
    CQM1Doc* doc = Document;
    return c.Check([doc](const CString& text) { return doc ? doc->CheckWordCharacters(text) : 1; }, result);
}
