/*
 * Registers the two quiz templates, and an opener for the expressions window that builds a modal
 * dialog from the opener's document and mode, handing the mode on as the dialog's topic.
 */
#include "views/Quiz/QuizWindows.h"

#include <memory>

#include "openers/WindowOpeners.h"
#include "views/Quiz/VocabularyQuizExpressionsDlg.h"
#include "views/Quiz/VocabularyQuizzerView.h"

namespace {

class CVocabularyQuizExpressionsWindow : public COpenedWindow {
public:
    INT_PTR DoModal(CWnd* parent) override
    {
        // Without a document no dialog is built and the caller gets -1.
        if (!In.doc)
            return -1;
        CVocabularyQuizExpressionsDlg dialog(parent);
        dialog.Document = In.doc;
        dialog.Topic = In.mode;
        return dialog.DoModal();
    }
};

}  // namespace

void RegisterQuizWindows()
{
    RegisterVocabularyQuizExpressionsTemplate();
    RegisterVocabularyQuizTemplate();
    CWindowOpeners::Register(OpenerWindow::VocabularyQuizExpressions,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CVocabularyQuizExpressionsWindow>()); });
}
