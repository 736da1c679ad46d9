// The two checks that run before an edited analysis is stored: the brackets
// nest, and the vocabulary-alternate codes of the sentences agree with the
// complexity levels of their words.
#include "document/QM1Doc.h"
#include "views/PropositionAnalysis/UtilitiesView.h"

namespace {

// The separators "|" and "+" are not brackets here, so the structure check blanks them like words.
bool IsBracket(const CString& token)
{
    return token.GetLength() == 1 && CString(u"{[(}])").Find(token[0]) >= 0;
}

}  // namespace

// A COLORREF holds blue, green and red from the high byte down, so 0x0000FF is red and 0xFF0000
// blue; 3 is magenta and 4 a green. Other codes give 0, the value that also stands for an unmarked
// word.
COLORREF CUtilitiesView::TraceColorOfCode(int code)
{
    switch (code) {
    case 1: return 0x0000FF;
    case 2: return 0xFF0000;
    case 3: return 0xFF00FF;
    case 4: return 0x36E82D;
    default: return 0;
    }
}

// An index outside the array is ignored, so callers can pass -1 for "no such token". This stores
// the colour and may scroll; ShowCheckFault resets the grid rows afterwards.
void CUtilitiesView::SetTraceWordColor(int tokenIndex, int colorCode, BOOL scroll)
{
    if (tokenIndex < 0 || tokenIndex >= kMaxTokens)
        return;
    Document->TraceWordColors[tokenIndex] = static_cast<int>(TraceColorOfCode(colorCode));
    if (scroll)
        ScrollUpperGridToWord(tokenIndex);
}

void CUtilitiesView::ClearTraceWordColors()
{
    for (int& color : Document->TraceWordColors)
        color = 0;
    if (SingleSentenceMode)
        FindCurrentProposition();
}

// Marks one or two tokens, shows the message and returns the button pressed, which matters to the
// callers that pass MB_YESNO. Blue is set last, so the grid ends up at the blue token if there is
// one and at the red one otherwise.
int CUtilitiesView::ShowCheckFault(int red, int blue, const CString& message, UINT type)
{
    SetTraceWordColor(red, 1, TRUE);
    SetTraceWordColor(blue, 2, TRUE);
    ResetVerseGridRows();
    return AfxMessageBox(message, type);
}

