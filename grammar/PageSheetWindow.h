#pragma once
// A property page that no command opens, shown by its key in the opener
// table as a modal sheet holding that page alone; the page gets In.doc.
#include "openers/WindowOpeners.h"
#include "platform/ui.h"

template <typename Page>
class CPageSheetWindow : public COpenedWindow {
public:
    explicit CPageSheetWindow(const CString& caption) : m_caption(caption) {}
    INT_PTR DoModal(CWnd* parent) override
    {
        if (!In.doc)
            return -1;
        CPropertySheet sheet(m_caption, parent);
        Page page;
        page.m_pDoc = In.doc;
        sheet.AddPage(&page);
        return sheet.DoModal();
    }

private:
    CString m_caption;
};
