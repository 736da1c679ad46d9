// The environment word of a word morphophonemic rule: found next to the
// affected word and tested against the environment half of the rule.
#include "generator/ExecuteRules.h"

// Decides whether the word beside an affected word lets a word morphophonemic rule apply. One test
// checks a single position against a comma-separated word list. The larger one finds the neighbour
// on the side the rule names and puts it through word list, excluded tags, category and features,
// and at last its characters, where the first failed test ends the work. What matched goes into a
// result record: the token, the output chosen and the length to replace. In step mode the same
// path pauses with messages and keeps the affected word red and the environment word blue.
BOOL CExecuteRules::MatchEnvironmentWord(CString words, int position)
{
    const CQM1Doc& doc = *Document;
    if (position < 0 || position >= WordCount)
        return FALSE;
    const CString& label = doc.TranslationFeatures[position];
    const BOOL hasCategory = GetLabelCategory(label) != 0;
    const int entry = doc.TranslationEntryIndexes[position];
    CString target = doc.TranslationTargetWords[position];
    // A bracketed tag is cut off before comparing, but a final hyphen after it is kept because it
    // belongs to the form: "ka[x]-" becomes "ka-", and "ka[x]" becomes "ka".
    const int bracket = target.Find(u'[');
    if (bracket >= 0) {
        const BOOL hyphen = target.Right(1) == u"-";
        target = target.Left(bracket) + (hyphen ? u"-" : u"");
    }
    // A verse label names its category by the project's abbreviation, not
    // by a rule's two-letter prefix ("Adj-" as well as "A-").
    const CString id = hasCategory && entry >= 0 ? GetTargetEntryIDByLabel(label, entry) : CString();
    // Items are compared exactly as written, without trimming, so a space after a comma is part of
    // the next item. Empty items match nothing.
    CString rest = words;
    while (!rest.IsEmpty()) {
        const int comma = rest.Find(u',');
        CString item = comma < 0 ? rest : rest.Left(comma);
        rest = comma < 0 ? CString() : rest.Mid(comma + 1);
        // A word with a category is compared by entry ID alone and its text is not tried. With a
        // negative entry index there is no ID, so no item can match.
        if (hasCategory) {
            if (entry >= 0 && !item.IsEmpty() && item == id)
                return TRUE;
            continue;
        }
        // Items for words without a category may carry a note in parentheses, which is dropped
        // before the text is compared: "la (past)" is tested as "la".
        const int note = item.Find(u" (");
        if (note >= 0)
            item = item.Left(note);
        if (!item.IsEmpty() && item == target)
            return TRUE;
    }
    return FALSE;
}

// Shows the affected word in red and one environment token in blue, then redraws the structure.
// The caller removes or replaces these highlights itself; without a window nothing happens.
void CExecuteRules::ShowMorphophonemicPair(int affected, int token)
{
    if (!Window)
        return;
    TraceHighlight(affected, TraceRed, TRUE);
    TraceHighlight(token, TraceBlue, TRUE);
    Window->RedisplayStructure(WordCount);
    Window->SetTracedRuleType(5);
    Window->ClearStructureGrid();
}

