#include "document/QM1Doc.h"

#include "platform/ui.h"
#include "shared/NewWordDlg.h"
#include "shared/NewWordGlossDlg.h"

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
}

CQM1Doc::~CQM1Doc()
{
    CloseDatabase();
    if (AudienceSheet && AudienceSheet->m_hWnd)
        AudienceSheet->DestroyWindow();
}
