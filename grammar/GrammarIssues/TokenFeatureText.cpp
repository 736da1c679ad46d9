/*
 * Builds the text of a token's feature popup and breaks its long lines to a pixel width. The
 * label's text after its first dash is read character by character: a few leading characters for
 * words, then one letter per source feature, per target feature and per copied feature, in that
 * order. The document supplies the counts and names, so a letter's position alone decides which
 * feature it belongs to. The description separates its lines with CR LF, which is also what the
 * wrapping method splits on, and that method takes its text measurement from the caller.
 */
#include "grammar/GrammarIssues/TokenFeatureText.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "grammar/GrammarIssues/GrammarIssueStructure.h"

namespace {

const CString kCrLf = u"\r\n";

// Word categories are 1 to 8 and phrase categories 101 to 105, so 102 reads phrases[1], " Verb
// Phrases". Another number gives an empty string, and the heading then names no category.
CString Plural(int category)
{
    static const char16_t* words[] = {u" Nouns",       u" Verbs",        u" Adjectives", u" Adverbs",
                                      u" Adpositions", u" Conjunctions", u" Phrasals",   u" Particles"};
    static const char16_t* phrases[] = {u" Noun Phrases", u" Verb Phrases", u" Adjective Phrases",
                                        u" Adverb Phrases", u" Clauses"};
    if (category >= 1 && category <= 8)
        return words[category - 1];
    if (category >= 101 && category <= 105)
        return phrases[category - 101];
    return CString();
}

// Same numbering as Plural, but an unknown number gives "?". That includes the 0 with which the
// caller's sourceCategory starts.
CString CopiedFrom(int category)
{
    static const char16_t* words[] = {u"a Noun",        u"a Verb",        u"an Adjective", u"an Adverb",
                                      u"an Adposition", u"a Conjunction", u"a Pronoun",    u"a Particle"};
    static const char16_t* phrases[] = {u"an NP", u"a VP", u"an AdjP", u"an AdvP", u"a Subordinate Clause"};
    if (category >= 1 && category <= 8)
        return words[category - 1];
    if (category >= 101 && category <= 105)
        return phrases[category - 101];
    return u"?";
}

CString ComplexityName(char16_t level)
{
    switch (level) {
    case u'0':
        return u"Primitive";
    case u'1':
        return u"Molecule";
    case u'2':
        return u"Complex with Insertion Rule";
    case u'3':
        return u"Complex without Insertion Rule";
    default:
        return u"Inexplicable";
    }
}

}  // namespace

