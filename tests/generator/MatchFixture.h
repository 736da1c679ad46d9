#pragma once
// A verse, a structure and a recording window for the matcher's tests.
#include <initializer_list>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "generator/ExecuteRules.h"
#include "tests/generator/CategoryNamesFixture.h"
#include "tests/generator/RecordingCallbacks.h"
#include "tests/generator/VerseFixture.h"

// One input element: element field (marker and text) and features field,
// optionally with targets.
struct MatchElement {
    const char16_t* Element;
    const char16_t* Features = u"";
    const char16_t* Targets = nullptr;
};

class MatchTest : public ::testing::Test {
protected:
    CQM1Doc doc;
    CExecuteRules engine;
    CRecordingCallbacks window;

    void SetUp() override
    {
        SetCategoryNames(doc);
        engine.Document = &doc;
        engine.Window = &window;
    }

    void Verse(std::initializer_list<VerseToken> tokens) { LoadVerse(doc, engine, tokens); }

    // Loads the structure for a rule of the type and category, with empty
    // found records (as the matcher starts).
    void Structure(int ruleType, int category, std::initializer_list<MatchElement> elements)
    {
        engine.CurrentRuleType = ruleType;
        engine.CurrentCategory = category;
        CString text;
        for (const MatchElement& e : elements) {
            if (!text.IsEmpty())
                text += u"\r\n";
            text += CString(e.Element) + u"~|" + e.Features;
            if (e.Targets)
                text += CString(u"~|") + e.Targets;
        }
        engine.InputElementCount = engine.LoadInputStructure(text);
        engine.SetNominalIndices(u"");
        for (int e = 0; e < CExecuteRules::FoundCapacity; ++e) {
            engine.FoundInputConstituents[e].Empty();
            engine.TemporaryFoundInputConstituents[e].Empty();
        }
    }

    // Step mode with every step answered "Execute Next Step".
    void Stepping()
    {
        engine.StepMode = TRUE;
        window.AlwaysStep = true;
    }

    std::vector<CString> Found(int count) const
    {
        std::vector<CString> r;
        for (int e = 0; e < count; ++e)
            r.push_back(engine.FoundInputConstituents[e]);
        return r;
    }

    std::vector<CString> Messages() const { return window.Messages(); }

    bool Shown(const CString& text) const
    {
        for (const CString& m : window.Messages())
            if (m == text)
                return true;
        return false;
    }

    bool ShownStarting(const CString& text) const
    {
        for (const CString& m : window.Messages())
            if (m.Left(text.GetLength()) == text)
                return true;
        return false;
    }
};
