#pragma once
// The stored semantic analysis of one verse (the AnalyzedVerse field of a
// verse row), read and written in one place so that every subsystem sees the
// same format.
//
// Analysis form: one record per token, with no separator between records,
//   "~\wd " word ["~\wu " unit] "~\tg " tag "~\lu " lexical unit ["~\eg " gloss]
// then the thing list "~" and, for each of the 35 slots, "|" and the slot's
// item (sense letter and noun concept), then a closing "|".
// Token-list form (between the two stages of an analysis):
//   "~~" then token "|" label CR LF per token, then "~".
// An empty text means that the verse has no analysis.
#include <vector>

#include "platform/afx.h"

class CAnalyzedVerse {
public:
    // One token of the analysis form. No field text contains "~".
    struct Record {
        CString Word;         // surface word, empty in records of the analysis view
        CString WordUnit;     // optional alternative surface form
        BOOL HasWordUnit = FALSE;
        CString Tag;          // category prefix, then the token's letters
        CString LexicalUnit;  // concept root, or a bracket token
        CString Gloss;        // optional
        BOOL HasGloss = FALSE;

        bool operator==(const Record& other) const = default;
    };

    // One line of the token-list form.
    struct Token {
        CString Text;
        CString Label;  // the token's FeatureLabel

        bool operator==(const Token& other) const = default;
    };

    enum Form { NoAnalysis, AnalysisForm, TokenListForm, UnknownForm };

    static constexpr int ThingSlots = 35;
    // A verse has at most this many tokens (the verse working arrays).
    static constexpr int MaxTokens = 500;

    std::vector<Record> Records;
    // Slot n (1-35) is Things[n - 1]; an empty item is an empty slot.
    CString Things[ThingSlots];

    // Told apart by the first two characters: "~~" the token list, "~\wd "
    // the analysis, empty no analysis; anything else is no form of ours.
    static Form GetForm(const CString& text);

    // Reads the analysis form. Records are cut at every "~\wd", the thing
    // list at the first "~|" (shorter lists fill the first slots, more than
    // 35 items are not read). A verse of more than MaxTokens records is read
    // up to that many, with a warning. FALSE, with nothing read, for a text
    // in any other form.
    BOOL Parse(const CString& text);
    // The analysis form, always with all 35 slots of the thing list.
    CString Format() const;

    // The token-list form: a verse without tokens is the empty text.
    static CString FormatTokenList(const std::vector<Token>& tokens);
    // The "~~" dropped, the rest cut at every CR LF and each line split at
    // its first "|" after the token's first character (so the bar token "|"
    // reads too); a line without one, such as the closing "~", is skipped.
    static std::vector<Token> ParseTokenList(const CString& text);

    // A stored text cut to at most `length` characters without cutting into
    // a token: the analysis form keeps whole records and its thing list, the
    // token-list form whole lines and its closing "~"; any other text (a
    // verse's words) is cut at the length.
    static CString CutToLength(const CString& text, int length);

    // ---- Tags -----------------------------------------------------------
    // The category code of a tag: 1-8 words, 100 sentence end, 101-104
    // phrases, 105 clause, 110 bar, 120 free text, 0 for the empty tag of a
    // closing bracket, -1 for a prefix the format does not know.
    static int GetTagCategory(const CString& tag);
    // The two-character prefix of a category code; empty for an unknown code.
    static CString GetTagPrefix(int category);
    // The characters after the prefix of a tag saved by the analysis view;
    // -1 for codes whose tags have no fixed length (110, 120) or unknown codes.
    static int GetTagLength(int category);
    // The tag the analysis view saves for a token of codes 1-105: the prefix,
    // then that many characters of the label from just after its first "-"
    // ("." for each missing one, so the length always holds).
    static CString BuildTag(int category, const CString& featureLabel);
    // The sense letter of a word tag (after the digit, or in its place in the
    // importers' shorter tags); 0 when the tag has none.
    static TCHAR GetSenseLetter(const CString& tag);
    // The letter's code minus 64: "A" is sense 1; 0 below "A" or without one.
    static int GetSenseNumber(const CString& tag);
    // A noun tag's slot in the thing list: "1"-"9" slots 1-9, "A"-"Z" slots
    // 10-35; 0 for any other tag or character.
    static int GetThingSlot(const CString& tag);
    // The thing label character of a slot 1-35; 0 outside.
    static TCHAR GetThingLabel(int slot);

    // ---- Lexical units --------------------------------------------------
    // Splits "concept/Xother" into the concept, the alternate's sense letter
    // and the alternate concept, for categories 1-4. The "/" belongs to the
    // concept (FALSE, nothing split) when the part before it is a number or
    // a unit of measure ("gram", "kilogram", "ton", "meter", "kilometer",
    // "liter").
    static BOOL SplitAlternateConcept(int category, const CString& lexicalUnit, CString& mainConcept,
                                      TCHAR& alternateSense, CString& alternateConcept);
    // Particles that open and close a quotation.
    static BOOL IsQuoteBegin(int category, const CString& lexicalUnit);
    static BOOL IsQuoteEnd(int category, const CString& lexicalUnit);
};
