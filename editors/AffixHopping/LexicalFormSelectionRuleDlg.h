#pragma once
// CLexicalFormSelectionRuleDlg: the "Affix Hopping Rule" editor of the rules
// in Rules_AffixHopping (rule type 11). Inside its category and group a rule
// holds up to ten input structures, shown one at a time in the structure
// grid and paged with the spin, and either a lexical form ("Select Lexical
// Form") or a table of morphemes ("Table Spellout"). The frame looks after
// the group, the name and comment, Status, topics and references.
//
// Opened modeless (owner set: OK and Cancel post WM_USER+33 with wParam 1
// or 2 and the owner destroys the window) or modal (IDOK / IDCANCEL). A rule
// of another project (DatabaseName set) is shown read-only.
//
// The members are defined by role:
//   LexicalFormSelectionRuleDlg.cpp                opening, kind, combos, paging, OK and Cancel
//   LexicalFormSelectionRuleDlg_StructureGrid.cpp  the structure grid and its buttons
//   LexicalFormSelectionRuleDlg_Table.cpp          the table grid
#include "editors/AffixHopping/AffixHoppingIds.h"
#include "editors/AffixHopping/AffixHoppingStructures.h"
#include "editors/AffixHopping/AffixHoppingTable.h"
#include "editors/AffixHopping/StructureGridDrawing.h"
#include "editors/Frame/RuleEditorFrame.h"
#include "shared/Datatbl.h"

#include <memory>

class CDatatblFont;

inline constexpr UINT WM_AFFIX_HOPPING_CLOSED = WM_USER + 33;

class CLexicalFormSelectionRuleDlg : public RuleEditorFrame {
public:
    // Modeless: the owner gets WM_USER+33. Modal: a parent and no owner.
    explicit CLexicalFormSelectionRuleDlg(CWnd* owner = nullptr, bool modal = false);
    ~CLexicalFormSelectionRuleDlg() override;

    BOOL Create();

    CWnd* Owner = nullptr;

    // The rule.
    int RuleKind = -1;  // 0 Select Lexical Form, 1 Table Spellout, -1 none chosen
    CString FormName;
    int FormIndex = -1;
    int RecordPosition = -1;
    CString Structures;
    CString TableText;
    CString TableCommentsText;

    // The structures: the slots, the one shown and the blank structure.
    AffixHoppingStructureList StructureSlots;
    int CurrentStructure = 0;
    CString BlankStructure;

    // The structure grid.
    StructurePositions Constituents{AffixHoppingConstituents};
    int SelectedConstituent = -1;
    int HoveredConstituent = -1;
    int OperationMode = ModeNone;
    int PointerInLeftHalf = 1;
    int OpenedBracketAt = -1;
    CRect HoveredCell;
    int HoveredBand = 0;

    // The table.
    AffixHoppingTable Table;
    std::vector<CString> CellComments;  // row x column count + column
    int SelectedRow = -1, SelectedColumn = -1;
    BOOL MovingRow = FALSE, MovingColumn = FALSE;
    // While a cell's comment is in the comment box: the rule's comment
    // and its runs put aside.
    BOOL CellCommentOpen = FALSE;
    // The box holds that cell's comment (until Enter, Escape, OK or Cancel
    // gives the rule's comment back).
    BOOL CellCommentInBox = FALSE;
    // The cell whose comment is in the box: Enter stores it there, whatever
    // was clicked in the grid meanwhile.
    int CommentRow = -1, CommentColumn = -1;
    CRect TableTipRect;
    CString RuleCommentAside, RuleCommentFontsAside;

    CDatatbl StructureGrid;
    CDatatbl TableGrid;
    StructureGridTip Tip;
    CSpinButtonCtrl StructureSpin;

    // The structure grid text of the structure shown.
    CString BuildInputStructure() const;
    CString CountStructures() const;
    BOOL IsReadOnly() const { return !DatabaseName.IsEmpty(); }

