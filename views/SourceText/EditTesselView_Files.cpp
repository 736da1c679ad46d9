// The view's two file commands: the ontology written as a text file, and
// the verses of Quorl's analyzer read into the English Bible.
#include "views/SourceText/EditTesselView.h"

#include <algorithm>
#include <vector>

#include "docshared/ReferenceBookDlg.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "platform/ui/CollectedMessages.h"
#include "views/SourceText/OntologyTextExport.h"
#include "views/SourceText/QuorlsAnalyzerFile.h"

void CEditTesselView::OnExportOntologyToTextFile()
{
    if (!Doc)
        return;
    // The file dialog can change the process's current directory, so it is noted here and put back
    // once a file has been chosen.
    const CString folder = AfxGetCurrentDirectory();
    CFileDialog dialog(FALSE, u"txt", u"ZARN Ontology.txt", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
        u"Text Files (*.txt)|*.txt|All Files (*.*)|*.*||", this);
    if (dialog.DoModal() != IDOK)
        return;
    Doc->ShowWaitCursor();
    SetCurrentDirectory(folder);
    std::vector<COntologyTextExport::Category> categories;
    // Sections follow the order of Categories(), which pairs each category number with its
    // heading.
    for (const auto& [category, heading] : COntologyTextExport::Categories()) {
        COntologyTextExport::Category c;
        c.heading = heading;
        const int count = Doc->GetSourceConceptCount(category);
        // Entry i of the three vectors describes the same concept, so all three must be filled
        // together. Field 5 is the Occurrences column; the file shows the counts as last stored,
        // and nothing is counted here.
        for (int i = 0; i < count; ++i) {
            c.stems.push_back(Doc->SourceConceptNames[category].GetAt(i));
            c.glosses.push_back(Doc->SourceConceptGlosses[category].GetAt(i));
            c.occurrences.push_back(Doc->GetSourceConceptField(category, i, 5));
        }
        categories.push_back(std::move(c));
    }
    const BOOL written =
        COntologyTextExport::WriteFile(dialog.GetPathName(), COntologyTextExport::BuildText(categories));
    // The arrow cursor comes back before the message box, so the user doesn't face it with a wait
    // cursor.
    Doc->ShowArrowCursor();
    if (!written)
        AfxMessageBox(u"The ontology could not be written to " + dialog.GetPathName() + u".");
}

// Reads verses from a chosen file into one book of the English Bible. It goes on only with the
// Analyzer project and the English Bible selected, and both are tested before any dialog opens.
void CEditTesselView::OnImportFromQuorlsAnalyzer()
{
    if (!Doc)
        return;
    if (Doc->CurrentProjectName() != u"Analyzer") {
        AfxMessageBox(u"In order to import text from Quorl's Analyzer, you must select 'Analyzer' as the target "
                      u"language.  After selecting 'Analyzer' as the target language, please return to this screen "
                      u"and you'll be able to import text from Quorl's Analyzer.");
        return;
    }
    if (TextType != EnglishBible) {
        AfxMessageBox(u"In order to import text from Quorl's Analyzer, you must select 'English Bible' as the source "
                      u"text.");
        return;
    }
    const CString folder = AfxGetCurrentDirectory();
    CFileDialog dialog(TRUE, u"zarn", nullptr, OFN_HIDEREADONLY,
        u"Quorl's Analyzer Files (*.zarn)|*.zarn|All Files (*.*)|*.*||", this);
    if (dialog.DoModal() != IDOK)
        return;
    CReferenceBookDlg bookDialog(this);
    bookDialog.Document = Doc;
    if (bookDialog.DoModal() != IDOK)
        return;
    // The verses in the file carry only chapter and verse, so the book comes from the user's
    // choice, and the whole file goes into that one book.
    const int book = bookDialog.Book;
    Doc->ShowWaitCursor();
    SetCurrentDirectory(folder);
    // The whole file is read and checked before a verse is stored, so a
    // damaged file leaves every verse as it was.
    std::vector<CQuorlsAnalyzerFile::VerseString> verses;
    CString error;
    BOOL readable = CQuorlsAnalyzerFile::Read(dialog.GetPathName(), verses, error);
    // If Read failed, the loop stops at once and its error text is kept. Otherwise the first verse
    // the book lacks sets the error and ends the check.
    for (const auto& v : verses) {
        if (!readable)
            break;
        // The chapter is tested first, so the verse count is only asked for a chapter within the
        // book's count.
        if (v.chapter > CReferenceUtils::GetChapterCount(book, EnglishBible)
            || v.verse > CReferenceUtils::GetVerseCount(book, v.chapter, EnglishBible, Doc)) {
            CString reference;
            reference.Format(u"%i:%i", v.chapter, v.verse);
            error = u"The file can't be imported: " + CReferenceUtils::GetBookName(book, EnglishBible, Doc)
                + u" has no verse " + reference + u".";
            readable = FALSE;
        }
    }
    int failed = 0;
    std::vector<CString> storeMessages;
    if (readable) {
        // The store's warnings are kept and shown once, after the batch.
        CCollectedMessages batch;
        for (const auto& v : verses) {
            // Only the reference text changes here. CurrentBook, CurrentChapter and CurrentVerse
            // keep their values, which lets LoadCurrentVerse return to the user's verse
            // afterwards.
            CurrentReferenceText = CReferenceUtils::FormatReference(book, v.chapter, v.verse, EnglishBible, Doc);
            if (CWnd* edit = GetDlgItem(IDC_REFERENCE)) {
                edit->SetWindowText(CurrentReferenceText);
                edit->UpdateWindow();
            }
            // The control merely shows progress: what is stored is v.text, not the control's
            // content. Everything is selected and cleared first so that ST_SELECTION replaces the
            // previous verse, and UpdateWindow paints at once because this loop handles no
            // messages.
            if (TextCtrl.GetSafeHwnd()) {
                TextCtrl.SetSel(0, -1);
                TextCtrl.Clear();
                TextCtrl.SetTextEx(v.text, 1200, ST_SELECTION);
                TextCtrl.UpdateWindow();
            }
            // A failed verse is counted and the loop goes on; verses stored before or after it
            // stay stored.
            if (!Doc->SaveAnalyzedVerse(book, v.chapter, v.verse, EnglishBible, v.text, TRUE))
                ++failed;
        }
        // Each different warning is kept once, in the order it first came up, so a warning
        // repeated for hundreds of verses fills one paragraph.
        for (const CString& text : batch.Texts())
            if (std::find(storeMessages.begin(), storeMessages.end(), text) == storeMessages.end())
                storeMessages.push_back(text);
    }
    // The control shows the current verse again, so that Save Verse stores
    // what it shows into the row it belongs to.
    LoadCurrentVerse();
    ShowCurrentReference();
    Doc->ShowArrowCursor();
    // An unusable file gives its error alone. Otherwise a message appears only for failures or
    // warnings, and a full success is silent.
    if (!readable) {
        AfxMessageBox(error);
    } else if (failed > 0 || !storeMessages.empty()) {
        CString message;
        if (failed > 0)
            message.Format(
                u"%i of the %i verses of the file could not be stored.", failed, static_cast<int>(verses.size()));
        // The separator is added only when text already stands before it, so a message without a
        // failure count doesn't open with blank lines.
        for (const CString& text : storeMessages)
            message += (message.IsEmpty() ? u"" : u"\r\n\r\n") + text;
        AfxMessageBox(message);
    }
}
