#pragma once
// CSearchForStructuresDlg: "Search Text for Structures and Concepts"
// (template 256). The person builds a search structure, chooses the texts
// (a range or the selected Search Texts entry) and walks the analysed verses
// to the next that holds it. Modeless for the development view (mode 1, the
// results shown in the dialog or in the view) and the Proposition Analysis
// view (mode 2); modal for the target text editor (mode 3). The modeless
// dialog posts WM_USER+22 to its owner on closing and the owner destroys it.
#include <memory>
#include <vector>

#include "platform/ui.h"
#include "shared/Datatbl.h"
#include "shared/RichEdit3Ctrl.h"
#include "tools/Search/StructurePattern.h"
#include "tools/Search/StructureTextSearch.h"

class CQM1Doc;

inline constexpr unsigned IDD_SEARCH_FOR_STRUCTURES = 256;
inline constexpr UINT WM_STRUCTURE_SEARCH_CLOSED = WM_USER + 22;

class CSearchForStructuresDlg : public CDialog {
public:
    enum {
        IDD = IDD_SEARCH_FOR_STRUCTURES,
        IDC_START_SEARCH = 1288,
        IDC_CANCEL_SEARCH = 1137,
        IDC_TEXT = 1479,
        IDC_MULTIPLE_TEXTS = 1443,
        IDC_ADD_TO_PROBLEM_TEXTS = 1444,
        IDC_TEXTS = 1216,
        IDC_CURRENT_REFERENCE = 1214,
        IDC_DISPLAY_GROUP = 2106,
        IDC_WORD_DOCS = 2104,
        IDC_ANALYSIS_SCREEN = 2105,
        IDC_WORD_DOC_ENGLISH = 1771,
        IDC_WORD_DOC_TARGET = 1646,
        IDC_WORD_DOC_REFERENCE = 2103,
        IDC_SAVED_ENGLISH = 1772,
        IDC_SAVED_TARGET = 2107,
        IDC_WORD_DOC_ENGLISH_TITLE = 1166,
        IDC_WORD_DOC_TARGET_TITLE = 1242,
        IDC_SAVED_ENGLISH_TITLE = 2109,
        IDC_SAVED_TARGET_TITLE = 2108,
        IDC_TRIGGER_COMBO = 1146,
        IDC_STRUCTURE_GRID = 1325,
        IDC_TRIGGER_CONCEPT = 1332,
        IDC_IMPORT_VERSE = 1142,
        IDC_MAIN_PROPOSITION = 1319,
        IDC_SUBORDINATE_PROPOSITION = 1318,
        IDC_OBJECT_PHRASE = 1284,
        IDC_EVENT_PHRASE = 1285,
        IDC_OBJECT_ATTRIBUTE_PHRASE = 1286,
        IDC_EVENT_ATTRIBUTE_PHRASE = 1287,
        IDC_INSERT_WORD = 1448,
        IDC_ADD_WORD = 1323,
        IDC_NOT_PRESENT = 1324,
        IDC_FEATURES = 1023,
        IDC_MOVE = 1256,
        IDC_DELETE = 1026,
        IDC_NOMINAL_INDICES = 1618,
        IDC_INPUT_EDITOR = 1259,
    };
    // How much shorter "Analysis Screen" makes the dialog.
    static constexpr int ResultPanelsHeight = 342;

    // Modeless, for the owner view; modal with no owner.
    static std::unique_ptr<CSearchForStructuresDlg> ForOwner(CWnd* ownerView);
    explicit CSearchForStructuresDlg(CWnd* pParent = nullptr);
    BOOL Create();

    CComboBox TriggerCombo;
    CDatatbl StructureGrid;
    int TriggerIndex = -1;
    int DisplayChoice = 0;
    BOOL MultipleTexts = FALSE;
    BOOL AddToProblemTexts = FALSE;
    CString TextsText;
    CString CurrentReferenceText;
    CRichEdit3Ctrl WordDocEnglishEdit, WordDocTargetEdit, WordDocReferenceEdit, SavedEnglishEdit, SavedTargetEdit;
    int SearchCategory = 1;
    int OpenMode = 1;
    CQM1Doc* Doc = nullptr;
    CWnd* OwnerView = nullptr;
    int SourceTextType = 0;
    int OpeningSourceTextType = 0;
    int WordLineHeight = 0, LabelLineHeight = 0;
    int ResumePosition = 0;
    int HoveredToken = -1;
    int HitCount = 0;
    int CurrentBook = 0, CurrentChapter = 0, CurrentVerse = 0;
    int StartBook = 0, StartChapter = 0, StartVerse = 0, EndBook = 0, EndChapter = 0, EndVerse = 0;
    CString PendingSearchTexts;
    CString ProblemTextsList;
    BOOL ClickInLeftHalf = FALSE, PopupShown = FALSE, TriggerListFiltered = FALSE;
    BOOL ActiveEntryShown = FALSE;
    BOOL SearchUnderWay = FALSE;
    BOOL CancelRequested = FALSE;
    // The search structure the pattern buttons edit.
    CStructurePattern Pattern;
    CFont TargetFont, SourceFont, ArialFont, ComboSourceFont, ComboArialFont;
    CRichEdit3Ctrl PopupEdit;

