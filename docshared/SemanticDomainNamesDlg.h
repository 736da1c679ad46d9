#pragma once
// CSemanticDomainNamesDlg: the one generic list dialog. The caller's Mode
// picks the list shown in the grid, how many rows may be ticked, whether the
// stored list behind it can be edited from here, and the text left in
// Selection after OK:
//
//   1  edit the semantic domains of Category         (result empty; Changed)
//   2  tick semantic domains                         "a|b"
//   3  tick one semantic domain                      "a"
//   4  tick grammar topics (Selection: "3|7" ticked)  topic numbers "3|7"
//   6  tick the exported lexicon fields              one digit per row
//   8  tense, aspect and mood features               digits in "^" groups
//  10  activate complex concepts per audience        (stored; Changed)
//  11  speech-style features                         as 8
//  12  feature values of a collapsing rule           "a|b"
//  13  general categories to display                 "a|b"
//  14  one grammatical relation                      "a"
//  15, 16 surface realization, target tense & form   the last ticked
//  17  tables to import (Selection: "a|b|c")         "a|b"
//  18  the feature to receive a value                "a"
//  19  the five grammar options                      five digits
//  20  the form to copy a rule to                    "a"
//  21  verb forms to export (Selection: "a|b")       one digit per row
//  22  residue topics                                topic IDs "5,12"
//  23  edit the lexical-form groups of Category      one digit per row
//  24  one lexical-form group (Selection: ticked)    "a"
//  25  parts of speech (ItemList, CR LF between)     "a|b"
//      (Category 0: a LinguaLinks file's entry types)
//
// After Cancel, Selection holds what it held before the dialog.
//
// Modal: construct on the stack with the parent, set Mode, Document and the
// mode's inputs, DoModal. Modeless (mode 10 in the development view):
// construct with `new CSemanticDomainNamesDlg(owner, TRUE)`, set Document and
// Mode, Create(); OK and Cancel then post WM_USER+38 to the owner (wParam 1
// for OK, 2 for Cancel, lParam 0) and the window stays open until the owner
// destroys it.
#include <functional>
#include <memory>

#include "platform/ui.h"
#include "resources/ResourceIds.h"
#include "shared/Datatbl.h"
#include "shared/RichEdit3Ctrl.h"

class CQM1Doc;

class CSemanticDomainNamesDlg : public CDialog {
public:
    enum { IDD = IDD_SEMANTIC_DOMAIN_NAMES };
    // Posted to the owner of the modeless dialog on OK and Cancel.
    static constexpr UINT WM_LIST_PICKER_CLOSED = WM_USER + 38;

    // Modal use.
    explicit CSemanticDomainNamesDlg(CWnd* pParent = nullptr);
    // Modeless use: `owner` receives WM_USER+38; Create makes the window.
    CSemanticDomainNamesDlg(CWnd* owner, BOOL modeless);
    ~CSemanticDomainNamesDlg() override;

    BOOL Create();

    // ---- Set by the caller -------------------------------------------------
    int Mode = 0;
    CQM1Doc* Document = nullptr;
    int Category = 0;       // a syntactic category code
    int FeatureIndex = 0;   // mode 12: 1-based source feature of Category
    CString Selection;      // input (modes 4, 17, 21, 24) and the result
    CString ItemList;       // mode 25: the entries, CR LF between them
    BOOL BlankLineBetweenEntries = FALSE;  // check box 1864 (modes 6, 17, 21)

    // ---- Read by the caller ------------------------------------------------
    BOOL Changed = FALSE;   // stored data changed from the dialog

    // ---- Hooks the upper layers set ------------------------------------------
    // The gloss-and-comment dialog of a concept (mode 10, a click on a
    // concept): shows the comment and its fonts, TRUE after OK with both
    // updated (the gloss-and-comment dialog by default). Unset: a click on a
    // concept opens nothing.
    static std::function<BOOL(CWnd* parent, CQM1Doc* document, CString& comment, CString& commentFonts)>
        EditConceptComment;

    // ---- Helpers with no state ---------------------------------------------
    static int CountCarets(const CString& text);
    // One more than the largest topic number in "name/number|" items, at
    // least 1, as decimal text.
    static CString NextGrammarTopicNumber(const CString& topics);
    // The first n items of a "|"-separated list (each with its "|"), the
    // item, then the rest.
    static CString InsertListItemAt(const CString& list, int n, const CString& item);
    // A category comment may not hold the separators of its setting.
    static BOOL CommentHasSeparator(const CString& comment);
    // The stretches written in a face other than "Arial", as 1-based
    // "first,last" pairs joined by ",", from one face name per character.
    static CString FontRunsOfFaces(const std::vector<CString>& faces);

