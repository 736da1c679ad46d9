/*
 * Takes an annotated target sentence apart: the verb form after the last colon, the "[OC" clause,
 * a complementizer in parentheses, and the agent phrase with its relation letter and the markings
 * around its noun. The steps run in a fixed order and stop at the first fault, leaving the parts
 * found until then filled in. AnnotatedSentenceRefusal turns such a fault into the message for the
 * user.
 */
#include "import/Tables/AnnotatedSentence.h"

#include <iterator>

namespace {

// A marking beside the noun: a "-" on the side where it touches the noun.
CString AgentMarking(CString text, bool before)
{
    // Tested before the Trim below, because a space at the noun's side means a separate word:
    // before the noun, "na" becomes "na-" but "na " becomes "na".
    if (!text.IsEmpty() && text != u" ") {
        if (before && text.Right(1) != u" ")
            text += u"-";
        else if (!before && text.Left(1) != u" ")
            text = u"-" + text;
    }
    text.Trim();
    return text;
}

// From the first "[" through the first "]" of the text; empty when the "]"
// comes first. False when there is a "[" but no "]".
bool AgentPhraseIn(const CString& text, int from, CString& phrase)
{
    // The caller has to make sure that a "[" follows from; without one, open is -1 and the phrase
    // would be cut from a wrong place.
    const int open = text.Find(u'[', from);
    const int close = text.Find(u']', from);
    if (close < 0)
        return false;
    phrase = close > open ? text.Mid(open, close - open + 1) : CString();
    return true;
}

}  // namespace

AnnotatedSentence SplitAnnotatedSentence(const CString& text)
{
    AnnotatedSentence s;
    // The last colon counts, so the sentence itself may contain others.
    const int colon = text.ReverseFind(u':');
    if (colon < 0) {
        s.Fault = AnnotatedSentenceFault::NoColon;
        return s;
    }
    s.VerbForm = text.Mid(colon + 1);
    s.VerbForm.Trim();
    s.VerbFormHasCode = s.VerbForm != u"fully inflected" && s.VerbForm != u"fully  inflected" && s.VerbForm != u"stem";
    CString sentence = text.Left(colon);
    const int period = sentence.Find(u'.');
    if (period < 0) {
        s.Fault = AnnotatedSentenceFault::NoPeriod;
        return s;
    }
    // Whatever stands between the first period and the colon is dropped.
    sentence = sentence.Left(period + 1);
    const int oc = sentence.Find(u"[OC");
    if (oc < 0) {
        s.Fault = AnnotatedSentenceFault::NoClauseOpening;
        return s;
    }
    const CString beforePart = sentence.Left(oc);
    int depth = 0;
    // Counting starts behind the clause's own bracket, so its closing one brings depth to -1. In
    // "[OC [AX] go]" the depth runs 1, 0, -1, and stop ends just past the last bracket.
    int stop = oc + 1;
    for (; stop < sentence.GetLength() && depth >= 0; ++stop) {
        if (sentence[stop] == u'[')
            ++depth;
        else if (sentence[stop] == u']')
            --depth;
    }
    if (depth >= 0) {
        s.Fault = AnnotatedSentenceFault::NoClauseClosing;
        return s;
    }
    s.Clause = sentence.Mid(oc, stop - oc);
    const CString afterPart = sentence.Mid(stop);
    const int open = s.Clause.Find(u'('), close = s.Clause.Find(u')');
    if (open >= 0 && close >= 0) {
        CString form = close > open ? s.Clause.Mid(open + 1, close - open - 1) : CString();
        // The clause begins with "[OC", so there is a character before the parenthesis. "go(ti)"
        // gives "-ti", " (ti)go" gives "ti-", and a form touched on both sides gets only the
        // leading hyphen.
        if (s.Clause[open - 1] != u' ')
            form = u"-" + form;
        else if (close + 1 < s.Clause.GetLength() && s.Clause[close + 1] != u' ')
            form += u"-";
        s.Complementizer = form.Trim();
    }
    CString phrase;
    if (s.Clause.Find(u'[', 1) >= 0) {
        // The search starts at 1 to pass the clause's own bracket. The result needs no test, as
        // the clause ends with a "]".
        AgentPhraseIn(s.Clause, 1, phrase);
    } else {
        // The clause has no inner bracket, so the agent is looked for outside it, first before and
        // then after.
        s.RaisedAgent = 1;
        if (beforePart.Find(u'[') >= 0) {
            if (!AgentPhraseIn(beforePart, 0, phrase)) {
                s.Fault = AnnotatedSentenceFault::AgentBeforeUnclosed;
                return s;
            }
        } else if (afterPart.Find(u'[') >= 0) {
            if (!AgentPhraseIn(afterPart, 0, phrase)) {
                s.Fault = AnnotatedSentenceFault::AgentAfterUnclosed;
                return s;
            }
        } else {
            s.Fault = AnnotatedSentenceFault::NoAgent;
            return s;
        }
    }
    if (phrase.IsEmpty())
        return s;
    s.Relation = phrase.Mid(1, 1);
    // Leaves out the bracket, the relation letter and the closing bracket: "[AnaX]" gives relation
    // "A" and "naX", from which the marking before becomes "na-".
    const CString inside = phrase.Mid(2, phrase.GetLength() - 3);
    const int x = inside.Find(u'X'), pro = inside.Find(u"PRO");
    s.Pro = pro >= 0 ? 1 : 0;
    if (x < 0 && pro < 0) {
        s.Fault = AnnotatedSentenceFault::NoNoun;
        return s;
    }
    s.MarkingBefore = AgentMarking(inside.Left(x >= 0 ? x : pro), true);
    // The text after the noun begins three characters on for PRO and one for X.
    s.MarkingAfter = AgentMarking(inside.Mid(pro >= 0 ? pro + 3 : x + 1), false);
    return s;
}

// The opening quote before the event name is closed by the first character of each tail.
CString AnnotatedSentenceRefusal(const CString& event, AnnotatedSentenceFault fault)
{
    // in the order of AnnotatedSentenceFault
    static const LPCTSTR tails[] = {
        u"'",
        u"', the form of the verb isn't specified.  Please correct this situation.",
        u"', there isn't a period ('.') marking the end of the annotated sentence.  Please correct this situation.",
        u"', there isn't an opening complement clause boundary labeled with 'OC' in the annotated target text.  "
        u"Please correct this situation.",
        u"', either the closing complement clause boundary or the closing NP boundary is missing in the annotated "
        u"target text.  Please correct this situation.",
        u"', the beginning of the agent NP was found before the object complement clause, but the closing bracket "
        u"for the agent NP could not be found.  Please correct this situation.",
        u"', the beginning of the agent NP was found after the object complement clause, but the closing bracket "
        u"for the agent NP could not be found.  Please correct this situation.",
        u"', the agent NP can't be found in the annotated target text.  Please correct this situation.",
        u"', the Agent NP doesn't contain 'X' or 'PRO' to represent the noun.  Please correct this situation.",
    };
    // Catches a tail missing or too many as long as NoNoun is the last fault; it does not notice
    // two tails in the wrong order.
    static_assert(std::size(tails) == static_cast<std::size_t>(AnnotatedSentenceFault::NoNoun) + 1);
    return u"For the event '" + event + tails[static_cast<int>(fault)];
}
