// Number and person of a group of referents, for feature copying rules, and
// the structure count of a rule field.
#include "generator/ExecuteRules.h"

#include "shared/TextParts.h"

// The letters of the named feature gathered from the tokens of a comma list,
// each token shown in step mode as it is added.
static std::u16string GatherReferentLetters(CExecuteRules& engine, const CString& list, const CString& featureName)
{
    CQM1Doc& doc = *engine.Document;
    std::u16string gathered;
    int namedCategory = -1;
    const std::vector<std::size_t>* named = nullptr;
    const std::u16string_view all = list.view();
    size_t start = 0;
    while (start <= all.size()) {
        size_t end = all.find(u',', start);
        if (end == std::u16string_view::npos)
            end = all.size();
        const size_t itemStart = start;
        const bool empty = end == start;
        start = end + 1;
        // An empty piece (after a final ",") names no token.
        if (empty)
            continue;
        // Read where the item starts: the "," ends the number as the item's
        // end would.
        const int token = CExecuteRules::ListedNumberAt(list.GetString() + itemStart);
        if (token < 0 || token >= engine.WordCount)
            continue;
        // Read through const access: a read leaves the labels' change count
        // (and what is kept on it) alone.
        const CString& label = engine.VerseLabels()[token];
        const int category = engine.GetLabelCategory(label);
        // A word's letters follow its sense digit and letter, and for nouns
        // and pronouns the List pointer, whatever the abbreviation's length;
        // they are the letters of the word's own category.
        const std::u16string_view text = label.view();
        const size_t dash = text.find(u'-');
        const size_t first =
            dash == std::u16string_view::npos ? text.size() : dash + (category == 1 || category == 7 ? 4 : 3);
        const std::u16string_view letters = first < text.size() ? text.substr(first) : std::u16string_view();
        const int featureCategory = category >= 1 && category <= 8 ? category : 1;

        if (engine.StepMode) {
            engine.TraceHighlight(token, TraceBlue, TRUE);
            engine.TraceRedisplay();
            engine.StepMessage = u"The " + featureName +
                                 (category == 7 ? CString(u" value from this pronoun will be added to the accumulator.")
                                                : CString(u" value from this noun highlighted in blue will be added "
                                                          u"to the accumulator."));
            engine.ShowGrammarSpyStep(engine.StepMessage, -1, 1, 0);
            engine.TraceHighlight(token, TraceNone, FALSE);
        }
        if (!CQM1Doc::IsGeneratorRunning() || engine.StepMode) {
            const int count = doc.GetFeatureCount(featureCategory, FALSE, CString());
            for (int i = 0; i < count && i < static_cast<int>(letters.size()); ++i)
                if (doc.GetFeatureName(featureCategory, i + 1, FALSE, CString()) == featureName)
                    gathered += letters[static_cast<size_t>(i)];
            continue;
        }
        // A running generator reads the names from the document's memory:
        // those of a category are looked at once in a verse. (Read from the
        // database, each look is a query that may fail and say so; a step
        // of the trace waits for the person.)
        if (featureCategory != namedCategory) {
            namedCategory = featureCategory;
            named = &engine.NamedFeaturePositions(featureCategory, featureName);
        }
        // Mostly one of some dozens of features bears the name.
        for (const std::size_t i : *named) {
            if (i >= letters.size())
                break;
            gathered += letters[i];
        }
    }
    return gathered;
}

const std::vector<std::size_t>& CExecuteRules::NamedFeaturePositions(int category, const CString& featureName)
{
    if (NamedFeatureDocument != Document) {
        NamedFeatureMemos.clear();
        NamedFeatureDocument = Document;
    }
    for (const NamedFeatureMemo& memo : NamedFeatureMemos)
        if (memo.Category == category && memo.Name == featureName)
            return memo.Positions;
    CQM1Doc& doc = *Document;
    NamedFeatureMemo memo{category, featureName, {}};
    const int count = doc.GetFeatureCount(category, FALSE, CString());
    for (int i = 0; i < count; ++i)
        if (doc.GetFeatureName(category, i + 1, FALSE, CString()) == featureName)
            memo.Positions.push_back(static_cast<std::size_t>(i));
    NamedFeatureMemos.push_back(std::move(memo));
    return NamedFeatureMemos.back().Positions;
}

static const CString NumberName = u"Number";
static const CString PersonName = u"Person";

CString CExecuteRules::AccumulatePronounNumber(const CString& list)
{
    const std::u16string letters = GatherReferentLetters(*this, list, NumberName);
    int sum = 0;
    for (const char16_t letter : letters) {
        switch (letter) {
        case u'S': sum += 1; break;
        case u'D': sum += 2; break;
        case u'T': sum += 3; break;
        case u'Q': sum += 4; break;
        case u'p':
        case u'P': return u"P";
        default: break;
        }
    }
    static const char16_t* const results[] = {u"-", u"S", u"D", u"T", u"Q"};
    return sum >= 5 ? CString(u"P") : CString(results[sum]);
}

CString CExecuteRules::AccumulatePronounPerson(const CString& list)
{
    const std::u16string letters = GatherReferentLetters(*this, list, PersonName);
    if (letters.empty())
        return CString();
    // Rows: the accumulated value; columns: the next letter, both in the
    // order 1 2 3 A B. Not symmetric: "2" then "B" gives "B", "B" then "2"
    // gives "A".
    static const char16_t values[] = u"123AB";
    static const char16_t* const table[5] = {u"1ABAB", u"A22AB", u"B23AB", u"AAAAA", u"BABAB"};
    char16_t accumulated = letters[0];
    for (size_t i = 1; i < letters.size(); ++i) {
        const char16_t* row = std::char_traits<char16_t>::find(values, 5, accumulated);
        const char16_t* column = std::char_traits<char16_t>::find(values, 5, letters[i]);
        if (row && column)
            accumulated = table[row - values][column - values];
    }
    return CString(accumulated);
}

int CExecuteRules::CountRuleStructures(CString text)
{
    if (text.IsEmpty())
        return 0;
    int count = 0;
    int start = 0;
    for (;;) {
        const int separator = text.Find(u"-*-", start);
        if (separator < 0)
            return start < text.GetLength() ? count + 1 : count;
        ++count;
        start = separator + 3;
    }
}
