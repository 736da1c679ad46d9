#pragma once
// CRelativeClauseDlg: the modeless sheet "Relative Clause Strategies and
// Hierarchy". Its first page is the relative clause structures; the second,
// the relativization strategies page of the grammar builder, is another
// module's and comes through MakeStrategiesPage when that module sets it.
// When its window goes it posts WM_USER+25 (wParam 2) to its owner.
#include <functional>
#include <memory>

#include "platform/ui.h"

class CQM1Doc;
class CRelativeClauseStructureDlg;

class CRelativeClauseDlg : public CPropertySheet {
    DECLARE_DYNAMIC(CRelativeClauseDlg)
public:
    CRelativeClauseDlg(LPCTSTR caption, CWnd* parent, UINT firstPage, CQM1Doc* document, CWnd* owner,
        const CString& languageName);
    ~CRelativeClauseDlg() override;

    CQM1Doc* Document = nullptr;
    CWnd* Owner = nullptr;
    CRelativeClauseStructureDlg* StructurePage = nullptr;
    CPropertyPage* StrategiesPage = nullptr;

    // The second page (document, language name), from the module that has it.
    static inline std::function<std::unique_ptr<CPropertyPage>(CQM1Doc*, const CString&)> MakeStrategiesPage;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<CPropertyPage> m_strategiesPage;
};

// OpenerWindow::RelativeClause: the sheet, modeless, owned by its opener.
void RegisterRelativeClauseSheet();
