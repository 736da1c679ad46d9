#pragma once
// The verse-token utility: loads one analysed source verse into the
// document's verse working arrays (one token per word, bracket or period),
// rewrites the loaded verse for the current audience, loads the previous
// sentence for the transfer rules that look at it, reads the records and
// tags of stored verses and looks source words up in the lexicons.
//
// Built on the caller's stack for one or a few calls; it holds no verse data
// of its own (everything loaded lives in the document) and needs no window.
// The document is always the last argument.
//
// Files by role: TesselUtils_Load.cpp (loading a verse), _Records.cpp (record
// and tag readers), _SourceWords.cpp (source-word lookups and token scans),
// _Audience.cpp (audience rewrites), _PreviousSentence.cpp.
#include <functional>
#include <vector>

#include "platform/afx.h"

class CQM1Doc;

class CTesselUtils {
public:
    // Entries written into CQM1Doc::UnactivatedComplexConcepts since the last
    // LoadVerse; the rewrites and the previous-sentence load append after them.
    int UnactivatedCount = 0;

    // ---- Loading a verse ----------------------------------------------------
    // The token count; 0 when the verse has no stored text. keepAnalysis:
    // every record becomes a token with its record kept and nothing is
    // rewritten; plainText: the stored plain text is read; surfaceForms: the
    // surface words are kept. Any of the three flags skips the rewrites and
    // the feature check.
    int LoadVerse(int book, int chapter, int verse, int sourceTextType, CQM1Doc* doc, BOOL keepAnalysis,
                  BOOL plainText, BOOL surfaceForms);
    // Example n of a project's "My Examples", loaded as type 6, book 11.
    int LoadVerseFromDocumentText(CString project, int example, CQM1Doc* doc, BOOL keepAnalysis, BOOL plainText,
                                  BOOL surfaceForms);
    // Whether the verse last loaded held more than the program can: what was
    // loaded is only its beginning, and has been said so.
    BOOL VerseCutShort() const { return m_warnedCapacity; }
    int ReadVerseTags(int book, int chapter, int verse, int sourceTextType, CString text, CQM1Doc* doc,
                      BOOL keepAnalysis, BOOL plainText, BOOL surfaceForms);
    // Warns once when a token's features are shorter than its category needs.
    void CheckVerseFeatures(int count, CQM1Doc* doc);

    // ---- Record and tag readers ---------------------------------------------
    // A record starts with "\wd"; a field marker counts only after position 0.
    static CString GetTag(CString record);
    static int GetTagCategory(CString record);
    static int GetTagLetterCode(CString record);
    static CString GetLexicalUnit(CString record);
    static CString GetGloss(CString record);
    static CString GetSurfaceWord(CString record, BOOL fromWu);
    static BOOL IsNumeric(CString text);
    // "1"-"9" for slots 1-9, "A"-"Z" for 10-35.
    static CString FormatNounLabel(int slot);
    CString GetTargetFeatureLetters(int category, int entry, CQM1Doc* doc);
    CString GetTargetGloss(int category, int entry, CQM1Doc* doc);
    int FindTargetStem(CString word, int category, CQM1Doc* doc);
    CString GetVerseWords(int book, int chapter, int verse, int sourceTextType, CQM1Doc* doc);
    CString GetVerseText(CString project, int example, CQM1Doc* doc);
    // Marks every concept the verse uses (its noun list too) as used.
    void MarkVerseConcepts(CString verseText, CString reference, CQM1Doc* doc);
    // The same for the stored verse at a reference of a source text.
    static void MarkConceptsOfVerse(int book, int chapter, int verse, int sourceTextType, CQM1Doc* doc);
    int FindNextClauseStart(int start, int end, CQM1Doc* doc);
    // The records of a verse text as the loader cuts them: before each
    // "~\wd"; the last record loses its last character (withLastCharacter
    // keeps it, as the previous-sentence cut does).
    static std::vector<CString> CutRecords(CString text, BOOL withLastCharacter = FALSE);
    // Where a marker first stands after position 0 of a text; -1 when not.
    static int FindAfterStart(const CString& text, LPCTSTR marker);

