// Feature Copying rules: copy named feature values from one constituent to
// another, or set the features of the found words.
#include <algorithm>
#include <utility>

#include "generator/ExecuteRules.h"
#include "generator/ListItems.h"
#include "generator/StructureParses.h"

namespace {

const CString CopyingSeparator = u">|<";
const CString NumberFeature = u"Number";
const CString PersonFeature = u"Person";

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
std::u16string_view CollapseValue(std::u16string_view value, std::u16string_view rules)
{
    std::u16string_view collapsed = value;
    ForEachListItem(rules, [&](std::u16string_view pair) {
        if (pair.size() < 2 || pair.substr(1, 1) != value)
            return false;
        collapsed = pair.substr(0, 1);
        return true;
    });
    return collapsed;
}

// Calls `visit` with each token of a found-constituent list ("3,4,5") that
// lies in the verse, in order: empty items and those starting with "-" name
// none. The number is read where its item starts, as _wtoi reads the item
// alone: the "," ends it either way.
template <typename Visit>
void ForEachFoundToken(const CString& list, int wordCount, Visit visit)
{
    ForEachListItem(list.view(), [&](std::u16string_view item) {
        if (!item.empty() && item[0] != u'-') {
            const int token = CExecuteRules::ListedNumberAt(item.data());
            if (token >= 0 && token < wordCount)
                visit(token);
        }
        return false;
    });
}

const CString NoFoundTokens;

}  // namespace

