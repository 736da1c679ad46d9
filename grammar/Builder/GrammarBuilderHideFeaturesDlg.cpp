/*
 * Lets the user hide features, combine their values or add prepared features, in one dialog that
 * switches between three modes. The mode buttons' handlers set m_mode and fill the controls:
 * hiding and adding share the grid, while combining uses two combo boxes and a tree. Grid events
 * are interpreted by m_mode, so it has to agree with what the grid holds. Changes go to the
 * document as they are made, and the view is then read again from there. The dialog is modeless
 * and reports its closing to the owner window by a posted message.
 */
#include "grammar/Builder/GrammarBuilderHideFeaturesDlg.h"

#include <algorithm>

#include "docshared/SemanticDomainNamesDlg.h"
#include "document/QM1Doc.h"
#include "grammar/Builder/FeatureCollapsing.h"
#include "grammar/Builder/PreparedFeatures.h"
#include "openers/WindowOpeners.h"
#include "shared/FeatureValuesTip.h"

BEGIN_MESSAGE_MAP(CGrammarBuilderHideFeaturesDlg, CDialog)
    ON_BN_CLICKED(IDC_FA_HIDE_FEATURES, &CGrammarBuilderHideFeaturesDlg::OnHideFeatures)
    ON_BN_CLICKED(IDC_FA_COLLAPSE_VALUES, &CGrammarBuilderHideFeaturesDlg::OnCollapseFeatureValues)
    ON_BN_CLICKED(IDC_FA_ADD_NEW_FEATURES, &CGrammarBuilderHideFeaturesDlg::OnAddNewFeatures)
    ON_CBN_SELCHANGE(IDC_FA_CATEGORY, &CGrammarBuilderHideFeaturesDlg::OnSelChangeCategory)
    ON_CBN_SELCHANGE(IDC_FA_FEATURE, &CGrammarBuilderHideFeaturesDlg::OnSelChangeFeature)
    ON_BN_CLICKED(IDC_FA_ADD_VALUE, &CGrammarBuilderHideFeaturesDlg::OnAddNewFeatureValue)
    ON_BN_CLICKED(IDC_FA_REMOVE, &CGrammarBuilderHideFeaturesDlg::OnRemove)
    ON_BN_CLICKED(IDC_FA_DEFAULT_RULE, &CGrammarBuilderHideFeaturesDlg::OnDefaultCollapsingRule)
    ON_BN_CLICKED(IDC_FA_FEATURE_SET, &CGrammarBuilderHideFeaturesDlg::OnFeatureSet)
    ON_BN_CLICKED(IDC_FA_RESET_RULE, &CGrammarBuilderHideFeaturesDlg::OnResetRule)
    ON_BN_CLICKED(IDC_FA_UNDO, &CGrammarBuilderHideFeaturesDlg::OnUndoLastCombination)
    ON_NOTIFY(TVN_BEGINDRAG, IDC_FA_TREE, &CGrammarBuilderHideFeaturesDlg::OnBeginDragTree)
    ON_NOTIFY(TVN_SELCHANGED, IDC_FA_TREE, &CGrammarBuilderHideFeaturesDlg::OnSelChangedTree)
    ON_NOTIFY(TVN_KEYDOWN, IDC_FA_TREE, &CGrammarBuilderHideFeaturesDlg::OnKeyDownTree)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_TIMER()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CGrammarBuilderHideFeaturesDlg, CDialog)
    ON_EVENT(CGrammarBuilderHideFeaturesDlg, IDC_FA_GRID, 6, OnGridCellChanged, VTS_I4 VTS_I4)
    ON_EVENT(CGrammarBuilderHideFeaturesDlg, IDC_FA_GRID, 50, OnGridEditCell, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CGrammarBuilderHideFeaturesDlg, IDC_FA_GRID, -606, OnGridMouseMove, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CGrammarBuilderHideFeaturesDlg, IDC_FA_GRID, 38, OnGridBeforeEdit, VTS_I4 VTS_I4 VTS_PI4)
END_EVENTSINK_MAP()

