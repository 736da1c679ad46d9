#pragma once
// CRadioOptionsDlg: a two-way choice. The caller sets the mode, which picks
// the question and the two answers, and reads the result (0 for the first
// answer, 1 for the second) after IDOK.
#include "platform/ui.h"
#include "resources/ResourceIds.h"

class CRadioOptionsDlg : public CDialog {
public:
    enum { IDD = IDD_RADIO_OPTIONS };

    explicit CRadioOptionsDlg(CWnd* pParent = nullptr);

    int m_nChoice = 0;  // the selected answer: 0 first, 1 second
    int m_nMode = 0;    // 1 (or any but 2 and 3): issues; 2: references; 3: old verses
    int m_nResult = 0;  // the choice, set on OK

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnOption();
    // A question longer than the template's width widens the window.
    void ShowWholeCaption();
    DECLARE_MESSAGE_MAP()
};
