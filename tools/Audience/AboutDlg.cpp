/*
 * Fills the About window with the database versions just before it appears, and supplies its
 * template and icon. OnInitDialog first settles the edition, then asks the document for each
 * version and writes the labels; without a document the database labels stay without a version.
 * The dialog is built from the number IDD_ABOUT alone, so RegisterAboutTemplate must have run
 * before the window is created.
 */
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
    // The template already carries the Zarn caption and edition, so only the other case has to
    // overwrite them.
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
        // The call hands out five names at once; only the ontology's is used, to read the version
        // from that database.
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
    // Without a Bible database the label is emptied, or the template's "Static" would stay
    // visible.
    GetDlgItem(IDC_ABOUT_BIBLE_VERSION)->SetWindowText(zarn ? u"Bible Version: " + bible : CString());
    return CDialog::OnInitDialog();
}

namespace {

// The program's icon: a blue tile with a white "Z".
void PaintProgramIcon(CDC& dc, int cx, int cy)
{
    dc.FillSolidRect(0, 0, cx, cy, RGB(240, 240, 240));
    dc.FillSolidRect(2, 2, cx - 4, cy - 4, RGB(30, 80, 170));
    CPen pen;
    pen.CreatePen(PS_SOLID, 4, RGB(255, 255, 255));
    CPen* old = dc.SelectObject(&pen);
    // At 32 by 32 the strokes run from (9,9) to (23,9), down to (9,23) and across to (23,23).
    dc.MoveTo(9, 9);
    dc.LineTo(cx - 9, 9);
    dc.LineTo(9, cy - 9);
    dc.LineTo(cx - 9, cy - 9);
    // The old pen goes back first, because pen is destroyed on return and must not still be
    // selected then.
    dc.SelectObject(old);
}

}  // namespace

void RegisterAboutTemplate()
{
    AfxRegisterBitmap(IDR_PROGRAM_ICON, 32, 32, PaintProgramIcon);
    // The "Static" texts are placeholders that OnInitDialog overwrites, and "#128" names the icon
    // by the number registered above.
    AfxRegisterTemplate({.id = IDD_ABOUT,
        .caption = u"About Zarn",
        .cx = 260,
        .cy = 150,
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME | DS_SETFONT,
        .controls = {
            rc::Control(u"#128", IDC_ABOUT_ICON, CtlClass::Static, SS_ICON, 10, 10, 21, 20),
            rc::LText(u"Zarn Version 1.0", IDC_ABOUT_EDITION, 40, 10, 210, 10),
            rc::LText(u"Static", IDC_ABOUT_PROGRAM_VERSION, 40, 24, 210, 10),
            rc::LText(u"Static", IDC_ABOUT_ONTOLOGY_VERSION, 40, 38, 210, 10),
            rc::LText(u"Static", IDC_ABOUT_PROJECT_ONTOLOGY_VERSION, 40, 50, 210, 10),
            rc::LText(u"Static", IDC_ABOUT_SAMPLE_VERSION, 40, 62, 210, 10),
            rc::LText(u"Static", IDC_ABOUT_COMMUNITY_VERSION, 40, 74, 210, 10),
            rc::LText(u"Static", IDC_ABOUT_BIBLE_VERSION, 40, 86, 140, 10),
            rc::LText(u"Made by the Zarn project for translators and field linguists.", IDC_ABOUT_NOTICE, 14, 104,
                      236, 10),
            rc::EditText(IDC_ABOUT_HIDDEN1, 180, 84, 20, 12).Hidden(),
            rc::EditText(IDC_ABOUT_HIDDEN2, 204, 84, 20, 12).Hidden(),
            rc::EditText(IDC_ABOUT_HIDDEN3, 228, 84, 20, 12).Hidden(),
            rc::DefPushButton(u"Close", IDOK, 196, 128, 50, 14).Group(),
            rc::PushButton(u"Cancel", IDCANCEL, 140, 128, 50, 14).Hidden(),
        }});
}