namespace {

// This order is shared by the hide grid and the category combo box. CategoryCode turns a combo
// position back into a code, so the box must be filled in the same order.
constexpr int kCategoryCodes[] = {1, 2, 3, 4, 5, 6, 7, 8, 101, 102, 103, 104, 105};
constexpr int kHelpTopic = 85;
constexpr int kValuesShown = 490;
constexpr COLORREF kTipBackground = RGB(254, 254, 224);
constexpr int kTipWidth = 700, kTipMaxWidth = 660;

}  // namespace

CGrammarBuilderHideFeaturesDlg::CGrammarBuilderHideFeaturesDlg(CWnd* owner) : m_owner(owner) {}

CGrammarBuilderHideFeaturesDlg::~CGrammarBuilderHideFeaturesDlg() = default;

// The dialog gets no parent window; m_owner is used just for the message at closing. OnInitDialog
// runs inside this call, so m_pDoc has to be set beforehand for the first view to be filled.
BOOL CGrammarBuilderHideFeaturesDlg::Create()
{
    return CDialog::Create(IDD, nullptr);
}

// Position 8 gives 101, the first code after the gap. Positions outside 0 to 12, such as the -1 of
// an empty selection, give 0.
int CGrammarBuilderHideFeaturesDlg::CategoryCode(int position)
{
    return position >= 0 && position < static_cast<int>(std::size(kCategoryCodes)) ? kCategoryCodes[position] : 0;
}

// Asks the combo box itself while its window exists, so the answer is current even before
// UpdateData has copied the selection to m_categoryIndex.
int CGrammarBuilderHideFeaturesDlg::SelectedCategory() const
{
    return CategoryCode(m_categoryList.GetSafeHwnd() ? m_categoryList.GetCurSel() : m_categoryIndex);
}

// Returns an empty string when nothing is selected or the box has no window. The handlers that
// change a feature's values test for that before they go on.
CString CGrammarBuilderHideFeaturesDlg::SelectedFeature() const
{
    CString name;
    const int at = m_featureList.GetSafeHwnd() ? m_featureList.GetCurSel() : CB_ERR;
    if (at != CB_ERR)
        m_featureList.GetLBText(at, name);
    return name;
}

void CGrammarBuilderHideFeaturesDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDCANCEL, m_closeButton);
    DDX_Control(pDX, IDC_FA_UNDO, m_undoButton);
    DDX_Control(pDX, IDC_FA_RESET_RULE, m_resetRuleButton);
    DDX_Control(pDX, IDC_FA_REMOVE, m_removeButton);
    DDX_Control(pDX, IDC_FA_ADD_NEW_FEATURES, m_addNewFeaturesButton);
    DDX_Control(pDX, IDC_FA_TREE, m_featureTree);
    DDX_Control(pDX, IDC_FA_ADD_VALUE, m_addValueButton);
    DDX_Control(pDX, IDC_FA_CATEGORY, m_categoryList);
    DDX_Control(pDX, IDC_FA_FEATURE, m_featureList);
    DDX_Control(pDX, IDC_FA_COLLAPSE_VALUES, m_collapseButton);
    DDX_Control(pDX, IDC_FA_HIDE_FEATURES, m_hideButton);
    DDX_Control(pDX, IDC_FA_GRID, m_grid);
    DDX_CBIndex(pDX, IDC_FA_FEATURE, m_featureIndex);
    DDX_CBIndex(pDX, IDC_FA_CATEGORY, m_categoryIndex);
}

BOOL CGrammarBuilderHideFeaturesDlg::OnInitDialog()
{
    CenterWindow();
    CDialog::OnInitDialog();
    m_entries.clear();
    // Without this reset, a dialog created a second time could still be in hide mode, and
    // OnHideFeatures would return before filling the new grid.
    m_mode = FeatureAdjustmentNone;
    m_featureIndex = m_categoryIndex = -1;
    OnHideFeatures();

    // The tip object may still hold a window from an earlier creation, and an object with a window
    // attached can't be created again.
    if (m_tip.GetSafeHwnd())
        m_tip.DestroyWindow();
    m_tip.Create(WS_CHILD | WS_BORDER | ES_MULTILINE | ES_READONLY, CRect(1, 1, 2, 2), this, 1);
    CHARFORMAT format;
    format.dwMask = CFM_FACE | CFM_BOLD;
    // With CFM_BOLD in the mask and no effect set, bold is turned off rather than left as it was.
    format.dwEffects = 0;
    const CString face = u"Arial";
    // The added 1 copies the terminating null too: six characters for the five letters of "Arial".
    std::copy(face.GetString(), face.GetString() + face.GetLength() + 1, format.szFaceName);
    m_tip.SetDefaultCharFormat(format);
    // FALSE makes the control take the given colour instead of the system's window colour.
    m_tip.SetBackgroundColor(FALSE, kTipBackground);
    m_tipShown = FALSE;

    SetUpValueTree(m_undoButton, m_featureTree, m_treeImages);
    m_drag = CValueTreeDrag{};
    if (m_pDoc)
        m_pDoc->CurrentHelpTopic = kHelpTopic;
    return TRUE;
}

