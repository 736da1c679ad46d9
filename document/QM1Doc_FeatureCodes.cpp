// A rule's encoded feature condition in words: the readable form every rule
// editor, tree, search and Grammar Spy step shows.
#include "document/QM1Doc.h"

namespace {

// Turns an encoded feature condition into lines of text such as "Noun Number = Singular or Dual".
// DescribeFeatureCodes splits the codes at "^" into word, phrase, clause and source text parts,
// and one lambda walks each of the first three. The level helpers give that lambda the feature
// category to look names up in and the caption to print before them. Names come from the given
// database: source features first, then target features, then those added by feature copying
// rules. The lines are gathered in one string, which is returned only if at least one value was
// described.
const CString LineBreak = u"\r\n";

// The feature category and caption of a level of a constituent.
struct LevelFeatures {
    int category = 0;
    CString caption;
};

CString WordCaption(int category)
{
    static const char16_t* const captions[] = {u"Noun ",        u"Verb ",        u"Adjective ", u"Adverb ",
                                               u"Adposition ",  u"Conjunction ", u"Pronoun ",   u"Particle "};
    return category >= 1 && category <= 8 ? CString(captions[category - 1]) : CString();
}

CString PhraseCaption(int phraseCategory)
{
    switch (phraseCategory) {
    case 100: return u"No Phrase ";
    case 101: return u"Noun Phrase ";
    case 102: return u"Verb Phrase ";
    case 103: return u"Adjective Phrase ";
    case 104: return u"Adverb Phrase ";
    default: return CString();
    }
}

LevelFeatures WordLevel(int category)
{
    // Phrase categories 101 to 104 share their word level with 1 to 4, so 102 gives category 2 and
    // "Verb ". Higher ones are also lowered by 100 but get no caption: 106 gives 6 and an empty
    // caption.
    if (category >= 101 && category <= 104)
        return {category - 100, WordCaption(category - 100)};
    if (category > 104)
        return {category - 100, CString()};
    return {category, WordCaption(category)};
}

LevelFeatures PhraseLevel(int category, int phraseCategory)
{
    int phrase = 101;
    switch (category) {
    case 2: case 102: phrase = 102; break;
    case 3: case 103: phrase = 103; break;
    case 4: case 104: phrase = 104; break;
    // Only these categories take their phrase from the codes. With no phrase number in front,
    // phraseCategory is 0 and the level stays 101, a noun phrase.
    case 5: case 6: case 106:
        if (phraseCategory >= 100 && phraseCategory <= 104)
            phrase = phraseCategory;
        break;
    default: break;
    }
    return {phrase, PhraseCaption(phrase)};
}

CString SourceTextNameOfLetter(TCHAR letter)
{
    static const char16_t* const names[] = {u"Hebrew OT",          u"Greek NT",
                                            u"Greek Grammar Introduction", u"Missions Documents",
                                            u"Bible",              u"Video Subtitles",
                                            u"Grammar Introduction", u"Community Development Texts"};
    return letter >= u'0' && letter <= u'7' ? CString(names[letter - u'0']) : CString();
}

}  // namespace

