/*
 * Runs the grammar searches over the document's rules and returns the hits as text, one line for
 * each hit. A search method supplies a test, Walk turns step numbers into rule types and
 * categories, and WalkType visits the categories, groups and rule numbers and calls the test.
 * Tests that need a rule's contents load them through ReadRule, while others ask the document for
 * a single property. TargetSide and SourceTextType are read during the walk, so they must be set
 * before a search starts.
 */
#include "tools/Search/GrammarSearchScan.h"

#include "document/QM1Doc.h"
#include "shared/CategoryNames.h"

namespace {

// These are step numbers, not rule types; StepRuleType translates them. Their order is the order
// of the hits.
const std::vector<int> kAllSteps = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
// The topic searches visit the word morphophonemic rules (step 10) twice.
const std::vector<int> kTopicSteps = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 11};

// The table code LoadStructureRule takes for each structure rule type.
int StructureTableCode(int ruleType)
{
    switch (ruleType) {
    case 12: return 6;
    case 7: return 9;
    case 13: return 7;
    case 2: return 5;  // the source side's analysing rules
    default: return 0;
    }
}

}  // namespace

CGrammarSearchScan::CGrammarSearchScan(CQM1Doc& doc) : m_doc(doc) {}

int CGrammarSearchScan::StepRuleType(int step)
{
    // The first entry is a filler so that steps count from 1: step 3 is rule type 1 and step 10 is
    // rule type 5. A step out of range gives 0, which ReadRule refuses.
    static const int types[] = {0, 12, 10, 1, 4, 6, 7, 8, 13, 14, 5, 9};
    return step >= 1 && step <= 11 ? types[step] : 0;
}

// These steps stand for rule types 12, 10, 7 and 13, the ones whose source language Walk checks.
BOOL CGrammarSearchScan::IsStructureStep(int step)
{
    return step == 1 || step == 2 || step == 6 || step == 8;
}

std::vector<int> CGrammarSearchScan::StepCategories(int step)
{
    // Returns the list it was given with a run of numbers added, so calls can be nested: step 3
    // gives 1 to 8 followed by 101 to 105.
    auto range = [](std::vector<int> base, int from, int to) {
        for (int c = from; c <= to; ++c)
            base.push_back(c);
        return base;
    };
    switch (step) {
    case 3: return range(range({}, 1, 8), 101, 105);
    case 4: return range(range({}, 1, 8), 101, 106);
    case 5: return range({}, 101, 104);
    case 7: return range({}, 101, 105);
    case 9: return {1, 2};
    // One category is still needed, as WalkType visits nothing for an empty list.
    default: return {1};  // the rule types without categories
    }
}

// A rule without categories leaves the category place empty: rule 3 of group G is "@@12@@G@3" for
// type 12, but "@@4@1@G@3" for type 4 in category 1.
CString CGrammarSearchScan::HitLine(const GrammarSearchRule& rule)
{
    CString line;
    if (rule.CategoryFree)
        line.Format(u"@@%d@@%s@%d", rule.RuleType, rule.Group, rule.Number);
    else
        line.Format(u"@@%d@%d@%s@%d", rule.RuleType, rule.Category, rule.Group, rule.Number);
    return line;
}

// The label must match in full, with its colon and two spaces. A rule with any other label, or
// none, is allowed for every source text.
BOOL CGrammarSearchScan::SourceLanguageAllows(const GrammarSearchRule& rule)
{
    const CString label = m_doc.GetRuleSourceLanguageLabel(rule.RuleType, rule.Group, rule.Number, TargetSide);
    if (label == u"Hebrew:  ")
        return SourceTextType == 0;
    if (label == u"Greek:  ")
        return SourceTextType == 1 || SourceTextType == 2;
    return TRUE;
}

// Hits come out in the order of categories, then groups, then rule numbers; groups and rules count
// from 1. One `rule` object is changed in place throughout, so a test must copy what it wants to
// keep.
CString CGrammarSearchScan::WalkType(int ruleType, const std::vector<int>& categories, BOOL categoryFree,
    BOOL filter, const std::function<BOOL(const GrammarSearchRule&)>& test)
{
    CString hits;
    GrammarSearchRule rule;
    rule.RuleType = ruleType;
    rule.CategoryFree = categoryFree;
    for (const int category : categories) {
        rule.Category = category;
        const int groups = m_doc.GetRuleGroupCount(ruleType, category, TargetSide);
        for (int g = 1; g <= groups; ++g) {
            rule.Group = m_doc.GetRuleGroupName(ruleType, category, g, TargetSide);
            const int count = m_doc.CountRulesInGroup(ruleType, category, rule.Group, TargetSide, CString());
            for (rule.Number = 1; rule.Number <= count; ++rule.Number) {
                // Filtering comes before the test, so a rule of the wrong language is not loaded
                // for nothing.
                if (filter && !SourceLanguageAllows(rule))
                    continue;
                if (test(rule))
                    hits += HitLine(rule) + u"\r\n";
            }
        }
    }
    return hits;
}

