#pragma once
// An annotated example sentence of a theta-grid table, taken apart: the
// object-complement clause bracketed as "[OC ...]", its complementizer in
// parentheses, the agent noun phrase "[" + relation character + ... + "]"
// with the noun written X or PRO, and after the last colon the verb form the
// sentence shows. For example "Ia mau [OC(kalau) [SX-nya] pergi].: stem".
//
// This reads the text alone; the importer looks the verb form and the
// relation character up in the project's features and shows the refusals.
#include "platform/afx.h"

// The first defect found, in the order the importer reports them: NoColon
// before the verb form is looked up, the rest after it; NoNoun only once the
// relation character has been checked.
enum class AnnotatedSentenceFault {
    None,
    NoColon,
    NoPeriod,
    NoClauseOpening,
    NoClauseClosing,
    AgentBeforeUnclosed,
    AgentAfterUnclosed,
    NoAgent,
    NoNoun,
};

struct AnnotatedSentence {
    AnnotatedSentenceFault Fault = AnnotatedSentenceFault::None;
    CString VerbForm;  // trimmed
    // "fully inflected" (with one blank or two) and "stem" have no code
    bool VerbFormHasCode = false;
    CString Clause;
    CString Complementizer;
    CString Relation;  // the agent's relation character; empty when the noun phrase is
    CString MarkingBefore;
    CString MarkingAfter;
    int RaisedAgent = 0;  // the agent stands outside the clause
    int Pro = 0;
};

AnnotatedSentence SplitAnnotatedSentence(const CString& text);

// The message that refuses the sentence for a fault (not None).
CString AnnotatedSentenceRefusal(const CString& event, AnnotatedSentenceFault fault);
