/*
 * Makes the dialog for one saved verse available through the opener table: registration pairs the
 * SavedVerse key with a factory, and the window that factory builds copies its In request into a
 * CTLSentenceDlg and runs it modally.
 */
#include "views/GenerateText/VerseWindows.h"

#include <memory>

#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"
#include "views/GenerateText/GenerateTextResources.h"
#include "views/GenerateText/TLSentenceDlg.h"

namespace {

class CSavedVerseWindow : public COpenedWindow {
public:
    INT_PTR DoModal(CWnd* parent) override
    {
        // Without a document no dialog is shown and the result is -1.
        if (!In.doc)
            return -1;
        CTLSentenceDlg dialog(parent);
        dialog.Mode = ShowSavedVerse;
        dialog.Document = In.doc;
        dialog.Audience = In.mode > 0 ? In.mode : In.doc->CurrentAudience;
        dialog.TextType = static_cast<::SourceTextType>(In.sourceTextType);
        dialog.Book = In.book;
        dialog.Chapter = In.chapter;
        dialog.Verse = In.verse;
        // A word handed over is marked where it first stands in the verse.
        if (!In.text.IsEmpty()) {
            CString saved;
            In.doc->GetSavedTargetVerse(saved, In.book, In.chapter, In.verse, In.sourceTextType, FALSE, FALSE);
            // The end lies one past the last marked character: a four-letter word found at 10
            // gives 10 and 14. A word not found leaves the dialog's own highlight values.
            if (const int at = saved.Find(In.text); at >= 0) {
                dialog.HighlightStart = at;
                dialog.HighlightEnd = at + In.text.GetLength();
            }
        }
        return dialog.DoModal();
    }
};

template <class Window>
CWindowOpeners::Factory FactoryOf()
{
    return [] { return std::unique_ptr<COpenedWindow>(std::make_unique<Window>()); };
}

}  // namespace

void RegisterVerseWindows()
{
    // The saved verse's and Regenerate Verse's templates.
    RegisterVerseDialogTemplates();
    CWindowOpeners::Register(OpenerWindow::SavedVerse, FactoryOf<CSavedVerseWindow>());
}
