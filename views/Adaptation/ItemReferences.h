#pragma once
// The verses in which the walk's current item was used, for the lower grid
// of the adaptation view: the reference texts of entries and rules, narrowed
// to a table cell or phrase-builder entry, and one row per listed verse.
#include <vector>

#include "platform/afx.h"

struct AdaptationCursor;
class CQM1Doc;

// One listed verse.
struct AdaptationReferenceRow {
    CString text;       // the verse's saved target text as the row shows it
    CString reference;  // "kind,book,chapter,verse"
    CString heading;    // "n. Book c:v   (form)"
    int form = 1;       // which field of the reference text it came from (from 1)
};

// The four numbers of a reference "kind,book,chapter,verse"; a missing or
// non-numeric part reads 0.
struct VerseReference {
    int kind = 0, book = 0, chapter = 0, verse = 0;
};
VerseReference ReadVerseReference(const CString& reference);

// A rule's References text narrowed to one piece: `count` times past the
// separator, then the part before the next one.
CString NarrowRuleReferences(CString text, LPCTSTR separator, int count);

// The References of the cursor's rule in a spellout (4), clitic (5) or
// pronoun spellout (6) step, narrowed to its table cell or phrase-builder
// entry.
CString GetRuleStepReferences(CQM1Doc& doc, const AdaptationCursor& cursor);

// Field k (from 1) of a "|"-separated entry text, after its field 0; a text
// too short gives its last complete field.
CString EntryTextField(const CString& text, int k);

// Lexical form k (from 1) of an entry's RelatedLanguageStems text, which
// holds the stem record as it was copied (stem, deep form, forms); a text
// too short gives its last complete form.
CString RelatedLanguageForm(const CString& related, int k);

// The rows of a reference text: "^"-ended entries, each "|" before one
// moving on to the next field; the saved text of each verse (in the
// inserted-words step the part after "~!~", its phrase brackets blanked).
// At most `capacity` rows.
std::vector<AdaptationReferenceRow> BuildReferenceRows(CQM1Doc& doc, const CString& references, int step,
                                                       int capacity);

// The lexical-rules step's list: for each entry of the category its
// lexical form `form` (from 1) as the stem record holds it; empty for 0.
std::vector<CString> LexicalRuleFormList(const CQM1Doc& doc, int category, int form);
