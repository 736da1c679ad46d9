#pragma once
// CSelectConceptsDlg: "Select Concepts", the modal dialog in which the person
// chooses the source concepts of one syntactic category that a word of a
// structure stands for. Concepts are listed from the whole ontology (as a
// list or the hierarchy tree), from the current development verse, or from a
// search of the analysed texts for a structure; they move between the concept
// list and the "Selected Concepts" list, and OK hands the selected keys back.
//
// Openers construct it with no parent, set Document, Category,
// SelectedConcepts (and, the transfer rule editor, StructureText and
// StructureWordIndex), run DoModal and after IDOK read SelectedConcepts
// ("Aman,Bwoman,") and SearchRun.
//
// The class is split by role:
//   SelectConceptsDlg.cpp              construction, initialisation, OK, Cancel, layout
//   SelectConceptsDlg_Info.cpp         concept names, information text, wrapping, tips
//   SelectConceptsDlg_Tree.cpp         hierarchy tree, first letters, range text
//   SelectConceptsDlg_List.cpp         concept lists, marks, scopes, search buttons
//   SelectConceptsDlg_Structure*.cpp   structure editor and structure grid
//   SelectConceptsDlg_Search.cpp       text search and selected-concept marks
#include "platform/ui.h"
#include "resources/ResourceIds.h"
#include "shared/Datatbl.h"
#include "shared/RichEdit3Ctrl.h"

#include <memory>
#include <vector>

class CQM1Doc;

class CSelectConceptsDlg : public CDialog {
public:
    enum { IDD = IDD_SELECT_CONCEPTS };
    static constexpr int StructureCapacity = 250;
    static constexpr int StructureButtonCount = 11;
    // The structure editor's buttons, in the order of StructureButtons.
    static constexpr int StructureButtonIds[StructureButtonCount] = {IDC_SC_SUBORDINATE_PROPOSITION,
        IDC_SC_NOMINAL_INDICES, IDC_SC_OBJECT_PHRASE, IDC_SC_EVENT_PHRASE, IDC_SC_OBJECT_ATTRIBUTE_PHRASE,
        IDC_SC_EVENT_ATTRIBUTE_PHRASE, IDC_SC_INSERT_WORD, IDC_SC_ADD_WORD, IDC_SC_FEATURES, IDC_SC_NOT_PRESENT,
        IDC_SC_DELETE};

    explicit CSelectConceptsDlg(CWnd* pParent = nullptr);
    ~CSelectConceptsDlg() override;

    // ---- Controls and their values ---------------------------------------
    CDatatbl ConceptGrid;         // grid 1587: offered concepts
    CDatatbl SelectedGrid;        // grid 1022: selected concepts
    BOOL MultipleTexts = FALSE;   // check box 1443
    BOOL ShowHierarchy = FALSE;   // check box 1444
    CString SearchReference;      // edit 1214: the verse the search is at
    CString RangeText;            // edit 1216: the search range
    CDatatbl StructureGrid;       // grid 1325: one column per structure word
    int Scope = 2;                // radio 1902: 0 Entire Ontology, 1 Search Texts, 2 Current Verse
    CButton StructureButtons[StructureButtonCount];
    CComboBox LetterCombo;        // combo 1947
    int LetterComboIndex = 0;
    CTreeCtrl ConceptTree;        // tree 1968

    // ---- Set by the opener -------------------------------------------------
    int Category = 1;             // 1-8
    int StructureWordIndex = 1;   // the structure word whose concepts a search collects
    CString SelectedConcepts;     // in: the word's list; out: "Aman,Bwoman,"
    CString StructureText;        // word ~| label CR LF per structure word
    CString NounVerbContext;      // a noun's role letter and its clause's verb ("AAsee"), or empty

    // ---- Result -----------------------------------------------------------
    BOOL SearchRun = FALSE;

