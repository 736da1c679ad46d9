#pragma once
// What the generator asks of the window that runs it. The development view,
// the Proposition Analysis view, the Regenerate Verse dialog and the Generate
// Text view each implement the operations they offer; the rest keep the empty
// defaults. The generator never casts the window: it calls these.
#include "platform/afx.h"

class CQM1Doc;

// Highlight colours of trace steps.
enum TraceColour {
    TraceNone = 0,
    TraceRed = 1,     // the rule's element, or the word the step is about
    TraceBlue = 2,    // a verse word or phrase under test
    TraceViolet = 3,  // a clause range, a copied or moved constituent
    TraceGreen = 4,   // a candidate phrase, clause or environment word
};

// One step shown in Grammar Spy.
struct GrammarSpyStep {
    CString Message;
    int Word = -1;           // token the step is about, -1 none
    int StructureFlag = 1;   // 1 the input structure, 0 the output structure
    int Extra = 0;           // 1 offers the run-until buttons
    int RuleType = -1;
    int StructureNumber = 0;
    // The rule's input structure, output structure and details.
    CString GrammarSpyTexts[3];
    CString TableKind;
    CQM1Doc* Document = nullptr;
};

// How the user left a Grammar Spy step. NextStep: "Execute Next Step";
// otherwise step mode ends and the run-until choices are taken.
struct GrammarSpyChoice {
    BOOL NextStep = FALSE;
    BOOL Terminate = FALSE;
    BOOL GoUntilInputStructureFound = FALSE;
    BOOL GoToNextWord = FALSE;
    BOOL GoToNextStructure = FALSE;
};

class GeneratorCallbacks {
public:
    virtual ~GeneratorCallbacks() = default;

    // The rule about to be tried; (0, 0, 0, 0) when the run is over. The
    // analysis view shows it without the category.
    virtual void ShowRuleProgress(int /*ruleType*/, int /*category*/, int /*group*/, int /*rule*/) {}
    // Redraw the verse from the working arrays (wordCount tokens).
    virtual void RedisplayStructure(int /*wordCount*/) {}
    virtual void SetTracedRuleType(int /*ruleType*/) {}
    virtual void ClearStructureGrid() {}
    virtual void HighlightWord(int /*token*/, int /*colour*/, BOOL /*scroll*/) {}
    // Clears every trace colour (the development view then marks its
    // selected word again).
    virtual void ClearWordHighlights() {}
    virtual void ScrollToWord(int /*token*/) {}
    // The development view's selected word; -1 when a breakpoint is reached.
    virtual void SetSelectedWord(int /*token*/) {}
    virtual void ShowTargetText() {}
    // Lets the window take a click on its Cancel button; the analysis view
    // answers whether one was taken and asked to cancel.
    virtual int PumpMessages() { return 0; }
    // Polled before every rule in the Generate Text view; nonzero stops.
    virtual BOOL CheckStopRequest() { return FALSE; }
    // Shows the step modally. A window without Grammar Spy finishes the run
    // without steps.
    virtual GrammarSpyChoice ShowGrammarSpyStep(const GrammarSpyStep& /*step*/) { return {}; }
};