// Tests the neighbour of the word at position; location 0 means the following word, any other
// value the preceding one. The tests run in a fixed order and return FALSE at the first failure,
// so a caller should rely on the details in result only when TRUE comes back.
BOOL CExecuteRules::MatchWordMorphophonemicEnvironment(int location, CString phonetic, CString words,
                                                       CString morphemes, CString features, int position,
                                                       WordMorphophonemicEnvironment& result)
{
    const CQM1Doc& doc = *Document;
    // The record is reset first, so that a caller reusing it does not see the token or output of
    // an earlier attempt.
    result = WordMorphophonemicEnvironment();
    const BOOL follows = location == 0;
    // Outside step mode this does nothing, which lets the tests below report each decision without
    // checking the mode themselves.
    auto step = [&](const auto& message) {
        if (!StepMode)
            return;
        StepMessage = message;
        ShowGrammarSpyStep(StepMessage, -1, 1, 0);
    };
    auto clear = [&](int token) {
        if (StepMode)
            TraceHighlight(token, TraceNone, TRUE);
    };

    // 1. The nearest word.
    int env = FindNeighbouringWord(position, location != 0);
    // -1 is a clause boundary; 0, the verse's edge, counts the same.
    if (env <= 0) {
        step(follows ? u"This rule does NOT apply to this word highlighted in red because the next word is a clause "
                       u"boundary."
                     : u"This rule does NOT apply to this word highlighted in red because the preceding word is a "
                       u"clause boundary.");
        return FALSE;
    }
    result.Token = env;
    // The first character of the specification selects the kind of test: "0" means phonetic cells,
    // anything else means strings of characters. The remainder is read in the form that belongs to
    // that kind.
    const CString mode = phonetic.Left(1);
    result.ByPhonetic = mode == u"0";
    const CString specification = phonetic.Mid(1);

    // 2.
    if (StepMode) {
        ShowMorphophonemicPair(position, env);
        if (follows)
            step(result.ByPhonetic ? u"Ready to check the phonetic features of the characters at the beginning of this "
                                     u"word that's highlighted in blue."
                                   : u"Ready to check the characters at the beginning of this word that's highlighted "
                                     u"in blue.");
        else
            step(result.ByPhonetic ? u"Ready to check the phonetic features of the characters at the end of this word "
                                     u"that's highlighted in blue."
                                   : u"Ready to check the characters at the end of this word that's highlighted in "
                                     u"blue.");
        clear(env);
    }

    // 3. The environment word list: a category digit and an EntryID per item.
    if (!words.IsEmpty()) {
        // A leading period turns the list into one of excluded words. In ".112,25" the items are
        // category 1 with ID "12" and category 2 with ID "5", and finding either one stops the
        // rule.
        const BOOL excluded = words.Left(1) == u".";
        CString rest = excluded ? words.Mid(1) : words;
        const CString& label = doc.TranslationFeatures[env];
        const int category = GetLabelCategory(label);
        const CString id = GetTargetEntryIDByLabel(label, doc.TranslationEntryIndexes[env]);
        BOOL listed = FALSE;
        while (!rest.IsEmpty() && !listed) {
            const int comma = rest.Find(u',');
            const CString item = comma < 0 ? rest : rest.Left(comma);
            rest = comma < 0 ? CString() : rest.Mid(comma + 1);
            // The category is a single digit, and the ID after it is compared as text, so "012"
            // and "12" are different IDs.
            if (!item.IsEmpty() && _wtoi(item.Left(1)) == category && item.Mid(1) == id)
                listed = TRUE;
        }
        if (excluded && listed) {
            step(u"This rule doesn't apply to the word highlighted in red because this environment word that's "
                 u"highlighted in blue is one of the rule's excluded words.");
            return FALSE;
        }
        // Being listed is not yet a match: the word must still pass the tag, feature and character
        // tests below. An excluded list that does not hold the word also just falls through,
        // without a message.
        if (!excluded && listed)
            step(u"This rule applies to the word highlighted in red because this environment word that's highlighted "
                 u"in blue is one of the rule's included words.");
        if (!excluded && !listed) {
            step(u"This rule applies only when certain environment words are present, and none of those words are "
                 u"here.  Therefore this rule does NOT apply here.");
            return FALSE;
        }
    }

    // 4. Excluded morpheme tags.
    if (!morphemes.IsEmpty()) {
        const CString& label = doc.TranslationFeatures[env];
        CString rest = morphemes;
        while (!rest.IsEmpty()) {
            const CString item = CutField(rest, u"|");
            // A tag excludes the word only when it equals the whole label, not just a part of it.
            if (item == label) {
                step(u"This rule doesn't apply to the word highlighted in red because this environment word that's "
                     u"highlighted in blue MATCHES one of the rule's excluded morphemes.");
                return FALSE;
            }
        }
    }

    // 5. Category and features.
    if (!features.IsEmpty()) {
        // The blue highlight was cleared after the opening step, so it is put back before each
        // message that refers to it.
        auto blueStep = [&](const CString& message) {
            if (StepMode)
                TraceHighlight(env, TraceBlue, TRUE);
            step(message);
        };
        blueStep(u"Now ready to check the features of the word that's highlighted in blue.");
        const CString& label = doc.TranslationFeatures[env];
        const CString wrongCategory = u"This rule does NOT apply to the word highlighted in red because this "
                                      u"environment word that's highlighted in blue isn't in the specified syntactic "
                                      u"category.";
        // With a leading "&" the rule names one exact label, optionally after a description:
        // "&Plural - X-AB" requires the label "X-AB". Nothing is compared feature by feature in
        // this form.
        if (features.Left(1) == u"&") {
            CString wanted = features.Mid(1);
            const int dash = wanted.Find(u" - ");
            if (dash >= 0)
                wanted = wanted.Mid(dash + 3);
            if (wanted != label) {
                blueStep(wrongCategory);
                return FALSE;
            }
        } else {
            // Otherwise the text is a category number, a dash and a feature pattern: "2-AB" gives
            // category 2 and pattern "AB". Without a dash the pattern is empty.
            const int dash = features.Find(u'-');
            const int category = _wtoi(dash < 0 ? features : features.Left(dash));
            const CString pattern = dash < 0 ? CString() : features.Mid(dash + 1);
            if (category != GetLabelCategory(label)) {
                blueStep(wrongCategory);
                return FALSE;
            }
            // The word's own prefix: a word a rule added carries a long one
            // ("Adj-") where the project abbreviates with one letter.
            int prefix = label.Find(u'-') + 1;
            // The characters just after the dash are not part of the compared features: two are
            // skipped below category 9, and a third for categories 1 and 7. With the dash at index
            // 1, the features start at index 4 for category 2 and at 5 for category 1.
            // GetWordFeatures skips the same characters.
            if (category < 9)
                prefix += 2;
            if (category == 1 || category == 7)
                prefix += 1;
            auto afterDash = [&](int token) {
                if (token < 0)
                    return CString();
                const CString& l = doc.TranslationFeatures[token];
                const int d = l.Find(u'-');
                return d < 0 ? CString() : l.Mid(d + 1);
            };
            // The pattern can also ask about the surroundings, so the word's features are followed
            // by those of the enclosing phrase and of the enclosing clause. A missing opener gives
            // an empty part, but both carets stay and the parts keep their places.
            const CString actual =
                label.Mid(prefix) + u"^" + afterDash(FindEmbeddingStart(env)) + u"^" + afterDash(FindPhraseOrClauseStart(env));
            if (!FeaturesMatch(category, actual, pattern)) {
                blueStep(u"This rule does NOT apply to the word highlighted in red because this environment word "
                         u"that's highlighted in blue doesn't have the specified features.");
                return FALSE;
            }
            blueStep(u"This rule might apply to the word highlighted in red because this environment word that's "
                     u"highlighted in blue has the specified features.");
        }
    }

    BOOL matched = FALSE;
    if (result.ByPhonetic) {
        // 6. Five current cells, then five new ones.
        CString current;
        CString rest = specification;
        // Missing cells are filled in as empty, so current ends up with exactly five carets, which
        // the count below depends on. "a^b^^^^x^^^^" gives current "a^b^^^^" and leaves "x^^^^" as
        // the new cells.
        for (int k = 0; k < 5; ++k) {
            const int caret = rest.Find(u'^');
            current += (caret < 0 ? rest : rest.Left(caret)) + u"^";
            rest = caret < 0 ? CString() : rest.Mid(caret + 1);
        }
        result.NewCells = rest;
        // New cells made up only of commas and carets ask for no change.
        for (int i = 0; i < rest.GetLength(); ++i)
            if (rest[i] != u',' && rest[i] != u'^')
                result.Changes = TRUE;
        // The number of the last current cell that holds anything.
        int lastCell = 0;
        // An empty cell before a filled one still takes up a character: "a^^b^^^" needs three
        // characters, so lastCell is 3.
        CString cells = current;
        for (int k = 1; k <= 5; ++k) {
            const int caret = cells.Find(u'^');
            const CString cell = cells.Left(caret);
            cells = cells.Mid(caret + 1);
            if (!cell.IsEmpty())
                lastCell = k;
        }
        CString word = StripMorphemeMarks(doc.TranslationTargetWords[env]);
        auto farHyphen = [&] { return follows ? word.Right(1) == u"-" : word.Left(1) == u"-"; };
        // The hyphen is not counted as a character, hence the minus one. With lastCell 3, "ka-"
        // offers only two characters, so a following "tu" is joined to make "katu". A word without
        // a hyphen on its far side is not extended, however short it is.
        while (farHyphen() && lastCell > word.GetLength() - 1) {
            const int next = FindNeighbouringWord(env, location != 0);
            if (next <= 0) {
                step(u"This rule doesn't apply to this word highlighted in red because the rule specifies more "
                     u"characters than are in this word that's highlighted in blue.");
                return FALSE;
            }
            // The search goes on from the word just added, and the result then names that outer
            // word rather than the nearest one.
            env = next;
            result.Token = env;
            if (StepMode) {
                ShowMorphophonemicPair(position, env);
                step(u"This rule specifies more characters than are in this word that's highlighted in blue so now "
                     u"including this second word highlighted in blue in the environment also.");
            }
            const CString joined = StripMorphemeMarks(doc.TranslationTargetWords[env]);
            word = follows ? word.Left(word.GetLength() - 1) + joined : joined + word.Mid(1);
        }
        matched = MatchPhoneticSpecification(current, word, location) != 0;
    } else {
        // 7. Strings of characters.
        CString inputs = specification;
        CString outputs;
        // A caret separates the inputs from the outputs, and its presence alone marks the rule as
        // making a change, even when the output is empty.
        const int caret = specification.Find(u'^');
        if (caret >= 0) {
            inputs = specification.Left(caret);
            outputs = specification.Mid(caret + 1);
            result.Changes = TRUE;
        }
        // Without inputs, any environment word that passed the earlier tests matches, and the
        // whole output text is taken as it stands.
        if (inputs.IsEmpty()) {
            matched = TRUE;
            result.Output = outputs;
        }
        CString rest = inputs;
        // Alternatives are tried in written order and the first match wins. The place counts from
        // 1 because it later picks the corresponding output.
        for (int place = 1; !rest.IsEmpty() && !matched; ++place) {
            const CString written = CutField(rest, u"|");
            step(u"Now checking '" + written + u"' to see if it matches this environment word.");
            CString string = written;
            BOOL wholeWord = FALSE;
            // A "#" at the far edge demands that the string be the whole word: for a following
            // word "ka#" accepts "ka" but not "kat". It is taken off here, so n counts real
            // characters only.
            if (follows && string.Right(1) == u"#") {
                string = string.Left(string.GetLength() - 1);
                wholeWord = TRUE;
            } else if (!follows && string.Left(1) == u"#") {
                string = string.Mid(1);
                wholeWord = TRUE;
            }
            const int n = string.GetLength();
            CString word = StripMorphemeMarks(doc.TranslationTargetWords[env]);
            int joined = 0;
            int next = env + (follows ? 1 : -1);
            BOOL decided = FALSE;
            BOOL ok = FALSE;
            // The word is extended only while it is shorter than the string. A "#" still inside
            // the string is also handled here; a word of length n or more could not equal the
            // shorter near part.
            while (!decided && word.GetLength() < n) {
                const int boundary = string.Find(u'#');
                if (boundary >= 0) {
                    // The near part is the whole word; the far part stands at
                    // the facing edge of the next word further out.
                    const CString nearPart = follows ? string.Left(boundary) : string.Mid(boundary + 1);
                    const CString farPart = follows ? string.Mid(boundary + 1) : string.Left(boundary);
                    decided = TRUE;
                    // For a following word, "ka#t" needs the nearest word to be exactly "ka" and
                    // the next one to begin with "t". For a preceding word the sides are mirrored:
                    // "t#ka" needs "ka" with a word ending in "t" before it.
                    if (nearPart != word)
                        break;
                    int extra = next;
                    // Tokens with a blank target, such as those that produce no text, are passed
                    // over to reach the next real word. Running off either end of the verse leaves
                    // the string unmatched.
                    while (extra >= 0 && extra < WordCount) {
                        CString t = doc.TranslationTargetWords[extra];
                        t.Trim();
                        if (!t.IsEmpty())
                            break;
                        extra += follows ? 1 : -1;
                    }
                    if (extra < 0 || extra >= WordCount)
                        break;
                    if (StepMode) {
                        ShowMorphophonemicPair(position, extra);
                        step(u"This rule specifies an additional word in the environment, so now including this "
                             u"additional word highlighted in blue.");
                    }
                    const CString other = StripMorphemeMarks(doc.TranslationTargetWords[extra]);
                    ok = follows ? other.Left(farPart.GetLength()) == farPart : other.Right(farPart.GetLength()) == farPart;
                    if (ok) {
                        // Only the environment word itself is changed.
                        result.ReplacedLength = nearPart.GetLength();
                        result.InnerBoundary = TRUE;
                    }
                    break;
                }
                if (next < 0 || next >= WordCount)
                    break;
                const CString& token = doc.TranslationTargetWords[next];
                // Neighbouring tokens count as one word only where a hyphen stands at the edge
                // between them; without one the extension stops.
                const BOOL meet = follows ? (token.Left(1) == u"-" || word.Right(1) == u"-")
                                          : (token.Right(1) == u"-" || word.Left(1) == u"-");
                if (!meet)
                    break;
                if (StepMode) {
                    ShowMorphophonemicPair(position, next);
                    step(u"This rule specifies more characters than are in this word that's highlighted in blue so now "
                         u"including this additional word highlighted in blue in the environment also.");
                }
                if (follows) {
                    word += token;
                } else if (token.Right(1) == u"-") {
                    word = token.Left(token.GetLength() - 1) + word;
                } else {
                    word = token + word.Mid(1);
                }
                // The added token was taken with its marks, so the joined word is cleaned again
                // before its length is compared with n.
                word = StripMorphemeMarks(word);
                ++joined;
                next += follows ? 1 : -1;
            }
            if (!decided) {
                // A plain string has to fit only the edge facing the affected word: the beginning
                // of a following word, or the end of a preceding one.
                if (wholeWord)
                    ok = word == string;
                else
                    ok = follows ? word.Left(n) == string : (word.GetLength() >= n && word.Right(n) == string);
                if (ok && word.GetLength() < n)
                    ok = FALSE;
                if (ok)
                    result.ReplacedLength = n;
            }
            if (ok) {
                matched = TRUE;
                result.MatchedPlace = place;
                // In the string test result.Token stays on the nearest word, and this count tells
                // how many further tokens the match drew in. Across a word boundary it is 0, since
                // the second word is only looked at.
                result.JoinedTokens = decided ? 0 : joined;
                // A list of outputs pairs with the inputs by place: with "x|y" the second input
                // gives "y" and a third would give an empty output. A single output without "|"
                // serves every input.
                if (outputs.Find(u'|') >= 0) {
                    CString list = outputs;
                    for (int k = 1; k <= place; ++k) {
                        const int b = list.Find(u'|');
                        result.Output = b < 0 ? list : list.Left(b);
                        list = b < 0 ? CString() : list.Mid(b + 1);
                    }
                } else {
                    result.Output = outputs;
                }
            }
        }
    }
    // 8.
    if (StepMode)
        TraceHighlight(result.Token, TraceBlue, TRUE);
    step(matched ? u"This word highlighted in blue MATCHES the specifications in the rule's environment so this rule "
                   u"does apply here."
                 : u"This word highlighted in blue did NOT match the specifications in the rule's environment.  "
                   u"Therefore this rule doesn't apply here.");
    result.Matched = matched;
    return matched;
}
