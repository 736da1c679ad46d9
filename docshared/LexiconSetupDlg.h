#pragma once
// CLexiconSetupDlg: the modeless "Lexicon and Ontology Setup" of the lexicon
// views. It edits display settings of the project's Properties table (fonts,
// grid row heights, the edit height, grid colours, citation-form columns,
// reading order) and writes each one the moment it changes; Apply and Close
// tell the owning view, which reads TargetChanged and SourceChanged and
// redraws. Opening it writes nothing.
#include <functional>
#include <map>
#include <memory>

#include "openers/WindowOpeners.h"
#include "platform/ui.h"
#include "resources/ResourceIds.h"
#include "shared/Datatbl.h"
#include "shared/RichEdit3Ctrl.h"

class CQM1Doc;

class CLexiconSetupDlg : public CDialog {
public:
    enum { IDD = IDD_LEXICON_SETUP };

    // The constructor of the lexicon views: no parent window.
    explicit CLexiconSetupDlg(CFormView* ownerView);
    // With a parent window and no owner view: Close ends it as a modal dialog.
    explicit CLexiconSetupDlg(CWnd* pParent);

    // Creates the modeless window from its template, with no parent.
    BOOL Create();

    CQM1Doc* Document = nullptr;
    CFormView* OwnerView = nullptr;
    // 1 target lexicon and adaptation views (compact), 2 source-and-target view.
    int CallerKind = 2;
    BOOL Adaptation = FALSE;
    BOOL TargetChanged = FALSE;
    BOOL SourceChanged = FALSE;
    BOOL AdaptationNavigation = FALSE;
    BOOL CitationForms[5] = {};
    BOOL RightToLeft = FALSE;
    BOOL AudioColumn = FALSE;
    BOOL QuizDifficultyColumn = FALSE;
    BOOL RelatedLanguageColumn = FALSE;
    BOOL CCTableForScript = FALSE;
    CString TargetFontName, GreekFontName, HebrewFontName, EnglishFontName, CCFontName;
    int TargetFontSize = 12, GreekFontSize = 12, HebrewFontSize = 12, EnglishFontSize = 12, CCFontSize = 12;
    CString CCTableFileName;
    CString TargetFontText, GreekFontText, HebrewFontText, EnglishFontText, CCFontText;
    CString RelatedLanguageName;
    // 0 Columns, 1 Table.
    int NounFormsLayout = 0, NounRows = 1, NounColumns = 1;
    int VerbFormsLayout = 0, VerbRows = 1, VerbColumns = 1;
    BOOL NounFormsChanged = FALSE;
    BOOL VerbFormsChanged = FALSE;

    // Messages to the owner view.
    static constexpr UINT ApplyMessage = WM_USER + 44;
    static constexpr UINT CloseMessage = WM_USER + 35;
    // From the sorting dialog: wParam 1 after its OK, 2 after its Cancel.
    static constexpr UINT SortingDoneMessage = WM_USER + 20;

    // The modeless sorting window of the target alphabet (mode 1), owned by
    // this dialog, which it answers with SortingDoneMessage.
    std::unique_ptr<COpenedWindow> SortingWindow;

    // A font text: face " - " size.
    static CString FontText(const CString& face, int size);
    // Reads a stored layout; an empty text reads as "01|1|".
    static void ParseFormsLayout(CString text, int& layout, int& rows, int& columns);

    void ShowAlphabetSamples();

    CDatatbl TargetColourGrid, SourceColourGrid, PrimitivesColourGrid, ComplexRulesColourGrid,
        ComplexColourGrid, InexplicableColourGrid, MyWordsColourGrid;
    CDatatbl GreekSample, HebrewSample, EnglishSample;
    CRichEdit3Ctrl EditSample;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnTargetFont();
    afx_msg void OnGreekFont();
    afx_msg void OnHebrewFont();
    afx_msg void OnEnglishFont();
    afx_msg void OnCCFont();
    afx_msg void OnCitationCheck();
    afx_msg void OnRightToLeft();
    afx_msg void OnAdaptationNavigation();
    afx_msg void OnAudioColumn();
    afx_msg void OnQuizColumn();
    afx_msg void OnRelatedColumn();
    afx_msg void OnCCTable();
    afx_msg void OnBrowse();
    afx_msg void OnNounFormsRadio();
    afx_msg void OnVerbFormsRadio();
    afx_msg void OnSorting();
    afx_msg void OnApply();
    afx_msg void OnClose();
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg LRESULT OnSortingDone(WPARAM wParam, LPARAM lParam);
    void OnColourGridClick(int id, short button, long row, long column, long shift, long* cancel);
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    CSpinButtonCtrl* Spin(int id);
    CDatatbl* ColourGrid(int id);
    // The font dialog on a face and size; TRUE and the new ones after OK.
    BOOL ChooseFont(CString& face, int& size);
    void HideSourceSide();
    // The bottom edge of a control, in client pixels.
    int BottomOf(int id);
    void PlaceEditSample(int height);
    int EditSampleWidth();
    // The alphabet samples as wide as their texts in their faces: the
    // grids, their groups and the window widen (within the screen), and what
    // stands right of the target group moves along; never narrower than laid
    // out at the opening.
    void FitSamplesAcross();
    void FormatEditSample();
    void EnableCCGroup();
    void EnableFormsGroup(BOOL noun);
    void ReadFormsLayout(BOOL noun);
    void EnableApplyWhenChanged();
    int HelpTopic() const { return CallerKind == 1 ? 11 : 51; }

    // Where the opening laid out the controls (client pixels, by id) and the
    // window's width: what FitSamplesAcross widens from.
    std::map<int, CRect> LaidOut;
    int LaidOutWidth = 0;
    // The edit window's sample stands from its left to at most its right.
    int EditSampleLeft = 250, EditSampleRight = 0;
};