// Returns 1 if the brackets nest and 0 after showing the first fault. It works on a copy that
// holds brackets alone: matched pairs are blanked in it, and whatever is left over inside a main
// clause has no mate.
int CUtilitiesView::CheckVerseStructure()
{
    const CQM1Doc& d = *Document;
    const int count = std::min(WordCount, kMaxTokens);
    // One token is a verse of its own, unless it is a lone bracket: a clause
    // or phrase that never ends.
    if (count <= 0 || (count == 1 && !IsBracket(d.TranslationSourceWords.GetAt(0))))
        return 1;
    // The former contents of LowerSourceWords are overwritten by this check.
    CStringArray& scratch = LowerSourceWords;
    if (scratch.GetSize() < count)
        return 1;  // the scratch array could not be made; nothing to check with
    for (int i = 0; i < count; ++i) {
        Document->TraceWordColors[i] = 0;
        const CString& token = d.TranslationSourceWords.GetAt(i);
        scratch.SetAt(i, IsBracket(token) ? token : CString());
    }
    // Gives an empty string past the end, so the tests on the verse's opening need no bounds of
    // their own.
    auto token = [&](int i) { return i < count ? d.TranslationSourceWords.GetAt(i) : CString(); };
    // A verse may open with "+", then "|", then its first clause; either mark can be absent, but
    // in the other order the check fails.
    int b = 0;
    if (token(b) == u"+")
        ++b;
    if (token(b) == u"|")
        ++b;
    if (token(b) != u"{") {
        AfxMessageBox(u"This verse must begin with a main clause.");
        return 0;
    }
    // Each clause is at least one token long, so the walk ends.
    for (;;) {
        // The first "}" closes the clause, so main clauses cannot nest; a second "{" before it is
        // left over and reported below.
        int e = b;
        while (e < count && scratch.GetAt(e) != u"}")
            ++e;
        if (e >= count) {
            ShowCheckFault(b, -1, u"Couldn't find the end of this clause highlighted in red.", MB_OK);
            return 0;
        }
        for (int i = b + 1; i < e; ++i) {
            const CString opening = scratch.GetAt(i);
            const bool phrase = opening == u"(";
            if (!phrase && opening != u"[")
                continue;
            // The pair being matched is counted only while no bracket of
            // the other pair is open.
            const CString open = phrase ? u"(" : u"[", close = phrase ? u")" : u"]";
            const CString otherOpen = phrase ? u"[" : u"(", otherClose = phrase ? u"]" : u")";
            // In "( ( ) )" the second "(" makes own 1, the first ")" brings it to 0 and the next
            // to -1, which is the mate. In "( [ ) ]" the ")" comes while other is 1 and is not
            // counted, so the "(" is reported.
            int own = 0, other = 0, mate = -1;
            for (int j = i + 1; j < e && mate < 0; ++j) {
                const CString& t = scratch.GetAt(j);
                if (t == otherOpen)
                    ++other;
                else if (t == otherClose)
                    --other;
                else if (other == 0 && t == open)
                    ++own;
                else if (other == 0 && t == close && --own == -1)
                    mate = j;
            }
            if (mate < 0) {
                ShowCheckFault(i, -1,
                               phrase ? u"Couldn't find the end of this phrase highlighted in red."
                                      : u"Couldn't find the end of this clause highlighted in red.",
                               MB_OK);
                return 0;
            }
            // Both ends are blanked, so the closing one is not taken for a leftover. Pairs inside
            // stay and are matched as i reaches them.
            scratch.SetAt(i, CString());
            scratch.SetAt(mate, CString());
        }
        // What remains is a closing bracket without an opening one, or a second "{".
        for (int i = b + 1; i < e; ++i) {
            if (!scratch.GetAt(i).IsEmpty()) {
                ShowCheckFault(i, -1, u"Couldn't find the mate for this boundary highlighted in red.", MB_OK);
                return 0;
            }
        }
        if (e >= count - 1)
            return 1;
        b = e + 1;
        if (token(b) == u"|" || token(b) == u"+")
            ++b;
    }
}

// Reads the code in the 17th place after the label's first hyphen: in a label that starts "c-" the
// hyphen is at 1 and the code at 18. Returns 0 for an index outside the verse or a label too
// short, which matches none of the letter codes.
TCHAR CUtilitiesView::GetSentenceCode(int index) const
{
    // The clause after the verse's last is the place just past the verse,
    // which holds no code.
    if (index < 0 || index >= std::min(WordCount, kMaxTokens) || index >= Document->TranslationFeatures.GetSize())
        return 0;
    const CString& label = Document->TranslationFeatures.GetAt(index);
    const int at = label.Find(u'-') + 1 + 16;
    return at < label.GetLength() ? label[at] : TCHAR(0);
}

// Returns the row of the concept's given sense, counted from 0, or -1 after a message. If a name
// fills rows 10 to 12, sense 2 gives 12, while sense 3 gives -1 because row 13 bears another name.
int CUtilitiesView::LookUpSourceWord(int category, const CString& stem, int sense)
{
    // The senses of a concept stand in consecutive rows under its name; a
    // sense past the last one is not found rather than read from the next
    // concept.
    const CQM1Doc& d = *Document;
    // A noun paired with a complex concept ("man/Bperson") is found by its
    // own name.
    const CString name = category == 1 && stem.Find(u'/') >= 0 ? stem.Left(stem.Find(u'/')) : stem;
    int row = -1;
    if (category >= 1 && category <= CQM1Doc::SourceCategoryCount && sense >= 0) {
        const CStringArray& names = d.SourceConceptNames[category];
        const int count = std::min<int>(d.GetSourceConceptCount(category), static_cast<int>(names.GetSize()));
        for (int r = 0; r < count; ++r) {
            if (names.GetAt(r) == name) {
                row = r + sense < count && names.GetAt(r + sense) == name ? r + sense : -1;
                break;
            }
        }
    }
    if (row < 0) {
        CString message;
        message.Format(u"Couldn't find %s in the source arrays.", stem.GetString());
        AfxMessageBox(message);
    }
    return row;
}

