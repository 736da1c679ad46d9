// The words that name the rule behind a token's WordHistory marker, for the
// development view's word-history tip and the grammar builder windows. Runs
// in "<ARI>" are Arial, in "<ARB>" bold Arial; "<>" goes back to the target
// font.
#include "document/QM1Doc.h"
#include "document/RuleNameRuns.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

// Turns a marker whose fields are joined by "@" (rule type, category, group, rule number, optional
// detail) into text with font tags. FormatRuleDescription consumes the fields from the left, so
// they must be taken in exactly that order, even those it then leaves out. The number tables
// supply the heading, GetRuleName supplies the name of a numbered rule, and the detail adds where
// in the rule the marker points.
const CString kDescriptionLineEnd = u"\r\n";
const CString kDescriptionIndent = u"        ";

// The text up to the next "@" of what is left; the rest after it stays.
CString TakeMarkerField(CString& rest)
{
    // From "4@1@Plurals" this returns "4" and leaves "1@Plurals". Without an "@" it takes
    // everything and empties the rest, so further calls on a short marker return empty fields
    // instead of failing.
    const int at = rest.Find(u'@');
    CString field;
    if (at < 0) {
        field = rest;
        rest.Empty();
    } else {
        field = rest.Left(at);
        rest = rest.Mid(at + 1);
    }
    return field;
}

// The marker's type number is the index into the table, so the order of the names carries meaning
// and an insertion would rename the types after it. Numbers outside 0 to 18 give an empty name.
CString MarkerRuleTypeName(int type)
{
    static const char16_t* const names[] = {
        u"Text Preprocessor",
        u"Feature Copying Rule",
        u"Collocation Correction Rule",
        u"Transfer Grammar",
        u"Spellout Rule",
        u"Word Morphophonemic Rule",
        u"Clitic Rule",
        u"Movement Rule",
        u"Phrase Structure Rule",
        u"Word Morphophonemic Rule",
        u"Structural Adjustment Rule",
        u"Affix Hopping Rule",
        u"Theta Grid Adjustment Rule",
        u"Pronoun and Switch Reference Identification Rule",
        u"Pronoun and Switch Reference Spellout Rule",
        u"Complex Concept Insertion Rules and Library Rules",
        u"Noun-Noun Relationships, Other Relationship Rules",
        u"Relativization Structures and Strategies, Relative Clause Rules",
        u"Relativization Structures and Strategies",
    };
    return type >= 0 && type < static_cast<int>(std::size(names)) ? CString(names[type]) : CString();
}

// Word categories count from 1 and phrase categories from 101, so 2 gives "Verbs" and 103 gives
// "Adjective Phrases". Other numbers, 0 included, give an empty string, which makes the caller
// leave the category out.
CString MarkerCategoryName(int category)
{
    static const char16_t* const words[] = {
        u"Nouns", u"Verbs", u"Adjectives", u"Adverbs", u"Adpositions", u"Conjunctions", u"Pronouns", u"Particles"};
    static const char16_t* const phrases[] = {u"Noun Phrases", u"Verb Phrases", u"Adjective Phrases",
        u"Adverb Phrases", u"Clauses", u"User Defined Category", u"All Categories"};
    if (category >= 1 && category <= 8)
        return words[category - 1];
    if (category >= 101 && category <= 107)
        return phrases[category - 101];
    return {};
}

bool MarkerTypeIn(int type, std::initializer_list<int> types)
{
    for (int t : types) {
        if (t == type)
            return true;
    }
    return false;
}

// Rule types whose markers name no category, and whose detail is a structure.
constexpr std::initializer_list<int> kNoCategoryTypes = {3, 7, 10, 12, 13, 15, 16, 17, 18};

}  // namespace