void CGrammarBuilderHideFeaturesDlg::ShowControlsForMode()
{
    static constexpr int collapseControls[] = {IDC_FA_CATEGORY_LABEL, IDC_FA_CATEGORY, IDC_FA_FEATURE_LABEL,
        IDC_FA_FEATURE, IDC_FA_ADD_VALUE, IDC_FA_RESET_RULE, IDC_FA_UNDO, IDC_FA_REMOVE, IDC_FA_TREE};
    // Before a mode is chosen, the controls keep the visibility the template gave them.
    if (m_mode != FeatureAdjustmentHide && m_mode != FeatureAdjustmentAdd && m_mode != FeatureAdjustmentCollapse)
        return;
    const BOOL collapse = m_mode == FeatureAdjustmentCollapse;
    for (int id : collapseControls)
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(collapse ? SW_SHOW : SW_HIDE);
    if (CWnd* set = GetDlgItem(IDC_FA_FEATURE_SET))
        set->ShowWindow(collapse ? SW_SHOW : SW_HIDE);
    m_grid.ShowWindow(collapse ? SW_HIDE : SW_SHOW);
    // The default rule button is only hidden here. Whether it appears in collapse mode depends on
    // the selected feature, so UpdateDefaultRuleButton decides that later.
    if (!collapse) {
        for (int id : {IDC_FA_DEFAULT_RULE, IDC_FA_DEFAULT_RULE_LABEL})
            if (CWnd* control = GetDlgItem(id))
                control->ShowWindow(SW_HIDE);
    }
}

namespace {

// The tick column and the read-only text columns of modes 1 and 3.
void ResetGridSettings(CDatatbl& grid)
{
    grid.GetColumns().SetProp20(2, 0);
    grid.GetRows().SetProp19(2, 0);
    CDatatblColumn tick = grid.GetColumns().GetItem(0);
    tick.SetWidth(24);
    tick.SetProp20(1);
    grid.GetColumns().GetItem(1).SetWidth(100);
    grid.GetColumns().GetItem(2).SetWidth(170);
    grid.GetColumns().GetItem(3).SetWidth(320);
}

// SetState changes just the look of a button and sends no click. A button springs back after a
// real click, so the handlers set the three looks again on each press.
void SetButtonsPushed(CButton& pushed, CButton& other1, CButton& other2)
{
    pushed.SetState(TRUE);
    other1.SetState(FALSE);
    other2.SetState(FALSE);
}

}  // namespace

