// An analysis written as XML by an outside analyzer: one tag per line, read
// into the verse working arrays and shown in the upper grid (stored only when
// the person saves the verse).
#include <algorithm>
#include <vector>

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "platform/afx/TextFile.h"
#include "shared/CategoryNames.h"
#include "shared/TextParts.h"
#include "views/PropositionAnalysis/UtilitiesView.h"

namespace {

constexpr int kLongestXmlLine = 59999;
constexpr int kMostXmlTokens = 301;
// How many of the features a file could not set are named, with their lines.
constexpr int kFeatureProblemsShown = 5;

struct XmlTokenTag {
    const char16_t* forms[2];
    const char16_t* word;
    const char16_t* label;
    int category;
};

// The token lines, in the order a line is classified by: the first of them
// found anywhere in the line is the one that acts.
constexpr XmlTokenTag kXmlTokenTags[] = {
    {{u"<CL>", u"<cl>"}, u"{", u"C-IDp00NNNNNNNNNNNNN.............", 105},
    {{u"<SubCL>", u"<subcl>"}, u"[", u"C-EDp00NNNNNNNNNNNNN.............", 105},
    {{u"<NP>", u"<np>"}, u"(", u"NP-SNN.N........", 101},
    {{u"<VP>", u"<vp>"}, u"(", u"VP-S.....", 102},
    {{u"<AdjP>", u"<adjp>"}, u"(", u"AdjP-SP.....", 103},
    {{u"<AdvP>", u"<advp>"}, u"(", u"AdvP-S.....", 104},
};
constexpr const char16_t* kPhraseEnds[] = {u"</NP>", u"</np>", u"</VP>",   u"</vp>",
                                          u"</AdjP>", u"</adjp>", u"</AdvP>", u"</advp>"};
constexpr XmlTokenTag kXmlWordTags[] = {
    {{u"<N>", u"<n>"}, u"", u"N-1A1SGAnK3NN........", 1},
    {{u"<V>", u"<v>"}, u"", u"V-1ArUINAN..........", 2},
    {{u"<Adj>", u"<adj>"}, u"", u"Adj-1AN.....", 3},
    {{u"<Adv>", u"<adv>"}, u"", u"Adv-1AN....", 4},
    {{u"<Adp>", u"<adp>"}, u"", u"Adp-1A.....", 5},
    {{u"<Con>", u"<con>"}, u"", u"Con-1A.....", 6},
    {{u"<Par>", u"<par>"}, u"", u"Par-1A.....", 8},
};

bool HasTag(const CString& line, const char16_t* const* forms, int count)
{
    for (int i = 0; i < count; ++i)
        if (line.Find(forms[i]) >= 0)
            return true;
    return false;
}

// The text between open and close ("" when close is missing).
CString Between(const CString& line, const CString& open, const CString& close)
{
    const int start = line.Find(open) + open.GetLength();
    const int end = line.Find(close, start);
    return end < 0 ? CString() : line.Mid(start, end - start);
}

// The label with the character at position replaced by text; a label too
// short for the position is first filled out with empty features (".").
CString ReplaceLabelAt(CString label, int position, const CString& text)
{
    if (position < 0)
        return label;
    while (label.GetLength() <= position)
        label += u'.';
    return label.Left(position) + text + label.Mid(position + 1);
}

}  // namespace

