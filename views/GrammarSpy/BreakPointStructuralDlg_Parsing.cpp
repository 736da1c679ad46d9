// Grammar Spy: the traced rule's structure texts split into the constituent
// arrays, with the target words its concepts map to.
#include "views/GrammarSpy/BreakPointStructuralDlg.h"
#include "views/GrammarSpy/BreakPointStructuralDlg_Text.h"

#include <algorithm>
#include <new>

#include "document/QM1Doc.h"
#include "docshared/TesselUtils.h"

namespace {

const CString kLineBreak = u"\r\n";

// The text up to `separator` (all of it when absent); `rest` keeps what
// follows the separator (nothing when absent).
CString TakeUntil(CString& rest, const CString& separator)
{
    const int at = rest.Find(separator);
    if (at < 0) {
        CString all = rest;
        rest.Empty();
        return all;
    }
    CString before = rest.Left(at);
    // For "a^b^" two calls give "a" and "b" and leave the rest empty, so a closing separator
    // yields no extra element, while a doubled one yields an empty element.
    rest = rest.Mid(at + separator.GetLength());
    return before;
}

using GrammarSpyText::FirstStructure;

// The elements still in `text`, one per line as the parsing takes them.
int CountElements(CString text)
{
    // The text comes in by value, so counting does not consume the caller's copy. A blank line
    // between two others counts too: "a", blank, "b" makes 3.
    int count = 0;
    for (; !text.IsEmpty(); ++count)
        TakeUntil(text, kLineBreak);
    return count;
}

}  // namespace

// An index outside the array reads as an empty text, so callers may pass the index of a copied
// constituent or an entry without checking it first.
CString CBreakPointStructuralDlg::TextAt(const CStringArray& array, int index)
{
    return index >= 0 && index < array.GetSize() ? array.GetAt(index) : CString();
}

// A write outside the array is dropped, so a slot that could not be allocated loses its text and
// nothing beyond the array is touched.
void CBreakPointStructuralDlg::SetTextAt(CStringArray& array, int index, const CString& text)
{
    if (index >= 0 && index < array.GetSize())
        array.SetAt(index, text);
}

void CBreakPointStructuralDlg::ResetArray(CStringArray& array, int entries, const CString& value)
{
    if (array.GetSize() != entries) {
        try {
            array.SetSize(entries);
        } catch (const std::bad_alloc&) {
            // The sizing at initialisation reported it; the array stays as it was.
        }
    }
    // Runs over the size the array really has and not over `entries`, because the sizing above may
    // have failed.
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        array.SetAt(i, value);
}

// Targets go back to "-1" and not to blank, the value the parsing also stores for labels outside
// categories 1 to 8. The element total is not reset here; ParseInputStructure sets it at its end.
void CBreakPointStructuralDlg::ClearInputSide()
{
    ResetArray(InputConcepts, kMaxConstituents, CString());
    ResetArray(InputFeatures, kMaxConstituents, CString());
    ResetArray(InputTargets, kMaxConstituents, u"-1");
    std::fill(std::begin(InputColumnMarks), std::end(InputColumnMarks), 0);
    InputConstituentCount = 0;
}

// Must run before the output lines are read: the parsing sets flags just for the constituents it
// finds, so the slots after them depend on these zeros.
void CBreakPointStructuralDlg::ClearOutputSide()
{
    ResetArray(OutputConcepts, kMaxConstituents, CString());
    ResetArray(OutputFeatures, kMaxConstituents, CString());
    ResetArray(CopiedFeatures, kMaxConstituents, CString());
    ResetArray(OutputTargets, kMaxConstituents, u"-1");
    std::fill(std::begin(OutputColumnFlags), std::end(OutputColumnFlags), 0);
    std::fill(std::begin(OutputColumnMarks), std::end(OutputColumnMarks), 0);
    OutputConstituentCount = 0;
}

// Finds the target word of a concept: drops one leading marker, reads the sense letter, cuts the
// stem at its first comma and asks the lexicon. On the output side "*Bwalk,x" becomes sense 2 with
// the stem "walk". The early exits pass entry -1, which comes back as an empty text.
CString CBreakPointStructuralDlg::LookUpConceptTarget(CString conceptField, const CString& label, BOOL outputSide)
{
    const int category = GetLabelCategory(label);
    if (category < 1 || category > 8 || !Document)
        return GetTargetEntryIdText(label, -1);
    const CString markers = outputSide ? u"*&%^" : u"*&^";
    // One marker at most is removed. "%" is a marker on the output side alone; on the input side
    // it stays in place and then fails the sense test.
    if (!conceptField.IsEmpty() && markers.Find(conceptField[0]) >= 0)
        conceptField = conceptField.Mid(1);
    if (conceptField.IsEmpty())
        return GetTargetEntryIdText(label, -1);
    // The sense letter: "A" the first sense. Anything else names none.
    const int sense = conceptField[0] - 64;
    // Capital letters alone pass: "Z" gives 26, while "a" gives 33 and ends the lookup.
    if (sense < 1 || sense > 26)
        return GetTargetEntryIdText(label, -1);
    // On the input side a field of one letter serves as both sense and stem: "A" looks up the stem
    // "A" in sense 1. On the output side the same field leaves an empty stem.
    CString stem = !outputSide && conceptField.GetLength() <= 1 ? conceptField : conceptField.Mid(1);
    const int comma = stem.Find(u',');
    if (comma >= 0)
        stem = stem.Left(comma);
    CTesselUtils utils;
    const int entry = utils.GetLexiconEntryNumber(stem, category, sense, Document);
    return GetTargetEntryIdText(label, entry);
}

