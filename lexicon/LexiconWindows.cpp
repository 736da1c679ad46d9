#include "lexicon/LexiconWindows.h"

#include "lexicon/SelectTargetWordDlg.h"
#include "lexicon/SortingDlg.h"
#include "lexicon/TargetSyntacticCategoryDlg.h"

namespace {

// OpenerWindow::TargetAlphabet: the sorting dialog on the side asked for.
class CAlphabetWindow : public COpenedWindow {
public:
    INT_PTR DoModal(CWnd* parent) override
    {
        CSortingDlg dialog(parent);
        dialog.m_pDoc = In.doc;
        dialog.m_targetAlphabet = In.projectSide == 1;
        return dialog.DoModal();
    }
};

// OpenerWindow::SelectTargetWord: the word picker in In.mode on In.category
// (In.text a user-defined label; In.kind 1 offers the words of user-defined
// categories, 2 the Example Only check, 3 both); Out.category and Out.index
// (1-based) the word chosen, Out.kind the list it came from, Out.count the
// Example Only check, Out.resultText a new word.
class CSelectTargetWordWindow : public COpenedWindow {
public:
    INT_PTR DoModal(CWnd* parent) override
    {
        CSelectTargetWordDlg dialog(parent);
        dialog.m_pDoc = In.doc;
        dialog.m_mode = In.mode;
        dialog.m_category = In.category > 0 ? In.category : -1;
        dialog.m_tag = In.text;
        dialog.m_offerUserDefined = (In.kind & 1) != 0;
        dialog.m_showExampleOnly = (In.kind & 2) != 0;
        const INT_PTR answer = dialog.DoModal();
        Out.changed = dialog.m_newWordAdded;
        if (answer == IDOK) {
            Out.category = dialog.m_category;
            Out.index = dialog.m_resultIndex;
            Out.kind = dialog.m_listKind;
            Out.count = dialog.m_showExampleOnly && dialog.m_exampleOnly ? 1 : 0;
            Out.resultText = dialog.m_newWord;
            Out.ruleName = dialog.m_tag;
        }
        return answer;
    }
};

// OpenerWindow::TargetSyntacticCategory: which entry a word is. In.mode 1:
// In.text the word, In.kind 1 to look among the target stems (else the
// source concepts); Out.category, Out.count the entry's 0-based index and
// Out.resultText the word as it was left. In.mode 2: In.text the
// candidates "c-n^..."; Out.index the line chosen (from 0).
class CTargetSyntacticCategoryWindow : public COpenedWindow {
public:
    INT_PTR DoModal(CWnd* parent) override
    {
        CTargetSyntacticCategoryDlg dialog(parent);
        dialog.m_pDoc = In.doc;
        dialog.m_mode = In.mode == 2 ? 2 : 1;
        if (dialog.m_mode == 2)
            dialog.m_candidates = In.text;
        else
            dialog.m_word = In.text;
        dialog.m_targetWord = In.kind == 1;
        const INT_PTR answer = dialog.DoModal();
        Out.resultText = dialog.m_word;
        if (answer == IDOK) {
            Out.index = dialog.m_selection;
            Out.category = dialog.m_category;
            Out.count = dialog.m_entryIndex;
        }
        return answer;
    }
};

template <typename Window>
CWindowOpeners::Factory FactoryOf()
{
    return [] { return std::unique_ptr<COpenedWindow>(std::make_unique<Window>()); };
}

}  // namespace

CSortingWindow::CSortingWindow() = default;

CSortingWindow::~CSortingWindow()
{
    if (m_dialog && m_dialog->GetSafeHwnd())
        m_dialog->DestroyWindow();
}

BOOL CSortingWindow::Create(CWnd* owner)
{
    if (m_dialog && m_dialog->GetSafeHwnd())
        return TRUE;
    // Each opening starts afresh from the stored alphabet.
    m_dialog = CSortingDlg::ForOwner(owner);
    m_dialog->m_pDoc = In.doc;
    m_dialog->m_targetAlphabet = In.mode != 2;
    return m_dialog->Create();
}

INT_PTR CSortingWindow::DoModal(CWnd* parent)
{
    CSortingDlg dialog(parent);
    dialog.m_pDoc = In.doc;
    // Mode 2: the sequence of the source side's database in use.
    dialog.m_targetAlphabet = In.mode != 2;
    return dialog.DoModal();
}

CWnd* CSortingWindow::Window() { return m_dialog.get(); }

void RegisterLexiconWindows()
{
    RegisterLexiconDialogTemplates();
    CWindowOpeners::Register(OpenerWindow::Sorting, FactoryOf<CSortingWindow>());
    CWindowOpeners::Register(OpenerWindow::TargetAlphabet, FactoryOf<CAlphabetWindow>());
    CWindowOpeners::Register(OpenerWindow::SelectTargetWord, FactoryOf<CSelectTargetWordWindow>());
    CWindowOpeners::Register(OpenerWindow::TargetSyntacticCategory, FactoryOf<CTargetSyntacticCategoryWindow>());
}
