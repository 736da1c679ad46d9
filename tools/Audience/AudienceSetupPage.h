#pragma once
// CAudienceSetupPage: what the four pages of the Audience Setup sheet share.
// Each shows the five audience names, their Activate boxes and the chosen
// audience, and one column of check boxes or radio groups per option it
// edits; a page is its template and its table of option columns.
#include <array>
#include <span>
#include <vector>

#include "document/AudienceEntry.h"
#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/RichEdit3Ctrl.h"

class CQM1Doc;
class CAudienceSetup;

inline constexpr int IDC_AUDIENCE_COMPLEX_CONCEPTS = 2043;
inline constexpr int IDC_AUDIENCE_NUMBER = 1521;
inline constexpr int IDC_AUDIENCE_ARROWS = 2044;
inline constexpr int IDC_AUDIENCE_NAME1 = 2033;     // to 2037
inline constexpr int IDC_AUDIENCE_ACTIVATE1 = 1909;  // to 1913; audience 1's stays hidden

// One option of a page: a check box (one label) or a radio group (a label
// per button) in each audience row. ids[button][row].
struct AudienceOptionColumn {
    AudienceEntry::Position position;
    CString heading;               // above the column's labels (may be empty)
    std::vector<CString> labels;   // one per button
    std::vector<std::array<int, AudienceEntry::Count>> ids;
};

struct AudiencePageLayout {
    UINT templateId;
    int index;  // 0-3, the page's place in the sheet
    CString caption;
    CString groupCaption;
    std::vector<AudienceOptionColumn> columns;
};

class CAudienceSetupPage : public CPropertyPage {
public:
    explicit CAudienceSetupPage(const AudiencePageLayout& layout);

    CQM1Doc* Document = nullptr;
    CAudienceSetup* Sheet = nullptr;
    std::array<CRichEdit3Ctrl, AudienceEntry::Count> NameBoxes;
    CSpinButtonCtrl Arrows;  // the chosen audience
    std::array<CString, AudienceEntry::Count> Names;
    std::array<int, AudienceEntry::Count> Active{};
    int ChosenAudience = 1;
    // The page's copy of the option values of its own positions.
    std::array<AudienceEntry, AudienceEntry::Count> Options;

    const AudiencePageLayout& Layout() const { return m_layout; }
    void LoadFromSheet();
    // The page's positions of every audience into `entries`.
    void HandOverOptions(std::array<AudienceEntry, AudienceEntry::Count>& entries) const;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnComplexConcepts();
    afx_msg void OnActivateAudience2() { ShowRowEnabled(2); }
    afx_msg void OnActivateAudience3() { ShowRowEnabled(3); }
    afx_msg void OnActivateAudience4() { ShowRowEnabled(4); }
    afx_msg void OnActivateAudience5() { ShowRowEnabled(5); }
    // The arrows of the chosen audience (2044).
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnCurrentAudienceArrows();
    afx_msg void OnOptionChanged();
    DECLARE_MESSAGE_MAP()

private:
    void ShowRowEnabled(int audience);
    void PaintNameBoxes(int chosen, COLORREF chosenColour);
    BOOL IsOptionControl(int id) const;

    const AudiencePageLayout& m_layout;
};

// The four pages' layouts, in the sheet's order, and their templates.
std::span<const AudiencePageLayout> AudiencePageLayouts();
void RegisterAudienceSetupTemplates();