// Splits the rule text into input constituents, one per line. It has to run before
// ParseOutputStructure, which fills the gaps of copied constituents from the features and targets
// stored here. RuleText itself is cut down to its first structure on the way.
void CBreakPointStructuralDlg::ParseInputStructure()
{
    ClearInputSide();
    RuleText = FirstStructure(RuleText);
    CString text = RuleText;
    int i = 0;
    while (!text.IsEmpty() && i < kMaxConstituents) {
        CString line = TakeUntil(text, kLineBreak);
        // A line without a separator is read as its text after the first
        // character: the concept is empty.
        const int separator = line.Find(FieldSeparator);
        const CString conceptField = separator < 0 ? CString() : line.Left(separator);
        CString rest = separator < 0 ? line.Mid(1) : line.Mid(separator + FieldSeparator.GetLength());
        const CString label = TakeUntil(rest, FieldSeparator);
        // Only the line's own target counts: a line without one has none.
        CString target = rest;
        // Without "0----" in the concept the line's own target is discarded and replaced by a
        // lexicon lookup, or by "-1" for a label outside categories 1 to 8. With it the line's
        // target stays, and rule type 6 alone tries to turn it into a readable entry.
        if (conceptField.Find(u"0----") < 0) {
            const int category = GetLabelCategory(label);
            target = category >= 1 && category <= 8 ? LookUpConceptTarget(conceptField, label, FALSE) : CString(u"-1");
        } else if (TracedRuleType == 6) {
            const int entry = LookUpTargetEntry(label, target);
            if (entry >= 0) {
                target = FormatTargetEntry(label, entry, FALSE);
                const int caret = target.Find(u'^');
                if (caret >= 0)
                    target = target.Left(caret);
            }
        }
        SetTextAt(InputConcepts, i, conceptField);
        SetTextAt(InputFeatures, i, label);
        SetTextAt(InputTargets, i, target);
        ++i;
    }
    InputConstituentCount = i;
    // The loop stops at kMaxConstituents, so `text` may still hold lines. Two lines left over make
    // the total the stored count plus 2.
    InputElementTotal = i + CountElements(text);
    RefreshInputStructure();
}

// Works like the input side, but a line may also carry copied features, a target and a flag, and
// OutputText is left unchanged. The input side must already be parsed for the copied constituents.
void CBreakPointStructuralDlg::ParseOutputStructure()
{
    ClearOutputSide();
    CString text = FirstStructure(OutputText);
    int h = 0;
    while (!text.IsEmpty() && h < kMaxConstituents) {
        CString line = TakeUntil(text, kLineBreak);
        const int separator = line.Find(FieldSeparator);
        const CString source = separator < 0 ? CString() : line.Left(separator);
        CString rest = separator < 0 ? line.Mid(1) : line.Mid(separator + FieldSeparator.GetLength());
        CString label;
        CString copied;
        CString target;
        CString flag;
        // Cuts "n-x^abc" into the label "n-x" and the copied features "abc". It has to run before
        // the label's category is taken, so that the category rests on the label alone.
        auto splitCopied = [&]() {
            const int caret = label.Find(u'^');
            if (caret >= 0) {
                copied = label.Mid(caret + 1);
                label = label.Left(caret);
            }
        };
        if (rest.Find(FieldSeparator) < 0) {
            label = rest;
            splitCopied();
            const int category = GetLabelCategory(label);
            target = category >= 1 && category <= 8 ? LookUpConceptTarget(source, label, TRUE) : CString(u"-1");
        } else {
            label = TakeUntil(rest, FieldSeparator);
            splitCopied();
            target = TakeUntil(rest, FieldSeparator);
            flag = rest;
        }

        if (label.Left(1) == u"&") {
            // A literal word the rule inserts: its text travels in the label.
            label = label.Mid(1) + u"~!~" + target;
            // The word has just been joined to the label, "&a" with target "b" becoming "a~!~b",
            // so the target field is free to hold this marker value.
            target = u"-4";
        } else {
            const int category = GetLabelCategory(label);
            const BOOL copy = source.Left(4) == u"Copy";
            if (copy) {
                const int n = CopiedIndexOf(source);
                // What the line states itself wins; blank fields alone are taken from the input
                // constituent it copies.
                if (label.IsEmpty())
                    label = TextAt(InputFeatures, n);
                if (target.IsEmpty())
                    target = TextAt(InputTargets, n);
            } else if (category >= 1 && category <= 8 && target.IsEmpty()) {
                target = LookUpConceptTarget(source, label, TRUE);
            }
        }
        SetTextAt(OutputConcepts, h, source);
        SetTextAt(OutputFeatures, h, label);
        SetTextAt(CopiedFeatures, h, copied);
        SetTextAt(OutputTargets, h, target);
        // The flag is all that remains of the line after the target, so anything but exactly "1"
        // counts as 0.
        OutputColumnFlags[h] = flag == u"1" ? 1 : 0;
        ++h;
    }
    OutputConstituentCount = h;
    OutputElementTotal = h + CountElements(text);
    RefreshOutputStructure();
}

