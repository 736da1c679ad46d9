#include "tools/Audience/AboutDlg.h"

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"

CAboutDlg::CAboutDlg(CWnd* pParent) : CDialog(IDD_ABOUT, pParent) {}

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
END_MESSAGE_MAP()

BOOL CAboutDlg::OnInitDialog()
{
    CenterWindow();
    const BOOL zarn = CReferenceUtils::HasBibleDatabase(Document);
    if (!zarn) {
        SetWindowText(u"About Kavel");
        GetDlgItem(IDC_ABOUT_EDITION)->SetWindowText(u"Kavel");
    }
    GetDlgItem(IDC_ABOUT_PROGRAM_VERSION)
        ->SetWindowText(CString(zarn ? u"Zarn Version: " : u"KV Version: ") + CQM1Doc::GetProgramVersion());
    CString ontology, projectOntology, sample, community, bible;
    if (Document) {
        // A database that is not there only leaves its version empty: the
        // readers' own complaints about it are not for this window.
        CCollectedMessages quiet;
        CString grammarIntroduction, communityTexts, englishBible, missions, ontologyDb;
        Document->GetSourceDatabaseNames(grammarIntroduction, communityTexts, englishBible, missions, ontologyDb);
        ontology = Document->ReadOntologyVersion(ontologyDb);
        projectOntology = Document->GetProjectOntologyVersion();
        sample = Document->GetSampleDatabaseVersion();
        community = Document->GetCommunityDevelopmentTextsVersion();
        bible = Document->GetBibleVersion();
    }
    GetDlgItem(IDC_ABOUT_ONTOLOGY_VERSION)->SetWindowText(u"Ontology Version: " + ontology);
    GetDlgItem(IDC_ABOUT_PROJECT_ONTOLOGY_VERSION)->SetWindowText(u"Lexicon's Ontology Version: " + projectOntology);
    GetDlgItem(IDC_ABOUT_SAMPLE_VERSION)->SetWindowText(u"Sample Database Version: " + sample);
    GetDlgItem(IDC_ABOUT_COMMUNITY_VERSION)->SetWindowText(u"Community Development Texts Version: " + community);
    GetDlgItem(IDC_ABOUT_BIBLE_VERSION)->SetWindowText(zarn ? u"Bible Version: " + bible : CString());
    return CDialog::OnInitDialog();
}

void RegisterAboutTemplate()
{
    AfxRegisterTemplate({.id = IDD_ABOUT,
        .caption = u"About Zarn",
        .cx = 260,
        .cy = 150,
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME | DS_SETFONT,
        .controls = {
            rc::LText(u"Zarn Version 1.0", IDC_ABOUT_EDITION, 14, 10, 232, 10),
            rc::LText(u"Static", IDC_ABOUT_PROGRAM_VERSION, 14, 24, 232, 10),
            rc::LText(u"Static", IDC_ABOUT_ONTOLOGY_VERSION, 14, 38, 232, 10),
            rc::LText(u"Static", IDC_ABOUT_PROJECT_ONTOLOGY_VERSION, 14, 50, 232, 10),
            rc::LText(u"Static", IDC_ABOUT_SAMPLE_VERSION, 14, 62, 232, 10),
            rc::LText(u"Static", IDC_ABOUT_COMMUNITY_VERSION, 14, 74, 232, 10),
            rc::LText(u"Static", IDC_ABOUT_BIBLE_VERSION, 14, 86, 160, 10),
            rc::LText(u"Made by the Zarn project for translators and field linguists.", IDC_ABOUT_NOTICE, 14, 104,
                      232, 10),
            rc::EditText(IDC_ABOUT_HIDDEN1, 180, 84, 20, 12).Hidden(),
            rc::EditText(IDC_ABOUT_HIDDEN2, 204, 84, 20, 12).Hidden(),
            rc::EditText(IDC_ABOUT_HIDDEN3, 228, 84, 20, 12).Hidden(),
            rc::DefPushButton(u"Close", IDOK, 196, 128, 50, 14).Group(),
            rc::PushButton(u"Cancel", IDCANCEL, 140, 128, 50, 14).Hidden(),
        }});
}
