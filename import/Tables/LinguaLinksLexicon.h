#pragma once
// A LinguaLinks lexicon exported as a .rsf file: major entries between
// "\major" and "\-major" lines, each with an entry type, a base form and
// senses (part of speech, gloss, definition and examples). The lines of an
// entry are joined with nothing between them, so a marker's value runs to
// the next backslash.
//
// Lines may end in CR LF or LF and be of any length. A defective entry (a
// sense without its "\-sense " end) is marked so, never read in a loop.
#include <vector>

#include "platform/afx.h"

struct LinguaLinksFile {
    std::vector<CString> Records;  // the joined text of each major entry
    // Distinct values in order of first appearance, over the whole file.
    std::vector<CString> EntryTypes;
    std::vector<CString> PartsOfSpeech;
    // The last "\major" had no "\-major" before the lines ended: the file
    // was cut short, and that entry is not among the Records.
    bool EndsInsideEntry = false;
};

LinguaLinksFile ReadLinguaLinksFile(const CString& text);

struct LinguaLinksSense {
    CString PartOfSpeech;
    CString Gloss;    // with two leading blanks
    CString Comment;  // "  " + definition + " " + "vernacular translation  " per example
    // Start and end of each italic stretch of the comment, 1-based and
    // inclusive, each followed by ",": the entry's CommentFonts.
    CString ItalicPositions;
};

struct LinguaLinksEntry {
    CString EntryType;  // empty when the entry gives none
    CString BaseForm;   // "'" stored as "`", as the lexicon has always kept it
    std::vector<LinguaLinksSense> Senses;
    bool Defective = false;  // a sense had no "\-sense " end: the senses stop there
};

LinguaLinksEntry ParseLinguaLinksEntry(const CString& record);
