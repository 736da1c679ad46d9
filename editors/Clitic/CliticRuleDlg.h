#pragma once
// CCliticRuleDlg: the "Clitic Rule" editor. A clitic rule places a clitic
// (one form with its gloss, or a table of forms whose rows and columns are
// labelled with features) before, after or in second position of the
// phrases of one category or of clauses, with feature conditions on the
// host phrase and clause and an optional input structure. The frame
// (editors/Frame/RuleEditorFrame.h) looks after the group, name, Status,
// comment, topics and references.
//
// Modeless (the development view, the Lexical Rules dialog): it posts
// WM_USER+9 to its owner with wParam 1 after a save and 2 after Cancel.
// Modal (the grammar wizard, "Select a rule to edit"): IDOK or IDCANCEL.
//
// A Table rule's rows and columns are labelled with the feature picker, its
// cells typed through the morpheme and gloss prompts, and each cell's
// comment is edited in the comment box after a press on the cell.
#include "editors/Clitic/CliticIds.h"
#include "editors/Clitic/CliticTable.h"
#include "editors/Frame/RuleEditorFrame.h"
#include "editors/Frame/StructureGrid.h"
#include "editors/Frame/StructurePositions.h"
#include "shared/Datatbl.h"

#include <memory>

class CCliticRuleDlg : public RuleEditorFrame {
public:
    enum { IDD = IDD_CLITIC_RULE };
    explicit CCliticRuleDlg(CWnd* pParent = nullptr);
    explicit CCliticRuleDlg(ModelessOwner owner);
    ~CCliticRuleDlg() override;


    int CliticAttaches = 0;
    int CliticRuleKind = -1;  // 0 Simple, 1 Table
    int CliticType = -1;      // 0 Pre-clitic, 1 Second position, 2 Post-clitic
    int RuleRowPosition = -1;
    int SelectedPosition = -1;
    int HoverPosition = -1;
    int HoverLeftHalf = 0;
    int PendingCommand = 0;
    int OptionalStructureShown = 0;
    int HasOptionalStructure = 0;
    CString Features = u"^^";  // "^" the phrase's conditions "^" the clause's
    CString InputStructure;
    CString Clitic;
    CString PhraseLetter;
    CliticTable Table;
    int SelectedRow = 0;
    int SelectedColumn = 0;
    int MoveColumnPending = 0;
    int MoveRowPending = 0;
    int CellCommentMode = 0;
    CString ParkedComment;
    FontRuns ParkedCommentFonts;

    StructurePositions InputPositions{100};
    StructurePositions OutputPositions{8};
    int PositionCount() const { return InputPositions.Count(); }

    CFont ArialFont;
    CFont TargetFont;
    CDatatbl LowerGrid;
    CDatatbl UpperGrid;
    CDatatbl TableGrid;
    CRichEditCtrl TagBox;
    CRichEdit3Ctrl CliticBox;
    CRichEdit3Ctrl GlossBox;
    CBitmapButton ShowStructureButton;
    StructureTip StructureTipWindow{true};
    StructureGridDisplay LowerDisplay{StructureGridStyle::CliticLower};
    StructureGridDisplay UpperDisplay{StructureGridStyle::CliticUpper};

    void ShowStructureControls(BOOL show);
    void ShowTableControls(BOOL show);
    // The optional structure's group and buttons below the clitic's place
    // and its gloss, whose heights follow the target font.
    void PlaceOptionalStructure();
    void UpdateShowStructureBitmap();
    void InitInputStructure();
    void InitOutputStructure();
    // A stored optional structure into the positions (an empty text gives
    // the category's initial one), and the grid refreshed.
    void LoadInputStructure(const CString& text);
    // The marks of the optional structure's or the clitic structure's
    // positions back to 0.
    void ClearInputMarks() { InputPositions.ClearMarks(); }
    void ClearOutputMarks() { OutputPositions.ClearMarks(); }
    void PlaceClitic();
    // The column count and widths of the lower (optional structure) and
    // upper (clitic) grids, without the redraw.
    void FitInputStructureColumns() { LowerDisplay.Refill(); }
    void FitOutputStructureColumns() { UpperDisplay.Refill(); }
    // The optional structure as stored in InputStructure.
    CString BuildInputStructureText() const { return WriteCliticStructureText(InputPositions); }
    void RefreshInputGrid()
    {
        FitInputStructureColumns();
        LowerDisplay.Redraw();
    }
    void RefreshOutputGrid()
    {
        FitOutputStructureColumns();
        UpperDisplay.Redraw();
    }
    // The clitic's column of the upper grid for the Clitic Type.
    int CliticColumn() const;