CString CUtilitiesView::ImportXmlFeatures(int category, CString label, CString featureName, CString valueName)
{
    // Pronouns have no default features an import could start from.
    const CString categoryName = category == 7 ? CString() : CategoryName(category);
    CString message;
    if (categoryName.IsEmpty()) {
        message.Format(u"A line in the file is specifying that a feature called '%s' should be set to a value called "
                       u"'%s', but the syntactic category is not set to a valid value.  Please correct this "
                       u"situation in the XML file.",
                       featureName.GetString(), valueName.GetString());
        AfxMessageBox(message);
        return CString();
    }
    if (label.IsEmpty()) {
        message.Format(u"A line in the file is specifying that a feature called '%s' should be set to a value called "
                       u"'%s', but the features have not yet been set to their default values for the syntact "
                       u"category '%s'.  Please correct this situation in the XML file.",
                       featureName.GetString(), valueName.GetString(), categoryName.GetString());
        AfxMessageBox(message);
        return CString();
    }
    featureName.Trim(u" ");
    featureName.MakeLower();
    valueName.Trim(u" ");
    const int dash = label.Find(u'-');
    if (category == 1 && featureName == u"noun list index") {
        // The thing-list slot is one character: a longer or empty value would
        // shift or drop the feature letters after it.
        if (valueName.GetLength() != 1)
            return CString();
        return ReplaceLabelAt(label, dash + 3, valueName);
    }
    valueName.MakeLower();
    const int offset = dash + 1 + (category < 10 ? 2 : 0) + (category == 1 ? 1 : 0);
    const int features = Document->GetFeatureCount(category, FALSE, CString());
    for (int i = 0; i < features; ++i) {
        const CString stored = Document->GetFeatureName(category, i + 1, FALSE, CString());
        if (CString(stored).MakeLower() != featureName)
            continue;
        const CString values = Document->FormatTabbedFromSlashList(category, stored, FALSE);
        const int valueCount = CQM1Doc::CountTabFields(values);
        for (int n = 1; n <= valueCount; ++n) {
            const CString value = CQM1Doc::GetTabField(values, n);
            CString lower = value;
            lower.MakeLower();
            if (!value.IsEmpty() && lower == valueName)
                return ReplaceLabelAt(label, offset + i,
                                      CString(Document->GetFeatureValueCode(category, i + 1, value, FALSE)));
        }
        message.Format(u"The %s feature '%s' does not have a value called '%s'.  You may add that value to the list "
                       u"of values for '%s' by clicking on the 'Feature Set' button in the Lexicon and Grammar "
                       u"Development screen.",
                       categoryName.GetString(), featureName.GetString(), valueName.GetString(),
                       featureName.GetString());
        AfxMessageBox(message);
        return CString();
    }
    const CString plural = categoryName + u"s";
    message.Format(u"%s don't have a feature called '%s'.  You may add that feature to %s yourself by clicking on the "
                   u"'Feature Set' button in the Lexicon and Grammar Development screen.",
                   plural.GetString(), featureName.GetString(), plural.GetString());
    AfxMessageBox(message);
    return CString();
}