CString CQM1Doc::DescribeFeatureCodes(int category, CString featureCodes, CString databaseName)
{
    if (featureCodes.IsEmpty())
        return CString();

    CString word, phrase, clause, sourceTexts;
    // Codes without "^" belong to a single level, chosen by category: up to 8 the word, 9 to 104
    // the phrase, above that the clause.
    if (featureCodes.Find(u'^') < 0) {
        if (category <= 8)
            word = featureCodes;
        else if (category <= 104)
            phrase = featureCodes;
        else
            clause = featureCodes;
    } else {
        CString parts[4];
        CString rest = featureCodes;
        for (int i = 0; i < 4; ++i) {
            const int caret = rest.Find(u'^');
            // The fourth part is the last one read: it ends at its own "^" if there is one, and
            // anything after that is dropped. Missing parts stay empty, so "A^B" gives a word and
            // a phrase part only.
            if (caret < 0 || i == 3) {
                parts[i] = caret < 0 ? rest : rest.Left(caret);
                break;
            }
            parts[i] = rest.Left(caret);
            rest = rest.Mid(caret + 1);
        }
        word = parts[0];
        phrase = parts[1];
        clause = parts[2];
        sourceTexts = parts[3];
    }

    // Adpositions, conjunctions and user-defined words name the phrase they
    // stand in before their phrase codes.
    int phraseCategory = 0;
    const bool namesPhrase = category == 5 || category == 6 || category == 106;
    // The phrase number takes three characters and must be cut off before the walk, which would
    // otherwise read its digits as feature values: "102AB" becomes phrase category 102 and codes
    // "AB".
    if (namesPhrase && phrase.Left(1) == u"1") {
        phraseCategory = _ttoi(phrase.Left(3));
        phrase = phrase.Mid(3);
    }

    CString text;
    bool describedAny = false;

    auto describeLevel = [&](const CString& codes, const LevelFeatures& level) {
        if (codes.IsEmpty())
            return;
        const int c = level.category;
        const int sourceCount = c == 0 ? GetPhoneticFeatureCount(databaseName) : GetFeatureCount(c, FALSE, databaseName);
        const int targetCount = c == 0 ? 0 : GetFeatureCount(c, TRUE, databaseName);

        // The name of the feature at a position and of one of its values.
        auto featureName = [&](int position, TCHAR letter, CString& valueName) -> CString {
            switch (letter) {
            case u'-': valueName = u"Source Not Available"; break;
            case u'@': valueName = u"Subordinate Clause"; break;
            case u'?': valueName = u"Alpha"; break;
            default: break;
            }
            // A value name may already be set here, by the switch or by the caller for "!!". It
            // then stands for any feature, and only the feature's own name is still looked up.
            const bool special = !valueName.IsEmpty();
            if (c == 0) {
                if (!special)
                    valueName = GetPhoneticFeatureValueName(position, CString(letter), databaseName);
                return GetPhoneticFeatureName(position, databaseName);
            }
            if (position <= sourceCount) {
                if (!special)
                    valueName = GetFeatureValueName(c, position, letter, FALSE, databaseName);
                return GetFeatureName(c, position, FALSE, databaseName);
            }
            // Positions run on through the three groups. With 10 source and 3 target features,
            // position 12 is target feature 2 and position 14 is the first copied feature.
            if (position <= sourceCount + targetCount) {
                if (!special)
                    valueName = GetFeatureValueName(c, position - sourceCount, letter, TRUE, databaseName);
                return GetFeatureName(c, position - sourceCount, TRUE, databaseName);
            }
            // A feature brought in by a feature copying rule.
            int sourceCategory = 0, featureNumber = 0, isTarget = 0;
            CString newName, columnWidth;
            GetFeatureCopyingRuleParts(c, position - sourceCount - targetCount, sourceCategory, featureNumber,
                                       isTarget, newName, columnWidth, databaseName);
            // A feature number of 0 means that no copied feature was found at this position; the
            // feature name then comes out empty. Otherwise the rule's new name wins over the name
            // in the source category, while the value is still looked up under the copied name.
            const CString copiedName =
                featureNumber > 0 ? GetFeatureName(sourceCategory, featureNumber, isTarget, databaseName) : CString();
            if (!special && !copiedName.IsEmpty())
                valueName = GetFeatureValueNameByName(sourceCategory, copiedName, letter, isTarget, databaseName);
            return newName.IsEmpty() ? copiedName : newName;
        };

        int position = 1;
        int describedPosition = 0;
        for (int i = 0; i < codes.GetLength(); ++i) {
            TCHAR letter = codes[i];
            // A comma moves to the next feature, and letters between commas are alternatives for
            // the same one. "AB,,!C" gives feature 1 = A or B, nothing for feature 2, and feature
            // 3 = NOT C.
            if (letter == u',') {
                ++position;
                continue;
            }
            const bool negated = letter == u'!';
            CString valueName;
            if (negated) {
                // A "!" with nothing after it ends the walk. Otherwise the next character is
                // consumed here, so the loop does not read it again as a value of its own.
                if (i + 1 >= codes.GetLength())
                    break;
                letter = codes[++i];
                if (letter == u'!')
                    valueName = u"Matrix Clause";
            }
            const CString name = featureName(position, letter, valueName);
            // Positions start at 1 and describedPosition at 0, so the first value of each feature
            // opens a new line and later ones are joined to it.
            if (position != describedPosition) {
                text += LineBreak + u" " + level.caption + name + u" = ";
                describedPosition = position;
            } else {
                text += negated ? u" and " : u" or ";
            }
            if (negated)
                text += u"NOT ";
            text += valueName;
            describedAny = true;
        }
    };

    describeLevel(word, WordLevel(category));
    const LevelFeatures phraseLevel = PhraseLevel(category, phraseCategory);
    describeLevel(phrase, phraseLevel);
    // Category 106 also carries a phrase number but gets no such line. This line does not set
    // describedAny, so phrase codes made up of commas alone still end in an empty result.
    if ((category == 5 || category == 6) && phraseCategory >= 100 && phraseCategory <= 104 && !phrase.IsEmpty())
        text += LineBreak + u" Phrase Type = " + PhraseCaption(phraseCategory);
    describeLevel(clause, LevelFeatures{105, u"Clause "});

    // The source texts, less the one character that ends them.
    const CString letters = sourceTexts.Left(sourceTexts.GetLength() - 1);
    struct SourceItem {
        bool negated;
        TCHAR letter;
    };
    std::vector<SourceItem> items;
    for (int i = 0; i < letters.GetLength(); ++i) {
        const bool negated = letters[i] == u'!';
        if (negated && ++i >= letters.GetLength())
            break;
        if (letters[i] >= u'0' && letters[i] <= u'7')
            items.push_back({negated, letters[i]});
    }
    if (!items.empty()) {
        text += LineBreak + u" Source Text = ";
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].negated)
                text += u"NOT ";
            text += SourceTextNameOfLetter(items[i].letter);
            // The joining word follows the item just written, not the next one as in the feature
            // lines: "!01" gives "NOT Hebrew OT and Greek NT".
            if (i + 1 < items.size())
                text += items[i].negated ? u" and " : u" or ";
        }
        describedAny = true;
    }

    if (!describedAny)
        return CString();
    // Each line is opened by a line break, so the first one has to lose it.
    if (text.Left(2) == LineBreak)
        text = text.Mid(2);
    for (const char16_t* value : {u"or Subordinate Clause", u"or Matrix Clause"}) {
        const int at = text.Find(value);
        // Takes out "or " and keeps the clause name; only the first match of each phrase is
        // changed.
        if (at >= 0)
            text.Delete(at, 3);
    }
    return text;
}
