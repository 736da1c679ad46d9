/*
 * Prepares popup texts and their sizes. Entry and form information is returned as text, a "|" and
 * font runs, which are pairs of 1-based positions in that text; WrapPopupText takes this form,
 * breaks long lines and returns it again with the runs moved. Whatever puts characters in front of
 * a run must therefore shift its numbers by the same amount. Verse references are laid out
 * separately, one to a line and without runs.
 */
#include "views/Adaptation/EntryPopupText.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "views/Adaptation/ItemReferences.h"

namespace {

// Applies `change` to each number and rebuilds the list. Empty parts are skipped, so "5,,8," comes
// back with two numbers and no trailing comma.
template <typename Change>
CString MapRunNumbers(const CString& runs, Change change)
{
    CString result, rest = runs;
    while (!rest.IsEmpty()) {
        const int comma = rest.Find(u',');
        const CString number = comma < 0 ? rest : rest.Left(comma);
        rest = comma < 0 ? CString() : rest.Mid(comma + 1);
        if (number.IsEmpty())
            continue;
        CString shifted;
        shifted.Format(u"%d", change(_wtoi(number)));
        result += (result.IsEmpty() ? CString() : CString(u",")) + shifted;
    }
    return result;
}

const CString LineEnd = u"\r\n";

}  // namespace

CString ShiftFontRuns(const CString& runs, int offset)
{
    return MapRunNumbers(runs, [offset](int n) { return n + offset; });
}

// The 2 is the length of a line break put into the text: with position 10, "8,15" becomes "8,17".
CString ShiftFontRunsAfter(const CString& runs, int position)
{
    return MapRunNumbers(runs, [position](int n) { return n > position ? n + 2 : n; });
}

CString WrapPopupText(const CString& textWithRuns, int lineHeight, const PopupMeasure& measure, int& width,
                      int& height)
{
    const int bar = textWithRuns.Find(u'|');
    CString body = bar < 0 ? textWithRuns : textWithRuns.Left(bar);
    CString runs = bar < 0 ? CString() : textWithRuns.Mid(bar + 1);
    CString text;
    int lines = 0, widest = 0;
    auto append = [&](const CString& line) {
        text += line + LineEnd;
        ++lines;
        widest = std::max(widest, measure(line));
    };
    while (!body.IsEmpty()) {
        const int end = body.Find(LineEnd);
        const CString line = end < 0 ? body : body.Left(end);
        body = end < 0 ? CString() : body.Mid(end + 2);
        if (measure(line) < PopupWrapWidth) {
            append(line);
            continue;
        }
        // The first character is taken to be the blank that popup lines open with. Each word gets
        // a blank back in front, and a doubled blank yields an empty word, so the spacing inside
        // the line is kept.
        CString current, rest = line.Mid(1);
        while (!rest.IsEmpty()) {
            const int blank = rest.Find(u' ');
            const CString word = blank < 0 ? rest : rest.Left(blank);
            rest = blank < 0 ? CString() : rest.Mid(blank + 1);
            // A word that is too wide by itself is not split: with `current` empty it is accepted
            // whole, which also means that every pass uses up some text.
            if (!current.IsEmpty() && measure(current + u" " + word) > PopupWrapWidth) {
                append(current);
                runs = ShiftFontRunsAfter(runs, text.GetLength());
                current = u" " + word;
            } else {
                current += u" " + word;
            }
        }
        append(current);
    }
    // Both sizes get a fifth on top. Two lines at a line height of 16 give 18 * 2 * 1.2, cut to
    // 43.
    width = static_cast<int>(widest * 1.2);
    height = static_cast<int>((lineHeight + 2) * lines * 1.2);
    return text + u"|" + runs;
}

