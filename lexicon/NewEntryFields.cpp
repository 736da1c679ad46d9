/*
 * Asks for the further details of a lexicon entry and moves texts between the dialogs and the
 * document. The first two functions show dialogs for features, forms and semantic domains.
 * PresetEntryGloss fills a gloss dialog from an entry before it is shown, and StoreEntryGloss
 * writes the answers back.
 */
#include "lexicon/NewEntryFields.h"

#include "docshared/NewRootFeaturesDlg.h"
#include "docshared/NewWordGlossDlg.h"
#include "docshared/SemanticDomainNamesDlg.h"
#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"

BOOL AskNewEntryFeaturesAndForms(CQM1Doc& doc, CWnd* owner, int category, int entry, const CString& stem,
    const CString& fontName, BOOL askFeatures, const std::function<void()>& featuresSet, BOOL cancelEnds)
{
    BOOL answered = TRUE;
    // Mode 1 asks for features and mode 2 for lexical forms; a mode with nothing to ask shows no
    // dialog and leaves the result as it was.
    for (int mode = askFeatures ? 1 : 2; mode <= 2; ++mode) {
        const int count =
            mode == 1 ? doc.GetFeatureCount(category, TRUE, CString()) : doc.GetLexicalFormCount(category, CString());
        if (count <= 0)
            continue;
        CNewRootFeaturesDlg dlg(owner);
        dlg.Mode = mode;
        dlg.Stem = stem;
        dlg.FontName = fontName;
        dlg.Document = &doc;
        dlg.Category = category;
        dlg.Entry = entry;
        if (dlg.DoModal() != IDOK) {
            // Without cancelEnds, a cancelled features dialog still lets the forms be asked, but
            // the result stays FALSE.
            if (cancelEnds)
                return FALSE;
            answered = FALSE;
            continue;
        }
        // Runs before the forms are counted and asked; an empty function is skipped, since calling
        // it would throw.
        if (mode == 1 && featuresSet)
            featuresSet();
    }
    return answered;
}

BOOL AskNewEntryDomains(CQM1Doc& doc, CWnd* owner, int category, int entry)
{
    // A category without domain names has nothing to ask, which counts as success; FALSE means the
    // dialog was not confirmed.
    if (doc.GetSemanticDomainNames(category, CString()).IsEmpty())
        return TRUE;
    CSemanticDomainNamesDlg dlg(owner);
    dlg.Mode = 2;
    dlg.Category = category;
    dlg.Document = &doc;
    if (dlg.DoModal() != IDOK)
        return FALSE;
    CString domains = dlg.Selection;
    // The last bar goes first, or it would become a trailing comma: "A|B|" is stored as "A, B".
    if (domains.Right(1) == u"|")
        domains = domains.Left(domains.GetLength() - 1);
    domains.Replace(u"|", u", ");
    doc.SetTargetEntryField(category, entry, 7, domains);
    return TRUE;
}

void PresetEntryGloss(CNewWordGlossDlg& dlg, CQM1Doc& doc, int category, int entry)
{
    dlg.Mode = 0;
    dlg.AudioSection = TRUE;
    dlg.Document = &doc;
    // A negative index names no entry to read from, so the dialog's texts stay as the caller left
    // them.
    if (entry < 0)
        return;
    dlg.Gloss = doc.GetTargetEntryField(category, entry, 1);
    dlg.Comment = doc.GetTargetEntryField(category, entry, 2);
    dlg.GlossFonts = doc.GetTargetEntryField(category, entry, 6);
    dlg.CommentFonts = doc.GetTargetEntryField(category, entry, 7);
    dlg.AudioFile = doc.GetTargetEntryTableField(category, entry, 1);
    dlg.AudioTargetText = doc.GetTargetEntryTableField(category, entry, 2);
    dlg.AudioEnglishText = doc.GetTargetEntryTableField(category, entry, 3);
    dlg.SampleSentences = doc.GetTargetEntryTableField(category, entry, 4);
}

BOOL StoreEntryGloss(CQM1Doc& doc, int category, int entry, const CNewWordGlossDlg& answers)
{
    // The values are matched to GlossTexts by position, so their order must follow its
    // declaration; two swapped strings would still compile.
    return StoreEntryGloss(doc, category, entry,
        GlossTexts{answers.Gloss, answers.GlossFonts, answers.Comment, answers.CommentFonts, answers.SampleSentences,
            answers.AudioFile, answers.AudioTargetText, answers.AudioEnglishText, answers.AudioSection});
}

BOOL StoreEntryGloss(CQM1Doc& doc, int category, int entry, const GlossTexts& answers)
{
    return doc.SetTargetEntryFields(category, entry,
        {{1, answers.gloss}, {2, answers.comment}, {5, answers.glossFonts}, {6, answers.commentFonts},
            {9, answers.audioTargetText}, {10, answers.audioEnglishText}, {11, answers.sampleSentences},
            {CQM1Doc::TargetEntryAudioFile, answers.audioFile}});
}