// Turns an entry number into the text shown for it. The two delete codes are negative, so they
// must be tested before the general negative check, and they work without a document.
CString CBreakPointStructuralDlg::GetTargetEntryIdText(CString label, int entry)
{
    if (entry == -10)
        return u"Delete";
    if (entry == -2)
        return u"Delete Target Word";
    if (entry < 0 || !Document)
        return CString();
    const CTargetLexicon::Category* words = Document->TargetLexicon.Get(GetLabelCategory(label));
    if (!words || entry >= words->Count)
        return CString();
    return TextAt(words->EntryID, entry);
}

// Lays out a clitic rule as eight input slots. "101^0F^G^ko>^<1^H" gives "c-G" in slot 0, "n-F" in
// slot 1, and in slot 3 the target "-ko" with the features "H~!~". The fields must be taken in
// this order, since each call shortens `rest`.
void CBreakPointStructuralDlg::BuildSimpleCliticStructure()
{
    CString rest = RuleDetail;
    const int category = _ttoi(TakeUntil(rest, u"^"));
    CString phrasePrefix;
    switch (category) {
    case 101: phrasePrefix = u"n-"; break;
    case 102: phrasePrefix = u"v-"; break;
    case 103: phrasePrefix = u"j-"; break;
    case 104: phrasePrefix = u"d-"; break;
    default: break;
    }
    rest = rest.Mid(1);
    const CString phraseFeatures = TakeUntil(rest, u"^");
    const CString clauseFeatures = TakeUntil(rest, u"^");
    CString clitic = TakeUntil(rest, u">^<");
    const CString positionCode = TakeUntil(rest, u"^");
    const CString cliticFeatures = rest;

    ClearInputSide();
    const BOOL clause = category >= 105;
    const CString gap = u"---";
    // A phrase rule fills the slots as { ( four gaps ) }. A clause rule, from category 105 up, has
    // no inner brackets: { four gaps }, with the last two slots blank.
    for (int i = 0; i < 8; ++i) {
        CString conceptText;
        CString label;
        CString target;
        if (i == 0) {
            conceptText = u"{";
            label = u"c-" + clauseFeatures;
        } else if (!clause && i == 1) {
            conceptText = u"(";
            label = phrasePrefix + phraseFeatures;
        } else if ((!clause && i <= 5) || (clause && i <= 4)) {
            label = gap;
            target = gap;
        } else if (!clause && i == 6) {
            conceptText = u")";
        } else if ((!clause && i == 7) || (clause && i == 5)) {
            conceptText = u"}";
        }
        SetTextAt(InputConcepts, i, conceptText);
        SetTextAt(InputFeatures, i, label);
        SetTextAt(InputTargets, i, target);
    }

    // The codes pick the first, second or last of the four gaps: slots 2, 3 and 5 in a phrase. A
    // clause has its gaps one slot earlier, hence 1, 2 and 4.
    int position = positionCode == u"0" ? 2 : positionCode == u"1" ? 3 : 5;
    if (clause)
        --position;
    const int split = clitic.Find(u"<|>");
    if (split >= 0) {
        clitic = clitic.Left(split);
        // Keeps what follows the last "^" less its first character, then cuts at "|":
        // "a^1ko|x<|>r" ends as "ko". Without any "^", ReverseFind gives -1 and the whole text is
        // used.
        clitic = clitic.Mid(clitic.ReverseFind(u'^') + 1).Mid(1);
        const int bar = clitic.Find(u'|');
        if (bar >= 0)
            clitic = clitic.Left(bar);
    }
    const BOOL beforeTheWord = (position == 2 && !clause) || (position == 1 && clause);
    SetTextAt(InputTargets, position, beforeTheWord ? clitic + u"-" : u"-" + clitic);
    SetTextAt(InputFeatures, position, cliticFeatures + u"~!~");
    InputConstituentCount = 8;
    RefreshInputStructure();
}