CString CGrammarSearchScan::Walk(const std::vector<int>& steps, BOOL filter,
    const std::function<BOOL(const GrammarSearchRule&)>& test)
{
    CString hits;
    BOOL morphophonemicWalked = FALSE;
    for (const int step : steps) {
        // These are the steps for which StepCategories falls back to the single category 1; the
        // two lists must change together, or HitLine writes the wrong form.
        const BOOL categoryFree = step == 1 || step == 2 || step == 6 || step == 8 || step == 10 || step == 11;
        std::vector<int> categories = StepCategories(step);
        // Walked again, the word morphophonemic step passes category 106,
        // which the rule store ignores for that rule type: each of its hits
        // comes twice in the list, and the rule picker shows it once.
        if (step == 10 && morphophonemicWalked)
            categories = {106};
        morphophonemicWalked = morphophonemicWalked || step == 10;
        // Asking for the filter affects structure steps alone; the other rule types are walked
        // unfiltered either way.
        hits += WalkType(StepRuleType(step), categories, categoryFree, filter && IsStructureStep(step), test);
    }
    return hits;
}

// One set of fields serves the whole walk and is refilled for each rule, so a test must not hold
// on to it. A rule that cannot be read is simply no hit.
CString CGrammarSearchScan::WalkReading(const std::vector<int>& steps, BOOL filter,
    const std::function<BOOL(const GrammarSearchRule&, const GrammarSearchRuleFields&)>& test)
{
    GrammarSearchRuleFields f;
    return Walk(steps, filter, [&](const GrammarSearchRule& r) { return ReadRule(r, f) && test(r, f); });
}

// Loads one rule through the loader for its type and returns TRUE when the loader reports a row of
// 0 or more. Which fields get filled depends on the type, so a test should look at RuleType before
// it relies on one.
BOOL CGrammarSearchScan::ReadRule(const GrammarSearchRule& r, GrammarSearchRuleFields& f)
{
    // Clearing first keeps values of the rule read before from showing up in fields that this type
    // does not fill.
    f = GrammarSearchRuleFields();
    const CString& g = r.Group;
    const int n = r.Number;
    // These locals take loader results that no search uses.
    CString commentFonts, nameFonts, text1, text2, text3, text4, text5;
    int number1 = 0, number2 = 0;
    switch (r.RuleType) {
    case 2:
    case 12:
    case 10:
    case 7:
    case 13:
        // One loader serves five structure types; the table code tells them apart. Type 10 gets
        // the default code 0, and type 2 is reached just from SearchSourceSemanticFeatures.
        return m_doc.LoadStructureRule(g, n, &f.Category, &f.Name, &f.TriggerWord, &f.InputStructures,
                   &f.OutputStructures, &number1, &f.Ssds, &f.Comment, &commentFonts, &f.Status, &nameFonts, &text1,
                   &text2, &text3, &number2, &text4, &text5, &f.GrammarTopics, StructureTableCode(r.RuleType),
                   CString()) >= 0;
    case 1: {
        // The loader is given a BOOL of its own for the status, which is copied to the field
        // afterwards.
        BOOL status = FALSE;
        const int row = m_doc.LoadFeatureCopyingRule(r.Category, g, n, f.Name, f.SourceCategory, f.SourceFeature,
            f.Structure, text2,
            f.Comment, commentFonts, status, nameFonts, text3, text4, text5, f.GrammarTopics, number2,
            f.OutputStructures, CString());
        f.Status = status;
        return row >= 0;
    }
    case 4:
    case 14:
        // Types 4 and 14 share a loader, and the last argument, 1 or 2, chooses between them.
        return m_doc.LoadSpelloutRule(r.Category, g, n, f.Kind, f.Name, f.Modification, f.RulesParsing, f.BaseForm,
                   f.Morpheme, f.Parsing, f.Comment, f.Status, text2, f.TargetWord, commentFonts, text3, nameFonts,
                   f.GrammarTopics, f.InputStructures, f.OutputStructures, r.RuleType == 4 ? 1 : 2) >= 0;
    case 6:
        return m_doc.GetCliticRule(r.Category, g, n, f.Name, number1, f.Clitic, f.Tag, f.Features, f.Comment,
                   commentFonts,
                   nameFonts, f.Status, number2, f.InputStructure, f.GrammarTopics, CString()) >= 0;
    case 8:
        return m_doc.LoadPhraseStructureRule(r.Category, g, n, f.Name, f.RulesFeatures, f.Rule, f.InputStructure,
                   f.Comment,
                   commentFonts, f.Status, nameFonts, f.GrammarTopics, TargetSide ? 1 : 0, CString()) >= 0;
    case 5:
        return m_doc.LoadWordMorphophonemicRule(g, n, &f.Category, &f.Name, &f.TriggerWord, &f.Features, &number1,
                   &f.PhoneticFeatures, &f.Input, &f.Output, &f.Comment, &commentFonts, &f.Status, &nameFonts,
                   &f.ExcludedWords, &text5, &f.UserDefinedCategory, &f.GrammarTopics, &text4, CString()) >= 0;
    case 9:
        return m_doc.LoadFindReplaceRule(g, n, &f.Name, &text1, &text2, &text3, &f.Comment, &commentFonts,
                   &f.Status, &nameFonts, &f.GrammarTopics, &text4, 1, CString()) >= 0;
    default:
        return FALSE;
    }
}

