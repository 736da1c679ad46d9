/*
 * Sets up the document's arrays and its three dialog callbacks, and on destruction closes the
 * database and the audience sheet. Each callback packs its arguments into OpenerInputs and runs a
 * modal window through CWindowOpeners. The callbacks capture nothing and work on the document
 * passed to them.
 */
#include "document/QM1Doc.h"

#include "platform/ui.h"
#include "openers/WindowOpeners.h"

CQM1Doc::CQM1Doc()
{
    ShowsProject(TRUE);
    // The lexicon and the verse working arrays have fixed capacities, set once here.
    AllocateSourceLexiconArrays();
    AllocateTargetLexicon();
    AllocateWorkingArrays();

    // The entry dialogs stand above the document: it asks for them by key.
    ComplexConceptVersionDialog = [](CQM1Doc& doc, CString& version) {
        OpenerInputs in;
        in.doc = &doc;
        in.mode = 70;
        in.fontName = u"Arial";
        in.text = version;
        OpenerResults out;
        // On any result but IDOK the caller's version keeps the text it came with.
        if (CWindowOpeners::RunModal(OpenerWindow::NewWord, in, out, nullptr) != IDOK)
            return FALSE;
        version = out.resultText;
        return TRUE;
    };
    NewStemGlossDialog = [](CQM1Doc& doc, NewStemTexts& texts) {
        OpenerInputs in;
        in.doc = &doc;
        in.mode = 0;
        in.glossTexts = GlossTexts{};
        in.glossTexts.gloss = texts.gloss;
        in.glossTexts.glossFonts = texts.glossFonts;
        in.glossTexts.comment = texts.comment;
        in.glossTexts.commentFonts = texts.commentFonts;
        in.glossTexts.sampleSentences = texts.sampleSentence;
        OpenerResults out;
        if (CWindowOpeners::RunModal(OpenerWindow::NewWordGloss, in, out, nullptr) != IDOK)
            return FALSE;
        // Copied back only after IDOK, so a cancelled dialog leaves all five texts as the caller
        // filled them.
        texts.gloss = out.glossTexts.gloss;
        texts.glossFonts = out.glossTexts.glossFonts;
        texts.comment = out.glossTexts.comment;
        texts.commentFonts = out.glossTexts.commentFonts;
        texts.sampleSentence = out.glossTexts.sampleSentences;
        return TRUE;
    };
    NewRootFeaturesDialog = [](CQM1Doc& doc, int category, int index, int mode, const CString& stem,
                                const CString& fontName) {
        OpenerInputs in;
        in.doc = &doc;
        in.category = category;
        in.entry = index;
        in.mode = mode;
        in.text = stem;
        in.fontName = fontName;
        OpenerResults out;
        // The dialog's result is dropped and nothing is returned, so the caller cannot tell from
        // this call whether it was cancelled.
        CWindowOpeners::RunModal(OpenerWindow::NewRootFeatures, in, out, nullptr);
    };
}

CQM1Doc::~CQM1Doc()
{
    ShowsProject(FALSE);
    CloseDatabase();
    // The pointer may be null, when there is no sheet to destroy.
    if (AudienceSheet)
        AudienceSheet->DestroyWindow();
}
