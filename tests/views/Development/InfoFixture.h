#pragma once
// The development view opened on the demo project, with a demo verse (Ruth
// 1:n) loaded and preprocessed into the document's verse arrays, or with
// tokens of a test's own.
#include <initializer_list>
#include <utility>

#include "generator/ExecuteRules.h"
#include "docshared/TesselUtils.h"
#include "tests/views/Development/DevelopmentViewFixture.h"

class InfoViewTest : public DevelopmentViewTest {
protected:
    static constexpr int kBibleText = 4;
    static constexpr int kRuth = 8;

    void SetUp() override
    {
        DevelopmentViewTest::SetUp();
        view = Open();
        ASSERT_NE(view, nullptr);
        doc = m_doc.get();
        view->m_sourceTextType = kBibleText;
        doc->CurrentSourceTextType = kBibleText;
    }

    // Ruth 1:verse as the view holds it before Generate.
    int LoadDemoVerse(int verse)
    {
        CTesselUtils utils;
        int count = utils.LoadVerse(kRuth, 1, verse, kBibleText, doc, FALSE, FALSE, FALSE);
        CExecuteRules engine;
        engine.Document = doc;
        count = engine.PreprocessVerse(kBibleText, kRuth, 1, verse, count, FALSE, FALSE, FALSE);
        view->m_book = kRuth;
        view->m_chapter = 1;
        view->m_verse = verse;
        view->m_wordCount = count;
        view->m_generated = 0;
        return count;
    }

    // A verse of the test's own: source word and feature label per token.
    void SetTokens(std::initializer_list<std::pair<const char16_t*, const char16_t*>> tokens)
    {
        int t = 0;
        for (const auto& [word, label] : tokens) {
            doc->TranslationSourceWords.SetAt(t, word);
            doc->TranslationFeatures.SetAt(t, label);
            doc->TranslationHistory.SetAt(t, u"");
            ++t;
        }
        view->m_wordCount = t;
    }

    // The first token whose source word is `word`; -1 when none.
    int TokenOf(const CString& word)
    {
        for (int t = 0; t < view->m_wordCount; ++t)
            if (doc->TranslationSourceWords[t] == word)
                return t;
        return -1;
    }

    CSystemDevelopmentView* view = nullptr;
    CQM1Doc* doc = nullptr;
};
