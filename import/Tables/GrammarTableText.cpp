/*
 * Builds and edits the delimited rule and structure texts by plain string search and insertion.
 * The larger edits look for a line marker such as "~|n-" or "[~|c-P," and then mostly go through
 * InsertLineAfter or ReplaceLineFeatures, which rely on CR LF line ends. Features are told apart
 * by position alone: Commas writes the empty positions ahead of a value, so a changed count moves
 * the value to another feature. An insertion shifts whatever lies behind it, so an offset found
 * earlier has to be searched for again once text ahead of it has changed.
 */
#include "import/Tables/GrammarTableText.h"

#include "shared/TextParts.h"

namespace {

// Both the set of permitted value letters and the order in which AssignValueLetters hands out
// spare ones. Its 62 characters limit how many values one list can receive.
const LPCTSTR TableValueLetters = u"aAbBcCdDeEfFgGhHiIjJkKlLmMnNoOpPqQrRsStTuUvVwWxXyYzZ1234567890";

CString Commas(int count)
{
    return CString(u',', count);
}

}  // namespace

CString TableCell(const ZarnFileProcessing::DocxTable& table, int row, int cell)
{
    // The signs are tested before the casts, since a negative index would turn into a huge
    // unsigned one.
    if (row < 0 || cell < 0 || static_cast<std::size_t>(row) >= table.size() ||
        static_cast<std::size_t>(cell) >= table[static_cast<std::size_t>(row)].size())
        return CString();
    return CString(table[static_cast<std::size_t>(row)][static_cast<std::size_t>(cell)].text);
}

CString TableName(const ZarnFileProcessing::DocxTable& table)
{
    return TableCell(table, 0, 0);
}

BOOL TakeTickedName(CString& selection, const CString& name)
{
    const int at = selection.Find(u"|" + name + u"|");
    if (at < 0)
        return FALSE;
    // Only the leading bar goes with the name: "|A|B|" without A is "|B|", so the remaining names
    // keep a bar on both sides and can still be found. A name ticked twice needs two calls.
    selection = selection.Left(at) + selection.Mid(at + 1 + name.GetLength());
    return TRUE;
}

CString CutAtEllipsis(const CString& text)
{
    CString cut = BeforeFirst(text, u"\u2026");
    cut.Trim();
    return cut;
}

BOOL SplitConcept(const CString& conceptName, CString& root, TCHAR& sense)
{
    // Splitting at the last hyphen keeps hyphens inside the root: "well-being-A" gives
    // "well-being" and A. Both outputs stay untouched when the result is FALSE.
    const int dash = conceptName.ReverseFind(u'-');
    if (dash < 0 || dash + 1 >= conceptName.GetLength())
        return FALSE;
    root = conceptName.Left(dash);
    sense = conceptName[dash + 1];
    return TRUE;
}

BOOL InsertBeforeLabel(CString& rule, const CString& label, const CString& item, BOOL atStart)
{
    const int at = rule.Find(label);
    // Only the first occurrence is considered: a label at the very start gives FALSE without
    // `atStart`, even if it occurs again further on.
    if (at < 0 || (at == 0 && !atStart))
        return FALSE;
    rule.Insert(at, item);
    return TRUE;
}

BOOL InsertAfterLabel(CString& rule, const CString& label, const CString& item, BOOL atStart)
{
    const int at = rule.Find(label);
    if (at < 0 || (at == 0 && !atStart))
        return FALSE;
    rule.Insert(at + label.GetLength(), item);
    return TRUE;
}

BOOL InsertLineAfter(CString& structures, int position, const CString& line)
{
    const int end = structures.Find(kLineEnd, position < 0 ? 0 : position);
    if (end < 0)
        return FALSE;
    // The new line goes behind the two characters of the CR LF and brings its own, so the line
    // after it still starts cleanly. A negative position searches from the start.
    structures.Insert(end + 2, line + kLineEnd);
    return TRUE;
}