CString CGrammarSearchScan::SearchGrammarTopics(const CString& topicName)
{
    // The name is turned into its code once, before the walk, since the rules store codes.
    const CString code = m_doc.GetRuleTopicEntry(topicName);
    // Asks for the topics alone, which saves loading whole rules.
    return Walk(kTopicSteps, TRUE, [&](const GrammarSearchRule& r) -> BOOL {
        return CGrammarSearchMatcher::MatchGrammarTopic(
            m_doc.GetRuleGrammarTopics(r.RuleType, r.Category, r.Group, r.Number, TargetSide), code);
    });
}

CString CGrammarSearchScan::SearchRulesWithoutGrammarTopics()
{
    return Walk(kTopicSteps, TRUE, [&](const GrammarSearchRule& r) -> BOOL {
        // A structure rule that is switched off is not reported; the other types are reported
        // whatever their status.
        const BOOL structureRule = r.RuleType == 12 || r.RuleType == 10 || r.RuleType == 7 || r.RuleType == 13;
        if (structureRule && !m_doc.GetRuleStatus(r.RuleType, r.Category, r.Group, r.Number, TargetSide))
            return FALSE;
        return m_doc.GetRuleGrammarTopics(r.RuleType, r.Category, r.Group, r.Number, TargetSide).IsEmpty();
    });
}

CString CGrammarSearchScan::SearchRulesWithoutReferences()
{
    // Only theta grid adjustment and transfer rules that are on, and that the
    // source text may use, are asked for their references.
    return Walk(kAllSteps, FALSE, [&](const GrammarSearchRule& r) -> BOOL {
        // The walk itself runs unfiltered because its filter would also cover types 7 and 13. The
        // language check is therefore made here, for types 12 and 10 alone.
        if ((r.RuleType == 12 || r.RuleType == 10) &&
            (!m_doc.GetRuleStatus(r.RuleType, r.Category, r.Group, r.Number, TargetSide) ||
                !SourceLanguageAllows(r)))
            return FALSE;
        return m_doc.GetRuleReferences(r.RuleType, r.Category, r.Group, r.Number, TargetSide).IsEmpty();
    });
}

CString CGrammarSearchScan::SearchSameOrDifferentNominal()
{
    // Only these steps are walked because ReadRule fills Ssds for structure rules alone. One of
    // the characters 1, 2 or 3 anywhere in it makes a hit.
    return Walk({1, 2, 6, 8}, TRUE, [&](const GrammarSearchRule& r) -> BOOL {
        GrammarSearchRuleFields f;
        return ReadRule(r, f) && f.Ssds.FindOneOf(u"123") >= 0;
    });
}

CString CGrammarSearchScan::SearchSourceConcept(int category, const CString& conceptKey)
{
    if (conceptKey.IsEmpty())
        return CString();
    const CString key = u"|" + conceptKey + u"|";
    return Walk({1, 2}, TRUE, [&](const GrammarSearchRule& r) -> BOOL {
        GrammarSearchRuleFields f;
        if (!ReadRule(r, f))
            return FALSE;
        // Builds one text with a bar around each item. Trigger "go" and structure concepts
        // "dog|cat|" give "|go|dog|cat|", where "|cat|" is found but "|ca|" is not. The category
        // limits the structure concepts, not the trigger word.
        const CString h = u"|" + f.TriggerWord + u"|" +
                          CGrammarSearchMatcher::FindConceptInStructure(f.InputStructures, category, FALSE) +
                          CGrammarSearchMatcher::FindConceptInStructure(f.OutputStructures, category, FALSE);
        return h.Find(key) >= 0;
    });
}

