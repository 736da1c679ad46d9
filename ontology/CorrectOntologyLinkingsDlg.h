#pragma once
// CCorrectOntologyLinkingsDlg: "Correct the Ontology Mappings" (template
// 381). Collects a block of concept rows and a shift for a repair of
// mappings that slid out of line with their concepts; the caller moves them.
#include "platform/afx.h"
#include "platform/ui.h"

class CCorrectOntologyLinkingsDlg : public CDialog {
public:
    enum { IDD = 381 };
    static constexpr int IDC_UP = 2005;
    static constexpr int IDC_DOWN = 2006;
    static constexpr int IDC_START_LABEL = 2002;
    static constexpr int IDC_START = 2008;
    static constexpr int IDC_START_SPIN = 2007;
    static constexpr int IDC_END_LABEL = 2003;
    static constexpr int IDC_END = 2009;
    static constexpr int IDC_END_SPIN = 2010;
    static constexpr int IDC_ROWS_LABEL = 2013;
    static constexpr int IDC_ROWS = 2012;
    static constexpr int IDC_ROWS_SPIN = 2011;

    explicit CCorrectOntologyLinkingsDlg(CWnd* pParent = nullptr);

    int Direction = 1;
    int StartRow = 1;
    CString StartRowText;
    int EndRow = 1;
    CString EndRowText;
    int RowsToMove = 1;
    CString RowsToMoveText;
    int MaxRow = 1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnDirection();
    afx_msg void OnKillFocusStart();
    afx_msg void OnKillFocusEnd();
    afx_msg void OnKillFocusRows();
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    DECLARE_MESSAGE_MAP()
};
