// The generator's services offered to the shared dialogs through their hooks.
#include "generator/GeneratorHooks.h"

#include "generator/ExecuteRules.h"
#include "docshared/SelectConceptsDlg.h"

void SetGeneratorHooks()
{
    // The concept search loads each verse into the working arrays only to
    // search it, and reads what each structure word covered from the target
    // word slots of that scratch verse.
    CSelectConceptsDlg::FindStructureInVerse = [](CQM1Doc& doc, int wordCount, int startPosition, int category,
                                                  CString triggerWords, CString inputStructure, CString nounIndexes,
                                                  int displayMode, CWnd*) -> int {
        CExecuteRules engine;
        engine.Document = &doc;
        const int position = engine.FindStructureInVerse(wordCount, startPosition, category, triggerWords,
                                                         inputStructure, nounIndexes, displayMode);
        if (position < 0 || displayMode != 0)
            return position;
        for (int i = 0; i < engine.InputElementCount && i < engine.FoundInputConstituents.GetSize() &&
                        i < doc.TranslationTargetWords.GetSize();
             ++i)
            doc.TranslationTargetWords[i] = engine.FoundInputConstituents[i];
        return position;
    };

    // Every lexical form of every entry the document builds (the lexicon
    // load, entry edits, imports) comes from a generator made for that form.
    CQM1Doc::LexicalFormGenerator = [](CQM1Doc& doc, int category, int n, int entryIndex, CString formName,
                                       int ruleCount) {
        CExecuteRules engine;
        engine.Document = &doc;
        return engine.GenerateAllWordForms(category, n, entryIndex, formName, ruleCount);
    };
}
