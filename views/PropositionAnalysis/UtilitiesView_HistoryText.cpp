// The texts of the word-history panel: a token's history entries turned into
// words, each rule named by kind, category, group and name.
#include "views/PropositionAnalysis/UtilitiesView.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "document/RuleNameRuns.h"
#include "shared/CategoryNames.h"
#include "shared/TaggedTipText.h"

namespace {

// Turns a token's stored history, entries parted by line breaks, into marked-up panel text.
// DescribeWordHistory splits the entries and picks a wording from the text before the first "@";
// rule references go to DescribeHistoryRule, and pairs of old and new tags go to
// DescribeFeatureChange, which asks FindTagFeature which feature a letter position belongs to.
// Stored names of rules and features come from Document. A caller that passes a vector also gets
// the lines it must make room for.
CString RuleKindCaption(int ruleType)
{
    switch (ruleType) {
    case 2: return u"Source Analysis Rule";
    case 18: return u"Feature Setting Rule";
    case 19: return u"POS Disambiguation Rule";
    case 20: return u"Phrase Structure Rule";
    default: return u"???";
    }
}

CString RuleCategoryCaption(int category)
{
    if (category == 106)
        return u"User Defined Category";
    if (category == 107)
        return u"All Categories";
    // An empty name is left out by DescribeHistoryRule together with its comma.
    return CategoryPluralName(category);
}

// The text before the first "@" and, in rest, the text after it ("" when
// there is none).
CString SplitAtFirst(const CString& text, CString& rest)
{
    const int at = text.Find(u'@');
    if (at < 0) {
        rest.Empty();
        return text;
    }
    // "a@b@c" gives "a" and leaves "b@c", so repeated calls peel off one field at a time.
    rest = text.Mid(at + 1);
    return text.Left(at);
}

// The letters of a tag after its first "-" (all of it when it has none).
CString TagLetters(const CString& tag)
{
    // "C-IDp" gives "IDp". Later dashes stay, since a dash can itself be a feature value.
    const int dash = tag.Find(u'-');
    return dash >= 0 ? tag.Mid(dash + 1) : tag;
}

}  // namespace

CString CUtilitiesView::StripPanelMarkup(const CString& text)
{
    return TaggedTipText::WithoutTags(text, {u"<GKO>", u"<GKB>", u"<>"});
}

CString CUtilitiesView::DescribeHistoryRule(const CString& ruleReference)
{
    if (ruleReference == u"-")
        return u"<ARI>due to hyphen attachment<>";
    if (ruleReference == u"*")
        return u"<ARI>clitic positioner<>";
    CString rest;
    // "20@1@Core@3@2" is read as type 20, category 1, group Core, rule 3 and structure 2. A
    // missing number becomes 0 and a missing structure stays empty.
    const int ruleType = _wtoi(SplitAtFirst(ruleReference, rest));
    // A copy is passed because rest is also the output: it is overwritten before the left part is
    // cut from the input.
    const int category = _wtoi(SplitAtFirst(CString(rest), rest));
    const CString group = SplitAtFirst(CString(rest), rest);
    CString structure;
    const int rule = _wtoi(SplitAtFirst(CString(rest), structure));

    CString text = u"<ARI>" + RuleKindCaption(ruleType) + u", ";
    if (const CString caption = RuleCategoryCaption(category); !caption.IsEmpty())
        text += caption + u", ";
    if (!group.IsEmpty())
        text += group + u", ";
    text += u"<>";

    CString name;
    // A type 19 reference with no group and rule 0 gets a fixed text, so this test must come
    // before the lookup by rule number.
    if (ruleType == 19 && group.IsEmpty() && rule == 0)
        name = u"<ARI>Implicit: if only one verb in clause, save it and delete the other word<>";
    else if (Document && RuleKindCaption(ruleType) != u"???")
        // Only the source side's rule kinds have tables to read the name from.
        name = Document->GetRuleName(ruleType, category, group, rule, FALSE, CString());
    text += MarkRuleNameRuns(name);
    // DescribeWordHistory splits on this line break when it fills measured.
    if (!structure.IsEmpty())
        text += u"\r\n        Structure " + structure;
    return text + u"<>";
}

CString CUtilitiesView::DescribeFeatureChange(int category, const CString& oldTag, const CString& newTag)
{
    const CString oldLetters = TagLetters(oldTag);
    const CString newLetters = TagLetters(newTag);
    // p runs beside i and is negative over leading letters that are not reported. For category 1
    // the letter at index 3 is position 0, for the others below 9 the one at index 2, and from 9
    // on the first.
    int p = category == 1 ? -3 : category < 9 ? -2 : 0;
    CString items;
    for (int i = 0; i < newLetters.GetLength(); ++i, ++p) {
        const char16_t after = newLetters[i];
        // Past the end of a shorter old tag the null character is used, so each extra new letter
        // counts as a change. Letters that just the old tag has are not looked at.
        const char16_t before = i < oldLetters.GetLength() ? oldLetters[i] : u'\0';
        if (p < 0 || after == before)
            continue;
        const FeatureAtPosition feature = FindTagFeature(category, p);
        auto valueName = [&](char16_t code) -> CString {
            if (code == u'-')
                return u"Source Not Available";
            // Category and side come from feature and not from the parameter, because a copied
            // feature takes its values from its source category.
            return Document->GetFeatureValueNameByName(feature.Category, feature.Name, code, feature.Target,
                                                        CString());
        };
        if (!items.IsEmpty())
            items += u", ";
        items += feature.Name + u" = " + valueName(before) + u" to " + valueName(after);
    }
    // With no feature letter changed there is nothing to list between the words.
    return items.IsEmpty() ? CString(u"features changed by") : u"features changed from " + items + u" by";
}

