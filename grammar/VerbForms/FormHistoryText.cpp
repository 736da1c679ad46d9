/*
 * Turns the stored rule history of a word into display lines, and display text into plain text
 * with formatting runs. Build splits the history at CR LF, sorts entries by the text before their
 * first "@", and words each one with two callbacks: one describes a rule reference, the other
 * names a feature and its values. DocumentDescriber and DocumentNamer supply these callbacks from
 * a document, which has to outlive them because they hold it by reference. FormatRuns works
 * separately on the marked output.
 */
#include "grammar/VerbForms/FormHistoryText.h"

#include <algorithm>

#include "document/QM1Doc.h"

namespace {

const CString kCrLf = u"\r\n";

}  // namespace

// Takes its text by value, so the caller's string keeps its markers.
CString CFormHistoryText::StripFormatMarkers(CString text)
{
    text.Replace(u"<ARI>", u"");
    text.Replace(u"<ARB>", u"");
    text.Replace(u"<>", u"");
    return text;
}

// An entry without "@" passes through as it is, and an empty entry between two CR LFs becomes a
// blank line. A final CR LF adds no line.
std::vector<CFormHistoryText::Line> CFormHistoryText::Build(const CString& history, const Describer& describe,
                                                            const FeatureNamer& name, int leadingCodes)
{
    std::vector<Line> lines;
    // Without a describer the raw reference is shown.
    auto description = [&](const CString& reference) { return describe ? describe(reference) : reference; };
    int start = 0;
    while (start < history.GetLength()) {
        int end = history.Find(kCrLf, start);
        if (end < 0)
            end = history.GetLength();
        const CString entry = history.Mid(start, end - start);
        start = end + kCrLf.GetLength();
        const CString plain = StripFormatMarkers(entry);
        const int at = plain.Find(u'@');
        if (at < 0) {
            lines.push_back({entry + kCrLf, plain});
            continue;
        }
        const CString kind = plain.Left(at);
        // For "features changed from@V-xxPA to V-xxFA by @R" the labels are V-xxPA and V-xxFA and
        // the reference is R. A missing " to " or " by @" leaves the parts after it empty.
        if (kind == u"features changed from") {
            const CString rest = plain.Mid(at + 1);
            const int to = rest.Find(u" to ");
            CString oldLabel = to >= 0 ? rest.Left(to) : rest;
            const CString after = to >= 0 ? rest.Mid(to + 4) : CString();
            const int by = after.Find(u" by @");
            CString newLabel = by >= 0 ? after.Left(by) : after;
            const CString reference = by >= 0 ? after.Mid(by + 5) : CString();
            // Drops the prefix up to the first "-". A label without one stays whole, since Find
            // gives -1 and Mid then starts at 0.
            oldLabel = oldLabel.Mid(oldLabel.Find(u'-') + 1);
            newLabel = newLabel.Mid(newLabel.Find(u'-') + 1);
            // The leading codes after the prefix are no features; a label
            // shorter than the other reads "." where it ends.
            CString text = u"features changed from ";
            const int length = std::max(oldLabel.GetLength(), newLabel.GetLength());
            // With two leading codes, "xxPA" and "xxFA" differ at i = 2, so the namer is asked for
            // position 0 with P and F.
            for (int i = leadingCodes; i < length; ++i) {
                const char16_t a = i < oldLabel.GetLength() ? oldLabel[i] : u'.';
                const char16_t b = i < newLabel.GetLength() ? newLabel[i] : u'.';
                if (a == b)
                    continue;
                CString feature, from, toName;
                if (name)
                    name(i - leadingCodes, a, b, feature, from, toName);
                text += feature + u" = " + from + u" to " + toName + u", ";
            }
            text = text.Left(text.GetLength() - 2) + u" by";
            const CString d = description(reference);
            lines.push_back({u" <ARI>" + text + u"<> " + d + kCrLf, StripFormatMarkers(text + u" " + d)});
        } else if (kind == u"inserted by" || kind == u"moved by" || kind == u"positioned by" ||
                   kind == u"inserted at end by") {
            const CString d = description(plain.Mid(at + 1));
            lines.push_back({u" <ARI>" + kind + u"<> " + d + kCrLf, StripFormatMarkers(kind + u" " + d)});
        } else {
            // The words are cut from entry, not plain, so that their own markers reach the output;
            // "@" positions differ between the two once a marker has been removed.
            const int first = entry.Find(u'@');
            const int second = entry.Find(u'@', first + 1);
            const CString oldWord = entry.Left(first);
            const CString newWord = second >= 0 ? entry.Mid(first + 1, second - first - 1) : CString();
            const int plainSecond = plain.Find(u'@', at + 1);
            const CString d = description(plainSecond >= 0 ? plain.Mid(plainSecond + 1) : CString());
            Line line;
            // "walk@walked@R" reads as walk > walked, while "walk@@R", with nothing between the
            // signs, reads as a deletion by R.
            if (newWord.IsEmpty()) {
                line.output = u" " + oldWord + u"<ARI> deleted by <>";
                line.measured = oldWord + u" deleted by ";
            } else {
                line.output = u" " + oldWord + u"<ARI> > <>" + newWord + u"  ";
                line.measured = oldWord + u" > " + newWord + u"  ";
            }
            line.output += d + kCrLf;
            // Stripped after joining, because both the words and the description may carry
            // markers.
            line.measured = StripFormatMarkers(line.measured + d);
            lines.push_back(line);
        }
    }
    return lines;
}

