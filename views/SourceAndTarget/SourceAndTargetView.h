#pragma once
// CSourceAndTargetView: the source-and-target lexicon view (view 2, form 102).
// The upper (or left) grid lists the source concepts of one syntactic
// category with their sense letters, mappings and glosses; the lower (or
// right) grid lists every target stem of that category.
//
//   SourceAndTargetView.cpp        construction, layout, category combo, grid events, setup dialog
//   SourceAndTargetView_Grids.cpp  reading concepts and stems, filling, scrolling, highlighting
//   SourceAndTargetView_Tree.cpp   the concept hierarchy tree, its drawing, drag and drop
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "docshared/ConceptHierarchyTree.h"
#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/Datatbl.h"
#include "shared/RichEdit3Ctrl.h"

class CQM1Doc;
class CLexiconSetupDlg;

class CSourceAndTargetView : public CFormView {
    DECLARE_DYNCREATE(CSourceAndTargetView)
public:
    CSourceAndTargetView();
    ~CSourceAndTargetView() override;

    void OnInitialUpdate() override;
    // After a sort (CQM1Doc::WordsSortedHint) both grids are read again.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // ==== grids (SourceAndTargetView_Grids.cpp) ====
    // category 1-8 (11-18 a subset of category - 10); field 0 name, 1 gloss,
    // 3 mappings, 4 the "Categories" value; anything else is empty.
    CString GetConceptField(int category, int row, int field);
    CString GetConceptSenseLetter(int row);
    // Target entry fields: -1 stem, 0 display stem, 1 Glosses, 2 Comments,
    // 3 Features, 4 Constituents, 5 EntryID, 6 GlossFonts, 7 CommentFonts,
    // 8 SemanticDomains, 9 DeepForms.
    CString GetStemField(int category, int index, int field);
    void FillConceptsGrid(int category);
    // "Concept Subsets" only where the base category has subsets to offer.
    void UpdateConceptSubsetsButton(int category);
    void FillStemsGrid(int category);
    void UpdateConceptRow(int row);
    void UpdateStemRow(int row);
    void HighlightConceptMappings(int category, int row, BOOL restore);
    void HighlightStemList(const CString& list, BOOL restore);
    void LoadSemanticLevels();
    void ApplyConceptsGridSettings();
    void ApplyStemsGridSettings();
    // Rewrites the mappings column of the concept rows in view.
    void RefreshMappingsColumn();
    // The colour setting (0-5) of a concept: the number its "Level" text
    // starts with (above 4 counts as 4), 5 for an empty text or a concept of
    // the person's own.
    static int LevelOf(const CString& levelText, BOOL userConcept);
    // Rows of a grid that cannot fill them all at once are filled as they come into view.
    static constexpr int EagerRowLimit = 14;

    // ==== concept tree (SourceAndTargetView_Tree.cpp) ====
    void BuildConceptTree();
    // The text of a concept's tree item: name-letter, the quoted gloss and
    // each mapped stem between "<TRG>" and "<>".
    CString ConceptTreeText(int index);
    // A concept's key as other concepts name it as their parent: sense letter and name.
    CString ConceptKey(int index);
    // Item data: 0 the root, level * 1000000 + group ID, level * 1000000 + 1000 + concept index.
    static constexpr long TreeLevelFactor = ConceptTreeLevelFactor;
    static constexpr long TreeConceptBase = ConceptTreeConceptBase;
    static int TreeConceptIndex(DWORD_PTR data);
    CTreeCtrl& GetConceptTree() { return ConceptTree; }
    int GetDisplayMode() const { return DisplayMode; }
    int GetClickedRow() const { return ClickedRow; }
    int GetSelectedConceptRow() const { return SelectedConceptRow; }
    BOOL IsDragging() const { return Dragging; }
    BOOL IsEnteringStemSet() const { return EnteringStemSet; }

    // ==== subsets (SourceAndTargetView_Subsets.cpp) ====
    // Row `row` of a subset category 11-18: the index of the (row+1)-th
    // marked concept, -1 past them and for categories 1-8.
    int SubsetRowToConceptIndex(int category, int row) const;
    // A concept's index from its word and sense letter, -1 (with a message) when missing.
    int FindConceptRow(int category, const CString& word, const CString& senseLetter);
    void ApplyConceptSubset(CString letters);
    void MarkConceptsInTextRange();
    BOOL IsTextRangeActive() const { return TextRangeActive; }
    const CString& GetTextRangeLabel() const { return TextRangeLabel; }

