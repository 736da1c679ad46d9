// The target lexicon form (881 x 291 dialog units). The grid and the export
// trigger are placed afresh at run time for the monitor; here they get their
// standard place.
#include "platform/ui.h"
#include "views/Lexicon/LexiconResources.h"
#include "views/Lexicon/TargetViewIds.h"

namespace {
// The template gives the first three headings; the view sets the rest.
const DatatblDesign* LexiconGrid()
{
    static const DatatblDesign design{.cols = 3, .headings = {u"Stems", u"Glosses", u"Comments"}};
    return &design;
}
}  // namespace

void RegisterTargetViewTemplates()
{
    AfxRegisterTemplate({.id = IDD_TARGET_FORM,
        .caption = u"",
        .cx = 881,
        .cy = 291,
        .style = WS_CHILD | DS_SETFONT,
        .controls = {
            rc::RText(u"Syntactic Category: ", IDC_TG_CATEGORY_LABEL, 8, 15, 64, 8),
            rc::ComboBox(IDC_TG_CATEGORY, 72, 13, 128, 280, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
            rc::ComboBox(IDC_TG_LETTER, 205, 13, 29, 350,
                CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP),
            rc::CheckBox(u"Show Tags", IDC_TG_SHOW_TAGS, 239, 14, 49, 10),
            rc::PushButton(u"Setup", IDC_TG_SETUP, 240, 12, 45, 14),
            rc::GroupBox(u"View", IDC_TG_VIEW_GROUP, 293, 2, 239, 28),
            rc::PushButton(u"Stems", IDC_TG_STEMS, 299, 12, 50, 14),
            rc::PushButton(u"Features", IDC_TG_FEATURES, 353, 12, 50, 14),
            rc::PushButton(u"Forms", IDC_TG_FORMS, 407, 12, 50, 14),
            rc::PushButton(u"Semantic Domains", IDC_TG_SEMANTIC_DOMAINS, 460, 12, 67, 14),
            rc::GroupBox(u"Function", IDC_TG_FUNCTION_GROUP, 537, 2, 169, 28),
            rc::PushButton(u"New Stem", IDC_TG_NEW, 543, 12, 50, 14),
            rc::PushButton(u"Edit", IDC_TG_EDIT, 597, 12, 50, 14),
            rc::PushButton(u"Subset", IDC_TG_SUBSET, 651, 12, 50, 14),
            rc::PushButton(u"Define Groups of Forms", IDC_TG_DEFINE_GROUPS, 713, 12, 82, 14),
            rc::ComboBox(IDC_TG_FORM_GROUP, 798, 13, 78, 280, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
            rc::Grid(IDC_TG_GRID, LexiconGrid(), 7, 39, 643, 244),
            rc::Control(u"", IDC_TG_EXPORT_TRIGGER, CtlClass::Static, SS_NOTIFY, 1, 283, 8, 8),
        }});
}