CString CGrammarSearchScan::SearchRuleNamesAndComments(CString text)
{
    // Two leading spaces are dropped before the test for an empty text, so a text of just two
    // spaces finds nothing instead of every rule.
    if (text.Left(2) == u"  ")
        text = text.Mid(2);
    if (text.IsEmpty())
        return CString();
    text.MakeLower();
    return Walk(kAllSteps, TRUE, [&](const GrammarSearchRule& r) -> BOOL {
        GrammarSearchRuleFields f;
        if (!ReadRule(r, f))
            return FALSE;
        // Lower case on both sides makes the search ignore case. The fields are a local copy, so
        // the stored rule is untouched.
        f.Name.MakeLower();
        f.Comment.MakeLower();
        return f.Name.Find(text) >= 0 || f.Comment.Find(text) >= 0;
    });
}

CString CGrammarSearchScan::SearchMorpheme(const CString& m)
{
    if (m.IsEmpty())
        return CString();
    // Steps 3 and 11 are left out, as the test below has no case for their rule types.
    return WalkReading({1, 2, 4, 5, 6, 7, 8, 9, 10}, TRUE,
        [&](const GrammarSearchRule& r, const GrammarSearchRuleFields& f) -> BOOL {
        switch (r.RuleType) {
        case 12:
        case 10:
        case 7:
        case 13:
            // In structure rules the morpheme stands as a word of its own, with "-" before it and
            // the field mark after it.
            return (f.InputStructures + f.OutputStructures).Find(u"|-" + m + u"~") >= 0;
        case 4:
        case 14: {
            // This text stays the one searched for "|m|" at the end unless a branch below puts a
            // better one in its place.
            CString h = u"|" + f.InputStructures + f.OutputStructures;
            if (h.Find(u"~-" + m + u"~") >= 0)
                return TRUE;
            const CString k = u"|" + m + u"|";
            if (f.Kind == 3 && f.Modification < 3) {
                // Takes what follows the last "^". With no "^" ReverseFind gives -1, so Mid(0)
                // takes the whole text.
                h = f.RulesParsing.Mid(f.RulesParsing.ReverseFind(u'^') + 1);
            } else if (f.Kind == 4 && r.RuleType == 4) {
                // The layers' first item is the layer's own name.
                if (f.RulesParsing.Find(k, 1) >= 1 || f.RulesParsing.Find(u"|" + m + u" (", 1) >= 1)
                    return TRUE;
            } else if (f.Kind == 0 && f.Modification < 3) {
                h = u"|" + f.Morpheme + u"|";
            } else if (f.Kind == 0 && f.Modification == 5 && f.Morpheme.Find(u'+') >= 0) {
                CString morpheme = f.Morpheme;
                const int plus = morpheme.Find(u'+');
                h = u"|" + morpheme.Left(plus) + u"||" + morpheme.Mid(plus + 1);
            }
            return h.Find(k) >= 0;
        }
        case 6:
            return (u"|" + f.Clitic + u"|").Find(u"|" + m + u"|") >= 0;
        case 8:
            return f.InputStructure.Find(u"~-" + m + u"~") >= 0;
        case 5:
            // The input is a comma list, so it is closed with commas on both sides: "es" is found
            // in ",s,es," but not in ",res,".
            return (u"," + f.Input + u",").Find(u"," + m + u",") >= 0;
        default:
            return FALSE;
        }
    });
}

CString CGrammarSearchScan::SearchMorphemeLabel(const CString& label)
{
    // A single blank counts as no label, as it does in SearchWordLabel.
    if (label.IsEmpty() || label == u" ")
        return CString();
    auto test = [&](const GrammarSearchRule& r) -> BOOL {
        GrammarSearchRuleFields f;
        if (!ReadRule(r, f))
            return FALSE;
        // Rules of this kind keep labels inside RulesParsing, each followed by "@"; for the rest
        // the whole Parsing text must equal the label.
        if (r.RuleType == 4 && f.Kind == 4)
            return f.RulesParsing.Find(u"|" + label + u"@") >= 0;
        return (f.Modification == 0 || f.Modification == 1 || f.Modification == 2 || f.Modification == 5) &&
               f.Parsing == label;
    };
    // Calls WalkType directly to choose the categories itself: phrases and clauses, 101 to 105,
    // are left out, which StepCategories(4) would include. The source language is not checked.
    return WalkType(4, {1, 2, 3, 4, 5, 6, 7, 8, 106}, FALSE, FALSE, test) + WalkType(14, {1, 2}, FALSE, FALSE, test);
}

