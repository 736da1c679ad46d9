// Import Components: the chosen components of another project are copied
// into the open one as one change; the stores are reloaded once it is kept.
#include "app/HeldFailures.h"
#include "app/ImportTableChange.h"
#include "app/ImportZARNComponentsDlg.h"
#include "app/OpenedBeforeWriting.h"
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
    // What the steps would say box by box is held back and said once: what
    // failed, with the first failure held as its reason.
    BOOL readable = TRUE;
    CString notRead;
    {
        CHeldFailures held;
        // The other project is only read: one that keeps the concepts beside
        // its rows gives each mapping to its own concept as it stands,
        // wherever it comes from (a copy, another installation, a folder it
        // cannot be written in). One of an earlier version keeps none yet:
        // it is first brought forward, as any reading of a project brings it.
        readable = doc.KeepsConcepts(source) || doc.TakeChangesBeforeReading(source);
        notRead = readable || !held.Held() ? held.Distinct() : held.Sentence(held.Outcome());
    }
    if (!notRead.IsEmpty())
        AfxMessageBox(notRead);
    if (!readable)
        return;
    doc.ShowWaitCursor();

    // The chosen components are one change of the project: a part that
    // fails leaves every part as it was, and memory is read again only from
    // what was kept.
    const BOOL lexicon = dialog.LexiconChoice >= 0 && dialog.LexiconChoice < 4;
    CString failed;
    CString setAside;
    CString said;
    {
        std::vector<CString> files = COpenedBeforeWriting::ReadBesideProjects(doc);
        files.insert(files.end(), {doc.CurrentLanguage, source});
        const COpenedBeforeWriting read(files);
        CHeldFailures held;
        {
            ImportTableChange change(doc);
            if (!change.IsOpen())
                failed = u"the items you selected";
            if (failed.IsEmpty() && dialog.ImportAlphabet && !doc.CopyAlphabetTables(source))
                failed = u"the alphabet, phonetic features and sentence final characters";
            if (failed.IsEmpty() && lexicon) {
                const int choice = dialog.LexiconChoice;
                const BOOL forms = choice == 0 || choice == 3;
                const BOOL features = choice != 1;
                const BOOL mappings = choice == 3 ? FALSE : dialog.ImportMappings;
                if (!doc.ImportLexiconFromDatabase(source, forms, features, mappings, &setAside))
                    failed = u"the lexicon";
            }
            if (failed.IsEmpty() && dialog.ImportSavedTexts && !doc.CopySavedTexts(source))
                failed = u"the saved target language texts";
            if (failed.IsEmpty() && !change.Commit())
                failed = u"the items you selected";
        }
        if (!failed.IsEmpty()) {
            said = held.Sentence(u"These items could not be imported from " + source + u": " + failed +
                                 u".  Nothing in this project was changed.");
        } else {
            if (dialog.ImportAlphabet) {
                // The alphabet taken is in use (the copy turned the setting on).
                doc.HasAlphabet = doc.GetFlagProperty(6);
                doc.LoadAlphabet(TRUE);
                doc.UpdatePhoneticFeatures();
            }
            if (lexicon)
                doc.LoadTargetLexicon();
            // What reading them back met, once.
            said = held.Distinct();
        }
    }
    if (!failed.IsEmpty()) {
        doc.ShowArrowCursor();
        AfxMessageBox(said);
        return;
    }
    if (!said.IsEmpty())
        AfxMessageBox(said);
    // Said once, now that they are kept aside for good.
    if (!setAside.IsEmpty())
        AfxMessageBox(setAside);
    const BOOL others = dialog.ImportAlphabet || lexicon || dialog.ImportSavedTexts;
    if (dialog.ImportNotes) {
        // Copying the notes is not built: it says so, and nothing is copied.
        doc.CopyTargetNotes(source);
        doc.ShowArrowCursor();
        AfxMessageBox(u"These items could not be imported from " + source + u": the target notes." +
                      (others ? u"  The other items you selected have been imported." : u""));
        return;
    }
    doc.ShowArrowCursor();
    AfxMessageBox(u"The items you selected have been imported from the specified language database.");
}