void CGrammarBuilderHideFeaturesDlg::OnHideFeatures()
{
    // Both calls come before the mode test, so pressing the button of the current mode restores
    // the column widths and the pushed look without filling the grid again.
    ResetGridSettings(m_grid);
    SetButtonsPushed(m_hideButton, m_collapseButton, m_addNewFeaturesButton);
    if (m_mode == FeatureAdjustmentHide || !m_pDoc)
        return;
    m_mode = FeatureAdjustmentHide;
    ShowControlsForMode();
    SetDlgItemText(IDC_FA_EXPLANATION,
        u"Select the Features that you want to Hide because they're irrelevant to your language.");
    CQM1Doc& doc = *m_pDoc;
    m_grid.GetRows().RemoveAll();
    // A starting size, so that rows need not be added one by one from the beginning. The loop adds
    // rows beyond 100 and the count is cut to the rows used at the end.
    m_grid.GetRows().SetCount(100);
    doc.ShowWaitCursor();
    // Holds the category code for each grid row, in row order. Names shown in the grid can't
    // replace it, so it must be rebuilt together with the rows.
    m_rowCategories.clear();
    long row = 0;
    for (int category : kCategoryCodes) {
        const CString categoryName = doc.GetCategoryName(category);
        const int count = doc.GetFeatureCount(category, FALSE, CString());
        // Feature positions count from 1 and include hidden features, which are listed here with
        // their tick on.
        for (int position = 1; position <= count; ++position) {
            const CString name = doc.GetFeatureName(category, position, FALSE, CString());
            // The spares and whatever follows them are kept for prepared features.
            if (name.Left(5) == u"Spare")
                break;
            if (row >= m_grid.GetRows().GetCount())
                m_grid.GetRows().SetCount(row + 1);
            CDatatblCells cells = m_grid.GetCells();
            cells.GetItem(row, 0).SetValue(doc.IsSourceFeatureHidden(category, name) ? u"1" : u"0");
            cells.GetItem(row, 1).SetValue(categoryName);
            cells.GetItem(row, 2).SetValue(name);
            cells.GetItem(row, 3).SetValue(FeatureValueNames(doc.LookupFeatureValues(category, name, FALSE, CString()), kValuesShown));
            // Added after the row's cells are set. A change reported while they are being written
            // finds the row beyond the end of m_rowCategories, and OnGridCellChanged ignores it.
            m_rowCategories.push_back(category);
            ++row;
        }
    }
    m_grid.GetRows().SetCount(row);
    doc.ShowArrowCursor();
}

// The rows come from the fixed PreparedFeatures table rather than from the document; the document
// supplies just the ticks. Row r stands for rule r + 1 of the prepared rule group, so the rows
// must stay in table order.
void CGrammarBuilderHideFeaturesDlg::OnAddNewFeatures()
{
    ResetGridSettings(m_grid);
    SetButtonsPushed(m_addNewFeaturesButton, m_collapseButton, m_hideButton);
    if (m_mode == FeatureAdjustmentAdd || !m_pDoc)
        return;
    m_mode = FeatureAdjustmentAdd;
    HideTip();
    ShowControlsForMode();
    SetDlgItemText(IDC_FA_EXPLANATION, u"Select the features you want to add.");
    m_grid.GetRows().RemoveAll();
    m_grid.GetRows().SetCount(PreparedFeatures::RowCount);
    for (int r = 0; r < PreparedFeatures::RowCount; ++r) {
        const PreparedFeatures::Row& shown = PreparedFeatures::RowAt(r);
        CDatatblCells cells = m_grid.GetCells();
        cells.GetItem(r, 1).SetValue(shown.category);
        cells.GetItem(r, 2).SetValue(shown.featureName);
        cells.GetItem(r, 3).SetValue(shown.values);
    }
    ShowPreparedTicks();
}

// Writes the tick of every prepared row, not just the one clicked. It uses m_pDoc unchecked, so
// callers test it first.
void CGrammarBuilderHideFeaturesDlg::ShowPreparedTicks()
{
    CDatatblCells cells = m_grid.GetCells();
    for (int r = 0; r < PreparedFeatures::RowCount; ++r)
        cells.GetItem(r, 0).SetValue(PreparedFeatures::IsOn(*m_pDoc, r) ? u"1" : u"0");
}

// Only column 0 can change anything. The meaning of a tick depends on the mode: hidden in hide
// mode, added in add mode.
void CGrammarBuilderHideFeaturesDlg::OnGridCellChanged(long row, long column)
{
    if (!m_pDoc || column != 0 || row < 0)
        return;
    CDatatblCells cells = m_grid.GetCells();
    const BOOL ticked = cells.GetItem(row, 0).GetValue().ToString() == u"1";
    if (m_mode == FeatureAdjustmentHide) {
        if (row >= static_cast<long>(m_rowCategories.size()))
            return;
        // The row's own category: two categories may share a display name.
        m_pDoc->SetSourceFeatureHidden(m_rowCategories[static_cast<std::size_t>(row)],
            cells.GetItem(row, 2).GetValue().ToString(), ticked);
    } else if (m_mode == FeatureAdjustmentAdd && row < PreparedFeatures::RowCount) {
        const int r = static_cast<int>(row);
        // Only turning a tick on needs the rule to exist. For a missing one the message gives its
        // number counted from 1, so row 0 is reported as rule 1, and nothing is written.
        if (ticked && !PreparedFeatures::HasRule(*m_pDoc, r)) {
            CString message;
            message.Format(u"This project's Text Preprocessors rules have no rule %d, which \"%s\" needs, so this "
                           u"feature cannot be added.",
                           r + 1, PreparedFeatures::RowAt(r).featureName);
            AfxMessageBox(message);
        } else {
            PreparedFeatures::SetTicked(*m_pDoc, r, ticked);
        }
        // Every tick shows the rule's stored Status, whatever was written.
        ShowPreparedTicks();
    }
}