BOOL ReplaceLineFeatures(CString& structures, int markerAt, int markerLength, const CString& text)
{
    const int start = markerAt + markerLength;
    const int end = structures.Find(kLineEnd, start);
    if (markerAt < 0 || end < 0)
        return FALSE;
    // The tail starts at the CR LF itself, so the line keeps its end and the number of lines does
    // not change.
    structures = structures.Left(start) + text + structures.Mid(end);
    return TRUE;
}

StructureMark MarkClauseOfConjunction(CString& structures, const CString& conceptName, const CString& letter,
                                      const CString& nounMark, int featurePosition)
{
    // A blank row names no conjunction; any other text is looked for, so
    // that one without its sense letter is named to the person.
    if (letter.IsEmpty() || conceptName.IsEmpty() || featurePosition < 1)
        return StructureMark::Unchanged;
    // The structure text writes the sense letter first and without the hyphen: "because-A" is
    // looked for as "Abecause". The line end in front ties the match to the start of a line.
    const CString form = conceptName.Right(1) + conceptName.Left(conceptName.GetLength() - 2);
    const int p = structures.Find(kLineEnd + form + u"~|");
    if (p < 0)
        return StructureMark::NoConceptLine;
    const CString clause = u"{~|c-E" + Commas(featurePosition - 1);
    // The clause opening stands ahead of its conjunction, so the search starts up to 45 characters
    // before the concept's line, but not before the text begins.
    const int q = structures.Find(clause, p - 45 < 0 ? 0 : p - 45);
    if (q < 0)
        return StructureMark::Unchanged;
    // Position 3 puts the letter right behind "{~|c-E,,".
    const int insertAt = q + clause.GetLength();
    structures.Insert(insertAt, letter);
    // Only whether the noun mark is empty counts; its text is not written. The search starts
    // behind the clause opening and wants a noun without features, and the result is Marked even
    // if none is found.
    if (!nounMark.IsEmpty()) {
        const int r = structures.Find(u".~|N-^", insertAt);
        if (r > 0)
            structures = structures.Left(r) + u".~|N-,,,,,,p,,,,,,,,,,,,,,^" + structures.Mid(r + 6);
    }
    return StructureMark::Marked;
}

StructureMark MarkEmbeddedNounPhrase(CString& structures, const CString& conceptName, const CString& letter,
                                     int featurePosition)
{
    if (letter.IsEmpty() || featurePosition < 1)
        return StructureMark::Unchanged;
    // Unlike the conjunction's, this concept name is looked for exactly as passed in.
    const int p = structures.Find(kLineEnd + conceptName + u"~|");
    if (p < 0)
        return StructureMark::NoConceptLine;
    const int q = structures.Find(u"(~|n-^", p - 29 < 0 ? 0 : p - 29);
    if (q < 0)
        return StructureMark::Unchanged;
    // Offset 5 is just in front of the "^", so position 3 with letter L turns "(~|n-^" into
    // "(~|n-,,L^". A noun phrase that already has features does not match and is left alone.
    structures.Insert(q + 5, Commas(featurePosition - 1) + letter);
    return StructureMark::Marked;
}

CString RelativeClauseStrategies(const CString& cell3, const CString& cell4, const CString& cell5,
                                 const CString& cell6, const CString& relativizer)
{
    CString code = u"1";
    // The first filled cell wins, from left to right. With only cell 5 and a relativizer filled
    // the result is "21".
    if (!cell3.IsEmpty())
        code = u"0";
    else if (!cell4.IsEmpty())
        code = u"1";
    else if (!cell5.IsEmpty())
        code = u"2";
    else if (!cell6.IsEmpty())
        code = u"3";
    return code + (relativizer.IsEmpty() ? u"0" : u"1");
}