    void SetTokenMark(int index, int mark);
    // The texts to search into edit 1216 and the start and end references.
    void ShowSearchTexts();
    void SetResultFonts();
    // The structure grid: one column per token, sized to its texts.
    void RedisplayStructure();
    void LayoutStructureGrid();
    // A label as its cell shows it: "N-.A" and the first letter of each
    // constrained feature position.
    CString FormatStructureLabel(const CString& label) const;
    // Arial 10 on one panel: 1 Word English, 2 Word target, 3 saved target,
    // 4 saved English.
    void SetPlaceholderFont(int panel);

    // The grid's owner-draw event: token `column` of the structure.
    void OnDrawCellGrid1325(short part, long row, long column, long* handled);

    // The grid's mouse-move event: the label popup over a label line.
    void OnMouseMoveGrid1325(short button, short shift, long x, long y);
    void HideInfoPopup();
    // Lines wider than 750 pixels broken at blanks; the size the popup needs.
    CString WrapPopupText(const CString& text, int& width, int& height);
    // The cell last found under the mouse and its line zone (1 word, 2
    // label, 3 below): kept per dialog.
    float LastCell[4] = {};
    int LastZone = 0;

    // The word line's popup: per alternative the concept, its sense, its
    // lexicon entry number and the target word it maps to; empty for the
    // any-word token.
    CString GetWordInfoText(const CString& word, int category);
    void ShowWordInfoPopup(const CString& taggedText, float left);

    // The pattern buttons: a pressed button is the edit mode that the next
    // click in the grid carries out.
    void ReleaseEditButtons();
    void PressEditButton(int id, int mode);
    // A click's edit at the selected token, with the pickers it needs.
    void ApplyEditMode();
    // The source concept `conceptIndex` of `category` (-1: any word) at the
    // selection, or at the end when nothing is selected.
    void InsertStructureWord(int category, int conceptIndex);
    void DeleteStructureWord();
    CString GetSenseLetter(int category, int index) const;
    void OnCellEditedGrid1325(short button, long row, long column, long shift, long* cancel);
    void OnKeyDownGrid1325(short* keyCode, short shift);

    // Import Verse, the input editor and the trigger concept list.
    // A verse's readable label ("N-AB.C") as a structure label ("N-A,B,").
    static CString ConvertVerseLabel(const CString& readable);
    // A label as the document's verse arrays hold it ("N-1A1S.", "c-ID"), read
    // by the project's abbreviations, as a structure label ("N-1,A,1,S,").
    static CString StoredVerseLabel(CQM1Doc& doc, const CString& label);
    void FillTriggerConceptList();
    // One piece of a trigger list entry as drawn: its text, and whether it
    // is drawn in the source face (else Arial).
    struct TriggerPiece {
        CString text;
        bool source;
    };
    std::vector<TriggerPiece> TriggerEntryPieces(int item);
    void FitTriggerListWidth();
    int GetMarkedConceptIndex(int category, int n) const;

    // The search: Start/Continue and Cancel Search, the verse found.
    BOOL ValidateSearchStructure();
    // 1 a semantically complex concept is in the structure (and the person
    // goes on), 0 none, -1 the person declined.
    int CheckComplexConcepts();
    void EnableSearchButtons(BOOL idle);
    void ShowFoundVerse();
    CString GetConceptName(int category, int index) const;
    // The walk over the texts, kept between a pause and Continue Search.
    std::unique_ptr<CStructureTextSearch> Search;

    afx_msg void OnMainProposition();
    afx_msg void OnSubordinateProposition();
    afx_msg void OnObjectPhrase();
    afx_msg void OnEventPhrase();
    afx_msg void OnObjectAttributePhrase();
    afx_msg void OnEventAttributePhrase();
    afx_msg void OnFeatures();
    afx_msg void OnAddWord();
    afx_msg void OnInsertWord();
    afx_msg void OnNotPresent();
    afx_msg void OnMove();
    afx_msg void OnDelete();
    afx_msg void OnSetNominalIndices();
    afx_msg void OnImportVerse();
    afx_msg void OnInputEditor();
    afx_msg void OnTriggerConcept();
    afx_msg void OnCloseupTriggerConcept();
    afx_msg void OnStartSearch();
    afx_msg void OnCancelSearch();
    afx_msg void OnText();
    afx_msg void OnMultipleTexts();
    afx_msg void OnAddReferencesToProblemTexts();
    afx_msg void OnWordDocs();
    afx_msg void OnAnalysisScreen();
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    void CreateFonts();
    // The tags before the first open position, each followed by ",".
    static CString SpreadTags(const CString& prefix, CString tags);
    void PlaceResultPanels();
    // Back to a new search over the texts now shown.
    void ResetSearchStart();
    void ChangeDisplayChoice();
    CRichEdit3Ctrl* Panel(int panel);
};

void RegisterSearchForStructuresTemplate();
