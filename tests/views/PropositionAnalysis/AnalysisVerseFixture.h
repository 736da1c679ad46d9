#pragma once
// A Proposition Analysis view object over a document whose verse is written
// straight into the working arrays; no window is made.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "tests/support/CategoryNameEntries.h"
#include "views/PropositionAnalysis/UtilitiesView.h"

struct AnalysisToken {
    const char16_t* Word;
    const char16_t* Label = u"";
    const char16_t* Record = u"";
    const char16_t* Target = u"";
};

// The tokens in order, the rest of the verse emptied; WordCount set.
inline void FillAnalysisTokens(CQM1Doc& d, CUtilitiesView& view, std::initializer_list<AnalysisToken> tokens)
{
    if (d.TranslationSourceWords.GetSize() < CQM1Doc::MaxVerseTokens)
        d.AllocateWorkingArrays();
    for (int i = 0; i < CQM1Doc::MaxVerseTokens; ++i) {
        for (CStringArray* a : {&d.TranslationSourceWords, &d.TranslationFeatures, &d.TranslationAnalysis,
                                &d.TranslationTargetWords, &d.TranslationTargetGlosses, &d.TranslationHistory,
                                &d.TranslationSurfaceForms, &d.TranslationBriefGlosses})
            a->SetAt(i, CString());
        d.TranslationEntryIndexes[i] = -1;
        d.TraceWordColors[i] = 0;
    }
    int i = 0;
    for (const AnalysisToken& t : tokens) {
        d.TranslationSourceWords[i] = t.Word;
        d.TranslationFeatures[i] = t.Label;
        d.TranslationAnalysis[i] = t.Record;
        d.TranslationTargetWords[i] = t.Target;
        ++i;
    }
    view.WordCount = i;
}

// The category names of the shipped projects: one-letter abbreviations,
// "C" a conjunction and "c" a clause.
inline void SetShippedCategoryNames(CQM1Doc& doc)
{
    static const char16_t* const entries[15] = {
        u"1;Object;O;Noun;N;",         u"2;Event;E;Verb;V;",
        u"3;Object Attribute;OA;Adjective;A;", u"4;Event Attribute;EA;Adverb;a;",
        u"5;Relation;R;Adposition;P;", u"6;Conjunction;C;Conjunction;C;",
        u"7;Phrasal;p;Pronoun;p;",     u"8;Particle;r;Particle;r;",
        u"101;Object Phrase;OP;Noun Phrase;n;", u"102;Event Phrase;EP;Verb Phrase;v;",
        u"103;Object Attribute Phrase;OAP;Adjective Phrase;j;", u"104;Event Attribute Phrase;EAP;Adverb Phrase;d;",
        u"105;Proposition;Prop;Clause;c;", u"110;Relation Title;R;Relation Title;R;",
        u"120;Episode Title;E;Episode Title;E;",
    };
    SetCategoryNameEntries(doc, entries);
}

class AnalysisVerseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_doc = std::make_unique<CQM1Doc>();
        m_doc->AllocateWorkingArrays();
        SetShippedCategoryNames(*m_doc);
        m_view = std::make_unique<CUtilitiesView>();
        m_view->Document = m_doc.get();
    }
    void SetTokens(std::initializer_list<AnalysisToken> tokens) { FillAnalysisTokens(*m_doc, *m_view, tokens); }
    // The source words of the verse joined by blanks.
    CString Words() const
    {
        CString text;
        for (int i = 0; i < m_view->WordCount; ++i) {
            if (i)
                text.Append(u" ");
            text.Append(m_doc->TranslationSourceWords[i]);
        }
        return text;
    }

    CTestScript m_script;
    std::unique_ptr<CQM1Doc> m_doc;
    std::unique_ptr<CUtilitiesView> m_view;
};