// Positions run through the source features, then the target features, then the copied ones, each
// numbered from 1. With 4 source and 2 target features, p 3 is source feature 4, p 5 is target
// feature 2 and p 6 is copying rule 1. A negative p or no Document gives the default result.
CUtilitiesView::FeatureAtPosition CUtilitiesView::FindTagFeature(int category, int p)
{
    FeatureAtPosition feature;
    if (!Document || p < 0)
        return feature;
    const int sources = Document->GetFeatureCount(category, FALSE, CString());
    const int targets = Document->GetFeatureCount(category, TRUE, CString());
    feature.Category = category;
    if (p < sources) {
        feature.Name = Document->GetFeatureName(category, p + 1, FALSE, CString());
    } else if (p < sources + targets) {
        feature.Target = TRUE;
        feature.Name = Document->GetFeatureName(category, p - sources + 1, TRUE, CString());
    } else {
        int sourceCategory = 0, number = 0, isTarget = 0;
        CString newName, width;
        Document->GetFeatureCopyingRuleParts(category, p - sources - targets + 1, sourceCategory, number, isTarget,
                                             newName, width, CString());
        feature.Category = sourceCategory;
        feature.Target = isTarget != 0;
        feature.Copied = TRUE;
        feature.Name = Document->GetFeatureName(sourceCategory, number, feature.Target, CString());
    }
    return feature;
}

CString CUtilitiesView::DescribeWordHistory(const CString& history, int category, std::vector<CString>* measured)
{
    CString panel;
    int pos = 0;
    while (pos < history.GetLength()) {
        int end = history.Find(u"\r\n", pos);
        if (end < 0)
            end = history.GetLength();
        const CString entry = history.Mid(pos, end - pos);
        // After a last entry without a line break this lands past the length, which ends the loop.
        pos = end + 2;

        // The lead phrase is tested on the plain text, so markup cannot hide it; the last branch
        // splits entry itself to keep the markup of the words it shows.
        const CString plain = StripPanelMarkup(entry);
        CString line, measure;
        CString rest;
        const CString lead = SplitAtFirst(plain, rest);
        if (plain.Find(u'@') < 0) {
            line = entry;
            measure = plain;
        } else if (lead == u"features changed from") {
            // For rest "C-xa to C-xb by @2@1@G@4", to is 4 and by is 12: the old tag is "C-xa",
            // the new one is Mid(8, 4), "C-xb", and the reference starts at 17.
            const int to = rest.Find(u" to ");
            const int by = to >= 0 ? rest.Find(u" by @", to + 4) : -1;
            const CString oldTag = to >= 0 ? rest.Left(to) : rest;
            const CString newTag = to >= 0 && by >= 0 ? rest.Mid(to + 4, by - to - 4) : CString();
            const CString rule = DescribeHistoryRule(by >= 0 ? rest.Mid(by + 5) : CString());
            const CString description = DescribeFeatureChange(category, oldTag, newTag);
            line = u" <ARI>" + description + u"<> " + rule;
            measure = description + u" " + rule;
        } else if (lead == u"inserted by" || lead == u"moved by" || lead == u"positioned by" ||
                   lead == u"inserted at end by") {
            const CString rule = DescribeHistoryRule(rest);
            line = u" <ARI>" + lead + u"<> " + rule;
            measure = lead + u" " + rule;
        } else {
            // "went@go@2@1@G@4" is a replacement with the reference "2@1@G@4"; an empty second
            // field, as in "went@@2@1@G@4", means a deletion.
            CString afterWord;
            const CString word = SplitAtFirst(entry, afterWord);
            CString afterReplacement;
            const CString replacement = SplitAtFirst(afterWord, afterReplacement);
            CString plainRest;
            // The returned replacement is dropped, as just the rule reference after it is needed
            // here.
            SplitAtFirst(rest, plainRest);
            const CString rule = DescribeHistoryRule(plainRest);
            if (replacement.IsEmpty()) {
                line = u" " + word + u"<ARI> deleted by <>" + rule;
                measure = word + u" deleted by " + rule;
            } else {
                line = u" " + word + u"<ARI> > <>" + replacement + u"  " + rule;
                measure = word + u" > " + replacement + u"  " + rule;
            }
        }
        panel += line + u"\r\n";
        // A rule's structure number stands on a line of its own, which the
        // panel must have room for.
        if (measured) {
            const CString shown = StripPanelMarkup(measure);
            const int lineEnd = shown.Find(u"\r\n");
            measured->push_back(lineEnd < 0 ? shown : shown.Left(lineEnd));
            if (lineEnd >= 0)
                measured->push_back(shown.Mid(lineEnd + 2));
        }
    }
    return panel;
}