    void OnDrawCellGrid1325(short part, long row, long column, long* handled);
    void OnDrawCellGrid1326(short part, long row, long column, long* handled);
    void OnMouseMoveGrid1325(short button, short shift, long x, long y);
    void OnMouseMoveGrid1326(short button, short shift, long x, long y);
    void OnClickGrid1325(short button, long row, long column, long shift, long* cancel);
    void OnClickGrid1326(short button, long row, long column, long shift, long* cancel);
    void OnTableGridCellEdit(short button, long row, long column, long shift, long* cancel);
    void OnTableGridDblClick(short button, long row, long column, long shift, long* cancel);
    void OnTableGridMouseDown(short button, long row, long column, long shift, long* cancel);
    void OnTableGridDrawCell(short part, long row, long column, long* handled);
    void OnTableGridMouseMove(short button, short shift, long x, long y);

    // A Table rule's References hold one list per cell: rows ended by "@",
    // their cells by "#".
    static CString CellReferences(const CString& references, int row, int column);
    // A cell comment, "|" and its FontRuns wrapped for the tip at 410 pixels
    // (its runs moved past each line break put in), with the wrapped text's
    // width and height.
    CString WrapTextWithFontRuns(const CString& textWithRuns, int* width, int* height);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void BeforeClose() override;
    void DeleteInputPosition() override;
    CString ShownReferences() override;
    // The References list of the selected cell of a Table rule (the first
    // cell's when none is selected).
    void FillTableCellReferences() { RefillReferences(); }
    void CommentFocusLost() override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    // Escape while a cell's comment is in the comment box lets go of the
    // cell and puts the focus on OK.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    afx_msg void OnPreClitic();
    afx_msg void OnSecondPositionClitic();
    afx_msg void OnPostClitic();
    afx_msg void OnCliticAttaches();
    afx_msg void OnShowStructure();
    afx_msg void OnSubordinateClause();
    afx_msg void OnNP();
    afx_msg void OnVP();
    afx_msg void OnAdjP();
    afx_msg void OnAdvP();
    afx_msg void OnFeatures();
    afx_msg void OnInsertWord();
    afx_msg void OnAddWord();
    afx_msg void OnNotPresent();
    afx_msg void OnDelete();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    // The upper grid follows the typing in the clitic and tag boxes.
    afx_msg void OnChangeCliticOrTag();
    afx_msg void OnSimpleRule();
    afx_msg void OnTableRule();
    afx_msg void OnAddColumn();
    afx_msg void OnAddRow();
    afx_msg void OnMoveColumn();
    afx_msg void OnMoveRow();
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    void LoadRule();
    void ResetForNewRule();
    void ShowTable();
    // The set-up every table column gets: its options and the target font.
    void SetTableColumn(int column);
    void RenumberHeadings();
    // Every row (column) heading rewritten from its label, numbered from 1.
    void RenumberRowHeadings();
    void RenumberColumnHeadings();
    // The stored Clitic text of a Table rule into the table (saying so when
    // it holds more than the editor shows), and the table's text for saving
    // (empty when a cell's morpheme is refused).
    void ReadCliticTable(const CString& stored);
    CString WriteCliticTable();
    BOOL AskLabel(CString& name, CString& condition);
    // The comment box's text as the selected cell's comment, and the rule's
    // own comment back in the box.
    void StoreCellComment();
    void EndCellComment();
    void ReleaseStructureButtons() override;
    void ApplyCommandAtPosition();
    // FALSE when the position is refused before any picker opens.
    bool ApplyFeatures();
    void ApplyInsertWord();
    bool ApplyAddWord();
    CString m_loadedTag;
    // The comment box shows a cell's comment (not the rule's) just now.
    bool m_cellCommentShown = false;
    CRect m_tableTipCell;
    BOOL m_fontsMade = FALSE;
    // The target font every table column is given.
    std::unique_ptr<CDatatblFont> m_tableFont;
};
