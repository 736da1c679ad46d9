#pragma once
// CTranslationSetupInitialViewDlg: the "Views" page (322) of the development
// setup sheet: the nine view digits of DevelopmentSetup, and the choice of
// syntactic or semantic category names, which it stores at once.
#include <functional>

#include "platform/afx.h"
#include "platform/ui.h"
#include "views/Development/TranslationSetupIds.h"

class CQM1Doc;

class CTranslationSetupInitialViewDlg : public CPropertyPage {
    DECLARE_DYNAMIC(CTranslationSetupInitialViewDlg)
public:
    enum { IDD = IDD_DS_VIEWS_PAGE };
    CTranslationSetupInitialViewDlg();
    ~CTranslationSetupInitialViewDlg() override;

    BOOL m_LinearOption = FALSE;
    BOOL m_TreeOption = FALSE;
    BOOL m_ShowBriefGlosses = FALSE;
    BOOL m_ShowTargetGlosses = FALSE;
    BOOL m_PromptForComments = FALSE;
    int m_InitialView = -1;
    int m_ConstituentOrder = -1;
    int m_CategoryNames = -1;
    int m_ScreenArrangement = -1;
    CString m_ViewSettings;
    CQM1Doc* m_pDocument = nullptr;
    BOOL m_HideAllFeatures = FALSE;


    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void BuildViewSettings();
    void EnableConstituentOrder();

    afx_msg void OnViewOptionChanged(UINT id);
    afx_msg void OnEditNames();

protected:
    DECLARE_MESSAGE_MAP()
};