    // The structure shown, as the buttons and clicks change it (also for
    // tests, which play the grid's events through these).
    void OnStructureGridClick(short button, long row, long column, long shift, long* cancel);
    void OnStructureGridMouseMove(short button, short shift, long x, long y);
    void OnStructureGridKeyDown(short* keyCode, short shift);
    void OnStructureGridDrawCell(short part, long row, long column, long* handled);
    void OnTableGridDrawCell(short part, long row, long column, long* handled);
    void OnTableGridDoubleClick(short button, long row, long column, long shift, long* cancel);
    void OnTableGridMouseDown(short button, long row, long column, long shift, long* cancel);
    void OnTableGridClick(short button, long row, long column, long shift, long* cancel);
    void OnTableGridKeyDown(short* keyCode, short shift);
    void OnTableGridMouseMove(short button, short shift, long x, long y);
    void OnTableGridColumnResized(long column);
    // A cell comment "text|runs" laid out for the table tip at 410 pixels:
    // "text|runs" with its width and height.
    CString WrapCommentTipText(const CString& comment, int* width, int* height);
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    afx_msg LRESULT OnHelpHitTest(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSelchangeLexicalForm();
    afx_msg void OnSelectLexicalForm();
    afx_msg void OnTableSpellout();
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnStructureButton(UINT id);
    afx_msg void OnSubordinateClause() { OnStructureButton(IDC_AH_SUBORDINATE_CLAUSE); }
    afx_msg void OnNounPhrase() { OnStructureButton(IDC_AH_NOUN_PHRASE); }
    afx_msg void OnVerbPhrase() { OnStructureButton(IDC_AH_VERB_PHRASE); }
    afx_msg void OnAdjectivePhrase() { OnStructureButton(IDC_AH_ADJECTIVE_PHRASE); }
    afx_msg void OnAdverbPhrase() { OnStructureButton(IDC_AH_ADVERB_PHRASE); }
    afx_msg void OnFeatures() { OnStructureButton(IDC_AH_FEATURES); }
    afx_msg void OnInsertWord() { OnStructureButton(IDC_AH_INSERT_WORD); }
    afx_msg void OnAddWord() { OnStructureButton(IDC_AH_ADD_WORD); }
    afx_msg void OnNotPresent() { OnStructureButton(IDC_AH_NOT_PRESENT); }
    afx_msg void OnDelete() { OnStructureButton(IDC_AH_DELETE); }
    afx_msg void OnOptional() { OnStructureButton(IDC_AH_OPTIONAL); }
    afx_msg void OnAddRow();
    afx_msg void OnAddColumn();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMoveRow();
    afx_msg void OnMoveColumn();
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    void LoadStoredRule();
    void InitialiseNewRule();
    void FillLexicalFormCombo();
    void SetUpDefaultStructure();
    void LoadCurrentStructure();
    // The Structures field into the slots (the field is emptied), and the
    // slots that differ from the blank structure back into it.
    void ParseStructureList();
    void BuildStructureList();
    void ShowStructureNumber();
    void ShowKindControls(bool table);
    void ShowTable();
    void ResetTable();
    // The Table field, or empty after a refusal.
    CString SaveTable();
    void SetTableColumn(int column);
    void RenumberTableRows();
    void RenumberTableColumns();
    void EndCellComment(bool store);
    // Before the rows or columns shift: a cell comment still in the box is
    // stored at its cell first (the selection stays). FALSE when it was
    // refused and stays in the box.
    BOOL StoreOpenCellComment();
    // The table tip hidden and grid 1304 redrawn at once.
    void HideTableTip();
    // Insert on a chosen heading: a new row or column before it.
    void InsertBeforeSelection();
    void EnableMoves();
    // The table's column widths from the grid (what the person dragged), and
    // back into the grid.
    void TakeColumnWidths(int columns);
    void ShowColumnWidths(int columns);
    void ResetOperationMode();
    void ClearSelectionFlags();
    void Redisplay();
    void SetColumnWidths();
    void ApplyOperation();
    void MakeReadOnly();
    void ReportClosed(WPARAM result);
    CString WordText(const ConstituentPosition& position) const;
    void MakeGridFonts(CDC* dc, CFont& arial, CFont& target) const;

    bool m_modal = false;
    // What the slot shown read as when it was loaded and what the grid made
    // of it: a structure longer than the grid holds is written back whole
    // unless it was changed.
    CString m_loadedSlotText;
    CString m_loadedGridText;
    std::unique_ptr<CDatatblFont> m_tableFont;
};

// The category's name as the editor shows it ("Nouns" ... "Particles").
CString AffixHoppingCategoryName(int category);
// The text of a structure's constituents as stored.
CString AffixHoppingStructureText(const StructurePositions& positions);
