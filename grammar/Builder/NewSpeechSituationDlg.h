#pragma once
// CNewSpeechSituationDlg: "New Speech Situation" (template 370), shown by
// the speech situation search for a situation no enabled rule covers. One
// row holds the values of the situation's included features; the person
// leaves the situation to a default rule or makes a rule of the row, with
// a speech style and perhaps one source text. It stores nothing itself.
#include "grammar/Builder/TenseAspectMoodIds.h"
#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/Datatbl.h"
#include "shared/RichEdit3Ctrl.h"

class CQM1Doc;

class CNewSpeechSituationDlg : public CDialog {
public:
    explicit CNewSpeechSituationDlg(CWnd* parent = nullptr);
    enum { IDD = IDD_NEW_SPEECH_SITUATION };

    CDatatbl Grid;
    // 0 a default rule handles the situation, 1 the new rule of the row.
    int HandledBy = 0;
    CRichEdit3Ctrl TextCtrl;
    // In: the situation pattern. Out after OK: empty for a default rule,
    // else the rule's InputFeatures "~!~" OutputFeatures.
    CString Situation;
    CString Reference;
    CString VerseText;
    BOOL AddSourceTextColumn = FALSE;
    CQM1Doc* Document = nullptr;
    // Another project whose features the situation names (empty: this one).
    CString Language;

    void FillSituationGrid();
    CString BuildSpeechStyleRule();
    afx_msg void OnDefaultRule();
    afx_msg void OnNewRule();
    void OnCellChangedGrid1675(long row, long column);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    CString Flags();
    CString CellText(long column) const;
    void FitToMonitor();
};