CString CGrammarSearchScan::SearchLexicalForm(int category, const CString& formName)
{
    // Categories outside 1 to 8 find nothing, so the walks below get a single word category.
    if (formName.IsEmpty() || category < 1 || category > 8)
        return CString();
    auto test = [&](const GrammarSearchRule& r) -> BOOL {
        GrammarSearchRuleFields f;
        // The form name must be equal in full, including case.
        return ReadRule(r, f) && f.BaseForm == formName;
    };
    return WalkType(4, {category}, FALSE, FALSE, test) + WalkType(14, {category}, FALSE, FALSE, test);
}

CString CGrammarSearchScan::SearchTargetWord(int category, const CString& entryId)
{
    if (entryId.IsEmpty())
        return CString();
    const CString key = u"|" + entryId + u"|";
    auto targets = [category](const CString& structures) {
        return CGrammarSearchMatcher::FindConceptInStructure(structures, category, TRUE);
    };
    // Step 10 is listed twice, so hits among the word morphophonemic rules come twice, as in the
    // topic searches.
    return Walk({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10}, TRUE, [&](const GrammarSearchRule& r) -> BOOL {
        GrammarSearchRuleFields f;
        if (!ReadRule(r, f))
            return FALSE;
        CString h;
        switch (r.RuleType) {
        case 12:
        case 10:
        case 7:
        case 13:
            // FindConceptInStructure closes its items with bars but opens with none, so the bar in
            // front lets the first item match the key.
            h = u"|" + targets(f.InputStructures) + targets(f.OutputStructures);
            break;
        case 1:
            h = u"|" + targets(f.Structure) + targets(f.OutputStructures);
            break;
        case 4:
        case 14: {
            CString t;
            // An entry number means something just within its category, so the target words count
            // only when the rule's category is the one searched.
            if (r.Category == category) {
                // The leading "." is dropped and commas become bars: ".12,15" turns into "12|15",
                // and the bars added below close both ends.
                t = f.TargetWord.Left(1) == u"." ? f.TargetWord.Mid(1) : f.TargetWord;
                t.Replace(u",", u"|");
            }
            CString x;
            // Here the word is held by the rule's morphemes, provided that Parsing has a "^" and
            // begins with the name of the searched category.
            if (f.Modification == 4 && f.Parsing.Find(u'^') >= 0 && ParsingNamesCategory(f.Parsing, category)) {
                if (f.Kind == 0)
                    x = u"|" + f.Morpheme + u"|";
                else if (f.Kind == 3)
                    x = f.RulesParsing.Mid(f.RulesParsing.ReverseFind(u'^') + 1);
            }
            h = u"|" + t + u"|" + x + targets(f.InputStructures) + targets(f.OutputStructures);
            break;
        }
        case 6:
        case 8:
            h = u"|" + targets(f.InputStructure);
            break;
        case 5: {
            // Each excluded word is a category digit followed by the entry number. With ".115,27"
            // and category 1, "115" gives "15|" and "27" is passed over.
            CString excluded = f.ExcludedWords.Left(1) == u"." ? f.ExcludedWords.Mid(1) : f.ExcludedWords;
            CString words;
            int start = 0;
            while (start < excluded.GetLength()) {
                int end = excluded.Find(u',', start);
                if (end < 0)
                    end = excluded.GetLength();
                const CString item = excluded.Mid(start, end - start);
                // Moved on before the item is tested, so the loop goes forward for skipped and
                // empty items too.
                start = end + 1;
                if (!item.IsEmpty() && item[0] >= u'0' && item[0] <= u'9' && item[0] - u'0' == category)
                    words += item.Mid(1) + u"|";
            }
            h = u"|" + f.TriggerWord + u"|" + words + u"|";
            break;
        }
        default:
            return FALSE;
        }
        return h.Find(key) >= 0;
    });
}

