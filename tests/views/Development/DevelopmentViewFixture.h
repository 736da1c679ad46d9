#pragma once
// A fixture that opens the demo project and shows the Lexicon and Grammar
// Development view from the menu, as a linguist would.
#include "generator/ExecuteRules.h"
#include "docshared/TesselUtils.h"
#include "tests/support/MainFrameFixture.h"
#include "views/Development/DevelopmentIds.h"
#include "views/Development/SystemDevelopmentView.h"

class DevelopmentViewTest : public MainViewTest {
protected:
    // The demo project's texts are the English Bible's (Ruth 1:1-5): the
    // project is switched to them, at Ruth 1:1, before the view opens.
    CSystemDevelopmentView* Open(const CString& language = u"English")
    {
        OpenWithCommand(0, language);
        m_doc->SelectSourceText(4);
        m_doc->SetDevelopmentReference(8, 1, 1, 4);
        m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_LEXICON_AND_GRAMMAR_DEVELOPMENT), 0), 0);
        QApplication::processEvents();
        return View();
    }
    CSystemDevelopmentView* View() { return dynamic_cast<CSystemDevelopmentView*>(m_frame->GetActiveView()); }

    // Ruth 1:verse of the demo passage loaded and preprocessed into the
    // document's arrays, as a reload does, and laid out in the grid; the
    // number of tokens.
    int LoadDemoVerse(CSystemDevelopmentView* view, int verse = 1)
    {
        constexpr int englishBible = 4, ruth = 8;
        CTesselUtils utils;
        int count = utils.LoadVerse(ruth, 1, verse, englishBible, m_doc.get(), FALSE, FALSE, FALSE);
        CExecuteRules engine;
        engine.Document = m_doc.get();
        engine.Window = view;
        count = engine.PreprocessVerse(englishBible, ruth, 1, verse, count, FALSE, FALSE, FALSE);
        view->m_wordCount = count;
        view->m_sourceTextType = englishBible;
        view->m_book = ruth;
        view->m_chapter = 1;
        view->m_verse = verse;
        view->CollapseAllConstituents();
        view->MarkClauseStarts();
        view->RedisplayStructure(count);
        return count;
    }
    // Ruth 1:verse generated through every stage, as the Generate Text view
    // does; empty when the generator gave up.
    CString Generate(int verse)
    {
        constexpr int englishBible = 4, ruth = 8;
        CExecuteRules engine;
        engine.Document = m_doc.get();
        engine.Window = View();
        CTesselUtils utils;
        int count = utils.LoadVerse(ruth, 1, verse, englishBible, m_doc.get(), FALSE, FALSE, FALSE);
        count = engine.PreprocessVerse(englishBible, ruth, 1, verse, count, FALSE, FALSE, FALSE);
        if (engine.ExecuteRulesOnVerse(-1, -1, -1, -1, -1, count, englishBible, ruth, 1, verse, FALSE, FALSE, FALSE,
                FALSE, 2) <= 0)
            return CString();
        return m_doc->GeneratedText;
    }
    // The verse's tokens set by hand: words and labels, in order.
    int SetTokens(CSystemDevelopmentView* view, std::initializer_list<std::pair<const char16_t*, const char16_t*>> tokens)
    {
        int i = 0;
        for (const auto& [word, label] : tokens) {
            m_doc->TranslationSourceWords[i] = word;
            m_doc->TranslationFeatures[i] = label;
            m_doc->TranslationTargetWords[i] = CString();
            m_doc->TranslationTargetGlosses[i] = CString();
            m_doc->TranslationBriefGlosses[i] = CString();
            m_doc->TraceWordColors[i] = 0;
            ++i;
        }
        view->m_wordCount = i;
        view->m_clauseStarts.fill(-1);
        return i;
    }
};