void CUtilitiesView::OnImportXML()
{
    if (!Document)
        return;
    CQM1Doc& d = *Document;
    const CString folder = AfxGetCurrentDirectory();
    CFileDialog dialog(TRUE, u"xml", nullptr, OFN_HIDEREADONLY, u"XML Files (*.xml)|*.xml|All Files (*.*)|*.*||",
                       this);
    if (dialog.DoModal() != IDOK)
        return;
    CWaitCursor wait;
    // Read as every outside text is, so that a UTF-16 or UTF-8 file gives
    // its words rather than nothing.
    CString text;
    const BOOL opened = AfxReadTextFile(dialog.GetPathName(), text);
    SetCurrentDirectory(folder);
    // The shown verse stays as it is when there is nothing to read.
    if (!opened) {
        AfxMessageBox(u"The file " + dialog.GetPathName() + u" could not be opened.");
        return;
    }
    // The tokens are gathered first: a damaged file leaves the shown verse.
    std::vector<CString> words, labels;
    int last = -1;
    int category = 0;
    CString working, featureName, featureValue;
    auto addToken = [&](const CString& word, const CString& label) {
        ++last;
        words.push_back(word);
        labels.push_back(label);
    };
    BOOL tooMany = FALSE;
    int lineNumber = 0;
    CString damage;
    auto missingEnd = [&](LPCTSTR tag) {
        damage.Format(u"The file could not be imported: line %i has no \"%s\" at its end.  The verse shown was "
                      u"left as it was.",
                      lineNumber, tag);
    };
    // The separators of a stored analysis: "~" begins each marker of a
    // record, "|" parts the thing list after the records (and a Stage-1
    // form's word from its label), "^" ends each noun pair recorded with a
    // noun. A word or value holding one would be read back as fields or
    // records that were never in the file.
    auto holdsSeparator = [&](const CString& value) {
        for (const char16_t separator : {u'~', u'|', u'^'}) {
            if (value.Find(separator) < 0)
                continue;
            damage.Format(u"The file could not be imported: line %i holds \"%s\", which cannot be part of an "
                          u"analysis.  The verse shown was left as it was.",
                          lineNumber, CString(separator).GetString());
            return TRUE;
        }
        return FALSE;
    };
    // A noun's place in the thing list is one character of its label: a
    // longer index would be written over the feature letters after it, and
    // the label saved so would be damaged.
    auto overlongNounIndex = [&](const CString& value) {
        CString name = featureName, index = value;
        name.Trim(u" ");
        name.MakeLower();
        index.Trim(u" ");
        if (category != 1 || name != u"noun list index" || index.GetLength() == 1)
            return FALSE;
        damage.Format(u"The file could not be imported: line %i gives the noun list index \"%s\", which does not "
                      u"fit the one character the index has in a noun's features.  The analysis of %s was left as "
                      u"it was.",
                      lineNumber, index.GetString(),
                      CReferenceUtils::FormatReference(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, &d)
                          .GetString());
        return TRUE;
    };
    // The features a line could not set are said once, after the file.
    std::vector<CString> featureProblems;
    CString firstFeatureProblem;
    int featureProblemCount = 0;
    const std::u16string_view all = text.view();
    std::size_t pos = 0;
    while (!tooMany && damage.IsEmpty() && pos < all.size()) {
        // CR LF, LF and a lone CR all end a line; a longer line than the
        // reader takes is read as several.
        std::size_t end = all.find_first_of(u"\r\n", pos);
        if (end == std::u16string_view::npos)
            end = all.size();
        const std::size_t length = std::min<std::size_t>(end - pos, kLongestXmlLine);
        const CString line(all.substr(pos, length));
        if (pos + length < end)
            pos += length;
        else
            pos = end < all.size() && all[end] == u'\r' && end + 1 < all.size() && all[end + 1] == u'\n' ? end + 2
                                                                                                         : end + 1;
        ++lineNumber;
        BOOL done = FALSE;
        for (const XmlTokenTag& t : kXmlTokenTags)
            if (!done && HasTag(line, t.forms, 2)) {
                addToken(t.word, t.label);
                category = t.category;
                done = TRUE;
            }
        const char16_t* subclauseEnd[] = {u"</SubCL>", u"</subcl>"};
        const char16_t* clauseEnd[] = {u"</CL>", u"</cl>"};
        if (done) {
        } else if (HasTag(line, kPhraseEnds, 8)) {
            addToken(u")", CString());
            category = 0;
        } else if (HasTag(line, subclauseEnd, 2)) {
            addToken(u"]", CString());
            category = 0;
        } else if (HasTag(line, clauseEnd, 2)) {
            addToken(u".", u"period");
            addToken(u"}", CString());
            category = 0;
        } else {
            for (const XmlTokenTag& t : kXmlWordTags)
                if (!done && HasTag(line, t.forms, 2)) {
                    addToken(CString(), t.label);
                    category = t.category;
                    done = TRUE;
                }
            // Lines that refer to the last token do nothing before the first.
            if (done) {
            } else if (line.Find(u"<features>") >= 0) {
                if (last >= 0)
                    working = labels[last];
            } else if (line.Find(u"</features>") >= 0) {
                if (last >= 0)
                    labels[last] = working;
            } else if (line.Find(u"<name>") >= 0) {
                featureName = Between(line, u"<name>", u"</name>");
                if (line.Find(u"</name>") < 0)
                    missingEnd(u"</name>");
            } else if (line.Find(u"<value>") >= 0) {
                featureValue = Between(line, u"<value>", u"</value>");
                if (line.Find(u"</value>") < 0) {
                    missingEnd(u"</value>");
                    break;
                }
                if (holdsSeparator(featureValue))
                    break;
                if (overlongNounIndex(featureValue))
                    break;
                CString set;
                std::vector<CString> said;
                {
                    CCollectedMessages batch;
                    set = ImportXmlFeatures(category, working, featureName, featureValue);
                    said = batch.Texts();
                }
                if (!said.empty() && ++featureProblemCount == 1)
                    firstFeatureProblem = said.front();
                if (!said.empty() && featureProblemCount <= kFeatureProblemsShown) {
                    CString shown;
                    shown.Format(u"Line %i: ", lineNumber);
                    featureProblems.push_back(shown + said.front());
                }
                if (!set.IsEmpty())
                    working = set;
            } else if (line.Find(u"<concept>") >= 0) {
                const CString conceptText = Between(line, u"<concept>", u"</concept>");
                if (line.Find(u"</concept>") < 0) {
                    missingEnd(u"</concept>");
                } else if (const int hyphen = conceptText.Find(u'-'); hyphen >= 0 && last >= 0) {
                    CString stem = conceptText.Left(hyphen);
                    stem.Trim();
                    if (!holdsSeparator(stem))
                        words[last] = stem;
                }
            }
        }
        tooMany = last + 1 > kMostXmlTokens;
    }
    if (damage.IsEmpty() && last < 0) {
        damage = u"The file " + dialog.GetPathName() +
                 u" holds no clause, phrase or word to import.  The verse shown was left as it was.";
    }
    if (!damage.IsEmpty()) {
        AfxMessageBox(damage);
        return;
    }
    // Too many constituents: said as a damaged file is, with the verse shown
    // kept, so that saving it cannot store an empty analysis over it.
    if (tooMany) {
        AfxMessageBox(u"This file contains more than 300 constituents.  Constituents are defined as opening and "
                      u"closing clause boundaries, opening and closing phrase boundaries, and concepts. Please "
                      u"reduce the number of constituents in this file to less than 300.");
        return;
    }
    for (int i = 0; i < CQM1Doc::MaxVerseTokens; ++i) {
        for (CStringArray* a : {&d.TranslationSourceWords, &d.TranslationFeatures, &d.TranslationTargetWords,
                                &d.TranslationAnalysis, &d.TranslationHistory, &d.TranslationSurfaceForms,
                                &d.TranslationBriefGlosses, &d.TranslationTargetGlosses})
            if (i < a->GetSize())
                a->SetAt(i, CString());
        d.TranslationEntryIndexes[i] = -1;
    }
    for (int i = 0; i < kThingSlots && i < d.TranslationNounBuffer.GetSize(); ++i)
        d.TranslationNounBuffer.SetAt(i, CString());

    WordCount = last + 1;
    for (int i = 0; i < WordCount; ++i) {
        d.TranslationSourceWords.SetAt(i, words[i]);
        d.TranslationFeatures.SetAt(i, labels[i]);
    }
    RebuildThingList();
    ScrollUpperGridToWord(0);
    for (int i = 0; i < WordCount; ++i) {
        CString label = d.TranslationFeatures[i];
        d.TranslationAnalysis.SetAt(i, u"~\\wd ~\\tg " + LabelRecordTag(label, FALSE) + u"~\\lu " +
                                           d.TranslationSourceWords[i]);
    }
    LayOutVerse(WordCount);
    ResetVerseGridRows();
    FillThingListGrid();
    if (featureProblemCount == 1) {
        AfxMessageBox(firstFeatureProblem);
    } else if (featureProblemCount > 1) {
        CString message;
        message.Format(u"%i lines of the file could not set a feature, so those features kept the values they had.  "
                       u"The first of them:",
                       featureProblemCount);
        for (const CString& problem : featureProblems)
            message += u"\r\n\r\n" + problem;
        AfxMessageBox(message);
    }
}
