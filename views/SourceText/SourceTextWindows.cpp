#include "views/SourceText/SourceTextWindows.h"

#include <memory>

#include "openers/WindowOpeners.h"
#include "platform/ui.h"
#include "views/SourceText/CopyAndPasteSentencesDlg.h"
#include "views/SourceText/EditTesselView.h"

namespace {

// The Word List's Update Occurrences: one verse's lines of one concept
// merged into its stored exhaustive list by an editor view that has no
// window.
class CConceptOccurrencesWindow : public COpenedWindow {
public:
    INT_PTR DoModal(CWnd*) override
    {
        if (!In.doc)
            return -1;
        CEditTesselView view;
        view.Doc = In.doc;
        return view.CollectConceptOccurrences(In.book, In.chapter, In.verse, In.sourceTextType, In.category,
                   In.conceptIndex)
                == 1
            ? IDOK
            : IDCANCEL;
    }
};

// The development view's Copy and Paste Sentences: the sentences and verse
// chosen come back for the view to copy.
class CCopyAndPasteSentencesWindow : public COpenedWindow {
public:
    INT_PTR DoModal(CWnd* parent) override
    {
        if (!In.doc)
            return -1;
        CCopyAndPasteSentencesDlg dialog(parent);
        dialog.Doc = In.doc;
        dialog.SentencesAvailable = In.mode;
        dialog.FirstTokenPosition = In.token;
        dialog.FirstEmptyVerseText = In.text;
        dialog.HighlightSentences = In.highlightSentences;
        const INT_PTR answer = dialog.DoModal();
        Out.count = dialog.SentencesToCopy;
        Out.verse = dialog.TargetVerse;
        return answer;
    }
};

void RegisterCopyAndPasteSentencesTemplate()
{
    using D = CCopyAndPasteSentencesDlg;
    constexpr DWORD buddySpin = UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS;
    AfxRegisterTemplate({.id = D::IDD,
        .caption = u"Copy and Paste Sentences",
        .cx = 181,
        .cy = 113,
        .fontName = u"MS Shell Dlg",
        .controls = {
            rc::LText(u"How many sentences do you want to copy?", IDC_STATIC, 7, 7, 167, 8),
            rc::EditText(D::IDC_SENTENCES, 7, 18, 30, 13, ES_NUMBER | ES_AUTOHSCROLL | WS_TABSTOP),
            rc::Control(u"", D::IDC_SENTENCES_SPIN, CtlClass::UpDown, buddySpin, 37, 18, 10, 13),
            rc::LText(u"Where do you want to paste these sentences?", IDC_STATIC, 7, 40, 167, 8),
            rc::LText(u"My Examples 1:", IDC_STATIC, 7, 54, 60, 8),
            rc::EditText(D::IDC_TARGET_VERSE, 68, 52, 30, 13, ES_NUMBER | ES_AUTOHSCROLL | WS_TABSTOP),
            rc::Control(u"", D::IDC_TARGET_VERSE_SPIN, CtlClass::UpDown, buddySpin, 98, 52, 10, 13),
            rc::LText(u"First empty verse is My Examples 1:500.", D::IDC_FIRST_EMPTY, 7, 72, 167, 8),
            rc::DefPushButton(u"OK", IDOK, 70, 92, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 124, 92, 50, 14),
        }});
}

}  // namespace

void RegisterSourceTextWindows()
{
    RegisterSourceTextResources();
    RegisterCopyAndPasteSentencesTemplate();
    CWindowOpeners::Register(OpenerWindow::CopyAndPasteSentences,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CCopyAndPasteSentencesWindow>()); });
    CWindowOpeners::Register(OpenerWindow::ConceptOccurrences,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CConceptOccurrencesWindow>()); });
}