void CGrammarBuilderHideFeaturesDlg::OnGridBeforeEdit(long, long, long* cancel)
{
    // The rows name stored features and rules: only their ticks change.
    if (cancel)
        *cancel = TRUE;
}

// In add mode, a click on the values column opens the rule behind the row; the other columns and
// modes ignore it. Rules count from 1, so row 4 opens rule 5.
void CGrammarBuilderHideFeaturesDlg::OnGridEditCell(short, long row, long column, long, long*)
{
    if (m_mode != FeatureAdjustmentAdd || column != 3 || row < 0 || row >= PreparedFeatures::RowCount || !m_pDoc)
        return;
    OpenerInputs in;
    in.doc = m_pDoc;
    in.ruleType = 3;
    in.kind = 1;
    in.category = 1;
    in.groupName = PreparedFeatures::RuleGroup;
    in.rule = static_cast<int>(row) + 1;
    in.projectSide = 1;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::RestructuringRule, in, out, this);
}

void CGrammarBuilderHideFeaturesDlg::OnCollapseFeatureValues()
{
    SetButtonsPushed(m_collapseButton, m_hideButton, m_addNewFeaturesButton);
    if (m_mode == FeatureAdjustmentCollapse || !m_pDoc)
        return;
    m_mode = FeatureAdjustmentCollapse;
    HideTip();
    ShowControlsForMode();
    m_drag.Dragging = FALSE;
    SetDlgItemText(IDC_FA_EXPLANATION, u"Drag a feature value to combine it with another feature value.");
    // The mode can be entered repeatedly, and without this the categories would be listed again
    // after the old ones.
    m_categoryList.ResetContent();
    for (int category : kCategoryCodes)
        m_categoryList.AddString(m_pDoc->GetCategoryName(category));
    m_categoryIndex = 0;
    UpdateData(FALSE);
    // Setting the selection through UpdateData sends no CBN_SELCHANGE, so the handler is called
    // directly. It fills the feature list, and that in turn fills the tree.
    OnSelChangeCategory();
}

void CGrammarBuilderHideFeaturesDlg::OnSelChangeCategory()
{
    if (!m_pDoc)
        return;
    // Copies the new selection into m_categoryIndex, which CategoryCode reads below.
    UpdateData(TRUE);
    m_featureList.ResetContent();
    m_pDoc->ShowWaitCursor();
    const int category = CategoryCode(m_categoryIndex);
    const int count = m_pDoc->GetFeatureCount(category, FALSE, CString());
    for (int position = 1; position <= count; ++position) {
        const CString name = m_pDoc->GetFeatureName(category, position, FALSE, CString());
        // Hidden features are left out, so a position in this list can be lower than the feature's
        // position in the document. SelectedFeaturePosition converts between them.
        if (!m_pDoc->IsSourceFeatureHidden(category, name))
            m_featureList.AddString(name);
    }
    // When the category has no visible feature the index is -1. SelectedFeature then returns an
    // empty name, and adding or removing values does nothing.
    m_featureIndex = m_featureList.GetCount() > 0 ? 0 : -1;
    UpdateData(FALSE);
    OnSelChangeFeature();
    m_pDoc->ShowArrowCursor();
}

void CGrammarBuilderHideFeaturesDlg::OnSelChangeFeature()
{
    // Brings m_featureIndex up to date. SelectedFeaturePosition depends on that member and does
    // not ask the combo box.
    UpdateData(TRUE);
    FillFeatureTree(SelectedCategory(), SelectedFeature());
    UpdateDefaultRuleButton();
    // The remembered value belonged to the tree that has just been replaced.
    m_selectedValue.Empty();
}

