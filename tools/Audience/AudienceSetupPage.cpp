/*
 * Runs the sheet's four pages with one class: the layout given to the constructor decides which
 * option columns a page has. LoadFromSheet copies the sheet's Audiences into the members and on
 * into the controls; OnKillActive takes the opposite way when the page is left or the sheet saves.
 * A page is loaded again on each activation and so sees the names, activations and choice another
 * page handed back.
 */
#include "tools/Audience/AudienceSetupPage.h"

#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"
#include "tools/Audience/AudienceSetup.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kFifthBox = RGB(251, 255, 255);
const COLORREF kChosenBox = RGB(251, 255, 179);
const COLORREF kChosenFirstBox = RGB(251, 255, 202);
const int kAudienceHelpTopic = 351;

}  // namespace

BEGIN_MESSAGE_MAP(CAudienceSetupPage, CPropertyPage)
    ON_BN_CLICKED(IDC_AUDIENCE_COMPLEX_CONCEPTS, &CAudienceSetupPage::OnComplexConcepts)
    ON_BN_CLICKED(IDC_AUDIENCE_ACTIVATE1 + 1, &CAudienceSetupPage::OnActivateAudience2)
    ON_BN_CLICKED(IDC_AUDIENCE_ACTIVATE1 + 2, &CAudienceSetupPage::OnActivateAudience3)
    ON_BN_CLICKED(IDC_AUDIENCE_ACTIVATE1 + 3, &CAudienceSetupPage::OnActivateAudience4)
    ON_BN_CLICKED(IDC_AUDIENCE_ACTIVATE1 + 4, &CAudienceSetupPage::OnActivateAudience5)
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

CAudienceSetupPage::CAudienceSetupPage(const AudiencePageLayout& layout)
    : CPropertyPage(layout.templateId), m_layout(layout)
{
}

void CAudienceSetupPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    for (int k = 0; k < AudienceEntry::Count; ++k)
        DDX_Control(pDX, IDC_AUDIENCE_NAME1 + k, NameBoxes[static_cast<size_t>(k)]);
    DDX_Control(pDX, IDC_AUDIENCE_ARROWS, Arrows);
    for (int k = 0; k < AudienceEntry::Count; ++k) {
        DDX_Text(pDX, IDC_AUDIENCE_NAME1 + k, Names[static_cast<size_t>(k)]);
        // DDV_MaxChars must come right after the DDX_Text of the same box, since a failure puts
        // the focus on the control exchanged last.
        DDV_MaxChars(pDX, Names[static_cast<size_t>(k)], AudienceEntry::NameLimit);
    }
    for (int k = 0; k < AudienceEntry::Count; ++k)
        DDX_Check(pDX, IDC_AUDIENCE_ACTIVATE1 + k, Active[static_cast<size_t>(k)]);
    for (int k = 0; k < AudienceEntry::Count; ++k) {
        for (const AudienceOptionColumn& column : m_layout.columns) {
            int& value = Options[static_cast<size_t>(k)][column.position];
            // A column with one set of ids is a check box. With several it is a radio group:
            // DDX_Radio gets the first button only and stores the index of the chosen one, so the
            // second button gives 1.
            if (column.ids.size() == 1)
                DDX_Check(pDX, column.ids[0][static_cast<size_t>(k)], value);
            else
                DDX_Radio(pDX, column.ids[0][static_cast<size_t>(k)], value);
        }
    }
}

BOOL CAudienceSetupPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // The boxes are attached by the data exchange that the base class's OnInitDialog runs, so they
    // can't be limited earlier.
    for (CRichEdit3Ctrl& box : NameBoxes)
        box.LimitText(AudienceEntry::NameLimit);
    // The sheet's OnCommand uses this index to find the page whose input it must check.
    if (Sheet)
        Sheet->ActivePage = m_layout.index;
    LoadFromSheet();
    return TRUE;
}

BOOL CAudienceSetupPage::OnSetActive()
{
    CPropertyPage::OnSetActive();
    if (Sheet)
        Sheet->ActivePage = m_layout.index;
    LoadFromSheet();
    return TRUE;
}

void CAudienceSetupPage::PaintNameBoxes(int chosen, COLORREF chosenColour)
{
    for (int k = 1; k <= AudienceEntry::Count; ++k) {
        COLORREF colour = k == chosen ? chosenColour : kWhite;
        NameBoxes[static_cast<size_t>(k - 1)].SetBackgroundColor(FALSE, colour);
    }
}

