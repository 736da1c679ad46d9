// Word morphophonemic rules: the edge of a word that faces its neighbour is
// rewritten because of that neighbour (and the neighbour's facing edge may
// change too).
#include "generator/ExecuteRules.h"

#include <algorithm>

namespace {

// Item `place` (from 1) of a "|"-separated list.
CString ListItem(const CString& list, int place)
{
    // Takes one item off the front per pass, so a place past the last item gives an empty text.
    // For "a|b|c" and place 2, the first pass leaves "b|c" and the second returns "b".
    CString rest = list;
    CString item;
    for (int k = 1; k <= place; ++k) {
        const int bar = rest.Find(u'|');
        item = bar < 0 ? rest : rest.Left(bar);
        rest = bar < 0 ? CString() : rest.Mid(bar + 1);
    }
    return item;
}

}  // namespace

// Takes count characters off one edge of the word and puts output there. "+", brackets and
// anything between brackets met on the way are not counted; they are kept in their order beside
// the output. At the end of "walk+ed", count 3 with output "t" drops d, e and k and gives "walt+".
// Count 0 only adds output at the edge, and a count beyond the word's length leaves just output
// and the kept marks.
CString CExecuteRules::ReplaceWordEdge(CString word, int count, CString output, BOOL atEnd)
{
    CString aside;
    int dropped = 0;
    BOOL inside = FALSE;
    // The end is walked from right to left, so "]" opens a bracketed stretch and "[" closes it,
    // the reverse of the walk from the start.
    if (atEnd) {
        int i = word.GetLength() - 1;
        for (; i >= 0 && dropped < count; --i) {
            const char16_t ch = word[i];
            if (ch == u']')
                inside = TRUE;
            else if (ch == u'[')
                inside = FALSE;
            // The brackets are tested by name as well as through inside, because the closing one
            // has already cleared the flag when it gets here. Prepending keeps the marks in
            // reading order although the walk runs backwards.
            if (inside || ch == u'+' || ch == u'[' || ch == u']')
                aside = CString(ch) + aside;
            else
                ++dropped;
        }
        // The loop stops on the first character not yet looked at, so i + 1 characters stay. It is
        // -1 when the whole word was used up, which keeps none.
        return word.Left(i + 1) + output + aside;
    }
    int i = 0;
    for (; i < word.GetLength() && dropped < count; ++i) {
        const char16_t ch = word[i];
        if (ch == u'[')
            inside = TRUE;
        else if (ch == u']')
            inside = FALSE;
        if (inside || ch == u'+' || ch == u'[' || ch == u']')
            aside += CString(ch);
        else
            ++dropped;
    }
    return output + aside + word.Mid(i);
}

// Removes the part of a match that reached past the word into hyphened neighbours, nearest token
// first. With characters zero or negative, which is what callers pass when the match fitted inside
// the word, nothing is touched. For a word "ab" after "xyz-" and a match on "zab", one character
// is left over and the neighbour becomes "xy-". No history entry is written for these tokens.
void CExecuteRules::TrimJoinedTokens(int from, int tokens, int direction, int characters)
{
    CQM1Doc& doc = *Document;
    int remaining = characters;
    for (int k = 0, t = from; k < tokens && remaining > 0 && t >= 0 && t < WordCount; ++k, t += direction) {
        CString target = doc.TranslationTargetWords[t];
        // The hyphen at the join is no character of the match.
        const BOOL hyphenAtEnd = direction < 0 && target.Right(1) == u"-";
        const BOOL hyphenAtStart = direction > 0 && target.Left(1) == u"-";
        if (hyphenAtEnd)
            target = target.Left(target.GetLength() - 1);
        if (hyphenAtStart)
            target = target.Mid(1);
        const int own = StripMorphemeMarks(target).GetLength();
        // A token gives up at most its own length; what is left of the count goes on to the next
        // token in the same direction.
        const int taken = std::min(own, remaining);
        // Tokens before the word lose their end, tokens after it their start.
        target = ReplaceWordEdge(target, taken, CString(), direction < 0);
        remaining -= taken;
        // A token with nothing but marks left is emptied outright. Otherwise the hyphen at the
        // join is put back, so the token still counts as joined.
        if (StripMorphemeMarks(target).IsEmpty())
            doc.TranslationTargetWords[t].Empty();
        else
            doc.TranslationTargetWords[t] = (hyphenAtStart ? u"-" : u"") + target + (hyphenAtEnd ? u"-" : u"");
    }
}

