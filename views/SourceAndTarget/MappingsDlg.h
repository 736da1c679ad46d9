#pragma once
// CMappingsDlg ("Mappings", template 193): one source concept and the target
// stems of its category. The concept grid shows the concept, its sense
// letter, its mapping list and its English gloss; under it the development
// verse as the "English" project has it; the stems grid lists every target
// entry of the category, the mapped ones on white. A click on a stem maps or
// unmaps it; New Target Stem and Man's Name add a stem and map it; a right
// click edits a stem or the concept's gloss.
//
// The caller sets m_pDoc, m_category (1-8) and m_concept (a sense letter and
// the concept's name as stored), and m_showSkipButton where wanted; then
// DoModal, or Create for the modeless window of ForOwner, which posts
// WM_USER+45 (wParam 1 OK, 2 Cancel) to its owner and waits to be destroyed.
// The mappings are stored as they are made; m_skipped tells that "Skip this
// Word" ended the dialog (as Cancel).
#include <vector>

#include "platform/ui.h"
#include "shared/Datatbl.h"
#include "shared/RichEdit3Ctrl.h"

class CNewWordGlossDlg;
class CQM1Doc;

class CMappingsDlg : public CDialog {
public:
    enum { IDD = 193 };
    static constexpr int IDC_CONCEPT_GRID = 1000;
    static constexpr int IDC_STEMS_GRID = 1001;
    static constexpr int IDC_VERSE_TEXT = 1978;
    static constexpr int IDC_RIGHT_CLICK_LABEL = 2045;
    static constexpr int IDC_NEW_TARGET_STEM = 1019;
    static constexpr int IDC_SEE_OCCURRENCES = 1020;
    static constexpr int IDC_LETTER = 1948;
    static constexpr int IDC_SEARCH_GLOSSES = 1023;
    static constexpr int IDC_SKIP_WORD = 1021;
    static constexpr int IDC_MANS_NAME = 1022;
    static constexpr UINT ClosedMessage = WM_USER + 45;
    // From this many entries on the stems grid runs on virtual rows.
    static constexpr int VirtualRowThreshold = 15;

    explicit CMappingsDlg(CWnd* parent = nullptr);
    ~CMappingsDlg() override;
    // The modeless dialog reporting to `owner`.
    static std::unique_ptr<CMappingsDlg> ForOwner(CWnd* owner);
    BOOL Create();

    // Set by the caller.
    CQM1Doc* m_pDoc = nullptr;
    int m_category = 0;
    CString m_concept;
    BOOL m_showSkipButton = FALSE;
    // Read by the caller.
    BOOL m_skipped = FALSE;

    // Kinds: -1 the bare stem, 0 the stem with its constituents (up to "["),
    // 1 glosses, 2 comments, 3 features, 4 constituents, 5 EntryID, 6 gloss
    // fonts, 7 comment fonts, 8 semantic domains, 9 deep forms.
    CString GetTargetEntryText(int category, int index, int kind);
    // The same field of `doc`'s entry (the source-and-target view's stems too).
    static CString TargetEntryField(CQM1Doc* doc, int category, int index, int kind);
    // The entry's stem as its prompts edit it: "^" and the constituents after
    // it when it has any.
    static CString StemForEditing(CQM1Doc* doc, int category, int entry);
    // The entry's feature values and forms in the stem features dialog (mode 1).
    static void EditStemFeatures(CQM1Doc& doc, CWnd* owner, int category, int entry);
    // The stem features dialog in `mode` over `stem` of entry `entry` (-1 a
    // stem not entered yet); TRUE on OK, `features` then the values chosen.
    static BOOL RunStemFeatures(CQM1Doc& doc, CWnd* owner, int mode, int category, int entry, const CString& stem,
        CString* features = nullptr);
    // Whether the category's entries show their citation forms (the
    // project's ShowCitationForms flag of the category).
    static BOOL ShowsCitationForms(const CQM1Doc& doc, int category);
    // The exhaustive list of the concept's occurrences (the word list, mode 2).
    static void ShowConceptOccurrences(CQM1Doc& doc, CWnd* owner, int category, int index);
    // Field 1 the gloss, 3 the mapping list of a concept.
    CString GetConceptField(int category, int index, int field);
    int FindConceptIndex(const CString& name, int category, int senseOffset);

