// New words, phrases and clauses that an output structure inserts.
#include "generator/ExecuteRules.h"

#include "docshared/TesselUtils.h"

namespace {

// A participant slot as a label writes it: 1-9, then "A" for 10 to "Z" for 35.
char16_t NounSlotCharacter(int slot)
{
    // Slot 12 gives "C". Slots above 35 would run past "Z", so callers must stay within 1 to 35.
    return slot <= 9 ? static_cast<char16_t>(u'0' + slot) : static_cast<char16_t>(u'A' + slot - 10);
}

// Inverse of NounSlotCharacter. "0", "." and other characters give 0, which callers take as no
// participant.
int NounSlotOfCharacter(char16_t c)
{
    if (c >= u'1' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'Z')
        return c - u'A' + 10;
    return 0;
}

// The character at `offset` after a label's "-"; 0 when the label is shorter.
char16_t LabelCharacterAfterDash(const CString& label, int offset)
{
    // Offset 1 is the first character after the dash. A label without a dash also gives 0, which
    // equals none of the letters callers compare with.
    const int dash = label.Find(u'-');
    if (dash < 0 || dash + offset >= label.GetLength())
        return 0;
    return label[dash + offset];
}

// A label without a dash, or too short for the offset, stays as it is; labels are never lengthened
// here.
void SetLabelCharacterAfterDash(CString& label, int offset, char16_t c)
{
    const int dash = label.Find(u'-');
    if (dash >= 0 && dash + offset < label.GetLength())
        label.SetAt(dash + offset, c);
}

}  // namespace

// Turns a rule's comma-separated feature pattern into a fixed-width label with one character per
// feature, so that features can be read by offset. An unknown prefix gives an empty label.
CString CExecuteRules::BuildFeatureLabel(CString pattern)
{
    const int category = CategoryFromFeaturePrefix(pattern);
    if (category == 0)
        return CString();
    // Categories from 9 up get no sense characters, so their first feature directly follows the
    // abbreviation. A noun has three characters before its features: sense digit, sense letter and
    // List pointer.
    CString label = Document->GetCategoryAbbreviation(category);
    // Sense digit and letter, and for nouns and pronouns the List pointer.
    if (category == 7)
        label += u"..0";
    else if (category < 9)
        label += category == 1 ? u"100" : u"10";
    const int count = Document->GetFeatureCount(category, FALSE, CString());
    // Values start at position 2 of the pattern. With "S,,D" there and four features, the label
    // gains "S.D.": an empty field and a missing one both become ".", and longer values keep their
    // first character.
    int at = 2;
    for (int i = 0; i < count; ++i) {
        if (at > pattern.GetLength()) {
            label += u".";
            continue;
        }
        int comma = pattern.Find(u',', at);
        if (comma < 0)
            comma = pattern.GetLength();
        label += comma > at ? CString(pattern[at]) : CString(u".");
        at = comma + 1;
    }
    return label;
}

