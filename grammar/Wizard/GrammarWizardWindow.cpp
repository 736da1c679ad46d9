// The Grammar Wizard's template and its place in the opener table.
#include <memory>

#include "grammar/Wizard/GrammarWizardDlg.h"
#include "openers/WindowOpeners.h"

namespace {

// Modeless for the development view (WM_USER+23 on close, the view
// destroys it), modal for the Lexical Rules dialog. After OK, Out.resultText
// is the wizard's ResultDescription, and Out.notices the new-constituent
// notice among it (the spellout editor's, not a movement's record).
class CGrammarWizardWindow : public COpenedWindow {
public:
    // The window has to go while the dialog object still exists; m_dialog is freed after this body
    // has run. A dialog whose window is already gone is left alone.
    ~CGrammarWizardWindow() override
    {
        if (m_dialog && m_dialog->GetSafeHwnd())
            m_dialog->DestroyWindow();
    }
    // A second call while the window is open keeps the dialog and its results. Otherwise a new
    // dialog replaces the old one and the earlier results are cleared.
    BOOL Create(CWnd* owner) override
    {
        if (HasWindow())
            return TRUE;
        m_dialog = std::make_unique<CGrammarWizardDlg>(CGrammarWizardDlg::ModelessOwner{owner});
        // The document, mode and category are set before the window is created, so they are in
        // place while it starts up.
        SetUp(*m_dialog);
        Out = OpenerResults{};
        if (!m_dialog->Create())
            return FALSE;
        m_dialog->ShowWindow(SW_SHOW);
        return TRUE;
    }
    INT_PTR DoModal(CWnd* parent) override
    {
        CGrammarWizardDlg dialog(parent);
        SetUp(dialog);
        const INT_PTR answer = dialog.DoModal();
        // Runs after Cancel as well, so the caller has to go by the answer. The dialog is local,
        // and its results must be copied before it goes out of scope.
        Collect(dialog);
        return answer;
    }
    CWnd* Window() override { return m_dialog.get(); }
    void CollectResults() override
    {
        if (m_dialog)
            Collect(*m_dialog);
    }

private:
    // A mode other than 2 counts as 1, the grammar rules. Their Category starts at 0 until a pick
    // sets it, while a lexical rule keeps the one given here.
    void SetUp(CGrammarWizardDlg& dialog) const
    {
        dialog.Document = In.doc;
        dialog.Mode = In.mode == 2 ? 2 : 1;
        dialog.Category = In.mode == 2 ? In.category : 0;
    }
    void Collect(const CGrammarWizardDlg& dialog)
    {
        Out.resultText = dialog.ResultDescription;
        // Emptied for an ordinary result, so no earlier notice is left behind.
        Out.notices = dialog.ResultIsNotice ? dialog.ResultDescription : CString();
    }
    std::unique_ptr<CGrammarWizardDlg> m_dialog;
};

}  // namespace

// The four entry fields and their labels start hidden, as the first step shows only a list.
void RegisterGrammarWizardTemplate()
{
    const DWORD richEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
    AfxRegisterTemplate({.id = IDD_GRAMMAR_WIZARD,
        .caption = u"Grammar Wizard",
        .cx = 526,
        .cy = 169,
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
        .controls = {
            rc::LText(u"New Rule:", IDC_GW_SENTENCE_LABEL, 7, 131, 60, 8),
            rc::Control(u"", IDC_GW_SENTENCE, CtlClass::RichEdit, richEdit, 7, 141, 512, 16),
            rc::Control(u"", IDC_GW_LEFT_PART, CtlClass::RichEdit, richEdit, 7, 68, 67, 18).Hidden(),
            rc::Control(u"", IDC_GW_VALUE, CtlClass::RichEdit, richEdit, 80, 68, 67, 18).Hidden(),
            rc::Control(u"", IDC_GW_TAG, CtlClass::RichEdit, richEdit, 150, 70, 53, 14).Hidden(),
            rc::Control(u"", IDC_GW_EXTRA, CtlClass::RichEdit, richEdit, 210, 68, 67, 18).Hidden(),
            rc::PushButton(u"Cancel", IDCANCEL, 469, 6, 50, 14),
            rc::CText(u"", IDC_GW_LEFT_PART_LABEL, 7, 88, 67, 9).Hidden(),
            rc::CText(u"", IDC_GW_VALUE_LABEL, 80, 88, 67, 9).Hidden(),
            rc::CText(u"", IDC_GW_TAG_LABEL, 150, 86, 53, 9).Hidden(),
            rc::CText(u"", IDC_GW_EXTRA_LABEL, 210, 88, 67, 9).Hidden(),
            rc::LText(u"", IDC_GW_PROMPT, 7, 97, 200, 9),
            rc::ListBox(IDC_GW_CHOICES, 13, 6, 200, 111, LBS_NOTIFY | WS_VSCROLL | WS_BORDER),
        }});
}

void RegisterGrammarWizardWindow()
{
    // The dialog template is registered along with the opener, so it is there before a wizard can
    // be opened. The opener makes a new window object for each call.
    RegisterGrammarWizardTemplate();
    CWindowOpeners::Register(OpenerWindow::GrammarWizard,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CGrammarWizardWindow>()); });
}