void CGrammarBuilderHideFeaturesDlg::RefreshAfterRuleChange()
{
    FillFeatureTree(SelectedCategory(), SelectedFeature());
    UpdateDefaultRuleButton();
    m_selectedValue.Empty();
}

// A preset without a caption means that the feature has no default rule; the button and its label
// are then hidden together. Outside collapse mode they are hidden as well.
void CGrammarBuilderHideFeaturesDlg::UpdateDefaultRuleButton()
{
    const FeatureCollapsing::Preset preset = FeatureCollapsing::DefaultRule(SelectedCategory(), SelectedFeature());
    const int show = m_mode == FeatureAdjustmentCollapse && !preset.caption.IsEmpty() ? SW_SHOW : SW_HIDE;
    if (show == SW_SHOW)
        SetDlgItemText(IDC_FA_DEFAULT_RULE, preset.caption);
    for (int id : {IDC_FA_DEFAULT_RULE, IDC_FA_DEFAULT_RULE_LABEL})
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(show);
}

void CGrammarBuilderHideFeaturesDlg::OnDefaultCollapsingRule()
{
    // The tree is rebuilt only when ApplyDefaultRule reports that it did something.
    if (m_pDoc && FeatureCollapsing::ApplyDefaultRule(*m_pDoc, SelectedCategory(), SelectedFeature()))
        RefreshAfterRuleChange();
}

void CGrammarBuilderHideFeaturesDlg::OnAddNewFeatureValue()
{
    if (!m_pDoc)
        return;
    const int category = SelectedCategory();
    const CString feature = SelectedFeature();
    // Stops before the input window opens, since without a feature there is nothing to add a value
    // to.
    if (feature.IsEmpty())
        return;
    OpenerInputs in;
    in.doc = m_pDoc;
    in.mode = 27;
    in.fontName = u"Arial";
    OpenerResults out;
    // Closing the window without OK, or with no text entered, leaves the feature as it was.
    if (CWindowOpeners::RunModal(OpenerWindow::NewWord, in, out, this) != IDOK || out.resultText.IsEmpty())
        return;
    if (FeatureCollapsing::AddValue(*m_pDoc, category, feature, out.resultText, FALSE))
        OnSelChangeFeature();
}

// Turns the position in the visible list into the document's position, counted from 1, by moving
// one further for each hidden feature on the way. With A, hidden B and C, choosing C gives index 1
// and k = 2; B raises k to 3, C is not hidden, and 3 is returned.
int CGrammarBuilderHideFeaturesDlg::SelectedFeaturePosition()
{
    const int category = SelectedCategory();
    int k = m_featureIndex + 1;
    // k grows inside the loop, so the test has to read it afresh each time; that way hidden
    // features directly before the selected one are counted too.
    for (int j = 1; j <= k && j <= m_pDoc->GetFeatureCount(category, FALSE, CString()); ++j)
        if (m_pDoc->IsSourceFeatureHidden(category, m_pDoc->GetFeatureName(category, j, FALSE, CString())))
            ++k;
    return k;
}

// Lets the user pick values in a second dialog and takes their entries out of the feature's
// collapsing rule. The rule is edited as a local string and stored once at the end, so cancelling
// the picker changes nothing.
void CGrammarBuilderHideFeaturesDlg::OnRemove()
{
    if (!m_pDoc)
        return;
    UpdateData(TRUE);
    const int category = SelectedCategory();
    const CString feature = SelectedFeature();
    if (feature.IsEmpty())
        return;
    // The picker and GetFeatureValueCode go by the feature's position, while the collapsing rule
    // is read and stored by its name, so both are needed.
    const int position = SelectedFeaturePosition();
    CSemanticDomainNamesDlg picker(this);
    picker.Document = m_pDoc;
    picker.Mode = 12;
    picker.Category = category;
    picker.FeatureIndex = position;
    if (picker.DoModal() != IDOK)
        return;
    CString rule = m_pDoc->GetFeatureCollapsingRules(category, feature, CString());
    CString rest = picker.Selection;
    // The picker returns the chosen names joined by bars: "a|b" is handled as "a" and then "b".
    // Empty pieces are skipped.
    while (!rest.IsEmpty()) {
        const int bar = rest.Find(u'|');
        const CString name = bar < 0 ? rest : rest.Left(bar);
        rest = bar < 0 ? CString() : rest.Mid(bar + 1);
        if (name.IsEmpty())
            continue;
        const TCHAR code = m_pDoc->GetFeatureValueCode(category, position, name, FALSE);
        // The first entry that moved the value goes.
        const int at = rule.Find(CString(static_cast<char16_t>(code)) + u",");
        // An entry is three characters: two codes and a comma, the moved value's code being the
        // second. In "XA,YB," the search for "B," finds 4, and deleting 3 characters from 3 leaves
        // "XA,". A match at 0 would have no first code before it, hence the test for at least 1.
        if (code != u'-' && at >= 1)
            rule.Delete(at - 1, 3);
    }
    m_pDoc->SetFeatureCollapsingRules(category, feature, rule);
    FillFeatureTree(category, feature);
}