    // The 0-based entries a mapping list names among `count` entries, in
    // its order; items that are not a position 1..count, or repeat one,
    // name nothing.
    static std::vector<int> MappedEntries(const CString& list, int count);
    // The list with position `position` (1-based) added at its end, or
    // taken out when it is there; `mapped` tells which.
    static CString ToggleMapping(const CString& list, int position, BOOL& mapped);
    // Whether the list holds the position.
    static BOOL HoldsPosition(const CString& list, int position);
    // Asks the entry's deep-structure form in a citation-form category (the
    // prompt's mode 68) and keeps a new one in the table and the stem text.
    static void EditDeepStructureForm(CQM1Doc& doc, CWnd* owner, int category, int entry);
    // Edits a source concept's gloss, comment and brief gloss (each at most
    // 250 characters), asking first for a concept of the shared ontology or
    // source lexicon; TRUE when they were written (`gloss` the new one).
    static BOOL EditConceptTexts(CQM1Doc& doc, CWnd* owner, int category, int index, CString& gloss);
    // The text for the phrase structure rule offer of a stem typed as
    // "stem^words [Name]"; empty without "^" and a "[" after it.
    static CString NewConstituentRequest(const CString& stemText, int category);

    // The hover texts: mode 0 a stem's feature values, 1 the stems the
    // concept maps to, 2 the concept's source lexicon entry.
    CString BuildPopupText(int index, int mode);
    // Breaks lines longer than about 120 visible characters at a space.
    static CString WrapPopupText(CString text);
    // A concept's LN Note with a heading line per keyword ("grammar:",
    // "usage:", "general:", "paradigms:"), not yet wrapped.
    static CString ConceptNoteText(CString note);
    static int CountLineBreaksBefore(const CString& text, int position);
    // The visible text of a marked-up text and its spans in a rich edit's
    // positions (a CR LF counts one there). `gk`: spans open with "<GK" +
    // letter + ">" and end at "<>" or at the line end; else they open with "<ARI>".
    struct PopupSpan {
        int from = 0, to = 0;
        TCHAR kind = 0;  // 'A' Arial, 'O' Greek, any other letter Arial bold
    };
    static CString StripPopupMarkup(const CString& text, BOOL gk, std::vector<PopupSpan>& spans);
    // A face and weight (and a size in twips, 0 leaves it) as a character format.
    static CHARFORMAT2 PopupFormat(const CString& face, BOOL bold, LONG twips);
    // The hover pop-ups: a mouse move into a cell that has one starts the
    // delay; when it is over and the pointer is still there, it shows.
    void OnGrid1000MouseMove(short button, short shift, long x, long y);
    void OnGrid1001MouseMove(short button, short shift, long x, long y);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnTimer(UINT_PTR id);
    void OnHoverDelayOver();
    BOOL PopupShown(int which) const
    {
        return which == 0 ? m_stemPopupShown : which == 1 ? m_mappingsPopupShown : m_entryPopupShown;
    }
    // 0 the stem pop-up, 1 the mapped stems pop-up, 2 the entry pop-up.
    CRichEdit3Ctrl& Popup(int which) { return which == 0 ? m_stemPopup : which == 1 ? m_mappingsPopup : m_entryPopup; }
    CString PopupText(int which)
    {
        CString text;
        Popup(which).GetWindowText(text);
        return text;
    }
    static constexpr UINT_PTR HoverTimer = 45;
    static constexpr UINT HoverDelay = 500;

    void FillConceptGrid(int category);
    void FillStemsGrid(int category);
    void SetStemsRow(int row);
    void FillLetterCombo();
    void ShowDevelopmentVerse();
    void RefreshConceptMappings();
    void DeleteStem(int row);

    // The window's parts, for the hooks a person's gestures reach.
    CDatatbl& ConceptGrid() { return m_conceptGrid; }
    CDatatbl& StemsGrid() { return m_stemsGrid; }
    int ConceptIndex() const { return m_conceptIndex; }
    const CString& Mappings() const { return m_mappings; }
    int StemCount() const { return m_stemCount; }

