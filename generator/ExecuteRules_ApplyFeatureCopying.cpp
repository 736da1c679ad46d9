// Feature Copying rules: copy named feature values from one constituent to
// another, or set the features of the found words.
#include "generator/ExecuteRules.h"
#include "generator/StructureParses.h"

namespace {

const CString CopyingSeparator = u">|<";

// A trailing separator closes the list and starts no structure.
void DropTrailingSeparator(CString& list)
{
    if (list.Right(3) == CopyingSeparator)
        list = list.Left(list.GetLength() - 3);
}

int CountCopyingStructures(CString list)
{
    DropTrailingSeparator(list);
    if (list.IsEmpty())
        return 0;
    int count = 1;
    for (int at = list.Find(CopyingSeparator); at >= 0; at = list.Find(CopyingSeparator, at + 3))
        ++count;
    return count;
}

// The leading decimal number of `text` and the "**" after it; -1 when the
// text does not start so (a negative number reads as it stands).
int TakeConstituentNumber(CString& text)
{
    const int stars = text.Find(u"**");
    if (stars < 0)
        return -1;
    const int number = _wtoi(text.Left(stars));
    text = text.Mid(stars + 2);
    return number;
}

// The first pair of the ","-separated collapsing rules whose second letter is
// the value gives its first letter instead.
CString CollapseValue(const CString& value, const CString& rules)
{
    int start = 0;
    while (start < rules.GetLength()) {
        int end = rules.Find(u',', start);
        if (end < 0)
            end = rules.GetLength();
        const CString pair = rules.Mid(start, end - start);
        start = end + 1;
        if (pair.GetLength() >= 2 && pair.Mid(1, 1) == value)
            return pair.Left(1);
    }
    return value;
}

}  // namespace

std::shared_ptr<const CExecuteRules::FeatureCopyingRuleParse> CExecuteRules::ParseFeatureCopyingRule(
    const CString& ruleText)
{
    if (FeatureCopyingRule && SameText(FeatureCopyingRule->Text.view(), ruleText.view()))
        return FeatureCopyingRule;
    // The same rule in the verse before was taken apart already.
    const std::shared_ptr<CStructureParses> parses = StructureParses();
    if (std::shared_ptr<const void> kept = parses->RuleParse(CStructureParses::FeatureCopyingWay, ruleText)) {
        FeatureCopyingRule = std::static_pointer_cast<const FeatureCopyingRuleParse>(kept);
        return FeatureCopyingRule;
    }
    auto parsed = std::make_shared<FeatureCopyingRuleParse>();
    FeatureCopyingRuleParse& rule = *parsed;
    rule.Text = ruleText;
    rule.TurnedOff = RuleTextLine(ruleText, 1).Left(1) == u"0";
    rule.SourceCategory = _wtoi(RuleTextLine(ruleText, 2));
    rule.TypeOfRule = _wtoi(RuleTextLine(ruleText, 3));
    int restStart = 0;
    rule.SourceFeature = RuleTextLine(ruleText, 4, &restStart);
    CString structures, outputs;
    SplitStructureLists(ruleText.Mid(restStart), structures, outputs);
    rule.StructureCount = CountCopyingStructures(structures);
    while (!structures.IsEmpty()) {
        FeatureCopyingRuleParse::Pair pair;
        pair.Input = TakeLastListItem(structures, CopyingSeparator);
        pair.Output = TakeLastListItem(outputs, CopyingSeparator);
        if (rule.TypeOfRule == 0) {
            pair.Source = TakeConstituentNumber(pair.Input);
            pair.Destination = TakeConstituentNumber(pair.Input);
        }
        rule.Pairs.push_back(std::move(pair));
    }
    FeatureCopyingRule = parsed;
    parses->KeepRuleParse(CStructureParses::FeatureCopyingWay, ruleText, parsed);
    return parsed;
}

