#pragma once
// CSourceTextsDlg: the "Word Docs and Source DBs" page (template 350) of the
// development setup sheet. It sets which Word document belongs to each book
// of the source texts and which source-text and ontology databases the
// project reads: the current ones that come with the program or archived
// copies found in the program folder. Rule editors also run it alone,
// modally, on their stack. Every change is written to the project's
// Properties as it is made (the radio choice with the next save); the page
// keeps no settings of its own.
#include "platform/afx.h"
#include "platform/ui.h"
#include "views/Development/DevelopmentIds.h"

class CQM1Doc;

inline constexpr UINT IDC_ST_BOOK_COMBO = 1868;
inline constexpr UINT IDC_ST_DOCUMENT_PATH = 1997;
inline constexpr UINT IDC_ST_BROWSE = 1996;
inline constexpr UINT IDC_ST_CLEAR = 1998;
inline constexpr UINT IDC_ST_CURRENT_DATABASES = 2024;
inline constexpr UINT IDC_ST_ARCHIVED_DATABASES = 2025;
inline constexpr UINT IDC_ST_GRAMMAR_INTRO_COMBO = 1865;
inline constexpr UINT IDC_ST_COMMUNITY_TEXTS_COMBO = 1867;
inline constexpr UINT IDC_ST_ONTOLOGY_COMBO = 1869;
inline constexpr UINT IDC_ST_BIBLE_COMBO = 1866;
inline constexpr UINT IDC_ST_MISSIONS_COMBO = 1870;
inline constexpr UINT IDC_ST_GRAMMAR_INTRO_LABEL = 1957;
inline constexpr UINT IDC_ST_COMMUNITY_TEXTS_LABEL = 1959;
inline constexpr UINT IDC_ST_ONTOLOGY_LABEL = 1960;
inline constexpr UINT IDC_ST_BIBLE_LABEL = 1956;
inline constexpr UINT IDC_ST_MISSIONS_LABEL = 1961;

class CSourceTextsDlg : public CPropertyPage {
    DECLARE_DYNAMIC(CSourceTextsDlg)
public:
    enum { IDD = IDD_SOURCE_TEXTS_PAGE };

    CSourceTextsDlg();
    ~CSourceTextsDlg() override;

    CComboBox m_bookCombo;
    CComboBox m_grammarIntroCombo;
    CComboBox m_communityTextsCombo;
    CComboBox m_bibleCombo;
    CComboBox m_missionsCombo;
    CComboBox m_ontologyCombo;
    int m_bookIndex = 0;  // 0 grammar introduction, 1-66 the books, 67-132 their introductions
    int m_grammarIntroIndex = -1;
    int m_communityTextsIndex = -1;
    int m_bibleIndex = -1;
    int m_missionsIndex = -1;
    int m_ontologyIndex = -1;
    int m_sourceDatabaseChoice = 0;  // 0 current, 1 archived
    int m_ontologyChanged = 0;       // 1 once an ontology database was chosen
    CQM1Doc* m_doc = nullptr;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

    afx_msg void OnSelchangeBookCombo();
    afx_msg void OnBrowse();
    afx_msg void OnClear();
    afx_msg void OnCurrentSourceDatabases();
    afx_msg void OnArchivedSourceDatabases();
    afx_msg void OnSelchangeGrammarIntroCombo();
    afx_msg void OnSelchangeCommunityTextsCombo();
    afx_msg void OnSelchangeBibleCombo();
    afx_msg void OnSelchangeMissionsCombo();
    afx_msg void OnSelchangeOntologyCombo();
    afx_msg void OnBnClickedOk();

private:
    CString BrowseForWordDocument();
    void EnableSourceDatabaseCombos();
    void FillSourceDatabaseCombos();
    void SaveSourceDatabases();

    DECLARE_MESSAGE_MAP()
};