CString RelativeClauseFeatures(int row)
{
    static const LPCTSTR roles[] = {u"S", u"O", u"I", u"1234Q"};
    if (row < 1 || row > 4)
        return CString();
    // Twelve commas put the role at the thirteenth position; row 4 lists several codes there in
    // one string.
    return Commas(12) + roles[row - 1] + u",";
}

CString ComparativeStandardMarkerItem(const CString& marker)
{
    // The number is the marker's length plus the two blanks written before it: "than" gives "
    // than%3,6^".
    return u"&Comparative Standard Marker||  " + marker + u"%3," + Decimal(marker.GetLength() + 2) + u"^";
}

CString ComparativeStandardMarkerStructure(BOOL adverbial)
{
    const CString lines[] = {u"{~|c-~|",
                             adverbial ? u"(~|d-,~|-1" : u"(~|j-,~|-1",
                             adverbial ? u"0----~|a-C,,,,,,,~|" : u"0----~|A-C,,,,,,,~|",
                             u"(~|n-~|",
                             u"~|N-~|",
                             u")~|~|",
                             u")~|~|-1",
                             u"}~|~|",
                             u"-*-"};
    CString text;
    // The line end is written between lines only, so nothing follows the closing "-*-".
    for (const CString& line : lines)
        text += (text.IsEmpty() ? u"" : kLineEnd) + line;
    return text;
}

CString GenitiveItem(int featurePosition, BOOL preHead)
{
    return u"101|" + Commas(featurePosition - 1) + (preHead ? u"P,|  %|Pre-Head Genitive^" : u"p,|  %|Post-Head Genitive^");
}

CString AdpositionFormBefore(const CString& text)
{
    CString form = text;
    // A blank next to the placeholder means a separate word: "di " gives "di", while "di" gives
    // "di-". The test must come before Trim, which removes that blank.
    if (!form.IsEmpty() && form[form.GetLength() - 1] != u' ')
        form += u"-";
    form.Trim();
    return form;
}

CString AdpositionFormAfter(const CString& text)
{
    CString form = text;
    // The mirror case: the first character decides, so " ke" gives "ke" and "ke" gives "-ke".
    if (!form.IsEmpty() && form[0] != u' ')
        form = u"-" + form;
    form.Trim();
    return form;
}

CString AdpositionLine(const CString& entryId)
{
    return u"Insert~|P-^~|" + entryId + u"~|1";
}

CString ArgumentRoleCode(const CString& placeholder, const CString& sentence)
{
    const int p = sentence.Find(u" " + placeholder);
    if (p < 0)
        return CString();
    const CString before = sentence.Left(p);
    // The nearest bracket before the placeholder opens its phrase, and the letter right behind it
    // is the role. A bracket followed directly by the blank has no letter.
    const int open = before.ReverseFind(u'[');
    if (open < 0 || open == before.GetLength() - 1)
        return CString();
    const TCHAR letter = before[open + 1];
    // S and s change places and D becomes small, because the structure texts are searched for the
    // returned code with case respected. Other letters pass unchanged: "[A X]" gives "A".
    if (letter == u'S')
        return u"s";
    if (letter == u's')
        return u"S";
    if (letter == u'D')
        return u"d";
    return CString(letter);
}

void FirstListedRule(const CString& listing, CString& groupName, int& ruleNumber)
{
    groupName.Empty();
    CString first = BeforeFirst(BeforeFirst(listing, kLineEnd), u"|");
    int dash = -1;
    // The last " - " counts, so a group name may hold one itself: "Noun - Phrase - 12|" gives
    // "Noun - Phrase" and 12.
    for (int at = first.Find(u" - "); at >= 0; at = first.Find(u" - ", at + 1))
        dash = at;
    // Here the group is empty and `ruleNumber` keeps the caller's value, so test the group before
    // using the number.
    if (dash < 0)
        return;
    groupName = first.Left(dash);
    groupName.Trim();
    const CString number = first.Mid(dash + 3);
    ruleNumber = !number.IsEmpty() && number[0] >= u'0' && number[0] <= u'9' ? LeadingNumber(number) : 0;
}

