#pragma once
// A callback window for generator tests: it records every display operation
// and the Grammar Spy steps shown, and answers each step with the next of a
// scripted list of choices (afterwards with "Execute Next Step" while
// AlwaysStep is set, else with "Finish Generation").
#include <deque>
#include <string>
#include <vector>

#include "generator/GeneratorCallbacks.h"

class CRecordingCallbacks : public GeneratorCallbacks {
public:
    std::vector<std::string> Calls;
    std::vector<GrammarSpyStep> Steps;
    std::deque<GrammarSpyChoice> Choices;
    bool AlwaysStep = false;
    // CheckStopRequest answers TRUE from this call on (counted from 1; 0 never).
    int StopAtPoll = 0;
    int Polls = 0;

    static GrammarSpyChoice Next() { GrammarSpyChoice c; c.NextStep = TRUE; return c; }
    static GrammarSpyChoice Finish() { return {}; }
    static GrammarSpyChoice Terminate() { GrammarSpyChoice c; c.Terminate = TRUE; return c; }
    static GrammarSpyChoice UntilFound() { GrammarSpyChoice c; c.GoUntilInputStructureFound = TRUE; return c; }
    static GrammarSpyChoice NextWord() { GrammarSpyChoice c; c.GoToNextWord = TRUE; return c; }
    static GrammarSpyChoice NextStructure() { GrammarSpyChoice c; c.GoToNextStructure = TRUE; return c; }

    // The step messages shown, in order.
    std::vector<CString> Messages() const
    {
        std::vector<CString> m;
        for (const GrammarSpyStep& s : Steps)
            m.push_back(s.Message);
        return m;
    }

    void ShowRuleProgress(int t, int c, int g, int r) override { Log("ShowRuleProgress", {t, c, g, r}); }
    void RedisplayStructure(int n) override { Log("RedisplayStructure", {n}); }
    void SetTracedRuleType(int t) override { Log("SetTracedRuleType", {t}); }
    void ClearStructureGrid() override { Log("ClearStructureGrid", {}); }
    void HighlightWord(int token, int colour, BOOL scroll) override { Log("HighlightWord", {token, colour, scroll}); }
    void ClearWordHighlights() override { Log("ClearWordHighlights", {}); }
    void ScrollToWord(int token) override { Log("ScrollToWord", {token}); }
    void SetSelectedWord(int token) override { Log("SetSelectedWord", {token}); }
    void ShowTargetText() override { Log("ShowTargetText", {}); }
    int PumpMessages() override
    {
        Log("PumpMessages", {});
        return 0;
    }
    BOOL CheckStopRequest() override
    {
        ++Polls;
        return StopAtPoll > 0 && Polls >= StopAtPoll;
    }
    GrammarSpyChoice ShowGrammarSpyStep(const GrammarSpyStep& step) override
    {
        Steps.push_back(step);
        if (!Choices.empty()) {
            GrammarSpyChoice c = Choices.front();
            Choices.pop_front();
            return c;
        }
        return AlwaysStep ? Next() : Finish();
    }

private:
    void Log(const char* name, std::initializer_list<int> args)
    {
        std::string s = name;
        for (int a : args)
            s += " " + std::to_string(a);
        Calls.push_back(s);
    }
};
