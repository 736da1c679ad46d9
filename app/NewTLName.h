#pragma once
// CNewTLName: the prompt for the name of a new target language.
#include "platform/ui.h"
#include "resources/ResourceIds.h"

class CNewTLName : public CDialog {
public:
    enum { IDD = IDD_NEW_TL_NAME };

    explicit CNewTLName(CWnd* pParent = nullptr);

    CString LanguageName;  // at most 80 characters

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
