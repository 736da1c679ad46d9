#pragma once
// CAnalysisInputTextDlg: "Analysis Input Text" (template 359), a large text
// editor for one text a caller hands over and takes back on OK: mode 1 an
// English input text, 2 a concept's argument structure examples, 3 its
// exhaustive list of occurrences. OK refuses unbalanced square brackets and
// turns typographic quotation marks into plain ones.
#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/RichEdit3Ctrl.h"

#include <initializer_list>

class CQM1Doc;

class CAnalysisInputTextDlg : public CDialog {
public:
    enum { IDD = 359 };
    static constexpr int IDC_TEXT = 1891;
    static constexpr int IDC_CHECK_TEXT = 2017;
    static constexpr int IDC_SENSE_LABEL = 2018;
    static constexpr int IDC_CHOICES = 2019;
    static constexpr int IDC_SHOW_ONTOLOGY = 2021;
    static constexpr int IDC_STATUS = 2022;
    static constexpr int IDC_STATUS_LABEL = 1130;
    static constexpr int IDC_MAP_CONCEPT = 2023;
    static constexpr int MaxText = 100000;

    explicit CAnalysisInputTextDlg(CWnd* parent = nullptr);

    int SelectedItem = -1;
    CRichEdit3Ctrl TextEdit;
    CListBox ChoiceList;
    int Mode = 1;
    int HighlightStart = -1;
    int HighlightEnd = -1;
    CString Text;
    CQM1Doc* Document = nullptr;

    // The sense letter and name of a source concept row ("Cgo" for the
    // third of three rows named go); empty below row 0.
    CString GetConceptLabel(int category, int row);

    // ---- The input text check (target language "Analyzer" only; its
    // button is kept hidden). The answers go into the text as markup: sense
    // letters, clause brackets, pronoun referents, joined connectives.
    int Step = -1;                  // 0-6 (shown as steps 1-7), -1 idle
    int WordStart = 0, WordEnd = 0; // the current word in Text
    CString RemainingText;          // steps 2-5: the words not yet taken
    BOOL AwaitingContinue = FALSE;  // waiting for a typed "]" and Continue
    int FirstSenseRow = -1;

    BOOL CheckWord(CString word);
    BOOL CheckVerbSenses(CString word);
    BOOL CheckAdjectiveSenses(CString word);
    int FillSenseList(int category, int row);
    BOOL CheckSubordinator(CString word);
    BOOL CheckRelativeClauseHead(CString word);
    CString AskPronounReferent(CString word);
    void SpaceOutQuotes();
    static CString CollapseSpaces(CString text);
    void JoinConnectives();
    void RunCheckSteps();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnShowOntology();
    afx_msg void OnMapConceptToTargetWord();
    afx_msg void OnCheckText();
    afx_msg void OnDblclkChoiceList();
    DECLARE_MESSAGE_MAP()

private:
    BOOL TargetEntryMatches(int category, const CString& word, BOOL removeMarkup = TRUE) const;
    BOOL ConceptMatches(int category, const CString& word) const;
    // The rows of a category's source concepts that hold concepts: the lists
    // keep whatever stood past the count before the last load.
    int ConceptRows(int category) const;
    BOOL CheckSenses(int category, const CString& word);
    // Takes the next word of `walk` (FALSE when none is left), splitting off
    // one final punctuation mark, and marks it in the editor.
    BOOL TakeWord(CString& walk, BOOL splitMark);
    void MarkWord();
    // Bold red characters from start up to end; the caret then at end.
    void MarkRange(int start, int end);
    BOOL OfferYesNo();
    void MoveOn(int inserted);
    void ShowChoice(const CString& label, CRect labelRect, CRect listRect, std::initializer_list<CString> items);
    void SetStatus(const CString& title);
    void AskClosingBoundary(int bracketAt);
    void TakeClosingBoundary();
    void RefreshText();
    void HideChoice();
    void FinishOrAbandon(const CString& title);
    // OK and Cancel moved below the places of the steps' label and list.
    void MakeRoomForChoices();
    CString m_word, m_mark;  // the current word and its punctuation mark
    CString m_walk;          // steps 1 and 6: the copy of Text still to walk
};
