#pragma once
// The Lexical Rules dialog as one of the development view's windows ("Other
// Grammars"), and the modal run the document's hook asks for.
#include <memory>

#include "openers/WindowOpeners.h"

class CQM1Doc;
class CLexicalRulesDlg;

// Keeps one embedded dialog for its owner view: Create opens it with the
// mode and category of In; when it closes its change flags are left in Out
// (grammarChanged: rules were copied in; regenerate: a complex concept was).
class CLexicalRulesToolWindow : public COpenedWindow {
public:
    CLexicalRulesToolWindow();
    ~CLexicalRulesToolWindow() override;
    BOOL Create(CWnd* owner) override;
    // The same dialog modal, in In.mode on In.category (the adaptation
    // view's grammar browser).
    INT_PTR DoModal(CWnd* parent) override;
    CWnd* Window() override;
    // Its rule editors are asked in turn.
    BOOL ConfirmLeaving() override;
    // The dialog object (null before the first Create).
    CLexicalRulesDlg* Dialog();

private:
    class CEmbeddedDialog;
    std::unique_ptr<CEmbeddedDialog> m_dialog;
};

// Registers the window for OpenerWindow::LexicalRules.
void RegisterLexicalRulesTool();

// Runs the dialog modally in a mode (1-7) on a category; TRUE when it ended
// with OK.
BOOL RunLexicalRulesDialog(CQM1Doc& doc, int category, int mode);
