#pragma once
// CInsertWordDlg: "Select a word." picks one source concept of the ontology:
// a category, the concept's index in that category's source lexicon and its
// sense letter. It lists a category's concepts, looks a typed word up among
// the stems, searches the glosses and the mapped target words, and in the
// project "Analyzer" enters a new concept. The caller sets Document, Mode
// (1 all categories, 2 a range of one category, 4 one category) and, by
// mode, Category, FirstIndex and EndIndex; on IDOK it reads Category,
// ConceptIndex and SenseLetter.
#include <functional>

#include "platform/ui.h"
#include "resources/ResourceIds.h"
#include "shared/RichEdit3Ctrl.h"
#include "shared/SourceTextType.h"

class CQM1Doc;

class CInsertWordDlg : public CDialog {
public:
    enum { IDD = IDD_INSERT_WORD };

    // What the concept list now holds.
    enum ConceptListKind { CategoryList, GlossSearchHits, StemLookupHits };

    explicit CInsertWordDlg(CWnd* pParent = nullptr);

    CQM1Doc* Document = nullptr;
    int Mode = 1;
    int Category = 1;
    int FirstIndex = 0;
    int EndIndex = 0;
    // The result: -1 until a concept is chosen.
    int ConceptIndex = -1;
    CString SenseLetter;

    SourceTextType SourceText = VideoSubtitles;
    ConceptListKind ListKind = CategoryList;
    BOOL LookupCurrent = FALSE;
    CFont SourceFont;
    CFont ArialFont;


    // The text an entry of the lists shows for concept `index` of `category`.
    CString ConceptEntry(int category, int index) const;
    // "A" advanced once for each equal stem directly before the concept; ""
    // for a category outside 1-8.
    CString GetSenseLetter(int category, int index) const;
    void FillConceptList();
    void FindConceptsByStem(const CString& text);
    void ShowCategoryButtons(BOOL show);
    void ShowSideLists();

    CComboBox ConceptList;
    CComboBox MappedList;
    CRichEdit3Ctrl SearchBox;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnNoun();
    afx_msg void OnVerb();
    afx_msg void OnPhrasal();
    afx_msg void OnAdposition();
    afx_msg void OnAdjective();
    afx_msg void OnAdverb();
    afx_msg void OnConjunction();
    afx_msg void OnParticle();
    afx_msg void OnSearchConceptGlosses();
    afx_msg void OnEnterNewConcept();
    afx_msg void OnSelChangeConceptList();
    afx_msg void OnSelChangeMappedList();
    afx_msg void OnChangeSearch();
    // The lists are owner-drawn: number and gloss in Arial, the stem in the
    // source text's font (right to left for Hebrew).
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    DECLARE_MESSAGE_MAP()

private:
    int ConceptCount(int category) const;
    void ChooseCategory(int category, int presetPosition);
    // The one-line prompt in a mode; FALSE on Cancel.
    BOOL AskText(int mode, CString& text);
    // The complexity level typed, asked again until it is 0-4; FALSE on Cancel.
    BOOL AskLevel(CString& level);
    void DrawEntry(CDC& dc, CComboBox& list, const DRAWITEMSTRUCT& item);
};
