#pragma once
// CBreakPointStructuralDlg: "Grammar Spy", the modal step-by-step debugger of
// the generator and of the source analysis rules. One dialog shows one traced
// step: the step message and, by the rule's kind, its input or output
// structure in a grid, a clitic or spellout table, or a phrase-structure rule
// as a tree; its six buttons tell the caller how the run goes on. It changes
// no project data but its own screen position.
#include <functional>

#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/Datatbl.h"
#include "shared/RichEdit3Ctrl.h"
#include "views/GrammarSpy/GrammarSpyIds.h"

class CQM1Doc;

class CBreakPointStructuralDlg : public CDialog {
public:
    enum { IDD = IDD_GRAMMAR_SPY };
    static constexpr int kMaxConstituents = 250;
    static constexpr int kMaxTableRows = 100;
    static constexpr int kMaxTableColumns = 50;
    static constexpr int kMaxTableComments = 1000;

    explicit CBreakPointStructuralDlg(CWnd* parent = nullptr);
    ~CBreakPointStructuralDlg() override;

    // ---- members, in declared order ----
    CTreeCtrl StructureTree;
    CString StepMessage;
    CDatatbl StructureGrid;
    CDatatbl TableGrid;
    int HighlightWord = -1;
    int TracedRuleType = 0;
    int StructureNumber = 0;
    BOOL TerminateRequested = FALSE;
    BOOL ShowInputStructure = TRUE;
    BOOL RunUntilInputStructureFound = FALSE;
    BOOL GoToNextWord = FALSE;
    BOOL GoToNextStructure = FALSE;
    BOOL OfferRunUntilButtons = TRUE;
    CString RuleText;
    CString OutputText;
    CString RuleDetail;
    CQM1Doc* Document = nullptr;
    int InputConstituentCount = 0;
    int OutputConstituentCount = 0;
    // The elements of each structure as written, shown or not: a structure
    // longer than the arrays shows its first kMaxConstituents and says so.
    int InputElementTotal = 0;
    int OutputElementTotal = 0;
    int VerseSourceTextType = 0;
    int SourceTextHeight = 0;
    int TargetTextHeight = 0;
    int ArialTextHeight = 0;
    int FeatureCopyingFirst = -1;
    int FeatureCopyingSecond = -1;
    int TableFeatureCategory = 0;
    int InsertedWordCategory = 0;
    int TableMode = -1;  // -1 none, 1 clitic / spellout kinds 3 and 5, 2 spellout kind 4
    int InputColumnMarks[kMaxConstituents] = {};
    int OutputColumnMarks[kMaxConstituents] = {};
    int OutputColumnFlags[kMaxConstituents] = {};
    BOOL StructureTipShown = FALSE;
    BOOL SecondTipShown = FALSE;
    CString FieldSeparator;
    CString InsertedWordFeatures;
    CStringArray InputConcepts, InputFeatures, InputTargets;
    CStringArray TableMorphemes;
    CStringArray OutputConcepts, OutputFeatures, OutputTargets, CopiedFeatures;
    CStringArray MoveEntries, CopyEntries;
    CStringArray RowLabels;
    CStringArray ColumnLabels;
    CStringArray TableComments;
    CFont SourceFont, ArialFont, TargetFont;
    CRichEdit3Ctrl StructureTip, SecondTip;
    CTreeCtrl* TreeControl = nullptr;

    // ---- the dialog: construction, initialisation, buttons
    //      [BreakPointStructuralDlg.cpp] ----
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnTerminate();
    afx_msg void OnUntilInputStructureFound();
    afx_msg void OnNextWord();
    afx_msg void OnNextStructure();
    // Width of the dialog for a monitor of that width: W - 200, at most 900.
    static int DialogWidth(int monitorWidth);
    static constexpr int kDialogHeight = 220;
    // Keeps a saved position such that a dialog of that size stays on a
    // monitor of that size.
    static void ClampToScreen(int& left, int& top, int width, int height, int monitorWidth, int monitorHeight);
    // The dialog's width in pixels, set at initialisation.
    int DialogWidthUsed = 0;
    // RuleText as the caller gave it, every structure of it (the input parse
    // keeps only the first).
    CString FullRuleText;
    // Sizes the work arrays; FALSE when one could not be sized (its message
    // has been shown and it stays empty).
    BOOL SizeWorkArrays();
    void CreateDisplayFonts();
    void CreateTips();
    // A display not used in this step shrinks to one pixel out of the way.
    static void HideDisplay(CWnd& display);
    // The table grid takes the structure grid's place.
    void PlaceTableGrid();
    // Places the labels and the buttons along the foot of the dialog.
    void ArrangeFoot();
    void SetItemText(UINT id, const CString& text);
    void ShowItem(UINT id, BOOL show);
    void SaveLocationAndReleaseFonts();
    // add further members of the dialog here

    // ---- rule structure parsing [BreakPointStructuralDlg_Parsing.cpp] ----
    void ParseInputStructure();
    void ParseOutputStructure();
    CString GetTargetEntryIdText(CString label, int entry);
    void BuildSimpleCliticStructure();
    // Bounds-checked access to the work arrays: reading outside gives an
    // empty text, writing outside does nothing (an array whose sizing
    // failed has no entries).
    static CString TextAt(const CStringArray& array, int index);
    static void SetTextAt(CStringArray& array, int index, const CString& text);
    static void ResetArray(CStringArray& array, int entries, const CString& value);
    void ClearInputSide();
    void ClearOutputSide();
    // The EntryID text of the target word a concept field maps to, for a
    // label of category 1-8; empty when the concept has no mapping.
    CString LookUpConceptTarget(CString conceptField, const CString& label, BOOL outputSide);
    // add further members of the parsing here

