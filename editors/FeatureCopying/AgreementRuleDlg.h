#pragma once
// CAgreementRuleDlg: the "Feature Copying/Setting Rule" editor. A Feature
// Copying rule copies up to ten features from a source constituent to a
// destination constituent in each of up to 99 input structures; a Feature
// Setting rule pairs each input structure with an output structure whose
// features it sets. The frame (editors/Frame/RuleEditorFrame.h) looks after
// the group, name, comment, topics and references; this class after the
// structures, the copied features and saving.
//
// Modeless (from the development view and the Lexical Rules dialog): built
// once with its owner, it posts WM_USER+7 to the owner with wParam 1 after a
// save and 2 after Cancel, and leaves its window to the owner to destroy.
// Modal (the grammar wizard, "Select a rule to edit"): it ends with IDOK
// after a save or IDCANCEL.
#include "editors/FeatureCopying/FeatureCopyingIds.h"
#include "editors/FeatureCopying/FeatureCopyingRule.h"
#include "editors/Frame/RuleEditorFrame.h"
#include "editors/Frame/StructureGrid.h"
#include "editors/Frame/StructurePositions.h"

class CAgreementRuleDlg : public RuleEditorFrame {
public:
    enum { IDD = IDD_AGREEMENT_RULE };
    // Modal use, over `pParent`.
    explicit CAgreementRuleDlg(CWnd* pParent = nullptr);
    // Modeless use: the owner receives WM_USER+7.
    explicit CAgreementRuleDlg(ModelessOwner owner);
    ~CAgreementRuleDlg() override;


    // Exchanged with the controls.
    int FeatureToCopyIndex = -1;
    int DefaultValueIndex = -1;
    CString NewName;
    int TypeOfRule = 0;     // 0 Feature Copying, 1 Feature Setting
    int StructureSide = 0;  // 0 Input Structure, 1 Output Structure

    int RuleRowPosition = -1;
    int PendingCommand = 0;
    int SelectedPosition = -1;
    int HoverPosition = -1;
    int HoverLeftHalf = 0;
    int SourcePosition = -1;
    int DestinationPosition = -1;
    int SourceSyntacticCategory = 0;
    int CurrentStructure = 0;
    int CurrentFeature = 0;
    CString SourceFeature;
    CString DefaultValue;
    const CString FieldSeparator = u"~|";

    // The structure on screen, input and output side (one count serves both).
    StructurePositions InputPositions{FeatureCopyingPositionCapacity};
    StructurePositions OutputPositions{FeatureCopyingPositionCapacity};
    int PositionCount() const { return InputPositions.Count(); }
    // The rule's structures, comments and copied features, one slot each.
    FeatureCopyingRuleLists Lists;

    CFont ArialFont;
    CFont TargetFont;
    CDatatbl InputGrid;
    CDatatbl OutputGrid;
    CDatatbl MeasuringGrid;
    StructureTip StructureTipWindow{false};
    StructureGridDisplay InputDisplay{StructureGridStyle::FeatureCopyingInput};
    StructureGridDisplay OutputDisplay{StructureGridStyle::FeatureCopyingOutput};

    // Operations the structure commands and the spins share.
    void ApplyCommandAtPosition();
    void StoreInputStructure();
    void StoreOutputStructure();
    void LoadInputStructure();
    void LoadOutputStructure();
    void InitInputStructure();
    void ClearOutputStructure();
    // The marks of every position of the input or the output grid back to 0.
    void ClearInputMarks() { InputPositions.ClearMarks(); }
    void ClearOutputMarks() { OutputPositions.ClearMarks(); }
    void ReleaseStructureButtons() override;
    void RefreshInputGrid();
    void RefreshOutputGrid();
    // The column count and widths of each grid, without the redraw.
    void SetInputColumnWidths() { InputDisplay.Refill(); }
    void SetOutputColumnWidths() { OutputDisplay.Refill(); }
    // One position's mark (2 the selected one, drawn blue; 0 none).
    void SetInputPositionMark(int position, int value);
    void SetOutputPositionMark(int position, int value);
    // Whether the output structure of a Feature Setting rule may be entered
    // now; a refusal has been shown when it may not.
    BOOL CanEnterOutputStructure();
    // After an input position went while the output is edited: the same
    // position taken out of the output structure.
    void DeleteOutputPosition(int position);
    void ShowFeatureCopyingControls(BOOL copying);
    void FillFeatureToCopyList(int category);
    void FillDefaultValueList();
    int StructuresShown() const;

    // The grids' events, as the grid raises them.
    void OnDrawCellGrid1325(short part, long row, long column, long* handled);
    void OnDrawCellGrid1326(short part, long row, long column, long* handled);
    void OnMouseMoveGrid1325(short button, short shift, long x, long y);
    void OnMouseMoveGrid1326(short button, short shift, long x, long y);
    void OnClickGrid1325(short button, long row, long column, long shift, long* cancel);
    void OnClickGrid1326(short button, long row, long column, long shift, long* cancel);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void BeforeClose() override;
    void DeleteInputPosition() override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    afx_msg void OnFeatureCopying();
    afx_msg void OnFeatureSetting();
    afx_msg void OnInputStructure();
    afx_msg void OnOutputStructure();
    afx_msg void OnInitializeStructure();
    afx_msg void OnCopyStructure();
    afx_msg void OnDeleteStructure();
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
    afx_msg void OnSpecifySource();
    afx_msg void OnSelchangeFeatureToCopy();
    afx_msg void OnSelchangeDefaultValue();
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    // This editor's structure commands after the shared ones (PositionCommands.h).
    static constexpr int SpecifySourceCommand = 15;
    static constexpr int SpecifyDestinationCommand = 16;
    static constexpr int DeleteCommand = 17;
    void LoadRule();
    void ShowRule();
    void ResetForNewRule();
    void ShowStructureComment();
    void UpdateStructureNumber();
    void UpdateFeatureNumber();
    void EnableFeatureControls(BOOL enable);
    void ApplyFeaturesCommand();
    void ApplyInsertWord();
    void ApplyAddWord();
    void ApplySpecifySource();
    void ApplySpecifyDestination();
    void MoveToStructure(int position);
    void MoveToFeature(int position);
    BOOL StructureComplete(CString& refusal) const;
    int MeasureNewName(const CString& name);
    CString DefaultLetter(const CString& feature, const CString& value);
    // The value of a copied feature whose letter is given ("" when the
    // feature has no such value).
    CString DefaultOfLetter(const CString& feature, TCHAR letter);
    void TakeDefaultsFromLetters(const CString& letters);
    BOOL SaveRule(FeatureCopyingRuleFields& saved);
    void ShowTipFor(const StructureGridDisplay::Hover& hover, bool output);
    CSpinButtonCtrl* Spin(int id) { return static_cast<CSpinButtonCtrl*>(GetDlgItem(id)); }
    BOOL m_fontsMade = FALSE;
};
