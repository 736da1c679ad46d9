/*
 * Adapts four dialogs to the window table: each wrapper copies fields of In into its dialog, runs
 * it modally and hands back the answer, with results in Out where the dialog has any.
 * RegisterEntryDialogWindows stores a factory for each key, so a fresh wrapper is made for an
 * opening. The wrappers keep no state of their own; the dialog lives just as long as DoModal runs.
 */
#include "docshared/EntryDialogWindows.h"

#include "docshared/NewRootFeaturesDlg.h"
#include "docshared/NewWordDlg.h"
#include "docshared/NewWordGlossDlg.h"
#include "docshared/SelectSyntacticCategoryDlg.h"

namespace {

// Out.resultText is written on OK alone; after Cancel it keeps the value it had.
class CNewWordWindow : public COpenedWindow {
public:
    INT_PTR DoModal(CWnd* parent) override
    {
        CNewWordDlg dialog(parent);
        dialog.Mode = In.mode;
        dialog.Document = In.doc;
        // An empty font name from the caller falls back to Arial.
        dialog.FontName = In.fontName.IsEmpty() ? CString(u"Arial") : In.fontName;
        dialog.Category = In.category;
        dialog.Text = In.text;
        const INT_PTR answer = dialog.DoModal();
        if (answer == IDOK)
            Out.resultText = dialog.Text;
        return answer;
    }
};

// The texts go in and come out as one GlossTexts value, and Out is left alone unless the dialog
// ends with OK.
class CNewWordGlossWindow : public COpenedWindow {
public:
    INT_PTR DoModal(CWnd* parent) override
    {
        CNewWordGlossDlg dialog(parent);
        dialog.Mode = In.mode;
        dialog.Document = In.doc;
        const GlossTexts& in = In.glossTexts;
        dialog.Gloss = in.gloss;
        dialog.GlossFonts = in.glossFonts;
        dialog.Comment = in.comment;
        dialog.CommentFonts = in.commentFonts;
        dialog.SampleSentences = in.sampleSentences;
        dialog.AudioSection = in.audioSection;
        dialog.AudioFile = in.audioFile;
        dialog.AudioTargetText = in.audioTargetText;
        dialog.AudioEnglishText = in.audioEnglishText;
        const INT_PTR answer = dialog.DoModal();
        if (answer == IDOK)
            Out.glossTexts = {dialog.Gloss, dialog.GlossFonts, dialog.Comment, dialog.CommentFonts,
                dialog.SampleSentences, dialog.AudioFile, dialog.AudioTargetText, dialog.AudioEnglishText,
                in.audioSection};
        return answer;
    }
};

// Nothing is written to Out here: the caller gets the answer alone. In.text is handed over as the
// stem.
class CNewRootFeaturesWindow : public COpenedWindow {
public:
    INT_PTR DoModal(CWnd* parent) override
    {
        CNewRootFeaturesDlg dialog(parent);
        dialog.Document = In.doc;
        dialog.Category = In.category;
        dialog.Entry = In.entry;
        dialog.Mode = In.mode;
        dialog.Stem = In.text;
        dialog.FontName = In.fontName;
        return dialog.DoModal();
    }
};

// One picker serves several modes. Unlike the prompt and gloss wrappers, this one fills Out
// whatever the answer is, so a caller has to look at the answer to tell a choice from a cancelled
// dialog.
class CSelectSyntacticCategoryWindow : public COpenedWindow {
public:
    INT_PTR DoModal(CWnd* parent) override
    {
        CSelectSyntacticCategoryDlg dialog(parent);
        dialog.Mode = In.mode;
        dialog.Document = In.doc;
        dialog.Text = In.text;
        // In this mode In.category is the starting value of Result; in the others Result keeps the
        // dialog's own start value.
        if (In.mode == CSelectSyntacticCategoryDlg::FeatureMode)
            dialog.Result = In.category;
        if (In.mode == CSelectSyntacticCategoryDlg::LanguageMode && In.kind == 1) {
            // The launch: the document loads the project it is given.
            dialog.ActivateChosenProject = FALSE;
            dialog.ShowEditLexicalRules = TRUE;
            dialog.ShowExitButton = TRUE;
            dialog.ShowUpdateOntology = TRUE;
        }
        const INT_PTR answer = dialog.DoModal();
        Out.index = dialog.Result;
        Out.resultText = dialog.Text;
        Out.exitRequested = dialog.ExitRequested;
        Out.lexicalRulesRequested = dialog.LexicalRulesRequested;
        // An empty path tells the caller that no new ontology was chosen.
        Out.newOntologyPath = dialog.NewOntologyChosen ? dialog.NewOntologyPath : CString();
        return answer;
    }
};

// W has to derive from COpenedWindow and have a default constructor, since the factory passes no
// arguments; the inputs are read later, in DoModal.
template <class W>
CWindowOpeners::Factory EntryDialogFactory()
{
    return [] { return std::unique_ptr<COpenedWindow>(std::make_unique<W>()); };
}

}  // namespace

// Has to run before one of these four keys is opened through the table.
void RegisterEntryDialogWindows()
{
    CWindowOpeners::Register(OpenerWindow::NewWord, EntryDialogFactory<CNewWordWindow>());
    CWindowOpeners::Register(OpenerWindow::NewWordGloss, EntryDialogFactory<CNewWordGlossWindow>());
    CWindowOpeners::Register(OpenerWindow::NewRootFeatures, EntryDialogFactory<CNewRootFeaturesWindow>());
    CWindowOpeners::Register(
        OpenerWindow::SelectSyntacticCategory, EntryDialogFactory<CSelectSyntacticCategoryWindow>());
}
