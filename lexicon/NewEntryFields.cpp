#include "lexicon/NewEntryFields.h"

#include "docshared/NewRootFeaturesDlg.h"
#include "docshared/NewWordGlossDlg.h"
#include "docshared/SemanticDomainNamesDlg.h"
#include "document/QM1Doc.h"

BOOL AskNewEntryFeaturesAndForms(CQM1Doc& doc, CWnd* owner, int category, int entry, const CString& stem,
    const CString& fontName, BOOL askFeatures, const std::function<void()>& featuresSet, BOOL cancelEnds)
{
    BOOL answered = TRUE;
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
            if (cancelEnds)
                return FALSE;
            answered = FALSE;
            continue;
        }
        if (mode == 1 && featuresSet)
            featuresSet();
    }
    return answered;
}

BOOL AskNewEntryDomains(CQM1Doc& doc, CWnd* owner, int category, int entry)
{
    if (doc.GetSemanticDomainNames(category, CString()).IsEmpty())
        return TRUE;
    CSemanticDomainNamesDlg dlg(owner);
    dlg.Mode = 2;
    dlg.Category = category;
    dlg.Document = &doc;
    if (dlg.DoModal() != IDOK)
        return FALSE;
    CString domains = dlg.Selection;
    if (domains.Right(1) == u"|")
        domains = domains.Left(domains.GetLength() - 1);
    domains.Replace(u"|", u", ");
    doc.SetTargetEntryField(category, entry, 7, domains);
    return TRUE;
}

void StoreEntryGloss(CQM1Doc& doc, int category, int entry, const CNewWordGlossDlg& answers)
{
    doc.SetTargetEntryField(category, entry, 1, answers.Gloss);
    doc.SetTargetEntryField(category, entry, 2, answers.Comment);
    doc.SetTargetEntryField(category, entry, 5, answers.GlossFonts);
    doc.SetTargetEntryField(category, entry, 6, answers.CommentFonts);
    doc.SetTargetEntryField(category, entry, 9, answers.AudioTargetText);
    doc.SetTargetEntryField(category, entry, 10, answers.AudioEnglishText);
    doc.SetTargetEntryField(category, entry, 11, answers.SampleSentences);
}
