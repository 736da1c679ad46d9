#pragma once
// CPhraseStructureRuleDlg: the phrase structure rule editor. A rule orders
// the constituents of one phrase type (101-105, 107 Paragraph), gathered in
// nested named groups, shown as a tree whose root is the phrase type; it is
// a row of Rules_PhraseStructure (rule type 8 in the project, 20 in the
// ontology). The tree is edited with the mouse and keys: drag an entry onto
// another, Delete, double-click to edit, insert constituents and groups.
// The cooccurrences the generator recorded for the rule are shown in place
// of the tree on request. The input structure is edited in its one-row grid,
// drawn as bracket figures with labels and words, and written back with the
// RulesFeatures it gives. Modeless it posts WM_USER+11 to its owner (1 OK,
// 2 Cancel); modal it ends with IDOK or IDCANCEL. Opened on a proposed rule
// text (ProposedRule) it shows the proposal in place of the stored entries;
// OK saves it with everything else edited, as for any rule, and Cancel
// leaves the stored rule as it was.
#include "editors/Frame/RuleEditorFrame.h"
#include "editors/Frame/StructureGrid.h"
#include "editors/Frame/StructurePositions.h"
#include "editors/PhraseStructure/PhraseStructureCooccurrences.h"
#include "editors/PhraseStructure/PhraseStructureEntries.h"
#include "editors/PhraseStructure/PhraseStructureIds.h"
#include "editors/PhraseStructure/PhraseStructureInput.h"
#include "shared/Datatbl.h"
#include "shared/RichEdit3Ctrl.h"

#include <memory>

class CPhraseStructureRuleDlg : public RuleEditorFrame {
public:
    enum { IDD = IDD_PHRASE_STRUCTURE_RULE };

    explicit CPhraseStructureRuleDlg(CWnd* pParent = nullptr, int ruleStore = 1);
    static std::unique_ptr<CPhraseStructureRuleDlg> ForOwner(CWnd* owner, int ruleStore = 1);
    BOOL Create();

    CWnd* Owner = nullptr;
    const int RuleStore;
    int PhraseType = 0;
    int RuleRow = -1;
    CString Rule;
    CString RulesFeatures;
    CString ProposedRule;
    PhraseStructureEntries Entries;
    PhraseStructureInput Input;
    int ShowNumbers = 0;
    int ShowFeatures = 0;
    int ShowCooccurrences = 0;
    PhraseStructureCooccurrences Cooccurrences;
    int SelectedEntry = 0;
    int BuildingTree = 0;
    int Dragging = 0;
    int DragScroll = 0;  // -1 up, 1 down while the pointer is in an edge band
    HTREEITEM DragSourceItem = nullptr;
    HTREEITEM DropTargetItem = nullptr;
    BOOL Saved = FALSE;

    CTreeCtrl Tree;
    CImageList TreeImages;
    std::unique_ptr<CImageList> DragImage;
    // Its bitmap says whether the structure is shown and whether the rule has one.
    CBitmapButton ShowStructureButton;
    void UpdateShowStructureBitmap();
    CDatatbl CooccurrenceGrid;
    CDatatbl InputGrid;
    int StructureShown = 0;
    int InputSelected = -1;
    int PendingStructureOperation = 0;  // 11 features, 12 take, 13 put back, 14 insert word, 15 add word,
                                        // 16 not present, 17 delete

