#pragma once
// CLexicalRulesDlg: "Lexical Rules", the grammar browser (template 140). By
// its mode it shows one tree: the lexical forms and rules of one category,
// the source transfer rules, the transfer rules, the verb-phrase generation
// rules, the whole grammar of this project or of another target-language
// project, or another project's lexical rules. From the tree the user opens
// every rule in its editor, reorders, duplicates, copies and deletes rules
// and groups, and copies rules of another project into this one. A form view
// keeps one embedded and shows it modelessly; other callers run it modally.
#include <functional>
#include <memory>
#include <vector>

#include "platform/afx.h"
#include "platform/ui.h"
#include "openers/WindowOpeners.h"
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
    OpenedMovement = 15,
};

class CLexicalRulesDlg : public CDialog {
public:
    // Before the dialog's owner goes: each rule editor it keeps open asks
    // about an edited rule; FALSE when one stays.
    BOOL ConfirmLeaving();
    enum { IDD = IDD_LEXICAL_RULES };
    static constexpr int kMaxRulesInGroup = 99;
    static constexpr int kMaxRulesInGrammarGroup = 999;
    static constexpr int kMaxGroups = 99;
    static constexpr LPCTSTR kFullGroupMessage = u"This group already has the maximum number of rules.  Please move "
                                                 u"of some of the rules from this group to another group, or start a "
                                                 u"new group.";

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
    std::unique_ptr<COpenedWindow> m_pTransferRuleDlg;
    std::unique_ptr<COpenedWindow> m_pSpelloutRuleDlg;
    std::unique_ptr<COpenedWindow> m_pFeatureCopyingRuleDlg;
    std::unique_ptr<COpenedWindow> m_pCliticRuleDlg;
    std::unique_ptr<COpenedWindow> m_pMovementRuleDlg;
    std::unique_ptr<COpenedWindow> m_pPhraseStructureRuleDlg;
    std::unique_ptr<COpenedWindow> m_pFindReplaceRuleDlg;
    std::unique_ptr<COpenedWindow> m_pWordMorphophonemicRuleDlg;
    std::unique_ptr<COpenedWindow> m_pAffixHoppingRuleDlg;
    std::unique_ptr<COpenedWindow> m_pTenseAspectMoodDlg;
    std::unique_ptr<COpenedWindow> m_pFeatureAdjustmentDlg;
    std::unique_ptr<COpenedWindow> m_pThingThingDlg;
    std::unique_ptr<COpenedWindow> m_pRelativeClauseSheet;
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
    // The caption of a mode (empty for an unknown mode).
    static CString ModeCaption(int mode, int sourceTextType);
    // Whether a file of the program folder is another project's database
    // (not this project's, not one of the system's own).
    static BOOL IsOtherProjectFile(const CString& fileName, const CString& currentLanguage);
    // The tree font's size in tenths of a point.
    static constexpr int kTreeFontPointSize = 80;
    // The rule name field of the rule editors, focused when one opens.
    static constexpr UINT kEditorRuleNameField = 1559;
    COpenedWindow* EditorOfKind(int openedKind);
    void ShowControl(UINT id);
    void CreateTreeFonts();
    void CreateTargetFont(CDC* dc);
    // OK and Cancel: reload a changed lexicon, then tell the owner or end.
    void CloseWith(int result);
    // The image list is made at the first opening and kept.
    BOOL m_bImageListMade = FALSE;
    // add further members of the dialog here

    // ---- whole-grammar tree [LexicalRulesDlg_GrammarTree.cpp] ----
    void BuildGrammarTree();
    void AddCategoryGroupItems(int treeType, HTREEITEM familyItem);
    void AddGroupRuleItems(int treeType, int category, HTREEITEM item);
    // Category item captions by index (1-15) and the code of an index.
    static CString CategoryCaption(int index);
    static int CategoryOfIndex(int index);
    // The item data tells apart 99 groups per category and, in the form
    // trees, 99 rules per group: more are left out, with one message per
    // building of the tree.
    BOOL m_bCapacityWarned = FALSE;
    void WarnTreeCapacity();
    int ShownGroupCount(int ruleType, int category);
    void AppendGroupRules(int ruleType, int category, const CString& groupName, DWORD_PTR groupData,
        HTREEITEM groupItem);
    // add further members of the grammar tree here

