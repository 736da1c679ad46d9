#pragma once
// CGrammarBuilderVPGenerationDlg: "Grammar Issues" (template 362), the test
// bench of the grammar. A grammar issue is a named list of structures; the
// one shown is held in `m_rows` (the three token rows and their marks), is
// drawn by the dialog in grid 1325, edited with the tool buttons, run
// through the generator and compared with its saved text.
//   GrammarBuilderVPGenerationDlg.cpp           opening, storing and loading, spins, name and comment
//   GrammarBuilderVPGenerationDlg_Generation.cpp Generate, Initialize, Save, Generate Structures
//   GrammarBuilderVPGenerationDlg_Commands.cpp  the commands on issues and structures
//   GrammarBuilderVPGenerationDlg_Grid.cpp      the grid's columns and drawing
//   GrammarBuilderVPGenerationDlg_Editing.cpp   the editing tools and the Input Editor
#include "grammar/GrammarIssues/GrammarIssueStructure.h"
#include "grammar/GrammarIssues/GrammarIssuesIds.h"
#include "grammar/GrammarIssues/StructureGeneration.h"
#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/Datatbl.h"
#include "shared/RichEdit3Ctrl.h"

class CQM1Doc;

class CGrammarBuilderVPGenerationDlg : public CDialog {
public:
    explicit CGrammarBuilderVPGenerationDlg(CWnd* parent = nullptr);
    ~CGrammarBuilderVPGenerationDlg() override;

    enum { IDD = IDD_GRAMMAR_ISSUES };
    // The most characters a structure's name and comment hold.
    static constexpr int kNameLimit = 250, kCommentLimit = 5000;

    CRichEdit3Ctrl m_nameEdit;
    CRichEdit3Ctrl m_commentEdit;
    CRichEdit3Ctrl m_generatedEdit;
    CRichEdit3Ctrl m_savedTextEdit;
    CString m_name;
    CString m_comment;
    CString m_generatedText;
    CString m_savedText;
    CDatatbl m_grid;
    CComboBox m_differencesCombo;
    CComboBox m_issueCombo;
    int m_differencesIndex = -1;
    int m_issueIndex = -1;
    BOOL m_hideFeatures = TRUE;
    CString m_incomingStructure;
    BOOL m_grammarOpened = FALSE;
    CQM1Doc* m_pDoc = nullptr;
    int m_hoverToken = -1;
    int m_selectedToken = -1;
    int m_currentStructure = 0;
    int m_editTool = 0;
    int m_unicodeFontType = 0;
    int m_moveFrom = 0;
    CString m_targetFontName;
    CString m_nameFonts;
    CString m_commentFonts;
    CString m_issueName;
    CString m_identical;
    // The working structure: m_tokenWords, m_tokenLabels, m_tokenTargets,
    // m_tokenCount and m_tokenMarks, each write checked against its 100 tokens.
    CGrammarIssueStructure m_rows;
    BOOL m_hoverLeftHalf = TRUE;
    BOOL m_keyNotified = FALSE;
    BOOL m_typingTargetFont = FALSE;
    BOOL m_showingGenerated = FALSE;
    BOOL m_movePending = FALSE;
    CFont m_sourceFont, m_targetFont, m_arialFont;
    CRichEdit3Ctrl m_popup;
    BOOL m_popupVisible = FALSE;
    // The words' rule histories of the last Generate, by token.
    CStringArray m_tokenHistories;

    // ---- Operations the commands share ----
    void LoadCurrentStructure();
    BOOL StoreCurrentStructure();
    CString BuildStructureText() const { return m_rows.BuildStructureText(); }
    void ResetToDefaultStructure();
    void ShowStructureCounter();
    void InitStructureSpins();
    void UpdateStructureSpinRanges();
    void EnableCommandsForState();
    void FillGrammarIssueList();
    void LoadStructure(const CString& stored);
    int StructureCount();
    void HideLeadCharacter(CRichEdit3Ctrl& field);
    void ApplyFontRuns();
    CString GetFontRuns(CRichEdit3Ctrl& field);

