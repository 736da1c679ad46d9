/*
 * Builds a property sheet whose pages edit one document's settings, and passes the results to the
 * view that owns it. Opening the sheet seeds the pages from the document; Apply or a close by the
 * person gathers the pages' strings into the sheet's own members, runs the OnCollected callback
 * and then posts a message to the owner. A window wrapper at the end keeps one sheet for repeated
 * openings and uses that callback to copy the members into its output record. A flag set around OK
 * and Cancel separates a close by the person from a teardown by the view.
 */
#include "views/Development/TranslationSetup.h"

#include "document/QM1Doc.h"
#include "views/Development/DevelopmentIds.h"
#include "views/Development/DevelopmentResources.h"
#include "openers/WindowOpeners.h"
#include "document/DevelopmentSettings.h"
#include "views/Development/SourceTextsDlg.h"
#include "views/Development/TranslationSetupColorsDlg.h"
#include "views/Development/TranslationSetupFeaturesDlg.h"
#include "views/Development/TranslationSetupFontsDlg.h"
#include "views/Development/TranslationSetupInitialViewDlg.h"

IMPLEMENT_DYNAMIC(CTranslationSetup, CPropertySheet)

BEGIN_MESSAGE_MAP(CTranslationSetup, CPropertySheet)
    ON_COMMAND(ID_APPLY_NOW, &CTranslationSetup::OnApplyNow)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CTranslationSetup::CTranslationSetup(LPCTSTR caption, CWnd* parent, UINT firstPage, CQM1Doc* document,
    CWnd* ownerView)
    : CPropertySheet(caption, parent, firstPage), m_pDocument(document), m_pOwnerView(ownerView)
{
    m_pFontsPage = new CTranslationSetupFontsDlg;
    m_pSourceTextsPage = new CSourceTextsDlg;
    m_pViewsPage = new CTranslationSetupInitialViewDlg;
    m_pColorsPage = new CTranslationSetupColorsDlg;
    m_pFeaturesPage = new CTranslationSetupFeaturesDlg;
    // The hook is optional. The unique_ptr keeps ownership of the page it returns, and
    // m_pGrammarPage is only a plain pointer to it, null when there is no hook or the hook gives
    // no page.
    if (MakeGrammarPage) {
        GrammarPage grammar = MakeGrammarPage(document);
        m_grammarPageOwned = std::move(grammar.page);
        m_pGrammarPage = m_grammarPageOwned.get();
        m_grammarTreeChanged = std::move(grammar.grammarTreeChanged);
    }
    // Writes through the five page pointers without a null check, so it must come after they are
    // created.
    SetDocument(document);
    // The array order is the tab order; a null grammar page is skipped and the later tabs move up.
    CPropertyPage* pages[] = {m_pFontsPage, m_pGrammarPage, m_pSourceTextsPage, m_pViewsPage, m_pColorsPage,
        m_pFeaturesPage};
    for (CPropertyPage* page : pages) {
        if (!page)
            continue;
        // No Help button on any page.
        page->m_psp.dwFlags = PSP_USECALLBACK;
        AddPage(page);
    }
}

CTranslationSetup::~CTranslationSetup()
{
    // The window goes first, while the pages still exist. With m_closingByPerson unset, OnDestroy
    // then returns before it collects or posts anything.
    if (m_hWnd)
        DestroyWindow();
    // Pages are taken out of the sheet before they are deleted, so that it never holds a pointer
    // to a freed page.
    for (CPropertyPage* page : {static_cast<CPropertyPage*>(m_pFontsPage), m_pGrammarPage,
             static_cast<CPropertyPage*>(m_pSourceTextsPage), static_cast<CPropertyPage*>(m_pViewsPage),
             static_cast<CPropertyPage*>(m_pColorsPage), static_cast<CPropertyPage*>(m_pFeaturesPage)})
        if (page)
            RemovePage(page);
    // The grammar page is left out of these deletes: m_grammarPageOwned frees it after this body,
    // and a delete here would free it twice.
    delete m_pFontsPage;
    delete m_pSourceTextsPage;
    delete m_pViewsPage;
    delete m_pColorsPage;
    delete m_pFeaturesPage;
}

void CTranslationSetup::SetDocument(CQM1Doc* document)
{
    m_pDocument = document;
    m_pFontsPage->m_pDocument = document;
    m_pSourceTextsPage->m_doc = document;
    m_pViewsPage->m_pDocument = document;
    m_pColorsPage->m_pDocument = document;
    m_pFeaturesPage->m_pDocument = document;
}

BOOL CTranslationSetup::OnInitDialog()
{
    // Initialised as a modal sheet so that OK, Cancel and Apply stay.
    const BOOL result = InitDialogAsModal();
    if (CWnd* help = GetDlgItem(IDHELP))
        help->ShowWindow(SW_HIDE);
    // The sheet object can be opened more than once, so flags from an earlier opening are cleared
    // here.
    m_closingByPerson = FALSE;
    m_GrammarTreeChanged = FALSE;
    m_OntologyDatabaseChanged = FALSE;

    // What a page the person never opens hands back.
    const CString setup = m_pDocument ? m_pDocument->GetDevelopmentSetup() : CString();
    m_pFontsPage->m_FontSizeSettings = DevelopmentSettings::FontPart(setup);
    m_pViewsPage->m_ViewSettings = DevelopmentSettings::ViewPart(setup);
    // The initial view page and the features page each get their own copy of the same digits;
    // CollectPageSettings merges the two again.
    m_pFeaturesPage->m_ViewSettings = DevelopmentSettings::ViewPart(setup);
    m_pColorsPage->m_TranslationColors = m_pDocument ? m_pDocument->GetTranslationColors() : CString();
    m_FontSizeSettings = m_pFontsPage->m_FontSizeSettings;
    m_ViewSettings = m_pViewsPage->m_ViewSettings;
    m_TranslationColors = m_pColorsPage->m_TranslationColors;
    return result;
}

