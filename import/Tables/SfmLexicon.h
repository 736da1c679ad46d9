#pragma once
// The records of a standard-format-marker (SFM) lexicon file as plain text:
// "\lx " lexeme, "\ps " part of speech, "\gl " gloss, "\ex " example and
// "\tr " its translation, a record ending at each "\dt " line and beginning
// at each "\lx " line (date stamps are optional). Where a record has no
// "\gl ", its English gloss "\ge " is the gloss. Lines that begin with no
// backslash continue the last gloss, example or translation.
//
// Reading is forgiving where the files written by other tools differ: lines
// may end in CR LF or LF alone and be of any length, a tag is compared
// without the blanks at its end, and a last record that no "\dt " line closes
// is still a record (it is lost otherwise, with no word to the user).
#include <vector>

#include "platform/afx.h"

struct SfmRecord {
    CString Lexeme;
    CString PartOfSpeech;  // without blanks at its end
    CString Gloss;
    CString Example;
    CString Translation;
};

struct SfmLexicon {
    std::vector<SfmRecord> Records;
    // The distinct parts of speech of the whole file, in order of first
    // appearance: what the user maps to the syntactic categories.
    std::vector<CString> Tags;
};

SfmLexicon ReadSfmLexicon(const CString& text);

// The longest gloss an entry takes; a longer one is cut and ends in "...".
inline constexpr int SfmGlossLimit = 250;

// The gloss and sample sentence of the entry a record adds: the gloss cut to
// SfmGlossLimit, the example joined to its translation by "|" (a translation
// without an example is dropped), each given two leading blanks (the
// lexicon's convention for a gloss and a sample sentence).
struct SfmEntryTexts {
    CString Gloss;
    CString Example;
};
SfmEntryTexts SfmEntryTextsOf(const SfmRecord& record);

// Whether the record can become an entry: it has a lexeme and a tag.
inline bool SfmRecordIsEntry(const SfmRecord& record)
{
    return !record.Lexeme.IsEmpty() && !record.PartOfSpeech.IsEmpty();
}
