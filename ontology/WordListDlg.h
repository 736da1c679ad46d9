#pragma once
// CWordListDlg: the "Word List" dialog (template 266). Mode 2 lists every
// stored occurrence of one source concept, with the words in its argument
// slots, and edits the concept's collocation correction rule: a target word
// picked for a row turns that row's argument words into the conditions of a
// rule line, which the generator applies when it preprocesses a verse.
// Mode 1 lists examples of a structure word, mode 3 a list of target words.
//
// Modal (Owner null): the caller sets Document, Category, Mode and
// OccurrenceText and runs it. Modeless: made with its owner window, which
// gets WM_USER+41 (wParam 1 after OK, 2 after Cancel) and destroys it.
#include <memory>
#include <vector>

#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/Datatbl.h"
#include "shared/RichEdit3Ctrl.h"

class CQM1Doc;
class CDataGrid;

class CWordListDlg : public CDialog {
public:
    enum { IDD = 266 };
    static constexpr UINT WM_WORD_LIST_CLOSED = WM_USER + 41;
    static constexpr int IDC_GRID = 1514;
    static constexpr int IDC_COMMENT = 1557;
    static constexpr int IDC_COMMENT_LABEL = 1135;
    static constexpr int IDC_HINT = 1614;
    static constexpr int IDC_TARGET_HINT = 1805;
    static constexpr int IDC_CLEAR_RULE = 1806;
    static constexpr int IDC_UPDATE_OCCURRENCES = 1807;
    static constexpr int IDC_EDIT_OCCURRENCES = 1808;
    static constexpr int IDC_ADD_ALL_TO_PROBLEM_TEXTS = 1809;
    static constexpr int IDC_ADD_SELECTED_TO_PROBLEM_TEXTS = 1810;
    static constexpr int IDC_CLEAR_SELECTED = 1811;
    static constexpr int IDC_EDIT_RULE = 1812;
    static constexpr int IDC_REGENERATE = 1813;
    static constexpr UINT IDR_COMMENT_MENU = 370;
    static constexpr UINT ID_INSERT_WORD_DOCUMENT_COMMENT = 32991;
    static constexpr UINT ID_INSERT_CURRENT_REFERENCE = 32996;
    static constexpr int HelpTopic = 95;
    // From this many occurrences on, rows are written as the grid scrolls.
    static constexpr int PagedThreshold = 100;
    static constexpr COLORREF White = 0xFFFFFF;

    // Modal, over a parent window.
    explicit CWordListDlg(CWnd* pParent = nullptr);
    // Modeless, for an owner that gets WM_USER+41.
    static std::unique_ptr<CWordListDlg> ForOwner(CWnd* owner);
    ~CWordListDlg() override;
    // Makes the modeless window from the template, with no parent.
    BOOL Create();

    CDatatbl Grid;
    CRichEdit3Ctrl CommentEdit;
    CQM1Doc* Document = nullptr;
    int Category = 0;
    int Mode = 0;
    CString OccurrenceText;
    int SourceTextType = 0;
    int OccurrenceCount = 0;
    int ConceptIndex = -1;
    CString ConceptLabel;
    CString DefaultTargetEquivalent;
    CString DefaultTargetEntryID;
    CString Comment;
    CString CommentFonts;
    CString SelectedRows;
    int SelectionAnchorRow = -1;
    CString CollocationRules;
    BOOL RulesChanged = FALSE;
    BOOL VerseRegenerated = FALSE;
    BOOL CommentRightClicked = FALSE;
    BOOL TypingInTargetFont = FALSE;
    BOOL CommentFontsPending = FALSE;
    COLORREF RuleCellColor = 0xCBFEFC;
    COLORREF RuleTargetColor = 0xFBFB8C;
    CString TargetFontName;
    // The target font the dialog draws the target words in.
    CFont TargetFont;
    int UnicodeFontType = 0;
    CWnd* Owner = nullptr;

    // The occurrence table.
    void SetUpConceptColumns();
    void FillOccurrenceGrid();
    // Mode 2: the hint under the table, or why the table is empty.
    void ShowOccurrenceNotice();
    void FillOccurrenceRow(int row);
    int FindSourceConcept(const CString& key);
    int LookUpEntryID(int category, const CString& entryID);
    CString GetConceptSenseLetter(int category, int index);
    BOOL PagedMode() const { return Mode == 2 && OccurrenceCount >= PagedThreshold; }
    // The items of a list: every separator ends one, and a non-empty rest
    // after the last is one more.
    static int CountItems(const CString& text, const CString& separator);