void CTranslationSetup::CollectPageSettings()
{
    m_TranslationColors = m_pColorsPage->m_TranslationColors;
    m_FontSizeSettings = m_pFontsPage->m_FontSizeSettings;
    // The initial view page supplies the whole digit string; from the features page just the one
    // digit at kHideAllDigit is taken over it. Other digits changed in the features page's copy
    // would be dropped.
    m_ViewSettings = m_pViewsPage->m_ViewSettings;
    const CString& hide = m_pFeaturesPage->m_ViewSettings;
    // The length must exceed the index, because a string of length n has digits 0 to n-1. A
    // shorter or empty string leaves the view page's digit in place.
    if (hide.GetLength() > DevelopmentSettings::kHideAllDigit)
        m_ViewSettings = DevelopmentSettings::WithDigit(
            m_ViewSettings, DevelopmentSettings::kHideAllDigit, hide[DevelopmentSettings::kHideAllDigit]);
    m_OntologyDatabaseChanged = m_pSourceTextsPage->m_ontologyChanged ? TRUE : FALSE;
    // Calling an empty std::function throws, so without a grammar page the flag is simply FALSE.
    m_GrammarTreeChanged = m_grammarTreeChanged ? m_grammarTreeChanged() : FALSE;
}

void CTranslationSetup::OnApplyNow()
{
    // The current page's controls first, then every page unmodified.
    if (CPropertyPage* page = GetActivePage(); page && page->GetSafeHwnd())
        page->UpdateData(TRUE);
    for (int i = 0; i < GetPageCount(); ++i)
        GetPage(i)->SetModified(FALSE);
    CollectPageSettings();
    // The callback runs before the post, so the collected values are already in place when the
    // owner handles the message.
    if (OnCollected)
        OnCollected();
    if (m_pOwnerView && m_pOwnerView->GetSafeHwnd())
        m_pOwnerView->PostMessage(WM_DV_SETUP_APPLIED, 0, 0);
}

void CTranslationSetup::OnOK()
{
    // Set before the base call, because OnDestroy reads the flag if that call destroys the window.
    m_closingByPerson = TRUE;
    CPropertySheet::OnOK();
    if (m_hWnd)
        m_closingByPerson = FALSE;  // a page kept the sheet open
}

void CTranslationSetup::OnCancel()
{
    m_closingByPerson = TRUE;
    CPropertySheet::OnCancel();
    // A window that is still there was not closed; leaving the flag set would make a later
    // teardown by the view look like a close by the person.
    if (m_hWnd)
        m_closingByPerson = FALSE;
}

void CTranslationSetup::OnDestroy()
{
    CPropertySheet::OnDestroy();
    // The view destroys the sheet itself when it goes or changes project:
    // then nothing is handed over, so that no project gets another's (or
    // an unopened sheet's empty) settings.
    if (!m_closingByPerson)
        return;
    m_closingByPerson = FALSE;
    // OK, Cancel and the close box all hand over what the pages hold.
    CollectPageSettings();
    if (OnCollected)
        OnCollected();
    if (m_pOwnerView && m_pOwnerView->GetSafeHwnd())
        m_pOwnerView->PostMessage(WM_DV_SETUP_CLOSED, 2, 0);
}

// ---- the development view's tool window ----

namespace {

class CTranslationSetupWindow : public COpenedWindow {
public:
    BOOL Create(CWnd* owner) override
    {
        // The sheet is made on the first opening and reused afterwards. The callback may capture
        // this because the wrapper owns the sheet.
        if (!m_sheet) {
            m_sheet = std::make_unique<CTranslationSetup>(
                u"Lexicon and Grammar Development Setup", owner, 0, In.doc, owner);
            m_sheet->OnCollected = [this] {
                Out.resultText = m_sheet->m_TranslationColors;
                Out.setupDigits = m_sheet->m_ViewSettings;
                Out.setupRest = m_sheet->m_FontSizeSettings;
                Out.rebuildTree = m_sheet->m_GrammarTreeChanged;
                Out.reloadLexicons = m_sheet->m_OntologyDatabaseChanged;
                Out.ontologyChanged = m_sheet->m_OntologyDatabaseChanged;
            };
        }
        // A reused sheet still holds the document and owner of its last opening, so both are
        // renewed before each Create.
        m_sheet->SetDocument(In.doc);
        m_sheet->m_pOwnerView = owner;
        return m_sheet->Create(owner);
    }
    CWnd* Window() override { return m_sheet.get(); }
    CTranslationSetup* Sheet() { return m_sheet.get(); }

private:
    std::unique_ptr<CTranslationSetup> m_sheet;
};

}  // namespace

CTranslationSetup* TranslationSetupOf(COpenedWindow& window)
{
    // The result is also null for the right kind of window if Create has not yet run, since the
    // sheet is made there.
    auto* w = dynamic_cast<CTranslationSetupWindow*>(&window);
    return w ? w->Sheet() : nullptr;
}

void RegisterTranslationSetupTool()
{
    RegisterDevelopmentSetupTemplates();
    RegisterSourceTextsTemplates();
    // The factory makes just the wrapper; the sheet and its pages wait until Create.
    CWindowOpeners::Register(OpenerWindow::SetupSheet,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CTranslationSetupWindow>()); });
}