    // ---- The dialog's own state ----------------------------------------------
    int CategoryIndex = 0;  // combo box 1293
    CString InitialSelection;
    CString ListText;       // modes 1-4: the list shown, items each with "|"
    CString OldCellText;
    BOOL RowInserted = FALSE;
    int FontType = 0;
    CWnd* Owner = nullptr;
    // Mode 10.
    BOOL ActivationEdited = FALSE;
    CString CommentText;
    CString CommentFontRuns;
    CString TargetFontName;
    BOOL HoverShown = FALSE;
    BOOL TargetFontTyping = FALSE;
    BOOL FontRunsPending = FALSE;
    CRichEdit3Ctrl HoverBox;

    // The controls (bound by DoDataExchange once the window exists).
    CButton m_ok;
    CButton m_add;
    CButton m_cancel;
    CDatatbl m_grid;
    CComboBox m_category;
    CRichEdit3Ctrl m_comment;

    // ---- Fill operations, one per mode group ---------------------------------
    void FillDomainOrTopicList();
    void FillExportFieldList();
    void FillVerbFeatureList();
    void FillCollapsingValueList();
    void FillSourceFeatureValueList();
    void FillNamedFeatureValueList(int category, const CString& featureName);
    void FillTableList(const CString& names);
    void FillTargetFeatureList();
    void FillGrammarOptionList();
    void FillLexicalFormList();
    void FillVerbFormList();
    void FillResidueTopicList();
    void FillFormGroupList();
    void FillImportCategoryList();
    // The fill of the current mode.
    void FillList();

    // ---- Mode 10 -------------------------------------------------------------
    void SetUpActivationGrid();
    void LayOutAudienceColumns();
    void SaveActivationStatus();
    // FALSE (nothing stored, a message shown) when the comment holds "|" or "^".
    BOOL SaveCategoryComment();
    CString GetTargetFontRuns(CRichEdit3Ctrl& box);
    void ApplyCommentFontRuns();
    void ApplyTargetFontToRange(long start, long end, CRichEdit3Ctrl& box);
    void UseArialForTyping(CRichEdit3Ctrl& box);
    void UseTargetFontForTyping(CRichEdit3Ctrl& box);
    void ShrinkCommentLead(CRichEdit3Ctrl& box);
    void HideHoverText();
    CString WrapHoverText(const CString& text, int& width, int& height);

    // Grid events and handlers (public so that tests and owners can drive them).
    void OnCellEditedGrid1661(short button, long row, long column, long shift, long* cancel);
    void OnCellChangedGrid1661(long row, long column);
    void OnRowDeletedGrid1661(long row);
    void OnRowInsertedGrid1661(long row);
    void OnBeforeRowDeleteGrid1661(long row, long* cancel);
    void OnBeforeCellEditGrid1661(long row, long column, long* cancel);
    void OnCellMouseDownGrid1661(short button, long row, long column, long shift, long* cancel);
    void OnMouseMoveGrid1661(short button, short shift, long x, long y);
    afx_msg void OnAddButton();
    afx_msg void OnBlankLineCheck();
    afx_msg void OnUpdateComplexConceptRules();
    afx_msg void OnSelChangeCategory();
    afx_msg void OnChangeComment();
    afx_msg void OnMsgFilterComment(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    // A character format of a face, not bold; a size in twips when above 0.
    static CHARFORMAT2 FaceFormat(const CString& face, LONG twips);
    // The text of a grid cell.
    CString CellText(long row, long column);
    void SetCellText(long row, long column, const CString& text);
    long RowCount();
    // Rows (tick digit, text) into the grid, the count set to their number.
    void FillRows(const std::vector<std::pair<CString, CString>>& rows);
    // The column 1 texts of the ticked rows.
    std::vector<CString> TickedTexts();
    // The one-line prompt in the given mode; FALSE when cancelled.
    BOOL PromptForText(int promptMode, CString& text);
    // Stores the semantic domains, or the grammar topics, and keeps them.
    void StoreDomainList(const CString& list);
    void StoreTopics(const CString& topics);
    // Gives a grammar topic a new name; FALSE (message shown) when refused.
    BOOL RenameGrammarTopic(const CString& oldName, const CString& newName);
    BOOL CheckGrammarTopicName(const CString& name);
    void AddListEntry();
    void RenameListEntry(long row);
    void SetUpMode();
    // Widens the dialog so that its title bar shows the caption whole.
    void WidenToCaption(const CString& caption);
    void SetUpActivationMode();
    void LoadActivationCategory();
    void FinishPicking(int result);
    // Shows a text in the comment box, all of it in Arial.
    void ShowCommentText(const CString& text);

    std::unique_ptr<CDatatblFont> m_conceptFont;
    bool m_settingComment = false;  // the program, not the person, sets the comment's text
    COLORREF m_colour1 = 0xFFFFFF;
    COLORREF m_colour3 = 0xFFFFFF;
};
