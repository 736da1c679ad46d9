#pragma once
// CConstituentMovementRuleDlg: the "Constituent Movement Rule" editor. A
// movement rule belongs to one phrase type (101 Noun Phrase ... 105 Clause)
// and says which constituent moves and to the start of which phrase or
// clause. The person builds the input structure with the structure buttons,
// then on the output side (a copy of the input) picks the constituent up
// and drops it on a "{", "(" or "[". The frame (editors/Frame) looks after
// group, name, Status, comment, topics and references.
//
// The editor reads and writes no movement rule of the project: the opener
// hands the rule over (In.handedRule, or a wizard's preset in In.text) and
// after OK finds the edited rule in Out.handedRule, its text in the preset
// form with the name field left empty, and RuleSummary in Out.resultText;
// the opener decides what to store. Modeless: WM_USER+10 with wParam 1
// after OK and 2 after Cancel. Modal: IDOK or IDCANCEL.
#include "editors/Frame/RuleEditorFrame.h"
#include "editors/Movement/MovementIds.h"
#include "editors/Movement/MovementStructure.h"
#include "openers/WindowOpeners.h"
#include "shared/Datatbl.h"

class CConstituentMovementRuleDlg : public RuleEditorFrame {
public:
    enum { IDD = IDD_CONSTITUENT_MOVEMENT_RULE };
    explicit CConstituentMovementRuleDlg(CWnd* pParent = nullptr);
    explicit CConstituentMovementRuleDlg(ModelessOwner owner);
    ~CConstituentMovementRuleDlg() override;

    // The phrase type (the frame's SyntacticCategory once known).
    int PhraseType = 0;
    int MovedItemIndex = 0;
    int StructureSide = 0;  // 0 input, 1 output
    int PendingOperation = 0;
    int SelectedItem = -1;
    int HoverItem = -1;
    int PointerInLeftHalf = 1;
    CString MovedCode;
    CString InputStructure, OutputStructure;
    CString RuleSummary;
    MovementItems Input, Output;
    MovementMove Move;
    // The rule as the opener handed it over, and as OK hands it back.
    HandedOverRule HandedRule;
    HandedOverRule EditedRule;
    BOOL HandedBack = FALSE;

    void TakeHandedOverRule(const OpenerInputs& in) override;
    void GiveHandedOverRule(OpenerResults& out) const override;

    CComboBox MovedCombo;
    CDatatbl InputGrid, OutputGrid;
    CFont ArialFont, TargetFont;
    CRichEdit3Ctrl InfoPopup;
    int InfoPopupShown = 0;

    // Column count and widths of each grid, then its redraw.
    void FillInputGrid();
    void FillOutputGrid();
    void RefreshInputGrid();
    void RefreshOutputGrid();
    // InputStructure (marks left out) and OutputStructure (with them) from the items.
    // One input item's mark (2 the selected one; the drop marks the moved
    // constituent's output items 1), and all of a side's marks to 0.
    void SetInputMark(int item, int value);
    void SetOutputMark(int item, int value);
    void ClearInputMarks();
    void ClearOutputMarks();
    // Reserves the two sides' items (a failure is said and the opening goes on).
    void AllocateStructureArrays();
    // Empties one side; the output side's drop goes with it.
    void ClearInputStructure();
    void ClearOutputStructure();
    // One side's items from InputStructure or OutputStructure, then its grid;
    // FALSE when the text holds more items than a side can.
    BOOL LoadInputStructure();
    BOOL LoadOutputStructure();
    void SerializeInputStructure();
    void SerializeOutputStructure();
    void EnableStructureButtons(BOOL enable);
    void ResetStructureButtons();
    void ReleaseStructureButtons() override { ResetStructureButtons(); }
    void Arm(int buttonId, int code) { ArmStructureCommand(buttonId, PendingOperation, code); }
    // A click on an item, as the grids' click handlers make it after the
    // pointer moved there (left or right half).
    void ClickInputItem(int item, bool leftHalf);
    void ClickOutputItem(int item);
    // Delete in the input grid, in either structure mode.
    void DeleteInputElement();
    void DeleteInputPosition() override { DeleteInputElement(); }
    // The column widths as the grid's refill sets them.
    int ColumnWidth(const MovementItem& item, CDC& dc);
    // The texts a cell draws: the label line and the word line.
    CString CellWord(const MovementItem& item) const;
    // The entries as this editor names them: by their stem alone, without
    // the words that follow it in a multi-word entry. An id no entry of the
    // category has gives -1.
    int FindTargetEntryById(int category, const CString& entryId) const;
    CString TargetEntryText(int category, int index) const;
    // The word popup: one line per id, its number, stem and gloss.
    CString DescribeTargetEntries(int category, const CString& entryIds) const;

    void OnDrawInputCell(short part, long row, long column, long* handled);
    void OnDrawOutputCell(short part, long row, long column, long* handled);
    void OnInputStructureClick(short button, long row, long column, long shift, long* cancel);
    void OnOutputStructureClick(short button, long row, long column, long shift, long* cancel);
    void OnMouseMoveInputGrid(short button, short shift, long x, long y);
    void OnMouseMoveOutputGrid(short button, short shift, long x, long y);

    afx_msg void OnSubordinateClause();
    afx_msg void OnNounPhrase();
    afx_msg void OnVerbPhrase();
    afx_msg void OnAdjectivePhrase();
    afx_msg void OnAdverbPhrase();
    afx_msg void OnFeatures();
    afx_msg void OnNotPresent();
    afx_msg void OnInsertWord();
    afx_msg void OnAddWord();
    afx_msg void OnInputStructure();
    afx_msg void OnOutputStructure();
    afx_msg void OnSelchangeMovedConstituent();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    BOOL ChoosePhraseType();
    // The movement fields of a preset or a handed-over rule; FALSE (after
    // saying so) when a structure holds more items than the editor shows.
    BOOL TakeMovementFields(const MovementPreset& fields);
    void PrepareNewRule();
    // The blank entry, the phrase type's fixed entries and its inserted-word
    // labels, each with its index as item data.
    void FillMovedConstituentCombo(int phraseType);
    // The inserted-word labels of a category (0: the user-defined ones) into
    // the combo from `firstIndex` on; gives the index after the last.
    int AppendInsertedWordLabels(int category, int firstIndex);
    void SelectMovedConstituent(const CString& code);
    void ApplyInputOperation();
    void ApplyOutputOperation();
    // The feature picker on a label: FALSE on Cancel.
    BOOL PickFeatures(const CString& label, bool inputSide, CString& result);
    void RefillGrid(CDatatbl& grid, const MovementItems& items);
    void DrawCell(CDatatbl& grid, const MovementItems& items, bool input, short part, long row, long column);
    void HideInfoPopup();
    // A grid's mouse move: the item under the pointer and its popup (the
    // label line describes the features, the word line lists the words).
    void TrackPointer(bool input, long x, long y);
    void ShowPopup(const CString& text, int left, int top, int width, int height, bool targetRuns);
    // The item rectangle each grid found last and the line (1 label, 2
    // word) the pointer was on.
    struct KeptCell {
        float l = 0, t = 0, r = 0, b = 0;
        int part = 0;
    };
    KeptCell m_keptInput, m_keptOutput;
    BOOL m_fontsMade = FALSE;
};