CString CGrammarSearchScan::SearchWordLabel(CString label)
{
    if (label.IsEmpty() || label == u" ")
        return CString();
    // A label of the form "x - y" is cut to "y", the part the rules are searched for.
    const int dash = label.Find(u" - ");
    if (dash >= 0)
        label = label.Mid(dash + 3);
    return Walk({1, 2, 4, 5, 6, 7, 8, 9, 10}, TRUE, [&](const GrammarSearchRule& r) -> BOOL {
        switch (r.RuleType) {
        case 12:
        case 10:
        case 7:
        case 13:
            // For structure rules the document supplies the labels of the inserted items, so these
            // return before the rule is loaded.
            return (u"|" + m_doc.GetUserDefinedInsertionsOfGroup(r.RuleType, r.Group, r.Number))
                       .Find(u"|" + label + u"|") >= 0;
        default:
            break;
        }
        GrammarSearchRuleFields f;
        if (!ReadRule(r, f))
            return FALSE;
        switch (r.RuleType) {
        case 4:
        case 14: {
            if (f.InputStructures.Find(u"|&" + label + u"~") >= 0)
                return TRUE;
            if (f.Kind != 4)
                return FALSE;
            // Each layer of a Phrase Builder rule by itself.
            int start = 0;
            // After the last layer `start` becomes the length plus 4, which ends the loop. An
            // empty text is still tested once, without a match.
            while (start <= f.RulesParsing.GetLength()) {
                int end = f.RulesParsing.Find(u"~!!~", start);
                if (end < 0)
                    end = f.RulesParsing.GetLength();
                if (f.RulesParsing.Mid(start, end - start).Find(u"|" + label + u"@") >= 0)
                    return TRUE;
                start = end + 4;
            }
            return FALSE;
        }
        case 6:
            return f.InputStructure.Find(u"|&" + label + u"~") >= 0 ||
                   (u"|" + f.Tag + u"|").Find(u"|" + label + u"|") >= 0;
        case 8:
            // The bar in front lets the first constituent match. The rule marks its labels with
            // "&", while the input structure is searched without that mark.
            return (u"|" + f.Rule).Find(u"|&" + label + u"|") >= 0 || f.InputStructure.Find(u"|" + label + u"~") >= 0;
        case 5: {
            const int at = f.UserDefinedCategory.Find(u" - ");
            // Finds the label anywhere after the " - ", so a part of a longer label is enough
            // here. Categories other than 106 never match.
            return f.Category == 106 && at >= 0 && f.UserDefinedCategory.Mid(at + 3).Find(label) >= 0;
        }
        default:
            return FALSE;
        }
    });
}

BOOL CGrammarSearchScan::ParsingNamesCategory(const CString& parsing, int category)
{
    const CString named = category >= 1 && category <= 8 ? CategoryPluralName(category) : CString();
    // The test for an empty name is needed because every text begins with an empty text.
    // Categories outside 1 to 8 have no name here and give FALSE.
    return !named.IsEmpty() && parsing.Left(named.GetLength()) == named;
}

namespace {

// The pieces of a text between separators (the last one to the end).
std::vector<CString> Pieces(const CString& text, const CString& separator)
{
    // "a,b," gives "a", "b" and an empty last piece, and a text without the separator comes back
    // as one piece. Positions in the result therefore match positions in the text.
    std::vector<CString> pieces;
    int start = 0;
    for (int at = text.Find(separator); at >= 0; at = text.Find(separator, start)) {
        pieces.push_back(text.Mid(start, at - start));
        start = at + separator.GetLength();
    }
    pieces.push_back(text.Mid(start));
    return pieces;
}

// The text after the first `mark` (empty when there is none).
CString After(const CString& text, const CString& mark)
{
    const int at = text.Find(mark);
    return at < 0 ? CString() : text.Mid(at + mark.GetLength());
}

// The text before the first `mark` (all of it when there is none).
CString Before(const CString& text, const CString& mark)
{
    const int at = text.Find(mark);
    return at < 0 ? text : text.Left(at);
}

// The "^"-closed items of a text, each as a word-level triple.
BOOL AnyClosedItemMatches(const CString& text, const CString& key)
{
    // Only items followed by "^" are tested: in "A,^B,^C" that is "A," and "B,", but not "C". The
    // two carets added place the item at the word level.
    int start = 0;
    for (int at = text.Find(u'^'); at >= 0; at = text.Find(u'^', start)) {
        if (CGrammarSearchMatcher::MatchFeatureList(text.Mid(start, at - start) + u"^^", key))
            return TRUE;
        start = at + 1;
    }
    return FALSE;
}

}  // namespace

