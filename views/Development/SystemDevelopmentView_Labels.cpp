/*
 * Converts between the labels stored for a verse's tokens and the labels shown on screen, and cuts
 * markup out of texts. A label is a category prefix, a dash and feature letters, as in "N-1A";
 * LabelCategory turns the prefix into a category number, and renaming, hiding and sense lookup
 * start from that number. The document supplies the names, abbreviations and hidden-feature marks.
 * Without a document the methods that need one give a neutral result, such as the unchanged label,
 * zero or an empty string.
 */
#include "views/Development/SystemDevelopmentView.h"

#include "document/QM1Doc.h"
#include "shared/CategoryNames.h"
#include "views/GenerateText/TranslationView.h"
#include "views/Development/DevelopmentIds.h"

namespace {

struct DisplayPrefix {
    const char16_t* prefix;
    int category;
};

// Tried in this order: "AdjP-" must not be read as "Adj-" nor "C-" as "c-"
// (case matters), so each prefix is compared over its own length.
constexpr DisplayPrefix DisplayPrefixes[] = {
    {u"N-", 1},    {u"V-", 2},     {u"Adj-", 3},    {u"Adv-", 4},    {u"Adp-", 5},
    {u"Con-", 6},  {u"Phr-", 7},   {u"Par-", 8},    {u"NP-", 101},   {u"VP-", 102},
    {u"AdjP-", 103}, {u"AdvP-", 104}, {u"C-", 105}, {u"R-", 110},    {u"E-", 120},
};

BOOL IsJoiner(const CString& token)
{
    return token == u"|" || token == u"+";
}

}  // namespace

// The name comes back with a leading space, ready to be appended to other text. A category without
// a plural name gives an empty string, but the line break is still added when suffix is set.
CString CSystemDevelopmentView::GetCategoryPluralName(int category, BOOL suffix)
{
    CString name;
    if (category == 106)
        name = u" User Defined";
    else if (const CString plural = CategoryPluralName(category); !plural.IsEmpty())
        name = u" " + plural;
    if (suffix)
        name += u"\r\n";
    return name;
}

CString CSystemDevelopmentView::FeaturePrefixFromCategory(int category)
{
    // The same two-character prefixes as the Generate Text view's.
    return CTranslationView::GetShortCategoryPrefix(category);
}

// The verse's labels carry the project's abbreviations, and words a rule
// added carry the long prefixes ("Adj-10"): the document reads both.
int CSystemDevelopmentView::LabelCategory(const CString& label)
{
    return m_doc ? m_doc->GetLabelCategory(label) : CategoryFromDisplayLabel(label);
}

CString CSystemDevelopmentView::GetDisplayLabel(const CString& featureLabel)
{
    const int category = LabelCategory(featureLabel);
    const int dash = featureLabel.Find(u'-');
    // Labels that can't be split into a known category and its features pass through unchanged, so
    // callers may hand in any token's label.
    if (category <= 0 || dash < 0 || !m_doc)
        return featureLabel;
    CString prefix;
    if (m_generated || (m_labelStage >= 1 && m_labelStage != 10)) {
        // The target naming, once a stage past the transfer has run.
        prefix = m_fullCategoryNames ? m_doc->GetCategoryName(category) + u"-" : m_doc->GetCategoryAbbreviation(category);
    } else {
        // Only the full names get a dash added here; the short form is used exactly as the
        // document returns it. Whatever follows the first dash of the stored label is kept.
        prefix = m_fullCategoryNames ? m_doc->GetCategoryLabel(category) + u"-" : m_doc->FormatCategoryLabel(category);
    }
    return prefix + featureLabel.Mid(dash + 1);
}

int CSystemDevelopmentView::CategoryFromDisplayLabel(const CString& label)
{
    for (const DisplayPrefix& p : DisplayPrefixes) {
        const CString prefix(p.prefix);
        // A label shorter than the prefix yields itself from Left and so fails the comparison,
        // which means no length check is needed.
        if (label.Left(prefix.GetLength()) == prefix)
            return p.category;
    }
    return 0;
}

