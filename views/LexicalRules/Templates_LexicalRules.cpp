// The Lexical Rules dialog (140): the tree fills the dialog; the other
// projects' list and the form buttons show only in the modes that use them.
#include "platform/ui.h"
#include "views/LexicalRules/LexicalRulesIds.h"
#include "views/LexicalRules/LexicalRulesResources.h"

// Controls marked Hidden are created invisible, so the code for a mode has to show those it uses.
// The language combo, its label and the copy hint lie wholly or partly within the top of the
// tree's rectangle, which starts at 7, 7, so the tree has to give way where they are shown.
void RegisterLexicalRulesTemplates()
{
    // Positions and sizes are in dialog units. The combo's height of 120 takes in its dropped
    // list, and CBS_SORT orders its entries by text, so an entry's index does not tell when it was
    // added.
    AfxRegisterTemplate({.id = IDD_LEXICAL_RULES,
        .caption = u"Lexical Rules",
        .cx = 425,
        .cy = 329,
        .style = WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_MODALFRAME | DS_SETFONT,
        .controls = {
            rc::DefPushButton(u"OK", IDOK, 368, 308, 50, 14),
            rc::Control(u"", IDC_LR_RULE_TREE, CtlClass::TreeView,
                TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP,
                7, 7, 411, 296),
            rc::PushButton(u"Cancel", IDCANCEL, 312, 308, 50, 14).Hidden(),
            rc::PushButton(u"Grammar Wizard", IDC_LR_GRAMMAR_WIZARD, 7, 308, 70, 14).Hidden(),
            rc::PushButton(u"Other Language Lexicons", IDC_LR_OTHER_LANGUAGE_LEXICONS, 82, 308, 100, 14).Hidden(),
            rc::PushButton(u"Check a Word's Forms", IDC_LR_CHECK_WORD_FORMS, 187, 308, 90, 14).Hidden(),
            rc::ComboBox(IDC_LR_LANGUAGE_COMBO, 110, 7, 120, 120, CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP)
                .Hidden(),
            rc::RText(u"Select a Target Language:", IDC_LR_LANGUAGE_LABEL, 7, 9, 98, 8).Hidden(),
            rc::LText(u"To copy a rule from this language's grammar to your grammar, select the rule, and then press "
                      u"Ctrl+C.",
                IDC_LR_COPY_HINT, 238, 5, 180, 18)
                .Hidden(),
        }});
}
