/*
 * Cuts a form's description at its semicolons and turns each part it recognises into the fields of
 * one lexical rule. BuildFormDescriptionRules tests the parts from left to right and hands them to
 * FormAffixRule or FormChangeRule, or builds the copy rule itself. The order matters because the
 * parts share one state: the affix kind, set by an affix part and read by the change parts behind
 * it to tell which side of a "+" is the affix.
 */
#include "import/Tables/FormDescription.h"

#include <algorithm>

namespace {

enum class FormAffixKind { Prefix, Suffix, Word };

// A piece of a change part without the apostrophes that enclose it.
CString FormChangePiece(CString piece)
{
    // The first and last characters are cut whatever they are, so a piece has to arrive quoted:
    // 'ie' gives ie, and a bare pair of apostrophes gives an empty piece.
    piece.Trim();
    return piece.GetLength() <= 2 ? CString() : piece.Mid(1, piece.GetLength() - 2);
}

// A side of a change part split at its first "+": the piece before it (empty
// without one) and the piece after it.
std::pair<CString, CString> FormChangeSides(const CString& side)
{
    const int plus = side.Find(u'+');
    if (plus < 0)
        return {CString(), FormChangePiece(side)};
    return {FormChangePiece(side.Left(plus)), FormChangePiece(side.Mid(plus + 1))};
}

FormDescriptionRule FormChangeRule(const CString& formName, CString part, FormAffixKind kind)
{
    FormDescriptionRule rule;
    rule.Kind = FormRuleMorphophonemic;
    const int open = part.Find(u'(');
    if (open >= 0) {
        CString comment = part.Mid(open + 1);
        if (comment.Right(1) == u")")
            comment = u"  " + comment.Left(comment.GetLength() - 1);
        rule.Comment = comment;
        // The length counts the two blanks put in front: "(after y)" becomes "  after y" and the
        // run "3,9".
        rule.CommentFonts = u"3," + CString::FromUtf8(std::to_string(comment.GetLength()));
        // The note has to go before the sides are split, or it would end up in the last piece.
        part = part.Left(open);
        part.Trim();
    }
    rule.RulesName = part;
    const int arrow = part.Find(u"->");
    auto [inFirst, inSecond] = FormChangeSides(part.Left(arrow));
    auto [outFirst, outSecond] = FormChangeSides(part.Mid(arrow + 2));
    // After a prefix the affix stands first; after a suffix or a word (and
    // before any affix part, where a suffix is by far the commoner) last.
    const bool prefix = kind == FormAffixKind::Prefix;
    const CString a = prefix ? inFirst : inSecond, a2 = prefix ? outFirst : outSecond;
    const CString x = prefix ? inSecond : inFirst, x2 = prefix ? outSecond : outFirst;
    rule.Modification = prefix ? 0 : 3;
    // The second digit tells whether the stem's piece changes. After a suffix, 'y'+'s'->'ie'+'s'
    // gives a = a2 = s, x = y and x2 = ie, so "2111s^s^y^ie"; with an unchanged stem piece the
    // last field stays empty.
    rule.RulesParsing = (x == x2 ? u"2011" : u"2111") + a + u"^" + a2 + u"^" + x + u"^" + (x == x2 ? CString() : x2);
    rule.BaseForm = u"Current entry";
    rule.Morpheme = formName;
    rule.ExtraMorpheme = a2;
    return rule;
}

FormDescriptionRule FormAffixRule(const CString& formName, const CString& part, FormAffixKind& kind)
{
    CString affix;
    const int first = part.Find(u'\'');
    const int second = first < 0 ? -1 : part.Find(u'\'', first + 1);
    if (second > first)
        affix = part.Mid(first + 1, second - first - 1);
    FormDescriptionRule rule;
    rule.Kind = FormRuleSimple;
    CString what;
    // The closing hyphen is tested first, so an affix with hyphens at both ends counts as a
    // prefix. Text without a hyphen, or no quoted text, falls through to the word case.
    if (affix.Right(1) == u"-") {
        kind = FormAffixKind::Prefix;
        affix = affix.Left(affix.GetLength() - 1);
        rule.Modification = 0;
        what = u"the prefix '" + affix + u"-'";
    } else if (affix.Left(1) == u"-") {
        kind = FormAffixKind::Suffix;
        affix = affix.Mid(1);
        rule.Modification = 1;
        what = u"the suffix '-" + affix + u"'";
    } else {
        kind = FormAffixKind::Word;
        rule.Modification = 4;
        what = u"the word '" + affix + u"'";
    }
    rule.RulesName = u"Add " + what + u" to the Stem to build the " + formName + u" form";
    rule.BaseForm = u"Stem";
    rule.Morpheme = affix;
    rule.ExtraMorpheme = formName;
    return rule;
}

}  // namespace

std::vector<FormDescriptionRule> BuildFormDescriptionRules(const CString& formName, const CString& description,
                                                           const std::vector<CString>& formNames)
{
    std::vector<FormDescriptionRule> rules;
    CString text = description;
    text.Replace(u'\u2018', u'\'');
    text.Replace(u'\u2019', u'\'');
    FormAffixKind kind = FormAffixKind::Suffix;
    int start = 0;
    while (start <= text.GetLength()) {
        int end = text.Find(u';', start);
        if (end < 0)
            end = text.GetLength();
        CString part = text.Mid(start, end - start);
        // At the last part this becomes the length plus one, which ends the loop.
        start = end + 1;
        part.Trim();
        if (part.IsEmpty())
            continue;
        // The arrow is tested before "Stem", so a part holding both is a change part. The form
        // names come last and must match the whole trimmed part.
        if (part.Find(u"->") >= 0) {
            rules.push_back(FormChangeRule(formName, part, kind));
        } else if (part.Find(u"Stem") >= 0) {
            rules.push_back(FormAffixRule(formName, part, kind));
        } else if (std::find(formNames.begin(), formNames.end(), part) != formNames.end()) {
            FormDescriptionRule rule;
            rule.Kind = FormRuleCopy;
            rule.RulesName = u"  The '" + formName + u"' form is a copy of the '" + part + u"' form";
            rule.BaseForm = part;
            rules.push_back(rule);
            break;
        }
    }
    return rules;
}