BOOL CExecuteRules::ApplyFeatureCopyingRule(const CString& ruleText)
{
    CQM1Doc& doc = *Document;
    // Held while the rule runs.
    const std::shared_ptr<const FeatureCopyingRuleParse> parsed = ParseFeatureCopyingRule(ruleText);
    const FeatureCopyingRuleParse& rule = *parsed;
    if (rule.TurnedOff) {
        ShowApplyStep(u"This rule is turned off so it won't be executed.");
        return FALSE;
    }
    const int sourceCategory = rule.SourceCategory;
    const int typeOfRule = rule.TypeOfRule;
    const CString& sourceFeature = rule.SourceFeature;
    const bool copyRule = typeOfRule == 0;
    const bool setRule = typeOfRule == 1;

    // Structures are numbered from 1, as everywhere else in the history.
    CurrentStructure = rule.StructureCount;
    int source = -1;
    int destination = -1;
    BOOL found = FALSE;
    for (size_t next = 0; next < rule.Pairs.size() && !found; ++next) {
        const FeatureCopyingRuleParse::Pair& pair = rule.Pairs[next];
        if (copyRule) {
            source = pair.Source;
            destination = pair.Destination;
            // "%i;%i", written in place: set at every position the rule is tried.
            std::u16string& detail = GrammarSpyTexts[2].str();
            detail.assign(DecimalText(source).view());
            detail += u';';
            detail += DecimalText(destination).view();
        }
        if (!(setRule || (copyRule && source >= 0 && destination >= 0)))
            continue;
        InputElementCount = LoadInputStructure(pair.Input);
        ClearFoundConstituents();
        found = MatchInputStructure(TRUE) != 0;
        if (found) {
            OutputEntryCount = LoadOutputStructure(pair.Output);
        } else {
            ShowApplyStep(u"This particular input structure was not found in this clause.  Now checking if there are "
                          u"additional input structures in this rule.");
            --CurrentStructure;
        }
    }
    if (!found) {
        ShowApplyStep(u"This rule does not apply to this word because none of the rule's input structures were "
                      u"found.  Therefore the default value has been copied to this word's features.");
        return FALSE;
    }

    ShowApplyStep(copyRule ? u"This rule applies to this word so now ready to copy the specified features from the "
                             u"source."
                           : u"This rule applies to this word so now ready to set the specified features.");
    CString signature = HistorySignature;
    if (signature.Right(2) == u"\r\n")
        signature = signature.Left(signature.GetLength() - 2);
    CString structureText;
    structureText.Format(u", Structure %i\r\n", CurrentStructure);
    signature += structureText;

    if (setRule) {
        for (int i = 0; i < InputElementCount && i < FoundInputConstituents.GetSize(); ++i)
            for (int token : FoundTokenIndexes(FoundInputConstituents[i]))
                SetWordFeatures(i, token, signature);
        return TRUE;
    }

    const CString sourceList =
        source < FoundInputConstituents.GetSize() ? FoundInputConstituents[source] : CString();
    const std::vector<int> sourceTokens = FoundTokenIndexes(sourceList);
    // A source that covers no word has no values to give: the defaults stay.
    if (sourceTokens.empty())
        return FALSE;
    CString values;
    int start = 0;
    while (start < sourceFeature.GetLength()) {
        int end = sourceFeature.Find(u'^', start);
        if (end < 0)
            end = sourceFeature.GetLength();
        const CString item = sourceFeature.Mid(start, end - start);
        start = end + 1;
        if (item.Left(6) == u"Number")
            values += CollapseValue(AccumulatePronounNumber(sourceList),
                                    doc.GetFeatureCollapsingRules(1, u"Number", CString()));
        else if (item.Left(6) == u"Person")
            values += CollapseValue(AccumulatePronounPerson(sourceList),
                                    doc.GetFeatureCollapsingRules(1, u"Person", CString()));
        else
            values += GetFeatureValueByName(sourceCategory, sourceTokens.front(), item);
    }

    const CString destinationList =
        destination < FoundInputConstituents.GetSize() ? FoundInputConstituents[destination] : CString();
    for (int token : FoundTokenIndexes(destinationList)) {
        const CString before = doc.TranslationFeatures[token];
        const int keep = before.GetLength() - values.GetLength();
        const CString after = (keep > 0 ? before.Left(keep) : CString()) + values;
        doc.TranslationFeatures[token] = after;
        doc.TranslationHistory[token] += u"features changed from@" + before + u" to " + after + u" by " + signature;
        if (StepMode) {
            TraceClearHighlights();
            TraceHighlight(token, TraceBlue, TRUE);
            TraceRedisplay();
            CString message;
            message.Format(u"The %s feature value has been copied.", sourceFeature);
            ShowApplyStep(message);
        }
    }
    return TRUE;
}

CString CExecuteRules::GetFeatureValueByName(int category, int token, CString featureName)
{
    CQM1Doc& doc = *Document;
    if (token < 0 || token >= doc.TranslationFeatures.GetSize())
        return u"-";
    CString letters;
    if (category < 9) {
        letters = GetWordFeatures(token);
    } else {
        const CString label = doc.TranslationFeatures[token];
        const int dash = label.Find(u'-');
        letters = dash < 0 ? CString() : label.Mid(dash + 1);
    }
    const int sourceCount = doc.GetFeatureCount(category, FALSE, CString());
    for (int i = 1; i <= sourceCount; ++i)
        if (doc.GetFeatureName(category, i, FALSE, CString()) == featureName)
            return letters.Mid(i - 1, 1);
    const int targetCount = doc.GetFeatureCount(category, TRUE, CString());
    for (int j = 1; j <= targetCount; ++j)
        if (doc.GetFeatureName(category, j, TRUE, CString()) == featureName) {
            const int at = sourceCount + j - 1;
            return at < letters.GetLength() ? letters.Mid(at, 1) : CString(u"-");
        }
    return u"-";
}
