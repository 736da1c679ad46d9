/*
 * Moves the audiences between the document's string property and the four pages. The constructor
 * parses them before it builds the pages, which load from the sheet's Audiences and hand their
 * values back to it. OnCommand runs OK and Apply in a fixed order: the active page must accept its
 * input, SaveAudiences writes the property, the chosen audience is checked, and then the document
 * is notified.
 */
#include "tools/Audience/AudienceSetup.h"

#include "document/QM1Doc.h"
#include "tools/Audience/AudienceSetupFootnoteOptions.h"
#include "tools/Audience/AudienceSetupImplicitInfo.h"
#include "tools/Audience/AudienceSetupTranslationOptions.h"
#include "tools/Audience/AudienceSetupTranslationType.h"

namespace {

const int kAudiencesKey = 16;

const char16_t* const kNotActivated[] = {u"second", u"third", u"fourth", u"fifth"};

}  // namespace

CAudienceSetup::CAudienceSetup(LPCTSTR caption, CWnd* parent, UINT firstPage, CQM1Doc* document, CQM1Doc* notified)
    : CPropertySheet(caption, parent, firstPage), Document(document), NotifiedDocument(notified)
{
    ChosenAudience = document ? document->CurrentAudience : 1;
    ParseAudiences();
    Pages[0] = std::make_unique<CAudienceSetupTranslationType>();
    Pages[1] = std::make_unique<CAudienceSetupImplicitInfo>();
    Pages[2] = std::make_unique<CAudienceSetupTranslationOptions>();
    Pages[3] = std::make_unique<CAudienceSetupFootnoteOptions>();
    for (auto& page : Pages) {
        page->Document = document;
        page->Sheet = this;
        page->m_psp.dwFlags = PSP_USECALLBACK;
        AddPage(page.get());
    }
}

CAudienceSetup::~CAudienceSetup()
{
    // The window goes while its pages still exist. The sheet was given bare pointers to them, so
    // each is removed before the unique_ptrs in Pages delete it, which happens ahead of the base
    // class's destructor.
    if (m_hWnd)
        DestroyWindow();
    for (auto& page : Pages)
        RemovePage(page.get());
}

void CAudienceSetup::SetDocument(CQM1Doc* document)
{
    Document = document;
    NotifiedDocument = document;
    for (auto& page : Pages)
        page->Document = document;
}

void CAudienceSetup::ParseAudiences()
{
    Audiences = AudienceEntry::ParseAudiences(Document ? Document->GetStringProperty(kAudiencesKey) : CString());
}

CString CAudienceSetup::FormatAudienceEntry(const CString& name, const std::array<int, 19>& values)
{
    return AudienceEntry::FormatAudienceEntry(name, values);
}

void CAudienceSetup::SaveAudiences()
{
    // The first page always has its window with the sheet's; the others
    // only once they were shown.
    for (size_t i = 0; i < Pages.size(); ++i) {
        CAudienceSetupPage& page = *Pages[i];
        // Such a page never loaded its Options from the sheet, and handing them over would
        // overwrite the parsed values.
        if (i > 0 && !page.GetSafeHwnd())
            continue;
        if (page.GetSafeHwnd())
            page.UpdateData(TRUE);
        // Names and activation are not part of this; they reach Audiences through the page's
        // OnKillActive.
        page.HandOverOptions(Audiences);
    }
    if (Document)
        Document->SetStringProperty(kAudiencesKey, AudienceEntry::FormatAudiences(Audiences));
}

void CAudienceSetup::Notify(int code)
{
    // The receiver gets the address of the sheet's own member, so the sheet must still exist while
    // it is read.
    if (NotifiedDocument)
        NotifiedDocument->OnCmdMsg(CQM1Doc::AudienceSheetNotification, code, &ChosenAudience, nullptr);
}

BOOL CAudienceSetup::OnCommand(WPARAM wParam, LPARAM)
{
    const bool ok = LOWORD(wParam) == IDOK;
    if (ok || wParam == ID_APPLY_NOW || LOWORD(wParam) == ID_APPLY_NOW) {
        if (Pages[static_cast<size_t>(ActivePage)]->GetSafeHwnd() &&
            !Pages[static_cast<size_t>(ActivePage)]->OnKillActive())
            return TRUE;  // the page said why; nothing is written
        SaveAudiences();
        // Audience 1 is not checked. For choice 3 the entry at index 2 is looked up and
        // kNotActivated[1], "third", goes into the message. The property is written by then; only
        // the notification is held back.
        if (ChosenAudience >= 2 && ChosenAudience <= 5 &&
            Audiences[static_cast<size_t>(ChosenAudience - 1)][AudienceEntry::Active] == 0) {
            AfxMessageBox(CString(u"You selected the ") + kNotActivated[ChosenAudience - 2] +
                          u" audience, but that audience hasn't been activated.  Please correct this problem.");
            // Taken here: the sheet's own OK would close it.
            return TRUE;
        }
        if (ok) {
            Notify(5);
            return TRUE;
        }
        Notify(7);
        return FALSE;
    }
    if (LOWORD(wParam) == IDCANCEL) {
        Notify(6);
        return TRUE;
    }
    return TRUE;
}

BOOL CAudienceSetup::OnInitDialog()
{
    // Initialised as a modal sheet so that OK, Cancel and Apply stay.
    const BOOL result = InitDialogAsModal();
    if (CWnd* help = GetDlgItem(IDHELP))
        help->ShowWindow(SW_HIDE);
    ModifyStyleEx(0, WS_EX_TOPMOST);
    return result;
}
