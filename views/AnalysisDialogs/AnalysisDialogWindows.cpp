#include "views/AnalysisDialogs/AnalysisDialogWindows.h"

#include <memory>

#include "openers/WindowOpeners.h"
#include "platform/ui.h"
#include "views/AnalysisDialogs/AlternateAnalysesDlg.h"
#include "views/AnalysisDialogs/AnalysisInputTextDlg.h"

namespace {

// The grid of template 335: the tick, the alternative's number, the words.
const DatatblDesign AlternativesGridDesign{
    .cols = 3, .headings = {u"", u"Alternate", u"Analyses"}, .widths = {30, 60, 640}};

void RegisterAlternateAnalysesTemplate()
{
    using D = CAlternateAnalysesDlg;
    AfxRegisterTemplate({.id = D::IDD,
        .caption = u"Alternative Analyses",
        .cx = 522,
        .cy = 225,
        .controls = {
            rc::LText(u"Reference:", IDC_STATIC, 7, 9, 36, 8),
            rc::EditText(D::IDC_REFERENCE, 45, 7, 110, 13, ES_CENTER | ES_READONLY | ES_AUTOHSCROLL),
            rc::PushButton(u"Previous Verse", D::IDC_PREVIOUS_VERSE, 162, 6, 60, 14),
            rc::PushButton(u"Next Verse", D::IDC_NEXT_VERSE, 226, 6, 60, 14),
            rc::CheckBox(u"Always include ALL Alternative Analyses", D::IDC_INCLUDE_ALL, 295, 8, 160, 10),
            rc::LText(u"Grammar Issue:", D::IDC_GRAMMAR_ISSUE_LABEL, 295, 9, 52, 8).Hidden(),
            rc::ComboBox(D::IDC_GRAMMAR_ISSUE, 350, 7, 160, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP)
                .Hidden(),
            rc::Grid(D::IDC_GRID, &AlternativesGridDesign, 7, 26, 508, 120),
            rc::LText(u"Computer Generated English:", IDC_STATIC, 7, 151, 100, 8),
            rc::Control(u"", D::IDC_ENGLISH, CtlClass::RichEdit, ES_MULTILINE | ES_READONLY | WS_BORDER | WS_VSCROLL,
                7, 161, 508, 36),
            rc::PushButton(u"Reset all Alternative Analyses Selections to Primary", D::IDC_RESET, 7, 204, 190, 14),
            rc::DefPushButton(u"OK", IDOK, 411, 204, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 465, 204, 50, 14),
        }});
}

class CAlternateAnalysesWindow : public COpenedWindow {
public:
    ~CAlternateAnalysesWindow() override
    {
        if (m_dialog && m_dialog->GetSafeHwnd())
            m_dialog->DestroyWindow();
    }
    // The development view's: modeless, WM_USER+27 on close.
    BOOL Create(CWnd* owner) override
    {
        if (!In.doc)
            return FALSE;
        if (!m_dialog)
            m_dialog = CAlternateAnalysesDlg::ForOwner(owner);
        if (m_dialog->GetSafeHwnd())
            return TRUE;
        SetUp(*m_dialog);
        if (!m_dialog->Create())
            return FALSE;
        m_dialog->ShowWindow(SW_SHOW);
        return TRUE;
    }
    // Copy to a grammar issue: modal, mode 1; the ticked sentences and the
    // grammar issue come back.
    INT_PTR DoModal(CWnd* parent) override
    {
        if (!In.doc)
            return -1;
        CAlternateAnalysesDlg dialog(parent);
        SetUp(dialog);
        const INT_PTR answer = dialog.DoModal();
        if (answer == IDOK) {
            Out.resultText = dialog.TickedRows;
            Out.ruleName = dialog.GrammarIssueName;
        }
        return answer;
    }
    CWnd* Window() override { return m_dialog.get(); }

private:
    void SetUp(CAlternateAnalysesDlg& dialog)
    {
        Out = OpenerResults{};
        dialog.Document = In.doc;
        dialog.Mode = In.mode == 1 ? 1 : 0;
        dialog.CurrentBook = In.book;
        dialog.CurrentChapter = In.chapter;
        dialog.CurrentVerse = In.verse;
        dialog.SourceTextType = In.sourceTextType;
    }
    std::unique_ptr<CAlternateAnalysesDlg> m_dialog;
};

void RegisterAnalysisInputTextTemplate()
{
    using D = CAnalysisInputTextDlg;
    AfxRegisterTemplate({.id = D::IDD,
        .caption = u"Analysis Input Text",
        .cx = 493,
        .cy = 127,
        .fontName = u"MS Shell Dlg",
        .controls = {
            rc::Control(u"", D::IDC_TEXT, CtlClass::RichEdit, ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER
                    | WS_TABSTOP, 7, 7, 479, 75),
            rc::LText(u"Status:", D::IDC_STATUS_LABEL, 29, 88, 25, 14).Hidden(),
            rc::EditText(D::IDC_STATUS, 57, 86, 158, 14, ES_AUTOHSCROLL | ES_READONLY).Hidden(),
            rc::PushButton(u"Check Text", D::IDC_CHECK_TEXT, 221, 87, 50, 14).Hidden(),
            rc::PushButton(u"Map Concept to Target Word", D::IDC_MAP_CONCEPT, 311, 87, 106, 14),
            rc::PushButton(u"Show Ontology", D::IDC_SHOW_ONTOLOGY, 422, 87, 63, 14),
            rc::LText(u"Select a Sense:", D::IDC_SENSE_LABEL, 7, 107, 50, 14).Hidden(),
            rc::ListBox(D::IDC_CHOICES, 58, 103, 102, 16, LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP).Hidden(),
            rc::DefPushButton(u"OK", IDOK, 170, 106, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 270, 106, 50, 14),
        }});
}

// The text editor of a concept's lists and rules (modes 2 and 3) and of an
// English input text (mode 1): the text edited comes back after OK.
class CAnalysisInputTextWindow : public COpenedWindow {
public:
    INT_PTR DoModal(CWnd* parent) override
    {
        CAnalysisInputTextDlg dialog(parent);
        dialog.Mode = In.mode >= 1 && In.mode <= 3 ? In.mode : 3;
        dialog.Text = In.text;
        dialog.Document = In.doc;
        const INT_PTR answer = dialog.DoModal();
        if (answer == IDOK)
            Out.resultText = dialog.Text;
        return answer;
    }
};

}  // namespace

void RegisterAnalysisDialogWindows()
{
    RegisterAlternateAnalysesTemplate();
    RegisterAnalysisInputTextTemplate();
    CWindowOpeners::Register(OpenerWindow::TextEditor,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CAnalysisInputTextWindow>()); });
    CWindowOpeners::Register(OpenerWindow::AlternateAnalyses,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CAlternateAnalysesWindow>()); });
}
