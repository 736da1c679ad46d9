/*
 * Turns packed reference texts into the verse rows and form lists of the adaptation view's lower
 * grid. A rule's text is first cut down to one table cell or phrase-builder entry;
 * BuildReferenceRows then splits a text at "^" and fetches each verse's saved target text from the
 * document. TakeBarField and NumberAt do the parsing underneath, advancing a text or an index that
 * the caller holds.
 */
#include "views/Adaptation/ItemReferences.h"

#include "docshared/Utilities.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "views/Adaptation/AdaptationCursor.h"

namespace {

// The text before the next "|", and the text moved past it; FALSE (the text
// unchanged) when it holds no further "|".
BOOL TakeBarField(CString& text, CString& field)
{
    const int bar = text.Find(u'|');
    if (bar < 0)
        return FALSE;
    field = text.Left(bar);
    text = text.Mid(bar + 1);
    return TRUE;
}

// Moves `at` past the next comma, or to the end when there is none. For "0,40,3,16" with `at` 2 it
// gives 40 and leaves `at` on the 3. Anything between the digits and the comma is skipped.
int NumberAt(const CString& text, int& at)
{
    int value = 0;
    while (at < text.GetLength() && text[at] >= u'0' && text[at] <= u'9')
        value = value * 10 + (text[at++] - u'0');
    const int comma = text.Find(u',', at);
    at = comma < 0 ? text.GetLength() : comma + 1;
    return value;
}

}  // namespace

VerseReference ReadVerseReference(const CString& reference)
{
    int at = 0;
    VerseReference r;
    r.kind = NumberAt(reference, at);
    r.book = NumberAt(reference, at);
    r.chapter = NumberAt(reference, at);
    r.verse = NumberAt(reference, at);
    return r;
}

CString NarrowRuleReferences(CString text, LPCTSTR separator, int count)
{
    const CString sep(separator);
    for (int i = 0; i < count; ++i) {
        const int at = text.Find(sep);
        text = at < 0 ? CString() : text.Mid(at + sep.GetLength());
    }
    // A closing separator makes sure the Find below succeeds: count 1 on "a|b" leaves "b", which
    // becomes "b|" and gives "b". Past the last piece the result is empty.
    if (text.Right(sep.GetLength()) != sep)
        text += sep;
    return text.Left(text.Find(sep));
}

CString GetRuleStepReferences(CQM1Doc& doc, const AdaptationCursor& c)
{
    const int type = c.step == 4 ? 4 : c.step == 5 ? 6 : c.step == 6 ? 14 : -1;
    if (type < 0)
        return CString();
    const CString group = doc.GetRuleGroupName(type, c.category, c.groupNumber, TRUE);
    CString text = doc.GetRuleReferences(type, c.category, group, c.ruleNumber, TRUE);
    // The separators nest, "|" around "@" around "#", so the cuts must run in this order. For
    // layer 0, row 1, column 0, "a@b#c|d" becomes "a@b#c", then "b#c", then "b".
    if (c.inTable) {
        text = NarrowRuleReferences(text, u"|", c.tableLayer);
        text = NarrowRuleReferences(text, u"@", c.tableRow);
        text = NarrowRuleReferences(text, u"#", c.tableColumn);
    } else if (c.inPhraseBuilder && type == 4) {
        text = NarrowRuleReferences(text, u"|", c.builderLayer);
        text = NarrowRuleReferences(text, u"@", c.builderRow);
    }
    return text;
}

CString EntryTextField(const CString& text, int k)
{
    CString rest, field, taken;
    if (!TakeBarField(rest = text, taken))
        return CString();
    // A field counts once a "|" closes it: "a|b|c" with k 2 gives b, not c.
    for (int i = 0; i < k && TakeBarField(rest, taken); ++i)
        field = taken;
    return field;
}

CString RelatedLanguageForm(const CString& related, int k)
{
    // The text is the stem record as it was copied: the stem, the deep
    // form, then the lexical forms.
    CString rest = related, taken, field;
    if (!TakeBarField(rest, taken) || !TakeBarField(rest, taken))
        return CString();
    for (int i = 0; i < k && TakeBarField(rest, taken); ++i)
        field = taken;
    return field;
}

std::vector<AdaptationReferenceRow> BuildReferenceRows(CQM1Doc& doc, const CString& references, int step,
                                                       int capacity)
{
    std::vector<AdaptationReferenceRow> rows;
    CString rest = references;
    int form = 1;
    for (;;) {
        const int caret = rest.Find(u'^');
        // An empty entry puts the caret at 0 and ends the list, as a missing caret does; text
        // after the last "^" gives no row.
        if (caret <= 0)
            break;
        CString entry = rest.Left(caret);
        rest = rest.Mid(caret + 1);
        while (entry.Left(1) == CString(u"|")) {
            entry = entry.Mid(1);
            // The count carries over to later entries: "1,2,3,4^|5,6,7,8^" gives forms 1 and 2. An
            // entry of bars alone adds no row but still counts.
            ++form;
        }
        if (entry.IsEmpty())
            continue;
        if (static_cast<int>(rows.size()) >= capacity)
            break;
        AdaptationReferenceRow row;
        row.form = form;
        row.reference = entry;
        const VerseReference at = ReadVerseReference(entry);
        CString saved;
        doc.GetSavedTargetVerse(saved, at.book, at.chapter, at.verse, at.kind, FALSE, FALSE);
        const int tilde = saved.Find(u"~!~");
        if (tilde > 0)
            row.text = step == 3 ? CUtilities::StripPhraseBrackets(saved.Mid(tilde + 3)) : saved.Left(tilde);
        else
            row.text = saved;
        row.heading.Format(u"%d. %s   (%d)", static_cast<int>(rows.size()) + 1,
            CReferenceUtils::FormatReference(at.book, at.chapter, at.verse, at.kind, &doc).GetString(), form);
        rows.push_back(row);
    }
    return rows;
}

std::vector<CString> LexicalRuleFormList(const CQM1Doc& doc, int category, int form)
{
    std::vector<CString> forms;
    const CTargetLexicon::Category* lists = doc.TargetLexicon.Get(category);
    const int count = lists ? lists->Count : 0;
    for (int i = 0; i < count; ++i) {
        // An entry without a slot still adds an empty text, so a place in the list stays the
        // entry's index.
        CString rest = lists->HasSlot(i) ? lists->Roots.GetAt(i) : CString();
        CString item;
        TakeBarField(rest, item);
        TakeBarField(rest, item);
        item.Empty();
        // Unlike in RelatedLanguageForm, an unclosed last field counts and a short record gives an
        // empty text: "s|d|a|b" gives b for form 2 and nothing for form 3.
        for (int k = 0; k < form; ++k)
            if (!TakeBarField(rest, item))
                item = rest, rest.Empty();
        forms.push_back(form > 0 ? item : CString());
    }
    return forms;
}