// Returns how many tokens went into the verse, 0 when refused, so the caller can step past them.
// All refusals come before the first insertion, so a 0 leaves the verse's words untouched. After
// that the order matters: the token is inserted, its target entry looked up, its label completed,
// and lastly any period and closing bracket are added behind it.
int CExecuteRules::InsertOutputWord(int entry, int position, CString historyLabel)
{
    CQM1Doc& doc = *Document;
    // A position equal to WordCount is valid and appends the word at the end.
    if (entry < 0 || entry >= StructureCapacity || position < 0 || position > WordCount)
        return 0;
    const CString sourceWord = OutputSourceWords[entry];
    CString features = OutputFeatures[entry];
    const CString code = OutputTargetWords[entry];
    const int category = CategoryFromFeaturePrefix(features);

    // Adpositions of theta grid adjustments go only where the Grammar
    // settings allow.
    if (category == 5 && CurrentRuleType == 12) {
        CString refusal;
        BOOL decline = FALSE;
        const int setting = doc.GetIntProperty(2);
        // The phrase around the insertion place is sought from the word before it. At position 0
        // there is none, and neither setting below can refuse the word.
        const int holder = position > 0 ? FindEmbeddingStart(position - 1) : -1;
        if ((setting == 0 || setting == 1) && holder >= 0) {
            const char16_t sequence = LabelCharacterAfterDash(doc.TranslationFeatures[holder], 1);
            // Setting 1 admits the last NP of a sequence, setting 0 the first. "C" is refused
            // under both, and a letter other than these passes.
            const BOOL misplaced = setting == 1 ? (sequence == u'F' || sequence == u'C')
                                                : (sequence == u'L' || sequence == u'C');
            if (misplaced) {
                BOOL allowed = FALSE;
                // The rule can override the setting by naming the sequence letter in the first
                // feature of its own phrase: "FC" there admits an NP marked F or C.
                const int opener = FindEnclosingPhraseOpen(entry, FALSE);
                if (opener > 0) {
                    CString text = OutputFeatures[opener];
                    text = text.Mid(text.Find(u'-') + 1);
                    const int comma = text.Find(u',');
                    if (comma > 0)
                        text = text.Left(comma);
                    allowed = sequence != 0 && text.Find(sequence) >= 0;
                }
                if (!allowed) {
                    decline = TRUE;
                    refusal = setting == 1
                                  ? u"In the Grammar tab of the Setup dialog, you specified that adpositions are to be "
                                    u"inserted into only the last NP in a sequence.  This NP with the word highlighted "
                                    u"in violet is not the last of a sequence, so the adposition that is highlighted in "
                                    u"red in the rule will not be inserted here."
                                  : u"In the Grammar tab of the Setup dialog, you specified that adpositions are to be "
                                    u"inserted into only the first NP in a sequence.  This NP with the word highlighted "
                                    u"in violet is not the first of a sequence, so the adposition that is highlighted "
                                    u"in red in the rule will not be inserted here.";
                }
            }
        }
        if (!decline && doc.ThetaGridAdpositionInsertionIntoNPRel && holder >= 0 &&
            LabelCharacterAfterDash(doc.TranslationFeatures[holder], 5) == u'Y') {
            const int opener = FindEnclosingPhraseOpen(entry, FALSE);
            // Without an enclosing phrase in the rule, the word is left out with no step message.
            if (opener < 1)
                return 0;
            CString text = OutputFeatures[opener];
            text = text.Mid(text.Find(u'-') + 1);
            // Four commas are skipped to reach the fifth feature, the one read at offset 5 of the
            // phrase's label. In "S,,D,,Y" start goes 2, 3, 5, 6 and finds "Y"; with fewer commas
            // start is -1 and the word is declined.
            int start = 0;
            for (int skipped = 0; skipped < 4 && start >= 0; ++skipped) {
                const int comma = text.Find(u',', start);
                start = comma < 0 ? -1 : comma + 1;
            }
            if (start < 0 || text.Mid(start, 1) != u"Y") {
                decline = TRUE;
                refusal = u"In the Grammar tab of the Setup dialog, you specified that adpositions are not to be "
                          u"inserted into NP-Relativized unless the rule explicity marks the NP as relativized.  This "
                          u"NP with the word highlighted in violet is relativized, but this rule does not specify "
                          u"'Relativized'.  Therefore the adposition that is highlighted in red in the rule will not be "
                          u"inserted here.";
            }
        }
        if (decline) {
            if (StepMode) {
                OutputMarkWords(position, 1, TraceViolet);
                OutputStep(refusal, entry, 0);
                // StepMode is tested again after OutputStep, so the highlight is changed only if
                // stepping is still on.
                if (StepMode)
                    TraceHighlight(position, TraceNone, TRUE);
            }
            return 0;
        }
    }

    // The whole entry fits into the verse, or nothing of it goes in.
    const int tokens = sourceWord == u"{" ? 3 : (sourceWord == u"(" || sourceWord == u"[") ? 2 : 1;
    // The token count must match what the end of this method inserts: "{" brings a period and "}",
    // while "(" and "[" bring their closing partner.
    if (!HasRoomFor(tokens))
        return 0;

    // Opens one place at q and shifts the position lists with it. The two calls belong together,
    // or stored positions behind q would name the wrong words.
    auto insertToken = [&](int q) {
        InsertTokens(q, 1);
        ShiftPositionLists(q, 1);
        doc.TranslationHistory[q] = u"inserted by" + historyLabel;
        doc.TranslationEntryIndexes[q] = -1;
        doc.TraceWordColors[q] = 0;
    };
    // This comes before the target lookup, which is why ChooseConditionalTarget is called with
    // shift TRUE and this position.
    insertToken(position);
    int result = 1;

    const BOOL bracket = sourceWord == u"{" || sourceWord == u"}" || sourceWord == u"[" || sourceWord == u"]" ||
                         sourceWord == u"(" || sourceWord == u")";
    CString token;
    if (bracket)
        token = sourceWord;
    else if (code == u"-3")
        token = sourceWord.Mid(1);
    else if (OutputEntryFlag(entry) == 2) {
        // Drops the first character and everything from the first comma on.
        const int comma = sourceWord.Find(u',');
        token = (comma < 0 ? sourceWord : sourceWord.Left(comma)).Mid(1);
    } else
        token = u"---";
    doc.TranslationSourceWords[position] = token;

    CString target, gloss, suffix, label;
    int index = -1;
    // Code -4 carries its own target text in the features, behind "~!~". From "X~!~casa (house)"
    // come the target "casa", the gloss "house" and the features "X", which become the label
    // unchanged; no lexicon lookup is made.
    if (code == u"-4") {
        const int carried = features.Find(u"~!~");
        target = carried >= 0 ? features.Mid(carried + 3) : CString();
        const int open = target.Find(u" (");
        if (open >= 0) {
            gloss = target.Mid(open + 2);
            // The last character, the closing parenthesis, is cut without being checked.
            gloss = gloss.Left(gloss.GetLength() - 1);
            target = target.Left(open);
        }
        index = -4;
        if (carried >= 0)
            features = features.Left(carried);
        label = features;
    } else {
        // Other categories have no lexicon entry here: index stays -1, target and gloss stay
        // empty, and they get just a label.
        if (category >= 1 && category <= 8) {
            if (code.Find(u'^') >= 0) {
                index = FindTargetEntryByID(category, ChooseConditionalTarget(code, TRUE, position));
            } else {
                index = _wtoi(code);
                // A negative code names no entry, so the lexicon is searched by concept and sense
                // instead. "%Bhouse,2" loses its "%", gives column 2 from "B" ('B' - 64), and
                // leaves the word "house".
                if (index < 0) {
                    CString word = sourceWord;
                    if (word.Left(1) == u"%" || word.Left(1) == u"&" || word.Left(1) == u"*")
                        word = word.Mid(1);
                    const int column = word.IsEmpty() ? 0 : word[0] - 64;
                    word = word.Mid(1);
                    const int comma = word.Find(u',');
                    if (comma >= 0)
                        word = word.Left(comma);
                    CTesselUtils utils;
                    index = utils.GetLexiconEntryNumber(word, category, column, &doc);
                }
            }
            target = GetWordTargetPartByLabel(features, index);
            gloss = GetWordGlossPartByLabel(features, index);
            suffix = GetFeatureValueByCategory2(features, index);
        }
        label = BuildFeatureLabel(features);
    }
    doc.TranslationTargetWords[position] = target;
    doc.TranslationTargetGlosses[position] = gloss;

    if (code == u"-3") {
        // The sense letter replaces the placeholder that BuildFeatureLabel put at offset 2.
        SetLabelCharacterAfterDash(label, 2, sourceWord.IsEmpty() ? u'.' : sourceWord[0]);
        // Stored now because the search for a participant below can fall back on this very word
        // and read its pointer. The finished label overwrites it later.
        doc.TranslationFeatures[position] = label;
        // The verse's word list holds each concept with its sense letter, as
        // trigger words name it: the output source word as it stands.
        VerseWordList += sourceWord + u",";
        if (GetLabelCategory(label) == 1) {
            const int open = position > 0 ? FindEmbeddingStart(position - 1) : -1;
            const int close = FindEmbeddingEnd(position, WordCount);
            if (CurrentRuleType == 15) {
                // A complex concept's noun refers to the participant its
                // phrase already names.
                if (open > 0 && close > 0) {
                    // Candidates in order: the first other noun with entry index -99, then the
                    // first other noun whose pointer is not "0", then the word right after the
                    // phrase's opening.
                    int pick = -1;
                    for (int t = open + 1; t < close && pick < 0; ++t)
                        if (t != position && doc.TranslationEntryIndexes[t] == -99 &&
                            GetLabelCategory(doc.TranslationFeatures[t]) == 1)
                            pick = t;
                    for (int t = open + 1; t < close && pick < 0; ++t)
                        if (t != position && GetLabelCategory(doc.TranslationFeatures[t]) == 1 &&
                            LabelCharacterAfterDash(doc.TranslationFeatures[t], 3) != u'0')
                            pick = t;
                    if (pick < 0)
                        pick = open + 1;
                    const char16_t pointer = LabelCharacterAfterDash(doc.TranslationFeatures[pick], 3);
                    if (pointer != 0) {
                        SetLabelCharacterAfterDash(label, 3, pointer);
                        const int slot = NounSlotOfCharacter(pointer);
                        // The slot is renamed to the new concept, so later nouns with this source
                        // word find the same participant. Pointer "0" gives slot 0 and changes
                        // nothing.
                        if (slot > 0 && slot < doc.TranslationNounBuffer.GetSize())
                            doc.TranslationNounBuffer[slot] = sourceWord;
                    }
                }
            } else {
                // With "other" or "another" in the phrase, the noun means a new participant, so a
                // slot already holding the same noun must not be reused.
                BOOL other = FALSE;
                if (open > 0 && close > 0)
                    for (int t = open + 1; t < close; ++t)
                        if (doc.TranslationSourceWords[t] == u"other" || doc.TranslationSourceWords[t] == u"another")
                            other = TRUE;
                const int slots = doc.TranslationNounBuffer.GetSize();
                // Slot 35 ("Z") is a participant slot like the others: stopping
                // at 34 left the last letter unused and the noun unmarked.
                for (int slot = 1; slot < slots && slot <= 35; ++slot) {
                    // The first slot that is empty or holds the same noun is taken. With "Ahouse"
                    // in slot 1 and slot 2 empty, another "Ahouse" points to 1, but to 2 after
                    // "other". If no slot fits, the pointer stays "0".
                    CString& held = doc.TranslationNounBuffer[slot];
                    if (held.IsEmpty() || (!other && held == sourceWord)) {
                        held = sourceWord;
                        SetLabelCharacterAfterDash(label, 3, NounSlotCharacter(slot));
                        break;
                    }
                }
            }
        }
    }

    // The entry's own features go behind the label, so the offsets of the characters before them
    // do not change.
    doc.TranslationFeatures[position] = label + suffix;
    doc.TranslationEntryIndexes[position] = index;
    SetWordFeatures(entry, position, historyLabel);
    // History and colour are set after SetWordFeatures, so anything that call leaves there is
    // replaced.
    doc.TranslationHistory[position] = u"inserted by" + historyLabel;
    doc.TraceWordColors[position] = 0;
    doc.TranslationBriefGlosses[position].Empty();

    // The period goes in before the closing bracket, giving "{ . }" at position, position + 1 and
    // position + 2.
    if (sourceWord == u"{") {
        const int q = position + 1;
        insertToken(q);
        doc.TranslationSourceWords[q] = u".";
        doc.TranslationFeatures[q] = u"period";
        doc.TranslationTargetWords[q] = u".";
        doc.TranslationTargetGlosses[q] = u".";
        ++result;
    }
    if (sourceWord == u"(" || sourceWord == u"[" || sourceWord == u"{") {
        // result counts the tokens so far, so the closing bracket lands behind the period for "{"
        // and right behind the opening one for "(" and "[".
        const int q = position + result;
        insertToken(q);
        doc.TranslationSourceWords[q] = sourceWord == u"(" ? u")" : sourceWord == u"[" ? u"]" : u"}";
        ++result;
    }
    return result;
}
