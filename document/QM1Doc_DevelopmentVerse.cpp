// The development view's document services: its reference history lives in
// the document so that it outlives the view; the Analyzer switch reloads the
// project under the "Analyzer" language.
#include "document/QM1Doc.h"

BOOL CQM1Doc::VerseHasNotes(int book, int chapter, int verse)
{
    CString notes, fonts;
    GetVerseNotes(book, chapter, verse, FALSE, notes, fonts);
    return !notes.IsEmpty() && notes != u"  ";
}

BOOL CQM1Doc::SwitchToAnalyzerProject()
{
    if (!OpenDatabase(u"Analyzer")) {
        AfxMessageBox(u"The Analyzer database is not present in the program folder.");
        return FALSE;
    }
    // Opened as any project is: with every change it lacks, or not at all.
    if (!TakePendingChangesBeforeOpening(u"Analyzer"))
        return FALSE;
    WriteCurrentLanguage(u"Analyzer");
    OpenDatabase(u"Analyzer");
    UpgradeDatabase();
    LoadTargetFontNames();
    LoadSourceDatabaseNames();
    LoadSourceTextSettings();
    LoadSourceLexicons();
    HasAlphabet = GetFlagProperty(6);
    LoadAlphabet(TRUE);
    UpdatePhoneticFeatures();
    // Rules of another project are in the generator's cache.
    LoadedRuleType = 0;
    LoadedRuleCategory = 0;
    RestructuringRulesChanged = TRUE;
    ThetaGridRulesChanged = TRUE;
    LoadTargetLexicon();
    LoadSyntacticNames(FALSE);
    LoadSentenceFinalCharacters();
    CheckPreviousVerseTransferRules();
    LoadFlagProperties();
    return TRUE;
}
