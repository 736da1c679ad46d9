#pragma once
// CTargetView: the target lexicon view (view 3, form 104). It shows the words
// of one syntactic category in a grid, in four modes (stems with their
// glosses and other fields, lexical forms, feature values, semantic domains),
// or a list of the rules that use one morpheme, clitic tag or insertion label,
// and stores the person's cell changes in the lexicon.
//
// One class, its members defined by role:
//   TargetView.cpp              construction, modes, category combo, fonts, setup dialog
//   TargetView_Layout.cpp       columns, filling the rows, virtual rows, morpheme lists
//   TargetView_Scrolling.cpp    column widths and the grid's scroll events
//   TargetView_CellChanges.cpp  cell changes: glosses, feature values, forms
//   TargetView_Letters.cpp      the letter combo and the mouse wheel
//   TargetView_Clicks.cpp       cell clicks: gloss dialog, deep form, forms, domains
//   TargetView_StemChange.cpp   a changed stem, renamed features and forms
//   TargetView_Commands.cpp     New, Edit, Show Tags, the Delete key
//   TargetView_Drawing.cpp      the cells the view draws itself
//   TargetView_Export.cpp       the lexicon written to a text file
//   TargetView_Popup.cpp        the pop-up over a cell
//   TargetView_Morphemes.cpp    the morpheme lists and renaming their words
//   TargetView_Subsets.cpp      the subsets of verses, feature values and domains
//   TargetView_FormGroups.cpp   the groups of forms and the audio cells
#include <array>
#include <memory>
#include <vector>

#include "openers/WindowOpeners.h"
#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/Datatbl.h"
#include "shared/RichEdit3Ctrl.h"

class CQM1Doc;
class CLexiconSetupDlg;
class COpenedWindow;

// The view's modes; each is also the Column_Widths view number of its columns.
enum TargetViewMode { ModeStems = 1, ModeForms = 2, ModeFeatures = 3, ModeSemanticDomains = 5 };

class CTargetView : public CFormView, public CModelessWindowsOwner {
    DECLARE_DYNCREATE(CTargetView)
public:
    CTargetView();
    ~CTargetView() override;
    // Before the view goes: the rule editors of its Lexical Rules window ask
    // about an edited rule.
    BOOL ConfirmLeaving() override;

    void OnInitialUpdate() override;
    // After a sort (CQM1Doc::WordsSortedHint) every row is read again.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

    // ==== layout and fill (TargetView_Layout.cpp) ====
    void SetupColumns(int category);
    void FillGrid(int category);
    void FillVirtualRow(int row);
    CString GetRowEntryField(int category, int row, int kind);
    int EntryOfSubsetRow(int row);

    // ==== column widths and scrolling (TargetView_Scrolling.cpp) ====
    int GetRelatedStemsColumnWidth(int category);

    // ==== cell changes (TargetView_CellChanges.cpp) ====
    void ApplyFormCellChange(int row, int column, int entry, CString text);

    // ==== clicks and entry edits (TargetView_Clicks.cpp) ====
    void OnGridEvent53(short button, long row, long column, long shift, long* cancel);
    void OnGridEvent50(short button, long row, long column, long shift, long* cancel);

    // ==== stems, features and forms (TargetView_StemChange.cpp) ====
    void ChangeEntryStem(int row);
    void RenameFeatureOfColumn(int column);
    void RenameFormOfColumn(int column);
    // "&name~!~code~!~words" for a stem typed with a new constituent
    // ("stem^words [name]"); empty when it has none.
    static CString NewConstituentRequest(const CString& stemText, int category);
    static CString PhraseCodeOf(int category);

    // ==== commands (TargetView_Commands.cpp) ====
    afx_msg void OnNewStem();
    afx_msg void OnEdit();
    afx_msg void OnShowTags();
    void OnKeyDownGrid(short* keyCode, short shift);
    void OnGridEvent4();
    void DeleteStemRow(int entry);
    void ScrollToExistingEntry(int category, const CString& text);
    void HighlightDomainStems(BOOL on);
    void OfferPhraseStructureRule(const CString& request);
    // The new stem offered to the rules whose trigger words name a homograph.
    void OfferStemToTriggerRules(const CString& stemText, const CString& newEntryId);

    // ==== drawing (TargetView_Drawing.cpp) ====
    void OnGridEvent54(short part, long row, long column, long* handled);
    // One stretch of a cell's text and how it is drawn.
    struct CellPiece {
        CString text;
        enum Kind { Target, Arial, Tag, Joiner, Gap } kind;
        bool operator==(const CellPiece& o) const { return text == o.text && kind == o.kind; }
    };
    // A stem or form with its markup: "[tag]" (with a "+" right after it)
    // and "+" in Arial, "$" a gap of two blanks, the rest in the target font.
    static std::vector<CellPiece> SplitMarkedText(const CString& text, BOOL rightToLeft);
    // A text with its runs ("a,b," 1-based, inclusive) in the target font,
    // the rest in Arial.
    static std::vector<CellPiece> SplitByRuns(const CString& text, const CString& runs);
    // How many verse references the entry's forms list of a column holds.
    int FormReferenceCount(int entry, int column);