    // ---- Grid ----
    CString FormatLabelForDisplay(const CString& label);
    CString RemoveHiddenFeatures(const CString& letters, int category);
    void DisplayStructure();
    void RefreshStructure();
    // The target word a token's row 3 shows before generation.
    CString ShownTargetWord(int category, const CString& entryId) const;

    // ---- Popups ----
    void HidePopup();
    // Makes the popup window anew for each showing.
    void CreatePopup();
    void ShowPopupText(const CString& text, int x);
    void ShowTokenHistory(int token, int category, int x, int y);

    // ---- Editing ----
    void ResetEditTools();
    void ApplyEditTool();
    void InsertWordToken(int category, int index);
    void DeleteSelectedToken();

    // ---- Commands (public so that the other files' handlers and tests reach them) ----
    afx_msg void OnGenerate();
    afx_msg void OnInitialize();
    afx_msg void OnSave();
    afx_msg void OnGenerateStructures();
    afx_msg void OnSelchangeStructuresWithDifferences();
    afx_msg void OnSelchangeGrammarIssue();
    afx_msg void OnAddGrammarIssue();
    afx_msg void OnEditGrammarIssueName();
    afx_msg void OnAddStructure();
    afx_msg void OnDeleteStructure();
    afx_msg void OnDeleteStructures();
    afx_msg void OnCopyStructure();
    afx_msg void OnMoveStructure();
    afx_msg void OnGrammar();
    afx_msg void OnVerbForms();
    afx_msg void OnCopyAndBuildStructures();
    afx_msg void OnHideFeatures();
    afx_msg void OnSubordinateClause();
    afx_msg void OnNounPhrase();
    afx_msg void OnVerbPhrase();
    afx_msg void OnAdjectivePhrase();
    afx_msg void OnAdverbPhrase();
    afx_msg void OnFeatures();
    afx_msg void OnInsertWord();
    afx_msg void OnNominalIndices();
    afx_msg void OnDeleteWord();
    afx_msg void OnMainClause();
    afx_msg void OnInputEditor();
    afx_msg void OnChangeName();
    afx_msg void OnChangeComment();
    afx_msg void OnMsgfilterName(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnMsgfilterComment(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnDrawCellGrid1325(short mode, long row, long column, long* handled);
    void OnMouseMoveGrid1325(short button, short shift, long x, long y);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    void OnCellClickGrid1325(short part, long row, long column, long x, long* handled);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void OnOK() override {}

    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    void LayoutControls();
    // Appends a default structure and shows it; FALSE when it was not stored.
    BOOL AppendDefaultStructure();
    void ShowStructure(int index);
    void AddIncomingStructure();
    void ArmTool(int buttonId, int tool);
    void KeepLead(CRichEdit3Ctrl& field, CString& member);
    void FilterKey(CRichEdit3Ctrl& field, NMHDR* pNMHDR, LRESULT* pResult);
    // What is typed next at the end of the field is in the target font (its
    // background marks it) or in Arial.
    void SetTypingFontTarget(CRichEdit3Ctrl& field);
    void SetTypingFontArial(CRichEdit3Ctrl& field);
    void SetTypingFace(CRichEdit3Ctrl& field, BOOL target);
    void ReadFields();
    void ShowFields();
    CSpinButtonCtrl* Spin(int id);
    void SetSpin(int id, int lower, int upper, int position);
    BOOL AddsTokens(int count);
    void InsertBracket(int tool);
    CString WordLabel(int category, const CString& sense) const;
    CString TargetFeatureCodes(int category, const CString& entryId) const;
    // The histories of the generation that the document's verse arrays hold.
    void KeepTokenHistories();
    // The generated rows and text, and whether the text is the saved one.
    void ShowGenerated(const CString& text);
    // "Generate Structures" shows each structure as it runs.
    void ShowRangeStep(const CStructureGeneration::RangeStep& step);
    BOOL m_repairingLead = FALSE;
    CRect m_lastCell;
    int m_lastBand = 0;
};

void RegisterGrammarIssuesWindow();