    // The grid and button handlers.
    void OnGrid1001Event50(short button, long row, long column, long shift, long* cancel);
    void OnGrid1001Event4();
    void OnGrid1001Event54(short part, long row, long column, long* handled);
    // A gloss or comment cut into its stretches, those in the target font
    // marked: the runs are 1-based first and last positions, in pairs.
    struct TextPiece {
        CString text;
        BOOL target = FALSE;
        bool operator==(const TextPiece& o) const { return text == o.text && target == o.target; }
    };
    static std::vector<TextPiece> RunPieces(const CString& text, const CString& runs);
    // Draws a stems-grid cell that the program draws itself (grid event 54):
    // filled with `back`, the pieces one after another in the Arial or the
    // target font, 2 pixels in from the left (right aligned: ending 5 pixels
    // before the right edge), clipped to the cell. FALSE when nothing could
    // be drawn.
    static BOOL DrawCellPieces(CDatatbl& grid, short part, long row, long column,
        const std::vector<TextPiece>& pieces, COLORREF back, CFont& arialFont, CFont& targetFont,
        BOOL rightAligned = FALSE);
    void OnGrid1001Event53(short button, long row, long column, long shift, long* cancel);
    void OnGrid1000Event53(short button, long row, long column, long shift, long* cancel);
    void OnGrid1001Event41(long* cancel);
    void OnGrid1001Event42(long* cancel);
    void OnGrid1001Event43(long* cancel);
    void OnGrid1001Event44(long* cancel);
    void OnGrid1001Event45(long* cancel);
    void OnGrid1001Event46(long* cancel);
    afx_msg void OnNewTargetStem();
    afx_msg void OnSeeAllOccurrencesOfConcept();
    afx_msg void OnSkipThisWord();
    afx_msg void OnMansName();
    afx_msg void OnSearchGlosses();
    afx_msg void OnSelchangeCombo1948();
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg void OnDrawItem(int id, LPDRAWITEMSTRUCT item);
    // The top row after a wheel turn of `delta` from top row `top` of `count`.
    static int WheelTarget(int top, int delta, int count);

    // The feature values Man's Name chose for nouns and for adjectives,
    // kept in the program-wide strings while the program runs.
    static CString& RememberedFeatures(int category);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    void Close(int answer);
    void Show(int id, BOOL show);
    BOOL ShowsCitationForms() const;
    BOOL PromptForText(int mode, const CString& fontName, CString& text);
    // The new entry's feature values, forms and domains; FALSE on a Cancel,
    // the entry then taken out again.
    BOOL SettleNewEntry(int entry, const CString& stemText, BOOL askFeatures);
    // Asks for a stem in prompt mode `mode` (starting from `text`) and adds
    // it: the new entry, or (`declined` TRUE) the existing one the person
    // chose over a homograph; -1 when nothing was typed or added.
    int AskForNewStem(int mode, CString& text, BOOL& declined);
    // Maps the entry that New Target Stem or Man's Name gave and shows it.
    void MapAddedEntry(int entry, BOOL declined);
    // The gloss dialog of an entry; `withDomainsAndDeepForm` for a stem edit.
    void EditEntryGloss(int entry, const CString& gloss, const CString& sample, BOOL presetFromEntry,
        BOOL withDomainsAndDeepForm);
    void InsertDeepFormInMemory(int entry, const CString& deepForm);
    void ShowEntryRow(int entry);
    void ChangeStem(int row);
    void MarkMappedStems();
    CString DefaultSampleSentence();
    void OfferPhraseStructureRule(const CString& request);
    void CreatePopups();
    void HidePopup(CRichEdit3Ctrl& popup, BOOL& shown, BOOL redraw);
    void ShowPopup(CRichEdit3Ctrl& popup, BOOL& shown, const CString& marked, BOOL gk, int left, int top,
        int extraWidth, int extraHeight, BOOL floorTop);

    CDatatbl m_conceptGrid, m_stemsGrid;
    CComboBox m_comboLetter;
    int m_letterIndex = 0;
    CRichEdit3Ctrl m_verseText;
    int m_conceptIndex = -1;
    CString m_mappings;
    int m_sourceTextType = 0;
    int m_stemCount = 0;
    CFont m_arialFont, m_targetFont, m_smallTargetFont;
    CRichEdit3Ctrl m_entryPopup, m_mappingsPopup, m_stemPopup;
    BOOL m_entryPopupShown = FALSE, m_mappingsPopupShown = FALSE, m_stemPopupShown = FALSE;
    // The pop-up waiting for the delay: 0 none, 1 mapped stems, 2 the
    // concept's entry, 3 a stem's features; and its row.
    int m_pendingHover = 0;
    long m_pendingRow = 0;
    // The cell last entered on each grid: moves inside it change nothing.
    static float s_conceptCell[4];
    static float s_stemCell[4];
    CWnd* m_pOwner = nullptr;
};