// Returns the complexity level of the word at a token, or an empty string if it has none: no
// lexical category, a concept not found, or a user's own concept. For a word such as "man/Bperson"
// the part before the slash is rated.
CString CUtilitiesView::GetConceptLevel(int index)
{
    if (index < 0 || index >= WordCount)
        return CString();
    if (m_levelRead.size() < static_cast<std::size_t>(kMaxTokens)) {
        m_levelRead.assign(kMaxTokens, false);
        m_levels.assign(kMaxTokens, CString());
    }
    if (m_levelRead[index])
        return m_levels[index];
    // Marked as read before the lookup, so a concept that is not found shows its message once in a
    // check and not at each later call.
    m_levelRead[index] = true;
    CQM1Doc& d = *Document;
    const int category = GetTagCategory(d.TranslationAnalysis.GetAt(index));
    if (category < 1 || category > 8)
        return CString();
    CString word = d.TranslationSourceWords.GetAt(index);
    if (const int slash = word.Find(u'/'); slash >= 0)
        word = word.Left(slash);
    const CString& label = d.TranslationFeatures.GetAt(index);
    // The sense letter is the second character after the hyphen: in "n-1B" the hyphen is at 1, the
    // letter at 3, and B gives 1. A character below A, or a label that ends too soon, counts as
    // sense 0.
    const int senseAt = label.Find(u'-') + 2;
    const int sense = senseAt < label.GetLength() ? std::max(label[senseAt] - u'A', 0) : 0;
    const int row = LookUpSourceWord(category, word, sense);
    if (row < 0)
        return CString();
    if (d.IsUserSourceConcept(category, row))
        return CString();
    m_levels[index] = d.GetSourceConceptField(category, row, 13);
    return m_levels[index];
}

