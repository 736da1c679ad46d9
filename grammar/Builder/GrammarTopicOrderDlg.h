#pragma once
// CGrammarTopicOrderDlg: "Order the Grammar Topics" (template 344), opened
// modally from Export Grammar Options. The topics are put in order by
// dragging them in a one-level tree; OK stores the order, Cancel drops it.
#include <memory>

#include "platform/afx.h"
#include "platform/ui.h"

class CQM1Doc;

inline constexpr UINT IDD_GRAMMAR_TOPIC_ORDER = 344;
inline constexpr int IDC_TO_TREE = 1042;

class CGrammarTopicOrderDlg : public CDialog {
public:
    explicit CGrammarTopicOrderDlg(CWnd* parent = nullptr);
    ~CGrammarTopicOrderDlg() override;

    CTreeCtrl m_TopicTree;
    CQM1Doc* m_pDoc = nullptr;
    // The Topics text being put in order: "name/key|" entries.
    CString m_Topics;
    HTREEITEM m_hDragItem = nullptr;
    BOOL m_bDragging = FALSE;
    HTREEITEM m_hDropTarget = nullptr;
    CImageList m_TreeImages;

    void FillTopicTree();
    // Topics with the entry named `dragged` moved onto the one named
    // `target`: after it when it came from above, before it otherwise. The
    // text unchanged when either is missing or both are the same entry.
    static CString MoveTopic(const CString& topics, const CString& dragged, const CString& target);

    afx_msg void OnBeginDragTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<CImageList> m_dragImage;
    // -1 scrolling up, 1 down, 0 not at all, while a drag holds the pointer
    // in one of the tree's bands.
    int m_scroll = 0;
    void EndDragging();
};

// The opener table's GrammarTopicOrder: the dialog, modal, In.doc.
void RegisterGrammarTopicOrderWindow();
