// The phonetic features dialogs' templates and their places in the opener table.
#include "editors/Morphophonemic/PhoneticFeaturesDlg.h"
#include "openers/WindowOpeners.h"

namespace {

const DatatblDesign PhoneticFeaturesGridDesign{.rows = 24, .cols = 2, .headings = {u"Characters", u"Comments"},
    .widths = {70, 300}};

// Wide enough for the longest description, the points of articulation; the
// first column is the check box that picks a feature.
const DatatblDesign NewPhoneticFeaturesGridDesign{.rows = CNewPhoneticFeaturesDlg::FeatureCount,
    .cols = 3,
    .headings = {u"", u"Feature Name", u"Feature Values"},
    .widths = {25, 125, 480},
    .tickColumns = {0}};

void RegisterPhoneticFeaturesTemplates()
{
    AfxRegisterTemplate({.id = IDD_PHONETIC_FEATURES,
        .caption = u"Phonetic Features",
        .cx = 420,
        .cy = 250,
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME | DS_SETFONT,
        .controls = {
            rc::Grid(IDC_PF_GRID, &PhoneticFeaturesGridDesign, 7, 7, 406, 200),
            rc::LText(u"Sentence Final Characters:", IDC_PF_SENTENCE_FINAL_LABEL, 60, 222, 100, 8),
            rc::PushButton(u"New Feature", IDC_PF_NEW_FEATURE, 7, 229, 60, 14),
            rc::PushButton(u"Edit Features", IDC_PF_EDIT_FEATURES, 75, 229, 60, 14),
            rc::DefPushButton(u"OK", IDOK, 303, 229, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 363, 229, 50, 14),
        }});
    AfxRegisterTemplate({.id = IDD_NEW_PHONETIC_FEATURES,
        .caption = u"Select the Phonetic Features that are relevant to your language",
        .cx = 450,
        .cy = 170,
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME | DS_SETFONT,
        .controls = {
            rc::Grid(IDC_NPF_GRID, &NewPhoneticFeaturesGridDesign, 7, 7, 436, 135),
            rc::DefPushButton(u"OK", IDOK, 333, 149, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 393, 149, 50, 14),
        }});
}

// OpenerWindow::PhoneticFeatures: In.mode, In.text the new character.
// Modeless for the alphabet dialog, which destroys the window on
// WM_USER+42; modal for the rule editors and a character just added.
class CPhoneticFeaturesWindow : public COpenedWindow {
public:
    ~CPhoneticFeaturesWindow() override
    {
        if (m_dialog && m_dialog->GetSafeHwnd())
            m_dialog->DestroyWindow();
    }
    BOOL Create(CWnd* owner) override
    {
        if (!m_dialog)
            m_dialog = CPhoneticFeaturesDlg::ForOwner(owner);
        // An open window keeps the mode it was laid out for: its handlers
        // read the mode, and another one would store into the wrong columns.
        if (m_dialog->GetSafeHwnd())
            return TRUE;
        m_dialog->Owner = owner;
        m_dialog->Document = In.doc;
        m_dialog->Mode = In.mode == 2 ? 2 : 1;
        m_dialog->NewCharacter = In.text;
        Out.changed = TRUE;
        return m_dialog->Create();
    }
    INT_PTR DoModal(CWnd* parent) override
    {
        CPhoneticFeaturesDlg dialog(parent);
        dialog.Document = In.doc;
        dialog.Mode = In.mode == 2 ? 2 : 1;
        dialog.NewCharacter = In.text;
        const INT_PTR answer = dialog.DoModal();
        Out.changed = TRUE;
        return answer;
    }
    CWnd* Window() override { return m_dialog.get(); }

private:
    std::unique_ptr<CPhoneticFeaturesDlg> m_dialog;
};

class CNewPhoneticFeaturesWindow : public COpenedWindow {
public:
    INT_PTR DoModal(CWnd* parent) override
    {
        CNewPhoneticFeaturesDlg dialog(parent);
        dialog.Document = In.doc;
        return dialog.DoModal();
    }
};

}  // namespace

void RegisterPhoneticFeaturesWindows()
{
    RegisterPhoneticFeaturesTemplates();
    CWindowOpeners::Register(OpenerWindow::PhoneticFeatures,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CPhoneticFeaturesWindow>()); });
    CWindowOpeners::Register(OpenerWindow::DefaultPhoneticFeatures,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CNewPhoneticFeaturesWindow>()); });
}
