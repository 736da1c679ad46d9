/*
 * Edits the initial view options, held as a string with one digit per option. OnInitDialog unpacks
 * the digits into members and shows them; a click goes through OnViewOptionChanged, which reads
 * the controls back and lets BuildViewSettings pack the members into m_ViewSettings again. Reading
 * and packing have to agree on the place of each digit. The choice of category names is not part
 * of the string and goes directly to the document, as the target gloss choice also does besides
 * its digit.
 */
#include "views/Development/TranslationSetupInitialViewDlg.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "document/DevelopmentSettings.h"
#include "openers/WindowOpeners.h"

IMPLEMENT_DYNAMIC(CTranslationSetupInitialViewDlg, CPropertyPage)

BEGIN_MESSAGE_MAP(CTranslationSetupInitialViewDlg, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_DS_LINEAR_OPTION, IDC_DS_WIDE_SCREEN, &CTranslationSetupInitialViewDlg::OnViewOptionChanged)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_DS_BRIEF_GLOSSES, IDC_DS_PROMPT_COMMENTS, &CTranslationSetupInitialViewDlg::OnViewOptionChanged)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_DS_SYNTACTIC_NAMES, IDC_DS_SEMANTIC_NAMES, &CTranslationSetupInitialViewDlg::OnViewOptionChanged)
    ON_BN_CLICKED(IDC_DS_EDIT_NAMES, &CTranslationSetupInitialViewDlg::OnEditNames)
END_MESSAGE_MAP()

namespace {
// Linear view, standard arrangement, brief and target glosses shown.
constexpr const char16_t* kDefaultViewSettings = u"000000110";

// A radio digit; one that selects none of the group's buttons reads as the
// group's first, so that the digit written back is a real choice.
int RadioDigit(const CString& digits, int position, int buttons)
{
    // With a group of two buttons, a digit 1 stays 1, while a digit 7 becomes 0.
    const int value = DevelopmentSettings::Number(digits, position);
    return value < buttons ? value : 0;
}
}  // namespace

CTranslationSetupInitialViewDlg::CTranslationSetupInitialViewDlg() : CPropertyPage(IDD) {}
CTranslationSetupInitialViewDlg::~CTranslationSetupInitialViewDlg() = default;

void CTranslationSetupInitialViewDlg::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_DS_LINEAR_OPTION, m_LinearOption);
    DDX_Check(pDX, IDC_DS_TREE_OPTION, m_TreeOption);
    DDX_Check(pDX, IDC_DS_BRIEF_GLOSSES, m_ShowBriefGlosses);
    DDX_Check(pDX, IDC_DS_TARGET_GLOSSES, m_ShowTargetGlosses);
    DDX_Check(pDX, IDC_DS_PROMPT_COMMENTS, m_PromptForComments);
    DDX_Radio(pDX, IDC_DS_LINEAR_VIEW, m_InitialView);
    DDX_Radio(pDX, IDC_DS_SVO, m_ConstituentOrder);
    DDX_Radio(pDX, IDC_DS_SYNTACTIC_NAMES, m_CategoryNames);
    DDX_Radio(pDX, IDC_DS_STANDARD, m_ScreenArrangement);
}

BOOL CTranslationSetupInitialViewDlg::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    if (!m_pDocument)
        return TRUE;
    m_ViewSettings = DevelopmentSettings::ViewPart(m_pDocument->GetDevelopmentSetup());
    if (m_ViewSettings.IsEmpty())
        m_ViewSettings = kDefaultViewSettings;
    // Digits beyond kViewDigits are not read, and a shorter string leaves the members of its
    // absent digits as they were.
    const int length = std::min(m_ViewSettings.GetLength(), DevelopmentSettings::kViewDigits);
    for (int i = 0; i < length; ++i) {
        // Only "1" is set, as the view and the document read the digit: a
        // box ticked for any other character would show an option on that
        // the view leaves off.
        const BOOL set = DevelopmentSettings::IsSet(m_ViewSettings, i);
        switch (i) {
        case 0: m_InitialView = RadioDigit(m_ViewSettings, i, 2); break;
        case 1: m_LinearOption = set; break;
        case 2: m_TreeOption = set; break;
        case 3: m_ConstituentOrder = RadioDigit(m_ViewSettings, i, 6); break;
        // No control on this page shows this digit; the member only carries it through to
        // BuildViewSettings, so that rebuilding the string doesn't clear it.
        case 4: m_HideAllFeatures = set; break;
        case 5: m_ScreenArrangement = RadioDigit(m_ViewSettings, i, 2); break;
        case 6: m_ShowBriefGlosses = set; break;
        case 7: m_ShowTargetGlosses = set; break;
        default: m_PromptForComments = set; break;
        }
    }
    UpdateData(FALSE);
    EnableConstituentOrder();
    // Index 0 is the syntactic button, 1 the semantic one. It is set after the first transfer to
    // the controls, so a second one follows.
    m_CategoryNames = m_pDocument->AlwaysUseSyntacticNames ? 0 : 1;
    UpdateData(FALSE);
    if (!CWindowOpeners::IsRegistered(OpenerWindow::CategoryNames))
        if (CWnd* button = GetDlgItem(IDC_DS_EDIT_NAMES))
            button->EnableWindow(FALSE);
    m_pDocument->CurrentHelpTopic = kViewsPageHelpTopic;
    return TRUE;
}

