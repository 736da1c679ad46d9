/*
 * Wraps the audience and help dialogs in COpenedWindow classes and enters a factory for each in
 * the CWindowOpeners table. A wrapper reads its input from In, and Edit Translation Setup returns
 * its text through Out. Modal dialogs live only for the length of DoModal, while modeless ones
 * belong to their wrapper, which must therefore outlast the window.
 */
#include "tools/Audience/AudienceWindows.h"

#include <memory>

#include "openers/WindowOpeners.h"
#include "tools/Audience/AboutDlg.h"
#include "tools/Audience/AudienceSetup.h"
#include "tools/Audience/AudienceSetupPage.h"
#include "tools/Audience/CompareDlg.h"
#include "tools/Audience/EditTranslationSetupDlg.h"
#include "tools/Audience/HelpVideosDlg.h"

namespace {

class CEditTranslationSetupWindow : public COpenedWindow {
public:
    INT_PTR DoModal(CWnd* parent) override
    {
        if (!In.doc)
            return -1;
        CEditTranslationSetupDlg dialog(parent);
        dialog.Document = In.doc;
        const INT_PTR answer = dialog.DoModal();
        // After any other answer Out.resultText is left untouched, so callers should look at the
        // answer first.
        if (answer == IDOK)
            Out.resultText = dialog.TranslationSetupString;
        return answer;
    }
};

class CAboutWindow : public COpenedWindow {
public:
    INT_PTR DoModal(CWnd* parent) override
    {
        CAboutDlg dialog(parent);
        dialog.Document = In.doc;
        return dialog.DoModal();
    }
};

// Modeless for the Proposition Analysis view (In.text the difference), or
// modal, ending with IDOK, 0 or IDCANCEL.
class CComparisonDetailsWindow : public COpenedWindow {
public:
    BOOL Create(CWnd* owner) override
    {
        // A window that is already open keeps the text it was created with; In.text is read only
        // when a new dialog is made.
        if (HasWindow())
            return TRUE;
        // In this form the dialog does not close itself: its buttons post WM_COMPARISON_DETAILS to
        // the owner, which has to end it.
        m_dialog = std::make_unique<CCompareDlg>(owner, true);
        m_dialog->Text = In.text;
        return m_dialog->Create();
    }
    INT_PTR DoModal(CWnd* parent) override
    {
        CCompareDlg dialog(parent, false);
        dialog.Text = In.text;
        return dialog.DoModal();
    }
    CWnd* Window() override { return m_dialog.get(); }

private:
    std::unique_ptr<CCompareDlg> m_dialog;
};

// The document's Audience Setup sheet: one object per loaded project, made
// on its first showing and kept, with its working copy of the audiences,
// between showings.
class CAudienceSetupWindow : public COpenedWindow {
public:
    BOOL Create(CWnd*) override
    {
        // The document is handed over before the check for an open window, so a sheet that is
        // already showing gets the current one too. Replacing the sheet object here would lose its
        // working copy.
        if (!m_sheet)
            m_sheet = std::make_unique<CAudienceSetup>(u"Audience Setup", nullptr, 0, In.doc, In.doc);
        else
            m_sheet->SetDocument(In.doc);
        if (HasWindow())
            return TRUE;
        return m_sheet->Create(nullptr);
    }
    CWnd* Window() override { return m_sheet.get(); }

private:
    std::unique_ptr<CAudienceSetup> m_sheet;
};

// The main frame's Help Videos window: modeless only.
class CHelpVideosWindow : public COpenedWindow {
public:
    BOOL Create(CWnd* owner) override
    {
        if (HasWindow())
            return TRUE;
        m_dialog = std::make_unique<CHelpVideosDlg>(owner);
        m_dialog->Document = In.doc;
        return m_dialog->Create();
    }
    CWnd* Window() override { return m_dialog.get(); }

private:
    std::unique_ptr<CHelpVideosDlg> m_dialog;
};

template <class Window>
CWindowOpeners::Factory FactoryOf()
{
    // The explicit conversion makes the lambda return a pointer to the base class, whichever
    // window type it makes. Window must be default-constructible.
    return [] { return std::unique_ptr<COpenedWindow>(std::make_unique<Window>()); };
}

}  // namespace

// A new window needs its template and factory registered here and its key added to the list in
// UnregisterAudienceWindows.
void RegisterAudienceWindows()
{
    RegisterEditTranslationSetupTemplate();
    RegisterAboutTemplate();
    RegisterCompareTemplate();
    RegisterHelpVideosTemplate();
    RegisterAudienceSetupTemplates();
    CWindowOpeners::Register(OpenerWindow::EditTranslationSetup, FactoryOf<CEditTranslationSetupWindow>());
    CWindowOpeners::Register(OpenerWindow::About, FactoryOf<CAboutWindow>());
    CWindowOpeners::Register(OpenerWindow::ComparisonDetails, FactoryOf<CComparisonDetailsWindow>());
    CWindowOpeners::Register(OpenerWindow::AudienceSetup, FactoryOf<CAudienceSetupWindow>());
    CWindowOpeners::Register(OpenerWindow::HelpVideos, FactoryOf<CHelpVideosWindow>());
}

void UnregisterAudienceWindows()
{
    for (OpenerWindow w : {OpenerWindow::EditTranslationSetup, OpenerWindow::About, OpenerWindow::ComparisonDetails,
             OpenerWindow::AudienceSetup, OpenerWindow::HelpVideos})
        CWindowOpeners::Unregister(w);
}
