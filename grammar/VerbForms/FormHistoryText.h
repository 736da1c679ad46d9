#pragma once
// The words of a form's rule history: each WordHistory entry (CR LF apart)
// as a line of the history box, with "<ARI>"/"<ARB>" ... "<>" marking the
// stretches in Arial, and the same line without markers for measuring.
#include <functional>
#include <vector>

#include "platform/afx.h"

class CQM1Doc;

class CFormHistoryText {
public:
    struct Line {
        CString output;    // with markers and its CR LF
        CString measured;  // without markers
    };
    // The readable description of a rule reference.
    using Describer = std::function<CString(const CString& reference)>;
    // The feature at position p (0-based, among source, target and copied
    // features of verbs) and the names of its old and new values.
    using FeatureNamer =
        std::function<void(int p, char16_t oldLetter, char16_t newLetter, CString& feature, CString& from, CString& to)>;

    // `leadingCodes`: the characters after a label's prefix that are no
    // features (a verb's complexity and sense letters; three for a noun,
    // none for a phrase or clause).
    static std::vector<Line> Build(const CString& history, const Describer& describe, const FeatureNamer& name,
                                   int leadingCodes = 2);
    static CString StripFormatMarkers(CString text);
    // The stretches a formatting pass marks: start, length and bold, in the
    // text with its markers removed and each CR LF counted as one character.
    // A start marker without its "<>" runs to the end.
    struct Run {
        int start;
        int length;
        BOOL bold;
    };
    static std::vector<Run> FormatRuns(const CString& output, CString& plain);

    // The document's features of a category (verbs unless named) for the
    // namer: source features, then target features, then those copied by
    // feature-copying rules.
    static FeatureNamer DocumentNamer(CQM1Doc& doc, int category = 2);
    // The document's words for a rule reference.
    static Describer DocumentDescriber(CQM1Doc& doc);
};
