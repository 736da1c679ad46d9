/*
 * Makes three of the source text editor's windows available through the opener table. Each class
 * adapts one of them: its DoModal copies the opener's In fields into a dialog or view, runs it,
 * and hands the outcome back through the return value and, for the two dialogs, through Out.
 * RegisterSourceTextWindows registers the dialog templates and one factory per window, so it must
 * run before any of these windows is opened.
 */
#include "views/SourceText/SourceTextWindows.h"

#include <memory>

#include "openers/WindowOpeners.h"
#include "platform/ui.h"
#include "views/SourceText/CopyAndPasteSentencesDlg.h"
#include "views/SourceText/DuvuZuzodivEditorDlg.h"
#include "views/SourceText/EditTesselView.h"

namespace {

// The Word List's Update Occurrences: one verse's lines of one concept
// merged into its stored exhaustive list by an editor view that has no
// window.
class CConceptOccurrencesWindow : public COpenedWindow {
public:
    // Nothing is shown, so the parent is ignored. The outcome is translated into dialog answers
    // for the opener: a result of 1 from the view becomes IDOK and any other result IDCANCEL.
    // Without a document it is -1, which is neither answer.
    INT_PTR DoModal(CWnd*) override
    {
        if (!In.doc)
            return -1;
        // The view lives on the stack for this one call and is never given a window; it gets its
        // document directly through Doc.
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
        // The general field mode carries the number of sentences available here, so an opener has
        // to fill it with that count.
        dialog.SentencesAvailable = In.mode;
        dialog.FirstTokenPosition = In.token;
        dialog.FirstEmptyVerseText = In.text;
        dialog.HighlightSentences = In.highlightSentences;
        const INT_PTR answer = dialog.DoModal();
        // Both values are copied whatever the answer was, so the opener must look for IDOK before
        // it uses them.
        Out.count = dialog.SentencesToCopy;
        Out.verse = dialog.TargetVerse;
        return answer;
    }
};

void RegisterCopyAndPasteSentencesTemplate()
{
    using D = CCopyAndPasteSentencesDlg;
    // UDS_AUTOBUDDY ties a spin button to the control just before it in the template, and
    // UDS_SETBUDDYINT writes the number into that control. Each spin line below must therefore
    // stay directly behind its edit field; a control put between them would become the buddy
    // instead.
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

// The source-data preparation's verse editor: it is filled before each
// showing and what the person left comes back for the opener to store.
class CDuvuZuzodivEditorWindow : public COpenedWindow {
public:
    INT_PTR DoModal(CWnd* parent) override
    {
        if (!In.doc)
            return -1;
        CDuvuZuzodivEditorDlg dialog(parent);
        dialog.Doc = In.doc;
        dialog.Book = In.book;
        dialog.Chapter = In.chapter;
        dialog.Verse = In.verse;
        // In holds the text type as a plain value, so it is cast back to the enumeration that the
        // dialog works with.
        dialog.TextType = static_cast<SourceTextType>(In.sourceTextType);
        dialog.ReferenceText = In.duvuTexts.reference;
        dialog.OriginalText = In.duvuTexts.original;
        dialog.RevisedText = In.duvuTexts.revised;
        dialog.AnalysisNotes = In.duvuTexts.notes;
        dialog.Comments = In.duvuTexts.comments;
        const INT_PTR answer = dialog.DoModal();
        // Out.duvuTexts is filled only after IDOK; after any other answer it keeps what it held.
        // The list is matched to the fields by position: five texts, then the previous and next
        // flags. Several neighbours have the same type, so a swapped pair would compile and store
        // a text in the wrong place.
        if (answer == IDOK)
            Out.duvuTexts = {dialog.ReferenceText, dialog.OriginalText, dialog.RevisedText, dialog.AnalysisNotes,
                dialog.Comments, dialog.GoToPrevious, dialog.GoToNext};
        return answer;
    }
};

void RegisterDuvuZuzodivEditorTemplate()
{
    using D = CDuvuZuzodivEditorDlg;
    // Shared by the four rich edit fields, so that they all wrap over several lines, scroll
    // vertically and can be reached with Tab.
    constexpr DWORD text = ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
    AfxRegisterTemplate({.id = D::IDD,
        .caption = u"Duvu Zuzodiv Editor",
        .cx = 608,
        .cy = 402,
        .fontName = u"MS Shell Dlg",
        .controls = {
            rc::LText(u"Original Duvu Zuzodiv Text", IDC_STATIC, 7, 7, 150, 8),
            rc::PushButton(u"Save Original Duvu Zuzodiv Text", D::IDC_SAVE_ORIGINAL, 160, 4, 130, 14),
            rc::LText(u"Current Verse:", IDC_STATIC, 420, 7, 50, 8),
            rc::EditText(D::IDC_REFERENCE, 472, 4, 129, 14, ES_AUTOHSCROLL | ES_READONLY),
            rc::Control(u"", D::IDC_ORIGINAL, CtlClass::RichEdit, text, 7, 21, 594, 70),
            rc::LText(u"Revised Duvu Zuzodiv Text", IDC_STATIC, 7, 96, 150, 8),
            rc::Control(u"", D::IDC_REVISED, CtlClass::RichEdit, text, 7, 107, 594, 90),
            rc::LText(u"Analysis Notes", IDC_STATIC, 7, 202, 150, 8),
            rc::Control(u"", D::IDC_NOTES, CtlClass::RichEdit, text, 7, 213, 594, 60),
            rc::LText(u"Comments", IDC_STATIC, 7, 278, 150, 8),
            rc::Control(u"", D::IDC_COMMENTS, CtlClass::RichEdit, text, 7, 289, 594, 60),
            rc::PushButton(u"Ontology", D::IDC_ONTOLOGY, 7, 358, 80, 14),
            rc::PushButton(u"Exhaustive Occurrences", D::IDC_EXHAUSTIVE_OCCURRENCES, 92, 358, 95, 14),
            rc::PushButton(u"Analysis Notes", D::IDC_ANALYSIS_NOTES, 192, 358, 80, 14),
            rc::PushButton(u"Analysis Conventions", D::IDC_ANALYSIS_CONVENTIONS, 277, 358, 90, 14),
            rc::PushButton(u"Save this Verse - Go to Previous Verse", D::IDC_PREVIOUS, 7, 380, 150, 14),
            rc::PushButton(u"Save this Verse - Go to Next Verse", D::IDC_NEXT, 162, 380, 150, 14),
            rc::DefPushButton(u"Analyze and Save this Verse", IDOK, 400, 380, 130, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 535, 380, 66, 14),
        }});
}

}  // namespace

// The templates come first and the factories after them, so a window that can be opened already
// has its template.
void RegisterSourceTextWindows()
{
    RegisterSourceTextResources();
    RegisterCopyAndPasteSentencesTemplate();
    RegisterDuvuZuzodivEditorTemplate();
    // Each call of a factory makes a new window object, so no In or Out values are left over from
    // an earlier showing. The unique_ptr to the base class is spelled out because a lambda's
    // return type is deduced: without it the lambda would return a pointer to the derived class.
    CWindowOpeners::Register(OpenerWindow::DuvuZuzodivEditor,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CDuvuZuzodivEditorWindow>()); });
    CWindowOpeners::Register(OpenerWindow::CopyAndPasteSentences,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CCopyAndPasteSentencesWindow>()); });
    CWindowOpeners::Register(OpenerWindow::ConceptOccurrences,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CConceptOccurrencesWindow>()); });
}