BOOL MarkAdjectiveArgument(CString& structures, const CString& marking, const AdpositionLookup& adposition)
{
    const int open = marking.Find(u'[');
    const int close = marking.Find(u']');
    if (open < 0 || close < 0)
        return FALSE;
    const CString inner = close > open ? marking.Mid(open + 1, close - open - 1) : CString();
    const int x = inner.Find(u'X');
    // Both brackets without an X between them still give TRUE: there is nothing to insert, yet the
    // marking counts as read.
    if (x < 0)
        return TRUE;
    const int np = structures.Find(u"~|n-");
    for (const CString& form : {AdpositionFormBefore(inner.Left(x)), AdpositionFormAfter(inner.Mid(x + 1))}) {
        if (form.IsEmpty())
            continue;
        const CString id = adposition(form);
        if (!id.IsEmpty() && np >= 0)
            InsertLineAfter(structures, np, AdpositionLine(id));
    }
    return TRUE;
}

void MarkVerbArguments(CString& structures, const CString& marking, const CString& sentence,
                       const AdpositionLookup& adposition)
{
    CString rest = marking;
    // Bounded by the marking: every turn takes at least its "]" off.
    while (!rest.IsEmpty()) {
        const int open = rest.Find(u'[');
        const int close = rest.Find(u']');
        CString group;
        // A group that lacks its opening bracket is still read, from the start of the rest up to
        // the "]".
        if (open < 0 && close >= 0)
            group = rest.Left(close);
        else if (open >= 0 && close > open)
            group = rest.Mid(open + 1, close - open - 1);
        rest = open < 0 || close < 0 ? CString() : rest.Mid(close + 1);
        if (group.IsEmpty() || group[0] == u'.')
            continue;
        const CString code(group[0]);
        group = group.Mid(1);
        group.Trim();
        // Each group stands for itself: one without a placeholder adds
        // nothing rather than repeat the group before it.
        CString role, before, after;
        // The loop does not stop at a match, so if a group holds several placeholders the last one
        // in this list decides.
        for (LPCTSTR placeholder : {u"X", u"Y", u"Z", u"W", u"V"}) {
            const int at = group.Find(placeholder);
            if (at < 0)
                continue;
            role = ArgumentRoleCode(placeholder, sentence);
            before = group.Left(at);
            after = group.Mid(at + 1);
        }
        if (role.IsEmpty())
            continue;
        const int k = structures.Find(u"~|n-," + role + u",");
        // The marker has five characters and the role one, so k + 6 is right behind the role. The
        // relation code goes in after eleven more commas, ahead of whatever the line already held
        // there.
        if (k >= 0)
            structures.Insert(k + 6, Commas(11) + code + u",^~|-1~|0");
        for (const CString& form : {AdpositionFormBefore(before), AdpositionFormAfter(after)}) {
            if (form.IsEmpty())
                continue;
            const CString id = adposition(form);
            if (!id.IsEmpty() && k >= 0)
                InsertLineAfter(structures, k, AdpositionLine(id));
        }
    }
}

namespace {

// The position right after the line end that follows a position; -1 when
// none follows.
int NextLineStart(const CString& text, int position)
{
    const int end = position < 0 ? -1 : text.Find(kLineEnd, position);
    return end < 0 ? -1 : end + 2;
}

int CountLineEnds(const CString& text)
{
    int count = 0;
    for (int at = text.Find(kLineEnd); at >= 0; at = text.Find(kLineEnd, at + 2))
        ++count;
    return count;
}

// The first noun line after a position gets the PRO subject's features.
void MarkProNoun(CString& structures, int from, const CString& proCode)
{
    // A negative start, as NextLineStart gives for a missing line, passes through as "nothing to
    // do", so callers need no test of their own.
    const int noun = from < 0 ? -1 : structures.Find(u".~|N-", from);
    if (noun >= 0)
        ReplaceLineFeatures(structures, noun, 5, Commas(6) + proCode + Commas(15) + u"^~|~|0");
}

// The adposition line of a marking, with its line end; empty when the
// marking names no adposition that can be had.
CString AdpositionLineOf(const CString& form, const AdpositionLookup& adposition)
{
    if (form.IsEmpty())
        return CString();
    const CString id = adposition(form);
    return id.IsEmpty() ? CString() : AdpositionLine(id) + kLineEnd;
}

}  // namespace