    // ==== letters and wheel (SourceAndTargetView_Letters.cpp) ====
    void FillAlphabetCombo();
    void FillTargetAlphabetCombo();

    // ==== information texts and hover tips (SourceAndTargetView_Info*.cpp) ====
public:
    // Column 0 transfer rules, 1 lexicon entry, 2 mapped stems, 3 theta grid
    // or usage of the concepts grid; 4 the features of a stem. "" for none.
    CString GetCellInformation(int row, int column);
    // Breaks lines running beyond about 120 visible columns at a blank.
    static CString WrapInformationLine(CString text);
    CString FormatArgumentExample(CString line);
    // The distinct words (at most 25) that fill one role, "word-letter, ...".
    static CString ListNominalArguments(CString roleCode, CString exhaustiveExamples);
    void ShowInformationTip(CString text, int column, float cellLeft, float cellBottom);
    void HideConceptInformation();
    void HideMappedStemsInformation();
    void HideStemInformation();
    void HideAllInformation();
    // 0 the stem tip, 1 the mappings tip, 2 the concept tip.
    BOOL IsTipShown(int which) const
    {
        return which == 0 ? StemTipShown : which == 1 ? MappingsTipShown : ConceptTipShown;
    }
    CRichEdit3Ctrl& GetTip(int which) { return which == 0 ? StemTip : which == 1 ? MappingsTip : ConceptTip; }
    void OnMouseMoveGrid1000(short button, short shift, long x, long y);
    void OnMouseMoveGrid1001(short button, short shift, long x, long y);
    afx_msg void OnDisplayConceptLexicalInformation();
private:
    void CreateInformationTips();
    // A press of any button in either grid: the tips go, the row and point are kept.
    void OnGridPressed(long row);
    void OnLeftPressGrid1000(short button, long row, long column, long shift, long* cancel);
    void OnLeftPressGrid1001(short button, long row, long column, long shift, long* cancel);
    CString TransferRulesInformation(int row);
    CString LexiconInformation(int row);
    CString MappedStemsInformation(int row);
    CString StemFeaturesInformation(int row);
    CString UsageInformation(int row);
    // Width, line height and lines of a text without its tags, in a tip's font.
    void MeasureTip(CRichEdit3Ctrl& tip, const CString& visible, int& width, int& lineHeight, int& lines);
    CRichEdit3Ctrl ConceptTip, MappingsTip, StemTip;
    BOOL ConceptTipShown = FALSE, MappingsTipShown = FALSE, StemTipShown = FALSE;
    BOOL TipsCreated = FALSE;
    // Tips are sized with the widest of their run fonts, bold Arial.
    CFont TipMeasureFont;
    // The last cell each grid's pointer tracking examined (grid coordinates).
    float ConceptCellRect[4] = {0, 0, 0, 0};
    float StemCellRect[4] = {0, 0, 0, 0};
public:

    // ==== layout (SourceAndTargetView.cpp) ====
    void LayOutControls();

