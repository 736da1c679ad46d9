#pragma once
// CSelectTargetWordDlg ("Select a Word", template 221): one word of one
// syntactic category, picked by rule editors, views and lexicon dialogs: a
// source concept, a target word, or (in the user-defined state) a new word
// typed with a tag. The caller sets m_pDoc, m_mode and the inputs of its
// mode, runs DoModal, and on IDOK reads m_category, m_resultIndex (1-based
// within the category; 0 nothing chosen; -1 a new word), m_listKind,
// m_newWord and m_tag.
//
// Modes: 0 source concepts, 1 target words, 2 either (and the user-defined
// words when m_offerUserDefined), 3 target words of the preset category,
// 4 source concepts of the preset category (source lists narrowed by Lexical
// Subset to the concepts of a run of verses), 6 and 7 target words or a new
// word with a tag (6: the labels of the preset phrase category 101-104;
// 7: every category's labels and the clitic tags).
#include "platform/ui.h"
#include "shared/RichEdit3Ctrl.h"

class CQM1Doc;

class CSelectTargetWordDlg : public CDialog {
public:
    enum { IDD = 221 };
    static constexpr int IDC_SOURCE_CONCEPTS = 1460;
    static constexpr int IDC_TARGET_WORDS = 1461;
    static constexpr int IDC_USER_DEFINED_WORDS = 1463;
    static constexpr int IDC_CATEGORY_LABEL = 1132;
    static constexpr int IDC_CATEGORY = 1002;
    static constexpr int IDC_TAG = 1003;
    static constexpr int IDC_LEXICAL_SUBSET = 1333;
    static constexpr int IDC_NEW_WORD = 1025;
    static constexpr int IDC_WORD_LIST = 1329;
    static constexpr int IDC_NEW_WORD_LABEL = 1478;
    static constexpr int IDC_NEW_WORD_EDIT = 1743;
    static constexpr int IDC_GLOSS_LABEL = 1981;
    static constexpr int IDC_GLOSS_EDIT = 1560;
    static constexpr int IDC_EXAMPLE_ONLY = 1515;

    explicit CSelectTargetWordDlg(CWnd* parent = nullptr);

    // Set by the caller.
    CQM1Doc* m_pDoc = nullptr;
    int m_mode = 0;
    int m_category = -1;
    BOOL m_offerUserDefined = FALSE;
    BOOL m_showExampleOnly = FALSE;
    CString m_tag;
    // Read by the caller.
    int m_resultIndex = 0;
    int m_listKind = -1;
    CString m_newWord;
    CString m_chosenItem;
    BOOL m_exampleOnly = FALSE;
    BOOL m_newWordAdded = FALSE;
    // The source list shows only the concepts of the verses Lexical Subset chose.
    BOOL m_subsetActive = FALSE;

    // The text of a target entry's list item: "stem constituents - gloss^runs".
    static CString TargetItemText(const CString& stemText, const CString& constituents, const CString& gloss,
        const CString& glossRuns);
    // The sense letter of a source concept: "A", or the next letter for
    // each concept just before it with the same name.
    CString GetSenseLetter(int category, int index);
    // The list with " (clitic)" after each item: "a (clitic)|b (clitic)|".
    static CString MarkAsClitics(const CString& list);
    void FillWordList();
    void FillTagList();
    void AddUniqueTags(const CString& list);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnSelchangeCategory();
    afx_msg void OnSelchangeWord();
    afx_msg void OnSourceConcepts();
    afx_msg void OnTargetWords();
    afx_msg void OnTargetWordsInUserDefinedCategories();
    afx_msg void OnExampleOnly();
    afx_msg void OnNewWord();
    afx_msg void OnLexicalSubset();
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    DECLARE_MESSAGE_MAP()

private:
    void ShowSelectionControls(BOOL show);
    void FillCategoryCombo();
    void Show(int id, BOOL show);
    void UseSourceFont();
    void UseTargetFont();
    void SetListHeights(int height);
    void DrawEntry(CDC& dc, const DRAWITEMSTRUCT& item);
    // Shows entry `index` of the category chosen, with OK as the default button.
    void SelectEntry(int index);

    int m_categoryIndex = -1;
    int m_wordIndex = -1;
    int m_sourceTextType = 0;
    CFont m_arialFont, m_wordFont;
    CComboBox m_comboTag, m_comboWord, m_comboCategory;
    CRichEdit3Ctrl m_editNewWord, m_editGloss;
};
