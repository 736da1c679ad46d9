/*
 * Writes a short list of tokens into the document's per-token arrays and points a bare view object
 * at that document, so view logic can run on a chosen verse. The token texts live in the document
 * but their count lives in the view, so the two must be filled together. SetUp joins them before a
 * test body sets any tokens.
 */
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
    // The one member without a default: {u")"} is a full token whose other three texts are empty
    // strings, not null.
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
        // The loop below writes only four arrays, so filled tokens keep this -1, the 0 colour and
        // empty glosses; a test wanting other values sets them after this call.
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
    // An empty list gives 0 here, with every slot already cleared.
    view.WordCount = i;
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
            // No blank before the first word: "{", "man", "}" gives "{ man }".
            if (i)
                text.Append(u" ");
            text.Append(m_doc->TranslationSourceWords[i]);
        }
        return text;
    }

    CTestScript m_script;
    std::unique_ptr<CQM1Doc> m_doc;
    // Declared after m_doc and so destroyed before it, since the view holds a plain pointer to the
    // document.
    std::unique_ptr<CUtilitiesView> m_view;
};
