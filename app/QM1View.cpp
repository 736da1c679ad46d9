#include "app/QM1View.h"

#include "document/QM1Doc.h"
#include "resources/FrameIds.h"
#include "document/ReferenceUtils.h"

IMPLEMENT_DYNCREATE(CQM1View, CFormView)

BEGIN_MESSAGE_MAP(CQM1View, CFormView)
    ON_WM_CTLCOLOR()
    ON_MESSAGE(WM_HELPHITTEST, &CQM1View::OnHelpHitTest)
END_MESSAGE_MAP()

namespace {

// The framework's help base for resources plus the template id.
constexpr LRESULT kStartViewHelpContext = 0x20000 + IDD_QM1_FORM;

// The positions of the main menu's pop-ups.
constexpr int kUtilitiesMenu = 2;
constexpr int kHelpMenu = 3;
constexpr UINT kAboutPosition = 2;

// The Kavel edition's menu: the "&Utilities" menu keeps only its
// "&Select / Add a Target Language" and "&Related Language Adaptation" items,
// and the About item reads "About KV...". A trimmed menu stays as it is.
void TrimMenuForKavel(CMenu* menu)
{
    if (!menu)
        return;
    if (CMenu* utilities = menu->GetSubMenu(kUtilitiesMenu)) {
        for (int i = utilities->GetMenuItemCount() - 1; i >= 0; --i) {
            const UINT id = utilities->GetMenuItemID(i);
            if (id != ID_SELECT_TARGET_LANGUAGE && id != ID_RELATED_LANGUAGE_ADAPTATION)
                utilities->DeleteMenu(static_cast<UINT>(i), MF_BYPOSITION);
        }
    }
    if (CMenu* help = menu->GetSubMenu(kHelpMenu)) {
        const UINT state = help->GetMenuState(kAboutPosition, MF_BYPOSITION);
        if (state != 0xFFFFFFFF)
            help->ModifyMenu(kAboutPosition, MF_BYPOSITION | MF_STRING | (state & (MF_GRAYED | MF_DISABLED)),
                ID_APP_ABOUT, u"About KV...");
    }
}

}  // namespace

CQM1View::CQM1View() : CFormView(IDD_QM1_FORM) {}

CQM1View::~CQM1View() = default;

CQM1Doc* CQM1View::GetDocument() const { return dynamic_cast<CQM1Doc*>(m_pDocument); }

BOOL CQM1View::PreCreateWindow(CREATESTRUCT& cs) { return CFormView::PreCreateWindow(cs); }

void CQM1View::DoDataExchange(CDataExchange* pDX)
{
    CFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MAIN_PICTURE, Picture);
}

void CQM1View::OnInitialUpdate()
{
    CFormView::OnInitialUpdate();
    CQM1Doc* doc = GetDocument();

    CFrameWnd* frame = GetParentFrame();
    CMenu* menu = frame ? frame->GetMenu() : nullptr;
    if (menu && menu->GetMenuItemCount() > 0) {
        // the "&Ontology" pop-up of "&Ontology and Lexicon"
        if (CMenu* first = menu->GetSubMenu(0))
            first->EnableMenuItem(1, MF_BYPOSITION | MF_ENABLED);
        if (!CReferenceUtils::HasBibleDatabase(doc))
            TrimMenuForKavel(menu);
        frame->DrawMenuBar();
    }

    // A relative picture path opens from the current folder, which nothing
    // here changes.
    const CString path = doc ? doc->GetMainImagePath() : CString();
    int width = 0;
    int height = 0;
    if (doc)
        doc->GetMonitorSize(width, height);
    else
        AfxGetMonitorSize(width, height);
    Picture.MoveWindow(1, 1, width - 5, height - 127);
    if (Picture.LoadPicture(path, FALSE))
        Picture.SetCentred(doc ? doc->MainImageFillsFrame : FALSE);

    BackgroundBrush.CreateSolidBrush(RGB(255, 255, 255));
    Invalidate();
}

HBRUSH CQM1View::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (nCtlColor == CTLCOLOR_DLG && BackgroundBrush.GetSafeHandle()) {
        pDC->SetBkColor(RGB(255, 255, 255));
        return static_cast<HBRUSH>(BackgroundBrush);
    }
    return CFormView::OnCtlColor(pDC, pWnd, nCtlColor);
}

LRESULT CQM1View::OnHelpHitTest(WPARAM, LPARAM) { return kStartViewHelpContext; }