// Builds the description in three parts: heading, rule, detail. For example "4@1@Plurals@2" gives
// the heading "Spellout Rule, Nouns, Plurals, " in Arial, followed by "Rule 2." and the name
// GetRuleName finds.
void CQM1Doc::FormatRuleDescription(CString& text, CString marker)
{
    // The one-character markers have no fields and must be caught before the splitting: "-" would
    // convert to type 0 and be described as a text preprocessor.
    if (marker == u"-") {
        text = u"<ARI>due to hyphen attachment<>";
        return;
    }
    if (marker == u"*") {
        text = u"<ARI>clitic positioner<>";
        return;
    }
    if (marker == u"!") {
        text = u"<ARI>Delete all constituents that modify PRO<>";
        return;
    }
    if (marker == u"~") {
        text = u"<ARI>Relative Clause Structures - Adjoined<>";
        return;
    }

    CString rest = marker;
    const int type = _ttoi(TakeMarkerField(rest));
    CString r = u"<ARI>" + MarkerRuleTypeName(type) + u", ";

    const int category = _ttoi(TakeMarkerField(rest));
    const CString categoryName = MarkerCategoryName(category);
    // The category is read from the marker in any case, since the group follows it, but it is
    // shown only for types outside kNoCategoryTypes.
    if (!categoryName.IsEmpty() && !MarkerTypeIn(type, kNoCategoryTypes))
        r += categoryName + u", ";

    const CString group = TakeMarkerField(rest);
    if (!group.IsEmpty()) {
        // This type's group name leaves the Arial run and is set in bold Arial, without the ", "
        // that closes the other headings.
        if (type == 2)
            r += u"<> <ARB>" + group;
        else if (group == u"Text Preprocessors")
            r += u"Feature Adjustment Rules, ";
        else if (group == u"Tense, Aspect, Mood Rules")
            r += kDescriptionLineEnd + kDescriptionIndent + u"Tense, Aspect, Mood Rules, ";
        else if (group == u"Speech Style Rules")
            r += kDescriptionLineEnd + kDescriptionIndent + u"Speech Style Rules, ";
        else
            r += group + u", ";
    }
    r += u"<>";

    // Only the first "@" is split here: the detail may hold more of them, and they are needed
    // below to tell a row and column from a layer.
    const int at = rest.Find(u'@');
    const BOOL hasDetail = at >= 0;
    const CString ruleField = hasDetail ? rest.Left(at) : rest;
    CString detail = hasDetail ? rest.Mid(at + 1) : CString();
    const int n = _ttoi(ruleField);

    CString d;
    // Negative numbers are fixed codes, not rule positions, so no rule name is looked up for them.
    switch (n) {
    case -1: d = u"Feature Collapsing Rules^"; break;
    case -2: d = u" Subject^"; break;
    case -3: d = u" Object^"; break;
    case -4: d = u" Indirect Object^"; break;
    case -5: d = u" Oblique^"; break;
    case -6: d = u" Possessor^"; break;
    case -7: d = u" Object of Comparison^"; break;
    case -10: d = u" ^"; break;
    case -11:
        // No rule: the heading closes without its ", ".
        r = r.Left(r.GetLength() - 4) + u"<>";
        d = u"^";
        break;
    // Text that doesn't begin with a number also converts to 0, so such a field is shown just as
    // the marker holds it.
    case 0: d = ruleField; break;
    default:
        // These rules are looked up under another group name than the marker carries, while the
        // heading keeps the marker's own. The two groups in the next branch get a row number and
        // no lookup.
        if (type == 3 && group == u"Grammatical Relations")
            d = GetRuleName(type, category, u"Text Preprocessors", n, TRUE, CString());
        else if (type == 3 && (group == u"Tense, Aspect, Mood Rules" || group == u"Speech Style Rules"))
            d = u"Row " + ruleField + u"^";
        else
            d = u"Rule " + ruleField + u"." + GetRuleName(type, category, group, n, TRUE, CString());
        break;
    }
    r += MarkRuleNameRuns(d);

    if (hasDetail) {
        if (type == 8) {
            r += u", Constituent Name = " + detail;
        } else if (type == 0 || MarkerTypeIn(type, {3, 7, 10, 12, 13, 15, 16, 17})) {
            r += kDescriptionLineEnd + kDescriptionIndent + u"Structure " + detail;
        } else {
            // A table rule: row and column, or layer, row and column.
            const CString firstNumber = TakeMarkerField(detail);
            CString firstName = TakeMarkerField(detail);
            const CString secondNumber = TakeMarkerField(detail);
            auto named = [](const CString& name) { return name.IsEmpty() ? CString(u"not named") : name; };
            if (detail.Find(u'@') < 0) {
                r += kDescriptionLineEnd + kDescriptionIndent + u"row " + firstNumber + u" '" + named(firstName) +
                     u"', column " + secondNumber + u" '" + named(detail) + u"'";
            } else {
                const CString secondName = TakeMarkerField(detail);
                CString thirdNumber = TakeMarkerField(detail);
                CString thirdName = TakeMarkerField(detail);
                // A layered detail that ends after its second name, as in "1@A@2@B@", has no
                // column fields and is given column 1. A column with a number but no name is left
                // as it is.
                if (thirdNumber.IsEmpty() && thirdName.IsEmpty()) {
                    thirdNumber = u"1";
                    thirdName = u"Lexical Form";
                }
                // With "-" as the second name, the first name holds an ID and not a name to show.
                // The stem found for it stands between "<>" and "<ARI>" so that it appears in the
                // target font, and both the layer and row numbers are left out.
                if (secondName == u"-") {
                    // The layer is keyed by a target stem.
                    const CString stem = GetTargetStemByID(category, firstName);
                    r += kDescriptionLineEnd + kDescriptionIndent + u"layer '<>" + stem + u"<ARI>', column " +
                         thirdNumber + u" '" + thirdName + u"'";
                } else {
                    r += kDescriptionLineEnd + kDescriptionIndent + u"layer " + firstNumber + u" '" +
                         named(firstName) + u"', row " + secondNumber + u" '" + named(secondName) + u"', column " +
                         thirdNumber + u" '" + thirdName + u"'";
                }
            }
        }
    }
    // The closing "<>" ends the Arial run that the detail may have left open, so text appended by
    // a caller starts in the target font.
    text = r + u"<>";
}