// Edits the text in a fixed order: complementizer, agent, then verb. The agent step has three
// forms: an adjective's PRO subject, an agent raised out of the clause, and an agent left inside
// it. Each step looks for the clause opening again, and a marker that is not found skips its step
// without undoing earlier ones.
void MarkObjectComplement(CString& s, const ComplementMarking& m, const AdpositionLookup& adposition)
{
    const CString clause = m.Adjective ? u"[~|c-p," : u"[~|c-P,";
    if (!m.Complementizer.IsEmpty() && s.Find(clause) >= 0)
        InsertLineAfter(s, s.Find(clause), u"Insert~|&Complementizer^~|" + m.Complementizer + u"~|1");
    if (m.Adjective && m.SameSubject) {
        const int c = s.Find(clause);
        const int agent = c < 0 ? -1 : s.Find(u"(~|n-,A,", c);
        MarkProNoun(s, NextLineStart(s, agent), m.ProCode);
    }
    if (!m.Adjective && m.RaisedAgent) {
        int c = s.Find(clause);
        const int patient = s.Find(u"(~|n-,P,");
        // The patient must stand ahead of the clause; one inside it belongs to the complement and
        // is not deleted.
        if (c >= 0 && patient > 0 && patient < c) {
            const int lineStart = s.Left(patient).ReverseFind(u'\n') + 1;
            const int second = NextLineStart(s, patient);
            const int secondEnd = second < 0 ? -1 : s.Find(kLineEnd, second);
            // Two lines are replaced by two, so the line count taken below stays valid. Only
            // character offsets move, which is why the clause is searched for again.
            if (secondEnd >= 0)
                s = s.Left(lineStart) + u"(~|n-,P,^~|Delete~|0" + kLineEnd + u")~|^~|Delete~|0" + s.Mid(secondEnd);
            c = s.Find(clause);
        }
        const int agent = c < 0 ? -1 : s.Find(u"(~|n-,A,", c);
        if (agent >= 0) {
            // The line ends ahead of the agent give its line number from 0. The complementizer
            // line inserted above is taken off again, so the copies refer to the numbering without
            // it: five line ends give Copy5, CopyPhrase6 and CopyPhrase7, or 4, 5 and 6 with a
            // complementizer.
            int n = CountLineEnds(s.Left(agent));
            if (!m.Complementizer.IsEmpty())
                --n;
            const CString block = u"Copy" + Decimal(n) + u"~|n-,P" + Commas(11) + m.Relation + u",^~|-1~|1" +
                                  kLineEnd + AdpositionLineOf(m.MarkingBefore, adposition) + u"CopyPhrase" +
                                  Decimal(n + 1) + u"~|N-^~|-1~|1" + kLineEnd +
                                  AdpositionLineOf(m.MarkingAfter, adposition) + u"CopyPhrase" + Decimal(n + 2) +
                                  u"~|^~|-1~|1" + kLineEnd;
            // The copy goes in front of the clause, which pushes the clause back; the noun is
            // therefore searched for from its new place.
            s.Insert(c, block);
            MarkProNoun(s, s.Find(clause), m.ProCode);
        }
    } else if (!m.Adjective) {
        const int c = s.Find(clause);
        const int agent = c < 0 ? -1 : s.Find(u"(~|n-,A,", c);
        if (agent >= 0 && ReplaceLineFeatures(s, agent, 5, u",A" + Commas(11) + m.Relation + u",^~|-1~|0")) {
            // From the end of the agent's line as it now stands: its old end
            // can lie past a noun line once the new features are shorter.
            if (m.Pro)
                MarkProNoun(s, NextLineStart(s, agent), m.ProCode);
            // Each line goes directly behind the agent's line, so the marking inserted last, the
            // one before the noun, ends up on top.
            for (const CString& form : {m.MarkingAfter, m.MarkingBefore}) {
                const CString line = AdpositionLineOf(form, adposition);
                // InsertLineAfter adds a line end itself, so the one from AdpositionLineOf is cut
                // off first.
                if (!line.IsEmpty())
                    InsertLineAfter(s, agent, line.Left(line.GetLength() - 2));
            }
        }
    }
    // Searched for afresh, since the agent step may have moved the clause. The first verb line
    // behind its opening is the one marked.
    const int c = s.Find(clause);
    const int verb = c < 0 || m.VerbFormCode.IsEmpty() ? -1 : s.Find(u".~|V-", c);
    // An index of 2 writes two commas ahead of the code; without an index the code goes to the
    // seventh position.
    if (verb >= 0)
        ReplaceLineFeatures(s, verb, 5,
                            m.FormFeatureIndex >= 0 ? Commas(m.FormFeatureIndex) + m.VerbFormCode + u",^~|~|0"
                                                    : Commas(6) + m.VerbFormCode + Commas(12) + u"^~|~|0");
}

