#pragma once
// CWordMorphophonemicRuleDlg: the word morphophonemic rule editor. A rule
// changes the end (or the beginning) of the affected word when the word
// after (or before) it has certain first (or last) characters; both sides
// are given as letters ("|"-separated alternatives) or as phonetic features
// per character. Rows of Rules_WordMorphophonemic, rule type 5. Modeless, it
// posts WM_USER+16 to its owner as it closes (1 OK, 2 Cancel); modal, it
// ends with IDOK or IDCANCEL.
#include "editors/Frame/PiecedListItems.h"
#include "editors/Frame/RuleEditorFrame.h"
#include "editors/Morphophonemic/WordMorphophonemicIds.h"

#include "shared/Datatbl.h"

#include <array>
#include <vector>

class CWordMorphophonemicRuleDlg : public RuleEditorFrame {
public:
    enum { IDD = IDD_WORD_MORPHOPHONEMIC_RULE };
    struct ModelessOwner {
        CWnd* owner;
    };

    explicit CWordMorphophonemicRuleDlg(CWnd* pParent = nullptr);
    explicit CWordMorphophonemicRuleDlg(ModelessOwner owner);
    BOOL Create();

    CWnd* OwnerWindow = nullptr;
    int RuleRow = -1;
    CString UserDefinedCategory;
    // The write succeeded at the last OK.
    BOOL Saved = FALSE;
    // The stored rule is not in the form this editor writes: it is shown as
    // far as it can be read, and OK does not write it back.
    BOOL Unreadable = FALSE;
    // Whether a stored rule's texts are in the form the editor reads and
    // writes (location 0 or 1, an environment of mode 0 with five or ten
    // positions or of mode 1, EntryIDs as the words of a word category).
    static BOOL IsReadableRule(int category, int location, const CString& environment, const CString& triggerWords,
        const CString& environmentWords);

    int TriggerWordsExcluded = 0;
    int EnvironmentWordsExcluded = 0;
    int EnvironmentLocation = 0;  // 0 the environment word follows, 1 it precedes
    int EnvironmentMode = 0;      // 0 phonetic features, 1 letters
    int EnvironmentChange = 0;    // 1 the environment word changes too
    int AffectedWordMode = 0;     // 0 letters, 1 phonetic features
    CString FeaturesText, EnvironmentFeaturesText;
    CString CurrentFormLabel, NewFormLabel, EnvironmentLabel;

    CString TriggerWords, EnvironmentWords, ExcludedMorphemes, Features, Environment, EnvironmentFeatures;
    CString CurrentForm, NewForm;
    // One entry per character position; "*" in the new forms deletes it.
    using Positions = std::array<CString, 5>;
    Positions EnvironmentFeaturesIn, EnvironmentFeaturesOut, WordFeaturesIn, WordFeaturesOut;

    CRichEdit3Ctrl ExcludedMorphemesBox, CurrentFormBox, NewFormBox, EnvironmentBox, NewEnvironmentBox;
    CComboBox TriggerWordList, EnvironmentWordList;
    // One row of five cells each, one per character position.
    CDatatbl EnvironmentGrid, NewEnvironmentGrid, CurrentFormGrid, NewFormGrid;
    // Describes the phonetic cell under the pointer.
    CRichEdit3Ctrl InfoPopup;
    int InfoPopupShown = 0;
    int CellPosition = 1;  // 1-5, the cell last clicked

    // A word taken out of a ","-list when it is in it, else added (no
    // leading "." in or out).
    static CString ToggleWord(const CString& list, const CString& word);
    // What a cell shows of an entry: its first letter past leading commas,
    // "X" for a deleted character of a new form.
    static CString ShownCell(const CString& entry, bool newForm);
    // The trigger words of a user-defined category: a comma inside the
    // first "( )" does not split.
    static std::vector<CString> SplitFreeWords(const CString& words);
    // A list item's pieces as drawn, each with whether it is in the target
    // font: "n. ", the word, then the gloss with its target-font spans.
    using DrawnPiece = ListItemPiece;
    static std::vector<DrawnPiece> WordListItemPieces(const CString& item);
    // Where the cell description of a size goes in the dialog.
    static CPoint InfoPopupPlace(int width, int height);
    // The category whose features a user-defined category's rule states:
    // that of the label's insertions, 0 when it has none.
    int ResolveUserDefinedCategory();

