// Readable constituent conditions: "101|,S*D" becomes
// "NP - Noun: Singular - NP: Definite".
#include "docshared/Utilities.h"

#include "document/QM1Doc.h"

namespace {

// headPrefix introduces the features of the head word, phrasePrefix those of the phrase itself.
// The rows that leave both empty have codes for which no prefix is read.
struct CategoryNames {
    int code;
    const char16_t* name;
    const char16_t* headPrefix;
    const char16_t* phrasePrefix;
};

// The codes 101 to 104 must keep their rows: DescribeConstituentCondition reads their prefixes
// without testing for a missing row. Each is also 100 above the category of its head word, so 101
// goes with 1.
const CategoryNames kConditionCategories[] = {
    {1, u"Noun", u"", u""},
    {2, u"Verb", u"", u""},
    {3, u"Adjective", u"", u""},
    {4, u"Adverb", u"", u""},
    {5, u"Adposition", u"", u""},
    {6, u"Conjunction", u"", u""},
    {7, u"Phrasal", u"", u""},
    {8, u"Particle", u"", u""},
    {101, u"NP", u"Noun: ", u"NP: "},
    {102, u"VP", u"Verb: ", u"VP: "},
    {103, u"AdjP", u"Adjective: ", u"AdjP: "},
    {104, u"AdvP", u"Adverb: ", u"AdvP: "},
    {105, u"Clause", u"", u""},
};

const CategoryNames* FindCategory(int code)
{
    for (const CategoryNames& c : kConditionCategories)
        if (c.code == code)
            return &c;
    return nullptr;
}

// Where a feature position of a condition points: a feature of a category
// on one side; number 0 when the position has no feature.
struct FeatureAt {
    int category = 0;
    int number = 0;
    BOOL target = FALSE;
};

}  // namespace

CString CUtilities::DescribeConstituentCondition(CString condition, CString language)
{
    if (condition.IsEmpty())
        return CString();
    // A word condition ends here, before any category is looked for: "&word|x" gives "word", and
    // "&" alone gives the empty text.
    if (condition[0] == u'&') {
        const int bar = condition.Find(u'|');
        if (bar >= 0)
            condition = condition.Left(bar);
        return condition.Mid(1);
    }
    // Without a "|" the code stays 0 and the whole text is taken as features, so the result has no
    // category name in front.
    int code = 0;
    CString features = condition;
    const int bar = condition.Find(u'|');
    if (bar >= 0) {
        code = _ttoi(condition.Left(bar));
        features = condition.Mid(bar + 1);
    }
    const int end = features.Find(u'|');
    if (end >= 0)
        features = features.Left(end);

    const CategoryNames* names = FindCategory(code);
    CString result = names ? names->name : u"";
    // In "101|,S*D" the part before "*" is ",S", read with category 1, and the part after it is
    // "D", read with category 101. Without a "*" everything belongs to the phrase.
    if (code >= 101 && code <= 104) {
        const int star = features.Find(u'*');
        const CString head = star >= 0 ? features.Left(star) : CString();
        const CString phrase = star >= 0 ? features.Mid(star + 1) : features;
        const CString headText = DescribeFeaturePart(code - 100, names->headPrefix, head, language);
        result += headText;
        // The phrase prefix only serves to tell phrase features from head features, so it is
        // dropped when the head gave no text: "101|D" reads "NP - Definite".
        if (!phrase.IsEmpty())
            result += DescribeFeaturePart(code, headText.IsEmpty() ? u"" : names->phrasePrefix, phrase, language);
    } else {
        result += DescribeFeaturePart(code, CString(), features, language);
    }
    return result;
}

// Commas move to the next feature position, and several letters at one position are alternatives
// for the same feature. Positions run through the source features, then the target ones, then the
// copied ones. With 3 source and 2 target features, position 4 is target feature 1 and position 6
// is copied feature 1.
CString CUtilities::DescribeFeaturePart(int category, const CString& prefix, const CString& part,
                                        const CString& language)
{
    if (part.IsEmpty() || !m_pDoc)
        return CString();
    CQM1Doc& doc = *m_pDoc;
    // The counts are read once, at the first value letter.
    int sourceCount = -1, targetCount = 0;
    CString text;
    int position = 1;
    int lettersHere = 0;
    FeatureAt feature;
    bool negateNext = false;
    for (int i = 0; i < part.GetLength(); ++i) {
        const TCHAR c = part[i];
        if (c == u',') {
            ++position;
            lettersHere = 0;
            negateNext = false;
            continue;
        }
        // The mark negates just the next letter, and a comma cancels it. A second "!" directly
        // after the first is taken as a value letter.
        if (c == u'!' && !negateNext) {
            negateNext = true;
            continue;
        }
        const bool negated = negateNext;
        negateNext = false;
        if (lettersHere == 0) {
            if (sourceCount < 0) {
                sourceCount = doc.GetFeatureCount(category, FALSE, language);
                targetCount = doc.GetFeatureCount(category, TRUE, language);
            }
            feature = FeatureAt();
            if (position <= sourceCount) {
                feature = {category, position, FALSE};
            } else if (position <= sourceCount + targetCount) {
                feature = {category, position - sourceCount, TRUE};
            } else {
                GetCopiedFeature(category, position - sourceCount - targetCount, language, feature.category,
                                 feature.number, feature.target);
            }
            text += u", ";
        } else {
            // Negated alternatives are joined by "and", since none of them may hold: "!S!P" reads
            // as NOT the one and NOT the other.
            text += negated ? u" and " : u" or ";
        }
        if (negated)
            text += u"NOT ";
        if (feature.number > 0) {
            if (lettersHere == 0) {
                const CString name = doc.GetFeatureName(feature.category, feature.number, feature.target, language);
                if (!name.IsEmpty())
                    text += doc.GetFeatureValueNameByName(feature.category, name, c, feature.target, language);
            } else {
                text += doc.GetFeatureValueName(feature.category, feature.number, c, feature.target, language);
            }
        }
        ++lettersHere;
    }
    // The text is empty only when the part held no value letter, as in ",,". Otherwise it starts
    // with the ", " put before the first feature, which Mid(2) takes off.
    if (text.IsEmpty())
        return CString();
    return u" - " + prefix + text.Mid(2);
}

BOOL CUtilities::GetCopiedFeature(int category, int n, const CString& language, int& sourceCategory,
                                  int& featureNumber, BOOL& target)
{
    // The results are cleared before any return, because DescribeFeaturePart ignores the returned
    // value and goes by a feature number of 0.
    sourceCategory = 0;
    featureNumber = 0;
    target = FALSE;
    if (n < 1 || !m_pDoc)
        return FALSE;
    CQM1Doc& doc = *m_pDoc;
    // This has to come before the table test, which works on the document's current database.
    if (!doc.OpenDatabase(language.IsEmpty() ? doc.CurrentLanguage : language))
        return FALSE;
    // Only whether the call throws matters here; the table information itself is not used.
    try {
        // A project without feature copying rules may not have their table:
        // then it copies nothing, which is no failure to report.
        CDaoTableDefInfo info;
        doc.CurrentDatabase->GetTableDefInfo(u"Rules_FeatureCopying", info);
    } catch (const CDaoException&) {
        return FALSE;
    }
    int isTarget = 0;
    CString newName, columnWidth;
    doc.GetFeatureCopyingRuleParts(category, n, sourceCategory, featureNumber, isTarget, newName, columnWidth,
                                   language);
    target = isTarget ? TRUE : FALSE;
    return featureNumber > 0;
}
