#pragma once
// CSearchGrammarDlg: "Grammar Search" (template 260). The person chooses a
// search type and the item to look for (a category and one of its concepts,
// target words or lexical forms, a topic, a label, a morpheme, a piece of a
// rule's name or comment) and presses Search; the rules that mention it are
// listed in the rule picker, from which each opens in its editor. Modeless
// for the development view (it posts WM_USER+39 to its owner on closing and
// keeps its members between windows); modal with the semantic features only.
#include "platform/ui.h"
#include "shared/RichEdit3Ctrl.h"

class CQM1Doc;

inline constexpr unsigned IDD_SEARCH_GRAMMAR = 260;
inline constexpr UINT WM_GRAMMAR_SEARCH_CLOSED = WM_USER + 39;

class CSearchGrammarDlg : public CDialog {
public:
    enum {
        IDD = IDD_SEARCH_GRAMMAR,
        IDC_CATEGORY = 1002,
        IDC_SEARCH_TYPE = 1003,
        IDC_FEATURES = 1023,
        IDC_CATEGORY_LABEL = 1132,
        IDC_DESCRIPTION = 1195,
        IDC_SEARCH = 1286,
        IDC_RESULTS = 1329,
        IDC_LEXICAL_SUBSET = 1333,
        IDC_NAME_EDIT = 1,
    };

    // Modeless, for the owner view; modal over a parent.
    static std::unique_ptr<CSearchGrammarDlg> ForOwner(CWnd* ownerView);
    explicit CSearchGrammarDlg(CWnd* pParent = nullptr);
    BOOL Create();

    CComboBox SearchTypeCombo;
    CComboBox CategoryCombo;
    CComboBox ResultList;
    int ResultIndex = -1;
    int CategoryIndex = -1;
    CString SearchText;
    int SearchTypeIndex = -1;
    BOOL SemanticFeaturesOnly = FALSE;
    CString RulesToOpen;
    CQM1Doc* Doc = nullptr;
    int SourceTextType = 0;
    int Category = 0;
    int SearchType = -1;
    CString WantedFeatures;
    CString TargetFontName;
    BOOL LexicalSubsetActive = FALSE;
    BOOL TypingInTargetFont = FALSE;
    // A child told of a key while Rule Names and Comments is chosen; the
    // next message then may be the Alt that switches the typing font.
    BOOL KeyNotified = FALSE;
    CFont ArialFont, TargetFont, SourceFont;
    CRichEdit3Ctrl NameEdit;
    CWnd* OwnerView = nullptr;

    void FillCategoryCombo(int mode);
    void FillResultList();
    CString GetSenseLetter(int category, int index) const;
    // The sense letter and the name of concept e of a category ("Bland");
    // empty for a negative entry.
    CString GetSourceConceptKey(int category, int entry) const;
    // The EntryID of target entry e of a category; empty outside 1-8.
    CString GetTargetEntryId(int category, int entry) const;
    void SetTypingFontArial();
    void SetTypingFontTarget();
    // The rule name field's two leading blanks in a 2-twip Arial, the caret after them.
    void FormatRuleNameEdit();

    afx_msg void OnSelchangeSearchType();
    afx_msg void OnSelchangeCategory();
    afx_msg void OnSelchangeResults();
    afx_msg void OnLexicalSubset();
    afx_msg void OnFeatures();
    afx_msg void OnSearch();
    afx_msg void OnChangeNameEdit();
    afx_msg void OnCloseButton();
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);

    // The hit list of the current choices (empty when nothing was found or
    // an input is missing); FALSE when an input is missing.
    BOOL RunSearch(CString& hits);

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;
    DECLARE_MESSAGE_MAP()

private:
    void ShowControls(std::initializer_list<int> shown);
    void ClearFeatures();
    void DrawEntry(CDC& dc, const DRAWITEMSTRUCT& item);
};

void RegisterSearchGrammarTemplate();
