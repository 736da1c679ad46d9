// Explaining why a verse word fails a constituent's features, and the
// participant identity test of nouns and pronouns.
#include "generator/ExecuteRules.h"

namespace {

// What one category code yields for the failure message: the name of the word part, the name of
// the phrase part, and the category under which the phrase part's feature names are looked up. An
// empty string leaves the name blank in the message.
struct ConstituentNames {
    const char16_t* word;
    const char16_t* phrase;
    int phraseCategory;
};

// Codes 5 and 6 get phrase category 101 with an empty phrase name, so their phrase features are
// looked up as those of 101. Codes 101 to 104 have no word name. Unlisted codes, 106 among them,
// get empty names and phrase category 0.
ConstituentNames NamesOfCategory(int category)
{
    switch (category) {
    case 1: return {u"Noun", u"NP", 101};
    case 2: return {u"Verb", u"VP", 102};
    case 3: return {u"Adjective", u"AdjP", 103};
    case 4: return {u"Adverb", u"AdvP", 104};
    case 5: return {u"Adposition", u"", 101};
    case 6: return {u"Conjunction", u"", 101};
    case 7: return {u"Pronoun", u"NP", 101};
    case 8: return {u"Particle", u"", 0};
    case 101: return {u"", u"NP", 101};
    case 102: return {u"", u"VP", 102};
    case 103: return {u"", u"AdjP", 103};
    case 104: return {u"", u"AdvP", 104};
    default: return {u"", u"", 0};
    }
}

// Names a phrase category that is known only at run time, which the fixed table above cannot
// supply. Codes outside 101 to 104 give an empty name.
const char16_t* PhraseNameOf(int phraseCategory)
{
    switch (phraseCategory) {
    case 101: return u"NP";
    case 102: return u"VP";
    case 103: return u"AdjP";
    case 104: return u"AdvP";
    default: return u"";
    }
}

}  // namespace

// The feature at a position of one part: the part category's source
// features, then (word part only) the word category's target features, then
// the features copied to the part category.
static void ResolveConstituentFeature(CQM1Doc& doc, int partCategory, int wordCategory, bool wordPart, int position,
                                      CString& featureName, CString& valueName, char16_t letter)
{
    // Positions count from 1 across the three lists laid end to end. With 3 source and 2 target
    // features, position 2 is source feature 2, position 4 is target feature 1 and position 6 is
    // copying rule 1. Outside the word part the target count is 0, so there position 4 is already
    // copying rule 1.
    int category = partCategory;
    int number = position;
    BOOL target = FALSE;
    const int sourceCount = doc.GetFeatureCount(partCategory, FALSE, CString());
    const int targetCount = wordPart ? doc.GetFeatureCount(wordCategory, TRUE, CString()) : 0;
    if (position > sourceCount) {
        if (position - sourceCount <= targetCount) {
            category = wordCategory;
            number = position - sourceCount;
            target = TRUE;
        } else {
            int sourceCategory = 0, featureNumber = 0, isTarget = 0;
            CString newName, columnWidth;
            doc.GetFeatureCopyingRuleParts(partCategory, position - sourceCount - targetCount, sourceCategory,
                                           featureNumber, isTarget, newName, columnWidth, CString());
            // A copied feature is described where it came from, so the category, number and target
            // flag all switch to the source of the copy before the names are read.
            category = sourceCategory;
            number = featureNumber;
            target = isTarget ? TRUE : FALSE;
        }
    }
    featureName = doc.GetFeatureName(category, number, target, CString());
    // A zero letter means there is no value to name, so the value stays empty.
    valueName = letter ? doc.GetFeatureValueName(category, number, letter, target, CString()) : CString();
}

