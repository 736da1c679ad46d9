#include "views/GenerateText/VerseWindows.h"

#include <memory>

#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"
#include "views/GenerateText/RegenerationDlg.h"
#include "views/GenerateText/TLSentenceDlg.h"

namespace {

int AudienceOf(const OpenerInputs& in)
{
    return in.mode > 0 ? in.mode : (in.doc ? in.doc->CurrentAudience : 1);
}

class CSavedVerseWindow : public COpenedWindow {
public:
    INT_PTR DoModal(CWnd* parent) override
    {
        if (!In.doc)
            return -1;
        CTLSentenceDlg dialog(parent);
        dialog.Mode = ShowSavedVerse;
        dialog.Document = In.doc;
        dialog.Audience = AudienceOf(In);
        dialog.TextType = static_cast<::SourceTextType>(In.sourceTextType);
        dialog.Book = In.book;
        dialog.Chapter = In.chapter;
        dialog.Verse = In.verse;
        return dialog.DoModal();
    }
};

class CRegenerateVerseWindow : public COpenedWindow {
public:
    INT_PTR DoModal(CWnd* parent) override
    {
        if (!In.doc)
            return -1;
        CRegenerationDlg dialog(parent);
        dialog.Document = In.doc;
        dialog.RegenerateSourceTextType = static_cast<::SourceTextType>(In.sourceTextType);
        dialog.RegenerateBook = In.book;
        dialog.RegenerateChapter = In.chapter;
        dialog.RegenerateVerse = In.verse;
        dialog.RegenerateAudience = AudienceOf(In);
        dialog.ShowSavedTextsPanel = TRUE;
        const INT_PTR answer = dialog.DoModal();
        Out.changed = dialog.VerseSaved;
        return answer;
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
    CWindowOpeners::Register(OpenerWindow::SavedVerse, FactoryOf<CSavedVerseWindow>());
    CWindowOpeners::Register(OpenerWindow::RegenerateVerse, FactoryOf<CRegenerateVerseWindow>());
}