int CSystemDevelopmentView::CategoryFromFeaturePrefix(const CString& label)
{
    return CQM1Doc::GetFeatureLabelCategory(label);
}

CString CSystemDevelopmentView::RemoveHiddenFeatures(const CString& featureLabel)
{
    const int category = LabelCategory(featureLabel);
    const int dash = featureLabel.Find(u'-');
    if (category <= 0 || dash < 0 || !m_doc)
        return featureLabel;
    const CString marks = m_doc->GetHiddenSourceFeatures(category);
    // The leading letters that no mark can hide: three for category 1, two for categories 2 to 8,
    // none above. Marks are used up only by the letters after these. With category 1 and marks
    // "010", "N-1A1234" keeps "1A1", then keeps 2, drops 3 and keeps 4, giving "N-1A124". Letters
    // beyond the last mark are kept.
    const int alwaysKept = category == 1 ? 3 : (category < 9 ? 2 : 0);
    CString kept = featureLabel.Left(dash + 1);
    int mark = 0;
    for (int i = dash + 1, n = 0; i < featureLabel.GetLength(); ++i, ++n) {
        const char16_t letter = featureLabel[i];
        if (n < alwaysKept || mark >= marks.GetLength()) {
            kept += letter;
            continue;
        }
        if (marks[mark++] == u'0')
            kept += letter;
    }
    return kept;
}

// The sense is the second character after the dash, counted from A: "N-1C" gives 2. Zero stands
// both for sense A and for a token that has no sense, so callers can't tell the two apart.
int CSystemDevelopmentView::GetSenseIndex(int token)
{
    if (!m_doc || token < 0 || token >= m_doc->TranslationFeatures.GetSize())
        return 0;
    const CString label = m_doc->TranslationFeatures[token];
    const int category = LabelCategory(label);
    if (category < 1 || category > 8)
        return 0;
    // A label too short to hold its sense letter has the first sense.
    const int at = label.Find(u'-') + 2;
    if (at >= label.GetLength())
        return 0;
    return label[at] - u'A';
}

// Returns the first token at or after start that is not a joiner. wordCount is the "none left"
// answer, so callers can use the result directly as a loop bound.
int CSystemDevelopmentView::SkipJoinerTokens(int start, int wordCount)
{
    if (!m_doc)
        return wordCount;
    const int size = m_doc->TranslationSourceWords.GetSize();
    for (int i = std::max(start, 0); i < wordCount && i < size; ++i)
        if (!IsJoiner(m_doc->TranslationSourceWords[i]))
            return i;
    return wordCount;
}

// Brackets don't nest: the first "]" ends the skipped part, so "a[b[c]d]" becomes "ad]". An
// unclosed "[" drops the rest of the text.
CString CSystemDevelopmentView::StripBrackets(const CString& text)
{
    CString copy;
    BOOL inside = FALSE;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text[i];
        if (inside) {
            if (c == u']')
                inside = FALSE;
        } else if (c == u'[') {
            inside = TRUE;
        } else {
            copy += c;
        }
    }
    return copy;
}

CString CSystemDevelopmentView::RemoveArialSegments(const CString& text)
{
    CString result = text;
    // The space before the tag is part of the match and goes with it: "x <ARI>y<>z" becomes "xz".
    // Each pass shortens the text, so searching again from the start still ends.
    for (int at = result.Find(u" <ARI>"); at >= 0; at = result.Find(u" <ARI>")) {
        const int end = result.Find(u"<>", at + 6);
        // An unended segment runs to the end of the text.
        result = end < 0 ? result.Left(at) : result.Left(at) + result.Mid(end + 2);
    }
    return result;
}

CString CSystemDevelopmentView::GetRuleCategoryPrefix(const CString& groupName, int ruleNumber, int tableCode,
                                                      BOOL projectSide)
{
    if (!m_doc)
        return CString();
    const int category = m_doc->GetRuleInputCategory(groupName, ruleNumber, tableCode, projectSide);
    const CString label = category > 0 ? m_doc->GetCategoryLabel(category) : CString();
    // The separator is added only to a real label, so a rule without a known input category gets
    // no stray colon.
    return label.IsEmpty() ? CString() : label + u": ";
}