    // The collocation correction rules.
    CString BuildRuleFromRow(long row);
    void ApplyRulesToRow(long row);
    void ApplyRulesToAllRows();
    void ClearRowHighlights(long row);
    long FindTargetEquivalentColumn();
    CString GetTargetEntryText(int index);
    CString GetTargetEntryID(int index);
    int FindTargetEntryByID(const CString& entryID);
    void SortCollocationRules();
    // The most lines a rule text holds.
    static constexpr int MaxRuleLines = 100;

    // The comment.
    CString GetCommentFontRuns();
    void SetCommentRangeFont(long start, long end, CRichEdit3Ctrl& box);
    void TypeCommentInArial();
    void TypeCommentInTargetFont();
    void HideCommentLead();
    void AppendToComment(const CString& plainText, const CString& targetText);
    void ApplyCommentFonts();

    // The hover texts over the grid.
    CRichEdit3Ctrl HoverText;
    BOOL HoverTextShown = FALSE;
    static constexpr UINT HoverTimer = 1;
    CString GetArgumentStructureText(long row);
    CString FormatExampleStructure(const CString& line);
    static CString StripTextMarkers(CString text);
    CString GetTargetEquivalentHoverText(long row);
    void ShowHoverText(const CString& text, long visibleRow, long cellBottom, long cellLeft);
    void HideHoverText();
    void OnMouseMoveGrid(short button, short shift, long x, long y);
    // The pointer has rested on the cell: its hover text shows.
    afx_msg void OnTimer(UINT_PTR id);

    // The grid's events and the commands, as the person's clicks reach them.
    void OnClickGrid(short button, long row, long column, long shift, long* cancel);
    void OnScrollTop(long* cancel);
    void OnScrollUp(long* cancel);
    void OnScrollDown(long* cancel);
    void OnScrollThumb(long* cancel);
    void OnScrollRefresh(long* cancel);
    void OnScrollEnd(long* cancel);
    // The grid asks the dialog to draw a cell: the target words are drawn
    // in the target font (the row's picked word, else the default).
    void OnDrawCell(short part, long row, long column, long* handled);
    // A right click on a row shows its verse.
    void OnCellMouseDown(short button, long row, long column, long shift, long* cancel);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnPaint();
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnCommentChange();
    afx_msg void OnCommentKillFocus();
    afx_msg void OnCommentMsgFilter(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnInsertWordDocumentComment();
    afx_msg void OnInsertCurrentReference();
    afx_msg void OnClearRule();
    afx_msg void OnAddAllToProblemTexts();
    afx_msg void OnAddSelectedToProblemTexts();
    afx_msg void OnClearSelected();
    afx_msg void OnUpdateOccurrences();
    afx_msg void OnEditOccurrences();
    afx_msg void OnEditRule();
    afx_msg void OnRegenerate();
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    CDataGrid* G() const;
    void LayOutConceptColumns();
    std::vector<CString> OccurrenceValues(const CString& line, long columns, std::vector<bool>* used);
    void ResetRowCells(long row);
    void PaintReferenceCell(long row, bool chosen);
    bool IsRowChosen(long row) const;
    void SetRowChosen(long row, bool chosen);
    void MatchRule(const CString& line, long row);
    void PickTargetWord(long row, long column);
    void ToggleCondition(long row, long column);
    void AddReferencesToProblemTexts(const std::vector<int>& lines, const CString& question);
    CString OwnHeading() const;
    CString Heading(long column) const;
    void CloseWith(int answer);
    void EnableOpenerCommands();
    // Stores the rule, its comment and runs; FALSE (said) when the project
    // did not keep them.
    BOOL StoreRule();

    // The concept's Categories value (verbs' roles, adpositions' layout).
    CString m_categories;
    bool m_resettingComment = false;
    // The cell the pointer was last found in (grid pixels) and its row.
    CRect m_hoverCell{0, 0, 0, 0};
    long m_hoverRow = -1;
    long m_hoverFirstRow = 0;
};