CString CGrammarSearchScan::SearchSemanticFeatures(int category, const CString& wanted)
{
    // One matcher serves the whole walk. Its Category stays fixed, while its structure lists are
    // overwritten by each structure tested.
    CGrammarSearchMatcher matcher;
    matcher.Category = category;
    auto msc = [&](const CString& x) { return matcher.MatchStructureConstituents(x, wanted); };
    auto mfl = [&](const CString& x) { return CGrammarSearchMatcher::MatchFeatureList(x, wanted); };
    // The source feature a feature copying rule copies, by the position
    // chosen at the category's own level.
    auto sourceFeatureNamed = [&](const GrammarSearchRuleFields& f) {
        if (f.SourceCategory != category)
            return FALSE;
        const std::vector<CString> levels = Pieces(wanted, u"^");
        // A triple has its levels in the order word, phrase, clause, so categories 1 to 8 read
        // part 0, up to 104 part 1, and the rest part 2.
        const size_t level = category <= 8 ? 0 : category <= 104 ? 1 : 2;
        const CString positions = level < levels.size() ? levels[level] : CString();
        const int sourceCount = m_doc.GetFeatureCount(category, FALSE, CString());
        const std::vector<CString> items = Pieces(positions, u",");
        for (size_t p = 0; p < items.size(); ++p) {
            if (items[p].IsEmpty())
                continue;
            // Positions count from 1 and run through the source features first, then the target
            // features. With 5 source features, position 7 is target feature 2. The comma list
            // keeps empty places so that these numbers hold.
            const int position = static_cast<int>(p) + 1;
            const BOOL target = position > sourceCount;
            const CString name =
                m_doc.GetFeatureName(category, target ? position - sourceCount : position, target, CString());
            // Carets on both sides make the match a whole name, not a part of a longer one.
            if ((u"^" + f.SourceFeature).Find(u"^" + name + u"^") >= 0)
                return TRUE;
        }
        return FALSE;
    };
    auto parsingMatches = [&](const GrammarSearchRuleFields& f) {
        switch (f.Kind) {
        case 3:
            // In "n|T0>|<a@T1|b@T2|" this tests T0 first, then the text between each "@" and the
            // next bar: T1 and T2. Each pass removes one "@", so the loop ends.
            for (const CString& layer : Pieces(f.RulesParsing, u"~!!~")) {
                CString rest = After(layer, u"|");
                if (mfl(Before(rest, u">|<")))
                    return TRUE;
                while (rest.Find(u'@') >= 0) {
                    rest = After(rest, u"@");
                    if (mfl(Before(rest, u"|")))
                        return TRUE;
                }
            }
            return FALSE;
        case 4:
            // Here the pieces are structures, not triples. In "n|S0>|<a@S1>|<b@S2" it tests S0, S1
            // and S2, stepping to the next "@" and then past the next ">|<". After returns an
            // empty text when its mark is missing, which ends the loop.
            for (const CString& layer : Pieces(f.RulesParsing, u"~!!~")) {
                CString rest = After(layer, u"|");
                if (msc(Before(rest, u">|<")))
                    return TRUE;
                while (!rest.IsEmpty()) {
                    rest = After(rest, u"@");
                    if (msc(Before(rest, u">|<")))
                        return TRUE;
                    rest = After(rest, u">|<");
                }
            }
            return FALSE;
        case 0:
        // The whole text is one feature triple for these two kinds.
        case 2: return mfl(f.RulesParsing);
        default: return FALSE;
        }
    };
    return WalkReading({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, TRUE,
        [&](const GrammarSearchRule& r, const GrammarSearchRuleFields& f) -> BOOL {
        // Spellout rules of other categories are not tested.
        if ((r.RuleType == 4 || r.RuleType == 14) && r.Category != category)
            return FALSE;
        switch (r.RuleType) {
        case 12:
        case 10:
        case 7:
        case 13: return msc(f.InputStructures) || msc(f.OutputStructures);
        case 1: {
            // Feature copying rules join structures with ">|<", while the matcher splits at "-*-".
            // The change is made on copies because the fields are constant here.
            CString structure = f.Structure, output = f.OutputStructures;
            structure.Replace(u">|<", u"-*-");
            output.Replace(u">|<", u"-*-");
            return msc(structure) || msc(output) || sourceFeatureNamed(f);
        }
        case 4:
        case 14:
            // The last alternative reads the values after "^" in Parsing as word-level features,
            // under the same conditions SearchTargetWord uses for its morphemes.
            return msc(f.InputStructures) || parsingMatches(f) ||
                   (f.Modification == 4 && f.Parsing.Find(u'^') >= 0 && ParsingNamesCategory(f.Parsing, category) &&
                       mfl(After(f.Parsing, u"^") + u"^^"));
        case 6: return msc(f.InputStructure) || mfl(f.Features);
        // The rule's own features are tested just when it belongs to the searched category; its
        // input structure and constituent list are tested in either case.
        case 8: return (r.Category == category && msc(f.RulesFeatures)) || msc(f.InputStructure) ||
                       matcher.MatchConstituentList(f.Rule, wanted);
        case 5: return mfl(f.Features);
        default: return FALSE;
        }
    });
}

CString CGrammarSearchScan::SearchPhoneticFeatures(const CString& wanted)
{
    // The added carets make the wanted values the word part of a triple, so they can meet only
    // items given the same form.
    const CString key = wanted + u"^^";
    // Exactly five "|"-closed items of a part; one that no "|" follows is empty.
    auto fiveItemsMatch = [&](CString part) {
        // A part with fewer closed items yields empty ones for the remaining turns, and an empty
        // item matches nothing.
        for (int i = 0; i < 5; ++i) {
            const int bar = part.Find(u'|');
            const CString item = bar < 0 ? CString() : part.Left(bar);
            part = bar < 0 ? CString() : part.Mid(bar + 1);
            if (CGrammarSearchMatcher::MatchFeatureList(item + u"^^", key))
                return TRUE;
        }
        return FALSE;
    };
    std::vector<int> categories = StepCategories(4);
    CString hits = WalkType(4, categories, FALSE, FALSE, [&](const GrammarSearchRule& r) -> BOOL {
        GrammarSearchRuleFields f;
        // Four characters are needed because positions 2 and 3 are read below and the parts start
        // at 4.
        if (!ReadRule(r, f) || f.Kind != 1 || f.RulesParsing.GetLength() < 4)
            return FALSE;
        // P1 ^ P2 ^ P3 ^ P4, the last running to the end.
        std::vector<CString> parts = Pieces(f.RulesParsing.Mid(4), u"^");
        // Joins surplus pieces back from the end, so "a^b^c^d^e" becomes four parts, the last one
        // "d^e".
        while (parts.size() > 4) {
            parts[parts.size() - 2] += u"^" + parts.back();
            parts.pop_back();
        }
        auto part = [&](size_t i) { return i < parts.size() ? parts[i] : CString(); };
        // Position 3 decides whether the first two parts are compared and position 2 does so for
        // the last two; with another character than "0" the pair is skipped.
        if (f.RulesParsing[3] == u'0' && (fiveItemsMatch(part(0)) || fiveItemsMatch(part(1))))
            return TRUE;
        return f.RulesParsing[2] == u'0' && (fiveItemsMatch(part(2)) || fiveItemsMatch(part(3)));
    });
    hits += WalkType(5, {1}, TRUE, FALSE, [&](const GrammarSearchRule& r) -> BOOL {
        GrammarSearchRuleFields f;
        if (!ReadRule(r, f))
            return FALSE;
        // The leading "0" is a switch and not part of the items, so it is cut off before the
        // comparison.
        if (f.PhoneticFeatures.Left(1) == u"0" && AnyClosedItemMatches(f.PhoneticFeatures.Mid(1), key))
            return TRUE;
        // An input or output holds feature items here only if it ends with "^"; otherwise it is
        // left to SearchMorpheme, which reads the input as a comma list.
        if (f.Input.Right(1) == u"^" && AnyClosedItemMatches(f.Input, key))
            return TRUE;
        return f.Output.Right(1) == u"^" && AnyClosedItemMatches(f.Output, key);
    });
    return hits;
}

// Searches rule type 2, which no step number stands for, so WalkType is called directly with the
// language filter on.
CString CGrammarSearchScan::SearchSourceSemanticFeatures(int category, const CString& wanted)
{
    CGrammarSearchMatcher matcher;
    matcher.Category = category;
    const BOOL side = TargetSide;
    // The walk, the language check and the document calls take their side from this member. It is
    // switched to the source side for this search and put back afterwards, so later searches keep
    // the side chosen before.
    TargetSide = FALSE;
    CString hits = WalkType(2, {1}, TRUE, TRUE, [&](const GrammarSearchRule& r) -> BOOL {
        GrammarSearchRuleFields f;
        return ReadRule(r, f) &&
               (matcher.MatchStructureConstituents(f.InputStructures, wanted) ||
                   matcher.MatchStructureConstituents(f.OutputStructures, wanted));
    });
    TargetSide = side;
    return hits;
}