    // ---- Working members --------------------------------------------------
    CQM1Doc* Document = nullptr;
    int SourceTextType = 5;
    int InitialSourceTextType = 5;
    int SearchPosition = 0;
    int PendingOperation = 0;
    int CurrentBook = 1, CurrentChapter = 1, CurrentVerse = 1;
    int StartBook = 1, StartChapter = 1, StartVerse = 1;
    int EndBook = 1, EndChapter = 1, EndVerse = 1;
    int StructureWordCount = 0;
    int SourceTextHeight = 0;
    int TargetTextHeight = 0;
    int ArialTextHeight = 0;
    int HotColumn = -1;
    int ColumnMarks[StructureCapacity] = {};
    int NominalIndices[StructureCapacity] = {};
    CString PassageList;
    CString FieldSeparator = u"~|";
    CStringArray StructureWords;
    CStringArray StructureLabels;
    CFont SourceFont;
    CFont ArialFont;
    CFont TargetFont;
    CFont SmallTargetFont;
    BOOL PassageShown = FALSE;
    BOOL CancelRequested = FALSE;
    BOOL InfoWindowShown = FALSE;
    BOOL MarkedConceptsOnly = FALSE;
    BOOL PointerInLeftHalf = FALSE;
    BOOL TreeFilling = FALSE;
    CRichEdit3Ctrl InfoWindow;
    CFont TreeFont;
    CFont TreeAltFont;
    HTREEITEM SelectedTreeItem = nullptr;

    // Every opener sets 0.
    int TargetCategory = 0;
    // The cell rectangles last looked at by the pointer tracking of the two
    // concept lists (left, top, right, bottom as the grid gives them).
    float ConceptTipRect[4] = {};
    float SelectedTipRect[4] = {};
    // The structure grid's pointer tracking: the cell last looked at and the
    // zone (1 word, 2 label, 3 nominal index) of the last hover.
    float StructureCellRect[4] = {};
    int StructureHoverZone = 0;

    // ---- Lifecycle and layout (SelectConceptsDlg.cpp) ----------------------
    void ShowStructureEditor(BOOL show);
    void ResetStructureButtons();
    void SetColumnMark(int column, int mark);
    void BuildStructureText();
    void RefreshStructureGrid();
    static CString StripRichTextTags(CString text);

    // ---- Names, information text and tips (SelectConceptsDlg_Info.cpp) ----
    CString GetConceptSenseLetter(int category, int index);
    CString GetConceptText(int category, int index, int which);
    int FindConceptByKey(int category, CString key);
    CString GetConceptInfoText(int index, int column);
    CString WrapInformationLine(CString text);
    static int CountLineBreaksBefore(const CString& text, int limit);
    CString FormatArgumentStructure(CString entry);
    CString WrapTextToWidth(CString text, int& width, int& height);
    void ShowConceptInfo(CString text, int column, float cellLeft, float cellBottom, int list);
    void HideConceptInfo();
    // Measures a line as the information window shows it; tests replace it.
    std::function<int(const CString& line)> MeasureInfoText;

    // ---- Hierarchy tree, first letters, range (SelectConceptsDlg_Tree.cpp) --
    void FillHierarchyTree();
    void LoadSortingSequence();
    void UpdateSearchRangeText();

    // ---- Concept lists, marks, scopes (SelectConceptsDlg_List.cpp) ---------
    void FillConceptList();
    void CancelOtherGridHighlights(int which);
    void ClearFoundMarks();
    void ToggleListRow(CDatatbl& grid, int which, long row);
    void EnableSearchButtons(BOOL enable);
    int GetMark(int index) const;
    // Whether the hierarchy tree stands in the concept list's place.
    BOOL TreeShown() const;
    void SetMark(int index, int mark);

    // ---- Structure editor (SelectConceptsDlg_Structure*.cpp) ---------------
    static int CategoryFromTag(CString label);
    void ClearStructure();
    void LoadStructureGrid();
    void InsertConceptSlot(int category, int index, BOOL parenthesised);
    void ApplyStructureOperation();
    void RedrawStructureGrid();
    void DeleteStructureWord();
    void OpenStructureGap();
    BOOL ValidateSearchStructure();
    CString FormatStructureLabel(CString label, int category);

