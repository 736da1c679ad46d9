#include "views/AnalysisDialogs/AnalysisDialogWindows.h"

#include <memory>

#include "openers/WindowOpeners.h"
#include "platform/ui.h"
#include "views/AnalysisDialogs/AlternateAnalysesDlg.h"
#include "views/AnalysisDialogs/AnalysisInputTextDlg.h"
#include "views/AnalysisDialogs/AnalysisNotesDlg.h"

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
            rc::LText(u"Grammar Issue:", D::IDC_GRAMMAR_ISSUE_LABEL, 293, 9, 55, 8).Hidden(),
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

// A dialog the development view keeps modeless (its close message goes to
// the owner, which destroys the window) and the other openers run modally.
// The inputs are taken once, as the window is made: asking again while it
// shows brings it up as it is, so what it stores stays with the verse it
// was opened for.
template <class Dlg>
class CModelessDialogWindow : public COpenedWindow {
public:
    ~CModelessDialogWindow() override
    {
        if (m_dialog && m_dialog->GetSafeHwnd())
            m_dialog->DestroyWindow();
    }
    BOOL Create(CWnd* owner) override
    {
        if (!In.doc)
            return FALSE;
        if (!m_dialog)
            m_dialog = Dlg::ForOwner(owner);
        if (m_dialog->GetSafeHwnd())
            return TRUE;
        SetUp(*m_dialog);
        if (!m_dialog->Create())
            return FALSE;
        m_dialog->ShowWindow(SW_SHOW);
        return TRUE;
    }
    CWnd* Window() override { return m_dialog.get(); }

protected:
    virtual void SetUp(Dlg& dialog) = 0;
    std::unique_ptr<Dlg> m_dialog;
};

// The development view's: modeless, WM_USER+27 on close.
class CAlternateAnalysesWindow : public CModelessDialogWindow<CAlternateAnalysesDlg> {
public:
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

private:
    void SetUp(CAlternateAnalysesDlg& dialog) override
    {
        Out = OpenerResults{};
        dialog.Document = In.doc;
        dialog.Mode = In.mode == 1 ? 1 : 0;
        dialog.CurrentBook = In.book;
        dialog.CurrentChapter = In.chapter;
        dialog.CurrentVerse = In.verse;
        dialog.SourceTextType = In.sourceTextType;
    }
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
        dialog.HighlightStart = In.highlightStart;
        dialog.HighlightEnd = In.highlightEnd;
        const INT_PTR answer = dialog.DoModal();
        if (answer == IDOK)
            Out.resultText = dialog.Text;
        return answer;
    }
};


void RegisterAnalysisNotesTemplate()
{
    using D = CAnalysisNotesDlg;
    // The four small buttons under the editor show pictures (the shared
    // editing bitmaps) in place of captions. The window is sized to the
    // monitor (200 pixels narrower), so the topic buttons stand close enough
    // for the last to show whole on a 1024-pixel screen.
    AfxRegisterTemplate({.id = D::IDD,
        .caption = u"Notes",
        .cx = 655,
        .cy = 221,
        .controls = {
            rc::PushButton(u"<", D::IDC_PREVIOUS, 6, 4, 18, 14),
            rc::CText(u"", D::IDC_REFERENCE, 26, 4, 99, 14),
            rc::PushButton(u">", D::IDC_NEXT, 128, 4, 18, 14),
            rc::PushButton(u"New Topic", D::IDC_NEW_TOPIC, 82, 4, 50, 14),
            rc::ComboBox(D::IDC_TOPIC, 163, 4, 140, 81, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
            rc::PushButton(u"Rename Topic", D::IDC_RENAME_TOPIC, 315, 4, 54, 14),
            rc::PushButton(u"Text Preprocessors", D::IDC_TEXT_PREPROCESSORS, 328, 4, 100, 14).Hidden(),
            rc::PushButton(u"Delete Topic", D::IDC_DELETE_TOPIC, 381, 4, 54, 14),
            rc::PushButton(u"Rules for this Topic", D::IDC_RULES_FOR_TOPIC, 447, 4, 80, 14).Hidden(),
            rc::Control(u"", D::IDC_NOTES, CtlClass::RichEdit,
                ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 6, 24, 642, 172),
            rc::PushButton(u"Select All", D::IDC_SELECT_ALL, 8, 202, 50, 14).Hidden(),
            rc::PushButton(u"", D::IDC_CUT, 71, 202, 19, 14),
            rc::PushButton(u"", D::IDC_COPY, 91, 202, 19, 14),
            rc::PushButton(u"", D::IDC_PASTE, 111, 202, 19, 14),
            rc::PushButton(u"", D::IDC_SAVE, 140, 202, 19, 14),
            rc::PushButton(u"", D::IDC_UNUSED_BITMAP, 170, 202, 19, 14).Hidden(),
            rc::PushButton(u"Export Notes", D::IDC_EXPORT_NOTES, 198, 202, 52, 14).Hidden(),
            rc::CheckBox(u"Automatically display the Analysis Notes when working in the Grammar Introduction",
                D::IDC_AUTO_DISPLAY, 6, 203, 300, 9).Hidden(),
            rc::DefPushButton(u"OK", IDOK, 345, 202, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 409, 202, 50, 14),
        }});
}

// The notes of a verse or a topic. In.kind the notes (1 a verse's analysis
// notes, 2 its translation notes, 3 the source texts' topics, 4 the target
// language's grammar topics), In.mode 1 when they may be changed, and the
// verse. Modeless for the development view (WM_USER+24 on close), modal
// for the others; Out.referenceChanged when the verse shown moved and
// Out.topicsChanged when topics were added, renamed or deleted.
class CAnalysisNotesWindow : public CModelessDialogWindow<CAnalysisNotesDlg> {
public:
    INT_PTR DoModal(CWnd* parent) override
    {
        if (!In.doc)
            return -1;
        CAnalysisNotesDlg dialog(parent);
        SetUp(dialog);
        const INT_PTR answer = dialog.DoModal();
        Collect(dialog);
        return answer;
    }
    void CollectResults() override
    {
        if (m_dialog)
            Collect(*m_dialog);
    }

private:
    void SetUp(CAnalysisNotesDlg& dialog) override
    {
        Out = OpenerResults{};
        dialog.Document = In.doc;
        dialog.Mode = In.kind >= 1 && In.kind <= 4 ? In.kind : 1;
        dialog.Editable = In.mode == 1;
        dialog.Book = In.book;
        dialog.Chapter = In.chapter;
        dialog.Verse = In.verse;
        dialog.SourceTextType = In.sourceTextType;
        dialog.ReferenceChanged = dialog.TopicsChanged = FALSE;
    }
    void Collect(const CAnalysisNotesDlg& dialog)
    {
        Out.referenceChanged = dialog.ReferenceChanged;
        Out.topicsChanged = dialog.TopicsChanged;
    }
};

}  // namespace

void RegisterAnalysisDialogWindows()
{
    RegisterAlternateAnalysesTemplate();
    RegisterAnalysisInputTextTemplate();
    RegisterAnalysisNotesTemplate();
    CWindowOpeners::Register(OpenerWindow::AnalysisNotes,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CAnalysisNotesWindow>()); });
    CWindowOpeners::Register(OpenerWindow::TextEditor,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CAnalysisInputTextWindow>()); });
    CWindowOpeners::Register(OpenerWindow::AlternateAnalyses,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CAlternateAnalysesWindow>()); });
}
