#pragma once
// CTranslationSetup: the modeless "Lexicon and Grammar Development Setup"
// sheet of the development view. Its pages keep settings strings current;
// the sheet collects them and hands them to its owner view with WM_USER+40
// on Apply and WM_USER+36 when the person closes it. Cancel (and the close
// box) hands back the strings as they were when the sheet opened or was last
// applied, so the view stores nothing the pages changed only in their
// strings; what a page stores at once stays stored.
#include <functional>
#include <memory>

#include "platform/afx.h"
#include "platform/ui.h"

class CQM1Doc;
class CSourceTextsDlg;
class CTranslationSetupColorsDlg;
class CTranslationSetupFeaturesDlg;
class CTranslationSetupFontsDlg;
class CTranslationSetupInitialViewDlg;

class CTranslationSetup : public CPropertySheet {
    DECLARE_DYNAMIC(CTranslationSetup)
public:
    CTranslationSetup(LPCTSTR caption, CWnd* parent, UINT firstPage, CQM1Doc* document, CWnd* ownerView);
    ~CTranslationSetup() override;

    CString m_FontSizeSettings;
    CString m_TranslationColors;
    CString m_ViewSettings;
    BOOL m_GrammarTreeChanged = FALSE;
    BOOL m_OntologyDatabaseChanged = FALSE;
    CQM1Doc* m_pDocument = nullptr;
    CWnd* m_pOwnerView = nullptr;

    CTranslationSetupFontsDlg* m_pFontsPage = nullptr;
    CPropertyPage* m_pGrammarPage = nullptr;  // null while the grammar builder gives none
    CSourceTextsDlg* m_pSourceTextsPage = nullptr;
    CTranslationSetupInitialViewDlg* m_pViewsPage = nullptr;
    CTranslationSetupColorsDlg* m_pColorsPage = nullptr;
    CTranslationSetupFeaturesDlg* m_pFeaturesPage = nullptr;

    // The "Grammar" page belongs to the grammar builder. When it sets this
    // hook the sheet asks it for the page (second tab) and for the page's
    // flag that the grammar tree must be built afresh; unset, the tab is left
    // out.
    struct GrammarPage {
        std::unique_ptr<CPropertyPage> page;
        std::function<BOOL()> grammarTreeChanged;
    };
    static inline std::function<GrammarPage(CQM1Doc*)> MakeGrammarPage;

    // Gives the sheet and every page the document.
    void SetDocument(CQM1Doc* document);
    // Called after each collection, before the message is posted.
    std::function<void()> OnCollected;
    BOOL OnInitDialog() override;
    afx_msg void OnApplyNow();
    afx_msg void OnDestroy();
    void CollectPageSettings();

protected:
    void OnOK() override;
    void OnCancel() override;
    DECLARE_MESSAGE_MAP()

private:
    // Set while the person closes the sheet: only then is the view told.
    BOOL m_closingByPerson = FALSE;
    std::function<BOOL()> m_grammarTreeChanged;
    std::unique_ptr<CPropertyPage> m_grammarPageOwned;
};

class COpenedWindow;
// Registers the sheet as the development view's "Setup" window.
void RegisterTranslationSetupTool();
// The sheet behind the view's "Setup" window (null for another window).
CTranslationSetup* TranslationSetupOf(COpenedWindow& window);
