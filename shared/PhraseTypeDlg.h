#pragma once
// CPhraseTypeDlg: "Select a Phrase Type". The clicked button stays pressed so
// the choice shows; after IDOK m_nPhraseCode holds 101 noun, 102 verb,
// 103 adjective, 104 adverb phrase, or 100 for no phrase.
#include "platform/ui.h"
#include "resources/ResourceIds.h"

class CPhraseTypeDlg : public CDialog {
public:
    enum { IDD = IDD_PHRASE_TYPE };

    explicit CPhraseTypeDlg(CWnd* pParent = nullptr);

    int m_nPhraseCode = 0;  // 0 while none is chosen

protected:
    void OnPhraseButton(UINT nID);
    void OnOK() override;
    DECLARE_MESSAGE_MAP()
};