    // ---- display model and layout [BreakPointStructuralDlg_Layout.cpp] ----
    void LayoutInputStructure();
    void RefreshInputStructure();
    void LayoutOutputStructure();
    void RefreshOutputStructure();
    int GetLabelCategory(CString label);
    CString FormatFeatureLabel(CString label);
    int LookUpTargetEntry(CString label, CString targetText);
    CString FormatTargetEntry(CString label, int entry, BOOL withGloss);
    // What one column of the structure grid shows. Word columns carry their
    // three lines (with three blanks appended); bracket columns their label
    // and, on the output side, the operation word shown with the bracket.
    enum StructureColumnKind {
        kWordColumn = 0,
        kClauseStart,
        kClauseEnd,
        kEmbeddedStart,
        kEmbeddedEnd,
        kPhraseStart,
        kPhraseEnd,
    };
    struct StructureColumn {
        int Kind = kWordColumn;
        CString Concept;             // line 1 of a word column
        CString Label;               // line 2
        CString Target;              // line 3
        CString Operation;           // brackets: "Delete", "Copy", "Insert" or empty
        BOOL ConceptInArial = FALSE; // operation words and "-" concepts
        BOOL TargetInArial = FALSE;  // "Delete" and "Insert"
        int MoveOrigin = -1;         // output "Move<m>!": the column the line ends at
        int CopySource = -1;         // output "Copy<n>": the copied input constituent
    };
    StructureColumn DescribeInputColumn(int i);
    StructureColumn DescribeOutputColumn(int i);
    static int ColumnKindOf(const CString& conceptText, BOOL outputSide);
    // The label with the sense letter in place of the character after its
    // first "-".
    static CString PutSenseLetter(const CString& label, const CString& sense);
    // The word of a target field as a column shows it: the entry's stem and
    // constituents, or "Delete", "Insert", a literal.
    CString ShownTargetText(const CString& label, const CString& target);
    static int CopiedIndexOf(const CString& conceptText);
    static int MeasureText(CDC* dc, CFont& font, const CString& text);
    void BeginLayout(int columns);
    void EndLayout();
    // Appends code + number + "," to a column's move or copy entry (inside
    // the output structure only).
    void AddLineCode(CStringArray& entries, int column, const CString& code, int number);
    BOOL IsInsertedOrCopiedColumn(int j, BOOL countCopies);
    // add further members of the layout here

    // ---- rule tables and their tooltips [BreakPointStructuralDlg_Tables.cpp] ----
    void ShowCliticTable();
    void ShowSpelloutTable3();
    void ShowSpelloutTable4();
    void ShowSpelloutTable5();
    void OnOwnerDrawTableGrid(short part, long row, long column, long* handled);
    int FindTargetEntryById(int category, CString entryId);
    CString DescribeTargetEntry(int category, int index);
    void OnMouseMoveTableGrid(short button, short shift, long x, long y);
    CString WrapTipText(CString text, int& width, int& height);
    CString ShiftTipRuns(CString runs, int position);
    // The table of a clitic rule (kind 0) or of a spellout rule of kind 3,
    // 4 or 5 read into the arrays and the grid, with its "^"-separated cell
    // comments; fields past the arrays' capacities are read and dropped, so
    // later fields keep their places.
    void ReadRuleTable(const CString& tableText, int kind, const CString& comments);
    // One data cell of the table grid drawn into `dc` on the cell's rectangle.
    void DrawTableCell(CDC& dc, const CRect& cell, long row, long column);
    // The heading or cell whose tip is shown (grid coordinates).
    float TableTipLeft = 0, TableTipTop = 0, TableTipRight = 0, TableTipBottom = 0;
    // add further members of the tables here

    // ---- phrase-structure tree [BreakPointStructuralDlg_Tree.cpp] ----
    void ShowPhraseStructureTree();
    CString DescribeTreeWord(CString item);
    // The readable text of one feature pattern of a word item: " - " + prefix +
    // the values; empty when the pattern names no value.
    CString DescribeTreePattern(const CString& pattern, int category, const CString& prefix);
    // add further members of the tree here

    // ---- structure cell drawing [BreakPointStructuralDlg_Drawing.cpp] ----
    void OnOwnerDrawStructureGrid(short part, long row, long column, long* handled);
    // One cell of the structure grid drawn into `dc` on the cell's rectangle.
    void DrawStructureCell(CDC& dc, const CRect& cell, long column);
    // add further members of the drawing here

    // ---- structure tooltips [BreakPointStructuralDlg_Tips.cpp] ----
    void OnMouseMoveStructureGrid(short button, short shift, long x, long y);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    void HideTips();
    void ShowStructureTip(CString text, float x, int line);
    void ShowSecondTip(CString text, float x);
    CString WrapStructureTipText(CString text, int* width, int* height);
    CString StripDisplayTags(CString text);
    int CountLineBreaksBefore(CString text, int position);
    CString BuildConceptTip(CString conceptText, int category);
    CString BuildTargetTip(CString targets, CString label);
    CString BuildArgumentStructureTip(int column);
    CString FormatArgumentExample(CString line);
    int FindSourceConcept(int category, CString code);
    // The hovered cell of the structure grid and its line (1-3).
    float StructureTipLeft = 0, StructureTipTop = 0, StructureTipRight = 0, StructureTipBottom = 0;
    int StructureTipLine = 0;
    // Measures a line of tip text; tests set it for widths that do not
    // depend on the fonts installed (default: the panel's device context).
    std::function<CSize(const CString& line)> MeasureTipText;
    CSize MeasureTip(const CString& line);
    // add further members of the tooltips here

    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()
};