// Tries the rule at CurrentPosition and returns TRUE only when it was applied. Switch, features,
// word list, the word's edge and the environment are tested in that order, and each failure leaves
// before this method has written a target word. After the environment has matched there is no
// failing exit: the affected word, its joined neighbours and, if the rule asks for it, the
// environment word are rewritten.
BOOL CExecuteRules::ApplyWordMorphophonemicRule(const CString& ruleText)
{
    CQM1Doc& doc = *Document;
    const int position = CurrentPosition;
    if (position < 0 || position >= WordCount)
        return FALSE;
    // The lines are cut once while the rule is tried at one word after the
    // other, and once for the verses after.
    const WordMorphophonemicRuleParse& parsed =
        CurrentRuleParse(CKeptRuleParses::Kind::WordMorphophonemic, WordMorphophonemicRuleParsed, ruleText,
                         [&](WordMorphophonemicRuleParse& made) {
                             // The result is kept and used for other words too, so whatever is
                             // filled in here may depend on the rule text only, not on the current
                             // word or position.
                             CString rest = ruleText;
                             for (int k = 1; k <= 10; ++k)
                                 made.Lines[k] = CutField(rest, u"\r\n");
                             // Ten lines are cut off one by one; the eleventh entry takes all the
                             // remaining text, further line breaks included.
                             made.Lines[11] = rest;
                             made.TurnedOff = made.Lines[1].Left(1) == u"0";
                             made.ExcludedWords = made.Lines[2].Left(1) == u".";
                             made.TriggerWords = made.ExcludedWords ? made.Lines[2].Mid(1) : made.Lines[2];
                             // An empty or non-numeric line reads as 0, which is the case where
                             // the environment word follows.
                             made.Location = _wtoi(made.Lines[4]);
                         });
    const CString (&line)[12] = parsed.Lines;
    const BOOL excludedWords = parsed.ExcludedWords;
    const CString& triggerWords = parsed.TriggerWords;
    const int location = parsed.Location;
    // Decides the side for everything below: when the environment follows, the affected word
    // changes at its end and the environment word at its start; otherwise the sides are swapped.
    const BOOL follows = location == 0;

    // The message is built by the caller before StepMode is looked at, so a costly text is better
    // guarded at the call, as the explanation of a failed string match is.
    auto step = [&](const auto& message) {
        if (!StepMode)
            return;
        StepMessage = message;
        ShowGrammarSpyStep(StepMessage, -1, 1, 0);
    };
    if (StepMode)
        TraceHighlight(position, TraceRed, TRUE);

    // 2-5.
    if (parsed.TurnedOff) {
        step(u"This rule is turned off so it won't be executed.");
        return FALSE;
    }
    // Set ahead of the feature test and not put back, so it stays set when the rule turns out not
    // to apply.
    UserDefinedCategory = line[10];
    if (!FeaturesMatch(CurrentCategory, PositionFeatures, line[3])) {
        step(u"This rule does NOT apply to this word because the rule's features DON'T MATCH the word's features." +
             MatchWordAgainstConstituent(CurrentCategory, PositionFeatures, line[3]));
        return FALSE;
    }
    if (StepMode) {
        const int described = CurrentCategory == 106 ? GetPhraseTypeForEntry() : CurrentCategory;
        step(u"Rule's features are: \r\n" + doc.DescribeFeatureCodes(described, line[3], CString()));
    }

    // 6-7. The word as shown, read where it stands unless it has marks to
    // take out (the rule is tried at every word of its category), or a step
    // is shown on the way.
    const CStringArray& targets = doc.TranslationTargetWords;
    // This view borrows the document's own text, and affected below borrows either that or
    // stripped. Neither may be read once the target word has been rewritten.
    const std::u16string_view standing = targets[position].view();
    CString stripped;
    bool marked = StepMode;
    bool question = false;
    for (const char16_t c : standing) {
        // The marks and "?" all come before the small letters.
        if (c > u']')
            continue;
        marked = marked || c == u'[' || c == u'+' || c == u']';
        question = question || c == u'?';
    }
    if (marked)
        stripped = StripMorphemeMarks(targets[position]);
    const std::u16string_view affected = marked ? stripped.view() : standing;
    // A word containing three question marks in a row is passed over without a step message; a
    // single "?" does not stop the rule.
    if (question && affected.find(u"???") != std::u16string_view::npos)
        return FALSE;
    if (affected.empty()) {
        step(u"This word has been deleted so this rule does NOT apply here.");
        return FALSE;
    }
    // An empty list sets no limit. That includes a line holding just ".", since the dot is cut off
    // before this test.
    if (!triggerWords.IsEmpty()) {
        const BOOL listed = MatchEnvironmentWord(triggerWords, position);
        if (excludedWords && listed) {
            step(u"This rule excludes specific target words, and this word highlighted in red is one of those "
                 u"excluded words.  Therefore this rule does NOT apply here.");
            return FALSE;
        }
        if (excludedWords)
            step(u"This rule excludes specific target words, but this word highlighted in red is not one of those "
                 u"excluded words.  Therefore this rule might apply here.");
        else if (listed)
            step(u"This rule applies to specific target words, and this word highlighted in red IS one of those "
                 u"words.  Therefore this rule might apply here.");
        else {
            step(u"This rule applies to specific target words, but this word highlighted in red is NOT one of those "
                 u"words.  Therefore this rule does NOT apply here.");
            return FALSE;
        }
    }

    const CString& input = line[6];
    const CString& output = line[7];
    // Both sides must end in "^" for the phonetic way; if only one does, the texts are compared
    // and inserted as plain strings.
    const BOOL byPhonetic = input.view().ends_with(u'^') && output.view().ends_with(u'^');
    CString reversedOutput;
    CString chosenOutput;
    int matchedLength = 0;
    int joinedTokens = 0;
    if (byPhonetic) {
        // 8.
        const CString reversedInput = ReversePhoneticSpecification(input);
        // Kept for the rewriting after the environment test. The phonetic way looks at this word
        // alone, so the matched length and the joined tokens stay 0.
        reversedOutput = ReversePhoneticSpecification(output);
        if (!MatchPhoneticSpecification(reversedInput, CString(affected), follows ? 1 : 0)) {
            step(u"The phonetic features of the characters in this word do not match the phonetic features of the "
                 u"characters in the rule's affected word so this rule does not apply to this word.");
            return FALSE;
        }
        step(u"The phonetic features of the characters in this word match the phonetic features of the characters "
             u"in the rule's affected word so this rule might apply to this word.");
    } else {
        // 9. Input strings in order; a short word is extended over hyphened
        // neighbours.
        // The strings are read in place; only a word extended over its
        // neighbours is a text of its own.
        int matchedPlace = 0;
        std::u16string_view lastTried;
        std::u16string_view lastWord;
        std::u16string_view lastEdge;
        // Declared outside the loop because word, lastWord and lastEdge may point into it, and the
        // last two are read after the loop for the message.
        CString joinedWord;
        std::u16string_view list = input.view();
        // The first string that fits wins, so in "s|es" the second is never reached for a word in
        // -es. An empty input still gets one pass: it matches with length 0, and the output is
        // simply added at the edge. An empty item after a final "|" is not tried.
        for (int place = 1; !list.empty() || place == 1; ++place) {
            const std::size_t bar = list.find(u'|');
            const std::u16string_view s = list.substr(0, bar);
            list = bar == std::u16string_view::npos ? std::u16string_view() : list.substr(bar + 1);
            const std::size_t n = s.size();
            std::u16string_view word = affected;
            int joined = 0;
            // Neighbours are joined on the side away from the environment, only while the word is
            // shorter than the string and only across a hyphen at the join. Each string starts
            // again from the word alone.
            for (int t = position + (follows ? -1 : 1); word.size() < n && t >= 0 && t < WordCount;
                 t += follows ? -1 : 1) {
                const std::u16string_view neighbour = targets[t].view();
                // The longer text is built apart because word may already be a view into
                // joinedWord, which is replaced only after the copy is complete.
                CString extended;
                if (follows && neighbour.ends_with(u'-')) {
                    extended.str().assign(neighbour.substr(0, neighbour.size() - 1));
                    extended.str().append(word);
                } else if (!follows && neighbour.starts_with(u'-')) {
                    extended.str().assign(word);
                    extended.str().append(neighbour.substr(1));
                } else {
                    break;
                }
                joinedWord = StripMorphemeMarks(std::move(extended));
                word = joinedWord.view();
                ++joined;
            }
            // Limits the edge to what the word has, so that substr stays in range for a word that
            // is still too short.
            const std::size_t shown = std::min(n, word.size());
            const std::u16string_view edge = follows ? word.substr(word.size() - shown) : word.substr(0, shown);
            lastTried = s;
            lastWord = word;
            lastEdge = edge;
            if (word.size() >= n && edge == s) {
                matchedPlace = place;
                matchedLength = static_cast<int>(n);
                joinedTokens = joined;
                break;
            }
            if (list.empty())
                break;
        }
        if (matchedPlace == 0) {
            // The explanation is for Grammar Spy's steps only: a run without
            // them does not build it for every word a rule passes over.
            if (!StepMode)
                return FALSE;
            const CString lastTriedText(lastTried), lastWordText(lastWord), lastEdgeText(lastEdge);
            CString message;
            message.Format(follows ? u"The word being examined is %s, the characters at the end of this word are %s, but "
                                     u"those characters do not match the characters specified in this rule which are "
                                     u"%s, so this rule doesn't apply here."
                                   : u"The word being examined is %s, the characters at the beginning of this word are "
                                     u"%s, but those characters do not match the characters specified in this rule "
                                     u"which are %s, so this rule doesn't apply here.",
                           (LPCTSTR)lastWordText, (LPCTSTR)lastEdgeText, (LPCTSTR)lastTriedText);
            step(message);
            return FALSE;
        }
        // Outputs pair with inputs by place: with "p|t" and "b|d", "hat" before its environment
        // matches place 2 and becomes "had". An output without "|" serves every input, and a list
        // too short for the place gives an empty output, which deletes the matched edge.
        chosenOutput = output.Find(u'|') >= 0 ? ListItem(output, matchedPlace) : output;
    }

    // 10-12.
    step(u"This word satisfies the specifications of this rule.  Now ready to check the environment.");
    WordMorphophonemicEnvironment environment;
    if (!MatchWordMorphophonemicEnvironment(location, line[5], line[8], line[9], line[11], position, environment))
        return FALSE;
    step(u"This rule APPLIES to this word highlighted in red.");

    // 13. The affected word.
    CString& target = doc.TranslationTargetWords[position];
    // Taken before any change, since both the count for the joined neighbours and the history
    // entry need the old form.
    const CString oldForm = StripMorphemeMarks(target);
    CString newForm;
    if (byPhonetic) {
        // The side argument here is 0 for the end of the word and 1 for its start, the opposite of
        // the one passed to the phonetic match above.
        newForm = follows ? ApplyMorphophonemicChanges(0, target, ReversePhoneticSpecification(reversedOutput))
                          : ApplyMorphophonemicChanges(1, target, reversedOutput);
    } else {
        CString o = chosenOutput;
        // A single input with several outputs lets the environment choose: if its second string
        // matched, the second output is used. Without a matched place the first output, picked
        // earlier, stands.
        if (input.Find(u'|') < 0 && output.Find(u'|') >= 0 && !environment.ByPhonetic && environment.MatchedPlace > 0)
            o = ListItem(output, environment.MatchedPlace);
        newForm = ReplaceWordEdge(target, matchedLength, o, follows);
        // Joined neighbours lose only the characters the match took from them.
        TrimJoinedTokens(position + (follows ? -1 : 1), joinedTokens, follows ? -1 : 1,
                         matchedLength - oldForm.GetLength());
    }
    const int env = environment.Token;
    if (environment.Changes && !environment.ByPhonetic && env >= 0) {
        // The environment word has to be measured while it is still unchanged; its joined tokens
        // lie beyond it, away from the affected word, and lose only what the match took past its
        // own length.
        const CString envWord = StripMorphemeMarks(doc.TranslationTargetWords[env]);
        TrimJoinedTokens(env + (follows ? 1 : -1), environment.JoinedTokens, follows ? 1 : -1,
                         environment.ReplacedLength - envWord.GetLength());
    }
    target = newForm;
    doc.TranslationHistory[position] += oldForm + u"@" + StripMorphemeMarks(newForm) + HistorySignature;

    // 14. The environment word.
    if (!environment.Changes || env < 0)
        return TRUE;
    if (StepMode) {
        ShowMorphophonemicPair(position, env);
        step(follows ? u"This rule also affects the following word that's highlighted in blue so now ready to change that "
                       u"word."
                     : u"This rule also affects the preceding word that's highlighted in blue so now ready to change that "
                       u"word.");
        TraceHighlight(env, TraceNone, TRUE);
    }
    // The environment word changes at the edge facing the affected word, hence the flags opposite
    // to those used for the affected word.
    CString& envTarget = doc.TranslationTargetWords[env];
    const CString envOld = StripMorphemeMarks(envTarget);
    const CString envNew = environment.ByPhonetic
                               ? ApplyMorphophonemicChanges(follows ? 1 : 0, envTarget, environment.NewCells)
                               : ReplaceWordEdge(envTarget, environment.ReplacedLength, environment.Output, !follows);
    envTarget = envNew;
    doc.TranslationHistory[env] += envOld + u"@" + StripMorphemeMarks(envNew) + HistorySignature;

    // 15. A word emptied by the change gives its gloss to the other.
    if (doc.ShowTargetGlosses) {
        CString& affectedGloss = doc.TranslationTargetGlosses[position];
        CString& envGloss = doc.TranslationTargetGlosses[env];
        // Glosses are joined in the order the words stand: with "not" on the affected word and
        // "can" on a following one, the survivor gets "not.can". If both words are empty, the
        // environment word receives the gloss. A word that still holds marks does not count as
        // empty here.
        if (target.IsEmpty()) {
            envGloss = follows ? affectedGloss + u"." + envGloss : envGloss + u"." + affectedGloss;
            affectedGloss.Empty();
        } else if (envTarget.IsEmpty()) {
            affectedGloss = follows ? affectedGloss + u"." + envGloss : envGloss + u"." + affectedGloss;
            envGloss.Empty();
        }
    }

    // 16.
    if (StepMode) {
        if (Window) {
            Window->RedisplayStructure(WordCount);
            Window->SetTracedRuleType(5);
            Window->ClearStructureGrid();
        }
        step(follows ? u"The following word that's highlighted in blue has now been changed."
                     : u"The preceding word that's highlighted in blue has now been changed.");
        TraceHighlight(env, TraceNone, TRUE);
    }
    return TRUE;
}
