/*
 * Loads the stored translation setup into check boxes and radio buttons and writes the edited
 * choices back on OK. OnInitDialog reads the audience list, names and setup text from Document
 * into the members, and DoDataExchange moves them to and from the controls. OnOK changes only its
 * own positions in the text, stores it with the screen arrangement and leaves the result in
 * TranslationSetupString for the caller.
 */
#include "tools/Audience/EditTranslationSetupDlg.h"

#include "document/QM1Doc.h"

namespace {

const int kAudiencesKey = 16;
// The reader's text when nothing is stored.
const char16_t* const kDefaultSetup = u"01000011000000000000";

// One character of the setup; a position the text does not reach reads "0".
TCHAR SetupChar(const CString& setup, int position)
{
    return position < setup.GetLength() ? setup[position] : u'0';
}

}  // namespace

CEditTranslationSetupDlg::CEditTranslationSetupDlg(CWnd* pParent) : CDialog(IDD_EDIT_TRANSLATION_SETUP, pParent) {}

BEGIN_MESSAGE_MAP(CEditTranslationSetupDlg, CDialog)
END_MESSAGE_MAP()

int CEditTranslationSetupDlg::AudienceBox(int audience)
{
    // A table is needed because the ids are not consecutive: 1237, between audiences 1 and 2, is
    // the English audiences box.
    static const int boxes[5] = {IDC_ETS_AUDIENCE1, IDC_ETS_AUDIENCE2, IDC_ETS_AUDIENCE3, IDC_ETS_AUDIENCE4,
                                 IDC_ETS_AUDIENCE5};
    return audience >= 1 && audience <= 5 ? boxes[audience - 1] : 0;
}

void CEditTranslationSetupDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int k = 1; k <= 5; ++k)
        DDX_Check(pDX, AudienceBox(k), DisplayAudience[k - 1]);
    DDX_Check(pDX, IDC_ETS_ENGLISH_AUDIENCES, DisplayEnglishAudiences);
    // Gives the index within the radio group that starts at Standard Screen, so Wide Screen must
    // stay directly after it in the template.
    DDX_Radio(pDX, IDC_ETS_STANDARD_SCREEN, ScreenArrangement);
}

BOOL CEditTranslationSetupDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    IsEnglishProject = Document && Document->CurrentProjectName() == u"English" ? 1 : 0;

    CString audiences = Document ? Document->GetStringProperty(kAudiencesKey) : CString();
    for (int k = 1; k <= 5; ++k) {
        CString entry;
        // Each pass cuts one entry off the front, and an entry counts only when a semicolon closes
        // it. When none is left, this audience and all later ones get the default: active for
        // audience 1, inactive for the others. For example, "1000000;1000000;" shows audiences 1
        // and 2 and hides 3 to 5.
        const int end = audiences.Find(u';');
        if (end < 0) {
            entry = k == 1 ? u"1000000" : u"0000000";
            audiences.Empty();
        } else {
            entry = audiences.Left(end);
            audiences = audiences.Mid(end + 1);
        }
        const bool active = entry.Left(1) == u"1";
        AudienceShown[k - 1] = k == 1 || active;
        CWnd* box = GetDlgItem(AudienceBox(k));
        const CString name = Document ? Document->GetAudienceName(k, CString()) : CString();
        if (k == 1)
            box->SetWindowText(name.IsEmpty() ? CString(u"(this audience not yet named)") : name);
        else if (active)
            box->SetWindowText(name);
        else
            box->ShowWindow(SW_HIDE);
    }

    TranslationSetupString = Document ? Document->GetTranslationSetup() : CString();
    // In the default text position 7 is 1 and positions 8 to 11 are 0, so only audience 1 starts
    // ticked.
    if (TranslationSetupString.IsEmpty())
        TranslationSetupString = kDefaultSetup;
    const CString& setup = TranslationSetupString;
    DisplayEnglishAudiences = SetupChar(setup, 0) != u'0' ? 1 : 0;
    ScreenArrangement = Document && Document->GetTargetTextWideScreen() ? 1 : 0;
    // Audience k sits at position 6 + k, and any character except 0 counts as ticked.
    for (int k = 1; k <= 5; ++k)
        DisplayAudience[k - 1] = SetupChar(setup, 6 + k) != u'0' ? 1 : 0;

    if (IsEnglishProject)
        DisplayEnglishAudiences = 0;
    GetDlgItem(IDC_ETS_ENGLISH_AUDIENCES)->EnableWindow(!IsEnglishProject);
    // The base class call above already filled the controls, but from the members' initial values;
    // this second transfer shows what has been loaded since.
    UpdateData(FALSE);
    return TRUE;
}