void CAudienceSetupPage::LoadFromSheet()
{
    if (!Sheet)
        return;
    // Painted in layers: 0 matches no audience and turns every box white, then the fifth gets its
    // own shade, and the chosen one comes last so that its colour wins even for audience 5.
    PaintNameBoxes(0, kWhite);
    NameBoxes[4].SetBackgroundColor(FALSE, kFifthBox);
    Arrows.SetRange(1, 5);
    ChosenAudience = Sheet->ChosenAudience;
    Arrows.SetPos(ChosenAudience);
    if (ChosenAudience >= 1 && ChosenAudience <= AudienceEntry::Count)
        NameBoxes[static_cast<size_t>(ChosenAudience - 1)].SetBackgroundColor(FALSE, kChosenBox);
    if (Document)
        Document->CurrentHelpTopic = kAudienceHelpTopic;
    for (size_t k = 0; k < Names.size(); ++k) {
        Names[k] = Sheet->Audiences[k].Name;
        Active[k] = Sheet->Audiences[k][AudienceEntry::Active];
        for (const AudienceOptionColumn& column : m_layout.columns)
            Options[k][column.position] = Sheet->Audiences[k][column.position];
    }
    // The controls must be filled before the rows are enabled: ShowRowEnabled reads them back into
    // the members and would otherwise replace the fresh values with old ones.
    UpdateData(FALSE);
    for (int k = 2; k <= AudienceEntry::Count; ++k)
        ShowRowEnabled(k);
}

// Only the positions in this page's columns are written; the entry's other values stay as they
// are.
void CAudienceSetupPage::HandOverOptions(std::array<AudienceEntry, AudienceEntry::Count>& entries) const
{
    for (size_t k = 0; k < entries.size(); ++k)
        for (const AudienceOptionColumn& column : m_layout.columns)
            entries[k][column.position] = Options[k][column.position];
}

BOOL CAudienceSetupPage::OnKillActive()
{
    if (!UpdateData(TRUE))
        return FALSE;
    // ";" ends an audience's entry in the setting: refused before anything
    // reaches the sheet or the setting.
    for (const CString& name : Names) {
        const CString problem = AudienceEntry::NameProblem(name);
        if (!problem.IsEmpty()) {
            AfxMessageBox(problem);
            return FALSE;
        }
    }
    if (Sheet) {
        for (size_t k = 0; k < Names.size(); ++k) {
            Sheet->Audiences[k].Name = Names[k];
            Sheet->Audiences[k][AudienceEntry::Active] = Active[k];
        }
        Sheet->ChosenAudience = ChosenAudience;
        HandOverOptions(Sheet->Audiences);
    }
    return CPropertyPage::OnKillActive();
}

void CAudienceSetupPage::ShowRowEnabled(int audience)
{
    // Reading the controls first brings Active up to date with the check boxes. Audiences count
    // from 1 and rows from 0, so audience 3 looks at row 2.
    UpdateData(TRUE);
    const size_t row = static_cast<size_t>(audience - 1);
    const BOOL enable = Active[row] == 1;
    NameBoxes[row].EnableWindow(enable);
    for (const AudienceOptionColumn& column : m_layout.columns)
        for (const auto& ids : column.ids)
            GetDlgItem(ids[row])->EnableWindow(enable);
}

// The page's only vertical scroller is the chosen audience's up-down control.
void CAudienceSetupPage::OnVScroll(UINT nSBCode, UINT /*nPos*/, CScrollBar* /*pScrollBar*/)
{
    if (nSBCode != SB_ENDSCROLL)
        OnCurrentAudienceArrows();
}

void CAudienceSetupPage::OnCurrentAudienceArrows()
{
    UpdateData(TRUE);
    // The choice stays in the page until OnKillActive hands it to the sheet.
    ChosenAudience = Arrows.GetPos();
    PaintNameBoxes(ChosenAudience, ChosenAudience == 1 ? kChosenFirstBox : kChosenBox);
    SetModified();
}

BOOL CAudienceSetupPage::IsOptionControl(int id) const
{
    for (const AudienceOptionColumn& column : m_layout.columns)
        for (const auto& ids : column.ids)
            for (int i : ids)
                if (i == id)
                    return TRUE;
    return FALSE;
}

BOOL CAudienceSetupPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The option ids come from the layout, so the message map has no entries for them; the base
    // class is still called to serve the map's own entries.
    if (HIWORD(wParam) == BN_CLICKED && IsOptionControl(LOWORD(wParam)))
        OnOptionChanged();
    return CPropertyPage::OnCommand(wParam, lParam);
}

void CAudienceSetupPage::OnOptionChanged() { SetModified(); }

void CAudienceSetupPage::OnComplexConcepts()
{
    OpenerInputs in;
    in.doc = Document;
    in.mode = 10;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::SemanticDomainNames, in, out, nullptr);
    // The ontology is updated only if the window reported a change.
    if (out.changed && Document)
        Document->AddUserDefinedEventsToOntology();
}
