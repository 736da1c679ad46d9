// Preprocessing of a loaded source verse before the stages run: the project's
// Complex Concept rules, feature adjustment, the text preprocessor rules and
// the feature-setting steps, in a fixed order.
#include "generator/ExecuteRules.h"

namespace {

const char16_t* const TextPreprocessors = u"Text Preprocessors";

// Feature adjustment runs over the word categories, then the phrase and
// clause categories.
constexpr int AdjustedCategories[] = {1, 2, 3, 4, 5, 6, 7, 8, 101, 102, 103, 104, 105};

void AppendFeatureChange(CQM1Doc& doc, int token, const CString& old, const CString& marker)
{
    doc.TranslationHistory[token] +=
        u"features changed from@" + old + u" to " + doc.TranslationFeatures[token] + u" by " + marker + u"\r\n";
}

// Where source feature k (from 1) of a label stands: after the "-" come a
// phrase's or clause's features at once, a word's after its sense digit and
// letter, a noun's or pronoun's after its List pointer as well. -1 when the
// label has no "-".
int SourceFeaturePosition(const CString& label, int category, int k)
{
    const int dash = label.Find(u'-');
    if (dash < 0)
        return -1;
    if (category > 100)
        return dash + k;
    return dash + (category == 1 || category == 7 ? 3 : 2) + k;
}

}  // namespace

int CExecuteRules::TextPreprocessorCategory(int rule)
{
    // Rule 1 Adposition, 2 Verb, 3 Clause, 4 and 5 Noun Phrase, 6 Noun.
    static constexpr int categories[7] = {0, 5, 2, 105, 101, 101, 1};
    return rule >= 1 && rule <= 6 ? categories[rule] : 0;
}

void CExecuteRules::ApplyRuleToVerse(const CString& ruleText)
{
    // Positions stay on their tokens when a rule inserts or removes some,
    // and the loop runs up to the word count as it stands after each one.
    for (CurrentPosition = 0; CurrentPosition < WordCount && !VerseOverflow; ++CurrentPosition)
        WordCount = ApplyRuleAtPosition(ruleText);
}

void CExecuteRules::CollapseFeatureValues(int category, int feature, const CString& rules)
{
    CQM1Doc& doc = *Document;
    const int words = std::min(WordCount, static_cast<int>(doc.TranslationFeatures.GetSize()));
    for (int w = 0; w < words; ++w) {
        const CString old = doc.TranslationFeatures[w];
        if (GetLabelCategory(old) != category)
            continue;
        const int p = SourceFeaturePosition(old, category, feature);
        if (p < 0 || p >= old.GetLength())
            continue;
        const TCHAR letter = old[p];
        // Items end with ","; a last item without one still counts.
        for (int from = 0; from < rules.GetLength();) {
            int comma = rules.Find(u',', from);
            if (comma < 0)
                comma = rules.GetLength();
            const CString item = rules.Mid(from, comma - from);
            from = comma + 1;
            if (item.IsEmpty() || item[item.GetLength() - 1] != letter)
                continue;
            doc.TranslationFeatures[w] = old.Left(p) + item.Left(1) + old.Mid(p + 1);
            AppendFeatureChange(doc, w, old, u"@3@1@Feature Adjustment Rules@-1");
            break;
        }
    }
}

