#pragma once
// CTargetSyntacticCategoryDlg ("Select the word's Syntactic Category",
// template 239): which lexicon entry a word is.
//
// Mode 1: every entry of the eight categories whose stem (m_targetWord) or
// source concept name is exactly m_word, one line each; Edit Word corrects
// the word, New Word adds it, Contexts searches the texts for a concept.
// On IDOK the caller reads m_category (1-8, -1 none), m_entryIndex (0-based)
// and m_word.
// Mode 2: the source concepts of m_candidates ("c-n^" items: a category
// digit, one separator, a 0-based concept index); on IDOK m_selection is
// the line chosen, which is item m_selection of the candidates.
#include <vector>

#include "platform/ui.h"
#include "shared/RichEdit3Ctrl.h"

class CQM1Doc;

class CTargetSyntacticCategoryDlg : public CDialog {
public:
    enum { IDD = 239 };
    static constexpr int IDC_WORD_LABEL = 1155;
    static constexpr int IDC_EDIT_WORD = 1408;
    static constexpr int IDC_CONTEXTS = 1440;
    static constexpr int IDC_NEW_WORD = 1025;
    static constexpr int IDC_MATCHES = 1396;
    // The read-only box that shows the word, made at start-up.
    static constexpr int IDC_WORD = 1397;

    explicit CTargetSyntacticCategoryDlg(CWnd* parent = nullptr);

    // Set by the caller.
    CQM1Doc* m_pDoc = nullptr;
    int m_mode = 1;
    CString m_word;
    BOOL m_targetWord = FALSE;
    CString m_candidates;
    // Results.
    int m_selection = -1;
    int m_category = -1;
    int m_entryIndex = -1;

    // Fills the match list; TRUE when it holds at least one match.
    BOOL FillMatches();

    static const char16_t* PluralName(int category);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    afx_msg void OnSelchangeMatches();
    afx_msg void OnNewWord();
    afx_msg void OnEditWord();
    afx_msg void OnContexts();
    DECLARE_MESSAGE_MAP()

private:
    struct Match {
        int category;  // 1-8, -1 for a line that names no entry
        int index;
    };
    void AddLine(const CString& text, int category, int index);
    void MakeDefault(int defaultId, int otherId);
    CString WordFontName();
    void NewSourceWord();
    void NewTargetWord();

    int m_sourceTextType = 0;
    CFont m_arialFont, m_wordFont;
    CButton m_btnCancel, m_btnNewWord, m_btnOK;
    CComboBox m_comboMatches;
    CRichEdit3Ctrl m_wordEdit;
    std::vector<Match> m_matches;
};
