#pragma once
// CParagraphAnalysis: the Related Language Adaptation view (form 243, view
// 22). It walks the linguist through the project's lexicon and grammar in
// eight steps, one item at a time, so that every stem, rule, form and word
// can be retyped for a related language; the walk's position is kept in the
// project (LanguageAdaptationStatus), so the work resumes where it stopped.
#include <memory>
#include <vector>

#include "openers/WindowOpeners.h"
#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/Datatbl.h"
#include "shared/RichEdit3Ctrl.h"
#include "views/Adaptation/AdaptationCursor.h"
#include "views/Adaptation/ItemReferences.h"

class CLexiconSetupDlg;
class CQM1Doc;

class CParagraphAnalysis : public CFormView, public CModelessWindowsOwner {
    DECLARE_DYNCREATE(CParagraphAnalysis)
public:
    enum { IDD = 243 };
    static constexpr int IDC_ITEM_GRID = 1021;
    static constexpr int IDC_OCCURRENCES_GRID = 1024;
    static constexpr int IDC_UNUSED_GRID_1 = 2096;
    static constexpr int IDC_UNUSED_GRID_2 = 2097;
    static constexpr int IDC_SETUP = 1235;
    static constexpr int IDC_PREVIOUS = 2098;
    static constexpr int IDC_NAVIGATOR = 1629;
    static constexpr int IDC_NEXT = 1615;
    static constexpr int IDC_UNUSED_EDIT = 1630;
    static constexpr int IDC_PREVIOUS_STEP = 2099;
    static constexpr int IDC_STEP_NAME = 1631;
    static constexpr int IDC_NEXT_STEP = 1616;
    static constexpr int IDC_SECOND_NAVIGATOR = 1632;
    static constexpr int IDC_STATUS_LABEL = 1130;
    static constexpr int IDC_STATUS = 2022;
    static constexpr int IDC_DISPLAY_GRAMMAR = 1236;
    static constexpr int IDC_CATEGORY_LABEL = 1419;
    static constexpr int IDC_CATEGORY = 1002;
    static constexpr int IDC_LETTER = 1948;
    static constexpr int IDC_SHOW_TAGS = 1073;
    static constexpr int IDC_VIEW_GROUP = 1762;
    static constexpr int IDC_STEMS_MODE = 1028;
    static constexpr int IDC_FEATURES_MODE = 1023;
    static constexpr int IDC_FORMS_MODE = 1022;
    static constexpr int IDC_EDIT = 1031;
    static constexpr int IDC_RESET = 1730;

    // The item grid's modes (ItemGridMode).
    static constexpr int StemsMode = 1;
    static constexpr int FormsMode = 2;
    static constexpr int FeaturesMode = 3;

    static constexpr UINT FeatureValuesClosedMessage = WM_USER + 13;
    static constexpr UINT LexicalRulesClosedMessage = WM_USER + 15;

    CParagraphAnalysis();
    ~CParagraphAnalysis() override;
    void OnInitialUpdate() override;
    // After the words were sorted (the setup dialog's sorting) the walk
    // stands on the word it stood on, found again by its EntryID.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    BOOL ConfirmLeaving() override;

    // Controls and state (the walk's fields are the cursor's).
    CButton StemsButton, FeaturesButton, FormsButton, EditButton;
    CDatatbl ItemGrid, OccurrencesGrid;
    CComboBox CategoryCombo, LetterCombo;
    BOOL ShowTags = FALSE;
    int CategoryIndex = -1;
    int LetterIndex = -1;
    CRichEdit3Ctrl NavigatorBox, SecondNavigatorBox;
    AdaptationCursor Cursor;
    int ItemCount = 0;
    int ItemGridMode = FormsMode;
    CString ItemText;
    CString NavigatorText;
    CString SecondNavigatorText;
    CString OccurrenceForms;
    BOOL SecondBoxShown = FALSE;
    BOOL EntryPopupShown = FALSE;
    BOOL RebuildingGrid = FALSE;
    BOOL FeatureEditPending = FALSE;
    // The setup dialog's "Show Adaptation Navigation Controls" as last closed.
    BOOL NavigationShown = FALSE;
    CFont ArialFont, TargetFont, SmallTargetFont;
    CRichEdit3Ctrl EntryPopup;
    CQM1Doc* Document = nullptr;
    std::unique_ptr<COpenedWindow> FeatureValuesEditor;
    std::unique_ptr<COpenedWindow> GrammarBrowser;
    std::unique_ptr<CLexiconSetupDlg> SetupDialog;
    // What the edit boxes were loaded with: an untouched item is never
    // written back.
    CString LoadedFirst, LoadedSecond;
    // The EntryID of the entry the walk stands on in the stems and forms
    // steps, taken when the boxes are loaded: a sort moves the entries.
    CString WalkedEntryID;

    // The walk cursor's six-field text is written, then the status line.
    void SaveProgress();
    void BuildStatusText();

