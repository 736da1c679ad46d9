#pragma once
// CImportZARNComponentsDlg: which project to import from and which of its
// components to take (lexicon, alphabet, saved texts, notes). The opener
// copies them.
#include "platform/ui.h"
#include "resources/ResourceIds.h"

class CQM1Doc;

class CImportZARNComponentsDlg : public CDialog {
public:
    enum { IDD = IDD_IMPORT_ZARN_COMPONENTS };

    explicit CImportZARNComponentsDlg(CWnd* pParent = nullptr);

    CComboBox LanguageList;      // control 1003, sorted
    int LanguageIndex = -1;
    // 0 entire lexicon, 1 words and mappings, 2 words, mappings and
    // features, 3 words, features and forms, 4 no lexical data.
    int LexiconChoice = -1;
    CString CurrentLanguage;     // the open project, left out of the list
    CString SourceLanguage;      // a list entry or a full path
    BOOL ImportSavedTexts = FALSE;
    BOOL ImportAlphabet = FALSE;
    BOOL ImportMappings = FALSE;
    BOOL ImportNotes = FALSE;
    CQM1Doc* Document = nullptr;

    void FillLanguageList();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnSelChangeLanguage();
    afx_msg void OnBrowse();
    DECLARE_MESSAGE_MAP()

private:
    // The list holds only the "none" that stands for no other project.
    BOOL m_onlyPlaceholder = FALSE;
};
