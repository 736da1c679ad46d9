#include "document/QM1Doc.h"

#include "platform/ui.h"
#include "docshared/NewRootFeaturesDlg.h"
#include "docshared/NewWordDlg.h"
#include "docshared/NewWordGlossDlg.h"

CQM1Doc::CQM1Doc()
{
    // The lexicon and the verse working arrays have fixed capacities, set once here.
    AllocateSourceLexiconArrays();
    AllocateTargetLexicon();
    AllocateWorkingArrays();

    ComplexConceptVersionDialog = [](CQM1Doc& doc, CString& version) {
        CNewWordDlg prompt;
        prompt.Mode = 70;
        prompt.Document = &doc;
        prompt.FontName = u"Arial";
        prompt.Text = version;
        if (prompt.DoModal() != IDOK)
            return FALSE;
        version = prompt.Text;
        return TRUE;
    };
    NewStemGlossDialog = [](CQM1Doc& doc, NewStemTexts& texts) {
        return AskNewStemGloss(
            doc, texts.gloss, texts.glossFonts, texts.comment, texts.commentFonts, texts.sampleSentence);
    };
    NewRootFeaturesDialog = [](CQM1Doc& doc, int category, int index, int mode, const CString& stem,
                                const CString& fontName) {
        CNewRootFeaturesDlg features;
        features.Document = &doc;
        features.Category = category;
        features.Entry = index;
        features.Mode = mode;
        features.Stem = stem;
        features.FontName = fontName;
        features.DoModal();
    };
}

CQM1Doc::~CQM1Doc()
{
    CloseDatabase();
    if (AudienceSheet && AudienceSheet->m_hWnd)
        AudienceSheet->DestroyWindow();
}