CString EntryPopupInformation(CQM1Doc& doc, int category, int entry, BOOL& hasSample)
{
    hasSample = FALSE;
    CString text = u" " + doc.GetTargetEntryField(category, entry, 0);
    const CString constituents = doc.GetTargetEntryField(category, entry, 4);
    if (!constituents.IsEmpty())
        text += u"  " + constituents;
    const int tag = text.Find(u'[');
    CString runs;
    // The stem starts at position 2, after the opening blank. The 0-based index of "[" equals the
    // 1-based position just before it, so the run ends ahead of the tag; " casa" without a tag
    // gives "2,5".
    runs.Format(u"2,%d", tag < 0 ? text.GetLength() : tag);
    const struct {
        // `offset` is the line break plus the label: 2 + 8 for " Gloss: " and 2 + 10 for "
        // Comment: ". It must change with the label. With 5 characters before it, a gloss run
        // "1,4" becomes "16,19".
        int kind, fonts, offset;
        LPCTSTR label;
    } fields[] = {{1, 6, 10, u" Gloss: "}, {2, 7, 12, u" Comment: "}};
    for (const auto& f : fields) {
        const CString value = doc.GetTargetEntryField(category, entry, f.kind);
        if (value.IsEmpty() || value == CString(u"  "))
            continue;
        const int p = text.GetLength();
        text += LineEnd + f.label + value;
        const CString fonts = doc.GetTargetEntryField(category, entry, f.fonts);
        if (!fonts.IsEmpty())
            runs += u"," + ShiftFontRuns(fonts, p + f.offset);
    }
    const CString sample = doc.GetTargetEntryTableField(category, entry, 4);
    const int tilde = sample.Find(u"~!~");
    // The sample field holds the sentences, "~!~" and their runs; two blanks before the separator
    // count as no sample. The 21 below is again the line break plus the 19 characters of the
    // label.
    if (!sample.IsEmpty() && sample != CString(u"  ~!~") && tilde >= 0) {
        hasSample = TRUE;
        const int p = text.GetLength();
        text += LineEnd + u" Sample Sentences: " + sample.Left(tilde);
        const CString fonts = sample.Mid(tilde + 3);
        if (!fonts.IsEmpty())
            runs += u"," + ShiftFontRuns(fonts, p + 21);
    }
    return text + u"|" + runs;
}

CString FormPopupInformation(CQM1Doc& doc, int category, int form)
{
    if (form < 1)
        return CString();
    CString comment, runs;
    doc.GetLexicalFormComment(category, form, comment, runs);
    // The group is named only in categories that have form groups. It goes after the comment, so
    // the comment's runs stay right without shifting; a comment of up to 3 characters gets no line
    // of its own.
    if (doc.GetLexicalFormGroupCount(category, CString()) > 0 && form > 0) {
        if (comment.GetLength() > 3)
            comment += LineEnd;
        const CString group = doc.GetLexicalFormGroupName(category, doc.GetLexicalFormName(category, form, CString()));
        comment += u"  This form is assigned to group: " + (group.IsEmpty() ? CString(u"None") : group);
    }
    if (comment.IsEmpty() || comment == CString(u"  "))
        return CString();
    return comment + u"|" + runs;
}

CString FormatFormReferences(CQM1Doc& doc, const CString& references, int lineHeight, const PopupMeasure& measure,
                             int& width, int& height)
{
    CString text, rest = references;
    int widest = 0, lines = 0;
    while (!rest.IsEmpty()) {
        const int caret = rest.Find(u'^');
        const CString reference = caret < 0 ? rest : rest.Left(caret);
        rest = caret < 0 ? CString() : rest.Mid(caret + 1);
        // Empty parts, as between two "^", add no line and do not count towards the height.
        if (reference.IsEmpty())
            continue;
        const VerseReference at = ReadVerseReference(reference);
        const CString line = u"  " + CReferenceUtils::FormatReference(at.book, at.chapter, at.verse, at.kind, &doc);
        text += line + LineEnd;
        widest = std::max(widest, measure(line));
        ++lines;
    }
    // Lines are not wrapped, so the widest one sets the width. With no references the text is
    // empty, the width 10 and the height 0.
    width = widest + 10;
    height = (lineHeight + 1) * lines;
    return text;
}
