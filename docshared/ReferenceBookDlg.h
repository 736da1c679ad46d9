#pragma once
// CReferenceBookDlg: "Specify a Book", one of the 66 books of the Bible, in
// the numbering of the English Bible (source-text type 4).
#include "platform/ui.h"
#include "resources/ResourceIds.h"

class CQM1Doc;

class CReferenceBookDlg : public CDialog {
public:
    enum { IDD = IDD_REFERENCE_BOOK };

    explicit CReferenceBookDlg(CWnd* pParent = nullptr);

    int BookIndex = 0;  // bound to the book list
    int Book = 1;       // out: BookIndex + 1
    CQM1Doc* Document = nullptr;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnSelchangeBook();
    DECLARE_MESSAGE_MAP()
};
