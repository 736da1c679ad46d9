#pragma once
// The development view on a verse of the demo passage (Ruth 1), with helpers
// to lay out a small verse by hand and to read the view's controls.
#include <string>
#include <utility>
#include <vector>

#include "tests/views/Development/DevelopmentViewFixture.h"

class DevelopmentFlowTest : public DevelopmentViewTest {
protected:
    static constexpr int kBibleText = 4;
    static constexpr int kRuth = 8;

    // The view on Ruth 1:verse, loaded and preprocessed.
    CSystemDevelopmentView* OpenOnVerse(int verse)
    {
        CSystemDevelopmentView* view = Open();
        if (!view)
            return nullptr;
        view->m_sourceTextType = kBibleText;
        view->m_book = kRuth;
        view->m_chapter = 1;
        view->m_verse = verse;
        m_doc->CurrentSourceTextType = kBibleText;
        view->ReloadVerse();
        return view;
    }
    // Replaces the loaded verse by tokens of (source word, feature label).
    void SetVerse(CSystemDevelopmentView& view, const std::vector<std::pair<CString, CString>>& tokens)
    {
        for (int i = 0; i < CQM1Doc::MaxVerseTokens; ++i) {
            m_doc->TranslationSourceWords[i].Empty();
            m_doc->TranslationFeatures[i].Empty();
            m_doc->TranslationTargetWords[i].Empty();
            m_doc->TranslationEntryIndexes[i] = -1;
            m_doc->TraceWordColors[i] = 0;
        }
        for (size_t i = 0; i < tokens.size(); ++i) {
            m_doc->TranslationSourceWords[static_cast<int>(i)] = tokens[i].first;
            m_doc->TranslationFeatures[static_cast<int>(i)] = tokens[i].second;
            m_doc->TranslationEntryIndexes[i] = static_cast<int>(i);
        }
        view.m_wordCount = static_cast<int>(tokens.size());
    }
    std::vector<std::string> Words(CSystemDevelopmentView& view)
    {
        std::vector<std::string> words;
        for (int i = 0; i < view.m_wordCount; ++i)
            words.push_back(m_doc->TranslationSourceWords[i].ToUtf8());
        return words;
    }
    // The generated text without its embedded glosses (" <ARI>(gloss)<>").
    static std::string WithoutGlosses(CString text)
    {
        for (int at = text.Find(u" <ARI>"); at >= 0; at = text.Find(u" <ARI>")) {
            const int end = text.Find(u"<>", at);
            text = text.Left(at) + (end < 0 ? CString() : text.Mid(end + 2));
        }
        return text.ToUtf8();
    }
    static BOOL IsEnabled(CWnd& view, UINT id)
    {
        CWnd* control = view.GetDlgItem(id);
        return control && control->IsWindowEnabled();
    }
    static CString WindowText(CWnd& view, UINT id)
    {
        CString text;
        if (CWnd* control = view.GetDlgItem(id))
            control->GetWindowText(text);
        return text;
    }
};
