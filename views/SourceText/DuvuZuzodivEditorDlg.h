#pragma once
// CDuvuZuzodivEditorDlg: "Duvu Zuzodiv Editor" (template 353). One verse of
// the English Bible revised in Duvu Zuzodiv: its original text, revised
// text, analysis notes and comments, with look-ups. The opener stores what
// it returns after OK; the dialog itself stores only the original text (its
// own button) and the notes (before the notes dialog opens).
#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/RichEdit3Ctrl.h"
#include "shared/SourceTextType.h"

class CQM1Doc;

class CDuvuZuzodivEditorDlg : public CDialog {
public:
    enum { IDD = 353 };
    static constexpr int IDC_ORIGINAL = 1875;
    static constexpr int IDC_REVISED = 1876;
    static constexpr int IDC_NOTES = 1877;
    static constexpr int IDC_COMMENTS = 1557;
    static constexpr int IDC_REFERENCE = 1118;
    static constexpr int IDC_SAVE_ORIGINAL = 1230;
    static constexpr int IDC_ONTOLOGY = 1847;
    static constexpr int IDC_EXHAUSTIVE_OCCURRENCES = 1873;
    static constexpr int IDC_ANALYSIS_NOTES = 1229;
    static constexpr int IDC_ANALYSIS_CONVENTIONS = 1231;
    static constexpr int IDC_PREVIOUS = 1228;
    static constexpr int IDC_NEXT = 1257;

    explicit CDuvuZuzodivEditorDlg(CWnd* parent = nullptr);

    CRichEdit3Ctrl OriginalEdit, RevisedEdit, NotesEdit, CommentsEdit;
    int Book = 1, Chapter = 1, Verse = 1;
    SourceTextType TextType = EnglishBible;
    CString OriginalText, RevisedText, AnalysisNotes, ReferenceText, Comments;
    BOOL GoToPrevious = FALSE, GoToNext = FALSE;
    CQM1Doc* Doc = nullptr;

    // "c,n^" for every concept n of the category mapped to target entry
    // entryIndex (from 0).
    CString FindConceptsMappedToEntry(int category, int entryIndex);
    // Without "+", "&" and bracketed parts; an unclosed "[" takes the rest.
    static CString StripStemMarks(CString text);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnAnalyzeAndSaveThisVerse();
    afx_msg void OnSaveThisVerseGoToPrevious();
    afx_msg void OnSaveThisVerseGoToNext();
    afx_msg void OnSaveOriginalDuvuZuzodivText();
    afx_msg void OnAnalysisNotes();
    afx_msg void OnAnalysisConventions();
    afx_msg void OnOntology();
    afx_msg void OnExhaustiveOccurrences();
    DECLARE_MESSAGE_MAP()
};