    // ---- Text search (SelectConceptsDlg_Search.cpp) ------------------------
    BOOL RunConceptSearch();
    void MarkSelectedConcepts();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

public:
    // ---- Handlers -----------------------------------------------------------
    afx_msg void OnGrid1587Event50(short button, long row, long column, long shift, long* cancel);
    afx_msg void OnGrid1587Event53(short button, long row, long column, long shift, long* cancel);
    afx_msg void OnGrid1587MouseMove(short button, short shift, long x, long y);
    afx_msg void OnGrid1022Event50(short button, long row, long column, long shift, long* cancel);
    afx_msg void OnGrid1022Event54(short part, long row, long column, long* handled);
    afx_msg void OnGrid1022MouseMove(short button, short shift, long x, long y);
    afx_msg void OnGrid1325Event50(short button, long row, long column, long shift, long* cancel);
    afx_msg void OnGrid1325Event54(short part, long row, long column, long* handled);
    afx_msg void OnGrid1325MouseMove(short button, short shift, long x, long y);
    afx_msg void OnGrid1325KeyDown(short* keyCode, short shift);
    afx_msg void OnSelectConcepts();
    afx_msg void OnDeselectConcepts();
    afx_msg void OnDeselectAll();
    afx_msg void OnEntireOntologyRadio();
    afx_msg void OnSearchTextsRadio();
    afx_msg void OnCurrentVerseRadio();
    afx_msg void OnHierarchyCheck();
    afx_msg void OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnTreeCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnSelChange1947();
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnTextButton();
    afx_msg void OnMultipleTextsCheck();
    afx_msg void OnStartSearch();
    afx_msg void OnCancelSearch();
    // Structure editor buttons.
    afx_msg void OnSubordinateProposition();
    afx_msg void OnSetNominalIndices();
    afx_msg void OnObjectPhrase();
    afx_msg void OnEventPhrase();
    afx_msg void OnObjectAttributePhrase();
    afx_msg void OnEventAttributePhrase();
    afx_msg void OnInsertWord();
    afx_msg void OnAddWord();
    afx_msg void OnFeatures();
    afx_msg void OnNotPresent();
    afx_msg void OnDelete();

    // The Word List dialog with all occurrences of a concept (mode 2), set by
    // the layer that owns it.
    static std::function<void(CQM1Doc* document, int category, const CString& conceptText)> ShowConceptOccurrences;

    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    // The concept of a row: the number of its heading - 1.
    int ConceptOfRow(CDatatbl& grid, long row) const;
    void KeepFirstVisibleRows(BOOL conceptList, BOOL selected, const std::function<void()>& refill);
    void RangeTextFrom(int type);
    // The range of a ticked passage of the passage list (its fields: the
    // source text type, then the start and end book, chapter and verse) and its text.
    void TakePassageRange(const std::vector<int>& fields);
    // The information window follows the pointer over a concept list.
    void TrackConceptPointer(CDatatbl& grid, float* rect, int list, long x, long y);

    // ---- structure editor and search ----
public:
    // The pickers the structure editor opens, set by the layers that own
    // them. PickSourceConcept runs the word picker for a source concept
    // (kind 4: of `category`; kind 0: of any category) and gives TRUE after
    // OK with the chosen category, its 1-based concept number and the state
    // of "Example Only" (the word picker of the opener table by default).
    // PickFeatures runs the feature picker for a label's
    // category in the given kind (9 word, 20 phrase, 21 clause) with the
    // label's letters and gives TRUE after OK with the letters chosen (the
    // feature picker by default). Unset, Add Word, Insert Word and Features
    // change nothing.
    static BOOL PickSourceConceptWithPicker(CQM1Doc* doc, int category, int kind, int& chosenCategory, int& number,
                                            BOOL& exampleOnly);
    static inline std::function<BOOL(CQM1Doc* doc, int category, int kind, int& chosenCategory, int& number,
                                     BOOL& exampleOnly)>
        PickSourceConcept = PickSourceConceptWithPicker;
    static BOOL PickFeaturesWithPicker(CQM1Doc* doc, int category, int kind, CString& letters);
    static inline std::function<BOOL(CQM1Doc* doc, int category, int kind, CString& letters)> PickFeatures =
        PickFeaturesWithPicker;
    // The generator's structure matcher (set by the generator): from token
    // `startPosition` of the loaded verse of `wordCount` tokens, the first
    // position of a `category` token where the structure matches, or -1;
    // it writes the token positions each structure word covered into the
    // document's TranslationTargetWords. Unset, the search finds nothing
    // and says so.
    static inline std::function<int(CQM1Doc& doc, int wordCount, int startPosition, int category,
                                    CString triggerWords, CString inputStructure, CString nounIndexes,
                                    int displayMode, CWnd* window)>
        FindStructureInVerse;
    // Moves the slots from `position` on one place up; FALSE, with a
    // message and nothing moved, when the structure holds 250 words.
    BOOL OpenStructureGapAt(int position);

private:
    void EnsureStructureArrays();
    void InsertStructureBracket(int position, LPCTSTR word, LPCTSTR label);
    void EditStructureFeatures(int pos);
    void AddConceptToWord(int pos);
    void InsertWordFromPicker();
    void ToggleNotPresent(int pos);
    void SetNominalIndex(int pos);
    void ShowStructureButtonPushed(int button);
    void ArmStructureTool(int button);
    // Marks the concepts a match found at the picked structure word.
    void MarkFoundConcepts(int tokenCount);
    // The range start again, the search controls enabled.
    void EndConceptSearch();
};