    // ---- Source-word lookups and token scans --------------------------------
    CString GetSourceWordBriefGloss(CString word, int category, int sense, CQM1Doc* doc);
    CString GetSourceWordTargetText(CString word, int category, int sense, CQM1Doc* doc);
    CString GetSourceWordTargetFeatures(CString word, int category, int sense, CQM1Doc* doc);
    int GetLexiconEntryNumber(CString word, int category, int sense, CQM1Doc* doc);
    // The target entry at a position of a category's lexicon as a concept's
    // mapping shows it: its stem and constituents; empty for no entry.
    static CString MappedEntryText(int category, int entry, CQM1Doc* doc);
    void MarkConceptUsed(CString word, int category, int sense, CString reference, CQM1Doc* doc);
    int FindSenseCodedConceptRow(int category, CString senseCoded, CQM1Doc* doc);
    int FindClauseStart(int position, CQM1Doc* doc);
    int FindClauseEnd(int start, int end, CQM1Doc* doc);
    int FindEnclosingClauseEnd(int start, int end, CQM1Doc* doc);
    int FindEnclosingPhraseEnd(int start, int end, CQM1Doc* doc);

    // ---- Audience rewrites --------------------------------------------------
    // Each takes the token count and returns the new one; options are the
    // current audience's option digits.
    int RemoveImplicitInformation(CString options, int count, CQM1Doc* doc);
    int ApplyTranslationType(CString options, int count, CQM1Doc* doc);
    int ApplyLiteralExpansion(CString options, int count, CQM1Doc* doc);
    int ApplyRhetoricalQuestions(CString options, int count, CQM1Doc* doc);
    int ApplyNotesType(CString options, int count, CQM1Doc* doc);
    int ApplyMeasurementUnits(CString options, int count, CQM1Doc* doc);
    int ApplyFootnoteOptions(CString options, int count, CQM1Doc* doc);
    int ShortenSentences(CString options, int count, CQM1Doc* doc);
    int DeleteClosingQuotationFrames(int count, CQM1Doc* doc);
    int SelectComplexConceptExpansions(int count, CQM1Doc* doc);

    // ---- The previous sentence ----------------------------------------------
    // Loads the sentence before the verse (part 1 or less, whole verse) or
    // before part `part` of it into the previous-sentence arrays; its token
    // count, 0 when there is none.
    int LoadPreviousSentence(int book, int chapter, int verse, int part, int sourceTextType, CQM1Doc* doc);

    // The category code of a label: GetCategoryCode of the text before its
    // first "-"; 0 without one. While a verse is read, each abbreviation is
    // looked up once: its rewrites ask for every token again and again.
    static int LabelCategoryCode(CQM1Doc* doc, const CString& label);

private:
    // One token of the six arrays the rewrites move together.
    struct Token {
        CString word;
        CString label;
        CString target;
        int entry = -1;
        CString brief;
        CString gloss;
    };
    static Token GetToken(CQM1Doc* doc, int position);
    static void SetToken(CQM1Doc* doc, int position, const Token& token);
    // Removes positions a to b (both inside the count); the new count.
    static int RemoveTokens(CQM1Doc* doc, int a, int b, int count);
    // For each clause token at i whose end is found after it, removes i to
    // the end when `remove`(i) says so (and then examines i again).
    int RemoveClauses(CQM1Doc* doc, int count, const std::function<bool(int)>& remove);
    // Inserts the tokens at a position, moving the later ones up; the count
    // unchanged (and a warning) when they would not fit.
    int InsertTokens(CQM1Doc* doc, int position, const std::vector<Token>& tokens, int count);
    // A word with a complex-concept annotation, resolved for the current
    // audience: the word to use, with the record's sense letter replaced
    // when the complex concept is activated, else listed as unactivated.
    void ResolveComplexConcept(int category, CString& word, CString& record, CQM1Doc* doc);
    void AddUnactivated(const CString& text, CQM1Doc* doc);
    // Warns once per utility that the verse does not fit its arrays.
    void WarnCapacity(LPCTSTR what);
    // The first row of a word after the activation test of an annotated
    // word (which may change the word and the sense offset); -1 when absent.
    int FindActivatedRow(CString& word, int category, int& offset, CQM1Doc* doc);
    // A concept's first row in its category; -1 when absent.
    static int FindConceptRow(const CString& name, int category, CQM1Doc* doc);
    // The current audience's status digit of a concept row is "1".
    static BOOL IsActivated(int category, int row, CQM1Doc* doc, TCHAR wanted = u'1');
    // The first translation's 0-based target position; -1 when none.
    static int FirstTargetPosition(CQM1Doc* doc, int category, int row);
    // Says a word missing from its lexicon once per load: a verse's loader
    // looks each word up for its target text, gloss and features.
    void ReportMissingWord(int category, const CString& word, const CString* reference);
    std::vector<CString> m_reportedMissing;
    BOOL m_warnedCapacity = FALSE;
};
