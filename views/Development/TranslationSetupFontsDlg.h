#pragma once
// CTranslationSetupFontsDlg: the "Fonts" page (321) of the development setup
// sheet: the eleven font sizes of DevelopmentSetup's font part, and the
// target font, embedded-gloss size and target-window heights, which it
// stores at once.
#include <array>
#include <functional>

#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/RichEdit3Ctrl.h"
#include "views/Development/TranslationSetupIds.h"

class CQM1Doc;

class CTranslationSetupFontsDlg : public CPropertyPage {
    DECLARE_DYNAMIC(CTranslationSetupFontsDlg)
public:
    enum { IDD = IDD_DS_FONTS_PAGE };
    CTranslationSetupFontsDlg();
    ~CTranslationSetupFontsDlg() override;

    CString m_TargetFontText;
    BOOL m_EmbedGlosses = FALSE;
    CString m_FontSizeSettings;
    CQM1Doc* m_pDocument = nullptr;
    int m_SourceTextType = 0;
    int m_SingleSentenceHeight = 50;
    int m_EntireVerseHeight = 90;
    // The font part's fields 0-10 (Greek, Hebrew, features, target in the
    // linear view; the same in the tree view; English linear and tree; top).
    std::array<int, 11> m_FontSizes{};
    int m_EmbeddedGlossSize = 10;

    CSpinButtonCtrl m_linearSourceSpin, m_linearFeaturesSpin, m_linearTargetSpin;
    CSpinButtonCtrl m_treeSourceSpin, m_treeFeaturesSpin, m_treeTargetSpin;
    CSpinButtonCtrl m_topTextSpin, m_glossSizeSpin, m_singleSentenceSpin, m_entireVerseSpin;
    CRichEdit3Ctrl m_singleSentenceBar, m_entireVerseBar;


    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void BuildFontSizeSettings();
    // The font-part fields of the current source language (linear, tree).
    int LinearSourceField() const;
    int TreeSourceField() const;

    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnTargetFont();
    afx_msg void OnEmbedGlosses();
    afx_msg void OnAlphabetizingSequence();
    afx_msg void OnLexiconAndOntologySetup();

protected:
    DECLARE_MESSAGE_MAP()

private:
    void ShowTargetFont();
    void PlaceBar(CRichEdit3Ctrl& bar, int x, int height);
};
