#pragma once
// CLexicalRulesDlg: "Lexical Rules", the grammar browser (template 140). By
// its mode it shows one tree: the lexical forms and rules of one category,
// the source transfer rules, the transfer rules, the verb-phrase generation
// rules, the whole grammar of this project or of another target-language
// project, or another project's lexical rules. From the tree the user opens
// every rule in its editor, reorders, duplicates, copies and deletes rules
// and groups, and copies rules of another project into this one. A form view
// keeps one embedded and shows it modelessly; other callers run it modally.
#include <memory>

#include "platform/afx.h"
#include "platform/ui.h"
#include "views/Development/DevelopmentTools.h"
#include "views/LexicalRules/LexicalRulesIds.h"
#include "views/LexicalRules/RuleTreeItemData.h"

class CQM1Doc;

// The kind of editor a double click has just opened (m_nOpenedEditor).
enum OpenedEditorKind {
    OpenedTransfer = 3,
    OpenedSpellout = 4,
    OpenedFeatureCopying = 5,
    OpenedPhraseStructure = 6,
    OpenedAffixHopping = 7,
    OpenedClitic = 8,
    OpenedFindReplace = 9,
    OpenedWordMorphophonemic = 10,
    OpenedTenseAspectMood = 11,
    OpenedFeatureAdjustment = 12,
    OpenedThingThing = 13,
    OpenedRelativeClauses = 14,
};

class CLexicalRulesDlg : public CDialog {
public:
    enum { IDD = IDD_LEXICAL_RULES };
    static constexpr int kMaxRulesInGroup = 99;
    static constexpr int kMaxGroups = 99;

    // Embedded in a form view, which gets WM_USER+15 when it closes.
    explicit CLexicalRulesDlg(CFormView* ownerView);
    // Modal, on the caller's stack.
    explicit CLexicalRulesDlg(CWnd* parent = nullptr);
    ~CLexicalRulesDlg() override;

    // ---- members, in declared order ----
    CTreeCtrl m_RuleTree;
    CComboBox m_LanguageCombo;
    int m_nLanguageIndex = 0;
    int m_nCategory = 0;
    int m_nMode = 0;  // LexicalRulesMode 1-7
    CQM1Doc* m_pDoc = nullptr;
    BOOL m_bLexiconChanged = FALSE;
    BOOL m_bFormNamesChanged = FALSE;
    BOOL m_bRulesCopied = FALSE;
    BOOL m_bComplexConceptCopied = FALSE;
    int m_nRuleType = 0;
    int m_nGroup = 0;
    int m_nRule = 0;
    int m_nSourceTextType = 0;
    int m_nOpenedEditor = -1;
    CString m_strOtherLanguage;
    BOOL m_bFillingTree = FALSE;
    BOOL m_bOwnGrammar = FALSE;
    CTreeCtrl* m_pRuleTree = nullptr;
    HTREEITEM m_hSelectedItem = nullptr;
    CFormView* m_pOwnerView = nullptr;
    // The owned editors, made through the editors' registry (a kind without
    // an editor stays null).
    std::unique_ptr<CDevelopmentToolWindow> m_pTransferRuleDlg;
    std::unique_ptr<CDevelopmentToolWindow> m_pSpelloutRuleDlg;
    std::unique_ptr<CDevelopmentToolWindow> m_pFeatureCopyingRuleDlg;
    std::unique_ptr<CDevelopmentToolWindow> m_pCliticRuleDlg;
    std::unique_ptr<CDevelopmentToolWindow> m_pPhraseStructureRuleDlg;
    std::unique_ptr<CDevelopmentToolWindow> m_pFindReplaceRuleDlg;
    std::unique_ptr<CDevelopmentToolWindow> m_pWordMorphophonemicRuleDlg;
    std::unique_ptr<CDevelopmentToolWindow> m_pAffixHoppingRuleDlg;
    std::unique_ptr<CDevelopmentToolWindow> m_pTenseAspectMoodDlg;
    std::unique_ptr<CDevelopmentToolWindow> m_pFeatureAdjustmentDlg;
    std::unique_ptr<CDevelopmentToolWindow> m_pThingThingDlg;
    std::unique_ptr<CDevelopmentToolWindow> m_pRelativeClauseSheet;
    CFont m_TreeFont;
    CFont m_TargetFont;
    BOOL m_bDragging = FALSE;
    HTREEITEM m_hDropItem = nullptr;
    CImageList m_ImageList;
    std::unique_ptr<CImageList> m_pDragImageList;

    // ---- the dialog: modes, opening, editors, closing [LexicalRulesDlg.cpp] ----
    using CDialog::Create;
    BOOL Create();
    BOOL DestroyWindow() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void CreateRuleEditors();
    void DestroyRuleEditors();
    void FillOtherLanguageList();
    // add further members of the dialog here

