#pragma once
// FontRuns: which characters of a name or comment are shown in the target
// language's font. Stored as 1-based "start,end" pairs joined by "," (for the
// characters 3 to 7 and 12 to 15: "3,7,12,15"); every character outside a run
// is Arial, and the empty text means all Arial. Positions count the two
// leading blanks of the box and a line break as one character, as the rich
// edit counts them.
#include "platform/afx.h"

#include <utility>
#include <vector>

class CRichEdit3Ctrl;
struct CHARFORMAT2;

class FontRuns {
public:
    FontRuns() = default;
    FontRuns(const CString& text) : m_text(text) {}
    FontRuns(LPCTSTR text) : m_text(text) {}

    const CString& Text() const { return m_text; }
    operator const CString&() const { return m_text; }
    bool IsEmpty() const { return m_text.IsEmpty(); }
    bool operator==(const FontRuns& other) const = default;

    // The runs as (first, last) 1-based pairs in stored order. Reading stops
    // at a piece that is not a decimal number; a lone last number is no run.
    std::vector<std::pair<int, int>> Runs() const;
    // The runs as 0-based [first, end) ranges of a text of the length: runs
    // that reach past the text (another text's runs, or damaged ones) keep
    // only what is there.
    std::vector<std::pair<long, long>> RangesWithin(int length) const;

    // The runs of a text from the face of each of its characters: a run is a
    // stretch of faces other than "Arial" (compared exactly).
    static FontRuns FromFaces(const std::vector<CString>& faces);
    // The runs of what a box shows; empty when the project's alphabet asks
    // for no font runs (UnicodeFontType 2).
    static FontRuns Read(CRichEdit3Ctrl& box, int unicodeFontType);
    // Gives the characters of every run the face (not bold), each run as
    // ApplyTargetFontRun does. Runs that reach past the text (another text's
    // runs, or damaged ones) colour only what is there.
    void ApplyTo(CRichEdit3Ctrl& box, const CString& face) const;

    // Appends `plain` (Arial) and then `target` (the target font) to a
    // comment of the box, two blanks standing before and after `plain`; the
    // runs gain the one that covers `target`, starting at the blank before
    // it. An empty comment, or the two blanks alone, starts anew. Nothing
    // changes when both texts are empty.
    static void AppendToComment(CString& comment, CString& runs, const CString& plain, const CString& target);

    // The character format of one face, not bold (mask face and bold, and
    // size when twips is above 0).
    static void FaceFormat(CHARFORMAT2& format, const CString& face, LONG twips = 0);
    // Characters from 0-based first up to (not including) end in the face,
    // not bold; the caret then stands at end.
    static void ApplyFace(CRichEdit3Ctrl& box, long first, long end, const CString& face);

    // What a box that keeps two leading blanks before its text makes of the
    // text it holds after a change: "" when the blanks stand before some
    // text; otherwise the text behind its two blanks, with what was typed or
    // pasted over them, or in front of them, kept whole. `caret`, where
    // typing left it in `text`, comes back where it stands in the repair.
    static CString RepairedLeadingBlanks(const CString& text, long* caret = nullptr);
    // The same for the text the box holds now, `caret` set where typing
    // goes on in the repair.
    static CString RepairedLeadingBlanksOf(CRichEdit3Ctrl& box, long& caret);
    // The first of a comment's two leading blanks made all but invisible
    // (Arial, 2 twips); the caret then stands after both.
    static void HideLeadingBlank(CRichEdit3Ctrl& box);
    // The caret at the end of the text, what is typed next in the face (not
    // bold).
    static void TypeAtEnd(CRichEdit3Ctrl& box, const CString& face);

private:
    CString m_text;
};