    // State the frame and the tests read.
    int GetCurrentCategory() const { return CurrentCategory; }
    int GetConceptRowCount() const { return ConceptRowCount; }
    int GetStemRowCount() const { return StemRowCount; }
    const CString& GetSelectedMappings() const { return SelectedMappings; }
    CDatatbl& GetConceptsGrid() { return ConceptsGrid; }
    CDatatbl& GetStemsGrid() { return StemsGrid; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnSelchangeCategory();
    afx_msg void OnList();
    afx_msg void OnHierarchy();
    // Selects the concept at ClickedRow for mapping (its stems marked), or
    // ends the selection when it is selected already.
    afx_msg void OnMapConceptToTargetEntries();
    afx_msg void OnNewTargetStem();
    // The shortcut menus (SourceAndTargetView_Menus.cpp).
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnEditConceptMappings();
    afx_msg void OnEditConceptCollocationCorrectionRule();
    afx_msg void OnEditConceptGlossCommentAndBriefGloss();
    afx_msg void OnEditConceptSemanticComplexityLevel();
    afx_msg void OnEditConceptArgumentStructure();
    afx_msg void OnEditConceptExhaustiveList();
    afx_msg void OnFindConceptInHierarchy();
    afx_msg void OnSearchSemanticRepresentationsForConcept();
    afx_msg void OnCorrectSourceToTargetMappings();
    afx_msg void OnDeleteSourceWord();
    afx_msg void OnEditSourceWord();
    afx_msg void OnDisplayConceptTransferRules();
    afx_msg void OnDisplayConceptThetaGridAdjustmentRule();
    afx_msg void OnEditTargetStem();
    afx_msg void OnEditStemFeatures();
    afx_msg void OnEditStemGlossAndComments();
    afx_msg void OnDisplayConceptsMappedToStem();
    afx_msg void OnDisplayAllConceptStems();
    afx_msg void OnDeleteTargetStem();
    afx_msg void OnLexicalText();
    afx_msg void OnConceptSubsets();
    afx_msg void OnExportConcepts();
    afx_msg void OnSelchangeLetter();
    afx_msg void OnSelchangeCombo1948();
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnDrawItem(int id, LPDRAWITEMSTRUCT item);
    afx_msg void OnEnterASetOfTargetStems();
    afx_msg void OnNewSourceConcept();
    afx_msg void OnBeginDragTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnCustomDrawTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnSelChangingTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnSelChangedTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnRClickTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnSetup();
    afx_msg LRESULT OnLexicalRulesDlgMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLexiconSetupDlgMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLexiconSetupDlgApply(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);

    // Grid events.
    void OnCellClickGrid1000(short button, long row, long column, long shift, long* cancel);
    void OnCellClickGrid1001(short button, long row, long column, long shift, long* cancel);
    void OnCellDblClickGrid1000(short button, long row, long column, long shift, long* cancel);
    void OnCellDblClickGrid1001(short button, long row, long column, long shift, long* cancel);
    void OnCellMouseDownGrid1000(short button, long row, long column, long shift, long* cancel);
    void OnCellMouseDownGrid1001(short button, long row, long column, long shift, long* cancel);
    void OnCellChangedGrid1000(long row, long column);
    void OnCellChangedGrid1001(long row, long column);
    void OnEvent4Grid1001();
    void OnKeyDownGrid1001(short* keyCode, short shift);
    void OnDrawCellGrid1001(short part, long row, long column, long* handled);
    void OnScrollButton41Grid1000(long* cancel);
    void OnScrollButton42Grid1000(long* cancel);
    void OnScrollButton43Grid1000(long* cancel);
    void OnScrollButton44Grid1000(long* cancel);
    void OnScrollButton45Grid1000(long* cancel);
    void OnScrollButton46Grid1000(long* cancel);
    void OnScrollButton41Grid1001(long* cancel);
    void OnScrollButton42Grid1001(long* cancel);
    void OnScrollButton43Grid1001(long* cancel);
    void OnScrollButton44Grid1001(long* cancel);
    void OnScrollButton45Grid1001(long* cancel);
    void OnScrollButton46Grid1001(long* cancel);
    // One scroll event (41-46) of a grid of `count` rows whose rows `update` writes.
    void Scroll(CDatatbl& grid, int event, int count, void (CSourceAndTargetView::*update)(int), long* cancel);

    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    BOOL GroupHasChildGroups(const CString& groupId);
    // The concepts as the list (mode 1, with its letter, text and subset
    // controls) or as the hierarchy tree (mode 0), the radios set to match.
    void ShowConceptDisplay(int mode);
    void DrawTreeItem(CDC& dc, const NMTVCUSTOMDRAW& draw);
    // Shows the dragged concept at a view point and marks the item under it.
    void TrackDrag(CPoint point);
    void EndDrag();
    void DropConcept(HTREEITEM target);
    // The one-line prompt in a mode, with the target font; FALSE unless OK.
    BOOL PromptForStem(int mode, CString& text);
    // The concept the menu commands act on: the clicked row's, -1 for none.
    int ClickedConcept() const;
    // Shows the clicked concept's changed texts in its list row or tree item.
    void ShowConceptChanged(int index);
    // The rules of a type (10 transfer, 12 theta grid adjustment) whose input names the clicked concept.
    void ShowRulesOfConcept(int ruleType);
    // The one-line prompt in a mode, in Arial; FALSE unless OK.
    BOOL PromptForConcept(int mode, CString& text);
    // The analysis input text dialog in `mode` on concept field `field`, stored on OK.
    void EditConceptTextField(int category, int index, int mode, int field);
    // Scrolls the stems grid when the entry's row is not in view.
    void ShowStemRow(int entry);
    void RemoveTargetStem(int entry);
    // A stem typed and added with its dialogs; one of a set is mapped to the chosen concept.
    void AddNewStem(BOOL ofSet);
    void EnterStemOfSet();
    // A stem typed with a new constituent: its record ("&Tag~!~phrase
    // code~!~words") offered to the phrase's first rule, and the new entry to
    // the rules whose trigger words name a homograph.
    void OfferNewConstituent(const CString& record);
    void OfferStemToTriggerRules(const CString& typedText, const CString& newEntryId);
    static CString CellValue(CDatatbl& grid, long row, long column);
    // Asks, then deletes the stems grid's current stem.
    void DeleteCurrentTargetStem();
    // The selected concept's mappings cell back to the grid's colours and its stems unmarked.
    void ResetSelectedConcept();
    void MakeTreeFonts();
    CString SortingSequence(BOOL target);
    // The first row whose text begins with the chosen letter of the combo
    // (or one of its other forms), else with a later letter; -1 for none.
    int FirstRowOfLetter(CComboBox& combo, int chosen, BOOL target, int count,
        const std::function<CString(int)>& text);
    // A grid's first shown row, the rows in view written.
    void ShowConceptRowsFrom(int top);
    void ShowStemRowsFrom(int top);
    void MakeStemFonts();
    int BaseCategory() const { return CurrentCategory > 10 ? CurrentCategory - 10 : CurrentCategory; }
    int ConceptIndexOfRow(int row) const;
    static BOOL UsesFiveColumns(int category);
    // The positions of a mappings list that name one of `count` stems
    // (1-based, in list order); anything else in the list is passed over.
    static std::vector<int> MappedPositions(const CString& list, int count);

    CQM1Doc* Document = nullptr;
    CDatatbl ConceptsGrid;
    CDatatbl StemsGrid;
    CComboBox CategoryCombo;
    CComboBox SourceLetterCombo;
    CComboBox TargetLetterCombo;
    // Before the tree, which shows it, so that it outlives the tree.
    CImageList TreeImages;
    CTreeCtrl ConceptTree;
    BOOL EnteringStemSet = FALSE;
    CString StemSetFeatures;
    BOOL BuildingTree = FALSE;
    BOOL TreeNeedsRebuild = FALSE;
    HTREEITEM SelectedTreeItem = nullptr;
    BOOL Dragging = FALSE;
    HTREEITEM DropTargetItem = nullptr;
    std::unique_ptr<CImageList> DragImage;
    CPoint DragPoint;  // the pointer while dragging, in tree coordinates
    BOOL DragTimerRunning = FALSE;
    CFont TreeFont, TreeBoldFont, TreeTargetFont;
    CFont ArialFont, TargetFont, SmallTargetFont;
    int CurrentCategory = 0;
    int CategoryIndex = -1;
    int SourceLetterIndex = -1;
    int TargetLetterIndex = -1;
    int DisplayMode = -1;
    int SourceTextType = 0;
    CString TextRangeLabel;
    int ConceptRowCount = 0;
    int StemRowCount = 0;
    int SelectedConceptRow = -1;
    CString SelectedMappings;
    int ClickedRow = -1;
    CPoint LastClickPoint;
    int SideBySideLayout = 0;
    COLORREF LevelColors[6] = {};
    CStringArray SemanticLevels;
    // Which SemanticLevels are read: each is read when its concept is first shown.
    std::vector<char> SemanticLevelRead;
    CString SemanticLevelOf(int index);
    BOOL TextRangeActive = FALSE;
    int RangeStartBook = 0, RangeStartChapter = 0, RangeStartVerse = 0;
    int RangeEndBook = 0, RangeEndChapter = 0, RangeEndVerse = 0;
    int ScanBook = 0, ScanChapter = 0, ScanVerse = 0;
    BOOL SubsetActive = FALSE;
    BOOL ShownFiveColumns = FALSE;
    std::unique_ptr<CLexiconSetupDlg> LexiconSetupDlg;
    std::unique_ptr<CToolTipCtrl> ToolTips;

    friend class SourceAndTargetViewTestAccess;
};