// Makes four passes over the verse. Breaches of the first two, complex words outside an alternate
// and unfinished multi-sentence alternates, return 0 at once. The last two find unusual but
// allowed cases and return 0 if the person wants to correct one; otherwise the check goes on.
// Returns 1 at the end.
int CUtilitiesView::CheckAnalysisIntegrity()
{
    const int count = std::min(WordCount, kMaxTokens);
    if (count <= 1)
        return 1;
    ClearTraceWordColors();
    // The words may have been edited since the last check, so the levels are read afresh.
    m_levelRead.assign(kMaxTokens, false);
    m_levels.assign(kMaxTokens, CString());
    const CStringArray& words = Document->TranslationSourceWords;
    auto isClause = [&](int i) { return i >= 0 && i < count && words.GetAt(i) == u"{"; };
    auto isComplex = [&](int i) { return GetConceptLevel(i) == u"3"; };
    // The token after a clause's closing bracket; -1 when it has none.
    auto nextClause = [&](int i) {
        const int e = FindClauseEnd(i, count);
        return e < 0 ? -1 : e + 1;
    };
    // From a first sentence past its middle sentences: the clause reached.
    auto pastMiddles = [&](int first, TCHAR middle) {
        int next = nextClause(first);
        while (next >= 0 && GetSentenceCode(next) == middle)
            next = nextClause(next);
        return next;
    };
    auto isComplexCode = [](TCHAR c) { return c == u'V' || c == u'F' || c == u'C' || c == u'L'; };

    for (int i = 0; i < count; ++i) {
        if (!isComplex(i))
            continue;
        // Climbs from the word's own clause through uncoded "[" clauses to the ones around them,
        // since the code may stand on an outer clause. It stops at a complex code or at a clause
        // that does not open with "[".
        int b = FindClauseStart(i);
        while (b >= 0 && !isComplexCode(GetSentenceCode(b)) && words.GetAt(b) == u"[")
            b = b > 0 ? FindClauseStart(b - 1) : -1;
        if (b >= 0 && !isComplexCode(GetSentenceCode(b))) {
            ClearTraceWordColors();
            ShowCheckFault(i, b,
                           u"The word highlighted in red has a semantic complexity level of 3, so it must occur in a "
                           u"Vocabulary Alternate.  But this word's sentence boundary, which is highlighted in blue, is "
                           u"not labeled as a Vocabulary Alternate.  Please correct this situation.",
                           MB_OK);
            return 0;
        }
    }

    const struct {
        TCHAR first, middle, last;
        const char16_t* message;
    } multis[] = {
        {u'F', u'C', u'L',
         u"The sentence boundary highlighted in red is the First sentence of a Multi-Sentence Complex Vocabulary "
         u"Alternate.  That sentence must be followed by a Last sentence of a Multi-Sentence Complex Vocabulary "
         u"Alternate.  But the boundary which is highlighted in blue is not the Last sentence of a Multi-Sentence "
         u"Complex Vocabulary Alternate. Please correct this situation."},
        {u'f', u'c', u'l',
         u"The sentence boundary highlighted in red is the First sentence of a Multi-Sentence Simple Vocabulary "
         u"Alternate.  That sentence must be followed by a Last sentence of a Multi-Sentence Simple Vocabulary "
         u"Alternate.  But the boundary which is highlighted in blue is not the Last sentence of a Multi-Sentence "
         u"Simple Vocabulary Alternate. Please correct this situation."},
    };
    for (const auto& m : multis) {
        for (int i = 0; i < count; ++i) {
            if (!isClause(i) || GetSentenceCode(i) != m.first)
                continue;
            const int reached = pastMiddles(i, m.middle);
            // The clause reached may be -1 or the place just past the verse; both give code 0, so
            // an alternate broken off by the end of the verse is reported too.
            if (GetSentenceCode(reached) != m.last) {
                ClearTraceWordColors();
                ShowCheckFault(i, reached, m.message, MB_OK);
                return 0;
            }
        }
    }

    const struct {
        TCHAR code;
        const char16_t* question;
    } followers[] = {
        {u'V',
         u"The sentence boundary highlighted in red is a Single Sentence Complex Vocabulary Alternate.  Typically the "
         u"next sentence boundary, which is highlighted in blue, should be either a Single Sentence Simple Vocabulary "
         u"Alternate or the first sentence of a Multi-Sentence Simple Vocabulary Alternate.  But the boundary "
         u"highlighted in blue is neither of those.  Although this situation is allowed, it is unusual.  Do you want "
         u"to correct this situation?"},
        {u'L',
         u"The sentence boundary highlighted in red is the Last sentence of a Multi-Sentence Complex Vocabulary "
         u"Alternate.  Typically the next sentence boundary, which is highlighted in blue, should be either a Single "
         u"Sentence Simple Vocabulary Alternate or the First sentence of a Multi-Sentence Simple Vocabulary "
         u"Alternate.  But the boundary highlighted in blue is neither of those.  Although this situation is "
         u"allowed, it is unusual.  Do you want to correct this situation?"},
    };
    // A V or L clause that closes the verse has code 0 after it and raises the question as well.
    // After No the scan goes on, so one verse can ask several times.
    for (const auto& f : followers) {
        for (int i = 0; i < count; ++i) {
            if (!isClause(i) || GetSentenceCode(i) != f.code)
                continue;
            const int next = nextClause(i);
            const TCHAR code = GetSentenceCode(next);
            if (code != u's' && code != u'f') {
                ClearTraceWordColors();
                if (ShowCheckFault(i, next, f.question, MB_YESNO) == IDYES)
                    return 0;
            }
        }
    }

    for (int i = 0; i < count; ++i) {
        if (!isClause(i))
            continue;
        // Stays -1 for a clause that opens no complex alternate. C and L clauses are not tested by
        // themselves, because the span that starts at their F covers them.
        int last = -1;
        if (GetSentenceCode(i) == u'V') {
            last = FindClauseEnd(i, count);
        } else if (GetSentenceCode(i) == u'F') {
            const int reached = pastMiddles(i, u'C');
            if (GetSentenceCode(reached) == u'L')
                last = FindClauseEnd(reached, count);
        }
        if (last < 0)
            continue;
        bool complex = false;
        // One word of level 3 anywhere in the span is enough, so the search ends at the first.
        for (int t = i; t < last && !complex; ++t)
            complex = isComplex(t);
        if (!complex) {
            ClearTraceWordColors();
            // The closing bracket is marked before ShowCheckFault marks the opening one, so both
            // ends are red and the grid is scrolled to the opening last.
            SetTraceWordColor(last, 1, TRUE);
            if (ShowCheckFault(i, -1,
                               u"The sentences between the red boundaries are marked as Complex Vocabulary "
                               u"Alternates.  But these sentences do not contain a semantically complex concept "
                               u"(semantic complexity level of 3).  Although this is allowed, it is unusual.  Do you "
                               u"want to correct this situation now?",
                               MB_YESNO) == IDYES)
                return 0;
        }
    }
    return 1;
}