// Run offsets count a line break as one character, but plain gets its CR LFs back at the end. For
// "a", CR LF, "<ARI>b<>" the run starts at 2, while b stands at index 3 of plain.
std::vector<CFormHistoryText::Run> CFormHistoryText::FormatRuns(const CString& output, CString& plain)
{
    std::vector<Run> runs;
    CString text = output;
    text.Replace(kCrLf, u"\n");
    plain.Empty();
    int i = 0;
    while (i < text.GetLength()) {
        const int italic = text.Find(u"<ARI>", i);
        const int bold = text.Find(u"<ARB>", i);
        // The nearer marker wins; -1 means not found and must be kept out of std::min.
        int marker = italic < 0 ? bold : bold < 0 ? italic : std::min(italic, bold);
        if (marker < 0) {
            plain += text.Mid(i);
            break;
        }
        plain += text.Mid(i, marker - i);
        // Both start markers are five characters long. A second start marker before the "<>" isn't
        // recognised and stays in the text.
        const int close = text.Find(u"<>", marker + 5);
        const int stop = close >= 0 ? close : text.GetLength();
        const CString stretch = text.Mid(marker + 5, stop - marker - 5);
        runs.push_back({plain.GetLength(), stretch.GetLength(), marker == bold});
        plain += stretch;
        i = close >= 0 ? close + 2 : text.GetLength();
    }
    plain.Replace(u"\n", kCrLf);
    return runs;
}

CFormHistoryText::FeatureNamer CFormHistoryText::DocumentNamer(CQM1Doc& doc, int ofCategory)
{
    // With 3 source and 2 target features, p = 2 is source feature 3, p = 3 is target feature 1,
    // and p = 5 is the first copied one. The counts are read at each call.
    return [&doc, ofCategory](int p, char16_t oldLetter, char16_t newLetter, CString& feature, CString& from,
                              CString& to) {
        const int sourceCount = doc.GetFeatureCount(ofCategory, FALSE, CString());
        const int targetCount = doc.GetFeatureCount(ofCategory, TRUE, CString());
        int category = ofCategory, number = p + 1;
        BOOL target = FALSE;
        if (p >= sourceCount) {
            target = TRUE;
            number = p - sourceCount + 1;
            if (number > targetCount) {
                int sourceCategory = 0, featureNumber = 0, isTarget = 0;
                CString newName, width;
                doc.GetFeatureCopyingRuleParts(ofCategory, p - sourceCount - targetCount + 1, sourceCategory, featureNumber,
                                               isTarget, newName, width, CString());
                // A copied feature is named in the category it was copied from, so all three
                // lookup keys are replaced together.
                category = sourceCategory;
                number = featureNumber;
                target = isTarget == 1;
            }
        }
        feature = doc.GetFeatureName(category, number, target, CString());
        from = doc.GetFeatureValueNameByName(category, feature, oldLetter, target, CString());
        to = doc.GetFeatureValueNameByName(category, feature, newLetter, target, CString());
    };
}

CFormHistoryText::Describer CFormHistoryText::DocumentDescriber(CQM1Doc& doc)
{
    return [&doc](const CString& reference) {
        CString text;
        doc.FormatRuleDescription(text, reference);
        return text;
    };
}
