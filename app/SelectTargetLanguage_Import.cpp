// Import Components: the chosen components of another project are copied
// into the open one, each store reloaded after its copy.
#include "app/ImportZARNComponentsDlg.h"
#include "app/SelectTargetLanguage.h"
#include "document/QM1Doc.h"

void CSelectTargetLanguage::OnImportComponents()
{
    if (!Document)
        return;
    CQM1Doc& doc = *Document;
    CImportZARNComponentsDlg dialog;
    dialog.Document = &doc;
    dialog.CurrentLanguage = CurrentLanguage;
    if (dialog.DoModal() != IDOK)
        return;
    const CString source = dialog.SourceLanguage;
    doc.ShowWaitCursor();

    // What failed is named at the end; a failed copy is never reported as
    // imported.
    CStringArray failed;
    int imported = 0;
    auto note = [&](BOOL done, LPCTSTR what) {
        if (done)
            ++imported;
        else
            failed.Add(what);
    };
    if (dialog.ImportAlphabet) {
        const BOOL done = doc.CopyAlphabetTables(source);
        if (done) {
            doc.LoadAlphabet(TRUE);
            doc.UpdatePhoneticFeatures();
        }
        note(done, u"the alphabet, phonetic features and sentence final characters");
    }
    if (dialog.LexiconChoice >= 0 && dialog.LexiconChoice < 4) {
        const int choice = dialog.LexiconChoice;
        const BOOL forms = choice == 0 || choice == 3;
        const BOOL features = choice != 1;
        const BOOL mappings = choice == 3 ? FALSE : dialog.ImportMappings;
        const BOOL done = doc.ImportLexiconFromDatabase(source, forms, features, mappings);
        if (done)
            doc.LoadTargetLexicon();
        note(done, u"the lexicon");
    }
    if (dialog.ImportSavedTexts)
        note(doc.CopySavedTexts(source), u"the saved target language texts");
    if (dialog.ImportNotes) {
        // Copying the notes is not built: it says so, and nothing is copied.
        doc.CopyTargetNotes(source);
        note(FALSE, u"the target notes");
    }
    doc.ShowArrowCursor();

    if (failed.GetSize() == 0) {
        AfxMessageBox(u"The items you selected have been imported from the specified language database.");
        return;
    }
    CString message = u"These items could not be imported from " + source + u": ";
    for (int i = 0; i < failed.GetSize(); ++i)
        message += (i ? u"; " : u"") + failed[i];
    message += u".";
    if (imported > 0)
        message += u"  The other items you selected have been imported.";
    AfxMessageBox(message);
}
