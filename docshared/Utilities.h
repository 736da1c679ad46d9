#pragma once
// CUtilities: the text utilities that views, dialogs and the generator build
// on their stack: the n-th line of a multi-line field, a lexical form of a
// target word, the Word document of the current source text, the cleaning of
// display texts and the range in which two texts differ. It also turns an
// encoded constituent condition into a line people can read.
//
// It holds nothing but the document pointer the caller hands it, and only
// GetLexiconField, GetTextTypeSetting and DescribeConstituentCondition use
// the document; the text operations are static, so they can also be called
// without an object. No operation shows a message or fails: whatever is
// missing gives the empty text.
#include <functional>

#include "platform/afx.h"

class CQM1Doc;

// The gloss and comment dialog asking for a suppletive form's gloss
// (shared/NewWordGlossDlg.cpp).
BOOL AskSuppletiveGloss(CQM1Doc* doc, CString& glossAndComment);

class CUtilities {
public:
    CUtilities() = default;

    // Not owned; set right after construction when a document operation follows.
    CQM1Doc* m_pDoc = nullptr;

    // Line n (from 1) of a text whose lines end with CR LF, cut before its
    // first "~!~". A text without any CR LF is one line; otherwise only a
    // line that a CR LF ends counts.
    static CString GetLine(int n, CString text);

    // Lexical form n (from 0) of a target-lexicon entry of a category 1-8.
    CString GetLexiconField(int category, int entry, int n);
    // The same on an entry's stem text: the stem and its lexical forms, each
    // ended by "|". A form that no "|" ends is never returned.
    static CString GetLexicalFormOfStem(CString stemText, int n);

    // The Word document set for the document's current source text (for the
    // English Bible, type 4, the book's item of the per-book list).
    CString GetTextTypeSetting(int book, int sourceTextType);
    // The Word document set for a text of `sourceTextType` at `book`, as the
    // views that show that text name it: the Grammar Introduction's books
    // below 9, the three community texts (books 1-3) and each book of the
    // English Bible have one; any other text or book has none (empty).
    CString GetWordDocumentOfText(int book, int sourceTextType);
    // TRUE when the book belongs to a text whose translation lives in Word
    // documents; chapter and verse are not looked at.
    static BOOL IsBookInTextType(int book, int chapter, int verse, int sourceTextType);

    // Display cleaning. StripPhraseBrackets and ReplaceUnderscoreSeparators
    // give the text with a space added at each end; callers trim it.
    static CString StripPhraseBrackets(CString text);
    static CString RemoveMarkup(CString text);
    static CString ReplaceUnderscoreSeparators(CString text);
    static CString RemoveBracketedParts(CString text);
    static CString StraightenQuotationMarks(CString text);

    // The positions of b that a view paints as changed against a: *first the
    // first changed character, *last the position after the last one, both -1
    // for equal texts; a change of one character shows its neighbours too.
    static void FindDifferenceRange(CString a, CString b, int* first, int* last);
    // The same by letters of one character, or of two when unicodeFontType is
    // above 0; positions in a, *last inclusive.
    static void FindLetterDifferenceRange(CString a, CString b, int* first, int* last, int unicodeFontType);

    // The readable text of a constituent condition ("&word|..." or
    // "code|features|..."), such as "NP - Noun: Singular - NP: Definite".
    // The features are those of the language's project (empty: the current one).
    CString DescribeConstituentCondition(CString condition, CString language = CString());

    // Lexicon change notes and suppletive forms.
    // Appends " Stem edited from 'old' to 'new' on <date> at <time>[ for
    // <reference>]. " to an entry's comment, and to its font runs the places
    // where the two stems begin and end.
    void FormatLexiconChangeNote(CString oldStem, CString newStem, CString* comment, CString* commentFonts,
                                 BOOL withReference);
    // The same note added to the stored comment of target entry `entry` of
    // `category` (m_pDoc's lexicon and its table).
    void AddLexiconChangeNote(int category, int entry, const CString& oldStem, const CString& newStem,
                              BOOL withReference);
    // Keeps the form an entry (index from 0) has of its own for lexical form
    // formNumber (from 1) in the Suppletive Forms rule of the form's group in
    // Rules_Lexical: its row is changed, added, or removed (newForm " "); the
    // rule is made when the group has none and deleted when it has no row left.
    // askGloss asks for a changed row's gloss; a new rule's is asked unless
    // askNewRuleGloss is FALSE.
    void SetSuppletiveForm(int category, int entry, int formNumber, CString oldForm, CString newForm, BOOL askGloss,
                           BOOL askNewRuleGloss = TRUE);
    // A suppletive table row for an entry built from another row of the table:
    // the model's cells with the entry's id and the new form, keeping a
    // " (...)" note of the model's form.
    static CString MakeSuppletiveRow(CString entryId, CString newForm, CString modelRow);
    // The gloss and comment of a suppletive form ("gloss~!~comment"), asked of
    // the person through the gloss and comment dialog; FALSE when cancelled.
    static inline std::function<BOOL(CQM1Doc* doc, CString& glossAndComment)> SuppletiveGlossDialog =
        AskSuppletiveGloss;

private:
    CString DescribeFeaturePart(int category, const CString& prefix, const CString& part, const CString& language);
    // Copied feature n (from 1) of a category: the category it is copied
    // from, its number there and its side. FALSE when there is none.
    BOOL GetCopiedFeature(int category, int n, const CString& language, int& sourceCategory, int& featureNumber,
                          BOOL& target);
    // The stem text of a target-lexicon entry.
    CString GetTargetStemText(int category, int entry);
};