    // "," turned into "|" when the person agrees; kind names the box.
    CString ConfirmCommasToBars(const CString& text, int kind);
    static CString RemoveBars(CString text);
    // Bars that separate entries: none when the text starts with one.
    static int EntryCount(const CString& text);
    // A typed text without its blanks at both ends; empty for blanks alone.
    static CString StripLeadingBlanks(const CString& text);
    static CString GetCategoryDisplayName(int category, const CString& userDefined);
    // The "^"-ended positions of a stored text into five entries; the rest.
    static CString SplitPositions(CString text, Positions& entries);
    static CString JoinPositions(const Positions& entries);
    static bool AnyFeature(const Positions& entries);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    afx_msg void OnEnvironmentFollows();
    afx_msg void OnEnvironmentPrecedes();
    afx_msg void OnEnvironmentChanges();
    afx_msg void OnEnvironmentUnchanged();
    afx_msg void OnAffectedAlphabetic();
    afx_msg void OnAffectedPhonetic();
    afx_msg void OnEnvironmentAlphabetic();
    afx_msg void OnEnvironmentPhonetic();
    afx_msg void OnPhoneticFeatures();
    afx_msg void OnTriggerWords();
    afx_msg void OnClearTriggerWords();
    afx_msg void OnAffectedWordFeatures();
    afx_msg void OnEnvironmentWords();
    afx_msg void OnClearEnvironmentWords();
    afx_msg void OnEnvironmentCategoryAndFeatures();
    afx_msg void OnClearEnvironmentFeatures();
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnDrawItem(int id, LPDRAWITEMSTRUCT item);
    void OnGrid1464Event50(short, long, long column, long, long*);
    void OnGrid1465Event50(short, long, long column, long, long*);
    void OnGrid1466Event50(short, long, long column, long, long*);
    void OnGrid1467Event50(short, long, long column, long, long*);
    void OnGrid1464MouseMove(short, short, long x, long y);
    void OnGrid1465MouseMove(short, short, long x, long y);
    void OnGrid1466MouseMove(short, short, long x, long y);
    void OnGrid1467MouseMove(short, short, long x, long y);
    // A features grid resized (the dialog fitted to a small screen): its
    // cells follow, so no scroll bar covers them.
    void OnFeatureGridResized();
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    void PrepareNewRule();
    void LoadRule();
    void LayOut();
    // The five cells of a features grid fill it, one row high.
    static void FitFeatureGridCells(CDatatbl& grid);
    void PlaceFormLabels();
    // Places a control at its layout's pixels, as the dialog was fitted to the screen.
    void Place(CWnd& control, int x, int y, int cx, int cy);
    void ShowEnvironmentControls(BOOL phonetic);
    void ShowEnvironmentFeatureGrids();
    void ShowWordFeatureGrids();
    void FillGrid(CDatatbl& grid, const Positions& entries, bool newForm);
    void FillTriggerWordList();
    void FillEnvironmentWordList();
    void ToggleEnvironmentWord(int category, int entry);
    CString GetEntryId(int category, int entry) const;
    CString GetEntryText(int category, int entry) const;
    int FindLexiconEntryIndex(int category, const CString& id) const;
    // The picker of one category's features, as both features buttons open it.
    bool PickFeatures(int category, int mode, CString& codes);
    Positions& EntriesOf(int gridId);
    void EditCell(int gridId, long column);
    void DescribeCell(int gridId, long x, long y);
    void HideInfoPopup();
    void EnableWordControls();
    void Close(WPARAM how);
    BOOL CheckCharacters(const CString& text);
    CString ReadBox(CRichEdit3Ctrl& box);
    void ShowBox(CRichEdit3Ctrl& box, const CString& text);

    struct CellRect {
        float left = 0, top = 0, right = 0, bottom = 0;
    };
    std::array<CellRect, 4> LastCell{};  // per grid, the cell last tested
    CFont ArialFont, TargetFont;
};

// The editor's template and its place in the opener table.
void RegisterWordMorphophonemicRuleEditors();