    // ---- single-family trees [LexicalRulesDlg_FamilyTrees.cpp] ----
    void BuildLexicalFormTree();
    void BuildSourceTransferRulesTree();
    void BuildTransferRulesTree();
    void BuildVPGenerationTree();
    // Empties the tree; when that fails the person may try again.
    void DeleteAllTreeItems();
    // count, or limit (with the capacity message) when count is above it.
    int ShownRuleCount(int count, int limit);
    // The rules of a group's rule list (this project) under groupItem, their
    // data groupData + k.
    void AppendRuleListItems(int ruleType, int category, const CString& groupName, DWORD_PTR groupData,
        HTREEITEM groupItem, int limit);
    // add further members of the family trees here

    // ---- other language choice, on-demand filling, custom drawing
    //      [LexicalRulesDlg_OtherLanguage.cpp, LexicalRulesDlg_Drawing.cpp] ----
    afx_msg void OnSelchangeTargetLanguage();
    afx_msg void OnItemexpandedRuleTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnCustomdrawRuleTree(NMHDR* pNMHDR, LRESULT* pResult);
    // Item colours (COLORREF) of modes 1 and 5.
    static constexpr COLORREF kSelectedText = 0xFFFFFF;
    static constexpr COLORREF kSelectedBackground = 0xB35900;
    static constexpr COLORREF kItemText = 0x000000;
    static constexpr COLORREF kItemBackground = 0xFFFFFF;
    // Where an item's text starts, in pixels right of its rectangle's left
    // edge, in modes 1 and 5 (0 in the others).
    static int ItemTextOffset(int mode, DWORD_PTR data, const CString& text);
    // A rule item's text in pieces, each in the tree font or (targetFont)
    // the target font: "n. " and the summary, then the name, its font runs
    // (1-based positions of the stored name, two leading blanks included)
    // in the target font, and " OFF" for a rule that is off.
    struct RuleTextPiece {
        CString text;
        BOOL targetFont = FALSE;
        bool operator==(const RuleTextPiece&) const = default;
    };
    static std::vector<RuleTextPiece> RuleTextPieces(int rule, const CString& summary, const CString& nameResult,
        BOOL on);
    // Modes 1 and 5, once the tree has drawn an item: its text (a group's
    // name read from the project shown) at its level's offset, over white,
    // in the dialog's selection colours when selected.
    void DrawTreeItem(CDC& dc, const NMTVCUSTOMDRAW& draw);
    // A rule item's "n. ", summary, name with its runs in the target font,
    // and " OFF", from x on.
    void DrawRuleText(CDC& dc, const CRect& row, int x, BOOL selected, int ruleType, int category, int group,
        int rule);
    // add further members of the other language choice and drawing here

    // ---- new-constituent prompt and rule text operations
    //      [LexicalRulesDlg_RuleText.cpp] ----
    void OfferPhraseStructureRuleEdit(CString text);
    CString ShiftFontRuns(CString runs, CString prefix);
    CString GetTransferRuleCategoryLabel(CString groupName, int rule);
    // add further members of the rule text operations here
    // What an editor reports of a constituent it has just introduced
    // ("constituent~!~phrase code~!~label"): the key it has in a phrase
    // structure rule (a word category's number), the name to show, the phrase.
    struct NewConstituent {
        CString key, shownName, label, phraseName;
        int phrase = 0;
    };
    static NewConstituent ParseNewConstituent(const CString& text);
    // The entry that puts a constituent first in a rule's constituent string.
    static CString NewPhraseStructureEntry(const CString& key, const CString& label);

