// Templates 361 and 370, and the rule table as the opener table's
// TenseAspectMood window: In.mode 1 (tense/aspect/mood) or 2 (styles of
// direct speech), In.language another project's rules to read; closing
// posts WM_USER+32 (wParam 2) to the owner; Out.changed when a row was
// stored.
#include <memory>

#include "grammar/Builder/GrammarBuilderTenseAspectMoodDlg.h"
#include "openers/WindowOpeners.h"
#include "resources/DatatblDesigns.h"

namespace {

int Dx(int pixels) { return (pixels * 4 + 3) / 6; }
int Dy(int pixels) { return (pixels * 8 + 12) / 13; }

class CTenseAspectMoodWindow : public COpenedWindow {
public:
    ~CTenseAspectMoodWindow() override
    {
        if (m_dialog && m_dialog->GetSafeHwnd())
            m_dialog->DestroyWindow();
    }
    BOOL Create(CWnd* owner) override
    {
        if (!In.doc)
            return FALSE;
        if (!m_dialog)
            m_dialog = std::make_unique<CGrammarBuilderTenseAspectMoodDlg>(owner);
        if (m_dialog->GetSafeHwnd())
            return TRUE;
        m_dialog->m_pOwner = owner;
        m_dialog->m_pDoc = In.doc;
        m_dialog->m_mode = In.mode == 2 ? 2 : 1;
        m_dialog->m_language = In.language;
        Out.changed = FALSE;
        if (!m_dialog->Create())
            return FALSE;
        m_dialog->ShowWindow(SW_SHOW);
        return TRUE;
    }
    // The other table's node, or another project's, asked for while the
    // window shows one table: every row of it is stored already, so the
    // window is made anew on the table asked for. The same table stays.
    void Reshown(CWnd* owner) override
    {
        if (!m_dialog || !m_dialog->GetSafeHwnd() || !In.doc)
            return;
        const int mode = In.mode == 2 ? 2 : 1;
        if (m_dialog->m_mode == mode && m_dialog->m_language == In.language && m_dialog->m_pDoc == In.doc)
            return;
        const BOOL changed = m_dialog->m_changed;
        m_dialog->DestroyWindow();
        if (Create(owner))
            m_dialog->m_changed = m_dialog->m_changed || changed;
    }
    CWnd* Window() override { return m_dialog.get(); }
    void CollectResults() override
    {
        if (m_dialog)
            Out.changed = m_dialog->m_changed;
    }

private:
    std::unique_ptr<CGrammarBuilderTenseAspectMoodDlg> m_dialog;
};

}  // namespace

void RegisterTenseAspectMoodTemplates()
{
    auto button = [](LPCTSTR text, int id, int x, int cx) { return rc::PushButton(text, id, Dx(x), Dy(10), Dx(cx), Dy(25)); };
    // The window and its grid, label, comment and close button are placed
    // from the monitor's size as it opens (1024 pixels wide here).
    AfxRegisterTemplate({.id = IDD_TENSE_ASPECT_MOOD_RULES,
        .caption = u"Target Tense/Aspect/Mood Rules",
        .cx = Dx(954),
        .cy = Dy(585),
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
        .controls = {
            button(u"Add Row", IDC_TAM_ADD_ROW, 10, 80),
            button(u"Move Row", IDC_TAM_MOVE_ROW, 95, 80),
            button(u"Included Features", IDC_TAM_INCLUDED_FEATURES, 180, 120),
            button(u"Feature Set", IDC_TAM_FEATURE_SET, 305, 90),
            button(u"Search for Speech Situations", IDC_TAM_SEARCH_SITUATIONS, 400, 190),
            rc::PushButton(u"Close", IDCANCEL, Dx(864), Dy(10), Dx(60), Dy(25)),
            rc::Grid(IDC_TAM_GRID, DatatblDesignFor(IDD_TENSE_ASPECT_MOOD_RULES, IDC_TAM_GRID), Dx(10), Dy(45),
                Dx(914), Dy(400)),
            rc::LText(u"Comment", IDC_TAM_COMMENT_LABEL, Dx(14), Dy(448), Dx(140), Dy(16)),
            rc::CheckBox(u"Add Column for Source Text", IDC_TAM_SOURCE_TEXT_COLUMN, Dx(300), Dy(447), Dx(160), Dy(16)),
            rc::Control(u"", IDC_TAM_COMMENT, CtlClass::RichEdit,
                WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, Dx(10), Dy(465),
                Dx(914), Dy(70)),
        }});
    AfxRegisterTemplate({.id = IDD_NEW_SPEECH_SITUATION,
        .caption = u"New Speech Situation",
        .cx = 787,
        .cy = 137,
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
        .controls = {
            rc::DefPushButton(u"OK", IDOK, 657, 115, 50, 14),
            rc::PushButton(u"Cancel Search", IDCANCEL, 718, 115, 62, 14),
            rc::Grid(IDC_NSS_GRID, DatatblDesignFor(IDD_NEW_SPEECH_SITUATION, IDC_NSS_GRID), 7, 53, 773, 35),
            // Wider than the original's: the layer's dialog font takes more room.
            rc::RadioButton(u"This Speech Situation will be handled by a Default Rule", IDC_NSS_DEFAULT_RULE, 282,
                94, 240, 10, WS_GROUP | WS_TABSTOP),
            rc::RadioButton(u"This Speech Situation will be handled by this New Rule", IDC_NSS_NEW_RULE, 282, 110,
                240, 10),
            rc::RText(u"Reference", IDC_STATIC, 11, 23, 39, 8),
            rc::EditText(IDC_NSS_REFERENCE, 55, 20, 95, 14, WS_BORDER | ES_MULTILINE | ES_CENTER | ES_READONLY),
            rc::Control(u"", IDC_NSS_VERSE_TEXT, CtlClass::RichEdit,
                WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY, 156, 7, 624, 41),
        }});
}

void RegisterTenseAspectMoodWindow()
{
    RegisterTenseAspectMoodTemplates();
    CWindowOpeners::Register(OpenerWindow::TenseAspectMood,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CTenseAspectMoodWindow>()); });
}