    // ---- whole-grammar tree [LexicalRulesDlg_GrammarTree.cpp] ----
    void BuildGrammarTree();
    void AddCategoryGroupItems(int treeType, HTREEITEM familyItem);
    void AddGroupRuleItems(int treeType, int category, HTREEITEM item);
    // add further members of the grammar tree here

    // ---- single-family trees [LexicalRulesDlg_FamilyTrees.cpp] ----
    void BuildLexicalFormTree();
    void BuildSourceTransferRulesTree();
    void BuildTransferRulesTree();
    void BuildVPGenerationTree();
    // add further members of the family trees here

    // ---- other language choice, on-demand filling, custom drawing
    //      [LexicalRulesDlg_OtherLanguage.cpp, LexicalRulesDlg_Drawing.cpp] ----
    afx_msg void OnSelchangeTargetLanguage();
    afx_msg void OnItemexpandedRuleTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnCustomdrawRuleTree(NMHDR* pNMHDR, LRESULT* pResult);
    // add further members of the other language choice and drawing here

    // ---- new-constituent prompt and rule text operations
    //      [LexicalRulesDlg_RuleText.cpp] ----
    void OfferPhraseStructureRuleEdit(CString text);
    CString ShiftFontRuns(CString runs, CString prefix);
    CString GetTransferRuleCategoryLabel(CString groupName, int rule);
    // add further members of the rule text operations here

    // ---- opening rules [LexicalRulesDlg_OpenRules.cpp] ----
    afx_msg void OnSelchangedRuleTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDblclkRuleTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnHelpHitTest(WPARAM wParam, LPARAM lParam);
    // add further members of opening rules here

    // ---- editor close messages [LexicalRulesDlg_EditorClosed.cpp] ----
    afx_msg LRESULT OnTransferEditorClosed(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureCopyingEditorClosed(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSpelloutEditorClosed(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCliticEditorClosed(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPhraseStructureEditorClosed(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFindReplaceEditorClosed(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMorphophonemicEditorClosed(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRelativeClausesClosed(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnHideFeaturesClosed(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTenseAspectMoodClosed(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAffixHoppingEditorClosed(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnThingThingClosed(WPARAM wParam, LPARAM lParam);
    // add further members of the close messages here

    // ---- drag and drop [LexicalRulesDlg_Drag.cpp] ----
    afx_msg void OnBegindragRuleTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    // add further members of drag and drop here

    // ---- lexical form commands [LexicalRulesDlg_FormCommands.cpp] ----
    afx_msg void OnRclickRuleTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnGrammarWizard();
    afx_msg void OnOtherLanguageLexicons();
    afx_msg void OnCheckWordForms();
    // add further members of the lexical form commands here

    // ---- keys, copying, duplicating, deleting [LexicalRulesDlg_Keys.cpp,
    //      LexicalRulesDlg_Copy.cpp, LexicalRulesDlg_Delete.cpp] ----
    // Ctrl+C copies the selected rule, Delete deletes the selected rule or
    // group; Ctrl on its own does nothing (it begins other keys).
    afx_msg void OnKeydownRuleTree(NMHDR* pNMHDR, LRESULT* pResult);
    // Copies rule `rule` of a group, read from another project's database
    // (sourceLanguage) or this project, as a new rule of destinationGroup in
    // this project named prefix + its stored name, its name's font runs
    // moved behind the prefix, its References empty. placeAt puts the copy
    // at that place (from 1) of group groupNumber; 0 leaves it last.
    // addGroup first adds the destination group when it is missing. Rule
    // types without a copy write nothing. The copy's place in its group, 0
    // when nothing was written (the reason has been shown).
    int CopyRuleRecord(int ruleType, int category, CString sourceGroup, int rule, CString sourceLanguage,
        CString destinationGroup, CString prefix, int placeAt = 0, int groupNumber = 0, BOOL addGroup = FALSE);
    void DuplicateRule();
    void CopyRuleFromOtherLanguage();
    void DeleteRuleOrGroup();
    // The rule store's address of the selected item's group, by mode.
    struct SelectedGroup {
        int ruleType = 0;
        CString groupName;
        BOOL targetSide = TRUE;
        CString language;  // another project's database; empty: this one
    };
    SelectedGroup GetSelectedGroup();
    // A rule's name as prompts show it: before the "^", without two leading
    // blanks.
    CString GetDisplayedRuleName(const SelectedGroup& group, int rule);
    void CopySelectedRule();
    // The rule types that have a copy.
    static BOOL IsCopiedRuleType(int ruleType);
    // The rule number (0: not a rule) of an item's data in this mode's tree.
    int GetItemRuleNumber(DWORD_PTR data) const;
    // Moves the numbers (text and data) of the rule items from `item` on,
    // up to the next item that is not a rule, by delta.
    void RenumberRuleItems(HTREEITEM item, int delta);
    // Builds the tree of the mode again from the database.
    void RebuildRuleTree();
    // add further members of the keys, copying and deleting here

    DECLARE_MESSAGE_MAP()
};