void CEditTranslationSetupDlg::OnOK()
{
    UpdateData(TRUE);
    // Only a box the person can see counts: a hidden audience that stays
    // ticked would leave the view with nothing to show.
    bool any = false;
    for (int k = 1; k <= 5; ++k)
        if (DisplayAudience[k - 1] && AudienceShown[k - 1])
            any = true;
    if (!any) {
        AfxMessageBox(u"Please select at least one audience.");
        // Returning without EndDialog keeps the dialog open for another try.
        return;
    }
    std::u16string setup = TranslationSetupString.str();
    // Position 11 is the last one written below, so the text must have at least 12 characters. A
    // longer text keeps its length and its other positions.
    if (setup.size() < 12)
        setup.resize(12, u'0');
    setup[0] = DisplayEnglishAudiences && !IsEnglishProject ? u'1' : u'0';
    // A hidden box still holds the value loaded for it, so an inactive audience's mark survives
    // the save.
    for (int k = 1; k <= 5; ++k)
        setup[6 + k] = DisplayAudience[k - 1] ? u'1' : u'0';
    const CString text(setup.c_str());
    // Having no document counts as a failed save: the message appears and the dialog stays open.
    if (!Document || !Document->SetTranslationSetup(text) ||
        !Document->SetTargetTextWideScreen(ScreenArrangement == 1)) {
        AfxMessageBox(u"The translation setup could not be saved.");
        return;
    }
    // Set only after both settings are stored, so the caller never receives a text whose save
    // failed.
    TranslationSetupString = text;
    EndDialog(IDOK);
}

void CEditTranslationSetupDlg::OnCancel() { CDialog::OnCancel(); }

// The Group on OK ends the radio group that begins at Standard Screen.
void RegisterEditTranslationSetupTemplate()
{
    AfxRegisterTemplate({.id = IDD_EDIT_TRANSLATION_SETUP,
        .caption = u"Edit Translation Setup",
        .cx = 309,
        .cy = 113,
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME | DS_SETFONT,
        .controls = {
            rc::GroupBox(u"Select Audiences to be Displayed", IDC_ETS_AUDIENCES_GROUP, 7, 7, 180, 99),
            rc::CheckBox(u"Audience 1", IDC_ETS_AUDIENCE1, 15, 19, 165, 10).Group(),
            rc::CheckBox(u"Audience 2", IDC_ETS_AUDIENCE2, 15, 32, 165, 10),
            rc::CheckBox(u"Audience 3", IDC_ETS_AUDIENCE3, 15, 45, 165, 10),
            rc::CheckBox(u"Audience 4", IDC_ETS_AUDIENCE4, 15, 58, 165, 10),
            rc::CheckBox(u"Audience 5", IDC_ETS_AUDIENCE5, 15, 71, 165, 10),
            rc::Control(u"", IDC_ETS_SEPARATOR, CtlClass::Static, SS_GRAYRECT, 15, 85, 165, 1),
            rc::CheckBox(u"Display Corresponding English Audiences", IDC_ETS_ENGLISH_AUDIENCES, 15, 90, 165, 10),
            rc::GroupBox(u"Screen Arrangement", IDC_ETS_SCREEN_GROUP, 195, 7, 107, 42),
            rc::RadioButton(u"Standard Screen", IDC_ETS_STANDARD_SCREEN, 203, 19, 90, 10).Group().TabStop(),
            rc::RadioButton(u"Wide Screen", IDC_ETS_WIDE_SCREEN, 203, 32, 90, 10),
            rc::DefPushButton(u"OK", IDOK, 252, 73, 50, 14).Group(),
            rc::PushButton(u"Cancel", IDCANCEL, 252, 92, 50, 14),
        }});
}
