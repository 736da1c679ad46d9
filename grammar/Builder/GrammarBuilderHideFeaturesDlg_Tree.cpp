// The value tree of "Collapse Feature Values": the groups the collapsing
// rule forms, a value dragged onto another, undo, reset and the Delete key.
#include "grammar/Builder/GrammarBuilderHideFeaturesDlg.h"

#include "document/QM1Doc.h"
#include "grammar/Builder/FeatureCollapsing.h"
#include "shared/CategoryNames.h"

// The tree and m_entries are emptied before the checks, so a category without a name or a page
// without a document leaves both empty rather than showing the previous feature's groups.
void CGrammarBuilderHideFeaturesDlg::FillFeatureTree(int category, const CString& featureName)
{
    m_featureTree.DeleteAllItems();
    m_entries.clear();
    if (CategoryName(category).IsEmpty() || !m_pDoc)
        return;
    m_entries = FillValueTree(m_featureTree, *m_pDoc, category, featureName);
}

void CGrammarBuilderHideFeaturesDlg::OnBeginDragTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    m_drag.Begin(*this, m_featureTree, reinterpret_cast<NMTREEVIEW*>(pNMHDR)->itemNew.hItem);
}

void CGrammarBuilderHideFeaturesDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    // A running drag takes the mouse moves for itself. Otherwise a move over the dialog takes down
    // the tip, which matters in mode 1 alone.
    if (m_drag.Dragging)
        m_drag.Move(*this, m_featureTree, point);
    else if (m_mode == FeatureAdjustmentHide && m_tipShown)
        HideTip();
    CDialog::OnMouseMove(nFlags, point);
}

void CGrammarBuilderHideFeaturesDlg::OnTimer(UINT_PTR nIDEvent)
{
    // Only the drag's scroll timer is served here; a tick with another id does nothing.
    if (nIDEvent == CValueTreeDrag::ScrollTimer)
        m_drag.Tick(*this, m_featureTree);
}

void CGrammarBuilderHideFeaturesDlg::OnLButtonUp(UINT nFlags, CPoint point)
{
    // Drop stands first in the condition, so the drag is handed its end even when a later test
    // stops the store. A value dropped on itself changes no rule and causes no refresh.
    CString dragged, target;
    // A drop on the root names no value and stores nothing.
    if (m_drag.Drop(*this, m_featureTree, dragged, target) && dragged != target && m_pDoc &&
        FeatureCollapsing::StoreDrop(*m_pDoc, SelectedCategory(), SelectedFeature(), dragged, target))
        RefreshAfterRuleChange();
    CDialog::OnLButtonUp(nFlags, point);
}

void CGrammarBuilderHideFeaturesDlg::OnResetRule()
{
    if (!m_pDoc)
        return;
    // An empty rule text is how a reset is stored.
    m_pDoc->SetFeatureCollapsingRules(SelectedCategory(), SelectedFeature(), CString());
    RefreshAfterRuleChange();
}

void CGrammarBuilderHideFeaturesDlg::OnUndoLastCombination()
{
    if (!m_pDoc)
        return;
    UpdateData(TRUE);
    const int category = SelectedCategory();
    const CString feature = SelectedFeature();
    // The rule is read back from the document at each click, so repeated clicks take off one entry
    // at a time, newest first, until the rule is empty and the click does nothing.
    const CString rule = m_pDoc->GetFeatureCollapsingRules(category, feature, CString());
    if (rule.IsEmpty())
        return;
    m_pDoc->SetFeatureCollapsingRules(category, feature, FeatureCollapsing::WithoutNewestEntry(rule));
    FillFeatureTree(category, feature);
}

void CGrammarBuilderHideFeaturesDlg::OnSelChangedTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    HTREEITEM item = reinterpret_cast<NMTREEVIEW*>(pNMHDR)->itemNew.hItem;
    // The item is kept for the drag and its text for the Delete key, which works from
    // m_selectedValue and not from the tree's selection.
    m_drag.DraggedItem = item;
    if (item)
        m_selectedValue = m_featureTree.GetItemText(item);
}

void CGrammarBuilderHideFeaturesDlg::OnKeyDownTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if (reinterpret_cast<NMTVKEYDOWN*>(pNMHDR)->wVKey != VK_DELETE || m_selectedValue.IsEmpty() || !m_pDoc)
        return;
    if (m_selectedValue.Find(u',') >= 2) {
        AfxMessageBox(u"You can't delete more than one feature value at a time.  Please use the 'Reset Rule' button "
                      u"to reset this feature, and then delete one feature value at a time.");
        return;
    }
    CString question;
    question.Format(u"Are you sure you want to delete this feature value: %s", m_selectedValue.GetString());
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return;
    const int category = SelectedCategory();
    const CString feature = SelectedFeature();
    // The rule's entries naming the value go with it, so no group vanishes.
    if (FeatureCollapsing::DeleteValue(*m_pDoc, category, feature, m_selectedValue)) {
        // With the text emptied, a second press of Delete is ignored until a value is selected
        // again.
        m_selectedValue.Empty();
        FillFeatureTree(category, feature);
    }
}
