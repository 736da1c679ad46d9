#pragma once
// Small verses for generator tests: tokens written straight into the
// document's working arrays.
#include <initializer_list>

#include "document/QM1Doc.h"
#include "generator/ExecuteRules.h"

struct VerseToken {
    const char16_t* Word;             // source word or bracket token
    const char16_t* Label = u"";      // FeatureLabel
    const char16_t* Target = u"";     // target word
};

// Fills the verse arrays with the tokens (the rest emptied) and sets the
// generator's WordCount and document.
inline void LoadVerse(CQM1Doc& doc, CExecuteRules& engine, std::initializer_list<VerseToken> tokens)
{
    if (doc.TranslationSourceWords.GetSize() < CQM1Doc::MaxVerseTokens)
        doc.AllocateWorkingArrays();
    for (int i = 0; i < CQM1Doc::MaxVerseTokens; ++i) {
        doc.TranslationSourceWords[i].Empty();
        doc.TranslationFeatures[i].Empty();
        doc.TranslationTargetWords[i].Empty();
        doc.TranslationTargetGlosses[i].Empty();
        doc.TranslationHistory[i].Empty();
        doc.TranslationBriefGlosses[i].Empty();
        doc.TranslationEntryIndexes[i] = 0;
        doc.TraceWordColors[i] = 0;
    }
    int n = 0;
    for (const VerseToken& t : tokens) {
        doc.TranslationSourceWords[n] = t.Word;
        doc.TranslationFeatures[n] = t.Label;
        doc.TranslationTargetWords[n] = t.Target;
        ++n;
    }
    engine.Document = &doc;
    engine.WordCount = n;
}

// The source words of the verse joined by blanks, for comparing.
inline CString VerseWords(const CQM1Doc& doc, const CExecuteRules& engine)
{
    CString s;
    for (int i = 0; i < engine.WordCount; ++i) {
        if (i)
            s += u" ";
        s += doc.TranslationSourceWords[i];
    }
    return s;
}

// Points the generator at one rule, as the sequencer hands it over, and at
// one token of the verse.
inline void AimAtRule(CExecuteRules& engine, int type, int category, const CString& group, int rule, int position)
{
    engine.CurrentRuleType = type;
    engine.CurrentCategory = category;
    engine.CurrentGroupName = group;
    engine.CurrentRule = rule;
    engine.CurrentPosition = position;
}
