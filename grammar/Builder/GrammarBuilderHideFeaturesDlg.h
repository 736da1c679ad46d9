#pragma once
// CGrammarBuilderHideFeaturesDlg: "Feature Adjustment Rules" (template 302),
// modeless. Three modes, each a button along the top: 1 hides source
// features (the grid), 2 combines a feature's values by dragging them in
// a tree (the collapsing rule), 3 adds the prepared features (the grid).
// Every change is stored at once; closing posts WM_USER+30 to the owner,
// which destroys the window and keeps the object.
//   GrammarBuilderHideFeaturesDlg.cpp       opening, modes, the grids, the tip
//   GrammarBuilderHideFeaturesDlg_Tree.cpp  the value tree: fill, drag, undo, reset, delete
#include <vector>

#include "grammar/Builder/FeatureAdjustmentIds.h"
#include "grammar/Builder/ValueTreeDrag.h"
#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/Datatbl.h"
#include "shared/RichEdit3Ctrl.h"

class CQM1Doc;

enum FeatureAdjustmentMode { FeatureAdjustmentNone = 0, FeatureAdjustmentHide = 1, FeatureAdjustmentCollapse = 2,
                             FeatureAdjustmentAdd = 3 };

class CGrammarBuilderHideFeaturesDlg : public CDialog {
public:
    explicit CGrammarBuilderHideFeaturesDlg(CWnd* owner = nullptr);
    ~CGrammarBuilderHideFeaturesDlg() override;
    enum { IDD = IDD_HIDE_FEATURES };

    BOOL Create();

    CBitmapButton m_undoButton;       // 1717
    CButton m_resetRuleButton;        // 1680
    CButton m_removeButton;           // 1682
    CButton m_addNewFeaturesButton;   // 1678
    CTreeCtrl m_featureTree;          // 1677
    CButton m_addValueButton;         // 1679
    CComboBox m_categoryList;         // 1002
    CComboBox m_featureList;          // 1037
    CButton m_collapseButton;         // 1674
    CButton m_hideButton;             // 1673
    CDatatbl m_grid;                  // 1675
    int m_featureIndex = -1;
    int m_categoryIndex = -1;
    CButton m_closeButton;
    CQM1Doc* m_pDoc = nullptr;
    FeatureAdjustmentMode m_mode = FeatureAdjustmentNone;
    CString m_selectedValue;
    // The tree's groups as last filled.
    std::vector<CString> m_entries;
    BOOL m_tipShown = FALSE;
    CRichEdit3Ctrl m_tip;
    CWnd* m_owner = nullptr;
    CValueTreeDrag m_drag;
    CImageList m_treeImages;
    // The category of each row of mode 1, by row.
    std::vector<int> m_rowCategories;

    // The category code of a position of the category list (1-8, 101-105).
    static int CategoryCode(int position);
    int SelectedCategory() const;
    CString SelectedFeature() const;

    void ShowControlsForMode();
    void UpdateDefaultRuleButton();
    void FillFeatureTree(int category, const CString& featureName);
    void HideTip();
    // The feature's position among all its category's source features
    // (hidden ones counted) for the selected feature.
    int SelectedFeaturePosition();
    // The refresh after a change of the rule: the tree, the preset button,
    // the selection.
    void RefreshAfterRuleChange();
    // "Add New Features": each row's tick from its rule's stored Status.
    void ShowPreparedTicks();

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;

    afx_msg void OnHideFeatures();
    afx_msg void OnCollapseFeatureValues();
    afx_msg void OnAddNewFeatures();
    afx_msg void OnSelChangeCategory();
    afx_msg void OnSelChangeFeature();
    afx_msg void OnAddNewFeatureValue();
    afx_msg void OnRemove();
    afx_msg void OnDefaultCollapsingRule();
    afx_msg void OnFeatureSet();
    afx_msg void OnResetRule();
    afx_msg void OnUndoLastCombination();
    afx_msg void OnBeginDragTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnSelChangedTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnKeyDownTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    void OnGridCellChanged(long row, long column);
    void OnGridEditCell(short button, long row, long column, long shift, long* cancel);
    void OnGridBeforeEdit(long row, long column, long* cancel);
    void OnGridMouseMove(short button, short shift, long x, long y);

protected:
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()
};
