#pragma once
// The lexicon's windows (the word picker among them) registered in the
// opener table for one test; other tests of the same program expect them
// unregistered, so they go again at the end of the scope.
#include "lexicon/LexiconWindows.h"
#include "openers/WindowOpeners.h"

class CLexiconWindowsRegistered {
public:
    CLexiconWindowsRegistered() { RegisterLexiconWindows(); }
    ~CLexiconWindowsRegistered()
    {
        for (OpenerWindow w : {OpenerWindow::Sorting, OpenerWindow::TargetAlphabet, OpenerWindow::SelectTargetWord,
                               OpenerWindow::TargetSyntacticCategory})
            CWindowOpeners::Unregister(w);
    }
    CLexiconWindowsRegistered(const CLexiconWindowsRegistered&) = delete;
    CLexiconWindowsRegistered& operator=(const CLexiconWindowsRegistered&) = delete;
};
