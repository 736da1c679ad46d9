// The phonetic features dialogs' templates and their places in the opener table.
#include "editors/Morphophonemic/PhoneticFeaturesDlg.h"
#include "openers/WindowOpeners.h"

namespace {

const DatatblDesign PhoneticFeaturesGridDesign{.rows = 24, .cols = 2, .headings = {u"Characters", u"Comments"},
    .widths = {70, 300}};

// Wide enough for the longest description, the points of articulation.
const DatatblDesign NewPhoneticFeaturesGridDesign{.rows = CNewPhoneticFeaturesDlg::FeatureCount,
    .cols = 3,
    .headings = {u"", u"Feature Name", u"Feature Values"},
    .widths = {25, 125, 480}};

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

// OpenerWindow::PhoneticFeatures, modal: In.mode, In.text the new character.
class CPhoneticFeaturesWindow : public COpenedWindow {
public:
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