int CExecuteRules::PreprocessVerse(int sourceTextType, int book, int chapter, int verse, int wordCount,
                                   BOOL recordComplexConceptReferences, BOOL recordRuleReferences,
                                   BOOL recordFormOccurrences)
{
    if (wordCount <= 0 || !Document)
        return 0;
    CQM1Doc& doc = *Document;
    doc.ShowWaitCursor();

    WordCount = std::min(wordCount, static_cast<int>(doc.TranslationFeatures.GetSize()));
    CurrentPosition = -1;
    Breakpoint = RuleBreakpoint();
    StepMode = FALSE;
    GoUntilInputStructureFound = FALSE;
    GoToNextStructure = FALSE;
    GoToNextWord = FALSE;
    VerseOverflow = FALSE;
    ReferencesRecorded = FALSE;
    RecordComplexConceptReferences = recordComplexConceptReferences;
    RecordRuleReferences = recordRuleReferences;
    VerseSourceTextType = sourceTextType;
    Book = book;
    Chapter = chapter;
    Verse = verse;
    // The clause ends that the feature-setting steps look for must not
    // depend on whatever rule this generator applied last.
    IgnorePhrasalEmbedding = FALSE;
    IgnoreClausalEmbedding = FALSE;

    // Complex Concept rules, unless a rule's references already list the verse.
    CurrentRuleType = 15;
    const int groups = doc.GetRuleGroupCount(15, 1, TRUE);
    for (int g = 1; g <= groups && !VerseOverflow; ++g) {
        const CString group = doc.GetRuleGroupName(15, 1, g, TRUE);
        CurrentGroup = g;
        CurrentGroupName = group;
        const int rules = doc.CountRulesInGroup(15, 1, group, TRUE, CString());
        for (int r = 1; r <= rules && !VerseOverflow; ++r) {
            if (!doc.GetRuleStatus(15, 1, group, r, TRUE) ||
                IsVerseOutsideReferences(sourceTextType, doc.GetRuleReferences(15, 1, group, r, TRUE)) != 1)
                continue;
            CurrentRule = r;
            ReferencesRecorded = FALSE;
            const CString text = doc.LoadRules(15, 1, group, r);
            CurrentCategory = doc.GetRuleInputCategory(group, r, 5, TRUE);
            ApplyRuleToVerse(text);
        }
    }

    // Feature adjustment; steps up to the text preprocessors count as the
    // first text preprocessor group.
    CurrentGroup = 1;
    CurrentGroupName = TextPreprocessors;
    CurrentRuleType = 3;
    for (int c : AdjustedCategories) {
        const int features = doc.GetFeatureCount(c, FALSE, CString());
        for (int k = 1; k <= features; ++k) {
            const CString rules = doc.GetFeatureCollapsingRules(c, doc.GetFeatureName(c, k, FALSE, CString()),
                                                                CString());
            if (!rules.IsEmpty())
                CollapseFeatureValues(c, k, rules);
        }
    }
    BuildVerseWordList();

    // Text preprocessor rules 1-6; rule 1 first marks every clause "Z".
    for (int r = 1; r <= 6 && !VerseOverflow; ++r) {
        if (!doc.GetRuleStatus(3, 1, TextPreprocessors, r, TRUE))
            continue;
        CurrentCategory = TextPreprocessorCategory(r);
        CurrentRule = r;
        ReferencesRecorded = FALSE;
        const CString text = doc.LoadRules(3, CurrentCategory, TextPreprocessors, r);
        if (r > 1) {
            ApplyRuleToVerse(text);
            continue;
        }
        for (CurrentPosition = 0; CurrentPosition < WordCount && !VerseOverflow; ++CurrentPosition) {
            const int w = CurrentPosition;
            const CString old = doc.TranslationFeatures[w];
            // A clause label with no letter after its "-" has none to mark.
            if (GetLabelCategory(old) == 105 && old.GetLength() > old.Find(u'-') + 1) {
                doc.TranslationFeatures[w] = old.Left(old.GetLength() - 1) + u"Z";
                AppendFeatureChange(doc, w, old, u"@3@5@Text Preprocessors@1");
            }
            WordCount = ApplyRuleAtPosition(text);
        }
    }

    // The steps that follow look for clause ends with the embedded clauses
    // counted, whatever the last rule tried above asked for.
    IgnoreClausalEmbedding = FALSE;
    ApplySpeechStyleRules(WordCount, sourceTextType);
    ApplyTenseAspectMoodRules(WordCount);
    ApplyRelativeClauseStrategies(RecordRuleReferences);
    IgnoreClausalEmbedding = FALSE;
    ApplyCollocationCorrectionRules(WordCount);
    ApplyNounNounRelationships(WordCount);

    if (recordFormOccurrences) {
        const int words = std::min(WordCount, static_cast<int>(doc.TranslationFeatures.GetSize()));
        for (int w = 0; w < words; ++w) {
            const int c = GetLabelCategory(doc.TranslationFeatures[w]);
            if (c < 1 || c > 8)
                continue;
            const BOOL citation = c - 1 < doc.ShowCitationForms.GetLength() && doc.ShowCitationForms[c - 1] == u'1';
            doc.AddReferenceToForm(c, doc.TranslationEntryIndexes[w], citation ? u"Citation Form" : u"Stem", book,
                                   chapter, verse);
        }
    }
    if (doc.PromptForNewSpeechSituations)
        CheckSpeechSituations(sourceTextType);

    doc.ShowArrowCursor();
    return WordCount;
}