BOOL CTranslationSetupInitialViewDlg::OnSetActive()
{
    if (m_pDocument)
        m_pDocument->CurrentHelpTopic = kViewsPageHelpTopic;
    return CPropertyPage::OnSetActive();
}

// Packs the members into nine characters, in the order the switch in OnInitDialog reads them. Tree
// view, only the tree option on, third word order, standard screen, both glosses and no prompt
// give "101200110".
void CTranslationSetupInitialViewDlg::BuildViewSettings()
{
    // A group with no button chosen writes "0", its first button.
    auto radio = [](int index) { return CString(static_cast<char16_t>(u'0' + (index > 0 && index <= 9 ? index : 0))); };
    auto check = [](BOOL set) { return CString(set ? u'1' : u'0'); };
    m_ViewSettings = radio(m_InitialView) + check(m_LinearOption) + check(m_TreeOption) + radio(m_ConstituentOrder) +
                     check(m_HideAllFeatures) + radio(m_ScreenArrangement) + check(m_ShowBriefGlosses) +
                     check(m_ShowTargetGlosses) + check(m_PromptForComments);
}

// The word order matters only while the linear or tree option is on; with both off its six buttons
// are greyed but the chosen digit is kept. It reads the members, so they have to be current before
// the call.
void CTranslationSetupInitialViewDlg::EnableConstituentOrder()
{
    const BOOL enable = m_LinearOption || m_TreeOption;
    for (int id = IDC_DS_SVO; id <= IDC_DS_OSV; ++id)
        if (CWnd* button = GetDlgItem(id))
            button->EnableWindow(enable);
}

void CTranslationSetupInitialViewDlg::OnViewOptionChanged(UINT id)
{
    // Brings the members up to date first; the steps below work from them and not from the
    // controls.
    UpdateData(TRUE);
    switch (id) {
    case IDC_DS_LINEAR_OPTION:
    case IDC_DS_TREE_OPTION:
        EnableConstituentOrder();
        BuildViewSettings();
        SetModified();
        break;
    case IDC_DS_TARGET_GLOSSES:
        BuildViewSettings();
        if (m_pDocument)
            m_pDocument->ShowTargetGlosses = m_ShowTargetGlosses;
        SetModified();
        break;
    case IDC_DS_PROMPT_COMMENTS:
        BuildViewSettings();  // Apply stays as it is
        break;
    case IDC_DS_SYNTACTIC_NAMES:
    case IDC_DS_SEMANTIC_NAMES:
        // The clicked id alone decides the flag, and the digit string stays as it is.
        if (m_pDocument)
            m_pDocument->SetAlwaysUseSyntacticNames(id == IDC_DS_SYNTACTIC_NAMES ? TRUE : FALSE);
        SetModified();
        break;
    default:
        BuildViewSettings();
        SetModified();
        break;
    }
}

void CTranslationSetupInitialViewDlg::OnEditNames()
{
    if (!m_pDocument)
        return;
    OpenerInputs in;
    in.doc = m_pDocument;
    OpenerResults out;
    // A result of -1 leaves the page unmarked; any other result counts as a change.
    if (CWindowOpeners::RunModal(OpenerWindow::CategoryNames, in, out, this) == -1)
        return;
    SetModified();
}
