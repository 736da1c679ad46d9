#pragma once
// CSpelloutRuleStructureDlg: "Specify a Structure", the input structures of
// a spellout rule (or of a Phrase Builder layer or row, or the one structure
// of Build Rows in mode 2). One structure at a time in the structure grid,
// paged with the spin; each marked SHOULD or SHOULD NOT and with a comment;
// Initialize, Copy, Move/Insert and Delete work on the list. The list comes
// in and goes back as InputStructures and OutputStructures.
//
// Modeless (an owner: OK and Cancel post WM_USER+47 with wParam 1 or 2; the
// owner destroys the window) or modal (IDOK / IDCANCEL).
#include <memory>

#include "editors/AffixHopping/AffixHoppingIds.h"
#include "editors/AffixHopping/AffixHoppingStructures.h"
#include "editors/AffixHopping/SpelloutStructureList.h"
#include "editors/AffixHopping/StructureGridDrawing.h"
#include "platform/ui.h"
#include "shared/Datatbl.h"
#include "shared/RichEdit3Ctrl.h"

class CQM1Doc;

inline constexpr UINT WM_SPELLOUT_STRUCTURES_CLOSED = WM_USER + 47;

class CSpelloutRuleStructureDlg : public CDialog {
public:
    explicit CSpelloutRuleStructureDlg(CWnd* owner = nullptr, bool modal = false);
    ~CSpelloutRuleStructureDlg() override;
    BOOL Create();

    // Set by the opener.
    CWnd* Owner = nullptr;
    CQM1Doc* Document = nullptr;
    int SyntacticCategory = 0;
    int DialogMode = 1;  // 2: Build Rows
    BOOL ShowOutputButtons = TRUE;
    CString InputStructures, OutputStructures;

    // The list and the structure shown.
    SpelloutStructureList List;
    int CurrentStructure = 0;
    int ShouldValue = -1;  // 0 SHOULD, 1 SHOULD NOT
    CString BlankStructure;
    CString CommentText;

    // The grid.
    StructurePositions Constituents{AffixHoppingConstituents};
    StructurePositions Outputs{AffixHoppingConstituents};  // target words "Delete" or empty, features
    int SelectedConstituent = -1;
    int HoveredConstituent = -1;
    int OperationMode = ModeNone;
    int PointerInLeftHalf = 1;
    int OpenedBracketAt = -1;

    CDatatbl StructureGrid;
    CSpinButtonCtrl StructureSpin;
    CRichEdit3Ctrl CommentBox;
    StructureGridTip Tip;
    // The tip of the button that adds the words of several concepts.
    std::unique_ptr<CToolTipCtrl> ToolTip;
    CRect HoveredCell;
    int HoveredBand = 0;

    CString BuildInputStructure() const;
    CString BuildOutputStructure() const;
    CString CountStructures() const;
    // The two lists handed in into the slots (both members are emptied), and
    // the slots back into them.
    void ParseStructureLists();
    void BuildStructureLists();

    void OnStructureGridClick(short button, long row, long column, long shift, long* cancel);
    void OnStructureGridMouseMove(short button, short shift, long x, long y);
    void OnStructureGridKeyDown(short* keyCode, short shift);
    void OnStructureGridDrawCell(short part, long row, long column, long* handled);
    void OnStructureGridCellMouseDown(short button, long row, long column, long shift, long* cancel);
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnInitializeStructure();
    afx_msg void OnDeleteStructure();
    afx_msg void OnCopyStructure();
    afx_msg void OnMoveStructure();
    afx_msg void OnShould();
    afx_msg void OnShouldNot();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnChangeComment();
    afx_msg void OnKillFocusComment();
    afx_msg void OnCommentMsgFilter(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnInsertWordComment();
    afx_msg void OnInsertCurrentReference();
    afx_msg void OnSubordinateClause() { OnStructureButton(IDC_AH_SUBORDINATE_CLAUSE); }
    afx_msg void OnNounPhrase() { OnStructureButton(IDC_AH_NOUN_PHRASE); }
    afx_msg void OnVerbPhrase() { OnStructureButton(IDC_AH_VERB_PHRASE); }
    afx_msg void OnAdjectivePhrase() { OnStructureButton(IDC_AH_ADJECTIVE_PHRASE); }
    afx_msg void OnAdverbPhrase() { OnStructureButton(IDC_AH_ADVERB_PHRASE); }
    afx_msg void OnNotPresent() { OnStructureButton(IDC_AH_NOT_PRESENT); }
    afx_msg void OnOptional() { OnStructureButton(IDC_AH_OPTIONAL); }
    afx_msg void OnDeleteMode() { OnStructureButton(IDC_AH_DELETE); }
    afx_msg void OnTagConstituentToBeDeleted() { OnStructureButton(IDC_SS_TAG_DELETED); }
    afx_msg void OnFeatures() { OnStructureButton(IDC_AH_FEATURES); }
    afx_msg void OnInsertWord() { OnStructureButton(IDC_AH_INSERT_WORD); }
    afx_msg void OnAddWord() { OnStructureButton(IDC_AH_ADD_WORD); }
    afx_msg void OnSetOutputFeatures() { OnStructureButton(IDC_SS_OUTPUT_FEATURES); }
    // The trigger word button is kept hidden and has nothing to do.
    afx_msg void OnSpecifyTriggerWord() {}
    afx_msg void OnAddWords() { OnStructureButton(IDC_SS_ADD_WORDS); }
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    // The word's target words from concepts the person chooses: those whose
    // first mapped word they are start chosen. FALSE when nothing changed.
    BOOL AddConceptsWords(ConstituentPosition& position);
    void OnStructureButton(UINT id);
    void ApplyOperation();
    void ResetOperationMode();
    // The column widths, the grid repainted at once, the SHOULD choice shown.
    void Redisplay();
    void SetColumnWidths();
    void ClearSelectionFlags();
    // The tip hidden and the grid repainted at once.
    void HideTip();
    void SetUpDefaultStructure();
    void LoadCurrentStructure();
    void ShowCurrentSlot();
    void ShowStructureNumber();
    // The grid and the comment into the current slot. FALSE (after saying
    // so) when the comment holds a separator of the stored lists.
    BOOL StoreCurrentStructure();
    CString TakeComment();
    // The current slot's comment (with its two leading blanks) to be shown.
    void LoadCurrentComment();
    // The target-font runs of the comment now in the box.
    CString EncodeCommentFonts();
    void ShowComment();
    CString WordText(const ConstituentPosition& position) const;
    void MakeGridFonts(CDC* dc, CFont& arial, CFont& target) const;
    void ReportClosed(WPARAM result);

    // The comment's first blank takes no room; the caret stands after both.
    void FormatCommentLead();
    void TypeAtEndIn(bool targetFont);
    // Appends text in Arial between two pairs of blanks, then targetText in
    // the target font.
    void InsertIntoComment(const CString& text, const CString& targetText);
    void CurrentReference(int& sourceTextType, int& book, int& chapter, int& verse, int& part) const;

    bool m_modal = false;
    bool m_repairing = false;
    CString m_targetFontName;
public:
    BOOL TypingTargetFont = FALSE;
    BOOL CommentRightClicked = FALSE;
};