void CGrammarBuilderHideFeaturesDlg::OnFeatureSet()
{
    if (!m_pDoc)
        return;
    OpenerInputs in;
    in.doc = m_pDoc;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::FeatureSet, in, out, this);
    // The view is read again however the window was closed, because the result of RunModal is not
    // looked at.
    OnSelChangeFeature();
}

// Replaces the base handler without calling it, because EndDialog would only hide a modeless
// dialog and not destroy its window.
void CGrammarBuilderHideFeaturesDlg::OnCancel()
{
    // A drag or its scroll timer may still be running, and both are stopped before the window can
    // go away.
    m_drag.End(*this, m_featureTree);
    KillTimer(CValueTreeDrag::ScrollTimer);
    UpdateData(TRUE);
    if (m_owner)
        m_owner->PostMessage(WM_HIDE_FEATURES_CLOSED, 2, 0);
    else
        DestroyWindow();
}

void CGrammarBuilderHideFeaturesDlg::HideTip()
{
    HideFeatureValuesTip(m_tip, m_grid);
    m_tipShown = FALSE;
}

void CGrammarBuilderHideFeaturesDlg::OnGridMouseMove(short, short, long x, long y)
{
    // The last cell looked at, shared by every instance.
    static CRect cell(0, 0, 0, 0);
    const CPoint point(static_cast<int>(x), static_cast<int>(y));
    // While the pointer stays in the cell found last, the tip is left as it is. The starting
    // rectangle is empty and the comparisons are strict, so the first move always gets through.
    if (point.x > cell.left && point.x < cell.right && point.y > cell.top && point.y < cell.bottom)
        return;
    if (m_tipShown)
        HideTip();
    if (!m_tip.GetSafeHwnd())
        return;
    // Also receives the cell's rectangle in the static variable, which both the test above and the
    // placing below rely on.
    const long row = FeatureGridRowAt(m_grid, 3, 2, point, cell);
    if (row < 0)
        return;
    const CString text = m_grid.GetCells().GetItem(row, 3).GetValue().ToString();
    if (text.IsEmpty())
        return;
    CRect grid;
    m_grid.GetWindowRect(&grid);
    // The cell is measured from the grid's corner, but the tip is a child of the dialog. The
    // grid's place in the dialog's client area is therefore added to the cell's edges.
    ScreenToClient(&grid);
    const FeatureValuesTip tip = WrapFeatureValuesTip(m_tip, text, kTipWidth, kTipMaxWidth);
    const int cellLeft = grid.left + cell.left, cellBottom = grid.top + cell.bottom;
    // Starts 20 pixels left of the cell unless the tip would pass 700. A cell at 320 with a tip
    // 660 wide gives 300 + 660, which is too far, then 320 - 660 + 100 = -240, which is raised to
    // 10.
    int x0 = cellLeft - 20;
    if (x0 + tip.width > kTipWidth)
        x0 = cellLeft - tip.width + 100;
    x0 = std::max(x0, 10);
    // The tip's lower edge ends 30 pixels below the cell, so a tall tip grows upwards. If that
    // would put its top above 10, it starts at 10 and reaches further down instead.
    const int y0 = std::max(cellBottom + 30 - tip.height, 10);
    m_tip.MoveWindow(x0, y0, tip.width, tip.height);
    m_tip.SetSel(0, -1);
    m_tip.SetTextEx(tip.text.GetString(), 1200, ST_DEFAULT);
    m_tip.ShowWindow(SW_SHOW);
    m_tipShown = TRUE;
}