CString ThetaGridCommentFonts(const CString& first, const CString& second)
{
    // With lengths 10 and 4 the result is "12,18": two characters are added to each length.
    const int start = first.GetLength() + 2;
    return Decimal(start) + u"," + Decimal(start + second.GetLength() + 2);
}

CString AssignValueLetters(const CString& names, CStringArray* leftOut)
{
    CString free = TableValueLetters;
    CString values;
    for (CString name : SplitAt(names, u",")) {
        name.Trim();
        if (name.IsEmpty())
            continue;
        TCHAR candidate = 0;
        // The first character of the name that is in the table is preferred, so leading blanks or
        // signs are passed over.
        for (int i = 0; i < name.GetLength() && !candidate; ++i)
            if (CString(TableValueLetters).Find(name[i]) >= 0)
                candidate = name[i];
        int at = candidate ? free.Find(candidate) : -1;
        // If that letter is taken, its other case is tried, and then the first letter still free.
        // "Masculine,Mixed,Many" gives M, m and a, so the order of the names affects the letters.
        if (at < 0 && candidate) {
            const TCHAR other = candidate >= u'a' && candidate <= u'z'   ? TCHAR(candidate - u'a' + u'A')
                                : candidate >= u'A' && candidate <= u'Z' ? TCHAR(candidate - u'A' + u'a')
                                                                         : candidate;
            at = free.Find(other);
        }
        if (at < 0)
            at = free.IsEmpty() ? -1 : 0;
        if (at < 0) {
            if (leftOut)
                leftOut->Add(name);
            continue;
        }
        values += name + u"/" + free.Mid(at, 1) + u"|";
        // Taking the letter out of the free ones is what keeps the letters unique within the list.
        free.Delete(at);
    }
    return values;
}

CString AdpositionPhraseEntry(int featuresBefore, BOOL initial)
{
    // The letter follows five fixed commas and one for each feature before it: with two features
    // there are seven.
    return u"5|,,,,," + Commas(featuresBefore) + (initial ? u"I,|  %|Beginning of Phrase^" : u"F,|  %|End of Phrase^");
}

CString BarField(int n, const CString& text)
{
    int start = 0;
    for (int i = 0; i < n; ++i) {
        const int bar = text.Find(u'|', start);
        // When no bar is left the search below fails too, so a field number past the end gives an
        // empty text.
        if (bar < 0)
            break;
        start = bar + 1;
    }
    const int end = text.Find(u'|', start);
    return end < 0 ? CString() : text.Mid(start, end - start);
}