std::shared_ptr<const CExecuteRules::FeatureCopyingRuleParse> CExecuteRules::ParseFeatureCopyingRule(
    const CString& ruleText)
{
    if (FeatureCopyingRule && (IsHeldParse(FeatureCopyingParseSlot, ruleText, FeatureCopyingRule.get()) ||
                               SameText(FeatureCopyingRule->Text.view(), ruleText.view()))) {
        NoteHeldParse(FeatureCopyingParseSlot, ruleText, FeatureCopyingRule);
        return FeatureCopyingRule;
    }
    // The same rule in the verse before was taken apart already.
    const CStructureParses::RulePlace place{CurrentRuleType, CurrentCategory, CurrentRule, CurrentGroupName.view()};
    if (std::shared_ptr<const void> kept = StructureParsesToFind().RuleParseAt(
            CStructureParses::FeatureCopyingWay, place, ruleText, HeldFamilyOf(ruleText))) {
        FeatureCopyingRule = std::static_pointer_cast<const FeatureCopyingRuleParse>(std::move(kept));
        NoteHeldParse(FeatureCopyingParseSlot, ruleText, FeatureCopyingRule);
        return FeatureCopyingRule;
    }
    const std::shared_ptr<CStructureParses> parses = StructureParses();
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
        const std::shared_ptr<const CStructureParses::InputStructure> input = parses->Input(pair.Input);
        pair.InputParse = input;
        // A structure the loader refuses loads no element: no word
        // triggers it.
        if (input->Refusal.IsEmpty()) {
            pair.Triggers = WordTriggersOf(*input);
            if (input->Elements.size() <= static_cast<size_t>(StructureCapacity))
                pair.InputElements = static_cast<int>(input->Elements.size());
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
        // Tried at every word of the category: a structure that no element
        // lets the word trigger is not searched, nor loaded (nothing reads
        // the slots or the nominal indices before the next load and clear;
        // the trace sees the texts a load leaves). The trace shows each step
        // of the search, so it always searches (a trace the load starts
        // too); a structure the loader refuses is loaded, to be reported.
        const bool searched = StepMode || GoToNextStructure || WordMayTrigger(pair.Triggers);
        if (!searched && pair.InputElements >= 0) {
            if (!SameText(GrammarSpyTexts[0].view(), pair.Input.view()))
                GrammarSpyTexts[0] = pair.Input;
            GrammarSpyTexts[1].Empty();
            InputElementCount = pair.InputElements;
            LeaveFeatureCopyingUnmatched();
            found = FALSE;
        } else {
            InputElementCount = LoadInputStructure(pair.Input, pair.InputParse);
            ClearFoundConstituents();
            if (!StepMode && !searched) {
                LeaveFeatureCopyingUnmatched();
                found = FALSE;
            } else {
                found = MatchFeatureCopyingStructure(pair.Input) != 0;
            }
        }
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
    // The rule's signature with its structure: "..., Structure n" and CR LF.
    CString& signature = FeatureCopyingSignature;
    {
        std::u16string_view rule = HistorySignature.view();
        if (rule.size() >= 2 && rule.substr(rule.size() - 2) == u"\r\n")
            rule.remove_suffix(2);
        std::u16string& text = signature.str();
        text.assign(rule);
        text += u", Structure ";
        text += DecimalText(CurrentStructure).view();
        text += u"\r\n";
    }

    // Each list is read before its words change, as it stands then.
    std::vector<int>& tokens = FeatureCopyingTokens;
    if (setRule) {
        for (int i = 0; i < InputElementCount && i < FoundInputConstituents.GetSize(); ++i) {
            tokens.clear();
            ForEachFoundToken(FoundInputConstituents[i], WordCount, [&](int token) { tokens.push_back(token); });
            for (int token : tokens)
                SetWordFeatures(i, token, signature);
        }
        return TRUE;
    }

    // Held while the values are gathered (the trace shows each referent).
    CString& sourceList = FeatureCopyingSource;
    sourceList = source < FoundInputConstituents.GetSize() ? FoundInputConstituents[source] : NoFoundTokens;
    int firstSource = -1;
    ForEachFoundToken(sourceList, WordCount, [&](int token) {
        if (firstSource < 0)
            firstSource = token;
    });
    // A source that covers no word has no values to give: the defaults stay.
    if (firstSource < 0)
        return FALSE;
    std::u16string& values = FeatureCopyingValues.str();
    values.clear();
    const std::u16string_view features = sourceFeature.view();
    size_t start = 0;
    while (start < features.size()) {
        size_t end = features.find(u'^', start);
        if (end == std::u16string_view::npos)
            end = features.size();
        const std::u16string_view item = features.substr(start, end - start);
        start = end + 1;
        // The collapsing rules are read before the referents are gathered,
        // as they always were (either may show something).
        if (item.substr(0, 6) == u"Number") {
            const CString& rules = KeptCollapsingRules(1, NumberFeature);
            values += CollapseValue(AccumulatePronounNumber(sourceList).view(), rules.view());
        } else if (item.substr(0, 6) == u"Person") {
            const CString& rules = KeptCollapsingRules(1, PersonFeature);
            values += CollapseValue(AccumulatePronounPerson(sourceList).view(), rules.view());
        } else
            values += GetFeatureValueByName(sourceCategory, firstSource, CString(item)).view();
    }

    const CString& destinationList =
        destination < FoundInputConstituents.GetSize() ? FoundInputConstituents[destination] : NoFoundTokens;
    tokens.clear();
    ForEachFoundToken(destinationList, WordCount, [&](int token) { tokens.push_back(token); });
    FeatureCopyingSearchMemo& kept = FeatureCopyingSearches;
    for (int token : tokens) {
        const std::uint64_t labelsBefore = VerseLabels().ChangeCount();
        CString& label = doc.TranslationFeatures[token];
        CString& before = FeatureCopyingBefore;
        before = label;
        // The label keeps its head and ends in the copied values.
        const int keep = before.GetLength() - static_cast<int>(values.size());
        std::u16string& after = label.str();
        after.resize(keep > 0 ? static_cast<size_t>(keep) : 0);
        after += values;
        // Mostly only letters past the label's head were rewritten: the kept
        // searches stand.
        if (kept.Labels == labelsBefore && static_cast<std::size_t>(token) < kept.Heads.size() &&
            FeatureCopyingLabelHead(label) == kept.Heads[static_cast<std::size_t>(token)].view())
            FeatureCopyingHeadsKept(labelsBefore);
        std::u16string& history = doc.TranslationHistory[token].str();
        history += u"features changed from@";
        history += before.view();
        history += u" to ";
        history += after;
        history += u" by ";
        history += signature.view();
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

const CString& CExecuteRules::KeptCollapsingRules(int category, const CString& feature)
{
    CQM1Doc& doc = *Document;
    // Copied out, as the caller reads the answer after calls that may drop
    // the parses; the copy reuses the storage of the last answer.
    CString& answer = FeatureCopyingCollapsingRules;
    CStructureParses::SeenCollapsingRules* slot = nullptr;
    for (CStructureParses::SeenCollapsingRules& s : StructureParsesToFind().CollapsingRules)
        if (s.Category == category && SameText(s.Feature.view(), feature.view())) {
            // A write empties the document's caches; the parses go with
            // them and with a change of project.
            if (s.Stamp == CDaoDatabase::ChangeCount() && SameText(s.Language.view(), doc.CurrentLanguage.view())) {
                answer.str().assign(s.Rules.view());
                return answer;
            }
            slot = &s;
            break;
        }
    // Held while the document is read, which may drop its caches.
    const std::shared_ptr<CStructureParses> parses = StructureParses();
    std::vector<CStructureParses::SeenCollapsingRules>& seen = parses->CollapsingRules;
    answer = doc.GetFeatureCollapsingRules(category, feature, CString());
    // Only an answer the document kept: one it could not read is asked
    // again (and its failure shown again) each time.
    if (!doc.KeptFeatureCollapsingRules(category, feature, CString()))
        return answer;
    if (!slot) {
        seen.emplace_back();
        slot = &seen.back();
    }
    slot->Stamp = CDaoDatabase::ChangeCount();
    slot->Category = category;
    slot->Feature = feature;
    slot->Language = doc.CurrentLanguage;
    slot->Rules = answer;
    return answer;
}

CStructureParses& CExecuteRules::StructureParsesToFind()
{
    if (Document && Document->GeneratorParses)
        return *static_cast<CStructureParses*>(Document->GeneratorParses.get());
    if (!Document && OwnStructureParses)
        return *OwnStructureParses;
    return *StructureParses();
}

void CExecuteRules::LeaveFeatureCopyingUnmatched()
{
    // As the search leaves them when the word triggers nothing: the found
    // records in use emptied (all of them when an array is short), none
    // used beyond the structure's elements, and no trigger.
    EmptyFoundRecords();
    // In use, not written (as the search leaves them): nothing was, so the
    // next emptying has nothing to pass over.
    const int elementCount = std::min(InputElementCount, static_cast<int>(StructureCapacity));
    if (elementCount > FoundEntriesInUse)
        FoundEntriesInUse = std::min(elementCount, static_cast<int>(FoundCapacity));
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
        const CString& label = VerseLabels()[token];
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

std::u16string_view CExecuteRules::FeatureCopyingLabelHead(const CString& label)
{
    const std::u16string_view text = label.view();
    const std::size_t dash = text.find(u'-');
    if (dash == std::u16string_view::npos || LabelCategory(label) == 0)
        return text;
    return text.substr(0, std::min(text.size(), dash + 4));
}

bool CExecuteRules::FeatureCopyingSearchesStand()
{
    if (!Document || WordCount < 0 || VerseLabels().GetSize() < WordCount)
        return false;
    FeatureCopyingSearchMemo& memo = FeatureCopyingSearches;
    const CStringArray& labels = VerseLabels();
    const CString* const label = labels.GetData();
    const std::size_t count = static_cast<std::size_t>(WordCount);
    if (memo.Document == Document && memo.WordCount == WordCount &&
        memo.Words == VerseWords().ChangeCount() && memo.Targets == Document->TranslationTargetWords.ChangeCount() &&
        memo.Database == CDaoDatabase::ChangeCount() && memo.SourceTextType == VerseSourceTextType) {
        if (memo.Labels == labels.ChangeCount())
            return true;
        // Written elsewhere: the searches stand if no head changed.
        bool same = true;
        for (std::size_t i = 0; i < count && same; ++i)
            same = FeatureCopyingLabelHead(label[i]) == memo.Heads[i].view();
        if (same) {
            memo.Labels = labels.ChangeCount();
            return true;
        }
    }
    for (std::vector<KeptFeatureCopyingSearch>& searches : memo.Searches)
        searches.clear();
    memo.Searches.resize(count);
    memo.Document = Document;
    memo.WordCount = WordCount;
    memo.Words = VerseWords().ChangeCount();
    memo.Targets = Document->TranslationTargetWords.ChangeCount();
    memo.Database = CDaoDatabase::ChangeCount();
    memo.SourceTextType = VerseSourceTextType;
    memo.Labels = labels.ChangeCount();
    memo.Heads.resize(count);
    memo.Categories.resize(count);
    memo.HeadsOpen.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::u16string_view head = FeatureCopyingLabelHead(label[i]);
        memo.Heads[i].str().assign(head);
        memo.Categories[i] = LabelCategory(label[i]);
        const std::size_t dash = head.find(u'-');
        memo.HeadsOpen[i] = memo.Categories[i] != 0 && dash != std::u16string_view::npos && head.size() == dash + 4;
    }
    return true;
}

void CExecuteRules::FeatureCopyingHeadsKept(std::uint64_t labelsBefore)
{
    FeatureCopyingSearchMemo& memo = FeatureCopyingSearches;
    if (memo.Document == Document && memo.Labels == labelsBefore)
        memo.Labels = VerseLabels().ChangeCount();
}

BOOL CExecuteRules::MatchFeatureCopyingStructure(const CString& input)
{
    // Kept only where the search runs unseen and from the state every
    // search of a feature copying rule starts from, inside no other rule.
    const int elements = std::min(InputElementCount, static_cast<int>(StructureCapacity));
    std::size_t bound = AgreementValue.str().size();
    for (const CString& pointer : NominalIndexPointers)
        bound |= pointer.str().size();
    if (RulesApplying != 1 || CurrentRuleType != 1 || StepMode || GoToNextStructure || GoUntilInputStructureFound ||
        elements <= 0 || NominalDigitsInUse != 0 || bound != 0 || FoundInputConstituents.GetSize() < FoundCapacity ||
        TemporaryFoundInputConstituents.GetSize() < FoundCapacity || CurrentPosition < 0 ||
        CurrentPosition >= WordCount || !FeatureCopyingSearchesStand())
        return MatchInputStructure(TRUE);

    std::vector<KeptFeatureCopyingSearch>& searches =
        FeatureCopyingSearches.Searches[static_cast<std::size_t>(CurrentPosition)];
    for (const KeptFeatureCopyingSearch& kept : searches) {
        if (kept.Category != CurrentCategory || kept.Elements != elements ||
            kept.IgnorePhrasal != IgnorePhrasalEmbedding || kept.IgnoreClausal != IgnoreClausalEmbedding ||
            !SameText(kept.Input.view(), input.view()))
            continue;
        // As the search leaves the records: emptied, then those it wrote.
        EmptyFoundRecords();
        PutFoundRecords(kept.Left);
        if (kept.Bound) {
            for (int p = 0; p < 9; ++p)
                NominalIndexPointers[p] = kept.Pointers[p];
            AgreementValue = kept.Agreement;
        }
        return kept.Found;
    }

    const int problems = LookupProblemsReported;
    const BOOL found = MatchInputStructure(TRUE) != 0;
    // A search that reported a problem reports it again next time.
    if (StepMode || LookupProblemsReported != problems)
        return found;
    // Elements that ask for no feature letters, name no constituent and no
    // target entries: the search read the labels' heads alone.
    for (int e = 0; e < elements; ++e) {
        const std::u16string_view features = std::as_const(InputFeatures)[e].view();
        if (features.size() > 2 || features.starts_with(u'&') ||
            std::as_const(InputSourceWords)[e].view() == std::u16string_view(u"0----"))
            return found;
    }
    KeptFeatureCopyingSearch& kept = searches.emplace_back();
    kept.Input = input;
    kept.Category = CurrentCategory;
    kept.Elements = elements;
    kept.IgnorePhrasal = IgnorePhrasalEmbedding;
    kept.IgnoreClausal = IgnoreClausalEmbedding;
    kept.Found = found;
    KeepFoundRecords(kept.Left,
                     std::min(std::max(FoundEntriesInUse, FoundEntriesWritten), static_cast<int>(FoundCapacity)));
    std::size_t held = AgreementValue.str().size();
    for (int p = 0; p < 9; ++p) {
        kept.Pointers[p] = NominalIndexPointers[p];
        held |= kept.Pointers[p].str().size();
    }
    kept.Agreement = AgreementValue;
    kept.Bound = held != 0;
    return found;
}