    // Layout, fonts and lists.
    void ArrangeControls();
    void CreateFonts();
    void PrepareOccurrencesGrid();
    void FillCategoryCombo();
    int FillInsertionLabelCombo();
    void FillLetterCombo();

    // The item grid.
    void BuildItemGridColumns();
    void FillItemGrid();
    void FillEntryRow(int row);
    void RefreshCurrentEntryRow();
    void RelabelFormColumns();
    void ScrollItemGridTo(int row);

    // The current item: its references, the edit boxes, the commit.
    void ShowItemReferences();
    void FillReferenceGrid(const CString& references);
    void FillFormListGrid();
    // The rows of the reference grid (the verses listed, or in the lexical
    // rules step each entry's form), kept for its drawing and clicks.
    static constexpr int ReferenceRowCapacity = 1000;
    std::vector<AdaptationReferenceRow> ReferenceRows;
    std::vector<CString> FormListTexts;
    void LoadItemEdit();
    BOOL CommitItemEdit();
    // What was typed over the item and not committed yet. A refill of the
    // grid or the boxes that does not move the walk writes the members back
    // into the boxes; the typed text is read first and put back after, still
    // to be committed by the next move.
    struct TypedEdits {
        CString first, second;
        BOOL firstTyped = FALSE, secondTyped = FALSE;
    };
    TypedEdits ReadTypedEdits();
    void KeepTypedEdits(const TypedEdits& typed);

    // Navigation. MoveToNextItem is ">" after its commit.
    void MoveToNextItem();
    BOOL CommitBeforeJump();
    void AdvanceItem();
    void StepBack();
    int ShowCurrentRule();

    // Handlers of the controls (public for the scripted walks).
    afx_msg void OnNext();
    afx_msg void OnPrevious();
    afx_msg void OnNextSecondary();
    afx_msg void OnPreviousSecondary();
    afx_msg void OnSelchangeCategory();
    afx_msg void OnSelchangeLetter();
    afx_msg void OnDrawItem(int id, LPDRAWITEMSTRUCT item);
    afx_msg void OnResetAdaptation();
    afx_msg void OnSetup();
    afx_msg void OnDisplayGrammar();
    afx_msg LRESULT OnFeatureValuesClosed(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLexicalRulesClosed(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLexiconSetupClosed(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLexiconSetupApplied(WPARAM wParam, LPARAM lParam);

    // The item grid's modes, cell edits and scroll buttons.
    int FeatureEditColumn = 0;
    void SetItemGridMode(int mode);
    afx_msg void OnStems();
    afx_msg void OnForms();
    afx_msg void OnFeatures();
    afx_msg void OnEdit();
    afx_msg void OnShowTags();
    void OnCellEditUpperGrid(long row, long column);
    // A cell opens for typing only on the entry the walk stands on.
    void OnBeforeEditUpperGrid(long row, long column, long* cancel);
    bool ItemRowTakesEntries(long row) const;
    void OnCellChangedUpperGrid(long row, long column);
    void OnScrollButton41UpperGrid(long* cancel);
    void OnScrollButton42UpperGrid(long* cancel);
    void OnScrollButton43UpperGrid(long* cancel);
    void OnScrollButton44UpperGrid(long* cancel);
    void OnScrollButton45UpperGrid(long* cancel);
    void OnScrollButton46UpperGrid(long* cancel);
    // The owner drawing of both grids and a click on a listed verse.
    void OnDrawCellUpperGrid(short part, long row, long column, long* drawn);
    void OnDrawCellLowerGrid(short part, long row, long column, long* drawn);
    void OnCellMouseDownLowerGrid(short button, long row, long column, long shift, long* cancel);
    // The information pop-up over the item grid; the cell it was shown for.
    void OnMouseMoveUpperGrid(short button, short shift, long x, long y);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    void HideEntryPopup();
    void ShowEntryPopup(const CString& text, const CString& runs, int width, int height, long row);
    float LastHitLeft = 0, LastHitTop = 0, LastHitRight = 0, LastHitBottom = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    void OnItemGridScroll(int event, long* cancel);
    CString OccurrenceRowText(long row) const;
    void RestoreCursor();
    void HandleFirstRun();
    // The settings of the view that the setup dialog changes, applied again.
    void ApplyDisplaySettings();
    void ShowNavigationControls(BOOL show);
    void Enable(int id, BOOL enable);
    // The step's category list text (the insertion label's title in step 3).
    CString CategoryListText();
    // The rule display of a rule step, with its item text taken over.
    void ShowRuleAndTakeText(int (*show)(CQM1Doc&, AdaptationCursor&, CString&));
    void ClearRuleFlags();
    void TakeInsertedWord();
    void ShowEntry();
    void ShowLandingItem();
    void FollowSortedWords();
    // The keys go to the walk's box (a dialog of the walk has closed).
    void FocusWalkBox();
};

void RegisterAdaptationResources();