    // The input grid's cells: the elements mirrored for the shared structure
    // display, each with its state (0 outside the phrase, 1 inside, 2 the
    // selected element).
    StructurePositions InputPositions{PhraseStructureInput::Capacity};
    StructureGridDisplay InputDisplay{StructureGridStyle::PhraseStructureInput};
    CFont ArialFont;
    CFont TargetFont;
    int PointedInputColumn = -1;
    int PointerInLeftHalf = 1;
    int InputCellState(int element) const;
    void RefreshInputGrid();
    // The InputStructure text of the elements as stored.
    CString SerializeInputStructure() const { return Input.Text(); }
    // The grid's columns, their widths and each element's cell state, without the redraw.
    void FillInputStructureGrid();
    void OnDrawInputCell(short part, long row, long column, long* handled);
    // The pointer on an element: its concepts (top band), its features
    // (middle) or its target entries (bottom) in the information popup.
    void OnMouseMoveInputGrid(short button, short shift, long x, long y);
    void OnKeyDownInputGrid(short* key, short shift);
    // Delete at InputSelected (the key or the armed Delete); a refusal is shown.
    void DeleteInputElement();
    // The popup at the pointer's x, with "<TRG>"..."<>" spans in the target font.
    void ShowInfoPopup(const CString& text, float x);
    // The popup with the text broken into lines narrower than 510 pixels.
    void ShowWrappedInfo(const CString& text, float x);
    // One line per "," item (a sense letter then a concept): " concept-A    ".
    static CString ListSourceConcepts(const CString& list);
    void ShowStructureControls(BOOL show);
    // Releases the structure buttons; a held element goes back where it was.
    void ResetStructureButtons();
    // The pending structure operation at InputSelected (nothing when none is selected).
    void InsertStructureElement();
    void OnStructureClick(short button, long row, long column, long shift, long* cancel);
    // The label of the entry selected in the tree: the cooccurrences that
    // name it in square brackets are highlighted.
    CString SearchText;
    static bool CooccurrenceHit(const CString& text, const CString& search);
    // A row's text in pieces, each with whether it is a bracketed part
    // (drawn in Arial; the rest is the target language's).
    static std::vector<std::pair<CString, bool>> CooccurrencePieces(const CString& text);
    void OnDrawCooccurrenceCell(short part, long row, long column, long* handled);
    // The pointer on a recorded cooccurrence lists its bracketed parts.
    void OnMouseMoveCooccurrenceGrid(short button, short shift, long x, long y);
    // " " then each "[...]" of the text and two blanks.
    static CString ListBracketedParts(const CString& text);
    void HideInfoPopup();
    // The description of the entry selected in the tree, beside it, with
    // its target-font runs; nothing for three characters or fewer.
    void ShowTreePopup(const CString& description);
    void HideTreePopup();
    CRichEdit3Ctrl TreePopup;
    int TreePopupShown = 0;
    CRichEdit3Ctrl InfoPopup;
    int InfoPopupShown = 0;
    float LastCooccurrenceCell[4] = {0, 0, 0, 0};
    // A mouse button on a recorded cooccurrence opens its verse.
    void OnCellMouseDownCooccurrenceGrid(short button, long row, long column, long shift, long* cancel);

    // Fewer records are all formatted at once; from this many on the grid
    // asks for the rows it shows.
    static constexpr int ScrolledCooccurrencesFrom = 25;
    // An ontology rule's word: the concept's sense letter, then the source
    // concept at the 0-based index; empty for no such concept.
    CString SourceConceptText(int category, int index);
    // The records the generator kept for this rule of the project.
    void LoadCooccurrences();
    void FillCooccurrenceGrid();
    // The two cells of a row from its record.
    void FormatCooccurrenceRow(int row);
    // The list's scroll events from ScrolledCooccurrencesFrom records on.
    void OnScrollButton41Grid1718(long* cancel);
    void OnScrollButton42Grid1718(long* cancel);
    void OnScrollButton43Grid1718(long* cancel);
    void OnScrollButton44Grid1718(long* cancel);
    void OnScrollButton45Grid1718(long* cancel);
    void OnScrollButton46Grid1718(long* cancel);

    // Rebuilds the entries and the whole tree from a rule text.
    void BuildConstituentTree(const CString& ruleText);
    // No entries and no tree items.
    void ClearConstituentTree();
    // The input structure a rule of the phrase type starts with.
    void ResetDefaultInput();
    // The input structure from its stored text, or from RulesFeatures when
    // the text is empty.
    void LoadInputStructure(const CString& text);
    // The members of a rule not stored yet: on, unnamed, no entries.
    void PrepareNewRule();
    // The tree item of an entry (0 the root), or null.
    HTREEITEM ItemOfEntry(int entry);
    // The drop of a drag: DragSourceItem onto the item; FALSE after a refusal.
    BOOL DropOn(HTREEITEM target);

    afx_msg void OnSelchangedTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDblclkTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnClickTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnKeydownTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnBegindragTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    // Timer 1 while dragging near the tree's top or bottom edge: one item further each tick.
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnInsertConstituent();
    afx_msg void OnInsertGroup();
    afx_msg void OnShowNumbers();
    afx_msg void OnShowNames();
    afx_msg void OnShowFeatures();
    afx_msg void OnShowRule();
    afx_msg void OnShowStructure();
    afx_msg void OnSubordinateClause();
    afx_msg void OnNounPhrase();
    afx_msg void OnVerbPhrase();
    afx_msg void OnAdjectivePhrase();
    afx_msg void OnAdverbPhrase();
    afx_msg void OnMoveElement();
    afx_msg void OnDeleteElement();
    afx_msg void OnNotPresent();
    afx_msg void OnFeatures();
    afx_msg void OnInsertWord();
    afx_msg void OnAddWord();
    afx_msg void OnShowCooccurrences();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    // The references of the rule shown: an ontology rule's are the
    // ontology's, another project's rule's that project's.
    CString ShownReferences() override;
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    void LoadRule();
    void Rebuild();
    CString LabelOf(const CString& entry, int ordinal);
    void Close(WPARAM how);
    void Refused(const CString& message);
    void EditElementFeatures(int at);
    void InsertWordAt(int at);
    void AddWordAt(int at);
    // A structure button armed for the next clicks in the input grid.
    void Arm(int button, int operation);
    // A bracket button's pair, put before the structure's closing element(s).
    void AddBracketPair(int id);
    void EndDragImage();
};
