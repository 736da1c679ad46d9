#pragma once
// CGrammarBuilderSpeechStylesDlg: "Styles of Direct Speech" (template 332),
// modeless. The linguist adds the styles (values of the clause feature
// "Direct Speech Style") and drags each speech situation (a value of
// "Direct Quote 1" to "Direct Quote 3") onto the style it is spoken in; each
// drop appends "style, quote digit, situation," to the style feature's
// collapsing rule. Closing posts WM_USER+31 to the owner.
#include <vector>

#include "grammar/Builder/FeatureAdjustmentIds.h"
#include "grammar/Builder/ValueTreeDrag.h"
#include "platform/afx.h"
#include "platform/ui.h"

class CQM1Doc;

class CGrammarBuilderSpeechStylesDlg : public CDialog {
public:
    explicit CGrammarBuilderSpeechStylesDlg(CWnd* owner = nullptr);
    ~CGrammarBuilderSpeechStylesDlg() override;
    enum { IDD = IDD_SPEECH_STYLES };
    static constexpr int Category = 105;

    BOOL Create();

    CTreeCtrl m_featureTree;          // 1677
    CBitmapButton m_undoButton;       // 1717
    CButton m_resetRuleButton;        // 1680
    CButton m_addStyleButton;         // 1679
    CButton m_closeButton;
    CQM1Doc* m_pDoc = nullptr;
    std::vector<CString> m_entries;
    CWnd* m_owner = nullptr;
    CValueTreeDrag m_drag;
    CImageList m_treeImages;

    void FillFeatureTree(int category, const CString& featureName);
    // The drop of the item called `dragged` on the one called `target`:
    // stores the assignment, or says why not. FALSE when nothing was stored.
    BOOL AssignSituation(const CString& dragged, const CString& target);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;

    afx_msg void OnAddNewStyle();
    afx_msg void OnResetRule();
    afx_msg void OnUndoLastCombination();
    afx_msg void OnBeginDragTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);

protected:
    DECLARE_MESSAGE_MAP()
};