    // ==== export (TargetView_Export.cpp) ====
    afx_msg void OnHiddenExport();
    afx_msg void OnSubset();
    // ==== subsets (TargetView_Subsets.cpp) ====
    // Marks the source concepts of the verses from start to end.
    void MarkVerseRangeConcepts(int startBook, int startChapter, int startVerse, int endBook, int endChapter,
                                int endVerse, int sourceTextType);
    // The entries the marked concepts of the category map to first.
    void SubsetFromMarkedConcepts();
    // The entries whose feature values the person picks.
    void SubsetByFeatures();
    // The entries that carry any of the domains ("a|b"); empty ends the subset.
    void SubsetByDomains(const CString& domains);
    // The export text for the chooser's digits ("1" chosen, by position:
    // Stem, Gloss, Comment, Sample Sentences, Audio File Text, Features,
    // Semantic Domains, then one per form), of the rows shown or of every
    // entry of the category.
    CString BuildExportText(const CString& digits, BOOL blankLines, BOOL shownRowsOnly);
    void ExportToFile(BOOL shownRowsOnly);

    // ==== morpheme lists (TargetView_Morphemes.cpp) ====
    // The list kind of a combo title ("Noun - label", "Transfer Rules - label",
    // ...; 0 for none) and its label.
    static int MorphemeListKind(const CString& title, CString& label);
    // "@@type@category@group@number" CR LF per rule that inserts the word
    // under the shown list's label; empty (after saying so) when none does.
    CString FindRulesInsertingWord(const CString& word, int form);
    // The rules inserting a row's word, in the rule picker.
    void ListRulesInsertingRow(int row);
    // Retypes a row's word in every rule that inserts it, and reports the counts.
    void RenameMorpheme(int row);

    // ==== groups of forms and audio (TargetView_FormGroups.cpp) ====
    afx_msg void OnDefineGroupsOfForms();
    afx_msg void OnSelchangeFormGroup();
    void OnGridDblClick(short button, long row, long column, long shift, long* cancel);
    void AssignFormToGroup(int column);
    // Plays the entry's audio file; says so when it cannot.
    void PlayEntryAudio(int entry);

    // ==== the pop-up (TargetView_Popup.cpp) ====
    void OnMouseMoveGrid(short button, short shift, long x, long y);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    // What the pop-up of a cell shows: the text, "|" and its runs (positions
    // counting CR LF as two); empty for no pop-up.
    CString PopupTextOf(long row, long column);
    // Lines wrapped at 700 pixels ("text|runs" in and out) and the box's size.
    CString LayoutPopupText(const CString& textAndRuns, int& width, int& height);
    // One line per "type,book,chapter,verse" reference of a "^" list.
    CString LayoutReferenceList(const CString& list, int& width, int& height);
    // Selects the font the pop-up shows its text in; gives the one it replaced.
    CFont* MeasureInPopupFont(CDC* dc);
    static CString AppendShiftedRuns(const CString& runs, int offset);
    static CString ShiftRunsAfterBreak(const CString& runs, int position);
    static int CountLineBreaksBefore(const CString& text, int position);
    BOOL PopupShown() const { return m_popupShown; }
    CString PopupText() { CString t; m_popupEdit.GetWindowText(t); return t; }

    // State the tests and the frame read.
    int GetCategory() const { return m_category; }
    int GetMode() const { return m_mode; }
    int GetRowCount() const { return m_rowCount; }
    CDatatbl& Grid() { return m_grid; }

