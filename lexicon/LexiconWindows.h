#pragma once
// The lexicon dialogs as windows of the opener table.
//   Sorting         the project's alphabet: modal, or modeless for an owner
//                   that gets WM_USER+20 as it closes (In.mode 1: target)
//   TargetAlphabet  modal; In.projectSide 1 the project's alphabet, 0 the
//                   current source lexicon's
//   SelectTargetWord  the word picker (modal): In.mode, In.category; Out.category,
//                   Out.index (1-based, 0 none, -1 a new word), Out.kind the
//                   list, Out.resultText the new word, Out.ruleName its tag
//   TargetSyntacticCategory  which entry a word is (modal): In.mode 1 (In.text
//                   the word, In.kind 1 target stems) gives Out.category,
//                   Out.count the entry, Out.resultText the word; In.mode 2
//                   (In.text candidates "c-n^...") gives Out.index, from 0
#include <memory>

#include "openers/WindowOpeners.h"

class CSortingDlg;

// One modeless sorting dialog for its owner, made again after it closed.
class CSortingWindow : public COpenedWindow {
public:
    CSortingWindow();
    ~CSortingWindow() override;
    BOOL Create(CWnd* owner) override;
    INT_PTR DoModal(CWnd* parent) override;
    CWnd* Window() override;
    CSortingDlg* Dialog() { return m_dialog.get(); }

private:
    std::unique_ptr<CSortingDlg> m_dialog;
};

// Registers OpenerWindow::Sorting, TargetAlphabet, SelectTargetWord and
// TargetSyntacticCategory.
void RegisterLexiconWindows();
// The templates of the lexicon dialogs.
void RegisterLexiconDialogTemplates();
