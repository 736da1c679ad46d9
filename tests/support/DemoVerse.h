#pragma once
// One verse of the demo passage (Ruth 1) as the Generate Text view makes it,
// with the document's current lexicon and rules; empty when nothing was
// generated.
#include "docshared/TesselUtils.h"
#include "document/QM1Doc.h"
#include "generator/ExecuteRules.h"

inline CString GenerateDemoVerse(CQM1Doc& doc, GeneratorCallbacks& window, int verse)
{
    doc.ClearGeneratorCaches();
    CExecuteRules engine;
    engine.Document = &doc;
    engine.Window = &window;
    CTesselUtils utils;
    int count = utils.LoadVerse(8, 1, verse, 4, &doc, FALSE, FALSE, FALSE);
    if (doc.PreviousVerseTransferRulesExist)
        utils.LoadPreviousSentence(8, 1, verse, 0, 4, &doc);
    count = engine.PreprocessVerse(4, 8, 1, verse, count, FALSE, FALSE, FALSE);
    const int result =
        engine.ExecuteRulesOnVerse(-1, -1, -1, -1, -1, count, 4, 8, 1, verse, FALSE, FALSE, FALSE, FALSE, 2);
    return result > 0 ? doc.GeneratedText : CString();
}
