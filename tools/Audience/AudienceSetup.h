#pragma once
// CAudienceSetup: the modeless "Audience Setup" sheet. It keeps the five
// audiences of the `Audiences` setting as its working copy (read when the
// sheet object is built), writes them back on OK and Apply, and tells the
// document through its command routing (1072: 5 OK, 6 Cancel, 7 Apply),
// handing over the audience chosen in it.
#include <array>
#include <memory>

#include "document/AudienceEntry.h"
#include "platform/afx.h"
#include "platform/ui.h"

class CQM1Doc;
class CAudienceSetupPage;

class CAudienceSetup : public CPropertySheet {
public:
    CAudienceSetup(LPCTSTR caption, CWnd* parent, UINT firstPage, CQM1Doc* document, CQM1Doc* notified);
    ~CAudienceSetup() override;

    CQM1Doc* Document = nullptr;
    CQM1Doc* NotifiedDocument = nullptr;
    int ChosenAudience = 1;
    int ActivePage = 0;
    std::array<AudienceEntry, AudienceEntry::Count> Audiences;
    std::array<std::unique_ptr<CAudienceSetupPage>, 4> Pages;

    void ParseAudiences();
    void SaveAudiences();
    static CString FormatAudienceEntry(const CString& name, const std::array<int, 19>& values);
    void SetDocument(CQM1Doc* document);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;

private:
    void Notify(int code);
};