// Tests the word, phrase and clause groups in that order and returns a sentence about the first
// position that fails. An empty result means that no group failed or that the category is below 1.
CString CExecuteRules::MatchWordAgainstConstituent(int category, CString verseFeatures, CString ruleSpec)
{
    if (category < 1)
        return CString();
    const ConstituentNames names = NamesOfCategory(category);
    int phraseCategory = names.phraseCategory;
    CString phraseName = names.phrase;
    // The phrase type of 106 is not fixed, so it is asked for here and replaces the empty table
    // entry.
    if (category == 106) {
        phraseCategory = GetPhraseTypeForEntry();
        phraseName = PhraseNameOf(phraseCategory);
    }

    CString vw, vp, vc, rw, rp, rc;
    SplitFeatureGroups(verseFeatures, vw, vp, vc);
    SplitFeatureGroups(ruleSpec, rw, rp, rc);
    // The source-text list after a further "^" is not explained.
    const int caret = rc.Find(u'^');
    if (caret >= 0)
        rc = rc.Left(caret);

    // Here the rule's phrase group opens with a three-character phrase code. Both codes are read
    // and cut off before the features are compared. Rule code 100 also accepts verse code 0, while
    // rule 101 against verse 102 ends with the short message.
    if ((category == 5 || category == 6) && rp.Left(1) == u"1") {
        const int ruleCode = ReadPhraseCode(rp.view());
        rp = rp.Mid(3);
        const int verseCode = ReadPhraseCode(vp.view());
        vp = vp.Mid(3);
        if (ruleCode != verseCode && !(verseCode == 0 && ruleCode == 100))
            return category == 5 ? CString(u"  Specifically, the rule says this adposition ...")
                                 : CString(u"  Specifically,  the rule says this conjunction ...");
    } else if (vp.Left(1) == u"1") {
        // The rule sets no phrase code to compare in this branch, so the verse's code is dropped
        // to line its letters up with the pattern's positions.
        vp = vp.Mid(3);
    }

    // The letters and patterns are references to this call's local strings, so a Part must not
    // outlive them.
    struct Part {
        const CString& letters;
        const CString& pattern;
        int partCategory;
        bool wordPart;
        bool clausePart;
        CString name;
    };
    const Part parts[3] = {
        {vw, rw, category, true, false, names.word},
        {vp, rp, phraseCategory, false, false, phraseName},
        {vc, rc, 105, false, true, CString()},
    };
    for (const Part& part : parts) {
        FeatureWalkFailure failure;
        if (WalkFeaturePositions(part.pattern.view(), part.letters.view(), part.clausePart, &failure))
            continue;
        CString feature, value;
        // Without a document the names cannot be looked up. The sentence is still returned, with
        // feature and value blank.
        if (Document)
            ResolveConstituentFeature(*Document, part.partCategory, category, part.wordPart, failure.Position, feature,
                                      value, failure.VerseLetter);
        CString text = part.clausePart ? CString(u"  Specifically, the clause in this verse has a ")
                                       : u"  Specifically, the " + part.name + u" in this verse has a ";
        text += feature + u" value of " + value;
        if (failure.Negated)
            text += u", but this rule specified that the " + feature + u" value was NOT to be " + value + u".";
        else
            text += u", but this rule specified one or more other values.  You may rest the cursor on the input "
                    u"structure to see these other values.";
        return text;
    }
    return CString();
}

// Returns 1 if the word may fill the element and 0 if its pointer rules it out. A successful test
// can also bind the index in NominalIndexPointers, which outlives the call, so the order in which
// elements are tested affects later results.
int CExecuteRules::CheckNominalIndex(int position, int element)
{
    if (element < 0 || element >= StructureCapacity)
        return 1;
    const int index = WorkInts[250 + element];
    // Indexes outside i..q have no participant to compare.
    if (index < 1 || index > 9)
        return 1;
    CString pointer;
    if (position >= 0 && position < WordCount) {
        // The pointer is the single character three places after the label's first dash: "n-12A"
        // gives "A". A label with no dash, or one too short, leaves it empty.
        const CString& label = VerseLabels()[position];
        const int dash = label.Find(u'-');
        if (dash >= 0 && dash + 3 < label.GetLength())
            pointer = CString(label[dash + 3]);
    }
    static const char16_t letters[] = u"ijklmnopq";
    // Index 1 is i and index 9 is q, so index 3 reads letters[2], which is k.
    const CString letter(letters[index - 1]);
    CString message;
    int result = 1;
    // This is a reference so that the assignment further down binds the member itself. An empty
    // entry means the index is still unbound.
    CString& bound = NominalIndexPointers[index - 1];
    if (!bound.IsEmpty()) {
        // An empty pointer fails against a bound index, because it differs from the stored
        // character.
        if (bound == pointer) {
            message = u"This noun's List pointer MATCHES the " + letter + u" index.";
        } else {
            message = u"This noun's List pointer DOESN'T MATCH the " + letter +
                      u" index.  Therefore this word does not satisfy this constituent of the rule.";
            result = 0;
        }
    } else {
        int other = -1;
        // Two indexes must not share a participant: with i bound to "A", a word pointing to "A" is
        // refused for j, but one pointing to "B" binds it. An empty pointer skips the search,
        // since it would equal every unbound entry.
        for (int y = 0; y < 9 && other < 0 && !pointer.IsEmpty(); ++y)
            if (y != index - 1 && NominalIndexPointers[y] == pointer)
                other = y;
        if (other >= 0) {
            message = u"This noun's List pointer MATCHES the " + CString(letters[other]) +
                      u" index, so it cannot be used to initialize the " + letter + u" index.";
            result = 0;
        } else {
            // An empty pointer leaves the index unbound, and the word still passes.
            bound = pointer;
            message = u"This noun's List pointer is being used to initialize the " + letter + u" index.";
        }
    }
    // Stepping displays an outcome that is already settled; the result and the binding do not
    // depend on it.
    if (StepMode) {
        ShowFoundConstituents();
        TraceRedisplay();
        TraceHighlight(position, TraceBlue, TRUE);
        StepMessage = message;
        ShowGrammarSpyStep(StepMessage, -1, 1, 0);
    }
    return result;
}