CString CTokenFeatureText::DescribeTokenFeatures(CQM1Doc& doc, const CString& label)
{
    if (label.IsEmpty())
        return CString();
    const int category = CGrammarIssueStructure::GetLabelCategory(label);
    const bool word = CGrammarIssueStructure::IsWordCategory(category);
    // Only the first dash splits the label. Later ones stay in rest, where a '-' can be the letter
    // of a copied feature. Without a dash, rest is empty and the category line is the whole text.
    const int dash = label.Find(u'-');
    CString rest = dash >= 0 ? label.Mid(dash + 1) : CString();
    const CString flags = doc.GetHiddenSourceFeatures(category);
    const CString plural = Plural(category);
    CString text = doc.GetCategoryName(category) + kCrLf;
    // Each character read here is cut off, so that rest[0] ends up as the letter of source feature
    // 1. For a noun label ending in "-1A3SF", '1' gives Molecule, 'A' the sense, '3' the noun list
    // index, and "SF" is left for features 1 and 2.
    if (word && !rest.IsEmpty()) {
        text += u" Semantic Complexity Level = " + ComplexityName(rest[0]) + kCrLf;
        rest = rest.Mid(1);
        if (!rest.IsEmpty()) {
            text += u" Lexical Sense = " + (rest[0] == u'.' ? CString(u"Not Applicable") : CString(rest[0])) + kCrLf;
            rest = rest.Mid(1);
        }
        if (category == 1 && !rest.IsEmpty()) {
            text += u" Noun List Index = " + CString(rest[0]) + kCrLf;
            rest = rest.Mid(1);
        }
    }
    const int sourceCount = doc.GetFeatureCount(category, FALSE, CString());
    const int targetCount = doc.GetFeatureCount(category, TRUE, CString());
    // 0 until a source feature that is not shown has a name starting with "Spare", 1 after it, 2
    // once the contextual heading is out. The heading waits for the next shown feature, so it does
    // not appear when none follows.
    int state = 0;
    for (int p = 0; p < rest.GetLength(); ++p) {
        const char16_t letter = rest[p];
        if (p < sourceCount) {
            const CString name = doc.GetFeatureName(category, p + 1, FALSE, CString());
            // A source feature is shown where its flag is '0'; one beyond the end of flags is not
            // shown.
            if (p < flags.GetLength() && flags[p] == u'0') {
                if (state == 1) {
                    text += u" ------ User Defined Contextual Features for " + plural + u" ------" + kCrLf;
                    state = 2;
                }
                text += u" " + name + u" = " + doc.GetFeatureValueName(category, p + 1, letter, FALSE, CString()) +
                        kCrLf;
            } else if (name.Left(5) == u"Spare" && state == 0) {
                state = 1;
            }
            continue;
        }
        if (p == sourceCount && word)
            text += u" ------ User Defined Lexical Features for " + plural + u" ------" + kCrLf;
        if (p < sourceCount + targetCount) {
            // Feature numbers start at 1 in each group. With 6 source and 2 target features, p = 6
            // is target feature 1 and p = 8 is copying rule 1.
            const int number = p - sourceCount + 1;
            const CString name = doc.GetFeatureName(category, number, TRUE, CString());
            const CString value = doc.GetFeatureValueName(category, number, letter, TRUE, CString());
            if (name.Left(5) != u"Spare" && value != u"Unspecified")
                text += u" " + name + u" = " + value + kCrLf;
            continue;
        }
        if (p == sourceCount + targetCount)
            text += u" ------ Copied Features for " + plural + u" ---------------" + kCrLf;
        int sourceCategory = 0, featureNumber = 0, isTarget = 0;
        CString name, width;
        doc.GetFeatureCopyingRuleParts(category, p - sourceCount - targetCount + 1, sourceCategory, featureNumber,
                                       isTarget, name, width, CString());
        // The letter is a value of the feature it was copied from, so its name is looked up under
        // the source category and feature number, not under this token's category.
        const CString value =
            letter == u'-' ? CString(u"Source Not Available")
                           : doc.GetFeatureValueName(sourceCategory, featureNumber, letter, isTarget == 1, CString());
        text += u" " + name + u" = " + value + u" (copied from " + CopiedFrom(sourceCategory) + u")" + kCrLf;
    }
    return text.Left(text.GetLength() - kCrLf.GetLength());
}

CString CTokenFeatureText::WrapPopupText(const CString& text, const Measure& measure, int& width, int& height,
                                         int widest)
{
    const int MaxWidth = widest;
    CString wrapped;
    int lines = 0, lastHeight = 0;
    width = 0;
    auto emit = [&](const CString& line, const CSize& size) {
        wrapped += line + kCrLf;
        ++lines;
        width = std::max(width, int(size.cx));
        lastHeight = size.cy;
    };
    int start = 0;
    // The <= lets empty text yield one empty line, and text ending in CR LF a last empty one.
    while (start <= text.GetLength()) {
        int end = text.Find(kCrLf, start);
        if (end < 0)
            end = text.GetLength();
        const CString line = text.Mid(start, end - start);
        start = end + kCrLf.GetLength();
        const CSize size = measure(line);
        if (size.cx < MaxWidth) {
            emit(line, size);
            continue;
        }
        CString current;
        int from = 0;
        while (from < line.GetLength()) {
            int blank = line.Find(u' ', from);
            if (blank < 0)
                blank = line.GetLength();
            const CString word = line.Mid(from, blank - from);
            from = blank + 1;
            // Repeated blanks shrink to one within a wrapped line.
            if (word.IsEmpty() && !current.IsEmpty())
                continue;
            // A word that starts a line is taken without measuring, so one wider than the limit
            // stays whole on its own line. Continuation lines begin with a blank.
            if (!current.IsEmpty() && measure(current + word).cx > MaxWidth) {
                emit(current, measure(current));
                current = u" " + word;
            } else {
                current += current.IsEmpty() ? word : u" " + word;
            }
        }
        if (!current.IsEmpty())
            emit(current, measure(current));
    }
    height = (lastHeight + 1) * lines;
    return wrapped;
}