    // The subset capacity: entries at this index and above cannot be flagged.
    static constexpr int SubsetCapacity = 5000;
    // Grids from this many rows on are filled row by row as they scroll into view.
    static constexpr int VirtualRowThreshold = 25;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    // ==== core (TargetView.cpp) ====
    afx_msg void OnStems();
    afx_msg void OnForms();
    afx_msg void OnFeatures();
    afx_msg void OnSemanticDomains();
    afx_msg void OnSelchangeCategory();
    afx_msg void OnSetup();
    afx_msg LRESULT OnLexiconSetupDlgMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLexiconSetupApply(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnEditFeatureValuesDlgMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureValuesDlgMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLexicalRulesDlgMessage(WPARAM wParam, LPARAM lParam);
    // ==== letters and the wheel (TargetView_Letters.cpp) ====
    afx_msg void OnSelchangeCombo1948();
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    // The letter combo's items, in the small target font.
    afx_msg void OnDrawItem(int id, LPDRAWITEMSTRUCT item);

    void LayoutControls();
    void LayoutTopRow(int right);
    void ApplyFontsAndColours();
    void FillLetterCombo();
    void ResetAssignState(int category = 0);
    void HidePopup();
    void FillFormGroupCombo();

    // ==== grid events ====
    void OnGridColumnResized(long column);
    void OnGridScrollToTop(long* cancel);
    void OnGridScrollUp(long* cancel);
    void OnGridScrollDown(long* cancel);
    void OnGridScrollByPercent(long* cancel);
    void OnGridScrollRefresh(long* cancel);
    void OnGridScrollToEnd(long* cancel);
    void OnGridCellChanged(long row, long column);
    void OnGridBeforeEdit(long row, long column, long* cancel);
    void OnGridEvent22(long row, long column);

private:
    // One mode command: the button pushed, the captions and the layout.
    void SwitchMode(TargetViewMode mode);
    void EnableModeCommands(TargetViewMode mode);
    // The row value of entry e on grid row `row` (virtual: as a scrolled-in row).
    CDatatblValue BuildRowValue(int entry, bool virtualRow);
    // A category whose rows are a morpheme list: its rows' texts built.
    int BuildMorphemeList();
    // The combo titles of the morpheme lists, after the eight categories.
    void AddMorphemeListTitles();
    // The combo title of the list shown.
    CString MorphemeListTitle();
    // The rename in one rule of a reference line.
    void RenameMorphemeInRule(const CString& line, const CString& label, CString old, CString fresh,
                              CString annotation, int& rulesEdited, int& changes);
    // The form generated for form n (from 1) of an entry.
    CString GeneratedForm(int n, int entry);
    // Shows or hides the controls of a word category or of a morpheme list.
    void ShowWordCategoryControls(BOOL words);
    void ShowPopup(const CString& laidOut, int row, int w, int h);
    // The grid's background colour as a cell colour.
    long GridBackColour();
    // The entry shown on a row (through the subset); -1 for none.
    int EntryOfRow(int row);
    // The one-line prompt in a mode; TRUE on OK with `text` as typed.
    BOOL PromptForText(int mode, const CString& fontName, CString& text);
    // The gloss dialog of an entry; TRUE when its texts were stored.
    BOOL EditEntryGloss(int entry);
    BOOL ShowsCitationForms(int category) const;
    // The deep form as the stem text's second field, in memory.
    void InsertDeepFormInMemory(int entry, const CString& deepForm);
    // The feature and form dialogs of an entry; FALSE when one was cancelled.
    BOOL SettleEntryFeaturesAndForms(int entry, const CString& stemText);
    // The domain picker for an entry; TRUE when it stored the domains chosen.
    BOOL ChooseEntryDomains(int entry, BOOL& cancelled);
    void BringEntryIntoView(int entry);
    void AssignDomainByClick(int row, int column);
    void AddNewStem(const CString& text);
    void AddNewForm(const CString& name);
    void AddNewFeature(const CString& name);
    void StartDomainAssignment();
    // "Search": the entries whose glosses, comments or sample sentences hold a text.
    void SearchEntries();
    void ShowPendingFeatureMessage();

    CQM1Doc* m_pDoc = nullptr;
    CDatatbl m_grid;
    CComboBox m_comboCategory, m_comboFormGroup, m_comboLetter;
    CButton m_btnStems, m_btnForms, m_btnFeatures, m_btnSemanticDomains;
    CButton m_btnNew, m_btnEdit, m_btnSubset;
    CRichEdit3Ctrl m_popupEdit;

    int m_category = 1;
    int m_categoryIndex = -1;
    TargetViewMode m_mode = ModeStems;
    int m_showTags = 0;
    int m_formGroupIndex = -1;
    int m_letterIndex = 0;
    int m_rowCount = 0;
    BOOL m_subsetActive = FALSE;
    std::array<int, SubsetCapacity> m_subsetFlags{};
    int m_selectedRow = -1;
    int m_pendingColumn = 0;
    BOOL m_featureEditPending = FALSE;
    CString m_assignDomain;
    BOOL m_assigningDomain = FALSE, m_assignButtonDown = FALSE, m_assignPressPending = FALSE;
    CString m_citationFlags;
    BOOL m_showRelatedStems = FALSE;
    BOOL m_showAudioColumn = FALSE;
    BOOL m_rightToLeft = FALSE;
    BOOL m_settingUpColumns = FALSE;
    BOOL m_firstFill = FALSE;
    BOOL m_popupShown = FALSE;
    // The cell of the last pop-up decision (left, top, right, bottom).
    std::array<float, 4> m_hoverRect{};
    CStringArray m_featureValues;
    CFont m_arialFont, m_targetFont, m_smallTargetFont;

    std::unique_ptr<CLexiconSetupDlg> m_pLexiconSetupDlg;
    // The modeless editors the view opens through the opener table.
    std::unique_ptr<COpenedWindow> m_pFeatureValuesDlg, m_pEditFeatureValuesDlg, m_pLexicalRulesDlg;

    friend class TargetViewTestAccess;

    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()
};