    // ---- opening rules [LexicalRulesDlg_OpenRules.cpp] ----
    afx_msg void OnSelchangedRuleTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDblclkRuleTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnHelpHitTest(WPARAM wParam, LPARAM lParam);
    // add further members of opening rules here
    // Where an editor was opened from: its close message refreshes that item
    // (found again by its item data when the tree was rebuilt meanwhile), not
    // whatever is selected when it closes.
    struct EditorOrigin {
        HTREEITEM item = nullptr;
        DWORD_PTR data = 0;
        int ruleType = 0, category = 0, group = 0, rule = 0;
        BOOL set = FALSE;
    };
    EditorOrigin m_editorOrigins[OpenedMovement + 1];
    std::unique_ptr<COpenedWindow>& EditorSlot(int kind);
    static OpenerWindow ToolOfEditor(int kind);
    // Sets up the owned editor of a kind (made when missing) and shows it;
    // FALSE, after saying so, when there is no such editor.
    BOOL OpenEditor(int kind, const std::function<void(COpenedWindow&)>& setUp);
    void DecodeSelection(DWORD_PTR data);
    // The item while it is in the tree; null once a rebuild has deleted it
    // (a handle of a deleted item must not be used).
    HTREEITEM LiveItem(HTREEITEM item) const;
    void OpenLexicalRule();
    void OpenTransferRule();
    void OpenVPGenerationRule();
    void OpenGrammarRule();
    void OpenRuleEditorOfType(BOOL wholeGrammar);
    void OpenCollocationCorrection();
    void OpenOtherLanguageLexicalRule();
    void OpenSourceTransferRule();
    // Asks for a group's name and adds it; its item, with the data itemData
    // gives once the group exists, goes last under the selected item.
    void AddGroup(int ruleType, int category, BOOL projectSide, const std::function<DWORD_PTR()>& itemData);

    // ---- editor close messages [LexicalRulesDlg_EditorClosed.cpp] ----
    afx_msg LRESULT OnTransferEditorClosed(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureCopyingEditorClosed(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSpelloutEditorClosed(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCliticEditorClosed(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMovementEditorClosed(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPhraseStructureEditorClosed(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFindReplaceEditorClosed(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMorphophonemicEditorClosed(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRelativeClausesClosed(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnHideFeaturesClosed(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTenseAspectMoodClosed(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAffixHoppingEditorClosed(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnThingThingClosed(WPARAM wParam, LPARAM lParam);
    // add further members of the close messages here
    enum { PrefixNone, PrefixSourceLanguage, PrefixKindSummary };
    // A rule item's text: "n. ", the source-language label or kind summary,
    // the name without its font runs, "  OFF" when the rule is off.
    CString RuleItemText(int ruleType, int category, const CString& groupName, int n, int prefix);
    // The first item below `from` (siblings and their children) that is
    // `wanted`, or, with no item wanted, that carries `data`.
    HTREEITEM FindItemWithData(HTREEITEM from, DWORD_PTR data, HTREEITEM wanted) const;
    HTREEITEM OriginItem(const EditorOrigin& origin) const;
    // Closes the editor's window and, after OK on this project's rule, sets
    // the text of the item it was opened from or adds the new rule under it;
    // TRUE when the rule was saved here.
    BOOL RefreshEditedItem(int kind, int ruleType, WPARAM wParam, int prefix);
    void CloseEditorWindow(int kind);
    LRESULT CloseOnly(int kind);
    void FocusTree();

    // ---- drag and drop [LexicalRulesDlg_Drag.cpp] ----
    afx_msg void OnBegindragRuleTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    // add further members of drag and drop here
    // Moves what the dragged item (its data `source`) stands for to where
    // the item it was dropped on (`target`) stands, when that is allowed.
    void DropItem(DWORD_PTR source, DWORD_PTR target);
    // TRUE, after saying so, when a rule dragged out of its group would
    // make the target group's 100th rule (groups as the tree numbers them).
    BOOL IsDropGroupFull(int ruleType, int category, int sourceGroup, int sourceRule, int targetGroup,
        BOOL projectSide);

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
    // up to the next item that is not a rule, by delta; in mode 2, whose
    // labels carry no number, the data only.
    void RenumberRuleItems(HTREEITEM item, int delta);
    // Builds the tree of the mode again from the database.
    void RebuildRuleTree();
    // add further members of the keys, copying and deleting here

    DECLARE_MESSAGE_MAP()
};
