#pragma once
// CRuleCountDlg: the modal "New Rule Count" dialog (template 262). While a
// passage is generated with rule counting on, one RuleCount row per chapter
// records the running totals of transfer and descriptive rules; this dialog
// shows how many of each every chapter added, and can empty the table.
//
// The caller sets Document and runs it; nothing is returned.
#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/Datatbl.h"

class CQM1Doc;

class CRuleCountDlg : public CDialog {
public:
    enum { IDD = 262 };
    static constexpr int IDC_RULE_COUNT_GRID = 1505;
    static constexpr int IDC_CLEAR_RULE_COUNT = 1440;

    explicit CRuleCountDlg(CWnd* pParent = nullptr);
    ~CRuleCountDlg() override;

    CDatatbl Grid;
    CQM1Doc* Document = nullptr;
    // One entry per RuleCount row with a chapter: its name and the two
    // running totals as stored. They grow with the table (no row is dropped).
    CStringArray Chapters;
    CStringArray TransferCounts;
    CStringArray DescriptiveCounts;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnClearTable();
    DECLARE_MESSAGE_MAP()
};
